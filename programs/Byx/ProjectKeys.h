#pragma once

#include <QString>

#include <vector>

namespace Byx {

struct ProjectRecord;

// One record key of the project database and the field of the record that holds its value.
struct ProjectKey {
    enum class Table { Testo = 0, Single = 1, Date = 2, Note = 3 };
    enum class Field { Float, Int16, Int32, Text, Date, IdText, DateText };

    QString key;
    Table table = Table::Single;
    // Read back by the project load (the patient, record and case parts come from the archive).
    bool load = true;
    Field field = Field::Float;
    void* value = nullptr;
    // The value a missing Single key loads as.
    float missingValue = 0.f;
};

// Every key of the project database, in the order the save writes them, bound to the fields of
// record. The one list both the save and the load walk.
std::vector<ProjectKey> ProjectKeys(ProjectRecord& record);

} // namespace Byx
