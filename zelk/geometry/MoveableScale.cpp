/*
 * Scales movable items along the selected arrow, reading the handle already held in
 * m_selectedHandle. Item scaling goes through MoveableParameters::AddScale for the items Apply
 * visits, about the receiving item's pivot. Attachment scaling changes only this item's
 * scaleMatrix, about its own centre. A result outside the scale limits is dropped and the old
 * matrix kept.
 */
#include "zelk/geometry/Moveable.h"

#include "zelk/geometry/HistoryStepScope.h"
#include "zelk/geometry/TransformBuilders.h"

#include <QDebug>

namespace Zelk::Geometry {

using namespace TransformBuilders;

void Moveable::ScaleInLocalSpace(const Math::Matrix&, const Math::Point&, const Math::Vector& offset,
    bool start, History::HistorySet* set, bool attachment)
{
    if (IsMovementLocked())
        return;
    const int handle = m_selectedHandle;
    Math::Vector s(1.0f, 1.0f, -1.0f);
    Math::Vector axis;
    if (handle & ArrowHandles) {
        axis = GetAxis(handle);
        // A projection of 4 gives (0.2, 0.2, -0.2). The third component is negative because
        // AddScale and AddAttachmentScale subtract delta.z, so a positive drag enlarges along
        // whichever arrow is held.
        s = s * (ProjectOnAxis(axis, offset) * 0.05f);
    }
    if (attachment) {
        AddAttachmentScale(s, handle);
    } else {
        const Math::Point pivot = GetPivot();
        const Math::Vector coronal = m_coronalAxis;
        HistoryStepScope history(set);
        Apply([&](Item3D* item) {
            auto* moveable = static_cast<Moveable*>(item);
            if (start)
                moveable->AddToHistory(history.Get());
            MoveableParameters& p = moveable->GetMoveableParameters();
            // Set before AddScale, which builds its frame from the saved axes.
            p.savedSagittalAxis = moveable->m_sagittalAxis;
            p.savedAxialAxis = moveable->m_axialAxis;
            p.savedCoronalAxis = coronal;
            p.AddScale(s, pivot, handle, axis);
        });
    }
    NotifyModified();
}

void Moveable::AddAttachmentScale(const Math::Vector& delta, int flags)
{
    // Keeps the factors above zero: a delta.z of 1 would give 1 - 1 = 0, which flattens the item
    // and leaves a matrix with no inverse.
    if (delta.x + 1.0f <= 0.0f || delta.y + 1.0f <= 0.0f || 1.0f - delta.z <= 0.0f)
        return;
    MoveableParameters& p = GetMoveableParameters();
    const Math::Point centre = GetCenter() * Product({ p.pivotMatrix, p.scaleMatrix });
    const Math::Matrix parent = GetParentMatrix();
    Math::Matrix scale;
    if (flags & ArrowSagittal)
        scale = Scaling(1.0f + delta.x, 1.0f, 1.0f);
    else if (flags & ArrowCoronal)
        scale = Scaling(1.0f, 1.0f + delta.y, 1.0f);
    else if (flags & ArrowAxial)
        scale = Scaling(1.0f, 1.0f, 1.0f - delta.z);
    else
        scale = Scaling(1.0f + delta.x, 1.0f + delta.y, 1.0f - delta.z);
    // Acts on top of the old scaleMatrix, so steps multiply: two steps of 0.1 along one arrow give
    // 1.1 * 1.1 = 1.21.
    const Math::Matrix result = Product(
        { Inverse(parent), Translation(centre), scale, NegativeTranslation(centre), parent, p.scaleMatrix });
    float sx, sy, sz;
    result.GetScale(&sx, &sy, &sz);
    qDebug().nospace() << sx << " -  " << sy << " - " << sz;
    if (IsScaleWithinLimits(result))
        p.scaleMatrix = result;
}

void Moveable::AddScaleInScreenSpace(const Math::Vector& delta, History::HistorySet* set)
{
    // Scaling by no handle would replace the scale matrix by the identity; the drag scales along the
    // arrow the gesture holds, and without one it changes nothing.
    const int handle = m_selectedHandle & ArrowHandles;
    if (!handle)
        return;
    const Math::Point pivot = GetPivot();
    const Math::Vector axis = GetAxis(handle);
    HistoryStepScope history(set);
    Apply([&](Item3D* item) {
        auto* moveable = static_cast<Moveable*>(item);
        // Recorded on every call, as there is no start flag to tell the first step from the rest.
        moveable->AddToHistory(history.Get());
        moveable->GetMoveableParameters().AddScale(delta, pivot, handle, axis);
    });
}

} // namespace Zelk::Geometry
