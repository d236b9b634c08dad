/*
 * Builds the settings window, fills it from the shared settings object and writes the controls
 * back on OK. Most General controls sit in row lists that pair a widget with a pointer to a
 * GeneralValues member, so LoadValues reads them and OkButtonClickedSlot stores them with the same
 * short loops. The constructor takes a snapshot of the settings, builds the pages and then calls
 * LoadValues, which needs the controls to exist. Reset changes the shared settings at once and
 * reloads, while reject puts the snapshot back. m_loading and m_restartNeeded keep values set by
 * the program apart from edits made by the user.
 */
#include "zelk/components/window/ApplicationSettingsDialog.h"

#include "zelk/components/controls/PaddedText.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/tabframe/WindowPlacement.h"
#include "zelk/utils/Log.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace Zelk::Components {

namespace {

using Values = ApplicationSettings::GeneralValues;
using Settings = ApplicationSettings::ApplicationSettings;

} // namespace

// The snapshot is taken in the initialiser list, before a control or slot can change a setting.
// The two path texts are kept beside the preferences because reject puts them back through their
// own setters.
ApplicationSettingsDialog::ApplicationSettingsDialog(QWidget* parent, Studies::Study* study)
    : QDialog(parent), m_study(study), m_opened(Settings::Instance().TakePreferences()),
      m_openedOpenPath(Settings::Instance().GetStoredOpenPath()), m_openedUpdatePath(Settings::Instance().GetUpdatePath())
{
    setWindowTitle(tr("Settings"));
    setWindowModality(Qt::WindowModal);
    setMinimumSize(450, 650);
    setMaximumHeight(750);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* main = new QWidget;
    main->setObjectName(QStringLiteral("ApplicationSettingsMainWidget"));
    main->setAccessibleName(QStringLiteral("ApplicationSettingsMainWidget"));
    auto* mainLayout = new QVBoxLayout(main);
    m_tabs = new QTabWidget(main);
    m_tabs->tabBar()->setObjectName(QStringLiteral("ApplicationSettingsTabWidget"));
    m_tabs->tabBar()->setAccessibleName(QStringLiteral("ApplicationSettingsTabWidget"));
    m_tabs->tabBar()->setDrawBase(false);
    // Six tabs are wider than the dialog: the bar scrolls rather than widening the pages.
    m_tabs->setUsesScrollButtons(true);
    // The build order does not decide the tab order; the addTab calls below do. All six pages must
    // be built before LoadValues runs, since it walks rows added by more than one page and touches
    // the colour list, grid boxes and path fields directly.
    QWidget* general = BuildGeneralPage();
    QWidget* colors = BuildColorsPage();
    QWidget* thresholds = BuildMovementThresholdsPage();
    QWidget* paths = BuildPathsPage();
    QWidget* pictures = BuildPicturesPage();
    QWidget* grid = BuildGridPage();
    m_tabs->addTab(general, tr("General"));
    m_tabs->addTab(colors, tr("Colors"));
    m_tabs->addTab(paths, tr("Paths"));
    m_tabs->addTab(grid, tr("Grid"));
    m_tabs->addTab(pictures, tr("Pictures"));
    m_tabs->addTab(thresholds, tr("Movement thresholds"));
    mainLayout->addWidget(m_tabs);

    auto* buttons = new QHBoxLayout;
    m_ok = new QPushButton(Padded(tr(" Ok ")), main);
    m_ok->setObjectName(QStringLiteral("okPushButton"));
    m_cancel = new QPushButton(Padded(tr(" Cancel ")), main);
    m_cancel->setObjectName(QStringLiteral("cancelPushButton"));
    m_reset = new QPushButton(Padded(tr(" Reset to defaults ")), main);
    m_reset->setObjectName(QStringLiteral("resetPushButton"));
    buttons->addStretch();
    // A push button inside a dialog is auto-default unless told otherwise. With that off, none of
    // these three becomes the button that Enter presses while the user is typing in a field.
    for (QPushButton* button : { m_ok, m_cancel, m_reset }) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    mainLayout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &ApplicationSettingsDialog::OkButtonClickedSlot);
    connect(m_cancel, &QPushButton::clicked, this, &ApplicationSettingsDialog::CancelButtonClickedSlot);
    connect(m_reset, &QPushButton::clicked, this, &ApplicationSettingsDialog::ResetToDefaultClickedSlot);

    // The scroll area takes ownership of the main widget. The widget's layout has to be in place
    // before setWidget, as it is here, or its contents would not show.
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(main);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    // Selecting a row runs ColorsListItemClickedSlot while the working tables are still empty, so
    // this first pass merely disables the pick button and both combo boxes. LoadValues then copies
    // the tables and shows the same row again with its values.
    m_colorList->setCurrentRow(0);
    m_restartNeeded = false;
    LoadValues();
    // As wide as the widest page and the whole tab bar in the language shown, so no text is cut;
    // a screen narrower than that scrolls the page across.
    ensurePolished();
    const QMargins margins = mainLayout->contentsMargins();
    const int frame = 2 * m_tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_tabs);
    // The tab bar's hint leaves out the tab widget's frame and the layout margins, so they are
    // added to it. The main widget's hint already includes its margins and pages.
    const int content = std::max(
        main->sizeHint().width(), m_tabs->tabBar()->sizeHint().width() + frame + margins.left() + margins.right());
    // With a content width of 500, a scroll bar of 17 and a frame of 1, this gives 500 + 17 + 2 =
    // 519. A content width of 400 gives 419, which is raised to 450. On a screen 480 wide the 519
    // is cut to 480.
    int width = std::max(450, content + scroll->verticalScrollBar()->sizeHint().width() + 2 * scroll->frameWidth());
    if (const QRect screen = WindowPlacement::ScreenArea(parent); !screen.isEmpty())
        width = std::min(width, screen.width());
    // Replaces the minimum width of 450 set at the top, so on a narrower screen the window can
    // shrink to fit. The height starts at its minimum, 650.
    setMinimumWidth(width);
    resize(width, minimumHeight());
}

