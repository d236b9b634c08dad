// The cross-section view's picture: the sections rendered by the volume into a cached image with the
// scene's overlays, and on every paint the pane lines, texts, rulers, numbers and frames.
#include "zelk/components/volume/PanoramicSlicesWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/images/ImageBuffer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/math/ValueForms.h"
#include "zelk/studies/SelectedImplantFrame.h"
#include "zelk/studies/Study.h"

#include <QImage>
#include <QPaintEvent>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Zelk::Components {

// Builds the mapping anew from the stored pane, the current scale and the volume, so it agrees
// with the cached picture only while m_state.scale is the value RebuildImage last drew with. The
// index is not checked here: DrawOverlays stays within m_panes and GetVolumePointAt tests its
// argument first.
SectionMapping PanoramicSlicesWidget::GetPaneMapping(int pane) const
{
    return SectionMapping::FromPane(m_panes[std::size_t(pane)], m_state.scale, GetVolume());
}

// Pane rectangles are in widget pixels, because the cached image is painted at 0,0. The first pane
// that holds the position wins, and -1 means none does. With two implant sections in a widget 401
// pixels wide, each is 200 wide, so column 400 lies in no pane.
int PanoramicSlicesWidget::FindPane(const QPoint& position) const
{
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        const Layers::SlicesPane& pane = m_panes[i];
        if (QRect(pane.x, pane.y, pane.width, pane.height).contains(position))
            return int(i);
    }
    return -1;
}

// An index outside m_panes, such as the -1 that FindPane returns, gives the origin, so a caller
// that must tell a miss from a real point has to check the index itself.
Math::Point PanoramicSlicesWidget::GetVolumePointAt(int pane, int x, int y) const
{
    if (pane < 0 || std::size_t(pane) >= m_panes.size())
        return Math::Point(0, 0, 0);
    return GetPaneMapping(pane).ToVolume(float(x), float(y));
}

// Each successful live lookup also stores the frame. While m_freezeFrame is set, that stored frame
// is returned without asking the study, so the sections hold still even if the implant moves in
// the meantime. A failed lookup returns false and leaves the stored frame as it was.
bool PanoramicSlicesWidget::GetImplantFrame(Math::Point frame[3], float& bodyLength)
{
    if (m_freezeFrame) {
        for (int i = 0; i < 3; ++i)
            frame[i] = m_frozenFrame[i];
        bodyLength = m_frozenBodyLength;
        return true;
    }
    if (!m_study || !Studies::GetSelectedImplantFrame(*m_study, frame[0], frame[1], frame[2], bodyLength))
        return false;
    for (int i = 0; i < 3; ++i)
        m_frozenFrame[i] = frame[i];
    m_frozenBodyLength = bodyLength;
    return true;
}

// Appends to m_panes and draws into m_image, so RebuildImage has to clear the one and create the
// other first. Without a volume or an implant frame it adds no pane, and DrawOverlays then has
// nothing to do either.
void PanoramicSlicesWidget::RenderImplantSections()
{
    Layers::LayerContainer* volume = GetVolume();
    Math::Point frame[3];
    float bodyLength = 0.0f;
    if (!volume || !GetImplantFrame(frame, bodyLength))
        return;
    const int w = width(), h = height();
    // frame[0] is the common origin: the axis runs from it to frame[1], the side direction from it
    // to frame[2]. Both are made unit length so that the offset along the axis below is a true
    // distance.
    const Math::Vector axis = Math::Unit(Math::Vector(frame[1] - frame[0]));
    const Math::Vector side = Math::Unit(Math::Vector(frame[2] - frame[0]));
    auto render = [&](const Math::Vector& u, const Math::Vector& v, const Math::Point& centre, int x, int paneWidth) {
        // The pane is recorded before the size check, so its index exists even if no pixels are
        // made. In a widget one pixel wide, 1 / 2 gives two panes of width 0 and the lambda
        // returns without rendering.
        m_panes.push_back({ u, v, centre, m_state.pan, x, 0, paneWidth, h });
        Images::ImageBuffer buffer(0);
        if (paneWidth <= 0 || h <= 0 || !buffer.Resize(paneWidth, h, false))
            return;
        volume->RenderPlaneImage(buffer, centre, u, v, m_state.scale, m_state.pan, m_state.sharpenFactor);
        buffer.DrawInto(*m_image, x, 0);
    };
    // Mode 2 shows two sections through frame[0] side by side, both containing the axis and turned
    // a quarter turn from each other. Mode 0 shows the first of them at full width, and mode 1
    // cuts across the axis instead.
    if (m_displayMode == 2) {
        render(side, axis, frame[0], 0, w / 2);
        render(axis.Cross(side), axis, frame[0], w / 2, w / 2);
    } else if (m_displayMode == 0) {
        render(side, axis, frame[0], 0, w);
    } else if (m_displayMode == 1) {
        const float position = float(volume->viewState.slicesImplantOffset);
        // One step of the offset moves the cut 0.1 along the axis, starting near half a body
        // length before frame[0]. With a body length of 10, offset 0 gives frame[0] - 4.99 * axis,
        // 50 gives frame[0] + 0.01 * axis and 100 gives frame[0] + 5.01 * axis.
        const Math::Point centre = frame[0] - axis * (bodyLength * 0.5f - position * 0.1f - 0.01f);
        render(side, axis.Cross(side), centre, 0, w);
    }
}

