/*
 * Works out, for each pair of adjacent teeth in an arch, a meeting point and a shared pair of
 * directions taken from their bracket records. The collector walks the arch and hands each pair to
 * the function that measures it, which adds to both maps or to neither. The frames can then be
 * flattened into a single map of vectors.
 */
#include "zelk/geometry/SoftTissueNeighbourContacts.h"

#include "zelk/brackets/GeometryObjectBracket.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/math/ArchOrder.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/ToothCodes.h"
#include "zelk/math/ValueForms.h"

#include <algorithm>
#include <array>

namespace Zelk::Geometry {

namespace {

// The unit direction from point a to point b of a bracket record, placed by m.
Math::Vector Direction(const Math::Point& a, const Math::Point& b, const Math::Matrix& m)
{
    return Math::Unit(Math::Vector(b * m - a * m));
}

} // namespace

void AddNeighbourContact(
    const Geometry& scene, int fdiFirst, int fdiSecond, NeighbourContacts& contacts, NeighbourFrames& frames)
{
    const int typeA = Math::ToothTypeOfFdi(fdiFirst);
    const int typeB = Math::ToothTypeOfFdi(fdiSecond);
    const GeometryObject* a = ItemsOf(scene).GetGeometryObjectOfType(typeA);
    const GeometryObject* b = ItemsOf(scene).GetGeometryObjectOfType(typeB);
    if (!a || !b || a->IsPhantom() || b->IsPhantom())
        return;
    const GeometryObjectBracket* bracketA = ItemsOf(scene).GetToothBracketOfType(typeA);
    const GeometryObjectBracket* bracketB = ItemsOf(scene).GetToothBracketOfType(typeB);
    if (!bracketA || !bracketB)
        return;
    const Math::Matrix ma = a->GetModelMatrix();
    const Math::Matrix mb = b->GetModelMatrix();
    NeighbourFrame frame;
    // Each tooth contributes a unit direction, so the spacing of its bracket points gives it no
    // extra weight in the mean.
    frame.axis = Math::Unit(Direction(bracketA->GetLongAxisPoint(0), bracketA->GetLongAxisPoint(1), ma)
        + Direction(bracketB->GetLongAxisPoint(0), bracketB->GetLongAxisPoint(1), mb));
    frame.across = Math::Unit(Direction(bracketA->GetReferencePoint(0), bracketA->GetReferencePoint(1), ma)
        + Direction(bracketB->GetReferencePoint(0), bracketB->GetReferencePoint(1), mb));
    const Math::Point pa = bracketA->GetReferencePoint(0) * ma;
    const Math::Point pb = bracketB->GetReferencePoint(1) * mb;
    // The first tooth's type is the key, so the argument order matters: swapping the teeth changes
    // the key and which reference points are averaged. A repeated pair overwrites its entry.
    const unsigned key = static_cast<unsigned>(typeA);
    frames[key] = frame;
    contacts[key] = { Math::Point((pa.x + pb.x) * 0.5f, (pa.y + pb.y) * 0.5f, (pa.z + pb.z) * 0.5f), 1.0f };
}

void CollectNeighbourContacts(const Geometry& scene, bool lower, NeighbourContacts& contacts, NeighbourFrames& frames)
{
    // Round the arch from one third molar to the other: 18 to 28 above, 38 to 48 below.
    std::array<int, 16> arch = Math::FdiArchOrder(!lower);
    // Reversing also swaps which tooth of each pair comes first, and with it the key.
    if (lower)
        std::reverse(arch.begin(), arch.end());
    // Sixteen places make fifteen pairs. A gap is not bridged: without tooth 14, both 15-14 and
    // 14-13 are left out, and 15 is not paired with 13.
    for (std::size_t i = 0; i + 1 < 16; ++i)
        AddNeighbourContact(scene, arch[i], arch[i + 1], contacts, frames);
}

std::map<unsigned, Math::Vector> FlattenNeighbourFrames(const NeighbourFrames& frames)
{
    std::map<unsigned, Math::Vector> flat;
    for (const auto& [type, frame] : frames) {
        // A frame under key 0x300 becomes entries 0x300 and 0x301.
        flat[type] = frame.axis;
        flat[type + 1] = frame.across;
    }
    return flat;
}

} // namespace Zelk::Geometry
