// The set-up page's picture: one of the study's calibrated pictures laid behind the set-up, trimmed
// by its mask and moved, turned, scaled, tilted and faded; the smile simulation that chooses it; and
// the soft tissue that follows the teeth.
#include "zelk/components/tabs/segmentation/ContourTabWidget.h"
#include "zelk/applicationsettings/ApplicationSettings.h"

#include "zelk/components/tabs/segmentation/ImageAlphaMaskChanger.h"
#include "zelk/components/tabs/segmentation/ImageChoiceWindow.h"
#include "zelk/components/controls/Slider.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneDisplaySettings.h"
#include "zelk/geometry/SoftTissueSimulation.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>
#include <memory>

namespace Zelk::Components {

namespace {


// The factors multiply the present scale, so steps compound: three zooms in from 1 give about
// 1.093. They are not exact inverses, as one in and one out gives 0.9991.
constexpr float kZoomIn = 1.03f;
constexpr float kZoomOut = 0.97f;
// The picture lies in the y-z plane: x is its depth, y its horizontal and z its vertical place.
constexpr int kDepth = 0;
constexpr int kHorizontal = 1;
constexpr int kVertical = 2;

// Ends an undo step. A set with entries passes to the history manager and the caller's pointer is
// null afterwards; an empty one stays with the caller and is freed there, so an action without
// effect leaves no undo step.
void HandOver(std::unique_ptr<History::HistorySet>& set)
{
    if (!set->IsEmpty())
        History::HistoryManager::Instance().AddHistorySet(set.release());
}

// The picture uploaded again at the next drawing; with an unchanged index nothing else changes.
void RebuildTexture(Geometry::Geometry& scene)
{
    // A refresh brings the field in line with what the views show: stored only.
    Geometry::ParameterChange stored(ParametersOf(scene), nullptr, Geometry::kStoreOnly);
    Geometry::SetSetupPicture(scene, ParametersOf(scene).GetParameters().setupPictureIndex, true, nullptr);
}

} // namespace

// The picture belongs to the geometry now shown, not to the set-up geometry the wizard uses. Null
// without a study, which the slots test before anything else.
Geometry::Geometry* ContourTabWidget::PictureScene() const
{
    return GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr;
}

// Needs a study, so callers test PictureScene() first. A position in this list is the scene's
// picture index; the picture box counts one higher, because its entry 0 means no picture.
std::vector<Images::InternalImage*> ContourTabWidget::SetupPictures() const
{
    // The list the picture box shows: every model's pictures, no name filter.
    return GetStudy()->GetInternalImageList(false, QString(), false);
}

// Lets the user edit the mask of one picture in a modal dialog. It sets *cancelled to true on a
// bad index, an uncalibrated picture or a rejected dialog and otherwise leaves it alone, so the
// caller has to start it as false.
void ContourTabWidget::EditSetupPictureMask(int index, bool* cancelled)
{
    const std::vector<Images::InternalImage*> pictures = SetupPictures();
    if (index < 0 || index >= static_cast<int>(pictures.size())) {
        *cancelled = true;
        return;
    }
    Images::InternalImage* picture = pictures[static_cast<std::size_t>(index)];
    if (!picture->IsCalibrated()) {
        UserDialogs::Current().ShowWarning(nullptr, tr("Calibration"), tr("Please calibrate picture first."));
        *cancelled = true;
        return;
    }
    // On the heap with the tab as parent, and released by deleteLater at the end; the editor
    // inside it must live until its points have been read.
    auto* dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("SetupPictureMaskDialog"));
    auto* layout = new QVBoxLayout(dialog);
    auto* title = new QLabel(tr("Instructions"), dialog);
    QFont font = title->font();
    font.setPointSize(font.pointSize() * 2);
    font.setBold(true);
    title->setFont(font);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(title, 0, Qt::AlignTop);
    auto* help = new QLabel(tr("Right click to place point. Left mouse click over point and drag to move it.")
            + QLatin1Char('\n') + tr("Zoom in and out using mouse wheel"),
        dialog);
    help->setWordWrap(true);
    layout->addWidget(help, 0, Qt::AlignTop);
    auto* area = new QScrollArea(dialog);
    auto* editor = new ImageAlphaMaskChanger(area);
    editor->setObjectName(QStringLiteral("ImageAlphaMaskChanger"));
    const QImage* image = picture->GetImage();
    // The editor starts from the picture's stored points, so a second visit continues the earlier
    // outline.
    editor->SetImage(image, picture->GetMaskPoints());
    area->setWidget(editor);
    layout->addWidget(area, 1);
    auto* row = new QHBoxLayout();
    auto* reset = new QPushButton(tr("Reset points"), dialog);
    reset->setObjectName(QStringLiteral("ResetPointsButton"));
    auto* ok = new QPushButton(tr("OK"), dialog);
    ok->setObjectName(QStringLiteral("OkButton"));
    row->addWidget(reset);
    row->addWidget(ok);
    layout->addLayout(row);
    connect(reset, &QPushButton::clicked, editor, &ImageAlphaMaskChanger::ResetPoints);
    connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);

    // Room for the image plus a margin: an image of 800 x 600 asks for 825 x 730. Without an image
    // the margin alone remains.
    const QSize wanted = image ? image->size() + QSize(25, 130) : QSize(25, 130);
    QSize size = wanted;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize room = screen->size();
        // Width and height are limited separately, each only if it does not fit. On a 1920 x 1080
        // screen an image of 3000 x 2000 asks for 3025 x 2130 and gets 1735 x 990.
        if (room.width() < wanted.width())
            size.setWidth(room.width() - 185);
        if (room.height() - 30 < wanted.height())
            size.setHeight(room.height() - 90);
    }
    dialog->resize(size);
    // Returns after the dialog has closed, so the points read below are the user's final ones.
    if (!UserDialogs::Current().ExecDialog(dialog))
        *cancelled = true;
    // The outline is kept however the dialog closed, and the study must be saved to keep it.
    picture->SetMaskPoints(editor->GetPoints());
    GetStudy()->Modified();
    dialog->deleteLater();
}

