/*
 * Finds the draggable point under the pointer and writes a drag back into the project record.
 * HandlesOf computes where each handle of a view stands, HitTest returns its number, and Drag
 * applies the inverse of the same formula to the stored values. A change to a handle's position in
 * one therefore needs the matching change in the other. Nothing is kept between calls: the caller
 * holds the handle number and the previous pointer x.
 */
#include "programs/Byx/ArchHandles.h"

#include "programs/Byx/PlaneGeometry.h"
#include "programs/Byx/ProjectRecord.h"

#include <cmath>
#include <utility>
#include <vector>

namespace Byx {

namespace {

// Resolves a handle stored as an offset from another point to a picture position.
PointXYZ HandleSum(const PointXYZ& a, const PointXYZ& b) { return PointXYZ{a.x + b.x, a.y + b.y, 0.f}; }

PointXYZ Down(const PointXYZ& p, float d) { return PointXYZ{p.x, p.y + d, 0.f}; }

// The handles of a view, numbered, in the order they are tested.
std::vector<std::pair<int16_t, PointXYZ>> HandlesOf(const ProjectRecord& record, int32_t view)
{
    const ProjectRecord::Diagram& occ = record.occ;
    // The distance between the arches in pixels: 2 at 10 pixels per unit gives 20.
    const float d = occ.distanzaArchi * record.allinea.pxPerMm;
    // The curvature is stored as two distances, rightwards from arco[2] and upwards from arco[0],
    // and both arch views show it at the same unshifted place.
    const PointXYZ curvature{occ.arco[2].x + occ.curvatura.x, occ.arco[0].y - occ.curvatura.y, 0.f};
    switch (view) {
    case 8:
        return {{1, occ.allSup}};
    case 9:
        return {{1, occ.allIncSup[1]}, {2, occ.allIncInf[1]}};
    case 10:
        return {{1, PointXYZ{occ.allSup.x + occ.allIncInf[1].x - occ.allIncSup[1].x - occ.allInf.x, occ.allInf.y, 0.f}}};
    case 11:
        return {{1, occ.allIncSup[2]}, {2, occ.allIncInf[2]}};
    case 14:
        return {{1, HandleSum(occ.allIncSup[1], occ.basOssSup)}, {2, HandleSum(occ.allIncInf[1], occ.basOssInf)}};
    case 15:
        return {{1, occ.allIncSup[3]}, {2, occ.allIncSup[4]}, {3, occ.allIncInf[3]}, {4, occ.allIncInf[4]}};
    case 16:
        return {{1, Down(occ.arco[1], d)}, {2, Down(occ.arco[2], d)}, {3, Down(occ.arco[3], -d)},
            {4, Down(occ.arco[4], -d)}, {5, HandleSum(Down(occ.arco[1], d), occ.arco[5])},
            {6, HandleSum(Down(occ.arco[2], d), occ.arco[6])}, {ArchHandles::kCurvature, curvature}};
    case 17:
        return {{1, occ.arco[1]}, {2, occ.arco[2]}, {3, occ.arco[3]}, {4, occ.arco[4]},
            {5, HandleSum(occ.arco[1], occ.arco[5])}, {6, HandleSum(occ.arco[2], occ.arco[6])},
            {ArchHandles::kCurvature, curvature}};
    default:
        return {};
    }
}

// Turns p about the centre by the angle, as the diagram's rotations do.
void TurnAbout(PointXYZ& p, const PointXYZ& centre, float angle)
{
    const float x = PlaneGeometry::RuotaX(p.x, p.y, centre.x, centre.y, angle);
    const float y = PlaneGeometry::RuotaY(p.x, p.y, centre.x, centre.y, angle);
    p.x = x;
    p.y = y;
}

// A point of one side of the arch and its mirror image about the axis at height s.
void SetMirrored(PointXYZ& point, PointXYZ& mirror, float x, float y, float s)
{
    // The mirror keeps x and reflects y: with the axis at 200, a point at 150 gets its twin at
    // 250.
    point = PointXYZ{x, y, 0.f};
    mirror = PointXYZ{x, 2.f * s - y, 0.f};
}

} // namespace

int16_t ArchHandles::HitTest(const ProjectRecord& record, int32_t view, float x, float y)
{
    // The first match wins, so where handles overlap the order in HandlesOf decides. The
    // comparison is strict: a pointer exactly 5 pixels away in x or y misses.
    for (const auto& [number, at] : HandlesOf(record, view))
        if (std::fabs(x - at.x) < kReach && std::fabs(y - at.y) < kReach)
            return number;
    return 0;
}

bool ArchHandles::Drag(ProjectRecord& record, int32_t view, int16_t handle, float x, float y, float& lastX)
{
    ProjectRecord::Diagram& occ = record.occ;
    const float d = occ.distanzaArchi * record.allinea.pxPerMm;
    // The symmetry axis of the arch is the height of the upper alignment point.
    const float s = occ.allSup.y;
    auto& arco = occ.arco;
    // Joins view and handle into one case label: view 16, handle 3 gives 1603. Handle numbers must
    // stay below 100 for the labels to be unique.
    const auto key = [](int32_t v, int16_t h) { return v * 100 + h; };
    switch (key(view, handle)) {
    case 801:
        // The y stays, since it is the symmetry axis and moving it would break the mirroring of
        // arch points already stored.
        occ.allSup.x = x;
        return true;
    case 901:
        occ.allIncSup[1] = PointXYZ{x, y, 0.f};
        return true;
    case 902:
        occ.allIncInf[1] = PointXYZ{x, y, 0.f};
        return true;
    case 1001:
        // Solves the handle's position for allInf.x. With allSup.x 300, incisor x values 210 and
        // 200 and the pointer at 290, it stores 300 + 210 - 200 - 290 = 20, which puts the handle
        // back at 290.
        occ.allInf.x = occ.allSup.x + occ.allIncInf[1].x - occ.allIncSup[1].x - x;
        return true;
    case 1101:
        occ.allIncSup[2] = PointXYZ{x, y, 0.f};
        return true;
    case 1102:
        occ.allIncInf[2] = PointXYZ{x, y, 0.f};
        return true;
    case 1401:
        occ.basOssSup = PointXYZ{x - occ.allIncSup[1].x, y - occ.allIncSup[1].y, 0.f};
        return true;
    case 1402:
        occ.basOssInf = PointXYZ{x - occ.allIncInf[1].x, y - occ.allIncInf[1].y, 0.f};
        return true;
    // The incisors: the incisal point carries the axis point along; the axis point turns about it
    // by the pointer's horizontal step.
    case 1501:
        // The axis point must move first, because the step is measured from the incisal point's
        // old position, which the next line overwrites.
        occ.allIncSup[4] = PointXYZ{occ.allIncSup[4].x + x - occ.allIncSup[3].x, occ.allIncSup[4].y + y - occ.allIncSup[3].y, 0.f};
        occ.allIncSup[3] = PointXYZ{x, y, 0.f};
        return true;
    case 1502:
        // A step of 9 pixels passes an angle of 0.05. Storing the pointer in lastX makes the next
        // call turn by the new step alone instead of adding the whole way again.
        TurnAbout(occ.allIncSup[4], occ.allIncSup[3], (x - lastX) / 180.f);
        lastX = x;
        return true;
    case 1503:
        occ.allIncInf[4] = PointXYZ{occ.allIncInf[4].x + x - occ.allIncInf[3].x, occ.allIncInf[4].y + y - occ.allIncInf[3].y, 0.f};
        occ.allIncInf[3] = PointXYZ{x, y, 0.f};
        return true;
    case 1504:
        // The difference is taken the other way round from the upper incisor, so the same pointer
        // movement turns the lower one in the opposite sense.
        TurnAbout(occ.allIncInf[4], occ.allIncInf[3], (lastX - x) / 180.f);
        lastX = x;
        return true;
    // The lower arch: its first side is drawn d lower, its mirrored side d higher.
    case 1601:
        // The shift is removed before storing, because the upper view uses the same points. With d
        // 20 and the axis at 200, a pointer at y 170 stores 150 and mirrors to 250, which this
        // view shows at 230.
        SetMirrored(arco[1], arco[3], x, y - d, s);
        return true;
    case 1602:
        SetMirrored(arco[2], arco[4], x, y - d, s);
        return true;
    case 1603:
        SetMirrored(arco[3], arco[1], x, y + d, s);
        return true;
    case 1604:
        SetMirrored(arco[4], arco[2], x, y + d, s);
        return true;
    case 1605:
        // The handle hangs on arco[1], shown d lower, so both the point and the shift are
        // subtracted to leave the bare offset.
        arco[5] = PointXYZ{x - arco[1].x, y - arco[1].y - d, 0.f};
        return true;
    case 1606:
        arco[6] = PointXYZ{x - arco[2].x, y - arco[2].y - d, 0.f};
        return true;
    case 1701:
        SetMirrored(arco[1], arco[3], x, y, s);
        return true;
    case 1702:
        SetMirrored(arco[2], arco[4], x, y, s);
        return true;
    case 1703:
        SetMirrored(arco[3], arco[1], x, y, s);
        return true;
    case 1704:
        SetMirrored(arco[4], arco[2], x, y, s);
        return true;
    case 1705:
        arco[5] = PointXYZ{x - arco[1].x, y - arco[1].y, 0.f};
        return true;
    case 1706:
        arco[6] = PointXYZ{x - arco[2].x, y - arco[2].y, 0.f};
        return true;
    case 1610: case 1710:
        // Only inside the rectangle between the side's anterior point and the incisal point.
        if (!(arco[2].x < x && x < arco[0].x && arco[2].y < y && y < arco[0].y))
            return false;
        // Measured from the same two points HandlesOf adds it to, so both components are positive
        // inside the rectangle.
        occ.curvatura = PointXYZ{x - arco[2].x, arco[0].y - y, 0.f};
        return true;
    default:
        return false;
    }
}

} // namespace Byx
