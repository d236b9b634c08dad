/*
 * Shows the scene's force calculations as a tree and turns clicks, check boxes and menu choices on
 * it into changes of the scene. SetStudy builds the rows from the scene; the slots read a row's
 * kind and value, change the scene and then call Refresh, Repaint or both, and a refresh leads
 * back to SetStudy. Click and check box work is queued and carries copied values, because the
 * rebuild deletes the items. While m_updating is set, row changes are the rebuild's own and not
 * the user's. The position window's signals act on the scene's selected vector or point.
 */
#include "zelk/components/tabs/vectors/VectorsTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabs/vectors/Object3DPositionHelper.h"
#include "zelk/components/controls/ReadableColour.h"
#include "zelk/components/controls/SliderOnlyWhenReleased.h"
#include "zelk/components/tabframe/WindowPlacement.h"
#include "zelk/geometry/ForceCalculations.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/GavartVectors.h"
#include "zelk/math/Matrix.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudyTabTools.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

using VectorRowTypes = Geometry::GeometryObjectTypes;

// What the value under this role means depends on the row's kind, kept in whatsThis: a
// calculation's index in the three kinds below, an object's code in an object row, whose kind is
// empty. The extra rows of a couple replacement carry neither, so a reader has to check that the
// value is valid before using it.
constexpr int kRowData = Qt::UserRole + 1;
const QString kCalculationRow = QStringLiteral("#");
const QString kInputsRow = QStringLiteral("#i");
const QString kResultsRow = QStringLiteral("#o");

// True for the calculation's own row and for its Inputs and Results heads. A null item gives an
// empty kind and so false. False does not yet mean an object row: the couple rows answer false
// too.
bool IsCalculationKind(const QTreeWidgetItem* item)
{
    const QString kind = item ? item->whatsThis(0) : QString();
    return kind == kCalculationRow || kind == kInputsRow || kind == kResultsRow;
}

// A 64 by 64 black square with the object's colour filled from pixel 1 to 62, which leaves a black
// frame one pixel wide so that a pale colour still stands out from the tree. The tree's icon size
// of 32 scales it down.
QIcon SquareIcon(const Geometry::GeometryObject& object)
{
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    const Math::Color& c = object.GetMoveableParameters().color;
    painter.fillRect(1, 1, 62, 62, QColor(c.GetRed(), c.GetGreen(), c.GetBlue()));
    return QIcon(pixmap);
}

QPushButton* MakeTabButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(QStringLiteral(" ") + text + QStringLiteral(" "), parent);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

} // namespace

