/*
 * Shows the drill guide settings of the study's current scene and passes the user's edits back to
 * it. SetStudy() is the refresh: it copies the scene's values into the controls and decides which
 * of them are enabled, with m_updating raised so that the change slots don't write those values
 * back. Outside a refresh, each change slot looks up the scene and sets one value in it. Creating
 * a guide runs through a chain of questions and checks, and a refusal at one step ends it before
 * anything is built.
 */
#include "zelk/components/tabs/drillguide/DrillGuideTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/tabframe/TabJobRunner.h"
#include "zelk/geometry/DrillGuideRegionPick.h"
#include "zelk/geometry/GeometryImplantJobs.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/ScenePicking.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudyTabTools.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

namespace Zelk::Components {

namespace {

// Below this the safety zone no longer keeps a drill clear of the nerve.
constexpr double kSecureSafetyZone = 1.0;

// Makes a disabled box; SetStudy() enables it once the scene allows editing. The range is set
// before the value, so that the starting value meets the limits it belongs to and not the spin
// box's defaults.
DoubleSpinBox* MakeBox(QWidget* parent, double value, double minimum, double maximum, double step)
{
    auto* box = new DoubleSpinBox(parent);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    box->SetValue(value);
    box->setEnabled(false);
    return box;
}

QGridLayout* MakeGrid(QGroupBox* box)
{
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(TabVisibility::GetContentsMargins());
    grid->setSpacing(TabVisibility::GetSpacing());
    return grid;
}

} // namespace

// Creates the controls disabled and with starting values that stand until SetStudy() first finds a
// scene. The signals are connected after those values are set, so building the tab runs none of
// the change slots.
DrillGuideTabWidget::DrillGuideTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags, 6)
{
    setObjectName(QStringLiteral("Drill guide"));
    setMinimumSize(150, 100);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 0, 3, 0);

    auto* toolBox = new QGroupBox(this);
    QGridLayout* toolGrid = MakeGrid(toolBox);
    // The labels must exist before the grids take them. They start as children of the tab, and
    // adding them to a grid moves them into that grid's group box.
    for (QLabel*& label : m_labels)
        label = new QLabel(this);
    m_toolDiameterBox = MakeBox(toolBox, 5.0, 0.0, 20.0, 0.1);
    m_stopperHeightBox = MakeBox(toolBox, 10.0, 0.0, 30.0, 0.1);
    toolGrid->addWidget(m_labels[0], 0, 0);
    toolGrid->addWidget(m_toolDiameterBox, 0, 1);
    toolGrid->addWidget(m_labels[1], 1, 0);
    toolGrid->addWidget(m_stopperHeightBox, 1, 1);
    layout->addWidget(toolBox);

    auto* showBox = new QGroupBox(this);
    auto* showLayout = new QVBoxLayout(showBox);
    showLayout->setContentsMargins(GetContentsMargins());
    showLayout->setSpacing(GetSpacing());
    // The position in this array is the layer number used by SetStudy() and SetShownLayer(): 0
    // implants, 1 abutments, 2 inserts, 3 sleeves. Reordering the boxes would switch the wrong
    // layer.
    for (QCheckBox*& box : m_showBoxes) {
        box = new QCheckBox(showBox);
        box->setEnabled(false);
        showLayout->addWidget(box);
    }
    layout->addWidget(showBox);

    auto* regionBox = new QGroupBox(this);
    QGridLayout* regionGrid = MakeGrid(regionBox);
    // Read once while the tab is built; a later change of the setting does not reach these three
    // boxes through this class.
    const double step = ApplicationSettings::ApplicationSettings::Instance().GetTranslationStep();
    m_pickButton = new QPushButton(regionBox);
    m_heightBox = MakeBox(regionBox, 10.0, 5.0, 80.0, step);
    m_offsetBox = MakeBox(regionBox, 4.0, 1.0, 80.0, step);
    m_thicknessBox = MakeBox(regionBox, 2.0, 1.0, 8.0, step);
    m_fillRegionBox = new QCheckBox(regionBox);
    m_addSleevesBox = new QCheckBox(regionBox);
    // This box and the fill box have no change slot and are not stored in the scene.
    // CreateDrillGuidesClickSlot() reads them at the moment of the click, so a refresh leaves the
    // user's choice alone.
    m_addSleevesBox->setChecked(true);
    m_inverseButton = new QPushButton(regionBox);
    m_cancelButton = new QPushButton(regionBox);
    m_createButton = new QPushButton(regionBox);
    for (QWidget* control : std::initializer_list<QWidget*> { m_pickButton, m_fillRegionBox, m_addSleevesBox,
             m_inverseButton, m_cancelButton, m_createButton })
        control->setEnabled(false);
    regionGrid->addWidget(m_pickButton, 0, 0, 1, 2);
    regionGrid->addWidget(m_labels[2], 1, 0);
    regionGrid->addWidget(m_heightBox, 1, 1);
    regionGrid->addWidget(m_labels[3], 2, 0);
    regionGrid->addWidget(m_offsetBox, 2, 1);
    regionGrid->addWidget(m_labels[4], 3, 0);
    regionGrid->addWidget(m_thicknessBox, 3, 1);
    regionGrid->addWidget(m_fillRegionBox, 4, 1);
    regionGrid->addWidget(m_addSleevesBox, 5, 1);
    regionGrid->addWidget(m_inverseButton, 6, 0, 1, 2);
    regionGrid->addWidget(m_cancelButton, 7, 0);
    regionGrid->addWidget(m_createButton, 7, 1);
    layout->addWidget(regionBox);
    // An empty widget with a huge stretch factor soaks up the spare height, which keeps the groups
    // packed at the top.
    layout->addWidget(new QWidget(this), 50000);

    using Box = DoubleSpinBox;
    connect(m_toolDiameterBox, &Box::valueReported, this,
        &DrillGuideTabWidget::InsertDiameterValueChangedSlot);
    connect(m_stopperHeightBox, &Box::valueReported, this,
        &DrillGuideTabWidget::InsertHeightToStopperValueChangedSlot);
    connect(m_heightBox, &Box::valueReported, this, &DrillGuideTabWidget::HeightValueChangedSlot);
    connect(m_offsetBox, &Box::valueReported, this,
        &DrillGuideTabWidget::AdditionalHeightValueChangedSlot);
    connect(m_thicknessBox, &Box::valueReported, this,
        &DrillGuideTabWidget::ThicknessValueChangedSlot);
    connect(m_showBoxes[0], &QCheckBox::stateChanged, this, &DrillGuideTabWidget::ShowImplantsCheckBoxStateChangedSlot);
    connect(m_showBoxes[1], &QCheckBox::stateChanged, this, &DrillGuideTabWidget::ShowAbutmentsCheckBoxStateChangedSlot);
    connect(m_showBoxes[2], &QCheckBox::stateChanged, this, &DrillGuideTabWidget::ShowInsertsCheckBoxStateChangedSlot);
    connect(m_showBoxes[3], &QCheckBox::stateChanged, this, &DrillGuideTabWidget::ShowSleevesCheckBoxStateChangedSlot);
    connect(m_pickButton, &QPushButton::clicked, this, &DrillGuideTabWidget::PickDrillGuideRegionClickSlot);
    connect(m_inverseButton, &QPushButton::clicked, this, &DrillGuideTabWidget::InverseDrillGuidesClickSlot);
    connect(m_cancelButton, &QPushButton::clicked, this, &DrillGuideTabWidget::CancelCreateDrillGuidesClickSlot);
    connect(m_createButton, &QPushButton::clicked, this, &DrillGuideTabWidget::CreateDrillGuidesClickSlot);

    // Has to follow the creation of the controls, since it writes to the buttons, check boxes and
    // labels without null checks.
    RetranslateUi();
    SetTabVisibleFlag(false);
}

