// Frame time of the 3D view on a scene of one closed mesh (a torus of 1M triangles by default).
// Run under an X server, e.g.
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench-bin/zelk_view_frame_bench [triangles] [frames]
// Prints the median, fastest and slowest frame in milliseconds.

#include "bench/support/BenchShapes.h"

#include "zelk/components/views/GLWidget.h"
#include "zelk/components/views/OneViewWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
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
    auto* object = new Zelk::Geometry::GeometryObject(scene, false, NamedMatricesOf(scene));
    ItemsOf(*scene).AdoptObject(object);
    object->SetType(0);
    object->GetObjectParameters().color = Zelk::Geometry::Color(0.9f, 0.8f, 0.7f, 1.0f);
    ZelkBench::TorusShape torus;
    torus.clockwiseOutside = true;
    ZelkBench::FillTorus(*object, rings, segments, torus);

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
