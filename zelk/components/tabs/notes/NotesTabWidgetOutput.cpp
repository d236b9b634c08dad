// The notes tab's attachments, printing and text export.
#include "zelk/components/tabs/notes/NotesTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/ListWidget.h"
#include "zelk/components/tabs/notes/NoteInfoDialog.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/tabframe/OpenResultFile.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/notes/NoteAttachment.h"
#include "zelk/notes/RegionNote.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTextCodec>
#include <QTextStream>

namespace Zelk::Components {

namespace {

using Settings = ApplicationSettings::ApplicationSettings;

// These lengths are in the printer's own units, which Print sets to screen pixels. Lines stand at
// 50, 65, 80 and so on, the last that fits at 995, so a page takes 64 lines and the 65th opens the
// next.
constexpr int kLineStep = 15;
constexpr int kTop = 50;
constexpr int kPageBottom = 1000;
constexpr int kSeparatorLength = 124;

// The folder of a chosen file becomes the dialogs' folder; a cancel keeps the one there was.
void RememberFolder(const QString& chosen)
{
    // The path is empty after a cancel. Callers may therefore call this before they test the path
    // themselves.
    if (!chosen.isEmpty())
        Settings::Instance().SetWorkingDirectory(Utils::FileUtils::GetDirectory(chosen.toStdWString()));
}

// The last part of a stored name without ".pdf", in the characters a file name may safely hold: a
// crafted study cannot steer the copy out of the temporary folder.
QString SafeBaseName(const std::wstring& storedName)
{
    QString name = QString::fromStdWString(storedName);
    // Both kinds of slash count, since a study may come from another system. Without one,
    // lastIndexOf gives -1 and the + 1 keeps the whole name; "a/b\scan.PDF" leaves "scan.PDF", and
    // the next step "scan".
    name = name.mid(std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
    if (name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        name.chop(4);
    // Cleaned after the cuts, so the cleaning sees just the last part. If nothing is left, a fixed
    // word stands in, so the temporary file still has a readable name.
    name = QString::fromStdWString(Utils::FileUtils::MakeSafeFileName(name.toStdWString()));
    return name.isEmpty() ? QStringLiteral("attachment") : name;
}

} // namespace

// Builds the one text that both printing and export use. With separators a dashed line follows
// every note, the last included; without them nothing divides the notes, so the callers here pass
// false only for a single note.
QString NotesTabWidget::GetNotesText(const std::vector<Notes::RegionNote*>& notes, bool separators)
{
    QString text;
    for (const Notes::RegionNote* note : notes) {
        // Month and day are not padded: 5 March 2024 becomes "2024/3/5".
        text += QStringLiteral("%1/%2/%3").arg(note->year).arg(note->month).arg(note->day) + QStringLiteral("\n\n");
        text += QString::fromStdWString(note->GetDisplayText());
        if (separators)
            text += QStringLiteral("\n\n") + QString(kSeparatorLength, QLatin1Char('-')) + QStringLiteral("\n\n");
    }
    return text;
}

// Draws the text line by line at fixed positions and starts pages as needed. It keeps no state
// between calls, so the preview can ask for the same text repeatedly.
void NotesTabWidget::PaintText(QPrinter* printer, const QString& text)
{
    if (!printer)
        return;
    QPainter painter;
    // begin fails when the device cannot be painted on; drawing and newPage are then skipped
    // altogether.
    if (!painter.begin(printer)) {
        Utils::Log("NotesTabWidget: the printer cannot be painted on");
        return;
    }
    // Empty parts are kept, so blank lines take up their height. An empty text still gives one
    // empty line and hence one blank page.
    const QStringList lines = text.split(QLatin1Char('\n'));
    int y = kTop;
    for (int i = 0; i < lines.size(); ++i) {
        // A page is begun only for a line that goes on it.
        if (y > kPageBottom) {
            printer->newPage();
            y = kTop;
        }
        painter.drawText(QPoint(50, y), lines[i]);
        y += kLineStep;
    }
    painter.end();
}

void NotesTabWidget::Print(const QString& documentName, const QString& text)
{
    // Screen resolution makes the painter's units match the pixel distances used in PaintText; at
    // a high printer resolution the same numbers would crowd the lines together.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setDocName(documentName);
    // Coordinates now count from the edge of the paper rather than of the printable area, so the
    // margins come from PaintText's own offsets.
    printer.setFullPage(true);
    QPrintPreviewDialog preview(&printer);
    // The preview emits this whenever it has to lay the pages out again, for instance after a
    // change of paper. The lambda holds its own copy of the text, so later edits of the notes do
    // not alter an open preview.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [text](QPrinter* target) { PaintText(target, text); });
    preview.resize(900, 600);
    UserDialogs::Current().ExecDialog(&preview);
}

void NotesTabWidget::PrintSelectedNoteActionTriggered()
{
    Notes::RegionNote* note = GetSelectedNote(false);
    // Without a selected note or a current model the preview still opens, with an empty page.
    Print(tr("Selected note"), note && GetStudy()->GetCurrentGeometry() ? GetNotesText({ note }, false) : QString());
}

void NotesTabWidget::PrintAllNotesActionTriggered()
{
    const bool painted = GetStudy() && GetStudy()->GetCurrentGeometry();
    Print(tr("All notes"), painted ? GetNotesText(CollectNotes(false), true) : QString());
}

void NotesTabWidget::PrintSelectedConsultationNoteActionTriggered()
{
    Notes::RegionNote* note = GetSelectedNote(true);
    Print(tr("Selected note"), note && GetStudy()->GetCurrentGeometry() ? GetNotesText({ note }, false) : QString());
}

void NotesTabWidget::PrintAllConsultationNotesActionTriggered()
{
    Studies::Study* study = GetStudy();
    const bool painted = study && study->GetCurrentGeometry();
    // The consultation notes come straight from the study here, not through CollectNotes as the
    // region notes do.
    Print(tr("All notes"), painted ? GetNotesText(study->GetConsultationNotes(false, false), true) : QString());
}

void NotesTabWidget::Export(const QString& text)
{
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    // The proposal takes the study file's name with its extension changed, so a study file
    // "jaw.abc" proposes "jaw.txt" in the folder last used.
    const std::wstring proposed = Settings::Instance().GetOpenPath()
        + Utils::FileUtils::ChangeExtension(Utils::FileUtils::GetFileName(study->GetStudyPath()), L".txt");
    const QString path = UserDialogs::Current().GetSaveFileName(
        this, tr("Save notes as TXT"), QString::fromStdWString(proposed), tr("TXT files (*.txt)"));
    RememberFolder(path);
    if (path.isEmpty())
        return;
    // Written whole or not at all: a file that was there stays as it was on failure.
    QSaveFile file(path);
    // Success leaves through the return inside; a failed open, write or commit falls through to
    // the one error report below.
    if (file.open(QIODevice::WriteOnly)) {
        QTextStream stream(&file);
        // Written in the system's local encoding and without a byte order mark, so a reader has to
        // use the same encoding to get accented letters right.
        stream.setCodec(QTextCodec::codecForLocale());
        stream.setGenerateByteOrderMark(false);
        stream << text;
        // The stream buffers, so the text must reach the file before the status is read and before
        // commit() puts the file in place. Without commit, QSaveFile discards what was written.
        stream.flush();
        if (stream.status() == QTextStream::Ok && file.commit())
            return;
    }
    Utils::Log("NotesTabWidget: '%s' cannot be written: %s", qPrintable(path), qPrintable(file.errorString()));
    UserDialogs::Current().ShowCritical(nullptr, tr("Error"), tr("Unable to open selected file to write"));
}

void NotesTabWidget::SaveSelectedNoteActionTriggered()
{
    if (Notes::RegionNote* note = GetSelectedNote(false))
        Export(GetNotesText({ note }, false));
}

void NotesTabWidget::SaveAllNotesActionTriggered() { Export(GetNotesText(CollectNotes(false), true)); }

void NotesTabWidget::SaveSelectedConsultationNoteActionTriggered()
{
    if (Notes::RegionNote* note = GetSelectedNote(true))
        Export(GetNotesText({ note }, false));
}

void NotesTabWidget::SaveAllConsultationNotesActionTriggered()
{
    if (Studies::Study* study = GetStudy())
        Export(GetNotesText(study->GetConsultationNotes(false, false), true));
}

void NotesTabWidget::FillAttachments()
{
    // Cleared before the scene is looked up, so that losing the study or model empties the list
    // too.
    m_attachments->clear();
    Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr;
    if (!scene)
        return;
    // Rows follow the order of the stored vector. Opening and removing use the row directly as the
    // index, so sorting or filtering this list would make them hit the wrong attachment.
    for (const Notes::NoteAttachment& attachment : Geometry::RecordsOf(*scene).GetNoteAttachments())
        m_attachments->addItem(QString::fromStdWString(attachment.fileName));
}

void NotesTabWidget::AddAtachementActionTriggered()
{
    Studies::Study* study = GetStudy();
    Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    if (!scene)
        return;
    const QString path = UserDialogs::Current().GetOpenFileName(this, tr("Attachement PDF"),
        QString::fromStdWString(Settings::Instance().GetOpenPath()), tr("PDF files (*.pdf)"));
    RememberFolder(path);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    QFile file(path);
    Notes::NoteAttachment attachment;
    attachment.fileName = Utils::FileUtils::GetFileName(path.toStdWString());
    const QString suffix = QFileInfo(path).suffix();
    // QFileInfo gives the suffix without its dot, so the dot is put back: "scan.pdf" stores
    // ".pdf", a name without a suffix an empty string.
    attachment.extension = suffix.isEmpty() ? std::wstring() : L"." + suffix.toStdWString();
    if (file.open(QIODevice::ReadOnly))
        attachment.data = file.readAll().toStdString();
    else
        Utils::Log("NotesTabWidget: '%s' cannot be read: %s", qPrintable(path), qPrintable(file.errorString()));
    // The vector may move its elements as it grows, so references to attachments must not be held
    // across this line.
    Geometry::RecordsOf(*scene).GetNoteAttachments().push_back(std::move(attachment));
    Geometry::NotificationsOf(*scene).NotifyComponentsChanged();
}

void NotesTabWidget::AttachementDoubleClickedSlot(QMouseEvent* /*event*/)
{
    Studies::Study* study = GetStudy();
    Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    // The row is -1 when nothing is selected. It is checked against the records too, as the list
    // may lag behind them.
    const int row = m_attachments->currentRow();
    if (!scene || row < 0
        || static_cast<std::size_t>(row) >= Geometry::RecordsOf(*scene).GetNoteAttachments().size())
        return;
    const Notes::NoteAttachment& attachment
        = Geometry::RecordsOf(*scene).GetNoteAttachments()[static_cast<std::size_t>(row)];
    const QString name = QString::fromStdWString(attachment.fileName);
    // Files from a study go to the desktop's opener: only the kind the tab attaches.
    if (!name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        UserDialogs::Current().ShowWarning(this, tr("Attachement"),
            tr("Only PDF attachements are opened; \"%1\" is not one.").arg(name));
        return;
    }
    const QString folder = QString::fromStdWString(Settings::Instance().GetTemporaryDirectory());
    QDir().mkpath(folder);
    // QTemporaryFile replaces the six X with characters that make the name unique, so opening an
    // attachment twice gives two copies. The ".pdf" stays last because the desktop picks the
    // program by it. The folder is joined as it is and must end in a separator.
    QTemporaryFile copy(folder + SafeBaseName(attachment.fileName) + QStringLiteral("-XXXXXX.pdf"));
    // The file has to outlast this method for the viewer to read it; with automatic removal it
    // would vanish when copy goes out of scope.
    copy.setAutoRemove(false);
    // A short write counts as a failure, and flush brings out errors that buffering would hide,
    // such as a full disk, before the file is handed on.
    const bool written = copy.open()
        && copy.write(attachment.data.data(), static_cast<qint64>(attachment.data.size()))
            == static_cast<qint64>(attachment.data.size())
        && copy.flush();
    if (!written) {
        Utils::Log("NotesTabWidget: the copy of '%s' cannot be written in '%s': %s", qPrintable(name),
            qPrintable(folder), qPrintable(copy.errorString()));
        // Automatic removal is off, so a half-written copy has to be deleted by hand.
        if (copy.isOpen())
            copy.remove();
        UserDialogs::Current().ShowWarning(this, tr("Attachement"),
            tr("The attachement \"%1\" could not be written to \"%2\": %3").arg(name, folder, copy.errorString()));
        return;
    }
    const QString path = copy.fileName();
    // Closed before the viewer starts, since on Windows an open handle can keep another program
    // from the file.
    copy.close();
    OpenResultFile(this, tr("Attachement"), path);
}

void NotesTabWidget::RemoveAttachementActionTriggered()
{
    Studies::Study* study = GetStudy();
    Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    if (!scene)
        return;
    if (!UserDialogs::Current().AskYesNo(this, tr("Remove attachement"),
            tr("Do you want remove this attachement? Operation can not be undone!")))
        return;
    // Read after the question has closed, so the row and the vector are compared as they stand
    // now, not as they stood before the dialog.
    const int row = m_attachments->currentRow();
    std::vector<Notes::NoteAttachment>& attachments = Geometry::RecordsOf(*scene).GetNoteAttachments();
    if (m_attachments->count() == 0 || row < 0 || static_cast<std::size_t>(row) >= attachments.size())
        return;
    // Erased directly, with no history step, which is why the user is asked first. Later
    // attachments move down one index, so the list has to be filled again to match.
    attachments.erase(attachments.begin() + row);
    study->ComponentsChanged();
}

void NotesTabWidget::secondListCustomContextMenuRequestedSlot(const QPoint& pos)
{
    // The menu acts on the current row, so without one it does not appear.
    if (m_attachments->count() == 0 || m_attachments->currentRow() < 0)
        return;
    QMenu menu(this);
    menu.addAction(GetAction(Command::RemoveAttachment));
    menu.exec(m_attachments->viewport()->mapToGlobal(pos));
}

} // namespace Zelk::Components
