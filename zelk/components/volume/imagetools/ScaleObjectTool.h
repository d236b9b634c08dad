#pragma once

#include "zelk/components/volume/imagetools/ObjectToolHandler.h"

namespace Zelk::Components {

// Scales the selected object or group by a drag from the centre or an arm: up grows, down shrinks.
// The arrow keys keep the view's default of moving and turning by the modifiers.
class ScaleObjectTool : public ObjectToolHandler {
public:
    bool HasHandle() const override;
    int HitTest(const Math::Point& p, const Math::Point& h, bool shift, bool ctrl, Math::Point* ringPoint) const override;
    void Move(ObjectToolView& view, const QPoint& from, const QPoint& to, const Math::Point& h, bool first,
        ObjectHandleDrag& drag) const override;
    int GetHoverCursorClass(const Math::Point& p, const Math::Point& h, bool editingAllowed) const override;

    // The growth of one drag step by the pixels moved up (negative: down), by their root.
    static float GetScaleStep(float pixelsUp);

protected:
    void DrawMarks(QPainter& painter, const Math::Point& h, const ObjectHandleDrag& drag) const override;
};

} // namespace Zelk::Components
