// The arch-diagram program's Bolton figures against the planning program's Bolton analysis: one
// table of tooth widths, both give the same indices and the same corrections that meet the norms.
#include "programs/Byx/BoltonReport.h"
#include "programs/Byx/ProjectRecord.h"
#include "zelk/measurements/BoltonAnalyse.h"

#include "support/ToothTableScene.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The analysis' tooth id of an FDI number of the first six teeth of a quadrant.
unsigned AnalysisId(int tooth) { return unsigned((tooth / 10 - 1) * 8 + (tooth % 10 - 1)); }

struct WidthCase {
    const char* what;
    std::map<int, float> widths; // FDI -> mm; a tooth not listed is absent
    std::map<int, float> planned; // the program's planned change, part of the width
};

} // namespace

TEST(BoltonCrossCheckTest, BothProgramsGiveTheSameIndicesAndCorrections)
{
    const std::map<int, float> typical = {{11, 8.6f}, {12, 6.7f}, {13, 7.8f}, {14, 7.1f}, {15, 6.6f}, {16, 10.3f},
        {21, 8.5f}, {22, 6.6f}, {23, 7.9f}, {24, 7.0f}, {25, 6.7f}, {26, 10.2f}, {31, 5.4f}, {32, 5.9f}, {33, 6.9f},
        {34, 7.1f}, {35, 7.2f}, {36, 11.1f}, {41, 5.3f}, {42, 6.0f}, {43, 6.8f}, {44, 7.0f}, {45, 7.3f}, {46, 11.0f}};
    std::map<int, float> wideLower = typical;
    for (int tooth : {31, 32, 33, 41, 42, 43})
        wideLower[tooth] += 0.9f;
    std::map<int, float> withoutCanine = typical;
    withoutCanine.erase(13);
    std::map<int, float> lowerOnly;
    for (const auto& [tooth, width] : typical)
        if (tooth > 30)
            lowerOnly[tooth] = width;
    const WidthCase cases[] = {
        {"typical widths", typical, {}},
        {"lower anterior teeth too wide", wideLower, {}},
        {"an upper canine absent", withoutCanine, {}},
        {"planned changes count in the width", typical, {{11, -0.4f}, {21, -0.4f}, {36, 0.5f}}},
        {"no upper widths", lowerOnly, {}},
    };
    for (const WidthCase& c : cases) {
        Byx::ProjectRecord record;
        ZelkTest::TableScene scene;
        for (int quadrant : {10, 20, 30, 40})
            for (int k = 1; k <= 6; ++k) {
                const int tooth = quadrant + k;
                const auto width = c.widths.find(tooth);
                const auto change = c.planned.find(tooth);
                const float planned = change == c.planned.end() ? 0.f : change->second;
                if (width == c.widths.end()) {
                    scene.SetAbsent(AnalysisId(tooth));
                    continue;
                }
                record.dente[std::size_t(tooth)].mis = width->second;
                record.dente[std::size_t(tooth)].var = planned;
                record.dente[std::size_t(tooth)].enabled = 1;
                scene.SetWidth(AnalysisId(tooth), width->second + planned);
            }
        Zelk::Measurements::BoltonAnalyse analysis(&scene);
        analysis.Calculate();
        ASSERT_TRUE(analysis.IsCalculated()) << c.what;
        const Byx::BoltonIndices own = Byx::BoltonReport::Indices(record);
        // The program rounds to one decimal.
        constexpr double kRounding = 0.05 + 1e-4;
        EXPECT_NEAR(own.tbi, analysis.GetEntireIndex(), kRounding) << c.what;
        EXPECT_NEAR(own.abi, analysis.GetPartialIndex(), kRounding) << c.what;
        if (analysis.GetEntireMaxillaSum() == 0.f) {
            EXPECT_EQ(own.tbi, 0.0) << c.what;
            EXPECT_EQ(own.xt, 0.0) << c.what;
            continue;
        }
        // The upper change meets the norm by reaching the expected upper sum; the lower likewise.
        EXPECT_NEAR(own.xt, -analysis.GetEntireMaxillaExcess(), kRounding) << c.what;
        EXPECT_NEAR(own.yt, -analysis.GetEntireMandibleExcess(), kRounding) << c.what;
        EXPECT_NEAR(own.xa, -analysis.GetPartialMaxillaExcess(), kRounding) << c.what;
        EXPECT_NEAR(own.ya, -analysis.GetPartialMandibleExcess(), kRounding) << c.what;
    }
}
