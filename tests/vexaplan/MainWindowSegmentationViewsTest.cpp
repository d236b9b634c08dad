// What the views show through the segmentation steps: both jaws after Cancel or Previous, the
// patient's right on the left as on the tooth chart, six views from their own sides, each step's jaw
// alone in every layout and whole in either projection.
#include "MainWindowSegmentationTabFixture.h"

#include "geometry/MeshChecksSupport.h"
#include "geometry/SceneFixtures.h"
#include "support/CrownFootDistance.h"
#include "support/ScannedJaws.h"
#include "support/StlFiles.h"
#include "zelk/components/views/SixViewWidget.h"
#include "zelk/components/controls/ToothEdit.h"
#include "zelk/contours/ToothContour.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QtTest/QTest>

#include <cmath>
#include <string>

namespace {

using Vexa::MainWindow;

} // namespace

// Cancel in the first step, where the views look up at the upper crowns, ends the run with both
// jaws in sight on the display too, not the lower jaw's base seen from under it.
TEST_F(MainWindowSegmentationTabTest, CancelInTheFirstStepShowsBothJawsOnTheDisplay)
{
    ASSERT_TRUE(ShowWindow());
    m_modeButton = "ManualModeButton";
    ASSERT_NO_FATAL_FAILURE(ImportCrownedJaws());
    TellJawsApart();
    Press("Setup");
    ASSERT_EQ(StepText(), QStringLiteral("Step 1: Select points on upper teeth"));
    ASSERT_NO_FATAL_FAILURE(ChooseTooth(11));
    ASSERT_NO_FATAL_FAILURE(PickAroundCrown(true, 11));
    auto* cancel = Tab()->findChild<QPushButton*>(QStringLiteral("CancelButton"));
    ASSERT_TRUE(cancel->isVisible() && cancel->isEnabled());
    m_dialogs.yesQueue << true;
    m_modeButton = "CancelButton";
    QTest::mouseClick(cancel, Qt::LeftButton);
    ASSERT_EQ(SegmentationOf(Model()).GetContourStep(), 0);
    ExpectBothJawsDrawn();
}

// Previous in the check of contours an automatic run found ends the run and offers the mode again;
// put off, it leaves both jaws in sight on the display too.
TEST_F(MainWindowSegmentationTabTest, PreviousFromAnAutomaticRunsFirstCheckShowsBothJawsOnTheDisplay)
{
    BoxReader boxes;
    ASSERT_TRUE(ShowWindow());
    ASSERT_NO_FATAL_FAILURE(StartAutomaticSegmentation(boxes));
    TellJawsApart();
    m_modeButton = "CancelButton";
    auto* previous = Tab()->findChild<QPushButton*>(QStringLiteral("PreviousButton"));
    ASSERT_TRUE(previous->isVisible() && previous->isEnabled());
    QTest::mouseClick(previous, Qt::LeftButton);
    EXPECT_EQ(m_modeDialogs, 2) << "the mode is offered again";
    ASSERT_EQ(SegmentationOf(Model()).GetContourStep(), 0);
    ExpectBothJawsDrawn();
}

