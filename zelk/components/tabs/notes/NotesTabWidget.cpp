/*
 * Shows the notes of the current study in a tool box of three pages and keeps the lists, buttons
 * and text viewers in step with it. SetStudy is the refresh: it collects the notes again, refills
 * both lists and resets the buttons that need a selection, while the text files are read again
 * only for a different study. A row stores its note's position in the collected list rather than a
 * pointer, and GetSelectedNote collects again to turn that position into a note. User and
 * consultation notes share their helpers, told apart by a bool. Actions are created once, indexed
 * by Command, and the tool bars show those same objects.
 */
#include "zelk/components/tabs/notes/NotesTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/IconWithDisabledState.h"
#include "zelk/components/controls/ListWidget.h"
#include "zelk/components/tabs/notes/NoteInfoDialog.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/notes/RegionNote.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/FileUtils.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QTextEdit>
#include <QToolBar>
#include <QToolBox>
#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

using Settings = ApplicationSettings::ApplicationSettings;

constexpr int kShownBodyLines = 6;
constexpr int kShownLineLength = 30;

struct ActionSpec {
    const char* text; // null: the icon alone
    const char* icon; // null: none
};
// In the order of NotesTabWidget::Command.
constexpr ActionSpec kActionSpecs[] = {
    { QT_TRANSLATE_NOOP("NotesTabWidget", "Change color"), nullptr },
    { QT_TRANSLATE_NOOP("NotesTabWidget", "Change note"), nullptr },
    { QT_TRANSLATE_NOOP("NotesTabWidget", "Add note"), "toolbar/addnote.png" },
    { QT_TRANSLATE_NOOP("NotesTabWidget", "Add note region"), nullptr },
    { QT_TRANSLATE_NOOP("NotesTabWidget", "Clear note region"), nullptr },
    { QT_TRANSLATE_NOOP("NotesTabWidget", "Remove note"), nullptr },
    { QT_TRANSLATE_NOOP("NotesTabWidget", "Add attachement"), "toolbar/addnote.png" },
    { QT_TRANSLATE_NOOP("NotesTabWidget", "Remove attachement"), "toolbar/remove-attachement.png" },
    { nullptr, "toolbar/addnote.png" },
    { nullptr, "toolbar/printselectednote.png" },
    { nullptr, "toolbar/printallnotes.png" },
    { nullptr, "toolbar/save.png" },
    { nullptr, "toolbar/save-all.png" },
    { QT_TRANSLATE_NOOP("NotesTabWidget", "Print selected note"), "toolbar/printselectednote.png" },
    { QT_TRANSLATE_NOOP("NotesTabWidget", "Print all notes"), "toolbar/printallnotes.png" },
    { QT_TRANSLATE_NOOP("NotesTabWidget", "Save selected note"), "toolbar/save.png" },
    { QT_TRANSLATE_NOOP("NotesTabWidget", "Save all notes"), "toolbar/save-all.png" },
    { QT_TRANSLATE_NOOP("NotesTabWidget", "Change note"), nullptr },
    { QT_TRANSLATE_NOOP("NotesTabWidget", "Change color"), nullptr },
    { QT_TRANSLATE_NOOP("NotesTabWidget", "Remove note"), nullptr },
};
// Only the number of entries is checked. Two swapped rows would still compile and give a command
// another one's text and icon.
static_assert(sizeof(kActionSpecs) / sizeof(kActionSpecs[0]) == static_cast<std::size_t>(NotesTabWidget::Command::Count));

// A black square with the note's colour inside.
QIcon MakeNoteIcon(std::uint32_t rgb)
{
    // The low byte is red, the next green, the third blue: 0x0000FF gives a red square and
    // 0xFF0000 a blue one. Filling 62 by 62 from (1, 1) leaves a black border one pixel wide.
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    painter.fillRect(1, 1, 62, 62, QColor(rgb & 0xFFu, (rgb >> 8) & 0xFFu, (rgb >> 16) & 0xFFu));
    // Painting has to end before the pixmap is copied into the icon, as a pixmap should not be
    // shared while a painter is active on it.
    painter.end();
    return QIcon(pixmap);
}