QWidget* ApplicationSettingsDialog::BuildGeneralPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("generalPage"));
    auto* column = new QVBoxLayout(page);
    column->setAlignment(Qt::AlignTop);

    auto* separator = new QGroupBox(tr("Decimal separator"), page);
    auto* separatorLayout = new QVBoxLayout(separator);
    // Radio buttons with the same parent exclude each other, so checking one clears the other.
    // This choice has no row in the lists: it is stored through SetDecimalSeparator, where true
    // means the dot.
    m_decimalSystem = new QRadioButton(tr("From operating system"), separator);
    m_decimalDot = new QRadioButton(tr("Dot"), separator);
    separatorLayout->addWidget(m_decimalSystem);
    separatorLayout->addWidget(m_decimalDot);
    column->addWidget(separator);

    // Makes a check box and registers it, which is all a new bool setting needs to be loaded and
    // stored. The restart flag hangs on clicked, which setChecked does not emit, so filling the
    // box from LoadValues asks for no restart.
    const auto check = [this](QWidget* parent, const QString& text, bool Values::*member, bool restart) {
        auto* box = new QCheckBox(text, parent);
        m_checks.push_back({ box, member });
        if (restart)
            connect(box, &QCheckBox::clicked, this, &ApplicationSettingsDialog::GeneralCheckButtonsCheckState);
        return box;
    };
    // The range also limits what is loaded, because setValue clamps. A stored picture width of 20
    // would show as 50, and OK would then store 50.
    const auto spin = [this](QWidget* parent, int minimum, int maximum, int Values::*member) {
        auto* box = new QSpinBox(parent);
        box->setRange(minimum, maximum);
        m_ints.push_back({ box, member });
        return box;
    };

    auto* pictures = new QGroupBox(tr("Maximum size of added pictures (in pixels)"), page);
    pictures->setMinimumWidth(240);
    auto* picturesLayout = new QFormLayout(pictures);
    picturesLayout->addRow(tr("Width"), spin(pictures, 50, 9999, &Values::maxPicturesWidth));
    picturesLayout->addRow(tr("Height"), spin(pictures, 50, 9999, &Values::maxPicturesHeight));
    picturesLayout->addRow(check(pictures, tr("Do not crop pictures"), &Values::doNotCropPictures, false));
    picturesLayout->addRow(check(pictures, tr("Do not apply to RTG"), &Values::doNotApplyForRTG, false));
    column->addWidget(pictures);

    auto* numbering = new QHBoxLayout;
    numbering->addWidget(new QLabel(tr("Tooth description format:"), page));
    m_toothNumbering = new QComboBox(page);
    // The item's position is the stored value, so PALMER is 1. Reordering or inserting items would
    // change the meaning of settings already saved.
    m_toothNumbering->addItems({ QStringLiteral("FDI"), QStringLiteral("PALMER"), QStringLiteral("UNIVERSAL") });
    numbering->addWidget(m_toothNumbering);
    column->addLayout(numbering);

    // The control first, its label after it.
    const auto controlRow = [page, column](QWidget* control, const QString& text) {
        auto* row = new QHBoxLayout;
        row->addWidget(control);
        row->addWidget(new QLabel(text, page), 1);
        column->addLayout(row);
    };
    controlRow(spin(page, 10, 150, &Values::eyesDistanceInStereoMode), tr("Eyes distance in stereo mode (in mm)"));
    m_maximumRed = spin(page, 0, 255, &Values::maximumRedColorInStereoMode);
    controlRow(m_maximumRed, tr("Maximum red color value in stereo mode"));
    controlRow(spin(page, 0, 255, &Values::maximumCyanColorInStereoMode), tr("Maximum cyan color value in stereo mode"));
    controlRow(spin(page, 0, 90, &Values::initialSagitalViewRotation), tr("Initial sagittal views rotation (in agles)"));
    // A plain Qt box, unlike those made by doubleBox below, so LoadValues fills it with setValue.
    // Its default of two decimals fits the step of 0.01.
    auto* offset = new QDoubleSpinBox(page);
    offset->setRange(0.0, 1.0);
    offset->setSingleStep(0.01);
    m_floats.push_back({ offset, &Values::offsetStep });
    controlRow(offset, tr("Offset step in after positioning mode"));

    // The texts are only marked for translation here, and tr in the loop below looks them up in
    // the current language. The order of the rows is the order on the page.
    const struct {
        const char* text;
        bool Values::*member;
        bool restart;
    } boxes[] = {
        { QT_TR_NOOP("Allow only one copy of application running"), &Values::allowOnly1Copy, true },
        { QT_TR_NOOP("Show ruler"), &Values::showRuler, false },
        { QT_TR_NOOP("Show co-ordinate system"), &Values::showCoordinate, false },
        { QT_TR_NOOP("Export measurements and analysis to XML file"), &Values::exportToXml, false },
        { QT_TR_NOOP("Force export occlusion statistics to XML file"), &Values::exportOcclusionToXml, false },
        { QT_TR_NOOP("Display planes at the end of the measurements"), &Values::displayPlanesAtTheEndOfTheMeasurements, false },
        { QT_TR_NOOP("Create Par-index segments from teeth measurements"), &Values::createParIndexSegments, true },
        { QT_TR_NOOP("Show shinning models"), &Values::showShiningModel, false },
        { QT_TR_NOOP("Show tips"), &Values::showTips, false },
        { QT_TR_NOOP("Set custom widget at startup"), &Values::startCustomWidget, false },
        { QT_TR_NOOP("Enable mod custom widget"), &Values::allowModCustomWidget, false },
        { QT_TR_NOOP("Enable mod tabs"), &Values::allowEditTabs, false },
        { QT_TR_NOOP("Show information about new version at startup"), &Values::showInfoAboutNewVersion, false },
        { QT_TR_NOOP("The height of the incisors"), &Values::doFrontMeasurement, false },
    };
    for (const auto& row : boxes) {
        QCheckBox* box = check(page, tr(row.text), row.member, row.restart);
        column->addWidget(box, 0, Qt::AlignTop | Qt::AlignLeft);
        // These two boxes are picked out by comparing member pointers, not by position, so rows
        // can be moved freely. Both must stay in the table: the connect below and LoadValues use
        // the two pointers without a test.
        if (row.member == &Values::exportToXml)
            m_exportToXml = box;
        else if (row.member == &Values::exportOcclusionToXml)
            m_exportOcclusion = box;
    }
    // The occlusion box follows the export box; the click also asks for a restart.
    connect(m_exportToXml, &QCheckBox::clicked, this, &ApplicationSettingsDialog::ExportToXmlCheckBoxClicked);

    // Makes a two-decimal box and registers it in m_floats. Decimals are set before the range
    // because QDoubleSpinBox rounds its limits to them. The restart flag listens to valueReported,
    // which SetValue leaves silent, so loading values does not raise it.
    const auto doubleBox = [this](QWidget* parent, double minimum, double maximum, double step, float Values::*member,
                               bool restart) {
        auto* box = new DoubleSpinBox(parent);
        box->setDecimals(2);
        box->setRange(minimum, maximum);
        box->setSingleStep(step);
        m_floats.push_back({ box, member });
        if (restart)
            connect(box, &DoubleSpinBox::valueReported, this,
                    &ApplicationSettingsDialog::DoubleValueChangedSlot);
        return box;
    };
    auto* steps = new QFormLayout;
    // These three are kept as members because LoadValues fills them a second time from dedicated
    // getters.
    m_rotationStep = doubleBox(page, 0.0, 99.99, 0.1, &Values::rotationStep, true);
    m_translationStep = doubleBox(page, 0.0, 99.99, 0.1, &Values::translationStep, true);
    m_softTissue = doubleBox(page, 0.5, 3.0, 0.1, &Values::softTissueMovementMultiplier, true);
    steps->addRow(tr("Rotation single step (in degrees)"), m_rotationStep);
    steps->addRow(tr("Translation single step (in mm)"), m_translationStep);
    steps->addRow(tr("Soft tissue movement multiplier"), m_softTissue);
    steps->addRow(tr("Measurement plane size"), doubleBox(page, 0.0, 20.0, 0.1, &Values::measureementPlaneSize, true));
    steps->addRow(tr("Measurement plane transparency"), doubleBox(page, 0.0, 1.0, 0.01, &Values::measureementOpacity, true));
    steps->addRow(tr("Measurement dot size"), doubleBox(page, 0.0, 20.0, 0.1, &Values::measureementDotSize, true));
    column->addLayout(steps);

    auto* gizmos = new QFormLayout;
    gizmos->addRow(tr("Gizmos handle radius"), doubleBox(page, 2.0, 100.0, 0.1, &Values::gizmosRadius, false));
    m_customGizmos = check(page, QString(), &Values::customGizmosDesign, false);
    gizmos->addRow(tr("Custom gizmos design enabled?"), m_customGizmos);
    const std::pair<const char*, float Values::*> sizes[] = {
        { QT_TR_NOOP("Gizmos line length"), &Values::customGizmosLineLength },
        { QT_TR_NOOP("Gizmos line width"), &Values::customGizmosLineWidth },
        { QT_TR_NOOP("Gizmos arrowhead length"), &Values::customGizmosArrowheadLength },
        { QT_TR_NOOP("Gizmos arrowhead width"), &Values::customGizmosArrowheadWidth },
    };
    // Each box goes into two lists: m_floats through doubleBox, for loading and storing, and
    // m_customGizmoSizes, for switching it on and off with the check box.
    for (const auto& size : sizes) {
        DoubleSpinBox* box = doubleBox(page, 0.0, 99.99, 0.1, size.second, false);
        m_customGizmoSizes.push_back(box);
        gizmos->addRow(tr(size.first), box);
    }
    // stateChanged is used rather than clicked so that the size boxes also follow when LoadValues
    // sets the check box.
    connect(m_customGizmos, &QCheckBox::stateChanged, this, &ApplicationSettingsDialog::EnableCustomGizmos);
    column->addLayout(gizmos);

    auto* force = new QFormLayout;
    m_forceUnit = new QComboBox(page);
    // As with the tooth numbering, the index is what gets stored: N*mm is saved as 1.
    m_forceUnit->addItems({ QStringLiteral("gf-mm"), QStringLiteral("N*mm"), QStringLiteral("N*cm") });
    force->addRow(tr("Force unit description:"), m_forceUnit);
    column->addLayout(force);
    return page;
}

