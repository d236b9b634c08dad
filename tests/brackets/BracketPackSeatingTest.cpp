// Brackets of a real pack, reached through the bracket hub from the program folder, seated on
// generated crowns.
#include "GeneratedCrown.h"

#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/brackets/BracketMesh.h"
#include "zelk/brackets/BracketVectors.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/history/Gesture.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/ValueForms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

using Zelk::Brackets::BracketCatalogue;
using Zelk::Brackets::BracketMeshSource;
using Zelk::Brackets::ToothBracket;
using Zelk::Brackets::ToothSurface;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

constexpr int kPack = 108;

// Keeps a crown and its bracket together, because the distance checks need the same surface the
// bracket was placed on.
struct Seated {
    ToothSurface tooth;
    ToothBracket bracket;
};

// The steps depend on each other: the reference points are picked on the crown and the pack is
// chosen before the bracket is placed, because the placing uses those points and the pack's own
// distance from the edge. The number of rings sets how fine the crown's mesh is.
Seated Seat(const GeneratedCrown::Shape& shape, int toothIndex, int rings = 48)
{
    Seated seated { GeneratedCrown::Make(shape, rings, rings), ToothBracket(nullptr, toothIndex, 0) };
    GeneratedCrown::PickPoints(seated.bracket, shape);
    seated.bracket.GetSettings().SetLibraryNr(kPack);
    seated.bracket.PlaceOnTooth(seated.tooth, seated.bracket.GetDistanceToEdgeOfPack());
    return seated;
}

// The bracket's normal turned towards the tooth, as the seating drops it.
Vector TowardsTooth(const ToothBracket& bracket)
{
    // The frame normal can point either way. Its dot product with the line from position point 1
    // to the centre of the reference points tells which: a negative value means it points away
    // from the tooth, and it is turned round.
    const auto& s = bracket.GetSettings();
    Point p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = s.positionPoints[i].position;
    const Vector n = Zelk::Brackets::GetFrameNormal(p);
    return n.Dot(Vector(s.GetReferenceCenter() - p[1])) < 0.0f ? -n : n;
}

// Distances of the critical points to the tooth along the bracket's normal; a miss is left out.
std::vector<float> CriticalDistances(const Seated& seated)
{
    // The pack gives its critical points in the bracket's own coordinates, so each is moved by the
    // position matrix before the distance is taken. Should the query fail, EXPECT records it and
    // goes on with no points; the caller then stops on the empty list.
    std::vector<Point> critical;
    const auto& s = seated.bracket.GetSettings();
    EXPECT_TRUE(BracketMeshSource::GetCriticalPoints(s.library, s.type, s.tork, critical));
    const Zelk::Math::Matrix h = seated.bracket.GetPositionMatrix();
    const Vector w = TowardsTooth(seated.bracket);
    std::vector<float> distances;
    for (const Point& c : critical) {
        Point hit;
        float d = 0.0f;
        if (seated.bracket.DistanceToTooth(seated.tooth, c * h, w, hit, d, false))
            distances.push_back(d);
    }
    return distances;
}

} // namespace

TEST(BracketPackSeatingTest, PackIsThere)
{
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the name begins with the text, whatever follows it.
    ASSERT_EQ(BracketCatalogue::GetLibraryName(kPack).rfind("PasiveSL", 0), 0u) << "pack 108 beside the test";
    EXPECT_EQ(BracketCatalogue::GetFirstLibraryNumber(), 103);
}

