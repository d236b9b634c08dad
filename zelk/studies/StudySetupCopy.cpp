// What a set-up copy takes over from the model it copies besides the meshes: brackets and motion
// appliances, the named stages, the measurements and tooth measurements and the force-vector arch.
#include "zelk/studies/Study.h"

#include "zelk/brackets/Motion.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/studies/StudyFile.h"
#include "zelk/studies/StudyModelAids.h"
#include "zelk/utils/Log.h"

#include <sstream>
#include <string>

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

} // namespace

void Study::CopySetupRecords(
    const std::shared_ptr<Geometry::Geometry>& from, const std::shared_ptr<Geometry::Geometry>& to)
{
    StudyModelAppliances* source = GetModelAppliances(from.get());
    StudyModelAppliances* target = GetModelAppliances(to.get());
    if (!source || !target)
        return;
    target->gavartArch = source->gavartArch;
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

    CopyMeasurementsThroughChunks(from, to);
}

void Study::CopyMeasurementsThroughChunks(
    const std::shared_ptr<Geometry::Geometry>& from, const std::shared_ptr<Geometry::Geometry>& to)
{
    // The chunk writers and readers know every measurement kind, so they make the clones.
    const std::shared_ptr<Geometry::Geometry> keptLoading = m_loadingModel;
    Utils::Progress* keptProgress = m_progress;
    m_progress = nullptr;
    std::ostringstream out(std::ios::out | std::ios::binary);
    const std::uint32_t header = StudyFile::MakeHeader(m_fileSignature, StudyFile::kWrittenVersion);
    const char headerBytes[4] = { static_cast<char>(header & 0xFF), static_cast<char>((header >> 8) & 0xFF),
        static_cast<char>((header >> 16) & 0xFF), static_cast<char>(header >> 24) };
    out.write(headerBytes, 4);
    m_loadingModel = from;
    bool copied = SaveChunkMeasurements(out) && SaveChunkToothMeasurements(out);
    if (copied) {
        // The clones refer to the same planes as their originals; the copy lists none of its own.
        std::vector<std::shared_ptr<Measurements::CustomPlane>> ownPlanes;
        ownPlanes.swap(to->GetCustomPlanes());
        to->GetCustomPlanes() = from->GetCustomPlanes();
        m_loadingModel = to;
        const std::string bytes = out.str();
        copied = LoadStudyFromBuffer(bytes.data(), bytes.size(), false);
        to->GetCustomPlanes().swap(ownPlanes);
    }
    if (!copied)
        Utils::Log("Study::CreateSetupGeometry measurements not copied");
    m_loadingModel = keptLoading;
    m_progress = keptProgress;
}

} // namespace Zelk::Studies
