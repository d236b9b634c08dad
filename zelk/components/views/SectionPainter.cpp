/*
 * Draws what a slice pane shows on top of its image: implant sections with their handles, tool
 * marks, measurements, mesh outlines and rulers. Scene points are mirrored into volume space and
 * then mapped by a SectionMapping, which gives both the pixel and the signed distance to the
 * pane's plane. Triangles are cut where that distance changes sign. The drawing methods keep no
 * state between calls: they read the scene, clip to the pane, and append handles or marks to
 * vectors the caller owns.
 */
#include "zelk/measurements/MeasurementScene.h"
#include "zelk/components/views/SectionPainter.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/picktools/PickToolCanvas.h"
#include "zelk/geometry/picktools/PickToolHandler.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantLayer.h"
#include "zelk/implants/ImplantMeasures.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/SlicesPane.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/ValueForms.h"
#include "zelk/measurements/AngleMeasurement.h"
#include "zelk/measurements/CustomPlane.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/measurements/PointToPlaneMeasurement.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/measurements/ReferencePointMeasurement.h"
#include "zelk/measurements/SegmentMeasurement.h"
#include "zelk/mesh/Mesh.h"
#include "zelk/utils/SliceUtils.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace Zelk::Components {

namespace {

constexpr float kFarPlaneDistance = 10000.0f; // pixels beyond the handle line's end
// A cosine of 0.7 is an angle of about 45.6 degrees to the section's normal; implant axes closer
// to the normal than that are not drawn.
constexpr float kAxisCosineLimit = 0.7f;

QColor ToQColor(const Math::Color& c, int alpha = 255)
{
    // Clamping comes first, so components outside 0 to 1 still give a valid byte. For example 0.5
    // becomes 127.5 and rounds to 128, and 1.3 becomes 255.
    auto byte = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return QColor(byte(c.r), byte(c.g), byte(c.b), alpha);
}

QPointF ToQt(const Math::Point& p) { return QPointF(double(p.x), double(p.y)); }

// MirrorPoint changes its argument in place, hence the copy. DrawImplants also passes points from
// ToVolume through this function to get back to the scene, which relies on the mirroring being its
// own inverse.
Math::Point SceneToVolume(const Math::Point& scenePoint)
{
    Math::Point p = scenePoint;
    Utils::MirrorPoint(p);
    return p;
}

// A pane's section as the current tool draws on it. The painter is clipped to the pane from the
// first time the tool takes it until the end.
class SectionCanvas final : public Geometry::PickToolCanvas {
public:
    // The painter, mapping and marks are held by reference, so all three must outlive the canvas.
    SectionCanvas(QPainter& painter, const SectionMapping& mapping, std::vector<NerveCircle>& marks)
        : m_painter(painter), m_mapping(mapping), m_marks(marks)
    {
    }
    QPainter* GetSectionPainter() override
    {
        // The state is saved once, on the first request, so that End has exactly one save to undo
        // however often the tool asks for the painter.
        if (!m_begun) {
            m_painter.save();
            m_painter.setClipRect(m_mapping.clip);
            m_begun = true;
        }
        return &m_painter;
    }
    float GetSectionDistance(const Math::Point& scenePoint) const override
    {
        return m_mapping.GetSignedDistance(SceneToVolume(scenePoint));
    }
    Math::Point GetSectionPixel(const Math::Point& scenePoint) const override
    {
        return m_mapping.ToPixel(SceneToVolume(scenePoint));
    }
    float GetSectionScale() const override { return m_mapping.scale; }
    void AddPointMark(int index, const Math::Point& centre, float radius) override
    {
        // Marks go straight to the caller's vector and need no painter, so a tool can report marks
        // without starting the clipped state.
        m_marks.push_back({ index, centre, radius });
    }
    void End()
    {
        // If the tool never took the painter there was no save, and a restore here would be
        // unmatched.
        if (!m_begun)
            return;
        m_painter.restore();
        m_painter.setClipping(false);
        m_begun = false;
    }

private:
    QPainter& m_painter;
    const SectionMapping& m_mapping;
    std::vector<NerveCircle>& m_marks;
    bool m_begun = false;
};

// Triangle corners are matched across triangles by position, so that neighbouring triangles of a
// corner soup share their edges' cut points.
struct CornerKey {
    // Grid coordinates are whole numbers, so equality is exact and agrees with the hash, as the
    // unordered map requires.
    std::int64_t x, y, z;
    bool operator==(const CornerKey& o) const { return x == o.x && y == o.y && z == o.z; }
};

struct CornerKeyHash {
    std::size_t operator()(const CornerKey& k) const
    {
        // The running hash is shifted and added in for y and z, so the same three numbers in
        // another order normally hash differently.
        std::uint64_t h = std::uint64_t(k.x) * 0x9E3779B97F4A7C15ull;
        h ^= std::uint64_t(k.y) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
        h ^= std::uint64_t(k.z) + 0x94D049BB133111EBull + (h << 6) + (h >> 2);
        return std::size_t(h);
    }
};

CornerKey KeyOf(const Math::Point& p)
{
    // Corners that round to the same grid cell count as one: 1.00001 and 1.00003 both give 10000.
    // Double is used because coordinates times 10000 can exceed what a float holds exactly.
    constexpr double kGrid = 1e4; // 0.1 micrometre
    return { std::llround(double(p.x) * kGrid), std::llround(double(p.y) * kGrid), std::llround(double(p.z) * kGrid) };
}

// The section of a triangle soup by the mapping's plane: one segment for every triangle with exactly
// one corner on its own side, between the cut points of the two edges from that corner. Cut points
// are numbered by edge, so closed cuts come back as rings of shared points.
class SectionCut {
public:
    struct Link {
        // Numbers of cut points, as indexes into GetPoints.
        int a, b;
    };

