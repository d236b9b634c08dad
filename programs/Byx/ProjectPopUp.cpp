/*
 * Runs one reusable modal dialog whose three pages ask for a segment length, edit the notes with
 * two arch numbers, and set the stage or lock of a project. Each public call stores a pointer to
 * the record, fills its page and enters OpenPage, which returns when the dialog closes. While it
 * is open, the change handlers enable or disable Ok, and Confirm or ConfirmLock writes the input
 * back. The calls share m_mode, m_record, m_result and m_accepted, so one must end before the next
 * begins. The record must stay valid while the dialog is open.
 */
#include "programs/Byx/ProjectPopUp.h"

#include "programs/Byx/Messages.h"
#include "programs/Byx/NotePad.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/PatientArchive.h"
#include "programs/Byx/ProjectFile.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/Startup.h"
#include "programs/older/IniFile.h"
#include "programs/older/NumberText.h"
#include "zelk/components/tabframe/UserDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>

#include <algorithm>

namespace Byx {

namespace {

constexpr int kPasswordLength = 15;
// Kept as the case's protetto text when the project is finished; other stages store an empty text.
const QString kFinishedMark = QStringLiteral("\u00AE");

// A number as the user types it, with a point or a comma.
bool PopUpNumber(const QString& text, double& value)
{
    bool ok = false;
    value = QString(text).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok;
}

QString PopUpNumberText(float value) { return Older::NumberText::Single(value); }

} // namespace

// Made on first use, which needs a running QApplication, and not deleted here, so no widget
// destructor runs during static teardown.
ProjectPopUp& ProjectPopUp::Instance()
{
    static ProjectPopUp* popUp = new ProjectPopUp;
    return *popUp;
}

ProjectPopUp::ProjectPopUp()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmPopUp"));
    setModal(true);
    m_pages = new QStackedWidget(this);
    for (std::size_t i = 0; i < m_page.size(); ++i) {
        m_page[i] = new QWidget;
        m_pages->addWidget(m_page[i]);
    }
    // Buttons 0 and 1 belong to the scale, 2 and 3 to the notes, 4 and 5 to the lock. On the lock
    // page the roles are swapped: 4 is Cancel and 5 is Ok.
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const int page = i < 2 ? PageScale : i < 4 ? PageNotes : PageLock;
        m_buttons[i] = new QPushButton(m_page[std::size_t(page)]);
        m_buttons[i]->setObjectName(QStringLiteral("cmdAction%1").arg(i));
        // Push buttons in a QDialog are auto-default unless told otherwise, and one with the focus
        // would then take Enter. OpenPage names the single default instead.
        m_buttons[i]->setAutoDefault(false);
    }
    for (int i = 0; i < 5; ++i) {
        const int page = i == 0 ? PageScale : i == 4 ? PageNotes : PageLock;
        m_labels[i] = new QLabel(m_page[std::size_t(page)]);
        m_labels[i]->setObjectName(QStringLiteral("lblEtichetta%1").arg(i));
    }

    // The scale.
    m_page[PageScale]->setFixedSize(300, 100);
    m_labels[0]->setGeometry(12, 12, 276, 20);
    m_length = new QLineEdit(m_page[PageScale]);
    m_length->setObjectName(QStringLiteral("txtMisura"));
    m_length->setGeometry(12, 36, 120, 24);
    m_buttons[0]->setGeometry(120, 66, 80, 26);
    m_buttons[1]->setGeometry(208, 66, 80, 26);
    connect(m_length, &QLineEdit::textChanged, this, &ProjectPopUp::LengthChanged);

    // The notes.
    m_page[PageNotes]->setFixedSize(560, 420);
    m_tabs = new QTabBar(m_page[PageNotes]);
    m_tabs->setObjectName(QStringLiteral("TabStrip"));
    for (int i = 0; i < 4; ++i)
        m_tabs->addTab(QString());
    m_tabs->setGeometry(8, 8, 544, 26);
    m_config = new QWidget(m_page[PageNotes]);
    m_config->setObjectName(QStringLiteral("fraControls"));
    m_config->setGeometry(8, 36, 544, 340);
    m_overjetLabel = new QLabel(m_config);
    m_overjetLabel->setObjectName(QStringLiteral("lblDistanzaArchi"));
    m_overjetLabel->setGeometry(8, 12, 200, 20);
    m_overjet = new QLineEdit(m_config);
    m_overjet->setObjectName(QStringLiteral("txtDistanzaArchi"));
    m_overjet->setGeometry(216, 10, 80, 24);
    m_canineLabel = new QLabel(m_config);
    m_canineLabel->setObjectName(QStringLiteral("lblOffsetCanino"));
    m_canineLabel->setGeometry(8, 44, 200, 20);
    m_canine = new QLineEdit(m_config);
    m_canine->setObjectName(QStringLiteral("txtOffsetCanino"));
    m_canine->setGeometry(216, 42, 80, 24);
    m_crossBite = m_labels[4];
    // Moved from the page into the configuration panel, so the warning disappears with that panel
    // when another tab is chosen.
    m_crossBite->setParent(m_config);
    m_crossBite->setGeometry(8, 80, 528, 40);
    m_crossBite->setWordWrap(true);
    QPalette darkRed = m_crossBite->palette();
    darkRed.setColor(QPalette::WindowText, QColor(128, 0, 0));
    m_crossBite->setPalette(darkRed);
    // An explicit hide keeps the label from appearing along with its parent; OverjetChanged
    // decides when it shows.
    m_crossBite->hide();
    // The order short notes, job notes, diagnosis is shared by the tab captions, Note and Confirm.
    // Changing it in one place alone would store a text in the wrong field.
    const char* const noteNames[] = {"ucNotePadNoteBrevi", "ucNotePadLavoro", "ucNotePadDiagnosi"};
    for (std::size_t i = 0; i < m_notes.size(); ++i) {
        m_notes[i] = new NotePad(m_page[PageNotes]);
        m_notes[i]->setObjectName(QString::fromLatin1(noteNames[i]));
        // The pads cover the same rectangle as the configuration panel, so ShowNotesTab must leave
        // just one of the four visible.
        m_notes[i]->setGeometry(8, 36, 544, 340);
    }
    m_buttons[2]->setGeometry(384, 386, 80, 26);
    m_buttons[3]->setGeometry(472, 386, 80, 26);
    connect(m_tabs, &QTabBar::currentChanged, this, &ProjectPopUp::ShowNotesTab);
    connect(m_overjet, &QLineEdit::textChanged, this, &ProjectPopUp::OverjetChanged);
    connect(m_canine, &QLineEdit::textChanged, this, &ProjectPopUp::CanineChanged);
    // The first tab became current before the signal was connected, so the starting state is
    // applied by hand.
    ShowNotesTab(0);

    // The lock.
    m_page[PageLock]->setFixedSize(320, 300);
    m_labels[2]->setGeometry(12, 8, 296, 20);
    for (std::size_t i = 0; i < m_stages.size(); ++i) {
        m_stages[i] = new QRadioButton(m_page[PageLock]);
        m_stages[i]->setObjectName(QStringLiteral("cptArrivatoFinoA%1").arg(i));
        // The five working steps stand at 30, 54, 78, 102 and 126; the sixth, "finished", sits
        // apart under its own heading. Sharing one parent makes the six radio buttons exclusive.
        const int top = i < 5 ? 30 + int(i) * 24 : 180;
        m_stages[i]->setGeometry(20, top, 288, 22);
    }
    m_labels[3]->setGeometry(12, 156, 296, 20);
    m_passwordLabel = m_labels[1];
    m_passwordLabel->setGeometry(12, 216, 100, 20);
    m_password = new QLineEdit(m_page[PageLock]);
    m_password->setObjectName(QStringLiteral("txtPassword"));
    m_password->setMaxLength(kPasswordLength);
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setStyleSheet(QStringLiteral("lineedit-password-character: 61"));
    m_password->setGeometry(116, 214, 192, 24);
    m_buttons[5]->setGeometry(140, 262, 80, 26);
    m_buttons[4]->setGeometry(228, 262, 80, 26);
    connect(m_password, &QLineEdit::returnPressed, this, &ProjectPopUp::ConfirmLock);

    connect(m_buttons[0], &QPushButton::clicked, this, &ProjectPopUp::Confirm);
    connect(m_buttons[2], &QPushButton::clicked, this, &ProjectPopUp::Confirm);
    connect(m_buttons[5], &QPushButton::clicked, this, &ProjectPopUp::ConfirmLock);
    // Cancel leaves the record untouched, since the pages write to it only from Confirm and
    // ConfirmLock.
    for (int cancel : {1, 3, 4})
        connect(m_buttons[std::size_t(cancel)], &QPushButton::clicked, this, [this] {
            m_accepted = false;
            m_result = QStringLiteral("-1");
            reject();
        });
    ChangeLang();
}

