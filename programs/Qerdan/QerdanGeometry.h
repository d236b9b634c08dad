#pragma once

#include "zelk/math/MathConstants.h"

#include <QPointF>
#include <QString>

namespace Qerdan {

// The plane geometry of the calculation program, one module for the common code, the units and the
// elements: picture pixels with y downward, angles in radians, so a positive angle turns clockwise on
// the screen. The program's own edges are kept: pi taken as 3.14159 where the old routines did, and
// Arcsin(-1) giving three half turns.
class Geometry {
public:
    static constexpr double kPi = Zelk::Math::kPiTo5Places;

    // 0.001 for |x| < 0.001 (the sign is lost), else x; guards every division by a length or force.
    static float NonZero(float x);
    static double P2Cx(double r, double t);
    static double P2Cy(double r, double t);
    static double C2Pr(double x, double y);
    // The angle of (x, y) in (-pi, pi]; 3.14159 on the negative x axis and for (0, 0).
    static double C2Pt(double x, double y);
    // C2Pt(x, -y): the angle counted counter-clockwise on the screen.
    static double NewC2Pt(double x, double y);
    static double Arcsin(double x);
    static double RuotaPuntoX(double xP, double yP, double xC, double yC, double a);
    static double RuotaPuntoY(double xP, double yP, double xC, double yC, double a);
    static QPointF RuotaPunto(const QPointF& p, const QPointF& centre, double a);
    static double Distanza(const QPointF& a, const QPointF& b);
    // Brings an angle into [-pi, pi) by one full turn at most.
    static double SimplyAngle(double a);
    // The direction of p->q in degrees, 0 to 360 counter-clockwise on the screen.
    static double AngoloDirezione(const QPointF& p, const QPointF& q);
    // Inside the box spanned by a and b, borders included.
    static bool PuntoInterno(const QPointF& p, const QPointF& a, const QPointF& b);
    // Inside the segment's box and nearer than 4 to the segment.
    static bool PuntoSullaLinea(const QPointF& p, const QPointF& a, const QPointF& b);
    // The number text in radians as degrees: "#,##0." and the decimals' zeros, then the degree sign;
    // with 0 decimals the text keeps its decimal point. Empty for a text that is no number.
    static QString RadToGrad(const QString& radians, int decimals);
};

} // namespace Qerdan
