// Implant layers turned from their profiles: closed, outward meshes of the right size, written as
// STL and checked by admesh.
#include "ImplantFixtures.h"
#include "support/Admesh.h"
#include "support/TempDir.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/implants/ImplantLayer.h"
#include "zelk/math/Vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

using Zelk::Implants::GuidingLayer;
using Zelk::Implants::ImplantLayer;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

constexpr double kPi = 3.141592653589793;

// The area of the regular n-gon of circumradius r.
double Polygon(double r, int n) { return 0.5 * n * r * r * std::sin(2.0 * kPi / n); }

// The volume of a stack of polygonal frustums (radii at the segment ends).
double Frustums(const std::vector<double>& radii, const std::vector<double>& heights, int n)
{
    // Needs one more radius than heights, since segment k runs from radii[k] to radii[k + 1].
    double v = 0.0;
    for (std::size_t k = 0; k < heights.size(); ++k) {
        const double a = Polygon(radii[k], n), b = Polygon(radii[k + 1], n);
        // Exact for a frustum between similar polygons, and height times area when both ends are
        // equal. For radius 2, height 10 and 40 sides the area is 0.5 x 40 x 4 x sin(9 degrees) =
        // 12.5148, so the volume is 125.148. A round cylinder would have 125.664, far outside the
        // tolerance used below, which is why the expected volumes count sides.
        v += heights[k] / 3.0 * (a + b + std::sqrt(a * b));
    }
    return v;
}

// One row of the shape table: a profile, the options that alter it, and the volume worked out
// independently of the mesh. With outer set, the radii describe the inner wall of a tube.
struct Shape {
    const char* name;
    std::vector<double> radii;
    std::vector<double> heights;
    int around;
    double tilt; // degrees
    double outer; // hollow when above 0
    double volume;
};

// Both side counts, 40 and 36, appear for the solid and for the hollow shape, so that index
// arithmetic tied to one count would show. For the sleeve the volume is the ring between the two
// polygons times the height: about 7.51 with 40 sides.
std::vector<Shape> Shapes()
{
    return {
        { "cylinder", { 2.0, 2.0 }, { 10.0 }, 40, 0.0, 0.0, Frustums({ 2.0, 2.0 }, { 10.0 }, 40) },
        { "cylinder36", { 2.0, 2.0 }, { 10.0 }, 36, 0.0, 0.0, Frustums({ 2.0, 2.0 }, { 10.0 }, 36) },
        { "frustum", { 2.0, 1.5 }, { 8.0 }, 40, 0.0, 0.0, Frustums({ 2.0, 1.5 }, { 8.0 }, 40) },
        { "steps", { 2.2, 2.0, 2.0, 1.6 }, { 0.5, 7.5, 3.0 }, 40, 0.0, 0.0,
            Frustums({ 2.2, 2.0, 2.0, 1.6 }, { 0.5, 7.5, 3.0 }, 40) },
        // The first segment leans: a shear, which keeps the volume.
        { "abutment", { 1.2, 1.6, 1.8 }, { 4.0, 1.0 }, 40, 15.0, 0.0, Frustums({ 1.2, 1.6, 1.8 }, { 4.0, 1.0 }, 40) },
        { "sleeve", { 1.1, 1.1 }, { 5.0 }, 40, 0.0, 1.3, (Polygon(1.3, 40) - Polygon(1.1, 40)) * 5.0 },
        { "sleeve36", { 1.1, 1.1 }, { 5.0 }, 36, 0.0, 1.3, (Polygon(1.3, 36) - Polygon(1.1, 36)) * 5.0 },
    };
}

// Fills in the profile only; the caller still has to call BuildMesh before reading vertices or
// faces. The outer radius is set just for hollow shapes, because setting it also switches the
// layer to a tube.
std::unique_ptr<ImplantLayer> Build(const Shape& shape)
{
    auto layer = std::make_unique<ImplantLayer>();
    layer->SetHeightVector(shape.heights);
    layer->SetRadiusVector(shape.radii);
    layer->SetSegmentsAround(shape.around);
    layer->topSegmentAngle = shape.tilt;
    if (shape.outer > 0.0)
        layer->SetOuterRadius(shape.outer);
    return layer;
}

