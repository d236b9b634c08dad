/*
 * Integer type codes identify everything in a scene, and these tests pin down how new codes are
 * allocated and how codes, tooth indices and objects map to each other. Scenes are filled with
 * either real geometry objects or bare test items that merely occupy a code, then queried through
 * the allocators and lookups. Most cases are tables whose rows hold the codes present and the
 * expected answer. The static conversions need no scene at all.
 */
#include "SceneTestItems.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/math/ArchOrder.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <initializer_list>
#include <map>
#include <vector>

using SceneTest::TestItem;
using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;

namespace {

// Two different sentinels: -1 means no code, 99999 means no tooth index. Index 0 is a real tooth,
// so zero cannot stand for a failed lookup.
constexpr int kNone = -1;
constexpr int kNoTooth = 99999;

// A scene holding one geometry object per code, in the given order.
class SceneWithCodes {
public:
    explicit SceneWithCodes(std::initializer_list<int> codes)
    {
        for (int code : codes) {
            // The object goes to the scene through AdoptObject; the helper keeps only a raw
            // pointer for comparison and never deletes it. A code of -1 is stored as 0xFFFFFFFF by
            // the cast.
            auto* object = new GeometryObject(&scene, false, &scene);
            object->SetType(static_cast<unsigned>(code));
            scene.AdoptObject(object);
            m_objects.push_back(object);
        }
    }
    GeometryObject* Item(std::size_t i) { return m_objects[i]; }

    Geometry scene;

private:
    std::vector<GeometryObject*> m_objects;
};

bool IsListed(const Geometry& scene, int code)
{
    for (const Zelk::Geometry::Moveable* item : scene.GetObjects())
        if (Zelk::Geometry::GetItemType(item) == code)
            return true;
    return false;
}

// Both ends are included, so Range(100000, 100099) yields the 100 codes that fill the vector
// range.
std::vector<int> Range(int first, int last)
{
    std::vector<int> codes;
    for (int code = first; code <= last; ++code)
        codes.push_back(code);
    return codes;
}

} // namespace

TEST(GeometryTypeLookupsTest, AllocatorsOnAnEmptyScene)
{
    Geometry scene;
    // The first free code would be 0x20001, inside the codes of the two compared models; new
    // objects start after them.
    EXPECT_EQ(scene.GetNewGeometryObjectType(), 0x20400);
    EXPECT_EQ(scene.GetNewDrillGuideType(), 0x1F500);
    EXPECT_EQ(scene.GetNewVectorType(), 100000);
    EXPECT_EQ(scene.GetNewForceApplicationType(), 100300);
    // 128000 up to 128255 is the special range; 128256 equals 0x1F500, where the drill guides
    // begin.
    EXPECT_EQ(scene.GetNewSpecialObjectType(), 128000);
    EXPECT_EQ(scene.GetFreeTypeFrom(0xB00), 0xB00);
}

TEST(GeometryTypeLookupsTest, NewObjectCodesFollowTheLargestAndSkipTheComparisonModels)
{
    struct Row {
        const char* name;
        std::vector<int> codes;
        int expected;
    };
    // The result is the largest code plus one, but at least 0x20400. So 0x20405 gives 0x20406,
    // while 0x203FF and the negative attachment codes give 0x20400. With 0x7FFFFFFF in use the
    // next code would overflow an int, hence kNone.
    const Row rows[] = {
        { "study model only", { 0, 0xB00, 0x10000 }, 0x20400 },
        { "past the comparison codes", { 0x20005 + 0x400, -(10 * 0xB00) - 1 }, 0x20406 },
        { "first comparison model", { 0x20001, 0x20105 }, 0x20400 },
        { "second comparison model", { 0x203FF }, 0x20400 },
        { "force codes below", { 100000, 200300 }, 200301 },
        { "attachment codes ignored", { -(10 * 0x1500) - 3 }, 0x20400 },
        { "no room left", { 0x7FFFFFFF }, kNone },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Geometry scene;
        // The scene is given the address of each item, and a deque does not move its elements when
        // it grows at the end, as a vector would.
        std::deque<TestItem> items;
        for (int code : row.codes) {
            items.emplace_back(&scene, code);
            scene.AddObject(&items.back());
        }
        EXPECT_EQ(scene.GetNewGeometryObjectType(), row.expected);
    }
}