void PanoramicSlicesWidget::RebuildImage()
{
    // Panes, nerve circles and implant handles describe the previous picture, so they go before
    // any early return; the rendering and DrawOverlays fill them again. If there is no volume or
    // no area, the image is dropped too and paintEvent fills with black.
    m_panes.clear();
    m_nerveCircles.clear();
    m_implantHandles.clear();
    Layers::LayerContainer* volume = GetVolume();
    if (!volume || width() <= 0 || height() <= 0) {
        m_image.reset();
        return;
    }
    m_image = std::make_unique<QImage>(width(), height(), QImage::Format_RGB32);
    // Positioning without a selected implant renders nothing: the picture stays black.
    m_image->fill(Qt::black);
    // A negative scale stands for a request to fit. It is replaced by the real value before
    // rendering, since the sections, the pane mappings and the rulers all use m_state.scale.
    if (m_state.scale < 0.0f)
        m_state.scale = GetFitScale();
    if (m_displayMode == 2 && volume->viewState.slicesGridMode == 0) {
        Images::ImageBuffer buffer(0);
        if (buffer.Resize(width(), height(), false)) {
            // The volume fills m_panes along with the buffer. If the buffer cannot be resized, the
            // list stays empty and DrawOverlays returns at once.
            volume->RenderPanoramicSlices(&buffer, m_state.scale, m_state.pan, m_panes, m_state.sharpenFactor, true);
            buffer.CopyToImage(*m_image);
        }
    } else {
        RenderImplantSections();
    }
    DrawOverlays();
}

// Paints into the cached image, so an ordinary repaint does not redo this work, but a change to an
// overlay shows only after RebuildImage. A filled pane list also means that m_image exists.
void PanoramicSlicesWidget::DrawOverlays()
{
    Geometry::Geometry* scene = GetScene();
    if (!scene || m_panes.empty())
        return;
    QPainter painter(m_image.get());
    const SectionPainter overlays(*scene);
    const bool showObjects
        = m_ownerView && m_ownerView->GetViewState().showOutline && m_ownerView->GetViewState().show3DObjects;
    const bool projection = ApplicationSettings::ApplicationSettings::Instance().GetShow3DObjectsOutlineAnd2DProjection();
    const int count = int(m_panes.size());
    // Each kind of overlay gets its own pass over all panes, which fixes the stacking:
    // measurements lie lowest, then object outlines, tool marks and implants.
    for (int i = 0; i < count; ++i)
        overlays.DrawMeasurements(painter, GetPaneMapping(i));
    for (int i = 0; i < count; ++i)
        overlays.DrawObjectOutlines(painter, GetPaneMapping(i), showObjects, projection);
    for (int i = 0; i < count; ++i)
        overlays.DrawToolMarks(painter, GetPaneMapping(i), m_nerveCircles);
    ImplantDrawStyle style;
    for (int i = 0; i < count; ++i)
        overlays.DrawImplants(painter, GetPaneMapping(i), i, style, m_implantHandles);
}

// ---- Painting ----------------------------------------------------------------------------------------

void PanoramicSlicesWidget::DrawHorizontalRuler(QPainter* painter, int x, int width, int y, int height, float scale)
{
    SectionPainter::DrawHorizontalRuler(*painter, x, width, y, height, scale);
}

void PanoramicSlicesWidget::DrawVerticalRuler(QPainter* painter, int x, int width, int y, int height, float scale)
{
    SectionPainter::DrawVerticalRuler(*painter, x, width, y, height, scale);
}

void PanoramicSlicesWidget::DrawSectionNumber(QPainter* painter, int x, int, int y, int height, int number)
{
    // Grid modes 1 and 2 show implant sections, which have no place in the numbered row of slices,
    // so nothing is drawn or listed for them.
    const Layers::LayerContainer* volume = GetVolume();
    if (volume && (volume->viewState.slicesGridMode == 1 || volume->viewState.slicesGridMode == 2))
        return;
    painter->save();
    painter->setPen(QColor(255, 255, 0));
    QFont font = painter->font();
    // The size grows from the painter's current font, 8 points after DrawTexts, to 12. Without the
    // save and restore the next number would start from 12 and come out at 18.
    font.setPointSizeF(font.pointSizeF() * 1.5);
    painter->setFont(font);
    painter->drawText(x + 5, y + height / 2, QString::number(number));
    // paintEvent empties this list at its start, so it holds just the numbers drawn by the latest
    // paint.
    m_sectionNumbers.push_back(number);
    painter->restore();
}

