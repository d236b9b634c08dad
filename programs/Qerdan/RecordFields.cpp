/*
 * Reads database fields through one chain, so the rules for missing, empty and malformed values
 * sit in Number alone. Single, Int32 and Boolean convert its double, and Int16 narrows the result
 * of Int32, each range being tested before the cast. On failure Number sets the value to 0, while
 * the other numeric readers leave the caller's value untouched.
 */
#include "programs/Qerdan/RecordFields.h"

#include <QSqlRecord>
#include <QVariant>

#include <cmath>
#include <limits>

namespace Qerdan {

bool RecordFields::Number(const QSqlRecord& record, const char* field, double& value, QString& error)
{
    const int index = record.indexOf(QString::fromLatin1(field));
    value = 0.0;
    if (index < 0 || record.isNull(index))
        return true;
    const QVariant variant = record.value(index);
    bool ok = false;
    if (variant.type() == QVariant::String) {
        const QString text = variant.toString().trimmed();
        if (text.isEmpty())
            return true;
        value = text.toDouble(&ok);
    } else {
        value = variant.toDouble(&ok);
    }
    // The finite test is needed besides ok, because texts such as "inf" and "nan" convert
    // successfully.
    if (!ok || !std::isfinite(value)) {
        error = QStringLiteral("the field %1 holds \"%2\", which is no number").arg(QLatin1String(field), variant.toString());
        value = 0.0;
        return false;
    }
    return true;
}

bool RecordFields::Single(const QSqlRecord& record, const char* field, float& value, QString& error)
{
    double number = 0.0;
    if (!Number(record, field, number, error))
        return false;
    if (std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        error = QStringLiteral("the field %1 is out of range").arg(QLatin1String(field));
        return false;
    }
    value = static_cast<float>(number);
    return true;
}

bool RecordFields::Int32(const QSqlRecord& record, const char* field, int32_t& value, QString& error)
{
    double number = 0.0;
    if (!Number(record, field, number, error))
        return false;
    // Tested before rounding, so the result of lround fits and the cast loses nothing. Halves
    // round away from zero: 2.5 gives 3 and -2.5 gives -3.
    if (number > std::numeric_limits<int32_t>::max() || number < std::numeric_limits<int32_t>::min()) {
        error = QStringLiteral("the field %1 is out of range").arg(QLatin1String(field));
        return false;
    }
    value = static_cast<int32_t>(std::lround(number));
    return true;
}

bool RecordFields::Int16(const QSqlRecord& record, const char* field, int16_t& value, QString& error)
{
    int32_t number = 0;
    if (!Int32(record, field, number, error))
        return false;
    // The number is already rounded here: 32767.4 arrives as 32767 and passes, 32767.5 arrives as
    // 32768 and fails.
    if (number > std::numeric_limits<int16_t>::max() || number < std::numeric_limits<int16_t>::min()) {
        error = QStringLiteral("the field %1 is out of range").arg(QLatin1String(field));
        return false;
    }
    value = static_cast<int16_t>(number);
    return true;
}

bool RecordFields::Boolean(const QSqlRecord& record, const char* field, bool& value, QString& error)
{
    double number = 0.0;
    if (!Number(record, field, number, error))
        return false;
    // Any number but zero is true, -1 included; a text such as "true" has already failed in
    // Number.
    value = number != 0.0;
    return true;
}

QString RecordFields::Text(const QSqlRecord& record, const char* field)
{
    const int index = record.indexOf(QString::fromLatin1(field));
    return index < 0 ? QString() : record.value(index).toString();
}

} // namespace Qerdan
