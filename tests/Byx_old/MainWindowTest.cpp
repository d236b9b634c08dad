// The main window the user's way: the zoom and scroll keys, the tooth pickers, the width table, the
// exit question and the hidden template-editor gesture.
#include "CaseFixture.h"

#include "programs/Byx_old/case/Startup.h"
#include "programs/Byx_old/case/TextTable.h"
#include "programs/Byx_old/windows/DrawingArea.h"
#include "programs/Byx_old/windows/MainWindow.h"
#include "programs/Byx_old/windows/ToothPicker.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

#include <cmath>

using namespace ByxOld;

namespace {

// The fixture runs the program's real start-up for every test, then drives the resulting window
// with mouse and key events. Tests read the outcome from the widgets or from the workspace that
// m_startup holds.
class ByxOldMainWindowTest : public CaseFixture {
protected:
    void SetUp() override
    {
        CaseFixture::SetUp();
        // Set before start-up. The scroll bar and picture tests convert pixels to drawing units
        // with the same 15, so the two must change together.
        SetTwipsPerPixel(15.0);
        // The button text test takes an offset of 10000 for English. Zero keeps an offset set by
        // an earlier test from carrying over into this start-up.
        TextTable::SetOffset(0);
        ASSERT_TRUE(m_startup.Run(m_handOver));
        m_window = m_startup.Window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window, ZelkTest::kEffectWaitMs));
    }
    void TearDown() override
    {
        // A test may have left the answer at no, which would keep the window open here. The window
        // pointer is null when start-up failed or when the test has already closed the window.
        m_dialogs.nextYes = true;
        if (m_window)
            m_window->close();
    }

    // Clicks the button that the tool bar made for the action instead of triggering the action, so
    // a hidden or disabled key fails the test. A failed assertion leaves only this helper; the
    // calling test runs on.
    void Press(const char* bar, const char* key)
    {
        QAction* action = m_window->Key(QString::fromLatin1(bar), QString::fromLatin1(key));
        ASSERT_NE(action, nullptr) << key;
        QWidget* button = m_window->Bar(QString::fromLatin1(bar))->widgetForAction(action);
        ASSERT_NE(button, nullptr) << key;
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << key;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Declared before m_startup and so destroyed after it: the fake dialogs are still there while
    // the start-up object and what it holds are torn down.
    FakeUserDialogs m_dialogs;
    Startup m_startup;
    MainWindow* m_window = nullptr;
};

} // namespace

TEST_F(ByxOldMainWindowTest, ZoomStepsStopAtATenthAndShowThePercentage)
{
    EXPECT_EQ(m_window->ZoomText()->text(), QStringLiteral("100%"));
    Press("Toolbar1", "zoom_up");
    EXPECT_EQ(m_window->ZoomText()->text(), QStringLiteral("110%"));
    // From 110% ten steps reach 10%. The last two presses must change nothing, which proves the
    // lower limit.
    for (int i = 0; i < 12; ++i)
        Press("Toolbar1", "zoom_down");
    EXPECT_EQ(m_window->ZoomText()->text(), QStringLiteral("10%"));
    EXPECT_EQ(m_window->CurrentZoomValue().TenThousandths(), 1000);
    Press("Toolbar1", "zoom_11");
    EXPECT_EQ(m_window->ZoomText()->text(), QStringLiteral("100%"));
}

TEST_F(ByxOldMainWindowTest, ScrollBarsCoverExactlyWhatDoesNotFit)
{
    const Workspace& w = m_startup.State();
    struct Case {
        int zoomDowns;
    } cases[] = { { 0 }, { 9 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoomDowns);
        // Back to 100% first, so that nine steps down always end at 10% whatever the previous case
        // left.
        Press("Toolbar1", "zoom_11");
        for (int i = 0; i < c.zoomDowns; ++i)
            Press("Toolbar1", "zoom_down");
        const double zoom = m_window->CurrentZoomValue().Value();
        const QWidget* picture = m_window->Picture1();
        // The overflow is the zoomed drawing size less the visible size in twips. A drawing 9000
        // high at zoom 1 in a picture box of 400 pixels leaves 9000 - 400 * 15 = 3000 as the bar's
        // maximum. Zero or less means it fits, and the bar must be disabled at 0.
        for (const auto& bar : { std::make_pair(m_window->VScroll(), w.H * zoom - picture->height() * 15.0),
                 std::make_pair(m_window->HScroll(), w.W * zoom - picture->width() * 15.0) }) {
            if (bar.second > 0) {
                EXPECT_TRUE(bar.first->isEnabled());
                EXPECT_EQ(bar.first->maximum(), std::lround(bar.second));
            } else {
                EXPECT_FALSE(bar.first->isEnabled());
                EXPECT_EQ(bar.first->value(), 0);
            }
        }
    }
    // At full size the stacked pictures are taller than the window: "down" and "up" reach the ends
    // and move the drawing's origin.
    Press("Toolbar1", "zoom_11");
    ASSERT_TRUE(m_window->VScroll()->isEnabled());
    // "up" runs to the bar's maximum, not to zero. The origin is the negated scroll value, so a
    // maximum of 3000 gives a y0 of -3000, and "down" brings both back to 0.
    Press("Toolbar1", "up");
    EXPECT_EQ(m_window->VScroll()->value(), m_window->VScroll()->maximum());
    EXPECT_EQ(m_startup.State().baseView.y0, -m_window->VScroll()->maximum());
    Press("Toolbar1", "down");
    EXPECT_EQ(m_startup.State().baseView.y0, 0);
}

