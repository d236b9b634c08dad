#include "zelk/images/StoredPhoto.h"

#include "zelk/images/InternalImage.h"
#include "zelk/images/PictureDecoding.h"

#include <QByteArray>

#include <utility>

namespace Zelk::Images {

bool StoredPhoto::SetBytes(std::string bytes)
{
    m_bytes = std::move(bytes);
    m_picture = QImage();
    if (m_bytes.empty())
        return true;
    QImage decoded;
    if (m_bytes.size() > std::size_t(kMaxPicturePixels) * 4 || !DecodePicture(QByteArray::fromRawData(m_bytes.data(), int(m_bytes.size())), decoded,
            "InternalImage::GetImage load image error"))
        return false;
    // In place: a decoded photo is converted without a second copy of its pixels.
    m_picture = std::move(decoded).convertToFormat(QImage::Format_ARGB32);
    return true;
}

bool StoredPhoto::SetPicture(const QImage& picture)
{
    if (picture.isNull()) {
        Clear();
        return true;
    }
    // The study's own picture encodes it: the same size limits and quality as any picture added.
    InternalImage encoder(-1);
    if (!encoder.LoadFromImage(picture, std::wstring(), std::wstring(), true, false))
        return false;
    std::string bytes = encoder.GetData();
    return SetBytes(std::move(bytes));
}

void StoredPhoto::Clear()
{
    m_bytes.clear();
    m_picture = QImage();
}

} // namespace Zelk::Images
