/*
 * Builds the tab's lists, sliders, spin boxes and context menu actions, keeps their texts and
 * label colours in step with language and skin, and runs the implant tools on the selected object.
 * The constructor lays out the widgets, then makes the actions, then sets the texts, and that
 * order matters because the last step uses what the first two made. Actions come from two sources,
 * the tab's own list and a generator, and one lookup by English name covers both. Commands fetch
 * the scene and its selection from the study at the moment they run, so a change of study or scene
 * leaves no stale pointer here.
 */
#include "zelk/components/tabs/objects/Objects3DTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/controls/IconWithDisabledState.h"
#include "zelk/components/controls/ListWidget.h"
#include "zelk/components/controls/ReadableColour.h"
#include "zelk/components/controls/Slider.h"
#include "zelk/components/tabframe/Objects3DTabActionsGenerator.h"
#include "zelk/components/tabframe/TabJobRunner.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryImplantJobs.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

// The X, Y and Z labels of the rotation and panning boxes, and the colour each asks for.
constexpr char kAxisLabelName[] = "AxisLabel";
constexpr char kAxisColourProperty[] = "axisColour";

// The tab's own actions: English text (also the object name GetAction finds them by) and slot.
struct OwnAction {
    const char* text;
    const char* slot;
};

// Gives a box layout the margins and spacing shared by the tabs. A QFormLayout is no QBoxLayout,
// so the rotation and panning forms make the same two settings themselves.
void SetUpBox(QBoxLayout* layout)
{
    layout->setContentsMargins(TabVisibility::GetContentsMargins());
    layout->setSpacing(TabVisibility::GetSpacing());
}

} // namespace

// The export, upload and implant flags are kept because GetAction filters by them on each call.
// The editing flag is not kept: its effect remains as null or filled widget pointers.
Objects3DTabWidget::Objects3DTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags,
    bool exportAction, bool uploadAction, bool implantTools, bool editingControls)
    : TabVisibility(title, parent, flags, 14)
    , m_toolBar(new QToolBar(this))
    , m_actions(std::make_unique<ApplicationSettings::Objects3DTabActionsGeneratorImpl>(this))
    , m_exportAction(exportAction)
    , m_uploadAction(uploadAction)
    , m_implantTools(implantTools)
{
    setObjectName(QStringLiteral("Objects3D"));
    setMinimumSize(150, 100);
    BuildLayout(editingControls);
    CreateContextMenuActions(exportAction, uploadAction, implantTools, editingControls);
    // Needs the widgets of BuildLayout, as it sets the transparency title and the roots text
    // without a null test.
    RetranslateUi();
    ResetAssignToothDialog();
}

// Defined here because the header only forward-declares the generator, and unique_ptr needs the
// complete type to delete it.
Objects3DTabWidget::~Objects3DTabWidget() = default;

