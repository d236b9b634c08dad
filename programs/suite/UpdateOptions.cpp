/*
 * Reads and writes the update settings kept in the program folder, and derives from them the
 * folders, the key path and the list of files that packages must leave alone. Reads go through
 * Text and changes through Set, so the section name and the rule for packaged copies each sit in
 * one place. An unset folder or log name is replaced by its default when it is read, and the
 * default is not written back.
 */
#include "programs/suite/UpdateOptions.h"

#include "programs/older/PackageCheck.h"
#include "programs/older/PrivatePath.h"
#include "programs/older/ProgramFolderCode.h"
#include "programs/older/SettingsFolder.h"
#include "programs/older/SignedList.h"
#include "programs/suite/CommonCode.h"
#include "programs/suite/UpdaterTexts.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/PackagedInstall.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Suite {

namespace {

const QString kSection = QStringLiteral("Opzioni");

} // namespace

UpdateOptions::UpdateOptions(const QString& programFolder)
    : m_file(QDir(programFolder).filePath(QStringLiteral("AutomaticUpdate.ini")))
    , m_fromPackage(Zelk::Utils::PackagedInstall::In(programFolder))
{
}

QString UpdateOptions::Text(const char* key) const
{
    return CommonCode::IniRead(kSection, QString::fromLatin1(key), m_file, false);
}

int UpdateOptions::Number(const char* key) const { return CommonCode::LeadingNumber(Text(key)); }

bool UpdateOptions::Set(const char* key, const QString& value)
{
    // The flag was taken once in the constructor, so a packaged copy gets false before the file is
    // touched, while the getters still read it.
    if (m_fromPackage)
        return false;
    return CommonCode::IniWrite(kSection, QString::fromLatin1(key), value, m_file);
}

int UpdateOptions::AccessType() const { return Number("AccessType"); }
// The value is cut to 16 bits before it is written: 2 is stored as "2", but 70000 becomes 70000 -
// 65536 = 4464.
bool UpdateOptions::SetAccessType(int value) { return Set("AccessType", QString::number(static_cast<qint16>(value))); }
QString UpdateOptions::Proxy() const { return Text("Proxy"); }
bool UpdateOptions::SetProxy(const QString& value) { return Set("Proxy", value); }
int UpdateOptions::ServerWeb() const { return Number("ServerWeb"); }
bool UpdateOptions::SetServerWeb(int value) { return Set("ServerWeb", QString::number(static_cast<qint16>(value))); }

QString UpdateOptions::RedistFolder() const
{
    const QString value = Text("RedistFolder");
    if (value.isEmpty())
        return DefaultRedistFolder();
    return value;
}

QString UpdateOptions::DefaultRedistFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/TByx/");
}

bool UpdateOptions::EnsureRedistFolder() const
{
    // The tests stop at the first that holds: a configured folder is accepted without looking
    // whether it exists, and MakeFolder runs only when the default one is absent.
    return !Text("RedistFolder").isEmpty() || QFileInfo(DefaultRedistFolder()).isDir()
        || Older::PrivatePath::MakeFolder(DefaultRedistFolder());
}

bool UpdateOptions::SetRedistFolder(const QString& value) { return Set("RedistFolder", value); }

QString UpdateOptions::LogFile() const
{
    const QString value = Text("LogFile");
    return value.isEmpty() ? QString::fromLatin1(kDefaultLogFile) : value;
}

bool UpdateOptions::SetLogFile(const QString& value) { return Set("LogFile", value); }

QString UpdateOptions::PublicKey() const
{
    QString path, error;
    Older::PackageCheck::KeyBeside(m_file, Text("PublicKey"), path, error);
    return path;
}

// Repeats the lookup of PublicKey and returns its other result. An empty path alone does not tell
// an unset key from a refused one, so a caller has to ask here too.
QString UpdateOptions::PublicKeyError() const
{
    QString path, error;
    Older::PackageCheck::KeyBeside(m_file, Text("PublicKey"), path, error);
    return error;
}

QString UpdateOptions::SignatureText(const QString& languageCode) const
{
    QString key, refused;
    Older::PackageCheck::KeyBeside(m_file, Text("PublicKey"), key, refused);
    // The refusal is tested first, because a refused name also leaves the key empty and would
    // otherwise be reported as signatures being off.
    if (!refused.isEmpty())
        return refused;
    return key.isEmpty() ? UpdaterTexts::Get(UpdaterText::SignaturesOff, languageCode).arg(QDir::toNativeSeparators(m_file))
                         : UpdaterTexts::Get(UpdaterText::SignaturesOn, languageCode).arg(QDir::toNativeSeparators(key));
}

QString UpdateOptions::SeenListsFile() { return Older::SettingsFolder::Path() + QLatin1String(Older::SignedList::kSeenFileName); }

QStringList UpdateOptions::ProtectedFiles(bool updaterItself) const
{
    // The absolute folder makes the paths built from it independent of the current directory, even
    // when the program folder was given as a relative path.
    const QDir folder = QFileInfo(m_file).absoluteDir();
    QStringList files { PublicKey(), m_file, SeenListsFile(), folder.filePath(QStringLiteral("AU_Backup.ini")),
        folder.filePath(QStringLiteral("OLD")) + QLatin1Char('/') };
    files << Older::ProgramFolderCode::GuardedPaths(folder.absolutePath(), true);
    if (!updaterItself) {
        const QString updater = folder.filePath(QLatin1String(kUpdaterSection));
        files << updater << Zelk::Utils::FileUtils::VersionTextPath(updater);
    }
    return files;
}

} // namespace Suite
