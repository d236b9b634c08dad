#pragma once

#include <QDialog>
#include <QImage>

#include <string>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

// The patient's record of a study: names, PESEL, birth, address, contact, note, photo and treatment
// dates. The fields are copied from the record when the dialog is made and written back only by
// Save. A date field shows "not set" for an unknown date and keeps it unknown unless the user sets
// one.
class PersonalInformationDialog : public QDialog {
    Q_OBJECT
public:
    // requireNames: Save needs the name and the surname (and, for a new patient, asks about a missing
    // phone); numberReadOnly: the number field is read-only and the name field takes the focus;
    // newPatient: no "Treatment completed", and Save closes the dialog.
    PersonalInformationDialog(Zelk::Studies::Study* study, bool requireNames, bool numberReadOnly, bool newPatient,
                              QWidget* parent);

    // "Patient: <name> <surname>, <age> lat" in completed years on the given day; "Nowy pacjent"
    // without a birth date.
    static QString Title(const QString& name, const QString& surname, const QDate& birth, const QDate& today);

    QImage GetHeldPhoto() const { return m_photo; }
    bool IsEdited() const { return m_edited; }

public slots:
    // A photo from the study's pictures, chosen in a list.
    void PickPicture();
    // A photo from an image file, which also becomes a picture of the first model (one undo step).
    void PickPictureFromDisc();
    void OkClicked();
    void onCancelClicked();
    void onFormEdited();
    void onGuardiansPushButtonClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Fill();
    void ShowPhoto();
    QDateEdit* NewDateEdit(QWidget* parent);
    // A date field's date; null while it shows "not set".
    static QDate DateOf(const QDateEdit* edit);
    static void SetDate(QDateEdit* edit, const QDate& date);
    // Closes the dialog with the result, past the close-request check.
    void CloseWith(int result);

    Zelk::Studies::Study* m_study;
    bool m_newPatient;
    bool m_requireNames;
    QImage m_photo;
    // The JPEG bytes of a photo taken from a study picture; empty for any other photo.
    std::string m_photoBytes;
    bool m_closeAllowed = false;
    bool m_edited = false;
    bool m_building = true;

    QLineEdit* m_number = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_surname = nullptr;
    QLineEdit* m_pesel = nullptr;
    QDateEdit* m_birthDate = nullptr;
    QLineEdit* m_birthPlace = nullptr;
    QLineEdit* m_phone = nullptr;
    QLineEdit* m_email = nullptr;
    QPlainTextEdit* m_note = nullptr;
    QLineEdit* m_street = nullptr;
    QLineEdit* m_house = nullptr;
    QLineEdit* m_city = nullptr;
    QLineEdit* m_postCode = nullptr;
    QDateEdit* m_treatmentStart = nullptr;
    QDateEdit* m_treatmentEnd = nullptr;
    QCheckBox* m_treatmentCompleted = nullptr;
    QLabel* m_photoLabel = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_quit = nullptr;
};

} // namespace Zelk::Components
