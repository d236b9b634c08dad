/*
 * Changes a geometry object's colour, flags, vector values and nerve data, derives stage lists
 * from its aligner matrices, places attachments, applies soft tissue movement, and computes
 * shading and connected parts. Undoable setters record the old parameters first, then store, then
 * mark buffers or notify. Where a setter opens its own step for a null set, it also sends the
 * notifications; given a set, it leaves them to the caller. The shading and separation code works
 * on the face index arrays, and separation takes its input from members that RunSeparation fills
 * before the job starts.
 */
#include "zelk/geometry/GeometryObject.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/HistoryCommandGeometryObject.h"
#include "zelk/geometry/HistoryStepScope.h"
#include "zelk/utils/VertexConnections.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/mesh/Mesh.h"
#include "zelk/utils/GetNextObjectColor.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/Progress.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace Zelk::Geometry {

namespace {

// A kind recorded as an undo step of its own.
void RecordOwnStep(GeometryObject* object, int kind)
{
    History::HistoryManager::Instance().AddCommand(new HistoryCommandGeometryObject(nullptr, kind, object));
}

void RecordInto(History::HistorySet* set, GeometryObject* object, int kind)
{
    set->AddCommand(new HistoryCommandGeometryObject(set, kind, object));
}

} // namespace

// Stores the colour without an undo step, a notification or a dirty flag, so displayed buffers are
// not marked for rebuilding. SetColor differs by setting the flags. Both compare RGB only, so a
// value that differs just in alpha changes nothing.
void GeometryObject::SetColorValue(const Color& value)
{
    if (value.GetRGB() == m_parameters.color.GetRGB())
        return;
    m_parameters.color.SetFromRGB(static_cast<std::uint32_t>(value.GetRGB()));
}

void GeometryObject::SetColor(const Color& value)
{
    if (value.GetRGB() == m_parameters.color.GetRGB())
        return;
    m_parameters.color.SetFromRGB(static_cast<std::uint32_t>(value.GetRGB()));
    m_buffersDirty = true;
    m_highlightDirty = true;
}

void GeometryObject::ChangeColor(const Color& value, History::HistorySet* set)
{
    if (value.GetRGB() == m_parameters.color.GetRGB())
        return;
    const bool ownSet = set == nullptr;
    {
        // The scope supplies a set to record into even when the caller passed null. The braces end
        // it before the notifications below, so listeners are told after the step's scope has
        // closed.
        HistoryStepScope scope(set);
        RecordInto(scope.Get(), this, HistoryCommandGeometryObject::Parameters);
        m_parameters.color.SetFromRGB(static_cast<std::uint32_t>(value.GetRGB()));
        m_parameters.secondColor.SetFromRGB(static_cast<std::uint32_t>(value.GetRGB()));
        m_buffersDirty = true;
    }
    if (ownSet) {
        NotifyModified();
        NotifyStateChanged();
        NotifyViewChanged();
    }
}

// A null set means that no undo step is recorded, unlike in ChangeColor, where it means a step of
// its own. ChangeTransparency is the variant that records and notifies by itself.
void GeometryObject::SetTransparency(float alpha, History::HistorySet* set)
{
    if (set)
        RecordInto(set, this, HistoryCommandGeometryObject::Parameters);
    m_parameters.color.a = alpha;
    m_buffersDirty = true;
}

void GeometryObject::ChangeTransparency(float alpha)
{
    if (alpha == m_parameters.color.a)
        return;
    RecordOwnStep(this, HistoryCommandGeometryObject::Parameters);
    m_parameters.color.a = alpha;
    m_buffersDirty = true;
    NotifyModified();
    NotifyStateChanged();
    NotifyViewChanged();
}

// Objects outside a scene, and types that belong to neither jaw, count as shown.
bool GeometryObject::IsJawShown() const
{
    const Geometry* scene = GetGeometry();
    if (!scene)
        return true;
    if (GeometryObjectTypes::IsUpperJawType(m_type))
        return scene->IsUpperJawShown();
    if (GeometryObjectTypes::IsLowerJawType(m_type))
        return scene->IsLowerJawShown();
    return true;
}

