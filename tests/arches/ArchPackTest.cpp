// Runs from the program folder, where the wire hub files the wire pack.
#include "zelk/arches/ArchMandible.h"
#include "zelk/arches/ArchMaxilla.h"

#include <gtest/gtest.h>

#include <string>

using namespace Zelk::Arches;
using Zelk::Math::Point;

// The constructors load the forms from the wire pack; if it is not found, the size check stops the
// test before Shapes is indexed. Each jaw must hold ids 300 to 304 in order and start with the
// first one current.
TEST(ArchPackTest, BothArchesHoldEveryFormOfTheWirePackInIdOrder)
{
    ArchMaxilla upper(nullptr);
    ArchMandible lower(nullptr);
    // The casts give the list a single element type, without which it could not be deduced.
    for (const Arch* arch : { static_cast<const Arch*>(&upper), static_cast<const Arch*>(&lower) }) {
        const bool isUpper = arch == &upper;
        SCOPED_TRACE(isUpper ? "upper" : "lower");
        ASSERT_EQ(arch->Shapes.size(), 5u);
        for (std::size_t i = 0; i < 5; ++i) {
            const ArchShape& shape = *arch->Shapes[i];
            EXPECT_EQ(shape.WireID, 300 + static_cast<int>(i));
            EXPECT_FALSE(shape.GetName().empty());
            EXPECT_GT(shape.Points.size(), 20u);
        }
        EXPECT_EQ(arch->Parameters.CurrentShape, arch->Shapes.front().get());
        EXPECT_EQ(arch->GetWireID(), 300);
        EXPECT_GT(arch->GetLength(), 50.0f);
    }
    EXPECT_EQ(upper.Shapes[0]->GetName(), L"Natural Arch Form - Thermal NAF");
    EXPECT_EQ(lower.Shapes[3]->GetName(), L"Square Arch Form - Steel Lwr SQF");
    EXPECT_EQ(upper.Parameters.Position, Point(0, -20, 3));
    EXPECT_EQ(lower.Parameters.Position, Point(0, -20, 0));
    // A form selected by its wire id, and the same form's length doubled along x by the scale.
    lower.SelectShapeByWireID(303, nullptr);
    EXPECT_EQ(lower.GetCurrentShapeIndex(), 3u);
    ArchMandible scaled(nullptr);
    scaled.RestoreShapeByIndex(3);
    const float length = scaled.GetLength();
    // Flattening y leaves the length to x, so doubling x doubles it. With y kept, a segment of 3
    // by 4 would grow from 5 to about 7.2, not to 10.
    scaled.Parameters.Scale.y = 0.0f;
    scaled.Parameters.Scale.x = 2.0f;
    const float alongX = scaled.GetLength();
    scaled.Parameters.Scale.x = 1.0f;
    EXPECT_NEAR(alongX, 2.0f * scaled.GetLength(), 1e-3f);
    EXPECT_LT(scaled.GetLength(), length);
}
