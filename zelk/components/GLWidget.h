#pragma once

#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

#include <QGLWidget>
#include <QPoint>

namespace Zelk::Geometry {
class Geometry;
}
namespace Zelk::History {
class HistorySet;
}
namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

class BaseViewWidget;

// The 3D view: draws the current scene of a study with fixed-function OpenGL and turns it with the
// mouse. Owned by its layout (the owner, may be null); the study is not owned. GUI thread only.
class GLWidget : public QGLWidget {
    Q_OBJECT
public:
    // What undo saves and restores of a view.
    struct CameraState {
        float zoom = 1.0f; // scale after the base scale 0.05
        Math::Matrix rotation; // orientation of the scene in the view
        Math::Point translation; // pan in rotated scene units
        int viewMouseMode = 1; // 1 rotate, 2 translate, 3 scale
        int objectMouseMode = 1;
        bool upperJawShown = true;
        bool lowerJawShown = true;
        bool gridShown = false;
        int volumeSection = 0;
    };
    // 0 front, 1 back, 2 left, 3 right, 4 bottom, 5 top, 6 oblique.
    enum ViewDirection { Front = 0, Back = 1, Left = 2, Right = 3, Bottom = 4, Top = 5, Oblique = 6 };

    GLWidget(QWidget* parent, BaseViewWidget* ownerView, int viewDirection, float initialZoom, int index);
    ~GLWidget() override;

    // Binds the view to a study (null detaches it) and sets the camera for the direction.
    void SetStudy(Studies::Study* study, int viewDirection);
    // -1: the study's current scene.
    void SetGeometryIndex(int index) { m_geometryIndex = index; }
    Geometry::Geometry* GetGeometry() const;
    void SetRenderingEnabled(bool enabled) { m_renderingEnabled = enabled; }
    bool IsRenderingEnabled() const { return m_renderingEnabled; }
    int GetViewIndex() const { return m_viewIndex; }
    int GetInitialViewDirection() const { return m_initialViewDirection; }

    const CameraState& GetCameraState() const { return m_camera; }
    // Pan, rotation as three angles in degrees, zoom.
    void GetCamera(Math::Point& translation, Math::Point& rotationAngles, float& zoom) const;
    void SetViewDirection(int direction, bool repaint = true);
    void ResetView(History::HistorySet* set);
    // Grows the zoom until the shown objects fill the view, then centres them; nothing for an
    // empty or flat scene.
    void FitZoom();

    // Projection times modelview, without a GL context; the matrix picking and overlays unproject with.
    void GetViewMatrix(Math::Matrix& out, bool withRotation, bool withZoom, bool withTranslation) const;
    // Loads this view's projection and base modelview; the view's context must be current.
    void SetupProjection();
    void SetupPixelProjection();
    // Pixel to normalised view coordinates with integer half sizes: in a 101 x 101 view (0, 0) is (-1, 1).
    void ToNormalized(int x, int y, float& nx, float& ny) const;
    static bool GetPickRay(float nx, float ny, const Math::Matrix& viewMatrix, Math::Point& nearPoint,
        Math::Point& farPoint);

    // Draws one frame of the scene; the context must be current and the viewport set.
    void OGLRender();
    // Renders a frame into the back buffer and reads it back (device pixels).
    QImage ScreenShot();

signals:
    void FocusIn(Zelk::Components::GLWidget* view);
    void DoubleClick(Zelk::Components::GLWidget* view);

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    Math::Matrix GetProjectionMatrix() const;
    void RenderFrame();
    void PaintSceneFrame(Geometry::Geometry& scene);

    BaseViewWidget* m_owner;
    Studies::Study* m_study = nullptr;
    int m_viewIndex;
    int m_geometryIndex = -1;
    int m_initialViewDirection;
    bool m_renderingEnabled = true;
    CameraState m_camera;
    float m_fitZoom;
    float m_sagittalRotation = 0.0f;
    // The camera was set before the view had a size; the first resize fits it again.
    bool m_fitPending = false;
    bool m_leftDragActive = false;
    QPoint m_lastMousePosition;
};

} // namespace Zelk::Components
