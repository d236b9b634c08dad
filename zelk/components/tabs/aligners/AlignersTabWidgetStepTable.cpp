// The aligners tab's step table: one row a treatment step, and for the upper jaw, the lower jaw and
// the selected tooth whether that column moves on to its next position at the step. Built from the
// scene it is read-only; its edits write the scene's step layouts and key every tooth's placements
// by treatment step.
#include "zelk/components/tabs/aligners/AlignersTabWidget.h"

#include "zelk/components/controls/ListWidget.h"
#include "zelk/components/controls/MyLabel.h"
#include "zelk/components/controls/Slider.h"
#include "zelk/geometry/AlignerMatrixIndices.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>

namespace Zelk::Components {

namespace {

// Text of a label whose box is unchecked; RelabelColumn and StoreStepLayouts write it over an old
// number when a check is taken away.
const QString kUnchecked = QStringLiteral("  ");

// Takes the number of checked boxes above the row: 0 gives "Start", the position before any move,
// and 2 gives "2".
QString PositionLabel(int count) { return count == 0 ? QStringLiteral("Start") : QString::number(count); }

// No tooth gives an empty list, so callers need no null check of their own before they compare or
// index by size.
std::vector<int> ToothIndices(const Geometry::GeometryObject* tooth)
{
    return tooth ? Geometry::GetAlignerMatrixIndices(tooth->GetMoveableParameters().alignerMatrices)
                 : std::vector<int>();
}

} // namespace

// Takes the widgets out of the grid and deletes them, then empties the lists that point to them.
// Without the clear calls the next AddStepRow would count the old rows and the column scans would
// read deleted boxes.
void AlignersTabWidget::RemoveStepTable()
{
    for (Column& column : m_columns) {
        for (auto& [box, label] : column) {
            m_grid->removeWidget(box);
            m_grid->removeWidget(label);
            delete box;
            delete label;
        }
        column.clear();
    }
    for (MyLabel* label : m_stepLabels) {
        m_grid->removeWidget(label);
        delete label;
    }
    m_stepLabels.clear();
}

// Appends one row to the three columns and to m_stepLabels together, which keeps the four lists
// equally long; StoreStepLayouts and RemoveEmptyClicked refuse to work otherwise. The argument row
// sets the text, not the place in the grid.
void AlignersTabWidget::AddStepRow(int row, bool enabled)
{
    // Taken before the new label is pushed: with 4 rows present the fifth goes to grid row 6. Step
    // rows begin at grid row 2.
    const int gridRow = static_cast<int>(m_stepLabels.size()) + 2;
    auto* step = new MyLabel(row == 0 ? QStringLiteral(" ") : QString::number(row), m_table);
    step->setMinimumWidth(50);
    step->setAlignment(Qt::AlignCenter);
    connect(step, &MyLabel::clicked, this, [this, step] { StepLabelClicked(step); });
    m_stepLabels.push_back(step);
    m_grid->addWidget(step, gridRow, 0, Qt::AlignLeft);
    // A column takes two grid columns, the box and its label: c = 0 uses 1 and 2, c = 2 uses 5 and
    // 6. Grid column 0 holds the step number.
    for (int c = 0; c < 3; ++c) {
        auto* box = new QCheckBox(m_table);
        box->setEnabled(enabled);
        auto* label = new QLabel(kUnchecked, m_table);
        label->setMinimumWidth(20);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        // The signal is clicked, which setChecked does not emit, so filling the table from the
        // scene does not run the edit handlers.
        if (c == Tooth)
            connect(box, &QCheckBox::clicked, this, [this] { ToothCheckBoxClicked(); });
        else
            connect(box, &QCheckBox::clicked, this, [this, c] { JawCheckBoxClicked(static_cast<ColumnId>(c)); });
        m_columns[c].emplace_back(box, label);
        m_grid->addWidget(box, gridRow, 1 + 2 * c, Qt::AlignLeft);
        m_grid->addWidget(label, gridRow, 2 + 2 * c, Qt::AlignLeft);
    }
}

// Numbers the checked boxes from the top and returns how many there are. Boxes checked, unchecked,
// checked read "Start", blank, "1", and the result is 2, one more than the last number shown.
int AlignersTabWidget::RelabelColumn(Column& column)
{
    int checked = 0;
    for (auto& [box, label] : column)
        label->setText(box->isChecked() ? PositionLabel(checked++) : kUnchecked);
    return checked;
}

// Puts the slider back to the first step for a table of the given length; 5 rows give the range 0
// to 4, and no rows give 0 to 0 instead of a negative maximum.
void AlignersTabWidget::ResetStepSlider(int rows, int step)
{
    m_stepSlider->setEnabled(true);
    m_previous->setEnabled(false);
    m_next->setEnabled(true);
    m_stepSlider->setRange(0, std::max(rows - 1, 0));
    m_stepSlider->setMaximum(std::max(rows - 1, 0));
    m_stepSlider->setValue(0);
    // Called directly because setValue(0) emits nothing when the slider already stands at 0, and
    // the step has to be applied in that case too.
    StepSliderValueChanged(step);
    m_stepSlider->repaint();
    m_tableArea->repaint();
}

// Fills the table from the movements the scene reports and leaves its step layouts alone, unlike
// RefreshStepTable. Both jaw lists need entries, and a filled table whose tooth column still fits
// the selection is kept as it is.
void AlignersTabWidget::RebuildStepTable()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    const Geometry::GeometryObject* tooth = SelectedTooth();
    const std::vector<int> indices = ToothIndices(tooth);
    const bool matches = !tooth || ToothColumnMatches(indices);
    const int upperItems = m_lists[0]->count();
    const int lowerItems = m_lists[1]->count();
    if (upperItems == 0 || lowerItems == 0)
        return;
    if (!m_columns[Upper].empty() && !m_columns[Lower].empty() && matches)
        return;
    RemoveStepTable();
    const int rows = std::max(upperItems, lowerItems);
    for (int i = 0; i < rows; ++i) {
        AddStepRow(i, false);
        // Row 0 is the start and is checked in the three columns. Later a tooth moves where its
        // index differs from the row above: indices 0, 0, 1 leave row 1 unchecked and check row 2.
        // Rows past the end of the indices stay unchecked.
        const bool moves[3] = { i == 0 || Geometry::AppliancesOf(*scene).HasUpperToothMovementAtStage(i),
            i == 0 || Geometry::AppliancesOf(*scene).HasLowerToothMovementAtStage(i),
            i == 0
                || (tooth && static_cast<int>(indices.size()) >= i + 1
                    && indices[static_cast<std::size_t>(i - 1)] != indices[static_cast<std::size_t>(i)]) };
        for (int c = 0; c < 3; ++c)
            m_columns[c].back().first->setChecked(moves[c]);
    }
    for (Column& column : m_columns)
        RelabelColumn(column);
    // setValue(0) may already have moved the scene's common step; the table shows what it holds then.
    m_stepSlider->setEnabled(true);
    m_previous->setEnabled(false);
    m_next->setEnabled(true);
    m_stepSlider->setRange(0, rows - 1);
    m_stepSlider->setMaximum(rows - 1);
    m_stepSlider->setValue(0);
    StepSliderValueChanged(Geometry::ObjectSceneOf(scene)->GetStageIndex(0));
    m_stepSlider->repaint();
    m_tableArea->repaint();
}

