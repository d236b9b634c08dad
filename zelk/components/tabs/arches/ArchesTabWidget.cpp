/*
 * Edits the upper and lower arch of the study's current scene on one tool box page per jaw, and
 * shows lengths and widths beside the edit fields. BuildPage makes both pages with the same code
 * and connects them to slots whose names begin with the jaw. Edits run from a slot through
 * EditedScene or EditedArch to the scene or arch; SetStudy and FillPage carry the state the other
 * way. While they do, m_refreshing is set and the edit slots find no scene, so filled values are
 * not written back as edits.
 */
#include "zelk/components/tabs/arches/ArchesTabWidget.h"

#include "related_projects/wirehub/WireHub.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/arches/Arch.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/controls/GroupBox.h"
#include "zelk/components/tabframe/UserAxes.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/GeometryWireEnds.h"
#include "zelk/geometry/HistoryStepScope.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneArches.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/geometry/TeethOnWire.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/measurements/MeasurementScene.h"
#include "zelk/studies/RusianData.h"
#include "zelk/studies/Study.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTimer>
#include <QToolBox>
#include <QVBoxLayout>

#include <algorithm>

namespace Zelk::Components {

namespace {

using Settings = ApplicationSettings::ApplicationSettings;

// The page numbers follow from the order of the addItem calls in the constructor and have to
// change with it.
constexpr int kMaxillaPage = 0;
constexpr int kMandiblePage = 1;
// Width-line indices of the scene.
constexpr int kUpper33 = 0;
constexpr int kUpper66 = 1;
constexpr int kLower33 = 2;
constexpr int kLower66 = 3;

// The minimum and maximum also bound what SetValue can show later, so a box whose limits depend on
// the arch needs its range renewed before its value.
DoubleSpinBox* MakeSpinBox(QWidget* parent, double minimum, double maximum, double step)
{
    auto* box = new DoubleSpinBox(parent);
    box->setDecimals(2);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    return box;
}

void SetMargins(QLayout* layout, int margin) { layout->setContentsMargins(margin, margin, margin, margin); }

// The prefix "Maxilla" with "ScaleXChangedSlot(double)" gives "1MaxillaScaleXChangedSlot(double)".
// The name is looked up at run time: a slot that does not exist shows as a warning from connect,
// not as a compile error.
QByteArray SlotName(const char* prefix, const char* rest)
{
    // What SLOT() makes of a name: the code 1 before the signature.
    return QByteArray("1") + prefix + rest;
}

// The default locale decides the decimal sign, so 35.5 reads "35.50" or "35,50".
QString TwoDecimals(double value) { return QLocale().toString(value, 'f', 2); }

// The distance of measurement point 1 of the two teeth's brackets in world coordinates, 0 without
// both brackets and both objects.
double CanineWidth(Geometry::Geometry& scene, int first, int second)
{
    const Brackets::ToothBracket* a = Geometry::AppliancesOf(scene).GetToothBracket(first);
    const Brackets::ToothBracket* b = Geometry::AppliancesOf(scene).GetToothBracket(second);
    const Geometry::GeometryObject* ta = Geometry::ItemsOf(scene).GetToothObjectOrJaw(unsigned(first));
    const Geometry::GeometryObject* tb = Geometry::ItemsOf(scene).GetToothObjectOrJaw(unsigned(second));
    if (!a || !b || !ta || !tb)
        return 0.0;
    // Each point is given relative to its own tooth, so each is moved by the matrix of its own
    // object before the distance is taken.
    const Math::Point pa
        = a->GetMeasurementPoint(1) * Geometry::ItemsOf(scene).GetGeometryObjectMatrix(ta->GetType());
    const Math::Point pb
        = b->GetMeasurementPoint(1) * Geometry::ItemsOf(scene).GetGeometryObjectMatrix(tb->GetType());
    return double(pa.Distance(pb));
}

// An id without a measurement gives 0, which the page shows as a width of 0.00.
double ToothMeasurementValue(const Geometry::Geometry& scene, unsigned id)
{
    const Measurements::Measurement* m = Geometry::MeasurementsOf(&scene)->FindToothMeasurement(id);
    return m ? double(Geometry::MeasurementsOf(&scene)->GetMeasurementValue(*m)) : 0.0;
}

} // namespace

// Creates the widgets without texts and without values. RetranslateUi has to come last, since it
// reaches into the widgets of both pages; the values arrive with SetStudy.
ArchesTabWidget::ArchesTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags, 2)
{
    setMinimumSize(150, 100);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 5, 5);
    layout->setSpacing(GetSpacing());

    m_showBrackets = new QCheckBox(this);
    m_showBracketsOnWire = new QCheckBox(this);
    m_showArchesGlobal = new QCheckBox(this);
    layout->addWidget(m_showBrackets);
    layout->addWidget(m_showBracketsOnWire);
    layout->addWidget(m_showArchesGlobal);
    connect(m_showBrackets, SIGNAL(stateChanged(int)), this, SLOT(SetShowBrackets(int)));
    connect(m_showBracketsOnWire, SIGNAL(stateChanged(int)), this, SLOT(SetShowBracketsOnWire(int)));
    connect(m_showArchesGlobal, SIGNAL(stateChanged(int)), this, SLOT(SetShowArchesGlobal(int)));

    auto* buttons = new QHBoxLayout;
    m_positionButtons = buttons;
    m_positionMaxilla = new QPushButton(this);
    m_positionMandible = new QPushButton(this);
    for (QPushButton* button : { m_positionMaxilla, m_positionMandible }) {
        button->setCheckable(true);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    // The pressed signal comes while the button still has its old checked state, and PositionArch
    // decides by that state.
    connect(m_positionMaxilla, SIGNAL(pressed()), this, SLOT(PositionMaxillaArchClicked()));
    connect(m_positionMandible, SIGNAL(pressed()), this, SLOT(PositionMandibleArchClicked()));

    m_toolBox = new QToolBox(this);
    BuildPage(m_maxilla, "Maxilla");
    BuildPage(m_mandible, "Mandible");
    m_toolBox->addItem(m_maxilla.page, QString());
    m_toolBox->addItem(m_mandible.page, QString());
    layout->addWidget(m_toolBox, 5000);
    // Connected after both pages are in, because adding the first page already changes the current
    // index.
    connect(m_toolBox, SIGNAL(currentChanged(int)), this, SLOT(ArchesIndexChangedSlot(int)));

    RetranslateUi();
}

