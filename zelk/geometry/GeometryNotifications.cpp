/*
 * Passes change events, camera and jaw settings and text drawing from the Geometry on to its
 * registered observers. Almost every method wraps one observer call in a lambda and gives it to
 * Broadcast, with a flag saying whether the call is held back during undo. GetCamera uses the same
 * route to bring values back through its reference arguments, while GetTextWidth asks the front of
 * the observer list directly.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryObserver.h"

#include <algorithm>

namespace Zelk::Geometry {

namespace {

// Most events are pointless while undo restores state half way; the undo machinery refreshes the
// views once the step is done. Modified, the tab and cephalometry events and the text drawing
// always pass.
constexpr bool kHeldBack = true;
constexpr bool kDelivered = false;

} // namespace

void Geometry::AddObserver(GeometryObserver* observer)
{
    // Null never enters the list, which lets GetTextWidth dereference the front entry without a
    // check. An observer added twice takes two entries.
    if (observer)
        m_observers.push_back(observer);
}

void Geometry::RemoveObserver(GeometryObserver* observer)
{
    // Removes every entry equal to the pointer, so one call undoes a double registration; an
    // unknown pointer changes nothing. The others keep their order, and if the front one goes, the
    // next answers GetTextWidth.
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

void Geometry::NotifyGeometryChanged()
{
    Broadcast(kHeldBack, [](GeometryObserver& o) { o.GeometryChanged(); });
}

void Geometry::NotifyComponentsChanged()
{
    Broadcast(kHeldBack, [](GeometryObserver& o) { o.ComponentsChanged(); });
}

void Geometry::NotifyRepaint()
{
    Broadcast(kHeldBack, [](GeometryObserver& o) { o.Repaint(); });
}

void Geometry::NotifyViewsChanged()
{
    Broadcast(kHeldBack, [](GeometryObserver& o) { o.ViewsChanged(); });
}

void Geometry::NotifyModified()
{
    Broadcast(kDelivered, [](GeometryObserver& o) { o.Modified(); });
}

void Geometry::NotifyCephalometryHelp(bool value)
{
    Broadcast(kDelivered, [value](GeometryObserver& o) { o.UpdateCephalometryHelp(value); });
}

void Geometry::NotifyCephalometryLiveTable(bool value)
{
    Broadcast(kDelivered, [value](GeometryObserver& o) { o.UpdateCephalometryLiveTable(value); });
}

void Geometry::NotifyTabsChanged()
{
    Broadcast(kDelivered, [](GeometryObserver& o) { o.TabsChanged(); });
}

void Geometry::SetCameraXYZ(
    const Math::Vector& translation, const Math::Vector& rotation, float zoom, History::HistorySet* set)
{
    // The arguments are captured by reference, so the lambda is valid only while this call runs
    // and must not be stored for later.
    Broadcast(kHeldBack, [&](GeometryObserver& o) { o.SetCameraXYZ(translation, rotation, zoom, set); });
}

void Geometry::SetCameraOfView(const Math::Vector& translation, const Math::Vector& rotation, float zoom,
    int view, History::HistorySet* set)
{
    Broadcast(
        kHeldBack, [&](GeometryObserver& o) { o.SetCameraOfView(translation, rotation, zoom, view, set); });
}

void Geometry::SetCamera(
    const Math::Vector& translation, const Math::Vector& rotation, float zoom, History::HistorySet* set)
{
    Broadcast(kHeldBack, [&](GeometryObserver& o) { o.SetCamera(translation, rotation, zoom, set); });
}

void Geometry::SetJawsVisibilityOfView(bool upper, bool lower, int view, History::HistorySet* set)
{
    Broadcast(kHeldBack, [&](GeometryObserver& o) { o.SetJawsVisibilityOfView(upper, lower, view, set); });
}

void Geometry::SetJawsVisibility(bool upper, bool lower, History::HistorySet* set)
{
    Broadcast(kHeldBack, [&](GeometryObserver& o) { o.SetJawsVisibility(upper, lower, set); });
}

void Geometry::GetCamera(Math::Vector& translation, Math::Vector& rotation, float& zoom)
{
    // Nothing is written when the call is held back or nobody is registered, so the caller's
    // values stay as they were. If several observers write, the last one's values remain.
    Broadcast(kHeldBack, [&](GeometryObserver& o) { o.GetCamera(translation, rotation, zoom); });
}

void Geometry::DrawOverlay(const QPointF& anchor, const QPointF& textPoint, const std::wstring& text,
    int colour, int fontSize, int flag)
{
    Broadcast(kDelivered,
        [&](GeometryObserver& o) { o.DrawOverlay(anchor, textPoint, text, colour, fontSize, flag); });
}

void Geometry::DrawText(float x, float y, const std::wstring& text, int colour, float pointSize)
{
    Broadcast(kDelivered, [&](GeometryObserver& o) { o.DrawText(x, y, text, colour, pointSize); });
}

void Geometry::DrawTextAtPixel(int x, int y, const std::wstring& text, int colour, float pointSize)
{
    Broadcast(kDelivered, [&](GeometryObserver& o) { o.DrawTextAtPixel(x, y, text, colour, pointSize); });
}

int Geometry::GetTextWidth(const std::wstring& text)
{
    // A single answer is needed, so only the first registered observer is asked. This bypasses
    // Broadcast, and undo does not hold it back.
    return m_observers.empty() ? 0 : m_observers.front()->GetTextWidth(text);
}

void Geometry::NotifyPicturesChanged()
{
    Broadcast(kHeldBack, [](GeometryObserver& o) { o.PicturesChanged(); });
}

void Geometry::NotifySelectedImplantChanged(int index)
{
    // Passes during undo as well, unlike the pictures event, so an observer may get the index
    // while state is half restored.
    Broadcast(kDelivered, [index](GeometryObserver& o) { o.SelectedImplantChanged(index); });
}

} // namespace Zelk::Geometry
