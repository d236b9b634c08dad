#pragma once

#include "zelk/geometry/ToothDistances.h"

#include <QString>

#include <array>
#include <map>
#include <vector>

namespace Zelk::Geometry {
class Geometry;
} // namespace Zelk::Geometry

namespace Zelk::Components {

// Everything the aligner report prints, copied out of the scene on the GUI thread so that the
// report's own thread never reads the scene while the views paint it.
struct AlignerReportData {
    struct Tooth {
        bool present = false;
        int stageCount = 0; // aligner positions
        // Movement into each step: millimetres and degrees; index = step.
        std::vector<float> translations;
        std::vector<float> rotations;
        int attachments = 0;
    };
    // The table row of one tooth at the final set-up step.
    struct TableRow {
        QString tooth;
        QString displacement;
        QString rotation;
        QString intrusionExtrusion;
    };

    // By FDI number: the 28 teeth 11-17, 21-27, 31-37, 41-47.
    std::map<int, Tooth> teeth;
    int upperMaximum = 0;
    int lowerMaximum = 0;
    float maxMove = 0.25f;
    float maxRotation = 2.0f;
    // The aligner distance rows; a row's id is its step.
    std::vector<Geometry::ToothDistances> distanceRows;
    // Tooth index 0..31 (wisdom teeth included).
    std::array<TableRow, 32> table;

    int StageCount() const { return upperMaximum > lowerMaximum ? upperMaximum : lowerMaximum; }
    // A tooth of the chart map; null for any other number and for an absent tooth.
    const Tooth* Find(int fdi) const;
    const Geometry::ToothDistances* FindRow(int step) const;
};

// Reads the scene. The table's values are those at the final set-up step; the scene's step is set
// back before this returns, and nothing else of the scene changes. GUI thread.
AlignerReportData CollectAlignerReportData(Geometry::Geometry& scene);

// The stripping a distance asks for: an overlap (negative distance) in tenths of a millimetre,
// half a tenth rounding up; a gap needs none.
float AlignerStrippingValue(float distance);
// How much of the allowed per-step movement a step uses, rounded to hundredths.
double AlignerMovementRatio(float translation, float rotation, float maxMove, float maxRotation);

} // namespace Zelk::Components
