#pragma once

#include "zelk/geometry/GeometryObserver.h"
#include "zelk/geometry/importers/ImportOptions.h"
#include "zelk/layers/LayerContainerObserver.h"
#include "zelk/studies/CustomViewWidgetLayout.h"

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Zelk::Geometry {
class Geometry;
class GeometryGroup;
class GeometryObject;
}
namespace Zelk::Arches {
class ArchCurve;
}
namespace Zelk::History {
class HistorySet;
}
namespace Zelk::Layers {
class LayerContainer;
class LayerContainerDICOMLoader;
class LayerFilterMIP;
}
namespace Zelk::Images {
class InternalImage;
}
namespace Zelk::Cephalometry {
class Cephalometry;
}
namespace Zelk::Measurements {
class Measurement;
}
class QString;
namespace Zelk::Notes {
struct RegionNote;
}
namespace Zelk::Math {
class Matrix;
class Point;
}
namespace Zelk::Interview {
struct Interview;
struct DoctorInterviewData;
struct TreatmentScheduleData;
struct DiagnosticData;
} // namespace Zelk::Interview
namespace Zelk::Utils {
class ChunkInput;
class LargeBuffer;
class Progress;
} // namespace Zelk::Utils

namespace Zelk::Studies {

class StudyObserver;
struct StudyModelAids;
struct StudyModelAppliances;
struct PersonalInformation;
struct StudyModelRecords;
struct InfoRecord;
struct RusianData;

// One patient case in memory: the ordered models (one scene each), the bookkeeping of loading and
// saving, and the readers and writers of the study file's chunks. Not a Qt object, never copied.
// Touched by one thread at a time: loading and saving run on a worker thread while the interface
// waits behind a modal dialog.
//
// Two model pointers matter: the current model (models[currentModelIndex], what the views show) and
// the loading model (what the chunk readers fill and the per-model writer writes).
//
// The study observes every model it makes or is given and relays their reports to its observers
// (StudyNotifications.cpp); Modified marks the study modified instead.
class Study : public Geometry::GeometryObserver, public Layers::LayerContainerObserver {
public:
    explicit Study(bool createFirstModel);
    virtual ~Study();
    Study(const Study&) = delete;
    Study& operator=(const Study&) = delete;

    // Null is ignored; adding twice is not refused.
    void AddObserver(StudyObserver* observer);

    // ---- Relay (StudyNotifications.cpp): each scene report goes to every observer in order ----
    void GeometryChanged() override;
    void Repaint() override; // RepaintViews
    void ComponentsChanged() override;
    void ViewsChanged() override;
    void ViewsHook2();
    void VolumeChanged();
    void NotifyViewsHook6();
    void NotifyViewsHook7(int pane);
    // PicturesChanged, then ViewsHook6, per observer.
    void PicturesChanged() override;
    void SetCameraXYZ(const Math::Vector& translation, const Math::Vector& rotation, float zoom,
        History::HistorySet* set) override;
    void SetCamera(const Math::Vector& translation, const Math::Vector& rotation, float zoom,
        History::HistorySet* set) override;
    void SetCameraOfView(const Math::Vector& translation, const Math::Vector& rotation, float zoom, int view,
        History::HistorySet* set) override;
    void SetJawsVisibilityOfView(bool upper, bool lower, int view, History::HistorySet* set) override;
    void SetJawsVisibility(bool upper, bool lower, History::HistorySet* set) override;
    // Every observer may fill the out-values; the last one wins.
    void GetCamera(Math::Vector& translation, Math::Vector& rotation, float& zoom) override;
    void DrawOverlay(const QPointF& anchor, const QPointF& textPoint, const std::wstring& text, int colour,
        int fontSize, int flag) override;
    void DrawText(float x, float y, const std::wstring& text, int colour, float pointSize) override;
    void DrawTextAtPixel(int x, int y, const std::wstring& text, int colour, float pointSize) override;
    // The first observer's answer; 0 without observers.
    int GetTextWidth(const std::wstring& text) override;
    // Marks the study modified (and tells a program that handed a file over); calls no observer.
    void Modified() override;
    void TabsChanged() override;
    void UpdateCephalometryHelp(bool value) override;
    void UpdateCephalometryLiveTable(bool value) override;
    void SelectedImplantChanged(int index) override;

    // ---- Per-tab switches on every model, empty entries skipped (StudyTabSwitches.cpp) ----
    // Rebuilds the current model's objects for drawing.
    void InvalidateCurrentModel();
    void SetBracketsTabActive(bool on);
    void SetMotionTabActive(bool on);
    void SetAnalysisTabActive(bool on);
    void SetArchesTabActive(bool on);
    void SetCephalometryTabActive(bool on);
    void SetImplantsTabActive(bool on);
    void SetMeasurementsTabActive(bool first, bool second);
    void SetNotesTabActive(bool on);
    void SetArticulatorTabActive(bool on);

    // Models. index -1 (all bits set) is the current model; out of range gives null.
    Geometry::Geometry* GetGeometry(unsigned index) const;
    Geometry::Geometry* GetCurrentGeometry() const;
    unsigned GetCurrentGeometryIndex() const { return m_currentModelIndex; }
    // The model the set-up page lays over the current one, -1 for none.
    int GetSuperimposedModelIndex() const { return m_superimpositionModelIndex; }
    void SetSuperimposedModelIndex(int index) { m_superimpositionModelIndex = index; }
    // No range check: an index outside the list leaves no current model.
    void SetCurrentGeometryIndex(int index);
    std::size_t GetGeometryCount() const { return m_models.size(); }
    // Appends; becomes the loading model too when there is none.
    void AddGeometry(std::shared_ptr<Geometry::Geometry> model);
    // The caller guarantees valid indices.
    void RemoveGeometry(unsigned index);
    void SwapGeometries(unsigned a, unsigned b);
    // The set-up model: the current one when it is a set-up copy, else the first set-up copy; null
    // in a comparison or an empty study. GetSetupGeometry makes one from the first model when there
    // is none.
    Geometry::Geometry* FindSetupGeometry() const;
    Geometry::Geometry* GetSetupGeometry();
    void SelectFirstSetupGeometry();
    Geometry::Geometry* GetLoadingModel() const { return m_loadingModel.get(); }

