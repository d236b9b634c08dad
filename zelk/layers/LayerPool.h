#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace Zelk::Layers {

class Layer;

// The process-wide spare slices that cross sections, filters and textures use as scratch: taken and
// given back in the same operation. Locked, since the texture job takes scratch slices on a worker
// while the 2D views paint on the GUI thread.
class LayerPool {
public:
    static LayerPool& Instance();

    // A parked slice of exactly that size and bits (its old samples kept), else a new zeroed one;
    // null when none can be made.
    Layer* Get(std::uint32_t width, std::uint32_t height, std::uint32_t bits);
    // Parks the slice, which leaves its volume; null is ignored.
    void GiveBack(Layer* layer);
    void Clear();
    std::size_t GetParkedCount() const;

private:
    LayerPool() = default;

    mutable std::mutex m_mutex;
    std::vector<std::unique_ptr<Layer>> m_layers;
};

// A pool slice for the length of a scope.
class PooledLayer {
public:
    PooledLayer(std::uint32_t width, std::uint32_t height, std::uint32_t bits)
        : m_layer(LayerPool::Instance().Get(width, height, bits))
    {
    }
    ~PooledLayer() { LayerPool::Instance().GiveBack(m_layer); }
    PooledLayer(const PooledLayer&) = delete;
    PooledLayer& operator=(const PooledLayer&) = delete;
    Layer* get() const { return m_layer; }
    Layer* operator->() const { return m_layer; }
    explicit operator bool() const { return m_layer != nullptr; }

private:
    Layer* m_layer;
};

} // namespace Zelk::Layers
