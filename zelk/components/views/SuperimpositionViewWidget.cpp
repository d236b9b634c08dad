/*
 * Lays out two picking views stacked on the left and a result view on the right, and feeds the
 * points picked in the left pair into the study's current scene. The point lists live in that
 * scene, not here, so the buttons derive their states from the counts found there. Views are
 * addressed by their position in GetViews(), and the views, the actions' table and the pick ranges
 * all depend on that kind of fixed order. While the common transformation is checked, camera
 * changes of one left view are passed on to the other; the result view moves alone.
 */
#include "zelk/measurements/MeasurementScene.h"
#include "zelk/components/views/SuperimpositionViewWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/controls/IconWithDisabledState.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneMeasurementModes.h"
#include "zelk/geometry/SuperimposeByPoints.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

namespace Zelk::Components {

namespace {

// Also the answer of GetLastPickType when no range applies, as in single mode or for a view that
// is not part of this layout.
constexpr unsigned kNoUpperLimit = 0xFFFFFFFEu;

// The tables below are indexed with ViewIndex values, so their rows must stay in the order upper,
// lower, result.
struct SuperimpositionTypeRange {
    unsigned first;
    unsigned last;
};

// The object type codes each view draws and picks: upper, lower, result.
constexpr SuperimpositionTypeRange kComparisonRanges[3] = {
    { 0x20001u, 0x20200u }, // the first compared model
    { 0x20201u, 0x20400u }, // the second compared model
    { 0u, kNoUpperLimit },
};
// The study's own model above, the models loaded for superimposition below.
constexpr SuperimpositionTypeRange kModelRanges[3] = {
    { 0u, 0x20000u },
    { 0x20000u, kNoUpperLimit },
    { 0u, kNoUpperLimit },
};

// The text stays the untranslated source string, which RetranslateUi looks up again whenever it
// runs. The picture is a path relative to the layout resources. A null slot means that
// CreateActions connects nothing.
struct SuperimpositionActionRow {
    const char* text;
    const char* picture;
    bool checkable;
    void (SuperimpositionViewWidget::*slot)();
};

// In ActionIndex order; the common transformation has no slot: the views read its state.
const SuperimpositionActionRow kSuperimpositionActions[SuperimpositionViewWidget::ActionCount] = {
    { QT_TRANSLATE_NOOP("SuperimpositionViewWidget", "Show volume left section"), "toolbar/leftsection.png",
        true, &SuperimpositionViewWidget::ShowVolumeLeftSectionActionTriggered },
    { QT_TRANSLATE_NOOP("SuperimpositionViewWidget", "Show volume front section"), "toolbar/frontsection.png",
        true, &SuperimpositionViewWidget::ShowVolumeFrontSectionActionTriggered },
    { QT_TRANSLATE_NOOP("SuperimpositionViewWidget", "Show volume right section"), "toolbar/rightsection.png",
        true, &SuperimpositionViewWidget::ShowVolumeRightSectionActionTriggered },
    { QT_TRANSLATE_NOOP("SuperimpositionViewWidget", "Superimpose"), "toolbar/superimpose.png", false,
        &SuperimpositionViewWidget::SuperimposeActionTriggered },
    { QT_TRANSLATE_NOOP("SuperimpositionViewWidget", "Clear points"), "toolbar/clearpoints.png", false,
        &SuperimpositionViewWidget::ClearPointsActionTriggered },
    { QT_TRANSLATE_NOOP("SuperimpositionViewWidget", "Clear last point on upper view"),
        "toolbar/clearlastup.png", false, &SuperimpositionViewWidget::ClearLastPointUpActionTriggered },
    { QT_TRANSLATE_NOOP("SuperimpositionViewWidget", "Clear last point on lower view"),
        "toolbar/clearlastdown.png", false, &SuperimpositionViewWidget::ClearLastPointDownActionTriggered },
    { QT_TRANSLATE_NOOP("SuperimpositionViewWidget", "Superimpose each part separately"),
        "toolbar/singlemode.png", true, &SuperimpositionViewWidget::SingleModeActionTriggered },
    { QT_TRANSLATE_NOOP("SuperimpositionViewWidget", "Common transformation"),
        "toolbar/commontransformation.png", true, nullptr },
};

} // namespace

// Builds the bars and the splitters but none of the GL views, which BuildViews adds later.
// Everything called from here must therefore cope with GetView returning null, as UpdateActions
// does.
SuperimpositionViewWidget::SuperimpositionViewWidget(QWidget* parent)
    : BaseViewWidget(parent)
{
    setObjectName(QStringLiteral("SuperimpositionViewWidget"));
    // The objects show; the volume shows in the lower and the result view.
    m_viewState.showPlanes = false;
    // Has to come before the tool bars are filled, since they take their entries from m_actions.
    CreateActions();
    const int iconSize = ApplicationSettings::ApplicationSettings::Instance().GetToolBarIconSize();
    m_toolBar = new QToolBar;
    m_optionsToolBar = new QToolBar;
    for (QToolBar* bar : { m_toolBar, m_optionsToolBar })
        bar->setIconSize(QSize(iconSize, iconSize));
    for (ActionIndex index :
        { SuperimposeAction, ClearPointsAction, ClearLastUpperAction, ClearLastLowerAction })
        m_toolBar->addAction(m_actions[index]);
    for (ActionIndex index : { LeftSectionAction, FrontSectionAction, RightSectionAction, SingleModeAction,
             CommonTransformationAction })
        m_optionsToolBar->addAction(m_actions[index]);

    // The outer splitter holds the left column and then the result view; the inner one holds the
    // upper view above the lower pane. Only the lower pane, which carries the tool bars, exists at
    // this stage.
    m_outer = new QSplitter(Qt::Horizontal);
    m_inner = new QSplitter(Qt::Vertical);
    m_outer->setHandleWidth(1);
    m_inner->setHandleWidth(1);
    m_lowerPane = new QWidget;
    auto* pane = new QVBoxLayout(m_lowerPane);
    pane->setContentsMargins(0, 0, 0, 0);
    pane->setSpacing(0);
    auto* bars = new QHBoxLayout;
    bars->setContentsMargins(0, 0, 0, 0);
    bars->setSpacing(0);
    bars->addWidget(m_toolBar);
    bars->addWidget(m_optionsToolBar);
    bars->addStretch(1);
    pane->addLayout(bars, 0);
    m_inner->addWidget(m_lowerPane);
    m_outer->addWidget(m_inner);
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_outer);
    UpdateActions();
}