    // The note text and appliance records stored with a model of this study (or its loading model);
    // made on first use, null for a model the study does not hold.
    StudyModelAids* GetModelAids(const Geometry::Geometry* model);
    // Macro programs and the clinical card of a model of this study (or its loading model), likewise.
    StudyModelRecords* GetModelRecords(const Geometry::Geometry* model);
    // The study's volume, made empty on first use.
    Layers::LayerContainer& GetLayerContainer();
    // Stored image range start and end, stored volume range start and end, as the last file read had them.
    const std::uint16_t* GetFilterRanges() const { return m_filterRanges; }
    // A read volume is shown through the windows it was saved with; a file without them shows the
    // volume's whole range.
    void ApplyStoredValueRanges();

    // Volume chunks (StudyVolumeChunks.cpp).
    bool SaveLayerContainer(std::ostream& out);
    bool LoadChunkDICOMBITMAP(Utils::ChunkInput& in);
    bool LoadChunkVOXELSIZE(Utils::ChunkInput& in);
    bool LoadChunkFILTERRANGE(Utils::ChunkInput& in);
    bool LoadChunkFILTERRANGE2(Utils::ChunkInput& in);
    // 0x203, 0x204, 0x205 by id.
    bool LoadChunkDicomText(Utils::ChunkInput& in, std::uint32_t id);
    bool LoadChunkSCANDATA(Utils::ChunkInput& in);
    bool LoadChunkLAYER_CONTAINER_FILES(Utils::ChunkInput& in);
    bool LoadChunkLAYER_CONTAINER_PARAMETERS(Utils::ChunkInput& in);
    bool LoadChunkLAYER_CONTAINER_PARAMETERS_OLD(Utils::ChunkInput& in);
    bool LoadChunkLAYER_CONTAINER_PARAMETERS_MANDIBLE_OLD(Utils::ChunkInput& in);

    // Picture, attached-file and note chunks (StudyPictureChunks.cpp), for the loading model.
    bool SaveModelPictureChunks(std::ostream& out);
    bool SaveGeometryImages(std::ostream& out);
    bool SaveGeometryAttachedFiles(std::ostream& out);
    bool SaveGeometryAttachementFiles(std::ostream& out);
    bool LoadChunkINTERNALIMAGE(Utils::ChunkInput& in, std::uint32_t id);
    bool LoadChunkGEOMETRY_PICTURES(Utils::ChunkInput& in);
    bool LoadChunkATTACHEDFILES(Utils::ChunkInput& in);
    bool LoadChunkGeometryAttachementFiles(Utils::ChunkInput& in);
    // 0x620 to 0x623 region notes, 0x629 consultation notes.
    bool LoadChunkREGIONNOTES(Utils::ChunkInput& in, std::uint32_t id);
    // The reader of a volume, picture, attached-file or note chunk: 1 read, -1 failed, 0 not one of them.
    int DispatchVolumeAndPictureChunk(std::uint32_t id, Utils::ChunkInput& in);

    // Cephalometry chunks (StudyCephalometryChunks.cpp). Pictures are named by their position in
    // GetStudyPictures: the pictures of all models, in model order and list order.
    std::vector<Images::InternalImage*> GetStudyPictures();
    bool SaveGeometryCephalometry(std::ostream& out);
    bool SaveCephalometryDiagnosisField(std::ostream& out);
    bool LoadChunkCEPHALOMETRY(Utils::ChunkInput& in, std::uint32_t id);
    // The list readers skip, with a log line, a chunk that has no analysis to go to.
    bool LoadChunkCEFALOMETRYPOINT(Utils::ChunkInput& in, std::uint32_t id);
    bool LoadChunkCEPHALOMETRY_LINE(Utils::ChunkInput& in, std::uint32_t id);
    bool LoadChunkCEPHALOMETRY_FUNCTION(Utils::ChunkInput& in, std::uint32_t id);
    bool LoadChunkCEPHALOMETRY_IMAGE(Utils::ChunkInput& in);
    bool LoadChunkCEPHALOMETRY_SOFT_TISUE(Utils::ChunkInput& in, unsigned version);
    bool LoadChunkCEPHALOMETRY_HELP_LINE(Utils::ChunkInput& in);
    bool LoadCephalometryDiagnosisField(Utils::ChunkInput& in);
    int DispatchCephalometryChunk(std::uint32_t id, Utils::ChunkInput& in);
    // The analysis of the picture at cephalometryPictureIndex; null (logged) when there is none.
    Cephalometry::Cephalometry* GetLoadingCephalometry(const char* chunkName);

    // PAR index, macro-program and tooth-measurement chunks (StudyToothMeasurementChunks.cpp).
    bool SaveChunkPARIndex(std::ostream& out);
    bool SaveChunkToothMeasurements(std::ostream& out);
    bool SaveChunkMacroPrograms(std::ostream& out);
    // Scores go to the model's first PAR index analysis; a model without one passes them over.
    bool LoadChunkPARINDEX(Utils::ChunkInput& in);
    bool LoadChunkTOOTH_MEASUREMENT(Utils::ChunkInput& in);
    bool LoadChunkTOOTH_MEASUREMENT_POINT_TO_LINE(Utils::ChunkInput& in);
    bool LoadChunkPOINT_TO_PTP_TOOTH_MEASUREMENT(Utils::ChunkInput& in);
    bool LoadChunkMACROPROGRAM(Utils::ChunkInput& in);
    int DispatchToothMeasurementChunk(std::uint32_t id, Utils::ChunkInput& in);

    // Treatment records the scene keeps (StudyTreatmentChunks.cpp); objects are named by type code.
    bool SaveModelTreatmentChunks(std::ostream& out);
    bool LoadChunkGEOMETRYOBJECT_PHANTOMS(Utils::ChunkInput& in);
    bool LoadChunkGEOMETRYOBJECT_BEFORETREATMENT(Utils::ChunkInput& in, unsigned version);
    bool LoadChunkGEOMETRY_INSERT_PARAMETERS(Utils::ChunkInput& in);
    bool LoadChunkGEOMETRY_LOCKS(Utils::ChunkInput& in);
    bool LoadChunkMODEL_STATE(Utils::ChunkInput& in);
    bool LoadChunkCONESIZE(Utils::ChunkInput& in);
    int DispatchTreatmentChunk(std::uint32_t id, Utils::ChunkInput& in);

