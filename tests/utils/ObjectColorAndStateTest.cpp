/*
 * Tests three helpers whose state is shared by the whole process: a cycle of named colours, 8-byte
 * slots in a shared memory block, and the pressed state of the modifier keys. The slot calls work
 * only while the application settings hold a block, which SettingsBlock sets and clears. The
 * colour index and the key states outlive a test, so those tests first find or reset them instead
 * of counting on a fresh start.
 */
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/utils/GetNextObjectColor.h"
#include "zelk/utils/KeyboardState.h"
#include "zelk/utils/SharedMemoryValue.h"

#include <QSharedMemory>
#include <QUuid>

#include <gtest/gtest.h>

#include <cstring>

using namespace Zelk::Utils;

namespace {

// Puts a block into the settings for one test and takes it out again.
class SettingsBlock {
public:
    // The settings get only the address, so the block has to be declared before this object: it is
    // then destroyed later, when the pointer is already cleared.
    explicit SettingsBlock(QSharedMemory* block)
    {
        Zelk::ApplicationSettings::ApplicationSettings::Instance().SharedMemory = block;
    }
    ~SettingsBlock() { Zelk::ApplicationSettings::ApplicationSettings::Instance().SharedMemory = nullptr; }
};

// The system may make a block larger than asked, for instance a whole page, so only the 16 bytes
// the test asked for are compared.
QByteArray Bytes(QSharedMemory& memory)
{
    return QByteArray(static_cast<const char*>(memory.constData()), memory.size()).left(16);
}

} // namespace

TEST(GetNextObjectColorTest, CyclesThroughTheNamedColours)
{
    struct Row {
        const wchar_t* name;
        unsigned color;
    };
    const Row rows[] = {
        {L"Blue", 0xFF4040},   {L"Coral", 0x507FFF},  {L"Cyan", 0xFFFF00},      {L"Grey", 0x808080},
        {L"Green", 0x008000},  {L"Lime", 0x00FF00},   {L"Magenta", 0xFF00FF},   {L"Maroon", 0x000080},
        {L"Navy", 0x800000},   {L"Olive", 0x008080},  {L"Orange", 0x00A5FF},    {L"Orchid", 0xD670DA},
        {L"Pink", 0xCBC0FF},   {L"Plum", 0xDDA0DD},   {L"Purple", 0x800080},    {L"Red", 0x0000FF},
        {L"Silver", 0xC0C0C0}, {L"Tomato", 0x4763FF}, {L"Turquoise", 0xD0E040}, {L"Violet", 0xEE82EE},
        {L"Yellow", 0x00FFFF},
    };
    // The index is process-wide: find where the cycle stands, then walk it twice round.
    std::wstring name;
    const unsigned first = GetNextObjectColor(name);
    int start = -1;
    for (int i = 0; i < 21; ++i) {
        if (rows[i].name == name && rows[i].color == first)
            start = i;
    }
    ASSERT_NE(start, -1);
    // k = 1 is the row after the one already drawn, and 42 steps are two rounds of 21. From start
    // 20 the first step gives (20 + 1) % 21 = 0, the wrap from Yellow to Blue.
    for (int k = 1; k <= 42; ++k) {
        const Row& row = rows[(start + k) % 21];
        SCOPED_TRACE(k);
        EXPECT_EQ(GetNextObjectColor(name), row.color);
        EXPECT_EQ(name, row.name);
    }
}

TEST(SharedMemoryValueTest, SlotsAreBigEndianAndNeedAnAttachedBlock)
{
    QSharedMemory block(QUuid::createUuid().toString());
    ASSERT_TRUE(block.create(16)) << block.errorString().toStdString();
    std::memset(block.data(), 0xAA, 16);

    // Without a block in the settings nothing is read or written.
    WriteSharedMemoryValue(7, &block, 1);
    EXPECT_EQ(Bytes(block), QByteArray(16, '\xAA'));
    // 0 is the answer for "nothing read" here: the bytes themselves are still 0xAA.
    EXPECT_EQ(ReadSharedMemoryValue(&block, 0), 0);

    SettingsBlock settings(&block);
    WriteSharedMemoryValue(1, &block, 1);
    // Slot 1 is bytes 8 to 15. The length 8 is given because the literal begins with a zero byte,
    // where a plain C string would end.
    EXPECT_EQ(Bytes(block).mid(8), QByteArray("\0\0\0\0\0\0\0\x01", 8));
    EXPECT_EQ(Bytes(block).left(8), QByteArray(8, '\xAA'));
    WriteSharedMemoryValue(0x0102030405060708LL, &block, 0);
    EXPECT_EQ(Bytes(block).left(8), QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8));
    WriteSharedMemoryValue(-2, &block, 1);
    EXPECT_EQ(ReadSharedMemoryValue(&block, 1), -2);
    EXPECT_EQ(ReadSharedMemoryValue(&block, 0), 0x0102030405060708LL);

    // Slots outside the block are left alone.
    const QByteArray before = Bytes(block);
    // Two slots of 8 bytes fill the 16, so slot 2 would start at byte 16.
    WriteSharedMemoryValue(5, &block, 2);
    WriteSharedMemoryValue(5, &block, -1);
    EXPECT_EQ(Bytes(block), before);
    EXPECT_EQ(ReadSharedMemoryValue(&block, 2), 0);

    // A block whose creation failed is not attached: writes are skipped.
    QSharedMemory clash(block.key());
    EXPECT_FALSE(clash.create(16));
    WriteSharedMemoryValue(9, &clash, 1);
    // Slot 1 under this key holds -2, so a 0 shows that nothing was read.
    EXPECT_EQ(ReadSharedMemoryValue(&clash, 1), 0);
    EXPECT_EQ(ReadSharedMemoryValue(nullptr, 1), 0);
    WriteSharedMemoryValue(9, nullptr, 1);
    EXPECT_EQ(Bytes(block), before);
}

TEST(KeyboardStateTest, OnlyShiftControlAndAltAreKept)
{
    KeyboardState& keys = KeyboardState::Instance();
    const int modifiers[] = {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt};
    for (int key : modifiers)
        keys.SetPressed(key, false);

    for (int key : modifiers) {
        SCOPED_TRACE(key);
        keys.SetPressed(key, true);
        // Pressing one key must not make another read as pressed.
        for (int other : modifiers)
            EXPECT_EQ(keys.IsPressed(other), other == key);
        keys.SetPressed(key, false);
        EXPECT_FALSE(keys.IsPressed(key));
    }

    keys.SetPressed(Qt::Key_Meta, true);
    keys.SetPressed(Qt::Key_A, true);
    EXPECT_FALSE(keys.IsPressed(Qt::Key_Meta));
    EXPECT_FALSE(keys.IsPressed(Qt::Key_A));
    for (int key : modifiers)
        EXPECT_FALSE(keys.IsPressed(key));
}
