#pragma once

#include "programs/Byx/ArchLayout.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QPainter;
class QPushButton;
class QScrollBar;

namespace Older {
class IconToolButton;
}

namespace Byx {

class CanvasStripLayout;

struct OptionsRecord;
class ArchSurface;
class Elemento;

// The control that shows the two-dimensional arch diagram: the working picture of the active view
// on a scrollable, zoomable surface, the diagram's layers drawn over it, the view's tool strip and
// display options. The project record and the options belong to the program; the control keeps only
// display state.
class UcByx : public QWidget {
    Q_OBJECT
public:
    // Indices of the tool strip's buttons and of the objects' buttons.
    enum Tool { ToolReset = 1, ToolRefresh = 2, ToolFreeMeasure = 7, ToolZoom100 = 8, ToolZoomIn = 9,
        ToolZoomOut = 10, ToolDrawnObjects = 13, ToolModel3D = 20 };
    enum ObjectTool { ObjectAdd = 0, ObjectDuplicate = 1, ObjectQerdan = 2 };
    enum NewObjectState { Idle = 0, TypeChosen = 4, Placing = 5, SecondStage = 6 };

    UcByx(ProjectRecord& record, OptionsRecord& options, QWidget* parent = nullptr);
    ~UcByx() override;

    int32_t VistaAttiva() const { return m_vista; }
    // Enters a view: its picture, its tools, a reset of its data while they are all 0, a repaint.
    void SetVistaAttiva(int32_t view);
    void SetOggettiSuBrylan(bool on);
    bool OggettiSuBrylan() const { return m_oggettiSuBrylan; }
    // 0 or 1, as the boxes take them; each runs the box's own handling.
    void SetArcoAntagonista(int16_t value);
    void SetDentiOld(int16_t value);
    void SetUtilizzaLeVariazioni(int16_t value);
    void SetNascondiImmagine(int16_t value);
    // The step window's lock of the lower-arch alignment: while it holds, view 10 takes no clicks.
    void SetLowerArchAlignmentLocked(bool locked) { m_lowerArchLocked = locked; }

    // The drawing surface and what it shows: the picture with everything drawn on it.
    QWidget* Picture() const;
    QImage PictureImage() const;
    // The view for a hand-over: at 100 % with everything drawn into its picture; the zoom stays at 100 %.
    QImage ExportPicture();
    void Refresh() { Paint(); }
    // The orange mark of a draggable point, only while the pointer is over one; colour becomes orange.
    void MarcaPuntoSensibile(float x, float y, int diameter, uint32_t& colour);
    void ChangeLang();
    // Called before the 3D step; deliberately empty: the 3D arch reads the canine offset points from
    // the record when it builds the arch (Arch3DModel::CostruisciOffsetCanino3D), so there is nothing
    // to compute ahead.
    void calcola_offset_canino() {}

    // The drawing operations, in picture pixels at zoom 1 (the surface is drawn at the zoom).
    void MarcaPunto(float x, float y, int diameter, uint32_t colour);
    void DisegnaLinea(float x1, float y1, float x2, float y2, uint32_t colour);
    // One arch segment sampled into PuntiArco from start, drawn when draw is set.
    void DrawBezierCurve(float x0, float y0, float dx1, float dy1, float dx2, float dy2, float x3, float y3,
        uint32_t colour, int start, int steps, bool draw);
    // Lays a quadrant's teeth on PuntiArco (ArchLayout::LayTeeth) and marks them when draw is set.
    void CalcolaCoordDenti(int first, int last, int start, int end, int direction, bool draw);
    void DisegnaOggetto(const std::vector<PointXYZ>& outline, PointXYZ a, PointXYZ b, uint32_t colour);
    void DisegnaBaseOssea(const QString& list, PointXYZ offset);
    // The label and value of the current free measurement.
    void DisegnaEtichetta();

    // Puts the points of the active view to their starting values (marks the project modified).
    void Reset();
    // Repaints the active view. Teeth that do not fit lengthen the arch by 5 % a round and repaint,
    // at most kLengtheningRounds times; then, or at once when the side cannot grow, the user is told
    // the arch cannot hold them (once, until they fit again).
    void Paint();
    void DisplayPicture();
    static constexpr int kLengtheningRounds = 100;

    float Zoom() const { return m_zoom; }
    // Shows the view's picture at this zoom (scaled once here, not at each repaint) and repaints.
    void SetZoom(float zoom);
    const QString& Modalita() const { return m_modalita; }
    const ArchPoints& PuntiArco() const { return m_puntiArco; }
    bool PrimoClick() const { return m_primoClick; }
    // The handle the pointer rests on (the last hover), 0 for none; a drag moves this one.
    int16_t DragState() const { return m_dragState; }
    bool PuntoSensibileAttivo() const { return m_puntoSensibileAttivo; }
    int32_t TipoNuovoOggetto() const { return m_tipoNuovoOggetto; }
    int32_t StatoNuovoOggetto() const { return m_statoNuovoOggetto; }
    void SetPuntoSensibileAttivo(bool active) { m_puntoSensibileAttivo = active; }