// Rebuilds the table from the stored layouts, or from a default when they do not fit, and writes
// the layouts used back to the scene. It leaves early when the rows cover the jaw lists and the
// tooth column matches the selected tooth.
void AlignersTabWidget::RefreshStepTable()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    const Geometry::GeometryObject* tooth = SelectedTooth();
    const std::vector<int> indices = ToothIndices(tooth);
    const int distinct
        = tooth ? Geometry::CountDistinctAlignerMatrices(tooth->GetMoveableParameters().alignerMatrices) : 0;
    const int upperItems = m_lists[0]->count();
    const int lowerItems = m_lists[1]->count();
    const bool both = upperItems > 0 && lowerItems > 0;
    m_newLayout->setEnabled(both);
    m_removeEmpty->setEnabled(both);
    const bool matches = !tooth || ToothColumnMatches(indices);
    const int tableRows = static_cast<int>(m_columns[Upper].size() + m_columns[Lower].size());
    if (!both || (tableRows >= upperItems + lowerItems && matches))
        return;
    RemoveStepTable();

    std::vector<std::pair<int, int>> layouts
        = Geometry::ParametersOf(*scene).GetParameters().alignerIndexPairs;
    int stored = static_cast<int>(layouts.size());
    // The stored layouts set the length, else the longer jaw list, and a tooth with more steps
    // stretches it: 4 stored layouts and 6 tooth indices give 6 rows, after which the 4 are
    // dropped below.
    const int rows = std::max(stored > 0 ? stored : std::max(upperItems, lowerItems), static_cast<int>(indices.size()));
    // Stored layouts that do not cover every row give way to the default.
    if (rows != stored) {
        layouts.clear();
        stored = 0;
    }
    for (int i = 0; i < rows; ++i) {
        AddStepRow(i, false);
        bool moves[3] = { true, true, true };
        if (i > 0) {
            const auto ui = static_cast<std::size_t>(i);
            const bool toothMoves = tooth && static_cast<int>(indices.size()) >= i + 1 && indices[ui - 1] != indices[ui];
            // A jaw moves where its half of the pair differs from the row above. The pairs (0,0),
            // (1,0), (1,1) check the upper box in row 1 and the lower box in row 2.
            if (stored > 0) {
                moves[Upper] = layouts[ui].first != layouts[ui - 1].first;
                moves[Lower] = layouts[ui].second != layouts[ui - 1].second;
                moves[Tooth] = toothMoves;
            } else {
                // By default a column advances at each step until its positions run out: with 3
                // upper and 5 lower items the upper jaw moves in rows 1 and 2, the lower in rows 1
                // to 4.
                moves[Upper] = i < upperItems;
                moves[Lower] = i < lowerItems;
                moves[Tooth] = i < std::max(distinct, 1);
            }
        }
        for (int c = 0; c < 3; ++c)
            m_columns[c].back().first->setChecked(moves[c]);
        // The default pairs are built along with the rows and held at a jaw's last position: for 3
        // upper and 5 lower items row 4 stores (2,4).
        if (stored == 0)
            layouts.emplace_back(std::min(i, upperItems - 1), std::min(i, lowerItems - 1));
    }
    for (Column& column : m_columns)
        RelabelColumn(column);
    Geometry::ParametersOf(*scene).SetAlignerIndexPairs(layouts);
    ResetStepSlider(rows, 0);
}

