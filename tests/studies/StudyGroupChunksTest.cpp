/*
 * Exercises how object groups and their matrices are stored in a study. A group travels in one
 * chunk and its matrix in a separate one that refers to the group by id, so a group can load
 * without a matrix and a matrix can arrive for a group that does not exist. One test saves a
 * filled model and compares the reloaded groups; most of the others put hand-made payloads of
 * different versions behind a model and check the defaults, the tolerated damage and the damage
 * that stops a load.
 */
#include "StudyChunkTestSupport.h"
#include "support/StudyFileBuilder.h"
#include "StudyTestSupport.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/ChunkOutput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryGroup;
using Zelk::Geometry::GeometryGroupParameters;
using Zelk::Studies::Study;
using Zelk::Utils::ChunkOutput;
using ZelkTest::ChunkBytes;
using ZelkTest::Load;
using ZelkTest::Save;
using ZelkTest::WithModel;

namespace {

// The group is allocated here and handed over to the model by AdoptGroup. The returned pointer is
// only a view: callers use it to change parameters after the adoption and must not delete it.
GeometryGroup* AddGroup(Geometry& model, int id, const std::wstring& name)
{
    auto* group = new GeometryGroup(&model);
    group->SetId(id);
    group->GetGroupParameters().name = name;
    model.AdoptGroup(group);
    return group;
}

// Keeps the order of the model's own list, which the tests rely on when they index the result. A
// null model gives an empty list, so a failed lookup shows up as a wrong count instead of a crash.
std::vector<const GeometryGroup*> GroupsOf(const Geometry* model)
{
    std::vector<const GeometryGroup*> groups;
    if (model)
        for (const auto* item : model->GetGroups())
            if (const auto* group = dynamic_cast<const GeometryGroup*>(item))
                groups.push_back(group);
    return groups;
}

// Fields 1 to 6 of a group chunk: visible, colour word, name, pivot, id, lower jaw.
std::string GroupHead(int id, const std::wstring& name)
{
    // Apart from the name these fields take 22 bytes: 1 + 4 + 12 + 4 + 1. The name adds 4 bytes
    // and 4 more per character. Later versions only append to this head, so tests add their tail
    // behind it.
    ChunkOutput payload;
    payload.WriteFlagByte(true);
    payload.WriteU32(0xFF0000FFu);
    payload.WriteText(name);
    payload.WritePoint(Zelk::Math::Point(1.0f, 2.0f, 3.0f));
    payload.WriteI32(id);
    payload.WriteFlagByte(true);
    return payload.GetPayload();
}

} // namespace

TEST(StudyGroupChunksTest, GroupsAndTheirMatricesSurviveSaveAndLoad)
{
    Study original(true);
    Geometry* model = original.GetGeometry(0);
    ZelkTest::AddTetrahedron(*model, 0x1100, L"Tooth 11")->GetObjectParameters().groupId = 4;
    // The outer group is added first and is therefore expected at index 0 after loading. The inner
    // one refers to it through groupId 7, and the tooth above refers to the inner one through 4.
    GeometryGroup* outer = AddGroup(*model, 7, L"Upper teeth");
    GeometryGroup* inner = AddGroup(*model, 4, L"Front teeth");
    GeometryGroupParameters& p = inner->GetGroupParameters();
    p.groupId = 7;
    p.visible = false;
    p.color = Zelk::Geometry::Color(1.0f, 0.0f, 1.0f, 1.0f);
    p.points[0] = Zelk::Math::Point(4.0f, 5.0f, 6.0f);
    p.lowerJaw = true;
    p.beforeTreatment = false;
    p.afterTreatment = true;
    p.movementLocked = true;
    p.scalable = false;
    p.transformation[12] = 2.5;
    p.transformation[1] = 0.25;
    outer->GetGroupParameters().transformation[14] = -1.0;

    const std::string bytes = Save(original);
    Study loaded(false);
    ASSERT_TRUE(Load(loaded, bytes));
    const auto groups = GroupsOf(loaded.GetGeometry(0));
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->GetName(), L"Upper teeth");
    EXPECT_EQ(groups[0]->GetGroupParameters().transformation[14], -1.0);
    const GeometryGroupParameters& q = groups[1]->GetGroupParameters();
    EXPECT_EQ(groups[1]->GetName(), L"Front teeth");
    EXPECT_EQ(q.id, 4);
    EXPECT_EQ(q.groupId, 7);
    EXPECT_FALSE(q.visible);
    EXPECT_EQ(q.color.GetRGBA(), p.color.GetRGBA());
    // Only color was set before saving; the loader is expected to give the one stored colour to
    // secondColor as well.
    EXPECT_EQ(q.secondColor.GetRGBA(), p.color.GetRGBA());
    EXPECT_EQ(q.points[0].x, 4.0f);
    EXPECT_EQ(q.points[0].z, 6.0f);
    EXPECT_TRUE(q.lowerJaw);
    EXPECT_FALSE(q.beforeTreatment);
    EXPECT_TRUE(q.afterTreatment);
    EXPECT_TRUE(q.movementLocked);
    EXPECT_FALSE(q.scalable);
    EXPECT_EQ(q.transformation[12], 2.5);
    EXPECT_EQ(q.transformation[1], 0.25);
    // The group chunk is written in its newest form: 30 bytes and the name's text field.
    const std::string payload = ZelkTest::PayloadOf(bytes, 0x324);
    // The 30 bytes are the 22 of the head plus two treatment flags, a four-byte parent id and two
    // movement flags. With the eleven characters of the name the payload is 30 + 4 + 44 = 78
    // bytes. The matrix chunk is a four-byte id and sixteen doubles, 4 + 128 = 132.
    EXPECT_EQ(payload.size(), 30u + 4u + 4u * std::wstring(L"Upper teeth").size());
    EXPECT_EQ(ZelkTest::PayloadOf(bytes, 0x2820).size(), 132u);
    // Saved again unchanged.
    EXPECT_EQ(ZelkTest::WithoutSaveFields(Save(loaded)), ZelkTest::WithoutSaveFields(bytes));
}

