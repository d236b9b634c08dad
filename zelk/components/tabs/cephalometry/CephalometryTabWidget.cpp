/*
 * Builds a four-page tool box for cephalometry and keeps its controls in step with the current
 * study's scene. Control slots write the user's choice to the scene, the analysis or the
 * application settings, and many then notify the study so that dependent views redraw. SetStudy is
 * the way back: it reads that state and fills the controls again, with m_updating set so that the
 * signals this causes are not taken for user input. Pages are addressed by number: 0 base, 1
 * tracing, 2 comparing, 3 surgery. The scene and the analysis may be missing, so slots fetch them
 * afresh and test for null.
 */
#include "zelk/components/tabs/cephalometry/CephalometryTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/cephalometry/CephalometryDefinitionFiles.h"
#include "zelk/components/controls/GroupBox.h"
#include "zelk/components/controls/IconWithDisabledState.h"
#include "zelk/components/controls/ListWidget.h"
#include "zelk/components/controls/PushButtonWithModifier.h"
#include "zelk/components/controls/ReadableColour.h"
#include "zelk/components/controls/Slider.h"
#include "zelk/components/pictures/PictureListView.h"
#include "zelk/components/pictures/ViewPictureWidget.h"
#include "zelk/components/tabframe/WindowPlacement.h"
#include "zelk/components/tabs/cephalometry/CephalometryLiveTable.h"
#include "zelk/components/tabs/cephalometry/CephalometryWizard.h"
#include "zelk/components/tabs/cephalometry/CustomCephalometryHelp.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneCephalometry.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/ScenePicking.h"
#include "zelk/images/ExternalImage.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/Study.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QImage>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>
#include <QToolBox>
#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

// Indexes m_sliders and m_sliderLabels, and gives the row order of the ranges table in
// CreateTracingPage. Moving a name here without moving its row there would give a slider another
// adjustment's limits.
enum Adjustment { Gamma, Brightness, Contrast, PointSize, LabelSize };
// These numbers are passed to the scene's IsSecondTracingPartShown and SetSecondTracingPartShown,
// so they are spelled out rather than left to the order of the names.
enum ComparePart { CompareLines = 0, ComparePoints = 1, CompareSoftTissue = 2 };

ApplicationSettings::ApplicationSettings& Settings()
{
    return ApplicationSettings::ApplicationSettings::Instance();
}

// Returns the page and hands its layout back through the reference, so the caller can go on adding
// rows. The layout is installed on the page by its constructor, and the page belongs to the
// parent.
QWidget* NewPage(QWidget* parent, QVBoxLayout*& layout)
{
    auto* page = new QWidget(parent);
    layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 5, 5);
    return page;
}

// The bar shows the actions without owning them; they belong to the tab widget. That lets one
// action sit on two bars: the draw and erase actions appear on both the tracing and the surgery
// page and share one checked state.
QToolBar* NewToolBar(QWidget* parent, std::initializer_list<QAction*> actions)
{
    auto* bar = new QToolBar(parent);
    const int size = Settings().GetToolBarIconSize();
    bar->setIconSize(QSize(size, size));
    for (QAction* action : actions)
        bar->addAction(action);
    return bar;
}

} // namespace

// The order matters. Actions come first because the page builders put them on tool bars, the four
// pages are added in the order of their numbers, and RetranslateUi comes last because it writes to
// widgets from each of the pages. The page-change signal is connected once the pages exist, so
// adding the first page doesn't run the handler.
CephalometryTabWidget::CephalometryTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags, 4)
{
    setObjectName(QStringLiteral("Cephalometry"));
    setMinimumSize(150, 100);
    auto* layout = new QVBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    m_toolBox = new QToolBox(this);
    layout->addWidget(m_toolBox, 5000);
    CreateActions();
    CreateBasePage();
    CreateTracingPage();
    CreateComparePage();
    CreateSurgeryPage();
    SetTabVisibleFlag(isVisible());
    connect(m_toolBox, &QToolBox::currentChanged, this, &CephalometryTabWidget::CephalometryWidgetCurrentChanged);
    setLayout(layout);
    RetranslateUi();
}

// The picture window is created without a parent, so Qt's parent-child clean-up doesn't reach it
// and it has to be deleted here. Deleting a null pointer does nothing, so windows that were not
// opened need no test.
CephalometryTabWidget::~CephalometryTabWidget()
{
    if (m_pictureWindow)
        m_pictureWindow->hide();
    delete m_pictureWindow;
    delete m_helpWindow;
    delete m_resultsTableWindow;
}

// Replaces the window together with its viewer, because the viewer is a child of the scroll area
// and goes with it. The old pair lives on until control returns to the event loop, while both
// members already point to the new pair.
void CephalometryTabWidget::NewPictureWindow()
{
    // The old window may be the one whose "Ok" is still being handled.
    if (m_pictureWindow) {
        m_pictureWindow->hide();
        m_pictureWindow->deleteLater();
    }
    m_pictureWindow = new QScrollArea();
    m_pictureWindow->setFrameShape(QFrame::NoFrame);
    m_pictureViewer = new ViewPictureWidget(m_pictureWindow, true, true);
    m_pictureWindow->setWidget(m_pictureViewer);
}

