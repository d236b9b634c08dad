// The set-up page's picture, from its own controls: the choice in the picture box with the mask
// dialog, the refusal of an uncalibrated picture, the place buttons (one undo step per press, also
// while held), the rotation and transparency sliders, the smile simulation and the soft tissue's
// switch and sliders.
#include "geometry/SceneFixtures.h"
#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/SceneParameters.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabs/segmentation/ContourTabWidget.h"
#include "zelk/components/tabs/segmentation/ImageAlphaMaskChanger.h"
#include "zelk/components/tabs/segmentation/ImageChoiceWindow.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/SoftTissueSimulation.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/images/InternalImage.h"
#include "zelk/namedmatrices/NamedMatricesManager.h"
#include "zelk/studies/Study.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using Zelk::Components::ContourTabWidget;
using Zelk::History::HistoryManager;
using Zelk::Images::InternalImage;

namespace {

// The scene holds two pictures, the calibrated one at index 0 and the raw one at index 1. The
// picture box puts "None" first, so box item n stands for picture n - 1, and a setupPictureIndex
// of -1 means no picture is set.
class SetupPicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        // Installed before the tab is built, so that questions, warnings and dialogs go to the
        // fake and no real modal window holds up the test.
        Zelk::Components::UserDialogs::SetCurrent(&m_dialogs);
        RecordsOf(Scene()).SetSetupCopy(true);
        SceneFixtures::AddBracketMeasuredTooth(Scene(), 3);
        m_calibrated = AddPicture(L"Smile", true);
        m_raw = AddPicture(L"Raw", false);
        m_tab = std::make_unique<ContourTabWidget>(QStringLiteral("Teeth Segmentation"), nullptr, Qt::WindowFlags());
        m_tab->SetStudy(&m_study);
        m_tab->UpdateComponents(&m_study);
        // Drops whatever the preparation recorded. Some tests rely on this and compare the undo
        // count with a plain 0 or 1.
        HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        m_tab.reset();
        // The fake is a member of this fixture and dies with it, so the global pointer must be
        // cleared; this comes after the tab, its user, is gone.
        Zelk::Components::UserDialogs::SetCurrent(nullptr);
        HistoryManager::Instance().Clear();
    }
    InternalImage* AddPicture(const wchar_t* name, bool calibrated)
    {
        // The size matters to the mask test: its three clicks, up to x = 30 and y = 25, fall
        // inside 40 by 30 pixels.
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::gray);
        auto* picture = new InternalImage(-1);
        EXPECT_TRUE(picture->LoadFromImage(image, name, L"", false, false));
        picture->SetCalibrated(calibrated);
        // Both pictures are added before SetUp's refresh of the tab, which is when the box gets
        // its items.
        RecordsOf(Scene()).AddInternalImage(picture, nullptr, false);
        return picture;
    }
    Zelk::Geometry::Geometry& Scene() { return *m_study.GetCurrentGeometry(); }
    template <class T> T* Find(const char* name) { return m_tab->findChild<T*>(QLatin1String(name)); }
    int UndoCount() const { return HistoryManager::Instance().GetUndoCount(); }
    // The user opens the picture box and clicks the item, passing no other on the way.
    void ChoosePicture(int item)
    {
        // A real click is used because QComboBox emits its activated signal only for a user's
        // choice; setCurrentIndex would not send it.
        auto* pictures = Find<QComboBox>("SetupPictureComboBox");
        pictures->showPopup();
        QAbstractItemView* list = pictures->view();
        // The popup has to be on screen before the click, or the item might have no final position
        // yet.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window(), ZelkTest::kEffectWaitMs));
        // visualRect answers in viewport coordinates, which is why the click below goes to the
        // viewport and not to the view.
        const QRect row = list->visualRect(list->model()->index(item, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        // The box stays on the clicked item even when the picture is refused or the dialog is
        // closed without OK. ASSERT leaves only this helper; the calling test continues.
        ASSERT_EQ(pictures->currentIndex(), item);
    }

    Zelk::Studies::Study m_study { true };
    FakeUserDialogs m_dialogs;
    InternalImage* m_calibrated = nullptr;
    InternalImage* m_raw = nullptr;
    std::unique_ptr<ContourTabWidget> m_tab;
};

} // namespace

