#pragma once

#include <QDialog>

class QLineEdit;

namespace ByxOld {

// A copy of the case folder as a new case of the same patient, numbered in the patient folder's
// Casi.ini; the work goes on in the copy.
class SaveAsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SaveAsDialog(QWidget* parent = nullptr);

    // The new case folder ending with a separator; "/" when none was made; empty when the case
    // folder has no patient folder above it.
    QString Open_(const QString& caseName, const QString& caseFolder, const QString& xrayDate);
    // Makes the new case from the name typed: its five-digit number, or empty (and said) when
    // nothing was made.
    QString Crea_Nuovo_Caso();

    QLineEdit* NameBox() const { return m_name; }
    QString CaseLabel() const { return m_caseLabel; }

private:
    QLineEdit* m_name = nullptr;
    QString m_caseFolder;
    QString m_patientFolder;
    QString m_casesIni;
    QString m_newFolder;
    QString m_xrayDate;
    QString m_caseLabel;
};

} // namespace ByxOld
