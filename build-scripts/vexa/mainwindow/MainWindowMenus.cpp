// The right-panel tabs, the menu bar, the tool bars and the tab dock.
#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabs/aligners/AlignersTabWidget.h"
#include "zelk/components/tabs/analysis/AnalisysTabWidget.h"
#include "zelk/components/tabs/arches/ArchesTabWidget.h"
#include "zelk/components/tabs/autosetup/AutoSetupTabWidget.h"
#include "zelk/components/tabs/guide/GuideTabWidget.h"
#include "zelk/components/tabs/interview/InterviewTabWidget.h"
#include "zelk/components/tabs/brackets/BracketsTabWidget.h"
#include "zelk/components/tabs/cephalometry/CephalometryTabWidget.h"
#include "zelk/components/tabs/russiancard/RusianPluginTabWidget.h"
#include "zelk/components/tabs/segmentation/ContourTabWidget.h"
#include "zelk/components/controls/IconWithDisabledState.h"
#include "zelk/components/window/ImplantPropertiesActionsGenerator.h"
#include "zelk/components/window/ImplantPropertiesToolbar.h"
#include "zelk/components/tabs/implants/ImplantsTabWidget.h"
#include "zelk/components/tabs/measurements/MeasurementsTabWidget.h"
#include "zelk/components/tabs/motion/MotionTabWidget.h"
#include "zelk/components/window/MyDockWidget.h"
#include "zelk/components/window/MyToolbar.h"
#include "zelk/components/tabs/notes/NotesTabWidget.h"
#include "zelk/components/tabframe/Objects3DTabActionsGenerator.h"
#include "zelk/components/tabs/objects/Objects3DTabWidget.h"
#include "zelk/components/views/PaneNoteEditor.h"
#include "zelk/components/tabs/pictures/PictureTabWidget.h"
#include "zelk/components/tabs/surgery/SurgeryTabWidget.h"
#include "zelk/components/tabs/wafer/WaferTabWidget.h"
#include "zelk/components/window/ToolBarGenerator.h"
#include "zelk/components/tabs/vectors/VectorsTabWidget.h"
#include "zelk/components/tabs/articulator/VirtualArticulatorTabWidget.h"
#include "zelk/utils/MenuMnemonics.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace Vexa {

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;
using Action = MainWindow::Action;
// A separator in a list of menu or tool-bar entries.
constexpr Action kSeparator = Action::Count;

// Appends commands and separators, in list order, to a menu or a tool bar; callers call it several
// times on one target to build it in stages. The QAction objects are shared, not copied: Undo in
// the Edit menu and Undo on the edit tool bar are one action, so disabling or hiding it in one
// place does so in the other. On a target that is neither a menu nor a tool bar, separators are
// dropped but actions are still added.
void AddEntries(QWidget* target, const MainWindow& window, std::initializer_list<Action> entries)
{
    for (const Action entry : entries) {
        if (entry == kSeparator) {
            // addSeparator is not part of QWidget, so the target has to be cast to the type that
            // offers it.
            if (auto* menu = qobject_cast<QMenu*>(target))
                menu->addSeparator();
            else if (auto* bar = qobject_cast<QToolBar*>(target))
                bar->addSeparator();
            // kSeparator is the enum's Count value and names no command, so it must not reach
            // GetAction.
            continue;
        }
        // Adding a command this build does not make adds nothing.
        if (QAction* action = window.GetAction(entry))
            target->addAction(action);
    }
}

} // namespace

