#pragma once

#include <QLocale>
#include <QString>

namespace Zelk::Geometry {

// Numbers of the XML exports: two decimals in the process's default locale, whose decimal separator
// and minus sign they take, but never a group separator, which a reader would take for a decimal
// point (5,123.46 or 5.123,46).
inline QString XmlDecimalText(float value)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', 2);
}

// An integer in the default locale's digits, without group separators.
inline QString XmlLocaleIntegerText(int value)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value);
}

} // namespace Zelk::Geometry
