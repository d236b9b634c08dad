/*
 * Drives the drawing page through the real main window, with mouse and key events sent to its
 * widgets, and checks the project, the unit list and the picture afterwards. The fixture opens the
 * page and keeps pointers to its frame and to the page itself. NewUnit runs the whole creation
 * dialogue, so the tests start from a unit whose bracket and centre are already placed. The page
 * moves through its draw modes in a fixed order, so the order of the clicks matters. Confirmations
 * and colour choices come from the fake dialogs and must be queued before the click that asks for
 * them.
 */
#include "programs/Qerdan/DrawPage.h"
#include "programs/Qerdan/Oggetto.h"
#include "programs/Qerdan/Progetto.h"
#include "programs/Qerdan/QerdanMainWindow.h"
#include "programs/Qerdan/WorkFrame.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/PictureSurface.h"

#include "PopUpDriver.h"
#include "QerdanWindowFixture.h"
#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using QerdanTest::ClickTool;

using Qerdan::DrawPage;
using Qerdan::Elemento;
using Qerdan::Oggetto;
using Qerdan::QerdanMainWindow;

// The main window showing the drawing page of a fresh project, reached from the image page's
// "Draw" button.
class DrawPageTest : public QerdanTest::WindowFixture {
protected:
    void SetUp() override
    {
        NewProject();
        // A fatal failure inside a helper returns from that helper only. The wrapper ends SetUp as
        // well, so the lines below do not go on with a page that was never opened.
        ASSERT_NO_FATAL_FAILURE(ShowWindow());
        ASSERT_NO_FATAL_FAILURE(OpenPage(QerdanMainWindow::kPaint, "load_draw", QerdanMainWindow::kDraw));
        m_frame = m_window->Frame(QerdanMainWindow::kDraw);
        m_page = m_window->Drawing();
        ASSERT_NE(m_page, nullptr);
    }