// Builds the pages of the right panel and puts them in a stack. It has to run before CreateMenus,
// which tests the measurements tab to decide on two menus, and before CreateToolBars, which
// connects to the stack, lays it out in the dock and matches buttons to pages.
void MainWindow::CreateTabs()
{
    using namespace Zelk::Components;
    // Made without a parent because its place does not exist yet; the layout that CreateToolBars
    // builds inside the tab dock adopts it.
    m_tabStack = new QStackedWidget(nullptr);
    // setDockOptions replaces the whole set of options, while setDockNestingEnabled adds one flag
    // to it. The two calls must stay in this order, or the nesting flag would be lost.
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks | QMainWindow::ForceTabbedDocks
        | QMainWindow::VerticalTabs);
    setDockNestingEnabled(true);
    setTabPosition(Qt::RightDockWidgetArea, QTabWidget::East);
    setTabPosition(Qt::LeftDockWidgetArea, QTabWidget::West);
    setTabPosition(Qt::BottomDockWidgetArea, QTabWidget::South);

    // Default-constructed flags are empty, so each tab is a plain child widget and not a window of
    // its own.
    const Qt::WindowFlags none;
    m_tabs[PicturesTab] = new PictureTabWidget(tr("Pictures"), this, none);
    m_tabs[Objects3DTab] = new Objects3DTabWidget(tr("Objects 3D"), this, none);
    // Kept in a variable of its own type, because m_tabs holds the tabs as TabVisibility pointers
    // and SetObjectActions belongs to the vectors tab. The objects tab has to be in m_tabs
    // already, since the block below takes its actions from it.
    auto* vectors = new VectorsTabWidget(tr("Vectors"), this, none);
    m_tabs[VectorsTab] = vectors;
    {
        // The object commands of the vectors tree act on the scene's selected object through the objects tab.
        Zelk::ApplicationSettings::Objects3DTabActionsGeneratorImpl borrowed(m_tabs[Objects3DTab]);
        // The actions are looked up by fixed English keys, not by translated text, so these
        // strings must match the generator's names and must not be wrapped in tr().
        vectors->SetObjectActions(borrowed.GetAction("Change object name"), borrowed.GetAction("Change object color"),
            borrowed.GetAction("Remove object"));
    }
    m_tabs[AutoSetupTab] = new AutoSetupTabWidget(tr("Auto setup"), this, none);
    m_tabs[ArticulatorTab] = new VirtualArticulatorTabWidget(tr("Articulator"), this, none);
    m_tabs[AnalysisTab] = new AnalisysTabWidget(tr("Analysis"), this, none);
    // The typed pointer is needed for the connect below: the signal is declared by the concrete
    // tab, not by the base type stored in m_tabs. The segmentation tab is handled in the same way.
    auto* ipa = new BracketsTabWidget(tr("IPA"), this, none);
    m_tabs[IPATab] = ipa;
    connect(ipa, &BracketsTabWidget::SendModelOnServer, this, &MainWindow::UploadIPAModel);
    m_tabs[MotionTab] = new MotionTabWidget(tr("MotionBar"), this, none);
    m_tabs[CephalometryTab] = new CephalometryTabWidget(tr("Cephalometry"), this, none);
    auto* contour = new ContourTabWidget(tr("Teeth Segmentation"), this, none);
    m_tabs[SegmentationTab] = contour;
    connect(contour, &ContourTabWidget::claerAligners, this, &MainWindow::ClearAligners);
    m_tabs[AlignersTab] = new AlignersTabWidget(tr("Aligners"), this, none);
    m_tabs[NotesTab] = new NotesTabWidget(tr("Notes"), this, none);
    // The note panes of the custom views edit their note with the notes tab's dialog.
    PaneNoteEditor::Set(&NotesTabWidget::EditNoteByDialog);
    m_tabs[ArchesTab] = new ArchesTabWidget(tr("Arches"), this, none);
    m_tabs[MeasurementsTab] = new MeasurementsTabWidget(tr("Measurements"), this, none);
    m_tabs[RusianTab] = new RusianPluginTabWidget(tr("Clinical card"), this, none);
    m_tabs[InterviewTab] = new InterviewTabWidget(tr("Interview"), this, none);
    m_tabs[GuideTab] = new GuideTabWidget(tr("Guide"), this, none);
    // The surgery cut is reached only from here, so the tab is placed although no menu asks for it.
    m_tabs[SurgeryTab] = new SurgeryTabWidget(tr("Surgery"), this, none);
    // The wafer job likewise.
    m_tabs[WaferTab] = new WaferTabWidget(tr("Wafer"), this, none);

    // The model-analysis tab of the list is never made.
    m_tabList = { m_tabs[Objects3DTab], m_tabs[AnalysisTab], m_tabs[ArchesTab], m_tabs[MeasurementsTab],
        m_tabs[NotesTab], m_tabs[ArticulatorTab], m_tabs[PicturesTab], m_tabs[SegmentationTab], m_tabs[AlignersTab],
        m_tabs[CephalometryTab], m_tabs[RusianTab], m_tabs[VectorsTab], m_tabs[AutoSetupTab],
        m_tabs[InterviewTab], m_tabs[IPATab], m_tabs[MotionTab], m_tabs[GuideTab], m_tabs[SurgeryTab], m_tabs[WaferTab] };
    // addWidget moves each tab from the window into the stack, which owns it from here on. The
    // first page added to an empty stack becomes the current one, so the objects tab, first in
    // m_tabList, is current when this loop ends.
    for (TabVisibility* tab : m_tabList)
        m_tabStack->addWidget(tab);
    CreateFilterTab();
    CreateImplantsTab();
}

