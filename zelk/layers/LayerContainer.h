#pragma once

#include "zelk/history/HistoryUpdateCounter.h"
#include "zelk/layers/LayerContainerViewState.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zelk::Layers {

class Layer;
class LayerContainerObserver;

// A CBCT volume: its slices, voxel size, value ranges, view parameters, the names of its source
// files and the texts the DICOM loader copied from the series (8-bit, as the series had them).
class LayerContainer : public History::HistoryUpdateCounter {
public:
    // The first volume of the process runs the OpenGL capability check.
    LayerContainer();
    ~LayerContainer();
    LayerContainer(const LayerContainer&) = delete;
    LayerContainer& operator=(const LayerContainer&) = delete;

    // Appends a new empty slice; null when none can be made.
    Layer* AddLayer();
    // Deletes every slice and file name; masks, view state, voxel size and extremes stay.
    void Clear();
    // Null for an index outside the list.
    Layer* GetLayer(std::size_t index) const;
    std::size_t GetLayerCount() const { return m_layers.size(); }

    // Extremes of all samples; widened by one when they are equal, so the range is never empty.
    void RecalculateMinMax();
    std::uint16_t GetMinValue() const { return m_minValue; }
    std::uint16_t GetMaxValue() const { return m_maxValue; }
    // True when every slice has the first one's size and bits.
    bool IsNormalized() const;
    // histogramSize bins of the samples between the extremes.
    void CreateHistogram(std::vector<int>& out) const;

    void AddObserver(LayerContainerObserver* observer);
    void RemoveObserver(LayerContainerObserver* observer);

    void SetVoxelSize(float x, float y, float z);
    // Direction 0 gives x, y, z as set; 1 and 2 the same sizes seen along y and x.
    void GetVoxelSize(int direction, float& x, float& y, float& z) const;

    // Left and right, top and bottom, front and back change places; each is its own inverse and
    // marks nothing for undo: the undoable actions wrap them.
    void MirrorColumns();
    void ReverseLayers();
    void MirrorRows();

    // Tell every observer, unless an undo command is being applied.
    void NotifyComponentsChanged();
    void NotifyVolumeViewsChanged();
    void NotifyImageViewsChanged();
    void NotifyView3DChanged();
    void NotifyVolumeModified();

    // What the OpenGL implementation offers for volume drawing, found once per process.
    static void OGLInit();
    static bool IsTexture3DAvailable() { return s_texture3DAvailable; }
    static int GetMaxTexture3DSize() { return s_maxTexture3DSize; }
    static int GetMaxTextureSize() { return s_maxTextureSize; }
    static bool GetGoodVolumeQuality() { return s_goodVolumeQuality; }
    static bool GetMIPVolumeQuality() { return s_mipVolumeQuality; }
    static void SetGoodVolumeQuality(bool on) { s_goodVolumeQuality = on; }
    static void SetMIPVolumeQuality(bool on) { s_mipVolumeQuality = on; }

    // Everything the volume views show besides the samples; undo swaps it whole.
    LayerContainerViewState viewState;

    void SetFirstName(std::string text) { m_firstName = std::move(text); }
    void SetLastName(std::string text) { m_lastName = std::move(text); }
    void SetBirthDate(std::string text) { m_birthDate = std::move(text); }
    const std::string& GetFirstName() const { return m_firstName; }
    const std::string& GetLastName() const { return m_lastName; }
    const std::string& GetBirthDate() const { return m_birthDate; }
    // Study date, study time and the dose-area product of the series.
    std::string scanTexts[3];

    void AddFileName(std::wstring name) { m_fileNames.push_back(std::move(name)); }
    const std::vector<std::wstring>& GetFileNames() const { return m_fileNames; }

    LayerContainerViewState& GetViewState() { return viewState; }
    const LayerContainerViewState& GetViewState() const { return viewState; }

private:
    template <class Op> void Notify(Op op);

    std::vector<std::unique_ptr<Layer>> m_layers;
    std::vector<LayerContainerObserver*> m_observers;
    std::uint16_t m_minValue = 0;
    std::uint16_t m_maxValue = 0;
    std::uint16_t m_histogramSize = 4096;
    float m_voxelSize[3] = { 1.0f, 1.0f, 1.0f };
    std::string m_firstName;
    std::string m_lastName;
    std::string m_birthDate;
    std::vector<std::wstring> m_fileNames;

    static bool s_oglInitDone;
    static bool s_texture3DAvailable;
    static int s_maxTexture3DSize;
    static int s_maxTextureSize;
    static bool s_goodVolumeQuality;
    static bool s_mipVolumeQuality;
};

} // namespace Zelk::Layers