void GeometryObject::SetName(const std::wstring& text)
{
    if (text == m_parameters.name)
        return;
    RecordOwnStep(this, HistoryCommandGeometryObject::Parameters);
    m_parameters.name = text;
    NotifyStateChanged();
    NotifyModified();
}

namespace {

// Shared path of the jaw and treatment flags. The store callback runs after the command has been
// recorded, so undo gets the old flag; storing before the call would also make current equal value
// and skip the step.
template <class Store>
void SetFlag(GeometryObject* object, bool current, bool value, History::HistorySet* set, Store store)
{
    if (current == value)
        return;
    const bool ownSet = set == nullptr;
    {
        HistoryStepScope scope(set);
        RecordInto(scope.Get(), object, HistoryCommandGeometryObject::Parameters);
        store();
    }
    if (ownSet) {
        object->NotifyModified();
        object->NotifyViewChanged();
        object->NotifyStateChanged();
    }
}

} // namespace

void GeometryObject::SetLowerJaw(bool value, History::HistorySet* set)
{
    SetFlag(this, m_parameters.lowerJaw, value, set, [&] { m_parameters.lowerJaw = value; });
}

void GeometryObject::SetBeforeTreatment(bool value, History::HistorySet* set)
{
    SetFlag(this, m_parameters.beforeTreatment, value, set, [&] { m_parameters.beforeTreatment = value; });
}

void GeometryObject::SetAfterTreatment(bool value, History::HistorySet* set)
{
    SetFlag(this, m_parameters.afterTreatment, value, set, [&] { m_parameters.afterTreatment = value; });
}

void GeometryObject::SetVectorValues(float value, float second, History::HistorySet* set)
{
    // A NaN on either side never compares equal, so it counts as a change.
    const bool changed = !(value == m_parameters.vectorValue) || !(second == m_parameters.vectorSecondValue);
    if (changed) {
        const bool ownSet = set == nullptr;
        {
            HistoryStepScope scope(set);
            RecordInto(scope.Get(), this, HistoryCommandGeometryObject::Parameters);
            m_parameters.vectorValue = value;
            m_parameters.vectorSecondValue = second;
        }
        if (ownSet) {
            NotifyModified();
            NotifyStateChanged();
            NotifyViewChanged();
        }
    }
    // Outside the change test on purpose of the flow: a call with unchanged values still rebuilds
    // the arrow of a vector or force object.
    if (IsVectorType(m_type) || IsForceType(m_type)) {
        CreateVectorArrow();
        m_buffersDirty = true;
    }
}

void GeometryObject::SetNerveDiameter(float diameter)
{
    if (!m_isNerve)
        return;
    RecordOwnStep(this, HistoryCommandGeometryObject::NerveTube);
    m_parameters.nerveDiameter = diameter;
    CreateNerveMesh();
    NotifyModified();
    NotifyGeometryChanged();
    NotifyObjectChanged();
    NotifyStateChanged();
}

void GeometryObject::AddNervePoint(const Math::Point& p)
{
    if (!m_isNerve)
        return;
    RecordOwnStep(this, HistoryCommandGeometryObject::NerveTube);
    m_parameters.nervePoints.push_back(p);
    CreateNerveMesh();
    NotifyModified();
    NotifyViewChanged();
    NotifyStateChanged();
}

