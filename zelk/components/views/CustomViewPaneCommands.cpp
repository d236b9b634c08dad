/*
 * Carries out the choices of a pane's menu on the study's custom-view record and supplies the
 * lists and the dialog to choose from. Each change checks its input, records an undo step, writes
 * the pane's entry and then notifies the study, in that order. Rows are plain positions in a list,
 * so the Get functions and the matching Apply functions must go through pictures and notes in the
 * same order.
 */
#include "zelk/components/views/CustomViewPaneCommands.h"

#include "zelk/components/tabframe/UserDialogs.h"

#include "zelk/components/views/HistoryCommandCustomViewWidget.h"
#include "zelk/components/views/PicturesItemDelegate.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/images/InternalImage.h"
#include "zelk/notes/RegionNote.h"
#include "zelk/studies/CustomViewPanes.h"
#include "zelk/studies/Study.h"

#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>

#include <memory>

namespace Zelk::Components::CustomViewPaneCommands {

namespace {

QString Text(const char* text) { return QCoreApplication::translate("CustomPictureWidget", text); }

// One undo step holding the whole record as it is now.
void RecordChange(Studies::Study* study)
{
    // Callers run this before they write to the record; run afterwards, the step would hold the
    // new state and undo would have nothing to bring back.
    auto* set = new History::HistorySet;
    set->AddCommand(new History::Components::HistoryCommandCustomViewWidget(set, study));
    History::HistoryManager::Instance().AddHistorySet(set);
}

} // namespace

void SetModel(Studies::Study* study, int pane, int direction)
{
    if (!study)
        return;
    RecordChange(study);
    // The current model's index goes in with the direction, so the entry names both what is shown
    // and from where.
    if (direction >= 0 && direction <= 5)
        CustomViewPanes::SetPaneModel(
            study->GetCustomViewLayout(), pane, direction, static_cast<int>(study->GetCurrentGeometryIndex()));
    // Only this command sends this hook, which names the changed pane; the final hook without a
    // pane is common to all the changes.
    study->NotifyViewsHook7(pane);
    study->Modified();
    study->ComponentsChanged();
    study->NotifyViewsHook6();
}

void SetNewestNote(Studies::Study* study, int pane)
{
    if (!study)
        return;
    RecordChange(study);
    // Stores a fixed key instead of picking a note now. ShowPaneFromRecord hands the key to the
    // study's GetNoteText whenever it fills the pane.
    CustomViewPanes::SetPaneNote(study->GetCustomViewLayout(), pane, CustomViewPanes::kNewestNoteKey, 0);
    study->Modified();
    study->NotifyViewsHook6();
}

void SetOldestNote(Studies::Study* study, int pane)
{
    if (!study)
        return;
    RecordChange(study);
    CustomViewPanes::SetPaneNote(study->GetCustomViewLayout(), pane, CustomViewPanes::kOldestNoteKey, 0);
    study->Modified();
    study->NotifyViewsHook6();
}

QStringList GetPictureRows(const Studies::Study* study)
{
    QStringList rows;
    const Geometry::Geometry* current = study ? study->GetCurrentGeometry() : nullptr;
    if (!current)
        return rows;
    const std::size_t count = study->GetInternalImageList().size();
    // The row is the position in the study's picture list, which ApplyPictureRow uses as its
    // index.
    for (std::size_t row = 0; row < count; ++row)
        rows << PicturesItemDelegate::GetCaption(current, static_cast<int>(row));
    return rows;
}

std::vector<NoteRow> GetNoteRows(const Studies::Study* study)
{
    std::vector<NoteRow> rows;
    if (!study || !study->GetCurrentGeometry())
        return rows;
    // Rows run model by model. If model 0 has two notes and model 1 has three, rows 0 and 1 belong
    // to model 0, and row 3 is the second note of model 1. Null models and null notes take no row.
    for (std::size_t model = 0; model < study->GetGeometryCount(); ++model) {
        const Geometry::Geometry* scene = study->GetGeometry(static_cast<unsigned>(model));
        if (!scene)
            continue;
        for (const auto& entry : Geometry::RecordsOf(*scene).GetRegionNotes())
            if (entry.second)
                rows.push_back({ QString::fromStdWString(entry.second->body), entry.first, static_cast<int>(model) });
    }
    return rows;
}

void ApplyPictureRow(Studies::Study* study, int pane, int row)
{
    if (!study || !study->GetCurrentGeometry())
        return;
    const std::vector<Images::InternalImage*> pictures = study->GetInternalImageList();
    // Checked before RecordChange, so the -1 of a cancelled dialog leaves no empty undo step.
    if (row < 0 || row >= static_cast<int>(pictures.size()))
        return;
    RecordChange(study);
    // The record gets the picture's number, not its row.
    CustomViewPanes::SetPanePicture(study->GetCustomViewLayout(), pane, pictures[static_cast<std::size_t>(row)]->GetNumber());
    study->Modified();
    study->ComponentsChanged();
    study->NotifyViewsHook6();
}

void ApplyNoteRow(Studies::Study* study, int pane, int row)
{
    // The list is built again, so the row means the same note only while the notes are as they
    // were when the dialog was filled. A null study gives an empty list, and the range check below
    // then returns.
    const std::vector<NoteRow> rows = GetNoteRows(study);
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return;
    RecordChange(study);
    const NoteRow& chosen = rows[static_cast<std::size_t>(row)];
    CustomViewPanes::SetPaneNote(study->GetCustomViewLayout(), pane, chosen.key, chosen.model);
    study->Modified();
    study->ComponentsChanged();
    study->NotifyViewsHook6();
}

int PickRow(const QString& title, const QStringList& rows, Geometry::Geometry* pictureScene)
{
    // The dialog has no parent, so the unique_ptr deletes it on each return, and the list, model,
    // delegate and buttons go with it as its children.
    std::unique_ptr<QDialog> dialog(new QDialog(nullptr));
    dialog->setWindowTitle(title);
    dialog->setMinimumSize(300, 500);
    auto* grid = new QGridLayout(dialog.get());
    auto* list = new QListView(dialog.get());
    list->setViewMode(QListView::ListMode);
    auto* model = new QStringListModel(rows, list);
    list->setModel(model);
    // Note lists pass no scene and keep the view's standard text delegate.
    if (pictureScene) {
        auto* delegate = new PicturesItemDelegate(list);
        delegate->SetGeometry(pictureScene);
        list->setItemDelegate(delegate);
    }
    auto* apply = new QPushButton(Text("Apply"), dialog.get());
    auto* cancel = new QPushButton(Text("Cancel"), dialog.get());
    QObject::connect(apply, &QPushButton::clicked, dialog.get(), &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog.get(), &QDialog::reject);
    grid->addWidget(list, 0, 0, 1, 2);
    grid->addWidget(apply, 1, 0);
    grid->addWidget(cancel, 1, 1);
    if (!UserDialogs::Current().ExecDialog(dialog.get()))
        return -1;
    const QModelIndexList selected = list->selectionModel()->selectedIndexes();
    // "Apply" with nothing selected counts as a cancel.
    return selected.isEmpty() ? -1 : selected.first().row();
}

} // namespace Zelk::Components::CustomViewPaneCommands
