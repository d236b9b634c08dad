// The slice view's picture: the section rendered into a cached image with the scene's overlays and
// the panoramic curve over it, and on every paint the reference lines, ruler, buttons, texts,
// orientation cube and frames.
#include "zelk/components/volume/DICOMWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/images/ImageBuffer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/PanoramicCurves.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/ValueForms.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/SliceUtils.h"

#include <QImage>
#include <QPaintEvent>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace Zelk::Components {

namespace {

constexpr float kRadiansToDegrees = 180.0f / Math::kPiTo4PlacesF;

// Keeps the two coordinates the view shows: the axis the view looks along drops out.
Math::Point ReduceByMask(const Math::Point& p, const Math::Vector& mask)
{
    // The mask is close to 1 on the axis the view looks along, and the 0.5 threshold absorbs
    // rounding. With u along x and v along z the mask is (0, 1, 0), so x and z are kept. This
    // relies on unit axes that follow the coordinate axes.
    if (mask.x > 0.5f)
        return Math::Point(p.y, p.z, 0.0f);
    if (mask.y > 0.5f)
        return Math::Point(p.x, p.z, 0.0f);
    return Math::Point(p.x, p.y, 0.0f);
}

Math::Vector AxisMask(const Math::Vector& u, const Math::Vector& v)
{
    // The cross product's sign depends on the order of u and v. Taking absolute values lets
    // ReduceByMask test for large components only.
    Math::Vector mask = u.Cross(v);
    mask.Abs();
    return mask;
}

QPointF ToQt(const Math::Point& p) { return QPointF(p.x, p.y); }

} // namespace

void DICOMWidget::UpdateImage()
{
    // The image is rebuilt first because repaint paints at once, before it returns. Code that
    // changes only what paintEvent draws over the image calls update instead.
    RebuildImage();
    repaint();
}

Math::Point DICOMWidget::GetCrossPointOffset() const
{
    const Layers::LayerContainer* volume = GetVolume();
    Math::Point out(0, 0, 0);
    if (volume)
        volume->GetSectionViewPosition(out, m_state.axisU, m_state.axisV, GetEffectiveScale(), m_state.usePanoramicSection);
    // The result is in pixels from the widget's centre, pan included. ComputeCrossLines uses it as
    // the point where the two lines meet.
    return Math::Point(out.x + m_state.pan.x, out.y + m_state.pan.y, 0.0f);
}

Math::Point DICOMWidget::GetVolumePointAt(int x, int y) const
{
    const Layers::LayerContainer* volume = GetVolume();
    Math::Point out(0, 0, 0);
    // This runs the way of VolumeToWidget backwards: the widget's centre and the pan are taken off
    // before the section is asked. Both use the integer half of the size, 200 for a width of 401,
    // and must go on agreeing, or picked and drawn points would drift apart. Without a volume the
    // result is the origin.
    if (volume)
        volume->GetSectionPoint(out, m_state.axisU, m_state.axisV, float(x - width() / 2) - m_state.pan.x,
            float(y - height() / 2) - m_state.pan.y, GetEffectiveScale(), m_state.usePanoramicSection);
    return out;
}

SliceViewGeometry DICOMWidget::GetViewGeometry() const
{
    SliceViewGeometry g;
    g.axisU = m_state.axisU;
    g.axisV = m_state.axisV;
    g.axisMask = AxisMask(m_state.axisU, m_state.axisV);
    const Layers::LayerContainer* volume = GetVolume();
    // Without a volume only the axes and the mask are filled in, and the matrices and the plane
    // keep their initial state.
    if (!volume)
        return g;
    g.position = volume->GetChosenSection(m_state.usePanoramicSection).center;
    Math::Vector u = m_state.axisU, v = m_state.axisV;
    volume->GetSectionMatrix(g.matrix, u, v, m_state.usePanoramicSection);
    g.inverseMatrix = Math::Inverse(g.matrix);
    // The plane of the section itself, through its centre and along both axes. DrawPanoramicCurve
    // drops the control points onto it.
    g.plane.SetByPoints(g.position, g.position + m_state.axisV, g.position + m_state.axisU);
    return g;
}

Math::Point DICOMWidget::VolumeToWidget(const Math::Point& volumePoint, const SliceViewGeometry& geometry) const
{
    const float scale = GetEffectiveScale();
    // The order matters: the section's turn is undone while all three coordinates are still there,
    // and only then may the axis looked along be dropped. At a scale of 0.25 in a widget 400 wide
    // with a pan of 10, an x of 20 mm lands at 80 + 200 + 10 = 290.
    const Math::Point turned = volumePoint * geometry.inverseMatrix;
    const Math::Point kept = ReduceByMask(Math::Point(turned.x / scale, turned.y / scale, turned.z / scale), geometry.axisMask);
    return Math::Point(kept.x + float(width() / 2) + m_state.pan.x, kept.y + float(height() / 2) + m_state.pan.y, 0.0f);
}

