/*
 * Moves a recording's reference points, upper molars and motion samples into a frame built from
 * three calibration points. TranslateSpace checks those points first, then logs the recorded tooth
 * distances, and only then writes results. Landmarks are written to separate slots, but samples
 * are overwritten in place, so it must run once per loaded recording: a second run would map the
 * samples again.
 */
#include "zelk/zebris/JawMotionData.h"

#include "zelk/math/VectorD.h"
#include "zelk/utils/Log.h"

#include <cmath>

namespace Zebris {

namespace {

using Zelk::Math::VectorD;

double LandmarkDistance(const Zelk::Math::Point& a, const Zelk::Math::Point& b)
{
    return (VectorD(a) - VectorD(b)).Length();
}

} // namespace

JawMotionData::JawMotionData() = default;

bool JawMotionData::TranslateSpace()
{
    const VectorD c1(landmarks[CalibrationRight]);
    const VectorD c2(landmarks[CalibrationLeft]);
    const VectorD c3(landmarks[CalibrationStatic]);
    const VectorD u = c3 - c2;
    const VectorD v = c1 - c2;
    const VectorD normal = u.Cross(v);
    // The length of the cross product is |u| |v| sin(angle), so the relative test below asks for a
    // sine above 1e-9. Coincident points give 0 and fail as well.
    const double area = normal.Length();
    // Relative to the sides, so a small calibration is not taken for a degenerate one; NaN fails too.
    if (!(area > 1e-9 * u.Length() * v.Length()) || !(area > 0.0) || !std::isfinite(area)) {
        Zelk::Utils::Log("JawMotionData::TranslateSpace the calibration points do not span a plane");
        return false;
    }
    const VectorD middle = c1 + (c2 - c1) * 0.5;
    // The check above keeps the third point off the line through the first two, so this length is
    // not zero.
    const VectorD a = c3 - middle;
    const VectorD axisY = a * (1.0 / a.Length());
    const VectorD axisZ = normal * (1.0 / area);
    const VectorD cross = axisY.Cross(axisZ);
    // Y lies in the calibration plane and Z is its normal, so the three axes form a right-handed
    // orthonormal frame. For c1 (1,0,0), c2 (-1,0,0) and c3 (0,1,0), Y is (0,1,0), Z is (0,0,-1)
    // and X is (-1,0,0).
    const VectorD axisX = cross * (1.0 / cross.Length());
    // The translation by the midpoint acts before the rotation onto the calibration axes.
    const auto map = [&](const Zelk::Math::Point& p) {
        const VectorD moved = VectorD(p) + middle;
        return Zelk::Math::Point(float(axisX.Dot(moved)), float(axisY.Dot(moved)), float(axisZ.Dot(moved)));
    };

    // These references point at slots from 5 upwards, while the results go to slots 0 to 4, so
    // they still read recorded positions after the writes begin.
    const Zelk::Math::Point& incisal = landmarks[IncisalPoint];
    const Zelk::Math::Point& m17 = landmarks[UpperRightMolar];
    const Zelk::Math::Point& m27 = landmarks[UpperLeftMolar];
    const Zelk::Math::Point& m37 = landmarks[LowerLeftMolar];
    const Zelk::Math::Point& m47 = landmarks[LowerRightMolar];
    Zelk::Utils::Log("JawMotionData::TranslateSpace 17-27 %.3f Inci-27 %.3f Inci-17 %.3f 37-47 %.3f 17-47 %.3f "
                     "27-47 %.3f 17-37 %.3f 27-37 %.3f Inci-37 %.3f Inci-47 %.3f",
        LandmarkDistance(m17, m27), LandmarkDistance(incisal, m27), LandmarkDistance(incisal, m17), LandmarkDistance(m37, m47), LandmarkDistance(m17, m47),
        LandmarkDistance(m27, m47), LandmarkDistance(m17, m37), LandmarkDistance(m27, m37), LandmarkDistance(incisal, m37), LandmarkDistance(incisal, m47));

    landmarks[Right] = map(landmarks[CalibrationRight]);
    landmarks[Left] = map(landmarks[CalibrationLeft]);
    landmarks[StaticPoint] = map(landmarks[CalibrationStatic]);
    landmarks[UpperRightMolarTransformed] = map(m17);
    landmarks[UpperLeftMolarTransformed] = map(m27);
    for (auto& recording : recordings)
        for (JawMotionSample& sample : recording)
            for (Zelk::Math::Point& point : sample.points)
                point = map(point);
    return true;
}

} // namespace Zebris
