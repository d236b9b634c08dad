/*
 * Turns metafile bytes into an image by having libwmf write the drawing as SVG and Qt paint that
 * SVG on a white picture. Load looks at the first bytes of a file and sends metafiles through Read
 * and everything else to QImageReader. Read checks the header itself before libwmf sees the bytes,
 * then scans for the size, plays the records and renders the result. Failures come back as a null
 * image with a reason, to which Load adds the path.
 */
#include "programs/older/MetafilePicture.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <libwmf/api.h>
#include <libwmf/svg.h>

#include <cstring>
#include <memory>

namespace Older {

namespace {

constexpr double kDotsPerInch = 96.0;
// Larger pictures are refused: a crafted header may claim any size.
constexpr unsigned int kMaxSide = 8192;

uint32_t Little32(const QByteArray& bytes, int at)
{
    // Each byte goes through uint8_t first, because a signed char of 0x80 or more would otherwise
    // spread its sign over the higher bits. The bytes D7 CD C6 9A give 0x9AC6CDD7. The caller
    // makes sure that at + 3 is inside the array.
    return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 | uint32_t(uint8_t(bytes[at + 2])) << 16
        | uint32_t(uint8_t(bytes[at + 3])) << 24;
}

uint16_t Little16(const QByteArray& bytes, int at) { return uint16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8); }

// Closes the memory input before destroying the api, since closing still needs the api. It
// therefore fits only an api whose wmf_mem_open succeeded.
struct ApiDeleter {
    void operator()(wmfAPI* api) const
    {
        wmf_mem_close(api);
        wmf_api_destroy(api);
    }
};

} // namespace

bool MetafilePicture::IsMetafile(const QByteArray& head)
{
    // The placeable header is known by its four-byte key alone; the standard header behind it is
    // not looked at here.
    if (head.size() >= 4 && Little32(head, 0) == 0x9AC6CDD7u)
        return true;
    // The standard header: a memory or disk metafile, a header of nine words, version 1 or 3.
    return head.size() >= 6 && (Little16(head, 0) == 1 || Little16(head, 0) == 2) && Little16(head, 2) == 9
        && (Little16(head, 4) == 0x0100 || Little16(head, 4) == 0x0300);
}

QImage MetafilePicture::Read(const QByteArray& bytes, QString& error)
{
    if (!IsMetafile(bytes)) {
        error = QStringLiteral("not a Windows metafile");
        return QImage();
    }
    // libwmf sizes its record buffer from the header's largest record, whatever the file holds.
    const int standard = Little32(bytes, 0) == 0x9AC6CDD7u ? 22 : 0;
    // The standard header takes 18 bytes and a placeable one puts 22 more before it, so the least
    // length is 18 or 40. This has to come before the read at offset 12 below.
    if (bytes.size() < standard + 18) {
        error = QStringLiteral("the metafile's header is cut short");
        return QImage();
    }
    // The header counts in 16-bit words, so the size is doubled, in 64 bits so that a huge count
    // cannot wrap. A placeable file of 100 bytes leaves 60 for records: a largest record of 30
    // words passes, one of 31 is refused. The lower bound of 6 bytes is a record's own size and
    // function fields.
    const qint64 largestRecord = qint64(Little32(bytes, standard + 12)) * 2;
    if (largestRecord > bytes.size() - standard - 18 || largestRecord < 6) {
        error = QStringLiteral("the metafile's header claims records larger than the file");
        return QImage();
    }
    wmfAPI_Options options;
    std::memset(&options, 0, sizeof options);
    options.function = wmf_svg_function;
    wmfAPI* created = nullptr;
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&created, flags, &options) != wmf_E_None || !created) {
        error = QStringLiteral("the metafile reader does not start");
        return QImage();
    }
    // libwmf reads from the buffer without writing to it.
    QByteArray data = bytes;
    // The non-const data() gives this function its own copy of the bytes. It is declared before
    // the api's owner, so it is destroyed after it and outlives the reader that points into it.
    if (wmf_mem_open(created, reinterpret_cast<unsigned char*>(data.data()), long(data.size())) != wmf_E_None) {
        // Nothing was opened, so the api is destroyed directly; the owner with the closing deleter
        // takes over only after this point.
        wmf_api_destroy(created);
        error = QStringLiteral("the metafile cannot be opened");
        return QImage();
    }
    const std::unique_ptr<wmfAPI, ApiDeleter> api(created);
    wmfD_Rect box;
    unsigned int width = 0, height = 0;
    // The scan runs through the records without drawing and yields the bounding box that the
    // device and wmf_play are given further down.
    if (wmf_scan(api.get(), 0, &box) != wmf_E_None
        || wmf_display_size(api.get(), &width, &height, kDotsPerInch, kDotsPerInch) != wmf_E_None) {
        error = QStringLiteral("the metafile's records cannot be read");
        return QImage();
    }
    // Checked before any picture memory is taken: at four bytes a pixel, 8192 x 8192 is already
    // 256 MiB.
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        error = QStringLiteral("the metafile's size (%1 x %2) is not a picture's").arg(width).arg(height);
        return QImage();
    }
    wmf_svg_t* device = WMF_SVG_GetData(api.get());
    // Without a file the stream collects the SVG in memory, and destroying the stream hands that
    // buffer over.
    device->out = wmf_stream_create(api.get(), nullptr);
    device->width = width;
    device->height = height;
    device->bbox = box;
    const wmf_error_t played = wmf_play(api.get(), 0, &box);
    char* svg = nullptr;
    unsigned long length = 0;
    // Done before the result of the play is looked at, so the stream and its buffer are released
    // after a failed play too.
    wmf_stream_destroy(api.get(), device->out, &svg, &length);
    // A deep copy, because the buffer belongs to the api and is freed next.
    const QByteArray drawing = svg ? QByteArray(svg, int(length)) : QByteArray();
    if (svg)
        wmf_free(api.get(), svg);
    if (played != wmf_E_None || drawing.isEmpty()) {
        error = QStringLiteral("the metafile's drawing cannot be played");
        return QImage();
    }
    QSvgRenderer renderer(drawing);
    if (!renderer.isValid()) {
        error = QStringLiteral("the metafile's drawing cannot be played");
        return QImage();
    }
    QImage picture(int(width), int(height), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the SVG need not cover all of them.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(0, 0, width, height));
    return picture;
}

QImage MetafilePicture::Load(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1 cannot be opened: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return QImage();
    }
    // peek leaves the file position at the start, so readAll or the image reader still gets the
    // whole file. IsMetafile looks at no more than the first six bytes.
    const QByteArray head = file.peek(8);
    if (IsMetafile(head)) {
        QString reason;
        const QImage picture = Read(file.readAll(), reason);
        if (picture.isNull())
            error = QStringLiteral("%1 cannot be read: %2").arg(QDir::toNativeSeparators(path), reason);
        return picture;
    }
    QImageReader reader(&file);
    // Cached copies carry no picture suffix: the reader goes by the content.
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        error = QStringLiteral("%1 cannot be read: %2").arg(QDir::toNativeSeparators(path), reader.errorString());
    return picture;
}

} // namespace Older
