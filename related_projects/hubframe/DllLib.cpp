#include "related_projects/hubframe/DllLib.h"

#include <QFile>
#include <QString>

#include <dlfcn.h>

namespace Zelk::Hubs {

DllLib::DllLib(const std::wstring& folder, const std::wstring& fileName, const HubKind& kind)
    : m_functions(static_cast<std::size_t>(kind.nameCount), nullptr)
{
    const QByteArray path = QFile::encodeName(QString::fromStdWString(folder + fileName));
    // Local binding: a plug-in's names never become visible to the program or to other plug-ins.
    m_module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_module)
        return;
    // All or nothing: the first missing name leaves the rest empty and the record invalid.
    for (int i = 0; i < kind.nameCount; ++i) {
        void* function = dlsym(m_module, kind.names[i]);
        if (!function)
            return;
        m_functions[static_cast<std::size_t>(i)] = function;
    }
    m_valid = true;
}

DllLib::~DllLib()
{
    if (m_module)
        dlclose(m_module);
}

} // namespace Zelk::Hubs
