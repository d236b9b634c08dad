/*
 * Works the wire calculator through its real widgets: presses on the surface place brackets,
 * WireDialog makes and edits wires, and the spring calculator is opened from the same page. A
 * dialog is driven by giving WhenShown or WhenShownOf two functions, one that acts in the dialog
 * and one that opens it. What happened is then read from the project's bracket set, the list, the
 * report text and the messages caught in m_dialogs. Brackets and wires share that one set, counted
 * from 1 in the order they were added, while list rows count from 0. The last test stands apart
 * and queries the wire table beside the program with sqlite3.
 */
#include "programs/Qerdan/WireCalcPage.h"
#include "programs/Qerdan/Progetto.h"
#include "programs/Qerdan/QerdanDataFiles.h"
#include "programs/Qerdan/QerdanMainWindow.h"
#include "programs/Qerdan/ReportWriter.h"
#include "programs/Qerdan/SpringCalculator.h"
#include "programs/Qerdan/WireDialog.h"
#include "programs/Qerdan/WireTable.h"
#include "programs/Qerdan/WorkFrame.h"
#include "programs/older/DesktopDatabase.h"
#include "programs/older/IconToolButton.h"

#include "PopUpDriver.h"
#include "QerdanWindowFixture.h"
#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

using QerdanTest::ClickTool;

using Qerdan::Elemento;
using Qerdan::Oggetto;
using Qerdan::QerdanMainWindow;
using Qerdan::WireCalcPage;
using Qerdan::WireDialog;

// A missing child is recorded as a failure under its name and null is returned. EXPECT is used
// because gtest's ASSERT macros work only in functions that return void.
template <class T> T* Child(QWidget& dialog, const char* name)
{
    T* child = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// The main window showing the wire calculator, reached from the analysis page's "Wire calculator"
// button, on a project of 10 pixels a mm, with the shipped wire table in the settings folder.
class WireCalcPageTest : public QerdanTest::WindowFixture {
protected:
    // The wire table is written before the window is made, so it is in place whenever the page or
    // a dialog reads it. The helpers are wrapped in ASSERT_NO_FATAL_FAILURE because a fatal
    // failure inside them ends the helper alone, not this function.
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(Qerdan::QerdanDataFiles::WriteWireDatabase(m_settings.FilePath(QStringLiteral("Qerdan.cfg")), error))
            << qPrintable(error);
        NewProject();
        // All distances in these tests follow from this: brackets at x 100 and x 300 are 200
        // pixels apart, which the report gives as 20.0mm.
        m_project->scalaImmagine = 10.f;
        ASSERT_NO_FATAL_FAILURE(ShowWindow());
        ASSERT_NO_FATAL_FAILURE(OpenPage(QerdanMainWindow::kAnalysis, "calc_wire", QerdanMainWindow::kWireCalculator));
        EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Qerdan - Wire calcolator - v.3.1.7"));
        m_frame = m_window->Frame(QerdanMainWindow::kWireCalculator);
        ASSERT_NE(m_frame, nullptr);
        m_page = m_window->WireCalculator();
        ASSERT_NE(m_page, nullptr);
    }

    void Send(QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QerdanTest::SendToSurface(m_frame->Surface(), type, at, button, held, modifiers);
    }
    // The pointer is moved to the spot before the button goes down, as a real mouse would. No
    // release is sent, so a caller that needs one sends it, as Drag does.
    void Press(const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
    {
        Send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        Send(QEvent::MouseButtonPress, at, button, button);
    }
    // The modifiers go with the move and the release but not with the press, so a Shift drag
    // starts here as a plain press.
    void Drag(const QPoint& from, const QPoint& to, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {})
    {
        Press(from, button);
        Send(QEvent::MouseMove, to, Qt::NoButton, button, modifiers);
        Send(QEvent::MouseButtonRelease, to, button, Qt::NoButton, modifiers);
    }
    // "New bracket", a press where it goes, and its dialog named.
    Elemento* NewBracket(const QPoint& at, const QString& name)
    {
        // The tool opens no dialog by itself; the dialog comes with the press on the surface. That
        // is why Press is the trigger below and this click stands outside it.
        ClickTool(m_page->Tool(QStringLiteral("object_add")));
        QerdanTest::WhenShown(
            [&](Qerdan::QerdanPopUp& dialog) {
                QerdanTest::TypeInto(dialog, "txtNomeBracket", name);
                QerdanTest::Press(dialog, QStringLiteral("Ok"));
            },
            [&] { Press(at); });
        // The new bracket is found as the project's current element, so this relies on the page
        // making it current when its dialog is accepted.
        return m_project->currentElement;
    }
    // "New wire", its dialog worked by act.
    void NewWire(const std::function<void(WireDialog&)>& act)
    {
        // Unlike a bracket, a wire needs no press on the surface: the click on the tool opens the
        // dialog.
        QerdanTest::WhenShownOf<WireDialog>(act, [this] { ClickTool(m_page->Tool(QStringLiteral("object_addFilo"))); });
    }
    // Row and column count from 0, hidden columns included. The item's rectangle is in viewport
    // coordinates, so the click goes to the viewport and not to the table.
    void ClickListCell(int row, int column)
    {
        QTableWidget* list = m_frame->UnitList();
        ASSERT_LT(row, list->rowCount());
        ASSERT_TRUE(list->isVisible());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row, column)).center());
    }
    // A disabled button ignores a click, which would leave the dialog open with no hint of the
    // reason; the check reports that case first.
    static void Ok(WireDialog& dialog)
    {
        auto* ok = Child<QPushButton>(dialog, "cmdAction_0");
        ASSERT_TRUE(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
    }
    // The click lands 6 pixels from the left edge, on the round mark. A radio button takes clicks
    // on its mark and text only, so the middle of a wide one could miss. Material 0 stands for all
    // of them.
    static void Choose(QDialog& dialog, int material)
    {
        auto* option = dialog.findChild<QRadioButton*>(QStringLiteral("optMateriale_%1").arg(material));
        ASSERT_NE(option, nullptr);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }
    // Gives the wires' names in the order of the set and passes over the brackets, which lie in
    // the same set. Item counts from 1, hence the loop up to and including Count.
    QStringList Wires() const
    {
        QStringList names;
        const Oggetto& set = m_project->QerdanBracket();
        for (int i = 1; i <= set.Count(); ++i)
            if (set.Item(i)->tipo == Elemento::kWire)
                names << set.Item(i)->nome;
        return names;
    }
    QString Report() const { return m_frame->ReportBox()->toPlainText(); }

    // Both are filled by SetUp, which asserts that they are not null; the helpers above use them
    // without a further check.
    Qerdan::WorkFrame* m_frame = nullptr;
    WireCalcPage* m_page = nullptr;
};