// Needs NewPictureWindow to have run, since it uses the viewer and the window untested. A side is
// cut down only when it exceeds the free desktop, and then to 100 pixels less than it: on a
// desktop 1920 wide, a picture of 2500 gets a window of 1820, while one of 1900 keeps its width.
// The scroll area gives access to the part that doesn't fit.
void CephalometryTabWidget::ShowPictureWindow()
{
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    QSize size = m_pictureViewer->size();
    if (size.width() > desktop.width())
        size.setWidth(desktop.width() - 100);
    if (size.height() > desktop.height())
        size.setHeight(desktop.height() - 100);
    m_pictureWindow->resize(size);
    WindowPlacement::Over(m_pictureWindow, window());
    m_pictureWindow->show();
}

void CephalometryTabWidget::CreateActions()
{
    // The actions are connected to triggered, which Qt emits for a user's click but not for
    // setChecked. SetStudy can therefore tick them without running their slots. The check boxes
    // use stateChanged, which setChecked does emit, and so depend on m_updating. Texts stay empty
    // until RetranslateUi fills them.
    const auto make = [this](const char* icon, bool checkable, void (CephalometryTabWidget::*slot)()) {
        auto* action = new QAction(
            CreateIconWithDisabledState(Settings().GetLayoutResourcePath(QString::fromLatin1(icon))), QString(), this);
        action->setCheckable(checkable);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    m_addAction = make("toolbar/addmacro.png", false, &CephalometryTabWidget::CreateCephalometryClickedSlot);
    m_editAction = make("toolbar/cephalometry_edit.png", false, &CephalometryTabWidget::EditCephalometryClickedSlot);
    m_drawSoftTissue = make("toolbar/draw-line.png", true, &CephalometryTabWidget::DrawSoftTisueActionTriggered);
    m_eraseSoftTissue = make("toolbar/erase-line.png", true, &CephalometryTabWidget::EraseSoftTisueActionTriggered);
    m_showPoints = make("toolbar/show-points.png", true, &CephalometryTabWidget::ShowPointsActionTriggered);
    m_showLines = make("toolbar/show-lines.png", true, &CephalometryTabWidget::ShowLinesActionTriggered);
    m_showSoftTissue
        = make("toolbar/show-soft-tissue.png", true, &CephalometryTabWidget::ShowSoftTisuesActionTriggered);
    m_compareValues = make("toolbar/compare-cephalometry.png", false, &CephalometryTabWidget::CompareValuesActionTriggered);
    m_addHelpLine
        = make("toolbar/addmacro.png", true, &CephalometryTabWidget::CepehalometryHelpLineActionClickedSlot);
    m_printReport
        = make("toolbar/printselectednote.png", false, &CephalometryTabWidget::PrintSurgeryReportActionClickedSlot);
    // The two context-menu actions have no icon, so they are made by hand instead of through the
    // helper. They are kept as members so that RetranslateUi can rename them; the menu itself is
    // built anew for each request.
    m_renameHelpLine = new QAction(this);
    connect(m_renameHelpLine, &QAction::triggered, this, &CephalometryTabWidget::RenameHelpLineActionTriggered);
    m_removeHelpLine = new QAction(this);
    connect(m_removeHelpLine, &QAction::triggered, this, &CephalometryTabWidget::RemoveHelpLineActionTriggered);
}

void CephalometryTabWidget::CreateBasePage()
{
    QVBoxLayout* layout = nullptr;
    QWidget* page = NewPage(m_toolBox, layout);
    layout->addWidget(NewToolBar(page, { m_addAction, m_editAction }));
    m_definitions = new QComboBox(page);
    // QComboBox has had more than one currentIndexChanged signal, so the int version is named
    // explicitly. It fires for changes made by code too, which is why the slot tests m_updating.
    connect(m_definitions, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CephalometryTabWidget::CephalometriesIndexChange);
    layout->addWidget(m_definitions);
    m_startButton = new QPushButton(page);
    connect(m_startButton, &QPushButton::clicked, this, &CephalometryTabWidget::StartCephalometryClickedSlot);
    layout->addWidget(m_startButton);
    // An empty widget with a very large stretch takes the spare height and keeps the controls
    // above it together at the top of the page.
    layout->addWidget(new QWidget(page), 5000);
    m_toolBox->addItem(page, QIcon(), QString());
}

void CephalometryTabWidget::CreateTracingPage()
{
    QVBoxLayout* layout = nullptr;
    QWidget* page = NewPage(m_toolBox, layout);
    layout->addWidget(NewToolBar(page, { m_drawSoftTissue, m_eraseSoftTissue }));
    m_nameLabel = new QLabel(page);
    QFont font = m_nameLabel->font();
    font.setPixelSize(font.pixelSize() + 20);
    m_nameLabel->setFont(font);
    layout->addWidget(m_nameLabel);
    m_showNames = new QCheckBox(page);
    connect(m_showNames, &QCheckBox::stateChanged, this, &CephalometryTabWidget::ShowCephalometryNamesChangedSlot);
    layout->addWidget(m_showNames);
    m_showHelpPicture = new QCheckBox(page);
    connect(m_showHelpPicture, &QCheckBox::stateChanged, this, &CephalometryTabWidget::ShowHelpPictureChangedSlot);
    layout->addWidget(m_showHelpPicture);

    m_adjustments = new GroupBox(page);
    auto* content = new QWidget(m_adjustments);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(5, 15, 5, 15);
    auto* groupLayout = new QVBoxLayout(m_adjustments);
    groupLayout->addWidget(content);
    m_resetAdjustments = new QPushButton(content);
    connect(m_resetAdjustments, &QPushButton::clicked, this, &CephalometryTabWidget::ResetAdjustmentsClickedSLot);
    struct Range {
        int minimum, maximum, value;
    };
    // One row for each Adjustment, as minimum, maximum and starting value. Brightness is an offset
    // around 0, from -75 to 75, while the other four start at 100. The starting values equal those
    // that ResetAdjustmentsClickedSLot writes, so a change to one belongs in both places.
    const Range ranges[5] = { { 0, 260, 100 }, { -75, 75, 0 }, { 0, 260, 100 }, { 1, 200, 100 }, { 1, 200, 100 } };
    for (int i = 0; i < 5; ++i) {
        m_sliderLabels[i] = new QLabel(content);
        m_sliders[i] = new Slider(Qt::Horizontal, content);
        m_sliders[i]->setRange(ranges[i].minimum, ranges[i].maximum);
        // The range is set before the value, because a slider clamps its value to the range in
        // force. The signal is connected after both, so the starting values are not reported as a
        // user's change.
        m_sliders[i]->setValue(ranges[i].value);
        connect(m_sliders[i], &Slider::valueReported, this, &CephalometryTabWidget::ValueSliderChanged);
        // Each adjustment takes two grid rows: slider i has its label in row 2i and its track in
        // row 2i + 1 across both columns. Contrast, i = 2, is thus in rows 4 and 5. The reset
        // button shares row 0 with the gamma label, in the column that the labels leave free.
        grid->addWidget(m_sliderLabels[i], 2 * i, 0);
        grid->addWidget(m_sliders[i], 2 * i + 1, 0, 1, 2);
    }
    grid->addWidget(m_resetAdjustments, 0, 1);
    m_adjustments->SetContentWidget(content);
    m_adjustments->SetExpanded(false);
    layout->addWidget(m_adjustments);

    m_pointList = new QListWidget(page);
    m_pointList->setObjectName(QStringLiteral("Cephalometry"));
    m_pointList->setEnabled(true);
    m_pointList->setAutoScroll(true);
    layout->addWidget(m_pointList);

    auto* steps = new QWidget(page);
    auto* stepGrid = new QGridLayout(steps);
    m_prevButton = new QPushButton(steps);
    m_nextButton = new QPushButton(steps);
    m_resetAllButton = new QPushButton(steps);
    stepGrid->addWidget(m_prevButton, 1, 0);
    stepGrid->addWidget(m_nextButton, 1, 1);
    stepGrid->addWidget(m_resetAllButton, 2, 0, 1, 2);
    connect(m_prevButton, &QPushButton::clicked, this, &CephalometryTabWidget::PrevStepClickedSlot);
    connect(m_nextButton, &QPushButton::clicked, this, &CephalometryTabWidget::NextStepClickedSlot);
    connect(m_resetAllButton, &QPushButton::clicked, this, &CephalometryTabWidget::ResetAllClickedSlot);
    layout->addWidget(steps);
    m_resultsButton = new QPushButton(page);
    connect(m_resultsButton, &QPushButton::clicked, this, &CephalometryTabWidget::FinshCephalometryClickedSlot);
    layout->addWidget(m_resultsButton);
    m_printButton = new PushButtonWithModifier(page);
    // The slot has overloads, so the one that takes the keyboard modifier must be picked by type.
    connect(m_printButton, &PushButtonWithModifier::ReleasedWithModifier, this,
        qOverload<Qt::KeyboardModifier>(&CephalometryTabWidget::OnPrintResultTableToFilePushButtonClicked));
    // Starts disabled, and SetSceneControlsEnabled leaves this button out of its list, so having a
    // scene does not by itself enable it.
    m_printButton->setEnabled(false);
    layout->addWidget(m_printButton);
    layout->addWidget(new QWidget(page), 5000);
    m_toolBox->addItem(page, QIcon(), QString());
}

void CephalometryTabWidget::CreateComparePage()
{
    QVBoxLayout* layout = nullptr;
    QWidget* page = NewPage(m_toolBox, layout);
    layout->addWidget(NewToolBar(page, { m_showPoints, m_showLines, m_showSoftTissue, m_compareValues }));
    m_compareToLabel = new QLabel(page);
    // An external picture list made with no source. The widget owns it and lends the plain pointer
    // to both compare lists each time the compare page is opened.
    m_noPictureFiles = std::make_unique<Images::ExternalImageList>(nullptr);
    m_compareTo = new PictureListView(page);
    m_compareWithLabel = new QLabel(page);
    m_compareWith = new PictureListView(page);
    m_compareButton = new QPushButton(page);
    connect(m_compareButton, &QPushButton::clicked, this, &CephalometryTabWidget::CompareActionTriggered);
    for (QWidget* widget :
        std::initializer_list<QWidget*> { m_compareToLabel, m_compareTo, m_compareWithLabel, m_compareWith,
            m_compareButton })
        layout->addWidget(widget);
    m_toolBox->addItem(page, QIcon(), QString());
}

void CephalometryTabWidget::CreateSurgeryPage()
{
    QVBoxLayout* layout = nullptr;
    QWidget* page = NewPage(m_toolBox, layout);
    layout->addWidget(NewToolBar(page, { m_drawSoftTissue, m_eraseSoftTissue, m_addHelpLine, m_printReport }));
    m_moveAlongLine = new QCheckBox(page);
    // The check box and the list below it stay disabled until SetStudy finds a scene.
    m_moveAlongLine->setEnabled(false);
    connect(m_moveAlongLine, &QCheckBox::stateChanged, this, &CephalometryTabWidget::CephalometryMoveAlongLine);
    layout->addWidget(m_moveAlongLine);
    m_helpLineList = new ListWidget(page);
    // No filler widget follows on this page: the list itself expands into the spare height.
    m_helpLineList->setMaximumHeight(5000);
    m_helpLineList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_helpLineList->setEnabled(false);
    m_helpLineList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_helpLineList, &QListWidget::currentRowChanged, this, &CephalometryTabWidget::LinesListRowChangedSlot);
    connect(m_helpLineList, &QWidget::customContextMenuRequested, this,
        &CephalometryTabWidget::customContextMenuRequestedLinesListSlot);
    layout->addWidget(m_helpLineList);
    m_toolBox->addItem(page, QIcon(), QString());
}