QWidget* ApplicationSettingsDialog::BuildPathsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pathsPage"));
    auto* column = new QVBoxLayout(page);
    column->setAlignment(Qt::AlignTop);
    // The controls on this page are in none of the row lists, because the paths and their use
    // flags go through SetOpenPath and SetUpdatePath. LoadValues and OkButtonClickedSlot handle
    // them one by one.
    m_useOpenPath = new QCheckBox(tr("Always open models from following path"), page);
    m_useOpenPath->setObjectName(QStringLiteral("useOpenPathCheckBox"));
    connect(m_useOpenPath, &QCheckBox::clicked, this, &ApplicationSettingsDialog::GeneralCheckButtonsCheckState);
    column->addWidget(m_useOpenPath);
    auto* openRow = new QHBoxLayout;
    m_openPath = new QLineEdit(page);
    m_openPath->setObjectName(QStringLiteral("openPathLineEdit"));
    m_openPath->setMaximumWidth(340);
    auto* select = new QPushButton(tr("  Select  "), page);
    select->setObjectName(QStringLiteral("selectPathPushButton"));
    connect(select, &QPushButton::clicked, this, &ApplicationSettingsDialog::SelectPathPushButtonClickedSlot);
    openRow->addWidget(m_openPath);
    openRow->addWidget(select);
    column->addLayout(openRow);
    m_useUpdatePath = new QCheckBox(tr("Use update address location"), page);
    m_useUpdatePath->setObjectName(QStringLiteral("useUpdatePathCheckBox"));
    connect(m_useUpdatePath, &QCheckBox::clicked, this, &ApplicationSettingsDialog::GeneralCheckButtonsCheckState);
    column->addWidget(m_useUpdatePath);
    m_updatePath = new QLineEdit(page);
    m_updatePath->setObjectName(QStringLiteral("updatePathLineEdit"));
    m_updatePath->setMaximumWidth(248);
    column->addWidget(m_updatePath);
    return page;
}

