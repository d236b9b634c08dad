#include "zelk/mesh/DepthMeasures.h"

#include "zelk/math/FloatMatrix.h"
#include "zelk/mesh/DepthRenderer.h"
#include "zelk/mesh/Mesh.h"
#include "zelk/mesh/MeshBox.h"
#include "zelk/mesh/MeshGeometry.h"

#include <QDebug>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <algorithm>
#include <cmath>

namespace Zelk::Mesh {

namespace {

const char* const kPenetrationVertexShader = "#version 120\n\nuniform mat4 uni_Matrix;\nuniform vec4 uni_Plane;\n\nvarying float pass_Depth;\n\nvoid main()\n{\n    gl_Position = uni_Matrix * gl_Vertex;\n    pass_Depth = dot(uni_Plane, gl_Vertex);\n}";
const char* const kPenetrationFragmentShader = "#version 120\n\nvarying float pass_Depth;\n\nvoid main()\n{\n    gl_FragColor = vec4(pass_Depth, 0.0f, 0.0f, 1.0f);\n}";
// The depth handed on is the corner's z, so the images hold heights along z in mesh units.
const char* const kOcclusionVertexShader = "#version 330\n\nuniform mat4 uni_Matrix;\n\nlayout(location = 0) in vec4 in_VertexCoord;\n\nout float pass_Depth;\n\nvoid main()\n{\n    gl_Position = uni_Matrix * in_VertexCoord;\n    pass_Depth = in_VertexCoord.z;\n}";
const char* const kOcclusionFragmentShader = "#version 330\n\nin float pass_Depth;\n\nout float out_Depth;\n\nvoid main()\n{\n    out_Depth = pass_Depth;\n}";

constexpr int kPenetrationImageSize = 512;
constexpr int kOcclusionImageSize = 4096;
// Half the extent of the penetration image, across and along the measuring direction.
constexpr float kPenetrationHalfExtent = 40.0f;

QOpenGLFunctions* CurrentFunctions()
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context) {
        qDebug() << "Depth measure needs a current OpenGL context";
        return nullptr;
    }
    return context->functions();
}

// Appends the live triangles' corners, each moved by matrix.
void AppendCorners(const Mesh& mesh, const Math::Matrix* matrix, std::vector<float>& corners)
{
    for (int t = 0; t < mesh.GetTriangleArraySize(); ++t) {
        const Triangle* tri = mesh.GetTriangle(t);
        if (tri->deleted)
            continue;
        for (int k : tri->vertices) {
            Math::Point p = mesh.GetVertexPosition(k);
            if (matrix)
                p.Transform(*matrix);
            corners.push_back(p.x);
            corners.push_back(p.y);
            corners.push_back(p.z);
        }
    }
}

// Every vertex moved by matrix, and the corners of the live triangles as vertex numbers: each
// vertex goes through the matrix and the vertex stage once however many triangles share it.
void AppendIndexed(const Mesh& mesh, const Math::Matrix& matrix, std::vector<float>& positions, std::vector<unsigned int>& indices)
{
    positions.reserve(3 * static_cast<std::size_t>(mesh.GetVertexArraySize()));
    for (int v = 0; v < mesh.GetVertexArraySize(); ++v) {
        Math::Point p = mesh.GetVertexPosition(v);
        p.Transform(matrix);
        positions.push_back(p.x);
        positions.push_back(p.y);
        positions.push_back(p.z);
    }
    indices.reserve(3 * static_cast<std::size_t>(mesh.GetTriangleArraySize()));
    for (int t = 0; t < mesh.GetTriangleArraySize(); ++t) {
        const Triangle* tri = mesh.GetTriangle(t);
        if (tri->deleted)
            continue;
        for (int k : tri->vertices)
            indices.push_back(static_cast<unsigned int>(k));
    }
}

// Images cleared to +-1e6; real depths stay far below that in magnitude.
DepthResult LeastDifference(const std::vector<float>& nearest, const std::vector<float>& farthest)
{
    constexpr float kCovered = 1e5f;
    DepthResult result;
    result.status = DepthStatus::NoContact;
    float least = 1e6f;
    for (std::size_t i = 0; i < nearest.size(); ++i) {
        if (nearest[i] < kCovered && farthest[i] > -kCovered) {
            least = std::min(least, nearest[i] - farthest[i]);
            result.status = DepthStatus::Measured;
        }
    }
    if (result.status == DepthStatus::Measured)
        result.distance = least;
    return result;
}

} // namespace

