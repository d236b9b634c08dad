/*
 * Turns a scene's reports into short strings that tests compare as one list, in order of arrival.
 * Camera requests also leave their rotation and zoom in fields, where a later request overwrites
 * an earlier one.
 */
#pragma once

#include "NullGeometryObserver.h"
#include "zelk/math/Vector.h"

#include <QPointF>

#include <string>
#include <vector>

namespace SceneTest {

// Records the scene's change reports and the view requests the segmentation steps make, by name.
class EventLog : public NullGeometryObserver {
public:
    void GeometryChanged() override { events.push_back("GC"); }
    void Repaint() override { events.push_back("RP"); }
    void ComponentsChanged() override { events.push_back("CC"); }
    void Modified() override { events.push_back("MD"); }
    void SetCameraXYZ(const Zelk::Math::Vector&, const Zelk::Math::Vector& rotation, float zoom,
        Zelk::History::HistorySet*) override
    {
        events.push_back("Camera");
        cameraRotation = rotation;
        cameraZoom = zoom;
    }
    void SetJawsVisibility(bool upper, bool lower, Zelk::History::HistorySet*) override
    {
        // The flags become part of the name: "JawsUL" for both, "JawsU-" for the upper jaw alone,
        // "Jaws--" for neither.
        events.push_back(std::string("Jaws") + (upper ? "U" : "-") + (lower ? "L" : "-"));
    }

    std::vector<std::string> events;
    Zelk::Math::Vector cameraRotation;
    float cameraZoom = 0.0f;
};

} // namespace SceneTest
