#pragma once

#include <QString>

namespace Qerdan {

// The empirical model of a straight wire engaged in two brackets: the relative angles of the wire at
// bracket A and B (degrees), the moments there (gmm) and the force (g), for a wire of stiffness
// number ws at a distance between the brackets (mm). The bracket whose angle is the larger carries
// the larger moment (the near side); the far angle enters by the ratio of the two.
//
// The wire calculator counts the force as (MA + MB) / L. The spring calculator counts it the other
// way, -(MA + MB) / L, and measures the angle at A from the other side, so its angle at A is the
// wire calculator's negated; both share the one model below.
class WireActivation {
public:
    static constexpr double kFar = 3.853;
    static constexpr double kNear = 7.7089;
    static constexpr double kLogScale = 1.05;
    static constexpr double kRatioScale = 1.1;
    static constexpr double kRatioShift = 1.5;
    // Below this distance between the brackets (mm) the model divides by almost nothing: its moments
    // and forces are numbers without meaning.
    static constexpr double kMinimumDistance = 0.5;

    enum class Convention { Wire, Spring };

    struct Result {
        bool ok = false;
        QString error; // why not, naming the value
        double thetaA = 0, thetaB = 0; // degrees
        double ma = 0, mb = 0; // gmm
        double force = 0; // g, at bracket A (minus it at B)
    };

    // The moments of a wire bent by the angles; two zero angles give no moments. Refused: a distance
    // below kMinimumDistance or a stiffness that is not positive.
    static Result AnglesToMoments(double thetaA, double thetaB, double ws, double distance, Convention convention);
    // The angles that give the moments, with the force they make. Two zero moments give straight
    // ends. Refused: a distance below kMinimumDistance, a stiffness that is not positive, and moments so near a pure couple
    // (the smaller against the larger below 1.05 ln 0.4, about -0.96) that no bend gives them.
    static Result MomentsToAngles(double ma, double mb, double ws, double distance, Convention convention);

    // The moment at the other bracket for a force at A and the moment at one bracket.
    static double OtherMoment(double force, double moment, double distance, Convention convention);
    static double Force(double ma, double mb, double distance, Convention convention);
    // Why the distance gives no meaningful force; empty when it does.
    static QString DistanceError(double distance);
};

} // namespace Qerdan
