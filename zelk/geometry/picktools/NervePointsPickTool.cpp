/*
 * Adds points picked in a slice view to the selected nerve and paints that nerve's points on the
 * section shown. AddSlicePoint changes the scene's object, while Draw reads nervePoints from the
 * selected object's parameters. The handler itself keeps nothing between the two.
 */
#include "zelk/geometry/picktools/NervePointsPickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/picktools/PickToolCanvas.h"

#include <QColor>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Zelk::Geometry {

bool NervePointsPickTool::AddSlicePoint(Geometry& scene, const Math::Point& position) const
{
    if (scene.IsImplantsMovementLocked())
        return false;
    // Only the nerve the tool was started on takes points.
    const GeometryObject* selected = scene.GetSelectedGeometryObject();
    if (!selected || !selected->IsNerve() || selected->GetType() != scene.GetParameters().toolObjectType)
        return false;
    // The selection is handed out as const, so the object to change is looked up again by its
    // type.
    GeometryObject* nerve = scene.GetGeometryObjectOfType(selected->GetType());
    if (!nerve)
        return false;
    nerve->AddNervePoint(position);
    return true;
}

void NervePointsPickTool::Draw(const Geometry& scene, PickToolCanvas& canvas) const
{
    const GeometryObject* nerve = scene.GetSelectedGeometryObject();
    if (!nerve || !nerve->IsNerve())
        return;
    const GeometryObjectParameters& parameters = nerve->GetObjectParameters();
    const float radius = parameters.nerveDiameter * 0.5f;
    const float scale = canvas.GetSectionScale();
    // A canal without a radius has no disc to show, and would divide by zero below.
    if (!(radius > 0.0f) || !(scale > 0.0f))
        return;
    QPainter* painter = canvas.GetSectionPainter();
    if (!painter)
        return;
    // Turns a colour channel of 0 to 1 into 0 to 255, clamping first: 0.5 gives 128 and 1.2 gives
    // 255.
    const auto byte = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    const QColor colour(byte(parameters.color.r), byte(parameters.color.g), byte(parameters.color.b));
    painter->setPen(colour);
    painter->setBrush(colour);
    for (std::size_t i = 0; i < parameters.nervePoints.size(); ++i) {
        const Math::Point& point = parameters.nervePoints[i];
        const float distance = std::fabs(canvas.GetSectionDistance(point));
        if (distance > radius)
            continue;
        // With radius 1, distance 0.25 and scale 0.25, k is 0.75, r is 3 pixels and side is 6.
        const float k = 1.0f - distance / radius;
        const float r = k * radius / scale;
        const Math::Point pixel = canvas.GetSectionPixel(point);
        const int side = int(2.0f * k * radius / scale);
        painter->drawEllipse(QRect(int(pixel.x - r), int(pixel.y - r), side, side));
        // The mark carries the point's index in nervePoints, not a running count of drawn discs,
        // because distant points are skipped.
        canvas.AddPointMark(int(i), pixel, r);
    }
}

} // namespace Zelk::Geometry
