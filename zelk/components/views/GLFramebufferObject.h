#pragma once

#include "zelk/components/views/GLWidget.h"
#include "zelk/components/views/PrintRender.h"
#include "zelk/math/Matrix.h"

#include <QGLFramebufferObject>

class QImage;
class QPainter;

namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

// Draws the current scene of a study from a standard direction into an offscreen buffer, without
// any widget: the pictures of the printed reports. Always orthographic. A context must be current
// while it is made and used; the study is not owned.
class GLFramebufferObject : public QGLFramebufferObject {
public:
    GLFramebufferObject(int width, int height, int viewDirection, float zoom);
    ~GLFramebufferObject() override;

    void SetStudy(Studies::Study* study) { m_study = study; }
    // How the buffer draws its pictures for print.
    const PrintRender& GetPrintRender() const { return m_printRender; }
    void SetPrintRender(const PrintRender& print) { m_printRender = print; }
    void SetSagittalRotation(float degrees) { m_sagittalRotation = degrees; }
    const GLWidget::CameraState& GetCameraState() const { return m_camera; }

    // Camera for a direction 0 to 9 with the zoom fitted; the final zoom for 0 to 5 and 9, else 0.
    float SetViewDirection(int direction);
    // Zoom to fit over every object type, with this buffer's matrices.
    void FitZoom();
    void GetViewMatrix(Math::Matrix& out, bool withRotation, bool withZoom, bool withTranslation) const;
    void SetupProjection();
    void SetupPixelProjection();

    // One frame into the bound buffer: the scene's objects and the ruler.
    void Render();
    // Binds, clears and renders the current tile, then releases.
    void RenderTile();
    void DrawRuler(QPainter* painter);

    // A new picture of width x height owned by the caller, assembled from tiles of the buffer's
    // size; null when it could not be made. pixelsPerUnit gets the buffer's pixels per scene unit.
    virtual QImage* RenderToImage(int width, int height, float& pixelsPerUnit);

    // The bound frame buffer's pixels, rows from the top; alpha kept or forced opaque.
    static QImage ReadPixels(int width, int height, bool keepAlpha);

private:
    Math::Matrix GetProjectionMatrix() const;

    Studies::Study* m_study = nullptr;
    GLWidget::CameraState m_camera;
    int m_viewDirection;
    float m_stereoEye = 0.0f;
    float m_sagittalRotation;
    float m_fitZoom;
    PrintRender m_printRender;
};

} // namespace Zelk::Components
