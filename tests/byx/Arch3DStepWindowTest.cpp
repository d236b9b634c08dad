// The 3D arch step over a case's model pictures: the five views, the lateral and front views blending
// the two arch pictures by their transparency bars, the zoom's limits and label, a free measurement
// dragged on the picture, the step list with its heights, handles and connection types, and the
// arches and teeth drawn over the views.
#include "programs/Byx/Arch3DModel.h"
#include "programs/Byx/Arch3DStepWindow.h"
#include "programs/Byx/FreeMeasurePanel.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/ToothWidthTableWindow.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/IniFile.h"
#include "support/ActiveWindow.h"
#include "support/ArgumentRecorder.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

using Byx::Arch3DStepWindow;

namespace {

// The tests prepare m_record and m_options first, hand them to the window in Open, and then read
// the outcome straight from the same two objects. Googletest builds a new fixture for each test,
// so no case folder, option or point carries over from one test to the next.
class Arch3DStepWindowTest : public ::testing::Test {
protected:
    // The pictures have to lie on disk before Open, because the views and their frame sizes come
    // from them. A test that needs other pictures saves over these under the same names before it
    // opens the window.
    void SetUp() override
    {
        m_record.caso.path = m_dir.FilePath(QStringLiteral("case"));
        QDir().mkpath(m_record.caso.path);
        // At ten pixels to the millimetre a drag of 33.4 pixels measures 3.34 mm, which keeps the
        // expected measurements readable.
        m_record.allinea.pxPerMm = 10.f;
        m_record.model3D.isModel3D = -1;
        // Written as the model library spells them; the front views in another case.
        Save(QStringLiteral("UPPER_FRONT.BMP"), QSize(80, 60), Qt::red);
        // Red for the upper and blue for the lower front picture let one pixel tell which of them
        // lies on top. The front, lateral, top and bottom views differ in width (80, 90, 120 and
        // 110), so a size also tells which view is shown.
        Save(QStringLiteral("LOWER_front.bmp"), QSize(80, 60), Qt::blue);
        Save(QStringLiteral("UPPER_LEFT.BMP"), QSize(90, 60), Qt::red);
        Save(QStringLiteral("UPPER_RIGHT.BMP"), QSize(90, 60), Qt::gray);
        Save(QStringLiteral("LOWER_RIGHT.BMP"), QSize(90, 60), Qt::gray);
        Save(QStringLiteral("LOWER_LEFT.BMP"), QSize(90, 60), Qt::blue);
        Save(QStringLiteral("UPPER_OCCLUSAL.bmp"), QSize(120, 100), Qt::yellow);
        Save(QStringLiteral("LOWER_OCCLUSAL.bmp"), QSize(110, 100), Qt::green);
    }
    // Writes a plain picture of one colour, so any pixel away from the drawn arches has a known
    // value.
    void Save(const QString& name, QSize size, Qt::GlobalColor colour)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        // A fatal assertion returns from this helper alone and marks the test as failed; the
        // caller runs on.
        ASSERT_TRUE(picture.save(QDir(m_record.caso.path).filePath(name), "BMP"));
    }
    // Opens the window as a user finds it: project loaded, shown and active. The step list takes
    // its first step on activation, so the tests need the window active before they look at the
    // current row or point.
    std::unique_ptr<Arch3DStepWindow> Open()
    {
        // The settings file lies in the test's temporary folder, so a run neither reads nor
        // changes settings outside it.
        auto window = std::make_unique<Arch3DStepWindow>(m_record, m_options, m_dir.FilePath(QStringLiteral("Byx.ini")), QString());
        window->resize(1200, 800);
        window->LoadProject();
        window->show();
        window->activateWindow();
        // EXPECT and not ASSERT, since googletest's fatal assertions can stand only in functions
        // that return void.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get(), ZelkTest::kEffectWaitMs));
        return window;
    }
    // A click on a row of one of the window's lists, where the user sees it.
    static void ClickRow(QTableWidget* grid, int row, int column)
    {
        ASSERT_TRUE(grid->isVisible());
        // Scrolling comes first: visualItemRect gives the cell in viewport coordinates, and these
        // change when the list scrolls.
        grid->scrollToItem(grid->item(row, column));
        const QRect cell = grid->visualItemRect(grid->item(row, column));
        ASSERT_TRUE(cell.isValid()) << row;
        // The click goes to the viewport, the child widget in which a table receives its mouse
        // events and to which the cell's rectangle refers.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
    // A right click on the picture is the user's "go on": it leads from the current step to the
    // next row of the list.
    static void RightClick(Arch3DStepWindow& window)
    {
        QTest::mousePress(window.Surface(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(window.Surface(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    }
    static QString State(const Arch3DStepWindow& window, int row)
    {
        return window.StepGrid()->item(row, Arch3DStepWindow::ColState)->text();
    }
    // Press, one move, release, with all points in the widget's own coordinates. When the widget
    // is a label that follows the pointer, it has already moved by the time of the release, so the
    // same local point then lies elsewhere on the picture.
    static void Drag(QWidget* widget, QPoint from, QPoint to)
    {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
        // The move is built by hand so that it reports the left button as held. The first button
        // argument is NoButton because a move changes no button's state.
        QMouseEvent move(QEvent::MouseMove, QPointF(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
    }
    // Clicks a tool as a user could, so a hidden or disabled one fails here. This matters for the
    // view buttons, which the curve steps disable except for the one view they work in.
    static void Press(Arch3DStepWindow& window, int tool)
    {
        Older::IconToolButton* button = window.PictureTool(tool);
        ASSERT_TRUE(button && button->isVisible() && button->isEnabled()) << tool;
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }

    ZelkTest::TempDir m_dir;
    // Takes the place of the real message boxes and dialogs and keeps them for the tests to count.
    // SetUp writes no Parameters.ini, so opening the window already raises a warning, which would
    // otherwise wait for a user.
    FakeUserDialogs m_dialogs;
    Byx::OptionsRecord m_options;
    Byx::ProjectRecord m_record;
};

TEST_F(Arch3DStepWindowTest, TheViewsBlendTheArchPicturesByTheirBars)
{
    auto window = Open();
    // Loading and activating the window is enough to write this progress value into the record.
    EXPECT_EQ(m_record.completatoAl, 4);
    EXPECT_EQ(window->NomeVista(), QStringLiteral("right")) << "the first step's view";
    Press(*window, Arch3DStepWindow::ToolTop);
    EXPECT_EQ(window->ComposedView().pixel(10, 10), qRgb(255, 255, 0));
    // The index of par is the view's number: 0 left, 1 front, 2 right, 3 top, 4 bottom. The same
    // numbers serve as a measurement's view and as the view argument of Proietta.
    EXPECT_EQ(m_record.model3D.par[1].dx, 80) << "each view's frame is its picture's size";
    EXPECT_EQ(m_record.model3D.par[3].dy, 100);

    // The bars run from 0, fully transparent, to 255, opaque. With a picture hidden and the other
    // at 0, the white ground remains. The last two rows set both bars to 0 and still expect the
    // full colour, because the occlusal views take no notice of the bars.
    const struct {
        int view;
        int upper, lower;
        bool upperShown, lowerShown;
        QRgb expected;
    } cases[] = {
        {Arch3DStepWindow::ToolFront, 255, 255, true, true, qRgb(255, 0, 0)},
        {Arch3DStepWindow::ToolFront, 0, 255, true, true, qRgb(0, 0, 255)},
        {Arch3DStepWindow::ToolFront, 255, 0, false, true, qRgb(255, 255, 255)},
        {Arch3DStepWindow::ToolLeft, 0, 255, true, false, qRgb(255, 255, 255)},
        {Arch3DStepWindow::ToolLeft, 255, 255, true, false, qRgb(255, 0, 0)},
        {Arch3DStepWindow::ToolBottom, 0, 0, true, true, qRgb(0, 255, 0)},
        {Arch3DStepWindow::ToolTop, 0, 0, true, true, qRgb(255, 255, 0)},
    };
    // The bars and the two picture buttons keep their state from case to case, so each case sets
    // all of them before it looks at the picture.
    for (const auto& c : cases) {
        Press(*window, c.view);
        window->Transparency(0)->setValue(c.upper);
        window->Transparency(1)->setValue(c.lower);
        // A selected picture button means that its picture is hidden. Equal values therefore mean
        // the wrong state, and one press toggles it: in the third case the upper button is
        // unselected and upperShown is false, so it is pressed and the red picture goes.
        if (window->PictureTool(Arch3DStepWindow::ToolUpperPicture)->IsSelected() == c.upperShown)
            Press(*window, Arch3DStepWindow::ToolUpperPicture);
        if (window->PictureTool(Arch3DStepWindow::ToolLowerPicture)->IsSelected() == c.lowerShown)
            Press(*window, Arch3DStepWindow::ToolLowerPicture);
        // Pressing the picture buttons must not take the selection away from the view's button.
        EXPECT_TRUE(window->PictureTool(c.view)->IsSelected()) << c.view;
        EXPECT_EQ(window->ComposedView().pixel(20, 20), c.expected) << c.view << " " << c.upper << " " << c.lower;
    }
    // Half the upper picture over the lower one.
    Press(*window, Arch3DStepWindow::ToolFront);
    ASSERT_FALSE(window->PictureTool(Arch3DStepWindow::ToolLowerPicture)->IsSelected()) << "the lower picture is shown";
    window->Transparency(0)->setValue(128);
    window->Transparency(1)->setValue(255);
    const QRgb half = window->ComposedView().pixel(20, 20);
    // Red at 128 of 255 over opaque blue gives 255 * 128 / 255 = 128 red and leaves 127 blue. The
    // tolerance of 2 allows for rounding in the blending.
    EXPECT_NEAR(qRed(half), 128, 2);
    EXPECT_NEAR(qBlue(half), 127, 2);
}

// On a narrow window with the hints shown the bar goes on over more rows: each tool stands whole
// in sight, none over another, the step list and the picture below the bar; the teeth chart, at
// the bar's end, opens from where the user sees it.
TEST_F(Arch3DStepWindowTest, EveryToolOfTheBarCanBeReachedOnANarrowWindow)
{
    auto window = Open();
    const std::vector<int> tools = {Arch3DStepWindow::ToolLowerPicture, Arch3DStepWindow::ToolUpperPicture,
        Arch3DStepWindow::ToolRight, Arch3DStepWindow::ToolFront, Arch3DStepWindow::ToolLeft, Arch3DStepWindow::ToolTop,
        Arch3DStepWindow::ToolBottom, Arch3DStepWindow::ToolExport, Arch3DStepWindow::ToolZoom100,
        Arch3DStepWindow::ToolZoomIn, Arch3DStepWindow::ToolZoomOut, Arch3DStepWindow::ToolFreeMeasure,
        Arch3DStepWindow::ToolOpenModel, Arch3DStepWindow::ToolTeethChart, Arch3DStepWindow::ToolQerdan};
    for (int width : {1280, 1024, 800}) {
        SCOPED_TRACE(width);
        window->resize(width, 740);
        // The new row arrangement of the bar is settled by pending events, so they run before any
        // geometry is read.
        QApplication::processEvents();
        // The bar is reached as the parent of one of its buttons. The positions compared below are
        // relative to it.
        QWidget* bar = window->PictureTool(Arch3DStepWindow::ToolQerdan)->parentWidget();
        for (int tool : tools) {
            SCOPED_TRACE(tool);
            Older::IconToolButton* button = window->PictureTool(tool);
            ASSERT_TRUE(button->isVisible());
            // The visible region is cut off by the parent widgets, so it equals the button's own
            // rectangle only when no edge sticks out of the bar or the window.
            EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect()) << "out of sight";
            for (int other : tools)
                if (other != tool) {
                    // Touching edges pass, since two rectangles intersect only when they share at
                    // least one pixel.
                    EXPECT_FALSE(button->geometry().intersects(window->PictureTool(other)->geometry())) << other;
                }
        }
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(window->Transparency(i)->visibleRegion().boundingRect(), window->Transparency(i)->rect());
            // Buttons 2 and 3 are the ones that widen and narrow the drawn line.
            EXPECT_TRUE(bar->rect().contains(window->LineWidthButton(i == 0 ? 2 : 3)->geometry()));
        }
        EXPECT_TRUE(bar->rect().contains(window->HideArcs()->geometry()));
        // QRect's bottom is the last row inside the rectangle, so a list that starts directly
        // below the bar is already greater by one.
        EXPECT_GT(window->StepGrid()->y(), bar->geometry().bottom());
    }
    // Qerdan's caption whole beside its icon.
    for (QLabel* caption : window->PictureTool(Arch3DStepWindow::ToolQerdan)->findChildren<QLabel*>())
        if (caption->text() == QLatin1String("Qerdan")) {
            // The text is measured in the caption's own font; a label narrower than this would cut
            // it off.
            EXPECT_LE(caption->fontMetrics().boundingRect(caption->text()).width(), caption->width());
            // The right edge counts as the last column inside, hence the parent's width less one.
            EXPECT_LE(caption->geometry().right(), caption->parentWidget()->width() - 1);
        }
    Press(*window, Arch3DStepWindow::ToolTeethChart);
    ASSERT_NE(window->TeethChart(), nullptr);
    EXPECT_TRUE(window->TeethChart()->isVisible());
}

TEST_F(Arch3DStepWindowTest, ZoomStaysBetweenATenthAndThreeTimes)
{
    auto window = Open();
    Press(*window, Arch3DStepWindow::ToolTop);
    Press(*window, Arch3DStepWindow::ToolZoomIn);
    EXPECT_EQ(window->ZoomLabel()->text(), QStringLiteral("Zomm: 110%"));
    // The drawing surface grows with the zoom, so pointer positions on it are in zoomed pixels:
    // 120 * 1.1 = 132.
    EXPECT_EQ(window->Surface()->width(), 132) << "the top view's 120 pixels at 110 %";
    // At ten points a press, thirty more would lead from 110 % to 410 %, so it is the limit that
    // stops the zoom and not the number of presses.
    for (int i = 0; i < 30; ++i)
        Press(*window, Arch3DStepWindow::ToolZoomIn);
    // Compared exactly: at the limit the zoom is 3 itself, with no remainder from adding tenths.
    EXPECT_EQ(window->Zoom(), 3.f);
    EXPECT_EQ(window->ZoomLabel()->text(), QStringLiteral("Zomm: 300%"));
    // Forty presses at ten points would take 300 % below zero; the lower limit has to hold the
    // zoom at a tenth.
    for (int i = 0; i < 40; ++i)
        Press(*window, Arch3DStepWindow::ToolZoomOut);
    EXPECT_FLOAT_EQ(window->Zoom(), 0.1f);
    EXPECT_EQ(window->ZoomLabel()->text(), QStringLiteral("Zomm: 10%"));
    Press(*window, Arch3DStepWindow::ToolZoom100);
    EXPECT_EQ(window->Zoom(), 1.f);
}

TEST_F(Arch3DStepWindowTest, AFreeMeasurementIsDraggedOnThePicture)
{
    // A measurement already in the record before opening must appear in the panel. Its 7.24 is
    // shown with one decimal, as 7.2.
    m_record.misura3D[4].des = QStringLiteral("Old");
    m_record.misura3D[4].mis = 7.24f;
    auto window = Open();
    Byx::FreeMeasurePanel* panel = window->Measures();
    EXPECT_FALSE(panel->isVisible()) << "the panel belongs to the measuring mode";
    Press(*window, Arch3DStepWindow::ToolFreeMeasure);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->Value(4)->text(), QStringLiteral("7.2"));
    // Clicking a description makes that row the current one, and the drag that follows writes its
    // result there.
    QTest::mouseClick(panel->Description(2), Qt::LeftButton);
    EXPECT_EQ(m_record.misuraCorrente, 2);
    Press(*window, Arch3DStepWindow::ToolFront);
    QWidget* surface = window->Surface();
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // Built by hand for the held button and for the fraction of a pixel, which QTest's whole-pixel
    // points cannot carry. From 10 to 43.4 are 33.4 pixels, 3.34 mm, shown as 3.3.
    QMouseEvent move(QEvent::MouseMove, QPointF(43.4, 10), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &move);
    EXPECT_TRUE(window->MeasureLabel()->isVisible());
    EXPECT_EQ(window->MeasureLabel()->text(), QStringLiteral("3.3"));
    // The end lies outside the 80 pixel wide front picture. The measurement goes on past the edge:
    // 123.4 pixels are 12.34 mm.
    QMouseEvent further(QEvent::MouseMove, QPointF(133.4, 10), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &further);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, QPoint(133, 10));
    // The floating label belongs to the drag and goes with the release; from then on the panel
    // carries the value.
    EXPECT_FALSE(window->MeasureLabel()->isVisible());
    const Byx::MeasureRecord& m = m_record.misura3D[2];
    // The record itself holds the value rounded to a tenth, not just its display.
    EXPECT_FLOAT_EQ(m.mis, 12.3f) << "12.34 mm";
    EXPECT_EQ(m.vis, 1) << "taken in the front view";
    EXPECT_EQ(panel->Value(2)->text(), QStringLiteral("12.3"));
    EXPECT_TRUE(m_record.modificato);

    // The row's description takes the window back to the view it was taken in.
    Press(*window, Arch3DStepWindow::ToolTop);
    // Row 2 is still the current one from before, so row 4 is chosen first to make the next click
    // a real change of row.
    QTest::mouseClick(panel->Description(4), Qt::LeftButton);
    QTest::mouseClick(panel->Description(2), Qt::LeftButton);
    EXPECT_EQ(window->NomeVista(), QStringLiteral("front"));
}

TEST_F(Arch3DStepWindowTest, TheQerdanButtonHandsTheViewOverWithItsNameAtOneHundredPercent)
{
    // TMPDIR belongs to the whole process. It is kept here and put back at the end, so that later
    // tests find the temporary folder they expect.
    const QByteArray oldTemp = qgetenv("TMPDIR");
    const QString temp = m_dir.FilePath(QStringLiteral("tmp"));
    QDir().mkpath(temp);
    // Qt takes its temporary folder from this variable on Unix, so the exchange files land in a
    // folder of this test, where they can be read back.
    qputenv("TMPDIR", QFile::encodeName(temp));
    m_record.paziente.cognome = QStringLiteral("S");
    m_record.paziente.nome = QStringLiteral("N");
    m_record.caso.caption = QStringLiteral("P");
    // The blank in the folder's name checks that the program's path reaches the launch in one
    // piece.
    const QString programs = m_dir.FilePath(QStringLiteral("Program Files"));
    const QString recorded = ZelkTest::WriteArgumentRecorder(programs, QStringLiteral(QERDAN_PROGRAM_NAME));
    ASSERT_FALSE(recorded.isEmpty());
    m_options.pathQerdan = programs;
    auto window = Open();
    Press(*window, Arch3DStepWindow::ToolFront);
    // Zooming in first makes the 100 % in the checks below mean something: at 110 % the front
    // picture would be handed over as 88 x 66.
    Press(*window, Arch3DStepWindow::ToolZoomIn);
    Press(*window, Arch3DStepWindow::ToolQerdan);
    // The program runs as a process of its own, so its file appears some time after the click; the
    // wait has a limit of 20 seconds.
    ZelkTest::WaitForEffect([&] { return bool(QFile::exists(recorded)); }, 20000);
    ASSERT_TRUE(QFile::exists(recorded));
    QFile arguments(recorded);
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
    EXPECT_EQ(arguments.readAll(), QByteArray("1\nOpenNewProject\n"));
    const QString ini = QDir(temp).filePath(QStringLiteral("Byx2Qerdan.ini"));
    // Surname, first name and case caption are joined by underscores, and the view's name follows
    // the caption without one.
    EXPECT_EQ(Older::IniFile::Read(ini, QStringLiteral("Export"), QStringLiteral("FileName")), QStringLiteral("S_N_Pfront"));
    const QImage handed(QDir(temp).filePath(QStringLiteral("Byx2Qerdan.bmp")));
    EXPECT_EQ(handed.size(), QSize(80, 60)) << "the front view at 100 %";
    EXPECT_EQ(handed.pixel(20, 20), qRgb(255, 0, 0));
    // The hand-over resets the window's own zoom too, so the user goes on at 100 %.
    EXPECT_EQ(window->Zoom(), 1.f);
    EXPECT_EQ(window->ZoomLabel()->text(), QStringLiteral("Zomm: 100%"));
    qputenv("TMPDIR", oldTemp);
}

TEST_F(Arch3DStepWindowTest, TheStepListRunsByClicksAndRightClicks)
{
    auto window = Open();
    QTableWidget* steps = window->StepGrid();
    // The rows run from 0 to 20, and title rows count like the others. The row numbers in these
    // tests include them.
    ASSERT_EQ(steps->rowCount(), 21);
    // Activation starts at the first height of the right side.
    EXPECT_EQ(window->RigaCorrente(), 1);
    EXPECT_EQ(window->AzioneCorrente(), QStringLiteral("pt_arcsup_post_dest"));
    EXPECT_EQ(window->PuntoCorrente(), 0);
    EXPECT_EQ(window->NomeVista(), QStringLiteral("right"));
    // A step counts as done as soon as it is entered, while the next one still waits.
    EXPECT_EQ(State(*window, 1), QStringLiteral("eseguito"));
    EXPECT_EQ(State(*window, 2), QStringLiteral("dafare"));

    RightClick(*window);
    EXPECT_EQ(window->RigaCorrente(), 2);
    // The current point is an index into model3D.p, the point whose height a drag on the picture
    // changes.
    EXPECT_EQ(window->PuntoCorrente(), 1);
    EXPECT_EQ(State(*window, 2), QStringLiteral("eseguito"));

    // A title row switches the view and stays a title.
    ClickRow(steps, 6, Arch3DStepWindow::ColCaption);
    EXPECT_EQ(window->RigaCorrente(), 6);
    EXPECT_EQ(window->NomeVista(), QStringLiteral("left"));
    // With -1 no point is current, so a title row offers nothing to drag.
    EXPECT_EQ(window->PuntoCorrente(), -1);
    EXPECT_EQ(State(*window, 6), QStringLiteral("titolo"));

    // The last row shows the model; a right click there goes nowhere.
    ClickRow(steps, 20, Arch3DStepWindow::ColCaption);
    EXPECT_EQ(window->AzioneCorrente(), QStringLiteral("modello_3d"));
    RightClick(*window);
    EXPECT_EQ(window->RigaCorrente(), 20);
}

TEST_F(Arch3DStepWindowTest, AHeightFollowsThePointerInTheSideViewsOnly)
{
    auto window = Open();
    ASSERT_EQ(window->PuntoCorrente(), 0);
    ASSERT_EQ(m_record.model3D.par[2].dy, 60);
    // Opening the window may already have marked the record as changed; cleared here, the flag can
    // only come from the drag.
    m_record.modificato = false;
    // The height follows from where the pointer ends, not from how far it went: row 12 of 60 gives
    // 30 - 12 = 18, while the way from row 40 would have made it 28.
    Drag(window->Surface(), QPoint(30, 40), QPoint(30, 12));
    EXPECT_FLOAT_EQ(m_record.model3D.p[0].z, 18.f) << "half the right view's 60 pixels less 12";
    EXPECT_TRUE(m_record.modificato);

    // Raised: the derived anterior ends follow the connection type, the occlusal views move nothing.
    Press(*window, Arch3DStepWindow::ToolTop);
    // An occlusal view looks along the height axis, so a drag in it has no height to give and the
    // point keeps its 18.
    Drag(window->Surface(), QPoint(30, 40), QPoint(30, 50));
    EXPECT_FLOAT_EQ(m_record.model3D.p[0].z, 18.f);
    Press(*window, Arch3DStepWindow::ToolBottom);
    Drag(window->Surface(), QPoint(30, 40), QPoint(30, 50));
    EXPECT_FLOAT_EQ(m_record.model3D.p[0].z, 18.f);
}

TEST_F(Arch3DStepWindowTest, AutomaticPositioningDoesTheLeftSideAndGoesOnToTheCurveOfSpee)
{
    auto window = Open();
    auto& p = m_record.model3D.p;
    // Points 0 and 2 are the ends of the upper posterior segment on the right side. The automatic
    // step copies their heights to their partners 6 and 8 on the left.
    p[0].z = 12.f;
    p[1].z = -7.f;
    p[2].z = 9.f;
    ClickRow(window->StepGrid(), 4, Arch3DStepWindow::ColCaption);
    EXPECT_FLOAT_EQ(p[6].z, 12.f);
    EXPECT_FLOAT_EQ(p[8].z, 9.f);
    EXPECT_FLOAT_EQ(p[9].z, -10.f);
    // All steps of the left side are marked as done in one go, except the title in row 6, which
    // keeps its own state.
    for (int row : {5, 7, 8, 9, 10})
        EXPECT_EQ(State(*window, row), QStringLiteral("eseguito")) << row;
    EXPECT_EQ(State(*window, 6), QStringLiteral("titolo"));
    EXPECT_EQ(window->RigaCorrente(), 11);
    EXPECT_EQ(window->AzioneCorrente(), QStringLiteral("curva_laterale"));
    // The curve is edited in the right view alone. Its button stays enabled and the other four are
    // locked, so the labels cannot end up over another view.
    for (int tool : {Arch3DStepWindow::ToolRight, Arch3DStepWindow::ToolFront, Arch3DStepWindow::ToolLeft,
             Arch3DStepWindow::ToolTop, Arch3DStepWindow::ToolBottom})
        EXPECT_EQ(window->PictureTool(tool)->isEnabled(), tool == Arch3DStepWindow::ToolRight) << tool;
    EXPECT_TRUE(window->Pointer(0)->isVisible());
    EXPECT_TRUE(window->Pointer(1)->isVisible());
    EXPECT_FALSE(window->Pointer(2)->isVisible());

    // The handle label of the posterior curve moves only up and down and sets both sides' tangents.
    QLabel* label = window->Pointer(0);
    const QPoint before = label->pos();
    // The label is held at its centre, the spot that stands for the end of the handle.
    const QPoint grab(label->width() / 2, label->height() / 2);
    Drag(label, grab, grab + QPoint(15, -10));
    EXPECT_EQ(label->x(), before.x());
    // The release brings the same local point on a label that has already moved up. A shift of
    // exactly 10 shows that the release does not move it a second time.
    EXPECT_EQ(label->y(), before.y() - 10);
    // Handles are stored as offsets from their base point. With the label's centre at row 14, the
    // height is 30 - 14 = 16, and less the base's 12 the handle gets 4.
    const float expected = 30.f - (label->y() + label->height() / 2.f) - p[0].z;
    EXPECT_FLOAT_EQ(p[30].z, expected);
    EXPECT_FLOAT_EQ(p[40].z, expected);
    // Dragged far up, the label stops at the picture's edge.
    Drag(label, grab, grab + QPoint(0, -500));
    EXPECT_EQ(label->y(), 0);
    // A zoom keeps the labels on their place of the picture.
    const QPoint other = window->Pointer(1)->pos();
    Press(*window, Arch3DStepWindow::ToolZoomIn);
    // The zoom scales the label's top left corner itself, so the expected place is the old corner
    // times 1.1 and not a new placing from the handle.
    EXPECT_EQ(window->Pointer(1)->pos(), QPoint(int(std::lround(other.x() * 1.1)), int(std::lround(other.y() * 1.1))));
}

TEST_F(Arch3DStepWindowTest, TheConnectionTypeIsChosenFromItsList)
{
    auto window = Open();
    EXPECT_FALSE(window->TypeGrid()->isVisible());
    auto& p = m_record.model3D.p;
    // Points 2 and 8 are the right and left upper ends, 3 and 9 the lower ones: a = 10 - 4 and b =
    // -10 + 12.
    p[2].z = 10.f;
    p[8].z = 4.f;
    p[3].z = -10.f;
    p[9].z = -12.f;
    ClickRow(window->StepGrid(), 14, Arch3DStepWindow::ColCaption);
    EXPECT_EQ(window->AzioneCorrente(), QStringLiteral("forma_front"));
    ASSERT_TRUE(window->TypeGrid()->isVisible());
    // The upper difference a = 6, the lower b = 2: 4 and 5 move both arches' right ends by a, 6 and
    // 7 the left ends by a and b.
    const struct {
        // Points 10, 12, 11 and 13 are derived from 2, 3, 8 and 9. Type 1 keeps the heights, type
        // 2 parts the ends by half the difference each (10 + 3 and 4 - 3), and type 3 brings them
        // level (10 - 3 and 4 + 3). Type 4 stands last because the check after the loop needs it
        // as the chosen one.
        int row;
        float p10, p12, p11, p13;
    } types[] = {{1, 10.f, -10.f, 4.f, -12.f}, {2, 13.f, -9.f, 1.f, -13.f}, {3, 7.f, -11.f, 7.f, -11.f},
        {5, 4.f, -16.f, 4.f, -12.f}, {6, 10.f, -10.f, 10.f, -10.f}, {7, 10.f, -10.f, -2.f, -14.f},
        {4, 16.f, -4.f, 4.f, -12.f}};
    for (const auto& t : types) {
        SCOPED_TRACE(t.row);
        // The row number in this list is the type number. Each type starts again from the
        // unchanged points 2, 3, 8 and 9, so choosing several in turn adds nothing up.
        ClickRow(window->TypeGrid(), t.row, 0);
        EXPECT_EQ(m_record.model3D.tipoArco, t.row);
        EXPECT_FLOAT_EQ(p[10].z, t.p10);
        EXPECT_FLOAT_EQ(p[12].z, t.p12);
        EXPECT_FLOAT_EQ(p[11].z, t.p11);
        EXPECT_FLOAT_EQ(p[13].z, t.p13);
    }
    // Every later step applies the type again to the heights of that moment.
    p[2].z = 0.f;
    RightClick(*window);
    EXPECT_EQ(window->AzioneCorrente(), QStringLiteral("curva_front_sup"));
    // The difference counts by its size: 0 - 4 is -4, yet type 4 raises the right end by 4, to 4
    // and not to -4.
    EXPECT_FLOAT_EQ(p[10].z, 4.f) << "0 raised by the new difference of 4";
}

TEST_F(Arch3DStepWindowTest, TheArchesAndTeethAreDrawnOverTheViewUnlessHidden)
{
    auto window = Open();
    ASSERT_EQ(window->NomeVista(), QStringLiteral("right"));
    auto& p = m_record.model3D.p;
    // With all points at zero the other segments shrink to nothing, and only what is set below can
    // colour the pixels tested.
    for (auto& point : p)
        point = Byx::PointXYZ();
    // The upper posterior right segment straight and level at height 5: row 25 of the right view.
    p[0] = {-20.f, 0.f, 5.f};
    p[2] = {20.f, 0.f, 5.f};
    window->Surface()->update();
    const QRgb red = qRgb(255, 0, 0);
    QImage shown = window->ShownPicture();
    EXPECT_EQ(shown.pixel(45, 25), red);
    // These are the values of Qt::gray, with which the right view's pictures were filled.
    EXPECT_EQ(shown.pixel(45, 45), qRgb(160, 160, 164)) << "the picture elsewhere";
    // The click lands on the box at the left edge; a check box answers on its box and text, not on
    // the empty space beside them.
    QTest::mouseClick(window->HideArcs(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
    ASSERT_TRUE(window->HideArcs()->isChecked());
    EXPECT_NE(window->ShownPicture().pixel(45, 25), red);
    // Shows the arches again, since the checks below look for them.
    QTest::mouseClick(window->HideArcs(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));

    // In the top view the upper arch carries its teeth: 11 starts at the midline, marked green.
    p[10] = p[2];
    // The midline point (0, 20) falls on column 60 - 0 and row 50 - 20, the pixel tested for tooth
    // 11's mark.
    p[4] = {0.f, 20.f, 0.f};
    p[11] = p[8] = {-20.f, 0.f, 0.f};
    p[6] = {-40.f, -20.f, 0.f};
    m_record.dente[11].mis = 1.f;
    m_record.dente[11].enabled = 1;
    Press(*window, Arch3DStepWindow::ToolTop);
    shown = window->ShownPicture();
    // Top view of 120 x 100: (60 - x, 50 - y).
    EXPECT_EQ(shown.pixel(60, 30), qRgb(0, 128, 0)) << "tooth 11's mesial mark";
    // This pixel is x = -10, y = 0, on the straight segment between points 0 and 2, which covers
    // columns 40 to 80 of row 50.
    EXPECT_EQ(shown.pixel(70, 50), red) << "the arch under no tooth";
    m_record.dente[11].enabled = 0;
    // The picture is drawn from the record at the moment of asking, so the change to the tooth
    // shows without any further event.
    EXPECT_EQ(window->ShownPicture().pixel(60, 30), red) << "an absent tooth is not marked";

    // With the canine offset on the view shows the offset arch, black, with the left end's marks.
    m_record.occ.offsetCaninoSiNo = -1;
    shown = window->ShownPicture();
    EXPECT_EQ(shown.pixel(70, 50), qRgb(0, 0, 0));
    // Point 6 at (-40, -20) falls on column 60 + 40 and row 50 + 20.
    EXPECT_EQ(shown.pixel(100, 70), qRgb(255, 255, 0)) << "the left end P(6)";
}

// The label of a handle: centred on the handle's end in the view, at the zoom.
QPoint LabelPlace(const Byx::ProjectRecord& record, const QLabel* label, int view, int base, int handle, float zoom)
{
    const auto& p = record.model3D.p;
    const Byx::PointXYZ& b = p[std::size_t(base)];
    const Byx::PointXYZ& h = p[std::size_t(handle)];
    // Base and handle are added first because the handle is an offset. Proietta then gives the
    // place on the picture with the zoom already in it.
    const QPointF at = Byx::Arch3DModel::Proietta(record, view, Byx::PointXYZ{b.x + h.x, b.y + h.y, b.z + h.z}, zoom);
    // A widget is placed by its top left corner and on whole pixels, so half the label's size is
    // taken off and the result rounded.
    return QPoint(int(std::lround(at.x() - label->width() / 2.0)), int(std::lround(at.y() - label->height() / 2.0)));
}

TEST_F(Arch3DStepWindowTest, EachStepSetsUpItsViewButtonsAndHandleLabels)
{
    auto window = Open();
    auto& p = m_record.model3D.p;
    // Heights that the connection type keeps as they are, and handles that part the labels.
    p[0] = {-30.f, -20.f, 8.f};
    p[30] = {5.f, 0.f, 4.f};
    // The derived ends 10 to 13 get the same places as 2, 8, 3 and 9, and left and right are level
    // (8 and 8, -8 and -8). Both differences are zero, so applying the type changes none of these
    // heights.
    p[2] = p[10] = {-20.f, -15.f, 8.f};
    p[31] = {-3.f, 0.f, -2.f};
    p[8] = p[11] = {20.f, -15.f, 8.f};
    p[3] = p[12] = {-20.f, -15.f, -8.f};
    p[9] = p[13] = {20.f, -15.f, -8.f};
    p[4] = p[14] = {0.f, 0.f, 12.f};
    p[20] = {};
    p[21] = {0.f, 0.f, -20.f};
    p[5] = {0.f, 0.f, -8.f};
    const Byx::PointXYZ handles[] = {{0.f, -10.f, 3.f}, {0.f, -5.f, 6.f}, {0.f, 5.f, -2.f}, {0.f, 10.f, 1.f}};
    for (int i = 0; i < 4; ++i) {
        p[std::size_t(32 + i)] = handles[i];
        // The lower front handles are the upper ones mirrored in height, so the two sets of labels
        // need different places.
        p[std::size_t(36 + i)] = Byx::PointXYZ{handles[i].x, handles[i].y, -handles[i].z};
    }
    const int all[] = {Arch3DStepWindow::ToolRight, Arch3DStepWindow::ToolFront, Arch3DStepWindow::ToolLeft,
        Arch3DStepWindow::ToolTop, Arch3DStepWindow::ToolBottom};
    // Each pair is a base point and its handle, in the order of the labels. The midline points 4
    // and 5 appear twice, as they carry one handle towards each side.
    const std::vector<std::array<int, 2>> none, lateral = {{0, 30}, {2, 31}},
                                                upper = {{10, 32}, {4, 33}, {4, 34}, {11, 35}},
                                                lower = {{12, 36}, {5, 37}, {5, 38}, {13, 39}};
    // A view of -1 goes with an empty label list and is never used. The last row returns to an
    // early step, which must hide the labels and the type list again and unlock the view buttons.
    const struct {
        int row;
        const char* action;
        int onlyTool; // 0: every view button
        int view;
        const std::vector<std::array<int, 2>>& labels;
        bool types;
    } steps[] = {{1, "pt_arcsup_post_dest", 0, -1, none, false}, {11, "curva_laterale", Arch3DStepWindow::ToolRight, 2, lateral, false},
        {14, "forma_front", 0, -1, none, true}, {15, "curva_front_sup", Arch3DStepWindow::ToolFront, 1, upper, true},
        {16, "curva_front_inf", Arch3DStepWindow::ToolFront, 1, lower, true}, {18, "visualizzazione_libera", 0, -1, none, true},
        {2, "pt_arcinf_post_dest", 0, -1, none, false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.action);
        ClickRow(window->StepGrid(), step.row, Arch3DStepWindow::ColCaption);
        // Makes sure that the click reached the intended step before its settings are judged.
        ASSERT_EQ(window->AzioneCorrente(), QLatin1String(step.action));
        for (int tool : all)
            EXPECT_EQ(window->PictureTool(tool)->isEnabled(), step.onlyTool == 0 || tool == step.onlyTool) << tool;
        EXPECT_EQ(window->TypeGrid()->isVisible(), step.types);
        for (std::size_t i = 0; i < 4; ++i) {
            QLabel* label = window->Pointer(int(i));
            // Labels beyond the step's own must be hidden, among them those left from the step
            // before.
            ASSERT_EQ(label->isVisible(), i < step.labels.size()) << i;
            if (i < step.labels.size()) {
                EXPECT_EQ(label->pos(), LabelPlace(m_record, label, step.view, step.labels[i][0], step.labels[i][1], window->Zoom()))
                    << i;
            }
        }
    }

    // A label of the front curve moves only up and down and stops at the picture's top and bottom.
    ClickRow(window->StepGrid(), 15, Arch3DStepWindow::ColCaption);
    // Label 1 of this step belongs to midline point 4 and its handle 33.
    QLabel* label = window->Pointer(1);
    const int x = label->x();
    const QPoint grab(label->width() / 2, label->height() / 2);
    Drag(label, grab, grab + QPoint(-7, 500));
    // The bottom limit is the surface's height less the label's, so the label stays wholly on the
    // picture.
    EXPECT_EQ(label->pos(), QPoint(x, window->Surface()->height() - label->height()));
    // At the limit the handle takes its height from where the label stopped, not from the pointer
    // 500 pixels away.
    EXPECT_FLOAT_EQ(p[33].z, 30.f - (label->y() + label->height() / 2.f) - p[4].z) << "the handle follows its label";
    Drag(label, grab, grab + QPoint(9, -500));
    EXPECT_EQ(label->pos(), QPoint(x, 0));
}

TEST_F(Arch3DStepWindowTest, ALateralLabelPickedUpAndPutBackChangesNoHeight)
{
    // The right view's pictures larger than the left view's, whose size the lateral drag reads.
    Save(QStringLiteral("UPPER_RIGHT.BMP"), QSize(100, 70), Qt::gray);
    Save(QStringLiteral("LOWER_RIGHT.BMP"), QSize(100, 70), Qt::gray);
    // Opened after the new pictures are saved, since the views' sizes are taken from the files at
    // loading.
    auto window = Open();
    // Half heights of 35 and 30 must not be mixed. The label stands at 8 + 4 = 12, row 35 - 12 =
    // 23; read back with 35 it gives 4 again, with 30 it would give -1, far outside the tolerance.
    ASSERT_NE(m_record.model3D.par[2].dy, m_record.model3D.par[0].dy);
    auto& p = m_record.model3D.p;
    p[0] = {-30.f, -20.f, 8.f};
    p[30] = {5.f, 0.f, 4.f};
    p[40] = {5.f, 0.f, 4.f};
    p[2] = {-20.f, -15.f, 8.f};
    p[31] = {-3.f, 0.f, -2.f};
    ClickRow(window->StepGrid(), 11, Arch3DStepWindow::ColCaption);
    ASSERT_EQ(window->AzioneCorrente(), QStringLiteral("curva_laterale"));
    QLabel* label = window->Pointer(0);
    ASSERT_TRUE(label->isVisible());
    const QPoint grab(label->width() / 2, label->height() / 2);
    // Start and end are the same point, yet a move event is still sent, so the handle's height is
    // worked out anew from the label's place.
    Drag(label, grab, grab);
    // Within the half pixel of the label's whole-pixel place.
    EXPECT_NEAR(p[30].z, 4.f, 0.5f);
    EXPECT_NEAR(p[40].z, 4.f, 0.5f);
}

// Any red in the 3 x 3 pixels about the point.
bool RedNear(const QImage& picture, double x, double y)
{
    // A one pixel margin allows for the line's rounding to whole pixels, while a segment several
    // pixels away does not count.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            // Floor rounds down below zero too, where a plain cast would round towards zero; the
            // test for the picture's area then leaves out points beyond the edge.
            const QPoint at(int(std::floor(x)) + dx, int(std::floor(y)) + dy);
            if (picture.rect().contains(at) && picture.pixel(at) == qRgb(255, 0, 0))
                return true;
        }
    return false;
}

// Counts pure red over the whole picture, for the checks that no red arch is left anywhere.
int RedPixels(const QImage& picture)
{
    int red = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            red += picture.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
    return red;
}

TEST_F(Arch3DStepWindowTest, EachViewDrawsTheSegmentsItShows)
{
    // Grey pictures, so that only the arches are red.
    const std::pair<const char*, QSize> pictures[] = {{"UPPER_FRONT.BMP", {80, 60}}, {"LOWER_front.bmp", {80, 60}},
        {"UPPER_LEFT.BMP", {90, 60}}, {"LOWER_LEFT.BMP", {90, 60}}};
    // SetUp's red front and left pictures would make every search for red succeed. The right ones
    // are grey already, and the yellow and green occlusal ones hold no pure red.
    for (const auto& picture : pictures)
        Save(QString::fromLatin1(picture.first), picture.second, Qt::gray);
    auto window = Open();
    auto& p = m_record.model3D.p;
    // Clears whatever opening put into the points, so the segments come from the coordinates below
    // alone.
    for (auto& point : p)
        point = Byx::PointXYZ();
    // Straight segments: the upper arch at height 5, the narrower lower arch at -5.
    p[0] = {-30.f, -20.f, 5.f};
    p[2] = p[10] = {-20.f, 20.f, 5.f};
    p[4] = p[14] = {0.f, 30.f, 5.f};
    p[8] = p[11] = {20.f, 20.f, 5.f};
    p[6] = {30.f, -20.f, 5.f};
    p[1] = {-15.f, -30.f, -5.f};
    p[3] = p[12] = {-10.f, 10.f, -5.f};
    p[5] = {0.f, 20.f, -5.f};
    p[9] = p[13] = {10.f, 10.f, -5.f};
    p[7] = {15.f, -30.f, -5.f};
    // Midpoints of the posterior segments: upper right and left, lower right and left.
    const Byx::PointXYZ upperRight{-25.f, 0.f, 5.f}, upperLeft{25.f, 0.f, 5.f};
    // The middle of points 1 and 3: (-15 - 10) / 2 = -12.5 and (-30 + 10) / 2 = -10.
    const Byx::PointXYZ lowerRight{-12.5f, -10.f, -5.f}, lowerLeft{12.5f, -10.f, -5.f};
    const Byx::PointXYZ upperFront{-10.f, 25.f, 5.f};
    // For each view, points that must have red beside them and points that must not. A lateral
    // view shows its own side, the top view the upper arch and the bottom view the lower one.
    const struct {
        int tool, view;
        std::vector<Byx::PointXYZ> drawn, notDrawn;
    } views[] = {
        {Arch3DStepWindow::ToolLeft, 0, {upperLeft, lowerLeft}, {upperRight}},
        {Arch3DStepWindow::ToolFront, 1, {upperRight, lowerRight, upperFront}, {}},
        {Arch3DStepWindow::ToolRight, 2, {upperRight, lowerRight}, {upperLeft}},
        {Arch3DStepWindow::ToolTop, 3, {upperRight, upperLeft, upperFront}, {lowerRight, lowerLeft}},
        {Arch3DStepWindow::ToolBottom, 4, {lowerRight, lowerLeft}, {upperRight, upperLeft}},
    };
    for (const auto& v : views) {
        SCOPED_TRACE(v.view);
        Press(*window, v.tool);
        const QImage shown = window->ShownPicture();
        for (const Byx::PointXYZ& at : v.drawn) {
            const QPointF px = Byx::Arch3DModel::Proietta(m_record, v.view, at, window->Zoom());
            EXPECT_TRUE(RedNear(shown, px.x(), px.y())) << "drawn at " << px.x() << ", " << px.y();
        }
        for (const Byx::PointXYZ& at : v.notDrawn) {
            // The upper midpoints differ only in the sign of x. They can be told apart in a
            // lateral view because its projection takes x into account as well.
            const QPointF px = Byx::Arch3DModel::Proietta(m_record, v.view, at, window->Zoom());
            EXPECT_FALSE(RedNear(shown, px.x(), px.y())) << "not drawn at " << px.x() << ", " << px.y();
        }
        // Hidden arches leave the view's picture as it is.
        QTest::mouseClick(window->HideArcs(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
        ASSERT_TRUE(window->HideArcs()->isChecked());
        // Two images of different formats are not equal even with the same colours, so the
        // composed view is brought to the format of the shown one first.
        EXPECT_EQ(window->ShownPicture(), window->ComposedView().convertToFormat(QImage::Format_RGB32));
        QTest::mouseClick(window->HideArcs(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
        // The arches are switched on again for the next view of the loop.
        ASSERT_FALSE(window->HideArcs()->isChecked());
    }

    // With the canine offset the top view shows the offset upper arch alone, in black; without
    // teeth to carry it the bend is not made, so no offset point either.
    m_record.occ.offsetCaninoSiNo = -1;
    Press(*window, Arch3DStepWindow::ToolTop);
    const QImage offset = window->ShownPicture();
    // The offset arch takes the place of the red one; it is not drawn over it.
    EXPECT_EQ(RedPixels(offset), 0);
    // There is no test for the picture's edge here as there is in RedNear, so the point must lie
    // at least a pixel inside. In the top view the upper right midpoint falls on (85, 50) of 120 x
    // 100.
    const auto blackNear = [](const QImage& picture, QPointF at) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (picture.pixel(int(at.x()) + dx, int(at.y()) + dy) == qRgb(0, 0, 0))
                    return true;
        return false;
    };
    EXPECT_TRUE(blackNear(offset, Byx::Arch3DModel::Proietta(m_record, 3, upperRight, window->Zoom())));
    EXPECT_FALSE(blackNear(offset, Byx::Arch3DModel::Proietta(m_record, 3, lowerRight, window->Zoom())));
    // And the bottom view the offset lower arch alone.
    Press(*window, Arch3DStepWindow::ToolBottom);
    const QImage lowerOffset = window->ShownPicture();
    EXPECT_EQ(RedPixels(lowerOffset), 0);
    EXPECT_TRUE(blackNear(lowerOffset, Byx::Arch3DModel::Proietta(m_record, 4, lowerRight, window->Zoom())));
    EXPECT_FALSE(blackNear(lowerOffset, Byx::Arch3DModel::Proietta(m_record, 4, upperRight, window->Zoom())));
}

TEST_F(Arch3DStepWindowTest, ACaseWhoseViewsWereNotRenderedIsToldSoAndKeepsItsPoints)
{
    // Set before opening, so the check below shows that loading without view parameters leaves the
    // point alone.
    m_record.model3D.p[0] = {1.f, 2.f, 3.f};
    {
        // The inner block closes this window before the parameter file is written and the case
        // opened again.
        auto window = Open();
        ASSERT_EQ(m_dialogs.warnings.size(), 1);
        EXPECT_TRUE(m_dialogs.warnings[0].contains(Byx::Messages::Get(Byx::Msg::ModelViewsNotRendered)));
        EXPECT_TRUE(m_dialogs.warnings[0].endsWith(QDir::toNativeSeparators(m_record.caso.path)));
        EXPECT_FLOAT_EQ(m_record.model3D.p[0].x, 1.f);
        EXPECT_FLOAT_EQ(m_record.model3D.p[0].y, 2.f);
        EXPECT_EQ(m_record.model3D.par[0].dx, 90) << "the view keeps its picture's size";
    }
    QFile ini(QDir(m_record.caso.path).filePath(QStringLiteral("Parameters.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // One section, named after a picture file, is enough for the case to count as rendered.
    ini.write("[UPPER_LEFT.BMP]\r\nsizeX=90\r\nsizeY=60\r\nminX=-30\r\nmaxX=20\r\n");
    ini.close();
    auto window = Open();
    // The fake counts over both openings, so the one warning is still that of the first.
    EXPECT_EQ(m_dialogs.warnings.size(), 1) << "no second warning";
}

TEST_F(Arch3DStepWindowTest, TheTeethSizeChartOpensBesideTheStep)
{
    auto window = Open();
    // The chart exists from the start and is merely hidden, so it can be asked for before the
    // button is pressed.
    EXPECT_FALSE(window->TeethChart()->isVisible());
    Press(*window, Arch3DStepWindow::ToolTeethChart);
    EXPECT_TRUE(window->TeethChart()->isVisible());
    // As a child of the step window the chart is destroyed together with it.
    EXPECT_EQ(window->TeethChart()->parentWidget(), window.get());
}

TEST_F(Arch3DStepWindowTest, LineWidthStaysBetweenOneAndFive)
{
    auto window = Open();
    // Between 1 and 5 there are four steps, so six clicks reach the limit from any width in the
    // range and go on against it.
    for (int i = 0; i < 6; ++i)
        QTest::mouseClick(window->LineWidthButton(2), Qt::LeftButton);
    EXPECT_EQ(m_options.spessoreLinea, 5);
    for (int i = 0; i < 6; ++i)
        QTest::mouseClick(window->LineWidthButton(3), Qt::LeftButton);
    EXPECT_EQ(m_options.spessoreLinea, 1);
}

TEST_F(Arch3DStepWindowTest, TheDebugToolsButtonShowsInDebugModeOnly)
{
    for (bool debug : {false, true}) {
        // Set before the window is opened; each turn of the loop opens a new one and closes it at
        // its end.
        m_options.debugTools = debug;
        auto window = Open();
        EXPECT_EQ(window->DebugButton()->isVisible(), debug);
        if (debug) {
            QTest::mouseClick(window->DebugButton(), Qt::LeftButton);
            // The dialog is caught by the fake. The first turn never clicks the button, so exactly
            // one has been counted here.
            ASSERT_EQ(m_dialogs.shownDialogs.size(), 1);
        }
    }
}

} // namespace