// Wraps the content in a group box that becomes its parent. A maximumHeight of 0 means no limit;
// the title stays empty until RetranslateUi sets it.
QGroupBox* MakeGroup(QWidget* content, int maximumHeight)
{
    auto* group = new QGroupBox;
    auto* box = new QVBoxLayout(group);
    box->setContentsMargins(5, 5, 5, 5);
    box->addWidget(content);
    if (maximumHeight > 0)
        group->setMaximumHeight(maximumHeight);
    return group;
}

} // namespace

// The order of the calls matters: the tool bars take their actions from m_actions, and
// RetranslateUi writes into both the actions and the widgets, so each step needs the pointers set
// by the one before.
NotesTabWidget::NotesTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags, 13)
{
    setObjectName(QStringLiteral("Notes"));
    setMinimumSize(150, 100);
    CreateActions();
    CreateLayout();
    RetranslateUi();
    SetTabVisibleFlag(false);
}

NotesTabWidget::~NotesTabWidget()
{
    // Done in the destructor's body, while m_newNoteDialog and m_newNoteStudy still exist; members
    // are destroyed only after it.
    CloseNewNoteDialog();
}

void NotesTabWidget::CreateActions()
{
    using Slot = void (NotesTabWidget::*)();
    // Must stand in the order of Command, like kActionSpecs, because the loop below joins action
    // i, its icon and handler i by index alone. A new command needs an entry at the same place in
    // all three.
    const Slot handlers[] = { &NotesTabWidget::ChangeColorActionTriggered, &NotesTabWidget::ChangeNoteActionTriggered,
        &NotesTabWidget::AddNoteActionTriggered, &NotesTabWidget::AddRegionActionTriggered,
        &NotesTabWidget::ClearRegionActionTriggered, &NotesTabWidget::RemoveNoteActionTriggered,
        &NotesTabWidget::AddAtachementActionTriggered, &NotesTabWidget::RemoveAttachementActionTriggered,
        &NotesTabWidget::AddConsultationNoteActionTriggered,
        &NotesTabWidget::PrintSelectedConsultationNoteActionTriggered,
        &NotesTabWidget::PrintAllConsultationNotesActionTriggered,
        &NotesTabWidget::SaveSelectedConsultationNoteActionTriggered,
        &NotesTabWidget::SaveAllConsultationNotesActionTriggered, &NotesTabWidget::PrintSelectedNoteActionTriggered,
        &NotesTabWidget::PrintAllNotesActionTriggered, &NotesTabWidget::SaveSelectedNoteActionTriggered,
        &NotesTabWidget::SaveAllNotesActionTriggered, &NotesTabWidget::ChangeConsultationNoteActionTriggered,
        &NotesTabWidget::ChangeConsultationColorActionTriggered,
        &NotesTabWidget::RemoveConsultationNoteActionTriggered };
    static_assert(sizeof(handlers) / sizeof(handlers[0]) == static_cast<std::size_t>(Command::Count));
    const Settings& settings = Settings::Instance();
    // Actions get no text here; RetranslateUi gives it, so that a change of language can replace
    // it.
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        m_actions[i] = new QAction(this);
        if (kActionSpecs[i].icon)
            m_actions[i]->setIcon(
                CreateIconWithDisabledState(settings.GetLayoutResourcePath(QLatin1String(kActionSpecs[i].icon))));
        connect(m_actions[i], &QAction::triggered, this, handlers[i]);
    }
    // Nothing is selected yet. From here on EnableSelectedActions switches these four as rows are
    // selected or the lists refilled.
    GetAction(Command::PrintSelectedNote)->setEnabled(false);
    GetAction(Command::SaveSelectedNote)->setEnabled(false);
    GetAction(Command::PrintSelectedConsultationNote)->setEnabled(false);
    GetAction(Command::SaveSelectedConsultationNote)->setEnabled(false);
}

