/*
 * Reads and writes triangle and polygon meshes as STL, OBJ and the binary .mesh layout, and passes
 * .ply on to code elsewhere. LoadMesh and SaveMesh choose by extension; the readers turn bytes
 * into records, pass the corners through Mesh::AddVertex, which may hand back a vertex it already
 * has, and give the polygons to a PolygonAdder whose Finish decides the result. The writers for
 * STL and .mesh gather all records before opening the output, while the OBJ writer streams text in
 * pieces. STL has extra steps: a block-wise reader for files whose size fits their facet count, a
 * mirror in X, and a check for what float coordinates would lose.
 */
#include "zelk/meshlib/MeshFile.h"

#include "zelk/meshlib/FileBytes.h"
#include "zelk/meshlib/FileNumbers.h"
#include "zelk/meshlib/Logging.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/MeshBinaryFile.h"
#include "zelk/meshlib/ObjFile.h"
#include "zelk/meshlib/PLYFormat.h"
#include "zelk/meshlib/PolygonAdder.h"
#include "zelk/meshlib/StlFile.h"
#include "zelk/meshlib/Triangulate.h"

#include <algorithm>
#include <cstdint>
#include <vector>
#include <cmath>
#include <array>
#include <fstream>
#include <istream>
#include <ostream>

namespace MeshLib {

namespace {

// Only ASCII capitals are folded, so the result does not depend on the locale: "Part.STL" gives
// ".stl". A path without an extension gives an empty string, which matches no format.
std::string LowerExtension(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    for (char& c : extension) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return extension;
}

// Adds one facet's corners; the warnings name the corners as read, before any mirroring.
void AddStlFacet(Mesh* mesh, PolygonAdder& adder, const float* corners, bool mirror)
{
    // Only x changes sign. LoadCertainBinarySTL computes its prefetch keys with the same sign, so
    // the two must change together.
    const double sign = mirror ? -1.0 : 1.0;
    Vertex* v[3];
    for (int c = 0; c < 3; ++c)
        v[c] = mesh->AddVertex(sign * double(corners[3 * c]), double(corners[3 * c + 1]), double(corners[3 * c + 2]));
    // Corners are compared by pointer: two corners that weld come back from AddVertex as the same
    // vertex, and such a facet has no area left. It is counted and dropped without becoming a
    // polygon.
    if (v[0] == v[1] || v[1] == v[2] || v[0] == v[2]) {
        LogWarning("Merged vertices found for triangle");
        for (int c = 0; c < 3; ++c)
            LogWarning(" ", corners[3 * c], corners[3 * c + 1], corners[3 * c + 2]);
        adder.CountMergedFacet();
        return;
    }
    for (Vertex* vertex : v)
        vertex->SetOriginal(true);
    // AddTriangle gives back a range of polygons, so the flag is set on whatever it really added
    // and nothing is assumed about the number.
    for (Polygon* polygon : adder.AddTriangle(v[0], v[1], v[2], false))
        polygon->SetOriginal(true);
}

// Gives true only when at least one facet was parsed, so callers may go on without checking for an
// empty result. The caller text just starts the log lines.
bool ParseStlBytes(const char* data, std::size_t size, const std::string& name, StlData& stl, const char* caller)
{
    std::string error;
    if (!ParseStl(data, size, stl, &error)) {
        MESHLIB_LOG_ERROR(caller, name, error);
        return false;
    }
    if (stl.GetFacetCount() == 0) {
        MESHLIB_LOG_ERROR(caller, name, "the file holds no facets");
        return false;
    }
    if (stl.trailingBytes > 0)
        LogWarning(caller, name, "bytes after the last facet ignored:", stl.trailingBytes);
    return true;
}

} // namespace

// Works in two stages. First each vertex is compared with its own rounded position; then pairs are
// compared before and after rounding. Example for the second, with tolerance 0.001: near 10000
// floats lie about 0.000977 apart, so x = 10000.0004 and 10000.00145 become 10000 and about
// 10000.000977. Neither moves by the tolerance, but their distance shrinks from 0.00105 to
// 0.000977, and they would weld.
bool FloatLosesVertices(const Mesh* mesh)
{
    const double tolerance = mesh->GetTolerance();
    const auto rounded = [](const glm::dvec3& p) { return glm::dvec3(double(float(p.x)), double(float(p.y)), double(float(p.z))); };
    // A box test, axis by axis and strict: a difference equal to the reach counts as apart.
    const auto within = [](const glm::dvec3& a, const glm::dvec3& b, double reach) {
        return std::fabs(a.x - b.x) < reach && std::fabs(a.y - b.y) < reach && std::fabs(a.z - b.z) < reach;
    };
    for (Vertex* vertex : mesh->GetVertexList()) {
        const glm::dvec3& p = vertex->GetPosition();
        // Positions that are not finite are passed over, because every comparison with NaN is
        // false and would otherwise be taken for a loss.
        if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && !within(rounded(p), p, tolerance))
            return true;
    }
    if (!(tolerance > 0.0))
        return false;
    // Cells as wide as the tolerance: vertices within it of each other lie in neighbouring cells.
    // The cells are sorted once; each cell meets the cells after it in that order, so every pair
    // is looked at once and the rows it meets are found by cursors that only move forward.
    struct Entry {
        // Computed from the rounded position, since the search is for vertices that come close
        // after rounding. Arrays compare element by element, so x decides first, then y, then z.
        std::array<std::int64_t, 3> cell;
        // The unrounded position, which joins needs to tell whether the pair was apart beforehand.
        glm::dvec3 position;
    };
    std::vector<Entry> entries;
    entries.reserve(mesh->GetVertexList().size());
    for (Vertex* vertex : mesh->GetVertexList()) {
        const glm::dvec3& position = vertex->GetPosition();
        const glm::dvec3 p = rounded(position);
        // Beyond the range where cells can be numbered no neighbour is looked for.
        if (!(std::fabs(p.x / tolerance) < 1e15 && std::fabs(p.y / tolerance) < 1e15 && std::fabs(p.z / tolerance) < 1e15))
            continue;
        // The limit of 1e15 above keeps the quotients well inside std::int64_t and below 2^53,
        // where doubles still represent every whole number. With tolerance 0.5, x = 1.2 falls in
        // cell 2 and x = -0.2 in cell -1.
        entries.push_back({{std::int64_t(std::floor(p.x / tolerance)), std::int64_t(std::floor(p.y / tolerance)),
                               std::int64_t(std::floor(p.z / tolerance))},
            position});
    }
    // After sorting, entries of one cell are adjacent, and cells with the same x and y follow each
    // other by rising z. Both scans below stop at the first entry outside their row and depend on
    // this order.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.cell < b.cell; });
    // True only for pairs that rounding brings together. Vertices already within the tolerance of
    // each other are no loss, as the mesh did not keep them apart by that measure.
    const auto joins = [&](const Entry& a, const Entry& b) {
        return within(rounded(a.position), rounded(b.position), tolerance) && !within(a.position, b.position, tolerance);
    };
    // The rows of three cells (z - 1 .. z + 1) that follow a cell's own row: y + 1, and x + 1 at y - 1 .. y + 1.
    constexpr std::array<std::array<std::int64_t, 2>, 4> kRows = {{{0, 1}, {1, -1}, {1, 0}, {1, 1}}};
    // One cursor for each row in kRows, all starting at 0. They are kept across cells: the cells
    // are visited in rising order and each row is a fixed offset from the cell, so the start of a
    // row never moves back.
    std::array<std::size_t, kRows.size()> cursors{};
    for (std::size_t begin = 0; begin < entries.size();) {
        const std::array<std::int64_t, 3> cell = entries[begin].cell;
        // Finds the run [begin, end) of entries that share this cell, so the cursors are moved
        // once per cell and not once per vertex.
        std::size_t end = begin + 1;
        while (end < entries.size() && entries[end].cell == cell)
            ++end;
        // The cell itself, and the next one along z.
        for (std::size_t a = begin; a < end; ++a)
            for (std::size_t b = a + 1; b < entries.size(); ++b) {
                // Starting at a + 1 covers the rest of the own cell and then the cell at z + 1.
                // The cell at z - 1 is not needed here, because it met this one when its own turn
                // came.
                const std::array<std::int64_t, 3>& other = entries[b].cell;
                if (!(other[0] == cell[0] && other[1] == cell[1] && other[2] <= cell[2] + 1))
                    break;
                if (joins(entries[a], entries[b]))
                    return true;
            }
        for (std::size_t r = 0; r < kRows.size(); ++r) {
            // The lowest cell of the row. For cell (4, 7, 2) the rows start at (4, 8, 1), (5, 6,
            // 1), (5, 7, 1) and (5, 8, 1), each running to z = 3. With (4, 7, 3) from the loop
            // above that makes 13 of the 26 neighbours; the other 13 meet this cell from their
            // side.
            const std::array<std::int64_t, 3> first = {cell[0] + kRows[r][0], cell[1] + kRows[r][1], cell[2] - 1};
            std::size_t& cursor = cursors[r];
            while (cursor < entries.size() && entries[cursor].cell < first)
                ++cursor;
            // The scan uses its own index and leaves the cursor at the start of the row, since the
            // next cell along z may need many of the same entries again.
            for (std::size_t b = cursor; b < entries.size(); ++b) {
                const std::array<std::int64_t, 3>& other = entries[b].cell;
                if (!(other[0] == first[0] && other[1] == first[1] && other[2] <= cell[2] + 1))
                    break;
                for (std::size_t a = begin; a < end; ++a)
                    if (joins(entries[a], entries[b]))
                        return true;
            }
        }
        begin = end;
    }
    return false;
}

