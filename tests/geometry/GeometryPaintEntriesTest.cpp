/*
 * Checks which objects a scene hands over for drawing and in what order. Each test fills the
 * fixture's scene with objects given by type and alpha, then flattens the two lists from
 * CollectPaintEntries into one list of types and compares it whole. Rows of a table share that
 * scene, so their loop has to put back or set anew whatever the row before it altered.
 */
#include "zelk/geometry/Geometry.h"
#include "zelk/studies/StudyTabTools.h"
#include "SceneFixtures.h"
#include "SceneTestItems.h"
#include "support/SceneParameters.h"

#include <gtest/gtest.h>

#include <memory>

using namespace SceneFixtures;
using SceneTest::TestGroup;
using Zelk::Geometry::Color;
namespace TabTools = Zelk::Studies::TabTools;

namespace {

constexpr unsigned kAllTypes = 0xFFFFFFFEu;

// Lets the scene read a group's id although the class is the test's own. Whatever is not a
// TestGroup, null included, yields -1.
int TestGroupId(const Zelk::Geometry::Moveable* item)
{
    const auto* group = dynamic_cast<const TestGroup*>(item);
    return group ? group->GetId() : -1;
}

// Which objects the pass takes, in drawing order.
class GeometryPaintEntriesTest : public ::testing::Test {
protected:
    void SetUp() override { m_scene.SetGroupIdReader(&TestGroupId); }
    GeometryObject* Add(int type, float alpha)
    {
        GeometryObject* object = AddObject(m_scene, type);
        object->GetObjectParameters().color = Color(0.5f, 0.5f, 0.5f, alpha);
        return object;
    }
    // The 0 between the lists shows an entry that moves from opaque to transparent even if the
    // sequence of types stays the same. 0 is also a real type, the upper jaw in the last test;
    // there the final 0 is the separator.
    std::vector<int> Order(unsigned first = 0, unsigned last = kAllTypes)
    {
        std::vector<Geometry::PaintEntry> opaque, transparent;
        m_scene.CollectPaintEntries(first, last, opaque, transparent);
        std::vector<int> types;
        for (const auto& entry : opaque)
            types.push_back(entry.object->GetType());
        types.push_back(0); // separator
        for (const auto& entry : transparent)
            types.push_back(entry.object->GetType());
        return types;
    }

    Geometry m_scene;
};

} // namespace

TEST_F(GeometryPaintEntriesTest, OpaqueThenTransparentNonTeethThenTeeth)
{
    Add(0x0B00, 0.5f); // tooth 11
    // An alpha just under 1 already counts as transparent, so 0x20002 alone stands before the
    // separator. Tooth 11 was added first yet follows 0x20003, because teeth close the transparent
    // list.
    Add(0x20001, 0.9999f);
    Add(0x20002, 1.0f);
    Add(0x0C00, 0.3f); // tooth 12
    Add(0x20003, 0.2f);
    EXPECT_EQ(Order(), (std::vector<int> { 0x20002, 0, 0x20001, 0x20003, 0x0B00, 0x0C00 }));
}

TEST_F(GeometryPaintEntriesTest, TypeRangeAttachmentsAndGroups)
{
    Add(0x20001, 1.0f);
    GeometryObject* attachment = Add(-0xB01, 1.0f);
    attachment->GetObjectParameters().isAttachment = true;
    attachment->GetObjectParameters().attachmentType = 2;
    GeometryObject* grouped = Add(0x0B00, 1.0f);
    grouped->GetParameters().groupId = 5;
    // Its own colour is opaque, but group 9 does not exist, so 0x0C00 is absent from the expected
    // list of each row.
    GeometryObject* orphan = Add(0x0C00, 1.0f);
    orphan->GetParameters().groupId = 9; // no such group
    auto group = std::make_unique<TestGroup>(&m_scene, 5);
    group->GetMoveableParameters().color = Color(1, 0, 0, 0.5f);
    m_scene.AddGroup(group.get());

    struct Row {
        const char* name;
        void (*setUp)(Geometry&, TestGroup&);
        unsigned first, last;
        std::vector<int> expected;
    };
    const Row rows[] = {
        { "all types; the grouped tooth takes its group's alpha", [](Geometry&, TestGroup&) {}, 0, kAllTypes,
            { 0x20001, -0xB01, 0, 0x0B00 } },
        { "range leaves objects out but never an attachment", [](Geometry&, TestGroup&) {}, 0x20001, 0x20001,
            { 0x20001, -0xB01, 0 } },
        { "brackets tab hides attachments",
            [](Geometry& s, TestGroup&) { s.StartTools(TabTools::kBrackets); }, 0, kAllTypes,
            { 0x20001, 0, 0x0B00 } },
        { "their kind switched off",
            [](Geometry& s, TestGroup&) { SceneTest::EditParameters(s, [](auto& p) { p.negativeAttachmentsDisabled = true; }); }, 0, kAllTypes,
            { 0x20001, 0, 0x0B00 } },
        { "hidden group", [](Geometry&, TestGroup& g) { g.GetMoveableParameters().visible = false; }, 0,
            kAllTypes, { 0x20001, -0xB01, 0 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Undoes what the previous row may have changed. Without it the brackets tab would still
        // hide the attachment in the rows after it.
        m_scene.EndTools(TabTools::kBrackets);
        SceneTest::EditParameters(m_scene, [](auto& p) { p.negativeAttachmentsDisabled = false; });
        group->GetMoveableParameters().visible = true;
        row.setUp(m_scene, *group);
        EXPECT_EQ(Order(row.first, row.last), row.expected);
    }
    // The test owns the group and destroys it before the fixture's scene, so the scene must drop
    // its pointer first.
    m_scene.RemoveItem(group.get());
}

// A jaw the view hides is left out with its teeth and its gingiva, whatever faces the eye; objects
// of neither jaw stay.
TEST_F(GeometryPaintEntriesTest, AHiddenJawIsLeftOutWithItsTeeth)
{
    Add(0, 1.0f);          // upper jaw
    Add(0x0B00, 1.0f);     // tooth 11
    Add(0x10000, 1.0f);    // lower jaw
    Add(0x11F00, 1.0f);    // tooth 31
    Add(0x10700, 1.0f);    // lower gingiva
    Add(0x30001, 1.0f);    // neither jaw
    struct Case {
        bool upper;
        bool lower;
        std::vector<int> drawn;
    };
    const Case cases[] = {
        { true, true, { 0, 0x0B00, 0x10000, 0x11F00, 0x10700, 0x30001, 0 } },
        { true, false, { 0, 0x0B00, 0x30001, 0 } },
        { false, true, { 0x10000, 0x11F00, 0x10700, 0x30001, 0 } },
    };
    for (const Case& c : cases) {
        // Both flags are set in each case, so nothing carries over from the one before.
        m_scene.SetJawsVisibility(c.upper, c.lower);
        EXPECT_EQ(Order(), c.drawn) << c.upper << c.lower;
    }
}
