// Where the slices of a series go in the volume: their places along the normal, the spacing of the
// series, the slices left out and the missing ones made from their neighbours.
#include "zelk/layers/LayerContainerDICOMLoader.h"

#include "zelk/layers/DicomLog.h"
#include "zelk/layers/Layer.h"
#include "zelk/math/MathConstants.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <map>
#include <set>
#include <utility>

namespace Zelk::Layers {

namespace {

// Slices closer than this lie in one place.
constexpr double kSamePlace = 0.01;
// A slice within this part of the spacing of its place on the series' grid is on it.
constexpr double kSpacingTolerance = 0.1;
// Missing slices in a row that are made from their neighbours; a wider gap splits the series.
constexpr int kMostMissing = 2;

QString SliceNotice(const char* text) { return QCoreApplication::translate("LayerContainerDICOMLoader", text); }

// A slice or frame on its way into the stack.
struct Placed {
    std::size_t file;
    int frame;
    Math::Point position;
    double along;
    long slot;
    // What orders a slice without a position: its instance number, or its frame's.
    long key;
    bool hasKey;
    // Its file's place in the files' order, or its frame's in the file.
    long order;
    bool ofChosenAcquisition;
    // Of an acquisition other than the chosen file's.
    bool otherAcquisition;
    long acquisition;
    // The file the user chose, or the slice kept in its place: its run is the volume.
    bool chosen;
};

// The acquisitions other than the chosen file's that lie over the part of the patient the chosen
// file's covers: other passes, in the same places or between them. Acquisitions beside each other,
// as a sequential scan gives one per rotation, are one volume.
std::set<long> PassesOverChosen(const std::vector<Placed>& slices)
{
    double low = 0.0, high = 0.0;
    bool spanned = false;
    std::map<long, std::pair<double, double>> others;
    for (const Placed& slice : slices) {
        if (slice.ofChosenAcquisition) {
            low = spanned ? std::min(low, slice.along) : slice.along;
            high = spanned ? std::max(high, slice.along) : slice.along;
            spanned = true;
        } else if (slice.otherAcquisition) {
            auto found = others.emplace(slice.acquisition, std::make_pair(slice.along, slice.along)).first;
            found->second.first = std::min(found->second.first, slice.along);
            found->second.second = std::max(found->second.second, slice.along);
        }
    }
    std::set<long> passes;
    // One place shared at an end is acquisitions side by side, its one slice beaten there alone; a
    // pass over the chosen file's reaches within its span.
    for (const auto& other : others) {
        const double from = other.second.first, to = other.second.second;
        const bool inside = from < high - kSamePlace && to > low + kSamePlace;
        const bool onTop = std::fabs(from - low) <= kSamePlace && std::fabs(to - high) <= kSamePlace;
        if (spanned && (inside || onTop))
            passes.insert(other.first);
    }
    return passes;
}

// The steepest gantry tilt taken, in degrees; a stack leaning further is refused.
constexpr double kSteepestTilt = 60.0;

// The middle of some values.
double Middle(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// Why a slice in the place of another was left out for it.
enum class Beaten { ByAcquisition, ByNumber, ByOrder };

// Of slices in one place (sorted along the normal) one is kept, wherever in the stack they lie: the
// chosen file's acquisition first, then the lower instance (or frame) number, then the files' order.
// The one kept in the chosen file's place stands for it when the volume is chosen.
std::vector<Placed> OnePerPlace(const std::vector<Placed>& slices, std::vector<std::pair<Placed, Beaten>>& beaten)
{
    const auto before = [](const Placed& a, const Placed& b) {
        if (a.ofChosenAcquisition != b.ofChosenAcquisition)
            return a.ofChosenAcquisition;
        if (a.hasKey && b.hasKey && a.key != b.key)
            return a.key < b.key;
        return a.order < b.order;
    };
    std::vector<Placed> kept;
    for (std::size_t first = 0; first < slices.size();) {
        std::size_t end = first + 1;
        while (end < slices.size() && slices[end].along - slices[first].along <= kSamePlace)
            ++end;
        std::size_t best = first;
        for (std::size_t i = first + 1; i < end; ++i)
            if (before(slices[i], slices[best]))
                best = i;
        const Placed& winner = slices[best];
        for (std::size_t i = first; i < end; ++i) {
            if (i == best)
                continue;
            const Placed& other = slices[i];
            beaten.emplace_back(other,
                winner.ofChosenAcquisition && !other.ofChosenAcquisition            ? Beaten::ByAcquisition
                    : winner.hasKey && other.hasKey && winner.key != other.key ? Beaten::ByNumber
                                                                                 : Beaten::ByOrder);
        }
        kept.push_back(winner);
        for (std::size_t i = first; i < end; ++i)
            kept.back().chosen = kept.back().chosen || slices[i].chosen;
        first = end;
    }
    return kept;
}

} // namespace

namespace {

// Takes out of slices those beside the line the stack follows and gives their names in beside;
// false, with the stack's lean off its normal in degrees, when it leans past the steepest tilt.
template <typename Name>
bool LeaveOutBeside(std::vector<Placed>& slices, const Math::Vector& normal, double tolerance, const Name& name,
    QStringList& beside, double& leanDegrees)
{
    leanDegrees = 0.0;
    if (slices.size() < 2)
        return true;
    // The slices' shifts within the plane per millimetre along the normal from the chosen slice: a
    // gantry's tilt gives every slice the same, a slice beside the stack another.
    const auto chosen = std::find_if(slices.begin(), slices.end(), [](const Placed& s) { return s.chosen; });
    const Math::Point from = chosen != slices.end() ? chosen->position : slices.front().position;
    const auto shift = [&](const Placed& slice, double& along) {
        const Math::Vector offset(slice.position - from);
        along = double(offset.Dot(normal));
        return offset - normal * float(along);
    };
    std::vector<double> lean[3];
    for (const Placed& slice : slices) {
        double along = 0.0;
        const Math::Vector within = shift(slice, along);
        if (std::fabs(along) <= kSamePlace)
            continue;
        lean[0].push_back(double(within.x) / along);
        lean[1].push_back(double(within.y) / along);
        lean[2].push_back(double(within.z) / along);
    }
    const Math::Vector tilt(float(Middle(lean[0])), float(Middle(lean[1])), float(Middle(lean[2])));
    leanDegrees = std::atan(double(tilt.Length())) * 180.0 / Math::kPi;
    // Past it, the slices beside such a line are no stray ones but the series: nothing is placed.
    if (!(leanDegrees <= kSteepestTilt))
        return false;
    const auto off = [&](const Placed& slice) {
        double along = 0.0;
        const Math::Vector within = shift(slice, along);
        if (double((within - tilt * float(along)).Length()) <= tolerance)
            return false;
        DicomLog("LayerContainerDICOMLoader::Execute Slice %s left out: it lies %.4f mm off the line of the stack",
            name(slice).toUtf8().constData(), double((within - tilt * float(along)).Length()));
        beside << name(slice);
        return true;
    };
    slices.erase(std::remove_if(slices.begin(), slices.end(), off), slices.end());
    return true;
}

} // namespace

int LayerContainerDICOMLoader::PlaceSlices(std::vector<SeriesFile>& files, bool multiFrame)
{
    m_slicePositions.clear();
    m_gaps.clear();
    Math::Vector normal = sliceNormal;
    normal.Normalize();
    std::vector<Placed> slices, unplaced;
    for (std::size_t j = 0; j < files.size(); ++j) {
        SeriesFile& file = files[j];
        const int frames = multiFrame ? file.frames : 1;
        file.slices.assign(std::size_t(frames), -1);
        for (int k = 0; k < frames; ++k) {
            const std::size_t f = std::size_t(k);
            if (f < file.excluded.size() && file.excluded[f])
                continue;
            const bool given = f < file.hasPosition.size() && file.hasPosition[f] && f < file.positions.size();
            const Math::Point p = given ? file.positions[f] : Math::Point(0, 0, 0);
            // A frame of a multi-frame file is of its own acquisition, as a file of a series.
            const bool byFrame = f < file.frameAcquisitions.size() && f < file.frameHasAcquisition.size();
            const bool hasAcquisition = byFrame ? file.frameHasAcquisition[f] != 0 : file.hasAcquisition;
            const long acquisition = byFrame ? long(file.frameAcquisitions[f]) : long(file.acquisition);
            const bool ofChosen = m_chosenHasAcquisition && hasAcquisition && acquisition == long(m_chosenAcquisition);
            const Placed slice { j, k, p, double(Math::Vector(p).Dot(normal)), LONG_MIN,
                multiFrame ? long(k) : long(file.instanceNumber), multiFrame || file.hasInstanceNumber,
                multiFrame ? long(k) : long(j), ofChosen, hasAcquisition && m_chosenHasAcquisition && !ofChosen,
                acquisition,
                !multiFrame && FileName(file.path) == FileName(path) };
            (given ? slices : unplaced).push_back(slice);
        }
    }
    const auto name = [&](const Placed& slice) {
        const QString file = QString::fromStdWString(FileName(files[slice.file].path));
        return multiFrame ? FrameName(slice.frame, file) : file;
    };
    const int total = std::max(m_seriesSlices, int(slices.size() + unplaced.size()));
    const auto tell = [&](const QStringList& names, const QString& why) {
        if (!names.isEmpty())
            AddNotice(SliceNotice("%1 of %2 slices of the series were left out: %3 (%4)")
                          .arg(names.size())
                          .arg(total)
                          .arg(why, SomeNames(names)));
    };
    // Another pass over the chosen file's part of the patient: none of it is stacked.
    QStringList otherPass;
    const std::set<long> passes = PassesOverChosen(slices);
    const auto ofOtherPass = [&](const Placed& slice) {
        if (!slice.otherAcquisition || !passes.count(slice.acquisition))
            return false;
        otherPass << name(slice);
        std::vector<char>& excluded = files[slice.file].excluded;
        if (std::size_t(slice.frame) < excluded.size())
            excluded[std::size_t(slice.frame)] = 1;
        return true;
    };
    if (!passes.empty()) {
        slices.erase(std::remove_if(slices.begin(), slices.end(), ofOtherPass), slices.end());
        unplaced.erase(std::remove_if(unplaced.begin(), unplaced.end(), ofOtherPass), unplaced.end());
    }
    // In the files' (or frames') order, each slice still in the stack one place further: what a
    // series without the geometry to go by gets. A slice a notice calls left out is not among them.
    const auto stackInOrder = [&]() {
        std::set<std::pair<std::size_t, int>> kept;
        for (const std::vector<Placed>* list : { &slices, &unplaced })
            for (const Placed& slice : *list)
                kept.emplace(slice.file, slice.frame);
        int index = 0;
        for (std::size_t j = 0; j < files.size(); ++j)
            for (std::size_t k = 0; k < files[j].slices.size(); ++k)
                files[j].slices[k] = kept.count({ j, int(k) }) ? index++ : -1;
        m_slicePositions.clear();
        m_gaps.clear();
        return index;
    };
    // Along the normal: the stack's direction is the patient's whatever order the files or frames
    // came in. Slices in one place keep their files' order.
    std::stable_sort(slices.begin(), slices.end(), [](const Placed& a, const Placed& b) { return a.along < b.along; });
    tell(otherPass,
        SliceNotice("they are of another acquisition than the chosen slice's (number %1) over the same part of the "
                    "patient")
            .arg(m_chosenAcquisition));
    QStringList byAcquisition, byNumber, byOrder;
    bool apart = false;
    for (std::size_t i = 1; i < slices.size(); ++i)
        apart = apart || slices[i].along - slices[i - 1].along > kSamePlace;
    if (apart) {
        std::vector<std::pair<Placed, Beaten>> beaten;
        slices = OnePerPlace(slices, beaten);
        for (const auto& [slice, by] : beaten)
            (by == Beaten::ByAcquisition ? byAcquisition : by == Beaten::ByNumber ? byNumber : byOrder) << name(slice);
    }
    // Within half a pixel of the line the stack follows a slice is where the stack puts it.
    QStringList beside;
    double lean = 0.0;
    if (!LeaveOutBeside(slices, normal, 0.5 * std::min(pixelSpacing[0], pixelSpacing[1]), name, beside, lean)) {
        DicomLog("LayerContainerDICOMLoader::Execute the slices lean %.2f degrees off their normal", lean);
        Fail(path, SliceNotice("its slices lie along a line %1 degrees off their normal, past the steepest gantry tilt "
                               "of %2 degrees")
                       .arg(lean, 0, 'f', 1)
                       .arg(kSteepestTilt)
                       .toStdString());
        return 0;
    }
    tell(beside, SliceNotice("they lie off the line the other slices follow"));
    const std::size_t n = slices.size();

    // The series' spacing is its median gap, and the grid starts at a slice that has it: a far or
    // stray slice moves neither.
    std::vector<double> gaps;
    for (std::size_t i = 1; i < n; ++i)
        if (slices[i].along - slices[i - 1].along > kSamePlace)
            gaps.push_back(slices[i].along - slices[i - 1].along);
    // The slices still to be stacked; the notices count out of the whole series.
    const int stacking = int(n + unplaced.size());
    if (gaps.empty()) {
        if (stacking > 1 && unplaced.empty()) {
            AddNotice(SliceNotice("all %1 slices of the series give one position: they are stacked in the order of %2, as "
                                 "far apart as their slice thickness says")
                          .arg(stacking)
                          .arg(multiFrame ? SliceNotice("the frames") : SliceNotice("their instance numbers or names")));
        } else if (stacking > 1) {
            // Fewer than two places: nothing tells which way the slices run.
            bool numbered = true;
            for (const SeriesFile& file : files)
                numbered = numbered && file.hasInstanceNumber;
            DicomLog("LayerContainerDICOMLoader::Execute %d of %d slices give a position: stacked in the files' order",
                int(n), stacking);
            AddNotice(multiFrame ? SliceNotice("the order of the slices is not given by the file; they are stacked in the "
                                              "order of its frames, the first at the top")
                    : numbered   ? SliceNotice("the order of the slices is not given by the files; they are stacked by "
                                              "instance number, the first at the top")
                                 : SliceNotice("the order of the slices is not given by the files; they are stacked by "
                                              "file name, the first at the top"));
        }
        return stackInOrder();
    }
    std::vector<double> sorted = gaps;
    std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t((sorted.size() - 1) / 2), sorted.end());
    const double spacing = sorted[(sorted.size() - 1) / 2];
    std::size_t anchor = 0;
    for (std::size_t i = 1; i < n; ++i)
        if (slices[i].along - slices[i - 1].along == spacing) {
            anchor = i - 1;
            break;
        }
    QStringList offGrid, far, unordered, ordered;
    slices[anchor].slot = 0;
    for (const std::ptrdiff_t direction : { 1, -1 }) {
        std::size_t last = anchor;
        for (std::ptrdiff_t at = std::ptrdiff_t(anchor) + direction; at >= 0 && at < std::ptrdiff_t(n); at += direction) {
            const std::size_t i = std::size_t(at);
            const double distance = std::fabs(slices[i].along - slices[last].along);
            if (distance <= kSamePlace) {
                byOrder << name(slices[i]);
                continue;
            }
            const long steps = std::lround(distance / spacing);
            if (steps < 1 || std::fabs(distance - double(steps) * spacing) > kSpacingTolerance * spacing) {
                offGrid << name(slices[i]);
                continue;
            }
            slices[i].slot = slices[last].slot + direction * steps;
            last = i;
        }
    }
    // Runs of slices with at most a few missing between neighbours: the chosen file's is the volume,
    // else the longest.
    std::vector<std::size_t> placed;
    for (std::size_t i = 0; i < n; ++i)
        if (slices[i].slot != LONG_MIN)
            placed.push_back(i);
    const bool chosenPlaced = std::any_of(placed.begin(), placed.end(), [&](std::size_t i) { return slices[i].chosen; });
    if (!chosenPlaced && std::any_of(slices.begin(), slices.end(), [](const Placed& slice) { return slice.chosen; })) {
        DicomLog("LayerContainerDICOMLoader::Execute the chosen slice lies off the series' spacing of %.4f mm", spacing);
        Fail(path, SliceNotice("it lies off its series' spacing of %1 mm, so it is in no volume of the series")
                       .arg(spacing, 0, 'f', 2)
                       .toStdString());
        return 0;
    }
    std::size_t bestFirst = 0, bestEnd = 0;
    bool bestHasChosen = false;
    for (std::size_t runFirst = 0; runFirst < placed.size();) {
        std::size_t runEnd = runFirst + 1;
        while (runEnd < placed.size() && slices[placed[runEnd]].slot - slices[placed[runEnd - 1]].slot <= kMostMissing + 1)
            ++runEnd;
        bool hasChosen = false;
        for (std::size_t r = runFirst; r < runEnd; ++r)
            hasChosen = hasChosen || slices[placed[r]].chosen;
        const std::size_t length = runEnd - runFirst, best = bestEnd - bestFirst;
        if (!bestHasChosen && (hasChosen || length > best)) {
            bestFirst = runFirst;
            bestEnd = runEnd;
            bestHasChosen = hasChosen;
        }
        runFirst = runEnd;
    }
    for (std::size_t r = 0; r < placed.size(); ++r)
        if (r < bestFirst || r >= bestEnd)
            far << name(slices[placed[r]]);
    std::vector<Placed> stack;
    for (std::size_t r = bestFirst; r < bestEnd; ++r)
        stack.push_back(slices[placed[r]]);

