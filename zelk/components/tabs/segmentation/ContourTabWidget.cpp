/*
 * Connects the segmentation and set-up tab to the scene of the study it shows. The constructor
 * builds the pages, then connects their controls to slots that ask GetStudy() for the scene at the
 * time of use and leave the geometry alone when there is none. Showing the tab moves the teeth to
 * their set-up position, adapts the projection, starts the contour tools and may offer the mode
 * dialog; hiding it takes these back. The cut-teeth window is shared with the scene's cut code
 * through a global slot, so its lifetime is tied to the tab's. m_filling marks the tab's own
 * writes to its controls.
 */
#include "zelk/components/tabs/segmentation/ContourTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/attachments/AttachmentDialogCommands.h"
#include "zelk/components/controls/ColumnScrollArea.h"
#include "zelk/components/controls/Slider.h"
#include "zelk/components/controls/SpinBox.h"
#include "zelk/components/tabframe/TipDialog.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/tabs/segmentation/CutTeethFloatingWindow.h"
#include "zelk/components/tabs/segmentation/HistoryCommandContourTabWidget.h"
#include "zelk/components/tabs/segmentation/UpdateCutTeethPreview.h"
#include "zelk/contours/CutTeethGlobals.h"
#include "zelk/geometry/ArchSetups.h"
#include "zelk/geometry/AttachmentsOnTeeth.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/SceneSegmentation.h"
#include "zelk/geometry/SceneTreatmentState.h"
#include "zelk/geometry/SetupSteps.h"
#include "zelk/geometry/SuperimposeByPoints.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudyTabTools.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolBox>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace Zelk::Components {

ContourTabWidget::ContourTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags, 5)
{
    // A window of its own, which goes with the tab; the scene's cut code finds it through the slot.
    m_cutTeethWindow = new CutTeethFloatingWindow(nullptr);
    // The lambda reads the tab's study when it is called, so the window follows a change of study
    // without being told. It captures the tab, so the window must not outlive it.
    m_cutTeethWindow->SetStudySource([this] { return GetStudy(); });
    Contours::SetCutTeethWindow(Contours::GetCutTeethWindowSlot(), m_cutTeethWindow);

    setObjectName(QStringLiteral("Teeth Segmentation"));
    m_ownerMainWindow = GetMainWindow();

    auto* columnWidget = new QWidget(this);
    auto* column = new QVBoxLayout(columnWidget);
    column->setContentsMargins(0, 0, 5, 5);
    connect(m_cutTeethWindow, &CutTeethFloatingWindow::OnChange, this, &ContourTabWidget::CutTeethSlot);
    connect(m_cutTeethWindow, &CutTeethFloatingWindow::OnReleased, this, &ContourTabWidget::CutTeethSlot);
    // The control members are null until CreateColumn() and CreateSuperimpositionPage() have run;
    // the hide() and connect() calls further down use them, so building has to come first.
    CreateColumn(column);

    auto* setupArea = new ColumnScrollArea(this);
    setupArea->setObjectName(QStringLiteral("SetupScrollArea"));
    setupArea->setWidget(columnWidget);
    m_superimpositionScrollArea = new ColumnScrollArea(this);
    m_superimpositionScrollArea->setObjectName(QStringLiteral("SuperimpositionScrollArea"));
    m_superimpositionScrollArea->setWidget(CreateSuperimpositionPage());
    m_toolBox = new QToolBox(this);
    m_toolBox->setObjectName(QStringLiteral("SetupToolBox"));
    // The set-up area has to stay page 0: ToolboxChanged() and visibilityChangedSlot() address it
    // by that index.
    m_toolBox->addItem(setupArea, QString());
    m_toolBox->addItem(m_superimpositionScrollArea, QString());
    (new QVBoxLayout(this))->addWidget(m_toolBox);

    m_addIntermediateMatrixButton->hide();
    m_alignerGroup->hide();
    m_setupToothSlider->hide();
    m_tipsDialog = new TipDialog(this);
    RetranslateUi();
    // No step is known before a study arrives, so the navigation starts hidden.
    ShowStepButtons(-1);

    // Connected only after both pages are in, because adding the first page to an empty tool box
    // already sends currentChanged, which would run ToolboxChanged() on a half-built tab.
    connect(m_toolBox, &QToolBox::currentChanged, this, &ContourTabWidget::ToolboxChanged);
    ConnectViewAids();
    ConnectLayouts();
    ConnectSetupSteps();
    ConnectSuperimposition();
    ConnectSetupPicture();
    connect(m_neighbourBox, &SpinBox::valueReported, this,
        &ContourTabWidget::valueChangedSpinBoxSlot);
    connect(m_archCollisionBox, &QCheckBox::clicked, this, &ContourTabWidget::Check3DArchCollisionCheckBoxClicked);
    for (QPushButton* next : m_nextButtons)
        connect(next, &QPushButton::clicked, this, &ContourTabWidget::NextStep);
    for (QPushButton* create : { m_changeCreateContourButton, m_defineCreateContourButton })
        connect(create, &QPushButton::clicked, this, &ContourTabWidget::CreateContourButtonClickedSlot);
    connect(m_removeContourButton, &QPushButton::clicked, this, &ContourTabWidget::RemoveContourButtonClickedSlot);
    connect(m_addPointButton, &QPushButton::clicked, this, &ContourTabWidget::AddPointToContourButtonClickedSlot);
    connect(m_removePointButton, &QPushButton::clicked, this, &ContourTabWidget::RemovePointFromContourClickedSlot);
    connect(m_cancelLastActionButton, &QPushButton::clicked, this, &ContourTabWidget::CanceLastActionClickedSlot);
    connect(m_acceptAllContoursButton, &QPushButton::clicked, this, &ContourTabWidget::AcceptAllContoursButtonClickedSlot);
    connect(m_coneSizeBox, &SpinBox::valueReported, this,
        &ContourTabWidget::valueChangedConeSpinBoxSlot);
    connect(m_coneRotationBox, &SpinBox::valueReported, this,
        &ContourTabWidget::valueChangedConeRotationSlot);
    // setChecked() sends toggled but not triggered, so the window's state is updated here directly
    // instead of counting on the action to do it.
    connect(m_cutTeethWindow, &CutTeethFloatingWindow::OnClose, this, [this] {
        m_cutTeethAction->setChecked(false);
        UpdateCutFloatingWindow(false);
    });
    connect(m_previousButton, &QPushButton::clicked, this, &ContourTabWidget::PreviousClickedSlot);
    connect(m_cancelButton, &QPushButton::clicked, this, &ContourTabWidget::CancelClickedSlot);

    m_showStrippingBox->setChecked(ApplicationSettings::ApplicationSettings::Instance().GetGeneral().showStrippingForAllTeeth);
}

