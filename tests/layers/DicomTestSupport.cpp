/*
 * Runs outside tools for the DICOM tests: Python scripts with pydicom write and reshape files, and
 * DCMTK's programs give a second reading of them to compare with the loader's. RunTool starts each
 * of these programs, and the helpers around it build arguments and parse output or the files a
 * tool leaves in a scratch folder. Failures come back as false or an empty result, so callers have
 * to check before they compare. LogCapture stands apart and redirects the program's own log.
 */
#include "DicomTestSupport.h"

#include "zelk/utils/Log.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace ZelkTest {

namespace {

// Debian's interpreter, which has python3-pydicom, whatever else is first on the path.
QString Python() { return QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3") : "python3"; }

} // namespace

QString PydicomFile(const QString& name)
{
    // The first successful call asks pydicom, which is slow to start, and keeps the folder of the
    // file found. Later names are joined to that folder without asking again, so they must lie in
    // the same one. After a failed run folder stays empty and the next call tries again.
    static QString folder;
    if (!folder.isEmpty())
        return QDir(folder).filePath(name);
    QByteArray output;
    const QString script = QStringLiteral("from pydicom.data import get_testdata_file as g; print(g('%1'))").arg(name);
    if (!RunTool(Python(), { "-c", script }, &output))
        return {};
    const QString path = QString::fromUtf8(output).trimmed();
    folder = QFileInfo(path).path();
    return path;
}

bool RunTool(const QString& program, const QStringList& arguments, QByteArray* output)
{
    QProcess process;
    process.start(program, arguments);
    // As long as the tool takes (python with pydicom starts slowly on a loaded machine); the test's
    // own time-out still ends a hang.
    if (!process.waitForFinished(-1))
        return false;
    // Handed over before the exit code is judged, so a caller also gets what a failing tool
    // printed.
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString DcmdumpValue(const QString& path, const QString& tag)
{
    QByteArray output;
    RunTool("dcmdump", { "-q", "+L", "+P", tag, path }, &output);
    // Only the first line counts. "(0008,0060) CS [CT]" gives CT from the brackets; "(0028,0010)
    // US 512" has none and gives its third word, 512. A tag that is not there gives an empty
    // string.
    const QString line = QString::fromUtf8(output).section('\n', 0, 0);
    const int open = line.indexOf('[');
    if (open >= 0)
        return line.mid(open + 1, line.indexOf(']', open) - open - 1);
    const QStringList parts = line.simplified().split(' ');
    return parts.size() > 2 ? parts[2] : QString();
}

std::vector<std::uint16_t> DcmtkSamples(const QString& path, const TempDir& scratch)
{
    const QString name = QFileInfo(path).fileName();
    const QString native = scratch.FilePath(name + ".native.dcm");
    const QString rawDir = scratch.FilePath(name + ".raw");
    QDir().mkpath(rawDir);
    // dcmdump writes pixel data out as stored, so a compressed file has to be decoded into a
    // native one first.
    if (!RunTool("dcmdjpeg", { path, native }) || !RunTool("dcmdump", { "-q", "+W", rawDir, native }))
        return {};
    QFile raw(QDir(rawDir).filePath(QFileInfo(native).fileName() + ".0.raw"));
    if (!raw.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = raw.readAll();
    const bool eightBit = DcmdumpValue(native, "0028,0100") == "8";
    std::vector<std::uint16_t> samples;
    if (eightBit) {
        // Through an unsigned byte, or 0xFF would be widened to 65535 on platforms where char is
        // signed.
        for (char byte : bytes)
            samples.push_back(std::uint8_t(byte));
    } else {
        samples.resize(std::size_t(bytes.size()) / 2);
        std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
    }
    // An odd byte count carries a pad byte.
    const int frames = std::max(1, DcmdumpValue(native, "0028,0008").toInt());
    const std::size_t count = std::size_t(DcmdumpValue(native, "0028,0010").toUInt())
        * DcmdumpValue(native, "0028,0011").toUInt() * std::size_t(frames);
    if (samples.size() > count)
        samples.resize(count);
    return samples;
}

// Nothing is decoded or trimmed here, unlike in DcmtkSamples: a pad byte stays in the result.
QByteArray DcmtkPixelBytes(const QString& path, const TempDir& scratch)
{
    const QString rawDir = scratch.FilePath(QFileInfo(path).fileName() + ".bytes");
    QDir().mkpath(rawDir);
    if (!RunTool("dcmdump", { "-q", "+W", rawDir, path }))
        return {};
    QFile raw(QDir(rawDir).filePath(QFileInfo(path).fileName() + ".0.raw"));
    return raw.open(QIODevice::ReadOnly) ? raw.readAll() : QByteArray();
}

std::vector<std::vector<std::uint8_t>> DcmtkRedPlanes(const QString& path, const TempDir& scratch)
{
    const QString base = scratch.FilePath(QFileInfo(path).fileName() + ".pnm");
    std::vector<std::vector<std::uint8_t>> planes;
    if (!RunTool("dcm2pnm", { "+Fa", path, base }))
        return planes;
    // dcm2pnm writes one numbered file per frame, so the first number without a file ends the
    // loop.
    for (int frame = 0;; ++frame) {
        QFile file(QStringLiteral("%1.%2.ppm").arg(base).arg(frame));
        if (!file.open(QIODevice::ReadOnly))
            break;
        // "P6", the width, the height and the largest value, each followed by one white space.
        const QByteArray bytes = file.readAll();
        int at = 0;
        // For "P6", "3 2" and "255" on lines of their own the pixels start at byte 11. Exactly one
        // white space is passed after each field, because the first pixel byte may itself have the
        // value of one.
        for (int field = 0; field < 4; ++field) {
            while (at < bytes.size() && !QChar(bytes[at]).isSpace())
                ++at;
            ++at;
        }
        std::vector<std::uint8_t> red;
        for (int i = at; i < bytes.size(); i += 3)
            red.push_back(std::uint8_t(bytes[i]));
        planes.push_back(std::move(red));
    }
    return planes;
}

int DcmdumpItemCount(const QString& path)
{
    QByteArray output;
    RunTool("dcmdump", { "-q", path }, &output);
    return QString::fromUtf8(output).count(QStringLiteral("(fffe,e000)"));
}

bool ReshapeDicom(const QStringList& arguments)
{
    return RunTool(Python(), QStringList { DataDir() + QStringLiteral("/../layers/reshape_dicom.py") } + arguments);
}

bool MakeSlices(const TempDir& dir, const QString& orientation, const std::vector<double>& zs, int first)
{
    QStringList arguments { "slices", PydicomFile("CT_small.dcm"), dir.Path(), orientation, "--from",
        QString::number(first) };
    // Six significant digits, with an exponent where needed: 5e18 is passed as 5e+18.
    for (double z : zs)
        arguments << QString::number(z);
    return ReshapeDicom(arguments);
}

bool MakeDicomFiles(const QByteArray& json, const TempDir& scratch)
{
    const QString spec = scratch.WriteFile("files.json", json);
    return RunTool(Python(), { DataDir() + QStringLiteral("/../layers/make_dicom.py"), spec });
}

bool CornerPixels(const QStringList& files, QByteArray& json)
{
    return RunTool(Python(), QStringList { DataDir() + QStringLiteral("/../layers/corner_pixels.py") } + files, &json);
}

std::wstring ToWide(const QString& path) { return path.toStdWString(); }

// m_dir is built before this body runs, so the folder is there when the log is sent to it.
LogCapture::LogCapture() { Zelk::Utils::SetLogFilePrefix(QDir(m_dir.Path()).filePath("log").toStdWString()); }

// Runs before m_dir is destroyed, so the log has left the folder by then. The prefix is set to
// empty, not to what it was before, so captures must not be nested.
LogCapture::~LogCapture() { Zelk::Utils::SetLogFilePrefix(std::wstring()); }

std::string LogCapture::Read() const
{
    QFile file(QString::fromStdWString(Zelk::Utils::GetLogFileName()));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

} // namespace ZelkTest