TEST_F(WireCalcPageTest, BracketsArePlacedAndJoinedByAWire)
{
    // Before a bracket is placed a press selects nothing.
    Press(QPoint(100, 200));
    EXPECT_EQ(m_page->Mode(), WireCalcPage::kNone);
    Elemento* first = NewBracket(QPoint(100, 200), QStringLiteral("13"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetPuntoZero(), QPointF(100, 200));
    EXPECT_EQ(first->coloreLinea, 0x00FF00);
    EXPECT_EQ(first->spessore, 3);
    EXPECT_EQ(first->nome, QStringLiteral("13"));
    Elemento* second = NewBracket(QPoint(300, 200), QStringLiteral("12"));
    ASSERT_NE(second, nullptr);
    QTableWidget* list = m_frame->UnitList();
    ASSERT_EQ(list->rowCount(), 2);
    // Row 1 is item 2 of the set. Column 2 shows the name with its kind added, "-Bra" for a
    // bracket and "-Wire" for a wire.
    EXPECT_EQ(list->item(1, 2)->text(), QStringLiteral("12-Bra"));

    // Cancel leaves the list as it was; Ok names the wire after its brackets, whatever the box says.
    NewWire([](WireDialog& dialog) { QTest::mouseClick(Child<QPushButton>(dialog, "cmdAction_1"), Qt::LeftButton); });
    EXPECT_EQ(list->rowCount(), 2);
    NewWire([](WireDialog& dialog) {
        EXPECT_EQ(Child<QComboBox>(dialog, "cboBrachet1")->currentText(), QStringLiteral("13"));
        auto* to = Child<QComboBox>(dialog, "cboBrachet2");
        // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex.
        // The signal is emitted by hand after the index is set so that the dialog hears of the
        // choice; the other tests do the same.
        to->setCurrentIndex(1);
        Q_EMIT to->activated(1);
        QerdanTest::TypeInto(dialog, "txtNome", QStringLiteral("ignored"));
        Ok(dialog);
    });
    ASSERT_EQ(Wires(), QStringList { QStringLiteral("13-12") });
    ASSERT_EQ(list->rowCount(), 3);
    EXPECT_EQ(list->item(2, 2)->text(), QStringLiteral("13-12-Wire"));
    // The wire comes third, after its two brackets. It points to the very bracket objects, so what
    // happens to a bracket concerns its wires too.
    const Elemento* wire = m_project->QerdanBracket().Item(3);
    EXPECT_EQ(wire->bra1, first);
    EXPECT_EQ(wire->bra2, second);
    // The arc type chosen at first gives four points; the third one in the list, used in
    // EditingAWireFromTheList, gives six.
    EXPECT_EQ(wire->Points().size(), 4);
    // Laid straight between level brackets: no activation.
    EXPECT_TRUE(Report().startsWith(QStringLiteral("13-12\n  I.B. Distance: 20.0mm"))) << qPrintable(Report());
    EXPECT_TRUE(Report().contains(QStringLiteral("  Moment: 0.0gmm"))) << qPrintable(Report());

    // The line thickness of the wires.
    auto* thickness = m_frame->LeftPanel()->findChild<QComboBox*>(QStringLiteral("cboSpessoreWireCalc"));
    ASSERT_NE(thickness, nullptr);
    EXPECT_EQ(thickness->currentText(), QStringLiteral("1"));
    // The boxes count from 0 and the thicknesses from 1, so index 2 stands for a thickness of 3.
    thickness->setCurrentIndex(2);
    Q_EMIT thickness->activated(2);
    EXPECT_EQ(m_project->spessoreWireCalc, 3.f);
}

TEST_F(WireCalcPageTest, WireDialogListsTheBracketsAndItsWires)
{
    // No bracket: nothing to join, Ok stays off.
    NewWire([](WireDialog& dialog) {
        EXPECT_EQ(Child<QComboBox>(dialog, "cboBrachet1")->count(), 0);
        EXPECT_EQ(Child<QComboBox>(dialog, "cboBrachet2")->count(), 0);
        EXPECT_FALSE(Child<QPushButton>(dialog, "cmdAction_0")->isEnabled());
        QTest::mouseClick(Child<QPushButton>(dialog, "cmdAction_1"), Qt::LeftButton);
    });
    NewBracket(QPoint(100, 200), QStringLiteral("13"));
    NewWire([](WireDialog& dialog) {
        EXPECT_EQ(Child<QComboBox>(dialog, "cboBrachet1")->currentText(), QStringLiteral("13"));
        EXPECT_EQ(Child<QComboBox>(dialog, "cboBrachet2")->currentText(), QStringLiteral("13"));
        // Ok is on although both ends name the same bracket. That choice is refused when Ok is
        // pressed, as AWireJoinsTwoDifferentBrackets shows, and not by switching the button off.
        EXPECT_TRUE(Child<QPushButton>(dialog, "cmdAction_0")->isEnabled());
        EXPECT_EQ(Child<QLineEdit>(dialog, "txtNome")->text(), QStringLiteral("New Wire"));
        // The name is the wire's own, whatever its brackets are called later: the dialog says so.
        auto* ownName = Child<QLabel>(dialog, "lblOwnName");
        EXPECT_TRUE(ownName->isVisible());
        EXPECT_TRUE(ownName->text().startsWith(QStringLiteral("The wire's own name"))) << ownName->text().toStdString();
        EXPECT_FALSE(ownName->geometry().intersects(Child<QPushButton>(dialog, "lblColoreLinea")->geometry()));
        // Every caption is read whole in its place.
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            // Wrapped labels are left out because the width of their text on one line says nothing
            // about whether it fits.
            if (label->isVisible() && !label->wordWrap() && !label->text().isEmpty()) {
                EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
            }
        }
        // Saves a picture of the dialog into the folder named by ZELK_SHOTS; with the variable
        // unset or empty nothing is written.
        if (!qEnvironmentVariableIsEmpty("ZELK_SHOTS"))
            dialog.grab().save(qEnvironmentVariable("ZELK_SHOTS") + QStringLiteral("/qerdan_wire_dialog_own_name_EN.png"));
        // All wires in ascending Ws, then one material's.
        auto* grid = Child<QTableWidget>(dialog, "msfgFili");
        // Ten rows belong to all materials together, and the first is current from the start, so a
        // new wire can be accepted without a click in the grid.
        ASSERT_EQ(grid->rowCount(), 10);
        EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("Example .0175 Braided"));
        EXPECT_EQ(grid->currentRow(), 0);
        Choose(dialog, 7);
        ASSERT_EQ(grid->rowCount(), 2);
        EXPECT_EQ(grid->item(0, 3)->text(), QStringLiteral("200"));
        EXPECT_EQ(grid->item(1, 3)->text(), QStringLiteral("800"));
        // The arc type of a new wire: two nodes.
        EXPECT_EQ(Child<QTableWidget>(dialog, "msfgArchi")->currentRow(), 0);

        // One kind of activation at a time, with the arrows of its signs.
        QerdanTest::TypeInto(dialog, "txt_linear_activation_a", QStringLiteral("0.5"));
        // Typing a force empties the linear activation typed just before, since the two are
        // different ways to state the load. The minus sign turns the arrow down.
        QerdanTest::TypeInto(dialog, "txtForzaA", QStringLiteral("-50"));
        EXPECT_EQ(Child<QLabel>(dialog, "lblForceGlyph_0")->text(),
            Qerdan::ReportWriter::Glyph(Qerdan::ReportWriter::kActivationDown));
        EXPECT_EQ(QerdanTest::BoxText(dialog, "txt_linear_activation_a"), QString());
        QerdanTest::TypeInto(dialog, "txtMomentoA", QStringLiteral("120"));
        EXPECT_EQ(Child<QLabel>(dialog, "lblMomentGlyph_0")->text(),
            Qerdan::ReportWriter::Glyph(Qerdan::ReportWriter::kMomentAnticlockwise));
        // A load at B takes the place of the one at A: both boxes of side A and the force arrow
        // there are emptied, so one side at a time carries the load.
        QerdanTest::TypeInto(dialog, "txtForzaB", QStringLiteral("30"));
        EXPECT_EQ(QerdanTest::BoxText(dialog, "txtForzaA"), QString());
        EXPECT_EQ(QerdanTest::BoxText(dialog, "txtMomentoA"), QString());
        EXPECT_EQ(Child<QLabel>(dialog, "lblForceGlyph_0")->text(), QString());
        EXPECT_EQ(Child<QLabel>(dialog, "lblForceGlyph_1")->text(),
            Qerdan::ReportWriter::Glyph(Qerdan::ReportWriter::kActivationUp));
        // Zero has no direction, so the arrow goes although the box still holds a number.
        QerdanTest::TypeInto(dialog, "txtForzaB", QStringLiteral("0"));
        EXPECT_EQ(Child<QLabel>(dialog, "lblForceGlyph_1")->text(), QString());
        QTest::mouseClick(Child<QPushButton>(dialog, "cmdAction_1"), Qt::LeftButton);
    });
    // The load typed above was left with Cancel, so the bracket set has gained no wire.
    EXPECT_TRUE(Wires().isEmpty());
}

