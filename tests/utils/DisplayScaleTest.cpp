/*
 * Checks that the scale is the dpi over 96, held at 1 from below: 144 gives 1.5, 72 gives 1.
 */
#include "zelk/utils/DisplayScale.h"

#include <gtest/gtest.h>

using namespace Zelk::Utils;

TEST(DisplayScaleTest, ScaleFromDpi)
{
    struct Row {
        double dpi;
        float scale;
    } rows[] = { { 144, 1.5f }, { 96, 1.0f }, { 72, 1.0f }, { 192, 2.0f } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dpi);
        EXPECT_FLOAT_EQ(GetDisplayScaleForDpi(row.dpi), row.scale);
    }
    EXPECT_GE(GetDisplayScale(), 1.0f);
}
