// A series whose slices are tilted (a gantry tilt) or turned off the patient's axes: where the files
// put its pixels, how far the stack would miss that, and the grid along the patient's axes it is
// laid onto instead.
#include "zelk/layers/LayerContainerDICOMLoader.h"

#include "zelk/layers/DicomLog.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/utils/ProcessUtils.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <climits>
#include <cmath>
#include <new>

namespace Zelk::Layers {

namespace {

// Works out where a series' pixels lie in the patient's coordinates and rebuilds the volume on a
// grid along the patient's axes. MakeLattice gathers positions, directions and spacings into a
// SeriesLattice; StackedError measures with it how far plain stacking would misplace the slices;
// Resample fills the volume from the decoded layers. The last two read volumeVoxelSize as it
// stands for the stacked volume, and Resample overwrites it and volumeDimensions on success, so
// StackedError has to be asked first.
QString PlacementNotice(const char* text) { return QCoreApplication::translate("LayerContainerDICOMLoader", text); }

// A grid of more voxels than this many times the series' samples, and this many more, is refused.
constexpr std::uint64_t kMostGrowth = 16;
// The fixed part leaves room to a small series: 10 slices of 256 x 256 hold 655,360 samples and
// may take 10,485,760 + 16,777,216 = 27,262,976 voxels.
constexpr std::uint64_t kMostAdded = std::uint64_t(1) << 24;
// A line through the slices this far off their normal is a gantry tilt, not rounding.
constexpr double kLeastTilt = 0.1;

// v must have a length, as it is the divisor. The sum is taken in doubles, so that float
// components lose nothing in the squares.
void Unit(const Math::Vector& v, double out[3])
{
    const double length = std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z);
    out[0] = v.x / length;
    out[1] = v.y / length;
    out[2] = v.z / length;
}

} // namespace

bool LayerContainerDICOMLoader::MakeLattice(const std::vector<SeriesFile>& files, int slices, SeriesLattice& out) const
{
    out.positions.clear();
    // The slice positions serve only if there is exactly one for each slice. For a lone slice the
    // files are searched instead; any other mismatch leaves the list empty, and the method returns
    // false.
    if (m_slicePositions.size() == std::size_t(slices)) {
        for (const Math::Point& p : m_slicePositions)
            out.positions.push_back({ double(p.x), double(p.y), double(p.z) });
    } else if (slices == 1) {
        for (const SeriesFile& file : files)
            for (std::size_t k = 0; k < file.slices.size(); ++k)
                if (file.slices[k] == 0 && k < file.hasPosition.size() && file.hasPosition[k] && k < file.positions.size())
                    out.positions.push_back({ double(file.positions[k].x), double(file.positions[k].y),
                        double(file.positions[k].z) });
        // More than one frame may belong to slice 0, and the first with a position counts. The
        // minimum keeps an empty list empty, where a plain resize(1) would invent a position.
        out.positions.resize(std::min<std::size_t>(out.positions.size(), 1));
    }
    if (out.positions.empty())
        return false;
    Unit(rowDirection, out.row);
    Unit(columnDirection, out.column);
    Unit(sliceNormal, out.normal);
    // The indices cross on purpose: pixelSpacing[0] is the distance between rows and
    // pixelSpacing[1] that between columns, the order DICOM gives them in.
    out.columnSpacing = pixelSpacing[1];
    out.rowSpacing = pixelSpacing[0];
    out.columns = columns;
    out.rows = rows;
    return true;
}

