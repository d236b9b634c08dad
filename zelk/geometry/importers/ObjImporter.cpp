/*
 * Turns OBJ text into scene objects in one of two ways. Import first tries ImportTriangles, which
 * counts the lines and then streams the text through a TriangleReceiver into arrays of just that
 * size. When the receiver refuses something, otherKind stays true and ImportParts parses the whole
 * file instead, splits it at its object lines, cuts polygons into triangles and builds one object
 * per part that has faces. Both ways place vertices by the same formula, which has to be kept
 * alike; only the first can find the positions distinct.
 */
#include "zelk/geometry/importers/ObjImporter.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/importers/DistinctPositions.h"
#include "zelk/geometry/importers/ImportFile.h"
#include "zelk/geometry/importers/ImportOptions.h"
#include "zelk/geometry/RenderableTextureCoordinates.h"
#include "zelk/meshlib/MeshFile.h"
#include "zelk/meshlib/ObjFile.h"
#include "zelk/meshlib/TextScanner.h"
#include "zelk/utils/LargeBlock.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/ProgressValueGuard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

namespace Zelk::Geometry::Importers {

namespace {

// Gives the empty list that stands for failure, so a caller can log and return in one statement.
std::vector<GeometryObject*> Fail(const std::string& reason, const std::wstring& path)
{
    Utils::Log("ObjImporter: %s in file: %ls", reason.c_str(), path.c_str());
    return {};
}

// The shortest loop that the corner list repeats; the whole list when it repeats none.
std::size_t GetPeriod(const std::uint32_t* corners, std::size_t count)
{
    // The corners 0 1 2 0 1 2 give 3. For 0 1 2 3 0 1 2 3 the period 3 is passed over, as it does
    // not divide 8, and 4 is the answer. Loops of fewer than three corners are not looked for.
    for (std::size_t period = 3; period < count; ++period) {
        if (count % period != 0)
            continue;
        bool repeats = true;
        for (std::size_t i = period; i < count && repeats; ++i)
            repeats = corners[i] == corners[i - period];
        if (repeats)
            return period;
    }
    return count;
}

// Twice the signed area of the triangle a, b, c: positive when c lies to the left of the line from
// a to b. (0,0), (1,0), (0,1) give 1; three corners on one line give 0.
double Cross2(const double* a, const double* b, const double* c)
{
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
}

} // namespace

// Appends three vertex numbers per triangle and leaves what the list already holds. A loop of n
// corners gives n - 2 triangles in the polygon's own turn; fewer than three corners give none. The
// corners index positions, which holds three doubles a vertex.
void TriangulatePolygon(const double* positions, const std::uint32_t* corners, std::size_t count,
    std::vector<std::uint32_t>& triangles)
{
    count = GetPeriod(corners, count);
    if (count < 3)
        return;
    if (count == 3) {
        triangles.insert(triangles.end(), corners, corners + 3);
        return;
    }
    // Newell's normal picks the plane to work in: the two axes across its largest component.
    double normal[3] = { 0, 0, 0 };
    // Summed over all edges, so a concave corner does not turn the result round. The unit square
    // (0,0), (1,0), (1,1), (0,1) at z = 0 gives (0, 0, 2): z is dropped, and x and y are used.
    for (std::size_t i = 0; i < count; ++i) {
        const double* p = positions + 3 * std::size_t(corners[i]);
        const double* q = positions + 3 * std::size_t(corners[(i + 1) % count]);
        normal[0] += (p[1] - q[1]) * (p[2] + q[2]);
        normal[1] += (p[2] - q[2]) * (p[0] + q[0]);
        normal[2] += (p[0] - q[0]) * (p[1] + q[1]);
    }
    int drop = 2;
    if (std::fabs(normal[0]) >= std::fabs(normal[1]) && std::fabs(normal[0]) >= std::fabs(normal[2]))
        drop = 0;
    else if (std::fabs(normal[1]) >= std::fabs(normal[2]))
        drop = 1;
    const int u = drop == 0 ? 1 : 0;
    const int v = drop == 2 ? 1 : 2;
    // Counter-clockwise in the plane (u, v), whatever the polygon's own turn; (x, z) runs against the
    // turn the normal's y measures.
    const double sign = (normal[drop] < 0 ? -1.0 : 1.0) * (drop == 1 ? -1.0 : 1.0);
    // The flattened corners are stored by their place in the corner list, not by vertex number,
    // and so is loop: a vertex that the polygon passes twice stays two separate corners.
    std::vector<double> flat(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        const double* p = positions + 3 * std::size_t(corners[i]);
        flat[2 * i] = p[u];
        flat[2 * i + 1] = sign * p[v];
    }
    std::vector<std::size_t> loop(count);
    for (std::size_t i = 0; i < count; ++i)
        loop[i] = i;
    const auto at = [&](std::size_t corner) { return &flat[2 * corner]; };
    // Corner k of the remaining loop can be cut off when it turns left and no other remaining
    // corner lies in its triangle or on its edge. It reads loop afresh on each call, so it follows
    // the cuts made below.
    const auto isEar = [&](std::size_t k) {
        const std::size_t n = loop.size();
        const std::size_t a = loop[(k + n - 1) % n], b = loop[k], c = loop[(k + 1) % n];
        if (Cross2(at(a), at(b), at(c)) <= 0)
            return false;
        for (std::size_t j = 0; j < n; ++j) {
            const std::size_t p = loop[j];
            // Corners that share a vertex with the triangle touch it by nature. Were they tested,
            // a polygon that runs along a bridge edge twice would find its ears blocked.
            if (p == a || p == b || p == c || corners[p] == corners[a] || corners[p] == corners[b]
                || corners[p] == corners[c])
                continue;
            if (Cross2(at(a), at(b), at(p)) >= 0 && Cross2(at(b), at(c), at(p)) >= 0
                && Cross2(at(c), at(a), at(p)) >= 0)
                return false;
        }
        return true;
    };
    // Each turn cuts one corner and adds one triangle, so the loop ends even when no ear is found.
    // Five corners take two cuts, and the three left over make the third triangle.
    while (loop.size() > 3) {
        const std::size_t n = loop.size();
        std::size_t ear = n;
        for (std::size_t k = 0; k < n && ear == n; ++k)
            if (isEar(k))
                ear = k;
        // A degenerate remainder (collinear or crossing corners): cut any corner rather than stop.
        if (ear == n)
            ear = 0;
        triangles.push_back(corners[loop[(ear + n - 1) % n]]);
        triangles.push_back(corners[loop[ear]]);
        triangles.push_back(corners[loop[(ear + 1) % n]]);
        loop.erase(loop.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    // Exactly three corners remain here, in their original order.
    for (std::size_t k : loop)
        triangles.push_back(corners[k]);
}

// Adds to materials without clearing it, so several libraries of one OBJ file gather in one list.
void ParseMtl(const char* data, std::size_t size, std::vector<ObjMaterial>& materials)
{
    MeshLib::TextScanner scanner(data, size);
    ObjMaterial* current = nullptr;
    while (!scanner.AtEnd()) {
        const std::string_view keyword = scanner.NextWordOnLine();
        if (keyword == "newmtl" || keyword == "map_Kd") {
            const std::string_view value = scanner.NextWordOnLine();
            const std::wstring text = QString::fromUtf8(value.data(), static_cast<int>(value.size())).toStdWString();
            if (keyword == "newmtl") {
                materials.push_back({ text, std::wstring() });
                // push_back may move the records, so the pointer is taken anew after each one; a
                // pointer kept from before would dangle.
                current = &materials.back();
            } else if (current) {
                current->textureFile = text;
            } else {
                Utils::Log("ObjImporter: map_Kd before any newmtl line ignored");
            }
        }
        // Drops the rest of the line, whatever was read of it. Lines with other keywords pass
        // through here too, so they are skipped without a message.
        scanner.SkipOneLine();
    }
}

namespace {

// One object of the file: its vertex range, its faces and the material chosen last within it.
struct ObjPart {
    std::string name;
    // The ranges are half open and count from 0 through the whole file: a part with firstVertex 8
    // and endVertex 16 owns vertices 8 to 15.
    std::size_t firstVertex = 0;
    std::size_t endVertex = 0;
    std::size_t firstFace = 0;
    std::size_t endFace = 0;
    // Empty when the part chose no known material or its material names no texture.
    std::wstring textureFile;
};

std::wstring ToWide(const std::string& text) { return QString::fromStdString(text).toStdWString(); }

// Files written on Windows name their textures with backslashes.
QString InFolder(const QString& folder, const std::wstring& name)
{
    QString relative = QString::fromStdWString(name);
    relative.replace('\\', '/');
    return QDir(folder).filePath(relative);
}

void ReadMaterialFile(const QString& path, std::vector<ObjMaterial>& materials)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A library that cannot be opened is no failure: the shapes are still imported, without
        // the textures it would have named.
        Utils::Log("Can't open material file %ls", path.toStdWString().c_str());
        return;
    }
    const QByteArray bytes = file.readAll();
    ParseMtl(bytes.constData(), static_cast<std::size_t>(bytes.size()), materials);
}

// Splits the file at its object lines and finds each part's material.
std::vector<ObjPart> SplitParts(const MeshLib::ObjData& obj, const QString& folder)
{
    std::vector<ObjMaterial> materials;
    // The first part takes what comes before any object line, which is everything in a file
    // without such lines. If nothing comes before, it stays empty and nameless, and ImportParts
    // passes over it in silence.
    std::vector<ObjPart> parts(1);
    const auto complete = [&obj](ObjPart& part, std::size_t vertex, std::size_t face) {
        part.endVertex = vertex;
        part.endFace = face;
        (void)obj;
    };
    for (const MeshLib::ObjStatement& statement : obj.statements) {
        switch (statement.kind) {
        case MeshLib::ObjStatement::MaterialLibrary:
            // Libraries are read at their place among the statements, so a material is found only
            // if its library was named earlier in the file.
            ReadMaterialFile(InFolder(folder, ToWide(statement.text)), materials);
            break;
        case MeshLib::ObjStatement::UseMaterial: {
            const std::wstring name = ToWide(statement.text);
            // When a name occurs twice, the material read first is taken. A part has room for one
            // texture, so the last material found within it decides for all its faces.
            auto found = std::find_if(materials.begin(), materials.end(),
                [&name](const ObjMaterial& material) { return material.name == name; });
            if (found == materials.end())
                Utils::Log("Material not found in mtl file");
            else
                parts.back().textureFile = found->textureFile;
            break;
        }
        case MeshLib::ObjStatement::Object:
            // The counts reached at the object line close one part and open the next, so the
            // ranges meet without gap or overlap.
            complete(parts.back(), statement.vertex, statement.face);
            parts.emplace_back();
            parts.back().name = statement.text;
            parts.back().firstVertex = statement.vertex;
            parts.back().firstFace = statement.face;
            break;
        }
    }
    complete(parts.back(), obj.GetVertexCount(), obj.GetFaceCount());
    return parts;
}

} // namespace

namespace {

// One object of triangles without materials, read into arrays for the counted lines as the lines
// come, with the file's pages let go behind them; an element is made as it is read, so a file that
// fails part way has touched only the memory of what it held. Anything else stops the reading: a
// polygon, a material, an object line after the first vertex, more lines than counted.
class TriangleReceiver : public MeshLib::ObjReceiver {
public:
    TriangleReceiver(const ImportOptions& options, ImportFile& file, ByteProgress& progress, std::size_t vertexCapacity,
        std::size_t faceCapacity)
        : m_options(options), m_file(file), m_progress(progress), m_vertexCapacity(vertexCapacity),
          m_faceCapacity(faceCapacity)
    {
        // This is raw memory for the counted vertices; AddVertex constructs each element in place.
        // The faces' memory is asked for only at the first face.
        m_vertices.reset(
            static_cast<RenderableVertex*>(Utils::AllocateLargeBlock(vertexCapacity * sizeof(RenderableVertex))));
        m_failed = !m_vertices;
    }

