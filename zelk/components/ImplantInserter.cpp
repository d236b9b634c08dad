/*
 * Builds an implant's placement matrix from a view's axes and a picked point. AddImplant checks
 * for a scene, then hands the placement to listeners through LibraryRequested.
 */
#include "zelk/components/ImplantInserter.h"

#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

namespace Zelk::Implants {

ImplantInserter::ImplantInserter(QObject* parent)
    : QObject(parent)
{
}

Math::Matrix ImplantInserter::GetPlacement(
    const Math::Vector& right, const Math::Vector& down, const Math::Point& point, bool maxillary)
{
    Math::Vector x = right;
    // The axes are brought to unit length so that the length of the view's vectors does not scale
    // the implant.
    x.Normalize();
    Math::Vector z = down * -1.0f;
    z.Normalize();
    Math::Vector y = z.Cross(x);
    y.Normalize();
    Math::Matrix m;
    // Each axis fills three consecutive elements and the translation sits in 12 to 14; the
    // remaining elements keep what the default matrix holds.
    m[0] = x.x, m[1] = x.y, m[2] = x.z;
    m[4] = y.x, m[5] = y.y, m[6] = y.z;
    m[8] = z.x, m[9] = z.y, m[10] = z.z;
    m[12] = point.x, m[13] = point.y, m[14] = point.z;
    if (maxillary)
        m.RotateX(180.0f);
    return m;
}

bool ImplantInserter::AddImplant(Studies::Study* study, const Math::Vector& right, const Math::Vector& down,
    const Math::Point& point, bool maxillary, QWidget*)
{
    if (!study || !study->GetCurrentGeometry())
        return false;
    emit LibraryRequested(maxillary, GetPlacement(right, down, point, maxillary));
    Utils::Log("ImplantInserter: no implants library to choose an implant from");
    return false;
}

} // namespace Zelk::Implants