    // Aligner stages, distance tables, nerve paths, attachment placements, the laboratory text, the
    // before-set-up lengths and bracket attention marks (StudyAlignerChunks.cpp,
    // StudyObjectRecordChunks.cpp), for the loading model.
    bool SaveChunkAlignersMatrices(std::ostream& out);
    // The aligner-distance table, then the set-up-distance table.
    bool SaveChunkToothDistances(std::ostream& out);
    // Nothing for an object whose nerve flag is clear.
    bool SaveChunkGEOMETRYOBJECT_SPECIALPOINT(std::ostream& out, const Geometry::GeometryObject& object);
    // Nothing for an object that is not an attachment.
    bool SaveChunkGEOMETRYOBJECT_ATTACHMENTVECTORS(std::ostream& out, const Geometry::GeometryObject& object);
    bool SaveChunkLabText(std::ostream& out);
    bool SaveChunkBeforeSetupLengths(std::ostream& out);
    // After the bracket chunks: a mark for a tooth without a bracket is not kept.
    bool SaveChunkBracketAttention(std::ostream& out);
    bool LoadChunkGEOMETRYOBJECT_ALIGNERSMATRICES(Utils::ChunkInput& in);
    bool LoadChunkGEOMETRYOBJECT_ALIGNERS_DISTANCES(Utils::ChunkInput& in);
    bool LoadChunkGEOMETRYOBJECT_SETUP_DISTANCES(Utils::ChunkInput& in);
    bool LoadChunkGEOMETRYOBJECT_SPECIALPOINT(Utils::ChunkInput& in);
    bool LoadChunkGEOMETRYOBJECT_ATTACHMENTVECTORS(Utils::ChunkInput& in);
    bool LoadChunkGEOMETRY_LAB_TEXT(Utils::ChunkInput& in);
    bool LoadBeforeSetupLengths(Utils::ChunkInput& in, std::uint32_t id);
    bool LoadChunkBRACKET_ATTENTION(Utils::ChunkInput& in);

    // Tooth contours and the segmentation records (StudySegmentationChunks.cpp), for the loading model.
    bool SaveChunkToothContours(std::ostream& out);
    // Step, retained objects (with their nerve paths), both saved contour sets, cone size.
    bool SaveChunkSegmentation(std::ostream& out);
    // Into the current contours, or the first or second saved set.
    bool LoadChunkTOOTH_CONTOUR(Utils::ChunkInput& in, bool firstSaved, bool secondSaved);
    bool LoadChunkSEGMENTATION_STEP(Utils::ChunkInput& in);
    bool LoadChunkSEGMENTATION_OBJECT(Utils::ChunkInput& in);
    // 1 read, -1 failed, 0 not one of them.
    int DispatchSegmentationChunk(std::uint32_t id, Utils::ChunkInput& in);

    bool IsEmptyStudy() const { return m_emptyStudy; }
    void SetEmptyStudy(bool empty) { m_emptyStudy = empty; }
    bool& ViewOnlyFlag() { return m_viewOnly; }
    bool& WithoutPersonalDataFlag() { return m_withoutPersonalData; }
    bool& FromLabServerFlag() { return m_fromLabServer; }
    void SetSkipVolumeBitmaps() { m_skipVolumeBitmaps = true; }
    void SetSkipMeshPreparation() { m_skipMeshPreparation = true; }
    void SetNewObjectType(int type) { m_newObjectType = type; }
    // The tooth (FDI number, + 256 below) the next mesh import makes of its object as a phantom:
    // the tooth's code and name with "(Phantom)", the phantom flag and the tooth's standard points.
    // Back to -1 once an import succeeds.
    void SetPhantomToothNumber(int toothNumber) { m_phantomToothNumber = toothNumber; }
    int GetPhantomToothNumber() const { return m_phantomToothNumber; }
    bool IsComparison() const { return m_comparison; }
    void SetComparison(bool comparison) { m_comparison = comparison; }

    // Sources of the next load; each also keeps the progress runner (not owned, may be null).
    void SetSourceStudyFile(const std::wstring& path, Utils::Progress* progress);
    void SetSourceLabModelFile(const std::wstring& path, Utils::Progress* progress);
    void SetSourceModelFile(const std::wstring& path, Utils::Progress* progress);
    void SetSourceJawMotion(const std::wstring& path, Utils::Progress* progress);
    void SetSourceStudyFolder(const std::wstring& folder, Utils::Progress* progress);
    // Mesh files (StudyMeshImports.cpp): the upper jaw, the lower jaw, or one more object of the
    // current model; texturePath goes to the importer with the mesh.
    void SetSourceMeshFile(
        const std::wstring& path, const Geometry::Importers::ImportOptions& options, Utils::Progress* progress);
    void SetSourceMeshFileAsModel(
        const std::wstring& path, const Geometry::Importers::ImportOptions& options, Utils::Progress* progress);
    void SetSourceMeshImport(const std::wstring& path, const Geometry::Importers::ImportOptions& options,
        const std::wstring& texturePath, Utils::Progress* progress);
    const std::wstring& GetImportPath() const { return m_importPath; }
    const Geometry::Importers::ImportOptions& GetMeshOptions() const { return m_meshOptions; }
    // Every DICOM file of the path's folder, or that one file (StudyDicomSeries.cpp).
    void SetSourceDicomSeries(const std::wstring& path, Utils::Progress* progress);
    void SetSourceDicomFile(const std::wstring& path, Utils::Progress* progress);
    // The volume's reports, relayed as history categories 1 to 3; a changed volume marks the study.
    void VolumeViewsChanged() override;
    void ImageViewsChanged() override;
    void View3DChanged() override;
    void VolumeModified() override;
    // The path with the study file extension in place of its own.
    void SetSavePath(const std::wstring& path, Utils::Progress* progress, bool adopt);
    int GetSourceKind() const { return m_sourceKind; }
    const std::wstring& GetStudyPath() const { return m_studyPath; }
    const std::wstring& GetSavePath() const { return m_savePath; }
    const std::wstring& GetSourcePath() const { return m_sourcePath; }
    const std::wstring& GetJawMotionPath() const { return m_jawMotionPath; }
    Utils::Progress* GetProgress() const { return m_progress; }

