/*
 * Collects what a surgical guide report needs and writes the ticks back to the scene as marks.
 * FillObjectLists has to run first: it builds one row per group or ungrouped object in each list
 * and stores the number and kind that later identify the row. Print closes the dialog with the
 * accepted result and Cancel with the rejected one; neither touches the scene, so the caller reads
 * the getters and calls ApplyMarks itself. The getters and ApplyMarks both work from the rows'
 * current check states, so they reflect the user's latest ticks.
 */
#include "zelk/components/tabs/drillguide/SurgicalGuideDialog.h"

#include "zelk/components/controls/ListWidget.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneObjects.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace Zelk::Components {

namespace {

// Row 2 is fixed here because the constructor puts the information box in row 0, the plan type in
// row 1 and the buttons in row 3. The box belongs to parent and the list to the box, so Qt's
// parent chain deletes both.
ListWidget* AddList(QGridLayout* grid, int column, const QString& title, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QGridLayout(box);
    auto* list = new ListWidget(box);
    list->setMaximumHeight(5000);
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(list, 0, 0);
    grid->addWidget(box, 2, column);
    return list;
}

// Passing the list to the item's constructor appends the row and hands the item to the list, which
// is why nothing here deletes it. The checkable flag lets the user toggle the row, but the box is
// drawn only once a check state is set, so unticked rows need setCheckState too.
void AddItem(ListWidget* list, const QString& name, unsigned number, bool group, bool ticked)
{
    auto* item = new QListWidgetItem(name, list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setData(Qt::UserRole, number);
    item->setData(SurgicalGuideDialog::kIsGroupRole, group);
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

// Replaces whatever ids held, so no ticks leaves it empty. The kind is dropped and duplicates
// stay: a ticked group with id 3 and a ticked object with type code 3 give 3, 3.
void GetTicked(const ListWidget* list, std::vector<unsigned>& ids)
{
    ids.clear();
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->checkState() == Qt::Checked)
            ids.push_back(list->item(row)->data(Qt::UserRole).toUInt());
}

// Whether an item of that kind and number is ticked in the list.
bool IsTicked(const ListWidget* list, unsigned number, bool group)
{
    // Kind and number must both match, so group 3 being ticked says nothing about an object of
    // type 3. An unticked match does not end the search, and a number with no row at all counts as
    // unticked.
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem* item = list->item(row);
        if (item->data(SurgicalGuideDialog::kIsGroupRole).toBool() == group
            && item->data(Qt::UserRole).toUInt() == number && item->checkState() == Qt::Checked)
            return true;
    }
    return false;
}

} // namespace

SurgicalGuideDialog::SurgicalGuideDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    // Equal minimum and maximum sizes keep the user from resizing the dialog.
    setMinimumSize(700, 500);
    setMaximumSize(700, 500);
    setWindowTitle(tr("Surgical Guide"));
    auto* grid = new QGridLayout(this);

    auto* information = new QGroupBox(tr("Information"), this);
    auto* form = new QFormLayout(information);
    m_name = new QLineEdit(information);
    m_name->setMaxLength(kNameLength);
    // The journal number is the first part of every page's label: the user types it here too.
    m_journal = new QLineEdit(information);
    m_journal->setMaxLength(kJournalLength);
    form->addRow(tr("Patient name"), m_name);
    form->addRow(tr("Journal number"), m_journal);
    grid->addWidget(information, 0, 0, 1, 3);

    auto* plan = new QGroupBox(tr("Virtual surgery plan type"), this);
    auto* planLayout = new QHBoxLayout(plan);
    m_maxilla = new QRadioButton(tr("Maxilla"), plan);
    m_mandible = new QRadioButton(tr("Mandible"), plan);
    m_both = new QRadioButton(tr("Both"), plan);
    // The three buttons share a parent, so Qt makes them exclusive; checking one at the start
    // means exactly one plan type is set even if the user never touches them.
    m_maxilla->setChecked(true);
    planLayout->addWidget(m_maxilla);
    planLayout->addWidget(m_mandible);
    planLayout->addWidget(m_both);
    grid->addWidget(plan, 1, 0, 1, 3);

    m_lowerJaw = AddList(grid, 0, tr("Lower jaw objects"), this);
    m_before = AddList(grid, 1, tr("Before treatment objects"), this);
    m_after = AddList(grid, 2, tr("After treatment objects"), this);

    auto* buttons = new QWidget(this);
    auto* buttonLayout = new QHBoxLayout(buttons);
    m_cancel = new QPushButton(tr("Cancel"), buttons);
    m_cancel->setFixedWidth(100);
    m_print = new QPushButton(tr("Print"), buttons);
    m_print->setFixedWidth(100);
    // Enter in the name box prints, although Cancel comes first.
    m_print->setDefault(true);
    buttonLayout->addWidget(m_cancel);
    buttonLayout->addWidget(m_print);
    grid->addWidget(buttons, 3, 0, 1, 3, Qt::AlignCenter);

    connect(m_print, &QPushButton::clicked, this, &SurgicalGuideDialog::PrintPushButtonClickSlot);
    // Closing a visible QDialog rejects it, so Cancel and the window's close button give the same
    // result.
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::close);
    m_name->setFocus(Qt::OtherFocusReason);
}

