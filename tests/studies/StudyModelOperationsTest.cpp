/*
 * Checks how a study places wax-up teeth in its first model and how it derives a slice frame from
 * an implant. The wax-up tests share a fixture that points a static mesh folder at temporary STL
 * files, so the folder has to be set before a tooth is added and put back afterwards. Added teeth
 * are found again by type code, which joins tooth number, jaw and a running count. The slice-frame
 * test needs no mesh files and reuses one study and one implant for its rows.
 */
#include "support/StlFiles.h"
#include "support/TempDir.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantDefinition.h"
#include "zelk/implants/ImplantLayer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/math/Point.h"
#include "zelk/math/Matrix.h"
#include "zelk/studies/Study.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using Zelk::Geometry::GeometryObject;
using Zelk::Math::Matrix;
using Zelk::Studies::Study;

namespace {

class StudyWaxUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tooth 47 gets no file here, and MissingMeshAddsNothing relies on that.
        for (const char* tooth : { "11", "21", "36" })
            m_dir.WriteFile(QString(tooth) + ".stl", ZelkTest::TetrahedronStl());
        Study::SetWaxUpMeshFolder((m_dir.Path() + "/").toStdWString());
    }
    // The folder is static and outlives the fixture, so without this later tests would look in a
    // directory that goes away with m_dir.
    void TearDown() override { Study::SetWaxUpMeshFolder(L":/resources/waxup/"); }

    ZelkTest::TempDir m_dir;
};

} // namespace

TEST_F(StudyWaxUp, ToothTypeCodeCarriesTheJaw)
{
    // The code is the tooth number shifted left by 8, with 256 added first in quadrants 3 and 4:
    // 36 gives 292 << 8 = 0x12400, which is 0x2400 plus the lower jaw's 0x10000.
    struct Case {
        const char* tooth;
        int type;
    } cases[] = {
        { "11", 11 << 8 },
        { "21", 21 << 8 },
        { "28", 28 << 8 },
        { "36", (36 + 256) << 8 },
        { "48", (48 + 256) << 8 },
        // No tooth: neither the upper jaw's code nor the lower jaw's.
        { "19", -1 },
        { "51", -1 },
        { "x", -1 },
        { "", -1 },
    };
    Study study(true);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.tooth);
        const std::wstring tooth = QString(row.tooth).toStdWString();
        EXPECT_EQ(study.GetWaxUpToothType(tooth), row.type);
    }
}

TEST_F(StudyWaxUp, SameToothTwiceGetsNextCodeAndNumberedName)
{
    Study study(true);
    Zelk::Geometry::Geometry& model = *study.GetGeometry(0);
    study.AddWaxUpTooth(L"11", Matrix(), 8.0f, true);
    study.AddWaxUpTooth(L"11", Matrix(), 8.0f, false);
    // The low byte counts repeats of a tooth: the first 11 gets 2816 and the second 2817, so both
    // stay addressable by type.
    GeometryObject* first = ItemsOf(model).GetGeometryObjectOfType(11 * 256);
    GeometryObject* second = ItemsOf(model).GetGeometryObjectOfType(11 * 256 + 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetDisplayName(), L"Tooth: 11");
    EXPECT_EQ(second->GetDisplayName(), L"Tooth: 11 (1)");
    EXPECT_TRUE(first->IsVisible());
    EXPECT_FALSE(second->IsVisible());
}

TEST_F(StudyWaxUp, LowerToothIsTurnedAndEveryToothLowered)
{
    Study study(true);
    Zelk::Geometry::Geometry& model = *study.GetGeometry(0);
    study.AddWaxUpTooth(L"36", Matrix(), 3.0f, true);
    study.AddWaxUpTooth(L"21", Matrix(), 3.0f, true);
    GeometryObject* lower = ItemsOf(model).GetGeometryObjectOfType((36 + 256) << 8);
    GeometryObject* upper = ItemsOf(model).GetGeometryObjectOfType(21 << 8);
    ASSERT_NE(lower, nullptr);
    ASSERT_NE(upper, nullptr);
    const Matrix& turned = lower->GetMoveableParameters().transformation;
    const Matrix& plain = upper->GetMoveableParameters().transformation;
    // m[0] and m[5] both at -1 are a half turn about z; the upper tooth keeps the identity's 1.
    EXPECT_NEAR(turned.m[0], -1.0f, 1e-5f);
    EXPECT_NEAR(turned.m[5], -1.0f, 1e-5f);
    EXPECT_NEAR(plain.m[0], 1.0f, 1e-5f);
    // Both teeth were added with 3 and both end at 5, so this offset does not depend on the jaw.
    EXPECT_NEAR(turned.m[14], 5.0f, 1e-5f);
    EXPECT_NEAR(plain.m[14], 5.0f, 1e-5f);
}

