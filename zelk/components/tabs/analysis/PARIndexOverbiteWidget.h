#pragma once

#include "zelk/components/tabs/analysis/PARIndexMeasuredForm.h"

class QRadioButton;

namespace Zelk::Components {

// The overbite: "No open bite", an open-bite score from an overbite measurement, or the incisor
// coverage 0-3; one exclusive group over all six buttons, so one way of scoring is chosen.
class PARIndexOverbiteWidget : public PARIndexMeasuredForm {
    Q_OBJECT
public:
    explicit PARIndexOverbiteWidget(QWidget* parent);

    // The open bite: 1 up to 1 mm, then one more for each millimetre begun, 4 above 3 mm.
    static int Score(float millimetres);

    // 0 for "No open bite", 1 for "From measurement", otherwise -1.
    int GetOpenBite() const;
    // The coverage score, -1 while an open-bite button is chosen.
    int GetOverbite() const;
    // A coverage score of 0 or more wins over the open-bite choice; both negative check nothing.
    void SetOverbite(int openBiteChoice, int coverage);
    QRadioButton* GetNoOpenBiteButton() const { return m_noOpenBite; }
    QRadioButton* GetFromMeasurementButton() const { return m_from; }

protected:
    bool IsOfKind(const Measurements::Measurement& measurement) const override;
    int ScoreOf(float value) const override { return Score(value); }
    void CheckFromMeasurement() override;
    void ShowSection(Geometry::Geometry& scene, int n) override;
    Geometry::PickTool MakeTool() const override { return Geometry::PickTool::Overbite; }

private:
    static constexpr int kNoOpenBiteId = 10;
    static constexpr int kFromMeasurementId = 11;

    QRadioButton* m_noOpenBite = nullptr;
    QRadioButton* m_from = nullptr;
    QButtonGroup* m_group = nullptr;
};

} // namespace Zelk::Components