// Stacks a hidden tool bar over a scroll area holding all other controls. Starting values are set
// before the signals are connected, so building the tab calls none of its slots.
void Objects3DTabWidget::BuildLayout(bool editingControls)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_toolBar);
    m_toolBar->setVisible(false);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(content);
    SetUpBox(layout);

    m_rootsAdjustmentsCheckBox = new QCheckBox(content);
    connect(m_rootsAdjustmentsCheckBox, &QCheckBox::stateChanged, this,
        &Objects3DTabWidget::RootsAdjustmentsChangedSlot);
    layout->addWidget(m_rootsAdjustmentsCheckBox);

    const int iconSize = ApplicationSettings::ApplicationSettings::Instance().GetToolBarIconSize();
    // The loop runs over the addresses of the two members, so both lists get the same set-up and
    // the maxilla list lies above the mandible list.
    for (ListWidget** slot : { &m_maxillaList, &m_mandibleList }) {
        auto* list = new ListWidget(content);
        *slot = list;
        list->setMaximumHeight(5000);
        list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        if (slot == &m_maxillaList)
            list->setIconSize(QSize(iconSize, iconSize));
        list->setEnabled(false);
        // The large stretch factor gives the lists the spare height and shares it equally, while
        // the controls below, added with stretch 0, keep to what they need.
        layout->addWidget(list, 5000);
        // Each lambda captures its list, so one slot serves both lists and still knows which one
        // sent the signal. QListWidget emits itemChanged for changes made by code as well as by
        // the user.
        connect(list, &QListWidget::itemChanged, this, [this, list](QListWidgetItem* item) { ItemChanged(item, list); });
        connect(list, &QListWidget::currentRowChanged, this, [this, list](int row) { CurrentRowChanged(row, list); });
        connect(list, &QWidget::customContextMenuRequested, this,
            [this, list](QPoint pos) { CustomListContextMenuRequestedSlot(pos, list); });
        connect(list, &ListWidget::mouseDoubleClickEvent, this,
            [this, list](QMouseEvent* event) { ItemDoubleClicked(event, list); });
    }

    m_transparencyGroupBox = new QGroupBox(content);
    auto* transparency = new QVBoxLayout(m_transparencyGroupBox);
    SetUpBox(transparency);
    m_transparencySlider = new Slider(Qt::Horizontal, m_transparencyGroupBox);
    m_transparencySlider->setRange(0, 100);
    m_transparencySlider->setValue(0);
    m_transparencySlider->setEnabled(false);
    connect(m_transparencySlider, &Slider::valueReported, this, &Objects3DTabWidget::TransparencySliderValueChangedSlot);
    transparency->addWidget(m_transparencySlider);
    layout->addWidget(m_transparencyGroupBox, 0, Qt::AlignTop);

    // Without editing controls the pointers set below keep their null initialisers, so code that
    // uses them has to test them first, as RetranslateUi does.
    if (!editingControls)
        return;
    m_usePivotPointCheckBox = new QCheckBox(content);
    m_usePivotPointCheckBox->setChecked(true);
    connect(m_usePivotPointCheckBox, &QCheckBox::stateChanged, this,
        &Objects3DTabWidget::UsePivotPointTranslationStateChangedSlot);
    layout->addWidget(m_usePivotPointCheckBox, 0, Qt::AlignHCenter);
    auto* row = new QWidget(content);
    auto* rowLayout = new QHBoxLayout(row);
    SetUpBox(rowLayout);
    m_rotationGroupBox = new QGroupBox(row);
    m_panningGroupBox = new QGroupBox(row);
    for (QGroupBox* box : { m_rotationGroupBox, m_panningGroupBox }) {
        auto* form = new QFormLayout(box);
        form->setContentsMargins(TabVisibility::GetContentsMargins());
        form->setSpacing(TabVisibility::GetSpacing());
        // Ordered X, Y, Z like the names beside them. These are the wished hues; ColourAxisLabels
        // works out the shade that is shown.
        const QColor colours[] = { QColor(255, 128, 128), QColor(255, 255, 128), QColor(128, 128, 255) };
        const char* names[] = { "X", "Y", "Z" };
        const bool rotation = box == m_rotationGroupBox;
        const auto& settings = ApplicationSettings::ApplicationSettings::Instance();
        for (int axis = 0; axis < 3; ++axis) {
            auto* label = new QLabel(QLatin1String(names[axis]), box);
            // The shared object name lets ColourAxisLabels find the labels later, and the property
            // carries the hue, so no member has to hold them.
            label->setObjectName(QLatin1String(kAxisLabelName));
            label->setProperty(kAxisColourProperty, colours[axis]);
            auto* spin = new DoubleSpinBox(box);
            spin->setRange(-500.0, 500.0);
            spin->SetValue(0.0);
            spin->setEnabled(false);
            spin->setFixedWidth(70);
            // The step is read from the settings once, when the box is made.
            spin->setSingleStep(rotation ? settings.GetRotationStep() : settings.GetTranslationStep());
            (rotation ? m_rotation : m_panning)[axis] = spin;
            // All three boxes of a group report to one slot, which receives the value but not the
            // axis.
            connect(spin, &DoubleSpinBox::valueReported, this,
                rotation ? &Objects3DTabWidget::RotationValueChangedSlot : &Objects3DTabWidget::TranslationValueChangedSlot);
            form->addRow(label, spin);
        }
        rowLayout->addWidget(box, 0, Qt::AlignTop);
    }
    // Runs once the six labels exist; they are already reachable from the tab through their
    // parents.
    ColourAxisLabels();
    layout->addWidget(row);
    m_resetTransformationButton = new QPushButton(content);
    m_resetTransformationButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_resetTransformationButton->setEnabled(false);
    connect(m_resetTransformationButton, &QPushButton::clicked, this,
        &Objects3DTabWidget::ResetTransformationsButtonTriggered);
    layout->addWidget(m_resetTransformationButton, 0, Qt::AlignHCenter);
}