// Holds the visible texts in one place, so that the constructor and a change of language share
// them. It may run many times and must touch nothing but texts. The calls to setItemText use the
// page numbers, so they depend on the order in which the pages were added.
void CephalometryTabWidget::RetranslateUi()
{
    m_resetAllButton->setText(tr("Start from the beginning"));
    m_resetAdjustments->setText(tr("Reset adjustments"));
    m_startButton->setText(tr("Start"));
    m_nextButton->setText(tr("Next point"));
    m_prevButton->setText(tr("Prev point"));
    m_resultsButton->setText(tr("Results"));
    m_printButton->setText(tr("Print"));
    m_compareButton->setText(tr("Compare"));
    m_showHelpPicture->setText(tr("Show help picture"));
    m_showNames->setText(tr("Show cephalometry point name"));
    m_moveAlongLine->setText(tr("Move along line"));
    m_adjustments->setTitle(tr("Adjustments:"));
    m_sliderLabels[Gamma]->setText(tr("Gamma:"));
    m_sliderLabels[Brightness]->setText(tr("Brightness:"));
    m_sliderLabels[Contrast]->setText(tr("Contrast:"));
    // The second argument of tr is a disambiguation and forms part of the key under which a
    // translation is looked up. Changing it would detach the existing translations from these two
    // labels.
    m_sliderLabels[PointSize]->setText(tr("Point size:", "the same label in Polish"));
    m_sliderLabels[LabelSize]->setText(tr("Label text size:", "the same label in Polish"));
    m_compareToLabel->setText(tr("Compare to:"));
    m_compareWithLabel->setText(tr("Compare with:"));
    m_toolBox->setItemText(0, tr("Base"));
    m_toolBox->setItemText(1, tr("Cephalometry wizard"));
    m_toolBox->setItemText(2, tr("Compare cephalometries"));
    m_toolBox->setItemText(3, tr("Surgery"));
    m_addAction->setText(tr("Add new cephalometry"));
    m_editAction->setText(tr("Edit cephalometry"));
    m_drawSoftTissue->setText(tr("Draw soft tissue"));
    m_eraseSoftTissue->setText(tr("Erase soft tissue"));
    m_showPoints->setText(tr("Show points"));
    m_showLines->setText(tr("Show lines"));
    m_showSoftTissue->setText(tr("Show soft tisue"));
    m_compareValues->setText(tr("Compare values"));
    m_addHelpLine->setText(tr("Add help line"));
    m_printReport->setText(tr("Print report"));
    m_renameHelpLine->setText(tr("Rename"));
    m_removeHelpLine->setText(tr("Remove"));
}

void CephalometryTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    // A new skin: the points list takes colours readable on its new ground once it is restyled.
    if ((event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange) && !m_recolourPending) {
        m_recolourPending = true;
        QTimer::singleShot(0, this, [this] {
            m_recolourPending = false;
            // Tested when the timer fires, not when it was queued, because the study or the page
            // may have changed in between. Other pages need no recolouring here: SetStudy rebuilds
            // the points list when page 1 is shown.
            if (Geometry::Geometry* scene = GetScene(); scene && m_toolBox->currentIndex() == 1)
                RefreshTracingPage(scene);
        });
    }
    TabVisibility::changeEvent(event);
}

// Null both without a study and with a study that has no current geometry. A non-null result
// therefore proves that m_currentStudy is set, which CephalometryWidgetCurrentChanged relies on.
Geometry::Geometry* CephalometryTabWidget::GetScene() const
{
    return m_currentStudy ? m_currentStudy->GetCurrentGeometry() : nullptr;
}

// Null if there is no scene or the scene has no current analysis, so one test by the caller covers
// both cases.
Cephalometry::Cephalometry* CephalometryTabWidget::GetAnalysis() const
{
    Geometry::Geometry* scene = GetScene();
    return scene ? Geometry::CephalometryOf(*scene).GetCurrentCephalometry() : nullptr;
}

Images::InternalImage* CephalometryTabWidget::GetXRayPicture(Geometry::Geometry* scene) const
{
    if (!scene || !m_currentStudy)
        return nullptr;
    const int index = Geometry::ParametersOf(*scene).GetParameters().xrayIndex;
    const std::vector<Images::InternalImage*> pictures = m_currentStudy->GetInternalImageList();
    // The stored index may be negative or may lie beyond the end of the picture list. With three
    // pictures, 0 to 2 give a picture, and -1 or 3 gives null. The sign is tested before the cast
    // to an unsigned type, which would turn -1 into a huge number.
    return index >= 0 && index < static_cast<int>(pictures.size()) ? pictures[std::size_t(index)] : nullptr;
}

