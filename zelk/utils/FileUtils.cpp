#include "zelk/utils/FileUtils.h"

#include "zelk/Version.h"
#include "zelk/utils/VersionNumber.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace Zelk::Utils {

namespace {

QString ToQ(const std::wstring& s) { return QString::fromStdWString(s); }
QString ToQ(const std::string& s) { return QString::fromUtf8(s.data(), int(s.size())); }
std::wstring ToWide(const QString& s) { return s.toStdWString(); }
std::string ToUtf8(const QString& s) { return s.toUtf8().toStdString(); }

template <typename S>
S AddSeparatorImpl(const S& path)
{
    using Ch = typename S::value_type;
    if (path.empty() || path.back() == Ch('\\') || path.back() == Ch('/'))
        return path;
    return path + Ch('/');
}

// The dot that starts the file name's extension; a dot in a folder name is not one, or saving
// "/cases.old/a" with a new extension would write "/cases.<ext>" outside the folder.
template <typename S>
typename S::size_type ExtensionDot(const S& path)
{
    using C = typename S::value_type;
    const auto dot = path.rfind(C('.'));
    if (dot == S::npos)
        return S::npos;
    const C separators[] = { C('/'), C('\\'), C(0) };
    const auto separator = path.find_last_of(separators);
    return separator != S::npos && separator > dot ? S::npos : dot;
}

template <typename S>
S ExtensionImpl(const S& path)
{
    const auto dot = ExtensionDot(path);
    return dot == S::npos ? S() : path.substr(dot);
}

// Position of the last separator: a backslash anywhere wins over slashes.
template <typename S>
typename S::size_type LastSeparator(const S& path)
{
    using Ch = typename S::value_type;
    const auto backslash = path.rfind(Ch('\\'));
    return backslash != S::npos ? backslash : path.rfind(Ch('/'));
}

template <typename S>
S FileNameImpl(const S& path)
{
    const auto separator = LastSeparator(path);
    return separator == S::npos ? path : path.substr(separator + 1);
}

template <typename S>
S DirectoryImpl(const S& path)
{
    const auto separator = LastSeparator(path);
    return separator == S::npos ? S() : path.substr(0, separator + 1);
}

template <typename S>
S ChangeExtensionImpl(const S& path, const S& newExtension)
{
    const auto dot = ExtensionDot(path);
    return (dot == S::npos ? path : path.substr(0, dot)) + newExtension;
}

bool RemoveTree(const QString& path)
{
    QDir dir(path);
    if (!dir.exists())
        return true;
    const QFileInfoList entries = dir.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst);
    for (const QFileInfo& entry : entries) {
        // A link to a directory is removed as a link: following it would empty folders outside the tree.
        const bool ok = entry.isDir() && !entry.isSymLink() ? RemoveTree(entry.absoluteFilePath())
                                                          : QFile::remove(entry.absoluteFilePath());
        if (!ok)
            return false;
    }
    return QDir().rmdir(dir.absolutePath());
}

QStringList ListEntries(const QString& directory, const QStringList& patterns, unsigned kinds, bool withDirectories)
{
    // Bit k of kinds is Qt's filter flag 2^(k+1): Files, Drives, NoSymLinks, ..., Hidden.
    int filters = int((kinds & 0xFFu) << 1);
    if (withDirectories)
        filters |= QDir::Dirs;
    return QDir(directory).entryList(patterns, QDir::Filters(filters), QDir::Unsorted);
}

QString ExecutablePath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

// The version text's numbers in the four-number form: one or two numbers are major(.minor), three
// major.minor.revision (the updater's form, build 0), four major.minor.build.revision.
bool ParseFileVersionText(const QString& text, int& major, int& minor, int& build, int& revision)
{
    const VersionNumber version = VersionNumber::Parse(text);
    const std::vector<quint32>& fields = version.Fields();
    if (fields.empty() || fields.size() > 4
        || std::any_of(fields.begin(), fields.end(), [](quint32 field) { return field > 0x7FFFFFFFu; }))
        return false;
    int numbers[4] = {};
    for (std::size_t i = 0; i < fields.size(); ++i)
        numbers[i] = int(fields[i]);
    major = numbers[0];
    minor = numbers[1];
    build = fields.size() == 4 ? numbers[2] : 0;
    revision = fields.size() == 3 ? numbers[2] : numbers[3];
    return true;
}

