/*
 * Lists a study's pictures together with picture files from disk and carries out the user's
 * commands on the selected entry. UpdateImages rebuilds the list from the study, the check boxes
 * and the file folders, so handlers that change a study picture call it or send a notice. Commands
 * ask the list for its selection afresh, as a study picture or as a file, and Locate finds the
 * model that holds a study picture and its position. Notices about files are collected in two
 * flags and passed on from the event loop by FlushFileNotices, not from inside the call that
 * raised them.
 */
#include "zelk/components/tabs/pictures/PictureTabWidget.h"

#include "zelk/components/pictures/PictureListView.h"
#include "zelk/components/pictures/SinglePictureDelegate.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/tabs/pictures/PersonalInformationDialog.h"
#include "zelk/components/tabs/pictures/PictureInfoDialog.h"
#include "zelk/components/tabs/pictures/ViewPicturesListFloatingDialog.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/HistoryCommandSwapPictures.h"
#include "zelk/geometry/PictureEdits.h"
#include "zelk/geometry/SceneCephalometry.h"
#include "zelk/geometry/SceneCodes.h"
#include "zelk/geometry/SceneDisplaySettings.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/images/ExternalImage.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/PersonalInformation.h"
#include "zelk/studies/Study.h"

#include "zelk/applicationsettings/ApplicationSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Zelk::Components {

