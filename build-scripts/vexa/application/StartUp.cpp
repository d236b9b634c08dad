#include "application/StartUp.h"

#include "application/HandOverBlock.h"
#include "zelk/utils/KeychainSecretStore.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/UserDialogs.h"

#include "translations/LanguageResources.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/LaboratoryMailSettings.h"
#include "zelk/applicationsettings/MessageHistory.h"
#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/brackets/BracketSettings.h"
#include "zelk/components/tabframe/AlignersToothDistancesObject.h"
#include "zelk/components/window/LanguageDialog.h"
#include "zelk/components/window/MessageWidget.h"
#include "zelk/components/window/SplashScreen.h"
#include "zelk/math/MathLog.h"
#include "zelk/studies/GeometryJobGenerateRusianCard.h"
#include "zelk/utils/DesktopProgram.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/ProgramLogPrefix.h"
#include "zelk/utils/PackagedInstall.h"
#include "zelk/utils/SharedMemoryValue.h"
#include "zelk/utils/Updater.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QSharedMemory>

#include <cstdlib>
#include <ctime>
#include <memory>

static void InitialiseProgramResources() { Q_INIT_RESOURCE(vexaplan); }

namespace Vexa {

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;

// The math area cannot reach the log file itself; its lines go through here.
void WriteMathLogLine(const char* line) { Zelk::Utils::Log("%s", line); }

} // namespace

void StartUp::PrepareProcess()
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    qSetMessagePattern(QStringLiteral("%{time HH:mm:ss} %{type} %{function}: %{message}"));
    Settings& settings = Settings::Instance();
    // A copy from the system's package is updated by the package manager: no update program starts.
    if (Zelk::Utils::PackagedInstall::ThisProgram())
        settings.SetDisableUpdate(true);
    settings.CreateWorkingDirectories();
    // Process-wide values made here in a known order rather than while statics are initialised.
    Zelk::ApplicationSettings::MessageHistory::SetUp();
    Zelk::Brackets::BracketSettings::SetUpLastUsedLibrary();
    Zelk::Utils::SetProgramLogFilePrefix(settings.GetLogsDirectory() + settings.GetProductName());
    Zelk::Math::SetMathLogSink(&WriteMathLogLine);
    // A new bracket without a library gets the first bracket pack until the user picks one.
    Zelk::Brackets::BracketSettings::SetLastUsedLibrary(Zelk::Brackets::BracketCatalogue::GetFirstLibraryNumber());
    // The set-up distances that the scene and the study ask for are the treatment tabs' worker's.
    Zelk::Components::RegisterSetupDistancesCalculator();
    // The scene's clinical card PDF needs the study's file path and the card job of the study layer.
    Zelk::Geometry::RegisterMedicalCardServices();

    const std::string folder
        = Zelk::Utils::FileUtils::GetDirectory(Zelk::Utils::FileUtils::GetExecutablePathLocal8Bit());
    const QString directory = QString::fromLocal8Bit(folder.c_str());
    QCoreApplication::addLibraryPath(directory);
    QCoreApplication::addLibraryPath(directory + QStringLiteral("/platforms"));
    QCoreApplication::addLibraryPath(directory + QStringLiteral("/imageformats"));
    Zelk::Utils::Log("%s", folder.c_str());
}

StartUp::StartUp() { InitialiseProgramResources(); }

// The window goes before the splash screen and the lock, which marks this copy until the end.
StartUp::~StartUp()
{
    m_mainWindow.reset();
    m_splash.reset();
    if (m_handOverBlock) {
        Settings::Instance().SharedMemory = nullptr;
        m_handOverBlock.reset();
    }
    if (m_secretStore) {
        Settings::Instance().SetSecretStore(nullptr);
        Zelk::ApplicationSettings::LaboratoryMailSettings::SetSecretStore(nullptr);
    }
}

QString StartUp::GetLockFilePath()
{
    return QString::fromStdWString(Settings::Instance().GetApplicationDataDirectory()) + QStringLiteral("vexaplan.lock");
}

