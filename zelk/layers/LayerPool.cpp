/*
 * Keeps given-back slices in a mutex-guarded list and hands the first one of matching size and
 * bits out again, so ownership moves to the caller as a raw pointer until GiveBack.
 */
#include "zelk/layers/LayerPool.h"

#include "zelk/layers/Layer.h"

#include <algorithm>
#include <new>

namespace Zelk::Layers {

LayerPool& LayerPool::Instance()
{
    static LayerPool pool;
    return pool;
}

Layer* LayerPool::Get(std::uint32_t width, std::uint32_t height, std::uint32_t bits)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = std::find_if(m_layers.begin(), m_layers.end(), [&](const std::unique_ptr<Layer>& layer) {
            return layer->GetWidth() == width && layer->GetHeight() == height && layer->GetBits() == bits;
        });
        if (found != m_layers.end()) {
            // Released before the erase, which would otherwise destroy the slice being returned.
            Layer* layer = found->release();
            m_layers.erase(found);
            return layer;
        }
    }
    // Allocated after the lock is dropped, so other threads need not wait for it.
    std::unique_ptr<Layer> layer(new (std::nothrow) Layer());
    if (!layer || !layer->Allocate(width, height, bits))
        return nullptr;
    return layer.release();
}

void LayerPool::GiveBack(Layer* layer)
{
    if (!layer)
        return;
    layer->SetOwner(nullptr);
    std::lock_guard<std::mutex> lock(m_mutex);
    try {
        m_layers.emplace_back(layer);
    } catch (const std::bad_alloc&) {
        // A failed growth leaves no unique_ptr owning the slice, so it is freed here.
        delete layer;
    }
}

void LayerPool::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_layers.clear();
}

std::size_t LayerPool::GetParkedCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_layers.size();
}

} // namespace Zelk::Layers
