#pragma once

#include "zelk/history/HistoryKind.h"
#include "zelk/history/HistoryUpdateCounter.h"
#include "zelk/layers/LayerContainerViewState.h"
#include "zelk/layers/LayerMaskContainerObserver.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Zelk::History {
class HistoryCommand;
class HistorySet;
}

namespace Zelk::Images {
class ImageBuffer;
struct ColorStop;
}

namespace Zelk::Utils {
class Progress;
}

namespace Zelk::Math {
class BoundingBox;
class EdgeVertexMap;
class Plane;
struct IndexedTriangle;
}

namespace Zelk::Layers {

class Layer;
class LayerContainerObserver;
class LayerMaskContainer;
struct SectionOutlineEdge;
struct SlicesPane;
struct VolumePick;
struct VolumeSliceQuad;
struct VolumeSurface;
struct VolumeTextures;

// A CBCT volume: its slices, voxel size, value ranges, view parameters, the names of its source
// files and the texts the DICOM loader copied from the series (8-bit, as the series had them).
class LayerContainer final : public History::HistoryUpdateCounter, public LayerMaskContainerObserver {
public:
    // The first volume of the process runs the OpenGL capability check.
    LayerContainer();
    ~LayerContainer();
    LayerContainer(const LayerContainer&) = delete;
    LayerContainer& operator=(const LayerContainer&) = delete;

    // Appends a new empty slice; null when none can be made.
    Layer* AddLayer();
    // Deletes every slice and file name, and the masks, which were keyed by those slices; view state,
    // voxel size and extremes stay.
    void Clear();
    // Null for an index outside the list.
    Layer* GetLayer(std::size_t index) const;
    std::size_t GetLayerCount() const { return m_layers.size(); }

    // Extremes of all samples; widened by one when they are equal, so the range is never empty.
    void RecalculateMinMax();
    // The same from each slice's own extremes, which must be up to date (Layer::UpdateRange).
    void CombineLayerRanges();
    // After a load: the extremes again, then each window from the arguments, or, where both ends are
    // FFFFH, from the volume's extremes (fromVolume) or the settings. No undo, no notification.
    void ResetValueRanges(std::uint16_t imageStart, std::uint16_t imageEnd, std::uint16_t volumeStart,
        std::uint16_t volumeEnd, bool fromVolume);
    // Size and count of the cross layers of a direction (0 the slices, 1 a row of every slice, 2 a
    // column of every slice), rounded for textures on request. False unless every slice is alike.
    bool GetCrossLayerSize(int direction, unsigned& width, unsigned& height, int& bits, unsigned& count,
        bool powerOfTwo, unsigned maxSize) const;
    // 8, 16, ..., 4096.
    static void RoundUpToPowerOfTwo(unsigned& value);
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

