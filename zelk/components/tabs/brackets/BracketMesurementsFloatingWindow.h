#pragma once

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::Components {

// The floating "Bracket measurement" window: the seven bracket measurements A1, A2, B, C, D1, D2
// and E with their values, and one check box each choosing the measurement the scene highlights
// when it draws brackets (numbers 1 to 7 in that order, 0 for none). The scene is not owned.
class BracketMesurementsFloatingWindow : public QWidget {
    Q_OBJECT
public:
    BracketMesurementsFloatingWindow(Geometry::Geometry* geometry, QWidget* parent);

    static constexpr int kMeasurementCount = 7;
    // Row 0 (A1) to 6 (E).
    QCheckBox* GetCheckBox(int row) const { return m_checks[row]; }
    QLineEdit* GetValueEdit(int row) const { return m_values[row]; }

    // The values in general format with 6 significant digits; the scene becomes the one written to.
    void SetMeasurements(Geometry::Geometry* geometry, float a1, float a2, float b, float c, float d1, float d2,
        float e);

public slots:
    void A2Clicked(int nState);
    void A1Clicked(int nState);
    void CClicked(int nState);
    void BClicked(int nState);
    void D1Clicked(int nState);
    void D2Clicked(int nState);
    void EClicked(int nState);

private:
    // The number of the checked box into the scene's bracket display mode, without undo.
    void UpdateSelectedMeasurement();

    Geometry::Geometry* m_geometry;
    QButtonGroup* m_group;
    QLineEdit* m_values[kMeasurementCount];
    QCheckBox* m_checks[kMeasurementCount];
};

} // namespace Zelk::Components
