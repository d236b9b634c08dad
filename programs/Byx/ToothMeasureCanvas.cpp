/*
 * Shows a picture at a chosen zoom in a scrolled view and measures the line the user drags across
 * it. The surface paints and passes the mouse to the canvas: a move without the left button sets
 * the start, a move with it sets the end and shows the length, and the release sends MisuraDente.
 * Mouse positions are in zoomed pixels; the zoom is divided out when the points and the length
 * leave the canvas.
 */
#include "programs/Byx/ToothMeasureCanvas.h"

#include "programs/Byx/CanvasStripLayout.h"
#include "programs/Byx/CanvasToolStrip.h"
#include "programs/Byx/DrawingHelpers.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/ScrollSurfaceLayout.h"
#include "programs/Byx/ZoomedPicture.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/ZoomStep.h"

#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace Byx {

namespace {

constexpr int kStripHeight = 34;
// The half length of the ticks across the segment's ends.
constexpr float kTick = 10.f;

} // namespace

// Has the size of the zoomed picture and is moved behind the viewport by the scroll bars. It keeps
// no state: what it paints is read from the canvas, which calls update after a change.
class ToothMeasureSurface : public QWidget {
public:
    explicit ToothMeasureSurface(ToothMeasureCanvas* canvas)
        : QWidget(canvas->m_viewport)
        , m_canvas(canvas)
    {
        setObjectName(QStringLiteral("picSub"));
        // Without tracking, moves with no button pressed would not arrive, and SurfaceMove would
        // have no start point for the drag.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (m_canvas->m_picture && !m_canvas->m_picture->isNull())
            painter.drawImage(rect(), *m_canvas->m_picture);
        if (m_canvas->m_showSegment)
            DrawingHelpers::DisegnoMisura(painter, float(m_canvas->m_drawnStart.x()),
                float(m_canvas->m_drawnStart.y()), float(m_canvas->m_drawnEnd.x()), float(m_canvas->m_drawnEnd.y()),
                kTick);
    }
    void mouseMoveEvent(QMouseEvent* event) override { m_canvas->SurfaceMove(event->buttons(), event->localPos()); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            m_canvas->SurfaceRelease();
    }

private:
    ToothMeasureCanvas* m_canvas;
};

ToothMeasureCanvas::ToothMeasureCanvas(ProjectRecord& record, QWidget* parent)
    : QWidget(parent)
    , m_record(record)
{
    setObjectName(QStringLiteral("ucMisure"));
    CanvasStripLayout* row = nullptr;
    // Fills row and m_tools, which the lines below use.
    m_strip = MakeCanvasToolStrip(this, kStripHeight,
        {{ToolRight, "RightSide"}, {ToolFront, "Front"}, {ToolLeft, "LeftSide"}, {ToolZoom100, "Zoom100"},
            {ToolZoomIn, "ZoomIn"}, {ToolZoomOut, "ZoomOut"}},
        row, m_tools);
    for (Older::IconToolButton* button : m_tools)
        connect(button, &Older::IconToolButton::ClickSignal, this, &ToothMeasureCanvas::ToolClicked);
    m_lblInfo = new QLabel(m_strip);
    m_lblInfo->setObjectName(QStringLiteral("lblInfo"));
    row->addWidget(m_lblInfo);

    // The strip can ask for another height, and the view below it then has to move.
    connect(m_strip, &CanvasStrip::HeightWanted, this, &ToothMeasureCanvas::LayoutControl);

    m_viewport = MakeCanvasViewport(this);
    m_surface = new ToothMeasureSurface(this);
    // On the viewport, not on the picture: near the picture's lower or right edge the label would be
    // cut away with it.
    m_lblMisura = new QLabel(m_viewport);
    m_lblMisura->setObjectName(QStringLiteral("lblMisura"));
    m_lblMisura->setAlignment(Qt::AlignCenter);
    m_lblMisura->setAutoFillBackground(true);
    QPalette yellow = m_lblMisura->palette();
    yellow.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
    m_lblMisura->setPalette(yellow);
    m_lblMisura->hide();
    m_vScroll = new QScrollBar(Qt::Vertical, this);
    m_hScroll = new QScrollBar(Qt::Horizontal, this);
    ScrollSurfaceLayout::Connect(m_surface, m_vScroll, m_hScroll);
    resize(800, 600);
    // Last, because it needs the surface, the strip, the label and both scroll bars.
    DisplayPicture();
}

ToothMeasureCanvas::~ToothMeasureCanvas() = default;

Older::IconToolButton* ToothMeasureCanvas::ToolButton(int index) const
{
    for (Older::IconToolButton* button : m_tools)
        if (button->Index() == index)
            return button;
    return nullptr;
}

QWidget* ToothMeasureCanvas::Surface() const { return m_surface; }

