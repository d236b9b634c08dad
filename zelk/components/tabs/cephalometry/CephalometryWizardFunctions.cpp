/*
 * Runs the wizard page on which an analysis's measures are defined, changed, removed and
 * reordered. A measure's type is its position in the type box, and that number decides which
 * fields show, what the argument boxes list and which checks apply. ReadFunctionInput turns the
 * widgets into a checked record before the add and save slots touch the analysis; selecting a row
 * goes the other way and loads a record into the widgets. Row n of the list widget stands for
 * record n of the analysis, so a change to one must be matched in the other, with the list's
 * signals blocked meanwhile.
 */
#include "zelk/components/tabs/cephalometry/CephalometryWizard.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/cephalometry/CephalometryDefinitionEditor.h"
#include "zelk/components/controls/ButtonFace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWizardPage>

#include <iterator>

namespace Zelk::Components {

namespace {

using Cephalometry::CephalometryDefinitionEditor;
using Cephalometry::CephalometryFunction;
using Target = CephalometryDefinitionEditor::Target;

// These are positions in kTypes. The tables, the switches and the stored task numbers use the same
// numbering, so inserting a type in the middle would change the meaning of existing records.
constexpr int kHeading = 7;
constexpr int kSum = 13;
constexpr int kTypeCount = 14;

// The wizard's texts, marked in its context.
#define WIZARD_TEXT(text) QT_TRANSLATE_NOOP("Zelk::Components::CephalometryWizard", text)
// The order is the numbering of the types. The literals are only marked for translation here;
// FillFunctionTypes translates them with tr, which finds them because the marked context is the
// class's qualified name.
const char* const kTypes[kTypeCount] = { WIZARD_TEXT("Choose type function"),
    WIZARD_TEXT("Distance point-point"), WIZARD_TEXT("Distance point-line"),
    WIZARD_TEXT("Distance line-line"), WIZARD_TEXT("Angle with 3 points"), WIZARD_TEXT("Angle with 2 lines"),
    WIZARD_TEXT("Distance point-point on plane"), WIZARD_TEXT("Header"), WIZARD_TEXT("Proportion"),
    WIZARD_TEXT("Signed distance point-point on plane with ref point"),
    WIZARD_TEXT("Signed angle with 3 points"), WIZARD_TEXT("Signed distance point to line"),
    WIZARD_TEXT("Difference in the length of the sections"), WIZARD_TEXT("Sum of functions") };
#undef WIZARD_TEXT

// How many argument boxes a type uses, and how many of its arguments (with the right-angle box)
// a save writes back.
const int kArgumentsShown[kTypeCount] = { 0, 2, 2, 2, 3, 2, 3, 0, 4, 4, 3, 2, 4, 3 };
// Differs from the shown count where unused slots must be overwritten. A sum shows three boxes but
// saves four slots, so a record changed from type 8 does not keep its old fourth point number; the
// slot becomes -1.
const int kArgumentsSaved[kTypeCount] = { 0, 2, 2, 2, 3, 3, 3, 3, 4, 4, 3, 2, 4, 4 };
// For types 12 and 13 the value written is a fixed true, not the state of the check box; see
// angleFromBox in ReadFunctionInput.
const bool kAngleSaved[kTypeCount] = { false, false, false, false, true, true, true, false, true, true, true, false,
    true, true };

QString ToQ(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

// Trims the text, collapses runs of white space and joins the words with underscores: "  Lower
// face " becomes "Lower_face".
QString Normalise(const QString& text)
{
    return text.simplified().replace(QLatin1Char(' '), QLatin1Char('_'));
}

// Name "Facial_angle" with sign "FA" gives "Facial_angle [ FA ]"; a heading, whose sign is empty,
// shows empty brackets.
QString FunctionRow(const CephalometryFunction& f)
{
    return ToQ(f.name + L" [ " + f.sign + L" ]");
}

// Guards the lookups in the tables above. It accepts 0, the prompt, so code that needs a real type
// must exclude that separately.
bool IsType(int task)
{
    return task >= 0 && task < kTypeCount;
}

} // namespace

// Filled by ReadFunctionInput and complete only when that returns true; a refusal can leave it
// half filled.
struct CephalometryWizard::FunctionInput {
    QString name;
    QString symbol;
    int task = 0;
    float expected = 0.0f;
    float deviation = 0.0f;
    // Zero-based record positions, not box rows. Slots a type does not use hold 0, which is also a
    // valid position, so the type must be consulted before reading one; a sum marks an empty slot
    // with -1 instead.
    int arguments[4] = { 0, 0, 0, 0 };
    bool angle = true;
};

void CephalometryWizard::CreateFunctionsPage()
{
    QWizardPage* owner = page(FunctionsPage);
    // The page must already exist and carry a grid layout, because the cast is not checked.
    auto* grid = static_cast<QGridLayout*>(owner->layout());
    FunctionsWidgets& w = m_functions;
    w.type = new QComboBox(owner);
    w.type->setMaxVisibleItems(40);
    grid->addWidget(w.type, 2, 1, 1, 2);
    w.name = new QLineEdit(owner);
    grid->addWidget(new QLabel(tr("Function name"), owner), 3, 1);
    grid->addWidget(w.name, 3, 2);
    w.symbolLabel = new QLabel(tr("Symbol"), owner);
    w.symbol = new QLineEdit(owner);
    grid->addWidget(w.symbolLabel, 4, 1);
    grid->addWidget(w.symbol, 4, 2);
    // tr cannot be given a variable and still have its text collected, so the literals are marked
    // here and translated in the loop.
    const char* const labels[4] = { QT_TR_NOOP("Choose first arg"), QT_TR_NOOP("Choose second arg"),
        QT_TR_NOOP("Choose third arg"), QT_TR_NOOP("Choose fourth arg") };
    for (int i = 0; i < 4; ++i) {
        w.argumentLabels[i] = new QLabel(tr(labels[i]), owner);
        w.arguments[i] = new QComboBox(owner);
        w.arguments[i]->setMaxVisibleItems(40);
        grid->addWidget(w.argumentLabels[i], 6 + i, 1);
        grid->addWidget(w.arguments[i], 6 + i, 2);
    }
    w.valueLabel = new QLabel(tr("Standart value"), owner);
    w.value = new QDoubleSpinBox(owner);
    w.value->setRange(-10000000.0, 10000000.0);
    w.value->setSingleStep(1.0);
    w.value->setValue(0.0);
    w.deviationLabel = new QLabel(tr("Standart deviation"), owner);
    w.deviation = new QDoubleSpinBox(owner);
    // The minimum stays above zero because ReadFunctionInput refuses a deviation within 0.00001 of
    // it.
    w.deviation->setRange(0.01, 10000000.0);
    w.deviation->setSingleStep(1.0);
    w.deviation->setValue(1.0);
    grid->addWidget(w.valueLabel, 10, 1);
    grid->addWidget(w.value, 10, 2);
    grid->addWidget(w.deviationLabel, 11, 1);
    grid->addWidget(w.deviation, 11, 2);
    w.rightAngle = new QCheckBox(tr("Right angle direction"), owner);
    w.rightAngle->setChecked(true);
    grid->addWidget(w.rightAngle, 12, 2);
    w.add = new QPushButton(tr("Add function"), owner);
    w.save = new QPushButton(tr("Save function"), owner);
    w.list = new QListWidget(owner);
    w.remove = new QPushButton(tr("Remove selected function"), owner);
    grid->addWidget(w.add, 13, 1, 1, 2);
    grid->addWidget(w.save, 14, 1, 1, 2);
    grid->addWidget(w.list, 15, 1, 1, 2);
    grid->addWidget(w.remove, 16, 1, 1, 2);
    w.up = new QPushButton(owner);
    SetButtonFace(w.up, QStringLiteral("arrow_up.png"), tr("Move up"));
    w.down = new QPushButton(owner);
    SetButtonFace(w.down, QStringLiteral("arrow_down.png"), tr("Move down"));
    grid->addWidget(w.up, 15, 3, Qt::AlignTop);
    grid->addWidget(w.down, 15, 3, Qt::AlignBottom);
    // Save needs a record to overwrite, so it stays hidden until SetFunctionEditing(true) is
    // called for a selected row.
    w.save->hide();
    QWidget* order[] = { w.up, w.add, w.type, w.name, w.symbol, w.arguments[0], w.arguments[1], w.arguments[2],
        w.arguments[3], w.value, w.deviation, w.rightAngle, w.add };
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    connect(w.type, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CephalometryWizard::FunctionIDChangedSlot);
    connect(w.add, &QPushButton::clicked, this, &CephalometryWizard::AddFunctionClickedSlot);
    connect(w.save, &QPushButton::clicked, this, &CephalometryWizard::SaveFunctionClickedSlot);
    connect(w.remove, &QPushButton::clicked, this, &CephalometryWizard::RemoveFunctionClickedSlot);
    connect(w.list, &QListWidget::currentRowChanged, this, &CephalometryWizard::SelectFunctionOnClick);
    connect(w.up, &QPushButton::clicked, this, &CephalometryWizard::MoveFunctionUpClickedSlot);
    connect(w.down, &QPushButton::clicked, this, &CephalometryWizard::MoveFunctionDownClickedSlot);
    // Comes after the connections and after the widgets exist: the first item added becomes
    // current, which runs FunctionIDChangedSlot(0) and hides the fields that need a type.
    FillFunctionTypes();
}

// Refilling a filled box moves its index to -1 and then to 0, so FunctionIDChangedSlot runs for
// both unless signals are blocked.
void CephalometryWizard::FillFunctionTypes()
{
    m_functions.type->clear();
    for (const char* type : kTypes)
        m_functions.type->addItem(tr(type));
}

void CephalometryWizard::ResetFunctionsPage()
{
    FunctionsWidgets& w = m_functions;
    for (int i = 0; i < 4; ++i) {
        w.argumentLabels[i]->hide();
        w.arguments[i]->hide();
    }
    for (QWidget* widget : std::initializer_list<QWidget*> { w.valueLabel, w.value, w.deviationLabel, w.deviation })
        widget->hide();
    FillFunctionTypes();
    w.name->clear();
    w.symbol->clear();
}

// Adapts the page to a type: first the visibility of the fields, then the contents of the argument
// boxes. The boxes are emptied and refilled, so any choice made in them is lost and must be set
// after this call.
void CephalometryWizard::FunctionIDChangedSlot(int nState)
{
    FunctionsWidgets& w = m_functions;
    // The prompt and a heading take no symbol, values or arguments. Index -1, sent while the type
    // box is being cleared, matches neither branch and leaves visibility alone.
    if (nState == 0 || nState == kHeading) {
        for (QWidget* widget : std::initializer_list<QWidget*> {
                 w.symbolLabel, w.symbol, w.rightAngle, w.valueLabel, w.value, w.deviationLabel, w.deviation })
            widget->hide();
        for (int i = 0; i < 4; ++i) {
            w.argumentLabels[i]->hide();
            w.arguments[i]->hide();
        }
    } else if (IsType(nState)) {
        for (QWidget* widget : std::initializer_list<QWidget*> {
                 w.symbolLabel, w.symbol, w.valueLabel, w.value, w.deviationLabel, w.deviation })
            widget->show();
        for (int i = 0; i < 4; ++i) {
            w.argumentLabels[i]->setVisible(i < kArgumentsShown[nState]);
            w.arguments[i]->setVisible(i < kArgumentsShown[nState]);
        }
        // Types 6, 8 and 9 also store the box's state although it is hidden for them, so an edited
        // record keeps the direction loaded with it.
        w.rightAngle->setVisible(nState == 4 || nState == 5 || nState == 10);
    }
    w.name->show();
    // The prompt goes in first, so record n sits at row n + 1 and row 0 means nothing is chosen.
    const auto fill = [this](QComboBox* box, Target target) {
        if (target == Target::Point) {
            box->addItem(tr("Choose point"));
            for (const Cephalometry::CephalometryPoint& point : m_analysis->GetPoints())
                box->addItem(ToQ(point.name + L" [ " + point.sign + L" ]"));
        } else if (target == Target::Line) {
            box->addItem(tr("Choose line"));
            for (const Cephalometry::CephalometryLine& line : m_analysis->GetLines())
                box->addItem(ToQ(line.name + L" [ " + line.sign + L" ]"));
        } else {
            box->addItem(tr("Choose function"));
            for (const CephalometryFunction& f : m_analysis->GetFunctions())
                box->addItem(FunctionRow(f));
        }
    };
    for (int i = 0; i < 4; ++i)
        w.arguments[i]->clear();
    for (int i = 0; i < 3; ++i)
        for (Target target : { Target::Point, Target::Line, Target::Function })
            if (CephalometryDefinitionEditor::IsArgumentOf(nState, i, target))
                fill(w.arguments[i], target);
    // The fourth box is filled without asking IsArgumentOf. For a sum it stays hidden and
    // ReadFunctionInput ignores it.
    fill(w.arguments[3], nState == kSum ? Target::Function : Target::Point);
}

// Checks the widgets and converts them into input, showing a refusal and returning false at the
// first problem. The analysis is not changed here. editedRow is the record being overwritten, or
// -1 when adding.
bool CephalometryWizard::ReadFunctionInput(FunctionInput& input, int editedRow)
{
    FunctionsWidgets& w = m_functions;
    const bool saving = editedRow >= 0;
    const QString title = tr("Adding function error");
    input.task = w.type->currentIndex();
    if (w.name->text().isEmpty()) {
        Refuse(title, tr("Function name is empty"));
        return false;
    }
    if (input.task != kHeading && w.symbol->text().isEmpty()) {
        Refuse(title, tr("Function symbol is empty"));
        return false;
    }
    input.name = Normalise(w.name->text());
    input.symbol = input.task == kHeading ? QString() : Normalise(w.symbol->text());
    const std::vector<CephalometryFunction>& functions = m_analysis->GetFunctions();
    // Skips the edited record, so saving under an unchanged name is not a clash with itself. With
    // editedRow -1 nothing is skipped.
    const auto taken = [&](auto field, const QString& value) {
        for (std::size_t i = 0; i < functions.size(); ++i)
            if (static_cast<int>(i) != editedRow && ToQ(functions[i].*field) == value)
                return true;
        return false;
    };
    // Puts the normalised texts back into the fields, so the user sees the form that actually
    // clashed: "Face angle" turns into "Face_angle".
    const auto refuseNamed = [&](const QString& text) {
        Refuse(title, text);
        w.name->setText(input.name);
        w.symbol->setText(Normalise(w.symbol->text()));
        return false;
    };
    if (taken(&CephalometryFunction::name, input.name))
        return refuseNamed(tr("Function name is already exists"));
    // Headings are left out because they all store an empty symbol and would clash with one
    // another.
    if (input.task != kHeading && taken(&CephalometryFunction::sign, input.symbol))
        return refuseNamed(tr("Function symbol is already exists"));
    if (input.task != kHeading) {
        input.expected = float(w.value->value());
        input.deviation = float(w.deviation->value());
        if (input.deviation > -0.00001f && input.deviation < 0.00001f) {
            Refuse(title, tr("Function deviation is wrong definied. Must be a number different from 0"));
            return false;
        }
    } else {
        input.expected = 0.0f;
        input.deviation = 0.0f;
    }
    // Past this point the task is between 1 and 13, which lets SaveFunctionClickedSlot index its
    // tables without another check.
    if (input.task <= 0 || !IsType(input.task)) {
        Refuse(title, tr("Function type is not choose"));
        return false;
    }
    // Counted from 1, so a[1] is the first argument. The values are box rows with the prompt at 0,
    // hence the "- 1" wherever a record position is taken from them.
    int a[5] = { 0, 0, 0, 0, 0 };
    for (int i = 0; i < 4; ++i)
        a[i + 1] = w.arguments[i]->currentIndex();
    const auto same = [&](const QString& sameTitle) {
        Refuse(sameTitle, tr("Function arguments can not be the same"));
        return false;
    };
    // Returns true once it has refused, the opposite sense of same. Testing for less than 1
    // catches both the prompt and the -1 of an empty box.
    const auto missing = [&](int count) {
        for (int i = 1; i <= count; ++i)
            if (a[i] < 1) {
                Refuse(title, tr("Function arguments is not choose"));
                return true;
            }
        return false;
    };
    const int task = input.task;
    switch (task) {
    case 1:
    case 3:
    case 5:
        // Tested before missing, so two boxes both left at their prompts (0 and 0) are refused as
        // being the same.
        if (a[2] == a[1])
            return same(title);
        if (missing(2))
            return false;
        break;
    case 2:
    case 11:
        // Equal rows are allowed here: these types pair a point with a line, and row 3 of one list
        // is a different record from row 3 of the other.
        if (missing(2))
            return false;
        break;
    case 4:
    case 10:
        if (a[2] == a[1] || a[3] == a[1] || a[3] == a[2])
            return same(title);
        if (missing(3))
            return false;
        break;
    case 6:
        if (a[2] == a[1])
            return same(title);
        if (missing(3))
            return false;
        break;
    case 8:
        if (saving && a[2] == a[1])
            return same(title);
        if (missing(4))
            return false;
        break;
    case 9:
        if (missing(4))
            return false;
        break;
    case 12:
        if (saving && (a[2] == a[1] || a[4] == a[3]))
            return same(title);
        if (missing(4))
            return false;
        break;
    case kSum:
        if (saving && a[2] == a[1])
            return same(tr("Saving function error"));
        if (missing(2))
            return false;
        break;
    default:
        break;
    }
    // The remaining types get a fixed true, whatever state an earlier record left in the box.
    const bool angleFromBox = task == 4 || task == 5 || task == 6 || task == 8 || task == 9 || task == 10;
    input.angle = angleFromBox ? w.rightAngle->isChecked() : true;
    for (int i = 0; i < 4; ++i)
        input.arguments[i] = 0;
    switch (task) {
    case 1:
    case 2:
    case 3:
    case 5:
    case 11:
        input.arguments[0] = a[1] - 1;
        input.arguments[1] = a[2] - 1;
        break;
    case 4:
    case 6:
    case 10:
        for (int i = 0; i < 3; ++i)
            input.arguments[i] = a[i + 1] - 1;
        break;
    case 8:
    case 9:
    case 12:
        for (int i = 0; i < 4; ++i)
            input.arguments[i] = a[i + 1] - 1;
        break;
    case kSum:
        // A third box left at its prompt adds nothing: -1 names no function.
        input.arguments[0] = a[1] - 1;
        input.arguments[1] = a[2] - 1;
        input.arguments[2] = a[3] >= 1 ? a[3] - 1 : -1;
        input.arguments[3] = -1;
        // Needs the converted positions, so it follows the assignments above. A sum that reached
        // itself through its terms would have no value to compute.
        if (CephalometryDefinitionEditor::WouldSumReferToItself(*m_analysis, editedRow, input.arguments)) {
            Refuse(saving ? tr("Saving function error") : title, tr("Function can not sum itself"));
            return false;
        }
        break;
    default:
        break;
    }
    return true;
}

void CephalometryWizard::SetFunctionEditing(bool editing)
{
    m_functions.add->setText(editing ? tr("Save function as new") : tr("Add function"));
    m_functions.save->setVisible(editing);
}

// Empties the editor and leaves editing mode. With clearRow false the list keeps its current row,
// which MoveFunction relies on.
void CephalometryWizard::ResetFunctionEditor(bool clearRow)
{
    FunctionsWidgets& w = m_functions;
    w.name->clear();
    w.symbol->clear();
    w.value->setValue(0.0);
    w.deviation->setValue(1.0);
    // When a type was chosen, this runs FunctionIDChangedSlot(0), which hides the type's fields
    // and empties the argument boxes.
    w.type->setCurrentIndex(0);
    w.rightAngle->setChecked(true);
    if (clearRow) {
        // Without the blocker, clearing the row would call SelectFunctionOnClick, which switches
        // editing mode on.
        const QSignalBlocker blocker(w.list);
        w.list->setCurrentRow(-1);
    }
    SetFunctionEditing(false);
}

void CephalometryWizard::AddFunctionClickedSlot()
{
    FunctionInput input;
    if (!ReadFunctionInput(input, -1))
        return;
    CephalometryFunction f;
    // The record is appended, so the current size is the position it will take.
    f.id = static_cast<int>(m_analysis->GetFunctions().size());
    f.name = input.name.toStdWString();
    f.sign = input.symbol.toStdWString();
    f.task = input.task;
    f.expected = input.expected;
    f.deviation = input.deviation;
    for (int i = 0; i < 4; ++i)
        f.arguments[i] = input.arguments[i];
    f.angle = input.angle;
    m_analysis->AddFunction(f);
    {
        const QSignalBlocker blocker(m_functions.list);
        m_functions.list->addItem(FunctionRow(f));
    }
    ResetFunctionEditor(true);
    UpdatePageState();
}

void CephalometryWizard::SaveFunctionClickedSlot()
{
    // With no row selected this is -1, for which no record is found and the slot does nothing.
    const int row = m_functions.list->currentRow();
    if (!m_analysis->GetFunction(row))
        return;
    FunctionInput input;
    if (!ReadFunctionInput(input, row))
        return;
    // The record is changed in place and its id left alone, so sums that use it by position still
    // find it.
    CephalometryFunction& f = m_analysis->GetFunctions()[std::size_t(row)];
    f.name = input.name.toStdWString();
    f.sign = input.symbol.toStdWString();
    f.task = input.task;
    f.expected = input.expected;
    f.deviation = input.deviation;
    // Arguments the type does not use keep what they held.
    for (int i = 0; i < kArgumentsSaved[input.task]; ++i)
        f.arguments[i] = input.arguments[i];
    if (kAngleSaved[input.task])
        f.angle = input.angle;
    {
        const QSignalBlocker blocker(m_functions.list);
        m_functions.list->item(row)->setText(FunctionRow(f));
    }
    ResetFunctionEditor(true);
    UpdatePageState();
}

void CephalometryWizard::SetFunctionType(int task)
{
    // The boxes are filled again even for the same type: the lists may have changed since.
    {
        const QSignalBlocker blocker(m_functions.type);
        m_functions.type->setCurrentIndex(IsType(task) ? task : 0);
    }
    FunctionIDChangedSlot(m_functions.type->currentIndex());
}

// Sets the type first, because that refills the argument boxes and would wipe selections made
// earlier.
void CephalometryWizard::LoadFunctionIntoEditor(const CephalometryFunction& f)
{
    FunctionsWidgets& w = m_functions;
    SetFunctionType(f.task);
    w.name->setText(ToQ(f.name));
    w.symbol->setText(ToQ(f.sign));
    // Argument 2 selects row 3 if the box has at least four rows. An argument of -1, or one beyond
    // the list, falls back to the prompt.
    for (int i = 0; i < 4; ++i)
        w.arguments[i]->setCurrentIndex(f.arguments[i] + 1 < w.arguments[i]->count() ? f.arguments[i] + 1 : 0);
    w.rightAngle->setChecked(f.angle);
    // The box clamps to its range, so a heading's stored 0 becomes 0.01 here; saving it as a
    // heading writes 0 again.
    w.deviation->setValue(double(f.deviation));
    w.value->setValue(double(f.expected));
}

void CephalometryWizard::SelectFunctionOnClick(int)
{
    SetFunctionEditing(true);
    const CephalometryFunction* f = m_analysis->GetFunction(m_functions.list->currentRow());
    if (f)
        LoadFunctionIntoEditor(*f);
}

// Removes the selected record but leaves its contents in the editor, out of editing mode, so it
// can be changed and added again.
void CephalometryWizard::RemoveFunctionClickedSlot()
{
    const int row = m_functions.list->currentRow();
    if (!m_analysis->GetFunction(row))
        return;
    // Asked before anything is changed, since a sum would otherwise be left pointing at a removed
    // record.
    if (CephalometryDefinitionEditor::IsFunctionUsed(*m_analysis, row)) {
        Refuse(tr("Removing function error"), tr("Function is use in sum of functions!"));
        return;
    }
    {
        const QSignalBlocker blocker(m_functions.list);
        // takeItem hands ownership to the caller, hence the delete. The blocker keeps
        // SelectFunctionOnClick from running while the list is one row shorter than the analysis.
        delete m_functions.list->takeItem(row);
        m_functions.list->setCurrentRow(-1);
    }
    // Taken by value because the editor is filled from it after the record has left the analysis.
    const CephalometryFunction removed = CephalometryDefinitionEditor::RemoveFunction(*m_analysis, row);
    SetFunctionEditing(false);
    LoadFunctionIntoEditor(removed);
    m_functions.name->setFocus();
    UpdatePageState();
}

// step must be -1 or 1. The analysis swaps two records while the list takes one out and reinserts
// it, and these agree only for neighbours: moving A two places in A B C would give C B A in one
// and B C A in the other.
void CephalometryWizard::MoveFunction(int step)
{
    const int row = m_functions.list->currentRow();
    const int target = row + step;
    // The row needs its own test: with nothing selected, a step down gives -1 + 1 = 0, which looks
    // like a valid target.
    if (row < 0 || target < 0 || target >= m_functions.list->count())
        return;
    CephalometryDefinitionEditor::SwapFunctions(*m_analysis, row, target);
    {
        const QSignalBlocker blocker(m_functions.list);
        QListWidgetItem* item = m_functions.list->takeItem(row);
        m_functions.list->insertItem(target, item);
        m_functions.list->setCurrentRow(target);
    }
    // The moved row stays current, so pressing the button again carries the same function further.
    ResetFunctionEditor(false);
}

void CephalometryWizard::MoveFunctionUpClickedSlot()
{
    MoveFunction(-1);
}

void CephalometryWizard::MoveFunctionDownClickedSlot()
{
    MoveFunction(1);
}

} // namespace Zelk::Components
