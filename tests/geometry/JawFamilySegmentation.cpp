#include "JawFamilySegmentation.h"

#include "zelk/contours/ContourMesh.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/GeometrySegmentationSteps.h"
#include "zelk/geometry/SceneCodes.h"
#include "zelk/math/PointD.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ostream>
#include <set>
#include <sstream>
#include <tuple>

namespace JawFamilySegmentation {

using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Point;

Jaws::Jaws(const GeneratedJaws::Settings& settings)
    : upper(settings, true), lower(settings, false), upperBody(GeneratedJaws::MakeBody(upper)),
      lowerBody(GeneratedJaws::MakeBody(lower))
{
    upperCrownOf = upperBody.crownOf;
    lowerCrownOf = lowerBody.crownOf;
}

void AddJaws(Geometry& scene, const Jaws& jaws)
{
    for (const bool upper : { true, false }) {
        std::vector<std::uint32_t> triangles = jaws.BodyOf(upper).triangles;
        std::vector<Point> points = jaws.BodyOf(upper).points;
        if (jaws.Of(upper).GetSettings().facesInward)
            for (std::size_t k = 0; k + 2 < triangles.size(); k += 3)
                std::swap(triangles[k], triangles[k + 2]);
        if (jaws.Of(upper).GetSettings().imported)
            for (Point& p : points)
                p.x = -p.x;
        ScannedJawsSegmentation::AddJawBody(scene, upper, points, triangles);
    }
}

std::size_t ScanIndex::PlaceHash::operator()(const std::tuple<float, float, float>& p) const
{
    const std::hash<float> h;
    std::size_t seed = h(std::get<0>(p));
    seed ^= h(std::get<1>(p)) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
    seed ^= h(std::get<2>(p)) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
    return seed;
}

ScanIndex::ScanIndex(const GeneratedJaws::Body& body)
    : points(std::make_shared<const std::vector<Point>>(body.points))
{
    const std::vector<Point>& at = *points;
    pointAt.reserve(at.size());
    for (std::size_t k = 0; k < at.size(); ++k)
        pointAt[{ at[k].x, at[k].y, at[k].z }] = static_cast<std::uint32_t>(k);
    const std::vector<std::uint32_t>& triangles = body.triangles;
    roundStart.assign(at.size() + 1, 0);
    for (std::uint32_t corner : triangles)
        ++roundStart[corner + 1];
    std::partial_sum(roundStart.begin(), roundStart.end(), roundStart.begin());
    facesRound.resize(roundStart.back());
    std::vector<std::uint32_t> next(roundStart.begin(), roundStart.end() - 1);
    for (std::size_t k = 0; k + 2 < triangles.size(); k += 3)
        for (std::size_t c = 0; c < 3; ++c)
            facesRound[next[triangles[k + c]]++] = static_cast<std::uint32_t>(k);
    for (std::size_t k = 0; k + 2 < triangles.size(); k += 3) {
        const int c = body.crownOf[triangles[k]];
        if (c > 0 && body.crownOf[triangles[k + 1]] == c && body.crownOf[triangles[k + 2]] == c)
            crownArea[c] += TriangleArea(at[triangles[k]], at[triangles[k + 1]], at[triangles[k + 2]]);
    }
}

const ScanIndex& Jaws::IndexOf(bool isUpper) const
{
    std::shared_ptr<const ScanIndex>& index = isUpper ? m_upperIndex : m_lowerIndex;
    if (!index)
        index = std::make_shared<const ScanIndex>(BodyOf(isUpper));
    return *index;
}

std::vector<int> Teeth(const Jaws& jaws)
{
    std::vector<int> teeth;
    for (const bool upper : { true, false })
        for (const GeneratedJaws::Crown& c : jaws.Of(upper).GetCrowns())
            teeth.push_back(c.fdi);
    std::sort(teeth.begin(), teeth.end());
    return teeth;
}

std::vector<ScreenClicks::ScreenClick> FootClicks(const Jaws& jaws, bool upper, int fdi, const GeneratedJaws::Clicking& clicking)
{
    using Zelk::Math::PointD;
    using Zelk::Math::VectorD;
    const GeneratedJaws::Jaw& jaw = jaws.Of(upper);
    const GeneratedJaws::Crown* crown = jaw.FindCrown(fdi);
    const bool mirrored = jaw.GetSettings().imported;
    const auto inScene = [mirrored](PointD p) {
        if (mirrored)
            p.x = -p.x;
        return p;
    };
    // The step's view looks at the jaw from its occlusal side.
    const VectorD occlusal(0.0, 0.0, upper ? -1.0 : 1.0);
    double cx = 0.0, cy = 0.0, ox = 0.0, oy = 0.0;
    if (crown) {
        GeneratedJaws::FromArch(upper, crown->arc, crown->out, cx, cy);
        GeneratedJaws::FromArch(upper, crown->arc, crown->out + 1.0, ox, oy);
    }
    const PointD middle(cx, cy, jaw.GumZ(cx, cy));
    VectorD buccal(ox - cx, oy - cy, 0.0);
    buccal.Normalize();
    const double eye = clicking.eyeNear > 0.0
        ? clicking.eyeNear + (std::max(clicking.eyeFar, clicking.eyeNear) - clicking.eyeNear) * GeneratedJaws::Jitter(fdi, 3, 29)
        : 0.0;
    const std::vector<GeneratedJaws::ClickPlace> places = GeneratedJaws::ClickPlaces(jaw, fdi, clicking);
    std::vector<ScreenClicks::ScreenClick> clicks;
    for (std::size_t k = 0; k < places.size(); ++k) {
        const Point foot = jaw.FootInPlane(fdi, places[k].direction, places[k].out);
        const PointD place(foot.x, foot.y, jaw.SurfaceZ(foot.x, foot.y));
        // Turned from the occlusal side toward the crown's buccal side, as a user turns the model
        // to see the crown: its buccal foot in sight, its lingual one behind the crown.
        VectorD eyeward = occlusal;
        if (clicking.viewTurn != 0.0 && crown) {
            const double a = clicking.viewTurn * GeneratedJaws::kPi / 180.0;
            eyeward = occlusal * std::cos(a) + buccal * std::sin(a);
            eyeward.Normalize();
        }
        ScreenClicks::Camera camera;
        camera.distance = eye;
        camera.lookAt = inScene(eye > 0.0 ? middle : place);
        camera.eyeward = eyeward;
        if (mirrored)
            camera.eyeward.x = -camera.eyeward.x;
        // The hand strays in a seeded way round the place, up to the jitter.
        const double stray = clicking.jitter * std::sqrt(GeneratedJaws::Jitter(fdi, int(k), 31));
        const double way = 2.0 * GeneratedJaws::kPi * GeneratedJaws::Jitter(fdi, int(k), 37);
        clicks.push_back(ScreenClicks::ClickOn(camera, inScene(place), stray * std::cos(way), stray * std::sin(way)));
    }
    return clicks;
}

std::vector<GeometryObjectPoint> Picked(Geometry& scene, const std::vector<ScreenClicks::ScreenClick>& clicks, bool upper)
{
    std::vector<GeometryObjectPoint> points;
    for (const ScreenClicks::ScreenClick& click : clicks)
        if (GeometryObjectPoint point; ScreenClicks::Pick(scene, click, upper, point))
            points.push_back(point);
    return points;
}

TracedLineMap TracedLines(Geometry& scene, const Jaws& jaws)
{
    TracedLineMap lines;
    for (int fdi : Teeth(jaws)) {
        const Zelk::Contours::ToothContour* contour = scene.GetToothContourOfIndex(ScannedJawsSegmentation::ToothIndex(fdi));
        if (!contour)
            continue;
        for (const GeometryObjectPoint& p : contour->GetPoints()) {
            Point at = p.position;
            if (jaws.Of(fdi / 10 <= 2).GetSettings().imported)
                at.x = -at.x;
            lines[fdi].push_back(at);
        }
    }
    return lines;
}

std::vector<int> ContourAllTeeth(Geometry& scene, const Jaws& jaws, const GeneratedJaws::Clicking& clicking, ClicksOfTeeth* clicked)
{
    std::vector<int> untraced;
    for (const bool upper : { true, false })
        for (const GeneratedJaws::Crown& crown : jaws.Of(upper).GetCrowns()) {
            std::vector<GeometryObjectPoint> picked;
            if (!ScannedJawsSegmentation::ContourToothByClicks(scene, crown.fdi, FootClicks(jaws, upper, crown.fdi, clicking), &picked))
                untraced.push_back(crown.fdi);
            if (clicked)
                (*clicked)[crown.fdi] = picked;
        }
    Zelk::Geometry::GeometrySegmentationSteps::AcceptToothContours(scene, nullptr);
    return untraced;
}

namespace {

// The distance in plan from p to the segment a-b.
double PlanDistance(const Point& p, const Point& a, const Point& b)
{
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    const double length = dx * dx + dy * dy;
    const double t = length > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

} // namespace

double CorridorExcess(const std::vector<Point>& traced, const std::vector<GeometryObjectPoint>& clicks)
{
    double worst = -1e9;
    for (const Point& p : traced) {
        double best = 1e9;
        for (std::size_t k = 0; k < clicks.size(); ++k) {
            const Point& a = clicks[k].position;
            const Point& b = clicks[(k + 1) % clicks.size()].position;
            best = std::min(best, PlanDistance(p, a, b) - 0.5 * std::hypot(b.x - a.x, b.y - a.y));
        }
        worst = std::max(worst, best);
    }
    return worst;
}

namespace {

// Whether p lies inside the polygon in plan, and how far from its nearest side.
bool InsidePolygon(const Point& p, const std::vector<Point>& polygon, double& nearest)
{
    bool inside = false;
    nearest = 1e9;
    for (std::size_t k = 0, j = polygon.size() - 1; k < polygon.size(); j = k++) {
        const Point& a = polygon[k];
        const Point& b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
        nearest = std::min(nearest, PlanDistance(p, a, b));
    }
    return inside;
}

} // namespace

double DepthInsideClicks(const std::vector<Point>& traced, const std::vector<GeometryObjectPoint>& clicks)
{
    std::vector<Point> polygon;
    for (const GeometryObjectPoint& c : clicks)
        polygon.push_back(c.position);
    double deepest = 0.0;
    for (const Point& p : traced) {
        double nearest = 0.0;
        if (!polygon.empty() && InsidePolygon(p, polygon, nearest))
            deepest = std::max(deepest, nearest);
    }
    return deepest;
}

LineRise RiseOverFoot(const GeneratedJaws::Jaw& jaw, int fdi, const std::vector<Point>& traced)
{
    LineRise rise;
    const std::size_t n = traced.size();
    if (n < 2)
        return rise;
    // Only where the foot meets the gum: by a contact the valley between two crowns is narrower
    // than a grid cell, and the scan's corners there stand up one wall or the other.
    const auto byContact = [&jaw, fdi](const Point& p) {
        constexpr int kDirections = 8;
        for (int k = 0; k < kDirections; ++k) {
            const double a = 2.0 * GeneratedJaws::kPi * k / kDirections;
            const int crown = jaw.CrownAt(p.x + kContactReach * std::cos(a), p.y + kContactReach * std::sin(a));
            if (crown != 0 && crown != fdi)
                return true;
        }
        return false;
    };
    std::vector<double> over(n, 0.0);
    std::vector<char> measured(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const Point& p = traced[i];
        measured[i] = !byContact(p);
        const double gum = jaw.GumZ(p.x, p.y);
        over[i] = std::max(0.0, jaw.IsUpper() ? gum - double(p.z) : double(p.z) - gum);
        if (measured[i])
            rise.top = std::max(rise.top, over[i]);
    }
    // Each segment's length over kUpTheWall, its height taken as running straight between its ends.
    double up = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        if (!measured[i] || !measured[j])
            continue;
        const Point& a = traced[i];
        const Point& b = traced[j];
        const double length = std::sqrt(double(b.x - a.x) * (b.x - a.x) + double(b.y - a.y) * (b.y - a.y) + double(b.z - a.z) * (b.z - a.z));
        const double ha = over[i], hb = over[j];
        rise.length += length;
        if (ha > kUpTheWall && hb > kUpTheWall)
            up += length;
        else if (ha > kUpTheWall || hb > kUpTheWall)
            up += length * (std::max(ha, hb) - kUpTheWall) / std::abs(ha - hb);
    }
    rise.shareUp = rise.length > 0.0 ? up / rise.length : 0.0;
    return rise;
}

JawsLineRise TracedLinesRise(const TracedLineMap& lines, const Jaws& jaws)
{
    JawsLineRise worst;
    double up = 0.0, length = 0.0;
    for (const auto& [fdi, traced] : lines) {
        const LineRise rise = RiseOverFoot(jaws.Of(fdi / 10 <= 2), fdi, traced);
        if (rise.top > worst.top) {
            worst.top = rise.top;
            worst.topTooth = fdi;
        }
        if (rise.shareUp > worst.worstShare) {
            worst.worstShare = rise.shareUp;
            worst.worstShareTooth = fdi;
        }
        up += rise.shareUp * rise.length;
        length += rise.length;
    }
    worst.share = length > 0.0 ? up / length : 0.0;
    return worst;
}

std::ostream& operator<<(std::ostream& out, const JawsLineRise& rise)
{
    return out << "the lines up their crowns' walls: at most " << rise.top << " mm (" << rise.topTooth << "), "
               << rise.share * 100.0 << "% of their length more than " << kUpTheWall << " mm up, the most of one "
               << rise.worstShare * 100.0 << "% (" << rise.worstShareTooth << ")";
}

namespace {

// Whether the point lies on the crown more than band in from its foot, in plan.
bool InsideFoot(const GeneratedJaws::Jaw& jaw, int fdi, const Point& p, double band)
{
    constexpr int kDirections = 16;
    for (int k = 0; k < kDirections; ++k) {
        const double a = 2.0 * GeneratedJaws::kPi * k / kDirections;
        if (jaw.CrownAt(p.x + band * std::cos(a), p.y + band * std::sin(a)) != fdi)
            return false;
    }
    return true;
}

} // namespace

SurfaceNearness::SurfaceNearness(const std::vector<Point>& points, const std::vector<std::uint32_t>& triangles, double within)
    : SurfaceNearness(std::make_shared<const std::vector<Point>>(points), triangles, within)
{
}

SurfaceNearness::SurfaceNearness(
    std::shared_ptr<const std::vector<Point>> shared, const std::vector<std::uint32_t>& triangles, double within)
    : m_points(std::move(shared)), m_triangles(triangles), m_within(within)
{
    const std::vector<Point>& points = *m_points;
    for (std::size_t f = 0; f + 2 < triangles.size(); f += 3) {
        std::set<std::tuple<int, int, int>> cells;
        for (std::size_t k = 0; k < 3; ++k)
            cells.insert(Cell(points[triangles[f + k]]));
        for (const auto& cell : cells)
            m_buckets[cell].push_back(static_cast<unsigned>(f / 3));
    }
}

SurfaceNearness SurfaceNearness::Of(const GeometryObject& object, double within)
{
    std::vector<Point> points;
    std::vector<std::uint32_t> triangles;
    for (unsigned v = 0; v < object.GetVertexCount(); ++v)
        points.push_back(object.GetVertices()[v].position);
    for (unsigned f = 0; f < object.GetFaceCount(); ++f)
        triangles.insert(triangles.end(), object.GetFaces()[f].indices, object.GetFaces()[f].indices + 3);
    return SurfaceNearness(points, triangles, within);
}

bool SurfaceNearness::Holds(const Point& p) const
{
    const auto [i, j, k] = Cell(p);
    const Zelk::Math::PointD at(p);
    for (int di = -1; di <= 1; ++di)
        for (int dj = -1; dj <= 1; ++dj)
            for (int dk = -1; dk <= 1; ++dk) {
                const auto found = m_buckets.find({ i + di, j + dj, k + dk });
                if (found == m_buckets.end())
                    continue;
                for (unsigned f : found->second) {
                    const std::uint32_t* c = &m_triangles[3 * std::size_t(f)];
                    const std::vector<Point>& points = *m_points;
                    const Zelk::Math::PointD q = Zelk::Contours::NearestPointOfTriangle(Zelk::Math::PointD(points[c[0]]),
                        Zelk::Math::PointD(points[c[1]]), Zelk::Math::PointD(points[c[2]]), at);
                    if (q.Distance(at) <= m_within)
                        return true;
                }
            }
    return false;
}

std::tuple<int, int, int> SurfaceNearness::Cell(const Point& p) const
{
    // Cells at least as large as the distance, and never so small that a long face fills thousands.
    const double size = std::max(m_within, 0.5);
    return { int(std::floor(p.x / size)), int(std::floor(p.y / size)), int(std::floor(p.z / size)) };
}


std::string CrownCheck::Describe() const
{
    std::ostringstream text;
    text << fdi << ": ";
    if (!found)
        return text.str() + "not cut";
    text << pieces << " piece(s), " << openEdges << " open edge(s), " << missed * 100.0 << "% missed (" << missedInside * 100.0
         << "% more than " << footBand << " mm in from the foot), "
         << neighbourShare * 100.0 << "% of " << worstNeighbour << " (its faces on " << neighbourFaceShare * 100.0 << "% of "
         << worstFaceNeighbour << ")";
    if (neighbourPastClicks > 0.0)
        text << ", on a neighbour " << neighbourPastClicks << " mm past its clicks";
    if (gumPastClicks > 0.0)
        text << ", on the gum " << gumPastClicks << " mm past its clicks";
    return text.str();
}

double TriangleArea(const Zelk::Math::Point& a, const Zelk::Math::Point& b, const Zelk::Math::Point& c)
{
    const Zelk::Math::Point u = b - a, v = c - a;
    const double x = double(u.y) * v.z - double(u.z) * v.y, y = double(u.z) * v.x - double(u.x) * v.z,
                 z = double(u.x) * v.y - double(u.y) * v.x;
    return 0.5 * std::sqrt(x * x + y * y + z * z);
}

std::map<int, double> PiecesOnCrowns(
    const GeneratedJaws::Jaw& jaw, const Point& a, const Point& b, const Point& c, double within, int except)
{
    // The face cut into kSplit by kSplit pieces along its sides, each by its middle.
    constexpr int kSplit = 6;
    std::map<int, double> on;
    const double piece = TriangleArea(a, b, c) / (kSplit * kSplit);
    const Point u = (b - a) / float(kSplit), v = (c - a) / float(kSplit);
    for (int i = 0; i < kSplit; ++i)
        for (int j = 0; i + j < kSplit; ++j)
            for (int turned = 0; turned < (i + j + 1 < kSplit ? 2 : 1); ++turned) {
                // The piece with corners (i, j), (i + 1, j), (i, j + 1), or turned (i + 1, j + 1) for (i, j).
                const Point m = turned ? a + u * (float(i) + 2.0f / 3.0f) + v * (float(j) + 2.0f / 3.0f)
                                       : a + u * (float(i) + 1.0f / 3.0f) + v * (float(j) + 1.0f / 3.0f);
                const GeneratedJaws::Jaw::ArchPlace place = jaw.PlaceAt(m.x, m.y);
                if (place.crown > 0 && place.crown != except && std::abs(m.z - jaw.SurfaceZAt(place)) < within)
                    on[place.crown] += piece;
            }
    return on;
}

CrownCheck CheckCrown(const Geometry& scene, const Jaws& jaws, int fdi, const std::vector<Point>* clicks, double footBand)
{
    CrownCheck check;
    check.fdi = fdi;
    check.footBand = footBand;
    const bool upper = fdi / 10 <= 2;
    const GeometryObject* tooth = scene.GetGeometryObjectOfType(
        Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(ScannedJawsSegmentation::ToothIndex(fdi))));
    if (!tooth)
        return check;
    check.found = true;
    const unsigned faceCount = tooth->GetFaceCount();
    const auto* faces = tooth->GetFaces();
    // The tooth in the generator's frame.
    std::vector<Zelk::Geometry::RenderableVertex> placed(tooth->GetVertices(), tooth->GetVertices() + tooth->GetVertexCount());
    if (jaws.Of(upper).GetSettings().imported)
        for (Zelk::Geometry::RenderableVertex& v : placed)
            v.position.x = -v.position.x;
    const Zelk::Geometry::RenderableVertex* vertices = placed.data();