ContourTabWidget::~ContourTabWidget()
{
    // The scene must not reach a window that is gone.
    Contours::CutTeethPreviewWindow** slot = Contours::GetCutTeethWindowSlot();
    // The slot is cleared only while it still holds this tab's window; one that someone else has
    // put there since stays in place.
    if (*slot == m_cutTeethWindow)
        Contours::SetCutTeethWindow(slot, nullptr);
    // It was made without a parent, so Qt does not delete it along with the tab.
    delete m_cutTeethWindow;
}

void ContourTabWidget::SetStudy(Studies::Study* study) { UpdateComponents(study); }

QSize ContourTabWidget::minimumSizeHint() const
{
    // The tool box scrolls its pages itself and asks for no width of theirs.
    int column = 0;
    // findChildren() searches all levels, so the areas of both pages count and not just the one in
    // front: widths of 180 and 210 give 210.
    for (const ColumnScrollArea* area : m_toolBox->findChildren<ColumnScrollArea*>())
        column = qMax(column, area->minimumSizeHint().width());
    const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
    // expandedTo() takes the larger value in each direction. A base hint of 120 x 80, a column of
    // 200 and margins of 9 on each side give 218 x 80 first, then 218 x 100.
    return TabVisibility::minimumSizeHint()
        .expandedTo(QSize(column + margins.left() + margins.right(), 0))
        .expandedTo(QSize(150, 100));
}

