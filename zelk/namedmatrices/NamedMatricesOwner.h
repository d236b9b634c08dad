#pragma once

#include "zelk/namedmatrices/NamedMatrices.h"

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::NamedMatrices {

class NamedMatricesManager;

// One scene object's stored arrangements. Its live transformation is the arrangement of the
// manager's final id.
class NamedMatricesOwner {
public:
    // The manager is not owned; null for an object made outside any scene.
    explicit NamedMatricesOwner(NamedMatricesManager* manager);
    virtual ~NamedMatricesOwner();

    // Makes the matrix the live transformation and returns the previous one; records nothing.
    virtual Math::Matrix SetCurrentMatrix(const Math::Matrix& matrix, History::HistorySet* set) = 0;
    virtual Math::Matrix GetCurrentMatrix() const = 0;

    // The live transformation while the initial id is also the final one, else the stored entry.
    Math::Matrix GetInitialMatrix() const;
    std::uint32_t GetInitialMatrixID() const;
    // Makes the stored arrangement of the id live and saves the live one under the old final id,
    // where this owner has an entry for it.
    bool SwitchToMatrix(std::uint32_t id, History::HistorySet* set);

    NamedMatrices& GetNamedMatrices() { return m_namedMatrices; }
    const NamedMatrices& GetNamedMatrices() const { return m_namedMatrices; }
    NamedMatricesManager* GetNamedMatricesManager() const { return m_manager; }

private:
    NamedMatricesManager* m_manager;
    NamedMatrices m_namedMatrices;
};

} // namespace Zelk::NamedMatrices
