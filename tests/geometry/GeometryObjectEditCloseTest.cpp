/*
 * Exercises closing and saving a polygon edit on a geometry object, and the colour adjustment that
 * closing applies. The fixture points the settings store at a temporary folder, and its helper
 * opens an edit holding a unit square. The tests then end or save the edit and read the object's
 * own vertex and face arrays. Slider values travel through the settings store, so they have to be
 * written before the edit is closed.
 */
#include "GeometryObjectTestScene.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/images/ColorAdjustment.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/Polygon.h"
#include "zelk/meshlib/Vertex.h"

#include "support/TempDir.h"

#include <QCoreApplication>
#include <QSettings>

#include <gtest/gtest.h>

#include <optional>

using namespace GeometryObjectTest;
using Zelk::Geometry::RenderableFace;

namespace {

// The first rows fit a shift scaled by 2.55, added and clamped, followed by a power curve with
// exponent 100 / gamma. For 200 with the defaults, 200 + 25 = 225, and 225 / 255 squared, times
// 255, is about 198.5, kept as 198.
TEST(ColorAdjustment, BytesInAndOut)
{
    struct Row {
        const char* name;
        int byte;
        int gamma;
        int shift;
        int factor;
        int expected;
    };
    // With factor 150 the distance from 127 grows by half and loses its fraction: 200 gives 127 +
    // 109 = 236, and 50 gives 127 - 115 = 12.
    const Row rows[] = {
        // Default sliders: gamma 50, contrast 10 (shift |20 - 10|), brightness 100.
        { "defaults, 200", 200, 50, 10, 100, 198 },
        { "defaults, 0 is lifted by the shift", 0, 50, 10, 100, 2 },
        { "defaults, 127", 127, 50, 10, 100, 90 },
        { "defaults, 255 clamps before the curve", 255, 50, 10, 100, 255 },
        { "neutral sliders keep the byte", 77, 100, 0, 100, 77 },
        { "contrast 0 shifts by 51", 100, 100, 20, 100, 151 },
        { "brightness 150 stretches above 127", 200, 100, 0, 150, 236 },
        { "brightness 150 stretches below 127", 50, 100, 0, 150, 12 },
        { "stretch clamps at 0", 0, 100, 0, 150, 0 },
        { "gamma 0 acts as gamma 1", 200, 0, 0, 100, 0 },
        { "gamma 0 keeps full white", 255, 0, 0, 100, 255 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Zelk::Geometry::Color c
            = Zelk::Images::AdjustColor(row.byte, row.byte, row.byte, row.gamma, row.shift, row.factor);
        EXPECT_EQ(c.GetRed(), row.expected);
        EXPECT_EQ(c.GetGreen(), row.expected);
        EXPECT_EQ(c.GetBlue(), row.expected);
        EXPECT_EQ(c.a, 1.0f);
    }
}

// The colour sliders live in the platform settings store; each test gets a store of its own.
class EditCloseTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running without a usable folder. The
    // organisation name is global to the process, so the old one is kept for TearDown to put back.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.IsValid());
        m_organisation = QCoreApplication::organizationName();
        QCoreApplication::setOrganizationName(QStringLiteral("ZelkEditCloseTest"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.Path());
    }
    void TearDown() override { QCoreApplication::setOrganizationName(m_organisation); }
    // The key spelling has to match what closing an edit reads. The store is a local object, so
    // its destructor writes the values out before the caller goes on.
    void StoreSliders(int gamma, int contrast, int brightness)
    {
        QSettings store(QCoreApplication::organizationName(),
            QString::fromStdWString(Zelk::ApplicationSettings::ApplicationSettings::Instance().GetProductName()));
        store.setValue(QStringLiteral("m_pGammaColor"), gamma);
        store.setValue(QStringLiteral("m_pContrastColor"), contrast);
        store.setValue(QStringLiteral("m_pBrightnesColor"), brightness);
    }

    // An object whose polygon mesh holds one quad, or the same square as two triangles, the edit
    // open.
    ObjectPtr MakeQuadEdit(bool flat, bool selected, bool asTriangles = false)
    {
        ObjectPtr object = MakeObject();
        object->CreateMeshLibMesh();
        MeshLib::Mesh* mesh = object->GetMeshLibMesh();
        std::vector<MeshLib::Vertex*> corners;
        // The corners run counter-clockwise seen from +z, which gives the faces the +z normal that
        // the flag test expects.
        const double xy[4][2] = { { 0, 0 }, { 1, 0 }, { 1, 1 }, { 0, 1 } };
        for (int i = 0; i < 4; ++i) {
            MeshLib::Vertex* v = mesh->AddVertex(xy[i][0], xy[i][1], 0.0);
            // Slot 0 ends up in the vertex's color and slot 1 in sourceColor, from which
            // adjustedColor is computed.
            v->SetColor(0, MeshLib::Color { 0.1f, 0.2f, 0.3f, 1.0f });
            v->SetColor(1, MeshLib::Color { 200 / 255.0f, 0.0f, 1.0f, 1.0f });
            v->SetLabel(7 + i);
            v->SetOriginal(i % 2 == 0);
            corners.push_back(v);
        }
        std::vector<std::vector<MeshLib::Vertex*>> polygons { corners };
        // The two triangles reuse the same four vertices and share the diagonal from corner 0 to
        // corner 2, so the counts match those of the split quad.
        if (asTriangles)
            polygons = { { corners[0], corners[1], corners[2] }, { corners[0], corners[2], corners[3] } };
        for (const auto& polygon : polygons) {
            MeshLib::Polygon* added = mesh->AddPolygon(polygon, flat);
            // A fatal ASSERT cannot be used in a function that returns a value, so the null check
            // below guards the call on a failed insertion.
            EXPECT_NE(added, nullptr);
            if (added)
                added->SetSelected(selected);
        }
        return object;
    }

    ZelkTest::TempDir m_dir;
    QString m_organisation;
};

TEST_F(EditCloseTest, NothingHappensWithoutAnOpenEdit)
{
    ObjectPtr object = MakeObject();
    SetCube(*object, Point(0, 0, 0), Point(1, 1, 1));
    object->EndEditing_v2();
    object->SaveEditing_v2();
    EXPECT_EQ(object->GetVertexCount(), 8u);
    EXPECT_EQ(object->GetFaceCount(), 12u);
}

// The mapping is inverted: a flat polygon gives a face without Smooth. Polygons that are already
// triangles need no splitting, so their selection survives.
TEST_F(EditCloseTest, PolygonsBecomeFacesWithTheirFlags)
{
    struct Row {
        const char* name;
        bool flat;
        bool selected;
        bool triangles;
        std::uint8_t flags;
    };
    // Triangulation makes new polygons that keep only the flat flag.
    const Row rows[] = {
        { "smooth quad", false, false, false, RenderableFace::Smooth },
        { "flat quad", true, false, false, 0 },
        { "selected quad loses its selection", false, true, false, RenderableFace::Smooth },
        { "selected smooth triangles", false, true, true, RenderableFace::Smooth | RenderableFace::Selected },
        { "selected flat triangles", true, true, true, RenderableFace::Selected },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ObjectPtr object = MakeQuadEdit(row.flat, row.selected, row.triangles);
        object->EndEditing_v2();
        ASSERT_EQ(object->GetFaceCount(), 2u);
        ASSERT_EQ(object->GetVertexCount(), 4u);
        for (unsigned f = 0; f < 2; ++f) {
            EXPECT_EQ(object->GetFaces()[f].flags, row.flags);
            EXPECT_NEAR(object->GetFaces()[f].normal.z, 1.0f, 1e-6);
        }
        // Closing empties the polygon mesh, yet GetMeshLibMesh still returns an object that can be
        // asked for its count.
        EXPECT_FALSE(object->IsMeshLibMeshBuilt());
        EXPECT_EQ(object->GetMeshLibMesh()->GetVertexCount(), 0u);
    }
}

// Contrast 20 gives the shift |20 - 20| = 0, so with brightness 150 red goes from 200 to 236 and
// green clamps at 0. Blue starts at 255 and stays there in the three rows.
TEST_F(EditCloseTest, ClosingCarriesColoursWithTheSliderAdjustment)
{
    struct Row {
        const char* name;
        std::optional<std::array<int, 3>> sliders; // gamma, contrast, brightness
        int red; // from source byte 200
        int green; // from source byte 0
    };
    const Row rows[] = {
        { "slider defaults", std::nullopt, 198, 2 },
        { "stored sliders", std::array<int, 3> { 100, 20, 150 }, 236, 0 },
        { "gamma slider at 0", std::array<int, 3> { 0, 20, 100 }, 0, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one store, and a row without sliders depends on the keys being absent.
        QSettings(QCoreApplication::organizationName(),
            QString::fromStdWString(Zelk::ApplicationSettings::ApplicationSettings::Instance().GetProductName()))
            .clear();
        if (row.sliders)
            StoreSliders((*row.sliders)[0], (*row.sliders)[1], (*row.sliders)[2]);
        ObjectPtr object = MakeQuadEdit(false, false);
        object->EndEditing_v2();
        ASSERT_EQ(object->GetVertexCount(), 4u);
        for (unsigned i = 0; i < 4; ++i) {
            const auto& v = object->GetVertices()[i];
            EXPECT_EQ(v.adjustedColor.GetRed(), row.red);
            EXPECT_EQ(v.adjustedColor.GetGreen(), row.green);
            EXPECT_EQ(v.adjustedColor.GetBlue(), 255);
            EXPECT_EQ(v.color, Zelk::Geometry::Color(0.1f, 0.2f, 0.3f, 1.0f));
            EXPECT_EQ(v.sourceColor.GetRed(), 200);
            EXPECT_EQ(v.meshTag, static_cast<int>(7 + i));
            EXPECT_EQ(v.original, i % 2 == 0 ? 1 : 0);
        }
    }
}

// The moved vertex is a marker: converting the polygon mesh a second time would overwrite or drop
// it.
TEST_F(EditCloseTest, SecondCloseDoesNothing)
{
    ObjectPtr object = MakeQuadEdit(false, false);
    object->EndEditing_v2();
    object->GetVertices()[0].position = Point(5, 5, 5);
    object->EndEditing_v2();
    EXPECT_EQ(object->GetVertices()[0].position, Point(5, 5, 5));
    EXPECT_EQ(object->GetFaceCount(), 2u);
}

// Saving brings over geometry, tags and face flags but leaves the vertex colours white. Tag 8 is 7
// + 1, the label of corner 1.
TEST_F(EditCloseTest, SavingKeepsTheEditOpenWithoutColours)
{
    ObjectPtr object = MakeQuadEdit(true, true, true);
    object->SaveEditing_v2();
    ASSERT_EQ(object->GetFaceCount(), 2u);
    EXPECT_TRUE(object->IsMeshLibMeshBuilt());
    EXPECT_EQ(object->GetMeshLibMesh()->GetPolygonCount(), 2u);
    const auto& v = object->GetVertices()[1];
    EXPECT_EQ(v.color, Zelk::Geometry::Color(1, 1, 1, 1));
    EXPECT_EQ(v.sourceColor, Zelk::Geometry::Color(1, 1, 1, 1));
    EXPECT_EQ(v.original, 0);
    EXPECT_EQ(v.meshTag, 8);
    EXPECT_EQ(object->GetFaces()[0].flags, RenderableFace::Selected);

    // Corner 0 was marked original and corner 1 was not, and closing brings both values across.
    // The vertices are fetched again because v refers into the array that closing fills.
    object->EndEditing_v2();
    EXPECT_FALSE(object->IsMeshLibMeshBuilt());
    EXPECT_EQ(object->GetVertices()[1].original, 0);
    EXPECT_EQ(object->GetVertices()[0].original, 1);
}

} // namespace
