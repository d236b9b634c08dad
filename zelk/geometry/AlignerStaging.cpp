/*
 * Splits each tooth's planned movement into aligner stages that keep to a largest shift and a
 * largest turn. ChooseAlignerPositions walks three paths through the translation and rotation
 * steps and keeps the one with the fewest stops. StageAligners does this for the teeth of the
 * chosen jaws, gathers names and matrices in local maps, and only then writes them to the teeth
 * and the scene, with a history command for each tooth that changes. The longest list of a jaw
 * sets its number of stages.
 */
#include "zelk/geometry/AlignerStaging.h"

#include "zelk/brackets/GeometryObjectBracket.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/HistoryCommandGeometryObject.h"
#include "zelk/geometry/HistoryStepScope.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/ToothMove.h"
#include "zelk/geometry/ToothStageRecords.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Vector.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace Zelk::Geometry {

namespace {

// Last step of both translation and rotation; a tooth's list of positions ends with this value in
// both places.
constexpr int kFinal = 1000;

// Walks count pairs of one path and takes a pair as soon as the shift or the turn since the last
// taken pair reaches its limit. With a limit of 0.25, shifts of 0.1, 0.2, 0.3, 0.5 and 0.6 take
// 0.3 and then 0.6. The limits should be above 0: with 0, even the unmoved first pair is taken.
std::vector<StepPair> TakePairs(const StepChange& change, double maxMove, double maxRotation, int count,
    StepPair (*pairAt)(int))
{
    std::vector<StepPair> taken;
    float lastDisplacement = 0.0f;
    float lastAngle = 0.0f;
    for (int k = 0; k < count; ++k) {
        const StepPair pair = pairAt(k);
        float d = 0.0f;
        float angle = 0.0f;
        change(pair, d, angle);
        // Both measures count from the initial position, so this is the growth of the distance
        // from there, not the distance between two stops. A tooth that moves back gives a negative
        // value, which reaches no positive limit.
        const float moved = d - lastDisplacement;
        const float turned = angle - lastAngle;
        if (static_cast<double>(moved) >= maxMove || static_cast<double>(turned) >= maxRotation) {
            taken.push_back(pair);
            lastDisplacement = d;
            lastAngle = angle;
        }
    }
    return taken;
}

StepPair TranslationFirst(int k)
{
    // Translation runs at full speed and rotation at half until step 1000, then rotation goes on
    // alone: k = 600 gives {600, 300}, 1000 gives {1000, 500} and 1499 gives {1000, 999}. Both
    // formulas give 500 at k = 1000, so the path has no jump.
    return { std::min(k, kFinal), k <= kFinal ? k / 2 : k - 500 };
}

StepPair RotationFirst(int k)
{
    const StepPair p = TranslationFirst(k);
    // The same path with the roles exchanged: k = 600 gives {300, 600}.
    return { p.second, p.first };
}

StepPair Simultaneous(int i)
{
    return { i, i };
}

bool IsUpper(int type)
{
    return GeometryObjectTypes::IsUpperJawType(type);
}

bool IsStagedTooth(const GeometryObject* object)
{
    // Accepts null, so the result of a failed dynamic_cast can be passed in directly.
    return object && !object->IsAttachment() && GeometryObjectTypes::IsToothType(object->GetType());
}

// The names go into the study as they are made, in the language of the day: a study keeps the
// names it was saved with.
std::wstring InitialName(bool upper)
{
    // The macro only marks the text for the translation tools; translate looks it up at run time,
    // so both must name the same context.
    const char* name = upper ? QT_TRANSLATE_NOOP("Geometry", "Initial upper position")
                             : QT_TRANSLATE_NOOP("Geometry", "Initial lower position");
    return QCoreApplication::translate("Geometry", name).toStdWString();
}

std::wstring StageName(bool upper, int stage)
{
    const char* prefix = upper ? QT_TRANSLATE_NOOP("Geometry", "Upper Aligner position - ")
                               : QT_TRANSLATE_NOOP("Geometry", "Lower Aligner position - ");
    return (QCoreApplication::translate("Geometry", prefix) + QString::number(stage)).toStdWString();
}

bool Stages(StagedJaws jaws, bool upper)
{
    // For one jaw the two comparisons must agree: Lower with upper false gives false == false, so
    // the lower tooth is staged.
    return jaws == StagedJaws::Both || (jaws == StagedJaws::Upper) == upper;
}

// One tooth's measures at step pairs, from its initial position, as the set-up measures it.
class ToothChange {
public:
    // The start matrix and the points are taken once here, because the three paths ask for 4000
    // measurements per tooth. The scene and the tooth are held by reference and must outlive this
    // object.
    ToothChange(const Geometry& scene, const GeometryObject& tooth)
        : m_scene(scene),
          m_tooth(tooth),
          m_start(tooth.GetSetupMatrix(0, 0)),
          m_points(GetOutermostPoints(GetToothMovementPoints(scene, tooth)))
    {
        const GeometryObjectBracket* bracket = scene.GetToothBracketOfType(tooth.GetType());
        // A tooth without a bracket or without measurements is still staged; StageAligners only
        // reports its type in the result.
        m_measured = bracket && bracket->IsToothMeasured();
    }