PictureTabWidget::PictureTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags, 15)
    , m_files(std::make_unique<Images::ExternalImageList>(this))
{
    setObjectName(QStringLiteral("Pictures"));
    setMinimumSize(150, 100);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(GetContentsMargins());
    layout->setSpacing(GetSpacing());
    m_take = new QAction(this);
    m_add = new QAction(this);
    m_toolBar = new QToolBar(this);
    m_toolBar->setIconSize(QSize(32, 32));
    m_toolBar->addAction(m_take);
    m_toolBar->addAction(m_add);
    layout->addWidget(m_toolBar);
    m_takeButton = new QPushButton(this);
    m_takeButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_takeButton->hide();
    layout->addWidget(m_takeButton, 0, Qt::AlignCenter);
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("PictureFilter"));
    m_filter->setClearButtonEnabled(true);
    layout->addWidget(m_filter);
    m_showFiles = new QCheckBox(this);
    m_showStudyFolder = new QCheckBox(this);
    m_onlyActiveModel = new QCheckBox(this);
    // UpdateImages takes no argument: Qt drops the new state that the signal carries, and the slot
    // reads the boxes itself.
    for (QCheckBox* box : { m_showFiles, m_showStudyFolder, m_onlyActiveModel }) {
        layout->addWidget(box);
        connect(box, &QCheckBox::stateChanged, this, &PictureTabWidget::UpdateImages);
    }
    m_list = new PictureListView(this);
    m_list->setObjectName(QStringLiteral("PictureList"));
    // The list gets a plain pointer; the file list stays owned by this tab.
    m_list->SetExternalImageList(m_files.get());
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // The other rows have stretch 0, so this large factor gives the list the spare height.
    layout->addWidget(m_list, 5000);
    m_export = new QAction(this);
    m_exportAll = new QAction(this);
    m_calibrate = new QAction(this);
    m_crop = new QAction(this);
    m_rotate = new QAction(this);
    m_adjust = new QAction(this);
    m_setAsSmileDesign = new QAction(this);
    m_setAsPersonal = new QAction(this);
    m_print = new QAction(this);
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
    m_compare = new QAction(this);
    m_planesSeparator = new QAction(this);
    m_planesSeparator->setSeparator(true);
    // The lambda captures the plane number by value, so each action keeps its own: 0 Background, 1
    // Foreground, 2 Left, 3 Right. RetranslateUi names them by the same index, so the two orders
    // must stay in step.
    for (int plane = 0; plane < 4; ++plane) {
        m_planes[plane] = new QAction(this);
        connect(m_planes[plane], &QAction::triggered, this, [this, plane]() { SetImageClickedSlot(plane); });
    }
    m_resetPlanes = new QAction(this);
    connect(m_resetPlanes, &QAction::triggered, this, &PictureTabWidget::ResetPicturePlanesClickedSlot);
    connect(m_compare, &QAction::triggered, this, &PictureTabWidget::ComparePictureWithModel);
    connect(m_take, &QAction::triggered, this, &PictureTabWidget::TakePictureActionTriggered);
    connect(m_takeButton, &QPushButton::clicked, this, &PictureTabWidget::TakePictureActionTriggered);
    connect(m_add, &QAction::triggered, this, &PictureTabWidget::AddPictureActionTriggered);
    connect(m_export, &QAction::triggered, this, &PictureTabWidget::ExportPictureActionTriggered);
    connect(m_exportAll, &QAction::triggered, this, &PictureTabWidget::ExportAllPictureActionTriggered);
    connect(m_calibrate, &QAction::triggered, this, &PictureTabWidget::CalibratePictureActionTriggered);
    connect(m_crop, &QAction::triggered, this, &PictureTabWidget::CadrClickedSlot);
    connect(m_rotate, &QAction::triggered, this, &PictureTabWidget::RotateClickedSlot);
    connect(m_adjust, &QAction::triggered, this, &PictureTabWidget::AdjustmentClickedSlot);
    connect(m_setAsSmileDesign, &QAction::triggered, this, &PictureTabWidget::SetAsSmileDesignClickedSlot);
    connect(m_setAsPersonal, &QAction::triggered, this, &PictureTabWidget::SetAsPersonalClickedSlot);
    connect(m_print, &QAction::triggered, this, &PictureTabWidget::PrintPictureClickedSlot);
    connect(m_info, &QAction::triggered, this, &PictureTabWidget::PictureInfoActionTriggered);
    connect(m_remove, &QAction::triggered, this, &PictureTabWidget::RemovePictureActionTriggered);
    connect(m_rotateLeft, &QAction::triggered, this, &PictureTabWidget::RotateLeftActionTriggered);
    connect(m_rotateRight, &QAction::triggered, this, &PictureTabWidget::RotateRightActionTriggered);
    connect(
        m_mirrorHorizontally, &QAction::triggered, this, &PictureTabWidget::MirrorHorizontalyActionTriggered);
    connect(m_mirrorVertically, &QAction::triggered, this, &PictureTabWidget::MirrorVerticalyActionTriggered);
    connect(m_moveUp, &QAction::triggered, this, &PictureTabWidget::MoveUpClickedSlot);
    connect(m_moveDown, &QAction::triggered, this, &PictureTabWidget::MoveDownClickedSlot);
    connect(
        m_showFloating, &QAction::triggered, this, &PictureTabWidget::ShowNewFloatingWindowActionTriggered);
    // Queued: the viewer runs modally, and the item that was double-clicked may be rebuilt meanwhile.
    connect(m_list, &PictureListView::mouseDoubleClicked, this,
        &PictureTabWidget::ShowNewFloatingWindowActionTriggered, Qt::QueuedConnection);
    connect(m_generateCephalometry, &QAction::triggered, this,
        &PictureTabWidget::GenerateCephalometryPicClickedSlot);
    connect(m_setAsCephalogram, &QAction::triggered, this, &PictureTabWidget::SetAsCephalogramClickedSlot);
    connect(m_list, &QWidget::customContextMenuRequested, this,
        &PictureTabWidget::customContextMenuRequestedSlot);
    connect(m_filter, &QLineEdit::textChanged, this, &PictureTabWidget::FilterTextChangedSlot);
    // SetStudy reaches the list, the filter, the check boxes and m_files, partly through
    // UpdateImages, so it can run only once they all exist. It starts the tab in its state without
    // a study, with "Add picture" and the study folder box disabled.
    SetStudy(nullptr);
    RetranslateUi();
}

