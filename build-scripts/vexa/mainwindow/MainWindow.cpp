// The frame: construction, layouts, menus, window state and the updater program.
#include "mainwindow/MainWindow.h"

#include "mainwindow/HistoryCommandMainWindow.h"
#include "mainwindow/MainWindowThreadLoadStudy.h"
#include "mainwindow/MenuStyle.h"
#include "mainwindow/TitleVersion.h"
#include "mainwindow/UserDialogs.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabs/analysis/AnalisysTabWidget.h"
#include "zelk/components/attachments/AttachmentDialogCommands.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/tabs/brackets/BracketsTabWidget.h"
#include "zelk/components/tabs/cephalometry/CephalometryTabWidget.h"
#include "zelk/components/tabs/segmentation/ContourTabWidget.h"
#include "zelk/components/views/CustomViewWidget.h"
#include "zelk/components/volume/DICOMViewWidget.h"
#include "zelk/components/volume/DICOMWidget.h"
#include "zelk/components/window/MyDockWidget.h"
#include "zelk/components/views/DoubleViewWidget.h"
#include "zelk/components/views/FourViewWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/implantlibrary/ImplantInserter.h"
#include "zelk/components/window/ImplantPropertiesToolbar.h"
#include "zelk/components/volume/ImplantViewWidget.h"
#include "zelk/components/views/OcclusionViewWidget.h"
#include "zelk/components/views/OneViewWidget.h"
#include "zelk/components/volume/PanoramicViewWidget.h"
#include "zelk/components/views/SixViewWidget.h"
#include "zelk/components/views/SuperimpositionViewWidget.h"
#include "zelk/geometry/GeometryConfirmation.h"
#include "zelk/components/tabframe/TabVisibility.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistoryNotifier.h"
#include "zelk/history/HistorySet.h"
#include "zelk/opengl/Extensions.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/PackagedInstall.h"
#include "zelk/utils/ProcessUtils.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMenu>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QKeySequence>
#include <QMenuBar>
#include <QSettings>
#include <QStackedLayout>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace Vexa {

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;

// The update program lies beside this one.
constexpr char kUpdaterProgram[] = "ruzuzid";

// The scenes' yes/no questions (removing a tooth, changing a staged set-up) go to the user.
class SceneQuestions final : public Zelk::Geometry::GeometryConfirmation {
public:
    bool Confirm(const std::wstring& title, const std::wstring& text) override
    {
        return UserDialogs::Current().AskYesNo(
            QApplication::activeWindow(), QString::fromStdWString(title), QString::fromStdWString(text));
    }
};

SceneQuestions g_sceneQuestions;

} // namespace

MainWindow::MainWindow()
{
    Zelk::Geometry::GeometryConfirmation::SetDefault(&g_sceneQuestions);
    // A double click in the 3D view adds or edits an attachment through the attachment dialog.
    Zelk::Components::AttachmentDialogCommands::RegisterViewHandler();
    // The CT views' "Add implant" chooses from the implants library.
    Zelk::Implants::ImplantInserter::RegisterForViews();
    Settings& settings = Settings::Instance();
    settings.CreateWorkingDirectories();

    SetApplicationTitle();
    setMinimumSize(800, 700);
    ChooseIconTheme();
    CreateTabs();
    CreateActions();
    InstallHelpKey();
    CreateMenus();
    CreateToolBars();
    ApplySkinIcons();

    m_futureWatcher = new QFutureWatcher<void>(this);
    m_batchFutureWatcher = new QFutureWatcher<void>(this);

    CreateLayouts();
    RestoreWindowState();
    Zelk::OpenGL::Extensions::GetInstance();
    for (QTabBar* bar : findChildren<QTabBar*>()) {
        bar->setDrawBase(false);
        bar->setElideMode(Qt::ElideNone);
    }
    StartUpdater();
    setMouseTracking(true);
    Zelk::History::HistoryNotifier::Instance().SetObserver(this);
    QApplication::setStyle(new MenuStyle);
    ComponentsChanged();
}