bool StartUp::Run(const QStringList& arguments)
{
    Settings& settings = Settings::Instance();
    QCoreApplication::setOrganizationName(QString::fromStdWString(settings.GetCompanyName()));
    QCoreApplication::setApplicationName(QString::fromStdWString(settings.GetProductName()));
    // Passwords go to the desktop's keyring, which needs the application object.
    m_secretStore = std::make_unique<Zelk::Utils::KeychainSecretStore>(QString::fromStdWString(settings.GetProductName()));
    settings.SetSecretStore(m_secretStore.get());
    Zelk::ApplicationSettings::LaboratoryMailSettings::SetSecretStore(m_secretStore.get());
    Zelk::Utils::Log("Argc : %d", arguments.size());

    QString uuid = QStringLiteral("xxxx");
    // A calling program hands over a file and its key; a second file (two scans dropped on the
    // launcher) is no key, and the first file opens as it would alone.
    if (arguments.size() >= 3 && !HandOverBlock::IsValidKey(arguments.at(2)))
        Zelk::Utils::Log("Only the first file is opened; the other arguments are left: %s",
            arguments.mid(2).join(QLatin1Char(' ')).toUtf8().constData());
    else if (arguments.size() >= 3) {
        Zelk::Utils::Log("File name to load: %s", arguments.at(1).toUtf8().constData());
        uuid = arguments.at(2);
        Zelk::Utils::Log("Uuid : %s", uuid.toUtf8().constData());
        settings.StartedWithHandOverFile = true;
    }
    Zelk::Utils::Log("%s", QCoreApplication::libraryPaths().join(QLatin1Char(',')).toUtf8().constData());

    // The answer arrives later in the event loop; nothing waits for it.
    m_updater = std::make_unique<Zelk::Utils::Updater>();
    m_updater->IsNeverVersionOnServer();

    ApplyStyleSheet();
    ChooseLanguage();
    RegisterLanguageResources();
    settings.InstallTranslators();

    m_splash = std::make_unique<Zelk::Components::SplashScreen>(
        QPixmap(QStringLiteral(":/resources/splash.png")), Qt::WindowFlags());
    m_splash->showMessage(QCoreApplication::translate("QLabel", "Software initialization. Please wait..."),
        Qt::AlignBottom | Qt::AlignHCenter, QColor(0xa8, 0xb0, 0xe5));
    m_splash->show();
    QCoreApplication::processEvents();

    ShowServerMessages();
    m_mainWindow = std::make_unique<MainWindow>();
    if (settings.StartedWithHandOverFile && !uuid.isEmpty())
        HandOver(uuid);
    if (!IsOnlyCopy()) {
        m_splash->close();
        return false;
    }
    QObject::connect(qApp, &QApplication::focusChanged, m_mainWindow.get(), &MainWindow::FocusChangedSlot);
    ApplyLocale();
    m_mainWindow->showMaximized();
    m_splash->finish(m_mainWindow.get());
    Zelk::Utils::Log("Main window shown");

    // The file's boxes (the import options, a load error) come after the window's own.
    MainWindow* window = m_mainWindow.get();
    if (MainWindow::IsRunningFromCD())
        window->AfterStartBoxes([window] { window->OpenStudyFile(MainWindow::GetCDStudyPath()); });
    else if (arguments.size() >= 2)
        window->AfterStartBoxes([window, path = arguments.at(1).toStdWString()] { window->OpenCommandLineFile(path); });
    return true;
}

QByteArray& StartUp::ServerMessagesText()
{
    static QByteArray text;
    return text;
}

std::vector<Zelk::ApplicationSettings::ServerMessage> StartUp::ParseServerMessages(const QByteArray& text)
{
    std::vector<Zelk::ApplicationSettings::ServerMessage> messages;
    const QJsonArray array = QJsonDocument::fromJson(text).array();
    for (const QJsonValue& element : array) {
        if (!element.isObject()) {
            Zelk::Utils::Log("Invalid JSON object");
            continue;
        }
        const QJsonObject object = element.toObject();
        messages.push_back({ object.value(QStringLiteral("id")).toInt(), object.value(QStringLiteral("message")).toString(),
            object.value(QStringLiteral("href")).toString(), object.value(QStringLiteral("url")).toString() });
    }
    if (messages.empty())
        Zelk::Utils::Log("Ivalid JSON array");
    return messages;
}