// Builds one jaw's page and stores its widgets in p, where RetranslateUi and FillPage find them
// again. The prefix, "Maxilla" or "Mandible", must be the beginning of the slot names of that jaw;
// every connection of the page depends on it.
void ArchesTabWidget::BuildPage(JawPage& p, const char* prefix)
{
    p.page = new QWidget(this);
    auto* pageLayout = new QVBoxLayout(p.page);
    SetMargins(pageLayout, 0);
    auto* grid = new QGridLayout;
    SetMargins(grid, 0);
    pageLayout->addLayout(grid);
    // An empty widget with a large stretch takes the spare height, so the groups stay together at
    // the top of the page.
    pageLayout->addWidget(new QWidget(p.page), 5000);

    // SlotName returns a temporary array, which lives until the connect call has ended, so the
    // pointer from constData is valid for as long as it is needed.
    const auto connectValue = [this, prefix](DoubleSpinBox* box, const char* slot) {
        connect(box, SIGNAL(valueReported(double)), this, SlotName(prefix, slot).constData());
    };
    const auto connectState = [this, prefix](QCheckBox* box, const char* slot) {
        connect(box, SIGNAL(stateChanged(int)), this, SlotName(prefix, slot).constData());
    };

    p.typeGroup = new QGroupBox(p.page);
    auto* typeLayout = new QVBoxLayout(p.typeGroup);
    SetMargins(typeLayout, 5);
    p.wireForm = new QComboBox(p.typeGroup);
    p.lock = new QCheckBox(p.typeGroup);
    typeLayout->addWidget(p.wireForm);
    typeLayout->addWidget(p.lock);
    grid->addWidget(p.typeGroup, 0, 0, 1, 2);
    connect(p.wireForm, SIGNAL(currentIndexChanged(int)), this, SlotName(prefix, "ArchIndexChangedSlot(int)").constData());
    connectState(p.lock, "ArchLockChangedSlot(int)");

    const auto makeForm = [&p](QGroupBox*& group, QFormLayout*& form) {
        group = new QGroupBox(p.page);
        form = new QFormLayout(group);
        SetMargins(form, 5);
    };
    makeForm(p.clippingGroup, p.clippingForm);
    // With both limits at 0 the clipping boxes accept nothing but 0 until FillPage sets a range
    // from the length of the arch.
    p.beginClipping = MakeSpinBox(p.clippingGroup, 0.0, 0.0, 1.0);
    p.endClipping = MakeSpinBox(p.clippingGroup, 0.0, 0.0, 1.0);
    // The label is empty but must be there: RetranslateUi gets it back through labelForField and
    // sets its text without a test for null.
    p.clippingForm->addRow(new QLabel(p.clippingGroup), p.beginClipping);
    p.clippingForm->addRow(new QLabel(p.clippingGroup), p.endClipping);
    grid->addWidget(p.clippingGroup, 1, 0);
    connectValue(p.beginClipping, "BeginClipingChangedSlot(double)");
    connectValue(p.endClipping, "EndClipingChangedSlot(double)");

    makeForm(p.scaleGroup, p.scaleForm);
    // A reference to the stored pointer, so the new box lands in p.scale itself.
    for (DoubleSpinBox*& box : p.scale) {
        box = MakeSpinBox(p.scaleGroup, 0.5, 5.0, 0.05);
        p.scaleForm->addRow(new QLabel(p.scaleGroup), box);
    }
    grid->addWidget(p.scaleGroup, 1, 1);
    connectValue(p.scale[0], "ScaleXChangedSlot(double)");
    // The second scale box is called z in its caption and its slot, but FillPage fills it from
    // Scale.y and ChangeValue writes it back there.
    connectValue(p.scale[1], "ScaleZChangedSlot(double)");

    makeForm(p.positionGroup, p.positionForm);
    for (DoubleSpinBox*& box : p.position) {
        box = MakeSpinBox(p.positionGroup, -50.0, 50.0, 1.0);
        p.positionForm->addRow(new QLabel(p.positionGroup), box);
    }
    grid->addWidget(p.positionGroup, 2, 0);
    makeForm(p.rotationGroup, p.rotationForm);
    for (DoubleSpinBox*& box : p.rotation) {
        box = MakeSpinBox(p.rotationGroup, -360.0, 360.0, 1.0);
        p.rotationForm->addRow(new QLabel(p.rotationGroup), box);
    }
    grid->addWidget(p.rotationGroup, 2, 1);
    const char* positionSlots[] = { "PositionXChangedSlot(double)", "PositionYChangedSlot(double)",
        "PositionZChangedSlot(double)" };
    const char* rotationSlots[] = { "RotationXChangedSlot(double)", "RotationYChangedSlot(double)",
        "RotationZChangedSlot(double)" };
    // The axis number ties each box to its slot: entry 0 is x, 1 is y and 2 is z, in the same
    // order as the captions in RetranslateUi.
    for (int axis = 0; axis < 3; ++axis) {
        connectValue(p.position[std::size_t(axis)], positionSlots[axis]);
        connectValue(p.rotation[std::size_t(axis)], rotationSlots[axis]);
    }

    p.lengthGroup = new GroupBox(p.page);
    // The rows sit on a widget of their own because the group takes its content as one widget.
    auto* lengthContent = new QWidget(p.lengthGroup);
    auto* lengthGrid = new QGridLayout(lengthContent);
    SetMargins(lengthGrid, 5);
    // Holds the addresses of the four member pointers, so that one loop can create the fields and
    // store them. The order must match the captions in RetranslateUi: length, sum from
    // measurements, width 3-3, width 6-6.
    QLineEdit** edits[] = { &p.length, &p.fromMeasurements, &p.width33, &p.width66 };
    for (int row = 0; row < 4; ++row) {
        p.lengthLabels[std::size_t(row)] = new QLabel(lengthContent);
        *edits[row] = new QLineEdit(lengthContent);
        (*edits[row])->setReadOnly(true);
        (*edits[row])->setFixedWidth(60);
        p.unitLabels[std::size_t(row)] = new QLabel(lengthContent);
        lengthGrid->addWidget(p.lengthLabels[std::size_t(row)], row, 0);
        lengthGrid->addWidget(*edits[row], row, 1);
        lengthGrid->addWidget(p.unitLabels[std::size_t(row)], row, 2);
    }
    p.width33Line = new QCheckBox(lengthContent);
    p.width66Line = new QCheckBox(lengthContent);
    // Rows 2 and 3 are those of width33 and width66 in the loop above, so each box stands beside
    // its own width.
    lengthGrid->addWidget(p.width33Line, 2, 3);
    lengthGrid->addWidget(p.width66Line, 3, 3);
    p.width33Line->hide();
    p.width66Line->hide();
    connectState(p.width33Line, "Arch33WidthCB_Changed(int)");
    connectState(p.width66Line, "Arch66WidthCB_Changed(int)");
    p.lengthGroup->SetContentWidget(lengthContent);
    p.lengthGroup->SetExpanded(false);
    grid->addWidget(p.lengthGroup, 3, 0, 1, 2);

    // Built, filled and connected, but not offered: nothing shows this group.
    p.boltonGroup = new QGroupBox(p.page);
    auto* boltonGrid = new QGridLayout(p.boltonGroup);
    SetMargins(boltonGrid, 5);
    p.showBolton = new QCheckBox(p.boltonGroup);
    boltonGrid->addWidget(p.showBolton, 0, 0, 1, 2);
    p.middleOffsetLabel = new QLabel(p.boltonGroup);
    p.middleOffset = MakeSpinBox(p.boltonGroup, -20.0, 20.0, 1.0);
    boltonGrid->addWidget(p.middleOffsetLabel, 1, 0);
    boltonGrid->addWidget(p.middleOffset, 1, 1);
    const char* modeSlots[] = { "BoltonNumbersClickedSlot(bool)", "BoltonMeasurementsClickedSlot(bool)",
        "BoltonNothingClickedSlot(bool)" };
    // The loop index is the display mode itself: the slots pass the same 0, 1 and 2 to
    // SetBoltonMode, and FillPage compares them with the arch's mode.
    for (int mode = 0; mode < 3; ++mode) {
        QRadioButton*& button = p.boltonMode[std::size_t(mode)];
        button = new QRadioButton(p.boltonGroup);
        boltonGrid->addWidget(button, 2 + mode, 0, 1, 2);
        // Unlike toggled, clicked is not emitted by setChecked, so filling the page does not call
        // these slots.
        connect(button, SIGNAL(clicked(bool)), this, SlotName(prefix, modeSlots[mode]).constData());
    }
    p.boltonGroup->hide();
    grid->addWidget(p.boltonGroup, 4, 0, 1, 2);
    connectState(p.showBolton, "ShowBoltonChangedSlot(int)");
    connectValue(p.middleOffset, "MiddlePointOffsetChangedSlot(double)");
}

