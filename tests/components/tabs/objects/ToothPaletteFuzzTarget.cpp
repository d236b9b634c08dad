#include "ToothPaletteFuzzTarget.h"

#include "zelk/components/tabs/objects/ToothPalettes.h"

#include <QByteArray>

namespace ZelkTest {

bool FuzzToothPalette(const std::uint8_t* data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<int>(size));
    Zelk::Components::ToothPalette palette;
    palette.name = QStringLiteral("untouched");
    if (!Zelk::Components::ParseToothPalette(text, palette))
        return palette.name == QStringLiteral("untouched") && palette.colors.empty();
    // A kept swatch's colour is either invalid or one the picker can draw and invert.
    for (const Zelk::Components::ToothPaletteColor& swatch : palette.colors)
        if (swatch.color.isValid() && (swatch.color.red() > 255 || swatch.color.alpha() > 255))
            return false;
    return true;
}

} // namespace ZelkTest