SectionMapping DICOMWidget::GetSectionMapping() const
{
    SectionMapping m;
    m.volume = GetVolume();
    m.scale = GetEffectiveScale();
    m.originX = float(width() / 2) + m_state.pan.x;
    m.originY = float(height() / 2) + m_state.pan.y;
    m.clip = rect();
    m.axisU = m_state.axisU;
    m.axisV = m_state.axisV;
    // Receivers get a mapping with a null volume and the state's own axes when there is nothing to
    // show.
    if (!m.volume)
        return m;
    Math::Matrix matrix;
    m.volume->GetSectionMatrix(matrix, m.axisU, m.axisV, m_state.usePanoramicSection);
    // The section's point under the widget centre (pan aside): the section point with no in-plane part.
    const Math::Vector n = Math::Unit(m.axisU.Cross(m.axisV));
    // Only the part of the section's centre along the normal is kept. A centre of (5, 7, 30) with
    // the normal along z gives 30 and so the point (0, 0, 30).
    const float along = float(Math::Vector(m.volume->GetChosenSection(m_state.usePanoramicSection).center).Dot(n));
    m.centre = Math::Point(n * along);
    return m;
}

void DICOMWidget::DrawSceneOverlays(QPainter* painter)
{
    const Geometry::Geometry* scene = GetScene();
    if (!scene)
        return;
    // One mapping serves all overlays, so they share the same scale and origin. Later calls paint
    // over earlier ones: measurements lie lowest and tool marks on top.
    const SectionMapping mapping = GetSectionMapping();
    const SectionPainter overlays(*scene);
    overlays.DrawMeasurements(*painter, mapping);
    // A view without an owner shows no object outlines. GetHandlePosition applies the same two
    // switches to the handle.
    const bool showObjects
        = m_ownerView && m_ownerView->GetViewState().showOutline && m_ownerView->GetViewState().show3DObjects;
    overlays.DrawObjectOutlines(*painter, mapping, showObjects,
        ApplicationSettings::ApplicationSettings::Instance().GetShow3DObjectsOutlineAnd2DProjection());
    DrawObjectHandle(painter);
    ImplantDrawStyle style;
    style.handleOffsetFirst = 25.0f;
    style.handleOffsetSecond = 20.0f;
    style.axisLength = 20.0f;
    style.recordEndOn = true;
    // The outlines gathered here outlive the drawing: a double click and the arrow keys look up
    // implants in them.
    overlays.DrawImplants(*painter, mapping, 0, style, m_implantOutlines);
    overlays.DrawToolMarks(*painter, mapping, m_nerveCircles);
}

void DICOMWidget::RebuildImage()
{
    // Everything gathered while drawing is emptied before the first possible return. Otherwise the
    // mouse and key code could still hit marks from a picture that is gone.
    m_nerveCircles.clear();
    m_implantOutlines.clear();
    m_handleVisible = false;
    m_panoramicPointMarks.clear();
    m_curveTickNumbers.clear();
    Layers::LayerContainer* volume = GetVolume();
    if (!volume || width() <= 0 || height() <= 0) {
        // With no image paintEvent fills the widget with black, and mousePressEvent goes no
        // further than the focus change unless the view is blanked.
        m_image.reset();
        return;
    }
    Images::ImageBuffer buffer(0);
    if (!buffer.Resize(width(), height(), false)) {
        m_image.reset();
        return;
    }
    m_image = std::make_unique<QImage>(width(), height(), QImage::Format_ARGB32);
    // The renderer is handed m_state.scale directly, so a scale still negative, meaning not fitted
    // yet, has to be replaced before this call.
    if (m_state.scale < 0.0f)
        m_state.scale = GetFitScale();
    volume->RenderSectionImage(buffer, m_state.axisU, m_state.axisV, m_state.scale, m_state.pan, m_state.sharpenFactor,
        m_state.usePanoramicSection);
    buffer.CopyToImage(*m_image);
    // Both results are only stored here and painted later by paintEvent. The bands are built from
    // the line ends, so the lines must be computed first.
    ComputeCrossLines(m_crossLines);
    ComputeSlabBands();
    QPainter painter(m_image.get());
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawSceneOverlays(&painter);
    const SliceViewGeometry geometry = GetViewGeometry();
    // The geometry is taken after the scale has been settled, and the curve comes last so that it
    // lies over the scene's overlays.
    DrawPanoramicCurve(&painter, geometry);
}

