/*
 * Copies what the aligner report needs out of a scene into a plain struct and turns raw numbers
 * into printable ones. CollectAlignerReportData walks the chart teeth for their movement per step,
 * takes the limits and the distance rows, then builds the 32 table rows. While a row measures
 * intrusion the scene's set-up step is switched, and it is put back as the row is finished. The
 * two functions at the end are plain arithmetic, used when the report is drawn.
 */
#include "zelk/components/tabs/aligners/AlignerReportData.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/SetupStepState.h"
#include "zelk/geometry/TeethMovementRanges.h"
#include "zelk/geometry/ToothStageRecords.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/ToothCodes.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace Zelk::Components {

namespace {

bool IsChartTooth(int fdi) { return Math::IsFdiTooth(fdi) && fdi % 10 != 8; }

// Sets the scene's set-up step to the final layout for as long as it lives.
class FinalStep {
public:
    explicit FinalStep(Geometry::Geometry& scene)
        : m_scene(scene)
        , m_kept(Geometry::ParametersOf(scene).GetSetupStepState())
    {
        // m_kept has been filled by the initialiser list, so the old state is saved before it is
        // overwritten here. The slider step is passed on unchanged.
        Geometry::ParametersOf(scene).StoreSetupStepState({ 1000, 1000, m_kept.sliderStep });
    }
    ~FinalStep() { Geometry::ParametersOf(m_scene).StoreSetupStepState(m_kept); }
    FinalStep(const FinalStep&) = delete;
    FinalStep& operator=(const FinalStep&) = delete;

private:
    Geometry::Geometry& m_scene;
    Geometry::SetupStepState m_kept;
};

AlignerReportData::TableRow MakeTableRow(Geometry::Geometry& scene, int index)
{
    const int fdi = Math::FdiOfToothIndex(index);
    const int type = Math::ToothTypeOfFdi(fdi);
    AlignerReportData::TableRow row;
    row.tooth = QString::number(fdi);
    const Geometry::GeometryObject* tooth = Geometry::ItemsOf(scene).GetGeometryObjectOfType(type);
    if (!tooth) {
        row.displacement = row.rotation = row.intrusionExtrusion = QStringLiteral("-");
        return row;
    }
    // Every tooth, bracketed or not: one without bracket points is measured on its own surface.
    float displacement = 0.0f;
    float cosine = 1.0f;
    const int step = 1000;
    Geometry::GetToothMovementBetweenSteps(scene, &type, &step, &step, &displacement, &cosine);
    // Rounding can push a cosine just past 1, where acos gives NaN, so it is clamped first. A
    // cosine of 0.5 comes out as about 60 degrees.
    const float degrees = std::acos(std::clamp(cosine, -1.0f, 1.0f)) * 180.0f / Math::kPiTo4PlacesF;
    row.displacement = QLocale().toString(static_cast<double>(displacement), 'f', 2);
    row.rotation = QLocale().toString(static_cast<double>(degrees), 'f', 2);
    // Holds the final step until the function returns; it has to stand before
    // GetExtrusionIntrusion, which is given no step of its own.
    FinalStep final(scene);
    Geometry::MeasuringOf(scene).GetExtrusionIntrusion(tooth, row.intrusionExtrusion, true);
    // A tooth without any bracket record has no axis to measure along.
    if (row.intrusionExtrusion.isEmpty())
        row.intrusionExtrusion = QCoreApplication::translate("Geometry", "not measured");
    return row;
}

} // namespace

const AlignerReportData::Tooth* AlignerReportData::Find(int fdi) const
{
    const auto found = teeth.find(fdi);
    return found != teeth.end() && found->second.present ? &found->second : nullptr;
}

const Geometry::ToothDistances* AlignerReportData::FindRow(int step) const
{
    const auto found = std::find_if(distanceRows.begin(), distanceRows.end(),
        [step](const Geometry::ToothDistances& row) { return row.id == step; });
    return found == distanceRows.end() ? nullptr : &*found;
}

