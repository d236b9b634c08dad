#include "programs/older/ProgramFolderCode.h"
#include "programs/older/ProgramLog.h"
#include "programs/older/SettingsFolder.h"
#include "programs/older/QtTexts.h"
#include "programs/older/ScreenFit.h"
#include "programs/suite/UpdaterStartup.h"
#include "programs/suite/UpdaterWindow.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/DesktopProgram.h"

#include <QApplication>

namespace {

const Zelk::Utils::DesktopProgram::Identity kIdentity { "suiteupdate", "vexa-suiteupdate",
    "The suite's updater: updates from the sites of AutomaticUpdate.ini, backups and their restore.", "" };

} // namespace

int main(int argc, char** argv)
{
    if (Zelk::Utils::DesktopProgram::Prepare(argc, argv, kIdentity))
        return 0;
    // What a package writes into the program folder never runs inside the updater.
    Older::ProgramFolderCode::KeepPluginsOutOfProgramFolder();
    QApplication application(Zelk::Utils::DesktopProgram::QtArgumentCount(), argv);
    QApplication::setApplicationName(QStringLiteral("suiteupdate"));
    Older::ProgramLog::Start(QStringLiteral("suiteupdate"), QStringLiteral("Automatic Update"));
    // Question boxes' standard buttons in the window's language.
    Older::QtTexts::Install();
    Older::ScreenFit::KeepWindowsOnScreen();
    Zelk::Utils::DesktopProgram::Identify(kIdentity);
    Suite::UpdaterContext context;
    QString error;
    // Without a backup folder nothing can be saved before a file is replaced; the window still opens
    // for the help and the restore page, and installing refuses later.
    if (!Suite::UpdaterStartup::Prepare(Older::SettingsFolder::ProgramFolder(), Older::SettingsFolder::IniFilePath(), context, error))
        Zelk::Components::UserDialogs::Current().ShowCritical(nullptr, QStringLiteral("suiteupdate"), error);
    Suite::UpdaterWindow window(context);
    window.show();
    return QApplication::exec();
}
