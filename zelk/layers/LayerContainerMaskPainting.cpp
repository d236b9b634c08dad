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
    RecordCommand(History::kState, set);
    History::HistoryManager::Instance().AddHistorySet(set);
    viewState.currentMask = index;
    NotifyVolumeModified();
    NotifyComponentsChanged();
    NotifyVolumeViewsChanged();
}

void LayerContainer::SetBrushSize(float diameter)
{
    auto* set = new History::HistorySet();
    RecordCommand(History::kState, set);
    History::HistoryManager::Instance().AddHistorySet(set);
    viewState.brushSize = diameter;
    NotifyComponentsChanged();
}

void LayerContainer::RemoveCurrentMask()
{
    const int index = viewState.currentMask;
    if (index < 0 || std::size_t(index) >= m_masks.size())
        return;
    auto* set = new History::HistorySet();
    RecordCommand(History::kState, set);
    // The command keeps the mask alive while it is out of the volume and puts it back on undo.
    set->AddCommand(MakeMaskCommand(set, 1, m_masks[std::size_t(index)], index));
    History::HistoryManager::Instance().AddHistorySet(set);
    TakeMask(index);
    viewState.currentMask = -1;
    NotifyVolumeModified();
    NotifyComponentsChanged();
    NotifyVolumeViewsChanged();
}

namespace {

// A voxel index from a brush coordinate, kept far enough inside int that a point miles away
// neither overflows nor lands in the volume.
int ToIndex(float value)
{
    return int(std::clamp(value, -1.0e7f, 1.0e7f));
}

} // namespace

void LayerContainer::PaintMask(const Math::Point& p)
{
    unsigned width = 0, height = 0, depth = 0;
    int bits = 16;
    GetCrossLayerSize(0, width, height, bits, depth, false, 0);
    const float vx = m_voxelSize[0] > 1e-6f ? m_voxelSize[0] : 1.0f;
    const float vy = m_voxelSize[1] > 1e-6f ? m_voxelSize[1] : 1.0f;
    const float vz = m_voxelSize[2];
    const int cx = ToIndex(float(width / 2) - p.x / vx);
    const int cy = ToIndex(p.y / vy + float(height / 2));
    const float radius = viewState.brushSize * 0.5f;
    // A brush wider than the slice visits nothing more than the slice: the loops stay inside it.
    const int r = ToIndex(radius / vx + 1.0f);
    const int rowFirst = std::max(-r, -cy), rowEnd = std::min(r, int(height) - cy);
    const int columnFirst = std::max(-r, -cx), columnEnd = std::min(r, int(width) - cx);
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
        for (int dy = rowFirst; dy < rowEnd; ++dy) {
            const int row = cy + dy;
            for (int dx = columnFirst; dx < columnEnd; ++dx) {
                const int column = cx + dx;
                const float ex = float(dx) * vx, ey = float(dy) * vy;
                if (!(std::sqrt(ex * ex + ey * ey + dz * dz) < radius))
                    continue;
                const std::size_t bit = std::size_t(row) * maskWidth + std::size_t(column);
                const std::uint32_t byte = std::uint32_t(bit / 8);
                if (byte >= bytes.size())
                    continue;
                // Rows and columns run forward, so the bytes come in rising order: a byte already
                // recorded is the last one.
                if (record.empty() || record.back().first != byte)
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
