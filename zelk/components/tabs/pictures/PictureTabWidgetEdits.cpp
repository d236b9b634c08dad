// The pictures tab's editing dialogs: crop, free rotation, tone adjustment and the calibration
// window. Each works on a study picture with one undo step, or on a picture file in place.
#include "zelk/components/tabs/pictures/PictureTabWidget.h"

#include "zelk/components/pictures/PictureListView.h"
#include "zelk/components/pictures/ViewPictureWidget.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/tabs/pictures/AdjustmentPictureWidget.h"
#include "zelk/components/tabs/pictures/ImageCropper.h"
#include "zelk/components/tabs/pictures/RotatePictureWidget.h"
#include "zelk/geometry/HistoryCommandInternalImage.h"
#include "zelk/geometry/PictureEdits.h"
#include "zelk/geometry/SceneCephalometry.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/images/ExternalImage.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/Study.h"

#include <QDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>

namespace Zelk::Components {

namespace {

// "Apply to new" ends the crop dialog with this result.
constexpr int kCropApplyToNew = 666;

// Size of the primary screen's usable area, which leaves out what the desktop reserves, such as a
// task bar. With no primary screen it falls back to 1280 x 1024, so callers can always subtract
// their margins from a real size.
QSize PictureTabDesktopSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(1280, 1024);
}

// A dialog of the picture editors: the editor, then "Apply" and "Cancel" below it.
void AddApplyAndCancel(QDialog& dialog, QVBoxLayout* layout)
{
    // The texts are looked up through the tab's own tr, which keeps them in its translation
    // context although this is a free function. Both buttons are children of the dialog and go
    // with it.
    auto* apply = new QPushButton(PictureTabWidget::tr("Apply"), &dialog);
    auto* cancel = new QPushButton(PictureTabWidget::tr("Cancel"), &dialog);
    layout->addWidget(apply);
    layout->addWidget(cancel);
    QObject::connect(apply, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
}

// The picture an editor works on: the selected picture file, else the selected study picture, and
// its image; all null when neither is selected.
struct EditedPicture {
    // The order of the fields matters: the editors unpack this struct by position as file,
    // picture, image.
    Images::ExternalImage* file = nullptr;
    Images::InternalImage* picture = nullptr;
    const QImage* image = nullptr;
};

// A selected file wins and leaves picture null, so at most one of the two is set. Callers
// therefore test only image: once it is not null, a null file means that picture can be
// dereferenced. The image still belongs to its picture and must not be used after that picture is
// changed.
EditedPicture GetEditedPicture(const PictureTabWidget& tab)
{
    EditedPicture edited;
    edited.file = tab.GetSelectedFile();
    edited.picture = edited.file ? nullptr : tab.GetSelectedPicture();
    edited.image = edited.file ? edited.file->GetImage() : edited.picture ? edited.picture->GetImage() : nullptr;
    return edited;
}

} // namespace

// Runs the crop dialog on a pixmap made from the image, so the stored picture stays as it is until
// the dialog has ended with a result that goes on.
void PictureTabWidget::CadrClickedSlot()
{
    const auto [file, picture, image] = GetEditedPicture(*this);
    if (!image)
        return;
    QDialog dialog;
    dialog.setWindowTitle(tr("Crop picture"));
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QGridLayout(&dialog);
    auto* cropper = new ImageCropper(&dialog);
    cropper->setProportionFixed(false);
    cropper->setBackgroundColor(Qt::lightGray);
    cropper->setCroppingRectBorderColor(Qt::magenta);
    cropper->setImage(QPixmap::fromImage(*image));
    auto* apply = new QPushButton(tr("Apply"), &dialog);
    auto* applyToNew = new QPushButton(tr("Apply to new"), &dialog);
    auto* cancel = new QPushButton(tr("Cancel"), &dialog);
    layout->addWidget(cropper, 0, 0, 1, 2);
    layout->addWidget(apply, 1, 0);
    layout->addWidget(applyToNew, 1, 1);
    layout->addWidget(cancel, 2, 0, 1, 2);
    // Offered only while the study has a current model.
    applyToNew->setVisible(GetStudy() && GetStudy()->GetCurrentGeometry());
    connect(apply, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(applyToNew, &QPushButton::clicked, this, &PictureTabWidget::CropAplyToNewClicked);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    dialog.resize(800, 600);
    // The dialog lives on this method's stack. The pointer is set just for the time it runs and
    // cleared right after, so that neither the button's slot nor GetCropDialog can reach a dialog
    // that is gone.
    m_cropDialog = &dialog;
    const bool accepted = UserDialogs::Current().ExecDialog(&dialog);
    m_cropDialog = nullptr;
    if (!accepted && dialog.result() != kCropApplyToNew)
        return;
    // A rectangle wholly off the picture takes nothing: the picture stays.
    const QPixmap cropped = cropper->getCroppedImage();
    if (cropped.isNull())
        return;
    // No history set is passed for a study picture: the crop is a step by itself, unlike a
    // calibration, which gathers several changes in one set.
    if (file)
        file->SetImage(cropped.toImage());
    else
        Geometry::PictureEdits::ReplaceImage(*picture, cropped.toImage(), nullptr);
    // Kept last, because rebuilding the list ends the life of the selected file object that the
    // lines above still use.
    UpdateImages();
}

void PictureTabWidget::CropAplyToNewClicked()
{
    // Does nothing unless a crop dialog is running. Ending it here makes ExecDialog return in
    // CadrClickedSlot, which then reads the result.
    if (m_cropDialog)
        m_cropDialog->done(kCropApplyToNew);
}

// The editor only collects an angle and two mirror flags. They are read after the dialog has
// closed, which works because the dialog and its child widgets live until this method returns.
void PictureTabWidget::RotateClickedSlot()
{
    const auto [file, picture, image] = GetEditedPicture(*this);
    if (!image)
        return;
    QDialog dialog;
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog.resize(800, 600);
    dialog.setMinimumSize(800, 600);
    auto* layout = new QVBoxLayout(&dialog);
    // The editor takes the dialog's size when it is made.
    auto* rotate = new RotatePictureWidget(&dialog);
    rotate->SetImage(*image);
    layout->addWidget(rotate);
    AddApplyAndCancel(dialog, layout);
    if (!UserDialogs::Current().ExecDialog(&dialog))
        return;
    // The stored picture is turned once, as the preview shows it: mirrored first, then rotated.
    if (file)
        file->RotateAndMirror(rotate->GetAngle(), rotate->IsMirrorHorizontal(), rotate->IsMirrorVertical());
    else
        Geometry::PictureEdits::RotateAndMirror(
            *picture, rotate->GetAngle(), rotate->IsMirrorHorizontal(), rotate->IsMirrorVertical());
    UpdateImages();
}

// Same course as the rotation: preview in the dialog, then brightness, contrast and gamma applied
// once to the stored picture. Cancel changes nothing.
void PictureTabWidget::AdjustmentClickedSlot()
{
    const auto [file, picture, image] = GetEditedPicture(*this);
    if (!image)
        return;
    QDialog dialog;
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const QSize desktop = PictureTabDesktopSize();
    // The margins keep the fixed size within the screen: 1920 x 1040 usable gives 1720 x 940, and
    // the fallback size gives 1080 x 924.
    dialog.setFixedSize(desktop.width() - 200, desktop.height() - 100);
    auto* layout = new QVBoxLayout(&dialog);
    auto* adjustment = new AdjustmentPictureWidget(&dialog);
    adjustment->SetImage(*image);
    layout->addWidget(adjustment);
    AddApplyAndCancel(dialog, layout);
    if (!UserDialogs::Current().ExecDialog(&dialog))
        return;
    if (file)
        file->Adjust(adjustment->GetBrightness(), adjustment->GetContrast(), adjustment->GetGamma());
    else
        Geometry::PictureEdits::Adjust(
            *picture, adjustment->GetBrightness(), adjustment->GetContrast(), adjustment->GetGamma());
    UpdateImages();
}

// Opens a window that outlives this call; the result arrives later through CalibrationDoneSlot.
// Study pictures only: with a picture file or nothing selected, an earlier calibration window is
// still closed and no new one opens.
void PictureTabWidget::CalibratePictureActionTriggered()
{
    // The view is a child of the window and is deleted with it, so its pointer is cleared first.
    // Clearing m_calibrated as well leaves no half-valid state if the method returns early.
    m_calibrationView = nullptr;
    m_calibrationWindow.reset();
    m_calibrated = nullptr;
    Images::InternalImage* picture = GetSelectedPicture();
    const QImage* image = picture ? picture->GetImage() : nullptr;
    if (!image)
        return;
    // The window has no parent widget; the unique_ptr alone owns it.
    m_calibrationWindow = std::make_unique<QScrollArea>();
    m_calibrationWindow->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    m_calibrationWindow->setFrameShape(QFrame::NoFrame);
    m_calibrationView = new ViewPictureWidget(m_calibrationWindow.get(), true, true);
    m_calibrationWindow->setWidget(m_calibrationView);
    connect(
        m_calibrationView, &ViewPictureWidget::CalibrationDone, this, &PictureTabWidget::CalibrationDoneSlot);
    m_calibrationView->SetCalibrationMode(true);
    m_calibrationView->SetImage(*image);
    const QSize desktop = PictureTabDesktopSize();
    const QSize view = m_calibrationView->size();
    // Each side is limited by itself, and only when the view is larger than the screen. On 1920 x
    // 1080 a view of 2400 x 900 gets a window of 1820 x 900, and the scroll area reaches the rest;
    // a view 1900 wide keeps its width.
    m_calibrationWindow->resize(view.width() > desktop.width() ? desktop.width() - 100 : view.width(),
        view.height() > desktop.height() ? desktop.height() - 100 : view.height());
    m_calibrated = picture;
    m_calibrationWindow->show();
}

void PictureTabWidget::CalibrationDoneSlot()
{
    // The window is not modal: the picture it opened on is the one calibrated, if it is still in
    // the study, whatever is selected now.
    if (!m_calibrationView || !m_calibrationView->IsCalibrated() || !m_calibrated)
        return;
    // The picture may have left the study while the window was open, so the pointer is looked up
    // before anything here dereferences it. No model found means there is nothing to calibrate.
    const Place place = Locate(m_calibrated);
    if (!place.model)
        return;
    Images::InternalImage& picture = *m_calibrated;
    // Gathers the new image, the picture's record and a possible X-ray index, so that one undo
    // takes back the whole calibration. If the image cannot be replaced, the set is dropped and no
    // step reaches the history.
    auto set = std::make_unique<History::HistorySet>();
    if (!Geometry::PictureEdits::ReplaceImage(picture, m_calibrationView->GetImage(), set.get()))
        return;
    // Recorded while the calibrated flag and the nose direction still have their old values; the
    // setters below must stay after it.
    set->AddCommand(new Geometry::HistoryCommandInternalImage(
        set.get(), Geometry::HistoryCommandInternalImage::Record, place.model, &picture, nullptr));
    picture.SetCalibrated(true);
    picture.SetNoseDirectionRight(m_calibrationView->IsNoseDirectionRight());
    // The X-ray index names the picture's position among all models' pictures, in its own model.
    if (m_calibrationView->IsSetAsCephalometry())
        Geometry::CephalometryOf(*place.model).SetXRayIndex(place.inStudy, true, set.get());
    // The history takes over the set here, so every command has to be in it by now. The model's
    // listeners are told afterwards, when the step already exists.
    History::HistoryManager::Instance().AddHistorySet(set.release());
    Geometry::NotificationsOf(*place.model).NotifyComponentsChanged();
    Geometry::NotificationsOf(*place.model).NotifyModified();
    UpdateImages();
}

} // namespace Zelk::Components
