/*
 * Stores the name of each report it overrides in one list, so a test can check the sequence or ask
 * how often one report came. Arguments are dropped: two camera requests with different angles
 * leave equal entries. The list grows until a test clears it.
 */
#pragma once

#include "NullGeometryObserver.h"

#include <QPointF>

#include <string>
#include <vector>

namespace SceneTest {

// Records the scene's broadcast by event name, in order.
class SceneEventRecorder : public NullGeometryObserver {
public:
    void GeometryChanged() override { events.push_back("GeometryChanged"); }
    void Repaint() override { events.push_back("Repaint"); }
    void ComponentsChanged() override { events.push_back("ComponentsChanged"); }
    void ViewsChanged() override { events.push_back("ViewsChanged"); }
    void PicturesChanged() override { events.push_back("PicturesChanged"); }
    void SetCameraXYZ(
        const Zelk::Math::Vector&, const Zelk::Math::Vector&, float, Zelk::History::HistorySet*) override
    {
        events.push_back("SetCameraXYZ");
    }
    void SetCamera(
        const Zelk::Math::Vector&, const Zelk::Math::Vector&, float, Zelk::History::HistorySet*) override
    {
        events.push_back("SetCamera");
    }
    void SetCameraOfView(
        const Zelk::Math::Vector&, const Zelk::Math::Vector&, float, int, Zelk::History::HistorySet*) override
    {
        events.push_back("SetCameraOfView");
    }
    void SetJawsVisibilityOfView(bool, bool, int, Zelk::History::HistorySet*) override
    {
        events.push_back("SetJawsVisibilityOfView");
    }
    void SetJawsVisibility(bool, bool, Zelk::History::HistorySet*) override
    {
        events.push_back("SetJawsVisibility");
    }
    void Modified() override { events.push_back("Modified"); }
    void TabsChanged() override { events.push_back("TabsChanged"); }
    void SelectedImplantChanged(int) override { events.push_back("SelectedImplantChanged"); }

    // Walks the whole list and adds each comparison as 0 or 1. Names must match in full, so
    // counting "SetCamera" leaves out "SetCameraXYZ" and "SetCameraOfView"; a name that was not
    // recorded gives 0.
    int Count(const std::string& name) const
    {
        int n = 0;
        for (const std::string& e : events)
            n += e == name;
        return n;
    }

    std::vector<std::string> events;
};

} // namespace SceneTest