void SuperimpositionViewWidget::CreateActions()
{
    const ApplicationSettings::ApplicationSettings& settings
        = ApplicationSettings::ApplicationSettings::Instance();
    for (int index = 0; index < ActionCount; ++index) {
        const SuperimpositionActionRow& row = kSuperimpositionActions[index];
        auto* action = new QAction(this);
        action->setIcon(
            CreateIconWithDisabledState(settings.GetLayoutResourcePath(QLatin1String(row.picture))));
        action->setCheckable(row.checkable);
        // An action without a slot still toggles by itself when clicked; its checked state is read
        // when needed.
        if (row.slot)
            connect(action, &QAction::triggered, this, row.slot);
        m_actions[index] = action;
    }
    // Sets the texts of all actions, so it can run only once every entry of m_actions is filled.
    RetranslateUi();
}

// The creation order upper, lower, result matters, because GetView uses a ViewIndex as the
// position in GetViews().
void SuperimpositionViewWidget::BuildViews()
{
    GLWidget* upper = MakeView(m_inner, GLWidget::Front, 0.75f, -1);
    GLWidget* lower = MakeView(m_lowerPane, GLWidget::Front, 0.75f, -1);
    GLWidget* result = MakeView(m_outer, GLWidget::Front, 0.8f, -1);
    for (GLWidget* view : { upper, lower, result }) {
        view->setMinimumSize(200, 200);
        // The picks of this layout go to its own slots, not to the measurements.
        disconnect(view, &GLWidget::GeometryObjectPointPicked, this, nullptr);
        // A null slot cuts every connection from the signal to this widget, so this loop must run
        // before the connects further down, or it would remove those as well.
        disconnect(view, &GLWidget::VolumePointPicked, this, nullptr);
        disconnect(view, &GLWidget::ViewPointPicked, this, nullptr);
    }
    // The constructor has already put the lower pane into this splitter; inserting at 0 rather
    // than appending places the upper view above it.
    m_inner->insertWidget(0, upper);
    // The cast relies on the constructor giving the pane a QVBoxLayout. The bars were added with
    // stretch 0, so stretch 1 gives the view all the height that they leave.
    static_cast<QVBoxLayout*>(m_lowerPane->layout())->addWidget(lower, 1);
    m_outer->addWidget(result);

    upper->SetShowSuperimpositionPointsA(true);
    upper->SetShowAnnotations(true);
    upper->SetShowPickHints(true);
    upper->SetShowOverlays(true);
    upper->SetSecondModelView(true);
    lower->SetShowSuperimpositionPointsB(true);
    lower->SetSecondModelView(true);
    lower->SetDragsSuperimpositionTargets(true);
    result->SetShowAxes(true);

    // The result view is left out: with its connections cut above, a pick there adds no
    // superimposition point.
    for (GLWidget* view : { upper, lower }) {
        connect(view, &GLWidget::GeometryObjectPointPicked, this,
            &SuperimpositionViewWidget::GeometryObjectPointPickedSlot);
        connect(view, &GLWidget::FinishGeometryObjectPointPicked, this,
            &SuperimpositionViewWidget::FinishGeometryObjectPointPickedSlot);
    }
    // Only the lower view is connected for volume picks, as the upper view does not show the
    // volume.
    connect(lower, &GLWidget::VolumePointPicked, this, &SuperimpositionViewWidget::VolumePointPickedSlot);
    connect(lower, &GLWidget::FinishVolumePointPicked, this,
        &SuperimpositionViewWidget::FinishVolumePointPickedSlot);
    SetActiveGLWidget(result);
}