namespace {

// Whether the triangles lie inside the polygon's outline: none turned against the way they face
// together, so none covers another (a polygon crossing itself has no such triangles). A polygon
// without area (its corners on one line) is taken as it is.
bool InsideOutline(const std::vector<PointerPath<Vertex>>& triangles)
{
    // Each cross product points the way its triangle faces and is twice its area long, so their
    // sum shows the way the whole outline faces.
    std::vector<glm::dvec3> crosses;
    glm::dvec3 sum(0.0);
    double covered = 0.0;
    for (const PointerPath<Vertex>& triangle : triangles) {
        const glm::dvec3& a = triangle[0]->GetPosition();
        crosses.push_back(glm::cross(triangle[1]->GetPosition() - a, triangle[2]->GetPosition() - a));
        sum += crosses.back();
        covered += glm::length(crosses.back());
    }
    // The negated test also catches a NaN sum. An empty list has no area and gives true as well,
    // so the caller has to check the number of triangles separately.
    if (!(covered > 0.0))
        return true;
    // Slivers below a billionth of the total are ignored, because the direction of so short a
    // cross product is mostly rounding error. Example of a refusal: the fan of (4,0), (1,1),
    // (0,4), (0,0) has cross products -8 and 16 with sum 8; the first is turned against the sum,
    // as it lies outside the dent at (1,1).
    for (const glm::dvec3& cross : crosses)
        if (glm::length(cross) > 1e-9 * covered && !(glm::dot(cross, sum) > 0.0))
            return false;
    return true;
}

} // namespace