// The view pointer is cleared before the window goes, so nothing that runs during the window's
// destruction can reach a view through it. Resetting the window here destroys it while the tab's
// other members still exist.
PictureTabWidget::~PictureTabWidget()
{
    m_calibrationView = nullptr;
    m_calibrationWindow.reset();
}

// Sets the texts apart from the construction of the widgets, so that changeEvent can run it again
// when the language changes while the program is running. A new action needs its text here, or it
// stays blank.
void PictureTabWidget::RetranslateUi()
{
    m_filter->setPlaceholderText(tr("Filter"));
    m_take->setText(tr("Take picture"));
    m_takeButton->setText(QLatin1Char(' ') + tr("Take picture") + QLatin1Char(' '));
    m_add->setText(tr("Add picture"));
    m_export->setText(tr("Export picture"));
    m_exportAll->setText(tr("Export all pictures"));
    m_calibrate->setText(tr("Calibrate picture"));
    m_crop->setText(tr("Crop picture"));
    m_rotate->setText(tr("Rotate"));
    m_adjust->setText(tr("Adjustments"));
    m_setAsSmileDesign->setText(tr("Set as smile design"));
    m_setAsPersonal->setText(tr("Set as personal"));
    m_print->setText(tr("Print picture"));
    m_showFiles->setText(tr("Show external pictures"));
    m_showStudyFolder->setText(tr("Show pictures from model directory"));
    m_onlyActiveModel->setText(tr("Show pictures only from active model"));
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
    m_compare->setText(tr("Compare with model"));
    // QT_TR_NOOP only marks the words for the translation tools; the lookup happens in the tr call
    // of the loop, in the language installed at that moment.
    const char* const planes[4] = { QT_TR_NOOP("Background"), QT_TR_NOOP("Foreground"), QT_TR_NOOP("Left"),
        QT_TR_NOOP("Right") };
    for (int plane = 0; plane < 4; ++plane)
        m_planes[plane]->setText(tr(planes[plane]));
    m_resetPlanes->setText(tr("Reset picture planes"));
}

void PictureTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    TabVisibility::changeEvent(event);
}

// The base class takes the study first, because UpdateImages at the end reads it back through
// GetStudy. A study without a current geometry is treated like no study for adding pictures, for
// the folder box and for the filter.
void PictureTabWidget::SetStudy(Studies::Study* study)
{
    TabVisibility::SetStudy(study);
    m_list->SetStudy(study);
    const bool hasModel = study && study->GetCurrentGeometry();
    m_take->setEnabled(true);
    m_takeButton->setEnabled(true);
    m_showStudyFolder->setEnabled(hasModel);
    m_add->setEnabled(hasModel);
    if (!hasModel) {
        // Clearing the field would emit textChanged and rebuild the list through
        // FilterTextChangedSlot, and the call below would then do so again. With the signal
        // blocked, the list has to be told of the empty filter by hand.
        const QSignalBlocker quiet(m_filter);
        m_filter->clear();
        m_list->SetFilterText(QString());
    }
    UpdateImages();
}

// Rebuilds on becoming visible, so the list shows the study and the folders as they are at that
// moment.
void PictureTabWidget::visibilityChangedSlot(bool visible)
{
    TabVisibility::visibilityChangedSlot(visible);
    if (visible)
        UpdateImages();
}

void PictureTabWidget::FilterTextChangedSlot(const QString& text)
{
    m_list->SetFilterText(text);
    UpdateImages();
}

