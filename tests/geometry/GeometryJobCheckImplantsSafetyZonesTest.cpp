// Safety zones of implants against nerves and each other: crossings, containment, hidden implants.
#include "ImplantJobFixtures.h"

#include "zelk/geometry/GeometryImplantJobs.h"
#include "zelk/geometry/GeometryJobCheckImplantsSafetyZones.h"

#include <gtest/gtest.h>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryJobCheckImplantsSafetyZones;
using Zelk::Geometry::GeometryObject;
using namespace ImplantJobs;

namespace {

// What one check reports: clear is true when no zone is violated, otherwise the two texts name the
// pair in conflict. For a nerve its name comes first and the implant's label second.
struct Outcome {
    bool clear;
    std::wstring first;
    std::wstring second;
};

Outcome Check(Geometry& scene)
{
    Outcome out;
    out.clear = Zelk::Geometry::CheckImplantsSafetyZones(scene, nullptr, out.first, out.second);
    return out;
}

// The object counts as a nerve through its flag; the name is what the check reports back as the
// first of the pair.
GeometryObject* AddNerve(Geometry& scene, const Point& lo, const Point& hi)
{
    GeometryObject* nerve = MakeObject(scene, MakeBoxTriangles(lo, hi));
    nerve->SetNerve(true);
    nerve->SetNameValue(L"Nerve");
    return nerve;
}

// Adds an implant on the x axis whose safety zone is a cylinder of radius 1.5 from z 0 to 10. A
// tooth of -1 means none, and the label then has no tooth part.
FakeImplant* AddZoned(Geometry& scene, float x, const wchar_t* name, int tooth = -1, bool visible = true)
{
    FakeImplant* implant = AddImplant(scene, x, 0.0f, 0.0f, visible);
    implant->layers[6] = MakeCylinder(1.5f, 0.0f, 10.0f, 24);
    implant->name = name;
    implant->tooth = tooth;
    return implant;
}

// The containment rows matter because there the surfaces never cross: a nerve box of 0.5 around
// the axis from z 4 to 5 lies wholly within the zone, and one of 5 from z -5 to 15 wholly encloses
// it. Looking for crossing triangles alone would call both clear.
TEST(GeometryJobCheckImplantsSafetyZonesTest, ZonesAgainstNervesAndEachOther)
{
    const struct {
        const char* name;
        Point nerveLo, nerveHi; // no nerve when equal
        // Two zones of radius 1.5 overlap when their axes are less than 3 apart, so 2 collides and
        // 10 doesn't. Since 0 means no second implant, 0.0001 stands for the same place.
        float secondX; // second implant, none when 0
        bool firstVisible;
        bool clear;
        const wchar_t* first;
        const wchar_t* second;
    } rows[] = {
        { "nothing near", Point(20, 20, 0), Point(30, 30, 5), 10.0f, true, true, L"", L"" },
        { "zone crosses nerve", Point(-5, -5, 8), Point(5, 5, 12), 0.0f, true, false, L"Nerve", L"A (1), " },
        { "zone wholly inside nerve", Point(-5, -5, -5), Point(5, 5, 15), 0.0f, true, false, L"Nerve", L"A (1), " },
        { "nerve wholly inside zone", Point(-0.5f, -0.5f, 4), Point(0.5f, 0.5f, 5), 0.0f, true, false, L"Nerve",
            L"A (1), " },
        { "hidden implant is checked", Point(-5, -5, 8), Point(5, 5, 12), 0.0f, false, false, L"Nerve", L"A (1), " },
        { "overlapping zones", Point(), Point(), 2.0f, true, false, L"A (1), ", L"B (2)" },
        { "zone inside a wider zone", Point(), Point(), 0.0001f, true, false, L"A (1), ", L"B (2)" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new scene for each row keeps objects of earlier rows out and lets the implant numbers
        // in the labels start at 1 again.
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        if (!(row.nerveLo == row.nerveHi))
            AddNerve(scene, row.nerveLo, row.nerveHi);
        AddZoned(scene, 0.0f, L"A", 36, row.firstVisible);
        if (row.secondX != 0.0f) {
            FakeImplant* b = AddZoned(scene, row.secondX, L"B");
            // The second zone is widened to radius 3 from z -1 to 11, so it encloses the first
            // with a gap all round and the two surfaces don't touch.
            if (row.secondX < 0.001f)
                b->layers[6] = MakeCylinder(3.0f, -1.0f, 11.0f, 24);
        }
        const Outcome out = Check(scene);
        EXPECT_EQ(out.clear, row.clear);
        // The label of A goes on with its tooth: compare the start only.
        EXPECT_EQ(out.first.substr(0, std::wcslen(row.first)), row.first);
        EXPECT_EQ(out.second.substr(0, std::wcslen(row.second)), row.second);
    }
}

TEST(GeometryJobCheckImplantsSafetyZonesTest, LabelsCountEveryImplant)
{
    // The number in brackets is passed in, not counted here, and the tooth is added unless it is
    // -1.
    EXPECT_EQ(GeometryJobCheckImplantsSafetyZones::GetImplantLabel(L"A", 2, 36), L"A (2), tooth: 36");
    EXPECT_EQ(GeometryJobCheckImplantsSafetyZones::GetImplantLabel(L"B", 3, -1), L"B (3)");
}

TEST(GeometryJobCheckImplantsSafetyZonesTest, MovedNerveIsTestedWhereItIsDrawn)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    // The box starts at x 20, well beyond the zone's radius of 1.5, so the first check is clear.
    GeometryObject* nerve = AddNerve(scene, Point(20, -5, 8), Point(30, 5, 12));
    AddZoned(scene, 0.0f, L"A");
    EXPECT_TRUE(Check(scene).clear);
    Matrix back;
    back.Translate(-25.0f, 0.0f, 0.0f);
    // Moved by -25, the box covers x -5 to 5 and cuts the zone between z 8 and 10. Its vertices
    // keep their values, so a check that skipped the matrix would still report clear.
    nerve->SetTransformation(back);
    EXPECT_FALSE(Check(scene).clear);
}

} // namespace
