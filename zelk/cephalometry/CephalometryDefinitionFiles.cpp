#include "zelk/cephalometry/CephalometryDefinitionFiles.h"

#include "zelk/utils/FileUtils.h"

#include <QString>

#include <algorithm>

namespace Zelk::Cephalometry {

std::vector<std::wstring> ListDefinitionFiles(const std::wstring& directory)
{
    std::vector<std::wstring> names;
    Utils::FileUtils::GetFileList(names, directory, L"*.xml", 1, false);
    std::stable_sort(names.begin(), names.end(), [](const std::wstring& a, const std::wstring& b) {
        return QString::fromStdWString(a).compare(QString::fromStdWString(b), Qt::CaseInsensitive) < 0;
    });
    return names;
}

} // namespace Zelk::Cephalometry
