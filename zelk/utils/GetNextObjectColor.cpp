#include "zelk/utils/GetNextObjectColor.h"

#include <QCoreApplication>

namespace Zelk::Utils {

namespace {

struct NamedColor {
    const char* name;
    unsigned char red, green, blue;
};

const NamedColor kColors[] = {
    {QT_TRANSLATE_NOOP("QLabel", "Blue"), 64, 64, 255},
    {QT_TRANSLATE_NOOP("QLabel", "Coral"), 255, 127, 80},
    {QT_TRANSLATE_NOOP("QLabel", "Cyan"), 0, 255, 255},
    {QT_TRANSLATE_NOOP("QLabel", "Grey"), 128, 128, 128},
    {QT_TRANSLATE_NOOP("QLabel", "Green"), 0, 128, 0},
    {QT_TRANSLATE_NOOP("QLabel", "Lime"), 0, 255, 0},
    {QT_TRANSLATE_NOOP("QLabel", "Magenta"), 255, 0, 255},
    {QT_TRANSLATE_NOOP("QLabel", "Maroon"), 128, 0, 0},
    {QT_TRANSLATE_NOOP("QLabel", "Navy"), 0, 0, 128},
    {QT_TRANSLATE_NOOP("QLabel", "Olive"), 128, 128, 0},
    {QT_TRANSLATE_NOOP("QLabel", "Orange"), 255, 165, 0},
    {QT_TRANSLATE_NOOP("QLabel", "Orchid"), 218, 112, 214},
    {QT_TRANSLATE_NOOP("QLabel", "Pink"), 255, 192, 203},
    {QT_TRANSLATE_NOOP("QLabel", "Plum"), 221, 160, 221},
    {QT_TRANSLATE_NOOP("QLabel", "Purple"), 128, 0, 128},
    {QT_TRANSLATE_NOOP("QLabel", "Red"), 255, 0, 0},
    {QT_TRANSLATE_NOOP("QLabel", "Silver"), 192, 192, 192},
    {QT_TRANSLATE_NOOP("QLabel", "Tomato"), 255, 99, 71},
    {QT_TRANSLATE_NOOP("QLabel", "Turquoise"), 64, 224, 208},
    {QT_TRANSLATE_NOOP("QLabel", "Violet"), 238, 130, 238},
    {QT_TRANSLATE_NOOP("QLabel", "Yellow"), 255, 255, 0},
};

constexpr int kColorCount = int(sizeof(kColors) / sizeof(kColors[0]));

int g_nextColor = 0;

} // namespace

unsigned GetNextObjectColor(std::wstring& name)
{
    const NamedColor& color = kColors[g_nextColor];
    g_nextColor = (g_nextColor + 1) % kColorCount;
    name = QCoreApplication::translate("QLabel", color.name).toStdWString();
    return unsigned(color.red) | (unsigned(color.green) << 8) | (unsigned(color.blue) << 16);
}

} // namespace Zelk::Utils
