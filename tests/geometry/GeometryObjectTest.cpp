/*
 * Checks how a geometry object counts its references, notifies its observers, records undo steps
 * and feeds a digest. Objects come from MakeObject, whose pointer gives back one reference at the
 * end, or from plain new where the count itself is under test. Undo steps go to the one
 * HistoryManager instance, which the fixture empties around each test. With a null history set
 * ApplyMatrix records a step of its own; with a caller's set the change waits there until the set
 * is added.
 */
#include "support/Translations.h"

#include "GeometryObjectTestScene.h"

#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/MD5.h"

#include <gtest/gtest.h>

#include <array>

using namespace GeometryObjectTest;
using Zelk::History::HistoryManager;
using Zelk::Math::Vector;
using ZelkTest::Translation;

namespace {

class GeometryObjectLifecycle : public ::testing::Test {
protected:
    // The history outlives a single test and its steps hold references to objects. A step left
    // over from another test would upset the undo count of 1 expected after a first ApplyMatrix.
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

} // namespace

TEST_F(GeometryObjectLifecycle, NewObjectDefaults)
{
    // No type is passed, so MakeObject skips SetType and the -1 below comes from the constructor.
    ObjectPtr object = MakeObject();
    const auto& p = object->GetObjectParameters();
    EXPECT_EQ(object->GetType(), -1);
    EXPECT_EQ(object->GetSourceType(), -1);
    EXPECT_EQ(object->GetRefCount(), 1u);
    EXPECT_FALSE(p.lowerJaw);
    EXPECT_TRUE(p.beforeTreatment);
    EXPECT_FALSE(p.afterTreatment);
    EXPECT_FLOAT_EQ(p.vectorValue, 100.0f);
    EXPECT_EQ(p.gavartIndex, -1);
    EXPECT_FLOAT_EQ(p.nerveDiameter, 1.5f);
    EXPECT_EQ(object->GetSagittalAxis(), Vector(20, 0, 0));
    EXPECT_EQ(object->GetCoronalAxis(), Vector(0, 20, 0));
    EXPECT_EQ(object->GetAxialAxis(), Vector(0, 0, -20));
    EXPECT_TRUE(object->AreBuffersDirty());
    EXPECT_FALSE(object->IsBoundBoxCalculated());
}

TEST_F(GeometryObjectLifecycle, ReleaseReportsTheLastReference)
{
    // A plain pointer, because ObjectPtr would call Release once more. The count goes 1, 2, 1, 0;
    // Release returns true at 0 and leaves the delete to its caller.
    auto* object = new GeometryObject(nullptr, false);
    object->AddRef();
    EXPECT_FALSE(object->Release());
    EXPECT_TRUE(object->Release());
    delete object;
}

TEST_F(GeometryObjectLifecycle, CutPartnerIsFreedOnceWhenTheSceneAlsoHoldsIt)
{
    ObjectPtr owner = MakeObject();
    auto* partner = new GeometryObject(nullptr, false); // the scene's reference
    owner->SetCutPartner(partner);
    EXPECT_EQ(partner->GetRefCount(), 2u);
    // The count falls from 2 to 1. Had the owner deleted its partner outright, the next line would
    // read freed memory.
    owner.reset(); // lets go of its reference only
    EXPECT_EQ(partner->GetRefCount(), 1u);
    ASSERT_TRUE(partner->Release());
    delete partner;
}

TEST_F(GeometryObjectLifecycle, NotificationsHeldBackByTheCounterExceptModified)
{
    ObjectPtr object = MakeObject();
    Observer first;
    Observer second;
    object->AddObserver(&first);
    // A null observer must not disturb the notifications, and second, added twice, is called twice
    // for each one.
    object->AddObserver(nullptr);
    object->AddObserver(&second);
    object->AddObserver(&second);

    object->Increment();
    object->NotifyGeometryChanged();
    object->NotifyObjectChanged();
    object->NotifyViewChanged();
    object->NotifyStateChanged();
    object->NotifyModified();
    EXPECT_EQ(first.geometry + first.components + first.repaint + first.views, 0);
    EXPECT_EQ(first.modified, 1);
    EXPECT_EQ(second.modified, 2);

    object->Decrement();
    // Calls made while the counter was raised are dropped, not queued: first ends at 1 for each
    // kind, not 2.
    object->NotifyGeometryChanged();
    object->NotifyObjectChanged();
    object->NotifyViewChanged();
    object->NotifyStateChanged();
    EXPECT_EQ(first.geometry, 1);
    EXPECT_EQ(first.views, 1);
    EXPECT_EQ(first.repaint, 1);
    EXPECT_EQ(first.components, 1);
    EXPECT_EQ(second.geometry, 2);

    object->ClearObservers();
    object->NotifyModified();
    EXPECT_EQ(first.modified, 1);
}

TEST_F(GeometryObjectLifecycle, SmallSetters)
{
    ObjectPtr object = MakeObject();
    object->SetNameAndKind(L"Lower", 7);
    EXPECT_EQ(object->GetType(), 0x700);
    EXPECT_EQ(object->GetObjectParameters().name, L"Lower");
    EXPECT_EQ(object->SetType(0x10000u), 0x10000u);
    EXPECT_EQ(object->GetType(), 0x10000);
}

TEST_F(GeometryObjectLifecycle, SetCurrentMatrixRoundTrip)
{
    ObjectPtr object = MakeObject();
    object->SetMatrix(Translation(1, 2, 3));
    // The call returns the matrix it replaces, so handing that result back restores the earlier
    // placement.
    const Matrix previous = object->SetCurrentMatrix(Translation(4, 5, 6), nullptr);
    EXPECT_EQ(previous, Translation(1, 2, 3));
    object->SetCurrentMatrix(previous, nullptr);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(object->GetCurrentMatrix()[i], Translation(1, 2, 3)[i]);
}

TEST_F(GeometryObjectLifecycle, ApplyMatrixUndoAndNotifications)
{
    ObjectPtr object = MakeObject();
    Observer observer;
    object->AddObserver(&observer);
    // The pivot is read from points[0] here, so the translation by 5 in z takes it from (1, 0, 0)
    // to (1, 0, 5).
    object->GetObjectParameters().points[0] = Point(1, 0, 0);

    object->ApplyMatrix(Translation(0, 0, 5), nullptr);
    EXPECT_EQ(object->GetMatrix(), Translation(0, 0, 5));
    EXPECT_EQ(object->GetPivot(), Point(1, 0, 5));
    EXPECT_EQ(observer.components, 1);
    EXPECT_EQ(observer.repaint, 1);
    EXPECT_EQ(observer.modified, 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    // Inside a caller's set only "modified" goes out; the set becomes the step.
    auto* set = new Zelk::History::HistorySet();
    object->ApplyMatrix(Translation(1, 0, 0), set);
    EXPECT_EQ(observer.components, 1);
    EXPECT_EQ(observer.modified, 2);
    HistoryManager::Instance().AddHistorySet(set);
    EXPECT_EQ(object->GetMatrix(), Translation(1, 0, 5));

    // Steps are undone newest first: the set goes back from (1, 0, 5) to (0, 0, 5), then the first
    // step back to identity. The single Redo repeats only the older step.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(object->GetMatrix(), Translation(0, 0, 5));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(object->GetMatrix(), Matrix());
    EXPECT_EQ(object->GetPivot(), Point(1, 0, 0));
    HistoryManager::Instance().Redo();
    EXPECT_EQ(object->GetMatrix(), Translation(0, 0, 5));
}

TEST_F(GeometryObjectLifecycle, UndoStepKeepsAReleasedObjectAlive)
{
    // The recorded step takes a reference of its own, so the pointer stays valid after Release
    // until the history is cleared.
    auto* object = new GeometryObject(nullptr, false);
    object->ApplyMatrix(Translation(1, 1, 1), nullptr);
    EXPECT_FALSE(object->Release()); // the step still holds it
    HistoryManager::Instance().Undo();
    EXPECT_EQ(object->GetMatrix(), Matrix());
    HistoryManager::Instance().Clear(); // frees it; ASan reports a leak or a double free otherwise
}

TEST_F(GeometryObjectLifecycle, DigestCoversPlacementAndMesh)
{
    auto digestOf = [](const GeometryObject& object) {
        Zelk::Math::MD5 digest;
        object.UpdateDigest(digest);
        std::array<unsigned char, 16> out {};
        digest.Finalize(out.data());
        return out;
    };
    ObjectPtr a = MakeObject();
    ObjectPtr b = MakeObject();
    // Two separate objects with equal content must agree, so nothing tied to one instance, such as
    // its address, may enter the digest.
    EXPECT_EQ(digestOf(*a), digestOf(*b));
    SetCube(*a, Point(0, 0, 0), Point(1, 1, 1));
    EXPECT_NE(digestOf(*a), digestOf(*b));
    SetCube(*b, Point(0, 0, 0), Point(1, 1, 1));
    EXPECT_EQ(digestOf(*a), digestOf(*b));
    b->SetMatrix(Translation(0, 0, 1));
    EXPECT_NE(digestOf(*a), digestOf(*b));
}

TEST_F(GeometryObjectLifecycle, ApplyMatrixToPivotLeavesTheTransformation)
{
    ObjectPtr object = MakeObject();
    // The pivot is the point that currentPoint selects, here points[2], which moves from (0, 1, 0)
    // to (3, 1, 0).
    object->GetObjectParameters().currentPoint = 2;
    object->GetObjectParameters().points[2] = Point(0, 1, 0);
    object->ApplyMatrixToPivot(Translation(3, 0, 0), nullptr);
    EXPECT_EQ(object->GetPivot(), Point(3, 1, 0));
    EXPECT_EQ(object->GetMatrix(), Matrix());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(object->GetPivot(), Point(0, 1, 0));
}

TEST_F(GeometryObjectLifecycle, DigestOfAnEmptyObjectIsItsPlacementOnly)
{
    ObjectPtr object = MakeObject();
    object->GetObjectParameters().groupId = 3;
    Zelk::Math::MD5 expected;
    // MD5 depends on order, so this sequence fixes the layout: two bytes, sixteen matrix elements
    // as floats, then the group id. Adding, widening or reordering a field in UpdateDigest fails
    // here.
    expected.UpdateByte(1);
    expected.UpdateByte(0);
    const Matrix identity;
    for (int i = 0; i < 16; ++i)
        expected.UpdateFloat(static_cast<float>(identity[i]));
    expected.UpdateInt(3);
    Zelk::Math::MD5 actual;
    object->UpdateDigest(actual);
    std::array<unsigned char, 16> a {}, b {};
    expected.Finalize(a.data());
    actual.Finalize(b.data());
    EXPECT_EQ(a, b);
}
