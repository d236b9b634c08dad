// Cutting an object by its scene's implants: holes, inserts and abutments, the refused cut, undo.
#include "ImplantJobFixtures.h"
#include "MeshChecksSupport.h"

#include "support/Admesh.h"
#include "support/TempDir.h"
#include "zelk/geometry/GeometryImplantJobs.h"
#include "zelk/geometry/GeometryJobCutObjectByInserts.h"
#include "zelk/history/HistoryManager.h"

#include <QStandardPaths>

#include <algorithm>

#include <gtest/gtest.h>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::History::HistoryManager;
using namespace ImplantJobs;

namespace {

constexpr float kRadius = 1.0f;
// 800 in all. Two through holes of radius 1 and height 4 take about 25 from it, which leaves
// roughly 775.
constexpr double kBoxVolume = 20.0 * 10.0 * 4.0;

// One box in a fresh scene, with a name and colour that the result can be recognised by. The undo
// history is shared by the whole process, so it is cleared before each test to make step counts
// start at 0, and again in TearDown while the scene still exists.
class GeometryImplantCutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        m_box = MakeObject(m_scene, MakeBoxTriangles(Point(0, 0, 0), Point(20, 10, 4)));
        ASSERT_NE(m_box, nullptr);
        m_box->SetNameValue(L"Model");
        m_box->SetColorValue(Zelk::Geometry::Color { 0.2f, 0.3f, 0.4f, 1.0f });
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // An implant whose hole reaches through the box at (x, 5).
    FakeImplant* AddHoleImplant(float x, bool visible = true)
    {
        FakeImplant* implant = AddImplant(m_scene, x, 5.0f, 0.0f, visible);
        // Layer 7 is the one the hole is cut with. The cylinder runs from -3 to 7 while the box
        // runs from 0 to 4, so neither of its end caps falls in a face of the box.
        implant->layers[7] = MakeCylinder(kRadius, -3.0f, 7.0f);
        return implant;
    }
    // The first object in the scene's list, or null if it is of another class. The list must not
    // be empty. Comparing the result with m_box tells whether the source or its replacement is
    // listed.
    GeometryObject* Listed() const { return dynamic_cast<GeometryObject*>(ItemsOf(m_scene).GetObjects().front()); }

    // Declared before m_scene, since members are initialised in order of declaration and the
    // reference is bound to what this owner holds.
    Zelk::Geometry::OwnedScene m_sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& m_scene = *m_sceneOwner;
    GeometryObject* m_box = nullptr;
};

TEST_F(GeometryImplantCutTest, TwoImplantsGiveTwoHolesInOneUndoStep)
{
    AddHoleImplant(5.0f);
    AddHoleImplant(15.0f);
    AddHoleImplant(10.0f, false); // hidden: no hole
    const int type = m_box->GetType();
    ASSERT_TRUE(Zelk::Geometry::CutObjectByImplants(m_scene, m_box, nullptr));

    GeometryObject* cut = Listed();
    // The cut is a new object that takes the source's place in the list; the source itself is not
    // edited, which is what lets undo bring it back.
    ASSERT_NE(cut, m_box);
    EXPECT_EQ(ItemsOf(m_scene).GetObjects().size(), 1u);
    EXPECT_NEAR(cut->GetVolume(), kBoxVolume - 2.0 * CylinderVolume(kRadius, 4.0f), 1e-3);
    EXPECT_TRUE(GeometryObjectTest::IsClosedAndOriented(*cut));
    // Each hole's wall: vertices at the hole's radius around its axis, through the whole height.
    for (float x : { 5.0f, 15.0f }) {
        SCOPED_TRACE(x);
        int wall = 0;
        for (unsigned v = 0; v < cut->GetVertexCount(); ++v) {
            const Point& p = cut->GetVertices()[v].position;
            // For the hole at x = 5, a vertex at (6, 5) has distance 1 and counts, while the box
            // corner at (0, 0) has distance 7.07 and does not.
            if (std::fabs(std::hypot(p.x - x, p.y - 5.0f) - kRadius) < 1e-4f)
                ++wall;
        }
        EXPECT_GE(wall, 64);
    }
    // The source's name, colour and type, not the boolean's.
    EXPECT_EQ(cut->GetType(), type);
    EXPECT_EQ(cut->GetObjectParameters().name, L"Model");
    EXPECT_FLOAT_EQ(cut->GetObjectParameters().color.b, 0.4f);

    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    // Pointers are compared, so undo and redo must put back the very same objects and not copies
    // of them.
    EXPECT_EQ(Listed(), m_box);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(Listed(), cut);
}