    bool AddVertex(const double* p, const double* color) override
    {
        // The capacity test keeps the write inside the array should more vertices come than were
        // counted. Returning false makes the reader stop.
        if (m_failed || m_vertexCount == m_vertexCapacity)
            return false;
        RenderableVertex& vertex = *new (&m_vertices[m_vertexCount++]) RenderableVertex;
        // Computed in double and rounded to float once. With scale 10 and offset 1, an x of 2
        // becomes -20 + 1 = -19.
        vertex.position = Math::Point(static_cast<float>(-p[0] * m_options.scale + m_options.offset.x),
            static_cast<float>(p[1] * m_options.scale + m_options.offset.y),
            static_cast<float>(p[2] * m_options.scale + m_options.offset.z));
        if (color) {
            vertex.sourceColor = Color(static_cast<float>(color[0]), static_cast<float>(color[1]),
                static_cast<float>(color[2]), 1.0f);
            vertex.color = vertex.adjustedColor = vertex.sourceColor;
        }
        return true;
    }
    // Accepted and dropped: a file with a material is refused in AddStatement, so here no texture
    // would use the coordinates.
    bool AddTextureCoordinate(const float*) override { return true; }
    bool AddFace(const std::uint32_t* vertices, const std::uint32_t*, std::size_t corners) override
    {
        if (m_failed || corners != 3 || m_faceCount == m_faceCapacity)
            return false;
        // The first face is the moment to compare positions, as the vertices normally all stand
        // before it. If some are still to come, the answer stays false, which means not known to
        // be distinct.
        if (m_faceCount == 0) {
            // With every vertex read, their check needs no table beside the faces' array.
            m_positionsDistinct
                = m_vertexCount == m_vertexCapacity && ArePositionsDistinct(m_vertices.get(), m_vertexCount);
            m_faces.reset(
                static_cast<RenderableFace*>(Utils::AllocateLargeBlock(m_faceCapacity * sizeof(RenderableFace))));
            if (!m_faces) {
                m_failed = true;
                return false;
            }
        }
        RenderableFace& face = *new (&m_faces[m_faceCount++]) RenderableFace;
        // Flipping puts the corners 7 8 9 in as 9 8 7: the middle one keeps its slot.
        for (int c = 0; c < 3; ++c)
            face.indices[m_options.flipWinding ? 2 - c : c] = vertices[c];
        return true;
    }
    bool AddStatement(const MeshLib::ObjStatement& statement) override
    {
        // One object line is allowed, and only ahead of all vertices and faces; it gives the name.
        // Any second one, or a material line, needs the parts of the other reading.
        if (statement.kind != MeshLib::ObjStatement::Object || m_vertexCount > 0 || m_faceCount > 0 || m_named)
            return false;
        m_named = true;
        m_name = statement.text;
        return true;
    }
    void Reach(std::size_t offset) override
    {
        // Only the stretch since the last call is released, so the offsets have to come in rising
        // order.
        m_file.ReleaseRange(m_released, offset);
        m_released = offset;
        m_progress.Set(offset);
    }

