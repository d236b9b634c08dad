#pragma once

#include <QImage>
#include <QString>

#include <string>

namespace Zelk::Cephalometry {

// The four default help pictures a point's help picture ID indexes: right and left profiles, the
// Russian school's and the SWIP analysis'. The program draws its own skull outlines for them; a
// picture shipped under the resource name takes their place.
class CephalometryHelpPictures {
public:
    static constexpr int kCount = 4;
    static QString GetResourceName(int index);
    static QImage GetPicture(int index);
    // The picture as PNG bytes; empty out of range.
    static std::string GetEncoded(int index);
};

} // namespace Zelk::Cephalometry
