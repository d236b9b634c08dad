// The study relays what its models report to its own observers (the main window).
#include "zelk/studies/Study.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/studies/StudyObserver.h"
#include "zelk/utils/SharedMemoryValue.h"

#include <QPointF>

namespace Zelk::Studies {

// Passes each report or request on to the study's observers, in the order they are listed. Nearly
// all methods go through this template, which calls one operation on each observer in turn before
// it returns. The size is read again on each turn, so an observer added during a call is reached
// by that same call. GetTextWidth asks one observer only, and Modified calls none but records the
// change in the study itself.
template <class Op>
void Study::ForEachObserver(Op op)
{
    // By index: an observer may register another one while it is called.
    for (std::size_t i = 0; i < m_observers.size(); ++i)
        op(*m_observers[i]);
}

void Study::GeometryChanged()
{
    ForEachObserver([](StudyObserver& o) { o.GeometryChanged(); });
}

void Study::Repaint()
{
    ForEachObserver([](StudyObserver& o) { o.RepaintViews(); });
}

void Study::ComponentsChanged()
{
    ForEachObserver([](StudyObserver& o) { o.ComponentsChanged(); });
}

void Study::ViewsChanged()
{
    ForEachObserver([](StudyObserver& o) { o.ViewsChanged(); });
}

void Study::ViewsHook2()
{
    ForEachObserver([](StudyObserver& o) { o.ViewsHook2(); });
}

void Study::VolumeChanged()
{
    ForEachObserver([](StudyObserver& o) { o.VolumeChanged(); });
}

void Study::NotifyViewsHook6()
{
    ForEachObserver([](StudyObserver& o) { o.ViewsHook6(); });
}

// The pane number is handed on unchecked, so judging its range is up to the observers.
void Study::NotifyViewsHook7(int pane)
{
    ForEachObserver([pane](StudyObserver& o) { o.ViewsHook7(pane); });
}

void Study::PicturesChanged()
{
    // Each observer gets both calls before the next one gets either, so a caller need not add
    // NotifyViewsHook6 after a picture change.
    ForEachObserver([](StudyObserver& o) {
        o.PicturesChanged();
        o.ViewsHook6();
    });
}

void Study::SetCameraXYZ(
    const Math::Vector& translation, const Math::Vector& rotation, float zoom, History::HistorySet* set)
{
    // Capturing by reference is fine here because the calls finish before this method returns. The
    // history set is passed on as it came, null included, and each observer receives the same one.
    ForEachObserver([&](StudyObserver& o) { o.SetCameraXYZ(translation, rotation, zoom, set); });
}

void Study::SetCamera(
    const Math::Vector& translation, const Math::Vector& rotation, float zoom, History::HistorySet* set)
{
    ForEachObserver([&](StudyObserver& o) { o.SetCamera(translation, rotation, zoom, set); });
}

void Study::SetCameraOfView(const Math::Vector& translation, const Math::Vector& rotation, float zoom, int view,
    History::HistorySet* set)
{
    ForEachObserver([&](StudyObserver& o) { o.SetCameraOfView(translation, rotation, zoom, view, set); });
}

void Study::SetJawsVisibilityOfView(bool upper, bool lower, int view, History::HistorySet* set)
{
    ForEachObserver([&](StudyObserver& o) { o.SetJawsVisibilityOfView(upper, lower, view, set); });
}

void Study::SetJawsVisibility(bool upper, bool lower, History::HistorySet* set)
{
    ForEachObserver([&](StudyObserver& o) { o.SetJawsVisibility(upper, lower, set); });
}

// The same three variables go to each observer in turn, so if several write to them, the last
// one's values reach the caller. With no observers they keep what the caller put in.
void Study::GetCamera(Math::Vector& translation, Math::Vector& rotation, float& zoom)
{
    ForEachObserver([&](StudyObserver& o) { o.GetCamera(translation, rotation, zoom); });
}

void Study::DrawOverlay(
    const QPointF& anchor, const QPointF& textPoint, const std::wstring& text, int colour, int fontSize, int flag)
{
    ForEachObserver([&](StudyObserver& o) { o.DrawOverlay(anchor, textPoint, text, colour, fontSize, flag); });
}

void Study::DrawText(float x, float y, const std::wstring& text, int colour, float pointSize)
{
    ForEachObserver([&](StudyObserver& o) { o.DrawText(x, y, text, colour, pointSize); });
}

void Study::DrawTextAtPixel(int x, int y, const std::wstring& text, int colour, float pointSize)
{
    ForEachObserver([&](StudyObserver& o) { o.DrawTextAtPixel(x, y, text, colour, pointSize); });
}

// A width is a single answer, so only the first observer is asked. Without observers the width is
// 0, which callers must be able to lay out with.
int Study::GetTextWidth(const std::wstring& text)
{
    return m_observers.empty() ? 0 : m_observers.front()->GetTextWidth(text);
}

void Study::Modified()
{
    // A program that handed a file over watches slot 1 of the shared block for unsaved changes.
    QSharedMemory* memory = ApplicationSettings::ApplicationSettings::Instance().SharedMemory;
    // The shared block may be absent, and then just the study's own flag is set.
    if (memory)
        Utils::WriteSharedMemoryValue(0, memory, 1);
    m_modified = true;
}

void Study::TabsChanged()
{
    ForEachObserver([](StudyObserver& o) { o.TabsChanged(); });
}

void Study::UpdateCephalometryHelp(bool value)
{
    ForEachObserver([value](StudyObserver& o) { o.UpdateCephalometryHelp(value); });
}

void Study::UpdateCephalometryLiveTable(bool value)
{
    ForEachObserver([value](StudyObserver& o) { o.UpdateCephalometryLiveTable(value); });
}

// The index is relayed as given and is not compared with the implant list here.
void Study::SelectedImplantChanged(int index)
{
    ForEachObserver([index](StudyObserver& o) { o.SelectedImplantChanged(index); });
}

} // namespace Zelk::Studies
