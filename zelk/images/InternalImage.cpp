/*
 * Keeps one picture as encoded bytes and derives the decoded picture, thumbnail and crops from
 * them on demand. The two loaders do all work that can fail in local buffers and then commit
 * through SetData, so the bytes and their caches change together. The getters are const yet fill
 * the caches, so a first call can be slow and a later one cheap. Setters send no notice: the code
 * that edits a picture calls the Notify methods itself.
 */
#include "zelk/images/InternalImage.h"

#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/images/InternalImageObserver.h"
#include "zelk/images/PictureDecoding.h"
#include "zelk/images/PictureReduction.h"
#include "zelk/images/PictureTone.h"
#include "zelk/utils/Log.h"

#include <QFile>
#include <QImage>
#include <QSaveFile>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace Zelk::Images {

using Utils::Log;

InternalImage::InternalImage(int number)
    : m_number(number)
{
}

// Defined here because Cephalometry and QImage are complete types only in this source; the header
// just declares them, and unique_ptr cannot delete an incomplete type.
InternalImage::~InternalImage() = default;

bool InternalImage::Allocate(std::size_t size, std::wstring name, std::wstring description)
{
    // Dropped before the attempt: if it fails, the old bytes are still there and are simply
    // decoded again on next use.
    DropCaches();
    try {
        m_data.assign(size, '\0');
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        // A size beyond the string's max_size throws length_error, not bad_alloc, so both are
        // needed to turn an absurd size into false.
        return false;
    }
    m_name = std::move(name);
    m_description = std::move(description);
    return true;
}

std::string& InternalImage::GetData()
{
    // The caches go at the call, not at the write. A caller that holds the reference, lets
    // GetImage decode again and then writes would leave a stale cache, so call this anew before
    // each round of changes.
    DropCaches();
    return m_data;
}

void InternalImage::SetData(std::string bytes)
{
    DropCaches();
    m_data = std::move(bytes);
}

// Const because the caches are mutable. It deletes the images, so pointers got earlier from
// GetImage or GetSmallImageVersion are dead after any call that ends up here.
void InternalImage::DropCaches() const
{
    m_image.reset();
    m_thumbnail.reset();
}

bool InternalImage::LoadFromFile(const QString& path, std::wstring name, std::wstring description)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Log("InternalImage::LoadFromFile File open error: %s", qPrintable(path));
        return false;
    }
    QByteArray bytes;
    try {
        bytes = file.readAll();
    } catch (const std::bad_alloc&) {
        Log("InternalImage::LoadFromFile Memory error: %s", qPrintable(path));
        return false;
    }
    // readAll returns whatever it got even after an error, so a short read shows only in the error
    // state or in a byte count that differs from the file's size.
    if (file.error() != QFileDevice::NoError || bytes.size() != file.size()) {
        Log("InternalImage::LoadFromFile File read error: %s", qPrintable(path));
        return false;
    }
    file.close();
    QImage decoded;
    // The full decode also serves as the check of the bytes, even when they are then stored as
    // they came.
    if (!DecodePicture(bytes, decoded, "InternalImage::LoadFromFile load image error"))
        return false;
    const PictureLimits limits = PictureLimits::FromSettings();
    const QImage stored = ReducePictureForStorage(decoded, true, false, limits);
    std::string data;
    // An equal size means nothing was reduced, so the original bytes are kept and lose no quality
    // to a second encoding. A PNG thus stays a PNG when it fits, but becomes a JPEG when it is
    // scaled.
    if (stored.size() == decoded.size()) {
        data.assign(bytes.constData(), std::size_t(bytes.size()));
    } else if (!EncodePicture(stored, "JPG", -1, data)) {
        Log("InternalImage::LoadFromFile save to buffer error: %s", qPrintable(path));
        return false;
    }
    // From here on nothing reports failure. The cephalogram flag is not touched, unlike in
    // LoadFromImage.
    SetData(std::move(data));
    m_name = std::move(name);
    m_description = std::move(description);
    return true;
}

bool InternalImage::LoadFromImage(
    const QImage& picture, std::wstring name, std::wstring description, bool allowScale, bool cephalometry)
{
    // With allowScale false the picture comes back at its own size. A null picture also passes
    // through here and is refused by EncodePicture, before any member changes.
    const QImage stored
        = ReducePictureForStorage(picture, allowScale, cephalometry, PictureLimits::FromSettings());
    std::string data;
    // A picture kept at its size is kept at full quality.
    if (!EncodePicture(stored, "JPG", stored.size() == picture.size() ? 100 : -1, data)) {
        Log("InternalImage::LoadFromFile save to buffer error");
        return false;
    }
    SetData(std::move(data));
    m_name = std::move(name);
    m_description = std::move(description);
    m_cephalogram = false;
    return true;
}

bool InternalImage::SaveToFile(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        Log("InternalImage::SaveToFile File open error: %s", qPrintable(path));
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit, which the short
    // circuit reaches only after a complete write.
    if (file.write(m_data.data(), qint64(m_data.size())) != qint64(m_data.size()) || !file.commit()) {
        Log("InternalImage::SaveToFile File write error: %s", qPrintable(path));
        return false;
    }
    return true;
}

