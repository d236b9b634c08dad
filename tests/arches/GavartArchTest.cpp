#include "support/ExpectNear.h"

#include "zelk/arches/GavartArch.h"

#include "zelk/arches/ArchToothMarks.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"
#include "zelk/math/Vector.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using Zelk::Arches::GavartArch;
using Zelk::Math::Point;
using Zelk::Math::Vector;
using ZelkTest::ExpectNear;

bool IsIdentity(const Zelk::Math::Matrix& m)
{
    for (int i = 0; i < 16; ++i)
        if (m.m[i] != (i % 5 == 0 ? 1.0 : 0.0))
            return false;
    return true;
}

// A straight arch form along x; the second side walks towards -x, the first towards +x.
GavartArch StraightArch()
{
    GavartArch arch;
    arch.upperPoints = { Point(-30, 0, 0), Point(0, 0, 0), Point(30, 0, 0) };
    arch.lowerPoints = arch.upperPoints;
    // Central incisor 8 wide, a missing lateral, a canine 5 wide.
    arch.pointLists[0] = { Point(-0.5f, 1, 0), Point(-8.5f, 1, 0), Point(-9, 1, 0), Point(-9, 1, 0),
        Point(-12, 1, 0), Point(-17, 1, 0) };
    arch.pointLists[1] = { Point(0.5f, 1, 0), Point(7.5f, 1, 0) };
    arch.pointLists[2] = { Point(-1, -1, 0), Point(-6, -1, 0) };
    arch.pointLists[3] = { Point(1, -1, 0), Point(6, -1, 0) };
    return arch;
}

TEST(GavartArchTest, TeethAreLaidEndToEndAndAMissingToothTakesNoRoom)
{
    GavartArch arch = StraightArch();
    arch.upperTable.SetGapBefore(2, 0.5f);
    arch.upperTable.SetMesialSpace(2, 0.25f);
    arch.Recompute();
    const auto& second = arch.laidPoints[0];
    ASSERT_EQ(second.size(), 6u);
    // The first real tooth starts at the projection of its own first point.
    ExpectNear(second[0], Point(-0.5f, 0, 0));
    ExpectNear(second[1], Point(-8.5f, 0, 0));
    ExpectNear(second[2], Point());
    ExpectNear(second[3], Point());
    // The canine follows the incisor after its gap, with its picked width plus its spaces.
    ExpectNear(second[4], Point(-9.0f, 0, 0));
    ExpectNear(second[5], Point(-14.25f, 0, 0));
    const auto& first = arch.laidPoints[1];
    ASSERT_EQ(first.size(), 2u);
    ExpectNear(first[0], Point(0.5f, 0, 0));
    ExpectNear(first[1], Point(7.5f, 0, 0));
}

TEST(GavartArchTest, EmptyOrShortArchFormsEndTheLayout)
{
    GavartArch arch = StraightArch();
    arch.upperPoints.clear();
    // Leading missing tooth, then a real one that finds no arch form.
    arch.pointLists[0].insert(arch.pointLists[0].begin(), { Point(3, 3, 3), Point(3, 3, 3) });
    arch.Recompute();
    ASSERT_EQ(arch.laidPoints[0].size(), 2u);
    ExpectNear(arch.laidPoints[0][0], Point());
    EXPECT_TRUE(arch.laidPoints[1].empty());
    // A walk past the form's end stops that side where it is.
    arch.lowerPoints = { Point(-30, 0, 0), Point(3, 0, 0) };
    arch.Recompute();
    EXPECT_EQ(arch.laidPoints[2].size(), 2u);
    EXPECT_TRUE(arch.laidPoints[3].empty());
}

TEST(GavartArchTest, ToothMatrixFollowsTheLaidTooth)
{
    GavartArch arch = StraightArch();
    arch.Recompute();
    const Zelk::Math::Matrix m = arch.GetToothMatrix(11, Vector(0, 0, 1));
    ExpectNear(Point(0, 0, 0) * m, Point(-4.5f, 0, 0));
    // x points towards the polyline's start, z along the normal.
    ExpectNear(Point(1, 0, 0) * m, Point(-5.5f, 0, 0));
    ExpectNear(Point(0, 0, 1) * m, Point(-4.5f, 0, 1));
    const Zelk::Math::Matrix left = arch.GetToothMatrix(21, Vector(0, 0, 1));
    ExpectNear(Point(1, 0, 0) * left, Point(3.0f, 0, 0));
    for (int kind : { 18, 28, 294, 304, 0, 400 })
        EXPECT_TRUE(IsIdentity(arch.GetToothMatrix(kind, Vector(0, 0, 1)))) << kind;
    arch.pointLists[3].clear();
    EXPECT_FALSE(arch.IsComplete());
    EXPECT_TRUE(IsIdentity(arch.GetToothMatrix(11, Vector(0, 0, 1))));
}

