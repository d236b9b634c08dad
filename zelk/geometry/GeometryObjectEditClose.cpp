#include "zelk/geometry/GeometryObject.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/images/ColorAdjustment.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/Polygon.h"
#include "zelk/meshlib/Vertex.h"
#include "zelk/utils/Log.h"

#include <QSettings>
#include <QString>

#include <cstdlib>
#include <vector>

namespace Zelk::Geometry {

namespace {

struct ColourSliders {
    int gamma = 50;
    int contrast = 10;
    int brightness = 100;
};

// The main window keeps its colour sliders in the platform settings store.
ColourSliders ReadColourSliders()
{
    const auto storePointer = ApplicationSettings::ApplicationSettings::Instance().OpenStore();
    const QSettings& store = *storePointer;
    ColourSliders sliders;
    sliders.gamma = store.value(QStringLiteral("m_pGammaColor"), sliders.gamma).toInt();
    sliders.contrast = store.value(QStringLiteral("m_pContrastColor"), sliders.contrast).toInt();
    sliders.brightness = store.value(QStringLiteral("m_pBrightnesColor"), sliders.brightness).toInt();
    return sliders;
}

Color ToColor(const MeshLib::Color& c)
{
    return Color(c.red, c.green, c.blue, c.alpha);
}

} // namespace

bool GeometryObject::WriteBackMeshLibMesh(bool closing, const char* debugName)
{
    MeshLib::Mesh& mesh = *m_meshLibMesh;
    mesh.TriangulatePolygons();
    const auto& sourceVertices = mesh.GetVertexList();
    const auto& sourcePolygons = mesh.GetPolygonList();
    // On failure the polygon mesh stays as it is, so the edit can still be closed later.
    // Every element is rewritten below, so arrays of the right size are kept rather than reallocated.
    const auto vertexCount = static_cast<unsigned>(sourceVertices.size());
    const auto faceCount = static_cast<unsigned>(sourcePolygons.size());
    if ((GetVertexCount() != vertexCount && !ResizeVertices(vertexCount))
        || (GetFaceCount() != faceCount && !ResizeFaces(faceCount))) {
        Utils::Log("%s memory error", debugName);
        return false;
    }

    ColourSliders sliders;
    if (closing)
        sliders = ReadColourSliders();
    // The sliders map each byte the same way, so one table per channel value serves the whole mesh.
    const int shift = std::abs(20 - sliders.contrast);
    float adjusted[256];
    if (closing) {
        for (int byte = 0; byte < 256; ++byte)
            adjusted[byte] = Images::AdjustColor(byte, byte, byte, sliders.gamma, shift, sliders.brightness).r;
    }
    // Normals are left to UpdateAfterMeshChange, which every caller runs next and which recomputes
    // them from the faces.
    RenderableVertex* vertices = GetVertices();
    for (std::size_t i = 0; i < sourceVertices.size(); ++i) {
        const MeshLib::Vertex& source = *sourceVertices[i];
        RenderableVertex& target = vertices[i];
        target = RenderableVertex();
        const glm::dvec3& p = source.GetPosition();
        target.position = Math::Point(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
        target.meshTag = source.GetLabel();
        if (!closing)
            continue;
        target.color = ToColor(source.GetColor(0));
        target.sourceColor = ToColor(source.GetColor(1));
        const Color& s = target.sourceColor;
        target.adjustedColor = Color(adjusted[s.GetRed()], adjusted[s.GetGreen()], adjusted[s.GetBlue()], 1.0f);
        target.original = source.IsOriginal() ? 1 : 0;
    }

    RenderableFace* faces = GetFaces();
    // The corners lie anywhere in the vertex pool: they are fetched some faces ahead.
    constexpr std::size_t kAhead = 16;
    for (std::size_t f = 0; f < sourcePolygons.size(); ++f) {
        if (f + kAhead < sourcePolygons.size()) {
            const MeshLib::Polygon& ahead = *sourcePolygons[f + kAhead];
            for (unsigned k = 0; k < 3; ++k)
                __builtin_prefetch(ahead.GetVertex(k));
        }
        const MeshLib::Polygon& source = *sourcePolygons[f];
        RenderableFace& target = faces[f];
        target = RenderableFace();
        for (unsigned k = 0; k < 3; ++k)
            target.indices[k] = source.GetVertex(k)->GetIndex();
        target.flags = static_cast<std::uint8_t>((source.IsSelected() ? RenderableFace::Selected : 0)
            | (source.IsFlat() ? 0 : RenderableFace::Smooth));
    }
    return true;
}

void GeometryObject::EndEditing_v2()
{
    if (!m_meshLibMeshBuilt || !m_meshLibMesh)
        return;
    if (!WriteBackMeshLibMesh(true, "GeometryObject::EndEditing_v2"))
        return;
    m_meshLibMesh->Clear();
    m_meshLibMeshBuilt = false;
    UpdateAfterMeshChange();
    RefreshSelectedFaceColours();
}

void GeometryObject::SaveEditing_v2()
{
    if (!m_meshLibMeshBuilt || !m_meshLibMesh)
        return;
    if (!WriteBackMeshLibMesh(false, "GeometryObject::SaveEditing_v2"))
        return;
    UpdateAfterMeshChange();
    RefreshSelectedFaceColours();
}

} // namespace Zelk::Geometry
