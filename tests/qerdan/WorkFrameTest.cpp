#include "programs/Qerdan/Progetto.h"
#include "programs/Qerdan/QerdanMainWindow.h"
#include "programs/Qerdan/WorkFrame.h"
#include "programs/older/IconToolButton.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/PictureInk.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Qerdan::WorkFrame;

// A drawing and an analysis page on one project whose picture is of the given size.
class WorkFrameTest : public ::testing::Test {
protected:
    void Make(const QSize& picture)
    {
        m_project = std::make_unique<Qerdan::Progetto>(m_settings.Path() + QLatin1Char('/'));
        m_project->NewProject();
        m_project->picture = QImage(picture, QImage::Format_RGB32);
        m_project->picture.fill(qRgb(200, 40, 40));
        m_draw = std::make_unique<WorkFrame>(WorkFrame::Page::Draw, *m_project);
        m_analysis = std::make_unique<WorkFrame>(WorkFrame::Page::Analysis, *m_project);
        for (WorkFrame* frame : { m_draw.get(), m_analysis.get() }) {
            frame->resize(1000, 700);
            frame->showForm = [this](int form) { m_forms << form; };
        }
    }
    void Show(WorkFrame& frame)
    {
        ASSERT_TRUE(ZelkTest::ShowActive(&frame));
        frame.Display();
    }
    void Click(WorkFrame& frame, const char* key)
    {
        Older::IconToolButton* tool = frame.Tool(QString::fromLatin1(key));
        ASSERT_NE(tool, nullptr) << key;
        const QPoint middle(tool->width() / 2, tool->height() / 2);
        QTest::mouseMove(tool, middle);
        QTest::mouseClick(tool, Qt::LeftButton, {}, middle);
    }
    static QString ZoomText(const WorkFrame& frame) { return frame.findChild<QLabel*>(QStringLiteral("lblInfo"))->text(); }

    ZelkTest::TempDir m_settings;
    std::unique_ptr<Qerdan::Progetto> m_project;
    std::unique_ptr<WorkFrame> m_draw, m_analysis;
    QList<int> m_forms;
};

TEST_F(WorkFrameTest, RegionsFollowTheResize)
{
    Make(QSize(3000, 2000));
    Show(*m_analysis);
    const int g = WorkFrame::kGap;
    const QWidget* top = m_analysis->TopBar();
    const QWidget* left = m_analysis->LeftPanel();
    const QWidget* view = m_analysis->Viewport();
    const QWidget* report = m_analysis->ReportPanel();
    EXPECT_EQ(top->geometry(), QRect(0, 0, 1000, top->height()));
    EXPECT_EQ(left->y(), top->height() + g);
    EXPECT_EQ(left->height(), 700 - (top->height() + 2 * g));
    EXPECT_EQ(report->x() + report->width(), 1000);
    const int vBar = m_analysis->VerticalBar()->width();
    EXPECT_EQ(view->x(), left->width() + g);
    EXPECT_EQ(view->width(), 1000 - (2 * g + left->width() + report->width() + vBar));
    EXPECT_EQ(view->height() + m_analysis->HorizontalBar()->height(), left->height());
    EXPECT_EQ(m_analysis->VerticalBar()->x(), view->x() + view->width());
    const Older::IconToolButton* help = m_analysis->Tool(QStringLiteral("guida"));
    EXPECT_EQ(help->x() + help->width() + g, 1000);
    EXPECT_EQ(m_analysis->Tool(QStringLiteral("info"))->x() + m_analysis->Tool(QStringLiteral("info"))->width() + g,
        help->x());
    // A picture larger than the viewport scrolls by the part that does not fit.
    const QScrollBar* h = m_analysis->HorizontalBar();
    EXPECT_TRUE(h->isEnabled());
    EXPECT_EQ(h->maximum(), 3000 - view->width());
    EXPECT_EQ(h->pageStep(), view->width());
    EXPECT_EQ(m_analysis->VerticalBar()->maximum(), 2000 - view->height());
}

TEST_F(WorkFrameTest, SmallPictureDisablesBothBars)
{
    Make(QSize(200, 100));
    Show(*m_draw);
    for (const QScrollBar* bar : { m_draw->HorizontalBar(), m_draw->VerticalBar() }) {
        EXPECT_FALSE(bar->isEnabled());
        EXPECT_EQ(bar->maximum(), 0);
    }
}

