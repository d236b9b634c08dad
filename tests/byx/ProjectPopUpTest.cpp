// The scale, notes and lock pop-up: which typed values its Ok takes, what Ok and Cancel store, and
// the notes reached from a step window's "Conf." button.
#include "programs/Byx/ArchDiagramStepWindow.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/NotePad.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/ProjectPopUp.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/RtfText.h"
#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>

using Byx::ProjectPopUp;

namespace {

// Fixture around the one shared pop-up. It runs as a dialog, so a test first stores its turn with
// WhileOpen and then makes the call that opens the pop-up; the turn runs inside that call. The
// shared pop-up also carries its chosen tab from one opening to the next.
class ProjectPopUpTest : public ::testing::Test {
protected:
    // The user's turn while the pop-up is up: shown, then what the test does in it.
    void WhileOpen(std::function<void(ProjectPopUp&)> turn)
    {
        // The turn is copied into the hook, because the parameter is gone by the time the dialog
        // comes up. Whatever the turn captures by reference must still be alive then, and the hook
        // stays in place until the next one replaces it.
        m_dialogs.beforeAccept = [turn](QDialog* dialog) {
            auto& popUp = static_cast<ProjectPopUp&>(*dialog);
            // A failed ASSERT_TRUE leaves only this lambda: the turn is skipped and the calling
            // test carries on with its own checks.
            ASSERT_TRUE(ZelkTest::ShowActive(&popUp));
            turn(popUp);
            // The pop-up was shown by hand for the turn, so it is hidden by hand as well; the
            // shared instance lives on after the call.
            popUp.hide();
        };
    }
    // Works through key presses because setText would not send the signal for text edited by the
    // user. The old text is selected and deleted first, or the new one would be added to it.
    static void Retype(QLineEdit* box, const QString& text)
    {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    FakeUserDialogs m_dialogs;
    ZelkTest::TempDir m_dir;
    Byx::ProjectRecord m_record;
    Byx::OptionsRecord m_options;
};

// Each row types over the offered 3.5 and clicks Ok if it is enabled, else Cancel. A refused value
// therefore ends in -1 and an unmodified record, an accepted one in the typed length and a record
// marked as modified.
TEST_F(ProjectPopUpTest, TheScaleTakesOnlyALengthAboveZero)
{
    // -1 is the answer to Cancel, so it can never be a length. The last two rows show that both
    // the point and the comma are taken as the decimal sign: 7,25 gives 7.25.
    const struct {
        const char* typed;
        bool accepted;
        float result;
    } cases[] = {{"0", false, -1.f}, {"-2", false, -1.f}, {"abc", false, -1.f}, {"12.5", true, 12.5f}, {"7,25", true, 7.25f}};
    for (const auto& c : cases) {
        // Cleared for each row, since 12.5 sets the flag and the row after it has to set it anew
        // to pass.
        m_record.modificato = false;
        // Starts as true, so in the refused rows a turn that never ran is noticed.
        bool okEnabled = true;
        WhileOpen([&](ProjectPopUp& popUp) {
            EXPECT_EQ(popUp.LengthBox()->text(), QStringLiteral("3.5")) << "the measured length is shown";
            EXPECT_TRUE(popUp.OkButton()->isEnabled());
            Retype(popUp.LengthBox(), QString::fromLatin1(c.typed));
            okEnabled = popUp.OkButton()->isEnabled();
            QTest::mouseClick(okEnabled ? popUp.OkButton() : popUp.CancelButton(), Qt::LeftButton);
        });
        // The call returns only after the turn has run, which is why okEnabled can be read right
        // after it.
        const float result = ProjectPopUp::Instance().MisuraSegmento(m_record, 3.5f);
        EXPECT_EQ(okEnabled, c.accepted) << c.typed;
        EXPECT_EQ(result, c.result) << c.typed;
        EXPECT_EQ(m_record.modificato, c.accepted) << c.typed;
        EXPECT_EQ(ProjectPopUp::Instance().windowTitle(), QStringLiteral("Scale"));
    }
    // Cancel gives -1 whatever the box holds.
    WhileOpen([](ProjectPopUp& popUp) { QTest::mouseClick(popUp.CancelButton(), Qt::LeftButton); });
    // The offered 9 would be a good length, so the -1 comes from the button alone.
    EXPECT_EQ(ProjectPopUp::Instance().MisuraSegmento(m_record, 9.f), -1.f);
}

// The calibration box offers the measured length with the desktop's decimal separator, and the
// offered length taken as it is comes back unchanged.
TEST_F(ProjectPopUpTest, TheScaleOffersTheLengthInTheLocalesFormat)
{
    // A float cannot hold 32.34 exactly. The text in the box has to be read back to the very same
    // float, as the result is compared without a tolerance.
    const struct {
        QLocale locale;
        const char* shown;
    } cases[] = {{QLocale(QLocale::Italian, QLocale::Italy), "32,34"}, {QLocale(QLocale::English, QLocale::UnitedKingdom), "32.34"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // The box is filled when the pop-up opens, so the locale must be set before that call.
        QLocale::setDefault(c.locale);
        QString shown;
        WhileOpen([&](ProjectPopUp& popUp) {
            shown = popUp.LengthBox()->text();
            EXPECT_TRUE(popUp.OkButton()->isEnabled());
            QTest::mouseClick(popUp.OkButton(), Qt::LeftButton);
        });
        EXPECT_EQ(ProjectPopUp::Instance().MisuraSegmento(m_record, 32.34f), 32.34f);
        EXPECT_EQ(shown, QString::fromLatin1(c.shown));
    }
    // The default locale belongs to the whole process, and the tests that follow would otherwise
    // run with the last row's.
    QLocale::setDefault(QLocale::system());
}

// Every row edits one box, reads the state of Ok and of the cross-bite warning, and cancels, so
// the next row starts from the stored 1.5 and 2 again. Only the last part stores anything.
TEST_F(ProjectPopUpTest, TheNotesNumbersStayInTheirRangesAndTheLastEditedDecides)
{
    // The rows mark the ends of both ranges: -3 to 4 for the overjet and 0 to 4 for the canine
    // offset, the ends included. The warning is separate from the range: -3 is accepted with a
    // warning, -3.1 is refused with one, and 4.5 is refused without.
    const struct {
        bool overjetBox;
        const char* typed;
        bool okEnabled;
        bool crossBite;
    } cases[] = {
        {true, "-3", true, true},
        {true, "-3.1", false, true},
        {true, "abc", false, false},
        {true, "4", true, false},
        {true, "4.5", false, false},
        {true, "0", true, false},
        {false, "4", true, false},
        {false, "4.01", false, false},
        {false, "-0.1", false, false},
        {false, "0", true, false},
    };
    m_record.occ.distanzaArchi = 1.5f;
    m_record.occ.offsetCanino = 2.f;
    for (const auto& c : cases) {
        WhileOpen([&](ProjectPopUp& popUp) {
            // The pop-up keeps its last tab, and a widget on a hidden tab counts as not visible,
            // so the tab with the boxes is chosen before the warning is looked at.
            popUp.NoteTabs()->setCurrentIndex(0);
            EXPECT_EQ(popUp.OverjetBox()->text(), QStringLiteral("1.5"));
            EXPECT_EQ(popUp.CanineBox()->text(), QStringLiteral("2"));
            Retype(c.overjetBox ? popUp.OverjetBox() : popUp.CanineBox(), QString::fromLatin1(c.typed));
            EXPECT_EQ(popUp.OkButton()->isEnabled(), c.okEnabled) << c.typed;
            EXPECT_EQ(popUp.CrossBiteWarning()->isVisible(), c.crossBite) << c.typed;
            QTest::mouseClick(popUp.CancelButton(), Qt::LeftButton);
        });
        ProjectPopUp::Instance().Note(m_record);
        EXPECT_EQ(m_record.occ.distanzaArchi, 1.5f) << "Cancel stores nothing";
    }
    // An out-of-range overjet then a good canine offset: the canine box was edited last.
    WhileOpen([&](ProjectPopUp& popUp) {
        Retype(popUp.OverjetBox(), QStringLiteral("-3"));
        Retype(popUp.CanineBox(), QStringLiteral("1"));
        ASSERT_TRUE(popUp.OkButton()->isEnabled());
        QTest::mouseClick(popUp.OkButton(), Qt::LeftButton);
    });
    ProjectPopUp::Instance().Note(m_record);
    // One Ok stores both boxes, also the overjet that was edited before the canine offset.
    EXPECT_EQ(m_record.occ.distanzaArchi, -3.f);
    EXPECT_EQ(m_record.occ.offsetCanino, 1.f);
}

// Goes the user's way through a step window: a stored note must come up, a bold note typed on
// another page must be stored with its format, and the chosen tab must be kept. The notes are
// stored as RTF, so they are read back into a document before their text is compared.
TEST_F(ProjectPopUpTest, ConfOpensTheNotesAndOkKeepsTheirFormats)
{
    QTextDocument stored;
    stored.setPlainText(QStringLiteral("Earlier note"));
    m_record.nota.lavoro = Older::RtfText::Write(stored);
    Byx::ArchDiagramStepWindow window(m_record, m_options, m_dir.FilePath(QStringLiteral("Byx.ini")), QString());
    window.LoadProject();
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    // Cleared after the window has loaded the project and been shown, so the flag checked later
    // was set by what follows.
    m_record.modificato = false;
    WhileOpen([](ProjectPopUp& popUp) {
        EXPECT_EQ(popUp.windowTitle(), QStringLiteral("Notepad"));
        EXPECT_TRUE(popUp.OverjetBox()->isVisible()) << "the settings' tab first";
        // The settings take tab 0, so a notes page sits one tab further than its own index:
        // Notes(1) is on tab 2 and Notes(2) on tab 3.
        popUp.NoteTabs()->setCurrentIndex(2);
        EXPECT_FALSE(popUp.OverjetBox()->isVisible());
        Byx::NotePad* job = popUp.Notes(1);
        ASSERT_TRUE(job->isVisible());
        EXPECT_EQ(job->Text(), QStringLiteral("Earlier note"));
        popUp.NoteTabs()->setCurrentIndex(3);
        Byx::NotePad* diagnosis = popUp.Notes(2);
        diagnosis->Box()->setFocus();
        // Bold is clicked while the cursor stands in an empty box, so it sets the format of the
        // characters typed next. Typed first, the text would stay in normal weight.
        QTest::mouseClick(diagnosis->Tool(QStringLiteral("wordpad_bold")), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        QTest::keyClicks(diagnosis->Box(), QStringLiteral("Class II"));
        QTest::mouseClick(popUp.OkButton(), Qt::LeftButton);
    });
    Older::IconToolButton* conf = window.Button(7);
    ASSERT_TRUE(conf->isVisible() && conf->isEnabled());
    QTest::mouseClick(conf, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Without this check a click that opened nothing would show up later as puzzling differences
    // in the record.
    ASSERT_EQ(m_dialogs.dialogsRun, 1);
    EXPECT_TRUE(m_record.modificato);
    QTextDocument diagnosis;
    ASSERT_TRUE(Older::RtfText::Read(m_record.nota.diagnosi, diagnosis)) << qPrintable(m_record.nota.diagnosi);
    EXPECT_EQ(diagnosis.toPlainText(), QStringLiteral("Class II"));
    QTextCursor cursor(&diagnosis);
    // The cursor reports the format of the character before it, so position 3 asks about the third
    // letter of "Class II", inside the bold text.
    cursor.setPosition(3);
    EXPECT_GT(cursor.charFormat().fontWeight(), QFont::Normal);
    // This note was shown but not edited, and Ok must not change its text.
    QTextDocument job;
    ASSERT_TRUE(Older::RtfText::Read(m_record.nota.lavoro, job));
    EXPECT_EQ(job.toPlainText(), QStringLiteral("Earlier note"));

    // The tab chosen last is the one shown next time.
    WhileOpen([](ProjectPopUp& popUp) {
        EXPECT_EQ(popUp.NoteTabs()->currentIndex(), 3);
        EXPECT_TRUE(popUp.Notes(2)->isVisible());
        QTest::mouseClick(popUp.CancelButton(), Qt::LeftButton);
        // Puts the shared pop-up back on its first tab, so a later opening does not start on tab
        // 3.
        popUp.NoteTabs()->setCurrentIndex(0);
    });
    QTest::mouseClick(conf, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

} // namespace