// Signed volume of the layer's own mesh, positive when (p0 - p1) x (p2 - p1) points outward.
double SignedVolume(const ImplantLayer& layer)
{
    // Adds up the signed tetrahedra between the origin and each face. The sum is the volume only
    // if the mesh is closed, and its sign tells whether the faces look outward, so one number
    // checks both.
    double v = 0.0;
    for (unsigned i = 0; i < layer.GetFaceCount(); ++i) {
        const auto& f = layer.GetFaces()[i];
        const Point& p0 = layer.GetVertices()[f.indices[0]].position;
        const Point& p1 = layer.GetVertices()[f.indices[1]].position;
        const Point& p2 = layer.GetVertices()[f.indices[2]].position;
        // Reversed corners give the usual counter-clockwise formula.
        v += Vector(p0).Dot(Vector(p2).Cross(Vector(p1))) / 6.0;
    }
    return v;
}

TEST(ImplantLayerMesh, ShapesAreClosedOutwardSolidsOfTheirPolygonalVolume)
{
    // Outlives the loop, so every exported file is still there while admesh reads it.
    ZelkTest::TempDir dir;
    for (const Shape& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        const std::unique_ptr<ImplantLayer> built = Build(shape);
        ImplantLayer& layer = *built;
        ASSERT_TRUE(layer.BuildMesh());
        // Checks the mesh in memory; the volume admesh reports further down checks the same shape
        // after it has been written to a file.
        EXPECT_NEAR(SignedVolume(layer), shape.volume, 1e-3);
        const QString path = dir.FilePath(QString::fromLatin1(shape.name) + QStringLiteral(".stl"));
        ASSERT_TRUE(layer.ExportTo(path.toStdWString()));
        const ZelkTest::AdmeshReport report = ZelkTest::RunAdmesh(path);
        ASSERT_TRUE(report.ok);
        // Equal counts show that the export neither dropped nor added faces.
        EXPECT_EQ(report.facets, int(layer.GetFaceCount()));
        EXPECT_EQ(report.disconnected, 0);
        EXPECT_EQ(report.totalDisconnected, 0);
        // A tube must be one part too: its inner and outer walls are joined by the rings at both
        // ends.
        EXPECT_EQ(report.parts, 1);
        EXPECT_NEAR(report.volume, shape.volume, 1e-3);
    }
    // Pins the helper to a number worked out by hand, so an error in the formula cannot pass by
    // agreeing with itself.
    EXPECT_NEAR(Frustums({ 2.0, 2.0 }, { 10.0 }, 40), 125.148, 1e-3);
}

// One ring per whole millimetre of a segment, at least one; caps add a centre and a middle ring.
TEST(ImplantLayerMesh, RingsFollowTheSegmentHeights)
{
    struct Case {
        std::vector<double> heights;
        unsigned rings;
    };
    // A segment gives as many bands as its whole millimetres, at least one, and the rings are one
    // more than all bands. So 0.5 gives 1 band and 2 rings, 10.9 gives 10 and 11, and 2, 0, 3
    // gives 2 + 1 + 3 = 6 and 7. The zero-height segment still needs its band, as the radius may
    // change there.
    const Case cases[] = { { { 0.5 }, 2 }, { { 10.0 }, 11 }, { { 10.9 }, 11 }, { { 2.0, 0.0, 3.0 }, 7 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rings);
        ImplantLayer layer;
        layer.SetHeightVector(c.heights);
        layer.SetRadiusVector(std::vector<double>(c.heights.size() + 1, 2.0));
        ASSERT_TRUE(layer.BuildMesh());
        // With 40 points around, each cap adds its centre and a ring of 20. For 11 rings that is
        // 440 + 42 = 482 vertices.
        EXPECT_EQ(layer.GetVertexCount(), c.rings * 40 + 2 * (1 + 20));
        // Bands of 80 triangles between rings, and 80 in each cap.
        EXPECT_EQ(layer.GetFaceCount(), (c.rings - 1) * 80 + 2 * 80);
    }
}

