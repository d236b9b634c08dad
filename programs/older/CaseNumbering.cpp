/*
 * Numbers cases through an ini counter; Next only reads it, so until Take stores the number a
 * second call returns the same one.
 */
#include "programs/older/CaseNumbering.h"

#include "programs/older/IniFile.h"

#include <QRegularExpression>

namespace Older::CaseNumbering {

long Next(const QString& casesIni, const QString& counterKey)
{
    // The whole number the counter starts with; anything else is 0.
    static const QRegularExpression kLeading(QStringLiteral("^\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch match = kLeading.match(IniFile::Read(casesIni, QStringLiteral("Globale"), counterKey, QStringLiteral("0")));
    // "12abc" gives 13; "abc", or a number too large for long, gives 1.
    return (match.hasMatch() ? match.captured(1).toLong() : 0) + 1;
}

bool Take(const QString& casesIni, const QString& counterKey, long number)
{
    return IniFile::Write(casesIni, QStringLiteral("Globale"), counterKey, QString::number(number));
}

QString SectionName(const QString& word, long number)
{
    // Five digits are a minimum: 123456 stays whole.
    return word + QStringLiteral("%1").arg(number, 5, 10, QLatin1Char('0'));
}

} // namespace Older::CaseNumbering
