/*
 * Merges the implant parts of the scene, inserts or sleeves, into one object and writes it to an
 * STL file; both public exports run the same routine and differ only in a flag.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryJobMergeInsert.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/utils/Log.h"

namespace Zelk::Geometry {

bool Geometry::MergeInsertsAndExport(const std::wstring& path)
{
    return MergeImplantLayersAndExport(true, path);
}

bool Geometry::MergeSleevesAndExport(const std::wstring& path)
{
    return MergeImplantLayersAndExport(false, path);
}

bool Geometry::MergeImplantLayersAndExport(bool inserts, const std::wstring& path)
{
    GeometryJobMergeInsert job(this);
    job.SetInsert(inserts);
    // Run at once: the merge is quick and its object is written right away.
    job.DoThreadJob();
    GeometryObject* merged = job.TakeResultObject();
    if (!merged) {
        Utils::Log("Merging the implant parts gave no object; nothing written");
        return false;
    }
    const bool written = merged->ExportToSTL(path);
    // The export has to come first, since the object is deleted here when Release returns true.
    if (merged->Release())
        delete merged;
    return written;
}

} // namespace Zelk::Geometry
