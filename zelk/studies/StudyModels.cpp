// Models built out of other models: the comparison model, the superimposition and the set-up copy,
// and the study's comparison flag chunk.
#include "zelk/geometry/ParametersFill.h"
#include "zelk/studies/Study.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/TransformBuilders.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/utils/Log.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace Zelk::Studies {

namespace {

// Builds new models out of the meshes of existing ones and stores whether a study is a comparison.
// CreateComparisonModel and CreateSuperimposition both go through BuildComparisonObjects, which
// follows a table of four rows and merges one jaw of one source into one object per row. The first
// adds the result to the study's models, the second replaces them with it. CreateSetupGeometry
// instead copies the first model object by object and marks the copy. The merged meshes are in
// world coordinates, so their objects carry a matrix that cancels the target's own.
struct ComparisonRow {
    unsigned type;
    const wchar_t* name;
    // Chooses the jaw: true collects upper-jaw types from the source, false lower-jaw types.
    bool upper;
    // Chooses the source model, the first or the second; it says nothing about the order of the
    // rows.
    bool first;
    Geometry::Color color;
};

// One row for each pairing of source and jaw, built in this order. Both jaws of a source share a
// colour, which tells the two sources apart on screen. The type of the first row is also the one
// BuildComparisonObjects selects, so the two must change together.
const ComparisonRow kComparisonRows[] = {
    { 0x20001, L"First maxilla", true, true, { 1.0f, 129 / 255.0f, 1.0f, 1.0f } },
    { 0x20101, L"First mandible", false, true, { 1.0f, 129 / 255.0f, 1.0f, 1.0f } },
    { 0x20201, L"Second maxilla", true, false, { 1.0f, 1.0f, 103 / 255.0f, 1.0f } },
    { 0x20301, L"Second mandible", false, false, { 1.0f, 1.0f, 103 / 255.0f, 1.0f } },
};

// The scene takes over the new object, so callers use the returned pointer but must not delete it.
Geometry::GeometryObject* AddObject(Geometry::Geometry& scene, unsigned type, const std::wstring& name)
{
    auto* object = new Geometry::GeometryObject(&scene, false, NamedMatricesOf(&scene));
    ItemsOf(scene).AdoptObject(object);
    object->SetType(type);
    object->SetNameValue(name);
    return object;
}

// The meshes of the sources in world coordinates, one after the other, into target. An empty list
// gives an empty mesh.
bool MergeInto(Geometry::GeometryObject& target, const std::vector<const Geometry::GeometryObject*>& sources)
{
    // Summed in 64 bits so that the limit check below can work. Two meshes of 3,000,000,000
    // vertices make 6,000,000,000 and are refused; in 32 bits the sum would wrap to 1,705,032,704
    // and pass.
    std::uint64_t vertexCount = 0;
    std::uint64_t faceCount = 0;
    for (const auto* source : sources) {
        vertexCount += source->GetVertexCount();
        faceCount += source->GetFaceCount();
    }
    if (vertexCount > 0xFFFFFFFFu || faceCount > 0xFFFFFFFFu)
        return false;
    if (!target.CreateVertices(static_cast<unsigned>(vertexCount)) || !target.CreateFaces(static_cast<unsigned>(faceCount)))
        return false;
    unsigned vertexBase = 0;
    unsigned faceBase = 0;
    for (const auto* source : sources) {
        const Math::Matrix world = source->GetExportMatrix();
        for (unsigned i = 0; i < source->GetVertexCount(); ++i) {
            // Works on a copy, since the source mesh must stay as it is. Positions, indices and
            // face flags are all that is carried over; normals are computed anew at the end.
            Math::Point position = source->GetVertices()[i].position;
            position.Transform(world);
            target.GetVertices()[vertexBase + i].position = position;
        }
        for (unsigned i = 0; i < source->GetFaceCount(); ++i) {
            Geometry::RenderableFace& face = target.GetFaces()[faceBase + i];
            const Geometry::RenderableFace& from = source->GetFaces()[i];
            // Indices count from the start of their own mesh, so they are shifted by the vertices
            // already merged. After a first source with 100 vertices, a face 0, 1, 2 of the second
            // becomes 100, 101, 102.
            for (int k = 0; k < 3; ++k)
                face.indices[k] = from.indices[k] + vertexBase;
            face.flags = from.flags;
        }
        // Both bases advance only after the face loop, which still needs the vertex base of this
        // source.
        vertexBase += source->GetVertexCount();
        faceBase += source->GetFaceCount();
    }
    target.CalculateNormals();
    target.CalculateBoundBoxLimits();
    return true;
}

// A missing source fails before anything is added to the target. A source without objects of the
// wanted jaw is no failure: its row still gets an object, with an empty mesh.
bool BuildComparisonObject(Geometry::Geometry& target, const Geometry::Geometry* source, const ComparisonRow& row)
{
    if (!source)
        return false;
    Geometry::GeometryObject* object = AddObject(target, row.type, row.name);
    std::vector<const Geometry::GeometryObject*> sources;
    for (const Geometry::Moveable* item : ItemsOf(*source).GetObjects()) {
        const auto* candidate = dynamic_cast<const Geometry::GeometryObject*>(item);
        if (!candidate)
            continue;
        const bool matches = row.upper ? Geometry::GeometryObjectTypes::IsUpperJawType(candidate->GetType())
                                       : Geometry::GeometryObjectTypes::IsLowerJawType(candidate->GetType());
        // The type is tested on the object in the scene, but the mesh comes from its cut original
        // if it has one.
        if (matches)
            sources.push_back(candidate->GetCutOriginal() ? candidate->GetCutOriginal() : candidate);
    }
    if (!MergeInto(*object, sources))
        return false;
    Geometry::GeometryObjectParameters& parameters = object->GetObjectParameters();
    parameters.color = row.color;
    parameters.secondColor = row.color;
    // The merged vertices are already in world coordinates. The inverse of the target's global
    // matrix cancels that matrix, which would otherwise be applied on top of them.
    object->SetMatrix(Geometry::TransformBuilders::Inverse(ParametersOf(target).GetParameters().globalMatrix));
    return true;
}

bool BuildComparisonObjects(Geometry::Geometry& target, const Geometry::Geometry* first, const Geometry::Geometry* second)
{
    for (const ComparisonRow& row : kComparisonRows)
        if (!BuildComparisonObject(target, row.first ? first : second, row))
            return false;
    {
        // Part of building the model: no undo step, no notification.
        Geometry::ParametersFill fill(target);
        fill.Block().selectedObjectType = 0x20001;
    }
    DisplayOf(target).SetComparisonModel();
    ItemsOf(target).SortGeometryObjectsByType();
    return true;
}

} // namespace

