/*
 * Drives the vector calculator through the real main window, with mouse and key events sent to the
 * picture, the list and the tool buttons, and popups answered by callbacks. The results are read
 * from the project's objects, the report box, the panels and the help line. The fixture opens the
 * page on a scaled project. A test that draws first makes a calculation, then clicks a list cell
 * to choose vector or moment, and only then presses on the picture.
 */
#include "programs/Qerdan/VectorCalcPage.h"
#include "programs/Qerdan/Progetto.h"
#include "programs/Qerdan/QerdanMainWindow.h"
#include "programs/Qerdan/WorkFrame.h"
#include "programs/older/IconToolButton.h"

#include "PopUpDriver.h"
#include "QerdanWindowFixture.h"
#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using QerdanTest::ClickTool;

using Qerdan::Elemento;
using Qerdan::Oggetto;
using Qerdan::QerdanMainWindow;
using Qerdan::VectorCalcPage;

// The main window showing the vector calculator, reached from the analysis page's "Vector
// calculator" button, on a project of 10 pixels a mm and 1 pixel a gram.
class VectorCalcPageTest : public QerdanTest::WindowFixture {
protected:
    // The project and its scales are set before the window is shown and the page opened. An ASSERT
    // inside a helper leaves only that helper, so the calls are wrapped to stop the setup as well.
    // The frame and page pointers are fetched last, once the calculator page has been opened.
    void SetUp() override
    {
        NewProject();
        m_project->scalaImmagine = 10.f;
        m_project->vettoriScala = 1.f;
        ASSERT_NO_FATAL_FAILURE(ShowWindow());
        ASSERT_NO_FATAL_FAILURE(OpenPage(QerdanMainWindow::kAnalysis, "calc_vector", QerdanMainWindow::kVectorCalculator));
        EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Qerdan - Vector calculator - v.3.1.7"));
        m_frame = m_window->Frame(QerdanMainWindow::kVectorCalculator);
        ASSERT_NE(m_frame, nullptr);
        m_page = m_window->Calculator();
        ASSERT_NE(m_page, nullptr);
    }