    // Pieces through shared corners; open edges as edges of one face.
    std::vector<unsigned> parent(tooth->GetVertexCount());
    std::iota(parent.begin(), parent.end(), 0u);
    const auto root = [&parent](unsigned v) {
        while (parent[v] != v)
            v = parent[v] = parent[parent[v]];
        return v;
    };
    std::map<std::pair<unsigned, unsigned>, int> edges;
    for (unsigned f = 0; f < faceCount; ++f)
        for (int k = 0; k < 3; ++k) {
            const unsigned a = faces[f].indices[k], b = faces[f].indices[(k + 1) % 3];
            parent[root(a)] = root(b);
            ++edges[{ std::min(a, b), std::max(a, b) }];
        }
    std::vector<char> used(parent.size(), 0), counted(parent.size(), 0);
    for (unsigned f = 0; f < faceCount; ++f)
        for (unsigned v : faces[f].indices)
            used[v] = 1;
    for (unsigned v = 0; v < parent.size(); ++v)
        if (used[v] && !counted[root(v)]) {
            counted[root(v)] = 1;
            ++check.pieces;
        }
    for (const auto& edge : edges)
        if (edge.second == 1)
            ++check.openEdges;

    // Seen from the occlusal side, which of the scan's points the tooth covers, by the crown each
    // point belongs to.
    const GeneratedJaws::Jaw& jaw = jaws.Of(upper);
    const double noise = jaw.GetSettings().noise;
    GeneratedJaws::Body shell;
    float left = 1e9f, right = -1e9f, back = 1e9f, front = -1e9f;
    for (unsigned v = 0; v < tooth->GetVertexCount(); ++v) {
        const Point& p = vertices[v].position;
        shell.points.push_back(p);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        back = std::min(back, p.y);
        front = std::max(front, p.y);
    }
    for (unsigned f = 0; f < faceCount; ++f)
        shell.triangles.insert(shell.triangles.end(), faces[f].indices, faces[f].indices + 3);
    const GeneratedJaws::FaceLocator locator(shell, upper);
    std::map<int, int> truth, covered;
    int missedInside = 0;
    const GeneratedJaws::Body& body = jaws.BodyOf(upper);
    const std::vector<Point>& points = body.points;
    const std::vector<int>& crownOf = upper ? jaws.upperCrownOf : jaws.lowerCrownOf;
    // A bulging crown's side hangs over the gum: seen from above its top covers the side under it
    // whether the tooth holds that side or not. There its own crown counts only where the tooth
    // holds the scan's points, and a point up the side is as far in from the foot as it rises.
    const bool bulging = jaw.GetSettings().bulge > 0.0;
    std::vector<Point> toothPoints;
    std::vector<std::uint32_t> toothTriangles;
    for (const Zelk::Geometry::RenderableVertex& v : placed)
        toothPoints.push_back(v.position);
    for (unsigned f = 0; f < faceCount; ++f)
        toothTriangles.insert(toothTriangles.end(), faces[f].indices, faces[f].indices + 3);
    const SurfaceNearness held(toothPoints, toothTriangles, kHeldWithin + 2.0 * noise);
    for (std::size_t k = 0; k < points.size(); ++k) {
        const Point& p = points[k];
        const int crown = crownOf[k];
        if (crown <= 0)
            continue;
        ++truth[crown];
        // Its own crown counts as there where the tooth's first face seen from the occlusal side
        // lies over it within kOverWithin in height (the foot is so steep that a border smoothed
        // along it stands off in height), or the tooth holds it; not where only a face far behind,
        // as the root cone's, lies over it. A neighbour's only where the tooth holds the scan's
        // surface.
        float z = 0.0f;
        const bool under = p.x >= left && p.x <= right && p.y >= back && p.y <= front && locator.FaceUnder(p.x, p.y, z) >= 0;
        const bool onSurface = under && std::abs(z - p.z) < 0.25 + 2.0 * noise;
        const bool own = crown == fdi && ((under && std::abs(z - p.z) < (bulging ? 0.25 + 2.0 * noise : kOverWithin)) || held.Holds(p));
        if (own || (crown != fdi && onSurface))
            ++covered[crown];
        else if (crown == fdi && (InsideFoot(jaw, fdi, body.plan[k], footBand) || (bulging && body.rise[k] > footBand)))
            ++missedInside;
    }
    check.ownArea = truth[fdi];
    if (truth[fdi] > 0)
    {
        check.missed = 1.0 - static_cast<double>(covered[fdi]) / truth[fdi];
        check.missedInside = static_cast<double>(missedInside) / truth[fdi];
    }
    // The tooth's faces that lie on a neighbour's true crown, by area, against that crown's area.
    const ScanIndex& index = jaws.IndexOf(upper);
    const std::map<int, double>& crownArea = index.crownArea;
    std::map<int, double> lying;
    const std::vector<std::uint32_t>& triangles = jaws.BodyOf(upper).triangles;
    // Seen in plan, unless the crowns bulge: there a face lies on the crown of the scan's points it
    // holds, the same by every one of them. A corner the cut made counts by the scan's face it lies on
    // where that face is one crown's alone and no other crown's face holds it too (as the corners
    // where the clean-up cut the faces at its distance from the cut); a face with corners of neither
    // kind lies on the scan only where the cut split a scan face round one of its points: one the
    // crown's closing added across the contact to shut its side lies on no crown.
    std::map<int, SurfaceNearness> onCrown;
    if (bulging) {
        std::map<int, std::vector<std::uint32_t>> crownFaces;
        for (std::size_t k = 0; k + 2 < triangles.size(); k += 3) {
            const int c = crownOf[triangles[k]];
            const Point& p = points[triangles[k]];
            if (c > 0 && crownOf[triangles[k + 1]] == c && crownOf[triangles[k + 2]] == c && p.x > left - 1.0f && p.x < right + 1.0f
                && p.y > back - 1.0f && p.y < front + 1.0f)
                crownFaces[c].insert(crownFaces[c].end(), &triangles[k], &triangles[k] + 3);
        }
        for (const auto& [c, list] : crownFaces)
            onCrown.emplace(c, SurfaceNearness(index.points, list, 1e-3));
    }
    constexpr int kAside = -2;
    const auto crownOfCorner = [&](const Point& corner) {
        int found = kAside;
        for (const auto& [c, nearness] : onCrown)
            if (nearness.Holds(corner)) {
                if (found != kAside)
                    return kAside;
                found = c;
            }
        return found;
    };
    const auto onScanFaceRound = [&](const std::vector<std::uint32_t>& corners, const Point& p) {
        const Zelk::Math::PointD at(p);
        for (std::uint32_t corner : corners)
            for (std::uint32_t r = index.roundStart[corner]; r < index.roundStart[corner + 1]; ++r) {
                const std::uint32_t k = index.facesRound[r];
                const Zelk::Math::PointD q = Zelk::Contours::NearestPointOfTriangle(Zelk::Math::PointD(points[triangles[k]]),
                    Zelk::Math::PointD(points[triangles[k + 1]]), Zelk::Math::PointD(points[triangles[k + 2]]), at);
                if (q.Distance(at) <= kOnScanFace)
                    return true;
            }
        return false;
    };
    for (unsigned f = 0; f < faceCount; ++f) {
        const Point& a = vertices[faces[f].indices[0]].position;
        const Point& b = vertices[faces[f].indices[1]].position;
        const Point& c = vertices[faces[f].indices[2]].position;
        int crown = 0;
        bool onGum = false;
        if (bulging) {
            int gum = 0, known = 0;
            std::vector<std::uint32_t> matched;
            for (const Point* corner : { &a, &b, &c }) {
                int of = kAside;
                if (const auto at = index.pointAt.find({ corner->x, corner->y, corner->z }); at != index.pointAt.end()) {
                    of = crownOf[at->second];
                    matched.push_back(at->second);
                } else {
                    of = crownOfCorner(*corner);
                }
                if (of == kAside)
                    continue;
                gum += of == 0;
                if (known++ == 0)
                    crown = of;
                else if (of != crown)
                    crown = 0;
            }
            onGum = gum == 3;
            if (crown > 0 && known < 3 && !onScanFaceRound(matched, (a + b + c) / 3.0f))
                crown = 0;
        } else {
            const Point m = (a + b + c) / 3.0f;
            const GeneratedJaws::Jaw::ArchPlace place = jaw.PlaceAt(m.x, m.y);
            crown = place.crown;
            if (std::abs(m.z - jaw.SurfaceZAt(place)) >= 0.25 + 2.0 * noise)
                crown = 0;
            else
                onGum = crown == 0;
        }
        double outside = 0.0;
        const bool pastClicks = clicks && clicks->size() >= 3 && !InsidePolygon((a + b + c) / 3.0f, *clicks, outside);
        if (bulging) {
            if (crown > 0 && crown != fdi)
                lying[crown] += TriangleArea(a, b, c);
        } else {
            // By the face's own pieces: a face across a neighbour's foot counts by the part of it on
            // that crown, not whole by its middle.
            for (const auto& [on, area] : PiecesOnCrowns(jaw, a, b, c, 0.25 + 2.0 * noise, fdi))
                lying[on] += area;
        }
        if (crown > 0 && crown != fdi && pastClicks)
            check.neighbourPastClicks = std::max(check.neighbourPastClicks, outside);
        if (onGum && pastClicks)
            check.gumPastClicks = std::max(check.gumPastClicks, outside);
    }
    for (const auto& [other, onIt] : lying)
        if (const auto area = crownArea.find(other);
            area != crownArea.end() && area->second > 0.0 && onIt / area->second > check.neighbourFaceShare) {
            check.neighbourFaceShare = onIt / area->second;
            check.worstFaceNeighbour = other;
        }
    for (const auto& [other, count] : covered)
        if (other != fdi && truth[other] > 0 && static_cast<double>(count) / truth[other] > check.neighbourShare) {
            check.neighbourShare = static_cast<double>(count) / truth[other];
            check.worstNeighbour = other;
        }
    return check;
}