// Builds the menu bar from actions that must exist already, since a command for which GetAction
// returns null is silently left out. Entries appear in the order of the calls, so moving a call
// moves its entries on screen.
void MainWindow::CreateMenus()
{
    // When set, the File menu leaves out the entries that start or load another model and the list
    // of last opened files. CreateToolBars makes the same test for its two load buttons, so the
    // two places should change together.
    const bool caller = Settings::Instance().StartedWithHandOverFile;
    QMenuBar* bar = menuBar();
    // Adds a menu to the bar or a submenu to a menu. A parent that is not a QMenuBar is cast to
    // QMenu unchecked, so only these two types may be passed. The object name is a fixed string,
    // independent of the translated title.
    const auto addMenu = [](QWidget* parent, const QString& title, const char* name) {
        QMenu* menu = qobject_cast<QMenuBar*>(parent) ? static_cast<QMenuBar*>(parent)->addMenu(title)
                                                      : static_cast<QMenu*>(parent)->addMenu(title);
        menu->setObjectName(QLatin1String(name));
        return menu;
    };

    m_fileMenu = addMenu(bar, tr("&File"), "FileMenu");
    if (!caller)
        AddEntries(m_fileMenu, *this, { Action::NewModelFile, Action::LoadZELKFile, Action::LoadZELKFileForComparison,
            kSeparator });
    // The import actions are inserted by their own methods between two AddEntries calls, which is
    // what places them after the load commands and before the save commands.
    CreateModelImportActions(m_fileMenu);
    CreateImageImportActions(m_fileMenu);
    AddEntries(m_fileMenu, *this, { Action::SaveStudy, Action::SaveStudyAs, Action::ModelProperties, kSeparator,
        Action::CloseStudy, kSeparator });
    // The group hangs on the Export command as a whole. Without this test a build lacking Export
    // would still get the closing separator, right after the one that follows CloseStudy.
    if (GetAction(Action::Export))
        AddEntries(m_fileMenu, *this, { Action::Export, Action::ExportVisibleObjectsSeperately, kSeparator });
    AddEntries(m_fileMenu, *this, { Action::LoadArticulatorFile, kSeparator, Action::PrintView, Action::PrintViewWhite,
        Action::PrintOcclusion });
    QMenu* print = addMenu(m_fileMenu, tr("Print model 1:1"), "PrintMenu");
    AddEntries(print, *this, { Action::Print1To1Front, Action::Print1To1Left, Action::Print1To1Right,
        Action::Print1To1Top, Action::Print1To1Bottom });
    AddEntries(m_fileMenu, *this, { Action::PrintDrillGuide, Action::PrintSurgicalGuide });
    AddEntries(m_fileMenu, *this, { kSeparator, Action::OpenPersonalDialog, Action::LockStudy });
    if (!caller)
        AddEntries(m_fileMenu, *this, { kSeparator, Action::LastOpenedModel0, Action::LastOpenedModel1,
            Action::LastOpenedModel2, Action::LastOpenedModel3 });
    AddEntries(m_fileMenu, *this, { kSeparator, Action::ImportCefalometry, Action::ExportCefalometry,
        Action::DeleteCefalometry, kSeparator, Action::Exit });

    AddEntries(addMenu(bar, tr("&Edit"), "EditMenu"), *this, { Action::Undo, Action::Redo, Action::ClearHistory });
    AddEntries(addMenu(bar, tr("M&ovement"), "MovementMenu"), *this, { Action::TranslateView, Action::RotateView,
        Action::ScaleView, Action::PickPoint, kSeparator, Action::TranslateObject, Action::RotateObject,
        Action::TranslatePivot, Action::ScaleObject });

    QMenu* view = addMenu(bar, tr("&View"), "ViewMenu");
    AddEntries(view, *this, { Action::SixView, Action::CustomView, Action::SuperimpositionView, Action::FourView,
        Action::OneView, Action::OcclusionView, Action::DoubleView, Action::DicomView, Action::PanoramicView,
        Action::ImplantView, kSeparator,
        Action::PerspectiveOrIsometricView,
        Action::StereoView, kSeparator });
    AddEntries(addMenu(view, tr("Current view"), "CurrentViewMenu"), *this, { Action::ResetView, Action::FrontView,
        Action::BackView, Action::LeftView, Action::RightView, Action::TopView, Action::BottomView });
    AddEntries(view, *this, { kSeparator, Action::ShowGrid, Action::BothJaw, Action::UpperJaw, Action::LowerJaw,
        Action::HideBases, Action::HideLeft, Action::HideRight, Action::ShowRTGGlobal });

    // The Planes and Measurements menus exist only when the measurements tab was made. Without
    // that tab the bar goes straight from View to Tools.
    if (m_tabs[MeasurementsTab]) {
        QMenu* planes = addMenu(bar, tr("&Planes"), "PlanesMenu");
        AddEntries(planes, *this, { Action::HorizontalPlane, Action::SagittalPlane, Action::FrontalPlane, kSeparator,
            Action::MovePlaneAnteriorly, Action::MovePlaneAnteriorlySmall, Action::MovePlanePosteriorly,
            Action::MovePlanePosteriorlySmall, kSeparator });
        AddEntries(addMenu(planes, tr("Section"), "SectionMenu"), *this, { Action::SectionByPlane,
            Action::InverseSection, Action::ResetSection });
        AddEntries(addMenu(bar, tr("Mea&surements"), "MeasurementsMenu"), *this, { Action::PointToPointMeasurement,
            Action::PointToPlaneMeasurement, Action::AngleMeasurement, Action::SegmentMeasurement, kSeparator,
            Action::PlaneToPlaneMeasurement, kSeparator, Action::OverbiteMeasurement, Action::OverjetMeasurement,
            kSeparator, Action::ProjectOnPlane, kSeparator, Action::PrintMeasurements, kSeparator,
            Action::SetupSuperimposition });
    }

    QMenu* tools = addMenu(bar, tr("&Tools"), "ToolsMenu");
    AddEntries(tools, *this, { Action::TakePicture });
    // Only the laboratory's own installations have the order server's account.
    if (QAction* management = GetAction(Action::OpenFTPManagementDialog)) {
        // The command is added in any case and then shown or hidden, so its place in the menu is
        // fixed. setVisible acts on the shared action and so on every menu or bar that holds it.
        tools->addAction(management);
        management->setVisible(IsOrderServerSetUp());
    }
    AddEntries(tools, *this, { kSeparator, Action::GenerateXML, kSeparator, Action::ShowOclussion,
        Action::ShowOclussionOnlyContact, Action::UpdateOclussion, kSeparator, Action::ShowColorWindow, kSeparator });
    AddEntries(addMenu(tools, tr("&Skin"), "SkinMenu"), *this, { Action::SkinDark, Action::SkinLight });
    AddEntries(tools, *this, { Action::ApplicationSettings, Action::LanguageChanging, Action::ShortcutsSettings });

    QMenu* window = addMenu(bar, tr("&Window"), "WindowMenu");
    AddEntries(window, *this, { Action::HideShow, kSeparator });
    // Left empty here: its entries are the show and hide actions of the dock and the tool bars,
    // which exist only after CreateToolBars, and that method fills the menu at its end.
    m_toolbarsMenu = addMenu(window, tr("Toolbars"), "ToolbarsMenu");
    AddEntries(window, *this, { kSeparator, Action::ResetSoftwareGUI, kSeparator, Action::ShowAllTabs });

    m_modelsMenu = addMenu(bar, tr("&Manage models"), "ModelsMenu");
    // The connection is made on the menu and not on single entries, so entries can be replaced
    // later without connecting each new one.
    connect(m_modelsMenu, &QMenu::triggered, this, &MainWindow::GeometryIndexChanged);
    bar->setMouseTracking(true);
    // Called once the menu exists and its signal is connected, to fill it for the first time.
    RebuildModelsMenu();

    // This one is a command placed directly on the bar, not a menu. It stands between the models
    // menu and Help, and the bar simply closes up when the action was not made.
    if (QAction* account = GetAction(Action::OpenAccountWindow))
        bar->addAction(account);
    AddEntries(addMenu(bar, tr("&Help"), "HelpMenu"), *this, { Action::Help, Action::SendFeedback, Action::About });

    // Every menu's entries get Alt letters of their own in every language, but for the models menu,
    // whose entries are the models' names, and the last opened files, whose entries are the paths
    // that opening them reads.
    for (QMenu* menu : bar->findChildren<QMenu*>())
        if (menu != m_modelsMenu)
            Zelk::Utils::MenuMnemonics::Install(menu);
    for (Action entry : { Action::LastOpenedModel0, Action::LastOpenedModel1, Action::LastOpenedModel2, Action::LastOpenedModel3 })
        if (QAction* action = GetAction(entry))
            Zelk::Utils::MenuMnemonics::KeepPlain(action);
}