void DICOMWidget::ComputeCrossLines(CrossLineGeometry& lines) const
{
    const Layers::LayerContainer* volume = GetVolume();
    const int axis = GetThicknessAxis();
    // The lines stay upright when there is no volume or no thickness axis.
    float angle = 0.0f;
    if (volume && axis >= 0)
        angle = volume->GetChosenSection(m_state.usePanoramicSection).viewRotation[axis];
    Math::Matrix turn;
    turn.RotateZ(angle);
    const Math::Point cross = GetCrossPointOffset();
    // At an angle of 0 the first line runs vertically and the second horizontally.
    const Math::Point directions[2] = { Math::Point(0, 1, 0) * turn, Math::Point(1, 0, 0) * turn };
    for (int i = 0; i < 2; ++i) {
        const Math::Point second(cross.x + directions[i].x, cross.y + directions[i].y, 0.0f);
        // Each line is handled as a plane standing upright on the screen through the cross point,
        // so that the widget's edges can be cut with it. Coordinates here are pixels from the
        // widget's centre.
        lines.lines[i].plane.SetByPoints(cross, second, second + Math::Vector(0, 0, 1));
        lines.lines[i].endCount = 0;
    }
    const float hw = float(width() / 2), hh = float(height() / 2);
    const Math::Point corners[4] = { Math::Point(-hw, -hh, 0), Math::Point(hw, -hh, 0), Math::Point(hw, hh, 0),
        Math::Point(-hw, hh, 0) };
    for (int e = 0; e < 4; ++e) {
        const Math::Point& a = corners[e];
        const Math::Point& b = corners[(e + 1) % 4];
        Math::Plane edge;
        edge.SetByPoints(a, b, b + Math::Vector(0, 0, 1));
        Math::Plane atA, atB;
        // Two planes across the edge at its ends, with the same normal from a to b. A hit between
        // the ends is above the first and below the second, while a hit beyond either end is on
        // the same side of both. On an edge from -200 to 200 a hit at 50 is kept and one at 250 is
        // dropped.
        atA.SetByPointAndNormal(a, Math::Vector(b - a));
        atB.SetByPointAndNormal(b, Math::Vector(b - a));
        for (CrossLineGeometry::Line& line : lines.lines) {
            const Math::Point hit = line.plane.IntersectLine(a, b);
            // Written as a negated comparison, so a distance that is not a number is dropped too.
            if (!(edge.GetDistance(hit) < 2.0))
                continue;
            if (atA.IsPointOnOrAbove(hit, Math::kEpsilonD) == atB.IsPointOnOrAbove(hit, Math::kEpsilonD))
                continue;
            // Moves the origin from the widget's centre to its top left corner, as the painter
            // needs it.
            const Math::Point end(hit.x + hw, hit.y + hh, 0.0f);
            // A line through a corner meets two edges there: one end, not two.
            if (line.endCount == 1 && std::hypot(end.x - line.ends[0].x, end.y - line.ends[0].y) < 0.5f)
                continue;
            // The array has room for two ends, while the count may run on. The drawing and the
            // bands accept a count of exactly 2, so a line that misses the widget is left out.
            if (line.endCount < 2)
                line.ends[line.endCount] = end;
            ++line.endCount;
        }
    }
}

void DICOMWidget::ComputeSlabBands()
{
    const Layers::LayerContainer* volume = GetVolume();
    if (!volume)
        return;
    const float scale = GetEffectiveScale();
    // Eight pixels expressed in millimetres, the limit for a thin slab. At a scale of 0.25 it is 2
    // mm: a slab of 1 mm counts as thin, one of 3 mm gets a band.
    const float s = scale * 8.0f;
    const Math::Vector t = volume->GetChosenSection(m_state.usePanoramicSection).thickness;
    const Math::Vector axes[2] = { m_state.axisU, m_state.axisV };
    for (int i = 0; i < 2; ++i) {
        CrossLineGeometry::Line& line = m_crossLines.lines[i];
        m_thinSlab[i] = true;
        if (line.endCount != 2)
            continue;
        // Dividing by the scale turns the normal into pixels per millimetre, and half the
        // thickness then makes it half the band's width. For 3 mm at a scale of 0.25 this is 4 *
        // 1.5 = 6 pixels on either side of the line.
        Math::Vector n = line.plane.normal * (1.0f / scale);
        // Half the line's length is added beyond both ends, so that the cut ends of a slanted band
        // fall outside the widget instead of showing in its corners.
        const Math::Vector h = Math::Vector(line.ends[0] - line.ends[1]) * 0.5f;
        const Math::Vector& a = axes[i];
        const bool hasAxis = std::fabs(a.x) > 0.5f || std::fabs(a.y) > 0.5f || std::fabs(a.z) > 0.5f;
        if (hasAxis) {
            // The first line is paired with axisU and the second with axisV, each taking the
            // thickness along its own axis. The axes are expected to follow the coordinate axes.
            const float thickness = std::fabs(a.x) > 0.5f ? t.x : std::fabs(a.y) > 0.5f ? t.y : t.z;
            n = n * (thickness * 0.5f);
            m_thinSlab[i] = !(s < thickness);
        }
        // Corners 0 and 1 lie on one side of the line, 2 and 3 on the other, with 0 and 2 at the
        // first end. DrawCrossLines depends on this order.
        line.slab[0] = line.ends[0] + n + h;
        line.slab[1] = line.ends[1] + n - h;
        line.slab[2] = line.ends[0] - n + h;
        line.slab[3] = line.ends[1] - n - h;
    }
}

