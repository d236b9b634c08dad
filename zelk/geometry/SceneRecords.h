#pragma once

#include "zelk/geometry/SceneForward.h"

namespace Zelk::Geometry {

// The records the scene keeps besides its objects: its pictures, notes and attached files, the
// clinical card, its name and study, and its exports.
class SceneRecords {
public:
    using RegionNoteMap = std::map<std::uint8_t, std::unique_ptr<Notes::RegionNote>>;

    virtual Studies::Study* GetStudy() const = 0;
    virtual Utils::Progress* GetProgress() const = 0;
    virtual void SetProgress(Utils::Progress* progress) = 0;
    virtual bool IsGridShown() const = 0;
    virtual void SetSetupCopy(bool setupCopy) = 0;

    // The model's name, kept outside the parameter block so that no undo brings an older one back.
    virtual const std::wstring& GetName() const = 0;
    // The name a model gets where the study makes or reads it (a new case, a model added from a
    // file, a laboratory model): stored only, nothing recorded or sent.
    virtual void SetName(std::wstring name) = 0;
    // The user's rename: stored, and the study marked modified when it changed; not undone. True
    // when it changed.
    virtual bool RenameModel(std::wstring name) = 0;
    virtual const std::wstring& GetConsultationNote() const = 0;
    virtual void SetConsultationNote(std::wstring note) = 0;

    // Raised by every save that stored the scene; kept beside the laboratory's model digest.
    virtual std::uint32_t GetModificationCounter() const = 0;

    // Chunk 9990 text of the laboratory model file; the set-up copy takes it over.
    virtual const std::wstring& GetChunk9990Text() const = 0;

    // Both made on first use and owned by the scene.
    virtual Grid* GetGrid() = 0;

    // Articulator values, the global matrix, then the objects' own digest parts; the caller
    // finalises.
    virtual void ComputeStateDigest(Math::MD5& digest) const = 0;

    // All visible objects into one binary STL file; false when the export failed.
    virtual bool ExportToSTL(const std::wstring& path) = 0;
    virtual bool ExportForUpload(const std::wstring& path) = 0;

    // The text and progress runner handed to the next background job.
    virtual void SetJobTextAndProgress(Utils::Progress* progress, const std::wstring& text) = 0;
    virtual RegionNoteMap& GetRegionNotes() = 0;
    virtual const RegionNoteMap& GetRegionNotes() const = 0;
    virtual RegionNoteMap& GetConsultationNotes() = 0;
    virtual const RegionNoteMap& GetConsultationNotes() const = 0;

    // Pictures of the model, owned; the scene observes each one.
    virtual const std::vector<Images::InternalImage*>& GetInternalImages() const = 0;

    // Appends the picture with an undo record (into set, or an own step); null does nothing.
    virtual void AddInternalImage(
        Images::InternalImage* picture, History::HistorySet* set, bool notifyPictures)
        = 0;

    // Removes the picture at the position of this scene's list with undo; the picture indices of
    // every scene of the study are renumbered against its study-wide position.
    virtual void RemoveInternalImage(unsigned index, Studies::Study* study) = 0;
    virtual std::vector<Notes::NoteAttachment>& GetNoteAttachments() = 0;

    // The notes tab's plain text of the model.
    virtual const std::wstring& GetDescriptionText() const = 0;

    // The clinical card record of the model; not owned, null until the study's card loader sets it.
    virtual Studies::RusianData* GetClinicalCard() const = 0;

    // Runs the card job with "Generating medical card..." and notifies; the job's own result. False
    // without a study path (the card never lands in the working folder) or without a job.
    virtual bool GenerateMedicalCard(Studies::Study* study) = 0;

    // Undo support: puts a picture back at index (-1 appends) or takes it out and hands it over.
    virtual void InsertInternalImage(Images::InternalImage* picture, int index) = 0;
    // A new note of this scene (dated now, white, hidden) under the number; it replaces one there.
    virtual Notes::RegionNote* AddRegionNote(std::uint8_t number) = 0;
    virtual bool IsSetupCopy() const = 0;
    virtual Notes::RegionNote* AddConsultationNote(std::uint8_t number) = 0;
    virtual std::vector<AttachedFile>& GetAttachedFiles() = 0;
    virtual void SetClinicalCard(Studies::RusianData* card) = 0;
    virtual void SetChunk9990Text(const std::wstring& text) = 0;
    virtual void SetModificationCounter(std::uint32_t counter) = 0;
    virtual void SetModelDigest(const std::array<std::uint8_t, 16>& digest) = 0;
    virtual const std::array<std::uint8_t, 16>& GetModelDigest() const = 0;
    virtual void SetDescriptionText(std::wstring text) = 0;
    virtual void SetIpaValue(std::uint32_t value) = 0;
    virtual std::uint32_t GetIpaValue() const = 0;

    // The soft-tissue pen (pick tool 33) of the X-ray view: what a press at (x, y) began, in the
    // primary mouse mode or another.
    virtual TracingStroke BeginSoftTissueStroke(const Math::Matrix& view, float x, float y, bool primaryMode) = 0;
    virtual Images::InternalImage* TakeInternalImage(int index) = 0;
    virtual void PaintCephalometry(Studies::Study* study, bool first, bool second) = 0;
    // The picture at the X-ray picture index takes the tracing over; outside the list it is dropped.
    virtual void AttachCephalometryToPicture(std::unique_ptr<Cephalometry::Cephalometry> tracing) = 0;
    // The picture at the X-ray picture index takes the tracing over; false, with the caller still
    // owning it, when there is no such picture.
    virtual bool AttachCephalometryToPicture(Cephalometry::Cephalometry* record) = 0;
    // The smallest number 0 to 254 without a region note; false, with 0, when all are used.
    virtual bool GetFreeRegionNumber(std::uint8_t& number) const = 0;
    // Pictures in the view, GUI thread with the view's context current (GeometryPaintPictures.cpp).
    virtual void PaintXRayPictures() = 0;
    // Picks on the quad of the cephalometric X-ray picture; only in cephalometry mode.
    virtual bool PickCephalometryPicturePoint(
        float x, float y, const Math::Matrix& view, Math::GeometryObjectPoint& out, bool bounded)
        = 0;
    virtual int GetCephalometryPointIndex() const = 0;
    virtual void ContinueSoftTissueStroke(
        const Math::Matrix& view, const Math::Point& point, const Math::Vector& vector, bool first)
        = 0;
    virtual void EndSoftTissueStroke() = 0;
    // Every region note paints itself, in ascending number, while the notes tab is shown.
    virtual void PaintRegionNotes(int width, int height) = 0;

    virtual bool IsCephalometryCompareMode() const = 0;

    virtual void DeleteRegionNotes() = 0;
    virtual std::vector<Images::InternalImage*> GetStudyPictureList() const = 0;

protected:
    ~SceneRecords() = default;
};

// The scene as this part; code that includes Geometry.h calls the members on the scene itself.
SceneRecords& RecordsOf(Geometry& scene);
const SceneRecords& RecordsOf(const Geometry& scene);

} // namespace Zelk::Geometry
