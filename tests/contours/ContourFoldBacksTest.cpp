// A contour's points where its line turns back the way it came, as down a crown's steep side.
#include "GeneratedWorkingJaw.h"

#include "zelk/contours/ContourFoldBacks.h"
#include "support/JawCrownCutSteps.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <vector>

using Zelk::Contours::RemoveFoldBacks;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Point;

namespace {

// The crowns' feet lie down the z axis.
const Zelk::Math::VectorD kDown(0, 0, -1);

std::vector<GeometryObjectPoint> Loop(const std::vector<Point>& at)
{
    std::vector<GeometryObjectPoint> points;
    for (const Point& p : at) {
        points.emplace_back(p.x, p.y, p.z);
        points.back().elementIndex = static_cast<int>(points.size());
    }
    return points;
}

std::vector<Point> Positions(const std::vector<GeometryObjectPoint>& points)
{
    std::vector<Point> at;
    for (const GeometryObjectPoint& p : points)
        at.push_back(p.position);
    return at;
}

// Lower 41 and 42 of the jaw whose crowns bulge 0.6 mm over their foot on 0.1 mm cells, clicked round
// 0.3 mm out with a click in each valley, their lines as they were settled against each other down
// their contact: there 42's runs down its side, up 1.5 mm and down again, and cut so 42 came out with
// a hole beside it. The jaw's axis the two were settled along.
const Point kSettled41[] = { { -1.404f, 16.639f, 3.069f }, { -2.003f, 16.610f, 2.890f },
    { -2.642f, 16.468f, 2.926f }, { -3.122f, 16.481f, 3.056f }, { -3.593f, 16.472f, 3.210f },
    { -4.029f, 16.574f, 3.477f }, { -4.447f, 16.768f, 4.231f }, { -4.462f, 16.765f, 4.115f },
    { -4.645f, 16.903f, 3.950f }, { -4.841f, 17.343f, 6.204f }, { -4.856f, 17.253f, 5.365f },
    { -4.915f, 17.732f, 7.646f }, { -4.906f, 17.764f, 7.647f }, { -4.938f, 17.878f, 7.917f },
    { -4.993f, 18.039f, 8.033f }, { -5.026f, 18.316f, 8.330f }, { -5.062f, 18.424f, 8.403f },
    { -5.116f, 18.684f, 8.576f }, { -5.192f, 19.181f, 8.712f }, { -5.238f, 19.649f, 8.598f },
    { -5.255f, 20.120f, 8.495f }, { -5.295f, 20.599f, 8.452f }, { -5.380f, 21.043f, 8.202f },
    { -5.386f, 21.133f, 8.047f }, { -5.451f, 21.446f, 7.568f }, { -5.489f, 21.691f, 6.874f },
    { -5.518f, 21.837f, 6.024f }, { -5.518f, 21.837f, 6.019f }, { -5.560f, 22.085f, 4.319f },
    { -5.429f, 22.481f, 3.882f }, { -5.395f, 22.522f, 3.857f }, { -5.112f, 22.727f, 3.672f },
    { -4.766f, 22.944f, 3.403f }, { -4.417f, 23.147f, 3.143f }, { -4.042f, 23.311f, 2.941f },
    { -3.625f, 23.415f, 2.819f }, { -3.162f, 23.471f, 2.768f }, { -2.653f, 23.520f, 2.761f },
    { -2.122f, 23.594f, 2.792f }, { -1.582f, 23.703f, 2.890f }, { -1.045f, 23.793f, 3.081f },
    { -0.526f, 23.795f, 3.313f }, { -0.044f, 23.685f, 3.476f }, { 0.296f, 23.478f, 3.550f },
    { 0.452f, 23.222f, 3.630f }, { 0.286f, 22.916f, 3.836f }, { 0.031f, 22.684f, 4.051f },
    { -0.003f, 22.437f, 4.837f }, { -0.014f, 22.262f, 6.271f }, { -0.025f, 22.198f, 6.727f },
    { -0.008f, 21.962f, 7.353f }, { -0.001f, 21.676f, 7.774f }, { -0.000f, 21.655f, 7.813f },
    { 0.001f, 21.230f, 8.271f }, { 0.008f, 20.768f, 8.451f }, { -0.004f, 20.287f, 8.490f },
    { -0.023f, 19.809f, 8.543f }, { -0.025f, 19.334f, 8.618f }, { -0.011f, 18.818f, 8.386f },
    { 0.004f, 18.271f, 7.908f }, { -0.041f, 17.948f, 7.423f }, { -0.008f, 17.637f, 5.159f },
    { -0.151f, 17.291f, 4.250f }, { -0.375f, 17.009f, 3.746f }, { -0.807f, 16.759f, 3.436f } };
const Point kSettled42[] = { { -6.077f, 16.186f, 3.048f }, { -6.710f, 15.967f, 3.014f },
    { -7.355f, 15.902f, 3.001f }, { -7.990f, 15.705f, 3.112f }, { -8.478f, 15.589f, 3.329f },
    { -8.993f, 15.624f, 3.604f }, { -9.483f, 15.780f, 3.879f }, { -9.700f, 15.834f, 3.982f },
    { -9.788f, 15.885f, 4.668f }, { -9.809f, 15.927f, 5.143f }, { -9.902f, 16.282f, 6.967f },
    { -9.999f, 16.440f, 7.511f }, { -10.113f, 16.723f, 7.928f }, { -10.230f, 17.003f, 8.177f },
    { -10.346f, 17.202f, 8.353f }, { -10.504f, 17.537f, 8.663f }, { -10.575f, 17.841f, 8.620f },
    { -10.618f, 18.067f, 8.530f }, { -10.669f, 18.350f, 8.498f }, { -10.744f, 18.640f, 8.503f },
    { -10.825f, 18.930f, 8.521f }, { -10.885f, 19.210f, 8.310f }, { -10.998f, 19.487f, 8.162f },
    { -11.088f, 19.778f, 7.998f }, { -11.180f, 20.055f, 7.836f }, { -11.216f, 20.278f, 7.300f },
    { -11.270f, 20.495f, 6.760f }, { -11.281f, 20.618f, 6.194f }, { -11.371f, 20.841f, 4.509f },
    { -11.204f, 20.999f, 4.233f }, { -10.994f, 21.335f, 3.708f }, { -10.686f, 21.627f, 3.420f },
    { -10.371f, 21.823f, 3.190f }, { -10.045f, 22.014f, 3.005f }, { -9.693f, 22.166f, 2.890f },
    { -9.288f, 22.286f, 2.833f }, { -8.820f, 22.410f, 2.811f }, { -8.311f, 22.573f, 2.803f },
    { -7.806f, 22.778f, 2.818f }, { -7.296f, 22.988f, 2.907f }, { -6.793f, 23.138f, 3.098f },
    { -6.309f, 23.169f, 3.345f }, { -5.881f, 23.054f, 3.558f }, { -5.582f, 22.814f, 3.719f },
    { -5.426f, 22.498f, 3.872f }, { -5.429f, 22.481f, 3.882f }, { -5.560f, 22.085f, 4.319f },
    { -5.518f, 21.837f, 6.019f }, { -5.518f, 21.836f, 6.034f }, { -5.517f, 21.834f, 6.049f },
    { -5.483f, 21.654f, 7.025f }, { -5.504f, 21.481f, 7.472f }, { -5.422f, 21.208f, 7.923f },
    { -5.380f, 21.043f, 8.202f }, { -5.295f, 20.599f, 8.452f }, { -5.255f, 20.120f, 8.495f },
    { -5.245f, 19.834f, 8.606f }, { -5.247f, 19.812f, 8.655f }, { -5.241f, 19.737f, 8.555f },
    { -5.238f, 19.649f, 8.598f }, { -5.192f, 19.181f, 8.712f }, { -5.116f, 18.684f, 8.576f },
    { -5.007f, 18.155f, 8.137f }, { -4.998f, 17.995f, 8.043f }, { -4.938f, 17.878f, 7.917f },
    { -4.856f, 17.253f, 5.365f }, { -4.866f, 17.409f, 6.892f }, { -4.841f, 17.343f, 6.204f },
    { -4.645f, 16.903f, 3.950f }, { -4.462f, 16.765f, 4.115f }, { -4.346f, 16.462f, 3.629f },
    { -4.603f, 16.376f, 3.682f }, { -5.035f, 16.329f, 3.620f }, { -5.514f, 16.317f, 3.377f } };
const Zelk::Math::VectorD kJawAxis(0.0115, -0.1321, -0.9912);

// The number of loops the border of the faces labelled so runs in.
int BorderLoops(const std::vector<Zelk::Geometry::WorkingFace>& faces, std::size_t vertexCount, int label)
{
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> uses;
    for (const Zelk::Geometry::WorkingFace& f : faces)
        if (!f.removed && f.partNumber == label)
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t a = f.face.indices[k], b = f.face.indices[(k + 1) % 3];
                ++uses[{ std::min(a, b), std::max(a, b) }];
            }
    std::vector<std::uint32_t> root(vertexCount);
    std::iota(root.begin(), root.end(), 0u);
    const auto of = [&root](std::uint32_t v) {
        while (root[v] != v)
            v = root[v] = root[root[v]];
        return v;
    };
    std::vector<std::uint32_t> onBorder;
    for (const auto& [edge, count] : uses)
        if (count == 1) {
            root[of(edge.first)] = of(edge.second);
            onBorder.push_back(edge.first);
        }
    std::set<std::uint32_t> loops;
    for (std::uint32_t v : onBorder)
        loops.insert(of(v));
    return static_cast<int>(loops.size());
}

} // namespace

