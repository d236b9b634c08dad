/*
 * Fits brackets of one library to the teeth of the chosen jaws, or places the existing ones again.
 * Execute picks the tooth numbers and leaves threads, undo commands and error collection to
 * RunPerToothUndoStep, which calls ApplyToTooth for each tooth. SetParameters has to come before
 * the run, as both jaws are off by default. The workers read the job's parameters and write errors
 * and commands only into the result passed to them.
 */
#include "zelk/geometry/GeometryJobOnSelectedLibraryToAllBrackets.h"

#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/brackets/ToothSurface.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/RunPerToothUndoStep.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/history/HistoryCommand.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/ProgressValueGuard.h"

#include <QString>

#include <memory>

namespace Zelk::Geometry {

namespace {

constexpr int kTeeth = 32;
constexpr int kTorqueVariant = 0;

// The tooth's mesh in its own coordinates: a copy per worker, so workers never share one.
Brackets::ToothSurface CopyToothSurface(const GeometryObject& tooth)
{
    Brackets::ToothSurface surface;
    surface.vertices.reserve(tooth.GetVertexCount());
    for (unsigned v = 0; v < tooth.GetVertexCount(); ++v)
        surface.vertices.push_back(tooth.GetVertices()[v].position);
    // Indices are stored flat, three to a face: face f takes entries 3f to 3f + 2.
    surface.faces.reserve(3 * std::size_t(tooth.GetFaceCount()));
    for (unsigned f = 0; f < tooth.GetFaceCount(); ++f)
        surface.faces.insert(surface.faces.end(), tooth.GetFaces()[f].indices, tooth.GetFaces()[f].indices + 3);
    return surface;
}

} // namespace

GeometryJobOnSelectedLibraryToAllBrackets::GeometryJobOnSelectedLibraryToAllBrackets(
    Geometry* scene, bool reapplyOnly)
    : GeometryJob(scene), m_reapplyOnly(reapplyOnly)
{
}

GeometryJobOnSelectedLibraryToAllBrackets::~GeometryJobOnSelectedLibraryToAllBrackets() = default;

void GeometryJobOnSelectedLibraryToAllBrackets::SetParameters(
    int library, bool upper, bool lower, bool resetPositions, History::HistorySet* set)
{
    m_library = library;
    m_upper = upper;
    m_lower = lower;
    m_resetPositions = resetPositions;
    m_set = set;
}

bool GeometryJobOnSelectedLibraryToAllBrackets::Execute()
{
    Geometry* scene = GetScene();
    if (!scene)
        return false;
    m_errors.clear();
    const auto guard = StartProgress(kTeeth);
    std::vector<int> teeth;
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        // Teeth 0 to 15 are the upper jaw, 16 to 31 the lower. The remainder 7 is met by 7, 15, 23
        // and 31, so both jaws together give 28 teeth.
        const bool upper = tooth < 16;
        // Third molars never get a bracket from a library.
        if (tooth % 8 == 7 || (upper && !m_upper) || (!upper && !m_lower))
            continue;
        teeth.push_back(tooth);
    }
    m_errors = RunPerToothUndoStep(
        *scene, m_set, teeth, m_threadCount,
        [this](int tooth, ToothWorkResult& result) { ApplyToTooth(tooth, result); }, [this]() { StepProgress(); });
    for (const std::wstring& error : m_errors)
        Utils::Log("GeometryJobOnSelectedLibraryToAllBrackets::DoThreadJob %ls", error.c_str());
    // False means that at least one tooth reported an error; the other teeth keep their new
    // brackets.
    return m_errors.empty();
}

void GeometryJobOnSelectedLibraryToAllBrackets::ApplyToTooth(int tooth, ToothWorkResult& result)
{
    Geometry* scene = GetScene();
    Brackets::ToothBracket* bracket = AppliancesOf(*scene).GetToothBracket(tooth);
    if (!bracket)
        return;
    const GeometryObject* toothObject = ItemsOf(*scene).GetToothObjectOrJaw(static_cast<unsigned>(tooth));
    if (m_reapplyOnly) {
        if (!toothObject || !bracket->HasAllReferencePoints())
            return;
        // Reapplying uses the height stored in the bracket, not the catalogue's, and leaves
        // library and settings alone.
        const float height = bracket->GetDistanceToEdge();
        if (!bracket->PlaceOnTooth(CopyToothSurface(*toothObject), height))
            result.error = QString("tooth %1: the bracket could not be placed again").arg(tooth).toStdWString();
        return;
    }
    if (!bracket->HasAllReferencePoints())
        return;
    // A library without a bracket for this tooth takes the present one off, recorded for undo.
    if (!Brackets::BracketCatalogue::IsBracketAvailable(m_library, tooth, kTorqueVariant)) {
        bracket->SetUsed(false, &result.commands, false);
        return;
    }
    if (!toothObject) {
        result.error = QString("tooth %1: no tooth object to place the bracket on").arg(tooth).toStdWString();
        return;
    }
    bracket->SetUsed(true, &result.commands, false);
    // Has to be read before SetLibrary replaces it, since the test below asks whether the tooth
    // had a library before.
    const int previousLibrary = bracket->GetLibraryNr();
    bracket->GetSettings().SetBracketNr(tooth);
    const Brackets::ToothSurface surface = CopyToothSurface(*toothObject);
    bracket->SetLibrary(m_library, &surface, &result.commands);
    // A bracket that already had a library keeps its position unless a reset was asked for. With
    // -1 there was none, so the bracket is placed in either case.
    if (!m_resetPositions && previousLibrary != -1)
        return;
    // Angulation and centre go back to their defaults first, so the placement does not start from
    // the old bracket's adjustments.
    bracket->ResetAngulation();
    bracket->ResetMesialDistalCenter();
    const float height = Brackets::BracketCatalogue::GetDistanceToEdge(m_library, tooth, kTorqueVariant);
    if (!bracket->PlaceOnTooth(surface, height))
        result.error = QString("tooth %1: the bracket could not be placed").arg(tooth).toStdWString();
}

} // namespace Zelk::Geometry