MainWindow::~MainWindow()
{
    // QWidget's destructor hands the focus on while this window is no longer a MainWindow.
    QObject::disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    m_implantProperties.reset();
    Zelk::History::HistoryManager::Instance().Clear();
    if (Zelk::History::HistoryNotifier::Instance().GetObserver() == this)
        Zelk::History::HistoryNotifier::Instance().SetObserver(nullptr);
    // The layouts let go of the studies before these go away.
    for (Zelk::Components::BaseViewWidget* layout : LayoutsInDetachOrder())
        layout->SetStudy(nullptr);
    for (Zelk::Components::TabVisibility* tab : m_tabs)
        if (tab)
            tab->SetStudy(nullptr);
    m_study.reset();
    m_comparisonStudy.reset();
    m_storedStudy.reset();
    if (m_loadThread) {
        m_loadThread->wait();
        delete m_loadThread;
        m_loadThread = nullptr;
    }
}

void MainWindow::CreateLayouts()
{
    using namespace Zelk::Components;
    auto* central = new QWidget(this);
    // Made in this order; only the one-view layout, the first page, renders.
    m_layouts[SuperimpositionView] = new SuperimpositionViewWidget(nullptr);
    m_layouts[SixView] = new SixViewWidget(nullptr);
    m_layouts[CustomView] = new CustomViewWidget(nullptr);
    m_layouts[DoubleView] = new DoubleViewWidget(nullptr);
    m_layouts[FourView] = new FourViewWidget(nullptr);
    m_layouts[OcclusionView] = new OcclusionViewWidget(nullptr);
    m_layouts[OneView] = new OneViewWidget(nullptr);
    m_layouts[DicomView] = new DICOMViewWidget(false, true, false, nullptr);
    connect(static_cast<DICOMViewWidget*>(m_layouts[DicomView]), &DICOMViewWidget::CreatePanoramicView, this,
        &MainWindow::CreatePanoramicViewSlot);
    m_centralStack = new QStackedLayout(central);
    // The views keep their places, the patient's sides, whichever way the texts run.
    central->setLayoutDirection(Qt::LeftToRight);
    for (int index = 0; index < LayoutCount; ++index) {
        BaseViewWidget* layout = m_layouts[index];
        layout->SetRenderingEnabled(index == OneView);
        connect(layout, &BaseViewWidget::UpdateComponentsSignal, this, &MainWindow::UpdateComponentsSlot);
        if (index != OneView)
            connect(layout, &BaseViewWidget::ViewDoubleClick, this, &MainWindow::ViewDoubleClickSlot);
        m_centralStack->addWidget(layout);
    }
    m_currentLayout.shown = m_layouts[OneView];
    setCentralWidget(central);
    for (BaseViewWidget* layout : m_layouts)
        layout->SetStudy(nullptr);
}

void MainWindow::RestoreWindowState()
{
    Settings& settings = Settings::Instance();
    if (settings.GetResetSoftwareGUI()) {
        settings.SetResetSoftwareGUI(false);
        return;
    }
    const std::unique_ptr<QSettings> store = settings.OpenStore();
    const QByteArray geometry = store->value(QStringLiteral("geometry")).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    const QByteArray state = store->value(QStringLiteral("state")).toByteArray();
    if (!state.isEmpty())
        restoreState(state, 0);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    QTimer::singleShot(0, this, &MainWindow::WidenTabDock);
    if (!m_outdatedChecked) {
        m_outdatedChecked = true;
        QTimer::singleShot(0, this, &MainWindow::WarnIfOutdated);
    }
}

bool MainWindow::IsOutdatedWarningDue() const
{
    // The package manager owns a packaged copy's versions: its user cannot upgrade it from here.
    return !m_outdatedAnswered && Settings::Instance().IsVersionOutdated() && !Zelk::Utils::PackagedInstall::ThisProgram();
}

void MainWindow::AfterStartBoxes(std::function<void()> next)
{
    if (IsOutdatedWarningDue())
        m_afterStartBoxes.push_back(std::move(next));
    else
        next();
}