// Null until BuildViews has run. A negative index turns into a huge unsigned value and so gives
// null too.
GLWidget* SuperimpositionViewWidget::GetView(ViewIndex index) const
{
    const std::vector<GLWidget*>& views = GetViews();
    return static_cast<std::size_t>(index) < views.size() ? views[static_cast<std::size_t>(index)] : nullptr;
}

bool SuperimpositionViewWidget::IsComparison() const
{
    // Also false without a study, so a false result alone does not prove that an ordinary study is
    // loaded; callers test the study separately.
    return GetStudy() && GetStudy()->IsComparison();
}

void SuperimpositionViewWidget::RetranslateUi()
{
    for (int index = 0; index < ActionCount; ++index)
        // Marked in the table's own context: tr() would look them up under the namespaced class name.
        m_actions[index]->setText(
            QCoreApplication::translate("SuperimpositionViewWidget", kSuperimpositionActions[index].text));
    for (GLWidget* view : GetViews())
        view->RetranslateUi();
}

void SuperimpositionViewWidget::UpdateActions()
{
    Studies::Study* study = GetStudy();
    const Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    // Without a scene both counts are 0, which disables every button that works on points.
    const std::size_t upper = scene ? ParametersOf(*scene).GetParameters().superimpositionPoints.size() : 0;
    const std::size_t lower = scene ? ParametersOf(*scene).GetParameters().superimpositionTargets.size() : 0;
    const bool volumeSections = study && !study->IsComparison();
    const GLWidget* lowerView = GetView(LowerView);
    const int section = lowerView ? lowerView->GetCameraState().volumeSection : 0;
    // The section codes are those that the three slots pass to ToggleVolumeSection: 1 left, 2
    // right, 3 front. A lower view showing 0, or no lower view, leaves all three unchecked.
    const struct {
        ActionIndex action;
        int section;
    } sections[] = { { LeftSectionAction, 1 }, { FrontSectionAction, 3 }, { RightSectionAction, 2 } };
    for (const auto& row : sections) {
        m_actions[row.action]->setEnabled(volumeSections);
        // setChecked does not emit triggered, so bringing the buttons up to date here cannot
        // toggle a section again.
        m_actions[row.action]->setChecked(section == row.section);
    }
    // Points are paired one to one, and three pairs are the least that fix a position in space.
    // With 4 upper and 3 lower points the button is off; with 4 and 4 it is on.
    m_actions[SuperimposeAction]->setEnabled(upper >= 3 && lower >= 3 && upper == lower);
    m_actions[ClearPointsAction]->setEnabled(upper > 0 || lower > 0);
    m_actions[ClearLastUpperAction]->setEnabled(upper > 0);
    m_actions[ClearLastLowerAction]->setEnabled(lower > 0);
    // The mode also decides which objects the views can pick, so it is locked from the first point
    // on either side until both lists are empty again.
    m_actions[SingleModeAction]->setEnabled(volumeSections && upper == 0 && lower == 0);
    m_actions[SingleModeAction]->setChecked(scene && ParametersOf(*scene).GetParameters().superimpositionSingleMode);
    m_actions[CommonTransformationAction]->setEnabled(study != nullptr);
}

// ---- Picks ------------------------------------------------------------------------------------