TEST_F(StudyWaxUp, MissingMeshAddsNothing)
{
    Study study(true);
    const std::size_t before = ItemsOf(*study.GetGeometry(0)).GetObjects().size();
    // 47 is a valid lower tooth, so only the absent mesh file can stop it from being added.
    study.AddWaxUpTooth(L"47", Matrix(), 0.0f, true);
    EXPECT_EQ(ItemsOf(*study.GetGeometry(0)).GetObjects().size(), before);
}

TEST(StudyImplantSliceFrame, FrameFollowsSlicesAndImplantBody)
{
    using Zelk::Math::Point;
    Study study(true);
    Zelk::Geometry::Geometry& model = *study.GetGeometry(0);
    Point centre;
    Point up;
    Point side;
    // The -1 shows whether the call wrote a length: with no implant in the model it returns false
    // and leaves the value alone.
    float length = -1.0f;
    EXPECT_FALSE(study.GetImplantSliceFrame(centre, up, side, length));
    EXPECT_EQ(length, -1.0f);

    auto* implant = new Zelk::Implants::Implant(&model);
    // The deleter casts back to Implant so that the delete runs on the type that was allocated;
    // the raw pointer stays in use below while the scene holds the object.
    ItemsOf(model).AddImplant(implant, [](Zelk::Geometry::Moveable* item) { delete static_cast<Zelk::Implants::Implant*>(item); });
    // The two heights add up to the expected length of 10, and half of that is the 5 by which the
    // frame is lowered. In grid mode 1 the up point's z runs 1 - 5 = -4, then 4 after the sign
    // change; in mode 0 it runs -1 - 5 = -6, then 6.
    implant->GetDefinition()->GetLayer(0)->heightVector = { 4.0, 6.0 };
    study.GetLayerContainer().GetViewState().slicesRotation = 90;

    struct Case {
        const char* name;
        int gridMode;
        bool body;
        Point up;
        Point side;
        Point centre;
        float length;
    } cases[] = {
        // Before the volume's sign change: up (0, 0, 1), side (-1, 4.6e-5, 0), all lowered by 5.
        { "grid mode 1", 1, true, Point(0, 0, 4), Point(1, 4.6e-5f, 5), Point(0, 0, 5), 10.0f },
        { "grid mode 0", 0, true, Point(0, 0, 6), Point(-1, -4.6e-5f, 5), Point(0, 0, 5), 10.0f },
        { "no body layer", 1, false, Point(0, 0, -1), Point(1, 4.6e-5f, 0), Point(0, 0, 0), -1.0f },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        study.GetLayerContainer().GetViewState().slicesGridMode = row.gridMode;
        // The erased layer is not put back, so the row without a body has to stay last.
        if (!row.body)
            implant->GetDefinition()->layers.erase(0);
        // Results are reset for each row, so a length of -1 in the last row means it was not
        // written, not that it was left from the row before.
        centre = up = side = Point();
        length = -1.0f;
        ASSERT_TRUE(study.GetImplantSliceFrame(centre, up, side, length));
        EXPECT_EQ(length, row.length);
        for (const auto& [got, want] : { std::make_pair(up, row.up), std::make_pair(side, row.side),
                 std::make_pair(centre, row.centre) }) {
            EXPECT_NEAR(got.x, want.x, 1e-5f);
            EXPECT_NEAR(got.y, want.y, 1e-5f);
            EXPECT_NEAR(got.z, want.z, 1e-5f);
        }
    }
}