    void ClickUnitCell(int row, int column)
    {
        QTableWidget* list = m_frame->UnitList();
        ASSERT_LT(row, list->rowCount());
        ASSERT_TRUE(list->isVisible());
        // The item's rectangle is in viewport coordinates, so the click must go to the viewport
        // and not to the table widget. A row that is not visible could not be hit, hence the
        // checks above.
        const QRect cell = list->visualItemRect(list->item(row, column));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Following Qt, button is the one that caused the event and held is the state after it: a move
    // has no button, and a release no longer counts its own button as held.
    void Send(QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QerdanTest::SendToSurface(m_frame->Surface(), type, at, button, held);
    }
    void Click(const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
    {
        // The pointer is moved to the place first, as a real mouse would be, so that the page has
        // seen the position before the press.
        Send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        Send(QEvent::MouseButtonPress, at, button, button);
        Send(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    void Drag(const QPoint& from, const QPoint& to) { QerdanTest::DragOnSurface(m_frame->Surface(), from, to); }
    // "New Unit", named in its dialog, with its bracket and centre clicked.
    Oggetto* NewUnit(const QString& name, const QPoint& bracket, const QPoint& centre)
    {
        // The first function works on the dialog once it is shown, the second clicks the tool that
        // opens it. The order of the arguments is therefore not the order in which things happen.
        QerdanTest::WhenShown(
            [&](Qerdan::QerdanPopUp& dialog) {
                EXPECT_EQ(QerdanTest::BoxText(dialog, "txtNomeOggetto"), QStringLiteral("New obj"));
                QerdanTest::TypeInto(dialog, "txtNomeOggetto", name);
                QerdanTest::Press(dialog, QStringLiteral("Ok"));
            },
            [this] { ClickTool(m_page->NewUnit()); });
        EXPECT_EQ(m_page->DrawMode(), DrawPage::kBracket);
        EXPECT_TRUE(m_page->MouseTip()->isVisible());
        EXPECT_EQ(m_page->MouseTip()->text(), QStringLiteral("Define bracket position"));
        Click(bracket);
        EXPECT_EQ(m_page->DrawMode(), DrawPage::kCentre);
        EXPECT_EQ(m_page->MouseTip()->text(), QStringLiteral("Define center of resistance"));
        Click(centre);
        EXPECT_EQ(m_page->DrawMode(), DrawPage::kIdle);
        EXPECT_FALSE(m_page->MouseTip()->isVisible());
        // The project's current object is taken as the new unit; it can be null if creation
        // failed, which the first test checks before using it.
        return m_project->currentObject;
    }
    // This is a reference to the live layer, so a test that compares before and after must take a
    // copy.
    const QImage& Shown() const { return m_frame->Surface()->Picture().Layer(); }

    Qerdan::WorkFrame* m_frame = nullptr;
    DrawPage* m_page = nullptr;
};

TEST_F(DrawPageTest, NewUnitTakesItsNameBracketAndCentreFromTheUser)
{
    Oggetto* unit = NewUnit(QStringLiteral("Canine"), QPoint(100, 120), QPoint(100, 200));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->nome, QStringLiteral("Canine"));
    EXPECT_EQ(unit->BracketPoint(), QPointF(100, 120));
    EXPECT_EQ(unit->CentroResistenza(), QPointF(100, 200));
    ASSERT_EQ(m_frame->UnitList()->rowCount(), 1);
    EXPECT_EQ(m_frame->UnitList()->item(0, 1)->text(), QStringLiteral("Canine"));
    // Zoomed in, the clicks are divided by the zoom into picture pixels.
    ClickTool(m_frame->Tool(QStringLiteral("image_zoom+")));
    // The zoom is read after the tool was clicked. At 1.1, for example, 330 becomes 300, 264
    // becomes 240 and 440 becomes 400.
    const float zoom = m_project->zoom;
    ASSERT_GT(zoom, 1.f);
    Oggetto* second = NewUnit(QStringLiteral("Molar"), QPoint(330, 264), QPoint(330, 440));
    EXPECT_NEAR(second->BracketPoint().x(), 330 / zoom, 1e-3);
    EXPECT_NEAR(second->BracketPoint().y(), 264 / zoom, 1e-3);
    EXPECT_NEAR(second->CentroResistenza().y(), 440 / zoom, 1e-3);
    EXPECT_EQ(m_frame->UnitList()->rowCount(), 2);
}

TEST_F(DrawPageTest, AnOutlineIsDrawnPointByPointAndDeletedWithTheKeys)
{
    Oggetto* unit = NewUnit(QStringLiteral("Incisor"), QPoint(300, 120), QPoint(300, 220));
    // A thickness chosen with nothing current only changes the list, and the next outline takes it.
    QComboBox* thickness = m_page->Thickness();
    QTest::keyClick(thickness, Qt::Key_Down);
    QTest::keyClick(thickness, Qt::Key_Down);
    ASSERT_EQ(thickness->currentText(), QStringLiteral("3"));
    // The colour is queued before the swatch is clicked. Colours are kept with red in the low
    // byte, so this pure blue is expected below as 0xFF0000.
    m_dialogs.nextColor = QColor(0, 0, 255);
    QTest::mouseClick(m_page->ColourSwatch(), Qt::LeftButton);
    const QImage before = Shown().copy();
    // Column 2 arms the unit for drawing; the tests also use column 1 for the name, 3 for deleting
    // and 4 for hiding.
    ClickUnitCell(0, 2);
    EXPECT_EQ(m_page->DrawMode(), DrawPage::kArmed);
    EXPECT_FLOAT_EQ(unit->lunghezzaRadice, 15.f);
    EXPECT_FLOAT_EQ(unit->forza, 50.f);
    // The drag creates the outline and leaves the page in drawing mode after the release, so
    // further clicks add points until the right button ends it.
    Drag(QPoint(50, 300), QPoint(150, 300));
    EXPECT_EQ(m_page->DrawMode(), DrawPage::kDrawing);
    Elemento* outline = m_project->currentElement;
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->tipo, Elemento::kCurve);
    EXPECT_EQ(outline->spessore, 3);
    EXPECT_EQ(outline->coloreLinea, 0xFF0000);
    const int points = outline->Points().size();
    Click(QPoint(200, 350));
    EXPECT_GT(outline->Points().size(), points);
    EXPECT_NE(Shown(), before);
    Click(QPoint(10, 10), Qt::RightButton);
    EXPECT_EQ(m_page->DrawMode(), DrawPage::kEdit);
    // Counted after the outline is finished, since the unit also holds other elements and only the
    // difference matters.
    const int elements = unit->Count();
    // Backspace removes the current element as Delete does; with nothing current the keys do nothing.
    QTest::keyClick(m_frame->Surface(), Qt::Key_Backspace);
    EXPECT_EQ(unit->Count(), elements - 1);
    EXPECT_EQ(m_project->currentElement, nullptr);
    // The element went with the first key and nothing is current, so a second deletion must not
    // take another element of the unit.
    QTest::keyClick(m_frame->Surface(), Qt::Key_Delete);
    EXPECT_EQ(unit->Count(), elements - 1);
}

TEST_F(DrawPageTest, UnitsAreDeletedOnlyAfterYesAndHiddenOnesLeaveTheDrawing)
{
    NewUnit(QStringLiteral("Incisor"), QPoint(300, 120), QPoint(300, 220));
    const QImage drawn = Shown().copy();
    ClickUnitCell(0, 4);
    // Item counts from 1, while the rows of the list count from 0. The hidden unit keeps its row,
    // or there would be nothing to click to bring it back.
    EXPECT_FALSE(m_project->Item(1)->visible);
    EXPECT_EQ(m_frame->UnitList()->rowCount(), 1);
    EXPECT_NE(Shown(), drawn);
    ClickUnitCell(0, 4);
    EXPECT_EQ(Shown(), drawn);
    // The answers are used in order: the first click is refused and the unit stays, the second is
    // confirmed. Both clicks must have asked, hence the count of 2 below.
    m_dialogs.yesQueue = { false, true };
    ClickUnitCell(0, 3);
    EXPECT_EQ(m_project->Count(), 1);
    ClickUnitCell(0, 3);
    EXPECT_EQ(m_project->Count(), 0);
    EXPECT_EQ(m_dialogs.questions.count(QStringLiteral("Qerdan / Confirm object deleting?")), 2);
    // The current object was the deleted unit, so it has to be cleared with it.
    EXPECT_EQ(m_project->currentObject, nullptr);
}

} // namespace
