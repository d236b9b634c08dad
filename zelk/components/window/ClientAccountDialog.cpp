/*
 * Collects a surgeon, a country, a jaw, a patient's names and a creation date, and composes a
 * read-only display name from them. A change in one of the inputs runs UpdateDisplayedName, which
 * rebuilds the whole name through BuildDisplayedName. SetDicomInformation can prefill the
 * patient's names from a loader, and GetClientAccountData copies the fields out for the caller.
 */
#include "zelk/components/window/ClientAccountDialog.h"

#include "zelk/layers/DicomLoader.h"

#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

QLineEdit* NamedLineEdit(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

// The first three letters of a name, upper-cased, without its surrounding blanks.
QString NameCode(const QString& name)
{
    // Upper-casing can lengthen a text, as "ß" becomes "SS", so the cut comes last to keep the
    // limit of three. Shorter names are not padded: "Li" gives "LI", and an empty name gives
    // nothing.
    return name.trimmed().toUpper().left(3);
}

} // namespace

ClientAccountDialog::ClientAccountDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    setMinimumWidth(500);
    setWindowTitle(tr("Client Account Data"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);

    auto* people = new QGridLayout;
    m_surgeon = NamedLineEdit("surgeonLineEdit", this);
    m_country = NamedLineEdit("countryLineEdit", this);
    people->addWidget(new QLabel(tr("Surgeon"), this), 0, 0);
    people->addWidget(m_surgeon, 0, 1);
    people->addWidget(new QLabel(tr("Country"), this), 1, 0);
    people->addWidget(m_country, 1, 1);
    layout->addLayout(people);

    auto* jaws = new QGroupBox(tr("Select Jaw Type"), this);
    auto* jawLayout = new QHBoxLayout(jaws);
    m_upperJaw = new QRadioButton(tr("Upper jaw"), jaws);
    m_lowerJaw = new QRadioButton(tr("Lower jaw"), jaws);
    // One jaw is chosen from the start, and radio buttons with the same parent exclude each other,
    // so testing m_lowerJaw alone is enough to tell the two apart.
    m_upperJaw->setChecked(true);
    jawLayout->addWidget(m_upperJaw);
    jawLayout->addWidget(m_lowerJaw);
    layout->addWidget(jaws);

    auto* dicom = new QGroupBox(tr("Verification of Dicom Information"), this);
    auto* dicomLayout = new QGridLayout(dicom);
    m_patientName = NamedLineEdit("patientNameLineEdit", dicom);
    m_firstName = NamedLineEdit("firstNameLineEdit", dicom);
    m_creationDate = new QDateTimeEdit(dicom);
    m_creationDate->setObjectName(QStringLiteral("creationDateTimeEdit"));
    m_displayedName = NamedLineEdit("displayedNameLineEdit", dicom);
    m_displayedName->setReadOnly(true);
    dicomLayout->addWidget(new QLabel(tr("Patient Name"), dicom), 0, 0);
    dicomLayout->addWidget(new QLabel(tr("First Name"), dicom), 0, 1);
    dicomLayout->addWidget(m_patientName, 1, 0);
    dicomLayout->addWidget(m_firstName, 1, 1);
    dicomLayout->addWidget(new QLabel(tr("Creation date"), dicom), 2, 1);
    dicomLayout->addWidget(m_creationDate, 3, 1);
    dicomLayout->addWidget(new QLabel(tr("Name - Displayed in the Shell of Shared People"), dicom), 5, 0, 1, 2);
    dicomLayout->addWidget(m_displayedName, 6, 0, 1, 2);
    layout->addWidget(dicom);
    layout->addStretch(1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Seconds after the minutes where the locale's format has none; the month's "MM" stays.
    m_creationDate->setDateTime(QDateTime::currentDateTime());
    // A format such as "dd.MM.yyyy HH:mm" becomes "dd.MM.yyyy HH:mm:ss". The seconds are part of
    // the displayed name, so they should be visible and editable too.
    QString format = m_creationDate->displayFormat();
    if (!format.contains(QLatin1String("ss")))
        format.replace(QLatin1String("mm"), QLatin1String("mm:ss"));
    m_creationDate->setDisplayFormat(format);

    // Connected after the initial values, so the name stays empty until the first change.
    for (QLineEdit* edit : { m_surgeon, m_country, m_patientName, m_firstName })
        connect(edit, &QLineEdit::textChanged, this, &ClientAccountDialog::UpdateDisplayedName);
    // The clicked signal comes from user action only; calling setChecked() in code would not
    // refresh the displayed name.
    connect(m_upperJaw, &QRadioButton::clicked, this, &ClientAccountDialog::UpdateDisplayedName);
    connect(m_lowerJaw, &QRadioButton::clicked, this, &ClientAccountDialog::UpdateDisplayedName);
    connect(m_creationDate, &QDateTimeEdit::dateTimeChanged, this, &ClientAccountDialog::UpdateDisplayedName);
}

// Joins the parts as surgeon-country, then an ID of name codes, date with time, and jaw. Surgeon
// "Dr Smith" and country "PL" give "DrSmith-PL"; first name "Anna" and patient name "Li" give
// "ANNLI", the first name's code leading.
QString ClientAccountDialog::BuildDisplayedName() const
{
    // simplified() first turns tabs and other white space into plain spaces, so removing the plain
    // space then takes out all of it.
    const QString surgeon = m_surgeon->text().simplified().remove(QLatin1Char(' '));
    // The four texts go into a single arg() call, which replaces all markers in one pass. With
    // chained calls, a "%2" typed into a field would be taken for a marker.
    return QStringLiteral("%1, ID:%2-%3-%4")
        .arg(surgeon + QLatin1Char('-') + m_country->text(), NameCode(m_firstName->text()) + NameCode(m_patientName->text()),
            m_creationDate->dateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")),
            m_lowerJaw->isChecked() ? QStringLiteral("LJ") : QStringLiteral("UJ"));
}

void ClientAccountDialog::UpdateDisplayedName()
{
    m_displayedName->setText(BuildDisplayedName());
}

// Each setText() that changes its field also refreshes the displayed name, so after the second one
// it reflects both names. The creation date is left as it was.
void ClientAccountDialog::SetDicomInformation(const Layers::DicomLoader& reader)
{
    m_patientName->setText(QString::fromStdString(reader.GetPatientLastName()));
    m_firstName->setText(QString::fromStdString(reader.GetPatientFirstName()));
}

// Takes the displayed name from its field instead of building it anew, so the caller gets exactly
// what the dialog shows. The jaw codes match those used in BuildDisplayedName and must be changed
// together with them.
void ClientAccountDialog::GetClientAccountData(ClientAccountData& data) const
{
    data.surgeon = m_surgeon->text().toStdWString();
    data.country = m_country->text().toStdWString();
    data.jaw = m_lowerJaw->isChecked() ? L"LJ" : L"UJ";
    data.patientName = m_patientName->text().toStdWString();
    data.firstName = m_firstName->text().toStdWString();
    data.displayedName = m_displayedName->text().toStdWString();
    data.creationDate = m_creationDate->dateTime();
}

} // namespace Zelk::Components
