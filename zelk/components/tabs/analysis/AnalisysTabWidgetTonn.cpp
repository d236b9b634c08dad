// The Tonn page of the analysis tab (the incisor-width ratio of the jaws against the norm 74 and
// the sums each jaw calls for in the other) and the teeth heights page, whose fields are the grid's.
#include "zelk/components/tabs/analysis/AnalisysTabWidget.h"

#include "zelk/components/tabs/analysis/ValuePageBuilder.h"
#include "zelk/measurements/TeethHeightsAnalyse.h"
#include "zelk/measurements/TonnAnalyse.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>

namespace Zelk::Components {

namespace {

QString Number(float value) { return QLocale().toString(static_cast<double>(value), 'f', 1); }

} // namespace

// Retranslate and Update reach the labels and values by index, so the order of the calls here has
// to match the order of the arrays there: nine labels, and eight values with the two results
// counted among them.
void AnalisysTabWidget::CreateTonnPage()
{
    const QStyle* style = QApplication::style();
    const QMargins margins(style->pixelMetric(QStyle::PM_LayoutLeftMargin), style->pixelMetric(QStyle::PM_LayoutTopMargin),
        style->pixelMetric(QStyle::PM_LayoutRightMargin), style->pixelMetric(QStyle::PM_LayoutBottomMargin));
    ValuePageBuilder b(*this, m_tonnPage, m_tonn, margins, -1);
    b.Label(0, 0, 2);
    b.Value(0, 2);
    b.Label(1, 0, 2);
    b.Value(1, 2);
    b.Spacer(2, 0, 1, 10, 4, 1000);
    for (int column = 1; column <= 3; ++column)
        b.Label(3, column);
    b.Label(4, 0);
    b.Result(4, 1, { 0, 1, 2, 8, 9, 10 });
    b.Value(4, 2);
    b.Value(4, 3);
    b.Label(5, 0);
    b.Result(5, 1, { 16, 17, 18, 24, 25, 26 });
    b.Value(5, 2);
    b.Value(5, 3);
    b.Spacer(6, 0, 1, 10, 4, 1000);
    b.Label(7, 0, 3);
    b.Label(8, 0, 3);
}

void AnalisysTabWidget::RetranslateTonnPage()
{
    const QString mm = tr(" [mm]");
    // In the order of the Label calls in CreateTonnPage. The loop runs over the labels, so a label
    // added there needs its text at the same place here, or the index runs past this array.
    const QString texts[] = { tr("Measured index [%]"), tr("Expected index [%]"), tr("Measured") + mm,
        tr("Expected") + mm, tr("Deviation") + mm, tr("Upper incisors sum"), tr("Lower incisors sum"), tr("Excess (+)"),
        tr("Lack (-)") };
    for (std::size_t i = 0; i < m_tonn.labels.size(); ++i)
        m_tonn.labels[i]->setText(texts[i]);
}

// Does nothing unless the Tonn analysis is the current one. Calculate has to run before the
// results are read below.
void AnalisysTabWidget::UpdateTonnPage()
{
    auto* tonn = CurrentAnalysisAs<Measurements::TonnAnalyse>();
    if (!tonn)
        return;
    m_grid->setVisible(true);
    tonn->Calculate();
    // The analysis computes nothing until all eight incisors are measured; the norm stands alone.
    bool complete = true;
    for (unsigned id : { 0u, 1u, 8u, 9u, 16u, 17u, 24u, 25u })
        complete = complete && tonn->IsToothMeasured(id);
    // In the order of the page's value fields. The deviations are measured minus expected, so an
    // excess is positive: 32.0 against 31.2 gives 0.8.
    const float values[8] = { tonn->ratio, tonn->norm, tonn->upperSum, tonn->expectedUpperSum,
        tonn->upperSum - tonn->expectedUpperSum, tonn->lowerSum, tonn->expectedLowerSum,
        tonn->lowerSum - tonn->expectedLowerSum };
    // One unmeasured incisor turns seven fields into "-", while index 1, the norm, keeps its
    // number.
    for (int i = 0; i < 8; ++i)
        m_tonn.values[static_cast<std::size_t>(i)]->setText(
            complete || i == 1 ? Number(values[i]) : QStringLiteral("-"));
}

// The page is added without fields of its own, so the layout that AddPage hands back isn't used
// further.
void AnalisysTabWidget::CreateTeethHeightsPage()
{
    QGridLayout* layout = nullptr;
    m_teethHeightsPage = AddPage(layout, QMargins(5, 0, 5, 0), 2);
}

// Nothing is computed here; the page just needs the grid to be visible while its analysis is
// current.
void AnalisysTabWidget::UpdateTeethHeightsPage()
{
    if (CurrentAnalysisAs<const Measurements::TeethHeightsAnalyse>())
        m_grid->setVisible(true);
}

} // namespace Zelk::Components
