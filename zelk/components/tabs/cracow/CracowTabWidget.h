#pragma once

#include "zelk/components/tabframe/TabVisibility.h"

#include <array>

class QComboBox;
class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::Components {

class MeasurementEdit;

// The right-panel tab of the Cracow model analysis (type id 22): the eight tooth measurements
// 120 to 127 (palate, 3-3 and 6-6 widths and reference point of each jaw), which a focused field
// starts picking, and the arch length, widths and length along the palate of each jaw now against
// the scene's values before set-up, which one button takes over from the present state. A length
// that cannot be worked out (points not placed, palate and molar lines parallel) shows "-" and is
// never stored.
class CracowTabWidget : public TabVisibility {
    Q_OBJECT
public:
    CracowTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~CracowTabWidget() override;

    // The refresh: keeps the study (null forgets it and leaves every text as it is) and shows its
    // current scene.
    void SetStudy(Studies::Study* study) override;
    QSize sizeHint() const override;

    // The statistic rows, in the grid's order.
    enum Statistic { ArchUpper, ArchLower, Width66Upper, Width33Upper, LengthUpper, Width66Lower, Width33Lower,
        LengthLower, StatisticCount };
    enum Column { Before, After, Difference };

    MeasurementEdit* GetMeasurementField(int row) const { return m_fields.at(static_cast<std::size_t>(row)); }
    QLineEdit* GetStatisticField(Statistic row, Column column) const
    {
        return m_statistics.at(static_cast<std::size_t>(row * 3 + column));
    }
    QPushButton* GetCopyButton() const { return m_copy; }
    QComboBox* GetToothChooser() const { return m_chooser; }
    QPushButton* GetAddPhantomButton() const { return m_addPhantom; }
    bool IsUpdating() const { return m_updating; }

public slots:
    void visibilityChangedSlot(bool visible) override;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void MeasurementFocusInSlot(MeasurementEdit* pEdit);
    void PhantomCurrentIndexChanged(int nState);
    // What adding a phantom of the chosen tooth should do is not settled; the button does nothing.
    void AddPhantomToothButtonClicked() { }
    void CopyMeasurementsButtonClicked();

private:
    // The eight values in the order of the scene's values before set-up; NaN where a length cannot
    // be worked out. Also writes the measurement fields of the complete measurements.
    std::array<float, 8> ReadMeasurements(Geometry::Geometry& scene);
    void RetranslateUi();

    std::array<MeasurementEdit*, 8> m_fields {};
    std::array<QLabel*, 8> m_fieldLabels {};
    std::array<QLineEdit*, StatisticCount * 3> m_statistics {};
    std::array<QLabel*, StatisticCount + 3> m_statisticLabels {};
    QGroupBox* m_statisticBox = nullptr;
    QGroupBox* m_phantomBox = nullptr;
    QComboBox* m_chooser = nullptr;
    QPushButton* m_addPhantom = nullptr;
    QPushButton* m_copy = nullptr;
    bool m_updating = false;
};

} // namespace Zelk::Components