    bool IsLoaded() const { return m_loaded; }
    bool IsModified() const { return m_modified; }
    // A new empty case holds nothing to lose until the user changes it.
    void MarkUnchanged() { m_modified = false; }
    bool HasFile() const { return m_hasFile; }
    std::uint32_t GetFileSignature() const { return m_fileSignature; }
    const std::vector<std::wstring>& GetVersionHistory() const { return m_versionHistory; }

    // Fills the study from the source its setter chose. True only when something was read: the
    // kinds whose subsystem is missing (jaw-motion recordings) log why and give false; a mesh import
    // as one more object gives false too, its outcome is IsMeshImported. history and importFlag
    // belong to that import.
    bool Load(History::HistorySet* history = nullptr, int importFlag = 0, bool dropPictures = false);
    // Why the last Load of a study or model file or a DICOM series gave false, in a few words for the
    // user ("not a study file", "cut short or damaged at chunk 0x311"); empty when it gave none.
    const std::wstring& GetLoadFailure() const { return m_loadFailure; }
    // What the user should know of a DICOM series the last Load took (slices of it left out, and
    // why); empty when there is nothing to tell.
    const std::wstring& GetLoadNotice() const { return m_loadNotice; }
    // Whether the file at sourcePath starts with a readable study signature.
    bool IsStudyFile() const;
    // The laboratory model file at sourcePath into the loading model.
    bool LoadLabModel(bool dropPictures);
    // The study-model objects (type codes below 0x20000) of the current model are replaced by those
    // of the laboratory model file at sourcePath.
    bool ReplaceZELKFile();
    bool IsLabModelLoaded() const { return m_labModelLoaded; }
    bool IsMeshImported() const { return m_meshImported; }
    bool IsJawMotionLoaded() const { return m_jawMotionLoaded; }
    bool IsSuperimposition() const { return m_superimposition; }
    // Cleared by "Don't show this warning again"; not kept in the study file.
    bool GetWarnAttachmentModification() const { return m_warnAttachmentModification; }
    void SetWarnAttachmentModification(bool warn) { m_warnAttachmentModification = warn; }
    // After a case is opened (StudyCaseLoading.cpp): a lone model gets its set-up copy, or an empty
    // original before it when it holds separate teeth; with several models the second is current and
    // every model but the first is a set-up.
    void PairOriginalAndSetupModels();
    // Every attachment (negative code) of every model is tied to its tooth.
    void PrepareLoadedModels();
    // Once per run of a program started with a handed-over file: the pictures of the order's offline
    // folder that the study does not have yet join the current model.
    void ImportPicturesOfOfflineOrder();
    // Whether the model's content digest still equals the reference digest it keeps.
    static bool IsUnchangedSinceReference(const Geometry::Geometry& model);
    static void SetReferenceDigest(Geometry::Geometry& model);
    // Every model gets the "Initial position" and "Manual setup" stages and every object its stage
    // matrices, where the file gave none.
    void InitializeNamedMatricesOfModels();

    // The jaws of the current models of two studies as a new model of this one; the current model
    // stays. False leaves this study unchanged.
    bool CreateComparisonModel(Study* first, Study* second);
    // The jaws of two scenes as the only model of this study.
    bool CreateSuperimposition(Geometry::Geometry* first, Geometry::Geometry* second);
    // Appends a set-up copy of the first model; the caller guarantees there is one.
    std::shared_ptr<Geometry::Geometry> CreateSetupGeometry();
    // Reads studyPath into the study; models arrive through their FC_NEXTGEOMETRY chunks.
    bool LoadStudy(bool dropPictures);
    // The same from a whole file held in memory (tests and the fuzzer use it).
    bool LoadStudyFromBuffer(const char* data, std::size_t size, bool dropPictures);
    // Writes the study to savePath through a temporary file; the target is replaced only when the
    // whole study was written.
    bool SaveStudy();
    // The whole file as SaveStudy writes it.
    bool SaveStudyToBuffer(Utils::LargeBuffer& bytes);
    bool SaveStudyToBuffer(std::string& bytes);
    // Replaces the system's write for the file of SaveStudy (tests stand in a full disk).
    void SetWriteFunction(std::function<long long(int fd, const char* data, std::size_t size)> write)
    {
        m_writeFunction = std::move(write);
    }

