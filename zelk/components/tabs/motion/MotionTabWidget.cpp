/*
 * Builds the tab's chart and three groups of controls, fills the two library lists, and provides
 * the lookups through which the editing slots reach the current appliance. Signals from the
 * controls go to slots that ask Scene, CurrentTooth and CurrentMotion again on each call, so no
 * scene or appliance pointer is kept here. Both library lists rest on the order of m_libraries,
 * which turns a list position into a library number and back. Controls are built first, then the
 * lists are filled and the texts set; the tab then stays disabled until SetStudy brings a study.
 */
#include "zelk/components/tabs/motion/MotionTabWidget.h"

#include "zelk/brackets/Motion.h"
#include "zelk/components/controls/CheckBox.h"
#include "zelk/components/controls/ComboBox.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/controls/GroupBox.h"
#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/components/controls/ToothChart.h"
#include "zelk/components/controls/ToothChartColumn.h"
#include "zelk/components/controls/ToothEdit.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/studies/Study.h"

#include "related_projects/motionhub/MotionHub.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace Zelk::Components {

namespace {

} // namespace

MotionTabWidget::MotionTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags, 24)
{
    // The column comes first because it owns the making of the chart and of the group boxes that
    // the Build functions fill.
    m_column = ToothChartColumn::Fill(this, GetContentsMargins(), GetSpacing(), Qt::AlignHCenter | Qt::AlignTop | Qt::AlignVCenter);
    m_chart = m_column->GetChart();
    // The chart has number boxes and picture boxes for the teeth; focus in either kind chooses the
    // tooth, and qOverload picks the matching EditFocusInSlot.
    connect(m_column, &ToothChartColumn::NumberFocusIn, this, qOverload<MeasurementEdit*>(&MotionTabWidget::EditFocusInSlot));
    connect(m_column, &ToothChartColumn::PictureFocusIn, this, qOverload<ToothEdit*>(&MotionTabWidget::EditFocusInSlot));
    setObjectName(QStringLiteral("MotionBar"));

    m_settingsGroup = m_column->AddGroup(QStringLiteral("MotionBar settings"));
    BuildSettingsGroup();
    m_applyGroup = m_column->AddGroup(QStringLiteral("Apply selected set"));
    BuildApplyGroup();
    m_generalGroup = m_column->AddGroup(QStringLiteral("General settings"));
    BuildGeneralGroup();
    m_column->FinishColumn();

    // Needs both library boxes, so it follows the Build calls. Adding the first item to an empty
    // box already emits currentIndexChanged, but the connected slots return at once because
    // m_pStudy is still null.
    ListLibraries();
    RetranslateUi();
    SetTabVisibleFlag(false);
    // With no study this ends in DisableAll, so the tab starts with its editing controls disabled.
    UpdateComponents(nullptr);
}

MotionTabWidget::~MotionTabWidget() = default;

void MotionTabWidget::BuildSettingsGroup()
{
    QWidget* content = nullptr;
    // content is null until this call supplies the widget that the group's controls take as their
    // parent, so it has to come before they are made.
    QGridLayout* grid = m_column->MakeGroupGrid(m_settingsGroup, content);
    m_distanceToEdgeLabel = new QLabel(content);
    m_distanceToEdgeEdit = ToothChartColumn::MakeSpin(content, 0.5, 10.0, 0.1);
    connect(m_distanceToEdgeEdit, &DoubleSpinBox::valueReported, this,
        &MotionTabWidget::DistanseFromEdgeEditChangedSlot);
    grid->addWidget(m_distanceToEdgeLabel, 0, 0);
    grid->addWidget(m_distanceToEdgeEdit, 0, 1);
    m_useCheck = new CheckBox(content);
    // stateChanged also fires when code sets the box, not just on a user's click. That is why
    // UpdateComponents raises m_bUpdating before it writes, and the slot tests it.
    connect(m_useCheck, &QCheckBox::stateChanged, this, &MotionTabWidget::UseMotionChangedSlot);
    grid->addWidget(m_useCheck, 1, 0);
    m_setLabel = new QLabel(content);
    m_setCombo = new ComboBox(content);
    connect(m_setCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &MotionTabWidget::UseMotionSetChangedSlot);
    grid->addWidget(m_setLabel, 2, 0);
    grid->addWidget(m_setCombo, 2, 1);
    m_typeLabel = new QLabel(content);
    m_typeCombo = new ComboBox(content);
    connect(m_typeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &MotionTabWidget::UseMotionTypeChangedSlot);
    grid->addWidget(m_typeLabel, 3, 0);
    grid->addWidget(m_typeCombo, 3, 1);
    m_angulationLabel = new QLabel(content);
    m_angulationEdit = ToothChartColumn::MakeSpin(content, -180.0, 180.0, 1.0);
    connect(m_angulationEdit, &DoubleSpinBox::valueReported, this,
        &MotionTabWidget::AngulationEditValueChangedSlot);
    grid->addWidget(m_angulationLabel, 4, 0);
    grid->addWidget(m_angulationEdit, 4, 1);
    m_catalogLabel = new QLabel(content);
    m_catalogText = new QTextEdit(content);
    m_catalogText->setReadOnly(true);
    m_catalogText->setFixedHeight(60);
    grid->addWidget(m_catalogLabel, 5, 0);
    grid->addWidget(m_catalogText, 5, 1);
    m_acceptButton = new QPushButton(content);
    // Object names stay the same in every language, unlike the texts RetranslateUi sets, so a
    // lookup or style sheet that uses them keeps working.
    m_acceptButton->setObjectName(QStringLiteral("Accept"));
    connect(m_acceptButton, &QPushButton::clicked, this, &MotionTabWidget::AcceptMotionButtonClickedSlot);
    m_resetButton = new QPushButton(content);
    m_resetButton->setObjectName(QStringLiteral("Reset MotionBar"));
    connect(m_resetButton, &QPushButton::clicked, this, &MotionTabWidget::ResetMotionButtonClickedSlot);
    grid->addWidget(m_acceptButton, 6, 0);
    grid->addWidget(m_resetButton, 6, 1);
}

