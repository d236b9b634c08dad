/*
 * Turns inward-facing jaw models and teeth round for the length of one run, then puts everything
 * back. The constructor remembers every item in the scene, reverses the objects that face in and
 * marks their jaw. Restore reverses those objects again and also reverses what was added since to
 * a marked jaw. The objects in m_turned are held by plain pointer, so they must still exist when
 * Restore runs.
 */
#include "zelk/geometry/JawFacesOutward.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/utils/Log.h"

namespace Zelk::Geometry {

namespace {

// The jaw an object of the contour work belongs to: 0 the upper, 1 the lower, -1 none.
int JawOf(const GeometryObject& object)
{
    const int code = static_cast<int>(object.GetType());
    if (code >= 0 && GeometryObjectTypes::IsMaxillaType(code))
        return 0;
    if (GeometryObjectTypes::IsMandibleType(code))
        return 1;
    if (GeometryObjectTypes::IsToothType(code)) {
        const int index = Geometry::GetToothIndexOfExactType(static_cast<unsigned>(code));
        // Indices 0 to 15 are upper teeth and the rest lower, so 15 gives jaw 0 and 16 gives jaw
        // 1.
        return index == Geometry::kNoTooth ? -1 : (index < 16 ? 0 : 1);
    }
    return -1;
}

// The same for what a run makes of a jaw: besides its teeth, its gum and its cut crowns merged.
int JawOfMade(const GeometryObject& object)
{
    const int code = static_cast<int>(object.GetType());
    // Both jaws' clipped teeth can enter this branch, so the lower type is asked for again; a
    // maxilla gingiva falls through to 0.
    if (GeometryObjectTypes::IsMaxillaGingivaType(code) || GeometryObjectTypes::IsClippedTeethType(code))
        return GeometryObjectTypes::IsLowerClippedTeethType(code) ? 1 : 0;
    if (GeometryObjectTypes::IsMandibleGingivaType(code))
        return 1;
    return JawOf(object);
}

} // namespace

bool JawFacesOutward::FacesInward(const GeometryObject& object)
{
    const unsigned vertexCount = object.GetVertexCount(), faceCount = object.GetFaceCount();
    if (vertexCount == 0 || faceCount == 0)
        return false;
    const RenderableVertex* vertices = object.GetVertices();
    const RenderableFace* faces = object.GetFaces();
    double mx = 0.0, my = 0.0, mz = 0.0;
    for (unsigned v = 0; v < vertexCount; ++v) {
        mx += vertices[v].position.x;
        my += vertices[v].position.y;
        mz += vertices[v].position.z;
    }
    // Measuring from the mean of the vertices keeps the object's place in the scene out of the
    // result, which matters for an open surface, whose sum depends on the reference point.
    mx /= vertexCount;
    my /= vertexCount;
    mz /= vertexCount;
    double volume = 0.0;
    for (unsigned f = 0; f < faceCount; ++f) {
        const std::uint32_t* c = faces[f].indices;
        if (c[0] >= vertexCount || c[1] >= vertexCount || c[2] >= vertexCount)
            continue;
        const Math::Point& a = vertices[c[0]].position;
        const Math::Point& b = vertices[c[1]].position;
        const Math::Point& d = vertices[c[2]].position;
        const double ax = a.x - mx, ay = a.y - my, az = a.z - mz;
        const double bx = b.x - mx, by = b.y - my, bz = b.z - mz;
        const double dx = d.x - mx, dy = d.y - my, dz = d.z - mz;
        // Adds six times the signed volume of one cone; the factor is left in because only the
        // sign is used. Seen from a middle at the origin, corners (1,0,0), (0,1,0), (0,0,1) add
        // +1, and the reversed order adds -1.
        volume += ax * (by * dz - bz * dy) - ay * (bx * dz - bz * dx) + az * (bx * dy - by * dx);
    }
    return volume < 0.0;
}

JawFacesOutward::JawFacesOutward(Geometry& scene) : m_scene(scene)
{
    for (Moveable* item : scene.GetObjects()) {
        // Every item is recorded, turned or not, so that Restore can tell what was added later.
        m_before.insert(item);
        auto* object = dynamic_cast<GeometryObject*>(item);
        const int jaw = object ? JawOf(*object) : -1;
        if (jaw < 0 || !FacesInward(*object))
            continue;
        object->ReverseFacesNoHistory();
        m_turned.push_back(object);
        // One inward object is enough to mark its whole jaw.
        m_inward[jaw] = true;
    }
    if (!m_turned.empty())
        Utils::Log("GeometryJobContour: %u object(s) face inward, turned round for the run", static_cast<unsigned>(m_turned.size()));
}

void JawFacesOutward::Restore()
{
    // Restore can be called by hand and runs again from the destructor; a second pass would
    // reverse the faces once more, so it returns at once.
    if (m_restored)
        return;
    m_restored = true;
    for (GeometryObject* object : m_turned)
        object->ReverseFacesNoHistory();
    if (!m_inward[0] && !m_inward[1])
        return;
    // What the run made (gum, teeth, their merged copies) faces as its jaw came.
    for (Moveable* item : m_scene.GetObjects()) {
        if (m_before.count(item))
            continue;
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object)
            continue;
        // With only the lower jaw marked, a new lower gum is reversed and a new upper one is left
        // alone.
        if (const int jaw = JawOfMade(*object); jaw >= 0 && m_inward[jaw])
            object->ReverseFacesNoHistory();
    }
}

} // namespace Zelk::Geometry
