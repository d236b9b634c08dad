/*
 * Moves fuzz inputs between raw bytes, scratch files and seed files. A harness wraps its input in
 * a QByteArray, may split it into parts, and writes them under the scratch folder for readers that
 * need a path. Joining is the reverse step, for building seeds of several parts.
 */
#include "FuzzFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace ZelkTest {

namespace {

const QByteArray kPartSeparator("\n--8<--\n");

} // namespace

QString FuzzScratchFolder()
{
    // The static is built on the first call and keeps the folder until its destructor removes it
    // at exit; the XXXXXX becomes a unique suffix, so processes running side by side do not share
    // files.
    static const std::unique_ptr<QTemporaryDir> folder = [] {
        const QString shm = QStringLiteral("/dev/shm");
        const QString base = QDir(shm).exists() ? shm : QDir::tempPath();
        return std::make_unique<QTemporaryDir>(base + QStringLiteral("/zelk-fuzz-XXXXXX"));
    }();
    return folder->path();
}

QString WriteFuzzFile(const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(FuzzScratchFolder()).filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

QByteArray FuzzBytes(const std::uint8_t* data, std::size_t size)
{
    // Copies the bytes, so the result may outlive the fuzzer's buffer.
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size));
}

bool WriteFuzzSeeds(const char* subfolder, const std::vector<QByteArray>& seeds)
{
    const QString root = qEnvironmentVariable("ZELK_FUZZ_SEEDS");
    if (root.isEmpty())
        return true;
    const QString folder = QDir(root).filePath(QString::fromLatin1(subfolder));
    if (!QDir().mkpath(folder))
        return false;
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        QFile file(QDir(folder).filePath(QStringLiteral("seed-%1").arg(i)));
        if (!file.open(QIODevice::WriteOnly) || file.write(seeds[i]) != seeds[i].size())
            return false;
    }
    return true;
}

std::vector<QByteArray> SplitFuzzParts(const QByteArray& bytes)
{
    std::vector<QByteArray> parts;
    int start = 0;
    // For "a", separator, "b" the match is at 1 and start moves to 1 + 8 = 9, giving "a" and "b".
    // Empty input gives one empty part, never an empty list.
    for (int at = bytes.indexOf(kPartSeparator); at >= 0; at = bytes.indexOf(kPartSeparator, start)) {
        parts.push_back(bytes.mid(start, at - start));
        start = at + kPartSeparator.size();
    }
    parts.push_back(bytes.mid(start));
    return parts;
}

QByteArray JoinFuzzParts(const std::vector<QByteArray>& parts)
{
    QByteArray joined;
    for (std::size_t i = 0; i < parts.size(); ++i)
        joined += (i ? kPartSeparator : QByteArray()) + parts[i];
    return joined;
}

} // namespace ZelkTest