namespace {

// The crown whose region in plan holds (x, y): its foot's outline, widened by reach for a crown's wall
// that stands out over its foot or a face across it; 0 for none.
int CrownNear(const GeneratedJaws::Jaw& jaw, double x, double y, double reach)
{
    if (const int crown = jaw.CrownAt(x, y))
        return crown;
    constexpr int kDirections = 16;
    constexpr double kStep = 0.1;
    for (double out = kStep; out <= reach + 1e-9; out += kStep)
        for (int k = 0; k < kDirections; ++k) {
            const double a = 2.0 * GeneratedJaws::kPi * k / kDirections;
            if (const int crown = jaw.CrownAt(x + out * std::cos(a), y + out * std::sin(a)))
                return crown;
        }
    return 0;
}

} // namespace

std::map<int, JawOverCrown> JawOverCrowns(const Geometry& scene, const Jaws& jaws, bool upper)
{
    std::map<int, JawOverCrown> over;
    const GeometryObject* gum = scene.GetGeometryObjectOfType(upper ? 0x700 : 0x10700);
    if (!gum)
        return over;
    const GeneratedJaws::Jaw& jaw = jaws.Of(upper);
    const GeneratedJaws::Body& body = jaws.BodyOf(upper);
    const bool mirrored = jaw.GetSettings().imported;
    const bool bulging = jaw.GetSettings().bulge > 0.0;
    // A bulging crown's wall stands out over its foot by the bulge, a face across the foot has its
    // middle up to a grid cell out.
    const double reach = jaw.GetSettings().bulge + jaw.GetSettings().cell;
    // Each crown's foot round it as the scan has it: on a height grid where the scan's surface
    // crosses the foot's outline (up the one tall face across it), on bulging crowns the gum there,
    // where their side stands on the outline.
    constexpr int kFootSamples = 180;
    const GeneratedJaws::FaceLocator locator(body, upper);
    std::map<int, std::vector<Point>> feet;
    for (const GeneratedJaws::Crown& crown : jaw.GetCrowns())
        for (int k = 0; k < kFootSamples; ++k) {
            Point p = jaw.FootInPlane(crown.fdi, 2.0 * GeneratedJaws::kPi * k / kFootSamples, 0.0);
            float z = 0.0f;
            p.z = !bulging && locator.FaceUnder(p.x, p.y, z) >= 0 ? z : float(jaw.GumZ(p.x, p.y));
            feet[crown.fdi].push_back(p);
        }
    const auto overFoot = [&](int crown, const Point& m) {
        const Point* nearest = nullptr;
        double best = 1e300;
        for (const Point& p : feet[crown])
            // No nearer than it lies across in x: most of the outline is passed at that.
            if (std::abs(p.x - m.x) >= best)
                continue;
            else if (const double d = std::hypot(p.x - m.x, p.y - m.y); d < best) {
                best = d;
                nearest = &p;
            }
        return upper ? nearest->z - m.z : m.z - nearest->z;
    };
    const SurfaceNearness onScan(body.points, body.triangles, 0.01);
    const unsigned faceCount = gum->GetFaceCount();
    const auto* faces = gum->GetFaces();
    // Each face's parts over a foot: their area, the crown and the highest.
    struct Part {
        int crown = 0;
        double area = 0.0, top = 0.0;
        Point at;
        bool scan = false;
    };
    std::map<unsigned, Part> parts;
    for (unsigned f = 0; f < faceCount; ++f) {
        Point corner[3];
        double above[3]; // over the gum, less kOverFoot: the foot stands no lower
        for (int k = 0; k < 3; ++k) {
            corner[k] = gum->GetVertices()[faces[f].indices[k]].position;
            if (mirrored)
                corner[k].x = -corner[k].x;
            const double gumZ = jaw.GumZ(corner[k].x, corner[k].y);
            above[k] = (upper ? gumZ - corner[k].z : corner[k].z - gumZ) - kOverFoot;
        }
        if (std::max({ above[0], above[1], above[2] }) <= 0.0)
            continue;
        // In pieces small against a crown's foot, each where its middle lies.
        const double longest = std::max({ corner[0].Distance(corner[1]), corner[1].Distance(corner[2]), corner[2].Distance(corner[0]) });
        const int n = std::clamp(int(std::ceil(longest / kOverPiece)), 1, 32);
        const double pieceArea = TriangleArea(corner[0], corner[1], corner[2]) / double(n * n);
        Part part;
        for (int i = 0; i < n; ++i)
            for (int j = 0; i + j < n; ++j)
                for (int up = 0; up < (i + j + 1 < n ? 2 : 1); ++up) {
                    // Barycentric middle of the piece: upright (i, j) or the one turned over beside it.
                    const double u = (up ? i + 2.0 / 3.0 : i + 1.0 / 3.0) / n, v = (up ? j + 2.0 / 3.0 : j + 1.0 / 3.0) / n;
                    const double w = 1.0 - u - v;
                    if (w * above[0] + u * above[1] + v * above[2] <= 0.0)
                        continue;
                    const Point m = corner[0] * float(w) + corner[1] * float(u) + corner[2] * float(v);
                    const int crown = CrownNear(jaw, m.x, m.y, reach);
                    const double height = crown > 0 ? overFoot(crown, m) : 0.0;
                    if (height <= kOverFoot)
                        continue;
                    part.crown = crown;
                    part.area += pieceArea;
                    if (height > part.top) {
                        part.top = height;
                        part.at = m;
                    }
                }
        if (part.area > 0.0) {
            part.scan = onScan.Holds((corner[0] + corner[1] + corner[2]) / 3.0f);
            parts[f] = part;
        }
    }
    // The parts that hang together with the scan's own faces kept over a foot: its wall, and the
    // closing's fill rising to it. The rest is the fill's own shape under the crown.
    std::map<unsigned, std::vector<unsigned>> facesAt;
    for (const auto& [f, part] : parts)
        for (unsigned v : faces[f].indices)
            facesAt[v].push_back(f);
    std::set<unsigned> reached;
    std::vector<unsigned> next;
    for (const auto& [f, part] : parts)
        if (part.scan && reached.insert(f).second)
            next.push_back(f);
    while (!next.empty()) {
        const unsigned f = next.back();
        next.pop_back();
        for (unsigned v : faces[f].indices)
            for (unsigned g : facesAt[v])
                if (parts.at(g).crown == parts.at(f).crown && reached.insert(g).second)
                    next.push_back(g);
    }
    for (const auto& [f, part] : parts) {
        JawOverCrown& figure = over[part.crown];
        if (!reached.count(f)) {
            figure.fillApart += part.area;
            continue;
        }
        figure.area += part.area;
        (part.scan ? figure.scanArea : figure.fillArea) += part.area;
        if (part.scan && part.top > figure.top) {
            figure.top = part.top;
            figure.at = part.at;
        }
    }
    return over;
}

} // namespace JawFamilySegmentation

