/*
 * Shows a filter line above a list of pictures and turns the context menu into edits of the
 * selected picture. An action's slot takes the selection from the list, changes the picture or the
 * model that holds it, and calls UpdateImages to refill the list. Locate links a picture to its
 * model and its two positions, which moving, removing and choosing a cephalogram depend on. A
 * change of study, of filter or of visibility also ends in UpdateImages.
 */
#include "zelk/components/PictureTabWidget.h"

#include "zelk/components/PictureInfoDialog.h"
#include "zelk/components/PictureListView.h"
#include "zelk/components/SinglePictureDelegate.h"
#include "zelk/components/UserDialogs.h"
#include "zelk/components/ViewPicturesListFloatingDialog.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/HistoryCommandSwapPictures.h"
#include "zelk/geometry/PictureEdits.h"
#include "zelk/geometry/SceneDisplaySettings.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/images/ExternalImage.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QDate>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <vector>

namespace Zelk::Components {

PictureTabWidget::PictureTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags, 15)
    , m_files(std::make_unique<Images::ExternalImageList>(nullptr))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(GetContentsMargins());
    layout->setSpacing(GetSpacing());
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("PictureFilter"));
    m_filter->setClearButtonEnabled(true);
    layout->addWidget(m_filter);
    m_list = new PictureListView(this);
    m_list->setObjectName(QStringLiteral("PictureList"));
    // The list only borrows the file list, which m_files owns; it is created in the initializer
    // list and so exists by now.
    m_list->SetExternalImageList(m_files.get());
    // With this policy a right click emits customContextMenuRequested, to which the menu slot is
    // connected below; under the default policy that slot would not run.
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(m_list, 1);
    // The actions start without text; RetranslateUi supplies it.
    m_generateCephalometry = new QAction(this);
    m_setAsCephalogram = new QAction(this);
    m_info = new QAction(this);
    m_remove = new QAction(this);
    m_rotateLeft = new QAction(this);
    m_rotateRight = new QAction(this);
    m_mirrorHorizontally = new QAction(this);
    m_mirrorVertically = new QAction(this);
    m_moveUp = new QAction(this);
    m_moveDown = new QAction(this);
    m_showFloating = new QAction(this);
    m_separator = new QAction(this);
    m_separator->setSeparator(true);
    connect(m_info, &QAction::triggered, this, &PictureTabWidget::PictureInfoActionTriggered);
    connect(m_remove, &QAction::triggered, this, &PictureTabWidget::RemovePictureActionTriggered);
    connect(m_rotateLeft, &QAction::triggered, this, &PictureTabWidget::RotateLeftActionTriggered);
    connect(m_rotateRight, &QAction::triggered, this, &PictureTabWidget::RotateRightActionTriggered);
    connect(m_mirrorHorizontally, &QAction::triggered, this, &PictureTabWidget::MirrorHorizontalyActionTriggered);
    connect(m_mirrorVertically, &QAction::triggered, this, &PictureTabWidget::MirrorVerticalyActionTriggered);
    connect(m_moveUp, &QAction::triggered, this, &PictureTabWidget::MoveUpClickedSlot);
    connect(m_moveDown, &QAction::triggered, this, &PictureTabWidget::MoveDownClickedSlot);
    connect(m_showFloating, &QAction::triggered, this, &PictureTabWidget::ShowNewFloatingWindowActionTriggered);
    // Queued: the viewer runs modally, and the item that was double-clicked may be rebuilt meanwhile.
    connect(m_list, &PictureListView::mouseDoubleClicked, this, &PictureTabWidget::ShowNewFloatingWindowActionTriggered,
        Qt::QueuedConnection);
    connect(m_generateCephalometry, &QAction::triggered, this, &PictureTabWidget::GenerateCephalometryPicClickedSlot);
    connect(m_setAsCephalogram, &QAction::triggered, this, &PictureTabWidget::SetAsCephalogramClickedSlot);
    connect(m_list, &QWidget::customContextMenuRequested, this, &PictureTabWidget::customContextMenuRequestedSlot);
    connect(m_filter, &QLineEdit::textChanged, this, &PictureTabWidget::FilterTextChangedSlot);
    // Has to come after the filter and the actions are created, because it dereferences them.
    RetranslateUi();
}

