#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QScrollBar;

namespace Older {
class IconToolButton;
class ImageHistory;
}

namespace Byx {

class CanvasStrip;

struct ProjectRecord;
class Elemento;
class ImageCanvasSurface;
class ImageCanvasSelection;

// The canvas of the image-acquisition step: one of the project's three pictures (upper arch, lateral
// X-ray, lower arch) shown at a zoom in a scrolling viewport, with the tools that load, turn, mirror,
// crop, copy regions of, mark and scale it, and an undo and redo history per view. The picture is the
// host's: every edit replaces it in place; saving it is the host's business.
class ImageCanvas : public QWidget {
    Q_OBJECT
public:
    enum Tool { ToolLoadFile = 0, ToolScanner = 1, ToolRotateAnticlockwise = 2, ToolRotateClockwise = 3, ToolMirrorAcross = 4,
        ToolMirrorDown = 5, ToolCrop = 6, ToolScale = 7, ToolZoom100 = 8, ToolZoomIn = 9, ToolZoomOut = 10,
        ToolSelect = 11, ToolSideMark = 12, ToolObjects = 13, ToolPaste = 14, ToolUndo = 15, ToolRedo = 16 };

    explicit ImageCanvas(ProjectRecord& record, QWidget* parent = nullptr);
    ~ImageCanvas() override;

    // The host's picture the canvas shows and edits; shown from the top left at once.
    void SetPicture(QImage* picture);
    QImage* Picture() const { return m_picture; }
    // 1 upper arch, 2 lateral X-ray, 3 lower arch: the view whose history the edits go to.
    void SetVistaAttiva(int32_t view);
    int32_t VistaAttiva() const { return m_vista; }
    // What a refused picture is replaced by; NotFoundPicture until set.
    void SetPlaceholder(const QImage& placeholder) { m_placeholder = placeholder; }
    // A white picture crossed in grey: no picture of its own.
    static QImage NotFoundPicture();
    // The picture, or NotFoundPicture for a case that has none: what the later steps show and
    // place their constructions on.
    static const QImage& OrNotFound(const QImage& picture);
    void ChangeLang();

    // The tool-bar commands the step window runs as a click on their button.
    void Rotate90_Anti() { ToolClicked(ToolRotateAnticlockwise); }
    void Rotate90_Ora() { ToolClicked(ToolRotateClockwise); }
    void Flip_O() { ToolClicked(ToolMirrorAcross); }
    void Flip_V() { ToolClicked(ToolMirrorDown); }
    void Stamp_D() { ToolClicked(ToolSideMark); }

    void DisplayPicture(bool reset);
    // The scale from a segment of length image pixels: the user gives its real length.
    void DefinisciScala(double length);

    float Zoom() const { return m_zoom; }
    const QString& ToolMode() const { return m_toolMode; }
    // While the objects key is on, the view's drawing objects show over the picture and the mouse
    // makes and edits them instead of the picture tools.
    bool ObjectMode() const;
    // 0 idle, 4 an object type chosen, 5 the new object's first drag, 6 an angle's second leg.
    int32_t ObjectState() const { return m_objectState; }
    QString HistoryFolder() const;

    Older::IconToolButton* ToolButton(int index) const;
    Older::IconToolButton* AddObjectButton() const { return m_addObject; }
    QWidget* Surface() const;
    QWidget* Selection() const;
    QWidget* Viewport() const { return m_viewport; }
    QScrollBar* VerticalBar() const { return m_vScroll; }
    QScrollBar* HorizontalBar() const { return m_hScroll; }
    QLabel* ZoomLabel() const { return m_lblInfo; }
    QLabel* PointerLabel() const { return m_lblXY; }

public slots:
    void ToolClicked(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class ImageCanvasSurface;
    friend class ImageCanvasSelection;

    void LayoutControl();
    bool Locked(int index) const;
    void AddHistory();
    void Undo();
    void Redo();
    void LoadFromFile();
    void Scan();
    void PasteClipboard();
    // Takes a new picture into the host's, refusing one above the largest side.
    void TakePicture(const QImage& picture);
    void Replace(const QImage& picture);
    void SelectTool(int index, const QString& mode);
    void CancelSelection();
    void DeselectTools();

    void SurfacePress(Qt::MouseButton button, const QPoint& at);
    void SurfaceMove(Qt::MouseButtons buttons, const QPoint& at);
    void SurfaceRelease(Qt::MouseButton button, const QPoint& at);
    void AddObjectClicked();
    // The objects' mouse handling; x and y in picture pixels.
    void ObjectPress(Qt::MouseButton button, float x, float y);
    void ObjectMove(Qt::MouseButtons buttons, float x, float y);
    void ObjectRelease(Qt::MouseButton button, float x, float y);
    // A new object of the chosen type and colours begun at (x, y), the one in edit.
    Elemento* StartObject(float x, float y);
    void LiftRegion();
    void CropToBand();
    void SelectionReleased();

    ProjectRecord& m_record;
    QImage* m_picture = nullptr;
    QImage m_placeholder;
    int32_t m_vista = 1;
    float m_zoom = 1.f;
    QString m_toolMode;
    QPoint m_bandStart;
    QPoint m_bandEnd;
    bool m_dragging = false;
    QImage m_buffer; // the lifted region at image scale
    int32_t m_objectState = 0;
    int32_t m_objectType = 0;
    float m_lastX = 0.f, m_lastY = 0.f; // the pointer's last place over an object, picture pixels
    std::unique_ptr<Older::ImageHistory> m_history;

    CanvasStrip* m_strip = nullptr;
    QWidget* m_viewport = nullptr;
    ImageCanvasSurface* m_surface = nullptr;
    ImageCanvasSelection* m_selection = nullptr;
    QScrollBar* m_vScroll = nullptr;
    QScrollBar* m_hScroll = nullptr;
    QLabel* m_lblXY = nullptr;
    QLabel* m_lblInfo = nullptr;
    std::vector<Older::IconToolButton*> m_tools;
    Older::IconToolButton* m_addObject = nullptr;
};

} // namespace Byx
