/*
 * Checks which item a screen point selects when two flat squares lie behind each other, and how
 * that choice reaches the selection parameters and the undo history. Helpers build each square as
 * a binary mesh buffer and hand it to the scene, and a group id reader lets the scene recognise
 * the test's own group type. A table then covers a hit on a lone object, a hit on a grouped object
 * and a miss.
 */
#include "SceneEventRecorder.h"
#include "SceneTestItems.h"

#include "support/SceneParameters.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;

namespace {

// Appends the value's bytes in the machine's own order. T must be trivially copyable, because
// memcpy copies nothing but the raw representation.
template <class T> void Put(std::string& bytes, T value)
{
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    bytes.append(raw, sizeof(T));
}

// A flat square over x and y in [-1, 1] at height z, facing the viewer.
GeometryObject* AddSquare(Geometry& scene, int code, float z)
{
    // Buffer layout: a 32-bit vertex count, three floats per vertex, a 32-bit triangle count,
    // three 32-bit indices per triangle. For the square that makes 4 + 48 + 4 + 24 = 80 bytes. The
    // type of each value passed to Put fixes its size, so a double or a 64-bit integer would shift
    // everything after it.
    std::string bytes;
    Put<std::uint32_t>(bytes, 4);
    for (float v : { -1.0f, -1.0f, z, 1.0f, -1.0f, z, 1.0f, 1.0f, z, -1.0f, 1.0f, z })
        Put(bytes, v);
    Put<std::uint32_t>(bytes, 2);
    for (std::uint32_t i : { 0u, 1u, 2u, 0u, 2u, 3u })
        Put(bytes, i);
    auto* object = new GeometryObject(&scene, false, NamedMatricesOf(&scene));
    object->SetType(static_cast<unsigned>(code));
    EXPECT_TRUE(object->SetMeshFromBuffer(bytes.data(), bytes.size()));
    // The bounds come from the mesh, so they are calculated after it has been loaded.
    object->CalculateBoundBoxLimits();
    object->CalculateBoundBox();
    ItemsOf(scene).AdoptObject(object);
    return object;
}

// Gives -1 for a null pointer and for any item that is not a TestGroup, since dynamic_cast yields
// null in both cases.
int TestGroupId(const Zelk::Geometry::Moveable* item)
{
    const auto* group = dynamic_cast<const SceneTest::TestGroup*>(item);
    return group ? group->GetId() : -1;
}

} // namespace

TEST(GeometrySelectAtTest, NearestHitByScreenPoint)
{
    // The id is compared with the object type when isObject is set and with the group id
    // otherwise; -1 also marks the row as a miss. An x of 0.2 falls inside the squares' range of
    // -1 to 1, and 5.0 falls outside.
    struct Row {
        const char* name;
        float x;
        bool nearInGroup;
        bool selected;
        bool isObject;
        int id;
    };
    const Row rows[] = {
        { "nearest object", 0.2f, false, true, true, 0x10000 },
        { "nearest object's group", 0.2f, true, true, false, 7 },
        { "nothing under the point", 5.0f, false, true, true, -1 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        {
            const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
            Zelk::Geometry::Geometry& scene = *sceneOwner;
            SceneTest::TestGroup group(&scene, 7);
            ItemsOf(scene).AddGroup(&group);
            ItemsOf(scene).SetGroupIdReader(&TestGroupId);
            // Identity view: smaller depth is nearer.
            GeometryObject* farther = AddSquare(scene, 0, 0.5f);
            // The nearer square is added last and has a type other than 0, the preset selection,
            // so picking the farther one by mistake would show up as type 0.
            GeometryObject* nearer = AddSquare(scene, 0x10000, -0.5f);
            static_cast<void>(farther);
            if (row.nearInGroup)
                nearer->GetParameters().groupId = 7;
            // Starts with something selected, so that a miss has a selection to clear and reports
            // a change the first time.
            SceneTest::EditParameters(scene, [&](auto& p) { p.selectedObjectType = 0; });
            // Starts as true so that the false expected after a hit must have been written by the
            // call.
            bool implant = true;
            const bool changed = ItemsOf(scene).SelectMoveableAt(row.x, 0.1f, Matrix(), implant);
            EXPECT_EQ(changed, row.selected);
            EXPECT_EQ(ParametersOf(scene).GetParameters().selectionIsObject, row.isObject);
            EXPECT_EQ(row.isObject ? ParametersOf(scene).GetParameters().selectedObjectType
                                   : ParametersOf(scene).GetParameters().selectedGroupId,
                row.id);
            // Only a hit leaves an undo entry; a miss clears the selection without one.
            const bool hit = row.id != -1;
            EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), hit ? 1 : 0);
            if (hit) {
                EXPECT_FALSE(implant);
                HistoryManager::Instance().Undo();
                EXPECT_EQ(ParametersOf(scene).GetParameters().selectedObjectType, 0);
                EXPECT_TRUE(ParametersOf(scene).GetParameters().selectionIsObject);
            } else {
                bool again = false;
                EXPECT_FALSE(ItemsOf(scene).SelectMoveableAt(row.x, 0.1f, Matrix(), again)) << "nothing left to clear";
            }
            // Empties the history inside the block, while the scene its commands were recorded on
            // is still alive.
            HistoryManager::Instance().Clear();
        }
    }
}