// Builds the tool bars and the dock with the tab buttons and pages. It relies on CreateTabs for
// the pages and on CreateMenus for m_toolbarsMenu, which is tested for null before it is filled.
// It appends to m_tabActions and addresses the entries by position, so that list must be empty on
// entry.
void MainWindow::CreateToolBars()
{
    using namespace Zelk::Components;
    const Settings& settings = Settings::Instance();
    // One setting gives both sides, so the icons are square; a value of 32 gives 32 by 32. The tab
    // selector starts with this size too but is given its own further down.
    const QSize iconSize(settings.GetToolBarIconSize(), settings.GetToolBarIconSize());
    // Fixed object names: the saved window state finds its tool bars again in every language.
    const auto makeBar = [&](const QString& title, const char* name) {
        auto* bar = new MyToolbar(title);
        bar->setIconSize(iconSize);
        bar->setObjectName(QLatin1String(name));
        return bar;
    };
    m_editToolBar = makeBar(tr("Edit"), "First toolbar");
    m_viewsToolBar = makeBar(tr("Views"), "Second toolbar");
    m_modelsToolBar = makeBar(tr("Models"), "Third toolbar");

    // The edit bar is filled in several steps, and the order of the steps is the order of the
    // buttons: loading, saving and undo, then rotate view, pan, zoom, and last the pick and object
    // tools.
    if (!settings.StartedWithHandOverFile)
        AddEntries(m_editToolBar, *this, { Action::LoadZELKFile, Action::LoadZELKFileForComparison });
    AddEntries(m_editToolBar, *this, { Action::SaveStudy, Action::Undo, Action::Redo });
    AddEntries(m_viewsToolBar, *this, { Action::SuperimpositionView, Action::CustomView, Action::SixView,
        Action::FourView, Action::DoubleView, Action::OneView, Action::DicomView, Action::PanoramicView,
        Action::ImplantView, kSeparator, Action::OcclusionView,
        Action::ShowOclussion, Action::ShowCollision, kSeparator, Action::HideBases, Action::HideLeft,
        Action::HideRight, Action::BothJaw, Action::UpperJaw, Action::LowerJaw, Action::ShowOrginalColors,
        Action::HideNotOrginal });
    AddEntries(m_editToolBar, *this, { Action::RotateView });
    // Pan and zoom are added as button widgets because the popup mode, with its separate arrow
    // part, is set on the button and not on an action. A click on the main part still triggers the
    // default action, which is the same one the Movement menu holds.
    m_panButton = new QToolButton(this);
    m_panButton->setDefaultAction(GetAction(Action::TranslateView));
    m_panButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_editToolBar->addWidget(m_panButton);
    m_zoomButton = new QToolButton(this);
    m_zoomButton->setDefaultAction(GetAction(Action::ScaleView));
    m_zoomButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_editToolBar->addWidget(m_zoomButton);
    AddEntries(m_editToolBar, *this, { Action::PickPoint, Action::RotateObject, Action::TranslateObject,
        Action::TranslatePivot, Action::ScaleObject });
    AddEntries(m_modelsToolBar, *this, { Action::FrontView, Action::BackView, Action::LeftView, Action::RightView,
        Action::TopView, Action::BottomView, kSeparator, Action::ResetView, Action::HideShow,
        Action::ShowBracketsOnWires, Action::ShowGingiva });
    // Starts disabled. ShowTabWithTitle enables it when its setupStep argument is true, as for the
    // Auto setup and Setup tabs, and disables it when another tab is shown through that method.
    m_finalPositionAction = new QAction(
        CreateIconWithDisabledState(settings.GetLayoutResourcePath(QStringLiteral("toolbar/begin_position.png"))),
        tr("Final position"), this);
    m_finalPositionAction->setObjectName(QStringLiteral("Final position"));
    m_finalPositionAction->setCheckable(true);
    m_finalPositionAction->setChecked(false);
    m_finalPositionAction->setEnabled(false);
    // triggered is sent when the user activates the action but not when code calls setChecked, so
    // the check mark can be updated by the program without running the slot.
    connect(m_finalPositionAction, &QAction::triggered, this, &MainWindow::SetupStepActionTriggered);
    m_modelsToolBar->addAction(m_finalPositionAction);
    for (QToolBar* bar : { m_editToolBar, m_viewsToolBar, m_modelsToolBar }) {
        // Window opacity applies to a widget only while it is a window. The bar has no parent yet
        // at this point; once addToolBar makes it a child of the main window the call would have
        // no effect, so it comes first.
        bar->setWindowOpacity(0.5);
        addToolBar(Qt::TopToolBarArea, bar);
        bar->setAllowedAreas(Qt::AllToolBarAreas);
    }
    // The implant properties tool bar stands on a row of its own; its owner makes the five commands
    // the generator connects to it.
    addToolBarBreak(Qt::TopToolBarArea);
    {
        using namespace Zelk::ApplicationSettings;
        ToolBarGeneratorImpl generator(this, std::make_shared<ImplantPropertiesActionsGenerator>(this));
        // The smart pointer takes over the returned object, which therefore outlives the local
        // generator. The result may be null, hence the tests here and where the Toolbars menu is
        // filled.
        m_implantProperties.reset(generator.CreateImplantPropertiesToolBar());
    }
    if (QToolBar* bar = m_implantProperties ? m_implantProperties->toolBar : nullptr)
        bar->setAllowedAreas(Qt::AllToolBarAreas);

    // Made by the same helper as the other bars but never passed to addToolBar: it becomes a
    // column of buttons inside the tab dock.
    m_tabSelector = makeBar(QString(), "ToolbarWithIcon");
    // One row for each tab button. The text serves twice: translated as the label, and
    // untranslated as the action's object name. The order of the rows must match the enum below
    // the loop, because m_tabActions is indexed with it. The last three rows share
    // ShowTabActionTriggered, which finds its tab from the action's data; the others have slots of
    // their own.
    const struct {
        const char* text;
        const char* icon;
        const char* themeIcon; // standard name, empty: text only
        int tab; // TabCount: no tab to show
        void (MainWindow::*slot)();
    } selections[] = {
        { QT_TR_NOOP("Object 3D"), "tab_object3d", "insert-object", Objects3DTab, &MainWindow::ShowTabObject3DActionTriggered },
        { QT_TR_NOOP("Vectors"), "tab_vectors", "go-jump", VectorsTab, &MainWindow::ShowTabVectorsActionTriggered },
        { QT_TR_NOOP("Auto setup"), "tab_autosetup", "system-run", AutoSetupTab, &MainWindow::ShowTabAutoSetupActionTriggered },
        { QT_TR_NOOP("Analysis"), "tab_analysis", "x-office-spreadsheet", AnalysisTab, &MainWindow::ShowTabAnalysisActionTriggered },
        { QT_TR_NOOP("Notes"), "tab_notes", "accessories-text-editor", NotesTab, &MainWindow::ShowTabNotesActionTriggered },
        { QT_TR_NOOP("Measurement"), "tab_measurement", "accessories-calculator", MeasurementsTab, &MainWindow::ShowTabMeasurementActionTriggered },
        { QT_TR_NOOP("Arches"), "tab_arches", "", ArchesTab, &MainWindow::ShowTabArchesActionTriggered },
        { QT_TR_NOOP("Articulator"), "tab_articulator", "", ArticulatorTab, &MainWindow::ShowTabArticulatorActionTriggered },
        { QT_TR_NOOP("Pictures"), "tab_pictures", "image-x-generic", PicturesTab, &MainWindow::ShowTabPicturesActionTriggered },
        { QT_TR_NOOP("Setup"), "tab_setup", "edit-cut", SegmentationTab, &MainWindow::ShowTabSetupActionTriggered },
        { QT_TR_NOOP("Aligners"), "tab_aligner", "", AlignersTab, &MainWindow::ShowTabAlignersActionTriggered },
        { QT_TR_NOOP("Cefalometry"), "tab_cefalometry", "x-office-drawing", CephalometryTab, &MainWindow::ShowTabCefalometryActionTriggered },
        { QT_TR_NOOP("IPA"), "tab_ipa", "", IPATab, &MainWindow::ShowTabIPAActionTriggered },
        { QT_TR_NOOP("MotionBar"), "tab_motion", "media-playback-start", MotionTab, &MainWindow::ShowTabMotionActionTriggered },
        { QT_TR_NOOP("RUS"), "tab_rus", "", RusianTab, &MainWindow::ShowTabRusActionTriggered },
        { QT_TR_NOOP("Interview"), "tab_interview", "x-office-address-book", InterviewTab,
            &MainWindow::ShowInterviewActionTriggered },
        { QT_TR_NOOP("Guide"), "tab_guide", "help-contents", GuideTab, &MainWindow::ShowTabGuideActionTriggered },
        { QT_TR_NOOP("Surgery"), "tab_surgery", "", SurgeryTab, &MainWindow::ShowTabActionTriggered },
        { QT_TR_NOOP("Wafer"), "tab_wafer", "", WaferTab, &MainWindow::ShowTabActionTriggered },
        { QT_TR_NOOP("Implants"), "tab_implants", "", ImplantsTab, &MainWindow::ShowTabActionTriggered },
    };
    for (const auto& selection : selections) {
        // The table gives only the base name: "tab_notes" becomes
        // ":/resources/tabs/tab_notes.png". If the icon comes back null, the Notes button tries
        // the theme icon "accessories-text-editor"; Arches has no theme name and then shows its
        // text alone.
        QIcon icon = CreateIconWithDisabledState(
            QStringLiteral(":/resources/tabs/%1.png").arg(QLatin1String(selection.icon)));
        if (icon.isNull() && selection.themeIcon[0] != '\0')
            icon = QIcon::fromTheme(QLatin1String(selection.themeIcon));
        auto* action = new QAction(icon, tr(selection.text), this);
        action->setObjectName(QLatin1String(selection.text));
        action->setCheckable(true);
        // The tab index travels with the action. MarkShownTabButton uses it to find the button of
        // a page, and ShowTabActionTriggered to find the page of a button.
        action->setData(selection.tab);
        // Connected to triggered, not toggled: MarkShownTabButton checks buttons from code, and
        // with toggled that would run the show slot again.
        connect(action, &QAction::triggered, this, selection.slot);
        m_tabActions.push_back(action);
    }
    // Positions in m_tabActions, in the row order of the table above. They are not the tab
    // indexes: Notes is 4 here because it is the fifth row, whatever value NotesTab has. A new row
    // needs a new name at the same position.
    enum { Objects, Vectors, AutoSetup, Analysis, Notes, Measurement, Arches, Articulator, Pictures, Setup,
        Aligners, Cefalometry, IPA, Motion, Rus, Interview, Guide, Surgery, Wafer, Implants };
    // Hidden and not left out, so the positions of the later buttons stay valid. The tab itself
    // remains in the stack and can still be shown by code.
    m_tabActions[AutoSetup]->setVisible(false);
    // The implants tab moves its implants with the window's object tools and prints the drill guide.
    if (auto* implants = qobject_cast<ImplantsTabWidget*>(m_tabs[ImplantsTab])) {
        std::vector<QAction*> commands;
        for (const Action id : { Action::RotateObject, Action::TranslateObject, Action::TranslatePivot,
                 Action::PrintDrillGuide })
            if (QAction* action = GetAction(id))
                commands.push_back(action);
        implants->AddToolBarActions(commands);
    }
    auto* group = new QActionGroup(m_tabSelector);
    // This list sets the order of the buttons on screen, which differs from the table's: Vectors,
    // second in the table, comes after IPA here.
    for (const int item : { Objects, Analysis, Notes, Measurement, Arches, Articulator, Pictures, Setup, Aligners,
             Cefalometry, Rus, IPA, Vectors, AutoSetup, Interview, Guide, Surgery, Wafer, Implants })
        m_tabSelector->addAction(m_tabActions[item]);
    // The order in the group does not show; what counts is membership. A tab action left out here
    // would stay lit next to the button of another tab.
    for (const int item : { Objects, Vectors, AutoSetup, Analysis, Notes, Measurement, Arches, Articulator, Pictures,
             Setup, Aligners, Cefalometry, Rus, IPA, Interview, Guide, Surgery, Wafer, Implants })
        group->addAction(m_tabActions[item]);
    // Motion is in neither list and is added here, after all the others, so it is the last button
    // of the column.
    m_tabSelector->addAction(m_tabActions[Motion]);
    group->addAction(m_tabActions[Motion]);
    group->setExclusive(true);
    m_tabSelector->setOrientation(Qt::Vertical);
    // Each button names its tab; the picture, where the theme has one, stands above the name, small
    // enough for all the buttons to fit the dock's height.
    m_tabSelector->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Replaces the size that makeBar took from the settings, so the tab buttons do not grow with
    // the tool-bar icon setting.
    m_tabSelector->setIconSize(QSize(24, 24));
    // Tabs are brought to front by their buttons and by commands alike: the button follows the page.
    connect(m_tabStack, &QStackedWidget::currentChanged, this, &MainWindow::MarkShownTabButton);
    // The stack already has its pages, and their currentChanged signals were sent before the
    // connection above existed. Without this direct call no button would be lit until the first
    // change of page.
    MarkShownTabButton();

    m_tabDock = new MyDockWidget(tr("Tabs"), nullptr);
    m_tabDock->setObjectName(QStringLiteral("Tabs"));
    m_tabDock->setMinimumWidth(400);
    // Set while the dock has no parent and is still a window, for the same reason as with the tool
    // bars.
    m_tabDock->setWindowOpacity(0.7);
    // The dock in the window first, then the pages into it: a widget moved to another parent under
    // the program's style sheet has its whole tree styled again, and the pages are most of the window.
    addDockWidget(Qt::RightDockWidgetArea, m_tabDock);
    // The selector and the page stack stand side by side. The outer layout has no margins, so the
    // buttons reach the dock's edge, while the inner widget keeps the default margins around the
    // pages.
    auto* outer = new QWidget(m_tabDock);
    auto* outerLayout = new QHBoxLayout(outer);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    outerLayout->addWidget(m_tabSelector);
    auto* inner = new QWidget(outer);
    auto* innerLayout = new QVBoxLayout(inner);
    innerLayout->addWidget(m_tabStack);
    outerLayout->addWidget(inner);
    // Qt requires the widget to have its layout before it is handed to setWidget, or it may not
    // become visible, so this comes after all the layout calls.
    m_tabDock->setWidget(outer);
    const std::unique_ptr<QSettings> store = Settings::Instance().OpenStore();
    // With nothing stored the value is an empty byte array; restoreGeometry rejects it by
    // returning false and the dock keeps its default geometry.
    m_tabDock->restoreGeometry(store->value(QStringLiteral("dockGeometry"), QByteArray()).toByteArray());

    if (m_toolbarsMenu) {
        // clear deletes only actions that the menu itself owns, such as an earlier separator. The
        // toggle actions belong to the dock and the bars, so they survive and are added again.
        m_toolbarsMenu->clear();
        // toggleViewAction keeps its check mark in step with the widget, so the menu is also right
        // after the dock is closed by its own button or by HideShowActionTriggered.
        m_toolbarsMenu->addAction(m_tabDock->toggleViewAction());
        m_toolbarsMenu->addSeparator();
        for (QToolBar* bar : { m_editToolBar, m_viewsToolBar, m_modelsToolBar })
            m_toolbarsMenu->addAction(bar->toggleViewAction());
        if (QToolBar* bar = m_implantProperties ? m_implantProperties->toolBar : nullptr)
            m_toolbarsMenu->addAction(bar->toggleViewAction());
    }
}

