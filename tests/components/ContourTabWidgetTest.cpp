// The segmentation tab's pieces that the scene and the undo history reach: the cut-teeth window
// slot and its preview, the arch collision switch and the undoable neighbour count.
#include "ViewFixtures.h"

#include "zelk/arches/ArchCurve.h"
#include "zelk/components/ContourTabWidget.h"
#include "zelk/components/CutTeethFloatingWindow.h"
#include "zelk/components/GLWidget.h"
#include "zelk/components/HistoryCommandContourTabWidget.h"
#include "zelk/components/OneViewWidget.h"
#include "zelk/components/UpdateCutTeethPreview.h"
#include "zelk/contours/CutTeethGlobals.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/SceneTreatmentState.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"
#include "zelk/studies/Study.h"

#include <QCheckBox>
#include <QSlider>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <memory>

using Zelk::Components::ContourTabWidget;
using Zelk::History::HistoryManager;
using Zelk::Math::Point;

namespace {

// Gives each test a new study whose upper arch is a curve through five points, mirrored about x =
// 0. The history and the collision flag are shared by the process, so they are reset here and do
// not pass from one test to the next.
class ContourTab : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        m_study = std::make_unique<Zelk::Studies::Study>(true);
        Zelk::Arches::ArchCurve& curve = *Scene().GetUpperArchCurve();
        curve.Points = { Point(-20, 10, 0), Point(-10, -10, 0), Point(0, -15, 0), Point(10, -10, 0), Point(20, 10, 0) };
    }
    void TearDown() override
    {
        // The study is still alive at this point, so the steps go before the scene they refer to.
        HistoryManager::Instance().Clear();
        *Zelk::Contours::GetArchCollisionCheckFlag() = false;
    }
    Zelk::Geometry::Geometry& Scene() { return *m_study->GetCurrentGeometry(); }

    std::unique_ptr<Zelk::Studies::Study> m_study;
};

// The camera the preview must take for the arch point a.
void ExpectedCamera(const Point& a, Point& translation, Point& angles)
{
    Zelk::Math::Plane plane;
    // The plane holds the z axis and the arch point, so its normal is horizontal and across the
    // line to that point. A point on the z axis itself would leave the plane undefined, so the
    // arch must keep away from it.
    plane.SetByPoints(Point(0, 0, 0), a, Point(0, 0, 1));
    Zelk::Math::Matrix r;
    r.SetAxes(Zelk::Math::Vector(0, 0, 1), plane.normal);
    r.GetEulerAngles(angles);
    const Point q = a * r;
    // The point in the turned frame is negated, with y and z changing places: q = (1, 2, 3) gives
    // (-1, -3, -2).
    translation = Point(-q.x, -q.z, -q.y);
}

} // namespace

TEST_F(ContourTab, WithoutATabThePreviewDoesNothing)
{
    // No tab exists yet, so the slot is empty, and both calls below must cope with that.
    ASSERT_EQ(*Zelk::Contours::GetCutTeethWindowSlot(), nullptr);
    Zelk::Contours::UpdateCutTeethPreview(Zelk::Contours::GetCutTeethWindowSlot(), m_study.get());
    Zelk::Contours::SetCutTeethSliderValue(Zelk::Contours::GetCutTeethWindowSlot(), 10);
    // -1 lies outside the slider's 0 to 999, so it can't be mistaken for a cut position.
    EXPECT_EQ(Scene().GetCutPermille(), -1);
}