    // Chunk readers: the payload is bounded to the chunk; false stops the load.
    bool LoadChunkFC_NEXTGEOMETRY(Utils::ChunkInput& in, std::uint32_t id, bool dropPictures);
    bool LoadChunkFC_PIVOTPOINTS(Utils::ChunkInput& in);
    bool LoadChunkFC_ZEROMODEL(Utils::ChunkInput& in);
    bool LoadChunkCOMPARISON(Utils::ChunkInput& in);
    bool LoadChunkVERSION_HISTORY(Utils::ChunkInput& in);
    bool LoadChunkGEOMETRYOBJECT_SURGERY_SCALE(Utils::ChunkInput& in);
    bool LoadChunkGEOMETRYOBJECT_NAMEDMATRICES(Utils::ChunkInput& in);
    bool LoadChunkGEOMETRY_NAMEDMATRICES(Utils::ChunkInput& in);
    bool LoadChunkGEOMETRYOBJECT_TEXTURES(Utils::ChunkInput& in);
    // Groups of the loading model (StudyGroupChunks.cpp); version is the low nibble of 0x320 to 0x324.
    bool LoadChunkGEOMETRYGROUP_OLD(Utils::ChunkInput& in);
    bool LoadChunkGEOMETRYGROUP(Utils::ChunkInput& in, unsigned version);
    // An id that no group has is passed over.
    bool LoadChunkGEOMETRYGROUP_MATRIX(Utils::ChunkInput& in);
    // Measurement readers give the measurement (null on failure) for the driver to append; the
    // old kinds append it themselves.
    std::unique_ptr<Measurements::Measurement> LoadChunkPOINT_TO_POINT_MEASUREMENT(Utils::ChunkInput& in, std::uint32_t id);
    // Angle, overjet, overbite and reference point, by chunk id.
    std::unique_ptr<Measurements::Measurement> LoadChunkFixedMeasurement(Utils::ChunkInput& in, std::uint32_t id);
    std::unique_ptr<Measurements::Measurement> LoadChunkPOINT_TO_PLANE_MEASUREMENT(Utils::ChunkInput& in, bool old);
    std::unique_ptr<Measurements::Measurement> LoadChunkPLANE_TO_PLANE_MEASUREMENT(Utils::ChunkInput& in);
    std::unique_ptr<Measurements::Measurement> LoadChunkSEGMENT_MEASUREMENT(Utils::ChunkInput& in, bool area);
    bool LoadChunkOldMeasurement(Utils::ChunkInput& in, std::uint32_t id);
    bool LoadChunkCUSTOM_PLANE(Utils::ChunkInput& in, unsigned version, bool old);
    bool LoadChunkGUIDELINE(Utils::ChunkInput& in);
    bool LoadChunkSYMETRY_POINTS(Utils::ChunkInput& in, std::uint32_t id);
    bool LoadChunkGRID(Utils::ChunkInput& in);
    bool LoadChunkNOTE_TEXT(Utils::ChunkInput& in);
    // A new layout for the driver to copy into the study's; fields 25 to 30 from 0x1011 on.
    std::unique_ptr<Components::CustomViewWidgetLayout> LoadChunkCUSTOM_VIEW_LAYOUT(Utils::ChunkInput& in, std::uint32_t id);
    bool LoadChunkCHECKSUM(Utils::ChunkInput& in);
    bool LoadChunkGEOMETRY(Utils::ChunkInput& in, std::uint32_t id);
    bool LoadChunkGEOMETRYOBJECT(Utils::ChunkInput& in, unsigned version, bool preSegmentation);
    bool LoadChunkGEOMETRYOBJECT_OLD(Utils::ChunkInput& in);
    bool LoadChunkGEOMETRYOBJECT_SURGERY(Utils::ChunkInput& in, unsigned version);
    bool LoadChunkGEOMETRYOBJECT_VERTEX_EXTRA(Utils::ChunkInput& in);
    // Notes the type code the file gave a newly read object of the loading model; when another object
    // of the model already has it, the new object gets a free code and a log line names both.
    void TakeFileTypeCode(Geometry::GeometryObject& object, const char* reader);
    // The object a per-object chunk keyed by a file's type code belongs to: the object just read when
    // its file code is that one, else (nextInOrder) the next object read with that code, else the
    // model's object of that code.
    Geometry::GeometryObject* FindObjectOfFileCode(std::int32_t code, bool nextInOrder);

    // Chunk writers: complete chunks (id, size, payload); false aborts the save.
    bool SaveGeometry(std::ostream& out);
    // A bound on the size of the file a save writes now; the buffer is made this large up front.
    std::size_t GetSaveSizeBound();
    bool SaveChunkFCNextGeometry(std::ostream& out);
    bool SaveChunkFCPivotPoints(std::ostream& out);
    bool SaveChunkFCZeroModel(std::ostream& out);
    bool SaveChunkCOMPARISON(std::ostream& out);
    bool SaveChunkGEOMETRYOBJECT_SURGERY_SCALE(std::ostream& out, const Geometry::GeometryObject& object);
    bool SaveChunkGEOMETRYOBJECT_NAMEDMATRICES(std::ostream& out, const Geometry::GeometryObject& object);
    bool SaveChunkGEOMETRY_NAMEDMATRICES(std::ostream& out);
    // Nothing for an object without texture coordinates; the picture is stored as JPEG.
    bool SaveChunkGEOMETRYOBJECT_TEXTURES(std::ostream& out, const Geometry::GeometryObject& object);
    bool SaveChunkGEOMETRYGROUP(std::ostream& out, const Geometry::GeometryGroup& group);
    bool SaveChunkGEOMETRYGROUP_MATRIX(std::ostream& out, const Geometry::GeometryGroup& group);
    // Both chunks for every group of the loading model, in list order.
    bool SaveChunkGeometryGroups(std::ostream& out);
    bool SaveChunkMeasurements(std::ostream& out);
    bool SaveChunkCustomPlanes(std::ostream& out);
    bool SaveChunkGuideLines(std::ostream& out);
    bool SaveChunkSymetry(std::ostream& out);
    bool SaveChunkGrid(std::ostream& out);
    bool SaveChunkNoteText(std::ostream& out);
    bool SaveChunkCUSTOM_VIEW_LAYOUT(std::ostream& out);
    Components::CustomViewWidgetLayout& GetCustomViewLayout() { return m_customViewLayout; }
    // The loading model's save count raised by one and its model digest; the model keeps its count
    // until the save succeeded.
    bool SaveChunkCHECKSUM(std::ostream& out);
    bool SaveChunkGEOMETRY(std::ostream& out);
    bool SaveChunkGEOMETRYOBJECT(std::ostream& out, const Geometry::GeometryObject& object);
    bool SaveChunkGEOMETRYOBJECT_VERTEX_EXTRA(std::ostream& out, const Geometry::GeometryObject& object);
    bool SaveChunkVERSION_HISTORY(std::ostream& out);
    // "<product> | v<major.minor.year.fourth> | [<beta> | ]dd.MM.yyyy hh:mm" of the current local time.
    static std::wstring MakeVersionHistoryEntry();