TEST(ImplantLayerMesh, ProfileRunsDownFromTheOffsetAndTurns)
{
    ImplantLayer layer;
    layer.SetHeightVector({ 10.0 });
    layer.SetRadiusVector({ 2.0, 2.0 });
    layer.offset = -3.0;
    ASSERT_TRUE(layer.BuildMesh());
    // The profile starts at minus the offset in z and goes down: from 3 to 3 - 10 = -7.
    EXPECT_NEAR(layer.GetBox().max.z, 3.0f, 1e-5);
    EXPECT_NEAR(layer.GetBox().min.z, -7.0f, 1e-5);
    // Vertex 0 is the first point of the top ring, on the x axis while neither angle is set.
    const Point first = layer.GetVertices()[0].position;
    EXPECT_NEAR(first.x, 2.0f, 1e-5);
    EXPECT_NEAR(first.y, 0.0f, 1e-5);

    // The two angles add up: at 90 + 9 = 99 degrees the point is (2 cos 99, 2 sin 99), about
    // (-0.313, 1.975), which is what the sine and cosine of 9 say below. The mesh does not follow
    // edited fields until it is built again.
    layer.rotationAngle = 90.0;
    layer.SetStartAngle(9.0);
    ASSERT_TRUE(layer.BuildMesh());
    const Point turned = layer.GetVertices()[0].position;
    EXPECT_NEAR(turned.x, -2.0f * std::sin(9.0 * kPi / 180.0), 1e-5);
    EXPECT_NEAR(turned.y, 2.0f * std::cos(9.0 * kPi / 180.0), 1e-5);
}

// The leaning first segment starts off the axis by tan(angle) x its height and ends on it.
TEST(ImplantLayerMesh, TopSegmentLeansByItsAngle)
{
    ImplantLayer layer;
    layer.SetHeightVector({ 4.0, 1.0 });
    layer.SetRadiusVector({ 1.0, 1.0, 1.0 });
    layer.topSegmentAngle = 15.0;
    ASSERT_TRUE(layer.BuildMesh());
    // About 1.072 for 15 degrees over a height of 4.
    const double shift = std::tan(15.0 * kPi / 180.0) * 4.0;
    // The average x over a full ring is its centre, because the points' own offsets cancel out.
    float topX = 0.0f, bottomX = 0.0f;
    for (unsigned i = 0; i < 40; ++i) {
        topX += layer.GetVertices()[i].position.x / 40.0f;
        // The last 21 vertices belong to a cap, its centre and middle ring, so the 40 before them
        // are the bottom ring. Here there are 6 rings and 282 vertices, which makes it 221 to 260.
        bottomX += layer.GetVertices()[layer.GetVertexCount() - 21 - 40 + i].position.x / 40.0f;
    }
    EXPECT_NEAR(topX, shift, 1e-4);
    EXPECT_NEAR(bottomX, 0.0f, 1e-4);
}

TEST(ImplantLayerMesh, NormalsPointOutOfTheMaterial)
{
    for (const Shape& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        const std::unique_ptr<ImplantLayer> built = Build(shape);
        ImplantLayer& layer = *built;
        ASSERT_TRUE(layer.BuildMesh());
        std::vector<Point> triangles;
        layer.GetTriangles(triangles);
        ASSERT_EQ(triangles.size(), std::size_t(layer.GetFaceCount()) * 3);
        for (unsigned i = 0; i < layer.GetFaceCount(); ++i) {
            const auto& f = layer.GetFaces()[i];
            const Point& p = layer.GetVertices()[f.indices[0]].position;
            // Caps have no radial direction to test. The limit must lie above the steepest wall in
            // the table: a radius change of 0.2 over a height of 0.5 tilts the normal to a z of
            // about 0.37, so such walls are still tested.
            if (std::abs(f.normal.z) > 0.5f)
                continue; // a cap
            // Radially: away from the axis, or towards it on the inner wall of a tube.
            const Vector radial(p.x, p.y, 0.0f);
            // In the sleeves the inner wall lies at 1.1 and the outer at 1.3, so the limit of 1.25
            // separates them. Solid shapes have no inner wall.
            const bool inner = shape.outer > 0.0 && Vector(p.x, p.y, 0.0f).Length() < shape.outer - 0.05;
            EXPECT_EQ(f.normal.Dot(radial) > 0.0f, !inner) << i;
            // The jobs' triangles are wound the usual way round, outward the same.
            const Vector usual = Vector(triangles[3 * i + 1] - triangles[3 * i]).Cross(Vector(triangles[3 * i + 2] - triangles[3 * i]));
            EXPECT_GT(usual.Dot(f.normal), 0.0f) << i;
        }
    }
}

