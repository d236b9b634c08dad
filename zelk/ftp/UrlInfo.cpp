#include "zelk/ftp/UrlInfo.h"

#include <QDate>
#include <QLocale>
#include <QStringList>
#include <QTime>

namespace Zelk::FTP {

UrlInfo UrlInfo::FromMlsdLine(const QString& line)
{
    QString text = line;
    while (text.endsWith(QLatin1Char('\r')) || text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // Facts end at the first space; the name is everything after it, spaces included.
    const int space = text.indexOf(QLatin1Char(' '));
    if (space < 0 || space + 1 >= text.size())
        return UrlInfo();
    const QString name = text.mid(space + 1);
    const QStringList facts = text.left(space).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QString type;
    qint64 size = 0;
    QDateTime modified;
    for (const QString& fact : facts) {
        const int eq = fact.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = fact.left(eq).toLower();
        const QString value = fact.mid(eq + 1);
        if (key == QLatin1String("type")) {
            type = value.toLower();
        } else if (key == QLatin1String("size")) {
            size = value.toLongLong();
        } else if (key == QLatin1String("modify")) {
            // MLSD times are UTC, optionally with fractions of a second.
            modified = QDateTime::fromString(value.left(14), QStringLiteral("yyyyMMddHHmmss"));
            modified.setTimeSpec(Qt::UTC);
        }
    }
    if (type == QLatin1String("cdir") || type == QLatin1String("pdir") || name == QLatin1String(".")
        || name == QLatin1String(".."))
        return UrlInfo();
    const bool isDir = type == QLatin1String("dir");
    return UrlInfo(name, isDir, size, modified.isValid() ? modified.toLocalTime() : QDateTime());
}

UrlInfo UrlInfo::FromListLine(const QString& line)
{
    // drwxr-xr-x 2 owner group 4096 Jan 31 12:00 name with spaces
    QString text = line;
    while (text.endsWith(QLatin1Char('\r')) || text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() < 9 || parts[0].size() < 10)
        return UrlInfo();
    // The name starts after the eighth field; find it in the original text to keep its spaces.
    int pos = 0;
    for (int field = 0; field < 8; ++field) {
        pos = text.indexOf(parts[field], pos) + parts[field].size();
        while (pos < text.size() && text[pos] == QLatin1Char(' '))
            ++pos;
    }
    const QString name = text.mid(pos);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return UrlInfo();
    const bool isDir = parts[0][0] == QLatin1Char('d');
    const qint64 size = parts[4].toLongLong();

    const QLocale c = QLocale::c();
    int month = 0;
    for (int m = 1; m <= 12; ++m) {
        if (c.monthName(m, QLocale::ShortFormat).compare(parts[5], Qt::CaseInsensitive) == 0)
            month = m;
    }
    const int day = parts[6].toInt();
    QDateTime modified;
    if (month > 0 && day > 0) {
        if (parts[7].contains(QLatin1Char(':'))) {
            // Recent entries carry a time and no year: the year is the one that keeps them in the past.
            const QTime time = QTime::fromString(parts[7], QStringLiteral("HH:mm"));
            const QDate today = QDate::currentDate();
            QDate date(today.year(), month, day);
            if (date > today.addDays(1))
                date = date.addYears(-1);
            modified = QDateTime(date, time);
        } else {
            modified = QDateTime(QDate(parts[7].toInt(), month, day), QTime(0, 0));
        }
    }
    return UrlInfo(name, isDir, size, modified);
}

} // namespace Zelk::FTP