    bool IsMeasured() const { return m_measured; }

    void operator()(const StepPair& pair, float& displacement, float& degrees) const
    {
        const ToothMove move
            = MeasureToothMove(m_scene, m_tooth, m_points, m_start, m_tooth.GetSetupMatrix(pair.first, pair.second));
        displacement = move.largestDisplacement;
        degrees = move.Degrees();
    }

private:
    const Geometry& m_scene;
    const GeometryObject& m_tooth;
    Math::Matrix m_start;
    std::vector<Math::Point> m_points;
    bool m_measured = false;
};

} // namespace

std::vector<StepPair> ChooseAlignerPositions(const StepChange& change, double maxMove, double maxRotation)
{
    const std::vector<StepPair> translationFirst = TakePairs(change, maxMove, maxRotation, 1500, TranslationFirst);
    const std::vector<StepPair> rotationFirst = TakePairs(change, maxMove, maxRotation, 1500, RotationFirst);
    const std::vector<StepPair> simultaneous = TakePairs(change, maxMove, maxRotation, 1000, Simultaneous);
    // Only a strictly shorter list replaces the kept one, so a tie goes to the simultaneous path,
    // then to rotation first. With 12 stops for translation first, 14 for rotation first and 12
    // for simultaneous, simultaneous stays.
    const std::vector<StepPair>* kept = &simultaneous;
    if (rotationFirst.size() < kept->size())
        kept = &rotationFirst;
    if (translationFirst.size() < kept->size())
        kept = &translationFirst;
    std::vector<StepPair> positions { { 0, 0 } };
    positions.insert(positions.end(), kept->begin(), kept->end());
    // The paths end one step short, at {1000, 999}, {999, 1000} and {999, 999}, so the final
    // position is added here. Seven stops make nine positions, and a tooth that does not move gets
    // two, the initial and the final.
    if (positions.back() != StepPair(kFinal, kFinal))
        positions.emplace_back(kFinal, kFinal);
    return positions;
}

