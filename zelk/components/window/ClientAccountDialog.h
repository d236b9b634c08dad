#pragma once

#include <QDateTime>
#include <QDialog>

#include <string>

class QDateTimeEdit;
class QLineEdit;
class QRadioButton;

namespace Zelk::Layers {
class DicomLoader;
}

namespace Zelk::Components {

// A client's account data for one case, as the form holds it after OK.
struct ClientAccountData {
    std::wstring surgeon;
    std::wstring country;
    std::wstring jaw; // "UJ" or "LJ"
    std::wstring patientName;
    std::wstring firstName;
    std::wstring displayedName;
    QDateTime creationDate;
};

// Collects the surgeon, country, jaw, the patient's names as the DICOM data give them and a creation
// date, and shows the case's display name built from them while the user edits. It validates and
// stores nothing: the owner reads the record after the dialog is accepted.
class ClientAccountDialog : public QDialog {
    Q_OBJECT
public:
    explicit ClientAccountDialog(QWidget* parent);

    // "<surgeon>-<country>, ID:<first name><patient name>-<date>-<jaw>".
    QString BuildDisplayedName() const;
    // The two name fields from a reader that has read a file.
    void SetDicomInformation(const Layers::DicomLoader& reader);
    void GetClientAccountData(ClientAccountData& data) const;

public slots:
    void UpdateDisplayedName();

private:
    QLineEdit* m_surgeon;
    QLineEdit* m_country;
    QRadioButton* m_upperJaw;
    QRadioButton* m_lowerJaw;
    QLineEdit* m_patientName;
    QLineEdit* m_firstName;
    QDateTimeEdit* m_creationDate;
    QLineEdit* m_displayedName;
};

} // namespace Zelk::Components
