/*
 * Builds a drill guide as a solid between two depth grids. The visible models are drawn in cells
 * of 0.1 along the normal of the plane through the first three region points, and the cells inside
 * the region outline become a voxel surface. SetParameters copies the region, Execute runs the
 * table of build steps, and TakeGuide hands over the result. The steps share one Work record and
 * rely on the frame, grids and tolerance left by earlier ones, so their order matters. Booleans
 * then join the sleeves and take out the holes; some failures drop the guide, others keep it and
 * set bProblem.
 */
#include "zelk/geometry/GeometryJobCreateDrillGuide.h"

#include "zelk/geometry/DrillGuideRegion.h"
#include "zelk/geometry/GeometryJobBoolean.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/ImplantLayerObject.h"
#include "zelk/geometry/SceneImplant.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/ZBuffer.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"
#include "zelk/math/Vector.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/Progress.h"
#include "zelk/utils/ProgressValueGuard.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <new>

namespace Zelk::Geometry {

namespace {

// The same cell size said both ways, so the two must change together: ToGrid multiplies by ten,
// while the surface builder is handed 0.1 to get back to scene units.
constexpr float kCell = 0.1f;
constexpr float kCellsPerUnit = 10.0f;
constexpr float kGridMargin = 5.0f;

// The guide's orthonormal frame: rows x, y, n about the origin.
struct Frame {
    Math::Vector x, y, n;
    Math::Point origin;

