/*
 * Answers catalogue questions about one bracket line by turning a tooth and variant into an entry
 * of the layout. Texts are stored per entry, while meshes are stored per module, so two brackets
 * may share a mesh and still have their own names and numbers. The constructor attaches the
 * modules to the embedded block and writes all texts; later queries only look them up. Torques
 * come from constant tables, chosen by whether the line is the template. Drawing alone reaches a
 * module for change, as its buffer is made on demand.
 */
#include "PasiveSL.h"

#include <cstdio>

namespace Zelk::BracketPacks {

namespace {

struct Torque {
    const char* name;
    float value;
};

// The template line's torque names and values per tooth in the quadrant (1 to 7) and variant. The
// value is its own table: a name is never read as a number.
const Torque kTemplateUpper[7][3] = {
    { { "+14", 14 }, { "+19 (HT)", 19 }, { "14 (LT)", 14 } },
    { { "+12", 12 }, { "+17 (HT)", 17 }, { "12 (LT)", 12 } },
    { { "-8 HK", -8 }, { "+11 HK (HT)", 11 }, { "-8 HK", -3 } },
    { { "-6 HK", -6 }, { "-6 HK (HT)", -6 }, { "-6 HK (LT)", -6 } },
    { { "-6 HK", -6 }, { "-6 HK (HT)", -6 }, { "-6 HK (LT)", -6 } },
    { { "-14", -10 }, { nullptr, 0 }, { nullptr, 0 } },
    { { "-14", -14 }, { nullptr, 0 }, { nullptr, 0 } },
};
// Indexed by tooth in the quadrant minus one, then variant. The null names stand for molar
// variants that the layout does not carry; they must stay unreachable, because building a
// std::string from null is undefined.
const Torque kTemplateLower[7][3] = {
    { { "-5", -5 }, { "0 (HT)", 0 }, { "-5 (LT)", -5 } },
    { { "-5", -5 }, { "0 (HT)", 0 }, { "-5 (LT)", -5 } },
    { { "-3 HK", -3 }, { "+12 HK (HT)", 12 }, { "0 HK (LT)", 0 } },
    { { "-12 HK", -16 }, { "-16 HK (HT)", -16 }, { "-16 HK (LT)", -16 } },
    { { "-16 HK", -21 }, { "-21 HK (HT)", -21 }, { "-21 HK (LT)", -21 } },
    { { "-25", -20 }, { nullptr, 0 }, { nullptr, 0 } },
    { { "-25", -20 }, { nullptr, 0 }, { nullptr, 0 } },
};

// The other lines: one prescription per jaw and tooth in the quadrant; a second (high-torque)
// premolar variant adds 5 degrees.
const float kUpperPrescription[7] = { 17, 10, -7, -7, -7, -14, -14 };
// Seven values suffice because third molars have no entries; callers check the entry before
// indexing.
const float kLowerPrescription[7] = { -6, -6, -6, -12, -17, -20, -10 };

// Canines and both premolars. The template names already contain the mark, so there this affects
// only the additional info.
bool HasHook(int inQuadrant) { return inQuadrant >= 3 && inQuadrant <= 5; }

// Puts a plus before positive values only: 17 gives "+17", -7 gives "-7" and 0 gives "0". The cast
// drops any fraction, which loses nothing while the tables hold whole degrees.
std::string SignedText(float value)
{
    char text[16];
    std::snprintf(text, sizeof(text), value > 0 ? "+%d" : "%d", static_cast<int>(value));
    return text;
}

// The order must match GetQuadrant, which numbers the quadrants 0 to 3 in this sequence.
const char* const kQuadrantNames[4] = { "UR", "UL", "LL", "LR" };
// Indexed by variant, like the letters below and the template columns: standard, high, low. A
// reordering in one place must be made in all of them.
const char* const kVariantClasses[3] = { "MED", "HIGH", "LOW" };
const char kVariantLetters[3] = { 'S', 'H', 'L' };

} // namespace

// The layout is declared before the vectors and so is ready when the body asks it for counts.
// Nothing is drawn here, so no OpenGL context is needed.
PasiveSL::PasiveSL(int libraryNumber, const std::uint32_t* meshBlock, std::size_t meshWords)
    : m_layout(libraryNumber)
{
    // Sized once and never grown, so pointers to modules stay good for the object's life. An
    // unknown library number still makes one module, but with no entries nothing leads to it.
    m_modules.resize(static_cast<std::size_t>(m_layout.GetModuleCount()));
    // A failed attach is not fatal: that module keeps empty tables, so its brackets have texts and
    // torques but count zero points and faces.
    for (std::size_t m = 0; m < m_modules.size(); ++m)
        m_modules[m].Attach(meshBlock, meshWords, static_cast<int>(m));
    const int entries = m_layout.GetEntryCount();
    m_catalogNumbers.reserve(static_cast<std::size_t>(entries));
    m_additionalInfos.reserve(static_cast<std::size_t>(entries));
    m_torqueNames.reserve(static_cast<std::size_t>(entries));
    const bool template_ = m_layout.HasTemplateTorques();
    // Each round appends one string to all three lists, which keeps a text's position equal to its
    // entry number.
    for (int e = 0; e < entries; ++e) {
        int tooth = 0, variant = 0;
        m_layout.GetEntry(e, tooth, variant);
        const int inQuadrant = BracketPackLayout::GetToothInQuadrant(tooth);
        const int quadrant = BracketPackLayout::GetQuadrant(tooth);
        // The two-digit tooth notation: quadrant 1 to 4, then position. Tooth 21 is in quadrant
        // index 2 at position 6, giving 36.
        const int fdi = (quadrant + 1) * 10 + inQuadrant;
        // Calling the query this early works because it needs only the layout and the constant
        // tables.
        const float value = GetTorkValue(tooth, variant);
        std::string name;
        if (template_) {
            name = (BracketPackLayout::IsUpper(tooth) ? kTemplateUpper : kTemplateLower)[inQuadrant - 1][variant].name;
        } else {
            // In pack 105, tooth 3 with variant 1 has -7 + 5 = -2 degrees and is named "-2 HK
            // (HT)".
            name = SignedText(value);
            if (HasHook(inQuadrant))
                name += " HK";
            if (variant == 1)
                name += " (HT)";
        }
        // The template's tooth 0, variant 1 gives "PSLH-2211"; tooth 3, variant 1 of pack 105
        // gives "B105H-2214". The digits after the dash are slot and tooth.
        char code[32];
        if (template_)
            std::snprintf(code, sizeof(code), "PSL%c-%d%d", kVariantLetters[variant], m_layout.GetSlot(), fdi);
        else
            std::snprintf(code, sizeof(code), "B%d%c-%d%d", libraryNumber, kVariantLetters[variant], m_layout.GetSlot(), fdi);
        char info[96];
        // The same bracket of pack 105 reads "Twin Bracket HIGH 022/UR4 HK,T-2". From position 6
        // on it is called a tube in every line, and the torque is the table value, not the name's
        // text.
        std::snprintf(info, sizeof(info), "%s %s 0%d/%s%d%s,T%d",
            inQuadrant >= 6 ? "Buccal Tube" : (template_ ? "Passive SL" : "Twin Bracket"), kVariantClasses[variant],
            m_layout.GetSlot(), kQuadrantNames[quadrant], inQuadrant, HasHook(inQuadrant) ? " HK" : "",
            static_cast<int>(value));
        m_catalogNumbers.emplace_back(code);
        m_additionalInfos.emplace_back(info);
        m_torqueNames.push_back(std::move(name));
    }
}

// Goes through two numbers: in pack 113, tooth 24 is entry 21, which is past the 21 modules and so
// borrows module 14 from tooth 16.
const BracketMeshModule* PasiveSL::FindModule(int tooth, int variant) const
{
    const int entry = m_layout.GetEntryIndex(tooth, variant);
    return entry < 0 ? nullptr : &m_modules[static_cast<std::size_t>(m_layout.GetModuleOfEntry(entry))];
}

// A bracket not carried counts as zero, so a loop up to the count never reaches the getters for
// it.
int PasiveSL::Count(int tooth, int variant, BracketMeshBlob::Table table) const
{
    const BracketMeshModule* module = FindModule(tooth, variant);
    return module ? module->GetCount(table) : 0;
}

// Repeats the lookup because FindModule gives a const module and Draw may have to build the
// buffer. Entries that share a module also share that buffer, so the first draw of either one
// builds it.
void PasiveSL::OGLR(int tooth, int variant)
{
    const int entry = m_layout.GetEntryIndex(tooth, variant);
    if (entry >= 0)
        m_modules[static_cast<std::size_t>(m_layout.GetModuleOfEntry(entry))].Draw();
}

int PasiveSL::GetNOCP(int tooth, int variant) const { return Count(tooth, variant, BracketMeshBlob::CriticalPoints); }

// Like the other point and face getters, leaves the outputs alone when the bracket is not carried.
void PasiveSL::GetCP(int tooth, int variant, unsigned index, float* x, float* y, float* z) const
{
    if (const BracketMeshModule* module = FindModule(tooth, variant))
        module->GetPoint(BracketMeshBlob::CriticalPoints, index, x, y, z);
}

int PasiveSL::GetNOBP(int tooth, int variant) const { return Count(tooth, variant, BracketMeshBlob::BodyPoints); }

void PasiveSL::GetBP(int tooth, int variant, unsigned index, float* x, float* y, float* z) const
{
    if (const BracketMeshModule* module = FindModule(tooth, variant))
        module->GetPoint(BracketMeshBlob::BodyPoints, index, x, y, z);
}

int PasiveSL::GetNOJP(int tooth, int variant) const { return Count(tooth, variant, BracketMeshBlob::JigPoints); }

void PasiveSL::GetJP(int tooth, int variant, unsigned index, float* x, float* y, float* z) const
{
    if (const BracketMeshModule* module = FindModule(tooth, variant))
        module->GetPoint(BracketMeshBlob::JigPoints, index, x, y, z);
}

int PasiveSL::GetNOJF(int tooth, int variant) const { return Count(tooth, variant, BracketMeshBlob::JigFaces); }

void PasiveSL::GetJF(int tooth, int variant, unsigned index, int* a, int* b, int* c) const
{
    if (const BracketMeshModule* module = FindModule(tooth, variant))
        module->GetFace(BracketMeshBlob::JigFaces, index, a, b, c);
}

bool PasiveSL::IsBracketAvalible(int tooth, int variant) const { return m_layout.GetEntryIndex(tooth, variant) >= 0; }

int PasiveSL::GetNumberOfAvalibleTorks(int tooth) const { return m_layout.GetVariantCount(tooth); }

// Indexed by entry, not by module, so a bracket with a borrowed mesh still gets its own name. The
// pointer stays good as long as this object.
const char* PasiveSL::GetNameOfTork(int tooth, int variant) const
{
    const int entry = m_layout.GetEntryIndex(tooth, variant);
    return entry < 0 ? m_unknownTork.c_str() : m_torqueNames[static_cast<std::size_t>(entry)].c_str();
}

const char* PasiveSL::GetCatalogNr(int tooth, int variant) const
{
    const int entry = m_layout.GetEntryIndex(tooth, variant);
    return entry < 0 ? m_unknownBracket.c_str() : m_catalogNumbers[static_cast<std::size_t>(entry)].c_str();
}

const char* PasiveSL::GetCatalogNrAdditonalInfo(int tooth, int variant) const
{
    const int entry = m_layout.GetEntryIndex(tooth, variant);
    return entry < 0 ? m_unknownBracket.c_str() : m_additionalInfos[static_cast<std::size_t>(entry)].c_str();
}

// Depends on the tooth index alone; the variant is ignored. Both sides of a jaw agree, and only
// the central incisors differ between jaws, with 4.75 above and 4.5 below. Positions 6 to 8 and
// indices outside 0 to 31 take the default.
float PasiveSL::GetDistansToEdge(int tooth, int) const
{
    switch (tooth) {
    case 0:
    case 8:
        return 4.75f;
    case 1:
    case 9:
    case 3:
    case 11:
    case 16:
    case 17:
    case 24:
    case 25:
    case 19:
    case 27:
        return 4.5f;
    case 2:
    case 10:
    case 18:
    case 26:
        return 5.0f;
    case 4:
    case 12:
    case 20:
    case 28:
        return 4.25f;
    default:
        return 2.0f;
    }
}

void PasiveSL::GetBF(int tooth, int variant, unsigned index, int* a, int* b, int* c) const
{
    if (const BracketMeshModule* module = FindModule(tooth, variant))
        module->GetFace(BracketMeshBlob::BodyFaces, index, a, b, c);
}

int PasiveSL::GetNOBF(int tooth, int variant) const { return Count(tooth, variant, BracketMeshBlob::BodyFaces); }

float PasiveSL::GetTorkValue(int tooth, int variant) const
{
    // Must come before the table reads: a third molar would index row 7 of 7, and an uncarried
    // variant could lie past the three columns.
    if (m_layout.GetEntryIndex(tooth, variant) < 0)
        return 0.0f;
    const int inQuadrant = BracketPackLayout::GetToothInQuadrant(tooth);
    const bool upper = BracketPackLayout::IsUpper(tooth);
    if (m_layout.HasTemplateTorques())
        return (upper ? kTemplateUpper : kTemplateLower)[inQuadrant - 1][variant].value;
    const float value = (upper ? kUpperPrescription : kLowerPrescription)[inQuadrant - 1];
    // In these lines only premolars have a variant 1: lower tooth 20 goes from -17 to -12.
    return variant == 1 ? value + 5.0f : value;
}

// The ranges include both ends, so 5 and 13 are accepted while 6 to 12 are refused. The test reads
// nothing of the line, so every library number gives the same answer.
bool PasiveSL::GetAcceptWire(int wire) const
{
    return (wire >= 1 && wire <= 5) || (wire >= 13 && wire <= 20) || (wire >= 27 && wire <= 38)
        || (wire >= 45 && wire <= 48) || (wire >= 55 && wire <= 66);
}

int PasiveSL::GetInvertedNOJP(int tooth, int variant) const
{
    return Count(tooth, variant, BracketMeshBlob::InvertedJigPoints);
}

int PasiveSL::GetInvertedNOJF(int tooth, int variant) const
{
    return Count(tooth, variant, BracketMeshBlob::InvertedJigFaces);
}

void PasiveSL::GetInvertedJP(int tooth, int variant, unsigned index, float* x, float* y, float* z) const
{
    if (const BracketMeshModule* module = FindModule(tooth, variant))
        module->GetPoint(BracketMeshBlob::InvertedJigPoints, index, x, y, z);
}

void PasiveSL::GetInvertedJF(int tooth, int variant, unsigned index, int* a, int* b, int* c) const
{
    if (const BracketMeshModule* module = FindModule(tooth, variant))
        module->GetFace(BracketMeshBlob::InvertedJigFaces, index, a, b, c);
}

// Faces decide, not points: an inverted jig with points but no faces would count as absent.
bool PasiveSL::IsInvertedJigIncluded(int tooth, int variant) const { return GetInvertedNOJF(tooth, variant) > 0; }

} // namespace Zelk::BracketPacks