void ContourTabWidget::visibilityChangedSlot(bool visible)
{
    // The main window tells every tab but the one it shows that it is hidden; only a real change of
    // this tab moves the teeth and the views.
    const bool changed = visible != IsTabVisible();
    // The comparison with IsTabVisible() stands before this call because the base class may bring
    // that state up to date here, after which no change could be seen.
    TabVisibility::visibilityChangedSlot(visible);
    Studies::Study* study = GetStudy();
    Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    if (!changed)
        return;
    if (m_ownerMainWindow && scene) {
        // Shown, the teeth take their final set-up position; hidden, their initial one.
        Geometry::SetSetupStepUnrecorded(*scene, visible ? 1000 : 0);
        // -1 means that the box is empty, 0 is its entry for no picture, and a value above 0 is a
        // chosen picture. On showing, 0 leaves the projection as it is.
        const int picture = m_setupPictureComboBox->currentIndex();
        bool perspective = false;
        // The main window is reached by method name, so a mismatch shows up only at run time;
        // perspective then stays false.
        QMetaObject::invokeMethod(m_ownerMainWindow, "IsPerspectiveView", Q_RETURN_ARG(bool, perspective));
        const bool pictureControl = Geometry::ParametersOf(*scene).GetParameters().setupPictureControl;
        // A set-up picture is laid into a parallel projection; without pictures the views are
        // perspective.
        if (visible) {
            Geometry::DisplayOf(*scene).SetWorkMode(Geometry::WorkMode::Segmentation);
            if (picture > 0 && perspective) {
                SetMainWindowProjection("SetPerspectiveView", false);
            } else if (picture == -1) {
                if (!perspective)
                    SetMainWindowProjection("SetPerspectiveViewWithoutViewReset", true);
                // The projection was switched without touching the views, so they are reset
                // separately, and only when the scene has its picture control on.
                if (pictureControl)
                    ResetMainWindowViews();
            }
            study->GeometryChanged();
        } else {
            m_cutTeethAction->setChecked(false);
            QMetaObject::invokeMethod(m_ownerMainWindow, "OneViewActionTriggered");
            // The reverse of showing: with picture 2 and a parallel view, perspective comes back.
            // With no picture, or with perspective already on, the views are at most reset.
            if (picture > 0 && !perspective)
                SetMainWindowProjection("SetPerspectiveView", true);
            else if (pictureControl)
                ResetMainWindowViews();
        }
    }
    if (visible && scene) {
        // If the superimposition page was in front, this runs ToolboxChanged(0), which applies a
        // superimposition that has both its point lists filled.
        m_toolBox->setCurrentIndex(0);
        m_superimposeModelGroup->setChecked(false);
    }
    // Stops here for re-ordered docks, comparisons and empty studies: the teeth and views above
    // have already followed the change, but no tools are switched and no dialog or tip appears.
    if (!study || m_tabsReordering || study->IsComparison() || study->IsEmptyStudy() || !scene)
        return;
    // The picked points and the contours are drawn while the tab is shown.
    Studies::TabTools::Switch(*scene, Studies::TabTools::kContour, visible);
    if (!visible) {
        m_tipsDialog->hide();
        return;
    }
    study->SelectFirstSetupGeometry();
    if (m_ownerMainWindow)
        QMetaObject::invokeMethod(m_ownerMainWindow, "RebuildModelsMenu");
    // A model whose segmentation is under way (the semi-automatic set-up starts it) is not asked.
    if (Geometry::SegmentationOf(*scene).GetContourStep() == 0) {
        ShowSegmentationModeDialog(study, nullptr);
        // The run may have moved to a new set-up copy: the tab is shown on the model now in front.
        if (Geometry::Geometry* worked = study->GetCurrentGeometry(); worked && worked != scene) {
            // The tools were started above on the scene that was current then. They are ended
            // there before they start on the new one; otherwise the old model would keep them and
            // the new one would have none.
            Geometry::DisplayOf(*scene).EndTools(Studies::TabTools::kContour);
            // The switch below must read the state of the model now in front, not of the one the
            // tab was opened on.
            scene = worked;
            Geometry::DisplayOf(*scene).StartTools(Studies::TabTools::kContour);
        }
    }
    // States 0 and 1 look at the picked tooth, 3 and 4 at the contour tooth; a tip appears only
    // while that tooth is missing. State 4 with a contour tooth set, for example, shows nothing.
    // States such as 2 and 5 take the default branch, which refreshes the study only once the
    // scene has separate teeth.
    switch (Geometry::SegmentationOf(*scene).GetModelState()) {
    case 0:
    case 1:
        if (Geometry::ParametersOf(*scene).GetParameters().pickedTooth
            == Geometry::GeometryParameters::kNoTooth)
            ShowTip(tr("To start defining contours please select tooth on a contour tab."), m_selectToothLabel);
        break;
    case 3:
    case 4:
        if (Geometry::ParametersOf(*scene).GetParameters().currentContourTooth
            == Geometry::GeometryParameters::kNoTooth)
            ShowTip(tr("To change tooth axis please select tooth on a contour tab.\nThen clip teeth."),
                m_selectToothLabel);
        break;
    default:
        if (Geometry::ObjectSceneOf(scene)->HasSeparateTeeth())
            study->GeometryChanged();
        break;
    }
}