TEST_F(WireCalcPageTest, AWireJoinsTwoDifferentBrackets)
{
    // Two brackets keep the default name; the dialog tells them apart and a new wire goes from the
    // first to the second.
    for (const QPoint& at : { QPoint(100, 200), QPoint(300, 200) }) {
        ClickTool(m_page->Tool(QStringLiteral("object_add")));
        // The dialog is accepted untouched, which leaves both brackets with the same default name.
        QerdanTest::WhenShown([](Qerdan::QerdanPopUp& dialog) { QerdanTest::Press(dialog, QStringLiteral("Ok")); },
            [&] { Press(at); });
    }
    ASSERT_EQ(m_project->QerdanBracket().Count(), 2);
    // The stored names stay equal. The numbers (1) and (2) are added by the wire dialog to tell
    // the brackets apart, and they end up in the name of the wire.
    EXPECT_EQ(m_project->QerdanBracket().Item(1)->nome, QStringLiteral("New Bracket"));
    EXPECT_EQ(m_project->QerdanBracket().Item(2)->nome, QStringLiteral("New Bracket"));
    NewWire([this](WireDialog& dialog) {
        auto* from = Child<QComboBox>(dialog, "cboBrachet1");
        auto* to = Child<QComboBox>(dialog, "cboBrachet2");
        ASSERT_EQ(from->count(), 2);
        EXPECT_EQ(from->itemText(0), QStringLiteral("New Bracket (1)"));
        EXPECT_EQ(from->itemText(1), QStringLiteral("New Bracket (2)"));
        EXPECT_EQ(from->currentText(), QStringLiteral("New Bracket (1)"));
        EXPECT_EQ(to->currentText(), QStringLiteral("New Bracket (2)"));
        // The user picks the first bracket for both ends: Ok says why and the dialog stays.
        to->setCurrentIndex(0);
        Q_EMIT to->activated(0);
        Ok(dialog);
        // The refusal leaves one warning and an open dialog, so the same function can go on to
        // correct the choice and press Ok again.
        ASSERT_EQ(m_dialogs.warnings.size(), 1);
        EXPECT_TRUE(m_dialogs.warnings[0].contains(QLatin1String("two different brackets"))) << qPrintable(m_dialogs.warnings[0]);
        EXPECT_TRUE(m_dialogs.warnings[0].contains(QLatin1String("New Bracket (1)"))) << qPrintable(m_dialogs.warnings[0]);
        EXPECT_TRUE(dialog.isVisible());
        to->setCurrentIndex(1);
        Q_EMIT to->activated(1);
        Ok(dialog);
    });
    // One wire in spite of two presses of Ok: the refused one added nothing.
    ASSERT_EQ(Wires(), QStringList { QStringLiteral("New Bracket (1)-New Bracket (2)") });
    const Elemento* wire = m_project->QerdanBracket().Item(3);
    EXPECT_NE(wire->bra1, wire->bra2);
    EXPECT_TRUE(Report().contains(QStringLiteral("  I.B. Distance: 20.0mm"))) << qPrintable(Report());
}