TEST(BracketPackSeatingTest, SeatedBracketTouchesWithoutEntering)
{
    struct Row {
        const char* name;
        GeneratedCrown::Shape shape;
        int toothIndex;
        int rings;
    };
    // The rows vary one thing at a time: mesh fineness from 24 to 100 rings, the crown's turn
    // round the arch, and the jaw. The lower teeth use the same crown shapes as the upper ones, so
    // just the tooth index differs there.
    const Row rows[] = { { "upper lateral incisor", GeneratedCrown::Incisor(), 1, 48 },
        { "upper first molar", GeneratedCrown::Molar(), 5, 48 }, { "fine incisor", GeneratedCrown::Incisor(), 1, 100 },
        { "fine molar", GeneratedCrown::Molar(), 5, 100 }, { "coarse incisor", GeneratedCrown::Incisor(), 1, 24 },
        { "incisor turned round the arch", GeneratedCrown::OnArch(GeneratedCrown::Incisor(), 2, 28, 20.0f), 1, 48 },
        { "molar turned round the arch", GeneratedCrown::OnArch(GeneratedCrown::Molar(), 25, 28, 25.0f), 13, 48 },
        { "lower incisor", GeneratedCrown::Incisor(), 17, 48 }, { "lower molar", GeneratedCrown::Molar(), 29, 48 } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Seated seated = Seat(row.shape, row.toothIndex, row.rings);
        const auto& s = seated.bracket.GetSettings();
        EXPECT_TRUE(s.positioned);
        EXPECT_TRUE(s.onWire);
        // A cut through a row of vertices stays on the crown (its outline is under 40 mm).
        EXPECT_LT(seated.bracket.GetCrossSectionLength(), 40.0f);
        const std::vector<float> d = CriticalDistances(seated);
        // An ASSERT, because min_element on an empty list returns the end, which must not be read.
        ASSERT_FALSE(d.empty());
        // Rounding leaves a touching point a hair either side of the surface: within 1e-4 it touches.
        EXPECT_GE(*std::min_element(d.begin(), d.end()), -1e-4f);
        // Together with the bound above this holds the nearest critical point between -0.0001 and
        // 0.0001: none enters the crown and at least one touches it.
        EXPECT_LE(std::abs(*std::min_element(d.begin(), d.end())), 1e-4f);
        // On the outer face, near where the pack puts the slot from the biting edge.
        const Point slot = seated.bracket.GetSlotPoint();
        // Both sides are distances from the z axis. The slot has to be farther out than the
        // crown's centre line, which would fail if the bracket had landed on the inner face.
        EXPECT_GT(std::hypot(slot.x, slot.y), std::hypot(row.shape.Place(0, row.shape.centre.y, 0).x,
                                                  row.shape.Place(0, row.shape.centre.y, 0).y));
        EXPECT_NEAR(seated.bracket.GetDistanceToEdge(), seated.bracket.GetDistanceToEdgeOfPack(), 0.2f);
    }
}

TEST(BracketPackSeatingTest, RockingRanges)
{
    struct Row {
        int number;
        int first, last, step;
    };
    // In these rows the place within each group of eight decides: 0, 2, 4 and 28 (28 = 3 x 8 + 4)
    // take the narrow range, while 5, 13, 21 and 30 take one twice as wide with twice the step.
    const Row rows[] = { { 0, -30, 28, 2 }, { 2, -30, 28, 2 }, { 4, -30, 28, 2 }, { 5, -60, 56, 4 }, { 13, -60, 56, 4 },
        { 21, -60, 56, 4 }, { 30, -60, 56, 4 }, { 28, -30, 28, 2 } };
    for (const Row& row : rows) {
        const ToothBracket::RockingRange r = ToothBracket::GetRockingRange(row.number);
        EXPECT_EQ(r.first, row.first) << row.number;
        EXPECT_EQ(r.last, row.last) << row.number;
        EXPECT_EQ(r.step, row.step) << row.number;
        // Both ranges give the same number of positions, ends included: (28 + 30) / 2 + 1 = 30 and
        // (56 + 60) / 4 + 1 = 30.
        EXPECT_EQ((r.last - r.first) / r.step + 1, 30);
    }
}