TEST_F(WorkFrameTest, ZoomScrollAndHiddenPictureSurviveAPageSwitch)
{
    Make(QSize(3000, 2000));
    Show(*m_draw);
    EXPECT_EQ(ZoomText(*m_draw), QStringLiteral("Zoom 100%"));
    Click(*m_draw, "image_zoom+");
    Click(*m_draw, "image_zoom+");
    EXPECT_EQ(ZoomText(*m_draw), QStringLiteral("Zoom 120%"));
    m_draw->HorizontalBar()->setValue(150); // as a drag of the bar does
    EXPECT_EQ(m_draw->Surface()->x(), -150);
    auto* hide = m_draw->findChild<QCheckBox*>(QStringLiteral("chkHideBitmap"));
    QTest::mouseClick(hide, Qt::LeftButton, {}, QPoint(6, hide->height() / 2));
    EXPECT_TRUE(m_project->hideBitmap);
    EXPECT_EQ(m_draw->Surface()->Picture().Layer().pixel(10, 10) & 0xFFFFFF, 0xFFFFFFu);

    Click(*m_draw, "load_analize");
    EXPECT_EQ(m_forms.value(0), Qerdan::QerdanMainWindow::kAnalysis);
    m_draw->hide();
    Show(*m_analysis);
    EXPECT_EQ(ZoomText(*m_analysis), QStringLiteral("Zoom 120%"));
    EXPECT_EQ(m_analysis->HorizontalBar()->value(), 150);
    EXPECT_EQ(m_analysis->Surface()->x(), -150);
    EXPECT_EQ(m_analysis->Surface()->width(), 3600);
    EXPECT_TRUE(m_analysis->findChild<QCheckBox*>(QStringLiteral("chkHideBitmap"))->isChecked());
    Click(*m_analysis, "image_zoom11");
    EXPECT_EQ(ZoomText(*m_analysis), QStringLiteral("Zoom 100%"));
}

TEST_F(WorkFrameTest, GridEveryMillimetreAndNoneBelowFivePixels)
{
    for (const float scale : { 10.f, 4.9f }) {
        Make(QSize(300, 200));
        m_project->scalaImmagine = scale;
        m_project->zoom = 2.f;
        Show(*m_draw);
        auto* grid = m_draw->findChild<QCheckBox*>(QStringLiteral("chkGriglia"));
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(6, grid->height() / 2));
        const QImage& layer = m_draw->Surface()->Picture().Layer();
        const QRgb grey = qRgb(128, 128, 128) & 0xFFFFFF;
        int lines = 0;
        for (int x = 0; x < layer.width(); ++x)
            lines += (layer.pixel(x, 5) & 0xFFFFFF) == grey;
        if (scale == 10.f) {
            EXPECT_EQ(lines, 600 / 20) << "a line every 20 surface pixels"; // 0 to 580 at zoom 2
            EXPECT_EQ(layer.pixel(40, 7) & 0xFFFFFF, grey);
        } else {
            EXPECT_EQ(lines, 0);
        }
        // The rest of the redraw still runs.
        EXPECT_EQ(ZoomText(*m_draw), QStringLiteral("Zoom 200%")) << scale;
        EXPECT_FALSE(m_draw->HorizontalBar()->isEnabled()) << scale;
    }
}

TEST_F(WorkFrameTest, TopBarCommandsSwitchPages)
{
    Make(QSize(300, 200));
    Show(*m_draw);
    FakeUserDialogs dialogs;
    dialogs.nextYes = false;
    for (const char* key : { "load_paint", "calc_vector", "calc_wire", "info", "guida", "chiudi" })
        Click(*m_draw, key);
    EXPECT_EQ(m_forms, (QList<int> { 3, 6, 7, 8, 9, 2 }));
    EXPECT_EQ(dialogs.questions, QStringList { QStringLiteral("Qerdan / Save changes before exit?") });
    // The drawing page's own switch is there, marked, and shows the page it is on.
    ASSERT_NE(m_draw->Tool(QStringLiteral("load_draw")), nullptr);
    EXPECT_TRUE(m_draw->Tool(QStringLiteral("load_draw"))->IsSelected());
    m_forms.clear();
    Click(*m_draw, "load_draw");
    EXPECT_TRUE(m_forms.isEmpty());
}