void ApplicationSettingsDialog::LoadValues()
{
    // While this is set, LiveGrid returns null. Without it, setting the grid check boxes below
    // would run their slots and change the scene's grid.
    m_loading = true;
    const Settings& settings = Settings::Instance();
    const Values& values = settings.GetGeneral();
    (settings.GetDecimalSeparator() ? m_decimalDot : m_decimalSystem)->setChecked(true);
    for (const CheckRow& row : m_checks)
        row.box->setChecked(values.*row.member);
    // setChecked emits no clicked signal, so ExportToXmlCheckBoxClicked does not run here and the
    // occlusion box has to be enabled or disabled by hand.
    m_exportOcclusion->setEnabled(values.exportToXml);
    for (const IntRow& row : m_ints)
        row.box->setValue(values.*row.member);
    for (const FloatRow& row : m_floats) {
        // The program's own values are never reported as the user's.
        if (auto* reporting = qobject_cast<DoubleSpinBox*>(row.box))
            reporting->SetValue(values.*row.member);
        else
            row.box->setValue(values.*row.member);
    }
    // The loop above has already filled these three, since they are also in m_floats. The getters'
    // results must come after it to be what the user sees and what OK later stores.
    m_rotationStep->SetValue(settings.GetRotationStep());
    m_translationStep->SetValue(settings.GetTranslationStep());
    m_softTissue->SetValue(settings.GetSoftTissueMovementMultiplier());
    // Has to stay before m_loading is cleared, because it sets the grid check boxes.
    LoadColorsAndGrid();
    LoadPicturesAndThresholds();
    // Called directly because stateChanged fires only on a change: a new box starts unchecked, so
    // a stored false would send no signal and leave the size boxes enabled.
    EnableCustomGizmos();
    m_toothNumbering->setCurrentIndex(settings.GetToothNumbering());
    m_forceUnit->setCurrentIndex(values.forceRepresentation);
    m_useOpenPath->setChecked(settings.GetUseOpenPath());
    m_openPath->setText(QString::fromStdWString(settings.GetStoredOpenPath()));
    m_useUpdatePath->setChecked(settings.GetUseUpdatePath());
    m_updatePath->setText(QString::fromStdWString(settings.GetUpdatePath()));
    m_loading = false;
}