    // Plain dot products give the coordinates only because x, y and n are unit vectors at right
    // angles, and From needs the same to undo them. The resulting z is the signed distance from
    // the frame plane along n, which is the depth the grids hold.
    Math::Point To(const Math::Point& q) const
    {
        const Math::Vector d(q - origin);
        return Math::Point(x.Dot(d), y.Dot(d), n.Dot(d));
    }
    Math::Point From(const Math::Point& f) const { return origin + x * f.x + y * f.y + n * f.z; }
};

// Offers the buffer the depth at every pixel whose centre lies in the triangle (x and y in pixels).
// Centre sampling rather than the buffer's own edge walk: the walk takes in both end pixels of a
// span, and the wider voxel rim it gives left the sleeves' boolean an edge of four faces.
void DrawAtCentres(ZBuffer& buffer, const Math::Point& a, const Math::Point& b, const Math::Point& c, bool nearer,
    bool clipped)
{
    // Twice the signed area, negative for one of the two windings. The weights are divided by it,
    // so they come out positive inside the triangle whichever way it winds. A triangle seen edge
    // on has almost no area and is dropped before the division.
    const double area = (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
    if (std::fabs(area) < 1e-12)
        return;
    const long columns = static_cast<long>(buffer.columns);
    const long rows = static_cast<long>(buffer.rows);
    // The box may be a pixel too wide, since the weights decide in the end, and it is clamped to
    // the grid. A triangle off the grid leaves an empty range: with x from 120 to 130 on 100
    // columns, x0 is 119 and x1 is 99.
    const long x0 = std::max(0L, static_cast<long>(std::floor(std::min({ a.x, b.x, c.x }) - 0.5f)));
    const long x1 = std::min(columns - 1, static_cast<long>(std::ceil(std::max({ a.x, b.x, c.x }))));
    const long y0 = std::max(0L, static_cast<long>(std::floor(std::min({ a.y, b.y, c.y }) - 0.5f)));
    const long y1 = std::min(rows - 1, static_cast<long>(std::ceil(std::max({ a.y, b.y, c.y }))));
    for (long y = y0; y <= y1; ++y) {
        const double py = y + 0.5;
        for (long x = x0; x <= x1; ++x) {
            const double px = x + 0.5;
            // Barycentric weights of the pixel centre. For corners (0,0), (4,0) and (0,4), the
            // first pixel's centre (0.5, 0.5) gives wa 0.75, wb 0.125 and wc 0.125, and the depth
            // is the corner depths mixed in those shares.
            const double wa = ((double(b.x) - px) * (double(c.y) - py) - (double(b.y) - py) * (double(c.x) - px)) / area;
            const double wb = ((double(c.x) - px) * (double(a.y) - py) - (double(c.y) - py) * (double(a.x) - px)) / area;
            const double wc = 1.0 - wa - wb;
            // Zero passes, so a centre exactly on an edge shared by two triangles is offered by
            // both. Refusing it would leave a line of unwritten cells along the seam.
            if (wa < 0.0 || wb < 0.0 || wc < 0.0)
                continue;
            buffer.Offer(static_cast<std::size_t>(y) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(x),
                static_cast<float>(wa * a.z + wb * b.z + wc * c.z), nearer, clipped);
        }
    }
}

// Takes the pointer by reference to null the caller's own copy, so a member or local does not go
// on pointing at an object that was given up.
void Release(GeometryObject*& object)
{
    ReleaseGeometryObject(object);
    object = nullptr;
}

// A voxel surface made in grid coordinates, taken back to scene coordinates.
void PlaceSolid(GeometryObject& solid, const Frame& frame, const Math::Point& gridOrigin, const Math::Matrix& inverseGlobal)
{
    RenderableVertex* vertices = solid.GetVertices();
    for (unsigned i = 0; i < solid.GetVertexCount(); ++i) {
        Math::Point p = vertices[i].position;
        // Depth needs no shift: ToGrid moves and scales x and y alone, and the grid origin has a z
        // of zero.
        p.x += gridOrigin.x;
        p.y += gridOrigin.y;
        vertices[i].position = frame.From(p);
    }
    // The vertices are in scene coordinates by now, so the object's own matrix has to cancel the
    // global one. Normals and bounds are taken from the moved vertices and so must follow the
    // loop.
    solid.Moveable::SetMatrix(inverseGlobal);
    solid.CalculateNormals();
    solid.CalculateBoundBoxLimits();
}

// The result belongs to the caller, and so do a and b still, which the callers release themselves.
// The ran flag says that the job could be allocated, not that it succeeded: a boolean that gave no
// result also leaves it true, and the tolerance steps in the build go by it.
GeometryObject* RunBoolean(Geometry* scene, GeometryObject* a, GeometryObject* b, int operation, double tolerance, bool& ran)
{
    std::unique_ptr<GeometryJobBoolean> job(new (std::nothrow) GeometryJobBoolean(scene, tolerance));
    ran = job != nullptr;
    if (!job)
        return nullptr;
    job->SetOperands(a, b, operation);
    job->Run(nullptr, std::wstring());
    return job->TakeResultObject();
}

} // namespace

GeometryJobCreateDrillGuide::~GeometryJobCreateDrillGuide()
{
    Release(guide);
    Release(sleeveCut);
}

void GeometryJobCreateDrillGuide::SetParameters(const DrillGuideRegion& region, bool withSleeves, bool flatBottom)
{
    // Skips the copy when the region passed in holds this job's own point list.
    if (&region.points != &points)
        points = region.points;
    height = region.height;
    additionalHeight = region.additionalHeight;
    thickness = region.thickness;
    bWithSleeves = withSleeves;
    bFlatBottom = flatBottom;
}

GeometryObject* GeometryJobCreateDrillGuide::TakeGuide()
{
    // Ownership goes to the caller. The member is nulled so that neither the destructor nor the
    // next Execute releases the object, and a second call returns null.
    GeometryObject* result = guide;
    guide = nullptr;
    return result;
}

// Clips ears off the ring: a corner q whose triangle with its neighbours p and s faces the
// reference and holds no other ring point is emitted, and q leaves the ring. Faces are appended,
// never cleared, and a failure leaves the ring partly used up, so a caller that tries again must
// reset both. The ring holds indices into points.
bool GeometryJobCreateDrillGuide::TriangulatePolygon(
    const std::vector<Math::Point>& points, std::list<int>& ring, std::vector<int>& faces, const Math::Vector& reference)
{
    Math::Vector r = reference;
    r.Normalize();
    bool strict = true;
    // Within 3 to 177 degrees.
    constexpr double kWidestCos = 0.9986295;
    const auto cosAt = [&points](int at, int from, int to) {
        Math::Vector u(points[from] - points[at]);
        Math::Vector v(points[to] - points[at]);
        const double lu = u.Length(), lv = v.Length();
        // A zero edge has no angle. Returning 1 makes it look like an angle of zero degrees, so
        // the strict pass turns down triangles with coinciding corners.
        if (lu <= 0.0 || lv <= 0.0)
            return 1.0;
        return double(u.Dot(v)) / (lu * lv);
    };
    const auto next = [&ring](std::list<int>::iterator it) {
        ++it;
        return it == ring.end() ? ring.begin() : it;
    };
    while (ring.size() >= 3) {
        bool found = false;
        auto p = ring.begin();
        for (std::size_t tried = 0; tried < ring.size(); ++tried, p = next(p)) {
            const auto q = next(p);
            const auto s = next(q);
            Math::Plane plane;
            plane.SetByPoints(points[*p], points[*q], points[*s]);
            const Math::Vector m = plane.normal;
            // Turns away corners that bend against the reference as well as nearly straight ones,
            // whose triangle would lie outside the polygon or have no usable normal.
            if (m.Dot(r) <= 0.01f)
                continue;
            if (strict
                && (std::fabs(cosAt(*q, *p, *s)) > kWidestCos || std::fabs(cosAt(*s, *q, *p)) > kWidestCos
                    || std::fabs(cosAt(*p, *s, *q)) > kWidestCos))
                continue;
            // The three planes through the edges, standing on the triangle.
            Math::Plane sides[3];
            const int corners[3] = { *p, *q, *s };
            for (int k = 0; k < 3; ++k) {
                const Math::Point& e0 = points[corners[k]];
                const Math::Point& e1 = points[corners[(k + 1) % 3]];
                sides[k].SetByPoints(e0, e1, e1 - m);
            }
            bool empty = true;
            for (int other : ring) {
                if (other == *p || other == *q || other == *s)
                    continue;
                const Math::Point& x = points[other];
                const int s0 = sides[0].ClassifyPoint(x, Math::kEpsilonD);
                const int s1 = sides[1].ClassifyPoint(x, Math::kEpsilonD);
                const int s2 = sides[2].ClassifyPoint(x, Math::kEpsilonD);
                // On or on the inner side of all three: the inner side is the one the third corner
                // lies on.
                const int i0 = sides[0].ClassifyPoint(points[corners[2]], Math::kEpsilonD);
                const int i1 = sides[1].ClassifyPoint(points[corners[0]], Math::kEpsilonD);
                const int i2 = sides[2].ClassifyPoint(points[corners[1]], Math::kEpsilonD);
                // A point on an edge counts as inside. This also blocks an ear when another ring
                // entry sits at the same position as one of its corners.
                if ((s0 == 0 || s0 == i0) && (s1 == 0 || s1 == i1) && (s2 == 0 || s2 == i2)) {
                    empty = false;
                    break;
                }
            }
            if (!empty)
                continue;
            // Each ear is written in both windings, six indices in all, so a square gives two ears
            // and twelve indices.
            faces.insert(faces.end(), { *p, *s, *q, *p, *q, *s });
            if (ring.size() == 3) {
                ring.clear();
                return true;
            }
            // Removing a list node leaves the other iterators valid, but the search starts again
            // from the front, because the neighbours of q now form new corners.
            ring.erase(q);
            found = true;
            break;
        }
        if (!found) {
            // The first round without an ear gives up the angle limits for the rest of the
            // polygon, so thin triangles are used only once the better ones have run out. A second
            // such round means that the polygon can't be cut in this direction.
            if (!strict)
                return false;
            strict = false;
        }
    }
    return ring.empty();
}

// Joins one layer of the visible implants into a single object that the caller owns. Null has two
// meanings: with no implants or no triangles in that layer it is an ordinary result, while a
// failure also sets bProblem. Three contributing implants take two unions, and a single one is
// returned without a boolean.
GeometryObject* GeometryJobCreateDrillGuide::GetAllImplantLayersObject(unsigned layerType, double tolerance)
{
    Geometry* scene = GetScene();
    if (!scene || ItemsOf(*scene).GetImplants().empty())
        return nullptr;
    const Math::Matrix global = ItemsOf(*scene).GetGlobalMatrix();
    Math::Matrix inverseGlobal = global;
    if (!inverseGlobal.Invert())
        inverseGlobal = Math::Matrix();
    const std::vector<Moveable*>& implants = ItemsOf(*scene).GetImplants();
    GeometryObject* result = nullptr;
    for (std::size_t i = 0; i < implants.size(); ++i) {
        const SceneImplant* implant = ItemsOf(*scene).GetSceneImplant(static_cast<int>(i));
        std::vector<Math::Point> triangles;
        if (!implant || !implants[i]->IsVisible() || !implant->GetLayerTriangles(layerType, triangles)
            || triangles.empty())
            continue;
        Math::Matrix placed = global;
        // Global times model places the triangles in scene coordinates, and the inverse global
        // matrix set on the part below keeps them there.
        placed.Multiply(implants[i]->GetModelMatrix());
        GeometryObject* part = CreateImplantLayerObject(nullptr, triangles, placed);
        if (!part) {
            Utils::Log("GeometryJobCreateDrillGuide::GetAllImplantLayersObject boolean operation problem");
            bProblem = true;
            Release(result);
            return nullptr;
        }
        part->Moveable::SetMatrix(inverseGlobal);
        if (!result) {
            result = part;
            continue;
        }
        bool ran = false;
        GeometryObject* joined = RunBoolean(scene, result, part, GeometryJobBoolean::Union, tolerance, ran);
        // Both operands go before the result is checked, so the failure return has nothing left to
        // release.
        Release(part);
        Release(result);
        if (!joined) {
            Utils::Log("GeometryJobCreateDrillGuide::GetAllImplantLayersObject boolean operation problem");
            bProblem = true;
            return nullptr;
        }
        result = joined;
    }
    return result;
}

// Can be run again: the flag and the objects of an earlier run are cleared first. The sleeve cut
// only serves the build and is released on success and failure alike, while the guide stays for
// TakeGuide only if the build succeeded. A true return can still come with bProblem set, when the
// guide was kept without a sleeve step.
bool GeometryJobCreateDrillGuide::Execute()
{
    bProblem = false;
    Release(guide);
    Release(sleeveCut);
    if (!GetScene())
        return false;
    const bool built = Build();
    Release(sleeveCut);
    if (!built)
        Release(guide);
    return built && guide;
}

// What the steps of one build hand on to the next.
struct GeometryJobCreateDrillGuide::Work {
    Geometry* scene = nullptr;
    float H = 0.0f;
    float A = 0.0f;
    float T = 0.0f;
    int progress = 0;
    Frame frame;
    Math::Point mean;
    Math::Plane cutPlane;
    Math::Matrix inverseGlobal;
    struct Visible {
        // Borrowed from the scene, and not released by the build.
        GeometryObject* object;
        Math::Matrix world;
    };
    std::vector<Visible> visible;
    // The low corner of the grid in frame coordinates, with z at zero.
    Math::Point gridOrigin;
    std::uint32_t width = 0;
    std::uint32_t rows = 0;
    // The model surface and the sleeves' floor, nearest first within their bands over the region,
    // and the filter: first the region, then the shell's lower side.
    ZBuffer surface, sleeveGrid, filter;
    float sleeveEmpty = 0.0f;
    std::size_t pixels = 0;
    // Of the booleans still to come.
    double tolerance = 1e-4;