TEST_F(WireCalcPageTest, BracketsAlmostOnOneAnotherGiveNoForce)
{
    // Two brackets 0.3 mm apart: the wire's report says there is no meaningful force instead of
    // printing the model's huge numbers; an activation typed in the dialog is refused the same way.
    NewBracket(QPoint(100, 200), QStringLiteral("13"));
    // 3 pixels at 10 a mm are 0.3 mm, under the 0.5 mm below which the model gives no force.
    NewBracket(QPoint(103, 200), QStringLiteral("12"));
    // Ok alone is enough because the dialog offers the first bracket and the second as the two
    // ends.
    NewWire([](WireDialog& dialog) { Ok(dialog); });
    ASSERT_EQ(Wires().size(), 1);
    // The report is waited for, as it need not be up to date the moment the dialog closes.
    ZelkTest::WaitForEffect([&] { return bool(Report().contains(QStringLiteral("No force"))); });
    ASSERT_TRUE(Report().contains(QStringLiteral("No force")));
    EXPECT_TRUE(Report().contains(QStringLiteral("closer than 0.5 mm a wire gives no meaningful force")))
        << qPrintable(Report());
    // The lines for moment and force must be missing altogether; a zero in them would read as a
    // real result.
    EXPECT_FALSE(Report().contains(QStringLiteral("  Moment:"))) << qPrintable(Report());
    EXPECT_FALSE(Report().contains(QStringLiteral("  Force:"))) << qPrintable(Report());

    // Emptied so that the count below covers the second dialog alone.
    m_dialogs.warnings.clear();
    NewWire([](WireDialog& dialog) {
        QerdanTest::TypeInto(dialog, "txtForzaA", QStringLiteral("50"));
        QerdanTest::TypeInto(dialog, "txtMomentoA", QStringLiteral("300"));
        Ok(dialog);
    });
    // With a load typed in, the reason comes as a warning; without one, as for the wire before, it
    // stands in the report.
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings[0].contains(QLatin1String("no meaningful force"))) << qPrintable(m_dialogs.warnings[0]);
}

// The wire table speaks the user's numbers, its wire named by its size among them; the wire chosen
// keeps the name and values the table stores, and its report reads in the user's format too.
TEST_F(WireCalcPageTest, TheWireTableAndReportShowTheUsersNumbersAndKeepTheStoredName)
{
    {
        // The block ends the database object before a dialog reads the same file, so the new row
        // is in place by then.
        Older::DesktopDatabase database;
        QString error;
        ASSERT_TRUE(database.Open(m_settings.FilePath(QStringLiteral("Qerdan.cfg")), error)) << qPrintable(error);
        // The name is text and has a point in it, while My 12.5 and Ws 2.25 are numbers. The cases
        // below look for all three with a comma in German and a point in English.
        ASSERT_TRUE(database.Execute(QStringLiteral("INSERT INTO Fili VALUES ('16.5', 12.5, 2.25, 'Nitiol')"), {}, error))
            << qPrintable(error);
    }
    NewBracket(QPoint(100, 200), QStringLiteral("13"));
    NewBracket(QPoint(300, 200), QStringLiteral("12"));
    const struct {
        QLocale locale;
        const char* name;
        const char* my;
        const char* ws;
        const char* line;
    } cases[] = {
        { QLocale(QLocale::German, QLocale::Germany), "16,5", "12,5", "2,25", "  Wire: 16,5mm" },
        { QLocale(QLocale::English, QLocale::UnitedStates), "16.5", "12.5", "2.25", "  Wire: 16.5mm" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        // Set before the dialog is opened, so that the dialog and the report written after it both
        // meet the new number format.
        QLocale::setDefault(c.locale);
        NewWire([&](WireDialog& dialog) {
            // Material 3 is Nitiol: the row just added, Ws 2.25, and the shipped example.
            Choose(dialog, 3);
            auto* grid = Child<QTableWidget>(dialog, "msfgFili");
            ASSERT_EQ(grid->rowCount(), 2);
            // Ascending Ws: the new wire first.
            EXPECT_EQ(grid->item(0, 1)->text(), QString::fromLatin1(c.name));
            EXPECT_EQ(grid->item(0, 2)->text(), QString::fromLatin1(c.my));
            EXPECT_EQ(grid->item(0, 3)->text(), QString::fromLatin1(c.ws));
            EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("Example .016 Nitiol"));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 1)).center());
            Ok(dialog);
        });
        const Oggetto& set = m_project->QerdanBracket();
        // The newest wire is the last item of the set: number 3 in the first pass and number 4 in
        // the second, as the wires of earlier passes stay.
        const Elemento* wire = set.Item(set.Count());
        ASSERT_EQ(wire->tipo, Elemento::kWire);
        // The grid showed "16,5" in the German pass, but the wire keeps the stored text. A name
        // taken from the grid would change with the user's language.
        EXPECT_EQ(wire->filo.nome, QStringLiteral("16.5"));
        // The wire holds whole numbers: 12.5 becomes 13, with the half rounded up, and 2.25
        // becomes 2.
        EXPECT_EQ(wire->filo.my, 13);
        EXPECT_EQ(wire->filo.ws, 2);
        // The report is split so that a whole line is compared; a mere search for the text would
        // also accept a longer line that contains it.
        ZelkTest::WaitForEffect([&] { return Report().split(QLatin1Char('\n')).contains(QString::fromLatin1(c.line)); });
        EXPECT_TRUE(Report().split(QLatin1Char('\n')).contains(QString::fromLatin1(c.line))) << qPrintable(Report());
        // The default locale belongs to the whole process, so it is put back for the checks and
        // tests that follow.
        QLocale::setDefault(QLocale::c());
    }
    EXPECT_TRUE(m_dialogs.warnings.isEmpty()) << qPrintable(m_dialogs.warnings.join('\n'));
}

TEST_F(WireCalcPageTest, AMaterialWithoutWiresLeavesOkOff)
{
    // A table of the settings folder without braided wires.
    const QString file = m_settings.FilePath(QStringLiteral("Qerdan.cfg"));
    {
        Older::DesktopDatabase database;
        QString error;
        ASSERT_TRUE(database.Open(file, error)) << qPrintable(error);
        ASSERT_TRUE(database.Execute(QStringLiteral("DELETE FROM Fili WHERE Materiale = ?"),
            { QStringLiteral("Braided") }, error))
            << qPrintable(error);
    }
    NewBracket(QPoint(100, 200), QStringLiteral("13"));
    NewWire([](WireDialog& dialog) {
        auto* ok = Child<QPushButton>(dialog, "cmdAction_0");
        EXPECT_TRUE(ok->isEnabled());
        // Material 2 is the braided one, whose rows were deleted above. With an empty grid there
        // is no wire to use, so Ok goes off instead of warning later.
        Choose(dialog, 2);
        EXPECT_EQ(Child<QTableWidget>(dialog, "msfgFili")->rowCount(), 0);
        EXPECT_FALSE(ok->isEnabled());
        // Back to all materials: the grid has rows again, and Ok must come on again without any
        // other step.
        Choose(dialog, 0);
        EXPECT_TRUE(ok->isEnabled());
        QTest::mouseClick(Child<QPushButton>(dialog, "cmdAction_1"), Qt::LeftButton);
    });
    EXPECT_TRUE(m_dialogs.warnings.isEmpty());
}