TEST(ImplantLayerProfile, SegmentsAroundAreClampedAndEven)
{
    // Counts are held to 10 up to 360 and an odd one goes down to the even number below: 41 gives
    // 40. An even count suits the caps, whose middle ring has half as many points.
    const std::pair<int, int> cases[] = { { 7, 10 }, { 361, 360 }, { 41, 40 }, { 36, 36 }, { -5, 10 } };
    for (const auto& [asked, kept] : cases) {
        ImplantLayer layer;
        layer.SetSegmentsAround(asked);
        EXPECT_EQ(layer.GetSegmentsAround(), kept) << asked;
    }
}

TEST(ImplantLayerProfile, EditsKeepTheVectorsInStep)
{
    ImplantLayer layer;
    // Growing from nothing fills in ones: two segments get two heights and three radii.
    layer.SetNumberOfSegments(2);
    EXPECT_EQ(layer.radiusVector, (std::vector<double> { 1.0, 1.0, 1.0 }));
    EXPECT_EQ(layer.heightVector, (std::vector<double> { 1.0, 1.0 }));
    layer.SetRadius(2, 3.0);
    // Valid radius indices are 0 to 2 here. The 9.0 appears nowhere in the maximum or the length
    // below, so both calls out of range left the vectors alone.
    layer.SetRadius(3, 9.0); // outside: nothing
    layer.SetHeight(-1, 9.0);
    EXPECT_DOUBLE_EQ(layer.GetLastRadius(), 3.0);
    EXPECT_DOUBLE_EQ(layer.GetMaxRadius(), 3.0);
    EXPECT_DOUBLE_EQ(layer.GetLength(), 2.0);
    // The new segment goes on top: the offset moves up by 4 while the last radius stays, so the
    // existing part keeps its place and the length becomes 2 + 4 = 6.
    ASSERT_TRUE(layer.AddSegment(4.0f));
    EXPECT_EQ(layer.numberOfSegments, 3u);
    EXPECT_DOUBLE_EQ(layer.offset, -4.0);
    EXPECT_DOUBLE_EQ(layer.GetLastRadius(), 3.0);
    EXPECT_DOUBLE_EQ(layer.GetLength(), 6.0);
    layer.SetNumberOfSegments(0);
    EXPECT_TRUE(layer.radiusVector.empty());
    EXPECT_TRUE(layer.heightVector.empty());
    // With no radii left the answer is 0, with no read from the empty vector.
    EXPECT_DOUBLE_EQ(layer.GetFirstRadius(), 0.0);
}

// An empty layer has an empty mesh; vectors that do not fit the count or values that are not numbers
// are refused.
TEST(ImplantLayerProfile, EmptyAndBrokenProfiles)
{
    ImplantLayer empty;
    // No profile at all is a success with nothing to draw, unlike the mismatched ones below.
    EXPECT_TRUE(empty.BuildMesh());
    EXPECT_EQ(empty.GetVertexCount(), 0u);
    EXPECT_EQ(empty.GetFaceCount(), 0u);

    struct Case {
        const char* name;
        unsigned segments;
        std::vector<double> radii;
        std::vector<double> heights;
    };
    // One segment needs two radii and one height, so the first two rows fail on counts alone. The
    // runaway row has matching counts and finite numbers, but at a ring per millimetre it would
    // ask for a thousand million rings.
    const Case cases[] = {
        { "radius per height", 1, { 2.0 }, { 10.0 } },
        { "count off", 3, { 2.0, 2.0, 1.0 }, { 5.0, 3.0 } },
        { "not a number", 1, { 2.0, NAN }, { 10.0 } },
        { "infinite height", 1, { 2.0, 2.0 }, { INFINITY } },
        { "runaway height", 1, { 2.0, 2.0 }, { 1e9 } },
    };
    for (const Case& c : cases) {
        ImplantLayer layer;
        layer.SetHeightVector({ 10.0 });
        layer.SetRadiusVector({ 2.0, 2.0 });
        // A good mesh is built first, so a refusal cannot be explained by a layer that was never
        // usable.
        ASSERT_TRUE(layer.BuildMesh());
        // Written straight to the fields, bypassing the setters that would keep the count and the
        // vectors in step.
        layer.numberOfSegments = c.segments;
        layer.radiusVector = c.radii;
        layer.heightVector = c.heights;
        EXPECT_FALSE(layer.BuildMesh()) << c.name;
    }
}

