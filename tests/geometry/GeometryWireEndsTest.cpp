// Wire ends from the first molar and second premolar brackets.
#include "zelk/geometry/Geometry.h"
#include "ArchFixtures.h"
#include "ImplantJobFixtures.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/GeometryWireEnds.h"
#include "zelk/math/GeometryObjectPoint.h"

#include <gtest/gtest.h>

using Zelk::Geometry::Geometry;
using namespace ImplantJobs;

namespace {

// A tooth object with a bracket whose reference points 0 and 1 are given in scene coordinates.
void AddTooth(Geometry& scene, int index, const Point& r0, const Point& r1)
{
    MakeObject(scene, MakeBoxTriangles(Point(0, 0, 0), Point(1, 1, 1)))
        ->SetType(static_cast<unsigned>(Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(index))));
    auto bracket = std::make_unique<Zelk::Brackets::ToothBracket>(&scene, index, 0);
    bracket->GetSettings().SetReferencePoint(Zelk::Math::GeometryObjectPoint(r0.x, r0.y, r0.z), 0);
    bracket->GetSettings().SetReferencePoint(Zelk::Math::GeometryObjectPoint(r1.x, r1.y, r1.z), 1);
    scene.SetToothBracket(index, std::move(bracket));
}

TEST(GeometryWireEndsTest, MolarPointTowardsThePremolarStartsTheEnd)
{
    for (bool withPremolar25 : { true, false }) {
        SCOPED_TRACE(withPremolar25);
        Geometry scene;
        ArchFixtures::GiveArchesForms(scene);
        Zelk::Arches::Arch* arch = scene.GetUpperArch();
        const Matrix m = arch->GetModelMatrix();
        const Point first = arch->Parameters.CurrentShape->Points.front() * m;
        const Point last = arch->Parameters.CurrentShape->Points.back() * m;
        const Point along(1, 0, 0);
        // Right side at the wire's start: molar 16 (index 5) from 10 to 20, premolar 15 (index 4)
        // at 30; left side at its end: molar 26 (index 13) from 90 to 80, premolar 25 (index 12) at 70.
        AddTooth(scene, 5, first + along * 10.0f, first + along * 20.0f);
        AddTooth(scene, 4, first + along * 30.0f, first + along * 31.0f);
        AddTooth(scene, 13, last - along * 10.0f, last - along * 20.0f);
        if (withPremolar25)
            AddTooth(scene, 12, last - along * 30.0f, last - along * 31.0f);
        Zelk::Geometry::CalculateBeginEndShape(scene);
        const float expected = withPremolar25 ? 10.0f : 0.0f;
        EXPECT_NEAR(arch->Parameters.BeginClipping, expected, 0.5f);
        EXPECT_NEAR(arch->Parameters.EndClipping, expected, 0.5f);
    }
}

} // namespace
