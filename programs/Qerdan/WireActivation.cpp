/*
 * Converts the angles of a wire at two brackets into moments and force, and back again. Both
 * conversions first check the stiffness and the distance, then pick a near side, work with the
 * ratio of far to near, and hand the values back under A and B. The sign differences between the
 * conventions stay in small helpers, so the formulas are the same for both. Nothing is kept
 * between calls.
 */
#include "programs/Qerdan/WireActivation.h"

#include <QLocale>

#include <cmath>

namespace Qerdan {

namespace {

bool ActivationInputsValid(double ws, double distance, WireActivation::Result& result)
{
    result.error = WireActivation::DistanceError(distance);
    if (!result.error.isEmpty())
        return false;
    // A NaN stiffness would pass the comparison with zero, so it takes the finite test to refuse
    // it.
    if (!std::isfinite(ws) || ws <= 0.0) {
        result.error = QStringLiteral("The wire's stiffness (WS) must be greater than 0 (it is %1).").arg(ws);
        return false;
    }
    return true;
}

// The angle at A as the convention counts it.
double ActivationSideA(double thetaA, WireActivation::Convention convention)
{
    // Negation undoes itself, so the same call serves both for angles coming in and for angles
    // going out.
    return convention == WireActivation::Convention::Spring ? -thetaA : thetaA;
}

} // namespace

QString WireActivation::DistanceError(double distance)
{
    if (std::isfinite(distance) && distance >= kMinimumDistance)
        return QString();
    // The C locale keeps the decimal point whatever the system's language.
    const QLocale c = QLocale::c();
    return QStringLiteral("The interbracket distance is %1 mm: closer than %2 mm a wire gives no meaningful force.")
        .arg(std::isfinite(distance) ? c.toString(distance, 'f', 2) : QStringLiteral("?"),
            c.toString(kMinimumDistance, 'f', 1));
}

double WireActivation::OtherMoment(double force, double moment, double distance, Convention convention)
{
    // Solves Force for the missing moment: with Wire, a force of 10 over 10 mm and a moment of 60
    // leave 10 * 10 - 60 = 40. Spring gets the same 40 from a force of -10.
    return (convention == Convention::Wire ? force : -force) * distance - moment;
}

double WireActivation::Force(double ma, double mb, double distance, Convention convention)
{
    // The distance must not be zero; both conversions get here only after their inputs have
    // passed.
    const double force = (ma + mb) / distance;
    return convention == Convention::Wire ? force : -force;
}

WireActivation::Result WireActivation::AnglesToMoments(double thetaA, double thetaB, double ws, double distance,
    Convention convention)
{
    Result result;
    result.thetaA = thetaA;
    result.thetaB = thetaB;
    if (!ActivationInputsValid(ws, distance, result))
        return result;
    const double a = ActivationSideA(thetaA, convention);
    const double b = thetaB;
    if (a == 0.0 && b == 0.0) {
        result.ok = true;
        return result;
    }
    // The near side is the larger angle; the far one enters by its ratio to it.
    const bool nearA = std::fabs(a) >= std::fabs(b);
    const double nearAngle = nearA ? a : b, farAngle = nearA ? b : a;
    // The near angle cannot be zero here, since two zero angles have already returned, and the
    // ratio stays within -1 and 1.
    const double ratio = farAngle / nearAngle;
    const double nearMoment = (kFar * ratio + kNear) * ws * nearAngle / distance;
    // The logarithm's argument therefore runs from 0.4 to 2.6 and never reaches zero. Angles 10
    // and 0 with ws 10 over 10 mm give a ratio of 0, a near moment of 77.09 and a far one of 1.05
    // ln 1.5 times that, about 32.8.
    const double farMoment = kLogScale * std::log(std::fabs(kRatioScale * ratio + kRatioShift)) * nearMoment;
    result.ma = nearA ? nearMoment : farMoment;
    result.mb = nearA ? farMoment : nearMoment;
    result.force = Force(result.ma, result.mb, distance, convention);
    result.ok = true;
    return result;
}

WireActivation::Result WireActivation::MomentsToAngles(double ma, double mb, double ws, double distance,
    Convention convention)
{
    Result result;
    result.ma = ma;
    result.mb = mb;
    if (!ActivationInputsValid(ws, distance, result))
        return result;
    if (!std::isfinite(ma) || !std::isfinite(mb)) {
        result.error = QStringLiteral("The moments must be numbers.");
        return result;
    }
    // The force needs only the moments, so it is filled in even when the angles are refused
    // further down.
    result.force = Force(ma, mb, distance, convention);
    if (ma == 0.0 && mb == 0.0) {
        result.ok = true;
        return result;
    }
    const bool nearA = std::fabs(ma) > std::fabs(mb);
    const double nearMoment = nearA ? ma : mb, farMoment = nearA ? mb : ma;
    // far angle / near angle = (r - 1.5) / 1.1; the near angle without dividing by r - 1.5.
    const double r = std::exp(farMoment / (kLogScale * nearMoment));
    const double ratio = (r - kRatioShift) / kRatioScale;
    // Moments 1000 and -980 give r = 0.393 and a ratio of about -1.006, which would make the far
    // angle the larger one, so they are refused.
    if (ratio < -1.0) {
        const QLocale c = QLocale::c();
        result.error = QStringLiteral("The moments %1 and %2 gmm are too near a pure couple: no bend of the wire "
                                      "gives them. Increase the force or lower one of the moments.")
                           .arg(c.toString(ma, 'f', 1), c.toString(mb, 'f', 1));
        return result;
    }
    // With the ratio at -1 or more the bracketed sum is at least 3.85, so this never divides by
    // zero.
    const double nearAngle = distance * nearMoment / (ws * (kFar * ratio + kNear));
    const double farAngle = ratio * nearAngle;
    const double a = nearA ? nearAngle : farAngle;
    result.thetaA = ActivationSideA(a, convention);
    result.thetaB = nearA ? farAngle : nearAngle;
    result.ok = true;
    return result;
}

} // namespace Qerdan
