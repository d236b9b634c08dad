/*
 * Drives a named matrices manager through a scene of plain test objects and checks its stages,
 * undo steps and notifications. The manager's table names each stage by id and marks one id as
 * initial and one as final, while each object keeps a map from id to matrix plus one live matrix.
 * The live matrices stand for the final stage, so its stored entries can be stale until an
 * operation refreshes them. Operations such as rename, copy and remove record a step in the shared
 * history manager when given no set; a caller's set collects the commands instead. That history is
 * global and is cleared between tests.
 */
#include "support/Translations.h"

#include "zelk/namedmatrices/NamedMatricesManager.h"

#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Matrix.h"
#include "zelk/namedmatrices/NamedMatricesOwner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using Zelk::History::HistoryManager;
using Zelk::History::HistorySet;
using Zelk::Math::Matrix;
using namespace Zelk::NamedMatrices;
using ZelkTest::Translation;

namespace {

// An owner with just a live matrix. It ignores the history set, so setting the matrix here records
// nothing, and the undo tests rely on commands recorded elsewhere.
class TestObject : public NamedMatricesOwner {
public:
    explicit TestObject(NamedMatricesManager* manager) : NamedMatricesOwner(manager) {}
    Matrix SetCurrentMatrix(const Matrix& matrix, HistorySet*) override
    {
        const Matrix previous = m_live;
        m_live = matrix;
        return previous;
    }
    Matrix GetCurrentMatrix() const override { return m_live; }

private:
    Matrix m_live;
};

// A manager that owns its objects and logs each notification as a word in notes, so tests can
// compare which were sent and in what order. The objects are members of the derived class, so they
// are destroyed before the manager base whose pointer they were given.
class TestScene : public NamedMatricesManager {
public:
    std::vector<std::unique_ptr<TestObject>> objects;
    std::vector<std::string> notes;

    TestObject* AddObject(const Matrix& live = Matrix())
    {
        objects.push_back(std::make_unique<TestObject>(this));
        objects.back()->SetCurrentMatrix(live, nullptr);
        return objects.back().get();
    }
    std::vector<NamedMatricesOwner*> GetOwners() const override
    {
        std::vector<NamedMatricesOwner*> owners;
        for (const auto& object : objects)
            owners.push_back(object.get());
        return owners;
    }
    void NotifyModified() override { notes.push_back("modified"); }
    void NotifyRepaint() override { notes.push_back("repaint"); }
    void NotifyComponentsChanged() override { notes.push_back("components"); }
};

// Everything an undo must put back: the table, every stored map and every live matrix.
struct SceneState {
    NamedMatricesTable table;
    std::vector<NamedMatrices::Map> maps;
    std::vector<Matrix> live;

    // Maps are paired by object index and entries by iteration order. Sizes are compared first, so
    // the second iterator cannot run past its end. Comparing bits also tells 0.0 from -0.0, which
    // is stricter than comparing numbers.
    bool operator==(const SceneState& o) const
    {
        if (table != o.table || maps.size() != o.maps.size() || !SameBits(live, o.live))
            return false;
        for (std::size_t i = 0; i < maps.size(); ++i) {
            if (maps[i].size() != o.maps[i].size())
                return false;
            for (auto a = maps[i].begin(), b = o.maps[i].begin(); a != maps[i].end(); ++a, ++b) {
                if (a->first != b->first || std::memcmp(a->second.m, b->second.m, sizeof(a->second.m)) != 0)
                    return false;
            }
        }
        return true;
    }

    // Bitwise, so a stored NaN still compares equal to itself.
    static bool SameBits(const std::vector<Matrix>& a, const std::vector<Matrix>& b)
    {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (std::memcmp(a[i].m, b[i].m, sizeof(a[i].m)) != 0)
                return false;
        }
        return true;
    }
};

SceneState Capture(const TestScene& scene)
{
    SceneState state;
    state.table = scene.GetNamedMatricesTable();
    for (const auto& object : scene.objects) {
        state.maps.push_back(object->GetNamedMatrices().GetMap());
        state.live.push_back(object->GetCurrentMatrix());
    }
    return state;
}

