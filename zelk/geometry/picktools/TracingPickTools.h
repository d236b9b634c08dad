#pragma once

#include "zelk/geometry/picktools/PickToolHandler.h"

namespace Zelk::Geometry {

// The soft-tissue pen of the X-ray tracing: a click adds a point to the current contour (with Ctrl
// a new contour), a press on a contour grabs its nearest point and a drag moves it.
class DrawSoftTissuePickTool final : public PickToolHandler, public PickToolPoints, public PickToolTracing {
public:
    const PickToolPoints& Points() const override { return *this; }
    const PickToolTracing& Tracing() const override { return *this; }
    bool PressOnTracing(Geometry& scene, Cephalometry::Cephalometry& tracing, const Math::GeometryObjectPoint& point,
        bool selectOnly) const override;
    bool GrabOnTracing(Cephalometry::Cephalometry& tracing, const Math::Point& position, TracingGrab& grab) const override;
    void DragOnTracing(Geometry& scene, Cephalometry::Cephalometry& tracing, const TracingGrab& grab,
        const Math::Point& to, bool firstMove) const override;
    TracingStroke BeginStroke(Geometry& scene, Cephalometry::Cephalometry& tracing, const Math::GeometryObjectPoint& point,
        bool primaryMode) const override;
    bool PickBesideObjects(
        Geometry& scene, float x, float y, const Math::Matrix& view, Math::Point& out) const override;
};

// The soft-tissue eraser: a click removes the nearest point (with Ctrl its whole contour); a
// grabbed landmark stays where it is.
class EraseSoftTissuePickTool final : public PickToolHandler, public PickToolPoints, public PickToolTracing {
public:
    const PickToolPoints& Points() const override { return *this; }
    const PickToolTracing& Tracing() const override { return *this; }
    bool PressOnTracing(Geometry& scene, Cephalometry::Cephalometry& tracing, const Math::GeometryObjectPoint& point,
        bool selectOnly) const override;
    bool GrabOnTracing(Cephalometry::Cephalometry& tracing, const Math::Point& position, TracingGrab& grab) const override;
    void DragOnTracing(Geometry& scene, Cephalometry::Cephalometry& tracing, const TracingGrab& grab,
        const Math::Point& to, bool firstMove) const override;
    bool PickBesideObjects(
        Geometry& scene, float x, float y, const Math::Matrix& view, Math::Point& out) const override;
};

// Help lines of the tracing: clicks give a line's ends, a press on an end grabs it and a drag moves it.
class HelpLinePickTool final : public PickToolHandler, public PickToolTracing {
public:
    const PickToolTracing& Tracing() const override { return *this; }
    bool PressOnTracing(Geometry& scene, Cephalometry::Cephalometry& tracing, const Math::GeometryObjectPoint& point,
        bool selectOnly) const override;
    bool GrabOnTracing(Cephalometry::Cephalometry& tracing, const Math::Point& position, TracingGrab& grab) const override;
    void DragOnTracing(Geometry& scene, Cephalometry::Cephalometry& tracing, const TracingGrab& grab,
        const Math::Point& to, bool firstMove) const override;
};

// A landmark of the tracing that lies on a tooth: a click on the model places the current one.
class TracingToothPointPickTool final : public PickToolHandler, public PickToolPoints {
public:
    const PickToolPoints& Points() const override { return *this; }
    bool PickBesideObjects(
        Geometry& scene, float x, float y, const Math::Matrix& view, Math::Point& out) const override;
};

// The tracing's landmarks in their order, without a tool or with the step-point tool: the views name
// the landmark the next click places.
class TracingLandmarkPickTool final : public PickToolHandler {
public:
    void Draw(const Geometry& scene, PickToolCanvas& canvas) const override;
};

} // namespace Zelk::Geometry
