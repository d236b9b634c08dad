// The motion library job with the real motion pack, on an upper right quadrant of generated crowns
// standing round an arch: run from the program folder, where the motion hub finds the pack.
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "SceneFixtures.h"
#include "brackets/GeneratedCrown.h"

#include "zelk/brackets/BracketSettings.h"
#include "zelk/brackets/BracketMesh.h"
#include "zelk/brackets/Motion.h"
#include "zelk/brackets/MotionShape.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/brackets/ToothSurface.h"
#include "zelk/geometry/GeometryJobLaunchers.h"
#include "zelk/geometry/MergeUpperJawWithMotions.h"
#include "zelk/history/HistoryManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

using namespace SceneFixtures;
using Zelk::Brackets::BracketSettings;
using Zelk::Brackets::Motion;
using Zelk::Brackets::ToothBracket;
using Zelk::Brackets::ToothSurface;
using Zelk::History::HistoryManager;

namespace {

constexpr int kMotionPack = 4;
constexpr int kCanine = 2;
constexpr int kMolar = 5;

void Fill(GeometryObject& object, const ToothSurface& mesh)
{
    object.CreateVertices(unsigned(mesh.vertices.size()));
    object.CreateFaces(unsigned(mesh.faces.size() / 3));
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        object.GetVertices()[i].position = mesh.vertices[i];
    for (std::size_t f = 0; f < mesh.faces.size() / 3; ++f)
        std::memcpy(object.GetFaces()[f].indices, &mesh.faces[3 * f], 3 * sizeof(unsigned));
    object.CalculateNormals();
    object.CalculateBoundBoxLimits();
}

// Teeth 11 to 18 round an arch, brackets picked on the canine and the first molar, and the molar's
// motion appliance with the molar's points.
void BuildQuadrant(Geometry& scene)
{
    GeneratedCrown::Shape shapes[8];
    for (int k = 0; k < 8; ++k) {
        const bool molar = k >= 5;
        GeneratedCrown::Shape shape = molar ? GeneratedCrown::Molar() : GeneratedCrown::Incisor();
        shape.halfWidth = molar ? 4.5f : 3.5f;
        shapes[k] = GeneratedCrown::OnArch(shape, 7 - k, 16, 30.0f);
        Fill(*AddObject(scene, Zelk::Geometry::GetTypeOfToothIndex(unsigned(k))),
            GeneratedCrown::Make(shapes[k], 40, 40));
    }
    for (int k : { kCanine, kMolar }) {
        auto bracket = std::make_unique<ToothBracket>(Zelk::Geometry::BracketsOf(&scene), k, 0);
        GeneratedCrown::PickPoints(*bracket, shapes[k]);
        BracketSettings& s = bracket->GetSettings();
        s.SetLibraryNr(-1);
        s.measurementPoints[1] = shapes[k].Place(shapes[k].centre.x, shapes[k].centre.y, shapes[k].centre.z);
        s.measurementPointSet[1] = 1;
        AppliancesOf(scene).SetToothBracket(k, std::move(bracket));
    }
    auto motion = std::make_unique<Motion>(Zelk::Geometry::BracketsOf(&scene), kMolar, 0);
    const BracketSettings& picked = AppliancesOf(scene).GetToothBracket(kMolar)->GetSettings();
    for (int i = 0; i < 4; ++i)
        motion->GetSettings().SetReferencePoint(picked.referencePoints[i], i);
    AppliancesOf(scene).AddToothMotion(kMolar, std::move(motion));
}

// points: the position points too; a bracket's restored record is placed on its tooth again, which
// rebuilds them from its values.
void ExpectSameSeat(const BracketSettings& a, const BracketSettings& b, bool points)
{
    EXPECT_EQ(a.use, b.use);
    EXPECT_EQ(a.positioned, b.positioned);
    EXPECT_EQ(a.type, b.type);
    EXPECT_EQ(a.angulation, b.angulation);
    EXPECT_EQ(a.bracketOffset, b.bracketOffset);
    for (int i = 0; points && i < 4; ++i) {
        EXPECT_EQ(a.positionPoints[i].position, b.positionPoints[i].position) << i;
        EXPECT_EQ(a.afterPositioningPoints[i].position, b.afterPositioningPoints[i].position) << i;
    }
}

} // namespace

