/*
 * Turns one bound member into the text stored in the settings file and back again. Both directions
 * switch on the value's type and then take the typed pointer out of the variant, so the type
 * decides the text form and the variant says where the value lives. Text that cannot be used is
 * replaced by a fixed default, so the member is written on every read. The functions keep no state
 * of their own.
 */
#include "zelk/applicationsettings/SettingsValue.h"

#include <cassert>
#include <cmath>
#include <limits>

namespace Zelk::ApplicationSettings {

namespace {

// Shorter of fixed and exponent form, six significant digits, always with a dot.
QString FormatReal(double value) { return QString::number(value, 'g', 6); }

// Qt converts text such as "inf" or "nan" without an error, so it is the finiteness test that
// turns it into 0.
double ParseReal(const QString& text)
{
    bool ok = false;
    // QString's own conversion ignores the locale: a decimal comma does not parse.
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

// Casting a double outside int's range is undefined, so the range is tested first. The bounds are
// one wider on each side because the cast cuts toward zero: 2147483647.5 still gives 2147483647.
// The negated test also sends a NaN to 0.
int TruncateToInt(double value)
{
    if (!(value > double(std::numeric_limits<int>::min()) - 1.0 && value < double(std::numeric_limits<int>::max()) + 1.0))
        return 0;
    return static_cast<int>(value);
}

// Maps 0..1 to 0..255 by cutting, not rounding: 0.5 gives 127.5 and so 127. Values above 1 give
// 255; negative ones and NaN give 0.
unsigned ColourByte(float component)
{
    const double scaled = static_cast<double>(component) * 255.0;
    if (!(scaled > 0.0))
        return 0;
    return scaled >= 255.0 ? 255u : static_cast<unsigned>(scaled);
}

template <typename T>
T* Target(const SettingsValueTarget& target)
{
    // get_if gives null when the variant holds another pointer kind, so a binding whose type and
    // target disagree stops at the assertion in a debug build.
    T* const* pointer = std::get_if<T*>(&target);
    assert(pointer && *pointer && "settings key bound to a member of another kind");
    return pointer ? *pointer : nullptr;
}

} // namespace

QString FormatSettingsValue(SettingsValueType type, const SettingsValueTarget& target)
{
    switch (type) {
    case SettingsValueType::Bool:
    case SettingsValueType::Flag:
        return *Target<bool>(target) ? QStringLiteral("1") : QStringLiteral("0");
    case SettingsValueType::Int:
    case SettingsValueType::Unsigned:
    case SettingsValueType::IntViaFloat:
        return QString::number(*Target<int>(target));
    // Only the low eight bits are written: 300 becomes 44 and -1 becomes 255.
    case SettingsValueType::Byte:
        return QString::number(*Target<int>(target) & 0xFF);
    case SettingsValueType::Float:
        return FormatReal(static_cast<double>(*Target<float>(target)));
    case SettingsValueType::Double:
        return FormatReal(*Target<double>(target));
    // Red takes the lowest byte, then green, then blue: (1, 0.5, 0) gives 255 + 256 * 127 = 32767.
    // Alpha is not written.
    case SettingsValueType::Colour: {
        const Math::Color& colour = *Target<Math::Color>(target);
        const unsigned packed = ColourByte(colour.r) + 256u * ColourByte(colour.g) + 65536u * ColourByte(colour.b);
        return QString::number(packed);
    }
    case SettingsValueType::String:
        return QString::fromStdWString(*Target<std::wstring>(target));
    }
    return QString();
}

void ParseSettingsValue(SettingsValueType type, const QString& text, const SettingsValueTarget& target)
{
    bool ok = false;
    switch (type) {
    case SettingsValueType::Bool:
        // Only the exact text "1" is true; "true" and "01" are not.
        *Target<bool>(target) = text == QLatin1String("1");
        return;
    // Parsed as a number, so "01" counts as true here, unlike for Bool.
    case SettingsValueType::Flag: {
        const int value = text.toInt(&ok, 10);
        *Target<bool>(target) = ok && value == 1;
        return;
    }
    case SettingsValueType::Int: {
        const int value = text.toInt(&ok, 10);
        *Target<int>(target) = ok ? value : 0;
        return;
    }
    // The member is an int, so a value above 2147483647, such as 3000000000, also reads as 0.
    case SettingsValueType::Unsigned: {
        // A negative number does not parse as unsigned and so reads as 0.
        const uint value = text.toUInt(&ok, 10);
        *Target<int>(target) = ok && value <= uint(std::numeric_limits<int>::max()) ? static_cast<int>(value) : 0;
        return;
    }
    // Read as 64 bits before masking, so a number too large for an int still gives its low byte:
    // 4294967297 gives 1.
    case SettingsValueType::Byte: {
        const qlonglong value = text.toLongLong(&ok, 10);
        *Target<int>(target) = ok ? static_cast<int>(value & 0xFF) : 0;
        return;
    }
    // Takes text with a fraction or an exponent, which toInt would refuse: "2.9" gives 2 and "1e3"
    // gives 1000.
    case SettingsValueType::IntViaFloat:
        *Target<int>(target) = TruncateToInt(ParseReal(text));
        return;
    case SettingsValueType::Float:
        *Target<float>(target) = static_cast<float>(ParseReal(text));
        return;
    case SettingsValueType::Double:
        *Target<double>(target) = ParseReal(text);
        return;
    // 32767 splits into 255, 127 and 0. Bits above the lowest 24 are ignored.
    case SettingsValueType::Colour: {
        const uint packed = text.toUInt(&ok, 10);
        const uint value = ok ? packed : 0u;
        Math::Color& colour = *Target<Math::Color>(target);
        colour.r = static_cast<float>(value & 0xFF) / 255.0f;
        colour.g = static_cast<float>((value >> 8) & 0xFF) / 255.0f;
        colour.b = static_cast<float>((value >> 16) & 0xFF) / 255.0f;
        return;
    }
    case SettingsValueType::String:
        *Target<std::wstring>(target) = text.toStdWString();
        return;
    }
}

} // namespace Zelk::ApplicationSettings
