/*
 * Builds the overbite form, where one button group holds both the open-bite choices and the
 * coverage scores. The ids tell them apart: 0 to 3 are coverage, and two ids above that range are
 * the open-bite buttons. The getters decode the checked id, and the setter picks one id from two
 * values.
 */
#include "zelk/components/tabs/analysis/PARIndexOverbiteWidget.h"

#include "zelk/geometry/GeometryMeasurementRemoval.h"
#include "zelk/measurements/Measurement.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace Zelk::Components {

PARIndexOverbiteWidget::PARIndexOverbiteWidget(QWidget* parent)
    : PARIndexMeasuredForm(parent, tr("PAR Index overbite"), 500, 340)
{
    QGridLayout* grid = nullptr;
    QGroupBox* box = AddGroupBox(tr("Open bite"), grid);
    grid->addWidget(new QLabel(QStringLiteral("0"), box), 0, 0);
    m_noOpenBite = new QRadioButton(tr("No open bite"), box);
    grid->addWidget(m_noOpenBite, 0, 1);
    m_from = new QRadioButton(tr("From measurement"), box);
    grid->addWidget(m_from, 1, 1);
    AddMeasurementRow(box, grid, 1, 2, tr("Make overbite"));
    box = AddGroupBox(tr("Overbite"), grid);
    m_group = AddScores(box, grid, 0,
        { tr("Less than or equal to one third coverage of the lower incisor"),
            tr("Greater than one-third, but less than two-thirds coverage of the lower incisor"),
            tr("Greater then two-thirds coverage of the lower incisor"),
            tr("Greater than or equal of full tooth coverage") });
    // Joining the coverage group makes all six buttons exclude each other.
    m_group->addButton(m_noOpenBite, kNoOpenBiteId);
    m_group->addButton(m_from, kFromMeasurementId);
    const int h = height();
    FinishLayout({ h * 2 / 6, h * 4 / 6 });
}

// Each limit belongs to the lower score: 1.0 gives 1, 1.1 gives 2, 3.0 gives 3 and 3.1 gives 4.
// Zero and negative values give 1.
int PARIndexOverbiteWidget::Score(float mm)
{
    if (mm <= 1.0f)
        return 1;
    if (mm <= 2.0f)
        return 2;
    return mm <= 3.0f ? 3 : 4;
}

int PARIndexOverbiteWidget::GetOpenBite() const
{
    const int id = m_group->checkedId();
    if (id == kNoOpenBiteId)
        return 0;
    return id == kFromMeasurementId ? 1 : -1;
}

// An open-bite id (10 or 11) and the -1 of a group with nothing checked both fall outside 0 to 3
// and give -1.
int PARIndexOverbiteWidget::GetOverbite() const
{
    const int id = m_group->checkedId();
    return id >= 0 && id <= 3 ? id : -1;
}

void PARIndexOverbiteWidget::SetOverbite(int openBiteChoice, int coverage)
{
    int checked = -1;
    if (openBiteChoice == 0)
        checked = kNoOpenBiteId;
    else if (openBiteChoice == 1)
        checked = kFromMeasurementId;
    // Comes second so that coverage wins: (1, 2) checks the button for coverage 2, and (1, -1)
    // checks "From measurement".
    if (coverage >= 0)
        checked = coverage;
    Load(m_group, checked);
}

// Runs when a measurement is picked in the list. It also unchecks any coverage button, so
// GetOverbite then gives -1.
void PARIndexOverbiteWidget::CheckFromMeasurement() { Load(m_group, kFromMeasurementId); }

bool PARIndexOverbiteWidget::IsOfKind(const Measurements::Measurement& measurement) const
{
    return measurement.GetMeasurementType() == Measurements::Measurement::Type::Overbite;
}

// n counts overbites alone, as CurrentSceneIndex does through IsOfKind.
void PARIndexOverbiteWidget::ShowSection(Geometry::Geometry& scene, int n)
{
    Geometry::GeometryMeasurements::ShowOverbiteSection(scene, n);
}


} // namespace Zelk::Components
