#include "zelk/geometry/Geometry.h"

#include "zelk/arches/ArchCurve.h"
#include "zelk/contours/CutTeethGlobals.h"
#include "zelk/geometry/ArchPositioningPoint.h"
#include "zelk/geometry/picktools/PickToolHandler.h"
#include "zelk/math/ValueForms.h"
#include "zelk/utils/Log.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Zelk::Geometry {

namespace {

constexpr unsigned kAllTypes = 0xFFFFFFFEu;

// How far (normalized device units) to either side of a click that meets no surface the two sides
// of a gap are looked for, in steps of about a pixel.
constexpr float kGapReach = 0.01f;
constexpr int kGapSteps = 4;

double Length(const Math::Point& a, const Math::Point& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The surface point under (x, y). A click that meets none, between two surfaces that lie within
// kGapReach on opposite sides of it (the midline between two central incisors, cut apart, where the
// view shows through), takes the point on its ray between them, at their mean depth, in the frame
// of the nearer one.
bool PickSurfaceOrGap(
    Geometry& scene, float x, float y, const Math::Matrix& view, Math::GeometryObjectPoint& out)
{
    if (scene.PickGeometryObjectPoint(x, y, view, out, 0, kAllTypes))
        return true;
    const auto onScreen = [&](const Math::GeometryObjectPoint& hit) {
        return hit.position * scene.GetGeometryObjectMatrix(hit.objectType) * view;
    };
    // The nearest hit along (dx, dy) within the reach.
    const auto side = [&](float dx, float dy, Math::GeometryObjectPoint& hit) {
        for (int k = 1; k <= kGapSteps; ++k) {
            const float t = kGapReach * static_cast<float>(k) / kGapSteps;
            if (scene.PickGeometryObjectPoint(x + t * dx, y + t * dy, view, hit, 0, kAllTypes))
                return true;
        }
        return false;
    };
    for (const auto& [dx, dy] : { std::pair { 1.0f, 0.0f }, { 0.0f, 1.0f } }) {
        Math::GeometryObjectPoint a, b;
        if (!side(dx, dy, a) || !side(-dx, -dy, b))
            continue;
        const Math::Point sa = onScreen(a), sb = onScreen(b);
        const Math::GeometryObjectPoint& nearer = sa.z <= sb.z ? a : b;
        const Math::Point gap(x, y, 0.5f * (sa.z + sb.z));
        out = nearer;
        out.position
            = gap * Math::Inverse(view) * Math::Inverse(scene.GetGeometryObjectMatrix(nearer.objectType));
        return true;
    }
    return false;
}

} // namespace

int Geometry::GetNearestCurvePermille(
    const std::vector<Math::Point>& curve, const Math::Point& p, Math::Point& at)
{
    if (curve.empty())
        return -1;
    if (curve.size() == 1) {
        at = curve.front();
        return 0;
    }
    double total = 0.0;
    for (std::size_t i = 0; i + 1 < curve.size(); ++i)
        total += Length(curve[i], curve[i + 1]);
    double best = std::numeric_limits<double>::max(), bestArc = 0.0, arc = 0.0;
    for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
        const Math::Point& a = curve[i];
        const Math::Point& b = curve[i + 1];
        const double length = Length(a, b);
        double t = 0.0;
        if (length > 0.0) {
            t = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y) + (p.z - a.z) * (b.z - a.z))
                / (length * length);
            t = std::min(1.0, std::max(0.0, t));
        }
        const Math::Point q(static_cast<float>(a.x + t * (b.x - a.x)),
            static_cast<float>(a.y + t * (b.y - a.y)), static_cast<float>(a.z + t * (b.z - a.z)));
        const double d = Length(p, q);
        if (d < best) {
            best = d;
            bestArc = arc + t * length;
            at = q;
        }
        arc += length;
    }
    return total > 0.0 ? static_cast<int>(std::lround(bestArc / total * 1000.0)) : 0;
}

bool Geometry::IsPickingBesideObjectsMode() const
{
    return m_cephalometryMode || m_cutWindowMode || m_archPositioning[0] || m_archPositioning[1];
}

bool Geometry::PickAdditionalPoint(float x, float y, const Math::Matrix& view, Math::Point& out)
{
    if (m_cutWindowMode) {
        Math::GeometryObjectPoint hit;
        // A miss keeps the cut where it was; a zero point would move it to the curve's nearest end.
        if (!PickGeometryObjectPoint(x, y, view, hit, 0, kAllTypes) || !m_upperArchCurve)
            return false;
        Math::Point at;
        const int permille = GetNearestCurvePermille(m_upperArchCurve->Points, hit.position, at);
        if (permille < 0)
            return false;
        m_cutPosition = at;
        m_cutPermille = permille;
        m_cutPositionHint = false;
        out = at;
        Contours::CutTeethPreviewWindow** window = Contours::GetCutTeethWindowSlot();
        Contours::SetCutTeethSliderValue(window, permille);
        Contours::UpdateCutTeethPreviewOf(window, this);
        NotifyComponentsChanged();
        return true;
    }
    for (int jaw = 0; jaw < 2; ++jaw) {
        if (!m_archPositioning[jaw])
            continue;
        Math::GeometryObjectPoint hit;
        if (!PickSurfaceOrGap(*this, x, y, view, hit))
            continue;
        Utils::Log("P{icked point %f %f %f", static_cast<double>(hit.position.x),
            static_cast<double>(hit.position.y), static_cast<double>(hit.position.z));
        Math::Point* points = &m_parameters.archPositioningPoints[jaw * 4];
        int stored = -1;
        for (int i = 0; i < 4 && stored < 0; ++i)
            if (!IsArchPositioningPointPicked(points[i])) {
                points[i] = hit.position;
                stored = i;
            }
        // The camera turns to where the next point is best seen.
        static const float kCameras[2][3][3] = { { { 90, 90, 180 }, { 90, -90, 180 }, { 0, 0, 180 } },
            { { 90, 90, 180 }, { 90, -90, 180 }, { 180, 0, 180 } } };
        if (stored >= 1) {
            const float* angles = kCameras[jaw][stored - 1];
            SetCameraXYZ(Math::Vector(0, 0, 0), Math::Vector(angles[0], angles[1], angles[2]), 1.0f, nullptr);
        }
        if (stored == 3)
            PositionArchFromPoints(jaw);
    }
    return GetPickToolHandler().Points().PickBesideObjects(*this, x, y, view, out);
}

} // namespace Zelk::Geometry