    // ---- Textures of the volume and its drawing in the 3D view (LayerContainerTextures.cpp,
    // LayerContainerDrawing.cpp). GL calls need the caller's context current, on the GUI thread.
    // The largest texture side of the builds, chosen once (quality 2: 512, 1: 256, else 128, never
    // above the implementation's limit) and only halved afterwards.
    static void ChooseTextureSizeLimit(int quality);
    static int GetTextureSizeLimit() { return s_textureSizeLimit; }
    static bool GetUse3DTextures() { return s_use3DTextures; }
    // Forgets the chosen limit, so the next build chooses again.
    static void ResetTextureSizeLimit();
    // The glTexImage3D the builds call; null (the default) is the extension table's. Lets a test
    // stand in for a driver that refuses big textures.
    using TexImage3DCall = void (*)(unsigned target, int level, int internalFormat, int width, int height, int depth,
        int border, unsigned format, unsigned type, const void* pixels);
    static void SetTexImage3DCall(TexImage3DCall call) { s_texImage3DCall = call; }
    // The jobs of the volume (texture images, the 3D object) run through this runner; null runs
    // them at once. Not owned.
    void SetProgress(Utils::Progress* progress) { m_progress = progress; }
    // The colour points of the 3D transfer table; the histogram's recalculation empties them.
    void SetTransferPoints(const std::vector<Images::ColorStop>& points);
    // Rebuilds the texture set when it no longer matches the volume, its window or (2D textures)
    // the direction; force rebuilds anyway.
    void UpdateTextures(int direction, bool force);
    // Builds, halving the size limit after each failure; at 32 or less gives up with a log line.
    void CreateTexturesWithFallback();
    // The slice images coloured on the job (a worker when a runner is set), then uploaded here.
    bool CreateTextures();
    void UploadTransferTexture();
    // Deletes the volume's texture names now when a context is current, else at the next build.
    void ReleaseTextures();
    bool AreTexturesBuilt() const;
    // The 3D texture, or the first 2D slice texture; 0 when none.
    unsigned GetVolumeTextureName() const;
    unsigned GetVolumeTextureCount() const;
    // Width, height and slices of the last build.
    void GetTextureSize(int out[3]) const;
    int GetTextureDirection() const;
    // Slice images 1 to 3 of directions 0 (at xIndex), 1 (at zIndex) and 2 (at yIndex) as grey and
    // alpha textures, when an index, the volume window or the volume changed since the last call.
    void UpdateSliceImages(int xIndex, int yIndex, int zIndex);
    // The texture of slice image 1, 2 or 3; 0 before the first upload.
    unsigned GetSliceImageName(int k) const;
    // The surface of the samples inside the volume window, finer with higher quality (0 to 4), as
    // the volume's job (through the runner when one is set). False when there is none; the caller
    // turns it into a scene object.
    bool Create3DObject(int quality, VolumeSurface& out);
    // The slice stack of the direction that faces a view turned by viewRotation (volume points to
    // eye directions), ordered back to front; returns the direction (0 across z, 1 across y,
    // 2 across x), -1 without slices.
    int GetVolumeSliceStack(const Math::Matrix& viewRotation, std::vector<VolumeSliceQuad>& out) const;
    // Draws the built texture set as that stack, blended; the modelview must take volume points.
    void DrawVolume(const Math::Matrix& viewRotation);
    // The three planes of the chosen section as outlines clipped to the volume box.
    void GetSectionOutlines(bool usePanoramicSection, std::vector<SectionOutlineEdge>& out) const;
    void DrawSectionOutlines(bool usePanoramicSection);
    // The boundary of triangles (volume points, corner keys 0 to 3) clipped to the volume box, in
    // scene coordinates.
    void GetClippedOutline(const std::vector<Math::IndexedTriangle>& triangles, int plane,
        std::vector<SectionOutlineEdge>& out) const;
    void DrawClippedOutline(const std::vector<Math::IndexedTriangle>& triangles);
    // The nearest voxel inside the volume window under the screen point (x, y) on the slice stack
    // facing the view; toScreen takes volume points to window coordinates (smaller depth nearer).
    bool PickVolumePoint(const Math::Matrix& viewRotation, float x, float y, const Math::Matrix& toScreen,
        VolumePick& out) const;

    // Everything the volume views show besides the samples; undo swaps it whole.
    LayerContainerViewState viewState;

