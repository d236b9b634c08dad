#pragma once

#include <QColor>
#include <QDate>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// Plain records of a clinic database of users' tasks. Nothing fills, stores or shows them yet; the
// task can write itself to the debug output.
namespace Zelk::Database {

struct UsersTask {
    std::int32_t taskId = 0;
    std::int32_t field2 = 0;
    std::wstring patientText1;
    std::wstring patientText2;
    std::wstring patientText3;
    std::int32_t field6 = 0;
    std::int32_t actionCode = 0;
    std::wstring actionText;
    QDate date1;
    QDate deadline;
    std::int64_t field11 = 0;
    QDate date3;
    bool flag = false;

    // Four debug lines: the task id, the patient texts, the action, the deadline as yyyy-MM-dd.
    void DebugToConsole() const;
};

struct DatabaseRecord1 {
    std::int64_t id = 0;
    std::wstring text1;
    std::wstring text2;
    bool flag = false;
};

struct DatabaseRecord2 {
    std::int64_t id = 0;
    std::int32_t value = 0;
    std::wstring text1;
    std::wstring text2;
    bool flag = true;
    QDate date;
    std::wstring text3;
};

struct DatabaseRecord3 {
    QDate date;
    std::wstring text;
    std::int32_t value = 0;
};

struct DatabaseRecord4Item {
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    std::wstring text1;
    std::wstring text2;
    std::string narrowText;
    bool flag = false;
};

// Copies carry their own copies of the items, in order.
struct DatabaseRecord4 {
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    std::wstring text1;
    std::wstring text2;
    std::int32_t value3 = 0;
    QDate date = QDate::currentDate();
    std::vector<DatabaseRecord4Item> items;
};

struct DatabaseRecord5Texts {
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    std::wstring texts[9];
};

struct DatabaseRecord5 {
    std::int32_t value = 0;
    DatabaseRecord5Texts texts;
    std::int32_t values[7] = {};
};

struct DatabaseRecord6 {
    std::int64_t id = 0;
    std::wstring text;
    std::int32_t value1 = 0;
    std::int32_t value2 = -1;
    QDate date;
};

struct DatabaseRecord7 {
    std::wstring text;
    QDate date;
    std::int32_t value = 0;
};

// No defaults: whoever makes one fills it.
struct DatabaseRecord8 {
    std::int32_t value1;
    std::int64_t id;
    std::wstring texts1[8];
    bool flag;
    std::wstring texts2[2];
    std::int32_t value2;
    std::wstring texts3[3];
    std::int32_t value3;
    std::wstring text4;
    std::deque<std::int64_t> queue;
};

struct DatabaseRecord9 {
    std::int64_t value1 = 0;
    std::int64_t value2 = 0;
    QDate date;
    std::int64_t value3 = 0;
    std::int64_t value4 = 0;
    std::wstring text1;
    std::wstring text2;
    std::wstring text3;
    bool flag = false;
    QColor colour = QColor(0, 0, 200);
};

} // namespace Zelk::Database