// When both are asked for, components are told before geometry. A slot that needs the opposite
// order makes two calls. The study may refresh this widget during such a call, so list contents
// and enabled states should not be assumed unchanged afterwards.
void CephalometryTabWidget::NotifyStudy(bool components, bool geometry)
{
    if (!m_currentStudy)
        return;
    if (components)
        m_currentStudy->ComponentsChanged();
    if (geometry)
        m_currentStudy->GeometryChanged();
}

// Sets a base state that SetStudy then refines, so it has to run before those finer steps. Start
// is switched off even with a scene, because it also needs a chosen definition, and adding a
// definition stays possible without any scene. The edit action, set here by the scene, is set
// again by SetStudy according to the definition alone.
void CephalometryTabWidget::SetSceneControlsEnabled(bool enabled)
{
    for (QWidget* widget : std::initializer_list<QWidget*> { m_nextButton, m_prevButton, m_resultsButton,
             m_showNames, m_showHelpPicture, m_adjustments, m_resetAllButton, m_moveAlongLine, m_helpLineList,
             m_compareToLabel, m_compareWithLabel, m_compareButton, m_compareTo, m_compareWith })
        widget->setEnabled(enabled);
    for (QAction* action : { m_editAction, m_drawSoftTissue, m_eraseSoftTissue, m_addHelpLine, m_showPoints,
             m_showLines, m_showSoftTissue, m_compareValues, m_printReport })
        action->setEnabled(enabled);
    m_startButton->setEnabled(false);
    m_addAction->setEnabled(true);
}

// Rebuilds the combo box from the folder. Row i of the box belongs to entry i of
// m_definitionPaths, which the edit slot and ListSavedDefinition depend on, so the two are
// extended together in the loop.
void CephalometryTabWidget::ListDefinitions()
{
    const std::wstring directory = Settings().GetCephalometryDirectory();
    const std::vector<std::wstring> names = Cephalometry::ListDefinitionFiles(directory);
    m_definitionPaths.clear();
    // Read before the box is cleared, since clearing resets the index to -1.
    const int previous = m_definitions->currentIndex();
    m_definitions->clear();
    for (const std::wstring& name : names) {
        // Folder and name are joined with no separator between them, so the configured folder is
        // expected to end with one.
        m_definitionPaths.push_back(directory + name);
        m_definitions->addItem(QString::fromStdWString(Cephalometry::GetDefinitionName(m_definitionPaths.back())));
    }
    // A lone definition is chosen whatever was chosen before. Otherwise the row number is carried
    // over, not the name, and -1 becomes 0. With an empty folder the index stays at -1, which
    // callers read as having no definition.
    if (names.size() == 1)
        m_definitions->setCurrentIndex(0);
    else
        m_definitions->setCurrentIndex(previous < 0 ? 0 : previous);
}

// Accepts null, which disables the scene controls and empties the lists, and serves as the general
// refresh as well: CephalometriesIndexChange calls it with the study already held.
void CephalometryTabWidget::SetStudy(Studies::Study* study)
{
    TabVisibility::SetStudy(study);
    m_currentStudy = study;
    // A refresh may run inside another (page 0 notifies the study, which refreshes again); the
    // inner one must not end the outer one's guard.
    const bool wasUpdating = m_updating;
    m_updating = true;
    Geometry::Geometry* scene = GetScene();
    m_toolBox->setEnabled(true);
    m_definitions->setEnabled(true);
    SetSceneControlsEnabled(scene != nullptr);
    // The tool marks are read from the scene and not from the last click, so a tool that was
    // changed elsewhere shows correctly after the next refresh.
    if (scene) {
        m_drawSoftTissue->setChecked(Geometry::CephalometryOf(*scene).GetDrawSoftTissueMode());
        m_eraseSoftTissue->setChecked(
            Geometry::PickingOf(*scene).GetPickTool() == Geometry::PickTool::EraseSoftTissue);
        m_addHelpLine->setChecked(Geometry::CephalometryOf(*scene).IsCephalometryHelpLineTool());
    } else {
        m_pointList->clear();
    }
    ListDefinitions();
    const bool hasDefinition = m_definitions->currentIndex() >= 0;
    m_editAction->setEnabled(hasDefinition);
    // Starting needs both a scene and a definition, while editing needs just the definition.
    // Without a scene the button keeps the disabled state from SetSceneControlsEnabled.
    if (scene)
        m_startButton->setEnabled(hasDefinition);
    // Clearing the list and choosing a row below both emit currentRowChanged, with -1 for the
    // clearing. Without m_updating, LinesListRowChangedSlot would pass that -1 to the analysis and
    // overwrite the selection that is about to be read back.
    m_helpLineList->clear();
    if (scene) {
        // The page is asked for again in the next test because RefreshTracingPage may itself move
        // the tool box to page 0.
        if (m_toolBox->currentIndex() == 1)
            RefreshTracingPage(scene);
        if (m_toolBox->currentIndex() == 2) {
            m_showPoints->setChecked(
                Geometry::CephalometryOf(*scene).IsSecondTracingPartShown(ComparePoints));
            m_showLines->setChecked(Geometry::CephalometryOf(*scene).IsSecondTracingPartShown(CompareLines));
            m_showSoftTissue->setChecked(
                Geometry::CephalometryOf(*scene).IsSecondTracingPartShown(CompareSoftTissue));
            m_compareTo->RepaintItems();
            m_compareWith->RepaintItems();
        }
        if (Cephalometry::Cephalometry* analysis
            = Geometry::CephalometryOf(*scene).GetCurrentCephalometry()) {
            // Lines are added in the order of the analysis, so the row number is the help line's
            // index and can go straight to SelectHelpLine.
            for (const Cephalometry::CephalometryHelpLine& line : analysis->GetHelpLines())
                m_helpLineList->addItem(QString::fromStdWString(line.name));
            m_helpLineList->setCurrentRow(analysis->GetCurrentHelpLine());
            m_moveAlongLine->setChecked(analysis->IsMoveAlongHelpLine());
        }
    }
    m_updating = wasUpdating;
}