TEST(ImplantLayerProfile, CopyKeepsItsOwnSegmentsAround)
{
    GuidingLayer source;
    source.SetHeightVector({ 10.0 });
    source.SetRadiusVector({ 2.0, 2.0 });
    source.SetSegmentsAround(36);
    source.SetOuterRadius(2.5);
    source.meshFile = "mesh";
    source.fileName = L"a.stl";
    source.dual = true;
    source.sleeveSpacing = 17.5f;
    // Built so that the source has a mesh; otherwise the copy's zero vertices would prove nothing.
    ASSERT_TRUE(source.BuildMesh());
    GuidingLayer copy;
    copy.CopyFrom(source);
    // The source has 36 segments around, yet the copy stays at its default of 40: CopyFrom takes
    // the profile and options but not this count.
    EXPECT_EQ(copy.GetSegmentsAround(), 40);
    EXPECT_EQ(copy.heightVector, source.heightVector);
    EXPECT_EQ(copy.radiusVector, source.radiusVector);
    EXPECT_TRUE(copy.outerRadiusOverride);
    EXPECT_EQ(copy.meshFile, "mesh");
    EXPECT_EQ(copy.fileName, L"a.stl");
    EXPECT_TRUE(copy.dual);
    EXPECT_FLOAT_EQ(copy.sleeveSpacing, 17.5f);
    EXPECT_EQ(copy.GetVertexCount(), 0u) << "the mesh is not copied";
    // A clone is the whole layer again.
    const std::unique_ptr<ImplantLayer> clone = source.Clone();
    // Clone returns a pointer to the base class, so the cast checks that the object behind it is
    // still a GuidingLayer and was not cut down to a plain layer.
    ASSERT_NE(dynamic_cast<GuidingLayer*>(clone.get()), nullptr);
    EXPECT_EQ(clone->GetSegmentsAround(), 36);
    EXPECT_EQ(clone->GetVertexCount(), source.GetVertexCount());
    EXPECT_EQ(GuidingLayer().GetInnerDiameterRange(), (std::vector<float> { 0.5f, 10.0f }));
    EXPECT_EQ(source.GetCylinderDistances(), (std::vector<float> { 14.5f, 17.5f }));
}

// Every vertex lies in one box of the tree, every face in a box that holds it.
TEST(ImplantLayerBoxTree, HoldsEveryVertexAndFace)
{
    // Large enough to make the tree split: 31 rings of 40 and two caps give 1282 vertices.
    ImplantLayer layer;
    layer.SetHeightVector({ 30.0 });
    layer.SetRadiusVector({ 6.0, 6.0 });
    ASSERT_TRUE(layer.BuildMesh());
    // The tree is a separate step after BuildMesh and indexes that mesh's vertices and faces.
    layer.BuildBoxTree();
    ASSERT_TRUE(layer.IsBoxTreeValid());
    const Zelk::Math::BoundingBox& root = layer.GetBox();
    EXPECT_FALSE(root.children.empty());
    // A multiset keeps repeats. Its size and the number of distinct indices must both equal the
    // vertex count, which holds only if each vertex is listed exactly once.
    std::multiset<int> vertices;
    // A plain set drops repeats, so for faces the check is that each one turns up, not how often.
    std::set<int> faces;
    // Holds pointers into the layer's own tree, so the mesh must not be rebuilt until the walk is
    // over.
    std::vector<const Zelk::Math::BoundingBox*> open { &root };
    while (!open.empty()) {
        const Zelk::Math::BoundingBox* box = open.back();
        open.pop_back();
        vertices.insert(box->vertices.begin(), box->vertices.end());
        faces.insert(box->faces.begin(), box->faces.end());
        for (int v : box->vertices)
            EXPECT_TRUE(box == &root || box->Contains(layer.GetVertices()[v].position));
        for (const auto& child : box->children)
            open.push_back(&child);
    }
    EXPECT_EQ(vertices.size(), layer.GetVertexCount());
    EXPECT_EQ(std::set<int>(vertices.begin(), vertices.end()).size(), layer.GetVertexCount());
    EXPECT_EQ(faces.size(), layer.GetFaceCount());
    ASSERT_TRUE(layer.BuildMesh());
    EXPECT_FALSE(layer.IsBoxTreeValid()) << "a new mesh needs a new tree";
}

} // namespace

