/*
 * Shows three kinds of lock of a scene, one per row, and lets the user place or lift each with a
 * password. A row has two states, read from the scene: whether a lock is stored and whether it is
 * in force now. UpdateLockState derives the boxes and the button from that pair, and
 * RowButtonClicked decides from the same pair what a click does. The dialog keeps no lock state of
 * its own, so SetGeometry has to supply a scene before the rows mean anything, and each change is
 * followed by a fresh read.
 */
#include "zelk/components/window/LockStudyDialog.h"

#include "zelk/components/controls/CheckBox.h"
#include "zelk/components/tabframe/PasswordDialog.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneLocks.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace Zelk::Components {

LockStudyDialog::LockStudyDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Lock study information"));
    setWindowModality(Qt::WindowModal);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Locked by password"), this), 0, 1, Qt::AlignCenter);
    layout->addWidget(new QLabel(tr("Current session lock"), this), 0, 2, Qt::AlignCenter);
    // QT_TR_NOOP only marks the texts for translation; tr() looks them up when the labels are
    // made.
    const char* const labels[RowCount] = { QT_TR_NOOP("Implants movements"), QT_TR_NOOP("Object movements"),
        QT_TR_NOOP("Object grouping") };
    // Labels, slots and the row constants go by the same index, so a change of order has to be
    // made in all of them.
    void (LockStudyDialog::*const rowSlots[RowCount])() = { &LockStudyDialog::ImplantsButtonClickSlot,
        &LockStudyDialog::ObjectMovementsButtonClickSlot, &LockStudyDialog::ObjectGroupingButtonClickSlot };
    for (int row = 0; row < RowCount; ++row) {
        layout->addWidget(new QLabel(tr(labels[row]), this), row + 1, 0);
        m_stored[row] = new CheckBox(this);
        m_inForce[row] = new CheckBox(this);
        // The boxes only show the scene's state.
        m_stored[row]->SetReadOnly(true);
        m_inForce[row]->SetReadOnly(true);
        m_stored[row]->setFocusPolicy(Qt::NoFocus);
        m_inForce[row]->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(m_stored[row], row + 1, 1, Qt::AlignCenter);
        layout->addWidget(m_inForce[row], row + 1, 2, Qt::AlignCenter);
        m_buttons[row] = new QPushButton(this);
        layout->addWidget(m_buttons[row], row + 1, 3);
        connect(m_buttons[row], &QPushButton::clicked, this, rowSlots[row]);
    }
    // The headings use grid row 0 and the locks rows 1 to 3, so the gap and the Ok button have
    // fixed places in rows 4 and 5. A further lock row would need both moved down.
    auto* gap = new QWidget(this);
    gap->setFixedSize(100, 10);
    layout->addWidget(gap, 4, 0);
    m_ok = new QPushButton(QStringLiteral(" ") + tr("Ok") + QStringLiteral(" "), this);
    layout->addWidget(m_ok, 5, 1, 1, 2, Qt::AlignCenter);
    connect(m_ok, &QPushButton::clicked, this, &LockStudyDialog::OkClickSlot);
    // Never smaller than its texts need, whatever the font.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    setMinimumSize(500, 200);
    resize(500, 200);
}

// Keeps the bare pointer without owning it, so the scene must outlive its use here. The owner's
// name is only handed on when a lock is placed.
void LockStudyDialog::SetGeometry(Geometry::Geometry* scene, const std::string& owner)
{
    m_scene = scene;
    m_owner = owner;
    UpdateLockState();
}

// Needs a scene, which the callers check. An unknown row is answered as the grouping row.
bool LockStudyDialog::IsStored(int row) const
{
    switch (row) {
    case ImplantsRow:
        return Geometry::LocksOf(*m_scene).HasImplantsMovementLock();
    case ObjectMovementsRow:
        return Geometry::LocksOf(*m_scene).HasObjectMovementLock();
    default:
        return Geometry::LocksOf(*m_scene).HasObjectGroupingLock();
    }
}