// Reads the volume without a null check, so the caller must make sure there is one, as paintEvent
// does. The font set here stays on the painter and is the base for the section numbers.
void PanoramicSlicesWidget::DrawTexts(QPainter& painter)
{
    const Layers::LayerContainer* volume = GetVolume();
    const QFont font(painter.font().family(), 8, QFont::Normal);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QFontMetrics metrics(font);
    int baseline = 16;
    auto line = [&](const QString& text, QRect& rect) {
        painter.drawText(10, baseline, text);
        // Text is drawn upward from its baseline, so the rectangle starts one font height above
        // it. Baselines go 16, 32, 48 and so on, and each rectangle is kept in the member passed
        // for that line.
        rect = QRect(10, baseline - metrics.height(), metrics.horizontalAdvance(text), metrics.height());
        baseline += 16;
    };
    const Layers::LayerContainerViewState& state = volume->viewState;
    line(tr("Th:") + QStringLiteral(" ") + QLocale().toString(double(state.slicesThickness), 'f', 2) + QStringLiteral(" ")
            + tr("mm"),
        m_thicknessTextRect);
    // The size line is drawn in grid mode 0 only; emptying the rectangle keeps the place of an
    // earlier line from surviving in the other modes.
    m_paneSizeTextRect = QRect();
    if (state.slicesGridMode == 0) {
        line(tr("Size:") + QStringLiteral(" ") + QLocale().toString(double(state.slicesPaneSize), 'f', 2)
                + QStringLiteral(" ") + tr("mm"),
            m_paneSizeTextRect);
        line(QString::number(state.slicesColumns) + QStringLiteral(" x ") + QString::number(state.slicesRows),
            m_gridLabelRect);
    } else {
        line(state.slicesGridMode == 1 ? tr("Maxilla implant positioning") : tr("Mandible implant positioning"),
            m_gridLabelRect);
    }
    line(m_state.showDensity
            ? tr("Value") + QStringLiteral(": ") + QString::number(m_densityValue) + QStringLiteral(" ") + tr("Hu")
            : tr("Value") + QStringLiteral(": ") + tr("Off"),
        m_valueTextRect);
    line(m_state.sharpenFactor != 0 ? tr("Sharpen") + QStringLiteral(": x ") + QString::number(m_state.sharpenFactor)
                                    : tr("Sharpen") + QStringLiteral(": ") + tr("Off"),
        m_sharpenTextRect);
}

void PanoramicSlicesWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    m_sectionNumbers.clear();
    if (m_image)
        painter.drawImage(0, 0, *m_image);
    else
        painter.fillRect(event->rect(), Qt::black);
    const Layers::LayerContainer* volume = GetVolume();
    if (m_ownerView && volume) {
        const Layers::LayerContainerViewState& state = volume->viewState;
        // At least one column and row keeps the divisions below from dividing by zero. They round
        // down: 1000 pixels in 3 columns give panes of 333, lines at 333 and 666, and one spare
        // pixel at the right edge.
        const int columns = std::max(1, state.slicesColumns), rows = std::max(1, state.slicesRows);
        const int paneWidth = width() / columns, paneHeight = height() / rows;
        painter.setPen(Qt::white);
        for (int k = 1; k < columns; ++k)
            painter.drawLine(k * paneWidth, 0, k * paneWidth, height() - 1);
        for (int k = 1; k < rows; ++k)
            painter.drawLine(0, k * paneHeight, width() - 1, k * paneHeight);
        if (state.slicesGridMode == 0) {
            painter.setPen(QColor(255, 255, 0));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(0, 0, paneWidth - 1, paneHeight - 1);
        }
        if (m_showInfo) {
            DrawTexts(painter);
            for (int j = 0; j < rows; ++j)
                for (int i = 0; i < columns; ++i) {
                    const int x = i * paneWidth, y = j * paneHeight;
                    DrawHorizontalRuler(&painter, x, paneWidth, y, paneHeight, m_state.scale);
                    DrawVerticalRuler(&painter, x, paneWidth, y, paneHeight, m_state.scale);
                    // Numbers run row by row from slicesPosition + 1. With position 4 and 3
                    // columns, the second cell shows 4 + 1 + 1 = 6 and the first cell of the next
                    // row 4 + 1 + 3 = 8. The first cell, which would be 5, goes without a number.
                    if (i != 0 || j != 0)
                        DrawSectionNumber(&painter, x, paneWidth, y, paneHeight, state.slicesPosition + 1 + i + j * columns);
                }
        }
    }
    if (m_showSwapBox) {
        // The box is placed from the right edge on each paint, so the stored rectangle follows a
        // resize.
        m_swapBoxRect = QRect(width() - 42, 4, 10, 10);
        const QRect& r = m_swapBoxRect;
        painter.setPen(Qt::white);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r);
        const int middleX = (r.left() + r.right()) / 2 + 1, middleY = (r.top() + r.bottom()) / 2 + 1;
        painter.drawLine(middleX, r.top(), middleX, r.bottom());
        painter.drawLine(middleX, middleY, r.right(), middleY);
    }
    DrawActiveFrame(painter);
}

} // namespace Zelk::Components
