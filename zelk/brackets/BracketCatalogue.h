#pragma once

#include <string>
#include <vector>

namespace Zelk::Brackets {

// The catalogue of the bracket packs as the bracket hub answers it, and which lengths the motion
// packs offer as the motion hub answers it: a library no pack has gives the
// hub's fixed answers ("UnknowLibrary", "Unknown", 0).
class BracketCatalogue {
public:
    // The queries behind the catalogue; the bracket hub's exports unless a test substitutes its own.
    struct Provider {
        // Each may be null (empty text, 0); they return 8-bit UTF-8 text or null.
        const char* (*catalogNumber)(int library, int bracketNumber, int torqueIndex) = nullptr;
        const char* (*additionalInfo)(int library, int bracketNumber, int torqueIndex) = nullptr;
        const char* (*libraryName)(int library) = nullptr;
        const char* (*torqueName)(int library, int bracketNumber, int torqueIndex) = nullptr;
        int (*torqueCount)(int library, int bracketNumber) = nullptr;
        float (*torqueValue)(int library, int bracketNumber, int torqueIndex) = nullptr;
        float (*distanceToEdge)(int library, int bracketNumber, int torqueIndex) = nullptr;
        bool (*isBracketAvailable)(int library, int bracketNumber, int torqueIndex) = nullptr;
        bool (*isLingual)(int library, int bracketNumber, int torqueIndex) = nullptr;
        // The motion hub: whether the library has an appliance of that length (mm) for the side.
        bool (*isMotionAvailable)(int library, int length, int variation, bool right, bool upper) = nullptr;
        // The libraries the bracket hub filed, by position, and each one's version text.
        int (*libraryCount)() = nullptr;
        int (*libraryId)(int position) = nullptr;
        const char* (*libraryVersion)(int library) = nullptr;
    };

    // Substitutes the hub; a provider without any query restores it.
    static void SetProvider(const Provider& provider);
    static std::string GetCatalogNumber(int library, int bracketNumber, int torqueIndex);
    static std::string GetAdditionalInfo(int library, int bracketNumber, int torqueIndex);
    static std::string GetLibraryName(int library);
    static std::string GetLibraryVersion(int library);
    // Every library number the catalogue holds, in the hub's order.
    static std::vector<int> GetLibraryNumbers();
    static std::string GetTorqueName(int library, int bracketNumber, int torqueIndex);
    // The torque variants the library has for the bracket number; 0 for none.
    static int GetTorqueCount(int library, int bracketNumber);
    // Degrees; 0 for a library no pack has.
    static float GetTorqueValue(int library, int bracketNumber, int torqueIndex);
    // Where the catalogue puts the slot from the crown's edge (mm); 0 for a library no pack has.
    static float GetDistanceToEdge(int library, int bracketNumber, int torqueIndex);
    static bool IsBracketAvailable(int library, int bracketNumber, int torqueIndex);
    static bool IsLingual(int library, int bracketNumber, int torqueIndex);
    static bool IsMotionAvailable(int library, int length, int variation, bool right, bool upper);
    // The lowest library number the bracket hub filed; -1 when it has none. Asks the hub itself.
    static int GetFirstLibraryNumber();
};

} // namespace Zelk::Brackets