TEST(GeometryTypeLookupsTest, RangeAllocatorsRefuseAFullRangeAndNeverHandOutACodeInUse)
{
    struct Row {
        const char* name;
        std::vector<int> codes;
        int (Geometry::*allocate)() const;
        int expected;
    };
    // Vector codes take the first gap: 100000, 100001 and 100003 give 100002. Drill guides and
    // special objects continue after the largest code, so 0x1F500 and 0x1F502 give 0x1F503, not
    // 0x1F501, and a single object at the end of the range already makes it full.
    const Row rows[] = {
        { "vector gap", { 100000, 100001, 100003 }, &Geometry::GetNewVectorType, 100002 },
        { "vectors full", Range(100000, 100099), &Geometry::GetNewVectorType, kNone },
        { "force application full", Range(100300, 100399), &Geometry::GetNewForceApplicationType, kNone },
        { "drill guide after largest", { 0x1F500, 0x1F502 }, &Geometry::GetNewDrillGuideType, 0x1F503 },
        { "drill guide full", { 0x1F5FF }, &Geometry::GetNewDrillGuideType, kNone },
        { "special after largest", { 128007 }, &Geometry::GetNewSpecialObjectType, 128008 },
        { "special full", { 128255 }, &Geometry::GetNewSpecialObjectType, kNone },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Geometry scene;
        std::deque<TestItem> items;
        for (int code : row.codes) {
            items.emplace_back(&scene, code);
            scene.AddObject(&items.back());
        }
        const int code = (scene.*row.allocate)();
        EXPECT_EQ(code, row.expected);
        // kNone is a refusal and not a code, so there is nothing to look up in the list.
        if (code != kNone) {
            EXPECT_FALSE(IsListed(scene, code));
        }
    }
}

TEST(GeometryTypeLookupsTest, FreeCodeWithinAKind)
{
    SceneWithCodes s { 0xB00, 0xB01, 0xBFF, 0x1500 };
    EXPECT_EQ(s.scene.GetFreeTypeFrom(0xB00), 0xB02);
    // The search runs upward from the given code and does not wrap: 0xB02 is free, but starting at
    // 0xBFF leaves no room within the kind.
    EXPECT_EQ(s.scene.GetFreeTypeFrom(0xBFF), 0x20400) << "a full kind falls back to a new code";
    EXPECT_EQ(s.scene.GetFreeTypeFrom(0x1500), 0x1501);
    EXPECT_EQ(s.scene.GetFreeTypeFrom(0x20000), 0x20400);
    EXPECT_EQ(s.scene.GetFreeTypeFrom(0xFFFFFFF5u), 0x20400) << "attachment codes are not a kind";
}

TEST(GeometryTypeLookupsTest, ItemsThatAreNoGeometryObjectsAreListedButNotFound)
{
    Geometry scene;
    TestItem item(&scene, 0xB00);
    scene.AddObject(&item);
    // Object lookups skip an item that is no GeometryObject, while the allocators count its code,
    // so the same item is absent here and still blocks 0xB00 below.
    EXPECT_EQ(scene.GetGeometryObjectOfType(0xB00), nullptr);
    EXPECT_EQ(scene.GetToothObjectOfIndex(0), nullptr);
    EXPECT_EQ(scene.GetFreeTypeFrom(0xB00), 0xB01) << "its code is still in use";
}

TEST(GeometryTypeLookupsTest, ObjectsByCodeAndTooth)
{
    // Tooth 11 twice, upper jaw missing, lower jaw missing but its gingiva present, tooth 35 absent.
    SceneWithCodes s { 0x700, 0xB01, 0xB00, 0x10700, 0x12900, -1 };
    Geometry& scene = s.scene;

    EXPECT_EQ(scene.GetGeometryObjectOfType(0xB00), s.Item(2));
    EXPECT_EQ(scene.GetGeometryObjectOfType(0x12900), s.Item(4));
    // The last object in the list does carry this code, so null here is a rule and not a missing
    // entry.
    EXPECT_EQ(scene.GetGeometryObjectOfType(-1), nullptr) << "no type is no object";
    EXPECT_EQ(scene.GetGeometryObjectOfType(0x1500), nullptr);

    // 0xB01 comes earlier in the list, but the index lookup wants the exact code 0xB00; the lookup
    // by number further down accepts 0xB01 and returns that earlier object.
    EXPECT_EQ(scene.GetToothObjectOfIndex(0), s.Item(2)) << "serial 0 only";
    EXPECT_EQ(scene.GetToothObjectOfIndex(24), s.Item(4));
    EXPECT_EQ(scene.GetToothObjectOfIndex(1), nullptr);

    EXPECT_EQ(scene.GetToothObjectOrJaw(0), s.Item(2));
    EXPECT_EQ(scene.GetToothObjectOrJaw(5), s.Item(0)) << "upper gingiva stands in for the jaw";
    EXPECT_EQ(scene.GetToothObjectOrJaw(20), s.Item(3)) << "lower gingiva stands in for the jaw";
    EXPECT_EQ(scene.GetToothObjectOrJaw(32), nullptr);

    EXPECT_EQ(scene.GetToothObjectOfNumber(11), s.Item(1)) << "any serial, first in list order";
    EXPECT_EQ(scene.GetToothObjectOfNumber(41), s.Item(4));
    EXPECT_EQ(scene.GetToothObjectOfNumber(35), nullptr);
    EXPECT_EQ(scene.GetToothObjectOfNumber(0), nullptr) << "an object without a code is no tooth";

    // The gingiva is listed first on purpose: the jaw wins by rank, not by list order.
    SceneWithCodes withJaw { 0x700, 0 };
    EXPECT_EQ(withJaw.scene.GetToothObjectOrJaw(3), withJaw.Item(1)) << "the jaw comes before its gingiva";
}

