/*
 * Joins three image views and one 3D view of the same study in nested splitters and keeps them in
 * step. The constructor makes the image views and their links, while the 3D view comes later
 * through BuildViews, so code that reaches for it tests for null first. Picks of implants and
 * teeth arrive as signals, change the volume's view state inside a history scope and then notify
 * observers. Two scroll bars mirror that same state: UpdateScrollbars writes it into them under a
 * flag, and their slots write user moves back.
 */
#include "zelk/components/volume/PanoramicViewWidget.h"

#include "zelk/components/views/ViewImplantInserter.h"

#include "zelk/components/views/GLWidget.h"
#include "zelk/components/volume/DICOMWidget.h"
#include "zelk/components/volume/PanoramicSlicesWidget.h"
#include "zelk/components/volume/PanoramicWidget.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/ScenePicking.h"
#include "zelk/history/CommandsSet.h"
#include "zelk/history/Gesture.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantMeasures.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/PanoramicCurves.h"
#include "zelk/layers/SlicesPane.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"
#include "zelk/studies/Study.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QSplitter>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Zelk::Components {

// Makes everything except the 3D view, for which only the empty pane is prepared. The links come
// after all the views and bars exist, and the panoramic view is made active last.
PanoramicViewWidget::PanoramicViewWidget(bool implantActions, bool objectHandle, QWidget* parent)
    : BaseViewWidget(parent)
    , m_topSplitter(new QSplitter(Qt::Horizontal, this))
    , m_bottomSplitter(new QSplitter(Qt::Horizontal, this))
    , m_mainSplitter(new QSplitter(Qt::Vertical, this))
    , m_3DPane(new QWidget(this))
{
    setObjectName(QStringLiteral("PanoramicViewWidget"));
    m_viewState.showVolume = true;
    m_viewState.showPlanes = true;
    m_viewState.show3DObjects = true;

    m_panoramicView = new PanoramicWidget(this, implantActions);
    m_slicesView = new PanoramicSlicesWidget(this, implantActions);
    connect(m_slicesView, &PanoramicSlicesWidget::ImplantPositioningMaxilla, this,
        &PanoramicViewWidget::ImplantPositioningMaxillaTriggered);
    connect(m_slicesView, &PanoramicSlicesWidget::ImplantPositioningMandible, this,
        &PanoramicViewWidget::ImplantPositioningMandibleTriggered);

    m_sliceView = new DICOMWidget(Math::Vector(1, 0, 0), Math::Vector(0, 1, 0), 1.0f, this, implantActions, objectHandle, 6);
    m_sliceView->SetShowCrossLines(false);
    m_sliceView->SetShowPanoramicCurveText(true);
    m_sliceView->SetButtonsVisible(false, false);

    auto* slicesPane = new QWidget(this);
    auto* grid = new QGridLayout(slicesPane);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    m_slicesPositionBar = new QScrollBar(Qt::Vertical, slicesPane);
    // The position bar stays disabled until SetStudy hands over a study, and is disabled again
    // when the study is taken away.
    m_slicesPositionBar->setEnabled(false);
    m_slicesRotationBar = new QScrollBar(Qt::Horizontal, slicesPane);
    grid->addWidget(m_slicesView, 0, 0);
    grid->addWidget(m_slicesPositionBar, 0, 1);
    grid->addWidget(m_slicesRotationBar, 1, 0);
    m_topSplitter->setHandleWidth(1);
    m_topSplitter->addWidget(m_sliceView);
    m_topSplitter->addWidget(slicesPane);

    // The pane gets its layout now because BuildViews adds the 3D view through m_3DPane->layout(),
    // which would be null otherwise.
    auto* paneLayout = new QHBoxLayout(m_3DPane);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    m_3DPane->setMinimumSize(200, 200);
    m_bottomSplitter->setHandleWidth(1);
    m_bottomSplitter->addWidget(m_panoramicView);
    m_bottomSplitter->addWidget(m_3DPane);

    m_mainSplitter->setHandleWidth(1);
    m_mainSplitter->addWidget(m_topSplitter);
    m_mainSplitter->addWidget(m_bottomSplitter);
    m_mainLayout = new QHBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->addWidget(m_mainSplitter);

    connect(m_panoramicView, &PanoramicWidget::FocusIn, this, &PanoramicViewWidget::FocusInImageWidgetSlot);
    connect(m_sliceView, &DICOMWidget::FocusIn, this, &PanoramicViewWidget::FocusInImageWidgetSlot);
    connect(m_slicesView, &PanoramicSlicesWidget::FocusIn, this, &PanoramicViewWidget::FocusInImageWidgetSlot);
    connect(m_panoramicView, &PanoramicWidget::ImplantSelected, this, &PanoramicViewWidget::ImplantSelectedSlot);
    connect(m_sliceView, &DICOMWidget::ImplantSelected, this, &PanoramicViewWidget::ImplantSelectedSlot);
    // Implants placed on the curve's tooth positions are shown as if chosen.
    for (ImageWidget* view : { static_cast<ImageWidget*>(m_panoramicView), static_cast<ImageWidget*>(m_slicesView),
             static_cast<ImageWidget*>(m_sliceView) })
        if (view->GetImplantInserter())
            connect(view->GetImplantInserter(), &ViewImplantInserter::ImplantSelected, this,
                &PanoramicViewWidget::ImplantSelectedSlot);
    connect(m_sliceView, &DICOMWidget::ToothPositionSelected, this, &PanoramicViewWidget::ToothPositionSelectedSlot);
    // A change of curve type in the slice view goes straight to the panoramic view, without
    // passing through this widget.
    connect(m_sliceView, &DICOMWidget::PanoramicCurveTypeChanged, m_panoramicView, &PanoramicWidget::CenterVerticalOffset);
    connect(m_slicesPositionBar, &QScrollBar::valueChanged, this, &PanoramicViewWidget::SlicesScrollBarValueChangedSlot);
    connect(m_slicesRotationBar, &QScrollBar::valueChanged, this, &PanoramicViewWidget::SlicesRotationScrollBarValueChangedSlot);
    // The top and main splitters refit the image views when dragged; the bottom splitter has no
    // such link.
    connect(m_mainSplitter, &QSplitter::splitterMoved, this, &PanoramicViewWidget::SplitterMovedSlot);
    connect(m_topSplitter, &QSplitter::splitterMoved, this, &PanoramicViewWidget::SplitterMovedSlot);

    SetActiveImageWidget(m_panoramicView);
}

