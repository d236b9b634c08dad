/*
 * Brings the program up: Run settles the folders, claims the settings folder for this copy, checks
 * the data files, loads the options, builds the windows round one project and then acts on the
 * command line. The stages share the members, above all the paths, so their order matters. A stage
 * that has to end the program makes Run return false with an exit code stored; otherwise the
 * caller runs the event loop. From then on TakeOver receives the command lines of later copies and
 * sends them through the same parsing and, except for a close, the same actions as the first one.
 */
#include "programs/Qerdan/QerdanStartup.h"

#include "programs/Qerdan/CommonCode.h"
#include "programs/Qerdan/Progetto.h"
#include "programs/Qerdan/ProjectBrowser.h"
#include "programs/Qerdan/QerdanHelp.h"
#include "programs/Qerdan/QerdanInfoPanel.h"
#include "programs/Qerdan/QerdanMainWindow.h"
#include "programs/Qerdan/QerdanOptionsWindow.h"
#include "programs/Qerdan/WireCalcPage.h"
#include "programs/older/ErrorReport.h"
#include "programs/older/SettingsFolder.h"
#include "programs/older/SingleInstance.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/PackagedInstall.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdio>

namespace Qerdan {

namespace {

// The three characters count as one separator, so a lone slash or backslash inside a project path
// does not split it.
const QString kSeparator = QStringLiteral("/|\\");

QString WithSeparator(const QString& folder)
{
    // An empty folder stays empty, because adding the slash would turn it into the root of the
    // file system.
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('/');
}

} // namespace

// The first part, trimmed and compared without case, chooses the command.
// "OpenProject/|\C:/p/case1.qerdan/|\WIRE" gives three parts, the last being "WIRE " with the
// appended blank, so whoever reads it has to trim it. A line that names no command and is not a
// lone project file leaves the command at None.
QerdanCommandLine QerdanCommandLine::Parse(const QStringList& arguments)
{
    QerdanCommandLine line;
    const QString whole = arguments.join(QLatin1Char(' '));
    // Stricter than the command test below: "CLOSE_APP" still gives CloseApp, but only the exact
    // lower-case text keeps the info window from showing.
    line.exactlyCloseApp = whole == QLatin1String("close_app");
    line.parts = (whole + QLatin1Char(' ')).split(kSeparator);
    const QString first = line.parts.value(0).trimmed();
    if (first.compare(QLatin1String("OpenNewProject"), Qt::CaseInsensitive) == 0)
        line.command = Command::OpenNewProject;
    else if (first.compare(QLatin1String("close_app"), Qt::CaseInsensitive) == 0)
        line.command = Command::CloseApp;
    else if (first.compare(QLatin1String("OpenProject"), Qt::CaseInsensitive) == 0)
        line.command = Command::OpenProject;
    else if (line.parts.size() == 1 && whole.endsWith(QLatin1String(".qerdan"), Qt::CaseInsensitive)) {
        // A project file alone, as a double click on it hands it over, opens on the calculation page.
        line.command = Command::OpenProject;
        // Rebuilt in the three-part form, because ActOnCommandLine refuses an OpenProject line
        // with any other count. The path comes from whole, which lacks the appended blank that
        // would spoil the file name.
        line.parts = QStringList { QStringLiteral("OpenProject"), whole, QStringLiteral("CALC") };
    }
    return line;
}

QerdanStartup::QerdanStartup() = default;

// Defined here, where the classes held by the unique_ptr members are complete; the header only
// declares them, and they cannot be deleted there.
QerdanStartup::~QerdanStartup() = default;

QerdanMainWindow* QerdanStartup::MainWindow() const { return m_mainWindow.get(); }

void QerdanStartup::Notice(const QString& text)
{
    std::fprintf(stderr, "Qerdan: %s\n", qPrintable(text));
    std::fflush(stderr);
}

void QerdanStartup::Message(QWidget* parent, const QString& text)
{
    Notice(text);
    Zelk::Components::UserDialogs::Current().ShowInformation(parent, QStringLiteral("Qerdan"), text);
}

// Runs nested event loops of at most 50 ms until the time is up: 0.12 s gives slices of about 50,
// 50 and 20 ms. The test stands at the end, so Attendi(0) still runs the loop once, which is how
// Run lets waiting events through. Timers and slots can fire meanwhile, so a caller must be ready
// for its state to change.
void QerdanStartup::Attendi(double seconds)
{
    QElapsedTimer timer;
    timer.start();
    const qint64 wait = static_cast<qint64>(seconds * 1000.0);
    do {
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(std::min<qint64>(50, std::max<qint64>(0, wait - timer.elapsed()))), &loop,
            &QEventLoop::quit);
        loop.exec();
    } while (timer.elapsed() < wait);
}

