#pragma once

#include <filesystem>

namespace MeshLib {

class Mesh;

// Adds the first element's rows as vertices (x, y, z and colour) and the second element's
// "vertex_indices" lists as polygons. A file that does not parse, or names a corner outside the
// vertex rows, adds nothing and gives false with an error line.
bool LoadPLY(Mesh* mesh, const std::filesystem::path& path);
// ASCII PLY with positions, normals and colours of layer 1 (rounded to 0..255), every polygon
// whole; LoadPLY gives the same positions and polygons back. False when the file cannot be
// written; an existing file is then left as it was.
bool SavePLY(const Mesh* mesh, const std::filesystem::path& path);

} // namespace MeshLib