// The history manager outlives every test. Clearing it in TearDown drops the recorded steps while
// m_scene still exists, since the fixture's members are destroyed only afterwards.
class NamedMatricesTest : public ::testing::Test {
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // Two objects with the standard pair, a third arrangement, and live positions that moved after
    // the final entries were stored, so stale entries are visible.
    void BuildThreeStages()
    {
        // Needs an empty table, so that the ids become 1 initial, 2 final and 3 "Stage". Object 0
        // ends up storing the identity, (1, 0, 0) and (5, 5, 5) while live at (9, 0, 0); object 1
        // stores the identity, (0, 2, 0) and (6, 6, 6) while live at (0, 9, 0).
        m_scene.AddObject(Translation(1, 0, 0));
        m_scene.AddObject(Translation(0, 2, 0));
        m_scene.InitializeNamedMatrices(nullptr);
        const std::uint32_t third = m_scene.AddNamedMatrix(L"Stage", nullptr);
        m_scene.SetOwnerMatrix(m_scene.objects[0].get(), third, Translation(5, 5, 5), nullptr);
        m_scene.SetOwnerMatrix(m_scene.objects[1].get(), third, Translation(6, 6, 6), nullptr);
        m_scene.objects[0]->SetCurrentMatrix(Translation(9, 0, 0), nullptr);
        m_scene.objects[1]->SetCurrentMatrix(Translation(0, 9, 0), nullptr);
        HistoryManager::Instance().Clear();
        m_scene.notes.clear();
    }

    TestScene m_scene;
};

TEST_F(NamedMatricesTest, InitializeCreatesTheStandardPairOnce)
{
    m_scene.AddObject(Translation(1, 2, 3));
    m_scene.AddObject(Translation(4, 5, 6));
    m_scene.InitializeNamedMatrices(nullptr);

    const NamedMatricesTable& table = m_scene.GetNamedMatricesTable();
    ASSERT_EQ(table.names.size(), 2u);
    EXPECT_EQ(table.names.at(1), L"Initial position");
    EXPECT_EQ(table.names.at(2), L"Manual setup");
    EXPECT_EQ(table.initialId, 1u);
    EXPECT_EQ(table.finalId, 2u);
    EXPECT_EQ(m_scene.objects[0]->GetNamedMatrices().GetMatrix(1), Matrix());
    EXPECT_EQ(m_scene.objects[0]->GetNamedMatrices().GetMatrix(2), Translation(1, 2, 3));
    EXPECT_EQ(m_scene.objects[1]->GetNamedMatrices().GetMatrix(2), Translation(4, 5, 6));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_TRUE(m_scene.notes.empty());

    // Later objects get the pair; the existing ones and the names stay.
    m_scene.objects[0]->SetCurrentMatrix(Translation(7, 7, 7), nullptr);
    TestObject* added = m_scene.AddObject(Translation(8, 8, 8));
    m_scene.InitializeNamedMatrices(nullptr);
    EXPECT_EQ(m_scene.GetNamedMatricesTable().names.size(), 2u);
    // Object 0 has moved to (7, 7, 7), but a second call must not overwrite the entry it already
    // has.
    EXPECT_EQ(m_scene.objects[0]->GetNamedMatrices().GetMatrix(2), Translation(1, 2, 3));
    EXPECT_EQ(added->GetNamedMatrices().GetMatrix(1), Matrix());
    EXPECT_EQ(added->GetNamedMatrices().GetMatrix(2), Translation(8, 8, 8));
}

