#pragma once

#include "zelk/arches/ArchParameters.h"
#include "zelk/arches/ArchShape.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Zelk::Math {
class Matrix;
}

namespace Zelk::Arches {

class ArchScene;

// Base of the two wire arches of a scene. Holds every wire form of its jaw, the block of undoable
// settings and the owning scene; the jaw classes give the jaw's tooth ids and colours.
// Undo records are made by the caller (the scene), which owns the history commands of arches.
class Arch {
public:
    // Hit code of the arch line as a whole.
    static constexpr std::int32_t kWholeArch = 99999;

    // The scene is not owned and may be null.
    explicit Arch(ArchScene* scene);
    virtual ~Arch();

    Arch(const Arch&) = delete;
    Arch& operator=(const Arch&) = delete;

    ArchScene* GetScene() const { return m_scene; }

    // p x M places a point p of a wire form in the scene: T(Position) Rx Ry Rz S(Scale).
    Math::Matrix GetModelMatrix() const;
    // The wire id of the current form, 0 without one.
    std::int32_t GetWireID() const;
    float GetLength() const;

    // Screen coordinates are those the view matrix produces. A tooth of the Bolton layout (with the
    // display on), else kWholeArch on the arch line, -1 for none (also while locked or without a
    // current form).
    virtual std::int32_t HitTest(float x, float y, const Math::Matrix& view) const;
    // Moves the whole arch by delta (scene coordinates); the hit code does not matter.
    void Move(const Math::Vector& delta);
    // Places the arch from its four positioning points: two front points, then one in each side view.
    // Position is the middle of the front points; the rotation turns the arch's frame onto the plane
    // through that middle and the side points. No undo, no notification.
    void PositionArchByPoints(const Math::Point points[4]);
    // The current form as a line strip through its model matrix, faintly through the models and
    // fully where it is in front, in the jaw's arch colour; with the Bolton display on, each laid-out
    // tooth as a line in the jaw's Bolton colour. GUI thread, with the view's context current.
    virtual void OGLRender() const;

    // Per-tooth gap of a tooth id of the jaw; ids of the other jaw read 0 and are not stored.
    virtual float GetToothValue(int toothId) const;
    virtual void StoreToothValue(int toothId, float value);

    // The current form becomes Shapes[index]; false, nothing changed, for an index past the end.
    bool SelectShapeByIndex(std::size_t index);

    // The Bolton layout in scene coordinates: the measured widths laid along the wire from its
    // midline (half the length plus MiddlePointOffset), each tooth after its gap; per tooth id its two
    // ends, first the one later in the wire's point order. A tooth that does not fit ends its side.
    using ToothEnds = std::map<int, std::pair<Math::Point, Math::Point>>;
    ToothEnds LayoutTeeth(int firstSideStart, int secondSideStart) const;
    // The layout with the jaw's own side starts.
    ToothEnds GetBoltonPoints() const { return LayoutTeeth(GetFirstSideStart(), GetSecondSideStart()); }
    // The next tooth id of the jaw from id on (FirstToothMeasurement) or after it
    // (NextToothMeasurement) with a usable width; false at the end of the quadrant.
    bool FirstToothMeasurement(int& toothId, float& width) const;
    bool NextToothMeasurement(int& toothId, float& width) const;

    std::vector<std::unique_ptr<ArchShape>> Shapes;
    ArchParameters Parameters;

protected:
    // Slot of ToothGaps for the id, -1 outside the jaw; entries 0..7 hold the first side.
    static int GetGapSlot(int toothId, int firstSideStart, int secondSideStart);
    bool IsJawTooth(int toothId) const
    {
        return GetGapSlot(toothId, GetFirstSideStart(), GetSecondSideStart()) >= 0;
    }
    // Settings colour indices of the arch line and of the Bolton display, and the Bolton starts.
    virtual int GetArchColorIndex() const = 0;
    virtual int GetBoltonColorIndex() const = 0;
    virtual int GetFirstSideStart() const = 0;
    virtual int GetSecondSideStart() const = 0;
    // With the Bolton display on: the tooth of the layout beside (x, y), in layout order, else -1.
    std::int32_t HitTestTeeth(
        float x, float y, const Math::Matrix& view, int firstSideStart, int secondSideStart) const;

private:
    // kWholeArch on the arch line, else -1.
    std::int32_t HitTestLine(float x, float y, const Math::Matrix& view) const;
    void RenderPass(float alpha) const;
    ArchScene* m_scene;
};

} // namespace Zelk::Arches
