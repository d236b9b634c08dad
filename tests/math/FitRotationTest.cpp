/*
 * Fits a rotation between paired point sets and compares it with the turn that made the pairs.
 * Exact rigid copies must give that turn back, a mirrored copy must still give determinant +1, and
 * noisy pairs must leave no larger squared error than the true turn. The helpers read just the 3x3
 * part of a matrix, so they ignore any translation.
 */
#include "zelk/math/FitRotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using Zelk::Math::FitRotation;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

namespace {

Matrix Turn(float x, float y, float z)
{
    Matrix m;
    m.RotateZ(z);
    m.RotateY(y);
    m.RotateX(x);
    return m;
}

double Determinant(const Matrix& m)
{
    const auto e = [&m](int row, int column) { return m.m[4 * column + row]; };
    return e(0, 0) * (e(1, 1) * e(2, 2) - e(1, 2) * e(2, 1)) - e(0, 1) * (e(1, 0) * e(2, 2) - e(1, 2) * e(2, 0))
        + e(0, 2) * (e(1, 0) * e(2, 1) - e(1, 1) * e(2, 0));
}

// Angle in degrees of the turn between two rotations.
double AngleBetween(const Matrix& a, const Matrix& b)
{
    // Summing products of matching entries gives 1 + 2 cos(angle): equal rotations give 3, so 0
    // degrees, and a quarter turn apart gives 1, so 90.
    double trace = 0.0;
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            trace += a.m[4 * column + row] * b.m[4 * column + row];
    // Rounding can push the cosine just past 1, where acos returns NaN, hence the clamp.
    return std::acos(std::max(-1.0, std::min(1.0, (trace - 1.0) / 2.0))) * 180.0 / M_PI;
}

// The mean is about (3.2, 1.5, 2.3), so a fit that skips centring shows up. The points do not
// share a plane, so no rotation can reproduce their mirror image.
const std::vector<Point> kSource = { Point(10, 2, 1), Point(-12, 4, 0), Point(3, -20, 2), Point(25, 8, -3),
    Point(-7, 15, 5), Point(0, 0, 9) };

} // namespace

TEST(FitRotation, RecoversTheTurnOfARigidCopyWhereverItStands)
{
    struct Case {
        float x, y, z;
    };
    for (const Case& c : { Case { 0, 0, 0 }, Case { 0, 0, 90 }, Case { 30, -45, 170 }, Case { 179, 5, -120 } }) {
        SCOPED_TRACE(c.z);
        const Matrix turn = Turn(c.x, c.y, c.z);
        std::vector<Point> target;
        // The shift is added after the turn, and the fit must cancel it.
        for (const Point& p : kSource)
            target.push_back(p * turn + Point(5, -3, 40));
        const Matrix fitted = FitRotation(kSource.data(), target.data(), kSource.size());
        EXPECT_LT(AngleBetween(fitted, turn), 1e-3);
        EXPECT_NEAR(Determinant(fitted), 1.0, 1e-9);
    }
}

TEST(FitRotation, AMirroredSetStillGivesAProperRotation)
{
    // The best length-keeping map here is a reflection with determinant -1, which the fit must not
    // return.
    std::vector<Point> mirrored;
    for (const Point& p : kSource)
        mirrored.push_back(Point(-p.x, p.y, p.z));
    const Matrix fitted = FitRotation(kSource.data(), mirrored.data(), kSource.size());
    EXPECT_NEAR(Determinant(fitted), 1.0, 1e-9);
}

TEST(FitRotation, NoisyPairsGetTheLeastSquaresTurnAndTooFewPairsTheIdentity)
{
    std::mt19937 random(7);
    std::normal_distribution<float> noise(0.0f, 0.1f);
    const Matrix turn = Turn(10, 20, 30);
    std::vector<Point> target;
    for (const Point& p : kSource)
        target.push_back(p * turn + Point(noise(random), noise(random), noise(random)));
    const Matrix fitted = FitRotation(kSource.data(), target.data(), kSource.size());
    EXPECT_LT(AngleBetween(fitted, turn), 1.0);
    // No turn about the means fits better: neither the true one nor small turns away from the fit.
    const auto residual = [&](const Matrix& r) {
        // Subtracting both means removes the best translation, leaving the rotation as the sole
        // source of error.
        Point ps, qs;
        for (std::size_t i = 0; i < kSource.size(); ++i)
            ps += kSource[i], qs += target[i];
        ps *= 1.0f / kSource.size();
        qs *= 1.0f / kSource.size();
        double sum = 0.0;
        for (std::size_t i = 0; i < kSource.size(); ++i) {
            const Point d = (kSource[i] - ps) * r - (target[i] - qs);
            sum += double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z;
        }
        return sum;
    };
    EXPECT_LE(residual(fitted), residual(turn) + 1e-6);
    // Both signs are tried because a minimum must not drop on either side.
    for (float nudge : { -0.3f, 0.3f }) {
        Matrix away = fitted;
        away.RotateX(nudge);
        EXPECT_LE(residual(fitted), residual(away) + 1e-6);
        away = fitted;
        away.RotateZ(nudge);
        EXPECT_LE(residual(fitted), residual(away) + 1e-6);
    }
    // One pair fixes no direction once centred.
    EXPECT_EQ(FitRotation(kSource.data(), target.data(), 1), Matrix());
}
