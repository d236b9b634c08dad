// The arch-diagram program: the settings folder and options, one running copy, the archive, the
// splash and the main window.
#include "programs/Byx/ByxUpdate.h"
#include "programs/Byx/GeneralHelpers.h"
#include "programs/Byx/LoginWindow.h"
#include "programs/Byx/MainWindow.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/OptionsWindow.h"
#include "programs/Byx/PamAuthenticator.h"
#include "programs/Byx/PatientArchive.h"
#include "programs/Byx/ProjectHelpers.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/older/ProgramLog.h"
#include "programs/older/QtTexts.h"
#include "programs/older/ScreenFit.h"
#include "programs/older/SingleInstance.h"
#include "programs/Byx/SplashWindow.h"
#include "programs/Byx/Startup.h"
#include "programs/older/DesktopDatabase.h"
#include "programs/older/IniFile.h"
#include "programs/older/SettingsFolder.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/DesktopProgram.h"
#include "zelk/utils/KeychainSecretStore.h"

#include <QApplication>
#include <QColor>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

const Zelk::Utils::DesktopProgram::Identity kIdentity { "Byx", "vexa-byx",
    "The arch-diagram program: patients, records and cases of an archive.", "[hand-over from the planning program]" };

const QString kSeparator = QStringLiteral("/|\\");

// The folders and files an archive cannot run without; empty when all are there.
QStringList MissingArchiveItems(const Byx::PatientArchive& archive)
{
    return Byx::Startup::MissingArchiveItems(archive.DatabaseFolder(), archive.ProjectsFolder());
}

} // namespace

