/*
 * Exercises the property setters and point editing of a geometry object by calling one, then
 * comparing its parameters, the number of undo steps and the order of notifications. The history
 * manager is one instance shared by the tests, so tests that count steps clear it first. A fixture
 * supplies an object with known values and an observer that records what it is told. Many expected
 * results sit in tables whose rows run through one loop, each row with a new fixture. Undo and
 * redo are called on the manager, and their effect is read back from the object.
 */
#include "GeometryObjectTestScene.h"

#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace GeometryObjectTest;
using Zelk::Geometry::Color;
using Zelk::History::HistoryManager;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Vector;

namespace {

// Notification letters in the order they arrive: G geometry, O object, V view, S state, M modified.
struct OrderObserver : Zelk::Geometry::GeometryObjectObserver {
    // Grows by one letter per call, so a single string comparison checks which notifications came,
    // how often and in what order. It is not reset during the life of a fixture, and an empty
    // string means silence so far.
    std::string sent;
    void NotifyGeometryChanged() override { sent += 'G'; }
    void NotifyViewsChanged() override { sent += 'O'; }
    void NotifyRepaint() override { sent += 'V'; }
    void NotifyComponentsChanged() override { sent += 'S'; }
    void NotifyModified() override { sent += 'M'; }
};

// Couples an object with the observer registered on it. The object is given the address of the
// observer member, so a fixture has to stay where it was built; a copy would leave the
// registration pointing at the first one.
struct Fixture {
    ObjectPtr object;
    OrderObserver observer;
    explicit Fixture(bool nerve)
        : object(new GeometryObject(nullptr, nerve))
    {
        object->AddObserver(&observer);
        // Writing through this reference goes past the setters, so the setup itself makes no undo
        // step and sends no notification, even though the observer is already attached.
        auto& p = object->GetObjectParameters();
        p.name = L"A";
        p.color = Color(0.2f, 0.4f, 0.6f, 1.0f);
        // Plain objects get nerve points too, so when a nerve edit does nothing on one, the cause
        // is the kind of object and not a lack of points.
        p.nervePoints = { Point(0, 0, 0), Point(3, 0, 0) };
        p.holeRimPoints = { GeometryObjectPoint(1, 0, 0), GeometryObjectPoint(2, 0, 0) };
    }
};

using Edit = std::function<void(GeometryObject&)>;

} // namespace

