#pragma once

#include <string>

namespace Zelk::Brackets {

// The texts the bracket catalogue plug-in gives for a bracket. Until one is loaded every text is
// empty, as for a library the plug-in does not know.
class BracketCatalogue {
public:
    struct Provider {
        // Each may be null; they return 8-bit UTF-8 text or null.
        const char* (*catalogNumber)(int library, int bracketNumber, int torqueIndex) = nullptr;
        const char* (*additionalInfo)(int library, int bracketNumber, int torqueIndex) = nullptr;
        const char* (*libraryName)(int library) = nullptr;
        const char* (*torqueName)(int library, int bracketNumber, int torqueIndex) = nullptr;
        float (*torqueValue)(int library, int bracketNumber, int torqueIndex) = nullptr;
        float (*distanceToEdge)(int library, int bracketNumber, int torqueIndex) = nullptr;
    };

    static void SetProvider(const Provider& provider);
    static std::string GetCatalogNumber(int library, int bracketNumber, int torqueIndex);
    static std::string GetAdditionalInfo(int library, int bracketNumber, int torqueIndex);
    static std::string GetLibraryName(int library);
    static std::string GetTorqueName(int library, int bracketNumber, int torqueIndex);
    // Degrees; 0 without a catalogue.
    static float GetTorqueValue(int library, int bracketNumber, int torqueIndex);
    // Where the catalogue puts the slot from the crown's edge (mm); 0 without a catalogue.
    static float GetDistanceToEdge(int library, int bracketNumber, int torqueIndex);
};

} // namespace Zelk::Brackets
