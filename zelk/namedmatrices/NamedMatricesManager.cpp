/*
 * Runs the operations on a scene's named arrangements, editing the names and selections in one
 * table and carrying changes over to the owners' maps. Undoable table edits open a TableStep first
 * and pass its set down, so nested calls join the same undo step and stay silent. The final id's
 * stored entries can lag behind the live transformations, so code that needs the present
 * arrangement stores it first.
 */
#include "zelk/namedmatrices/NamedMatricesManager.h"

#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Matrix.h"
#include "zelk/namedmatrices/HistoryCommandNamedMatricesManager.h"
#include "zelk/namedmatrices/NamedMatricesOwner.h"

#include <QCoreApplication>

#include <memory>

namespace Zelk::NamedMatrices {

using History::HistorySet;
using Math::Matrix;

namespace {

// One operation's undo record: the caller's set, or a set of our own that becomes one undo step
// when the operation ends. The table as it was is recorded first.
class TableStep {
public:
    TableStep(NamedMatricesManager* manager, HistorySet* callerSet) : m_manager(manager), m_set(callerSet)
    {
        if (!m_set) {
            m_own = std::make_unique<HistorySet>();
            m_set = m_own.get();
        }
        // Copies the table and the live transformations at this moment, so a step must be opened
        // before the table changes or an owner is switched.
        m_set->AddCommand(new History::NamedMatrices::HistoryCommandNamedMatricesManager(
            m_set, 0, manager, manager->GetNamedMatricesTable()));
    }
    HistorySet* Get() const { return m_set; }
    // Our own set becomes the undo step and the scene hears of the change; a caller's set is the
    // caller's to end and announce.
    void Finish()
    {
        if (!m_own)
            return;
        FinishQuietly();
        m_manager->NotifyComponentsChanged();
        m_manager->NotifyRepaint();
        m_manager->NotifyModified();
    }
    void FinishQuietly()
    {
        if (m_own)
            History::HistoryManager::Instance().AddHistorySet(m_own.release());
    }

private:
    NamedMatricesManager* m_manager;
    HistorySet* m_set;
    std::unique_ptr<HistorySet> m_own;
};

std::wstring Translate(const char* text)
{
    return QCoreApplication::translate("NamedMatricesManager", text).toStdWString();
}

} // namespace

NamedMatricesManager::NamedMatricesManager() = default;

NamedMatricesManager::~NamedMatricesManager() = default;

// One above the largest id, so gaps are not refilled: names 1, 2 and 5 give 6, and an empty table
// gives 1.
std::uint32_t NamedMatricesManager::GetNextID() const
{
    std::uint32_t largest = 0;
    for (const auto& entry : m_table.names) {
        if (largest < entry.first)
            largest = entry.first;
    }
    return largest + 1;
}

std::uint32_t NamedMatricesManager::GetSmallestOtherID(std::uint32_t id) const
{
    for (const auto& entry : m_table.names) {
        if (entry.first != id)
            return entry.first;
    }
    return kNoNamedMatrix;
}

void NamedMatricesManager::SetInitialMatrixID(std::uint32_t id, HistorySet* set)
{
    TableStep step(this, set);
    m_table.initialId = id;
    step.Finish();
}

void NamedMatricesManager::ApplyNamedMatrix(std::uint32_t id)
{
    m_table.finalId = id;
    for (NamedMatricesOwner* owner : GetOwners())
        owner->SwitchToMatrix(id, nullptr);
}

void NamedMatricesManager::SetFinalMatrixID(std::uint32_t id, HistorySet* set)
{
    TableStep step(this, set);
    for (NamedMatricesOwner* owner : GetOwners())
        owner->SwitchToMatrix(id, step.Get());
    // Changes last because SwitchToMatrix reads the final id to know where to save the outgoing
    // arrangement. With final 2 and id 3, entry 3 becomes live and the previous live matrix goes
    // under 2, in owners that have that entry.
    m_table.finalId = id;
    step.Finish();
}

// Uses SetMatrix, so an owner without a final entry gains one, unlike in
// StoreCurrentMatricesInFinal.
void NamedMatricesManager::SyncFinalMatrices()
{
    for (NamedMatricesOwner* owner : GetOwners())
        owner->GetNamedMatrices().SetMatrix(m_table.finalId, owner->GetCurrentMatrix(), nullptr);
}

bool NamedMatricesManager::HasChangedMatrices() const
{
    const std::size_t count = m_table.names.size();
    if (count < 2)
        return false;
    const std::vector<NamedMatricesOwner*> owners = GetOwners();
    for (std::uint32_t id = 1; id <= count; ++id) {
        if (id == m_table.initialId)
            continue;
        for (const NamedMatricesOwner* owner : owners) {
            const NamedMatrices& matrices = owner->GetNamedMatrices();
            // Missing entries read as the identity, so an owner lacking both ids counts as equal.
            // Only stored entries are compared; live moves show up once stored under the final id.
            if (matrices.GetMatrix(id) != matrices.GetMatrix(m_table.initialId))
                return true;
        }
    }
    return false;
}

std::uint32_t NamedMatricesManager::AddNamedMatrix(const std::wstring& name, HistorySet* set)
{
    TableStep step(this, set);
    const std::uint32_t id = GetNextID();
    m_table.names[id] = name;
    step.Finish();
    return id;
}

// Opens no TableStep, so a null set leaves no undo record and nobody is notified. Setting the
// final id's entry does not move the object.
bool NamedMatricesManager::SetOwnerMatrix(NamedMatricesOwner* owner, std::uint32_t id, const Matrix& matrix,
    HistorySet* set)
{
    if (!owner)
        return false;
    owner->GetNamedMatrices().SetMatrix(id, matrix, set);
    return true;
}

bool NamedMatricesManager::CopyNamedMatrix(std::uint32_t source, const std::wstring& name, HistorySet* set)
{
    TableStep step(this, set);
    // The copy must take the live arrangement, which the final id's entries do not follow.
    if (source == m_table.finalId)
        StoreCurrentMatricesInFinal(step.Get());
    const std::uint32_t id = GetNextID();
    m_table.names[id] = name;
    for (NamedMatricesOwner* owner : GetOwners())
        owner->GetNamedMatrices().CopyMatrix(source, id, step.Get());
    step.Finish();
    return true;
}

bool NamedMatricesManager::RemoveNamedMatrix(std::uint32_t id, HistorySet* set)
{
    if (m_table.names.size() < 2)
        return false;
    TableStep step(this, set);
    const std::uint32_t other = GetSmallestOtherID(id);
    // Selections move off the id before its name and entries go. SetFinalMatrixID gets the step's
    // set, so it adds no undo step of its own. Removing final id 2 from names 1, 2 and 3 makes
    // entry 1 live; the old live matrix, saved under 2, goes with that entry.
    if (id == m_table.initialId)
        m_table.initialId = other;
    if (id == m_table.finalId)
        SetFinalMatrixID(other, step.Get());
    m_table.names.erase(id);
    for (NamedMatricesOwner* owner : GetOwners())
        owner->GetNamedMatrices().RemoveMatrix(id, step.Get());
    step.Finish();
    return true;
}

bool NamedMatricesManager::RenameNamedMatrix(std::uint32_t id, const std::wstring& name, HistorySet* set)
{
    TableStep step(this, set);
    const auto it = m_table.names.find(id);
    if (it != m_table.names.end())
        it->second = name;
    step.Finish();
    return true;
}

bool NamedMatricesManager::SwapNamedMatrices(std::uint32_t a, std::uint32_t b, bool initialList, HistorySet* set)
{
    TableStep step(this, set);
    for (NamedMatricesOwner* owner : GetOwners())
        owner->GetNamedMatrices().SwapMatrices(a, b, step.Get());
    // The entries have traded places, so a selection must change id to keep its arrangement. With
    // a 1, b 2, initial 1, final 2 and the initial list, initial becomes 2 and final 1. The list's
    // own selection is set to b without a check that it was a.
    if (m_table.initialId == m_table.finalId) {
        m_table.initialId = b;
        m_table.finalId = b;
    } else if (initialList) {
        m_table.initialId = b;
        if (m_table.finalId == b)
            m_table.finalId = a;
    } else {
        m_table.finalId = b;
        if (m_table.initialId == b)
            m_table.initialId = a;
    }
    step.FinishQuietly();
    return true;
}

void NamedMatricesManager::StoreCurrentMatricesInFinal(HistorySet* set)
{
    for (NamedMatricesOwner* owner : GetOwners())
        owner->GetNamedMatrices().ReplaceMatrix(m_table.finalId, owner->GetCurrentMatrix(), set);
}

void NamedMatricesManager::InitializeNamedMatrices(HistorySet* set)
{
    HistorySet temporary;
    HistorySet* used = set ? set : &temporary;
    const bool fresh = m_table.initialId == kNoNamedMatrix && m_table.finalId == kNoNamedMatrix;
    if (fresh) {
        // A non-null set keeps AddNamedMatrix from making undo steps or notifying on its own. On
        // an empty table the two calls return ids 1 and 2.
        m_table.initialId = AddNamedMatrix(Translate("Initial position"), used);
        m_table.finalId = AddNamedMatrix(Translate("Manual setup"), used);
    }
    for (NamedMatricesOwner* owner : GetOwners()) {
        NamedMatrices& matrices = owner->GetNamedMatrices();
        // In a scene already set up, an owner with any entry is left as it is; in a fresh one each
        // owner gets both entries written.
        if (!fresh && !matrices.IsEmpty())
            continue;
        matrices.SetMatrix(m_table.initialId, Matrix(), used);
        matrices.SetMatrix(m_table.finalId, owner->GetCurrentMatrix(), used);
    }
}

// Names are cleared after the loop, which walks them. Live transformations stay where they are,
// and entries under ids without a name are not removed.
bool NamedMatricesManager::ClearNamedMatrices()
{
    HistorySet temporary;
    const std::vector<NamedMatricesOwner*> owners = GetOwners();
    for (const auto& entry : m_table.names) {
        for (NamedMatricesOwner* owner : owners)
            owner->GetNamedMatrices().RemoveMatrix(entry.first, &temporary);
    }
    m_table.names.clear();
    m_table.initialId = kNoNamedMatrix;
    m_table.finalId = kNoNamedMatrix;
    return true;
}

} // namespace Zelk::NamedMatrices
