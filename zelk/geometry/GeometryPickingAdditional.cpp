#include "zelk/geometry/Geometry.h"

#include "zelk/arches/ArchCurve.h"
#include "zelk/contours/CutTeethGlobals.h"
#include "zelk/geometry/picktools/PickToolHandler.h"
#include "zelk/utils/Log.h"

#include <cmath>
#include <limits>

namespace Zelk::Geometry {

namespace {

constexpr unsigned kAllTypes = 0xFFFFFFFEu;

bool IsZero(const Math::Point& p)
{
    const float e = 1.0f / 8388608.0f; // 2^-23
    return std::fabs(p.x) <= e && std::fabs(p.y) <= e && std::fabs(p.z) <= e;
}

double Length(const Math::Point& a, const Math::Point& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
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
        if (!PickGeometryObjectPoint(x, y, view, hit, 0, kAllTypes))
            continue;
        Utils::Log("P{icked point %f %f %f", static_cast<double>(hit.position.x),
            static_cast<double>(hit.position.y), static_cast<double>(hit.position.z));
        Math::Point* points = &m_parameters.archPositioningPoints[jaw * 4];
        int stored = -1;
        for (int i = 0; i < 4 && stored < 0; ++i)
            if (IsZero(points[i])) {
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
