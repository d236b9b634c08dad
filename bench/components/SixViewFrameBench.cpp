// Frame time of the six-view layout against the one-view layout on the same scene of two jaws
// (two tori of 300k triangles each by default), and the time of a 2400 x 1600 picture of the six
// views. The six views share the jaws' vertex buffers, so a six-view frame should cost at most
// about six one-view frames. Run under an X server, e.g.
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench-bin/zelk_six_view_frame_bench [triangles] [frames]

#include "bench/support/BenchShapes.h"

#include "zelk/components/views/GLWidget.h"
#include "zelk/components/views/OneViewWidget.h"
#include "zelk/components/views/SixViewWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/studies/Study.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Median milliseconds of drawing every view of the layout once.
double MedianFrame(Zelk::Components::BaseViewWidget& layout, int frames)
{
    const std::vector<Zelk::Components::GLWidget*>& views = layout.GetViews();
    // The first frame builds the vertex buffers; it is not counted.
    for (Zelk::Components::GLWidget* view : views)
        view->updateGL();
    glFinish();
    std::vector<double> times;
    QElapsedTimer timer;
    for (int i = 0; i < frames; ++i) {
        timer.start();
        for (Zelk::Components::GLWidget* view : views)
            view->updateGL();
        glFinish();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

bool ShowLayout(Zelk::Components::BaseViewWidget& layout, Zelk::Studies::Study& study, int width, int height)
{
    layout.resize(width, height);
    layout.show();
    if (!QTest::qWaitForWindowExposed(&layout))
        return false;
    layout.EnsureViews();
    layout.SetStudy(&study);
    QTest::qWait(50);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("LIBGL_ALWAYS_SOFTWARE"))
        qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    QApplication application(argc, argv);
    const long triangles = argc > 1 ? std::atol(argv[1]) : 300000;
    const int frames = argc > 2 ? std::atoi(argv[2]) : 30;
    const unsigned segments = 500;
    const unsigned rings = std::max<unsigned>(3, static_cast<unsigned>(triangles / (2 * segments)));

    Zelk::Studies::Study study(true);
    Zelk::Geometry::Geometry* scene = study.GetGeometry(0);
    unsigned faces = 0;
    for (const unsigned type : { 0u, 0x10000u }) {
        auto* jaw = new Zelk::Geometry::GeometryObject(scene, false, NamedMatricesOf(scene));
        ItemsOf(*scene).AdoptObject(jaw);
        jaw->SetType(type);
        jaw->GetObjectParameters().color = Zelk::Geometry::Color(0.9f, 0.8f, 0.7f, 1.0f);
        ZelkBench::TorusShape torus;
        torus.clockwiseOutside = true;
        torus.cx = type == 0 ? -15.0f : 15.0f;
        ZelkBench::FillTorus(*jaw, rings, segments, torus);
        faces = jaw->GetFaceCount();
    }

    // One view of the size of one of the six.
    Zelk::Components::OneViewWidget one(nullptr);
    if (!ShowLayout(one, study, 400, 400)) {
        std::fprintf(stderr, "The one-view layout could not be shown\n");
        return 1;
    }
    const double oneFrame = MedianFrame(one, frames);
    one.hide();

    Zelk::Components::SixViewWidget six(nullptr);
    if (!ShowLayout(six, study, 3 * 400 + 2, 2 * 400 + 1)) {
        std::fprintf(stderr, "The six-view layout could not be shown\n");
        return 1;
    }
    const double sixFrame = MedianFrame(six, frames);
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QImage> picture(six.ScreenShot(2400, 1600));
    const double pictureTime = timer.nsecsElapsed() / 1e6;
    if (!picture) {
        std::fprintf(stderr, "The six-view picture could not be made\n");
        return 1;
    }
    std::printf("two jaws of %u triangles, frames %d: one view %dx%d median %.2f ms, six views median %.2f ms "
                "(%.2f times), picture 2400x1600 %.1f ms\n",
        faces, frames,
        one.GetViews().front()->width(), one.GetViews().front()->height(), oneFrame, sixFrame, sixFrame / oneFrame,
        pictureTime);
    return 0;
}
