#pragma once

// A scene in cephalometry mode with its X-ray picture drawn into an offscreen frame, seen from the
// side, for the tests of picking and dragging on the picture.
#include "PaintFrame.h"
#include "SceneEventRecorder.h"

#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/images/InternalImage.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Vector.h"

#include "support/GLContext.h"
#include "support/SceneParameters.h"

#include <QBuffer>
#include <QImage>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace CephalometrySceneTest {

using Zelk::Cephalometry::Cephalometry;
using Zelk::Geometry::Geometry;
using Zelk::History::HistoryManager;
using Zelk::Images::InternalImage;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using Zelk::Math::Vector;
using PaintFrame::kSize;

// Records the live-table requests beside the usual broadcast.
class TracingObserver : public SceneTest::SceneEventRecorder {
public:
    void UpdateCephalometryLiveTable(bool) override { events.push_back("LiveTable"); }
};

inline std::string EncodedPicture(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Looks along -x at the picture plane x = 0: screen x is scene y / 20, screen y is scene z / 20.
inline Matrix SideView()
{
    Matrix view;
    for (double& v : view.m)
        v = 0.0;
    view.m[1 * 4 + 0] = 0.05;
    view.m[2 * 4 + 1] = 0.05;
    view.m[0 * 4 + 2] = 0.05;
    view.m[15] = 1.0;
    return view;
}

// A scene in cephalometry mode whose X-ray picture (80 x 40 pixels, 20 x 10 units) is drawn,
// traced with two user points.
class GeometryCephalometryGLTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        ASSERT_TRUE(m_gl.IsValid()) << m_gl.Error().toStdString();
        ASSERT_TRUE(m_gl.MakeCurrent());
        ASSERT_TRUE(PaintFrame::BindClearedFrame(m_fbo));
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadMatrixd(m_view.Data());

        auto* picture = new InternalImage();
        const std::string bytes = EncodedPicture(80, 40, QColor(200, 200, 200));
        picture->Allocate(bytes.size(), L"ceph", L"");
        picture->GetData() = bytes;
        auto tracing = std::make_unique<Cephalometry>();
        tracing->GetPoints().resize(2);
        tracing->SetCurrentPointIndex(0);
        m_tracing = tracing.get();
        picture->SetCephalometry(std::move(tracing));
        m_scene.InsertInternalImage(picture, -1);
        SceneTest::EditParameters(m_scene, [&](auto& p) { p.xrayIndex = 0; });
        m_scene.SetCephalometryMode(true, false, nullptr);
        m_scene.InvalidateXRayTexture();
        m_scene.PaintXRayPictures();
        m_scene.AddObserver(&m_events);
    }
    void TearDown() override
    {
        if (m_fbo)
            m_fbo->release();
        HistoryManager::Instance().Clear();
    }
    // Screen point of the scene point (0, y, z).
    static Point Screen(float y, float z) { return Point(y * 0.05f, z * 0.05f, 0.0f); }
    void Drag(const Point& from, const Point& to, int moves)
    {
        for (int i = 0; i < moves; ++i) {
            const float a = float(i) / moves, b = float(i + 1) / moves;
            m_scene.MoveAdditionalPoint(
                m_view, from + (to - from) * a, from + (to - from) * b, Vector(0, 0, 0), i == 0);
        }
        m_scene.MoveAdditionalPointFinished();
    }
    static QColor Pixel(float sx, float sy)
    {
        GLubyte rgba[4] = {};
        glReadPixels(static_cast<int>((sx + 1.0f) / 2.0f * kSize),
            static_cast<int>((sy + 1.0f) / 2.0f * kSize), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return QColor(rgba[0], rgba[1], rgba[2]);
    }

    ZelkTest::GLContext m_gl;
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
    Geometry m_scene;
    TracingObserver m_events;
    Cephalometry* m_tracing = nullptr;
    const Matrix m_view = SideView();
};

} // namespace CephalometrySceneTest
