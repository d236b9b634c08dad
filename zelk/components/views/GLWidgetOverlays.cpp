#include "zelk/components/views/GLWidget.h"
#include "zelk/components/controls/ReadableColour.h"
#include "zelk/components/views/ShownModelName.h"
#include "zelk/components/views/ViewTextColour.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/controls/Slider.h"
#include "zelk/components/views/ViewCamera.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/picktools/PickToolCanvas.h"
#include "zelk/geometry/picktools/PickToolHandler.h"
#include "zelk/math/MathConstants.h"
#include "zelk/opengl/Extensions.h"
#include "zelk/opengl/TiledRendering.h"
#include "zelk/studies/Study.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Zelk::Components {

namespace {

QString Label(const char* text) { return QApplication::translate("QLabel", text); }

bool IsRenderingAllowed() { return OpenGL::Extensions::GetInstance()->IsRenderingEnabled(); }

// Colours of the nine occlusion-distance boxes, closest contact first.
constexpr int kLegendColours[9][3] = { { 0, 0, 255 }, { 0, 0, 0 }, { 223, 0, 25 }, { 233, 68, 9 }, { 247, 163, 0 },
    { 255, 234, 0 }, { 255, 255, 73 }, { 255, 255, 178 }, { 255, 255, 255 } };

// Some tooth keeps the data of a contact that collision detection found.
bool HasCollisionContacts(const Geometry::Geometry& scene)
{
    for (const Geometry::Moveable* item : ItemsOf(scene).GetObjects()) {
        const auto* object = dynamic_cast<const Geometry::GeometryObject*>(item);
        if (object && !object->GetCollisionContacts().empty())
            return true;
    }
    return false;
}

// The current tool's lines in the view: its pick hints, or the line written below them.
class ToolLines final : public Geometry::PickToolCanvas {
public:
    ToolLines(const Geometry::PickHintView& view, bool footnotes) : m_view(view), m_footnotes(footnotes) {}
    Geometry::PickHintView GetHintView() const override { return m_view; }
    void WriteHintLine(const QString& line) override
    {
        if (!m_footnotes)
            lines.push_back(line);
    }
    void WriteFootnoteLine(const QString& line) override
    {
        if (m_footnotes)
            lines.push_back(line);
    }

    QStringList lines;

private:
    Geometry::PickHintView m_view;
    bool m_footnotes;
};

QString OneDecimal(double value) { return QString::number(value, 'f', 1); }

// The overlay font and its metrics, made once for the process.
struct OverlayFont {
    std::unique_ptr<QFont> font;
    std::unique_ptr<QFontMetrics> metrics;
};

OverlayFont& GetOverlayFont(const QWidget& view)
{
    static OverlayFont overlay;
    if (!overlay.font) {
        overlay.font = std::make_unique<QFont>(view.font().family(), 11);
        overlay.font->setPixelSize(11);
        overlay.metrics = std::make_unique<QFontMetrics>(*overlay.font);
    }
    return overlay;
}

// A view draws its texts where its frame is being drawn, offscreen or on screen.
QPaintDevice* PaintDeviceOf(QWidget* view)
{
    auto* gl = qobject_cast<GLWidget*>(view);
    return gl ? gl->GetPaintDevice() : view;
}

// How wide the view's texts may run: to 10 pixels from the edge of what shows of the view. A layout
// squeezed below its views' minimum width lets their columns cut them, the six views' side columns
// by a quarter in a window of 1100 pixels.
int TextWidthShown(const QWidget& view)
{
    const QRect shown = view.visibleRegion().boundingRect();
    return (shown.isEmpty() ? view.width() : std::min(view.width(), shown.right() + 1)) - 20;
}

} // namespace

void GLWidget::GetRulerStep(float unitsPer1024, int& step, int& parts)
{
    struct Row {
        float above;
        int step;
        int parts;
    };
    static const Row rows[] = { { 1000, 100, 5 }, { 500, 50, 5 }, { 300, 30, 6 }, { 200, 20, 4 }, { 100, 10, 10 },
        { 50, 5, 5 }, { 20, 2, 4 } };
    for (const Row& row : rows) {
        if (unitsPer1024 > row.above) {
            step = row.step;
            parts = row.parts;
            return;
        }
    }
    step = 1;
    parts = 10;
}