void NotesTabWidget::CreateLayout()
{
    const int iconSize = Settings::Instance().GetToolBarIconSize();
    // The bar shows the shared QAction objects, so disabling a command through GetAction greys its
    // button without the bar being touched.
    const auto makeBar = [this, iconSize](std::initializer_list<Command> commands) {
        auto* bar = new QToolBar(this);
        bar->setIconSize(QSize(iconSize, iconSize));
        for (const Command command : commands)
            bar->addAction(GetAction(command));
        return bar;
    };
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    m_toolBox = new QToolBox(this);
    box->addWidget(m_toolBox, 5000);

    auto* general = new QWidget;
    auto* generalBox = new QVBoxLayout(general);
    generalBox->setContentsMargins(0, 0, 0, 0);
    m_doctorNote = new QTextEdit;
    m_doctorNote->setReadOnly(true);
    m_files = new ListWidget(nullptr);
    m_fileViewer = new QTextEdit;
    m_fileViewer->setReadOnly(true);
    m_doctorGroup = MakeGroup(m_doctorNote, 150);
    m_filesGroup = MakeGroup(m_files, 150);
    m_viewerGroup = MakeGroup(m_fileViewer, 0);
    generalBox->addWidget(m_doctorGroup);
    generalBox->addWidget(m_filesGroup);
    generalBox->addWidget(m_viewerGroup);

    auto* user = new QWidget;
    auto* userBox = new QVBoxLayout(user);
    userBox->setContentsMargins(0, 0, 0, 0);
    m_notesBar = makeBar({ Command::AddNote, Command::PrintSelectedNote, Command::PrintAllNotes,
        Command::SaveSelectedNote, Command::SaveAllNotes });
    m_activeModelOnly = new QCheckBox;
    m_notes = new ListWidget(nullptr);
    m_notes->setContextMenuPolicy(Qt::CustomContextMenu);
    m_attachmentsLabel = new QLabel;
    m_attachmentsBar = makeBar({ Command::AddAttachment });
    m_attachments = new ListWidget(nullptr);
    m_attachments->setContextMenuPolicy(Qt::CustomContextMenu);
    userBox->addWidget(m_notesBar);
    userBox->addWidget(m_activeModelOnly);
    userBox->addWidget(m_notes);
    userBox->addWidget(m_attachmentsLabel);
    userBox->addWidget(m_attachmentsBar);
    userBox->addWidget(m_attachments);

    auto* consultation = new QWidget;
    auto* consultationBox = new QVBoxLayout(consultation);
    consultationBox->setContentsMargins(0, 0, 0, 0);
    m_consultationBar = makeBar({ Command::AddConsultationNote, Command::PrintSelectedConsultationNote,
        Command::PrintAllConsultationNotes, Command::SaveSelectedConsultationNote, Command::SaveAllConsultationNotes });
    m_consultations = new ListWidget(nullptr);
    m_consultations->setContextMenuPolicy(Qt::CustomContextMenu);
    // Hundreds of rows of several lines each: laid out a batch at a time, so the tab answers at once.
    for (ListWidget* list : { m_notes, m_consultations }) {
        list->setLayoutMode(QListView::Batched);
        list->setBatchSize(64);
    }
    consultationBox->addWidget(m_consultationBar);
    consultationBox->addWidget(m_consultations);

    // The pages must be added in the order of the Page enum, whose values serve as tool box
    // indexes here and in RetranslateUi. The titles stay empty until then.
    m_toolBox->addItem(general, QString());
    m_toolBox->addItem(user, QString());
    m_toolBox->addItem(consultation, QString());
    m_toolBox->setCurrentIndex(UserNotesPage);

    connect(m_notes, &QListWidget::itemChanged, this, &NotesTabWidget::ItemChanged);
    connect(m_notes, &QListWidget::currentRowChanged, this, &NotesTabWidget::RowChanged);
    connect(m_notes, &QWidget::customContextMenuRequested, this, &NotesTabWidget::customContextMenuRequestedSlot);
    // ListWidget::mouseDoubleClickEvent is connected as a signal here, although QWidget uses that
    // name for an event handler.
    connect(m_notes, &ListWidget::mouseDoubleClickEvent, this, &NotesTabWidget::ItemDoubleClickedSlot);
    connect(m_consultations, &QListWidget::itemChanged, this, &NotesTabWidget::ConsultationItemChanged);
    connect(m_consultations, &QListWidget::currentRowChanged, this, &NotesTabWidget::ConsultationRowChanged);
    connect(m_consultations, &QWidget::customContextMenuRequested, this,
        &NotesTabWidget::ConsultationcustomContextMenuRequestedSlot);
    connect(m_consultations, &ListWidget::mouseDoubleClickEvent, this,
        &NotesTabWidget::ConsultationItemDoubleClickedSlot);
    connect(m_attachments, &ListWidget::mouseDoubleClickEvent, this, &NotesTabWidget::AttachementDoubleClickedSlot);
    connect(m_attachments, &QWidget::customContextMenuRequested, this,
        &NotesTabWidget::secondListCustomContextMenuRequestedSlot);
    connect(m_activeModelOnly, &QCheckBox::stateChanged, this, &NotesTabWidget::stateChangedTriggered);
    connect(m_files, &QListWidget::currentRowChanged, this, &NotesTabWidget::FileListCurrentRowChangedSlot);
}