DepthResult CalculatePenetrationDept(const DepthObject& first, const DepthObject& second)
{
    QOpenGLFunctions* gl = CurrentFunctions();
    if (!gl || !first.mesh || !second.mesh)
        return DepthResult();

    // Measured pair after pair: the program and the small target stay with the context.
    DepthRenderer renderer(gl, DepthRenderer::Lifetime::Context);
    if (!renderer.BuildProgram(kPenetrationVertexShader, kPenetrationFragmentShader, DepthRenderer::VertexInput::FixedArray))
        return DepthResult();
    const int matrixLocation = renderer.GetUniformLocation("uni_Matrix");
    const int planeLocation = renderer.GetUniformLocation("uni_Plane");

    const Math::Vector n = NormalizeVector(Math::Vector(first.center - second.center));
    // Along z the usual helper axis is parallel to the line and gives no frame; use x there.
    Math::Vector helper(0.0f, 0.0f, 1.0f);
    if (n.Cross(helper).Length() < 0.01)
        helper = Math::Vector(1.0f, 0.0f, 0.0f);
    const Math::Vector right = NormalizeVector(n.Cross(helper));
    const Math::Vector up = NormalizeVector(right.Cross(n));

    // The window is centred on the two objects, not on the world origin.
    const Math::Point middle = (first.center + second.center) * 0.5f;
    Math::FloatMatrix translation, basis, scale, matrix;
    translation.SetTranslation(Math::Point(-middle.x, -middle.y, -middle.z));
    basis.SetBasis(right, up, n);
    const float s = 1.0f / kPenetrationHalfExtent;
    scale.SetScale(Math::Vector(s, s, s));
    Math::FloatMatrix::Multiply(matrix, basis, translation);
    Math::FloatMatrix::Multiply(matrix, scale, matrix);
    gl->glUniformMatrix4fv(matrixLocation, 1, GL_FALSE, matrix.m);
    gl->glUniform4f(planeLocation, n.x, n.y, n.z, -n.Dot(Math::Vector(second.center)));

    // A single-channel image reads back as it is stored; without RG formats three channels do.
    const auto channels = gl->hasOpenGLFeature(QOpenGLFunctions::TextureRGFormats) ? DepthRenderer::Channels::Red : DepthRenderer::Channels::Rgb;
    // One image for each object: both are drawn before either is read, so the reads wait once.
    if (!renderer.CreateTarget(kPenetrationImageSize, channels, 2))
        return DepthResult();

    std::vector<float> firstPositions, secondPositions;
    std::vector<unsigned int> firstIndices, secondIndices;
    AppendIndexed(*first.mesh, first.matrix, firstPositions, firstIndices);
    AppendIndexed(*second.mesh, second.matrix, secondPositions, secondIndices);
    // Only pixels both objects cover count, and no triangle reaches beyond its corners: the
    // rectangle of the first object's corners on the image (a pixel wider for rounding) holds every
    // pixel that can count, and the rest of the image is neither cleared, drawn nor read.
    float low[2] = { 1.0f, 1.0f }, high[2] = { -1.0f, -1.0f };
    std::vector<unsigned char> corner(firstPositions.size() / 3, 0);
    for (unsigned int v : firstIndices)
        corner[v] = 1;
    for (std::size_t v = 0; v < corner.size(); ++v) {
        if (!corner[v])
            continue;
        const Math::Point p = Math::FloatMatrix::TransformPoint(
            matrix, Math::Point(firstPositions[3 * v], firstPositions[3 * v + 1], firstPositions[3 * v + 2]));
        const float xy[2] = { p.x, p.y };
        for (int k = 0; k < 2; ++k) {
            low[k] = std::min(low[k], xy[k]);
            high[k] = std::max(high[k], xy[k]);
        }
    }
    const auto pixel = [](float ndc) { return (ndc + 1.0f) * 0.5f * static_cast<float>(kPenetrationImageSize); };
    if (low[0] <= high[0] && low[1] <= high[1]) {
        const int x = static_cast<int>(std::floor(pixel(std::max(low[0], -1.0f)))) - 2;
        const int y = static_cast<int>(std::floor(pixel(std::max(low[1], -1.0f)))) - 2;
        renderer.SetWindow(x, y, static_cast<int>(std::ceil(pixel(std::min(high[0], 1.0f)))) + 2 - x,
            static_cast<int>(std::ceil(pixel(std::min(high[1], 1.0f)))) + 2 - y);
    } else {
        renderer.SetWindow(0, 0, 0, 0);
    }
    std::vector<float> nearest, farthest;
    renderer.Draw(0, firstPositions, firstIndices, true);
    renderer.Draw(1, secondPositions, secondIndices, false);
    renderer.Read(0, nearest);
    renderer.Read(1, farthest);
    renderer.ReportErrors();
    return LeastDifference(nearest, farthest);
}

DepthResult CalculateOcclusion(const Mesh& first, const Mesh& second)
{
    QOpenGLFunctions* gl = CurrentFunctions();
    if (!gl)
        return DepthResult();
    qDebug() << reinterpret_cast<const char*>(glGetString(GL_VERSION));
    qDebug() << "RG texture formats:" << gl->hasOpenGLFeature(QOpenGLFunctions::TextureRGFormats);

    DepthRenderer renderer(gl);
    if (!renderer.BuildProgram(kOcclusionVertexShader, kOcclusionFragmentShader, DepthRenderer::VertexInput::Attribute0))
        return DepthResult();
    const int matrixLocation = renderer.GetUniformLocation("uni_Matrix");

    const Box a = GetBoundingBox(first);
    const Box b = GetBoundingBox(second);
    const auto axisScale = [](float min1, float max1, float min2, float max2) {
        const float e = std::max(std::fabs(std::max(max1, max2)), std::fabs(std::min(min1, min2)));
        return 1.0f / (e + 2.5f);
    };
    Math::FloatMatrix matrix;
    matrix.SetScale(Math::Vector(axisScale(a.minX, a.maxX, b.minX, b.maxX), axisScale(a.minY, a.maxY, b.minY, b.maxY),
            axisScale(a.minZ, a.maxZ, b.minZ, b.maxZ)));
    gl->glUniformMatrix4fv(matrixLocation, 1, GL_FALSE, matrix.m);

    if (!renderer.CreateTarget(kOcclusionImageSize, DepthRenderer::Channels::Red))
        return DepthResult();

    std::vector<float> corners;
    corners.reserve(9 * static_cast<std::size_t>(std::max(first.GetTriangleArraySize(), second.GetTriangleArraySize())));
    std::vector<float> nearest, farthest;
    AppendCorners(first, nullptr, corners);
    renderer.Render(corners, true, nearest);
    corners.clear();
    AppendCorners(second, nullptr, corners);
    renderer.Render(corners, false, farthest);
    renderer.ReportErrors();
    return LeastDifference(nearest, farthest);
}

} // namespace Zelk::Mesh
