/*
 * Prepares what the updater needs before it can work: its paths, language, site address and backup
 * folder. Prepare fills the context in a fixed order, since later steps use the folder and the
 * language set by earlier ones.
 */
#include "programs/suite/UpdaterStartup.h"

#include "programs/older/LanguageTable.h"

#include "programs/suite/CommonCode.h"
#include "programs/suite/UpdateModule.h"
#include "programs/suite/UpdaterTexts.h"
#include "programs/suite/UpdateOptions.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/PackagedInstall.h"

#include <QDir>
#include <QFileInfo>

namespace Suite {

QString UpdaterStartup::ReadLanguage(const QString& byxIni)
{
    return Older::LanguageTable::StartCode(CommonCode::IniRead(QStringLiteral("Opzioni"), QStringLiteral("Lingua"), byxIni, true));
}

bool UpdaterStartup::Prepare(const QString& programFolder, const QString& byxIni, UpdaterContext& context, QString& error)
{
    context.programFolder = QDir::fromNativeSeparators(programFolder);
    // The paths below are made by plain joining: "/opt/byx" has to become "/opt/byx/" or the
    // journal would be "/opt/byxAU_Backup.ini".
    if (!context.programFolder.endsWith(QLatin1Char('/')))
        context.programFolder += QLatin1Char('/');
    context.baseAddress = UpdateModule::SelectWebServer(UpdateOptions(context.programFolder));
    // Read before the backup folder is tried, because the error text below is given in this
    // language.
    context.language = ReadLanguage(byxIni);
    context.journalPath = context.programFolder + QStringLiteral("AU_Backup.ini");
    context.backupFolder = context.programFolder + QStringLiteral("OLD/");
    context.fromPackage = Zelk::Utils::PackagedInstall::In(context.programFolder);
    // The paths are already filled in at this point, but for a packaged copy the backup folder
    // they name may not exist.
    if (context.fromPackage)
        return true;
    if (!QFileInfo(context.backupFolder).isDir() && !QDir().mkpath(context.backupFolder)) {
        error = UpdaterTexts::Get(UpdaterText::BackupFolderNotCreated, context.language).arg(QDir::toNativeSeparators(context.backupFolder));
        Zelk::Utils::Log("UpdaterStartup: %s", qPrintable(error));
        return false;
    }
    return true;
}

} // namespace Suite