VectorsTabWidget::VectorsTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags, 25)
{
    // Made without a parent so that it floats as its own window. Qt's parent ownership therefore
    // does not cover it, and the destructor deletes it.
    m_position = new Object3DPositionHelper(nullptr);
    connect(m_position, &Object3DPositionHelper::Rotate, this, &VectorsTabWidget::Rotate);
    connect(m_position, &Object3DPositionHelper::Translate, this, &VectorsTabWidget::Translate);
    setObjectName(tr("Vectors"));
    setMinimumSize(150, 100);

    m_showLines = new QCheckBox(tr("Show vector lines"), this);
    // Set before the connect below, so that taking over the present state does not run the slot.
    // The flag is static in ForceCalculations and not tied to one scene, so a new tab starts with
    // whatever was last chosen.
    m_showLines->setChecked(Geometry::ForceCalculations::AreLinesShown());
    connect(m_showLines, &QCheckBox::stateChanged, this, &VectorsTabWidget::ShowVectorLinesStateChanged);

    m_tree = new QTreeWidget(this);
    QFont font = m_tree->font();
    font.setPointSize(14);
    m_tree->setFont(font);
    m_tree->setIconSize(QSize(32, 32));
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    ColourTreeHeader();
    connect(m_tree, &QWidget::customContextMenuRequested, this, &VectorsTabWidget::CustomListContextMenuRequestedSlot);
    connect(m_tree, &QTreeWidget::itemChanged, this, &VectorsTabWidget::TreeItemChanged);
    connect(m_tree, &QTreeWidget::itemClicked, this, &VectorsTabWidget::TreeItemClicked);
    connect(m_tree, &QTreeWidget::itemCollapsed, this, &VectorsTabWidget::TreeItemCollapsed);
    connect(m_tree, &QTreeWidget::itemExpanded, this, &VectorsTabWidget::TreeItemExpanded);

    m_addCalculation = MakeTabButton(tr("Add new calculation"), this);
    m_addVector = MakeTabButton(tr("Add new vector"), this);
    connect(m_addCalculation, &QPushButton::clicked, this, &VectorsTabWidget::AddNewCalculationActionTriggered);
    connect(m_addVector, &QPushButton::clicked, this, &VectorsTabWidget::AddNewVectorActionTriggered);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(GetContentsMargins());
    layout->setSpacing(GetSpacing());
    layout->addWidget(m_showLines);
    const std::pair<QString, QPushButton*> rows[] = { { tr("Calculations"), m_addCalculation },
        { tr("Input vectors"), m_addVector } };
    for (const auto& [label, button] : rows) {
        auto* row = new QHBoxLayout();
        row->setSpacing(GetSpacing());
        row->addWidget(new QLabel(label, this));
        row->addWidget(button);
        layout->addLayout(row);
    }
    layout->addWidget(m_tree);

    // Each entry pairs the address of an action field with the slot it triggers. The texts that
    // follow are matched by position, so both lists must keep the same order and length: entry 3
    // is Remove calculation in both.
    const std::pair<QAction**, void (VectorsTabWidget::*)()> actions[] = {
        { &m_changeVectorForce, &VectorsTabWidget::ChangeVectorForceActionTriggered },
        { &m_alignViewToPlane, &VectorsTabWidget::AlignViewToPlaneActionTriggered },
        { &m_changeCalculationName, &VectorsTabWidget::ChangeCalculationNameActionTriggered },
        { &m_removeCalculation, &VectorsTabWidget::RemoveCalculationActionTriggered },
        { &m_makeCalculationCopy, &VectorsTabWidget::MakeCalculationCopyActionTriggered },
        { &m_showVectorCoordinates, &VectorsTabWidget::ShowVectorCoordinatesActionTriggered },
    };
    const QString texts[] = { tr("Change vector magnitude"), tr("Align view to plane"), tr("Change calculation name"),
        tr("Remove calculation"), tr("Make calculation copy"), tr("Show vector coordinates") };
    for (std::size_t k = 0; k < std::size(actions); ++k) {
        *actions[k].first = new QAction(texts[k], this);
        connect(*actions[k].first, &QAction::triggered, this, actions[k].second);
    }
}

// Null is allowed for each of the three; the context menu leaves a null action out. The pointers
// are stored and not owned, so the actions must outlive their use here.
void VectorsTabWidget::SetObjectActions(QAction* changeName, QAction* changeColor, QAction* remove)
{
    m_changeObjectName = changeName;
    m_changeObjectColor = changeColor;
    m_removeObject = remove;
}

VectorsTabWidget::~VectorsTabWidget() { delete m_position; }

// Null without a study or when the study has no current geometry. The commands ask for it afresh
// each time and give up on null, so no scene pointer is kept between events.
Geometry::Geometry* VectorsTabWidget::Scene() const
{
    Studies::Study* study = GetStudy();
    return study ? study->GetCurrentGeometry() : nullptr;
}

// For changes in what the tree lists. The call can come back through SetStudy and rebuild the
// tree, so a QTreeWidgetItem pointer taken before it must not be used after it.
void VectorsTabWidget::Refresh() const
{
    if (Studies::Study* study = GetStudy())
        study->ComponentsChanged();
}

// For changes in what the views draw. Where the tree already shows the new state, as after a check
// box click, this is called without Refresh.
void VectorsTabWidget::Repaint() const
{
    if (Studies::Study* study = GetStudy())
        study->GeometryChanged();
}