TEST_F(SetupPicture, AnUncalibratedPictureIsRefusedAndChangesNothing)
{
    // Item 2 is the raw picture at index 1. The warning comes in place of the mask dialog, so the
    // count of dialogs run stays 0.
    ChoosePicture(2);
    EXPECT_EQ(m_dialogs.warnings, QStringList({ "Calibration / Please calibrate picture first." }));
    EXPECT_EQ(m_dialogs.dialogsRun, 0);
    EXPECT_EQ(ParametersOf(Scene()).GetParameters().setupPictureIndex, -1);
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(SetupPicture, TheMaskDialogKeepsItsPointsHoweverItClosesAndOnlyOKSetsThePicture)
{
    // The user right-clicks three points on the picture, then closes the dialog without OK.
    m_dialogs.beforeAccept = [](QDialog* dialog) {
        auto* editor = dialog->findChild<Zelk::Components::ImageAlphaMaskChanger*>();
        ASSERT_NE(editor, nullptr);
        for (const QPoint at : { QPoint(5, 5), QPoint(30, 5), QPoint(20, 25) })
            QTest::mouseClick(editor, Qt::RightButton, Qt::NoModifier, at);
    };
    m_dialogs.acceptDialogs = false;
    ChoosePicture(1);
    EXPECT_EQ(m_calibrated->GetMaskPoints().size(), 3);
    // The clicked position comes back unchanged as the mask point: widget pixel (30, 5) is picture
    // pixel (30, 5).
    EXPECT_EQ(m_calibrated->GetMaskPoints()[1], QPointF(30, 5));
    // The mask points belong to the picture and not to the undo history, so the study counts as
    // modified although no step was recorded.
    EXPECT_TRUE(m_study.IsModified());
    EXPECT_EQ(ParametersOf(Scene()).GetParameters().setupPictureIndex, -1);
    EXPECT_EQ(UndoCount(), 0);

    // Back to "None" and once more, now with OK: the picture is set in one undo step.
    ChoosePicture(0);
    // Going back to "None" is not what is measured here; clearing makes the count of 1 below
    // belong to the next choice alone.
    HistoryManager::Instance().Clear();
    m_dialogs.beforeAccept = [](QDialog* dialog) {
        dialog->findChild<QPushButton*>(QStringLiteral("ResetPointsButton"))->click();
    };
    m_dialogs.acceptDialogs = true;
    ChoosePicture(1);
    // An empty mask does not stop OK from setting the picture: the points are gone and index 0 is
    // set.
    EXPECT_TRUE(m_calibrated->GetMaskPoints().isEmpty());
    EXPECT_EQ(ParametersOf(Scene()).GetParameters().setupPictureIndex, 0);
    EXPECT_EQ(UndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ParametersOf(Scene()).GetParameters().setupPictureIndex, -1);
}

TEST_F(SetupPicture, EachPressOfAPlaceButtonIsOneUndoStepAlsoWhileHeld)
{
    // Axis is the index into setupPicturePosition: 0 for forward and backward, 1 for left and
    // right, 2 for up and down. One press moves the picture by one unit along it.
    const struct {
        const char* button;
        int axis;
        float moved;
    } places[] = {
        { "SetupPictureUpButton", 2, 1.0f },
        { "SetupPictureDownButton", 2, -1.0f },
        { "SetupPictureLeftButton", 1, -1.0f },
        { "SetupPictureRightButton", 1, 1.0f },
        { "SetupPictureForwardButton", 0, 1.0f },
        { "SetupPictureBackwardButton", 0, -1.0f },
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.button);
        // Read anew for every row, since the presses add up in the same scene: after "Up" the
        // height is one higher, and "Down" is measured from there.
        const float before = ParametersOf(Scene()).GetParameters().setupPicturePosition[place.axis];
        const int undo = UndoCount();
        Find<QPushButton>(place.button)->click();
        EXPECT_FLOAT_EQ(
            ParametersOf(Scene()).GetParameters().setupPicturePosition[place.axis], before + place.moved);
        EXPECT_EQ(UndoCount(), undo + 1);
    }

    // "Zoom in" held down repeats; every repeat scales by 1.03 and is a step of its own.
    auto* zoomIn = Find<QPushButton>("SetupPictureZoomInButton");
    // Only the timing is shortened, to keep the wait brief. Auto-repeat itself is not switched on
    // here, so the page must have done that.
    zoomIn->setAutoRepeatDelay(20);
    zoomIn->setAutoRepeatInterval(20);
    // A held auto-repeat button emits pressed again on every repeat, so the spy counts the first
    // press and the repeats alike.
    QSignalSpy presses(zoomIn, &QPushButton::pressed);
    const int undo = UndoCount();
    QTest::mousePress(zoomIn, Qt::LeftButton);
    // Waits at most 250 times 20 ms, about 5 seconds, and stops as soon as three presses are seen.
    for (int wait = 0; wait < 250 && presses.count() < 3; ++wait)
        QTest::qWait(20);
    ASSERT_GE(presses.count(), 3);
    QTest::mouseRelease(zoomIn, Qt::LeftButton);
    // Read after the release, because another repeat may arrive between the end of the loop and
    // the release. The checks use this real number and do not assume exactly three.
    const int pressed = presses.count();
    EXPECT_EQ(UndoCount(), undo + pressed);
    // The scale starts at 1, so three presses give 1.03 * 1.03 * 1.03 = 1.0927. One undo then
    // leaves 1.0609, which shows that it takes back a single repeat and not the whole hold.
    EXPECT_NEAR(ParametersOf(Scene()).GetParameters().setupPictureScale, std::pow(1.03, pressed), 1e-4);
    HistoryManager::Instance().Undo();
    EXPECT_NEAR(ParametersOf(Scene()).GetParameters().setupPictureScale, std::pow(1.03, pressed - 1), 1e-4);
}

