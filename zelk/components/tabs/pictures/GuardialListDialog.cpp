/*
 * Keeps a patient's guardians in a working deque, shows them in a table and copies them to the
 * record on Save. Adding and editing go through one GuardianFormDialog at a time, which fills
 * m_pending; when it reports its close, the result enters the deque and the table is rebuilt.
 * Removal only sets a status, so positions in the deque hold while a form is open. Rows run in
 * reverse deque order without removed entries, so a row must pass through ListIndexOfRow before it
 * serves as a position.
 */
#include "zelk/components/tabs/pictures/GuardialListDialog.h"

#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/tabs/pictures/GuardianFormDialog.h"
#include "zelk/studies/PersonalInformation.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>

namespace Zelk::Components {

namespace {

constexpr int kRemoved = 4;

} // namespace

GuardialListDialog::GuardialListDialog(QWidget* parent, Zelk::Studies::PersonalInformation* record)
    : QDialog(parent), m_record(record)
{
    if (m_record)
        m_list.assign(m_record->guardians.begin(), m_record->guardians.end());
    if (parent) {
        const QRect area = parent->geometry();
        // A parent at (100, 100) of 800 by 600 gives x = 100 + 400 - 250 = 250 and y = 100 + 300 -
        // 250 = 150.
        setGeometry(area.x() + area.width() / 2 - 250, area.y() + area.height() / 2 - 250, 500, 500);
    } else {
        resize(500, 500);
    }

    m_layout = new QGridLayout(this);
    m_box = new QGroupBox(this);
    auto* boxLayout = new QGridLayout(m_box);
    m_table = new QTreeView(m_box);
    m_table->setObjectName(QStringLiteral("guardianTreeView"));
    m_model = new QStandardItemModel(0, 5, this);
    // Seven labels widen the model from its five starting columns to the seven that RefreshTable
    // fills.
    m_model->setHorizontalHeaderLabels({ tr("First name"), tr("Last name"), tr("PESEL"), tr("ID Card type"),
                                         tr("ID Card number"), tr("Phone"), tr("E-mail") });
    m_table->setModel(m_model);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setRootIsDecorated(false);
    // Fetched after setModel, which gives the view a new selection model.
    m_selection = m_table->selectionModel();
    m_add = new QPushButton(tr("Add"), m_box);
    m_add->setObjectName(QStringLiteral("addPushButton"));
    m_edit = new QPushButton(tr("Edit"), m_box);
    m_edit->setObjectName(QStringLiteral("editPushButton"));
    m_remove = new QPushButton(tr("Remove"), m_box);
    m_remove->setObjectName(QStringLiteral("removePushButton"));
    boxLayout->addWidget(m_table, 1, 1, 1, 4);
    boxLayout->addWidget(m_add, 2, 1);
    boxLayout->addWidget(m_edit, 2, 2);
    boxLayout->addWidget(m_remove, 2, 4);
    m_save = new QPushButton(tr("Save"), this);
    m_save->setObjectName(QStringLiteral("savePushButton"));
    m_save->setEnabled(false);
    m_quit = new QPushButton(tr("Quit"), this);
    m_quit->setObjectName(QStringLiteral("quitPushButton"));
    m_layout->addWidget(m_box, 1, 1, 1, 2);
    m_layout->addWidget(m_save, 2, 1);
    m_layout->addWidget(m_quit, 2, 2);

    connect(m_selection, &QItemSelectionModel::selectionChanged, this,
            &GuardialListDialog::onGuardianTreeViewSelectionChange);
    connect(m_add, &QPushButton::clicked, this, &GuardialListDialog::onAddGuardianPushButtonClick);
    connect(m_edit, &QPushButton::clicked, this, &GuardialListDialog::onEditGuardianPushButtonClick);
    connect(m_remove, &QPushButton::clicked, this, &GuardialListDialog::onRemoveGuardianPushButtonClick);
    connect(m_save, &QPushButton::clicked, this, &GuardialListDialog::onSaveButtonClick);
    connect(m_quit, &QPushButton::clicked, this, &GuardialListDialog::onQuitButtonClick);
    RefreshTable();
}

GuardialListDialog::~GuardialListDialog()
{
    // The form edits our pending record: it must not outlive it.
    if (m_form) {
        // As a child, the form would otherwise be deleted by the base destructor, after m_pending
        // is gone. Disconnecting first keeps its signals from a dialog that is being torn down.
        m_form->disconnect(this);
        delete m_form;
    }
}

GuardianFormDialog* GuardialListDialog::GetOpenForm() const { return m_form.data(); }

void GuardialListDialog::RefreshTable()
{
    // Removing rows, rather than clearing the model, keeps the headers. Old indexes mean nothing
    // afterwards, so Edit and Remove do nothing until a row is picked again.
    m_model->removeRows(0, m_model->rowCount());
    m_rowSelected = false;
    m_current = QModelIndex();
    // The last added stands first.
    for (const Zelk::Studies::Guardian& guardian : m_list) {
        if (guardian.status == kRemoved)
            continue;
        m_model->insertRow(0);
        const std::wstring* texts[] = { &guardian.firstName, &guardian.lastName, &guardian.pesel,
                                        &guardian.idCardType, &guardian.idCardNumber, &guardian.phoneNumber,
                                        &guardian.email };
        for (int column = 0; column < 7; ++column)
            m_model->setData(m_model->index(0, column), QString::fromStdWString(*texts[column]));
    }
}

// Counts shown entries from the end of the list, mirroring RefreshTable, which inserts at the top
// and skips removed ones. With A, a removed B and C, the table shows C, then A: for row 1, C takes
// count 0, B is skipped and A takes count 1, so the result is 0.
int GuardialListDialog::ListIndexOfRow(int row) const
{
    int shown = 0;
    for (int i = static_cast<int>(m_list.size()) - 1; i >= 0; --i) {
        if (m_list[static_cast<std::size_t>(i)].status == kRemoved)
            continue;
        if (shown++ == row)
            return i;
    }
    return -1;
}

void GuardialListDialog::MarkEdited()
{
    m_edited = true;
    m_save->setEnabled(true);
    m_quit->setText(tr("Quit without saving"));
}

void GuardialListDialog::onGuardianTreeViewSelectionChange(const QItemSelection&)
{
    // Taking rows out during a removal can change the selection; no index of a vanishing row may
    // be stored then.
    if (m_rebuilding)
        return;
    m_current = m_selection->currentIndex();
    m_rowSelected = m_current.isValid();
}

// The caller must have filled m_pending, and m_editedIndex for an edit, beforehand.
void GuardialListDialog::OpenForm(bool editMode)
{
    m_form = new GuardianFormDialog(this, m_pending.get(), editMode);
    m_form->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint);
    m_form->setWindowTitle(editMode ? tr("Edit guardian") : tr("Add new guardian"));
    m_form->setAttribute(Qt::WA_DeleteOnClose);
    m_form->setMinimumWidth(500);
    connect(m_form, &GuardianFormDialog::onDialogClose, this, &GuardialListDialog::onGuardianFormDialogClose);
    UserDialogs::Current().ShowDialog(m_form);
}