// The patient's right (the side of the articulator's right condyle, and where a scan from STL puts
// the crowns 11 to 18 and 41 to 48) is drawn on the view's left in both clicking steps and in the
// front view, as the tooth chart has the boxes 1x and 4x on its left: the crown the chart names is
// found on the same side of the view.
TEST_F(MainWindowSegmentationTabTest, ThePatientsRightLiesOnTheLeftOfTheStepViewsAsOnTheToothChart)
{
    const GeneratedJaws::Settings* settingsFound = GeneratedJaws::FindSetting("noise 0.02 shuffled");
    ASSERT_NE(settingsFound, nullptr) << "noise 0.02 shuffled";
    const GeneratedJaws::Settings settings = *settingsFound;
    const GeneratedJaws::Jaw upperJaw(settings, true), lowerJaw(settings, false);
    ASSERT_NO_FATAL_FAILURE(ImportGeneratedPair(upperJaw, lowerJaw));
    Press("Setup");
    const auto chartX = [&](int fdi) {
        return Tab()->findChild<QWidget*>(QStringLiteral("ToothEdit%1").arg(fdi))->mapToGlobal(QPoint(0, 0)).x();
    };
    // A crown's middle where the scene has it: the reader turns x over.
    const auto crownAt = [&](int fdi) {
        const GeneratedJaws::Jaw& jaw = fdi / 10 <= 2 ? upperJaw : lowerJaw;
        const GeneratedJaws::Crown* crown = jaw.FindCrown(fdi);
        double x = 0.0, y = 0.0;
        ScannedJaws::FromArch(fdi / 10 <= 2, crown->arc, crown->out, x, y);
        return Zelk::Math::Point(float(-x), float(y), float(jaw.SurfaceZ(x, y)));
    };
    const struct {
        const char* view;
        int right;
        int left;
    } rows[] = { { "Step 1: Select points on upper teeth", 17, 27 }, { "Step 2: Select points on lower teeth", 47, 37 },
        { "front view", 16, 26 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.view);
        if (std::string(row.view) == "front view") {
            Trigger(MainWindow::Action::FrontView);
        } else if (StepText() != QLatin1String(row.view)) {
            ASSERT_NO_FATAL_FAILURE(ClickNext());
        }
        QApplication::processEvents();
        if (std::string(row.view) != "front view") {
            ASSERT_EQ(StepText(), QLatin1String(row.view));
            EXPECT_LT(chartX(row.right), chartX(row.left)) << "the chart's " << row.right << " on its left";
        }
        const auto& articulator = ParametersOf(Model()).GetParameters().articulator;
        EXPECT_LT(OnView(articulator.rightCondylePoint).x(), OnView(articulator.leftCondylePoint).x());
        EXPECT_LT(OnView(crownAt(row.right)).x(), ActiveView()->width() / 2) << row.right << " on the view's left";
        EXPECT_GT(OnView(crownAt(row.left)).x(), ActiveView()->width() / 2) << row.left << " on the view's right";
    }
}