// Each operation, given no set, makes one undo step; undo restores the exact state before it and
// redo the exact state after it.
TEST_F(NamedMatricesTest, UndoAndRedoRestoreTheExactState)
{
    struct Row {
        const char* name;
        std::function<void(TestScene&)> operation;
    };
    const Row rows[] = {
        { "add", [](TestScene& s) { s.AddNamedMatrix(L"New", nullptr); } },
        { "copy final", [](TestScene& s) { s.CopyNamedMatrix(2, L"Copy", nullptr); } },
        { "copy other", [](TestScene& s) { s.CopyNamedMatrix(3, L"Copy", nullptr); } },
        { "rename", [](TestScene& s) { s.RenameNamedMatrix(3, L"Renamed", nullptr); } },
        { "move final down", [](TestScene& s) { s.SwapNamedMatrices(2, 3, false, nullptr); } },
        { "move initial down", [](TestScene& s) { s.SwapNamedMatrices(1, 2, true, nullptr); } },
        { "remove final", [](TestScene& s) { s.RemoveNamedMatrix(2, nullptr); } },
        { "remove initial", [](TestScene& s) { s.RemoveNamedMatrix(1, nullptr); } },
        { "remove other", [](TestScene& s) { s.RemoveNamedMatrix(3, nullptr); } },
        { "select final", [](TestScene& s) { s.SetFinalMatrixID(3, nullptr); } },
        { "select initial", [](TestScene& s) { s.SetInitialMatrixID(3, nullptr); } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Dropping the objects and then the table gives each row fresh maps and ids that start
        // from 1 again.
        m_scene.objects.clear();
        m_scene.ClearNamedMatrices();
        BuildThreeStages();

        const SceneState before = Capture(m_scene);
        row.operation(m_scene);
        const SceneState after = Capture(m_scene);
        // Guards against an operation that does nothing, for which the undo checks below would
        // pass without proving anything.
        EXPECT_FALSE(after == before);
        ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

        HistoryManager::Instance().Undo();
        EXPECT_TRUE(Capture(m_scene) == before);
        HistoryManager::Instance().Redo();
        EXPECT_TRUE(Capture(m_scene) == after);
        HistoryManager::Instance().Undo();
        EXPECT_TRUE(Capture(m_scene) == before);
    }
}

TEST_F(NamedMatricesTest, SeveralStepsUndoInOrder)
{
    BuildThreeStages();
    const SceneState start = Capture(m_scene);
    m_scene.CopyNamedMatrix(2, L"Copy", nullptr);
    const SceneState copied = Capture(m_scene);
    m_scene.SetFinalMatrixID(4, nullptr);
    // This move is outside the history. The next switch stores (3, 3, 3) under id 4 and makes (5,
    // 5, 5) live, so undoing that switch has to bring (3, 3, 3) back.
    m_scene.objects[0]->SetCurrentMatrix(Translation(3, 3, 3), nullptr);
    m_scene.SetFinalMatrixID(3, nullptr);
    m_scene.RemoveNamedMatrix(4, nullptr);
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 4);

    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(m_scene.objects[0]->GetCurrentMatrix(), Translation(3, 3, 3));
    EXPECT_EQ(m_scene.GetFinalMatrixID(), 4u);
    // Undoing the switch to 4 restores the live (9, 0, 0) from before it, replacing the unrecorded
    // (3, 3, 3).
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(Capture(m_scene) == copied);
    // The copy had refreshed the final entries from the live matrices, so its undo must also
    // return object 0's entry 2 to the stale (1, 0, 0).
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(Capture(m_scene) == start);
}

TEST_F(NamedMatricesTest, RemovingLeavesAGapAndNewIdsGoPastIt)
{
    BuildThreeStages();
    ASSERT_TRUE(m_scene.RemoveNamedMatrix(2, nullptr));
    EXPECT_EQ(m_scene.GetNamedMatricesTable().names.count(2), 0u);
    // With ids 1 and 3 left the next id is 4: the gap at 2 is not reused, and the count plus one
    // would clash with 3.
    EXPECT_EQ(m_scene.AddNamedMatrix(L"Next", nullptr), 4u);
}

TEST_F(NamedMatricesTest, RemovingTheFinalMakesTheSmallestOtherLive)
{
    BuildThreeStages();
    m_scene.SetFinalMatrixID(3, nullptr);
    // Ids 1 and 2 are left and 1 becomes final, so object 0 takes its entry 1, the identity, as
    // its live matrix. The removed id must also disappear from the objects' maps.
    ASSERT_TRUE(m_scene.RemoveNamedMatrix(3, nullptr));
    EXPECT_EQ(m_scene.GetFinalMatrixID(), 1u);
    EXPECT_EQ(m_scene.objects[0]->GetCurrentMatrix(), Matrix());
    EXPECT_FALSE(m_scene.objects[0]->GetNamedMatrices().HasMatrix(3));
    EXPECT_FALSE(m_scene.objects[1]->GetNamedMatrices().HasMatrix(3));
}

TEST_F(NamedMatricesTest, RemovingTheOnlyNamedMatrixIsRefused)
{
    m_scene.AddObject();
    m_scene.AddNamedMatrix(L"Only", nullptr);
    HistoryManager::Instance().Clear();
    m_scene.notes.clear();
    const SceneState before = Capture(m_scene);
    EXPECT_FALSE(m_scene.RemoveNamedMatrix(1, nullptr));
    EXPECT_TRUE(Capture(m_scene) == before);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_TRUE(m_scene.notes.empty());
}

TEST_F(NamedMatricesTest, SwitchingToAMissingEntryGivesTheIdentity)
{
    BuildThreeStages();
    const std::uint32_t empty = m_scene.AddNamedMatrix(L"Empty", nullptr);
    // Adding a name creates no entries in the objects, so object 0 finds nothing under the new id
    // to make live.
    m_scene.SetFinalMatrixID(empty, nullptr);
    EXPECT_EQ(m_scene.objects[0]->GetCurrentMatrix(), Matrix());
    // The live arrangement went into the old final entry.
    EXPECT_EQ(m_scene.objects[0]->GetNamedMatrices().GetMatrix(2), Translation(9, 0, 0));
}