    // ---- Brackets, attachments, motion appliances and aligner limits (StudyBracketChunks.cpp,
    // StudyAttachmentChunks.cpp), for the loading model ----
    // The bracket-workflow record of a model of this study; null for a model the study does not hold.
    StudyModelAppliances* GetModelAppliances(const Geometry::Geometry* model);
    // The reader of a bracket, arch, attachment, aligner, implant, jaw-motion, settings or patient chunk: 1 read, -1 failed, 0 not one of them.
    int DispatchApplianceChunk(std::uint32_t id, Utils::ChunkInput& in);
    bool SaveModelApplianceChunks(std::ostream& out);
    bool LoadChunkLAB_BRACKET(Utils::ChunkInput& in, std::uint32_t id);
    bool LoadChunkLAB_BRACKET_PLAYSLOT(Utils::ChunkInput& in);
    bool LoadChunkLAB_BRACKET_OFFSETS(Utils::ChunkInput& in);
    bool LoadChunkLAB_BRACKET_SLOT(Utils::ChunkInput& in);
    bool LoadChunkBRACKETSONWIRE(Utils::ChunkInput& in);
    bool LoadChunkIPA(Utils::ChunkInput& in);
    bool LoadChunkATTACHMENT_BRACKETS(Utils::ChunkInput& in, std::uint32_t id);
    bool LoadChunkMOTION(Utils::ChunkInput& in);
    bool LoadChunkATTACHMENT_TYPES(Utils::ChunkInput& in);
    bool LoadDSDAdditionalAttachments(Utils::ChunkInput& in, std::uint32_t id);
    bool LoadZELKAlignersParameters(Utils::ChunkInput& in);
    // AlignersLimitations, or AlignersMaxMovRot with maxMoveRotation.
    bool LoadChunkAlignersLimitations(Utils::ChunkInput& in, bool maxMoveRotation);
    bool SaveChunkLabBrackets(std::ostream& out);
    bool SaveChunkBracketsOnWire(std::ostream& out);
    bool SaveChunkIPA(std::ostream& out);
    bool SaveChunkAttachmentTypes(std::ostream& out);
    bool SaveChunkAttachmentBrackets(std::ostream& out);
    bool SaveChunkMotions(std::ostream& out);
    bool SaveChunkDSDAdditionalAttachments(std::ostream& out);
    bool SaveChunkAlignersParameters(std::ostream& out);
    bool SaveChunkAlignersLimitations(std::ostream& out, bool maxMoveRotation);

    // Implants (StudyImplantChunks.cpp): version 1 to 9; one chunk per implant of the loading model.
    bool LoadChunkIMPLANT(Utils::ChunkInput& in, unsigned version);
    bool SaveImplant(std::ostream& out);

    // Jaw motion per model; model colours and soft-tissue multiplier of the application
    // (StudyJawMotionChunks.cpp).
    bool LoadZerbisData(Utils::ChunkInput& in);
    bool SaveZerbisData(std::ostream& out);
    bool LoadModelColors(Utils::ChunkInput& in);
    bool SaveModelColors(std::ostream& out);
    bool LoadSoftTissueMultiplier(Utils::ChunkInput& in);
    bool SaveSoftTissueMultiplier(std::ostream& out);

    // Wire arches, their positioning points and the arch curves (StudyArchChunks.cpp).
    bool LoadChunkArch(Utils::ChunkInput& in, bool upper);
    bool LoadChunkArchPoints(Utils::ChunkInput& in, bool upper);
    // Appends to the curve's control points; false for a null curve.
    bool LoadArchCurve(Utils::ChunkInput& in, Arches::ArchCurve* curve);
    bool SaveChunkArches(std::ostream& out);
    bool SaveChunkArchCurve(std::ostream& out, std::uint32_t id, const Arches::ArchCurve* curve);

    // The force-vector method's arch, vector objects and calculations (StudyGavartChunks.cpp).
    bool LoadChunkGavartArchPoints(Utils::ChunkInput& in, bool upper);
    bool LoadChunkGAVARTARCH_POINTS(Utils::ChunkInput& in);
    bool LoadChunkGAVARTARCH_TOOTH_PARAMETERS(Utils::ChunkInput& in);
    bool LoadGavartVectors(Utils::ChunkInput& in);
    bool LoadChunkGAVART_VECTORS_FLAG(Utils::ChunkInput& in);
    bool SaveChunkGavartArch(std::ostream& out);
    // The flag chunk, then the vectors.
    bool SaveChunkGavartVectors(std::ostream& out);

    // ---- Patient record (StudyPersonalInformationChunk.cpp) ----
    // Never null; made on first use.
    PersonalInformation* GetPersonalInformation();
    bool LoadChunkPersonalInformation(Utils::ChunkInput& in, std::uint32_t id);
    bool LoadChunkGuardians(Utils::ChunkInput& in);
    // Nothing while withoutPersonalData is set; the guardians follow in their own chunk.
    bool SaveChunkPersonalInformation(std::ostream& out);
    bool SaveChunkGuardians(std::ostream& out);

    // ---- Questionnaire records and the info record (StudyInterviewChunks.cpp) ----
    std::vector<std::shared_ptr<Interview::Interview>>& GetInterviews() { return m_interviews; }
    std::vector<std::shared_ptr<Interview::DoctorInterviewData>>& GetDoctorInterviews() { return m_doctorInterviews; }
    std::vector<std::shared_ptr<Interview::TreatmentScheduleData>>& GetTreatmentSchedules()
    {
        return m_treatmentSchedules;
    }
    std::vector<std::shared_ptr<Interview::DiagnosticData>>& GetDiagnostics() { return m_diagnostics; }
    // Null until a file brought one.
    InfoRecord* GetInfoRecord() const { return m_infoRecord.get(); }
    // The readers append a record only once all its fields were read.
    bool LoadInterview(Utils::ChunkInput& in, std::uint32_t id);
    bool LoadDoctorInterview(Utils::ChunkInput& in, std::uint32_t id);
    bool LoadTreatmentSchedule(Utils::ChunkInput& in, std::uint32_t id);
    bool LoadDiagnostics(Utils::ChunkInput& in, std::uint32_t id);
    bool LoadInfoRecord(Utils::ChunkInput& in);
    // Interviews, clinical studies, treatment schedules, diagnoses; nothing while withoutPersonalData is set.
    bool SaveInterviews(std::ostream& out);
    bool SaveInfoRecord(std::ostream& out);
    // The reader of a questionnaire, info-record or clinical-card chunk: 1 read, -1 failed, 0 not one of them.
    int DispatchRecordChunk(std::uint32_t id, Utils::ChunkInput& in);

