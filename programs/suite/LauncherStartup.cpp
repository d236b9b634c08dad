/*
 * Prepares the launcher's settings file and reads or stores the language kept in it.
 * PrepareSettings belongs before the others, since it makes the folder and the first copy of the
 * file they use.
 */
#include "programs/suite/LauncherStartup.h"

#include "programs/older/LanguageTable.h"

#include "programs/older/PrivatePath.h"
#include "programs/suite/CommonCode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Suite {

bool LauncherStartup::PrepareSettings(LauncherContext& context, QString& error)
{
    if (!QFileInfo(context.settingsFolder).isDir() && !QDir().mkpath(context.settingsFolder)) {
        error = QStringLiteral("The settings folder %1 cannot be created.").arg(QDir::toNativeSeparators(context.settingsFolder));
        return false;
    }
    const QString shipped = context.programFolder + QStringLiteral("Byx.ini");
    // Without a shipped file nothing is copied and the call still succeeds.
    if (!QFileInfo::exists(context.settingsFile) && QFileInfo(shipped).isFile() && !QFile::copy(shipped, context.settingsFile)) {
        error = QStringLiteral("%1 cannot be copied to %2.").arg(QDir::toNativeSeparators(shipped), QDir::toNativeSeparators(context.settingsFile));
        return false;
    }
    // The settings may hold the password's digest: the user's alone.
    if (QFileInfo::exists(context.settingsFile))
        Older::PrivatePath::Restrict(context.settingsFile);
    return true;
}

int LauncherStartup::CommandLineLanguage(const QStringList& arguments)
{
    // Joining all arguments makes any extra one spoil the match: "IT" and "x" become "IT x" and
    // give kNoLanguage.
    const QString line = arguments.join(QLatin1Char(' '));
    if (line == QLatin1String("IT"))
        return 0;
    if (line == QLatin1String("EN"))
        return 1;
    return kNoLanguage;
}

QString LauncherStartup::ReadLanguage(const QString& settingsFile)
{
    // StartCode turns the stored text into the code the launcher starts with.
    return Older::LanguageTable::StartCode(CommonCode::IniRead(QStringLiteral("Opzioni"), QStringLiteral("Lingua"), settingsFile, true));
}

bool LauncherStartup::SetLanguage(int number, LauncherContext& context)
{
    bool written = true;
    if (number == 0 || number == 1) {
        context.language = number == 0 ? QStringLiteral("IT") : QStringLiteral("EN");
        written = CommonCode::IniWrite(QStringLiteral("Language"), QStringLiteral("Set"),
            number == 0 ? QStringLiteral("Italiano") : QStringLiteral("English"), context.settingsFile);
    }
    // This write stands before "&& written" so that it is tried even when the first one failed;
    // the result is true only if both succeeded. Another number rewrites the language already in
    // context.
    return CommonCode::IniWrite(QStringLiteral("Opzioni"), QStringLiteral("Lingua"), context.language, context.settingsFile) && written;
}

} // namespace Suite
