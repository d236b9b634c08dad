#pragma once

#include <QLocale>
#include <QString>

namespace Zelk::Geometry {

// The locale of the numbers in the XML exports: the neutral one (a dot) when the settings ask for a
// dot, else the system's as it is. Not the window's locale: where the system has the C locale the
// window takes the chosen language's country for its dates, and a file for a lab would take that
// country's comma with it.
QLocale XmlNumberLocale();

// Two decimals in that locale (its decimal separator and minus sign), but never a group separator,
// which a reader would take for a decimal point (5,123.46 or 5.123,46).
QString XmlDecimalText(float value);
QString XmlDecimalText(float value, const QLocale& locale);

// An integer in that locale's digits, without group separators.
QString XmlLocaleIntegerText(int value);

} // namespace Zelk::Geometry