std::vector<PointerPath<Vertex>> TriangulateForWriting(Polygon* polygon)
{
    // A triangle goes out as it is, even without area, and skips both the ear clipping and the
    // outline test.
    if (polygon->GetVertexCount() == 3)
        return {polygon->GetVertices()};
    std::vector<bool> selected;
    selected.reserve(polygon->GetVertexCount());
    for (Vertex* corner : polygon->GetVertexList())
        selected.push_back(corner->IsSelected());
    std::vector<PointerPath<Vertex>> triangles = Triangulate(polygon);
    // Flags are put back by corner number, before any return below, so every way out leaves the
    // selection as it was found.
    for (std::size_t i = 0; i < selected.size(); ++i)
        polygon->GetVertex(static_cast<unsigned>(i))->SetSelected(selected[i]);
    // A full split of n corners has n - 2 triangles: 6 corners need 4. Fewer means that the ear
    // clipping stopped early, which InsideOutline cannot notice, because the triangles that are
    // there may all face the right way.
    if (triangles.size() + 2 >= selected.size() && InsideOutline(triangles))
        return triangles;
    // Where ear clipping leaves corners over (a polygon wound against its normal, a degenerate one)
    // the polygon goes as a fan from its first corner, when that lies inside the outline.
    triangles.clear();
    // Five corners give (0,1,2), (0,2,3) and (0,3,4). Writing k + 1 < size and not k < size - 1
    // avoids unsigned wrap-around for an empty polygon.
    for (unsigned k = 1; k + 1 < selected.size(); ++k)
        triangles.push_back(PointerPath<Vertex>{polygon->GetVertex(0), polygon->GetVertex(k), polygon->GetVertex(k + 1)});
    if (InsideOutline(triangles))
        return triangles;
    MESHLIB_LOG_ERROR("MeshLib: a polygon of", selected.size(), "corners cannot be split into triangles inside its outline");
    return {};
}