// Defaulted here, where ExternalImageList is a complete type, as the unique_ptr needs for deleting
// it.
PictureTabWidget::~PictureTabWidget() = default;

// Holds the visible texts in one place, so that the constructor and a language change at run time
// give the same result.
void PictureTabWidget::RetranslateUi()
{
    m_filter->setPlaceholderText(tr("Filter"));
    m_generateCephalometry->setText(tr("Generate cephalometry picture"));
    m_setAsCephalogram->setText(tr("Set as cephalogram"));
    m_info->setText(tr("Change picture name and description"));
    m_remove->setText(tr("Remove picture"));
    m_rotateLeft->setText(tr("Rotate left"));
    m_rotateRight->setText(tr("Rotate right"));
    m_mirrorHorizontally->setText(tr("Mirror horizontaly"));
    m_mirrorVertically->setText(tr("Mirror verticaly"));
    m_moveUp->setText(tr("Move up"));
    m_moveDown->setText(tr("Move down"));
    m_showFloating->setText(tr("Show as floating window"));
}

void PictureTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    // The base class gets every change event, the language change included.
    TabVisibility::changeEvent(event);
}

void PictureTabWidget::SetStudy(Studies::Study* study)
{
    TabVisibility::SetStudy(study);
    // The list must know the new study before UpdateImages asks it for its pictures.
    m_list->SetStudy(study);
    UpdateImages();
}

void PictureTabWidget::visibilityChangedSlot(bool visible)
{
    TabVisibility::visibilityChangedSlot(visible);
    // Refills the list on showing, so changes made while the tab was hidden appear.
    if (visible)
        UpdateImages();
}

void PictureTabWidget::FilterTextChangedSlot(const QString& text)
{
    // The list does the filtering; the refill makes the new text take effect.
    m_list->SetFilterText(text);
    UpdateImages();
}

void PictureTabWidget::UpdateImages()
{
    m_list->Clear();
    // AddPicture takes an index here, and the indices run over both lists together: 3 entries in
    // the picture list and 2 files give 0 to 4. The rows are laid out once, after the last index.
    const std::size_t count = m_list->GetPictureList().size() + m_files->GetPictures().size();
    for (std::size_t i = 0; i < count; ++i)
        m_list->AddPicture(static_cast<int>(i));
    m_list->UpdateLayout();
}

Images::InternalImage* PictureTabWidget::GetSelectedPicture() const
{
    return m_list->GetSelectedPicture();
}

QList<QAction*> PictureTabWidget::GetContextActions() const
{
    // The menu follows the selected picture, not the item under the pointer.
    if (GetSelectedPicture())
        return { m_info, m_remove, m_rotateLeft, m_rotateRight, m_mirrorHorizontally, m_mirrorVertically, m_moveUp,
            m_moveDown, m_generateCephalometry, m_setAsCephalogram, m_separator, m_showFloating };
    // Without a selection only the action that works from the volume remains.
    return { m_generateCephalometry };
}

void PictureTabWidget::customContextMenuRequestedSlot(const QPoint& at)
{
    // exec returns once the menu has closed, so the menu can live on the stack. Its actions belong
    // to the tab and survive it.
    QMenu menu(this);
    menu.addActions(GetContextActions());
    menu.exec(m_list->mapToGlobal(at));
}

void PictureTabWidget::GenerateCephalometryPicClickedSlot()
{
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    // The two projections of the volume along its x axis, as one undo step; nothing without a volume.
    study->GenerateCephalometryPictures(true);
    UpdateImages();
}

