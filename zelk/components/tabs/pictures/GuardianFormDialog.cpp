/*
 * Collects one guardian's data in a grid of fields and, once the checks pass, writes it into the
 * record. Save and Quit report the close themselves, and closeEvent does so when neither has, with
 * m_closeReported as the shared mark. GuardialListDialog frees the record while handling that
 * signal, so the record must not be touched afterwards. The kind of document is stored as text,
 * either a listed entry or what was typed into the extra field.
 */
#include "zelk/components/tabs/pictures/GuardianFormDialog.h"

#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/studies/Guardian.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace Zelk::Components {

GuardianFormDialog::GuardianFormDialog(QWidget* parent, Zelk::Studies::Guardian* record, bool editMode)
    : QDialog(parent), m_editMode(editMode), m_record(record)
{
    m_layout = new QGridLayout(this);
    const auto field = [this](int row, const QString& label, const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        m_layout->addWidget(new QLabel(label, this), row, 1);
        m_layout->addWidget(edit, row, 2);
        return edit;
    };
    m_firstName = field(1, tr("First name: "), "firstNameLineEdit");
    m_lastName = field(2, tr("Last name: "), "lastNameLineEdit");
    m_pesel = field(3, tr("PESEL: "), "peselLineEdit");
    m_idCardType = new QComboBox(this);
    m_idCardType->setObjectName(QStringLiteral("idCardTypeComboBox"));
    // The order matters: "Different" must stand at position kOtherKind, 3 counted from 0.
    m_idCardType->addItems({ tr("Identity card"), tr("Driver licence"), tr("Passport"),
                             tr("Different", "Inny rodzaj dokumentu") });
    m_layout->addWidget(new QLabel(tr("ID Card type: "), this), 4, 1);
    m_layout->addWidget(m_idCardType, 4, 2);
    m_otherKind = field(5, tr("What type?: "), "otherKindLineEdit");
    // The helper returns the edit alone, so the label is fetched back from the grid to be shown
    // and hidden with it.
    m_otherKindLabel = qobject_cast<QLabel*>(m_layout->itemAtPosition(5, 1)->widget());
    m_idCardNumber = field(6, tr("ID Card number: "), "idCardNumberLineEdit");
    m_phone = field(7, tr("Phone number: "), "phoneLineEdit");
    m_email = field(8, tr("E-mail: "), "emailLineEdit");
    m_save = new QPushButton(tr("Save"), this);
    m_save->setObjectName(QStringLiteral("savePushButton"));
    m_quit = new QPushButton(tr("Quit"), this);
    m_quit->setObjectName(QStringLiteral("quitPushButton"));
    m_layout->addWidget(m_save, 9, 1);
    m_layout->addWidget(m_quit, 9, 2);
    ShowOtherKind(false, false);

    // activated is sent for a user's choice, even of the entry already shown, but not for
    // setCurrentIndex. The filling below must therefore call ShowOtherKind itself.
    connect(m_idCardType, QOverload<int>::of(&QComboBox::activated), this,
            &GuardianFormDialog::onIDCardTypeComboBoxActivated);
    connect(m_save, &QPushButton::clicked, this, &GuardianFormDialog::onSaveClick);
    connect(m_quit, &QPushButton::clicked, this, &GuardianFormDialog::onQuitClick);

    if (!editMode || !m_record)
        return;
    m_firstName->setText(QString::fromStdWString(m_record->firstName));
    m_lastName->setText(QString::fromStdWString(m_record->lastName));
    m_pesel->setText(QString::fromStdWString(m_record->pesel));
    const QString kind = QString::fromStdWString(m_record->idCardType);
    // With untranslated texts, "Passport" is found at 2 and selected. "Student card" gives -1 and
    // goes to the extra field, as does a stored "Different", found at 3.
    const int known = m_idCardType->findText(kind, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (known >= 0 && known != kOtherKind) {
        m_idCardType->setCurrentIndex(known);
    } else {
        // A kind of its own: shown, but typed into only after the user picks "Different".
        m_idCardType->setCurrentIndex(kOtherKind);
        m_otherKind->setText(kind);
        ShowOtherKind(true, false);
    }
    m_idCardNumber->setText(QString::fromStdWString(m_record->idCardNumber));
    m_phone->setText(QString::fromStdWString(m_record->phoneNumber));
    m_email->setText(QString::fromStdWString(m_record->email));
}

bool GuardianFormDialog::IsEmailAccepted(const QString& email)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,4}\\b")),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(email).hasMatch();
}