TEST_F(GeometryImplantCutTest, CutResultIsClosedForAdmesh)
{
    // The check relies on an external program, so a machine without it skips the test instead of
    // failing it.
    if (QStandardPaths::findExecutable("admesh").isEmpty())
        GTEST_SKIP() << "admesh is not installed";
    ZelkTest::TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    AddHoleImplant(5.0f);
    AddHoleImplant(15.0f);
    ASSERT_TRUE(Zelk::Geometry::CutObjectByImplants(m_scene, m_box, nullptr));
    const QString path = dir.FilePath("cut.stl");
    ASSERT_TRUE(Listed()->ExportToSTL(path.toStdWString()));
    const ZelkTest::AdmeshReport report = ZelkTest::RunAdmesh(path);
    ASSERT_TRUE(report.ok);
    EXPECT_EQ(report.parts, 1);
    EXPECT_EQ(report.disconnected, 0);
    // The magnitude is compared because the sign of a mesh volume depends on the orientation of
    // its facets.
    EXPECT_NEAR(std::fabs(report.volume), kBoxVolume - 2.0 * CylinderVolume(kRadius, 4.0f), 1e-2);
}

TEST_F(GeometryImplantCutTest, CutIsPlacedWhereTheSourceWas)
{
    Matrix global;
    global.RotateZ(30.0f);
    global.Translate(4.0f, -2.0f, 1.0f);
    ItemsOf(m_scene).SetGlobalMatrix(global);
    Matrix moved;
    moved.Translate(0.0f, 0.0f, 1.0f);
    m_box->SetTransformation(moved);
    // The hole sits in the box as it is placed: the implant shares the scene frame.
    AddHoleImplant(5.0f);
    ASSERT_TRUE(Zelk::Geometry::CutObjectByImplants(m_scene, m_box, nullptr));
    GeometryObject* cut = Listed();
    Matrix world = ItemsOf(m_scene).GetGlobalMatrix();
    world.Multiply(cut->GetModelMatrix());
    float zmin = 1e9f, zmax = -1e9f;
    for (unsigned v = 0; v < cut->GetVertexCount(); ++v) {
        const Point p = cut->GetVertices()[v].position * world;
        // Taking the global matrix off again leaves the object's own placement: the box's heights
        // 0 to 4, raised by 1, must come out as 1 to 5. A cut that lost the source's matrix would
        // give 0 to 4.
        const Point q = p * [&] {
            Matrix inverse = global;
            inverse.Invert();
            return inverse;
        }();
        zmin = std::min(zmin, q.z);
        zmax = std::max(zmax, q.z);
    }
    EXPECT_NEAR(zmin, 1.0f, 1e-4f);
    EXPECT_NEAR(zmax, 5.0f, 1e-4f);
    EXPECT_NEAR(cut->GetVolume(), kBoxVolume - CylinderVolume(kRadius, 4.0f), 1e-3);
}

