/*
 * Checks which values a new scene starts with and who owns the objects, groups and parameter
 * records that pass through it. The lifetime tests share one pattern: counting items write to a
 * tally as they are built and destroyed, the scene lives in an inner block or a shared pointer,
 * and the tally is read once the scene is gone. Objects carry a reference count, so an undo step
 * can keep one beyond its scene; the counting groups have none. Undo steps go through one
 * process-wide history manager, so the fixture empties it around each test.
 */
#include "SceneTestItems.h"
#include "zelk/applicationsettings/ApplicationSettings.h"

#include "zelk/arches/Arch.h"
#include "zelk/arches/ArchCurve.h"
#include "zelk/geometry/BigImageWithMatrix.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/HistoryCommandGeometryObject.h"
#include "zelk/history/HistoryCommand.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/ClipPlane.h"
#include "zelk/measurements/Analyse.h"
#include "support/SceneParameters.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Zelk::Geometry::PickTool;
using Zelk::Geometry::WorkMode;

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryParameters;
using Zelk::History::HistoryManager;

namespace {

// Tally that counted items hold by reference and write to in their destructors, so it must be
// declared before whatever keeps those items alive. With 3 created and 1 destroyed, Alive() gives
// 2; a second delete of one item would make it too low.
struct Census {
    int created = 0;
    int destroyed = 0;
    int Alive() const { return created - destroyed; }
};

// A reference-counted scene object that counts its lives and registers its observers.
class CountedObject final : public SceneTest::TestItem {
public:
    // The owner may be null, for an object that is built before a scene or outside one.
    CountedObject(Geometry* owner, int type, Census& census)
        : TestItem(owner, type)
        , m_census(census)
    {
        ++m_census.created;
    }
    ~CountedObject() override { ++m_census.destroyed; }

    void AddRef() { ++m_count; }
    // Gives true when the last reference goes, but deletes nothing itself: the caller must delete
    // the object then. A new object with one AddRef stands at 2, so the first Release gives false
    // and the second true. Calling it again after that would wrap the unsigned count.
    bool Release() { return --m_count == 0; }
    void AddObserver(Zelk::Geometry::GeometryObjectObserver* observer) { observers.push_back(observer); }
    // The outliving test expects an empty list once the scene has died, so that a surviving object
    // keeps no pointer to a dead observer.
    void ClearObservers() { observers.clear(); }