bool LoadMesh(Mesh* mesh, const std::filesystem::path& path)
{
    const std::string extension = LowerExtension(path);
    if (extension == ".stl")
        return LoadSTL(mesh, path.wstring());
    if (extension == ".obj")
        return LoadOBJ(mesh, path);
    if (extension == ".mesh")
        return LoadMESH(mesh, path);
    if (extension == ".ply")
        return LoadPLY(mesh, path);
    return false;
}

bool SaveMesh(const Mesh* mesh, const std::filesystem::path& path)
{
    const std::string extension = LowerExtension(path);
    if (extension == ".stl")
        return SaveSTL(mesh, path);
    if (extension == ".obj")
        return SaveOBJ(mesh, path);
    if (extension == ".mesh")
        return SaveMESH(mesh, path);
    if (extension == ".ply")
        return SavePLY(mesh, path);
    return false;
}

namespace {

// Welds a binary file whose size matches its facet count while reading it, a block of records at
// a time, so the file's bytes are never all in memory beside the mesh. A read that fails part
// way takes back what it added.
bool LoadCertainBinarySTL(Mesh* mesh, std::istream& stream, std::uint64_t count, const std::string& name)
{
    constexpr std::size_t kRecordsPerBlock = 8192;
    // The counts before loading mark where this file's additions begin; the clean-up after a
    // failed read goes back to them.
    const std::size_t firstVertex = mesh->GetVertexCount();
    const std::size_t firstPolygon = mesh->GetPolygonCount();
    // A closed triangle surface has about half as many vertices as facets: a cube has 12 triangles
    // and 8 vertices, and 12 / 2 + 3 = 9 leaves room for them.
    mesh->Reserve(firstVertex + count / 2 + 3, firstPolygon + count);
    PolygonAdder adder(mesh, "MeshLib::LoadSTL", name);
    constexpr int kPrefetchDistance = 4;
    std::vector<char> block(kRecordsPerBlock * 50);
    std::vector<float> corners(kRecordsPerBlock * 9);
    std::vector<PositionIndex::Key> keys(kRecordsPerBlock * 3);
    for (std::uint64_t done = 0; done < count;) {
        // The last block may be shorter: 20000 facets are read as 8192, 8192 and 3616.
        const std::size_t records = static_cast<std::size_t>(std::min<std::uint64_t>(kRecordsPerBlock, count - done));
        if (!stream.read(block.data(), static_cast<std::streamsize>(records * 50))) {
            MESHLIB_LOG_ERROR("MeshLib::LoadSTL -", name, "could not be read after facet", done);
            // Polygons go before the vertices they use, and both are taken from the end, so the
            // elements counted before the load are the ones that remain.
            while (mesh->GetPolygonCount() > firstPolygon)
                mesh->RemovePolygon(mesh->GetPolygon(static_cast<std::uint32_t>(mesh->GetPolygonCount() - 1)));
            while (mesh->GetVertexCount() > firstVertex)
                mesh->RemoveVertex(mesh->GetVertex(static_cast<std::uint32_t>(mesh->GetVertexCount() - 1)));
            return false;
        }
        // Welding waits on memory far more than on arithmetic: each corner's search starts its
        // loads some facets ahead, so that several are under way at once.
        const char* record = block.data();
        for (std::size_t i = 0; i < records; ++i, record += 50) {
            // A record has 50 bytes: 12 for the normal, 36 for the three corners and 2 for the
            // attribute. The stored normal is skipped.
            for (int k = 0; k < 9; ++k)
                corners[9 * i + std::size_t(k)] = FileNumbers::LoadF32(record + 12 + 4 * k);
            for (int c = 0; c < 3; ++c) {
                const float* p = &corners[9 * i + 3 * std::size_t(c)];
                // Must be the position that AddStlFacet will add, x negated, or the prefetch would
                // load memory for the wrong place.
                keys[3 * i + std::size_t(c)] = mesh->GetPositionKey(glm::dvec3(-double(p[0]), double(p[1]), double(p[2])));
            }
        }
        // A second pass over the block, because prefetching needs the keys of facets that come
        // later.
        for (std::size_t i = 0; i < records; ++i) {
            for (int step = 0; step < 3; ++step) {
                // The three steps run 12, 8 and 4 facets ahead. Facet 20 gets step 0 while facet 8
                // is added, step 1 at facet 12 and step 2 at facet 16, so each step has four
                // facets' time to finish before the next. Facets beyond the block have no keys yet
                // and are left out.
                const std::size_t ahead = i + std::size_t(kPrefetchDistance * (3 - step));
                if (ahead < records) {
                    for (int c = 0; c < 3; ++c)
                        mesh->PrefetchPosition(keys[3 * ahead + std::size_t(c)], step);
                }
            }
            AddStlFacet(mesh, adder, &corners[9 * i], true);
        }
        done += records;
    }
    return adder.Finish();
}

} // namespace