// Makes the lit tab button match the stack's current page. If the Notes page is shown while Object
// 3D is lit, the loop first remembers Object 3D, then reaches Notes and checks it, and the
// exclusive group clears Object 3D. The remembered action is used only when no button matches the
// page.
void MainWindow::MarkShownTabButton()
{
    const QWidget* shown = m_tabStack ? m_tabStack->currentWidget() : nullptr;
    QAction* checked = nullptr;
    for (QAction* action : m_tabActions) {
        const int index = action->data().toInt();
        // The range test comes before the array access. The null test on the entry keeps a tab
        // that was not made from matching when the stack has no current page, as both pointers
        // would then be null.
        if (index >= 0 && index < TabCount && m_tabs[index] && m_tabs[index] == shown) {
            action->setChecked(true);
            return;
        }
        if (action->isChecked())
            checked = action;
    }
    // A page without a button of its own: no button stays lit.
    if (checked)
        checked->setChecked(false);
}

// Shared slot for buttons without a slot of their own. It depends on sender(), so it works only
// when called through a signal from a QAction; a direct call gets TabCount as index and ends in
// NotAvailableActionTriggered.
void MainWindow::ShowTabActionTriggered()
{
    const auto* action = qobject_cast<QAction*>(sender());
    const int index = action ? action->data().toInt() : TabCount;
    if (index < 0 || index >= TabCount) {
        NotAvailableActionTriggered();
        return;
    }
    // An index in range whose tab was not made passes null, which ShowTab ignores, so the panel
    // stays as it is.
    ShowTab(m_tabs[index]);
}

