#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Zelk::Cephalometry {

class Cephalometry;
struct CephalometryFunction;

// One row of the printed results table: number, name, sign, unit, value, norm, deviation and
// stars; a heading has the first two only.
struct CephalometryResultRow {
    std::vector<std::wstring> cells;
    bool heading = false;
};

// Which measures show a value on an uncalibrated picture: the finished table also shows signed
// angles, the comparison of two tracings only the plain angles.
enum class CephalometryValueRule { Finished, Compare };

// The six signs of the harmony box, in the chart's order.
constexpr int kHarmonySignCount = 6;
using HarmonyValues = std::array<std::optional<float>, kHarmonySignCount>;

class CephalometryResults {
public:
    // The translated column titles.
    static std::vector<std::wstring> GetTitles();
    // One row per measure of the analysis in list order, numbered from 1; numbers in the system's
    // locale with two decimals, "-" where the picture's calibration gives no value.
    static std::vector<CephalometryResultRow> GetRows(
        const Cephalometry& analysis, bool calibrated, CephalometryValueRule rule);
    // The value a row shows for the measure; empty for "-", where the picture's calibration gives
    // none or the measure cannot be taken.
    static std::optional<float> GetShownValue(const Cephalometry& analysis, const CephalometryFunction& function,
        bool calibrated, CephalometryValueRule rule);
    // The shown values (0 for "-") of the measures signed "SNA", "NL-NSL", "SNBa", "ML-NSL", "SNB" and
    // "NL/ML", a later measure of a sign replacing an earlier one; empty for a sign the analysis lacks.
    static HarmonyValues GetHarmonyValues(const Cephalometry& analysis, bool calibrated);

    // Appends the rows to the process-wide HTML table: a header row of the titles, then the rows.
    static void AppendHtml(const std::vector<CephalometryResultRow>& rows);
    // The table of one analysis as the tab-separated text file holds it: each row on a new line,
    // each cell ended by a tab, the header row first.
    static std::wstring GetText(const std::vector<CephalometryResultRow>& rows);
};

} // namespace Zelk::Cephalometry