SurgicalGuideDialog::~SurgicalGuideDialog() = default;

void SurgicalGuideDialog::FillObjectLists(Geometry::Geometry* scene)
{
    // Cleared before the null check, so a second call does not double the rows and a null scene
    // leaves no rows from an earlier one.
    m_lowerJaw->clear();
    m_before->clear();
    m_after->clear();
    if (!scene)
        return;
    for (const Geometry::Moveable* item : Geometry::ItemsOf(*scene).GetGroups()) {
        const auto* group = dynamic_cast<const Geometry::GeometryGroup*>(item);
        if (!group)
            continue;
        const QString name = QString::fromStdWString(group->GetName());
        const auto id = static_cast<unsigned>(group->GetId());
        const Geometry::GeometryGroupParameters& marks = group->GetGroupParameters();
        AddItem(m_lowerJaw, name, id, true, marks.lowerJaw);
        AddItem(m_before, name, id, true, marks.beforeTreatment);
        AddItem(m_after, name, id, true, marks.afterTreatment);
    }
    for (const Geometry::Moveable* item : Geometry::ItemsOf(*scene).GetObjects()) {
        const auto* object = dynamic_cast<const Geometry::GeometryObject*>(item);
        // Members of a group get no row of their own; the group's row stands for them. ApplyMarks
        // skips the same objects, and the two conditions must stay alike, or an object without a
        // row would read as unticked.
        if (!object || object->IsInGroup())
            continue;
        const QString name = QString::fromStdWString(object->GetDisplayName());
        const auto type = static_cast<unsigned>(object->GetType());
        const Geometry::GeometryObjectParameters& marks = object->GetObjectParameters();
        AddItem(m_lowerJaw, name, type, false, marks.lowerJaw);
        AddItem(m_before, name, type, false, marks.beforeTreatment);
        AddItem(m_after, name, type, false, marks.afterTreatment);
    }
}

void SurgicalGuideDialog::GetLowerJawObjects(std::vector<unsigned>& ids) const { GetTicked(m_lowerJaw, ids); }
void SurgicalGuideDialog::GetBeforeTreatmentObjects(std::vector<unsigned>& ids) const { GetTicked(m_before, ids); }
void SurgicalGuideDialog::GetAfterTreatmentObjects(std::vector<unsigned>& ids) const { GetTicked(m_after, ids); }

// Needs the scene that last filled the lists. A group or ungrouped object added since then has no
// row, reads as unticked and would lose the marks it has.
void SurgicalGuideDialog::ApplyMarks(Geometry::Geometry& scene, History::HistorySet* set) const
{
    for (Geometry::Moveable* item : Geometry::ItemsOf(scene).GetGroups()) {
        auto* group = dynamic_cast<Geometry::GeometryGroup*>(item);
        if (!group)
            continue;
        const auto id = static_cast<unsigned>(group->GetId());
        const Geometry::GeometryGroupParameters& marks = group->GetGroupParameters();
        // With group 4 ticked and its mark unset, lower is true and differs, so the setter runs;
        // if the mark is already set, no setter is called and nothing goes to the history set for
        // it.
        if (const bool lower = IsTicked(m_lowerJaw, id, true); lower != marks.lowerJaw)
            group->SetLowerJaw(lower, set);
        if (const bool before = IsTicked(m_before, id, true); before != marks.beforeTreatment)
            group->SetBeforeTreatment(before, set);
        if (const bool after = IsTicked(m_after, id, true); after != marks.afterTreatment)
            group->SetAfterTreatment(after, set);
    }
    for (Geometry::Moveable* item : Geometry::ItemsOf(scene).GetObjects()) {
        auto* object = dynamic_cast<Geometry::GeometryObject*>(item);
        if (!object || object->IsInGroup())
            continue;
        const auto type = static_cast<unsigned>(object->GetType());
        const Geometry::GeometryObjectParameters& marks = object->GetObjectParameters();
        if (const bool lower = IsTicked(m_lowerJaw, type, false); lower != marks.lowerJaw)
            object->SetLowerJaw(lower, set);
        if (const bool before = IsTicked(m_before, type, false); before != marks.beforeTreatment)
            object->SetBeforeTreatment(before, set);
        if (const bool after = IsTicked(m_after, type, false); after != marks.afterTreatment)
            object->SetAfterTreatment(after, set);
    }
}

QString SurgicalGuideDialog::GetPatientName() const { return m_name->text(); }
QString SurgicalGuideDialog::GetJournalNumber() const { return m_journal->text(); }
bool SurgicalGuideDialog::IsMaxillaPlan() const { return m_maxilla->isChecked(); }
bool SurgicalGuideDialog::IsMandiblePlan() const { return m_mandible->isChecked(); }
bool SurgicalGuideDialog::IsBothJawsPlan() const { return m_both->isChecked(); }

// Accepting hides the dialog without clearing its fields, so the name, plan type and ticks can
// still be read afterwards.
void SurgicalGuideDialog::PrintPushButtonClickSlot() { accept(); }

} // namespace Zelk::Components
