#pragma once

#include "zelk/math/Point.h"

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Geometry {

class Geometry;

// The standard measurement points of a phantom tooth model, in the model's own millimetres.
struct PhantomToothPoints {
    int toothCode; // FDI number, + 256 for the lower jaw
    int measurementPointCount; // 3 for incisors and canines, 4 for the others
    Math::Point measurementPoints[4];
    Math::Point firstWidthPoint;
    Math::Point secondWidthPoint;
};

// The row of a tooth code, or null for a code that is not one of the 32 teeth.
const PhantomToothPoints* FindPhantomToothPoints(int toothCode);

// Gives the tooth of that type code the standard points of its phantom model: the bracket data's
// measurement and reference points and the tooth's width measurement, with undo into set. Nothing
// for a tooth without bracket data or a code outside the table.
void SetPhantomMeasuremenst(Geometry& scene, int type, History::HistorySet* set);

} // namespace Zelk::Geometry