// Three key steps in one visit of the slider: the rotation's one undo step; the transparency records
// nothing.
TEST_F(SetupPicture, TheRotationKeysOfOneVisitAreOneStepAndTheTransparencyNothing)
{
    // Steps is the number of undo steps expected for the whole visit of three keys, not for one
    // key.
    const struct {
        const char* slider;
        int steps;
    } rows[] = { { "SetupPictureRotationSlider", 1 }, { "SetupPictureAlphaSlider", 0 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.slider);
        auto* slider = Find<QSlider>(row.slider);
        slider->setFocus();
        // setFocus alone delivers a focus event only in an active window. Sending one by hand
        // starts the slider's visit whatever window is active.
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(slider, &focus);
        const int undo = UndoCount();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(slider, Qt::Key_Left);
        EXPECT_EQ(UndoCount(), undo + row.steps);
    }
    // One key moves a slider by one: the rotation goes from 0 to -3 and the opacity from 100 to
    // 97. The opacity does change, then, even though it leaves no undo step.
    EXPECT_FLOAT_EQ(ParametersOf(Scene()).GetParameters().setupPictureRotation, -3.0f);
    EXPECT_EQ(ParametersOf(Scene()).GetParameters().setupPictureOpacity, 97);
}

TEST_F(SetupPicture, ThePictureStaysChosenWhenAnEarlierOneIsRemoved)
{
    // Without this the choice would be refused, as in the first test, and no index would be set.
    m_raw->SetCalibrated(true);
    ChoosePicture(2);
    ASSERT_EQ(ParametersOf(Scene()).GetParameters().setupPictureIndex, 1);
    // Removing picture 0 moves "Raw" from index 1 to 0. The stored index has to move along, or it
    // would point past the end of the list.
    RecordsOf(Scene()).RemoveInternalImage(0, &m_study);
    m_tab->UpdateComponents(&m_study);
    auto* pictures = Find<QComboBox>("SetupPictureComboBox");
    // "None" and "Raw" are left.
    EXPECT_EQ(pictures->count(), 2);
    EXPECT_EQ(pictures->currentText(), QStringLiteral("Raw"));
    EXPECT_EQ(ParametersOf(Scene()).GetParameters().setupPictureIndex, 0);
}

