/*
 * Copies the triangles of the upper-jaw objects and of the appliance meshes into one point list
 * and one corner list, then writes both into a new scene object. No boolean is run, so overlapping
 * parts keep all their faces and no vertices are shared between parts. The object is filled
 * completely before the scene adopts it, and the notifications come last.
 */
#include "zelk/geometry/MergeUpperJawWithMotions.h"

#include "zelk/brackets/BracketMesh.h"
#include "zelk/brackets/Motion.h"
#include "zelk/brackets/MotionShape.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneObjects.h"

#include <vector>

namespace Zelk::Geometry {

namespace {

// Serves both as the type given to the result and as the filter while collecting, so the two uses
// must stay equal or a repeated merge would take in the earlier one.
constexpr int kMergeType = 999;

// Three successive corners make a face, each an index into points. Every Append shifts its corners
// by the number of points already there: after a first part of 100 points, corner 5 of the next
// part becomes 105.
struct MergedMesh {
    std::vector<Math::Point> points;
    std::vector<std::uint32_t> corners;

    void Append(const Brackets::BracketMesh& mesh, const Math::Matrix& place)
    {
        const auto first = static_cast<std::uint32_t>(points.size());
        for (const Math::Point& p : mesh.points)
            points.push_back(p * place);
        for (std::uint32_t corner : mesh.faces)
            corners.push_back(first + corner);
    }
    void Append(const GeometryObject& object)
    {
        const auto first = static_cast<std::uint32_t>(points.size());
        for (unsigned i = 0; i < object.GetVertexCount(); ++i)
            points.push_back(object.GetVertices()[i].position);
        for (unsigned f = 0; f < object.GetFaceCount(); ++f)
            for (std::uint32_t corner : object.GetFaces()[f].indices)
                corners.push_back(first + corner);
    }
};

} // namespace

GeometryObject* MergeUpperJawWithMotions(Geometry& scene)
{
    MergedMesh merged;
    for (Moveable* item : ItemsOf(scene).GetObjects()) {
        const auto* object = dynamic_cast<const GeometryObject*>(item);
        if (object && object->GetType() != kMergeType && GeometryObjectTypes::IsUpperJawType(object->GetType()))
            merged.Append(*object);
    }
    // The appliances in the tooth's own coordinates, as the upper-jaw objects are: the head by its
    // placement, the arm by its placement turned by the glue angle and the arm turn.
    for (int tooth : AppliancesOf(scene).GetToothMotionIndices()) {
        const Brackets::Motion& motion = *AppliancesOf(scene).GetToothMotion(tooth);
        Brackets::BracketMesh head;
        // A head or arm that cannot be read is left out, and the rest of the merge goes on.
        if (Brackets::MotionShape::ReadHead(motion.GetSettings(), head))
            merged.Append(head, motion.GetPositionMatrix());
        Brackets::BracketMesh arm;
        if (Brackets::MotionShape::ReadArm(motion.GetSettings(), arm))
            merged.Append(arm, motion.GetArmMatrix());
    }

    auto* result = new GeometryObject(&scene, false, NamedMatricesOf(&scene));
    result->SetType(static_cast<unsigned>(kMergeType));
    result->SetNameValue(L"Motion merge");
    const auto faceCount = static_cast<unsigned>(merged.corners.size() / 3);
    // Both arrays must exist before the loops below write into them. On failure the object has not
    // joined the scene yet, so it is released here and the caller gets null.
    if (!result->CreateVertices(static_cast<unsigned>(merged.points.size())) || !result->CreateFaces(faceCount)) {
        if (result->Release())
            delete result;
        return nullptr;
    }
    for (std::size_t i = 0; i < merged.points.size(); ++i)
        result->GetVertices()[i].position = merged.points[i];
    for (unsigned f = 0; f < faceCount; ++f)
        for (int k = 0; k < 3; ++k)
            result->GetFaces()[f].indices[k] = merged.corners[3 * std::size_t(f) + std::size_t(k)];
    // Normals and box limits are derived from the positions and faces just written, so they come
    // after both loops.
    result->CalculateNormals();
    result->CalculateBoundBoxLimits();
    ItemsOf(scene).AdoptObject(result);
    NotificationsOf(scene).NotifyGeometryChanged();
    NotificationsOf(scene).NotifyComponentsChanged();
    return result;
}

} // namespace Zelk::Geometry
