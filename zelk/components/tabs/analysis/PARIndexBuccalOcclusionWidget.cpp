/*
 * Builds the buccal form from three group boxes, one per direction, and keeps the button group of
 * each, through which the scores are read and loaded.
 */
#include "zelk/components/tabs/analysis/PARIndexBuccalOcclusionWidget.h"

#include <QGridLayout>
#include <QGroupBox>

namespace Zelk::Components {

PARIndexBuccalOcclusionWidget::PARIndexBuccalOcclusionWidget(QWidget* parent)
    : PARIndexScoringForm(parent, tr("PAR Index buccal occlusion"), 400, 450)
{
    QGridLayout* grid = nullptr;
    QGroupBox* box = AddGroupBox(tr("Antero - posterior"), grid);
    // A text's place in the list is its score, so the order must stay: the first gives 0, the
    // third 2.
    m_anteroPosterior = AddScores(box, grid, 0,
        { tr("Good interdigitation Class I,II and III"), tr("Less than half unit discrepancy"),
            tr("Half a unit discrepancy (cusp to cusp)") });
    box = AddGroupBox(tr("Vertical"), grid);
    m_vertical = AddScores(box, grid, 0,
        { tr("No discrepancy in intercuspation"), tr("Lateral open bite on at least two teeth greater than 2mm") });
    box = AddGroupBox(tr("Transverse"), grid);
    m_transverse = AddScores(box, grid, 0,
        { tr("No cross-bite"), tr("Cross-bite tendency"), tr("Single tooth in cross-bite"),
            tr("More than one tooth in cross-bite"), tr("More than one tooth in scissor bite") });
    // The boxes share the height 3 : 2 : 5; a height of 450 gives 135, 90 and 225.
    const int h = height();
    FinishLayout({ h * 3 / 10, h * 2 / 10, h * 5 / 10 });
}

} // namespace Zelk::Components
