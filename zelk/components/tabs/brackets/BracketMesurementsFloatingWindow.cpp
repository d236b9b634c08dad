/*
 * Lays out one read-only value and one check box per bracket measurement and turns the checked row
 * into the scene's display mode. Every box is tied to a slot that ends in
 * UpdateSelectedMeasurement, which reads the boxes afresh, so the boxes themselves hold the choice
 * and no member mirrors it. The row index is the shared key: names, slots, values and mode numbers
 * must keep the same order. SetMeasurements fills the values and also decides which scene later
 * clicks write to.
 */
#include "zelk/components/tabs/brackets/BracketMesurementsFloatingWindow.h"

#include "zelk/components/tabframe/FloatingOpacity.h"
#include "zelk/geometry/SceneDisplay.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace Zelk::Components {

BracketMesurementsFloatingWindow::BracketMesurementsFloatingWindow(Geometry::Geometry* geometry, QWidget* parent)
    : QWidget(parent)
    , m_geometry(geometry)
    , m_group(new QButtonGroup(this))
{
    setWindowTitle(tr("Bracket measurement"));
    FloatingOpacity::MakeFloating(this);
    m_group->setExclusive(true);
    static const char* const kNames[kMeasurementCount] = { "A1", "A2", "B", "C", "D1", "D2", "E" };
    using Slot = void (BracketMesurementsFloatingWindow::*)(int);
    static const Slot kSlots[kMeasurementCount] = { &BracketMesurementsFloatingWindow::A1Clicked,
        &BracketMesurementsFloatingWindow::A2Clicked, &BracketMesurementsFloatingWindow::BClicked,
        &BracketMesurementsFloatingWindow::CClicked, &BracketMesurementsFloatingWindow::D1Clicked,
        &BracketMesurementsFloatingWindow::D2Clicked, &BracketMesurementsFloatingWindow::EClicked };
    auto* grid = new QGridLayout(this);
    for (int row = 0; row < kMeasurementCount; ++row) {
        grid->addWidget(new QLabel(QString::fromLatin1(kNames[row]), this), row, 0);
        m_values[row] = new QLineEdit(this);
        m_values[row]->setReadOnly(true);
        grid->addWidget(m_values[row], row, 1);
        m_checks[row] = new QCheckBox(this);
        m_group->addButton(m_checks[row], row + 1);
        // Moving the check from one box to another changes the state of both, so two slots run.
        // Since each run rereads all boxes, the last one leaves the right mode.
        connect(m_checks[row], &QCheckBox::stateChanged, this, kSlots[row]);
        grid->addWidget(m_checks[row], row, 2);
    }
}

void BracketMesurementsFloatingWindow::SetMeasurements(
    Geometry::Geometry* geometry, float a1, float a2, float b, float c, float d1, float d2, float e)
{
    // Null is allowed: box changes then do nothing. The current choice is not written to the new
    // scene here, only at the next box change.
    m_geometry = geometry;
    const float values[kMeasurementCount] = { a1, a2, b, c, d1, d2, e };
    // Six digits also hide the widening to double: 0.1f becomes about 0.1000000015 and still shows
    // as 0.1.
    for (int row = 0; row < kMeasurementCount; ++row)
        m_values[row]->setText(QString::number(double(values[row]), 'g', 6));
}

void BracketMesurementsFloatingWindow::UpdateSelectedMeasurement()
{
    if (!m_geometry)
        return;
    int selected = 0;
    // The first checked row ends the search: row 2 (B) gives 3, and with no box checked 0 is
    // written.
    for (int row = 0; row < kMeasurementCount && selected == 0; ++row)
        if (m_checks[row]->isChecked())
            selected = row + 1;
    Geometry::DisplayOf(*m_geometry).SetBracketDisplayMode(selected);
}

void BracketMesurementsFloatingWindow::A2Clicked(int) { UpdateSelectedMeasurement(); }
void BracketMesurementsFloatingWindow::A1Clicked(int) { UpdateSelectedMeasurement(); }
void BracketMesurementsFloatingWindow::CClicked(int) { UpdateSelectedMeasurement(); }
void BracketMesurementsFloatingWindow::BClicked(int) { UpdateSelectedMeasurement(); }
void BracketMesurementsFloatingWindow::D1Clicked(int) { UpdateSelectedMeasurement(); }
void BracketMesurementsFloatingWindow::D2Clicked(int) { UpdateSelectedMeasurement(); }
void BracketMesurementsFloatingWindow::EClicked(int) { UpdateSelectedMeasurement(); }

} // namespace Zelk::Components