// Copies the adjustments and point states of a non-null scene into page 1. The sliders are filled
// before the analysis is tested, because their values belong to the scene. This method can disable
// the previous button but does not enable it; SetStudy does so beforehand through
// SetSceneControlsEnabled.
void CephalometryTabWidget::RefreshTracingPage(Geometry::Geometry* scene)
{
    const Geometry::GeometryParameters& p = Geometry::ParametersOf(*scene).GetParameters();
    m_sliders[Brightness]->setValue(p.xrayBrightness);
    m_sliders[Gamma]->setValue(p.xrayGamma);
    m_sliders[Contrast]->setValue(p.xrayContrast);
    m_sliders[PointSize]->setValue(p.xrayPointSize);
    m_sliders[LabelSize]->setValue(p.xrayLabelSize);
    m_showNames->setChecked(Settings().GetGeneral().showNameCephalometryPoint);
    m_showHelpPicture->setChecked(Settings().GetGeneral().showHelpCephalometryPicture);
    Cephalometry::Cephalometry* analysis = Geometry::CephalometryOf(*scene).GetCurrentCephalometry();
    m_pointList->clear();
    if (!analysis) {
        // There is nothing to trace without an analysis, so the user is taken to the base page.
        // The switch runs CephalometryWidgetCurrentChanged at once, which notifies the study
        // before this call returns.
        m_toolBox->setCurrentIndex(0);
        return;
    }
    const std::vector<Cephalometry::CephalometryPoint>& points = analysis->GetPoints();
    const int current = analysis->GetCurrentPointIndex();
    const int count = static_cast<int>(points.size());
    int currentRow = -1;
    // Placed green, the next one red, the rest in the list's own text colour, each readable on the
    // skin's ground.
    const QColor ground = m_pointList->palette().color(QPalette::Base);
    const QColor placedColour = ReadableColour(QColor(0, 180, 0), ground);
    const QColor currentColour = ReadableColour(QColor(Qt::red), ground);
    const QColor otherColour = ReadableColour(m_pointList->palette().color(QPalette::Text), ground);
    for (int i = 0; i < count; ++i) {
        const Cephalometry::CephalometryPoint& point = points[std::size_t(i)];
        // Points with a function of 1 or more get no row, so a row number can be smaller than the
        // point's index. If point 1 of five is left out and point 3 is current, its row is 2. This
        // is why currentRow is recorded separately instead of using the index.
        if (point.function >= 1)
            continue;
        auto* item = new QListWidgetItem(QString::fromStdWString(point.name + L" [ " + point.sign + L" ]"));
        item->setToolTip(QString::fromStdWString(point.description));
        // Being placed is tested first, so a current point that already has its place shows green,
        // not red.
        item->setForeground(point.placed ? placedColour : i == current ? currentColour : otherColour);
        m_pointList->addItem(item);
        if (i == current)
            currentRow = m_pointList->count() - 1;
    }
    // The current index runs one past the last point when tracing is finished: with 12 points it
    // is 12. The test for a count above 0 comes before points.back(), which must not be called on
    // an empty list.
    const bool complete = current == count && count > 0 && points.back().placed;
    if (complete) {
        m_nextButton->setEnabled(false);
        UpdateHelpPicture(false);
    } else {
        m_nextButton->setEnabled(true);
    }
    // Keeps the point being worked on in view. A current point that has no row leaves currentRow
    // at -1 and falls through to the last branch, as does a finished tracing, so both show the end
    // of the list.
    if (current <= 0)
        m_pointList->scrollToTop();
    else if (current < count && currentRow >= 0)
        m_pointList->scrollToItem(m_pointList->item(currentRow));
    else
        m_pointList->scrollToBottom();
    if (current < 1)
        m_prevButton->setEnabled(false);
}

// A new choice needs the full refresh because the edit and start buttons depend on it. The refresh
// rebuilds the combo box and so emits this signal again; the m_updating test stops that from
// recursing.
void CephalometryTabWidget::CephalometriesIndexChange(int)
{
    if (!m_updating)
        SetStudy(m_currentStudy);
}

void CephalometryTabWidget::ValueSliderChanged(int)
{
    if (m_updating)
        return;
    if (Geometry::Geometry* scene = GetScene()) {
        // All five values are written together, whichever slider moved. The call takes brightness,
        // contrast, gamma, point size and label size, which is not the order of the Adjustment
        // enum.
        Geometry::CephalometryOf(*scene).SetXRayAdjustments(m_sliders[Brightness]->value(),
            m_sliders[Contrast]->value(), m_sliders[Gamma]->value(), m_sliders[PointSize]->value(),
            m_sliders[LabelSize]->value());
        NotifyStudy(true, true);
    }
}

