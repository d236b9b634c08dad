// The notes tab's commands on the notes: add, change, colour, show, region and remove.
#include "zelk/components/tabs/notes/NotesTabWidget.h"

#include "zelk/components/controls/ListWidget.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/tabframe/WhereAddResources.h"
#include "zelk/components/tabs/notes/NoteInfoDialog.h"
#include "zelk/components/tabs/notes/SceneNoteRemoval.h"
#include "zelk/geometry/RegionNoteBrush.h"
#include "zelk/geometry/RegionPaint.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/notes/RegionNote.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QColor>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>

#include <optional>

namespace Zelk::Components {

namespace {

// 0xAABBGGRR, opaque.
std::uint32_t PackOpaque(const QColor& colour)
{
    // Each QColor component lies in 0 to 255, so the shifted bytes cannot overlap and need no
    // masks. Red 255, green 128, blue 0 gives 0xFF0080FF.
    return 0xFF000000u | static_cast<std::uint32_t>(colour.red()) | (static_cast<std::uint32_t>(colour.green()) << 8)
        | (static_cast<std::uint32_t>(colour.blue()) << 16);
}

QColor Unpack(std::uint32_t rgba)
{
    // Takes the bytes back out in the order PackOpaque laid them down, red lowest. The alpha byte
    // is dropped and the result is opaque and valid whatever was stored, so a stored 0 reads as
    // black, not as "no colour".
    return QColor(static_cast<int>(rgba & 0xFFu), static_cast<int>((rgba >> 8) & 0xFFu),
        static_cast<int>((rgba >> 16) & 0xFFu));
}

Geometry::Color ToSceneColour(const QColor& colour)
{
    // The scene's colour holds floats from 0 to 1, so 255 becomes 1.0 and 0 stays 0.0; alpha is
    // fixed at 1.
    return Geometry::Color(static_cast<float>(colour.redF()), static_cast<float>(colour.greenF()),
        static_cast<float>(colour.blueF()), 1.0f);
}

// Files a note the dialog was filled for; the header becomes the model's default header even when
// the model has no free key left.
void FileNewNote(Geometry::Geometry& scene, const NoteInfoDialog& dialog, bool consultation, QWidget* parent)
{
    // The dialog may return an invalid colour. That one would convert to plain black, which is why
    // isValid() travels beside the converted colour below.
    const QColor colour = dialog.GetColor();
    const std::wstring header = dialog.GetHeader().toStdWString();
    const std::wstring body = dialog.GetNote().toStdWString();
    const std::optional<std::uint8_t> key = consultation
        ? Geometry::AddConsultationNote(scene, header, body, dialog.GetYear(), dialog.GetMonth(), dialog.GetDay(),
            colour.isValid(), ToSceneColour(colour))
        : Geometry::AddRegionNote(scene, header, body, dialog.GetYear(), dialog.GetMonth(), dialog.GetDay(),
            colour.isValid(), ToSceneColour(colour));
    Geometry::RecordsOf(scene).SetConsultationNote(header);
    // Tests whether a key was given at all, not its value: key 0 is a proper key and must not
    // raise the warning.
    if (!key)
        UserDialogs::Current().ShowWarning(parent, NotesTabWidget::tr("Add note"),
            NotesTabWidget::tr("The model holds 255 notes of this kind already; no note was added."));
}

} // namespace

// Begins a new region note in a dialog that does not block the tab. Nothing is filed here:
// AddNoteFinishedSlot does that once the dialog closes, from the model choice kept in the dialog
// and the study kept in m_newNoteStudy.
void NotesTabWidget::AddNoteActionTriggered()
{
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    int choice = 0;
    // With the first model current, both answers would mean the same model, so the question is
    // skipped and the choice stays 0. Cancelling the question ends the command before an open
    // dialog is touched.
    if (study->GetCurrentGeometryIndex() != 0) {
        WhereAddResources where(study, this);
        if (!UserDialogs::Current().ExecDialog(&where))
            return;
        choice = where.GetAnswer();
    }
    Geometry::Geometry* scene = choice == 0 ? study->GetGeometry(0) : study->GetCurrentGeometry();
    if (!scene)
        return;
    // One new-note dialog at a time: one still open is rejected first, so the two members below
    // describe the newest dialog alone.
    CloseNewNoteDialog();
    auto* dialog = new NoteInfoDialog(this);
    dialog->setWindowFlags(Qt::Dialog);
    // The dialog outlives this method and has no owner on the stack, so it deletes itself when
    // closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(false);
    // The choice is stored rather than the scene pointer, because the user can go on working while
    // the dialog is open; the slot looks the scene up again.
    dialog->SetModelChoice(choice);
    dialog->SetTexts(QString::fromStdWString(Geometry::RecordsOf(*scene).GetConsultationNote()), QString());
    m_newNoteDialog = dialog;
    m_newNoteStudy = study;
    // Connected before show(), so that a close is not missed. CloseNewNoteDialog must disconnect
    // this same pair.
    connect(dialog, &QDialog::finished, this, &NotesTabWidget::AddNoteFinishedSlot);
    dialog->show();
}

void NotesTabWidget::CloseNewNoteDialog()
{
    if (!m_newNoteDialog)
        return;
    // Closed without a note: the study it was begun for is gone.
    NoteInfoDialog* dialog = m_newNoteDialog;
    // reject() emits finished, so the slot is cut off first; otherwise it would run for a dialog
    // that is being thrown away.
    disconnect(dialog, &QDialog::finished, this, &NotesTabWidget::AddNoteFinishedSlot);
    m_newNoteDialog = nullptr;
    m_newNoteStudy = nullptr;
    // Comes last because the dialog deletes itself on closing; the local pointer must not be used
    // after this.
    dialog->reject();
}

// Completes what AddNoteActionTriggered began. It finds the dialog through sender(), so it works
// only when called by the dialog's signal; a direct call finds no dialog and returns.
void NotesTabWidget::AddNoteFinishedSlot(int result)
{
    auto* dialog = qobject_cast<NoteInfoDialog*>(sender());
    Studies::Study* study = GetStudy();
    // The study must still be the one the dialog was opened for, so a text begun in one study is
    // not filed in another.
    if (!dialog || !study || study != m_newNoteStudy)
        return;
    m_newNoteDialog = nullptr;
    m_newNoteStudy = nullptr;
    // Resolves the stored choice now: 0 is the study's first model, any other value the model that
    // is current at this moment, which may differ from the one current when the dialog opened.
    Geometry::Geometry* scene = dialog->GetModelChoice() != 0 ? study->GetCurrentGeometry() : study->GetGeometry(0);
    if (!scene)
        return;
    if (result == QDialog::Accepted)
        FileNewNote(*scene, *dialog, false, this);
    study->ViewsChanged();
    study->ComponentsChanged();
}

void NotesTabWidget::AddConsultationNoteActionTriggered()
{
    Studies::Study* study = GetStudy();
    Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    if (!scene)
        return;
    // Unlike the region note's dialog this one is modal and lives on the stack, so study and scene
    // are used straight after it returns, without the members and the slot. There is no question
    // about the model either: the current one gets the note.
    NoteInfoDialog dialog(nullptr);
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    dialog.setModal(true);
    dialog.SetTexts(QString::fromStdWString(Geometry::RecordsOf(*scene).GetConsultationNote()), QString());
    if (UserDialogs::Current().ExecDialog(&dialog))
        FileNewNote(*scene, dialog, true, this);
    study->ViewsChanged();
    study->ComponentsChanged();
}

// Shared by the menu commands and the double clicks of both lists; the flag picks the list whose
// selected note is edited. The dialog is filled from the note, and the note is written only when
// the dialog is accepted.
void NotesTabWidget::ChangeNote(bool consultation)
{
    Studies::Study* study = GetStudy();
    Notes::RegionNote* note = GetSelectedNote(consultation);
    if (!study || !note)
        return;
    NoteInfoDialog dialog(nullptr);
    dialog.SetTexts(QString::fromStdWString(note->header), QString::fromStdWString(note->body));
    dialog.SetDate(note->year, note->month, note->day);
    const QColor current = Unpack(note->colour);
    int fixed = 0;
    // Finds which of the six fixed colours the note has, counting buttons from 1 so that 0 can
    // mean no match. A match at i = 2 sets fixed to 3, which also ends the loop.
    for (int i = 0; i < 6 && !fixed; ++i)
        if (NoteInfoDialog::GetFixedColor(i) == current)
            fixed = i + 1;
    // A colour outside the fixed six goes to the last button, the custom one. Its colour is set
    // before the button is checked below, so the dialog opens showing the note's own colour.
    if (fixed == 0) {
        dialog.SetCustomColor(current.red(), current.green(), current.blue());
        fixed = NoteInfoDialog::kColorCount;
    }
    dialog.GetColorButton(fixed)->setChecked(true);
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    if (UserDialogs::Current().ExecDialog(&dialog)) {
        const QColor colour = dialog.GetColor();
        // The 0 is a mere filler: Edit gets the address of packed only for a valid colour and null
        // otherwise.
        const std::uint32_t packed = colour.isValid() ? PackOpaque(colour) : 0;
        // Header and texts together: one undo step that brings both back.
        note->Edit(dialog.GetHeader().toStdWString(), dialog.GetNote().toStdWString(), dialog.GetYear(),
            dialog.GetMonth(), dialog.GetDay(), colour.isValid() ? &packed : nullptr);
    }
    study->ViewsChanged();
    study->ComponentsChanged();
}

void NotesTabWidget::ChangeNoteActionTriggered() { ChangeNote(false); }
void NotesTabWidget::ChangeConsultationNoteActionTriggered() { ChangeNote(true); }
void NotesTabWidget::ItemDoubleClickedSlot(QMouseEvent* /*event*/) { ChangeNote(false); }
void NotesTabWidget::ConsultationItemDoubleClickedSlot(QMouseEvent* /*event*/) { ChangeNote(true); }

void NotesTabWidget::ChangeColor(bool consultation)
{
    Studies::Study* study = GetStudy();
    Notes::RegionNote* note = GetSelectedNote(consultation);
    if (!study || !note)
        return;
    // Serves as the picker's starting colour and then receives the answer. The note is changed
    // only if the picker was accepted and the result is valid.
    QColor colour = Unpack(note->colour);
    if (UserDialogs::Current().GetColor(this, QString(), colour) && colour.isValid())
        note->SetColor(PackOpaque(colour));
    study->ComponentsChanged();
}

void NotesTabWidget::ChangeColorActionTriggered() { ChangeColor(false); }
void NotesTabWidget::ChangeConsultationColorActionTriggered() { ChangeColor(true); }

void NotesTabWidget::ChangeShown(QListWidgetItem* item, bool consultation)
{
    if (!GetStudy() || !item)
        return;
    // An item carries the position of its note in this vector, not the note's key. The list must
    // therefore be filled in the order CollectNotes returns, and the bounds test below drops
    // positions that no longer exist.
    const std::vector<Notes::RegionNote*> notes = CollectNotes(consultation);
    const int position = item->data(Qt::UserRole).toInt();
    if (position >= 0 && static_cast<std::size_t>(position) < notes.size())
        notes[static_cast<std::size_t>(position)]->SetVisible(item->checkState() == Qt::Checked);
}

void NotesTabWidget::ItemChanged(QListWidgetItem* item) { ChangeShown(item, false); }
void NotesTabWidget::ConsultationItemChanged(QListWidgetItem* item) { ChangeShown(item, true); }

void NotesTabWidget::AddRegionActionTriggered()
{
    Notes::RegionNote* note = GetSelectedNote(false);
    Geometry::Geometry* scene = note ? GetSceneOf(*note) : nullptr;
    if (!GetStudy() || !GetStudy()->GetCurrentGeometry() || !scene)
        return;
    // Paints nothing itself: it makes the selected note the scene's current one. The scene is the
    // one that holds the note, which need not be the study's current model.
    Geometry::SetCurrentRegionNote(*scene, note->number);
}

void NotesTabWidget::ClearRegionActionTriggered()
{
    Notes::RegionNote* note = GetSelectedNote(false);
    Geometry::Geometry* scene = note ? GetSceneOf(*note) : nullptr;
    if (!GetStudy() || !GetStudy()->GetCurrentGeometry() || !scene)
        return;
    // Clears the region under the note's number; the note is not removed here, which is
    // RemoveNote's work.
    Geometry::RegionPaint::ClearRegion(*scene, note->number);
}

void NotesTabWidget::RemoveNote(bool consultation)
{
    Studies::Study* study = GetStudy();
    Notes::RegionNote* note = GetSelectedNote(consultation);
    Geometry::Geometry* scene = note ? GetSceneOf(*note) : nullptr;
    if (!study || !scene)
        return;
    // Copied out first, since the removal takes the note from its map and the pointer should not
    // be read afterwards.
    const std::uint8_t key = note->number;
    if (consultation)
        SceneNoteRemoval::RemoveConsultationNote(*scene, key, study);
    else
        SceneNoteRemoval::RemoveRegionNote(*scene, key, study);
    study->ViewsChanged();
    study->ComponentsChanged();
}

void NotesTabWidget::RemoveNoteActionTriggered() { RemoveNote(false); }
void NotesTabWidget::RemoveConsultationNoteActionTriggered() { RemoveNote(true); }

void NotesTabWidget::customContextMenuRequestedSlot(const QPoint& pos)
{
    Studies::Study* study = GetStudy();
    if (!study || !study->GetCurrentGeometry())
        return;
    QMenu menu(this);
    // The menu borrows the tab's own actions: addAction does not take ownership, so they survive
    // the menu's end on the stack.
    menu.addAction(GetAction(Command::ChangeNote));
    menu.addAction(GetAction(Command::ChangeColor));
    menu.addSeparator();
    menu.addAction(GetAction(Command::AddRegion));
    menu.addAction(GetAction(Command::ClearRegion));
    menu.addSeparator();
    menu.addAction(GetAction(Command::RemoveNote));
    // Qt gives the position of a scrolling list in viewport coordinates, so the viewport does the
    // mapping; exec blocks until the menu closes.
    menu.exec(m_notes->viewport()->mapToGlobal(pos));
}

void NotesTabWidget::ConsultationcustomContextMenuRequestedSlot(const QPoint& pos)
{
    Studies::Study* study = GetStudy();
    if (!study || !study->GetCurrentGeometry())
        return;
    QMenu menu(this);
    menu.addAction(GetAction(Command::ChangeConsultationNote));
    menu.addAction(GetAction(Command::ChangeConsultationColor));
    menu.addSeparator();
    menu.addAction(GetAction(Command::RemoveConsultationNote));
    menu.exec(m_consultations->viewport()->mapToGlobal(pos));
}

// Edits texts and date of a note given by the caller. Unlike ChangeNote it presets no colour,
// passes none on and refreshes no views; true tells the caller that the dialog was accepted, false
// that the note is untouched.
bool NotesTabWidget::EditNoteByDialog(Notes::RegionNote& note)
{
    NoteInfoDialog dialog(nullptr);
    dialog.SetTexts(QString::fromStdWString(note.header), QString::fromStdWString(note.body));
    dialog.SetDate(note.year, note.month, note.day);
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    if (!UserDialogs::Current().ExecDialog(&dialog))
        return false;
    note.Edit(dialog.GetHeader().toStdWString(), dialog.GetNote().toStdWString(), dialog.GetYear(), dialog.GetMonth(),
        dialog.GetDay(), nullptr);
    return true;
}

} // namespace Zelk::Components
