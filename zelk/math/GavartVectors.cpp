/*
 * Keeps a list of input codes, resolves them to positions through the scene, and derives a
 * resultant, its point of application and a moment. A change of inputs runs Recalculate, which
 * computes first and then hands the object to the scene, so UpdateResults sees fresh values. The
 * slots change one setting and go straight to the scene. The place of a code in the input list
 * decides its role, and the static helpers work on their arguments alone.
 */
#include "zelk/math/GavartVectors.h"

#include "zelk/math/GavartVectorsScene.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace Zelk::Math {

namespace {

Vector Cross(const Point& a, const Vector& b) { return Vector(a).Cross(b); }

std::wstring Translate(const char* text)
{
    return QCoreApplication::translate("GavartVectors", text).toStdWString();
}

} // namespace

GavartVectors::GavartVectors(const QString& calculationName, GavartVectorsScene* calculationScene)
    : scene(calculationScene), name(calculationName)
{
}

GavartVectors::~GavartVectors()
{
    // The scene removes the objects; its removal calls back RemoveInput, which this flag quiets.
    destroying = true;
    segments.clear();
}

void GavartVectors::AddInput(unsigned code)
{
    if (scene) {
        if (operation == CoupleReplacement) {
            static const char* const kNames[] = { QT_TRANSLATE_NOOP("GavartVectors", "Resultant"),
                QT_TRANSLATE_NOOP("GavartVectors", "First point"),
                QT_TRANSLATE_NOOP("GavartVectors", "Second point") };
            // Runs before the code is appended, so the current size is the new input's index. A
            // fourth input, the extra vector, has no entry in the table and keeps its name.
            if (inputs.size() < 3)
                scene->RenameObject(code, Translate(kNames[inputs.size()]));
        } else if (operation == Substraction) {
            scene->RenameObject(code, Translate(inputs.empty() ? "Minuend" : "Subtrahend"));
        }
    }
    inputs.push_back(code);
    Recalculate();
}

void GavartVectors::RemoveInput(unsigned code)
{
    const auto it = std::find(inputs.begin(), inputs.end(), code);
    if (it != inputs.end())
        inputs.erase(it);
    Recalculate();
}

bool GavartVectors::CanAddVector() const
{
    // A couple replacement takes its inputs in a fixed order: a vector, two points, then one more
    // vector. Together with CanAddPoint this accepts exactly one kind at sizes 0 to 3 and nothing
    // from 4 on.
    return operation != CoupleReplacement || inputs.empty() || inputs.size() == 3;
}

bool GavartVectors::CanAddPoint() const
{
    return operation == CoupleReplacement && (inputs.size() == 1 || inputs.size() == 2);
}

QString GavartVectors::GetOperationName() const
{
    switch (operation) {
    case Sum:
        return QCoreApplication::translate("GavartVectors", "[Sum]");
    case Substraction:
        return QCoreApplication::translate("GavartVectors", "[Substraction]");
    case CoupleReplacement:
        return QCoreApplication::translate("GavartVectors", "[Couple replacement]");
    default:
        return QCoreApplication::translate("GavartVectors", "[Unknown]");
    }
}

void GavartVectors::Recalculate()
{
    if (destroying)
        return;
    Calculate();
    if (scene)
        scene->UpdateResults(*this);
}

void GavartVectors::Calculate()
{
    if (operation == CoupleReplacement)
        CalculateCouplePart();
    else
        CalculateSumPart();
}

void GavartVectors::CalculateCouplePart()
{
    // The second point is not needed for these values, so two inputs are enough. On either early
    // return the values of the previous calculation stay in place.
    if (inputs.size() < 2 || !scene)
        return;
    Point start, tip, first;
    if (!scene->GetVectorObject(inputs[0], start, tip) || !scene->GetObjectPosition(inputs[1], first))
        return;
    centerPoint = first;
    applicationPoint = start;
    resultant = Vector(tip - start);
    displaySegment = { start, tip };
    // Equals (start - first) x resultant. With start (2, 0, 0), resultant (0, 3, 0) and first (1,
    // 0, 0), the z parts are 6 - 3 = 3.
    moment = Cross(start, resultant) + Cross(first * -1.0f, resultant);
}

