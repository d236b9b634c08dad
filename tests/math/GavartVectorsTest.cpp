#include "support/ExpectNear.h"

#include "zelk/math/GavartVectors.h"

#include "math/GavartFakeScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace Zelk::Math;
using ZelkTest::ExpectNear;

namespace {

using FakeScene = ZelkTest::GavartFakeScene;

// The direct closest point against the grid search it replaces. Both must lie on the resultant's
// line of action: the direct point exactly (its moment is the least possible, so never above the
// grid's), the grid point within half a cell diagonal of it. Where the line runs through grid points
// the search ties along it and takes the point nearest the mean start, which is the direct answer.
TEST(GavartVectorsTest, DirectApplicationPointMatchesTheGridSearch)
{
    struct Row {
        const char* name;
        std::vector<std::pair<Point, Point>> vectors; // start, tip
        bool sameGridPoint;
    };
    const Row rows[] = {
        { "one vector up the z axis", { { Point(0, 0, 0), Point(0, 0, 10) } }, true },
        { "equal and opposite", { { Point(0, 0, 0), Point(0, 0, 5) }, { Point(2, 0, 0), Point(2, 0, -5) } }, true },
        { "two parallel", { { Point(2, 0, 0), Point(2, 0, 4) }, { Point(4, 0, 0), Point(4, 0, 4) } }, true },
        { "off the origin", { { Point(10, 10, 0), Point(10, 10, 1) }, { Point(12, 10, 0), Point(12, 10, 1) } }, true },
        { "skew pair", { { Point(1, 2, 3), Point(1, 2, 8) }, { Point(-2, 1, 0), Point(1, 1, 0) } }, false },
        { "perpendicular pair", { { Point(5, 0, 0), Point(5, 0, 4) }, { Point(-5, 0, 0), Point(-5, 3, 0) } }, false },
        { "general", { { Point(0.3f, 0.7f, 1.1f), Point(4, 5, 6) }, { Point(2, 2, 2), Point(2, 3, 2) } }, false },
    };
    const float halfCellDiagonal = 0.25f * std::sqrt(3.0f) / 2.0f;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Vector r, m;
        Point startSum;
        for (const auto& [start, tip] : row.vectors) {
            const Vector v(tip - start);
            r += v;
            m += Vector(start).Cross(v);
            startSum += start;
        }
        const Point b = startSum * (1.0f / float(row.vectors.size()));
        const Point direct = GavartVectors::FindApplicationPoint(m, r, b);
        const Point grid = GavartVectors::FindApplicationPointByGridSearch(m, r, b);

        if (row.sameGridPoint)
            ExpectNear(direct, grid, 1e-5f);
        const double directMoment = (m + Vector(direct * -1.0f).Cross(r)).Length();
        const double gridMoment = (m + Vector(grid * -1.0f).Cross(r)).Length();
        EXPECT_LE(directMoment, gridMoment + 1e-4);
        if (r.Length() > 0.0) {
            // Distance of the grid point from the line through the direct point along r.
            const double offLine = Vector(grid - direct).Cross(r).Length() / r.Length();
            EXPECT_LE(offLine, halfCellDiagonal);
            // And the direct point is the line's point nearest the mean start.
            EXPECT_NEAR(Vector(direct - b).Dot(r), 0.0, 1e-3);
        }
    }
}