// Two brackets 20 mm apart, a wire between them with an activation typed at one side.
TEST_F(WireCalcPageTest, ActivationBendsTheWireOrSaysWhyNot)
{
    NewBracket(QPoint(100, 200), QStringLiteral("13"));
    NewBracket(QPoint(300, 200), QStringLiteral("12"));
    // side chooses the boxes to type in, 0 for bracket A and 1 for bracket B. The load at the
    // other bracket is left for the dialog to work out.
    struct Case {
        const char* name;
        const char* force;
        const char* moment;
        int side;
        const char* warning; // empty: bent
    };
    // The brackets are 20 mm apart. A force of 0 leaves two opposite moments, the pure couple. For
    // the last row 5 g over 20 mm make 100 gmm, and 50 at A leave 50 at B, hence equal moments.
    const Case cases[] = {
        { "force and moment at A", "50", "300", 0, "" },
        { "force and moment at B", "50", "300", 1, "" },
        { "a pure couple", "0", "300", 0, "pure couple" },
        { "equal moments give equal angles that no end shape fits", "5", "50", 0, "left straight" },
    };
    for (const Case& c : cases) {
        m_dialogs.warnings.clear();
        NewWire([&](WireDialog& dialog) {
            auto* to = Child<QComboBox>(dialog, "cboBrachet2");
            to->setCurrentIndex(1);
            Q_EMIT to->activated(1);
            Choose(dialog, 7); // stainless steel, Ws 200 first
            const char* force = c.side == 0 ? "txtForzaA" : "txtForzaB";
            const char* moment = c.side == 0 ? "txtMomentoA" : "txtMomentoB";
            QerdanTest::TypeInto(dialog, force, QString::fromLatin1(c.force));
            QerdanTest::TypeInto(dialog, moment, QString::fromLatin1(c.moment));
            Ok(dialog);
        });
        const Oggetto& set = m_project->QerdanBracket();
        const Elemento* wire = set.Item(set.Count());
        ASSERT_EQ(wire->tipo, Elemento::kWire) << c.name;
        EXPECT_EQ(wire->filo.ws, 200) << c.name;
        // Both brackets lie at y 200, so a straight wire has this point at 200 as well; more than
        // half a pixel away from it counts as bent.
        const bool bent = std::abs(wire->Punto(wire->MaxP()).y() - 200.0) > 0.5;
        if (*c.warning) {
            // A refused load still gives a wire, only a straight one. The wire of the case before
            // was bent, so finding the last one straight also shows that a new wire was added.
            ASSERT_EQ(m_dialogs.warnings.size(), 1) << c.name;
            EXPECT_TRUE(m_dialogs.warnings[0].contains(QLatin1String(c.warning))) << qPrintable(m_dialogs.warnings[0]);
            EXPECT_FALSE(bent) << c.name;
        } else {
            EXPECT_TRUE(m_dialogs.warnings.isEmpty()) << qPrintable(m_dialogs.warnings.join('\n'));
            EXPECT_TRUE(bent) << c.name;
        }
    }
}

TEST_F(WireCalcPageTest, AnActivationSketchesTheEndShapingWithTwoBeeps)
{
    NewBracket(QPoint(100, 200), QStringLiteral("13"));
    NewBracket(QPoint(300, 200), QStringLiteral("12"));
    // What the screen shows at each beep: the black chord, carried on past bracket 2 by the level line.
    QList<QImage> atBeeps;
    // The page calls beep while the sketch is on the screen, so a picture taken inside it catches
    // lines that are gone when the dialog returns. The function refers to atBeeps, which therefore
    // has to live as long as beeps can come.
    m_page->beep = [this, &atBeeps] { atBeeps << m_frame->Surface()->grab().toImage(); };
    // Bracket 2 is at x 300, so x 500 is 200 pixels past it, where the chord does not reach. A
    // black pixel there can be the level line alone.
    const QPoint beyond(200 + 300, 200); // on the level line only
    const QPoint between(200, 200); // on the chord
    NewWire([&](WireDialog& dialog) {
        Choose(dialog, 7);
        QerdanTest::TypeInto(dialog, "txtForzaA", QStringLiteral("50"));
        QerdanTest::TypeInto(dialog, "txtMomentoA", QStringLiteral("300"));
        Ok(dialog);
    });
    EXPECT_TRUE(m_dialogs.warnings.isEmpty()) << qPrintable(m_dialogs.warnings.join('\n'));
    ASSERT_EQ(atBeeps.size(), 2);
    // The two points are in the project's coordinates and the pictures in screen pixels, so they
    // are multiplied by the zoom before a pixel is read.
    const float zoom = m_project->zoom;
    for (int i = 0; i < 2; ++i) {
        const QImage& shown = atBeeps[i];
        // QImage::pixel needs a point inside the picture. A surface too small for the test fails
        // here with its size instead of on a meaningless colour.
        ASSERT_TRUE(shown.rect().contains(beyond * zoom)) << shown.width() << "x" << shown.height();
        // The mask drops the alpha byte, so black compares equal to 0 whatever the picture's
        // opacity.
        EXPECT_EQ(shown.pixel(between * zoom) & 0xFFFFFF, 0u) << i;
        EXPECT_EQ(shown.pixel(QPoint(std::lround(beyond.x() * zoom), std::lround(beyond.y() * zoom))) & 0xFFFFFF, 0u) << i;
    }
    // The sketch is brief: the page drawn again after the dialog has no black level line.
    const QImage after = m_frame->Surface()->grab().toImage();
    EXPECT_NE(after.pixel(QPoint(std::lround(beyond.x() * zoom), std::lround(beyond.y() * zoom))) & 0xFFFFFF, 0u);

    // An end shape that cannot fit still sketches its first lines and beeps once.
    atBeeps.clear();
    // The same 5 g and 50 gmm that leave the wire straight in ActivationBendsTheWireOrSaysWhyNot.
    // The second beep is missing because the shaping stops after its first lines.
    NewWire([&](WireDialog& dialog) {
        Choose(dialog, 7);
        QerdanTest::TypeInto(dialog, "txtForzaA", QStringLiteral("5"));
        QerdanTest::TypeInto(dialog, "txtMomentoA", QStringLiteral("50"));
        Ok(dialog);
    });
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_EQ(atBeeps.size(), 1);
}

