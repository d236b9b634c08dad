/*
 * Builds the centreline form from a single box of three choices, whose order gives the scores 0 to
 * 2.
 */
#include "zelk/components/tabs/analysis/PARIndexCenterlineWidget.h"

#include <QGridLayout>
#include <QGroupBox>

namespace Zelk::Components {

PARIndexCenterlineWidget::PARIndexCenterlineWidget(QWidget* parent)
    : PARIndexScoringForm(parent, tr("PAR Index centerline"), 350, 210)
{
    QGridLayout* grid = nullptr;
    QGroupBox* box = AddGroupBox(tr("Centerline"), grid);
    m_centerline = AddScores(box, grid, 0,
        { tr("Coincident and up to one-quarter lower incisor width"), tr("One-quarter to one-half lower incisor width"),
            tr("Greater than one-half lower incisor width") });
    // The only box gets nine tenths of the height: 189 of 210.
    FinishLayout({ height() * 9 / 10 });
}

} // namespace Zelk::Components