// Applies an entry of the picture box: 0 takes the picture away, n shows picture n - 1 after its
// mask was edited. The smile simulation calls it directly with the same numbering.
void ContourTabWidget::SetupPictureCurrentIndexChangedSlot(int index)
{
    Geometry::Geometry* scene = PictureScene();
    if (!scene)
        return;
    // Collects the picture change and the change of projection, so one undo takes back both. The
    // calls below borrow the raw pointer; ownership stays here until HandOver.
    auto set = std::make_unique<History::HistorySet>();
    bool cancelled = false;
    if (index > 0) {
        EditSetupPictureMask(index - 1, &cancelled);
        // After a cancelled edit neither the picture nor the projection changes, and the set stays
        // empty.
        if (!cancelled)
            Geometry::SetSetupPicture(*scene, index - 1, true, set.get());
    } else if (index == 0) {
        // -1 is the scene's index for no picture.
        Geometry::SetSetupPicture(*scene, -1, true, set.get());
    }
    // A picture lies in a parallel projection; without one the views go back to perspective.
    if (m_ownerMainWindow && !cancelled)
        QMetaObject::invokeMethod(m_ownerMainWindow, "SetPerspectiveView", Q_ARG(bool, index == 0),
            Q_ARG(Zelk::History::HistorySet*, set.get()));
    HandOver(set);
}