int main(int argc, char* argv[])
{
    if (Zelk::Utils::DesktopProgram::Prepare(argc, argv, kIdentity))
        return 0;
    QApplication application(Zelk::Utils::DesktopProgram::QtArgumentCount(), argv);
    QApplication::setApplicationName(QStringLiteral("Byx"));
    Older::ProgramLog::Start(QStringLiteral("Byx"), QStringLiteral("Byx"));
    Zelk::Utils::DesktopProgram::Identify(kIdentity);
    // Message boxes' standard buttons in the language of their texts.
    Older::QtTexts::Install();
    Older::ScreenFit::KeepWindowsOnScreen();
    const QString programFolder = QApplication::applicationDirPath();
    QStringList arguments = Zelk::Utils::DesktopProgram::Arguments();
    arguments.removeFirst();
    const QString commandLine = arguments.join(QLatin1Char(' '));

    Byx::OptionsRecord options;
    if (!Byx::Startup::Run(programFolder, options))
        return 1;
    const QString iniPath = Older::SettingsFolder::IniFilePath();
    const std::unique_ptr<Older::SingleInstance> guard = Older::SingleInstance::OnSettingsFolder(QStringLiteral("Byx"));
    Older::SingleInstance& instance = *guard;
    if (!instance.Claim(commandLine)) {
        Older::IniFile::Write(iniPath, QStringLiteral("Cmd"), QStringLiteral("Cmd"), commandLine);
        return 0;
    }

    const QString contacts = Older::IniFile::Read(iniPath, QStringLiteral("Opzioni"), QStringLiteral("Contatti"));
    // The release-notes pages are settings of the installation.
    const QString notes = Older::IniFile::Read(iniPath, QStringLiteral("Opzioni"), QStringLiteral("NoteDiRilascio"));
    const QString betaNotes = Older::IniFile::Read(iniPath, QStringLiteral("Opzioni"), QStringLiteral("NoteDiRilascioBeta"));
    const auto openNotes = [&] { Byx::ProjectHelpers::ApriNoteDiRilascio(notes, betaNotes, options); };
    Byx::SplashWindow splash(options.lingua, contacts);
    splash.openReleaseNotes = openNotes;
    splash.show();
    QApplication::processEvents();

    // The launcher's switch asks for the account first; Cancel ends the program before the archive.
    const Byx::PamAuthenticator pam;
    if (!Byx::LoginWindow::AskWhenRequired(
            [&pam](const QString& user, const QString& password) { return pam.AuthenticateUser(user, password); })) {
        splash.close();
        return 0;
    }

    Byx::PatientArchive archive(Byx::PatientArchive::RootFromSettings(iniPath));
    const QStringList missing = MissingArchiveItems(archive);
    if (!missing.isEmpty()) {
        splash.close();
        Zelk::Components::UserDialogs::Current().ShowCritical(nullptr, QStringLiteral("Byx"),
            Byx::Startup::MissingArchiveMessage(missing));
        return 1;
    }
    Older::DesktopDatabase db;
    QString error;
    if (!db.Open(archive.DatabaseFile(), error) || !Byx::PatientArchive::CreatePatientTable(db, error)) {
        splash.close();
        Zelk::Components::UserDialogs::Current().ShowCritical(nullptr, Byx::Messages::Get(Byx::Msg::Warning),
            error + QLatin1Char('\n') + Byx::Messages::Get(Byx::Msg::CannotRun));
        return 1;
    }

    Byx::ProjectRecord record;
    Byx::ProjectHelpers::Project_New(record, options, true);
    Byx::MainWindow window(archive, db, record, options);
    window.showInformation = [&] {
        Byx::SplashWindow information(options.lingua, contacts, &window);
        information.openReleaseNotes = openNotes;
        Zelk::Components::UserDialogs::Current().ExecDialog(&information);
    };
    // The support's words live in the desktop's keyring, never in "Byx.ini".
    Zelk::Utils::KeychainSecretStore secrets(QStringLiteral("TByx"));
    window.SetSharing(iniPath, &secrets);
    Byx::ByxUpdate update(iniPath, Older::SettingsFolder::Path(),
        Byx::ByxUpdate::InstalledVersion(QApplication::applicationFilePath()));
    const auto setLine = [&window](const QString& text, const QColor& colour) { window.SetInfoAggiornamenti(text, colour); };
    window.showOptions = [&] {
        Byx::OptionsWindow optionsWindow(options, iniPath, programFolder, secrets, &window);
        bool installing = false;
        optionsWindow.installLatest = [&](bool beta) {
            installing = update.check_update(&optionsWindow, options, beta, true, setLine) == Byx::ByxUpdate::Outcome::Installing;
            if (installing)
                optionsWindow.reject();
        };
        Zelk::Components::UserDialogs::Current().ExecDialog(&optionsWindow);
        // The installer runs: the program ends at once.
        if (installing)
            QCoreApplication::exit(0);
    };
    window.InizializzaInterfaccia(iniPath);
    const Byx::ByxUpdate::Outcome updates = update.check_update(&splash, options, true, false, setLine);
    if (updates == Byx::ByxUpdate::Outcome::Installing) {
        splash.close();
        return 0;
    }
    const bool updatesChecked = updates == Byx::ByxUpdate::Outcome::UpToDate;
    QString components;
    window.ShowComponentState(Byx::GeneralHelpers::CheckComponents(programFolder, true, components), updatesChecked);
    window.ShowMainProgramState(Byx::GeneralHelpers::CheckMainProgramVersion(programFolder), updatesChecked,
        Older::IniFile::Read(iniPath, QStringLiteral("Opzioni"), QStringLiteral("PaginaDownloadVexaplan")), update.fromPackage);
    window.FillListPazienti(-1);
    const QStringList parts = commandLine.split(kSeparator);
    if (!commandLine.isEmpty() && parts.size() == 4)
        window.Elabora_Parametri(parts);
    const auto takeOver = [&](const QString& handed) {
        window.Elabora_Parametri(handed.split(kSeparator));
        window.showMaximized();
        window.raise();
        window.activateWindow();
    };
    QObject::connect(&instance, &Older::SingleInstance::CommandLineReceived, &window, takeOver);
    instance.SetListening();
    // What a later copy handed over while this one was starting.
    for (const QString& handed : instance.TakePending())
        takeOver(handed);
    window.showMaximized();
    splash.close();
    return application.exec();
}