bool LoadSTL(Mesh* mesh, const std::wstring& fileName)
{
    const std::filesystem::path path(fileName);
    {
        // The inner scope closes this stream before the file is opened again for the general path.
        std::ifstream stream(path, std::ios::binary);
        if (!stream)
            return false;
        stream.seekg(0, std::ios::end);
        const std::streamoff size = stream.tellg();
        stream.seekg(0, std::ios::beg);
        char header[84];
        // Reading the 84 bytes also leaves the stream at the first record, where
        // LoadCertainBinarySTL expects it. A failed tellg gives -1 and fails the size test.
        if (size >= 84 && stream.read(header, 84)) {
            const std::uint64_t count = FileNumbers::LoadU32(header + 80);
            // Only an exact fit counts: 12 facets need 84 + 600 = 684 bytes. Text files, cut files
            // and files with extra bytes go on to LoadSTLBytes. The count is held in 64 bits
            // because 50 times a 32-bit count can exceed 32 bits.
            if (count > 0 && 84 + 50 * count == static_cast<std::uint64_t>(size))
                return LoadCertainBinarySTL(mesh, stream, count, path.string());
        }
    }
    std::string bytes;
    if (!ReadFileBytes(path, bytes))
        return false;
    return LoadSTLBytes(mesh, bytes.data(), bytes.size(), path.string());
}

bool LoadSTLBytes(Mesh* mesh, const char* data, std::size_t size, const std::string& name)
{
    // Binary files, the common case, are welded straight from the records in one pass.
    if (const std::uint64_t count = GetCertainBinaryStlFacetCount(data, size)) {
        // Unsigned arithmetic, so it relies on the records counted fitting within size.
        const std::size_t trailing = static_cast<std::size_t>(size - 84 - 50 * count);
        if (trailing > 0)
            LogWarning("MeshLib::LoadSTL -", name, "bytes after the last facet ignored:", trailing);
        mesh->Reserve(mesh->GetVertexCount() + count / 2 + 3, mesh->GetPolygonCount() + count);
        PolygonAdder adder(mesh, "MeshLib::LoadSTL", name);
        const char* record = data + 84;
        for (std::uint64_t i = 0; i < count; ++i, record += 50) {
            float corners[9];
            for (int k = 0; k < 9; ++k)
                corners[k] = FileNumbers::LoadF32(record + 12 + 4 * k);
            AddStlFacet(mesh, adder, corners, true);
        }
        return adder.Finish();
    }
    // A count of 0 means that the bytes could not be settled as binary at once, so the full parser
    // takes them. It collects all facets before the mesh is touched, which is why a parse failure
    // adds nothing.
    StlData stl;
    if (!ParseStlBytes(data, size, name, stl, "MeshLib::LoadSTL -"))
        return false;
    mesh->Reserve(mesh->GetVertexCount() + stl.GetFacetCount() / 2 + 3, mesh->GetPolygonCount() + stl.GetFacetCount());
    PolygonAdder adder(mesh, "MeshLib::LoadSTL", name);
    for (std::size_t i = 0; i < stl.GetFacetCount(); ++i)
        AddStlFacet(mesh, adder, stl.corners.data() + 9 * i, true);
    return adder.Finish();
}

