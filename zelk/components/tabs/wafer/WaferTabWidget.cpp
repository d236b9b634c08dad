/*
 * Runs the wafer controls for whatever geometry the study currently holds and keeps no copy of
 * wafer data in the tab. SetStudy reads the scene and decides which controls are open, then loads
 * the two heights into the boxes. A user edit goes the other way: the box reports a value and
 * SetHeights writes both heights to the scene. The Show, Create and Cancel clicks each look the
 * scene up again and do nothing without one. Creating also hands the scene a job runner and a
 * message first, and turns a refusal into an error dialog.
 */
#include "zelk/components/tabs/wafer/WaferTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/tabframe/TabJobRunner.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/geometry/GeometryObjectJobs.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneJobs.h"
#include "zelk/geometry/SceneMeasurementModes.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/ThreadJob.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

// The button starts disabled and without text: SetStudy opens it and RetranslateUi captions it.
QPushButton* FixedButton(const char* name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setEnabled(false);
    return button;
}

// Both boxes accept 1 to 10 and start at 4 until SetStudy loads a scene's own values. The step is
// read from the settings once, here, so a box keeps the step it was built with.
DoubleSpinBox* HeightBox(const char* name, QWidget* parent)
{
    auto* box = new DoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(1.0, 10.0);
    box->setSingleStep(ApplicationSettings::ApplicationSettings::Instance().GetTranslationStep());
    box->SetValue(4.0);
    box->setEnabled(false);
    return box;
}

// The job refuses a wafer over teeth none of which carries a placed, accepted bracket (third
// molars do not count).
bool HasCarryingBracket(const Geometry::Geometry& scene)
{
    for (int index = 0; index < 32; ++index) {
        // Skips indices 7, 15, 23 and 31, the last place of each group of eight.
        if (index % 8 == 7)
            continue;
        const Brackets::ToothBracket* bracket = Geometry::AppliancesOf(scene).GetToothBracket(index);
        // The pointer is tested first because a tooth can come back without a bracket.
        if (bracket && bracket->IsUsed() && bracket->IsUsedAndPositioned() && bracket->IsAccepted())
            return true;
    }
    return false;
}

} // namespace

WaferTabWidget::WaferTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags, 18)
{
    setObjectName(QStringLiteral("Wafer"));
    setMinimumSize(150, 100);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(GetContentsMargins());
    layout->setSpacing(GetSpacing());
    m_show = FixedButton("ShowWaferButton", this);
    m_heights = new QGroupBox(this);
    auto* grid = new QGridLayout(m_heights);
    grid->setContentsMargins(GetContentsMargins());
    grid->setSpacing(GetSpacing());
    m_maxillaLabel = new QLabel(m_heights);
    m_maxilla = HeightBox("MaxillaHeightBox", m_heights);
    m_mandibleLabel = new QLabel(m_heights);
    m_mandible = HeightBox("MandibleHeightBox", m_heights);
    grid->addWidget(m_maxillaLabel, 0, 0);
    grid->addWidget(m_maxilla, 0, 1);
    grid->addWidget(m_mandibleLabel, 1, 0);
    grid->addWidget(m_mandible, 1, 1);
    m_create = FixedButton("CreateWaferButton", this);
    m_cancel = FixedButton("CancelWaferButton", this);
    for (QWidget* widget : { static_cast<QWidget*>(m_show), static_cast<QWidget*>(m_heights), static_cast<QWidget*>(m_create),
             static_cast<QWidget*>(m_cancel) })
        layout->addWidget(widget, 0, Qt::AlignTop);
    // The empty widget has the only stretch factor, so it takes the spare height and the controls
    // stay together at the top.
    layout->addWidget(new QWidget(this), 1);
    // This replaces the top alignment the three buttons were added with; the group box keeps it.
    for (QPushButton* button : { m_show, m_create, m_cancel })
        layout->setAlignment(button, Qt::AlignHCenter);

    connect(m_show, &QPushButton::clicked, this, &WaferTabWidget::ShowWaferClickSlot);
    connect(m_create, &QPushButton::clicked, this, &WaferTabWidget::CreateWaferClickSlot);
    connect(m_cancel, &QPushButton::clicked, this, &WaferTabWidget::CancelWaferClickSlot);
    connect(m_maxilla, &DoubleSpinBox::valueReported, this, &WaferTabWidget::MaxillaHeightValueChangedSlot);
    connect(m_mandible, &DoubleSpinBox::valueReported, this, &WaferTabWidget::MandibleHeightValueChangedSlot);
    // The flag starts false and from then on follows visibilityChangedSlot.
    SetTabVisibleFlag(false);
    // Has to come after all the widgets are created, since it sets texts through their pointers.
    RetranslateUi();
}

