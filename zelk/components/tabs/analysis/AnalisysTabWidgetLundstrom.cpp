// The Lundstrom page of the analysis tab: per jaw the space of six two-tooth segments against the
// widths of their teeth, the sums of either side and the arch discrepancy. While it is current the
// grid's twelve segment fields measure the Lundstrom segments in place of the general ones.
#include "zelk/components/tabs/analysis/AnalisysTabWidget.h"

#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/components/tabs/analysis/ValuePageBuilder.h"
#include "zelk/measurements/LundstromAnalyse.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace Zelk::Components {

namespace {

constexpr int kSegmentIds = 32;
constexpr int kLundstromIds = 136;
constexpr int kSegmentCount = 12;

// Per field, upper S1 to S6 then lower S1 to S6: its Lundstrom measurement and its two teeth. S1 is
// the patient's right in both jaws, as the analysis counts, so the lower ids run backwards.
const std::vector<int> kSegmentSources[kSegmentCount] = {
    { 136, 5, 4 }, { 137, 3, 2 }, { 138, 0, 1 }, { 139, 8, 9 }, { 140, 10, 11 }, { 141, 13, 12 },
    { 147, 28, 29 }, { 146, 26, 27 }, { 145, 24, 25 }, { 144, 17, 16 }, { 143, 19, 18 }, { 142, 21, 20 },
};

QString Number(float value) { return QLocale().toString(static_cast<double>(value), 'f', 2); }

} // namespace

void AnalisysTabWidget::CreateLundstromPage()
{
    ValuePageBuilder b(*this, m_lundstromPage, m_lundstrom, QMargins(5, 0, 5, 0), 2);
    b.GetLayout()->setVerticalSpacing(3);
    for (int jaw = 0; jaw < 2; ++jaw) {
        const int top = jaw * 9;
        b.Label(top, 0, 4, true);
        for (int half = 0; half < 2; ++half) {
            const int row = top + 1 + half * 2;
            for (int column = 0; column < 4; ++column)
                b.Label(row, column);
            for (int s = 0; s < 3; ++s)
                b.Result(row + 1, s, kSegmentSources[jaw * 6 + half * 3 + s]);
            b.Value(row + 1, 3);
        }
        b.Label(top + 5, 0, 3);
        b.Value(top + 5, 3);
        if (jaw == 0) {
            b.Spacer(6, 0, 1, 5, 4, 1000);
            b.Separator(7, 4);
            b.Spacer(8, 0, 1, 5, 4, 1000);
        }
    }
}

void AnalisysTabWidget::RetranslateLundstromPage()
{
    const QString mm = tr(" [mm]");
    const QString heads[2] = { tr("Maxilla discrepancy") + mm, tr("Mandible discrepancy") + mm };
    std::vector<QString> texts;
    for (const QString& head : heads) {
        texts.push_back(head);
        for (const QString& text : { tr("S1"), tr("S2"), tr("S3"), tr("Sum"), tr("S4"), tr("S5"), tr("S6"), tr("Sum") })
            texts.push_back(text);
        texts.push_back(tr("Arch discrepancy"));
    }
    for (std::size_t i = 0; i < m_lundstrom.labels.size() && i < texts.size(); ++i)
        m_lundstrom.labels[i]->setText(texts[i]);
}

void AnalisysTabWidget::UpdateLundstromPage()
{
    if (!CurrentScene())
        return;
    auto* lundstrom = CurrentAnalysisAs<Measurements::LundstromAnalyse>();
    // The grid's segment fields carry the segments of the analysis that is current.
    const int from = lundstrom ? kSegmentIds : kLundstromIds;
    const int to = lundstrom ? kLundstromIds : kSegmentIds;
    for (int k = 0; k < kSegmentCount; ++k)
        if (MeasurementEdit* field = FindGridField(from + k))
            field->SetId(to + k);
    if (!lundstrom)
        return;
    m_grid->setVisible(true);
    lundstrom->Calculate();
    const float* jaws[2] = { lundstrom->maxilla, lundstrom->mandible };
    const float sums[2][2] = { { lundstrom->GetMaxillaRightSum(), lundstrom->GetMaxillaLeftSum() },
        { lundstrom->GetMandibleRightSum(), lundstrom->GetMandibleLeftSum() } };
    const float arches[2] = { lundstrom->maxillaDiscrepancy, lundstrom->mandibleDiscrepancy };
    // Per jaw: S1, S2, S3, sum, S4, S5, S6, sum, arch.
    std::size_t i = 0;
    for (int jaw = 0; jaw < 2; ++jaw) {
        for (int half = 0; half < 2; ++half) {
            for (int s = 0; s < 3; ++s)
                m_lundstrom.values[i++]->setText(Number(jaws[jaw][half * 3 + s]));
            m_lundstrom.values[i++]->setText(Number(sums[jaw][half]));
        }
        m_lundstrom.values[i++]->setText(Number(arches[jaw]));
    }
}

} // namespace Zelk::Components