void MainWindow::WarnIfOutdated()
{
    if (IsOutdatedWarningDue()) {
        // The window manager places and maximises the window after it shows: the box, which centres
        // itself on the window as it opens, waits until the window has kept its place for a moment.
        constexpr int kSettleMs = 100;
        constexpr int kMostWaits = 20;
        if (frameGeometry() != m_outdatedWindowGeometry && m_outdatedWaits++ < kMostWaits) {
            m_outdatedWindowGeometry = frameGeometry();
            QTimer::singleShot(kSettleMs, this, &MainWindow::WarnIfOutdated);
            return;
        }
        // Title and words are the same in every language.
        UserDialogs::Current().ShowCritical(
            this, QStringLiteral("VERSION"), QStringLiteral("Version you are using is outdated. Please upgrade it!"));
    }
    m_outdatedAnswered = true;
    for (const std::function<void()>& next : std::exchange(m_afterStartBoxes, {}))
        next();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (event->size().width() > event->oldSize().width())
        QTimer::singleShot(0, this, &MainWindow::WidenTabDock);
}

void MainWindow::WidenTabDock()
{
    if (!m_tabDock || !m_tabDock->isVisible() || m_tabDock->isFloating() || !isVisible())
        return;
    const int needed = m_tabDock->sizeHint().width();
    const int current = m_tabDock->width();
    if (current >= needed)
        return;
    const QWidget* views = centralWidget();
    const int spare = views ? std::max(0, views->width() - views->minimumSizeHint().width()) : 0;
    const int width = std::min(needed, current + spare);
    if (width > current)
        resizeDocks({ m_tabDock }, { width }, Qt::Horizontal);
}

void MainWindow::StartUpdater()
{
    if (Settings::Instance().GetDisableUpdate())
        return;
    // Started by absolute path with no arguments and no shell, and only when it is there.
    const std::string folder
        = Zelk::Utils::FileUtils::GetDirectory(Zelk::Utils::FileUtils::GetExecutablePathLocal8Bit());
    const std::string program = folder + kUpdaterProgram;
    if (!QFileInfo(QString::fromLocal8Bit(program.c_str())).isExecutable()) {
        Zelk::Utils::Log("Update program not found: %s", program.c_str());
        return;
    }
    int processId = 0;
    if (!Zelk::Utils::StartProcess(program, &processId, {}, false))
        Zelk::Utils::Log("Update program could not be started: %s", program.c_str());
}

void MainWindow::SetApplicationTitle()
{
    const Settings& settings = Settings::Instance();
    m_title = settings.GetProductTitle() + L" " + tr("version").toStdWString() + L" "
        + TitleVersion(QString::fromStdWString(settings.GetVersionText())).toStdWString();
    QString title = QString::fromStdWString(m_title);
    if (m_study) {
        // The file's name up to its first dot.
        const std::wstring& path = m_study->GetStudyPath().empty() ? m_study->GetSourcePath() : m_study->GetStudyPath();
        const QString name = QFileInfo(QString::fromStdWString(path)).fileName().section(QLatin1Char('.'), 0, 0);
        title += QLatin1Char(' ') + name;
    }
    setWindowTitle(title);
}

// The tabs are pages of one stack, none docked beside another: moving finds no neighbour and keeps
// the order. The analysis tab shows and hides no tip, and the segmentation tab offers no dialog or
// tip, while the window moves tabs.
void MainWindow::MoveTab()
{
    auto* analysis = qobject_cast<Zelk::Components::AnalisysTabWidget*>(m_tabs[AnalysisTab]);
    auto* contour = qobject_cast<Zelk::Components::ContourTabWidget*>(m_tabs[SegmentationTab]);
    if (analysis)
        analysis->SetTabMoving(true);
    if (contour)
        contour->SetTabsReordering(true);
    setUpdatesEnabled(false);
    setUpdatesEnabled(true);
    if (analysis)
        analysis->SetTabMoving(false);
    if (contour)
        contour->SetTabsReordering(false);
}

void MainWindow::MoveTabUp(QWidget* /*tab*/) { MoveTab(); }

void MainWindow::MoveTabDown(QWidget* /*tab*/) { MoveTab(); }

Zelk::Components::BaseViewWidget* MainWindow::GetLayout(int index) const
{
    return index >= 0 && index < LayoutCount ? m_layouts[index] : nullptr;
}