TEST(GavartVectorsTest, SumAndSubstraction)
{
    FakeScene scene;
    scene.objects[1] = { Point(0, 0, 0), Point(0, 0, 10) };
    scene.objects[2] = { Point(3, 0, 0), Point(3, 0, 4) };
    scene.objects[102] = { Point(1, 0, 0), Point(1, 0, 0) }; // centre of resistance of results i = 100

    GavartVectors sum(QStringLiteral("sum"), &scene);
    sum.AddInput(1);
    ExpectNear(Point(sum.resultant), Point(0, 0, 10), 1e-5f);
    ExpectNear(sum.applicationPoint, Point(0, 0, 0), 1e-5f);
    ASSERT_EQ(sum.displaySegment.size(), 2u);
    ExpectNear(sum.displaySegment[1], Point(0, 0, 10), 1e-5f);
    EXPECT_TRUE(scene.names.empty());

    sum.AddInput(2);
    ExpectNear(Point(sum.resultant), Point(0, 0, 14), 1e-5f);
    // Line of action at x = 12/14 (moments balance), nearest the mean start (1.5, 0, 0).
    ExpectNear(sum.applicationPoint, Point(12.0f / 14.0f, 0, 0), 1e-5f);
    EXPECT_EQ(sum.segments.size(), 4u);
    // Moment of the displayed resultant about the centre of resistance once results exist.
    sum.results = { 100, 200, 102 };
    sum.Calculate();
    const Vector expected = Vector(Point(12.0f / 14.0f, 0, 0) - Point(1, 0, 0)).Cross(Vector(0, 0, 14));
    ExpectNear(Point(sum.moment), Point(expected), 1e-4f);
    EXPECT_EQ(scene.updates, 2);

    GavartVectors difference(QStringLiteral("difference"), &scene);
    difference.operation = GavartVectors::Substraction;
    difference.AddInput(1);
    difference.AddInput(2);
    EXPECT_EQ(scene.names[1], L"Minuend");
    EXPECT_EQ(scene.names[2], L"Subtrahend");
    ExpectNear(Point(difference.resultant), Point(0, 0, 6), 1e-5f);
    ExpectNear(difference.displaySegment[0], Point(0, 0, 0), 1e-5f);
    ExpectNear(difference.displaySegment[1], Point(0, 0, 10), 1e-5f);

    // A removed input object is skipped.
    scene.objects.erase(2);
    difference.Calculate();
    ExpectNear(Point(difference.resultant), Point(0, 0, 10), 1e-5f);
}

TEST(GavartVectorsTest, WhatCanBeAddedAndOperationNames)
{
    struct Row {
        int operation;
        std::size_t inputs;
        bool vector, point;
        const char* name;
    };
    const Row rows[] = {
        { GavartVectors::Sum, 0, true, false, "[Sum]" },
        { GavartVectors::Sum, 5, true, false, "[Sum]" },
        { GavartVectors::Substraction, 2, true, false, "[Substraction]" },
        { GavartVectors::CoupleReplacement, 0, true, false, "[Couple replacement]" },
        { GavartVectors::CoupleReplacement, 1, false, true, "[Couple replacement]" },
        { GavartVectors::CoupleReplacement, 2, false, true, "[Couple replacement]" },
        { GavartVectors::CoupleReplacement, 3, true, false, "[Couple replacement]" },
        { GavartVectors::CoupleReplacement, 4, false, false, "[Couple replacement]" },
        { 3, 0, true, false, "[Unknown]" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.operation) + "/" + std::to_string(row.inputs));
        GavartVectors calculation(QStringLiteral("c"), nullptr);
        calculation.operation = row.operation;
        calculation.inputs.assign(row.inputs, 7u);
        EXPECT_EQ(calculation.CanAddVector(), row.vector);
        EXPECT_EQ(calculation.CanAddPoint(), row.point);
        EXPECT_EQ(calculation.GetOperationName().toStdString(), row.name);
    }
}

