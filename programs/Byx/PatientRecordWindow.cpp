/*
 * Shows one patient's personal data in a modal form and writes it to the table "Pazienti". Display
 * is the entry: it stores the id, loads the row, sets the state of the Save button, runs the
 * dialog and returns the id. That id drives the whole flow: 0 means a new patient, for whom
 * Record_Save makes a folder and inserts a row, and another value means an update of that row.
 * Each edit of surname, name or birth date passes through VerificaDatiCompleti, so Record_Save is
 * reached by the button only with complete data.
 */
#include "programs/Byx/PatientRecordWindow.h"

#include "programs/Byx/DatePickerWindow.h"
#include "programs/Byx/GeneralHelpers.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/PatientArchive.h"
#include "programs/Byx/Uctxt.h"
#include "programs/older/DesktopDatabase.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/Log.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace Byx {

// The window flags leave a title bar without a close button, so the form is left through Save,
// Cancel or Escape. The database and the archive are held by reference and have to outlive the
// window.
PatientRecordWindow::PatientRecordWindow(Older::DesktopDatabase& db, const PatientArchive& archive, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_db(db)
    , m_archive(archive)
{
    setModal(true);
    m_id = new QLabel(this);
    m_id->setObjectName(QStringLiteral("lblIDPaziente"));
    m_surname = new QLineEdit(this);
    m_surname->setObjectName(QStringLiteral("txtCognome"));
    m_surname->setMaxLength(30);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("txtNome"));
    m_name->setMaxLength(30);
    m_sex = new QComboBox(this);
    m_sex->setObjectName(QStringLiteral("cboSesso"));
    m_sex->addItems({QStringLiteral("F"), QStringLiteral("M")});
    m_birth = new Uctxt(this);
    m_birth->setObjectName(QStringLiteral("txtDataDiNascita"));
    m_birth->SettxtType(Uctxt::Date);
    m_birth->SetTestoObbligatorio(1);
    m_notes = new QPlainTextEdit(this);
    m_notes->setObjectName(QStringLiteral("txtNote"));
    m_save = new QPushButton(this);
    m_save->setObjectName(QStringLiteral("cmdAction0"));
    m_save->setDefault(true);
    m_save->setEnabled(false);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("cmdAction5"));
    m_help = new QPushButton(this);
    m_help->setObjectName(QStringLiteral("cmdAction7"));
    for (QLabel*& label : m_labels)
        label = new QLabel(this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_id, 0, 0, 1, 3);
    // The order matches m_labels 0 to 3, which ChangeLang fills; the rows are shifted by one
    // because row 0 holds the id. Label 4 belongs to the notes, which are optional and get no
    // mandatory mark, and label 5 goes to the footer.
    QWidget* fields[] = {m_surname, m_name, m_sex, m_birth};
    for (int row = 0; row < 4; ++row) {
        grid->addWidget(m_labels[row], row + 1, 0);
        grid->addWidget(fields[row], row + 1, 1);
        grid->addWidget(GeneralHelpers::MandatoryMark(this), row + 1, 2);
    }
    grid->addWidget(m_labels[4], 5, 0, Qt::AlignTop);
    grid->addWidget(m_notes, 5, 1, 1, 2);
    GeneralHelpers::AddRecordFooter(grid, 6, m_labels[5], { m_save, m_cancel, m_help });

    connect(m_surname, &QLineEdit::textChanged, this, &PatientRecordWindow::VerificaDatiCompleti);
    connect(m_name, &QLineEdit::textChanged, this, &PatientRecordWindow::VerificaDatiCompleti);
    connect(m_birth, &Uctxt::Change, this, &PatientRecordWindow::VerificaDatiCompleti);
    // A failed save keeps the dialog open with everything typed, so the user can try again.
    connect(m_save, &QPushButton::clicked, this, [this] {
        if (Record_Save())
            accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_help, &QPushButton::clicked, this, [this] {
        GeneralHelpers::ShowHelpTopic(QCoreApplication::applicationDirPath(), QStringLiteral("frmGP_Anag"), this);
    });
    // Comes last, as it sets texts on widgets that have to exist by then.
    ChangeLang();
}

void PatientRecordWindow::ChangeLang()
{
    setWindowTitle(Messages::Get(Msg::PersonalDataForm));
    m_labels[0]->setText(Messages::Get(Msg::Surname));
    m_labels[1]->setText(Messages::Get(Msg::Name));
    m_labels[2]->setText(Messages::Get(Msg::Sex));
    m_labels[3]->setText(Messages::Get(Msg::DateOfBirth));
    m_labels[4]->setText(Messages::Get(Msg::Conf));
    m_labels[5]->setText(Messages::Get(Msg::MandatoryData));
    m_save->setText(Messages::Get(Msg::Save));
    m_cancel->setText(Messages::Get(Msg::Cancel));
    m_help->setText(Messages::Get(Msg::Help));
}

// For a new patient the result is the id given by the database after a save and 0 after Cancel;
// for an existing one it is the same id either way. Record_Load does not clear fields, so a call
// counts on a freshly made window.
long PatientRecordWindow::Display(long patientId)
{
    m_patientId = patientId;
    Record_Load();
    // Called directly, because loading a new patient changes none of the watched fields and so
    // sends no signal.
    VerificaDatiCompleti();
    Zelk::Components::UserDialogs::Current().ExecDialog(this);
    return m_patientId;
}

