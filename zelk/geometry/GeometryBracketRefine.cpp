/*
 * Changes one setting of the bracket on the picked tooth and brings its seat up to date. Each
 * setter looks up the bracket together with the tooth's surface and hands a small change to
 * ChangeBracket, which applies it and then sends the notifications. The two settings the cut
 * depends on are recorded in the history, written, and followed by a new cut, seat and measures.
 * The three offsets go to the bracket's own setters instead. Without a picked bracket or its tooth
 * object nothing is changed and no notification goes out.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/brackets/ToothSurface.h"
#include "zelk/geometry/GeometryObject.h"

#include <algorithm>

namespace Zelk::Geometry {

namespace {

// A new cut through the tooth and the bracket seated on it again, after a value the cut depends on.
void RecutAndPlace(Brackets::ToothBracket& bracket, const Brackets::ToothSurface& surface)
{
    if (bracket.IsToothMeasured())
        bracket.CalculateCrossSectionWithAxis(surface, true);
    else
        bracket.CalculateCrossSection(surface, true, false);
    bracket.CalculatePosition(surface);
    bracket.CalculateMeasures();
}

// One change to the picked tooth's bracket, then the views are told; nothing without a bracket.
template <typename Change>
void ChangeBracket(Geometry& geometry, Brackets::ToothBracket* bracket, const Change& change)
{
    // The setters pass the lookup's result on unchecked, so this is the one null test for all of
    // them.
    if (!bracket)
        return;
    change(*bracket);
    geometry.NotifyGeometryChanged();
    geometry.NotifyComponentsChanged();
    geometry.NotifyModified();
}

} // namespace

Brackets::ToothBracket* Geometry::GetSelectedBracketAndSurface(Brackets::ToothSurface& surface) const
{
    Brackets::ToothBracket* bracket = GetToothBracket(m_parameters.pickedTooth);
    if (!bracket)
        return nullptr;
    const GeometryObject* tooth = GetToothObjectOrJaw(static_cast<unsigned>(m_parameters.pickedTooth));
    if (!tooth)
        return nullptr;
    // The surface is written only when both the bracket and the tooth were found; otherwise the
    // caller's object stays as it was.
    surface = GetToothSurface(*tooth);
    return bracket;
}

void Geometry::SetSelectedBracketParam2(float value)
{
    Brackets::ToothSurface surface;
    // The surface is captured by reference: the lookup in the argument list fills it before
    // ChangeBracket runs the change.
    ChangeBracket(*this, GetSelectedBracketAndSurface(surface), [&](Brackets::ToothBracket& bracket) {
        // Recorded before the write, so the history entry holds the old value.
        bracket.AddSettingsToHistory(nullptr, History::kStateAndSeat);
        // Keeps the centre off both ends: 1.2 becomes 0.99 and -0.5 becomes 0.01.
        bracket.GetSettings().mesialDistalCenter = std::clamp(value, 0.01f, 0.99f);
        RecutAndPlace(bracket, surface);
    });
}

void Geometry::SetSelectedBracketParam3(float value)
{
    Brackets::ToothSurface surface;
    ChangeBracket(*this, GetSelectedBracketAndSurface(surface), [&](Brackets::ToothBracket& bracket) {
        bracket.AddSettingsToHistory(nullptr, History::kStateAndSeat);
        // Only a lower bound applies: 0.4 becomes 1, while 7 stays 7.
        bracket.GetSettings().bracketOffset = std::max(value, 1.0f);
        RecutAndPlace(bracket, surface);
    });
}

void Geometry::SetSelectedBracketOffset1(float value)
{
    Brackets::ToothSurface surface;
    ChangeBracket(*this, GetSelectedBracketAndSurface(surface), [&](Brackets::ToothBracket& bracket) {
        bracket.SetOffsetAfterPositioning(surface, value, false);
    });
}

void Geometry::SetSelectedBracketOffset2(float value)
{
    Brackets::ToothSurface surface;
    ChangeBracket(*this, GetSelectedBracketAndSurface(surface), [&](Brackets::ToothBracket& bracket) {
        bracket.SetOffsetLeftRightAfterPositioning(surface, value, false);
    });
}

void Geometry::SetSelectedBracketOffset3(float value)
{
    Brackets::ToothSurface surface;
    ChangeBracket(*this, GetSelectedBracketAndSurface(surface), [&](Brackets::ToothBracket& bracket) {
        bracket.SetOffsetUpDownAfterPositioning(surface, value, false);
    });
}

} // namespace Zelk::Geometry