PanoramicViewWidget::~PanoramicViewWidget() = default;

void PanoramicViewWidget::BuildViews()
{
    // Made inside its pane once; moving a native GL window between parents loses it to the display.
    m_view3D = MakeView(m_3DPane, GLWidget::Front, 0.7f, -1);
    m_3DPane->layout()->addWidget(m_view3D);
    m_view3D->setMinimumSize(200, 200);
    m_view3D->SetShowAnnotations(true);
    m_view3D->SetShowPickHints(true);
    m_view3D->SetShowOverlays(true);
    m_view3D->SetVolumeOptions(false, true);
    connect(m_view3D, &GLWidget::DoubleClick, this, &PanoramicViewWidget::ViewDoubleClickSlot);
    connect(m_view3D, &GLWidget::ImplantSelected, this, &PanoramicViewWidget::ImplantSelectedSlot);
    // A study set before the 3D view existed is handed to it here.
    if (GetStudy())
        m_view3D->SetStudy(GetStudy(), -1);
    // Qt shows children together with their parent. If the pane is already on screen that moment
    // has passed, so the view is shown explicitly.
    if (m_3DPane->isVisible())
        m_view3D->show();
}

// ---- Active view -------------------------------------------------------------------------------

void PanoramicViewWidget::SetActiveImageWidget(ImageWidget* view)
{
    if (view != m_viewState.activeImageWidget)
        ActivateImageWidget(view);
}

void PanoramicViewWidget::FocusInImageWidgetSlot(ImageWidget* view)
{
    if (!view || view == m_viewState.activeImageWidget)
        return;
    // The state is recorded while the previous view is still the active one; only then is the
    // switch made and announced. Focus returning to the active view leaves above, so it records
    // nothing.
    RecordViewState(nullptr);
    SetActiveImageWidget(view);
    emit UpdateComponentsSignal();
}

bool PanoramicViewWidget::IsRotateViewAvailable() const
{
    // The null test matters: before BuildViews both pointers can be null, and the comparison alone
    // would call the missing view active.
    return m_view3D && m_viewState.activeGLWidget == m_view3D;
}

