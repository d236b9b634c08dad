/*
 * Shows seven measures of a geometry in a small translucent window and lets the user choose which
 * one the geometry displays. Each row has a label, a read-only value and a check box, and the row
 * number ties them together. A changed box leads through its slot to UpdateMeasurementType, which
 * works out the display mode from the boxes and passes it to the current geometry.
 */
#include "zelk/components/AnalysisFloatingWindow.h"

#include "zelk/geometry/Geometry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace Zelk::Components {

namespace {

// The order must match the handlers, the values in SetValues and the display modes, which are the
// row number plus one.
const char* const kLabels[AnalysisFloatingWindow::kRows] = { "A1", "A2", "B", "C", "D1", "D2", "E" };

} // namespace

// The button group is exclusive by default, so checking one box clears the one checked before. The
// widgets are children of the window, and Qt deletes them with it.
AnalysisFloatingWindow::AnalysisFloatingWindow(Geometry::Geometry* geometry, QWidget* parent)
    : QWidget(parent)
    , m_geometry(geometry)
    , m_group(new QButtonGroup(this))
{
    setWindowOpacity(0.5);
    // A window of its own only when it has no parent.
    setWindowFlags(Qt::WindowStaysOnTopHint);
    auto* layout = new QGridLayout(this);
    void (AnalysisFloatingWindow::*const handlers[kRows])(int) = { &AnalysisFloatingWindow::A1Clicked,
        &AnalysisFloatingWindow::A2Clicked, &AnalysisFloatingWindow::BClicked, &AnalysisFloatingWindow::CClicked,
        &AnalysisFloatingWindow::D1Clicked, &AnalysisFloatingWindow::D2Clicked, &AnalysisFloatingWindow::EClicked };
    for (int row = 0; row < kRows; ++row) {
        auto* value = new QLineEdit(this);
        value->setReadOnly(true);
        auto* box = new QCheckBox(this);
        m_values[row] = value;
        m_boxes[row] = box;
        connect(box, &QCheckBox::stateChanged, this, handlers[row]);
        m_group->addButton(box);
        layout->addWidget(new QLabel(QLatin1String(kLabels[row]), this), row, 0);
        layout->addWidget(value, row, 1);
        layout->addWidget(box, row, 2);
    }
}

AnalysisFloatingWindow::~AnalysisFloatingWindow() = default;

// Later box changes act on the geometry given here, but the mode already chosen is not applied to
// it. Values have six significant digits: 12.345678 is shown as 12.3457.
void AnalysisFloatingWindow::SetValues(
    Geometry::Geometry* geometry, float a1, float a2, float b, float c, float d1, float d2, float e)
{
    m_geometry = geometry;
    const float values[kRows] = { a1, a2, b, c, d1, d2, e };
    for (int row = 0; row < kRows; ++row)
        m_values[row]->setText(QString::number(values[row], 'g', 6));
}

void AnalysisFloatingWindow::A1Clicked(int) { UpdateMeasurementType(); }
void AnalysisFloatingWindow::A2Clicked(int) { UpdateMeasurementType(); }
void AnalysisFloatingWindow::BClicked(int) { UpdateMeasurementType(); }
void AnalysisFloatingWindow::CClicked(int) { UpdateMeasurementType(); }
void AnalysisFloatingWindow::D1Clicked(int) { UpdateMeasurementType(); }
void AnalysisFloatingWindow::D2Clicked(int) { UpdateMeasurementType(); }
void AnalysisFloatingWindow::EClicked(int) { UpdateMeasurementType(); }

// Reads all the boxes instead of the slot's argument, because one choice changes two boxes and
// both report. The first checked row decides: D1 is row 4 and gives mode 5; no checked box gives
// 0.
void AnalysisFloatingWindow::UpdateMeasurementType()
{
    if (!m_geometry)
        return;
    int type = 0;
    for (int row = 0; row < kRows && type == 0; ++row)
        if (m_boxes[row]->isChecked())
            type = row + 1;
    m_geometry->SetBracketDisplayMode(type);
}

// The window is nearly opaque while the pointer is over it, and leaveEvent makes it translucent
// again.
void AnalysisFloatingWindow::enterEvent(QEvent* event)
{
    setWindowOpacity(0.9);
    QWidget::enterEvent(event);
}

void AnalysisFloatingWindow::leaveEvent(QEvent* event)
{
    setWindowOpacity(0.5);
    QWidget::leaveEvent(event);
}

} // namespace Zelk::Components