TEST(GavartArchTest, TablesOfTypesAndKinds)
{
    GavartArch arch = StraightArch();
    const int lowerCanine = (33 << 8) + 65536;
    arch.SetToothValue(lowerCanine, 1, 0.75f);
    EXPECT_EQ(arch.lowerTable.GetMesialSpace(18), 0.75f);
    EXPECT_EQ(arch.upperTable.GetMesialSpace(18), 0.0f);
    EXPECT_EQ(arch.GetToothValue(lowerCanine, 1), 0.75f);
    EXPECT_EQ(arch.GetToothValue(lowerCanine, 3), 0.0f);
    arch.SetToothValue(11 << 8, 2, 1.5f);
    EXPECT_EQ(arch.upperTable.GetDistalSpace(0), 1.5f);
    // Re-laid: the incisor got longer.
    ExpectNear(arch.laidPoints[0][1], Point(-10.0f, 0, 0));
    for (int kind : { 18, 28, 294, 304 }) {
        arch.SetToothGap(kind, 2.0f);
        EXPECT_EQ(arch.GetToothGap(kind), 0.0f) << kind;
    }
    arch.SetToothGap(297, 2.0f);
    EXPECT_EQ(arch.lowerTable.GetGapBefore(24), 2.0f);
    EXPECT_EQ(arch.GetToothGap(297), 2.0f);
    arch.ClearGaps();
    EXPECT_EQ(arch.GetToothGap(297), 0.0f);
}

TEST(GavartArchTest, OcclusalPlaneThroughFrontAndHindmostPairs)
{
    GavartArch arch;
    EXPECT_EQ(arch.GetOcclusalPlane().normal.Length(), 0.0);
    for (int list = 0; list < 4; ++list) {
        const float z = list < 2 ? 1.0f : -1.0f;
        const float side = list == 0 || list == 2 ? -1.0f : 1.0f;
        for (int k = 0; k < 7; ++k) {
            arch.pointLists[list].push_back(Point(side * (1 + 3 * k), 10.0f - k, z));
            arch.pointLists[list].push_back(Point(side * (3 + 3 * k), 10.0f - k, z));
        }
    }
    const Zelk::Math::Plane plane = arch.GetOcclusalPlane();
    EXPECT_NEAR(std::abs(plane.normal.z), 1.0f, 1e-5f);
    EXPECT_NEAR(plane.GetDistance(Point(5, 5, 0)), 0.0, 1e-5);
}

} // namespace

namespace {

// Marks the test places by hand: per tooth id a point and a type code, for picking or drawing.
class PlacedMarks final : public Zelk::Arches::ArchToothMarks {
public:
    struct Mark {
        Point at;
        int type;
    };
    std::map<int, Mark> picking;
    std::map<int, Mark> drawing;
    mutable std::vector<int> asked;

    bool GetToothMark(int toothId, bool forPicking, Point& mark, int& typeCode) const override
    {
        asked.push_back(toothId);
        const auto& marks = forPicking ? picking : drawing;
        const auto found = marks.find(toothId);
        if (found == marks.end())
            return false;
        mark = found->second.at;
        typeCode = found->second.type;
        return true;
    }
};

} // namespace

TEST(GavartArchTest, ToothMarksAreFoundUpperJawFirstThenFirstSideFirst)
{
    struct Row {
        const char* name;
        std::map<int, PlacedMarks::Mark> marks;
        Point cursor;
        int expected;
    };
    const Row rows[] = {
        { "none within reach", { { 8, { Point(1, 0, 0), 2 << 8 } } }, Point(), -1 },
        { "just within reach", { { 8, { Point(0.019f, 0, 0), 21 << 8 } } }, Point(), 21 << 8 },
        { "just out of reach", { { 8, { Point(0.021f, 0, 0), 21 << 8 } } }, Point(), -1 },
        { "depth does not count", { { 3, { Point(0, 0.01f, 50), 14 << 8 } } }, Point(), 14 << 8 },
        { "upper jaw wins over a nearer lower mark",
            { { 5, { Point(0.015f, 0, 0), 16 << 8 } }, { 29, { Point(0, 0, 0), (256 + 46) << 8 } } }, Point(), 16 << 8 },
        { "first side wins over a nearer second-side mark",
            { { 0, { Point(0, 0, 0), 11 << 8 } }, { 9, { Point(0.015f, 0, 0), 22 << 8 } } }, Point(), 22 << 8 },
        { "the lower jaw when the upper has none",
            { { 20, { Point(0.5f, 0.5f, 0), (256 + 35) << 8 } } }, Point(0.5f, 0.5f, 0), (256 + 35) << 8 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PlacedMarks marks;
        marks.picking = row.marks;
        GavartArch arch;
        arch.toothMarks = &marks;
        EXPECT_EQ(arch.FindToothMarkAt(row.cursor.x, row.cursor.y, Zelk::Math::Matrix()), row.expected);
    }
}

TEST(GavartArchTest, ToothMarksAreSeenThroughTheViewAndNeedTheScene)
{
    PlacedMarks marks;
    marks.picking[10] = { Point(3, 4, 0), 23 << 8 };
    GavartArch arch;
    EXPECT_EQ(arch.FindToothMarkAt(0, 0, Zelk::Math::Matrix()), -1) << "without the scene's marks";
    arch.toothMarks = &marks;
    Zelk::Math::Matrix view;
    view.Translate(-3, -4, 0);
    EXPECT_EQ(arch.FindToothMarkAt(0, 0, view), 23 << 8);
    EXPECT_EQ(arch.FindToothMarkAt(3, 4, view), -1);
}

TEST(GavartArchTest, ToothMarksWalkEveryIdOfBothSidesOfBothJaws)
{
    PlacedMarks marks;
    GavartArch arch;
    arch.toothMarks = &marks;
    EXPECT_EQ(arch.FindToothMarkAt(0, 0, Zelk::Math::Matrix()), -1);
    // Upper first side 8..15, second 0..7, lower first side 16..23, second 24..31: third molars too.
    std::vector<int> expected;
    for (int start : { 8, 0, 16, 24 })
        for (int id = start; id < start + 8; ++id)
            expected.push_back(id);
    EXPECT_EQ(marks.asked, expected);
}