std::vector<int> DICOMWidget::GetRulerTicks(int width, float scale, int& stepMm)
{
    std::vector<int> ticks;
    stepMm = 0;
    // A scale that is not finite, nearly zero or still negative gives no ticks and a step of 0,
    // and DrawRuler then draws nothing.
    if (!std::isfinite(scale) || scale < 0.0001f)
        return ticks;
    const int length = width / 2, x0 = (width - length) / 2;
    // The smallest whole number of millimetres that spans at least 20 pixels, rounded up below to
    // the next step in the table. A scale of 0.35 gives 7 and so a step of 10. Above 100 the
    // number itself is the step.
    const int k = int(std::ceil(scale * 20.0f));
    static const int kSteps[] = { 1, 2, 5, 10, 20, 50, 100 };
    stepMm = k;
    for (int step : kSteps)
        if (k <= step) {
            stepMm = step;
            break;
        }
    // The ruler fills the middle half of the widget. At a width of 800 and a scale of 0.25 the
    // step is 5 mm or 20 pixels, and ticks run from 200 to 580, because one at 600 would no longer
    // lie before the end.
    for (int i = 0;; ++i) {
        const int x = i == 0 ? x0 : int(float(i * stepMm) / scale + float(x0));
        ticks.push_back(x);
        const int next = int(float((i + 1) * stepMm) / scale + float(x0));
        if (!(next < x0 + length))
            break;
        // Stops the loop after 102 ticks. As ticks are at least 20 pixels apart, only a ruler
        // longer than about 2000 pixels gets this far.
        if (i > 100) {
            Utils::Log("DICOMWidget::DrawRuler drawing ruler problem %d %f", i, double(scale));
            break;
        }
    }
    return ticks;
}

void DICOMWidget::DrawRuler(QPainter* painter)
{
    if (!m_showInfo)
        return;
    int step = 0;
    const std::vector<int> ticks = GetRulerTicks(width(), m_state.scale, step);
    if (ticks.empty())
        return;
    // Must be worked out exactly as in GetRulerTicks, or the bar and its ticks would no longer
    // line up.
    const int length = width() / 2, x0 = (width() - length) / 2;
    painter->setPen(Qt::white);
    painter->drawLine(x0, 5, x0 + length, 5);
    const QString unit = tr("[mm]");
    const int h = painter->fontMetrics().boundingRect(unit).height();
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        painter->drawLine(ticks[i], 5, ticks[i], 9);
        // The label is the distance from the first tick: with a step of 5 they read 0, 5, 10 and
        // so on. Only the first one carries the unit.
        QString label = QString::asprintf("%d", int(i) * step);
        if (i == 0)
            label += QStringLiteral(" ") + unit;
        painter->drawText(QRect(ticks[i] - 30, 10, 60, h), Qt::AlignCenter, label);
    }
}

void DICOMWidget::DrawCrossLines(QPainter* painter)
{
    const QColor colors[2] = { m_crossLineColor1, m_crossLineColor2 };
    for (int i = 0; i < 2; ++i) {
        const CrossLineGeometry::Line& line = m_crossLines.lines[i];
        if (line.endCount != 2)
            continue;
        const Math::Point& a = line.ends[0];
        const Math::Point& b = line.ends[1];
        painter->setPen(QPen(colors[i], 1));
        painter->drawLine(int(a.x), int(a.y), int(b.x), int(b.y));
        const Math::Vector along(b.x - a.x, b.y - a.y, 0.0f);
        const float length = float(along.Length());
        const Math::Vector d = Math::Unit(along);
        // The small marks sit 50 pixels in from each end. The length limit keeps them at least 40
        // pixels apart.
        if (length > 140.0f) {
            const Math::Vector m = Math::Unit(line.plane.normal) * 2.0f;
            const Math::Point p = a + d * 50.0f, q = b - d * 50.0f;
            painter->drawLine(ToQt(p - m), ToQt(p + m));
            painter->drawLine(ToQt(q - m), ToQt(q + m));
        }
        // A slab of at most 8 pixels would hide under its own band, so it is shown by thick
        // strokes of 20 pixels at both ends of the line.
        if (m_thinSlab[i]) {
            painter->setPen(QPen(colors[i], 3));
            painter->drawLine(ToQt(a), ToQt(a + d * 20.0f));
            painter->drawLine(ToQt(b), ToQt(b - d * 20.0f));
        } else {
            QColor fill = colors[i];
            fill.setAlpha(32);
            painter->setPen(Qt::NoPen);
            painter->setBrush(fill);
            // The corners go round the outline as 0, 1, 3, 2. In plain number order the sides
            // would cross and the band would become two triangles.
            const QPointF band[4] = { ToQt(line.slab[0]), ToQt(line.slab[1]), ToQt(line.slab[3]), ToQt(line.slab[2]) };
            painter->drawPolygon(band, 4, Qt::OddEvenFill);
            QColor edge = colors[i];
            edge.setAlpha(128);
            painter->setPen(QPen(edge, 1));
            painter->setBrush(Qt::NoBrush);
            painter->drawLine(ToQt(line.slab[0]), ToQt(line.slab[1]));
            painter->drawLine(ToQt(line.slab[2]), ToQt(line.slab[3]));
        }
    }
}