TEST(GeometryTypeLookupsTest, ToothIndicesAndCodes)
{
    struct Row {
        int index;
        int fdi;
        int code;
    };
    // The index counts eight teeth per quadrant, and the code is the tooth number shifted left by
    // 8 bits, plus 0x10000 below. Index 23 is tooth 38, which is 0x26, so the code is 0x12600.
    const Row rows[] = {
        { 0, 11, 0x0B00 },
        { 7, 18, 0x1200 },
        { 8, 21, 0x1500 },
        { 15, 28, 0x1C00 },
        { 16, 31, 0x11F00 },
        { 23, 38, 0x12600 },
        { 24, 41, 0x12900 },
        { 31, 48, 0x13000 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fdi);
        EXPECT_EQ(Zelk::Geometry::GetTypeOfToothIndex(row.index), row.code);
        EXPECT_EQ(Zelk::Geometry::GetToothIndexOfType(row.code), row.index);
        // The low byte is a serial number that this lookup ignores; the exact variant below
        // accepts serial 0 only.
        EXPECT_EQ(Zelk::Geometry::GetToothIndexOfType(row.code + 0x42), row.index);
        EXPECT_EQ(Geometry::GetToothIndexOfExactType(row.code), row.index);
        EXPECT_EQ(Geometry::GetToothIndexOfExactType(row.code + 1), kNoTooth);
    }
    // Near misses: 0x1300 and 0x1D00 would be teeth 19 and 29, past the eighth of a quadrant, and
    // 0x20B00 is tooth 11 with 0x20000 added.
    const unsigned notTeeth[] = { 0, 0x700, 0x10000, 0x10700, 0x1300, 0x1D00, 0x20B00, 100000, 0xFFFFFFFFu,
        static_cast<unsigned>(-(10 * 0xB00) - 1) };
    for (unsigned code : notTeeth) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Zelk::Geometry::GetToothIndexOfType(code), kNoTooth);
    }
    EXPECT_EQ(Zelk::Geometry::GetTypeOfToothIndex(32), kNone);
    // Bit 0 of the first argument selects the lower jaw, and the second becomes the second byte:
    // 36 is 0x24, so 0x81 gives 0x12400. The bits 2 and 0x80 add nothing to the code.
    EXPECT_EQ(Geometry::GetTypeOfLabKey(0x81, 36), 0x12400);
    EXPECT_EQ(Geometry::GetTypeOfLabKey(1, 0), 0x10000);
    EXPECT_EQ(Geometry::GetTypeOfLabKey(2, 36), 0x2400);
    EXPECT_EQ(Geometry::GetTypeOfLabKey(0x80, 7), 0x700);
}

TEST(GeometryTypeLookupsTest, NextToothWalksEachArchFromOneEndToTheOther)
{
    struct Row {
        int start;
        std::vector<int> walk;
    };
    // Above from 18 to 28, below from 38 to 48.
    const std::array<int, 16> upper = Zelk::Math::ArchOrder(true);
    const std::array<int, 16> lower = Zelk::Math::ArchOrder(false);
    // The start is not part of the walk, so a full arch of 16 teeth gives 15 steps. Below, the
    // walk runs against ArchOrder, from its last entry to its first.
    const Row rows[] = {
        { upper.front(), { upper.begin() + 1, upper.end() } },
        { lower.back(), { lower.rbegin() + 1, lower.rend() } },
        { 99999, {} },
        { -1, {} },
        { 32, {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.start);
        std::vector<int> walk;
        int index = row.start;
        // The index is advanced in place and the return value says whether there was a next tooth.
        // The limit of 40 turns a walk that goes in circles into a failed comparison instead of an
        // endless loop.
        while (Geometry::GetNextToothIndex(index) && walk.size() < 40)
            walk.push_back(index);
        EXPECT_EQ(walk, row.walk);
        EXPECT_EQ(index, row.walk.empty() ? row.start : row.walk.back())
            << "the end leaves the index as it was";
    }
}

TEST(GeometryTypeLookupsTest, AMissingMapEntryIsNoToothNotToothEleven)
{
    // Index 0 is present as a key, so a lookup that fell back to zero on a miss would look like a
    // hit on tooth 11.
    std::map<int, int> brackets { { 0, 1 }, { 24, 2 } };
    EXPECT_EQ(Geometry::GetToothIndexInMap(brackets, 0xB00), 0);
    EXPECT_EQ(Geometry::GetToothIndexInMap(brackets, 0x12905), 24);
    // A valid tooth code of index 8, but without an entry in the map.
    EXPECT_EQ(Geometry::GetToothIndexInMap(brackets, 0x1500), kNoTooth);
    EXPECT_EQ(Geometry::GetToothIndexInMap(brackets, 0x700), kNoTooth) << "a gingiva code is no tooth";
    EXPECT_EQ(Geometry::GetToothIndexInMap(std::map<int, int>(), 0xB00), kNoTooth);
}
