/*
 * Checks how a scene keeps its picture indices and X-ray placement and what each change leaves in
 * the undo history. A setter makes a history step of its own when it gets no set; given a set, it
 * adds its change there, and the caller hands the set to the history manager. Changes too small to
 * matter, or to the same value, must leave no step. The manager is one shared instance, so every
 * test clears it before counting.
 */
#include "SceneEventRecorder.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "support/SceneParameters.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryParameters;
using Zelk::History::HistoryManager;

TEST(GeometryPicturesTest, SameXRayIndexOnlyStoresReload)
{
    HistoryManager::Instance().Clear();
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    SceneTest::SceneEventRecorder events;
    NotificationsOf(scene).AddObserver(&events);
    // A new scene already has index -1, so this call changes nothing but the reload flag. The flag
    // must be stored, yet with no undo step and no event.
    CephalometryOf(scene).SetXRayIndex(-1, true, nullptr);
    EXPECT_TRUE(CephalometryOf(scene).IsXRayReloadPending());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_TRUE(events.events.empty());
}

TEST(GeometryPicturesTest, XRayIndexAsAStepOfItsOwnOrIntoASet)
{
    HistoryManager::Instance().Clear();
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    SceneTest::SceneEventRecorder events;
    NotificationsOf(scene).AddObserver(&events);
    CephalometryOf(scene).SetXRayIndex(2, true, nullptr);
    EXPECT_EQ(ParametersOf(scene).GetParameters().xrayIndex, 2);
    // The whole list is compared, so the order of the three events counts and an extra event would
    // fail.
    EXPECT_EQ(events.events, (std::vector<std::string> { "Modified", "ComponentsChanged", "Repaint" }));
    // A second real change, from 2 to 3, makes the second undo step and at the same time clears
    // the reload flag set by the first call.
    CephalometryOf(scene).SetXRayIndex(3, false, nullptr);
    EXPECT_FALSE(CephalometryOf(scene).IsXRayReloadPending()) << "reload false cancels a pending reload";
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);

    auto set = std::make_unique<Zelk::History::HistorySet>();
    CephalometryOf(scene).SetXRayIndex(4, false, set.get());
    // The change to 4 sits only in the set, so the manager still counts the two earlier steps.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    // release gives up the pointer, so the manager owns the set from here on and the unique_ptr
    // must not be used for it again.
    HistoryManager::Instance().AddHistorySet(set.release());
    HistoryManager::Instance().Undo();
    // Undo takes back the set alone, from 4 to 3; the two steps before it stay.
    EXPECT_EQ(ParametersOf(scene).GetParameters().xrayIndex, 3);
    HistoryManager::Instance().Clear();
}

TEST(GeometryPicturesTest, PlacementTolerance)
{
    struct Row {
        const char* name;
        float delta;
        bool stored;
    };
    // The two deltas lie either side of the tolerance, which is thus between 0.0005 and 0.002.
    const Row rows[] = { { "inside", 0.0005f, false }, { "outside", 0.002f, true } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        CephalometryOf(scene).SetXRayPositionY(1.0f);
        CephalometryOf(scene).SetXRayPositionZ(1.0f);
        CephalometryOf(scene).SetXRayRotation(1.0f);
        // The starting values of 1 made steps themselves; without this clear they would be counted
        // along with the small changes.
        HistoryManager::Instance().Clear();
        CephalometryOf(scene).SetXRayPositionY(1.0f + row.delta);
        CephalometryOf(scene).SetXRayPositionZ(1.0f + row.delta);
        CephalometryOf(scene).SetXRayRotation(1.0f + row.delta);
        // Compared exactly: a change inside the tolerance must leave 1 untouched, and one outside
        // must be stored as given, not rounded.
        for (float value : ParametersOf(scene).GetParameters().xrayPlacement)
            EXPECT_EQ(value, row.stored ? 1.0f + row.delta : 1.0f);
        // Each of the three setters makes its own step when its value is stored, and none when it
        // is not.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), row.stored ? 3 : 0);
    }
    HistoryManager::Instance().Clear();
}

TEST(GeometryPicturesTest, RenumberAgainstStudyAndOwnPositions)
{
    struct Row {
        const char* name;
        int removed;
        int xray;
        int front;
        int expectedXray;
        int expectedFront;
        bool reload;
        int setup;
        int expectedSetup;
        bool here; // the removed picture was this scene's own
    };
    // An index equal to the removed one becomes -1, a higher one drops by one, and a lower one or
    // -1 stays. Removing 2 turns X-ray 2 into -1, front 4 into 3 and set-up 3 into 2. A reload is
    // expected in just those rows where the X-ray index changes.
    const Row rows[] = {
        { "removed X-ray picture", 2, 2, 4, -1, 3, true, 3, 2, true },
        { "removed past both", 5, 2, 4, 2, 4, false, 3, 3, true },
        { "removed before both, the set-up picture itself", 0, 2, 4, 1, 3, true, 0, -1, true },
        { "none chosen", 0, -1, -1, -1, -1, false, -1, -1, true },
        { "another model's picture", 2, 2, 4, -1, 3, true, 3, 2, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        // A reference to the scene's own parameters, so the checks see the values after the
        // removal and again after the undo.
        const GeometryParameters& p = ParametersOf(scene).GetParameters();
        SceneTest::EditParameters(scene, [&](auto& p) { p.xrayIndex = row.xray; });
        SceneTest::EditParameters(scene, [&row](auto& p) { p.frontXrayIndex = row.front; });
        SceneTest::Quietly(ParametersOf(scene), [&](auto& s) { s.SetSetupPictureIndex(row.setup); });
        // Plane 0 shows the removed picture and plane 1 the one after it, so one is cleared and
        // the other moves down. Plane 2 keeps its initial -1.
        SceneTest::EditParameters(scene, [&](auto& p) { p.picturePlaneIndices[0] = row.removed; });
        SceneTest::EditParameters(scene, [&](auto& p) { p.picturePlaneIndices[1] = row.removed + 1; });
        auto set = std::make_unique<Zelk::History::HistorySet>();
        // Takes two positions: the picture's place in the whole study, and its place among this
        // scene's pictures, which is -1 when it belongs to another model.
        CephalometryOf(scene).OnStudyPictureRemoved(row.removed, row.here ? row.removed : -1, set.get());
        EXPECT_EQ(p.xrayIndex, row.expectedXray);
        EXPECT_EQ(p.frontXrayIndex, row.expectedFront);
        // The planes count the scene's own pictures: another model's picture leaves them.
        EXPECT_EQ(p.picturePlaneIndices[0], row.here ? -1 : row.removed);
        EXPECT_EQ(p.picturePlaneIndices[1], row.here ? row.removed : row.removed + 1);
        EXPECT_EQ(p.picturePlaneIndices[2], -1);
        EXPECT_EQ(CephalometryOf(scene).IsXRayReloadPending(), row.reload);
        EXPECT_EQ(p.setupPictureIndex, row.expectedSetup);

        // All the changes were gathered in one set, so a single undo has to bring back the X-ray,
        // plane and set-up indices together.
        HistoryManager::Instance().AddHistorySet(set.release());
        HistoryManager::Instance().Undo();
        EXPECT_EQ(p.xrayIndex, row.xray);
        EXPECT_EQ(p.picturePlaneIndices[0], row.removed);
        EXPECT_EQ(p.setupPictureIndex, row.setup);
    }
    HistoryManager::Instance().Clear();
}
