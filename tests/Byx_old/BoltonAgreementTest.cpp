// The three programs' Bolton indices from one width table: this program's window, the newer
// arch-diagram program's report and the planning program's analysis.
#include "programs/Byx/BoltonReport.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx_old/stages/ArchPlacement.h"
#include "programs/Byx_old/case/TextTable.h"
#include "programs/Byx_old/windows/BoltonWindow.h"
#include "zelk/measurements/BoltonAnalyse.h"

#include "support/ToothTableScene.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <map>

namespace {

// The tooth index 1..14 of an FDI number in its arch: 17 ... 11, 21 ... 27 (47 ... 41, 31 ... 37).
int BoltonToothIndex(int fdi)
{
    // Traced: 17 gives 8 - 7 = 1, 11 gives 7, 21 gives 7 + 1 = 8 and 27 gives 14, and the lower
    // arch runs the same way from 47 to 37. Third molars would land on 0 and 15, so sixteen places
    // hold a whole arch.
    const int quadrant = fdi / 10, k = fdi % 10;
    return quadrant == 1 || quadrant == 4 ? 8 - k : 7 + k;
}

unsigned BoltonAnalysisId(int fdi)
{
    // Zero-based with eight ids to a quadrant: 11 becomes 0, 21 becomes 8 and 47 becomes 3 * 8 + 6
    // = 30.
    return unsigned((fdi / 10 - 1) * 8 + (fdi % 10 - 1));
}

// A label that isn't found reads as empty text, so a renamed label fails the comparison instead of
// dereferencing null.
QString BoltonShown(const QDialog& window, const char* name)
{
    const auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QString();
}

} // namespace

TEST(ByxOldBoltonAgreementTest, TheThreeProgramsGiveTheSameIndices)
{
    ByxOld::TextTable::SetOffset(0);
    const std::map<int, double> typical = { { 11, 8.6 }, { 12, 6.7 }, { 13, 7.8 }, { 14, 7.1 }, { 15, 6.6 }, { 16, 10.3 }, { 17, 9.9 },
        { 21, 8.5 }, { 22, 6.6 }, { 23, 7.9 }, { 24, 7.0 }, { 25, 6.7 }, { 26, 10.2 }, { 27, 9.8 }, { 31, 5.4 }, { 32, 5.9 },
        { 33, 6.9 }, { 34, 7.1 }, { 35, 7.2 }, { 36, 11.1 }, { 37, 10.4 }, { 41, 5.3 }, { 42, 6.0 }, { 43, 6.8 }, { 44, 7.0 },
        { 45, 7.3 }, { 46, 11.0 }, { 47, 10.5 } };
    std::map<int, double> wideLower = typical, withoutCanine = typical, lowerOnly;
    // Six teeth gain 0.9 each, 5.4 together, which lifts the lower anterior sum from 36.3 to 41.7
    // against an unchanged 46.1 above.
    for (int fdi : { 31, 32, 33, 41, 42, 43 })
        wideLower[fdi] += 0.9;
    // A width of 0 stands for a missing tooth in these tables; the loop below turns it into an
    // absent tooth for the scene.
    withoutCanine[13] = 0;
    for (const auto& [fdi, width] : typical)
        lowerOnly[fdi] = fdi > 30 ? width : 0;
    const std::pair<const char*, std::map<int, double>> cases[] = { { "typical widths", typical },
        { "lower anterior teeth too wide", wideLower }, { "an upper canine absent", withoutCanine }, { "no upper widths", lowerOnly } };
    for (const auto& [what, widths] : cases) {
        Byx::ProjectRecord record;
        ZelkTest::TableScene scene;
        // Braces zero every place, and 0 and 15 stay zero because the tables stop at the second
        // molars. Those molars do reach these arrays, at 1 and 14, but not the record or the
        // scene.
        std::array<double, 16> upper {}, lower {};
        for (const auto& [fdi, width] : widths) {
            (fdi < 30 ? upper : lower)[static_cast<size_t>(BoltonToothIndex(fdi))] = width;
            if (fdi % 10 == 7)
                continue; // second molars are in no index
            record.dente[static_cast<size_t>(fdi)].mis = static_cast<float>(width);
            // An absent tooth stays enabled here with width 0, whereas the scene is told of the
            // absence outright.
            record.dente[static_cast<size_t>(fdi)].enabled = 1;
            if (width == 0)
                scene.SetAbsent(BoltonAnalysisId(fdi));
            else
                scene.SetWidth(BoltonAnalysisId(fdi), static_cast<float>(width));
        }
        ByxOld::BoltonWindow window(ByxOld::ArchPlacement::Sums(upper, lower), QString());
        const Byx::BoltonIndices byx = Byx::BoltonReport::Indices(record);
        Zelk::Measurements::BoltonAnalyse analysis(&scene);
        analysis.Calculate();
        ASSERT_TRUE(analysis.IsCalculated()) << what;
        // Without upper widths the ratios have no divisor. The window then shows a dash and the
        // report gives 0, so the numeric comparisons are skipped.
        if (analysis.GetEntireMaxillaSum() == 0.f) {
            EXPECT_EQ(BoltonShown(window, "Label2_5"), QStringLiteral("-")) << what;
            EXPECT_EQ(BoltonShown(window, "Label2_0"), QStringLiteral("-")) << what;
            EXPECT_EQ(byx.tbi, 0.0) << what;
            continue;
        }
        // Compared as text, so the window and the report must agree after rounding to one decimal.
        EXPECT_EQ(BoltonShown(window, "Label2_5"), QString::number(byx.tbi, 'f', 1)) << what;
        EXPECT_EQ(BoltonShown(window, "Label2_0"), QString::number(byx.abi, 'f', 1)) << what;
        // The shown text is rounded to one decimal and can be off by 0.05 at most: 91.34 shows as
        // 91.3. The extra 1e-4 leaves room for float arithmetic in the analysis.
        EXPECT_NEAR(BoltonShown(window, "Label2_5").toDouble(), analysis.GetEntireIndex(), 0.05 + 1e-4) << what;
        EXPECT_NEAR(BoltonShown(window, "Label2_0").toDouble(), analysis.GetPartialIndex(), 0.05 + 1e-4) << what;
    }
}