    // True when the file was read whole into arrays of exactly the counted size.
    bool IsWhole() const
    {
        // Both arrays must be full, since elements past the counts were never constructed and must
        // not reach an object.
        return !m_failed && m_vertexCount == m_vertexCapacity && m_faceCount == m_faceCapacity && m_faceCount > 0;
    }
    // The arrays go to the object.
    void HandTo(GeometryObject& object)
    {
        // The casts lose nothing: ImportTriangles turns away counts above 0xFFFFFFFF before a
        // receiver is made. The receiver's arrays are moved out, so this is its last use.
        object.AdoptArrays(std::move(m_vertices), static_cast<unsigned>(m_vertexCount), std::move(m_faces),
            static_cast<unsigned>(m_faceCount));
    }
    bool IsFailed() const { return m_failed; }
    bool ArePositionsDistinctKnown() const { return m_positionsDistinct; }
    const std::string& GetName() const { return m_name; }

private:
    const ImportOptions& m_options;
    ImportFile& m_file;
    ByteProgress& m_progress;
    std::size_t m_vertexCapacity;
    std::size_t m_faceCapacity;
    std::size_t m_vertexCount = 0;
    std::size_t m_faceCount = 0;
    Utils::LargeArray<RenderableVertex> m_vertices;
    Utils::LargeArray<RenderableFace> m_faces;
    std::size_t m_released = 0;
    bool m_positionsDistinct = false;
    bool m_named = false;
    bool m_failed = false;
    std::string m_name;
};

} // namespace

std::vector<GeometryObject*> ObjImporter::Import()
{
    // Cleared first, so that a failed or different second import does not keep the answer of an
    // earlier one.
    m_positionsDistinct = false;
    ImportFile file(QString::fromStdWString(GetPath()));
    const bool opened = file.Open();
    // The progress is set up before the failure is reported, so a file that did not open counts as
    // 0 bytes.
    ByteProgress progress(GetProgress(), opened ? file.GetSize() : 0);
    Utils::ProgressValueGuard guard(GetProgress(), progress.GetFinal());
    if (!opened)
        return Fail("cannot open the file", GetPath());
    bool otherKind = false;
    std::vector<GeometryObject*> objects = ImportTriangles(file, progress, otherKind);
    if (!otherKind)
        return objects;
    // Read again whole, from the system's cache, with the arrays of the first reading gone.
    return ImportParts(file);
}

bool ObjImporter::GivesDistinctPositions() const { return m_positionsDistinct; }

// otherKind is true from the start, so an empty list returned early sends Import on to
// ImportParts. It turns false when the result is final: an object was made, or the receiver ran
// out of memory.
std::vector<GeometryObject*> ObjImporter::ImportTriangles(ImportFile& file, ByteProgress& progress, bool& otherKind)
{
    otherKind = true;
    std::size_t vertexCount = 0;
    std::size_t faceCount = 0;
    MeshLib::CountObjLines(file.GetData(), file.GetSize(), vertexCount, faceCount);
    // Counting touched every page; they are let go before the arrays are allocated, and come back
    // from the system's cache for the reading.
    file.ReleaseRange(0, file.GetSize());
    if (vertexCount == 0 || faceCount == 0 || vertexCount > 0xFFFFFFFFu || faceCount > 0xFFFFFFFFu)
        return {};
    std::unique_ptr<GeometryObject> object(new (std::nothrow) GeometryObject(GetGeometry(), false));
    if (!object)
        return {};
    TriangleReceiver receiver(GetOptions(), file, progress, vertexCount, faceCount);
    MeshLib::ObjReadCounts counts;
    std::string error;
    const bool read = MeshLib::ReadObj(file.GetData(), file.GetSize(), receiver, counts, &error);
    file.ReleaseRange(0, file.GetSize());
    // A reading without error is not enough: the counted and the read elements must agree too, or
    // the file goes to ImportParts.
    if (read && receiver.IsWhole()) {
        otherKind = false;
        receiver.HandTo(*object);
        if (counts.badTextureCorners > 0)
            Utils::Log("ObjImporter: %d corners with a bad texture number are left untextured",
                static_cast<int>(counts.badTextureCorners));
        if (!receiver.GetName().empty())
            object->SetNameValue(ToWide(receiver.GetName()));
        m_positionsDistinct = receiver.ArePositionsDistinctKnown();
        return { object.release() };
    }
    // Out of memory ends the import here with its own message, instead of starting the whole
    // reading.
    if (receiver.IsFailed()) {
        otherKind = false;
        return Fail("memory error", GetPath());
    }
    // A reading that failed on the text fails the same way in the whole reading, which tells why.
    return {};
}

std::vector<GeometryObject*> ObjImporter::ImportParts(ImportFile& file)
{
    MeshLib::ObjData obj;
    std::string error;
    if (!MeshLib::ParseObj(file.GetData(), file.GetSize(), obj, &error))
        return Fail(error, GetPath());
    if (obj.GetFaceCount() == 0)
        return Fail(MeshLib::kNoSurfaceReason, GetPath());
    if (obj.badTextureCorners > 0)
        Utils::Log("ObjImporter: %d corners with a bad texture number are left untextured",
            static_cast<int>(obj.badTextureCorners));
    // Checked for all faces before the first object is built, so one bad face rejects the file and
    // not just its part.
    for (const std::uint32_t size : obj.faceSizes)
        if (size < 3)
            return Fail("a face with fewer than three corners", GetPath());

    const QString folder = QFileInfo(QString::fromStdWString(GetPath())).absolutePath();
    const std::vector<ObjPart> parts = SplitParts(obj, folder);
    // Running sums with one entry more than faces: sizes 3, 4, 3 give 0, 3, 7, 10, and the corners
    // of face 1 are 3 up to, but not including, 7.
    std::vector<std::size_t> faceStarts(obj.GetFaceCount() + 1, 0);
    for (std::size_t f = 0; f < obj.GetFaceCount(); ++f)
        faceStarts[f + 1] = faceStarts[f] + obj.faceSizes[f];

    // Owned here until every part is built, so a failure in a later part frees the objects of the
    // earlier ones.
    std::vector<std::unique_ptr<GeometryObject>> objects;
    std::vector<std::uint32_t> triangles;
    // For each triangle the face it was cut from, needed below to find its texture corners again.
    std::vector<std::uint32_t> triangleFaces;
    // From a vertex number of the file to its place in the current part, -1 when the part does not
    // hold it. It is allocated once and must be all -1 again at the start of each part.
    std::vector<std::int64_t> localIndex(obj.GetVertexCount(), -1);
    std::vector<std::uint32_t> vertexList;
    for (const ObjPart& part : parts) {
        triangles.clear();
        triangleFaces.clear();
        for (std::size_t f = part.firstFace; f < part.endFace; ++f) {
            const std::size_t before = triangles.size();
            TriangulatePolygon(obj.positions.data(), obj.faceIndices.data() + faceStarts[f], obj.faceSizes[f], triangles);
            // Counted by what was really added, as a face that repeats its loop gives fewer
            // triangles than its size suggests. A plain pentagon adds its number three times.
            triangleFaces.insert(triangleFaces.end(), (triangles.size() - before) / 3, static_cast<std::uint32_t>(f));
        }
        if (triangles.empty()) {
            if (!part.name.empty())
                Utils::Log("ObjImporter: object %s has no faces and is left out", part.name.c_str());
            continue;
        }
        // The part's own vertices in file order; a face may also use a vertex of an earlier part,
        // which the part then gets a copy of.
        vertexList.clear();
        for (std::size_t v = part.firstVertex; v < part.endVertex; ++v) {
            localIndex[v] = static_cast<std::int64_t>(vertexList.size());
            vertexList.push_back(static_cast<std::uint32_t>(v));
        }
        // If a part owns vertices 8 to 15 and a face uses vertex 3, that one gets place 8, after
        // the eight of its own. The second use finds the place already set.
        for (std::uint32_t v : triangles) {
            if (localIndex[v] < 0) {
                localIndex[v] = static_cast<std::int64_t>(vertexList.size());
                vertexList.push_back(v);
            }
        }
        std::unique_ptr<GeometryObject> object(new (std::nothrow) GeometryObject(GetGeometry(), false));
        const std::size_t faceCount = triangles.size() / 3;
        if (!object || !object->CreateVertices(static_cast<unsigned>(vertexList.size()))
            || !object->CreateFaces(static_cast<unsigned>(faceCount)))
            return Fail("memory error", GetPath());
        if (!part.name.empty())
            object->SetNameValue(ToWide(part.name));
        const ImportOptions& options = GetOptions();
        RenderableVertex* vertices = object->GetVertices();
        // Colours are used only when the file gives one for every vertex; otherwise the indexing
        // by vertex number would not hold.
        const bool coloured = obj.colors.size() == 3 * obj.GetVertexCount();
        for (std::size_t i = 0; i < vertexList.size(); ++i) {
            const std::size_t source = vertexList[i];
            const double* p = &obj.positions[3 * source];
            vertices[i].position = Math::Point(static_cast<float>(-p[0] * options.scale + options.offset.x),
                static_cast<float>(p[1] * options.scale + options.offset.y),
                static_cast<float>(p[2] * options.scale + options.offset.z));
            if (coloured) {
                const float* c = &obj.colors[3 * source];
                vertices[i].sourceColor = Color(c[0], c[1], c[2], 1.0f);
                vertices[i].color = vertices[i].adjustedColor = vertices[i].sourceColor;
            }
        }
        // The order matters: coordinates are created only after the texture was set. If any step
        // fails, the part is still imported, without texture coordinates.
        const bool textured = !part.textureFile.empty() && !obj.faceTextureIndices.empty()
            && object->SetTexture(InFolder(folder, part.textureFile).toStdWString())
            && object->CreateTextureCooridnates(static_cast<unsigned>(faceCount));
        if (!part.textureFile.empty() && !textured)
            Utils::Log("ObjImporter: texture %ls not loaded", part.textureFile.c_str());
        RenderableFace* faces = object->GetFaces();
        RenderableTextureCoordinates* uv = textured ? object->GetTextureCoordinates() : nullptr;
        for (std::size_t t = 0; t < faceCount; ++t) {
            const std::size_t polygon = triangleFaces[t];
            for (int c = 0; c < 3; ++c) {
                const std::uint32_t vertex = triangles[3 * t + std::size_t(c)];
                // The same slot serves the vertex and its texture coordinate, so a flipped face
                // keeps the two together.
                const int slot = options.flipWinding ? 2 - c : c;
                faces[t].indices[slot] = static_cast<std::uint32_t>(localIndex[vertex]);
                if (!uv)
                    continue;
                // The corner of the polygon that the triangle's vertex came from.
                for (std::size_t k = faceStarts[polygon]; k < faceStarts[polygon + 1]; ++k) {
                    // TriangulatePolygon returns vertex numbers, not places in the face, so the
                    // place is searched among the corners of this face alone.
                    if (obj.faceIndices[k] != vertex)
                        continue;
                    const std::uint32_t coordinate = obj.faceTextureIndices[k];
                    if (coordinate != MeshLib::ObjData::kNoTexture) {
                        uv[t].uv[slot][0] = obj.textureCoordinates[2 * std::size_t(coordinate)];
                        // The vertical coordinate is turned over: 0.25 in the file becomes 0.75.
                        uv[t].uv[slot][1] = 1.0f - obj.textureCoordinates[2 * std::size_t(coordinate) + 1];
                    }
                    break;
                }
            }
        }
        // Only the entries this part set are put back, which spares a pass over all vertices of
        // the file for each part.
        for (std::uint32_t v : vertexList)
            localIndex[v] = -1;
        objects.push_back(std::move(object));
    }
    if (objects.empty())
        return Fail("no faces", GetPath());
    std::vector<GeometryObject*> result;
    // Room is made before ownership is given up, so no push_back can throw with a released object
    // in hand. From here on the caller owns the objects.
    result.reserve(objects.size());
    for (auto& object : objects)
        result.push_back(object.release());
    return result;
}

} // namespace Zelk::Geometry::Importers
