/*
 * Lays out three slice views and one 3D view of a study, and keeps their zoom, section and focus
 * in step. Arrange is the centre of the layout work: it takes the panes out of the splitters,
 * places them anew and lets the slices adjust their scale, with or without an undo step depending
 * on the caller. The slice views exist from construction, while the 3D view comes later through
 * BuildViews, so code that touches it checks for null first. Selecting an implant or a tooth turns
 * the volume's section towards it and moves the slice views there. Changes meant to be undone
 * travel in a history set that is passed down through the calls.
 */
#include "zelk/components/volume/DICOMViewWidget.h"

#include "zelk/components/volume/DICOMWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/views/HistoryCommandBaseViewWidget.h"
#include "zelk/components/volume/HistoryCommandDICOMViewWidget.h"
#include "zelk/components/views/ViewImplantInserter.h"
#include "zelk/geometry/Axis.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/history/CommandsSet.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantMeasures.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/SliceUtils.h"

#include <QHBoxLayout>
#include <QSplitter>

#include <algorithm>

#include <memory>

namespace Zelk::Components {

namespace {

const QColor kRed(255, 64, 64);
const QColor kYellow(255, 255, 64);
const QColor kBlue(64, 64, 255);

// Each view leaves its splitter or the outer layout but stays a (hidden) child of the layout, so
// a view that no arrangement places is still deleted with it.
void Detach(QWidget* widget, QWidget* layout)
{
    if (!widget)
        return;
    widget->hide();
    widget->setParent(layout);
}

// Adding a widget to a splitter also makes the splitter its parent. The show is needed because
// Detach hid the widget explicitly.
void AddTo(QSplitter* splitter, QWidget* widget)
{
    if (!widget)
        return;
    splitter->addWidget(widget);
    widget->show();
}

} // namespace

// The splitters and the 3D pane are made once as children of this widget. Arrange only moves them
// about, and they are deleted with it.
DICOMViewWidget::DICOMViewWidget(bool implantActionsAllowed, bool handleAllowed, bool implantFocus, QWidget* parent)
    : BaseViewWidget(parent)
    , m_topSplitter(new QSplitter(Qt::Horizontal, this))
    , m_leftSplitter(new QSplitter(Qt::Vertical, this))
    , m_rightSplitter(new QSplitter(Qt::Vertical, this))
    , m_3DPane(new QWidget(this))
    , m_implantFocus(implantFocus)
{
    auto* paneLayout = new QHBoxLayout(m_3DPane);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    m_3DPane->setMinimumSize(200, 200);
    setObjectName(QStringLiteral("DICOMViewWidget"));
    m_viewState.showVolume = true;
    m_viewState.showPlanes = true;
    m_viewState.show3DObjects = true;
    for (QSplitter* splitter : { m_topSplitter, m_leftSplitter, m_rightSplitter }) {
        splitter->setHandleWidth(1);
        // A pane dragged to nothing would leave a slice view of no size to fit.
        splitter->setChildrenCollapsible(false);
        connect(splitter, &QSplitter::splitterMoved, this, &DICOMViewWidget::SplitterMovedSlot);
    }
    m_coronalView = MakeSliceView(Math::Vector(1, 0, 0), Math::Vector(0, 0, 1), -1.0f, implantActionsAllowed, handleAllowed);
    m_axialView = MakeSliceView(Math::Vector(1, 0, 0), Math::Vector(0, 1, 0), 1.0f, implantActionsAllowed, handleAllowed);
    m_sagittalView = MakeSliceView(Math::Vector(0, 1, 0), Math::Vector(0, 0, 1), 1.0f, implantActionsAllowed, handleAllowed);
    m_coronalView->SetColors(kRed, kYellow, kBlue, Geometry::Axis::GetCoronal()->name);
    m_axialView->SetColors(kRed, kBlue, kYellow, Geometry::Axis::GetAxial()->name);
    m_sagittalView->SetColors(kBlue, kYellow, kRed, Geometry::Axis::GetSagittal()->name);
    // Only the axial view offers the choice of the panoramic curve.
    m_axialView->SetShowPanoramicCurveText(true);

    m_outerLayout = new QHBoxLayout(this);
    m_outerLayout->setContentsMargins(0, 0, 0, 0);
    // Placing comes last because Arrange walks all three slice views and the outer layout. The
    // unrecorded form keeps the opening of the widget out of the undo history.
    SetArrangementUnrecorded(TwoByTwo, nullptr, nullptr);
}

DICOMViewWidget::~DICOMViewWidget() = default;

DICOMWidget* DICOMViewWidget::MakeSliceView(
    const Math::Vector& axisU, const Math::Vector& axisV, float sign, bool implantActions, bool handles)
{
    auto* view = new DICOMWidget(axisU, axisV, sign, this, implantActions, handles, 3);
    view->setParent(this);
    view->SetButtonsVisible(true, false);
    connect(view, &DICOMWidget::FocusIn, this, &DICOMViewWidget::FocusInImageWidgetSlot);
    connect(view, &DICOMWidget::CreatePanoramicView, this, &DICOMViewWidget::CreatePanoramicViewSlot);
    connect(view, &DICOMWidget::SetFullScreenView, this, &DICOMViewWidget::SetFullScreenViewSlot);
    connect(view, &DICOMWidget::Set2x2View, this, &DICOMViewWidget::Set2x2ViewSlot);
    connect(view, &DICOMWidget::Set1x3View, this, &DICOMViewWidget::Set1x3ViewSlot);
    connect(view, &DICOMWidget::ImplantSelected, this, &DICOMViewWidget::ImplantSelectedSlot);
    connect(view, &DICOMWidget::ToothPositionSelected, this, &DICOMViewWidget::ToothPositionSelectedSlot);
    // A view without an implant inserter is left out. Where there is one, its signal ends in the
    // same slot as the view's own.
    if (view->GetImplantInserter())
        connect(view->GetImplantInserter(), &ViewImplantInserter::ImplantSelected, this,
            &DICOMViewWidget::ImplantSelectedSlot);
    return view;
}

QWidget* DICOMViewWidget::PlacedWidget(QWidget* view) const
{
    // Arrangements move the pane instead of the 3D view inside it. Slice views stand for
    // themselves, and null stays null.
    return view && view == m_3DView ? m_3DPane : view;
}

void DICOMViewWidget::BuildViews()
{
    // Made inside its pane once; moving a native GL window between parents loses it to the display.
    m_3DView = MakeView(m_3DPane, GLWidget::Front, 0.7f, -1);
    m_3DPane->layout()->addWidget(m_3DView);
    m_3DView->SetShowLayoutButtons(true);
    m_3DView->SetShowAnnotations(true);
    m_3DView->SetShowPickHints(true);
    m_3DView->SetShowOverlays(true);
    connect(m_3DView, &GLWidget::DoubleClick, this, &DICOMViewWidget::ViewDoubleClickSlot);
    connect(m_3DView, &GLWidget::SetFullScreenView, this, &DICOMViewWidget::SetFullScreenViewSlot);
    connect(m_3DView, &GLWidget::Set2x2View, this, &DICOMViewWidget::Set2x2ViewSlot);
    connect(m_3DView, &GLWidget::Set1x3View, this, &DICOMViewWidget::Set1x3ViewSlot);
    connect(m_3DView, &GLWidget::ImplantSelected, this, &DICOMViewWidget::ImplantSelectedSlot);
    SetActiveGLWidget(m_3DView);
    // ApplyJawStep may have run before this view existed and left its direction here; -1 means
    // that none is waiting.
    if (m_pendingViewDirection >= 0) {
        m_3DView->SetViewDirectionStepUnrecorded(m_pendingViewDirection);
        m_pendingViewDirection = -1;
    }
    // A child added to a parent that is already on screen stays hidden until it is shown itself.
    if (m_3DPane->isVisible())
        m_3DView->show();
}

std::vector<DICOMWidget*> DICOMViewWidget::SliceViews() const { return { m_sagittalView, m_coronalView, m_axialView }; }

// ---- Arrangements ------------------------------------------------------------------------------

void DICOMViewWidget::SwapArrangement(int& arrangement, QWidget*& mainView)
{
    // Only the two remembered values change places; the widgets stay where they are until Arrange
    // runs.
    std::swap(m_arrangement, arrangement);
    std::swap(m_mainView, mainView);
}

void DICOMViewWidget::SetArrangement(int arrangement, QWidget* mainView, QWidget* focusView)
{
    // The history manager receives the filled set, so the new arrangement, the change of focus and
    // the adjusted scales form a single undo step.
    auto set = std::make_unique<History::HistorySet>();
    Arrange(arrangement, mainView, focusView, *set);
    History::HistoryManager::Instance().AddHistorySet(set.release());
    emit UpdateComponentsSignal();
    // Arrange switched painting off. It comes back on only after the other components were told,
    // so the half-built layout is not painted.
    setUpdatesEnabled(true);
}

void DICOMViewWidget::SetArrangementUnrecorded(int arrangement, QWidget* mainView, QWidget* focusView)
{
    // What the placing records is thrown away.
    History::HistorySet notUndone;
    Arrange(arrangement, mainView, focusView, notUndone);
    setUpdatesEnabled(true);
}

void DICOMViewWidget::Arrange(int arrangement, QWidget* mainView, QWidget* focusView, History::HistorySet& set)
{
    // The command is made while m_arrangement and m_mainView still hold the old arrangement; both
    // are overwritten further down.
    set.AddCommand(new History::Components::HistoryCommandDICOMViewWidget(&set, this));
    // Without a main view the enlarged arrangements show the 3D view, or the coronal view before it exists.
    if (!mainView && arrangement != TwoByTwo)
        mainView = m_3DView ? static_cast<QWidget*>(m_3DView) : m_coronalView;
    QWidget* mainPane = PlacedWidget(mainView);

    setUpdatesEnabled(false);
    // takeAt hands over the layout item, which has to be deleted here. The widget it stood for is
    // not deleted with it.
    while (m_outerLayout->count() > 0)
        delete m_outerLayout->takeAt(0);
    // Everything is taken out and hidden first, so a pane that the new arrangement leaves out
    // stays hidden. The 3D view is moved by its pane.
    for (QWidget* widget : std::initializer_list<QWidget*> { m_topSplitter, m_leftSplitter, m_rightSplitter,
             m_coronalView, m_axialView, m_sagittalView, m_3DPane })
        Detach(widget, this);

    if (arrangement == FullScreen) {
        m_outerLayout->addWidget(mainPane);
        mainPane->show();
    } else if (arrangement == OneByThree) {
        // The other three keep this fixed order. With the axial view as the main one, it fills the
        // left side, the coronal view goes to the top right, and the sagittal view and the 3D pane
        // follow below it inside m_leftSplitter, which here sits within m_rightSplitter.
        std::vector<QWidget*> rest;
        for (QWidget* view : std::initializer_list<QWidget*> { m_coronalView, m_axialView, m_sagittalView, m_3DPane })
            if (view != mainPane)
                rest.push_back(view);
        AddTo(m_topSplitter, mainPane);
        AddTo(m_topSplitter, m_rightSplitter);
        if (!rest.empty())
            AddTo(m_rightSplitter, rest[0]);
        AddTo(m_rightSplitter, m_leftSplitter);
        for (std::size_t i = 1; i < rest.size(); ++i)
            AddTo(m_leftSplitter, rest[i]);
        m_outerLayout->addWidget(m_topSplitter);
        m_topSplitter->show();
    } else {
        AddTo(m_topSplitter, m_leftSplitter);
        AddTo(m_topSplitter, m_rightSplitter);
        AddTo(m_leftSplitter, m_coronalView);
        AddTo(m_leftSplitter, m_axialView);
        AddTo(m_rightSplitter, m_sagittalView);
        AddTo(m_rightSplitter, m_3DPane);
        m_outerLayout->addWidget(m_topSplitter);
        m_topSplitter->show();
    }
    m_arrangement = arrangement;
    m_mainView = mainView;
    // Sizes go to the splitters' children by position, so they can be set only once the panes are
    // in place.
    ApplySplitterSizes();

    // The focus view may be a slice or a GL view. With null both casts fail and the active view
    // stays as it was.
    if (auto* slice = qobject_cast<DICOMWidget*>(focusView))
        SetActiveImageWidgetWithHistory(slice, &set);
    else if (auto* view = qobject_cast<GLWidget*>(focusView))
        SetActiveGLWidgetWithHistory(view, &set);
    // The scales are fitted after the panes have their sizes, and go into the same set so that
    // undoing the arrangement takes them along.
    for (DICOMWidget* view : SliceViews())
        view->AdjustScaleToSize(&set);
}

void DICOMViewWidget::ApplySplitterSizes()
{
    const int w = width();
    const int h = height();
    // A splitter shares out its real size in proportion to these numbers. Full screen uses no
    // splitter and needs none.
    if (m_arrangement == TwoByTwo) {
        m_topSplitter->setSizes({ w / 2, w / 2 });
        m_rightSplitter->setSizes({ h / 2, h / 2 });
        m_leftSplitter->setSizes({ h / 2, h / 2 });
    } else if (m_arrangement == OneByThree) {
        // At 1200 by 900 the main view gets 900 of the width and the side column 300. The column's
        // height is split 300 to 600, and the two equal parts of m_leftSplitter share the 600, so
        // each of the three small views is 300 high.
        m_topSplitter->setSizes({ w * 3 / 4, w / 4 });
        m_rightSplitter->setSizes({ h / 3, 2 * h / 3 });
        m_leftSplitter->setSizes({ h / 3, h / 3 });
    }
}

// In these three slots the view that asked becomes both the main view and the focused one. The 2x2
// arrangement gives the main view no special place but still remembers it.
void DICOMViewWidget::SetFullScreenViewSlot(QWidget* view) { SetArrangement(FullScreen, view, view); }
void DICOMViewWidget::Set2x2ViewSlot(QWidget* view) { SetArrangement(TwoByTwo, view, view); }
void DICOMViewWidget::Set1x3ViewSlot(QWidget* view) { SetArrangement(OneByThree, view, view); }

void DICOMViewWidget::SetActiveImageWidgetWithHistory(DICOMWidget* view, History::HistorySet* set)
{
    if (view == m_viewState.activeImageWidget)
        return;
    // The view state is recorded before ActivateImageWidget changes it.
    RecordViewState(set);
    ActivateImageWidget(view);
    if (m_3DView)
        m_3DView->update();
    emit UpdateComponentsSignal();
}

void DICOMViewWidget::FocusInImageWidgetSlot(ImageWidget* view)
{
    auto* slice = qobject_cast<DICOMWidget*>(view);
    // The active view is tested here as well as in SetActiveImageWidgetWithHistory, because
    // otherwise every repeated focus would add an empty set to the history.
    if (!slice || slice == m_viewState.activeImageWidget)
        return;
    auto* set = new History::HistorySet;
    SetActiveImageWidgetWithHistory(slice, set);
    History::HistoryManager::Instance().AddHistorySet(set);
}

void DICOMViewWidget::CreatePanoramicViewSlot(DICOMWidget* view) { emit CreatePanoramicView(view); }

void DICOMViewWidget::ViewDoubleClickSlot(GLWidget* view) { emit ViewDoubleClick(view); }

// ---- Zoom fit ----------------------------------------------------------------------------------

void DICOMViewWidget::FitZoomToSizes()
{
    History::HistoryManager& history = History::HistoryManager::Instance();
    // An undo or redo can itself resize the panes, and recording a fit then would put a new step
    // into the history being walked.
    if (history.IsInUndoRedo())
        return;
    // The slices' first fit to panes on screen belongs to the study's first picture: undone, it
    // left them blank.
    if (m_firstFitPending) {
        for (DICOMWidget* view : { m_coronalView, m_sagittalView, m_axialView })
            view->FitView(nullptr);
        // While the widget is hidden the first fit stays pending, so later sizes are fitted
        // without history too. The first fit made on screen ends this.
        m_firstFitPending = !isVisible();
        return;
    }
    // Resizing a window brings many resize events. As long as the newest undo step is still the
    // last recorded fit, further fits are applied without recording, so one undo goes back to the
    // zoom before the whole run. Any other step in between makes the next fit start a new one. An
    // id of 0 means that no fit was recorded yet.
    if (m_lastFitStepId != 0 && history.LastUndoSetHasID(m_lastFitStepId)) {
        for (DICOMWidget* view : { m_coronalView, m_sagittalView, m_axialView })
            view->FitView(nullptr);
        return;
    }
    auto set = std::make_unique<History::HistorySet>();
    for (DICOMWidget* view : { m_coronalView, m_sagittalView, m_axialView })
        view->FitView(set.get());
    // When no view recorded anything, no step is added and the id of the last fit is kept.
    if (set->IsEmpty())
        return;
    // The id is read before release, after which the set belongs to the history.
    m_lastFitStepId = set->GetFirstCommandID();
    history.AddHistorySet(set.release());
    emit UpdateComponentsSignal();
}

void DICOMViewWidget::SplitterMovedSlot(int /*pos*/, int /*index*/)
{
    // A drag is the user's: its fit is a step of its own.
    m_firstFitPending = false;
    FitZoomToSizes();
}

void DICOMViewWidget::resizeEvent(QResizeEvent* event)
{
    // Without a study there is nothing to fit, and nothing worth an undo step.
    if (GetStudy())
        FitZoomToSizes();
    QWidget::resizeEvent(event);
}

void DICOMViewWidget::ZoomImageViews(float delta)
{
    for (DICOMWidget* view : SliceViews())
        view->ZoomBy(delta);
}

void DICOMViewWidget::PanImageViews(const Math::Point& delta)
{
    for (DICOMWidget* view : SliceViews())
        view->AddToPan(delta);
}

// ---- Layout interface --------------------------------------------------------------------------

bool DICOMViewWidget::IsRotateViewAvailable() const { return m_viewState.activeGLWidget != nullptr; }

bool DICOMViewWidget::HasActiveViewGeometry() const
{
    // Before BuildViews both pointers can be null and would compare equal, so m_3DView is tested
    // first.
    if (m_3DView && m_viewState.activeGLWidget == m_3DView)
        return m_3DView->HasVisibleGeometry();
    // A slice view picks on the volume whenever there is a scene to take the point.
    return GetStudy() && GetStudy()->GetCurrentGeometry();
}

void DICOMViewWidget::SetStudy(Studies::Study* study)
{
    // The splitters get their sizes before the views take the study and are reset. The resets and
    // any implant focus then run inside one command scope, whose contents are discarded at its
    // end.
    ApplySplitterSizes();
    BaseViewWidget::SetStudy(study);
    for (DICOMWidget* view : SliceViews())
        view->SetStudy(study);
    {
        History::CommandsSet scope(true);
        for (DICOMWidget* view : SliceViews())
            view->ResetView(&scope);
        Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
        if (m_implantFocus && scene) {
            int jaw = -1;
            // A selected implant decides the jaw through its tooth. Without one, the first jaw
            // that has a panoramic curve is used.
            if (Implants::Implant* implant = Implants::GetSelectedImplant(*scene)) {
                FocusOnImplant(implant, false, &scope);
                const int tooth = implant->GetImplantParameters().tooth;
                if (tooth >= 0) {
                    // Tooth 36 gives jaw 1 and tooth 21 gives jaw 0. The jaw counts only if its
                    // curve has control points; otherwise it stays -1 and ApplyJawStep is skipped,
                    // though the tooth is still selected.
                    const int toothJaw = tooth >= 30 ? 1 : 0;
                    if (!study->GetLayerContainer().viewState.panoramicCurves.GetCurve(toothJaw).controlPoints.empty())
                        jaw = toothJaw;
                    study->GetLayerContainer().SelectTooth(tooth, false, &scope);
                }
            } else {
                jaw = GetJawWithCurve();
            }
            if (jaw >= 0)
                ApplyJawStep(jaw, &scope);
        } else if (!m_implantFocus) {
            m_axialView->SetShowCrossLines(true, true);
        }
        // Nothing of a new study's first picture is undoable.
        scope.DiscardCollected();
    }
    // A study set while the widget is hidden has its slices fitted again once there are real pane
    // sizes. On screen, later fits are recorded from the start.
    m_firstFitPending = study && !isVisible();
    History::HistoryManager::Instance().DiscardCurrentSet();
    OnViewsChanged();
    OnViewsChanged();
    for (DICOMWidget* view : SliceViews())
        view->update();
}

int DICOMViewWidget::GetJawWithCurve() const
{
    Studies::Study* study = GetStudy();
    if (!study)
        return -1;
    const auto& curves = study->GetLayerContainer().viewState.panoramicCurves;
    // Jaw 0 wins when both jaws have a curve, and -1 stands for no study or no curve.
    for (int jaw : { 0, 1 })
        if (!curves.GetCurve(jaw).controlPoints.empty())
            return jaw;
    return -1;
}

void DICOMViewWidget::ApplyJawStep(int jaw, History::HistorySet* set)
{
    // Prepares the views for work on one jaw: the axial view shows its curve, the 3D view looks
    // from the top for jaw 0 and from the bottom for jaw 1, and the outline replaces the volume.
    m_axialView->ShowPanoramicJaw(jaw);
    m_axialView->SetShowCrossLines(false, true);
    m_coronalView->SetButtonsVisible(false, false);
    m_sagittalView->SetButtonsVisible(false, false);
    // A 3D view not made yet takes the direction when it is.
    m_pendingViewDirection = jaw == 0 ? GLWidget::Top : GLWidget::Bottom;
    if (m_3DView) {
        m_3DView->SetViewDirectionStepUnrecorded(m_pendingViewDirection);
        m_pendingViewDirection = -1;
    }
    SetShowVolume(false, set);
    SetShowOutline(true, set);
}

// ---- Focus on an implant or a tooth ------------------------------------------------------------

void DICOMViewWidget::FocusOnImplant(Implants::Implant* implant, bool allSliceViews, History::HistorySet* set)
{
    // Turns the section to the implant's own axes, centres the slice views on it and moves the
    // section's centre to the middle of its layers. The implant must not be null; both callers
    // check that.
    Studies::Study* study = GetStudy();
    Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    if (!scene)
        return;
    Layers::LayerContainer& volume = study->GetLayerContainer();
    Math::Matrix m = Geometry::ItemsOf(*scene).GetMoveableWorldMatrix(implant);
    // An implant of jaw 0 gets its half turn about x before the quarter turn about z. Rotations do
    // not commute, so swapping the two would give other angles.
    if (implant->GetImplantParameters().jaw == 0)
        m.RotateX(180.0f);
    m.RotateZ(90.0f);
    Math::Point angles;
    m.GetEulerAngles(angles);
    // The angles come from a scene matrix and are mirrored before the volume takes them, as the
    // centre is further down.
    Utils::MirrorPoint(angles);
    volume.SetSection(Math::Vector(angles), set, false);
    // SetStudy leaves the axial view out, whereas picking an implant centres all three.
    const std::vector<DICOMWidget*> views = allSliceViews ? std::vector<DICOMWidget*> { m_coronalView, m_axialView, m_sagittalView }
                                                          : std::vector<DICOMWidget*> { m_coronalView, m_sagittalView };
    for (DICOMWidget* view : views)
        view->CenterOnImplant(implant);
    Math::Point low, high, centre;
    // The box is in the implant's own coordinates: corners (-2, -2, 0) and (2, 2, 10) give the
    // middle (0, 0, 5), which the world matrix then carries into the scene. Without a box the
    // centre keeps its initial value.
    if (Implants::GetLayersBox(*implant, low, high))
        centre = (low + high) * 0.5f;
    centre.Transform(Geometry::ItemsOf(*scene).GetMoveableWorldMatrix(implant));
    Utils::MirrorPoint(centre);
    volume.SetSectionCenter(centre, set, false);
}

void DICOMViewWidget::ImplantSelectedSlot(Implants::Implant* implant)
{
    Studies::Study* study = GetStudy();
    Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    if (!scene || !implant)
        return;
    const auto& implants = Geometry::ItemsOf(*scene).GetImplants();
    // The pointer arrives by signal, so it is looked up among the current scene's implants before
    // anything is selected; one from elsewhere is ignored.
    if (std::find(implants.begin(), implants.end(), static_cast<Geometry::Moveable*>(implant)) == implants.end())
        return;
    History::CommandsSet scope(true);
    Geometry::AppliancesOf(*scene).SelectImplant(implant, &scope);
    FocusOnImplant(implant, true, &scope);
    scope.UpdateObserver1();
    scope.UpdateObserver0();
}

void DICOMViewWidget::SelectImplant(int index)
{
    Studies::Study* study = GetStudy();
    Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    // Negative values are refused before the cast to an unsigned type, which would turn -1 into a
    // huge index.
    if (!scene || index < 0 || std::size_t(index) >= Geometry::ItemsOf(*scene).GetImplants().size())
        return;
    // An item that is not an Implant becomes null in the cast, and the slot ignores null.
    ImplantSelectedSlot(
        dynamic_cast<Implants::Implant*>(Geometry::ItemsOf(*scene).GetImplants()[std::size_t(index)]));
}

void DICOMViewWidget::ToothPositionSelectedSlot(int toothNumber)
{
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    Layers::LayerContainer& volume = study->GetLayerContainer();
    History::CommandsSet scope(true);
    const DICOMWidgetViewState& axial = m_axialView->GetViewState();
    // The axial view's normal is taken over into mirrored coordinates by changing the sign of x
    // and z. For axisU (1, 0, 0) and axisV (0, 1, 0) the product is (0, 0, -1), which becomes (0,
    // 0, 1).
    Math::Vector normal = axial.axisV.Cross(axial.axisU);
    normal.x = -normal.x;
    normal.z = -normal.z;
    const auto tooth = volume.viewState.panoramicCurves.GetToothPosition(toothNumber);
    Math::Matrix axes;
    // The tooth's direction and that normal span the axes. Their inverse, followed by a quarter
    // turn back about z, gives the orientation from which the section's angles are read.
    axes.SetAxes(tooth.direction, normal);
    axes.Invert();
    Math::Matrix r;
    r.Translate(tooth.position.x, tooth.position.y, tooth.position.z);
    r.Multiply(axes);
    r.RotateZ(-90.0f);
    Math::Point angles;
    r.GetEulerAngles(angles);
    Utils::MirrorPoint(angles);
    volume.SetSection(Math::Vector(angles), &scope, false);
    for (DICOMWidget* view : { m_coronalView, m_sagittalView }) {
        // Panning by the opposite of the cross point's offset brings it to the middle: an offset
        // of (12, -5, 0) pans by (-12, 5, 0).
        const Math::Point centre = view->GetCrossPointOffset();
        view->AddToPan(Math::Point(-centre.x, -centre.y, -centre.z));
    }
    scope.UpdateObserver1();
}

void DICOMViewWidget::SelectPanoramicJaw(int jaw)
{
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    // Any value other than 1 is taken as jaw 0, so the curve lookup gets one of the two jaws.
    jaw = jaw == 1 ? 1 : 0;
    Layers::LayerContainer& volume = study->GetLayerContainer();
    History::CommandsSet scope(true);
    // A jaw without control points is first given a curve from the free section; an existing curve
    // is left as it is.
    if (volume.viewState.panoramicCurves.GetCurve(jaw).controlPoints.empty())
        volume.CopyFreeSectionTo(jaw);
    m_axialView->ShowPanoramicJaw(jaw);
    m_axialView->SetShowCrossLines(false, false);
    scope.UpdateObserver1();
}

void DICOMViewWidget::ShowAxialSection()
{
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    History::CommandsSet scope(true);
    // Leads back from SelectPanoramicJaw: the curve is switched off, the cross lines return and
    // the axial view stops using the panoramic section.
    study->GetLayerContainer().SetPanoramicCurveEnabled(false);
    m_axialView->SetShowCrossLines(true, true);
    m_axialView->SetUsePanoramicSection(false);
    scope.UpdateObserver1();
}

void DICOMViewWidget::SetRenderingEnabled(bool enabled) { BaseViewWidget::SetRenderingEnabled(enabled); }

void DICOMViewWidget::OnGeometryChanged()
{
    // Only the 3D view is repainted here, and before BuildViews there is none.
    if (m_3DView)
        m_3DView->update();
}

void DICOMViewWidget::OnVolumeChanged() { OnGeometryChanged(); }

void DICOMViewWidget::OnViewsChanged()
{
    for (DICOMWidget* view : SliceViews()) {
        if (GetStudy())
            view->UpdateImage();
        else
            view->update();
    }
    // The 3D view depends on the slices only through the planes it draws, so with the planes
    // hidden it is not repainted.
    if (GetStudy() && m_viewState.showPlanes && m_3DView)
        m_3DView->update();
}

void DICOMViewWidget::OnSliceViewsChanged()
{
    // Treats the slices just as OnViewsChanged does but leaves the 3D view alone.
    for (DICOMWidget* view : SliceViews()) {
        if (GetStudy())
            view->UpdateImage();
        else
            view->update();
    }
}

void DICOMViewWidget::RepaintViews()
{
    // OnViewsChanged skips the 3D view while the planes are hidden, so that case is covered here,
    // without asking for two repaints when they are shown.
    if (!m_viewState.showPlanes && m_3DView)
        m_3DView->update();
    OnViewsChanged();
}

void DICOMViewWidget::RetranslateUi()
{
    if (m_3DView)
        m_3DView->RetranslateUi();
    // The axes take their new names before SetColors reads them. The colours are passed along
    // again and must match those in the constructor.
    Geometry::Axis::RetranslateAxes();
    m_coronalView->SetColors(kRed, kYellow, kBlue, Geometry::Axis::GetCoronal()->name);
    m_axialView->SetColors(kRed, kBlue, kYellow, Geometry::Axis::GetAxial()->name);
    m_sagittalView->SetColors(kBlue, kYellow, kRed, Geometry::Axis::GetSagittal()->name);
}

void DICOMViewWidget::ResetViews(History::HistorySet* set)
{
    ApplySplitterSizes();
    // The section is reset before the views, and the same set goes through all the resets so that
    // they can be undone together.
    if (Studies::Study* study = GetStudy())
        study->GetLayerContainer().ResetSection(set, false);
    BaseViewWidget::ResetViews(set);
    for (DICOMWidget* view : { m_axialView, m_coronalView, m_sagittalView })
        view->ResetView(set);
}

void DICOMViewWidget::OnShow()
{
    BaseViewWidget::OnShow();
    // The slices are brought up to date once the base class has handled the show.
    OnViewsChanged();
}

} // namespace Zelk::Components
