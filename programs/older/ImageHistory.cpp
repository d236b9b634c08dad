#include "programs/older/ImageHistory.h"

#include "zelk/utils/Log.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>

namespace Older {

namespace {

// A state is the picture's pixels as they lie in memory, behind its size and format: nothing is
// compressed, so a step of a large picture costs a plain write, and every pixel (alpha too) comes
// back as it was.
constexpr quint32 kStateMark = 0x51534931; // "QSI1"

// The bytes of one line that hold pixels, whatever padding the picture's lines carry.
qint64 LineBytes(const QImage& picture) { return (qint64(picture.width()) * picture.depth() + 7) / 8; }

bool WriteStateBytes(QFile& out, const QImage& picture)
{
    QDataStream stream(&out);
    stream << kStateMark << qint32(picture.width()) << qint32(picture.height()) << qint32(picture.format());
    const qint64 line = LineBytes(picture);
    // Rows without padding go in one write: a write a row costs more than the copy itself.
    if (picture.bytesPerLine() == line) {
        const qint64 size = line * picture.height();
        if (out.write(reinterpret_cast<const char*>(picture.constBits()), size) != size)
            return false;
    } else {
        for (int y = 0; y < picture.height(); ++y)
            if (out.write(reinterpret_cast<const char*>(picture.constScanLine(y)), line) != line)
                return false;
    }
    return stream.status() == QDataStream::Ok && out.flush();
}

// The history is private to the program's run: a state replaces the one there whole (written
// beside it, then renamed over it) but is not forced to the disk, which took longer than the write.
bool WriteState(const QString& file, const QImage& given)
{
    // A picture with a colour table is kept in true colour: same pixels, no table to store.
    const QImage picture = given.colorCount() > 0 ? given.convertToFormat(QImage::Format_ARGB32) : given;
    const QString part = file + QStringLiteral(".part");
    QFile out(part);
    bool written = out.open(QIODevice::WriteOnly | QIODevice::Truncate) && WriteStateBytes(out, picture);
    out.close();
    written = written && out.error() == QFileDevice::NoError
        && std::rename(QFile::encodeName(part).constData(), QFile::encodeName(file).constData()) == 0;
    if (!written)
        QFile::remove(part);
    return written;
}

bool ReadState(const QString& file, QImage& picture)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QDataStream stream(&in);
    quint32 mark = 0;
    qint32 width = 0, height = 0, format = 0;
    stream >> mark >> width >> height >> format;
    if (stream.status() != QDataStream::Ok || mark != kStateMark || width < 0 || height < 0)
        return false;
    if (width == 0 || height == 0) {
        picture = QImage();
        return true;
    }
    if (format <= QImage::Format_Invalid || format >= QImage::NImageFormats)
        return false;
    QImage read(width, height, static_cast<QImage::Format>(format));
    if (read.isNull())
        return false;
    const qint64 line = LineBytes(read);
    if (read.bytesPerLine() == line) {
        const qint64 size = line * height;
        if (in.read(reinterpret_cast<char*>(read.bits()), size) != size)
            return false;
    } else {
        for (int y = 0; y < height; ++y)
            if (in.read(reinterpret_cast<char*>(read.scanLine(y)), line) != line)
                return false;
    }
    picture = read;
    return true;
}

} // namespace

ImageHistory::ImageHistory(int views)
    : m_folder(std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("image-history-XXXXXX"))))
    , m_undo(views > 0 ? views : 0, 0)
    , m_redo(views > 0 ? views : 0, 0)
{
    if (!m_folder->isValid())
        Zelk::Utils::Log("ImageHistory: no private folder: %s", qPrintable(m_folder->errorString()));
}

ImageHistory::~ImageHistory() = default;

bool ImageHistory::IsValid() const { return m_folder->isValid(); }

QString ImageHistory::Folder() const { return m_folder->path(); }

QString ImageHistory::StateFile(int view, int state) const
{
    return m_folder->filePath(QStringLiteral("%1_%2.state").arg(view).arg(state));
}

bool ImageHistory::Add(int view, const QImage& current)
{
    if (!IsValid() || !ValidView(view))
        return false;
    const QString file = StateFile(view, m_undo[view] + 1);
    if (!WriteState(file, current)) {
        Zelk::Utils::Log("ImageHistory: %s cannot be written", qPrintable(file));
        return false;
    }
    ++m_undo[view];
    m_redo[view] = 0;
    return true;
}

bool ImageHistory::Undo(int view, QImage& picture)
{
    if (!IsValid() || !ValidView(view) || m_undo[view] <= 0)
        return false;
    QImage previous;
    if (!ReadState(StateFile(view, m_undo[view]), previous) || !WriteState(StateFile(view, m_undo[view] + 1), picture)) {
        Zelk::Utils::Log("ImageHistory: state %d of view %d cannot be read or the current one kept", m_undo[view], view);
        return false;
    }
    picture = previous;
    ++m_redo[view];
    --m_undo[view];
    return true;
}

bool ImageHistory::Redo(int view, QImage& picture)
{
    if (!IsValid() || !ValidView(view) || m_redo[view] <= 0)
        return false;
    QImage next;
    if (!ReadState(StateFile(view, m_undo[view] + 2), next)) {
        Zelk::Utils::Log("ImageHistory: state %d of view %d cannot be read", m_undo[view] + 2, view);
        return false;
    }
    picture = next;
    ++m_undo[view];
    --m_redo[view];
    return true;
}

int ImageHistory::UndoDepth(int view) const { return ValidView(view) ? m_undo[view] : 0; }

int ImageHistory::RedoDepth(int view) const { return ValidView(view) ? m_redo[view] : 0; }

} // namespace Older