// Finds the model that holds a picture and the picture's index, both within that model and counted
// across all models. With models of 3 and 4 pictures, the second picture of the second model has
// inModel 1 and inStudy 3 + 1 = 4. For a null picture, no study or a picture that no model holds,
// the result is a default Place; callers test its model before they use the indices.
PictureTabWidget::Place PictureTabWidget::Locate(const Images::InternalImage* picture) const
{
    Place place;
    Studies::Study* study = GetStudy();
    if (!study || !picture)
        return place;
    int before = 0;
    for (unsigned m = 0; m < study->GetGeometryCount(); ++m) {
        Geometry::Geometry* model = study->GetGeometry(m);
        if (!model)
            continue;
        const std::vector<Images::InternalImage*>& pictures = model->GetInternalImages();
        const auto found = std::find(pictures.begin(), pictures.end(), picture);
        if (found != pictures.end()) {
            place.model = model;
            place.inModel = static_cast<int>(found - pictures.begin());
            place.inStudy = before + place.inModel;
            return place;
        }
        // Only models already passed are counted, so the sum is the study index of the next
        // model's first picture. Null models add nothing.
        before += static_cast<int>(pictures.size());
    }
    return place;
}

void PictureTabWidget::SetAsCephalogramClickedSlot()
{
    // An X-ray index is the picture's position among all models' pictures, and it belongs to the
    // model that holds the picture, whichever model is current.
    const Place place = Locate(GetSelectedPicture());
    if (!place.model)
        return;
    // Takes the index across the study, not the one within the model. No history set is passed,
    // unlike in MoveSelected, where the index change is part of a larger step.
    place.model->SetXRayIndex(place.inStudy, true, true, nullptr);
    UpdateImages();
}

void PictureTabWidget::PictureInfoActionTriggered()
{
    Images::InternalImage* picture = GetSelectedPicture();
    if (!picture)
        return;
    const QImage* decoded = picture->GetImage();
    // A picture without a decoded image still opens the dialog, with an empty QImage in place of a
    // preview.
    PictureInfoDialog dialog(nullptr, decoded ? *decoded : QImage(), true);
    dialog.SetTypeName(QString::fromStdWString(picture->GetName()));
    dialog.SetDescription(QString::fromStdWString(picture->GetDescription()));
    if (picture->HasDate()) {
        int day = 0, month = 0, year = 0;
        picture->GetDate(day, month, year);
        // GetDate fills day, month and year in that order, while QDate takes the year first.
        dialog.SetDate(QDate(year, month, day));
    }
    // Everything is written to the picture after this point, so a refused dialog changes nothing.
    if (!UserDialogs::Current().ExecDialog(&dialog))
        return;
    Geometry::PictureEdits::SetNameAndDescription(
        *picture, dialog.GetFullName().toStdWString(), dialog.GetDescription().toStdWString());
    // Should the dialog return an invalid date, QDate gives 0 for day, month and year.
    const QDate date = dialog.GetDate();
    picture->SetDate(date.day(), date.month(), date.year(), true);
    UpdateImages();
}

void PictureTabWidget::RemovePictureActionTriggered()
{
    Images::InternalImage* picture = GetSelectedPicture();
    // Locate accepts null, so the one test below covers both a missing selection and a picture
    // outside the models; after it, picture is not null.
    const Place place = Locate(picture);
    if (!place.model)
        return;
    // The question names the picture: with a filter on, the selected row may not be the one the
    // user last looked at.
    const QString name = QString::fromStdWString(picture->GetName());
    if (!UserDialogs::Current().AskYesNo(this, tr("Question"), tr("Do you want delete picture \"%1\"?").arg(name)))
        return;
    // Removal needs the index within the model, not the one across the study. The picture pointer
    // is not used after this call.
    place.model->RemoveInternalImage(static_cast<unsigned>(place.inModel), GetStudy());
    UpdateImages();
}