// "Six views" shows the model from six sides at once, in the segmentation's steps as anywhere: each
// pane keeps the side the layout gives it (right, front and left above; top, back and bottom
// below), so no two show the same picture. A step that asks for one jaw shows it alone in every
// pane; the last step shows each pane's own jaws, the top view the upper jaw alone and the bottom
// view the lower.
TEST_F(MainWindowSegmentationTabTest, SixViewsLookFromTheirOwnSidesInTheSegmentationSteps)
{
    using Zelk::Components::SixViewWidget;
    BoxReader boxes;
    m_jawsApart = true;
    ASSERT_NO_FATAL_FAILURE(SegmentThreeCrownsToTheLastStep(boxes.texts));
    Trigger(MainWindow::Action::SixView);
    QApplication::processEvents();
    ASSERT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::SixView));
    const std::vector<Zelk::Components::GLWidget*> panes = m_window->GetCurrentLayout()->GetViews();
    ASSERT_EQ(panes.size(), 6u);
    const auto dot = [](const Zelk::Math::Point& a, const Zelk::Math::Point& b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
    const auto expectOwnSides = [&](int step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        std::vector<Zelk::Math::Point> eye;
        for (Zelk::Components::GLWidget* pane : panes)
            eye.push_back(ZelkTest::Eyeward(*pane));
        // Right and left, front and back, top and bottom look at each other, the three ways square.
        // (The scan's own lean tilts them all alike.)
        for (const auto& [one, other] : { std::pair { SixViewWidget::RightView, SixViewWidget::LeftView },
                 std::pair { SixViewWidget::FrontView, SixViewWidget::BackView }, std::pair { SixViewWidget::TopView, SixViewWidget::BottomView } })
            EXPECT_LT(dot(eye[one], eye[other]), -0.95f) << one << " and " << other << " from opposite sides";
        EXPECT_LT(std::abs(dot(eye[SixViewWidget::RightView], eye[SixViewWidget::FrontView])), 0.1f);
        EXPECT_LT(std::abs(dot(eye[SixViewWidget::RightView], eye[SixViewWidget::TopView])), 0.1f);
        EXPECT_LT(std::abs(dot(eye[SixViewWidget::FrontView], eye[SixViewWidget::TopView])), 0.1f);
        EXPECT_LT(eye[SixViewWidget::TopView].z, -0.9f) << "the top view looks at the upper jaw's crowns";
        return eye;
    };
    // What the user sees: the panes' pictures, none the same as another.
    const auto expectPicturesApart = [&](const std::vector<std::size_t>& which) {
        std::vector<QImage> pictures;
        for (std::size_t i : which) {
            panes[i]->repaint();
            pictures.push_back(OnScreen(panes[i]));
        }
        for (std::size_t a = 0; a < pictures.size(); ++a)
            for (std::size_t b = a + 1; b < pictures.size(); ++b) {
                const int w = std::min(pictures[a].width(), pictures[b].width());
                const int h = std::min(pictures[a].height(), pictures[b].height());
                int differ = 0, all = 0;
                for (int y = h / 5; y < h * 4 / 5; y += 2)
                    for (int x = w / 5; x < w * 4 / 5; x += 2, ++all) {
                        const QRgb p = pictures[a].pixel(x, y), q = pictures[b].pixel(x, y);
                        differ += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 60 ? 1 : 0;
                    }
                EXPECT_GT(differ * 20, all) << "panes " << which[a] << " and " << which[b] << " show the same picture";
            }
    };
    ASSERT_EQ(StepText(), QStringLiteral("Step 7: Finalize"));
    const std::vector<Zelk::Math::Point> sides = expectOwnSides(7);
    expectPicturesApart({ 0, 1, 2, 3, 4, 5 });
    for (std::size_t i = 0; i < panes.size(); ++i) {
        const int side = panes[i]->GetInitialViewDirection();
        EXPECT_EQ(panes[i]->GetCameraState().upperJawShown, side != Zelk::Components::GLWidget::Bottom) << i;
        EXPECT_EQ(panes[i]->GetCameraState().lowerJawShown, side != Zelk::Components::GLWidget::Top) << i;
    }
    // Back to the checks of the lower cones, then of the upper: the step's jaw alone in every pane.
    // The step's camera goes to the active pane, and to the pane that looks at the other jaw's
    // crowns, which would see the step's jaw from its base: it shows the jaw's crowns as the step
    // does. The other four keep their sides.
    auto* previous = Tab()->findChild<QPushButton*>(QStringLiteral("PreviousButton"));
    const struct {
        const char* text;
        bool upper;
        std::size_t turned;
    } steps[] = { { "Step 6: Check cones on lower teeth", false, SixViewWidget::TopView },
        { "Step 5: Check cones on upper teeth", true, SixViewWidget::BottomView } };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.text);
        ASSERT_TRUE(previous && previous->isVisible() && previous->isEnabled());
        QTest::mouseClick(previous, Qt::LeftButton);
        ZelkTest::WaitForEffect([&] { return StepText() == QLatin1String(step.text); });
        ASSERT_EQ(StepText(), QLatin1String(step.text));
        QApplication::processEvents();
        std::vector<std::size_t> others;
        for (std::size_t i = 0; i < panes.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(panes[i]->GetCameraState().upperJawShown == step.upper && panes[i]->GetCameraState().lowerJawShown == !step.upper);
            if (panes[i] == m_window->GetCurrentLayout()->GetViewState().activeGLWidget || i == step.turned)
                continue;
            others.push_back(i);
            EXPECT_GT(dot(ZelkTest::Eyeward(*panes[i]), sides[i]), 0.999f) << "the pane keeps its side";
        }
        EXPECT_EQ(others.size(), 4u);
        expectPicturesApart(others);
        // The turned pane: the eye on the crowns' side, the jaw drawn in its colour.
        Zelk::Components::GLWidget* turned = panes[step.turned];
        EXPECT_GT(ZelkTest::Eyeward(*turned).z * (step.upper ? -1.0f : 1.0f), 0.9f) << "the jaw seen from its crowns' side";
        const JawLook jaw = LookOf(step.upper);
        turned->repaint();
        EXPECT_TRUE(QTest::qWaitFor([&] { return PixelsLike(OnScreen(turned), jaw) > 100; }, ZelkTest::kEffectWaitMs))
            << PixelsLike(OnScreen(turned), jaw) << " pixels of the jaw in the pane";
        KeepShot(QStringLiteral("six-views-step%1").arg(step.upper ? 5 : 6));
    }
    // On to the last step again: every pane looks from its own side once more.
    for (int step : { 6, 7 }) {
        ClickNext();
        ZelkTest::WaitForEffect([&] { return SegmentationOf(Model()).GetContourStep() == step; });
        ASSERT_EQ(SegmentationOf(Model()).GetContourStep(), step);
    }
    QApplication::processEvents();
    const std::vector<Zelk::Math::Point> again = expectOwnSides(7);
    for (std::size_t i = 0; i < panes.size(); ++i)
        EXPECT_GT(dot(again[i], sides[i]), 0.999f) << i << " back on its own side";
}