bool LockStudyDialog::IsInForce(int row) const
{
    switch (row) {
    case ImplantsRow:
        return Geometry::AppliancesOf(*m_scene).IsImplantsMovementLocked();
    case ObjectMovementsRow:
        return Geometry::LocksOf(*m_scene).IsObjectMovementLocked();
    default:
        return Geometry::LocksOf(*m_scene).IsObjectGroupingLocked();
    }
}

void LockStudyDialog::UpdateLockState()
{
    if (!m_scene)
        return;
    for (int row = 0; row < RowCount; ++row) {
        const bool stored = IsStored(row);
        const bool inForce = IsInForce(row);
        m_stored[row]->setChecked(stored);
        m_inForce[row]->setChecked(inForce);
        // In force is tested first, because a lock that is both stored and in force must offer
        // "Unlock"; only a stored one that is not in force gets the disabled, empty button.
        if (inForce) {
            m_buttons[row]->setEnabled(true);
            m_buttons[row]->setText(tr("Unlock"));
        } else if (stored) {
            // Placed or lifted in this session: nothing to do until the study is loaded again.
            m_buttons[row]->setEnabled(false);
            m_buttons[row]->setText(QString());
        } else {
            m_buttons[row]->setEnabled(true);
            m_buttons[row]->setText(tr("Lock"));
        }
    }
}

void LockStudyDialog::OkClickSlot() { accept(); }

void LockStudyDialog::ImplantsButtonClickSlot() { RowButtonClicked(ImplantsRow); }

void LockStudyDialog::ObjectMovementsButtonClickSlot() { RowButtonClicked(ObjectMovementsRow); }

void LockStudyDialog::ObjectGroupingButtonClickSlot() { RowButtonClicked(ObjectGroupingRow); }

// Handles a click for all three rows. The state is read again from the scene, not taken from the
// button's text, so the click acts on what holds now.
void LockStudyDialog::RowButtonClicked(int row)
{
    if (!m_scene)
        return;
    const bool stored = IsStored(row);
    const bool inForce = IsInForce(row);
    // The state in which the button is disabled. Should a click arrive all the same, the row is
    // only redrawn.
    if (stored && !inForce) {
        UpdateLockState();
        return;
    }
    if (inForce) {
        // The dialog is a child of this one but is deleted at the end of the block, so it does not
        // linger with its password until the parent goes.
        auto dialog = std::make_unique<PasswordDialog>(false, this);
        // The row serves as index into the stored digests, so their order has to match the rows.
        dialog->Init(Geometry::LocksOf(*m_scene).GetStoredLockDigests()[static_cast<std::size_t>(row)]);
        if (dialog->exec() == QDialog::Accepted) {
            const std::string password = dialog->GetTextPassword();
            if (row == ImplantsRow)
                Geometry::LocksOf(*m_scene).UnlockImplantsMovement(password);
            else if (row == ObjectMovementsRow)
                Geometry::LocksOf(*m_scene).UnlockObjectMovement(password);
            else
                Geometry::LocksOf(*m_scene).UnlockObjectGrouping(password);
        }
    } else {
        // Placing a lock opens the password dialog with true and without Init, as there is no
        // digest to hand over yet.
        auto dialog = std::make_unique<PasswordDialog>(true, this);
        if (dialog->exec() == QDialog::Accepted) {
            const std::string password = dialog->GetTextPassword();
            if (row == ImplantsRow)
                Geometry::LocksOf(*m_scene).SetImplantsMovementLock(password, m_owner);
            else if (row == ObjectMovementsRow)
                Geometry::LocksOf(*m_scene).SetObjectMovementLock(password, m_owner);
            else
                Geometry::LocksOf(*m_scene).SetObjectGroupingLock(password, m_owner);
        }
    }
    // Also runs after a cancelled password dialog, where it shows the unchanged state again.
    UpdateLockState();
}

} // namespace Zelk::Components