TEST_F(WireCalcPageTest, EditingAWireFromTheList)
{
    NewBracket(QPoint(100, 200), QStringLiteral("13"));
    // 300 pixels from the first bracket, so a tenth of the way along the wire is x 130, the point
    // dragged below.
    NewBracket(QPoint(400, 200), QStringLiteral("12"));
    NewWire([](WireDialog& dialog) {
        auto* to = Child<QComboBox>(dialog, "cboBrachet2");
        to->setCurrentIndex(1);
        Q_EMIT to->activated(1);
        auto* arcs = Child<QTableWidget>(dialog, "msfgArchi");
        // The third arc type, which gives the wire six points; the default one gives four.
        QTest::mouseClick(arcs->viewport(), Qt::LeftButton, {}, arcs->visualItemRect(arcs->item(2, 1)).center());
        Ok(dialog);
    });
    Elemento* wire = m_project->QerdanBracket().Item(3);
    ASSERT_EQ(wire->Points().size(), 6);
    // Bent by hand with the right button on its free node at a tenth of the way.
    Drag(QPoint(130, 200), QPoint(130, 230), Qt::RightButton);
    EXPECT_EQ(m_page->Mode(), WireCalcPage::kEdit);
    // Select the wire first: its node is under the pointer.
    Press(QPoint(130, 200));
    ASSERT_EQ(m_project->currentElement, wire);
    // The same drag again, now with the wire as the current element, so that it is the wire's node
    // that moves.
    Drag(QPoint(130, 200), QPoint(130, 230), Qt::RightButton);
    const QVector<QPointF> bent = wire->Points();
    // The wire lay at y 200 and the drag went down to 230. The test asks for a clear move
    // downwards, not for the full 30 pixels.
    EXPECT_GT(bent[2].y(), 200.5);
    // The special bend is for wires of six points: this one has them.
    m_dialogs.informations.clear();
    // The drag starts at the node's present place, rounded to a whole pixel, because the bend
    // before it may have moved the node. A wire the special bend does not suit would bring up an
    // information message.
    Drag(bent[3].toPoint(), bent[3].toPoint() + QPoint(0, 5), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_TRUE(m_dialogs.informations.isEmpty());

    // Only the colour changes: the nodes stay.
    const QVector<QPointF> before = wire->Points();
    m_dialogs.nextColor = QColor(255, 0, 0);
    QerdanTest::WhenShownOf<WireDialog>(
        [](WireDialog& dialog) {
            // The dialog opens with the wire's own arc type and name, not with those of a new
            // wire. Were the arc type to start at the first row, Ok would lay the wire out anew
            // and lose the bend.
            EXPECT_EQ(Child<QTableWidget>(dialog, "msfgArchi")->currentRow(), 2);
            EXPECT_EQ(Child<QLineEdit>(dialog, "txtNome")->text(), QStringLiteral("13-12"));
            QTest::mouseClick(Child<QPushButton>(dialog, "lblColoreLinea"), Qt::LeftButton);
            QerdanTest::TypeInto(dialog, "txtNome", QStringLiteral("upper"));
            Ok(dialog);
        },
        [this] { ClickListCell(2, 2); });
    // Colours are stored with red in the lowest byte, so pure red, QColor(255, 0, 0), is 0x0000FF
    // and not 0xFF0000.
    EXPECT_EQ(wire->coloreLinea, 0x0000FF);
    // An existing wire takes the name typed in the box, while a new one is named after its
    // brackets.
    EXPECT_EQ(wire->nome, QStringLiteral("upper"));
    EXPECT_EQ(wire->Points(), before);

    // The eye hides the wire and its report.
    ClickListCell(2, 4);
    // Column 4 switches the wire off without deleting it; the wire stays in the set and drops out
    // of the report.
    EXPECT_FALSE(wire->visible);
    EXPECT_FALSE(Report().contains(QStringLiteral("upper")));
}

TEST_F(WireCalcPageTest, DeletingABracketAsksOnceAndTakesItsWires)
{
    NewBracket(QPoint(100, 200), QStringLiteral("13"));
    NewBracket(QPoint(300, 200), QStringLiteral("12"));
    // Two wires between the same two brackets are allowed, which gives a set of four items:
    // brackets 1 and 2, wires 3 and 4.
    for (int i = 0; i < 2; ++i)
        NewWire([](WireDialog& dialog) {
            auto* to = Child<QComboBox>(dialog, "cboBrachet2");
            to->setCurrentIndex(1);
            Q_EMIT to->activated(1);
            Ok(dialog);
        });
    ASSERT_EQ(Wires().size(), 2);
    struct Case {
        const char* name;
        bool yes;
        int bracketsLeft;
    };
    // Selected by a press on its centre, then the Delete key.
    for (const Case c : { Case { "kept", false, 2 }, Case { "deleted", true, 1 } }) {
        // Pressed anew in both passes, so the Delete key acts on bracket 13 whatever the answer
        // before it left selected.
        Press(QPoint(100, 200));
        ASSERT_NE(m_project->currentElement, nullptr);
        ASSERT_EQ(m_project->currentElement->nome, QStringLiteral("13"));
        m_dialogs.questions.clear();
        // The answer to the next question: No in the first pass, which must change nothing, then
        // Yes.
        m_dialogs.nextYes = c.yes;
        QTest::keyClick(m_frame->Surface(), Qt::Key_Delete);
        // One question covers the bracket and both of its wires, and its text gives their number.
        ASSERT_EQ(m_dialogs.questions.size(), 1) << c.name;
        EXPECT_TRUE(m_dialogs.questions[0].contains(QStringLiteral("2 wire(s)"))) << qPrintable(m_dialogs.questions[0]);
        // After No all four items are left. After Yes the bracket goes with its two wires, and
        // bracket 12 alone remains.
        EXPECT_EQ(m_project->QerdanBracket().Count(), c.yes ? 1 : 4) << c.name;
    }
    EXPECT_TRUE(Wires().isEmpty());
    EXPECT_EQ(m_frame->UnitList()->rowCount(), 1);
    // The repaint reports nothing and complains of nothing.
    m_frame->DisplayPicture();
    // A wire left behind would still point to the deleted bracket when the page is drawn, so the
    // repaint is a check that both wires are really gone.
    EXPECT_EQ(Report(), QString());
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());
    EXPECT_TRUE(m_dialogs.warnings.isEmpty());

    // A bracket without wires goes at once from the key, after the question from the list.
    Press(QPoint(300, 200));
    m_dialogs.questions.clear();
    QTest::keyClick(m_frame->Surface(), Qt::Key_Delete);
    EXPECT_TRUE(m_dialogs.questions.isEmpty());
    EXPECT_EQ(m_project->QerdanBracket().Count(), 0);
}

