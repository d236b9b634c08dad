// The end of an arch-curve drag: the teeth make room on the edited curve only while the segmentation
// tab's collision switch is on.
#include "ArchFixtures.h"
#include "SceneFixtures.h"

#include "zelk/arches/ArchCurve.h"
#include "zelk/contours/CutTeethGlobals.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Matrix.h"

#include <gtest/gtest.h>

using namespace SceneFixtures;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;
using Zelk::Math::Vector;

TEST(GeometryArchCurveReleaseTest, CollisionSwitchSpacesTheTeethOfTheEditedCurve)
{
    const int type11 = 11 << 8, type21 = 21 << 8;
    const struct {
        const char* name;
        bool switchOn;
        bool curvesShown;
        Point press;
        bool spaced; // 11 and 21 moved apart on the upper curve
        int steps;
    } rows[] = {
        { "switch off: the drag alone", false, true, Point(20, 10, 0), false, 1 },
        { "switch on: the upper teeth make room", true, true, Point(20, 10, 0), true, 2 },
        { "switch on, the lower curve: the upper teeth stay", true, true, Point(20, 50, 0), false, 1 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        *Zelk::Contours::GetArchCollisionCheckFlag() = row.switchOn;
        {
            Geometry scene;
            ArchFixtures::ShowCurves(scene);
            // Two overlapping upper incisors.
            FillCube(*AddObject(scene, type11), 1.0f, Point(0, 0, 0));
            FillCube(*AddObject(scene, type21), 1.0f, Point(1.0f, 0.4f, 0.3f));
            ASSERT_TRUE(scene.IsCollisionBetweenTypes(type11, type21));
            ASSERT_TRUE(scene.CheckMoveAdditionalPoint(row.press.x, row.press.y, Matrix(), 800, 600, false));
            scene.MoveAdditionalPoint(Matrix(), Point(), Point(1, 0, 0), Vector(1, 0, 0), true);
            scene.MoveAdditionalPointFinished();
            const Zelk::Arches::ArchCurve& upper = *scene.GetUpperArchCurve();
            // Without a layout the teeth never part, so the search runs to its end, about 3 mm.
            EXPECT_EQ(upper.GetToothValue(type11, 1) > 2.9f, row.spaced);
            EXPECT_EQ(upper.GetToothValue(type21, 2) > 2.9f, row.spaced);
            EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), row.steps);
            if (row.spaced) {
                HistoryManager::Instance().Undo();
                EXPECT_EQ(upper.GetToothValue(type11, 1), 0.0f) << "the spacing is a step of its own";
            }
        }
        HistoryManager::Instance().Clear();
    }
    *Zelk::Contours::GetArchCollisionCheckFlag() = false;
}
