// The segmentation tab as it is shown: "Setup" offers the segmentation mode and its first tip, a new
// study opened while the tab is in front is asked only when the user comes back, the page scrolls
// under the wheel, its step list reads in either skin, clipped teeth and a comparison study get their
// tips, and leaving the tab goes back to the one-view layout.
#include "MainWindowSegmentationTabFixture.h"

#include "support/PointerDrag.h"
#include "support/ScannedJaws.h"
#include "zelk/components/controls/ReadableColour.h"
#include "zelk/components/tabframe/TipDialog.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QWheelEvent>
#include <QtTest/QTest>

#include <cmath>

namespace {

using Vexa::MainWindow;

} // namespace

TEST_F(MainWindowSegmentationTabTest, SetupOffersTheModeThenTheFirstTip)
{
    OpenCase("fresh.vexa");
    ASSERT_EQ(SegmentationOf(Model()).GetModelState(), 0);
    Press("Setup");
    ASSERT_NE(Tab(), nullptr);
    EXPECT_EQ(m_window->GetTabStack()->currentWidget(), Tab());
    EXPECT_TRUE(Tab()->IsTabVisible());
    EXPECT_EQ(m_modeDialogs, 1);
    EXPECT_TRUE(Tab()->IsModeDialogShown());
    EXPECT_TRUE(Tab()->GetTipsDialog()->isVisible());
    EXPECT_EQ(Tab()->GetTipsDialog()->GetText(),
        QStringLiteral("To start defining contours please select tooth on a contour tab."));

    // Leaving and coming back within the study asks nothing again.
    Press("Measurement");
    EXPECT_FALSE(Tab()->IsTabVisible());
    EXPECT_FALSE(Tab()->GetTipsDialog()->isVisible());
    Press("Setup");
    EXPECT_EQ(m_modeDialogs, 1);
}

