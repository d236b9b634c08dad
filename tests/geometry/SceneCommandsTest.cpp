#include "support/Translations.h"

#include "NullGeometryObserver.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/HistoryCommandBakedTransform.h"
#include "zelk/geometry/HistoryCommandFaceFlags.h"
#include "zelk/geometry/SceneCommands.h"
#include "zelk/history/HistoryCommand.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Matrix.h"
#include "zelk/zebris/JawMotionData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryGroup;
using Zelk::Geometry::GeometryObject;
using Zelk::Geometry::Moveable;
using Zelk::Geometry::RenderableFace;
using Zelk::History::HistoryCommand;
using Zelk::History::HistoryManager;
using Zelk::History::HistorySet;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using ZelkTest::Translation;
namespace Commands = Zelk::Geometry::SceneCommands;

namespace {

int g_deaths = 0;

// Counts its destructions, so a test sees an object freed exactly once.
class CountedObject : public GeometryObject {
public:
    explicit CountedObject(Geometry* scene)
        : GeometryObject(scene, false, scene)
    {
        // A tetrahedron: every face of it different, so reversed or replaced faces show.
        CreateVertices(4);
        const Point corners[4] = { Point(0, 0, 0), Point(10, 0, 0), Point(0, 10, 0), Point(0, 0, 10) };
        for (unsigned i = 0; i < 4; ++i)
            GetVertices()[i].position = corners[i];
        CreateFaces(4);
        const unsigned faces[4][3] = { { 0, 2, 1 }, { 0, 1, 3 }, { 0, 3, 2 }, { 1, 2, 3 } };
        for (unsigned f = 0; f < 4; ++f)
            std::copy(faces[f], faces[f] + 3, GetFaces()[f].indices);
        UpdateAfterMeshChange();
    }
    ~CountedObject() override { ++g_deaths; }
};

CountedObject* Adopt(Geometry& scene)
{
    auto* object = new CountedObject(&scene);
    scene.AdoptObject(object);
    return object;
}

// What an edit changes, read whole so a comparison shows any difference.
struct Snapshot {
    std::wstring name;
    std::vector<float> positions;
    std::vector<unsigned> indices;
    std::vector<int> faceBytes;
    bool listed = false;

    bool Near(const Snapshot& other) const
    {
        if (name != other.name || indices != other.indices || faceBytes != other.faceBytes
            || listed != other.listed || positions.size() != other.positions.size())
            return false;
        for (std::size_t i = 0; i < positions.size(); ++i)
            if (std::fabs(positions[i] - other.positions[i]) > 1e-3f)
                return false;
        return true;
    }
};

Snapshot Take(const Geometry& scene, const GeometryObject& object)
{
    Snapshot s;
    s.name = object.GetObjectParameters().name;
    for (unsigned i = 0; i < object.GetVertexCount(); ++i) {
        const Point& p = object.GetVertices()[i].position;
        s.positions.insert(s.positions.end(), { p.x, p.y, p.z });
    }
    for (unsigned f = 0; f < object.GetFaceCount(); ++f) {
        const RenderableFace& face = object.GetFaces()[f];
        s.indices.insert(s.indices.end(), face.indices, face.indices + 3);
        s.faceBytes.push_back(face.flags);
        s.faceBytes.push_back(face.regionId);
    }
    const auto& objects = scene.GetObjects();
    s.listed = std::find(objects.begin(), objects.end(), &object) != objects.end();
    return s;
}

// Undo commands refer to the scenes: they go before the scenes do.
struct HistoryGuard {
    HistoryGuard()
    {
        HistoryManager::Instance().Clear();
        g_deaths = 0;
    }
    ~HistoryGuard() { HistoryManager::Instance().Clear(); }
};

struct KindCase {
    const char* name;
    // Records into the set and makes the edit.
    std::function<void(HistorySet*, Geometry&, GeometryObject&)> edit;
};

} // namespace

