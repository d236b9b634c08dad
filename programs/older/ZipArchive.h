#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace Older {

// How far a packing or unpacking got: files and bytes (before packing) done of all.
struct ZipProgress {
    int totalFiles = 0;
    int doneFiles = 0;
    qint64 totalBytes = 0;
    qint64 doneBytes = 0;
};
using ZipProgressFunction = std::function<void(const ZipProgress&)>;

// Bounds on what an archive may unpack to, checked against its directory before anything is written
// and against each entry's size while unpacking.
struct ZipLimits {
    // All entries together.
    qint64 totalBytes = qint64(4) << 30;
    // Unpacked bytes to the archive file's bytes, once the unpacked total passes graceBytes.
    qint64 ratio = 1000;
    qint64 graceBytes = qint64(1) << 20;
};

struct ZipPackOptions {
    // The archive's comment, written in UTF-8.
    QString comment;
    // The zlib level, 0 to 9; -1 is zlib's default.
    int level = -1;
    // Files packed at once; their packed bytes are written in the given order.
    int threads = 1;
    // Called on the caller's thread after each file.
    ZipProgressFunction progress;
};

// Unpacks the zip archives of the update service: stored and deflated entries, checked against their
// CRC. An archive with any entry that would land outside the target folder (an absolute name, a ".."
// part, a symbolic link), whose packed bodies overlap or that unpacks beyond the limits, or that
// cannot be read whole is refused before anything is written.
class ZipArchive {
public:
    using Progress = ZipProgress;
    using ProgressFunction = ZipProgressFunction;
    using PackOptions = ZipPackOptions;

    // Writes every entry below targetFolder (replacing files of the same name) and lists the written
    // files' paths relative to it. False with the reason, naming the archive, on any failure.
    static bool Extract(const QString& archivePath, const QString& targetFolder, QStringList& written,
        QString& error, const ProgressFunction& progress = ProgressFunction(), const ZipLimits& limits = ZipLimits());
    // The files the archive holds (no folders), named as Extract lists them, and in folders, when
    // given, the folders its folder entries make (without the final "/"); false with the reason,
    // naming the archive, when its directory cannot be read.
    static bool List(const QString& archivePath, QStringList& files, QString& error, QStringList* folders = nullptr);
    // Packs the files, named relative to baseFolder, deflated and stored under those relative names;
    // the archive is replaced as a whole only when every file was read. False with the reason.
    static bool Create(const QString& archivePath, const QString& baseFolder, const QStringList& relativeFiles,
        QString& error, const PackOptions& options = PackOptions());
    // Every file below baseFolder/folder, its subfolders included, named relative to baseFolder;
    // no entries for the folders themselves, links left out.
    static bool CreateFromFolder(const QString& archivePath, const QString& baseFolder, const QString& folder,
        QString& error, const PackOptions& options = PackOptions());
    // The archive's comment; false with the reason, naming the archive, when it is no zip archive.
    static bool ReadComment(const QString& archivePath, QString& comment, QString& error);
};

} // namespace Older