// Takes the four corner pixels of each slice, once where the lattice puts them and once where the
// stack does, and returns the greatest difference along a single axis, in voxels. The distance in
// mm goes only to the log.
double LayerContainerDICOMLoader::StackedError(const SeriesLattice& lattice) const
{
    const SliceMapping map = MapSlices();
    const std::int64_t width = volumeDimensions[0];
    std::vector<std::array<double, 3>> found, stacked;
    for (std::size_t k = 0; k < lattice.positions.size(); ++k)
        for (const std::int64_t c : { std::int64_t(0), std::int64_t(columns - 1) })
            for (const std::int64_t r : { std::int64_t(0), std::int64_t(rows - 1) }) {
                found.push_back(lattice.Pixel(double(c), double(r), k));
                const std::int64_t s = std::int64_t(k);
                const std::int64_t layer = map.layerBase + map.layerStep[0] * c + map.layerStep[1] * r + map.layerStep[2] * s;
                const std::int64_t offset
                    = map.offsetBase + map.offsetStep[0] * c + map.offsetStep[1] * r + map.offsetStep[2] * s;
                // The offset counts along the rows of a layer: at a width of 512, offset 1027 is
                // column 3 of row 2. Z falls as the layer number grows, hence the minus.
                stacked.push_back({ double(offset % width) * volumeVoxelSize[0], double(offset / width) * volumeVoxelSize[1],
                    -double(layer) * volumeVoxelSize[2] });
            }
    // Both from the least X and Y and the greatest Z of their corners, where the volume begins.
    const auto corner = [](const std::vector<std::array<double, 3>>& points) {
        std::array<double, 3> least { INFINITY, INFINITY, -INFINITY };
        for (const std::array<double, 3>& p : points) {
            least[0] = std::min(least[0], p[0]);
            least[1] = std::min(least[1], p[1]);
            least[2] = std::max(least[2], p[2]);
        }
        return least;
    };
    // Taking each set from its own corner removes the shift between the two origins. Slices that
    // all lie 100 mm further along X give no error; only a difference in shape does.
    const std::array<double, 3> from = corner(found), to = corner(stacked);
    double worst = 0.0, farthest = 0.0;
    for (std::size_t i = 0; i < found.size(); ++i) {
        double squared = 0.0;
        for (std::size_t a = 0; a < 3; ++a) {
            // A voxel size of next to nothing counts as 1, so that the division stays finite.
            // Otherwise a miss of 1.5 mm at a voxel size of 3 mm is 0.5 voxels.
            const double size = volumeVoxelSize[a] > 1e-6f ? double(volumeVoxelSize[a]) : 1.0;
            const double miss = std::fabs((found[i][a] - from[a]) - (stacked[i][a] - to[a]));
            worst = std::max(worst, miss / size);
            squared += miss * miss;
        }
        farthest = std::max(farthest, std::sqrt(squared));
    }
    DicomLog("LayerContainerDICOMLoader::Execute stacked, the slices' corners would lie up to %.3f voxels (%.2f mm) "
             "from their place",
        worst, farthest);
    return worst;
}