TEST_F(ContourTab, PreviewTurnsToTheArchPointWithoutAnUndoStep)
{
    {
        // The inner block ends the tab's life before the test does, so that the slot can be
        // checked afterwards.
        ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr, Qt::WindowFlags());
        ASSERT_EQ(*Zelk::Contours::GetCutTeethWindowSlot(), tab.GetCutTeethWindow());
        tab.SetStudy(m_study.get());
        Zelk::Components::CutTeethFloatingWindow* window = tab.GetCutTeethWindow();
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Cut teeth"));
        EXPECT_EQ(window->GetSlider()->minimum(), 0);
        EXPECT_EQ(window->GetSlider()->maximum(), 999);
        Zelk::Arches::ArchCurve& curve = *Scene().GetUpperArchCurve();
        const Point first = curve.GetPointAtPermille(0);
        EXPECT_NEAR(first.Distance(curve.GetCurveInterpolationPoints().front()), 0.0f, 1e-4f)
            << "slider 0 is the curve's first sample";

        // Both ends and the middle, in an order that makes each value differ from the one before,
        // so a preview that stood still would be caught.
        for (int permille : { 999, 0, 500 }) {
            SCOPED_TRACE(permille);
            // The slider moved from outside, as the scene's additional-point picking does.
            Zelk::Contours::SetCutTeethSliderValue(Zelk::Contours::GetCutTeethWindowSlot(), permille);
            Zelk::Contours::UpdateCutTeethPreview(Zelk::Contours::GetCutTeethWindowSlot(), m_study.get());
            EXPECT_EQ(Scene().GetCutPermille(), permille);
            Point translation, angles, expectedTranslation, expectedAngles;
            float zoom = 0.0f;
            window->GetView()->GetCamera(translation, angles, zoom);
            ExpectedCamera(curve.GetPointAtPermille(permille), expectedTranslation, expectedAngles);
            EXPECT_NEAR(translation.Distance(expectedTranslation), 0.0f, 1e-3f);
            EXPECT_NEAR(angles.Distance(expectedAngles), 0.0f, 1e-2f);
            EXPECT_FLOAT_EQ(zoom, 3.0f);
            // Turning the preview is not an edit, so it must leave the undo history empty.
            EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
        }
        // The two ends of the arch are looked at from two sides.
        Point unused, atStart, atEnd;
        ExpectedCamera(curve.GetPointAtPermille(0), unused, atStart);
        ExpectedCamera(curve.GetPointAtPermille(999), unused, atEnd);
        // Guards the loop above: if the expected angles were the same all along the arch,
        // comparing them would say nothing about the turn.
        EXPECT_GT(atStart.Distance(atEnd), 10.0f);
    }
    // The tab is gone: the slot must not keep its window.
    EXPECT_EQ(*Zelk::Contours::GetCutTeethWindowSlot(), nullptr);
    // With the window gone the update has to return without touching it.
    Zelk::Contours::UpdateCutTeethPreview(Zelk::Contours::GetCutTeethWindowSlot(), m_study.get());
}

TEST_F(ContourTab, ArticulatorAndCutPickOfTheSceneMoveThePreview)
{
    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr, Qt::WindowFlags());
    tab.SetStudy(m_study.get());
    Zelk::Components::CutTeethFloatingWindow* window = tab.GetCutTeethWindow();
    // Moving the slider alone is enough to cut the scene at the new place; no separate update call
    // is made.
    window->GetSlider()->setValue(700);
    ASSERT_EQ(Scene().GetCutPermille(), 700);

    // A new jaw pose: the section is cut again at the slider, and the preview adds no undo step.
    Scene().SetCutPermille(5);
    // The 5 written to the scene past the slider is a marker. It turns back into 700 only if the
    // new pose makes the preview cut again from the slider's value.
    Scene().SetArticulatorRotationAngle(3.0f, false);
    EXPECT_EQ(Scene().GetCutPermille(), 700);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    Scene().SetCutPermille(5);
    // Here the angle is recorded, so one step is expected; a second would mean that the preview
    // had added its own.
    Scene().SetLeftCondyleRotationAngle(2.0f, true);
    EXPECT_EQ(Scene().GetCutPermille(), 700);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1) << "the angle's own step only";

    // The scene of another study does not move this preview.
    {
        Zelk::Studies::Study other(true);
        Scene().SetCutPermille(5);
        // The marker 5 staying in place shows that the tab follows only the scene of its own
        // study.
        other.GetCurrentGeometry()->SetBothCondylesProtrusion(1.0f, false);
        EXPECT_EQ(Scene().GetCutPermille(), 5);
    }

    // Picking the cut position on the model moves the slider there and turns the preview to it.
    ViewFixtures::AddBox(Scene(), 11 << 8, Point(-10, -10, 0), 1.0f, Zelk::Geometry::Color(1, 1, 1, 1));
    // In this mode a pick on the model sets the cut position. The box just added around (-10, -10,
    // 0) gives the pick a surface to hit.
    Scene().SetCutWindowMode(true);
    Point at;
    ASSERT_TRUE(Scene().PickAdditionalPoint(-10.0f, -10.0f, Zelk::Math::Matrix(), at));
    const int picked = window->GetSlider()->value();
    // (-10, -10) is the curve's second point, a third of its length from the start.
    EXPECT_GT(picked, 250);
    // Along straight segments the first one measures 22.4 of 67.1 in all, about 333 per mille. The
    // bounds leave room for the shape of the interpolated curve.
    EXPECT_LT(picked, 420);
    EXPECT_EQ(Scene().GetCutPermille(), picked);
    Point translation, angles, expectedTranslation, expectedAngles;
    float zoom = 0.0f;
    window->GetView()->GetCamera(translation, angles, zoom);
    ExpectedCamera(Scene().GetUpperArchCurve()->GetPointAtPermille(picked), expectedTranslation, expectedAngles);
    EXPECT_NEAR(translation.Distance(expectedTranslation), 0.0f, 1e-3f);
    EXPECT_NEAR(angles.Distance(expectedAngles), 0.0f, 1e-2f);
    // Still the single step of the condyle angle: neither the pick nor the slider it moved was
    // recorded.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

