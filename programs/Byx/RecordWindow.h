#pragma once

#include <QDate>
#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace Byx {

// "New Models Data": an X-ray / model record of a patient, created (with its model file copied into
// the archive) or changed, in the patient's "Radio.ini".
class RecordWindow : public QDialog {
    Q_OBJECT
public:
    RecordWindow(QString patientFolder, QDate patientBirth, QWidget* parent = nullptr);

    // Runs the window for a record section (empty: a new record); true after Save.
    bool Display(const QString& section);
    // The section the window saved (the new one for a new record).
    const QString& Section() const { return m_section; }

    // A file dropped on the load button, as the button takes it.
    void DropModelFile(const QString& path);

    QLineEdit* DateField() const { return m_date; }
    QLabel* AgeLabel() const { return m_age; }
    QLineEdit* Description() const { return m_description; }
    QRadioButton* SolidOption() const { return m_solid; }
    QRadioButton* DigitalOption() const { return m_digital; }
    QPushButton* LoadButton() const { return m_load; }
    QPlainTextEdit* Notes() const { return m_notes; }
    QPushButton* SaveButton() const { return m_save; }
    QPushButton* CancelButton() const { return m_cancel; }
    const QString& ModelFile() const { return m_modelFile; }
    void ChangeLang();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DatiCompleti();
    void DateLeft();
    void LoadClicked();
    void SaveClicked();

    QString m_patientFolder;
    QDate m_patientBirth;
    QString m_section;
    QString m_modelFile;
    bool m_saved = false;
    QLineEdit* m_date = nullptr;
    QLabel* m_age = nullptr;
    QLineEdit* m_description = nullptr;
    QRadioButton* m_solid = nullptr;
    QRadioButton* m_digital = nullptr;
    QPushButton* m_load = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_cancel = nullptr;
    QLabel* m_labels[5] = {};
};

} // namespace Byx