void GuardialListDialog::onAddGuardianPushButtonClick()
{
    // m_pending and m_editedIndex hold the state of a single form, so an open one is brought to
    // the front instead.
    if (m_form) {
        m_form->show();
        m_form->raise();
        m_form->activateWindow();
        return;
    }
    m_pending = std::make_unique<Zelk::Studies::Guardian>();
    // The value GuardianFormDialog calls kAdded.
    m_pending->status = 2;
    m_editedIndex = -1;
    OpenForm(false);
}

void GuardialListDialog::onEditGuardianPushButtonClick()
{
    if (!m_rowSelected)
        return;
    if (m_form) {
        m_form->show();
        m_form->raise();
        m_form->activateWindow();
        return;
    }
    const int index = ListIndexOfRow(m_current.row());
    if (index < 0)
        return;
    // The form edits a copy, so that Quit leaves the working list as it was.
    m_pending = std::make_unique<Zelk::Studies::Guardian>(m_list[static_cast<std::size_t>(index)]);
    // Stays right while the form is open: removal leaves the entry in place and nothing is
    // inserted before it.
    m_editedIndex = index;
    OpenForm(true);
}

void GuardialListDialog::onRemoveGuardianPushButtonClick()
{
    if (!m_rowSelected)
        return;
    const int index = ListIndexOfRow(m_current.row());
    if (index < 0)
        return;
    // Kept with its mark, so that whoever stores the list learns of the removal.
    m_list[static_cast<std::size_t>(index)].status = kRemoved;
    // An edit form open on this guardian no longer has a place to write back to.
    if (m_editedIndex == index)
        m_editedIndex = -1;
    MarkEdited();
    m_rebuilding = true;
    RefreshTable();
    m_rebuilding = false;
}

void GuardialListDialog::onGuardianFormDialogClose(bool saved, bool editMode)
{
    // A new guardian goes to the end, and so to the top row. An edit whose guardian was removed
    // meanwhile finds -1 and its result is dropped.
    if (saved && m_pending) {
        if (!editMode)
            m_list.push_back(*m_pending);
        else if (m_editedIndex >= 0)
            m_list[static_cast<std::size_t>(m_editedIndex)] = *m_pending;
        MarkEdited();
        RefreshTable();
    }
    // The form may still exist here, but it does not touch its record after sending the signal.
    m_pending.reset();
    m_editedIndex = -1;
    m_form = nullptr;
}

// Copies removed entries too, with their mark, and leaves the dialog open; m_saved then decides
// what Quit reports.
void GuardialListDialog::onSaveButtonClick()
{
    if (m_record)
        m_record->guardians.assign(m_list.begin(), m_list.end());
    m_edited = false;
    m_saved = true;
    m_save->setEnabled(false);
    m_quit->setText(tr("Quit"));
    emit onSaveButtonClicked();
}

void GuardialListDialog::onQuitButtonClick()
{
    if (m_edited) {
        if (!UserDialogs::Current().AskYesNo(this, tr("Confirm quiting"), tr("Are you sure you want to quit without saving?")))
            return;
        emit onDialogClose(false);
        reject();
        return;
    }
    emit onDialogClose(m_saved);
    if (m_saved)
        accept();
    else
        reject();
}

void GuardialListDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape takes the way of the Quit button; QDialog itself would reject at once, without the
    // question or the signal.
    if (event->key() == Qt::Key_Escape) {
        onQuitButtonClick();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace Zelk::Components
