/*
 * Hands a picture's encoded bytes on, either through a string stream or decoded into an image.
 */
#include "programs/plexa/PlexaPicture.h"

#include <QByteArray>
#include <QImage>


namespace Qvrt::Images {

bool InternalImage::WriteToStream(std::stringstream* stream) const
{
    if (!stream)
        return false;
    // Emptying the text does not reset error flags, so clear() is needed before a used stream
    // accepts the write.
    stream->str(std::string());
    stream->clear();
    stream->write(data.data(), static_cast<std::streamsize>(data.size()));
    if (!*stream)
        return false;
    stream->seekg(0);
    return static_cast<bool>(*stream);
}

bool InternalImage::DecodeToBitmap(QImage* bitmap) const
{
    if (!bitmap)
        return false;
    QImage decoded;
    if (!decoded.loadFromData(QByteArray::fromRawData(data.data(), static_cast<int>(data.size())), "JPG") || decoded.isNull())
        return false;
    *bitmap = decoded;
    return true;
}

} // namespace Qvrt::Images