bool PanoramicViewWidget::IsObjectToolAvailable() const
{
    return IsRotateViewAvailable() || m_viewState.activeImageWidget == m_sliceView;
}

// The answer depends on the active view. The 3D view is asked first and needs no study here. After
// that a study is required: the slice view then always counts, the panoramic view only when a
// nerve point can be picked, and the cross-sections only while measurement picking is active.
bool PanoramicViewWidget::HasActiveViewGeometry() const
{
    if (IsRotateViewAvailable())
        return m_view3D->HasVisibleGeometry();
    Studies::Study* study = GetStudy();
    if (!study)
        return false;
    const ImageWidget* active = m_viewState.activeImageWidget;
    const Geometry::Geometry* scene = study->GetCurrentGeometry();
    if (active == m_sliceView)
        return true;
    if (active == m_panoramicView)
        return scene && Geometry::PickingOf(*scene).CanPickNervePoint();
    if (active == m_slicesView)
        return scene && Geometry::PickingOf(*scene).IsMeasurementPickActive();
    return false;
}

// ---- Study and repaints ------------------------------------------------------------------------

void PanoramicViewWidget::SetStudy(Studies::Study* study)
{
    // Compared before the base class takes the new study, since afterwards GetStudy could no
    // longer tell a new study from the old one.
    const bool otherStudy = study != GetStudy();
    BaseViewWidget::SetStudy(study);
    m_slicesPositionBar->setEnabled(study != nullptr);
    const int w = width(), h = height();
    m_topSplitter->setSizes({ 2 * w / 5, 3 * w / 5 });
    m_mainSplitter->setSizes({ h / 2, h / 2 });
    m_sliceView->SetStudy(study);
    // The study file keeps the curves but not whether they were switched on: a study that comes
    // with a curve shows it. The same study handed again keeps the user's choice.
    if (study && otherStudy)
        m_sliceView->ShowStoredPanoramicCurve();
    m_panoramicView->SetStudy(study);
    m_slicesView->SetStudy(study);
}

void PanoramicViewWidget::OnGeometryChanged()
{
    if (m_view3D)
        m_view3D->update();
}

void PanoramicViewWidget::OnVolumeChanged() { OnGeometryChanged(); }

// The 3D view is repainted here only while it shows the planes. RepaintViews covers the opposite
// case before calling this, so between them the 3D view is updated once whatever the setting.
void PanoramicViewWidget::OnViewsChanged()
{
    OnSliceViewsChanged();
    if (m_viewState.showPlanes && m_view3D)
        m_view3D->update();
}

void PanoramicViewWidget::OnSliceViewsChanged()
{
    m_panoramicView->UpdateImage();
    m_sliceView->UpdateImage();
    m_slicesView->UpdateImage();
}

void PanoramicViewWidget::RepaintViews()
{
    if (!m_viewState.showPlanes && m_view3D)
        m_view3D->update();
    OnViewsChanged();
}

void PanoramicViewWidget::RetranslateUi()
{
    if (m_view3D)
        m_view3D->RetranslateUi();
}

void PanoramicViewWidget::OnShow()
{
    BaseViewWidget::OnShow();
    OnViewsChanged();
}

// ---- Camera and views --------------------------------------------------------------------------

void PanoramicViewWidget::SetCamera(
    const Math::Point& translation, const Math::Point& angles, float zoom, History::HistorySet* set)
{
    // Camera changes are ignored unless the 3D view is built and active. The same holds for
    // SetCameraOfView, which takes no notice of its view number.
    if (IsRotateViewAvailable())
        m_view3D->SetCameraXYZ(translation, angles, zoom, set);
}

void PanoramicViewWidget::SetCameraOfView(
    const Math::Point& translation, const Math::Point& angles, float zoom, int, History::HistorySet* set)
{
    if (IsRotateViewAvailable())
        m_view3D->SetCamera(translation, angles, zoom, set);
}

// Puts the splitters and all four views back, passing the same history set to each view. A width
// of 900 gives 300 and 600 in the top row and 600 and 300 in the bottom one.
void PanoramicViewWidget::ResetViews(History::HistorySet* set)
{
    const int w = width(), h = height();
    m_mainSplitter->setSizes({ h / 2, h / 2 });
    m_topSplitter->setSizes({ w / 3, 2 * w / 3 });
    m_bottomSplitter->setSizes({ 2 * w / 3, w / 3 });
    if (m_view3D)
        m_view3D->ResetView(set);
    m_sliceView->ResetView(set);
    m_panoramicView->ResetView(set);
    m_slicesView->ResetView(set);
}