TEST_F(SetupPicture, SmileSimulationTakesTheMarkedPictureOrAsksForOne)
{
    QAction* smile = Find<QAction>("RunSmileSimulationAction");
    ASSERT_TRUE(smile->isVisible() && smile->isEnabled());
    // Nothing marked: the chooser opens; its OK marks the chosen picture and lays it behind.
    smile->trigger();
    // The chooser is shown and not run as a modal dialog, so trigger() has already returned and
    // the test presses OK itself.
    ASSERT_EQ(m_dialogs.shownDialogs.size(), 1);
    auto* chooser = qobject_cast<Zelk::Components::ImageChoiceWindow*>(m_dialogs.shownDialogs.front().data());
    ASSERT_NE(chooser, nullptr);
    // Nothing is picked in the chooser, so OK takes its preselected picture, which is the
    // calibrated one.
    chooser->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(m_calibrated->IsSmileDesign());
    EXPECT_FALSE(m_raw->IsSmileDesign());
    EXPECT_EQ(ParametersOf(Scene()).GetParameters().setupPictureIndex, 0);
    // Off takes the picture away.
    m_tab->UpdateComponents(&m_study);
    // The next trigger flips this state, so it means "off" only if the refresh shows the
    // simulation as running.
    ASSERT_TRUE(smile->isChecked());
    smile->trigger();
    EXPECT_EQ(ParametersOf(Scene()).GetParameters().setupPictureIndex, -1);
    // A marked picture is taken at once.
    smile->trigger();
    EXPECT_EQ(m_dialogs.shownDialogs.size(), 1);
    EXPECT_EQ(ParametersOf(Scene()).GetParameters().setupPictureIndex, 0);
}

TEST_F(SetupPicture, SmileSimulationWithoutPicturesSaysSoAndSwitchesItselfOff)
{
    // The higher index goes first, so that the remaining picture keeps its index 0.
    RecordsOf(Scene()).RemoveInternalImage(1, &m_study);
    RecordsOf(Scene()).RemoveInternalImage(0, &m_study);
    m_tab->UpdateComponents(&m_study);
    QAction* smile = Find<QAction>("RunSmileSimulationAction");
    smile->trigger();
    EXPECT_EQ(m_dialogs.informations, QStringList({ "No images found / Please add images to your file" }));
    // The trigger had checked the action before the message came, so the page has to uncheck it
    // again.
    EXPECT_FALSE(smile->isChecked());
}

TEST_F(SetupPicture, TheSoftTissueBoxIsTheScenesSwitchAndOneUndoStep)
{
    auto* softTissue = Find<QCheckBox>("SimulateSoftTissueCheckBox");
    ASSERT_TRUE(softTissue->isVisibleTo(m_tab.get()) && softTissue->isEnabled());
    // The box is compared with the scene and its state kept in "before", so the test holds
    // whichever way the switch starts out.
    EXPECT_EQ(softTissue->isChecked(), ParametersOf(Scene()).GetParameters().softTissueOn);
    const bool before = softTissue->isChecked();
    softTissue->click();
    EXPECT_EQ(ParametersOf(Scene()).GetParameters().softTissueOn, !before);
    EXPECT_EQ(UndoCount(), 1);
}

