/*
 * Measures the gap between each tooth and the next one present in its jaw, and keeps the results
 * for drawing and picking labels. RecomputeToothDistances walks both jaws and passes each pair to
 * ComputeToothDistance, which projects the two meshes on the normal of a plane set between their
 * contact points. Results go into a list, while a map from the pair of type codes holds each
 * result's position in it. The lookup, hit test and painting all go through that map, so list and
 * map must change together.
 */
#include "zelk/geometry/ToothDistanceTable.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/brackets/GeometryObjectBracket.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/math/ArchOrder.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"
#include "zelk/math/RenderableVertex.h"
#include "zelk/math/Vector.h"

#include <cstdio>
#include <limits>

namespace Zelk::Geometry {

namespace {

// Marks a pair that could not be measured; RecomputeToothDistances stores only distances below it.
constexpr float kNoDistance = std::numeric_limits<float>::max();

const GeometryObject* GetToothOfIndex(const Geometry* scene, int toothIndex)
{
    const GeometryObject* object = scene->GetToothObjectOrJaw(static_cast<unsigned>(toothIndex));
    return object && GeometryObjectTypes::IsToothType(object->GetType()) ? object : nullptr;
}

// A grouped object takes its visibility from its outermost group as well as its own flag. If no
// group in the scene has that id, the object's own flag stands.
bool IsShown(const Geometry* scene, const GeometryObject* object)
{
    if (!object || !object->IsVisible())
        return false;
    if (!object->IsInGroup())
        return true;
    const int id = scene->GetOutermostGroupID(object);
    for (const Moveable* group : scene->GetGroups())
        if (group->GetGroupId() == id)
            return group->IsVisible();
    return true;
}

} // namespace

int GetNextWalkIndex(int toothIndex)
{
    // Above from 28 to 18, below from 48 to 38.
    return Math::ArchNeighbour(toothIndex, toothIndex < 16 ? -1 : 1);
}

// The map holds positions in the list, so neither may outlive the other. The remaining members,
// contactPoints among them, keep their contents.
void ToothDistanceTable::Clear()
{
    distances.clear();
    pairIndex.clear();
}

// The map is sorted by left code, then right code, so among several pairs with the same left tooth
// the one with the smallest right code answers.
float ToothDistanceTable::GetDistanceOfTooth(int leftType) const
{
    for (const auto& [pair, index] : pairIndex)
        if (pair.first == leftType)
            return distances[static_cast<std::size_t>(index)].distance;
    return 0.0f;
}

int ToothDistanceTable::HitTestLabel(const Geometry* scene, float x, float y, const Math::Matrix& m) const
{
    if (distances.empty())
        return GeometryObjectTypes::GetNoneType();
    const Math::Point cursor(x, y, 0.0f);
    for (const auto& [pair, index] : pairIndex) {
        const GeometryObject* left = scene->GetGeometryObjectOfType(pair.first);
        const GeometryObject* right = scene->GetGeometryObjectOfType(pair.second);
        if (!left || !right || !left->IsVisible() || !right->IsVisible())
            continue;
        // Depth is dropped after the transform, so the 0.02 is measured in the plane of x and y,
        // in the units m maps to. The first label in map order within reach is taken, even if a
        // later one is nearer.
        Math::Point at = distances[static_cast<std::size_t>(index)].midpoint * m;
        at.z = 0.0f;
        if (at.Distance(cursor) < 0.02f)
            return pair.first;
    }
    return GeometryObjectTypes::GetNoneType();
}

void ToothDistanceTable::PaintLabels(Geometry* scene) const
{
    for (const auto& [pair, index] : pairIndex) {
        const GeometryObject* left = static_cast<const Geometry*>(scene)->GetGeometryObjectOfType(pair.first);
        const GeometryObject* right = static_cast<const Geometry*>(scene)->GetGeometryObjectOfType(pair.second);
        if (!IsShown(scene, left) || !IsShown(scene, right))
            continue;
        const Distance& d = distances[static_cast<std::size_t>(index)];
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(d.distance));
        const std::wstring label(text, text + std::char_traits<char>::length(text));
        // The colour follows the unrounded value: a gap of 0.004 is printed as 0.00 but still gets
        // the colour of a gap, while exactly 0 gets that of contact.
        scene->PaintText(d.midpoint, label.c_str(), d.distance > 0.0f ? 0xC000 : 0xC0, 0, 0.0f);
    }
}