void ContourTabWidget::ToolboxChanged(int tab)
{
    if (!GetMainWindow())
        return;
    if (tab != 0) {
        QMetaObject::invokeMethod(GetMainWindow(), "SuperimpositionViewActionTriggered");
        return;
    }
    // Back on "Setup": the superimposition prepared on the other page goes onto the models. Without
    // picked point pairs there is nothing to apply, and applying would still bake every object's
    // placement into its mesh.
    if (Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr) {
        const Geometry::GeometryParameters& parameters = Geometry::ParametersOf(*scene).GetParameters();
        // Both lists have to hold points: with points picked on one side only, the models stay
        // where they are.
        if (!parameters.superimpositionPoints.empty() && !parameters.superimpositionTargets.empty())
            Geometry::ApplySuperimposition(*scene);
    }
    QMetaObject::invokeMethod(GetMainWindow(), "OneViewActionTriggered");
}

void ContourTabWidget::SetMainWindowProjection(const char* method, bool perspective)
{
    // The argument type carries its full namespace because the method is matched by its signature
    // at run time. A different spelling would still compile, but the call would find no method and
    // do nothing.
    QMetaObject::invokeMethod(
        m_ownerMainWindow, method, Q_ARG(bool, perspective), Q_ARG(Zelk::History::HistorySet*, nullptr));
}

void ContourTabWidget::ResetMainWindowViews()
{
    QMetaObject::invokeMethod(m_ownerMainWindow, "ResetViews", Q_ARG(Zelk::History::HistorySet*, nullptr));
}

void ContourTabWidget::ShowTip(const QString& text, QWidget* anchor)
{
    if (!anchor || !ApplicationSettings::ApplicationSettings::Instance().GetGeneral().showTips)
        return;
    // Tips are known to be on at this point, so the window's own switch is set to agree with the
    // setting.
    m_tipsDialog->SetShowTipsChecked(true);
    m_tipsDialog->SetText(text);
    // Placed after the text is set, so that a position worked out from the window's size would fit
    // the new text.
    m_tipsDialog->PlaceNear(anchor);
    m_tipsDialog->show();
}

void ContourTabWidget::ShowToothAxisTip()
{
    Studies::Study* study = GetStudy();
    // FindSetupGeometry() only looks for a set-up model; GetSetupGeometry() would make one, which
    // a mere tip must not do.
    const Geometry::Geometry* scene = study && !m_tabsReordering && !study->IsComparison()
        ? study->FindSetupGeometry()
        : nullptr;
    if (scene && Geometry::SegmentationOf(*scene).GetModelState() == 4)
        ShowTip(tr("To change tooth axis please select tooth on a contour tab.\nThen add the cones."),
            m_selectToothLabel);
}

void ContourTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    // A new skin: the step list takes colours readable on its new ground once it is restyled.
    if ((event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange) && !m_recolourPending) {
        // One change of skin can send several style and palette events in a row; the flag folds
        // them into a single recolouring.
        m_recolourPending = true;
        // The zero timer waits until control is back in the event loop, when the restyling is
        // done. Passing the tab as context drops the call if the tab is destroyed first.
        QTimer::singleShot(0, this, [this] {
            m_recolourPending = false;
            ColourStepList();
        });
    }
    TabVisibility::changeEvent(event);
}

void ContourTabWidget::SetControl(int n)
{
    // The old flag is put back rather than cleared, so a call made during a larger fill does not
    // end that fill early.
    const bool filling = m_filling;
    m_filling = true;
    m_neighbourBox->setValue(n);
    m_filling = filling;
}

void ContourTabWidget::SwapNeighbourPoints(int& value)
{
    // With 5 in the tab and 3 in the command, the tab gets 3 and the command keeps 5, so running
    // the same exchange again redoes the change.
    std::swap(m_neighbourPoints, value);
    SetControl(m_neighbourPoints);
}

void ContourTabWidget::valueChangedSpinBoxSlot(int n)
{
    // 14 becomes 10 and -2 becomes 0. The box is rewritten with the result, so it does not go on
    // showing a number that was not taken.
    n = std::clamp(n, 0, kMaximumNeighbourPoints);
    SetControl(n);
    // A value that is unchanged after clamping ends here, so it leaves no empty undo step.
    if (n == m_neighbourPoints)
        return;
    // The command is made while m_neighbourPoints still holds the old value, the one undo has to
    // bring back: going from 3 to 6, it is built at 3 and the field becomes 6 afterwards.
    auto set = std::make_unique<History::HistorySet>();
    set->AddCommand(new History::Components::HistoryCommandContourTabWidget(
        set.get(), 0, this, GetStudy(), &m_neighbourPoints));
    // release() passes the set on to the history manager; until then the unique_ptr would free it
    // if something threw.
    History::HistoryManager::Instance().AddHistorySet(set.release());
    m_neighbourPoints = n;
    // Without a scene the tab's value and the undo step still change; only the scene's copy is
    // skipped.
    if (Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr)
        Geometry::ParametersOf(*scene).GetTreatmentState().contourNeighbourCount = n;
}