TEST(ContourFoldBacksTest, ALineSettledDownABulgingSideAndBackCutsItsCrownWholeOnceItNoLongerTurnsBack)
{
    ContourTest::WorkingJaw jaw = ContourTest::GeneratedWorkingJaw("bulging 0.6 on 0.1 mm cells");
    ContourTest::Scene scene;
    constexpr int k41 = 24, k42 = 25;
    ToothContour contour41(&scene), contour42(&scene);
    contour41.SetToothName(k41);
    contour42.SetToothName(k42);
    for (const Point& p : kSettled41)
        contour41.GetPoints().emplace_back(p.x, p.y, p.z);
    for (const Point& p : kSettled42)
        contour42.GetPoints().emplace_back(p.x, p.y, p.z);
    // The points where 42's line turns back go, from 41's too where it holds them: what they share
    // stays shared.
    std::vector<std::vector<GeometryObjectPoint>> lines { contour41.GetPoints(), contour42.GetPoints() };
    Zelk::Contours::RemoveFoldBacksTogether(lines, kJawAxis);
    EXPECT_LT(lines[1].size(), contour42.GetPoints().size());
    const auto holds = [](const std::vector<GeometryObjectPoint>& line, const Point& p) {
        return std::any_of(
            line.begin(), line.end(), [&p](const GeometryObjectPoint& q) { return q.position == p; });
    };
    for (const GeometryObjectPoint& p : contour42.GetPoints())
        if (holds(contour41.GetPoints(), p.position)) {
            EXPECT_EQ(holds(lines[0], p.position), holds(lines[1], p.position));
        }
    contour41.GetPoints() = lines[0];
    contour42.GetPoints() = lines[1];
    const Zelk::Contours::JawCrownCut cut = JawCrownCutSteps::CutAndLabel(
        jaw.faces, jaw.vertices, { { k41, &contour41 }, { k42, &contour42 } }, kJawAxis);
    ASSERT_EQ(cut.failedSegment, (std::vector<int> { -1, -1 }));
    ASSERT_EQ(cut.taken, (std::vector<int> { k41, k42 }));
    for (int tooth : { k41, k42 })
        EXPECT_EQ(BorderLoops(jaw.faces, jaw.vertices.size(), tooth + Zelk::Contours::kCrownLabelOffset), 1)
            << tooth;
}

