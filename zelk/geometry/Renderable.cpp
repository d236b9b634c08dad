/*
 * Manages a mesh's vertex and face arrays, uploads its texture, writes it as binary STL and finds
 * the face under a screen point. Replacing or resizing either array here marks the pick tree
 * stale, and doing so to the vertices also drops the soft-tissue offsets, which are indexed by
 * vertex. The next pick on a large mesh then refits or rebuilds the tree before using it. The
 * export builds a temporary file and renames it over the target only once it is complete.
 */
#include "zelk/geometry/Renderable.h"

#include "zelk/geometry/PickTree.h"
#include "zelk/geometry/StlRecord.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/math/PickScreenTriangle.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/Progress.h"
#include "zelk/utils/ProgressValueGuard.h"

#include <QFile>
#include <QImage>
#include <QString>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <type_traits>

namespace Zelk::Geometry {

static_assert(std::is_trivially_destructible_v<RenderableVertex> && std::is_trivially_destructible_v<RenderableFace>,
    "the mesh arrays are freed without destructors");

namespace {

// Below this many faces a pass over every face is as quick as building and using a tree.
constexpr unsigned kPickTreeFaceCount = 4096;

// Beside the target: the extension of the file name (not of a folder) is replaced.
std::wstring TemporaryPathFor(const std::wstring& path)
{
    const std::size_t dot = path.find_last_of(L'.');
    const std::size_t separator = path.find_last_of(L'/');
    // A dot before the last '/' belongs to a folder: "scans.v2/jaw" becomes
    // "scans.v2/jaw.tmpsave", while "out/jaw.stl" becomes "out/jaw.tmpsave". Staying in the
    // target's folder keeps the later rename within one directory.
    if (dot == std::wstring::npos || (separator != std::wstring::npos && dot < separator))
        return path + L".tmpsave";
    return path.substr(0, dot) + L".tmpsave";
}

QByteArray NativePath(const std::wstring& path)
{
    return QFile::encodeName(QString::fromStdWString(path));
}

bool Write(std::FILE* file, const void* data, std::size_t size)
{
    // With an item size of 1, fwrite returns the number of bytes written, so a short write counts
    // as a failure too.
    return std::fwrite(data, 1, size, file) == size;
}

} // namespace

Renderable::Renderable() = default;

Renderable::~Renderable() = default;

int Renderable::GetSpecialKind() const
{
    return 0;
}

int Renderable::GetType() const
{
    return 0;
}

RenderableVertex* Renderable::ReplaceVertexArray(unsigned count)
{
    InvalidatePickTree();
    m_softTissueOffsets.reset();
    // The old block goes before the new one is asked for, so a large mesh is not held twice; a
    // failed allocation therefore leaves no vertices at all.
    m_vertices.reset();
    m_vertexCount = 0;
    m_vertexCapacity = 0;
    if (count == 0)
        return nullptr;
    auto* vertices = static_cast<RenderableVertex*>(
        Utils::AllocateLargeBlock(std::size_t(count) * sizeof(RenderableVertex)));
    if (!vertices) {
        Utils::Log("Renderable::CreateVertices memory error [%d]", static_cast<int>(count));
        return nullptr;
    }
    m_vertices.reset(vertices);
    m_vertexCount = count;
    m_vertexCapacity = count;
    return vertices;
}

Math::Vector* Renderable::MakeSoftTissueOffsets()
{
    // Existing offsets are returned as they are, with the pulls already in them. A mesh without
    // vertices gives null and no log line.
    if (!m_softTissueOffsets && m_vertexCount > 0) {
        m_softTissueOffsets.reset(new (std::nothrow) Math::Vector[m_vertexCount]);
        if (!m_softTissueOffsets)
            Utils::Log("Renderable::MakeSoftTissueOffsets memory error [%d]", static_cast<int>(m_vertexCount));
    }
    return m_softTissueOffsets.get();
}

bool Renderable::CreateVertices(unsigned count)
{
    return CreateVerticesFrom(count, [](unsigned) { return RenderableVertex(); });
}

bool Renderable::ResizeVertices(unsigned count)
{
    // With a capacity of 1000, counts 500 to 1000 keep the block, while 499 or 1001 make a new
    // one. Keeping it leaves the capacity at 1000, so a mesh cut to 600 can grow to 900 in place.
    if (count == 0 || count > m_vertexCapacity || count < m_vertexCapacity / 2)
        return CreateVertices(count);
    InvalidatePickTree();
    m_softTissueOffsets.reset();
    m_vertexCount = count;
    return true;
}

void Renderable::AdoptArrays(Utils::LargeArray<RenderableVertex> vertices, unsigned vertexCount,
    Utils::LargeArray<RenderableFace> faces, unsigned faceCount)
{
    InvalidatePickTree();
    m_softTissueOffsets.reset();
    m_vertices = std::move(vertices);
    // A null array counts as empty, whatever count came with it.
    m_vertexCount = m_vertices ? vertexCount : 0;
    m_vertexCapacity = m_vertexCount;
    m_faces = std::move(faces);
    m_faceCount = m_faces ? faceCount : 0;
    m_faceCapacity = m_faceCount;
}

RenderableFace* Renderable::ReplaceFaceArray(unsigned count)
{
    InvalidatePickTree();
    if (count == 0) {
        m_faces.reset();
        m_faceCount = 0;
        m_faceCapacity = 0;
        return nullptr;
    }
    // Unlike the vertices, the new block is allocated while the old faces still stand, so a
    // failure leaves them and their count in place.
    auto* faces = static_cast<RenderableFace*>(Utils::AllocateLargeBlock(std::size_t(count) * sizeof(RenderableFace)));
    if (!faces) {
        Utils::Log("Renderable::CreateFaces memory error [%d]", static_cast<int>(count));
        return nullptr;
    }
    m_faces.reset(faces);
    m_faceCount = count;
    m_faceCapacity = count;
    return faces;
}

bool Renderable::CreateFaces(unsigned count)
{
    return CreateFacesFrom(count, [](unsigned) { return RenderableFace(); });
}

bool Renderable::ResizeFaces(unsigned count)
{
    if (count == 0 || count > m_faceCapacity || count < m_faceCapacity / 2)
        return CreateFaces(count);
    InvalidatePickTree();
    m_faceCount = count;
    return true;
}

bool Renderable::CreateTextureCooridnates(unsigned count)
{
    if (count == 0) {
        m_textureCoordinates.reset();
        m_textureCoordinateCount = 0;
        return true;
    }
    RenderableTextureCoordinates* coordinates = new (std::nothrow) RenderableTextureCoordinates[count];
    if (!coordinates) {
        Utils::Log("Renderable::CreateTextureCooridnates memory error [%d]", static_cast<int>(count));
        return false;
    }
    m_textureCoordinates.reset(coordinates);
    m_textureCoordinateCount = count;
    return true;
}

bool Renderable::SetTexture(const std::wstring& path)
{
    QImage image;
    if (!image.load(QString::fromStdWString(path)))
        return false;
    SetTexture(image);
    return true;
}

void Renderable::SetTexture(const QImage& image)
{
    // RGBA8888 has the byte order that the upload declares, and four bytes a pixel suit OpenGL's
    // default row alignment of four. The converted image is kept, so UploadTexture can run again
    // without the source.
    m_textureImage = std::make_unique<QImage>(image.convertToFormat(QImage::Format_RGBA8888));
    UploadTexture();
}

const QImage& Renderable::GetTextureImage() const
{
    static const QImage empty;
    return m_textureImage ? *m_textureImage : empty;
}

void Renderable::UploadTexture()
{
    if (m_textureName != 0) {
        const GLuint name = m_textureName;
        glDeleteTextures(1, &name);
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    m_textureName = name;
    glBindTexture(GL_TEXTURE_2D, name);
    const QImage& image = GetTextureImage();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
        image.constBits());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL's default minifying filter needs mipmaps; with only level 0 loaded, the texture would
    // be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (glGetError() != GL_NO_ERROR)
        Utils::Log("Error loading texture");
}

bool Renderable::ExportToSTL(Utils::Progress* progress)
{
    const std::wstring temporaryPath = TemporaryPathFor(m_exportPath);
    const QByteArray nativeTemporary = NativePath(temporaryPath);
    std::FILE* file = std::fopen(nativeTemporary.constData(), "wb");
    if (!file) {
        Utils::Log(
            "Renderable::ExportToSTL Can not open file '%s' for writting", nativeTemporary.constData());
        return false;
    }
    // For failures while the file is open: it closes the file before removing it, and the target
    // has not been touched yet.
    const auto fail = [&](const char* message) {
        Utils::Log("%s", message);
        std::fclose(file);
        std::remove(nativeTemporary.constData());
        return false;
    };

    const bool hideNotOriginal = ApplicationSettings::ApplicationSettings::Instance().GetHideNotOriginal();
    const RenderableFace* faces = m_faces.get();
    std::uint32_t written = m_faceCount;
    // The count goes into the header, ahead of the records, so it has to be known before the first
    // face is written. While not-original faces are hidden, only faces with original equal to 1
    // are counted.
    if (hideNotOriginal)
        written = static_cast<std::uint32_t>(std::count_if(
            faces, faces + m_faceCount, [](const RenderableFace& f) { return f.original == 1; }));

    unsigned char header[kStlHeaderSize];
    PutStlHeader(header, written);
    if (!Write(file, header, sizeof(header)))
        return fail("Renderable::ExportToSTL Write error");

    // One step per 1000 faces: 2500 faces give a range of 0 to 2.
    const int steps = static_cast<int>(m_faceCount / 1000);
    Utils::ProgressValueGuard guard(progress, steps);
    if (progress) {
        progress->SetRange(0, steps);
        progress->SetValue(0);
    }

    const Math::Matrix m = GetExportMatrix();
    const RenderableVertex* vertices = m_vertices.get();
    static const char* const kErrors[5] = {
        "Renderable::ExportToSTL Write error (1)",
        "Renderable::ExportToSTL Write error (2)",
        "Renderable::ExportToSTL Write error (3)",
        "Renderable::ExportToSTL Write error (4)",
        "Renderable::ExportToSTL Write error (5)",
    };
    for (unsigned i = 0; i < m_faceCount; ++i) {
        const RenderableFace& face = faces[i];
        if (hideNotOriginal && face.original == 0)
            continue;
        unsigned char record[kStlRecordSize];
        PutStlRecord(record, PlaceStlCorner(vertices[face.indices[0]].position, m),
            PlaceStlCorner(vertices[face.indices[1]].position, m), PlaceStlCorner(vertices[face.indices[2]].position, m));
        // Normal, three corners and the attribute word, so a failure names the part it met.
        static const int kParts[6] = { 0, 12, 24, 36, 48, kStlRecordSize };
        // The message index follows the part: a failure in the second corner, part 2, logs error
        // (3).
        for (int part = 0; part < 5; ++part)
            if (!Write(file, record + kParts[part], static_cast<std::size_t>(kParts[part + 1] - kParts[part])))
                return fail(kErrors[part]);
        if (progress && i % 1000 == 0)
            progress->SetValue(static_cast<int>(i / 1000));
    }

    // Buffered data reaches the disk only here, so a full disk shows up at the close.
    if (std::fclose(file) != 0) {
        // fclose ends the stream even when it fails, so the fail helper, which would close it
        // again, cannot be used here.
        Utils::Log("Renderable::ExportToSTL Write error");
        std::remove(nativeTemporary.constData());
        return false;
    }
    // rename replaces the target in one step: readers see the old file or the whole new one.
    const QByteArray nativeTarget = NativePath(m_exportPath);
    if (std::rename(nativeTemporary.constData(), nativeTarget.constData()) != 0) {
        Utils::Log("Renderable::ExportToSTL Can not replace '%s'", nativeTarget.constData());
        std::remove(nativeTemporary.constData());
        return false;
    }
    return true;
}

void Renderable::InvalidatePickTree()
{
    // The tree is kept and only marked, so the next pick can try a refit before a full build.
    if (m_pickTree)
        m_pickTree->MarkStale();
}

bool Renderable::PickPoint(
    float x, float y, float& depth, const Math::Matrix& m, PickHit& out, const PickFilter& filter)
{
    const RenderableVertex* vertices = m_vertices.get();
    const RenderableFace* faces = m_faces.get();
    bool found = false;
    Math::Point bestHit;
    // Each accepted hit lowers depth, the bound for the faces after it: from a bound of 1, hits at
    // 0.6 and then 0.4 are taken, and one at 0.5 after them is not. A hit that the filter rejects
    // leaves depth alone, so a face behind it can still be found.
    const auto test = [&](std::uint32_t i, const Math::Point& p0, const Math::Point& p1, const Math::Point& p2) {
        Math::Point hit;
        if (!Math::PickScreenTriangle(p0, p1, p2, x, y, depth, hit) || !filter(hit))
            return;
        bestHit = hit;
        out.faceIndex = i;
        depth = hit.z;
        found = true;
    };
    Math::Matrix inverse(m);
    const bool invertible = inverse.Invert();
    // Every point of the line through the screen point projects onto it, so only faces whose
    // boxes that line crosses can be hit; each of them gets the same exact test in face order.
    Math::Point lineA(x, y, -0.5f), lineB(x, y, 0.5f);
    lineA.Transform(inverse);
    lineB.Transform(inverse);
    // Points that are not finite or that coincide give no line to follow through the tree. Such
    // picks test every face instead, which needs no inverse.
    const bool lineUsable = invertible && std::isfinite(lineA.x) && std::isfinite(lineA.y) && std::isfinite(lineA.z)
        && std::isfinite(lineB.x) && std::isfinite(lineB.y) && std::isfinite(lineB.z) && !(lineA == lineB);
    bool treeReady = false;
    if (m_faceCount >= kPickTreeFaceCount && lineUsable) {
        if (!m_pickTree)
            m_pickTree = std::make_unique<PickTree>();
        // A tree that cannot be had leaves the test of every face. A new tree is made whole by
        // the picks after its build, a step each.
        treeReady = true;
        // Tried in turn: a tree that still matches the arrays is refined, otherwise a refit is
        // attempted, and only when that fails is the tree built. If the build fails too, the pass
        // over every face does the pick.
        if (m_pickTree->IsBuiltFor(vertices, m_vertexCount, faces, m_faceCount))
            m_pickTree->Refine();
        else if (!m_pickTree->Refit(vertices, m_vertexCount, faces, m_faceCount))
            treeReady = m_pickTree->Build(vertices, m_vertexCount, faces, m_faceCount);
    }
    if (treeReady) {
        m_pickTree->CollectFacesAlongLine(lineA, lineB, m_pickCandidates);
        for (std::uint32_t i : m_pickCandidates) {
            const RenderableFace& face = faces[i];
            if (face.indices[0] >= m_vertexCount || face.indices[1] >= m_vertexCount || face.indices[2] >= m_vertexCount)
                continue;
            test(i, vertices[face.indices[0]].position * m, vertices[face.indices[1]].position * m,
                vertices[face.indices[2]].position * m);
        }
    } else {
        // Each vertex is transformed once because neighbouring faces share it: a closed mesh has
        // about two faces a vertex, so going by face corners would take about six transforms for
        // each.
        m_pickScratch.resize(m_vertexCount);
        for (unsigned i = 0; i < m_vertexCount; ++i)
            m_pickScratch[i] = vertices[i].position * m;
        const Math::Point* screen = m_pickScratch.data();
        for (unsigned i = 0; i < m_faceCount; ++i) {
            const RenderableFace& face = faces[i];
            test(i, screen[face.indices[0]], screen[face.indices[1]], screen[face.indices[2]]);
        }
    }
    // The tests ran in screen space, so only the winning hit is taken back to model space. Without
    // an inverse, position keeps what the caller put there, while faceIndex and depth are still
    // set.
    if (found && invertible)
        out.position = bestHit * inverse;
    return found;
}

} // namespace Zelk::Geometry