// Two plaster models scanned in the bite, their crowns overlapping, imported from the File menu
// and segmented by hand in each skin: every step shows the jaw it asks for alone, from its
// occlusal side, in each layout the user switches to (the other jaw's base stands between the eye
// and the crowns, so a view drawing both would show it); the six views show it from their own
// sides. In the dark skin the run goes on to
// separate teeth, closed as the models were, listed in the Objects 3D tab; in the light one Cancel
// in the step panel ends it: the jaws whole and both in sight in every view, the mode choice back,
// no step going on.
TEST_F(MainWindowSegmentationTabTest, ManualSegmentationOfJawsInTheBiteShowsEachStepsJawAloneInEveryLayout)
{
    ASSERT_TRUE(ShowWindow());
    m_cast = CrownedJaw::kBite;
    BoxReader boxes;
    for (const char* skin : { "Dark", "Light" }) {
        SCOPED_TRACE(skin);
        ASSERT_NO_FATAL_FAILURE(ChooseSkin(skin));
        if (m_window->GetStudy())
            Trigger(MainWindow::Action::CloseStudy);
        m_modeDialogs = 0;
        m_modeButton = "ManualModeButton";
        ImportCrownedJaws();
        TellJawsApart();
        const std::vector<std::pair<int, unsigned>> before = ObjectFaces();
        Press("Setup");
        ASSERT_EQ(m_modeDialogs, 1);
        ASSERT_EQ(StepText(), QStringLiteral("Step 1: Select points on upper teeth"));
        ASSERT_NO_FATAL_FAILURE(ExpectOnlyJawDrawn(true, "step 1"));
        KeepShot(QStringLiteral("bite-%1-step1").arg(QLatin1String(skin)));
        for (const auto& [layout, name] : { std::pair { MainWindow::Action::FourView, "four" }, std::pair { MainWindow::Action::SixView, "six" },
                 std::pair { MainWindow::Action::OneView, "one" } }) {
            Trigger(layout);
            QApplication::processEvents();
            ASSERT_NO_FATAL_FAILURE(ExpectOnlyJawDrawn(true, name, layout != MainWindow::Action::SixView));
            KeepShot(QStringLiteral("bite-%1-step1-%2-views").arg(QLatin1String(skin), QLatin1String(name)));
        }
        for (int fdi : { 11, 16 }) {
            ASSERT_NO_FATAL_FAILURE(ChooseTooth(fdi));
            ASSERT_NO_FATAL_FAILURE(PickAroundCrown(true, fdi));
        }
        ClickNext();
        ASSERT_EQ(StepText(), QStringLiteral("Step 2: Select points on lower teeth"));
        ASSERT_NO_FATAL_FAILURE(ExpectOnlyJawDrawn(false, "step 2"));
        KeepShot(QStringLiteral("bite-%1-step2").arg(QLatin1String(skin)));
        ASSERT_NO_FATAL_FAILURE(ChooseTooth(41));
        ASSERT_NO_FATAL_FAILURE(PickAroundCrown(false, 41));
        // The skins change colours only: the checks of the contours and the cones once.
        const std::vector<const char*> checks = skin == std::string("Dark") ? std::vector<const char*> { "Step 3: Check contours on upper teeth",
                                                    "Step 4: Check contours on lower teeth", "Step 5: Check cones on upper teeth", "Step 6: Check cones on lower teeth" }
                                                                            : std::vector<const char*> {};
        int number = 3;
        for (const char* step : checks) {
            ASSERT_NO_FATAL_FAILURE(ClickNext());
            ZelkTest::WaitForEffect([&] { return StepText() == QLatin1String(step); });
            ASSERT_EQ(StepText(), QLatin1String(step)) << boxes.texts.join('\n').toStdString();
            ASSERT_NO_FATAL_FAILURE(ExpectOnlyJawDrawn(number % 2 == 1, step));
            KeepShot(QStringLiteral("bite-%1-step%2").arg(QLatin1String(skin)).arg(number));
            ++number;
        }
        if (!checks.empty()) {
            ASSERT_NO_FATAL_FAILURE(ExpectBiteTeethCut(boxes));
            continue;
        }
        // Cancel in the four views: every one shows both jaws again.
        Trigger(MainWindow::Action::FourView);
        QApplication::processEvents();
        auto* cancel = Tab()->findChild<QPushButton*>(QStringLiteral("CancelButton"));
        ASSERT_TRUE(cancel->isVisible() && cancel->isEnabled());
        // Cancel asks first; the user means it.
        m_dialogs.yesQueue << true;
        m_dialogs.defaultNoQuestions.clear();
        m_modeButton = "CancelButton";
        QTest::mouseClick(cancel, Qt::LeftButton);
        EXPECT_EQ(m_dialogs.defaultNoQuestions.size(), 1);
        EXPECT_EQ(m_modeDialogs, 2) << "the mode choice comes back";
        EXPECT_EQ(SegmentationOf(Model()).GetContourStep(), 0);
        EXPECT_EQ(ObjectFaces(), before) << "the jaws as they were";
        EXPECT_FALSE(PickingOf(Model()).IsCurrentToolAvailable());
        EXPECT_FALSE(Tab()->findChild<QLabel*>(QStringLiteral("StepListLabel1"))->isVisible());
        for (Zelk::Components::GLWidget* view : ShownViews())
            EXPECT_TRUE(view->GetCameraState().upperJawShown && view->GetCameraState().lowerJawShown);
        QApplication::processEvents();
        KeepShot(QStringLiteral("bite-%1-cancelled").arg(QLatin1String(skin)));
        Trigger(MainWindow::Action::OneView);
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
    }
}