// Makes an action whose object name is its untranslated English text. That name is both the key
// GetAction searches by and the source text RetranslateUi translates again, so a changed text
// changes the key too. The tab owns the action as its parent, and m_ownActions only lists it.
QAction* Objects3DTabWidget::MakeOwnAction(const char* text, const char* slot)
{
    auto* action = new QAction(tr(text), this);
    action->setObjectName(QLatin1String(text));
    // The connection is made by name at run time: a slot renamed without its SLOT text still
    // compiles, but the action then does nothing. A null slot leaves the connection to the caller.
    if (slot)
        connect(action, SIGNAL(triggered()), this, slot);
    m_ownActions.push_back(action);
    return action;
}

// The first three flags are not used here, since GetAction applies them when an action is asked
// for. Only the last one decides whether an action is made at all. QT_TR_NOOP marks a text for
// translation while passing it on in English.
void Objects3DTabWidget::CreateContextMenuActions(
    bool, bool, bool, bool groupFromAllVisible)
{
    m_objectMovementsLockAction
        = MakeOwnAction(QT_TR_NOOP("Objects movements lock"), SLOT(ObjectMovementsLockActionTriggered()));
    m_objectGroupingLockAction
        = MakeOwnAction(QT_TR_NOOP("Objects grouping lock"), SLOT(ObjectGroupingLockActionTriggered()));
    // The icons come from the current layout's resources and are made with a disabled look, which
    // is needed at once because both lock actions start disabled.
    m_objectMovementsLockAction->setIcon(CreateIconWithDisabledState(
        ApplicationSettings::ApplicationSettings::Instance().GetLayoutResourcePath(QStringLiteral("toolbar/lock_objects.png"))));
    m_objectGroupingLockAction->setIcon(CreateIconWithDisabledState(
        ApplicationSettings::ApplicationSettings::Instance().GetLayoutResourcePath(QStringLiteral("toolbar/lock_grouping.png"))));
    m_objectMovementsLockAction->setEnabled(false);
    m_objectGroupingLockAction->setEnabled(false);
    m_assignObjectAsToothAction
        = MakeOwnAction(QT_TR_NOOP("Assign object as tooth"), SLOT(AsignObjectAsToothActionTriggered()));
    m_createGroupFromSelectedAction = MakeOwnAction(
        QT_TR_NOOP("Create group from selected objects"), SLOT(CreateGroupFromSelectedObjects()));
    m_addPhantomToothAction = MakeOwnAction(QT_TR_NOOP("Add phantom tooth"), SLOT(AddPhantomTeeth()));
    m_unattachAttachmentsAction = MakeOwnAction(QT_TR_NOOP("Unattach attachments"), SLOT(UnattachAttachments()));
    m_smoothFacesAbovePlaneAction
        = MakeOwnAction(QT_TR_NOOP("Smooth faces above plane"), SLOT(SetInitialPosition()));
    m_moveUpToFirstContactAction
        = MakeOwnAction(QT_TR_NOOP("Move object up to first contact"), SLOT(MoveUpToFirstContact()));
    MakeOwnAction(QT_TR_NOOP("Remove small objects"), SLOT(RemoveSmallObjectsActionTriggered()));
    MakeOwnAction(QT_TR_NOOP("Optimization"), SLOT(OptimizationActionTriggered()));
    MakeOwnAction(QT_TR_NOOP("Set nerve diameter"), SLOT(SetNerveObjectDiameterActionTriggered()));
    MakeOwnAction(QT_TR_NOOP("Set nerve points"), SLOT(SetNerveObjectPointsActionTriggered()));
    MakeOwnAction(QT_TR_NOOP("Finish nerve points"), SLOT(FinishSetNerveObjectPointsActionTriggered()));
    m_removeHiddenObjectsAction
        = MakeOwnAction(QT_TR_NOOP("Remove all hidden objects"), SLOT(RemoveHiddenObjectsActionTriggered()));
    m_showMaxillaWithTeethOnlyAction
        = MakeOwnAction(QT_TR_NOOP("Show maxilla with teeth only"), SLOT(ShowMaxillaWithTeethOnlyActionTriggered()));
    m_showMandibleWithTeethOnlyAction = MakeOwnAction(
        QT_TR_NOOP("Show mandible with teeth only"), SLOT(ShowMandibleWithTeethOnlyActionTriggered()));
    if (groupFromAllVisible)
        m_createGroupFromAllVisibleAction = MakeOwnAction(QT_TR_NOOP("Create group from all visible objects"),
            SLOT(CreateGroupFromAllVisibleObjectsActionTriggered()));
    // The two per-jaw variants share their text; the list the menu opens over picks one.
    m_createUpperGroupAction = MakeOwnAction(QT_TR_NOOP("Create group from visible objects"), nullptr);
    // Replaces the name MakeOwnAction gave. With the shared text as name, GetAction would find the
    // upper action for both jaws.
    m_createUpperGroupAction->setObjectName(QStringLiteral("Create group from visible upper objects"));
    // The lambda passes the jaw choice, which a plain triggered() connection could not carry.
    connect(m_createUpperGroupAction, &QAction::triggered, this, [this] { CreateGroupClicked(true, false); });
    m_createLowerGroupAction = MakeOwnAction(QT_TR_NOOP("Create group from visible objects"), nullptr);
    m_createLowerGroupAction->setObjectName(QStringLiteral("Create group from visible lower objects"));
    connect(m_createLowerGroupAction, &QAction::triggered, this, [this] { CreateGroupClicked(false, true); });
}

