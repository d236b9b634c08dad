#pragma once

#include "programs/Byx/StepWindowFrame.h"

#include "programs/Byx/ProjectRecord.h"

#include <QEvent>
#include <QImage>
#include <QString>

#include <array>
#include <memory>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QPainter;
class QPushButton;
class QScrollArea;
class QSlider;
class QTableWidget;

namespace Older {
class IconToolButton;
}

namespace Byx {

struct OptionsRecord;
class Arch3DSurface;
class DebugToolsWindow;
class FreeMeasurePanel;
class ToothWidthTableWindow;

// The fifth step of a 3D-model project: the model's pictures seen from five sides (left, front,
// right and the two occlusal views), the lateral and front views blending the upper and lower arch
// pictures by their transparency bars, a zoom of 10 % to 300 %, and ten free measurements taken by
// dragging on the picture. The step list leads through the heights and curves of the two 3D arches,
// which are drawn over the pictures with their teeth, and ends in their export into the 3D model.
class Arch3DStepWindow : public StepWindowFrame {
    Q_OBJECT
public:
    // The picture tool bar's buttons.
    enum Tool { ToolLowerPicture = 2, ToolUpperPicture = 3, ToolRight = 4, ToolZoom100 = 8, ToolZoomIn = 9,
        ToolZoomOut = 10, ToolFront = 12, ToolLeft = 13, ToolTop = 14, ToolBottom = 15, ToolExport = 16,
        ToolQerdan = 18, ToolFreeMeasure = 19, ToolOpenModel = 20, ToolTeethChart = 21 };
    // The step list's columns.
    enum StepColumn { ColPicture = 0, ColKey = 1, ColCaption = 2, ColStepPicture = 3, ColView = 4, ColState = 5,
        ColPoint = 6, StepColumns = 7 };
    static constexpr float kMinZoom = 0.1f;
    static constexpr float kMaxZoom = 3.f;

    Arch3DStepWindow(ProjectRecord& record, OptionsRecord& options, const QString& iniPath,
        const QString& programFolder, QWidget* parent = nullptr);
    ~Arch3DStepWindow() override;

    // The view sizes from the case's pictures, the first view, the free measurements.
    void LoadProject();
    // The current view's picture composed from the case's pictures and shown at the zoom.
    void Display_All();
    void f_Zoom(float zoom);
    void ChangeLang();
    void Set_MisurazioneAttiva(int row);
    // Selects a step row and runs it; a row past the list is ignored.
    void EvidenziaRiga(int row);
    // The view button of that name ("arco": the export).
    void PressButton(const QString& name);
    // Writes the arches into the case's 3D model and shows the model.
    void Esporta_Arco();
    // What the drawing surface shows: the view at the zoom with the arches over it.
    QImage ShownPicture();

    int IndiceVista() const { return m_view; }
    const QString& NomeVista() const { return m_viewName; }
    float Zoom() const { return m_zoom; }
    int PuntoCorrente() const { return m_point; }
    const QImage& ComposedView() const { return m_composed; }
    const QString& AzioneCorrente() const { return m_azione; }
    int RigaCorrente() const { return m_row; }

    Older::IconToolButton* PictureTool(int index) const;
    QSlider* Transparency(int index) const { return m_transparency[index]; }
    QLabel* ZoomLabel() const { return m_lblZoom; }
    QLabel* MeasureLabel() const { return m_lblMisura; }
    QWidget* Surface() const;
    FreeMeasurePanel* Measures() const { return m_measures; }
    QTableWidget* StepGrid() const { return m_steps; }
    QTableWidget* TypeGrid() const { return m_types; }
    QLabel* Pointer(int index) const { return m_pointers[std::size_t(index)]; }
    QCheckBox* HideArcs() const { return m_hideArcs; }
    QPushButton* LineWidthButton(int index) const { return m_modify[index == 2 ? 0 : 1]; }
    QPushButton* DebugButton() const { return m_debugButton; }
    ToothWidthTableWindow* TeethChart() const { return m_teethChart.get(); }

protected:
    void showEvent(QShowEvent* event) override;
    void LayoutFrame() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    void FillStepList();
    void HFGrid_Click(int row);
    void HFGrid_LeaveCell(int row);
    void HFGridTipi_Click(int row);
    void ElaboraAzione();
    // Centres the labels on the handles' ends in the view, projected with the picture size of sizeView
    // (-1: the view's own).
    void ShowPointers(const std::vector<int>& labels, const std::vector<std::array<int, 2>>& handles, int view,
        int sizeView = -1);
    void PointerMoved(int index, QPoint position);
    // The arches of the view, the handles being shaped, the selected point and the teeth: Paint.
    void Paint(QPainter& painter, float zoom);
    void DrawLinea(QPainter& painter, const PointXYZ& a, const PointXYZ& b, QColor colour, bool ends, float zoom) const;
    void DrawSegment(QPainter& painter, bool upper, int segment, bool reversed, bool polygon, float zoom);
    void DrawTeeth(QPainter& painter, bool upper, float zoom);
    // The arch of the occlusal view bent by the canine offset: black, its offset points red and the
    // ends of its bends yellow.
    void DrawCanineOffsetArch(QPainter& painter, bool upper, float zoom);
    // Places the bar's tools in rows as wide as given, the next row begun where one is full, and
    // the switches under them; gives the bar's height.
    int LayoutToolbar(int width);

    OptionsRecord& m_options;
    QWidget* m_toolbar = nullptr;
    std::vector<Older::IconToolButton*> m_tools;
    // The bar's first rows in their order: a tool, or a transparency label with its slider under it.
    std::vector<std::pair<QWidget*, QWidget*>> m_barItems;
    QSlider* m_transparency[2] = {};
    QLabel* m_transparencyLabels[2] = {};
    QLabel* m_lblZoom = nullptr;
    QLabel* m_lblInfo = nullptr;
    QScrollArea* m_frame = nullptr;
    Arch3DSurface* m_surface = nullptr;
    QLabel* m_lblMisura = nullptr;
    FreeMeasurePanel* m_measures = nullptr;
    QTableWidget* m_steps = nullptr;
    QTableWidget* m_types = nullptr;
    std::array<QLabel*, 4> m_pointers{};
    QCheckBox* m_hideArcs = nullptr;
    QPushButton* m_modify[2] = {};
    QPushButton* m_debugButton = nullptr;
    std::unique_ptr<ToothWidthTableWindow> m_teethChart;

    int m_view = 3;
    QString m_viewName = QStringLiteral("top");
    bool m_showUpper = true;
    bool m_showLower = true;
    float m_zoom = 1.f;
    int m_point = -1;
    QString m_modalita;
    QImage m_composed;
    QString m_azione;
    int m_row = -1;
    QPoint m_grab;
};

} // namespace Byx
