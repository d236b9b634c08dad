#pragma once

#include "zelk/math/Matrix.h"

#include <cstdint>
#include <map>

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::NamedMatrices {

// One owner's matrices by named-matrix id. A missing entry reads as the identity.
// Every change first records a copy of the whole map into the given set (nothing with a null set).
class NamedMatrices {
public:
    using Map = std::map<std::uint32_t, Math::Matrix>;

    Math::Matrix GetMatrix(std::uint32_t id) const;
    bool HasMatrix(std::uint32_t id) const { return m_matrices.count(id) != 0; }
    bool IsEmpty() const { return m_matrices.empty(); }

    bool SetMatrix(std::uint32_t id, const Math::Matrix& matrix, History::HistorySet* set);
    // False, and nothing recorded, when there is no entry.
    bool ReplaceMatrix(std::uint32_t id, const Math::Matrix& matrix, History::HistorySet* set);
    bool RemoveMatrix(std::uint32_t id, History::HistorySet* set);
    bool SwapMatrices(std::uint32_t a, std::uint32_t b, History::HistorySet* set);
    // A missing source copies the identity.
    bool CopyMatrix(std::uint32_t source, std::uint32_t target, History::HistorySet* set);

    // Direct access for the study reader and writer; records nothing.
    const Map& GetMap() const { return m_matrices; }
    Map& GetMap() { return m_matrices; }
    void SwapMap(Map& other) { m_matrices.swap(other); }

private:
    void Record(History::HistorySet* set);

    Map m_matrices;
};

} // namespace Zelk::NamedMatrices
