#pragma once

#include "zelk/components/imagetools/ObjectToolHandler.h"

namespace Zelk::Components {

// Moves the selected object's pivot: by the centre freely, by an arm along one widget axis. The
// cursor offers it only while the scene allows editing.
class MovePivotTool : public ObjectToolHandler {
public:
    bool HasHandle() const override;
    int HitTest(const Math::Point& p, const Math::Point& h, bool shift, bool ctrl, Math::Point* ringPoint) const override;
    void Move(ObjectToolView& view, const QPoint& from, const QPoint& to, const Math::Point& h, bool first,
        ObjectHandleDrag& drag) const override;
    void Step(ObjectToolView& view, const Math::Vector& sceneStep, float degrees, Qt::KeyboardModifiers modifiers,
        bool newStep) const override;
    int GetHoverCursorClass(const Math::Point& p, const Math::Point& h, bool editingAllowed) const override;

protected:
    ObjectHandleDrag::Follow GetFollow(int mode) const override;
    void DrawMarks(QPainter& painter, const Math::Point& h, const ObjectHandleDrag& drag) const override;
};

} // namespace Zelk::Components
