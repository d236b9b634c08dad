#pragma once

#include "support/SceneParameters.h"
#include "zelk/arches/Arch.h"
#include "zelk/arches/ArchCurve.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/math/Point.h"
#include "zelk/studies/StudyTabTools.h"

#include <memory>

namespace ArchFixtures {

using Zelk::Arches::Arch;
using Zelk::Arches::ArchShape;
using Zelk::Geometry::Geometry;
namespace TabTools = Zelk::Studies::TabTools;
using Zelk::Math::Point;

// With the identity view the arches lie on screen where their points are: the upper wire along
// y = -20 from x = 0 to 100, the lower one along y = -40.
inline void GiveArchesForms(Geometry& g)
{
    Arch* arches[2] = { ArchesOf(g).GetUpperArch(), ArchesOf(g).GetLowerArch() };
    for (Arch* arch : arches) {
        auto shape = std::make_unique<ArchShape>();
        shape->Points = { Point(0, 0, 0), Point(100, 0, 0) };
        arch->Shapes.push_back(std::move(shape));
        arch->RestoreShapeByIndex(0);
    }
    ArchesOf(g).GetLowerArch()->Parameters.Position = Point(0, -40, 0);
}

inline void ShowArches(Geometry& g)
{
    GiveArchesForms(g);
    DisplayOf(g).StartTools(TabTools::kArches);
}

inline void ShowCurves(Geometry& g)
{
    SceneTest::Unrecorded(ParametersOf(g), [&](auto& s) { s.SetShowCurves(true); });
    DisplayOf(g).StartTools(TabTools::kContour);
    ArchesOf(g).GetUpperArchCurve()->Points = { Point(10, 10, 0), Point(20, 10, 0), Point(30, 10, 0) };
    ArchesOf(g).GetLowerArchCurve()->Points = { Point(10, 50, 0), Point(20, 50, 0) };
}

} // namespace ArchFixtures