// Holds the control texts in one place, so that the constructor and a language change give the
// same result. A new control with a text belongs here too, or it would keep its old language after
// a switch.
void DrillGuideTabWidget::RetranslateUi()
{
    m_pickButton->setText(tr("Pick drill guide region points"));
    m_createButton->setText(tr("Create drill guide"));
    m_labels[2]->setText(tr("Height"));
    m_labels[3]->setText(tr("Offset"));
    m_labels[4]->setText(tr("Thickness"));
    m_cancelButton->setText(tr("Cancel"));
    m_inverseButton->setText(tr("Inverse direction"));
    m_addSleevesBox->setText(tr("Add sleeves"));
    m_fillRegionBox->setText(tr("Fill the entire drill guide region"));
    m_labels[0]->setText(tr("Tool diameter"));
    m_labels[1]->setText(tr("Height to stopper"));
    m_showBoxes[0]->setText(tr("Show implants"));
    m_showBoxes[1]->setText(tr("Show abutments"));
    m_showBoxes[2]->setText(tr("Show inserts"));
    m_showBoxes[3]->setText(tr("Show sleeves"));
}

// Qt sends LanguageChange when a translator is installed or removed. The base class still receives
// the event, whatever its type.
void DrillGuideTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    TabVisibility::changeEvent(event);
}

