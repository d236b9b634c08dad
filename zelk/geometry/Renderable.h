#pragma once

#include "zelk/math/RenderableFace.h"
#include "zelk/geometry/RenderableTextureCoordinates.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/RenderableVertex.h"
#include "zelk/utils/LargeBlock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

class QImage;

namespace Zelk::Utils {
class Progress;
}

namespace Zelk::Geometry {

class PickTree;

// The mesh arrays of a drawable scene object: vertices, faces and per-face texture coordinates,
// an optional texture and the target of an STL export. Writers replace an array with the matching
// Create call and then fill its records in place. This class owns all three arrays.
class Renderable {
public:
    struct PickHit {
        Math::Point position; // model space
        std::uint32_t faceIndex = 0;
    };
    // Receives the screen-space hit point; false rejects the face.
    using PickFilter = std::function<bool(const Math::Point&)>;

    Renderable();
    virtual ~Renderable();
    Renderable(const Renderable&) = delete;
    Renderable& operator=(const Renderable&) = delete;

    // Binary STL of the faces (without the not-original ones while those are hidden), corners
    // transformed by GetExportMatrix and mirrored in x, written to the export path through a
    // temporary file beside it. False, with a log line, when anything fails; the file at the export
    // path is then left as it was. Runs on a worker thread; the arrays must not change meanwhile.
    virtual bool ExportToSTL(Utils::Progress* progress);
    virtual int GetSpecialKind() const;
    virtual int GetType() const;
    // Applied to every vertex position by the STL export.
    virtual Math::Matrix GetExportMatrix() const = 0;

    // Each frees the old array. Count 0 leaves no array. On allocation failure: logged, false, and
    // no vertices / the old faces or coordinates kept.
    bool CreateVertices(unsigned count);
    bool CreateFaces(unsigned count);
    bool CreateTextureCooridnates(unsigned count);
    // As CreateVertices and CreateFaces, for a caller that rewrites every element: the array is
    // kept when the count fits in it and fills at least half of it, which spares a large mesh the
    // page faults of a new one.
    bool ResizeVertices(unsigned count);
    bool ResizeFaces(unsigned count);
    // As CreateVertices and CreateFaces, with element i made by make(i) as the new array is filled:
    // one pass over a large array instead of two. make must not throw.
    template <class Make>
    bool CreateVerticesFrom(unsigned count, Make make);
    template <class Make>
    bool CreateFacesFrom(unsigned count, Make make);

    unsigned GetVertexCount() const { return m_vertexCount; }
    unsigned GetFaceCount() const { return m_faceCount; }
    unsigned GetTextureCoordinateCount() const { return m_textureCoordinateCount; }
    RenderableVertex* GetVertices() { return m_vertices.get(); }
    const RenderableVertex* GetVertices() const { return m_vertices.get(); }
    RenderableFace* GetFaces() { return m_faces.get(); }
    // The soft-tissue pull of each vertex, the weighted movement of the teeth that pull it along,
    // kept beside the vertex records because only a simulated gum has one. Null: every vertex is
    // unmoved. A vertex array made or resized anew has none.
    const Math::Vector* GetSoftTissueOffsets() const { return m_softTissueOffsets.get(); }
    Math::Vector GetSoftTissueOffset(unsigned vertex) const
    {
        return m_softTissueOffsets ? m_softTissueOffsets[vertex] : Math::Vector();
    }
    // The pulls of every vertex, zero when first made; null, logged, when the memory cannot be had.
    Math::Vector* MakeSoftTissueOffsets();
    const RenderableFace* GetFaces() const { return m_faces.get(); }
    RenderableTextureCoordinates* GetTextureCoordinates() { return m_textureCoordinates.get(); }
    const RenderableTextureCoordinates* GetTextureCoordinates() const { return m_textureCoordinates.get(); }

    const std::wstring& GetExportPath() const { return m_exportPath; }
    void SetExportPath(const std::wstring& path) { m_exportPath = path; }

    // Loads the picture and uploads it; an unreadable file changes nothing and returns false.
    // Both need a current GL context.
    bool SetTexture(const std::wstring& path);
    void SetTexture(const QImage& image);
    void UploadTexture();
    const QImage& GetTextureImage() const;
    unsigned GetTextureName() const { return m_textureName; }

    // Nearest face under the screen point (x, y); m maps model space to window x, y and depth.
    // depth is the bound to beat on entry and the hit's depth on success; among faces at equal
    // depth the first wins. Large meshes are searched through a tree of face boxes, made fit on the
    // first pick after the mesh changed.
    bool PickPoint(
        float x, float y, float& depth, const Math::Matrix& m, PickHit& out, const PickFilter& filter);
    // Replaces both arrays with ones made apart, every element constructed; the old ones are freed.
    void AdoptArrays(Utils::LargeArray<RenderableVertex> vertices, unsigned vertexCount,
        Utils::LargeArray<RenderableFace> faces, unsigned faceCount);

    // Writers that move vertices or rewire faces in place call this (CalculateNormals and the
    // Create calls do it for them), so the next pick refits its tree to the mesh, or builds it again.
    void InvalidatePickTree();

private:
    // The new array, not yet constructed; null on failure (logged) and when count is 0.
    RenderableVertex* ReplaceVertexArray(unsigned count);
    RenderableFace* ReplaceFaceArray(unsigned count);
    // Fills a new array from make; false when the array could not be made.
    template <class T, class Make>
    static bool ConstructEach(T* array, unsigned count, Make& make);

    unsigned m_vertexCount = 0;
    unsigned m_vertexCapacity = 0;
    unsigned m_faceCount = 0;
    unsigned m_faceCapacity = 0;
    unsigned m_textureCoordinateCount = 0;
    // Large blocks: both records are trivially destructible.
    Utils::LargeArray<RenderableVertex> m_vertices;
    Utils::LargeArray<RenderableFace> m_faces;
    std::unique_ptr<Math::Vector[]> m_softTissueOffsets; // one a vertex, or none
    std::unique_ptr<RenderableTextureCoordinates[]> m_textureCoordinates;
    std::wstring m_exportPath;
    std::unique_ptr<QImage> m_textureImage;
    unsigned m_textureName = 0;
    // Screen positions of the vertices, kept between picks to avoid reallocating.
    std::vector<Math::Point> m_pickScratch;
    std::unique_ptr<PickTree> m_pickTree;
    std::vector<std::uint32_t> m_pickCandidates;
};

template <class Make>
bool Renderable::CreateVerticesFrom(unsigned count, Make make)
{
    return ConstructEach(ReplaceVertexArray(count), count, make);
}

template <class Make>
bool Renderable::CreateFacesFrom(unsigned count, Make make)
{
    return ConstructEach(ReplaceFaceArray(count), count, make);
}

template <class T, class Make>
bool Renderable::ConstructEach(T* array, unsigned count, Make& make)
{
    if (!array)
        return count == 0;
    for (unsigned i = 0; i < count; ++i)
        new (array + i) T(make(i));
    return true;
}

} // namespace Zelk::Geometry