// The Inputs and Results heads give the index of the calculation they stand under, so a command
// works from them as well as from the calculation's own row. Null, object rows and couple rows
// give -1, for which callers rely on Get returning null.
int VectorsTabWidget::RowCalculation(const QTreeWidgetItem* item)
{
    return IsCalculationKind(item) ? item->data(0, kRowData).toInt() : -1;
}

// Rebuilds the whole tree from the scene: remember the current row, clear, add a row per
// calculation with its inputs and results, restore the expansion and the current row. Without a
// scene the tree is emptied and disabled, and the method leaves before m_updating is touched.
void VectorsTabWidget::SetStudy(Studies::Study* study)
{
    TabVisibility::SetStudy(study);
    Geometry::Geometry* scene = Scene();
    if (!scene) {
        m_tree->clear();
        m_tree->setEnabled(false);
        return;
    }
    // Filling rows that are already in the tree changes their text, check state and expansion,
    // which would otherwise reach the slots as user input: a changed row would flip a visibility
    // flag. The flag must be cleared again on the way out, or the check boxes and the stored
    // expansion stop working.
    m_updating = true;
    Geometry::ForceCalculations& calculations = Geometry::GetForceCalculations(*scene);
    calculations.vectorsTabVisible = isVisible();
    m_tree->setUpdatesEnabled(false);
    m_tree->blockSignals(true);
    // The current row survives the rebuild: the menu's commands act on it.
    QTreeWidgetItem* current = m_tree->currentItem();
    // Kind and value are copied out because clear deletes the item. Together they identify the
    // row, since a calculation's row and its two heads share the same index value.
    const QString currentKind = current ? current->whatsThis(0) : QString();
    const QVariant currentValue = current ? current->data(0, kRowData) : QVariant();
    m_tree->clear();
    m_tree->setHeaderLabel(tr("Current selected calculation: ") + QString::number(calculations.GetCurrentIndex()));
    for (int i = 0; i < calculations.Count(); ++i) {
        Math::GavartVectors& c = *calculations.Get(i);
        auto* row = new QTreeWidgetItem();
        row->setText(0, QStringLiteral("[#") + QString::number(i) + QStringLiteral("] ") + c.name + QStringLiteral(" - ")
                + c.GetOperationName());
        row->setData(0, kRowData, i);
        row->setWhatsThis(0, kCalculationRow);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(0, c.visible ? Qt::Checked : Qt::Unchecked);
        // The row joins the tree before its children are made; AddCoupleRows needs that, because
        // setItemWidget works on items that are in the tree.
        m_tree->addTopLevelItem(row);

        auto* inputs = new QTreeWidgetItem(row);
        inputs->setText(0, c.inputs.empty()
                ? tr("Inputs") + QStringLiteral(" | ") + tr("Add new vector by double click on model")
                : tr("Inputs"));
        inputs->setWhatsThis(0, kInputsRow);
        inputs->setData(0, kRowData, i);
        auto* results = new QTreeWidgetItem(row);
        results->setText(0, tr("Results"));
        results->setWhatsThis(0, kResultsRow);
        results->setData(0, kRowData, i);
        // Inputs and results are filled by one loop, so their object rows are built alike and
        // differ in the parent alone.
        for (const auto& [parent, codes] : { std::make_pair(inputs, &c.inputs), std::make_pair(results, &c.results) }) {
            for (std::uint32_t code : *codes) {
                const Geometry::GeometryObject* object
                    = Geometry::ItemsOf(*scene).GetGeometryObjectOfType(static_cast<int>(code));
                // A code whose object is gone gets no row but stays in the calculation's list, so
                // the number of rows can be smaller than the number of codes.
                if (!object)
                    continue;
                auto* item = new QTreeWidgetItem(parent);
                item->setText(0, QString::fromStdWString(object->GetDisplayName()));
                item->setIcon(0, SquareIcon(*object));
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(0, object->GetVisibleFlag() ? Qt::Checked : Qt::Unchecked);
                item->setData(0, kRowData, static_cast<int>(code));
            }
        }
        if (c.operation == Math::GavartVectors::CoupleReplacement)
            AddCoupleRows(row, c);
        // Once the rows below are in place.
        row->setExpanded(c.expanded);
        inputs->setExpanded(c.inputsExpanded);
        results->setExpanded(c.resultsExpanded);
    }
    // A couple row had no value, so nothing is restored for it. An object listed in more than one
    // place is found at its first row in tree order, which may be under another calculation than
    // before.
    if (currentValue.isValid()) {
        for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
            if ((*it)->whatsThis(0) == currentKind && (*it)->data(0, kRowData) == currentValue) {
                m_tree->setCurrentItem(*it);
                break;
            }
    }
    m_tree->blockSignals(false);
    // The rows are still built when editing is not allowed; the disabled tree shows them but takes
    // no input.
    m_tree->setEnabled(Geometry::DisplayOf(*scene).IsEditingAllowed());
    m_tree->setUpdatesEnabled(true);
    m_updating = false;
}

