#pragma once

#include "zelk/components/views/NerveCircle.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRect>

#include <vector>

class QPainter;

namespace Zelk::Geometry {
class Geometry;
}
namespace Zelk::Implants {
class Implant;
}
namespace Zelk::Layers {
class LayerContainer;
struct SlicesPane;
}

namespace Zelk::Components {

// One planar section shown in a rectangle of a 2D volume view: the volume point at originX, originY
// (widget pixels) and the unit volume directions of the pixel columns and rows, at scale mm a pixel.
// Pixels become volume points through the volume's own plane mapping.
struct SectionMapping {
    const Layers::LayerContainer* volume = nullptr;
    Math::Point centre;
    Math::Vector axisU;
    Math::Vector axisV;
    float scale = 1.0f;
    float originX = 0.0f;
    float originY = 0.0f;
    QRect clip; // the pane; drawing stays inside it

    // The pane of a panoramic picture: its centre sits at x + width / 2 + pan.x, y + height / 2 + pan.y.
    static SectionMapping FromPane(const Layers::SlicesPane& pane, float scale, const Layers::LayerContainer* volume);

    Math::Vector GetNormal() const;
    // Signed distance (mm) of a volume point from the section plane, positive along GetNormal.
    float GetSignedDistance(const Math::Point& volumePoint) const;
    // A volume point projected into the pane, in widget pixels (z 0).
    Math::Point ToPixel(const Math::Point& volumePoint) const;
    // The volume point under a widget pixel; the origin without a volume.
    Math::Point ToVolume(float x, float y) const;
};

// The drag handle drawn over an implant's cut in one pane.
struct ImplantHandle {
    Math::Point firstEnd; // pixels, beyond the implant end with the larger local z
    Math::Point secondEnd; // pixels, the arrowhead end
    Math::Point bodyFirst; // pixels: where the body's cut ends on the axis towards firstEnd
    Math::Point bodySecond; // and towards secondEnd
    Math::Point centre; // scene point under the midpoint: the centre of a rotation drag
    Implants::Implant* implant = nullptr; // not owned
    int pane = -1;
    QPolygonF outline; // pixels: the last closed ring drawn for the implant in the pane; empty when none closed
    std::vector<QPainterPath> areas; // pixels: the filled cut of each layer, holes left open (odd-even)

    Math::Point GetMidpoint() const { return (firstEnd + secondEnd) * 0.5f; }
    // Whether the pixel lies in a filled cut of the implant (not in a hole of a hollow part).
    bool Contains(const QPointF& pixel) const;
};

// What differs between the views that draw implants.
struct ImplantDrawStyle {
    float handleOffsetFirst = 15.0f; // pixels beyond the body cut at the first end
    float handleOffsetSecond = 15.0f; // and at the second end
    float axisLength = 30.0f; // mm of body axis drawn beyond the body's top
    bool handles = true; // the view offers implant handles at all
    bool bodyAxis = true; // the dashed body axis beyond the body's top
    bool recordEndOn = false; // an implant seen along its axis still gets a record, both ends on its axis point
};

// Draws what the 2D volume views show of the scene over a section: implant cuts with their axes and
// handles, nerve-canal discs, measurement and custom-plane points, mesh outlines, and millimetre
// rulers. Scene points become volume points by negating x and z. Reads the scene, changes nothing.
// Every drawing is clipped to the mapping's pane; the painter's clipping is off afterwards.
class SectionPainter {
public:
    explicit SectionPainter(const Geometry::Geometry& scene);

    // Only while the scene's implant planning is on; handles are appended for the pane's implants.
    // With the setting "ShowImplantsOutlineOnly" the cuts are lines, never filled.
    void DrawImplants(QPainter& painter, const SectionMapping& mapping, int paneIndex, const ImplantDrawStyle& style,
        std::vector<ImplantHandle>& handles) const;
    // The current tool's marks on the pane's section (the nerve tool's discs), a record per mark
    // drawn.
    void DrawToolMarks(QPainter& painter, const SectionMapping& mapping, std::vector<NerveCircle>& marks) const;
    // Measurement points and lines and custom-plane points, while the scene's measurements flag is set.
    void DrawMeasurements(QPainter& painter, const SectionMapping& mapping) const;
    // The outlines of visible mesh objects in the section: nerve canals always, the others when
    // showObjects; with projection each front-facing triangle is also filled translucently.
    void DrawObjectOutlines(QPainter& painter, const SectionMapping& mapping, bool showObjects, bool projection) const;

    // Whether the scene plans implants (the implants tab or the drill-guide tab has been shown).
    static bool IsImplantPlanningOn(const Geometry::Geometry& scene);
    // Whether nerve points are being picked into the selected nerve canal.
    static bool IsNervePointToolActive(const Geometry::Geometry& scene);

    // Major and minor ruler steps (mm) for a scale: n = ceil(scale * 40) picks them from 1, 2, 5, 10,
    // 20, 50, 100; above 100 n itself with minor 1.
    static void GetRulerSteps(float scale, int& major, int& minor);
    // Along the bottom, respectively the right edge of the rectangle; nothing for a scale below
    // 0.0001 or a side of 20 pixels or less.
    static void DrawHorizontalRuler(QPainter& painter, int x, int width, int y, int height, float scale);
    static void DrawVerticalRuler(QPainter& painter, int x, int width, int y, int height, float scale);

private:
    const Geometry::Geometry& m_scene;
};

} // namespace Zelk::Components