// Looks the scene up on each call instead of keeping a pointer, so the slots act on the geometry
// that is current at that moment. Null without a study or without a current geometry, which
// callers must check.
Geometry::Geometry* DrillGuideTabWidget::GetScene() const
{
    return GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr;
}

// Besides attaching a study, this is what brings the buttons up to date after picking starts,
// points change or picking is cancelled. Without a scene the boxes keep their last values and the
// controls are merely disabled.
void DrillGuideTabWidget::SetStudy(Studies::Study* study)
{
    TabVisibility::SetStudy(study);
    // Setting a box below can emit its change signal. Without this flag the slot would send the
    // shown value straight back to the scene, where a value rounded or limited by the box could
    // replace the real one. It must be lowered again before returning, or later edits would be
    // ignored.
    m_updating = true;
    Geometry::Geometry* scene = GetScene();
    bool picking = false, valid = false, threePoints = false;
    if (scene) {
        const Geometry::GeometryParameters& p = Geometry::ParametersOf(*scene).GetParameters();
        picking = Geometry::PickingOf(*scene).GetPickTool() == Geometry::PickTool::DrillGuideRegionPoints;
        valid = Geometry::IsDrillGuideRegionValid(*scene);
        m_heightBox->SetValue(p.additionalPoints.height);
        m_offsetBox->SetValue(p.additionalPoints.additionalHeight);
        m_thicknessBox->SetValue(p.additionalPoints.thickness);
        m_toolDiameterBox->SetValue(p.insertDiameter);
        m_stopperHeightBox->SetValue(p.insertHeightToStopper);
        // Reversing the direction needs at least three region points: with two the button stays
        // off, with the third it comes on, whether or not picking is still active.
        threePoints = p.additionalPoints.points.size() >= 3;
        for (int layer = 0; layer < 4; ++layer)
            m_showBoxes[layer]->setChecked(p.implantLayers[layer]);
    }
    const bool attached = scene != nullptr;
    for (QWidget* control : std::initializer_list<QWidget*> { m_showBoxes[0], m_showBoxes[1], m_showBoxes[2],
             m_showBoxes[3], m_toolDiameterBox, m_stopperHeightBox })
        control->setEnabled(attached);
    // The enabled states follow separate conditions. While picking with two points placed, the
    // dimensions and Cancel are on, and the pick and inverse buttons are off. Once picking has
    // ended, the dimensions lock and the pick button returns. Create depends on the region being
    // valid and not on the pick tool.
    m_inverseButton->setEnabled(attached && threePoints);
    for (QWidget* control : std::initializer_list<QWidget*> { m_heightBox, m_offsetBox, m_thicknessBox, m_cancelButton,
             m_addSleevesBox, m_fillRegionBox })
        control->setEnabled(attached && picking);
    m_pickButton->setEnabled(attached && !picking);
    m_createButton->setEnabled(attached && valid);
    m_updating = false;
}

