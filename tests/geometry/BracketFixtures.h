#pragma once

#include "SceneFixtures.h"

#include "zelk/brackets/BracketMesh.h"
#include "zelk/brackets/BracketScene.h"
#include "zelk/brackets/Motion.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

#include <memory>

// Brackets and motion appliances seated over square teeth, seen through a view that scales by 0.1.
namespace BracketFixtures {

using Zelk::Brackets::BracketMesh;
using Zelk::Brackets::BracketMeshSource;
using Zelk::Brackets::BracketSettings;
using Zelk::Brackets::Motion;
using Zelk::Brackets::ToothBracket;
using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

inline int ToothType(int index)
{
    return Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(index));
}

// Scene z is the pick depth: smaller z is nearer.
inline Matrix View()
{
    Matrix view;
    view.Scale(0.1f, 0.1f, 0.1f);
    return view;
}

// A unit square facing the view at z 0 in the appliance's own frame.
inline BracketMesh Square()
{
    BracketMesh mesh;
    mesh.points = { Point(-1, -1, 0), Point(1, -1, 0), Point(1, 1, 0), Point(-1, 1, 0) };
    mesh.faces = { 0, 1, 2, 0, 2, 3 };
    return mesh;
}

inline bool SquareBracket(int, int, int, BracketMesh& out)
{
    out = Square();
    return true;
}

inline bool SquareMotion(int, int, int, bool, bool, BracketMesh& out)
{
    out = Square();
    return true;
}

class ShapeGuard {
public:
    ShapeGuard()
    {
        BracketMeshSource::SetBracketProvider(&SquareBracket);
        BracketMeshSource::SetMotionProvider(&SquareMotion);
    }
    ~ShapeGuard()
    {
        BracketMeshSource::SetBracketProvider(nullptr);
        BracketMeshSource::SetMotionProvider(nullptr);
    }
};

// All reference points set, the frame at (0, 0, z) with the identity turn, the handle lines of
// the seat through the origin and a cross-section to hold them.
inline void Seat(BracketSettings& s, float z)
{
    s.use = true;
    for (bool& set : s.referencePointSet)
        set = true;
    s.positionPoints[1].position = Point(0, 1, z + 1);
    s.positionPoints[2].position = Point(0, 0, z + 1);
    s.positionPoints[3].position = Point(0, 1, z);
    s.positionPoints[0].position = Point(0, 0, z - 1);
    s.showYAxis = true;
    s.bracketOffset = 3.0f;
}

inline const Point kSurface[3] = { Point(0, 0, 0), Point(1, 0, 0), Point(0, -1, 0) };

inline ToothBracket* AddBracket(Geometry& scene, int index, float z = 0.0f)
{
    auto bracket = std::make_unique<ToothBracket>(BracketsOf(&scene), index, 0);
    Seat(bracket->GetSettings(), z);
    bracket->SetSeat(kSurface, { Point(0, 0, 0), Point(0, -8, 0) }, 10.0f);
    ToothBracket* raw = bracket.get();
    AppliancesOf(scene).SetToothBracket(index, std::move(bracket));
    return raw;
}

inline Motion* AddMotion(Geometry& scene, int index)
{
    auto motion = std::make_unique<Motion>(BracketsOf(&scene), index, 0);
    Seat(motion->GetSettings(), 0.0f);
    motion->SetSeat(kSurface, { Point(0, 0, 0), Point(0, -8, 0) }, 10.0f);
    Motion* raw = motion.get();
    AppliancesOf(scene).AddToothMotion(index, std::move(motion));
    return raw;
}

// Tooth squares far behind the appliances.
inline GeometryObject* AddTooth(Geometry& scene, int index, float z = 5.0f)
{
    GeometryObject* tooth = SceneFixtures::AddObject(scene, ToothType(index));
    SceneFixtures::FillSquare(*tooth, 5.0f, 0.0f, 0.0f, z);
    return tooth;
}

} // namespace BracketFixtures
