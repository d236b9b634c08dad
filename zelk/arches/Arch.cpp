/*
 * Keeps the placement, form, clipping and tooth gaps of one wire and turns them into matrices and
 * coordinates. All of these sit in one parameter block, so a single history command made from the
 * block covers whatever a setter changes. A recorded setter therefore runs in a fixed order: undo
 * step, change, refresh; its Unrecorded twin leaves out the first step. The refresh goes to the
 * scene, with or without putting the teeth on the wires again. The current form is a bare pointer
 * beside the list of owned forms and may be null.
 */
#include "zelk/arches/Arch.h"

#include "zelk/arches/ArchScene.h"
#include "zelk/arches/HistoryCommandArch.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"

#include <QDebug>

#include <memory>

namespace Zelk::Arches {

namespace {

// The frame shared by the two frame getters: x across the chord, z along it, y up.
Math::Matrix FrameAt(const Math::Matrix& model, const Math::Point& origin, const Math::Vector& chord)
{
    // The difference of the two images drops the translation and normalising drops the length, so
    // up is the pure direction of the form's z axis in the scene.
    Math::Vector up(Math::Point(0.0f, 0.0f, 1.0f) * model - Math::Point(0.0f, 0.0f, 0.0f) * model);
    up.Normalize();
    Math::Vector d = chord;
    d.Normalize();
    // Crossing twice makes up square to the chord: for up (0, 0, 1) and chord (1, 0, 0), side is
    // (0, 1, 0) and up2 is (0, 0, 1) again. A tilted up loses just its part along the chord.
    const Math::Vector side = up.Cross(d);
    const Math::Vector up2 = d.Cross(side);
    Math::Matrix rotation;
    rotation.SetAxes(side, up2);
    rotation.Invert();
    Math::Matrix frame;
    frame.Translate(origin.x, origin.y, origin.z);
    frame.Multiply(rotation);
    return frame;
}

} // namespace

Arch::Arch(ArchScene* scene)
    : m_scene(scene)
{
}

Arch::~Arch() = default;

Math::Matrix Arch::GetModelMatrix() const
{
    Math::Matrix m = GetPlacementMatrix();
    const ArchParameters& p = Parameters;
    m.Scale(p.Scale.x, p.Scale.y, p.Scale.z);
    return m;
}

Math::Matrix Arch::GetPlacementMatrix() const
{
    Math::Matrix m;
    const ArchParameters& p = Parameters;
    // Rotations about different axes do not commute, so the same stored angles would place the
    // arch differently if the order of these calls changed.
    m.Translate(p.Position.x, p.Position.y, p.Position.z);
    m.RotateX(p.Rotation.x);
    m.RotateY(p.Rotation.y);
    m.RotateZ(p.Rotation.z);
    return m;
}

Math::Matrix Arch::GetScaleMatrix() const
{
    Math::Matrix m;
    m.Scale(Parameters.Scale.x, Parameters.Scale.y, Parameters.Scale.z);
    return m;
}

Math::Matrix Arch::GetFrameBetweenPoints(const Math::Point& a, const Math::Point& b) const
{
    return FrameAt(GetModelMatrix(), (a + b) * 0.5f, Math::Vector(b - a));
}

Math::Matrix Arch::GetFrameAtPoint(const Math::Point& origin, const Math::Point& from, const Math::Point& to) const
{
    return FrameAt(GetModelMatrix(), origin, Math::Vector(to - from));
}

std::int32_t Arch::GetWireID() const
{
    return Parameters.CurrentShape ? Parameters.CurrentShape->WireID : 0;
}

float Arch::GetLength() const
{
    return Parameters.CurrentShape ? Parameters.CurrentShape->GetLength(this) : 0.0f;
}

void Arch::Move(const Math::Vector& delta)
{
    Parameters.Position = Parameters.Position + delta;
}

void Arch::PositionArchByPoints(const Math::Point points[4])
{
    const Math::Point middle = (points[0] + points[1]) * 0.5f;
    Parameters.Position = middle;
    qDebug() << "Pos: " << middle.x << middle.y << middle.z;
    Math::Plane plane;
    plane.SetByPoints(middle, points[2], points[3]);
    // The first axis runs from points[2] to points[3], the second is the reversed normal of the
    // plane and square to it, because both side points lie in that plane. Swapping the side points
    // reverses the first axis.
    const Math::Point side = points[3] - points[2];
    const Math::Vector a(side.x, side.y, side.z);
    const Math::Vector b = plane.normal * -1.0f;
    Math::Matrix r;
    r.SetAxes(a, b);
    Math::Vector angles;
    r.GetEulerAngles(angles);
    qDebug() << "Rotation X: " << angles.x;
    qDebug() << "Rotation Y: " << angles.y;
    qDebug() << "Rotation Z: " << angles.z;
    // The angles read back from the axes are negated and z is turned a further quarter: a z angle
    // of 0 is stored as -90, one of -90 as 0.
    Parameters.Rotation = Math::Vector(-angles.x, -angles.y, -(angles.z + 90.0f));
}

// Has to be called before the change, because the command is built from the block as it stands at
// that moment.
void Arch::AddUndoStep()
{
    History::HistoryManager::Instance().AddCommand(
        new History::Arches::HistoryCommandArch(nullptr, 0, this, &Parameters));
}

void Arch::RefreshView()
{
    if (!m_scene)
        return;
    m_scene->NotifyRepaint();
    m_scene->NotifyComponentsChanged();
    m_scene->NotifyModified();
}

// The scene puts the teeth on the wire first and is asked to repaint afterwards, so the repaint
// follows the new places.
void Arch::RefreshWire()
{
    if (m_scene)
        m_scene->PutOnWire(false, false, nullptr);
    RefreshView();
}

void Arch::SetPosition(const Math::Point& position)
{
    AddUndoStep();
    SetPositionUnrecorded(position);
}

void Arch::SetPositionUnrecorded(const Math::Point& position)
{
    Parameters.Position = position;
    RefreshWire();
}

void Arch::SetRotation(const Math::Vector& rotation)
{
    AddUndoStep();
    SetRotationUnrecorded(rotation);
}

void Arch::SetRotationUnrecorded(const Math::Vector& rotation)
{
    Parameters.Rotation = rotation;
    RefreshWire();
}

void Arch::SetScale(const Math::Vector& scale)
{
    AddUndoStep();
    SetScaleUnrecorded(scale);
}

void Arch::SetScaleUnrecorded(const Math::Vector& scale)
{
    Parameters.Scale = scale;
    RefreshWire();
}

void Arch::SetMiddlePointOffset(float offset)
{
    AddUndoStep();
    SetMiddlePointOffsetUnrecorded(offset);
}

// The offset shifts the midline from which the teeth are laid out, hence the full wire refresh and
// not just a repaint.
void Arch::SetMiddlePointOffsetUnrecorded(float offset)
{
    Parameters.MiddlePointOffset = offset;
    RefreshWire();
}

void Arch::SetBeginClipping(float length)
{
    AddUndoStep();
    SetBeginClippingUnrecorded(length);
}

// Unlike a change of placement, a new clipping length does not put the teeth on the wire again;
// the view refresh is all it triggers.
void Arch::SetBeginClippingUnrecorded(float length)
{
    Parameters.BeginClipping = length;
    RefreshView();
}

void Arch::SetEndClipping(float length)
{
    AddUndoStep();
    SetEndClippingUnrecorded(length);
}

void Arch::SetEndClippingUnrecorded(float length)
{
    Parameters.EndClipping = length;
    RefreshView();
}

// An unchanged flag returns before AddUndoStep, so setting the same state again leaves no step
// that would undo nothing.
void Arch::SetLocked(bool locked)
{
    if (Parameters.Locked == locked)
        return;
    AddUndoStep();
    Parameters.Locked = locked;
    RefreshView();
}

void Arch::SetShowBolton(bool show)
{
    if (Parameters.ShowBolton == show)
        return;
    AddUndoStep();
    Parameters.ShowBolton = show;
    RefreshView();
}

void Arch::SetBoltonDisplayMode(std::int32_t mode)
{
    if (Parameters.BoltonDisplayMode == mode)
        return;
    AddUndoStep();
    Parameters.BoltonDisplayMode = mode;
    RefreshView();
}

// The search is finished before anything is recorded, so an unknown id leaves no undo step. The
// form already current is not filtered out: choosing it again still records a step, whereas
// SelectShapeByIndex refuses it.
void Arch::SelectShapeByWireID(std::int32_t wireID, History::HistorySet* history)
{
    ArchShape* found = nullptr;
    for (const auto& shape : Shapes)
        if (shape->WireID == wireID) {
            found = shape.get();
            break;
        }
    if (!found)
        return;
    if (history) {
        history->AddCommand(new History::Arches::HistoryCommandArch(nullptr, 0, this, &Parameters));
        Parameters.CurrentShape = found;
        return;
    }
    AddUndoStep();
    Parameters.CurrentShape = found;
    RefreshWire();
}

bool Arch::SelectShapeByIndex(std::size_t index)
{
    if (index >= Shapes.size() || Shapes[index].get() == Parameters.CurrentShape)
        return false;
    AddUndoStep();
    Parameters.CurrentShape = Shapes[index].get();
    RefreshWire();
    return true;
}

// Unlike in SelectShapeByIndex, the form that is already current is accepted, so false tells the
// caller that the stored index does not fit the list.
bool Arch::RestoreShapeByIndex(std::size_t index)
{
    if (index >= Shapes.size())
        return false;
    Parameters.CurrentShape = Shapes[index].get();
    return true;
}

// Index 0 stands both for the first form and for no current form, so the result alone cannot tell
// them apart.
std::size_t Arch::GetCurrentShapeIndex() const
{
    for (std::size_t i = 0; i < Shapes.size(); ++i)
        if (Shapes[i].get() == Parameters.CurrentShape)
            return i;
    return 0;
}

// Clipping lengths, midline offset, tooth gaps and flags keep their values. The pointer is not
// looked up in Shapes, so the caller must pass a form that lives as long as the arch uses it.
void Arch::ResetToShape(ArchShape* shape)
{
    AddUndoStep();
    Parameters.Position = Math::Point(0.0f, 0.0f, 0.0f);
    Parameters.Rotation = Math::Vector(0.0f, 0.0f, 0.0f);
    Parameters.Scale = Math::Vector(1.0f, 1.0f, 1.0f);
    Parameters.CurrentShape = shape;
}

void Arch::CalculateBeginClipping(const Math::Point& reference)
{
    if (Parameters.CurrentShape)
        Parameters.CurrentShape->CalculateBeginClipping(this, reference);
}

void Arch::CalculateEndClipping(const Math::Point& reference)
{
    if (Parameters.CurrentShape)
        Parameters.CurrentShape->CalculateEndClipping(this, reference);
}

// Both sides share one routine, because the end to clip is found by distance and not by the side's
// name.
void Arch::SetRightEndPoints(const Math::Point& nearPoint, const Math::Point& farPoint)
{
    SetEndPoints(nearPoint, farPoint);
}

void Arch::SetLeftEndPoints(const Math::Point& nearPoint, const Math::Point& farPoint)
{
    SetEndPoints(nearPoint, farPoint);
}

void Arch::SetEndPoints(const Math::Point& nearPoint, const Math::Point& farPoint)
{
    const ArchShape* shape = Parameters.CurrentShape;
    if (!shape || shape->Points.size() < 2)
        return;
    // Which end of the wire this side is does not depend on the form's point order: the end nearer
    // to the side's two points is the one shortened.
    const Math::Matrix m = GetModelMatrix();
    const Math::Point middle = (nearPoint + farPoint) * 0.5f;
    // The form's points are in its own coordinates and need the model matrix before they can be
    // compared with scene points. With the first end 3 away and the last 40, the begin is clipped;
    // equal distances also choose the begin.
    const Math::Point first = shape->Points.front() * m;
    const Math::Point last = shape->Points.back() * m;
    if (first.Distance(middle) <= last.Distance(middle))
        CalculateBeginClipping(farPoint);
    else
        CalculateEndClipping(farPoint);
}

void Arch::SetToothValue(int toothId, float value, History::HistorySet* history)
{
    // Recorded before the store, so that undo has the old gap.
    if (history)
        history->AddCommand(new History::Arches::HistoryCommandArch(nullptr, 0, this, &Parameters));
    StoreToothValue(toothId, value);
}

float Arch::GetToothValue(int toothId) const
{
    const int slot = GetGapSlot(toothId, GetFirstSideStart(), GetSecondSideStart());
    return slot < 0 ? 0.0f : Parameters.ToothGaps[slot];
}

void Arch::StoreToothValue(int toothId, float value)
{
    const int slot = GetGapSlot(toothId, GetFirstSideStart(), GetSecondSideStart());
    if (slot >= 0)
        Parameters.ToothGaps[slot] = value;
}

std::wstring Arch::GetToothLabel(int toothId) const
{
    if (!IsJawTooth(toothId))
        return std::wstring();
    // The quadrant comes from the group of eight and the tooth from the place in it: id 10 gives
    // (1 + 1) * 10 + 2 + 1 = 23.
    const int fdi = (toothId / 8 + 1) * 10 + toothId % 8 + 1;
    return std::to_wstring(fdi);
}

float Arch::GetTeethWidthSum() const
{
    if (!m_scene)
        return 0.0f;
    int hundredths = 0;
    // Sixteen ids are taken from the lower start upward, which covers the jaw when its two sides
    // are neighbouring groups of eight, such as those starting at 0 and 8.
    const int first = GetFirstSideStart() < GetSecondSideStart() ? GetFirstSideStart() : GetSecondSideStart();
    for (int id = first; id < first + 16; ++id) {
        // Every measurement the scene holds counts, complete, skipped or not.
        float width = 0.0f;
        if (m_scene->GetToothMeasurementValue(id, width))
            hundredths += static_cast<int>(width * 100.0f + 0.5f); // in float, as the widths are
    }
    // Whole hundredths are summed so that float errors do not pile up: 8.54 and 7.126 count as 854
    // and 713 and give 15.67.
    return static_cast<float>(static_cast<double>(hundredths) * 0.01);
}

// Slots follow the order of the sides, not of the ids: with starts 8 and 0, id 10 gets slot 2, id
// 3 gets 11 and id 16 gets -1.
int Arch::GetGapSlot(int toothId, int firstSideStart, int secondSideStart)
{
    if (toothId >= firstSideStart && toothId < firstSideStart + 8)
        return toothId - firstSideStart;
    if (toothId >= secondSideStart && toothId < secondSideStart + 8)
        return 8 + toothId - secondSideStart;
    return -1;
}

} // namespace Zelk::Arches
