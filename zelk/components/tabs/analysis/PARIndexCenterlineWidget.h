/*
 * Declares a form with one score, held by the checked button of its group and read and loaded
 * through the base form.
 */
#pragma once

#include "zelk/components/tabs/analysis/PARIndexScoringForm.h"

namespace Zelk::Components {

// Scores the centreline 0-2; -1 for none.
class PARIndexCenterlineWidget : public PARIndexScoringForm {
    Q_OBJECT
public:
    explicit PARIndexCenterlineWidget(QWidget* parent);

    int GetCenterline() const { return Value(m_centerline); }
    void SetCenterline(int value) { Load(m_centerline, value); }

private:
    QButtonGroup* m_centerline = nullptr;
};

} // namespace Zelk::Components