TEST(PropertyChanges, UndoStepsAndNotificationOrder)
{
    struct Row {
        const char* name;
        bool nerve;
        Edit same; // equal value: no step, no notification; null when every call changes
        Edit change;
        // The complete string expected after the change, for instance MSV for modified, state,
        // view. One extra, lost or swapped letter fails the row.
        const char* notifications;
    };
    // The edits for "same" repeat what the object already holds. The ChangeColor row passes alpha
    // 0.1 against the fixture's 1, and this still has to count as no change because red, green and
    // blue are equal.
    const Row rows[] = {
        { "SetName", false, [](GeometryObject& o) { o.SetName(L"A"); },
            [](GeometryObject& o) { o.SetName(L"B"); }, "SM" },
        { "ChangeColor", false,
            [](GeometryObject& o) { o.ChangeColor(Color(0.2f, 0.4f, 0.6f, 0.1f), nullptr); },
            [](GeometryObject& o) { o.ChangeColor(Color(1, 0, 0, 1), nullptr); }, "MSV" },
        { "SetLowerJaw", false, [](GeometryObject& o) { o.SetLowerJaw(false, nullptr); },
            [](GeometryObject& o) { o.SetLowerJaw(true, nullptr); }, "MVS" },
        { "SetBeforeTreatment", false, [](GeometryObject& o) { o.SetBeforeTreatment(true, nullptr); },
            [](GeometryObject& o) { o.SetBeforeTreatment(false, nullptr); }, "MVS" },
        { "SetAfterTreatment", false, [](GeometryObject& o) { o.SetAfterTreatment(false, nullptr); },
            [](GeometryObject& o) { o.SetAfterTreatment(true, nullptr); }, "MVS" },
        { "SetVectorValues", false, [](GeometryObject& o) { o.SetVectorValues(100.0f, 0.0f, nullptr); },
            [](GeometryObject& o) { o.SetVectorValues(100.0f, 2.0f, nullptr); }, "MSV" },
        { "ChangeTransparency", false, [](GeometryObject& o) { o.ChangeTransparency(1.0f); },
            [](GeometryObject& o) { o.ChangeTransparency(0.5f); }, "MSV" },
        { "SetNerveDiameter", true, nullptr, [](GeometryObject& o) { o.SetNerveDiameter(2.0f); }, "MGOS" },
        { "AddNervePoint", true, nullptr, [](GeometryObject& o) { o.AddNervePoint(Point(6, 0, 0)); }, "MVS" },
        { "EditNervePoint", true, nullptr, [](GeometryObject& o) { o.EditNervePoint(0, 2); }, "MGOS" },
        { "SetNervePoint", true, nullptr, [](GeometryObject& o) { o.SetNervePoint(1, Point(4, 0, 0)); },
            "MGOS" },
        { "MoveCurrentPoint", false, nullptr,
            [](GeometryObject& o) { o.MoveCurrentPoint(Vector(1, 0, 0)); }, "SVM" },
        { "SwapHoleRimPoints", false, nullptr, [](GeometryObject& o) { o.SwapHoleRimPoints(); }, "MVS" },
        { "AddHoleRimPoint", false, nullptr,
            [](GeometryObject& o) { o.AddHoleRimPoint(GeometryObjectPoint(3, 0, 0)); }, "MVS" },
        { "ResetMatrix", false, nullptr, [](GeometryObject& o) { o.ResetMatrix(nullptr); }, "SVM" },
    };
    HistoryManager& history = HistoryManager::Instance();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starting each row from an empty history makes the counts 0 and 1 below belong to this
        // row alone.
        history.Clear();
        Fixture f(row.nerve);
        // An empty std::function tests as false, so rows with nullptr go straight to the change.
        if (row.same) {
            row.same(*f.object);
            EXPECT_EQ(history.GetUndoCount(), 0);
            EXPECT_EQ(f.observer.sent, "");
        }
        // Plain auto drops the reference and copies the whole block. With a reference, both sides
        // of the comparisons after the undo would be the same data and could not differ.
        const auto before = f.object->GetObjectParameters();
        row.change(*f.object);
        EXPECT_EQ(history.GetUndoCount(), 1);
        EXPECT_EQ(f.observer.sent, row.notifications);
        // Undo gives back the whole block.
        history.Undo();
        const auto& after = f.object->GetObjectParameters();
        EXPECT_EQ(after.name, before.name);
        EXPECT_EQ(after.color, before.color);
        EXPECT_EQ(after.secondColor, before.secondColor);
        EXPECT_EQ(after.lowerJaw, before.lowerJaw);
        EXPECT_EQ(after.vectorSecondValue, before.vectorSecondValue);
        // Counting is enough to notice inserted points: EditNervePoint with operation 2 goes from
        // 2 points to 3, and the undo must bring back 2.
        EXPECT_EQ(after.nervePoints.size(), before.nervePoints.size());
        EXPECT_EQ(after.holeRimPoints.size(), before.holeRimPoints.size());
        EXPECT_EQ(after.points[0], before.points[0]);
    }
    history.Clear();
}

// A caller can group several changes in its own set. The setters must then add no step to the
// manager, or one action would be undone in pieces.
TEST(PropertyChanges, WithTheCallersSetOnlyTheSetRecords)
{
    HistoryManager::Instance().Clear();
    Fixture f(false);
    Zelk::History::HistorySet set;
    f.object->SetLowerJaw(true, &set);
    f.object->ChangeColor(Color(1, 0, 0, 1), &set);
    f.object->ResetMatrix(&set);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    // Three calls give one M in all. Without a set they send MVS, MSV and SVM, so the view and
    // state notifications stay out here.
    EXPECT_EQ(f.observer.sent, "M");
    // ChangeColor also reaches secondColor. GetRGB keeps alpha out of the comparison.
    EXPECT_EQ(f.object->GetObjectParameters().secondColor.GetRGB(), Color(1, 0, 0, 1).GetRGB());
}

TEST(PropertyChanges, UndoOfANerveEditRebuildsTheTube)
{
    HistoryManager::Instance().Clear();
    Fixture f(true);
    f.object->CreateNerveMesh();
    // The mesh has to exist before the edit to give a count to compare with. The third point
    // raises the vertex count, and an undo that restored only the point list would leave it too
    // high.
    const unsigned before = f.object->GetVertexCount();
    f.object->AddNervePoint(Point(9, 0, 0));
    EXPECT_GT(f.object->GetVertexCount(), before);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(f.object->GetVertexCount(), before);
    HistoryManager::Instance().Redo();
    EXPECT_GT(f.object->GetVertexCount(), before);
    HistoryManager::Instance().Clear();
}

