// The gingiva following a tooth moved through the scene: near vertices move, far ones stay, one
// undo puts them back.
#include "zelk/namedmatrices/NamedMatricesManager.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "ImplantJobFixtures.h"

#include "support/SceneParameters.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/ImplantLayerObject.h"
#include "zelk/geometry/SoftTissueNeighbourContacts.h"
#include "zelk/geometry/SoftTissueSimulation.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Vector.h"

#include <gtest/gtest.h>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::History::HistoryManager;
using namespace ImplantJobs;

namespace {

// A strip of gum along x from 0 to 40, one vertex pair per mm.
std::vector<Point> MakeStrip()
{
    std::vector<Point> t;
    for (int i = 0; i < 40; ++i) {
        const float x0 = float(i), x1 = float(i + 1);
        t.insert(t.end(), { Point(x0, 0, 0), Point(x1, 0, 0), Point(x1, 2, 0), Point(x0, 0, 0), Point(x1, 2, 0),
                              Point(x0, 2, 0) });
    }
    return t;
}

float Offset(const GeometryObject& gum, float x)
{
    float largest = 0.0f;
    for (unsigned i = 0; i < gum.GetVertexCount(); ++i) {
        const auto& v = gum.GetVertices()[i];
        if (std::fabs(v.position.x - x) < 0.01f)
            largest = std::max(largest, static_cast<float>(gum.GetSoftTissueOffset(i).Length()));
    }
    return largest;
}

TEST(GeometrySoftTissueTest, MovedToothPullsTheNearGumAndUndoPutsItBack)
{
    HistoryManager::Instance().Clear();
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    GeometryObject* gum = MakeObject(scene, MakeStrip());
    gum->SetType(0x700);
    // A tooth that keeps named matrices, so it knows where it started.
    auto* tooth = new GeometryObject(&scene, false, NamedMatricesOf(&scene));
    {
        GeometryObject* shape = Zelk::Geometry::CreateImplantLayerObject(
            nullptr, MakeBoxTriangles(Point(0, 0, 0), Point(2, 2, 2)), Matrix());
        tooth->CopyMeshFrom(shape, 0);
        Zelk::Geometry::ReleaseGeometryObject(shape);
    }
    tooth->SetType(11 << 8);
    tooth->UpdateAfterMeshChange();
    ItemsOf(scene).AdoptObject(tooth);
    NamedMatricesOf(&scene)->InitializeNamedMatrices(nullptr);
    SceneTest::Unrecorded(ParametersOf(scene), [&](auto& s) { s.SetSoftTissueOn(true); });
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectionIsObject = true; });
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectedObjectType = tooth->GetType(); });
    HistoryManager::Instance().Clear();

    ItemsOf(scene).TransformSelectedFromPanel(Point(0, 0, 0), Point(1, 0, 0), true);
    EXPECT_GT(Offset(*gum, 1.0f), 0.3f);
    EXPECT_EQ(Offset(*gum, 40.0f), 0.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    for (float x : { 0.0f, 1.0f, 2.0f, 40.0f })
        EXPECT_EQ(Offset(*gum, x), 0.0f) << x;

    // With the simulation off nothing follows.
    SceneTest::Unrecorded(ParametersOf(scene), [&](auto& s) { s.SetSoftTissueOn(false); });
    ItemsOf(scene).TransformSelectedFromPanel(Point(0, 0, 0), Point(1, 0, 0), true);
    EXPECT_EQ(Offset(*gum, 1.0f), 0.0f);
    HistoryManager::Instance().Clear();
}

TEST(GeometrySoftTissueTest, BracketAnchorPullsAtMostTenWithinItsReferenceWidth)
{
    HistoryManager::Instance().Clear();
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    GeometryObject* gum = MakeObject(scene, MakeStrip());
    gum->SetType(0x700);
    GeometryObject* tooth = MakeObject(scene, MakeBoxTriangles(Point(0, 0, 0), Point(2, 2, 2)));
    tooth->SetType(11 << 8);
    // Tooth index 0 is FDI 11: reference width 2, anchor at (1, 1, 0).
    auto bracket = std::make_unique<Zelk::Brackets::ToothBracket>(Zelk::Geometry::BracketsOf(&scene), 0, 0);
    const Point references[4] = { Point(0, 0, 1), Point(2, 0, 1), Point(1, 0, 0), Point(1, 2, 0) };
    for (int i = 0; i < 4; ++i)
        bracket->GetSettings().SetReferencePoint(Zelk::Math::GeometryObjectPoint(references[i].x, references[i].y, references[i].z), i);
    AppliancesOf(scene).SetToothBracket(0, std::move(bracket));
    Matrix far;
    far.Translate(25.0f, 0.0f, 0.0f);
    tooth->Zelk::Geometry::Moveable::SetMatrix(far);
    SceneTest::Unrecorded(ParametersOf(scene), [&](auto& s) { s.SetSoftTissueOn(true); });
    // With the lower jaw only, the upper gum stays.
    Zelk::Geometry::UpdateSoftTissueMovementUnrecorded(scene, false, true);
    EXPECT_EQ(Offset(*gum, 1.0f), 0.0f);
    Zelk::Geometry::UpdateSoftTissueMovementUnrecorded(scene, true, true);
    // The vertex at (1, 0, 0) lies 1 from the anchor: half of the capped pull of 10.
    EXPECT_NEAR(Offset(*gum, 1.0f), 5.0f, 1e-4f);
    EXPECT_EQ(Offset(*gum, 4.0f), 0.0f);
}

