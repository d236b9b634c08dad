#pragma once

#include "zelk/layers/LayerContainerModifier.h"
#include "zelk/layers/SeriesResampler.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <cstdint>
#include <string>
#include <vector>

class QString;
class QStringList;

namespace Zelk::Images {
class ImageBuffer;
}
namespace Zelk::Utils {
class Progress;
}

namespace Zelk::Layers {

class DicomLoader;
class Layer;

// Turns the DICOM series of a chosen file (its folder, or the file alone) into the volume: one slice
// per image, the axes laid along the patient's axes, the voxel size and the study texts. A series
// tilted or turned off those axes is resampled onto a grid along them (SeriesResampler).
class LayerContainerDICOMLoader : public LayerContainerModifier {
public:
    LayerContainerDICOMLoader();
    ~LayerContainerDICOMLoader() override;

    void SetSourceFolder(const std::wstring& filePath, Utils::Progress* progress);
    void SetSourceFile(const std::wstring& filePath, Utils::Progress* progress);
    // Files decoded at once; 0 (the default) takes every core.
    void SetThreadCount(int count) { m_threadCount = count; }
    // Ordinary pictures load as a series when the settings allow it, or when forced here (this
    // build's settings never do).
    static void ForcePlainImages(bool on) { s_plainImagesForced = on; }

    bool Execute(LayerContainer* volume) override;
    bool GetStudyInformation();

    // Why the last Execute gave false, in a few words for the user naming the file; empty when it
    // gave none.
    const std::wstring& GetFailure() const { return m_failure; }
    // What the user should know of a volume that loaded: slices of the series left out and why;
    // empty when none was.
    const std::wstring& GetNotice() const { return m_notice; }

    // Where in the patient the slice of a layer lies, when every layer is one slice (frames across the
    // patient's Z axis) and the slices gave their positions, or the centre of a resampled layer's
    // first voxel; false otherwise.
    bool GetLayerPosition(std::size_t layer, Math::Point& out) const;

    const int* GetVolumeDimensions() const { return volumeDimensions; }
    const float* GetVolumeVoxelSize() const { return volumeVoxelSize; }

    std::wstring path;
    bool singleFile = false;
    Utils::Progress* progress = nullptr;
    int seriesKind = 0;
    std::string seriesInstanceUID;
    float pixelSpacing[2] = { 0.0f, 0.0f };
    float sliceThickness = 0.0f;
    float calculatedSliceDistance = 0.0f;
    float spacingBetweenSlices = 0.0f;
    float sliceDistance = 0.0f;
    Math::Vector columnDirection;
    Math::Vector rowDirection;
    Math::Vector sliceNormal;
    int columns = 0;
    int rows = 0;
    int volumeDimensions[3] = { 0, 0, 0 };
    float volumeVoxelSize[3] = { 0.0f, 0.0f, 0.0f };

    // One file of the series as its header gives it.
    struct SeriesFile {
        std::wstring path;
        std::int32_t instanceNumber = -1;
        bool hasInstanceNumber = false;
        // Its acquisition number, where it gives one; of the chosen file's acquisition when it gives
        // the chosen file's number.
        std::int32_t acquisition = -1;
        bool hasAcquisition = false;
        bool ofChosenAcquisition = false;
        // Each frame's position, where hasPosition says the file gave it.
        std::vector<Math::Point> positions;
        std::vector<char> hasPosition;
        // Frames of another plane than the stack's.
        std::vector<char> excluded;
        // Each frame's acquisition number where a multi-frame file gives them by frame; empty otherwise.
        std::vector<std::int32_t> frameAcquisitions;
        std::vector<char> frameHasAcquisition;
        int frames = 1;
        // The slice index of each frame, -1 for a frame left out.
        std::vector<int> slices;
        Math::Point FirstPosition() const
        {
            return positions.empty() || hasPosition.empty() || !hasPosition[0] ? Math::Point(0, 0, 0) : positions[0];
        }
    };

private:
    // Slices the workers make themselves, one per frame; see DecodeFiles.
    struct SliceClaims;
    // A worker's map from stored words to slice samples, kept from file to file.
    struct SampleTable;
    // Where sample (column, row) of slice s lands: layer and offset move by a step per index.
    struct SliceMapping {
        std::int64_t layerBase = 0, offsetBase = 0, layerStep[3] = { 0, 0, 0 }, offsetStep[3] = { 0, 0, 0 };
    };
    // Two slices around missing ones, by their slice indices.
    struct SliceGap {
        int low = 0;
        int high = 0;
    };

