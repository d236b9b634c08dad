/*
 * Runs one table of expectations over thirteen analyses: the name each reports, the tooth
 * measurement it starts with and the exact set of measurement ids it uses. The table holds the
 * analyses through the common Analyse pointer, so a single loop asks them all the same three
 * questions. Every analysis is built with a null argument, so these three queries must work
 * without it.
 */
#include "zelk/measurements/AnterioAnalyse.h"
#include "zelk/measurements/BoltonAnalyse.h"
#include "zelk/measurements/CracowAnalyse.h"
#include "zelk/measurements/KorkhausAnalyse.h"
#include "zelk/measurements/LundstromAnalyse.h"
#include "zelk/measurements/ModellAnalyse.h"
#include "zelk/measurements/PARIndexAnalyse.h"
#include "zelk/measurements/PontAnalyse.h"
#include "zelk/measurements/PopovithAnalyse.h"
#include "zelk/measurements/RusianAnalyse.h"
#include "zelk/measurements/SymetryAnalyse.h"
#include "zelk/measurements/TeethHeightsAnalyse.h"
#include "zelk/measurements/TonnAnalyse.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

using namespace Zelk::Measurements;

namespace {

// Expands closed ranges into single ids, both ends included: { 0, 1 } and { 8, 9 } give 0, 1, 8
// and 9. Overlapping ranges merge in the set.
std::set<unsigned> Ids(std::initializer_list<std::pair<unsigned, unsigned>> ranges)
{
    std::set<unsigned> ids;
    for (const auto& range : ranges)
        for (unsigned id = range.first; id <= range.second; ++id)
            ids.insert(id);
    return ids;
}

} // namespace

TEST(AnalyseTest, EachAnalysisReadsItsOwnToothMeasurements)
{
    struct Row {
        std::unique_ptr<Analyse> analyse;
        const wchar_t* name;
        int start;
        std::set<unsigned> ids;
    };
    // The start need not be the lowest id used: Teeth heights starts at 82 while its ids begin at
    // 76. Symetry and Modell use no ids, yet still report a start.
    Row rows[] = {
        { std::make_unique<BoltonAnalyse>(nullptr), L"Bolton", 6, Ids({ { 0, 31 } }) },
        { std::make_unique<TonnAnalyse>(nullptr), L"Tonn", 1, Ids({ { 0, 1 }, { 8, 9 }, { 16, 17 }, { 24, 25 } }) },
        { std::make_unique<AnterioAnalyse>(nullptr), L"Anterio", 4,
            Ids({ { 0, 4 }, { 8, 12 }, { 16, 20 }, { 24, 28 }, { 34, 35 }, { 40, 41 }, { 44, 47 } }) },
        { std::make_unique<LundstromAnalyse>(nullptr), L"Lundstrom", 5,
            Ids({ { 0, 5 }, { 8, 13 }, { 16, 21 }, { 24, 29 }, { 136, 147 } }) },
        { std::make_unique<PontAnalyse>(nullptr), L"Pont", 1, Ids({ { 0, 1 }, { 8, 9 }, { 48, 51 } }) },
        { std::make_unique<PopovithAnalyse>(nullptr), L"Popovich", 1, Ids({ { 16, 17 }, { 24, 25 }, { 44, 47 } }) },
        { std::make_unique<KorkhausAnalyse>(nullptr), L"Korkhaus", 1,
            Ids({ { 0, 1 }, { 8, 9 }, { 49, 50 }, { 52, 53 } }) },
        { std::make_unique<TeethHeightsAnalyse>(nullptr), L"Teeth heights", 82, Ids({ { 76, 107 } }) },
        { std::make_unique<SymetryAnalyse>(nullptr), L"Symetry", 0, {} },
        { std::make_unique<PARIndexAnalyse>(nullptr), L"PAR Index", 54, Ids({ { 54, 75 } }) },
        { std::make_unique<CracowAnalyse>(nullptr), L"Cracow analyse", 120, Ids({ { 120, 127 } }) },
        { std::make_unique<RusianAnalyse>(nullptr), L"\u0410\u043d\u0430\u043b\u0438\u0437 \u041c\u0413\u041c\u0421\u0423", 108,
            Ids({ { 108, 119 } }) },
        { std::make_unique<ModellAnalyse>(nullptr), L"Modell", 128, {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name, row.name + wcslen(row.name)));
        EXPECT_EQ(row.analyse->GetName(), row.name);
        EXPECT_EQ(row.analyse->GetStartToothMeasurement(), row.start);
        // Runs past 147, the highest id in the table, so an id that is wrongly claimed fails as
        // well as one that is missing.
        for (unsigned id = 0; id < 200; ++id)
            EXPECT_EQ(row.analyse->UsesToothMeasurement(id), row.ids.count(id) == 1) << "id " << id;
    }
}