void PanoramicViewWidget::SetSliceAxes(const Math::Vector& axisU, const Math::Vector& axisV, History::HistorySet* set)
{
    if (m_sliceView)
        m_sliceView->SetAxes(axisU, axisV, set);
}

void PanoramicViewWidget::SelectedImplantChanged(int index)
{
    Studies::Study* study = GetStudy();
    Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    if (!scene || index < 0 || std::size_t(index) >= Geometry::ItemsOf(*scene).GetImplants().size())
        return;
    // The scene's list holds movable objects of a base type. If the entry is not an Implant the
    // cast gives null, and ImplantSelectedSlot returns on null.
    ImplantSelectedSlot(
        dynamic_cast<Implants::Implant*>(Geometry::ItemsOf(*scene).GetImplants()[std::size_t(index)]));
}

// Fits the three image views as one undo step. Dragging a splitter or resizing calls this many
// times in a row, so only the first call of a run creates a history set; nothing is fitted during
// undo or redo.
void PanoramicViewWidget::FitImageViews()
{
    History::HistoryManager& history = History::HistoryManager::Instance();
    if (history.IsInUndoRedo())
        return;
    std::unique_ptr<History::HistorySet> set;
    // A set is made only if the newest undo step is not already a fit from here. Otherwise the
    // pointer stays null, the views are fitted without a record and the function leaves below, so
    // a long drag adds one step and not hundreds.
    if (m_lastFitCommand == 0 || !history.LastUndoSetHasID(m_lastFitCommand))
        set = std::make_unique<History::HistorySet>();
    m_slicesView->ResetZoom(set.get());
    m_sliceView->FitView(set.get());
    m_panoramicView->ResetZoom(set.get());
    if (!set || set->IsEmpty())
        return;
    // The ID has to be read before release() hands the set to the history manager, because the
    // pointer is null after that.
    m_lastFitCommand = set->GetFirstCommandID();
    history.AddHistorySet(set.release());
    UpdateScrollbars();
}

void PanoramicViewWidget::SplitterMovedSlot(int, int) { FitImageViews(); }

void PanoramicViewWidget::resizeEvent(QResizeEvent* event)
{
    // Without a study there is nothing to fit, and nothing worth an undo step.
    if (GetStudy())
        FitImageViews();
    QWidget::resizeEvent(event);
}

// ---- Scroll bars -------------------------------------------------------------------------------

void PanoramicViewWidget::UpdateScrollbars()
{
    // setRange and setValue emit valueChanged straight away. The flag makes both slots return, so
    // copying the state into the bars does not write rounded or clamped values back into the
    // volume or start a gesture.
    m_updatingScrollBars = true;
    if (Studies::Study* study = GetStudy()) {
        Layers::LayerContainer& volume = study->GetLayerContainer();
        if (volume.viewState.slicesGridMode == 0) {
            std::vector<Layers::SlicesPane> cuts;
            // Called without a buffer, at scale 1 and with no pan: just the list of cuts is wanted
            // here, and its size becomes the end of the bar's range.
            volume.RenderPanoramicSlices(nullptr, 1.0f, Math::Point(0, 0, 0), cuts, 0, true);
            m_slicesPositionBar->setRange(0, int(cuts.size()));
            m_slicesPositionBar->setValue(volume.viewState.slicesPosition);
        } else if (const Geometry::Geometry* scene = study->GetCurrentGeometry()) {
            if (const Implants::Implant* implant = Implants::GetSelectedImplant(*scene)) {
                const double insert = Implants::GetInsertOrSleeveLength(*implant);
                const double body = Implants::GetBodyLength(*implant, true);
                // The bar counts tenths, matching the factor 0.1 in RenderImplantSections of the
                // slices widget. An insert length of 4.5 and a body length of 10 give a range from
                // -45 to 100. Without a selected implant the bar keeps its former range and value.
                m_slicesPositionBar->setRange(int(-10.0 * insert), int(10.0 * body));
                m_slicesPositionBar->setValue(volume.viewState.slicesImplantOffset);
            }
        }
        m_slicesRotationBar->setRange(0, 36);
        // The bar's steps are 5 degrees up to a half turn: a larger rotation is held there, unrecorded.
        if (volume.viewState.slicesRotation > 180)
            volume.viewState.slicesRotation = 180;
        // Whole division rounds down: a rotation of 47 puts the bar at 9, which stands for 45. The
        // state stays 47 until the user moves the bar, since the slot is muted here.
        m_slicesRotationBar->setValue(volume.viewState.slicesRotation / 5);
    }
    m_updatingScrollBars = false;
}