void DICOMWidget::DrawButtonsAndTexts(QPainter* painter)
{
    QFont font(painter->font().family(), 8, QFont::Normal);
    painter->setFont(font);
    const int w = width();
    if (m_showInfo) {
        painter->setPen(Qt::white);
        painter->setBrush(Qt::black);
        if (m_showLayoutButtons) {
            // Each rectangle is stored as it is drawn, and mousePressEvent tests the same one, so
            // a moved button takes its clickable area with it.
            m_fullScreenButtonRect = QRect(w - 14, 4, 10, 10);
            painter->drawRect(m_fullScreenButtonRect);
            m_oneByThreeButtonRect = QRect(w - 28, 4, 10, 10);
            const QRect& r = m_oneByThreeButtonRect;
            painter->drawRect(r);
            const int split = r.left() + r.width() * 2 / 3;
            painter->drawLine(split, r.top(), split, r.top() + r.height());
            painter->drawLine(split, r.top() + r.height() / 3, r.left() + r.width(), r.top() + r.height() / 3);
            painter->drawLine(split, r.top() + r.height() * 2 / 3, r.left() + r.width(), r.top() + r.height() * 2 / 3);
            m_twoByTwoButtonRect = QRect(w - 42, 4, 10, 10);
            const QRect& q = m_twoByTwoButtonRect;
            painter->drawRect(q);
            painter->drawLine(q.left() + q.width() / 2 + 1, q.top(), q.left() + q.width() / 2 + 1, q.top() + q.height());
            painter->drawLine(q.left(), q.top() + q.height() / 2 + 1, q.left() + q.width(), q.top() + q.height() / 2 + 1);
        }
        if (m_showOneByTwoButton) {
            // Takes the place left of the three layout buttons, or the corner when those are not
            // shown.
            m_oneByTwoButtonRect = QRect(m_showLayoutButtons ? w - 56 : w - 14, 4, 10, 10);
            const QRect& r = m_oneByTwoButtonRect;
            painter->drawRect(r);
            const int middle = r.left() + r.width() / 2 + 1;
            painter->drawLine(middle, r.top(), middle, r.top() + r.height());
            painter->drawLine(middle, r.top() + r.height() / 2 + 1, r.left() + r.width(), r.top() + r.height() / 2 + 1);
        }
    }
    int y0 = 16;
    if (m_state.showCrossLines && m_showInfo) {
        // The label needs a filled background. The mode must be set back afterwards, or every text
        // below would get one too.
        painter->setBackgroundMode(Qt::OpaqueMode);
        painter->setBackground(m_labelBackground.isValid() ? m_labelBackground : QColor(Qt::black));
        painter->setPen(Qt::black);
        painter->drawText(10, 16, QStringLiteral(" ") + m_label + QStringLiteral(" "));
        painter->setBackgroundMode(Qt::TransparentMode);
        // The label occupies the first line, so the texts begin one line of 16 pixels lower.
        y0 = 32;
    }
    if (!m_showInfo)
        return;
    const QFontMetrics metrics(font);
    auto text = [&](int y, const QString& s, QRect* rect) {
        painter->drawText(10, y, s);
        // drawText takes y as the baseline, so the clickable area reaches from one font height
        // above it down to it. Lines given a null rectangle cannot be clicked.
        if (rect)
            *rect = QRect(QPoint(10, y - metrics.height()), QPoint(10 + metrics.horizontalAdvance(s), y));
    };
    painter->setPen(Qt::white);
    text(y0, GetThicknessText(), &m_thicknessTextRect);
    text(y0 + 16, tr("MPR"), nullptr);
    text(y0 + 32,
        tr("Value") + QStringLiteral(": ")
            + (m_state.showDensity ? QString::number(m_densityValue) + QStringLiteral(" ") + tr("Hu") : tr("Off")),
        &m_densityTextRect);
    text(y0 + 48,
        m_state.sharpenFactor != 0 ? tr("Sharpen") + QStringLiteral(": x ") + QString::number(m_state.sharpenFactor)
                                   : tr("Sharpen") + QStringLiteral(": ") + tr("Off"),
        &m_sharpenTextRect);
    if (m_showPanoramicCurveText)
        text(y0 + 64, GetPanoramicCurveText(), &m_panoramicCurveTextRect);
}

