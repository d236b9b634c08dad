#pragma once

#include "zelk/components/volume/imagetools/ObjectToolHandler.h"

#include <QPointF>

#include <vector>

namespace Zelk::Components {

// Turns the selected object about the view's normal by its ring (anywhere with Shift); the centre
// moves the pivot. A drag that grabbed the ring draws the arc it swept.
class RotateObjectTool : public ObjectToolHandler {
public:
    bool HasHandle() const override;
    int HitTest(const Math::Point& p, const Math::Point& h, bool shift, bool ctrl, Math::Point* ringPoint) const override;
    void Move(ObjectToolView& view, const QPoint& from, const QPoint& to, const Math::Point& h, bool first,
        ObjectHandleDrag& drag) const override;
    void Step(ObjectToolView& view, const Math::Vector& sceneStep, float degrees,
        Qt::KeyboardModifiers modifiers) const override;
    bool TurnsImplants() const override;
    int GetHoverCursorClass(const Math::Point& p, const Math::Point& h, bool editingAllowed) const override;

    // The arc of radius 100 around the handle centre swept by a turn drag from the grabbed point to
    // the cursor, in 5-degree steps, ending exactly at the cursor's direction.
    static std::vector<QPointF> GetSweptArc(const Math::Point& centre, const Math::Point& start, const Math::Point& current);

protected:
    bool GrabsRing(int mode, bool shift) const override;
    void DrawMarks(QPainter& painter, const Math::Point& h, const ObjectHandleDrag& drag) const override;
};

} // namespace Zelk::Components
