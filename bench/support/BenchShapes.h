#pragma once

namespace Zelk::Geometry {
class Geometry;
class GeometryObject;
}
namespace Zelk::Math {
class Point;
}

namespace ZelkBench {

// A new empty object of the type, owned by the scene.
Zelk::Geometry::GeometryObject* AddObject(Zelk::Geometry::Geometry& scene, int type);

// A square sheet of 2 n^2 triangles: corner (x0, y0), squares of side step, lying at height
// z + ripple * sin(x * waveX) * cos(y * waveY). Its faces face up, or down when up is false, and
// carry faceFlags. The normals and bound box are worked out; nothing else of the object is updated.
struct SheetShape {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float step = 1.0f;
    float z = 0.0f;
    float ripple = 0.0f;
    float waveX = 0.0f;
    float waveY = 0.0f;
    bool up = true;
    unsigned char faceFlags = 0;
};
void FillSheet(Zelk::Geometry::GeometryObject& object, unsigned n, const SheetShape& shape);

// A closed sphere of (rings + 1) x segments vertices and 2 rings x segments triangles, radius r
// around centre, finished as FillSheet's.
void FillSphere(Zelk::Geometry::GeometryObject& object, unsigned rings, unsigned segments, float r,
    const Zelk::Math::Point& centre);

// A closed torus of rings x segments quads, two triangles each, around (cx, cy, 0) in the z = 0
// plane; tube is the radius of its cross-section. Its triangles are counter-clockwise seen from
// outside, or clockwise when clockwiseOutside is set; finished as FillSheet's.
struct TorusShape {
    float radius = 20.0f;
    float tube = 6.0f;
    float cx = 0.0f;
    float cy = 0.0f;
    bool clockwiseOutside = false;
};
void FillTorus(Zelk::Geometry::GeometryObject& object, unsigned rings, unsigned segments, const TorusShape& shape);

// A closed tube of 2 n^2 faces around the z axis, 8 mm wide and 10 mm tall, its top at z 0: a
// stand-in crown.
void FillTooth(Zelk::Geometry::GeometryObject& tooth, unsigned n);

// Puts the object's vertices and faces in an order of the seed's choosing, as some scanners write
// them; the surface stays the same. Nothing else of the object is updated.
void ShuffleMesh(Zelk::Geometry::GeometryObject& object, unsigned seed);

// A bumpy torus of 2 rings segments triangles, its faces then moved about in blocks of 4096 as a
// re-meshing scanner writes them: each block of neighbours together, the blocks in no order.
void FillScanLikeTorus(Zelk::Geometry::GeometryObject& object, unsigned rings, unsigned segments);

// A closed jaw-like arch: a tube of rings x segments vertices along a horseshoe about 60 mm wide,
// 10 mm wide and 16 mm tall in section, with a cusp row on top, narrowing to one point at each
// end: 2 segments rings triangles, facing outwards; finished as FillSheet's.
void FillArch(Zelk::Geometry::GeometryObject& object, unsigned rings, unsigned segments);

} // namespace ZelkBench