QString DICOMWidget::GetThicknessText() const
{
    const Layers::LayerContainer* volume = GetVolume();
    float thickness = 0.0f;
    const int axis = GetThicknessAxis();
    // Without a volume or a thickness axis the text shows a thickness of zero.
    if (volume && axis >= 0) {
        const Math::Vector t = volume->GetChosenSection(m_state.usePanoramicSection).thickness;
        thickness = axis == 0 ? t.x : axis == 1 ? t.y : t.z;
    }
    // In the decimal separator the settings chose, as every other number of the window.
    return tr("Th:") + QStringLiteral(" ") + QLocale().toString(double(thickness), 'f', 2) + QStringLiteral(" ")
        + tr("mm");
}

QString DICOMWidget::GetPanoramicCurveText() const
{
    const Layers::LayerContainer* volume = GetVolume();
    QString state = tr("Off");
    // A jaw is named only while the view shows the panoramic section. Otherwise the text says off,
    // whichever jaw the curves hold.
    if (m_state.usePanoramicSection && volume)
        state = volume->viewState.panoramicCurves.GetCurrentJaw() == 0 ? tr("Maxilla") : tr("Mandible");
    return tr("Panoramic curve") + QStringLiteral(": ") + state;
}

void DICOMWidget::DrawOrientationCubeFace(
    QPainter* painter, const Math::Point corners[8], int i0, int i1, int i2, int i3, const QString& text)
{
    const Math::Point& c0 = corners[i0];
    const Math::Point& c1 = corners[i1];
    const Math::Point& c2 = corners[i2];
    const Math::Point& c3 = corners[i3];
    // The order of the corners tells which way the face looks, and a positive z turns it away from
    // the viewer. With u along x and v along y, face F gives z = -1600 and is drawn, while face H
    // gives 1600 and is skipped. A face seen edge on has z = 0 and is drawn as a line.
    const Math::Vector normal = Math::Vector(c0 - c1).Cross(Math::Vector(c2 - c1));
    if (normal.z > 0.0f)
        return;
    const Math::Point* ring[5] = { &c0, &c1, &c2, &c3, &c0 };
    for (int i = 0; i < 4; ++i)
        painter->drawLine(int(ring[i]->x), int(ring[i]->y), int(ring[i + 1]->x), int(ring[i + 1]->y));
    const Math::Vector n = Math::Unit(normal);
    // The normal computed here points into the cube, so taking off ten times its unit length
    // pushes the letter outwards. The 3 pixels roughly centre the letter, as drawText starts at
    // the left end of the baseline.
    const float cx = (c0.x + c1.x + c2.x + c3.x) * 0.25f - 3.0f - 10.0f * n.x;
    const float cy = (c0.y + c1.y + c2.y + c3.y) * 0.25f + 3.0f - 10.0f * n.y;
    painter->drawText(int(cx), int(cy), text);
}

void DICOMWidget::DrawOrientationCube(QPainter* painter)
{
    static const float kCorners[8][3] = { { -20, -20, 20 }, { 20, -20, 20 }, { 20, 20, 20 }, { -20, 20, 20 },
        { -20, -20, -20 }, { 20, -20, -20 }, { 20, 20, -20 }, { -20, 20, -20 } };
    // Unit axes keep the cube the same size whatever the length of the view's axes.
    const Math::Vector u = Math::Unit(m_state.axisU), v = Math::Unit(m_state.axisV), n = Math::Unit(u.Cross(v));
    // A corner's place on screen is its volume position seen along the view's axes: how far it lies
    // along axisU across, along axisV down, and along the normal towards the depth.
    Math::Point corners[8];
    for (int i = 0; i < 8; ++i) {
        const Math::Vector corner(kCorners[i][0], kCorners[i][1], kCorners[i][2]);
        // The cube's centre lies 40 pixels from the left and bottom edges. A corner is at most 20
        // times the root of 3, about 34.6 pixels, away from it, so no orientation pushes an edge
        // over these borders.
        corners[i] = Math::Point(corner.Dot(u) + 40.0f, corner.Dot(v) + float(height() - 40), corner.Dot(n));
    }
    painter->setPen(Qt::white);
    DrawOrientationCubeFace(painter, corners, 0, 1, 2, 3, tr("F"));
    DrawOrientationCubeFace(painter, corners, 5, 4, 7, 6, tr("H"));
    DrawOrientationCubeFace(painter, corners, 1, 5, 6, 2, tr("L"));
    DrawOrientationCubeFace(painter, corners, 4, 0, 3, 7, tr("R"));
    DrawOrientationCubeFace(painter, corners, 4, 5, 1, 0, tr("A"));
    DrawOrientationCubeFace(painter, corners, 3, 2, 6, 7, tr("P"));
}

