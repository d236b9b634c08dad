/*
 * Lets the user edit keyboard shortcuts in a private working table, m_shortcuts, which is copied
 * from the settings at the start and written back only with Ok. The list shows a selection of that
 * table, and m_rowIndex translates its rows into operation indices. Changing the row fills the
 * edit fields; text in the new-shortcut field triggers a search for a conflicting operation, and
 * Assign uses the result to move the shortcut. The modifier boxes and the field influence each
 * other, which is why the code minds which signals each change sends out.
 */
#include "zelk/components/window/ShortcutsDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/LineEdit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

using Settings = ApplicationSettings::ApplicationSettings;

} // namespace

ShortcutsDialog::ShortcutsDialog(QWidget* parent, OperationText operationText)
    : QDialog(parent)
    , m_operationText(std::move(operationText))
    , m_actionList(new QListWidget(this))
    , m_currentEdit(new QLineEdit(this))
    , m_removeButton(new QPushButton(tr("Remove"), this))
    , m_newEdit(nullptr)
    , m_assignButton(new QPushButton(tr("Assign"), this))
    , m_conflictEdit(new QLineEdit(this))
    , m_resetButton(new QPushButton(tr("Reset to default"), this))
    , m_okButton(new QPushButton(tr("Ok"), this))
    , m_altBox(new QCheckBox(tr("Alt"), this))
    , m_shiftBox(new QCheckBox(tr("Shift"), this))
    , m_ctrlBox(new QCheckBox(tr("Ctrl"), this))
{
    // The field ticks the boxes after the modifiers it sees, without their click slots.
    m_newEdit = new LineEdit(m_shiftBox, m_ctrlBox, m_altBox);
    // Must precede FillActionList, which builds its rows from this table.
    LoadShortcuts();
    setWindowModality(Qt::WindowModal);
    setMinimumSize(500, 300);
    setMaximumSize(500, 300);
    setWindowTitle(tr("Define shortcuts"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // The field was created without a parent because it needs the three boxes first; from here on
    // the dialog owns it.
    m_newEdit->setParent(this);
    m_currentEdit->setReadOnly(true);
    m_currentEdit->setFixedWidth(200);
    m_newEdit->setFixedWidth(200);
    m_newEdit->setFocusPolicy(Qt::StrongFocus);
    m_newEdit->setDragEnabled(true);
    m_conflictEdit->setReadOnly(true);
    m_conflictEdit->setMaximumWidth(550);
    m_resetButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* fields = new QVBoxLayout;
    fields->addWidget(m_currentEdit, 0, Qt::AlignTop);
    fields->addWidget(new QLabel(tr("Assign new shortcut"), this), 0, Qt::AlignTop);
    fields->addWidget(m_newEdit, 0, Qt::AlignTop);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_removeButton);
    buttons->addWidget(m_assignButton);
    auto* edits = new QHBoxLayout;
    edits->addLayout(fields);
    edits->addLayout(buttons);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(m_altBox);
    boxes->addWidget(m_ctrlBox);
    boxes->addWidget(m_shiftBox);
    auto* filler = new QWidget(this);
    filler->setMaximumSize(400, 400);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel(tr("Shortcut for selected operation:"), this), 0, Qt::AlignTop);
    column->addLayout(edits);
    column->addWidget(new QLabel(tr("New shortcut is already assigned to:"), this), 0, Qt::AlignTop);
    column->addWidget(m_conflictEdit, 0, Qt::AlignTop);
    column->addLayout(boxes);
    // The only item with a stretch factor, so spare height goes here and not between the fields
    // above.
    column->addWidget(filler, 3330);
    column->addWidget(m_resetButton, 0, Qt::AlignRight);
    column->addWidget(m_okButton, 0, Qt::AlignBottom);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(5, 5, 5, 5);
    outer->addWidget(m_actionList);
    outer->addLayout(column);

    connect(m_actionList, &QListWidget::currentRowChanged, this, &ShortcutsDialog::ActionListItemClickedSlot);
    connect(m_newEdit, &QLineEdit::textChanged, this, &ShortcutsDialog::AssignLineEditTextChanged);
    connect(m_removeButton, &QPushButton::clicked, this, &ShortcutsDialog::RemovePushButtonClickedSlot);
    connect(m_assignButton, &QPushButton::clicked, this, &ShortcutsDialog::AssignPushButtonClickedSlot);
    connect(m_okButton, &QPushButton::clicked, this, &ShortcutsDialog::OkPushButtonClickedSlot);
    connect(m_resetButton, &QPushButton::clicked, this, &ShortcutsDialog::ResetToDefaultPushButtonClickedSlot);
    // The boxes use clicked, not toggled: it fires for the user's clicks but not for setChecked.
    // Ticks set by SetModifierBoxes or by the field therefore do not rewrite the text.
    connect(m_altBox, &QCheckBox::clicked, this, &ShortcutsDialog::AltCheckBoxClicked);
    connect(m_shiftBox, &QCheckBox::clicked, this, &ShortcutsDialog::ShiftCheckBoxClicked);
    connect(m_ctrlBox, &QCheckBox::clicked, this, &ShortcutsDialog::CtrlCheckBoxClicked);
    FillActionList();

    m_newEdit->setFocus();
    m_conflict = false;
    // Fires currentRowChanged, so the rows and the connection must exist by now; the slot then
    // shows the first operation's shortcut.
    m_actionList->setCurrentRow(0);
}