void WaferTabWidget::RetranslateUi()
{
    // The buttons have a fixed size policy and take their size from the text, so the spaces on
    // both sides serve as padding.
    const QString spaced = QStringLiteral(" %1 ");
    m_heights->setTitle(tr("Height"));
    m_maxillaLabel->setText(tr("Maxilla"));
    m_mandibleLabel->setText(tr("Mandible"));
    m_show->setText(spaced.arg(tr("Show")));
    m_create->setText(spaced.arg(tr("Create")));
    m_cancel->setText(spaced.arg(tr("Cancel")));
}

void WaferTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    TabVisibility::changeEvent(event);
}

void WaferTabWidget::visibilityChangedSlot(bool visible) { SetTabVisibleFlag(visible); }

// Looked up on each call instead of being cached, so a slot acts on the geometry that is current
// at the click. Null without a study or without a current geometry.
Geometry::Geometry* WaferTabWidget::Scene() const
{
    Studies::Study* study = GetStudy();
    return study ? study->GetCurrentGeometry() : nullptr;
}

void WaferTabWidget::SetStudy(Studies::Study* study)
{
    // The base takes the study first because Scene() reads it back through GetStudy().
    TabVisibility::SetStudy(study);
    const Geometry::Geometry* scene = Scene();
    const bool shown = scene && Geometry::HasCuttingPolygon(*scene);
    // Without a study everything is disabled. With a study and no cutting polygon Show alone is
    // enabled; once the polygon exists Show closes and the heights, Create and Cancel open.
    m_show->setEnabled(study && !shown);
    for (QWidget* control : { static_cast<QWidget*>(m_maxilla), static_cast<QWidget*>(m_mandible),
             static_cast<QWidget*>(m_create), static_cast<QWidget*>(m_cancel) })
        control->setEnabled(shown);
    if (scene) {
        // The scene's own values: no report, no undo step.
        m_maxilla->SetValue(Geometry::ParametersOf(*scene).GetParameters().waferHeightA);
        m_mandible->SetValue(Geometry::ParametersOf(*scene).GetParameters().waferHeightB);
    }
}

void WaferTabWidget::ShowWaferClickSlot()
{
    // The slot does not touch the enabled states itself; they are worked out again at the next
    // SetStudy.
    if (Geometry::Geometry* scene = Scene())
        Geometry::PrepareCuttingPolygon(*scene);
}

void WaferTabWidget::CreateWaferClickSlot()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    // The runner and the message are put on the scene before CreateWafer starts the work that uses
    // them.
    Geometry::RecordsOf(*scene).SetProgress(GetJobRunner(*this, *scene));
    Geometry::JobOf(*scene).SetMessage(tr("Creating wafer...").toStdWString());
    if (Geometry::CreateWafer(*scene, true, true, true, tr("Wafer").toStdWString()))
        return;
    // The scene answers only false; the tab names the reason it can see. The wafer stays.
    const QString reason = !Geometry::HasCuttingPolygon(*scene) ? tr("Show the wafer first.")
        : !HasCarryingBracket(*scene) ? tr("No tooth but the third molars carries a placed and accepted bracket.")
                                      : QString();
    // The missing polygon is checked before the brackets, so with both absent the user is told to
    // show the wafer first. If neither explains the failure, the reason is empty and the general
    // text stands alone.
    UserDialogs::Current().ShowCritical(this, tr("Creating wafer error"),
        reason.isEmpty() ? tr("Error during wafer creation") : tr("Error during wafer creation") + QStringLiteral("\n") + reason);
}

void WaferTabWidget::CancelWaferClickSlot()
{
    if (Geometry::Geometry* scene = Scene())
        Geometry::GeometryObjectJobs::CancelWafer(*scene);
}

void WaferTabWidget::SetHeights()
{
    // The scene takes both heights in one call, so a change in one box sends the other box's
    // present value along with it.
    if (Geometry::Geometry* scene = Scene())
        Geometry::AppliancesOf(*scene).SetWaferHeights(float(m_maxilla->value()), float(m_mandible->value()));
}

// The reported value is ignored because SetHeights reads the boxes themselves.
void WaferTabWidget::MaxillaHeightValueChangedSlot(double) { SetHeights(); }

void WaferTabWidget::MandibleHeightValueChangedSlot(double) { SetHeights(); }

} // namespace Zelk::Components