// Showing or hiding the tab switches the drill guide tools of the scene on or off with it. A
// comparison study is left out, as is a study without a current geometry.
void DrillGuideTabWidget::visibilityChangedSlot(bool visible)
{
    TabVisibility::visibilityChangedSlot(visible);
    if (GetStudy() && !GetStudy()->IsComparison())
        if (Geometry::Geometry* scene = GetScene())
            Studies::TabTools::Switch(*scene, Studies::TabTools::kDrillGuide, visible);
}

// Only starts the pick tool in the scene; the buttons change at the next SetStudy(), not here.
void DrillGuideTabWidget::PickDrillGuideRegionClickSlot()
{
    if (Geometry::Geometry* scene = GetScene())
        Geometry::StartDrillGuideRegionPick(*scene);
}

// Drops the picked points through the scene's picking part. The dimensions and the two creation
// options are not reset here.
void DrillGuideTabWidget::CancelCreateDrillGuidesClickSlot()
{
    if (Geometry::Geometry* scene = GetScene())
        Geometry::PickingOf(*scene).ClearPickedPoints();
}

void DrillGuideTabWidget::InverseDrillGuidesClickSlot()
{
    if (Geometry::Geometry* scene = GetScene())
        Geometry::AppliancesOf(*scene).InverseDrillGuides();
}

// During a refresh the scene is taken as null, so one test covers both "being filled" and "nothing
// attached". The other value slots and SetShownLayer() use the same guard. The scene takes a
// float, so the box's double is narrowed.
void DrillGuideTabWidget::HeightValueChangedSlot(double fValue)
{
    if (Geometry::Geometry* scene = m_updating ? nullptr : GetScene())
        Geometry::AppliancesOf(*scene).SetDrillGuideHeight(static_cast<float>(fValue));
}

// Serves the box labelled "Offset", which the scene calls the additional height.
void DrillGuideTabWidget::AdditionalHeightValueChangedSlot(double fValue)
{
    if (Geometry::Geometry* scene = m_updating ? nullptr : GetScene())
        Geometry::AppliancesOf(*scene).SetDrillGuideAdditionalHeight(
            static_cast<float>(fValue));
}

void DrillGuideTabWidget::ThicknessValueChangedSlot(double fValue)
{
    if (Geometry::Geometry* scene = m_updating ? nullptr : GetScene())
        Geometry::AppliancesOf(*scene).SetDrillGuideThickness(static_cast<float>(fValue));
}

// Serves the box labelled "Tool diameter"; the scene keeps it as the insert diameter.
void DrillGuideTabWidget::InsertDiameterValueChangedSlot(double fValue)
{
    if (Geometry::Geometry* scene = m_updating ? nullptr : GetScene())
        Geometry::AppliancesOf(*scene).SetInsertDiameter(static_cast<float>(fValue));
}

void DrillGuideTabWidget::InsertHeightToStopperValueChangedSlot(double fValue)
{
    if (Geometry::Geometry* scene = m_updating ? nullptr : GetScene())
        Geometry::AppliancesOf(*scene).SetInsertHeightToStopper(static_cast<float>(fValue));
}

// The four show slots ignore the reported state, because SetShownLayer() reads the box itself.
// They differ just in the layer number, which must match the order of m_showBoxes.
void DrillGuideTabWidget::ShowImplantsCheckBoxStateChangedSlot(int) { SetShownLayer(0); }

void DrillGuideTabWidget::ShowAbutmentsCheckBoxStateChangedSlot(int) { SetShownLayer(1); }

void DrillGuideTabWidget::ShowInsertsCheckBoxStateChangedSlot(int) { SetShownLayer(2); }

void DrillGuideTabWidget::ShowSleevesCheckBoxStateChangedSlot(int) { SetShownLayer(3); }

// The layer indexes m_showBoxes without a range check, so it must lie between 0 and 3.
void DrillGuideTabWidget::SetShownLayer(int layer)
{
    if (Geometry::Geometry* scene = m_updating ? nullptr : GetScene())
        Geometry::DisplayOf(*scene).SetImplantLayerSwitch(layer, m_showBoxes[layer]->isChecked());
}

