/*
 * Fits a motion appliance between first molar and canine on each side of the chosen jaws. Execute
 * asks the catalogue once which lengths exist for each quadrant, then has RunPerToothUndoStep call
 * ApplyToMolar for up to four molars. Each call measures the distance between the two teeth, picks
 * the nearest length offered and sets the appliance up, with its undo commands kept in the molar's
 * own result. The length lists are filled before the workers start and only read by them.
 */
#include "zelk/geometry/GeometryJobOnSelectedLibraryToAllMotion.h"

#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/brackets/HistoryCommandBracketSettings.h"
#include "zelk/brackets/Motion.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/MotionFitContext.h"
#include "zelk/geometry/RunPerToothUndoStep.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/UnplacedMotionMessage.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/ProgressValueGuard.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>

namespace Zelk::Geometry {

namespace {

constexpr int kMolars = 4;
constexpr int kShortest = 12; // mm
constexpr int kLongest = 34;
constexpr int kVariant = 0;
// The canine's number is the molar's less 3: molars 5, 13, 21 and 29 go with canines 2, 10, 18 and
// 26.
constexpr int kCanineOffset = 3;
constexpr int kFirstLowerBracket = 16;

// Numbers 0 to 7 and 24 to 31 are the right side, so molars 5 and 29 are right, 13 and 21 left.
bool IsRightSide(int tooth) { return tooth < 8 || tooth >= 24; }

} // namespace

GeometryJobOnSelectedLibraryToAllMotion::GeometryJobOnSelectedLibraryToAllMotion(Geometry* scene)
    : GeometryJob(scene)
{
}

GeometryJobOnSelectedLibraryToAllMotion::~GeometryJobOnSelectedLibraryToAllMotion() = default;

void GeometryJobOnSelectedLibraryToAllMotion::SetParameters(
    int library, bool upper, bool lower, bool resetPositions, History::HistorySet* set)
{
    m_library = library;
    m_upper = upper;
    m_lower = lower;
    m_resetPositions = resetPositions;
    m_set = set;
}

// Searches outwards from k for the nearest length offered and prefers the longer one on a tie:
// with 14, 16 and 20 on offer and k = 18, both 16 and 20 are 2 away and 20 is returned. The list
// must be in ascending order for the binary search. An empty list gives -1.
int GeometryJobOnSelectedLibraryToAllMotion::ChooseLength(const std::vector<int>& lengths, int k)
{
    if (lengths.empty())
        return -1;
    const auto offers = [&lengths](int length) { return std::binary_search(lengths.begin(), lengths.end(), length); };
    // The distance to the farther end of the list, enough to find a length even if k lies outside
    // it: for lengths 12 to 34 and k = 40 the loop may go to 28 but stops at 6 with 34.
    const int reach = std::max(std::abs(k - lengths.front()), std::abs(k - lengths.back()));
    for (int d = 0; d <= reach; ++d) {
        if (offers(k + d))
            return k + d;
        if (d > 0 && offers(k - d))
            return k - d;
    }
    return -1;
}

const std::vector<int>& GeometryJobOnSelectedLibraryToAllMotion::GetLengths(bool upper, bool right) const
{
    // Order of the lists: upper right, upper left, lower right, lower left. Execute fills them by
    // the same numbering, so the two must change together.
    return m_lengths[(upper ? 0 : 2) + (right ? 0 : 1)];
}

bool GeometryJobOnSelectedLibraryToAllMotion::Execute()
{
    Geometry* scene = GetScene();
    if (!scene)
        return false;
    m_errorText.clear();
    const auto guard = StartProgress(kMolars);
    std::vector<int> molars;
    if (m_upper)
        molars.insert(molars.end(), { 5, 13 });
    if (m_lower)
        molars.insert(molars.end(), { 21, 29 });
    // Emptied first, because a second run would otherwise append to the old lengths and break
    // their ascending order.
    for (auto& lengths : m_lengths)
        lengths.clear();
    // Asked once here, so the workers never call into the hub.
    for (int length = kShortest; length <= kLongest; ++length) {
        for (int i = 0; i < kMolars; ++i) {
            const bool upper = i < 2, right = i % 2 == 0;
            if (Brackets::BracketCatalogue::IsMotionAvailable(m_library, length, kVariant, right, upper))
                m_lengths[std::size_t(i)].push_back(length);
        }
    }
    const std::vector<std::wstring> errors = RunPerToothUndoStep(
        *scene, m_set, molars, m_threadCount,
        [this](int tooth, ToothWorkResult& result) { ApplyToMolar(tooth, result); }, [this]() { StepProgress(); });
    for (const std::wstring& error : errors)
        m_errorText += error;
    if (!m_errorText.empty())
        Utils::Log("GeometryJobOnSelectedLibraryToAllMotion::DoThreadJob %ls", m_errorText.c_str());
    // Molars that could not be fitted do not make the job fail; they are reported through the
    // error text alone.
    return true;
}

void GeometryJobOnSelectedLibraryToAllMotion::ApplyToMolar(int tooth, ToothWorkResult& result)
{
    Geometry* scene = GetScene();
    const Brackets::ToothBracket* molar = AppliancesOf(*scene).GetToothBracket(tooth);
    const Brackets::ToothBracket* canine = AppliancesOf(*scene).GetToothBracket(tooth - kCanineOffset);
    if (!molar || !canine) {
        result.error = L"Missing tooth algorithm will not work\n";
        return;
    }
    if (!molar->HasAllReferencePoints() || !canine->HasAllReferencePoints()) {
        result.error = QCoreApplication::translate("QObject",
            "Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work")
                           .toStdWString();
        return;
    }
    const double distance = Math::Vector(molar->GetMeasurementPoint(1) - canine->GetMeasurementPoint(1)).Length();
    // The fraction is dropped, not rounded: a distance of 22.9 looks for length 22 first.
    const int k = static_cast<int>(distance);
    const bool upper = molar->GetSettings().GetBracketNr() < kFirstLowerBracket;
    const bool right = IsRightSide(tooth);
    const int length = ChooseLength(GetLengths(upper, right), k);
    // Nothing is offered for this quadrant; the molar is left before anything is recorded or
    // changed.
    if (length < 0)
        return;
    Brackets::Motion* motion = AppliancesOf(*scene).GetToothMotion(tooth);
    if (!motion)
        return;
    // The appliance as it was, so the run's undo step takes the fit back.
    result.commands.AddCommand(new History::Brackets::HistoryCommandBracketSettings(
        &result.commands, History::kState, BracketsOf(scene), tooth, true, motion->GetSettings()));
    // A reference to the live settings, so the lines below change the appliance at once. The undo
    // command above must therefore be created first, while the old values are still in place.
    Brackets::BracketSettings& settings = motion->GetSettings();
    settings.SetAccepted(false);
    settings.SetMesialDistalCenter(0.5f);
    settings.SetAngulation(0.0f);
    settings.SetShowXAxis(true);
    settings.SetShowYAxis(true);
    settings.SetShowZAxis(true);
    const bool upperSide = tooth < 16;
    // The fit places the canine's bracket too: that is recorded into this molar's commands, so the
    // run's undo step takes the canine back with the appliance.
    MotionFitContext fit(*scene, tooth, &result.commands);
    motion->SetUp(tooth, m_library, length, kVariant, IsRightSide(tooth), upperSide, fit.GetTooth(), fit.GetScene());
    const float toEdge = Brackets::Motion::SetUpDistanceToEdge(upperSide);
    // Without a tooth from the fit context the appliance is placed by its distance to the edge
    // alone, and no message about an unplaced part is built.
    if (!fit.GetTooth()) {
        motion->PlaceOnTooth(toEdge);
        return;
    }
    const QString unplaced = UnplacedMotionMessage(*motion, toEdge);
    if (!unplaced.isEmpty())
        result.error = (unplaced + QLatin1Char('\n')).toStdWString();
}

} // namespace Zelk::Geometry