    Math::Point ToGrid(const Math::Point& f) const
    {
        // Turns x and y into cells but leaves depth in scene units. With a grid origin at x 10, a
        // point at x 12.5 lands at 25.
        return Math::Point((f.x - gridOrigin.x) * kCellsPerUnit, (f.y - gridOrigin.y) * kCellsPerUnit, f.z);
    }
};

// The build's steps in order, each with the progress values it adds (the surface one per scene
// object, besides); the guard fills the sleeve holes' five as the build returns.
const GeometryJobCreateDrillGuide::BuildStep GeometryJobCreateDrillGuide::kBuildSteps[] = {
    { &GeometryJobCreateDrillGuide::FrameAndGrid, 0, false },
    { &GeometryJobCreateDrillGuide::AllocateGrids, 0, false },
    { &GeometryJobCreateDrillGuide::DrawRegion, 0, false },
    { &GeometryJobCreateDrillGuide::DrawSurface, 0, false },
    { &GeometryJobCreateDrillGuide::MakeSleeveCut, 23, true },
    { &GeometryJobCreateDrillGuide::MakeShell, 23, false },
    { &GeometryJobCreateDrillGuide::JoinSleeves, 10, true },
    { &GeometryJobCreateDrillGuide::CutHoles, 10, false },
    { &GeometryJobCreateDrillGuide::CutSleeveHoles, 5, false },
};

// The amounts passed here must add up to the step's figure in kBuildSteps, since the range is
// summed from that table and not from these calls. MakeShell, for example, adds 1 and 22 for its
// 23.
void GeometryJobCreateDrillGuide::Advance(Work& work, int by)
{
    work.progress += by;
    if (GetProgress())
        GetProgress()->SetValue(work.progress);
}

bool GeometryJobCreateDrillGuide::Build()
{
    Work work;
    work.scene = GetScene();
    work.H = height;
    work.A = additionalHeight;
    work.T = thickness;
    // Counts the scene's objects, hidden ones included, plus the steps that will run. The steps
    // come to 71 with sleeves and 38 without.
    int range = static_cast<int>(ItemsOf(*work.scene).GetObjects().size());
    for (const BuildStep& step : kBuildSteps)
        if (bWithSleeves || !step.sleevesOnly)
            range += step.progress;
    const auto guard = StartProgress(range);
    // The first three points span the guide's plane, and the outline needs at least three more to
    // enclose an area. The steps index the points without checking again.
    if (points.size() < 6) {
        Utils::Log("GeometryJobCreateDrillGuide::DoThreadJob region needs three plane and three outline points");
        return false;
    }
    for (const BuildStep& step : kBuildSteps)
        if ((bWithSleeves || !step.sleevesOnly) && !(this->*step.run)(work))
            return false;
    return true;
}

// The guide's frame on its plane, the visible models in it and the grid over them.
bool GeometryJobCreateDrillGuide::FrameAndGrid(Work& work)
{
    Geometry* scene = work.scene;
    Math::Plane base;
    base.SetByPoints(points[0], points[1], points[2]);
    Frame& frame = work.frame;
    frame.n = base.normal;
    frame.y = Math::Vector(points[0] - points[1]);
    frame.y.Normalize();
    // y cross n makes the frame right-handed, so x cross y gives n again and windings keep their
    // sense when triangles are taken into it.
    frame.x = frame.y.Cross(frame.n);
    frame.x.Normalize();
    // The origin lies A against the normal from the region's plane, so the three plane points have
    // depth A in the frame.
    frame.origin = points[1] - frame.n * work.A;
    work.mean = (points[0] + points[1] + points[2]) * (1.0f / 3.0f);
    const Math::Vector lift = frame.n * (work.H - work.A - 0.5f);
    // The lifted points lie at frame depth H - 0.5: with H 10 and A 2, the lift is 7.5 from depth
    // 2, giving 9.5. Taking them in reverse order turns the plane's normal against n, which
    // JoinSleeves counts on when it builds its box.
    work.cutPlane.SetByPoints(points[2] + lift, points[1] + lift, points[0] + lift);

    const GeometryObjectIndirectMatrix indirect(ObjectSceneOf(scene), GeometryObjectIndirectMatrix::Full);
    const Math::Matrix global = ItemsOf(*scene).GetGlobalMatrix();
    work.inverseGlobal = global;
    if (!work.inverseGlobal.Invert())
        work.inverseGlobal = Math::Matrix();
    for (Moveable* item : ItemsOf(*scene).GetObjects()) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object || !object->IsVisible())
            continue;
        // An object can be visible itself while the outermost item that holds it is hidden, and
        // then it must not shape the guide.
        const Moveable* top = ObjectSceneOf(scene)->GetOutermostItem(object);
        if (top && top != object && !top->IsVisible())
            continue;
        Math::Matrix world = indirect.GetMatrix(object);
        world.Multiply(global);
        world.Multiply(object->GetModelMatrix());
        work.visible.push_back({ object, world });
    }
    // Starting with low above high lets the test after the loop recognise that no vertex was seen
    // at all.
    Math::Point lo(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), 0.0f);
    Math::Point hi(-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), 0.0f);
    for (const Work::Visible& v : work.visible) {
        const RenderableVertex* vertices = v.object->GetVertices();
        for (unsigned i = 0; i < v.object->GetVertexCount(); ++i) {
            const Math::Point f = frame.To(vertices[i].position * v.world);
            lo.x = std::min(lo.x, f.x);
            lo.y = std::min(lo.y, f.y);
            hi.x = std::max(hi.x, f.x);
            hi.y = std::max(hi.y, f.y);
        }
    }
    if (lo.x > hi.x) {
        Utils::Log("GeometryJobCreateDrillGuide::DoThreadJob no visible model");
        return false;
    }
    lo = lo - Math::Point(kGridMargin, kGridMargin, 0.0f);
    hi = hi + Math::Point(kGridMargin, kGridMargin, 0.0f);
    work.gridOrigin = Math::Point(lo.x, lo.y, 0.0f);
    // Models 60 wide with the margin of 5 on both sides span 70 units and give 700 columns.
    work.width = static_cast<std::uint32_t>((hi.x - lo.x) * kCellsPerUnit);
    work.rows = static_cast<std::uint32_t>((hi.y - lo.y) * kCellsPerUnit);
    return true;
}

