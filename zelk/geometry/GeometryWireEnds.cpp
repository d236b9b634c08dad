/*
 * Sets the end points of each arch wire from bracket reference points. For each jaw it finds the
 * premolar and molar of both sides, brings their points into world space and gives the arch the
 * molar's two points, ordered by their distance from the premolar.
 */
#include "zelk/geometry/GeometryWireEnds.h"

#include "zelk/arches/Arch.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/math/Matrix.h"

namespace Zelk::Geometry {

namespace {

// FDI number to the 0..31 tooth index.
int ToothIndex(int fdi)
{
    // FDI 36 gives (3 - 1) * 8 + 5 = 21, the numbering that GetToothObjectOrJaw expects.
    return (fdi / 10 - 1) * 8 + (fdi % 10 - 1);
}

struct Tooth {
    const GeometryObject* object = nullptr;
    const Brackets::ToothBracket* bracket = nullptr;
};

Tooth Find(const Geometry& scene, int fdi)
{
    const int index = ToothIndex(fdi);
    // Without a tooth of its own the object is the jaw, whose matrix then places the bracket.
    return { scene.GetToothObjectOrJaw(static_cast<unsigned>(index)), scene.GetToothBracket(index) };
}

// Needs both pointers of the tooth set; the caller checks this beforehand.
Math::Point World(const Geometry& scene, const GeometryObjectIndirectMatrix& indirect, const Tooth& tooth, int point)
{
    Math::Matrix m = indirect.GetMatrix(tooth.object);
    m.Multiply(scene.GetGlobalMatrix());
    m.Multiply(tooth.object->GetModelMatrix());
    return tooth.bracket->GetReferencePoint(point) * m;
}

} // namespace

void CalculateBeginEndShape(Geometry& scene)
{
    const GeometryObjectIndirectMatrix indirect(&scene, GeometryObjectIndirectMatrix::Full);
    struct Jaw {
        Arches::Arch* arch;
        int rightPremolar, rightMolar, leftPremolar, leftMolar;
    };
    const Jaw jaws[2] = { { scene.GetUpperArch(), 15, 16, 25, 26 }, { scene.GetLowerArch(), 45, 46, 35, 36 } };
    for (const Jaw& jaw : jaws) {
        if (!jaw.arch)
            continue;
        const Tooth teeth[4]
            = { Find(scene, jaw.rightPremolar), Find(scene, jaw.rightMolar), Find(scene, jaw.leftPremolar), Find(scene, jaw.leftMolar) };
        bool complete = true;
        for (const Tooth& tooth : teeth)
            complete = complete && tooth.object && tooth.bracket;
        // One missing part skips both sides, so an arch never gets just one new end.
        if (!complete)
            continue;
        for (int side = 0; side < 2; ++side) {
            // Relies on the order in teeth: premolar then molar, right side at 0 and 1, left side
            // at 2 and 3.
            const Tooth& premolar = teeth[2 * side];
            const Tooth& molar = teeth[2 * side + 1];
            const Math::Point h = World(scene, indirect, premolar, 0);
            const Math::Point p0 = World(scene, indirect, molar, 0);
            const Math::Point p1 = World(scene, indirect, molar, 1);
            // The molar's reference point towards the premolar starts the wire's end.
            const bool firstNearer = p0.Distance(h) < p1.Distance(h);
            const Math::Point& nearPoint = firstNearer ? p0 : p1;
            const Math::Point& farPoint = firstNearer ? p1 : p0;
            if (side == 0)
                jaw.arch->SetRightEndPoints(nearPoint, farPoint);
            else
                jaw.arch->SetLeftEndPoints(nearPoint, farPoint);
        }
    }
}

} // namespace Zelk::Geometry
