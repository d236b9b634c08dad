/*
 * Prepares the settings folder at the program's start and checks that the archive's folders and
 * files exist. Run stops with false when the folder cannot be had or the project template is
 * missing; in between it sets an unreadable ini aside, copies in the shipped one where none is
 * left, and loads the options. MissingArchiveItems and MissingArchiveMessage are separate steps:
 * the first gathers what is absent, the second turns such a list into the text to show.
 */
#include "programs/Byx/Startup.h"

#include "programs/Byx/ByxErrorReport.h"
#include "programs/Byx/Elemento.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/ObjectPicker.h"
#include "programs/older/ErrorReport.h"
#include "programs/older/IniFile.h"
#include "programs/older/PrivatePath.h"
#include "programs/older/SettingsFolder.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace Byx {

namespace {

// An existing target is left alone, so the user's own settings survive each start. The copy's
// result is not looked at here; Run checks afterwards that the template exists.
void CopyWhenMissing(const QString& programFolder, const QString& name)
{
    const QString target = QDir(Older::SettingsFolder::Path()).filePath(name);
    const QString source = QDir(programFolder).filePath(name);
    if (!QFileInfo::exists(target) && QFileInfo::exists(source))
        QFile::copy(source, target);
}

// A settings file that is no INI text is kept aside, never written over, and the settings start
// from the shipped ones: read as it is, it gives the defaults silently and every save keeps it broken.
void SetAsideUnreadableSettings()
{
    const QString path = Older::SettingsFolder::IniFilePath();
    const QString reason = Older::IniFile::Unreadable(path);
    if (reason.isEmpty())
        return;
    QString aside = path + QStringLiteral(".unreadable");
    // Looks for a free name, ".unreadable", then ".unreadable.1", ".unreadable.2" and so on,
    // because QFile::rename refuses a name that is taken.
    for (int n = 1; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".unreadable.%1").arg(n);
    if (!QFile::rename(path, aside)) {
        Zelk::Utils::Log("Byx: %s cannot be read (%s) nor set aside", qPrintable(path), qPrintable(reason));
        return;
    }
    Zelk::Utils::Log("Byx: %s cannot be read (%s): set aside as %s", qPrintable(path), qPrintable(reason), qPrintable(aside));
    Zelk::Components::UserDialogs::Current().ShowWarning(nullptr, Messages::Get(Msg::Warning),
        Messages::Get(Msg::SettingsSetAside).arg(QDir::toNativeSeparators(path), reason, QDir::toNativeSeparators(aside)));
}

} // namespace

QSize Startup::ScreenTwips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Fifteen twips a pixel: 1920 x 1080 gives 28800 x 16200. With no screen the fallback equals
    // 1280 x 960 pixels.
    return screen ? screen->size() * 15 : QSize(19200, 14400);
}

QString Startup::TemplatePath() { return QDir(Older::SettingsFolder::Path()).filePath(QStringLiteral("Byx.new")); }

bool Startup::Run(const QString& programFolder, OptionsRecord& options)
{
    Older::ErrorReport::SetHandlingOn(true);
    ByxErrorReport::Configure(Older::SettingsFolder::ErrorLogPath(), programFolder);
    // The ini and the template live in this folder, so a start without it ends here.
    if (!Older::SettingsFolder::Ensure()) {
        Zelk::Components::UserDialogs::Current().ShowCritical(nullptr, Messages::Get(Msg::Warning),
            Messages::Get(Msg::CannotRun) + QStringLiteral("\n") + Older::SettingsFolder::Path());
        return false;
    }
    Elemento::SetPalette(&ObjectPicker::Picture);
    // Comes before the copy: once the unreadable file is moved away its name is free, and the
    // shipped Byx.ini can take its place.
    SetAsideUnreadableSettings();
    CopyWhenMissing(programFolder, QStringLiteral("Byx.ini"));
    // It may hold the password's digest: the user's alone, as every later write keeps it.
    if (QFileInfo::exists(Older::SettingsFolder::IniFilePath()))
        Older::PrivatePath::Restrict(Older::SettingsFolder::IniFilePath());
    options = Options::Load(Older::SettingsFolder::IniFilePath(), programFolder, ScreenTwips());
    CopyWhenMissing(programFolder, QStringLiteral("Byx.new"));
    if (!QFileInfo::exists(TemplatePath())) {
        Zelk::Utils::Log("Byx: no project template in %s nor in %s", qPrintable(Older::SettingsFolder::Path()),
            qPrintable(programFolder));
        Zelk::Components::UserDialogs::Current().ShowCritical(nullptr, Messages::Get(Msg::Warning),
            Messages::Get(Msg::TemplateMissing));
        return false;
    }
    return true;
}

QStringList Startup::MissingArchiveItems(const QString& databaseFolder, const QString& projectsFolder)
{
    // Stays empty when nothing is missing. A missing database folder is reported together with
    // both files in it, so the list then has at least three entries.
    QStringList missing;
    const QString folder = Messages::Get(Msg::Folder) + QStringLiteral(" - ");
    const QString file = Messages::Get(Msg::File) + QStringLiteral(" - ");
    for (const QString& path : {databaseFolder, projectsFolder})
        if (!QFileInfo(path).isDir())
            missing << folder + path;
    for (const char* name : {"Data.MDW", "Data.mdb"}) {
        const QString path = QDir(databaseFolder).filePath(QString::fromLatin1(name));
        if (!QFileInfo(path).isFile())
            missing << file + path;
    }
    return missing;
}

QString Startup::MissingArchiveMessage(const QStringList& items)
{
    return Messages::Get(Msg::Warning) + QStringLiteral("\n\n") + Messages::Get(Msg::ItemsNotFound) + QLatin1Char('\n')
        + items.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + Messages::Get(Msg::CannotRun);
}

} // namespace Byx