    // Works in three stages: merge equal corners, measure each corner's distance to the plane,
    // then link the two cut edges of every crossing triangle. Only the two lookup maps are
    // cleared, so a second call on the same object adds its points and links to the earlier ones;
    // DrawImplants uses a new object for each layer.
    void Cut(const std::vector<Math::Point>& corners, const Math::Matrix& world, const SectionMapping& mapping)
    {
        m_cornerIndex.clear();
        m_edgePoint.clear();
        m_cornerIndex.reserve(corners.size());
        std::vector<int> indices(corners.size());
        std::vector<float> distances(corners.size());
        std::vector<Math::Point> volumePoints(corners.size());
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // emplace keeps the entry already there, so a repeated position yields the index of
            // its first corner. If corner 4 lies where corner 1 does, indices[4] becomes 1, and
            // edges of both triangles get the same key.
            const auto inserted = m_cornerIndex.emplace(KeyOf(corners[i]), int(i));
            indices[i] = inserted.first->second;
            volumePoints[i] = SceneToVolume(corners[i] * world);
            distances[i] = mapping.GetSignedDistance(volumePoints[i]);
        }
        for (std::size_t t = 0; t + 2 < corners.size(); t += 3) {
            // A distance of exactly zero counts as the positive side. Each corner thus has one
            // definite side, and a triangle is either missed or split one against two.
            const bool side[3] = { distances[t] >= 0.0f, distances[t + 1] >= 0.0f, distances[t + 2] >= 0.0f };
            if (side[0] == side[1] && side[1] == side[2])
                continue;
            // With sides (+, -, -) the first corner differs from both others and is the lone one.
            // With (+, -, +) the first test fails and the second corner is chosen; with (+, +, -)
            // both tests fail and the third remains.
            const std::size_t lone = side[0] != side[1] && side[0] != side[2] ? t : (side[1] != side[0] ? t + 1 : t + 2);
            std::size_t others[2];
            int k = 0;
            for (std::size_t c = t; c < t + 3; ++c)
                if (c != lone)
                    others[k++] = c;
            const int p = PointOnEdge(lone, others[0], indices, distances, volumePoints, mapping);
            const int q = PointOnEdge(lone, others[1], indices, distances, volumePoints, mapping);
            // Both edges have the same key when the two other corners were merged into one. Such a
            // sliver would link a point to itself and spoil the neighbour counts.
            if (p == q)
                continue;
            m_links.push_back({ p, q });
            // Counts link ends for each point; IsClosed relies on these counts.
            ++m_neighbours[std::size_t(p)];
            ++m_neighbours[std::size_t(q)];
        }
    }

    const std::vector<Math::Point>& GetPoints() const { return m_points; }
    const std::vector<Link>& GetLinks() const { return m_links; }
    // Every cut point has two neighbours: the cut is a set of closed rings.
    bool IsClosed() const
    {
        // all_of is true for an empty range, so the first test is what keeps an empty cut from
        // counting as closed.
        return !m_points.empty() && std::all_of(m_neighbours.begin(), m_neighbours.end(), [](int n) { return n == 2; });
    }
    // Walks from point to point along the links and makes one subpath of each ring. The table has
    // room for two neighbours per point, so this is meant for cuts where IsClosed is true, which
    // DrawImplants checks before calling.
    QPainterPath GetRings() const
    {
        std::vector<std::array<int, 2>> next(m_points.size(), { -1, -1 });
        for (const Link& link : m_links) {
            // The first neighbour goes into slot 0 and the next into slot 1; -1 marks a free slot.
            next[std::size_t(link.a)][next[std::size_t(link.a)][0] < 0 ? 0 : 1] = link.b;
            next[std::size_t(link.b)][next[std::size_t(link.b)][0] < 0 ? 0 : 1] = link.a;
        }
        std::vector<std::uint8_t> visited(m_points.size(), 0);
        QPainterPath path;
        // With the odd-even rule a ring inside another becomes a hole, whichever way round the two
        // were walked.
        path.setFillRule(Qt::OddEvenFill);
        for (std::size_t start = 0; start < m_points.size(); ++start) {
            if (visited[start])
                continue;
            int previous = -1, current = int(start);
            path.moveTo(ToQt(m_points[start]));
            while (!visited[std::size_t(current)]) {
                visited[std::size_t(current)] = 1;
                const std::array<int, 2>& n = next[std::size_t(current)];
                // Takes the neighbour the walk did not come from. For links 0-1, 1-2 and 2-0 it
                // starts at 0 and goes to 1; there slot 0 holds 0, the previous point, so slot 1
                // leads to 2, and from there back to 0, which is already visited and ends the
                // ring.
                const int following = n[0] != previous ? n[0] : n[1];
                previous = current;
                current = following;
                // A free slot means the chain has an end; stopping here keeps -1 from being used
                // as an index.
                if (current < 0)
                    break;
                path.lineTo(ToQt(m_points[std::size_t(current)]));
            }
            path.closeSubpath();
        }
        return path;
    }

private:
    // Returns the number of the cut point on the edge from a to b, creating it the first time the
    // edge is met. Points are shared by edge and not by position, so a corner lying exactly on the
    // plane can give several points at the same pixel that still have different numbers.
    int PointOnEdge(std::size_t a, std::size_t b, const std::vector<int>& indices, const std::vector<float>& distances,
        const std::vector<Math::Point>& volumePoints, const SectionMapping& mapping)
    {
        const int ia = indices[a], ib = indices[b];
        // The smaller index fills the upper 32 bits, so the edge has one key in either direction:
        // corners 3 and 7 give the same key as 7 and 3.
        const std::uint64_t key = (std::uint64_t(std::uint32_t(std::min(ia, ib))) << 32) | std::uint32_t(std::max(ia, ib));
        const auto found = m_edgePoint.find(key);
        if (found != m_edgePoint.end())
            return found->second;
        const float da = distances[a], db = distances[b];
        // The fraction of the way from a to b at which the distance is zero. With da = 2 and db =
        // -6 it is 2 / 8 = 0.25. Corners on opposite sides have different distances, so the 0.5
        // only guards the division.
        const float t = da == db ? 0.5f : da / (da - db);
        const Math::Point v = volumePoints[a] + Math::Vector(volumePoints[b] - volumePoints[a]) * t;
        m_points.push_back(mapping.ToPixel(v));
        // Keeps the counts parallel to m_points; Cut raises this entry as soon as a link uses the
        // point.
        m_neighbours.push_back(0);
        const int index = int(m_points.size()) - 1;
        m_edgePoint.emplace(key, index);
        return index;
    }