void MotionTabWidget::BuildApplyGroup()
{
    QWidget* content = nullptr;
    QGridLayout* grid = m_column->MakeGroupGrid(m_applyGroup, content);
    m_applyLabel = new QLabel(content);
    grid->addWidget(m_applyLabel, 0, 0);
    m_libraryCombo = new ComboBox(content);
    connect(m_libraryCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &MotionTabWidget::ApplyMotionSetChangedSlot);
    grid->addWidget(m_libraryCombo, 1, 0);
    m_applyButton = new QPushButton(content);
    m_applyButton->setObjectName(QStringLiteral("Apply MotionBar"));
    connect(m_applyButton, &QPushButton::clicked, this, &MotionTabWidget::ApplySelectedSetClickedSlot);
    grid->addWidget(m_applyButton, 2, 0);
}

void MotionTabWidget::BuildGeneralGroup()
{
    QWidget* content = nullptr;
    QGridLayout* grid = m_column->MakeGroupGrid(m_generalGroup, content);
    // Makes one check box per grid row and ties it to the given member slot. The tab is passed as
    // an argument because the lambda captures only content and grid.
    const auto check = [content, grid](int row, void (MotionTabWidget::*slot)(int), MotionTabWidget* tab) {
        auto* box = new CheckBox(content);
        connect(box, &QCheckBox::stateChanged, tab, slot);
        grid->addWidget(box, row, 0);
        return box;
    };
    m_autoRotateCheck = check(0, &MotionTabWidget::AutoRotateModelChangedSlot, this);
    m_xAxisCheck = check(1, &MotionTabWidget::XAxisChangedSlot, this);
    m_yAxisCheck = check(2, &MotionTabWidget::YAxisChangedSlot, this);
    m_zAxisCheck = check(3, &MotionTabWidget::ZAxisChangedSlot, this);
    // Merges the upper jaw and the appliances into one object for checking a print; nothing shows it.
    m_testExportButton = new QPushButton(QStringLiteral("Test export"), content);
    m_testExportButton->setObjectName(QStringLiteral("Test export"));
    m_testExportButton->hide();
    connect(m_testExportButton, &QPushButton::clicked, this, &MotionTabWidget::ExportMotionButtonClickedSlot);
    grid->addWidget(m_testExportButton, 4, 0);
}