bool LoadSTLSplit(Mesh* first, Mesh* second, const std::filesystem::path& path)
{
    std::string bytes;
    if (!ReadFileBytes(path, bytes))
        return false;
    StlData stl;
    if (!ParseStlBytes(bytes.data(), bytes.size(), path.string(), stl, "MeshLib::LoadSTLSplit -"))
        return false;
    PolygonAdder firstAdder(first, "MeshLib::LoadSTLSplit", path.string() + " (attribute 0)");
    PolygonAdder secondAdder(second, "MeshLib::LoadSTLSplit", path.string() + " (other attributes)");
    for (std::size_t i = 0; i < stl.GetFacetCount(); ++i) {
        // The attribute picks the mesh and its adder together; an adder has to be used with the
        // mesh it was made for.
        const bool toFirst = stl.attributes[i] == 0;
        AddStlFacet(toFirst ? first : second, toFirst ? firstAdder : secondAdder, stl.corners.data() + 9 * i, false);
    }
    // The two results are not used, since one mesh may rightly get nothing, as when every
    // attribute is 0. The load succeeds if both together gained a polygon.
    firstAdder.Finish();
    secondAdder.Finish();
    return firstAdder.GetAdded() + secondAdder.GetAdded() > 0;
}

bool SaveSTL(const Mesh* mesh, const std::filesystem::path& path)
{
    StlData stl;
    stl.Reserve(mesh->GetPolygonCount());
    for (Polygon* polygon : mesh->GetPolygonList()) {
        // Mirrored back in X, the inverse of LoadSTL. The mirror turns the corner order's
        // handedness, so the normal that agrees with the corners in the file is the mirrored
        // normal reversed.
        const glm::dvec3& n = polygon->GetNormal();
        // Adding 0 turns -0 into 0, so that an unchanged mesh writes the bytes it was read from.
        const float normal[3] = {float(n.x) + 0.0f, float(-n.y) + 0.0f, float(-n.z) + 0.0f};
        const std::vector<PointerPath<Vertex>> triangles = TriangulateForWriting(polygon);
        // Leaves before anything is written, so a refused mesh does not touch the file at path.
        if (triangles.empty()) {
            MESHLIB_LOG_ERROR("MeshLib::SaveSTL -", path.string(), "not written: polygon", polygon->GetIndex(),
                "has no triangles inside its outline");
            return false;
        }
        for (const PointerPath<Vertex>& triangle : triangles) {
            float corners[9];
            for (int c = 0; c < 3; ++c) {
                const glm::dvec3& p = triangle[c]->GetPosition();
                // Corner order is kept while x is mirrored. Corners (0,0,0), (1,0,0), (0,1,0) face
                // +z in the mesh; in the file the second is (-1,0,0) and they face -z, which
                // matches the reversed normal above. Only x is negated, so only x needs the added
                // 0.
                corners[3 * c] = float(-p.x) + 0.0f;
                corners[3 * c + 1] = float(p.y);
                corners[3 * c + 2] = float(p.z);
            }
            // The attribute is 0 throughout, so LoadSTLSplit would put every facet of such a file
            // into its first mesh.
            stl.AddFacet(normal, corners, 0);
        }
    }
    // STL holds floats alone: say so when they join or move vertices the mesh keeps apart. The
    // program logs errors only, so the line goes at that level though the file is written.
    if (FloatLosesVertices(mesh))
        MESHLIB_LOG_ERROR("MeshLib::SaveSTL -", path.string(),
            "its float coordinates move or join vertices the mesh keeps apart; they may weld when it is read back");
    if (!WriteFileSafely(path, [&](std::ostream& stream) { return WriteBinaryStl(stream, stl); })) {
        MESHLIB_LOG_ERROR("MeshLib::SaveSTL - File is not opened");
        return false;
    }
    return true;
}

