// The mask brush: choosing the current mask, the edit mode and the brush size, and the strokes.
#include "zelk/layers/LayerContainer.h"

#include "zelk/history/HistoryCommand.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerMask.h"
#include "zelk/layers/LayerMaskContainer.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Zelk::Layers {

LayerContainer::MaskBytesCommandFactory LayerContainer::s_maskBytesCommandFactory = nullptr;

void LayerContainer::StartMaskPainting()
{
    m_maskEditMode = 1;
    NotifyComponentsChanged();
}

void LayerContainer::StartMaskErasing()
{
    m_maskEditMode = 2;
    NotifyComponentsChanged();
}

void LayerContainer::SelectMask(int index)
{
    auto* set = new History::HistorySet();
    RecordCommand(0, set);
    History::HistoryManager::Instance().AddHistorySet(set);
    viewState.currentMask = index;
    NotifyVolumeModified();
    NotifyComponentsChanged();
    NotifyVolumeViewsChanged();
}

void LayerContainer::SetBrushSize(float diameter)
{
    auto* set = new History::HistorySet();
    RecordCommand(0, set);
    History::HistoryManager::Instance().AddHistorySet(set);
    viewState.brushSize = diameter;
    NotifyComponentsChanged();
}

void LayerContainer::PaintMask(const Math::Point& p)
{
    unsigned width = 0, height = 0, depth = 0;
    int bits = 16;
    GetCrossLayerSize(0, width, height, bits, depth, false, 0);
    const float vx = m_voxelSize[0] > 1e-6f ? m_voxelSize[0] : 1.0f;
    const float vy = m_voxelSize[1] > 1e-6f ? m_voxelSize[1] : 1.0f;
    const float vz = m_voxelSize[2];
    const int cx = int(float(width / 2) - p.x / vx);
    const int cy = int(p.y / vy + float(height / 2));
    const float radius = viewState.brushSize * 0.5f;
    const int r = int(radius / vx + 1.0f);
    const int current = viewState.currentMask;
    std::shared_ptr<LayerMaskContainer> container
        = current >= 0 ? GetSharedMask(std::size_t(current)) : std::shared_ptr<LayerMaskContainer>();
    auto stroke = std::make_unique<History::HistorySet>();
    int k = int(depth / 2);
    MaskBytes record;
    for (std::size_t slice = 0; slice < m_layers.size(); ++slice, --k) {
        const float dz = std::fabs(p.z - float(k) * vz);
        if (!(radius - dz > 0.0f) || !container)
            continue;
        const Layer* layer = m_layers[slice].get();
        LayerMask* mask = container->GetMask(layer);
        if (!mask)
            continue;
        if (!container->HasLayerMask(layer)) {
            // The shared empty mask is never written: the slice gets its own first. When it cannot,
            // the stroke ends here and records nothing.
            if (!container->AddLayerMask(layer, nullptr))
                return;
            mask = container->GetMask(layer);
            if (!mask)
                continue;
        }
        record.clear();
        std::vector<std::uint8_t>& bytes = mask->GetBits();
        const std::size_t maskWidth = mask->GetWidth();
        for (int dy = -r; dy < r; ++dy) {
            const int row = cy + dy;
            if (row < 0 || row >= int(height))
                continue;
            for (int dx = -r; dx < r; ++dx) {
                const int column = cx + dx;
                if (column < 0 || column >= int(width))
                    continue;
                const float ex = float(dx) * vx, ey = float(dy) * vy;
                if (!(std::sqrt(ex * ex + ey * ey + dz * dz) < radius))
                    continue;
                const std::size_t bit = std::size_t(row) * maskWidth + std::size_t(column);
                const std::uint32_t byte = std::uint32_t(bit / 8);
                if (byte >= bytes.size())
                    continue;
                if (std::none_of(record.begin(), record.end(), [byte](const auto& e) { return e.first == byte; }))
                    record.emplace_back(byte, bytes[byte]);
                if (m_maskEditMode == 1)
                    bytes[byte] = std::uint8_t(bytes[byte] | (1u << (bit % 8)));
                else if (m_maskEditMode == 2)
                    bytes[byte] = std::uint8_t(bytes[byte] & ~(1u << (bit % 8)));
            }
        }
        if (!record.empty() && s_maskBytesCommandFactory)
            stroke->AddCommand(s_maskBytesCommandFactory(stroke.get(), this, container, slice, std::move(record)));
    }
    if (stroke->GetFirstCommandID() != 0)
        History::HistoryManager::Instance().AddHistorySet(stroke.release());
    NotifyVolumeModified();
}

} // namespace Zelk::Layers
