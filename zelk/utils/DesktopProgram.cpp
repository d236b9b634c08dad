#include "zelk/utils/DesktopProgram.h"

#include "zelk/Version.h"
#include "zelk/utils/ModalWindowGuard.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Zelk::Utils {

namespace {

// How often the smoke run looks at the windows, and how long it waits for them at most.
constexpr int kSmokePollMs = 100;
constexpr int kSmokeLimitMs = 120000;

// The visible top-level windows' titles, one a line; empty while none is shown.
QStringList ShownTitles()
{
    QStringList titles;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->isWindow() && !widget->windowTitle().isEmpty())
            titles << widget->windowTitle();
    return titles;
}

// Waits (bounded) until a shown window's title holds the expected text, or any window is shown when
// none is expected, prints the titles and quits: 0 when it came, 2 when it did not. A modal dialog
// up before then is accepted.
void StartSmokeQuit(const QString& expected)
{
    auto* timer = new QTimer(qApp);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, expected] {
        const QStringList titles = ShownTitles();
        // A first start's question (the language, say) is answered with its default. A question has
        // a title; a progress window without one goes away by itself.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        const bool question = dialog && !dialog->windowTitle().isEmpty();
        // Any window will do, but not a box before the program's window: quitting inside it would
        // end only the box's own loop, and the window after it would stay.
        const bool found = expected.isEmpty() ? !titles.isEmpty() && !question : titles.join(QLatin1Char('\n')).contains(expected);
        if (!found && clock.elapsed() < kSmokeLimitMs) {
            if (question) {
                std::printf("answered: %s\n", qPrintable(dialog->windowTitle()));
                dialog->accept();
            }
            return;
        }
        timer->stop();
        for (const QString& title : titles)
            std::printf("shown: %s\n", qPrintable(title));
        std::fflush(stdout);
        QCoreApplication::exit(found ? 0 : 2);
    });
    timer->start(kSmokePollMs);
}

// The arguments the application object sees (those before "--") and the ones after it, which are
// files whatever they look like; set by Prepare.
int g_qtArgumentCount = 0;
QStringList g_afterOptions;

// The index of the "--" that ends the options, or argc.
int OptionsEnd(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--") == 0)
            return i;
    return argc;
}

// In the language of the translators a program installed first, else in English.
QString HelpText(const DesktopProgram::Identity& identity)
{
    return QCoreApplication::translate("DesktopProgram", "Usage: %1 %2")
               .arg(QLatin1String(identity.command), QLatin1String(identity.usage))
        + QLatin1Char('\n') + QCoreApplication::translate("DesktopProgram", identity.summary)
        + QStringLiteral("\n\n  --help     ") + QCoreApplication::translate("DesktopProgram", "show this text and end")
        + QStringLiteral("\n  --version  ") + QCoreApplication::translate("DesktopProgram", "show the version and end")
        + QLatin1Char('\n');
}

} // namespace

QString DesktopProgram::Answer(int argc, char** argv, const Identity& identity)
{
    for (int i = 1; i < OptionsEnd(argc, argv); ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return HelpText(identity);
        if (std::strcmp(argv[i], "--version") == 0)
            return QStringLiteral("%1 %2\n").arg(QLatin1String(identity.command), QStringLiteral(ZELK_VERSION_STRING));
    }
    return QString();
}

int DesktopProgram::QtOptionLength(int argc, char** argv, int index)
{
    // The options QGuiApplication, QApplication and the X11 platform take out of the command line,
    // with one dash or two; the first group is followed by a value.
    static const char* const withValue[] = { "platform", "platformpluginpath", "platformtheme", "plugin",
        "qwindowgeometry", "geometry", "qwindowtitle", "title", "qwindowicon", "icon", "session", "style",
        "stylesheet", "display", "name", "visual" };
    static const char* const alone[] = { "reverse", "widgetcount", "nograb", "dograb", "sync", "testability", "qdevel" };
    const char* argument = argv[index];
    if (argument[0] != '-')
        return 0;
    const char* name = argument + (argument[1] == '-' ? 2 : 1);
    for (const char* option : alone)
        if (std::strcmp(name, option) == 0)
            return 1;
    for (const char* option : withValue) {
        const std::size_t length = std::strlen(option);
        if (std::strncmp(name, option, length) != 0)
            continue;
        if (name[length] == '=')
            return 1;
        if (name[length] == '\0')
            return index + 1 < argc ? 2 : 1;
    }
    return std::strncmp(name, "qmljsdebugger=", 14) == 0 ? 1 : 0;
}

QString DesktopProgram::UnknownOption(int argc, char** argv)
{
    int first = 1;
    while (first < argc) {
        const int length = QtOptionLength(argc, argv, first);
        if (length == 0)
            break;
        first += length;
    }
    if (first >= argc || argv[first][0] != '-' || std::strcmp(argv[first], "--") == 0)
        return QString();
    const QString argument = QString::fromLocal8Bit(argv[first]);
    return QFileInfo::exists(argument) ? QString() : argument;
}

QStringList DesktopProgram::Arguments()
{
    return QCoreApplication::arguments() + g_afterOptions;
}

int& DesktopProgram::QtArgumentCount() { return g_qtArgumentCount; }

bool DesktopProgram::Prepare(int argc, char** argv, const Identity& identity)
{
    g_qtArgumentCount = OptionsEnd(argc, argv);
    g_afterOptions.clear();
    for (int i = g_qtArgumentCount + 1; i < argc; ++i)
        g_afterOptions << QString::fromLocal8Bit(argv[i]);
    const QString answer = Answer(argc, argv, identity);
    if (!answer.isEmpty()) {
        std::fputs(answer.toLocal8Bit().constData(), stdout);
        return true;
    }
    const QString unknown = UnknownOption(argc, argv);
    if (!unknown.isEmpty()) {
        const QString refusal = QStringLiteral("%1: unknown option %2\n").arg(QLatin1String(identity.command), unknown)
            + HelpText(identity);
        std::fputs(refusal.toLocal8Bit().constData(), stderr);
        std::exit(2);
    }
    // Sizes in device-independent pixels, pictures drawn at the screen's scale.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    return false;
}

QString DesktopProgram::IconPath(const QString& desktopName)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("icons/") + desktopName + QStringLiteral(".svg"));
}

void DesktopProgram::Identify(const Identity& identity)
{
    const QString name = QLatin1String(identity.desktopName);
    QGuiApplication::setDesktopFileName(name);
    // The installed theme's icon first, the one beside the program when it runs from the build tree.
    const QString path = IconPath(name);
    const QIcon icon = QIcon::fromTheme(name, QFileInfo::exists(path) ? QIcon(path) : QIcon());
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);
    ModalWindowGuard::Install();
    if (qEnvironmentVariableIsSet("ZELK_SMOKE_QUIT"))
        StartSmokeQuit(qEnvironmentVariable("ZELK_SMOKE_QUIT"));
}

} // namespace Zelk::Utils
