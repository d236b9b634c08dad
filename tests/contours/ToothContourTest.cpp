#include "zelk/contours/ToothContour.h"

#include <gtest/gtest.h>

#include <string>

using Zelk::Contours::ToothContour;

TEST(ToothContourTest, NameFollowsTheFdiNumberOfTheToothIndex)
{
    struct Row {
        unsigned index;
        const wchar_t* name;
    };
    // The quadrant borders and the first index past the teeth.
    const Row rows[] = {
        { 0, L"Tooth: 11" },
        { 7, L"Tooth: 18" },
        { 8, L"Tooth: 21" },
        { 15, L"Tooth: 28" },
        { 16, L"Tooth: 31" },
        { 24, L"Tooth: 41" },
        { 31, L"Tooth: 48" },
        { 32, L"Object" },
        { 0xFFFFFFFFu, L"Object" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        ToothContour contour(nullptr);
        contour.SetToothName(row.index);
        EXPECT_EQ(contour.GetName(), row.name);
    }
}

TEST(ToothContourTest, NewRecordIsEmptyAndCopiesAreIndependent)
{
    ToothContour contour(nullptr);
    EXPECT_TRUE(contour.GetPoints().empty());
    EXPECT_FALSE(contour.IsFinished());
    EXPECT_EQ(contour.GetConeRotation(), 1);
    contour.GetPoints().emplace_back(1.0f, 2.0f, 3.0f);
    contour.SetFinished(true);
    ToothContour copy(contour);
    copy.GetPoints().front().position.x = 9.0f;
    EXPECT_EQ(contour.GetPoints().front().position.x, 1.0f);
    EXPECT_TRUE(copy.IsFinished());
}
