/*
 * Checks that Clone() gives an equal but separate object for the measurement kinds in a table of
 * makers. Fill() sets a fresh measurement to recognisable values, Clone() duplicates it and
 * ExpectSame() compares the two; the original is then changed to show that the copy does not
 * follow. The second test covers state that the common accessors do not reach: a reference id, a
 * segment's finished flag and a plane reference.
 */
#include "zelk/measurements/AngleMeasurement.h"
#include "zelk/measurements/CustomPlane.h"
#include "zelk/measurements/OverbiteMeasurement.h"
#include "zelk/measurements/OverjetMeasurement.h"
#include "zelk/measurements/PlaneToPlaneMeasurement.h"
#include "zelk/measurements/PointToLineMeasurement.h"
#include "zelk/measurements/PointToPTPMeasurement.h"
#include "zelk/measurements/PointToPlaneMeasurement.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/measurements/ReferencePointMeasurement.h"
#include "zelk/measurements/SegmentAreaMeasurement.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Zelk::Measurements;

namespace {

// Every field the base keeps, set away from its default so a forgotten copy shows.
void Fill(Measurement& m)
{
    m.SetName(L"Molar width");
    m.SetVisible(false);
    m.SetSkipped(true);
    m.SetProjected(true);
    m.SetKind(3);
    m.SetColor(Zelk::Geometry::Color(0.25f, 0.5f, 0.75f, 1.0f));
    m.GetStoredField()[4] = 9;
    // A kind that starts without points gets two, so the loop below and the test's use of index 0
    // have something to work on.
    if (m.GetPoints().empty())
        m.GetPoints().resize(2);
    for (std::size_t i = 0; i < m.GetPoints().size(); ++i) {
        // Positions and object types differ from point to point (x is 1, 2, ... and the type 40,
        // 41, ...), so swapped or repeated points would show.
        m.GetPoints()[i].point.position = Zelk::Math::Point(float(i) + 1.0f, 2.0f, -3.0f);
        m.GetPoints()[i].point.objectType = 40 + int(i);
        m.GetPoints()[i].defined = i % 2 == 0;
    }
}

void ExpectSame(const Measurement& a, const Measurement& b)
{
    EXPECT_EQ(a.GetMeasurementType(), b.GetMeasurementType());
    EXPECT_EQ(a.GetName(), b.GetName());
    EXPECT_EQ(a.IsVisible(), b.IsVisible());
    EXPECT_EQ(a.IsSkipped(), b.IsSkipped());
    EXPECT_EQ(a.IsProjected(), b.IsProjected());
    EXPECT_EQ(a.GetKind(), b.GetKind());
    EXPECT_EQ(a.GetColor().g, b.GetColor().g);
    EXPECT_EQ(a.GetStoredField(), b.GetStoredField());
    // An assertion, because the loop below indexes b with a's size.
    ASSERT_EQ(a.GetPoints().size(), b.GetPoints().size());
    for (std::size_t i = 0; i < a.GetPoints().size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a.GetPoints()[i].defined, b.GetPoints()[i].defined);
        EXPECT_EQ(a.GetPoints()[i].point.objectType, b.GetPoints()[i].point.objectType);
        EXPECT_EQ(a.GetPoints()[i].point.position.x, b.GetPoints()[i].point.position.x);
    }
}

} // namespace

TEST(MeasurementCloneTest, EveryKindClonesItsTypeAndState)
{
    // Makers instead of finished objects, so each round fills, clones and changes a measurement of
    // its own.
    const std::function<std::unique_ptr<Measurement>()> makers[] = {
        [] { return std::make_unique<PointToPointMeasurement>(); },
        [] { return std::make_unique<AngleMeasurement>(); },
        [] { return std::make_unique<OverjetMeasurement>(); },
        [] { return std::make_unique<OverbiteMeasurement>(); },
        [] { return std::make_unique<PointToPlaneMeasurement>(); },
        [] { return std::make_unique<PlaneToPlaneMeasurement>(); },
        [] { return std::make_unique<SegmentMeasurement>(); },
        [] { return std::make_unique<SegmentAreaMeasurement>(); },
        [] { return std::make_unique<ReferencePointMeasurement>(); },
        [] { return std::make_unique<PointToLineMeasurement>(2); },
        [] { return std::make_unique<PointToPTPMeasurement>(61); },
    };
    for (const auto& make : makers) {
        std::unique_ptr<Measurement> original = make();
        SCOPED_TRACE(static_cast<int>(original->GetMeasurementType()));
        Fill(*original);
        const std::unique_ptr<Measurement> copy = original->Clone();
        ASSERT_NE(copy, nullptr);
        ExpectSame(*original, *copy);
        // The copy is independent of the original.
        original->GetPoints()[0].defined = false;
        original->SetName(L"changed");
        // Fill() left point 0 defined (0 % 2 == 0). Clearing it in the original must not reach the
        // copy, which it would if the two shared their points.
        EXPECT_TRUE(copy->GetPoints()[0].defined);
        EXPECT_EQ(copy->GetName(), L"Molar width");
    }
}

TEST(MeasurementCloneTest, KindFieldsAndPlanesComeAlong)
{
    PointToPTPMeasurement toLine(61);
    auto copied = toLine.Clone();
    // The cast to a reference throws std::bad_cast when the clone has another type, so a sliced
    // copy fails the test here.
    EXPECT_EQ(dynamic_cast<PointToPTPMeasurement&>(*copied).GetReferenceId(), 61);

    SegmentMeasurement segment;
    segment.SetAllFinished(true);
    EXPECT_TRUE(dynamic_cast<SegmentMeasurement&>(*segment.Clone()).IsAllFinished());

    // A plane measurement's clone refers to the same custom plane, and keeps its own plane copy.
    PointToPlaneMeasurement toPlane;
    toPlane.GetPlane().plane = std::make_shared<CustomPlane>();
    toPlane.GetPlane().copy.d = 4.0;
    auto planeCopy = toPlane.Clone();
    auto& ref = dynamic_cast<PointToPlaneMeasurement&>(*planeCopy).GetPlane();
    // Compares the shared pointers themselves: both measurements must hold the very same plane
    // object, not two equal ones.
    EXPECT_EQ(ref.plane, toPlane.GetPlane().plane);
    EXPECT_EQ(ref.copy.d, 4.0);
}