TEST_F(NamedMatricesTest, CopyOfTheFinalTakesTheLiveArrangement)
{
    BuildThreeStages();
    HistorySet set;
    // The passed set collects the commands, so the history manager gets no step and no
    // notification is sent. The count checked below is 1 for the table plus 2 for each of 2
    // owners.
    ASSERT_TRUE(m_scene.CopyNamedMatrix(2, L"Copy", &set));
    EXPECT_EQ(m_scene.GetNamedMatricesTable().names.at(4), L"Copy");
    EXPECT_EQ(m_scene.objects[0]->GetNamedMatrices().GetMatrix(4), Translation(9, 0, 0));
    EXPECT_EQ(m_scene.objects[0]->GetNamedMatrices().GetMatrix(2), Translation(9, 0, 0));
    // Table, then per owner the refresh of the final entry and the new entry.
    EXPECT_EQ(set.GetCommandCount(), 5);
    EXPECT_TRUE(m_scene.notes.empty());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(NamedMatricesTest, SwappingMovesTheSelections)
{
    struct Row {
        const char* name;
        std::uint32_t initialId, finalId;
        bool initialList;
        std::uint32_t expectedInitial, expectedFinal;
    };
    // Each row swaps ids 1 and 2: a selection on 1 moves to 2, one on 2 moves to 1, and one on 3
    // stays. With initial 2 and final 1, the result is initial 1 and final 2.
    const Row rows[] = {
        { "both on a", 1, 1, false, 2, 2 },
        { "initial list, final on b", 1, 2, true, 2, 1 },
        { "initial list, final elsewhere", 1, 3, true, 2, 3 },
        { "final list, initial on b", 2, 1, false, 1, 2 },
        { "final list, initial elsewhere", 3, 1, false, 3, 2 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestScene scene;
        TestObject* object = scene.AddObject();
        for (int i = 0; i < 3; ++i)
            scene.AddNamedMatrix(L"m", nullptr);
        object->GetNamedMatrices().SetMatrix(1, Translation(1, 0, 0), nullptr);
        object->GetNamedMatrices().SetMatrix(2, Translation(2, 0, 0), nullptr);
        // Writing to the table directly sets the starting selections without an undo step or a
        // change of live matrices.
        scene.GetNamedMatricesTable().initialId = row.initialId;
        scene.GetNamedMatricesTable().finalId = row.finalId;
        scene.notes.clear();
        ASSERT_TRUE(scene.SwapNamedMatrices(1, 2, row.initialList, nullptr));
        EXPECT_EQ(scene.GetInitialMatrixID(), row.expectedInitial);
        EXPECT_EQ(scene.GetFinalMatrixID(), row.expectedFinal);
        EXPECT_EQ(object->GetNamedMatrices().GetMatrix(1), Translation(2, 0, 0));
        EXPECT_EQ(object->GetNamedMatrices().GetMatrix(2), Translation(1, 0, 0));
        // Unlike a rename, a swap sends no notification even when it records its own step.
        EXPECT_TRUE(scene.notes.empty());
        HistoryManager::Instance().Clear();
    }
}

TEST_F(NamedMatricesTest, RenamingAnUnnamedIdRecordsButChangesNothing)
{
    BuildThreeStages();
    const SceneState before = Capture(m_scene);
    // An id without a name is not refused: the call returns true and records a step, but the table
    // gains no name for 42.
    EXPECT_TRUE(m_scene.RenameNamedMatrix(42, L"Nobody", nullptr));
    EXPECT_TRUE(Capture(m_scene) == before);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

TEST_F(NamedMatricesTest, OwnStepsNotifyAndCallerSetsDoNot)
{
    BuildThreeStages();
    m_scene.RenameNamedMatrix(3, L"R", nullptr);
    EXPECT_EQ(m_scene.notes, (std::vector<std::string> { "components", "repaint", "modified" }));

    m_scene.notes.clear();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(m_scene.notes, (std::vector<std::string> { "repaint", "modified" }));

    m_scene.notes.clear();
    auto set = std::make_unique<HistorySet>();
    m_scene.SetFinalMatrixID(3, set.get());
    // The switch above is quiet because of the caller's set; the swap is quiet even with a null
    // set.
    m_scene.SwapNamedMatrices(1, 3, true, nullptr);
    EXPECT_TRUE(m_scene.notes.empty());
}

TEST_F(NamedMatricesTest, HasChangedMatricesOnlyReads)
{
    struct Row {
        const char* name;
        std::function<void(TestScene&)> change;
        bool expected;
    };
    const Row rows[] = {
        { "unchanged", [](TestScene&) {}, false },
        { "entry 2 moved", [](TestScene& s) { s.SetOwnerMatrix(s.objects[1].get(), 2, Translation(1, 0, 0), nullptr); },
            true },
        // Only ids 1..n are looked at: with three names, id 4 is beyond them.
        { "beyond the count", [](TestScene& s) {
             s.RemoveNamedMatrix(3, nullptr);
             s.AddNamedMatrix(L"x", nullptr);
             s.SetOwnerMatrix(s.objects[0].get(), 4, Translation(1, 0, 0), nullptr);
         },
            false },
        { "NaN differs", [](TestScene& s) {
             Matrix m;
             // NaN is unequal even to itself, so an entry holding one counts as changed. The state
             // check below still passes because it compares bits.
             m.m[3] = std::nan("");
             s.SetOwnerMatrix(s.objects[0].get(), 3, m, nullptr);
         },
            true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestScene scene;
        scene.AddObject();
        scene.AddObject();
        scene.InitializeNamedMatrices(nullptr);
        scene.AddNamedMatrix(L"Empty", nullptr); // no owner has entries under 3
        row.change(scene);
        const SceneState before = Capture(scene);
        EXPECT_EQ(scene.HasChangedMatrices(), row.expected);
        EXPECT_TRUE(Capture(scene) == before);
        HistoryManager::Instance().Clear();
    }
}

TEST_F(NamedMatricesTest, ClearLeavesUnnamedEntries)
{
    EXPECT_TRUE(m_scene.ClearNamedMatrices());
    EXPECT_EQ(m_scene.GetInitialMatrixID(), kNoNamedMatrix);
    EXPECT_EQ(m_scene.GetFinalMatrixID(), kNoNamedMatrix);

    BuildThreeStages();
    // Id 77 has no name in the table. Clearing removes the entries of named ids only, so this one
    // survives as object 0's single entry while object 1's map ends up empty.
    m_scene.SetOwnerMatrix(m_scene.objects[0].get(), 77, Translation(7, 7, 7), nullptr);
    EXPECT_TRUE(m_scene.ClearNamedMatrices());
    EXPECT_TRUE(m_scene.GetNamedMatricesTable().names.empty());
    EXPECT_EQ(m_scene.objects[0]->GetNamedMatrices().GetMap().size(), 1u);
    EXPECT_TRUE(m_scene.objects[1]->GetNamedMatrices().IsEmpty());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    // Clear then initialise gives the two standard stages again.
    m_scene.InitializeNamedMatrices(nullptr);
    // Numbering restarts at 1 although an entry under 77 exists, and the live matrix, which
    // clearing left alone, becomes the new final entry.
    EXPECT_EQ(m_scene.GetInitialMatrixID(), 1u);
    EXPECT_EQ(m_scene.GetFinalMatrixID(), 2u);
    EXPECT_EQ(m_scene.objects[0]->GetNamedMatrices().GetMatrix(2), Translation(9, 0, 0));
}

TEST_F(NamedMatricesTest, InitialMatrixFollowsTheSelection)
{
    BuildThreeStages();
    TestObject& object = *m_scene.objects[0];
    EXPECT_EQ(object.GetInitialMatrix(), Matrix());
    // Id 2 is now both initial and final, so the initial matrix has to follow the object as it
    // moves.
    m_scene.SetInitialMatrixID(2, nullptr);
    EXPECT_EQ(object.GetInitialMatrix(), Translation(9, 0, 0)); // the live one, not the stale entry
}

TEST_F(NamedMatricesTest, OwnerMapOperationsRefuseMissingEntries)
{
    NamedMatrices matrices;
    HistorySet set;
    // Replace and remove need an existing entry, and swap needs both; each refusal returns false
    // and records nothing in the set.
    EXPECT_FALSE(matrices.ReplaceMatrix(1, Matrix(), &set));
    EXPECT_FALSE(matrices.RemoveMatrix(1, &set));
    matrices.SetMatrix(1, Translation(1, 0, 0), nullptr);
    EXPECT_FALSE(matrices.SwapMatrices(1, 2, &set));
    EXPECT_TRUE(set.IsEmpty());
    // Copying from the missing id 5 succeeds and stores the identity under 6.
    EXPECT_TRUE(matrices.CopyMatrix(5, 6, &set));
    EXPECT_EQ(matrices.GetMatrix(6), Matrix());
    EXPECT_EQ(set.GetCommandCount(), 1);
    // Executing the set reverses the copy, which means removing entry 6, since it did not exist
    // before.
    set.Execute();
    EXPECT_FALSE(matrices.HasMatrix(6));
}

} // namespace