void PictureTabWidget::RotateLeftActionTriggered()
{
    // The edit works on the picture object itself. The list is refilled in any case, even when
    // nothing was selected; the other rotation and both mirror slots follow the same pattern.
    if (Images::InternalImage* picture = GetSelectedPicture())
        Geometry::PictureEdits::RotateLeft(*picture);
    UpdateImages();
}

void PictureTabWidget::RotateRightActionTriggered()
{
    if (Images::InternalImage* picture = GetSelectedPicture())
        Geometry::PictureEdits::RotateRight(*picture);
    UpdateImages();
}

void PictureTabWidget::MirrorHorizontalyActionTriggered()
{
    if (Images::InternalImage* picture = GetSelectedPicture())
        Geometry::PictureEdits::MirrorHorizontally(*picture, true);
    UpdateImages();
}

void PictureTabWidget::MirrorVerticalyActionTriggered()
{
    if (Images::InternalImage* picture = GetSelectedPicture())
        Geometry::PictureEdits::MirrorVertically(*picture, true);
    UpdateImages();
}

void PictureTabWidget::MoveUpClickedSlot()
{
    MoveSelected(-1);
}

void PictureTabWidget::MoveDownClickedSlot()
{
    MoveSelected(1);
}

// Swaps the selected picture with its neighbour in the same model; step is -1 or 1. The neighbour
// is taken from the model and not from the visible rows, so with a filter on it may be a picture
// that is not shown.
void PictureTabWidget::MoveSelected(int step)
{
    Studies::Study* study = GetStudy();
    Images::InternalImage* picture = GetSelectedPicture();
    const Place place = Locate(picture);
    if (!study || !place.model)
        return;
    const std::vector<Images::InternalImage*>& pictures = place.model->GetInternalImages();
    const int other = place.inModel + step;
    // The first picture cannot move up nor the last one down, so a picture never passes into
    // another model.
    if (other < 0 || other >= static_cast<int>(pictures.size()))
        return;
    const int from = place.inStudy, to = place.inStudy + step;
    // The swap and the index changes share this set and are undone as one step. Until release
    // hands it to the manager, the unique_ptr frees it.
    auto set = std::make_unique<History::HistorySet>();
    // Built before the swap: pictures refers to the model's own list, so after the swap the same
    // index could yield the moved picture itself.
    set->AddCommand(new Geometry::HistoryCommandSwapPictures(set.get(), place.model, picture, pictures[std::size_t(other)]));
    // Any model may have either picture as its cephalogram.
    for (unsigned m = 0; m < study->GetGeometryCount(); ++m) {
        Geometry::Geometry* model = study->GetGeometry(m);
        // A null model gets -1 here and is skipped by the test below.
        const int xray = model ? model->GetParameters().xrayIndex : -1;
        // Indices follow the pictures. Moving up from study position 4 gives from 4 and to 3: a
        // model that pointed at 4 now gets 3, one that pointed at 3 gets 4, and the others keep
        // theirs.
        if (model && (xray == from || xray == to))
            model->SetXRayIndex(xray == from ? to : from, true, true, set.get());
    }
    Geometry::SwapPictures(*place.model, place.inModel, other);
    History::HistoryManager::Instance().AddHistorySet(set.release());
    // Sent after the swap and the history entry, so that whoever listens finds the final order.
    place.model->NotifyPicturesChanged();
    place.model->NotifyModified();
    UpdateImages();
    // The moved picture stays selected, wherever the filter puts it.
    for (int row = 0; row < m_list->GetItemCount(); ++row)
        if (m_list->GetItem(row)->GetPicture() == picture)
            m_list->SetSelectedItem(static_cast<unsigned>(row), false);
}

void PictureTabWidget::ShowNewFloatingWindowActionTriggered()
{
    // The double click arrives through a queued connection, so the selection may be gone by the
    // time this runs.
    if (!m_list->HasSelection())
        return;
    ViewPicturesListFloatingDialog::Run(m_list->GetPictureList(), m_list->GetSelectedIndex(), this);
}

} // namespace Zelk::Components