// The order of a and b matters: the plane is set between point 1 of a and point 0 of b, so the
// caller passes them in walking order. The matrices are parameters, so a placement other than the
// current one can be measured.
ToothDistance ComputeToothDistance(Geometry* scene, const GeometryObject* a, const Math::Matrix& ma,
    const GeometryObject* b, const Math::Matrix& mb, ToothDistanceTable* table)
{
    const ToothDistance none { Math::Point(), kNoDistance };
    if (!scene || !a || !b || !GeometryObjectTypes::IsToothType(a->GetType())
        || !GeometryObjectTypes::IsToothType(b->GetType()))
        return none;
    const GeometryObjectBracket* bracketA = scene->GetToothBracketOfType(a->GetType());
    const GeometryObjectBracket* bracketB = scene->GetToothBracketOfType(b->GetType());
    if (!bracketA || !bracketB)
        return none;
    const GeometryObjectIndirectMatrix indirect(scene, 255);
    // The same combined matrix carries a tooth's reference points and its vertices, so the plane
    // and the meshes end up in one space.
    Math::Matrix sa = indirect.GetMatrix(a);
    sa.Multiply(ma);
    Math::Matrix sb = indirect.GetMatrix(b);
    sb.Multiply(mb);
    const Math::Point a0 = bracketA->GetReferencePoint(0) * sa, a1 = bracketA->GetReferencePoint(1) * sa;
    const Math::Point b0 = bracketB->GetReferencePoint(0) * sb, b1 = bracketB->GetReferencePoint(1) * sb;
    if (table) {
        table->contactPoints[a->GetType()] = { a0, a1 };
        table->contactPoints[b->GetType()] = { b0, b1 };
    }
    Math::Point middle((a1.x + b0.x) * 0.5f, (a1.y + b0.y) * 0.5f, (a1.z + b0.z) * 0.5f);
    // Adding the two teeth's own directions from point 0 to point 1 lets both tilt the plane; the
    // longer of the two weighs more, as neither is normalized first.
    Math::Vector normal = Math::Vector(a1 - a0) + Math::Vector(b1 - b0);
    normal.Normalize();
    Math::Plane plane;
    plane.SetByPointAndNormal(middle, normal);

    float minA = kNoDistance;
    const RenderableVertex* va = a->GetVertices();
    for (unsigned i = 0; i < a->GetVertexCount(); ++i) {
        const float d = static_cast<float>(plane.GetSignedDistance(va[i].position * sa));
        if (d < minA)
            minA = d;
    }
    float maxB = -kNoDistance;
    const RenderableVertex* vb = b->GetVertices();
    for (unsigned i = 0; i < b->GetVertexCount(); ++i) {
        const float d = static_cast<float>(plane.GetSignedDistance(vb[i].position * sb));
        if (d > maxB)
            maxB = d;
    }
    // Positive only when the lowest of a lies above the highest of b: 0.3 and 0.1 give 0.2, while
    // -0.1 and 0.1 give -0.2. If a mesh has no vertices its start value remains, and the huge
    // difference is not below kNoDistance, so the pair is not stored.
    return { middle, minA - maxB };
}

void RecomputeToothDistances(ToothDistanceTable& table, Geometry* scene)
{
    table.Clear();
    if (!scene)
        return;
    for (int start : { 15, 31 }) {
        // Reset for each jaw, so that no pair joins the last tooth of one to the first of the
        // other.
        const GeometryObject* left = nullptr;
        for (int index = start; index != -1; index = GetNextWalkIndex(index)) {
            const GeometryObject* tooth = GetToothOfIndex(scene, index);
            // A missing tooth leaves left as it was, so the pair spans the space: without 26, 27
            // is measured against 25.
            if (!tooth)
                continue;
            if (left) {
                const ToothDistance d
                    = ComputeToothDistance(scene, left, left->GetModelMatrix(), tooth, tooth->GetModelMatrix(), &table);
                if (d.distance < kNoDistance) {
                    // The size is read before the push, which makes it the position of the entry
                    // about to be added.
                    table.pairIndex[{ left->GetType(), tooth->GetType() }] = static_cast<int>(table.distances.size());
                    table.distances.push_back({ d.midpoint, d.distance });
                }
            }
            left = tooth;
        }
    }
}

} // namespace Zelk::Geometry
