/*
 * Checks the database records as plain values: the text a task prints, the defaults of new
 * records, and copies that carry their lists along. The printed text is caught by swapping Qt's
 * message handler for one that collects messages in a global list, which Dump joins into one
 * string.
 */
#include "zelk/database/UsersTask.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Zelk::Database;

namespace {

// Global because Qt takes a plain function pointer as message handler, which cannot carry state of
// its own.
QStringList g_messages;

void Capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages << message;
}

std::string Dump(const UsersTask& task)
{
    g_messages.clear();
    // The handler applies to the whole process, so the previous one is put back right after the
    // dump.
    const QtMessageHandler previous = qInstallMessageHandler(Capture);
    task.DebugToConsole();
    qInstallMessageHandler(previous);
    return g_messages.join('\n').toStdString();
}

DatabaseRecord4Item Item(int value, const char* narrow)
{
    DatabaseRecord4Item item;
    item.value1 = value;
    item.text1 = std::to_wstring(value);
    item.narrowText = narrow;
    // Odd values set the flag, so Item(3, "c") carries true and Item(2, "b") false.
    item.flag = value % 2 == 1;
    return item;
}

} // namespace

TEST(UsersTaskTest, TheDumpNamesTheTaskPatientActionAndDeadline)
{
    // QDebug prints a QString in quotes, so empty fields show as a pair of quotes and the
    // separators as a quoted blank.
    EXPECT_EQ(Dump(UsersTask()),
        "Task ID 0\n"
        "\tPatient \"\" \" \" \"\" \" \" \"\"\n"
        "\tWhattodo 0 \" \" \"\"\n"
        "\tDeadline \"\"");

    UsersTask task;
    task.taskId = 42;
    task.patientText1 = L"Anna";
    task.patientText2 = L"Nowak";
    task.patientText3 = L"1980";
    task.actionCode = 3;
    task.actionText = L"call back";
    task.deadline = QDate(2026, 3, 5);
    EXPECT_EQ(Dump(task),
        "Task ID 42\n"
        "\tPatient \"Anna\" \" \" \"Nowak\" \" \" \"1980\"\n"
        "\tWhattodo 3 \" \" \"call back\"\n"
        "\tDeadline \"2026-03-05\"");
}

TEST(UsersTaskTest, RecordsStartWithTheirDefaults)
{
    EXPECT_TRUE(DatabaseRecord2().flag);
    EXPECT_EQ(DatabaseRecord6().value2, -1);
    EXPECT_EQ(DatabaseRecord4().date, QDate::currentDate());
    EXPECT_TRUE(DatabaseRecord3().date.isNull());
    EXPECT_EQ(DatabaseRecord9().colour, QColor(0, 0, 200));
    EXPECT_EQ(DatabaseRecord9().colour.alpha(), 255);
    EXPECT_FALSE(UsersTask().flag);
}

TEST(UsersTaskTest, ARecordWithItemsCopiesThemInOrder)
{
    DatabaseRecord4 source;
    source.text1 = L"source";
    source.items = { Item(1, "a"), Item(2, "b"), Item(3, "c") };
    DatabaseRecord4 copy(source);
    // Changed only after copying: the copy must still hold "1" from Item(1, "a").
    source.items[0].text1 = L"changed after the copy";
    ASSERT_EQ(copy.items.size(), 3u);
    EXPECT_EQ(copy.items[0].text1, L"1");
    EXPECT_EQ(copy.items[2].narrowText, "c");
    EXPECT_TRUE(copy.items[2].flag);

    DatabaseRecord4 target;
    // The target starts longer than the source, so an assignment that only overwrote the front
    // would leave two old items behind.
    target.items = { Item(9, "x"), Item(9, "x"), Item(9, "x"), Item(9, "x"), Item(9, "x") };
    target = copy;
    ASSERT_EQ(target.items.size(), 3u) << "five items give way to three";
    EXPECT_EQ(target.items[1].value1, 2);
    EXPECT_EQ(target.text1, L"source");

    // The record has no defaults: value-initialised, so the copy reads no indeterminate field.
    DatabaseRecord8 queued {};
    queued.queue = { 1, 2, 3 };
    DatabaseRecord8 other {};
    other.queue = { 7 };
    other = queued;
    EXPECT_EQ(other.queue, std::deque<std::int64_t>({ 1, 2, 3 }));
}