// Turns the checks into the position held at each row. Counting starts at -1, so the first check
// gives position 0: checks in rows 0 and 2 of four give 0, 0, 1, 1 before DropTrailingRepeats is
// applied.
std::vector<int> AlignersTabWidget::ColumnPositions(const Column& column) const
{
    std::vector<int> positions;
    int count = -1;
    for (const auto& cell : column) {
        if (cell.first->isChecked())
            ++count;
        positions.push_back(count);
    }
    Geometry::DropTrailingRepeats(positions);
    return positions;
}

// Compares the tooth's own step indices with what the check boxes of the tooth column say, both as
// lists of positions. Two empty lists match, so a tooth without placements fits an empty table.
bool AlignersTabWidget::ToothColumnMatches(const std::vector<int>& indices) const
{
    const std::vector<int> positions = ColumnPositions(m_columns[Tooth]);
    const int last = positions.empty() ? -1 : positions.back();
    return (indices.empty() || indices.back() >= last) && indices == positions;
}

// Makes the check boxes the source of the scene's step layouts: relabels the rows, writes the
// whole pair list anew and returns the slider to the first step. With columns of unequal length or
// no rows nothing is written.
void AlignersTabWidget::StoreStepLayouts()
{
    Geometry::Geometry* scene = Scene();
    const std::size_t rows = m_columns[Upper].size();
    if (!scene || rows == 0 || m_columns[Lower].size() != rows || m_stepLabels.size() != rows)
        return;
    std::vector<std::pair<int, int>> layouts;
    // -1 means that no box was checked yet. Upper checks in rows 0 and 2 and lower checks in rows
    // 0 and 1 give the pairs (0,0), (0,1), (1,1); an unchecked row repeats the position above it.
    int positions[2] = { -1, -1 };
    for (std::size_t i = 0; i < rows; ++i) {
        for (const int c : { Upper, Lower }) {
            auto& [box, label] = m_columns[c][i];
            if (box->isChecked()) {
                label->setText(positions[c] == -1 ? QStringLiteral("Start") : QString::number(positions[c] + 1));
                ++positions[c];
            } else {
                label->setText(kUnchecked);
            }
        }
        m_stepLabels[i]->setText(i == 0 ? QStringLiteral(" ") : QString::number(i));
        layouts.emplace_back(positions[Upper], positions[Lower]);
    }
    Geometry::ParametersOf(*scene).SetAlignerIndexPairs(layouts);
    ResetStepSlider(static_cast<int>(rows), 0);
}

