// The windows a new user opens first, on the desktop of the run (its size and language chosen by
// the desktop tests): each fits the screen's free area and shows its texts whole, and no window
// opens past an edge of the screen.
#include "programs/Byx/MainWindow.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/OptionsWindow.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/older/IniFile.h"
#include "programs/older/LanguageTable.h"
#include "programs/older/ScreenFit.h"
#include "programs/older/SettingsFolder.h"
#include "zelk/applicationsettings/MemorySecretStore.h"

#include "ArchiveFixture.h"
#include "support/ActiveWindow.h"
#include "support/WholeWindow.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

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
    ZelkTest::WindowsOnScreenWatch onScreen;
    Older::ScreenFit::KeepWindowsOnScreen(); // as the program does as it starts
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

    // The forms of a new patient, of a new record and of a new case, each left with its cancel.
    m_dialogs.execDialogs = true;
    const auto form = [&](int tab, const char* button) {
        SCOPED_TRACE(button);
        if (window->Tabs()->currentIndex() != tab) {
            QTabBar* bar = window->Tabs()->tabBar();
            ASSERT_TRUE(bar->isTabEnabled(tab));
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
            ASSERT_EQ(window->Tabs()->currentIndex(), tab);
            QApplication::processEvents();
            SCOPED_TRACE("main window on its tab");
            ZelkTest::ExpectWhole(window.get());
        }
        bool seen = false;
        m_dialogs.beforeAccept = [&](QDialog* dialog) {
            ASSERT_TRUE(ZelkTest::ShowActive(dialog));
            seen = true;
            ZelkTest::ExpectWhole(dialog);
        };
        QPushButton* add = window->Button(button);
        ASSERT_TRUE(add->isVisible() && add->isEnabled());
        QTest::mouseClick(add, Qt::LeftButton);
        EXPECT_TRUE(seen);
        m_dialogs.beforeAccept = nullptr;
    };
    form(0, "cmdPazienteNuovo");
    AddPatient(QStringLiteral("Verdi"), QStringLiteral("Luca"), QStringLiteral("00007"));
    const QString radio = QDir(m_archive.PatientFolder(QStringLiteral("00007"))).filePath(QStringLiteral("Radio.ini"));
    Older::IniFile::Write(radio, QStringLiteral("Globale"), QStringLiteral("UltimaRadiografia"), QStringLiteral("1"));
    Older::IniFile::Write(radio, QStringLiteral("Radio00001"), QStringLiteral("Data"), QStringLiteral("05/06/2020"));
    Older::IniFile::Write(radio, QStringLiteral("Radio00001"), QStringLiteral("Tipo"), QStringLiteral("Plaster"));
    window->FillListPazienti(-1);
    ASSERT_EQ(window->Patients()->count(), 1);
    QListWidget* patients = window->Patients();
    QTest::mouseClick(patients->viewport(), Qt::LeftButton, Qt::NoModifier, patients->visualItemRect(patients->item(0)).center());
    form(1, "cmdRadiografiaNuovo");
    ASSERT_EQ(window->Records()->count(), 1);
    QListWidget* records = window->Records();
    QTest::mouseClick(records->viewport(), Qt::LeftButton, Qt::NoModifier, records->visualItemRect(records->item(0)).center());
    form(2, "cmdProgettoNuovo");

    // The options, each of their pages as its name in the list opens it.
    Zelk::ApplicationSettings::MemorySecretStore secrets;
    Byx::OptionsWindow optionsWindow(options, config.FilePath(QStringLiteral("Byx.ini")), m_dir.Path(), secrets);
    ASSERT_TRUE(ZelkTest::ShowActive(&optionsWindow));
    QListWidget* pages = optionsWindow.Pages();
    ASSERT_GT(pages->count(), 1);
    for (int page = 0; page < pages->count(); ++page) {
        SCOPED_TRACE(pages->item(page)->text().toStdString());
        const QRect row = pages->visualItemRect(pages->item(page));
        ASSERT_TRUE(pages->viewport()->rect().contains(row.center())) << "the page's name is out of sight";
        QTest::mouseClick(pages->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        ASSERT_EQ(optionsWindow.Stack()->currentIndex(), page);
        ZelkTest::ExpectWhole(&optionsWindow);
    }
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
}
