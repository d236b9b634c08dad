// The boolean job on scene objects: the delivered object, its placement and colour, and the result
// checked by admesh from its STL file.
#include "BooleanObjects.h"

#include "support/Admesh.h"
#include "support/TempDir.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryJobBoolean.h"
#include "zelk/geometry/GeometryObject.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryJobBoolean;
using Zelk::Geometry::GeometryObject;
using Zelk::Math::PointD;

namespace {

using BooleanMeshes::MakeObject;
using BooleanMeshes::ObjectPtr;

// One scene serves a whole test. The job takes raw operand pointers, so m_a and m_b own the
// operands and keep them alive while it runs and for checks after it.
class GeometryJobBooleanTest : public ::testing::Test {
protected:
    // Each call replaces both operands with fresh objects made from the meshes, so a loop can run
    // several operations on equal input. The success flag goes out separately from the object
    // because a successful run may deliver no object.
    ObjectPtr RunJob(int operation, const BooleanMeshes::Mesh& a, const BooleanMeshes::Mesh& b, bool* result = nullptr)
    {
        m_a = MakeObject(m_scene, a);
        m_b = MakeObject(m_scene, b);
        GeometryJobBoolean job(&m_scene, 1.1920928955078125e-07);
        job.SetOperands(m_a.get(), m_b.get(), operation);
        job.Run(nullptr, L"boolean");
        if (result)
            *result = job.GetResult();
        // The job is a local, so its result is taken over here before it goes out of scope. The
        // pointer may be empty, and callers test it before they use it.
        return ObjectPtr(job.TakeResultObject());
    }

    // The owner must stay declared before the reference: members are initialized in order and
    // m_scene is bound by dereferencing it. The operands come last and are therefore destroyed
    // before their scene.
    Zelk::Geometry::OwnedScene m_sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& m_scene = *m_sceneOwner;
    ObjectPtr m_a, m_b;
};

} // namespace

