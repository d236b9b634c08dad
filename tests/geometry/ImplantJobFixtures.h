#pragma once

// Implants as the scene's jobs see them, and closed turned layers in code.
#include "SceneTestItems.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneImplant.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace ImplantJobs {

using Zelk::Math::Matrix;
using Zelk::Math::Point;

// A closed cylinder about z from z0 to z1 as a triangle list (three corners each), wound
// counter-clockwise seen from outside.
inline std::vector<Point> MakeCylinder(float radius, float z0, float z1, unsigned segments = 32)
{
    std::vector<Point> t;
    const double step = 2.0 * 3.14159265358979323846 / segments;
    for (unsigned k = 0; k < segments; ++k) {
        const double a = step * k, b = step * ((k + 1) % segments);
        const Point p0(float(radius * std::cos(a)), float(radius * std::sin(a)), z0);
        const Point p1(float(radius * std::cos(b)), float(radius * std::sin(b)), z0);
        const Point q0(p0.x, p0.y, z1), q1(p1.x, p1.y, z1);
        t.insert(t.end(), { p0, p1, q1, p0, q1, q0 });
        t.insert(t.end(), { Point(0, 0, z0), p1, p0 });
        t.insert(t.end(), { Point(0, 0, z1), q0, q1 });
    }
    return t;
}

// The volume of that cylinder's polygonal cross-section times its height.
inline double CylinderVolume(float radius, float height, unsigned segments = 32)
{
    return 0.5 * segments * radius * radius * std::sin(2.0 * 3.14159265358979323846 / segments) * height;
}

// A closed box of triangles between lo and hi.
inline std::vector<Point> MakeBoxTriangles(const Point& lo, const Point& hi)
{
    Point c[8];
    for (unsigned i = 0; i < 8; ++i)
        c[i] = Point((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    static const unsigned kQuads[6][4]
        = { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 2, 6, 7, 3 }, { 0, 4, 6, 2 }, { 1, 3, 7, 5 } };
    std::vector<Point> t;
    for (const auto& q : kQuads)
        t.insert(t.end(), { c[q[0]], c[q[1]], c[q[2]], c[q[0]], c[q[2]], c[q[3]] });
    return t;
}

// A scene object made of a triangle list, welded.
Zelk::Geometry::GeometryObject* MakeObject(Zelk::Geometry::Geometry& scene, const std::vector<Point>& triangles);

// An implant as the scene sees it: a movable item with layers of triangles, a name, a tooth, a body
// length and abutment angles.
class FakeImplant : public SceneTest::TestItem, public Zelk::Geometry::SceneImplant {
public:
    explicit FakeImplant(Zelk::Geometry::Geometry* scene) : TestItem(scene) { }
    bool PickPoint(float, float, float&, const Matrix&, Zelk::Math::GeometryObjectPoint&, Zelk::Geometry::SceneImplant::PickFilter) override
    {
        return false;
    }
    void MovePivot(const Matrix&, const Point&, const Point&, bool) override { }
    bool Generate() override { return true; }
    void SetLeading(const bool& value, Zelk::History::HistorySet*) override { leading = value; }
    void SetLeadingAbutment(const bool& value, Zelk::History::HistorySet*) override { leadingAbutment = value; }
    void SetName(const std::wstring& text, Zelk::History::HistorySet*) override { name = text; }
    bool IsLeading() const override { return leading; }
    bool IsLeadingAbutment() const override { return leadingAbutment; }
    bool GetLayerTriangles(unsigned layerType, std::vector<Point>& triangles) const override
    {
        const auto found = layers.find(layerType);
        if (found == layers.end())
            return false;
        triangles = found->second;
        return true;
    }
    std::wstring GetImplantName() const override { return name; }
    int GetToothNumber() const override { return tooth; }
    double GetBodyLength(bool) const override { return bodyLength; }
    void SetPlacement(const Matrix& m) override { SetTransformation(m); }
    bool GetAbutmentTopAngles(double& t, double& r) const override
    {
        t = tilt;
        r = turn;
        return hasAbutment;
    }
    bool SetAbutmentTopAngles(double t, double r) override
    {
        tilt = t;
        turn = r;
        return true;
    }

    std::map<unsigned, std::vector<Point>> layers;
    std::wstring name = L"I";
    int tooth = -1;
    bool leading = false;
    bool leadingAbutment = false;
    double bodyLength = 10.0;
    bool hasAbutment = true;
    double tilt = 0.0;
    double turn = 0.0;
};

// An implant of the scene at (x, y, z), its layers standing along z.
FakeImplant* AddImplant(Zelk::Geometry::Geometry& scene, float x, float y, float z, bool visible = true);

} // namespace ImplantJobs
