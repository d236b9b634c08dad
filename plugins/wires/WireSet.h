#pragma once

#include "WireForm.h"

#include <map>
#include <memory>

namespace Zelk::WirePacks {

// The wire forms of both jaws by wire ID, ascending. Built once when the pack loads and only read
// afterwards, so every query may run on any thread.
class WireSet {
public:
    static constexpr int kLibraryNumber = 12;

    WireSet();

    const std::map<int, std::unique_ptr<WireForm>>& GetMaxilla() const { return m_maxilla; }
    const std::map<int, std::unique_ptr<WireForm>>& GetMandible() const { return m_mandible; }

private:
    std::map<int, std::unique_ptr<WireForm>> m_maxilla;
    std::map<int, std::unique_ptr<WireForm>> m_mandible;
};

} // namespace Zelk::WirePacks