// Empties the list before the files are reloaded, so that no row stands for a file of the earlier
// load. The active-model choice must be set before the pictures are counted, since it can change
// how many the list offers.
void PictureTabWidget::UpdateImages()
{
    m_list->Clear();
    m_list->SetOnlyActiveModel(m_onlyActiveModel->isChecked());
    Studies::Study* study = GetStudy();
    // A study path of "/cases/a/model.ext" gives the folder "/cases/a" and the file name
    // "model.ext". No study, or a study without a path, gives an empty file name, which turns the
    // study folder off even when its box is checked.
    const QFileInfo studyFile(study ? QString::fromStdWString(study->GetStudyPath()) : QString());
    const bool studyFolder = m_showStudyFolder->isChecked() && study && !studyFile.fileName().isEmpty();
    m_files->Load(m_showFiles->isChecked(), studyFolder,
        studyFolder ? studyFile.absolutePath().toStdWString() : std::wstring(),
        studyFolder ? studyFile.fileName().toStdWString() : std::wstring(),
        ApplicationSettings::ApplicationSettings::Instance().GetImagesDirectory());
    // One running index covers both sources: with 3 study pictures and 2 files, AddPicture is
    // called with 0 to 4.
    const std::size_t count = m_list->GetPictureList().size() + m_files->GetPictures().size();
    for (std::size_t i = 0; i < count; ++i)
        m_list->AddPicture(static_cast<int>(i));
    m_list->UpdateLayout();
}

Images::InternalImage* PictureTabWidget::GetSelectedPicture() const
{
    return m_list->GetSelectedPicture();
}

// Without a selection there is no index to look up, so the result is null. Callers read null as
// "not a picture file" and go on to the study picture.
Images::ExternalImage* PictureTabWidget::GetSelectedFile() const
{
    return m_list->HasSelection() ? m_list->GetExternalPicture(m_list->GetSelectedPictureIndex()) : nullptr;
}

QList<QAction*> PictureTabWidget::GetContextActions() const
{
    // The menu follows the selected picture, not the item under the pointer.
    if (GetSelectedPicture())
        return { m_info, m_export, m_exportAll, m_remove, m_calibrate, m_crop, m_rotate, m_rotateLeft,
            m_rotateRight, m_mirrorHorizontally, m_mirrorVertically, m_adjust, m_moveUp, m_moveDown,
            m_setAsSmileDesign, m_generateCephalometry, m_setAsCephalogram, m_setAsPersonal, m_separator,
            m_showFloating, m_print, m_compare, m_planesSeparator, m_planes[0], m_planes[1], m_planes[2],
            m_planes[3], m_resetPlanes };
    // The menu for a file leaves out commands whose handlers work on study pictures alone, such as
    // moving, printing or setting as personal: they would return without doing anything. With
    // nothing selected, only the command that works on the whole study remains.
    if (GetSelectedFile())
        return { m_info, m_export, m_remove, m_crop, m_rotate, m_rotateLeft, m_rotateRight,
            m_mirrorHorizontally, m_mirrorVertically, m_adjust, m_compare };
    return { m_generateCephalometry };
}

// Sets a flag and queues a flush. Three notices raised in a row queue three flushes: the first
// takes the flags, and the other two find them false and do nothing. Qt looks the slot up by this
// string at run time, so renaming FlushFileNotices without changing it would compile and then
// fail.
void PictureTabWidget::NotifyComponentsChanged()
{
    m_componentsNotice = true;
    QMetaObject::invokeMethod(this, "FlushFileNotices", Qt::QueuedConnection);
}

void PictureTabWidget::NotifyPicturesChanged()
{
    m_picturesNotice = true;
    QMetaObject::invokeMethod(this, "FlushFileNotices", Qt::QueuedConnection);
}

void PictureTabWidget::FlushFileNotices()
{
    // The flags are taken and cleared before the study is told, so a notice raised while it reacts
    // sets them again and is handled by its own flush instead of being lost.
    const bool components = std::exchange(m_componentsNotice, false);
    const bool pictures = std::exchange(m_picturesNotice, false);
    Studies::Study* study = GetStudy();
    // The window answers the study's notices by refreshing every tab, this one among them.
    if (components && study)
        study->ComponentsChanged();
    if (pictures && study)
        study->PicturesChanged();
    // Without a study there is nobody to pass the notice to, so the tab refreshes itself, once
    // even if both flags were set.
    if ((components || pictures) && !study)
        UpdateImages();
}

