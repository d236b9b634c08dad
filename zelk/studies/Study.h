#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Zelk::Geometry {
class Geometry;
class GeometryObject;
}
namespace Zelk::Utils {
class ChunkInput;
class Progress;
} // namespace Zelk::Utils

namespace Zelk::Studies {

class StudyObserver;

// One patient case in memory: the ordered models (one scene each), the bookkeeping of loading and
// saving, and the readers and writers of the study file's chunks. Not a Qt object, never copied.
// Touched by one thread at a time: loading and saving run on a worker thread while the interface
// waits behind a modal dialog.
//
// Two model pointers matter: the current model (models[currentModelIndex], what the views show) and
// the loading model (what the chunk readers fill and the per-model writer writes).
class Study {
public:
    explicit Study(bool createFirstModel);
    ~Study();
    Study(const Study&) = delete;
    Study& operator=(const Study&) = delete;

    // Null is ignored; adding twice is not refused.
    void AddObserver(StudyObserver* observer);

    // Models. index -1 (all bits set) is the current model; out of range gives null.
    Geometry::Geometry* GetGeometry(unsigned index) const;
    Geometry::Geometry* GetCurrentGeometry() const;
    unsigned GetCurrentGeometryIndex() const { return m_currentModelIndex; }
    // No range check: an index outside the list leaves no current model.
    void SetCurrentGeometryIndex(int index);
    std::size_t GetGeometryCount() const { return m_models.size(); }
    // Appends; becomes the loading model too when there is none.
    void AddGeometry(std::shared_ptr<Geometry::Geometry> model);
    // The caller guarantees valid indices.
    void RemoveGeometry(unsigned index);
    void SwapGeometries(unsigned a, unsigned b);
    Geometry::Geometry* GetSetupGeometry();
    void SelectFirstSetupGeometry();
    Geometry::Geometry* GetLoadingModel() const { return m_loadingModel.get(); }

    bool IsEmptyStudy() const { return m_emptyStudy; }
    void SetEmptyStudy(bool empty) { m_emptyStudy = empty; }
    bool& ViewOnlyFlag() { return m_viewOnly; }
    bool& WithoutPersonalDataFlag() { return m_withoutPersonalData; }
    bool& FromLabServerFlag() { return m_fromLabServer; }
    void SetSkipVolumeBitmaps() { m_skipVolumeBitmaps = true; }
    void SetSkipMeshPreparation() { m_skipMeshPreparation = true; }
    void SetNewObjectType(int type) { m_newObjectType = type; }
    bool IsComparison() const { return m_comparison; }
    void SetComparison(bool comparison) { m_comparison = comparison; }

    // Sources of the next load; each also keeps the progress runner (not owned, may be null).
    void SetSourceStudyFile(const std::wstring& path, Utils::Progress* progress);
    void SetSourceLabModelFile(const std::wstring& path, Utils::Progress* progress);
    void SetSourceModelFile(const std::wstring& path, Utils::Progress* progress);
    void SetSourceJawMotion(const std::wstring& path, Utils::Progress* progress);
    void SetSourceStudyFolder(const std::wstring& folder, Utils::Progress* progress);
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
    bool HasFile() const { return m_hasFile; }
    std::uint32_t GetFileSignature() const { return m_fileSignature; }
    const std::vector<std::wstring>& GetVersionHistory() const { return m_versionHistory; }

    // Loads the study file chosen by SetSourceStudyFile (kind 1); so far the only source kind read.
    bool Load();
    // Reads studyPath into the study; models arrive through their FC_NEXTGEOMETRY chunks.
    bool LoadStudy(bool dropPictures);
    // The same from a whole file held in memory (tests and the fuzzer use it).
    bool LoadStudyFromBuffer(const char* data, std::size_t size, bool dropPictures);
    // Writes the study to savePath through a temporary file; the target is replaced only when the
    // whole study was written.
    bool SaveStudy();
    // The whole file as SaveStudy writes it.
    bool SaveStudyToBuffer(std::string& bytes);

    // Chunk readers: the payload is bounded to the chunk; false stops the load.
    bool LoadChunkFC_NEXTGEOMETRY(Utils::ChunkInput& in, std::uint32_t id, bool dropPictures);
    bool LoadChunkFC_PIVOTPOINTS(Utils::ChunkInput& in);
    bool LoadChunkFC_ZEROMODEL(Utils::ChunkInput& in);
    bool LoadChunkGEOMETRY(Utils::ChunkInput& in, std::uint32_t id);
    bool LoadChunkGEOMETRYOBJECT(Utils::ChunkInput& in, unsigned version, bool preSegmentation);
    bool LoadChunkGEOMETRYOBJECT_OLD(Utils::ChunkInput& in);
    bool LoadChunkGEOMETRYOBJECT_SURGERY(Utils::ChunkInput& in, unsigned version);
    bool LoadChunkGEOMETRYOBJECT_VERTEX_EXTRA(Utils::ChunkInput& in);

    // Chunk writers: complete chunks (id, size, payload); false aborts the save.
    bool SaveGeometry(std::ostream& out);
    bool SaveChunkFCNextGeometry(std::ostream& out);
    bool SaveChunkFCPivotPoints(std::ostream& out);
    bool SaveChunkFCZeroModel(std::ostream& out);
    bool SaveChunkGEOMETRY(std::ostream& out);
    bool SaveChunkGEOMETRYOBJECT(std::ostream& out, const Geometry::GeometryObject& object);
    bool SaveChunkGEOMETRYOBJECT_VERTEX_EXTRA(std::ostream& out, const Geometry::GeometryObject& object);
    bool SaveChunkVERSION_HISTORY(std::ostream& out);
    // "<product> | v<major.minor.year.fourth> | [<beta> | ]dd.MM.yyyy hh:mm" of the current local time.
    static std::wstring MakeVersionHistoryEntry();

private:
    // A model made for this study.
    std::shared_ptr<Geometry::Geometry> CreateModel();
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
    bool m_adoptSavePath = false;
    std::uint16_t m_filterRanges[4] = { 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF };
    int m_sourceKind = 1;
    std::uint32_t m_fileSignature = 0;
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
    int m_cephalometryPictureIndex = -1;
    std::vector<std::wstring> m_versionHistory;
};

} // namespace Zelk::Studies
