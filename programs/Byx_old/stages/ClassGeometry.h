#pragma once

#include <QString>

namespace ByxOld::ClassGeometry {

// The occlusal views' frame: the left edge of the upper view, the top edges of both, the scale in
// drawing units per millimetre.
struct Frame {
    double left = 0.0;
    double upperTop = 0.0;
    double lowerTop = 0.0;
    double scale = 1.0;
};

enum Row { RightMolar, RightCanine, LeftMolar, LeftCanine };

// The reference direction of a row: its slope, and the share of the distance the upper point is
// moved back by before the sign is taken (0 for none).
struct Rule {
    double k = 0.0;
    double q = 0.0;
};
Rule RuleOf(Row row, bool ownUpper);

// How far (mm) the lower point lies mesial to the upper one along the row's direction; negative
// when distal.
double Displacement(double xu, double yu, double xl, double yl, const Frame& frame, const Rule& rule);

// The class a displacement gives: class 1 from 2.5 up to 4.5 mm (4.5 itself only where closedTop),
// class 2 below with the millimetres to 3.5, class 3 above with the millimetres past 3.5.
QString ClassText(double e, bool closedTop);

} // namespace ByxOld::ClassGeometry