    // "New calculation", named in its dialog.
    Oggetto* NewCalculation(const QString& name)
    {
        // The first function answers the dialog that the second one opens, so it has to be handed
        // over before the click happens. The result is whatever calculation the page holds
        // afterwards.
        QerdanTest::WhenShown(
            [&](Qerdan::QerdanPopUp& dialog) {
                QerdanTest::TypeInto(dialog, "txtNomeCalcolo", name);
                QerdanTest::Press(dialog, QStringLiteral("Ok"));
            },
            [this] { ClickTool(m_page->Tool(QStringLiteral("object_add"))); });
        return m_page->Calculation();
    }
    // Column 1 holds the name, 2 adds a vector, 3 adds a moment and 4 deletes the calculation.
    // Item rectangles are in viewport coordinates, so the click goes to the viewport and not to
    // the table. The row is checked first because item() gives null outside the table.
    void ClickListCell(int row, int column)
    {
        QTableWidget* list = m_frame->UnitList();
        ASSERT_LT(row, list->rowCount());
        ASSERT_TRUE(list->isVisible());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row, column)).center());
    }
    // Here button is the one that changed and held is the set still down after the event, as in
    // Qt's own mouse events. A move therefore passes NoButton as the first and the buttons being
    // dragged with as the second.
    void Send(QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QerdanTest::SendToSurface(m_frame->Surface(), type, at, button, held);
    }
    // A move with no button comes first, so the surface has the pointer at this place before the
    // press, as with a real mouse.
    void Press(const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
    {
        Send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        Send(QEvent::MouseButtonPress, at, button, button);
    }
    void Release(const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
    {
        // The released button no longer counts as held, so the held set is empty.
        Send(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    // Press, move through the points with the left button held, release at the last.
    void Drag(const QPoint& from, const QList<QPoint>& through)
    {
        Press(from);
        for (const QPoint& at : through)
            Send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        // The last point gets a move and then the release. With no points at all this is a plain
        // click at the start.
        Release(through.isEmpty() ? from : through.last());
    }
    QString Report() const { return m_frame->ReportBox()->toPlainText(); }

    Qerdan::WorkFrame* m_frame = nullptr;
    VectorCalcPage* m_page = nullptr;
};

TEST_F(VectorCalcPageTest, AVectorIsDrawnFromItsPointOfApplicationAndEditedExactly)
{
    Oggetto* sum = NewCalculation(QStringLiteral("Retraction"));
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ(sum->tipo, Oggetto::kVectorSum);
    ASSERT_EQ(m_frame->UnitList()->rowCount(), 1);
    EXPECT_EQ(m_frame->UnitList()->item(0, 1)->text(), QStringLiteral("Retraction"));
    // The click on column 2 puts the page into add mode, and a drag on the picture then makes a
    // vector.
    ClickListCell(0, 2);
    EXPECT_EQ(m_page->CalcMode(), VectorCalcPage::kAdd);
    // The press itself places nothing; the first move with the button down is the point of
    // application, the release the tip.
    Drag(QPoint(100, 200), { QPoint(110, 200), QPoint(150, 200), QPoint(160, 200) });
    ASSERT_EQ(sum->Count(), 1);
    Elemento* vector = sum->Item(1);
    EXPECT_EQ(vector->tipo, Elemento::kVector);
    EXPECT_EQ(vector->GetPuntoZero(), QPointF(110, 200));
    EXPECT_EQ(vector->GetPuntoUno(), QPointF(160, 200));
    // Adding lasts for one vector: the release returns the page to editing, with the new vector
    // current and its panel open.
    EXPECT_EQ(m_page->CalcMode(), VectorCalcPage::kEdit);
    EXPECT_EQ(m_project->currentElement, vector);
    EXPECT_TRUE(m_page->VectorPanel()->isVisible());
    auto* magnitude = m_page->VectorPanel()->findChild<QLineEdit*>(QStringLiteral("txtModulo"));
    auto* angle = m_page->VectorPanel()->findChild<QLineEdit*>(QStringLiteral("txtAngolo"));
    // The tail at x = 110 and the tip at x = 160 are 50 pixels apart, which is 50 g at 1 pixel a
    // gram. Pointing right is angle 0.
    EXPECT_EQ(magnitude->text(), QStringLiteral("50"));
    EXPECT_EQ(angle->text(), QStringLiteral("0"));
    EXPECT_FALSE(Report().isEmpty());
    auto* modify = m_page->VectorPanel()->findChild<QPushButton*>(QStringLiteral("cmdModify_0"));
    // A magnitude below half a gram turns the vector but keeps its length.
    QerdanTest::TypeInto(*m_page->VectorPanel(), "txtModulo", QStringLiteral("0.4"));
    QerdanTest::TypeInto(*m_page->VectorPanel(), "txtAngolo", QStringLiteral("90"));
    QTest::mouseClick(modify, Qt::LeftButton);
    EXPECT_NEAR(vector->GetPuntoUno().x(), 110.0, 1e-3);
    // Angles turn counter clockwise while the picture's y grows downwards, so 90 degrees puts the
    // tip above the tail: 200 - 50 = 150. The length is still 50 because 0.4 was not taken as a
    // magnitude.
    EXPECT_NEAR(vector->GetPuntoUno().y(), 150.0, 1e-3);
    QerdanTest::TypeInto(*m_page->VectorPanel(), "txtModulo", QStringLiteral("80"));
    QTest::mouseClick(modify, Qt::LeftButton);
    // The angle box still holds 90, so 80 g puts the tip at 200 - 80 = 120.
    EXPECT_NEAR(vector->GetPuntoUno().y(), 120.0, 1e-3);
    QerdanTest::TypeInto(*m_page->VectorPanel(), "txtAngolo", QStringLiteral("steep"));
    QTest::mouseClick(modify, Qt::LeftButton);
    // Text that is no number brings up a message and changes nothing, so the tip checked next is
    // still at 120.
    EXPECT_EQ(m_dialogs.informations.value(0), QStringLiteral("Qerdan / Please, enter numerical values"));
    EXPECT_NEAR(vector->GetPuntoUno().y(), 120.0, 1e-3);
}

// The vector report and the vector's boxes speak the desktop's numbers, as the wire report does: a
// slanted vector's angle with the locale's decimal separator, read back into the same vector.
TEST_F(VectorCalcPageTest, TheVectorReportAndBoxesUseTheLocalesDecimalSeparator)
{
    const struct {
        QLocale locale;
        QChar separator;
    } cases[] = { { QLocale(QLocale::Italian, QLocale::Italy), QLatin1Char(',') },
        { QLocale(QLocale::English, QLocale::UnitedStates), QLatin1Char('.') } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        // The default locale is switched before the calculation is made, so both the report and
        // the boxes are written under it.
        QLocale::setDefault(c.locale);
        Oggetto* sum = NewCalculation(QStringLiteral("Slant %1").arg(c.locale.name()));
        ASSERT_NE(sum, nullptr);
        // The calculation of the earlier locale stays in the list, so the new one is in the last
        // row.
        ClickListCell(m_frame->UnitList()->rowCount() - 1, 2);
        // The vector runs from (110, 200) to (160, 167), 50 right and 33 up. Its angle is about
        // 33.4 degrees, so there is a decimal to print.
        Drag(QPoint(100, 200), { QPoint(110, 200), QPoint(150, 180), QPoint(160, 167) });
        ASSERT_EQ(sum->Count(), 1);
        const QString report = Report();
        // The pattern takes either separator, so a wrong one still matches and is then reported by
        // the comparison of the second capture.
        const QRegularExpression angleLine(QStringLiteral("Angle = (-?\\d+)([.,])(\\d)\u00B0"));
        const QRegularExpressionMatch match = angleLine.match(report);
        ASSERT_TRUE(match.hasMatch()) << qPrintable(report);
        EXPECT_EQ(match.captured(2), QString(c.separator)) << qPrintable(report);
        auto* angle = m_page->VectorPanel()->findChild<QLineEdit*>(QStringLiteral("txtAngolo"));
        bool read = false;
        const double shown = c.locale.toDouble(angle->text(), &read);
        EXPECT_TRUE(read) << qPrintable(angle->text());
        // The report has one decimal and so can be 0.05 off the real angle; the tolerance leaves
        // room for that rounding.
        EXPECT_NEAR(shown, c.locale.toDouble(match.captured(1) + c.separator + match.captured(3)), 0.06);
        // The box as shown, applied, leaves the vector where it is.
        const QPointF tip = sum->Item(1)->GetPuntoUno();
        QTest::mouseClick(m_page->VectorPanel()->findChild<QPushButton*>(QStringLiteral("cmdModify_0")), Qt::LeftButton);
        // Half a pixel is half a gram at this scale, which leaves room for digits lost when the
        // values were written into the boxes.
        EXPECT_NEAR(sum->Item(1)->GetPuntoUno().x(), tip.x(), 0.5);
        EXPECT_NEAR(sum->Item(1)->GetPuntoUno().y(), tip.y(), 0.5);
    }
    QLocale::setDefault(QLocale::system());
}

// The help stands in a strip as wide as the page between the top bar and the panels; on the
// windows of a 1024 x 768 and a 1280 x 1024 screen the longest help shows whole, and the panels
// stay where they are as the help changes.
TEST_F(VectorCalcPageTest, TheHelpStripSpansThePageOverThePanels)
{
    ASSERT_NE(NewCalculation(QStringLiteral("Retraction")), nullptr);
    ClickListCell(0, 2);
    Drag(QPoint(100, 200), { QPoint(110, 200), QPoint(160, 200) });
    ASSERT_TRUE(m_page->VectorPanel()->isVisible());
    QLabel* help = m_page->HelpLine();
    QTableWidget* list = m_frame->UnitList();
    // Each window size is paired with a list column to hover over and the short help expected from
    // it.
    const struct {
        QSize size;
        int column;
        const char* listHelp;
    } windows[] = { { QSize(1024, 700), 2, "Add a vector" }, { QSize(1280, 950), 3, "Add a moment" } };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.size.width());
        m_window->resize(window.size);
        // Lets the pending resize and layout events run before any geometry is read.
        QApplication::processEvents();
        // A drag on the picture ends with the longest help.
        Drag(QPoint(400, 400), { QPoint(420, 400) });
        ASSERT_TRUE(help->text().startsWith(QLatin1String("Existing vectors can be modified")));
        const QWidget* strip = m_frame->HelpStrip();
        ASSERT_NE(strip, nullptr);
        // The strip starts 2 pixels under the top bar and takes the whole width. Its height is
        // compared with itself, so only position and width are fixed here.
        EXPECT_EQ(strip->geometry(), QRect(0, m_frame->TopBar()->height() + 2, m_frame->width(), strip->height()));
        // QRect's bottom() is the last row inside the rectangle, so adding 3 leaves two free rows.
        // A strip ending at row 89 puts the panels at row 92.
        EXPECT_EQ(m_frame->LeftPanel()->y(), strip->geometry().bottom() + 3);
        EXPECT_EQ(m_frame->ReportPanel()->y(), m_frame->LeftPanel()->y());
        EXPECT_EQ(m_frame->Viewport()->y(), m_frame->LeftPanel()->y());
        EXPECT_EQ(help->geometry(), strip->rect().adjusted(2, 2, -2, -2));
        // Wraps the help at the label's real width, with a height too large to matter, to learn
        // how much room the text needs.
        const QRect text = help->fontMetrics().boundingRect(
            QRect(0, 0, help->width(), 100000), Qt::TextWordWrap | Qt::AlignCenter, help->text());
        EXPECT_LE(text.height(), help->height());
        EXPECT_LE(text.width(), help->width());
        // The list's short help in its place moves no panel.
        const int panelTop = m_frame->LeftPanel()->y();
        const QPoint at = list->visualItemRect(list->item(0, window.column)).center();
        // A move without a button only hovers over the cell, so the help changes while the page's
        // mode stays as it was.
        QMouseEvent move(QEvent::MouseMove, at, list->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &move);
        ASSERT_EQ(help->text(), QLatin1String(window.listHelp));
        EXPECT_EQ(m_frame->LeftPanel()->y(), panelTop);
    }
}

TEST_F(VectorCalcPageTest, AMomentIsMadeByAClickWithItsDialog)
{
    Oggetto* sum = NewCalculation(QStringLiteral("Torque"));
    ClickListCell(0, 3);
    // The texts are copied out while the dialog is open, and compared only after it has been
    // answered.
    QString shownName, shownValue;
    QerdanTest::WhenShown(
        [&](Qerdan::QerdanPopUp& dialog) {
            shownName = QerdanTest::BoxText(dialog, "txtNomeMomento");
            shownValue = QerdanTest::BoxText(dialog, "txtMomento");
            QerdanTest::Press(dialog, QStringLiteral("Ok"));
        },
        [this] { Press(QPoint(300, 300)); });
    // The press alone opens the dialog, and the release is sent once the dialog has been answered.
    Release(QPoint(300, 300));
    ASSERT_EQ(sum->Count(), 1);
    Elemento* moment = sum->Item(1);
    EXPECT_EQ(moment->tipo, Elemento::kMoment);
    // The name is M followed by the key without its last four characters, so a key such as "7_Key"
    // gives "M7".
    EXPECT_EQ(moment->nome, QStringLiteral("M") + moment->key.left(moment->key.size() - 4));
    EXPECT_EQ(shownName, moment->nome);
    EXPECT_EQ(shownValue, QStringLiteral("100"));
    // Ok was pressed without typing, so the moment takes the value the dialog proposed.
    EXPECT_FLOAT_EQ(moment->momento, 100.f);
    EXPECT_FLOAT_EQ(moment->ruota, -1.f);
    EXPECT_TRUE(m_page->MomentPanel()->isVisible());
    // Cancel in the dialog of a new moment takes it away again.
    ClickListCell(0, 3);
    QerdanTest::WhenShown([](Qerdan::QerdanPopUp& dialog) { QerdanTest::Press(dialog, QStringLiteral("Cancel")); },
        [this] { Press(QPoint(400, 300)); });
    Release(QPoint(400, 300));
    EXPECT_EQ(sum->Count(), 1);
    // Only the first moment is left, and it does not become current again: after Cancel nothing is
    // selected.
    EXPECT_EQ(m_project->currentElement, nullptr);
}

TEST_F(VectorCalcPageTest, DeleteAndBackspaceRemoveTheCurrentElement)
{
    Oggetto* sum = NewCalculation(QStringLiteral("Pair"));
    // The mode is chosen again for each vector because it falls back to editing after every
    // drawing. The first move repeats the press point, so both tails are at x = 100.
    for (int y : { 100, 300 }) {
        ClickListCell(0, 2);
        Drag(QPoint(100, y), { QPoint(100, y), QPoint(180, y) });
    }
    ASSERT_EQ(sum->Count(), 2);
    // The vector drawn last, at y = 300, is the current one and so the one removed.
    QTest::keyClick(m_frame->Surface(), Qt::Key_Delete);
    EXPECT_EQ(sum->Count(), 1);
    EXPECT_EQ(m_project->currentElement, nullptr);
    QTest::keyClick(m_frame->Surface(), Qt::Key_Backspace);
    EXPECT_EQ(sum->Count(), 1) << "nothing current, nothing removed";
    // A click on the remaining vector's shaft picks it; Backspace removes it.
    Press(QPoint(140, 100));
    Release(QPoint(140, 100));
    ASSERT_NE(m_project->currentElement, nullptr);
    QTest::keyClick(m_frame->Surface(), Qt::Key_Backspace);
    EXPECT_EQ(sum->Count(), 0);
    // Deleting the last calculation empties and hides the list.
    m_dialogs.nextYes = true;
    ClickListCell(0, 4);
    EXPECT_EQ(m_project->Count(), 0);
    EXPECT_FALSE(m_frame->UnitList()->isVisible());
}

TEST_F(VectorCalcPageTest, GetMeasuresShowsMillimetresWithTwoDecimals)
{
    ClickTool(m_page->Tool(QStringLiteral("image_scale")));
    EXPECT_EQ(m_page->CalcMode(), VectorCalcPage::kMeasure);
    EXPECT_TRUE(m_page->Tool(QStringLiteral("image_scale"))->IsSelected());
    QString shown;
    Press(QPoint(100, 100));
    Send(QEvent::MouseMove, QPoint(130, 140), Qt::NoButton, Qt::LeftButton);
    // The text is read while the button is still down, since the release hides the measure.
    shown = m_page->CursorInfo()->text();
    Release(QPoint(130, 140));
    // 50 pixels at 10 pixels a mm.
    EXPECT_EQ(shown, QStringLiteral("5.00mm"));
    EXPECT_FALSE(m_page->CursorInfo()->isVisible());
    // One measurement ends the mode: the release unselects the tool and returns the page to
    // editing. The tool is therefore clicked again below.
    EXPECT_FALSE(m_page->Tool(QStringLiteral("image_scale"))->IsSelected());
    EXPECT_EQ(m_page->CalcMode(), VectorCalcPage::kEdit);
    // A segment of no length shows no measure.
    ClickTool(m_page->Tool(QStringLiteral("image_scale")));
    Press(QPoint(200, 200));
    Send(QEvent::MouseMove, QPoint(200, 200), Qt::NoButton, Qt::LeftButton);
    // This also proves that the 5.00mm of the first measurement is no longer in the text.
    EXPECT_FALSE(m_page->CursorInfo()->text().endsWith(QLatin1String("mm")));
    Release(QPoint(200, 200));
}

// The list's help goes into the help line; leaving the list brings back the help of the mode.
TEST_F(VectorCalcPageTest, ListHelpAndTheInvertedGrid)
{
    QLabel* help = m_page->HelpLine();
    EXPECT_EQ(help->text(), QStringLiteral("Select or add a new caculation"));
    NewCalculation(QStringLiteral("Retraction"));
    QTableWidget* list = m_frame->UnitList();
    ASSERT_EQ(list->rowCount(), 1);
    const struct {
        int column;
        const char* text;
    } cells[] = { { 1, "Click to show Calculation, double click to properties modify" }, { 2, "Add a vector" },
        { 3, "Add a moment" }, { 4, "Delete calculation" } };
    for (const auto& cell : cells) {
        const QPoint at = list->visualItemRect(list->item(0, cell.column)).center();
        QMouseEvent move(QEvent::MouseMove, at, list->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &move);
        EXPECT_EQ(help->text(), QLatin1String(cell.text));
    }
    // Sends the list a leave event and returns the help that is left, which depends on the mode
    // chosen last.
    const auto leave = [&] {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(list->viewport(), &event);
        return help->text();
    };
    EXPECT_TRUE(leave().startsWith(QStringLiteral("Add a vector, a moment or modify an existing one.")));
    ClickListCell(0, 3);
    EXPECT_TRUE(leave().startsWith(QStringLiteral("To draw a moment click on the drawing")));
    // Choosing the vector column replaces the moment mode, although no moment has been drawn yet.
    ClickListCell(0, 2);
    EXPECT_TRUE(leave().startsWith(QStringLiteral("To draw a vector, click to select its point of application")));

    // "Grid" draws its lines in 0x7F7F7F, one millimetre (10 pixels) apart, over the white picture.
    auto* grid = m_frame->findChild<QCheckBox*>(QStringLiteral("chkGriglia"));
    ASSERT_NE(grid, nullptr);
    // A check box reacts only on its indicator and label, so the click goes near the left edge and
    // not to the middle of the widget.
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(6, grid->height() / 2));
    ASSERT_TRUE(grid->isChecked());
    const QImage shown = m_frame->Surface()->Picture().Composed();
    // The point (30, 35) is on the third vertical line and between the horizontal lines at 30 and
    // 40. The point (35, 35) is in the middle of a cell, where the picture stays white.
    EXPECT_EQ(shown.pixelColor(30, 35), QColor(127, 127, 127));
    EXPECT_EQ(shown.pixelColor(35, 35), QColor(255, 255, 255));
}

} // namespace