    // ---- Clinical card (StudyClinicalCardChunk.cpp): kept with the first model ----
    // Null when the first model has none.
    RusianData* GetClinicalCard();
    // Gives the first model the card, a new one when null, in place of the one it held (which is
    // freed); the card tab and the card wizard hand their records here. Null when the study has no
    // model.
    RusianData* AttachClinicalCard(std::unique_ptr<RusianData> card = nullptr);
    // Replaces the first model's card (the loading model's while no model is listed yet).
    bool LoadRusianData(Utils::ChunkInput& in, std::uint32_t id);
    // The card's answers that its chunk does not hold; nothing is set when no card is held.
    bool LoadClinicalCardExtras(Utils::ChunkInput& in);
    // Nothing without a card or while withoutPersonalData is set.
    bool SaveRusianData(std::ostream& out);

    // ---- Picture numbers, the notes a view pane shows, the records of a case
    // (StudyRecordOperations.cpp) ----
    // The largest picture number of all models; -1 when no picture has one.
    int GetHighestPictureNumber();
    // Numbers the pictures that have none, from the highest number on, in model and list order.
    void NumberInternalImages();
    // The first picture, in model and list order, with the number; null when none has it.
    Images::InternalImage* GetInternalImageByNumber(int number);
    // Index of the newest of the first model's region notes in its note list; 0 without notes.
    unsigned GetNewestRegionNoteIndex() const;
    // The note a pane names: for 254 and 255 the newest and the oldest of the first model's notes,
    // else the note with the key in the model of modelIndex, or, when that model has none, the first
    // with the key in model order; null when there is no such note.
    Notes::RegionNote* FindPaneNote(unsigned char key, int modelIndex) const;
    // Date, header and body of that note; a null text when there is none.
    QString GetNoteText(unsigned char key, int modelIndex) const;
    // The current model takes over the case's records from other's first model: a copy of its
    // card, its pictures and region notes (after dropping this study's own with replacePictures),
    // the patient record, the interviews and clinical studies. Cannot be undone.
    void TakeOverRecordsFrom(Study* other, bool replacePictures);
    // The pictures of all models, model by model in list order.
    std::vector<Images::InternalImage*> GetInternalImageList() const;
    // The study's picture list (Images::PictureListCreator): the current model's or all models'
    // pictures whose names contain the filter, then with includeLoadingScene those of the model a load
    // is filling; each picture stamped with its model index and place.
    std::vector<Images::InternalImage*> GetInternalImageList(
        bool activeModelOnly, const QString& nameFilter, bool includeLoadingScene) const;
    // The region notes of the first model or of all models, in model and number order.
    std::vector<const Notes::RegionNote*> GetRegionNoteList(bool firstModelOnly) const;
    // The notes tab's lists: the first model's notes with firstModelOnly, else the current model's
    // with currentModelOnly, else every model's in model order; each in ascending number, stamped
    // with its number and its model's index. A missing model gives an empty list.
    std::vector<Notes::RegionNote*> GetRegionNotes(bool currentModelOnly, bool firstModelOnly) const;
    std::vector<Notes::RegionNote*> GetConsultationNotes(bool currentModelOnly, bool firstModelOnly) const;

    // ---- XML export (StudyXmlExport.cpp) ----
    // The current model's measurements, analyses, occlusion statistics, brackets and cephalometric
    // results as an XML file at path, through the model's progress runner ("Generating XML..."); the
    // folder of path becomes the working directory. With occlusion the occlusion map is worked out
    // first, so its statistics are current; without, the objects' last statistics are written. False
    // without a current model and when the file cannot be written (the old file is kept).
    bool ExportXml(const std::wstring& path, bool occlusion);
    // What the save dialog proposes: the study's file name with ".xml" in the open path's folder.
    std::wstring GetXmlExportProposal() const;

    // ---- Wax-up teeth (StudyModelOperations.cpp) ----
    // Adds the built-in mesh of the FDI tooth ("11" to "48") to the current model, shown at
    // placement lowered by depth; one undo step. Nothing when the mesh cannot be read.
    void AddWaxUpTooth(const std::wstring& tooth, Math::Matrix placement, float depth, bool visible);
    // The type code of the tooth's next wax-up object in the current model: the tooth type code
    // (FDI number, plus 256 in the lower jaw, shifted left by 8), raised past codes in use; -1 for a
    // name that is no permanent tooth's number.
    int GetWaxUpToothType(const std::wstring& tooth) const;
    // "Tooth: <n>", with " (k)" behind it while an object of the current model has that name.
    std::wstring GetWaxUpToothName(const std::wstring& tooth) const;
    // Where the tooth meshes are read from: the program's resources unless a caller points elsewhere.
    static void SetWaxUpMeshFolder(const std::wstring& folder);
    // The mesh file at the import path as a new object, of the new-object type, of the current model.
    bool ImportMeshIntoCurrentModel();
    // The frame of the volume's slices through the current model's selected implant, in volume
    // coordinates; centre, up and side come in as (0, 0, 0). length becomes the implant body's
    // length (untouched without a body). False, nothing written, without a selected implant.
    bool GetImplantSliceFrame(Math::Point& centre, Math::Point& up, Math::Point& side, float& length);