    // A slice without a position goes where its number puts it between two that have one, when the
    // stack's numbers run one way, one per place, from the one below it to the one above: then no
    // other place is possible. Any other is left out.
    long keyStep = 0;
    for (std::size_t r = 1; r < stack.size(); ++r) {
        const long step = stack[r].key > stack[r - 1].key ? 1 : -1;
        if (!stack[r].hasKey || !stack[r - 1].hasKey || stack[r].key == stack[r - 1].key
            || (keyStep != 0 && step != keyStep)) {
            keyStep = 0;
            break;
        }
        keyStep = step;
    }
    std::vector<Placed> inserted;
    for (Placed& slice : unplaced) {
        const Placed* below = nullptr;
        const Placed* above = nullptr;
        if (keyStep != 0 && slice.hasKey)
            for (std::size_t r = 1; r < stack.size() && !below; ++r) {
                const long from = stack[r - 1].key, to = stack[r].key;
                if ((slice.key - from) * keyStep > 0 && (to - slice.key) * keyStep > 0
                    && (to - from) * keyStep == stack[r].slot - stack[r - 1].slot) {
                    below = &stack[r - 1];
                    above = &stack[r];
                }
            }
        const bool taken = below && std::any_of(inserted.begin(), inserted.end(), [&](const Placed& other) {
            return other.key == slice.key;
        });
        if (!below || taken) {
            unordered << name(slice);
            continue;
        }
        slice.slot = below->slot + (slice.key - below->key) * keyStep;
        const float t = float(slice.slot - below->slot) / float(above->slot - below->slot);
        slice.position = below->position + Math::Vector(above->position - below->position) * t;
        slice.along = double(Math::Vector(slice.position).Dot(normal));
        ordered << name(slice);
        inserted.push_back(slice);
    }
    stack.insert(stack.end(), inserted.begin(), inserted.end());
    std::stable_sort(stack.begin(), stack.end(), [](const Placed& a, const Placed& b) { return a.slot < b.slot; });