// Adds the angle slider, the two cut buttons and the distance line under a couple replacement. The
// rows have no kind and no value: a click on one selects nothing, a change is ignored, and the
// context menu finds no object for it. The tree takes over the widgets and deletes them with the
// rows at the next rebuild. The buttons and the slider are connected straight to the calculation,
// and Qt drops those connections when either end is destroyed.
void VectorsTabWidget::AddCoupleRows(QTreeWidgetItem* row, Math::GavartVectors& c)
{
    auto* sliderRow = new QTreeWidgetItem(row);
    auto* box = new QWidget();
    auto* boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    auto* angle = new QLabel(QString::number(static_cast<double>(c.coupleAngle)), box);
    auto* slider = new SliderOnlyWhenReleased(Qt::Horizontal, box);
    slider->setRange(-90, 90);
    // The slider holds whole degrees and the cast cuts the fraction: an angle of 12.7 stands at 12
    // while the label shows 12.7. The value is set before the connect, so building the row does
    // not report a new angle to the calculation.
    slider->setValue(static_cast<int>(c.coupleAngle));
    boxLayout->addWidget(angle);
    boxLayout->addWidget(slider);
    connect(slider, &SliderOnlyWhenReleased::valueChangedOnRelease, &c, &Math::GavartVectors::valueChanged);
    m_tree->setItemWidget(sliderRow, 0, box);

    auto* cutRow = new QTreeWidgetItem(row);
    auto* cut = new QPushButton(tr("Cut by plane"));
    connect(cut, &QPushButton::clicked, &c, &Math::GavartVectors::CutByPlane);
    m_tree->setItemWidget(cutRow, 0, cut);
    auto* clearRow = new QTreeWidgetItem(row);
    auto* clear = new QPushButton(tr("Clear cut"));
    connect(clear, &QPushButton::clicked, &c, &Math::GavartVectors::ClearCutByPlane);
    m_tree->setItemWidget(clearRow, 0, clear);

    auto* distanceRow = new QTreeWidgetItem(row);
    auto* distance = new QLabel(tr("Distance to plane from second POA")
        + QString::number(static_cast<double>(c.secondPointDistance)));
    // A distance above 2 is shown in orange, adjusted to be readable on the tree's base colour;
    // exactly 2 keeps the normal text colour.
    if (c.secondPointDistance > 2.0f)
        distance->setStyleSheet(QStringLiteral("color: %1")
                                    .arg(ReadableColour(QColor(255, 165, 0), m_tree->palette().color(QPalette::Base)).name()));
    m_tree->setItemWidget(distanceRow, 0, distance);
}

// The header's red is worked out from the palette, so it has to be computed again whenever the
// style or the palette changes.
void VectorsTabWidget::changeEvent(QEvent* event)
{
    TabVisibility::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        ColourTreeHeader();
}