// The manual steps of the scanned jaws in the bite through both projections: step 1 entered in
// perspective and switched to the parallel projection from the View menu, step 2 entered in the
// parallel one and switched back, then the checks of the contours of each jaw. Each time the view
// shows the step's whole jaw alone, big, from its occlusal side, right clicks land on that jaw, and
// "Selected: " names the step's jaw once the contouring has selected one. Next leaves the panel
// where the user scrolled it.
TEST_F(MainWindowSegmentationTabTest, ManualStepsShowTheirWholeJawInEitherProjectionAndKeepItWhenTheProjectionChanges)
{
    BoxReader boxes;
    m_window->resize(1200, 720);
    ASSERT_NO_FATAL_FAILURE(StartManualRunOnScannedJaws());
    ASSERT_TRUE(m_window->GetCurrentLayout()->GetViewState().perspective);
    auto* panel = Tab()->findChild<QScrollArea*>(QStringLiteral("SetupScrollArea"));
    ASSERT_NE(panel, nullptr);
    QWidget* chart = Tab()->findChild<QWidget*>(QStringLiteral("ToothChartWidget"));
    ASSERT_NE(chart, nullptr);
    QAction* perspective = m_window->GetAction(MainWindow::Action::PerspectiveOrIsometricView);
    ASSERT_NE(perspective, nullptr);

    const struct {
        bool upper;
        const char* step;
        int fdi; // the tooth clicked round, half its points in either projection; 0: none
    } steps[] = { { true, "Step 1: Select points on upper teeth", 16 }, { false, "Step 2: Select points on lower teeth", 46 },
        { true, "Step 3: Check contours on upper teeth", 0 }, { false, "Step 4: Check contours on lower teeth", 0 } };
    for (std::size_t k = 0; k < std::size(steps); ++k) {
        const auto& step = steps[k];
        if (k > 0) {
            // The user has scrolled the panel up to the step buttons, the tooth chart above them in
            // view, and clicks Next.
            QScrollBar* bar = panel->verticalScrollBar();
            ASSERT_GT(bar->maximum(), 60) << "the panel scrolls in this window";
            QWidget* buttons = Tab()->findChild<QWidget*>(QStringLiteral("StepNavigationWidget"));
            bar->setValue(buttons->mapTo(panel->widget(), QPoint(0, buttons->height())).y() + 4 - panel->viewport()->height());
            QApplication::processEvents();
            const int scrolled = bar->value();
            const QPoint chartAt = chart->mapToGlobal(QPoint(0, 0));
            ASSERT_NO_FATAL_FAILURE(ClickNext());
            ZelkTest::WaitForEffect([&] { return StepText() == QLatin1String(step.step); });
            QApplication::processEvents();
            EXPECT_EQ(bar->value(), scrolled) << "the panel stays where the user scrolled it, into " << step.step;
            EXPECT_EQ(chart->mapToGlobal(QPoint(0, 0)), chartAt) << "the tooth chart stays put, into " << step.step;
        }
        ASSERT_EQ(StepText(), QLatin1String(step.step)) << boxes.texts.join('\n').toStdString();
        // The contours' tracing selects a jaw; from then on the views name the step's.
        if (k >= 2) {
            EXPECT_EQ(ItemsOf(Model()).GetSelectionDescription(), step.upper ? L"scan-upper" : L"scan-lower") << step.step;
        }
        for (int turn = 0; turn < 2; ++turn) {
            const bool inPerspective = m_window->GetCurrentLayout()->GetViewState().perspective;
            SCOPED_TRACE(testing::Message() << step.step << (turn == 0 ? ", as entered" : ", after the switch") << ", in "
                                            << (inPerspective ? "perspective" : "the parallel projection"));
            QApplication::processEvents();
            ASSERT_NO_FATAL_FAILURE(ExpectOnlyJawDrawn(step.upper));
            ExpectWholeJawInView(step.upper);
            KeepShot(QStringLiteral("projections-step%1-%2").arg(k + 1).arg(inPerspective ? "perspective" : "parallel"));
            if (step.fdi != 0) {
                ASSERT_NO_FATAL_FAILURE(ChooseTooth(step.fdi));
                ASSERT_NO_FATAL_FAILURE(PickAroundScannedCrown(step.upper, step.fdi, 6, 0.3, turn));
                // On the jaw shown, which reaches only a little past the other one's crowns: a click
                // through the other jaw's base would land far beyond.
                const double tips = ScannedJaws::kLand + ScannedJaws::kGumRidge + ScannedJaws::kCrownHeight;
                for (const auto& point : SegmentationOf(Model()).GetToothContourOfIndex(GeneratedToothIndex(step.fdi))->GetPoints())
                    EXPECT_TRUE(step.upper ? point.position.z > tips - ScannedJaws::kBiteOverlap - 0.1 : point.position.z < tips + 0.1)
                        << "a point at z " << point.position.z;
            }
            ASSERT_TRUE(perspective->isEnabled());
            ASSERT_EQ(perspective->isChecked(), inPerspective);
            perspective->trigger();
            ASSERT_NE(m_window->GetCurrentLayout()->GetViewState().perspective, inPerspective);
            // Once more after steps 1 and 3: steps 2 and 3 come in the parallel projection.
            if (turn == 1 && k % 2 == 0)
                perspective->trigger();
        }
    }
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
}
