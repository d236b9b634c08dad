/*
 * Checks three kinds of scene refresh: the occlusion update, saving visibility and invalidating
 * buffers, and the query for upper tooth movement. Objects enter the scene through one helper, and
 * their parameters are then written directly, so each answer rests on values set just before the
 * call.
 */
#include "support/SceneParameters.h"
#include "SceneEventRecorder.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"

#include <gtest/gtest.h>

#include <cfloat>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;

namespace {

// The new object is handed to the scene through AdoptObject; the tests use the returned pointer to
// set and read parameters and do not delete it.
GeometryObject* Add(Geometry& scene, int code)
{
    auto* object = new GeometryObject(&scene, false, NamedMatricesOf(&scene));
    object->SetType(static_cast<unsigned>(code));
    ItemsOf(scene).AdoptObject(object);
    return object;
}

} // namespace

TEST(GeometryRefreshTest, OcclusionOnlyWhenItsColouringIsShown)
{
    struct Row {
        const char* name;
        bool shown;
        int kind;
        bool runs;
    };
    const Row rows[] = {
        { "off", false, 1, false },
        { "collision colouring", true, 2, false },
        { "occlusion colouring", true, 1, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        SceneTest::SceneEventRecorder events;
        // Attached before the two setters run, so an event from them would be counted too; the
        // exact counts of 1 and 0 below need Quietly to raise neither.
        NotificationsOf(scene).AddObserver(&events);
        auto* runner = reinterpret_cast<Zelk::Utils::Progress*>(&events);
        RecordsOf(scene).SetProgress(runner);
        SceneTest::Quietly(ParametersOf(scene), [&](auto& s) { s.SetOcclusionShown(row.shown); });
        SceneTest::Quietly(ParametersOf(scene), [&](auto& s) { s.SetOcclusionDisplayKind(row.kind); });
        ArticulatorOf(scene).UpdateOcclusion();
        EXPECT_EQ(RecordsOf(scene).GetProgress(), runner);
        EXPECT_EQ(events.Count("GeometryChanged"), row.runs ? 1 : 0);
        EXPECT_EQ(events.Count("ComponentsChanged"), row.runs ? 1 : 0);
    }
}

TEST(GeometryRefreshTest, SavedVisibilityAndStaleObjects)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    DisplayOf(scene).InvalidateObjects(false);
    GeometryObject* shown = Add(scene, 0);
    GeometryObject* hidden = Add(scene, 0x10000);
    hidden->GetMoveableParameters().visible = false;
    // Without this reset the last check could pass even if InvalidateObjects(true) did nothing.
    shown->SetBuffersDirty(false);
    SegmentationOf(scene).UpdateSavedVisibility();
    EXPECT_TRUE(shown->GetObjectParameters().savedVisible);
    EXPECT_FALSE(hidden->GetObjectParameters().savedVisible);
    DisplayOf(scene).InvalidateObjects(true);
    EXPECT_TRUE(shown->AreBuffersDirty());
}

TEST(GeometryRefreshTest, UpperToothMovementAtStage)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    GeometryObject* tooth = Add(scene, Zelk::Geometry::GetTypeOfToothIndex(0));
    GeometryObject* lowerTooth = Add(scene, Zelk::Geometry::GetTypeOfToothIndex(16));
    auto& translation = tooth->GetMoveableParameters().alignerValuesA;
    auto& rotation = tooth->GetMoveableParameters().alignerValuesB;
    // Stage 1 holds exactly FLT_EPSILON and must not count, so the limit itself is excluded; 0.5
    // at stage 2 counts.
    translation = { { 0, 0.0f }, { 1, FLT_EPSILON }, { 2, 0.5f } };
    // Stage 3 has 2.0 here and no entry in alignerValuesA, yet false is expected: values in
    // alignerValuesB do not count for this query.
    rotation = { { 0, 0.0f }, { 3, 2.0f } };
    // Stage 0 is still expected to be false, which shows that lower teeth are left out.
    lowerTooth->GetMoveableParameters().alignerValuesA = { { 0, 5.0f } };
    struct Row {
        int stage;
        bool moves;
    };
    const Row rows[] = { { -1, false }, { 0, false }, { 1, false }, { 2, true }, { 3, false } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stage);
        EXPECT_EQ(AppliancesOf(scene).HasUpperToothMovementAtStage(row.stage), row.moves);
    }
}
