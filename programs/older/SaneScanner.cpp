/*
 * Drives scanners through the SANE library and turns what they send into a QImage, which can be
 * saved as a BMP file. The calls that touch a device each start the library, open the device where
 * they need one, and release both on return, so no handle or option number outlives a call. A scan
 * applies the settings in order, reads one frame or three single-colour ones, checks that they fit
 * together and merges them into one picture. Failures come back as false with a readable error
 * text; an option that cannot be described is left out instead.
 */
#include "programs/older/SaneScanner.h"

#include "zelk/utils/Log.h"

#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QSaveFile>

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <array>
#include <cmath>
#include <cstring>

namespace Older::SaneScanner {

namespace {

QString StatusText(SANE_Status status) { return QString::fromLocal8Bit(sane_strstatus(status)); }

// The library is started and stopped around every call.
class Library {
public:
    // A constructor cannot return a failure, so the status is kept for Start to report.
    Library() { m_status = sane_init(nullptr, nullptr); }
    ~Library()
    {
        // sane_exit is to match a successful sane_init, so a failed start is not undone.
        if (m_status == SANE_STATUS_GOOD)
            sane_exit();
    }
    // A copy would run sane_exit a second time.
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    // Starts nothing itself; it reports how the constructor's sane_init went.
    bool Start(QString& error) const
    {
        if (m_status == SANE_STATUS_GOOD)
            return true;
        error = QStringLiteral("the scanner library cannot start: ") + StatusText(m_status);
        return false;
    }

private:
    SANE_Status m_status;
};

// Owns one open handle. Declare it after the Library: locals are destroyed in reverse order, and
// the handle has to be closed before sane_exit. Open is meant to be called once per object, since
// a second call would overwrite the handle.
class Device {
public:
    ~Device()
    {
        if (m_handle)
            sane_close(m_handle);
    }
    bool Open(const QString& name, QString& error)
    {
        const SANE_Status status = sane_open(name.toLocal8Bit().constData(), &m_handle);
        if (status == SANE_STATUS_GOOD)
            return true;
        // Keeps the destructor from closing a handle that was not opened.
        m_handle = nullptr;
        error = QStringLiteral("the scanner \"%1\" cannot be opened: %2").arg(name, StatusText(status));
        return false;
    }
    SANE_Handle Handle() const { return m_handle; }

private:
    SANE_Handle m_handle = nullptr;
};

// The settable, active, single-valued option of that name, and its number.
const SANE_Option_Descriptor* FindOption(SANE_Handle handle, const QString& name, SANE_Int& number)
{
    const QByteArray wanted = name.toLatin1();
    // Option 0 holds the number of options, so the search starts at 1; the library returns null
    // past the last one.
    for (SANE_Int i = 1;; ++i) {
        const SANE_Option_Descriptor* option = sane_get_option_descriptor(handle, i);
        if (!option)
            return nullptr;
        if (!option->name || wanted != option->name)
            continue;
        // Callers pass room for one word, so arrays are refused: a table of 256 words has a size
        // of 1024 bytes, not 4. A string may have whatever size it needs.
        const bool single = option->type == SANE_TYPE_STRING || option->size == SANE_Int(sizeof(SANE_Word));
        // The first option of that name decides. If it is unsuitable, the caller sees the same
        // null as for a missing one.
        if (!SANE_OPTION_IS_ACTIVE(option->cap) || !SANE_OPTION_IS_SETTABLE(option->cap) || !single)
            return nullptr;
        // Set only when an option is returned. The descriptor belongs to the library and must not
        // be used after the device is closed.
        number = i;
        return option;
    }
}

double WordValue(const SANE_Option_Descriptor& option, SANE_Word word)
{
    // SANE_FIXED keeps 16 bits after the binary point: the word 98304 is 1.5.
    return option.type == SANE_TYPE_FIXED ? SANE_UNFIX(word) : double(word);
}

QString NumberText(double value) { return QString::number(value, 'g', 10); }

QString UnitText(SANE_Unit unit)
{
    switch (unit) {
    case SANE_UNIT_DPI: return QStringLiteral("dpi");
    case SANE_UNIT_MM: return QStringLiteral("mm");
    case SANE_UNIT_PIXEL: return QStringLiteral("px");
    case SANE_UNIT_BIT: return QStringLiteral("bit");
    case SANE_UNIT_PERCENT: return QStringLiteral("%");
    default: return QString();
    }
}

// Converts the setting's text to the option's own type and sends it. The option is looked up
// afresh, because an earlier setting can change which options are active.
bool SetOption(SANE_Handle handle, const ScanSetting& setting, QString& error)
{
    SANE_Int number = 0;
    const SANE_Option_Descriptor* option = FindOption(handle, setting.first, number);
    if (!option) {
        error = QStringLiteral("the scanner has no option \"%1\" to set").arg(setting.first);
        return false;
    }
    SANE_Status status = SANE_STATUS_INVAL;
    if (option->type == SANE_TYPE_STRING) {
        QByteArray text = setting.second.toLocal8Bit();
        // Counted in bytes after conversion, with one kept for the terminating zero: an option of
        // size 8 takes up to 7 bytes.
        if (text.size() >= option->size) {
            error = QStringLiteral("the value \"%1\" is too long for the scanner's option \"%2\"")
                        .arg(setting.second, setting.first);
            return false;
        }
        // The backend may write the value it really used back into the buffer, so the buffer has
        // the option's full size.
        text.resize(option->size);
        status = sane_control_option(handle, number, SANE_ACTION_SET_VALUE, text.data(), nullptr);
    } else {
        SANE_Word word = 0;
        bool ok = true;
        if (option->type == SANE_TYPE_BOOL) {
            // Case does not matter; "yes" and "no" are the choices DescribeOption offers.
            const QString text = setting.second.toLower();
            ok = text == QLatin1String("yes") || text == QLatin1String("no") || text == QLatin1String("1")
                || text == QLatin1String("0");
            word = (text == QLatin1String("yes") || text == QLatin1String("1")) ? SANE_TRUE : SANE_FALSE;
        } else {
            const double value = setting.second.toDouble(&ok);
            // Fixed-point options keep fractions (0.5 becomes 32768), integer ones are rounded
            // (299.6 becomes 300). For unreadable text the value is 0, and ok stops it before it
            // is sent.
            word = option->type == SANE_TYPE_FIXED ? SANE_FIX(value) : SANE_Word(std::lround(value));
        }
        if (!ok) {
            error = QStringLiteral("\"%1\" is no value for the scanner's option \"%2\"").arg(setting.second, setting.first);
            return false;
        }
        status = sane_control_option(handle, number, SANE_ACTION_SET_VALUE, &word, nullptr);
    }
    if (status != SANE_STATUS_GOOD) {
        error = QStringLiteral("the scanner refused %1 = %2: %3").arg(setting.first, setting.second, StatusText(status));
        return false;
    }
    return true;
}

// The option's value could not be read: the option is left out of the settings, and the log says why.
bool Unreadable(const QString& name, SANE_Status status)
{
    Zelk::Utils::Log("SaneScanner: the scanner's option \"%s\" cannot be read: %s", qPrintable(name), qPrintable(StatusText(status)));
    // The constant false lets DescribeOption return this call's result as its own.
    return false;
}

// Fills out with the option's current value and what it accepts. When it returns false, out may be
// half filled and must be ignored.
bool DescribeOption(SANE_Handle handle, const QString& name, ScanOption& out)
{
    SANE_Int number = 0;
    const SANE_Option_Descriptor* option = FindOption(handle, name, number);
    // Buttons and group headings carry no value to read.
    if (!option || option->type == SANE_TYPE_BUTTON || option->type == SANE_TYPE_GROUP)
        return false;
    SANE_Status status = SANE_STATUS_GOOD;
    out = ScanOption();
    out.name = name;
    out.title = QString::fromUtf8(option->title ? option->title : option->name);
    out.unit = UnitText(option->unit);
    if (option->type == SANE_TYPE_STRING) {
        out.numeric = false;
        // The extra zero byte ends the text even if the backend fills the whole size.
        QByteArray value(option->size + 1, '\0');
        status = sane_control_option(handle, number, SANE_ACTION_GET_VALUE, value.data(), nullptr);
        if (status != SANE_STATUS_GOOD)
            return Unreadable(name, status);
        out.value = QString::fromLocal8Bit(value.constData());
        if (option->constraint_type == SANE_CONSTRAINT_STRING_LIST)
            for (const SANE_String_Const* s = option->constraint.string_list; *s; ++s)
                out.choices << QString::fromLocal8Bit(*s);
        return true;
    }
    SANE_Word word = 0;
    status = sane_control_option(handle, number, SANE_ACTION_GET_VALUE, &word, nullptr);
    if (status != SANE_STATUS_GOOD)
        return Unreadable(name, status);
    out.value = NumberText(WordValue(*option, word));
    // The list's first word is its length: {3, 100, 200, 300} gives the choices 100, 200 and 300.
    if (option->constraint_type == SANE_CONSTRAINT_WORD_LIST) {
        for (SANE_Int i = 1; i <= option->constraint.word_list[0]; ++i)
            out.choices << NumberText(WordValue(*option, option->constraint.word_list[i]));
    } else if (option->constraint_type == SANE_CONSTRAINT_RANGE) {
        out.minimum = WordValue(*option, option->constraint.range->min);
        out.maximum = WordValue(*option, option->constraint.range->max);
        // By the SANE standard a quant of 0 means that values between the limits are not bound to
        // a step.
        out.step = WordValue(*option, option->constraint.range->quant);
    } else if (option->type == SANE_TYPE_BOOL) {
        // Replaces the number text stored above, so the value is one of the two choices.
        out.numeric = false;
        out.choices << QStringLiteral("no") << QStringLiteral("yes");
        out.value = word ? QStringLiteral("yes") : QStringLiteral("no");
    } else {
        // Without a constraint the limits are just wide ones; the scanner has the last word when
        // the value is set.
        out.minimum = -1e9;
        out.maximum = 1e9;
    }
    return true;
}

// One frame as the device sent it: its parameters and its bytes, rows bytesPerLine apart.
struct Frame {
    SANE_Parameters parameters{};
    QByteArray bytes;
    // Complete rows received, counted from the bytes, since the announced height can be unknown.
    int lines = 0;
};

// Runs one start, parameters, read sequence and collects the frame in memory. It does not cancel
// on failure; the caller's guard does that.
bool ReadFrame(SANE_Handle handle, Frame& frame, QString& error)
{
    SANE_Status status = sane_start(handle);
    if (status != SANE_STATUS_GOOD) {
        error = QStringLiteral("the scan cannot start: ") + StatusText(status);
        return false;
    }
    // Asked after sane_start, because before it the parameters are only estimates.
    status = sane_get_parameters(handle, &frame.parameters);
    if (status != SANE_STATUS_GOOD) {
        error = QStringLiteral("the scanner gives no picture size: ") + StatusText(status);
        return false;
    }
    const SANE_Parameters& p = frame.parameters;
    // The row size is a divisor below and the depths are those Sample can decode, so other values
    // must stop here.
    if (p.bytes_per_line <= 0 || p.pixels_per_line <= 0 || (p.depth != 1 && p.depth != 8 && p.depth != 16)) {
        error = QStringLiteral("the scanner sends pictures of %1 bits at %2 bytes a line, which cannot be read")
                    .arg(p.depth)
                    .arg(p.bytes_per_line);
        return false;
    }
    // The line count is -1 when the scanner does not know the height in advance. Reserving is only
    // an optimisation; the loop takes what comes.
    if (p.lines > 0)
        frame.bytes.reserve(qsizetype(p.lines) * p.bytes_per_line);
    std::array<SANE_Byte, 65536> buffer{};
    for (;;) {
        SANE_Int length = 0;
        status = sane_read(handle, buffer.data(), SANE_Int(buffer.size()), &length);
        if (status == SANE_STATUS_EOF)
            break;
        if (status != SANE_STATUS_GOOD) {
            error = QStringLiteral("the scan stopped: ") + StatusText(status);
            return false;
        }
        // A read may deliver fewer bytes than asked for, even in the middle of a row, so just the
        // reported length is appended and the end is recognised by the EOF status alone.
        frame.bytes.append(reinterpret_cast<const char*>(buffer.data()), length);
    }
    // Division drops an unfinished last row: 1000 bytes at 300 a line make 3 rows. Rows beyond the
    // announced height are cut off next.
    frame.lines = int(frame.bytes.size() / p.bytes_per_line);
    if (p.lines > 0 && frame.lines > p.lines)
        frame.lines = p.lines;
    if (frame.lines <= 0) {
        error = QStringLiteral("the scanner sent no picture");
        return false;
    }
    return true;
}

// The sample of a row as 0..255; a 1-bit sample of a gray frame is black when set.
int Sample(const uchar* row, int index, int depth, bool grayBits)
{
    if (depth == 8)
        return row[index];
    if (depth == 16) {
        uint16_t value = 0;
        // SANE sends 16-bit samples in the machine's byte order; copying avoids a misaligned read.
        std::memcpy(&value, row + 2 * index, 2);
        // Divides by 257 with rounding, as 65535 / 257 = 255: 128 gives 0, 129 gives 1, and 65535
        // gives 255.
        return (int(value) + 128) / 257;
    }
    // The leftmost pixel is the highest bit: index 10 is in byte 1, shifted right by 5.
    const bool set = (row[index / 8] >> (7 - index % 8)) & 1;
    // A set bit gives 0 in a gray frame and 255 in a colour frame; a clear bit gives the opposite.
    return (set != grayBits) ? 255 : 0;
}

} // namespace

// An empty list is a success. The library owns the names it returns, so they are copied into
// QStrings before the Library object ends.
bool ListDevices(std::vector<ScanDevice>& devices, QString& error)
{
    devices.clear();
    Library library;
    if (!library.Start(error))
        return false;
    const SANE_Device** list = nullptr;
    // SANE_FALSE asks for network scanners too, not just local ones.
    const SANE_Status status = sane_get_devices(&list, SANE_FALSE);
    if (status != SANE_STATUS_GOOD) {
        error = QStringLiteral("the scanners cannot be listed: ") + StatusText(status);
        return false;
    }
    for (int i = 0; list && list[i]; ++i) {
        const SANE_Device& device = *list[i];
        ScanDevice entry;
        entry.name = QString::fromLocal8Bit(device.name);
        // Passing the three texts in one call keeps a percent sign in a vendor's name from being
        // taken for a placeholder.
        entry.label = QStringLiteral("%1 %2 (%3)").arg(QString::fromLocal8Bit(device.vendor),
            QString::fromLocal8Bit(device.model), entry.name);
        devices.push_back(entry);
    }
    return true;
}

// Options that are missing, unsuitable or unreadable are skipped without failing the call, so
// results must be matched by name and not by position in names.
bool ReadOptions(const QString& device, const QStringList& names, std::vector<ScanOption>& options, QString& error)
{
    options.clear();
    Library library;
    Device open;
    // The library's start is tested first, so no device is opened if it failed.
    if (!library.Start(error) || !open.Open(device, error))
        return false;
    for (const QString& name : names) {
        ScanOption option;
        if (DescribeOption(open.Handle(), name, option))
            options.push_back(option);
    }
    return true;
}

// The picture is assigned just before a successful return; on failure the caller's image stays as
// it was.
bool Scan(const QString& device, const std::vector<ScanSetting>& settings, QImage& picture, QString& error)
{
    Library library;
    Device open;
    if (!library.Start(error) || !open.Open(device, error))
        return false;
    // The order is the caller's and matters, since setting one option can activate or limit
    // others. The first refusal ends the scan before it starts.
    for (const ScanSetting& setting : settings)
        if (!SetOption(open.Handle(), setting, error))
            return false;

    // Three single-colour frames or one gray or colour frame; the device is cancelled whatever happens.
    struct Cancel {
        SANE_Handle handle;
        // Declared after the device, so it runs before sane_close, on error returns as well.
        ~Cancel() { sane_cancel(handle); }
    } cancel{open.Handle()};
    std::vector<Frame> frames;
    for (;;) {
        Frame frame;
        if (!ReadFrame(open.Handle(), frame, error))
            return false;
        frames.push_back(std::move(frame));
        // A single gray or colour frame is flagged as the last one; the limit of three ends the
        // loop even if the flag does not come.
        if (frames.back().parameters.last_frame || frames.size() == 3)
            break;
    }

    const SANE_Parameters& first = frames.front().parameters;
    const int width = first.pixels_per_line;
    int height = frames.front().lines;
    for (const Frame& frame : frames) {
        // Width and depth of the first frame are used to decode the others, so a difference would
        // read the wrong bytes.
        if (frame.parameters.pixels_per_line != width || frame.parameters.depth != first.depth) {
            error = QStringLiteral("the scanner's colour frames differ in size");
            return false;
        }
        // Frames of 100, 99 and 100 rows give a picture of 99, so no frame is read past its end.
        height = std::min(height, frame.lines);
    }
    const int depth = first.depth;
    if (frames.size() == 1 && first.format == SANE_FRAME_GRAY) {
        QImage gray(width, height, QImage::Format_Grayscale8);
        for (int y = 0; y < height; ++y) {
            // Rows are bytes_per_line apart, which may be more than the pixels need. The 64-bit
            // product keeps a large scan from overflowing int.
            const auto* row = reinterpret_cast<const uchar*>(frames[0].bytes.constData()) + qsizetype(y) * first.bytes_per_line;
            uchar* out = gray.scanLine(y);
            for (int x = 0; x < width; ++x)
                out[x] = uchar(Sample(row, x, depth, true));
        }
        picture = gray;
        return true;
    }

    QImage colour(width, height, QImage::Format_RGB32);
    // Leaves the three channels at 0, which the merging of separate frames below depends on: it
    // ORs each sample in.
    colour.fill(Qt::black);
    if (frames.size() == 1 && first.format == SANE_FRAME_RGB) {
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const uchar*>(frames[0].bytes.constData()) + qsizetype(y) * first.bytes_per_line;
            auto* out = reinterpret_cast<QRgb*>(colour.scanLine(y));
            // Samples are interleaved red, green, blue, so pixel 2 takes samples 6, 7 and 8.
            for (int x = 0; x < width; ++x)
                out[x] = qRgb(Sample(row, 3 * x, depth, false), Sample(row, 3 * x + 1, depth, false),
                    Sample(row, 3 * x + 2, depth, false));
        }
        picture = colour;
        return true;
    }
    // Separate colour frames may come in whatever order; the format says which channel a frame
    // holds.
    bool seen[3] = {false, false, false};
    for (const Frame& frame : frames) {
        const int channel = frame.parameters.format == SANE_FRAME_RED ? 0
            : frame.parameters.format == SANE_FRAME_GREEN                ? 1
            : frame.parameters.format == SANE_FRAME_BLUE                 ? 2
                                                                         : -1;
        if (channel < 0) {
            error = QStringLiteral("the scanner mixes colour frames with others");
            return false;
        }
        seen[channel] = true;
        // Gives 16 for red, 8 for green and 0 for blue, their places in a QRgb.
        const int shift = 16 - 8 * channel;
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const uchar*>(frame.bytes.constData()) + qsizetype(y) * frame.parameters.bytes_per_line;
            auto* out = reinterpret_cast<QRgb*>(colour.scanLine(y));
            for (int x = 0; x < width; ++x)
                out[x] |= QRgb(Sample(row, x, depth, false)) << shift;
        }
    }
    // Catches a lone single-colour frame as well as three frames in which one colour came twice.
    if (!(seen[0] && seen[1] && seen[2])) {
        error = QStringLiteral("the scanner sent fewer than three colour frames");
        return false;
    }
    picture = colour;
    return true;
}