TEST(StudyGroupChunksTest, OlderGroupVersionsKeepTheDefaultsOfLaterFields)
{
    struct Row {
        const char* name;
        std::uint32_t id;
        std::string tail;
        bool before, after;
        int parent;
        bool locked, second;
    };
    // Appending one char at a time keeps zero bytes, which a string made from a plain C literal
    // would lose.
    const auto flags = [](std::initializer_list<int> bytes) {
        std::string s;
        for (int b : bytes)
            s += char(b);
        return s;
    };
    const std::string parent = ZelkTest::U32Bytes(9);
    // The same bytes mean different things by version. The tail 1, 0 in version 0 sets the lock
    // and clears scalable, while in version 4 it sets beforeTreatment and clears afterTreatment,
    // and the lock and scalable follow the parent id. Fields a version lacks must keep their
    // defaults: before true, after false, parent -1, unlocked and scalable. The three trailing 7
    // bytes must be ignored.
    const Row rows[] = {
        { "version 0 without flags", 0x320, "", true, false, -1, false, true },
        { "version 0 with movement flags", 0x320, flags({ 1, 0 }), true, false, -1, true, false },
        { "version 1", 0x321, flags({ 0 }), false, false, -1, false, true },
        { "version 2", 0x322, flags({ 0, 1 }), false, true, -1, false, true },
        { "version 3", 0x323, flags({ 1, 1 }) + parent, true, true, 9, false, true },
        { "version 4 with extra bytes", 0x324, flags({ 1, 0 }) + parent + flags({ 1, 1, 7, 7, 7 }), true, false, 9,
            true, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Study study(false);
        ASSERT_TRUE(Load(study, WithModel(ChunkBytes(row.id, GroupHead(3, L"G") + row.tail))));
        const auto groups = GroupsOf(study.GetGeometry(0));
        ASSERT_EQ(groups.size(), 1u);
        const GeometryGroupParameters& p = groups[0]->GetGroupParameters();
        EXPECT_EQ(p.id, 3);
        EXPECT_EQ(p.name, L"G");
        EXPECT_TRUE(p.lowerJaw);
        // GetRGBA is compared as a signed int, so the unsigned colour word is converted to the
        // same type first.
        EXPECT_EQ(p.color.GetRGBA(), int(0xFF0000FFu));
        EXPECT_EQ(p.beforeTreatment, row.before);
        EXPECT_EQ(p.afterTreatment, row.after);
        EXPECT_EQ(p.groupId, row.parent);
        EXPECT_EQ(p.movementLocked, row.locked);
        EXPECT_EQ(p.scalable, row.second);
        // Without a matrix chunk the group stays where it is.
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(p.transformation[i], i % 5 == 0 ? 1.0 : 0.0);
    }
}

TEST(StudyGroupChunksTest, OldGroupChunkWithLocalName)
{
    ChunkOutput payload;
    payload.WriteFlagByte(true);
    payload.WriteU32(0xFFFF0000u);
    // The explicit length of 6 keeps the zero byte and the two letters behind it. This old form
    // stores a 16-bit byte count and raw bytes, and the loader must end the name at the zero,
    // giving "Old".
    const std::string name("Old\0xx", 6);
    payload.WriteU16(std::uint16_t(name.size()));
    payload.WriteBytes(name.data(), name.size());
    payload.WritePoint(Zelk::Math::Point(1.0f, 1.0f, 1.0f));
    payload.WriteI32(12);
    payload.WriteFlagByte(false);
    Study study(false);
    ASSERT_TRUE(Load(study, WithModel(ChunkBytes(0x301, payload.GetPayload()))));
    const auto groups = GroupsOf(study.GetGeometry(0));
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]->GetName(), L"Old");
    EXPECT_EQ(groups[0]->GetId(), 12);
    EXPECT_FALSE(groups[0]->GetGroupParameters().lowerJaw);
    EXPECT_EQ(groups[0]->GetGroupParameters().color.GetRGBA(), int(0xFFFF0000u));
}