void VectorsTabWidget::ColourTreeHeader()
{
    if (!m_tree)
        return;
    const QColor ground = m_tree->header()->palette().color(QPalette::Button);
    // The skin may paint the sections a shade off the palette: the red reads on that shade too.
    const QColor shade = ground.lightness() > 128 ? ground.darker(120) : ground.lighter(130);
    const QColor red = ReadableColour(ReadableColour(QColor(Qt::red), ground), shade);
    const QString style
        = QStringLiteral("QTreeWidget QHeaderView::section{font-size: 16pt; height: 50px; color: %1; }").arg(red.name());
    // Setting a style sheet makes Qt style the tree again even when the text is the same, so an
    // unchanged one is not set.
    if (m_tree->styleSheet() != style)
        m_tree->setStyleSheet(style);
}

// The window is shown for a visible vector and hidden for everything else: null, a hidden vector,
// or an object of another type such as a point of application. Placement is asked for before show,
// so the window does not appear first and jump afterwards.
void VectorsTabWidget::ShowPositionWindowFor(const Geometry::GeometryObject* object)
{
    if (object && VectorRowTypes::IsVectorType(object->GetType()) && object->IsVisible()) {
        m_position->setWindowTitle(QString::fromStdWString(object->GetDisplayName()));
        WindowPlacement::OnFirstShow(m_position, GetMainWindow());
        m_position->show();
    } else {
        m_position->hide();
    }
}

void VectorsTabWidget::TreeItemClicked(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    // The work selects and refreshes, which rebuilds the tree: not under the click being handled.
    const bool calculation = IsCalculationKind(item);
    // The kind and the value are copied for the queued call, since the item may be gone by the
    // time it runs. With this as the context object, Qt discards the call if the tab is destroyed
    // first.
    const QVariant value = item->data(column, kRowData);
    QMetaObject::invokeMethod(
        this, [this, calculation, value]() { RowClicked(calculation, value); }, Qt::QueuedConnection);
}

// Clicking a calculation, or its Inputs or Results head, makes that calculation current and turns
// the selection away from objects. Clicking an object row selects the object and offers the
// position window. A couple row has an invalid value and passes through to the two updates at the
// end.
void VectorsTabWidget::RowClicked(bool calculation, const QVariant& value)
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    if (calculation) {
        Geometry::GetForceCalculations(*scene).SetCurrentIndex(value.toInt());
        // Not an undo step, as before; the tabs and the views hear of it.
        History::HistorySet notUndone;
        // The history set is declared first because the change is given its address: locals are
        // destroyed in reverse order, so the set outlives the change. The selection is altered
        // while the change is alive.
        Geometry::ParameterChange change(Geometry::ParametersOf(*scene), &notUndone);
        Geometry::ParametersOf(*scene).SetSelectionIsObject(false);
    } else if (value.isValid()) {
        Geometry::ItemsOf(*scene).RemoveTemporaryGroup();
        Geometry::ItemsOf(*scene).SelectGeometryItem(value.toInt(), true, nullptr);
        // The object is looked up by code after the selection; the lookup may give null, which
        // hides the window.
        ShowPositionWindowFor(Geometry::ItemsOf(*scene).GetGeometryObjectOfType(value.toInt()));
    }
    Refresh();
    Repaint();
}

// Qt emits itemChanged for any change of a row's data, not for its check box alone, and this slot
// takes each one as a toggled box. Code that alters a row outside SetStudy must therefore set
// m_updating around it, or the row's visibility flips. The Inputs and Results heads have no box
// and are passed over.
void VectorsTabWidget::TreeItemChanged(QTreeWidgetItem* item, int column)
{
    if (m_updating || !item)
        return;
    const bool calculation = item->whatsThis(0) == kCalculationRow;
    const bool object = !IsCalculationKind(item);
    const QVariant value = item->data(column, kRowData);
    if (!value.isValid() || (!calculation && !object))
        return;
    QMetaObject::invokeMethod(
        this, [this, calculation, value]() { RowBoxToggled(calculation, value.toInt()); }, Qt::QueuedConnection);
}