TEST_F(ContourTab, ArchCollisionSwitchIsWrittenOnlyByTheUser)
{
    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr, Qt::WindowFlags());
    tab.SetStudy(m_study.get());
    // click() acts as the user does, so the flag has to follow the box.
    tab.GetArchCollisionBox()->click();
    EXPECT_TRUE(*Zelk::Contours::GetArchCollisionCheckFlag());
    tab.GetArchCollisionBox()->click();
    EXPECT_FALSE(*Zelk::Contours::GetArchCollisionCheckFlag());
    // Filling the controls from the flag writes nothing back.
    *Zelk::Contours::GetArchCollisionCheckFlag() = true;
    // The box is unchecked after the second click while the flag is now true, so it can become
    // checked only by being filled from the flag.
    tab.SetStudy(m_study.get());
    EXPECT_TRUE(tab.GetArchCollisionBox()->isChecked());
    EXPECT_TRUE(*Zelk::Contours::GetArchCollisionCheckFlag());
}

TEST_F(ContourTab, NeighbourCountIsOneUndoStepInTabAndScene)
{
    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr, Qt::WindowFlags());
    tab.SetStudy(m_study.get());
    EXPECT_EQ(tab.GetNeighbourPoints(), 3);
    EXPECT_EQ(Scene().GetTreatmentState().contourNeighbourCount, 3);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0) << "filling the tab records nothing";

    struct Case {
        int typed;
        int stored;
    };
    // The count is limited to 0 to 10: 7 passes, 25 becomes 10 and -4 becomes 0. Each stored value
    // differs from the one before it, so each case makes a real change.
    const Case cases[] = { { 7, 7 }, { 25, 10 }, { -4, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The closing Redo of each case leaves its value in place, so this is 3, then 7, then 10.
        const int before = tab.GetNeighbourPoints();
        const int steps = HistoryManager::Instance().GetUndoCount();
        tab.valueChangedSpinBoxSlot(c.typed, true);
        EXPECT_EQ(tab.GetNeighbourPoints(), c.stored);
        EXPECT_EQ(tab.GetNeighbourPointsBox()->value(), c.stored);
        EXPECT_EQ(Scene().GetTreatmentState().contourNeighbourCount, c.stored);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);

        // One undo has to bring back the tab's value, the box and the scene together. Writing the
        // box must not record a step of its own, or the Redo below would no longer find this one.
        HistoryManager::Instance().Undo();
        EXPECT_EQ(tab.GetNeighbourPoints(), before);
        EXPECT_EQ(tab.GetNeighbourPointsBox()->value(), before);
        EXPECT_EQ(Scene().GetTreatmentState().contourNeighbourCount, before);
        HistoryManager::Instance().Redo();
        EXPECT_EQ(tab.GetNeighbourPoints(), c.stored);
        EXPECT_EQ(Scene().GetTreatmentState().contourNeighbourCount, c.stored);
        // A second round shows that the command still holds both values after being undone and
        // redone once.
        HistoryManager::Instance().Undo();
        EXPECT_EQ(tab.GetNeighbourPoints(), before) << "undo again gives the first state";
        HistoryManager::Instance().Redo();
    }
    // Without history, and through the box itself (one step per change).
    const int steps = HistoryManager::Instance().GetUndoCount();
    tab.valueChangedSpinBoxSlot(5, false);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);
    // A spin box signals only a real change, and 5 to 6 is one. The change made through the box
    // goes to the history, unlike the call with false above.
    tab.GetNeighbourPointsBox()->setValue(6);
    EXPECT_EQ(tab.GetNeighbourPoints(), 6);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
}

TEST_F(ContourTab, CommandOfAGoneTabDoesNothing)
{
    auto tab = std::make_unique<ContourTabWidget>(QStringLiteral("Teeth Segmentation"), nullptr, Qt::WindowFlags());
    tab->SetStudy(m_study.get());
    tab->valueChangedSpinBoxSlot(8, true);
    // The step outlives its tab in the history, so the command must notice that the tab is gone.
    tab.reset();
    Scene().GetTreatmentState().contourNeighbourCount = 8;
    HistoryManager::Instance().Undo();
    // Carrying out the undo would have brought back 3. The 8 shows that without its tab the
    // command leaves the scene alone too.
    EXPECT_EQ(Scene().GetTreatmentState().contourNeighbourCount, 8);

    // Kinds other than 0 do nothing.
    ContourTabWidget other(QStringLiteral("Teeth Segmentation"), nullptr, Qt::WindowFlags());
    const int value = 9;
    // The command is given kind 1 and the value 9, so a swap that ignored the kind would put 9 in
    // place of the tab's initial 3.
    Zelk::History::Components::HistoryCommandContourTabWidget command(nullptr, 1, &other, m_study.get(), &value);
    command.SwapState();
    EXPECT_EQ(other.GetNeighbourPoints(), 3);
}