void MotionTabWidget::ListLibraries()
{
    // m_libraries, the set box and the library box must keep one order. Position k of the set box
    // is m_libraries[k], while the library box has the prompt at 0, so its position k is
    // m_libraries[k - 1]. With libraries 4 and 7, number 7 is at 1 in the set box and at 2 in the
    // library box.
    m_libraries.clear();
    m_libraryCombo->clear();
    m_libraryCombo->addItem(tr("Select library"));
    for (int j = 0; j < GetNumberOfMotionhub(); ++j) {
        const int id = GetMotionhubID(j);
        m_libraries.push_back(id);
        const char* name = GetMotionhubName(id);
        const char* version = GetMotionhubVersion(id);
        // A pack that gives no name or version contributes an empty string instead of a null
        // pointer; the entry is still added, so the positions stay in step with m_libraries.
        const QString text = QString::fromUtf8(name ? name : "") + QLatin1Char(' ') + QString::fromUtf8(version ? version : "");
        m_setCombo->addItem(text);
        m_libraryCombo->addItem(text);
    }
    if (GetNumberOfMotionhub() > 0) {
        // The flag keeps this choice from being taken for a user's, which would open the library
        // dialog of UseMotionSetChangedSlot.
        m_bUpdating = true;
        m_setCombo->setCurrentIndex(0);
        m_bUpdating = false;
        PrepareMotionsType();
    }
}

bool MotionTabWidget::HasMotionSets() { return GetNumberOfMotionhub() > 0; }

// A linear search over the installed libraries. For { 4, 7 }, 7 gives 1 and 9 gives 0, the same
// answer as for 4, so a result of 0 does not prove that the library is installed.
int MotionTabWidget::IndexOfLibrary(int library) const
{
    for (std::size_t k = 0; k < m_libraries.size(); ++k)
        if (m_libraries[k] == library)
            return static_cast<int>(k);
    return 0;
}

const std::vector<int>& MotionTabWidget::GetLengths(bool right, bool upper) const
{
    // Upper sides take slots 0 and 1, lower sides 2 and 3, right before left: left lower is 2 + 1
    // = 3. PrepareMotionsType fills the array by the same rule, so the two must change together.
    return m_lengths[(upper ? 0 : 2) + (right ? 0 : 1)];
}

QString MotionTabWidget::GetToothName(int toothIndex) const { return ToothChart::ToothIndexToCode(toothIndex); }

void MotionTabWidget::SetStudy(Studies::Study* study)
{
    // The base class gets the study first; UpdateComponents then stores it in m_pStudy, which
    // Scene reads.
    TabVisibility::SetStudy(study);
    UpdateComponents(study);
}

// Null both without a study and when the study has no current scene, so one test in a caller
// covers both cases.
Geometry::Geometry* MotionTabWidget::Scene() const { return m_pStudy ? m_pStudy->GetCurrentGeometry() : nullptr; }

int MotionTabWidget::CurrentTooth() const
{
    const Geometry::Geometry* scene = Scene();
    return scene ? Geometry::ParametersOf(*scene).GetParameters().currentMotionTooth
                 : Geometry::GeometryParameters::kNoTooth;
}

// Null when there is no scene or the current tooth has no appliance. A result that is not null
// therefore also proves that Scene() is not null, which some slots rely on.
Brackets::Motion* MotionTabWidget::CurrentMotion() const
{
    const Geometry::Geometry* scene = Scene();
    return scene ? Geometry::AppliancesOf(*scene).GetToothMotion(CurrentTooth()) : nullptr;
}

void MotionTabWidget::RetranslateUi()
{
    m_chart->GetCaption()->setText(tr("current MotionBar"));
    m_chart->RetranslateUi();
    m_applyGroup->setTitle(tr("Apply selected set"));
    m_applyButton->setText(tr("Apply MotionBar"));
    m_distanceToEdgeLabel->setText(tr("Distance to edge"));
    m_useCheck->setText(tr("Use MotionBar"));
    m_settingsGroup->setTitle(tr("MotionBar settings"));
    m_setLabel->setText(tr("Set: "));
    m_typeLabel->setText(tr("Type: "));
    m_angulationLabel->setText(tr("Ang. correction:"));
    m_xAxisCheck->setText(tr("Blue Axis"));
    m_yAxisCheck->setText(tr("Yellow Axis"));
    m_zAxisCheck->setText(tr("Red Axis"));
    m_generalGroup->setTitle(tr("General settings"));
    m_resetButton->setText(tr("Reset MotionBar"));
    m_autoRotateCheck->setText(tr("Auto rotate model"));
    m_catalogLabel->setText(tr("Catalog no:"));
    const Brackets::Motion* motion = CurrentMotion();
    // This text depends on the appliance's state, so a language change has to look the state up
    // again; UpdateComponents sets it by the same rule on each refresh.
    m_acceptButton->setText(motion && motion->GetSettings().IsAccepted() ? tr("Unaccept") : tr("Accept"));
}

void MotionTabWidget::changeEvent(QEvent* event)
{
    // Qt sends LanguageChange when a translator is installed or removed. The base class still
    // receives the event afterwards.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    TabVisibility::changeEvent(event);
}

} // namespace Zelk::Components
