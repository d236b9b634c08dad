#include "programs/older/ErrorReport.h"

#include "programs/older/ErrorReportWindow.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/StringUtils.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdlib>

namespace Older {

namespace {

ErrorReportSettings& Current()
{
    static ErrorReportSettings settings;
    return settings;
}

bool g_handlingOn = false;

const QString kSection = QStringLiteral(" \u00A7 ");

} // namespace

void ErrorReport::Configure(const ErrorReportSettings& settings) { Current() = settings; }

const ErrorReportSettings& ErrorReport::Settings() { return Current(); }

void ErrorReport::SetHandlingOn(bool on) { g_handlingOn = on; }

bool ErrorReport::IsHandlingOn() { return g_handlingOn; }

QString ErrorReport::ErrorText(const RunError& error, const QString& location, const QString& details)
{
    QString text = location + kSection + error.description + QStringLiteral(" (") + QString::number(error.number)
        + QStringLiteral(") in ") + QString::number(error.line);
    if (!details.isEmpty())
        text += QStringLiteral("\r\n") + details;
    return text;
}

bool ErrorReport::AppendLogLine(const QString& path, const QDateTime& time, const QString& title, const QString& text)
{
    const QString line = time.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + kSection + title + kSection + text
        + QStringLiteral("\r\n");
    const std::string bytes = Zelk::Utils::StringUtils::WStringToLocal(line.toStdWString());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)
        || file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        Zelk::Utils::Log("ErrorReport: cannot append to the error log %s: %s", qPrintable(path),
            qPrintable(file.errorString()));
        return false;
    }
    return true;
}

ErrorDecision ErrorReport::Display(const RunError& error, const QString& location, const QString& details)
{
    if (error.number == RunError::kInvalidCall)
        return ErrorDecision::Quiet;
    const ErrorReportSettings& settings = Current();
    const QString text = ErrorText(error, location, details);
    const QString title = settings.programTitle.isEmpty() ? QCoreApplication::applicationName() : settings.programTitle;
    const QDateTime time = settings.clock ? settings.clock() : QDateTime::currentDateTime();
    if (!settings.logFilePath.isEmpty())
        AppendLogLine(settings.logFilePath, time, title, text);

    ErrorReportWindow window(settings.texts ? settings.texts() : ErrorReportTexts(), text, settings.logFilePath,
        settings.showHelp);
    Zelk::Components::UserDialogs::Current().ExecDialog(&window);
    return window.Decision();
}

void ErrorReport::EndProgram()
{
    if (Current().endProgram)
        Current().endProgram();
    else
        std::exit(0);
}

} // namespace Older
