#include "zelk/geometry/GeometryObject.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/images/ColorAdjustment.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/Polygon.h"
#include "zelk/meshlib/Vertex.h"
#include "zelk/utils/Log.h"

#include <QDebug>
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

Math::Vector ToVector(const glm::dvec3& v)
{
    return Math::Vector(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z));
}

} // namespace

bool GeometryObject::WriteBackMeshLibMesh(bool closing, const char* debugName)
{
    MeshLib::Mesh& mesh = *m_meshLibMesh;
    mesh.TriangulatePolygons();
    const auto& sourceVertices = mesh.GetVertexList();
    const auto& sourcePolygons = mesh.GetPolygonList();
    // On failure the polygon mesh stays as it is, so the edit can still be closed later.
    if (!CreateVertices(static_cast<unsigned>(sourceVertices.size()))
        || !CreateFaces(static_cast<unsigned>(sourcePolygons.size()))) {
        Utils::Log("%s memory error", debugName);
        return false;
    }

    ColourSliders sliders;
    if (closing)
        sliders = ReadColourSliders();
    const int shift = std::abs(20 - sliders.contrast);
    const std::vector<glm::dvec3> normals = mesh.ComputeVertexNormals();
    RenderableVertex* vertices = GetVertices();
    for (std::size_t i = 0; i < sourceVertices.size(); ++i) {
        const MeshLib::Vertex& source = *sourceVertices[i];
        RenderableVertex& target = vertices[i];
        target = RenderableVertex();
        const glm::dvec3& p = source.GetPosition();
        target.position = Math::Point(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
        target.normal = ToVector(normals[i]);
        target.meshTag = source.GetLabel();
        if (!closing)
            continue;
        target.color = ToColor(source.GetColor(0));
        target.sourceColor = ToColor(source.GetColor(1));
        const Color& s = target.sourceColor;
        target.adjustedColor = Images::AdjustColor(s.GetRed(), s.GetGreen(), s.GetBlue(), sliders.gamma, shift,
            sliders.brightness);
        target.original = source.IsOriginal() ? 1 : 0;
    }

    RenderableFace* faces = GetFaces();
    for (std::size_t f = 0; f < sourcePolygons.size(); ++f) {
        const MeshLib::Polygon& source = *sourcePolygons[f];
        RenderableFace& target = faces[f];
        target = RenderableFace();
        for (unsigned k = 0; k < 3; ++k)
            target.indices[k] = source.GetVertex(k)->GetIndex();
        target.normal = ToVector(source.GetNormal());
        target.flags = static_cast<std::uint8_t>((source.IsSelected() ? RenderableFace::Selected : 0)
            | (source.IsFlat() ? 0 : RenderableFace::Smooth));
        if (f < 10)
            qDebug() << debugName << target.flags;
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
