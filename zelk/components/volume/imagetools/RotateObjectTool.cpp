#include "zelk/components/volume/imagetools/RotateObjectTool.h"

#include "zelk/components/volume/imagetools/ObjectToolView.h"
#include "zelk/components/volume/imagetools/ScreenGeometry.h"
#include "zelk/math/MathConstants.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Zelk::Components {

namespace {

constexpr int kRingTurn = 18, kRingPivot = 19;
constexpr float kRingRadius = 90.0f;
// The ring's angles and the arc's are counted with the same 3.1415.
constexpr float kRingDegreesToRadians = Math::kPiTo4PlacesF / 180.0f;

// Degrees from the downward screen direction, counted through -x first, in [0, 360].
float SweptArcAngle(const Math::Point& centre, const Math::Point& to)
{
    Math::Vector d(to.x - centre.x, to.y - centre.y, 0.0f);
    const float length = std::hypot(d.x, d.y);
    if (length > 0.0f)
        d = d * (1.0f / length);
    const float c = std::clamp(d.y, -1.0f, 1.0f);
    float degrees = std::acos(c) * 180.0f / Math::kPiTo4PlacesF;
    if (d.x >= 0.0f)
        degrees = 360.0f - degrees;
    return degrees;
}

} // namespace

bool RotateObjectTool::HasHandle() const { return true; }

int RotateObjectTool::HitTest(const Math::Point& p, const Math::Point& h, bool shift, bool, Math::Point* ringPoint) const
{
    if (shift)
        return kRingTurn;
    if (FindPart(p, h).centre)
        return kRingPivot;
    // The ring is tried at its 5-degree points only.
    for (int degrees = 0; degrees < 360; degrees += 5) {
        const float a = float(degrees) * kRingDegreesToRadians;
        const Math::Point ring(h.x + kRingRadius * std::cos(a), h.y + kRingRadius * std::sin(a), 0.0f);
        if (ScreenGeometry::PixelDistance(ring, p) <= 3.0f) {
            if (ringPoint)
                *ringPoint = ring;
            return kRingTurn;
        }
    }
    return 0;
}

void RotateObjectTool::Move(ObjectToolView& view, const QPoint& from, const QPoint& to, const Math::Point& h, bool first,
    ObjectHandleDrag& drag) const
{
    if (drag.mode == kRingPivot) {
        Translate(view, to, first, true, drag);
        return;
    }
    const Math::Point at = ScreenGeometry::ToPoint(to);
    drag.rotationCurrentPoint = at;
    const float angle = ScreenGeometry::SignedAngle(h, ScreenGeometry::ToPoint(from), at);
    if (angle != 0.0f && first)
        view.RotateSelectedBy(angle);
    else if (angle != 0.0f)
        view.RotateSelectedByUnrecorded(angle);
}

void RotateObjectTool::Step(ObjectToolView& view, const Math::Vector&, float degrees, Qt::KeyboardModifiers) const
{
    view.RotateSelectedBy(degrees);
}

bool RotateObjectTool::TurnsImplants() const { return true; }

int RotateObjectTool::GetHoverCursorClass(const Math::Point& p, const Math::Point& h, bool) const
{
    if (FindPart(p, h).centre)
        return 3;
    return HitTest(p, h, false, false, nullptr) == kRingTurn ? 2 : 0;
}

std::vector<QPointF> RotateObjectTool::GetSweptArc(const Math::Point& centre, const Math::Point& start, const Math::Point& current)
{
    constexpr float kRadius = 100.0f;
    const float from = SweptArcAngle(centre, start);
    float to = SweptArcAngle(centre, current);
    if (to < from)
        to += 360.0f;
    std::vector<QPointF> arc;
    arc.reserve(std::size_t((to - from) / 5.0f) + 2);
    const auto at = [&](float degrees) {
        const float r = degrees * Math::kPiTo4PlacesF / 180.0f;
        return QPointF(centre.x - kRadius * std::sin(r), centre.y + kRadius * std::cos(r));
    };
    for (float degrees = from; degrees < to; degrees += 5.0f)
        arc.push_back(at(degrees));
    arc.push_back(at(to));
    return arc;
}

bool RotateObjectTool::GrabsRing(int mode, bool shift) const { return mode == kRingTurn && !shift; }

void RotateObjectTool::DrawMarks(QPainter& painter, const Math::Point& h, const ObjectHandleDrag& drag) const
{
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(h.x, h.y), double(kRingRadius), double(kRingRadius));
    if (!drag.ringGrabbed || drag.mode != kRingTurn)
        return;
    const std::vector<QPointF> arc = GetSweptArc(h, drag.ringGrabPoint, drag.rotationCurrentPoint);
    if (arc.empty())
        return;
    painter.drawLine(QPointF(h.x, h.y), arc.front());
    painter.drawLine(QPointF(h.x, h.y), arc.back());
    painter.drawPolyline(arc.data(), int(arc.size()));
}

} // namespace Zelk::Components