void GavartVectors::CalculateSumPart()
{
    segments.clear();
    Vector sum, momentAtOrigin;
    Point startSum;
    int pairs = 0;
    for (std::uint32_t code : inputs) {
        Point start, tip;
        if (!scene || !scene->GetVectorObject(code, start, tip))
            continue;
        segments.push_back(start);
        segments.push_back(tip);
        const Vector v(tip - start);
        const Vector m = Cross(start, v);
        // Codes the scene cannot resolve are skipped and not counted, so the first vector found is
        // added in either mode; a subtraction then takes away the later ones.
        if (pairs == 0 || operation == Sum) {
            sum += v;
            momentAtOrigin += m;
        } else {
            sum -= v;
            momentAtOrigin -= m;
        }
        startSum += start;
        ++pairs;
    }
    resultant = sum;
    // Without any resolved vector the default point is used, which avoids dividing by zero.
    const Point meanStart = pairs > 0 ? startSum * (1.0f / float(pairs)) : Point();
    applicationPoint = FindApplicationPoint(momentAtOrigin, sum, meanStart);

    // A sum shows the resultant at its application point, while a subtraction shows the first
    // vector found, whose ends are segments[0] and segments[1]. The moment below is taken from
    // this displayed arrow, not from the resultant.
    if (operation == Sum)
        displaySegment = { applicationPoint, applicationPoint + sum };
    else if (pairs > 0)
        displaySegment = { segments[0], segments[1] };
    else
        displaySegment = { applicationPoint, applicationPoint };

    const Vector w(displaySegment[1] - displaySegment[0]);
    const Vector a = Cross(displaySegment[0], w);
    Point center;
    // The third result is the centre of resistance. Until it exists, the last centerPoint is used.
    if (results.size() > 2 && scene && scene->GetObjectPosition(results[2], center))
        centerPoint = center;
    moment = a + Cross(centerPoint * -1.0f, w);
}

Point GavartVectors::FindApplicationPoint(const Vector& m, const Vector& r, const Point& b)
{
    // The points P where the moment M - P x R is least form the central axis P0 + t R, with
    // P0 = (R x M) / |R|^2; the one nearest b is wanted.
    const double rx = r.x, ry = r.y, rz = r.z;
    const double rr = rx * rx + ry * ry + rz * rz;
    // The negated test also catches NaN. A zero resultant has no central axis, so b is returned.
    if (!(rr > 0.0) || !std::isfinite(rr))
        return b;
    const double p0x = (ry * m.z - rz * m.y) / rr;
    const double p0y = (rz * m.x - rx * m.z) / rr;
    const double p0z = (rx * m.y - ry * m.x) / rr;
    // Projects b onto the axis. For R = (0, 2, 0), M = (0, 0, 6) and b = (1, 5, 0), P0 is (3, 0,
    // 0), t is 10 / 4 = 2.5 and the result is (3, 5, 0).
    const double t = ((b.x - p0x) * rx + (b.y - p0y) * ry + (b.z - p0z) * rz) / rr;
    return Point(float(p0x + t * rx), float(p0y + t * ry), float(p0z + t * rz));
}

Point GavartVectors::FindApplicationPointByGridSearch(const Vector& m0, const Vector& r, const Point& b)
{
    float bestMoment = 999999.0f;
    float bestDistance = 999999.0f;
    Point best;
    // Steps of 0.25 are exact in binary, so each axis has 240 values from -30 to 29.75, nearly 14
    // million points in all.
    for (float x = -30.0f; x < 30.0f; x += 0.25f) {
        for (float y = -30.0f; y < 30.0f; y += 0.25f) {
            for (float z = -30.0f; z < 30.0f; z += 0.25f) {
                const Point p(x, y, z);
                const float m = float((m0 + Cross(p * -1.0f, r)).Length());
                const float d = float(Vector(b - p).Length());
                if (m < bestMoment || (m == bestMoment && d < bestDistance)) {
                    bestMoment = m;
                    bestDistance = d;
                    best = p;
                }
            }
        }
    }
    return best;
}