    // The undo commands of the volume live above this library: the study hands their maker over.
    // kState snapshots the given view state; kColumnsMirrored, kLayersReversed and kRowsMirrored
    // mirror, reverse or mirror again.
    using CommandFactory = History::HistoryCommand* (*)(
        History::HistorySet* set, History::Kind kind, LayerContainer* volume, const LayerContainerViewState* state);
    static void SetCommandFactory(CommandFactory factory) { s_commandFactory = factory; }
    // Kind 0 keeps a mask's name and colour; kind 2 takes the mask at index out of the volume, kind
    // 1 puts it back there. The command shares the mask, so a mask out of the volume stays alive.
    using MaskCommandFactory = History::HistoryCommand* (*)(History::HistorySet* set, int kind, LayerContainer* volume,
        std::shared_ptr<LayerMaskContainer> mask, int index);
    static void SetMaskCommandFactory(MaskCommandFactory factory) { s_maskCommandFactory = factory; }
    // One slice's part of a brush stroke: the bytes of its mask as they were before the stroke
    // touched them (byte index, old value). The command finds mask and slice again by their indices.
    using MaskBytes = std::vector<std::pair<std::uint32_t, std::uint8_t>>;
    using MaskBytesCommandFactory = History::HistoryCommand* (*)(History::HistorySet* set, LayerContainer* volume,
        std::shared_ptr<LayerMaskContainer> mask, std::size_t slice, MaskBytes bytes);
    static void SetMaskBytesCommandFactory(MaskBytesCommandFactory factory) { s_maskBytesCommandFactory = factory; }
    History::HistoryCommand* MakeMaskCommand(
        History::HistorySet* set, int kind, std::shared_ptr<LayerMaskContainer> mask, int index);

    // Masks (LayerContainerMasks.cpp). Each new mask becomes the current one, as one undo step.
    bool CreateNewemptyMask();
    // The voxels whose sample lies in the image window, ends included.
    bool CreateNewMaskFromFilter();
    // The mask at the view state's current index; null when there is none.
    LayerMaskContainer* GetCurrentMask() const;
    std::size_t GetMaskCount() const { return m_masks.size(); }
    LayerMaskContainer* GetMask(std::size_t index) const { return index < m_masks.size() ? m_masks[index].get() : nullptr; }
    int GetMaskEditMode() const { return m_maskEditMode; }
    void StopMaskEditing();
    // Brush strokes (LayerContainerMaskPainting.cpp).
    void StartMaskPainting();
    void StartMaskErasing();
    // One undo step each; no range check.
    void SelectMask(int index);
    void SetBrushSize(float diameter);
    // Takes the current mask out of the volume, as one undo step; nothing without one.
    void RemoveCurrentMask();
    // One stroke of the round brush at a scene point: the voxels of the current mask within the
    // brush sphere are set (painting) or cleared (erasing), as one undo step.
    void PaintMask(const Math::Point& p);
    // The shared mask at an index, null outside the list.
    std::shared_ptr<LayerMaskContainer> GetSharedMask(std::size_t index) const
    {
        return index < m_masks.size() ? m_masks[index] : nullptr;
    }
    // For the undo commands: out of the volume (its observers cleared), and back at an index.
    std::shared_ptr<LayerMaskContainer> TakeMask(int index);
    void InsertMask(int index, std::shared_ptr<LayerMaskContainer> mask);
    void MaskComponentsChanged() override { NotifyComponentsChanged(); }
    void MaskViewsChanged() override { NotifyVolumeViewsChanged(); }
    void Mask3DChanged() override { NotifyView3DChanged(); }
    void MaskModified() override { NotifyVolumeModified(); }