void ApplicationSettingsDialog::EnableCustomGizmos()
{
    // Disabling a box affects editing alone. OkButtonClickedSlot still stores its value, so the
    // sizes survive while the custom design is off.
    for (DoubleSpinBox* box : m_customGizmoSizes)
        box->setEnabled(m_customGizmos->isChecked());
}

// The flag is set but not cleared by a second click, so a box switched on and off again still
// brings up the restart notice.
void ApplicationSettingsDialog::GeneralCheckButtonsCheckState() { m_restartNeeded = true; }

void ApplicationSettingsDialog::DoubleValueChangedSlot(double) { m_restartNeeded = true; }

void ApplicationSettingsDialog::ExportToXmlCheckBoxClicked()
{
    // The table row for this box passes no restart flag, so it is raised here. Unchecking the
    // export box greys out the occlusion box but leaves its tick visible.
    m_restartNeeded = true;
    m_exportOcclusion->setEnabled(m_exportToXml->isChecked());
}

void ApplicationSettingsDialog::SelectPathPushButtonClickedSlot()
{
    // An empty result leaves the field as it was. A chosen folder changes only the text shown; the
    // setting itself waits for OK.
    const QString folder = UserDialogs::Current().GetExistingDirectory(nullptr, QString(), QString());
    if (!folder.isEmpty())
        m_openPath->setText(folder);
}

