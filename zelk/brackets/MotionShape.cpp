/*
 * Fetches the head and arm of a motion appliance from the motion hub and hands them on as meshes,
 * point lists, texts or direct drawing. Both parts run through one reader, ReadPart, told apart by
 * a table of hub functions; the critical points share ReadCritical in a similar way. The overloads
 * that take a settings record unpack it into the hub's five arguments: type goes in as the length,
 * the two motion options as right and upper. Nothing is kept between calls, so a repeated read
 * asks the hub again.
 */
#include "zelk/brackets/MotionShape.h"

#include "zelk/brackets/BracketSettings.h"
#include "zelk/utils/Log.h"

#include "related_projects/motionhub/MotionHub.h"

namespace Zelk::Brackets {

namespace {

// The hub functions that describe one part, and the part's name for the log. Their first five
// arguments are passed as library, length, variation, right, upper. The last two are both bool, so
// swapping them would still compile.
struct PartQueries {
    int (*pointCount)(int, int, int, bool, bool);
    int (*faceCount)(int, int, int, bool, bool);
    void (*point)(int, int, int, bool, bool, int, float*, float*, float*);
    void (*face)(int, int, int, bool, bool, int, int*, int*, int*);
    const char* name;
};

const PartQueries kHead { GetNumberOfVerticesForHead, GetNumberOfFaceForHead, GetVerticeForHeadAtIndex,
    GetFaceForHeadAtIndex, "head" };
const PartQueries kArm { GetNumberOfVerticesForArm, GetNumberOfFaceForArm, GetVerticeForArmAtIndex,
    GetFaceForArmAtIndex, "arm" };

bool ReadPart(
    const PartQueries& part, int library, int length, int variation, bool right, bool upper, BracketMesh& out)
{
    // Emptied first, so a caller that reuses one mesh is not left with the previous part when the
    // hub has no points or no faces.
    out = BracketMesh();
    const int pointCount = part.pointCount(library, length, variation, right, upper);
    const int faceCount = part.faceCount(library, length, variation, right, upper);
    if (pointCount <= 0 || faceCount <= 0)
        return false;
    out.points.resize(static_cast<std::size_t>(pointCount));
    for (int i = 0; i < pointCount; ++i) {
        Math::Point& p = out.points[static_cast<std::size_t>(i)];
        part.point(library, length, variation, right, upper, i, &p.x, &p.y, &p.z);
    }
    // Three corner slots per face: face 2 fills slots 6, 7 and 8.
    out.faces.resize(3 * static_cast<std::size_t>(faceCount));
    for (int f = 0; f < faceCount; ++f) {
        // Starting at -1 rather than 0 means a corner the hub leaves unwritten is refused too,
        // instead of passing as point 0.
        int abc[3] = { -1, -1, -1 };
        part.face(library, length, variation, right, upper, f, &abc[0], &abc[1], &abc[2]);
        // A negative index becomes huge and fails the check below.
        for (int k = 0; k < 3; ++k)
            out.faces[3 * static_cast<std::size_t>(f) + static_cast<std::size_t>(k)]
                = static_cast<std::uint32_t>(abc[k]);
    }
    if (!out.IsValid()) {
        Utils::Log("Motion %s of library %d length %d refused: a face names a point the pack does not have",
            part.name, library, length);
        // The points already read are dropped as well, so that false goes with an empty mesh.
        out = BracketMesh();
        return false;
    }
    return true;
}

std::vector<Math::Point> ReadCritical(int (*count)(int, int, int, bool, bool),
    void (*point)(int, int, int, bool, bool, int, float*, float*, float*), const BracketSettings& s)
{
    const bool right = s.motionOption1 != 0, upper = s.motionOption2 != 0;
    const int n = count(s.library, s.type, s.motionKind, right, upper);
    // A negative count would become an enormous size in the cast, so it is taken as 0; the loop
    // then does not run and the list comes back empty.
    std::vector<Math::Point> points(static_cast<std::size_t>(n > 0 ? n : 0));
    for (int i = 0; i < n; ++i) {
        Math::Point& p = points[static_cast<std::size_t>(i)];
        point(s.library, s.type, s.motionKind, right, upper, i, &p.x, &p.y, &p.z);
    }
    return points;
}

} // namespace

bool MotionShape::ReadHead(int library, int length, int variation, bool right, bool upper, BracketMesh& out)
{
    return ReadPart(kHead, library, length, variation, right, upper, out);
}

bool MotionShape::ReadArm(int library, int length, int variation, bool right, bool upper, BracketMesh& out)
{
    return ReadPart(kArm, library, length, variation, right, upper, out);
}

bool MotionShape::ReadHead(const BracketSettings& s, BracketMesh& out)
{
    return ReadHead(s.library, s.type, s.motionKind, s.motionOption1 != 0, s.motionOption2 != 0, out);
}

bool MotionShape::ReadArm(const BracketSettings& s, BracketMesh& out)
{
    return ReadArm(s.library, s.type, s.motionKind, s.motionOption1 != 0, s.motionOption2 != 0, out);
}

std::vector<Math::Point> MotionShape::ReadHeadCriticalPoints(const BracketSettings& s)
{
    return ReadCritical(GetNumberOfCriticalPointsForHead, GetCriticalPointsForHeadAtIndex, s);
}

std::vector<Math::Point> MotionShape::ReadArmCriticalPoints(const BracketSettings& s)
{
    return ReadCritical(GetNumberOfCriticalPointsForArm, GetCriticalPointsForArmAtIndex, s);
}

const char* MotionShape::GetCatalogNr(const BracketSettings& s)
{
    return GetMotionCatalogNr(s.library, s.type, s.motionKind, s.motionOption1 != 0, s.motionOption2 != 0);
}

const char* MotionShape::GetCatalogNrAdditonalInfo(const BracketSettings& s)
{
    return GetMotionCatalogNrAdditonalInfo(
        s.library, s.type, s.motionKind, s.motionOption1 != 0, s.motionOption2 != 0);
}

// The hub draws the part itself, so ReadPart's check of the faces plays no role here, and no
// matrix is set before the call.
void MotionShape::DrawHead(const BracketSettings& s)
{
    OGLRenderHead(s.library, s.type, s.motionKind, s.motionOption1 != 0, s.motionOption2 != 0);
}

void MotionShape::DrawArm(const BracketSettings& s)
{
    OGLRenderArm(s.library, s.type, s.motionKind, s.motionOption1 != 0, s.motionOption2 != 0);
}

} // namespace Zelk::Brackets
