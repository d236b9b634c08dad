/*
 * Fetches an attachment's mesh and critical points from the current provider and hands them on
 * only if the mesh is usable. The provider fills the shape, then GetAttachmentShape checks it and
 * empties it on any failure, so a caller never sees a half-filled one. The provider is a plain
 * global shared by all callers.
 */
#include "zelk/brackets/AttachmentShapeSource.h"

#include "zelk/utils/Log.h"

#include "related_projects/attachmenthub/AttachHub.h"

namespace Zelk::Brackets {

namespace {

// The attachment hub: counts first, then every element. An index a pack leaves unset stays -1,
// which the face check refuses.
bool ReadHubAttachment(int library, int size, AttachmentShape& out)
{
    const int pointCount = A_GetNOBP(library, size);
    const int faceCount = A_GetNOBF(library, size);
    // A shape needs points and faces; critical points are optional and do not decide the result.
    if (pointCount <= 0 || faceCount <= 0)
        return false;
    out.mesh.points.resize(static_cast<std::size_t>(pointCount));
    for (int i = 0; i < pointCount; ++i) {
        Math::Point& p = out.mesh.points[static_cast<std::size_t>(i)];
        A_GetBP(library, size, i, &p.x, &p.y, &p.z);
    }
    out.mesh.faces.resize(3 * static_cast<std::size_t>(faceCount));
    for (int f = 0; f < faceCount; ++f) {
        int a = -1, b = -1, c = -1;
        A_GetBF(library, size, f, &a, &b, &c);
        // An index of -1 becomes 4294967295 here, above any real point count.
        out.mesh.faces[3 * static_cast<std::size_t>(f)] = static_cast<std::uint32_t>(a);
        out.mesh.faces[3 * static_cast<std::size_t>(f) + 1] = static_cast<std::uint32_t>(b);
        out.mesh.faces[3 * static_cast<std::size_t>(f) + 2] = static_cast<std::uint32_t>(c);
    }
    const int criticalCount = A_GetNOCP(library, size);
    // A negative count is taken as none; converted directly it would ask for a huge array.
    out.criticalPoints.resize(static_cast<std::size_t>(criticalCount > 0 ? criticalCount : 0));
    for (int i = 0; i < criticalCount; ++i) {
        Math::Point& p = out.criticalPoints[static_cast<std::size_t>(i)];
        A_GetCP(library, size, i, &p.x, &p.y, &p.z);
    }
    return true;
}

// The hub unless a test substitutes its own shapes. Set before any worker runs.
AttachmentShapeSource::Provider g_provider = &ReadHubAttachment;

} // namespace

void AttachmentShapeSource::SetProvider(Provider provider)
{
    g_provider = provider ? provider : &ReadHubAttachment;
}

bool AttachmentShapeSource::GetAttachmentShape(int library, int size, AttachmentShape& out)
{
    // Cleared first, because the provider may append or fail early and the caller may reuse the
    // object.
    out = AttachmentShape();
    const bool delivered = g_provider && g_provider(library, size, out);
    // Only a delivered mesh with bad indices is logged; a missing shape is an ordinary answer.
    if (delivered && !out.mesh.IsEmpty() && !out.mesh.IsValid())
        Utils::Log("Attachment of library %d size %d refused: a face names a point the pack does not have", library,
            size);
    if (!delivered || out.mesh.IsEmpty() || !out.mesh.IsValid()) {
        out = AttachmentShape();
        return false;
    }
    return true;
}

} // namespace Zelk::Brackets