void GeometryObject::EditNervePoint(unsigned index, int operation)
{
    std::vector<Math::Point>& points = m_parameters.nervePoints;
    if (!m_isNerve || index >= points.size())
        return;
    RecordOwnStep(this, HistoryCommandGeometryObject::NerveTube);
    auto mid = [&points](std::size_t a, std::size_t b) {
        return Math::Point((points[a].x + points[b].x) * 0.5f, (points[a].y + points[b].y) * 0.5f,
            (points[a].z + points[b].z) * 0.5f);
    };
    // Operation 0 removes the point, 1 inserts before it and 2 inserts after it. With x values 0,
    // 10, 20 and index 1, operation 1 gives 0, 5, 10, 20 and operation 2 gives 0, 10, 15, 20. At
    // either end there is no neighbour to average with, so the end point is doubled.
    if (operation == 0) {
        points.erase(points.begin() + index);
    } else if (operation == 1) {
        const Math::Point p = index == 0 ? points[0] : mid(index - 1, index);
        points.insert(points.begin() + index, p);
    } else if (operation == 2) {
        if (index + 1 == points.size()) {
            const Math::Point p = points[index];
            points.push_back(p);
        } else {
            const Math::Point p = mid(index, index + 1);
            points.insert(points.begin() + index + 1, p);
        }
    }
    CreateNerveMesh();
    NotifyModified();
    NotifyGeometryChanged();
    NotifyObjectChanged();
    NotifyStateChanged();
}

bool GeometryObject::AddHoleRimPoint(const Math::GeometryObjectPoint& p)
{
    RecordOwnStep(this, HistoryCommandGeometryObject::Parameters);
    // The rim holds at most three points: a fourth one clears them and becomes the first of a new
    // set.
    if (m_parameters.holeRimPoints.size() >= 3)
        m_parameters.holeRimPoints.clear();
    m_parameters.holeRimPoints.push_back(p);
    if (m_isNerve)
        CreateNerveMesh();
    NotifyModified();
    NotifyViewChanged();
    NotifyStateChanged();
    return true;
}

// The first call for a type stores both numbers. Later calls replace only the change and keep the
// first distance.
void GeometryObject::SetCollisionContact(unsigned otherType, float distance, float change)
{
    const auto found = m_collisionContacts.find(otherType);
    if (found != m_collisionContacts.end())
        found->second.second = change;
    else
        m_collisionContacts.emplace(otherType, std::make_pair(distance, change));
}

// Drops a matrix only when it equals the one just before it, so a pose that returns later is
// listed again: A, A, B, A gives A, B, A.
std::vector<Math::Matrix> GeometryObject::GetDistinctStepMatrices() const
{
    std::vector<Math::Matrix> result;
    const Math::Matrix* previous = nullptr;
    for (const auto& [step, matrix] : m_parameters.alignerMatrices) {
        if (!previous || matrix != *previous)
            result.push_back(matrix);
        previous = &matrix;
    }
    return result;
}

unsigned GeometryObject::CountDistinctStepMatrices() const
{
    return static_cast<unsigned>(GetDistinctStepMatrices().size());
}

// Gives one entry per stored step, counting the changes so far: A, A, B, A gives 0, 0, 1, 2. Each
// value is therefore an index into the list from GetDistinctStepMatrices.
std::vector<int> GeometryObject::GetStepStageIndices() const
{
    std::vector<int> result;
    const Math::Matrix* previous = nullptr;
    int changes = 0;
    for (const auto& [step, matrix] : m_parameters.alignerMatrices) {
        if (previous && matrix != *previous)
            ++changes;
        result.push_back(changes);
        previous = &matrix;
    }
    return result;
}

std::vector<int> GeometryObject::GetDistinctStepOrdinals() const
{
    std::vector<int> result;
    const unsigned count = CountDistinctStepMatrices();
    for (unsigned i = 0; i < count; ++i)
        result.push_back(static_cast<int>(i));
    return result;
}

} // namespace Zelk::Geometry

