#pragma once

#include "zelk/brackets/ToothBracket.h"
#include "zelk/brackets/ToothSurface.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "NullGeometryObserver.h"
#include "zelk/geometry/GeometryObserver.h"

#include <QPointF>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace SceneFixtures {

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Math::Point;

// Intraoral set points on these faces of the object, as the pick tool leaves them.
inline void PickIntraoralFaces(GeometryObject& object, const std::vector<unsigned>& faces)
{
    auto& points = object.GetObjectParameters().holeRimPoints;
    points.clear();
    for (const unsigned face : faces) {
        Zelk::Math::GeometryObjectPoint point;
        point.objectType = object.GetType();
        point.elementIndex = static_cast<int>(face);
        points.push_back(point);
    }
}

// The object's mesh made from a surface's vertices and faces, with its normals and bounding box.
inline void FillSurface(GeometryObject& object, const Zelk::Brackets::ToothSurface& surface)
{
    object.CreateVertices(static_cast<unsigned>(surface.vertices.size()));
    object.CreateFaces(static_cast<unsigned>(surface.faces.size() / 3));
    for (std::size_t i = 0; i < surface.vertices.size(); ++i)
        object.GetVertices()[i].position = surface.vertices[i];
    for (std::size_t f = 0; f < surface.faces.size() / 3; ++f)
        for (int k = 0; k < 3; ++k)
            object.GetFaces()[f].indices[k] = surface.faces[3 * f + static_cast<std::size_t>(k)];
    object.CalculateNormals();
    object.CalculateBoundBoxLimits();
}

// Closed cube of edge 2 * h around c, faces wound outward.
inline void FillCube(GeometryObject& object, float h, const Point& c)
{
    static const unsigned kQuads[6][4]
        = { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 2, 6, 7, 3 }, { 0, 4, 6, 2 }, { 1, 3, 7, 5 } };
    object.CreateVertices(8);
    object.CreateFaces(12);
    for (unsigned i = 0; i < 8; ++i)
        object.GetVertices()[i].position
            = Point(c.x + ((i & 1) ? h : -h), c.y + ((i & 2) ? h : -h), c.z + ((i & 4) ? h : -h));
    for (unsigned q = 0; q < 6; ++q) {
        const unsigned* k = kQuads[q];
        const unsigned tri[2][3] = { { k[0], k[1], k[2] }, { k[0], k[2], k[3] } };
        for (int t = 0; t < 2; ++t)
            std::memcpy(object.GetFaces()[q * 2 + t].indices, tri[t], sizeof tri[t]);
    }
    object.CalculateNormals();
    object.CalculateBoundBoxLimits();
}

// Square of half size h at height z around (cx, cy), two faces turned towards +z.
inline void FillSquare(GeometryObject& object, float h, float cx, float cy, float z)
{
    object.CreateVertices(4);
    object.CreateFaces(2);
    const Point corners[4] = { Point(cx - h, cy - h, z), Point(cx + h, cy - h, z), Point(cx + h, cy + h, z),
        Point(cx - h, cy + h, z) };
    for (unsigned i = 0; i < 4; ++i)
        object.GetVertices()[i].position = corners[i];
    const unsigned faces[2][3] = { { 0, 1, 2 }, { 0, 2, 3 } };
    for (unsigned f = 0; f < 2; ++f)
        std::memcpy(object.GetFaces()[f].indices, faces[f], sizeof faces[f]);
    object.CalculateNormals();
    object.CalculateBoundBoxLimits();
}

inline GeometryObject* AddObject(Geometry& scene, int type)
{
    auto* object = new GeometryObject(&scene, false, NamedMatricesOf(&scene));
    object->SetType(static_cast<unsigned>(type));
    object->GetObjectParameters().lowerJaw = Zelk::Geometry::GeometryObjectTypes::IsLowerJawType(type);
    ItemsOf(scene).AdoptObject(object);
    return object;
}

// A tooth of that index with a measured bracket: long axis along z through the origin, four unit
// measurement points around it.
inline GeometryObject* AddBracketMeasuredTooth(Geometry& scene, int index)
{
    GeometryObject* tooth
        = AddObject(scene, Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(index)));
    FillCube(*tooth, 1.0f, Point(0, 0, -1));
    auto bracket = std::make_unique<Zelk::Brackets::ToothBracket>(Zelk::Geometry::BracketsOf(&scene), index, 0);
    auto& s = bracket->GetSettings();
    s.longAxisPoints[0] = Point(0, 0, -10);
    s.longAxisPoints[1] = Point(0, 0, 1); // a point at the origin counts as not measured
    s.measurementPoints[0] = Point(1, 0, 0);
    s.measurementPoints[1] = Point(-1, 0, 0);
    s.measurementPoints[2] = Point(0, 1, 0);
    s.measurementPoints[3] = Point(0, -1, 0);
    s.toothMeasured = 1;
    AppliancesOf(scene).SetToothBracket(index, std::move(bracket));
    return tooth;
}

// Keeps the labels the scene hands over; ignores the rest of the broadcast.
class LabelRecorder : public SceneTest::NullGeometryObserver {
public:
    struct Label {
        float x, y;
        std::wstring text;
        int colour;
        float pointSize;
    };
    std::vector<Label> labels;
    std::vector<Label> pixelLabels;

    void DrawText(float x, float y, const std::wstring& text, int colour, float pointSize) override
    {
        labels.push_back({ x, y, text, colour, pointSize });
    }
    void DrawTextAtPixel(int x, int y, const std::wstring& text, int colour, float pointSize) override
    {
        pixelLabels.push_back({ static_cast<float>(x), static_cast<float>(y), text, colour, pointSize });
    }
};

} // namespace SceneFixtures
