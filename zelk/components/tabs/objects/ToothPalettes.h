#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

#include <vector>

namespace Zelk::Components {

// One swatch of a tooth-shade palette; the colour is invalid when the file's text names none.
struct ToothPaletteColor {
    QString id;
    QColor color;
};

struct ToothPalette {
    QString name;
    std::vector<ToothPaletteColor> colors;
};

// Palette files are outside input read whole: larger ones are skipped.
constexpr qint64 kMaxToothPaletteFileSize = 1024 * 1024;

// Reads one palette file's text; false (palette untouched) for bad JSON, a top level that is no
// object, an empty object, or a `paletteName` that is no string or `colors` that is no array.
bool ParseToothPalette(const QByteArray& text, ToothPalette& palette);

// Every readable "*.json" file of the folder (no subfolders, no hidden files) in file-name order.
std::vector<ToothPalette> ReadToothPalettes(const QString& folder);

// Swatches in a row of the given width: never less than one, so the rows can always be counted.
int ToothPaletteColumns(int width, int leftMargin, int swatch, int spacing);

} // namespace Zelk::Components
