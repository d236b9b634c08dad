#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Point.h"

#include <vector>

namespace Zelk::Geometry {

class Geometry;

// What a view knows of itself for the tools' hints.
struct PickHintView {
    // The view shows the hints of the tools that pick in it alone (the condyles, the drill guide).
    bool showsOwnHints = false;
    // The view takes the surgery polygon's view points and shows the objects.
    bool picksViewPoints = false;
};

// What one pick tool does with the points the views pick while it is the scene's current tool.
// Handlers hold no state of their own: what a tool has picked so far lives in the scene's
// parameter block, so undo brings it back with the tool. The defaults are a tool that takes nothing.
class PickToolHandler {
public:
    PickToolHandler() = default;
    PickToolHandler(const PickToolHandler&) = delete;
    PickToolHandler& operator=(const PickToolHandler&) = delete;
    virtual ~PickToolHandler();

    // Whether a pick is used now: the tab or page that offers the tool is shown and the point has
    // somewhere to go. The views show the tool's hint and pick on objects only then.
    virtual bool IsAvailable(const Geometry& scene) const;
    // A point picked on an object while the tool is available; false when the tool refused it.
    virtual bool AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const;
    // A point picked on the volume rendering.
    virtual bool AddVolumePoint(Geometry& scene, const Math::Point& position) const;
    // A point of the slice and panoramic views, where no object lies under the pointer.
    virtual bool AddSlicePoint(Geometry& scene, const Math::Point& position) const;
    // The measurements page lists what the tool makes; the slice views pick for it there.
    virtual bool IsMeasurementPageTool() const;
    // The tool takes single points on the volume rendering as well as on the model.
    virtual bool TakesVolumePoints() const;
    // The lines a view writes while the tool is current, untranslated (context "QLabel"); none when
    // the tool has nothing to say now.
    virtual std::vector<const char*> GetHints(const Geometry& scene, const PickHintView& view) const;
};

} // namespace Zelk::Geometry