void SuperimpositionViewWidget::GeometryObjectPointPickedSlot(GLWidget* view, Math::GeometryObjectPoint point)
{
    Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr;
    if (!scene)
        return;
    // A comparison scene files each point by the compared model it lies on.
    if (IsComparison() || view == GetView(UpperView)) {
        // In an ordinary study this branch serves the upper view only; in a comparison it takes
        // the picks of both left views.
        ItemsOf(*scene).AddPickedObjectPoint(point);
        return;
    }
    if (view != GetView(LowerView))
        return;
    // Outside comparisons the lower list holds volume points, so a pick on an object's surface is
    // first converted to its world position. If the conversion fails, no point is added.
    Math::Point world;
    if (MeasurementsOf(scene)->GetGeometryObjectPointWorldPosition(point, world))
        ItemsOf(*scene).AddPickedVolumePoint(Math::VolumePoint(world, 0));
}

void SuperimpositionViewWidget::VolumePointPickedSlot(GLWidget* view, Math::VolumePoint point)
{
    Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr;
    // In a comparison the lower points lie on the second compared model, so a pick in the volume
    // is ignored there.
    if (scene && !IsComparison() && view == GetView(LowerView))
        ItemsOf(*scene).AddPickedVolumePoint(point);
}

// Runs when a pick is finished, after the point has been filed. The flag chooses the check for
// points on a model or for points in the volume. The result is a warning at most; this method
// removes no point.
void SuperimpositionViewWidget::CheckPair(bool onModelSide)
{
    const Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr;
    if (!scene)
        return;
    QString warning;
    if (onModelSide)
        Geometry::CheckSuperimpositionPointsOnModel(*scene, warning);
    else
        Geometry::CheckSuperimpositionPointsInVolume(*scene, warning);
    // The check reports through the text: an empty one means that there is nothing to show.
    if (!warning.isEmpty())
        UserDialogs::Current().ShowWarning(nullptr, Geometry::GetSuspiciousPointsTitle(), warning);
}

void SuperimpositionViewWidget::FinishGeometryObjectPointPickedSlot(GLWidget* view)
{
    if (!GetStudy())
        return;
    // In a comparison the scene knows which list took the last point.
    if (IsComparison())
        CheckPair(true);
    else if (view == GetView(UpperView))
        CheckPair(true);
    else if (view == GetView(LowerView))
        CheckPair(false);
}

void SuperimpositionViewWidget::FinishVolumePointPickedSlot(GLWidget* view)
{
    // The same conditions as in VolumePointPickedSlot, so a check follows only where that slot
    // would have filed a point.
    if (GetStudy() && !IsComparison() && view == GetView(LowerView))
        CheckPair(false);
}

// ---- Actions ----------------------------------------------------------------------------------

void SuperimpositionViewWidget::ToggleVolumeSection(int section)
{
    Studies::Study* study = GetStudy();
    GLWidget* lower = GetView(LowerView);
    GLWidget* result = GetView(ResultView);
    if (!study || !lower || !result)
        return;
    // Asking for the section already shown turns it off. With 3 showing, a request for 3 gives 0;
    // with 1 showing, it gives 3. The lower view's state decides for both views, so the result
    // view is brought into line even if it differed.
    const int mode = lower->GetCameraState().volumeSection == section ? 0 : section;
    // One set collects the changes of both views, so that they form a single history step.
    auto set = std::make_unique<History::HistorySet>();
    lower->SetVolumeSection(mode, set.get());
    result->SetVolumeSection(mode, set.get());
    // release() passes ownership to the history manager. An empty set stays with the unique_ptr
    // and is freed at the end, which keeps steps without any change out of the history.
    if (!set->IsEmpty())
        History::HistoryManager::Instance().AddHistorySet(set.release());
    study->GeometryChanged();
    emit UpdateComponentsSignal();
}

void SuperimpositionViewWidget::ShowVolumeLeftSectionActionTriggered()
{
    ToggleVolumeSection(1);
}
void SuperimpositionViewWidget::ShowVolumeFrontSectionActionTriggered()
{
    ToggleVolumeSection(3);
}
void SuperimpositionViewWidget::ShowVolumeRightSectionActionTriggered()
{
    ToggleVolumeSection(2);
}

void SuperimpositionViewWidget::SuperimposeActionTriggered()
{
    // The number of points is not tested here; the rule of at least three equal pairs is kept by
    // UpdateActions through the button's enabled state.
    if (Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr)
        Geometry::ApplySuperimposition(*scene);
}

