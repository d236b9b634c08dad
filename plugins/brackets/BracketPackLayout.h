#pragma once

namespace Zelk::BracketPacks {

// The shape of one bracket line's catalogue: which teeth carry how many torque variants, how the
// (tooth, variant) entries share mesh modules, and which brackets carry an inverted jig. The mesh
// generator and the pack read the same layout, so a module index always means the same bracket.
class BracketPackLayout {
public:
    enum class Variants { ThreeFrontTeeth, TwoPremolars, TwoPremolarsButLowerRight, One };

    // The layout of the pack with that library number; IsKnown() is false for any other number.
    explicit BracketPackLayout(int libraryNumber);

    bool IsKnown() const { return m_known; }
    int GetLibraryNumber() const { return m_number; }
    const char* GetVersion() const { return m_version; }
    const char* GetSetName() const { return m_setName; }
    // Slot size in thousandths of an inch, as the catalogue numbers write it.
    int GetSlot() const { return m_slot; }
    int GetModuleCount() const { return m_modules; }
    // The template line's own torque table, names and values.
    bool HasTemplateTorques() const { return m_variants == Variants::ThreeFrontTeeth; }

    // Torque variants of a tooth index; 0 for third molars and indices outside 0 to 31.
    int GetVariantCount(int tooth) const;
    // Running number of (tooth, variant) over all teeth in ascending order; -1 when not carried.
    int GetEntryIndex(int tooth, int variant) const;
    int GetEntryCount() const;
    // The (tooth, variant) of an entry; false for an index out of range.
    bool GetEntry(int entry, int& tooth, int& variant) const;
    // The mesh module an entry draws. The first entries own one module each; a later entry shares the
    // module of the same tooth and variant in another quadrant, so shared brackets are alike.
    int GetModuleOfEntry(int entry) const { return m_moduleOfEntry[entry]; }

    // What the generator builds for a module, read from the first entry that chooses it.
    int GetCriticalPointCount(int module) const;
    bool HasInvertedJig(int module) const;
    // The template's low-torque lower incisors carry a 2 mm cube as jig and inverted jig.
    bool HasCubeJig(int module) const;

    static int GetToothInQuadrant(int tooth) { return tooth % 8 + 1; }
    static int GetQuadrant(int tooth) { return tooth / 8; }
    static bool IsUpper(int tooth) { return tooth < 16; }

private:
    static constexpr int kMaxEntries = 32 * 3;

    int CountVariants(int tooth) const;
    int ShareModule(int tooth, int variant, int entry) const;

    int m_number = -1;
    bool m_known = false;
    const char* m_version = "";
    const char* m_setName = "";
    int m_slot = 22;
    int m_modules = 1;
    Variants m_variants = Variants::One;
    bool m_invertedOnSecondMolarsOnly = false;
    // Filled once by the constructor: every query is a table read.
    int m_variantCount[32] = {};
    int m_firstEntry[32] = {};
    int m_entryCount = 0;
    int m_entryTooth[kMaxEntries] = {};
    int m_entryVariant[kMaxEntries] = {};
    int m_moduleOfEntry[kMaxEntries] = {};
};

} // namespace Zelk::BracketPacks