TEST(SceneCommandsTest, EveryObjectKindUndoesRedoesAndUndoesAgain)
{
    const std::vector<KindCase> cases = {
        { "parameters",
            [](HistorySet* set, Geometry& scene, GeometryObject& object) {
                set->AddCommand(Commands::MakeObjectCommand(set, Commands::ObjectParameters, &scene, &object));
                object.SetNameValue(L"renamed");
            } },
        { "baked transform",
            [](HistorySet* set, Geometry& scene, GeometryObject& object) {
                Matrix m = Translation(1, 2, 3);
                m.RotateZ(30.0f);
                set->AddCommand(Commands::MakeBakedTransformCommand(set, &scene, &object, nullptr, m));
                for (unsigned i = 0; i < object.GetVertexCount(); ++i)
                    object.GetVertices()[i].position = object.GetVertices()[i].position * m;
            } },
        { "baked flattening transform",
            [](HistorySet* set, Geometry& scene, GeometryObject& object) {
                Matrix flat;
                flat.Scale(1.0f, 1.0f, 0.0f);
                set->AddCommand(Commands::MakeBakedTransformCommand(set, &scene, &object, nullptr, flat));
                for (unsigned i = 0; i < object.GetVertexCount(); ++i)
                    object.GetVertices()[i].position = object.GetVertices()[i].position * flat;
            } },
        { "face flags",
            [](HistorySet* set, Geometry& scene, GeometryObject& object) {
                auto* command = new Zelk::Geometry::HistoryCommandFaceFlags(set, &scene, &object);
                for (std::uint32_t f : { 1u, 3u, 99u }) {
                    command->AddFaceFlags(f);
                    if (f < object.GetFaceCount()) {
                        object.GetFaces()[f].flags |= RenderableFace::InRegion;
                        object.GetFaces()[f].regionId = 7;
                    }
                }
                set->AddCommand(command);
            } },
        { "inverted faces",
            [](HistorySet* set, Geometry& scene, GeometryObject& object) {
                set->AddCommand(Commands::MakeObjectCommand(set, Commands::ObjectInvertedFaces, &scene, &object));
                object.ReverseFacesNoHistory();
            } },
        { "replaced mesh",
            [](HistorySet* set, Geometry& scene, GeometryObject& object) {
                set->AddCommand(Commands::MakeObjectCommand(set, Commands::ObjectReplacedMesh, &scene, &object));
                object.CreateVertices(3);
                object.GetVertices()[1].position = Point(5, 0, 0);
                object.GetVertices()[2].position = Point(0, 5, 0);
                object.CreateFaces(1);
                const unsigned corners[3] = { 0, 1, 2 };
                std::copy(corners, corners + 3, object.GetFaces()[0].indices);
                object.UpdateAfterMeshChange();
            } },
        { "removed",
            [](HistorySet* set, Geometry& scene, GeometryObject& object) {
                set->AddCommand(Commands::MakeObjectCommand(set, Commands::ObjectRemoved, &scene, &object));
            } },
        { "uncut original taken out",
            [](HistorySet* set, Geometry& scene, GeometryObject& object) {
                // The cut pieces keep the original alive; the scene lets go of its own reference.
                if (const Geometry::ItemRelease release = scene.RemoveItem(&object))
                    release(&object);
                set->AddCommand(Commands::MakeObjectCommand(set, Commands::ObjectOutNotHeld, &scene, &object));
            } },
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryGuard guard;
        {
            Geometry scene;
            GeometryObject* object = Adopt(scene);
            object->AddRef(); // the test's own, so every state stays readable
            const Snapshot before = Take(scene, *object);
            auto set = std::make_unique<HistorySet>();
            c.edit(set.get(), scene, *object);
            ASSERT_FALSE(set->IsEmpty());
            const Snapshot after = Take(scene, *object);
            EXPECT_FALSE(after.Near(before));
            HistoryManager::Instance().AddHistorySet(set.release());

            HistoryManager::Instance().Undo();
            EXPECT_TRUE(Take(scene, *object).Near(before));
            HistoryManager::Instance().Redo();
            EXPECT_TRUE(Take(scene, *object).Near(after));
            HistoryManager::Instance().Undo();
            EXPECT_TRUE(Take(scene, *object).Near(before));
            HistoryManager::Instance().Clear();
            if (object->Release())
                delete object;
        }
        EXPECT_EQ(g_deaths, 1);
    }
}