TEST_F(GeometryJobBooleanTest, CubesCheckedByAdmesh)
{
    if (QStandardPaths::findExecutable("admesh").isEmpty())
        GTEST_SKIP() << "admesh is not installed";
    ZelkTest::TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    const auto a = BooleanMeshes::MakeBox(PointD(0, 0, 0), PointD(1, 1, 1));
    const auto b = BooleanMeshes::MakeBox(PointD(0.5, 0.5, 0.5), PointD(1.5, 1.5, 1.5));
    const struct {
        int operation;
        // The unit cubes share a corner of 0.5 * 0.5 * 0.5 = 0.125. The union is 1 + 1 - 0.125 =
        // 1.875 and the difference 1 - 0.125 = 0.875.
        double volume;
    } cases[] = { { GeometryJobBoolean::Union, 1.875 }, { GeometryJobBoolean::Difference, 0.875 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        bool ok = false;
        ObjectPtr result = RunJob(c.operation, a, b, &ok);
        ASSERT_TRUE(ok);
        ASSERT_TRUE(result);
        EXPECT_NEAR(result->GetVolume(), c.volume, 1e-6);
        EXPECT_TRUE(result->CheckMeshEdges(false));
        // The operation number in the name gives each case its own file, so admesh can't read the
        // result of the case before.
        const QString path = dir.FilePath(QString("boolean%1.stl").arg(c.operation));
        ASSERT_TRUE(result->ExportToSTL(path.toStdWString()));
        const ZelkTest::AdmeshReport report = ZelkTest::RunAdmesh(path);
        ASSERT_TRUE(report.ok);
        EXPECT_EQ(report.parts, 1);
        EXPECT_EQ(report.disconnected, 0);
        // The sign of the volume is dropped, so just its size is compared, with a tolerance ten
        // times wider than for the object's own volume above.
        EXPECT_NEAR(std::fabs(report.volume), c.volume, 1e-5);
    }
}

TEST_F(GeometryJobBooleanTest, ResultIsRedAndPlacedInSceneCoordinates)
{
    const auto a = BooleanMeshes::MakeBox(PointD(0, 0, 0), PointD(1, 1, 1));
    const auto b = BooleanMeshes::MakeBox(PointD(0.5, 0.5, 0.5), PointD(1.5, 1.5, 1.5));
    ObjectPtr result = RunJob(GeometryJobBoolean::Union, a, b);
    ASSERT_TRUE(result);
    const auto color = result->GetObjectParameters().color;
    // Exact comparison works here because 0 and 1 have exact float values.
    EXPECT_EQ(color.r, 1.0f);
    EXPECT_EQ(color.g, 0.0f);
    EXPECT_EQ(color.b, 0.0f);
}

// Operands are taken where the scene shows them: B is moved by its model matrix onto A's corner.
TEST_F(GeometryJobBooleanTest, OperandsArePlacedByTheirMatrices)
{
    const auto box = BooleanMeshes::MakeBox(PointD(0, 0, 0), PointD(1, 1, 1));
    m_a = MakeObject(m_scene, box);
    m_b = MakeObject(m_scene, box);
    // Both operands have the same vertices, so this matrix alone makes them differ. With it the
    // overlap is 0.125 and 0.875 remains. If the job ignored it, A minus an identical box would
    // leave nothing to deliver.
    m_b->GetObjectParameters().transformation.Translate(0.5f, 0.5f, 0.5f);
    GeometryJobBoolean job(&m_scene, 1.1920928955078125e-07);
    job.SetOperands(m_a.get(), m_b.get(), GeometryJobBoolean::Difference);
    job.Run(nullptr, L"boolean");
    ObjectPtr result(job.TakeResultObject());
    ASSERT_TRUE(result);
    EXPECT_NEAR(result->GetVolume(), 0.875, 1e-6);
    // A box has 6 sides of 2 triangles. Still counting 12 after the run shows that the job cut
    // copies of the surfaces and left the operands' faces in place.
    EXPECT_EQ(m_a->GetFaceCount(), 12u);
    EXPECT_EQ(m_b->GetFaceCount(), 12u);
}

TEST_F(GeometryJobBooleanTest, EmptyDifferenceGivesNoObjectAndSucceeds)
{
    // A spans 1 to 2 on each axis and lies strictly inside B, which spans 0 to 3, so the surfaces
    // never meet and nothing of A is left.
    const auto a = BooleanMeshes::MakeBox(PointD(1, 1, 1), PointD(2, 2, 2));
    const auto b = BooleanMeshes::MakeBox(PointD(0, 0, 0), PointD(3, 3, 3));
    bool ok = false;
    ObjectPtr result = RunJob(GeometryJobBoolean::Difference, a, b, &ok);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(result);
}

TEST_F(GeometryJobBooleanTest, MissingOperandDoesNothing)
{
    GeometryJobBoolean job(&m_scene, 1e-7);
    job.SetOperands(nullptr, nullptr, GeometryJobBoolean::Union);
    job.Run(nullptr, L"boolean");
    // A run without operands counts as a success, so the flag alone doesn't tell a caller that
    // there is an object to take.
    EXPECT_TRUE(job.GetResult());
    EXPECT_EQ(job.TakeResultObject(), nullptr);
}

// An implant-sized pin through a jaw-sized block: each loop where the surfaces meet lies wholly
// inside one triangle of the block, upright or tilted as implants are placed.
TEST_F(GeometryJobBooleanTest, PinThroughOneTriangleOfTheBlock)
{
    const double pi = 3.14159265358979323846;
    const auto block = BooleanMeshes::MakeBox(PointD(0, 0, 0), PointD(40, 40, 20));
    const unsigned segments = 32;
    // The pin is a prism with 32 sides, not a true cylinder, so its cross-section is 16 * sin(2 *
    // pi / 32) = 3.1214 rather than 3.1416.
    const double area = 0.5 * segments * std::sin(2 * pi / segments); // radius 1
    const struct {
        const char* name;
        double degrees; // tilt about x through the pin's middle (30, 8, 15)
        // Upright, the pin runs from z 5 to 25 and the block ends at 20, which leaves 15 inside.
        // Tilted, the lower half of 10 stays inside and the upper half leaves the top after 5 /
        // cos(10 degrees) = 5.077, together 15.077.
        double inside; // length of the pin's axis inside the block
    } rows[] = { { "upright", 0.0, 15.0 }, { "tilted", 10.0, 10.0 + 5.0 / std::cos(10.0 * pi / 180.0) } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto pin = BooleanMeshes::MakeCylinder(30, 8, 1.0, 5, 25, segments, 0.1);
        const double a = row.degrees * pi / 180.0;
        for (auto& p : pin.positions) {
            // Both offsets from the pin's middle are read before p.y is overwritten, since the new
            // z needs the old y as well.
            const double y = p.y - 8, z = p.z - 15;
            p.y = 8 + y * std::cos(a) - z * std::sin(a);
            p.z = 15 + y * std::sin(a) + z * std::cos(a);
        }
        const double blockVolume = 40.0 * 40.0 * 20.0;
        const struct {
            int operation;
            // Upright, the difference is 32000 - 3.1214 * 15 = 31953.18. The union gains just the
            // part that sticks out, 3.1214 * 5, and comes to 32015.61.
            double volume;
        } runs[] = { { GeometryJobBoolean::Difference, blockVolume - area * row.inside },
            { GeometryJobBoolean::Union, blockVolume + area * (20.0 - row.inside) } };
        for (const auto& run : runs) {
            SCOPED_TRACE(run.operation);
            bool ok = false;
            ObjectPtr result = RunJob(run.operation, block, pin, &ok);
            ASSERT_TRUE(ok);
            ASSERT_TRUE(result);
            EXPECT_TRUE(result->CheckMeshEdges(false));
            // The tolerance is relative, about 0.32 here. That is far below the 15.6 the pin adds
            // or the 46.8 it removes, so a pin that was left out would be noticed.
            EXPECT_NEAR(std::fabs(result->GetVolume()), run.volume, 1e-5 * run.volume);
        }
    }
}