// Builds the complete BMP in memory: a 14-byte file header, a 40-byte info header, a palette for
// gray pictures, then the rows. Gray keeps 8 bits a pixel; other formats are converted to 24 bits
// without alpha.
bool WriteBitmap(const QImage& picture, const QString& path, QString& error)
{
    if (picture.isNull()) {
        error = QStringLiteral("%1: there is no picture to write").arg(QDir::toNativeSeparators(path));
        return false;
    }
    const bool gray = picture.format() == QImage::Format_Grayscale8;
    const QImage source = gray ? picture : picture.convertToFormat(QImage::Format_RGB32);
    const int width = source.width();
    const int height = source.height();
    const int bits = gray ? 8 : 24;
    const quint32 table = gray ? 256 * 4 : 0;
    // BMP rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes in colour, stored as
    // 16, and 5 in gray, stored as 8.
    const quint32 rowLength = quint32(((width * bits + 31) / 32) * 4);
    // Counts everything but the 14-byte file header, hence the + 14 where the file size is meant.
    const quint32 image = 40 + table + rowLength * quint32(height);

    QByteArray bytes;
    bytes.reserve(int(image + 14));
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise; BMP fields are little-endian.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    // File size, two reserved fields and the offset of the pixels: 54 for colour, 1078 for gray
    // with its 1024-byte palette.
    out << quint32(image + 14) << quint16(0) << quint16(0) << quint32(14 + 40 + table);
    // The positive height announces rows stored from the bottom up, which the loop below must keep
    // to. 2835 pixels per metre is about 72 dpi, written whatever the scan's resolution was.
    out << quint32(40) << qint32(width) << qint32(height) << quint16(1) << quint16(bits) << quint32(0)
        << quint32(rowLength * quint32(height)) << qint32(2835) << qint32(2835) << quint32(gray ? 256 : 0)
        << quint32(0);
    // Entry i is the gray level i, so samples can be stored as palette indexes unchanged.
    if (gray)
        for (int i = 0; i < 256; ++i)
            out << quint8(i) << quint8(i) << quint8(i) << quint8(0);
    // Reused for each row. The padding at its end is not overwritten, so it stays zero.
    QByteArray row(int(rowLength), '\0');
    for (int y = height - 1; y >= 0; --y) {
        const uchar* line = source.constScanLine(y);
        if (gray) {
            std::memcpy(row.data(), line, size_t(width));
        } else {
            const auto* pixels = reinterpret_cast<const QRgb*>(line);
            for (int x = 0; x < width; ++x) {
                // BMP stores a pixel as blue, green, red.
                row[3 * x] = char(qBlue(pixels[x]));
                row[3 * x + 1] = char(qGreen(pixels[x]));
                row[3 * x + 2] = char(qRed(pixels[x]));
            }
        }
        out.writeRawData(row.constData(), row.size());
    }

    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves an existing file at the path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = QStringLiteral("%1: the picture cannot be written: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        Zelk::Utils::Log("SaneScanner: %s", qPrintable(error));
        return false;
    }
    return true;
}

} // namespace Older::SaneScanner
