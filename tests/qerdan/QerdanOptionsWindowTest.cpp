/*
 * Works the options window as a user does and then reads the settings file to see what was stored.
 * The fixture writes a small file, loads the options from it and builds the window with a callback
 * that records install requests. Save writes the window's values, while Cancel, the log button and
 * the install buttons leave the stored values alone. Two tests stand apart from the fixture: one
 * builds the window without an install callback, the other checks the main window's button that
 * asks for the options.
 */
#include "programs/Qerdan/QerdanMainWindow.h"
#include "programs/Qerdan/QerdanOptionsWindow.h"
#include "programs/older/IniFile.h"

#include "support/ActiveWindow.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Qerdan::QerdanOptions;
using Qerdan::QerdanOptionsWindow;

// The window on a settings file it shares with the arch-diagram program, with the installs recorded.
class OptionsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The language key belongs to the shared file and not to this window; it is there so that
        // a save can be shown to leave it alone.
        m_ini = m_dir.WriteFile(QStringLiteral("Byx.ini"),
            "[Opzioni]\r\nLingua=IT\r\nDefaultCalculator=2\r\nSonoUnBetaTester=0\r\n");
        m_options = QerdanOptions::Load(m_ini);
        // Installing is replaced by a note of the flag passed: false for the stable line, true for
        // the beta line.
        m_window = std::make_unique<QerdanOptionsWindow>(m_options, m_ini, [this](bool beta) { m_installs << beta; });
        ASSERT_TRUE(ZelkTest::ShowActive(m_window.get()));
    }
    template <typename T> T* Find(const char* name) const
    {
        return m_window->findChild<T*>(QString::fromLatin1(name));
    }
    // A failed ASSERT leaves this helper but not the test that called it, so the test goes on and
    // may report further failures.
    void Click(const char* name) const
    {
        auto* button = Find<QPushButton>(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // A click on the box's indicator, where the user ticks it.
    void Tick(const char* name) const
    {
        auto* box = Find<QCheckBox>(name);
        ASSERT_NE(box, nullptr) << name;
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    // Reads the file afresh instead of looking at m_options, so a test sees what was really
    // written. A key that is not in the file reads as empty.
    QString Saved(const char* key) const
    {
        return Older::IniFile::Read(m_ini, QStringLiteral("Opzioni"), QString::fromLatin1(key));
    }

    ZelkTest::TempDir m_dir;
    QString m_ini;
    QerdanOptions m_options;
    // Declared after m_dir and m_options, so the window is destroyed before the options and the
    // folder with its settings file.
    std::unique_ptr<QerdanOptionsWindow> m_window;
    QList<bool> m_installs;
};

TEST_F(OptionsWindowTest, OpensOnGeneralWithTheOptionsShown)
{
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Program config"));
    auto* list = Find<QListWidget>("lstPagine");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("General"));
    auto* combo = Find<QComboBox>("cboDefaultCalculator");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 3);
    // The stored number 2 selects "Vector calculator"; the next entry down, "Wire calculator", is
    // stored as 3 in the save test.
    EXPECT_EQ(combo->currentText(), QStringLiteral("Vector calculator"));
    EXPECT_FALSE(Find<QCheckBox>("chkLineeCostruzione")->isChecked());
    auto* beta = Find<QCheckBox>("chkBeta");
    EXPECT_FALSE(beta->isChecked());
    // The install buttons follow the beta box.
    EXPECT_FALSE(Find<QPushButton>("cmdInstallStable")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("cmdInstallBeta")->isEnabled());
    Tick("chkBeta");
    EXPECT_TRUE(Find<QPushButton>("cmdInstallStable")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>("cmdInstallBeta")->isEnabled());
    Tick("chkBeta");
    EXPECT_FALSE(Find<QPushButton>("cmdInstallBeta")->isEnabled());

    // The list brings the debug page to the front; its buttons only close the window.
    const QRect debugRow = list->visualItemRect(list->item(1));
    // A list widget takes mouse events on its viewport, and visualItemRect gives the row in
    // viewport coordinates, so the click goes there and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, debugRow.center());
    EXPECT_TRUE(Find<QPushButton>("cmdResetLog")->isVisible());
    EXPECT_FALSE(Find<QPushButton>("cmdDebugTools")->isVisible());
    Click("cmdOpenLog");
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_EQ(Saved("DefaultCalculator"), QStringLiteral("2"));
}