void SuperimpositionViewWidget::ClearPointsActionTriggered()
{
    if (Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr)
        Geometry::ClearSuperimpositionPoints(*scene);
}

// List A belongs to the upper view and list B to the lower one, as set up in BuildViews. The two
// removals are independent, so using one alone can leave the counts unequal and disable
// superimposing.
void SuperimpositionViewWidget::ClearLastPointUpActionTriggered()
{
    if (Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr)
        Geometry::RemoveLastSuperimpositionPointA(*scene);
}

void SuperimpositionViewWidget::ClearLastPointDownActionTriggered()
{
    if (Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr)
        Geometry::RemoveLastSuperimpositionPointB(*scene);
}

void SuperimpositionViewWidget::SingleModeActionTriggered()
{
    Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr;
    if (!scene)
        return;
    // By the time triggered arrives, a checkable action has already changed its state, so
    // isChecked() gives the new mode. The pick ranges read it from the scene at each query.
    ParametersOf(*scene).SetSuperimpositionSingleMode(m_actions[SingleModeAction]->isChecked());
    RepaintViews();
}

// ---- Camera coupling --------------------------------------------------------------------------

GLWidget* SuperimpositionViewWidget::GetPartner(const GLWidget* source) const
{
    // The single switch for all the coupling below: while it is off there is no partner, and each
    // of the forwarding methods does nothing.
    if (!m_actions[CommonTransformationAction]->isChecked())
        return nullptr;
    GLWidget* upper = GetView(UpperView);
    GLWidget* lower = GetView(LowerView);
    // Testing the source first keeps a null source from matching a view that has not been made
    // yet.
    if (source && source == upper)
        return lower;
    if (source && source == lower)
        return upper;
    // The result view and any foreign view have no partner.
    return nullptr;
}

// What is passed on is the change, not the source's whole camera, so the two views need not start
// from the same position. Panning and rotating work the same way.
void SuperimpositionViewWidget::ViewZoomed(const float& delta, GLWidget* source)
{
    if (GLWidget* partner = GetPartner(source))
        partner->AddZoom(delta);
}

void SuperimpositionViewWidget::ViewPanned(const Math::Vector& delta, GLWidget* source)
{
    if (GLWidget* partner = GetPartner(source))
        partner->AddTranslation(delta);
}

void SuperimpositionViewWidget::ViewRotated(const Math::Matrix& delta, GLWidget* source)
{
    if (GLWidget* partner = GetPartner(source))
        partner->MoveCameraBy(delta);
}

// Unlike the changes passed on above, a direction is absolute, so both views face the same way
// afterwards even if they were turned differently before.
void SuperimpositionViewWidget::ViewDirectionSet(int direction, GLWidget* source)
{
    if (GLWidget* partner = GetPartner(source))
        partner->SetViewDirection(direction, true);
}

// The partner adds its own camera command to the set of the source view, so one history step
// covers both cameras.
void SuperimpositionViewWidget::CameraStepRecorded(History::HistorySet* set, GLWidget* source)
{
    if (GLWidget* partner = GetPartner(source))
        partner->AddCameraCommand(set);
}

// Here the partner also remembers the command it added; CanMergeCameraStep depends on that record.
void SuperimpositionViewWidget::OwnCameraStepRecorded(History::HistorySet* set, GLWidget* source)
{
    if (GLWidget* partner = GetPartner(source))
        partner->AddCameraCommandAndRemember(set);
}

bool SuperimpositionViewWidget::CanMergeCameraStep(const GLWidget* source) const
{
    // Wheel steps merge only while the partner's record of them is still the newest step.
    const GLWidget* partner = GetPartner(source);
    // Without a partner there is no second record to keep in step, so this layout does not object
    // to merging.
    return !partner || partner->IsLastCameraStepOnTop();
}

// ---- Study, repaint and what the views show ---------------------------------------------------

void SuperimpositionViewWidget::SetStudy(Studies::Study* study)
{
    const int w = width();
    const int h = height();
    // Each new study resets the splitters to halves, dropping any sizes the user dragged. A widget
    // of 1200 by 800 asks for columns of 600 and rows of 400; the lower row includes the tool
    // bars, so its view gets less height than the upper one.
    m_outer->setSizes({ w / 2, w / 2 });
    m_inner->setSizes({ h / 2, h / 2 });
    BaseViewWidget::SetStudy(study);
}

void SuperimpositionViewWidget::RepaintViews()
{
    for (GLWidget* view : GetViews())
        view->update();
    // The three views share one scene, so its view flags can follow only one of them, the active
    // one.
    if (GLWidget* active = GetOwnActiveView())
        active->ApplyViewStateToGeometry();
}

