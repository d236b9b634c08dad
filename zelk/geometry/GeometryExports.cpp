/*
 * Exports the scene as a whole or object by object. The whole-scene variants share one job and
 * differ in the two numbers they pass; the per-object variant builds a path from a prefix and a
 * cleaned display name.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryJobExport.h"
#include "zelk/geometry/GeometryObject.h"

#include <QCoreApplication>
#include <QDebug>
#include <QString>

namespace Zelk::Geometry {

namespace {

bool RunExport(Geometry* scene, const std::wstring& path, int first, int second)
{
    GeometryJobExport job(scene);
    job.SetParameters(path, first, second);
    job.Run(scene->GetProgress(), QCoreApplication::translate("QLabel", "Exporting model...").toStdWString());
    return job.GetResult();
}

} // namespace

bool Geometry::ExportToSTL(const std::wstring& path) { return RunExport(this, path, 0, 0); }

bool Geometry::ExportForUpload(const std::wstring& path) { return RunExport(this, path, 3, 1); }

// Colons are dropped while other refused characters become underscores, so "a:b/c" gives "ab_c".
std::wstring MakeExportFileName(const std::wstring& name)
{
    std::wstring result;
    result.reserve(name.size());
    for (wchar_t c : name) {
        if (c == L':')
            continue;
        // Separators, control characters and what other file systems refuse.
        const bool unsafe = c < 0x20 || c == 0x7F || c == L'/' || c == L'\\' || c == L'<' || c == L'>'
            || c == L'"' || c == L'|' || c == L'?' || c == L'*';
        result.push_back(unsafe ? L'_' : c);
    }
    // No "..", and no leading dot that would hide the file.
    for (std::size_t at = result.find(L".."); at != std::wstring::npos; at = result.find(L"..", at))
        result.replace(at, 2, L"_");
    // The loop has already turned "..x" into "_x"; a single dot, as in ".x", is left for this
    // step.
    if (!result.empty() && result.front() == L'.')
        result.front() = L'_';
    // Reached for an empty name or one made of colons only, such as "::".
    if (result.empty())
        result = L"object";
    return result;
}

bool Geometry::ExportVisibleObjectsSeperately(const std::wstring& prefix)
{
    bool all = true;
    for (Moveable* item : m_objects) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        // Hidden objects and items of other kinds are skipped without counting as failures.
        if (!object || !object->IsVisible())
            continue;
        const std::wstring path = prefix + MakeExportFileName(object->GetDisplayName()) + L".stl";
        qDebug() << QString::fromStdWString(path);
        // One failure does not stop the others.
        if (!object->ExportToSTL(path))
            all = false;
    }
    // Runs even after an object has failed, so brackets are still attempted.
    if (!ExportBracketsSeparately(prefix))
        all = false;
    return all;
}

} // namespace Zelk::Geometry