// A catalogue's mesh file becomes the layer's mesh object once; bytes it cannot read leave none.
TEST(ImplantLayerMeshObject, MadeOnceFromReadableMeshFiles)
{
    // The file is 4 + 8 x 12 + 4 + 12 x 12 = 248 bytes long.
    const std::string box = ImplantFixtures::BoxMeshFile(Point(-1, -1, -1), Point(1, 1, 1));
    struct Row {
        const char* name;
        std::string bytes;
        unsigned faces; // 0 for no mesh object
    };
    std::string badIndex = box;
    // The last four bytes are the final index, low byte first, so this byte alone changes it.
    // Valid indices are 0 to 7, which makes 8 the first one out of range.
    badIndex[badIndex.size() - 4] = char(8); // the last face names vertex 8 of 8
    // The short row lacks a single byte of its last index, and the row of zeros declares no
    // vertices and no faces; both are refused like unreadable bytes.
    const Row rows[] = {
        { "a box", box, 12u },
        { "no mesh file", "", 0u },
        { "cut short", box.substr(0, box.size() - 1), 0u },
        { "a face past the vertices", badIndex, 0u },
        { "counts only", std::string(8, char(0)), 0u },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ImplantLayer layer;
        layer.fileName = L"body.bin";
        layer.SetMeshData(row.bytes);
        Zelk::Geometry::GeometryObject* object = layer.BuildMeshObject();
        EXPECT_EQ(object, layer.GetMeshObject());
        // Asking again gives the same pointer, or null again for bytes already refused.
        EXPECT_EQ(layer.BuildMeshObject(), object) << "made once, or refused once";
        if (row.faces == 0u) {
            EXPECT_EQ(object, nullptr);
            continue;
        }
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetFaceCount(), row.faces);
        // Still the eight corners of the file: faces share them and none are duplicated.
        EXPECT_EQ(object->GetVertexCount(), 8u);
        EXPECT_EQ(layer.GetVertexCount(), 0u) << "the profile mesh is the layer's own";
    }
}

TEST(ImplantLayerMeshObject, NewBytesAndCopiesMakeTheirOwn)
{
    ImplantLayer layer;
    layer.SetMeshData(ImplantFixtures::BoxMeshFile(Point(-1, -1, -1), Point(1, 1, 1)));
    ASSERT_NE(layer.BuildMeshObject(), nullptr);
    // A broken file replacing a good one takes its mesh object away.
    layer.SetMeshData("broken");
    EXPECT_EQ(layer.GetMeshObject(), nullptr);
    EXPECT_EQ(layer.BuildMeshObject(), nullptr);
    // A good file after a broken one is tried again.
    layer.SetMeshData(ImplantFixtures::BoxMeshFile(Point(0, 0, 0), Point(4, 1, 1)));
    ASSERT_NE(layer.BuildMeshObject(), nullptr);
    // Vertex 7 is the corner with all three bits set, the high one, so its x of 4 shows that the
    // new box was read and not the first one.
    EXPECT_FLOAT_EQ(layer.GetMeshObject()->GetVertices()[7].position.x, 4.0f);

    ImplantLayer copy;
    // The copy gets a mesh object of its own first, so that CopyFrom has something outdated to
    // discard.
    copy.SetMeshData(ImplantFixtures::BoxMeshFile(Point(-1, -1, -1), Point(1, 1, 1)));
    ASSERT_NE(copy.BuildMeshObject(), nullptr);
    copy.CopyFrom(layer);
    EXPECT_EQ(copy.GetMeshObject(), nullptr) << "the mesh object is not copied, nor kept for other bytes";
    ASSERT_NE(copy.BuildMeshObject(), nullptr);
    // Both layers read the same bytes but hold separate objects, so neither depends on the other's
    // lifetime.
    EXPECT_NE(copy.GetMeshObject(), layer.GetMeshObject());
    EXPECT_FLOAT_EQ(copy.GetMeshObject()->GetVertices()[7].position.x, 4.0f);
}