void GLWidget::PaintOverlays(Geometry::Geometry* scene, bool objectsShown)
{
    // The painter sends its text from client memory: a buffer left bound in this context (a mesh's
    // buffer hands its names back to the pool without unbinding them) would be read instead, and
    // the view would show no text at all.
    constexpr unsigned kArrayBuffer = 0x8892; // GL_ARRAY_BUFFER
    constexpr unsigned kElementArrayBuffer = 0x8893; // GL_ELEMENT_ARRAY_BUFFER
    OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance();
    if (gl->HasBufferObjects()) {
        gl->glBindBufferARB(kArrayBuffer, 0);
        gl->glBindBufferARB(kElementArrayBuffer, 0);
    }
    QPainter painter;
    if (!painter.begin(GetPaintDevice()))
        return;
    // White reads on the dark skin's black ground; on the light skin's grey the texts turn dark.
    const QColor text = ViewTextColour(Qt::white);
    painter.setPen(text);
    QFont small(painter.font().family(), 7, 50);
    painter.setFont(small);
    if (m_study && m_owner && m_showOverlays && objectsShown && scene && DisplayOf(*scene).IsOcclusionColouringShown())
        DrawOcclusionLegend(&painter);

    painter.setFont(QFont(painter.font().family()));
    painter.setPen(text);
    const auto& display =
        ApplicationSettings::ApplicationSettings::Instance().GetGeneral();
    if (display.showCoordinate || m_showAxes)
        DrawCoordinateAxes(&painter);
    if (display.showRuler && !m_previewView)
        DrawRuler(&painter);
    painter.setPen(text);

    // A picture of several tiles (a print wider than the view) takes the texts set in the view's corners
    // and middle once, in its first tile: every tile would repeat them, the next one cut at the edge.
    if (OpenGL::IsTiledRendering() && (OpenGL::GetTileOffsetX() != 0 || OpenGL::GetTileOffsetY() != 0)) {
        painter.end();
        return;
    }
    const ViewCamera::OverlayText layout = ViewCamera::OverlayTextLayout(painter.fontMetrics());
    const int step = layout.step;
    int y = layout.firstBaseline;
    QRect column;
    if (m_study && m_owner && scene && !m_previewView) {
        const QString selected = Label("Selected: %1").arg(QString::fromStdWString(ItemsOf(*scene).GetSelectionDescription()));
        DrawViewText(painter, QPointF(10, y), selected);
        column = ViewTextBox(painter.fontMetrics(), QPointF(10, y), selected);
        y += step;
    }
    if (m_study && m_owner && m_showSelectionInfo && scene && objectsShown && DisplayOf(*scene).IsEditingAllowed())
        y = DrawSelectionInfo(painter, *scene, y, column);
    if (scene && !OpenGL::IsTiledRendering())
        y = DrawPickHints(painter, *scene, y);
    if (m_study && scene) {
        DrawContourHints(painter, *scene, y);
        DrawSelectedPointMarker(&painter, scene);
    }
    DrawCentredPrompts(painter);
    painter.end();
}

int GLWidget::DrawPickHints(QPainter& painter, Geometry::Geometry& scene, int y)
{
    // A hint longer than the view is wide (a pane of six, a long language) goes on over lines.
    const auto line = [&](const QString& text) {
        y = DrawViewTextLines(painter, QPointF(10, y), TextWidthShown(*this), ViewCamera::OverlayLineStep(painter), text);
    };
    if (m_showSuperimpositionPointsA || m_showSuperimpositionPointsB) {
        const auto hint = [&](std::size_t count) {
            line(count > 0 ? Label("You have picked %1 point(s)").arg(count)
                           : Label("Right mouse click on the model to pick point for superimposition"));
        };
        if (m_showSuperimpositionPointsA)
            hint(ParametersOf(scene).GetParameters().superimpositionPoints.size());
        if (m_showSuperimpositionPointsB)
            hint(ParametersOf(scene).GetParameters().superimpositionTargets.size());
        return y;
    }
    const Geometry::GeometryParameters& parameters = ParametersOf(scene).GetParameters();
    const bool collisionsShown = parameters.occlusionShown && parameters.occlusionDisplayKind == 2;
    if (m_owner) {
        Geometry::PickHintView view;
        view.showsOwnHints = m_showPickHints;
        view.picksViewPoints = m_owner->IsViewPointPickingAllowed(this) && m_owner->AreObjectsShownIn(this);
        ToolLines hints(view, false);
        PickingOf(scene).GetPickToolHandler().Draw(scene, hints);
        for (const QString& hint : hints.lines)
            line(hint);
        if (collisionsShown)
            line(Label("Collision detected"));
    }
    if (collisionsShown && HasCollisionContacts(scene))
        line(Label("Collision detected"));
    return y;
}

