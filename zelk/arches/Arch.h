#pragma once

#include "zelk/arches/ArchParameters.h"
#include "zelk/arches/ArchShape.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Zelk::Math {
class Matrix;
}

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Arches {

class ArchScene;

// Base of the two wire arches of a scene. Holds every wire form of its jaw, the block of undoable
// settings and the owning scene; the jaw classes give the jaw's tooth ids and colours.
// Distances are millimetres of the model, angles degrees.
class Arch {
public:
    // Hit code of the arch line as a whole.
    static constexpr std::int32_t kWholeArch = 99999;
    // Tube width of the drawn wire.
    static constexpr float kWireWidth = 0.4f;

    // The scene is not owned and may be null.
    explicit Arch(ArchScene* scene);
    virtual ~Arch();

    Arch(const Arch&) = delete;
    Arch& operator=(const Arch&) = delete;

    ArchScene* GetScene() const { return m_scene; }

    // p x M places a point p of a wire form in the scene: T(Position) Rx Ry Rz S(Scale).
    Math::Matrix GetModelMatrix() const;
    // The model matrix without the scale.
    Math::Matrix GetPlacementMatrix() const;
    Math::Matrix GetScaleMatrix() const;
    // A frame at the middle of a and b whose x axis runs across the chord a-b, its y axis along the
    // arch's up direction made square to the chord.
    Math::Matrix GetFrameBetweenPoints(const Math::Point& a, const Math::Point& b) const;
    // The same frame at origin, with the chord direction from `from` to `to`.
    Math::Matrix GetFrameAtPoint(const Math::Point& origin, const Math::Point& from, const Math::Point& to) const;
    // The wire id of the current form, 0 without one (every wire is accepted by the hub anyway).
    std::int32_t GetWireID() const;
    float GetLength() const;

    // Screen coordinates are those the view matrix produces. A tooth of the Bolton layout (with the
    // display on), else kWholeArch on the arch line, -1 for none (also while locked or without a
    // current form).
    virtual std::int32_t HitTest(float x, float y, const Math::Matrix& view) const;
    // Moves the whole arch by delta (scene coordinates); the hit code does not matter. The scene
    // records the drag's undo step and makes this its active arch in the same step.
    void Move(const Math::Vector& delta);
    // A drag of a tooth of the Bolton layout changes that tooth's gap by the drag's length: toward
    // the midline shorter, away longer, kept within 0 to 10. The whole-arch code moves the arch.
    // MovePoint is a drag's first move, its tooth gaps recorded; the later moves, Unrecorded, are
    // undone with it.
    void MovePoint(const Math::Matrix& view, std::int32_t hitCode, const Math::Vector& delta);
    void MovePointUnrecorded(const Math::Matrix& view, std::int32_t hitCode, const Math::Vector& delta);
    // Places the arch from its four positioning points: two front points, then one in each side view.
    // Position is the middle of the front points; the rotation turns the arch's frame onto the plane
    // through that middle and the side points. No undo, no notification.
    void PositionArchByPoints(const Math::Point points[4]);
    // Faintly through the models, then fully where it is in front: the wire as a tube with its
    // clipping plates in the jaw's arch colour and, with the Bolton display on, each laid-out tooth
    // with its end plates and label. GUI thread, with the view's context current.
    virtual void OGLRender() const;

    // Setters: the block before the change becomes an undo step of its own (for the flags, when the
    // value changes); the Unrecorded ones, for a placement the program computes inside a step of its
    // own, keep none. Position, rotation, scale and the midline put the teeth on the wires again;
    // every setter then asks the scene to repaint.
    void SetPosition(const Math::Point& position);
    void SetPositionUnrecorded(const Math::Point& position);
    void SetRotation(const Math::Vector& rotation);
    void SetRotationUnrecorded(const Math::Vector& rotation);
    void SetScale(const Math::Vector& scale);
    void SetScaleUnrecorded(const Math::Vector& scale);
    void SetMiddlePointOffset(float offset);
    void SetMiddlePointOffsetUnrecorded(float offset);
    void SetBeginClipping(float length);
    void SetBeginClippingUnrecorded(float length);
    void SetEndClipping(float length);
    void SetEndClippingUnrecorded(float length);
    void SetLocked(bool locked);
    void SetShowBolton(bool show);
    void SetBoltonDisplayMode(std::int32_t mode);

    // Selects the first form with the wire id. With a set the undo record goes into it and nothing is
    // notified (the caller finishes the step); without one it is an undo step of its own. An id no
    // form carries changes and records nothing.
    void SelectShapeByWireID(std::int32_t wireID, History::HistorySet* history);
    // One undo step; false, nothing changed, for an index past the end or the current form.
    bool SelectShapeByIndex(std::size_t index);
    // The selection a file stores: no undo, no notification; false for an index past the end.
    bool RestoreShapeByIndex(std::size_t index);
    // Position of the current form in Shapes, 0 without one.
    std::size_t GetCurrentShapeIndex() const;
    // One undo step: the given form at the origin, unturned and unscaled; nothing is notified.
    void ResetToShape(ArchShape* shape);

    // Clipping lengths from a reference point in scene coordinates beside the wire (no undo step);
    // a point beyond either end leaves the length unchanged.
    void CalculateBeginClipping(const Math::Point& reference);
    void CalculateEndClipping(const Math::Point& reference);
    // The wire end nearer to a side's two points is clipped at the far point.
    void SetRightEndPoints(const Math::Point& nearPoint, const Math::Point& farPoint);
    void SetLeftEndPoints(const Math::Point& nearPoint, const Math::Point& farPoint);

    // Per-tooth gap of a tooth id of the jaw; ids of the other jaw read 0 and are not stored.
    virtual float GetToothValue(int toothId) const;
    virtual void StoreToothValue(int toothId, float value);
    // With a set, the block before the change is recorded into it first. Nothing is notified.
    void SetToothValue(int toothId, float value, History::HistorySet* history);
    // The tooth's two-digit FDI number, empty for an id outside the jaw.
    std::wstring GetToothLabel(int toothId) const;
    // The jaw's measured widths, each to the nearest hundredth (halves upward), summed.
    float GetTeethWidthSum() const;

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

    // Both end plates of a tooth chord a-b, each a square of side 2 x size across it; b is moved
    // 0.005 into the tooth so that neighbouring plates do not coincide. Inside one triangle batch.
    static void DrawSeparatorPlates(const Math::Point& a, Math::Point& b, bool atA, bool atB, float size);
    // The four plate corners around a for the chord a-b (k0, k1, k2, k3).
    static void GetPlateCorners(const Math::Point& a, const Math::Point& b, float size, Math::Point corners[4]);
    // The text centred over a scene point, drawn by the scene.
    void DrawLabel(const Math::Point& at, const std::wstring& text, std::int32_t colour) const;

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
    // The block as it is now becomes an undo step of its own.
    void AddUndoStep();
    // Puts the teeth on the wires again, then the view refresh.
    void RefreshWire();
    // Repaint, components changed, modified.
    void RefreshView();
    void SetEndPoints(const Math::Point& nearPoint, const Math::Point& farPoint);
    ArchScene* m_scene;
};

} // namespace Zelk::Arches
