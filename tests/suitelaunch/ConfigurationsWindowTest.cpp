// The configurations window opened from the archive page: placeholder names, a slot that takes the
// current archive folder and is applied, and Cancel that writes nothing of its own.
#include "support/ActiveWindow.h"
#include "LauncherFixture.h"

#include "programs/suite/ConfigurationsWindow.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Drives the configurations window as a user would, and judges it afterwards by the settings file
// and the launcher's own archive field. Each test builds a launcher on the fixture's context, and
// OpenConfigurations runs the test's steps while the modal window is up. The steps have to end
// with a button that closes that window, because control returns to the test only then. Whatever
// must be read from the open window, such as the rows' names, is therefore collected or checked
// inside the steps.
class ConfigurationsWindowTest : public LauncherFixture {
protected:
    // Opens the window with the archive page's button and lets the user's steps run in it.
    bool OpenConfigurations(Suite::LauncherWindow& window, const std::function<void(Suite::ConfigurationsWindow&)>& steps)
    {
        // cmdAction2 belongs to the archive page, and Press refuses a button that is not visible,
        // so the page has to be shown first.
        ClickColumn(window, Suite::LauncherWindow::ArchivePage);
        // The press runs as WhileModal's action. If it is refused, no window comes up, the steps
        // never run and the result is false, which the callers assert on.
        return WhileModal<Suite::ConfigurationsWindow>([&] { EXPECT_TRUE(Press(window, "cmdAction2")); }, steps);
    }
};

} // namespace

TEST_F(ConfigurationsWindowTest, ASlotTakesTheArchiveFolderAndIsApplied)
{
    // Stored before the launcher is built, so the archive folder is already in the settings when
    // the window comes up.
    Older::IniFile::Write(m_context.settingsFile, QStringLiteral("Archivi"), QStringLiteral("PathArchivi"), QStringLiteral("/srv/surgery-north/"));
    Suite::LauncherWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    QStringList names;
    ASSERT_TRUE(OpenConfigurations(window, [&](Suite::ConfigurationsWindow& configurations) {
        configurations.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&configurations, ZelkTest::kEffectWaitMs));
        // Read before any row is edited; the checks after the window has closed need the untouched
        // names.
        for (int n = 0; n < Suite::ConfigurationsWindow::kSlots; ++n)
            names << configurations.findChild<QLineEdit*>(QStringLiteral("txtDescrizione%1").arg(n))->text();
        auto* slot = configurations.findChild<QRadioButton*>(QStringLiteral("opt2"));
        QTest::mouseClick(slot, Qt::LeftButton);
        // The slot's name typed over its placeholder.
        QLineEdit* name = configurations.findChild<QLineEdit*>(QStringLiteral("txtDescrizione2"));
        // Ctrl+A selects the placeholder so that the typing replaces it. Otherwise "North" would
        // be inserted into the old text and the exact comparison of Descrizione2 would fail.
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, QStringLiteral("North"));
        // The folder must be taken before the slot is applied, as applying is what ends the window
        // and leaves PathArchivi2 in the file.
        Press(configurations, "cmdRecupera");
        Press(configurations, "cmdApplica");
    }));
    EXPECT_EQ(names.size(), 8);
    // filter() keeps the names that contain the text, so a count of 8 out of 8 means that no row
    // started with anything else.
    EXPECT_EQ(names.filter(QStringLiteral("Insert here s description..")).size(), 8) << names.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Setting("ImpostazioniMultiple", "PathArchivi2"), QStringLiteral("/srv/surgery-north/"));
    EXPECT_EQ(Setting("ImpostazioniMultiple", "Descrizione2"), QStringLiteral("North"));
    // The active configuration is recorded by its description, not by its slot number 2.
    EXPECT_EQ(Setting("ImpostazioniMultiple", "ImpostazioneAttiva"), QStringLiteral("North"));
    // Slot 5 was never touched, yet applying slot 2 stores its placeholder as well.
    EXPECT_EQ(Setting("ImpostazioniMultiple", "Descrizione5"), QStringLiteral("Insert here s description.."));
    EXPECT_EQ(Setting("Archivi", "PathArchivi"), QStringLiteral("/srv/surgery-north/"));

    // Another slot applied with its folder puts that folder into the archive page.
    Older::IniFile::Write(m_context.settingsFile, QStringLiteral("ImpostazioniMultiple"), QStringLiteral("PathArchivi6"), QStringLiteral("/srv/south/"));
    ASSERT_TRUE(OpenConfigurations(window, [&](Suite::ConfigurationsWindow& configurations) {
        // No cmdRecupera this time: the folder has to come from the slot's stored key, not from
        // the archive page.
        QTest::mouseClick(configurations.findChild<QRadioButton*>(QStringLiteral("opt6")), Qt::LeftButton);
        Press(configurations, "cmdApplica");
    }));
    EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("txtPathArchivi"))->text(), QStringLiteral("/srv/south/"));
    EXPECT_EQ(Setting("Archivi", "PathArchivi"), QStringLiteral("/srv/south/"));
}

TEST_F(ConfigurationsWindowTest, CancelWritesNothingOfItsOwn)
{
    Suite::LauncherWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    ASSERT_TRUE(OpenConfigurations(window, [&](Suite::ConfigurationsWindow& configurations) {
        QTest::mouseClick(configurations.findChild<QRadioButton*>(QStringLiteral("opt1")), Qt::LeftButton);
        Press(configurations, "cmdRecupera");
        Press(configurations, "cmdCancella");
        Press(configurations, "cmdAnnulla");
    }));
    // SetUp creates the settings folder but no file, so a value found here could only have been
    // written during this test.
    EXPECT_TRUE(Older::IniFile::Read(m_context.settingsFile, QStringLiteral("ImpostazioniMultiple"), QStringLiteral("Descrizione1")).isEmpty());
    EXPECT_TRUE(Setting("ImpostazioniMultiple", "ImpostazioneAttiva").isEmpty());
    EXPECT_TRUE(Setting("ImpostazioniMultiple", "PathArchivi1").isEmpty());
}

// The rows' prompt is read whole from its start in either language, not its tail ("ı una descrizione").
TEST_F(ConfigurationsWindowTest, EachEmptyRowShowsItsWholePrompt)
{
    for (const char* language : { "IT", "EN" }) {
        SCOPED_TRACE(language);
        // Set before the launcher is constructed, so each round gets a fresh window in its own
        // language.
        m_context.language = QString::fromLatin1(language);
        Suite::LauncherWindow window(m_context);
        ASSERT_TRUE(ZelkTest::ShowActive(&window));
        ASSERT_TRUE(OpenConfigurations(window, [&](Suite::ConfigurationsWindow& configurations) {
            for (int n = 0; n < Suite::ConfigurationsWindow::kSlots; ++n) {
                QLineEdit* name = configurations.findChild<QLineEdit*>(QStringLiteral("txtDescrizione%1").arg(n));
                // 8 pixels of the field's width are held back: in a field 200 wide the prompt may
                // measure at most 192.
                EXPECT_LE(QFontMetrics(name->font()).horizontalAdvance(name->text()), name->width() - 8) << name->text().toStdString();
                // A line edit scrolls to keep its cursor in view, so a cursor left at the end
                // could hide the beginning of a long prompt.
                EXPECT_EQ(name->cursorPosition(), 0);
            }
            Press(configurations, "cmdAnnulla");
        }));
    }
}
