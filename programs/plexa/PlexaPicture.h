#pragma once

#include <sstream>
#include <string>

class QImage;

namespace Qvrt::Images {

// A picture kept in the viewer's scene: its encoded bytes and two texts.
class InternalImage {
public:
    // Empties the stream, writes the bytes and rewinds it. False for no stream or a short write.
    bool WriteToStream(std::stringstream* stream) const;
    // Decodes the bytes as a JPEG picture; false, leaving the bitmap as it was, for no bitmap or bytes
    // that are no such picture.
    bool DecodeToBitmap(QImage* bitmap) const;

    std::string data;
    std::wstring name;
    std::wstring description;
};

} // namespace Qvrt::Images