// A copy from the system's package has no install road but its package manager: neither the beta
// box nor the install buttons are there.
TEST(QerdanOptionsWindowPackaged, OffersNoUpdate)
{
    ZelkTest::TempDir dir;
    const QString ini = dir.WriteFile(QStringLiteral("Byx.ini"), "[Opzioni]\r\nSonoUnBetaTester=1\r\n");
    QerdanOptions options = QerdanOptions::Load(ini);
    // The empty last argument means that no install callback is given. The three widgets still
    // exist but must be hidden, even though the file has the beta key set to 1.
    QerdanOptionsWindow window(options, ini, {});
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    for (const char* name : { "chkBeta", "cmdInstallStable", "cmdInstallBeta" }) {
        QWidget* road = window.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(road, nullptr) << name;
        EXPECT_FALSE(road->isVisible()) << name;
    }
    // An ordinary option is visible, which shows that the three above are hidden on their own
    // account and not because their page is.
    EXPECT_TRUE(window.findChild<QWidget*>(QStringLiteral("chkLineeCostruzione"))->isVisible());
}

TEST_F(OptionsWindowTest, SaveWritesTheProgramsKeysAndLeavesTheLanguage)
{
    auto* combo = Find<QComboBox>("cboDefaultCalculator");
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Wire calculator"));
    Tick("chkLineeCostruzione");
    Tick("chkBeta");
    Click("cmdSalva");
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_EQ(Saved("DefaultCalculator"), QStringLiteral("3"));
    // The two check boxes are stored differently: a ticked construction lines box is written as
    // -1, a ticked beta box as 1.
    EXPECT_EQ(Saved("linee_di_costruzione"), QStringLiteral("-1"));
    EXPECT_EQ(Saved("SonoUnBetaTester"), QStringLiteral("1"));
    EXPECT_EQ(Saved("Lingua"), QStringLiteral("IT"));
    EXPECT_EQ(QerdanOptions::Load(m_ini).defaultCalculator, 3);
    EXPECT_TRUE(m_installs.isEmpty());
}

TEST_F(OptionsWindowTest, CancelWritesNothing)
{
    Tick("chkBeta");
    Click("cmdAnnulla");
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_EQ(Saved("SonoUnBetaTester"), QStringLiteral("0"));
    // This key was not in the file at the start, so an empty reading shows that Cancel did not add
    // it.
    EXPECT_TRUE(Saved("linee_di_costruzione").isEmpty());
}

TEST_F(OptionsWindowTest, InstallButtonsRunTheForcedCheckOfTheirLine)
{
    for (const bool beta : { false, true }) {
        m_window->show();
        // The box is ticked only when it is clear. The install buttons need it ticked, and a
        // second click would clear it and disable them.
        if (!Find<QCheckBox>("chkBeta")->isChecked())
            Tick("chkBeta");
        Click(beta ? "cmdInstallBeta" : "cmdInstallStable");
        EXPECT_FALSE(m_window->isVisible());
    }
    EXPECT_EQ(m_installs, (QList<bool> { false, true }));
    EXPECT_EQ(Saved("SonoUnBetaTester"), QStringLiteral("0")); // installing saves nothing
}

TEST(QerdanMainWindowBrowser, ProgramConfigButtonAsksForTheOptions)
{
    Qerdan::QerdanMainWindow window;
    int asked = 0;
    window.programConfigRequested = [&asked] { ++asked; };
    window.show();
    // The button sits on the browser page, so that page has to be shown before the button counts
    // as visible and can be clicked.
    window.DisplayForm(Qerdan::QerdanMainWindow::kBrowser);
    auto* button = window.findChild<QPushButton*>(QStringLiteral("cmdOpzioni"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(asked, 1);
}

} // namespace
