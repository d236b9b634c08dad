// The wire pack as the program reaches it: through the wire hub of a program in the packs' folder.
#include "related_projects/wirehub/WireHub.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Passed as the first argument to the lookups below; the first test checks that the hub reports
// this same number at position 0.
constexpr int kWires = 12;

// Equality is exact, without a tolerance, so the literals in the tables must name the very floats
// the pack holds.
struct Point3 {
    float x, y, z;
    bool operator==(const Point3& o) const { return x == o.x && y == o.y && z == o.z; }
};

// Asks for the size first, then fills one point per index through the out-parameters. The vector
// starts zeroed, so a point the hub did not write would read as 0, 0, 0. An unknown ID has size 0
// and gives an empty vector, on which front() and back() must not be called.
std::vector<Point3> ReadWire(bool upper, int id)
{
    const int count = upper ? GetMaxillaWirePointsSize(kWires, id) : GetMandibleWirePointsSize(kWires, id);
    std::vector<Point3> points(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Point3& p = points[static_cast<std::size_t>(i)];
        (upper ? GetMaxillaWirePoints : GetMandibleWirePoints)(kWires, id, i, &p.x, &p.y, &p.z);
    }
    return points;
}

TEST(WirePackTest, HubFilesTheWirePackUnderItsNumber)
{
    // Fatal on a mismatch, because the lookups after it count on exactly one loaded pack.
    ASSERT_EQ(GetNumberOfWiresLibrary(), 1);
    EXPECT_EQ(GetWirehubID(0), 12);
    // Position 1 is one past the only pack and gives 0 rather than an error.
    EXPECT_EQ(GetWirehubID(1), 0);
    EXPECT_STREQ(GetWirehubVersion(12), "2025");
    // No pack is filed under 13, so the name falls back to this text, which must match letter for
    // letter.
    EXPECT_STREQ(GetMandibleWireName(13, 300), "UnknowWire");
    EXPECT_EQ(GetMaxillaWiresSize(12), 5);
    EXPECT_EQ(GetMandibleWiresSize(12), 5);
    for (bool upper : { true, false })
        for (int position = -1; position <= 5; ++position) {
            // Positions 0 to 4 map to 300 to 304, so position 3 gives 303. The loop also tries -1
            // and 5, the nearest values outside the range, and both give 0.
            const int id = (upper ? GetMaxillaWireID : GetMandibleWireID)(kWires, position);
            EXPECT_EQ(id, position >= 0 && position < 5 ? 300 + position : 0) << position;
        }
}

// Expected shape of one wire: its point count, its two ends, and the index and X of the front
// point, where Y reaches its lowest value.
struct FormRow {
    bool upper;
    int id;
    int count;
    float firstX, firstY;
    int frontPosition;
    float frontX;
    float lastX, lastY;
};

