// The windows a new user opens first, on the desktop of the run (its size and language chosen by
// the desktop tests): each fits the screen's free area and shows its texts whole.
#include "programs/Byx/MainWindow.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/OptionsWindow.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/older/LanguageTable.h"
#include "programs/older/SettingsFolder.h"
#include "zelk/applicationsettings/MemorySecretStore.h"

#include "ArchiveFixture.h"
#include "support/ActiveWindow.h"
#include "support/WholeWindow.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

class ByxWindowsOnTheDesktop : public ArchiveFixture {};

} // namespace

TEST_F(ByxWindowsOnTheDesktop, OnTheDesktopOfThisRun)
{
    if (!std::getenv("ZELK_DESKTOP_RUN"))
        GTEST_SKIP() << "run by the desktop tests only";
    ZelkTest::TempDir config;
    qputenv("XDG_CONFIG_HOME", config.Path().toLocal8Bit());
    ASSERT_TRUE(Older::SettingsFolder::Ensure());
    Byx::OptionsRecord options;
    options.lingua = Older::LanguageTable::StartCode(QString());
    Older::LanguageTable::SetCode(options.lingua);
    Byx::ProjectRecord record;
    auto window = std::make_unique<Byx::MainWindow>(m_archive, m_db, record, options);
    ASSERT_TRUE(ZelkTest::ShowActive(window));
    window->FillListPazienti(-1);
    {
        SCOPED_TRACE("main window");
        ZelkTest::ExpectWhole(window.get());
    }

    // The first patient's record form.
    m_dialogs.execDialogs = true;
    bool formSeen = false;
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        SCOPED_TRACE("patient record");
        ASSERT_TRUE(ZelkTest::ShowActive(dialog));
        formSeen = true;
        ZelkTest::ExpectWhole(dialog);
    };
    QPushButton* add = window->Button("cmdPazienteNuovo");
    ASSERT_TRUE(add->isVisible() && add->isEnabled());
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_TRUE(formSeen);

    // The options, each of their pages.
    Zelk::ApplicationSettings::MemorySecretStore secrets;
    Byx::OptionsWindow optionsWindow(options, config.FilePath(QStringLiteral("Byx.ini")), m_dir.Path(), secrets);
    ASSERT_TRUE(ZelkTest::ShowActive(&optionsWindow));
    SCOPED_TRACE("options");
    ZelkTest::ExpectWhole(&optionsWindow);
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
}