// Sets every text that depends on the language. It runs once from the constructor and again on
// each LanguageChange event, so a new translated label belongs here rather than in CreateLayout.
void NotesTabWidget::RetranslateUi()
{
    m_toolBox->setItemText(GeneralPage, tr("General"));
    m_toolBox->setItemText(UserNotesPage, tr("User notes"));
    m_toolBox->setItemText(ConsultationNotesPage, tr("Consultation notes"));
    m_doctorGroup->setTitle(tr("Doctor note"));
    m_filesGroup->setTitle(tr("Notes from model directory"));
    m_viewerGroup->setTitle(tr("Consultation notes"));
    for (std::size_t i = 0; i < m_actions.size(); ++i)
        // Marked in the table's own context: tr() would look them up under the namespaced class name.
        m_actions[i]->setText(
            kActionSpecs[i].text ? QCoreApplication::translate("NotesTabWidget", kActionSpecs[i].text) : QString());
    m_activeModelOnly->setText(tr("Show notes only from active model"));
    m_attachmentsLabel->setText(tr("Attachements"));
}

void NotesTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

// Gives null for a command that no bar carries, such as ChangeColor or RemoveAttachment.
QToolBar* NotesTabWidget::GetToolBarOf(Command command) const
{
    for (QToolBar* bar : { m_notesBar, m_attachmentsBar, m_consultationBar })
        if (bar->actions().contains(GetAction(command)))
            return bar;
    return nullptr;
}

// QPointer turns null by itself when the dialog is destroyed, so this never returns a dangling
// pointer.
NoteInfoDialog* NotesTabWidget::GetNewNoteDialog() const { return m_newNoteDialog; }

// These getters are defined here because the header only declares ListWidget, and the conversion
// to QListWidget needs its full definition.
QListWidget* NotesTabWidget::GetNotesList() const { return m_notes; }
QListWidget* NotesTabWidget::GetConsultationList() const { return m_consultations; }
QListWidget* NotesTabWidget::GetAttachmentsList() const { return m_attachments; }
QListWidget* NotesTabWidget::GetFilesList() const { return m_files; }

QString NotesTabWidget::GetRowText(const Notes::RegionNote& note)
{
    // Zero padding and the order from year down to second make sorting by text the same as sorting
    // by time, which FillNoteList relies on: "2024-03-05 07:08:09" comes before "2024-11-01
    // 00:00:00".
    QString text = QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d ", note.year, note.month, note.day, note.hour,
        note.minute, note.second);
    const QStringList lines = QString::fromStdWString(note.body).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // Reached only when a seventh line exists: a body of eight lines shows six and then
        // "[...]", while one of exactly six ends without the mark. An empty body still splits into
        // one empty line, leaving just the date and time.
        if (i == kShownBodyLines) {
            text += QStringLiteral("\n[...]");
            break;
        }
        if (i > 0)
            text += QLatin1Char('\n');
        const QString& line = lines[i];
        text += line.size() >= kShownLineLength ? line.left(kShownLineLength) + QStringLiteral("...") : line;
    }
    return text;
}

// The pointers refer to the study's own notes, so collect them afresh instead of keeping them. The
// check box filters both kinds of note, although it stands on the user notes page.
std::vector<Notes::RegionNote*> NotesTabWidget::CollectNotes(bool consultation) const
{
    Studies::Study* study = GetStudy();
    if (!study)
        return {};
    const bool activeOnly = m_activeModelOnly->isChecked();
    return consultation ? study->GetConsultationNotes(activeOnly, false) : study->GetRegionNotes(activeOnly, false);
}

