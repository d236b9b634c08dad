// The contour job's turn of jaws that face in: which way an object faces, and the scene as it came
// after the run.
#include "SceneFixtures.h"
#include "ScannedJawsSegmentation.h"

#include "support/CrownedJaw.h"
#include "support/GeneratedJaws.h"

#include "zelk/geometry/JawFacesOutward.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

using namespace SceneFixtures;
using Zelk::Geometry::JawFacesOutward;
using Zelk::Math::Vector;

namespace {

// An open cap as a crown or a scan's arch makes it, facing up and out: z = 5 - r² / 5 over a grid.
void FillCap(GeometryObject& object)
{
    constexpr int kSide = 17;
    object.CreateVertices(kSide * kSide);
    object.CreateFaces(2 * (kSide - 1) * (kSide - 1));
    for (int j = 0; j < kSide; ++j)
        for (int i = 0; i < kSide; ++i) {
            const float x = 0.5f * float(i - kSide / 2), y = 0.5f * float(j - kSide / 2);
            object.GetVertices()[j * kSide + i].position = Point(x, y, 5.0f - (x * x + y * y) / 5.0f);
        }
    unsigned f = 0;
    for (int j = 0; j + 1 < kSide; ++j)
        for (int i = 0; i + 1 < kSide; ++i) {
            const unsigned a = unsigned(j * kSide + i), b = a + 1, c = a + kSide + 1, d = a + kSide;
            const unsigned t[2][3] = { { a, b, c }, { a, c, d } };
            for (const auto& tri : t)
                std::copy(tri, tri + 3, object.GetFaces()[f++].indices);
        }
    object.CalculateNormals();
}

void FillBox(GeometryObject& object)
{
    object.CreateBox(Point(1, 2, 3), Vector(4, 0, 0), Vector(0, 3, 0), Vector(0, 0, 2));
}

} // namespace

TEST(JawFacesOutwardTest, AnObjectFacesInWhenItsFacesAreTurnedRound)
{
    const struct {
        const char* name;
        std::function<void(GeometryObject&)> fill;
        bool inward;
    } rows[] = { { "a closed box as the program makes one", FillBox, true }, { "an open cap facing up", FillCap, false } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Geometry scene;
        GeometryObject* object = AddObject(scene, 0);
        row.fill(*object);
        EXPECT_EQ(JawFacesOutward::FacesInward(*object), row.inward);
        object->ReverseFacesNoHistory();
        EXPECT_EQ(JawFacesOutward::FacesInward(*object), !row.inward);
    }
}

TEST(JawFacesOutwardTest, TheRunSeesTheJawFacingOutAndTheSceneKeepsItsOrientation)
{
    Geometry scene;
    GeometryObject* lowerJaw = AddObject(scene, 0x10000);
    FillCap(*lowerJaw);
    lowerJaw->ReverseFacesNoHistory(); // as a scan is imported
    GeometryObject* upperJaw = AddObject(scene, 0);
    FillCap(*upperJaw);
    {
        JawFacesOutward outward(scene);
        EXPECT_FALSE(JawFacesOutward::FacesInward(*lowerJaw));
        EXPECT_FALSE(JawFacesOutward::FacesInward(*upperJaw));
        // What the run makes of each jaw faces out, as the run works.
        GeometryObject* lowerTooth = AddObject(scene, static_cast<int>(Zelk::Geometry::GetTypeOfToothIndex(20)));
        FillCap(*lowerTooth);
        GeometryObject* upperTooth = AddObject(scene, static_cast<int>(Zelk::Geometry::GetTypeOfToothIndex(3)));
        FillCap(*upperTooth);
        GeometryObject* lowerGum = AddObject(scene, 0x10700);
        FillCap(*lowerGum);
        GeometryObject* other = AddObject(scene, 0x0B00);
        FillCap(*other);
        outward.Restore();
        EXPECT_TRUE(JawFacesOutward::FacesInward(*lowerJaw));
        EXPECT_TRUE(JawFacesOutward::FacesInward(*lowerTooth));
        EXPECT_TRUE(JawFacesOutward::FacesInward(*lowerGum));
        EXPECT_FALSE(JawFacesOutward::FacesInward(*upperJaw));
        EXPECT_FALSE(JawFacesOutward::FacesInward(*upperTooth));
        EXPECT_FALSE(JawFacesOutward::FacesInward(*other)) << "not the contour work's";
    }
    EXPECT_TRUE(JawFacesOutward::FacesInward(*lowerJaw)) << "restored once, not turned again";
}

// Every jaw the family makes (open scans, half arches, tipped, decimated, bulging) and the crown
// fixture's open scan and plaster casts: the judgement sees them facing out as made and facing in
// turned round, as an importer hands them over.
TEST(JawFacesOutwardTest, EveryJawOfTheFamilyIsJudgedAsItFaces)
{
    const auto judged = [](bool upper, const std::vector<Point>& points, const std::vector<std::uint32_t>& triangles) {
        Geometry scene;
        GeometryObject* jaw = ScannedJawsSegmentation::AddJawBody(scene, upper, points, triangles);
        const bool made = JawFacesOutward::FacesInward(*jaw);
        jaw->ReverseFacesNoHistory();
        return std::pair { made, JawFacesOutward::FacesInward(*jaw) };
    };
    for (const GeneratedJaws::Settings& settings : GeneratedJaws::Family()) {
        if (settings.facesInward)
            continue;
        for (bool upper : { true, false }) {
            SCOPED_TRACE(settings.name + (upper ? " upper" : " lower"));
            const GeneratedJaws::Body body = GeneratedJaws::MakeBody(GeneratedJaws::Jaw(settings, upper));
            EXPECT_EQ(judged(upper, body.points, body.triangles), std::pair(false, true));
        }
    }
    for (const CrownedJaw::Cast& cast : { CrownedJaw::kScan, CrownedJaw::kBite })
        for (bool upper : { true, false }) {
            SCOPED_TRACE(std::string(cast.base > 0.0 ? "plaster cast" : "open scan") + (upper ? " upper" : " lower"));
            const CrownedJaw::Body body = CrownedJaw::MakeBody(upper, cast);
            EXPECT_EQ(judged(upper, body.points, body.triangles), std::pair(false, true));
        }
}
