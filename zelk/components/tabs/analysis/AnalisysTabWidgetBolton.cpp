// The Bolton page of the analysis tab: the partial (six anterior teeth) and entire (twelve teeth)
// index of each jaw pair with its norm, the sums and the sums the other jaw calls for, and a verdict.
#include "zelk/components/tabs/analysis/AnalisysTabWidget.h"

#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/measurements/BoltonAnalyse.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace Zelk::Components {

namespace {

using Measurements::BoltonAnalyse;

// Teeth 11-13, 21-23 and 31-33, 41-43; then the twelve of each jaw from first molar to first molar.
const std::vector<int> kUpperSix { 0, 1, 2, 8, 9, 10 };
// The ids count eight per quadrant outwards from the midline, so 16 to 18 are teeth 31 to 33 and
// 24 to 26 are teeth 41 to 43. Ids 19 to 23 in between belong to teeth further back and must stay
// out of the six.
const std::vector<int> kLowerSix { 16, 17, 18, 24, 25, 26 };
// Each quadrant gives its first six ids. Ids 6, 7, 14 and 15, the second and third molars, are
// left out, as are 22, 23, 30 and 31 below.
const std::vector<int> kUpperTwelve { 0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13 };
const std::vector<int> kLowerTwelve { 16, 17, 18, 19, 20, 21, 24, 25, 26, 27, 28, 29 };

// Works on a copy of the first list, so the shared constants stay unchanged; an index field needs
// the teeth of both jaws at once.
std::vector<int> Joined(const std::vector<int>& a, const std::vector<int>& b)
{
    std::vector<int> all(a);
    all.insert(all.end(), b.begin(), b.end());
    return all;
}

// Uses the user's locale, so the decimal sign on this page may be a comma, whereas the printed
// report keeps a point.
QString Number(float value) { return QLocale().toString(static_cast<double>(value), 'f', 1); }

} // namespace

// Fills captions and values in step, block by block and three per block, so an entry's index is
// block * 3 + column. RetranslateBoltonPage and UpdateBoltonPage rely on that order: block 4,
// column 1 is entry 13, the expected mandible sum of the entire analysis.
void AnalisysTabWidget::CreateBoltonPage()
{
    // AddPage hands the page's layout back through this pointer, which is why it may start as
    // null.
    QGridLayout* layout = nullptr;
    m_boltonPage = AddPage(layout, QMargins(9, 9, 9, 9), -1);
    layout->setSpacing(-1);
    QFont normal;
    normal.setPixelSize(10);
    QFont bold = normal;
    bold.setWeight(75);

    // Each block: an index row, then one row per jaw; the first column's fields point at their teeth.
    const std::vector<int> sources[6] = { Joined(kUpperSix, kLowerSix), kUpperSix, kLowerSix,
        Joined(kUpperTwelve, kLowerTwelve), kUpperTwelve, kLowerTwelve };
    // A block takes two grid rows, the caption and the value below it. The jump from 4 to 7 leaves
    // row 6 free for the separator, and the last block ends on row 12, above the verdict on row
    // 13.
    const int captionRows[6] = { 0, 2, 4, 7, 9, 11 };
    for (int block = 0; block < 6; ++block) {
        const int row = captionRows[block];
        // Each of the three columns covers two grid columns: the caption spans both, the value and
        // its unit take one each. That makes the six columns the separator and the verdict span.
        for (int column = 0; column < 3; ++column) {
            auto* caption = new QLabel(m_boltonPage);
            caption->setWordWrap(true);
            caption->setFont(column == 0 && (row == 0 || row == 7) ? bold : normal);
            layout->addWidget(caption, row, column * 2, 1, 2);
            m_bolton.captions.push_back(caption);

            QLineEdit* value = nullptr;
            // Only the measured value in the first column is tied to tooth ids. The expected value
            // and the deviation are derived, so they are plain read-only fields.
            if (column == 0) {
                value = AddResultField(m_boltonPage, sources[block]);
            } else {
                value = new QLineEdit(m_boltonPage);
                value->setReadOnly(true);
            }
            // Wide enough for an index above 100 %, which a 35-pixel field showed without its first
            // digit.
            value->setMinimumSize(std::max(35, value->fontMetrics().horizontalAdvance(QStringLiteral("-100.0")) + 12), 20);
            layout->addWidget(value, row + 1, column * 2);
            m_bolton.values.push_back(value);
            // Rows 0 and 7 hold the two indices, which are ratios; the other blocks hold sums of
            // widths.
            const bool percent = row == 0 || row == 7;
            auto* unit = new QLabel(percent ? tr("[%]") : tr("[mm]"), m_boltonPage);
            unit->setFont(normal);
            layout->addWidget(unit, row + 1, column * 2 + 1);
        }
    }
    auto* separator = new QWidget(m_boltonPage);
    separator->setStyleSheet(QStringLiteral("background-color: rgb(64, 64, 64);background-image: none;"));
    separator->setFixedSize(175, 1);
    layout->addWidget(separator, 6, 0, 1, 6, Qt::AlignHCenter);
    m_bolton.verdict = new QTextEdit(m_boltonPage);
    m_bolton.verdict->setReadOnly(true);
    layout->addWidget(m_bolton.verdict, 13, 0, 1, 6);
}

