// The plain exports of the wire pack. Only the sizes look at the library number; an ID a jaw does
// not have, or a point position outside its list, writes nothing.
#include "WireSet.h"

#include <cstddef>
#include <iterator>

// The C linkage keeps the names unmangled, so a host can look them up as plain strings, and the
// default visibility exports them even when the build hides symbols.
#define ZELK_PACK_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using Zelk::WirePacks::WireForm;
using Zelk::WirePacks::WireSet;
using Table = std::map<int, std::unique_ptr<WireForm>>;

// Made when the library is loaded into the process and destroyed when it is unloaded.
struct Wires {
    WireSet* set = nullptr;
    // Runs while the library is being loaded, where an exception that got out would end the host
    // process. A failed build therefore leaves a null set, and the exports answer as if both jaws
    // were empty.
    Wires()
    {
        try {
            set = new WireSet;
        } catch (...) {
            set = nullptr;
        }
    }
    ~Wires() { delete set; }
} g_wires;

const Table* Maxilla() { return g_wires.set ? &g_wires.set->GetMaxilla() : nullptr; }
const Table* Mandible() { return g_wires.set ? &g_wires.set->GetMandible() : nullptr; }

// The result points into the set and stays usable until the library is unloaded, because the
// tables do not change after they are built.
const WireForm* Find(const Table* table, int id)
{
    if (!table)
        return nullptr;
    const auto it = table->find(id);
    return it == table->end() ? nullptr : it->second.get();
}

// A host that passes another library number gets 0, so its loop over the indices does not start.
int Size(const Table* table, int library)
{
    return table && library == WireSet::kLibraryNumber ? static_cast<int>(table->size()) : 0;
}

// The index counts through the IDs in ascending order: index 2 gives 302. An index outside the
// table gives 0, which is no wire's ID.
int IdAt(const Table* table, int index)
{
    if (!table || index < 0 || index >= static_cast<int>(table->size()))
        return 0;
    return std::next(table->begin(), index)->first;
}

// The text belongs to the library: the caller must not free it, and must copy it to keep it after
// unloading.
const char* Name(const Table* table, int id)
{
    const WireForm* form = Find(table, id);
    return form ? form->name.c_str() : "UnknowWire";
}

int PointCount(const Table* table, int id)
{
    const WireForm* form = Find(table, id);
    return form ? static_cast<int>(form->points.size()) : 0;
}

// Nothing is returned to tell a miss from a hit, so a caller should stay below PointCount or
// preset the three values.
void PointAt(const Table* table, int id, int index, float* x, float* y, float* z)
{
    const WireForm* form = Find(table, id);
    if (!form || index < 0 || static_cast<std::size_t>(index) >= form->points.size())
        return;
    const Zelk::Math::Point& p = form->points[static_cast<std::size_t>(index)];
    *x = p.x;
    *y = p.y;
    *z = p.z;
}

bool CanUseIPA(const Table* table, int id)
{
    const WireForm* form = Find(table, id);
    // An unknown ID answers false, although a WireForm starts out with true.
    return form ? form->canUseIPA : false;
}

} // namespace

ZELK_PACK_EXPORT int GetID() { return WireSet::kLibraryNumber; }
ZELK_PACK_EXPORT const char* GetLibraryVersion() { return "2025"; }
ZELK_PACK_EXPORT int GetMaxillaWiresSize(int library) { return Size(Maxilla(), library); }
ZELK_PACK_EXPORT int GetMandibleWiresSize(int library) { return Size(Mandible(), library); }
ZELK_PACK_EXPORT int GetMaxillaWireID(int, int index) { return IdAt(Maxilla(), index); }
ZELK_PACK_EXPORT int GetMandibleWireID(int, int index) { return IdAt(Mandible(), index); }
ZELK_PACK_EXPORT const char* GetMaxillaWireName(int, int id) { return Name(Maxilla(), id); }
ZELK_PACK_EXPORT const char* GetMandibleWireName(int, int id) { return Name(Mandible(), id); }
ZELK_PACK_EXPORT int GetMaxillaWirePointsSize(int, int id) { return PointCount(Maxilla(), id); }
ZELK_PACK_EXPORT int GetMandibleWirePointsSize(int, int id) { return PointCount(Mandible(), id); }

ZELK_PACK_EXPORT void GetMaxillaWirePoints(int, int id, int index, float* x, float* y, float* z)
{
    PointAt(Maxilla(), id, index, x, y, z);
}

ZELK_PACK_EXPORT void GetMandibleWirePoints(int, int id, int index, float* x, float* y, float* z)
{
    PointAt(Mandible(), id, index, x, y, z);
}

ZELK_PACK_EXPORT bool GetMaxillaWireCanUseIPA(int, int id) { return CanUseIPA(Maxilla(), id); }
ZELK_PACK_EXPORT bool GetMandibleWireCanUseIPA(int, int id) { return CanUseIPA(Mandible(), id); }