bool GeometryJobCreateDrillGuide::AllocateGrids(Work& work)
{
    const int width = int(work.width);
    const int rows = int(work.rows);
    // The written mask is as necessary as the depths, because later steps read it cell by cell to
    // tell a drawn surface from an untouched cell.
    if (!work.surface.Allocate(width, rows, true) || !work.surface.HasWrittenMask()) {
        Utils::Log("Memory error during creation of ZBuffer");
        return false;
    }
    if (!work.sleeveGrid.Allocate(width, rows, true) || !work.sleeveGrid.HasWrittenMask()) {
        Utils::Log("Memory error during creation of sleeve cut ZBuffer");
        return false;
    }
    if (!work.filter.Allocate(width, rows, true) || !work.filter.HasWrittenMask()) {
        Utils::Log("Memory error during creation of filter ZBuffer");
        return false;
    }
    const float H = work.H;
    const float bottom = -work.A - work.T;
    // Comes to H + 6. Like the H + 5 used for the model surface, it lies above the grid's drawing
    // limit, so an empty cell can't be mistaken for a drawn depth.
    work.sleeveEmpty = float(H + 1.0f) + 5.0f;
    work.surface.Clear(H + 5.0f, bottom);
    work.surface.SetLimits(H, bottom);
    work.sleeveGrid.Clear(work.sleeveEmpty, bottom);
    work.sleeveGrid.SetLimits(H + 1.0f, bottom);
    return true;
}