CoupleForces GavartVectors::CalculateCouple(const Point& start, const Point& tip, const Vector& extra,
    const Point& p1, const Point& p2, float angle, const Vector& forceMoment)
{
    CoupleForces out;
    const Vector d = Vector(tip - start) + extra;

    // The force plane through S, T and P1, normal (P1 - S) x (T - S).
    Vector normal = Vector(p1 - start).Cross(Vector(tip - start));
    // P1 has to lie off the line through S and T, since otherwise the cross product is zero and
    // defines no plane.
    normal.Normalize();
    out.secondPointDistance = std::fabs(Vector(p2 - start).Dot(normal));

    // The couple's direction lies in the force plane, perpendicular to P1P2, turned about the
    // normal by the same rotation matrix that places the couple's arrows.
    Vector c = Vector(p2 - p1).Cross(normal * -1.0f);
    c.Normalize();
    const Matrix rotation = Matrix::Rotation(normal, angle);
    // Applies only the upper 3 x 3 of the column-major matrix, as c is a direction.
    Vector j(float(rotation.m[0] * c.x + rotation.m[4] * c.y + rotation.m[8] * c.z),
        float(rotation.m[1] * c.x + rotation.m[5] * c.y + rotation.m[9] * c.z),
        float(rotation.m[2] * c.x + rotation.m[6] * c.y + rotation.m[10] * c.z));
    j.Normalize();

    // Since j has unit length, this is the distance between the parallel lines of action. If P1P2
    // lies in the plane with length 4, the arm is 4 at angle 0 and 2 at 60 degrees, so a moment of
    // 8 needs forces of 2 and 4.
    out.arm = float(j.Cross(Vector(p2 - p1)).Length());
    const double force = out.arm > 0.0f ? forceMoment.Length() / out.arm : 0.0;
    out.coupleAtFirst = j * float(force);
    out.coupleAtSecond = j * float(-force);
    // The two couple forces cancel, so forceAtFirst plus coupleAtSecond is again d.
    out.forceAtFirst = out.coupleAtFirst + d;
    return out;
}

Matrix GavartVectors::GetMomentMatrix(Point center, const Point& start, const Point& tip)
{
    // A centre on the arrow's start would leave only two distinct points for the plane. The
    // shifted copy also serves as the translation below.
    if (center == start) {
        center.x += 0.01f;
        center.y += 0.01f;
        center.z += 0.01f;
    }
    Plane plane;
    plane.SetByPoints(center, start, tip);
    Matrix axes;
    axes.SetAxes(Vector(start - tip), plane.normal);
    axes.Invert();
    Matrix result;
    result.Translate(center.x, center.y, center.z);
    result.Multiply(axes);
    return result;
}

Matrix GavartVectors::GetMomentMatrix() const
{
    if (results.size() < 3 || inputs.empty() || !scene)
        return Matrix();
    const std::uint32_t arrow = operation == Sum ? results[0] : inputs[0];
    Point start, tip, center;
    if (!scene->GetVectorObject(arrow, start, tip) || !scene->GetObjectPosition(results[2], center))
        return Matrix();
    return GetMomentMatrix(center, start, tip);
}

unsigned GavartVectors::ChooseResultCode(const GavartVectorsScene& scene)
{
    Point unused;
    // A code counts as free when the scene finds no object under it.
    for (unsigned code = 100100; code <= 100198; code += 2) {
        if (!scene.GetObjectPosition(code, unused))
            return code;
    }
    return 100200;
}

Math::Color GavartVectors::MakeRandomColor(std::mt19937& rng)
{
    // The shift leaves 24 bits, which a float holds exactly, so a draw lies in [0, 1) and cannot
    // round up to 1.
    auto draw = [&rng]() { return float(rng() >> 8) * (1.0f / 16777216.0f); };
    // Separate statements fix the order of the draws, which function arguments would leave
    // unspecified.
    const float r1 = draw();
    const float r2 = draw();
    const float r3 = draw();
    return Math::Color(r3, r2, r1, 1.0f);
}

void GavartVectors::valueChanged(int angle)
{
    // Calculate does not read the angle, so the existing values are passed on without
    // recalculating.
    coupleAngle = float(angle);
    if (scene && !destroying)
        scene->UpdateResults(*this);
}

void GavartVectors::CutByPlane()
{
    cutEnabled = true;
    if (scene && !destroying)
        scene->UpdateResults(*this);
}

void GavartVectors::ClearCutByPlane()
{
    cutEnabled = false;
    if (scene && !destroying)
        scene->UpdateResults(*this);
}

} // namespace Zelk::Math
