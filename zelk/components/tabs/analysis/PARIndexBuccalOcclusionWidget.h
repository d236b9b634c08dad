/*
 * Declares a form whose three scores live in the checked buttons of its groups. Getters and
 * setters go straight to the base form's Value and Load, so there is no second copy to keep in
 * step.
 */
#pragma once

#include "zelk/components/tabs/analysis/PARIndexScoringForm.h"

namespace Zelk::Components {

// Scores one buccal segment: antero-posterior 0-2, vertical 0-1, transverse 0-4; -1 for none.
class PARIndexBuccalOcclusionWidget : public PARIndexScoringForm {
    Q_OBJECT
public:
    explicit PARIndexBuccalOcclusionWidget(QWidget* parent);

    int GetAnteroPosterior() const { return Value(m_anteroPosterior); }
    int GetVertical() const { return Value(m_vertical); }
    int GetTransverse() const { return Value(m_transverse); }
    void SetAnteroPosterior(int value) { Load(m_anteroPosterior, value); }
    void SetVertical(int value) { Load(m_vertical, value); }
    void SetTransverse(int value) { Load(m_transverse, value); }

private:
    // Null until the constructor has filled them from AddScores.
    QButtonGroup* m_anteroPosterior = nullptr;
    QButtonGroup* m_vertical = nullptr;
    QButtonGroup* m_transverse = nullptr;
};

} // namespace Zelk::Components
