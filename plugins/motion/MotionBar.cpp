/*
 * Offers one motion appliance in four lengths, 22 to 25 mm, each with a left and a right mesh made
 * of a head and an arm. The constructor prepares all texts and meshes, so later calls only look
 * them up. Nearly every query passes the same availability test, directly or through Find, before
 * it touches an array; that test is what keeps the indices in range. Requests that fail it get a
 * zero, a false, an unknown text or untouched outputs. Rendering prepares the module's buffers
 * before it draws a part.
 */
#include "MotionBar.h"

#include "plugins/packmesh/PackMesh.h"

// A twin of the pack built for tests sets a name and number of its own.
#ifndef ZELK_MOTION_PACK_NAME
#define ZELK_MOTION_PACK_NAME "MotionBar"
#endif

namespace Zelk::MotionPacks {

// The name goes to the base class, while the two unknown texts are members so that queries can
// return pointers that last as long as the object.
MotionBar::MotionBar()
    : Motionhub(ZELK_MOTION_PACK_NAME)
    , m_unknownVariation("Unknown variation")
    , m_unknownMotion("Unknown motion")
{
    // Index i stands for the length 22 + i, and the lookups subtract the same 22. A change to the
    // range must be made here, in IsAvailable and in the array sizes together.
    for (int i = 0; i < 4; ++i) {
        const std::string length = std::to_string(22 + i) + " mm";
        // For i = 1 the first two texts are "MotionBarL 23 mm" and "MotionBarR 23 mm". Slots 2 and
        // 3 repeat them as the additional info, and slot 4 holds the bare "23 mm".
        m_texts[i][0] = "MotionBarL " + length;
        m_texts[i][1] = "MotionBarR " + length;
        m_texts[i][2] = m_texts[i][0];
        m_texts[i][3] = m_texts[i][1];
        m_texts[i][4] = length;
        // Side 1 is the right one, as in Find. Meshes are indexed by side first and length second,
        // the reverse of the texts.
        for (int side = 0; side < 2; ++side)
            m_modules[side][i].Build(22 + i, side == 1);
    }
}

// Guards every array read: passing it means that length - 22 lies in 0 to 3. The lower jaw and
// variations other than 0 are refused.
bool MotionBar::IsAvailable(int length, int variation, bool upper)
{
    return upper && variation == 0 && length >= 22 && length <= 25;
}

// Returns a pointer into the member array, valid as long as this object. It is not const because
// rendering builds buffers in the module.
MotionBarMesh* MotionBar::Find(int length, int variation, bool right, bool upper)
{
    return IsAvailable(length, variation, upper) ? &m_modules[right ? 1 : 0][length - 22] : nullptr;
}

// The returned pointer belongs to this object, whether it is the catalogue text or the unknown
// one.
const char* MotionBar::GetCatalogNr(int length, int variation, bool right, bool upper)
{
    return IsAvailable(length, variation, upper) ? m_texts[length - 22][right ? 1 : 0].c_str()
                                                 : m_unknownMotion.c_str();
}

// Slots 2 and 3 are separate from the catalogue numbers although they hold equal text now, so
// either can change alone.
const char* MotionBar::GetCatalogNrAdditonalInfo(int length, int variation, bool right, bool upper)
{
    return IsAvailable(length, variation, upper) ? m_texts[length - 22][right ? 3 : 2].c_str()
                                                 : m_unknownMotion.c_str();
}

// Left and right share one text, which is why the side parameter has no name.
const char* MotionBar::GetMotionLengthName(int length, int variation, bool, bool upper)
{
    return IsAvailable(length, variation, upper) ? m_texts[length - 22][4].c_str() : m_unknownMotion.c_str();
}

// The length doubles as its own key, so an available one comes back unchanged, in millimetres: 24
// gives 24 and 26 gives 0.
int MotionBar::GetMotionLength(int length, int variation, bool, bool upper)
{
    return IsAvailable(length, variation, upper) ? length : 0;
}

bool MotionBar::GetAvalibleMotion(int length, int variation, bool, bool upper)
{
    return IsAvailable(length, variation, upper);
}

// Asks about variation 0, the only one there is, so the answer is 1 or 0.
int MotionBar::GetNumberOfAvalibleVariations(int length, bool, bool upper)
{
    return IsAvailable(length, 0, upper) ? 1 : 0;
}

// Uses none of its arguments, so this text is also the answer for an available motion.
const char* MotionBar::GetNameOfVariation(int, int, bool, bool)
{
    return m_unknownVariation.c_str();
}

// Head and arm are counted apart, so an index taken from one part's count must not be used with
// the other part's getter.
int MotionBar::GetNumberOfCriticalPointsForHead(int length, int variation, bool right, bool upper)
{
    const MotionBarMesh* module = Find(length, variation, right, upper);
    return module ? module->head.GetCriticalPointCount() : 0;
}

int MotionBar::GetNumberOfCriticalPointsForArm(int length, int variation, bool right, bool upper)
{
    const MotionBarMesh* module = Find(length, variation, right, upper);
    return module ? module->arm.GetCriticalPointCount() : 0;
}

// Writes nothing for an unavailable motion, as do the other getters with an index, so the caller's
// variables keep their old values.
void MotionBar::GetCriticalPointsForHeadAtIndex(
    int length, int variation, bool right, bool upper, unsigned index, float* x, float* y, float* z)
{
    if (const MotionBarMesh* module = Find(length, variation, right, upper))
        PackMeshes::CopyTriple(module->head.criticalPoints, index, x, y, z);
}

void MotionBar::GetCriticalPointsForArmAtIndex(
    int length, int variation, bool right, bool upper, unsigned index, float* x, float* y, float* z)
{
    if (const MotionBarMesh* module = Find(length, variation, right, upper))
        PackMeshes::CopyTriple(module->arm.criticalPoints, index, x, y, z);
}

// Zero for an unavailable motion lets a caller's loop end before it asks for a vertex.
int MotionBar::GetNumberOfVerticesForHead(int length, int variation, bool right, bool upper)
{
    const MotionBarMesh* module = Find(length, variation, right, upper);
    return module ? module->head.GetPointCount() : 0;
}

int MotionBar::GetNumberOfVerticesForArm(int length, int variation, bool right, bool upper)
{
    const MotionBarMesh* module = Find(length, variation, right, upper);
    return module ? module->arm.GetPointCount() : 0;
}

void MotionBar::GetVerticeForHeadAtIndex(
    int length, int variation, bool right, bool upper, unsigned index, float* x, float* y, float* z)
{
    if (const MotionBarMesh* module = Find(length, variation, right, upper))
        PackMeshes::CopyTriple(module->head.points, index, x, y, z);
}

void MotionBar::GetVerticeForArmAtIndex(
    int length, int variation, bool right, bool upper, unsigned index, float* x, float* y, float* z)
{
    if (const MotionBarMesh* module = Find(length, variation, right, upper))
        PackMeshes::CopyTriple(module->arm.points, index, x, y, z);
}

int MotionBar::GetNumberOfFaceForHead(int length, int variation, bool right, bool upper)
{
    const MotionBarMesh* module = Find(length, variation, right, upper);
    return module ? module->head.GetFaceCount() : 0;
}

int MotionBar::GetNumberOfFaceForArm(int length, int variation, bool right, bool upper)
{
    const MotionBarMesh* module = Find(length, variation, right, upper);
    return module ? module->arm.GetFaceCount() : 0;
}

// The side selects a mesh of its own, so faces must be combined with vertices fetched for the same
// side and length.
void MotionBar::GetFaceForHeadAtIndex(
    int length, int variation, bool right, bool upper, unsigned index, int* a, int* b, int* c)
{
    if (const MotionBarMesh* module = Find(length, variation, right, upper))
        PackMeshes::CopyTriple(module->head.faces, index, a, b, c);
}

void MotionBar::GetFaceForArmAtIndex(
    int length, int variation, bool right, bool upper, unsigned index, int* a, int* b, int* c)
{
    if (const MotionBarMesh* module = Find(length, variation, right, upper))
        PackMeshes::CopyTriple(module->arm.faces, index, a, b, c);
}

// The buffers are prepared before each draw because either part may be rendered first. It needs a
// current OpenGL context, and an unavailable motion draws nothing.
void MotionBar::OGLRenderHead(int length, int variation, bool right, bool upper)
{
    if (MotionBarMesh* module = Find(length, variation, right, upper)) {
        module->BuildBuffers();
        PackMeshes::DrawMesh(module->head);
    }
}

// Works on the same module as the head, so both parts of one length and side go through the same
// BuildBuffers.
void MotionBar::OGLRenderArm(int length, int variation, bool right, bool upper)
{
    if (MotionBarMesh* module = Find(length, variation, right, upper)) {
        module->BuildBuffers();
        PackMeshes::DrawMesh(module->arm);
    }
}

} // namespace Zelk::MotionPacks