// Depends on the page opened last; before the first opening m_mode is PageLock, so this gives
// button 5.
QPushButton* ProjectPopUp::OkButton() const
{
    return m_buttons[m_mode == PageScale ? 0 : m_mode == PageNotes ? 2 : 5];
}

QPushButton* ProjectPopUp::CancelButton() const
{
    return m_buttons[m_mode == PageScale ? 1 : m_mode == PageNotes ? 3 : 4];
}

// Sets the captions but not the window title, which each opening call sets itself. The position of
// a stage caption is the number stored in completatoAl, with 5 meaning finished.
void ProjectPopUp::ChangeLang()
{
    m_labels[0]->setText(Messages::Get(Msg::InputSegmentSize));
    m_labels[1]->setText(Messages::Get(Msg::Password));
    m_labels[2]->setText(Messages::Get(Msg::Unlock));
    m_labels[3]->setText(Messages::Get(Msg::Locks));
    m_labels[4]->setText(Messages::Get(Msg::NegativeOverjetNote));
    for (int ok : {0, 2, 5})
        m_buttons[std::size_t(ok)]->setText(Messages::Get(Msg::Ok));
    for (int cancel : {1, 3, 4})
        m_buttons[std::size_t(cancel)]->setText(Messages::Get(Msg::Cancel));
    const Msg tabs[] = {Msg::Config, Msg::ShortNotes, Msg::JobNotes, Msg::Diagnosis};
    for (int i = 0; i < 4; ++i)
        m_tabs->setTabText(i, Messages::Get(tabs[i]));
    m_overjetLabel->setText(Messages::Get(Msg::PosteriorOverjet));
    m_canineLabel->setText(Messages::Get(Msg::CanineOffset));
    const Msg stages[] = {Msg::ImageCapture, Msg::MeasurementOfTeeth, Msg::ModelAlignmentOcclusalPlane,
        Msg::BrylanConstruction, Msg::ArcConstruction3D, Msg::ProjectFinished};
    for (std::size_t i = 0; i < m_stages.size(); ++i)
        m_stages[i]->setText(Messages::Get(stages[i]));
}