void PatientRecordWindow::Record_Load()
{
    if (m_patientId == 0) {
        m_id->setText(QStringLiteral("ID paziente (") + Messages::Get(Msg::NotSet) + QLatin1Char(')'));
        // The list starts with "F", so the preset has to be chosen explicitly.
        m_sex->setCurrentText(QStringLiteral("M"));
        return;
    }
    m_id->setText(QStringLiteral("ID paziente (%1)").arg(m_patientId));
    QSqlQuery query(m_db.Connection());
    query.prepare(QStringLiteral("SELECT Cognome, Nome, Nascita, Sesso, Note FROM Pazienti WHERE idPaziente = ?"));
    query.addBindValue(qlonglong(m_patientId));
    // When the row cannot be read the fields stay as they were, empty in a fresh window, and so
    // Save stays disabled until the user fills them in.
    if (!query.exec() || !query.next()) {
        Zelk::Utils::Log("frmGP_Anag: patient %ld cannot be read from %s: %s", m_patientId, qPrintable(m_db.Path()),
            qPrintable(query.lastError().text()));
        return;
    }
    m_surname->setText(query.value(0).toString());
    m_name->setText(query.value(1).toString());
    const QDate birth = query.value(2).toDate();
    // A stored 1980-03-07 is shown as 07/03/1980. A value that is no date is shown as it is
    // stored, so the user sees what has to be corrected.
    m_birth->SetText(birth.isValid() ? birth.toString(QStringLiteral("dd/MM/yyyy")) : query.value(2).toString());
    // Whatever is not "F" or "f", an empty value included, is shown as "M".
    m_sex->setCurrentText(query.value(3).toString().toUpper() == QLatin1String("F") ? QStringLiteral("F") : QStringLiteral("M"));
    m_notes->setPlainText(query.value(4).toString());
}

void PatientRecordWindow::VerificaDatiCompleti()
{
    m_save->setEnabled(!m_surname->text().isEmpty() && !m_name->text().isEmpty()
        && DatePickerWindow::ReadDate(m_birth->Text()).isValid());
}

long PatientRecordWindow::GetNewFolder() const { return NewFolderNumber(m_db, m_archive); }

// Takes the highest directory plus one, then skips numbers whose folder exists: with "00012" as
// the highest, 13 is tried, and 14 if "Paziente00013" is on disk. The text maximum equals the
// numeric one because DirectoryText pads with zeros. The condition leaves out directories that
// sort from "E" on. An empty table gives 1.
long PatientRecordWindow::NewFolderNumber(Older::DesktopDatabase& db, const PatientArchive& archive)
{
    QSqlQuery query(db.Connection());
    long number = 1;
    if (query.exec(QStringLiteral("SELECT MAX(Directory) FROM Pazienti WHERE Directory < 'E'")) && query.next()
        && !query.value(0).isNull())
        number = query.value(0).toString().toLong() + 1;
    // A folder of that number left on disk is never emptied: the next free number is taken.
    while (QFileInfo::exists(archive.PatientFolder(PatientArchive::DirectoryText(number)))) {
        Zelk::Utils::Log("frmGP_Anag: the folder %s is already there; the next number is taken",
            qPrintable(archive.PatientFolder(PatientArchive::DirectoryText(number))));
        ++number;
    }
    return number;
}

bool PatientRecordWindow::Record_Save()
{
    const QDate birth = DatePickerWindow::ReadDate(m_birth->Text());
    QString error;
    if (m_patientId == 0) {
        // The folder is made before the row, so no row is written for a folder that could not be
        // created. When the insert fails the folder stays, and the next try takes a higher number,
        // as NewFolderNumber passes over existing folders.
        const QString directory = PatientArchive::DirectoryText(GetNewFolder());
        const QString folder = m_archive.PatientFolder(directory);
        if (!QDir().mkpath(folder)) {
            Zelk::Components::UserDialogs::Current().ShowCritical(this, windowTitle(),
                Messages::Get(Msg::PatientFolderNotCreated).arg(folder));
            return false;
        }
        // The birth date is stored in ISO form, whatever form the field shows.
        if (!m_db.Execute(QStringLiteral("INSERT INTO Pazienti (Cognome, Nome, Sesso, Nascita, Note, Directory) "
                                         "VALUES (?, ?, ?, ?, ?, ?)"),
                {m_surname->text(), m_name->text(), m_sex->currentText(), birth.toString(Qt::ISODate),
                    m_notes->toPlainText(), directory},
                error)) {
            Zelk::Components::UserDialogs::Current().ShowCritical(this, windowTitle(), error);
            return false;
        }
        // Has to use the connection of the insert, since SQLite keeps the last row id for each
        // connection. With the id set, a further save would update this row instead of adding
        // another.
        QSqlQuery id(m_db.Connection());
        if (id.exec(QStringLiteral("SELECT last_insert_rowid()")) && id.next())
            m_patientId = long(id.value(0).toLongLong());
        return true;
    }
    // Directory is left out on purpose of the update: the folder keeps the number it was made
    // with, even when the name changes.
    if (!m_db.Execute(QStringLiteral("UPDATE Pazienti SET Cognome = ?, Nome = ?, Sesso = ?, Nascita = ?, Note = ? "
                                     "WHERE idPaziente = ?"),
            {m_surname->text(), m_name->text(), m_sex->currentText(), birth.toString(Qt::ISODate),
                m_notes->toPlainText(), qlonglong(m_patientId)},
            error)) {
        Zelk::Components::UserDialogs::Current().ShowCritical(this, windowTitle(), error);
        return false;
    }
    return true;
}

} // namespace Byx
