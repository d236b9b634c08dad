#pragma once

#include "zelk/namedmatrices/NamedMatricesTable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zelk::History {
class HistorySet;
}
namespace Zelk::Math {
class Matrix;
}

namespace Zelk::NamedMatrices {

class NamedMatricesOwner;

// The named arrangements of a scene and its initial and final selection, applied to every owner.
// Operations that take a null set and make an undo step of their own say so below.
class NamedMatricesManager {
public:
    NamedMatricesManager();
    virtual ~NamedMatricesManager();

    NamedMatricesManager(const NamedMatricesManager&) = delete;
    NamedMatricesManager& operator=(const NamedMatricesManager&) = delete;

    // Every owner of the scene, in the scene's object order.
    virtual std::vector<NamedMatricesOwner*> GetOwners() const = 0;
    virtual void NotifyModified() = 0;
    virtual void NotifyRepaint() = 0;
    virtual void NotifyComponentsChanged() = 0;

    // Own undo step with a null set. The owners are not touched.
    virtual void SetInitialMatrixID(std::uint32_t id, History::HistorySet* set);
    // Shows the stored arrangement of the id; records nothing, notifies nobody.
    virtual void ApplyNamedMatrix(std::uint32_t id);
    // Own undo step with a null set. Switches every owner to the id.
    virtual void SetFinalMatrixID(std::uint32_t id, History::HistorySet* set);
    // Stores each owner's live transformation under the final id; records nothing.
    virtual void SyncFinalMatrices();
    // True when some owner's matrix under an id 1..n (n names, the initial id skipped) differs from
    // its matrix under the initial id. Reads only.
    virtual bool HasChangedMatrices() const;
    virtual std::uint32_t GetInitialMatrixID() const { return m_table.initialId; }
    virtual std::uint32_t GetFinalMatrixID() const { return m_table.finalId; }

    // Own undo step with a null set. Returns the new id.
    std::uint32_t AddNamedMatrix(const std::wstring& name, History::HistorySet* set);
    // False for a null owner.
    bool SetOwnerMatrix(NamedMatricesOwner* owner, std::uint32_t id, const Math::Matrix& matrix,
        History::HistorySet* set);
    // Own undo step with a null set. A copy of the final matrix takes the live arrangement.
    bool CopyNamedMatrix(std::uint32_t source, const std::wstring& name, History::HistorySet* set);
    // Own undo step with a null set. False with fewer than two names.
    bool RemoveNamedMatrix(std::uint32_t id, History::HistorySet* set);
    // Own undo step with a null set.
    bool RenameNamedMatrix(std::uint32_t id, const std::wstring& name, History::HistorySet* set);
    // Exchanges the owners' entries under a and b and moves the selections; the names stay under
    // their ids. Own undo step with a null set, but no notification.
    bool SwapNamedMatrices(std::uint32_t a, std::uint32_t b, bool initialList, History::HistorySet* set);
    // Live transformations into the final id's existing entries.
    void StoreCurrentMatricesInFinal(History::HistorySet* set);
    // Creates "Initial position" and "Manual setup" on a fresh scene, else gives the two standard
    // entries to owners that have none. A null set records into a temporary set, no undo step.
    void InitializeNamedMatrices(History::HistorySet* set);
    // Removes every named id from the owners and empties the table; no undo step.
    bool ClearNamedMatrices();

    // Direct access for the study reader and writer and the tab; records nothing.
    NamedMatricesTable& GetNamedMatricesTable() { return m_table; }
    const NamedMatricesTable& GetNamedMatricesTable() const { return m_table; }

private:
    std::uint32_t GetNextID() const;
    // Smallest named id other than the given one; kNoNamedMatrix when there is none.
    std::uint32_t GetSmallestOtherID(std::uint32_t id) const;

    NamedMatricesTable m_table;
};

} // namespace Zelk::NamedMatrices
