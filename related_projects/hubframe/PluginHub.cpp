#include "related_projects/hubframe/PluginHub.h"

#include "related_projects/hubframe/HubPaths.h"
#include "zelk/utils/ListDirectory.h"

#include <QDebug>
#include <QString>

#include <iterator>
#include <vector>

namespace Zelk::Hubs {

PluginHub::PluginHub(const HubKind& kind, std::wstring folder)
    : m_kind(kind)
    , m_folder(std::move(folder))
{
}

PluginHub::~PluginHub() { m_libraries.clear(); }

int PluginHub::GetCount()
{
    EnsureLoaded();
    return static_cast<int>(m_libraries.size());
}

int PluginHub::GetIdAt(int position)
{
    EnsureLoaded();
    if (position < 0 || position >= static_cast<int>(m_libraries.size()))
        return 0;
    return std::next(m_libraries.begin(), position)->first;
}

const DllLib* PluginHub::Find(int number)
{
    EnsureLoaded();
    // find, never operator[]: a lookup must not insert into the shared map.
    const auto it = m_libraries.find(number);
    return it == m_libraries.end() ? nullptr : it->second.get();
}

void PluginHub::EnsureLoaded()
{
    std::call_once(m_scanned, [this] { LoadLibraries(); });
}

void PluginHub::LoadLibraries()
{
    if (m_folder.empty())
        return;
    std::vector<std::wstring> names;
    Zelk::Utils::ListDirectory(names, m_folder, L"*.so", true, false);
    for (const std::wstring& name : names)
        LoadLibrary(name);
}

void PluginHub::LoadLibrary(const std::wstring& fileName)
{
    // A plug-in that throws costs only its own entry; the scan goes on with the next name.
    try {
        if (m_kind.announceNames)
            QMessageLogger("related_projects/attachhub/DllLib", 0, "DllLib::DllLib(std::wstring)")
                .debug() << QString::fromStdWString(fileName);
        auto record = std::make_unique<DllLib>(m_folder, fileName, m_kind);
        if (!record->IsValid())
            return;
        const int number = record->Get<int (*)()>(m_kind.numberFunction)();
        if (number < 0)
            return;
        // The first file in listing order keeps a number; a later one is released.
        m_libraries.emplace(number, std::move(record));
    } catch (...) {
    }
}

} // namespace Zelk::Hubs