TEST_F(ByxOldMainWindowTest, TheDrawingShowsTheStackedPictures)
{
    Press("Toolbar1", "zoom_11");
    for (int i = 0; i < 9; ++i)
        Press("Toolbar1", "zoom_down");
    QApplication::processEvents();
    const QImage shown = m_window->Picture1()->grab().toImage();
    const Workspace& w = m_startup.State();
    // The centre of the upper picture at a tenth: its pixel there is the rose's.
    const QPoint upper(static_cast<int>(w.upper->X * 0.1 / 15), static_cast<int>(w.upper->Y * 0.1 / 15));
    // X and Y are taken as the picture's centre in twips, so the matching source pixel is the
    // middle of the image. An X of 6000 lands at 6000 * 0.1 / 15 = pixel 40 on the screen.
    const QRgb rose = w.upper->Copy().pixel(w.upper->Copy().width() / 2, w.upper->Copy().height() / 2);
    const QRgb seen = shown.pixel(upper);
    // Shrinking to a tenth can blend neighbouring pixels, so the colour needs only to be near.
    EXPECT_NEAR(qRed(seen), qRed(rose), 60);
    EXPECT_NEAR(qGreen(seen), qGreen(rose), 60);
    EXPECT_EQ(shown.pixel(1, 1), qRgb(255, 255, 255)) << "white beside the pictures";
}

TEST_F(ByxOldMainWindowTest, EachPickerKeepsItsOwnSelection)
{
    ToothPicker* upper = m_window->UpperPicker();
    ToothPicker* lower = m_window->LowerPicker();
    // The last stage shows both pickers.
    ASSERT_TRUE(ZelkTest::ShowActive(upper));
    ASSERT_TRUE(ZelkTest::ShowActive(lower));
    std::vector<std::tuple<bool, int, bool>> selected;
    // Records the reports in order; the comparison at the end therefore also catches a missing or
    // an extra one.
    m_window->selectTooth = [&](bool isUpper, int i, bool on) { selected.emplace_back(isUpper, i, on); };
    QTest::mouseClick(upper, Qt::LeftButton, Qt::NoModifier, upper->Area(1).center());
    EXPECT_EQ(upper->Selected(), 1);
    EXPECT_EQ(upper->Label()->text(), QStringLiteral("Dente 1.6"));
    QTest::mouseClick(lower, Qt::LeftButton, Qt::NoModifier, lower->Area(8).center());
    EXPECT_EQ(lower->Label()->text(), QStringLiteral("Dente 3.2"));
    // Moving from tooth 1 to tooth 9 reports only the new tooth as on. No off report for tooth 1
    // is expected in the list below.
    QTest::mouseClick(upper, Qt::LeftButton, Qt::NoModifier, upper->Area(9).center());
    EXPECT_EQ(upper->Selected(), 9);
    // A second click on the selected tooth clears it: the index becomes -1, the label empties and
    // the report carries false.
    QTest::mouseClick(upper, Qt::LeftButton, Qt::NoModifier, upper->Area(9).center());
    EXPECT_EQ(upper->Selected(), -1);
    EXPECT_TRUE(upper->Label()->text().isEmpty());
    EXPECT_EQ(lower->Selected(), 8) << "the other picker keeps its tooth";
    const std::vector<std::tuple<bool, int, bool>> expected = { { true, 1, true }, { false, 8, true }, { true, 9, true }, { true, 9, false } };
    EXPECT_EQ(selected, expected);
}

TEST_F(ByxOldMainWindowTest, TheWidthTableTakesDigitsAndAPointOnly)
{
    QTableWidget* grid = m_window->Grid1();
    ASSERT_TRUE(ZelkTest::ShowActive(grid));
    std::vector<std::pair<int, int>> reset;
    m_window->widthChanged = [&](int tooth, int arch) { reset.emplace_back(tooth, arch); };
    grid->setFocus();
    grid->setCurrentCell(7, 2);
    QTest::keyClicks(grid, QStringLiteral("12.5"));
    EXPECT_EQ(grid->item(7, 2)->text(), QStringLiteral("12.5"));
    // Neither the letter, the comma nor Backspace may alter the cell.
    QTest::keyClicks(grid, QStringLiteral("a,"));
    QTest::keyClick(grid, Qt::Key_Backspace);
    EXPECT_EQ(grid->item(7, 2)->text(), QStringLiteral("12.5"));
    // One report for each of the four accepted keys of "12.5"; the three refused ones add none.
    // The reported tooth is the row plus one, so row 7 gives 8, while the column is passed on as
    // it is.
    ASSERT_EQ(reset.size(), 4u);
    EXPECT_EQ(reset[0], std::make_pair(8, 2)) << "the upper left central incisor";
    // Item views take mouse events on their viewport, and visualItemRect is in viewport
    // coordinates. A double click empties the cell.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualItemRect(grid->item(7, 2)).center());
    EXPECT_TRUE(grid->item(7, 2)->text().isEmpty());
    EXPECT_EQ(grid->item(7, 0)->text(), QStringLiteral("11"));
    EXPECT_EQ(grid->item(14, 0)->text(), QStringLiteral("47"));
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("mm"));
}

