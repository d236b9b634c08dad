/*
 * Builds three volume-space points from the selected implant: its body middle, then that middle
 * moved one local unit along the axis and one unit sideways. All three go through the same
 * ToVolume step, so a caller gets a direction by subtracting the centre from either of the other
 * two.
 */
#include "zelk/studies/SelectedImplantFrame.h"

#include "zelk/geometry/SceneObjects.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantMeasures.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/SliceUtils.h"

#include <cmath>

namespace Zelk::Studies {

namespace {

constexpr float kDegreesToRadians = Math::kPiTo4PlacesF / 180.0f;

Math::Point ToVolume(const Math::Point& local, const Math::Matrix& world)
{
    Math::Point p = local * world;
    // Mirroring follows the world transform because it acts on volume coordinates, not on the
    // implant's local ones.
    Utils::MirrorPoint(p);
    return p;
}

} // namespace

bool GetSelectedImplantFrame(Study& study, Math::Point& centre, Math::Point& axisPoint, Math::Point& sidePoint,
    float& bodyLength)
{
    const Geometry::Geometry* scene = study.GetCurrentGeometry();
    const Implants::Implant* implant = scene ? Implants::GetSelectedImplant(*scene) : nullptr;
    if (!implant)
        return false;
    const float length = float(Implants::GetBodyLength(*implant, false));
    // The middle of the body's box; a body without triangles has its middle half its length below
    // the implant's origin.
    Math::Point low, high;
    // A 10 mm body gives (0, 0, -5) here, kept when GetLayerBox reports no box for layer 0.
    Math::Point middle(0.0f, 0.0f, -length * 0.5f);
    if (Implants::GetLayerBox(*implant, 0, low, high))
        middle = (low + high) * 0.5f;
    const Layers::LayerContainerViewState& state = study.GetLayerContainer().viewState;
    const float direction = state.slicesGridMode == 1 ? 1.0f : -1.0f;
    const float angle = float(state.slicesRotation) * kDegreesToRadians;
    const Math::Matrix world = Geometry::ItemsOf(*scene).GetMoveableWorldMatrix(implant);
    centre = ToVolume(middle, world);
    axisPoint = ToVolume(middle + Math::Point(0.0f, 0.0f, direction), world);
    // A rotation of 0 points along local x, 90 along local y.
    sidePoint = ToVolume(middle + Math::Point(std::cos(angle), std::sin(angle), 0.0f), world);
    bodyLength = length;
    return true;
}

} // namespace Zelk::Studies
