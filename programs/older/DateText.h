#pragma once

#include <QDate>
#include <QString>

namespace Older {

// The dates of the archive's INI files: written in one fixed form, read under any regional order.
class DateText {
public:
    // "dd/mm/yyyy" whatever the locale.
    static QString ToText(const QDate& date);
    // The archive's fixed form first, then the locale's own date forms, then the text split at the
    // locale's date separator into day, month and year in the locale's order (four or more parts;
    // days and months out of range carry over). Anything else gives the null date with
    // emptyOnFailure, else today. Never fails.
    static QDate FromText(const QString& text, bool emptyOnFailure);
    // A date as the windows show it: the short form of the program's locale, the one its numbers
    // follow too ("01/06/2015" in Italy, "6/1/2015" in the United States), whatever the language of
    // its texts; under the C locale, which has no form of a country, its language's. The year always
    // in full. Empty for the null date.
    static QString Shown(const QDate& date);
};

} // namespace Older