// The region polygon in frame coordinates at depth 0.5, drawn into the filter, whose cells become
// the region of the surface and sleeve grids.
bool GeometryJobCreateDrillGuide::DrawRegion(Work& work)
{
    std::vector<Math::Point> outline;
    std::list<int> ring;
    for (std::size_t i = DrillGuideRegion::kFirstOutlinePoint; i < points.size(); ++i) {
        Math::Point f = work.frame.To(points[i]);
        // Flattening the outline to one depth makes the mask a simple band test: covered cells
        // hold 0.5 and fall within 0.4 to 0.6, while the others stay outside it.
        f.z = 0.5f;
        ring.push_back(static_cast<int>(outline.size()));
        outline.push_back(f);
    }
    std::vector<int> polygon;
    // The outline may run either way round as seen along n. If no triangulation faces up, the ring
    // and the faces left by the first attempt are rebuilt from scratch and the opposite direction
    // is tried.
    if (!TriangulatePolygon(outline, ring, polygon, Math::Vector(0.0f, 0.0f, 1.0f))) {
        ring.clear();
        for (int i = 0; i < static_cast<int>(outline.size()); ++i)
            ring.push_back(i);
        polygon.clear();
        if (!TriangulatePolygon(outline, ring, polygon, Math::Vector(0.0f, 0.0f, -1.0f))) {
            Utils::Log("Triangulation error");
            return false;
        }
    }
    ZBuffer& filter = work.filter;
    filter.Clear(0.0f, 1.0f);
    for (std::size_t t = 0; t + 2 < polygon.size(); t += 3)
        DrawAtCentres(filter, work.ToGrid(outline[polygon[t]]), work.ToGrid(outline[polygon[t + 1]]),
            work.ToGrid(outline[polygon[t + 2]]), false, false);
    if (!work.surface.MakeClipMask(filter, 0.4f, 0.6f) || !work.sleeveGrid.MakeClipMask(filter, 0.4f, 0.6f)) {
        Utils::Log("Memory error during creation of the region mask");
        return false;
    }
    work.pixels = filter.depths.size();
    // Both masks come from the same filter, so counting one is enough. An outline that covers no
    // cell centre on the grid would give a guide without any cells.
    const auto regionCells
        = std::count(work.surface.clipMask.begin(), work.surface.clipMask.end(), std::uint8_t(1));
    if (regionCells == 0) {
        Utils::Log("Create filter error");
        return false;
    }
    return true;
}