TEST_F(GeometryImplantCutTest, FailingCutIsRefusedAndTheSourceKeepsItsMatrix)
{
    Matrix moved;
    moved.Translate(1.0f, 2.0f, 3.0f);
    m_box->SetTransformation(moved);
    // This implant alone could be cut. The refusal therefore covers the whole operation, and no
    // box with just one hole is left behind.
    AddHoleImplant(5.0f);
    // A part that welds into nothing cannot be cut.
    AddImplant(m_scene, 15.0f, 5.0f, 0.0f)->layers[7] = { Point(1, 1, 1), Point(1, 1, 1), Point(1, 1, 1) };
    EXPECT_FALSE(Zelk::Geometry::CutObjectByImplants(m_scene, m_box, nullptr));
    EXPECT_EQ(Listed(), m_box);
    EXPECT_EQ(m_box->GetModelMatrix(), moved);
    EXPECT_NEAR(m_box->GetVolume(), kBoxVolume, 1e-3);
    // A refused cut must not leave an empty undo step either.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(GeometryImplantCutTest, NothingToCutIsAFailure)
{
    // Layer 0 stands for adding no implant at all. Layer 8 is filled on a visible implant but is
    // not the hole layer 7, so it gives nothing to cut with.
    const struct {
        const char* name;
        bool visible;
        unsigned layer;
    } rows[] = { { "no implant", false, 0 }, { "hidden implant", false, 7 }, { "no hole layer", true, 8 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        GeometryObject* box = MakeObject(scene, MakeBoxTriangles(Point(0, 0, 0), Point(20, 10, 4)));
        if (row.layer != 0)
            AddImplant(scene, 5.0f, 5.0f, 0.0f, row.visible)->layers[row.layer] = MakeCylinder(kRadius, -3.0f, 7.0f);
        // The job is run directly, without the scene function around it, to see both that it
        // reports failure and that it has no object to hand over.
        Zelk::Geometry::GeometryJobCutObjectByImplants job(&scene);
        job.SetObject(box);
        job.Run(nullptr, L"");
        EXPECT_FALSE(job.GetResult());
        EXPECT_EQ(job.TakeResultObject(), nullptr);
    }
}

TEST_F(GeometryImplantCutTest, InsertsAndAbutmentsAreCutOutOrJoined)
{
    FakeImplant* implant = AddImplant(m_scene, 5.0f, 5.0f, 0.0f);
    implant->layers[8] = MakeCylinder(kRadius, 2.0f, 6.0f); // 2 inside the box, 2 above
    implant->layers[1] = MakeCylinder(kRadius, 3.0f, 9.0f); // 1 inside, 5 above
    const double inside8 = CylinderVolume(kRadius, 2.0f), above8 = CylinderVolume(kRadius, 2.0f);
    const double above1 = CylinderVolume(kRadius, 5.0f);
    // The box's top is at 4. The insert from 2 to 6 removes the 2 units below the top or adds the
    // 2 above it; the abutment from 3 to 9 adds 5. Both layers sit on one implant, so a job that
    // used the wrong layer, or both, would miss the volume.
    const struct {
        const char* name;
        bool subtract;
        bool inserts;
        double volume;
    } rows[] = { { "insert cut out", true, true, kBoxVolume - inside8 },
        { "insert joined", false, true, kBoxVolume + above8 },
        { "abutment joined", false, false, kBoxVolume + above1 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row starts from the same m_box, which works because the job leaves its source as
        // it was and delivers a separate object.
        Zelk::Geometry::GeometryJobCutObjectByInserts job(&m_scene);
        job.SetParameters(m_box, row.subtract, row.inserts);
        job.Run(nullptr, L"");
        ASSERT_TRUE(job.GetResult());
        GeometryObject* result = job.TakeResultObject();
        ASSERT_NE(result, nullptr);
        EXPECT_NEAR(result->GetVolume(), row.volume, 1e-2);
        EXPECT_TRUE(GeometryObjectTest::IsClosedAndOriented(*result));
        // Taking the result hands its reference to the caller. Release returns true once no
        // reference is left, and then the object has to be deleted here.
        if (result->Release())
            delete result;
    }
}

} // namespace
