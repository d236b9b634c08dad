#pragma once

#include <QWidget>

#include <array>

class QButtonGroup;
class QCheckBox;
class QEvent;
class QLineEdit;

namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::Components {

// A small half-transparent window with seven rows "A1" to "E", each a value handed in from outside
// and a check box. Checking a row tells the scene which of the seven bracket measurements the
// brackets draw (the rows' numbers 1 to 7; 0 while none is checked). The scene is not owned and may
// be null, and then only the window changes.
class AnalysisFloatingWindow : public QWidget {
    Q_OBJECT
public:
    AnalysisFloatingWindow(Geometry::Geometry* geometry, QWidget* parent);
    ~AnalysisFloatingWindow() override;

    // Takes the scene and shows the seven values with six significant digits.
    void SetValues(Geometry::Geometry* geometry, float a1, float a2, float b, float c, float d1, float d2, float e);

    static constexpr int kRows = 7;
    QCheckBox* GetCheckBox(int row) const { return m_boxes.at(static_cast<std::size_t>(row)); }
    QLineEdit* GetValueField(int row) const { return m_values.at(static_cast<std::size_t>(row)); }

private slots:
    void A1Clicked(int nState);
    void A2Clicked(int nState);
    void BClicked(int nState);
    void CClicked(int nState);
    void D1Clicked(int nState);
    void D2Clicked(int nState);
    void EClicked(int nState);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The first checked row's number, or 0, into the scene.
    void UpdateMeasurementType();

    Geometry::Geometry* m_geometry;
    std::array<QLineEdit*, kRows> m_values {};
    std::array<QCheckBox*, kRows> m_boxes {};
    QButtonGroup* m_group;
};

} // namespace Zelk::Components
