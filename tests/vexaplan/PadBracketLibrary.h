#pragma once

// One library of pad brackets for every tooth, as the bracket hub would give it: "Roth 2.1", id 7,
// its brackets a pad 3 mm square and 1 mm thick with catalogue numbers "R-" and the tooth.
#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/brackets/BracketMesh.h"
#include "zelk/math/Point.h"

#include <string>
#include <vector>

namespace PadBrackets {

inline int Count() { return 1; }
inline int Id(int) { return 7; }
inline const char* Name(int) { return "Roth"; }
inline const char* Version(int) { return "2.1"; }
inline bool Available(int, int, int) { return true; }
inline Zelk::Brackets::BracketCatalogue::Provider Library()
{
    Zelk::Brackets::BracketCatalogue::Provider provider;
    provider.libraryCount = &Count;
    provider.libraryId = &Id;
    provider.libraryName = &Name;
    provider.libraryVersion = &Version;
    provider.isBracketAvailable = &Available;
    return provider;
}
inline float DistanceToEdge(int, int bracketNumber, int) { return bracketNumber % 8 <= 2 ? 4.5f : 4.0f; }
// Scanned crowns stand about 6 mm: a pack that puts the slot 2.5 mm from the edge.
inline float ShortCrownDistanceToEdge(int, int, int) { return 2.5f; }
// The pack's catalogue numbers: "R-" and the bracket's tooth.
inline const char* CatalogNumber(int, int bracketNumber, int)
{
    static std::string numbers[32];
    std::string& text = numbers[bracketNumber & 31];
    text = "R-" + std::to_string(((bracketNumber & 31) / 8 + 1) * 10 + bracketNumber % 8 + 1);
    return text.c_str();
}
// The pad in the bracket's frame, its back the face that meets the tooth; the corners of its back
// are its critical points.
inline const Zelk::Math::Point kPad[8] = { { -1.5f, -1.5f, 0.0f }, { 1.5f, -1.5f, 0.0f }, { 1.5f, 1.5f, 0.0f },
    { -1.5f, 1.5f, 0.0f }, { -1.5f, -1.5f, 1.0f }, { 1.5f, -1.5f, 1.0f }, { 1.5f, 1.5f, 1.0f }, { -1.5f, 1.5f, 1.0f } };
inline bool PadMesh(int, int, int, Zelk::Brackets::BracketMesh& out)
{
    out.points.assign(std::begin(kPad), std::end(kPad));
    out.faces = { 0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7 };
    return true;
}
inline bool PadBack(int, int, int, std::vector<Zelk::Math::Point>& out)
{
    out.assign(std::begin(kPad), std::begin(kPad) + 4);
    return true;
}

// The library installed while it lives, with its pads' shapes; its slots stand distanceToEdge from
// the crown's edge (by default as for scanned crowns).
struct ScannedCrownLibrary {
    explicit ScannedCrownLibrary(float (*distanceToEdge)(int, int, int) = &ShortCrownDistanceToEdge)
    {
        Zelk::Brackets::BracketCatalogue::Provider catalogue = Library();
        catalogue.distanceToEdge = distanceToEdge;
        catalogue.catalogNumber = &CatalogNumber;
        Zelk::Brackets::BracketCatalogue::SetProvider(catalogue);
        Zelk::Brackets::BracketMeshSource::SetBracketProvider(&PadMesh);
        Zelk::Brackets::BracketMeshSource::SetCriticalPointProvider(&PadBack);
    }
    ~ScannedCrownLibrary()
    {
        Zelk::Brackets::BracketMeshSource::SetBracketProvider(nullptr);
        Zelk::Brackets::BracketMeshSource::SetCriticalPointProvider(nullptr);
        Zelk::Brackets::BracketCatalogue::SetProvider({});
    }
    ScannedCrownLibrary(const ScannedCrownLibrary&) = delete;
    ScannedCrownLibrary& operator=(const ScannedCrownLibrary&) = delete;
};

} // namespace PadBrackets