ShortcutsDialog::~ShortcutsDialog() = default;

// Without a text function every operation has an empty text, and FillActionList then lists none.
QString ShortcutsDialog::GetOperationText(int index) const
{
    return m_operationText ? m_operationText(index) : QString();
}

void ShortcutsDialog::LoadShortcuts()
{
    m_shortcuts.clear();
    for (const auto& [index, shortcut] : Settings::Instance().GetShortcuts())
        m_shortcuts[index] = Entry { shortcut.keys, shortcut.group };
}

// Expects an empty list widget, since it clears the row map but not the widget. Skipped entries
// make rows and indices differ: with indices 2, 5 and 9, where 5 is in group 2, row 0 means 2 and
// row 1 means 9.
void ShortcutsDialog::FillActionList()
{
    m_rowIndex.clear();
    for (const auto& [index, entry] : m_shortcuts) {
        // Entries of group 2 are never written to the settings file: editing them would not last.
        if (entry.group != 0 && entry.group != 1)
            continue;
        const QString text = GetOperationText(index);
        if (text.isEmpty())
            continue;
        // The count before the insertion is the row the new item will get, so this line has to
        // stay above addItem.
        m_rowIndex[m_actionList->count()] = index;
        m_actionList->addItem(text);
    }
}

// Gives the edited, not yet stored keys. An unknown index and an operation without a shortcut both
// give an empty string.
QString ShortcutsDialog::GetWorkingShortcut(int index) const
{
    const auto found = m_shortcuts.find(index);
    return found == m_shortcuts.end() ? QString() : found->second.keys;
}

// Returns -1 when no row is selected. An index it does return is present in m_shortcuts, so the
// slots can use operator[] on it without creating an entry.
int ShortcutsDialog::SelectedIndex() const
{
    const auto row = m_rowIndex.find(m_actionList->currentRow());
    if (row == m_rowIndex.end() || m_shortcuts.count(row->second) == 0)
        return -1;
    return row->second;
}

void ShortcutsDialog::SetModifierBoxes(bool shift, bool ctrl, bool alt)
{
    m_shiftBox->setChecked(shift);
    m_ctrlBox->setChecked(ctrl);
    m_altBox->setChecked(alt);
}

// Clearing the new field runs AssignLineEditTextChanged only if it held text, so the button and
// the conflict flag are also reset here directly. A deselected list, row -1, leaves everything as
// it is.
void ShortcutsDialog::ActionListItemClickedSlot(int /*row*/)
{
    const int index = SelectedIndex();
    if (index < 0)
        return;
    m_currentEdit->setText(m_shortcuts[index].keys);
    m_newEdit->clear();
    m_assignButton->setEnabled(false);
    SetModifierBoxes(false, false, false);
    m_conflict = false;
}

void ShortcutsDialog::AssignLineEditTextChanged(const QString& text)
{
    if (text.isEmpty()) {
        m_assignButton->setEnabled(false);
        m_conflictEdit->clear();
        m_conflict = false;
        return;
    }
    // A modifier without its key cannot be assigned; a lone plus is a key.
    m_assignButton->setEnabled(!(text.endsWith(QLatin1Char('+')) && text.size() > 1));
    m_conflictEdit->clear();
    m_conflict = false;
    // Searches the whole table, including operations that are not in the list, and ignores case:
    // "ctrl+a" finds "Ctrl+A". The selected operation can be found as well;
    // AssignPushButtonClickedSlot compares the indices before it clears anything. Entries without
    // keys cannot match, as the text is not empty here.
    for (const auto& [index, entry] : m_shortcuts)
        if (entry.keys.compare(text, Qt::CaseInsensitive) == 0) {
            m_conflictEdit->setText(GetOperationText(index));
            m_conflictIndex = index;
            m_conflict = true;
            break;
        }
}

