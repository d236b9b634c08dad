#include "zelk/components/volume/imagetools/ScaleObjectTool.h"

#include "zelk/components/volume/imagetools/ObjectToolView.h"
#include "zelk/components/volume/imagetools/ScreenGeometry.h"

#include <QPainter>

#include <cmath>

namespace Zelk::Components {

namespace {

constexpr int kScaleDrag = 23;

} // namespace

bool ScaleObjectTool::HasHandle() const { return true; }

int ScaleObjectTool::HitTest(const Math::Point& p, const Math::Point& h, bool, bool, Math::Point*) const
{
    const HandlePart part = FindPart(p, h);
    return part.centre || part.verticalArm || part.horizontalArm ? kScaleDrag : 0;
}

void ScaleObjectTool::Move(ObjectToolView& view, const QPoint&, const QPoint& to, const Math::Point&, bool first,
    ObjectHandleDrag& drag) const
{
    const Math::Point at = ScreenGeometry::ToPoint(to);
    const float f = GetScaleStep(drag.scaleStartPoint.y - at.y);
    if (first ? view.ScaleSelectedBy(f) : view.ScaleSelectedByUnrecorded(f))
        drag.scaleStartPoint = at;
}

int ScaleObjectTool::GetHoverCursorClass(const Math::Point& p, const Math::Point& h, bool) const
{
    return HitTest(p, h, false, false, nullptr) == kScaleDrag ? 7 : 0;
}

float ScaleObjectTool::GetScaleStep(float pixelsUp)
{
    return std::sqrt(std::fabs(pixelsUp)) * 0.025f * (pixelsUp > 0.0f ? 1.0f : -1.0f);
}

void ScaleObjectTool::DrawMarks(QPainter& painter, const Math::Point& h, const ObjectHandleDrag&) const
{
    DrawArms(painter, h);
    // A short bar across the end of each arm.
    const int x = int(h.x), y = int(h.y);
    painter.drawLine(x - 20, y + 5, x - 20, y - 5);
    painter.drawLine(x + 20, y + 5, x + 20, y - 5);
    painter.drawLine(x + 5, y - 20, x - 5, y - 20);
    painter.drawLine(x + 5, y + 20, x - 5, y + 20);
}

} // namespace Zelk::Components