// Callers fill the page first, because ExecDialog holds control until the dialog closes and they
// read m_accepted right after it.
void ProjectPopUp::OpenPage(int page)
{
    m_mode = page;
    // Escape closes a QDialog through reject() without passing the Cancel handler, so the outcome
    // has to start as not accepted.
    m_accepted = false;
    m_pages->setCurrentIndex(page);
    const QSize size = m_page[std::size_t(page)]->size();
    // No layout manages the stack, so it and the window are sized by hand to the fixed size of the
    // page.
    m_pages->setGeometry(QRect(QPoint(0, 0), size));
    setFixedSize(size);
    // Drops the default left by the previous opening, so that Enter reaches only the Ok button of
    // the page on show.
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setDefault(false);
    OkButton()->setDefault(true);
    // Repeated at each opening, so a language switched since the last one takes effect.
    ChangeLang();
    Zelk::Components::UserDialogs::Current().ExecDialog(this);
}

void ProjectPopUp::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The box is explicitly hidden when no password is set, and the focus is then left alone.
    // isHidden tests just that flag, whatever the state of the parents.
    if (m_mode == PageLock && !m_password->isHidden())
        m_password->setFocus();
    else if (m_mode == PageScale)
        m_length->setFocus();
    else if (m_mode == PageNotes)
        m_overjet->setFocus();
}

