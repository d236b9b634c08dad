/*
 * Keeps the picture indices in the scene's parameters pointing at the same pictures while the
 * study's list changes, and switches the shown X-ray. Insertion and removal work on a copy of the
 * parameters, compare it with the live block and leave without a trace if nothing moved. Otherwise
 * the old state goes to the history set first, then the copy replaces the block and the views are
 * notified.
 */
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/ParameterChange.h"

#include "zelk/cephalometry/Cephalometry.h"

#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/utils/Log.h"

#include <memory>
#include <optional>

namespace Zelk::Geometry {

void Geometry::PlacePicture(bool front, int index, float value)
{
    if (front)
        SetFrontXRayPlacement(index, value);
    else
        SetXRayPlacement(index, value);
}

namespace {

// Index of a picture past the one removed at position removed; -1 when it was that picture.
bool Renumber(int& index, int removed)
{
    // With removed = 2, index 1 stays, 2 becomes -1 and 4 becomes 3. An index that is already
    // negative stays as it is.
    if (index < 0 || index < removed)
        return false;
    index = index == removed ? -1 : index - 1;
    return true;
}

} // namespace

void Geometry::SetXRayIndex(int index, bool reload, History::HistorySet* set)
{
    Utils::Log("Set Xray: %d", index);
    // Set before the comparison, so that a call with the current index can still request a reload.
    m_xrayReload = reload;
    if (index == m_parameters.xrayIndex)
        return;
    // The tab shows the tracing of the picture that is about to be left.
    if (Cephalometry::Cephalometry* tracing = GetCurrentCephalometry())
        tracing->NotifyChanged();
    Store<&GeometryParameters::xrayIndex>(index, set);
}

bool Geometry::RenumberPictureIndices(GeometryParameters& parameters, int removed, int removedHere)
{
    bool xrayChanged = Renumber(parameters.xrayIndex, removed);
    // Renumber stands left of the || so that it runs even if the first index has already changed.
    xrayChanged = Renumber(parameters.frontXrayIndex, removed) || xrayChanged;
    // The picture planes count this scene's own pictures only.
    if (removedHere >= 0)
        for (int& index : parameters.picturePlaneIndices)
            Renumber(index, removedHere);
    // Left out of the result, which covers only the two X-ray indices that call for a reload.
    Renumber(parameters.setupPictureIndex, removed);
    return xrayChanged;
}

void Geometry::OnStudyPictureInserted(int inserted, int count, History::HistorySet* set)
{
    GeometryParameters shifted = m_parameters;
    bool changed = false;
    // With inserted = 2 and count = 5, index 1 stays, 2 becomes 3 and 4 becomes 5; an index of 5
    // or more is left alone.
    for (int* index : { &shifted.xrayIndex, &shifted.frontXrayIndex, &shifted.setupPictureIndex })
        if (*index >= 0 && *index >= inserted && *index < count) {
            ++*index;
            changed = true;
        }
    if (!changed)
        return;
    // Must come before the assignment below, or undo would restore the shifted indices. A null set
    // leaves the change unrecorded.
    if (set)
        AddParametersToHistory(set);
    // The same pictures as before: nothing to load again.
    m_parameters = shifted;
    NotifyComponentsChanged();
    NotifyModified();
}

void Geometry::OnStudyPictureRemoved(int removed, int removedHere, History::HistorySet* set)
{
    GeometryParameters renumbered = m_parameters;
    const bool xrayChanged = RenumberPictureIndices(renumbered, removed, removedHere);
    bool changed = xrayChanged;
    for (int i = 0; i < 4; ++i)
        changed = changed || renumbered.picturePlaneIndices[i] != m_parameters.picturePlaneIndices[i];
    const bool setupPictureChanged = renumbered.setupPictureIndex != m_parameters.setupPictureIndex;
    if (!changed && !setupPictureChanged)
        return;
    if (set)
        AddParametersToHistory(set);
    m_parameters = renumbered;
    // The setup picture and the picture planes alone do not cause a reload.
    if (xrayChanged)
        m_xrayReload = true;
    NotifyComponentsChanged();
    NotifyRepaint();
    NotifyModified();
}

} // namespace Zelk::Geometry
