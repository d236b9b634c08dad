/*
 * Runs the wizard page on which the lines of m_analysis are defined, edited and removed.
 * CreateLinesPage builds the widgets into m_lines and connects them; FillLinePointBoxes has to
 * load the points before a line can be entered. Add and Save read the same fields, check them with
 * CheckLineInput, take the kind from GetLineKind, change the analysis, then bring the list widget
 * in step and reset the editor. Selecting a row goes the other way and loads a stored line into
 * the fields. A list row and a position in GetLines() are the same number, so both must change
 * together.
 */
#include "zelk/components/tabs/cephalometry/CephalometryWizard.h"

#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/cephalometry/CephalometryDefinitionEditor.h"
#include "zelk/components/controls/ColorPickWidget.h"
#include "zelk/utils/Log.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWizardPage>

namespace Zelk::Components {

namespace {

using Cephalometry::CephalometryDefinitionEditor;
using Cephalometry::CephalometryLine;

QString ToQ(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

// Blanks at both ends go, inner runs become one "_".
QString Normalise(const QString& text)
{
    // Example: "  Nasal   base " becomes "Nasal_base". Text of blanks alone becomes empty, which
    // CheckLineInput then refuses.
    return text.simplified().replace(QLatin1Char(' '), QLatin1Char('_'));
}

// A line stores its points as positions, so their texts are passed in. Callers hand over the
// current text of the two point boxes, which must therefore still show this line's points when the
// row is built.
QString LineRow(const CephalometryLine& line, const QString& first, const QString& second)
{
    return ToQ(line.name + L" [ " + line.sign + L" ]") + QStringLiteral("\tP1:") + first + QStringLiteral("\tP2:")
        + second;
}

} // namespace

void CephalometryWizard::CreateLinesPage()
{
    QWizardPage* owner = page(LinesPage);
    // The cast is unchecked: the page must already exist and have a QGridLayout. Rows below 3 are
    // left alone here.
    auto* grid = static_cast<QGridLayout*>(owner->layout());
    LinesWidgets& w = m_lines;
    w.name = new QLineEdit(owner);
    w.symbol = new QLineEdit(owner);
    w.colour = new ColorPickWidget(owner, true);
    grid->addWidget(new QLabel(tr("Line name:"), owner), 3, 1);
    grid->addWidget(w.name, 3, 2, 1, 3);
    grid->addWidget(new QLabel(tr("Symbol:"), owner), 4, 1);
    grid->addWidget(w.symbol, 4, 2, 1, 3);
    grid->addWidget(new QLabel(tr("Color"), owner), 5, 1);
    grid->addWidget(w.colour, 5, 2, 1, 3);
    w.firstPoint = new QComboBox(owner);
    w.secondPoint = new QComboBox(owner);
    w.firstPoint->setMaxVisibleItems(40);
    w.secondPoint->setMaxVisibleItems(40);
    grid->addWidget(w.firstPoint, 6, 2, Qt::AlignLeft);
    grid->addWidget(w.secondPoint, 6, 3, Qt::AlignRight);
    w.perpendicularFirst = new QCheckBox(tr("Perpendicular to first point"), owner);
    w.endFirst = new QCheckBox(tr("Do not end line on first point"), owner);
    w.perpendicularSecond = new QCheckBox(tr("Perpendicular to second point"), owner);
    w.endSecond = new QCheckBox(tr("Do not end line on second point"), owner);
    w.parallelX = new QCheckBox(tr("Parallel to X"), owner);
    w.parallelY = new QCheckBox(tr("Parallel to Y"), owner);
    w.hide = new QCheckBox(tr("Hide this line"), owner);
    grid->addWidget(w.perpendicularFirst, 7, 1);
    grid->addWidget(w.endFirst, 7, 3);
    grid->addWidget(w.perpendicularSecond, 8, 1);
    grid->addWidget(w.endSecond, 8, 3);
    grid->addWidget(w.parallelX, 9, 1);
    grid->addWidget(w.parallelY, 9, 3);
    grid->addWidget(w.hide, 10, 3);
    w.add = new QPushButton(tr("Add line"), owner);
    w.save = new QPushButton(tr("Save line"), owner);
    w.list = new QListWidget(owner);
    w.remove = new QPushButton(tr("Remove selected line"), owner);
    grid->addWidget(w.add, 11, 1, 1, 4);
    grid->addWidget(w.save, 12, 1, 1, 4);
    grid->addWidget(w.list, 13, 1, 1, 4);
    grid->addWidget(w.remove, 14, 1, 1, 4);
    // Save stays hidden until a row is selected, because it needs a stored line to write to.
    w.save->hide();
    w.colour->SetColor(0, 0, 255);
    // Each call places its second widget right after its first, so the last call moves the Add
    // button behind the second point box. The order ends up as remove, name, symbol, first point,
    // second point, add.
    setTabOrder(w.remove, w.add);
    setTabOrder(w.add, w.name);
    setTabOrder(w.name, w.symbol);
    setTabOrder(w.symbol, w.firstPoint);
    setTabOrder(w.firstPoint, w.secondPoint);
    setTabOrder(w.secondPoint, w.add);
    connect(w.add, &QPushButton::clicked, this, &CephalometryWizard::AddLineClickedSlot);
    connect(w.save, &QPushButton::clicked, this, &CephalometryWizard::SaveLineClickedSlot);
    connect(w.remove, &QPushButton::clicked, this, &CephalometryWizard::RemoveLineClickedSlot);
    // This signal also fires when code changes the current row, not just on a click, which is why
    // the methods below block the list's signals around their own changes.
    connect(w.list, &QListWidget::currentRowChanged, this, &CephalometryWizard::SelectLineOnClick);
    connect(w.perpendicularFirst, &QCheckBox::stateChanged, this, &CephalometryWizard::PararelToFirstChangedSlot);
    connect(w.perpendicularSecond, &QCheckBox::stateChanged, this, &CephalometryWizard::PararelToSecondChangedSlot);
}

// Index 0 holds the prompt, so point n sits at index n + 1; the rest of the page converts with
// that offset. Refilling drops any earlier choice, as the prompt becomes current when it enters
// the empty box.
void CephalometryWizard::FillLinePointBoxes()
{
    const auto fill = [this](QComboBox* box, const QString& prompt) {
        box->clear();
        box->addItem(prompt);
        for (const Cephalometry::CephalometryPoint& point : m_analysis->GetPoints())
            box->addItem(ToQ(point.name + L"[ " + point.sign + L" ]"));
    };
    fill(m_lines.firstPoint, tr("Choose first point"));
    fill(m_lines.secondPoint, tr("Choose second point"));
}

// Yields the number stored in CephalometryLine::parallel; SelectLineOnClick decodes it with the
// same values. The first checked box in this order wins: with a perpendicular box and "Parallel to
// X" both checked the result is 1, not 3.
int CephalometryWizard::GetLineKind() const
{
    if (m_lines.perpendicularFirst->isChecked())
        return 1;
    if (m_lines.perpendicularSecond->isChecked())
        return 2;
    if (m_lines.parallelX->isChecked())
        return 3;
    if (m_lines.parallelY->isChecked())
        return 4;
    return 0;
}

// Shared gate of Add and Save. Both points are combo box indices, not point positions: 0 is the
// prompt and -1 an empty box, so anything below 1 means nothing chosen. Name and symbol are
// expected already normalised.
bool CephalometryWizard::CheckLineInput(int first, int second, const QString& name, const QString& symbol)
{
    const QString title = tr("Adding line error");
    const bool parallel = m_lines.parallelX->isChecked() || m_lines.parallelY->isChecked();
    // A parallel line may leave its second point open: first 3 and second 0 pass with "Parallel to
    // X" checked, but are refused with both parallel boxes clear.
    if (first < 1 || (second < 1 && !parallel)) {
        Refuse(title, tr("Please select line points"));
        return false;
    }
    if (first == second) {
        Refuse(title, tr("Selected line points must be different"));
        return false;
    }
    if (name.isEmpty()) {
        Refuse(title, tr("Line name is empty"));
        return false;
    }
    if (symbol.isEmpty()) {
        Refuse(title, tr("Line symbol is empty"));
        return false;
    }
    return true;
}

// While a stored line is being edited the Add button stays available and makes a copy, so its
// caption changes to tell it apart from Save.
void CephalometryWizard::SetLineEditing(bool editing)
{
    m_lines.add->setText(editing ? tr("Save line as new") : tr("Add line"));
    m_lines.save->setVisible(editing);
}

void CephalometryWizard::ResetLineEditor()
{
    LinesWidgets& w = m_lines;
    w.name->clear();
    w.symbol->clear();
    w.firstPoint->setCurrentIndex(0);
    w.secondPoint->setCurrentIndex(0);
    w.name->setFocus();
    {
        // Clearing the selection would otherwise call SelectLineOnClick, which switches the page
        // to editing mode.
        const QSignalBlocker blocker(w.list);
        w.list->setCurrentRow(-1);
    }
    SetLineEditing(false);
    for (QCheckBox* box : { w.perpendicularFirst, w.perpendicularSecond, w.endFirst, w.endSecond })
        box->setChecked(false);
}

// Nothing is changed in the analysis until all checks have passed, so a refusal leaves the
// definition as it was.
void CephalometryWizard::AddLineClickedSlot()
{
    LinesWidgets& w = m_lines;
    const QString title = tr("Adding line error");
    const QString name = Normalise(w.name->text());
    const QString symbol = Normalise(w.symbol->text());
    const int first = w.firstPoint->currentIndex();
    const int second = w.secondPoint->currentIndex();
    if (!CheckLineInput(first, second, name, symbol))
        return;
    // The normalised texts go back into the fields, so the user sees the form that was actually
    // compared.
    const auto refuse = [&](const QString& text) {
        Refuse(title, text);
        w.name->setText(name);
        w.symbol->setText(symbol);
    };
    const std::vector<CephalometryLine>& lines = m_analysis->GetLines();
    for (const CephalometryLine& line : lines)
        if (ToQ(line.sign) == symbol) {
            refuse(tr("Line symbol already exists"));
            return;
        }
    // Two lines over the same points count as duplicates in either direction: a stored line with
    // positions 2 and 5 matches the box choices 3 and 6 as well as 6 and 3. Without a chosen
    // second point there is no pair to compare.
    if (second >= 1)
        for (const CephalometryLine& line : lines)
            if ((first == line.firstPointId + 1 && second == line.secondPointId + 1)
                || (first == line.secondPointId + 1 && second == line.firstPointId + 1)) {
                refuse(tr("Line contains this points already exists : ") + ToQ(line.name));
                return;
            }
    const int kind = GetLineKind();
    // Lines of kind 3 and 4 take the first listed point as their second, whatever was chosen, so
    // the stored position is 0. This must happen before the index and the text of the box are read
    // below.
    if (kind == 3 || kind == 4)
        w.secondPoint->setCurrentIndex(1);
    CephalometryLine line;
    // Taken before AddLine, so the current count is the position the new line will get.
    line.id = static_cast<int>(lines.size());
    line.name = name.toStdWString();
    line.sign = symbol.toStdWString();
    line.firstPointId = first - 1;
    line.secondPointId = w.secondPoint->currentIndex() - 1;
    line.colour[0] = w.colour->GetRed();
    line.colour[1] = w.colour->GetGreen();
    line.colour[2] = w.colour->GetBlue();
    line.parallel = kind;
    line.endFirst = w.endFirst->isChecked();
    line.endSecond = w.endSecond->isChecked();
    line.shown = !w.hide->isChecked();
    m_analysis->AddLine(line);
    {
        const QSignalBlocker blocker(w.list);
        w.list->addItem(LineRow(line, w.firstPoint->currentText(), w.secondPoint->currentText()));
    }
    ResetLineEditor();
    UpdatePageState();
}

// Overwrites the selected line in place; its id and its position stay as they are, so references
// by position still reach it.
void CephalometryWizard::SaveLineClickedSlot()
{
    LinesWidgets& w = m_lines;
    const QString title = tr("Adding line error");
    const int row = w.list->currentRow();
    const QString name = Normalise(w.name->text());
    const QString symbol = Normalise(w.symbol->text());
    const int first = w.firstPoint->currentIndex();
    if (!CheckLineInput(first, w.secondPoint->currentIndex(), name, symbol))
        return;
    const std::vector<CephalometryLine>& lines = m_analysis->GetLines();
    // The member pointer selects which text is compared. The edited row is skipped, otherwise a
    // line saved with its own name or symbol unchanged would be refused as a duplicate.
    const auto taken = [&](auto field, const QString& value) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (static_cast<int>(i) != row && ToQ(lines[i].*field) == value)
                return true;
        return false;
    };
    const bool nameTaken = taken(&CephalometryLine::name, name);
    if (nameTaken || taken(&CephalometryLine::sign, symbol)) {
        Refuse(title, nameTaken ? tr("Line name already exists") : tr("Line symbol already exists"));
        w.name->setText(name);
        w.symbol->setText(symbol);
        return;
    }
    const int kind = GetLineKind();
    if (kind == 3 || kind == 4)
        w.secondPoint->setCurrentIndex(1);
    const int second = w.secondPoint->currentIndex();
    // Must come before the indexing below: the cast to size_t would turn a row of -1 into a huge
    // index.
    if (!m_analysis->GetLine(row) || !m_analysis->GetPoint(first - 1) || !m_analysis->GetPoint(second - 1)) {
        Utils::Log("Something wents wrong woth add point cephalometry SaveLineClickedSlot");
        UpdatePageState();
        return;
    }
    CephalometryLine& line = m_analysis->GetLines()[std::size_t(row)];
    line.name = name.toStdWString();
    line.sign = symbol.toStdWString();
    line.firstPointId = first - 1;
    line.secondPointId = second - 1;
    line.colour[0] = w.colour->GetRed();
    line.colour[1] = w.colour->GetGreen();
    line.colour[2] = w.colour->GetBlue();
    line.parallel = kind;
    line.endFirst = w.endFirst->isChecked();
    line.endSecond = w.endSecond->isChecked();
    {
        const QSignalBlocker blocker(w.list);
        w.list->item(row)->setText(LineRow(line, w.firstPoint->currentText(), w.secondPoint->currentText()));
    }
    ResetLineEditor();
    UpdatePageState();
}

// The row is read from the list instead of the argument. Filling the fields relies on the point
// boxes being loaded already, since setCurrentIndex needs the entries to exist.
void CephalometryWizard::SelectLineOnClick(int)
{
    LinesWidgets& w = m_lines;
    SetLineEditing(true);
    const CephalometryLine* line = m_analysis->GetLine(w.list->currentRow());
    if (!line)
        return;
    w.name->setText(ToQ(line->name));
    w.symbol->setText(ToQ(line->sign));
    // Adding 1 skips the prompt; a stored position of -1 lands on the prompt itself.
    w.firstPoint->setCurrentIndex(line->firstPointId + 1);
    w.secondPoint->setCurrentIndex(line->secondPointId + 1);
    w.colour->SetColor(line->colour[0], line->colour[1], line->colour[2]);
    switch (line->parallel) {
    case 1:
        w.perpendicularFirst->setChecked(true);
        w.perpendicularSecond->setChecked(false);
        break;
    case 2:
        w.perpendicularFirst->setChecked(false);
        w.perpendicularSecond->setChecked(true);
        break;
    case 3:
    case 4:
        w.perpendicularFirst->setChecked(false);
        w.perpendicularSecond->setChecked(false);
        w.parallelX->setChecked(line->parallel == 3);
        w.parallelY->setChecked(line->parallel == 4);
        break;
    default:
        for (QCheckBox* box : { w.perpendicularFirst, w.perpendicularSecond, w.parallelX, w.parallelY })
            box->setChecked(false);
        break;
    }
    w.hide->setChecked(!line->shown);
    w.endFirst->setChecked(line->endFirst);
    w.endSecond->setChecked(line->endSecond);
}

// Together with its counterpart below this keeps at most one perpendicular box checked. Clearing
// the other box fires that box's slot, which does nothing because its box is now unchecked, so the
// two do not call each other endlessly.
void CephalometryWizard::PararelToFirstChangedSlot(int)
{
    if (m_lines.perpendicularFirst->isChecked())
        m_lines.perpendicularSecond->setChecked(false);
}

void CephalometryWizard::PararelToSecondChangedSlot(int)
{
    if (m_lines.perpendicularSecond->isChecked())
        m_lines.perpendicularFirst->setChecked(false);
}

// Takes the line out of the list and the analysis but leaves its data in the editor, so that it
// can be changed and added again.
void CephalometryWizard::RemoveLineClickedSlot()
{
    LinesWidgets& w = m_lines;
    const int row = w.list->currentRow();
    if (!m_analysis->GetLine(row))
        return;
    // Derived points and measures name lines by position: none may lose its line.
    if (CephalometryDefinitionEditor::IsLineUsed(*m_analysis, row)) {
        Refuse(tr("Removing line error"), tr("Line is use in function!"));
        return;
    }
    {
        // Taking out the current item makes a neighbour current. Unblocked, that would load the
        // neighbour while the analysis still holds the removed line and rows and positions
        // disagree.
        const QSignalBlocker blocker(w.list);
        // takeItem hands ownership to the caller, hence the delete.
        delete w.list->takeItem(row);
        w.list->setCurrentRow(-1);
    }
    const CephalometryLine removed = CephalometryDefinitionEditor::RemoveLine(*m_analysis, row);
    w.name->setText(ToQ(removed.name));
    w.symbol->setText(ToQ(removed.sign));
    w.firstPoint->setCurrentIndex(removed.firstPointId + 1);
    w.secondPoint->setCurrentIndex(removed.secondPointId + 1);
    w.colour->SetColor(removed.colour[0], removed.colour[1], removed.colour[2]);
    w.name->setFocus();
    // The line has no row any more, so Save has no target and is hidden.
    SetLineEditing(false);
    UpdatePageState();
}

} // namespace Zelk::Components