namespace Zelk::Geometry {

void GeometryObject::TakeToothPivot()
{
    const GeometryObject* tooth = m_parameters.attachmentTooth;
    if (!m_parameters.isAttachment || !tooth)
        return;
    const auto& toothParameters = tooth->GetObjectParameters();
    // The two objects may have different current points, so each side is indexed with its own.
    m_parameters.points[m_parameters.currentPoint] = toothParameters.points[toothParameters.currentPoint];
    m_axialAxis = tooth->GetAxialAxis();
    m_sagittalAxis = tooth->GetSagittalAxis();
    m_coronalAxis = tooth->GetCoronalAxis();
}

void GeometryObject::PlaceAttachmentOnTooth()
{
    GeometryObject* tooth = m_parameters.attachmentTooth;
    if (!tooth)
        return;
    CalculateBoundBoxLimits();
    const Math::Point m = m_boundBox.GetCenter();
    Math::Vector s = tooth->GetSagittalAxis(), k = tooth->GetCoronalAxis(), a = tooth->GetAxialAxis();
    s.Normalize(), k.Normalize(), a.Normalize();
    const auto& toothParameters = tooth->GetObjectParameters();
    const Math::Point t = toothParameters.points[toothParameters.currentPoint];
    Math::Matrix w;
    w.Translate(t.x, t.y, t.z);
    Math::Matrix r;
    // The tooth's unit axes become the columns of the rotation, and the translation is applied
    // after it. A vertex at (1, 0, 0) thus lands one unit from the pivot along the sagittal axis.
    const Math::Vector columns[3] = { s, k, a };
    for (int c = 0; c < 3; ++c) {
        r.m[4 * c] = columns[c].x;
        r.m[4 * c + 1] = columns[c].y;
        r.m[4 * c + 2] = columns[c].z;
    }
    w.Multiply(r);
    // Positions are overwritten in place, so the mesh must still be in its local frame: a second
    // call would transform it again.
    for (unsigned i = 0; i < GetVertexCount(); ++i)
        GetVertices()[i].position = GetVertices()[i].position * w;
    // The anchor comes from a file: an index the tooth's mesh does not have places the attachment at
    // the pivot instead of reading past the vertices.
    tooth->CreateMesh(false);
    const Mesh::Mesh* mesh = tooth->GetMesh();
    Math::Point v = t;
    if (mesh && m_anchorVertex >= 0 && mesh->IsValidVertex(m_anchorVertex))
        v = mesh->GetVertexPosition(m_anchorVertex);
    else
        Utils::Log("GeometryObject::PlaceAttachmentOnTooth anchor vertex %d out of range", m_anchorVertex);
    // Shifts from the pivot to the anchor vertex. With the fallback v equals t and the shift is
    // zero.
    m_parameters.pivotMatrix.Translate(v.x - t.x, v.y - t.y, v.z - t.z);
    m_attachmentHandles[0] = m + Math::Vector(20, 0, 0);
    m_attachmentHandles[1] = m + Math::Vector(0, 20, 0);
    m_attachmentHandles[2] = m + Math::Vector(0, 0, -20);
    UpdateAfterMeshChange();
}

// Has to come before ApplySoftTissueMovement if offsets are wanted, since that method skips them
// until the table is built.
void GeometryObject::BuildToothInfluence(const std::map<unsigned, ToothInfluenceTable::Sphere>& spheres)
{
    m_toothInfluence.Build(GetVertices(), GetVertexCount(), spheres);
}

void GeometryObject::SetSoftTissueMovement(const std::map<unsigned, Math::Vector>& movement,
    std::map<unsigned, Math::Vector> second, History::HistorySet* set)
{
    if (set)
        RecordInto(set, this, HistoryCommandGeometryObject::SoftTissue);
    else
        RecordOwnStep(this, HistoryCommandGeometryObject::SoftTissue);
    ApplySoftTissueMovement(movement, std::move(second));
}

void GeometryObject::ApplySoftTissueMovement(
    const std::map<unsigned, Math::Vector>& movement, std::map<unsigned, Math::Vector> second)
{
    // The maps are stored even when no influence table exists, so the parameters keep the
    // movement. No undo step is recorded here; SetSoftTissueMovement does that before calling.
    m_parameters.softTissueMovement = movement;
    m_parameters.softTissueSecondMap = std::move(second);
    if (m_toothInfluence.IsBuilt())
        if (Math::Vector* offsets = MakeSoftTissueOffsets())
            m_toothInfluence.Apply(offsets, GetVertexCount(), m_parameters.softTissueMovement);
    m_highlightDirty = true;
    m_buffersDirty = true;
}

void GeometryObject::AssignSmoothShading()
{
    // Worked on the face arrays themselves: the corners' faces in one flat table give the triangle
    // across each edge without building the editable mesh, so a million faces take one pass.
    const unsigned faceCount = GetFaceCount();
    const unsigned vertexCount = GetVertexCount();
    RenderableFace* faces = GetFaces();
    const RenderableVertex* vertices = GetVertices();
    // Offsets into cornerFaces: the faces around vertex v lie from start[v] up to, not including,
    // start[v + 1]. Counts go one slot higher so that the running sum turns them into starts.
    // Faces (0, 1, 2) and (2, 1, 3) give counts 1, 2, 2, 1 and offsets 0, 1, 3, 5, 6. The extra
    // slot keeps corner + 1 in range.
    std::vector<unsigned> start(static_cast<std::size_t>(vertexCount) + 1, 0);
    std::vector<std::uint8_t> valid(faceCount, 0);
    for (unsigned f = 0; f < faceCount; ++f) {
        const auto& c = faces[f].indices;
        if (c[0] >= vertexCount || c[1] >= vertexCount || c[2] >= vertexCount)
            continue;
        valid[f] = 1;
        for (std::uint32_t corner : c)
            ++start[corner + 1];
    }
    for (unsigned v = 0; v < vertexCount; ++v)
        start[v + 1] += start[v];
    std::vector<unsigned> cornerFaces(start[vertexCount]);
    {
        // Write positions are advanced in a copy, because start is still needed intact for the
        // lookups.
        std::vector<unsigned> next(start.begin(), start.end() - 1);
        for (unsigned f = 0; f < faceCount; ++f)
            if (valid[f])
                for (std::uint32_t corner : faces[f].indices)
                    cornerFaces[next[corner]++] = f;
    }
    // The face other than f that runs from b to a: the one across f's edge a -> b.
    const auto across = [&](unsigned f, std::uint32_t a, std::uint32_t b) -> int {
        // Neighbours with matching winding run along a shared edge in opposite directions. In the
        // example above, edge 1 -> 2 of face 0 finds face 1 through its edge 2 -> 1. An open
        // border gives -1.
        for (unsigned k = start[b]; k < start[b + 1]; ++k) {
            const unsigned g = cornerFaces[k];
            if (g == f)
                continue;
            const auto& c = faces[g].indices;
            for (int e = 0; e < 3; ++e)
                if (c[e] == b && c[(e + 1) % 3] == a)
                    return static_cast<int>(g);
        }
        return -1;
    };
    std::vector<Math::Vector> normals(faceCount);
    for (unsigned f = 0; f < faceCount; ++f) {
        if (!valid[f])
            continue;
        const auto& c = faces[f].indices;
        Math::Vector n = Math::Vector(vertices[c[1]].position - vertices[c[0]].position)
                             .Cross(Math::Vector(vertices[c[2]].position - vertices[c[0]].position));
        // A face without area keeps a zero normal. Its dot product with any seed normal is 0, so
        // it never joins a flat region.
        if (n.Length() > 0.0f)
            n.Normalize();
        normals[f] = n;
    }
    std::vector<std::uint8_t> visited(faceCount, 0);
    std::vector<std::uint8_t> flat(faceCount, 0);
    std::vector<std::uint8_t> stacked(faceCount, 0);
    std::vector<unsigned> stack;
    const auto pushNeighbours = [&](unsigned f, unsigned seed) {
        const auto& c = faces[f].indices;
        for (int e = 0; e < 3; ++e) {
            const int n = across(f, c[e], c[(e + 1) % 3]);
            // The stacked mark keeps a face from being on the stack twice when several neighbours
            // reach it.
            if (n < 0 || static_cast<unsigned>(n) == seed || stacked[n] || visited[n])
                continue;
            stack.push_back(static_cast<unsigned>(n));
            stacked[n] = 1;
        }
    };
    for (unsigned i = 0; i < faceCount; ++i) {
        // Only a face with an area of at least 2 can start a flat region; smaller ones can still
        // join one.
        if (!valid[i] || visited[i] || GetFaceArea(i) < 2.0f)
            continue;
        visited[i] = flat[i] = 1;
        const Math::Vector normal = normals[i];
        stack.clear();
        pushNeighbours(i, i);
        while (!stack.empty()) {
            const unsigned b = stack.back();
            stack.pop_back();
            stacked[b] = 0;
            if (visited[b])
                continue;
            visited[b] = 1;
            // Compared with the seed's normal, not the neighbour's, so small bends cannot add up
            // across a curved surface. The limit of 0.99 allows about 8 degrees.
            if (normals[b].Dot(normal) >= 0.99f) {
                flat[b] = 1;
                pushNeighbours(b, i);
            }
        }
    }
    // Only the smooth bit changes and other flags survive. This has to precede CalculateNormals,
    // which depends on that bit.
    for (unsigned f = 0; f < faceCount; ++f)
        faces[f].flags = static_cast<std::uint8_t>(
            (faces[f].flags & ~RenderableFace::Smooth) | (flat[f] ? 0 : RenderableFace::Smooth));
    // Vertex normals are summed from the smooth faces only.
    CalculateNormals();
    m_buffersDirty = true;
}

// The seed, the emptied result list and the job kind must be set before the job runs, because it
// gets them from members. The answer comes back the same way, so it is read only after the job
// call returns.
bool GeometryObject::RunSeparation(unsigned seedFace)
{
    m_separationSeedFace = seedFace;
    m_separationResults.clear();
    m_jobKind = JobSeparation;
    if (m_progress)
        m_progress->RunJob(this);
    else
        DoThreadJob();
    return m_separationResult;
}

bool GeometryObject::SeparateConnectedPart()
{
    if (m_progress) {
        m_progress->SetRange(0, 5);
        m_progress->SetValue(0);
    }
    if (m_separationSeedFace >= GetFaceCount())
        return false;
    GeometryObject* part = GetConnectedPart(m_separationSeedFace);
    if (m_progress)
        m_progress->SetValue(2);
    if (!part)
        return false;
    // The connected part comes first in the results and the remainder, if there is one, second.
    m_separationResults.push_back(part);
    if (m_progress)
        m_progress->SetValue(3);
    // The rest: every face the walk did not reach. The part's faces are copies in ascending order of
    // the reached faces, so the reached set is rebuilt from the walk once more.
    std::vector<bool> reached(GetFaceCount(), false);
    {
        std::vector<VertexConnections> lists(GetVertexCount());
        PrepareVertexFaces(lists);
        std::vector<unsigned> stack { m_separationSeedFace };
        // Faces are marked when pushed, not when popped, so each enters the stack once. Sharing a
        // single vertex is enough to connect two faces.
        reached[m_separationSeedFace] = true;
        while (!stack.empty()) {
            const unsigned f = stack.back();
            stack.pop_back();
            for (auto c : GetFaces()[f].indices)
                for (unsigned i = 0; i < lists[c].GetCount(); ++i)
                    if (!reached[lists[c][i]]) {
                        reached[lists[c][i]] = true;
                        stack.push_back(lists[c][i]);
                    }
        }
    }
    GeometryObject* rest = CreateObjectFromFaces(reached, false);
    if (rest) {
        rest->m_parameters.visible = false;
        std::wstring colourName;
        // This call also fills colourName, so it has to run before the name is assigned.
        rest->m_parameters.color.SetFromRGB(Utils::GetNextObjectColor(colourName));
        rest->m_parameters.name = colourName;
        m_separationResults.push_back(rest);
    }
    if (m_progress)
        m_progress->SetValue(5);
    return true;
}

} // namespace Zelk::Geometry