bool LoadOBJ(Mesh* mesh, const std::filesystem::path& path)
{
    std::string bytes;
    if (!ReadFileBytes(path, bytes))
        return false;
    return LoadOBJBytes(mesh, bytes.data(), bytes.size(), path.string());
}

bool LoadOBJBytes(Mesh* mesh, const char* data, std::size_t size, const std::string& name)
{
    ObjData obj;
    std::string error;
    if (!ParseObj(data, size, obj, &error)) {
        MESHLIB_LOG_ERROR("MeshLib::LoadOBJ -", name, error);
        return false;
    }
    mesh->Reserve(mesh->GetVertexCount() + obj.GetVertexCount(), mesh->GetPolygonCount() + obj.GetFaceCount());
    PolygonAdder adder(mesh, "MeshLib::LoadOBJ", name);
    // One entry for each vertex of the file, even where AddVertex returns the same vertex twice.
    // Without that the face indices, which count the file's vertices, would point to the wrong
    // corners.
    std::vector<Vertex*> vertices;
    vertices.reserve(obj.GetVertexCount());
    for (std::size_t i = 0; i < obj.GetVertexCount(); ++i)
        vertices.push_back(mesh->AddVertex(obj.positions[3 * i], obj.positions[3 * i + 1], obj.positions[3 * i + 2]));
    // Running offset into the flat index list: faces of 4 and 3 corners read entries 0 to 3 and
    // then 4 to 6. The loop's own size hides the parameter, which is no longer needed here.
    std::size_t next = 0;
    std::vector<Vertex*> corners;
    for (std::uint32_t size : obj.faceSizes) {
        corners.clear();
        for (std::uint32_t k = 0; k < size; ++k)
            corners.push_back(vertices[obj.faceIndices[next + k]]);
        next += size;
        adder.Add(corners, false);
    }
    return adder.Finish();
}

bool SaveOBJ(const Mesh* mesh, const std::filesystem::path& path)
{
    return WriteFileSafely(path, [&](std::ostream& stream) {
        std::string line = "# Exported by MeshLib\n";
        for (Vertex* vertex : mesh->GetVertexList()) {
            const glm::dvec3& p = vertex->GetPosition();
            // Every digit the double needs, so the reader gets the very same position back.
            line += "v " + FileNumbers::FormatExact(p.x) + ' ' + FileNumbers::FormatExact(p.y) + ' ' +
                    FileNumbers::FormatExact(p.z) + '\n';
            // Text is collected and handed over in pieces of about 64 KiB, which keeps memory
            // bounded for large meshes without a stream call for each line.
            if (line.size() > 65536) {
                stream << line;
                line.clear();
            }
        }
        // Polygons whole, as the format allows: an outline the ear clipping cannot cut would
        // otherwise be lost.
        for (Polygon* polygon : mesh->GetPolygonList()) {
            line += 'f';
            // OBJ counts vertices from 1. The numbers are right only because the vertices were
            // written in list order, which has to agree with GetIndex.
            for (Vertex* corner : polygon->GetVertexList())
                line += ' ' + std::to_string(corner->GetIndex() + 1);
            line += '\n';
            if (line.size() > 65536) {
                stream << line;
                line.clear();
            }
        }
        stream << line;
        // A stream that has failed stays failed, so this one test covers the earlier writes too.
        return static_cast<bool>(stream);
    });
}

bool LoadMESH(Mesh* mesh, const std::filesystem::path& path)
{
    std::string bytes;
    if (!ReadFileBytes(path, bytes))
        return false;
    return LoadMESHBytes(mesh, bytes.data(), bytes.size(), path.string());
}