// Keys the placements of one jaw's objects by the layouts stored in the scene, so StoreStepLayouts
// has to run first. The other jaw's objects are passed over, and an empty layout list changes
// nothing.
void AlignersTabWidget::ApplyStepLayoutsToJaw(bool upper)
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    std::vector<int> values;
    for (const auto& [up, low] : Geometry::ParametersOf(*scene).GetParameters().alignerIndexPairs)
        values.push_back(upper ? up : low);
    if (values.empty())
        return;
    Geometry::DropTrailingRepeats(values);
    for (Geometry::Moveable* item : Geometry::ItemsOf(*scene).GetObjects()) {
        auto* object = dynamic_cast<Geometry::GeometryObject*>(item);
        const int type = object ? object->GetType() : 0;
        if (!object
            || !(upper ? Geometry::GeometryObjectTypes::IsUpperJawType(type)
                       : Geometry::GeometryObjectTypes::IsLowerJawType(type)))
            continue;
        auto& matrices = object->GetMoveableParameters().alignerMatrices;
        // Objects already keyed by these steps are left untouched. For the others the distinct
        // placements are collected first and then spread over the new steps, so repeats from the
        // old layout are not carried along.
        if (Geometry::GetAlignerMatrixIndices(matrices) == values)
            continue;
        matrices = Geometry::KeyAlignerMatricesBySteps(Geometry::GetDistinctAlignerMatrices(matrices), values);
    }
    // The selected tooth may belong to this jaw; its new step indices can then differ from the
    // tooth column, which this call rebuilds.
    RefreshStepTable();
}

// Keys the tooth's placements by the checked rows of its column. ToothCheckBoxClicked calls it
// when the checks number exactly the distinct placements, so there is one position for each
// placement.
void AlignersTabWidget::ApplyToothColumn(Geometry::GeometryObject* tooth)
{
    auto& matrices = tooth->GetMoveableParameters().alignerMatrices;
    matrices = Geometry::KeyAlignerMatricesBySteps(
        Geometry::GetDistinctAlignerMatrices(matrices), ColumnPositions(m_columns[Tooth]));
    m_stepSlider->setEnabled(true);
}

// Starts at row 1, so the start row keeps the disabled state it was built with. With all false the
// checked boxes stay enabled: unchecking one is how the user begins to move a position to another
// step.
void AlignersTabWidget::EnableColumn(Column& column, bool all)
{
    for (std::size_t i = 1; i < column.size(); ++i)
        column[i].first->setEnabled(all || column[i].first->isChecked());
}

// An edit takes two clicks. With 4 items, unchecking a box leaves 3, opens the column and locks
// the slider; checking another row makes 4 again, closes the column and stores the result.
void AlignersTabWidget::JawCheckBoxClicked(ColumnId id)
{
    Column& column = m_columns[id];
    const int checked = RelabelColumn(column);
    const int items = m_lists[id == Upper ? 0 : 1]->count();
    if (checked < items) {
        // Until every position has its step the table is being edited and cannot be walked.
        EnableColumn(column, true);
        m_stepSlider->setEnabled(false);
        m_previous->setEnabled(false);
        m_next->setEnabled(false);
    } else if (checked == items) {
        EnableColumn(column, false);
        // The order matters: ApplyStepLayoutsToJaw reads the pairs that StoreStepLayouts has just
        // written. StoreStepLayouts also unlocks the slider through ResetStepSlider.
        StoreStepLayouts();
        ApplyStepLayoutsToJaw(id == Upper);
    }
}