    // Undoable changes of the view state (LayerContainerViewStateOperations.cpp). Each records a
    // snapshot of the whole block before it changes anything; range drags and scroll bursts merge.
    void SetImageRange(std::uint16_t start, std::uint16_t end);
    void SetVolumeRange(std::uint16_t start, std::uint16_t end);
    // Brightness and contrast drag of the 2D views: a new undo step, not merged into the last range
    // change.
    void ShiftImageRange(int widthDelta, int offset);
    void SetSection(const Math::Vector& angles, History::HistorySet* set, bool usePanoramicSection);
    // Into set (whose observers are told), or as a step of its own.
    void SetSectionCenter(const Math::Point& p, History::HistorySet* set, bool usePanoramicSection);
    void SetSectionThickness(const Math::Vector& t, bool usePanoramicSection);
    void ResetSection(History::HistorySet* set, bool usePanoramicSection);
    void SetPanoramicCurveEnabled(bool on);
    void RemovePanoramicPoint(unsigned index);
    void MoveToothPosition(int toothNumber, const Math::Point& p);
    void SelectTooth(int toothNumber, bool toggle, History::HistorySet* set);
    // mm between cross sections, kept in 0.1..8.0.
    void SetSlicesDistance(float distance);
    void SetPanoramicThickness(float thickness);
    void SetSlicesThickness(float thickness);
    void SetSlicesPaneSize(float size, History::HistorySet* set);
    // -1 keeps the columns or rows.
    void SetSlicesGrid(int mode, int columns, int rows);
    // Each returns the id of the step it recorded, 0 when the value stayed.
    std::uint32_t SetSlicesPosition(int position);
    std::uint32_t SetSlicesImplantOffset(int offset);
    std::uint32_t SetSlicesRotation(int degrees);
    float GetPanoramicCurveLength() const { return viewState.panoramicCurves.GetCurrentLength(); }
    // Front and back, left and right, top and bottom of the whole volume, each one undo step.
    bool SwapFrontWithBackLayers();
    bool SwapRightLeftDICOMPixels();
    bool SwapTopWithBottomLayers();
    // Cross layers, samples and oblique sections (LayerContainerCrossSections.cpp).
    // Cross layer `index` of a direction, bilinearly resampled to the texture size on request;
    // nextLayerWeight blends in the next slice (direction 0). The last row and column take the edge
    // sample for the neighbour they lack.
    bool CreateCrossLayer(int direction, unsigned index, Layer* out, bool powerOfTwo, unsigned maxSize,
        double nextLayerWeight) const;
    // The exact samples into a layer already sized as GetCrossLayerSize gives them.
    bool GetNormalizedCrossLayer(int direction, unsigned index, Layer* out) const;
    bool GetValueAt(int column, int row, int layer, std::uint16_t& out) const;
    // As GetValueAt, and true only inside the volume window (ends included).
    bool GetValueInVolumeRange(int column, int row, int layer, std::uint16_t& out) const;
    // base + u x scale x a + v x scale x b; the origin without slices.
    Math::Point& GetPlanePoint(Math::Point& out, const Math::Point& base, const Math::Vector& u,
        const Math::Vector& v, float a, float b, float scale) const;
    // The one mapping of the volume: a volume point (mm, centred) to fractional voxel indices
    // (column, row, layer), and a scene point to a volume point (x and z mirrored; its own inverse).
    Math::Point VolumePointToVoxel(const Math::Point& p) const;
    Math::Point VoxelToVolumePoint(const Math::Point& voxel) const;
    static Math::Point SceneToVolume(const Math::Point& p);
    // The mean of up to 20 trilinear samples across the slab for every pixel of a W x H section: axes
    // 0 and 1 step a column and a row (times the scales), 2 and 3 are the slab at the left and right
    // edge; the centre (mm) is the image centre, moved by offset pixels. Samples within a voxel of the
    // faces do not count; a pixel without any is 0. out is (re)sized to W x H.
    bool RenderSectionSamples(Layer& out, unsigned width, unsigned height, const Math::Vector axes[4], float columnScale,
        float rowScale, const Math::Point& offset, const Math::Point& centre) const;
    // The same into a grey picture the caller has sized, through the image window; sharpened at levels 1 to 5.
    void RenderSection(Images::ImageBuffer& out, const Math::Vector axes[4], float columnScale, float rowScale,
        const Math::Point& offset, const Math::Point& centre, int sharpenLevel) const;
    void RenderPlaneImage(Images::ImageBuffer& out, const Math::Point& centre, const Math::Vector& u, const Math::Vector& v,
        float scale, const Math::Point& offset, int sharpenLevel) const;
    void RenderSectionImage(Images::ImageBuffer& out, const Math::Vector& u, const Math::Vector& v, float scale,
        const Math::Point& offset, int sharpenLevel, bool usePanoramicSection);

    // The section the operations act on: the current jaw's, or the free one.
    LayerSection& GetChosenSection(bool usePanoramicSection);
    const LayerSection& GetChosenSection(bool usePanoramicSection) const;

