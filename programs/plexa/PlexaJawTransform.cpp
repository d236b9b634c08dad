/*
 * Builds poses by multiplying onto the matrix on the right, so the step written last acts first on
 * a point. In CMyJawTransform::Apply a point is turned and shifted about the centre, then opened
 * about the hinge, then turned about hingeB and hingeA. Reordering calls changes the pose.
 */
#include "programs/plexa/PlexaJawTransform.h"

namespace Plexa {

namespace {

void TurnAbout(CMyMatrix& m, const CMyPoint& point, const CMyVector& degrees)
{
    m.Translate(point.x, point.y, point.z);
    m.RotateY(degrees.y);
    m.RotateX(degrees.x);
    m.RotateZ(degrees.z);
    m.Translate(-point.x, -point.y, -point.z);
}

} // namespace

void CMyJawTransform::ApplyHinge(CMyMatrix& m) const
{
    CMyPlane plane;
    plane.SetFromPoints(hingeA, hingeB, center);
    CMyMatrix r;
    r.SetAxes(Difference(hingeA, hingeB), plane.normal);
    // r leads into the hinge's frame and its inverse s leads back, so the turn between them is
    // about the hinge axis.
    CMyMatrix s = r;
    // On one line the hinge has no plane to turn in.
    if (!s.Invert())
        return;
    m.Translate(hingeB.x, hingeB.y, hingeB.z);
    m.Multiply(s);
    m.RotateY(-hingeAngle);
    m.Multiply(r);
    m.Translate(-hingeB.x, -hingeB.y, -hingeB.z);
}

void CMyJawTransform::Apply(CMyMatrix& m) const
{
    TurnAbout(m, hingeA, rotationA);
    TurnAbout(m, hingeB, rotationB);
    ApplyHinge(m);
    m.Translate(center.x, center.y, center.z);
    m.Translate(translation.x, translation.y, translation.z);
    m.RotateY(rotation.y);
    m.RotateX(rotation.x);
    m.RotateZ(rotation.z);
    m.Translate(-center.x, -center.y, -center.z);
}

void CMyPlacement::Apply(CMyMatrix& m) const
{
    m.RotateZ(angles.z);
    m.Translate(translation.x, translation.y, translation.z);
    m.Scale(scale.x, scale.y, scale.z);
}

} // namespace Plexa