// Common slot of the edit, move, zoom and tilt controls. The sender's "Function" property tells
// them apart: 0 edits the mask, 1 to 9 go to PressSetupPictureControl. It relies on sender(), so a
// direct call does nothing.
void ContourTabWidget::SetupPictureControlClicked()
{
    Geometry::Geometry* scene = PictureScene();
    auto* control = qobject_cast<QWidget*>(sender());
    if (!scene || !control)
        return;
    // A missing property also reads as 0, the mask editor, so each new control needs its number
    // set.
    const int function = control->property("Function").toInt();
    // Every press is one undo step, each auto-repeat of a held button too.
    auto set = std::make_unique<History::HistorySet>();
    if (function == 0) {
        const int chosen = m_setupPictureComboBox->currentIndex();
        bool cancelled = false;
        // With no picture chosen there is no mask to edit; the set stays empty and is dropped.
        if (chosen >= 1) {
            // Recorded before SetSetupPicture changes anything, so that undo finds the earlier
            // values.
            ParametersOf(*scene).AddParametersToHistory(set.get());
            EditSetupPictureMask(chosen - 1, &cancelled);
            if (!cancelled) {
                // Recorded above.
                Geometry::ParameterChange stored(ParametersOf(*scene), nullptr, Geometry::kStoreOnly);
                Geometry::SetSetupPicture(*scene, chosen - 1, true, nullptr);
            }
        }
    } else {
        PressSetupPictureControl(*scene, function, control, set.get());
    }
    HandOver(set);
}

// Carries out one press relative to the present position or scale. Numbers it does not know change
// nothing.
void ContourTabWidget::PressSetupPictureControl(
    Geometry::Geometry& scene, int function, QWidget* control, History::HistorySet* set)
{
    // Lives until the function ends, so the setters in the switch all run under it and its history
    // set.
    Geometry::ParameterChange change(ParametersOf(scene), set);
    // Shifts one coordinate by a fixed amount: a vertical place of 5 becomes 6 with function 1 and
    // 4 with function 2.
    const auto move = [&scene](int axis, float by) {
        ParametersOf(scene).SetSetupPicturePosition(axis, ParametersOf(scene).GetParameters().setupPicturePosition[axis] + by);
    };
    // Scaling needs the texture uploaded again, which moving does not.
    const auto zoom = [&scene](float factor) {
        ParametersOf(scene).SetSetupPictureScale(ParametersOf(scene).GetParameters().setupPictureScale * factor);
        RebuildTexture(scene);
    };
    switch (function) {
    case 1:
        move(kVertical, 1.0f);
        break;
    case 2:
        move(kVertical, -1.0f);
        break;
    case 3:
        move(kHorizontal, -1.0f);
        break;
    case 4:
        move(kHorizontal, 1.0f);
        break;
    case 5:
        move(kDepth, 1.0f);
        break;
    case 6:
        move(kDepth, -1.0f);
        break;
    case 7:
        zoom(kZoomIn);
        break;
    case 8:
        zoom(kZoomOut);
        break;
    // The tilt box is the sender here. Its clicked signal comes after the toggle, so isChecked()
    // is already the new state. The views are reset under the same set and come back with the same
    // undo.
    case 9:
        if (auto* tilt = qobject_cast<QCheckBox*>(control))
            Geometry::SetSetupPictureOption(scene, tilt->isChecked());
        if (m_ownerMainWindow)
            QMetaObject::invokeMethod(m_ownerMainWindow, "ResetViews", Q_ARG(Zelk::History::HistorySet*, set));
        break;
    default:
        break;
    }
}

// The setter's result decides whether the texture is uploaded again, which spares the work when it
// reports false.
void ContourTabWidget::SetupPictureRotationControlValue(int value)
{
    Geometry::Geometry* scene = PictureScene();
    if (!scene)
        return;
    // One undo step per value, also while the slider is dragged.
    if (ParametersOf(*scene).SetSetupPictureRotation(static_cast<float>(value)))
        RebuildTexture(*scene);
}

void ContourTabWidget::SetupPictureAlphaControlValue(int value)
{
    Geometry::Geometry* scene = PictureScene();
    if (!scene)
        return;
    // Fading records nothing (the field's rule).
    ParametersOf(*scene).SetSetupPictureOpacity(value);
    RebuildTexture(*scene);
}

