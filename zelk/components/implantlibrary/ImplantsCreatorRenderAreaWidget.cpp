/*
 * Draws a layer's profile to scale and lays spin boxes beside the segments they control. The
 * setters and the edit slot end in UpdateView, which first fits the editors to the current layer
 * and then schedules a repaint. Edits return through valueChangedClickSlot, which writes one value
 * into the shared definition and refreshes again. A layer of n segments needs n heights and n + 1
 * radii, since neighbouring segments share the radius at their boundary. Editors and drawing start
 * from the same vertical position, made of Shift, the layer's offset and the top margin, so they
 * line up.
 */
#include "zelk/components/implantlibrary/ImplantsCreatorRenderAreaWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/implants/ImplantDefinition.h"
#include "zelk/implants/ImplantLayer.h"
#include "zelk/math/MathConstants.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Zelk::Components {

namespace {

// The parts the creator edits, by layer type: body, abutment, insert.
constexpr unsigned kEditedTypes[] = { 0u, 1u, 2u };

// Round caps let separately drawn lines that share an end point meet without a notch at the
// corner.
QPen Pen(const QColor& colour, int width, Qt::PenStyle style)
{
    QPen pen(colour, width, style);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// The outline points of segment i with its top at y.
struct SegmentOutline {
    // Widget pixels with y growing downwards; the left and right points lie one radius from their
    // centre.
    QPoint topCentre, topRight, topLeft, bottomCentre, bottomRight, bottomLeft;
    int height;
};

// Reads radiusVector[i + 1], so callers must have checked HasProfile first. Lengths are multiplied
// by the scale and cut to whole pixels.
SegmentOutline Outline(const Implants::ImplantLayer& layer, std::size_t i, int y)
{
    constexpr int scale = ImplantsCreatorRenderAreaWidget::kScale;
    constexpr int x = ImplantsCreatorRenderAreaWidget::kAxisX;
    const double h = layer.heightVector[i];
    // Only the first segment leans. Its top centre moves sideways by height times the tangent of
    // the angle, so 45 degrees over a height of 2 moves it about 2 to the right, while its bottom
    // stays on the axis and still joins the next segment.
    const int o = i == 0 ? int(std::tan(layer.topSegmentAngle * Math::kPi / 180.0) * scale * h) : 0;
    const int top = int(scale * layer.radiusVector[i]);
    const int bottom = int(scale * layer.radiusVector[i + 1]);
    const int height = int(scale * h);
    return { QPoint(x + o, y), QPoint(x + o + top, y), QPoint(x + o - top, y), QPoint(x, y + height),
        QPoint(x + bottom, y + height), QPoint(x - bottom, y + height), height };
}

// Three segments need at least 3 heights and 4 radii; surplus entries do no harm. Refusing zero
// segments also protects paintEvent, where the index of the last segment would otherwise wrap
// round to a huge number.
bool HasProfile(const Implants::ImplantLayer& layer)
{
    return layer.numberOfSegments > 0 && layer.heightVector.size() >= layer.numberOfSegments
        && layer.radiusVector.size() > layer.numberOfSegments;
}

} // namespace

ImplantsCreatorRenderAreaWidget::ImplantsCreatorRenderAreaWidget(QWidget* parent)
    : QWidget(parent)
{
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    const struct {
        int x;
        QString text;
    } columns[] = { { kDiameterX, tr("Diameter") + QLatin1Char(' ') + tr("[mm]") },
        { kHeightX, tr("Height") + QLatin1Char(' ') + tr("[mm]") },
        { kAngleX, tr("Angle") + QLatin1Char(' ') + tr("[deg]") }, { kAxisX, tr("Implant draw") } };
    for (const auto& column : columns) {
        auto* label = new QLabel(column.text, this);
        label->setGeometry(column.x, 0, 140, kEditorHeight);
        // This heading is remembered because UpdateEditors shows it for the abutment only.
        if (column.x == kAngleX)
            m_angleLabel = label;
    }
    m_totalLabel = new QLabel(tr("Total height"), this);
    m_totalLabel->setGeometry(kDiameterX, 40, 140, kEditorHeight);
    m_totalHeight = new QLineEdit(QStringLiteral("0.0"), this);
    m_totalHeight->setReadOnly(true);
    m_totalHeight->setGeometry(kHeightX, 40, 140, kEditorHeight);
    UpdateView();
}

void ImplantsCreatorRenderAreaWidget::SetDefinition(Implants::ImplantDefinition* definition)
{
    m_definition = definition;
    UpdateView();
}

void ImplantsCreatorRenderAreaWidget::SetCurrentLayer(int layerType)
{
    m_layerType = layerType;
    UpdateView();
}

void ImplantsCreatorRenderAreaWidget::SetShowAllLayers(bool show)
{
    m_showAllLayers = show;
    UpdateView();
}

void ImplantsCreatorRenderAreaWidget::UpdateView()
{
    UpdateEditors();
    // This only queues a paint event, so the drawing happens later, when the editors are already
    // in place.
    update();
}

Implants::ImplantLayer* ImplantsCreatorRenderAreaWidget::CurrentLayer() const
{
    // A combo box without a selection reports -1, which must be caught before the cast to
    // unsigned.
    return m_definition && m_layerType >= 0 ? m_definition->GetLayer(unsigned(m_layerType)) : nullptr;
}

// The distance that brings the highest-drawn item down to the top margin, in the units of the
// offsets. A lowest offset of -2 with a bone level of -3 gives 3; if nothing is negative the
// result is 0 and positive offsets keep their gap.
double ImplantsCreatorRenderAreaWidget::Shift() const
{
    if (!m_definition)
        return 0.0;
    double lowest = m_definition->GetLowestOffset();
    if (ApplicationSettings::ApplicationSettings::Instance().IsBoneLevelOffsetEnabled())
        lowest = std::min(lowest, m_definition->boneLevelOffset);
    return lowest < 0.0 ? -lowest : 0.0;
}

DoubleSpinBox* ImplantsCreatorRenderAreaWidget::MakeEditor(double low, double high, bool fixedWidth)
{
    auto* editor = new DoubleSpinBox(this);
    editor->setRange(low, high);
    editor->setDecimals(3);
    // Editors whose range excludes zero, the heights, start at 1; the others start at 0. The
    // signal is connected afterwards, so this value is not reported.
    editor->SetValue(low > 0.0 ? 1.0 : 0.0);
    editor->setMinimumWidth(70);
    if (fixedWidth)
        editor->setMaximumWidth(70);
    // A child created after its parent has been shown stays hidden until it is shown explicitly.
    editor->setVisible(true);
    connect(editor, &DoubleSpinBox::valueReported, this,
        &ImplantsCreatorRenderAreaWidget::valueChangedClickSlot);
    return editor;
}

void ImplantsCreatorRenderAreaWidget::AddSegmentEditors()
{
    if (m_diameters.empty())
        m_diameters.push_back(MakeEditor(0.0, 10.0, false));
    if (!m_angle) {
        m_angle = MakeEditor(-45.0, 45.0, true);
        m_angle->SetValue(0.0);
    }
    m_heights.push_back(MakeEditor(0.1, 70.0, true));
    m_diameters.push_back(MakeEditor(0.0, 10.0, false));
    m_diameters.front()->SetValue(1.0);
    m_diameters.back()->SetValue(1.0);
}

void ImplantsCreatorRenderAreaWidget::RemoveSegmentEditors()
{
    if (!m_diameters.empty()) {
        delete m_diameters.back();
        m_diameters.pop_back();
    }
    if (!m_heights.empty()) {
        delete m_heights.back();
        m_heights.pop_back();
    }
    // A single diameter left over means the last segment has gone, so it and the angle go too.
    // Clearing m_angle lets AddSegmentEditors make a new one.
    if (m_diameters.size() == 1) {
        delete m_diameters.back();
        m_diameters.clear();
        delete m_angle;
        m_angle = nullptr;
    }
}

void ImplantsCreatorRenderAreaWidget::UpdateEditors()
{
    Implants::ImplantLayer* layer = CurrentLayer();
    if (!layer)
        return;
    // While this is set, valueChangedClickSlot returns without storing, so loading heights and
    // diameters cannot write clamped values back into the layer.
    m_updating = true;
    const std::size_t segments = layer->numberOfSegments;
    while (m_heights.size() < segments)
        AddSegmentEditors();
    while (m_heights.size() > segments)
        RemoveSegmentEditors();
    const double shift = Shift();
    double y = (shift + layer->offset) * kScale + kTopMargin;
    for (std::size_t i = 0; i < m_heights.size(); ++i) {
        DoubleSpinBox* editor = m_heights[i];
        editor->SetValue(i < layer->heightVector.size() ? layer->heightVector[i] : 1.0);
        // A segment 60 pixels high gets its 20 pixel editor 20 pixels below its top. One lower
        // than the editor would give a negative distance, so the editor then starts level with the
        // segment.
        const double v = editor->value();
        // Placed by their own size, 20 pixels, so the first layout is as centred as the next.
        const int top = int(y + std::max(0.0, kScale * v * 0.5 - kEditorHeight * 0.5));
        editor->setGeometry(kHeightX, top, kEditorWidth, kEditorHeight);
        if (i == 0 && m_angle)
            m_angle->setGeometry(kAngleX, top, kEditorWidth, kEditorHeight);
        y += kScale * v;
    }
    // Starts again from the top, because diameters belong to the boundaries between segments and
    // are centred on them, not on the segments.
    y = (shift + layer->offset) * kScale + kTopMargin;
    float total = 0.0f;
    for (std::size_t j = 0; j < m_diameters.size(); ++j) {
        DoubleSpinBox* editor = m_diameters[j];
        // The layer stores radii and the editor shows diameters: 2.05 appears as 4.1, and a
        // missing radius as 2.
        editor->SetValue(j < layer->radiusVector.size() ? 2.0 * layer->radiusVector[j] : 2.0);
        editor->setGeometry(kDiameterX, int(y - kEditorHeight * 0.5), kEditorWidth, kEditorHeight);
        // The last diameter has no height below it, so y stays at the bottom edge, from which the
        // total height row is placed.
        if (j < m_heights.size()) {
            y += kScale * m_heights[j]->value();
            total += float(m_heights[j]->value());
        }
    }
    m_totalHeight->setGeometry(kHeightX, int(y + 40), kEditorWidth, kEditorHeight);
    m_totalLabel->setGeometry(kDiameterX, int(y + 40), 140, kEditorHeight);
    m_totalHeight->setText(QString::number(double(total), 'g', 6));
    m_updating = false;
    const bool abutment = m_layerType == 1;
    if (m_angle) {
        m_angle->SetValue(layer->topSegmentAngle);
        m_angle->setVisible(abutment);
    }
    m_angleLabel->setVisible(abutment);
}

// Only the edited value is written back: a part read from the library may hold values beyond an
// editor's range, which the other editors show clamped and must not store.
void ImplantsCreatorRenderAreaWidget::valueChangedClickSlot(double value)
{
    Implants::ImplantLayer* layer = CurrentLayer();
    if (m_updating || !layer)
        return;
    const QObject* editor = sender();
    // The position in the list is the segment or boundary index. If the sender is none of these
    // editors, nothing is stored and the view is only refreshed.
    const auto height = std::find(m_heights.begin(), m_heights.end(), editor);
    const auto diameter = std::find(m_diameters.begin(), m_diameters.end(), editor);
    if (height != m_heights.end())
        layer->SetHeight(int(height - m_heights.begin()), value);
    else if (diameter != m_diameters.end())
        layer->SetRadius(int(diameter - m_diameters.begin()), value * 0.5);
    else if (editor && editor == m_angle && m_layerType == 1)
        layer->topSegmentAngle = value;
    UpdateView();
}

// Uses the same start and outline as the painting, so the point includes the lean of the first
// segment. Without a drawable profile it is (-1, -1).
QPoint ImplantsCreatorRenderAreaWidget::GetFirstTopCentre() const
{
    const Implants::ImplantLayer* layer = CurrentLayer();
    if (!layer || !HasProfile(*layer))
        return QPoint(-1, -1);
    return Outline(*layer, 0, int((Shift() + layer->offset) * kScale + kTopMargin)).topCentre;
}

// A current layer implies a definition, so m_definition needs no further test below. The current
// layer is painted after the others to keep its red lines on top.
void ImplantsCreatorRenderAreaWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    const Implants::ImplantLayer* current = CurrentLayer();
    if (!current)
        return;
    QPainter painter(this);
    const double shift = Shift();
    auto draw = [&](const Implants::ImplantLayer& layer, bool isCurrent) {
        if (!HasProfile(layer))
            return;
        double y = (shift + layer.offset) * kScale + kTopMargin;
        const std::size_t last = layer.numberOfSegments - 1;
        for (std::size_t i = 0; i <= last; ++i) {
            const SegmentOutline s = Outline(layer, i, int(y));
            const QPen solid = isCurrent ? Pen(Qt::red, 4, Qt::SolidLine) : Pen(Qt::black, 1, Qt::SolidLine);
            // Inner boundaries are drawn for the current layer only, dashed; the other layers show
            // just their outer contour.
            if (isCurrent || i == 0) {
                painter.setPen(isCurrent && i > 0 ? Pen(Qt::red, 1, Qt::DashLine) : solid);
                painter.drawLine(s.topCentre, s.topRight);
                painter.drawLine(s.topCentre, s.topLeft);
            }
            painter.setPen(solid);
            painter.drawLine(s.topRight, s.bottomRight);
            painter.drawLine(s.topLeft, s.bottomLeft);
            if (i == last) {
                painter.drawLine(s.bottomRight, s.bottomCentre);
                painter.drawLine(s.bottomCentre, s.bottomLeft);
            }
            if (isCurrent) {
                painter.setPen(Pen(Qt::red, 2, Qt::DashDotLine));
                painter.drawLine(s.topCentre, s.bottomCentre);
                painter.setPen(Pen(Qt::gray, 1, Qt::DashDotDotLine));
                // Guide lines run from the diameter column to both edges of the segment, level
                // with the editors centred there.
                painter.drawLine(kDiameterX + 80, s.topCentre.y(), s.topLeft.x() - 30, s.topCentre.y());
                painter.drawLine(kDiameterX + 80, s.bottomCentre.y(), s.bottomLeft.x() - 30, s.bottomCentre.y());
                painter.drawLine(kHeightX + 80, s.topCentre.y() + 5, kHeightX + 80, s.bottomCentre.y() - 5);
            }
            y += kScale * layer.heightVector[i];
        }
    };
    if (m_showAllLayers)
        for (unsigned type : kEditedTypes)
            if (const Implants::ImplantLayer* other = m_definition->GetLayer(type); other && other != current)
                draw(*other, false);
    draw(*current, true);
    if (ApplicationSettings::ApplicationSettings::Instance().IsBoneLevelOffsetEnabled()) {
        // Shift already counts this level, so a negative one still falls on or below the top
        // margin. The marker is a bar across the axis with a short leg down at each end.
        const int y = int((shift + m_definition->boneLevelOffset) * kScale + kTopMargin);
        painter.setPen(Pen(QColor(255, 50, 200), 2, Qt::DashLine));
        painter.drawLine(kAxisX + 100, y, kAxisX - 100, y);
        painter.drawLine(kAxisX + 100, y, kAxisX + 100, y + 40);
        painter.drawLine(kAxisX - 100, y, kAxisX - 100, y + 40);
    }
}

} // namespace Zelk::Components