QString PictureTabWidget::RefusedNameText(const QString& name)
{
    return tr("The name \"%1\" cannot be a file name: it must not be empty or hold \"/\", \"\\\", \"..\" or "
              "control characters.")
        .arg(name);
}

// A name passes only if MakeExportFileName returns it unchanged, which ties this check to the
// rules for exported files. A name made of blanks is refused separately. The name is not corrected
// silently; EditFileInfo asks again.
bool PictureTabWidget::IsUsableName(const QString& name)
{
    const std::wstring typed = name.toStdWString();
    return !name.trimmed().isEmpty() && Geometry::MakeExportFileName(typed) == typed;
}

// The menu borrows the actions, which belong to the tab, so they outlive it.
void PictureTabWidget::customContextMenuRequestedSlot(const QPoint& at)
{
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
    study->GenerateCephalometryPictures();
    UpdateImages();
}

// Finds a picture by its address, not its content, and gives its index in its model and among all
// models' pictures. With models of 4, 3 and 2 pictures, the second picture of the third model has
// inModel 1 and inStudy 4 + 3 + 1 = 8. If the study or picture is null, or no model holds the
// picture, the default Place comes back; callers must test its model before using the indexes.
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
        const std::vector<Images::InternalImage*>& pictures = Geometry::RecordsOf(*model).GetInternalImages();
        const auto found = std::find(pictures.begin(), pictures.end(), picture);
        if (found != pictures.end()) {
            place.model = model;
            place.inModel = static_cast<int>(found - pictures.begin());
            place.inStudy = before + place.inModel;
            return place;
        }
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
    Geometry::CephalometryOf(*place.model).SetXRayIndex(place.inStudy, true, nullptr);
    UpdateImages();
}

void PictureTabWidget::PictureInfoActionTriggered()
{
    if (Images::ExternalImage* file = GetSelectedFile()) {
        EditFileInfo(file);
        return;
    }
    Images::InternalImage* picture = GetSelectedPicture();
    if (!picture)
        return;
    // GetImage can give null, for which the dialog gets an empty image, so the name and
    // description can still be edited.
    const QImage* decoded = picture->GetImage();
    PictureInfoDialog dialog(nullptr, decoded ? *decoded : QImage(), true);
    // The whole stored name goes into the name field. GetFullName later joins prefix and name
    // directly, so a prefix "A-" typed before "Front" is stored as "A-Front".
    dialog.SetTypeName(QString::fromStdWString(picture->GetName()));
    dialog.SetDescription(QString::fromStdWString(picture->GetDescription()));
    if (picture->HasDate()) {
        int day = 0, month = 0, year = 0;
        picture->GetDate(day, month, year);
        dialog.SetDate(QDate(year, month, day));
    }
    // Any result but 0 counts as confirmed. That holds because the dialog was opened as the last
    // one, which has no "Cancel all" and so does not offer its result 9999.
    if (!UserDialogs::Current().ExecDialog(&dialog))
        return;
    Geometry::PictureEdits::SetNameAndDescription(
        *picture, dialog.GetFullName().toStdWString(), dialog.GetDescription().toStdWString());
    const QDate date = dialog.GetDate();
    // Confirming stores the dialog's date even for a picture that had none before.
    picture->SetDate(date.day(), date.month(), date.year(), true);
    UpdateImages();
}