// Returns false with the failure set if the grid is too large, reaches too far or finds no memory.
// The first two are settled before a layer is added to the volume or a source layer is handed on.
bool LayerContainerDICOMLoader::Resample(
    LayerContainer* volume, const SeriesLattice& lattice, const std::vector<Layer*>& source)
{
    const SeriesResampler resampler(lattice, m_axes[2]);
    const float finest = std::min(pixelSpacing[0], pixelSpacing[1]);
    double size[3];
    // An axis without a usable voxel size takes the finer of the two pixel spacings.
    for (int a = 0; a < 3; ++a)
        size[a] = volumeVoxelSize[a] > 1e-6f ? double(volumeVoxelSize[a]) : double(finest);
    std::int64_t counts[3];
    const PatientGrid grid = resampler.GridFor(size, counts);
    const std::uint64_t held = std::uint64_t(columns) * std::uint64_t(rows) * source.size();
    // Counted in doubles past 64 bits: the reason gives the true size however far it lies.
    const double samples = double(counts[0]) * double(counts[1]) * double(counts[2]);
    DicomLog("LayerContainerDICOMLoader::Execute resampled onto %lld x %lld x %lld voxels of %.3f x %.3f x %.3f mm",
        static_cast<long long>(counts[0]), static_cast<long long>(counts[1]), static_cast<long long>(counts[2]), size[0],
        size[1], size[2]);
    // The limits on the sides hold besides the one on the total: a grid of few voxels is still
    // refused if one side is longer than 65535. The last one keeps the number of layers within the
    // int that counts them below.
    if (!(samples <= double(held * kMostGrowth + kMostAdded)) || counts[0] > 65535 || counts[1] > 65535
        || counts[2] > INT_MAX) {
        Fail(path, PlacementNotice("a volume along the patient's axes that holds its tilted or turned slices would need "
                                   "%1 million voxels, too many for its %2 million pixels")
                       .arg(samples / 1e6, 0, 'f', 1)
                       .arg(double(held) / 1e6, 0, 'f', 1)
                       .toStdString());
        return false;
    }
    // The slices' far pixels, not only their first ones, lie where a scanner reaches.
    const Math::Point first(float(grid.origin[0]), float(grid.origin[1]), float(grid.origin[2]));
    // counts - 1 steps lead from the first voxel to the last, downwards in Z: 5 layers of 2 mm
    // from Z 100 end at 92. These two opposite corners are enough, since the grid runs along the
    // axes and the range is tested for each axis.
    const Math::Point last(float(grid.origin[0] + double(counts[0] - 1) * size[0]),
        float(grid.origin[1] + double(counts[1] - 1) * size[1]), float(grid.origin[2] - double(counts[2] - 1) * size[2]));
    if (!PositionInRange(first) || !PositionInRange(last)) {
        DicomLog("LayerContainerDICOMLoader::Execute the slices reach from %g %g %g to %g %g %g", double(first.x),
            double(first.y), double(first.z), double(last.x), double(last.y), double(last.z));
        Fail(path, PlacementNotice("its pixels reach further from the origin of the patient's coordinates than any "
                                   "scanner")
                       .toStdString());
        return false;
    }
    SeriesSamples from;
    // The source layers are laid out as for stacking, so this mapping tells in which layer and at
    // which offset a pixel of a slice is found.
    const SliceMapping map = MapSlices();
    from.layerBase = map.layerBase;
    from.offsetBase = map.offsetBase;
    std::copy(map.layerStep, map.layerStep + 3, from.layerStep);
    std::copy(map.offsetStep, map.offsetStep + 3, from.offsetStep);
    // Starts at the greatest 16-bit value and sinks to the least sample of all source layers.
    std::uint16_t background = 0xFFFF;
    for (Layer* layer : source) {
        // A plain pointer into the layer's samples, so the layer must live as long as they are
        // read. layers and owners run in the same order.
        from.layers.push_back(layer->GetSamples().data());
        // The slices decoded aside are the resampler's to give back as it goes.
        from.owners.push_back(layer);
        for (const std::uint16_t sample : layer->GetSamples())
            background = std::min(background, sample);
    }
    // Each layer is allocated as the resampler reaches it.
    std::vector<Layer*> layers;
    // The one way out for a null layer, a bad_alloc and a failed Fill. It empties the volume, so
    // that no half-made layers are left in it.
    const auto outOfMemory = [&]() {
        DicomLog("LayerContainerDICOMLoader::Execute Create layer data error");
        volume->Clear();
        Fail(path, NoMemory(std::uint64_t(samples)));
        return false;
    };
    try {
        for (int l = 0; l < grid.dimensions[2]; ++l) {
            Layer* layer = volume->AddLayer();
            if (!layer)
                return outOfMemory();
            layers.push_back(layer);
        }
    } catch (const std::bad_alloc&) {
        return outOfMemory();
    }
    // A thread count of 0 or less stands for the usable cores.
    const int threads = m_threadCount > 0 ? m_threadCount : int(Utils::GetUsableCoreCount());
    if (!resampler.Fill(grid, from, background, layers, threads))
        return outOfMemory();
    // Set only after Fill has succeeded; until then the members still describe the stacked volume.
    m_grid = grid;
    for (int a = 0; a < 3; ++a) {
        volumeDimensions[a] = grid.dimensions[a];
        volumeVoxelSize[a] = float(size[a]);
    }
    volume->SetVoxelSize(volumeVoxelSize[0], volumeVoxelSize[1], volumeVoxelSize[2]);
    volume->CombineLayerRanges();
    const double tilt = resampler.TiltDegrees();
    // A tilt below kLeastTilt is told as a turn instead. With one decimal shown, the notice cannot
    // speak of a tilt of 0.0 degrees.
    if (tilt >= kLeastTilt)
        AddNotice(PlacementNotice("the slices were taken with the gantry tilted by %1 degrees; the series was resampled "
                                  "onto the patient's axes, every voxel where its file says")
                      .arg(tilt, 0, 'f', 1));
    else
        AddNotice(PlacementNotice("the slices are turned %1 degrees from the patient's axes; the series was resampled "
                                  "onto them, every voxel where its file says")
                      .arg(resampler.TurnDegrees(m_axes), 0, 'f', 1));
    DicomLog("Loading DICOM(s) finished");
    return true;
}

} // namespace Zelk::Layers