void DICOMWidget::DrawPanoramicCurve(QPainter* painter, const SliceViewGeometry& geometry)
{
    Layers::LayerContainer* volume = GetVolume();
    if (!volume || !m_state.usePanoramicSection)
        return;
    const Layers::PanoramicCurves& curves = volume->viewState.panoramicCurves;
    const std::vector<Math::Point>& points = curves.GetCurrentCurve().controlPoints;
    const float scale = GetEffectiveScale();
    const Math::Point centre(float(width() / 2) + m_state.pan.x, float(height() / 2) + m_state.pan.y, 0.0f);
    // A control point in section millimetres: into the volume, onto the section, turned, two coordinates.
    auto toSection = [&](const Math::Point& p) {
        // Works on a copy because MirrorPoint changes the point in place. The projection comes
        // first, so that a control point off the section still gets a place on it.
        Math::Point q = p;
        Utils::MirrorPoint(q);
        return ReduceByMask(geometry.plane.ProjectPoint(q) * geometry.inverseMatrix, geometry.axisMask);
    };
    auto toWidget = [&](const Math::Point& mm) { return Math::Point(mm.x / scale + centre.x, mm.y / scale + centre.y, 0.0f); };
    std::vector<Math::Point> samples;
    Layers::PanoramicCurves::WalkControlPoints(
        points, [&samples](int& k, Math::Point* pair) {
            // Only the very first sample is taken at a k of 0, and a later k of 0 adds nothing.
            // This keeps the samples one continuous path.
            if (k != 0 || samples.empty())
                samples.push_back(pair[0]);
        },
        toSection);
    const QColor yellow(255, 255, 0);
    painter->setPen(yellow);
    painter->setBrush(yellow);
    for (std::size_t i = 1; i < samples.size(); ++i)
        painter->drawLine(ToQt(toWidget(samples[i - 1])), ToQt(toWidget(samples[i])));
    // The cross-section band: a tick every slicesDistance of path, numbered at 1 and every 20th.
    const float step = std::max(0.1f, volume->viewState.slicesDistance);
    // Half the band's width in pixels: a pane size of 20 mm at a scale of 0.25 gives 40.
    const float half = volume->viewState.slicesPaneSize * 0.5f / scale;
    QPolygonF left, right;
    double arc = 0.0, cut = 0.0;
    Math::Point previous = samples.empty() ? Math::Point() : samples.front();
    int index = 0;
    QFont tickFont = painter->font();
    tickFont.setPointSizeF(tickFont.pointSizeF() * 1.5);
    for (std::size_t s = 1; s < samples.size(); ++s) {
        const Math::Vector along(samples[s] - samples[s - 1]);
        const double d = along.Length();
        // arc is the path length up to this piece and cut the length at the last tick, both in
        // millimetres. With step 2, cut 2, arc 3 and d 4, ticks fall 1 and 3 mm into the piece,
        // and cut ends at 6. A piece may hold several ticks or none. The lower bound of 0.1 on
        // step makes cut grow on each pass, so the loop ends.
        while (arc + d > cut + step) {
            const Math::Point tick = samples[s - 1] + Math::Unit(along) * float(cut + step - arc);
            // The mark stands midway between this tick and the previous one, and v crosses the
            // straight line joining them at a right angle.
            const Math::Point m = toWidget((tick + previous) * 0.5f);
            const Math::Vector v = Math::Unit(Math::Vector(0, 0, 1).Cross(Math::Vector(previous - tick))) * half;
            left << ToQt(m - v);
            right << ToQt(m + v);
            if (index == 0 || (index + 1) % 20 == 0) {
                // Rounding can push the product slightly past 1, where acos has no result, hence
                // the clamp. The angle is measured from straight down.
                const float theta = std::acos(std::clamp(Math::Unit(v).Dot(Math::Vector(0, 1, 0)), -1.0f, 1.0f)) * kRadiansToDegrees;
                const float phi = v.x > 0.0f ? -theta : theta;
                painter->save();
                painter->setFont(tickFont);
                painter->translate(ToQt(m + v));
                // Turns the number so that its top points outwards along v. For v pointing right
                // theta is 90 and phi -90, which makes a turn of 90 degrees. For v pointing down
                // it is 180.
                painter->rotate(double(phi) + 180.0);
                painter->drawText(0, -painter->pen().width(), QString::number(index + 1));
                painter->restore();
                m_curveTickNumbers.push_back(index + 1);
            }
            // The section at slicesPosition is marked by a line across the whole band.
            if (index == volume->viewState.slicesPosition)
                painter->drawLine(ToQt(m - v), ToQt(m + v));
            previous = tick;
            cut += step;
            ++index;
        }
        arc += d;
    }
    painter->setPen(QColor(255, 0, 0));
    painter->setBrush(QColor(255, 0, 0, 0));
    painter->drawPolyline(left);
    painter->drawPolyline(right);
    // Tooth positions are drawn only when the curve has at least two control points.
    if (points.size() > 1)
        DrawToothPositions(painter, geometry);
    painter->setBrush(QColor(0, 204, 0));
    for (const Math::Point& p : points) {
        const Math::Point mark = toWidget(toSection(p));
        // Stored in widget pixels and in the order of the control points, so that an index here
        // names the same point on the curve.
        m_panoramicPointMarks.push_back(mark);
        painter->drawEllipse(QRectF(mark.x - 3.5, mark.y - 3.5, 7.0, 7.0));
    }
}

