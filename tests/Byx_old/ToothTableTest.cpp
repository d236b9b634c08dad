// The tooth-width table's cells and the teeth of both arches, and the shared objects as the
// stages find them after start-up.
#include "programs/Byx_old/case/SharedObjects.h"
#include "programs/Byx_old/case/ToothTable.h"
#include "programs/Byx_old/case/Workspace.h"
#include "programs/Byx_old/model/Surface.h"
#include "programs/Byx_old/model/Zoom.h"
#include "zelk/math/ArchOrder.h"

#include <gtest/gtest.h>

using namespace ByxOld;

TEST(ByxOldToothTableTest, EveryToothHasOneCellBesideItsNumber)
{
    // The FDI numbers of the arches from the right second molar to the left one.
    const std::array<int, 16> upperArch = Zelk::Math::FdiArchOrder(true);
    const std::array<int, 16> lowerArch = Zelk::Math::FdiArchOrder(false);
    const int* upper = upperArch.data() + 1;
    const int* lower = lowerArch.data() + 1;
    for (const int arch : { ToothTable::kUpper, ToothTable::kLower }) {
        for (int tooth = 1; tooth <= 14; ++tooth) {
            SCOPED_TRACE(testing::Message() << "arch " << arch << " tooth " << tooth);
            const int column = ToothTable::ColumnOfTooth(arch, tooth);
            const int row = ToothTable::RowOfTooth(arch, tooth);
            EXPECT_EQ(ToothTable::ToothOfCell(column, row), tooth);
            EXPECT_EQ(ToothTable::ArchOfCell(column, row), arch);
            // Width column 1 sits beside the number of column 0, column 2 beside that of column 3.
            const int fdi = ToothTable::FdiNumber(column == 1 ? 0 : 3, row);
            EXPECT_EQ(fdi, (arch == ToothTable::kUpper ? upper : lower)[tooth - 1]);
        }
    }
    EXPECT_EQ(ToothTable::ToothOfCell(2, 7), 8);
    EXPECT_EQ(ToothTable::ArchOfCell(2, 7), ToothTable::kUpper);
    EXPECT_EQ(ToothTable::FdiNumber(3, 7), 21);
    EXPECT_EQ(ToothTable::ToothOfCell(1, 14), 1);
    EXPECT_EQ(ToothTable::ArchOfCell(1, 14), ToothTable::kLower);
    EXPECT_EQ(ToothTable::FdiNumber(0, 14), 47);
    for (const auto& cell : { std::make_pair(0, 3), std::make_pair(3, 3), std::make_pair(1, 0), std::make_pair(2, 15) })
        EXPECT_EQ(ToothTable::ArchOfCell(cell.first, cell.second), 0) << cell.first << "," << cell.second;
}

TEST(ByxOldSharedObjectsTest, StartUpEmptiesTheArchesAndSizesTheDotsToTheScreen)
{
    SetTwipsPerPixel(15.0);
    SetCurrentZoom(Zoom::FromTenThousandths(30000));
    Workspace w;
    w.objects.ownArch->SetVerticiPrivati(12);
    InitObjectStyles(w);
    EXPECT_TRUE(w.objects.ownArch->vertici.empty());
    EXPECT_TRUE(w.objects.oppositeArch->vertici.empty());
    EXPECT_EQ(CurrentZoom(), Zoom());
    EXPECT_EQ(w.objects.contactDots[33]->a, 30) << "two pixels";
    SetTwipsPerPixel(12.0);
    InitObjectStyles(w);
    EXPECT_EQ(w.objects.contactDots[0]->b, 24);
    SetTwipsPerPixel(15.0);
    // Shared objects are distinct, so a stage moving one moves no other.
    EXPECT_NE(w.objects.contactDots[0], w.objects.contactDots[1]);
    EXPECT_NE(w.objects.referencePoints[0], w.objects.referencePoints[7]);
}