void SuperimpositionViewWidget::OnGeometryChanged()
{
    // The lower view shows the volume outside comparisons; its models change with it.
    for (ViewIndex index : { UpperView, ResultView })
        if (GLWidget* view = GetView(index))
            view->update();
    if (IsComparison())
        if (GLWidget* lower = GetView(LowerView))
            lower->update();
}

// The upper view is left out because IsVolumeShownIn never lets it show the volume.
void SuperimpositionViewWidget::OnVolumeChanged()
{
    for (ViewIndex index : { LowerView, ResultView })
        if (GLWidget* view = GetView(index))
            view->update();
    if (GLWidget* active = GetOwnActiveView())
        active->ApplyViewStateToGeometry();
}

bool SuperimpositionViewWidget::IsVolumeShownIn(const GLWidget* view) const
{
    if (view && view == GetView(UpperView))
        return false;
    // The lower and the result view share the layout's flag, and a null view gets it as well.
    return m_viewState.showVolume;
}

bool SuperimpositionViewWidget::AreObjectsShownIn(const GLWidget* view) const
{
    // The two views that exist to show models ignore the layout's object setting; the lower view
    // and a null view follow the base class.
    if (view && (view == GetView(UpperView) || view == GetView(ResultView)))
        return true;
    return BaseViewWidget::AreObjectsShownIn(view);
}

// Gives the lower end of the type codes a view draws and picks. For the lower view that is 0x20201
// in a comparison, 0x20000 in an ordinary study and 0 in single mode.
unsigned SuperimpositionViewWidget::GetFirstPickType(const GLWidget* view) const
{
    const Studies::Study* study = GetStudy();
    const Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    for (int index = UpperView; index <= ResultView; ++index) {
        if (!view || view != GetView(static_cast<ViewIndex>(index)))
            continue;
        if (study && study->IsComparison())
            return kComparisonRanges[index].first;
        // In single mode nothing is returned here, so the loop runs out and the open range
        // applies. A comparison is decided before this test and so is not affected by the mode.
        if (study && !(scene && ParametersOf(*scene).GetParameters().superimpositionSingleMode))
            return kModelRanges[index].first;
    }
    return 0u;
}

// Must take the same branches as GetFirstPickType, or a view would combine the start of one range
// with the end of another. The upper view gets 0x20200 in a comparison, 0x20000 in an ordinary
// study and no limit in single mode.
unsigned SuperimpositionViewWidget::GetLastPickType(const GLWidget* view) const
{
    const Studies::Study* study = GetStudy();
    const Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    for (int index = UpperView; index <= ResultView; ++index) {
        if (!view || view != GetView(static_cast<ViewIndex>(index)))
            continue;
        if (study && study->IsComparison())
            return kComparisonRanges[index].last;
        if (study && !(scene && ParametersOf(*scene).GetParameters().superimpositionSingleMode))
            return kModelRanges[index].last;
    }
    return kNoUpperLimit;
}

// ---- Pictures ---------------------------------------------------------------------------------

int SuperimpositionViewWidget::GetWidth() const
{
    const GLWidget* upper = GetView(UpperView);
    const GLWidget* result = GetView(ResultView);
    // The upper and the lower view share a column, so only one of them counts towards the width.
    // Before the views are made the size is 0.
    return upper && result ? upper->width() + result->width() : 0;
}

int SuperimpositionViewWidget::GetHeight() const
{
    const GLWidget* result = GetView(ResultView);
    // The result view spans the full height of the layout, while the left column loses some of it
    // to the tool bars and the splitter handle, so the result view sets the height.
    return result ? result->height() : 0;
}

// Places the views edge to edge, leaving out the handles and tool bars. With an upper view of 600
// by 400, the lower view starts at 0, 400 and the result view at 600, 0.
QRect SuperimpositionViewWidget::GetViewRect(const GLWidget* view) const
{
    const GLWidget* upper = GetView(UpperView);
    if (!view || !upper)
        return QRect();
    if (view == upper)
        return QRect(0, 0, view->width(), view->height());
    if (view == GetView(LowerView))
        return QRect(0, upper->height(), view->width(), view->height());
    if (view == GetView(ResultView))
        return QRect(upper->width(), 0, view->width(), view->height());
    // A view that does not belong to this layout gets an empty rectangle, like a null one.
    return QRect();
}

} // namespace Zelk::Components