    const Placed& first = stack.front();
    const Placed& last = stack.back();
    const long span = last.slot - first.slot;
    // The spacing that lays the end slices where they are.
    const double distance = span > 0 ? (last.along - first.along) / double(span) : 0.0;
    if (!(distance <= kWidestSpacing)) {
        DicomLog("LayerContainerDICOMLoader::Execute the slices lie %g mm apart", distance);
        Fail(path, SliceNotice("its slices lie %1 mm apart, more than the %2 mm of any scanner")
                       .arg(distance, 0, 'g', 6)
                       .arg(kWidestSpacing)
                       .toStdString());
        return 0;
    }
    calculatedSliceDistance = float(distance);
    m_slicePositions.assign(std::size_t(span + 1), first.position);
    for (std::size_t r = 0; r < stack.size(); ++r) {
        const Placed& slice = stack[r];
        const int index = int(slice.slot - first.slot);
        files[slice.file].slices[std::size_t(slice.frame)] = index;
        m_slicePositions[std::size_t(index)] = slice.position;
        if (r == 0)
            continue;
        const Placed& below = stack[r - 1];
        const int low = int(below.slot - first.slot);
        if (index - low == 1)
            continue;
        m_gaps.push_back({ low, index });
        for (int m = low + 1; m < index; ++m) {
            const float t = float(m - low) / float(index - low);
            m_slicePositions[std::size_t(m)] = below.position + Math::Vector(slice.position - below.position) * t;
        }
        DicomLog("LayerContainerDICOMLoader::Execute Slice missing between %ls and %ls (%.4f mm instead of %.4f mm)",
            files[below.file].path.c_str(), files[slice.file].path.c_str(), slice.along - below.along,
            double(calculatedSliceDistance));
        AddNotice(SliceNotice("%1 slice(s) missing between %2 and %3 (%4 mm apart, the series' spacing is %5 mm) were "
                             "made from those two, so that distances in the volume stay true")
                      .arg(index - low - 1)
                      .arg(name(below), name(slice))
                      .arg(slice.along - below.along, 0, 'f', 2)
                      .arg(double(calculatedSliceDistance), 0, 'f', 2));
    }
    if (!ordered.isEmpty())
        AddNotice(SliceNotice("%1 of %2 slices give no position; each was placed by its %3 between its neighbours (%4)")
                      .arg(ordered.size())
                      .arg(total)
                      .arg(multiFrame ? SliceNotice("frame number") : SliceNotice("instance number"), SomeNames(ordered)));
    tell(unordered,
        multiFrame ? SliceNotice("they give no position, and their frame numbers place them between no two frames that do")
                   : SliceNotice("they give no position, and their instance numbers place them between no two slices that "
                                "do"));
    tell(byAcquisition, SliceNotice("each lies where a slice of the chosen slice's acquisition lies"));
    tell(byNumber,
        multiFrame ? SliceNotice("each lies where a frame of a lower number lies")
                   : SliceNotice("each lies where a slice of a lower instance number lies"));
    tell(byOrder, SliceNotice("each lies where another slice lies that comes before it in the files' order"));
    tell(offGrid, SliceNotice("they lie off the series' spacing of %1 mm").arg(spacing, 0, 'f', 2));
    tell(far, SliceNotice("they lie more than %1 mm from the rest of the series").arg((kMostMissing + 1) * spacing, 0, 'f', 2));
    // A file none of whose frames is kept is not read again.
    files.erase(std::remove_if(files.begin(), files.end(),
                    [](const SeriesFile& file) {
                        return std::all_of(file.slices.begin(), file.slices.end(), [](int s) { return s < 0; });
                    }),
        files.end());
    return int(span + 1);
}

void LayerContainerDICOMLoader::FillMissingSlices(const std::vector<Layer*>& layers) const
{
    if (m_gaps.empty())
        return;
    const SliceMapping map = MapSlices();
    const auto sample = [&](std::int64_t slice, std::int64_t r, std::int64_t c) -> std::uint16_t& {
        const std::int64_t layer = map.layerBase + map.layerStep[2] * slice + map.layerStep[1] * r + map.layerStep[0] * c;
        const std::int64_t offset
            = map.offsetBase + map.offsetStep[2] * slice + map.offsetStep[1] * r + map.offsetStep[0] * c;
        return layers[std::size_t(layer)]->GetSamples()[std::size_t(offset)];
    };
    for (const SliceGap& gap : m_gaps)
        for (int m = gap.low + 1; m < gap.high; ++m) {
            const double t = double(m - gap.low) / double(gap.high - gap.low);
            for (std::int64_t r = 0; r < rows; ++r)
                for (std::int64_t c = 0; c < columns; ++c) {
                    const double low = sample(gap.low, r, c), high = sample(gap.high, r, c);
                    sample(m, r, c) = std::uint16_t(std::lround(low + (high - low) * t));
                }
        }
}

} // namespace Zelk::Layers
