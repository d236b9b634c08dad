/*
 * Reading a date runs through stages from strictest to loosest, and each stage is reached only
 * when those before it gave no valid date. The fixed form comes first, so "01/06/2015" is 1 June
 * even where the locale puts the month first. Display text takes its own route through the locale,
 * apart from the fixed form that ToText writes.
 */
#include "programs/older/DateText.h"

#include "programs/older/LanguageTable.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace Older {

namespace {

// The separator the locale writes between the parts of a short date.
QChar DateSeparator(const QLocale& locale)
{
    for (const QChar c : locale.toString(QDate(2019, 12, 25), QLocale::ShortFormat)) {
        if (!c.isDigit() && !c.isLetter())
            return c;
    }
    return QLatin1Char('/');
}

// Counts on from 1 January, so parts out of range roll over instead of failing: day 31 of month 2
// in 2015 gives 3 March 2015. A year QDate does not accept, such as 0, gives the null date.
QDate FromParts(int year, int month, int day)
{
    const QDate first(year, 1, 1);
    if (!first.isValid())
        return QDate();
    return first.addMonths(month - 1).addDays(day - 1);
}

} // namespace

QString DateText::Shown(const QDate& date)
{
    if (!date.isValid())
        return QString();
    // Without a locale of its own (the C locale) the program takes its language's.
    const QLocale program;
    const QLocale::Language language
        = LanguageTable::Current() == Language::Italian ? QLocale::Italian : QLocale::English;
    const QLocale locale = program.language() != QLocale::C ? program
        : QLocale(language, language == QLocale::Italian ? QLocale::Italy : QLocale::UnitedStates);
    // The test for "yyyy" comes first because replacing "yy" inside it would double the year
    // field; "M/d/yy" becomes "M/d/yyyy".
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return locale.toString(date, format);
}

QString DateText::ToText(const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }

QDate DateText::FromText(const QString& text, bool emptyOnFailure)
{
    const QString trimmed = text.trimmed();
    static const QRegularExpression kFixed(QStringLiteral("^(\\d{2})/(\\d{2})/(\\d{4})$"));
    const QRegularExpressionMatch fixed = kFixed.match(trimmed);
    if (fixed.hasMatch()) {
        const QDate date(fixed.captured(3).toInt(), fixed.captured(2).toInt(), fixed.captured(1).toInt());
        // Text can have the right shape and still be no date, as "31/02/2015"; it then goes on to
        // the locale's forms.
        if (date.isValid())
            return date;
    }

    const QLocale locale;
    if (!trimmed.isEmpty()) {
        const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
        QString fullYear = shortFormat;
        if (!fullYear.contains(QLatin1String("yyyy")))
            fullYear.replace(QLatin1String("yy"), QLatin1String("yyyy"));
        for (const QString& format : {fullYear, shortFormat, locale.dateFormat(QLocale::LongFormat)}) {
            const QDate date = locale.toDate(trimmed, format);
            if (!date.isValid())
                continue;
            // Two-digit years 00-29 are this century's, as the Windows date reading takes them.
            const bool twoDigits = !format.contains(QLatin1String("yyyy"));
            // Qt reads "yy" as 19yy, so 15 arrives as 1915 and becomes 2015, while 45 stays 1945.
            // A year written with four digits is left alone.
            return twoDigits && date.year() < 1930 ? date.addYears(100) : date;
        }
    }

    const QStringList parts = trimmed.split(DateSeparator(locale));
    if (parts.size() >= 4) {
        // A sample date whose day, month and year cannot be confused shows the locale's order.
        const QString reference = locale.toString(QDate(2019, 12, 25), QLocale::ShortFormat);
        const int dayAt = reference.indexOf(QLatin1String("25"));
        const int monthAt = reference.indexOf(QLatin1String("12"));
        int yearAt = reference.indexOf(QLatin1String("2019"));
        if (yearAt < 0)
            yearAt = reference.indexOf(QLatin1String("19"));
        if (dayAt >= 0 && monthAt >= 0 && yearAt >= 0) {
            // The order of the three positions gives the order of the parts.
            const int positions[] = {dayAt, monthAt, yearAt};
            int values[3] = {0, 0, 0};
            bool ok = true;
            for (int i = 0; i < 3 && ok; ++i) {
                int rank = 0;
                // The rank counts the positions further left: "12/25/19" has day 3, month 0 and
                // year 6, so the day is parts[1], the month parts[0] and the year parts[2].
                for (int j = 0; j < 3; ++j)
                    rank += positions[j] < positions[i] ? 1 : 0;
                values[i] = parts[rank].trimmed().toInt(&ok);
            }
            if (ok) {
                const QDate date = FromParts(values[2], values[1], values[0]);
                if (date.isValid())
                    return date;
            }
        }
    }
    // Empty text ends here too.
    return emptyOnFailure ? QDate() : QDate::currentDate();
}

} // namespace Older