// The first line of the version text beside the file, when it is a version; empty otherwise.
QString ReadVersionTextLine(const QString& path)
{
    QFile file(FileUtils::VersionTextPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString line = QString::fromLatin1(file.read(64).split('\n').value(0)).trimmed();
    return VersionNumber::Parse(line).IsValid() ? line : QString();
}

bool IsInProgramFolder(const QFileInfo& file)
{
    const QFileInfo program(ExecutablePath());
    return !program.absolutePath().isEmpty() && file.canonicalPath() == QFileInfo(program.absolutePath()).canonicalFilePath();
}

bool FileVersion(const QString& path, int& major, int& minor, int& build, int& revision)
{
    major = minor = build = revision = 0;
    const QFileInfo file(path);
    if (!file.isFile())
        return false;
    const QString text = ReadVersionTextLine(path);
    if (!text.isEmpty() && ParseFileVersionText(text, major, minor, build, revision))
        return true;
    major = minor = build = revision = 0;
    if (!text.isEmpty() || !IsInProgramFolder(file))
        return false;
    major = ZELK_VERSION_MAJOR;
    minor = ZELK_VERSION_MINOR;
    build = ZELK_VERSION_PATCH;
    revision = ZELK_VERSION_BUILD;
    return true;
}

QByteArray FileHash(const QString& path, QCryptographicHash::Algorithm algorithm)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(algorithm);
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError)
        return QByteArray();
    return hash.result();
}

quint32 FileSize(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? quint32(quint64(info.size()) & 0xFFFFFFFFu) : 0u;
}

} // namespace

std::wstring FileUtils::AddPathSeparator(const std::wstring& path) { return AddSeparatorImpl(path); }
std::string FileUtils::AddPathSeparator(const std::string& path) { return AddSeparatorImpl(path); }
std::wstring FileUtils::GetExtension(const std::wstring& path) { return ExtensionImpl(path); }
std::string FileUtils::GetExtension(const std::string& path) { return ExtensionImpl(path); }
std::wstring FileUtils::GetFileName(const std::wstring& path) { return FileNameImpl(path); }
std::string FileUtils::GetFileName(const std::string& path) { return FileNameImpl(path); }
std::wstring FileUtils::GetDirectory(const std::wstring& path) { return DirectoryImpl(path); }
std::string FileUtils::GetDirectory(const std::string& path) { return DirectoryImpl(path); }

std::wstring FileUtils::ChangeExtension(const std::wstring& path, const std::wstring& newExtension)
{
    return ChangeExtensionImpl(path, newExtension);
}

std::string FileUtils::ChangeExtension(const std::string& path, const std::string& newExtension)
{
    return ChangeExtensionImpl(path, newExtension);
}

std::wstring FileUtils::MakeSafeFileName(const std::wstring& text)
{
    QString units = ToQ(text);
    for (QChar& c : units) {
        const ushort u = c.unicode();
        const bool safe = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
        if (!safe)
            c = QLatin1Char('_');
    }
    return ToWide(units);
}

std::string FileUtils::ToBackslashes(const std::string& path)
{
    std::string result = path;
    for (char& c : result) {
        if (c == '/')
            c = '\\';
    }
    return result;
}

bool FileUtils::FileExists(const std::wstring& path) { return QFileInfo(ToQ(path)).isFile(); }
bool FileUtils::FileExists(const std::string& path) { return QFileInfo(ToQ(path)).isFile(); }
bool FileUtils::DeleteFile(const std::wstring& path) { return QFile::remove(ToQ(path)); }
bool FileUtils::DeleteFile(const std::string& path) { return QFile::remove(ToQ(path)); }

bool FileUtils::CopyFileTo(const std::wstring& source, const std::wstring& target)
{
    return QFile::copy(ToQ(source), ToQ(target));
}

bool FileUtils::CopyFileTo(const std::string& source, const std::string& target)
{
    return QFile::copy(ToQ(source), ToQ(target));
}

bool FileUtils::RenameFile(const std::wstring& source, const std::wstring& target)
{
    return QFile::rename(ToQ(source), ToQ(target));
}

bool FileUtils::RenameFile(const std::string& source, const std::string& target)
{
    return QFile::rename(ToQ(source), ToQ(target));
}