// The captions are created without text and get it here, so this has to run after CreateBoltonPage
// and again whenever the language changes. The texts follow the creation order of the captions.
void AnalisysTabWidget::RetranslateBoltonPage()
{
    const QString texts[18] = { tr("Partial index"), tr("Exp. index"), tr("Deviation"), tr("Maxilla"),
        tr("Exp. mandible"), tr("Deviation"), tr("Mandible"), tr("Exp. maxilla"), tr("Deviation"),
        tr("Entire index"), tr("Exp. index"), tr("Deviation"), tr("Maxilla"), tr("Exp. mandible"),
        tr("Deviation"), tr("Mandible"), tr("Exp. maxilla"), tr("Deviation") };
    for (int i = 0; i < 18; ++i)
        m_bolton.captions[static_cast<std::size_t>(i)]->setText(texts[i]);
}

void AnalisysTabWidget::UpdateBoltonPage()
{
    auto* bolton = CurrentAnalysisAs<BoltonAnalyse>();
    // With another kind of analysis selected the page keeps its contents and the grid's visibility
    // is left alone.
    if (!bolton)
        return;
    m_grid->setVisible(true);
    bolton->Calculate();

    // An index whose widths are not all measured or marked absent has no numbers: "-" and no verdict,
    // never sentences about zero sums.
    const bool partial = bolton->IsPartialComplete();
    // The two flags are independent: the six front teeth may be complete while premolars or molars
    // are still missing, and then only the partial half shows numbers.
    const bool entire = bolton->IsEntireComplete();
    // The order must match the captions. The deviation in a jaw's row belongs to the other jaw:
    // entry 3 is the maxilla sum, 4 the mandible expected from it and 5 the mandible's excess, to
    // be compared with the mandible sum in entry 6.
    const float values[18] = { bolton->GetPartialIndex(), bolton->GetPartialIndexExpected(),
        bolton->GetPartialIndexDeviation(), bolton->GetPartialMaxillaSum(), bolton->GetPartialMandibleExpected(),
        bolton->GetPartialMandibleExcess(), bolton->GetPartialMandibleSum(), bolton->GetPartialMaxillaExpected(),
        bolton->GetPartialMaxillaExcess(), bolton->GetEntireIndex(), bolton->GetEntireIndexExpected(),
        bolton->GetEntireIndexDeviation(), bolton->GetEntireMaxillaSum(), bolton->GetEntireMandibleExpected(),
        bolton->GetEntireMandibleExcess(), bolton->GetEntireMandibleSum(), bolton->GetEntireMaxillaExpected(),
        bolton->GetEntireMaxillaExcess() };
    for (int i = 0; i < 18; ++i) {
        // Entries 0 to 8 are the partial analysis, 9 to 17 the entire one.
        const bool complete = i < 9 ? partial : entire;
        m_bolton.values[static_cast<std::size_t>(i)]->setText(complete ? Number(values[i]) : QStringLiteral("-"));
    }

    // A sum smaller than the one the other jaw calls for is too small; an equal one counts as too big.
    auto sentence = [](float sum, float expected, float deviation, const QString& small, const QString& big) {
        // The words carry the direction, so the sign is dropped: a sum of 46.0 against an expected
        // 47.5 with a deviation of -1.5 reads "too small" and ends in 1.5 mm.
        return (sum < expected ? small : big) + QStringLiteral(" <b>") + Number(std::fabs(deviation))
            + QStringLiteral(" mm</b>");
    };
    QString html;
    if (partial) {
        html += tr("Partial analysis:") + QStringLiteral("<br/>")
            + sentence(bolton->GetPartialMaxillaSum(), bolton->GetPartialMaxillaExpected(),
                bolton->GetPartialMaxillaExcess(),
                tr("The sum of the <b>upper jaw is too small</b> relative to the width of the teeth on the lower jaw of"),
                tr("The sum of the <b>upper jaw is too big</b> relative to the width of the teeth on the lower jaw of"))
            + QStringLiteral("<br/><br/>")
            + sentence(bolton->GetPartialMandibleSum(), bolton->GetPartialMandibleExpected(),
                bolton->GetPartialMandibleExcess(),
                tr("The sum of the <b>lower jaw is too small</b> relative to the width of the teeth on the upper jaw of"),
                tr("The sum of the <b>lower jaw is too big</b> relative to the width of the teeth on the upper jaw of"));
    }
    if (entire) {
        // The blank line is wanted only between two parts; with the entire part alone the text
        // starts at the top.
        if (partial)
            html += QStringLiteral("<br/><br/>");
        html += tr("Entire analysis:") + QStringLiteral("<br/>")
            + sentence(bolton->GetEntireMaxillaSum(), bolton->GetEntireMaxillaExpected(),
                bolton->GetEntireMaxillaExcess(),
                tr("The sum of the <b>upper jaw is too small</b> relative to the total width of the teeth on the lower "
                   "jaw of"),
                tr("The sum of the <b>upper jaw is too big</b> relative to the total width of the teeth on the lower "
                   "jaw of"))
            + QStringLiteral("<br/><br/>")
            + sentence(bolton->GetEntireMandibleSum(), bolton->GetEntireMandibleExpected(),
                bolton->GetEntireMandibleExcess(),
                tr("The sum of the <b>lower jaw is too small</b> relative to the total width of the teeth on the upper "
                   "jaw of"),
                tr("The sum of the <b>lower jaw is too big</b> relative to the total width of the teeth on the upper "
                   "jaw of"));
    }
    // Set even when the text is empty, so that a verdict from an earlier state does not stay on
    // the page.
    m_bolton.verdict->setHtml(html);
}

} // namespace Zelk::Components
