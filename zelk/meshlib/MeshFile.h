#pragma once

#include "zelk/meshlib/PointerPath.h"

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace MeshLib {

class Mesh;
class Polygon;
class Vertex;

// The reason every reader of mesh files gives for a file of points or lines without a polygon.
inline constexpr char kNoSurfaceReason[] = "the file holds no surface: no polygon, only points or lines at most";

// Chooses the reader or writer by the lower-cased extension: ".stl", ".obj", ".mesh", ".ply";
// false for any other extension without touching the file.
bool LoadMesh(Mesh* mesh, const std::filesystem::path& path);
bool SaveMesh(const Mesh* mesh, const std::filesystem::path& path);

// Binary (or ASCII) STL; every corner is mirrored in X (x becomes -x), and SaveSTL mirrors back,
// so that a mesh written and read again comes back unchanged. Readers add to the mesh and mark
// what they add native; a file that does not parse adds nothing and gives false.
// A file without facets, or whose facets all merge, gives false; dropped facets and bytes after
// the last record are reported at warning level.
bool LoadSTL(Mesh* mesh, const std::wstring& fileName);
// Not mirrored; facets with attribute 0 go to the first mesh, the others to the second.
bool LoadSTLSplit(Mesh* first, Mesh* second, const std::filesystem::path& path);
bool SaveSTL(const Mesh* mesh, const std::filesystem::path& path);

bool LoadOBJ(Mesh* mesh, const std::filesystem::path& path);
// "# Exported by MeshLib", the vertices, each coordinate in the shortest text that reads back to
// it, and every polygon whole.
bool SaveOBJ(const Mesh* mesh, const std::filesystem::path& path);

bool LoadMESH(Mesh* mesh, const std::filesystem::path& path);

// The readers above on bytes already in memory; name only labels the log lines.
bool LoadSTLBytes(Mesh* mesh, const char* data, std::size_t size, const std::string& name);
bool LoadOBJBytes(Mesh* mesh, const char* data, std::size_t size, const std::string& name);
bool LoadMESHBytes(Mesh* mesh, const char* data, std::size_t size, const std::string& name);
bool SaveMESH(const Mesh* mesh, const std::filesystem::path& path);

// The next whitespace-delimited token; empty when none can be read.
std::string ReadToken(std::istream& stream);
// False when the suffix is longer than the text.
bool EndsWith(const std::string& text, const std::string& suffix);

// The polygon's triangles for a writer, n - 2 of them inside its outline: ear clipping's, or a fan
// from the first corner where it finds no ear and the fan covers the outline alone. None, with an
// error line, when neither does: the writer then refuses the file. The corners' selected flags,
// which the ear clipping uses as marks, are put back afterwards.
std::vector<PointerPath<Vertex>> TriangulateForWriting(Polygon* polygon);

// Whether floats would lose what the mesh tells apart: a vertex that rounding moves by the weld
// tolerance or more, or two vertices farther apart than the tolerance that would come within it of
// each other on every axis, and weld when the file is read back.
bool FloatLosesVertices(const Mesh* mesh);

} // namespace MeshLib