void ContourTabWidget::Check3DArchCollisionCheckBoxClicked(bool checked)
{
    // The flag belongs to the contour globals and not to a study, so the choice is not tied to the
    // model shown now.
    if (!m_filling)
        *Contours::GetArchCollisionCheckFlag() = checked;
}

void ContourTabWidget::CopyFromBracketsButtonClickedSlot()
{
    if (Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetSetupGeometry() : nullptr)
        Geometry::SetupFromBrackets(*scene);
}

void ContourTabWidget::CopyFrom3DArchButtonClickedSlot()
{
    if (Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr)
        Geometry::SetupFrom3DArch(*scene);
}

void ContourTabWidget::CopyFromArchButtonClickedSlot()
{
    Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr;
    // Without a scene the method ends quietly; the message appears only after an attempt that
    // returned false.
    if (scene && !Geometry::SetupFromArch(*scene))
        UserDialogs::Current().ShowInformation(this, tr("Create layout from arch"),
            tr("No layout was made: the 3D arch has a place for none of the teeth. It is drawn through "
               "the teeth's measured widths and needs at least three measured teeth on each side of "
               "the midline."));
}

void ContourTabWidget::CutTeethSlot()
{
    if (GetStudy())
        Contours::UpdateCutTeethPreview(Contours::GetCutTeethWindowSlot(), GetStudy());
}

Geometry::GeometryObject* ContourTabWidget::ChooseParentTooth(Geometry::Geometry& scene)
{
    using Types = Geometry::GeometryObjectTypes;
    const Geometry::GeometryObject* selected = Geometry::ObjectSceneOf(&scene)->GetSelectedGeometryObject();
    // An attachment can carry a tooth type as well, so the type test alone is not enough; a
    // selected attachment leads to the question below. The selection is const, so the object to
    // change is looked up again by its type.
    if (selected && Types::IsToothType(selected->GetType()) && !selected->IsAttachment())
        return Geometry::ItemsOf(scene).GetGeometryObjectOfType(selected->GetType());
    QStringList names;
    std::vector<Geometry::GeometryObject*> teeth;
    for (Geometry::Moveable* item : Geometry::ItemsOf(scene).GetObjects()) {
        auto* object = dynamic_cast<Geometry::GeometryObject*>(item);
        if (object && Types::IsToothType(object->GetType()) && !object->IsAttachment()) {
            // Both lists grow together, so index i means the same tooth in each; the search below
            // relies on it.
            teeth.push_back(object);
            names << QString::fromStdWString(object->GetDisplayName());
        }
    }
    bool ok = false;
    const QString chosen = UserDialogs::Current().GetItem(this, tr("Attachment import"), tr("Select parent tooth"), names, true, &ok);
    if (!ok || chosen.isEmpty())
        return nullptr;
    // The first match wins when two teeth share a display name, and a text that matches no name
    // falls through to null.
    for (std::size_t i = 0; i < teeth.size(); ++i)
        if (names.at(static_cast<int>(i)) == chosen)
            return teeth[i];
    return nullptr;
}

void ContourTabWidget::NewLoadAttachmentActionTriggered()
{
    Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr;
    if (!scene)
        return;
    Geometry::AttachmentsOnTeeth::AttachmentChoice choice;
    // A declined dialog or a choice to remove ends here, before anything in the scene is touched.
    if (!AttachmentDialogCommands::AskChoice(choice, false) || choice.remove)
        return;
    // This path knows two kinds: classic, and a point of pressure for the other two; the side and
    // free movement stay as a new attachment has them.
    choice.kind = choice.kind == 1 ? 1 : 2;
    choice.lingual = false;
    choice.freeMovement = false;
    // Null, when no tooth was named, only skips the adding.
    if (Geometry::GeometryObject* tooth = ChooseParentTooth(*scene))
        AttachmentDialogCommands::AddChosenAttachment(*scene, tooth, choice);
    // Both notices go out even when no tooth was chosen and nothing was added.
    GetStudy()->ComponentsChanged();
    GetStudy()->GeometryChanged();
}

} // namespace Zelk::Components
