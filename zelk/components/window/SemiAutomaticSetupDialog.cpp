/*
 * Measures both arches once while the dialog is being built, shows the results as fixed labels,
 * and on Start writes them into the scene together with accepting the library choice. Values and
 * their measured flags lie in two parallel arrays of eight, upper arch first and four slots per
 * jaw. Row 0 of both combo boxes is a prompt, so a library's row is one more than its place in
 * m_libraries. Start refuses to go on until both boxes have left that prompt.
 */
#include "zelk/components/window/SemiAutomaticSetupDialog.h"

#include "zelk/arches/Arch.h"
#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/geometry/SceneArches.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/math/PointFunctions.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/measurements/MeasurementScene.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace Zelk::Components {

namespace {

// The tooth measurements the arches are read from, upper jaw first.
struct JawIds {
    // palate supplies a direction, width66 serves both as a width and as the molar line, and
    // reference supplies only its first point.
    unsigned palate, width33, width66, reference;
};
constexpr JawIds kJaws[2] = { { 120, 121, 122, 126 }, { 123, 124, 125, 127 } };

// Positions of the value slots: contour length, width 3-3, width 6-6, height; upper then lower.
enum Slot { kLength, kWidth33, kWidth66, kHeight, kPerJaw };

// Folds "not there" and "not fully placed" into one null result, so that callers need a single
// test.
const Measurements::Measurement* Complete(Geometry::Geometry& scene, unsigned id)
{
    const Measurements::Measurement* m = Geometry::MeasurementsOf(&scene)->GetToothMeasurement(id);
    return m && m->IsComplete() ? m : nullptr;
}

// No value when the measurement is missing or incomplete.
std::optional<float> ValueOf(Geometry::Geometry& scene, unsigned id)
{
    const Measurements::Measurement* m = Complete(scene, id);
    if (!m)
        return std::nullopt;
    return Geometry::MeasurementsOf(&scene)->GetMeasurementValue(*m);
}

// Returns a default point when the measurement is not complete. The result does not tell that case
// apart, so HeightOf checks all its measurements before it asks for points.
Math::Point PointOf(Geometry::Geometry& scene, unsigned id, int index)
{
    Math::Point p;
    if (const Measurements::Measurement* m = Complete(scene, id))
        Geometry::MeasurementsOf(&scene)->GetMeasurementPointPosition(*m, index, p);
    return p;
}

// The distance from the reference point to where the line from it along the palate direction meets
// the molar line, all laid flat onto z = 0; no value when a measurement is missing or the two lines
// run side by side.
std::optional<float> HeightOf(Geometry::Geometry& scene, const JawIds& ids)
{
    if (!Complete(scene, ids.reference) || !Complete(scene, ids.palate) || !Complete(scene, ids.width66))
        return std::nullopt;
    const Math::Point r = PointOf(scene, ids.reference, 0);
    // The second point only fixes the direction; its distance from r does not matter. Example: r =
    // (0, 5) and palate points (0, 10) and (0, 0) give a line from (0, 5) through (0, 15). With
    // molar points (-20, 35) and (20, 35) the crossing is (0, 35) and the height 30.
    const Math::Point palate[2] = { r, r + (PointOf(scene, ids.palate, 0) - PointOf(scene, ids.palate, 1)) };
    const Math::Point molar[2] = { PointOf(scene, ids.width66, 0), PointOf(scene, ids.width66, 1) };
    Math::Point crossing = r;
    if (!Math::IntersectLinesXY(palate, molar, crossing))
        return std::nullopt;
    // Only x and y enter the distance, to match the flat intersection; a difference in z between
    // the points adds nothing.
    return static_cast<float>(std::hypot(double(crossing.x) - r.x, double(crossing.y) - r.y));
}

// The length that remains after both clipped ends are taken off: 120 with clippings of 3 and 4
// gives 113. A jaw without an arch counts as 0.
float ContourLengthOf(const Arches::Arch* arch)
{
    if (!arch)
        return 0.0f;
    return arch->GetLength() - arch->Parameters.BeginClipping - arch->Parameters.EndClipping;
}

} // namespace

