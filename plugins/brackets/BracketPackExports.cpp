// The plain exports of a bracket pack. Each checks that the catalogue exists and that the library
// number is the pack's own before anything else; nothing thrown inside leaves the pack.
#include "PasiveSL.h"

#include <cstdint>

// Default visibility keeps an export reachable from the host even when the pack is built with
// hidden symbols, and extern "C" leaves its name unmangled so that it can be looked up by plain
// text.
#define ZELK_PACK_EXPORT extern "C" __attribute__((visibility("default")))

// Per pack: its library number and its embedded mesh block.
extern const int kBracketPackNumber;
// Both symbols mark addresses of one block: its first word and the place just past its last. Their
// distance is the block's length in 32-bit words, so the end symbol must never be read through.
extern "C" const std::uint32_t zelk_bracket_mesh_blob[];
extern "C" const std::uint32_t zelk_bracket_mesh_blob_end[];

namespace {

using Zelk::BracketPacks::PasiveSL;

// Made when the library is loaded into the process and destroyed when it is unloaded.
struct Catalogue {
    PasiveSL* library = nullptr;
    // Runs as a static initialiser, where an escaping exception would terminate the process. A
    // failure therefore leaves the pointer null, and the exports fall back to their default
    // answers.
    Catalogue()
    {
        try {
            // The length is passed in words, not bytes, because it is the difference of two
            // uint32_t pointers. If the constructor throws, the language releases the memory of
            // the new object.
            library = new PasiveSL(kBracketPackNumber, zelk_bracket_mesh_blob,
                static_cast<std::size_t>(zelk_bracket_mesh_blob_end - zelk_bracket_mesh_blob));
        } catch (...) {
            library = nullptr;
        }
    }
    // Texts handed out by the name and catalogue number exports live in this object, so their
    // pointers must not be used after the unload. Deleting null does nothing.
    ~Catalogue() { delete library; }
} g_catalogue;

// Null stands both for a missing catalogue and for a foreign number: asking pack 112 with 113
// gives null. The result is not const because drawing may create a buffer; the queries take it as
// const.
PasiveSL* Own(int library)
{
    return g_catalogue.library && g_catalogue.library->GetLibraryNumber() == library ? g_catalogue.library : nullptr;
}

} // namespace

// Answers -1 without a catalogue, and also when the layout does not know the pack's number, since
// the layout then keeps its initial -1.
ZELK_PACK_EXPORT int GetLibraryNr() { return g_catalogue.library ? g_catalogue.library->GetLibraryNumber() : -1; }

// A constant of the pack, answered also when the catalogue could not be made.
ZELK_PACK_EXPORT const char* GetLibraryVersion()
{
    // The temporary layout is gone when this returns, but the version it hands out points at a
    // string literal, so the pointer stays good while the pack is loaded.
    return g_catalogue.library ? g_catalogue.library->GetLibraryVersion()
                               : Zelk::BracketPacks::BracketPackLayout(kBracketPackNumber).GetVersion();
}

ZELK_PACK_EXPORT const char* GetLibraryName(int library)
{
    const PasiveSL* own = Own(library);
    return own ? own->GetLibraryName() : "Unknown";
}

// The pack's own catalogue answers false for its number, so true here means that the number was
// refused.
ZELK_PACK_EXPORT bool IsLingual2(int library)
{
    const PasiveSL* own = Own(library);
    return own ? own->IsLingual2() : true;
}

// Zero covers a foreign number, a third molar and a tooth outside 0 to 31 alike.
ZELK_PACK_EXPORT int GetNumberOfAvalibleTorks(int library, int tooth)
{
    const PasiveSL* own = Own(library);
    return own ? own->GetNumberOfAvalibleTorks(tooth) : 0;
}

// In pack 105, tooth 3 is a first premolar with two variants, so variant 1 is carried; tooth 2 has
// one, so variant 1 is not.
ZELK_PACK_EXPORT bool IsBracketAvalible(int library, int tooth, int variant)
{
    const PasiveSL* own = Own(library);
    return own ? own->IsBracketAvalible(tooth, variant) : false;
}

// The fallback text tells the failures apart: this literal means a foreign number, while the
// catalogue's own unknown text means a bracket that is not carried. The caller must not free
// either.
ZELK_PACK_EXPORT const char* GetNameOfTork(int library, int tooth, int variant)
{
    const PasiveSL* own = Own(library);
    return own ? own->GetNameOfTork(tooth, variant) : "UnknowLibrary";
}

ZELK_PACK_EXPORT const char* GetCatalogNr(int library, int tooth, int variant)
{
    const PasiveSL* own = Own(library);
    return own ? own->GetCatalogNr(tooth, variant) : "UnknowLibrary";
}

ZELK_PACK_EXPORT const char* GetCatalogNrAdditonalInfo(int library, int tooth, int variant)
{
    const PasiveSL* own = Own(library);
    return own ? own->GetCatalogNrAdditonalInfo(tooth, variant) : "UnknowLibrary";
}

