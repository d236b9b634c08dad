#pragma once

#include "zelk/components/volume/imagetools/ObjectToolHandler.h"

namespace Zelk::Components {

// Moves the selected object, or its pivot, by the handle: by the centre freely, by an arm along one
// widget axis. The object tool also moves from anywhere with Ctrl and takes a press only while the
// scene allows editing; the cursor offers either only then.
class TranslateObjectTool : public ObjectToolHandler {
public:
    enum Target { Object, Pivot };

    explicit TranslateObjectTool(Target target) : m_target(target) {}
    bool HasHandle() const override;
    int HitTest(const Math::Point& p, const Math::Point& h, bool shift, bool ctrl, Math::Point* ringPoint) const override;
    void Move(ObjectToolView& view, const QPoint& from, const QPoint& to, const Math::Point& h, bool first,
        ObjectHandleDrag& drag) const override;
    void Step(ObjectToolView& view, const Math::Vector& sceneStep, float degrees,
        Qt::KeyboardModifiers modifiers) const override;
    int GetHoverCursorClass(const Math::Point& p, const Math::Point& h, bool editingAllowed) const override;

protected:
    bool NeedsEditing() const override;
    ObjectHandleDrag::Follow GetFollow(int mode) const override;
    void DrawMarks(QPainter& painter, const Math::Point& h, const ObjectHandleDrag& drag) const override;

private:
    // The drag mode of the centre; the vertical and the horizontal arm follow it.
    int GetCentreMode() const;

    Target m_target;
};

} // namespace Zelk::Components
