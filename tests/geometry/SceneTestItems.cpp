#include "SceneTestItems.h"

#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <utility>

namespace SceneTest {

using Zelk::Math::Matrix;
using Zelk::Math::Vector;

// The copy is taken here, so the command has to be created before the edit it should undo. The
// item is held by plain pointer and must outlive the command.
ParametersCommand::ParametersCommand(Zelk::History::HistorySet* set, Moveable* item)
    : HistoryCommand(set)
    , m_item(item)
    , m_stored(item->GetMoveableParameters())
{
}

void ParametersCommand::SwapState()
{
    // Each call exchanges old and new state, so a second call restores what the first replaced.
    std::swap(m_stored, m_item->GetMoveableParameters());
}

namespace {

// With a set the command joins that set; with null it goes to the global history on its own.
void Record(Moveable* item, Zelk::History::HistorySet* set)
{
    auto* command = new ParametersCommand(set, item);
    if (set)
        set->AddCommand(command);
    else
        Zelk::History::HistoryManager::Instance().AddCommand(command);
}

} // namespace

TestItem::TestItem(Zelk::Geometry::Geometry* owner, int type)
    : Moveable(owner)
    , m_type(type)
{
    SetAxes(Vector(1, 0, 0), Vector(0, 0, -1), Vector(0, 1, 0));
}

void TestItem::AddToHistory(Zelk::History::HistorySet* set)
{
    Record(this, set);
}

void TestItem::SetAxes(const Vector& sagittal, const Vector& coronal, const Vector& axial)
{
    m_sagittalAxis = sagittal;
    m_coronalAxis = coronal;
    m_axialAxis = axial;
}

TestGroup::TestGroup(Zelk::Geometry::Geometry* owner, int id)
    : Moveable(owner)
    , m_id(id)
{
    SetAxes(Vector(1, 0, 0), Vector(0, 0, -1), Vector(0, 1, 0));
}

void TestGroup::AddToHistory(Zelk::History::HistorySet* set)
{
    Record(this, set);
}

// Members are looked up afresh on each call, after the group's own edit. GetGeometry() is
// dereferenced, so the group needs an owner.
void TestGroup::Apply(const Edit& edit)
{
    edit(this);
    for (Moveable* member : ItemsOf(*GetGeometry()).GetGroupMembers(m_id))
        member->Apply(edit);
}

void TestGroup::SetAxes(const Vector& sagittal, const Vector& coronal, const Vector& axial)
{
    m_sagittalAxis = sagittal;
    m_coronalAxis = coronal;
    m_axialAxis = axial;
}

bool SamePlacement(const MoveableParameters& a, const MoveableParameters& b)
{
    const auto same
        = [](const void* x, const void* y, std::size_t size) { return std::memcmp(x, y, size) == 0; };
    // The arrays are compared byte by byte, so 0.0 and -0.0 count as different there, while the
    // offsets use == and treat them as equal.
    return same(a.transformation.m, b.transformation.m, sizeof(a.transformation.m))
        && same(a.pivotMatrix.m, b.pivotMatrix.m, sizeof(a.pivotMatrix.m))
        && same(a.scaleMatrix.m, b.scaleMatrix.m, sizeof(a.scaleMatrix.m))
        && same(a.points, b.points, sizeof(a.points)) && a.axisOffsetSagittal == b.axisOffsetSagittal
        && a.axisOffsetAxial == b.axisOffsetAxial && a.axisOffsetCoronal == b.axisOffsetCoronal
        && a.visible == b.visible && a.movementLocked == b.movementLocked;
}

Matrix ObliqueView()
{
    Matrix view;
    // A radius of 10 becomes 0.5, well inside the screen's [-1, 1].
    view.Scale(0.05f, 0.05f, 0.05f);
    view.RotateX(35.0f);
    view.RotateY(-20.0f);
    return view;
}

} // namespace SceneTest
