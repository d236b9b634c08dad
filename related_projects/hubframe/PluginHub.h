#pragma once

#include "related_projects/hubframe/DllLib.h"
#include "related_projects/hubframe/HubKind.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Zelk::Hubs {

// The plug-ins of one kind found in one folder, filed by the library number each reports. The folder
// is scanned once, on the first query, and the map never changes afterwards, so queries from several
// threads only read it.
class PluginHub {
public:
    // folder ends with a separator.
    PluginHub(const HubKind& kind, std::wstring folder);
    // Releases every filed library.
    ~PluginHub();
    PluginHub(const PluginHub&) = delete;
    PluginHub& operator=(const PluginHub&) = delete;

    int GetCount();
    // The library number at position in ascending order; 0 for a position out of range.
    int GetIdAt(int position);
    // The record filed under number, or null.
    const DllLib* Find(int number);

private:
    void EnsureLoaded();
    void LoadLibraries();
    void LoadLibrary(const std::wstring& fileName);

    const HubKind m_kind;
    const std::wstring m_folder;
    std::once_flag m_scanned;
    std::map<int, std::unique_ptr<DllLib>> m_libraries;
};

} // namespace Zelk::Hubs