// Sets the texts of the whole tab, once at the end of construction and again at each language
// change. It touches no values, so it needs neither a study nor the m_refreshing flag.
void ArchesTabWidget::RetranslateUi()
{
    m_showBrackets->setText(tr("Show brackets"));
    m_showBracketsOnWire->setText(tr("Show brackets on wire"));
    m_showArchesGlobal->setText(tr("Show arches in global scope"));
    m_positionMaxilla->setText(tr("Position maxilla arch"));
    m_positionMandible->setText(tr("Position mandible arch"));
    m_toolBox->setItemText(kMaxillaPage, tr("Maxilla"));
    m_toolBox->setItemText(kMandiblePage, tr("Mandible"));
    for (JawPage* p : { &m_maxilla, &m_mandible }) {
        const bool upper = p == &m_maxilla;
        p->typeGroup->setTitle(tr("Arch type"));
        p->lock->setText(tr("Lock manual changes"));
        p->clippingGroup->setTitle(tr("Clipping"));
        // The upper page has its clipping captions in lower case and the lower page with a
        // capital. These are different source texts, so each needs its own translation.
        qobject_cast<QLabel*>(p->clippingForm->labelForField(p->beginClipping))
            ->setText(upper ? tr("begin") : tr("Begin"));
        qobject_cast<QLabel*>(p->clippingForm->labelForField(p->endClipping))->setText(upper ? tr("end") : tr("End"));
        p->scaleGroup->setTitle(tr("Scale"));
        qobject_cast<QLabel*>(p->scaleForm->labelForField(p->scale[0]))->setText(tr("x"));
        qobject_cast<QLabel*>(p->scaleForm->labelForField(p->scale[1]))->setText(tr("z"));
        p->positionGroup->setTitle(tr("Position"));
        p->rotationGroup->setTitle(tr("Rotation"));
        const QString axes[] = { tr("x"), tr("y"), tr("z") };
        for (std::size_t axis = 0; axis < 3; ++axis) {
            qobject_cast<QLabel*>(p->positionForm->labelForField(p->position[axis]))->setText(axes[axis]);
            qobject_cast<QLabel*>(p->rotationForm->labelForField(p->rotation[axis]))->setText(axes[axis]);
        }
        p->lengthGroup->setTitle(tr("Arch length"));
        // Same order as the fields in BuildPage; a row moved there has to move here as well.
        const QString rows[] = { tr("Length"), tr("From measurements"), tr("Width 3-3"), tr("Width 6-6") };
        for (std::size_t row = 0; row < 4; ++row) {
            p->lengthLabels[row]->setText(rows[row]);
            p->unitLabels[row]->setText(tr("mm"));
        }
        p->boltonGroup->setTitle(tr("Bolton measurements"));
        p->showBolton->setText(tr("Show Bolton measurement"));
        p->middleOffsetLabel->setText(tr("Middle point offset"));
        p->boltonMode[0]->setText(tr("Display numbers"));
        p->boltonMode[1]->setText(tr("Display measurements"));
        p->boltonMode[2]->setText(tr("Display nothing"));
    }
    // New texts change the width that the two buttons ask for.
    PlacePositionButtons();
}