void DICOMWidget::DrawToothPositions(QPainter* painter, const SliceViewGeometry& geometry)
{
    const Layers::LayerContainer* volume = GetVolume();
    if (!volume)
        return;
    const Layers::PanoramicCurves& curves = volume->viewState.panoramicCurves;
    const float scale = GetEffectiveScale();
    // The pen keeps a width of 0.8 mm: 3 pixels at a scale of 0.25. Once the scale passes 0.8 the
    // width becomes 0, which Qt draws as a line one pixel wide.
    const int penWidth = int(0.8f / scale);
    const QFont saved = painter->font();
    for (const Layers::PanoramicCurves::ToothPositionOnCurve& tooth : curves.GetCurrentCurve().toothPositions) {
        painter->setPen(QPen(tooth.selected ? QColor(255, 120, 120) : QColor(200, 0, 0), penWidth));
        Math::Point p = tooth.position;
        Utils::MirrorPoint(p);
        const Math::Point q = VolumeToWidget(p, geometry);
        // The half width in pixels, enlarged by the factor of the current jaw. 4 mm at a scale of
        // 0.25 and a factor of 1 give 16.
        const float r = tooth.halfWidth / scale * curves.scale[curves.GetCurrentJaw()];
        const QRectF square(q.x - r, q.y - r, int(2 * r), int(2 * r));
        painter->drawEllipse(square);
        painter->setPen(QPen(QColor(255, 220, 0), penWidth));
        QFont font = saved;
        // Qt accepts only point sizes above zero, so a circle without extent keeps the saved font,
        // and very small ones stop at 1 point.
        if (r > 0.0f)
            font.setPointSizeF(std::max(1.0, 0.8 * double(r)));
        painter->setFont(font);
        painter->drawText(square, Qt::AlignCenter, QString::number(tooth.toothNumber));
    }
    // The caller goes on using this painter, so its font is put back.
    painter->setFont(saved);
}

void DICOMWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // A blanked view stays black even when an image is at hand.
    if (!m_image || m_blanked) {
        painter.fillRect(event->rect(), Qt::black);
    } else {
        // The rendered section comes from the cache. Only light drawing follows, which is why a
        // changed text or brush circle needs no rebuild.
        painter.drawImage(0, 0, *m_image);
        DrawRuler(&painter);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::black);
        if (m_study) {
            if (m_state.showCrossLines && m_showInfo && !m_study->IsComparison())
                DrawCrossLines(&painter);
            // DrawCrossLines may leave the painter without a brush, so it is set again.
            painter.setBrush(Qt::black);
            DrawButtonsAndTexts(&painter);
            if (m_showInfo && !m_study->IsComparison())
                DrawOrientationCube(&painter);
            const Layers::LayerContainer* volume = GetVolume();
            if (IsActiveView() && volume && volume->GetMaskEditMode() != 0) {
                painter.setPen(Qt::white);
                painter.setBrush(Qt::NoBrush);
                // drawEllipse takes radii here, while the third value of m_brushCircle is a
                // diameter.
                painter.drawEllipse(QPoint(m_brushCircle[0], m_brushCircle[1]), m_brushCircle[2] / 2, m_brushCircle[2] / 2);
            }
        }
    }
    // Drawn last and in both cases, so the frame lies on top and also appears around a black view.
    DrawActiveFrame(painter);
}

} // namespace Zelk::Components