// Zero is also a real torque, as for the high-torque lower incisors of the template line, so it
// cannot be taken as a sign of failure. IsBracketAvalible decides that.
ZELK_PACK_EXPORT float GetTorkValue(int library, int tooth, int variant)
{
    const PasiveSL* own = Own(library);
    return own ? own->GetTorkValue(tooth, variant) : 0.0f;
}

// Only a foreign number gives 0; the catalogue answers a positive distance for any tooth index,
// carried or not.
ZELK_PACK_EXPORT float GetDistansToEdge(int library, int tooth, int variant)
{
    const PasiveSL* own = Own(library);
    return own ? own->GetDistansToEdge(tooth, variant) : 0.0f;
}

ZELK_PACK_EXPORT bool GetAcceptWire(int library, int wire)
{
    const PasiveSL* own = Own(library);
    return own ? own->GetAcceptWire(wire) : false;
}

// The count is the exclusive upper limit for the index given to GetBP. The other counts pair with
// their getters in the same way.
ZELK_PACK_EXPORT int GetNOBP(int library, int tooth, int variant)
{
    const PasiveSL* own = Own(library);
    return own ? own->GetNOBP(tooth, variant) : 0;
}

ZELK_PACK_EXPORT int GetNOBF(int library, int tooth, int variant)
{
    const PasiveSL* own = Own(library);
    return own ? own->GetNOBF(tooth, variant) : 0;
}

ZELK_PACK_EXPORT int GetNOCP(int library, int tooth, int variant)
{
    const PasiveSL* own = Own(library);
    return own ? own->GetNOCP(tooth, variant) : 0;
}

ZELK_PACK_EXPORT int GetNOJP(int library, int tooth, int variant)
{
    const PasiveSL* own = Own(library);
    return own ? own->GetNOJP(tooth, variant) : 0;
}

ZELK_PACK_EXPORT int GetNOJF(int library, int tooth, int variant)
{
    const PasiveSL* own = Own(library);
    return own ? own->GetNOJF(tooth, variant) : 0;
}

ZELK_PACK_EXPORT int GetInvertedNOJP(int library, int tooth, int variant)
{
    const PasiveSL* own = Own(library);
    return own ? own->GetInvertedNOJP(tooth, variant) : 0;
}

ZELK_PACK_EXPORT int GetInvertedNOJF(int library, int tooth, int variant)
{
    const PasiveSL* own = Own(library);
    return own ? own->GetInvertedNOJF(tooth, variant) : 0;
}

ZELK_PACK_EXPORT bool IsInvertedJigIncluded(int library, int tooth, int variant)
{
    const PasiveSL* own = Own(library);
    return own ? own->IsInvertedJigIncluded(tooth, variant) : false;
}

// The three outputs stay as they were for a foreign number, a bracket not carried or an index at
// or past the count, so a caller should set them beforehand or check the count.
ZELK_PACK_EXPORT void GetBP(int library, int tooth, int variant, unsigned index, float* x, float* y, float* z)
{
    if (const PasiveSL* own = Own(library))
        own->GetBP(tooth, variant, index, x, y, z);
}

ZELK_PACK_EXPORT void GetCP(int library, int tooth, int variant, unsigned index, float* x, float* y, float* z)
{
    if (const PasiveSL* own = Own(library))
        own->GetCP(tooth, variant, index, x, y, z);
}

ZELK_PACK_EXPORT void GetJP(int library, int tooth, int variant, unsigned index, float* x, float* y, float* z)
{
    if (const PasiveSL* own = Own(library))
        own->GetJP(tooth, variant, index, x, y, z);
}

ZELK_PACK_EXPORT void GetInvertedJP(int library, int tooth, int variant, unsigned index, float* x, float* y, float* z)
{
    if (const PasiveSL* own = Own(library))
        own->GetInvertedJP(tooth, variant, index, x, y, z);
}

ZELK_PACK_EXPORT void GetBF(int library, int tooth, int variant, unsigned index, int* a, int* b, int* c)
{
    if (const PasiveSL* own = Own(library))
        own->GetBF(tooth, variant, index, a, b, c);
}

ZELK_PACK_EXPORT void GetJF(int library, int tooth, int variant, unsigned index, int* a, int* b, int* c)
{
    if (const PasiveSL* own = Own(library))
        own->GetJF(tooth, variant, index, a, b, c);
}

ZELK_PACK_EXPORT void GetInvertedJF(int library, int tooth, int variant, unsigned index, int* a, int* b, int* c)
{
    if (const PasiveSL* own = Own(library))
        own->GetInvertedJF(tooth, variant, index, a, b, c);
}

// Unlike the queries, this one can change the catalogue, so first draws of the same mesh must come
// one after another, with the OpenGL context current.
ZELK_PACK_EXPORT void OGLR(int library, int tooth, int variant)
{
    // Drawing builds a buffer on first use; running out of memory draws nothing.
    try {
        if (PasiveSL* own = Own(library))
            own->OGLR(tooth, variant);
    } catch (...) {
    }
}
