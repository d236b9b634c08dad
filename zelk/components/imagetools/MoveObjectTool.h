#pragma once

#include "zelk/components/imagetools/ObjectToolHandler.h"

namespace Zelk::Components {

// Moves the selected object: by the centre (anywhere with Ctrl) freely, by an arm along one widget
// axis; only while the scene allows editing.
class MoveObjectTool : public ObjectToolHandler {
public:
    bool HasHandle() const override;
    int HitTest(const Math::Point& p, const Math::Point& h, bool shift, bool ctrl, Math::Point* ringPoint) const override;
    void Move(ObjectToolView& view, const QPoint& from, const QPoint& to, const Math::Point& h, bool first,
        ObjectHandleDrag& drag) const override;
    void Step(ObjectToolView& view, const Math::Vector& sceneStep, float degrees, Qt::KeyboardModifiers modifiers,
        bool newStep) const override;
    int GetHoverCursorClass(const Math::Point& p, const Math::Point& h, bool editingAllowed) const override;

protected:
    bool NeedsEditing() const override;
    ObjectHandleDrag::Follow GetFollow(int mode) const override;
    void DrawMarks(QPainter& painter, const Math::Point& h, const ObjectHandleDrag& drag) const override;
};

} // namespace Zelk::Components