    // Maps a corner position to the index of the first corner found there.
    std::unordered_map<CornerKey, int, CornerKeyHash> m_cornerIndex;
    // Maps an edge key to the number of its cut point.
    std::unordered_map<std::uint64_t, int> m_edgePoint;
    std::vector<Math::Point> m_points;
    std::vector<int> m_neighbours;
    std::vector<Link> m_links;
};

// How one layer type of an implant is drawn and which scene switch shows it. When implantColour is
// set, the implant's own colour replaces both pen and brush, so the colours given in the table are
// not used.
struct ImplantLayerLook {
    unsigned type;
    int shownSwitch; // index of the scene's implant layer switches; -1 the safety-zone flag
    bool implantColour;
    QColor pen;
    QColor brush; // alpha 0: no fill
};

} // namespace

// ---- Mapping ------------------------------------------------------------------------------------

SectionMapping SectionMapping::FromPane(const Layers::SlicesPane& pane, float scale, const Layers::LayerContainer* volume)
{
    SectionMapping m;
    m.volume = volume;
    m.centre = pane.centre;
    m.axisU = pane.axisU;
    m.axisV = pane.axisV;
    m.scale = scale;
    // The origin is the pixel where the plane's centre point falls: the middle of the pane moved
    // by the pan. The halving is integer division, so a pane at x = 100 with width 401 has its
    // origin at 300 before panning.
    m.originX = float(pane.x + pane.width / 2) + pane.pan.x;
    m.originY = float(pane.y + pane.height / 2) + pane.pan.y;
    m.clip = QRect(pane.x, pane.y, pane.width, pane.height);
    return m;
}

// The order of the cross product decides which side of the section has positive distances.
Math::Vector SectionMapping::GetNormal() const { return Math::Unit(axisU.Cross(axisV)); }

float SectionMapping::GetSignedDistance(const Math::Point& volumePoint) const
{
    // The normal has unit length, so the result is in the volume's own length unit, negative
    // behind the plane.
    return Math::Vector(volumePoint - centre).Dot(GetNormal());
}

Math::Point SectionMapping::ToPixel(const Math::Point& volumePoint) const
{
    const Math::Vector d(volumePoint - centre);
    // Scale is length per pixel: at 0.1, a point 5 units along axisU lands 50 pixels from originX.
    // The part of the offset along the normal drops out, so a point off the plane is projected
    // straight onto it; callers that care must test GetSignedDistance themselves.
    return Math::Point(originX + d.Dot(axisU) / scale, originY + d.Dot(axisV) / scale, 0.0f);
}

Math::Point SectionMapping::ToVolume(float x, float y) const
{
    Math::Point out(0, 0, 0);
    // Without a volume the result stays at the zero point. The pixel is passed relative to the
    // origin, so the pan is already taken out.
    if (volume)
        volume->GetPlanePoint(out, centre, axisU, axisV, x - originX, y - originY, scale);
    return out;
}

bool ImplantHandle::Contains(const QPointF& pixel) const
{
    // The areas are the filled rings, so a pixel inside a hole is not a hit, and a handle whose
    // layers were drawn only as lines contains no pixel.
    return std::any_of(areas.begin(), areas.end(), [&pixel](const QPainterPath& area) { return area.contains(pixel); });
}

// ---- Scene state ---------------------------------------------------------------------------------

SectionPainter::SectionPainter(const Geometry::Geometry& scene)
    : m_scene(scene)
{
}

bool SectionPainter::IsImplantPlanningOn(const Geometry::Geometry& scene)
{
    return DisplayOf(scene).IsToolOn(Geometry::SceneTool::ImplantSections);
}

bool SectionPainter::IsNervePointToolActive(const Geometry::Geometry& scene)
{
    const Geometry::GeometryObject* selected = ItemsOf(scene).GetSelectedGeometryObject();
    // The tool alone is not enough: the selected object must exist and be a nerve.
    return PickingOf(scene).GetPickTool() == Geometry::PickTool::NerveObjectPoints && selected && selected->IsNerve();
}