// The length is returned and not stored in the record, though Ok marks the record as modified.
// Typing "12,5" gives 12.5. As Ok needs a value above 0, -1 cannot be mistaken for an entered
// length.
float ProjectPopUp::MisuraSegmento(ProjectRecord& record, float valore)
{
    m_record = &record;
    setWindowTitle(Messages::Get(Msg::Scale));
    m_result = QStringLiteral("-1");
    m_length->setText(PopUpNumberText(valore));
    // setText emits textChanged only when the text differs, so reopening with the same value would
    // otherwise skip the check.
    LengthChanged();
    OpenPage(PageScale);
    double length = -1.0;
    if (!m_accepted || !PopUpNumber(m_result, length))
        return -1.f;
    return float(length);
}

void ProjectPopUp::LengthChanged()
{
    double value = 0.0;
    // An empty box, "abc" or "0" disables Ok, and with it the Enter key, since a disabled default
    // button is not clicked.
    m_buttons[0]->setEnabled(PopUpNumber(m_length->text(), value) && value > 0.0);
}

// Returns 0 after Ok and after Cancel alike; what was confirmed is found in the record.
int ProjectPopUp::Note(ProjectRecord& record)
{
    m_record = &record;
    setWindowTitle(Messages::Get(Msg::Notepad));
    m_notes[0]->SetTextRTF(record.nota.noteBrevi);
    m_notes[1]->SetTextRTF(record.nota.lavoro);
    m_notes[2]->SetTextRTF(record.nota.diagnosi);
    m_overjet->setText(PopUpNumberText(record.occ.distanzaArchi));
    m_canine->setText(PopUpNumberText(record.occ.offsetCanino));
    // Both boxes are filled: the first one's rule holds until one is edited.
    OverjetChanged();
    ShowNotesTab(m_tabs->currentIndex());
    OpenPage(PageNotes);
    return 0;
}

// Tab 0 is the configuration panel and tab n shows pad n - 1, so tab 2 shows the job notes in
// m_notes[1].
void ProjectPopUp::ShowNotesTab(int tab)
{
    m_config->setVisible(tab == 0);
    for (std::size_t i = 0; i < m_notes.size(); ++i)
        m_notes[i]->setVisible(tab == int(i) + 1);
}

// Accepts -3 to 4, ends included, and warns below zero. For -1 the warning shows and Ok stays
// enabled; -3.5 shows it with Ok disabled; 4.5 disables Ok without it. Text that is no number
// disables Ok and leaves the warning hidden.
void ProjectPopUp::OverjetChanged()
{
    m_crossBite->hide();
    double value = 0.0;
    if (!PopUpNumber(m_overjet->text(), value)) {
        m_buttons[2]->setEnabled(false);
        return;
    }
    m_buttons[2]->setEnabled(value >= -3.0 && value <= 4.0);
    m_crossBite->setVisible(value < 0.0);
}

void ProjectPopUp::CanineChanged()
{
    double value = 0.0;
    m_buttons[2]->setEnabled(PopUpNumber(m_canine->text(), value) && value >= 0.0 && value <= 4.0);
}

