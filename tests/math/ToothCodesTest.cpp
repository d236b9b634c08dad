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