// Repeats the same dialog until the user cancels or gives a usable, free name, so the text typed
// so far is kept after a refusal. The list is not rebuilt here, because a file reports its own
// change.
void PictureTabWidget::EditFileInfo(Images::ExternalImage* file)
{
    const QImage* decoded = file->GetImage();
    PictureInfoDialog dialog(nullptr, decoded ? *decoded : QImage(), true);
    dialog.SetTypeName(QString::fromStdWString(file->GetName()));
    dialog.SetDescription(QString::fromStdWString(file->GetDescription()));
    const QFileInfo info(QString::fromStdWString(file->GetPath()));
    for (;;) {
        if (!UserDialogs::Current().ExecDialog(&dialog))
            return;
        const QString name = dialog.GetFullName();
        // The name becomes a file name in the picture's folder.
        if (!IsUsableName(name)) {
            UserDialogs::Current().ShowInformation(this, tr("Picture name"), RefusedNameText(name));
            continue;
        }
        // For "/p/front.jpg" and the new name "side" the target is "/p/side.jpg": folder and
        // suffix are kept. With "a.b.jpg" the base name is "a.b" and the suffix "jpg".
        const QString target = info.dir().filePath(name + QLatin1Char('.') + info.suffix());
        // An unchanged name is let through, since the file found there would be the picture itself
        // and a change of description alone would be refused.
        if (name != info.completeBaseName() && QFileInfo::exists(target)) {
            UserDialogs::Current().ShowInformation(
                this, tr("Picture already exists"), tr("Please change name of the picture"));
            continue;
        }
        // A failed rename is reported and ends the edit. The message uses info, which was built
        // from the path before the rename.
        if (!file->SetInfo(name.toStdWString(), dialog.GetDescription().toStdWString()))
            UserDialogs::Current().ShowCritical(this, tr("Change picture name and description"),
                tr("The picture file %1 could not be renamed.").arg(info.filePath()));
        return;
    }
}

void PictureTabWidget::RemovePictureActionTriggered()
{
    Images::ExternalImage* file = GetSelectedFile();
    Images::InternalImage* picture = GetSelectedPicture();
    const Place place = Locate(picture);
    // A study picture that no model holds is left alone. Past this line a null file means that
    // place.model is set, and so that picture is not null, which the next expression relies on.
    if (!place.model && !file)
        return;
    // The question names the picture: with a filter on, the selected row may not be the one the
    // user last looked at.
    const QString name = QString::fromStdWString(file ? file->GetName() : picture->GetName());
    if (!UserDialogs::Current().AskYesNoDefaultNo(
            this, tr("Question"), tr("Do you want delete picture \"%1\"?").arg(name)))
        return;
    if (file) {
        // The path is copied before Remove, so the message does not have to ask an object whose
        // file was just being deleted.
        const QString path = QString::fromStdWString(file->GetPath());
        if (!file->Remove())
            UserDialogs::Current().ShowCritical(
                this, tr("Remove picture"), tr("The picture file %1 could not be removed.").arg(path));
        return;
    }
    // The model's own index is needed here, not inStudy: the records of each model count from 0.
    Geometry::RecordsOf(*place.model).RemoveInternalImage(static_cast<unsigned>(place.inModel), GetStudy());
    UpdateImages();
}

// Runs at most one of the two callbacks, the one that fits the kind of selection. With nothing
// selected neither runs, and only the list is rebuilt.
void PictureTabWidget::ChangeSelected(const std::function<void(Images::InternalImage&)>& internal,
    const std::function<void(Images::ExternalImage&)>& external)
{
    // A picture file reports its own change; a study picture's list is refreshed here.
    if (Images::ExternalImage* file = GetSelectedFile()) {
        external(*file);
        return;
    }
    if (Images::InternalImage* picture = GetSelectedPicture())
        internal(*picture);
    UpdateImages();
}

void PictureTabWidget::RotateLeftActionTriggered()
{
    ChangeSelected([](Images::InternalImage& p) { Geometry::PictureEdits::RotateLeft(p); },
        [](Images::ExternalImage& f) { f.RotateLeft(); });
}

void PictureTabWidget::RotateRightActionTriggered()
{
    ChangeSelected([](Images::InternalImage& p) { Geometry::PictureEdits::RotateRight(p); },
        [](Images::ExternalImage& f) { f.RotateRight(); });
}