// Searches the tab's own actions first, then the generator. The constructor's flags hold back
// names only on the way to the generator, so they never hide an own action.
QAction* Objects3DTabWidget::GetAction(const char* name) const
{
    const QString wanted = QLatin1String(name);
    for (QAction* action : m_ownActions)
        if (action->objectName() == wanted)
            return action;
    // Answers null before the generator is asked: with uploads off, "Upload object" is not found
    // whatever the generator holds.
    if ((!m_exportAction && wanted == QLatin1String("Export object"))
        || (!m_uploadAction
            && (wanted == QLatin1String("Upload object") || wanted == QLatin1String("Upload object with scan bodies"))))
        return nullptr;
    if (!m_implantTools
        && (wanted == QLatin1String("Add inserts to object") || wanted == QLatin1String("Add abutments to object")
            || wanted == QLatin1String("Cut holes by inserts") || wanted == QLatin1String("Cut holes by implants")))
        return nullptr;
    return m_actions->GetAction(name);
}

// Sets every text anew, so it serves both the first display and a later change of language. The
// generator's actions are not touched here.
void Objects3DTabWidget::RetranslateUi()
{
    m_transparencyGroupBox->setTitle(tr("Transparency"));
    m_rootsAdjustmentsCheckBox->setText(tr("Roots adjustemnts"));
    if (m_usePivotPointCheckBox)
        m_usePivotPointCheckBox->setText(tr("Use pivot point transformations"));
    if (m_rotationGroupBox)
        m_rotationGroupBox->setTitle(tr("Object rotation"));
    if (m_panningGroupBox)
        m_panningGroupBox->setTitle(tr("Object panning"));
    if (m_resetTransformationButton)
        m_resetTransformationButton->setText(tr("Reset transformation"));
    for (QAction* action : m_ownActions) {
        // Kept in a local variable because tr reads the bytes through a bare pointer, which must
        // stay valid during the call.
        const QByteArray english = action->objectName().toLatin1();
        // These two have object names that are no source text, so their shared text is given
        // outright.
        if (action == m_createUpperGroupAction || action == m_createLowerGroupAction)
            action->setText(tr("Create group from visible objects"));
        else
            action->setText(tr(english.constData()));
    }
}

// Texts are renewed before the base class handles the event and label colours after it. Other
// event types pass straight to the base class.
void Objects3DTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    TabVisibility::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        ColourAxisLabels();
}

