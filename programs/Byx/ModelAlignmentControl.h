#pragma once

#include <QPointF>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QCheckBox;
class QImage;
class QPainter;
class QLabel;
class QPushButton;
class QScrollBar;

namespace Older {
class IconToolButton;
}

namespace Byx {

class CanvasStrip;

struct OptionsRecord;
struct ProjectRecord;
class ModelAlignmentPicture;
class AlignmentSizeSample;

// The drawing surface of the model-alignment step: the upper and lower arch pictures side by side
// (or the X-ray alone), on which the user drags the handles of three constructions kept in the
// project's alignment record: view 4, a triangle of matching points on each arch, from which Align
// finds the lower picture's shift and turn; view 5, the symmetry axis on the upper arch, also shown
// and dragged on the lower one through that alignment; view 6, the occlusal plane on the X-ray.
class ModelAlignmentControl : public QWidget {
    Q_OBJECT
public:
    enum Tool { ToolAlign = 0, ToolReset = 1, ToolRefresh = 2, ToolZoom100 = 8, ToolZoomIn = 9, ToolZoomOut = 10 };
    enum View { ViewTriangles = 4, ViewSymmetryAxis = 5, ViewOcclusalPlane = 6 };
    // A handle is picked within this many picture pixels on both axes.
    static constexpr float kPickHalfSide = 5.f;

    ModelAlignmentControl(ProjectRecord& record, OptionsRecord& options, QWidget* parent = nullptr);

    void SetVistaAttiva(int view);
    int VistaAttiva() const { return m_vista; }
    void ChangeLang();
    void DisplayPicture();
    // The default construction of the current view, at the pictures' sizes.
    void Reset();
    void Paint();
    // The lower triangle's shift onto the upper one's centroid and the turn (0.1-degree steps over the
    // whole circle) that brings it closest; the turned triangle is drawn on the lower picture.
    void AllienaTriangoli();

    float Zoom() const { return m_zoom; }
    int Grabbed() const { return m_grabbed; }
    // The symmetry axis's ends as shown on the lower picture (picture pixels).
    const std::array<QPointF, 2>& LowerAxis() const { return m_lowerAxis; }
    Older::IconToolButton* ToolButton(int index) const;
    QPushButton* ModifyButton(int index) const { return m_modify[index]; }
    QCheckBox* ShowTriangle() const { return m_chkTriangle; }
    // The point size and the line width drawn beside their buttons.
    QWidget* PointSample() const;
    QWidget* LineSample() const;
    QWidget* UpperPicture() const;
    QWidget* LowerPicture() const;
    QLabel* InfoLabel() const { return m_lblInfo; }
    QLabel* ZoomLabel() const { return m_lblZoom; }

signals:
    // A symmetry-axis or occlusal-plane end moved.
    void PointsChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class ModelAlignmentPicture;
    void ToolClicked(int index);
    void ModifyClicked(int index);
    void LayoutControl();
    void PictureMove(bool upper, Qt::MouseButtons buttons, const QPointF& at);
    void Pick(bool upper, const QPointF& at);
    void Drag(bool upper, const QPointF& at);
    void DrawPicture(bool upper, QPainter& painter);
    const QImage* SourcePicture(bool upper) const;

    ProjectRecord& m_record;
    OptionsRecord& m_options;
    int m_vista = 0;
    float m_zoom = 1.f;
    int m_grabbed = 0;
    std::array<QPointF, 2> m_lowerAxis{};
    // The turned lower triangle Align drew, until the next drawing.
    std::optional<std::array<QPointF, 3>> m_fitted;

    CanvasStrip* m_strip = nullptr;
    QWidget* m_viewport = nullptr;
    QWidget* m_surface = nullptr;
    ModelAlignmentPicture* m_picSup = nullptr;
    ModelAlignmentPicture* m_picInf = nullptr;
    QScrollBar* m_vScroll = nullptr;
    QScrollBar* m_hScroll = nullptr;
    QCheckBox* m_chkTriangle = nullptr;
    QPushButton* m_modify[4] = {};
    AlignmentSizeSample* m_pointSample = nullptr;
    AlignmentSizeSample* m_lineSample = nullptr;
    QLabel* m_lblZoom = nullptr;
    QLabel* m_lblInfo = nullptr;
    std::vector<Older::IconToolButton*> m_tools;
};

} // namespace Byx
