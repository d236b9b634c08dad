/*
 * Builds the wire tables of both jaws from the stored centre lines. The constructor runs Fill once
 * for each jaw, and Fill turns every row of the static tables into a WireForm of its own. Forms
 * that share a stored list still get separate copies of the points.
 */
#include "WireSet.h"

#include "WireFormData.h"

#include "zelk/math/Matrix.h"

namespace Zelk::WirePacks {

namespace {

struct StoredForm {
    int id;
    const float* pairs;
    int count;
    const char* name;
};

// Taking the array by reference keeps its length in the type: 224 floats give 112 points. A plain
// pointer would not compile here.
template <std::size_t N>
constexpr int PairCount(const float (&)[N])
{
    return static_cast<int>(N / 2);
}

// The form 304 is the form 302 of its jaw in the other alloy; 300 serves both jaws.
const StoredForm kMaxilla[] = {
    { 300, kForm300, PairCount(kForm300), "Natural Arch Form - Thermal NAF" },
    { 301, kForm301Upper, PairCount(kForm301Upper), "Tapered Arch Form - Thermal Upr TAF" },
    { 302, kForm302Upper, PairCount(kForm302Upper), "Ovoid Arch Large - Thermal Upr OVL" },
    { 303, kForm303Upper, PairCount(kForm303Upper), "Square Arch Form - Steel Upr SQF" },
    { 304, kForm302Upper, PairCount(kForm302Upper), "Ovoid Arch Large - Steel Upr OVL" },
};
// Fill accepts exactly five rows, so adding or removing one means changing its parameter too.
const StoredForm kMandible[] = {
    { 300, kForm300, PairCount(kForm300), "Natural Arch Form - Thermal NAF" },
    { 301, kForm301Lower, PairCount(kForm301Lower), "Tapered Arch Form - Thermal Lwr TAF" },
    { 302, kForm302Lower, PairCount(kForm302Lower), "Ovoid Arch Large - Thermal Lwr OVL" },
    { 303, kForm303Lower, PairCount(kForm303Lower), "Square Arch Form - Steel Lwr SQF" },
    { 304, kForm302Lower, PairCount(kForm302Lower), "Ovoid Arch Large - Steel Lwr OVL" },
};

// Stored lists open toward +X; turning by 90 degrees about Z makes them open toward +Y.
void Fill(std::map<int, std::unique_ptr<WireForm>>& table, const StoredForm (&forms)[5])
{
    Math::Matrix turn;
    turn.RotateZ(90.0f);
    for (const StoredForm& stored : forms) {
        auto form = std::make_unique<WireForm>();
        form->points.reserve(static_cast<std::size_t>(stored.count));
        for (int i = 0; i < stored.count; ++i)
            form->points.push_back(Math::Point(stored.pairs[2 * i], stored.pairs[2 * i + 1], 0.0f) * turn);
        form->name = stored.name;
        // The map keeps the first form of an ID, so a second row with the same ID would be dropped
        // without notice.
        table.emplace(stored.id, std::move(form));
    }
}

} // namespace

WireSet::WireSet()
{
    Fill(m_maxilla, kMaxilla);
    Fill(m_mandible, kMandible);
}

} // namespace Zelk::WirePacks