// Shows the pictures marked as smile design by going through the picture box's slot, so the mask
// dialog opens for each. With several marked, they are applied in turn and the last one accepted
// remains.
void ContourTabWidget::ChooseSmilePictures(const std::vector<Images::InternalImage*>& scenePictures)
{
    const std::vector<Images::InternalImage*> pictures = SetupPictures();
    for (Images::InternalImage* picture : scenePictures) {
        if (!picture->IsSmileDesign())
            continue;
        // The picture box counts the study's list, in which this model's pictures may come later.
        const auto at = std::find(pictures.begin(), pictures.end(), picture);
        // Position 2 in the study's list is entry 3 of the box. A picture that is not in that list
        // is passed over.
        if (at != pictures.end())
            SetupPictureCurrentIndexChangedSlot(static_cast<int>(at - pictures.begin()) + 1);
    }
}

// Switching the action off removes the picture. Switching it on needs pictures in the scene: those
// already marked as smile design are used directly, otherwise a window asks for the choice first.
void ContourTabWidget::RunSmileSimulationActionTriggered(bool state)
{
    Geometry::Geometry* scene = PictureScene();
    if (!scene)
        return;
    if (!state) {
        SetupPictureCurrentIndexChangedSlot(0);
        return;
    }
    const std::vector<Images::InternalImage*> pictures = RecordsOf(*scene).GetInternalImages();
    if (pictures.empty()) {
        UserDialogs::Current().ShowInformation(
            this, QStringLiteral("No images found"), QStringLiteral("Please add images to your file"));
        // The action returns to unchecked because nothing was started. setChecked does not emit
        // triggered, so this slot is not entered again.
        m_runSmileSimulationAction->setChecked(false);
        return;
    }
    if (std::any_of(pictures.begin(), pictures.end(), [](const auto* p) { return p->IsSmileDesign(); })) {
        ChooseSmilePictures(pictures);
        return;
    }
    // Has no parent and deletes itself when closed, so both ways of ending it below have to call
    // close().
    auto* window = new ImageChoiceWindow(nullptr, GetStudy());
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The list is captured by value, as the local one may be gone when the signal arrives. The
    // marks are read only in ChooseSmilePictures, so those set in the meantime count. With this as
    // context, the connection ends with the tab.
    connect(window, &ImageChoiceWindow::OnFinish, this, [this, window, pictures] {
        window->close();
        ChooseSmilePictures(pictures);
    });
    connect(window, &ImageChoiceWindow::OnCancel, this, [this, window] {
        m_runSmileSimulationAction->setChecked(false);
        window->close();
    });
    UserDialogs::Current().ShowDialog(window);
}

void ContourTabWidget::SimulateSoftTissueMovement(int /*state*/)
{
    // The box is also set by the refresh, which reaches this slot through stateChanged; the flag
    // keeps that from changing the scene.
    if (Geometry::Geometry* scene = m_filling ? nullptr : PictureScene())
        Geometry::SetSimulateSoftTissue(*scene, m_simulateSoftTissueBox->isChecked());
}

namespace {

// The sliders in the order of the values they show.
const std::pair<const char*, ApplicationSettings::ApplicationSettings::SoftTissueValue> kSoftTissueSliders[] = {
    { "SoftTissueAdjustmentSlider", ApplicationSettings::ApplicationSettings::SoftTissueValue::Adjustment },
    { "SoftTissueFrontBackSlider", ApplicationSettings::ApplicationSettings::SoftTissueValue::FrontBackRange },
    { "SoftTissueMesialDistalSlider", ApplicationSettings::ApplicationSettings::SoftTissueValue::MesialDistalRange },
    { "SoftTissueDepthSlider", ApplicationSettings::ApplicationSettings::SoftTissueValue::DepthRange },
};

} // namespace

