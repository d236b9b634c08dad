#pragma once

#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"
#include "zelk/mesh/SectionSegment.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Geometry {

// Where the arrangement on the wire puts one bracket.
struct WirePlacement {
    int toothIndex = 0;
    Math::Point wirePoint;
    float wireAngle = 0.0f; // degrees about z
    float distanceToPrevious = -1.0f;
    bool placed = false; // false: the tooth keeps its previous place
    bool distanceChanged = false;
};

// What the scene's treatment operations keep between calls and outside the undoable parameter
// block: the cut-teeth preview, the phantoms' kept matrices, the pivot anchors and the arrangement
// on the wire. Owned by the scene, one per scene. GUI thread, except the wire placements, which the
// arrangement job writes while the GUI thread waits.
class SceneTreatmentState {
public:
    // The cut-teeth preview is computed only while this is on.
    bool cutPreviewOn = false;
    // How many points on each side follow a dragged contour point: the segmentation tab's value,
    // kept outside the undoable parameter block.
    int contourNeighbourCount = 1;
    // Per tooth type code: the section of the last preview and each vertex's side of its plane
    // (-1, 0, 1).
    std::map<int, std::vector<Mesh::SectionSegment>> sectionSegments;
    std::map<int, std::vector<std::int8_t>> sideMarks;
    // Per phantom type code: the matrix it had before the initial position was shown; none kept
    // reads as the identity.
    std::map<int, Math::Matrix> phantomMatrices;
    // Anchors of the pivots in the item's own coordinates: pivot 2 and 3 of objects by type code,
    // pivot 2 of groups by group id.
    std::map<int, Math::Point> secondPivotAnchors;
    std::map<int, Math::Point> thirdPivotAnchors;
    std::map<int, Math::Point> groupPivotAnchors;

    // How many aligner stages the upper and the lower jaw have, and the stage the set-up slider
    // shows (0 to the larger count).
    int alignerStageCounts[2] = { 0, 0 };
    int currentAlignerStage = 0;
    // The stage ids between the initial and the final set-up, in their order.
    std::vector<std::uint32_t> intermediateStageIds;

    // The last arrangement on the wire: its switches and undo set, and what it computed (written by
    // the job, applied to the brackets on the GUI thread).
    bool wireCollisionCheck = false;
    bool wireReset = false;
    History::HistorySet* wireHistorySet = nullptr;
    std::vector<WirePlacement> wirePlacements;
};

} // namespace Zelk::Geometry