// ---- Implants ------------------------------------------------------------------------------------

void SectionPainter::DrawImplants(QPainter& painter, const SectionMapping& mapping, int paneIndex,
    const ImplantDrawStyle& style, std::vector<ImplantHandle>& handles) const
{
    if (!IsImplantPlanningOn(m_scene))
        return;
    const Geometry::GeometryParameters& parameters = ParametersOf(m_scene).GetParameters();
    const QColor safety = ToQColor(ApplicationSettings::ApplicationSettings::Instance().GetColor(28));
    // The table order is the drawing order, so later layers paint over earlier ones. The switch
    // index is not the type: type 8 reads switch 2. Type 6 has no switch index and follows
    // safetyZonesShown.
    const ImplantLayerLook looks[] = {
        { 0u, 0, true, QColor(), QColor() },
        { 1u, 1, false, QColor(255, 127, 80), QColor(255, 127, 80, 192) },
        { 3u, 3, true, QColor(), QColor() },
        { 6u, -1, false, safety, QColor(0, 0, 0, 0) },
        { 8u, 2, true, QColor(), QColor() },
    };
    const bool studyLocked = AppliancesOf(m_scene).IsImplantsMovementLocked();
    const bool outlineOnly = ApplicationSettings::ApplicationSettings::Instance().GetGeneral().showImplantsOutlineOnly;
    painter.save();
    painter.setClipRect(mapping.clip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const Math::Vector normal = mapping.GetNormal();
    for (Geometry::Moveable* item : ItemsOf(m_scene).GetImplants()) {
        auto* implant = dynamic_cast<Implants::Implant*>(item);
        if (!implant || !implant->IsVisible() || !implant->GetDefinition())
            continue;
        const Math::Matrix world = ItemsOf(m_scene).GetMoveableWorldMatrix(implant);
        auto toPixel = [&](const Math::Point& local) { return mapping.ToPixel(SceneToVolume(local * world)); };
        Math::Point low, high;
        if (!Implants::GetLayersBox(*implant, low, high))
            continue;
        // These are two points on the implant's local z axis, 5 units beyond its layers' box at
        // either end, projected into the pane. They fix the direction of the handle line.
        const Math::Point l = toPixel(Math::Point(0.0f, 0.0f, low.z - 5.0f));
        const Math::Point o = toPixel(Math::Point(0.0f, 0.0f, high.z + 5.0f));
        const Math::Vector along(o.x - l.x, o.y - l.y, 0.0f);
        // When the axis points straight at the viewer both ends fall on the same pixel and there
        // is no direction to normalise; d then stays zero.
        const bool hasLine = along.Length() > 1e-3;
        const Math::Vector d = hasLine ? Math::Unit(along) : Math::Vector(0, 0, 0);
        const Math::Point far = o + d * kFarPlaneDistance;
        // Measures along the handle line back from a point far beyond its o end. Any cut point
        // nearer to that end gets a smaller value, and distances across the line do not count.
        auto farDistance = [&](const Math::Point& p) { return Math::Vector(far - p).Dot(d); };
        const QColor implantColour = ToQColor(implant->GetImplantParameters().color);
        bool bodyCut = false;
        float nearest = 0.0f, farthest = 0.0f;
        QPolygonF outline;
        std::vector<QPainterPath> areas;
        for (const ImplantLayerLook& look : looks) {
            // A type the definition lacks is skipped; the implant's other layers are still drawn.
            const Implants::ImplantLayer* layer = implant->GetDefinition()->GetLayer(look.type);
            if (!layer || layer->GetFaceCount() == 0)
                continue;
            const bool shown = look.shownSwitch < 0 ? parameters.safetyZonesShown : parameters.implantLayers[look.shownSwitch];
            if (!shown)
                continue;
            std::vector<Math::Point> triangles;
            layer->GetTriangles(triangles);
            SectionCut cut;
            cut.Cut(triangles, world, mapping);
            // No links means that the plane misses this layer.
            if (cut.GetLinks().empty())
                continue;
            const QColor pen = look.implantColour ? implantColour : look.pen;
            const QColor brush = look.implantColour ? implantColour : look.brush;
            painter.setPen(QPen(pen, 1));
            // The body's cut points give the extent of the handle along the line. The first point
            // seeds both limits, because zero would be a wrong starting minimum.
            if (look.type == 0) {
                bodyCut = true;
                bool first = true;
                for (const Math::Point& p : cut.GetPoints()) {
                    const float f = farDistance(p);
                    nearest = first ? f : std::min(nearest, f);
                    farthest = first ? f : std::max(farthest, f);
                    first = false;
                }
            }
            // Only a closed cut has an inside to fill. Open cuts, the type 6 layer and the
            // outline-only setting fall back to separate segments, and these add nothing to the
            // areas used for hit tests.
            if (look.type != 6 && !outlineOnly && cut.IsClosed()) {
                painter.setBrush(brush.alpha() > 0 ? QBrush(brush) : QBrush(Qt::NoBrush));
                const QPainterPath rings = cut.GetRings();
                painter.drawPath(rings);
                areas.push_back(rings);
                const QList<QPolygonF> loops = rings.toSubpathPolygons();
                // Later filled layers overwrite this, so the outline ends up as the last ring of
                // the last filled layer.
                if (!loops.isEmpty())
                    outline = loops.last();
            } else {
                const std::vector<Math::Point>& points = cut.GetPoints();
                for (const SectionCut::Link& link : cut.GetLinks())
                    painter.drawLine(ToQt(points[std::size_t(link.a)]), ToQt(points[std::size_t(link.b)]));
            }
        }
        // Axis and handle both depend on the body being cut. A body layer that is switched off
        // never sets the flag, so hiding it removes them as well.
        if (!bodyCut)
            continue;
        Math::Point bodyLow, bodyHigh;
        if (style.bodyAxis && parameters.implantLayers[0] && Implants::GetLayerBox(*implant, 0, bodyLow, bodyHigh)) {
            const Math::Point top((bodyLow.x + bodyHigh.x) * 0.5f, (bodyLow.y + bodyHigh.y) * 0.5f, bodyHigh.z);
            const Math::Point tip = top + Math::Point(0.0f, 0.0f, style.axisLength);
            // Both points go through the world matrix and the mirroring before they are
            // subtracted, so the direction includes the implant's rotation and can be compared
            // with the section's normal.
            const Math::Vector axis = Math::Unit(Math::Vector(SceneToVolume(tip * world) - SceneToVolume(top * world)));
            const float cosine = axis.Dot(normal);
            // A cosine near 0 means that the axis lies almost in the section. Near 1 or -1 it
            // points out of it and its projection would be misleadingly short.
            if (cosine >= -kAxisCosineLimit && cosine <= kAxisCosineLimit) {
                QPen dashed(QColor(67, 179, 61), 4, Qt::DashLine, Qt::FlatCap, Qt::BevelJoin);
                painter.setPen(dashed);
                painter.drawLine(ToQt(toPixel(top)), ToQt(toPixel(tip)));
            }
        }
        // A lock on the study or on the single implant suppresses the handle, while the section
        // drawn above stays.
        if (!style.handles || studyLocked || implant->IsMovementLocked())
            continue;
        if (!hasLine) {
            if (!style.recordEndOn)
                continue;
            ImplantHandle endOn;
            // Seen end-on the line shrinks to a point, so all four ends share one pixel. The
            // implant can still be hit through its areas.
            endOn.firstEnd = endOn.secondEnd = endOn.bodyFirst = endOn.bodySecond = o;
            endOn.centre = SceneToVolume(mapping.ToVolume(o.x, o.y));
            endOn.implant = implant;
            endOn.pane = paneIndex;
            endOn.outline = outline;
            endOn.areas = std::move(areas);
            handles.push_back(std::move(endOn));
            continue;
        }
        ImplantHandle handle;
        // Turns distances from the far point back into positions along d. With o at 0 and a body
        // from -30 to -5, nearest is 10005 and farthest 10030, so the body ends come out at -5 and
        // -30. With both offsets at 10 the handle ends lie at 5 and -40.
        handle.firstEnd = o + d * (kFarPlaneDistance - (nearest - style.handleOffsetFirst));
        handle.secondEnd = o + d * (kFarPlaneDistance - (farthest + style.handleOffsetSecond));
        handle.bodyFirst = o + d * (kFarPlaneDistance - nearest);
        handle.bodySecond = o + d * (kFarPlaneDistance - farthest);
        handle.implant = implant;
        handle.pane = paneIndex;
        handle.outline = outline;
        handle.areas = std::move(areas);
        // GetMidpoint is called once the ends are set.
        const Math::Point mid = handle.GetMidpoint();
        // The middle pixel is taken to the volume and mirrored back, so the centre is a scene
        // point lying on the section.
        handle.centre = SceneToVolume(mapping.ToVolume(mid.x, mid.y));
        const Math::Vector back = Math::Unit(Math::Vector(handle.firstEnd - handle.secondEnd));
        // This is back turned by a quarter. Adding and subtracting it gives the two strokes of the
        // arrowhead at the second end, 3 pixels back and 3 aside, and the cross stroke 5 pixels to
        // either side of the middle.
        const Math::Vector side(-back.y, back.x, 0.0f);
        painter.setPen(QPen(QColor(255, 50, 200), 2));
        painter.drawLine(ToQt(handle.firstEnd), ToQt(handle.secondEnd));
        painter.drawLine(ToQt(handle.secondEnd), ToQt(handle.secondEnd + back * 3.0f + side * 3.0f));
        painter.drawLine(ToQt(handle.secondEnd), ToQt(handle.secondEnd + back * 3.0f - side * 3.0f));
        painter.drawLine(ToQt(mid - side * 5.0f), ToQt(mid + side * 5.0f));
        handles.push_back(handle);
    }
    painter.restore();
    painter.setClipping(false);
}

// ---- Nerve canals --------------------------------------------------------------------------------

void SectionPainter::DrawToolMarks(QPainter& painter, const SectionMapping& mapping, std::vector<NerveCircle>& marks) const
{
    SectionCanvas canvas(painter, mapping, marks);
    // The tool decides whether it draws anything. The canvas hands it the painter and mapping on
    // request and passes point marks on to the caller's vector.
    PickingOf(m_scene).GetPickToolHandler().Draw(m_scene, canvas);
    canvas.End();
}

// ---- Measurements and custom planes ---------------------------------------------------------------

void SectionPainter::DrawMeasurements(QPainter& painter, const SectionMapping& mapping) const
{
    if (!DisplayOf(m_scene).IsToolOn(Geometry::SceneTool::MeasurementEditing))
        return;
    painter.save();
    painter.setClipRect(mapping.clip);
    // The squares take whatever pen and brush are current, so use() has to run before them.
    auto square = [&](const Math::Point& pixel) { painter.drawRect(int(pixel.x) - 1, int(pixel.y) - 1, 3, 3); };
    auto use = [&](bool selected) {
        const QColor c = selected ? QColor(255, 0, 0) : QColor(0, 0, 255);
        painter.setPen(QPen(c, 1));
        painter.setBrush(c);
    };
    const Measurements::CustomPlane* currentPlane = MeasuringOf(m_scene).GetCurrentCustomPlane();
    for (const auto& plane : MeasuringOf(m_scene).GetCustomPlanes()) {
        if (!plane || !plane->visible)
            continue;
        // Compared by address, so with no current plane none is drawn red.
        use(plane.get() == currentPlane);
        for (int i = 0; i < plane->GetNumberOfPoints(); ++i) {
            Math::Point p;
            // Points without a position are left out. The others are drawn wherever they lie,
            // projected onto the section.
            if (MeasuringOf(m_scene).GetCustomPlaneDefiningPoint(*plane, i, p))
                square(mapping.ToPixel(SceneToVolume(p)));
        }
    }
    const auto& measurements = MeasuringOf(m_scene).GetMeasurements();
    const int selectedIndex = ParametersOf(m_scene).GetParameters().selectedMeasurement;
    for (std::size_t m = 0; m < measurements.size(); ++m) {
        const Measurements::Measurement* measurement = measurements[m].get();
        if (!measurement || !measurement->IsVisible())
            continue;
        const bool selected = int(m) == selectedIndex;
        // Needed for every measurement, because the label of the selected one leaves a white brush
        // and a black pen behind.
        use(selected);
        // Returns false for a point that has no position and leaves the outputs untouched, so a, b
        // and c may be used only after a true result.
        auto point = [&](int index, Math::Point& pixel, Math::Point* volumePoint = nullptr) {
            Math::Point p;
            if (!MeasurementsOf(&m_scene)->GetMeasurementPointPosition(*measurement, index, p))
                return false;
            const Math::Point v = SceneToVolume(p);
            if (volumePoint)
                *volumePoint = v;
            pixel = mapping.ToPixel(v);
            return true;
        };
        Math::Point a, b, c;
        Math::Point labelA, labelB;
        bool label = false;
        if (dynamic_cast<const Measurements::PointToPointMeasurement*>(measurement)) {
            Math::Point va, vb;
            // A point-to-point measurement appears only on sections that hold it: one placed point
            // more than 0.1 off the plane hides all of it. With distances 0.05 and 0.3 nothing is
            // drawn.
            const bool hasA = point(0, a, &va), hasB = point(1, b, &vb);
            if ((hasA && std::fabs(mapping.GetSignedDistance(va)) > 0.1f)
                || (hasB && std::fabs(mapping.GetSignedDistance(vb)) > 0.1f))
                continue;
            if (hasA)
                square(a);
            if (hasB)
                square(b);
            if (hasA && hasB) {
                painter.drawLine(ToQt(a), ToQt(b));
                label = true;
                labelA = a;
                labelB = b;
            }
        } else if (dynamic_cast<const Measurements::SegmentMeasurement*>(measurement)) {
            Math::Point previous;
            bool hasPrevious = false;
            int set = 0;
            for (int i = 0; i < measurement->GetNumberOfPoints(); ++i) {
                Math::Point pixel;
                if (!point(i, pixel)) {
                    // A missing point breaks the chain, so no line bridges the gap.
                    hasPrevious = false;
                    continue;
                }
                square(pixel);
                if (hasPrevious) {
                    painter.drawLine(ToQt(previous), ToQt(pixel));
                    // Overwritten at each segment, so the label ends up on the last one drawn.
                    labelA = previous;
                    labelB = pixel;
                }
                previous = pixel;
                hasPrevious = true;
                ++set;
            }
            label = set > 1;
        } else if (dynamic_cast<const Measurements::AngleMeasurement*>(measurement)) {
            const bool has0 = point(0, a), has1 = point(1, b), has2 = point(2, c);
            if (has0)
                square(a);
            if (has1)
                square(b);
            if (has2)
                square(c);
            if (has0 && has1)
                painter.drawLine(ToQt(a), ToQt(b));
            if (has0 && !has1)
                continue;
            // The label goes on the second leg, between points 1 and 2.
            if (has1 && has2) {
                painter.drawLine(ToQt(b), ToQt(c));
                label = true;
                labelA = b;
                labelB = c;
            }
        } else if (dynamic_cast<const Measurements::PointToPlaneMeasurement*>(measurement)
            || dynamic_cast<const Measurements::ReferencePointMeasurement*>(measurement)) {
            // Single points get a square and no value, since label stays false.
            if (point(0, a))
                square(a);
        }
        // Of the measurements drawn, only the selected one shows its value.
        if (!selected || !label)
            continue;
        // One decimal in the default locale's style: 12.34 reads 12.3 or 12,3, followed by the
        // unit.
        const QString text = QLocale().toString(double(MeasurementsOf(&m_scene)->GetMeasurementValue(*measurement)), 'f', 1)
            + QStringLiteral(" ") + QString::fromStdWString(measurement->GetUnit());
        QFont font(painter.font().family(), 8);
        painter.setFont(font);
        QRect box = QFontMetrics(font).boundingRect(text);
        // setSize keeps the top left corner, so the box must be enlarged before it is centred or
        // the text would sit off the middle.
        box.setSize(box.size() + QSize(4, 4));
        const Math::Point middle = (labelA + labelB) * 0.5f;
        box.moveCenter(QPoint(int(middle.x), int(middle.y)));
        // The pen is still the red one from use(), which gives the box a red border; it turns
        // black only for the text.
        painter.setBrush(Qt::white);
        painter.drawRect(box);
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignCenter, text);
    }
    painter.restore();
    painter.setClipping(false);
}