    // The names of the files to read, from the chosen file's folder (or the chosen file alone), and the
    // folder's entries that are no files; the folder, with its separator.
    std::wstring ListFiles(std::vector<std::wstring>& names, QStringList& notFiles) const;
    bool ReadHeaders(const std::vector<std::wstring>& names, const std::wstring& folder,
        std::vector<SeriesFile>& files);
    void OrderFiles(std::vector<SeriesFile>& files) const;
    // The patient axes the columns, rows and slices run along (m_axes): of the ways to give each its
    // own axis, the one nearest their directions. False when rows and columns are not at right angles.
    bool ChooseAxes();
    // A vector's component along patient axis 0, 1 or 2.
    static float Component(const Math::Vector& v, int axis);
    // Gives each frame of the files its slice index along the normal, or leaves it out, and says so;
    // the number of slices. Where the positions give no order (m_slicePositions stays empty) each
    // frame is one slice in the files' order, and the notice says so.
    int PlaceSlices(std::vector<SeriesFile>& files, bool multiFrame);
    void AddNotice(const QString& text);
    SliceMapping MapSlices() const;
    // Slices no file gave, between two that are there, are made from those two.
    void FillMissingSlices(const std::vector<Layer*>& layers) const;
    // The volume of the placed slices: spacing, axes, layers, the files decoded into them; resampled
    // onto the patient's axes where the stack would miss where the files put the slices.
    bool BuildVolume(LayerContainer* volume, std::vector<SeriesFile>& files, int placed);
    bool DecodeFiles(LayerContainer* volume, std::vector<SeriesFile>& files, const std::vector<Layer*>& layers,
        SliceClaims* claims);
    void FillStudyInformation(LayerContainer* volume, const DicomLoader& reader) const;
    bool CopyFramesToLayers(const DicomLoader& reader, const std::vector<Layer*>& layers, const std::wstring& filePath,
        const std::vector<int>& slices, SliceClaims* claims, SampleTable& table, std::string& reason) const;
    // Why a slice of the series is no slice of the chosen slice's stack.
    enum class Misfit { None, Orientation, Spacing, FrameOfReference, ImageSize, Range, Count };
    using LeftOut = QStringList[int(Misfit::Count)];
    // A slice's or frame's plane against the chosen slice's; position may be null (not given).
    Misfit FitsStack(
        const Math::Vector orientation[2], const float spacing[2], const Math::Point* position, const QString& name) const;
    // Whether a file of the series is of the chosen file's coordinate system and image size; a file that does not match the others where the chosen file gives none is noted in
    // unmatched.
    struct SeriesMatch;
    Misfit FitsSeries(const DicomLoader& reader, const QString& name, SeriesMatch& unmatched) const;
    void TellUnmatched(const SeriesMatch& unmatched);
    // Patient coordinates this far from the origin are no place in a scanner; nothing is worked out
    // from them.
    static bool PositionInRange(const Math::Point& position);
    // The series' pixels where the files put them; false without positions to place them by.
    bool MakeLattice(const std::vector<SeriesFile>& files, int slices, SeriesLattice& out) const;
    // How far, in voxels of an axis, the stacked volume puts a slice corner from where its file says.
    double StackedError(const SeriesLattice& lattice) const;
    // Lays the decoded slices onto a grid along the patient's axes as the volume's layers, and says so.
    bool Resample(LayerContainer* volume, const SeriesLattice& lattice, const std::vector<Layer*>& source);
    // The notices of the slices left out, by Misfit, out of inSeries; frames: of one multi-frame file.
    void TellLeftOut(const LeftOut& leftOut, int inSeries, bool frames);
    void TellZeroSlopes(const QStringList& names);
    // A folder's localizer chosen: the study's series of the most slices instead, if there is one.
    void ChooseSeriesOverLocalizer(const std::vector<std::wstring>& names, const std::wstring& folder);
    static QString FrameName(int frame, const QString& fileName);
    // Why a volume of this many samples was not made.
    static std::string NoMemory(std::uint64_t samples);
    void Fail(const std::wstring& filePath, const std::string& reason);
    static std::wstring FileName(const std::wstring& filePath);
    // Up to a few names of a list, and how many more there are.
    static QString SomeNames(const QStringList& names);
    // A series of ordinary pictures, every one a slice of grey levels.
    bool ExecutePlainImages(LayerContainer* volume, const std::vector<std::wstring>& names, const std::wstring& folder);
    static bool PlainImagesAllowed();
    static bool LoadPlainImage(Images::ImageBuffer& image, const std::wstring& filePath);
    static bool CopyImageToLayer(const Images::ImageBuffer& image, Layer& layer);

    // No scanner lays pixels, or slices, further apart than this many millimetres; a file that says
    // so is damaged, and its volume would lie where no patient is.
    static constexpr double kWidestSpacing = 100.0;
    // A slice's own thickness may reach across the patient (a localizer's beam), not past this.
    static constexpr double kThickestSlice = 1000.0;
    // Patient coordinates beyond this many millimetres are no place in a scanner (a far slice is left
    // out by its distance long before).
    static constexpr int kFarthestPosition = 100000;
    // A rescale slope this near 0 would make every sample one value: it is taken as 1, as DCMTK ignores
    // the transformation then.
    static constexpr float kNoSlope = 0.0001f;

    int m_threadCount = 0;
    int m_axes[3] = { 0, 1, 2 };
    // The grid a tilted or turned series was laid onto; dimensions 0 when the slices are the layers.
    PatientGrid m_grid;
    // Where the chosen slice lies, to which the other slices' positions are compared.
    Math::Point m_chosenPosition;
    bool m_chosenHasPosition = false;
    bool m_chosenIsLocalizer = false;
    // The chosen file's coordinate system and acquisition; empty or not given when it gives none.
    std::string m_chosenFrameOfReference;
    std::int32_t m_chosenAcquisition = -1;
    bool m_chosenHasAcquisition = false;
    std::string m_studyInstanceUID;
    std::wstring m_failure;
    std::wstring m_notice;
    // The patient position of each slice, missing ones between their neighbours; empty without positions.
    std::vector<Math::Point> m_slicePositions;
    std::vector<SliceGap> m_gaps;
    // The series' slices (or the file's frames) the headers gave, those left out by them too: every
    // notice counts out of these.
    int m_seriesSlices = 0;
    static bool s_plainImagesForced;
};

} // namespace Zelk::Layers
