/*
 * Shows an implant in two cross-section views beside a 3D view and keeps them in step with the
 * study's volume. The scroll bars write rotation and offset into the volume, and UpdateScrollbars
 * copies the volume's values back. Picking an implant in the 3D view turns and moves the volume's
 * section onto it as one undo step. The 3D view does not exist until BuildViews has run, so the
 * other methods test m_view3D first. The two cross-section views can trade panes, so their side is
 * read from the layouts and not stored.
 */
#include "zelk/components/volume/ImplantViewWidget.h"

#include "zelk/components/views/GLWidget.h"
#include "zelk/components/volume/PanoramicSlicesWidget.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/history/Gesture.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantMeasures.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/math/Matrix.h"
#include "zelk/studies/Study.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

#include <memory>

namespace Zelk::Components {

namespace {

constexpr int kRotationStep = 5; // degrees a step of the rotation bar
constexpr int kMaxRotation = 180;

// Wraps a layout in a new pane at the end of the splitter. setLayout makes the pane the layout's
// owner, and the order of calls decides which pane comes first.
QWidget* MakePane(QSplitter* splitter, QBoxLayout* layout)
{
    auto* pane = new QWidget(splitter);
    layout->setParent(nullptr);
    pane->setLayout(layout);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    splitter->addWidget(pane);
    return pane;
}

} // namespace

ImplantViewWidget::ImplantViewWidget(bool implantActions, QWidget* parent)
    : BaseViewWidget(parent)
    , m_mainSplitter(new QSplitter(Qt::Horizontal, this))
    , m_rightSplitter(new QSplitter(Qt::Vertical, this))
{
    setObjectName(QStringLiteral("ImplantViewWidget"));
    m_mainSplitter->setHandleWidth(1);
    m_rightSplitter->setHandleWidth(1);

    m_alongView = new PanoramicSlicesWidget(this, implantActions);
    m_alongView->SetShowSwapBox(true);
    m_alongView->SetDisplayMode(0);
    m_leftPaneLayout = new QVBoxLayout;
    QWidget* leftPane = MakePane(m_mainSplitter, m_leftPaneLayout);
    m_slicesRotationBar = new QScrollBar(Qt::Horizontal, leftPane);
    m_leftPaneLayout->addWidget(m_alongView);
    m_leftPaneLayout->addWidget(m_slicesRotationBar);
    // Added after the left pane, so it takes the narrower second place that ApplySplitterSizes
    // gives it.
    m_mainSplitter->addWidget(m_rightSplitter);

    m_acrossView = new PanoramicSlicesWidget(this, implantActions);
    m_acrossView->SetShowSwapBox(true);
    m_acrossView->SetDisplayMode(1);
    m_rightPaneLayout = new QHBoxLayout;
    QWidget* rightPane = MakePane(m_rightSplitter, m_rightPaneLayout);
    m_slicesPositionBar = new QScrollBar(Qt::Vertical, rightPane);
    // There is no volume to move through yet; SetStudy enables the bar.
    m_slicesPositionBar->setEnabled(false);
    m_rightPaneLayout->addWidget(m_acrossView);
    m_rightPaneLayout->addWidget(m_slicesPositionBar);

    // The 3D view is made inside its pane when the layout is first shown, as in every layout.
    m_3DPane = new QWidget(m_rightSplitter);
    auto* paneLayout = new QHBoxLayout(m_3DPane);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    m_3DPane->setMinimumSize(200, 200);
    m_rightSplitter->addWidget(m_3DPane);

    m_mainLayout = new QHBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->addWidget(m_mainSplitter);

    // Both views get the same connections, so focus and swapping work from either one, whichever
    // pane it is in.
    for (PanoramicSlicesWidget* view : { m_alongView, m_acrossView }) {
        connect(view, &PanoramicSlicesWidget::FocusIn, this, &ImplantViewWidget::FocusInImageWidgetSlot);
        connect(view, &PanoramicSlicesWidget::SwapViews, this, &ImplantViewWidget::SwapViews);
    }
    connect(m_rightSplitter, &QSplitter::splitterMoved, this, &ImplantViewWidget::SplitterMovedSlot);
    connect(m_mainSplitter, &QSplitter::splitterMoved, this, &ImplantViewWidget::SplitterMovedSlot);
    connect(m_slicesPositionBar, &QScrollBar::valueChanged, this,
        &ImplantViewWidget::PanoramicSlicesMoveScrollBarValueChangedSlot);
    connect(m_slicesRotationBar, &QScrollBar::valueChanged, this,
        &ImplantViewWidget::LeftPanoramicSlicesRotateScrollBarValueChangedSlot);
    m_viewState.showVolume = false;
}

ImplantViewWidget::~ImplantViewWidget() = default;

void ImplantViewWidget::BuildViews()
{
    // View from the top (upper jaw only) that also draws the plane of the volume's current section.
    m_view3D = MakeView(m_3DPane, GLWidget::Top, 0.7f, -1);
    m_3DPane->layout()->addWidget(m_view3D);
    m_view3D->setMinimumSize(200, 200);
    m_view3D->SetVolumeOptions(false, true);
    connect(m_view3D, &GLWidget::ImplantSelected, this, &ImplantViewWidget::ImplantSelectedSlot);
    SetActiveGLWidget(m_view3D);
    // A child added to a parent that is already on screen stays hidden until it is shown
    // explicitly; otherwise it appears together with the pane.
    if (m_3DPane->isVisible())
        m_view3D->show();
}

PanoramicSlicesWidget* ImplantViewWidget::GetLeftView() const
{
    // indexOf gives -1 for a widget that is not in the layout, so the answer stays right after
    // SwapViews without a flag to maintain.
    return m_leftPaneLayout->indexOf(m_alongView) >= 0 ? m_alongView : m_acrossView;
}

// ---- Layout interface ------------------------------------------------------------------------------

void ImplantViewWidget::ApplySplitterSizes()
{
    const int w = width(), h = height();
    // Two thirds go to the left pane and one third to the right: a width of 1000 gives 666 and
    // 333, and the splitter spreads the odd pixel itself.
    m_mainSplitter->setSizes({ (w / 3) * 2, w / 3 });
    m_rightSplitter->setSizes({ h / 2, h / 2 });
}

void ImplantViewWidget::SetStudy(Studies::Study* study)
{
    // The base gets the study first, because UpdateScrollbars and OnViewsChanged below read it
    // through GetStudy().
    BaseViewWidget::SetStudy(study);
    ApplySplitterSizes();
    m_slicesPositionBar->setEnabled(study != nullptr);
    m_slicesRotationBar->setEnabled(study != nullptr);
    if (study) {
        m_viewState.showOutline = true;
        UpdateScrollbars();
        // Implant sections in the maxilla's direction, one pane: an undo step of the volume's own.
        study->GetLayerContainer().SetSlicesGrid(1, 1, 1);
    }
    m_acrossView->SetStudy(study);
    m_alongView->SetStudy(study);
    {
        // The views record their resets into a local set that never reaches the HistoryManager, so
        // these resets add no undo step.
        History::HistorySet discarded;
        m_acrossView->ResetView(&discarded);
        m_alongView->ResetView(&discarded);
    }
    OnViewsChanged();
}

void ImplantViewWidget::SetRenderingEnabled(bool enabled) { BaseViewWidget::SetRenderingEnabled(enabled); }

void ImplantViewWidget::OnGeometryChanged()
{
    if (m_view3D)
        m_view3D->update();
}

void ImplantViewWidget::OnVolumeChanged() { OnGeometryChanged(); }

void ImplantViewWidget::OnViewsChanged()
{
    // Without a study there is no image to compute, so the views are only repainted and the bars
    // are left alone.
    if (!GetStudy()) {
        m_alongView->update();
        m_acrossView->update();
        return;
    }
    m_alongView->UpdateImage();
    m_acrossView->UpdateImage();
    // The 3D view depends on the section only while it draws the planes, so it is spared a redraw
    // otherwise.
    if (m_viewState.showPlanes && m_view3D)
        m_view3D->update();
    UpdateScrollbars();
}

// The narrower form of OnViewsChanged: it leaves the 3D view and the scroll bars untouched.
void ImplantViewWidget::OnSliceViewsChanged()
{
    if (!GetStudy()) {
        m_alongView->update();
        m_acrossView->update();
        return;
    }
    m_alongView->UpdateImage();
    m_acrossView->UpdateImage();
}

void ImplantViewWidget::RepaintViews()
{
    // OnViewsChanged updates the 3D view itself when planes are shown. Testing for the opposite
    // here means that, with a study set, the view is asked once in either case.
    if (!m_viewState.showPlanes && m_view3D)
        m_view3D->update();
    OnViewsChanged();
}

void ImplantViewWidget::RetranslateUi()
{
    if (m_view3D)
        m_view3D->RetranslateUi();
}

QImage* ImplantViewWidget::ScreenShot(int, int) { return nullptr; }

void ImplantViewWidget::GetCamera(Math::Point&, Math::Point&, float&) const {}
void ImplantViewWidget::SetCamera(const Math::Point&, const Math::Point&, float, History::HistorySet*) {}
void ImplantViewWidget::SetCameraXYZ(const Math::Point&, const Math::Point&, float, History::HistorySet*) {}
void ImplantViewWidget::SetCameraOfView(const Math::Point&, const Math::Point&, float, int, History::HistorySet*) {}
void ImplantViewWidget::SetJawsVisibilityOfView(bool, bool, int, History::HistorySet*) {}
void ImplantViewWidget::SetJawsVisibility(bool, bool, History::HistorySet*) {}
void ImplantViewWidget::SetShowGrid(bool, History::HistorySet*) {}

// Every reset records into the caller's set, so they can be undone together. The bars are updated
// after the section reset so that they read the resulting values.
void ImplantViewWidget::ResetViews(History::HistorySet* set)
{
    ApplySplitterSizes();
    if (Studies::Study* study = GetStudy()) {
        study->GetLayerContainer().ResetSection(set, false);
        UpdateScrollbars();
    }
    if (m_view3D)
        m_view3D->ResetView(set);
    m_alongView->ResetView(set);
    m_acrossView->ResetView(set);
}

// ---- Active view, splitters and fitting --------------------------------------------------------------

void ImplantViewWidget::FocusInImageWidgetSlot(ImageWidget* view)
{
    // Focus returning to the view that is already active must not add an undo step.
    if (!view || view == m_viewState.activeImageWidget)
        return;
    auto* set = new History::HistorySet;
    // The state has to be recorded before the activation changes it, or undo would bring back the
    // new view.
    RecordViewState(set);
    ActivateImageWidget(view);
    if (m_view3D)
        m_view3D->update();
    History::HistoryManager::Instance().AddHistorySet(set);
    emit UpdateComponentsSignal();
}

// Fits both cross-section views after a size change and folds a run of fits into one undo step. If
// a splitter drag calls this 20 times, the first call that changes something stores its set and
// remembers the ID; while that set is still the last one on the undo stack, later calls pass null
// and record nothing. Undo then returns to the zoom from before the drag.
void ImplantViewWidget::FitImageViews()
{
    History::HistoryManager& history = History::HistoryManager::Instance();
    // Undo and redo can resize the views too; a fit recorded then would add a new step in the
    // middle of the replay.
    if (history.IsInUndoRedo())
        return;
    std::unique_ptr<History::HistorySet> set;
    if (!(m_lastFitCommand != 0 && history.LastUndoSetHasID(int(m_lastFitCommand))))
        set = std::make_unique<History::HistorySet>();
    m_alongView->ResetZoom(set.get());
    m_acrossView->ResetZoom(set.get());
    // Either this fit continues the previous step, or nothing was recorded and the unique_ptr
    // frees the empty set.
    if (!set || set->IsEmpty())
        return;
    // Read before release() hands the set over. Zero stands for no fit so far, as the test above
    // shows.
    m_lastFitCommand = std::uint32_t(set->GetFirstCommandID());
    history.AddHistorySet(set.release());
    emit UpdateComponentsSignal();
}

void ImplantViewWidget::SplitterMovedSlot(int, int) { FitImageViews(); }

void ImplantViewWidget::resizeEvent(QResizeEvent* event)
{
    FitImageViews();
    QWidget::resizeEvent(event);
}

// ---- Scroll bars -------------------------------------------------------------------------------------

void ImplantViewWidget::UpdateScrollbars()
{
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    // Setting the bars must never feed back into the volume.
    const bool positionBlocked = m_slicesPositionBar->blockSignals(true);
    // blockSignals returns the earlier setting, which is put back at the end, so a bar that a
    // caller had already blocked stays blocked.
    const bool rotationBlocked = m_slicesRotationBar->blockSignals(true);
    Layers::LayerContainer& volume = study->GetLayerContainer();
    const Geometry::Geometry* scene = study->GetCurrentGeometry();
    // With no scene or no selected implant the position bar keeps its last range and value.
    if (const Implants::Implant* implant = scene ? Implants::GetSelectedImplant(*scene) : nullptr) {
        const double below = Implants::GetInsertOrSleeveLength(*implant);
        const double body = Implants::GetBodyLength(*implant, true);
        // The bar counts in tenths of the length unit: with 4.0 below and a body of 11.5 it runs
        // from -40 to 115. The range is set before the value because setValue clamps to the
        // current range.
        m_slicesPositionBar->setRange(int(-10.0 * below), int(10.0 * body));
        m_slicesPositionBar->setValue(volume.viewState.slicesImplantOffset);
    }
    if (volume.viewState.slicesRotation > kMaxRotation)
        {
        // The turn's limit for this view, no edit of the user's.
        const History::GestureScope unrecorded(History::kUnrecorded);
        volume.SetSlicesRotation(kMaxRotation);
    }
    // The bar counts steps, not degrees: 0 to 36, with 90 degrees at step 18. An angle between
    // steps is shown at the lower one, so 47 degrees gives 9, and the volume keeps 47 because the
    // signals are blocked.
    m_slicesRotationBar->setRange(0, kMaxRotation / kRotationStep);
    m_slicesRotationBar->setValue(volume.viewState.slicesRotation / kRotationStep);
    m_slicesPositionBar->blockSignals(positionBlocked);
    m_slicesRotationBar->blockSignals(rotationBlocked);
}

void ImplantViewWidget::PanoramicSlicesMoveScrollBarValueChangedSlot(int nValue)
{
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    Layers::LayerContainer& volume = study->GetLayerContainer();
    const History::GestureScope gesture(m_positionGesture);
    // The value needs no conversion, since the bar already uses the volume's offset unit.
    volume.SetSlicesImplantOffset(nValue);
}

void ImplantViewWidget::LeftPanoramicSlicesRotateScrollBarValueChangedSlot(int nValue)
{
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    Layers::LayerContainer& volume = study->GetLayerContainer();
    const History::GestureScope gesture(m_rotationGesture);
    // Turns steps back into degrees, the reverse of the division in UpdateScrollbars: step 7 gives
    // 35.
    volume.SetSlicesRotation(nValue * kRotationStep);
}

// ---- Implant selection and swapping --------------------------------------------------------------------

void ImplantViewWidget::ImplantSelectedSlot(Implants::Implant* implant)
{
    Studies::Study* study = GetStudy();
    Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    if (!scene || !implant)
        return;
    Layers::LayerContainer& volume = study->GetLayerContainer();
    // One set collects the selection, the section's turn and its centre, so a single undo reverts
    // all three.
    auto* set = new History::HistorySet;
    Geometry::AppliancesOf(*scene).SelectImplant(implant, set);
    const Math::Matrix m = Geometry::ItemsOf(*scene).GetMoveableWorldMatrix(implant);
    Math::Point angles;
    m.GetEulerAngles(angles);
    Math::Matrix turned = m;
    // Works on a copy with the z angle turned back, and reads the section's angles from that. The
    // matrix m must stay unchanged because the centre is transformed with it below.
    turned.RotateZ(-angles.z);
    Math::Point sectionAngles;
    turned.GetEulerAngles(sectionAngles);
    // Scene angles to volume angles: the volume is the scene turned half about y.
    volume.SetSection(Math::Vector(-sectionAngles.x, sectionAngles.y, -sectionAngles.z), set, false);
    Math::Point low, high;
    Math::Point centre(0.0f, 0.0f, 0.0f);
    // Without a layer box the centre stays at the local origin, so the section goes through the
    // implant's own position. With corners (-2, -2, 0) and (2, 2, 10) it is (0, 0, 5).
    if (Implants::GetLayerBox(*implant, 0, low, high))
        centre = (low + high) * 0.5f;
    Math::Point p = centre * m;
    // The same half turn about y as for the angles: a scene point (12, 5, -30) becomes (-12, 5,
    // 30) in the volume.
    p.x *= -1.0f;
    p.z *= -1.0f;
    volume.SetSectionCenter(p, set, false);
    History::HistoryManager::Instance().AddHistorySet(set);
    // Besides redrawing, this gives the position bar the range of the implant just selected.
    OnViewsChanged();
}

// Exchanges the two cross-section views between the panes. The scroll bars stay where they are, so
// rotation remains in the left pane and position in the right.
void ImplantViewWidget::SwapViews()
{
    const bool alongLeft = m_leftPaneLayout->indexOf(m_alongView) >= 0;
    PanoramicSlicesWidget* left = alongLeft ? m_alongView : m_acrossView;
    PanoramicSlicesWidget* right = alongLeft ? m_acrossView : m_alongView;
    // Painting is held back so that the half-finished exchange never shows.
    setUpdatesEnabled(false);
    // The right view must leave its layout before the left one takes it in, or both layouts would
    // manage the same widget.
    m_rightPaneLayout->removeWidget(right);
    // replaceWidget keeps the place above the rotation bar and returns the old layout item, which
    // the caller owns. Deleting it frees only the item; the view itself lives on.
    delete m_leftPaneLayout->replaceWidget(left, right, Qt::FindChildrenRecursively);
    // Index 0 puts the view before the position bar; appending would place it on the bar's far
    // side.
    m_rightPaneLayout->insertWidget(0, left);
    // Moving a widget to another parent hides it, so both have to be shown again.
    left->show();
    right->show();
    setUpdatesEnabled(true);
    // The exchange is no undo step; an empty set leaves the history as it was.
    History::HistoryManager::Instance().AddHistorySet(new History::HistorySet);
    RepaintViews();
}

} // namespace Zelk::Components
