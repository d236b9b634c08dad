#include "zelk/math/ToothCodes.h"

#include <gtest/gtest.h>

using Zelk::Math::ToothTypeOfFdi;

// Every permanent tooth: the FDI number, plus 256 in quadrants 3 and 4, shifted left by 8.
TEST(ToothCodes, EveryToothCarriesItsNumberAndJaw)
{
    int teeth = 0;
    for (int quadrant = 1; quadrant <= 4; ++quadrant)
        for (int place = 1; place <= 8; ++place) {
            const int fdi = quadrant * 10 + place;
            SCOPED_TRACE(fdi);
            const int code = ToothTypeOfFdi(fdi);
            EXPECT_EQ(code & 0xFF, 0);
            EXPECT_EQ((code >> 8) & 0xFF, fdi);
            EXPECT_EQ(code >= Zelk::Math::kLowerJawType, quadrant >= 3);
            ++teeth;
        }
    EXPECT_EQ(teeth, 32);
    EXPECT_EQ(ToothTypeOfFdi(11), 0xB00);
    EXPECT_EQ(ToothTypeOfFdi(28), 0x1C00);
    EXPECT_EQ(ToothTypeOfFdi(31), 0x11F00);
    EXPECT_EQ(ToothTypeOfFdi(48), 0x13000);
}

// Numbers that name no permanent tooth get no code, not one of a jaw or of another object.
TEST(ToothCodes, OtherNumbersHaveNone)
{
    for (int fdi : { -11, 0, 1, 9, 10, 19, 20, 29, 30, 39, 40, 49, 50, 51, 55, 65, 71, 85, 99, 111, 65536 }) {
        SCOPED_TRACE(fdi);
        EXPECT_EQ(ToothTypeOfFdi(fdi), -1);
    }
}

// The three notations of every tooth index, and the indices past the teeth.
TEST(ToothCodes, NotationsOfToothIndices)
{
    using namespace Zelk::Math;
    const struct {
        int index, fdi, palmer, universal;
    } rows[] = {
        { 0, 11, 1, 8 }, { 7, 18, 8, 1 }, { 8, 21, 1, 9 }, { 15, 28, 8, 16 },
        { 16, 31, 1, 24 }, { 23, 38, 8, 17 }, { 24, 41, 1, 25 }, { 31, 48, 8, 32 },
        { 5, 16, 6, 3 }, { 13, 26, 6, 14 }, { 21, 36, 6, 19 }, { 29, 46, 6, 30 },
        { -1, 0, 0, 0 }, { 32, 0, 0, 0 }, { 99999, 0, 0, 0 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(FdiOfToothIndex(row.index), row.fdi);
        EXPECT_EQ(PalmerPlaceOfToothIndex(row.index), row.palmer);
        EXPECT_EQ(UniversalOfToothIndex(row.index), row.universal);
    }
    // Every Universal number once.
    bool seen[33] = {};
    for (int i = 0; i < 32; ++i)
        seen[UniversalOfToothIndex(i)] = true;
    for (int n = 1; n <= 32; ++n)
        EXPECT_TRUE(seen[n]) << n;
}