TEST(SceneCommandsTest, ObjectsLeaveAndReturnAndAreFreedOnce)
{
    struct OwnershipCase {
        const char* name;
        int kind;
        bool undo;
        bool clearRedo; // else the whole history is cleared
        int deathsWhileSceneLives;
    };
    const OwnershipCase cases[] = {
        // Undone addition whose redo is dropped: only the command still holds it.
        { "added, undone, redo dropped", Commands::ObjectAdded, true, true, 1 },
        // A committed addition stays the scene's.
        { "added, committed, history cleared", Commands::ObjectAdded, false, false, 0 },
        { "removed, committed, history cleared", Commands::ObjectRemoved, false, false, 1 },
        { "removed, undone, redo dropped", Commands::ObjectRemoved, true, true, 0 },
    };
    for (const OwnershipCase& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryGuard guard;
        {
            Geometry scene;
            GeometryObject* object = Adopt(scene);
            auto* set = new HistorySet;
            set->AddCommand(Commands::MakeObjectCommand(set, c.kind, &scene, object));
            HistoryManager::Instance().AddHistorySet(set);
            if (c.undo)
                HistoryManager::Instance().Undo();
            if (c.clearRedo)
                HistoryManager::Instance().ClearRedo();
            else
                HistoryManager::Instance().Clear();
            EXPECT_EQ(g_deaths, c.deathsWhileSceneLives);
        }
        EXPECT_EQ(g_deaths, 1);
    }
}

TEST(SceneCommandsTest, KindsWithoutTheirTargetsAreNotMade)
{
    HistoryGuard guard;
    Geometry scene;
    for (int kind = 0; kind <= 12; ++kind)
        EXPECT_EQ(Commands::MakeObjectCommand(nullptr, kind, &scene, nullptr), nullptr) << kind;
    GeometryObject* object = Adopt(scene);
    // Jaw-motion data has a maker of its own; nothing of the scene's list is made without a scene.
    EXPECT_EQ(Commands::MakeObjectCommand(nullptr, Commands::ObjectJawMotion, &scene, object), nullptr);
    EXPECT_EQ(Commands::MakeJawMotionCommand(nullptr, nullptr), nullptr);
    EXPECT_EQ(Commands::MakeObjectCommand(nullptr, Commands::ObjectAdded, nullptr, object), nullptr);
    EXPECT_EQ(Commands::MakeObjectCommand(nullptr, 13, &scene, object), nullptr);
}

TEST(SceneCommandsTest, FaceFlagsOfFacesGoneSinceAreLeftAlone)
{
    HistoryGuard guard;
    Geometry scene;
    GeometryObject* object = Adopt(scene);
    Zelk::Geometry::HistoryCommandFaceFlags command(nullptr, &scene, object);
    command.AddFaceFlags(3);
    object->GetFaces()[3].flags = RenderableFace::Selected;
    object->CreateFaces(2); // rebuilt outside a recorded step
    command.Prepare();
    command.SwapState();
    command.Finish();
    EXPECT_EQ(object->GetFaceCount(), 2u);
}

