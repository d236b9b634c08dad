#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Zelk::Layers {

class Layer;

// The pixels of a series where its files put them in the patient: pixel (column c, row r) of slice k
// lies at positions[k] + c * columnSpacing * row + r * rowSpacing * column (mm).
struct SeriesLattice {
    double row[3] = { 1, 0, 0 };
    double column[3] = { 0, 1, 0 };
    // row x column, the way the slices rise.
    double normal[3] = { 0, 0, 1 };
    double columnSpacing = 1.0;
    double rowSpacing = 1.0;
    int columns = 0;
    int rows = 0;
    // Each slice's first pixel, rising along the normal.
    std::vector<std::array<double, 3>> positions;

    std::array<double, 3> Pixel(double c, double r, std::size_t k) const;
    // |row . column|: 0 where rows and columns are at right angles.
    double Skew() const;
};

// The decoded slices, as the loader laid them: sample (c, r, k) is in layer
// layerBase + layerStep . (c, r, k), at offsetBase + offsetStep . (c, r, k).
struct SeriesSamples {
    std::vector<const std::uint16_t*> layers;
    // The layers' owners, where the resampler may give each one's memory back once no voxel still to
    // be made needs it (a slice per layer); empty: they are kept.
    std::vector<Layer*> owners;
    std::int64_t layerBase = 0, offsetBase = 0, layerStep[3] = { 0, 0, 0 }, offsetStep[3] = { 0, 0, 0 };

    std::uint16_t At(std::int64_t c, std::int64_t r, std::int64_t k) const
    {
        return layers[std::size_t(layerBase + layerStep[0] * c + layerStep[1] * r + layerStep[2] * k)]
                     [offsetBase + offsetStep[0] * c + offsetStep[1] * r + offsetStep[2] * k];
    }
};

// A grid along the patient's axes: voxel (i, j, l) centred at origin + (i sx, j sy, -l sz), layer 0
// at the top of Z, as the volume lays its voxels.
struct PatientGrid {
    double origin[3] = { 0, 0, 0 };
    double size[3] = { 1, 1, 1 };
    int dimensions[3] = { 0, 0, 0 };
};

// Brings a series whose slices are tilted or turned off the patient's axes onto a grid along them.
class SeriesResampler {
public:
    // sliceAxis is the patient axis nearest the normal; each voxel is made from the slices where the
    // line through its centre along that axis crosses them.
    SeriesResampler(const SeriesLattice& lattice, int sliceAxis);

    // The grid of these voxel sizes that holds every pixel of the series; counts gets its voxels per
    // axis, counted in 64 bits (saturating), and the grid's dimensions are 0 where one passes an int.
    PatientGrid GridFor(const double size[3], std::int64_t counts[3]) const;
    // Fills the grid's layers, allocating each to its size when its first voxel is made: within a
    // slice bilinear, between the two slices around a voxel linear, both continued past the series'
    // edge pixels as far as a voxel's box reaches over them; a slice alone in the voxels it passes
    // within half a voxel of along the slice axis; elsewhere background. The voxels are made in the
    // order of the slices they need, so that each slice of samples.owners is given back (to the
    // system) as soon as the rest need it no more. False when a layer could not be allocated.
    bool Fill(const PatientGrid& grid, const SeriesSamples& samples, std::uint16_t background,
        const std::vector<Layer*>& layers, int threads) const;

    // The angle between the normal and the line through the first and last slice's first pixels:
    // the gantry's tilt, 0 for a stack along its normal.
    double TiltDegrees() const;
    // The turn that takes the patient axes nearest the row, column and normal onto them.
    double TurnDegrees(const int axes[3]) const;

private:
    struct Row;
    // One row of the grid into out; kSliceLayers: each slice is one of the samples' layers.
    template <bool kSliceLayers>
    void FillRow(const PatientGrid& grid, const SeriesSamples& samples, std::uint16_t background, const Row& row,
        std::uint16_t* out) const;

    SeriesLattice m_lattice;
    int m_sliceAxis;
    // Each slice along the normal.
    std::vector<double> m_along;
    // Where the line through p along the slice axis crosses slice k: column perColumn . p +
    // columnOffset[k], row perRow . p + rowOffset[k]. From the inverse of the slices' frame (row,
    // column, normal), which holds whether or not rows and columns are at right angles.
    double m_perColumn[3] = { 0, 0, 0 }, m_perRow[3] = { 0, 0, 0 };
    std::vector<double> m_columnOffset, m_rowOffset;
    // How far a voxel's box reaches along the slices' columns and rows, in pixels, per voxel size.
    double m_columnReach[3] = { 0, 0, 0 }, m_rowReach[3] = { 0, 0, 0 };
};

} // namespace Zelk::Layers