// Flips the flag in the scene and does not read the box. The two agree because SetStudy sets each
// box from the same flag: a shown object has a checked box, the click unchecks it, and the flag
// goes from true to false.
void VectorsTabWidget::RowBoxToggled(bool calculation, int value)
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    if (calculation) {
        if (Math::GavartVectors* c = Geometry::GetForceCalculations(*scene).Get(value))
            c->visible = !c->visible;
    } else if (Geometry::GeometryObject* object = Geometry::ItemsOf(*scene).GetGeometryObjectOfType(value)) {
        // The visibility step goes into a local set that ends with this block, so the toggle is
        // not an undo step.
        History::HistorySet scratch;
        object->SetVisible(!object->GetVisibleFlag(), &scratch);
        if (VectorRowTypes::IsVectorType(object->GetType()))
            ShowPositionWindowFor(object);
    }
    Repaint();
}

// Keeps the expansion in the calculation, because the rows do not outlive a rebuild; SetStudy
// reads the three flags back. Object rows have nothing to store and are left out.
void VectorsTabWidget::SetExpandedFlag(QTreeWidgetItem* item, bool expanded)
{
    Geometry::Geometry* scene = Scene();
    if (m_updating || !scene || !IsCalculationKind(item))
        return;
    Math::GavartVectors* c = Geometry::GetForceCalculations(*scene).Get(item->data(0, kRowData).toInt());
    if (!c)
        return;
    const QString kind = item->whatsThis(0);
    // Bound by reference so that the assignment below writes into the calculation. The last choice
    // can stand for the Results head because the check above has let just three kinds through.
    bool& flag = kind == kCalculationRow ? c->expanded : kind == kInputsRow ? c->inputsExpanded : c->resultsExpanded;
    flag = expanded;
}

void VectorsTabWidget::TreeItemCollapsed(QTreeWidgetItem* item) { SetExpandedFlag(item, false); }

void VectorsTabWidget::TreeItemExpanded(QTreeWidgetItem* item) { SetExpandedFlag(item, true); }

// The object for the position window's commands, taken from the scene's selection and not from the
// tree's current row, so a vector picked in the view can be moved as well. The type is tested
// because the selection can be any object of the scene.
Geometry::GeometryObject* VectorsTabWidget::SelectedForceObject() const
{
    Geometry::Geometry* scene = Scene();
    bool isObject = false;
    int id = -1;
    if (!scene || !Geometry::ObjectSceneOf(scene)->GetSelection(isObject, id) || !isObject)
        return nullptr;
    Geometry::GeometryObject* object = Geometry::ItemsOf(*scene).GetGeometryObjectOfType(id);
    if (!object || !(VectorRowTypes::IsVectorType(object->GetType()) || VectorRowTypes::IsForceApplicationType(object->GetType())))
        return nullptr;
    return object;
}

// The object for the menu's commands. The test for a valid value matters for couple rows: toInt on
// an invalid value gives 0, which would be looked up as if it were an object's code.
Geometry::GeometryObject* VectorsTabWidget::CurrentObject() const
{
    Geometry::Geometry* scene = Scene();
    QTreeWidgetItem* item = m_tree->currentItem();
    if (!scene || !item || IsCalculationKind(item) || !item->data(0, kRowData).isValid())
        return nullptr;
    return Geometry::ItemsOf(*scene).GetGeometryObjectOfType(item->data(0, kRowData).toInt());
}

