#pragma once

#include <QString>

#include <cstdint>

class QSqlRecord;

namespace Qerdan {

// Strict reads of a project file's fields: a missing or empty field gives 0, false or the empty text;
// a text that is no number, a value that is not finite or out of the type's range fails with the
// field's name in error.
class RecordFields {
public:
    static bool Number(const QSqlRecord& record, const char* field, double& value, QString& error);
    static bool Single(const QSqlRecord& record, const char* field, float& value, QString& error);
    static bool Int32(const QSqlRecord& record, const char* field, int32_t& value, QString& error);
    static bool Int16(const QSqlRecord& record, const char* field, int16_t& value, QString& error);
    static bool Boolean(const QSqlRecord& record, const char* field, bool& value, QString& error);
    static QString Text(const QSqlRecord& record, const char* field);
};

} // namespace Qerdan