    Older::IconToolButton* ToolButton(int index) const;
    Older::IconToolButton* ObjectButton(int index) const;
    QPushButton* ModifyButton(int index) const;
    QCheckBox* OptionBox(const char* name) const;
    QScrollBar* VerticalBar() const { return m_vScroll; }
    QScrollBar* HorizontalBar() const { return m_hScroll; }
    QWidget* Viewport() const { return m_viewport; }
    QLabel* ZoomLabel() const { return m_lblZoom; }
    QLabel* MeasureLabel() const { return m_lblMisura; }

    // The text of a view's hand-over name ("SUP", "RAD", "INF" or empty).
    static QString HandOverSuffix(int32_t view);

    // What the program around the control does for it: open the 3D model, hand the view over to the
    // force-system program, redraw the working pictures with or without the drawing objects.
    std::function<void()> openModel3D;
    std::function<void()> handOverToQerdan;
    std::function<void(bool)> rotateAllImage;

signals:
    void NewMisure();
    void MisuraLibera();
    // A drag changed the diagram.
    void StatoCambiato();
    void PicChange();
    void Rotate90_Ora();

public slots:
    void ToolClicked(int index);
    void ObjectToolClicked(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class ArchSurface;

    void LayoutControl();
    // Places the option boxes in lines of the given width; the height they take.
    int WrapOptionBoxes(int width);
    const QImage* ViewPicture() const;
    bool ViewDataEmpty() const;
    void RaiseEveryTool();
    void OptionClicked(const QString& name);
    void ModifyClicked(int index);
    void SurfaceMouseDown(Qt::MouseButton button, float x, float y);
    void SurfaceMouseUp(Qt::MouseButton button, float x, float y);
    // x, y in surface pixels; inside: the pointer is over the surface.
    void SurfaceMouseMove(Qt::MouseButtons buttons, float x, float y, bool inside);
    void ObjectMouseMove(Qt::MouseButtons buttons, float x, float y);
    bool ObjectMode() const;
    void SurfaceKeyDown(int key, const QString& text);
    Elemento* SelectedObject() const;

    // Drawing on the surface: the persistent picture while persistent drawing is on, else the
    // overlay that the next repaint clears.
    QImage& Canvas();
    void Disegna(const QString& layer, uint32_t colour);
    void DrawArch(bool upper, bool draw);
    void DisegnaDenti(bool upper, bool lower, bool widths);
    void DrawLaidTeeth(const std::vector<LaidTooth>& teeth);
    void PaintOnce();
    // Bends one quarter of the arch by the canine offset (CanineOffset::Build) and draws it in red;
    // a side that cannot be bent is drawn as it is, and the user is told once.
    void CostruisciOffsetCanino(int tooth, int direction, int archEnd, int offsetIndex, int from, int to, float shift);

    ProjectRecord& m_record;
    OptionsRecord& m_options;

    QWidget* m_strip = nullptr;
    QWidget* m_viewport = nullptr;
    ArchSurface* m_surface = nullptr;
    QLabel* m_lblMisura = nullptr;
    QScrollBar* m_vScroll = nullptr;
    QScrollBar* m_hScroll = nullptr;
    QLabel* m_lblZoom = nullptr;
    QLabel* m_lblInfo = nullptr;
    QWidget* m_boxArea = nullptr;
    CanvasStripLayout* m_toolRow = nullptr;
    QLabel* m_sizePreview = nullptr;
    std::vector<Older::IconToolButton*> m_tools;
    std::vector<Older::IconToolButton*> m_objectTools;
    std::vector<QPushButton*> m_modify;
    std::vector<QCheckBox*> m_boxes;

    int32_t m_vista = 0;
    bool m_oggettiSuBrylan = false;
    float m_zoom = 1.f;
    QString m_modalita;
    ArchPoints m_puntiArco{};
    bool m_primoClick = false;
    bool m_inEsportazione = false;
    bool m_puntoSensibileAttivo = false;
    bool m_persistent = false;
    int32_t m_tipoNuovoOggetto = 0;
    int32_t m_statoNuovoOggetto = Idle;
    bool m_calcoloDentiInCorso = false;
    bool m_lowerArchLocked = false;
    int16_t m_dragState = 0;
    bool m_archTooShort = false;
    bool m_offsetSkipTold = false;
    bool m_tooShortTold = false;
    float m_lastX = 0.f, m_lastY = 0.f;
};

} // namespace Byx