// Works as JawCheckBoxClicked does, but the number of checks to reach is the count of the selected
// tooth's distinct placements, and the result goes to that tooth alone, not into the step layouts.
void AlignersTabWidget::ToothCheckBoxClicked()
{
    Geometry::Geometry* scene = Scene();
    const Geometry::GeometryObject* selected
        = scene ? Geometry::ObjectSceneOf(scene)->GetSelectedGeometryObject() : nullptr;
    if (!selected)
        return;
    const int distinct = Geometry::CountDistinctAlignerMatrices(selected->GetMoveableParameters().alignerMatrices);
    const int checked = RelabelColumn(m_columns[Tooth]);
    if (checked < distinct) {
        EnableColumn(m_columns[Tooth], true);
        m_stepSlider->setEnabled(false);
        m_previous->setEnabled(false);
        m_next->setEnabled(false);
    } else if (checked == distinct) {
        EnableColumn(m_columns[Tooth], false);
        ApplyToothColumn(const_cast<Geometry::GeometryObject*>(selected));
    }
}

// Adds an unchecked row at the end, a step at which nothing moves yet. Its boxes are open just in
// columns that still have a position without a step: 3 checks for 4 items enable the box, 4 checks
// do not.
void AlignersTabWidget::NewLayoutClicked()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    const int row = static_cast<int>(m_stepLabels.size());
    AddStepRow(row, true);
    const auto checkedIn = [](const Column& column) {
        return static_cast<int>(std::count_if(
            column.begin(), column.end(), [](const auto& cell) { return cell.first->isChecked(); }));
    };
    m_columns[Upper].back().first->setEnabled(checkedIn(m_columns[Upper]) < m_lists[0]->count());
    m_columns[Lower].back().first->setEnabled(checkedIn(m_columns[Lower]) < m_lists[1]->count());
    const Geometry::GeometryObject* tooth = SelectedTooth();
    m_columns[Tooth].back().first->setEnabled(tooth
        && checkedIn(m_columns[Tooth])
            < Geometry::CountDistinctAlignerMatrices(tooth->GetMoveableParameters().alignerMatrices));
    auto layouts = Geometry::ParametersOf(*scene).GetParameters().alignerIndexPairs;
    layouts.emplace_back(0, 0);
    Geometry::ParametersOf(*scene).SetAlignerIndexPairs(layouts);
    // Rewrites the whole list from the check boxes; the new unchecked row thereby repeats the pair
    // of the row above.
    StoreStepLayouts();
}

// Cuts empty rows from the end up to the last row with a check. An empty row between two moves
// stays, since it is a step in which the jaws rest.
void AlignersTabWidget::RemoveEmptyClicked()
{
    Geometry::Geometry* scene = Scene();
    const std::size_t rows = m_columns[Upper].size();
    if (!scene || Geometry::ParametersOf(*scene).GetParameters().alignerIndexPairs.empty()
        || m_columns[Lower].size() != rows || m_stepLabels.size() != rows)
        return;
    while (!m_stepLabels.empty()) {
        // back() needs a filled column. The length check above and the loop condition see to that
        // for the jaws, and AddStepRow gives the tooth column the same length.
        const bool any = std::any_of(
            std::begin(m_columns), std::end(m_columns), [](const Column& c) { return c.back().first->isChecked(); });
        if (any)
            break;
        for (Column& column : m_columns) {
            delete column.back().first;
            delete column.back().second;
            column.pop_back();
        }
        delete m_stepLabels.back();
        m_stepLabels.pop_back();
    }
    // The shorter table becomes the stored layouts, and the slider range shrinks with it.
    StoreStepLayouts();
}

} // namespace Zelk::Components
