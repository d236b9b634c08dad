/*
 * Lists the definition files of a folder and finds a display name for each, reading no further
 * into a file than its root element.
 */
#include "zelk/cephalometry/CephalometryDefinitionFiles.h"

#include "zelk/utils/FileUtils.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QXmlStreamReader>

#include <algorithm>

namespace Zelk::Cephalometry {

std::vector<std::wstring> ListDefinitionFiles(const std::wstring& directory)
{
    std::vector<std::wstring> names;
    Utils::FileUtils::GetFileList(names, directory, L"*.xml", 1, false);
    // Names that differ only in case compare equal, and the stable sort keeps them in the order
    // they were listed.
    std::stable_sort(names.begin(), names.end(), [](const std::wstring& a, const std::wstring& b) {
        return QString::fromStdWString(a).compare(QString::fromStdWString(b), Qt::CaseInsensitive) < 0;
    });
    return names;
}

std::wstring GetDefinitionName(const std::wstring& path)
{
    const QString file = QString::fromStdWString(path);
    QString name;
    // Only the root element is read; a pipe or a device named so is never opened.
    QFile definition(file);
    if (QFileInfo(file).isFile() && definition.open(QIODevice::ReadOnly)) {
        QXmlStreamReader reader(&definition);
        // A parse error also ends this loop, because the reader then reports being at the end.
        while (!reader.atEnd() && !reader.isStartElement())
            reader.readNext();
        if (reader.isStartElement())
            name = reader.attributes().value(QLatin1String("Name")).toString().trimmed();
    }
    // A Name of blanks was trimmed to nothing and counts as missing; "Basic.XML" then gives
    // "Basic".
    if (name.isEmpty()) {
        name = QFileInfo(file).fileName();
        if (name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
            name.chop(4);
    }
    return name.toStdWString();
}

} // namespace Zelk::Cephalometry
