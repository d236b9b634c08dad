/*
 * Finds, reads and writes tooth template files as text lines ended by CR LF. PathOf picks the
 * file, preferring the user's folder to the shipped one, and Read and Write work on the path they
 * are given. Both folders can be overridden through state shared by the whole program.
 */
#include "programs/Byx_old/model/ToothTemplate.h"

#include "programs/older/FileLookup.h"
#include "programs/older/LanguageTable.h"
#include "programs/older/SettingsFolder.h"

#include "zelk/utils/StringUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLocale>
#include <QSaveFile>

namespace ByxOld {

namespace {

// Empty means no override; the default folder is then worked out at each call.
QString g_folder;
QString g_userFolder;

// A point's text form as the template files carry it on every machine: numbers with a point.
QString TemplateLine(const Punto3D& p)
{
    // The field order must match what SetDescrittore reads back. A visible point at (12.5, 3, 0),
    // colour 0 and pen 1, gives the fields 0, -1, 12.5, 3, 0, 1.
    const QChar field(0xFF), end(0xFE);
    const auto number = [](double v) { return QLocale::c().toString(v, 'g', 15); };
    return number(p.colore) + field + number(p.visibile ? -1 : 0) + field + number(p.X) + field + number(p.Y) + field + number(p.Z)
        + field + number(p.sezPenna) + end;
}

QByteArray TemplateBytes(const QString& text)
{
    return QByteArray::fromStdString(Zelk::Utils::StringUtils::WStringToLocal(text.toStdWString()));
}

} // namespace

QString ToothTemplate::Folder()
{
    return g_folder.isEmpty() ? QCoreApplication::applicationDirPath() : g_folder;
}

QString ToothTemplate::UserFolder()
{
    return g_userFolder.isEmpty() ? Older::SettingsFolder::Path() : g_userFolder;
}

QString ToothTemplate::PathOf(const QString& name)
{
    const Older::FileLookup::Match own = Older::FileLookup::Find(UserFolder(), name);
    return own.result == Older::FileLookup::Result::Found ? own.path : Older::FileLookup::Path(Folder(), name);
}

void ToothTemplate::SetFolder(const QString& folder)
{
    SetFolders(folder, folder);
}

void ToothTemplate::SetFolders(const QString& shipped, const QString& user)
{
    g_folder = shipped;
    g_userFolder = user;
}

bool ToothTemplate::Read(const QString& path, QString& error)
{
    QFile file(path);
    // Opened without text translation, as the split below needs the CR LF pairs intact.
    if (!file.open(QIODevice::ReadOnly)) {
        error = QFileInfo::exists(path) ? Older::LanguageTable::Pick("Il modello %1 non si può leggere.", "The template %1 cannot be read.").arg(path)
                                        : Older::FileLookup::MissingText(path);
        return false;
    }
    // One byte a character in the files' code page, the separators 255 and 254 among them.
    const QStringList lines = QString::fromStdWString(Zelk::Utils::StringUtils::LocalToWString(file.readAll().toStdString())).split(QStringLiteral("\r\n"));
    bool ok = false;
    const int count = lines.value(0).trimmed().toInt(&ok);
    // The count line and the reference take two pieces, so 3 vertices need at least 5. This bound
    // keeps the indexes below within the list, and failing here leaves the earlier reference and
    // points untouched.
    if (!ok || count < 0 || count > lines.size() - 2) {
        error = Older::LanguageTable::Pick("Il file %1 non è un modello di dente: non contiene i vertici che conta.",
            "The file %1 is not a tooth template: it does not hold the vertices it counts.").arg(path);
        return false;
    }
    reference = Punto3D();
    reference.SetDescrittore(lines[1]);
    points.clear();
    for (int i = 0; i < count; ++i) {
        Punto3D p;
        p.SetDescrittore(lines[2 + i]);
        points.push_back(p);
    }
    return true;
}

bool ToothTemplate::Write(const QString& path, QString& error) const
{
    QByteArray bytes = QByteArray::number(static_cast<int>(points.size())) + "\r\n" + TemplateBytes(TemplateLine(reference)) + "\r\n";
    for (const Punto3D& p : points)
        bytes += TemplateBytes(TemplateLine(p)) + "\r\n";
    QSaveFile file(path);
    // The conditions run in order: the folder must exist before the file opens, and the old file
    // is replaced at commit, so a failure before that leaves it as it was.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()
        || !file.commit()) {
        error = Older::LanguageTable::Pick("Il modello %1 non si può scrivere.", "The template %1 cannot be written.").arg(path);
        return false;
    }
    return true;
}

} // namespace ByxOld
