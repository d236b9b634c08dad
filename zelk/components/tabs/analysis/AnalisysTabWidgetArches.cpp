// The Korkhaus, Pont and Popovich pages of the analysis tab: a sum of incisor widths and, per jaw,
// measured arch lengths or widths beside those the sum leads one to expect. A value whose inputs
// are not all measured shows "-": the analyses read 0 for what they cannot compute.
#include "zelk/components/tabs/analysis/AnalisysTabWidget.h"

#include "zelk/components/tabs/analysis/ValuePageBuilder.h"
#include "zelk/measurements/KorkhausAnalyse.h"
#include "zelk/measurements/PontAnalyse.h"
#include "zelk/measurements/PopovithAnalyse.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>

namespace Zelk::Components {

namespace {

// Grid ids of the four upper incisors. The same list serves twice: as the ids the sum field paints
// in the grid when pointed at, and as the ids whose measurement state decides whether a page shows
// numbers, so a change here moves both together.
const std::vector<int> kUpperIncisors { 0, 1, 8, 9 };
const std::vector<int> kLowerIncisors { 16, 17, 24, 25 };

// Margins of the application's current style, read when a page is built; the Pont and Popovich
// pages use them, while the Korkhaus page sets fixed ones.
QMargins DefaultMargins()
{
    const QStyle* style = QApplication::style();
    return QMargins(style->pixelMetric(QStyle::PM_LayoutLeftMargin), style->pixelMetric(QStyle::PM_LayoutTopMargin),
        style->pixelMetric(QStyle::PM_LayoutRightMargin), style->pixelMetric(QStyle::PM_LayoutBottomMargin));
}

// The value, or "-" while one of the ids it depends on is not measured.
void Show(QLineEdit* field, const Measurements::Analyse& analyse, float value, std::vector<int> ids, int extra = -1)
{
    // The default of -1 means no further id; 0 is a real tooth id, hence the test for >= 0. The
    // list is taken by value so that this append leaves the shared incisor lists alone.
    if (extra >= 0)
        ids.push_back(extra);
    bool complete = true;
    for (int id : ids)
        complete = complete && analyse.IsToothMeasured(static_cast<unsigned>(id));
    // One decimal in the default locale's notation: 31.26 reads "31.3" with an English locale and
    // "31,3" with a German one.
    field->setText(complete ? QLocale().toString(static_cast<double>(value), 'f', 1) : QStringLiteral("-"));
}

// Pairs texts with labels purely by position, so each list must follow the order in which the
// page's Create method adds its labels. The shorter list ends the loop: a surplus label keeps its
// text and a surplus text is dropped.
void SetTexts(const std::vector<QLabel*>& labels, const std::vector<QString>& texts)
{
    for (std::size_t i = 0; i < labels.size() && i < texts.size(); ++i)
        labels[i]->setText(texts[i]);
}

// Per jaw: a bold heading with the three column heads in its row, then two rows of measured,
// expected and deviation. Pont and Popovich share it.
void BuildJawRows(ValuePageBuilder& b, int firstRow, const int measuredIds[2])
{
    // A call adds six labels (heading, three column heads, two row names) and six value fields
    // (measured, expected, deviation for each row) and takes three grid rows. The Retranslate and
    // Update methods count on exactly this order.
    b.Label(firstRow, 0, 1, true);
    for (int column = 1; column <= 3; ++column)
        b.Label(firstRow, column);
    for (int r = 0; r < 2; ++r) {
        b.Label(firstRow + 1 + r, 0);
        // Only the measured field points at the grid, at the single id of its row; the expected
        // and deviation fields carry no ids.
        b.Result(firstRow + 1 + r, 1, { measuredIds[r] });
        b.Value(firstRow + 1 + r, 2);
        b.Value(firstRow + 1 + r, 3);
    }
}

} // namespace

void AnalisysTabWidget::CreateKorkhausPage()
{
    // The builder fills m_korkhaus in call order, which makes the order of the calls below part of
    // the contract: seven value fields, v[0] the sum, v[1] to v[3] the upper jaw and v[4] to v[6]
    // the lower.
    ValuePageBuilder b(*this, m_korkhausPage, m_korkhaus, QMargins(5, 0, 5, 0), 2);
    b.Label(0, 0, 2);
    b.Result(0, 2, kUpperIncisors);
    b.Gap(1, 0);
    for (int column = 1; column <= 3; ++column)
        b.Label(2, column);
    b.Label(3, 0, 1, true);
    b.Result(3, 1, { 53 });
    b.Value(3, 2);
    b.Value(3, 3);
    b.Spacer(4, 0, 1, 5);
    b.Separator(5, 4);
    b.Spacer(6, 0, 1, 5);
    for (int column = 1; column <= 3; ++column)
        b.Label(7, column);
    b.Label(8, 0, 1, true);
    b.Result(8, 1, { 52 });
    b.Value(8, 2);
    b.Value(8, 3);
}

void AnalisysTabWidget::RetranslateKorkhausPage()
{
    const QString mm = tr(" [mm]");
    const QString heads[3] = { tr("Measured"), tr("Expected"), tr("Deviation") };
    // Nine texts for the nine labels: the sum, then for each jaw the column heads before the jaw
    // name, because here the heads sit one row above it.
    SetTexts(m_korkhaus.labels,
        { tr("Upper incisors sum") + mm, heads[0], heads[1], heads[2], tr("Maxilla") + mm, heads[0], heads[1],
            heads[2], tr("Mandible") + mm });
}

void AnalisysTabWidget::UpdateKorkhausPage()
{
    auto* korkhaus = CurrentAnalysisAs<Measurements::KorkhausAnalyse>();
    // Null without a scene or while another kind of analysis is current; the fields then keep what
    // they last showed.
    if (!korkhaus)
        return;
    m_grid->setVisible(true);
    korkhaus->Calculate();
    const auto& v = m_korkhaus.values;
    const auto& I = kUpperIncisors;
    Show(v[0], *korkhaus, korkhaus->incisorSum, I);
    // The measured length also waits for the incisors: with 53 measured but incisor 8 missing,
    // v[1] to v[3] all read "-". With the incisors complete and 53 missing, only the expected
    // length in v[2] appears.
    Show(v[1], *korkhaus, korkhaus->upperLength, I, 53);
    Show(v[2], *korkhaus, korkhaus->expectedUpperLength, I);
    Show(v[3], *korkhaus, korkhaus->upperDeviation, I, 53);
    Show(v[4], *korkhaus, korkhaus->lowerLength, I, 52);
    Show(v[5], *korkhaus, korkhaus->expectedLowerLength, I);
    Show(v[6], *korkhaus, korkhaus->lowerDeviation, I, 52);
}

void AnalisysTabWidget::CreatePontPage()
{
    ValuePageBuilder b(*this, m_pontPage, m_pont, DefaultMargins(), 2);
    b.Label(0, 0, 2);
    b.Result(0, 2, kUpperIncisors);
    b.Gap(1, 0);
    // Anterior id first, then posterior, to match the row names; in the upper jaw that is 49
    // before 48, in the lower 50 before 51.
    const int upper[2] = { 49, 48 };
    BuildJawRows(b, 2, upper);
    b.Spacer(5, 0, 1, 5);
    b.Separator(6, 4);
    b.Spacer(7, 0, 1, 5);
    const int lower[2] = { 50, 51 };
    BuildJawRows(b, 8, lower);
}

void AnalisysTabWidget::RetranslatePontPage()
{
    const QString mm = tr(" [mm]");
    const QString heads[3] = { tr("Measured"), tr("Expected"), tr("Deviation") };
    const QString rows[2] = { tr("Anterior width"), tr("Posterior width") };
    // The jaw name comes before the column heads, unlike on the Korkhaus page, since BuildJawRows
    // adds the heading first.
    SetTexts(m_pont.labels,
        { tr("Upper incisors sum") + mm, tr("Maxilla") + mm, heads[0], heads[1], heads[2], rows[0], rows[1],
            tr("Mandible") + mm, heads[0], heads[1], heads[2], rows[0], rows[1] });
}

void AnalisysTabWidget::UpdatePontPage()
{
    auto* pont = CurrentAnalysisAs<Measurements::PontAnalyse>();
    if (!pont)
        return;
    m_grid->setVisible(true);
    pont->Calculate();
    const auto& v = m_pont.values;
    const auto& I = kUpperIncisors;
    Show(v[0], *pont, pont->incisorSum, I);
    Show(v[1], *pont, pont->upperAnteriorWidth, I, 49);
    Show(v[2], *pont, pont->expectedAnteriorWidth, I);
    Show(v[3], *pont, pont->upperAnteriorDeviation, I, 49);
    Show(v[4], *pont, pont->upperPosteriorWidth, I, 48);
    Show(v[5], *pont, pont->expectedPosteriorWidth, I);
    Show(v[6], *pont, pont->upperPosteriorDeviation, I, 48);
    Show(v[7], *pont, pont->lowerAnteriorWidth, I, 50);
    // Both jaws are compared with the same expected widths, so v[8] repeats v[2] and v[11] repeats
    // v[5].
    Show(v[8], *pont, pont->expectedAnteriorWidth, I);
    Show(v[9], *pont, pont->lowerAnteriorDeviation, I, 50);
    Show(v[10], *pont, pont->lowerPosteriorWidth, I, 51);
    Show(v[11], *pont, pont->expectedPosteriorWidth, I);
    Show(v[12], *pont, pont->lowerPosteriorDeviation, I, 51);
}

void AnalisysTabWidget::CreatePopovithPage()
{
    ValuePageBuilder b(*this, m_popovithPage, m_popovith, DefaultMargins(), 2);
    b.Label(0, 0, 2);
    b.Result(0, 2, kLowerIncisors);
    b.Gap(2, 0);
    const int upper[2] = { 44, 45 };
    BuildJawRows(b, 3, upper);
    b.Spacer(6, 0, 1, 5);
    b.Separator(7, 4);
    b.Spacer(8, 0, 1, 5);
    // Right side first, then left: the ids run 47, 46 here but 44, 45 in the upper jaw. Swapping
    // them would make the fields point at the opposite side's measurement.
    const int lower[2] = { 47, 46 };
    BuildJawRows(b, 9, lower);
}

void AnalisysTabWidget::RetranslatePopovithPage()
{
    const QString mm = tr(" [mm]");
    const QString heads[3] = { tr("Measured"), tr("Expected"), tr("Deviation") };
    const QString rows[2] = { tr("Right side"), tr("Left side") };
    SetTexts(m_popovith.labels,
        { tr("Lower incisors sum") + mm, tr("Maxilla") + mm, heads[0], heads[1], heads[2], rows[0], rows[1],
            tr("Mandible") + mm, heads[0], heads[1], heads[2], rows[0], rows[1] });
}

void AnalisysTabWidget::UpdatePopovithPage()
{
    auto* popovith = CurrentAnalysisAs<Measurements::PopovithAnalyse>();
    if (!popovith)
        return;
    m_grid->setVisible(true);
    popovith->Calculate();
    const auto& v = m_popovith.values;
    const auto& I = kLowerIncisors;
    Show(v[0], *popovith, popovith->incisorSum, I);
    Show(v[1], *popovith, popovith->upperRight, I, 44);
    // One expected segment per jaw serves both sides, so v[2] and v[5] are equal, as are v[8] and
    // v[11]; it needs only the lower incisors, for the upper jaw too.
    Show(v[2], *popovith, popovith->expectedUpperSegment, I);
    Show(v[3], *popovith, popovith->upperRightDeviation, I, 44);
    Show(v[4], *popovith, popovith->upperLeft, I, 45);
    Show(v[5], *popovith, popovith->expectedUpperSegment, I);
    Show(v[6], *popovith, popovith->upperLeftDeviation, I, 45);
    Show(v[7], *popovith, popovith->lowerRight, I, 47);
    Show(v[8], *popovith, popovith->expectedLowerSegment, I);
    Show(v[9], *popovith, popovith->lowerRightDeviation, I, 47);
    Show(v[10], *popovith, popovith->lowerLeft, I, 46);
    Show(v[11], *popovith, popovith->expectedLowerSegment, I);
    Show(v[12], *popovith, popovith->lowerLeftDeviation, I, 46);
}

} // namespace Zelk::Components