bool LoadMESHBytes(Mesh* mesh, const char* bytes, std::size_t size, const std::string& name)
{
    MeshBinaryData data;
    std::string error;
    if (!ParseMeshBinary(bytes, size, data, &error)) {
        MESHLIB_LOG_ERROR("MeshLib::LoadMESH -", name, error);
        return false;
    }
    mesh->Reserve(mesh->GetVertexCount() + data.vertices.size(), mesh->GetPolygonCount() + data.polygons.size());
    PolygonAdder adder(mesh, "MeshLib::LoadMESH", name);
    // Maps record numbers to vertices, welded ones included, so it must get exactly one entry per
    // record.
    std::vector<Vertex*> table;
    table.reserve(data.vertices.size());
    for (const MeshBinaryData::VertexRecord& record : data.vertices) {
        Vertex* vertex = mesh->AddVertex(double(record.position[0]), double(record.position[1]), double(record.position[2]));
        // If AddVertex gives back an existing vertex, the later record's colour, selection and
        // mark replace the earlier ones.
        vertex->SetCurrentColor(Color{record.color[0], record.color[1], record.color[2], record.color[3]});
        vertex->SetSelected(record.selected != 0);
        vertex->SetMark(record.tag);
        vertex->SetOriginal(true);
        table.push_back(vertex);
    }
    std::vector<Vertex*> corners;
    for (const MeshBinaryData::PolygonRecord& record : data.polygons) {
        corners.clear();
        for (std::uint32_t i = 0; i < record.indexCount; ++i)
            corners.push_back(table[data.indices[record.firstIndex + i]]);
        // Whatever number of polygons the adder makes from one record, each takes over that
        // record's flags and colour.
        for (Polygon* polygon : adder.Add(corners, false)) {
            polygon->SetFlat(record.flat != 0);
            polygon->SetSelected(record.selected != 0);
            polygon->SetColor(Color{record.color[0], record.color[1], record.color[2], record.color[3]});
            polygon->SetOriginal(true);
        }
    }
    return adder.Finish();
}

bool SaveMESH(const Mesh* mesh, const std::filesystem::path& path)
{
    MeshBinaryData data;
    data.vertices.reserve(mesh->GetVertexCount());
    for (Vertex* vertex : mesh->GetVertexList()) {
        MeshBinaryData::VertexRecord record;
        const glm::dvec3& p = vertex->GetPosition();
        // The format stores floats, so about seven significant digits of each coordinate survive.
        record.position[0] = float(p.x);
        record.position[1] = float(p.y);
        record.position[2] = float(p.z);
        const Color& color = vertex->GetCurrentColor();
        record.color[0] = color.red;
        record.color[1] = color.green;
        record.color[2] = color.blue;
        record.color[3] = color.alpha;
        record.selected = vertex->IsSelected() ? 1 : 0;
        record.tag = vertex->GetMark();
        data.vertices.push_back(record);
    }
    data.polygons.reserve(mesh->GetPolygonCount());
    for (Polygon* polygon : mesh->GetPolygonList()) {
        MeshBinaryData::PolygonRecord record;
        const Color& color = polygon->GetColor();
        record.color[0] = color.red;
        record.color[1] = color.green;
        record.color[2] = color.blue;
        record.color[3] = color.alpha;
        record.flat = polygon->IsFlat() ? 1 : 0;
        record.selected = polygon->IsSelected() ? 1 : 0;
        // Taken before the corners are appended, so it is the place of the first one: polygons of
        // 3 and 4 corners get 0 and 3, and the list ends with 7 indices.
        record.firstIndex = static_cast<std::uint32_t>(data.indices.size());
        record.indexCount = static_cast<std::uint32_t>(polygon->GetVertexCount());
        for (Vertex* corner : polygon->GetVertexList())
            data.indices.push_back(corner->GetIndex());
        data.polygons.push_back(record);
    }
    return WriteFileSafely(path, [&](std::ostream& stream) { return WriteMeshBinary(stream, data); });
}

std::string ReadToken(std::istream& stream)
{
    std::string token;
    // A successful extraction holds at least one character, so an empty result can only mean that
    // no token was read.
    if (!(stream >> token))
        return std::string();
    return token;
}

bool EndsWith(const std::string& text, const std::string& suffix)
{
    // The length test must come first: the subtraction is unsigned and would wrap for a longer
    // suffix. For "part.stl" and ".stl" it compares 4 characters from position 4. An empty suffix
    // matches any text.
    return suffix.size() <= text.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace MeshLib
