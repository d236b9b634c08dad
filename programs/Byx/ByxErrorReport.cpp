/*
 * Supplies the shared error report with this program's title, log path, wording and help action.
 * Configure fills one settings object and passes it on, with Texts as the source of the wording.
 */
#include "programs/Byx/ByxErrorReport.h"

#include "programs/Byx/GeneralHelpers.h"
#include "programs/Byx/Messages.h"
#include "programs/older/LanguageTable.h"

namespace Byx {

// Each call reads the messages afresh, so the texts match what Messages returns at that time.
Older::ErrorReportTexts ByxErrorReport::Texts()
{
    Older::ErrorReportTexts t;
    t.windowTitle = Messages::Get(Msg::ErrorReporting);
    t.heading = Messages::Get(Msg::ErrorHandling);
    t.generalNote = Messages::Get(Msg::GeneralExplanation);
    t.logNote = Messages::Get(Msg::LogExplanation);
    t.repeatLabel = Messages::Get(Msg::RepeatExplanation);
    t.repeatButton = Messages::Get(Msg::Repeat);
    t.resumeLabel = Messages::Get(Msg::ResumeExplanation);
    t.resumeButton = Messages::Get(Msg::Resume);
    t.suspendLabel = Messages::Get(Msg::SuspendExplanation);
    t.suspendButton = Messages::Get(Msg::Suspend);
    t.endLabel = Messages::Get(Msg::EndExplanation);
    t.endButton = Messages::Get(Msg::Ends);
    t.copyTip = Messages::Get(Msg::CopyErrorMessage);
    t.logTip = Messages::Get(Msg::ShowLogFile);
    t.helpTip = Messages::Get(Msg::ShowHelpFile);
    return t;
}

void ByxErrorReport::Configure(const QString& logFilePath, const QString& programFolder)
{
    Older::ErrorReportSettings settings;
    settings.programTitle = QStringLiteral("Byx");
    settings.logFilePath = logFilePath;
    // The function itself is handed over, not its result, so no wording is fixed at this point.
    settings.texts = &ByxErrorReport::Texts;
    // The folder is captured by value, because the help action can run long after the
    // programFolder reference has ended.
    settings.showHelp = [programFolder] { GeneralHelpers::ShowHelpTopic(programFolder, QString()); };
    Older::ErrorReport::Configure(settings);
}

} // namespace Byx
