/*
 * Checks the contour record of one tooth: the name it derives from a tooth index, the state a new
 * record starts in, and what its copy constructor duplicates. Records are built on a null
 * constructor argument and driven through their setters and getters. The copy tests change or
 * compare a record after copying, so storage shared between the two would show.
 */
#include "zelk/contours/ToothContour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Zelk::Contours::ToothContour;

// The index counts eight teeth per quadrant: the first digit is index / 8 + 1, the second index %
// 8 + 1. Index 15 gives 2 and 8, hence 28.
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
    // The original must still read 1 afterwards, so the copy needs point storage of its own.
    copy.GetPoints().front().position.x = 9.0f;
    EXPECT_EQ(contour.GetPoints().front().position.x, 1.0f);
    EXPECT_TRUE(copy.IsFinished());
}

TEST(ToothContourTest, NewRecordHasNoNeighboursAndNoOwnedWorkData)
{
    ToothContour contour(nullptr);
    EXPECT_EQ(contour.GetLeftNeighbourIndex(), -1);
    EXPECT_EQ(contour.GetRightNeighbourIndex(), -1);
    EXPECT_EQ(contour.GetContactVertexPair(), nullptr);
    EXPECT_EQ(contour.GetLeftSidePlane(), nullptr);
    EXPECT_EQ(contour.GetRightSidePlane(), nullptr);
}

TEST(ToothContourTest, CopyDuplicatesWorkDataIntoObjectsOfItsOwn)
{
    ToothContour contour(nullptr);
    contour.SetToothName(8);
    contour.SetConeRotation(25);
    contour.SetNeighbourIndices(7, 9);
    contour.SetContactVertexPair(std::make_unique<Zelk::Geometry::Edge>(3, 4));
    auto left = std::make_unique<Zelk::Math::PlaneD>();
    left->SetByCoefficients(0, 0, 1, -2);
    // With only the left plane set, the copy has to cope with one owned plane and one null.
    contour.SetSidePlanes(std::move(left), nullptr);
    contour.GetLeftSideLoop().emplace_back(1, 2);

    ToothContour copy(contour);
    EXPECT_EQ(copy.GetName(), contour.GetName());
    EXPECT_EQ(copy.GetConeRotation(), 25);
    EXPECT_EQ(copy.GetLeftNeighbourIndex(), 7);
    EXPECT_EQ(copy.GetRightNeighbourIndex(), 9);
    ASSERT_NE(copy.GetContactVertexPair(), nullptr);
    // A different address with equal contents shows a duplicate; the null check before it guards
    // the dereference that follows.
    EXPECT_NE(copy.GetContactVertexPair(), contour.GetContactVertexPair());
    EXPECT_EQ(copy.GetContactVertexPair()->vertices.second, 4);
    ASSERT_NE(copy.GetLeftSidePlane(), nullptr);
    EXPECT_NE(copy.GetLeftSidePlane(), contour.GetLeftSidePlane());
    EXPECT_EQ(copy.GetLeftSidePlane()->d, -2.0);
    EXPECT_EQ(copy.GetRightSidePlane(), nullptr);
    EXPECT_EQ(copy.GetLeftSideLoop().size(), 1u);
}