Notes::RegionNote* NotesTabWidget::GetSelectedNote(bool consultation) const
{
    const ListWidget* list = consultation ? m_consultations : m_notes;
    const QListWidgetItem* item = list->currentItem();
    if (!GetStudy() || !item)
        return nullptr;
    // The row number can't be used, because the rows are sorted after filling. If the note
    // collected second has the earliest date, it stands in row 0 but carries position 1. The
    // lookup holds only while the study and the filter are those the list was filled with, so
    // refresh through SetStudy after notes are added or removed.
    const std::vector<Notes::RegionNote*> notes = CollectNotes(consultation);
    const int position = item->data(Qt::UserRole).toInt();
    // The range check gives null instead of reading past the end when fewer notes are collected
    // now than when the list was filled.
    return position >= 0 && static_cast<std::size_t>(position) < notes.size() ? notes[static_cast<std::size_t>(position)]
                                                                              : nullptr;
}

Geometry::Geometry* NotesTabWidget::GetSceneOf(const Notes::RegionNote& note) const
{
    Studies::Study* study = GetStudy();
    // The sign is tested before the cast, since -1 would otherwise become a huge unsigned index.
    return study && note.modelIndex >= 0 ? study->GetGeometry(static_cast<unsigned>(note.modelIndex)) : nullptr;
}

// The top byte is masked off first, so colours that differ only there share one icon: 0xFF0000FF
// and 0x800000FF both use the key 0x0000FF.
QIcon NotesTabWidget::GetNoteIcon(std::uint32_t rgba)
{
    // A study holds thousands of notes in a few colours: one icon per colour.
    const std::uint32_t rgb = rgba & 0x00FFFFFFu;
    auto found = m_noteIcons.find(rgb);
    if (found == m_noteIcons.end())
        found = m_noteIcons.emplace(rgb, MakeNoteIcon(rgb)).first;
    return found->second;
}

void NotesTabWidget::FillNoteList(ListWidget* list, const std::vector<Notes::RegionNote*>& notes)
{
    // Without the blocker, clearing and filling the list would run the row and item slots as if
    // the user had made the changes. The row slots therefore don't run either, and the caller has
    // to reset the buttons itself.
    const QSignalBlocker blocker(list);
    list->clear();
    for (std::size_t i = 0; i < notes.size(); ++i) {
        auto* item = new QListWidgetItem(GetNoteIcon(notes[i]->colour), GetRowText(*notes[i]));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(notes[i]->IsShown() ? Qt::Checked : Qt::Unchecked);
        // The position in the unsorted vector, stored before sortItems moves the rows;
        // GetSelectedNote reads it back.
        item->setData(Qt::UserRole, static_cast<int>(i));
        list->addItem(item);
    }
    list->sortItems(Qt::AscendingOrder);
    // A refresh always ends with no current row, so a selection doesn't survive it.
    list->setCurrentRow(-1);
}

void NotesTabWidget::SetStudy(Studies::Study* study)
{
    // Kept before m_shownStudy is overwritten, because the last step compares the two to decide
    // whether the text files are read again.
    Studies::Study* previous = m_shownStudy;
    TabVisibility::SetStudy(study);
    m_shownStudy = study;
    // A new note goes to the study it was begun in or nowhere.
    if (study != m_newNoteStudy)
        CloseNewNoteDialog();
    if (!study) {
        m_notes->setEnabled(false);
        m_consultations->setEnabled(false);
        m_files->clear();
        m_fileViewer->clear();
        m_doctorNote->clear();
        return;
    }
    // A study without a current geometry has no scene to list from, so the lists and viewers are
    // emptied and the refresh stops before anything below asks for one.
    if (!study->GetCurrentGeometry()) {
        for (ListWidget* list : { m_attachments, m_notes, m_consultations }) {
            list->setEnabled(false);
            list->clear();
        }
        m_files->clear();
        m_fileViewer->clear();
        m_doctorNote->clear();
        return;
    }
    for (ListWidget* list : { m_notes, m_consultations, m_attachments })
        list->setEnabled(true);
    const std::vector<Notes::RegionNote*> notes = CollectNotes(false);
    const std::vector<Notes::RegionNote*> consultations = CollectNotes(true);
    FillNoteList(m_notes, notes);
    FillNoteList(m_consultations, consultations);
    // The lists were filled with their signals blocked, so the loss of the selection is passed on
    // by hand.
    EnableSelectedActions(false, -1);
    EnableSelectedActions(true, -1);
    FillAttachments();
    // One note of either kind is enough: no user notes and two consultation notes still enable
    // both actions. With the check box set, only notes that pass the filter count.
    const bool any = !notes.empty() || !consultations.empty();
    GetAction(Command::PrintAllNotes)->setEnabled(any);
    GetAction(Command::SaveAllNotes)->setEnabled(any);
    // Checking the box or editing a note refreshes the same study; skipping this step then keeps
    // the chosen file and its text on view.
    if (study != previous)
        FillFileList();
}