// A file already in the settings folder wins, whatever the program folder holds, so the user's
// changes are kept. False covers a failed copy as well as a missing source; only the failed copy
// writes a notice here, and CheckDataFiles tells the user in both cases.
bool QerdanStartup::VerificaFileDati(const QerdanPaths& paths, const QString& file)
{
    const QString target = paths.settingsFolder + file;
    if (QFileInfo::exists(target))
        return true;
    const QString source = paths.programFolder + file;
    if (!QFileInfo::exists(source))
        return false;
    // QFile::copy carries the permissions over too, so a read-only program file would give a
    // read-only copy; the owner's write permission is therefore added afterwards.
    if (!QFile::copy(source, target)) {
        Notice(QStringLiteral("cannot copy %1 to %2").arg(source, target));
        return false;
    }
    // The copy is the user's own from now on.
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
    return true;
}

// The result is always false, so a caller can store the exit code and stop in a single return
// statement.
bool QerdanStartup::End(int code)
{
    m_exitCode = code;
    return false;
}

bool QerdanStartup::PreparePaths()
{
#ifdef QERDAN_DATA_FOLDER
    // A development run takes its data files from the build's fixed folder.
    m_paths.programFolder = CommonCode::RunIntoIDE() ? WithSeparator(QStringLiteral(QERDAN_DATA_FOLDER))
                                                     : Older::SettingsFolder::ProgramFolder();
#else
    m_paths.programFolder = Older::SettingsFolder::ProgramFolder();
#endif
    m_paths.settingsFolder = Older::SettingsFolder::Path();
    // The path is stored before this test so that the message can name the folder.
    if (!Older::SettingsFolder::Ensure()) {
        Message(nullptr, QStringLiteral("The settings folder %1 cannot be created.").arg(m_paths.settingsFolder));
        return false;
    }
    m_paths.settingsFile = Older::SettingsFolder::IniFilePath();
    if (!QFileInfo::exists(m_paths.settingsFile) && QFileInfo::exists(m_paths.programFolder + QStringLiteral("Byx.ini")))
        QFile::copy(m_paths.programFolder + QStringLiteral("Byx.ini"), m_paths.settingsFile);
    return true;
}

// Needs the paths from PreparePaths, because the data files and the archive root are both looked
// up through them. The loop stops at the first file that cannot be provided.
bool QerdanStartup::CheckDataFiles()
{
    for (const char* file : { "Qerdan.cfg", "Qerdan.new", "new.bin" }) {
        if (!VerificaFileDati(m_paths, QString::fromLatin1(file))) {
            Message(nullptr, QStringLiteral("'%1' file nont exist! The program must be stopped.").arg(QLatin1String(file)));
            return false;
        }
    }
    QString root = CommonCode::IniRead(QStringLiteral("Archivi"), QStringLiteral("PathArchivi"), m_paths.settingsFile);
    if (root.isEmpty())
        root = WithSeparator(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) + QStringLiteral("tByx/");
    // The root read from the settings is taken as written; the data folder below it needs a separator.
    m_paths.archiveRoot = root;
    // With "D:/arch" in the settings, archiveRoot stays "D:/arch" and dataFolder becomes
    // "D:/arch/data/". An existing folder is no error, since mkpath succeeds on it.
    m_paths.dataFolder = WithSeparator(root) + QStringLiteral("data/");
    if (!QDir().mkpath(m_paths.dataFolder)) {
        Message(nullptr, QStringLiteral("The folder %1 cannot be created.").arg(m_paths.dataFolder));
        return false;
    }
    return true;
}