// The model surface seen from the guide's side.
bool GeometryJobCreateDrillGuide::DrawSurface(Work& work)
{
    int objectsDone = 0;
    for (const Work::Visible& v : work.visible) {
        const RenderableVertex* vertices = v.object->GetVertices();
        const RenderableFace* faces = v.object->GetFaces();
        for (unsigned f = 0; f < v.object->GetFaceCount(); ++f) {
            Math::Point c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = work.ToGrid(work.frame.To(vertices[faces[f].indices[k]].position * v.world));
            // Only the faces turned towards the guide, whose outward normal points against the
            // frame's n; the meshes are wound counter-clockwise seen from outside.
            const Math::Vector u(c[0] - c[1]);
            const Math::Vector w(c[2] - c[1]);
            // Corners (0,0), (1,0), (0,1) run counter-clockwise seen from +n and give -1 here, so
            // that face is skipped; swapping the last two gives +1 and it is drawn.
            if (u.Cross(w).z <= 0.0f)
                continue;
            // A surface below the band takes the cell out of the region.
            DrawAtCentres(work.surface, c[0], c[1], c[2], true, true);
            DrawAtCentres(work.sleeveGrid, c[0], c[1], c[2], true, true);
        }
        // Sets the value instead of adding to it, so this step has to run before those that call
        // Advance.
        work.progress = ++objectsDone;
        if (GetProgress())
            GetProgress()->SetValue(work.progress);
    }
    // What CreateObjectFromZTopAndBottomZBuffers reads as empty and as the far end.
    const float farEnd = -work.A - work.T - 5.0f;
    work.surface.SetLimits(work.H + 5.0f, farEnd);
    work.sleeveGrid.SetLimits(work.sleeveEmpty, farEnd);
    return true;
}

// The solid the sleeves' holes are cut with: from the sleeve grid's surface up to its top.
bool GeometryJobCreateDrillGuide::MakeSleeveCut(Work& work)
{
    ZBuffer& filter = work.filter;
    ZBuffer& sleeveGrid = work.sleeveGrid;
    const float H = work.H;
    filter.Clear(-work.A - work.T - 5.0f, H + 1.0f + 5.0f);
    for (std::size_t i = 0; i < work.pixels; ++i) {
        if (!sleeveGrid.clipMask[i] || !sleeveGrid.writtenMask[i])
            continue;
        // The drawn depth must be saved as the lower side before the same cell is overwritten with
        // the top. For H 10 and a surface at 3, the solid reaches from 3.05 to 11, and the 0.05
        // keeps it just clear of the model surface.
        filter.depths[i] = sleeveGrid.depths[i] + 0.05f;
        filter.writtenMask[i] = 1;
        sleeveGrid.depths[i] = H + 1.0f;
    }
    // Cells outside the region or without a drawn surface get the empty marker, so the solid has
    // no material there.
    for (std::size_t i = 0; i < work.pixels; ++i)
        if (!sleeveGrid.clipMask[i] || !filter.writtenMask[i])
            sleeveGrid.depths[i] = work.sleeveEmpty;
    sleeveCut
        = GeometryObject::CreateObjectFromZTopAndBottomZBuffers(sleeveGrid, filter, kCell, kCell, kCell, work.scene);
    if (!sleeveCut)
        return false;
    PlaceSolid(*sleeveCut, work.frame, work.gridOrigin, work.inverseGlobal);
    Advance(work, 1);
    sleeveCut->OptimizeTriangles(0.3f, 5.0f, GetProgress());
    Advance(work, 22);
    for (unsigned f = 0; f < sleeveCut->GetFaceCount(); ++f)
        sleeveCut->GetFaces()[f].flags = 0;
    return true;
}