// The wheel turned with the pointer over the soft-tissue sliders, which a user passes on the way to
// the foot of the set-up page and back, scrolls the page both ways and leaves their values alone.
TEST_F(MainWindowSegmentationTabTest, TheWheelOverTheSoftTissueSlidersScrollsThePageAndLeavesThem)
{
    OpenCase("wheel.vexa");
    m_window->resize(1024, 768 - 30);
    ASSERT_TRUE(ShowWindow());
    Press("Setup");
    ASSERT_NE(Tab(), nullptr);
    auto* area = Tab()->findChild<QScrollArea*>(QStringLiteral("SetupScrollArea"));
    ASSERT_NE(area, nullptr);
    QScrollBar* bar = area->verticalScrollBar();
    ZelkTest::WaitForEffect([area, bar] { return area->isVisible() && bar->maximum() > 0; });
    ASSERT_GT(bar->maximum(), 0) << "the page is taller than its panel";
    // The wheel turned with the pointer over the widget: the window system hands each notch to the
    // widget under the pointer and, while it is left, to each parent in turn.
    const auto turn = [](QWidget* under, int notches) {
        const QPoint global = under->mapToGlobal(under->rect().center());
        for (int i = 0; i < std::abs(notches); ++i)
            for (QWidget* widget = under; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
                QWheelEvent wheel(QPointF(widget->mapFromGlobal(global)), QPointF(global), QPoint(),
                    QPoint(0, notches > 0 ? 120 : -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(widget, &wheel);
                if (wheel.isAccepted())
                    break;
            }
    };
    for (const char* name : { "SoftTissueAdjustmentSlider", "SoftTissueFrontBackSlider", "SoftTissueMesialDistalSlider",
             "SoftTissueDepthSlider" }) {
        SCOPED_TRACE(name);
        auto* slider = Tab()->findChild<QSlider*>(QLatin1String(name));
        ASSERT_NE(slider, nullptr);
        // A value the case holds, with room to move either way.
        slider->setValue(500);
        area->ensureWidgetVisible(slider);
        ASSERT_GT(bar->value(), 0);
        const int shown = bar->value();
        turn(slider, 2);
        EXPECT_LT(bar->value(), shown) << "the page scrolls up";
        EXPECT_EQ(slider->value(), 500);
        const int up = bar->value();
        turn(slider, -2);
        EXPECT_GT(bar->value(), up) << "and down again";
        EXPECT_EQ(slider->value(), 500);
    }
}

// A new study opened while the tab is open comes up on the objects tab: the set-up tab asks its
// question when the user goes back to it, not over the opening.
TEST_F(MainWindowSegmentationTabTest, ANewStudyWhileTheTabIsOpenIsAskedWhenTheUserComesBack)
{
    OpenCase("first.vexa");
    Press("Setup");
    ASSERT_EQ(m_modeDialogs, 1);
    OpenCase("second.vexa");
    EXPECT_EQ(m_modeDialogs, 1) << "nothing asked over the opening";
    EXPECT_EQ(Tab()->GetStudy(), m_window->GetStudy());
    // A study opens on the objects tab.
    EXPECT_EQ(m_window->GetTabStack()->currentWidget(), m_window->GetTab(MainWindow::Objects3DTab));
    Press("Setup");
    EXPECT_EQ(m_modeDialogs, 2);
}

// The step list of a manual run as the user reads it, in each skin and after a switch of skins
// while it is shown: the steps done (green), the current one (red) and those to come stand out of
// the panel's ground at the contrast text needs (on the dark skin's grey, plain black and red did not).
TEST_F(MainWindowSegmentationTabTest, TheStepListReadsInEitherSkin)
{
    ASSERT_TRUE(ShowWindow());
    m_modeButton = "ManualModeButton";
    OpenCase("steps.vexa", true);
    // The most contrast of any pixel of the label's text against the panel beside the label.
    const auto contrast = [this](const QLabel* label) {
        const QImage shot = ZelkTest::GrabFromScreen(m_window.get());
        const QRect box(label->mapTo(m_window.get(), QPoint(0, 0)), label->size());
        const QColor ground = shot.pixelColor(box.left() + 1, box.top() + 1);
        double best = 1.0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                best = std::max(best, Zelk::Components::ContrastRatio(shot.pixelColor(x, y), ground));
        return best;
    };
    const auto expectReadable = [&](int labels, const char* when) {
        for (int k = 1; k <= labels; ++k) {
            auto* label = Tab()->findChild<QLabel*>(QStringLiteral("StepListLabel%1").arg(k));
            ASSERT_NE(label, nullptr);
            ASSERT_TRUE(label->isVisible()) << when << " " << k;
            // Scrolled to, as the user does on a panel taller than the window.
            for (QWidget* up = label->parentWidget(); up; up = up->parentWidget())
                if (auto* area = qobject_cast<QScrollArea*>(up)) {
                    area->ensureWidgetVisible(label);
                    QApplication::processEvents();
                    break;
                }
            EXPECT_TRUE(QTest::qWaitFor([&] { return contrast(label) >= 4.5; }, 5000))
                << when << ": step " << k << " \"" << label->text().toStdString() << "\" at " << contrast(label);
        }
    };
    ChooseSkin("Dark");
    Press("Setup");
    ASSERT_EQ(m_modeDialogs, 1);
    ASSERT_EQ(SegmentationOf(Model()).GetContourStep(), 1);
    expectReadable(7, "dark, step 1");
    ChooseSkin("Light");
    expectReadable(7, "light after the switch, step 1");

    // Step 2: the first step done, green.
    auto* view = m_window->GetCurrentLayout()->GetViewState().activeGLWidget;
    ASSERT_NE(view, nullptr);
    const QPoint centre(view->width() / 2, view->height() / 2);
    for (const QPoint& offset : { QPoint(-10, -10), QPoint(10, -10), QPoint(10, 10), QPoint(-10, 10) })
        RightClick(view, centre + offset);
    ClickNext();
    ZelkTest::WaitForEffect([this] { return SegmentationOf(Model()).GetContourStep() == 2; });
    ASSERT_EQ(SegmentationOf(Model()).GetContourStep(), 2);
    expectReadable(7, "light, step 2");
    ChooseSkin("Dark");
    expectReadable(7, "dark after the switch, step 2");
}

TEST_F(MainWindowSegmentationTabTest, ClippedTeethWithoutACurrentToothTipTheClipping)
{
    OpenCase("clipped.vexa");
    SegmentationOf(Model()).SetModelState(4, nullptr);
    Press("Setup");
    EXPECT_TRUE(Tab()->GetTipsDialog()->isVisible());
    EXPECT_TRUE(Tab()->GetTipsDialog()->GetText().endsWith(QStringLiteral("Then clip teeth.")));
}

TEST_F(MainWindowSegmentationTabTest, AComparisonStudyOffersNothing)
{
    OpenCase("comparison.vexa");
    m_window->GetStudy()->SetComparison(true);
    Press("Setup");
    EXPECT_TRUE(Tab()->IsTabVisible());
    EXPECT_EQ(m_modeDialogs, 0);
    EXPECT_FALSE(Tab()->GetTipsDialog()->isVisible());
}

TEST_F(MainWindowSegmentationTabTest, LeavingTheTabGoesBackToOneView)
{
    OpenCase("leave.vexa");
    Press("Setup");
    m_window->GetAction(MainWindow::Action::FourView)->trigger();
    ASSERT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::FourView));
    Press("Measurement");
    EXPECT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::OneView));
    auto* cutTeeth = Tab()->findChild<QAction*>(QStringLiteral("CutTeethAction"));
    ASSERT_NE(cutTeeth, nullptr);
    EXPECT_FALSE(cutTeeth->isChecked());
}