// Uses the current model of each study; if either has none, the build fails. The flag and the
// model list change only after a successful build.
bool Study::CreateComparisonModel(Study* first, Study* second)
{
    if (!first || !second)
        return false;
    std::shared_ptr<Geometry::Geometry> model = CreateModel();
    if (!BuildComparisonObjects(*model, first->GetCurrentGeometry(), second->GetCurrentGeometry()))
        return false;
    m_comparison = true;
    RecordsOf(*model).SetName(QCoreApplication::translate("QLabel", "Comparison study").toStdWString());
    m_models.push_back(std::move(model));
    return true;
}

bool Study::CreateSuperimposition(Geometry::Geometry* first, Geometry::Geometry* second)
{
    m_loadingModel = CreateModel();
    RecordsOf(*m_loadingModel).SetProgress(m_progress);
    RecordsOf(*m_loadingModel).SetName(QCoreApplication::translate("QLabel", "Superimposition").toStdWString());
    if (!BuildComparisonObjects(*m_loadingModel, first, second))
        return false;
    m_comparison = true;
    // Cleared only after the build, because first and second are plain pointers: if they belong to
    // this list, clearing it earlier could free them while they are being read.
    m_models.clear();
    m_models.push_back(m_loadingModel);
    // One model is left, so an index from the former list could point past the end.
    m_currentModelIndex = 0;
    m_superimposition = true;
    return true;
}

// The study must have at least one model, as front() on an empty list is undefined.
std::shared_ptr<Geometry::Geometry> Study::CreateSetupGeometry()
{
    std::shared_ptr<Geometry::Geometry> setup = CreateModel();
    RecordsOf(*setup).SetProgress(m_progress);
    // A shared pointer of its own rather than a reference into m_models, since the push_back below
    // may move the list's elements.
    const std::shared_ptr<Geometry::Geometry> firstHeld = m_models.front();
    const Geometry::Geometry* first = firstHeld.get();
    if (first) {
        for (const Geometry::Moveable* item : ItemsOf(*first).GetObjects()) {
            const auto* source = dynamic_cast<const Geometry::GeometryObject*>(item);
            if (!source)
                continue;
            Geometry::GeometryObject* copy
                = AddObject(*setup, static_cast<unsigned>(source->GetType()), source->GetDisplayName());
            // An object whose mesh cannot be copied stays in the set-up with its type and name,
            // but gets no colour or jaw mark.
            if (!copy->CopyMeshFrom(source, 0))
                continue;
            Geometry::GeometryObjectParameters& parameters = copy->GetObjectParameters();
            parameters.color = source->GetObjectParameters().color;
            // Whatever is not an upper-jaw type is marked as lower jaw, including types that
            // belong to neither.
            if (!Geometry::GeometryObjectTypes::IsUpperJawType(source->GetType()))
                parameters.lowerJaw = true;
            // Limits, axes and normals are computed from the mesh, so they follow the copying.
            copy->CalculateBoundBoxLimits();
            copy->CalculateLocalAxes();
            copy->CalculateNormals();
        }
        RecordsOf(*setup).SetChunk9990Text(RecordsOf(*first).GetChunk9990Text());
    }
    // SaveChunkFCNextGeometry writes this mark as 1, which lets the model be known as a set-up
    // copy after reloading.
    RecordsOf(*setup).SetSetupCopy(true);
    RecordsOf(*setup).SetName(L"SETUP");
    m_models.push_back(setup);
    // Once listed, so the copy has records of its own.
    if (first)
        CopySetupRecords(firstHeld, setup);
    return setup;
}

bool Study::SaveChunkCOMPARISON(std::ostream& out)
{
    Utils::ChunkOutput chunk;
    chunk.WriteU32(m_comparison ? 1 : 0);
    return chunk.WriteChunk(out, StudyChunkIds::kComparison);
}

bool Study::LoadChunkCOMPARISON(Utils::ChunkInput& in)
{
    std::uint32_t value = 0;
    if (!in.ReadU32(value)) {
        Utils::Log("Study::LoadChunkCOMPARISON read error(1)");
        return false;
    }
    // Assigned either way, so a stored value other than 1 also clears a flag set earlier.
    m_comparison = value == 1;
    // Files without per-model chunks keep the mark nowhere else.
    if (m_comparison && m_loadingModel)
        DisplayOf(*m_loadingModel).SetComparisonModel();
    return true;
}

} // namespace Zelk::Studies