// Two neighbours settled against each other share the points of the line they meet along: one that
// goes where one of them turns back goes from the other too, so that they still meet along one line, and a
// point the user put by hand stays in both.
TEST(ContourFoldBacksTest, APointOfTheSharedLineGoesFromBothNeighbours)
{
    // Down the wall x = 0 between them: the left one, round x < 0, runs from the top down to low,
    // back up to the tip and on down; the right one, round x > 0, straight up through the tip.
    const Point top(0, 4, 6), low(0, 3.5f, 2), tip(0, 3.7f, 3), foot(0, 0, 0);
    const std::vector<Point> left { top, low, tip, foot, Point(-4, 0, 0), Point(-4, 4, 6) };
    const std::vector<Point> right { Point(4, 4, 6), Point(4, 0, 0), foot, tip, top };
    for (const bool placed : { false, true }) {
        SCOPED_TRACE(placed ? "the tip put by hand" : "as settled");
        std::vector<std::vector<GeometryObjectPoint>> lines { Loop(left), Loop(right) };
        Zelk::Contours::RemoveFoldBacksTogether(
            lines, kDown, [&](std::size_t, const Point& at) { return placed && at == tip; });
        const auto without = [&tip, placed](std::vector<Point> points) {
            if (!placed)
                points.erase(std::find(points.begin(), points.end(), tip));
            return points;
        };
        EXPECT_EQ(Positions(lines[0]), without(left));
        EXPECT_EQ(Positions(lines[1]), without(right));
    }
}

