/*
 * Edits one record of a patient in a modal window and writes it as a section of the patient's ini.
 * Display sets the section, fills the fields when the record exists already, and runs the dialog.
 * Changes of the date, the description, the kind or the model file go through DatiCompleti, which
 * decides whether the save button is enabled. A model file reaches m_modelFile from the file
 * dialog or by a drop, and is copied into the record's folder only at the save. SaveClicked makes
 * the section for a new record, writes the values and sets m_saved, which Display returns.
 */
#include "programs/Byx/RecordWindow.h"

#include "programs/Byx/DatePickerWindow.h"
#include "programs/Byx/GeneralHelpers.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/PatientArchive.h"
#include "programs/older/ChosenFile.h"
#include "programs/older/DateText.h"
#include "programs/older/IniFile.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/Log.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QUrl>

namespace Byx {

namespace {

constexpr int kNotesLength = 255;

} // namespace

RecordWindow::RecordWindow(QString patientFolder, QDate patientBirth, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_patientFolder(std::move(patientFolder))
    , m_patientBirth(patientBirth)
{
    setModal(true);
    m_date = new QLineEdit(this);
    m_date->setObjectName(QStringLiteral("txtDataRadiografia"));
    m_date->installEventFilter(this);
    m_age = new QLabel(this);
    m_age->setObjectName(QStringLiteral("lblEta"));
    m_description = new QLineEdit(this);
    m_description->setObjectName(QStringLiteral("txtTipoRadiografia"));
    m_description->setMaxLength(200);
    m_solid = new QRadioButton(this);
    m_solid->setObjectName(QStringLiteral("optOggetto0"));
    m_digital = new QRadioButton(this);
    m_digital->setObjectName(QStringLiteral("optOggetto1"));
    // Checked before the signals are connected below, so the handler does not run while the window
    // is still being built.
    m_digital->setChecked(true);
    m_load = new QPushButton(this);
    m_load->setObjectName(QStringLiteral("cmdInserisci"));
    m_load->setAcceptDrops(true);
    m_load->installEventFilter(this);
    m_notes = new QPlainTextEdit(this);
    m_notes->setObjectName(QStringLiteral("txtNote"));
    m_save = new QPushButton(this);
    m_save->setObjectName(QStringLiteral("cmdSalva"));
    m_save->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("cmdAnnulla"));
    for (QLabel*& label : m_labels)
        label = new QLabel(this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_labels[0], 0, 0);
    grid->addWidget(m_date, 0, 1);
    grid->addWidget(GeneralHelpers::MandatoryMark(this), 0, 2);
    grid->addWidget(m_labels[1], 1, 0);
    grid->addWidget(m_age, 1, 1);
    grid->addWidget(m_labels[2], 2, 0);
    grid->addWidget(m_description, 2, 1);
    grid->addWidget(GeneralHelpers::MandatoryMark(this), 2, 2);
    grid->addWidget(m_solid, 3, 0);
    grid->addWidget(m_digital, 3, 1);
    grid->addWidget(m_load, 4, 1);
    grid->addWidget(m_labels[3], 5, 0, Qt::AlignTop);
    grid->addWidget(m_notes, 5, 1, 1, 2);
    GeneralHelpers::AddRecordFooter(grid, 6, m_labels[4], { m_save, m_cancel });

    connect(m_date, &QLineEdit::textChanged, this, &RecordWindow::DatiCompleti);
    connect(m_description, &QLineEdit::textChanged, this, &RecordWindow::DatiCompleti);
    for (QRadioButton* option : {m_solid, m_digital})
        connect(option, &QRadioButton::toggled, this, [this] {
            // A switch toggles both buttons, so this runs twice; each run only works out the
            // states again from the fields. The load button is usable just while the digital kind
            // is chosen.
            DatiCompleti();
            m_load->setEnabled(m_digital->isChecked());
        });
    connect(m_notes, &QPlainTextEdit::textChanged, this, [this] {
        // Setting the text raises textChanged again; the second pass finds 255 characters, not
        // more, and ends there. Setting it also puts the cursor at the start, so it is moved to
        // the end, where typing goes on. A pasted text of 300 characters keeps its first 255.
        if (m_notes->toPlainText().size() > kNotesLength) {
            m_notes->setPlainText(m_notes->toPlainText().left(kNotesLength));
            m_notes->moveCursor(QTextCursor::End);
        }
    });
    connect(m_load, &QPushButton::clicked, this, &RecordWindow::LoadClicked);
    connect(m_save, &QPushButton::clicked, this, &RecordWindow::SaveClicked);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    ChangeLang();
}

void RecordWindow::ChangeLang()
{
    setWindowTitle(Messages::Get(Msg::NewModelsData));
    m_labels[0]->setText(Messages::Get(Msg::Date));
    m_labels[1]->setText(Messages::Get(Msg::AgeAtRecord));
    m_labels[2]->setText(Messages::Get(Msg::Description));
    m_labels[3]->setText(Messages::Get(Msg::Conf));
    m_labels[4]->setText(Messages::Get(Msg::MandatoryData));
    m_solid->setText(Messages::Get(Msg::SolidModels));
    m_digital->setText(Messages::Get(Msg::QvrtDigitalModels));
    m_load->setText(Messages::Get(Msg::LoadModels));
    m_save->setText(Messages::Get(Msg::Save));
    m_cancel->setText(Messages::Get(Msg::Cancel));
}

bool RecordWindow::Display(const QString& section)
{
    // Set before the fields are filled: setting the description and the date runs DatiCompleti,
    // which reads m_section.
    m_section = section;
    m_saved = false;
    if (!section.isEmpty()) {
        const QString ini = PatientArchive::RecordList(m_patientFolder);
        m_description->setText(Older::IniFile::Read(ini, section, QStringLiteral("Tipo")));
        // The stored age is shown as it is; DateLeft works it out anew when the date field loses
        // the focus.
        m_age->setText(Older::IniFile::Read(ini, section, QStringLiteral("EtaRad")));
        m_date->setText(Older::IniFile::Read(ini, section, QStringLiteral("Data")));
        m_notes->setPlainText(Older::IniFile::Read(ini, section, QStringLiteral("Note")));
        // The prefix covers both "3DModel" and "3DModel_STL", the values SaveClicked writes for
        // digital models; another value, or none, selects the solid kind.
        const bool digital = Older::IniFile::Read(ini, section, QStringLiteral("Oggetto")).startsWith(QLatin1String("3DModel"));
        (digital ? m_digital : m_solid)->setChecked(true);
        (digital ? m_solid : m_digital)->setEnabled(false);
        // A stored record keeps its kind and its model: the other option is disabled and the load
        // button hidden, as SaveClicked writes neither for it.
        m_load->hide();
    }
    DatiCompleti();
    m_date->setFocus();
    Zelk::Components::UserDialogs::Current().ExecDialog(this);
    return m_saved;
}

void RecordWindow::DatiCompleti()
{
    // A new record needs a description, a readable date and either the solid kind or a chosen
    // model file. With a section set the third condition drops out, since no model is loaded for a
    // stored record.
    m_save->setEnabled(!m_description->text().isEmpty() && DatePickerWindow::ReadDate(m_date->text()).isValid()
        && (!m_section.isEmpty() || m_solid->isChecked() || !m_modelFile.isEmpty()));
}

bool RecordWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_date) {
        // A double click enters today's date; returning true keeps the event from the field, which
        // would otherwise select a word.
        if (event->type() == QEvent::MouseButtonDblClick) {
            m_date->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
            return true;
        }
        // There is no return here: the field needs its own focus-out handling too, so the event
        // goes on.
        if (event->type() == QEvent::FocusOut)
            DateLeft();
    } else if (watched == m_load) {
        if (event->type() == QEvent::DragEnter) {
            auto* drag = static_cast<QDragEnterEvent*>(event);
            if (drag->mimeData()->hasUrls())
                drag->acceptProposedAction();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            // Of several dropped files the first is taken. An address that is no local file turns
            // into an empty path, which ends in DropModelFile's warning.
            const QList<QUrl> urls = static_cast<QDropEvent*>(event)->mimeData()->urls();
            if (!urls.isEmpty())
                DropModelFile(urls.first().toLocalFile());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void RecordWindow::DateLeft()
{
    const QDate date = DatePickerWindow::ReadDate(m_date->text());
    // An unreadable date stays in the field for correction and just clears the age.
    if (!date.isValid()) {
        m_age->clear();
        return;
    }
    m_date->setText(date.toString(QStringLiteral("dd/MM/yyyy")));
    // The age is the difference of the calendar years, 2010 and 2000 giving 10; without a valid
    // birth date it stays empty.
    m_age->setText(m_patientBirth.isValid() ? QString::number(date.year() - m_patientBirth.year()) : QString());
}

void RecordWindow::LoadClicked()
{
    // A new account may have no desktop folder: the dialog would offer its name as a file's.
    QString start = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!QFileInfo(start).isDir())
        start = QDir::homePath();
    const QString chosen = Zelk::Components::UserDialogs::Current().GetOpenFileName(this, Messages::Get(Msg::LoadModels),
        start,
        QStringLiteral("Vexaplan (*.VEXA *.QVR *.vexa *.qvr);;STL (STereo Lithography interface format) (*.STL *.stl)"));
    // A pipe, a device or a socket would hold the copy at the save for good.
    if (chosen.isEmpty() || !Older::ChosenFile::Readable(this, windowTitle(), chosen))
        return;
    // A cancelled dialog or a refused file has returned above, so an earlier choice stays.
    m_modelFile = chosen;
    DatiCompleti();
}

void RecordWindow::DropModelFile(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toUpper();
    if (suffix == QLatin1String("QVR") || suffix == QLatin1String("VEXA")) {
        // A folder can carry such a suffix too, and could not be copied as a file.
        if (QFileInfo(path).isFile()) {
            m_modelFile = path;
            DatiCompleti();
        } else if (QFileInfo::exists(path)) {
            Zelk::Components::UserDialogs::Current().ShowWarning(this, windowTitle(), Messages::Get(Msg::NotAFile) + path);
        }
        return;
    }
    Zelk::Components::UserDialogs::Current().ShowWarning(this, windowTitle(), Messages::Get(Msg::FileNotFoundIn) + path);
}

void RecordWindow::SaveClicked()
{
    const QString ini = PatientArchive::RecordList(m_patientFolder);
    if (m_section.isEmpty()) {
        // The number is taken at the save and not when the window opens, so a cancelled new record
        // uses none.
        const long n = PatientArchive::TakeNextRecordNumber(m_patientFolder);
        m_section = QStringLiteral("Radio") + PatientArchive::DirectoryText(n);
        const QString folder = PatientArchive::RecordFolder(m_patientFolder, m_section);
        QDir().mkpath(folder);
        QString kind;
        const QString suffix = QFileInfo(m_modelFile).suffix().toUpper();
        const auto copy = [&](const QString& name) {
            const QString target = QDir(folder).filePath(name);
            if (!QFileInfo::exists(m_modelFile))
                return;
            // QFile::copy does not overwrite, so a file already under the name has to go first.
            QFile::remove(target);
            if (!QFile::copy(m_modelFile, target))
                Zelk::Utils::Log("frmGP_Radiografia: cannot copy %s to %s", qPrintable(m_modelFile), qPrintable(target));
        };
        // The copy gets a fixed name by suffix, whatever the source was called: "scan.qvr" becomes
        // "Model3D.QVR" with the kind "3DModel".
        if (suffix == QLatin1String("STL")) {
            copy(QStringLiteral("Model3D.STL"));
            kind = QStringLiteral("3DModel_STL");
        } else if (suffix == QLatin1String("QVR")) {
            copy(QStringLiteral("Model3D.QVR"));
            kind = QStringLiteral("3DModel");
        } else if (suffix == QLatin1String("VEXA")) {
            copy(QStringLiteral("Model3D.VEXA"));
            kind = QStringLiteral("3DModel");
        }
        Older::IniFile::Write(ini, m_section, QStringLiteral("Oggetto"), m_solid->isChecked() ? QStringLiteral("Radio") : kind);
    }
    QString notes = m_notes->toPlainText();
    // The notes must fit the single line of an ini value. The pair "\r\n" is replaced first, so it
    // gives one space and not two.
    notes.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    Older::IniFile::Write(ini, m_section, QStringLiteral("Tipo"), m_description->text());
    Older::IniFile::Write(ini, m_section, QStringLiteral("EtaRad"), m_age->text());
    Older::IniFile::Write(ini, m_section, QStringLiteral("Data"),
        Older::DateText::ToText(DatePickerWindow::ReadDate(m_date->text())));
    Older::IniFile::Write(ini, m_section, QStringLiteral("Note"), notes);
    m_saved = true;
    accept();
}

} // namespace Byx
