/*
 * Parses, prints and orders dotted version numbers held as a list of 32-bit fields. An empty list
 * means no version, and Parse, Text, Compare and IsNewer all rest on that convention. Parse is
 * strict, while the list constructor takes its numbers as they are.
 */
#include "zelk/utils/VersionNumber.h"

#include <QStringList>

#include <algorithm>

namespace Zelk::Utils {

VersionNumber::VersionNumber(std::initializer_list<quint32> fields)
    : m_fields(fields.begin(), fields.begin() + std::min<std::size_t>(fields.size(), kMaxFields))
{
}

VersionNumber VersionNumber::Parse(const QString& text)
{
    VersionNumber version;
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() > kMaxFields)
        return version;
    std::vector<quint32> fields;
    for (const QString& part : parts) {
        // Ten digits reach at most 9999999999, which fits the 64-bit accumulator, so the range
        // check after the loop sees the true value. An empty text splits into one empty part and
        // ends here too.
        if (part.isEmpty() || part.size() > 10)
            return version;
        quint64 value = 0;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return version;
            value = value * 10 + quint64(c.unicode() - '0');
        }
        if (value > 0xFFFFFFFFull)
            return version;
        fields.push_back(quint32(value));
    }
    // Fields are stored only once every part has passed, so each early return hands back an empty
    // version.
    version.m_fields = std::move(fields);
    return version;
}

QString VersionNumber::Text() const
{
    std::size_t shown = m_fields.size();
    while (shown > 3 && m_fields[shown - 1] == 0)
        --shown;
    QStringList parts;
    for (std::size_t i = 0; i < shown; ++i)
        parts << QString::number(m_fields[i]);
    return parts.join(QLatin1Char('.'));
}

int VersionNumber::Compare(const VersionNumber& a, const VersionNumber& b)
{
    if (!a.IsValid() || !b.IsValid())
        return int(a.IsValid()) - int(b.IsValid());
    const std::size_t count = std::max(a.m_fields.size(), b.m_fields.size());
    for (std::size_t i = 0; i < count; ++i) {
        const quint32 x = i < a.m_fields.size() ? a.m_fields[i] : 0;
        const quint32 y = i < b.m_fields.size() ? b.m_fields[i] : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

bool VersionNumber::IsNewer(const VersionNumber& offered, const VersionNumber& installed)
{
    return offered.IsValid() && Compare(offered, installed) > 0;
}

} // namespace Zelk::Utils