// A language change is handled before the base class sees the event. After a font or style change
// the buttons are placed once the base class is done, because both can alter their size hints.
void ArchesTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    TabVisibility::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        PlacePositionButtons();
}

void ArchesTabWidget::resizeEvent(QResizeEvent* event)
{
    TabVisibility::resizeEvent(event);
    PlacePositionButtons();
}

// Sets the two buttons side by side if they fit, otherwise one above the other. With margins of 0
// and 5, a width of 205 leaves room for 200: two buttons of 95 with a spacing of 6 need 196 and
// stay in a row, two of 100 need 206 and are stacked.
void ArchesTabWidget::PlacePositionButtons()
{
    if (!m_positionButtons)
        return;
    const QMargins margins = layout()->contentsMargins();
    const int room = width() - margins.left() - margins.right();
    // A style may report a negative spacing; counted as it stands, it would make the row seem
    // narrower than its buttons.
    const int needed = m_positionMaxilla->sizeHint().width() + std::max(0, m_positionButtons->spacing())
        + m_positionMandible->sizeHint().width();
    m_positionButtons->setDirection(needed <= room ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

// The visible flag is stored even without a study. A study in comparison is neither told about the
// tab nor repainted here. Showing the tab puts the scene back into the default work mode, while
// hiding it leaves the mode alone.
void ArchesTabWidget::visibilityChangedSlot(bool visible)
{
    SetTabVisibleFlag(visible);
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    if (!study->IsComparison()) {
        study->SetArchesTabActive(visible);
        study->Repaint();
    }
    if (Geometry::Geometry* scene = study->GetCurrentGeometry(); scene && visible) {
        Geometry::DisplayOf(*scene).SetWorkMode(Geometry::WorkMode::Default);
        study->GeometryChanged();
    }
}

// The gate for slots that write to the scene. Null means that there is nothing to edit: the
// widgets are just being filled, there is no study, or the study has no current geometry. Callers
// must test the result and do nothing on null.
Geometry::Geometry* ArchesTabWidget::EditedScene() const
{
    if (m_refreshing || !GetStudy())
        return nullptr;
    return GetStudy()->GetCurrentGeometry();
}

// Also null when the scene has no arch for this jaw. A result that is not null proves that
// EditedScene has a scene too.
Arches::Arch* ArchesTabWidget::EditedArch(bool upper) const
{
    Geometry::Geometry* scene = EditedScene();
    if (!scene)
        return nullptr;
    return upper ? Geometry::ArchesOf(*scene).GetUpperArch() : Geometry::ArchesOf(*scene).GetLowerArch();
}

// The choice is an application setting and is saved at once, even when the study has no current
// geometry. That is why EditedScene is not used here: only the flag in the scene and the repaint
// depend on a scene.
void ArchesTabWidget::SetShowBrackets(int nState)
{
    if (m_refreshing || !GetStudy())
        return;
    const bool show = nState == Qt::Checked;
    Settings& settings = Settings::Instance();
    settings.SetShowBracketsInArchTab(show);
    settings.SaveSettings();
    if (Geometry::Geometry* scene = GetStudy()->GetCurrentGeometry()) {
        Geometry::ArchesOf(*scene).SetShowBracketsInArches(show);
        Geometry::NotificationsOf(*scene).NotifyRepaint();
    }
}

void ArchesTabWidget::SetShowBracketsOnWire(int nState)
{
    Geometry::Geometry* scene = EditedScene();
    if (!scene)
        return;
    // The last argument is where ChooseWireForm hands over its history step; this switch has none
    // to pass on.
    Geometry::SetBracketsOnWires(*scene, nState == Qt::Checked, nullptr);
    Geometry::NotificationsOf(*scene).NotifyComponentsChanged();
    Geometry::NotificationsOf(*scene).NotifyRepaint();
}

void ArchesTabWidget::SetShowArchesGlobal(int /*nState*/)
{
    // The test for a running refresh matters especially here: a change of the box made by SetStudy
    // would flip the flag instead of just showing it.
    Geometry::Geometry* scene = EditedScene();
    if (!scene)
        return;
    // The box mirrors the flag at every refresh, so a change of the box is a switch of the flag.
    Geometry::ArchesOf(*scene).SetShowArchesGlobal(!Geometry::ArchesOf(*scene).IsShowArchesGlobal());
    GetStudy()->GeometryChanged();
}

void ArchesTabWidget::PositionMaxillaArchClicked() { PositionArch(true); }

void ArchesTabWidget::PositionMandibleArchClicked() { PositionArch(false); }

// Starts the positioning of one jaw's arch, or ends it if that jaw's button is already down. In
// the arch calls jaw 0 is the upper and jaw 1 the lower. The delayed refresh at the end is started
// even when the study has no current geometry.
void ArchesTabWidget::PositionArch(bool upper)
{
    if (m_refreshing || !GetStudy())
        return;
    if (Geometry::Geometry* scene = GetStudy()->GetCurrentGeometry()) {
        const int jaw = upper ? 0 : 1;
        // pressed() comes before the button toggles: a button that is down ends the positioning.
        if (GetPositionButton(upper)->isChecked()) {
            Geometry::ArchesOf(*scene).SetArchPositioningMode(jaw, false);
        } else {
            // The two flags are opposites, so only the jaw that is being positioned stays visible.
            Geometry::ArchesOf(*scene).SetJawsVisibility(upper, !upper, nullptr);
            Geometry::DisplayOf(*scene).SetCamera(
                Math::Vector(0, 0, 0), Math::Vector(90, 0, 180), 1.0f, nullptr);
            Geometry::ArchesOf(*scene).SetArchPositioningMode(jaw, true);
            // 1 - jaw turns 0 into 1 and 1 into 0: starting one jaw ends the positioning of the
            // other, so the two modes are not on together.
            Geometry::ArchesOf(*scene).SetArchPositioningMode(1 - jaw, false);
        }
    }
    // The tab and the views refresh once the press has been handled.
    QPointer<ArchesTabWidget> self(this);
    // The study may have changed or gone by the time the timer fires, so it is asked for again
    // then and not captured now.
    QTimer::singleShot(upper ? 200 : 100, this, [self]() {
        if (!self || !self->GetStudy())
            return;
        self->GetStudy()->ComponentsChanged();
        self->GetStudy()->GeometryChanged();
    });
}

// Any index but 0 selects the lower jaw. While SetStudy turns the page to match the scene,
// EditedScene is null and the scene's choice stays as it is.
void ArchesTabWidget::ArchesIndexChangedSlot(int nIndex)
{
    if (Geometry::Geometry* scene = EditedScene())
        Geometry::ArchesOf(*scene).SetCurrentArchJaw(nIndex == kMaxillaPage);
}

// A command and not an edit field, so it asks the study directly and does not look at
// m_refreshing.
void ArchesTabWidget::CalculateBeginEndShapeClicked()
{
    if (!GetStudy())
        return;
    Geometry::Geometry* scene = GetStudy()->GetCurrentGeometry();
    if (!scene)
        return;
    Geometry::CalculateBeginEndShape(*scene);
    GetStudy()->GeometryChanged();
    GetStudy()->ComponentsChanged();
}

// Copies the usable length of both arches into the clinical card. The arches come from the current
// geometry, but the card is the one of geometry 0, so the two can belong to different scenes.
// Without a card nothing happens.
void ArchesTabWidget::CopyToRusianMeasureClicked()
{
    if (!GetStudy() || !GetStudy()->GetCurrentGeometry())
        return;
    Geometry::Geometry* scene = GetStudy()->GetCurrentGeometry();
    Geometry::Geometry* first = GetStudy()->GetGeometry(0);
    Studies::RusianData* card = first ? Geometry::RecordsOf(*first).GetClinicalCard() : nullptr;
    if (!card)
        return;
    // The part of the wire between its clippings, the same figure that FillPage shows as the
    // length: 120 with 5 cut at the beginning and 7 at the end leaves 108.
    const auto usable = [](const Arches::Arch& arch) {
        return arch.GetLength() - arch.Parameters.BeginClipping - arch.Parameters.EndClipping;
    };
    // The card's arch block runs from the upper longitudinal length to the lower one.
    if (const Arches::Arch* lower = Geometry::ArchesOf(*scene).GetLowerArch())
        card->dentalArchSizes[11] = usable(*lower);
    // Entry 0 belongs to the upper arch and entry 11 to the lower; a jaw without an arch leaves
    // its entry untouched.
    if (const Arches::Arch* upper = Geometry::ArchesOf(*scene).GetUpperArch())
        card->dentalArchSizes[0] = usable(*upper);
}

// Gives the arch the wire shape chosen in the combo box and moves it to the teeth. If one of the
// two brackets is missing, the shape still changes and the arch stays where it was.
void ArchesTabWidget::ChooseWireForm(bool upper, int index)
{
    Geometry::Geometry* scene = EditedScene();
    Arches::Arch* arch = EditedArch(upper);
    // The index is -1 when the combo box has no current entry. The scene needs no test of its own,
    // since without one there would be no arch.
    if (!arch || index < 0)
        return;
    // The row number cannot stand for the shape: FillWireForms leaves out shapes that are not
    // allowed, so rows and arch.Shapes can differ. The wire id travels as the item's data instead.
    const int wireId = GetPage(upper).wireForm->itemData(index).toInt();
    {
        // The brackets leave the wire, the form changes and the arch moves to the front teeth: one
        // undo step for the one choice.
        Geometry::HistoryStepScope scope(nullptr);
        Geometry::SetBracketsOnWires(*scene, false, scope.Get());
        arch->SelectShapeByWireID(wireId, scope.Get());
        // The indices are 8 apart within a pair and 16 apart between the jaws, as are 2, 10, 18
        // and 26 in FillWidths.
        const Brackets::ToothBracket* a = Geometry::AppliancesOf(*scene).GetToothBracket(upper ? 0 : 16);
        const Brackets::ToothBracket* b = Geometry::AppliancesOf(*scene).GetToothBracket(upper ? 8 : 24);
        if (a && b) {
            const Math::Point pa = a->GetMeasurementPoint(0);
            const Math::Point pb = b->GetMeasurementPoint(0);
            // The midpoint of the two bracket points, then shifted by a fixed offset for each jaw.
            // Points (-4, 10, 2) and (6, 12, 4) have the midpoint (1, 11, 3); an upper arch goes
            // to (1, 9, -2), a lower one to (1, 10, 7).
            const double mx = (double(pa.x) + double(pb.x)) * 0.5;
            const double my = (double(pa.y) + double(pb.y)) * 0.5;
            const double mz = (double(pa.z) + double(pb.z)) * 0.5;
            const Math::Point at = upper ? Math::Point(float(mx), float(my - 2.0), float(mz - 5.0))
                                         : Math::Point(float(mx), float(my - 1.0), float(mz + 4.0));
            arch->SetPositionUnrecorded(at);
        }
    }
    // The scope object ends with the block above, so the views are notified only after the history
    // step has been closed.
    Geometry::NotificationsOf(*scene).NotifyRepaint();
    Geometry::NotificationsOf(*scene).NotifyComponentsChanged();
}

// Replaces one component of the position, rotation or scale and keeps the other two. The setters
// take whole triples, so the current one is read from the arch, changed at one axis and written
// back. For position and rotation the axis counts in the user's axes, the way FillPage shows them;
// for scale it is the number of the box, 0 or 1.
void ArchesTabWidget::ChangeValue(bool upper, Value value, int axis, double number)
{
    Arches::Arch* arch = EditedArch(upper);
    if (!arch)
        return;
    const Arches::ArchParameters& p = arch->Parameters;
    const float v = float(number);
    switch (value) {
    case Value::Position:
        // The position is stored as a point while the axis helper works on vectors, hence the
        // conversion in both directions.
        arch->SetPosition(Math::Point(WithUserAxis(Math::Vector(p.Position), UserAxesKind::Position, axis, v)));
        break;
    case Value::Rotation:
        arch->SetRotation(WithUserAxis(p.Rotation, UserAxesKind::Rotation, axis, v));
        break;
    case Value::Scale:
        // The "z" box holds the arch's y scale; its z scale has no box.
        arch->SetScale(axis == 0 ? Math::Vector(v, p.Scale.y, p.Scale.z) : Math::Vector(p.Scale.x, v, p.Scale.z));
        break;
    }
}

// Only the button that becomes checked sets the mode; a click that reports unchecked changes
// nothing.
void ArchesTabWidget::SetBoltonMode(bool upper, int mode, bool checked)
{
    if (Arches::Arch* arch = EditedArch(upper); arch && checked)
        arch->SetBoltonDisplayMode(mode);
}

// The line is one of the four width-line indices above, which name jaw and width together, so no
// separate jaw argument is needed.
void ArchesTabWidget::SetWidthLine(int line, int state)
{
    Geometry::Geometry* scene = EditedScene();
    if (!scene)
        return;
    Geometry::ArchesOf(*scene).SetArchWidthLine(line, state == Qt::Checked);
    GetStudy()->GeometryChanged();
    GetStudy()->ComponentsChanged();
}

// The slots from here to SetStudy only choose the jaw and pass the value on. BuildPage finds them
// by name as text, so a renamed slot needs the matching string changed there, for both jaws at
// once.
void ArchesTabWidget::MaxillaArchIndexChangedSlot(int nIndex) { ChooseWireForm(true, nIndex); }
void ArchesTabWidget::MandibleArchIndexChangedSlot(int nIndex) { ChooseWireForm(false, nIndex); }

void ArchesTabWidget::MaxillaArchLockChangedSlot(int nState)
{
    if (Arches::Arch* arch = EditedArch(true))
        arch->SetLocked(nState == Qt::Checked);
}

void ArchesTabWidget::MandibleArchLockChangedSlot(int nState)
{
    if (Arches::Arch* arch = EditedArch(false))
        arch->SetLocked(nState == Qt::Checked);
}

// The spelling of the name has to agree letter for letter with the string in BuildPage. The box
// delivers a double and the arch takes a float, hence the conversion here and in the slots like
// it.
void ArchesTabWidget::MaxillaBeginClipingChangedSlot(double fValue)
{
    if (Arches::Arch* arch = EditedArch(true))
        arch->SetBeginClipping(float(fValue));
}

void ArchesTabWidget::MandibleBeginClipingChangedSlot(double fValue)
{
    if (Arches::Arch* arch = EditedArch(false))
        arch->SetBeginClipping(float(fValue));
}

void ArchesTabWidget::MaxillaEndClipingChangedSlot(double fValue)
{
    if (Arches::Arch* arch = EditedArch(true))
        arch->SetEndClipping(float(fValue));
}

void ArchesTabWidget::MandibleEndClipingChangedSlot(double fValue)
{
    if (Arches::Arch* arch = EditedArch(false))
        arch->SetEndClipping(float(fValue));
}

void ArchesTabWidget::MaxillaScaleXChangedSlot(double v) { ChangeValue(true, Value::Scale, 0, v); }
void ArchesTabWidget::MandibleScaleXChangedSlot(double v) { ChangeValue(false, Value::Scale, 0, v); }
// Axis 1 and not 2: this is the number of the second scale box, which ChangeValue maps to Scale.y.
void ArchesTabWidget::MaxillaScaleZChangedSlot(double v) { ChangeValue(true, Value::Scale, 1, v); }
void ArchesTabWidget::MandibleScaleZChangedSlot(double v) { ChangeValue(false, Value::Scale, 1, v); }
// For position and rotation the axis numbers 0, 1 and 2 are x, y and z as the user sees them;
// ChangeValue translates them to the arch's own axes.
void ArchesTabWidget::MaxillaPositionXChangedSlot(double v) { ChangeValue(true, Value::Position, 0, v); }
void ArchesTabWidget::MandiblePositionXChangedSlot(double v) { ChangeValue(false, Value::Position, 0, v); }
void ArchesTabWidget::MaxillaPositionYChangedSlot(double v) { ChangeValue(true, Value::Position, 1, v); }
void ArchesTabWidget::MandiblePositionYChangedSlot(double v) { ChangeValue(false, Value::Position, 1, v); }
void ArchesTabWidget::MaxillaPositionZChangedSlot(double v) { ChangeValue(true, Value::Position, 2, v); }
void ArchesTabWidget::MandiblePositionZChangedSlot(double v) { ChangeValue(false, Value::Position, 2, v); }
void ArchesTabWidget::MaxillaRotationXChangedSlot(double v) { ChangeValue(true, Value::Rotation, 0, v); }
void ArchesTabWidget::MandibleRotationXChangedSlot(double v) { ChangeValue(false, Value::Rotation, 0, v); }
void ArchesTabWidget::MaxillaRotationYChangedSlot(double v) { ChangeValue(true, Value::Rotation, 1, v); }
void ArchesTabWidget::MandibleRotationYChangedSlot(double v) { ChangeValue(false, Value::Rotation, 1, v); }
void ArchesTabWidget::MaxillaRotationZChangedSlot(double v) { ChangeValue(true, Value::Rotation, 2, v); }
void ArchesTabWidget::MandibleRotationZChangedSlot(double v) { ChangeValue(false, Value::Rotation, 2, v); }

// The mode buttons do not follow this box directly; FillPage enables or disables them at the next
// refresh.
void ArchesTabWidget::MaxillaShowBoltonChangedSlot(int nState)
{
    if (Arches::Arch* arch = EditedArch(true))
        arch->SetShowBolton(nState == Qt::Checked);
}

void ArchesTabWidget::MandibleShowBoltonChangedSlot(int nState)
{
    if (Arches::Arch* arch = EditedArch(false))
        arch->SetShowBolton(nState == Qt::Checked);
}

void ArchesTabWidget::MaxillaMiddlePointOffsetChangedSlot(double fValue)
{
    if (Arches::Arch* arch = EditedArch(true))
        arch->SetMiddlePointOffset(float(fValue));
}

void ArchesTabWidget::MandibleMiddlePointOffsetChangedSlot(double fValue)
{
    if (Arches::Arch* arch = EditedArch(false))
        arch->SetMiddlePointOffset(float(fValue));
}

// Mode 0 displays numbers, 1 measurements and 2 nothing, in the order of the buttons that
// BuildPage creates.
void ArchesTabWidget::MaxillaBoltonNumbersClickedSlot(bool c) { SetBoltonMode(true, 0, c); }
void ArchesTabWidget::MandibleBoltonNumbersClickedSlot(bool c) { SetBoltonMode(false, 0, c); }
void ArchesTabWidget::MaxillaBoltonMeasurementsClickedSlot(bool c) { SetBoltonMode(true, 1, c); }
void ArchesTabWidget::MandibleBoltonMeasurementsClickedSlot(bool c) { SetBoltonMode(false, 1, c); }
void ArchesTabWidget::MaxillaBoltonNothingClickedSlot(bool c) { SetBoltonMode(true, 2, c); }
void ArchesTabWidget::MandibleBoltonNothingClickedSlot(bool c) { SetBoltonMode(false, 2, c); }
void ArchesTabWidget::MaxillaArch33WidthCB_Changed(int nState) { SetWidthLine(kUpper33, nState); }
void ArchesTabWidget::MandibleArch33WidthCB_Changed(int nState) { SetWidthLine(kLower33, nState); }
void ArchesTabWidget::MaxillaArch66WidthCB_Changed(int nState) { SetWidthLine(kUpper66, nState); }
void ArchesTabWidget::MandibleArch66WidthCB_Changed(int nState) { SetWidthLine(kLower66, nState); }

// Loads the widgets from the study's current scene. Without a scene they keep what they last
// showed, and the edit slots do nothing because EditedScene is null as well. Each page is filled
// only if its arch exists.
void ArchesTabWidget::SetStudy(Studies::Study* study)
{
    TabVisibility::SetStudy(study);
    Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    if (!scene)
        return;
    // The calls below emit the same signals as a user's edits, and this flag makes the edit slots
    // ignore them. It has to be reset on every way out: a return added before the end would leave
    // the tab unable to edit.
    m_refreshing = true;
    m_showBrackets->setChecked(Settings::Instance().GetShowBracketsInArchTab());
    m_showBracketsOnWire->setChecked(Geometry::ParametersOf(*scene).GetParameters().bracketsOnWires);
    m_toolBox->setCurrentIndex(
        Geometry::ArchesOf(*scene).IsCurrentArchUpper() ? kMaxillaPage : kMandiblePage);
    if (Geometry::ArchesOf(*scene).GetUpperArch()) {
        m_positionMaxilla->setChecked(Geometry::ArchesOf(*scene).IsArchPositioningMode(0));
        m_positionMandible->setChecked(Geometry::ArchesOf(*scene).IsArchPositioningMode(1));
        FillPage(m_maxilla, *scene, true);
        FillWidths(*scene);
    }
    if (Geometry::ArchesOf(*scene).GetLowerArch())
        FillPage(m_mandible, *scene, false);
    m_showArchesGlobal->setChecked(Geometry::ArchesOf(*scene).IsShowArchesGlobal());
    m_refreshing = false;
}

// Copies one arch into its page. The scene must have an arch for this jaw, since the pointer is
// used without a test; SetStudy checks it first. It must run while m_refreshing is set, because
// filling the fields can set off the edit slots.
void ArchesTabWidget::FillPage(JawPage& p, Geometry::Geometry& scene, bool upper)
{
    const Arches::Arch& arch
        = upper ? *Geometry::ArchesOf(scene).GetUpperArch() : *Geometry::ArchesOf(scene).GetLowerArch();
    const Arches::ArchParameters& a = arch.Parameters;
    FillWireForms(p, arch);
    p.lock->setChecked(a.Locked);
    // Each clipping may take up to half of this length, so together they cannot exceed the arch: a
    // length of 120 allows at most 60 at either end.
    const float length = arch.GetLength();
    // The range first, so that the clippings are not cut to the range of another arch.
    for (DoubleSpinBox* box : { p.beginClipping, p.endClipping })
        box->setRange(0.0, double(length) * 0.5);
    p.beginClipping->SetValue(double(a.BeginClipping));
    p.endClipping->SetValue(double(a.EndClipping));
    // The axis kinds must be the same as in ChangeValue, which takes the numbers back; otherwise
    // an edit would land on another axis than the one shown.
    const Math::Vector position = ToUserAxes(Math::Vector(a.Position), UserAxesKind::Position);
    const Math::Vector rotation = ToUserAxes(a.Rotation, UserAxesKind::Rotation);
    const float positions[] = { position.x, position.y, position.z };
    const float rotations[] = { rotation.x, rotation.y, rotation.z };
    for (std::size_t axis = 0; axis < 3; ++axis) {
        p.position[axis]->SetValue(double(positions[axis]));
        p.rotation[axis]->SetValue(double(rotations[axis]));
    }
    p.scale[0]->SetValue(double(a.Scale.x));
    p.scale[1]->SetValue(double(a.Scale.y));
    p.showBolton->setChecked(a.ShowBolton);
    p.middleOffset->SetValue(double(a.MiddlePointOffset));
    // Radio buttons with the same parent exclude each other, so checking the one whose number
    // equals the mode releases the one checked before.
    for (int mode = 0; mode < 3; ++mode)
        p.boltonMode[std::size_t(mode)]->setChecked(a.BoltonDisplayMode == mode);
    p.length->setText(TwoDecimals(double(length - a.BeginClipping - a.EndClipping)));
    p.fromMeasurements->setText(TwoDecimals(double(arch.GetTeethWidthSum())));

    // An arch can be edited only while its jaw is shown; for a hidden jaw the fields are still
    // filled but disabled.
    const bool visible
        = upper ? Geometry::ArchesOf(scene).IsUpperJawShown() : Geometry::ArchesOf(scene).IsLowerJawShown();
    // The list names its element type because the pointers belong to different widget classes,
    // from which no common type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*> { p.wireForm, p.lock, p.beginClipping, p.endClipping,
             p.scale[0], p.scale[1], p.position[0], p.position[1], p.position[2], p.rotation[0], p.rotation[1],
             p.rotation[2], p.length, p.fromMeasurements, p.middleOffset, p.showBolton, p.width33Line,
             p.width66Line, p.width33, p.width66 })
        w->setEnabled(visible);
    // The modes need the Bolton box checked as well as the jaw shown. The box already holds this
    // arch's value, since it was set further up.
    for (QRadioButton* button : p.boltonMode)
        button->setEnabled(visible && p.showBolton->isChecked());
    p.width33Line->setChecked(Geometry::ArchesOf(scene).GetArchWidthLine(upper ? kUpper33 : kLower33));
    p.width66Line->setChecked(Geometry::ArchesOf(scene).GetArchWidthLine(upper ? kUpper66 : kLower66));
}