TEST(StudyGroupChunksTest, MatrixChunks)
{
    // Writes an identity matrix, whose ones sit at 0, 5, 10 and 15, except for 8.0 at element 12.
    // Thirteen doubles cover elements 0 to 12, so the 8.0 arrives while element 15 has to keep its
    // 1.0 from the group's own identity. The half double adds four bytes that cannot form an
    // element.
    const auto matrixChunk = [](int id, int doubles, bool halfDouble) {
        ChunkOutput payload;
        payload.WriteI32(id);
        for (int i = 0; i < doubles; ++i)
            payload.WriteDouble(i == 12 ? 8.0 : (i % 5 == 0 ? 1.0 : 0.0));
        std::string bytes = payload.GetPayload();
        if (halfDouble)
            bytes += std::string(4, '\0');
        return ChunkBytes(0x2820, bytes);
    };
    struct Row {
        const char* name;
        std::string chunk;
        double x;
    };
    const Row rows[] = {
        { "whole matrix", matrixChunk(3, 16, false), 8.0 },
        { "short matrix keeps the identity for the rest", matrixChunk(3, 13, false), 8.0 },
        { "unknown group id is passed over", matrixChunk(99, 16, false), 0.0 },
        // A broken matrix is logged but does not stop the load.
        { "cut inside an element", matrixChunk(3, 2, true), 0.0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A second group behind the matrix chunk shows that loading went on: the count of two
        // below is reached only if the chunk was passed over correctly.
        const std::string after = ChunkBytes(0x324, GroupHead(5, L"H"));
        Study study(false);
        ASSERT_TRUE(Load(study, WithModel(ChunkBytes(0x324, GroupHead(3, L"G")) + row.chunk + after)));
        const auto groups = GroupsOf(study.GetGeometry(0));
        ASSERT_EQ(groups.size(), 2u);
        EXPECT_EQ(groups[0]->GetGroupParameters().transformation[12], row.x);
        EXPECT_EQ(groups[0]->GetGroupParameters().transformation[15], 1.0);
    }
}

TEST(StudyGroupChunksTest, CutGroupChunksStopTheLoad)
{
    // For "Name" the colour occupies bytes 1 to 4, the name 5 to 24, the pivot 25 to 36 and the id
    // 37 to 40. The cuts at 3, 10, 30 and 39 therefore each end inside a different field. If the
    // head changes, these offsets must be worked out again.
    const std::string whole = GroupHead(3, L"Name");
    // Cut inside the colour, inside the name, inside the pivot point and inside the id.
    for (std::size_t cut : { std::size_t(3), std::size_t(10), std::size_t(30), std::size_t(39) }) {
        SCOPED_TRACE(cut);
        Study study(false);
        EXPECT_FALSE(Load(study, WithModel(ChunkBytes(0x324, whole.substr(0, cut)))));
    }
    // Without a model to go to.
    Study study(false);
    EXPECT_FALSE(Load(study, ZelkTest::StudyFileBuilder().Bytes(ChunkBytes(0x324, whole)).Build()));
}

TEST(StudyGroupChunksTest, LoadSelectsTheFirstVisibleGroupWhenNoObjectIsFree)
{
    Study original(true);
    Geometry* model = original.GetGeometry(0);
    // The only object belongs to group 2, so none is free to be selected. Group 1 comes first in
    // the list but is hidden, which leaves group 2 as the expected selection.
    ZelkTest::AddTetrahedron(*model, 0x1100, L"Tooth 11")->GetObjectParameters().groupId = 2;
    AddGroup(*model, 1, L"Hidden")->GetGroupParameters().visible = false;
    AddGroup(*model, 2, L"Shown");
    Study loaded(false);
    ASSERT_TRUE(Load(loaded, Save(original)));
    const auto& parameters = loaded.GetGeometry(0)->GetParameters();
    EXPECT_FALSE(parameters.selectionIsObject);
    EXPECT_EQ(parameters.selectedGroupId, 2);
}