TEST(GavartVectorsTest, CoupleReplacement)
{
    FakeScene scene;
    scene.objects[1] = { Point(0, 0, 0), Point(0, 0, 10) }; // the force
    scene.objects[2] = { Point(4, 0, 0), Point(4, 0, 0) };  // first point
    scene.objects[3] = { Point(4, 0, 6), Point(4, 0, 6) };  // second point
    GavartVectors couple(QStringLiteral("couple"), &scene);
    couple.operation = GavartVectors::CoupleReplacement;
    couple.AddInput(1);
    couple.AddInput(2);
    couple.AddInput(3);
    EXPECT_EQ(scene.names[1], L"Resultant");
    EXPECT_EQ(scene.names[2], L"First point");
    EXPECT_EQ(scene.names[3], L"Second point");
    // Moment of the force about the first point.
    ExpectNear(Point(couple.moment), Point(Vector(-4, 0, 0).Cross(Vector(0, 0, 10))), 1e-5f);
    ExpectNear(couple.centerPoint, Point(4, 0, 0), 1e-5f);

    for (float angle : { 0.0f, 30.0f, -60.0f }) {
        SCOPED_TRACE(angle);
        const CoupleForces forces = GavartVectors::CalculateCouple(Point(0, 0, 0), Point(0, 0, 10), Vector(),
            Point(4, 0, 0), Point(4, 0, 6), angle, couple.moment);
        const float expectedArm = 6.0f * std::cos(angle * float(kPi) / 180.0f);
        EXPECT_NEAR(forces.arm, expectedArm, 1e-4f);
        EXPECT_NEAR(forces.coupleAtFirst.Length(), couple.moment.Length() / expectedArm, 1e-3);
        // A couple: opposite forces whose moment is the moved force's moment.
        ExpectNear(Point(forces.coupleAtFirst + forces.coupleAtSecond), Point(0, 0, 0), 1e-5f);
        const Vector coupleMoment = Vector(Point(4, 0, 6) - Point(4, 0, 0)).Cross(forces.coupleAtSecond);
        EXPECT_NEAR(coupleMoment.Length(), couple.moment.Length(), 1e-3);
        ExpectNear(Point(forces.forceAtFirst), Point(forces.coupleAtFirst + Vector(0, 0, 10)), 1e-4f);
        EXPECT_NEAR(forces.secondPointDistance, 0.0f, 1e-5f);
        // The force plane is y = 0 with the normal -y; the couple starts along -x, perpendicular
        // to P1P2, and turns towards +z as the angle grows.
        Vector direction = forces.coupleAtFirst;
        direction.Normalize();
        const float radians = angle * float(kPi) / 180.0f;
        ExpectNear(Point(direction), Point(-std::cos(radians), 0, std::sin(radians)), 1e-4f);
    }
}

TEST(GavartVectorsTest, MomentMatrixSitsAtTheCentreOnTheLeverPlaneNormal)
{
    struct Row {
        const char* name;
        Point center, start, tip;
        Point origin;     // where the matrix puts (0, 0, 0)
        Vector axis;      // where it turns the local z axis
    };
    const Row rows[] = {
        { "centre beside the force", Point(1, 0, 0), Point(0, 0, 0), Point(0, 0, 10), Point(1, 0, 0), Vector(0, -1, 0) },
        { "centre on the start", Point(0, 0, 0), Point(0, 0, 0), Point(0, 0, 10), Point(0.01f, 0.01f, 0.01f),
            Vector(0.70710678f, -0.70710678f, 0) },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Matrix m = GavartVectors::GetMomentMatrix(row.center, row.start, row.tip);
        ExpectNear(Point(float(m.m[12]), float(m.m[13]), float(m.m[14])), row.origin, 1e-5f);
        ExpectNear(Point(float(m.m[8]), float(m.m[9]), float(m.m[10])), Point(row.axis), 1e-4f);
    }

    FakeScene scene;
    GavartVectors sum(QStringLiteral("sum"), &scene);
    EXPECT_TRUE(sum.GetMomentMatrix() == Matrix()); // no results yet
    scene.objects[1] = { Point(0, 0, 0), Point(0, 0, 10) };
    scene.objects[100100] = { Point(0, 0, 0), Point(0, 0, 10) };
    scene.objects[100300] = { Point(1, 0, 0), Point(1, 0, 0) };
    sum.inputs = { 1 };
    sum.results = { 100100, 100200, 100300 };
    EXPECT_EQ(sum.GetMomentMatrix().m[12], 1.0);
    scene.objects.erase(100300); // the sphere failed to import
    EXPECT_TRUE(sum.GetMomentMatrix() == Matrix());
}

} // namespace
