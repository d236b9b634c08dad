#pragma once

#include "zelk/arches/ArchToothTable.h"
#include "zelk/math/Point.h"

#include <vector>

namespace Zelk::Math {
class Matrix;
class Plane;
class Vector;
} // namespace Zelk::Math

namespace Zelk::Arches {

class ArchToothMarks;

// The arch of the force-vector method: per jaw an arch form as a polyline and the teeth picked in
// pairs (two points per tooth). Recompute lays the teeth end to end along the arch form with their
// picked widths and the tables' spaces; the laid pairs give every tooth its placement.
struct GavartArch {
    // The arch forms, from the second side's hind end to the first side's hind end.
    std::vector<Math::Point> upperPoints;
    std::vector<Math::Point> lowerPoints;
    // Picked pairs: 0 upper second side (11..18), 1 upper first side (21..28), 2 lower second side
    // (41..48), 3 lower first side (31..38); pair k is the k-th tooth from the central incisor. A pair
    // closer than 0.01 is a missing tooth.
    std::vector<Math::Point> pointLists[4];
    ArchToothTable upperTable { 8, 0 };
    ArchToothTable lowerTable { 16, 24 };
    // Laid pairs in the order and shape of pointLists; only Recompute writes them.
    std::vector<Math::Point> laidPoints[4];

    // All four picked lists hold points.
    bool IsComplete() const;
    // Lays out both jaws again.
    void Recompute();

    // The table of the tooth kind (type code / 256) and its tooth id; 99999 for a kind without an
    // entry (third molars included), which the tables ignore.
    ArchToothTable& GetTableOfKind(int toothKind, int& toothId);
    // value kind 1 mesial space, 2 distal space, of a tooth type code; writing lays out again. The
    // caller records the undo step (a HistoryCommandGavartArch) before.
    void SetToothValue(int toothType, int kind, float value);
    float GetToothValue(int toothType, int kind) const;
    float GetToothGap(int toothKind) const;
    void SetToothGap(int toothKind, float value);
    void ClearGaps();
    void CopyFrom(const GavartArch& other);

    // The plane through the front and the hindmost common pairs of both jaws; a default plane while
    // the arch is not complete.
    Math::Plane GetOcclusalPlane() const;
    // The placement of a tooth kind on the laid arch: x along the tooth towards the polyline's start,
    // z about normal; the identity while not complete or for a kind without a position.
    Math::Matrix GetToothMatrix(int toothKind, const Math::Vector& normal) const;

    // The type code of the tooth whose mark lies within reach of (x, y) on the screen (m takes the
    // scene there): the upper jaw's teeth first, then the lower's; -1 for none or without marks.
    int FindToothMarkAt(float x, float y, const Math::Matrix& m) const;

    // Needs the view's OpenGL context. The tooth marks are drawn when the scene gives them.
    void RenderUpper() const;
    void RenderLower() const;

    // Where the scene shows its bracketed teeth; not owned, not copied by CopyFrom.
    const ArchToothMarks* toothMarks = nullptr;
};

} // namespace Zelk::Arches
