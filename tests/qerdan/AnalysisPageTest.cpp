/*
 * Operates the analysis page as a user would, clicking in the unit list, dragging on the picture
 * and using the page's controls, and compares the project's unit with the report and the drawing.
 * The fixture builds a project with one unit before the window opens, then reaches the page
 * through the drawing page. The unit, the frame and the page are shared by pointer, so a test can
 * change the unit directly and see what the page wrote into it. The list's columns act
 * differently: 1 opens the properties, 2 moves, 3 rotates and 4 hides or shows.
 */
#include "programs/Qerdan/AnalysisPage.h"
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

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

using QerdanTest::ClickTool;

using Qerdan::AnalysisPage;
using Qerdan::Oggetto;
using Qerdan::QerdanMainWindow;

// The main window showing the analysis page of a project with one translating unit, reached from
// the drawing page's "Analysis" button.
class AnalysisPageTest : public QerdanTest::WindowFixture {
protected:
    void SetUp() override
    {
        NewProject();
        m_project->scalaImmagine = 10.f;
        m_unit = m_project->Add(Oggetto::kUnit);
        m_unit->nome = QStringLiteral("Incisor");
        m_unit->visible = true;
        m_unit->lunghezzaRadice = 16.f;
        m_unit->forza = 50.f;
        // A shift is set from the start, so the report and the final position have a movement to
        // show.
        m_unit->traslaY = -20.f;
        m_unit->SetCentroResistenza(200.f, 200.f);
        m_unit->SetBracket(200.f, 120.f);
        // A fatal failure inside a helper returns from that helper only. The macro also ends this
        // function, so the frame and page are not fetched from a window that never opened.
        ASSERT_NO_FATAL_FAILURE(ShowWindow());
        ASSERT_NO_FATAL_FAILURE(OpenPage(QerdanMainWindow::kDraw, "load_analize", QerdanMainWindow::kAnalysis));
        m_frame = m_window->Frame(QerdanMainWindow::kAnalysis);
        m_page = m_window->Analysis();
        ASSERT_NE(m_page, nullptr);
    }