// The shell's outer side: flat at the frame plane, or the surface offset by the thickness; the
// guide is the solid between it and the surface.
bool GeometryJobCreateDrillGuide::MakeShell(Work& work)
{
    ZBuffer& filter = work.filter;
    ZBuffer& surface = work.surface;
    const float H = work.H;
    const float T = work.T;
    const std::size_t pixels = work.pixels;
    filter.Clear(-work.A - T - 5.0f, H + 5.0f);
    const long columns = static_cast<long>(work.width);
    const long rows = static_cast<long>(work.rows);
    if (bFlatBottom) {
        // The whole region gets an outer side at depth 0, including cells with no model surface
        // above them.
        for (std::size_t i = 0; i < pixels; ++i)
            if (surface.clipMask[i] && !filter.writtenMask[i]) {
                filter.depths[i] = 0.0f;
                filter.writtenMask[i] = 1;
            }
    } else {
        // The farthest neighbour, in cells, that can matter. A thickness of 2 gives a reach of 20
        // and a square of 41 by 41 cells to pick the disc from.
        const long reach = static_cast<long>(T * kCellsPerUnit);
        struct Offset {
            long dx, dy;
            float drop;
        };
        std::vector<Offset> disc;
        disc.reserve(static_cast<std::size_t>((2 * reach + 1) * (2 * reach + 1)));
        for (long dy = -reach; dy <= reach; ++dy)
            for (long dx = -reach; dx <= reach; ++dx) {
                const float d2 = float(dx * dx + dy * dy) * kCell * kCell;
                // The drop is the height of a sphere of radius T above this offset. With T 2 it is
                // 2 at the centre and 1.6 at 12 cells away, and cells beyond T are left out.
                if (d2 <= T * T)
                    disc.push_back({ dx, dy, std::sqrt(T * T - d2) });
            }
        for (long y = 0; y < rows; ++y)
            for (long x = 0; x < columns; ++x) {
                const std::size_t u = static_cast<std::size_t>(y * columns + x);
                if (!surface.clipMask[u])
                    continue;
                float best = std::numeric_limits<float>::max();
                for (const Offset& o : disc) {
                    const long wx = x + o.dx, wy = y + o.dy;
                    if (wx < 0 || wy < 0 || wx >= columns || wy >= rows)
                        continue;
                    const std::size_t w = static_cast<std::size_t>(wy * columns + wx);
                    // Keeping the lowest value over the disc traces the outside of spheres rolled
                    // along the surface, so the wall keeps its thickness on slopes, where a
                    // straight shift in depth would thin it. A flat surface at depth 5 with T 2
                    // gives 3. Neighbours count by the written mask alone, not by the region.
                    if (surface.writtenMask[w])
                        best = std::min(best, surface.depths[w] - o.drop);
                }
                if (best != std::numeric_limits<float>::max()) {
                    filter.depths[u] = best;
                    filter.writtenMask[u] = 1;
                }
            }
    }
    // Region cells that have an outer side but no model surface are filled up to H, which closes
    // the guide beside the model's edge instead of leaving them empty.
    for (std::size_t i = 0; i < pixels; ++i)
        if (surface.clipMask[i] && filter.writtenMask[i] && !surface.writtenMask[i])
            surface.depths[i] = H;
    guide = GeometryObject::CreateObjectFromZTopAndBottomZBuffers(surface, filter, kCell, kCell, kCell, work.scene);
    if (!guide)
        return false;
    PlaceSolid(*guide, work.frame, work.gridOrigin, work.inverseGlobal);
    Advance(work, 1);
    guide->OptimizeTriangles(0.15f, 3.0f, GetProgress());
    Advance(work, 22);
    return true;
}

