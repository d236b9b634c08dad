/*
 * Runs the wizard page on which the points of m_analysis are defined, derived from other points or
 * lines, reordered and removed. Checking a kind box shows the matching choice boxes and fills them
 * from the analysis. Add and Save both collect the form through ReadPointInput into a PointInput,
 * copy it into a point, update the list widget and reset the editor; LoadPointIntoEditor does the
 * reverse for a selected or removed point. List rows, positions in GetPoints() and the references
 * held by derived points all use the same numbering, so list and analysis must change together.
 */
#include "zelk/components/tabs/cephalometry/CephalometryWizard.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/cephalometry/CephalometryDefinitionEditor.h"
#include "zelk/components/controls/ButtonFace.h"
#include "zelk/components/controls/ColorPickWidget.h"
#include "zelk/components/controls/GroupButton.h"
#include "zelk/utils/Log.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QWizardPage>

namespace Zelk::Components {

namespace {

using Cephalometry::CephalometryDefinitionEditor;
using Cephalometry::CephalometryPoint;

// The values are stored in CephalometryPoint::function, so renumbering them would change what
// existing points mean. LoadPointIntoEditor also loops from Projection to Rotation and uses the
// value as an array index, so they must stay contiguous.
enum Kind { Plain = 0, Projection = 1, MidPoint = 2, Crossing = 3, Rotation = 4 };

QString ToQ(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

// Blanks at both ends go, inner runs become one blank; then blanks are removed or replaced.
QString Clean(const QString& text, bool replaceBlanks)
{
    // Example: " Point   A " gives "Point_A" with replaceBlanks and "PointA" without it.
    QString cleaned = text.simplified();
    return replaceBlanks ? cleaned.replace(QLatin1Char(' '), QLatin1Char('_')) : cleaned.remove(QLatin1Char(' '));
}

QString PointRow(const CephalometryPoint& point)
{
    return ToQ(point.name + L"[ " + point.sign + L" ]");
}

} // namespace

// Carries a checked form from ReadPointInput to Add or Save, which copy it into a point.
struct CephalometryWizard::PointInput {
    QString name;
    QString symbol;
    int kind = Plain;
    // Positions in the analysis counted from 0, or -1 when unused. Their meaning depends on kind:
    // line and point for Projection, two points for MidPoint, two lines for Crossing, centre and
    // rotated point for Rotation.
    int arguments[2] = { -1, -1 };
    int angle = 0;
};

void CephalometryWizard::CreatePointsPage()
{
    QWizardPage* owner = page(PointsPage);
    // The cast is unchecked: the page must already exist and have a QGridLayout.
    auto* grid = static_cast<QGridLayout*>(owner->layout());
    PointsWidgets& w = m_points;
    const auto row = [&](int r, const QString& label, QWidget* field) {
        grid->addWidget(new QLabel(label, owner), r, 1);
        grid->addWidget(field, r, 2);
    };
    w.name = new QLineEdit(owner);
    w.symbol = new QLineEdit(owner);
    w.description = new QLineEdit(owner);
    w.colour = new ColorPickWidget(owner, true);
    row(3, tr("Point name"), w.name);
    row(4, tr("Symbol"), w.symbol);
    row(5, tr("Description"), w.description);
    row(6, tr("Color"), w.colour);

    // Puts several widgets side by side in one grid cell. They are created without a parent, so
    // the holder takes them over here; showing one of them before that would open it as a window
    // of its own.
    const auto boxRow = [&](int r, std::initializer_list<QWidget*> widgets) {
        auto* holder = new QWidget(owner);
        auto* layout = new QHBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        for (QWidget* widget : widgets) {
            widget->setParent(holder);
            layout->addWidget(widget);
        }
        grid->addWidget(holder, r, 2);
    };
    w.project = new QCheckBox(tr("Project point on line"));
    w.mid = new QCheckBox(tr("Mid point"));
    w.cross = new QCheckBox(tr("Cross line"));
    w.rotate = new QCheckBox(tr("Rotate point"));
    boxRow(7, { w.project, w.mid, w.cross, w.rotate });
    w.kinds = new GroupButton(owner);
    for (QCheckBox* box : { w.project, w.mid, w.cross, w.rotate })
        w.kinds->addButton(box);
    const auto combo = [] {
        auto* box = new QComboBox();
        box->setMaxVisibleItems(40);
        return box;
    };
    w.firstPoint = combo();
    w.secondPoint = combo();
    w.firstLine = combo();
    w.secondLine = combo();
    w.centre = combo();
    w.rotated = combo();
    w.angle = new QSpinBox();
    // setValue clamps to this range, so a stored angle of 270 would be displayed as 180.
    w.angle->setRange(-180, 180);
    boxRow(8, { w.firstPoint, w.secondPoint });
    boxRow(9, { w.firstLine, w.secondLine });
    boxRow(10, { w.centre, w.rotated, w.angle });
    w.hide = new QCheckBox(tr("Hide this point"), owner);
    grid->addWidget(w.hide, 11, 2);
    w.add = new QPushButton(tr("Add point"), owner);
    grid->addWidget(w.add, 12, 1, 1, 2);
    w.save = new QPushButton(tr("Save point"), owner);
    grid->addWidget(w.save, 13, 1, 1, 2);
    w.list = new QListWidget(owner);
    grid->addWidget(w.list, 14, 1, 1, 2);
    w.remove = new QPushButton(tr("Remove selected point"), owner);
    grid->addWidget(w.remove, 15, 1, 1, 2);
    w.up = new QPushButton(owner);
    SetButtonFace(w.up, QStringLiteral("arrow_up.png"), tr("Move up"));
    grid->addWidget(w.up, 16, 3, Qt::AlignTop);
    w.down = new QPushButton(owner);
    SetButtonFace(w.down, QStringLiteral("arrow_down.png"), tr("Move down"));
    grid->addWidget(w.down, 17, 3, Qt::AlignBottom);
    // Each call places its second widget right after its first, so the last one moves the Add
    // button to the end: down, name, symbol, project, first point, first line, add.
    setTabOrder(w.down, w.add);
    setTabOrder(w.add, w.name);
    setTabOrder(w.name, w.symbol);
    setTabOrder(w.symbol, w.project);
    setTabOrder(w.project, w.firstPoint);
    setTabOrder(w.firstPoint, w.firstLine);
    setTabOrder(w.firstLine, w.add);

    connect(w.add, &QPushButton::clicked, this, &CephalometryWizard::AddPointClickedSlot);
    connect(w.save, &QPushButton::clicked, this, &CephalometryWizard::SavePointClickedSlot);
    connect(w.list, &QListWidget::currentRowChanged, this, &CephalometryWizard::SelectPointOnClick);
    connect(w.remove, &QPushButton::clicked, this, &CephalometryWizard::RemovePointClickedSlot);
    connect(w.up, &QPushButton::clicked, this, &CephalometryWizard::MovePointUpClickedSlot);
    connect(w.down, &QPushButton::clicked, this, &CephalometryWizard::MovePointDownClickedSlot);
    // stateChanged fires for clicks and for setChecked alike, so LoadPointIntoEditor can fill the
    // choice boxes just by checking a kind box.
    connect(w.project, &QCheckBox::stateChanged, this, &CephalometryWizard::DoThrowChangedSlot);
    connect(w.mid, &QCheckBox::stateChanged, this, &CephalometryWizard::MidPointChangedSlot);
    connect(w.cross, &QCheckBox::stateChanged, this, &CephalometryWizard::CrosLineChangedSlot);
    connect(w.rotate, &QCheckBox::stateChanged, this, &CephalometryWizard::DoRotateChangedSlot);
    // buttonClicked comes from user clicks but not from setChecked. Code that clears the kind
    // boxes itself therefore has to hide the choice boxes too.
    connect(w.kinds, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
        &CephalometryWizard::ButtonChanged);
    w.colour->SetColor(0, 255, 0);
    ShowPointKindWidgets(Plain);
    w.save->hide();
}

// Index 0 is the prompt and entry n of the analysis sits at index n + 1. A refill discards the
// earlier choice, so indices have to be set after it, not before.
void CephalometryWizard::FillPointKindBox(QComboBox* box, const QString& prompt, bool lines)
{
    box->clear();
    box->addItem(prompt);
    if (lines) {
        for (const Cephalometry::CephalometryLine& line : m_analysis->GetLines())
            box->addItem(ToQ(line.name + L"[ " + line.sign + L" ]"));
    } else {
        for (const CephalometryPoint& point : m_analysis->GetPoints())
            box->addItem(PointRow(point));
    }
}

// Some boxes serve two kinds: firstPoint for Projection and MidPoint, firstLine for Projection and
// Crossing. Visibility alone does not reset them, so each kind's slot refills the boxes it uses
// after showing them.
void CephalometryWizard::ShowPointKindWidgets(int kind)
{
    PointsWidgets& w = m_points;
    w.firstPoint->setVisible(kind == Projection || kind == MidPoint);
    w.secondPoint->setVisible(kind == MidPoint);
    w.firstLine->setVisible(kind == Projection || kind == Crossing);
    w.secondLine->setVisible(kind == Crossing);
    w.centre->setVisible(kind == Rotation);
    w.rotated->setVisible(kind == Rotation);
    w.angle->setVisible(kind == Rotation);
}

void CephalometryWizard::DoThrowChangedSlot(int)
{
    // The signal also arrives when the box is unchecked. Without this test, leaving a kind would
    // bring its widgets back; the three slots below guard themselves in the same way.
    if (!m_points.project->isChecked())
        return;
    ShowPointKindWidgets(Projection);
    FillPointKindBox(m_points.firstPoint, tr("Chose point to throw"), false);
    FillPointKindBox(m_points.firstLine, tr("Chose line to throw"), true);
}

void CephalometryWizard::MidPointChangedSlot(int)
{
    if (!m_points.mid->isChecked())
        return;
    ShowPointKindWidgets(MidPoint);
    FillPointKindBox(m_points.firstPoint, tr("Chose point to throw"), false);
    FillPointKindBox(m_points.secondPoint, tr("Chose point to throw"), false);
}

void CephalometryWizard::CrosLineChangedSlot(int)
{
    if (!m_points.cross->isChecked())
        return;
    ShowPointKindWidgets(Crossing);
    FillPointKindBox(m_points.firstLine, tr("Chose line to throw"), true);
    FillPointKindBox(m_points.secondLine, tr("Chose line to throw"), true);
}

void CephalometryWizard::DoRotateChangedSlot(int)
{
    if (!m_points.rotate->isChecked())
        return;
    ShowPointKindWidgets(Rotation);
    FillPointKindBox(m_points.rotated, tr("Chose point to rotate"), false);
    FillPointKindBox(m_points.centre, tr("Chose center point"), false);
    // Keeps the angle of an earlier rotation from carrying over. LoadPointIntoEditor sets the
    // stored angle after this slot has run.
    m_points.angle->setValue(0);
}

// Covers the case the four slots above ignore, a click that leaves no kind checked. The argument
// is unused, so LoadPointIntoEditor can pass nullptr.
void CephalometryWizard::ButtonChanged(QAbstractButton*)
{
    const PointsWidgets& w = m_points;
    if (!w.project->isChecked() && !w.mid->isChecked() && !w.cross->isChecked() && !w.rotate->isChecked())
        ShowPointKindWidgets(Plain);
}

// Fills input and returns true if the form describes an acceptable point; otherwise it reports the
// first problem and returns false, and input may be partly filled. editedRow is the row being
// saved, which may keep its own name and symbol. Add passes -1, which matches no row, so every
// point is compared.
bool CephalometryWizard::ReadPointInput(PointInput& input, bool replaceBlanks, int editedRow)
{
    PointsWidgets& w = m_points;
    input.name = Clean(w.name->text(), replaceBlanks);
    input.symbol = Clean(w.symbol->text(), replaceBlanks);
    const QString title = tr("Adding point error");
    if (input.name.isEmpty()) {
        Refuse(title, tr("Point name is empty"));
        return false;
    }
    if (input.symbol.isEmpty()) {
        Refuse(title, tr("Point symbol is empty"));
        return false;
    }
    // Writes the cleaned texts back so that the user sees what was compared, and returns false so
    // that callers can report and leave in one statement.
    const auto refuse = [&](const QString& text) {
        Refuse(title, text);
        w.name->setText(input.name);
        w.symbol->setText(input.symbol);
        return false;
    };
    const std::vector<CephalometryPoint>& points = m_analysis->GetPoints();
    const auto taken = [&](auto field, const QString& value) {
        for (std::size_t i = 0; i < points.size(); ++i)
            if (static_cast<int>(i) != editedRow && ToQ(points[i].*field) == value)
                return true;
        return false;
    };
    if (taken(&CephalometryPoint::name, input.name))
        return refuse(tr("Point name already exists"));
    if (taken(&CephalometryPoint::sign, input.symbol))
        return refuse(tr("Point symbol already exists"));
    input.kind = Plain;
    input.arguments[0] = input.arguments[1] = -1;
    input.angle = 0;
    // At most one kind box is checked, so at most one of the four blocks runs; with none checked
    // the point stays Plain with both arguments at -1. Indices below 1 mean that the prompt is
    // still selected or the box is empty.
    if (w.rotate->isChecked()) {
        if (w.centre->currentIndex() < 1)
            return refuse(tr("Choose rotate center point"));
        if (w.rotated->currentIndex() < 1)
            return refuse(tr("Choose point to rotate"));
        input.kind = Rotation;
        // The centre goes first. LoadPointIntoEditor relies on the same order.
        input.arguments[0] = w.centre->currentIndex() - 1;
        input.arguments[1] = w.rotated->currentIndex() - 1;
        input.angle = w.angle->value();
    }
    if (w.project->isChecked()) {
        if (w.firstLine->currentIndex() < 1)
            return refuse(tr("Choose line to throw"));
        if (w.firstPoint->currentIndex() < 1)
            return refuse(tr("Choose point to throw"));
        input.kind = Projection;
        // The line goes first here, although its box stands below the point box: line index 3 and
        // point index 5 are stored as 2 and 4.
        input.arguments[0] = w.firstLine->currentIndex() - 1;
        input.arguments[1] = w.firstPoint->currentIndex() - 1;
    }
    if (w.mid->isChecked()) {
        if (w.firstPoint->currentIndex() < 1)
            return refuse(tr("Choose first point to midpoint"));
        if (w.secondPoint->currentIndex() < 1)
            return refuse(tr("Choose second point to midpoint"));
        input.kind = MidPoint;
        input.arguments[0] = w.firstPoint->currentIndex() - 1;
        input.arguments[1] = w.secondPoint->currentIndex() - 1;
    }
    if (w.cross->isChecked()) {
        if (w.firstLine->currentIndex() < 1)
            return refuse(tr("Choose first cross line"));
        if (w.secondLine->currentIndex() < 1)
            return refuse(tr("Choose second cross line"));
        // A line has no single crossing with itself.
        if (w.firstLine->currentIndex() == w.secondLine->currentIndex())
            return refuse(tr("Lines can not be the same"));
        input.kind = Crossing;
        input.arguments[0] = w.firstLine->currentIndex() - 1;
        input.arguments[1] = w.secondLine->currentIndex() - 1;
    }
    return true;
}

void CephalometryWizard::SetPointEditing(bool editing)
{
    m_points.add->setText(editing ? tr("Save point as new") : tr("Add point"));
    m_points.save->setVisible(editing);
}

// Leaves the list's current row to the caller: Add and Save clear it beforehand, while MovePoint
// keeps the moved row current.
void CephalometryWizard::ResetPointEditor()
{
    PointsWidgets& w = m_points;
    w.name->clear();
    w.symbol->clear();
    w.description->clear();
    w.name->setFocus();
    w.firstLine->setCurrentIndex(0);
    w.firstPoint->setCurrentIndex(0);
    // The group keeps at most one box checked; a reset leaves none, so no hidden box stays in force.
    for (QCheckBox* box : { w.project, w.mid, w.cross, w.rotate })
        box->setChecked(false);
    // Clearing the boxes above does not hide anything, because their slots return early when
    // unchecked.
    ShowPointKindWidgets(Plain);
    SetPointEditing(false);
}

void CephalometryWizard::AddPointClickedSlot()
{
    PointInput input;
    // The input is read without replacing blanks, so inner blanks vanish from a new point's name
    // and symbol, whereas Save turns them into "_".
    if (!ReadPointInput(input, false, -1))
        return;
    CephalometryPoint point;
    // Every ID is the point's position, so that references stay list positions.
    point.id = static_cast<int>(m_analysis->GetPoints().size());
    point.name = input.name.toStdWString();
    point.sign = input.symbol.toStdWString();
    point.description = m_points.description->text().toStdWString();
    point.function = input.kind;
    point.arguments[0] = input.arguments[0];
    point.arguments[1] = input.arguments[1];
    point.argument3 = float(input.angle);
    point.colour[0] = m_points.colour->GetRed();
    point.colour[1] = m_points.colour->GetGreen();
    point.colour[2] = m_points.colour->GetBlue();
    point.shown = !m_points.hide->isChecked();
    m_analysis->AddPoint(point);
    // Read after AddPoint, so it equals the new count; removal refreshes it likewise.
    m_nextPointId = static_cast<int>(m_analysis->GetPoints().size());
    {
        // Blocked so that changing the rows does not run SelectPointOnClick in the middle of the
        // update.
        const QSignalBlocker blocker(m_points.list);
        m_points.list->addItem(PointRow(point));
        m_points.list->setCurrentRow(-1);
    }
    ResetPointEditor();
    UpdatePageState();
}

void CephalometryWizard::SavePointClickedSlot()
{
    // Read first, since the row is both the target of the save and the one ReadPointInput leaves
    // out of the duplicate check.
    const int row = m_points.list->currentRow();
    if (!m_analysis->GetPoint(row)) {
        Utils::Log("Something wents wrong woth add point cephalometry SavePointClickedSlot");
        return;
    }
    PointInput input;
    if (!ReadPointInput(input, true, row))
        return;
    // A reference into the stored vector, so the assignments below change the analysis directly.
    // The id is left untouched because the position does not change.
    CephalometryPoint& point = m_analysis->GetPoints()[std::size_t(row)];
    point.name = input.name.toStdWString();
    point.sign = input.symbol.toStdWString();
    point.description = m_points.description->text().toStdWString();
    point.function = input.kind;
    point.arguments[0] = input.arguments[0];
    point.arguments[1] = input.arguments[1];
    point.argument3 = float(input.angle);
    point.colour[0] = m_points.colour->GetRed();
    point.colour[1] = m_points.colour->GetGreen();
    point.colour[2] = m_points.colour->GetBlue();
    point.shown = !m_points.hide->isChecked();
    {
        const QSignalBlocker blocker(m_points.list);
        m_points.list->item(row)->setText(PointRow(point));
        m_points.list->setCurrentRow(-1);
    }
    ResetPointEditor();
    UpdatePageState();
}

// Sets the kind first, then the arguments, then the plain fields. The order matters: activating a
// kind refills its choice boxes and puts them back on their prompts, which would wipe out indices
// set earlier.
void CephalometryWizard::LoadPointIntoEditor(const CephalometryPoint& point)
{
    PointsWidgets& w = m_points;
    // Indexed by Kind. Plain has no box, so entry 0 is null and the loop starts at Projection.
    QCheckBox* const boxes[5] = { nullptr, w.project, w.mid, w.cross, w.rotate };
    // A function number outside 1 to 4 is shown as a plain point, which also keeps the array index
    // in range.
    const int kind = point.function >= Projection && point.function <= Rotation ? point.function : Plain;
    for (int k = Projection; k <= Rotation; ++k)
        if (k != kind)
            boxes[k]->setChecked(false);
    // No box gets checked for a plain point, so no slot would hide the choice boxes left from the
    // point shown before.
    if (kind == Plain) {
        ButtonChanged(nullptr);
    } else if (boxes[kind]->isChecked()) {
        // Checking again would not refill the boxes.
        (this->*(kind == Projection ? &CephalometryWizard::DoThrowChangedSlot
                 : kind == MidPoint ? &CephalometryWizard::MidPointChangedSlot
                 : kind == Crossing ? &CephalometryWizard::CrosLineChangedSlot
                                    : &CephalometryWizard::DoRotateChangedSlot))(Qt::Checked);
    } else {
        boxes[kind]->setChecked(true);
    }
    // Back from positions to box indices, past the prompt; an unused argument of -1 becomes 0 and
    // selects the prompt.
    const int first = point.arguments[0] + 1;
    const int second = point.arguments[1] + 1;
    switch (kind) {
    case Projection:
        w.firstLine->setCurrentIndex(first);
        w.firstPoint->setCurrentIndex(second);
        break;
    case MidPoint:
        w.firstPoint->setCurrentIndex(first);
        w.secondPoint->setCurrentIndex(second);
        break;
    case Crossing:
        w.firstLine->setCurrentIndex(first);
        w.secondLine->setCurrentIndex(second);
        break;
    case Rotation:
        w.centre->setCurrentIndex(first);
        w.rotated->setCurrentIndex(second);
        // The spin box takes whole degrees, so the cast drops a fraction: 12.7 shows as 12.
        w.angle->setValue(static_cast<int>(point.argument3));
        break;
    default:
        break;
    }
    w.name->setText(ToQ(point.name));
    w.description->setText(ToQ(point.description));
    w.symbol->setText(ToQ(point.sign));
    w.colour->SetColor(point.colour[0], point.colour[1], point.colour[2]);
    w.hide->setChecked(!point.shown);
}

// The row is read from the list instead of the argument. When it matches no point, the editor
// keeps its contents.
void CephalometryWizard::SelectPointOnClick(int)
{
    const int row = m_points.list->currentRow();
    const CephalometryPoint* point = m_analysis->GetPoint(row);
    if (!point)
        return;
    SetPointEditing(true);
    LoadPointIntoEditor(*point);
}

void CephalometryWizard::RemovePointClickedSlot()
{
    const int row = m_points.list->currentRow();
    if (!m_analysis->GetPoint(row))
        return;
    // Derived points, lines and measures name points by position: none may lose its point.
    if (CephalometryDefinitionEditor::IsPointUsed(*m_analysis, row)) {
        Refuse(tr("Removing point error"), tr("Point is use in function!"));
        return;
    }
    // Done before the editor is loaded, because loading fills the choice boxes from the analysis
    // and the removed point must not be offered there any more.
    const CephalometryPoint removed = CephalometryDefinitionEditor::RemovePoint(*m_analysis, row);
    m_nextPointId = static_cast<int>(m_analysis->GetPoints().size());
    {
        // Taking out the current item makes a neighbour current; unblocked, that would load the
        // neighbour into the editor.
        const QSignalBlocker blocker(m_points.list);
        delete m_points.list->takeItem(row);
        m_points.list->setCurrentRow(-1);
    }
    // The removed point stays in the editor as a draft that can be added again, at the end of the
    // list. With its row gone there is nothing to save to, so editing mode is switched off next.
    LoadPointIntoEditor(removed);
    SetPointEditing(false);
    m_points.name->setFocus();
    UpdatePageState();
}

// Exchanges the current point with its neighbour. step must be -1 or 1: the analysis swaps two
// entries, while the list takes one out and reinserts it, and these agree just for adjacent rows.
// With A, B, C, row 1 and step 1, taking B leaves A, C, and inserting it at 2 gives A, C, B.
void CephalometryWizard::MovePoint(int step)
{
    const int row = m_points.list->currentRow();
    const int target = row + step;
    // Stops when nothing is selected, at the top (row 0 moving up gives -1) and at the bottom (the
    // last row moving down gives count()).
    if (row < 0 || target < 0 || target >= m_points.list->count())
        return;
    CephalometryDefinitionEditor::SwapPoints(*m_analysis, row, target);
    {
        const QSignalBlocker blocker(m_points.list);
        QListWidgetItem* item = m_points.list->takeItem(row);
        m_points.list->insertItem(target, item);
    }
    // Keeps the moved point current, so repeated clicks carry it further. Signals are not blocked
    // here, so SelectPointOnClick may load the point; the reset below must follow to empty the
    // editor again.
    m_points.list->setCurrentRow(target);
    ResetPointEditor();
    UpdatePageState();
}

void CephalometryWizard::MovePointUpClickedSlot()
{
    MovePoint(-1);
}

void CephalometryWizard::MovePointDownClickedSlot()
{
    MovePoint(1);
}

// Loads the current lines into the first line box without any kind being checked; choosing a kind
// that uses the box refills it with that kind's own prompt.
void CephalometryWizard::FillPointsPageLineBox()
{
    FillPointKindBox(m_points.firstLine, tr("None"), true);
}

} // namespace Zelk::Components