quint32 FileUtils::GetFileSize(const std::wstring& path) { return FileSize(ToQ(path)); }
quint32 FileUtils::GetFileSize(const std::string& path) { return FileSize(ToQ(path)); }
bool FileUtils::MakeDirectory(const std::wstring& path) { return QDir().mkdir(ToQ(path)); }
bool FileUtils::MakeDirectory(const std::string& path) { return QDir().mkdir(ToQ(path)); }
bool FileUtils::DirectoryExists(const std::wstring& path) { return QFileInfo(ToQ(path)).isDir(); }
bool FileUtils::DirectoryExists(const std::string& path) { return QFileInfo(ToQ(path)).isDir(); }

bool FileUtils::RemoveEmptyDirectory(const std::wstring& path)
{
    const QString q = ToQ(path);
    return !QFileInfo(q).isDir() || QDir().rmdir(q);
}

bool FileUtils::RemoveEmptyDirectory(const std::string& path) { return QDir().rmdir(ToQ(path)); }
bool FileUtils::RemoveDirectoryTree(const std::wstring& path) { return RemoveTree(ToQ(path)); }
bool FileUtils::RemoveDirectoryTree(const std::string& path) { return RemoveTree(ToQ(path)); }

void FileUtils::GetFileList(std::vector<std::wstring>& out, const std::wstring& directory,
                            const std::wstring& nameFilters, unsigned kinds, bool withDirectories)
{
    out.clear();
    const QStringList patterns = ToQ(nameFilters).split(QLatin1Char(','));
    for (const QString& name : ListEntries(ToQ(directory), patterns, kinds, withDirectories))
        out.push_back(ToWide(name));
}

void FileUtils::GetFileList(std::vector<std::string>& out, const std::string& directory,
                            const std::string& nameFilters, unsigned kinds, bool withDirectories)
{
    out.clear();
    for (const QString& name : ListEntries(ToQ(directory), QStringList(ToQ(nameFilters)), kinds, withDirectories))
        out.push_back(ToUtf8(name));
}

std::string FileUtils::GetWorkingDirectory() { return ToUtf8(QDir::currentPath()); }
bool FileUtils::SetWorkingDirectory(const std::wstring& path) { return QDir::setCurrent(ToQ(path)); }
bool FileUtils::SetWorkingDirectory(const std::string& path) { return QDir::setCurrent(ToQ(path)); }

std::wstring FileUtils::GetExecutablePath() { return ToWide(ExecutablePath()); }
std::string FileUtils::GetExecutablePathLocal8Bit() { return ExecutablePath().toLocal8Bit().toStdString(); }

std::wstring FileUtils::GetDocumentsDirectory()
{
    QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    while (path.size() > 1 && (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))))
        path.chop(1);
    return ToWide(path);
}

bool FileUtils::GetFileVersion(const std::wstring& path, int& major, int& minor, int& build, int& revision)
{
    return FileVersion(ToQ(path), major, minor, build, revision);
}

bool FileUtils::GetFileVersion(const std::string& path, int& major, int& minor, int& build, int& revision)
{
    return FileVersion(ToQ(path), major, minor, build, revision);
}

QString FileUtils::VersionTextPath(const QString& path) { return path + QStringLiteral(".version"); }

QString FileUtils::GetFileVersionText(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return QString();
    const QString text = ReadVersionTextLine(path);
    if (!text.isEmpty())
        return text;
    if (!IsInProgramFolder(file))
        return QString();
    return QStringLiteral("%1.%2.%3.%4").arg(ZELK_VERSION_MAJOR).arg(ZELK_VERSION_MINOR).arg(ZELK_VERSION_PATCH).arg(ZELK_VERSION_BUILD);
}

bool FileUtils::WriteVersionText(const QString& path, const QString& version)
{
    if (!VersionNumber::Parse(version).IsValid())
        return false;
    QSaveFile file(VersionTextPath(path));
    const QByteArray line = version.trimmed().toLatin1() + '\n';
    return file.open(QIODevice::WriteOnly) && file.write(line) == line.size() && file.commit();
}

QByteArray FileUtils::GetFileHash(const std::wstring& path, QCryptographicHash::Algorithm algorithm)
{
    return FileHash(ToQ(path), algorithm);
}

QByteArray FileUtils::GetFileHash(const std::string& path, QCryptographicHash::Algorithm algorithm)
{
    return FileHash(ToQ(path), algorithm);
}

void GetFolderFileNames(std::vector<std::wstring>& out, const std::wstring& filePath)
{
    std::vector<std::wstring> names;
    FileUtils::GetFileList(names, FileUtils::GetDirectory(filePath), L"*", 1, false);
    out.insert(out.end(), names.begin(), names.end());
}

} // namespace Zelk::Utils
