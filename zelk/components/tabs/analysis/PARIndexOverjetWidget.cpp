/*
 * Adds to the measured scoring form what is particular to overjet: two group boxes, the
 * measurement type that counts, the score bands and the section display. The first box holds a
 * single radio button with a measurement row beside it, the second the five cross-bite rows. Both
 * boxes have to exist before FinishLayout, which appends the button row and gives out the
 * stretches by position.
 */
#include "zelk/components/tabs/analysis/PARIndexOverjetWidget.h"

#include "zelk/geometry/GeometryMeasurementRemoval.h"
#include "zelk/measurements/Measurement.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace Zelk::Components {

PARIndexOverjetWidget::PARIndexOverjetWidget(QWidget* parent)
    : PARIndexMeasuredForm(parent, tr("PAR Index overjet"), 450, 330)
{
    QGridLayout* grid = nullptr;
    QGroupBox* box = AddGroupBox(tr("Overjet"), grid);
    m_from = new QRadioButton(tr("From measurement"), box);
    grid->addWidget(m_from, 0, 1);
    m_fromGroup = new QButtonGroup(this);
    m_fromGroup->addButton(m_from, 0);
    AddMeasurementRow(box, grid, 0, 1, tr("Make overjet"));
    box = AddGroupBox(tr("Anterior cross bites"), grid);
    m_crossBite = AddScores(box, grid, 0,
        { tr("No discrepancy"), tr("One or more teeth edge to edge"), tr("One single tooth in cross-bite"),
            tr("Two teeth in cross-bite"), tr("More than two teeth in cross-bite") });
    const int h = height();
    FinishLayout({ h / 6, h * 5 / 6 });
}

// A bound belongs to the band below it: 5.0 scores 1 and 5.1 scores 2. A negative value scores 0.
int PARIndexOverjetWidget::Score(float mm)
{
    if (mm <= 3.0f)
        return 0;
    if (mm <= 5.0f)
        return 1;
    if (mm <= 7.0f)
        return 2;
    return mm <= 9.0f ? 3 : 4;
}

bool PARIndexOverjetWidget::IsOfKind(const Measurements::Measurement& measurement) const
{
    return measurement.GetMeasurementType() == Measurements::Measurement::Type::Overjet;
}

void PARIndexOverjetWidget::ShowSection(Geometry::Geometry& scene, int n)
{
    Geometry::GeometryMeasurements::ShowOverjetSection(scene, n);
}


} // namespace Zelk::Components