// ---- Mesh outlines -------------------------------------------------------------------------------

void SectionPainter::DrawObjectOutlines(QPainter& painter, const SectionMapping& mapping, bool showObjects, bool projection) const
{
    painter.save();
    painter.setClipRect(mapping.clip);
    for (Geometry::Moveable* item : ItemsOf(m_scene).GetObjects()) {
        auto* object = dynamic_cast<Geometry::GeometryObject*>(item);
        // Nerves are drawn whatever showObjects says; the flag governs the other objects.
        if (!object || !object->IsVisible() || !object->GetMesh() || !(object->IsNerve() || showObjects))
            continue;
        Math::Color colour = object->GetObjectParameters().color;
        // A hidden group hides its members, and a shown one gives them its colour. If the group is
        // not found, the object is drawn in its own colour.
        if (object->IsInGroup()) {
            const Geometry::Moveable* group = ItemsOf(m_scene).GetGeometryGroupByID(object->GetGroupId());
            if (group && !group->IsVisible())
                continue;
            if (group)
                colour = group->GetMoveableParameters().color;
        }
        const QColor pen = ToQColor(colour);
        const QColor brush = ToQColor(colour, 64);
        const Math::Matrix world = ItemsOf(m_scene).GetMoveableWorldMatrix(object);
        const Mesh::Mesh& mesh = *object->GetMesh();
        // A negative count would turn into a huge size when converted, hence the max with 0.
        std::vector<Math::Point> volumePoints(std::size_t(std::max(0, mesh.GetVertexArraySize())));
        std::vector<float> distances(volumePoints.size());
        for (std::size_t i = 0; i < volumePoints.size(); ++i) {
            // Vertices are shared between triangles, so each is transformed and measured once here
            // and then looked up by both loops below.
            volumePoints[i] = SceneToVolume(mesh.GetVertexPosition(int(i)) * world);
            distances[i] = mapping.GetSignedDistance(volumePoints[i]);
        }
        painter.setPen(QPen(pen, 1));
        for (int t = 0; t < mesh.GetTriangleArraySize(); ++t) {
            const Mesh::Triangle* triangle = mesh.GetTriangle(t);
            // Deleted triangles keep their place in the array and have to be skipped.
            if (triangle->deleted)
                continue;
            const int* v = triangle->vertices;
            // All three indexes must be in range before they are used to look up distances and
            // points.
            if (v[0] < 0 || v[1] < 0 || v[2] < 0 || std::size_t(std::max({ v[0], v[1], v[2] })) >= volumePoints.size())
                continue;
            const bool side[3] = { distances[std::size_t(v[0])] >= 0.0f, distances[std::size_t(v[1])] >= 0.0f,
                distances[std::size_t(v[2])] >= 0.0f };
            if (side[0] == side[1] && side[1] == side[2])
                continue;
            // The same choice of the lone corner as in SectionCut::Cut. Nothing is filled from
            // these segments, so their ends need not be shared between triangles and each one is
            // drawn directly.
            const int lone = side[0] != side[1] && side[0] != side[2] ? 0 : (side[1] != side[0] ? 1 : 2);
            Math::Point ends[2];
            int k = 0;
            for (int c = 0; c < 3; ++c) {
                if (c == lone)
                    continue;
                const std::size_t a = std::size_t(v[lone]), b = std::size_t(v[c]);
                const float da = distances[a], db = distances[b];
                // With distances -1, 3 and 4 the first corner is the lone one, and the cuts lie at
                // -1 / -4 = 0.25 and -1 / -5 = 0.2 of the way along its edges.
                const float s = da == db ? 0.5f : da / (da - db);
                ends[k++] = mapping.ToPixel(volumePoints[a] + Math::Vector(volumePoints[b] - volumePoints[a]) * s);
            }
            painter.drawLine(ToQt(ends[0]), ToQt(ends[1]));
        }
        if (!projection)
            continue;
        // Without this the edges of every projected triangle would show as a wire mesh over the
        // fill.
        painter.setPen(Qt::NoPen);
        painter.setBrush(brush);
        for (int t = 0; t < mesh.GetTriangleArraySize(); ++t) {
            const Mesh::Triangle* triangle = mesh.GetTriangle(t);
            if (triangle->deleted)
                continue;
            const int* v = triangle->vertices;
            if (v[0] < 0 || v[1] < 0 || v[2] < 0 || std::size_t(std::max({ v[0], v[1], v[2] })) >= volumePoints.size())
                continue;
            const Math::Point p1 = mapping.ToPixel(volumePoints[std::size_t(v[0])]);
            const Math::Point p2 = mapping.ToPixel(volumePoints[std::size_t(v[1])]);
            const Math::Point p3 = mapping.ToPixel(volumePoints[std::size_t(v[2])]);
            // Keeps only triangles wound one way on screen, so the far side of a closed surface is
            // not painted as well. Corners (10,10), (10,0), (0,0) give +100 and are drawn; in
            // reverse order they give -100 and are skipped, as are triangles seen edge-on, which
            // give 0.
            if (Math::Vector(p1 - p2).Cross(Math::Vector(p3 - p2)).z <= 0.0f)
                continue;
            const QPointF corners[3] = { ToQt(p1), ToQt(p2), ToQt(p3) };
            painter.drawPolygon(corners, 3);
        }
        painter.setPen(QPen(pen, 1));
    }
    painter.restore();
    painter.setClipping(false);
}