// The sleeves joined to the guide, cut first to the guide's side of the cut plane. A failed join
// keeps the guide without them and sets the problem flag.
bool GeometryJobCreateDrillGuide::JoinSleeves(Work& work)
{
    Geometry* scene = work.scene;
    Utils::Log("Creating sleeves");
    // A null result does not stop the build: the guide goes on without sleeves, and the tolerance
    // keeps its starting value.
    GeometryObject* sleeves = GetAllImplantLayersObject(4, 1e-4);
    if (sleeves) {
        // Only the part of the sleeves on the guide's side of the cut plane stays.
        const Math::Plane& cutPlane = work.cutPlane;
        const Math::Point c0 = cutPlane.ProjectPoint(work.mean);
        Math::Plane pa, pb;
        pa.SetByPointAndNormal(c0, work.frame.y);
        pb.SetByPointAndNormal(c0, work.frame.y.Cross(cutPlane.normal));
        // The sleeves' extent along two directions within the cut plane, found from signed
        // distances, sizes the box so that it spans them however they lie.
        double a0 = std::numeric_limits<double>::max(), a1 = -a0, b0 = a0, b1 = -a0;
        for (unsigned i = 0; i < sleeves->GetVertexCount(); ++i) {
            const Math::Point& p = sleeves->GetVertices()[i].position;
            a0 = std::min(a0, pa.GetSignedDistance(p));
            a1 = std::max(a1, pa.GetSignedDistance(p));
            b0 = std::min(b0, pb.GetSignedDistance(p));
            b1 = std::max(b1, pb.GetSignedDistance(p));
        }
        Utils::Log("Creating cut box values %.2f %.2f and %.2f %.2f", a0, a1, b0, b1);
        auto* box = new (std::nothrow) GeometryObject(scene, false);
        bool ran = false;
        if (box) {
            // The box starts one unit before the lowest extent and is two units longer than the
            // span: extents -4 and 6 give a start of -5 and a length of 12, ending at 7. The
            // overlap keeps its side walls off the sleeves. Since the cut plane's normal points
            // against n, the -40 extends the box away from the guide.
            const Math::Point corner = c0 + pb.normal * float(b0 - 1.0) + pa.normal * float(a0 - 1.0);
            box->CreateBox(corner, cutPlane.normal * -40.0f, pa.normal * float(std::fabs(a1 - a0) + 2.0),
                pb.normal * float(std::fabs(b1 - b0) + 2.0));
            box->Moveable::SetMatrix(work.inverseGlobal);
            Utils::Log("Creating cut box");
            GeometryObject* cut = RunBoolean(scene, sleeves, box, GeometryJobBoolean::Difference, 1e-5, ran);
            if (cut) {
                // The cut version replaces the sleeves only if there is one. Otherwise the uncut
                // sleeves go into the union.
                Release(sleeves);
                sleeves = cut;
            } else {
                Utils::Log("GeometryJobCreateDrillGuide::DoThreadJob sleve cut problem");
            }
            Utils::Log("Creating cut box finished %s", cut ? "true" : " false");
            ReleaseGeometryObject(box);
        }
        // Later booleans use a finer tolerance for each one that ran. When cut and join both ran,
        // the join used 1e-6 and 1e-7 is handed on; without sleeves the holes start from 1e-4.
        work.tolerance = ran ? 1e-6 : 1e-5;
        GeometryObject* joined = RunBoolean(scene, guide, sleeves, GeometryJobBoolean::Union, work.tolerance, ran);
        if (joined) {
            Release(guide);
            guide = joined;
        } else {
            Utils::Log("GeometryJobCreateDrillGuide::DoThreadJob sleve plus drill guide problem");
            bProblem = true;
        }
        if (ran)
            work.tolerance /= 10.0;
    }
    Utils::Log("Creating sleeves finished %s", sleeves ? "true" : " false");
    Release(sleeves);
    Advance(work, 10);
    return true;
}

// The implants' holes; a guide that lacks one must not go out.
bool GeometryJobCreateDrillGuide::CutHoles(Work& work)
{
    Utils::Log("Creating holes");
    const bool problemBefore = bProblem;
    GeometryObject* holes = GetAllImplantLayersObject(5, work.tolerance);
    if (bProblem && !problemBefore) {
        // The holes could not be gathered: a guide without them must not go out.
        Utils::Log("GeometryJobCreateDrillGuide::DoThreadJob holes could not be made");
        return false;
    }
    if (holes) {
        // The cut is made ten times finer than the gathering of the holes: 1e-5 after 1e-4 in a
        // build without sleeves.
        work.tolerance /= 10.0;
        bool ran = false;
        GeometryObject* cut
            = RunBoolean(work.scene, guide, holes, GeometryJobBoolean::Difference, work.tolerance, ran);
        if (ran)
            work.tolerance /= 10.0;
        Utils::Log("Creating holes finished %s", cut ? "true" : " false");
        Release(holes);
        if (!cut) {
            Utils::Log("GeometryJobCreateDrillGuide::DoThreadJob drill guide minus insert problem");
            return false;
        }
        // The old guide is let go only once its replacement exists.
        Release(guide);
        guide = cut;
    }
    Advance(work, 10);
    return true;
}

// The sleeve cut taken out of the guide, the cells it does not reach left whole; a failure keeps
// the guide and sets the problem flag.
bool GeometryJobCreateDrillGuide::CutSleeveHoles(Work& work)
{
    // The joined sleeves may reach past the model surface into the space the model takes up. The
    // sleeve cut fills that space from just above the surface to H + 1, higher than the H - 0.5 at
    // which the sleeves were trimmed, so subtracting it clears them there.
    if (!bWithSleeves || !sleeveCut)
        return true;
    Utils::Log("Cutting holes");
    bool ran = false;
    GeometryObject* cut = RunBoolean(
        work.scene, guide, sleeveCut, GeometryJobBoolean::DifferenceDroppingUnreached, work.tolerance / 10.0, ran);
    if (!cut) {
        Utils::Log("GeometryJobCreateDrillGuide::DoThreadJob cut inserts problem");
        bProblem = true;
    }
    // Logged before the swap below, so the first count is that of the guide before cutting.
    Utils::Log("Cutting holes finished %s (%d %d)", cut ? "true" : " false",
        static_cast<int>(guide->GetFaceCount()), static_cast<int>(sleeveCut->GetFaceCount()));
    if (cut) {
        Release(guide);
        guide = cut;
    }
    return true;
}

} // namespace Zelk::Geometry
