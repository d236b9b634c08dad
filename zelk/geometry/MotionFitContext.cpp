#include "zelk/geometry/MotionFitContext.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/RenderableFace.h"
#include "zelk/math/RenderableVertex.h"
#include "zelk/math/ValueForms.h"

#include <algorithm>
#include <utility>

namespace Zelk::Geometry {

namespace {

// The canine stands three places forward of the first molar in the tooth index order.
constexpr int kCanineOffset = 3;

// The jaw's own model, its teeth and its gingiva.
bool IsJawPart(int type, bool lower)
{
    if (lower ? !GeometryObjectTypes::IsLowerJawType(type) : !GeometryObjectTypes::IsUpperJawType(type))
        return false;
    return GeometryObjectTypes::IsToothType(type)
        || (lower ? GeometryObjectTypes::IsMandibleType(type) || GeometryObjectTypes::IsMandibleGingivaType(type)
                  : GeometryObjectTypes::IsMaxillaType(type) || GeometryObjectTypes::IsMaxillaGingivaType(type));
}

// Takes p through first, then second.
Math::Matrix Then(const Math::Matrix& first, const Math::Matrix& second)
{
    Math::Matrix m = second;
    m.Multiply(first);
    return m;
}

} // namespace

Brackets::ToothSurface GetObjectSurface(const GeometryObject& object)
{
    Brackets::ToothSurface surface;
    const unsigned vertexCount = object.GetVertexCount();
    const unsigned faceCount = object.GetFaceCount();
    surface.vertices.reserve(vertexCount);
    for (unsigned v = 0; v < vertexCount; ++v)
        surface.vertices.push_back(object.GetVertices()[v].position);
    surface.faces.reserve(3 * std::size_t(faceCount));
    for (unsigned f = 0; f < faceCount; ++f)
        surface.faces.insert(surface.faces.end(), object.GetFaces()[f].indices, object.GetFaces()[f].indices + 3);
    if (!surface.IsValid())
        return surface;
    // The seating drops an appliance onto the faces that look out of the tooth. A mesh wound inside
    // out (a scan read with its x mirrored keeps the file's winding) is turned round here: its faces'
    // outward flux, the volume it encloses three times over when closed, is then below zero.
    Math::Point centre;
    for (const Math::Point& p : surface.vertices)
        centre += p;
    centre = centre * (1.0f / static_cast<float>(std::max<std::size_t>(surface.vertices.size(), 1)));
    double flux = 0.0;
    for (std::size_t f = 0; f + 2 < surface.faces.size(); f += 3) {
        const Math::Point a = surface.vertices[surface.faces[f]] - centre;
        const Math::Point b = surface.vertices[surface.faces[f + 1]] - centre;
        const Math::Point c = surface.vertices[surface.faces[f + 2]] - centre;
        flux += static_cast<double>(a.x) * (static_cast<double>(b.y) * c.z - static_cast<double>(b.z) * c.y)
            - static_cast<double>(a.y) * (static_cast<double>(b.x) * c.z - static_cast<double>(b.z) * c.x)
            + static_cast<double>(a.z) * (static_cast<double>(b.x) * c.y - static_cast<double>(b.y) * c.x);
    }
    if (flux < 0.0)
        for (std::size_t f = 0; f + 2 < surface.faces.size(); f += 3)
            std::swap(surface.faces[f + 1], surface.faces[f + 2]);
    return surface;
}

MotionFitContext::MotionFitContext(const Geometry& scene, int toothIndex, History::HistorySet* history)
    : m_scene(scene)
    , m_toothIndex(toothIndex)
{
    m_fit.history = history;
    m_fit.jaw = [this]() { return GetJaw(); };
    if (toothIndex < 0)
        return;
    const GeometryObject* tooth = ItemsOf(scene).GetToothObjectOrJaw(static_cast<unsigned>(toothIndex));
    if (!tooth)
        return;
    m_tooth = GetObjectSurface(*tooth);
    m_hasTooth = true;
    const int canineIndex = toothIndex - kCanineOffset;
    if (canineIndex < 0)
        return;
    Brackets::ToothBracket* canine = AppliancesOf(scene).GetToothBracket(canineIndex);
    const GeometryObject* canineTooth
        = ItemsOf(scene).GetToothObjectOrJaw(static_cast<unsigned>(canineIndex));
    if (!canine || !canineTooth)
        return;
    m_canineTooth = GetObjectSurface(*canineTooth);
    m_fit.canine = canine;
    m_fit.canineTooth = &m_canineTooth;
    // The canine's slot is measured where the canine stands against the appliance's tooth.
    m_fit.canineToTooth = Then(ItemsOf(scene).GetGeometryObjectMatrix(canineTooth->GetType()),
        Math::Inverse(ItemsOf(scene).GetGeometryObjectMatrix(tooth->GetType())));
}

const Brackets::JawDistanceIndex* MotionFitContext::GetJaw()
{
    if (m_jaw)
        return m_jaw.get();
    m_jaw = std::make_unique<Brackets::JawDistanceIndex>();
    const GeometryObject* tooth
        = m_hasTooth ? ItemsOf(m_scene).GetToothObjectOrJaw(static_cast<unsigned>(m_toothIndex)) : nullptr;
    if (!tooth)
        return m_jaw.get();
    const Math::Matrix toTooth = Math::Inverse(ItemsOf(m_scene).GetGeometryObjectMatrix(tooth->GetType()));
    const bool lower = m_toothIndex >= 16;
    for (Moveable* item : ItemsOf(m_scene).GetObjects()) {
        const auto* object = dynamic_cast<const GeometryObject*>(item);
        if (!object || !IsJawPart(object->GetType(), lower))
            continue;
        // Moved teeth and jaws are measured where they are drawn.
        m_jaw->AddMesh(GetObjectSurface(*object),
            Then(ItemsOf(m_scene).GetGeometryObjectMatrix(object->GetType()), toTooth));
    }
    m_jaw->Build();
    return m_jaw.get();
}

} // namespace Zelk::Geometry
