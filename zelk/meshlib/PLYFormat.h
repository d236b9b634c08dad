#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace MeshLib {

class Mesh;

// Adds the first element's rows as vertices (colour, and x, y, z with x mirrored as LoadSTL does)
// and the second element's "vertex_indices" (or "vertex_index") lists as polygons. A file that
// does not parse, names a corner outside the vertex rows, has face rows without a corner list or
// faces of which none can be added, adds nothing and gives false with an error line. Faces the
// mesh refuses are counted in a warning line.
bool LoadPLY(Mesh* mesh, const std::filesystem::path& path);
// The same on bytes already in memory; name only labels the log lines.
bool LoadPLYBytes(Mesh* mesh, const char* data, std::size_t size, const std::string& name);
// ASCII PLY with positions (x mirrored back), normals and colours of layer 1 (rounded to 0..255),
// every polygon whole (its corner count a uchar, or a uint when a polygon has more than 255 corners);
// LoadPLY gives the same positions and polygons back. False when the file cannot be
// written; an existing file is then left as it was.
bool SavePLY(const Mesh* mesh, const std::filesystem::path& path);

} // namespace MeshLib