// Stores the values of all four sliders for the selected tooth's type, whichever of them moved,
// and recomputes the soft tissue from them. Without a selected tooth there is no type to store
// them under.
void ContourTabWidget::SoftTissueSliderValueChanged(int /*value*/)
{
    Geometry::Geometry* scene = m_filling ? nullptr : PictureScene();
    const Geometry::GeometryObject* selected = scene ? ItemsOf(*scene).GetSelectedGeometryObject() : nullptr;
    if (!selected || !Geometry::GeometryObjectTypes::IsToothType(selected->GetType()))
        return;
    auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    // The sliders count in hundredths: 35 is stored as 0.35.
    for (const auto& [name, which] : kSoftTissueSliders)
        if (const auto* slider = findChild<Slider*>(QLatin1String(name)))
            settings.SetSoftTissueValue(which, selected->GetType(), static_cast<float>(slider->value()) / 100.0f);
    // The computed movement is discarded before the update, so that it is worked out from the new
    // settings.
    Geometry::ClearSoftTissueMovementData(*scene);
    Geometry::UpdateSoftTissueMovementUnrecorded(*scene, true, true);
    GetStudy()->Repaint();
}

// The reverse of SoftTissueSliderValueChanged: fills the sliders with the values stored for this
// tooth's type.
void ContourTabWidget::ShowSoftTissueValues(const Geometry::GeometryObject& tooth)
{
    const auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    for (const auto& [name, which] : kSoftTissueSliders)
        if (auto* slider = findChild<Slider*>(QLatin1String(name))) {
            // Without the blocker the first slider set would call SoftTissueSliderValueChanged,
            // which stores all four, and the three not yet filled would still hold the previous
            // tooth's values.
            const QSignalBlocker blocker(slider);
            // Rounded, not cut off: a stored fraction whose product comes out just below 29 still
            // shows as 29.
            slider->setValue(static_cast<int>(std::lround(settings.GetSoftTissueValue(which, tooth.GetType()) * 100.0f)));
        }
}

// The children are looked up by name and connected without a test, so all of them must have been
// built before this runs.
void ContourTabWidget::ConnectSetupPicture()
{
    for (const auto& entry : kSoftTissueSliders)
        connect(findChild<Slider*>(QLatin1String(entry.first)), &Slider::valueReported, this,
            &ContourTabWidget::SoftTissueSliderValueChanged);
    connect(m_setupPictureComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &ContourTabWidget::SetupPictureCurrentIndexChangedSlot);
    for (const char* name : { "SetupPictureEditButton", "SetupPictureUpButton", "SetupPictureDownButton",
             "SetupPictureLeftButton", "SetupPictureRightButton", "SetupPictureForwardButton",
             "SetupPictureBackwardButton", "SetupPictureZoomInButton", "SetupPictureZoomOutButton" })
        connect(findChild<QPushButton*>(QLatin1String(name)), &QPushButton::pressed, this,
            &ContourTabWidget::SetupPictureControlClicked);
    // The tilt box uses clicked where the buttons use pressed: at the press it has not toggled
    // yet, and the slot reads its new state.
    connect(findChild<QCheckBox*>(QStringLiteral("SetupPictureTiltCheckBox")), &QCheckBox::clicked, this,
        &ContourTabWidget::SetupPictureControlClicked);
    connect(findChild<Slider*>(QStringLiteral("SetupPictureRotationSlider")), &Slider::valueReported, this,
        &ContourTabWidget::SetupPictureRotationControlValue);
    connect(findChild<Slider*>(QStringLiteral("SetupPictureAlphaSlider")), &Slider::valueReported, this,
        &ContourTabWidget::SetupPictureAlphaControlValue);
    connect(m_runSmileSimulationAction, &QAction::triggered, this, &ContourTabWidget::RunSmileSimulationActionTriggered);
    // Comes with changes made by code too, which is why the slot tests m_filling; the triggered
    // signal above does not need that.
    connect(m_simulateSoftTissueBox, &QCheckBox::stateChanged, this, &ContourTabWidget::SimulateSoftTissueMovement);
}

} // namespace Zelk::Components