// Changes the working table only. Example: operation 4 holds "Ctrl+S" and 7 is selected; assigning
// "Ctrl+S" gives it to 7 and leaves 4 without keys.
void ShortcutsDialog::AssignPushButtonClickedSlot()
{
    const QString text = m_newEdit->text();
    if (text.isEmpty())
        return;
    const int index = SelectedIndex();
    if (index < 0)
        return;
    m_shortcuts[index].keys = text;
    m_assignButton->setEnabled(false);
    m_currentEdit->setText(text);
    m_conflictEdit->clear();
    const bool conflict = m_conflict;
    // Signals are held back so that emptying the field does not run AssignLineEditTextChanged.
    // What that slot would do, disabling the button and clearing the conflict field, has been done
    // above.
    m_newEdit->blockSignals(true);
    m_newEdit->clear();
    m_newEdit->blockSignals(false);
    // The shortcut moves from its previous holder to the selected operation.
    if (conflict && m_conflictIndex != index)
        m_shortcuts[m_conflictIndex].keys.clear();
    m_conflict = false;
}

void ShortcutsDialog::RemovePushButtonClickedSlot()
{
    const int index = SelectedIndex();
    if (index < 0)
        return;
    m_currentEdit->clear();
    // The entry stays in the table with empty keys, so StoreShortcuts writes the removal to the
    // settings; erasing it would leave the old shortcut there.
    m_shortcuts[index].keys.clear();
    m_conflict = false;
}

// Only indices the settings already know are written, and each keeps the group found there, so
// this changes keys and nothing else.
void ShortcutsDialog::StoreShortcuts() const
{
    Settings& settings = Settings::Instance();
    const auto& stored = settings.GetShortcuts();
    for (const auto& [index, entry] : m_shortcuts) {
        const auto found = stored.find(index);
        if (found != stored.end())
            settings.SetShortcut(index, entry.keys, found->second.group);
    }
}

void ShortcutsDialog::OkPushButtonClickedSlot()
{
    StoreShortcuts();
    accept();
}

void ShortcutsDialog::ResetToDefaultPushButtonClickedSlot()
{
    // The defaults go to the working table only; the settings change with Ok.
    Settings& settings = Settings::Instance();
    // A copy by value, needed because the next call overwrites the settings it came from.
    const std::map<int, Settings::Shortcut> kept = settings.GetShortcuts();
    settings.ResetShortcuts();
    // Has to run between the reset and the restoring loop, the only moment when the settings hold
    // the defaults. If "Ctrl+S" had been changed to "F5", the table gets "Ctrl+S" here and the
    // loop puts "F5" back; Ok then stores "Ctrl+S", while closing the window keeps "F5".
    LoadShortcuts();
    for (const auto& [index, shortcut] : kept)
        settings.SetShortcut(index, shortcut.keys, shortcut.group);
    m_conflict = false;
    // Selecting row 0 while it is already current sends no signal; deselecting first makes the
    // fields show the reloaded shortcut.
    m_actionList->setCurrentRow(-1);
    m_actionList->setCurrentRow(0);
}

// Ticking puts the prefix in front unless it is already there: "S" becomes "Ctrl+S", and Shift
// after that makes "Shift+Ctrl+S". On an empty field the result is "Ctrl+", which cannot be
// assigned until a key follows. Setting a changed text runs AssignLineEditTextChanged, which
// repeats the conflict search.
void ShortcutsDialog::ToggleModifier(QCheckBox* box, const QString& prefix)
{
    QString text = m_newEdit->text();
    if (box->isChecked()) {
        if (!text.contains(prefix))
            text.prepend(prefix);
    } else {
        text.remove(prefix);
    }
    m_newEdit->setText(text);
}

// Each prefix includes its plus sign, so unticking a box leaves no stray separator in the text.
void ShortcutsDialog::AltCheckBoxClicked() { ToggleModifier(m_altBox, QStringLiteral("Alt+")); }
void ShortcutsDialog::ShiftCheckBoxClicked() { ToggleModifier(m_shiftBox, QStringLiteral("Shift+")); }
void ShortcutsDialog::CtrlCheckBoxClicked() { ToggleModifier(m_ctrlBox, QStringLiteral("Ctrl+")); }

} // namespace Zelk::Components