    std::vector<Zelk::Geometry::GeometryObjectObserver*> observers;

private:
    Census& m_census;
    // Starts at one for the creator. AdoptObject takes that reference over, which is why the tests
    // call no AddRef before adopting and no Release afterwards.
    unsigned m_count = 1;
};

// Counts the lives of a group. With no reference count, its life is tied to the scene that adopts
// it.
class CountedGroup final : public SceneTest::TestGroup {
public:
    CountedGroup(Geometry* owner, int id, Census& census)
        : TestGroup(owner, id)
        , m_census(census)
    {
        ++m_census.created;
    }
    ~CountedGroup() { ++m_census.destroyed; }

private:
    Census& m_census;
};

// An undo command that keeps an object alive, as the commands of added and removed objects do.
class HoldingCommand : public Zelk::History::HistoryCommand {
public:
    // Takes a reference of its own beside the scene's, so the command and the scene may go in
    // either order.
    HoldingCommand(Zelk::History::HistorySet* set, CountedObject* object)
        : HistoryCommand(set)
        , m_object(object)
    {
        m_object->AddRef();
    }
    ~HoldingCommand() override
    {
        // Whichever holder lets go last does the delete. If the scene still has its reference,
        // Release gives false here and the object stays.
        if (m_object->Release())
            delete m_object;
    }
    // These four steps are empty because what the tests measure is settled in the constructor and
    // destructor; undoing such a step changes nothing.
    void Prepare() override { }
    void SwapState() override { }
    void Finish() override { }
    void Discard() override { }

private:
    // Raw pointer, kept valid by the reference taken in the constructor.
    CountedObject* m_object;
};

// Keeps steps of one test from reaching the next through the shared history manager. TearDown runs
// after the locals of the test body are gone, so a test whose steps hold counted objects must also
// clear the history itself while its census still exists.
class GeometryLifetimeTest : public ::testing::Test {
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

} // namespace

TEST_F(GeometryLifetimeTest, ANewSceneStandsReady)
{
    Geometry scene;
    const GeometryParameters& p = scene.GetParameters();
    EXPECT_TRUE(scene.IsUpperJawShown());
    EXPECT_TRUE(scene.IsLowerJawShown());
    EXPECT_TRUE(scene.IsEditingEnabled());
    EXPECT_EQ(scene.GetProgress(), nullptr);
    EXPECT_EQ(scene.GetWorkMode(), WorkMode::Default);
    EXPECT_TRUE(scene.GetObjects().empty());
    EXPECT_TRUE(scene.GetGroups().empty());
    EXPECT_EQ(scene.GetCurrentSegmentationTooth(), 99999);
    EXPECT_EQ(scene.GetBracketDisplayMode(), 0);
    EXPECT_EQ(p.selectedObjectType, -1);
    EXPECT_TRUE(p.selectionIsObject);
    EXPECT_EQ(p.selectedGroupId, -1);

    // Joining the names into one string checks number and order together: a missing, added or
    // swapped analysis changes the text.
    std::wstring names;
    for (const Zelk::Measurements::Analyse* analyse : scene.GetAnalyses()) {
        names += analyse->GetName() + L";";
        EXPECT_EQ(analyse->GetScene(), &scene);
    }
    EXPECT_EQ(names, L"Bolton;Tonn;Anterio;Lundstrom;Pont;Popovich;Korkhaus;Teeth heights;Symetry;PAR Index;");
    // Together with the names above, this makes the Bolton analysis the one a new scene starts
    // with.
    EXPECT_EQ(p.currentAnalysis, scene.GetAnalyses().front());

    // The arches report to the scene; the current arch is the lower one.
    ASSERT_NE(scene.GetUpperArch(), nullptr);
    // Asserted, not just expected, because the pointer is dereferenced below.
    ASSERT_NE(scene.GetLowerArch(), nullptr);
    EXPECT_EQ(p.currentArch, scene.GetLowerArch());
    // The cast picks the ArchScene base of the scene; with several base classes its address can
    // differ from that of the whole object.
    EXPECT_EQ(scene.GetLowerArch()->GetScene(), static_cast<Zelk::Arches::ArchScene*>(&scene));
    // The arches differ in which side comes first: the upper one starts with the higher index (8,
    // then 0), the lower one with the lower index (16, then 24).
    EXPECT_EQ(scene.GetUpperArchCurve()->FirstSideStart, 8);
    EXPECT_EQ(scene.GetUpperArchCurve()->SecondSideStart, 0);
    EXPECT_EQ(scene.GetLowerArchCurve()->FirstSideStart, 16);
    EXPECT_EQ(scene.GetLowerArchCurve()->SecondSideStart, 24);
    EXPECT_EQ(scene.GetSetupStepState().translationStep, 0);
}

TEST_F(GeometryLifetimeTest, ANewSceneTakesTheGridAndStrippingPreferences)
{
    // A reference to the settings of the whole process, so changes made here would be seen by
    // later tests.
    auto& preferences = Zelk::ApplicationSettings::ApplicationSettings::Instance().ChangeGeneral();
    // Copied by value, so that it keeps the old settings while the loop changes the live ones.
    const Zelk::ApplicationSettings::GeneralValues kept = preferences;
    for (const bool on : { false, true }) {
        SCOPED_TRACE(on);
        preferences.showGridAtStartup = on;
        // The two flags get opposite values, so a scene that read one in place of the other would
        // fail: with on = true the grid must show and stripping must be off.
        preferences.showStrippingForAllTeeth = !on;
        // Built after the preferences are set, since it is the new scene that must take them over.
        Geometry scene;
        EXPECT_EQ(scene.IsGridShown(), on);
        EXPECT_EQ(scene.GetParameters().strippingForAllTeeth, !on);
    }
    // A failed EXPECT does not leave the test, so the old settings are put back even when a check
    // above fails.
    preferences = kept;
}

TEST_F(GeometryLifetimeTest, SliceFramesStandAroundTheCentre)
{
    using Zelk::Math::Point;
    Geometry scene;
    struct Row {
        const char* name;
        Point origin; // where the frame's own origin lands
        Point xAxis; // where its x direction points
    };
    // The position of a row is the index of its slice frame, so the order matters.
    const Row rows[] = {
        { "+Y", Point(0, 60, 0), Point(1, 0, 0) },
        { "-Y", Point(0, -60, 0), Point(1, 0, 0) },
        { "+X turned -90", Point(60, 0, 0), Point(0, -1, 0) },
        { "-X turned +90", Point(-60, 0, 0), Point(0, 1, 0) },
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(rows[i].name);
        const Zelk::Math::Matrix& m = scene.GetSliceFrame(i).GetMatrix();
        const Point origin = Point(0, 0, 0) * m;
        // Transforming a second point and subtracting the moved origin removes the translation and
        // leaves the direction. For the third row the origin lands at (60, 0, 0) and the tip at
        // (60, -1, 0), which gives (0, -1, 0).
        const Point tip = Point(1, 0, 0) * m;
        EXPECT_NEAR(origin.x, rows[i].origin.x, 1e-4);
        EXPECT_NEAR(origin.y, rows[i].origin.y, 1e-4);
        EXPECT_NEAR(origin.z, 0.0f, 1e-4);
        EXPECT_NEAR(tip.x - origin.x, rows[i].xAxis.x, 1e-5);
        EXPECT_NEAR(tip.y - origin.y, rows[i].xAxis.y, 1e-5);
    }
}

TEST_F(GeometryLifetimeTest, ParameterDefaults)
{
    // Built without a scene, so these are the record's own defaults; a scene fills in more, such
    // as the current arch and analysis. Of the array fields just one or two entries are checked.
    const GeometryParameters p;
    EXPECT_EQ(p.articulator.rightCondylePoint, Zelk::Math::Point(45, 25, 36));
    EXPECT_EQ(p.articulator.leftCondylePoint, Zelk::Math::Point(-45, 25, 36));
    EXPECT_EQ(p.articulator.incisalPoint, Zelk::Math::Point(0, -15, 0));
    EXPECT_EQ(p.articulator.leftCondyleEminenceAngle, 40.0f);
    EXPECT_EQ(p.articulator.rightCondyleEminenceAngle, 40.0f);
    EXPECT_EQ(p.articulator.rotateAround, 1);
    EXPECT_EQ(p.pickTool, PickTool::None);
    EXPECT_EQ(p.contourTooth, 99999);
    EXPECT_EQ(p.currentContourTooth, 99999);
    EXPECT_EQ(p.pickedTooth, 99999);
    EXPECT_EQ(p.currentMotionTooth, 99999);
    EXPECT_EQ(p.additionalPoints.height, 10.0f);
    EXPECT_EQ(p.additionalPoints.additionalHeight, 1.0f);
    EXPECT_EQ(p.additionalPoints.thickness, 2.0f);
    EXPECT_EQ(p.picturePlaneDistance, 60.0f);
    EXPECT_EQ(p.xrayIndex, -1);
    EXPECT_EQ(p.picturePlaneIndices[3], -1);
    EXPECT_EQ(p.xrayGamma, 100);
    EXPECT_EQ(p.xrayContrast, 100);
    EXPECT_EQ(p.coneSize, 3);
    EXPECT_TRUE(p.softTissueOn);
    EXPECT_TRUE(p.firstWireCollisionCheck);
    EXPECT_TRUE(p.implantLayers[0]);
    EXPECT_FALSE(p.implantLayers[1]);
    EXPECT_EQ(p.alignerParameters[0], 0.25f);
}

TEST_F(GeometryLifetimeTest, ParameterCopiesShareTheirRecordsAndKeepThemAlive)
{
    Geometry scene;
    const GeometryParameters& live = scene.GetParameters();
    auto clip = std::make_shared<Zelk::Math::ClipPlane>();
    clip->SetPoints(Zelk::Math::Point(0, 0, 0), Zelk::Math::Point(1, 0, 0), Zelk::Math::Point(0, 1, 0));
    SceneTest::EditParameters(scene, [&clip](auto& p) { p.appliedClipPlanes = { clip }; });
    SceneTest::EditParameters(scene, [&](auto& p) { p.cuttingPolygon = { Zelk::Math::Point(1, 2, 3) }; });
    // A weak pointer adds no owner, so it can tell when the last real one is gone.
    std::weak_ptr<Zelk::Math::ClipPlane> watch = clip;
    // Drops the test's own reference. From here the plane has one owner, the scene's list, and the
    // undo copy below makes it two.
    clip.reset();

    // What an undo step holds.
    auto undoCopy = std::make_unique<GeometryParameters>(live);
    // Leaves the undo copy as the sole owner of the plane. If the copy did not share ownership,
    // the plane would be destroyed here.
    SceneTest::EditParameters(scene, [](auto& p) { p.appliedClipPlanes.clear(); });
    SceneTest::EditParameters(scene, [&](auto& p) { p.cuttingPolygon = {}; });
    SceneTest::EditParameters(scene, [&](auto& p) { p.additionalPoints = {}; });

    ASSERT_FALSE(watch.expired()) << "the undo copy still refers to the plane";
    // Index 1 is the second point given to SetPoints above.
    EXPECT_EQ(undoCopy->appliedClipPlanes.front()->points[1], Zelk::Math::Point(1, 0, 0));
    EXPECT_EQ(undoCopy->cuttingPolygon.size(), 1u);
    EXPECT_EQ(undoCopy->currentArch, scene.GetLowerArch()) << "pointers are copied, not their targets";
    // The last owner goes, so the plane must go with it; a plane still alive here would mean that
    // the scene had kept a reference after its list was cleared.
    undoCopy.reset();
    EXPECT_TRUE(watch.expired());
}

TEST_F(GeometryLifetimeTest, AdoptedObjectsAreObservedAndReleasedWithTheScene)
{
    Census objects;
    Census groups;
    {
        Geometry scene;
        // No delete follows in this test: adopting hands the object to the scene, and the same
        // holds for the group.
        auto* object = new CountedObject(&scene, 0xB00, objects);
        scene.AdoptObject(object);
        scene.AdoptGroup(new CountedGroup(&scene, 1, groups));
        // Stops the test if the list is empty, as front() on an empty vector is undefined.
        ASSERT_EQ(object->observers.size(), 1u);
        EXPECT_EQ(object->observers.front(), static_cast<Zelk::Geometry::GeometryObjectObserver*>(&scene));
        EXPECT_TRUE(scene.IsOwned(object));
        EXPECT_EQ(objects.Alive(), 1);
    }
    // Read after the block, when the scene's destructor has run.
    EXPECT_EQ(objects.Alive(), 0);
    EXPECT_EQ(groups.Alive(), 0);
}

TEST_F(GeometryLifetimeTest, ListedItemsStayTheirCreators)
{
    Census census;
    // A local object, declared before the scene so that it outlives it. A scene that tried to
    // delete it would be deleting memory that did not come from new.
    CountedObject object(nullptr, 0xB00, census);
    {
        Geometry scene;
        // AddObject lists the item without taking it over, unlike AdoptObject.
        scene.AddObject(&object);
        EXPECT_FALSE(scene.IsOwned(&object));
        EXPECT_EQ(scene.GetObjects().front(), &object);
    }
    EXPECT_EQ(census.Alive(), 1);
}

TEST_F(GeometryLifetimeTest, AnObjectHeldByAnUndoStepOutlivesTheScene)
{
    Census census;
    CountedObject* object = nullptr;
    {
        Geometry scene;
        object = new CountedObject(&scene, 0x1500, census);
        scene.AdoptObject(object);
        auto* set = new Zelk::History::HistorySet;
        // The object now has two references, the scene's and the command's; the end of the block
        // takes away the first.
        set->AddCommand(new HoldingCommand(set, object));
        // The manager owns the set from here on, so the test does not delete it.
        HistoryManager::Instance().AddHistorySet(set);
    }
    EXPECT_EQ(census.Alive(), 1) << "the undo step still holds it";
    EXPECT_EQ(object->GetType(), 0x1500);
    EXPECT_TRUE(object->observers.empty()) << "nothing left to report to";
    // The survivor must also have lost its link to the scene, which would otherwise point at a
    // destroyed one.
    EXPECT_EQ(object->GetGeometry(), nullptr);
    // Destroys the set and its command, whose Release brings the count to zero and deletes the
    // object. The object pointer must not be used after this.
    HistoryManager::Instance().Clear();
    EXPECT_EQ(census.Alive(), 0);
}

TEST_F(GeometryLifetimeTest, AnItemTakenOutOfTheSceneBelongsToTheTaker)
{
    Census census;
    auto* object = new CountedObject(nullptr, 0x700, census);
    Geometry::ItemRelease release = nullptr;
    {
        Geometry scene;
        scene.AdoptObject(object);
        // RemoveItem hands back the function that frees the item. From then on the caller must
        // free it, and the end of the scene must leave it alone.
        release = scene.RemoveItem(object);
        EXPECT_TRUE(scene.GetObjects().empty());
        EXPECT_FALSE(scene.IsOwned(object));
    }
    // Asserted because calling a null function pointer below would crash.
    ASSERT_NE(release, nullptr);
    EXPECT_EQ(census.Alive(), 1);
    release(object);
    EXPECT_EQ(census.Alive(), 0);
}

// Mixes the ways an object can be held and let go over 40 scenes, so that a single missed or
// doubled release shows in the final counts.
TEST_F(GeometryLifetimeTest, ManyScenesWithObjectsGroupsAndHeldObjects)
{
    Census objects;
    Census groups;
    for (int round = 0; round < 40; ++round) {
        auto scene = std::make_shared<Geometry>();
        auto* set = new Zelk::History::HistorySet;
        for (int i = 0; i < 12; ++i) {
            auto* object = new CountedObject(scene.get(), 0x20400 + i, objects);
            scene->AdoptObject(object);
            if (i % 4 == 0)
                set->AddCommand(new HoldingCommand(set, object));
            // Objects 0, 5 and 10 are taken out, while 0, 4 and 8 are held in place. Object 0
            // falls in both groups: its count goes 1, 2, 3 and then 2, and the two commands bring
            // it to zero.
            if (i % 5 == 0) {
                // Taken out by an undo command, which keeps the scene's reference.
                scene->RemoveItem(object);
                set->AddCommand(new HoldingCommand(set, object));
                // Gives up the reference that was the scene's. The command must have taken its own
                // first; as it has, the count cannot reach zero here and the result may be
                // ignored.
                object->Release();
            }
        }
        for (int id = 0; id < 3; ++id)
            scene->AdoptGroup(new CountedGroup(scene.get(), id, groups));
        // A view still holding the scene keeps it alive.
        std::shared_ptr<Geometry> view = scene;
        // One of two owners lets go, so the scene and its three groups must still stand until the
        // view goes too.
        scene.reset();
        EXPECT_EQ(groups.Alive(), 3);
        view.reset();
        EXPECT_EQ(groups.Alive(), 0);
        // Even rounds hand their step to the history, odd rounds delete it directly; both ways
        // must release the held objects, and here that happens after their scene has gone.
        if (round % 2 == 0)
            HistoryManager::Instance().AddHistorySet(set);
        else
            delete set; // a step never handed over
        // Clears in rounds 0, 8, 16, 24 and 32, so in between the history gathers steps whose
        // objects come from several dead scenes.
        if (round % 8 == 0)
            HistoryManager::Instance().Clear();
    }
    // Releases the steps added since the clear in round 32, before the census is read.
    HistoryManager::Instance().Clear();
    EXPECT_EQ(objects.created, 40 * 12);
    EXPECT_EQ(objects.Alive(), 0);
    EXPECT_EQ(groups.Alive(), 0);
}

TEST_F(GeometryLifetimeTest, GeometryObjectsHeldByUndoStepsOutliveManyScenes)
{
    // Run under the sanitizer build: a leak or a second delete of an object shows there.
    using Zelk::Geometry::GeometryObject;
    using Zelk::Geometry::HistoryCommandGeometryObject;
    Census groups;
    // Plain pointers from round 0 that add no reference, so the counts read through them stay
    // true.
    std::vector<GeometryObject*> held;
    for (int round = 0; round < 25; ++round) {
        auto scene = std::make_shared<Geometry>();
        auto* set = new Zelk::History::HistorySet;
        for (int i = 0; i < 8; ++i) {
            auto* object = new GeometryObject(scene.get(), false, scene.get());
            object->SetType(static_cast<unsigned>(Zelk::Geometry::GetTypeOfToothIndex(i)));
            scene->AdoptObject(object);
            // Holds objects 0, 3 and 6 of each scene; the other five have just the scene's
            // reference and go with it.
            if (i % 3 == 0) {
                set->AddCommand(
                    new HistoryCommandGeometryObject(set, HistoryCommandGeometryObject::Parameters, object));
                if (round == 0)
                    held.push_back(object);
            }
        }
        scene->AdoptGroup(new CountedGroup(scene.get(), 1, groups));
        // Objects are adopted in the order of their tooth index, so index 3 must find the fourth
        // in the list.
        EXPECT_EQ(scene->GetToothObjectOfIndex(3), scene->GetObjects()[3]);
        scene.reset();
        if (round == 0) {
            for (GeometryObject* object : held)
                EXPECT_EQ(object->GetRefCount(), 1u) << "only the undo step holds it now";
        }
        // Handed over after the scene has died, so the manager receives steps whose objects no
        // longer have a scene.
        HistoryManager::Instance().AddHistorySet(set);
    }
    EXPECT_EQ(groups.Alive(), 0);
    // Undoing what the steps hold touches only the objects, which outlived their scenes.
    while (HistoryManager::Instance().GetUndoCount() > 0)
        HistoryManager::Instance().Undo();
    HistoryManager::Instance().Clear();
}