// ---- Rulers ------------------------------------------------------------------------------------------

void SectionPainter::GetRulerSteps(float scale, int& major, int& minor)
{
    // The length covered by 40 pixels, rounded up. The first row that reaches it is taken, so
    // labelled ticks stand at least 40 pixels apart. At scale 0.08 this is 3.2, so n is 4 and the
    // row for 5 applies: labels every 5, which is 62.5 pixels, with small ticks at every 1.
    const int n = int(std::ceil(scale * 40.0f));
    struct Step {
        int limit, major, minor;
    };
    static const Step kSteps[] = { { 1, 1, 1 }, { 2, 2, 1 }, { 5, 5, 1 }, { 10, 10, 1 }, { 20, 20, 2 }, { 50, 50, 5 },
        { 100, 100, 10 } };
    for (const Step& step : kSteps)
        if (n <= step.limit) {
            major = step.major;
            minor = step.minor;
            return;
        }
    // Past the last row the spacing is n itself.
    major = n;
    minor = 1;
}

void SectionPainter::DrawHorizontalRuler(QPainter& painter, int x, int width, int y, int height, float scale)
{
    // Written as a negation so that a NaN scale is refused too. A width of 20 or less leaves
    // nothing between the two margins of 10 pixels.
    if (!(scale >= 0.0001f) || width <= 20)
        return;
    int major = 1, minor = 1;
    GetRulerSteps(scale, major, minor);
    painter.setPen(Qt::white);
    const int base = y + height - 6, end = x + width - 10;
    painter.drawLine(x + 10, base, end, base);
    const int textHeight = painter.fontMetrics().boundingRect(QStringLiteral("[mm]")).height();
    for (int i = 0;; ++i) {
        // Computed from i each time and not by adding up, so rounding errors do not grow along the
        // ruler.
        const float tick = float(x + 10) + float(i * major) / scale;
        painter.drawLine(QPointF(double(tick), double(y + height - 15)), QPointF(double(tick), double(base)));
        painter.drawText(QRectF(double(tick) - 30.0, double(y + height - 15 - textHeight), 60.0, double(textHeight)),
            Qt::AlignCenter, QString::number(i * major));
        // Starts one minor step after the labelled tick and stops short of the next one; when
        // major and minor are both 1 there are no small ticks.
        for (int m = minor; m < major; m += minor) {
            const float small = tick + float(m) / scale;
            // The last labelled tick may have less than a full step of ruler after it, so small
            // ticks must stop at the end of the base line.
            if (small >= float(end))
                break;
            painter.drawLine(QPointF(double(small), double(y + height - 10)), QPointF(double(small), double(base)));
        }
        const float next = float(x + 10) + float((i + 1) * major) / scale;
        // Tested after drawing, so the tick for 0 always appears. With x = 0, width 220 and scale
        // 0.08, ticks fall at 10, 72.5, 135 and 197.5; the next, at 260, is past the end at 210.
        // The count limit bounds the loop when very many ticks would fit.
        if (next >= float(end) || i > 1000)
            break;
    }
}