// The spring calculator, opened from the wire calculator's "Spring calculator".
class SpringCalculatorTest : public WireCalcPageTest {
protected:
    // Opens the calculator, lets act work it and closes it.
    void Open(const std::function<void(Qerdan::SpringCalculator&)>& act)
    {
        // The calculator is closed here after act, so act must leave it open. An ASSERT that fails
        // inside act returns from act alone, and the calculator is still closed.
        QerdanTest::WhenShownOf<Qerdan::SpringCalculator>(
            [&](Qerdan::SpringCalculator& calculator) {
                act(calculator);
                QTest::mouseClick(Child<QPushButton>(calculator, "cmdAction_1"), Qt::LeftButton);
            },
            [this] { ClickTool(m_page->Tool(QStringLiteral("calc_spring"))); });
    }
    // The index counts from 0, so the tests' "Tab 3" is index 2. The check stops a test from
    // typing into boxes of a tab that did not open.
    static void Tab(Qerdan::SpringCalculator& calculator, int index)
    {
        QTabBar* bar = Child<QTabWidget>(calculator, "tabParameters")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        ASSERT_EQ(bar->currentIndex(), index);
    }
    // Gives the report as lines. Splitting an empty text would give a list with one empty line, so
    // that case returns an empty list, which the refusal test looks for.
    static QStringList Calculate(Qerdan::SpringCalculator& calculator)
    {
        QTest::mouseClick(Child<QPushButton>(calculator, "cmdAction_0"), Qt::LeftButton);
        const QString text = calculator.ReportBox()->toPlainText();
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    }
};

TEST_F(SpringCalculatorTest, TheLoadValuesAndTheirActivationsGiveTheSameMoments)
{
    Open([&](Qerdan::SpringCalculator& calculator) {
        // 20 mm, 50 g and 150 gmm at A: MB = -50 x 20 - 150, the larger moment.
        const QStringList first = Calculate(calculator);
        // The checks below read lines by number: 0 is the warning, 1 to 5 belong to bracket A and
        // 6 to 10 to bracket B. The size is asserted first because an index past the end is not
        // allowed.
        ASSERT_GE(first.size(), 12) << qPrintable(first.join('\n'));
        EXPECT_TRUE(first[0].startsWith(QStringLiteral("Warning: the calculated force system"))) << qPrintable(first[0]);
        EXPECT_EQ(first[1], QStringLiteral("Bracket A"));
        EXPECT_EQ(first[4], QStringLiteral("Moment in 150.00gmm")
                + Qerdan::ReportWriter::Glyph(Qerdan::ReportWriter::kMomentAnticlockwise));
        EXPECT_EQ(first[5], QStringLiteral("Force 50.00g") + Qerdan::ReportWriter::Glyph(Qerdan::ReportWriter::kActivationUp));
        EXPECT_EQ(first[6], QStringLiteral("Bracket B"));
        EXPECT_EQ(first[9], QStringLiteral("Moment in -1150.00gmm")
                + Qerdan::ReportWriter::Glyph(Qerdan::ReportWriter::kMomentClockwise));
        EXPECT_EQ(first[10], QStringLiteral("Force -50.00g") + Qerdan::ReportWriter::Glyph(Qerdan::ReportWriter::kActivationDown));
        EXPECT_TRUE(first.contains(QStringLiteral("Wire: Example .0175 Braided")));
        EXPECT_TRUE(first.contains(QStringLiteral("Distance 20.0mm")));
        // Tab 3 holds the activations just found and gives the moments back.
        Tab(calculator, 2);
        // The first calculation has filled these boxes, although nothing was typed on this tab.
        EXPECT_FALSE(QerdanTest::BoxText(calculator, "txt_linear_activation_a").isEmpty());
        const QStringList back = Calculate(calculator);
        ASSERT_EQ(back.size(), first.size());
        for (int line : { 2, 3, 4, 5, 7, 8, 9, 10 })
            EXPECT_EQ(back[line], first[line]);
        // Tab 4 reports the same results for the distance and wire now chosen.
        Tab(calculator, 3);
        QerdanTest::TypeInto(calculator, "txtDistanzaBrackets", QStringLiteral("25"));
        const QStringList again = Calculate(calculator);
        EXPECT_TRUE(again.contains(QStringLiteral("Distance 25.0mm"))) << qPrintable(again.join('\n'));
        // The moment at B stays -1150.00gmm. Worked out anew for 25 mm it would be -50 x 25 - 150
        // = -1400, so this tab keeps the earlier results and changes the distance it prints.
        EXPECT_EQ(again[9], first[9]);
    });
    EXPECT_TRUE(m_dialogs.warnings.isEmpty()) << qPrintable(m_dialogs.warnings.join('\n'));
}

TEST_F(SpringCalculatorTest, TheWarningNeedsAMomentAboveTheWiresLimit)
{
    Open([&](Qerdan::SpringCalculator& calculator) {
        Choose(calculator, 7); // stainless steel: My 900, then 4200
        auto* grid = Child<QTableWidget>(calculator, "msfgFili");
        // The larger moment of the starting values is 1150 gmm, above the first wire's 900, so the
        // warning comes. value(0) gives an empty text if there is no report, where an index would
        // be out of range.
        EXPECT_TRUE(Calculate(calculator).value(0).startsWith(QStringLiteral("Warning")));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(1, 1)).center());
        const QStringList report = Calculate(calculator);
        EXPECT_EQ(report.value(0), QStringLiteral("Bracket A"));
        EXPECT_TRUE(report.contains(QStringLiteral("My 4200.00gmm")));
    });
}