// Offers commands for the tree's current row, the same row that the commands themselves read when
// they run. The menu is a local, but the actions belong to others and outlive it, since addAction
// with an existing action takes no ownership.
void VectorsTabWidget::CustomListContextMenuRequestedSlot(QPoint pos)
{
    Geometry::Geometry* scene = Scene();
    QTreeWidgetItem* item = m_tree->currentItem();
    if (!scene || !item)
        return;
    QMenu menu(this);
    if (IsCalculationKind(item)) {
        menu.addAction(m_changeCalculationName);
        menu.addAction(m_makeCalculationCopy);
        menu.addSeparator();
        menu.addAction(m_removeCalculation);
    } else {
        Geometry::GeometryObject* object = CurrentObject();
        if (!object)
            return;
        const int code = object->GetType();
        // The borrowed actions work on the scene's selected object, so the row's object has to be
        // selected before the menu opens; otherwise they would act on an earlier selection.
        Geometry::ItemsOf(*scene).SelectGeometryItemById(code);
        const bool vector = VectorRowTypes::IsVectorType(code);
        const bool point = VectorRowTypes::IsForceApplicationType(code);
        for (QAction* action : { m_changeObjectName, m_changeObjectColor })
            if (action)
                menu.addAction(action);
        if (vector)
            menu.addAction(m_changeVectorForce);
        if (point)
            menu.addAction(m_alignViewToPlane);
        // Coordinates are offered for vectors, points of application and force objects, while
        // removal below is limited to vectors and points.
        if (vector || point || VectorRowTypes::IsForceType(code))
            menu.addAction(m_showVectorCoordinates);
        if ((vector || point) && m_removeObject) {
            menu.addSeparator();
            menu.addAction(m_removeObject);
        }
    }
    if (!menu.isEmpty())
        menu.exec(m_tree->mapToGlobal(pos));
}

// Turns the selected vector or point by the degrees typed. The matrix is applied first and the
// calculations are updated after it, so that they work from the new placement.
void VectorsTabWidget::Rotate(float x, float y, float z)
{
    Geometry::GeometryObject* object = SelectedForceObject();
    if (!object)
        return;
    // The window's y and z fields act on the model's z and y axes.
    Math::Matrix turn;
    // With y = 90 and the other fields 0, the call that turns is RotateZ(90). The order of the
    // three calls is part of the result when more than one field is set, since turns about
    // different axes do not commute.
    turn.RotateX(x);
    turn.RotateY(z);
    turn.RotateZ(y);
    object->ApplyMatrix(turn, nullptr);
    object->UpdateGavartVectors();
    Repaint();
    Refresh();
}

// Shifts the selected vector or point by the millimetres typed. Here the fields go to the axes of
// the same name: 5 in the y field is a shift of 5 along y. As in Rotate, the calculations are
// updated after the matrix is applied.
void VectorsTabWidget::Translate(float x, float y, float z)
{
    Geometry::GeometryObject* object = SelectedForceObject();
    if (!object)
        return;
    Math::Matrix shift;
    shift.Translate(x, y, z);
    object->ApplyMatrix(shift, nullptr);
    object->UpdateGavartVectors();
    Repaint();
}

// Showing the tab with a scene loaded puts the scene into the vectors work mode and switches its
// tools. Without a study just the base class's work and the hiding of the position window remain.
void VectorsTabWidget::visibilityChangedSlot(bool visible)
{
    // Every tab but the one shown hears false: only a change of this tab's own state may write the
    // drawing switch, which the segmentation tab sets too.
    const bool changed = visible != IsTabVisible();
    // The comparison above has to come before this call, while IsTabVisible still gives the old
    // state. A hidden tab that hears false again finds no change and leaves the setting alone.
    TabVisibility::visibilityChangedSlot(visible);
    if (Studies::Study* study = GetStudy()) {
        Geometry::Geometry* scene = study->GetCurrentGeometry();
        if (scene && visible) {
            Geometry::DisplayOf(*scene).SetWorkMode(Geometry::WorkMode::Vectors);
            // The measuring tools stay at hand beside the vectors; the measurements tab clears the
            // flag again when another tab is shown.
            Geometry::DisplayOf(*scene).SwitchTools(
                Studies::TabTools::kMacroPage, Studies::TabTools::kMeasurementsPage);
        }
        if (changed)
            ApplicationSettings::ApplicationSettings::Instance().SetScrewMovement(visible);
        study->GeometryChanged();
    }
    // The position window has no parent and would stay on the screen above the next tab if it were
    // not hidden here.
    if (!visible)
        m_position->hide();
}

void VectorsTabWidget::ShowVectorLinesStateChanged(int)
{
    if (!GetStudy())
        return;
    Geometry::ForceCalculations::SetLinesShown(m_showLines->isChecked());
    Repaint();
}

} // namespace Zelk::Components