// Only the pointer is kept and each repaint reads through it, so the image has to live until
// another one is set.
void ToothMeasureCanvas::SetPicture(const QImage* picture)
{
    m_picture = picture;
    DisplayPicture();
}

// The two arch views switch measuring on; the other views leave it as it was.
void ToothMeasureCanvas::SetVistaAttiva(int32_t view)
{
    m_vista = view;
    if (view == UpperArch || view == LowerArch)
        m_measuring = true;
}

// The segment is dropped because its drawn points belong to the zoom or picture before.
void ToothMeasureCanvas::DisplayPicture()
{
    m_showSegment = false;
    m_surface->resize(ZoomedPicture::Size(m_picture, m_zoom));
    m_surface->update();
    LayoutControl();
    m_lblInfo->setText(ZoomedPicture::Caption(m_zoom));
}

void ToothMeasureCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutControl();
}

void ToothMeasureCanvas::LayoutControl()
{
    // The strip's height depends on the width, so it is asked for at each layout.
    ScrollSurfaceLayout::ApplyBelowStrip(this, m_strip, m_strip->HeightFor(width()), m_viewport, m_surface, m_vScroll, m_hScroll);
}

void ToothMeasureCanvas::ToolClicked(int index)
{
    // The side buttons only report the side and the current view; the picture and zoom stay as
    // they are.
    if (index == ToolRight || index == ToolFront || index == ToolLeft) {
        const char* side = index == ToolRight ? "RIGHT" : index == ToolFront ? "FRONT" : "LEFT";
        emit SideViewClicked(QString::fromLatin1(side), m_vista);
        return;
    }
    const char* command = index == ToolZoom100 ? "1" : index == ToolZoomIn ? "+" : index == ToolZoomOut ? "-" : "";
    m_zoom = Older::ZoomStep::Step(QString::fromLatin1(command), m_zoom);
    DisplayPicture();
}

// Takes points in unzoomed pixels: at zoom 2, (10, 20) is drawn at (20, 40).
void ToothMeasureCanvas::MisuraAttiva(float x1, float y1, float x2, float y2)
{
    // Kept as given, without the zoom: a click without a drag measures from there.
    m_start = QPointF(x1, y1);
    m_end = QPointF(x2, y2);
    m_drawnStart = m_start * double(m_zoom);
    m_drawnEnd = m_end * double(m_zoom);
    m_showSegment = true;
    m_surface->update();
}

// A drag from (0, 0) to (300, 400) is 500 pixels; with pxPerMm 10 and zoom 2 the length is 25. A
// missing scale or zoom gives 0 instead of a division by zero.
float ToothMeasureCanvas::Length() const
{
    if (m_record.allinea.pxPerMm == 0.f || m_zoom == 0.f)
        return 0.f;
    return float(QLineF(m_start, m_end).length()) / m_record.allinea.pxPerMm / m_zoom;
}

void ToothMeasureCanvas::SurfaceMove(Qt::MouseButtons buttons, const QPointF& at)
{
    // Each move without the button overwrites the start, so the drag begins at the last position
    // before the press.
    if (!(buttons & Qt::LeftButton)) {
        m_start = at;
        return;
    }
    // Set for any drag with the left button, even while measuring is off.
    m_record.modificato = true;
    m_end = at;
    if (!m_measuring)
        return;
    // Already in surface pixels, so the zoom is not applied as it is in MisuraAttiva.
    m_drawnStart = m_start;
    m_drawnEnd = m_end;
    m_showSegment = true;
    m_surface->update();
    // As the print writes the width: the user's decimal separator.
    m_lblMisura->setText(QLocale().toString(double(Length()), 'f', 1));
    // Before the placing, which needs the label's new width and height.
    m_lblMisura->adjustSize();
    // 32 pixels below the pointer, kept inside the view.
    const QPoint place = m_surface->mapTo(m_viewport, QPoint(int(at.x()), int(at.y()) + 32));
    // The inner maximum keeps the upper bound from falling below 0, which std::clamp requires; a
    // label larger than the view sits at 0.
    m_lblMisura->move(std::clamp(place.x(), 0, std::max(0, m_viewport->width() - m_lblMisura->width())),
        std::clamp(place.y(), 0, std::max(0, m_viewport->height() - m_lblMisura->height())));
    m_lblMisura->raise();
    m_lblMisura->show();
}

// Hides the label but leaves the segment drawn until the next DisplayPicture.
void ToothMeasureCanvas::SurfaceRelease()
{
    if (!m_measuring)
        return;
    const float length = Length();
    m_lblMisura->hide();
    // The points go out unzoomed, in the form MisuraAttiva takes: at zoom 2, an end of (300, 400)
    // is sent as (150, 200).
    emit MisuraDente(length, float(m_start.x() / m_zoom), float(m_start.y() / m_zoom), float(m_end.x() / m_zoom),
        float(m_end.y() / m_zoom));
}

} // namespace Byx