void ApplicationSettingsDialog::OkButtonClickedSlot()
{
    Settings& settings = Settings::Instance();
    // Writes through this reference change the shared settings directly, so the assignments below
    // take effect in memory before the file is written.
    Values& values = settings.ChangeGeneral();
    // If neither button is checked, the stored separator is left alone.
    if (m_decimalDot->isChecked() || m_decimalSystem->isChecked())
        settings.SetDecimalSeparator(m_decimalDot->isChecked());
    // This loop also writes the occlusion member from its tick alone, so the assignment after it
    // must stay later to have the last word.
    for (const CheckRow& row : m_checks)
        values.*row.member = row.box->isChecked();
    // A disabled occlusion box exports nothing, whatever it shows.
    values.exportOcclusionToXml = m_exportOcclusion->isChecked() && m_exportOcclusion->isEnabled();
    for (const IntRow& row : m_ints)
        values.*row.member = row.box->value();
    // The spin boxes work in double while the settings hold float, hence the narrowing.
    for (const FloatRow& row : m_floats)
        values.*row.member = static_cast<float>(row.box->value());
    StoreColorsAndGrid();
    StorePictureTags();
    StoreThresholds();
    values.forceRepresentation = m_forceUnit->currentIndex();
    settings.SetToothNumbering(m_toothNumbering->currentIndex());
    // An emptied field keeps the stored text; the use flag alone changes.
    const QString openPath = m_openPath->text();
    // With a stored path of "models", an emptied field and the box checked, the call passes
    // "models" and true.
    settings.SetOpenPath(openPath.isEmpty() ? settings.GetStoredOpenPath() : openPath.toStdWString(), m_useOpenPath->isChecked());
    const QString updatePath = m_updatePath->text();
    settings.SetUpdatePath(updatePath.isEmpty() ? settings.GetUpdatePath() : updatePath.toStdWString(),
                           m_useUpdatePath->isChecked());
    if (m_restartNeeded)
        UserDialogs::Current().ShowInformation(this, tr("Warning"), tr("To apply settings please restart application"));
    // A failed write is logged and the dialog still closes as accepted; the new values stay in the
    // shared settings. The live grid is not restored on this path, so changes made to it remain.
    if (!settings.SaveSettings())
        Utils::Log("ApplicationSettingsDialog: the settings file was not written");
    accept();
}

// Goes through the override below, as do Escape and the window's close button, so the restoring is
// written once.
void ApplicationSettingsDialog::CancelButtonClickedSlot() { reject(); }

void ApplicationSettingsDialog::reject()
{
    // Everything as it was when the dialog opened, a reset included.
    Settings& settings = Settings::Instance();
    // Needed even if OK was not pressed, because "Reset to defaults" has already changed the
    // shared settings. Nothing is written to the file here.
    settings.RestorePreferences(m_opened);
    settings.SetOpenPath(m_openedOpenPath, m_opened.useOpenPath);
    settings.SetUpdatePath(m_openedUpdatePath, m_opened.useUpdatePath);
    // The scene's grid is not part of the preferences, so it needs its own step. It does nothing
    // if no grid was touched.
    RestoreLiveGrid();
    QDialog::reject();
}

void ApplicationSettingsDialog::ResetToDefaultClickedSlot()
{
    // The snapshot in m_opened is left alone, so Cancel can still undo a reset. LoadValues then
    // shows the new values and replaces the working colour tables, dropping colour edits not yet
    // stored.
    Settings::Instance().SetGeneralDefaults();
    LoadValues();
}

} // namespace Zelk::Components