AlignerReportData CollectAlignerReportData(Geometry::Geometry& scene)
{
    AlignerReportData data;
    for (int fdi = 11; fdi <= 47; ++fdi) {
        if (!IsChartTooth(fdi))
            continue;
        // The entry is made before the checks, so an absent tooth stays in the map with present
        // false. Find therefore tests that flag as well as the key.
        AlignerReportData::Tooth& entry = data.teeth[fdi];
        const Geometry::GeometryObject* tooth
            = Geometry::ItemsOf(scene).GetGeometryObjectOfType(Math::ToothTypeOfFdi(fdi));
        if (!tooth || tooth->IsAttachment() || !Geometry::GeometryObjectTypes::IsToothType(static_cast<int>(tooth->GetType())))
            continue;
        const Geometry::MoveableParameters& p = tooth->GetMoveableParameters();
        entry.present = true;
        entry.stageCount = static_cast<int>(p.alignerMatrices.size());
        if (Geometry::AreToothStagesOutOfStep(*tooth)) {
            // A fresh staging or a loaded file: the records are made from the positions here, by the
            // rule that fills them, since the report must not write into the scene.
            std::vector<Math::Matrix> placements;
            for (const auto& position : p.alignerMatrices)
                placements.push_back(position.second);
            Geometry::ComputeToothStepMovements(
                Geometry::GetToothMovementPoints(scene, *tooth), placements, entry.translations, entry.rotations);
        } else {
            for (const auto& step : p.alignerValuesA)
                entry.translations.push_back(step.second);
            for (const auto& step : p.alignerValuesB)
                entry.rotations.push_back(step.second);
            // The drawing code reads both lists with one index, bounded by translations.size(), so
            // rotations is padded with 0 or cut to the same length.
            entry.rotations.resize(entry.translations.size(), 0.0f);
        }
        entry.attachments = static_cast<int>(tooth->GetObjectParameters().attachments.size());
        int& maximum = Math::IsLowerJawFdiTooth(fdi) ? data.lowerMaximum : data.upperMaximum;
        maximum = std::max(maximum, entry.stageCount);
    }
    const Geometry::GeometryParameters& parameters = Geometry::ParametersOf(scene).GetParameters();
    data.maxMove = parameters.alignerParameters[0];
    data.maxRotation = parameters.alignerParameters[1];
    data.distanceRows = parameters.setupDistances.initialRows;
    for (int index = 0; index < 32; ++index)
        data.table[static_cast<std::size_t>(index)] = MakeTableRow(scene, index);
    return data;
}

float AlignerStrippingValue(float distance)
{
    const float tenths = distance * 10.0f;
    // The cast cuts towards zero, so taking off 0.5 first rounds an overlap to the nearest tenth:
    // -0.27 becomes -2.7, -3.2, then -3, and 0.3 is returned. -0.04 becomes -0.9 and is cut to 0.
    // A gap of 0.3 becomes 2, then -0.2, and ends as 0.
    const int truncated = static_cast<int>(static_cast<double>(tenths) - 0.5);
    const float value = -static_cast<float>(truncated / 10.0);
    return value > 0.0f ? value : 0.0f;
}

double AlignerMovementRatio(float translation, float rotation, float maxMove, float maxRotation)
{
    // The larger share counts: 0.2 of 0.25 mm is 0.8 and 1 of 2 degrees is 0.5, so the step uses
    // 0.8. Both limits are divisors and must not be 0.
    const float r = std::max(translation / maxMove, rotation / maxRotation);
    const double whole = std::floor(static_cast<double>(r));
    // The part after the point is cut to hundredths; the added 0.05 lets a value a hair under a
    // hundredth still reach it. 1.237 gives 23.75, cut to 23, so 1.23.
    return std::floor((static_cast<double>(r) - whole) * 100.0 + 0.05) / 100.0 + whole;
}

} // namespace Zelk::Components
