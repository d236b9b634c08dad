/*
 * Builds the matrices for the bracket, tooth, measurement and reference frames from the stored
 * points, and carries catalogue meshes through a given matrix. Each frame is made of two
 * directions and a centre handed to AxesThenShift. The directions come from cross products of the
 * long axis, the line between the reference points and, for one frame, the plane of the
 * measurement points. Nothing here changes the bracket's state; results go out through return
 * values and reference parameters.
 */
#include "zelk/brackets/ToothBracket.h"

#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"
#include "zelk/math/ValueForms.h"
#include "zelk/math/Vector.h"

#include <algorithm>

namespace Zelk::Brackets {

namespace {

Math::Matrix AxesThenShift(const Math::Vector& a, const Math::Vector& b, const Math::Point& centre)
{
    Math::Matrix result;
    result.SetAxes(a, b);
    // The centre goes in negated. Axes and shift do not commute in general, so their order is part
    // of the result.
    result.Translate(-centre.x, -centre.y, -centre.z);
    return result;
}

// Moves the points alone; whatever else the mesh holds stays as it was loaded. When nothing was
// found, out is not touched here.
bool TakeThrough(bool found, const Math::Matrix& m, BracketMesh& out)
{
    if (!found)
        return false;
    for (Math::Point& p : out.points)
        p = p * m;
    return true;
}

} // namespace

bool ToothBracket::IsLingual() const
{
    // A nonzero m_lingual decides by itself; the catalogue is asked only when it is 0.
    return m_lingual != 0 || BracketCatalogue::IsLingual(m_settings.library, m_settings.type, m_settings.tork);
}

Math::Matrix ToothBracket::GetBracketMatrix(const Math::Matrix& tooth) const
{
    const Math::Point m0 = (GetSortedReferencePoint(0) + GetSortedReferencePoint(1)) * 0.5f;
    const Math::Vector v = Math::Unit(Math::Vector(m_settings.longAxisPoints[0] - m_settings.longAxisPoints[1]));
    const Math::Vector s(m_settings.referencePoints[0].position - m_settings.referencePoints[1].position);
    const Math::Vector r = Math::Unit(v.Cross(s));
    // The directions are found by moving points and subtracting, so a shift in the tooth matrix
    // cancels out. With m0 (2,0,0), v (0,1,0) and a shift of 10 along x, centre is (12,0,0), along
    // is (12,1,0) and their difference is (0,1,0) again.
    const Math::Point centre = m0 * tooth;
    const Math::Point across = (m0 + r) * tooth;
    const Math::Point along = (m0 + v) * tooth;
    return AxesThenShift(Math::Unit(Math::Vector(across - centre)), Math::Unit(Math::Vector(along - centre)), centre);
}

// An unmeasured tooth gets the default matrix. With useWidth the frame is centred between the
// widened reference points, otherwise on the measurement points.
Math::Matrix ToothBracket::GetToothMatrix(bool useWidth, float shift0, float shift1) const
{
    if (!IsToothMeasured())
        return Math::Matrix();
    const BracketSettings& st = m_settings;
    const bool lower = IsLowerJaw();
    const Math::Point s0 = GetSortedReferencePoint(0);
    const Math::Point s1 = GetSortedReferencePoint(1);
    // In the lower jaw both s and m are reversed. For the same points the two signs cancel in the
    // cross product, so n keeps its side while s turns over.
    Math::Vector s = Math::Unit(lower ? Math::Vector(st.longAxisPoints[1] - st.longAxisPoints[0])
                                      : Math::Vector(st.longAxisPoints[0] - st.longAxisPoints[1]));
    Math::Point centre;
    if (useWidth) {
        const Math::Vector d = Math::Unit(Math::Vector(s1 - s0));
        // The shifts push the two ends outwards. With s0 at 0, s1 at 8 and shifts of 1 and 3, the
        // ends are -1 and 11 and the centre is 5.
        centre = ((s0 - d * shift0) + (s1 + d * shift1)) * 0.5f;
    } else {
        centre = IsIncisorOrCanine() ? st.measurementPoints[1] : (st.measurementPoints[1] + st.measurementPoints[2]) * 0.5f;
    }
    const Math::Vector m = Math::Unit(lower ? Math::Vector(s0 - s1) : Math::Vector(s1 - s0));
    const Math::Vector n = s.Cross(m);
    // This takes out of s its part along the reference line, so that in width mode the frame
    // stands square to that line and not to the long axis.
    if (useWidth)
        s = m.Cross(n);
    return AxesThenShift(n, s, centre);
}

Math::Matrix ToothBracket::GetMeasurementMatrix() const
{
    if (!IsToothMeasured())
        return Math::Matrix();
    const BracketSettings& st = m_settings;
    Math::Plane plane;
    // Four points are reduced to three by taking the middle of points 1 and 2, the same middle
    // GetToothMatrix uses as its centre.
    if (IsIncisorOrCanine())
        plane.SetByPoints(st.measurementPoints[0], st.measurementPoints[1], st.measurementPoints[2]);
    else
        plane.SetByPoints(st.measurementPoints[0], (st.measurementPoints[1] + st.measurementPoints[2]) * 0.5f,
            st.measurementPoints[3]);
    const Math::Vector v = Math::Unit(Math::Vector(st.longAxisPoints[1] - st.longAxisPoints[0]));
    const Math::Vector a = v.Cross(plane.normal);
    const Math::Vector b = plane.normal.Cross(a);
    return AxesThenShift(b, v, m_slotPoint);
}

// up is both input and output: it comes in as a rough direction and goes out without its part
// along the reference line. With r (1,0,0), up (0.6,0.8,0) becomes (0,0.8,0).
Math::Matrix ToothBracket::GetReferenceMatrix(Math::Vector& up, const Math::Matrix& m) const
{
    const Math::Point p0 = m_settings.referencePoints[0].position * m;
    const Math::Point p1 = m_settings.referencePoints[1].position * m;
    const Math::Point centre = (p0 + p1) * 0.5f;
    const Math::Vector r = Math::Unit(IsLowerJaw() ? Math::Vector(p0 - p1) : Math::Vector(p1 - p0));
    const Math::Vector a = up.Cross(r);
    up = r.Cross(a);
    return AxesThenShift(a, up, centre);
}

// The distance is signed, so a point behind the plane wins: 0.4, -0.2 and 1.1 give -0.2. Without a
// mesh, or with one that has no points, the result is 100000.
float ToothBracket::GetBaseDistanceToPlane(const Math::Matrix& m, const Math::Plane& plane) const
{
    BracketMesh mesh;
    float nearest = 100000.0f;
    if (!BracketMeshSource::GetBracketMesh(m_settings.library, m_settings.type, m_settings.tork, mesh))
        return nearest;
    for (const Math::Point& p : mesh.points)
        nearest = std::min(nearest, static_cast<float>(plane.GetDistance(p * m)));
    return nearest;
}

bool ToothBracket::CreateBracketMesh(const Math::Matrix& m, BracketMesh& out) const
{
    // The mesh is loaded into out while the arguments are evaluated, so it is already filled when
    // TakeThrough moves its points.
    return TakeThrough(
        BracketMeshSource::GetBracketMesh(m_settings.library, m_settings.type, m_settings.tork, out), m, out);
}

bool ToothBracket::CreateJigMesh(const Math::Matrix& m, BracketMesh& out) const
{
    return TakeThrough(BracketMeshSource::GetJigMesh(m_settings.library, m_settings.type, m_settings.tork, out), m, out);
}

} // namespace Zelk::Brackets
