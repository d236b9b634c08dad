/*
 * Places small squares and cubes at known gaps and checks what the contact maps write onto their
 * vertices. A Bite builds a scene with two facing squares; the tests run the occlusion or
 * collision calculation on such a scene and read the outcome from the vertex colours, where after
 * an occlusion map rgb holds the map colour and alpha the distance. The scene's display part
 * carries the histogram and the set of moved objects from one calculation to the next. The undo
 * history is shared between tests, so the test that counts steps clears it before and after.
 */
#include "support/SceneParameters.h"
#include "SceneFixtures.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"

#include "zelk/geometry/ContactMaps.h"
#include "zelk/geometry/SceneDisplaySwitches.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/OcclusionColourScale.h"
#include "zelk/history/HistoryManager.h"

#include <gtest/gtest.h>

using namespace SceneFixtures;
using Zelk::Geometry::GeometryGroup;
using Zelk::Geometry::OcclusionColourScale;
using Zelk::History::HistoryManager;
using Zelk::Math::Color;
namespace Maps = Zelk::Geometry::ContactMaps;

namespace {

void SetNormals(GeometryObject& object, float z)
{
    // All normals point the same way, so the sign of z alone settles whether two objects face each
    // other.
    for (unsigned i = 0; i < object.GetVertexCount(); ++i)
        object.GetVertices()[i].normal = Zelk::Math::Vector(0, 0, z);
}

// An upper object facing down at z = gap over a lower one facing up at z = 0; squares 2 mm wide, so
// only the vertices straight above each other are in reach.
struct Bite {
    // Members are initialised in the order of declaration, so the owner must stand before the
    // reference that is bound to its scene.
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Geometry& scene = *sceneOwner;
    GeometryObject* upper;
    GeometryObject* lower;

