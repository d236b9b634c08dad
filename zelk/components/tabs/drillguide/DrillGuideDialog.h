#pragma once

#include <QDialog>
#include <QString>

#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::Components {

class ListWidget;

// Asked before the drill guide report is printed: the patient's name and a line about the patient,
// the confirmation that a panoramic curve was made (without it "Print" stays disabled), and the
// implants to report, one checkable row each carrying its index in the scene's implant list.
class DrillGuideDialog : public QDialog {
    Q_OBJECT
public:
    explicit DrillGuideDialog(QWidget* parent);
    ~DrillGuideDialog() override;

    // Every implant of the scene in its order, unchecked; a null scene leaves the list empty.
    void FillImplants(Geometry::Geometry* scene);
    // The indices of the checked rows, in list order.
    void GetSelectedImplants(std::vector<unsigned>& out) const;
    QString GetPatientName() const;
    QString GetPatientInfo() const;

    ListWidget* GetImplantsList() const { return m_implants; }
    QCheckBox* GetConfirmation() const { return m_confirmation; }
    QPushButton* GetPrintButton() const { return m_print; }
    QPushButton* GetCancelButton() const { return m_cancel; }
    QLineEdit* GetPatientNameEdit() const { return m_name; }
    QLineEdit* GetPatientInfoEdit() const { return m_info; }

public slots:
    void PanoramicCurveCreatedSlot(int state);
    void PrintPushButtonClickSlot();

private:
    QLineEdit* m_name;
    QLineEdit* m_info;
    QCheckBox* m_confirmation;
    ListWidget* m_implants;
    QPushButton* m_print;
    QPushButton* m_cancel;
};

} // namespace Zelk::Components
