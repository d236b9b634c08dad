#include "zelk/arches/ArchToothTable.h"

#include <gtest/gtest.h>

using Zelk::Arches::ArchToothTable;

namespace {

TEST(ArchToothTableTest, ToothIdsSelectTheirSideEntries)
{
    struct Row {
        int toothId;
        int entry;
    };
    const Row rows[] = {
        { 8, 0 }, { 15, 7 }, { 16, 0 }, { 23, 7 }, // first sides: teeth 21..28 and 31..38
        { 0, 8 }, { 7, 15 }, { 24, 8 }, { 31, 15 }, // second sides: teeth 11..18 and 41..48
        { -1, -1 }, { 32, -1 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.toothId);
        EXPECT_EQ(ArchToothTable::GetEntryIndex(row.toothId), row.entry);
        ArchToothTable table(16, 24);
        table.SetDistalSpace(row.toothId, 1.5f);
        EXPECT_EQ(table.GetDistalSpace(row.toothId), row.entry < 0 ? 0.0f : 1.5f);
    }
}

TEST(ArchToothTableTest, CopyValuesKeepsTheStartsAndClearGapsOnlyGaps)
{
    ArchToothTable source(8, 0);
    source.SetMesialSpace(9, 1.0f);
    source.SetGapBefore(3, 2.0f);
    ArchToothTable target(16, 24);
    target.CopyValues(source);
    EXPECT_EQ(target.FirstSideStart, 16);
    EXPECT_EQ(target.SecondSideStart, 24);
    EXPECT_EQ(target.Entries[1].MesialSpace, 1.0f);
    EXPECT_EQ(target.Entries[11].GapBefore, 2.0f);
    target.ClearGaps();
    EXPECT_EQ(target.Entries[11].GapBefore, 0.0f);
    EXPECT_EQ(target.Entries[1].MesialSpace, 1.0f);
}

} // namespace