Zelk::Components::BaseViewWidget* MainWindow::GetCurrentLayout() const
{
    return m_centralStack ? qobject_cast<Zelk::Components::BaseViewWidget*>(m_centralStack->currentWidget())
                          : nullptr;
}

void MainWindow::SetCurrentView(Zelk::Components::BaseViewWidget* layout)
{
    if (!layout)
        return;
    for (Zelk::Components::BaseViewWidget* each : m_layouts)
        each->SetRenderingEnabled(each == layout);
    if (m_panoramicLayout)
        m_panoramicLayout->SetRenderingEnabled(m_panoramicLayout == layout);
    if (m_implantLayout)
        m_implantLayout->SetRenderingEnabled(m_implantLayout == layout);
    // A hidden custom layout keeps no pictures and draws no view.
    auto* custom = static_cast<Zelk::Components::CustomViewWidget*>(m_layouts[CustomView]);
    if (m_currentLayout.shown == custom && custom != layout)
        custom->ReleasePanes();
    m_centralStack->setCurrentWidget(layout);
    if (layout == m_layouts[SixView]) {
        layout->EnsureViews();
        // A view whose window the display has not mapped yet cannot take the focus.
        // The keyboard goes to the active view; focusing another would make that one active.
        QWidget* first = layout->GetViewState().activeGLWidget;
        if (first && first->windowHandle() && first->windowHandle()->isExposed())
            first->setFocus(Qt::OtherFocusReason);
    } else if (layout == custom) {
        custom->UpdateLayoutFromStudy();
    }
    layout->OnShow();
    m_currentLayout.shown = layout;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_colorWindow)
        m_colorWindow->hide();
    if (!CanCloseStudy()) {
        event->ignore();
        return;
    }
    // The tab's help picture and results table are windows of their own.
    if (auto* tab = qobject_cast<Zelk::Components::CephalometryTabWidget*>(m_tabs[CephalometryTab]))
        tab->HideFloatingWindows();
    if (auto* tab = qobject_cast<Zelk::Components::BracketsTabWidget*>(m_tabs[IPATab]))
        tab->HidePositionHelper();
    // The study goes first: the layout written below is the one of an empty window.
    if (m_study)
        SetCurrentStudy(nullptr, 0);
    const std::unique_ptr<QSettings> store = Settings::Instance().OpenStore();
    if (m_tabDock)
        store->setValue(QStringLiteral("dockGeometry"), m_tabDock->saveGeometry());
    store->setValue(QStringLiteral("geometry"), saveGeometry());
    store->setValue(QStringLiteral("state"), saveState(0));
    Settings::Instance().SaveSettings();
    emit CloseClicked();
    event->accept();
}

void MainWindow::ExitActionTriggered() { close(); }

void MainWindow::UpdateComponentsSlot() { ComponentsChanged(); }

void MainWindow::GetCurrentLayoutState(QPointer<Zelk::Components::BaseViewWidget>& shown, int& second) const
{
    shown = m_currentLayout.shown;
    second = m_currentLayout.second;
}

void MainWindow::SetCurrentLayoutState(Zelk::Components::BaseViewWidget* shown, int second)
{
    m_currentLayout.second = second;
    SetCurrentView(shown);
}

void MainWindow::ViewDoubleClickSlot(Zelk::Components::GLWidget* view)
{
    auto* one = static_cast<Zelk::Components::OneViewWidget*>(m_layouts[OneView]);
    if (!view || GetCurrentLayout() == one)
        return;
    // The switch and the camera are one undo step.
    auto* set = new Zelk::History::HistorySet;
    set->AddCommand(new Zelk::History::Components::HistoryCommandMainWindow(set, this, 1));
    SetCurrentView(one);
    one->CopyCameraFrom(view, set);
    Zelk::History::HistoryManager::Instance().AddHistorySet(set);
    ComponentsChanged();
}

void MainWindow::FocusChangedSlot(QWidget* oldWidget, QWidget* /*newWidget*/)
{
    if (oldWidget)
        Zelk::History::HistoryManager::Instance();
}

} // namespace Vexa