// Lists the shapes that the settings allow and selects the arch's current one. If the current
// shape is not among them, it is added at the end with a mark, so that the box still names the
// shape in use: with shapes A, B and C, where B is current but not allowed, the entries are A, C
// and the marked B. Without a current shape nothing is added.
void ArchesTabWidget::FillWireForms(JawPage& p, const Arches::Arch& arch)
{
    QComboBox* combo = p.wireForm;
    // Emptying and refilling the box can emit currentIndexChanged; only m_refreshing keeps
    // ChooseWireForm from taking that for a choice and changing the arch.
    combo->clear();
    const Arches::ArchShape* current = arch.Parameters.CurrentShape;
    bool found = false;
    for (const auto& shape : arch.Shapes) {
        if (!Settings::Instance().IsWireSetAllowed(shape->WireID))
            continue;
        QString text = QString::fromStdWString(shape->GetName());
        if (GetAcceptWireByWirehub(shape->WireID))
            text += QStringLiteral(" (*)");
        // ChooseWireForm reads this id back from the item's data to find the shape.
        combo->addItem(text, int(shape->WireID));
        // Compared by address and not by wire id, so exactly the object that the arch uses is
        // selected.
        if (shape.get() == current) {
            combo->setCurrentIndex(combo->count() - 1);
            found = true;
        }
    }
    if (!found && current) {
        combo->addItem(QString::fromStdWString(current->GetName()) + tr("(UNDEFINED)"), int(current->WireID));
        combo->setCurrentIndex(combo->count() - 1);
    }
}

// Fills the width fields of both jaws from two sources: width 3-3 is measured now between two
// brackets, width 6-6 is read from a tooth measurement of the scene. If the source is missing, the
// field shows zero and not an empty text.
void ArchesTabWidget::FillWidths(Geometry::Geometry& scene)
{
    m_maxilla.width33->setText(TwoDecimals(CanineWidth(scene, 2, 10)));
    m_mandible.width33->setText(TwoDecimals(CanineWidth(scene, 18, 26)));
    m_maxilla.width66->setText(TwoDecimals(ToothMeasurementValue(scene, 48)));
    m_mandible.width66->setText(TwoDecimals(ToothMeasurementValue(scene, 51)));
}

} // namespace Zelk::Components
