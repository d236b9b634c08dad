/*
 * Checks that merging the insert or the sleeve triangles of a scene's implants writes the visible
 * ones into one STL file, moved to their places in the scene. Fake implants supply known triangles
 * per layer, the fixture sets them apart along x, and the tests read the corners back to compare
 * counts and positions. A failed export must show both in the returned bool and in the absence of
 * a file.
 */
#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"
#include "SceneTestItems.h"

#include "support/StlFiles.h"
#include "support/TempDir.h"
#include "zelk/geometry/SceneImplant.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstring>
#include <map>

using namespace SceneFixtures;
using Zelk::Math::Matrix;
using ZelkTest::ReadStlCorners;

namespace {

// An implant as the scene sees it: a movable item that hands out the triangles of its layers.
class FakeImplant : public SceneTest::TestItem, public Zelk::Geometry::SceneImplant {
public:
    explicit FakeImplant(Geometry* scene) : TestItem(scene) { }
    bool PickPoint(float, float, float&, const Matrix&, Zelk::Math::GeometryObjectPoint&, Zelk::Geometry::SceneImplant::PickFilter) override
    {
        return false;
    }
    void MovePivot(const Matrix&, const Point&, const Point&, bool) override { }
    bool Generate() override { return true; }
    void SetLeading(const bool&, Zelk::History::HistorySet*) override { }
    void SetLeadingAbutment(const bool&, Zelk::History::HistorySet*) override { }
    void SetName(const std::wstring&, Zelk::History::HistorySet*) override { }
    bool IsLeading() const override { return false; }
    bool IsLeadingAbutment() const override { return false; }
    // An absent layer gives false and leaves the caller's vector as it was. A present one replaces
    // the vector's contents; nothing is appended.
    bool GetLayerTriangles(unsigned layerType, std::vector<Point>& triangles) const override
    {
        const auto found = layers.find(layerType);
        if (found == layers.end())
            return false;
        triangles = found->second;
        return true;
    }
    // Public, so that a test can take a layer away from an implant the scene already holds.
    std::map<unsigned, std::vector<Point>> layers;
};

class GeometryMergedExportsTest : public ::testing::Test {
protected:
    FakeImplant* AddImplant(float x, bool visible)
    {
        auto* implant = new FakeImplant(&m_scene);
        Matrix m;
        m.Translate(x, 0.0f, 0.0f);
        implant->SetTransformation(m);
        implant->GetMoveableParameters().visible = visible;
        // One triangle in layer 5 and two in layer 4, at different heights: the corner count of a
        // merged file tells which layer was read and from how many implants.
        implant->layers[5] = { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0) };
        implant->layers[4] = { Point(0, 0, 1), Point(1, 0, 1), Point(0, 1, 1), Point(0, 0, 2), Point(1, 0, 2),
            Point(0, 1, 2) };
        // The scene passes the deleter a Moveable pointer, hence the cast back to the real type.
        // The pointer returned below is only borrowed.
        m_scene.AddImplant(implant, [](Zelk::Geometry::Moveable* item) { delete static_cast<FakeImplant*>(item); });
        return implant;
    }

    ZelkTest::TempDir m_dir;
    Geometry m_scene;
};

TEST_F(GeometryMergedExportsTest, VisibleImplantsGoIntoOneFile)
{
    ASSERT_TRUE(m_dir.IsValid());
    AddImplant(10.0f, true);
    AddImplant(20.0f, false);
    FakeImplant* third = AddImplant(30.0f, true);
    // Visible but without layer 5: the inserts come from the first implant alone, 3 corners, while
    // the sleeves come from the first and third, 2 x 6 = 12.
    third->layers.erase(5);

    const QString inserts = m_dir.FilePath("insert.stlx");
    ASSERT_TRUE(m_scene.MergeInsertsAndExport(inserts.toStdWString()));
    const std::vector<Point> corners = ReadStlCorners(inserts);
    ASSERT_EQ(corners.size(), 3u);
    // The suite's STL files hold x mirrored.
    EXPECT_EQ(corners[0], Point(-10, 0, 0));
    EXPECT_EQ(corners[1], Point(-11, 0, 0));

    const QString sleeves = m_dir.FilePath("sleeve.stlx");
    ASSERT_TRUE(m_scene.MergeSleevesAndExport(sleeves.toStdWString()));
    const std::vector<Point> sleeveCorners = ReadStlCorners(sleeves);
    ASSERT_EQ(sleeveCorners.size(), 12u);
    // Corners 0 to 5 belong to the first implant, so 6 is the third's first: (0, 0, 1) moved by 30
    // and mirrored to x = -30.
    EXPECT_EQ(sleeveCorners[6], Point(-30, 0, 1));
}

TEST_F(GeometryMergedExportsTest, UnwritablePathFails)
{
    AddImplant(0.0f, true);
    // The folder is never created, so the file cannot be opened. The implant is visible and has
    // its insert layer, which leaves the path as the reason for the failure.
    const QString path = m_dir.FilePath("missing/insert.stlx");
    EXPECT_FALSE(m_scene.MergeInsertsAndExport(path.toStdWString()));
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
