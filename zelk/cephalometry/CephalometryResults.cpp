/*
 * Turns the measurements of an analysis into table rows and writes these as HTML or tab-separated
 * text. ShownValue decides whether a value may appear and fetches it from the analysis; GetRows,
 * GetShownValue and GetHarmonyValues all go through it, so they agree for the same rule. GetTitles
 * heads both outputs, so its order must match the order in which GetRows adds cells.
 */
#include "zelk/cephalometry/CephalometryResults.h"

#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/cephalometry/CephalometryDifference.h"
#include "zelk/utils/HtmlTable.h"

#include <QCoreApplication>
#include <QLocale>

namespace Zelk::Cephalometry {

namespace {

constexpr int kHeadingTask = 7;

// The position in this list is the slot in HarmonyValues, so reordering it changes what readers of
// the slots get.
const wchar_t* const kHarmonySigns[kHarmonySignCount] = { L"SNA", L"NL-NSL", L"SNBa", L"ML-NSL", L"SNB", L"NL/ML" };

std::wstring Number(float value)
{
    // Uses the default locale, so 82.456 reads 82.46 or 82,46 depending on its decimal sign.
    return QLocale().toString(double(value), 'f', 2).toStdWString();
}

bool ShowsValue(int task, bool calibrated, CephalometryValueRule rule)
{
    // Tasks 4 and 5 are angles, which do not depend on the picture's scale, so they show without
    // calibration. Task 10 joins them under the Finished rule.
    if (calibrated || task == 4 || task == 5)
        return true;
    return rule == CephalometryValueRule::Finished && task == 10;
}

// The value as the table shows it; empty for "-".
MeasureValue ShownValue(const Cephalometry& analysis, const CephalometryFunction& f, bool calibrated,
    CephalometryValueRule rule)
{
    if (!ShowsValue(f.task, calibrated, rule))
        return std::nullopt;
    return analysis.GetFunctionValue(
        f.task, f.arguments[0], f.arguments[1], f.arguments[2], f.arguments[3], f.angle);
}

std::wstring Title(const char* text)
{
    // The English text is the lookup key within this context; without a translation it comes back
    // unchanged.
    return QCoreApplication::translate("CephalometryTabWidget", text).toStdWString();
}

} // namespace

std::optional<float> CephalometryResults::GetShownValue(
    const Cephalometry& analysis, const CephalometryFunction& function, bool calibrated, CephalometryValueRule rule)
{
    return ShownValue(analysis, function, calibrated, rule);
}

std::vector<std::wstring> CephalometryResults::GetTitles()
{
    return { Title("LP"), Title("Name"), Title("Sign"), Title("Unit"), Title("Value"), Title("Normal"),
        Title("Standart deviation"), Title("Difference") };
}

std::vector<CephalometryResultRow> CephalometryResults::GetRows(
    const Cephalometry& analysis, bool calibrated, CephalometryValueRule rule)
{
    const std::vector<CephalometryFunction>& functions = analysis.GetFunctions();
    std::vector<CephalometryResultRow> rows;
    rows.reserve(functions.size());
    for (std::size_t j = 0; j < functions.size(); ++j) {
        const CephalometryFunction& f = functions[j];
        CephalometryResultRow row;
        // Headings are counted too: a heading in first place is 1 and the measurement after it 2.
        row.cells.push_back(std::to_wstring(j + 1));
        row.cells.push_back(f.name);
        row.heading = f.task == kHeadingTask;
        // A heading row ends after number and name, so code reading the cells must not expect
        // eight of them.
        if (!row.heading) {
            const MeasureValue value = ShownValue(analysis, f, calibrated, rule);
            row.cells.push_back(f.sign);
            row.cells.push_back(Cephalometry::GetShownUnit(f.task));
            row.cells.push_back(value ? Number(*value) : std::wstring(L"-"));
            row.cells.push_back(Number(f.expected));
            row.cells.push_back(Number(f.deviation));
            // Without a value, value and difference both show a dash, while the normal and its
            // deviation still appear.
            row.cells.push_back(value ? GetDifferenceStars(*value, f.expected, f.deviation) : std::wstring(L"-"));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

HarmonyValues CephalometryResults::GetHarmonyValues(const Cephalometry& analysis, bool calibrated)
{
    HarmonyValues values;
    for (const CephalometryFunction& f : analysis.GetFunctions()) {
        if (f.task == kHeadingTask)
            continue;
        // A matching function without a showable value stores 0. If two functions carry the same
        // sign, the later one wins.
        for (int k = 0; k < kHarmonySignCount; ++k)
            if (f.sign == kHarmonySigns[k])
                values[std::size_t(k)]
                    = ShownValue(analysis, f, calibrated, CephalometryValueRule::Finished).value_or(0.0f);
    }
    return values;
}

void CephalometryResults::AppendHtml(const std::vector<CephalometryResultRow>& rows)
{
    Utils::HtmlTableBeginRow();
    for (const std::wstring& title : GetTitles())
        Utils::HtmlTableAddHeader(title);
    Utils::HtmlTableEndRow();
    for (const CephalometryResultRow& row : rows) {
        Utils::HtmlTableBeginRow();
        // The flag is set for the name cell of a heading row.
        for (std::size_t c = 0; c < row.cells.size(); ++c)
            Utils::HtmlTableAddCell(row.cells[c], row.heading && c == 1);
        Utils::HtmlTableEndRow();
    }
}

std::wstring CephalometryResults::GetText(const std::vector<CephalometryResultRow>& rows)
{
    std::wstring text;
    const auto appendRow = [&text](const std::vector<std::wstring>& cells) {
        // The break comes before the row and a tab follows each cell, so the text starts with a
        // line break and a heading reads break, 1, tab, name, tab.
        text += L'\n';
        for (const std::wstring& cell : cells)
            text += cell + L'\t';
    };
    appendRow(GetTitles());
    for (const CephalometryResultRow& row : rows)
        appendRow(row.cells);
    return text;
}

} // namespace Zelk::Cephalometry
