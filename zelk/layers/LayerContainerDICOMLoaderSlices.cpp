// Where the slices of a series go in the volume: their places along the normal, the spacing of the
// series, the slices left out and the missing ones made from their neighbours.
#include "zelk/layers/LayerContainerDICOMLoader.h"

#include "zelk/layers/DicomLog.h"
#include "zelk/layers/Layer.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>

namespace Zelk::Layers {

namespace {

// Slices closer than this lie in one place.
constexpr double kSamePlace = 0.01;
// A slice within this part of the spacing of its place on the series' grid is on it.
constexpr double kSpacingTolerance = 0.1;
// Missing slices in a row that are made from their neighbours; a wider gap splits the series.
constexpr int kMostMissing = 2;

} // namespace

int LayerContainerDICOMLoader::PlaceSlices(std::vector<SeriesFile>& files, bool multiFrame)
{
    struct Placed {
        std::size_t file;
        int frame;
        Math::Point position;
        double along;
        long slot;
    };
    m_slicePositions.clear();
    m_gaps.clear();
    bool positioned = true;
    int count = 0;
    for (SeriesFile& file : files) {
        const int frames = multiFrame ? file.frames : 1;
        positioned = positioned && file.positions.size() >= std::size_t(frames);
        file.slices.resize(std::size_t(frames));
        for (int k = 0; k < frames; ++k)
            file.slices[std::size_t(k)] = count++;
    }
    if (!positioned || count == 0)
        return 0;

    Math::Vector normal = sliceNormal;
    normal.Normalize();
    std::vector<Placed> slices;
    for (std::size_t j = 0; j < files.size(); ++j)
        for (int k = 0; k < int(files[j].slices.size()); ++k) {
            const Math::Point& p = files[j].positions[std::size_t(k)];
            slices.push_back({ j, k, p, double(Math::Vector(p).Dot(normal)), LONG_MIN });
            files[j].slices[std::size_t(k)] = -1;
        }
    // Along the normal: the stack's direction is the patient's whatever order the files or frames
    // came in. Slices in one place keep their files' order.
    std::stable_sort(slices.begin(), slices.end(), [](const Placed& a, const Placed& b) { return a.along < b.along; });
    const auto name = [&](const Placed& slice) {
        const QString file = QString::fromStdWString(FileName(files[slice.file].path));
        return multiFrame ? QStringLiteral("frame %1 of %2").arg(slice.frame + 1).arg(file) : file;
    };
    const std::size_t n = slices.size();

    // The series' spacing is its median gap, and the grid starts at a slice that has it: a far or
    // stray slice moves neither.
    std::vector<double> gaps;
    for (std::size_t i = 1; i < n; ++i)
        if (slices[i].along - slices[i - 1].along > kSamePlace)
            gaps.push_back(slices[i].along - slices[i - 1].along);
    if (gaps.empty() && n > 1) {
        // No geometry to go by: the slices keep their files' (or frames') order, as without positions.
        AddNotice(QStringLiteral("all %1 slices of the series give one position: they are stacked in the order of "
                                 "%2, as far apart as their slice thickness says")
                      .arg(n)
                      .arg(multiFrame ? QStringLiteral("the frames") : QStringLiteral("their instance numbers or names")));
        int index = 0;
        for (SeriesFile& file : files)
            for (int& slice : file.slices)
                slice = index++;
        return 0;
    }
    double spacing = 0.0;
    std::size_t anchor = 0;
    if (!gaps.empty()) {
        std::vector<double> sorted = gaps;
        std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t((sorted.size() - 1) / 2), sorted.end());
        spacing = sorted[(sorted.size() - 1) / 2];
        for (std::size_t i = 1; i < n; ++i)
            if (slices[i].along - slices[i - 1].along == spacing) {
                anchor = i - 1;
                break;
            }
    }
    QStringList samePlace, offGrid, far;
    slices[anchor].slot = 0;
    for (const std::ptrdiff_t direction : { 1, -1 }) {
        std::size_t last = anchor;
        for (std::ptrdiff_t at = std::ptrdiff_t(anchor) + direction; at >= 0 && at < std::ptrdiff_t(n); at += direction) {
            const std::size_t i = std::size_t(at);
            const double distance = std::fabs(slices[i].along - slices[last].along);
            if (distance <= kSamePlace) {
                samePlace << name(slices[i]);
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
    // Runs of slices with at most a few missing between neighbours; the longest is the volume.
    std::vector<std::size_t> placed;
    for (std::size_t i = 0; i < n; ++i)
        if (slices[i].slot != LONG_MIN)
            placed.push_back(i);
    std::size_t bestFirst = 0, bestEnd = 0;
    bool bestHasChosen = false;
    for (std::size_t runFirst = 0; runFirst < placed.size();) {
        std::size_t runEnd = runFirst + 1;
        while (runEnd < placed.size() && slices[placed[runEnd]].slot - slices[placed[runEnd - 1]].slot <= kMostMissing + 1)
            ++runEnd;
        bool hasChosen = false;
        for (std::size_t r = runFirst; r < runEnd; ++r)
            hasChosen = hasChosen || FileName(files[slices[placed[r]].file].path) == FileName(path);
        const std::size_t length = runEnd - runFirst, best = bestEnd - bestFirst;
        if (length > best || (length == best && hasChosen && !bestHasChosen)) {
            bestFirst = runFirst;
            bestEnd = runEnd;
            bestHasChosen = hasChosen;
        }
        runFirst = runEnd;
    }
    for (std::size_t r = 0; r < placed.size(); ++r)
        if (r < bestFirst || r >= bestEnd)
            far << name(slices[placed[r]]);

    const Placed& first = slices[placed[bestFirst]];
    const Placed& last = slices[placed[bestEnd - 1]];
    const long span = last.slot - first.slot;
    // The spacing that lays the end slices where they are.
    calculatedSliceDistance = span > 0 ? float((last.along - first.along) / double(span)) : 0.0f;
    m_slicePositions.assign(std::size_t(span + 1), first.position);
    for (std::size_t r = bestFirst; r < bestEnd; ++r) {
        const Placed& slice = slices[placed[r]];
        const int index = int(slice.slot - first.slot);
        files[slice.file].slices[std::size_t(slice.frame)] = index;
        m_slicePositions[std::size_t(index)] = slice.position;
        if (r == bestFirst)
            continue;
        const Placed& below = slices[placed[r - 1]];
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
        AddNotice(QStringLiteral("%1 slice(s) missing between %2 and %3 (%4 mm apart, the series' spacing is %5 mm) "
                                 "were made from those two, so that distances in the volume stay true")
                      .arg(index - low - 1)
                      .arg(name(below), name(slice))
                      .arg(slice.along - below.along, 0, 'f', 2)
                      .arg(double(calculatedSliceDistance), 0, 'f', 2));
    }
    const auto tell = [&](const QStringList& names, const QString& why) {
        if (!names.isEmpty())
            AddNotice(QStringLiteral("%1 of %2 slices of the series were left out: %3 (%4)")
                          .arg(names.size())
                          .arg(n)
                          .arg(why, SomeNames(names)));
    };
    tell(samePlace, QStringLiteral("each lies where another slice lies"));
    tell(offGrid, QStringLiteral("they lie off the series' spacing of %1 mm").arg(spacing, 0, 'f', 2));
    tell(far,
        QStringLiteral("they lie more than %1 mm from the rest of the series").arg((kMostMissing + 1) * spacing, 0, 'f', 2));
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
