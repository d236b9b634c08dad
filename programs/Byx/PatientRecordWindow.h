#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace Older {
class DesktopDatabase;
}

namespace Byx {

class PatientArchive;
class Uctxt;

// "- Personal Data Form -": a patient's row of the archive's table "Pazienti", entered or changed; a
// new patient also gets the next patient folder of the archive.
class PatientRecordWindow : public QDialog {
    Q_OBJECT
public:
    PatientRecordWindow(Older::DesktopDatabase& db, const PatientArchive& archive, QWidget* parent = nullptr);

    // Runs the window for a patient (0: a new one). The new id after a new patient was saved, 0 when
    // one was cancelled, the same id for an existing patient.
    long Display(long patientId);
    // The number of a new patient's folder: the largest stored one + 1, past any folder that is
    // already on disk.
    long GetNewFolder() const;
    static long NewFolderNumber(Older::DesktopDatabase& db, const PatientArchive& archive);

    QLineEdit* Surname() const { return m_surname; }
    QLineEdit* FirstName() const { return m_name; }
    QComboBox* Sex() const { return m_sex; }
    Uctxt* BirthDate() const { return m_birth; }
    QPlainTextEdit* Notes() const { return m_notes; }
    QPushButton* SaveButton() const { return m_save; }
    QPushButton* CancelButton() const { return m_cancel; }
    QLabel* IdLabel() const { return m_id; }
    void ChangeLang();

private:
    void Record_Load();
    bool Record_Save();
    void VerificaDatiCompleti();

    Older::DesktopDatabase& m_db;
    const PatientArchive& m_archive;
    long m_patientId = 0;
    QLabel* m_id = nullptr;
    QLineEdit* m_surname = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_sex = nullptr;
    Uctxt* m_birth = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_help = nullptr;
    QLabel* m_labels[6] = {};
};

} // namespace Byx