void PictureTabWidget::MirrorHorizontalyActionTriggered()
{
    ChangeSelected([](Images::InternalImage& p) { Geometry::PictureEdits::MirrorHorizontally(p); },
        [](Images::ExternalImage& f) { f.MirrorHorizontally(); });
}

void PictureTabWidget::MirrorVerticalyActionTriggered()
{
    ChangeSelected([](Images::InternalImage& p) { Geometry::PictureEdits::MirrorVertically(p); },
        [](Images::ExternalImage& f) { f.MirrorVertically(); });
}

void PictureTabWidget::SetAsPersonalClickedSlot()
{
    Studies::Study* study = GetStudy();
    Images::InternalImage* picture = GetSelectedPicture();
    // A picture without a decoded image gives null here, and the command then ends before the
    // personal data is touched.
    const QImage* image = picture ? picture->GetImage() : nullptr;
    if (!study || !image)
        return;
    // The study file keeps the photo as JPEG: a JPEG picture's own bytes go there unchanged, any
    // other is encoded at the next save.
    // Read-only: the writable access would drop the decoded picture.
    const std::string& bytes = static_cast<const Images::InternalImage*>(picture)->GetData();
    // JPEG data starts with the bytes FF D8 FF. The size test comes first so that the three reads
    // stay inside the string. The casts matter where char is signed: there the byte FF reads as -1
    // and would not equal 0xFF.
    const bool jpeg = bytes.size() > 3 && static_cast<unsigned char>(bytes[0]) == 0xFF
        && static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF;
    study->GetPersonalInformation()->SetPhotoWithBytes(*image, jpeg ? bytes : std::string());
    // The photo belongs to the study, but the notice of a change goes through a model, here the
    // current one; without a current geometry no notice is sent.
    if (Geometry::Geometry* model = study->GetCurrentGeometry())
        Geometry::NotificationsOf(*model).NotifyModified();
    // The photo is already set when this dialog opens, and the dialog's result is not read here.
    PersonalInformationDialog dialog(study, false, false, false, GetMainWindow());
    UserDialogs::Current().ExecDialog(&dialog);
}

void PictureTabWidget::PrintPictureClickedSlot()
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setDocName(tr("Selected picture"));
    // Puts the painter's origin at the corner of the paper instead of the printable area, which
    // the margin in paintRequestedPicture counts from.
    printer.setFullPage(true);
    QPrintPreviewDialog preview(&printer);
    preview.resize(900, 600);
    // The preview emits this whenever it needs the pages drawn, for instance after a change of
    // paper or orientation, so the slot can run several times and must work out its layout each
    // time.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &PictureTabWidget::paintRequestedPicture);
    UserDialogs::Current().ExecDialog(&preview);
}

void PictureTabWidget::paintRequestedPicture(QPrinter* printer)
{
    Images::InternalImage* picture = GetSelectedPicture();
    const QImage* image = picture && Locate(picture).model ? picture->GetImage() : nullptr;
    if (!printer || !image)
        return;
    // The page less a 50-pixel margin on every side.
    const QSize room = printer->paperRect(QPrinter::DevicePixel).size().toSize() - QSize(100, 100);
    if (room.isEmpty())
        return;
    QPainter painter(printer);
    // The picture keeps its proportions and sits at the top left of the free area. Paper of 794 by
    // 1123 pixels leaves 694 by 1023, so a picture of 2000 by 1000 is drawn 694 by 347 at (50,
    // 50). Paper of 100 pixels or less in either direction leaves no room, and the check above
    // stops the drawing.
    painter.drawImage(QPoint(50, 50), image->scaled(room, Qt::KeepAspectRatio, Qt::FastTransformation));
}