// Neighbouring bracketed teeth meet midway between reference point 0 of the first and 1 of the
// second, each placed by its tooth; pairs with a missing, phantom or unbracketed tooth are left out.
class SoftTissueNeighbourTest : public ::testing::Test {
protected:
    // A tooth at x along the arch: reference points 0 and 1 two apart across it, long axis up z.
    GeometryObject* AddTooth(int fdi, float x, bool bracketed = true)
    {
        const int type = fdi >= 30 ? (fdi + 256) << 8 : fdi << 8;
        GeometryObject* tooth = MakeObject(m_scene, MakeBoxTriangles(Point(x, 0, 0), Point(x + 2, 2, 2)));
        tooth->SetType(type);
        if (!bracketed)
            return tooth;
        const int index = Zelk::Geometry::GetToothIndexOfType(static_cast<unsigned>(type));
        auto bracket = std::make_unique<Zelk::Brackets::ToothBracket>(Zelk::Geometry::BracketsOf(&m_scene), index, 0);
        const Point references[4] = { Point(x, 0, 1), Point(x + 2, 0, 1), Point(x + 1, 0, 0), Point(x + 1, 2, 0) };
        for (int i = 0; i < 4; ++i)
            bracket->GetSettings().SetReferencePoint(
                Zelk::Math::GeometryObjectPoint(references[i].x, references[i].y, references[i].z), i);
        bracket->GetSettings().SetLongAxisPoint(0, Point(x + 1, 1, 0));
        bracket->GetSettings().SetLongAxisPoint(1, Point(x + 1, 1, 2));
        AppliancesOf(m_scene).SetToothBracket(index, std::move(bracket));
        return tooth;
    }

    Zelk::Geometry::OwnedScene m_sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& m_scene = *m_sceneOwner;
};

TEST_F(SoftTissueNeighbourTest, PairsMeetBetweenTheirReferencePoints)
{
    using Zelk::Geometry::NeighbourContacts;
    using Zelk::Geometry::NeighbourFrames;
    AddTooth(12, 0.0f);
    AddTooth(11, 2.0f);
    AddTooth(21, 4.0f);
    AddTooth(22, 6.0f)->SetPhantom(true);
    AddTooth(23, 8.0f, false);
    AddTooth(41, 0.0f);
    AddTooth(42, 2.0f);
    NeighbourContacts contacts;
    NeighbourFrames frames;
    Zelk::Geometry::CollectNeighbourContacts(m_scene, false, contacts, frames);
    // 12-11 and the midline pair 11-21; 21-22 has a phantom, 22-23 no bracket.
    ASSERT_EQ(contacts.size(), 2u);
    ASSERT_EQ(frames.size(), 2u);
    const unsigned k12 = 12 << 8, k11 = 11 << 8;
    ASSERT_TRUE(contacts.count(k12) && contacts.count(k11));
    // 12's reference point 0 at (0, 0, 1), 11's point 1 at (4, 0, 1).
    EXPECT_NEAR(contacts[k12].contact.Distance(Point(2, 0, 1)), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(contacts[k12].weight, 1.0f);
    EXPECT_NEAR(contacts[k11].contact.Distance(Point(4, 0, 1)), 0.0f, 1e-5f);
    EXPECT_NEAR(frames[k11].axis.z, 1.0f, 1e-5f);
    EXPECT_NEAR(frames[k11].across.x, 1.0f, 1e-5f);

    // The lower arch pairs its own teeth only: 41-42, keyed by 41.
    contacts.clear();
    frames.clear();
    Zelk::Geometry::CollectNeighbourContacts(m_scene, true, contacts, frames);
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_EQ(contacts.begin()->first, unsigned((41 + 256) << 8));
}

TEST_F(SoftTissueNeighbourTest, FramesFollowTheTeethAndReachTheGum)
{
    GeometryObject* gum = MakeObject(m_scene, MakeStrip());
    gum->SetType(0x700);
    AddTooth(11, 0.0f);
    GeometryObject* second = AddTooth(21, 2.0f);
    // The second tooth turned a quarter about its long axis: the shared axis stays up, the across
    // direction turns half way.
    Matrix turned;
    turned.Translate(3.0f, 1.0f, 0.0f);
    turned.RotateZ(90.0f);
    turned.Translate(-3.0f, -1.0f, 0.0f);
    second->Zelk::Geometry::Moveable::SetMatrix(turned);
    SceneTest::Unrecorded(ParametersOf(m_scene), [&](auto& s) { s.SetSoftTissueOn(true); });
    Zelk::Geometry::UpdateSoftTissueMovementUnrecorded(m_scene, true, false);
    const auto& kept = gum->GetObjectParameters().softTissueSecondMap;
    const unsigned key = 11 << 8;
    ASSERT_EQ(kept.size(), 2u);
    ASSERT_TRUE(kept.count(key) && kept.count(key + 1));
    EXPECT_NEAR(kept.at(key).z, 1.0f, 1e-5f);
    const Zelk::Math::Vector across = kept.at(key + 1);
    EXPECT_NEAR(across.Length(), 1.0f, 1e-5f);
    EXPECT_NEAR(std::fabs(across.x), std::fabs(across.y), 1e-4f);
    EXPECT_NEAR(across.z, 0.0f, 1e-5f);
}

} // namespace
