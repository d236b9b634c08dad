// The plain exports of an attachment pack. The geometry exports check the pack's own number and the
// code first; nothing thrown inside leaves the pack.
#include "AttachmentPack.h"

#include <algorithm>
#include <cstring>
#include <string>

// C linkage keeps the names unmangled for lookup by name, and default visibility exports them even
// where the build hides symbols.
#define ZELK_PACK_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using Zelk::AttachmentPacks::AttachmentMesh;
using Zelk::AttachmentPacks::AttachmentPack;
namespace PackMeshes = Zelk::PackMeshes;

// Made when the library is loaded into the process and destroyed when it is unloaded.
struct Pack {
    // Null when building the catalogue failed; the exports that need the catalogue test it
    // directly or through Find.
    AttachmentPack* library = nullptr;
    Pack()
    {
        // An exception leaving the constructor of a global object would end the process while the
        // library loads.
        try {
            library = new AttachmentPack(ZELK_PACK_NUMBER);
        } catch (...) {
            library = nullptr;
        }
    }
    ~Pack() { delete library; }
} g_pack;

// Null stands for a missing catalogue, a foreign library number or an unknown code alike. The
// count exports turn it into 0 and the element exports leave the caller's variables untouched.
AttachmentMesh* Find(int library, int code)
{
    return g_pack.library && library == ZELK_PACK_NUMBER ? g_pack.library->Find(code) : nullptr;
}

// Without a catalogue the list exports return the address of these, so a caller that reads the
// first entry despite a count of 0 still finds valid memory.
const char* const kNoName = "";
const int kNoCode = 0;

} // namespace

ZELK_PACK_EXPORT int A_GetLibraryNr()
{
    // -1 tells a caller that the library loaded but its catalogue could not be built.
    return g_pack.library ? ZELK_PACK_NUMBER : -1;
}

ZELK_PACK_EXPORT const char* A_GetLibraryVersion()
{
    return "/2019";
}

ZELK_PACK_EXPORT int A_GetType()
{
    return g_pack.library ? g_pack.library->GetType() : 0;
}

ZELK_PACK_EXPORT int A_GetNumberOfAttachments()
{
    return g_pack.library ? g_pack.library->GetNumberOfAttachments() : 0;
}

ZELK_PACK_EXPORT const char* const* A_GetNames()
{
    return g_pack.library ? g_pack.library->GetNames() : &kNoName;
}

ZELK_PACK_EXPORT const int* A_GetSizes()
{
    return g_pack.library ? g_pack.library->GetSizes() : &kNoCode;
}

ZELK_PACK_EXPORT int A_GetImage(char* buffer, int size)
{
    try {
        // Static, so the reference below has an empty text to bind to without a temporary.
        static const std::string kNoImage;
        const std::string& image = g_pack.library ? g_pack.library->GetImage() : kNoImage;
        if (buffer && size > 0) {
            // Copies what fits and returns the full length, so a call with a null buffer asks for
            // the size. With 5000 characters, a size of 4096 gets 4096 of them and no NUL, as does
            // a size of exactly 5000; 5001 gets the whole text and its NUL.
            const std::size_t copied = std::min(image.size(), static_cast<std::size_t>(size));
            std::memcpy(buffer, image.data(), copied);
            if (copied < static_cast<std::size_t>(size))
                buffer[copied] = '\0';
        }
        return static_cast<int>(image.size());
    } catch (...) {
        return 0;
    }
}

ZELK_PACK_EXPORT float A_GetDistansToEdge(int library, int)
{
    // One distance serves the whole pack: the code is ignored, so even an unknown one gets 2.
    return g_pack.library && library == ZELK_PACK_NUMBER ? 2.0f : 0.0f;
}

ZELK_PACK_EXPORT int A_GetNOBP(int library, int code)
{
    const AttachmentMesh* module = Find(library, code);
    return module ? module->body.GetPointCount() : 0;
}

ZELK_PACK_EXPORT int A_GetNOBF(int library, int code)
{
    const AttachmentMesh* module = Find(library, code);
    return module ? module->body.GetFaceCount() : 0;
}

ZELK_PACK_EXPORT int A_GetNOCP(int library, int code)
{
    const AttachmentMesh* module = Find(library, code);
    return module ? module->body.GetCriticalPointCount() : 0;
}

ZELK_PACK_EXPORT int A_GetNOJP(int library, int code)
{
    const AttachmentMesh* module = Find(library, code);
    return module ? module->jig.GetPointCount() : 0;
}

ZELK_PACK_EXPORT int A_GetNOJF(int library, int code)
{
    const AttachmentMesh* module = Find(library, code);
    return module ? module->jig.GetFaceCount() : 0;
}

ZELK_PACK_EXPORT void A_GetBP(int library, int code, unsigned index, float* x, float* y, float* z)
{
    if (const AttachmentMesh* module = Find(library, code))
        PackMeshes::CopyTriple(module->body.points, index, x, y, z);
}

ZELK_PACK_EXPORT void A_GetCP(int library, int code, unsigned index, float* x, float* y, float* z)
{
    if (const AttachmentMesh* module = Find(library, code))
        PackMeshes::CopyTriple(module->body.criticalPoints, index, x, y, z);
}

ZELK_PACK_EXPORT void A_GetJP(int library, int code, unsigned index, float* x, float* y, float* z)
{
    if (const AttachmentMesh* module = Find(library, code))
        PackMeshes::CopyTriple(module->jig.points, index, x, y, z);
}

ZELK_PACK_EXPORT void A_GetBF(int library, int code, unsigned index, int* a, int* b, int* c)
{
    if (const AttachmentMesh* module = Find(library, code))
        PackMeshes::CopyTriple(module->body.faces, index, a, b, c);
}

ZELK_PACK_EXPORT void A_GetJF(int library, int code, unsigned index, int* a, int* b, int* c)
{
    if (const AttachmentMesh* module = Find(library, code))
        PackMeshes::CopyTriple(module->jig.faces, index, a, b, c);
}

ZELK_PACK_EXPORT void A_OGLR(int library, int code)
{
    // Draws the body alone; the jig is available only as numbers through the point and face
    // exports.
    if (AttachmentMesh* module = Find(library, code))
        PackMeshes::DrawMesh(module->body);
}
