#pragma once

#include "related_projects/hubframe/HubKind.h"

#include <string>
#include <vector>

namespace Zelk::Hubs {

// One loaded plug-in library with the functions of its kind's table. The library is loaded by its
// absolute path only, never through a search path or the working folder, and released once when the
// record goes.
class DllLib {
public:
    // folder ends with a separator; fileName is the bare name as listed.
    DllLib(const std::wstring& folder, const std::wstring& fileName, const HubKind& kind);
    ~DllLib();
    DllLib(const DllLib&) = delete;
    DllLib& operator=(const DllLib&) = delete;

    // Loaded, and every name of the table found.
    bool IsValid() const { return m_valid; }
    // The function stored for the table's name at index; null when it was not found.
    void* GetFunction(int index) const { return m_functions[static_cast<std::size_t>(index)]; }
    template <class Function>
    Function Get(int index) const
    {
        return reinterpret_cast<Function>(GetFunction(index));
    }

private:
    std::vector<void*> m_functions;
    bool m_valid = false;
    void* m_module = nullptr;
};

} // namespace Zelk::Hubs
