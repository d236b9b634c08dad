#pragma once

#include "zelk/geometry/Renderable.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zelk::Geometry {
class GeometryObject;
}

namespace Zelk::OpenGL {
class VertexBuffer;
}

namespace Zelk::Implants {

// One part of an implant (body, abutment, sleeve, ...): a solid of revolution about the layer's z
// axis from a radial profile, or a mesh file. The profile runs along -z from z = -offset:
// numberOfSegments heights and one radius more, one at each segment end. BuildMesh turns it into
// the layer's own mesh arrays, wound so that (p0 - p1) x (p2 - p1) points out of the material.
class ImplantLayer : public Geometry::Renderable {
public:
    ImplantLayer();
    ~ImplantLayer() override;

    // A layer of the same class holding what CopyFrom copies, with the same segments around, start
    // angle and placement, and its mesh built again when the source had one.
    virtual std::unique_ptr<ImplantLayer> Clone() const;
    // Profile, offset, angles, hollowness, the generated mark and a copy of the mesh file; not the
    // segments around, the start angle, the placement or the mesh.
    virtual void CopyFrom(const ImplantLayer& other);
    Math::Matrix GetExportMatrix() const override { return placement; }

    // 0 empties both vectors; otherwise n + 1 radii and n heights, new entries 1.0.
    void SetNumberOfSegments(const unsigned& n);
    // Entry i when it is inside the vector; otherwise nothing.
    void SetRadius(int i, double value);
    void SetHeight(int i, double value);
    void SetRadiusVector(const std::vector<double>& radii) { radiusVector = radii; }
    // The heights, and as many segments.
    void SetHeightVector(const std::vector<double>& heights);
    // One more segment of that height below the others, as wide as the last ring; the mesh is rebuilt.
    bool AddSegment(float height);
    // Clamped to 10..360 and made even.
    void SetSegmentsAround(int n);
    int GetSegmentsAround() const { return m_segmentsAround; }
    void SetStartAngle(double degrees) { m_startAngle = degrees; }
    double GetStartAngle() const { return m_startAngle; }
    // A tube: the profile is the inner wall, the outer wall at r.
    void SetOuterRadius(double r)
    {
        outerRadius = r;
        outerRadiusOverride = true;
    }
    void MarkGenerated() { derived = true; }
    bool IsGenerated() const { return derived; }

    double GetLength() const;
    double GetMaxRadius() const;
    double GetFirstRadius() const { return radiusVector.empty() ? 0.0 : radiusVector.front(); }
    double GetLastRadius() const { return radiusVector.empty() ? 0.0 : radiusVector.back(); }

    // Vertices, faces, normals and box from the profile. A layer without segments gets an empty
    // mesh. False, with a log line, when the vectors do not fit the segment count, a value is not
    // finite, the mesh would be unreasonably large or its arrays cannot be made.
    bool BuildMesh();
    // Face normals (p1 - p2) x (p0 - p1), and each vertex the normalised sum of its faces'.
    void CalculateNormals();
    // The box of the vertex positions; the zero box without vertices.
    void CalculateBox();
    const Math::BoundingBox& GetBox() const { return m_box; }
    // The box tree of the mesh for collision tests, unless it is still valid.
    void BuildBoxTree();
    bool IsBoxTreeValid() const { return m_boxTreeValid; }
    // The faces as corner triples (three points each) wound counter-clockwise seen from outside, as
    // the scene's jobs take meshes.
    void GetTriangles(std::vector<Math::Point>& out) const;

    // Draws the mesh through a vertex buffer made once per mesh; colour and matrix are the caller's.
    // GUI thread with a current GL context.
    void Draw();
    // The mesh made from the mesh file, once, when there is one and it can be read; drawn and picked
    // in place of the profile's mesh. A file that cannot be read is logged once and the layer keeps
    // its profile mesh.
    Geometry::GeometryObject* BuildMeshObject();
    Geometry::GeometryObject* GetMeshObject() const { return m_meshObject.get(); }
    // New mesh file bytes; a mesh object made from the old ones goes.
    void SetMeshData(std::string bytes);

    // Writes the layer to path through slot 0 (an STL file, or the guide part file of a guiding).
    bool ExportTo(const std::wstring& path);

    std::uint32_t numberOfSegments = 0;
    double offset = 0.0;
    std::vector<double> radiusVector;
    std::vector<double> heightVector;
    double topSegmentAngle = 0.0; // degrees
    double rotationAngle = 0.0; // degrees, about z
    bool outerRadiusOverride = false; // hollow
    double outerRadius = 0.0;
    bool derived = false; // made by the implant, not read from the catalogue
    std::wstring fileName;
    std::string meshFile;
    Math::Matrix placement;

    // Rings hold at most this many vertices.
    static constexpr int kMaxSegmentsAround = 360;
    static constexpr int kMinSegmentsAround = 10;
    // What the readers of catalogues and studies accept: profile values size the mesh's memory,
    // and no implant comes near these.
    static constexpr unsigned kMaxSegments = 1000;
    static constexpr double kMaxLength = 100.0; // mm: heights, and offsets either way
    static constexpr double kMaxRadius = 50.0; // mm
    static constexpr double kMaxAngle = 89.0; // degrees, either way
    static bool IsWithin(double value, double low, double high) { return value >= low && value <= high; }
    // The profile is within those bounds, else false with the reason.
    bool HasReadableProfile(std::string& reason) const;

private:
    void BuildVertexBuffer();

    int m_segmentsAround = 40;
    double m_startAngle = 0.0;
    bool m_boxTreeValid = false;
    Math::BoundingBox m_box;
    std::unique_ptr<OpenGL::VertexBuffer> m_vertexBuffer;
    std::unique_ptr<Geometry::GeometryObject> m_meshObject;
    // The mesh file was tried and could not be read.
    bool m_meshObjectFailed = false;
};

// The guiding of a surgical guide (layer type 9): one cylinder, or two at sleeveSpacing from each
// other.
class GuidingLayer : public ImplantLayer {
public:
    std::unique_ptr<ImplantLayer> Clone() const override;
    void CopyFrom(const ImplantLayer& other) override;
    // The guide part file for the laboratory at the export path, through a temporary file beside it:
    // a signature, the mesh (twice, side by side, for a dual guiding) as a zlib block scrambled with
    // the settings' key, and the block's length masked by the settings' constant. False, with a log
    // line, when anything fails; the file at the export path is then left as it was.
    bool ExportToSTL(Utils::Progress* progress) override;

    // Slider ranges in mm.
    std::vector<float> GetCylinderDistances() const;
    std::vector<float> GetInnerDiameterRange() const;
    std::vector<float> GetHeightAboveImplantRange() const { return { 0.5f, 20.0f }; }

    bool dual = false;
    float sleeveSpacing = 14.5f;
};

} // namespace Zelk::Implants