void StartUp::ShowServerMessages()
{
    if (ServerMessagesText().isEmpty())
        return;
    const auto messages = ParseServerMessages(ServerMessagesText());
    if (messages.empty())
        return;
    Zelk::Components::MessageWidget widget(messages, nullptr);
    widget.Run();
}

void StartUp::ApplyStyleSheet()
{
    QFile file(Settings::GetStyleSheetPath(Settings::Instance().GetLayout()));
    QString styleSheet;
    if (file.open(QIODevice::ReadOnly))
        styleSheet = QString::fromUtf8(file.readAll());
    MainWindow::ApplySkinPalette(Settings::Instance().GetLayout());
    qApp->setStyleSheet(styleSheet);
}

void StartUp::ChooseLanguage()
{
    Settings& settings = Settings::Instance();
    if (settings.GetLanguage() != 0)
        return;
    // The question speaks the desktop's language, the one it offers; the chosen one is installed
    // after it.
    RegisterLanguageResources();
    settings.InstallTranslators();
    Zelk::Components::LanguageDialog dialog(nullptr);
    dialog.exec();
    QCoreApplication::removeTranslator(settings.GetProgramTranslator());
    QCoreApplication::removeTranslator(settings.GetQtTranslator());
}

void StartUp::HandOver(const QString& uuid)
{
    m_handOverBlock = HandOverBlock::Create(uuid, static_cast<qint64>(m_mainWindow->winId()));
}

bool StartUp::IsOnlyCopy()
{
    Settings& settings = Settings::Instance();
    if (!settings.GetAllowOnly1Copy())
        return true;
    // A lock left by a copy that was killed names a process that is gone, so it does not count.
    m_copyLock = std::make_unique<QLockFile>(GetLockFilePath());
    m_copyLock->setStaleLockTime(0);
    if (m_copyLock->tryLock(0))
        return true;
    m_copyLock.reset();
    Zelk::Utils::Log("Application is already running!");
    UserDialogs::Current().ShowCritical(m_mainWindow.get(), QString::fromStdWString(settings.GetProductTitle()),
        QCoreApplication::translate("QLabel", "Application is already running!"));
    return false;
}

void StartUp::ApplyLocale() { m_mainWindow->ApplyLocale(); }

int RunProgram(int argc, char* argv[])
{
    const Zelk::Utils::DesktopProgram::Identity identity { "vexaplan", "vexaplan",
        QT_TRANSLATE_NOOP("DesktopProgram", "The orthodontic planning program."),
        "[<study>.vexa | <laboratory model>.qvr | <study>.qvs | <scan>.stl | <scan>.ply | <scan>.obj]" };
    // "--help" speaks the language the windows would, the chosen or the desktop's: its translators
    // need an application object, made for the answer alone.
    std::unique_ptr<QCoreApplication> answering;
    if (!Zelk::Utils::DesktopProgram::Answer(argc, argv, identity).isEmpty()) {
        answering = std::make_unique<QCoreApplication>(argc, argv);
        RegisterLanguageResources();
        Settings::Instance().InstallTranslators();
    }
    if (Zelk::Utils::DesktopProgram::Prepare(argc, argv, identity))
        return 0;
    StartUp::PrepareProcess();
    QApplication application(Zelk::Utils::DesktopProgram::QtArgumentCount(), argv);
    Zelk::Utils::DesktopProgram::Identify(identity);
    int exitCode = -1;
    bool restart = false;
    {
        StartUp startUp;
        if (startUp.Run(Zelk::Utils::DesktopProgram::Arguments())) {
            exitCode = QApplication::exec();
            Settings::Instance().SaveSettings();
            restart = startUp.GetMainWindow()->IsRestartRequested();
        }
    }
    // Started only now that this copy's lock is gone, with the same arguments and no shell.
    if (restart) {
        // Behind "--", a file's name is never taken for an option.
        QStringList arguments = Zelk::Utils::DesktopProgram::Arguments().mid(1);
        if (!arguments.isEmpty())
            arguments.prepend(QStringLiteral("--"));
        if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments))
            Zelk::Utils::Log("Could not start the program again");
    }
    return exitCode;
}

} // namespace Vexa
