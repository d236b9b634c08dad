#pragma once

#include "programs/Byx/ProjectRecord.h"

#include <QString>
#include <QVariant>

namespace Byx {

// The plane geometry of the arch-diagram drawings: picture pixels with y growing downwards, angles in
// radians (positive turns towards positive y, clockwise on the screen).
class PlaneGeometry {
public:
    static double ModuloVettore(float x, float y);
    static double DistanzaPunti(float x1, float y1, float x2, float y2);
    static double PolareX(float r, float a);
    static double PolareY(float r, float a);
    // The vector's angle, from -pi to 3pi/2: the negative y axis gives 3pi/2, the third quadrant
    // -pi..-pi/2. Callers only take sines and cosines of sums of such angles.
    static double C2Pt(float dx, float dy);
    static float AngoloTraPunti(float x1, float y1, float x2, float y2);
    // (x, y) turned about (cx, cy) by a.
    static float RuotaX(float x, float y, float cx, float cy, float a);
    static float RuotaY(float x, float y, float cx, float cy, float a);
    static float Arcsin(float x);
    // The point turned about the origin by the symmetry axis's angle, back (z 0).
    static PointXYZ RuotaPunto(const ProjectRecord& record, const PointXYZ& p);
    // The point of the upper picture in the aligned picture (1.3 times the picture, 15 % margins).
    static PointXYZ RuotaTraslaPunto(const ProjectRecord& record, const PointXYZ& p);
    // Pixels as millimetres at the record's scale, one decimal, halves to even, in the locale's
    // number form; empty without a scale.
    static QString Mis(const ProjectRecord& record, double pixels);
    // The angle text (radians, in the locale's number form) in degrees with the given decimals and
    // "°"; the factor is 180 / 3.14159 as the reports have always used.
    static QString FormatoGradi(const QString& radians, int decimals);
    // Rounds to the given decimals with halves going to the even neighbour.
    static double RoundHalfEven(double value, int decimals);
};

} // namespace Byx
