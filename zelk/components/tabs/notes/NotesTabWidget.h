#pragma once

#include "zelk/components/tabframe/TabVisibility.h"

#include <QIcon>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QCheckBox;
class QEvent;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMouseEvent;
class QPrinter;
class QTextEdit;
class QToolBar;
class QToolBox;

namespace Zelk::Geometry {
class Geometry;
}
namespace Zelk::Notes {
struct RegionNote;
}

namespace Zelk::Components {

class ListWidget;
class NoteInfoDialog;

// The right-panel tab of the written notes (type id 13): the user and consultation notes of every
// model, the doctor's note, the text files beside the study, and the files attached to the model.
// It keeps no note data: every refresh (SetStudy) collects the notes from the scenes again, and
// every change is a scene or note operation with its own undo step.
class NotesTabWidget : public TabVisibility {
    Q_OBJECT
public:
    enum class Command {
        ChangeColor,
        ChangeNote,
        AddNote,
        AddRegion,
        ClearRegion,
        RemoveNote,
        AddAttachment,
        RemoveAttachment,
        AddConsultationNote,
        PrintSelectedConsultationNote,
        PrintAllConsultationNotes,
        SaveSelectedConsultationNote,
        SaveAllConsultationNotes,
        PrintSelectedNote,
        PrintAllNotes,
        SaveSelectedNote,
        SaveAllNotes,
        ChangeConsultationNote,
        ChangeConsultationColor,
        RemoveConsultationNote,
        Count
    };
    enum Page { GeneralPage = 0, UserNotesPage = 1, ConsultationNotesPage = 2 };
    // A text file beside the study is shown up to this size.
    static constexpr qint64 kMaxTextFileBytes = 4 << 20;

    NotesTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~NotesTabWidget() override;

    // The refresh: both note lists and the attachments from the study's scenes; the text files
    // beside the study and the doctor's note when the study is another one.
    void SetStudy(Studies::Study* study) override;
    QSize sizeHint() const override { return QSize(150, 0); }

    QAction* GetAction(Command command) const { return m_actions[static_cast<std::size_t>(command)]; }
    QToolBar* GetToolBarOf(Command command) const;
    QToolBox* GetToolBox() const { return m_toolBox; }
    QListWidget* GetNotesList() const;
    QListWidget* GetConsultationList() const;
    QListWidget* GetAttachmentsList() const;
    QListWidget* GetFilesList() const;
    QTextEdit* GetFileViewer() const { return m_fileViewer; }
    QTextEdit* GetDoctorNoteViewer() const { return m_doctorNote; }
    QCheckBox* GetActiveModelCheckBox() const { return m_activeModelOnly; }
    // The open dialog of a new user note, or null.
    NoteInfoDialog* GetNewNoteDialog() const;

    // The row text of a note: date and time, the first six body lines (each cut at 30 characters
    // with "..."), and "[...]" when more lines follow.
    static QString GetRowText(const Notes::RegionNote& note);
    // The text that printing and export give of the notes: date, empty line, label text; with
    // separators, an empty line, 124 hyphens and an empty line after each block.
    static QString GetNotesText(const std::vector<Notes::RegionNote*>& notes, bool separators);
    // Paints the lines of the text from the page's top, 15 pixels apart, 64 to a page; a page is
    // started only when a line follows.
    static void PaintText(QPrinter* printer, const QString& text);
    // The note dialog over a note a custom view's pane shows: header, text and date, after Ok as one
    // undo step. False when cancelled. The panes' editor (PaneNoteEditor).
    static bool EditNoteByDialog(Notes::RegionNote& note);

public slots:
    void visibilityChangedSlot(bool visible) override;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void ItemChanged(QListWidgetItem* item);
    void customContextMenuRequestedSlot(const QPoint& pos);
    void ChangeColorActionTriggered();
    void ChangeNoteActionTriggered();
    void AddNoteActionTriggered();
    void AddRegionActionTriggered();
    void ClearRegionActionTriggered();
    void RemoveNoteActionTriggered();
    void ItemDoubleClickedSlot(QMouseEvent* event);
    void FileListCurrentRowChangedSlot(int row);
    void PrintSelectedNoteActionTriggered();
    void PrintAllNotesActionTriggered();
    void stateChangedTriggered(int state);
    void AddAtachementActionTriggered();
    void AttachementDoubleClickedSlot(QMouseEvent* event);
    void SaveSelectedNoteActionTriggered();
    void SaveAllNotesActionTriggered();
    void RemoveAttachementActionTriggered();
    void secondListCustomContextMenuRequestedSlot(const QPoint& pos);
    void RowChanged(int row);
    void AddConsultationNoteActionTriggered();
    void PrintSelectedConsultationNoteActionTriggered();
    void PrintAllConsultationNotesActionTriggered();
    void SaveSelectedConsultationNoteActionTriggered();
    void SaveAllConsultationNotesActionTriggered();
    void ConsultationItemChanged(QListWidgetItem* item);
    void ConsultationRowChanged(int row);
    void ConsultationItemDoubleClickedSlot(QMouseEvent* event);
    void ConsultationcustomContextMenuRequestedSlot(const QPoint& pos);
    void ChangeConsultationNoteActionTriggered();
    void ChangeConsultationColorActionTriggered();
    void RemoveConsultationNoteActionTriggered();
    void AddNoteFinishedSlot(int result);

private:
    void CreateActions();
    void CreateLayout();
    void RetranslateUi();
    std::vector<Notes::RegionNote*> CollectNotes(bool consultation) const;
    Notes::RegionNote* GetSelectedNote(bool consultation) const;
    QIcon GetNoteIcon(std::uint32_t rgba);
    void FillNoteList(ListWidget* list, const std::vector<Notes::RegionNote*>& notes);
    void FillAttachments();
    void FillFileList();
    void ChangeNote(bool consultation);
    void ChangeColor(bool consultation);
    void RemoveNote(bool consultation);
    void ChangeShown(QListWidgetItem* item, bool consultation);
    void EnableSelectedActions(bool consultation, int row);
    void Print(const QString& documentName, const QString& text);
    void Export(const QString& text);
    void CloseNewNoteDialog();
    // The scene that holds the note, by the model index the listing stamped on it.
    Geometry::Geometry* GetSceneOf(const Notes::RegionNote& note) const;

    Studies::Study* m_shownStudy = nullptr;
    ListWidget* m_notes = nullptr;
    ListWidget* m_consultations = nullptr;
    ListWidget* m_attachments = nullptr;
    std::array<QAction*, static_cast<std::size_t>(Command::Count)> m_actions {};
    QToolBox* m_toolBox = nullptr;
    ListWidget* m_files = nullptr;
    QTextEdit* m_fileViewer = nullptr;
    QTextEdit* m_doctorNote = nullptr;
    QGroupBox* m_doctorGroup = nullptr;
    QGroupBox* m_filesGroup = nullptr;
    QGroupBox* m_viewerGroup = nullptr;
    QCheckBox* m_activeModelOnly = nullptr;
    QLabel* m_attachmentsLabel = nullptr;
    QToolBar* m_notesBar = nullptr;
    QToolBar* m_attachmentsBar = nullptr;
    QToolBar* m_consultationBar = nullptr;
    // The dialog of a new user note files its note into the study it was opened for.
    QPointer<NoteInfoDialog> m_newNoteDialog;
    Studies::Study* m_newNoteStudy = nullptr;
    std::map<std::uint32_t, QIcon> m_noteIcons;
};

} // namespace Zelk::Components