    // The three sections (LayerContainerSections.cpp). u and v are a view's axes before the
    // section's turn. Without slices these return 0, -1 or the origin and record nothing. Each edit
    // records its step (merged into the current gesture's, as a drag's moves are).
    // Moves the centre by steps voxels along the view normal; returns the recorded step's id.
    std::uint32_t MoveSection(const Math::Vector& u, const Math::Vector& v, int steps, float scale, bool usePanoramicSection);
    // Into set (the caller notifies), or as a step of its own.
    void RotateSectionInPlane(const Math::Vector& u, const Math::Vector& v, const Math::Point& angleDelta,
        History::HistorySet* set, bool usePanoramicSection);
    // Millimetres per pixel that fit the whole volume into a view of that size.
    float GetSectionScale(unsigned width, unsigned height, const Math::Vector& u, const Math::Vector& v,
        bool usePanoramicSection) const;
    Math::Point& GetSectionViewPosition(Math::Point& out, const Math::Vector& u, const Math::Vector& v, float scale,
        bool usePanoramicSection) const;
    Math::Point& GetSectionCentre(Math::Point& out, float scale, bool usePanoramicSection) const;
    Math::Point& GetSectionPoint(Math::Point& out, const Math::Vector& u, const Math::Vector& v, float a, float b,
        float scale, bool usePanoramicSection) const;
    // u and v become the view's turned axes.
    Math::Matrix& GetSectionMatrix(Math::Matrix& out, Math::Vector& u, Math::Vector& v, bool usePanoramicSection) const;
    double GetSectionDistance(const Math::Vector& u, const Math::Vector& v, bool usePanoramicSection) const;
    // The centre keeps its place in the view plane and lies mode x amount along the view normal.
    std::uint32_t MoveSectionBy(float amount, const Math::Vector& u, const Math::Vector& v, int mode,
        bool usePanoramicSection);
    // The free section over section index, as one undo step.
    void CopyFreeSectionTo(int index);
    // Into set (whose observers are told), or as a step of its own.
    void SetSectionCenterFromView(const Math::Vector& u, const Math::Vector& v, float x, float y, float scale,
        History::HistorySet* set, bool usePanoramicSection);
    // Along the normal of the current jaw's panoramic plane, turned by the section.
    void MoveSectionAlongNormal(float distance, bool usePanoramicSection);
    // The slice view's choice to lay a panoramic curve: the jaw becomes current, the view's axes
    // become the curve's, and a jaw without points gets the default curve around the view centre.
    void StartPanoramicCurve(int jaw, const Math::Vector& u, const Math::Vector& v, int viewWidth, int viewHeight,
        float scale, const Math::Point& pan);
    // The box of the volume's eight corners (mm, centred) carried by m.
    void GetBoundingBox(Math::BoundingBox& out, const Math::Matrix& m) const;
    // The pieces of the triangles on or above the plane; new corners numbered through the table.
    static void ClipTriangles(std::vector<Math::IndexedTriangle>& out, const std::vector<Math::IndexedTriangle>& in,
        const Math::Plane& plane, Math::EdgeVertexMap& vertexTable);
    // Picking of a slice drawn in the 3D view: clipped volume points are ignored.
    void SetClipPlane(bool enable, const Math::Point& origin, const Math::Vector& normal);
    bool IsClipPlaneEnabled() const { return m_clipPlaneEnabled; }
    // One triangle of a drawn slice under the screen point (x, y): the model corners as drawn, the
    // voxel indices of those corners. True with the pick and its depth when the voxel there is in
    // the volume window and nearer than bestDepth; true, nothing changed, when bestDepth is nearer.
    bool PickOnSliceQuad(float x, float y, float& bestDepth, const Math::Matrix& toScreen, const Math::Matrix& fromScreen,
        const Math::Point modelCorners[3], const Math::Point indexCorners[3], VolumePick& out) const;