void PictureTabWidget::SetAsSmileDesignClickedSlot()
{
    // One smile-design picture per model: the mark moves within the model that holds the picture.
    const Place place = Locate(GetSelectedPicture());
    if (!place.model)
        return;
    const std::vector<Images::InternalImage*>& pictures
        = Geometry::RecordsOf(*place.model).GetInternalImages();
    // Writes the mark on every picture of the model, so an earlier choice is cleared in the same
    // pass.
    for (std::size_t i = 0; i < pictures.size(); ++i)
        pictures[i]->SetSmileDesign(static_cast<int>(i) == place.inModel);
    Geometry::NotificationsOf(*place.model).NotifyModified();
}

void PictureTabWidget::MoveUpClickedSlot()
{
    MoveSelected(-1);
}

void PictureTabWidget::MoveDownClickedSlot()
{
    MoveSelected(1);
}

// Swaps the selected picture with its neighbour in the same model, step -1 for up and 1 for down.
// The swap and the cephalogram indexes that follow from it go into one history set, so that they
// are undone together. At either end of the model nothing happens; a picture does not pass into
// the next model.
void PictureTabWidget::MoveSelected(int step)
{
    Studies::Study* study = GetStudy();
    Images::InternalImage* picture = GetSelectedPicture();
    const Place place = Locate(picture);
    if (!study || !place.model)
        return;
    const std::vector<Images::InternalImage*>& pictures
        = Geometry::RecordsOf(*place.model).GetInternalImages();
    const int other = place.inModel + step;
    if (other < 0 || other >= static_cast<int>(pictures.size()))
        return;
    // The neighbour is in the same model, so the same step applies to the position in the study.
    // With models of 4 and 3 pictures, moving the second picture of the second model up gives
    // other 0, from 5 and to 4.
    const int from = place.inStudy, to = place.inStudy + step;
    auto set = std::make_unique<History::HistorySet>();
    // This must come before the swap: pictures is a reference to the model's own list, so
    // afterwards the same index would give the moved picture instead of its neighbour.
    set->AddCommand(new Geometry::HistoryCommandSwapPictures(
        set.get(), place.model, picture, pictures[std::size_t(other)]));
    // Any model may have either picture as its cephalogram.
    for (unsigned m = 0; m < study->GetGeometryCount(); ++m) {
        Geometry::Geometry* model = study->GetGeometry(m);
        // A missing model counts as -1, which matches neither position, since both are at least 0.
        // In the example a model with index 5 gets 4 and one with 4 gets 5, so each keeps pointing
        // at the same picture.
        const int xray = model ? Geometry::ParametersOf(*model).GetParameters().xrayIndex : -1;
        if (model && (xray == from || xray == to))
            Geometry::CephalometryOf(*model).SetXRayIndex(xray == from ? to : from, true, set.get());
    }
    Geometry::SwapPictures(*place.model, place.inModel, other);
    // The set is owned here until this line, so an earlier exit would free it; release hands it to
    // the history manager.
    History::HistoryManager::Instance().AddHistorySet(set.release());
    Geometry::NotificationsOf(*place.model).NotifyPicturesChanged();
    Geometry::NotificationsOf(*place.model).NotifyModified();
    // The rebuild discards the rows, so the loop below finds the moved picture again by its
    // address. If no row shows it, nothing is selected by the loop.
    UpdateImages();
    // The moved picture stays selected, wherever the filter puts it.
    for (int row = 0; row < m_list->GetItemCount(); ++row)
        if (m_list->GetItem(row)->GetPicture() == picture)
            m_list->SetSelectedItem(static_cast<unsigned>(row), false);
}

// Reached from the menu and from a double-click. The viewer gets the whole picture list with the
// selected position, not a single picture.
void PictureTabWidget::ShowNewFloatingWindowActionTriggered()
{
    if (!m_list->HasSelection())
        return;
    ViewPicturesListFloatingDialog::Run(m_list->GetPictureList(), m_list->GetSelectedIndex(), this);
}

} // namespace Zelk::Components