TEST_F(SpringCalculatorTest, RefusedInputsSayWhichAndWriteNoReport)
{
    {
        // A wire without stiffness, first in Ws order.
        Older::DesktopDatabase database;
        QString error;
        ASSERT_TRUE(database.Open(m_settings.FilePath(QStringLiteral("Qerdan.cfg")), error));
        // With Ws 0 this wire sorts ahead of the other Nitiol wire and is the current row once the
        // material is chosen, so its case needs no click in the grid.
        ASSERT_TRUE(database.Execute(QStringLiteral("INSERT INTO Fili VALUES ('Slack', 100, 0, 'Nitiol')"), {}, error));
    }
    // Boxes not named in typed keep their starting values: 20 mm, 50 g and 150 gmm on the first
    // tab.
    struct Case {
        const char* name;
        int tab;
        QList<QPair<const char*, const char*>> typed;
        int material;
        const char* says;
    };
    // The limit for an activation is twice the distance, 2 x 20 = 40 mm, so -41 is just past it;
    // the sign does not matter. With no force, 150 gmm at A leaves -150 at B, the pure couple.
    const Case cases[] = {
        { "zero distance", 0, { { "txtDistanzaBrackets", "0" } }, 7, "interbracket distance" },
        { "zero stiffness", 0, {}, 3, "stiffness" },
        { "both moments zero", 0, { { "txtForzaA", "0" }, { "txtMomentoA", "0" } }, 7, "Both moments are 0" },
        { "a pure couple", 0, { { "txtForzaA", "0" }, { "txtMomentoA", "150" } }, 7, "pure couple" },
        { "both activations zero", 2, { { "txt_linear_activation_a", "0" }, { "txt_linear_activation_b", "0" } }, 7,
            "Both linear activations" },
        { "an activation over twice the distance", 2,
            { { "txt_linear_activation_a", "-41" }, { "txt_linear_activation_b", "1" } }, 7, "-41 mm" },
    };
    for (const Case& c : cases) {
        m_dialogs.warnings.clear();
        Open([&](Qerdan::SpringCalculator& calculator) {
            Choose(calculator, c.material);
            if (c.tab != 0)
                Tab(calculator, c.tab);
            // Typed after the tab is opened, so that the boxes are on view when the keys reach
            // them.
            for (const auto& box : c.typed)
                QerdanTest::TypeInto(calculator, box.first, QString::fromLatin1(box.second));
            EXPECT_TRUE(Calculate(calculator).isEmpty()) << c.name;
        });
        // Exactly one warning for one press of Calculate, and the check inside Open has shown that
        // no report line was written beside it.
        ASSERT_EQ(m_dialogs.warnings.size(), 1) << c.name;
        EXPECT_TRUE(m_dialogs.warnings[0].contains(QLatin1String(c.says))) << qPrintable(m_dialogs.warnings[0]);
    }
}

// The pointer over a list cell makes it current and shows its column's help; leaving the list
// goes back to the first cell.
TEST_F(WireCalcPageTest, ListCellsExplainThemselvesUnderThePointer)
{
    // Something for each list to show. The draw and analysis pages must list one row although the
    // project holds two objects, so the vector sum does not appear in them.
    m_project->Add(Oggetto::kUnit)->nome = QStringLiteral("Incisors");
    m_project->Add(Oggetto::kVectorSum)->nome = QStringLiteral("Sum");
    m_project->QerdanBracket().Add(Elemento::kBracket)->nome = QStringLiteral("13");
    struct Case {
        int form;
        QStringList tips; // by column, from column 0; an empty text: a hidden column
    };
    // The wire calculator hides column 1 as well as column 0, and its tips are worded on their
    // own.
    const Case cases[] = {
        { QerdanMainWindow::kDraw,
            { QString(), QStringLiteral("Object name"), QStringLiteral("Add item"), QStringLiteral("Delete object"),
                QStringLiteral("Hide/show object") } },
        { QerdanMainWindow::kAnalysis,
            { QString(), QStringLiteral("Object name, click to change its properties"), QStringLiteral("Move object"),
                QStringLiteral("Rotate object"), QStringLiteral("Hide/show object") } },
        { QerdanMainWindow::kWireCalculator,
            { QString(), QString(), QStringLiteral("Add Item"), QStringLiteral("Delete object"),
                QStringLiteral("Hide/show object") } },
    };
    for (const Case& c : cases) {
        m_window->DisplayForm(c.form);
        QTableWidget* list = m_window->Frame(c.form)->UnitList();
        ASSERT_EQ(list->rowCount(), 1) << c.form;
        // Checked before the loop, so that a column added to a list without a tip here fails
        // instead of being passed over.
        ASSERT_EQ(list->columnCount(), c.tips.size()) << c.form;
        for (int column = 0; column < c.tips.size(); ++column) {
            if (c.tips[column].isEmpty())
                continue;
            // A hidden column has no place on the screen, so the pointer position worked out below
            // would mean nothing.
            ASSERT_FALSE(list->isColumnHidden(column)) << c.form << " " << column;
            const QPoint at = list->visualItemRect(list->item(0, column)).center();
            // A move with no button held, sent straight to the viewport. sendEvent handles it
            // before it returns, so the tip and the current cell can be read at once.
            QMouseEvent move(QEvent::MouseMove, at, list->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
            QApplication::sendEvent(list->viewport(), &move);
            EXPECT_EQ(list->toolTip(), c.tips[column]) << c.form << " " << column;
            EXPECT_EQ(list->currentColumn(), column) << c.form;
        }
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(list->viewport(), &leave);
        // Column 0 is hidden in all three lists, so no cell the user can see stays current after
        // the pointer has left.
        EXPECT_EQ(list->currentColumn(), 0) << c.form;
    }
}

TEST(WireTableTest, TheShippedTableHasExampleRowsForEveryMaterial)
{
    const QString file = QFileInfo(QStringLiteral(QERDAN_PROGRAM)).absolutePath() + QStringLiteral("/Qerdan.cfg");
    QProcess sqlite;
    // LIKE gives 1 or 0 for a row, so its minimum over a material is 1 only when all of that
    // material's names start with "Example ". sqlite3 puts one group on a line with "|" between
    // the fields.
    sqlite.start(QStringLiteral("sqlite3"),
        { file, QStringLiteral("SELECT Materiale, count(*), min(Filo LIKE 'Example %') FROM Fili GROUP BY Materiale") });
    // False if sqlite3 cannot be started or is still running after 30 seconds.
    ASSERT_TRUE(sqlite.waitForFinished(30000));
    const QStringList rows = QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed().split(QLatin1Char('\n'));
    QStringList materials = Qerdan::WireTable::Materials();
    materials.removeFirst(); // "All"
    // GROUP BY names a material once, so an equal count together with the check that each name is
    // known means that no material lacks rows.
    ASSERT_EQ(rows.size(), materials.size()) << qPrintable(rows.join('\n'));
    for (const QString& row : rows) {
        const QStringList fields = row.split(QLatin1Char('|'));
        ASSERT_EQ(fields.size(), 3) << qPrintable(row);
        EXPECT_TRUE(materials.contains(fields[0])) << qPrintable(row);
        EXPECT_TRUE(fields[1] == QLatin1String("1") || fields[1] == QLatin1String("2")) << qPrintable(row);
        EXPECT_EQ(fields[2], QStringLiteral("1")) << qPrintable(row); // every name says it is an example
    }
}

} // namespace