TEST(PropertyChanges, SettersWithoutUndo)
{
    HistoryManager::Instance().Clear();
    Fixture f(false);
    // The flag is lowered first so that its later value shows whether SetColor raised it.
    f.object->SetBuffersDirty(false);
    f.object->SetColor(Color(0.2f, 0.4f, 0.6f, 0.3f));
    EXPECT_FALSE(f.object->AreBuffersDirty());
    // Equal red, green and blue leave the buffers alone, and the alpha of 0.3 is ignored. Opacity
    // stays 1 until SetTransparency writes it.
    EXPECT_EQ(f.object->GetObjectParameters().color.a, 1.0f);
    f.object->SetColor(Color(0, 1, 0, 0.3f));
    EXPECT_TRUE(f.object->AreBuffersDirty());
    EXPECT_TRUE(f.object->IsHighlightDirty());
    EXPECT_EQ(f.object->GetObjectParameters().color.a, 1.0f);
    // Unlike ChangeTransparency, this call with a null set makes no undo step and notifies nobody.
    f.object->SetTransparency(0.25f, nullptr);
    EXPECT_EQ(f.object->GetObjectParameters().color.a, 0.25f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(f.observer.sent, "");
}

// Covers two reasons for refusing an edit: the object is not a nerve, or the index is outside the
// point list.
TEST(PropertyChanges, NerveEditsOnOtherObjectsDoNothing)
{
    HistoryManager::Instance().Clear();
    Fixture f(false);
    f.object->SetNervePoint(0, Point(9, 9, 9));
    f.object->AddNervePoint(Point(9, 9, 9));
    f.object->EditNervePoint(0, 0);
    f.object->SetNerveDiameter(3.0f);
    Fixture nerve(true);
    // Index 2 is one past the end of the fixture's two points, the lowest index that must be
    // refused.
    nerve.object->SetNervePoint(2, Point(9, 9, 9));
    nerve.object->EditNervePoint(2, 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(f.observer.sent + nerve.observer.sent, "");
    EXPECT_EQ(f.object->GetObjectParameters().nervePoints[0], Point(0, 0, 0));
}

// Operation 0 removes, 1 inserts before and 2 inserts after the index. A new point lies halfway to
// the neighbour on that side, so between x = 0 and x = 2 it gets x = 1. With no neighbour there,
// the point itself is repeated.
TEST(PropertyChanges, EditNervePointOperations)
{
    struct Row {
        const char* name;
        unsigned index;
        int operation;
        std::vector<Point> expected;
    };
    const Row rows[] = {
        { "remove", 0, 0, { Point(2, 0, 0) } },
        { "insert before the first copies it", 0, 1, { Point(0, 0, 0), Point(0, 0, 0), Point(2, 0, 0) } },
        { "insert before a later point takes the midpoint", 1, 1,
            { Point(0, 0, 0), Point(1, 0, 0), Point(2, 0, 0) } },
        { "insert after takes the midpoint", 0, 2, { Point(0, 0, 0), Point(1, 0, 0), Point(2, 0, 0) } },
        { "insert after the last copies it", 1, 2, { Point(0, 0, 0), Point(2, 0, 0), Point(2, 0, 0) } },
        { "unknown operation", 0, 7, { Point(0, 0, 0), Point(2, 0, 0) } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        Fixture f(true);
        f.object->GetObjectParameters().nervePoints = { Point(0, 0, 0), Point(2, 0, 0) };
        f.object->EditNervePoint(row.index, row.operation);
        EXPECT_EQ(f.object->GetObjectParameters().nervePoints, row.expected);
    }
    HistoryManager::Instance().Clear();
}

TEST(PropertyChanges, HoleRimRestartsAfterThreePoints)
{
    HistoryManager::Instance().Clear();
    Fixture f(false);
    f.object->GetObjectParameters().holeRimPoints.clear();
    // The list grows to 1, 2 and 3 points. The fourth call finds three, drops them and starts
    // again with its own point, which is why x = 4 ends up at index 0.
    for (int i = 1; i <= 4; ++i)
        f.object->AddHoleRimPoint(GeometryObjectPoint(float(i), 0, 0));
    ASSERT_EQ(f.object->GetObjectParameters().holeRimPoints.size(), 1u);
    EXPECT_EQ(f.object->GetObjectParameters().holeRimPoints[0].position, Point(4, 0, 0));
    f.object->SwapHoleRimPoints(); // one point: nothing
    // The four additions account for all the steps, including the one that restarted the list. The
    // refused swap adds none.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 4);
    HistoryManager::Instance().Clear();
}

TEST(PropertyChanges, CollisionContacts)
{
    Fixture f(false);
    f.object->SetCollisionContact(5, 0.5f, 0.0f);
    // A second report for the same id is merged into the first entry. The expected pair (0.5, 0.2)
    // has the larger of the two values in each place.
    f.object->SetCollisionContact(5, 0.3f, 0.2f);
    const auto contacts = f.object->GetCollisionContacts();
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_EQ(contacts.at(5), std::make_pair(0.5f, 0.2f));
    f.object->RemoveCollisionContact(5);
    // Id 6 was never set, so this covers removing a contact that is not there.
    f.object->RemoveCollisionContact(6);
    EXPECT_TRUE(f.object->GetCollisionContacts().empty());
}

TEST(PropertyChanges, AlignerStepMatrices)
{
    Fixture f(false);
    EXPECT_EQ(f.object->CountDistinctStepMatrices(), 0u);
    EXPECT_TRUE(f.object->GetStepStageIndices().empty());
    Matrix a, b;
    b.Translate(1, 0, 0);
    auto& steps = f.object->GetObjectParameters().alignerMatrices;
    // Equal neighbours form one run: a, a, b, b, a gives the runs 0, 0, 1, 1, 2. The last matrix
    // counts again although it equals the first, because a run is only compared with the one
    // before it. The missing key 4 gets no entry.
    steps = { { 0, a }, { 1, a }, { 2, b }, { 3, b }, { 5, a } };
    EXPECT_EQ(f.object->CountDistinctStepMatrices(), 3u);
    EXPECT_EQ(f.object->GetStepStageIndices(), (std::vector<int> { 0, 0, 1, 1, 2 }));
    EXPECT_EQ(f.object->GetDistinctStepOrdinals(), (std::vector<int> { 0, 1, 2 }));
    const auto distinct = f.object->GetDistinctStepMatrices();
    ASSERT_EQ(distinct.size(), 3u);
    EXPECT_EQ(distinct[1], b);
}

TEST(PointEditing, DragPivotAlongAxis)
{
    HistoryManager::Instance().Clear();
    struct Row {
        const char* name;
        int handle;
        float distance;
    };
    const Row rows[] = { { "sagittal subtracts x", 1, -1.0f }, { "coronal subtracts y", 2, -2.0f },
        { "axial adds z", 4, 3.0f } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Scene scene;
        scene.gizmoHidden = true; // the start hits no handle; the drag's handle is chosen below
        Fixture f(false);
        f.object->SetScene(&scene);
        // The call with true starts the drag: it notifies and leaves the distance at 0. The call
        // with false further down does the moving.
        f.object->DragPivotAlongAxis(Matrix(), Point(), Point(1, 2, 3), true);
        EXPECT_EQ(f.observer.sent, "SVM");
        EXPECT_TRUE(f.object->IsDragging());
        EXPECT_EQ(f.object->GetDragDistance(), 0.0f);
        f.object->SetSelectedAxis(row.handle);
        // Taken by value, because the drag changes the stored point in place.
        const Point before = f.object->GetObjectParameters().points[0];
        f.object->DragPivotAlongAxis(Matrix(), Point(), Point(1, 2, 3), false);
        EXPECT_EQ(f.object->GetDragDistance(), row.distance);
        // Points 0 and 1 move together along the handle's axis.
        const Point& p0 = f.object->GetObjectParameters().points[0];
        EXPECT_NE(p0, before);
        EXPECT_EQ(p0, f.object->GetObjectParameters().points[1]);
    }
    // The history is not cleared between rows, so this is one step for each of the three drags,
    // though every drag takes two calls.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);
    HistoryManager::Instance().Clear();
}

TEST(PointEditing, PickingAHiddenObjectFails)
{
    Fixture f(false);
    SetMesh(*f.object, { Point(-1, -1, 0), Point(1, -1, 0), Point(0, 1, 0) }, { { 0, 1, 2 } });
    f.object->GetObjectParameters().visible = false;
    float depth = 5.0f;
    // The depth of 5 and the point (7, 7, 7) are marks: a failed pick must leave both output
    // arguments as they were.
    GeometryObjectPoint out(7, 7, 7);
    EXPECT_FALSE(f.object->PickPoint(0, 0, depth, Matrix(), out, [](const Point&) { return true; }));
    EXPECT_EQ(depth, 5.0f);
    EXPECT_EQ(out.position, Point(7, 7, 7));

    // The same pick now succeeds, which shows that visibility alone made it fail before. The
    // result also carries the type of the object hit.
    f.object->GetObjectParameters().visible = true;
    f.object->SetType(0x0B00);
    ASSERT_TRUE(f.object->PickPoint(0, 0, depth, Matrix(), out, [](const Point&) { return true; }));
    EXPECT_EQ(out.objectType, 0x0B00);
    EXPECT_EQ(out.elementIndex, 0);
}
