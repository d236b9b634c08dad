#pragma once

#include "programs/plexa/PlexaTypes.h"

#include <map>
#include <vector>

namespace Plexa::Models {

// One tooth's mesio-distal width: its extent along the arch's tangent at its centre, with the two
// vertices that bound it (mesial first).
struct ToothWidth {
    int tooth = 0;
    double width = 0;
    CMyPoint mesial;
    CMyPoint distal;
};

// The vertices of each tooth of one jaw, by FDI number, in model coordinates.
using ToothVertices = std::map<int, std::vector<CMyPoint>>;

// The widths of the teeth present, in the order of the arch from the right end to the left end. The
// tangent at a tooth runs in the occlusal (x-y) plane from the centre of the tooth before it to the
// centre of the tooth after it on the arch; an end tooth uses its one neighbour, a lone tooth the x
// axis. upper chooses the order 18..11, 21..28, else 48..41, 31..38.
std::vector<ToothWidth> MeasureToothWidths(const ToothVertices& teeth, bool upper);

} // namespace Plexa::Models
