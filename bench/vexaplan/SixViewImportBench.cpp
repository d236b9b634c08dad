// From the import dialog's OK to the first frame with the model in every view, in the six-view and
// in the one-view layout, for a large binary STL, against the import alone of the same file in the
// same run; each a median of three runs (or of RUNS). The floor beside them: the software renderer
// alone drawing the same indexed mesh, in the same order and GL state, into six viewports of a view's
// size in one bare window, and into one of the one-view size. Run under an X server:
//   xvfb-run -a -s "-screen 0 1600x1200x24" bench-bin/vexaplan_six_view_import_bench FILE.stl [RUNS]
// (bench-bin/meshlib_load --generate FILE.stl writes a closed mesh of 2 million triangles).
#include "FirstFrameWatch.h"

#include "mainwindow/MainWindow.h"

#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryImport.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/TriangleDrawOrder.h"
#include "zelk/geometry/importers/ImportOptions.h"
#include "zelk/math/RenderableFace.h"
#include "zelk/math/RenderableVertex.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <GL/gl.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Vexa::MainWindow;
using VexaBench::BenchDialogs;
using VexaBench::FirstFrameWatch;

// Milliseconds from OK to the first frame with the model in every view of the layout; negative on
// failure. viewSize gets the size of the layout's first view in device pixels.
double OkToFirstFrame(const QString& path, MainWindow::Action layoutAction,
    MainWindow::LayoutIndex layoutIndex, QSize& viewSize)
{
    BenchDialogs dialogs(path, false);
    Zelk::Components::UserDialogs::SetCurrent(&dialogs);
    double result = -1.0;
    {
        MainWindow window;
        window.resize(1500, 1000);
        window.show();
        if (QTest::qWaitForWindowExposed(&window)) {
            window.NewModelFileActionTrigered();
            window.GetAction(layoutAction)->trigger();
            QTest::qWait(200);
            Zelk::Components::BaseViewWidget* layout = window.GetLayout(layoutIndex);
            if (layout && window.GetCurrentLayout() == layout && !layout->GetViews().empty()) {
                const QWidget* view = layout->GetViews().front();
                viewSize = view->size() * view->devicePixelRatioF();
                FirstFrameWatch watch(window, dialogs);
                window.GetModelImportAction(MainWindow::ModelImport)->trigger();
                if (VexaBench::WaitForFirstFrames(watch, dialogs)) {
                    result = watch.GetMilliseconds();
                    VexaBench::PrintFirstFrames("OK to the first frame with the model", watch);
                }
            }
        }
    }
    Zelk::Components::UserDialogs::SetCurrent(nullptr);
    return result;
}

double ImportAlone(const QString& path)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    QElapsedTimer timer;
    timer.start();
    if (!Zelk::Geometry::ImportGeometryObjects(scene, path.toStdWString(),
            Zelk::Geometry::Importers::ImportOptions(), nullptr, -1, std::wstring(), nullptr, false))
        return -1.0;
    return timer.nsecsElapsed() / 1e6;
}

// The imported mesh as the views draw it: shared vertices placed and faces ordered as the object's
// vertex buffer does it, a face that is not smooth with corners of its own.
struct FloorMesh {
    std::vector<float> positions, normals;
    std::vector<std::uint32_t> indices;
    float centre[3] = { 0.0f, 0.0f, 0.0f };
    float radius = 1.0f;
    double orderMilliseconds = 0.0;
};