TEST(SceneCommandsTest, TenCommandsOnOneSceneNotifyOncePerExecution)
{
    // Counts the scene's broadcast by kind of event.
    struct Counter : SceneTest::NullGeometryObserver {
        int geometry = 0, components = 0, repaints = 0;
        void GeometryChanged() override { ++geometry; }
        void ComponentsChanged() override { ++components; }
        void Repaint() override { ++repaints; }
    };
    for (bool noNotify : { false, true }) {
        SCOPED_TRACE(noNotify ? "no-notify" : "notifying");
        HistoryGuard guard;
        Geometry scene;
        Counter counter;
        scene.AddObserver(&counter);
        GeometryObject* object = Adopt(scene);
        auto* set = new HistorySet;
        // The first recorded command also reports the geometry; the nine after it do not.
        set->AddCommand(Commands::MakeBakedTransformCommand(set, &scene, object, nullptr, Translation(1, 0, 0)));
        for (int i = 0; i < 9; ++i) {
            auto* brush = new Zelk::Geometry::HistoryCommandFaceFlags(set, &scene, object);
            brush->AddFaceFlags(static_cast<std::uint32_t>(i % 4));
            set->AddCommand(brush);
        }
        set->SetNoNotify(noNotify);
        HistoryManager::Instance().AddHistorySet(set);
        counter = Counter();

        HistoryManager::Instance().Undo();
        EXPECT_EQ(counter.components, noNotify ? 0 : 1);
        EXPECT_EQ(counter.repaints, noNotify ? 0 : 1);
        EXPECT_EQ(counter.geometry, noNotify ? 0 : 1);
        counter.components = counter.repaints = counter.geometry = 0;
        HistoryManager::Instance().Redo();
        EXPECT_EQ(counter.components, noNotify ? 0 : 1);
        EXPECT_EQ(counter.repaints, noNotify ? 0 : 1);
        EXPECT_EQ(counter.geometry, 0);
        EXPECT_EQ(scene.GetUpdateCounter(), 0);
        HistoryManager::Instance().Clear();
        scene.RemoveObserver(&counter);
    }
}

TEST(SceneCommandsTest, GroupKindsTakeTheGroupOutAndBack)
{
    struct GroupCase {
        const char* name;
        int kind;
        bool listedAfterEdit;
    };
    const GroupCase cases[] = {
        { "removed", Commands::GroupRemoved, false },
        { "added", Commands::GroupAdded, true },
        { "created", Commands::GroupCreated, true },
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryGuard guard;
        Geometry scene;
        auto* group = new GeometryGroup(&scene);
        group->SetId(Moveable::GetTemporaryGroupId());
        scene.AdoptGroup(group);
        GeometryObject* member = Adopt(scene);
        member->GetObjectParameters().groupId = Moveable::GetTemporaryGroupId();
        auto* set = new HistorySet;
        set->AddCommand(Commands::MakeGroupCommand(set, c.kind, &scene, group));
        HistoryManager::Instance().AddHistorySet(set);
        auto listed = [&] { return scene.GetGroups().size() == 1; };
        EXPECT_EQ(listed(), c.listedAfterEdit);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(listed(), !c.listedAfterEdit);
        if (c.kind == Commands::GroupCreated) {
            EXPECT_FALSE(member->IsInGroup());
        }
        HistoryManager::Instance().Redo();
        EXPECT_EQ(listed(), c.listedAfterEdit);
        HistoryManager::Instance().Undo();
        // Whichever side holds the group now frees it once: ASan reports a leak or a double free.
        HistoryManager::Instance().ClearRedo();
    }
}

// Kind 9: the recording out of the scene lives as long as the step that keeps it, no longer.
TEST(SceneCommandsTest, JawMotionRecordingsAreKeptByTheirStepOnly)
{
    struct Case {
        const char* name;
        bool undone; // the replacement was undone before the history is cleared
        bool firstAlive;
        bool secondAlive;
    };
    const Case cases[] = {
        { "replacement kept: the old recording goes with the step", false, false, true },
        { "replacement undone: the new recording goes with the redo list", true, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryGuard guard;
        Geometry scene;
        auto first = std::make_shared<Zebris::JawMotionData>();
        auto second = std::make_shared<Zebris::JawMotionData>();
        const std::weak_ptr<Zebris::JawMotionData> firstLife = first, secondLife = second;
        scene.SetJawMotionData(std::move(first));
        HistoryManager::Instance().Clear();
        scene.SetJawMotionData(std::move(second));
        if (c.undone) {
            HistoryManager::Instance().Undo();
            EXPECT_EQ(scene.GetJawMotionData(), firstLife.lock());
            HistoryManager::Instance().Redo();
            EXPECT_EQ(scene.GetJawMotionData(), secondLife.lock());
            HistoryManager::Instance().Undo();
        }
        HistoryManager::Instance().Clear();
        EXPECT_EQ(!firstLife.expired(), c.firstAlive);
        EXPECT_EQ(!secondLife.expired(), c.secondAlive);
    }
}