void GuardianFormDialog::ShowOtherKind(bool shown, bool enabled)
{
    for (QWidget* widget : { static_cast<QWidget*>(m_otherKindLabel), static_cast<QWidget*>(m_otherKind) }) {
        widget->setVisible(shown);
        widget->setEnabled(enabled);
    }
}

// Leaving "Different" hides the typed text without erasing it; onSaveClick ignores it unless that
// entry is chosen.
void GuardianFormDialog::onIDCardTypeComboBoxActivated(int index)
{
    ShowOtherKind(index == kOtherKind, index == kOtherKind);
}

// The checks come before the first write, so an early return leaves the record untouched and the
// form open. Document kind and number are not checked, and an empty e-mail passes after a
// question.
void GuardianFormDialog::onSaveClick()
{
    UserDialogs& dialogs = UserDialogs::Current();
    for (const QLineEdit* required : { m_firstName, m_lastName, m_pesel, m_phone }) {
        if (required->text().isEmpty()) {
            dialogs.ShowCritical(this, tr("Fill form"), tr("Please fill required fields"));
            return;
        }
    }
    const QString email = m_email->text();
    if (!email.isEmpty() && !IsEmailAccepted(email)) {
        dialogs.ShowCritical(nullptr, tr("Email error"), tr("Email is incorrect. Please check and enter again"));
        return;
    }
    if (email.isEmpty() && !dialogs.AskYesNo(this, tr("Field left empty"), tr("Do you want add guradian without email?")))
        return;
    if (m_record) {
        m_record->firstName = m_firstName->text().toStdWString();
        m_record->lastName = m_lastName->text().toStdWString();
        m_record->pesel = m_pesel->text().toStdWString();
        m_record->idCardType = (m_idCardType->currentIndex() == kOtherKind ? m_otherKind->text()
                                                                           : m_idCardType->currentText())
                                   .toStdWString();
        m_record->idCardNumber = m_idCardNumber->text().toStdWString();
        m_record->phoneNumber = m_phone->text().toStdWString();
        m_record->email = email.toStdWString();
        constexpr int kAdded = 2;
        constexpr int kChanged = 3;
        // A guardian marked as added keeps that mark when edited: 2 stays 2, while another status,
        // such as 0, becomes 3. A new one gets 2.
        if (!m_editMode || m_record->status != kAdded)
            m_record->status = m_editMode ? kChanged : kAdded;
    }
    // Set before the signal and accept, so that a closeEvent during closing does not report again
    // with false.
    m_closeReported = true;
    emit onDialogClose(true, m_editMode);
    accept();
}

void GuardianFormDialog::onQuitClick()
{
    m_closeReported = true;
    emit onDialogClose(false, m_editMode);
    reject();
}

// Keys that reach the form stop here. QDialog's handling is not called, so Enter presses no
// default button, and Escape goes through onQuitClick, which reports the close.
void GuardianFormDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        onQuitClick();
    event->accept();
}

void GuardianFormDialog::closeEvent(QCloseEvent* event)
{
    // Any close reports itself, so that the list frees what the form was editing.
    if (!m_closeReported) {
        m_closeReported = true;
        emit onDialogClose(false, m_editMode);
    }
    QDialog::closeEvent(event);
}

} // namespace Zelk::Components
