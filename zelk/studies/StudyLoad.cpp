// Reading a study file: the header, then every chunk handed to its reader.
#include "zelk/geometry/ParametersFill.h"
#include "zelk/namedmatrices/NamedMatricesManager.h"
#include "zelk/studies/Study.h"

#include "zelk/applicationsettings/ApplicationSettings.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryApplyTransformations.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/BracketPointMeasurements.h"
#include "zelk/geometry/GeometrySegmentationSteps.h"
#include "zelk/geometry/GeometryToothMeasurementPicks.h"
#include "zelk/geometry/RestoreApplianceCuts.h"
#include "zelk/geometry/SoftTissueSimulation.h"
#include "zelk/history/DumbCommandsSet.h"
#include "zelk/history/HistorySet.h"
#include "zelk/images/InternalImage.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/studies/StudyFile.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/studies/StudyMeshPrefetch.h"
#include "zelk/studies/StudyModelAids.h"
#include "zelk/studies/StudyModelRecords.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/Progress.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QString>

#include <algorithm>

#include <string>

namespace Zelk::Studies {

using Utils::ChunkInput;

namespace {

// Why a file is not read, in the user's language: the main window shows it after the file's name.
std::wstring StudyReason(const char* text) { return QCoreApplication::translate("Study", text).toStdWString(); }

} // namespace

// The source kind alone picks the route. The history and importFlag matter only to kind 7, and
// dropPictures only to kind 3; the other routes ignore them. Both message texts are emptied first,
// so that a reason left by an earlier attempt is not shown for this one.
bool Study::Load(History::HistorySet* history, int importFlag, bool dropPictures)
{
    m_loadFailure.clear();
    m_loadNotice.clear();
    switch (m_sourceKind) {
    case 0:
        return LoadDicomSeries();
    case 1:
        // Here the file to read is already named by m_studyPath, so the source path is not used,
        // and its pictures are kept.
        return LoadStudyFileKind(false, false);
    case 2:
        return ReplaceZELKFile();
    case 3:
        return LoadCase(dropPictures);
    case 4:
    case 5: {
        const bool imported = m_sourceKind == 4 ? ImportMaxillaMesh() : ImportMandibleMesh();
        // An import changes the case, so it counts as unsaved work, but only when it succeeded.
        if (imported)
            m_modified = true;
        return imported;
    }
    case 6: {
        Geometry::Geometry* model = GetCurrentGeometry();
        if (!model)
            Utils::Log("Study::Load no model to attach the jaw-motion recording to");
        // Without a current model the && stops before the call, and the flag becomes false just as
        // it does when the file can't be loaded.
        m_jawMotionLoaded = model && MeasuringOf(*model).LoadArticulatorFile(m_jawMotionPath, m_progress);
        if (m_jawMotionLoaded)
            m_modified = true;
        return m_jawMotionLoaded;
    }
    case 7:
        return ImportMesh(history, importFlag != 0);
    case 8:
        return LoadStudyFolder();
    default:
        return false;
    }
}

// Reads one study file into a new model and either completes the study around it or puts the model
// list and the current index back. LoadStudy reads from m_studyPath, so with fromSourcePath that
// member holds the source path while the file is read.
bool Study::LoadStudyFileKind(bool fromSourcePath, bool dropPictures)
{
    m_loadingModel = CreateModel();
    RecordsOf(*m_loadingModel).SetProgress(m_progress);
    // A file added to an open case that fails takes back only what it added.
    const std::size_t modelsBefore = m_models.size();
    const unsigned currentBefore = m_currentModelIndex;
    const std::wstring kept = m_studyPath;
    if (fromSourcePath)
        m_studyPath = m_sourcePath;
    const bool loaded = LoadStudy(dropPictures);
    const std::wstring loadedPath = m_studyPath;
    // A case that already had a path keeps it when another file is added, so a later use of
    // m_studyPath still means the case's own file. If there was none, the path of the file just
    // read stays.
    if (fromSourcePath && !kept.empty())
        m_studyPath = kept;
    if (!loaded) {
        // While the first model is pending it has not been put into m_models here, so the resize
        // below would not reach it and it has to be let go separately.
        if (m_firstModelPending)
            m_loadingModel.reset();
        // The minimum keeps resize from growing the list with null models. With 2 models before
        // and 3 now it cuts back to 2; with 2 before and 1 now it stays at 1.
        m_models.resize(std::min(modelsBefore, m_models.size()));
        m_currentModelIndex = currentBefore;
        return false;
    }
    // LoadCase sets this flag. If it is still set after the read, the model joins the list here
    // and, as the last entry, becomes the current one.
    if (m_firstModelPending) {
        m_models.push_back(m_loadingModel);
        m_currentModelIndex = static_cast<unsigned>(m_models.size() - 1);
    }
    // The path saved before the restore is used, because m_studyPath may by now name the case's
    // own file again instead of the one just read.
    if (!m_viewOnly)
        ApplicationSettings::ApplicationSettings::Instance().AddLastOpenedModel(loadedPath);
    // A scan without a calibrated picture gets its projections before the pictures are numbered. An
    // X-ray's volume names no scanned files: it is a picture already and gets none.
    if (!GetLayerContainer().GetFileNames().empty())
        GenerateMissingCephalometryPictures();
    FinishReadModels();
    return true;
}

// Shared end of a successful read for study files and for laboratory models opened as a case. The
// steps after the flags go over the whole model list, so models that were open before a file was
// added pass through them again.
void Study::FinishReadModels()
{
    m_loaded = true;
    m_modified = false;
    m_hasFile = true;
    NumberInternalImages();
    InitializeNamedMatricesOfModels();
    RestoreApplianceCutsOfModels();
}

// Entries of the list may be null and are passed over.
void Study::InitializeNamedMatricesOfModels()
{
    for (const auto& model : m_models)
        if (model)
            NamedMatricesOf(model.get())->InitializeNamedMatrices(nullptr);
}

void Study::RestoreApplianceCutsOfModels()
{
    for (const auto& model : m_models)
        if (model)
            Geometry::RestoreApplianceCuts(*model);
}

// Only an unknown signature counts as no. A study written by a newer version still answers yes, so
// LoadCase sends it to the study reader, which gives the version as the reason instead of trying
// it as a laboratory model. An empty path or a file that can't be opened answers no.
bool Study::IsStudyFile() const
{
    if (m_sourcePath.empty())
        return false;
    QFile file(QString::fromStdWString(m_sourcePath));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The read may return fewer bytes than asked for, so the real length goes to the check and not
    // the constant.
    const QByteArray header = file.read(StudyFile::kHeaderSize);
    return StudyFile::CheckHeader(header.constData(), static_cast<std::size_t>(header.size()))
        != StudyFile::HeaderCheck::UnknownSignature;
}

// Opens the source file as a study if its header says so, and otherwise tries it as a laboratory
// model. Both branches add the model to the list only after a successful read, and
// FinishLoadedCase runs only then.
bool Study::LoadCase(bool dropPictures)
{
    if (IsStudyFile()) {
        m_firstModelPending = true;
        if (!LoadStudyFileKind(true, dropPictures))
            return false;
    } else {
        m_loadingModel = CreateModel();
        RecordsOf(*m_loadingModel).SetProgress(m_progress);
        if (!LoadLabModel(dropPictures)) {
            m_loadingModel.reset();
            // A more exact reason set during the read takes precedence over this general one. Load
            // emptied the text beforehand, so whatever is found here belongs to this attempt.
            if (m_loadFailure.empty())
                m_loadFailure = StudyReason("not a study file, nor a laboratory model file that could be read");
            return false;
        }
        m_models.push_back(m_loadingModel);
        m_currentModelIndex = static_cast<unsigned>(m_models.size() - 1);
        // Only a case without a path takes over that of the laboratory file; an open case keeps
        // its own.
        if (m_studyPath.empty())
            m_studyPath = m_sourcePath;
        if (!m_viewOnly)
            ApplicationSettings::ApplicationSettings::Instance().AddLastOpenedModel(m_sourcePath);
        FinishReadModels();
    }
    FinishLoadedCase();
    return true;
}

// Reads every study file in the folder of the source path, each into a new loading model. A file
// that fails makes the result false but does not stop the ones after it.
bool Study::LoadStudyFolder()
{
    const std::wstring directory = Utils::FileUtils::GetDirectory(m_sourcePath);
    std::vector<std::wstring> files;
    Utils::FileUtils::GetFileList(files, directory, L"*.vexa", 1, false);
    // Sorting makes the order independent of how the folder is listed. It compares characters and
    // not numbers: case10.vexa comes before case2.vexa.
    std::sort(files.begin(), files.end());
    if (m_progress && !files.empty())
        m_progress->SetRange(0, static_cast<int>(files.size()));
    bool all = !files.empty();
    int done = 0;
    for (const std::wstring& name : files) {
        m_loadingModel = CreateModel();
        RecordsOf(*m_loadingModel).SetProgress(m_progress);
        // No separator is added between the two parts, so the directory has to end with one.
        m_studyPath = directory + name;
        if (!LoadStudy(false))
            all = false;
        if (m_progress)
            m_progress->SetValue(++done);
        // The study gives up its hold here, so a model outlives its turn only if the read has also
        // stored it elsewhere.
        m_loadingModel.reset();
    }
    InitializeNamedMatricesOfModels();
    RestoreApplianceCutsOfModels();
    if (m_progress)
        m_progress->SetValue(static_cast<int>(files.size()));
    // True only when there were study files and every one of them loaded.
    return all;
}

// Takes the file named by m_studyPath into memory as a whole and parses it from there. The buffer
// is a local that lives until parsing has returned, so the parser may work on it without a copy.
bool Study::LoadStudy(bool dropPictures)
{
    // Cleared before each read so that the mark of a previous file does not carry over to this
    // one.
    m_withoutPersonalData = false;
    if (m_studyPath.empty()) {
        Utils::Log("Study name not set");
        return false;
    }
    std::string bytes;
    if (!StudyFile::ReadWholeFile(m_studyPath, bytes)) {
        m_loadFailure = StudyReason("the file could not be read");
        if (m_progress) {
            // No file size is known at this point, so a made-up range of 100 is set and filled to
            // bring the progress to its end.
            m_progress->SetRange(0, 100);
            m_progress->SetValue(100);
        }
        return false;
    }
    Utils::Log("File size '%d'", static_cast<int>(bytes.size()));
    Utils::Log("Loading study from '%ls'", m_studyPath.c_str());
    return LoadStudyFromBuffer(bytes.data(), bytes.size(), dropPictures);
}

// Works in three stages: check the header, hand the chunks to their readers in file order, then
// derive what depends on the complete model. The last stage is reached only if no reader failed.
bool Study::LoadStudyFromBuffer(const char* data, std::size_t size, bool dropPictures)
{
    // Nothing the chunk readers do may become an undo step.
    History::DumbCommandsSet noHistory;
    // These codes belong to a single file, so those of the previous one must be gone before the
    // first chunk is read.
    m_fileTypeCodes.clear();
    m_fileTypeCodesModel.reset();
    // Progress counts in int, so larger sizes are capped: a buffer of 3,000,000,000 bytes ends at
    // 2,147,483,647. The position callback below caps in the same way, so it can't pass this end.
    const int progressEnd = size > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(size);
    if (m_progress && size > 0)
        m_progress->SetRange(0, progressEnd);
    // Every return after this point goes through here, so the progress reaches its end on failure
    // as well.
    const auto finish = [this, progressEnd](bool result) {
        if (m_progress)
            m_progress->SetValue(progressEnd);
        return result;
    };

    std::uint8_t version = 0;
    switch (StudyFile::CheckHeader(data, size, &version)) {
    case StudyFile::HeaderCheck::UnknownSignature:
        Utils::Log("Unknown study file");
        m_loadFailure = StudyReason("not a study file");
        return finish(false);
    case StudyFile::HeaderCheck::NewerVersion:
        m_loadFailure = StudyReason("written by a newer version of the program");
        Utils::Log("Study file format %d is newer than this program reads (up to %d)", int(version),
            int(StudyFile::kNewestReadableVersion));
        return finish(false);
    case StudyFile::HeaderCheck::Accepted:
        break;
    }
    m_chunkDamage.clear();
    // The meshes inflate on helper threads while the chunks are read in order.
    const StudyMeshPrefetch prefetch(data, size);

    using Result = StudyFile::ChunkResult;
    // The tests run from top to bottom and the first match wins, so a new exact id has to stand
    // above any range that includes it. Failed ends the read of the whole file, while Skip passes
    // over the chunk and goes on.
    const auto dispatch = [this, dropPictures](std::uint32_t id, ChunkInput& in) -> Result {
        const auto result = [](bool ok) { return ok ? Result::Read : Result::Failed; };
        if (id == StudyChunkIds::kGeometryObjectOld)
            return result(LoadChunkGEOMETRYOBJECT_OLD(in));
        if (id == StudyChunkIds::kGeometry302 || id == StudyChunkIds::kGeometry303)
            return result(LoadChunkGEOMETRY(in, id));
        // One reader serves the whole range and gets the last hexadecimal digit of the id as a
        // number: an id ending in 3 hands over 3.
        if (id >= StudyChunkIds::kGeometryObjectFirst && id <= StudyChunkIds::kGeometryObjectLast)
            return result(LoadChunkGEOMETRYOBJECT(in, id & 0xF, false));
        if (id == StudyChunkIds::kGeometryObjectSurgery)
            return result(LoadChunkGEOMETRYOBJECT_SURGERY(in, id & 0xF));
        if (id == StudyChunkIds::kGeometryGroupOld)
            return result(LoadChunkGEOMETRYGROUP_OLD(in));
        if (id >= StudyChunkIds::kGeometryGroupFirst && id <= StudyChunkIds::kGeometryGroup)
            return result(LoadChunkGEOMETRYGROUP(in, id & 0xF));
        if (id == StudyChunkIds::kGeometryGroupMatrix) {
            // A group left at the identity is no reason to stop reading.
            LoadChunkGEOMETRYGROUP_MATRIX(in);
            return Result::Read;
        }
        if (id == StudyChunkIds::kPivotPoints)
            return result(LoadChunkFC_PIVOTPOINTS(in));
        if (id >= StudyChunkIds::kNextGeometryFirst && id <= StudyChunkIds::kNextGeometryWritten)
            return result(LoadChunkFC_NEXTGEOMETRY(in, id, dropPictures));
        if (id == StudyChunkIds::kZeroModel)
            return result(LoadChunkFC_ZEROMODEL(in));
        if (id == StudyChunkIds::kComparison)
            return result(LoadChunkCOMPARISON(in));
        if (id == StudyChunkIds::kChecksum)
            return result(LoadChunkCHECKSUM(in));
        if (id == StudyChunkIds::kVersionHistory)
            return result(LoadChunkVERSION_HISTORY(in));
        if (id == StudyChunkIds::kGeometryObjectSurgeryScale)
            return result(LoadChunkGEOMETRYOBJECT_SURGERY_SCALE(in));
        if (id == StudyChunkIds::kGeometryObjectNamedMatrices)
            return result(LoadChunkGEOMETRYOBJECT_NAMEDMATRICES(in));
        if (id == StudyChunkIds::kGeometryNamedMatrices)
            return result(LoadChunkGEOMETRY_NAMEDMATRICES(in));
        if (id == StudyChunkIds::kGeometryObjectTextures)
            return result(LoadChunkGEOMETRYOBJECT_TEXTURES(in));
        if (id == StudyChunkIds::kCustomPlaneOld)
            return result(LoadChunkCUSTOM_PLANE(in, 0, true));
        if (id == StudyChunkIds::kCustomPlaneFirst || id == StudyChunkIds::kCustomPlane)
            return result(LoadChunkCUSTOM_PLANE(in, id & 0xF, false));
        if (id == StudyChunkIds::kGuideLine)
            return result(LoadChunkGUIDELINE(in));
        if (id == StudyChunkIds::kSymetryAxisPoints || id == StudyChunkIds::kSymetryUpperJawPoints
            || id == StudyChunkIds::kSymetryLowerJawPoints)
            return result(LoadChunkSYMETRY_POINTS(in, id));
        if (id == StudyChunkIds::kGrid)
            return result(LoadChunkGRID(in));
        if (id == StudyChunkIds::kNoteText)
            return result(LoadChunkNOTE_TEXT(in));
        if (id == StudyChunkIds::kCustomViewLayoutOld || id == StudyChunkIds::kCustomViewLayout) {
            const std::unique_ptr<Components::CustomViewWidgetLayout> layout = LoadChunkCUSTOM_VIEW_LAYOUT(in, id);
            // A null layout means the chunk could not be read. The study's present layout is
            // replaced only after this test.
            if (!layout)
                return Result::Failed;
            m_customViewLayout = *layout;
            return Result::Read;
        }
        if (id == StudyChunkIds::kPointToPointMeasurementOld || id == StudyChunkIds::kAngleMeasurementOld
            || id == StudyChunkIds::kPointToPlaneMeasurementOld)
            return result(LoadChunkOldMeasurement(in, id));
        std::unique_ptr<Measurements::Measurement> measurement;
        // A null measurement alone can't tell a failed read from an id that is no measurement at
        // all. This flag does: the first case ends the read, the second goes on to the tests
        // below.
        bool isMeasurement = true;
        switch (id) {
        case StudyChunkIds::kPointToPointMeasurement:
        case StudyChunkIds::kPointToPointMeasurementMacro:
            measurement = LoadChunkPOINT_TO_POINT_MEASUREMENT(in, id);
            break;
        case StudyChunkIds::kAngleMeasurement:
        case StudyChunkIds::kOverjetMeasurement:
        case StudyChunkIds::kOverbiteMeasurement:
        case StudyChunkIds::kReferencePointMeasurement:
            measurement = LoadChunkFixedMeasurement(in, id);
            break;
        case StudyChunkIds::kPointToPlaneMeasurement:
            measurement = LoadChunkPOINT_TO_PLANE_MEASUREMENT(in, false);
            break;
        case StudyChunkIds::kPlaneToPlaneMeasurement:
            measurement = LoadChunkPLANE_TO_PLANE_MEASUREMENT(in);
            break;
        case StudyChunkIds::kSegmentMeasurement:
        case StudyChunkIds::kSegmentAreaMeasurement:
            measurement = LoadChunkSEGMENT_MEASUREMENT(in, id == StudyChunkIds::kSegmentAreaMeasurement);
            break;
        default:
            isMeasurement = false;
        }
        if (isMeasurement) {
            if (!measurement || !m_loadingModel)
                return Result::Failed;
            // Ownership passes to the model's list, in the order in which the measurements stand
            // in the file.
            MeasuringOf(*m_loadingModel).GetMeasurements().push_back(std::move(measurement));
            return Result::Read;
        }
        if (id == StudyChunkIds::kGeometryObjectVertexExtra)
            return result(LoadChunkGEOMETRYOBJECT_VERTEX_EXTRA(in));
        // Volume slices are passed over on purpose while a comparison study is read.
        if (id == StudyChunkIds::kDicomBitmap && m_skipVolumeBitmaps)
            return Result::Skip;
        // The three group dispatchers answer in three ways: above zero the chunk was read, below
        // zero it failed, and zero means the id is not theirs and the next one is asked.
        if (const int handled = DispatchVolumeAndPictureChunk(id, in))
            return handled > 0 ? Result::Read : Result::Failed;
        if (const int handled = DispatchApplianceChunk(id, in))
            return handled > 0 ? Result::Read : Result::Failed;
        if (const int handled = DispatchRecordChunk(id, in))
            return handled > 0 ? Result::Read : Result::Failed;
        qDebug().noquote() << "Unknown chunk : " + QString::number(id);
        // An unknown id is no error, so a study with chunks this reader does not know still loads
        // without them.
        return Result::Skip;
    };
    const auto onPosition = [this](std::size_t position) {
        if (m_progress)
            m_progress->SetValue(position > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(position));
    };
    std::uint32_t failedId = 0;
    if (!StudyFile::ReadChunks(data, size, StudyFile::kHeaderSize, dispatch, onPosition, &failedId)) {
        Utils::Log("Study::LoadStudy stopped at chunk 0x%x", static_cast<unsigned>(failedId));
        // Only the digits are put in upper case, so id 0x30a is shown as 0x30A with its prefix
        // unchanged. A description of the damage, if a reader left one, follows after a colon.
        QString failure = QCoreApplication::translate("Study", "cut short or damaged at chunk 0x%1")
                              .arg(QString::number(failedId, 16).toUpper());
        if (!m_chunkDamage.empty())
            failure += QStringLiteral(": ") + QString::fromStdWString(m_chunkDamage);
        m_loadFailure = failure.toStdWString();
        return finish(false);
    }
    // The steps from here on need the complete model. Run during the read, they could miss
    // objects, teeth or measurements that come in later chunks.
    ApplyStoredValueRanges();
    if (Geometry::Geometry* model = m_loadingModel.get()) {
        {
            // The segments are derived data: the step that records them is thrown away.
            History::HistorySet discarded;
            Geometry::GeometryMeasurements::CalculateParIndexSegments(*model, &discarded);
        }
        // This covers the model that is the loading one at the end of the file. The readers of the
        // following geometries were given the same flag during the read.
        if (dropPictures)
            DropPicturesOf(model);
        ItemsOf(*model).ValidateSelection(nullptr);
        // The gum is stored at rest; with the simulation on it follows the loaded teeth again.
        Geometry::UpdateSoftTissueMovementUnrecorded(*model, true, true);
        SegmentationOf(*model).UpdateSavedVisibility();
        // Measurements can be bound to teeth only if the teeth exist as separate objects.
        if (ItemsOf(*model).HasSeparateTeeth()) {
            // A loaded study starts without undo steps.
            History::HistorySet discarded;
            Geometry::GeometrySegmentationSteps::BindSegmentMeasurementsToTeeth(*model, &discarded);
        }
        Geometry::BracketPointMeasurements::CreateToothHeightMeasurements(*model);
        Geometry::CalculateAllLocalAxes(*model);
    }
    SelectFirstVisibleObject();
    Utils::Log("Study loaded");
    return finish(true);
}

// Taking an image removes it from the list and hands its ownership to the caller, hence the
// delete. The list shrinks with each turn, which is what ends the loop. Nothing happens for a null
// model.
void Study::DropPicturesOf(Geometry::Geometry* model)
{
    if (!model)
        return;
    while (!RecordsOf(*model).GetInternalImages().empty())
        delete RecordsOf(*model).TakeInternalImage(0);
    RecordsOf(*model).DeleteRegionNotes();
}

// Prefers the first visible object outside any group, then the first visible group. With a hidden
// object, a grouped one and a visible free one in that order, the third is chosen. If nothing
// qualifies, the selection stays as it was read.
void Study::SelectFirstVisibleObject()
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return;
    // Part of the read: no undo step, no notification.
    Geometry::ParametersFill fill(*model);
    Geometry::GeometryParameters& p = fill.Block();
    for (const Geometry::Moveable* item : ItemsOf(*model).GetObjects()) {
        const auto* object = dynamic_cast<const Geometry::GeometryObject*>(item);
        // The list also holds items of other kinds, which the cast turns into null.
        if (!object)
            continue;
        const Geometry::GeometryObjectParameters& values = object->GetObjectParameters();
        // Members of a group are passed over even if visible; their group can still be chosen as a
        // whole further down.
        if (values.groupId == Geometry::GeometryParameters::kNoGroup && values.visible) {
            p.selectedObjectType = object->GetType();
            p.selectionIsObject = true;
            return;
        }
    }
    for (const Geometry::Moveable* group : ItemsOf(*model).GetGroups()) {
        if (group->IsVisible()) {
            p.selectedGroupId = ItemsOf(*model).GetGroupOwnId(group);
            // This flag tells whether the object type or the group id is the valid part of the
            // selection, so it has to be set together with the id.
            p.selectionIsObject = false;
            return;
        }
    }
}

} // namespace Zelk::Studies
