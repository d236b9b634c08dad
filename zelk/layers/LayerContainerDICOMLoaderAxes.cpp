// The patient axes the columns, rows and slices of the series run along, and where each sample of a
// slice lands in the volume's layers.
#include "zelk/layers/LayerContainerDICOMLoader.h"

#include "zelk/layers/DicomLog.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Layers {

float LayerContainerDICOMLoader::Component(const Math::Vector& v, int axis)
{
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// Must run before MapSlices and GetLayerPosition, which read m_axes. The axes are set even when
// the result is false.
bool LayerContainerDICOMLoader::ChooseAxes()
{
    // Normalised copies leave the members as they were and make the dot product below the cosine
    // of the angle.
    Math::Vector directions[3] = { rowDirection, columnDirection, sliceNormal };
    for (Math::Vector& d : directions)
        d.Normalize();
    // Trying whole orders keeps two directions from sharing an axis, which picking each one's
    // largest component could do at a steep tilt. Rows along y, columns along -z and a normal
    // along x score 3 with { 1, 2, 0 }.
    static const int kOrders[6][3] = { { 0, 1, 2 }, { 0, 2, 1 }, { 1, 0, 2 }, { 1, 2, 0 }, { 2, 0, 1 }, { 2, 1, 0 } };
    float best = -1.0f;
    for (const auto& order : kOrders) {
        float fit = 0.0f;
        for (int s = 0; s < 3; ++s)
            fit += std::fabs(Component(directions[s], order[s]));
        if (fit > best) {
            best = fit;
            std::copy(order, order + 3, m_axes);
        }
    }
    // Rows and columns a hundredth off a right angle are no image plane but a damaged orientation.
    if (!(std::fabs(directions[0].Dot(directions[1])) <= 0.01f)) {
        // A NaN cosine ends here too, since the test is a negated <=.
        DicomLog("LayerContainerDICOMLoader::Execute Orientation %.4f %.4f %.4f / %.4f %.4f %.4f: rows and columns are "
                 "not at right angles",
            rowDirection.x, rowDirection.y, rowDirection.z, columnDirection.x, columnDirection.y, columnDirection.z);
        return false;
    }
    return true;
}

LayerContainerDICOMLoader::SliceMapping LayerContainerDICOMLoader::MapSlices() const
{
    const int* axes = m_axes;
    const Math::Vector* directions[3] = { &rowDirection, &columnDirection, &sliceNormal };
    const std::int64_t width = volumeDimensions[0];
    // Each source index (column, row, slice) moves one volume axis by +1 or -1 from a base.
    SliceMapping map;
    for (int s = 0; s < 3; ++s) {
        const int axis = axes[s];
        const bool positive = Component(*directions[s], axis) > 0.0f;
        const std::int64_t size = volumeDimensions[axis];
        // Layers count down the patient's z axis, so z is flipped: with five slices and a normal
        // along +z, base is 4 and step -1, and slice 0 lands in layer 4.
        const bool rising = axis == 2 ? !positive : positive;
        const std::int64_t base = rising ? 0 : size - 1;
        const std::int64_t step = rising ? 1 : -1;
        if (axis == 2) {
            map.layerBase += base;
            map.layerStep[s] = step;
        } else {
            // Inside a layer a step along x is one sample and a step along y a whole row of width
            // samples.
            const std::int64_t stride = axis == 0 ? 1 : width;
            map.offsetBase += base * stride;
            map.offsetStep[s] = step * stride;
        }
    }
    return map;
}

bool LayerContainerDICOMLoader::GetLayerPosition(std::size_t layer, Math::Point& out) const
{
    // A resampled volume has its own grid, so the files' slice positions no longer describe its
    // layers.
    if (m_grid.dimensions[2] > 0) {
        if (layer >= std::size_t(m_grid.dimensions[2]))
            return false;
        out = Math::Point(float(m_grid.origin[0]), float(m_grid.origin[1]),
            float(m_grid.origin[2] - double(layer) * m_grid.size[2]));
        return true;
    }
    // Only when the slices run along z is a layer a single slice; it also makes layerStep[2]
    // nonzero for the inversion below.
    if (m_slicePositions.empty() || m_axes[2] != 2 || layer >= m_slicePositions.size())
        return false;
    const SliceMapping map = MapSlices();
    // Inverts the mapping; the step is 1 or -1, so multiplying by it equals dividing. With base 4
    // and step -1, layer 1 is slice 3.
    const std::int64_t slice = (std::int64_t(layer) - map.layerBase) * map.layerStep[2];
    if (slice < 0 || slice >= std::int64_t(m_slicePositions.size()))
        return false;
    out = m_slicePositions[std::size_t(slice)];
    return true;
}

} // namespace Zelk::Layers