void PanoramicViewWidget::SlicesScrollBarValueChangedSlot(int value)
{
    Studies::Study* study = GetStudy();
    if (m_updatingScrollBars || !study)
        return;
    Layers::LayerContainer& volume = study->GetLayerContainer();
    // In grid mode 0 the bar's value is a slice position and goes through the slices view. In the
    // implant modes the same bar holds the offset along the implant, which the volume stores.
    if (volume.viewState.slicesGridMode == 0) {
        m_slicesView->ScrollSlices(value);
        return;
    }
    // The gesture is a member and outlives this call, so successive ticks of the bar run under the
    // same one. The rotation bar has its own, which keeps the two kinds of movement apart.
    const History::GestureScope gesture(m_positionGesture);
    volume.SetSlicesImplantOffset(value);
}

void PanoramicViewWidget::SlicesRotationScrollBarValueChangedSlot(int value)
{
    Studies::Study* study = GetStudy();
    if (m_updatingScrollBars || !study)
        return;
    Layers::LayerContainer& volume = study->GetLayerContainer();
    const History::GestureScope gesture(m_rotationGesture);
    // The inverse of the division in UpdateScrollbars: bar step 9 becomes 45 degrees, and the last
    // step, 36, becomes 180.
    volume.SetSlicesRotation(value * 5);
}

// ---- Picks and links between the views ---------------------------------------------------------

void PanoramicViewWidget::ViewDoubleClickSlot(GLWidget* view) { emit ViewDoubleClick(view); }

// Switches the whole widget to implant positioning for one jaw: the volume is hidden, the slices
// view changes mode and the 3D view, if built, looks from below for the mandible or from above for
// the maxilla. Observers are told only at the end, when all the views agree.
void PanoramicViewWidget::ImplantPositioning(bool mandible)
{
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    Layers::LayerContainer& volume = study->GetLayerContainer();
    History::CommandsSet scope(true);
    // The same limit as in UpdateScrollbars, applied before the mode changes, because the rotation
    // bar reaches no further than 36 steps of 5 degrees.
    if (volume.viewState.slicesRotation > 180)
        volume.viewState.slicesRotation = 180;
    SetShowVolume(false, &scope);
    if (mandible)
        m_slicesView->SetMandibleImplantPositioning();
    else
        m_slicesView->SetMaxillaImplantPositioning();
    if (m_view3D)
        m_view3D->SetViewDirectionWithHistory(mandible ? GLWidget::Bottom : GLWidget::Top, &scope);
    scope.UpdateObserver5();
    scope.UpdateObserver0();
}

void PanoramicViewWidget::ImplantPositioningMaxillaTriggered() { ImplantPositioning(false); }

void PanoramicViewWidget::ImplantPositioningMandibleTriggered() { ImplantPositioning(true); }