// Brings a tab to the front under its own window title and opens the dock if it was closed. The
// tab must be a page of m_tabStack, and CreateToolBars must have run, as the dock is used without
// a test. The enabled state of the final position action is left alone here; ShowTabWithTitle is
// the one that sets it.
void MainWindow::ShowTab(Zelk::Components::TabVisibility* tab)
{
    if (!tab)
        return;
    // The other tabs are told they are hidden before the new one is told it is shown, so no two
    // tabs count as visible at once.
    for (Zelk::Components::TabVisibility* other : m_tabList)
        if (other && other != tab)
            other->visibilityChangedSlot(false);
    // A change of page makes the stack send currentChanged, and MarkShownTabButton then moves the
    // lit button; no call for that is needed here.
    m_tabStack->setCurrentWidget(tab);
    m_tabDock->setWindowTitle(tab->windowTitle());
    m_tabDock->show();
    tab->visibilityChangedSlot(true);
}

// Used by the slots of the single tab buttons. It takes an index and an untranslated title instead
// of the tab's own window title, and setupStep says whether the final position action is usable on
// that tab. A tab that was not made leaves page, title and action unchanged. Unlike ShowTab it
// does not open a closed dock.
void MainWindow::ShowTabWithTitle(int index, const char* title, bool setupStep)
{
    Zelk::Components::TabVisibility* target = GetTab(index);
    if (!target)
        return;
    // Every other tab hears that it is hidden, also one that was not shown.
    for (Zelk::Components::TabVisibility* other : m_tabList)
        if (other && other != target)
            other->visibilityChangedSlot(false);
    m_tabStack->setCurrentWidget(target);
    // Titles are marked in the class's own context (QT_TR_NOOP) or in "MainWindow".
    const QString own = tr(title);
    // tr returns the source text when it finds no translation, so an equal result means the second
    // context is tried. "Vectors", marked for "MainWindow", is found there; "Notes", marked with
    // QT_TR_NOOP, is found by the first lookup. With no translation in either, the English title
    // is used.
    m_tabDock->setWindowTitle(own != QLatin1String(title) ? own : QCoreApplication::translate("MainWindow", title));
    target->visibilityChangedSlot(true);
    // The action is made only in CreateToolBars, hence the test.
    if (m_finalPositionAction)
        m_finalPositionAction->setEnabled(setupStep);
}

