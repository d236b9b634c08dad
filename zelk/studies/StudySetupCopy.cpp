// What a set-up copy takes over from the model it copies besides the meshes: brackets and motion
// appliances, the named stages, the measurements and tooth measurements and the force-vector arch.
#include "zelk/studies/Study.h"

#include "zelk/arches/GavartArch.h"
#include "zelk/brackets/Motion.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/studies/StudyModelAids.h"

namespace Zelk::Studies {

namespace {

// The brackets and motion appliances of the scene; a tooth the copy already has one for keeps it.
void CopySceneAppliances(const Geometry::Geometry& from, const std::shared_ptr<Geometry::Geometry>& to)
{
    constexpr int kToothCount = 32;
    for (int tooth = 0; tooth < kToothCount; ++tooth) {
        const Brackets::ToothBracket* bracket = from.GetToothBracket(tooth);
        if (bracket && !to->GetToothBracket(tooth)) {
            auto copy = std::make_unique<Brackets::ToothBracket>(*bracket);
            copy->SetGeometry(to.get());
            to->SetToothBracket(tooth, std::move(copy));
        }
        const Brackets::Motion* motion = from.GetToothMotion(tooth);
        if (motion && !to->GetToothMotion(tooth)) {
            auto copy = std::make_unique<Brackets::Motion>(to.get(), motion->GetToothIndex(), 0);
            copy->GetSettings() = motion->GetSettings();
            copy->SetRingShown(motion->IsRingShown());
            to->AddToothMotion(tooth, std::move(copy));
        }
    }
}

void CopyMeasurements(
    const std::shared_ptr<Geometry::Geometry>& from, const std::shared_ptr<Geometry::Geometry>& to)
{
    // The clones refer to the same custom planes as their originals.
    for (const auto& measurement : from->GetMeasurements())
        if (measurement)
            to->GetMeasurements().push_back(measurement->Clone());
    for (const auto& [id, measurement] : from->GetToothMeasurements())
        if (measurement)
            to->GetToothMeasurements()[id] = measurement->Clone();
}

} // namespace

void Study::CopySetupRecords(
    const std::shared_ptr<Geometry::Geometry>& from, const std::shared_ptr<Geometry::Geometry>& to)
{
    StudyModelAppliances* source = GetModelAppliances(from.get());
    StudyModelAppliances* target = GetModelAppliances(to.get());
    if (!source || !target)
        return;
    to->GetGavartArch() = from->GetGavartArch();
    CopySceneAppliances(*from, to);

    // Stages the copy has no name for yet.
    const NamedMatrices::NamedMatricesTable& stages = from->GetNamedMatricesTable();
    NamedMatrices::NamedMatricesTable& own = to->GetNamedMatricesTable();
    for (const auto& [id, name] : stages.names) {
        bool known = false;
        for (const auto& entry : own.names)
            known = known || entry.second == name;
        if (!known && !own.names.count(id))
            own.names.emplace(id, name);
    }

    CopyMeasurements(from, to);
}

} // namespace Zelk::Studies