TEST(ContourFoldBacksTest, PointsWhereTheLineTurnsBackGoAndTheRestStayInOrder)
{
    // A square round a crown's foot, its last side running down a wall at x = 0 (z up).
    const Point a(0, 0, 0), b(4, 0, 0), c(4, 4, 0), d(0, 4, 0);
    const struct {
        const char* name;
        std::vector<Point> loop;
        std::vector<bool> kept;
        std::vector<Point> staying;
    } rows[] = {
        { "no turn back: a square", { a, b, c, d }, {}, { a, b, c, d } },
        { "a sharp corner that does not turn back (150 degrees)",
            { a, b, Point(0.536f, 2, 0), Point(-3, 1, 0) }, {},
            { a, b, Point(0.536f, 2, 0), Point(-3, 1, 0) } },
        // Down the wall, up 1.5 and down again: the top goes.
        { "up the wall and back",
            { a, b, c, d, Point(0, 3, 2), Point(0, 2.9f, 3.5f), Point(0, 2.95f, 2.8f), Point(0, 1, 0) }, {},
            { a, b, c, d, Point(0, 3, 2), Point(0, 2.95f, 2.8f), Point(0, 1, 0) } },
        // Coming along the crown's top and down the wall 2.5, back up 1.5, down 0.7 and on down, as
        // a settled line ran: it keeps to the lowest it reached, the runs back up from there going.
        { "turning back at the foot",
            { a, b, Point(4, 4, 8), Point(0.1f, 4, 8), Point(0, 3.9f, 7.9f), Point(0, 3.25f, 5.4f),
                Point(0, 3.4f, 6.9f), Point(0, 3.34f, 6.2f), Point(0, 2.9f, 3.95f) },
            {},
            { a, b, Point(4, 4, 8), Point(0.1f, 4, 8), Point(0, 3.9f, 7.9f), Point(0, 3.25f, 5.4f),
                Point(0, 2.9f, 3.95f) } },
        { "a point put by hand stays",
            { a, b, c, d, Point(0, 3, 2), Point(0, 2.9f, 3.5f), Point(0, 2.95f, 2.8f), Point(0, 1, 0) },
            { false, false, false, false, false, true, false, false },
            { a, b, c, d, Point(0, 3, 2), Point(0, 2.9f, 3.5f), Point(0, 2.95f, 2.8f), Point(0, 1, 0) } },
        // Where the loop closes: the turn at the first point counts as at any other.
        { "at the first point",
            { Point(0, 2.9f, 3.5f), Point(0, 2.95f, 2.8f), Point(0, 1, 0), a, b, c, d, Point(0, 3, 2) }, {},
            { Point(0, 2.95f, 2.8f), Point(0, 1, 0), a, b, c, d, Point(0, 3, 2) } },
        { "a point twice over is no turn", { a, b, b, c, d }, {}, { a, b, b, c, d } },
        { "three points stay whatever they do", { a, b, Point(2, 0, 0) }, {}, { a, b, Point(2, 0, 0) } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<GeometryObjectPoint> points = Loop(row.loop);
        const std::vector<Point> removed = RemoveFoldBacks(points, kDown, row.kept);
        EXPECT_EQ(Positions(points), row.staying);
        EXPECT_EQ(removed.size(), row.loop.size() - row.staying.size());
        for (const Point& p : removed)
            EXPECT_EQ(std::count(row.staying.begin(), row.staying.end(), p), 0);
        // The points that stay keep what they knew of their faces.
        for (const GeometryObjectPoint& p : points)
            EXPECT_EQ(p.position, row.loop[static_cast<std::size_t>(p.elementIndex - 1)]);
    }
}