    // The default types make two jaws. A negative gap puts the upper object below the lower one,
    // so that they pass through each other.
    Bite(float gap, int upperType = 0, int lowerType = 0x10000)
    {
        upper = AddObject(scene, upperType);
        lower = AddObject(scene, lowerType);
        FillSquare(*upper, 1.0f, 0, 0, gap);
        FillSquare(*lower, 1.0f, 0, 0, 0);
        // The normals come after the squares are filled, because SetNormals walks the vertices
        // that exist by then.
        SetNormals(*upper, -1.0f);
        SetNormals(*lower, 1.0f);
    }
};

bool Same(const Color& a, const Color& b)
{
    // Alpha is left out on purpose: after an occlusion map it holds a distance, not an opacity.
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

const Color kWhite(1, 1, 1, 1);
const Color kBlue(0, 0, 1, 1);

} // namespace

TEST(OcclusionColourScale, AnchorsAndBands)
{
    const OcclusionColourScale& full = OcclusionColourScale::Get(false);
    EXPECT_TRUE(Same(full.GetEntry(0), kBlue));
    EXPECT_TRUE(Same(full.GetEntry(37), Color(0, 0, 0, 1)));
    EXPECT_TRUE(Same(full.GetEntry(74), Color(233 / 255.0f, 68 / 255.0f, 9 / 255.0f, 1)));
    // Five flat bands between two anchors.
    EXPECT_TRUE(Same(full.GetEntry(37), full.GetEntry(44)));
    // The anchors 37 and 74 are 37 entries apart, so one of the five bands spans 7.4 entries: the
    // first ends at 44.4, which puts 44 inside it and 45 in the next.
    EXPECT_FALSE(Same(full.GetEntry(44), full.GetEntry(45)));
    // The scale starts at -0.2, and a distance far beyond its end takes the last entry, 255,
    // instead of running out of the table. A gap of zero falls on 36, just before the anchor at
    // 37.
    EXPECT_EQ(OcclusionColourScale::GetEntryOfDistance(-0.2f), 0);
    EXPECT_EQ(OcclusionColourScale::GetEntryOfDistance(0.0f), 36);
    EXPECT_EQ(OcclusionColourScale::GetEntryOfDistance(5.0f), 255);
}

TEST(ContactMaps, OcclusionColoursByTheGapBetweenTheJaws)
{
    struct Row {
        const char* name;
        float gap;
        bool contactsOnly;
        Color colour;
    };
    const OcclusionColourScale& full = OcclusionColourScale::Get(false);
    const Row rows[] = {
        { "1.2 apart is white", 1.2f, false, kWhite },
        { "0.5 apart", 0.5f, false, full.GetEntry(OcclusionColourScale::GetEntryOfDistance(0.5f)) },
        { "0.3 apart, contacts only, is white", 0.3f, true, kWhite },
        { "0.01 apart, contacts only, is red", 0.01f, true, Color(1, 0, 0, 1) },
        { "1.6 apart is out of reach", 1.6f, false, kWhite },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new scene for each row keeps colours and histogram of the row before out of the
        // result.
        Bite bite(row.gap);
        // The switch must be set before the calculation, which picks the colours while it runs.
        SceneTest::Unrecorded(ParametersOf(bite.scene), [&](auto& s) { s.SetOcclusionOnlyContact(row.contactsOnly); });
        Maps::ThreadCalculateOcclusion(bite.scene);
        for (GeometryObject* o : { bite.upper, bite.lower }) {
            // One corner can stand for the whole square, as the gap is the same at all four.
            const auto& v = o->GetVertices()[2];
            EXPECT_TRUE(Same(v.color, row.colour));
            // Beyond the reach of 1.5 the alpha is 10, meaning nothing was found. This tells two
            // kinds of white apart: at 1.2 the colour is white but the distance is kept, at 1.6
            // there is none.
            EXPECT_NEAR(v.color.a, row.gap < 1.5f ? row.gap : 10.0f, 1e-5f); // the alpha keeps the distance
        }
        unsigned counts[9];
        float areas[9];
        Maps::GetOcclusionBands(*bite.upper, counts, areas);
        // Band 0 is for negative distances, bands 1 to 7 are 0.2 wide and band 8 takes the rest,
        // from 1.4 up. A gap of 0.5 gives 0.5 / 0.2 = 2.5, cut to 2, so band 3.
        const int band = row.gap >= 1.4f ? 8 : 1 + static_cast<int>(row.gap / 0.2f);
        EXPECT_EQ(counts[band], 4u);
        // The four corners share one band, so it gets the full 2 x 2 = 4 square millimetres.
        EXPECT_NEAR(areas[band], 4.0f, 1e-4f);
        int histogram = 0;
        for (int n : DisplayOf(bite.scene).GetOcclusionHistogram())
            histogram += n;
        // The histogram takes the vertices of both squares, 4 + 4 = 8, and leaves out those with
        // nothing in reach.
        EXPECT_EQ(histogram, row.gap < 1.5f ? 8 : 0);
    }
}

TEST(ContactMaps, InterpenetrationIsNegativeAndBlue)
{
    // The upper surface lies 0.3 below the lower one: each faces away from the other.
    Bite bite(-0.3f);
    Maps::ThreadCalculateOcclusion(bite.scene);
    EXPECT_NEAR(bite.upper->GetVertices()[0].color.a, -0.3f, 1e-5f);
    EXPECT_TRUE(Same(bite.upper->GetVertices()[0].color, kBlue));
    unsigned counts[9];
    float areas[9];
    Maps::GetOcclusionBands(*bite.lower, counts, areas);
    // Negative distances fall into band 0. The lower object is read here, so both sides are shown
    // to get the sign.
    EXPECT_EQ(counts[0], 4u);
}

TEST(ContactMaps, HiddenTeethStayOutHiddenJawsTakePartComparisonModelsAreWhite)
{
    const int upperTooth = Zelk::Geometry::GetTypeOfToothIndex(0);
    {
        Bite bite(0.5f, upperTooth);
        bite.upper->GetMoveableParameters().visible = false;
        Maps::ThreadCalculateOcclusion(bite.scene);
        // With the hidden tooth left out, the lower jaw has no partner and keeps the value for
        // nothing in reach.
        EXPECT_EQ(bite.lower->GetVertices()[0].color.a, 10.0f);
    }
    {
        Bite bite(0.5f);
        bite.upper->GetMoveableParameters().visible = false;
        Maps::ThreadCalculateOcclusion(bite.scene);
        // A hidden jaw still serves as the opposite surface, so the distance is measured as if it
        // were visible.
        EXPECT_NEAR(bite.lower->GetVertices()[0].color.a, 0.5f, 1e-5f);
    }
    {
        Bite bite(0.05f);
        GeometryObject* comparison = AddObject(bite.scene, 0x20001);
        // The model lies only 0.02 above the lower jaw, so its white cannot come from being too
        // far away.
        FillSquare(*comparison, 1.0f, 0, 0, 0.02f);
        // The colour starts as something else, which shows that the map itself resets it to white.
        comparison->GetVertices()[0].color = Color(0.2f, 0.3f, 0.4f, 1.0f);
        Maps::ThreadCalculateOcclusion(bite.scene);
        EXPECT_TRUE(Same(comparison->GetVertices()[0].color, kWhite));
        EXPECT_EQ(comparison->GetVertices()[0].color.a, 1.0f);
    }
}

TEST(ContactMaps, UpdateSetRenewsOnlyTheMovedObjects)
{
    Bite bite(0.5f);
    // The first run is a full map and writes 0.5 on both objects, the values the second run starts
    // from.
    Maps::ThreadCalculateOcclusion(bite.scene);
    Zelk::Math::Matrix up;
    up.Translate(0, 0, 0.3f);
    bite.upper->SetMatrix(up);
    // Types in this set limit the next run to those objects. The getter gives out a const set, so
    // the test casts that away to mark the upper object as moved.
    const_cast<std::set<int>&>(DisplayOf(bite.scene).GetCollidingObjects()).insert(bite.upper->GetType());
    Maps::ThreadCalculateOcclusion(bite.scene);
    // The gap of 0.5 plus the lift of 0.3 gives 0.8.
    EXPECT_NEAR(bite.upper->GetVertices()[0].color.a, 0.8f, 1e-5f);
    EXPECT_NEAR(bite.lower->GetVertices()[0].color.a, 0.5f, 1e-5f); // kept from the last full map
}

TEST(ContactMaps, CollisionsOfTeethOutsideOneGroup)
{
    struct Row {
        const char* name;
        bool grouped;
        bool collide;
    };
    const Row rows[] = { { "two loose teeth", false, true }, { "two teeth of one group", true, false } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Geometry& scene = *sceneOwner;
        GeometryObject* a = AddObject(scene, Zelk::Geometry::GetTypeOfToothIndex(0));
        GeometryObject* b = AddObject(scene, Zelk::Geometry::GetTypeOfToothIndex(8));
        GeometryObject* jaw = AddObject(scene, 0);
        FillCube(*a, 1.0f, Point(0, 0, 0));
        // The offsets in y and z keep the cubes' faces from lying flush with each other, so the
        // triangles truly cross.
        FillCube(*b, 1.0f, Point(1.5f, 0.2f, 0.3f));
        FillCube(*jaw, 1.0f, Point(0.5f, 0, 0));
        if (row.grouped) {
            auto* group = new GeometryGroup(&scene);
            group->SetId(7);
            // Membership is by number: the teeth carry the id that the group was given, and the
            // scene takes over the group below.
            a->GetParameters().groupId = 7;
            b->GetParameters().groupId = 7;
            ItemsOf(scene).AdoptGroup(group);
        }
        const int triangles = Maps::ThreadCalculateCollisions(scene);
        EXPECT_EQ(triangles > 0, row.collide);
        // A colliding pair adds both of its triangles, so the total is even.
        EXPECT_EQ(triangles % 2, 0);
        int red = 0;
        for (unsigned i = 0; i < a->GetVertexCount(); ++i)
            red += Same(a->GetVertices()[i].color, Color(1, 0, 0, 1)) ? 1 : 0;
        EXPECT_EQ(red > 0, row.collide);
        // The jaw crosses both teeth but is no tooth: never tested, white.
        for (unsigned i = 0; i < jaw->GetVertexCount(); ++i)
            EXPECT_TRUE(Same(jaw->GetVertices()[i].color, kWhite));
    }
}

TEST(ContactMaps, ContactsOnlySwitchIsOneUndoStep)
{
    HistoryManager::Instance().Clear();
    Bite bite(0.3f);
    // These settings must leave no undo step, or the count of one below would not hold. They put
    // the occlusion map on display, so the switch has something to recolour.
    SceneTest::Quietly(ParametersOf(bite.scene), [&](auto& s) { s.SetOcclusionShown(true); });
    SceneTest::Quietly(ParametersOf(bite.scene), [&](auto& s) { s.SetOcclusionDisplayKind(1); });
    Zelk::Geometry::SetShowOcclusionContactOnly(bite.scene, true);
    EXPECT_TRUE(ParametersOf(bite.scene).GetParameters().occlusionOnlyContact);
    // The colours are renewed at once: 0.3 apart is too far to be a contact, hence white.
    EXPECT_TRUE(Same(bite.upper->GetVertices()[0].color, kWhite));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(ParametersOf(bite.scene).GetParameters().occlusionOnlyContact);
    // The history outlives this scene, so no step may stay behind for the next test.
    HistoryManager::Instance().Clear();
}