bool MakeFloorMesh(const QString& path, FloorMesh& mesh)
{
    using namespace Zelk::Geometry;
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    if (!ImportGeometryObjects(scene, path.toStdWString(), Importers::ImportOptions(), nullptr, -1,
            std::wstring(), nullptr, false))
        return false;
    const GeometryObject* object = nullptr;
    for (const auto* item : ItemsOf(scene).GetObjects())
        if (const auto* candidate = dynamic_cast<const GeometryObject*>(item))
            if (candidate->GetFaceCount() > 0)
                object = candidate;
    if (!object || !object->GetVertices() || !object->GetFaces())
        return false;
    const unsigned vertexCount = object->GetVertexCount(), faceCount = object->GetFaceCount();
    const RenderableVertex* vertices = object->GetVertices();
    const RenderableFace* faces = object->GetFaces();
    QElapsedTimer timer;
    timer.start();
    const TriangleDrawOrder order = MakeTriangleDrawOrder(faces, faceCount, vertices, vertexCount);
    mesh.orderMilliseconds = timer.nsecsElapsed() / 1e6;
    mesh.positions.assign(3 * std::size_t(vertexCount), 0.0f);
    mesh.normals.assign(3 * std::size_t(vertexCount), 0.0f);
    mesh.indices.assign(3 * std::size_t(faceCount), 0u);
    float low[3] = { FLT_MAX, FLT_MAX, FLT_MAX }, high[3] = { -FLT_MAX, -FLT_MAX, -FLT_MAX };
    for (unsigned v = 0; v < vertexCount; ++v) {
        const float p[3] = { vertices[v].position.x, vertices[v].position.y, vertices[v].position.z };
        const float n[3] = { vertices[v].normal.x, vertices[v].normal.y, vertices[v].normal.z };
        for (int a = 0; a < 3; ++a) {
            mesh.positions[3 * std::size_t(order.vertexPlaces[v]) + a] = p[a];
            mesh.normals[3 * std::size_t(order.vertexPlaces[v]) + a] = n[a];
            low[a] = std::min(low[a], p[a]);
            high[a] = std::max(high[a], p[a]);
        }
    }
    for (unsigned f = 0; f < faceCount; ++f) {
        const RenderableFace& face = faces[f];
        for (int k = 0; k < 3; ++k) {
            std::uint32_t drawn = order.vertexPlaces[face.indices[k]];
            if (!(face.flags & RenderableFace::Smooth)) {
                drawn = static_cast<std::uint32_t>(mesh.positions.size() / 3);
                const Zelk::Math::Point& p = vertices[face.indices[k]].position;
                mesh.positions.insert(mesh.positions.end(), { p.x, p.y, p.z });
                mesh.normals.insert(mesh.normals.end(), { face.normal.x, face.normal.y, face.normal.z });
            }
            mesh.indices[3 * std::size_t(order.facePlaces[f]) + k] = drawn;
        }
    }
    float extent = 0.0f;
    for (int a = 0; a < 3; ++a) {
        mesh.centre[a] = 0.5f * (low[a] + high[a]);
        extent += (high[a] - low[a]) * (high[a] - low[a]);
    }
    mesh.radius = std::max(1e-6f, 0.5f * std::sqrt(extent));
    return true;
}

// The views' fixed-function state: two white lights from the front and the back, the material's
// diffuse colour from the current colour, normalised normals, back faces culled, depth test, blending.
void SetFloorState()
{
    const GLfloat front[4] = { 0.0f, 0.0f, 100.0f, 0.0f }, back[4] = { 0.0f, 0.0f, -100.0f, 0.0f };
    const GLfloat none[4] = { 0.0f, 0.0f, 0.0f, 0.0f }, white[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_POSITION, front);
    glLightfv(GL_LIGHT1, GL_POSITION, back);
    for (GLenum light : { GL_LIGHT0, GL_LIGHT1 }) {
        glLightfv(light, GL_AMBIENT, none);
        glLightfv(light, GL_DIFFUSE, white);
        glLightfv(light, GL_SPECULAR, white);
        glEnable(light);
    }
    glMaterialfv(GL_FRONT, GL_SPECULAR, none);
    glMaterialfv(GL_FRONT, GL_AMBIENT, none);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, white);
    glMaterialf(GL_FRONT, GL_SHININESS, 128.0f);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
    glEnable(GL_LIGHTING);
    glEnable(GL_NORMALIZE);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0.3f, 0.3f, 0.35f, 1.0f);
    glColor4f(0.9f, 0.85f, 0.8f, 1.0f);
}

// Frames of the bare window: each clears and draws the mesh into `viewports` viewports of viewSize,
// the six views' directions in turn, and ends with the swap. Milliseconds of each frame, the first
// one with the shaders' compiling; empty on failure.
std::vector<double> DrawFloorFrames(const FloorMesh& mesh, QSize viewSize, int viewports, int frames)
{
    const int columns = viewports > 1 ? 3 : 1, rows = (viewports + columns - 1) / columns;
    QSurfaceFormat format;
    format.setDepthBufferSize(24);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    QWindow window;
    window.setSurfaceType(QSurface::OpenGLSurface);
    window.setFormat(format);
    window.resize(columns * viewSize.width(), rows * viewSize.height());
    window.show();
    QOpenGLContext context;
    context.setFormat(format);
    std::vector<double> times;
    if (!QTest::qWaitForWindowExposed(&window) || !context.create() || !context.makeCurrent(&window))
        return times;
    QOpenGLFunctions* gl = context.functions();
    GLuint names[3] = { 0, 0, 0 };
    gl->glGenBuffers(3, names);
    gl->glBindBuffer(GL_ARRAY_BUFFER, names[0]);
    gl->glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.positions.size() * sizeof(float)),
        mesh.positions.data(), GL_STATIC_DRAW);
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
    gl->glBindBuffer(GL_ARRAY_BUFFER, names[1]);
    gl->glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.normals.size() * sizeof(float)), mesh.normals.data(),
        GL_STATIC_DRAW);
    glNormalPointer(GL_FLOAT, 0, nullptr);
    gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, names[2]);
    gl->glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(std::uint32_t)),
        mesh.indices.data(), GL_STATIC_DRAW);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    SetFloorState();
    const GLfloat turns[6][4] = { { 0, 0, 1, 0 }, { 180, 0, 1, 0 }, { 90, 0, 1, 0 }, { -90, 0, 1, 0 },
        { 90, 1, 0, 0 }, { -90, 1, 0, 0 } };
    const double aspect = double(viewSize.width()) / std::max(1, viewSize.height());
    const GLuint lastVertex = GLuint(mesh.positions.size() / 3 - 1);
    for (int frame = 0; frame < frames; ++frame) {
        QElapsedTimer timer;
        timer.start();
        for (int v = 0; v < viewports; ++v) {
            const int x = (v % columns) * viewSize.width(), y = (v / columns) * viewSize.height();
            glViewport(x, y, viewSize.width(), viewSize.height());
            glScissor(x, y, viewSize.width(), viewSize.height());
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glMatrixMode(GL_PROJECTION);
            glLoadIdentity();
            // The mesh's bounding sphere fills 80 % of the viewport's height.
            const double r = mesh.radius / 0.8;
            glOrtho(-aspect * r, aspect * r, -r, r, -2.0 * r, 2.0 * r);
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();
            glRotatef(turns[v % 6][0], turns[v % 6][1], turns[v % 6][2], turns[v % 6][3]);
            glTranslatef(-mesh.centre[0], -mesh.centre[1], -mesh.centre[2]);
            glDrawRangeElements(
                GL_TRIANGLES, 0, lastVertex, GLsizei(mesh.indices.size()), GL_UNSIGNED_INT, nullptr);
        }
        context.swapBuffers(&window);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    gl->glDeleteBuffers(3, names);
    context.doneCurrent();
    return times;
}

