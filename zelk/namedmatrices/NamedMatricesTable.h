#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Zelk::NamedMatrices {

// Id value that selects no named matrix.
constexpr std::uint32_t kNoNamedMatrix = 0xFFFFFFFFu;

// The names and the two selections of a scene; copied whole by its undo command.
struct NamedMatricesTable {
    std::map<std::uint32_t, std::wstring> names;
    std::uint32_t initialId = kNoNamedMatrix;
    std::uint32_t finalId = kNoNamedMatrix;

    bool operator==(const NamedMatricesTable& o) const
    {
        return names == o.names && initialId == o.initialId && finalId == o.finalId;
    }
    bool operator!=(const NamedMatricesTable& o) const { return !(*this == o); }
};

} // namespace Zelk::NamedMatrices