TEST(BracketPackSeatingTest, AfterPositioningRefusesAValueThatBringsThePackNearerThanTheClearance)
{
    const Zelk::History::GestureScope unrecorded(Zelk::History::kUnrecorded); // the edits here are no undo steps
    Seated seated = Seat(GeneratedCrown::Incisor(), 1);
    ToothBracket& bracket = seated.bracket;
    bracket.SetAfterPositioningMode(true, &seated.tooth);
    ASSERT_TRUE(bracket.IsAfterPositioningMode());
    // Half a millimetre out is fine; 0.3 mm in from the seat brings a critical point within 0.01 mm.
    EXPECT_TRUE(bracket.SetOffsetAfterPositioning(seated.tooth, 0.5f, false));
    EXPECT_FLOAT_EQ(bracket.GetOffsetAfterPositioning(), 0.5f);
    const auto before = bracket.GetSettings().positionPoints[1].position;
    // The value counts from the seat and not from the current 0.5, so this asks for 0.3 inwards of
    // the seat. A refusal has to leave both the stored offset and the position points as they
    // were.
    EXPECT_FALSE(bracket.SetOffsetAfterPositioning(seated.tooth, -0.3f, false));
    EXPECT_FLOAT_EQ(bracket.GetOffsetAfterPositioning(), 0.5f);
    EXPECT_EQ(bracket.GetSettings().positionPoints[1].position, before);
    // Forced, it is kept.
    EXPECT_TRUE(bracket.SetOffsetAfterPositioning(seated.tooth, -0.3f, true));
    EXPECT_FLOAT_EQ(bracket.GetOffsetAfterPositioning(), -0.3f);
}

// Whole teeth per worker, as the placement job hands them out: the poses do not depend on the count.
TEST(BracketPackSeatingTest, PosesDoNotDependOnTheWorkerCount)
{
    // Builds the same 28 teeth afresh on each call, places them with the given number of threads
    // and returns the position points in tooth order, so two results can be compared entry by
    // entry.
    const auto placeAll = [](unsigned workers) {
        std::vector<GeneratedCrown::Shape> shapes;
        for (int i = 0; i < 28; ++i) {
            // Each run of seven ends with two molars: 5 and 6, then 12 and 13, and so on.
            const bool molar = i % 7 >= 5;
            shapes.push_back(GeneratedCrown::OnArch(
                molar ? GeneratedCrown::Molar() : GeneratedCrown::Incisor(), i, 28, molar ? 30.0f : 22.0f));
        }
        std::vector<Seated> seated;
        seated.reserve(shapes.size());
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            // Tooth indices go in groups of eight, of which the last is left out here: 6 stays 6,
            // 7 becomes 8 and 27 becomes 3 x 8 + 6 = 30.
            const int index = int(i / 7) * 8 + int(i % 7);
            seated.push_back({ GeneratedCrown::Make(shapes[i], 32, 32), ToothBracket(nullptr, index, 0) });
            GeneratedCrown::PickPoints(seated.back().bracket, shapes[i]);
        }
        std::vector<std::thread> threads;
        for (unsigned w = 0; w < workers; ++w)
            threads.emplace_back([&, w]() {
                // Worker w takes every tooth whose place leaves w when divided by the worker
                // count: with eight workers, worker 0 takes 0, 8, 16 and 24. No tooth is given to
                // two threads, and the vector is not resized while they run.
                for (std::size_t i = w; i < seated.size(); i += workers) {
                    // Besides its own record, this sets the last used library, which the records
                    // share. The threads all store the same number, and the last line of the test
                    // reads it back.
                    seated[i].bracket.GetSettings().SetLibraryNr(kPack);
                    seated[i].bracket.PlaceOnTooth(
                        seated[i].tooth, seated[i].bracket.GetDistanceToEdgeOfPack());
                }
            });
        // The threads use the local vector by reference, so they must have ended before the
        // results are read and the vector goes away.
        for (std::thread& t : threads)
            t.join();
        for (const Seated& s : seated)
            EXPECT_TRUE(s.bracket.GetSettings().positioned) << s.bracket.GetToothIndex();
        std::vector<Point> poses;
        for (const Seated& s : seated)
            for (const auto& p : s.bracket.GetSettings().positionPoints)
                poses.push_back(p.position);
        return poses;
    };
    const std::vector<Point> one = placeAll(1);
    const std::vector<Point> eight = placeAll(8);
    ASSERT_EQ(one.size(), eight.size());
    for (std::size_t i = 0; i < one.size(); ++i) {
        // Compared without a tolerance: each tooth should go through the same arithmetic on
        // whichever thread it lands, so even a difference in the last digit counts as a failure.
        EXPECT_EQ(one[i].x, eight[i].x) << i;
        EXPECT_EQ(one[i].y, eight[i].y) << i;
        EXPECT_EQ(one[i].z, eight[i].z) << i;
    }
    EXPECT_EQ(Zelk::Brackets::BracketSettings::GetLastUsedLibrary(), kPack);
}
