/*
 * Starts the launcher in one of two ways: with a language code on the command line it stores that
 * language and ends with an exit code, otherwise it opens the launcher's window and runs the event
 * loop. The arguments are read first because they decide which kind of application object is
 * built; the settings are then prepared for both ways.
 */
#include "programs/older/ProgramFolderCode.h"
#include "programs/older/ProgramLog.h"
#include "programs/older/SettingsFolder.h"
#include "programs/older/QtTexts.h"
#include "programs/older/ScreenFit.h"
#include "programs/suite/LauncherStartup.h"
#include "programs/suite/LauncherWindow.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/DesktopProgram.h"

#include <QApplication>

#include <memory>

namespace {

const Zelk::Utils::DesktopProgram::Identity kIdentity { "suitelaunch", "vexa-suitelaunch",
    "The line's program manager: archives, options and the conversion of older archives.",
    "[EN | IT: set the language and end]" };

} // namespace

int main(int argc, char** argv)
{
    // True means the run is already complete, so the program ends before an application object
    // exists.
    if (Zelk::Utils::DesktopProgram::Prepare(argc, argv, kIdentity))
        return 0;
    // The launcher installs the updater's packages: what one writes into the program folder never
    // runs inside it.
    Older::ProgramFolderCode::KeepPluginsOutOfProgramFolder();
    // Collected by hand, since Qt's own argument list needs the application object that is chosen
    // from the result.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const int language = Suite::LauncherStartup::CommandLineLanguage(arguments);
    // A language code alone opens no window, so it needs no display either.
    std::unique_ptr<QCoreApplication> application;
    if (language != Suite::LauncherStartup::kNoLanguage)
        application = std::make_unique<QCoreApplication>(Zelk::Utils::DesktopProgram::QtArgumentCount(), argv);
    else
        application = std::make_unique<QApplication>(Zelk::Utils::DesktopProgram::QtArgumentCount(), argv);
    QCoreApplication::setApplicationName(QStringLiteral("suitelaunch"));
    Older::ProgramLog::Start(QStringLiteral("suitelaunch"), QStringLiteral("Suitelaunch"));
    // Question boxes' standard buttons in the window's language.
    Older::QtTexts::Install();
    Older::ScreenFit::KeepWindowsOnScreen();
    if (language == Suite::LauncherStartup::kNoLanguage)
        Zelk::Utils::DesktopProgram::Identify(kIdentity);
    Suite::LauncherContext context;
    context.programFolder = Older::SettingsFolder::ProgramFolder();
    context.settingsFolder = Older::SettingsFolder::Path();
    context.settingsFile = Older::SettingsFolder::IniFilePath();
    QString error;
    const bool prepared = Suite::LauncherStartup::PrepareSettings(context, error);
    context.language = Suite::LauncherStartup::ReadLanguage(context.settingsFile);
    if (language != Suite::LauncherStartup::kNoLanguage) {
        if (!prepared)
            qWarning("suitelaunch: %s", qPrintable(error));
        // Exit code 0 needs both steps to succeed; when the settings could not be prepared,
        // SetLanguage is not tried and the code is 1.
        return prepared && Suite::LauncherStartup::SetLanguage(language, context) ? 0 : 1;
    }
    // Without the settings folder every key reads empty and the window still opens.
    if (!prepared)
        Zelk::Components::UserDialogs::Current().ShowCritical(nullptr, QStringLiteral("suitelaunch"), error);
    // Declared after the application object, so it is destroyed before it, as Qt requires of
    // widgets.
    Suite::LauncherWindow window(context);
    window.show();
    return QCoreApplication::exec();
}
