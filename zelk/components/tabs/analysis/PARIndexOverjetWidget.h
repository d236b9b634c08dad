#pragma once

#include "zelk/components/tabs/analysis/PARIndexMeasuredForm.h"

class QRadioButton;

namespace Zelk::Components {

// The overjet: a score from an overjet measurement ("From measurement") plus the anterior
// cross-bite score 0-4.
class PARIndexOverjetWidget : public PARIndexMeasuredForm {
    Q_OBJECT
public:
    explicit PARIndexOverjetWidget(QWidget* parent);

    // 0 up to 3 mm, then one more for each 2 mm begun, 4 above 9 mm.
    static int Score(float millimetres);

    // 0 while "From measurement" is checked, otherwise -1.
    int GetFromMeasurement() const { return Value(m_fromGroup); }
    int GetCrossBite() const { return Value(m_crossBite); }
    void SetFromMeasurement(int value) { Load(m_fromGroup, value); }
    void SetCrossBite(int value) { Load(m_crossBite, value); }
    QRadioButton* GetFromMeasurementButton() const { return m_from; }

protected:
    bool IsOfKind(const Measurements::Measurement& measurement) const override;
    int ScoreOf(float value) const override { return Score(value); }
    void CheckFromMeasurement() override { Load(m_fromGroup, 0); }
    void ShowSection(Geometry::Geometry& scene, int n) override;
    Geometry::PickTool MakeTool() const override { return Geometry::PickTool::Overjet; }

private:
    QRadioButton* m_from = nullptr;
    // Holds only "From measurement", so a click cannot uncheck it.
    QButtonGroup* m_fromGroup = nullptr;
    QButtonGroup* m_crossBite = nullptr;
};

} // namespace Zelk::Components