void Objects3DTabWidget::ColourAxisLabels()
{
    // Each axis keeps its hue, as dark or as light as the skin's ground needs to be read.
    for (QLabel* label : findChildren<QLabel*>(QLatin1String(kAxisLabelName))) {
        const QWidget* box = label->parentWidget() ? label->parentWidget() : label;
        // Takes the colour of the role the box really paints its background with, not a fixed
        // palette entry.
        const QColor ground = box->palette().color(box->backgroundRole());
        // The skin may paint the box a shade off its palette: the colour reads on that shade too.
        const QColor shade = ground.lightness() > 128 ? ground.darker(110) : ground.lighter(110);
        // Starts from the stored hue each time, not from the colour now shown, so repeated skin
        // changes do not add up. The inner call fits it to the ground, the outer one to the shade:
        // a grey ground of 220 is tried again at 200, one of 40 at 44.
        const QColor colour
            = ReadableColour(ReadableColour(label->property(kAxisColourProperty).value<QColor>(), ground), shade);
        const QString style = QStringLiteral("color: %1").arg(colour.name());
        // Setting a style sheet makes Qt polish the label again, so an unchanged colour is left
        // alone.
        if (label->styleSheet() != style)
            label->setStyleSheet(style);
    }
}

// Null without a study, and possibly null with one; callers test the result. It is asked for anew
// each time because the study's current scene can change.
Geometry::Geometry* Objects3DTabWidget::Scene() const
{
    return GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr;
}

// The selection is stored as a flag with a type code and a group id, and the flag tells which of
// the two counts. For one state of the scene, at most one of SelectedObject and SelectedGroup
// gives a result.
Geometry::GeometryObject* Objects3DTabWidget::SelectedObject() const
{
    Geometry::Geometry* scene = Scene();
    if (!scene || !Geometry::ParametersOf(*scene).GetParameters().selectionIsObject)
        return nullptr;
    return Geometry::ItemsOf(*scene).GetGeometryObjectOfType(
        Geometry::ParametersOf(*scene).GetParameters().selectedObjectType);
}

Geometry::GeometryGroup* Objects3DTabWidget::SelectedGroup() const
{
    Geometry::Geometry* scene = Scene();
    if (!scene || Geometry::ParametersOf(*scene).GetParameters().selectionIsObject)
        return nullptr;
    // The cast also turns a null lookup into null, so an id without a group needs no test of its
    // own.
    return dynamic_cast<Geometry::GeometryGroup*>(Geometry::ItemsOf(*scene).GetGeometryGroupByID(
        Geometry::ParametersOf(*scene).GetParameters().selectedGroupId));
}

void Objects3DTabWidget::NotifyStudy()
{
    if (!GetStudy())
        return;
    GetStudy()->GeometryChanged();
    GetStudy()->ComponentsChanged();
}

void Objects3DTabWidget::AddInsertsToObjectTriggered()
{
    // The two flags choose the job: the first is true to cut and false to add, the second true for
    // inserts and false for abutments. Adding inserts is therefore false, true.
    RunImplantTool(false, [](Geometry::Geometry& scene, Geometry::GeometryObject* object, Utils::Progress* runner) {
        return Geometry::CutObjectByInserts(scene, object, false, true, runner);
    });
}

void Objects3DTabWidget::AddAbutmentsToObjectTriggered()
{
    RunImplantTool(false, [](Geometry::Geometry& scene, Geometry::GeometryObject* object, Utils::Progress* runner) {
        return Geometry::CutObjectByInserts(scene, object, false, false, runner);
    });
}

void Objects3DTabWidget::CutObjectByInsertsTriggered()
{
    RunImplantTool(true, [](Geometry::Geometry& scene, Geometry::GeometryObject* object, Utils::Progress* runner) {
        return Geometry::CutObjectByInserts(scene, object, true, true, runner);
    });
}

// The function already has the signature of ImplantJob, so it is passed on without a lambda.
void Objects3DTabWidget::CutObjectByImplantsTriggered() { RunImplantTool(true, &Geometry::CutObjectByImplants); }

// Shared path of the four implant commands: it finds the scene and the selected object, hands both
// to the job with a progress runner, and shows a message if the job returns false. The cuts flag
// only chooses the wording, so it has to agree with what the job does.
void Objects3DTabWidget::RunImplantTool(bool cuts, const ImplantJob& job)
{
    Geometry::Geometry* scene = Scene();
    Geometry::GeometryObject* object = SelectedObject();
    // With a group selected, or nothing found for the selected code, the command ends silently.
    if (!scene || !object)
        return;
    if (job(*scene, object, GetJobRunner(*this, *scene)))
        return;
    QMessageBox::critical(this, cuts ? tr("Cut error") : tr("Add error"),
        cuts ? tr("Error during geometry cut") : tr("Error during geometry add"), QMessageBox::Ok);
}

} // namespace Zelk::Components