TEST(WirePackTest, FormsKeepTheirCountsEndsAndFront)
{
    const FormRow rows[] = {
        { true, 300, 112, 34.409271f, 65.526680f, 53, 0.0f, -34.533489f, 65.278244f },
        { false, 300, 112, 34.409271f, 65.526680f, 53, 0.0f, -34.533489f, 65.278244f },
        { true, 301, 109, 32.856506f, 64.036026f, 52, 0.248442f, -32.918617f, 63.911808f },
        { false, 301, 108, 28.198212f, 66.209900f, 52, 0.558995f, -28.198212f, 66.334122f },
        { true, 302, 104, 29.378313f, 63.849697f, 51, 0.124221f, -29.378313f, 63.849697f },
        { false, 302, 103, 28.570875f, 62.172710f, 50, -0.186332f, -28.632986f, 62.048489f },
        { true, 303, 103, 32.359623f, 60.247280f, 49, 1.552765f, -32.421734f, 60.247280f },
        { false, 303, 95, 27.763437f, 56.085873f, 47, -0.124221f, -27.763437f, 56.023762f },
        { true, 304, 104, 29.378313f, 63.849697f, 51, 0.124221f, -29.378313f, 63.849697f },
        { false, 304, 103, 28.570875f, 62.172710f, 50, -0.186332f, -28.632986f, 62.048489f },
    };
    for (const FormRow& row : rows) {
        SCOPED_TRACE(testing::Message() << (row.upper ? "upper " : "lower ") << row.id);
        const std::vector<Point3> points = ReadWire(row.upper, row.id);
        // Fatal, because front(), back() and the frontPosition index below need a vector of the
        // expected length.
        ASSERT_EQ(static_cast<int>(points.size()), row.count);
        EXPECT_EQ(points.front(), (Point3 { row.firstX, row.firstY, 0 }));
        EXPECT_EQ(points.back(), (Point3 { row.lastX, row.lastY, 0 }));
        const Point3& front = points[static_cast<std::size_t>(row.frontPosition)];
        EXPECT_EQ(front.x, row.frontX);
        // X is compared exactly, but Y may keep a tiny rounding residue instead of a true zero.
        EXPECT_LT(std::fabs(front.y), 1e-15f);
        // Starts at 1 because each pass compares a point with the one before it; the Z of point 0
        // is already covered by the front() check. For ID 300, with 112 points and the front at
        // 53, steps 1 to 53 must fall and steps 54 to 111 must rise.
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Point3& a = points[i - 1];
            const Point3& b = points[i];
            EXPECT_EQ(b.z, 0.0f);
            // Y falls strictly to the front and rises strictly after it.
            if (i <= static_cast<std::size_t>(row.frontPosition))
                EXPECT_LT(b.y, a.y) << i;
            else
                EXPECT_GT(b.y, a.y) << i;
            // Distance in the XY plane. The lower bound catches a doubled point, the upper one a
            // dropped or misplaced point.
            const float step = std::hypot(b.x - a.x, b.y - a.y);
            EXPECT_GE(step, 0.8f) << i;
            EXPECT_LE(step, 2.4f) << i;
        }
        // The name is fetched again below and the two pointers are compared, not the text, so the
        // hub must hand out stored text and not a fresh buffer per call.
        const char* name = (row.upper ? GetMaxillaWireName : GetMandibleWireName)(kWires, row.id);
        EXPECT_GE(std::strlen(name), 25u);
        EXPECT_LE(std::strlen(name), 41u);
        EXPECT_EQ(name, (row.upper ? GetMaxillaWireName : GetMandibleWireName)(kWires, row.id)); // same place
    }
    // Stricter than the residue allowed above: this front point is exactly zero.
    EXPECT_EQ(ReadWire(true, 300)[53], (Point3 { 0, 0, 0 }));
}

// Some IDs share their points while keeping names of their own, so equal shapes must not be merged
// into one ID. The width check measures from first to last point: for 301 about 65.8 for the upper
// form against 56.4 for the lower.
TEST(WirePackTest, SharedAndRepeatedForms)
{
    EXPECT_EQ(ReadWire(true, 300), ReadWire(false, 300));
    EXPECT_STREQ(GetMaxillaWireName(kWires, 300), GetMandibleWireName(kWires, 300));
    for (bool upper : { true, false }) {
        EXPECT_EQ(ReadWire(upper, 302), ReadWire(upper, 304));
        const auto name = upper ? GetMaxillaWireName : GetMandibleWireName;
        EXPECT_STRNE(name(kWires, 302), name(kWires, 304));
    }
    // Each upper form is wider than the lower form of its ID.
    for (int id : { 301, 302, 303 })
        EXPECT_GT(ReadWire(true, id).front().x - ReadWire(true, id).back().x,
            ReadWire(false, id).front().x - ReadWire(false, id).back().x);
}

TEST(WirePackTest, UnknownIdsAndPositionsWriteNothing)
{
    EXPECT_STREQ(GetMaxillaWireName(kWires, 299), "UnknowWire");
    EXPECT_EQ(GetMaxillaWirePointsSize(kWires, 299), 0);
    EXPECT_EQ(GetMandibleWirePointsSize(kWires, 299), 0);
    // An ID and point index of which at least one lies outside the pack.
    struct Case {
        int id;
        int index;
    };
    // Covers an unknown ID, the index equal to the count (112, where 111 is the last), a negative
    // index and one far past the end.
    for (const Case& c : { Case { 299, 0 }, Case { 300, 112 }, Case { 300, -1 }, Case { 303, 1000 } }) {
        // Distinct non-zero values, so a lookup that cleared its outputs on failure would be
        // noticed. Both arches are called on the same variables, so a write by either one shows.
        float x = 7, y = 8, z = 9;
        GetMaxillaWirePoints(kWires, c.id, c.index, &x, &y, &z);
        GetMandibleWirePoints(kWires, c.id, c.index, &x, &y, &z);
        EXPECT_EQ(x, 7.0f) << c.id << " " << c.index;
        EXPECT_EQ(y, 8.0f);
        EXPECT_EQ(z, 9.0f);
    }
}

} // namespace