// The software renderer's raster threads: Mesa names them llvmpipe-N.
int CountRasterThreads()
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("llvmpipe"))
            ++count;
    }
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: vexaplan_six_view_import_bench FILE.stl [RUNS]\n");
        return 2;
    }
    QTemporaryDir scratch;
    VexaBench::UseScratchEnvironment(scratch);
    QApplication application(argc, argv);
    VexaBench::SilenceProgram();
    const QString path = QString::fromLocal8Bit(argv[1]);

    std::vector<double> imports, six, one;
    QSize sixViewSize, oneViewSize;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    for (int run = 0; run < runs; ++run) {
        imports.push_back(ImportAlone(path));
        six.push_back(OkToFirstFrame(path, MainWindow::Action::SixView, MainWindow::SixView, sixViewSize));
        one.push_back(OkToFirstFrame(path, MainWindow::Action::OneView, MainWindow::OneView, oneViewSize));
        if (imports.back() < 0 || six.back() < 0 || one.back() < 0) {
            std::fprintf(stderr, "the import or its first frame failed\n");
            return 1;
        }
    }
    const double import = VexaBench::Median(imports);
    const double sixFrame = VexaBench::Median(six), oneFrame = VexaBench::Median(one);
    std::printf(
        "import alone %.0f ms; OK to the first frame with the model: six views %.0f ms (%.2fx the import), "
        "one view %.0f ms (%.2fx)\n",
        import, sixFrame, sixFrame / import, oneFrame, oneFrame / import);

    FloorMesh mesh;
    if (!MakeFloorMesh(path, mesh)) {
        std::fprintf(stderr, "the floor's mesh could not be made\n");
        return 1;
    }
    // A warm-up frame first: the compiling of the shaders is not the floor.
    const int floorFrames = 1 + runs;
    std::vector<double> sixFloor = DrawFloorFrames(mesh, sixViewSize, 6, floorFrames);
    const int threads = CountRasterThreads();
    std::vector<double> oneFloor = DrawFloorFrames(mesh, oneViewSize, 1, floorFrames);
    if (sixFloor.size() != std::size_t(floorFrames) || oneFloor.size() != std::size_t(floorFrames)) {
        std::fprintf(stderr, "the floor's window could not be drawn\n");
        return 1;
    }
    const double sixFirst = sixFloor.front(), oneFirst = oneFloor.front();
    sixFloor.erase(sixFloor.begin());
    oneFloor.erase(oneFloor.begin());
    const double sixWarm = VexaBench::Median(sixFloor), oneWarm = VexaBench::Median(oneFloor);
    std::printf("the draw order of the mesh alone: %.0f ms\n", mesh.orderMilliseconds);
    std::printf(
        "floor, the renderer alone (%zu indices, %zu vertices; %d llvmpipe raster threads): six viewports "
        "of %dx%d %.0f ms a frame (%.0f a viewport; the first frame %.0f), one of %dx%d %.0f ms "
        "(the first %.0f); the six views' time less the import and the floor: %.0f ms\n",
        mesh.indices.size(), mesh.positions.size() / 3, threads, sixViewSize.width(), sixViewSize.height(),
        sixWarm, sixWarm / 6.0, sixFirst, oneViewSize.width(), oneViewSize.height(), oneWarm, oneFirst,
        sixFrame - import - sixWarm);
    return 0;
}