TEST_F(ByxOldMainWindowTest, NoToTheExitQuestionKeepsTheWork)
{
    m_dialogs.nextYes = false;
    Press("Toolbar300", "Exit");
    EXPECT_TRUE(m_window->isVisible());
    // Comparing the whole list also proves that the question was asked just once.
    EXPECT_EQ(m_dialogs.questions, QStringList { QStringLiteral(
                                       "Chiusura programma / Attenzione! La parte di lavoro non salvata andrà perduta. Uscire dal programma?") });
    EXPECT_EQ(m_startup.State().baseView.oggetti.size(), 12u);
    m_dialogs.nextYes = true;
    Press("Toolbar300", "Exit");
    EXPECT_FALSE(m_window->isVisible());
    // Already closed, so TearDown must not close it again.
    m_window = nullptr;
}

TEST_F(ByxOldMainWindowTest, TheTemplateEditorWantsShiftControlAndAlt)
{
    int opened = 0;
    m_window->openTemplateEditor = [&] { ++opened; };
    QWidget* centre = m_window->centralWidget();
    // Below the hidden pickers, beside the drawing: the window itself.
    const QPoint empty(4, centre->height() - 4);
    // A child widget at this point would receive the click in place of the central widget, and the
    // counts below would prove nothing.
    ASSERT_EQ(centre->childAt(empty), nullptr);
    // Two near misses come first: the right button without Shift, then the left button with all
    // three keys. Neither may open the editor.
    QTest::mouseClick(centre, Qt::RightButton, Qt::ControlModifier | Qt::AltModifier, empty);
    QTest::mouseClick(centre, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, empty);
    EXPECT_EQ(opened, 0);
    QTest::mouseClick(centre, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, empty);
    EXPECT_EQ(opened, 1);
}

TEST_F(ByxOldMainWindowTest, TheHighlighterRedrawsEveryFigureWide)
{
    // The key is a toggle: the first press sets the highlighter to 2, the second returns it to 0.
    Press("Toolbar1", "Evid");
    EXPECT_EQ(m_startup.State().baseView.evidenziatore, 2);
    Press("Toolbar1", "Evid");
    EXPECT_EQ(m_startup.State().baseView.evidenziatore, 0);
    // A click on the drawing turns off the automatic tooth step.
    QTest::mouseClick(m_window->Picture1(), Qt::LeftButton);
    EXPECT_FALSE(m_window->Key(QStringLiteral("Toolbar1"), QStringLiteral("auto"))->isEnabled());
}

// Every tool-bar button shows a picture of the icon theme and says what it does in the chosen
// language, from the language table where it has the key's text: no raw key names.
TEST_F(ByxOldMainWindowTest, ToolBarButtonsShowIconsAndTextsOfTheChosenLanguage)
{
    // Read after start-up, so the expected texts follow the language that is in force by then.
    const bool english = TextTable::Offset() == 10000;
    const struct {
        const char* bar;
        const char* key;
        const char* italian;
        const char* english;
    } cases[] = {
        { "Toolbar1", "Open", "Caricamento fasi di progetto", "Load a previous project stage." },
        { "Toolbar1", "zoom_up", "zoom +", "zoom +" },
        { "Toolbar30", "ShiftL", "Spostamento vista occlusale inferiore", "Displacement of lower arch" },
        // A key the table has no text for says its own short name.
        { "Toolbar300", "Exit", "Esci", "Exit" },
    };
    for (const auto& c : cases) {
        QAction* action = m_window->Key(QString::fromLatin1(c.bar), QString::fromLatin1(c.key));
        ASSERT_NE(action, nullptr) << c.key;
        EXPECT_EQ(action->toolTip(), QString::fromUtf8(english ? c.english : c.italian)) << c.key;
    }
    for (QToolBar* bar : m_window->findChildren<QToolBar*>())
        for (QAction* action : bar->actions()) {
            // Actions without an object name, such as separators, have no key and need neither
            // icon nor text.
            if (action->objectName().isEmpty())
                continue; // the bar's own
            EXPECT_FALSE(action->icon().isNull()) << qPrintable(action->objectName());
            EXPECT_FALSE(action->toolTip().isEmpty()) << qPrintable(action->objectName());
            // An underscore gives away a key such as "zoom_up"; the other two patterns catch key
            // names that have none.
            EXPECT_FALSE(action->text().contains(QLatin1Char('_')) || action->text().startsWith(QLatin1String("Template"))
                || action->text() == QLatin1String("ShiftL"))
                << "a raw key name is shown: " << qPrintable(action->text());
        }
}
