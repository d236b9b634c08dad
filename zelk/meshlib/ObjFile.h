#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace MeshLib {

// An "o", "mtllib" or "usemtl" line, with how many vertices and faces came before it.
struct ObjStatement {
    enum Kind { Object, MaterialLibrary, UseMaterial };
    Kind kind = Object;
    std::string text; // the object's name (up to its first blank), or the rest of the line trimmed
    std::size_t vertex = 0;
    std::size_t face = 0;
};

// The vertices, faces and texture coordinates of a Wavefront OBJ text, with its object and
// material lines in file order; normals and groups are not kept.
struct ObjData {
    static constexpr std::uint32_t kNoTexture = 0xFFFFFFFFu;

    std::vector<double> positions;          // x, y, z per "v" line
    std::vector<float> colors;              // r, g, b per vertex when any "v" line has them, else empty
    std::vector<std::uint32_t> faceSizes;   // corners per "f" line
    std::vector<std::uint32_t> faceIndices; // 0-based vertex indices, every one checked
    std::vector<float> textureCoordinates;  // u, v per "vt" line
    // Per corner beside faceIndices: the 0-based "vt" index, checked, or kNoTexture; empty when
    // no corner names one.
    std::vector<std::uint32_t> faceTextureIndices;
    std::size_t badTextureCorners = 0; // corners whose texture number is bad or out of range
    std::vector<ObjStatement> statements;

    std::size_t GetVertexCount() const { return positions.size() / 3; }
    std::size_t GetFaceCount() const { return faceSizes.size(); }
};

// What ReadObj finds, in file order; a false return stops the reading.
class ObjReceiver {
public:
    virtual ~ObjReceiver() = default;
    // x, y, z; the line's r, g, b, or null when it gives none.
    virtual bool AddVertex(const double* position, const double* color) = 0;
    virtual bool AddTextureCoordinate(const float* uv) = 0;
    // 0-based and checked; a corner that names no texture, or a bad one, has kNoTexture.
    virtual bool AddFace(const std::uint32_t* vertices, const std::uint32_t* textures, std::size_t corners) = 0;
    virtual bool AddStatement(const ObjStatement& statement) = 0;
    // Every few thousand lines: the bytes read so far.
    virtual void Reach(std::size_t offset) { (void)offset; }
};

struct ObjReadCounts {
    std::size_t vertices = 0;
    std::size_t textureCoordinates = 0;
    std::size_t faces = 0;
    std::size_t badTextureCorners = 0; // corners whose texture number is bad or out of range
};

// Face corners may be 1-based or negative (counted back from the last vertex read), in the forms
// "v", "v/vt", "v//vn" and "v/vt/vn"; the same rules hold for the texture part. False, with a short reason and the line number in error, for a
// number that does not parse, a corner outside the vertices read so far, UTF-16 text or a file
// without vertices and faces; the data is only filled on success. A UTF-8 byte-order mark is
// skipped.
bool ParseObj(const char* data, std::size_t size, ObjData& obj, std::string* error = nullptr);
// The same reading without keeping anything: each line's vertex, face or statement goes to the
// receiver. A receiver that stops makes it false with error untouched.
bool ReadObj(const char* data, std::size_t size, ObjReceiver& receiver, ObjReadCounts& counts,
    std::string* error = nullptr);
// The lines ReadObj reads as vertices and as faces, or would refuse: what a reader reserves.
void CountObjLines(const char* data, std::size_t size, std::size_t& vertices, std::size_t& faces);

} // namespace MeshLib
