/*
 * Turns a library number into fixed tables that number every carried bracket and assign it a mesh
 * module. The constructor picks the pack's record, lists its (tooth, variant) entries in ascending
 * order, and then gives each entry its module. An entry numbered below the module count owns the
 * module of the same number; later entries borrow one. The generator questions at the end rely on
 * that, reading a module number as an entry number. An unknown library number leaves no entries,
 * so lookups find nothing.
 */
#include "BracketPackLayout.h"

namespace Zelk::BracketPacks {

namespace {

// The module count may be smaller than the number of entries the variants rule yields, but must be
// above zero because it serves as a divisor. Text pointers are handed out as they are and must
// stay literals.
struct PackRecord {
    int number;
    const char* version;
    BracketPackLayout::Variants variants;
    int modules;
    bool invertedOnSecondMolarsOnly;
    int slot;
    const char* setName; // shown followed by a blank and the version text
};

using V = BracketPackLayout::Variants;

// Rule and module count belong together. ThreeFrontTeeth gives 17 entries per quadrant, 68 in all,
// so each owns a module; One gives 28, so pack 113 with 21 modules shares the last seven.
const PackRecord kPacks[] = {
    { 103, "/2025", V::ThreeFrontTeeth, 68, false, 22, "PasiveSL Roth 22 " },
    { 105, "/2025", V::TwoPremolars, 24, false, 22, "Twin Edge MBT 22 " },
    { 108, "/2025", V::ThreeFrontTeeth, 68, false, 22, "PasiveSL MBT 22 " },
    { 109, "/2025", V::TwoPremolarsButLowerRight, 26, false, 22, "Clear Ceramic MBT 22 " },
    { 110, "/2025", V::TwoPremolarsButLowerRight, 26, false, 22, "Clear Ceramic Roth 22 " },
    { 111, "/2022", V::One, 23, false, 18, "Twin Classic Roth 18 " },
    { 112, "/2025", V::One, 23, false, 22, "Twin Classic MBT 22 " },
    { 113, "/2025", V::One, 21, false, 22, "Mini Twin MBT 22 " },
    { 114, "/2022", V::One, 17, false, 18, "Mini Twin Roth 18 " },
    { 115, "/2025", V::One, 21, false, 22, "ActiveSL MBT 22 " },
    { 116, "/2022", V::One, 17, false, 18, "ActiveSL Roth 18 " },
    { 117, "/2022", V::One, 21, false, 22, "Low Profile MBT 22 " },
    { 118, "/2022", V::One, 21, false, 22, "Low Profile Roth 22 " },
    { 119, "/2022", V::One, 21, false, 22, "Sapphire MBT 22 " },
    { 120, "/2025", V::One, 21, false, 22, "Sapphire Roth 22 " },
    { 121, "/2025", V::One, 25, true, 22, "Tube Line MBT 22 " },
};

} // namespace

BracketPackLayout::BracketPackLayout(int libraryNumber)
{
    for (const PackRecord& pack : kPacks) {
        if (pack.number != libraryNumber)
            continue;
        m_number = pack.number;
        m_known = true;
        m_version = pack.version;
        m_setName = pack.setName;
        m_slot = pack.slot;
        m_modules = pack.modules;
        m_variants = pack.variants;
        m_invertedOnSecondMolarsOnly = pack.invertedOnSecondMolarsOnly;
    }
    // Without a record the counts stay zero and the arrays are not filled.
    if (!m_known)
        return;
    // Entries of one tooth are consecutive, so its first entry plus the variant finds any of them.
    // With rule One, tooth 8 starts at entry 7, because tooth 7 adds none.
    for (int tooth = 0; tooth < 32; ++tooth) {
        m_variantCount[tooth] = CountVariants(tooth);
        m_firstEntry[tooth] = m_entryCount;
        for (int variant = 0; variant < m_variantCount[tooth]; ++variant) {
            m_entryTooth[m_entryCount] = tooth;
            m_entryVariant[m_entryCount] = variant;
            ++m_entryCount;
        }
    }
    // A separate pass, since sharing looks up entries of other quadrants through the tables the
    // first pass fills.
    for (int entry = 0; entry < m_entryCount; ++entry)
        m_moduleOfEntry[entry] = ShareModule(m_entryTooth[entry], m_entryVariant[entry], entry);
}

int BracketPackLayout::ShareModule(int tooth, int variant, int entry) const
{
    if (entry < m_modules)
        return entry;
    // The same tooth in the other quadrant of the jaw, then on the same side of the other jaw, then
    // diagonally opposite.
    const int quadrant = GetQuadrant(tooth);
    // With quadrants 0 to 3 running upper right, upper left, lower left, lower right, quadrant 3
    // tries 2, then 0, then 1.
    const int partners[3] = { quadrant ^ 1, 3 - quadrant, quadrant ^ 2 };
    for (int partner : partners) {
        const int other = partner * 8 + tooth % 8;
        const int otherEntry = GetEntryIndex(other, variant);
        // A partner counts only if it owns its module. In pack 105 with 24 modules, entry 24 is
        // tooth 20, variant 1: tooth 28 has entry 33, which is too high, so tooth 12 with entry 15
        // supplies the module.
        if (otherEntry >= 0 && otherEntry < m_modules)
            return otherEntry;
    }
    // Keeps the result a valid module index when no partner qualifies.
    return entry % m_modules;
}

int BracketPackLayout::GetVariantCount(int tooth) const
{
    return m_known && tooth >= 0 && tooth <= 31 ? m_variantCount[tooth] : 0;
}

// Used only while the constructor fills the tables, after the variants rule is set and with teeth
// 0 to 31; it does no range check itself.
int BracketPackLayout::CountVariants(int tooth) const
{
    const int inQuadrant = GetToothInQuadrant(tooth);
    if (inQuadrant == 8)
        return 0;
    const bool premolar = inQuadrant == 4 || inQuadrant == 5;
    switch (m_variants) {
    case Variants::ThreeFrontTeeth:
        return inQuadrant <= 5 ? 3 : 1;
    case Variants::TwoPremolars:
        return premolar ? 2 : 1;
    case Variants::TwoPremolarsButLowerRight:
        return premolar && GetQuadrant(tooth) != 3 ? 2 : 1;
    case Variants::One:
        break;
    }
    return 1;
}

int BracketPackLayout::GetEntryIndex(int tooth, int variant) const
{
    // GetVariantCount gives 0 for a bad tooth, so this test also guards the array read below.
    if (variant < 0 || variant >= GetVariantCount(tooth))
        return -1;
    return m_firstEntry[tooth] + variant;
}

int BracketPackLayout::GetEntryCount() const { return m_entryCount; }

bool BracketPackLayout::GetEntry(int entry, int& tooth, int& variant) const
{
    if (entry < 0 || entry >= m_entryCount)
        return false;
    tooth = m_entryTooth[entry];
    variant = m_entryVariant[entry];
    return true;
}

int BracketPackLayout::GetCriticalPointCount(int module) const
{
    int tooth = 0, variant = 0;
    GetEntry(module, tooth, variant);
    if (HasTemplateTorques())
        return tooth == 21 ? 8 : 9; // the lower left first molar's tube has one point less
    // Cycles through 7 to 11 points by module number: module 4 gives 12 % 5 = 2, hence 9.
    return 7 + (module * 3) % 5;
}

bool BracketPackLayout::HasInvertedJig(int module) const
{
    int tooth = 0, variant = 0;
    GetEntry(module, tooth, variant);
    // For pack 121 this holds for modules 6, 13 and 20. Entry 27, the remaining second molar,
    // borrows module 20 and so has the inverted jig too.
    return !m_invertedOnSecondMolarsOnly || GetToothInQuadrant(tooth) == 7;
}

bool BracketPackLayout::HasCubeJig(int module) const
{
    int tooth = 0, variant = 0;
    GetEntry(module, tooth, variant);
    // Variant 2 is the low-torque one, which leaves the modules 36, 39, 53 and 56.
    return HasTemplateTorques() && !IsUpper(tooth) && GetToothInQuadrant(tooth) <= 2 && variant == 2;
}

} // namespace Zelk::BracketPacks