// The job fits the appliance through the scene and, turning it towards the canine, seats the
// canine's bracket: one undo takes both back, one redo brings both again.
TEST(MotionJobWithThePack, OneUndoTakesBackTheApplianceAndTheCanine)
{
    HistoryManager::Instance().Clear();
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    BuildQuadrant(scene);
    const BracketSettings motionBefore = AppliancesOf(scene).GetToothMotion(kMolar)->GetSettings();
    const BracketSettings canineBefore = AppliancesOf(scene).GetToothBracket(kCanine)->GetSettings();

    std::wstring errors;
    ASSERT_TRUE(Zelk::Geometry::GeometryJobLaunchers::ApplyMotionSetToAllTeeth(
        scene, kMotionPack, true, false, false, nullptr, &errors));
    // The upper left has no teeth: its line is the only complaint.
    EXPECT_EQ(errors, L"Missing tooth algorithm will not work\n");
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    const BracketSettings fitted = AppliancesOf(scene).GetToothMotion(kMolar)->GetSettings();
    ASSERT_TRUE(fitted.use);
    ASSERT_TRUE(fitted.positioned);
    EXPECT_TRUE(fitted.onWire);
    EXPECT_EQ(fitted.library, kMotionPack);
    EXPECT_EQ(fitted.type, 22) << "the shortest length the pack offers";
    EXPECT_NE(fitted.angulation, 0.0f);
    EXPECT_FALSE(AppliancesOf(scene).GetToothMotion(kMolar)->IsCanineStepPending());
    const BracketSettings canineFitted = AppliancesOf(scene).GetToothBracket(kCanine)->GetSettings();
    ASSERT_NE(canineFitted.bracketOffset, canineBefore.bracketOffset) << "the canine's bracket was seated";

    HistoryManager::Instance().Undo();
    {
        SCOPED_TRACE("undone");
        ExpectSameSeat(AppliancesOf(scene).GetToothMotion(kMolar)->GetSettings(), motionBefore, true);
        ExpectSameSeat(AppliancesOf(scene).GetToothBracket(kCanine)->GetSettings(), canineBefore, false);
    }
    HistoryManager::Instance().Redo();
    {
        SCOPED_TRACE("redone");
        ExpectSameSeat(AppliancesOf(scene).GetToothMotion(kMolar)->GetSettings(), fitted, true);
        ExpectSameSeat(AppliancesOf(scene).GetToothBracket(kCanine)->GetSettings(), canineFitted, true);
    }
    HistoryManager::Instance().Clear();
}

// The test merge of the upper jaw and the fitted appliance: the upper objects' faces in their own
// coordinates, then the pack's head and arm placed on the molar; no lower object and no earlier
// merge goes in.
TEST(MotionMergeWithThePack, UpperObjectsAndTheAppliancesPlacedOnTheirTooth)
{
    HistoryManager::Instance().Clear();
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    BuildQuadrant(scene);
    ASSERT_TRUE(Zelk::Geometry::GeometryJobLaunchers::ApplyMotionSetToAllTeeth(
        scene, kMotionPack, true, false, false, nullptr, nullptr));
    Fill(*AddObject(scene, Zelk::Geometry::GetTypeOfToothIndex(21)),
        GeneratedCrown::Make(GeneratedCrown::Molar(), 8, 8));
    unsigned upperPoints = 0, upperFaces = 0;
    for (int k = 0; k < 8; ++k) {
        const GeometryObject* tooth = ItemsOf(scene).GetToothObjectOrJaw(unsigned(k));
        upperPoints += tooth->GetVertexCount();
        upperFaces += tooth->GetFaceCount();
    }
    const Motion& motion = *AppliancesOf(scene).GetToothMotion(kMolar);
    Zelk::Brackets::BracketMesh head, arm;
    ASSERT_TRUE(Zelk::Brackets::MotionShape::ReadHead(motion.GetSettings(), head));
    ASSERT_TRUE(Zelk::Brackets::MotionShape::ReadArm(motion.GetSettings(), arm));

    const std::size_t objects = ItemsOf(scene).GetObjects().size();
    GeometryObject* merge = Zelk::Geometry::MergeUpperJawWithMotions(scene);
    ASSERT_NE(merge, nullptr);
    EXPECT_EQ(ItemsOf(scene).GetObjects().size(), objects + 1);
    EXPECT_EQ(merge->GetType(), 999);
    EXPECT_EQ(merge->GetDisplayName(), L"Motion merge");
    const unsigned points = upperPoints + unsigned(head.points.size() + arm.points.size());
    ASSERT_EQ(merge->GetVertexCount(), points);
    EXPECT_EQ(merge->GetFaceCount(), upperFaces + unsigned((head.faces.size() + arm.faces.size()) / 3));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1) << "the fit's step only";
    // The first tooth's points come first, as they are; the head follows the teeth, placed.
    const GeometryObject* first = ItemsOf(scene).GetToothObjectOrJaw(0);
    EXPECT_EQ(merge->GetVertices()[0].position, first->GetVertices()[0].position);
    const Zelk::Math::Point placed = head.points[0] * motion.GetPositionMatrix();
    EXPECT_EQ(merge->GetVertices()[upperPoints].position, placed);
    const Zelk::Math::Point armPlaced = arm.points[0] * motion.GetArmMatrix();
    EXPECT_EQ(merge->GetVertices()[upperPoints + head.points.size()].position, armPlaced);
    // Face corners of the head point into the head's own points.
    const auto& headFace = merge->GetFaces()[upperFaces];
    EXPECT_EQ(headFace.indices[0], upperPoints + head.faces[0]);

    // A second merge leaves the first one out.
    GeometryObject* again = Zelk::Geometry::MergeUpperJawWithMotions(scene);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetVertexCount(), points);
    HistoryManager::Instance().Clear();
}