AlignerStagingResult StageAligners(Geometry& scene, const AlignerStagingOptions& options, History::HistorySet* callerSet)
{
    AlignerStagingResult result;
    // Declared before the ParameterChange, so it is destroyed after it and the history set's scope
    // outlasts the change.
    HistoryStepScope scope(callerSet);
    History::HistorySet* set = scope.Get();
    // The stage names with the teeth's stages: one step, the tabs and the views told once.
    ParameterChange change(scene, set, kWorkingState);

    // Working copies: the scene keeps its own names until both maps are replaced at the end.
    std::map<std::int32_t, std::wstring> upperNames = scene.GetParameters().alignerMapA;
    std::map<std::int32_t, std::wstring> lowerNames = scene.GetParameters().alignerMapB;
    const bool stagesUpper = options.jaws != StagedJaws::Lower;
    const bool stagesLower = options.jaws != StagedJaws::Upper;
    // Without this option only the names of the new stages are overwritten. With 12 old names and
    // 9 new positions, names 9 to 11 would keep their old text.
    if (options.emptyNames) {
        if (stagesUpper)
            upperNames.clear();
        if (stagesLower)
            lowerNames.clear();
    }
    // Both steps stand at 0 while the teeth are measured and staged, and go to 1000 at the end,
    // whatever they were before.
    scene.SetSetupTranslationStep(0);
    scene.SetSetupRotationStep(0);

    // New matrices per tooth, by type code, recorded only where they change.
    std::map<int, std::map<int, Math::Matrix>> matrices;
    std::map<int, std::vector<StepPair>> lists;
    int upperCount = 0;
    int lowerCount = 0;
    for (Moveable* item : scene.GetObjects()) {
        auto* tooth = dynamic_cast<GeometryObject*>(item);
        if (!IsStagedTooth(tooth) || !Stages(options.jaws, IsUpper(tooth->GetType())))
            continue;
        // Inside the loop this name hides the ParameterChange declared above.
        const ToothChange change(scene, *tooth);
        if (!change.IsMeasured())
            result.teethWithoutMeasurements.push_back(tooth->GetType());
        std::vector<StepPair>& list = lists[tooth->GetType()] = ChooseAlignerPositions(
            [&change](const StepPair& pair, float& d, float& a) { change(pair, d, a); }, options.maxMove,
            options.maxRotation);
        // Starts from an empty map, so the new stages replace the tooth's old ones and do not mix
        // with them.
        matrices[tooth->GetType()].clear();
        int& count = IsUpper(tooth->GetType()) ? upperCount : lowerCount;
        count = std::max(count, static_cast<int>(list.size()));
    }
    // Stage 0 is the initial position and the numbered names start at 1. With lists of 9 and 14
    // positions the jaw gets 14 names; the shorter tooth has matrices 0 to 8 only, the last of
    // them its final position.
    const auto nameJaw = [&](bool upper, int count, std::map<std::int32_t, std::wstring>& names) {
        for (int i = 0; i < count; ++i) {
            names[i] = i == 0 ? InitialName(upper) : StageName(upper, i);
            for (const auto& [type, list] : lists) {
                const GeometryObject* tooth = scene.GetGeometryObjectOfType(type);
                if (tooth && IsUpper(type) == upper && static_cast<int>(list.size()) > i)
                    matrices[type][i] = tooth->GetSetupMatrix(list[i].first, list[i].second);
            }
        }
    };
    // The jaw left alone gets its initial position when it has none of its own.
    const auto initialOnly = [&](bool upper, std::map<std::int32_t, std::wstring>& names) {
        // More than one name means that this jaw already has stages, which stay as they are.
        if (names.size() > 1)
            return;
        for (Moveable* item : scene.GetObjects()) {
            auto* tooth = dynamic_cast<GeometryObject*>(item);
            if (!tooth || tooth->IsAttachment() || !GeometryObjectTypes::IsToothType(tooth->GetType())
                || IsUpper(tooth->GetType()) != upper)
                continue;
            // Copied because the loop below replaces a tooth's whole map; only entry 0 is renewed
            // and later entries survive.
            std::map<int, Math::Matrix> kept = tooth->GetMoveableParameters().alignerMatrices;
            kept[0] = tooth->GetSetupMatrix(0, 0);
            matrices[tooth->GetType()] = std::move(kept);
        }
        names[0] = InitialName(upper);
    };
    if (stagesUpper)
        nameJaw(true, upperCount, upperNames);
    if (options.jaws == StagedJaws::Upper)
        initialOnly(false, lowerNames);
    if (stagesLower)
        nameJaw(false, lowerCount, lowerNames);
    if (options.jaws == StagedJaws::Lower)
        initialOnly(true, upperNames);

    for (auto& [type, staged] : matrices) {
        GeometryObject* tooth = scene.GetGeometryObjectOfType(type);
        // A tooth whose stages come out the same gets no history command and no recalculation.
        if (!tooth || tooth->GetMoveableParameters().alignerMatrices == staged)
            continue;
        // Added while the tooth still holds its old matrices; after the assignment they could no
        // longer be read from it.
        set->AddCommand(new HistoryCommandGeometryObject(set, HistoryCommandGeometryObject::Parameters, tooth));
        tooth->GetMoveableParameters().alignerMatrices = std::move(staged);
        // The per-step movements say at which steps the jaw moves; stale ones would hide the new stages.
        scene.CalculateToothStepMovements(tooth);
    }
    scene.SetAlignerMapA(std::move(upperNames));
    scene.SetAlignerMapB(std::move(lowerNames));
    scene.SetSetupTranslationStep(kFinal);
    scene.SetSetupRotationStep(kFinal);
    // The counts include the initial position, so 14 means stages 1 to 13 after it. A jaw that was
    // not staged reports 0, even if it was given its initial position here.
    result.upperPositions = upperCount;
    result.lowerPositions = lowerCount;
    return result;
}

} // namespace Zelk::Geometry
