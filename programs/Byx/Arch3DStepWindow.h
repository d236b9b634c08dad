#pragma once

#include "programs/Byx/StepWindowFrame.h"

#include <QEvent>
#include <QImage>
#include <QString>

#include <vector>

class QLabel;
class QPainter;
class QScrollArea;
class QSlider;

namespace Older {
class IconToolButton;
}

namespace Byx {

struct OptionsRecord;
class Arch3DSurface;
class FreeMeasurePanel;

// The fifth step of a 3D-model project: the model's pictures seen from five sides (left, front,
// right and the two occlusal views), the lateral and front views blending the upper and lower arch
// pictures by their transparency bars, a zoom of 10 % to 300 %, and ten free measurements taken by
// dragging on the picture.
class Arch3DStepWindow : public StepWindowFrame {
    Q_OBJECT
public:
    // The picture tool bar's buttons.
    enum Tool { ToolLowerPicture = 2, ToolUpperPicture = 3, ToolRight = 4, ToolZoom100 = 8, ToolZoomIn = 9,
        ToolZoomOut = 10, ToolFront = 12, ToolLeft = 13, ToolTop = 14, ToolBottom = 15, ToolQerdan = 18, ToolFreeMeasure = 19 };
    static constexpr float kMinZoom = 0.1f;
    static constexpr float kMaxZoom = 3.f;

    Arch3DStepWindow(ProjectRecord& record, OptionsRecord& options, const QString& iniPath,
        const QString& programFolder, QWidget* parent = nullptr);

    // The view sizes from the case's pictures, the first view, the free measurements.
    void LoadProject();
    // The current view's picture composed from the case's pictures and shown at the zoom.
    void Display_All();
    void f_Zoom(float zoom);
    void ChangeLang();
    void Set_MisurazioneAttiva(int row);

    int IndiceVista() const { return m_view; }
    const QString& NomeVista() const { return m_viewName; }
    float Zoom() const { return m_zoom; }
    int PuntoCorrente() const { return m_point; }
    const QImage& ComposedView() const { return m_composed; }

    Older::IconToolButton* PictureTool(int index) const;
    QSlider* Transparency(int index) const { return m_transparency[index]; }
    QLabel* ZoomLabel() const { return m_lblZoom; }
    QLabel* MeasureLabel() const { return m_lblMisura; }
    QWidget* Surface() const;
    FreeMeasurePanel* Measures() const { return m_measures; }

protected:
    void showEvent(QShowEvent* event) override;
    void LayoutFrame() override;

private:
    friend class Arch3DSurface;
    void ToolClicked(int index);
    void PressView(int view);
    void SurfaceMouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, float x, float y);
    void DisegnaEtichetta();
    void ShowMeasureView(int row);
    void CreaProgettoQerdan();
    // The current free measurement, in free-measurement mode and when it belongs to the view shown.
    void DrawCurrentMeasure(QPainter& painter, float zoom) const;

    OptionsRecord& m_options;
    QWidget* m_toolbar = nullptr;
    std::vector<Older::IconToolButton*> m_tools;
    QSlider* m_transparency[2] = {};
    QLabel* m_transparencyLabels[2] = {};
    QLabel* m_lblZoom = nullptr;
    QLabel* m_lblInfo = nullptr;
    QScrollArea* m_frame = nullptr;
    Arch3DSurface* m_surface = nullptr;
    QLabel* m_lblMisura = nullptr;
    FreeMeasurePanel* m_measures = nullptr;

    int m_view = 3;
    QString m_viewName = QStringLiteral("top");
    bool m_showUpper = true;
    bool m_showLower = true;
    float m_zoom = 1.f;
    int m_point = -1;
    QString m_modalita;
    QImage m_composed;
};

} // namespace Byx
