#pragma once

#include "zelk/arches/ArchCurve.h"

namespace Zelk::Brackets {
class ToothPrescription;
}

namespace Zelk::Geometry {

class GeometryObject;

// What laying one tooth out on the arch curves reads: the tooth, the prescription of the operation
// and both jaws' Bolton points. Nothing is owned.
struct ToothLayoutRequest {
    const GeometryObject* tooth = nullptr;
    const Brackets::ToothPrescription* prescription = nullptr;
    const Arches::ArchCurve::ToothEnds* upper = nullptr;
    const Arches::ArchCurve::ToothEnds* lower = nullptr;
    // Leaves the tip and the in/out value out and centres the tooth between its spaced width points.
    bool withoutTipAndInOut = false;
};

} // namespace Zelk::Geometry