const QImage* InternalImage::GetImage() const
{
    if (m_image)
        return m_image.get();
    QImage decoded;
    // fromRawData wraps m_data without copying it, which holds because the wrapper is gone before
    // the bytes can change. A failure is not remembered, so each later call decodes and logs
    // again.
    if (!DecodePicture(QByteArray::fromRawData(m_data.data(), int(m_data.size())), decoded,
            "InternalImage::GetImage load image error"))
        return nullptr;
    m_image = std::make_unique<QImage>(std::move(decoded));
    return m_image.get();
}

const QImage* InternalImage::GetSmallImageVersion() const
{
    if (m_thumbnail)
        return m_thumbnail.get();
    QImage small;
    // A decoded picture at hand is scaled directly; otherwise the reader decodes straight to
    // thumbnail size and m_image stays empty.
    if (m_image) {
        small = m_image->scaled(ThumbnailSize(m_image->size()));
    } else if (!DecodePicture(QByteArray::fromRawData(m_data.data(), int(m_data.size())), small,
                   "InternalImage::GetSmallImageVersion load image error", ThumbnailSize)) {
        return nullptr;
    }
    if (small.isNull())
        return nullptr;
    m_thumbnail = std::make_unique<QImage>(std::move(small));
    return m_thumbnail.get();
}

QImage InternalImage::GetImageToFit(const QSize& room) const
{
    if (m_image)
        return m_image->scaled(FitInto(m_image->size(), room), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage fitted;
    // The result needs no check: a failed decode leaves fitted null, and that is the answer.
    DecodePicture(QByteArray::fromRawData(m_data.data(), int(m_data.size())), fitted,
        "InternalImage::GetImageToFit load image error", [room](const QSize& declared) { return FitInto(declared, room); });
    return fitted;
}

QImage InternalImage::GetCroppedImage(QPoint a, QPoint b) const
{
    const QImage* decoded = GetImage();
    if (!decoded)
        return QImage();
    // The corners may come in any order, and the + 1 includes both. For (10, 40) and (30, 20) the
    // copy starts at (10, 20) and is 21 x 21. Parts outside the picture are filled with pixel
    // value 0.
    return decoded->copy(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(a.x() - b.x()) + 1,
        std::abs(a.y() - b.y()) + 1);
}

void InternalImage::SetDate(int day, int month, int year, bool hasDate)
{
    m_day = day;
    m_month = month;
    m_year = year;
    m_hasDate = hasDate;
}

// The smile design flag, list place, mask points and analysis are not in the record, so restoring
// one leaves them as they are. A field added to the record must be added both here and in
// SetRecord.
InternalImageRecord InternalImage::GetRecord() const
{
    InternalImageRecord record;
    record.number = m_number;
    record.name = m_name;
    record.description = m_description;
    record.calibrated = m_calibrated;
    record.cephalogram = m_cephalogram;
    record.noseRight = m_noseRight;
    record.day = m_day;
    record.month = m_month;
    record.year = m_year;
    record.hasDate = m_hasDate;
    return record;
}

void InternalImage::SetRecord(const InternalImageRecord& record)
{
    m_number = record.number;
    m_name = record.name;
    m_description = record.description;
    m_calibrated = record.calibrated;
    m_cephalogram = record.cephalogram;
    m_noseRight = record.noseRight;
    SetDate(record.day, record.month, record.year, record.hasDate);
}

void InternalImage::GetDate(int& day, int& month, int& year) const
{
    day = m_day;
    month = m_month;
    year = m_year;
}

void InternalImage::SetCephalometry(std::unique_ptr<Cephalometry::Cephalometry> analysis)
{
    // Destroys the analysis held before, so pointers from GetCephalometry to that one end here.
    m_cephalometry = std::move(analysis);
}

std::unique_ptr<Cephalometry::Cephalometry> InternalImage::TakeCephalometry()
{
    return std::move(m_cephalometry);
}

void InternalImage::AddObserver(InternalImageObserver* observer)
{
    // Null and repeated observers are ignored, so one added twice still hears each event once.
    // ClearObservers is the only way out of the list, so an observer must outlive the picture or
    // be cleared before it dies.
    if (observer && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void InternalImage::NotifyChanged()
{
    // Each observer gets both notices before the next one gets any. The loop walks the live list,
    // so an observer must not add or clear observers of this picture while handling a notice; that
    // holds for all the Notify methods.
    for (InternalImageObserver* observer : m_observers) {
        observer->NotifyPicturesChanged();
        observer->NotifyModified();
    }
}

void InternalImage::NotifyGeometryChanged()
{
    for (InternalImageObserver* observer : m_observers)
        observer->NotifyGeometryChanged();
}

void InternalImage::NotifyComponentsChanged()
{
    for (InternalImageObserver* observer : m_observers)
        observer->NotifyComponentsChanged();
}

void InternalImage::NotifyRepaint()
{
    for (InternalImageObserver* observer : m_observers)
        observer->NotifyRepaint();
}

void InternalImage::NotifyPicturesChanged()
{
    for (InternalImageObserver* observer : m_observers)
        observer->NotifyPicturesChanged();
}

void InternalImage::NotifyModified()
{
    for (InternalImageObserver* observer : m_observers)
        observer->NotifyModified();
}

QImage* InternalImage::GetAdjustedImage(int brightness, int contrast, int gamma) const
{
    const QImage* decoded = GetImage();
    if (!decoded)
        return nullptr;
    // The result is not cached: every call runs the adjustment over the whole decoded picture
    // again.
    return new QImage(PictureTone::Adjust(*decoded, brightness, contrast, gamma));
}

} // namespace Zelk::Images