    // ---- Projection pictures of the volume (StudyCephalometryPictures.cpp) ----
    // One projection of the volume along its x axis, one pixel per millimetre, calibrated, named
    // "Generated"; the caller owns it. Its bytes are empty when there was nothing to project.
    Images::InternalImage* GenerateCephalometryPicture(Layers::LayerFilterMIP& filter);
    // The average and the maximum projection, mirrored, marked as cephalograms and appended to the
    // current model as one undo step; nothing when either does not decode.
    void GenerateCephalometryPictures();
    // The projections, without an undo step, unless the current model already has a calibrated
    // picture.
    void GenerateMissingCephalometryPictures();

private:
    // The two projections, ready to append; false, none, without a model or when either does not
    // decode.
    bool ProjectCephalometryPictures(std::vector<std::unique_ptr<Images::InternalImage>>& pictures);
    template <class Op>
    void ForEachObserver(Op op);
    // A model made for this study, which observes it.
    std::shared_ptr<Geometry::Geometry> CreateModel();
    bool LoadStudyFileKind(bool fromSourcePath, bool dropPictures);
    bool LoadCase(bool dropPictures);
    bool LoadStudyFolder();
    // Load kinds 4, 5 and 7: the import path into the current model with the mesh options; each
    // clears and then sets meshImported.
    bool ImportMaxillaMesh();
    bool ImportMandibleMesh();
    bool ImportMesh(History::HistorySet* history, bool importFlag);
    // The end of reading a study file or a laboratory model file: the study counts as opened from
    // its file, its pictures are numbered and its models get their stages.
    void FinishReadModels();
    // The read models' brackets and motion appliances get back the cuts their files do not keep.
    void RestoreApplianceCutsOfModels();
    // A new group appended to the loading model's group list; null without a loading model.
    Geometry::GeometryGroup* AddLoadingGroup();
    // The set-up copy's brackets, motion appliances, stages, measurements and force-vector arch;
    // both models are held by the study (StudySetupCopy.cpp).
    void CopySetupRecords(const std::shared_ptr<Geometry::Geometry>& from, const std::shared_ptr<Geometry::Geometry>& to);
    // Deletes the model's pictures and region notes (a load asked to drop them).
    void DropPicturesOf(Geometry::Geometry* model);
    // Point-to-point tooth measurements onto the jaws, or onto the gingivae of a model with teeth.
    void BindToothMeasurements(Geometry::Geometry& model);
    // Pairing, tooth measurements, the hand-over mark and the views refresh of an opened case.
    void FinishLoadedCase();
    // After a load: the first visible object outside any group becomes the selection, else the first
    // visible group.
    void SelectFirstVisibleObject();
    // A new object appended to the loading model's object list; null without a loading model.
    Geometry::GeometryObject* AppendObject();
    enum class ObjectForm { Current, Oldest, Surgery };
    // Fields 1 to 13 of the three object chunk forms and the mesh they carry.
    bool ReadObjectBody(
        Utils::ChunkInput& in, Geometry::GeometryObject& object, ObjectForm form, unsigned version, const char* reader);
    void ConvertArticulatorObject(Geometry::GeometryObject& object);

    Utils::Progress* m_progress = nullptr;
    std::wstring m_studyPath;
    unsigned m_currentModelIndex = 0;
    int m_superimpositionModelIndex = -1;
    bool m_emptyStudy = false;
    bool m_viewOnly = false;
    bool m_fromLabServer = false;
    std::wstring m_sourcePath;
    std::wstring m_savePath;
    std::wstring m_importPath;
    std::wstring m_importTexturePath;
    std::wstring m_jawMotionPath;
    Geometry::Importers::ImportOptions m_meshOptions;
    bool m_adoptSavePath = false;
    std::uint16_t m_filterRanges[4] = { 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF };
    int m_sourceKind = 1;
    std::uint32_t m_fileSignature = 0;
    // The owning pointer of a model in this study or being loaded into it; null for any other.
    std::shared_ptr<Geometry::Geometry> FindHeldModel(const Geometry::Geometry* model) const;

    std::vector<std::shared_ptr<Geometry::Geometry>> m_models;
    std::shared_ptr<Geometry::Geometry> m_loadingModel;
    bool m_loaded = false;
    bool m_modified = true;
    bool m_hasFile = false;
    bool m_labModelLoaded = false;
    bool m_meshImported = false;
    bool m_jawMotionLoaded = false;
    bool m_withoutPersonalData = false;
    bool m_warnAttachmentModification = true;
    std::vector<StudyObserver*> m_observers;
    bool m_comparison = false;
    bool m_skipVolumeBitmaps = false;
    bool m_skipMeshPreparation = false;
    bool m_firstModelPending = true;
    bool m_superimposition = false;
    int m_newObjectType = -1;
    int m_phantomToothNumber = -1;
    int m_cephalometryPictureIndex = -1;
    // Set by a segmentation object chunk: a nerve path right after it belongs to that object.
    bool m_specialPointForRetained = false;
    // The objects of the model being read, in file order, with the type code the file gave each.
    struct FileTypeCode {
        std::int32_t code;
        Geometry::GeometryObject* object;
        bool ordered; // taken by a chunk that goes by the order of the objects
    };
    std::wstring m_loadFailure;
    // What a chunk reader found wrong in the chunk it refused, for the user; empty for a cut file.
    std::wstring m_chunkDamage;
    std::wstring m_loadNotice;
    std::weak_ptr<Geometry::Geometry> m_fileTypeCodesModel;
    std::vector<FileTypeCode> m_fileTypeCodes;
    std::vector<std::wstring> m_versionHistory;
    std::function<long long(int, const char*, std::size_t)> m_writeFunction;
    Components::CustomViewWidgetLayout m_customViewLayout;
    std::shared_ptr<PersonalInformation> m_personalInformation;
    // One record per model; an entry whose model is gone is dropped at the next lookup.
    std::vector<std::pair<std::weak_ptr<Geometry::Geometry>, std::unique_ptr<StudyModelAids>>> m_modelAids;
    std::vector<std::pair<std::weak_ptr<Geometry::Geometry>, std::shared_ptr<StudyModelRecords>>> m_modelRecords;
    std::shared_ptr<Layers::LayerContainer> m_layerContainer;
    std::shared_ptr<Layers::LayerContainerDICOMLoader> m_dicomLoader;
    bool LoadDicomSeries();
    std::vector<std::shared_ptr<Interview::Interview>> m_interviews;
    std::vector<std::shared_ptr<Interview::DoctorInterviewData>> m_doctorInterviews;
    std::vector<std::shared_ptr<Interview::TreatmentScheduleData>> m_treatmentSchedules;
    std::vector<std::shared_ptr<Interview::DiagnosticData>> m_diagnostics;
    std::shared_ptr<InfoRecord> m_infoRecord;
};

} // namespace Zelk::Studies