void CephalometryTabWidget::ResetAdjustmentsClickedSLot()
{
    if (Geometry::Geometry* scene = GetScene()) {
        // In the call's order this is brightness 0 and 100 for each of the others. The sliders are
        // not touched here; they pick up the values when SetStudy next refreshes the tracing page.
        Geometry::CephalometryOf(*scene).SetXRayAdjustments(0, 100, 100, 100, 100);
        NotifyStudy(true, true);
    }
}

// The choice is an application setting, not part of the scene, and is saved at once, so it also
// applies to other studies. A scene is still required before it can be changed.
void CephalometryTabWidget::ShowCephalometryNamesChangedSlot(int)
{
    if (m_updating || !GetScene())
        return;
    Settings().ChangeGeneral().showNameCephalometryPoint = m_showNames->isChecked();
    Settings().SaveSettings();
    // Two calls, because geometry is told before components here, the reverse of what a single
    // call with both flags does.
    NotifyStudy(false, true);
    NotifyStudy(true, false);
}

void CephalometryTabWidget::ShowHelpPictureChangedSlot(int)
{
    if (m_updating || !GetScene())
        return;
    const bool checked = m_showHelpPicture->isChecked();
    Settings().ChangeGeneral().showHelpCephalometryPicture = checked;
    Settings().SaveSettings();
    if (Cephalometry::Cephalometry* analysis = GetAnalysis()) {
        // Switching the picture on announces the current point again, as though it had just become
        // current; switching it off reports just a general change.
        if (checked)
            analysis->NotifyCurrentPointChanged();
        else
            analysis->NotifyChanged();
    }
    NotifyStudy(false, true);
    NotifyStudy(true, false);
}

void CephalometryTabWidget::ShowPointsActionTriggered()
{
    Geometry::Geometry* scene = GetScene();
    if (m_updating || !scene)
        return;
    // Flips the flag held by the scene instead of copying the action's checked state. The scene
    // stays the authority, and SetStudy sets the tick from it while the compare page is open.
    Geometry::CephalometryOf(*scene).SetSecondTracingPartShown(
        ComparePoints, !Geometry::CephalometryOf(*scene).IsSecondTracingPartShown(ComparePoints));
    NotifyStudy(true, true);
}

void CephalometryTabWidget::ShowLinesActionTriggered()
{
    Geometry::Geometry* scene = GetScene();
    if (m_updating || !scene)
        return;
    Geometry::CephalometryOf(*scene).SetSecondTracingPartShown(
        CompareLines, !Geometry::CephalometryOf(*scene).IsSecondTracingPartShown(CompareLines));
    NotifyStudy(true, true);
}

void CephalometryTabWidget::ShowSoftTisuesActionTriggered()
{
    Geometry::Geometry* scene = GetScene();
    if (m_updating || !scene)
        return;
    Geometry::CephalometryOf(*scene).SetSecondTracingPartShown(
        CompareSoftTissue, !Geometry::CephalometryOf(*scene).IsSecondTracingPartShown(CompareSoftTissue));
    NotifyStudy(true, true);
}

// Compare mode follows the page: opening page 2 turns it on, and opening another page turns it
// off. The two picture lists are rebuilt on each visit, so they include analyses completed since
// the last one.
void CephalometryTabWidget::CephalometryWidgetCurrentChanged(int page)
{
    Geometry::Geometry* scene = GetScene();
    if (!scene)
        return;
    if (page == 2) {
        Geometry::CephalometryOf(*scene).SetCephalometryCompareMode(true);
        m_compareTo->Clear();
        m_compareWith->Clear();
        // Both lists get the same empty external list, no filter and the same study. This equal
        // set-up matters below, where an index found through one list is used for both.
        for (PictureListView* list : { m_compareTo, m_compareWith }) {
            list->SetExternalImageList(m_noPictureFiles.get());
            list->SetOnlyActiveModel(false);
            list->SetFilterText(QString());
            list->SetStudy(m_currentStudy);
        }
        const std::vector<Images::InternalImage*> pictures = m_compareTo->GetPictureList();
        for (std::size_t index = 0; index < pictures.size(); ++index) {
            const Cephalometry::Cephalometry* analysis = pictures[index] ? pictures[index]->GetCephalometry() : nullptr;
            // A picture qualifies only if it has an analysis with each of its points placed. The
            // index is the position in the full picture list, so it keeps its gaps: if pictures 0
            // and 2 qualify, 0 and 2 are added, not 0 and 1.
            if (analysis && analysis->AreAllPointsPlaced()) {
                m_compareTo->AddPicture(static_cast<int>(index));
                m_compareWith->AddPicture(static_cast<int>(index));
            }
        }
        for (PictureListView* list : { m_compareTo, m_compareWith })
            list->UpdateLayout();
        m_currentStudy->PicturesChanged();
    } else {
        Geometry::CephalometryOf(*scene).SetCephalometryCompareMode(false);
    }
    m_currentStudy->ComponentsChanged();
    m_currentStudy->GeometryChanged();
    m_currentStudy->PicturesChanged();
}

// Sets the scene's pick mode and leaves the action ticks alone; SetStudy brings those into line
// with the scene. Without a scene it does nothing.
void CephalometryTabWidget::StartTracingTool(Geometry::PickTool tool)
{
    if (Geometry::Geometry* scene = GetScene())
        Geometry::PickingOf(*scene).SetPickMode(tool, nullptr);
}

