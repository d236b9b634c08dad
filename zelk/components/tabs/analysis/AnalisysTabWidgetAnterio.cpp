// The Anterio page of the analysis tab: per jaw and segment (PC right canine and premolars, I the
// incisors, CP left canine and premolars) the space along the arch, the teeth width in it and the
// leeway, the build-up the canine-premolar sums call for, and the anterior ratio.
#include "zelk/components/tabs/analysis/AnalisysTabWidget.h"

#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/measurements/AnterioAnalyse.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <cmath>

namespace Zelk::Components {

namespace {

using Measurements::AnterioAnalyse;

constexpr int kJawValues = 13;

QString Number(float value) { return QLocale().toString(static_cast<double>(value), 'f', 1); }

// Every id the analysis reads must be measured or marked absent before it has numbers.
bool IsComplete(const AnterioAnalyse& analyse)
{
    for (unsigned id = 0; id <= 47; ++id)
        if (analyse.UsesToothMeasurement(id) && !analyse.IsToothMeasured(id))
            return false;
    return true;
}

} // namespace

void AnalisysTabWidget::CreateAnterioPage()
{
    QGridLayout* layout = nullptr;
    m_anterioPage = AddPage(layout, QMargins(5, 0, 5, 0), 2);
    QFont font;
    font.setPixelSize(10);
    auto label = [this, layout, &font](int row, int column, int columnSpan) {
        auto* text = new QLabel(m_anterioPage);
        text->setWordWrap(true);
        text->setFont(font);
        layout->addWidget(text, row, column, 1, columnSpan);
        m_anterio.labels.push_back(text);
    };
    auto plain = [this, layout](int row, int column) {
        auto* value = new QLineEdit(m_anterioPage);
        value->setReadOnly(true);
        value->setMaximumWidth(m_valueFieldMaximumWidth);
        layout->addWidget(value, row, column);
        m_anterio.values.push_back(value);
    };
    auto pointing = [this, layout](int row, int column, const std::vector<int>& ids) {
        MeasurementEdit* value = AddResultField(m_anterioPage, ids);
        value->setMaximumWidth(m_valueFieldMaximumWidth);
        layout->addWidget(value, row, column);
        m_anterio.values.push_back(value);
    };

    label(0, 0, 2);
    plain(0, 2);
    struct Jaw {
        int row;
        std::vector<int> space[3];
        std::vector<int> width[3];
    };
    const Jaw jaws[2] = {
        { 1, { { 44 }, { 34, 35 }, { 45 } }, { { 2, 3, 4 }, { 1, 0, 8, 9 }, { 10, 11, 12 } } },
        { 6, { { 47 }, { 40, 41 }, { 46 } }, { { 26, 27, 28 }, { 17, 16, 24, 25 }, { 18, 19, 20 } } },
    };
    for (const Jaw& jaw : jaws) {
        for (int column = 1; column <= 4; ++column)
            label(jaw.row, column, 1);
        label(jaw.row + 1, 0, 1);
        for (int segment = 0; segment < 3; ++segment)
            pointing(jaw.row + 1, segment + 1, jaw.space[segment]);
        plain(jaw.row + 1, 4);
        label(jaw.row + 2, 0, 1);
        for (int segment = 0; segment < 3; ++segment)
            pointing(jaw.row + 2, segment + 1, jaw.width[segment]);
        plain(jaw.row + 2, 4);
        label(jaw.row + 3, 0, 1);
        for (int column = 1; column <= 4; ++column)
            plain(jaw.row + 3, column);
        label(jaw.row + 4, 0, 4);
        plain(jaw.row + 4, 4);
    }
}

void AnalisysTabWidget::RetranslateAnterioPage()
{
    const QString unit = tr(" [mm]");
    const QString heads[4] = { tr("P-C") + unit, tr("I") + unit, tr("C-P") + unit, tr("Total") + unit };
    std::vector<QString> texts { tr("Anterio ratio [%]") };
    const QString jawTexts[2][3] = { { tr("Maxilla space"), tr("Teeth width"), tr("Maxilla leeway") },
        { tr("Mandible space"), tr("Teeth width"), tr("Mandible leeway") } };
    for (const auto& jaw : jawTexts) {
        texts.insert(texts.end(), std::begin(heads), std::end(heads));
        texts.insert(texts.end(), std::begin(jaw), std::end(jaw));
        texts.push_back(tr("Build up (+) / Stripping (-)"));
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        m_anterio.labels[i]->setText(texts[i]);
}

void AnalisysTabWidget::UpdateAnterioPage()
{
    auto* anterio = CurrentAnalysisAs<AnterioAnalyse>();
    if (!anterio)
        return;
    m_grid->setVisible(true);
    anterio->Calculate();

    // Incomplete inputs give no numbers; a ratio over six absent upper teeth has nothing to relate to.
    const bool complete = IsComplete(*anterio);
    float upperSix = 0.0f;
    for (unsigned id : { 0u, 1u, 2u, 8u, 9u, 10u })
        upperSix += anterio->GetToothMeasurementValue(id);
    m_anterio.values[0]->setText(
        complete && std::fabs(upperSix) > 0.000001f ? Number(anterio->anteriorRatio) : QStringLiteral("-"));
    const AnterioAnalyse::Jaw* jaws[2] = { &anterio->maxilla, &anterio->mandible };
    for (int j = 0; j < 2; ++j) {
        const AnterioAnalyse::Jaw& jaw = *jaws[j];
        // The teeth-width total is formed from the unformatted segment widths, as the other totals are.
        const float values[kJawValues] = { jaw.spacePC, jaw.spaceI, jaw.spaceCP, jaw.spaceTotal, jaw.widthPC,
            jaw.widthI, jaw.widthCP, jaw.widthPC + jaw.widthI + jaw.widthCP, jaw.differencePC, jaw.differenceI,
            jaw.differenceCP, jaw.differenceTotal, jaw.caninePremolarCorrection };
        for (int i = 0; i < kJawValues; ++i)
            m_anterio.values[static_cast<std::size_t>(1 + j * kJawValues + i)]->setText(
                complete ? Number(values[i]) : QStringLiteral("-"));
    }
}

} // namespace Zelk::Components
