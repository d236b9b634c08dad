#include "programs/Byx/ByxUpdate.h"

#include "programs/Byx/Messages.h"
#include "programs/Byx/Options.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/PackagedInstall.h"

namespace Byx {

ByxUpdate::ByxUpdate(
    const QString& iniPath, const QString& settingsFolder, const Older::UpdateCheck::Version& installed)
    : fromPackage(Zelk::Utils::PackagedInstall::ThisProgram())
    , m_iniPath(iniPath)
    , m_settingsFolder(settingsFolder)
    , m_installed(installed)
{
}

Older::UpdateCheck::Version ByxUpdate::InstalledVersion(const QString& programFile)
{
    return Older::UpdateCheck::Version::Parse(Zelk::Utils::FileUtils::GetFileVersionText(programFile));
}

QString ByxUpdate::LineText(Outcome outcome, const QString& offered)
{
    switch (outcome) {
    case Outcome::FromPackageManager:
        return Messages::Get(Msg::UpdateFromPackageManager).arg(offered);
    case Outcome::ThroughPackageManager:
        return Messages::Get(Msg::UpdatesThroughPackageManager);
    case Outcome::NotPossible:
        return Messages::Get(Msg::CannotCheckUpdates);
    case Outcome::UpToDate:
        return Messages::Get(Msg::ProgramUpdated);
    case Outcome::Cancelled:
        return Messages::Get(Msg::UpdatesCanceled);
    default:
        return QString();
    }
}

Older::UpdateCheck::Texts ByxUpdate::Texts()
{
    Older::UpdateCheck::Texts texts;
    texts.title = Messages::Get(Msg::Update);
    texts.offer = [](const QString& version) { return Messages::UpdateOffer(version); };
    texts.closing = Messages::Get(Msg::ClosedForUpdating);
    texts.line = &ByxUpdate::LineText;
    texts.download.info = Messages::Get(Msg::AutomaticUpdateNote);
    texts.download.update = Messages::Get(Msg::Update);
    texts.download.stop = Messages::Get(Msg::Stop);
    texts.download.antivirus = Messages::Get(Msg::AntivirusNote);
    texts.download.browser = Messages::Get(Msg::DownloadWithBrowser);
    texts.download.cancelClose = Messages::Get(Msg::CancelAndClose);
    return texts;
}

ByxUpdate::Outcome ByxUpdate::check_update(
    QWidget* parent, const OptionsRecord& options, bool beta, bool force, const SetLine& setLine)
{
    const Older::UpdateService service = Older::UpdateService::FromSettings(
        m_iniPath, QStringLiteral("Byx"), QString::fromLatin1(kVersionFile));
    Older::UpdateCheck check(service, m_settingsFolder, m_installed);
    check.texts = Texts();
    if (startProgram)
        check.startProgram = startProgram;
    check.fromPackage = fromPackage;
    const Outcome outcome
        = check.Run(parent, beta && Options::LeadingNumber(options.sonoUnBetaTester) == 1, force);
    if (!check.Reason().isEmpty())
        Zelk::Utils::Log("ByxUpdate: %s", qPrintable(check.Reason()));
    const QString text = LineText(outcome, check.Offered());
    if (!text.isEmpty() && setLine)
        setLine(text, Older::UpdateCheck::LineColour(outcome) == Older::UpdateCheck::kGreen ? QColor(0, 128, 0) : QColor(255, 0, 0));
    return outcome;
}

} // namespace Byx