    // A click on the unit's cell of that column, where the list shows it.
    void ClickUnitCell(int column)
    {
        QTableWidget* list = m_frame->UnitList();
        ASSERT_EQ(list->rowCount(), 1);
        ASSERT_TRUE(list->isVisible());
        // In the coordinates of the list's viewport, which is why the click goes there and not to
        // the list. The rectangle is empty for a cell that is not laid out, and a click would then
        // miss.
        const QRect cell = list->visualItemRect(list->item(0, column));
        ASSERT_FALSE(cell.isEmpty()) << column;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // The held buttons are those down after the event: a right press names the right button twice,
    // its release passes no button as held.
    void Send(QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QerdanTest::SendToSurface(m_frame->Surface(), type, at, button, held);
    }
    void Drag(const QPoint& from, const QPoint& to) { QerdanTest::DragOnSurface(m_frame->Surface(), from, to); }
    QString Report() const { return m_frame->ReportBox()->toPlainText(); }

    Oggetto* m_unit = nullptr;
    Qerdan::WorkFrame* m_frame = nullptr;
    AnalysisPage* m_page = nullptr;
};

TEST_F(AnalysisPageTest, OpensWithTheFinalPositionOnlyAndTheUnitAnalysed)
{
    for (int i = 0; i < AnalysisPage::kOptionCount; ++i)
        EXPECT_EQ(m_page->OptionBox(i)->isChecked(), i == AnalysisPage::kFinalPosition) << i;
    EXPECT_EQ(m_page->DisplacementText()->text(), QStringLiteral("3 mm"));
    EXPECT_TRUE(Report().contains(QLatin1String("Incisor"))) << qPrintable(Report());
    // The picture stays under the analysis.
    const QImage shown = m_frame->Surface()->Picture().Layer();
    EXPECT_EQ(shown.pixel(5, 5), m_project->picture.pixel(5, 5));
    // "Single force" draws more over the same picture.
    const QImage before = shown.copy();
    // Aims at the left end, halfway down, where the check mark is. A check box ignores clicks
    // beyond its mark and text, so the middle of a wide one could miss.
    QTest::mouseClick(m_page->OptionBox(AnalysisPage::kSingleForce), Qt::LeftButton, {},
        QPoint(6, m_page->OptionBox(AnalysisPage::kSingleForce)->height() / 2));
    EXPECT_TRUE(m_page->OptionBox(AnalysisPage::kSingleForce)->isChecked());
    EXPECT_NE(m_frame->Surface()->Picture().Layer(), before);
    // Without a passive unit, "Passive unit" changes nothing in the drawing.
    const QImage withForce = m_frame->Surface()->Picture().Layer().copy();
    QTest::mouseClick(m_page->OptionBox(AnalysisPage::kPassiveUnit), Qt::LeftButton, {},
        QPoint(6, m_page->OptionBox(AnalysisPage::kPassiveUnit)->height() / 2));
    EXPECT_EQ(m_frame->Surface()->Picture().Layer(), withForce);
}

TEST_F(AnalysisPageTest, DisplacementBarShowsMillimetres)
{
    QScrollBar* bar = m_page->DisplacementBar();
    // A click on the bar's part, as the user steps it: the arrows by one, the trough by ten.
    const auto click = [bar](QStyle::SubControl part) {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.upsideDown = bar->invertedAppearance();
        // Worked out afresh for each click, because the slider moves and the trough on either side
        // of it changes size.
        const QRect rect = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
        QTest::mouseClick(bar, Qt::LeftButton, {}, rect.center());
    };
    const auto expect = [&](int value, const char* text) {
        EXPECT_EQ(bar->value(), value);
        EXPECT_EQ(m_page->DisplacementText()->text(), QString::fromLatin1(text));
        // The bar counts tenths of a millimetre: 5 is stored as 0.5.
        EXPECT_FLOAT_EQ(m_project->spostamentoOgg, value / 10.f);
    };
    expect(30, "3 mm");
    // Three steps of ten take the starting 30 to 0.
    for (int i = 0; i < 3; ++i)
        click(QStyle::SC_ScrollBarSubPage);
    expect(0, "0 mm");
    for (int i = 0; i < 5; ++i)
        click(QStyle::SC_ScrollBarAddLine);
    expect(5, "0.5 mm");
    // Nine steps bring 5 to 95, and the tenth stops at the maximum of 100 instead of reaching 105.
    // A check that has already failed ends the loop as well.
    while (bar->value() < bar->maximum() && !HasFailure())
        click(QStyle::SC_ScrollBarAddPage);
    expect(100, "10 mm");
}

TEST_F(AnalysisPageTest, RotateAndMoveFollowTheDragUntilARightClick)
{
    // Clears the fixture's shift, so the value after the move is the drag alone.
    m_unit->traslaY = 0.f;
    ClickUnitCell(3);
    EXPECT_EQ(m_page->DragMode(), AnalysisPage::kRotate);
    // 180 pixels to the left give -0.5, which is 1/360 for each pixel.
    Drag(QPoint(400, 300), QPoint(220, 300));
    EXPECT_NEAR(m_unit->ruota, -0.5, 1e-6);
    // Choosing another column changes the mode directly, with no right click in between. The move
    // then follows the mouse pixel for pixel: 30 right and 20 up give 30 and -20.
    ClickUnitCell(2);
    EXPECT_EQ(m_page->DragMode(), AnalysisPage::kMove);
    Drag(QPoint(100, 100), QPoint(130, 80));
    EXPECT_FLOAT_EQ(m_unit->traslaX, 30.f);
    EXPECT_FLOAT_EQ(m_unit->traslaY, -20.f);
    // The right button ends it: further drags change nothing.
    Send(QEvent::MouseButtonPress, QPoint(50, 50), Qt::RightButton, Qt::RightButton);
    Send(QEvent::MouseButtonRelease, QPoint(50, 50), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(m_page->DragMode(), AnalysisPage::kNone);
    Drag(QPoint(100, 100), QPoint(200, 200));
    EXPECT_FLOAT_EQ(m_unit->traslaX, 30.f);
    EXPECT_NEAR(m_unit->ruota, -0.5, 1e-6);
}

TEST_F(AnalysisPageTest, HidingTakesTheUnitOutOfTheAnalysisButKeepsItListed)
{
    EXPECT_FALSE(Report().contains(QLatin1String("Nothing to analyse")));
    ClickUnitCell(4);
    EXPECT_FALSE(m_unit->visible);
    // The row has to stay, since clicking it again is how the unit is brought back.
    EXPECT_EQ(m_frame->UnitList()->rowCount(), 1);
    EXPECT_FALSE(Report().contains(QLatin1String("Incisor")));
    // With no unit left to analyse the report says what the page needs.
    EXPECT_EQ(Report().trimmed(), AnalysisPage::kNothingToAnalyse);
    ClickUnitCell(4);
    EXPECT_TRUE(m_unit->visible);
    EXPECT_TRUE(Report().contains(QLatin1String("Incisor")));
    EXPECT_FALSE(Report().contains(QLatin1String("Nothing to analyse")));
}

TEST_F(AnalysisPageTest, TheUnitNameOpensItsPropertiesWithTheLiveAnalysis)
{
    QString liveReport;
    // The first function runs once the dialog is up, the second opens it, so the click happens
    // before the typing although it is written last.
    QerdanTest::WhenShown(
        [&](Qerdan::QerdanPopUp& dialog) {
            EXPECT_EQ(QerdanTest::BoxText(dialog, "txtNomeOggetto"), QStringLiteral("Incisor"));
            QerdanTest::TypeInto(dialog, "txtNomeOggetto", QStringLiteral("Canine"));
            QerdanTest::TypeInto(dialog, "txtForzaOggetto", QStringLiteral("80"));
            // Read before Ok is pressed, so it shows what the typing alone has done to the report.
            liveReport = Report();
            QerdanTest::Press(dialog, QStringLiteral("Ok"));
        },
        [this] { ClickUnitCell(1); });
    // The report followed the typing while the dialog was open.
    EXPECT_TRUE(liveReport.contains(QLatin1String("Canine"))) << qPrintable(liveReport);
    EXPECT_EQ(m_unit->nome, QStringLiteral("Canine"));
    EXPECT_FLOAT_EQ(m_unit->forza, 80.f);
    EXPECT_EQ(m_frame->UnitList()->item(0, 1)->text(), QStringLiteral("Canine"));
    EXPECT_TRUE(Report().contains(QLatin1String("Canine")));
}

TEST_F(AnalysisPageTest, TheSwatchColoursTheCurrentUnitsFinalPosition)
{
    // Makes the unit the current one; the swatch colours whichever unit that is.
    ClickUnitCell(2);
    m_dialogs.nextColor = QColor(0, 255, 0);
    QTest::mouseClick(m_page->ColourSwatch(), Qt::LeftButton);
    EXPECT_EQ(m_unit->coloreLinea, 0x00FF00);
    // A cancelled colour choice keeps the colour.
    m_dialogs.nextColor = QColor();
    QTest::mouseClick(m_page->ColourSwatch(), Qt::LeftButton);
    EXPECT_EQ(m_unit->coloreLinea, 0x00FF00);
}

} // namespace
