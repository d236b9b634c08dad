#include "programs/suite/UpdateModule.h"

#include "programs/older/IniFile.h"
#include "programs/older/SettingsFolder.h"
#include "programs/suite/CommonCode.h"
#include "programs/suite/UpdateOptions.h"

#include "zelk/utils/Log.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Suite {

QString UpdateModule::SelectWebServer(const UpdateOptions& options)
{
    const int site = options.ServerWeb();
    if (site < 0 || site > 3)
        return QString();
    return CommonCode::IniRead(QStringLiteral("Siti"), QString::number(site), options.FilePath(), true);
}

QStringList UpdateModule::ObjectSections(const QString& listPath)
{
    QStringList sections;
    for (int key = 0; key < 100; ++key) {
        const QString name = Older::IniFile::Read(listPath, QStringLiteral("Objects"), QStringLiteral("%1").arg(key, 2, 10, QLatin1Char('0')));
        // An object named under several keys is checked and installed once.
        if (!name.isEmpty() && !sections.contains(name, Qt::CaseInsensitive))
            sections << name;
    }
    return sections;
}

bool UpdateModule::IsContainedName(const QString& name)
{
    QString text = name;
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (text.startsWith(QLatin1Char('/')) || (text.size() > 1 && text.at(1) == QLatin1Char(':')))
        return false;
    const QStringList parts = text.split(QLatin1Char('/'));
    return !parts.contains(QStringLiteral(".."));
}

bool UpdateModule::ReadObjectInfo(const QString& listPath, const QString& section, const QString& programFolder,
    PackageObject& object, QString& error)
{
    auto text = [&](const char* key) { return Older::IniFile::Read(listPath, section, QString::fromLatin1(key)); };
    object = PackageObject();
    object.section = section;
    object.status = static_cast<qint16>(CommonCode::LeadingNumber(text("Status")));
    object.group = text("Group");
    object.realName = text("RealName");
    object.upgradeVersion = text("UpgradeVersion");
    object.versionUpgradable = text("VersionUpgradable");
    object.label = text("Label");
    const QString relative = text("Path");
    object.type = text("Type");
    object.queryVersion = text("QueryVersion");
    object.actions = text("Actions");
    object.backUp = static_cast<qint16>(CommonCode::LeadingNumber(text("BackUp")));
    object.zipFile = text("ZipFile");
    object.size = CommonCode::LeadingNumber(text("Size"), 2147483647);
    object.digest = Older::PackageCheck::Digest::FromText(text("Bytes"), text("Sha256"));
    const std::pair<const char*, QString> names[] = {
        { "Path", relative }, { "RealName", object.realName }, { "ZipFile", object.zipFile } };
    for (const auto& [key, value] : names) {
        if (!IsContainedName(value)) {
            error = QStringLiteral("%1: object %2 has %3 \"%4\", which leaves its folder").arg(listPath, section, QString::fromLatin1(key), value);
            return false;
        }
    }
    QString folder = relative;
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    object.path = programFolder + folder;
    return true;
}

bool UpdateModule::SaveList(const QByteArray& text, const QString& listPath, QString& error)
{
    QSaveFile file(listPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(text + "\r\n") != text.size() + 2 || !file.commit()) {
        error = QStringLiteral("%1: %2").arg(listPath, file.errorString());
        return false;
    }
    return true;
}

QString UpdateModule::LogPath(const UpdateOptions& options)
{
    QString name = options.LogFile();
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String("..") || name == QLatin1String("."))
        name = QString::fromLatin1(UpdateOptions::kDefaultLogFile);
    return Older::SettingsFolder::Path() + name;
}

void UpdateModule::WriteLog(const UpdateOptions& options, const QString& text)
{
    const QString path = LogPath(options);
    QFile log(path);
    // Names and reasons are quoted escaped: none of them can start a line of its own.
    const QByteArray line = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss ")).toUtf8()
        + Zelk::Utils::EscapeLogText(text.toUtf8()) + '\n';
    if (!Older::SettingsFolder::Ensure() || !log.open(QIODevice::WriteOnly | QIODevice::Append) || log.write(line) != line.size())
        Zelk::Utils::Log("UpdateModule: the update log %s cannot be written: %s", qPrintable(path), qPrintable(text));
}

} // namespace Suite
