/*
 * Owns the slices of a volume and derives from them what the views need: extremes, windows, cross
 * layer sizes and a histogram. Slices are added empty and filled by the caller, after which the
 * extremes must be recalculated, since the histogram and the windows taken from the volume rely on
 * them. Mirroring or reversing the slices invalidates the textures but tells no observer; the
 * Notify methods do that separately.
 */
#include "zelk/layers/LayerContainer.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/images/ImageBuffer.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerFilterSwap.h"
#include "zelk/layers/LayerContainerObserver.h"
#include "zelk/layers/LayerMaskContainer.h"
#include "zelk/layers/VolumeTextures.h"
#include "zelk/utils/Log.h"

#include <algorithm>
#include <new>

namespace Zelk::Layers {

LayerContainer::LayerContainer()
    : m_textures(std::make_unique<VolumeTextures>())
{
    OGLInit();
    // The flag is static, so each new volume sets it from the settings again for all volumes.
    s_mipVolumeQuality = ApplicationSettings::ApplicationSettings::Instance().GetGeneral().mpiVisualizationEnabled;
}
LayerContainer::~LayerContainer()
{
    ReleaseTextures();
    // Masks are shared and may outlive the volume; without observers they cannot call back into it
    // once it is gone.
    for (const std::shared_ptr<LayerMaskContainer>& mask : m_masks)
        mask->ClearObservers();
}

Layer* LayerContainer::AddLayer()
{
    auto layer = std::unique_ptr<Layer>(new (std::nothrow) Layer());
    if (!layer)
        return nullptr;
    // From here on the slice reports the volume's extremes through GetMinValue and GetMaxValue.
    layer->SetOwner(this);
    m_layers.push_back(std::move(layer));
    // The list holds pointers, so this address stays valid as more slices are added, until Clear
    // or the destructor deletes the slice.
    return m_layers.back().get();
}

void LayerContainer::Clear()
{
    // An undo command that still shares a dropped mask keeps it alive, away from the new slices.
    for (const std::shared_ptr<LayerMaskContainer>& mask : m_masks)
        mask->ClearObservers();
    m_masks.clear();
    m_layers.clear();
    m_fileNames.clear();
    ReleaseTextures();
}

void LayerContainer::RecalculateMinMax()
{
    // Slices first: CombineLayerRanges reads only the extremes they have stored.
    for (const std::unique_ptr<Layer>& layer : m_layers)
        layer->UpdateRange();
    CombineLayerRanges();
}

void LayerContainer::CombineLayerRanges()
{
    m_minValue = 0xFFFF;
    m_maxValue = 0;
    for (const std::unique_ptr<Layer>& layer : m_layers) {
        // A slice without samples has extremes of 0, which would pull the volume's minimum down to
        // 0.
        if (layer->GetWidth() == 0 || layer->GetHeight() == 0)
            continue;
        m_minValue = std::min(m_minValue, layer->GetMinimum());
        m_maxValue = std::max(m_maxValue, layer->GetMaximum());
    }
    // A volume of nothing but 500 gets 499 to 500. One of nothing but 0 gets 0 to 1, since 0
    // cannot go lower.
    if (m_minValue == m_maxValue) {
        if (m_minValue > 0)
            --m_minValue;
        else
            ++m_maxValue;
    }
}

void LayerContainer::ResetValueRanges(std::uint16_t imageStart, std::uint16_t imageEnd, std::uint16_t volumeStart,
    std::uint16_t volumeEnd, bool fromVolume)
{
    // Must come before the windows are set, because fromVolume copies the new extremes.
    RecalculateMinMax();
    const ApplicationSettings::GeneralValues& settings = ApplicationSettings::ApplicationSettings::Instance().GetGeneral();
    auto reset = [&](std::uint16_t range[2], std::uint16_t start, std::uint16_t end, int storedStart, int storedEnd) {
        // FFFFH stands for "not given" only when both ends have it; a window of 0 to FFFFH is
        // taken as it is.
        if (start != 0xFFFF || end != 0xFFFF) {
            range[0] = start;
            range[1] = end;
        } else if (fromVolume) {
            range[0] = m_minValue;
            range[1] = m_maxValue;
        } else {
            // The settings hold signed values, shifted here into the unsigned sample range: -1000
            // becomes 31768.
            range[0] = std::uint16_t(storedStart + 0x8000);
            range[1] = std::uint16_t(storedEnd + 0x8000);
        }
    };
    reset(viewState.imageRange, imageStart, imageEnd, settings.imageRangeStart, settings.imageRangeEnd);
    reset(viewState.volumeRange, volumeStart, volumeEnd, settings.volumeRangeStart, settings.volumeRangeEnd);
    unsigned width = 0, height = 0, count = 0;
    int bits = 16;
    // When the slices differ, the call returns before it writes anything, and the line shows
    // 0x0x0.
    GetCrossLayerSize(0, width, height, bits, count, false, 0);
    Utils::Log("Study sizes: %dx%dx%d", int(width), int(height), int(count));
}

void LayerContainer::RoundUpToPowerOfTwo(unsigned& value) { Images::ImageBuffer::NextPowerOfTwo(value); }

// For 300 slices of 512 x 400, direction 0 gives 300 layers of 512 x 400, direction 1 gives 400 of
// 512 x 300 and direction 2 gives 512 of 400 x 300. A volume without slices succeeds with zero
// sizes and 16 bits.
bool LayerContainer::GetCrossLayerSize(int direction, unsigned& width, unsigned& height, int& bits, unsigned& count,
    bool powerOfTwo, unsigned maxSize) const
{
    if (!IsNormalized())
        return false;
    width = height = count = 0;
    bits = 16;
    if (!m_layers.empty()) {
        const Layer& first = *m_layers.front();
        const unsigned depth = unsigned(m_layers.size());
        bits = int(first.GetBits());
        if (direction == 1) {
            width = first.GetWidth();
            height = depth;
            count = first.GetHeight();
        } else if (direction == 2) {
            width = first.GetHeight();
            height = depth;
            count = first.GetWidth();
        } else {
            width = first.GetWidth();
            height = first.GetHeight();
            count = depth;
        }
    }
    // A size limit implies rounding, even when powerOfTwo is false.
    if ((maxSize != 0 || powerOfTwo) && count != 0) {
        RoundUpToPowerOfTwo(width);
        RoundUpToPowerOfTwo(height);
    }
    if (maxSize != 0 && count != 0) {
        // The limit is rounded up as well, so that the cut sizes remain powers of two: with a
        // limit of 300, a width of 600 becomes 1024 and is then cut to 512.
        RoundUpToPowerOfTwo(maxSize);
        width = std::min(width, maxSize);
        height = std::min(height, maxSize);
    }
    return true;
}

// Stops at the first slice that differs and logs it once. An empty volume counts as normalized.
bool LayerContainer::IsNormalized() const
{
    for (const std::unique_ptr<Layer>& layer : m_layers) {
        const Layer& first = *m_layers.front();
        if (layer->GetWidth() != first.GetWidth() || layer->GetHeight() != first.GetHeight()
            || layer->GetBits() != first.GetBits()) {
            Utils::Log("LayerContainer::IsNormalized One of the layer is not normalized!");
            return false;
        }
    }
    return true;
}

void LayerContainer::CreateHistogram(std::vector<int>& out) const
{
    out.assign(m_histogramSize, 0);
    const std::int64_t range = std::int64_t(m_maxValue) - m_minValue;
    for (const std::unique_ptr<Layer>& layer : m_layers) {
        for (const std::uint16_t sample : layer->GetSamples()) {
            std::int64_t bin = std::int64_t(sample) - m_minValue;
            // The minimum falls in bin 0 and the maximum in the last one. With 4096 bins and
            // extremes of 0 and 8190, sample 4095 goes to 4095 x 4095 / 8190 = 2047, rounded down.
            if (range != 0)
                bin = bin * (m_histogramSize - 1) / range;
            // Samples outside the stored extremes, as after a change without recalculation, are
            // left out rather than written past the bins.
            if (bin >= 0 && bin < m_histogramSize)
                ++out[std::size_t(bin)];
        }
    }
}

void LayerContainer::AddObserver(LayerContainerObserver* observer)
{
    // Null is ignored, and an observer added twice is still told once. The list does not own its
    // observers, so each must be removed before it is destroyed.
    if (observer && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void LayerContainer::RemoveObserver(LayerContainerObserver* observer)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

void LayerContainer::MirrorColumns()
{
    LayerFilterSwap swap;
    for (const std::unique_ptr<Layer>& layer : m_layers)
        swap.Apply(*layer);
    InvalidateTextures();
}

void LayerContainer::MirrorRows()
{
    LayerFilterSwap swap;
    // With this off, the same filter exchanges rows instead of columns.
    swap.swapColumns = false;
    for (const std::unique_ptr<Layer>& layer : m_layers)
        swap.Apply(*layer);
    InvalidateTextures();
}

void LayerContainer::ReverseLayers()
{
    // Only the pointers change places: a Layer pointer still leads to the same samples, but an
    // index now leads to the slice from the other end.
    std::reverse(m_layers.begin(), m_layers.end());
    InvalidateTextures();
}

template <class Op> void LayerContainer::Notify(Op op)
{
    // Notifications during an update are dropped, not queued, so whoever holds the counter has to
    // notify afterwards if the views should follow.
    if (GetUpdateCounter() != 0)
        return;
    // Goes by index and reads the size each time, because a callback may add an observer and make
    // the vector move; the new one is told in the same round.
    for (std::size_t i = 0; i < m_observers.size(); ++i)
        op(*m_observers[i]);
}

void LayerContainer::NotifyComponentsChanged() { Notify([](LayerContainerObserver& o) { o.ComponentsChanged(); }); }
void LayerContainer::NotifyVolumeViewsChanged() { Notify([](LayerContainerObserver& o) { o.VolumeViewsChanged(); }); }
void LayerContainer::NotifyImageViewsChanged() { Notify([](LayerContainerObserver& o) { o.ImageViewsChanged(); }); }
void LayerContainer::NotifyView3DChanged() { Notify([](LayerContainerObserver& o) { o.View3DChanged(); }); }
void LayerContainer::NotifyVolumeModified() { Notify([](LayerContainerObserver& o) { o.VolumeModified(); }); }

Layer* LayerContainer::GetLayer(std::size_t index) const
{
    return index < m_layers.size() ? m_layers[index].get() : nullptr;
}

void LayerContainer::SetVoxelSize(float x, float y, float z)
{
    m_voxelSize[0] = x;
    m_voxelSize[1] = y;
    m_voxelSize[2] = z;
}

// The order matches GetCrossLayerSize: x along the width, y along the height, z from one cross
// layer to the next. With sizes of 0.2, 0.3 and 0.5, direction 1 gives 0.2, 0.5, 0.3 and direction
// 2 gives 0.3, 0.5, 0.2.
void LayerContainer::GetVoxelSize(int direction, float& x, float& y, float& z) const
{
    switch (direction) {
    case 1:
        x = m_voxelSize[0];
        y = m_voxelSize[2];
        z = m_voxelSize[1];
        break;
    case 2:
        x = m_voxelSize[1];
        y = m_voxelSize[2];
        z = m_voxelSize[0];
        break;
    default:
        x = m_voxelSize[0];
        y = m_voxelSize[1];
        z = m_voxelSize[2];
    }
}

} // namespace Zelk::Layers