bool QerdanStartup::Run(const QStringList& arguments)
{
    Older::ErrorReportSettings reportSettings;
    reportSettings.programTitle = QStringLiteral("Qerdan");
    reportSettings.logFilePath = Older::SettingsFolder::ErrorLogPath();
    Older::ErrorReport::Configure(reportSettings);
    Older::ErrorReport::SetHandlingOn(!CommonCode::RunIntoIDE());

    if (!PreparePaths())
        return End(1);
    // One copy per settings folder: a later one hands its command line to the running one.
    m_instance = Older::SingleInstance::OnSettingsFolder(QStringLiteral("Qerdan"));
    // Claimed before the data files and options are touched, so a later copy leaves without
    // copying files or building windows. Losing the claim ends with code 0 either way; the message
    // box appears only when the running copy did not take the line over.
    if (!m_instance->Claim(arguments.join(QLatin1Char(' ')))) {
        if (m_instance->HandedOver()) {
            Notice(QStringLiteral("handed over to the running copy"));
        } else {
            Message(nullptr, QStringLiteral("Qerdan is already running on the settings folder %1, but it does not "
                                            "answer. Close it and start the program again.")
                                 .arg(m_paths.settingsFolder));
        }
        return End(0);
    }
    if (!CheckDataFiles())
        return End(1);
    m_options = QerdanOptions::Load(m_paths.settingsFile);

    const QerdanCommandLine commandLine = QerdanCommandLine::Parse(arguments);
    // Made even for a bare close_app, because the progress calls below go through this pointer;
    // only showing it is skipped.
    m_infoWindow = std::make_unique<QerdanInfoPanel>(
        nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_infoWindow->setWindowTitle(QStringLiteral("Qerdan"));
    m_infoWindow->releaseNotes = [this] { ShowReleaseNotes(); };
    m_updateLine = m_infoWindow->UpdateLine();
    if (!commandLine.exactlyCloseApp) {
        m_infoWindow->show();
        m_infoShown = true;
        Notice(QStringLiteral("info window shown"));
        // The application's event loop is not running yet, so the window's pending events, its
        // painting among them, are handled here before the main window is built.
        QCoreApplication::processEvents();
    }
    m_mainWindow = std::make_unique<QerdanMainWindow>();
    m_infoWindow->ShowProgress(0);
    // This one object serves the whole run: opening a project from the command line loads into it,
    // so the pointer given to SetProject stays valid.
    m_project = std::make_unique<Progetto>(m_paths.settingsFolder);
    m_project->NewProject();
    // The working pages come up one by one; the icons tell the user how far the start has got.
    m_mainWindow->SetProject(m_project.get(), [this](int module) { m_infoWindow->ShowProgress(module); });
    m_mainWindow->releaseNotes = [this] { ShowReleaseNotes(); };
    m_mainWindow->Browser()->SetDataFolder(m_paths.dataFolder);
    // The option is read from m_options at each call instead of being copied now, so a later
    // change to it takes effect. The construction lines below work the same way.
    m_mainWindow->Browser()->defaultCalculator = [this] { return m_options.defaultCalculator; };
    m_mainWindow->programConfigRequested = [this] { OpenProgramConfig(); };
    // Nothing outlives the main window: the program ends when it closes.
    m_mainWindow->closed = [] { QCoreApplication::quit(); };
    m_mainWindow->SetHelpFile(QCoreApplication::applicationDirPath() + QLatin1Char('/')
        + QLatin1String(QerdanHelp::kFileName));
    if (WireCalcPage* wires = m_mainWindow->WireCalculator())
        wires->constructionLines = [this] { return m_options.lineeDiCostruzione; };
    // The project browser checks for updates as it loads.
    if (CheckUpdate(m_infoWindow.get(), true, false) == Older::UpdateCheck::Outcome::Installing)
        return End(0);
    Attendi(0);
    m_infoWindow->hide();
    m_mainWindow->DisplayForm(QerdanMainWindow::kBrowser);
    m_mainWindow->showMaximized();
    Notice(QStringLiteral("main window shown"));
    // When this is false, ActOnCommandLine has already stored the exit code through End, so it
    // must not be set again here.
    const bool goOn = ActOnCommandLine(commandLine);
    if (!goOn)
        return false;
    Notice(QStringLiteral("start mode %1").arg(m_startMode));
    // Connected before listening starts, so that a line arriving right after has a receiver. Lines
    // handed over earlier are fetched by the TakePending loop and would otherwise stay unanswered.
    QObject::connect(m_instance.get(), &Older::SingleInstance::CommandLineReceived, m_mainWindow.get(),
        [this](const QString& handed) { TakeOver(handed); });
    m_instance->SetListening();
    // What a later copy handed over while this one was starting.
    for (const QString& handed : m_instance->TakePending())
        TakeOver(handed);
    return true;
}

void QerdanStartup::TakeOver(const QString& commandLine)
{
    Notice(QStringLiteral("command line of a later copy: %1").arg(commandLine));
    // The later copy has already joined its arguments, so the text is passed as a single one and
    // joining leaves it unchanged. An empty line gives None and only brings the window to the
    // front.
    const QerdanCommandLine line = QerdanCommandLine::Parse({ commandLine });
    // Handled here because End, which ActOnCommandLine would call, only stores a code, and the
    // running event loop would go on. Closing the window reaches the quit that Run attached to it.
    if (line.command == QerdanCommandLine::Command::CloseApp) {
        m_mainWindow->close();
        return;
    }
    m_mainWindow->showMaximized();
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
    // The running copy goes on whatever the line asked: its errors were shown to the user.
    if (line.command != QerdanCommandLine::Command::None)
        ActOnCommandLine(line);
    // A malformed line makes ActOnCommandLine store 1; without this reset ExitCode would go on
    // reporting it for a copy that keeps running.
    m_exitCode = 0;
}

// Starts and reports the check, but leaves ending the program to the caller on Installing: Run
// returns End(0), while the options window's install action leaves the event loop.
Older::UpdateCheck::Outcome QerdanStartup::CheckUpdate(QWidget* parent, bool beta, bool force)
{
    const Older::UpdateService service = Older::UpdateService::FromSettings(m_paths.settingsFile,
        QStringLiteral("Qerdan"), QStringLiteral("version.1.php"));
    Older::UpdateCheck check(service, m_paths.settingsFolder,
        { QerdanVersion::kMajor, QerdanVersion::kMinor, QerdanVersion::kRevision });
    const Older::UpdateCheck::Outcome outcome = check.Run(parent, beta && m_options.IsBetaTester(), force);
    if (!check.Reason().isEmpty())
        Notice(QStringLiteral("update check: %1").arg(check.Reason()));
    const QString text = Older::UpdateCheck::LineText(outcome, check.Offered());
    if (!text.isEmpty())
        Notice(QStringLiteral("update line: %1").arg(text));
    // An empty text leaves both update lines as they were. The windows are tested because this
    // method is public and can be called before Run has made them.
    if (!text.isEmpty()) {
        const int colour = Older::UpdateCheck::LineColour(outcome);
        if (m_infoWindow)
            m_infoWindow->info_aggiornamenti(text, colour);
        if (m_mainWindow)
            m_mainWindow->InfoPanel()->info_aggiornamenti(text, colour);
    }
    return outcome;
}

void QerdanStartup::ShowReleaseNotes() const
{
    const Older::UpdateService service = Older::UpdateService::FromSettings(m_paths.settingsFile,
        QStringLiteral("Qerdan"), QStringLiteral("version.1.php"));
    const QString folder = m_options.IsBetaTester() ? service.betaFolder : service.stableFolder;
    if (folder.isEmpty()) {
        Notice(QStringLiteral("no update folder for the release notes"));
        return;
    }
    // The name is appended without a separator, so the folder setting must already end in one.
    QDesktopServices::openUrl(QUrl(folder + QStringLiteral("_release_notes_qerdan.html")));
}

void QerdanStartup::OpenProgramConfig()
{
    // Stays empty for a packaged install, so the options window then receives no install action.
    std::function<void(bool)> install;
    if (!Zelk::Utils::PackagedInstall::ThisProgram())
        install = [this](bool beta) {
            if (CheckUpdate(m_mainWindow.get(), beta, true) == Older::UpdateCheck::Outcome::Installing)
                QCoreApplication::exit(0);
        };
    QerdanOptionsWindow window(m_options, m_paths.settingsFile, install, m_mainWindow.get());
    Zelk::Components::UserDialogs::Current().ExecDialog(&window);
}

// False means that the program should end with the code given to End; true means that it goes on,
// even if the project could not be opened. Run obeys the result, TakeOver ignores it.
bool QerdanStartup::ActOnCommandLine(const QerdanCommandLine& commandLine)
{
    switch (commandLine.command) {
    case QerdanCommandLine::Command::OpenNewProject:
        m_startMode = kModeNewProject;
        m_mainWindow->Browser()->OpenNewProject();
        m_mainWindow->ShowPage(QStringLiteral("New project from the arch-diagram program: pick the patient's folder"));
        return true;
    case QerdanCommandLine::Command::CloseApp:
        return End(0);
    case QerdanCommandLine::Command::OpenProject: {
        // Put back to kModeNone below when the file is missing or the load fails, because the
        // program then goes on without an opened project.
        m_startMode = kModeOpenProject;
        if (commandLine.parts.size() != 3) {
            Message(m_mainWindow.get(), QStringLiteral("Command line OpenProject: incorrect parameters number"));
            return End(1);
        }
        const QString file = commandLine.parts[1];
        // A project moved or deleted since the line was written: said, and the start page stays open.
        if (!QFileInfo::exists(file)) {
            Message(m_mainWindow.get(), QStringLiteral("Command line OpenProject: file not found: %1").arg(QDir::toNativeSeparators(file)));
            m_startMode = kModeNone;
            return true;
        }
        const QFileInfo info(file);
        QString base = info.absoluteFilePath();
        // The project path is kept without its extension: "C:/p/case1.qerdan" loses 6 + 1
        // characters and becomes "C:/p/case1", with "C:/p" as its folder. Any other extension
        // stays part of the name.
        if (info.suffix().compare(QLatin1String("qerdan"), Qt::CaseInsensitive) == 0)
            base.chop(info.suffix().size() + 1);
        m_project->pathProgetto = base;
        m_project->cartellaProgetto = info.absolutePath();
        QString error;
        if (!m_project->LoadProject(m_mainWindow.get(), error)) {
            // It said why; no project is open, and the start page stays for the user to pick one.
            m_startMode = kModeNone;
            return true;
        }
        Notice(QStringLiteral("project loaded: %1").arg(m_project->nome));
        const QString action = commandLine.parts[2].trimmed().toUpper();
        static const QStringList pages = { QStringLiteral("CALC"), QStringLiteral("WIRE"), QStringLiteral("ANALIZE"),
            QStringLiteral("PAINT") };
        if (!pages.contains(action)) {
            Message(m_mainWindow.get(), QStringLiteral("Command line OpenProject: incorrect action"));
            return End(1);
        }
        m_mainWindow->ShowPage(m_project->nome);
        // kPaint is the fall-through and is right only because the list above has let no other
        // word pass; a new action needs an entry there and a branch here.
        const int form = action == QLatin1String("CALC") ? QerdanMainWindow::kVectorCalculator
            : action == QLatin1String("WIRE")            ? QerdanMainWindow::kWireCalculator
            : action == QLatin1String("ANALIZE")         ? QerdanMainWindow::kAnalysis
                                                         : QerdanMainWindow::kPaint;
        m_mainWindow->DisplayForm(form);
        return true;
    }
    case QerdanCommandLine::Command::None:
        break;
    }
    m_startMode = kModeNone;
    return true;
}

} // namespace Qerdan
