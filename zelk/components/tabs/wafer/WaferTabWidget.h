#pragma once

#include "zelk/components/tabframe/TabVisibility.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::Components {

class DoubleSpinBox;

// The right-panel tab of the surgical wafer (type id 18): shows the wafer between the jaws, edits
// its maxilla and mandible heights and runs the wafer job. All its state is the current scene's.
class WaferTabWidget : public TabVisibility {
    Q_OBJECT
public:
    WaferTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);

    // Keeps the study; the controls follow whether the scene shows a wafer.
    void SetStudy(Studies::Study* study) override;
    void TabsChanged() override {}
    void RetranslateUi();
    QSize sizeHint() const override { return QSize(150, 0); }

    QPushButton* GetShowButton() const { return m_show; }
    QPushButton* GetCreateButton() const { return m_create; }
    QPushButton* GetCancelButton() const { return m_cancel; }
    DoubleSpinBox* GetMaxillaHeightBox() const { return m_maxilla; }
    DoubleSpinBox* GetMandibleHeightBox() const { return m_mandible; }

public slots:
    void visibilityChangedSlot(bool visible) override;
    void ShowWaferClickSlot();
    void CreateWaferClickSlot();
    void CancelWaferClickSlot();
    void MaxillaHeightValueChangedSlot(double value);
    void MandibleHeightValueChangedSlot(double value);

protected:
    void changeEvent(QEvent* event) override;

private:
    Geometry::Geometry* Scene() const;
    void SetHeights();

    QPushButton* m_show;
    QGroupBox* m_heights;
    QLabel* m_maxillaLabel;
    DoubleSpinBox* m_maxilla;
    QLabel* m_mandibleLabel;
    DoubleSpinBox* m_mandible;
    QPushButton* m_create;
    QPushButton* m_cancel;
};

} // namespace Zelk::Components
