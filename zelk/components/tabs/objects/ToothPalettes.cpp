/*
 * Turns a folder of JSON files into a list of named colour sets and works out how many swatches
 * fit in a row. Files are taken in sorted order and parsed one by one, so a file that is too
 * large, cannot be opened or does not parse is left out without stopping the rest.
 */
#include "zelk/components/tabs/objects/ToothPalettes.h"

#include "zelk/utils/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace Zelk::Components {

bool ParseToothPalette(const QByteArray& text, ToothPalette& palette)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject root = document.object();
    const QJsonValue name = root.value(QStringLiteral("paletteName"));
    const QJsonValue colors = root.value(QStringLiteral("colors"));
    if (root.isEmpty() || !name.isString() || !colors.isArray())
        return false;
    ToothPalette read;
    read.name = name.toString();
    for (const QJsonValue& element : colors.toArray()) {
        // An element that is no object becomes an empty object here, so its id and argb are
        // missing and it is skipped like an incomplete swatch.
        const QJsonObject swatch = element.toObject();
        const QJsonValue id = swatch.value(QStringLiteral("id"));
        const QJsonValue argb = swatch.value(QStringLiteral("argb"));
        if (!id.isString() || !argb.isString())
            continue;
        read.colors.push_back({ id.toString(), QColor(argb.toString()) });
    }
    palette = std::move(read);
    return true;
}

std::vector<ToothPalette> ReadToothPalettes(const QString& folder)
{
    std::vector<ToothPalette> palettes;
    // QDir takes an empty path as the current directory, so without this return the working
    // directory would be searched.
    if (folder.isEmpty())
        return palettes;
    QDir dir(folder);
    QStringList names = dir.entryList({ QStringLiteral("*.json") }, QDir::Files, QDir::NoSort);
    // Plain character-code order, whatever the locale.
    std::sort(names.begin(), names.end());
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        if (file.size() > kMaxToothPaletteFileSize) {
            Utils::Log("Tooth palettes: %ls skipped, %lld bytes is more than a palette holds",
                file.fileName().toStdWString().c_str(), static_cast<long long>(file.size()));
            continue;
        }
        if (!file.open(QIODevice::ReadOnly))
            continue;
        ToothPalette palette;
        // The read is capped as well, in case the file has grown since its size was taken.
        if (ParseToothPalette(file.read(kMaxToothPaletteFileSize + 1), palette))
            palettes.push_back(std::move(palette));
    }
    return palettes;
}

int ToothPaletteColumns(int width, int leftMargin, int swatch, int spacing)
{
    const int cell = swatch + spacing;
    if (cell <= 0)
        return 1;
    // A row of n swatches needs n * swatch + (n - 1) * spacing, hence the added spacing: width
    // 300, margin 1, swatch 64 and spacing 2 give 300 / 66 = 4.
    return std::max(1, (width + spacing - 2 * leftMargin) / cell);
}

} // namespace Zelk::Components