// Returns true without asking when nerves exist and both nerves and implants are shown. Otherwise
// one question lists what was noticed, and any answer but Yes stops the creation.
bool DrillGuideTabWidget::ConfirmNervesAndImplants(Geometry::Geometry& scene)
{
    const bool nerves = Geometry::AppliancesOf(scene).HasNerves();
    const bool nervesShown = Geometry::DisplayOf(scene).AreNervesVisible();
    const bool implantsShown = Geometry::DisplayOf(scene).AreImplantsVisible();
    if (nerves && nervesShown && implantsShown)
        return true;
    QString text = tr("We have noticed that:") + QLatin1Char('\n');
    // Missing nerves are not also reported as hidden, so the nerves give at most one line. The
    // implant line is independent: with no nerves and hidden implants the question lists two
    // points.
    if (!nerves)
        text += QStringLiteral("- ") + tr("Nerves are not created") + QLatin1Char('\n');
    else if (!nervesShown)
        text += QStringLiteral("- ") + tr("Nerves are hidden") + QLatin1Char('\n');
    if (!implantsShown)
        text += QStringLiteral("- ") + tr("Implants are hidden") + QLatin1Char('\n');
    text += QLatin1Char('\n') + tr("Do you still want to create drill guide ?");
    return QMessageBox::question(this, tr("Create drill guide"), text, QMessageBox::Yes | QMessageBox::No,
               QMessageBox::NoButton)
        == QMessageBox::Yes;
}

// Runs the steps in order: the question about nerves and implants, the warning about the safety
// zone setting, the check of the zones themselves, then the creation. The first two can be
// overridden by the user; a failed zone check cannot.
void DrillGuideTabWidget::CreateDrillGuidesClickSlot()
{
    Geometry::Geometry* scene = GetScene();
    if (!scene || !ConfirmNervesAndImplants(*scene))
        return;
    // The comparison is strict, so a setting of exactly 1.0 passes without a warning while 0.9
    // brings it up.
    if (ApplicationSettings::ApplicationSettings::Instance().GetSafetyZoneSize() < kSecureSafetyZone) {
        // The text is looked up in the "QLabel" context and is itself the lookup key, so rewording
        // it here loses its translation until the translation files follow. The limit is written
        // with two decimals in the default locale's style, such as 1.00 or 1,00.
        const QString text = QCoreApplication::translate("QLabel",
            "Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to "
            "continue?")
                                 .arg(QLocale().toString(kSecureSafetyZone, 'f', 2));
        if (QMessageBox::warning(nullptr, QCoreApplication::translate("QLabel", "Warning"), text,
                QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
            != QMessageBox::Yes)
            return;
    }
    // Filled by the check below and used in the message to name the two objects whose distance
    // needs attention.
    std::wstring first, second;
    if (!Geometry::CheckImplantsSafetyZones(*scene, GetJobRunner(*this, *scene), first, second)) {
        QMessageBox::critical(this, tr("Checking safety zones"),
            tr("Please check distance between") + QLatin1Char(' ') + QString::fromStdWString(first)
                + QLatin1Char(' ') + tr("and") + QLatin1Char(' ') + QString::fromStdWString(second),
            QMessageBox::Ok);
        return;
    }
    // A guide whose sleeves failed is refused like one that could not be made; the region stays.
    bool problem = false;
    // Both creation options are read now, so they apply as they stand after the questions. On
    // failure the flag picks the message: set, some parts went wrong; clear, the creation failed
    // as a whole. Success shows no message.
    if (!Geometry::CreateDrillGuide(
            *scene, m_addSleevesBox->isChecked(), m_fillRegionBox->isChecked(), GetJobRunner(*this, *scene), problem))
        QMessageBox::critical(this, tr("Create drill guide"),
            problem ? tr("There was a problem during creation of some parts of drill guide")
                    : tr("Error during creation of drill guide"),
            QMessageBox::Ok);
}

} // namespace Zelk::Components