void GLWidget::DrawContourHints(QPainter& painter, Geometry::Geometry& scene, int y)
{
    ToolLines below(Geometry::PickHintView(), true);
    PickingOf(scene).GetPickToolHandler().Draw(scene, below);
    for (const QString& line : below.lines)
        y = DrawViewTextLines(painter, QPointF(10, y), TextWidthShown(*this), ViewCamera::OverlayLineStep(painter), line);
}

void GLWidget::DrawCoordinateAxes(QPainter* painter)
{
    // A picture of several tiles would repeat the axes in every tile.
    if (OpenGL::GetCurrentTileCount() > 1)
        return;
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(width() * 0.125f, height() * 0.125f, 0.0f);
    glMultMatrixd(m_camera.rotation.Data());
    if (const Geometry::Geometry* scene = GetGeometry()) {
        Math::Point angles;
        ItemsOf(*scene).GetGlobalMatrix().GetEulerAngles(angles);
        glRotatef(angles.z, 0.0f, 0.0f, 1.0f);
        glRotatef(angles.y, 0.0f, 1.0f, 0.0f);
        glRotatef(angles.x, 1.0f, 0.0f, 0.0f);
    }
    GLdouble m[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    glLineWidth(2.0f);
    // Coronal blue, sagittal red, axial olive.
    const float colours[3][3] = { { 0.0f, 0.0f, 1.0f }, { 1.0f, 0.0f, 0.0f }, { 0.5f, 0.5f, 0.0f } };
    const OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance();
    if (!painter) {
        const float a = (width() + height()) / 20.0f;
        const float ends[3][3] = { { 0.0f, -a, 0.0f }, { -a, 0.0f, 0.0f }, { 0.0f, 0.0f, a } };
        glBegin(GL_LINES);
        for (int axis = 0; axis < 3; ++axis) {
            gl->Color4f(colours[axis][0], colours[axis][1], colours[axis][2], 0.8f);
            glVertex3f(0.0f, 0.0f, 0.0f);
            gl->Color4f(colours[axis][0], colours[axis][1], colours[axis][2], 0.1f);
            glVertex3fv(ends[axis]);
        }
        glEnd();
        glLineWidth(1.0f);
    } else {
        const double a = (width() + height()) / 19.0;
        const double ends[3][3] = { { 0.0, -a, 0.0 }, { -a, 0.0, 0.0 }, { 0.0, 0.0, a } };
        const char* letters[3] = { "Z", "X", "Y" };
        const QPen pen = painter->pen();
        for (int axis = 0; axis < 3; ++axis) {
            const double x = m[0] * ends[axis][0] + m[4] * ends[axis][1] + m[8] * ends[axis][2] + m[12];
            const double y = m[1] * ends[axis][0] + m[5] * ends[axis][1] + m[9] * ends[axis][2] + m[13];
            painter->setPen(ViewTextColour(QColor::fromRgbF(colours[axis][0], colours[axis][1], colours[axis][2])));
            DrawViewText(*painter, QPointF(x, height() - y), QString::fromLatin1(letters[axis]));
        }
        painter->setPen(pen);
    }
    glPopMatrix();
}

void GLWidget::DrawRuler(QPainter* painter)
{
    if (!m_study || OpenGL::GetCurrentTileCount() > 1)
        return;
    Math::Matrix m;
    GetViewMatrix(m, false, true, false);
    ViewCamera::DrawRuler(painter, m, width(), height(), m_printRender.white);
    DrawModelName(painter);
}

void GLWidget::DrawModelName(QPainter* painter)
{
    const Geometry::Geometry* scene = GetGeometry();
    if (!painter || !scene)
        return;
    const QPen pen = painter->pen();
    painter->setPen(ViewTextColour(QColor(255, 0, 0)));
    // The axes' letters turn about a point an eighth in from the lower left corner: the name stands
    // to the right of their reach, where a letter pointing down cannot run into it.
    double x = 20.0;
    const auto& display = ApplicationSettings::ApplicationSettings::Instance().GetGeneral();
    if ((display.showCoordinate || m_showAxes) && OpenGL::GetCurrentTileCount() <= 1)
        x = std::max(x, width() * 0.125 + (width() + height()) / 19.0 + painter->fontMetrics().height());
    // The set-up slider stands at the foot of the view, as high as the view makes it: the name goes
    // above it.
    double baseline = height() - 20.0;
    if (m_setupSlider && m_setupSlider->isVisibleTo(this))
        baseline = std::min(baseline, m_setupSlider->y() - painter->fontMetrics().descent() - 3.0);
    // A layout squeezed below its views' least size covers a pane's right part: the name keeps to
    // what the user sees of the pane, shortened where it cannot stand there whole.
    const QRect shown = visibleRegion().boundingRect();
    const double right = (shown.isEmpty() ? width() : std::min(width(), shown.right() + 1)) - 4.0;
    const QString name = painter->fontMetrics().elidedText(
        ShownModelName(*scene), Qt::ElideRight, static_cast<int>(std::max(0.0, right - x)));
    DrawViewText(*painter, QPointF(x, baseline), name);
    painter->setPen(pen);
}

void GLWidget::DrawOcclusionLegend(QPainter* painter)
{
    if (!IsRenderingAllowed())
        return;
    const OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance();
    const int w = width();
    const int h = height();
    glBegin(GL_TRIANGLES);
    for (int i = 0; i < 9; ++i) {
        gl->Color4f(kLegendColours[i][0] / 255.0f, kLegendColours[i][1] / 255.0f, kLegendColours[i][2] / 255.0f, 1.0f);
        const int y0 = h - 130 + 10 * i;
        const int y1 = y0 + 10;
        glVertex2i(w - 60, y0);
        glVertex2i(w - 10, y0);
        glVertex2i(w - 10, y1);
        glVertex2i(w - 60, y0);
        glVertex2i(w - 10, y1);
        glVertex2i(w - 60, y1);
    }
    glEnd();
    if (painter) {
        const QPen pen = painter->pen();
        for (int i = 0; i < 9; ++i) {
            const double low = -0.2 + 0.2 * i;
            QString text;
            if (i == 0)
                text = QString("      < %1").arg(OneDecimal(0.0));
            else if (i == 8)
                text = QString("%1 <").arg(OneDecimal(1.4));
            else
                text = QString("%1 - %2").arg(OneDecimal(low), OneDecimal(low + 0.2));
            // Each number stands on its own box.
            const QColor box(kLegendColours[i][0], kLegendColours[i][1], kLegendColours[i][2]);
            painter->setPen(ContrastRatio(box, Qt::black) >= ContrastRatio(box, Qt::white) ? Qt::black : Qt::white);
            painter->drawText(w - 58, 129 - 10 * i, text);
        }
        painter->setPen(pen);
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
}

// ---- Texts the scene's observer writes into a view --------------------------------------------

void GLWidget::DrawTextAt(QWidget* view, int x, int yFromBottom, const std::wstring& text, int rgb, float pointSize)
{
    if (!view || !IsRenderingAllowed())
        return;
    QPainter painter;
    if (!painter.begin(PaintDeviceOf(view)))
        return;
    QFont font = painter.font();
    if (pointSize > 0.0f)
        font.setPointSizeF(pointSize);
    // The text lies over pictures and models of any shade: an edge of the opposite shade keeps it
    // readable over light and dark parts alike.
    const QColor colour((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255);
    const QColor edge = ContrastRatio(colour, Qt::black) >= ContrastRatio(colour, Qt::white) ? QColor(Qt::black)
                                                                                            : QColor(Qt::white);
    const QString shown = QString::fromStdWString(text);
    const int baseline = view->height() - yFromBottom;
    painter.setFont(font);
    painter.setPen(edge);
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if ((dx != 0 || dy != 0) && std::abs(dx) + std::abs(dy) < 4)
                painter.drawText(x + dx, baseline + dy, shown);
    painter.setPen(colour);
    painter.drawText(x, baseline, shown);
    painter.end();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void GLWidget::DrawTextAtNormalized(
    QWidget* view, float nx, float ny, const std::wstring& text, int bgr, float pointSize)
{
    if (!view || !IsRenderingAllowed())
        return;
    const int halfWidth = view->width() / 2;
    const int halfHeight = view->height() / 2;
    const int x = static_cast<int>(halfWidth + view->width() * nx * 0.5f);
    const int y = static_cast<int>(halfHeight - view->height() * ny * 0.5f);
    // Same as DrawTextAt with the colour bytes the other way round.
    const int rgb = ((bgr & 255) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 255);
    DrawTextAt(view, x, view->height() - y, text, rgb, pointSize);
}

void GLWidget::DrawCallouts(QWidget* view, double anchor[2], const double label[2],
    const std::vector<std::wstring>& lines, int textColour, int fontSize, int fillColour)
{
    if (!view || !IsRenderingAllowed())
        return;
    QPainter painter;
    if (!painter.begin(PaintDeviceOf(view)))
        return;
    const auto colour = [](int bgr) { return QColor(bgr & 255, (bgr >> 8) & 255, (bgr >> 16) & 255); };
    const QColor ground = GetViewGround();
    painter.setFont(QFont(view->font().family(), fontSize));
    const double w = view->width();
    const double h = view->height();
    const QPointF at(w / 2 + w * label[0] * 0.5, h / 2 - h * label[1] * 0.5);
    anchor[0] = w / 2 + w * anchor[0] * 0.5;
    anchor[1] = h / 2 - h * anchor[1] * 0.5;
    painter.setRenderHint(QPainter::Antialiasing);
    double offset = 0.0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QString text = QString::fromStdWString(lines[i]);
        QRectF box = painter.boundingRect(QRectF(at.x(), at.y(), 200, 10), Qt::AlignLeft, text);
        box.moveTop(box.top() - 22.5 + offset);
        box.setHeight(30);
        box.moveLeft(box.left() - 2.5 - box.width() / 2);
        box.setWidth(box.width() + 5);
        // A box with half-circle ends of radius fontSize.
        QPainterPath outline;
        const double middle = box.center().y();
        for (double t = 0.0; t < Math::kPi; t += 0.1) {
            const QPointF p(box.right() + std::sin(t) * fontSize, middle + std::cos(t) * fontSize);
            if (outline.elementCount() == 0)
                outline.moveTo(p);
            else
                outline.lineTo(p);
        }
        for (double t = Math::kPi; t < 2.0 * Math::kPi; t += 0.1)
            outline.lineTo(box.left() + std::sin(t) * fontSize, middle + std::cos(t) * fontSize);
        outline.closeSubpath();
        QColor fill = i == 0 ? (fillColour == 0 ? QColor(0, 0, 255, 100) : colour(fillColour)) : QColor(255, 0, 0, 100);
        painter.fillPath(outline, fill);
        // The text stands on the box's fill over the ground.
        const double alpha = fill.alphaF();
        const QColor boxGround = QColor::fromRgbF(fill.redF() * alpha + ground.redF() * (1.0 - alpha),
            fill.greenF() * alpha + ground.greenF() * (1.0 - alpha), fill.blueF() * alpha + ground.blueF() * (1.0 - alpha));
        const QPen textPen(ReadableColour(colour(textColour), boxGround));
        if (i == 0) {
            painter.setPen(QPen(fill, 5));
            painter.drawLine(QPointF(anchor[0], anchor[1]), box.center());
        }
        painter.setPen(textPen);
        painter.drawText(static_cast<int>(at.x() - box.width() * 0.5), static_cast<int>(offset + at.y()), text);
        offset += 30.0;
    }
    painter.end();
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

int GLWidget::GetTextWidth(const std::wstring& text) const
{
    const OverlayFont& overlay = GetOverlayFont(*this);
    if (!overlay.metrics)
        return 0;
    return overlay.metrics->boundingRect(QString::fromStdWString(text)).width();
}

} // namespace Zelk::Components
