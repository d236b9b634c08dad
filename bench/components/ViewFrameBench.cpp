// Frame time of the 3D view on a scene of one closed mesh (a torus of 1M triangles by default).
// Run under an X server, e.g.
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench-bin/zelk_view_frame_bench [triangles] [frames]
// Prints the median, fastest and slowest frame in milliseconds.

#include "zelk/components/GLWidget.h"
#include "zelk/components/OneViewWidget.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/studies/Study.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A torus of rings x segments quads, two triangles each, wound as the scene's meshes are.
void FillTorus(Zelk::Geometry::GeometryObject& object, unsigned rings, unsigned segments)
{
    object.CreateVertices(rings * segments);
    object.CreateFaces(rings * segments * 2);
    auto* vertices = object.GetVertices();
    for (unsigned i = 0; i < rings; ++i) {
        const double u = 2.0 * M_PI * i / rings;
        for (unsigned j = 0; j < segments; ++j) {
            const double v = 2.0 * M_PI * j / segments;
            const double r = 20.0 + 6.0 * std::cos(v);
            vertices[i * segments + j].position = Zelk::Math::Point(
                float(r * std::cos(u)), float(r * std::sin(u)), float(6.0 * std::sin(v)));
        }
    }
    auto* faces = object.GetFaces();
    unsigned f = 0;
    for (unsigned i = 0; i < rings; ++i) {
        for (unsigned j = 0; j < segments; ++j) {
            const unsigned a = i * segments + j;
            const unsigned b = ((i + 1) % rings) * segments + j;
            const unsigned c = ((i + 1) % rings) * segments + (j + 1) % segments;
            const unsigned d = i * segments + (j + 1) % segments;
            const unsigned quads[2][3] = { { a, c, b }, { a, d, c } };
            for (const auto& q : quads) {
                for (int k = 0; k < 3; ++k)
                    faces[f].indices[k] = q[k];
                ++f;
            }
        }
    }
    object.CalculateNormals();
    object.CalculateBoundBoxLimits();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("LIBGL_ALWAYS_SOFTWARE"))
        qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    QApplication application(argc, argv);
    const long triangles = argc > 1 ? std::atol(argv[1]) : 1000000;
    const int frames = argc > 2 ? std::atoi(argv[2]) : 100;
    const unsigned segments = 500;
    const unsigned rings = std::max<unsigned>(3, static_cast<unsigned>(triangles / (2 * segments)));

    Zelk::Studies::Study study(true);
    Zelk::Geometry::Geometry* scene = study.GetGeometry(0);
    auto* object = new Zelk::Geometry::GeometryObject(scene, false, scene);
    scene->AdoptObject(object);
    object->SetType(0);
    object->GetObjectParameters().color = Zelk::Geometry::Color(0.9f, 0.8f, 0.7f, 1.0f);
    FillTorus(*object, rings, segments);

    Zelk::Components::OneViewWidget layout(nullptr);
    layout.resize(800, 600);
    layout.show();
    if (!QTest::qWaitForWindowExposed(&layout)) {
        std::fprintf(stderr, "The view could not be shown\n");
        return 1;
    }
    layout.EnsureViews();
    layout.SetStudy(&study);
    Zelk::Components::GLWidget* view = layout.GetViews().front();
    QTest::qWait(50);
    // The first frame builds the vertex buffers; it is not counted.
    view->updateGL();
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(frames));
    QElapsedTimer timer;
    for (int i = 0; i < frames; ++i) {
        timer.start();
        view->updateGL();
        glFinish();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("triangles %u, view %dx%d, frames %d: median %.2f ms, fastest %.2f ms, slowest %.2f ms\n",
        object->GetFaceCount(), view->width(), view->height(), frames, times[times.size() / 2], times.front(),
        times.back());
    return 0;
}