SemiAutomaticSetupDialog::SemiAutomaticSetupDialog(Geometry::Geometry* scene, QWidget* parent)
    : QDialog(parent)
    , m_scene(scene)
{
    setWindowTitle(tr("Semi automatic setup settings"));
    setModal(true);
    setWindowModality(Qt::WindowModal);
    setMinimumSize(400, 400);
    // Must come before the labels are made, because their texts are composed once from m_values
    // and m_measured and not refreshed later.
    MeasureArches();

    auto* main = new QVBoxLayout(this);
    const QString upperTexts[kPerJaw] = { tr("Current contour length: "), tr("Current width 3-3: "),
        tr("Current width 6-6: "), tr("Current height: ") };
    const QString lowerTexts[kPerJaw] = { tr("Current length: "), tr("Current width 3-3: "), tr("Current width 6-6: "),
        tr("Current height: ") };
    QComboBox* combos[2] = {};
    for (int jaw = 0; jaw < 2; ++jaw) {
        auto* group = new QGroupBox(jaw == 0 ? tr("Upper arch") : tr("Lower arch"), this);
        auto* column = new QVBoxLayout(group);
        for (int slot = 0; slot < kPerJaw; ++slot) {
            // Same layout as in MeasureArches: the lower width 6-6 is 1 * 4 + 2 = 6.
            const int index = jaw * kPerJaw + slot;
            const QString& text = jaw == 0 ? upperTexts[slot] : lowerTexts[slot];
            // A value that could not be measured reads "-"; it is stored as 0.
            const QString value = m_measured[index] ? QString::number(double(m_values[index]), 'f', 2) : QStringLiteral("-");
            m_labels[index] = new QLabel(text + value, group);
            column->addWidget(m_labels[index]);
        }
        combos[jaw] = new QComboBox(group);
        column->addWidget(combos[jaw]);
        main->addWidget(group);
    }
    m_upperCombo = combos[0];
    m_lowerCombo = combos[1];
    m_startButton = new QPushButton(tr("Start"), this);
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    main->addWidget(m_startButton);
    main->addWidget(m_cancelButton);

    for (QComboBox* combo : combos) {
        combo->clear();
        combo->addItem(tr("Select brackets library"));
    }
    for (const int number : Brackets::BracketCatalogue::GetLibraryNumbers()) {
        // Pushed in the same pass that adds the rows, which keeps m_libraries in row order.
        // OkButtonClickedSlot relies on this when it turns a row into a library number.
        m_libraries.push_back(number);
        const QString text = QString::fromUtf8(Brackets::BracketCatalogue::GetLibraryName(number).c_str())
            + QLatin1Char(' ') + QString::fromUtf8(Brackets::BracketCatalogue::GetLibraryVersion(number).c_str());
        for (QComboBox* combo : combos)
            combo->addItem(text);
    }
    // Connected after the boxes are filled, so adding the first row, which makes it current, does
    // not call BracketsChange. The link runs one way: the lower box can be changed alone, but the
    // next change of the upper one overwrites it.
    connect(m_upperCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &SemiAutomaticSetupDialog::BracketsChange);
    connect(m_startButton, &QPushButton::clicked, this, &SemiAutomaticSetupDialog::OkButtonClickedSlot);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Without a scene the arrays keep their initial state, all zeros marked as measured. With one, a
// missing measurement stores 0 and clears its flag, which is how the labels tell it from a real
// zero.
void SemiAutomaticSetupDialog::MeasureArches()
{
    if (!m_scene)
        return;
    const Arches::Arch* arches[2]
        = { Geometry::ArchesOf(*m_scene).GetUpperArch(), Geometry::ArchesOf(*m_scene).GetLowerArch() };
    for (int jaw = 0; jaw < 2; ++jaw) {
        float* v = m_values + jaw * kPerJaw;
        v[kLength] = ContourLengthOf(arches[jaw]);
        bool* measured = m_measured + jaw * kPerJaw;
        const std::optional<float> found[] = { ValueOf(*m_scene, kJaws[jaw].width33),
            ValueOf(*m_scene, kJaws[jaw].width66), HeightOf(*m_scene, kJaws[jaw]) };
        // Pairs with found by position: found[0] belongs to kWidth33, found[1] to kWidth66 and
        // found[2] to kHeight. A change to one list needs the same change in the other.
        const Slot places[] = { kWidth33, kWidth66, kHeight };
        for (int i = 0; i < 3; ++i) {
            v[places[i]] = found[i].value_or(0.0f);
            measured[places[i]] = found[i].has_value();
        }
    }
}

// The row number can be passed on unchanged because both boxes are filled with the same rows.
// Going back to the prompt in the upper box resets the lower one too.
void SemiAutomaticSetupDialog::BracketsChange(int nState) { m_lowerCombo->setCurrentIndex(nState); }

void SemiAutomaticSetupDialog::OkButtonClickedSlot()
{
    // Covers the prompt at row 0 and the -1 of a box without a selection. Both boxes are tested
    // before anything is stored, so a refused Start changes neither the library ids nor the scene.
    if (m_upperCombo->currentIndex() <= 0) {
        QMessageBox::information(this, tr("Brackets"), tr("Please select bracket set for upper arch"));
        return;
    }
    if (m_lowerCombo->currentIndex() <= 0) {
        QMessageBox::information(this, tr("Brackets"), tr("Please select bracket set for lower arch"));
        return;
    }
    // Takes off the prompt row: row 3 is m_libraries[2].
    m_upperLibrary = m_libraries[static_cast<std::size_t>(m_upperCombo->currentIndex() - 1)];
    m_lowerLibrary = m_libraries[static_cast<std::size_t>(m_lowerCombo->currentIndex() - 1)];
    if (m_scene) {
        // Stored upper and lower lengths and widths first, the two heights last.
        const float* v = m_values;
        // Reorders m_values, whose heights sit at 3 and 7: the stored sequence is slots 0, 1, 2,
        // 4, 5, 6, 3, 7. The target must have room for eight values.
        const float stored[8] = { v[kLength], v[kWidth33], v[kWidth66], v[kPerJaw + kLength],
            v[kPerJaw + kWidth33], v[kPerJaw + kWidth66], v[kHeight], v[kPerJaw + kHeight] };
        std::copy(std::begin(stored), std::end(stored),
            Geometry::ArchesOf(*m_scene).GetBeforeSetupLengths().begin());
    }
    accept();
}

} // namespace Zelk::Components