void NotesTabWidget::FillFileList()
{
    Studies::Study* study = GetStudy();
    const QSignalBlocker blocker(m_files);
    m_files->clear();
    m_fileViewer->clear();
    if (!study)
        return;
    std::vector<std::wstring> names;
    const std::wstring folder = Utils::FileUtils::GetDirectory(study->GetStudyPath());
    // An empty study path names no folder to search, so the list stays empty.
    if (!study->GetStudyPath().empty())
        Utils::FileUtils::GetFileList(names, folder, L"*.txt", 1, false);
    for (const std::wstring& name : names)
        m_files->addItem(QString::fromStdWString(name));
    if (m_files->count() > 0) {
        m_files->setCurrentRow(0);
        // Called directly because the blocker also holds back currentRowChanged from the line
        // above; without it the first file would be selected but not shown.
        FileListCurrentRowChangedSlot(0);
    }
    if (const Geometry::Geometry* scene = study->GetCurrentGeometry())
        m_doctorNote->setPlainText(QString::fromStdWString(Geometry::RecordsOf(*scene).GetDescriptionText()));
}

void NotesTabWidget::FileListCurrentRowChangedSlot(int row)
{
    Studies::Study* study = GetStudy();
    // item() gives null for row -1, which the list reports when nothing is current, and the viewer
    // then keeps its text.
    const QListWidgetItem* item = m_files->item(row);
    if (!study || !item)
        return;
    // The rows hold names only, so the folder is worked out from the study path again, as in
    // FillFileList.
    const QString path = QString::fromStdWString(
        Utils::FileUtils::AddPathSeparator(Utils::FileUtils::GetDirectory(study->GetStudyPath())))
        + item->text();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_fileViewer->clear();
        return;
    }
    // A large file beside the study is shown in part, and says so.
    const QByteArray bytes = file.read(kMaxTextFileBytes);
    QString text = QString::fromLocal8Bit(bytes);
    if (!file.atEnd())
        text += QLatin1Char('\n') + tr("[The file is longer than 4 MiB; only its beginning is shown.]");
    m_fileViewer->setPlainText(text);
}

// The same study is passed again, so the note lists are collected with the new filter but the text
// files stay as they are.
void NotesTabWidget::stateChangedTriggered(int /*state*/) { SetStudy(GetStudy()); }

void NotesTabWidget::visibilityChangedSlot(bool visible)
{
    TabVisibility::visibilityChangedSlot(visible);
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    study->SetNotesTabActive(visible);
    // The study learns of both showing and hiding, but the work mode is reset and the geometry
    // change announced only on showing, and only when there is a scene to act on.
    if (visible && study->GetCurrentGeometry()) {
        Geometry::DisplayOf(*study->GetCurrentGeometry()).SetWorkMode(Geometry::WorkMode::Default);
        study->GeometryChanged();
    }
}

void NotesTabWidget::RowChanged(int row) { EnableSelectedActions(false, row); }

void NotesTabWidget::ConsultationRowChanged(int row) { EnableSelectedActions(true, row); }

// Any row from 0 up enables the print and save actions of that list, and -1, meaning no current
// row, disables them. The other list's actions are left alone, so each list keeps its own state.
void NotesTabWidget::EnableSelectedActions(bool consultation, int row)
{
    const bool on = row >= 0;
    GetAction(consultation ? Command::PrintSelectedConsultationNote : Command::PrintSelectedNote)->setEnabled(on);
    GetAction(consultation ? Command::SaveSelectedConsultationNote : Command::SaveSelectedNote)->setEnabled(on);
}

} // namespace Zelk::Components
