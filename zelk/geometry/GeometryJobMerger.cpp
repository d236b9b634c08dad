/*
 * Merges one jaw's teeth, attachments and base model into one mesh per aligner stage, in three
 * steps that must come in order. TakeSnapshot reads the scene once and stores mesh copies plus one
 * placement per part and stage; Merge joins the placed parts stage by stage without reading the
 * scene; AddResultsToScene gives the finished models a type and an owner. The snapshot and the
 * result list are the state the steps share. Problems found while taking the snapshot are kept as
 * text and emitted when the merge slot runs.
 */
#include "zelk/geometry/GeometryJobMerger.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/ImplantLayerObject.h"
#include "zelk/geometry/MeshBoolean.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/PointD.h"
#include "zelk/utils/Log.h"

#include <QCoreApplication>
#include <QDebug>

#include <map>
#include <new>

namespace Zelk::Geometry {

namespace {

// 2^-23: the unions work on single-precision positions.
constexpr double kTolerance = 1.0 / 8388608.0;
// Tooth kinds no tooth, jaw, gingiva or attachment test accepts: merged models never feed a merge.
constexpr int kUpperMergedBase = 0x1D00;
constexpr int kLowerMergedBase = 0x13100;
constexpr int kRecessedAttachment = 2;

using Types = GeometryObjectTypes;

// Fixes the translation context, so that free functions and members look their texts up under the
// same name.
QString Translate(const char* text) { return QCoreApplication::translate("GeometryJobMerger", text); }

// A mesh in scene coordinates.
struct WorkMesh {
    std::vector<Math::PointD> positions;
    std::vector<RenderableFace> faces;
};

// merged = merged (op) part; false when the boolean fails or opens a closed mesh.
bool Join(WorkMesh& merged, const WorkMesh& part, int operation)
{
    if (merged.faces.empty()) {
        // Nothing to cut a recessed attachment from yet; the first union starts the model.
        if (operation == MeshBoolean::Union)
            merged = part;
        return true;
    }
    MeshBoolean boolean(kTolerance);
    boolean.SetOperand(0, merged.positions, merged.faces);
    boolean.SetOperand(1, part.positions, part.faces);
    if (!boolean.Run(operation, nullptr))
        return false;
    // An open result counts as a failure just when both operands were closed. A part that is open
    // to begin with, such as a surface without a bottom, may therefore leave the model open
    // without stopping the merge.
    if (!boolean.IsResultClosed() && boolean.IsOperandClosed(0) && boolean.IsOperandClosed(1))
        return false;
    const std::vector<WorkingFace> kept = boolean.GetResultFaces();
    if (kept.empty())
        return false;
    const std::vector<WorkingVertexD>& vertices = boolean.GetVertices();
    // The boolean's vertex list may hold points that no kept face uses, so vertices are renumbered
    // in order of first use. If the first kept face has corners 7, 2 and 9, they become 0, 1 and
    // 2; a later face using vertex 2 gets index 1 again and adds no position.
    std::vector<std::int32_t> remap(vertices.size(), -1);
    WorkMesh result;
    result.faces.reserve(kept.size());
    for (const WorkingFace& working : kept) {
        RenderableFace face = working.face;
        for (auto& index : face.indices) {
            if (remap[index] < 0) {
                remap[index] = static_cast<std::int32_t>(result.positions.size());
                result.positions.push_back(vertices[index].vertex.position);
            }
            index = static_cast<std::uint32_t>(remap[index]);
        }
        result.faces.push_back(face);
    }
    // Replaced only here, after the last check, so a failed join leaves the model as it was.
    merged = std::move(result);
    return true;
}

} // namespace

// Everything the merge needs from the scene, held as copies. Entry p of a stage's placements
// belongs to entry p of parts, so both must be filled in the same order. The counts, counted and
// stageCount, serve the progress steps, and counted also the check for an upper jaw without teeth.
struct GeometryJobMerger::Snapshot {
    enum Role { Tooth, Attachment, Base };
    struct Part {
        std::vector<Math::Point> positions; // object coordinates
        std::vector<RenderableFace> faces;
        Role role;
        int operation;
        std::wstring name;
    };
    struct Stage {
        std::int32_t id;
        std::wstring name;
        std::vector<Math::Matrix> placements; // per part, object to scene coordinates
    };
    bool upper = true;
    QString error;
    int counted = 0;
    std::size_t stageCount = 0;
    std::vector<Part> parts;
    std::vector<Stage> stages;
    Math::Matrix inverseGlobal;
};

GeometryJobMerger::GeometryJobMerger(Geometry* scene)
    : m_pGeometry(scene)
{
}

// Releases models that were merged but never handed to the scene.
GeometryJobMerger::~GeometryJobMerger()
{
    for (GeometryObject* result : m_results)
        ReleaseGeometryObject(result);
}

// Leaves early with only the error text set when the scene cannot be merged; parts and stages then
// stay empty, and Merge checks the text before it uses them.
void GeometryJobMerger::TakeSnapshot(bool upper)
{
    m_snapshot = std::make_unique<Snapshot>();
    Snapshot& snapshot = *m_snapshot;
    snapshot.upper = upper;
    if (!m_pGeometry) {
        snapshot.error = Translate("No geometry loaded");
        return;
    }
    Geometry& scene = *m_pGeometry;
    if (scene.GetNamedMatricesTable().names.size() == 1) {
        snapshot.error = Translate("No named matrices");
        return;
    }
    const auto isGingiva = [upper](int type) {
        return upper ? Types::IsMaxillaGingivaType(type) : Types::IsMandibleGingivaType(type);
    };
    const auto isJawModel = [upper](int type) { return upper ? Types::IsMaxillaType(type) : Types::IsMandibleType(type); };
    const auto isOfJaw = [upper](int type) { return upper ? Types::IsUpperJawType(type) : Types::IsLowerJawType(type); };

    std::vector<GeometryObject*> objects;
    for (Moveable* item : scene.GetObjects())
        if (auto* object = dynamic_cast<GeometryObject*>(item))
            objects.push_back(object);
    for (const GeometryObject* object : objects)
        if (isGingiva(object->GetType()) || (Types::IsToothType(object->GetType()) && isOfJaw(object->GetType())))
            ++snapshot.counted;
    if (upper && snapshot.counted == 0) {
        snapshot.error = Translate("No teeth");
        return;
    }

    // Teeth in list order, then the attachments, then the last gingiva or jaw model.
    std::vector<GeometryObject*> chosen;
    // Stays null when the jaw has neither gingiva nor jaw model; the teeth and attachments are
    // then merged without a base.
    GeometryObject* base = nullptr;
    for (GeometryObject* object : objects) {
        const int type = object->GetType();
        if (isGingiva(type) || isJawModel(type))
            base = object;
        else if (Types::IsToothType(type) && isOfJaw(type) && !object->IsAttachment())
            chosen.push_back(object);
    }
    for (GeometryObject* object : objects)
        if (object->IsAttachment() && isOfJaw(object->GetType()))
            chosen.push_back(object);
    if (base)
        chosen.push_back(base);
    for (GeometryObject* object : chosen) {
        Snapshot::Part part;
        part.positions.reserve(object->GetVertexCount());
        // The soft tissue offset is added into the copied position, so the merge works on the
        // displaced surface and needs no further access to the object.
        for (unsigned i = 0; i < object->GetVertexCount(); ++i)
            part.positions.push_back(object->GetVertices()[i].position + object->GetSoftTissueOffset(i));
        part.faces.assign(object->GetFaces(), object->GetFaces() + object->GetFaceCount());
        part.role = object == base ? Snapshot::Base : object->IsAttachment() ? Snapshot::Attachment : Snapshot::Tooth;
        // Only an attachment of the recessed type is subtracted; teeth, other attachments and the
        // base are united.
        part.operation = part.role == Snapshot::Attachment
                && object->GetObjectParameters().attachmentType == kRecessedAttachment
            ? MeshBoolean::Difference
            : MeshBoolean::Union;
        part.name = object->GetDisplayName();
        snapshot.parts.push_back(std::move(part));
    }

    // Each stage's placements, read with the teeth standing in that stage.
    const std::map<std::int32_t, std::wstring>& table
        = upper ? scene.GetParameters().alignerMapA : scene.GetParameters().alignerMapB;
    snapshot.stageCount = table.size();
    const bool display = scene.IsStageMode();
    const int common = scene.GetStageIndex(0);
    int upperStage = scene.GetStageIndex(1);
    int lowerStage = scene.GetStageIndex(2);
    const Math::Matrix global = scene.GetGlobalMatrix();
    snapshot.inverseGlobal = global;
    // A global matrix that cannot be inverted leaves a default matrix here instead of a
    // half-computed one.
    if (!snapshot.inverseGlobal.Invert())
        snapshot.inverseGlobal = Math::Matrix();
    for (const auto& [id, name] : table) {
        // Stage 0 is the initial one and gets no model, though it is still part of stageCount.
        if (id == 0)
            continue;
        (upper ? upperStage : lowerStage) = id;
        // Only the merged jaw's stage number changes from pass to pass; the other jaw keeps the
        // stage it had. The display has to be switched before the indirect matrices are built
        // below, because these describe the stage being shown.
        scene.SetAlignerDisplay(true, upperStage, lowerStage, -1);
        const GeometryObjectIndirectMatrix indirect(&scene, GeometryObjectIndirectMatrix::Full);
        Snapshot::Stage stage { id, name, {} };
        for (GeometryObject* object : chosen) {
            // The product of the indirect, global and model matrices takes a vertex straight from
            // object to scene coordinates, so the merge needs a single multiplication per
            // position.
            Math::Matrix placement = indirect.GetMatrix(object);
            placement.Multiply(global);
            placement.Multiply(object->GetModelMatrix());
            stage.placements.push_back(placement);
        }
        snapshot.stages.push_back(std::move(stage));
    }
    // The jaw's shown stage stays at the last stage merged.
    scene.SetAlignerDisplay(display, upperStage, lowerStage, common);
}

void GeometryJobMerger::mergeUpperObjects() { Merge(true); }

void GeometryJobMerger::mergeLowerObjects() { Merge(false); }

void GeometryJobMerger::reportProgress(int value) { emit setProgress(value); }

void GeometryJobMerger::reportTitleChange(std::wstring text) { emit setWindowTitle(QString::fromStdWString(text)); }

void GeometryJobMerger::Merge(bool upper)
{
    // A snapshot holds one jaw, so a slot called for the other jaw ends in an error instead of
    // merging the wrong teeth.
    if (!m_snapshot || m_snapshot->upper != upper) {
        emit returnError(Translate("No geometry loaded"));
        return;
    }
    const Snapshot& snapshot = *m_snapshot;
    if (!snapshot.error.isEmpty()) {
        emit returnError(snapshot.error);
        return;
    }
    // Spreads 99 percent over the stages without the initial one, and each stage's share over its
    // parts. With 5 stages in the table and 14 counted objects, a stage has 99 / 4 = 24.75 and a
    // join adds 24.75 / 16, about 1.55. If 14 parts are joined in each stage, the four stages end
    // near 86; the closing report of 100 fills the rest.
    const double increment
        = double(99.0f / (static_cast<float>(snapshot.stageCount) - 1.0f)) / double(snapshot.counted + 2);
    double progress = 0.0;
    std::vector<GeometryObject*> results;
    // Frees the models of the stages already finished. Every error exit below calls it, as models
    // are kept for all stages or for none.
    const auto drop = [&results]() {
        for (GeometryObject* result : results)
            ReleaseGeometryObject(result);
        results.clear();
    };
    for (const Snapshot::Stage& stage : snapshot.stages) {
        reportTitleChange((Translate("Merging") + QLatin1Char(' ') + QString::fromStdWString(stage.name)).toStdWString());
        WorkMesh merged;
        // Parts come in snapshot order: teeth, attachments, base. A recessed attachment is thus
        // cut from what has been united before it, and the base, joined last, is not cut by it.
        for (std::size_t p = 0; p < snapshot.parts.size(); ++p) {
            const Snapshot::Part& part = snapshot.parts[p];
            WorkMesh placed;
            placed.positions.reserve(part.positions.size());
            for (const Math::Point& position : part.positions)
                placed.positions.push_back(Math::PointD(position) * stage.placements[p]);
            placed.faces = part.faces;
            if (!Join(merged, placed, part.operation)) {
                Utils::Log("GeometryJobMerger::Merge stage %d: joining an object failed", static_cast<int>(stage.id));
                drop();
                emit returnError(Translate("Merging failed: %1 could not be joined in %2")
                                     .arg(QString::fromStdWString(part.name), QString::fromStdWString(stage.name)));
                return;
            }
            progress += increment;
            reportProgress(static_cast<int>(progress));
        }
        std::vector<WorkingFace> faces(merged.faces.size());
        for (std::size_t f = 0; f < merged.faces.size(); ++f)
            faces[f].face = merged.faces[f];
        std::vector<WorkingVertexD> vertices;
        vertices.reserve(merged.positions.size());
        for (const Math::PointD& position : merged.positions)
            vertices.emplace_back(position);
        GeometryObjectParameters parameters;
        // The merged vertices already contain the global matrix through their placements, so the
        // model carries its inverse as its own transformation.
        parameters.transformation = snapshot.inverseGlobal;
        // No scene owner yet: the model joins the scene on the GUI thread.
        GeometryObject* model
            = GeometryObject::CreateObjectFromWorkingFaces(faces, vertices, 0, parameters, {}, nullptr);
        if (!model) {
            drop();
            emit returnError(Translate("Merging failed: %1 could not be joined in %2")
                                 .arg(QString(), QString::fromStdWString(stage.name)));
            return;
        }
        const QString suffix = upper ? Translate(" upper - merged") : QStringLiteral(" lower - merged");
        model->SetNameValue((QString::fromStdWString(stage.name) + suffix).toStdWString());
        model->CalculateNormals();
        qDebug().noquote() << QString::fromStdWString(stage.name)
                + (upper ? QStringLiteral(" upper - merged DONE") : Translate(" lower - merged DONE"));
        results.push_back(model);
    }
    // Set only once every stage has its model, and before finished is emitted, so a receiver of
    // that signal finds the complete list.
    m_results = std::move(results);
    reportProgress(100);
    emit finished();
}

int GeometryJobMerger::AddResultsToScene()
{
    // Without a scene or a snapshot the models have nowhere to go and are released here.
    if (!m_pGeometry || !m_snapshot) {
        for (GeometryObject* result : m_results)
            ReleaseGeometryObject(result);
        m_results.clear();
        return 0;
    }
    Geometry& scene = *m_pGeometry;
    const int base = m_snapshot->upper ? kUpperMergedBase : kLowerMergedBase;
    int k = 0;
    for (GeometryObject* model : m_results) {
        // Consecutive types keep the stage models apart: the third upper one gets 0x1D00 + 2 =
        // 0x1D02.
        model->SetType(static_cast<unsigned>(base + k));
        ++k;
        // The model was created without an owner, so it is tied to the scene before its bounds are
        // computed and it is adopted.
        model->SetGeometry(&scene);
        model->CalculateBoundBoxLimits();
        scene.AdoptObject(model);
    }
    // Emptied without releasing: the scene holds the models now, and the destructor would
    // otherwise release them a second time.
    m_results.clear();
    return k;
}

} // namespace Zelk::Geometry