// Every page's top bar: no blank button, each with a tool tip; the switch of the shown page marked.
TEST(MainWindowPages, TopBarButtonsShowPicturesAndMarkTheShownPage)
{
    ZelkTest::TempDir settings;
    Qerdan::Progetto project(settings.Path() + QLatin1Char('/'));
    project.NewProject();
    Qerdan::QerdanMainWindow window;
    window.SetProject(&project);
    window.resize(1200, 800);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    struct Case {
        int form;
        QStringList switches; // the page switches, in order
        const char* own;
    };
    const Case cases[] = {
        { Qerdan::QerdanMainWindow::kPaint, { "load_paint", "load_draw" }, "load_paint" },
        { Qerdan::QerdanMainWindow::kDraw, { "load_paint", "load_draw", "load_analize" }, "load_draw" },
        { Qerdan::QerdanMainWindow::kAnalysis, { "load_draw", "load_analize" }, "load_analize" },
        { Qerdan::QerdanMainWindow::kVectorCalculator, { "load_paint", "load_analize" }, "calc_vector" },
        { Qerdan::QerdanMainWindow::kWireCalculator, { "load_paint", "load_analize" }, "calc_wire" },
    };
    const QStringList common = { "image_zoom11", "image_zoom+", "image_zoom-", "project_property", "project_save",
        "chiudi", "print", "calc_vector", "calc_wire", "info", "guida" };
    for (const Case& c : cases) {
        window.DisplayForm(c.form);
        WorkFrame* frame = window.Frame(c.form);
        ASSERT_TRUE(frame->isVisible()) << c.form;
        int x = -1;
        for (const QString& key : c.switches) {
            Older::IconToolButton* tool = frame->Tool(key);
            ASSERT_NE(tool, nullptr) << c.form << " " << qPrintable(key);
            EXPECT_GT(tool->x(), x) << "switches in order";
            x = tool->x();
        }
        for (const QString& key : c.switches + common) {
            Older::IconToolButton* tool = frame->Tool(key);
            ASSERT_NE(tool, nullptr) << c.form << " " << qPrintable(key);
            EXPECT_TRUE(tool->isVisible()) << qPrintable(key);
            EXPECT_FALSE(tool->toolTip().isEmpty()) << qPrintable(key);
            EXPECT_GT(ZelkTest::PictureInk(*tool), 8) << c.form << " " << qPrintable(key) << ": a blank button";
            EXPECT_EQ(tool->IsSelected(), key == QLatin1String(c.own)) << c.form << " " << qPrintable(key);
        }
    }
    // The switches' tool tips name the pages.
    WorkFrame* draw = window.Frame(Qerdan::QerdanMainWindow::kDraw);
    EXPECT_EQ(draw->Tool(QStringLiteral("load_paint"))->toolTip(), QStringLiteral("Paint"));
    EXPECT_EQ(draw->Tool(QStringLiteral("load_analize"))->toolTip(), QStringLiteral("Movement Calculator: Analysis"));
    EXPECT_EQ(draw->Tool(QStringLiteral("image_zoom+"))->toolTip(), QStringLiteral("Zoom in"));
}

// The main window holds each page once; the pages' own switches move between them.
TEST(MainWindowPages, PageSwitchesKeepTheViewOfTheProject)
{
    ZelkTest::TempDir settings;
    Qerdan::Progetto project(settings.Path() + QLatin1Char('/'));
    project.NewProject();
    project.picture = QImage(2000, 1500, QImage::Format_RGB32);
    project.picture.fill(Qt::gray);
    Qerdan::QerdanMainWindow window;
    window.SetProject(&project);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    window.DisplayForm(Qerdan::QerdanMainWindow::kDraw); // as the browser opens a project
    WorkFrame* draw = window.Frame(Qerdan::QerdanMainWindow::kDraw);
    ASSERT_NE(draw, nullptr);
    ASSERT_TRUE(draw->isVisible());
    const auto click = [](WorkFrame* frame, const char* key) {
        Older::IconToolButton* tool = frame->Tool(QString::fromLatin1(key));
        ASSERT_NE(tool, nullptr);
        ASSERT_TRUE(tool->isVisible());
        const QPoint middle(tool->width() / 2, tool->height() / 2);
        QTest::mouseMove(tool, middle);
        QTest::mouseClick(tool, Qt::LeftButton, {}, middle);
    };
    click(draw, "image_zoom-");
    click(draw, "load_analize");
    EXPECT_EQ(window.ShownForm(), Qerdan::QerdanMainWindow::kAnalysis);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Qerdan - Movement Calculator: Analysis - v.3.1.7"));
    WorkFrame* analysis = window.Frame(Qerdan::QerdanMainWindow::kAnalysis);
    ASSERT_TRUE(analysis->isVisible());
    EXPECT_FALSE(draw->isVisible());
    EXPECT_EQ(analysis->findChild<QLabel*>(QStringLiteral("lblInfo"))->text(), QStringLiteral("Zoom 90%"));
    EXPECT_EQ(analysis->Surface()->width(), 1800);
    click(analysis, "load_draw");
    EXPECT_EQ(window.ShownForm(), Qerdan::QerdanMainWindow::kDraw);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Qerdan - Movement Calculator: Draw - v.3.1.7"));

    // "Close project" goes back to the browser, whose title names no page.
    FakeUserDialogs dialogs;
    dialogs.nextYes = false;
    click(draw, "chiudi");
    EXPECT_EQ(window.ShownForm(), Qerdan::QerdanMainWindow::kBrowser);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Qerdan -  - v.3.1.7"));
}

} // namespace
