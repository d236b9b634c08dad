/*
 * Checks how tooth measurement ids are split between the jaws and how neighbouring ids are linked
 * along each arch. Ids 0 to 75 belong to exactly one jaw, and the first 32 form two chains of 16,
 * the lower one being the upper shifted by 16.
 */
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/math/ArchOrder.h"

#include <gtest/gtest.h>

#include <vector>

namespace M = Zelk::Geometry::GeometryMeasurements;

TEST(GeometryMeasurementsTest, EveryIdBelongsToAtMostOneJaw)
{
    // Samples taken by hand; the loop below covers the whole range but cannot tell if the jaws
    // were swapped.
    const unsigned upper[] = { 0, 15, 32, 37, 44, 45, 48, 49, 53, 64 };
    const unsigned lower[] = { 16, 31, 38, 43, 46, 47, 50, 52, 65, 75 };
    for (unsigned id : upper) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(M::IsMaxillaToothMeasurement(id));
        EXPECT_FALSE(M::IsMandibleToothMeasurement(id));
    }
    for (unsigned id : lower) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(M::IsMandibleToothMeasurement(id));
        EXPECT_FALSE(M::IsMaxillaToothMeasurement(id));
    }
    for (unsigned id = 0; id < 200; ++id) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(M::IsMaxillaToothMeasurement(id) && M::IsMandibleToothMeasurement(id));
        // With the check above, each id below 76 has exactly one jaw and 76 to 199 have none.
        EXPECT_EQ(M::IsMaxillaToothMeasurement(id) || M::IsMandibleToothMeasurement(id), id < 76);
    }
}

TEST(GeometryMeasurementsTest, NeighboursWalkEachJawAsOneChain)
{
    // Walking with the second neighbour from one chain end must visit every position once and end
    // at the other; the first neighbour walks back.
    std::vector<unsigned> upper;
    for (const int index : Zelk::Math::ArchOrder(true))
        upper.push_back(static_cast<unsigned>(index));
    for (unsigned base : { 0u, 16u }) {
        SCOPED_TRACE(base);
        // Sixteen positions give fifteen links, each tested in both directions.
        for (unsigned i = 0; i + 1 < 16; ++i) {
            EXPECT_EQ(M::GetSecondArchNeighbour(upper[i] + base), upper[i + 1] + base);
            EXPECT_EQ(M::GetFirstArchNeighbour(upper[i + 1] + base), upper[i] + base);
        }
        // The chain ends are 7 and 15 in the upper jaw, 23 and 31 in the lower; beyond them 99999
        // stands for no neighbour.
        EXPECT_EQ(M::GetFirstArchNeighbour(7 + base), 99999u);
        EXPECT_EQ(M::GetSecondArchNeighbour(15 + base), 99999u);
    }
    // Id 32 has a jaw but no place in a chain, and 99999 itself may be passed in, so a walk can
    // run past its end.
    EXPECT_EQ(M::GetFirstArchNeighbour(32), 99999u);
    EXPECT_EQ(M::GetSecondArchNeighbour(99999), 99999u);
}