// The title may differ from the button's label: the button reads "Object 3D" and the dock "Objects
// 3D". Titles must stay literals inside the macro, as that is how the translation tools collect
// them.
void MainWindow::ShowTabObject3DActionTriggered() { ShowTabWithTitle(Objects3DTab, QT_TRANSLATE_NOOP("MainWindow", "Objects 3D"), false); }
void MainWindow::ShowTabVectorsActionTriggered() { ShowTabWithTitle(VectorsTab, QT_TRANSLATE_NOOP("MainWindow", "Vectors"), false); }
void MainWindow::ShowTabAutoSetupActionTriggered() { ShowTabWithTitle(AutoSetupTab, QT_TRANSLATE_NOOP("MainWindow", "Auto setup"), true); }
void MainWindow::ShowInterviewActionTriggered() { ShowTabWithTitle(InterviewTab, QT_TRANSLATE_NOOP("MainWindow", "Interview"), false); }
void MainWindow::ShowTabGuideActionTriggered() { ShowTabWithTitle(GuideTab, QT_TRANSLATE_NOOP("MainWindow", "Guide"), false); }

// tabType is compared with what each tab reports through GetTabType; it is not an index into
// m_tabs. The first match in m_tabList wins. Going through ShowTab also opens the dock if the user
// had closed it.
void MainWindow::RaiseGuideTab(int tabType)
{
    // A step whose tab this window does not make leaves the panel as it is.
    for (Zelk::Components::TabVisibility* tab : m_tabList)
        if (tab && tab->GetTabType() == tabType) {
            ShowTab(tab);
            return;
        }
}
void MainWindow::ShowTabAnalysisActionTriggered() { ShowTabWithTitle(AnalysisTab, QT_TR_NOOP("Analysis"), false); }
void MainWindow::ShowTabNotesActionTriggered() { ShowTabWithTitle(NotesTab, QT_TR_NOOP("Notes"), false); }
void MainWindow::ShowTabMeasurementActionTriggered()
{
    ShowTabWithTitle(MeasurementsTab, QT_TR_NOOP("Measurements"), false);
}
void MainWindow::ShowTabArchesActionTriggered() { ShowTabWithTitle(ArchesTab, QT_TR_NOOP("Arches"), false); }
void MainWindow::ShowTabArticulatorActionTriggered()
{
    ShowTabWithTitle(ArticulatorTab, QT_TR_NOOP("Articulator"), false);
}
void MainWindow::ShowTabPicturesActionTriggered() { ShowTabWithTitle(PicturesTab, QT_TR_NOOP("Pictures"), false); }
void MainWindow::ShowTabAlignersActionTriggered() { ShowTabWithTitle(AlignersTab, QT_TR_NOOP("Aligners"), false); }
void MainWindow::ShowTabCefalometryActionTriggered()
{
    ShowTabWithTitle(CephalometryTab, QT_TR_NOOP("Cephalometry"), false);
}
void MainWindow::ShowTabIPAActionTriggered() { ShowTabWithTitle(IPATab, QT_TR_NOOP("IPA"), false); }
void MainWindow::ShowTabMotionActionTriggered() { ShowTabWithTitle(MotionTab, QT_TR_NOOP("MotionBar"), false); }
// Dock title and button label differ on purpose of the table: the button carries the short "RUS",
// the dock the full title, and each is translated on its own.
void MainWindow::ShowTabRusActionTriggered() { ShowTabWithTitle(RusianTab, QT_TR_NOOP("Clinical card"), false); }

// Unlike the other show slots, this one also refreshes the window's state, and it must do so after
// the page has changed.
void MainWindow::ShowTabSetupActionTriggered()
{
    ShowTabWithTitle(SegmentationTab, QT_TR_NOOP("Setup"), true);
    // The set-up step action and the commands follow the tab now shown.
    ComponentsChanged();
}

// Asks the tab itself and not the stack. A tab that was not made counts as not shown.
bool MainWindow::IsTabShown(int index) const
{
    const Zelk::Components::TabVisibility* tab = GetTab(index);
    return tab && tab->IsTabVisible();
}

// Toggles the whole dock, buttons included. The current page of the stack is not touched, so the
// same tab is in front when the dock comes back.
void MainWindow::HideShowActionTriggered()
{
    if (m_tabDock)
        m_tabDock->setVisible(!m_tabDock->isVisible());
}

// Nothing to do: every tab is always in the dock.
void MainWindow::ShowAllTabsActionTriggered() {}

} // namespace Vexa
