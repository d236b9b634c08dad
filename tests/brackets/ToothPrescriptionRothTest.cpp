#include "zelk/brackets/ToothPrescriptionRoth.h"

#include <gtest/gtest.h>

using Zelk::Brackets::ToothPrescriptionRoth;

TEST(ToothPrescriptionRothTest, ValuesOfEveryTooth)
{
    struct Row {
        int fdi;
        float tip, torque, inOut;
    };
    const Row rows[] = {
        { 11, -5, 33, 2 }, { 12, -9, 26, 2 }, { 13, -10, 20, 2 }, { 14, 0, 4, 2 },
        { 15, 0, 3, 2 }, { 16, 0, -2, 2 }, { 17, 0, -1, 2 }, { 18, 0, 0, 2 },
        { 21, 5, 33, 2 }, { 22, 9, 26, 2 }, { 23, 10, 20, 2 }, { 24, 0, 4, 2 },
        { 25, 0, 3, 2 }, { 26, 0, -2, 2 }, { 27, 0, -1, 2 }, { 28, 0, 0, 2 },
        { 31, 0, 17, 1 }, { 32, 0, 15, 1 }, { 33, 7, 11, 2 }, { 34, 0, 0, 2 },
        { 35, 0, -16, 2 }, { 36, 0, -25, 2 }, { 37, 0, -25, 2 }, { 38, 0, 0, 2 },
        { 41, 0, 17, 1 }, { 42, 0, 15, 1 }, { 43, -7, 11, 2 }, { 44, 0, 0, 2 },
        { 45, 0, -16, 2 }, { 46, 0, -25, 2 }, { 47, 0, -25, 2 }, { 48, 0, 0, 2 },
    };
    const ToothPrescriptionRoth roth;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fdi);
        // The code is the type code divided by 256: the FDI number, plus 256 for the lower jaw.
        const int typeCode = (row.fdi << 8) + (row.fdi >= 30 ? 65536 : 0);
        const int code = typeCode / 256;
        EXPECT_EQ(roth.GetTip(code), row.tip);
        EXPECT_EQ(roth.GetTorque(code), row.torque);
        EXPECT_EQ(roth.GetInOut(code), row.inOut);
    }
}

TEST(ToothPrescriptionRothTest, CodesThatAreNoToothGetTheNeutralValues)
{
    // Jaw codes, a lower tooth's bare FDI number, an upper number in the lower range, out of range.
    const int codes[] = { 0, 256, 31, 48, 256 + 11, 256 + 30, 19, 20, 10, -1, 100000 };
    const ToothPrescriptionRoth roth;
    for (int code : codes) {
        SCOPED_TRACE(code);
        EXPECT_EQ(roth.GetTip(code), 0.0f);
        EXPECT_EQ(roth.GetTorque(code), 0.0f);
        EXPECT_EQ(roth.GetInOut(code), 2.0f);
    }
}