// The counterpart of DrawHorizontalRuler with the axes exchanged: the base line runs along the
// right edge, the values grow downwards and the labels stand to the left of their ticks.
void SectionPainter::DrawVerticalRuler(QPainter& painter, int x, int width, int y, int height, float scale)
{
    if (!(scale >= 0.0001f) || height <= 20)
        return;
    int major = 1, minor = 1;
    GetRulerSteps(scale, major, minor);
    painter.setPen(Qt::white);
    const int base = x + width - 6, end = y + height - 10;
    painter.drawLine(base, y + 10, base, end);
    // Room for three digits, used for all labels so that they line up in one column.
    const QSize label = painter.fontMetrics().size(0, QStringLiteral("000"));
    for (int i = 0;; ++i) {
        const float tick = float(y + 10) + float(i * major) / scale;
        painter.drawLine(QPointF(double(x + width - 15), double(tick)), QPointF(double(base), double(tick)));
        // Half the label height is taken off so that the number is centred on its tick.
        painter.drawText(QRectF(double(x + width - 15 - label.width()), double(tick) - label.height() / 2.0,
                             double(label.width()), double(label.height())),
            Qt::AlignCenter, QString::number(i * major));
        for (int m = minor; m < major; m += minor) {
            const float small = tick + float(m) / scale;
            if (small >= float(end))
                break;
            painter.drawLine(QPointF(double(x + width - 10), double(small)), QPointF(double(base), double(small)));
        }
        const float next = float(y + 10) + float((i + 1) * major) / scale;
        // The same end test as in the horizontal ruler, made against the lower margin.
        if (next >= float(end) || i > 1000)
            break;
    }
}

} // namespace Zelk::Components