void CephalometryTabWidget::DrawSoftTisueActionTriggered()
{
    if (!m_updating)
        StartTracingTool(
            m_drawSoftTissue->isChecked() ? Geometry::PickTool::DrawSoftTissue : Geometry::PickTool::None);
}

void CephalometryTabWidget::EraseSoftTisueActionTriggered()
{
    if (!m_updating)
        StartTracingTool(
            m_eraseSoftTissue->isChecked() ? Geometry::PickTool::EraseSoftTissue : Geometry::PickTool::None);
}

void CephalometryTabWidget::CepehalometryHelpLineActionClickedSlot()
{
    // Unlike the soft-tissue tools a second click keeps the help-line tool.
    if (!m_updating)
        StartTracingTool(Geometry::PickTool::CephalometryHelpLine);
}

void CephalometryTabWidget::LinesListRowChangedSlot(int row)
{
    if (m_updating)
        return;
    if (Cephalometry::Cephalometry* analysis = GetAnalysis())
        analysis->SelectHelpLine(row);
}

// The position merely places the menu. Both entries act on the analysis's current help line, not
// on a line looked up under the pointer. Without help lines no menu appears, so neither action is
// offered with nothing to act on.
void CephalometryTabWidget::customContextMenuRequestedLinesListSlot(const QPoint& pos)
{
    Cephalometry::Cephalometry* analysis = GetAnalysis();
    if (!analysis || analysis->GetHelpLines().empty())
        return;
    QMenu menu(this);
    menu.addAction(m_renameHelpLine);
    menu.addSeparator();
    menu.addAction(m_removeHelpLine);
    menu.exec(m_helpLineList->mapToGlobal(pos));
}

void CephalometryTabWidget::RenameHelpLineActionTriggered()
{
    Cephalometry::Cephalometry* analysis = GetAnalysis();
    if (!analysis)
        return;
    // Set by the dialog, and the way to tell cancelling from confirming an empty text, since the
    // returned string is empty in both cases.
    bool accepted = false;
    const QString name = QInputDialog::getText(this, tr("Change line name"), tr("New name:"), QLineEdit::Normal,
        QString::fromStdWString(analysis->GetCurrentHelpLineName()), &accepted);
    if (accepted)
        analysis->RenameCurrentHelpLine(name.toStdWString());
}

void CephalometryTabWidget::RemoveHelpLineActionTriggered()
{
    if (Cephalometry::Cephalometry* analysis = GetAnalysis())
        analysis->RemoveCurrentHelpLine();
}

void CephalometryTabWidget::CephalometryMoveAlongLine(int)
{
    // SetStudy ticks this box from the analysis, and the guard keeps that from being written back
    // as a new choice.
    if (m_updating)
        return;
    if (Cephalometry::Cephalometry* analysis = GetAnalysis())
        analysis->SetMoveAlongHelpLine(m_moveAlongLine->isChecked());
}

// The definition is written only after the wizard is accepted; cancelling leaves an empty path.
// ListSavedDefinition runs in both cases, so the list follows the folder even then. The wizard is
// destroyed first, so it no longer exists while the study is notified and the widget refreshed.
void CephalometryTabWidget::CreateCephalometryClickedSlot()
{
    auto wizard = std::make_unique<CephalometryWizard>(tr("Creating cephalometry"), this);
    wizard->setWindowFlags(wizard->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const QString saved = wizard->exec() == QDialog::Accepted ? wizard->SaveDefinition() : QString();
    wizard.reset();
    ListSavedDefinition(saved);
}

// Takes the path of the definition just written, or an empty string if none was. ListDefinitions
// is called here directly as well, so the list is brought up to date even without a study.
void CephalometryTabWidget::ListSavedDefinition(const QString& saved)
{
    // The refresh lists the folder again; the analysis just written is the one chosen.
    if (m_currentStudy)
        NotifyStudy(true, false);
    ListDefinitions();
    if (saved.isEmpty())
        return;
    // Paths are compared in absolute form, so a relative and an absolute spelling of the same file
    // match. Row i of the box stands for path i, so the matching index can be selected directly.
    // If nothing matches, the selection made by ListDefinitions stays.
    const QString written = QFileInfo(saved).absoluteFilePath();
    for (std::size_t i = 0; i < m_definitionPaths.size(); ++i)
        if (QFileInfo(QString::fromStdWString(m_definitionPaths[i])).absoluteFilePath() == written)
            m_definitions->setCurrentIndex(int(i));
    // Repeats the rule from SetStudy, because without a study no refresh is requested above, and a
    // first definition must still make the edit action usable.
    const bool hasDefinition = m_definitions->currentIndex() >= 0;
    m_editAction->setEnabled(hasDefinition);
    if (GetScene())
        m_startButton->setEnabled(hasDefinition);
}

void CephalometryTabWidget::EditCephalometryClickedSlot()
{
    const int index = m_definitions->currentIndex();
    QString saved;
    // With nothing chosen the index is -1 and the wizard is not opened; the empty path then just
    // leads to the list being read again. The wizard lives inside this block, so it is gone before
    // the refresh that follows.
    if (index >= 0 && index < static_cast<int>(m_definitionPaths.size())) {
        auto wizard = std::make_unique<CephalometryWizard>(tr("Edit cephalometry"), this);
        wizard->LoadDefinition(m_definitionPaths[std::size_t(index)]);
        saved = wizard->exec() == QDialog::Accepted ? wizard->SaveDefinition() : QString();
    }
    ListSavedDefinition(saved);
}

} // namespace Zelk::Components