// Serves Ok on both the scale and the notes page, with m_mode choosing what is taken over.
void ProjectPopUp::Confirm()
{
    if (!m_record)
        return;
    // Set on every Ok, even if no value differs from before.
    m_record->modificato = true;
    if (m_mode == PageScale) {
        m_result = m_length->text();
    } else {
        m_record->nota.noteBrevi = m_notes[0]->TextRTF();
        m_record->nota.lavoro = m_notes[1]->TextRTF();
        m_record->nota.diagnosi = m_notes[2]->TextRTF();
        double value = 0.0;
        // A text that does not parse leaves the stored number as it was.
        if (PopUpNumber(m_overjet->text(), value))
            m_record->occ.distanzaArchi = float(value);
        if (PopUpNumber(m_canine->text(), value))
            m_record->occ.offsetCanino = float(value);
    }
    m_accepted = true;
    accept();
}

// Only prepares and opens the page; the password is tested in ConfirmLock, when Ok is pressed.
// Both pointers are borrowed, so options too must remain valid while the dialog is open.
bool ProjectPopUp::VerificaPassword(ProjectRecord& record, const OptionsRecord& options)
{
    m_record = &record;
    m_options = &options;
    setWindowTitle(QStringLiteral(" ") + Messages::Get(Msg::Locks) + QStringLiteral(" / ") + Messages::Get(Msg::Unlock));
    m_password->clear();
    const bool protectedData = Options::PasswordIsSet(options);
    m_password->setVisible(protectedData);
    m_passwordLabel->setVisible(protectedData);
    // The stage is used as an index into six buttons, so stored values outside 0 to 5 are pulled
    // in: 7 selects 5 and -1 selects 0.
    const int stage = std::clamp<int>(record.completatoAl, 0, 5);
    m_stages[std::size_t(stage)]->setChecked(true);
    // A finished project shows "Project finished" whatever step it had reached.
    if (record.concluso)
        m_stages[5]->setChecked(true);
    OpenPage(PageLock);
    return m_accepted;
}

// Works in a fixed order: test the password, reload the project, set the chosen stage, save, and
// only then write the lock mark.
void ProjectPopUp::ConfirmLock()
{
    if (!m_record || !m_options || m_mode != PageLock)
        return;
    auto& dialogs = Zelk::Components::UserDialogs::Current();
    if (Options::PasswordIsSet(*m_options) && !Options::PasswordMatches(*m_options, m_password->text())) {
        dialogs.ShowInformation(this, windowTitle(), Messages::Get(Msg::IncorrectPassword));
        // The dialog stays open, so the user can try again or cancel.
        return;
    }
    ProjectRecord& record = *m_record;
    // CompletatoAl is among the keys the load reads back, so the chosen stage is assigned
    // afterwards; the other way round the load would overwrite it.
    ProjectFile::Load(record, QStringLiteral("mdb"));
    // The loaded stage stands if no button is checked.
    int stage = record.completatoAl;
    for (std::size_t i = 0; i < m_stages.size(); ++i)
        if (m_stages[i]->isChecked())
            stage = int(i);
    record.completatoAl = int16_t(stage);
    const bool wasConcluded = record.concluso;
    // The flag is down while the save runs and gets its earlier value back if the save fails.
    record.concluso = false;
    // The mark follows the saved case only: a failed save (reported by the save) keeps the dialog.
    if (!ProjectFile::Save(record, Startup::TemplatePath(), false)) {
        record.concluso = wasConcluded;
        return;
    }
    // Stage 5 locks the case and stores the mark. A lower one, say 3, clears the flag and writes
    // an empty mark, which is how a finished project is unlocked.
    record.concluso = stage == 5;
    record.caso.protetto = record.concluso ? kFinishedMark : QString();
    Older::IniFile::Write(PatientArchive::CaseList(record.radio.path), record.caso.id, QStringLiteral("Protetto"),
        record.caso.protetto);
    m_accepted = true;
    accept();
}

} // namespace Byx