    // Panoramic pictures and the editing of the current jaw's curve (LayerContainerPanoramic.cpp).
    // The slab picture along the curve, strip by strip into out (sized by the caller), with one record
    // a strip; offset in pixels. Nothing with fewer than two control points.
    void RenderPanoramicImage(Images::ImageBuffer* out, float scale, const float offset[2], std::vector<SlicesPane>& strips);
    // The grid of cross sections along the curve from slicesPosition on; without out only the records
    // of every cut of the curve.
    void RenderPanoramicSlices(Images::ImageBuffer* out, float scale, const Math::Point& offset,
        std::vector<SlicesPane>& strips, int sharpenLevel, bool usePanoramicSection);
    // Millimetres per pixel of one grid pane.
    float GetSliceScale(unsigned width, unsigned height) const;
    // The free section's fit scale for the panoramic axes; -1 without a curve.
    float GetPanoramicViewScale(unsigned width, unsigned height) const;
    // Signed distance of the chosen section's centre from the panoramic plane.
    float GetSectionHeight(bool usePanoramicSection) const;
    // At most five points; each edit is one undo step and re-centres the grid.
    void AddPanoramicPoint(const Math::Point& p, const Math::Vector& u, const Math::Vector& v);
    void AddPointAfterPanoramicPoint(unsigned index);
    void AddPointBeforePanoramicPoint(unsigned index);
    void RemoveAllPanoramicPoints(History::HistorySet* set);
    void MovePanoramicPoint(unsigned index, const Math::Vector& delta);
    // Every point moves sideways by distance within the panoramic plane; returns the step's id.
    std::uint32_t OffsetPanoramicCurve(float distance);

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
    // Into the set, or one undo step of its own when the set is null; kState snapshots the view state
    // now. Returns the command's id, 0 when nothing could be recorded.
    std::uint32_t RecordCommand(History::Kind kind, History::HistorySet* set);
    void WriteValueRangesToSettings() const;
    // OpenGL clip plane 0 with the plane's coefficients (LayerContainerOGLInit.cpp).
    static void EnableOpenGLClipPlane(bool enable, const Math::Point& origin, const Math::Vector& normal);
    // The grid starts at the middle of the curve.
    void RecentreSlicesPosition();
    // The current jaw's panoramic axes turned by the chosen section.
    void GetPanoramicAxes(Math::Vector& u, Math::Vector& v, bool usePanoramicSection) const;
    // The current curve's samples in the volume, projected onto the panoramic plane.
    void GetProjectedCurve(std::vector<Math::Point>& out, const Math::Vector& normal) const;

    bool AddNewMask(std::shared_ptr<LayerMaskContainer> mask);

    std::vector<std::shared_ptr<LayerMaskContainer>> m_masks;
    int m_maskEditMode = 0;
    std::uint32_t m_lastImageRangeCommand = 0;
    std::uint32_t m_lastVolumeRangeCommand = 0;
    static CommandFactory s_commandFactory;
    static MaskCommandFactory s_maskCommandFactory;
    static MaskBytesCommandFactory s_maskBytesCommandFactory;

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
    bool m_clipPlaneEnabled = false;
    Math::Point m_clipOrigin;
    Math::Vector m_clipNormal;

    // The colour of each texture slice and its upload are split: the job colours, the GUI uploads.
    bool ColorTextureImages();
    bool UploadTextureImages();
    void InvalidateTextures();
    // Runs the job of a kind through the runner, or at once.
    void RunJob(int kind, const std::wstring& message);

    std::unique_ptr<VolumeTextures> m_textures;
    Utils::Progress* m_progress = nullptr;
    // The 3D object request while its job runs.
    VolumeSurface* m_surface = nullptr;
    int m_surfaceStep = 1;
    bool m_surfaceBuilt = false;
    static int s_textureSizeLimit;
    static bool s_use3DTextures;
    static TexImage3DCall s_texImage3DCall;

    static bool s_oglInitDone;
    static bool s_texture3DAvailable;
    static int s_maxTexture3DSize;
    static int s_maxTextureSize;
    static bool s_goodVolumeQuality;
    static bool s_mipVolumeQuality;
};

} // namespace Zelk::Layers