// Brings every view to a chosen implant. Picks in the 3D, panoramic and slice views, implants just
// placed by an inserter, and SelectedImplantChanged all end up here.
void PanoramicViewWidget::ImplantSelectedSlot(Implants::Implant* implant)
{
    Studies::Study* study = GetStudy();
    Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    if (!scene || !implant)
        return;
    const auto& implants = Geometry::ItemsOf(*scene).GetImplants();
    // The selection is stored as an index, so the pointer has to be found in the scene's list
    // first. The cast makes both sides of the comparison the same base pointer type. An implant
    // that is not in the current scene is ignored before anything has changed.
    const auto found = std::find(implants.begin(), implants.end(), static_cast<Geometry::Moveable*>(implant));
    if (found == implants.end())
        return;
    Layers::LayerContainer& volume = study->GetLayerContainer();
    History::CommandsSet scope(true);
    volume.SetSlicesPaneSize(45.0f, &scope);
    // Current jaw 1 selects the mandible, any other value the maxilla. The call opens a history
    // scope of its own inside this one.
    ImplantPositioning(volume.viewState.panoramicCurves.GetCurrentJaw() == 1);
    const int index = int(found - implants.begin());
    // An implant that is already selected is not selected again, which avoids a command that
    // changes nothing; the views are still centred on it.
    if (index != Geometry::ParametersOf(*scene).GetParameters().selectedImplant)
        Geometry::AppliancesOf(*scene).SetSelectedImplant(index, &scope);
    m_sliceView->CenterOnImplant(implant);
    const int tooth = implant->GetImplantParameters().tooth;
    // A negative tooth number means the implant has no tooth position to look up, so the slices
    // stay where they are.
    if (tooth >= 0) {
        const auto position = volume.viewState.panoramicCurves.GetToothPosition(tooth);
        // The position counts cuts, slicesDistance apart.
        const float step = volume.viewState.slicesDistance > 0.0f ? volume.viewState.slicesDistance : 1.0f;
        // The fraction is cut off: a distance of 37 with cuts 2 apart gives 18.5 and so position
        // 18. A cut distance that is not positive counts as 1, which rules out a division by zero.
        volume.SetSlicesPosition(int(position.distance / step));
        m_slicesView->ResetView(&scope);
    }
    scope.UpdateObserver5();
}

// Turns the section so that it follows the direction of the curve at the picked tooth, then moves
// the slices there. The angle is measured in the curve's own plane, added to the current section
// matrix and stored in the volume as Euler angles.
void PanoramicViewWidget::ToothPositionSelectedSlot(int toothNumber)
{
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    Layers::LayerContainer& volume = study->GetLayerContainer();
    History::CommandsSet scope(true);
    const auto tooth = volume.viewState.panoramicCurves.GetToothPosition(toothNumber);
    const auto& curve = volume.viewState.panoramicCurves.GetCurrentCurve();
    Math::Vector u = curve.planeVectorA, v = curve.planeVectorB;
    Math::Matrix m;
    volume.GetSectionMatrix(m, u, v, false);
    // The call above received u and v as variables, so they are set to the curve's plane vectors
    // again; whatever it did to them must not reach the angle below.
    u = curve.planeVectorA;
    v = curve.planeVectorB;
    const float k = v.Dot(tooth.direction);
    // The dot product is the cosine of the angle as long as both vectors have unit length.
    // Rounding can push it slightly past 1 or -1, where acos returns NaN, so those cases are fixed
    // at 0 and pi.
    const float angle = k > 1.0f ? 0.0f : (k < -1.0f ? Math::kPiF : std::acos(k));
    float degrees = angle * 180.0f / Math::kPiTo4PlacesF;
    Math::Plane plane;
    plane.SetByPointAndNormal(tooth.position, u);
    // acos gives 0 to 180 degrees without telling the side. The plane through the tooth with
    // normal u decides it: for u = (1,0,0), v = (0,1,0) and direction (-1,0,0), the cosine is 0
    // and the angle 90, but the tip lies behind the plane, so it becomes -90. The epsilon keeps a
    // tip lying on the plane from flipping the sign by rounding.
    if (!plane.IsPointOnOrAbove(tooth.position + tooth.direction, Math::kEpsilonD))
        degrees = -degrees;
    // The turn has to be applied to the matrix before the Euler angles are read from it, since
    // those angles are what SetSection receives.
    m.RotateZ(degrees);
    Math::Point angles;
    m.GetEulerAngles(angles);
    volume.SetSlicesGrid(0, 1, 1);
    volume.SetSlicesPaneSize(20.0f, &scope);
    volume.SetSection(Math::Vector(angles), &scope, false);
    m_slicesView->ResetView(&scope);
    // The same conversion from distance to cut number as in ImplantSelectedSlot, including the
    // step of 1 when the cut distance is not positive.
    const float step = volume.viewState.slicesDistance > 0.0f ? volume.viewState.slicesDistance : 1.0f;
    {
        // The slices follow the picked tooth inside the pick's step.
        const History::GestureScope unrecorded(History::kUnrecorded);
        volume.SetSlicesPosition(int(tooth.distance / step));
    }
    // The unrecorded gesture has ended with its block, so observers are told after the section,
    // pane size and position are all in place.
    scope.UpdateObserver0();
}

} // namespace Zelk::Components