// The soft-tissue sliders set the selected tooth's values (slider / 100) and move the gum again at
// once, without an undo step; with no tooth selected they change nothing.
TEST_F(SetupPicture, TheSoftTissueSlidersSetTheSelectedToothsValuesAndMoveTheGum)
{
    using Value = Zelk::ApplicationSettings::ApplicationSettings::SoftTissueValue;
    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    Zelk::Geometry::GeometryObject* gum = SceneFixtures::AddObject(Scene(), 0x700);
    SceneFixtures::FillSquare(*gum, 1.0f, 0.0f, 0.0f, 0.0f);
    Zelk::Geometry::GeometryObject* tooth
        = ItemsOf(Scene()).GetGeometryObjectOfType(Zelk::Geometry::GetTypeOfToothIndex(3));
    ASSERT_NE(tooth, nullptr);
    const int code = tooth->GetType();
    NamedMatricesOf(&Scene())->InitializeNamedMatrices(nullptr);
    // Switched on without recording: this is preparation, and the sliders are to be tested with
    // the simulation running.
    SceneTest::Unrecorded(ParametersOf(Scene()), [&](auto& s) { s.SetSoftTissueOn(true); });
    SceneTest::EditParameters(Scene(), [&](auto& p) { p.selectionIsObject = true; });
    SceneTest::EditParameters(Scene(), [&](auto& p) { p.selectedObjectType = code; });
    // The tooth's final layout 0.5 mm from its start, and the set-up shown at its end.
    Zelk::Math::Matrix moved;
    moved.Translate(0.5f, 0.0f, 0.0f);
    tooth->SetMatrix(moved);
    ParametersOf(Scene()).SetSetupTranslationStep(1000);
    ParametersOf(Scene()).SetSetupRotationStep(1000);
    // Moves the gum once with the sliders at their starting values, which gives the offset that
    // later steps are compared with.
    Zelk::Geometry::UpdateSoftTissueMovementUnrecorded(Scene(), true, true);
    m_tab->UpdateComponents(&m_study);
    HistoryManager::Instance().Clear();
    // The length of the longest vertex offset stands for how far the gum has moved; it is exactly
    // 0 only when no vertex has an offset.
    const auto largestOffset = [gum] {
        double largest = 0.0;
        for (unsigned i = 0; i < gum->GetVertexCount(); ++i)
            largest = std::max(largest, static_cast<double>(gum->GetSoftTissueOffset(i).Length()));
        return largest;
    };
    const double followed = largestOffset();
    // A baseline of 0 would make the later comparison with 1.5 times this value say almost
    // nothing, so the test stops here.
    ASSERT_GT(followed, 0.0);

    auto* adjustment = Find<QSlider>("SoftTissueAdjustmentSlider");
    auto* depth = Find<QSlider>("SoftTissueDepthSlider");
    ASSERT_TRUE(adjustment->isVisibleTo(m_tab.get()) && adjustment->isEnabled());
    // Slider value 100 stands for a factor of 1.0, the neutral setting the test also restores at
    // its end.
    for (const char* name : { "SoftTissueAdjustmentSlider", "SoftTissueFrontBackSlider", "SoftTissueMesialDistalSlider",
             "SoftTissueDepthSlider" })
        EXPECT_EQ(Find<QSlider>(name)->value(), 100) << name;

    struct Step {
        const char* name;
        QSlider* slider;
        Qt::Key key;
        bool toothSelected;
        float adjustment, depth;
        int offset; // -1 none, 0 as before, 1 further
    };
    // The rows build on each other. End moves the adjustment to its maximum, 1000 / 100 = 10, and
    // Home to 0. The last row expects that 0 and the untouched depth of 1 to remain, because
    // without a selection the key has no tooth to write to.
    const Step steps[] = {
        { "full pull", adjustment, Qt::Key_End, true, 10.0f, 1.0f, 1 },
        { "no pull", adjustment, Qt::Key_Home, true, 0.0f, 1.0f, -1 },
        { "nothing selected", depth, Qt::Key_End, false, 0.0f, 1.0f, -1 },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        if (!s.toothSelected) {
            // No object is expected to have this id, so the call leaves nothing selected. Clearing
            // the history afterwards keeps a step from the selection out of the check for 0.
            ItemsOf(Scene()).SelectGeometryItemById(9999);
            HistoryManager::Instance().Clear();
        }
        s.slider->setFocus();
        QTest::keyClick(s.slider, s.key);
        EXPECT_EQ(settings.GetSoftTissueValue(Value::Adjustment, code), s.adjustment);
        EXPECT_EQ(settings.GetSoftTissueValue(Value::DepthRange, code), s.depth);
        if (s.offset < 0)
            EXPECT_EQ(largestOffset(), 0.0);
        else
            EXPECT_GT(largestOffset(), followed * 1.5);
        EXPECT_EQ(UndoCount(), 0);
    }
    // The values are kept per tooth type in the settings singleton, so they are set back to 1 for
    // the tests that follow.
    for (const Value which : { Value::Adjustment, Value::FrontBackRange, Value::MesialDistalRange, Value::DepthRange })
        settings.SetSoftTissueValue(which, code, 1.0f);
}
