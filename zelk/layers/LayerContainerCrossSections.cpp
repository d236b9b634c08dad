// Cross layers of the three directions, sample look-ups and oblique sections of the volume.
#include "zelk/layers/LayerContainer.h"

#include "zelk/images/ImageBuffer.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerFilterRange.h"
#include "zelk/layers/LayerFilterSharpen.h"
#include "zelk/layers/LayerPool.h"
#include "zelk/math/ValueForms.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/SliceUtils.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Zelk::Layers {

namespace {

// Voxels per unit of length. A size of 1e-6 or less, zero and negative ones included, counts as 1,
// so a volume without a usable voxel size still maps without dividing by zero. A size of 0.5 gives
// 2.
double Inverse(float size) { return size > 1e-6f ? 1.0 / double(size) : 1.0; }

// Positions that rounding puts a hair below a voxel centre still count as that voxel.
constexpr double kCentreNudge = 1e-9;

} // namespace

// The volume's origin sits on the middle voxel, so the point is scaled from length to voxels and
// then shifted by half the voxel counts. With a width of 5 and a voxel size of 0.5, p.x = 1 gives
// 1 * 2 + 2 = 4.
Math::Point LayerContainer::VolumePointToVoxel(const Math::Point& p) const
{
    const Layer* first = m_layers.empty() ? nullptr : m_layers.front().get();
    // Halved as integers before the cast, so widths of 4 and 5 both put the origin on voxel 2.
    // VoxelToVolumePoint and the section renderer must halve the same way, or pictures and points
    // drift apart by half a voxel.
    const float halfW = first ? float(first->GetWidth() / 2) : 0.0f;
    const float halfH = first ? float(first->GetHeight() / 2) : 0.0f;
    const float halfD = float(m_layers.size() / 2);
    return Math::Point(float(p.x * Inverse(m_voxelSize[0]) + halfW), float(p.y * Inverse(m_voxelSize[1]) + halfH),
        float(p.z * Inverse(m_voxelSize[2]) + halfD));
}

// Exact reverse of VolumePointToVoxel: shift first, then scale.
Math::Point LayerContainer::VoxelToVolumePoint(const Math::Point& voxel) const
{
    const Layer* first = m_layers.empty() ? nullptr : m_layers.front().get();
    const float halfW = first ? float(first->GetWidth() / 2) : 0.0f;
    const float halfH = first ? float(first->GetHeight() / 2) : 0.0f;
    const float halfD = float(m_layers.size() / 2);
    // Divides by Inverse instead of multiplying by the voxel size, so a size that Inverse replaces
    // by 1 is replaced in this direction too and the round trip still holds.
    return Math::Point(float((voxel.x - halfW) / Inverse(m_voxelSize[0])),
        float((voxel.y - halfH) / Inverse(m_voxelSize[1])), float((voxel.z - halfD) / Inverse(m_voxelSize[2])));
}

Math::Point LayerContainer::SceneToVolume(const Math::Point& p)
{
    Math::Point mirrored = p;
    Utils::MirrorPoint(mirrored);
    return mirrored;
}

// Negative indices are refused here because the casts below would turn them into huge unsigned
// ones. The upper limits of column and row are left to the layer's GetValue, whose result is
// passed on.
bool LayerContainer::GetValueAt(int column, int row, int layer, std::uint16_t& out) const
{
    if (layer < 0 || std::size_t(layer) >= m_layers.size() || column < 0 || row < 0)
        return false;
    return m_layers[std::size_t(layer)]->GetValue(std::uint32_t(column), std::uint32_t(row), out);
}

// Both ends of the range count as inside. A sample outside it makes the result false although out
// has already been filled, so callers must go by the return value.
bool LayerContainer::GetValueInVolumeRange(int column, int row, int layer, std::uint16_t& out) const
{
    return GetValueAt(column, row, layer, out) && out >= viewState.volumeRange[0] && out <= viewState.volumeRange[1];
}

// Walks a steps along u and b along v from base, with scale as the length of one step when u and v
// are unit vectors. Returns out itself, so the call can be used inside an expression; an empty
// container yields the origin.
Math::Point& LayerContainer::GetPlanePoint(Math::Point& out, const Math::Point& base, const Math::Vector& u,
    const Math::Vector& v, float a, float b, float scale) const
{
    out = m_layers.empty() ? Math::Point(0, 0, 0) : base + u * (scale * a) + v * (scale * b);
    return out;
}

// Resamples one cross layer bilinearly into out, which is allocated here. Directions 1 and 2 cut
// across the slices, and other accepted directions take a slice itself. Only that last case uses
// nextLayerWeight, to blend in the following slice.
bool LayerContainer::CreateCrossLayer(
    int direction, unsigned index, Layer* out, bool powerOfTwo, unsigned maxSize, double nextLayerWeight) const
{
    unsigned sw = 0, sh = 0, count = 0;
    int bits = 16;
    // Asks for the plain source size, without rounding or a limit; both are applied below to the
    // output size alone, since sw and sh are still needed to address the source.
    if (!out || !GetCrossLayerSize(direction, sw, sh, bits, count, false, 0) || sw == 0 || sh == 0 || count == 0)
        return false;
    if (index >= count) {
        Utils::Log("LayerContainer::CreateCrossLayer Index out of range");
        return false;
    }
    unsigned ow = sw, oh = sh;
    // A size limit implies powers of two even when powerOfTwo is false.
    if (maxSize != 0 || powerOfTwo) {
        RoundUpToPowerOfTwo(ow);
        RoundUpToPowerOfTwo(oh);
    }
    // The limit is rounded up as well, so the smaller of the two stays a power of two. A source
    // width of 300 with a limit of 200 becomes min(512, 256) = 256.
    if (maxSize != 0) {
        RoundUpToPowerOfTwo(maxSize);
        ow = std::min(ow, maxSize);
        oh = std::min(oh, maxSize);
    }
    if (!out->Allocate(ow, oh, std::uint32_t(bits))) {
        Utils::Log("LayerContainer::CreateCrossLayer memory error");
        return false;
    }
    // Source pixels per output pixel: 300 columns shown in 256 give about 1.17. With equal sizes
    // the step is 1, the fractions below are 0 and the samples come through unchanged.
    const double sx = double(sw) / ow, sy = double(sh) / oh;
    const unsigned depth = unsigned(m_layers.size());
    const unsigned lw = m_layers.front()->GetWidth();
    std::vector<std::uint16_t>& target = out->GetSamples();
    // One source row or column position: base and neighbour, the neighbour clamped to the edge.
    auto at = [](const std::vector<std::uint16_t>& s, unsigned i) { return double(s[i]); };
    for (unsigned i = 0; i < oh; ++i) {
        const double y = i * sy;
        const unsigned fy = std::min(unsigned(y), sh - 1);
        const double t = y - fy;
        for (unsigned j = 0; j < ow; ++j) {
            const double x = j * sx;
            const unsigned fx = std::min(unsigned(x), sw - 1);
            const double u = x - fx;
            const unsigned fx1 = std::min(fx + 1, sw - 1);
            double value = 0.0;
            // Here an output row stands for a slice, so t blends two neighbouring slices and u
            // blends two positions within each of them.
            if (direction == 1 || direction == 2) {
                // On the last slice the neighbour is the slice itself, so the blend keeps its
                // value instead of reading past the end.
                const unsigned la = fy, lb = std::min(fy + 1, depth - 1);
                const std::vector<std::uint16_t>& a = m_layers[la]->GetSamples();
                const std::vector<std::uint16_t>& b = m_layers[lb]->GetSamples();
                // Direction 1: row `index` of each slice; 2: column `index` of each slice.
                const unsigned p0 = direction == 1 ? index * lw + fx : fx * lw + index;
                // The neighbour along the output row is the next column for direction 1 but the
                // next row, lw samples further on, for direction 2.
                const unsigned p1 = direction == 1 ? index * lw + fx1 : fx1 * lw + index;
                value = (1 - t) * ((1 - u) * at(a, p0) + u * at(a, p1)) + t * ((1 - u) * at(b, p0) + u * at(b, p1));
            } else {
                const unsigned fy1 = std::min(fy + 1, sh - 1);
                auto bilinear = [&](const std::vector<std::uint16_t>& s) {
                    return (1 - u) * (1 - t) * at(s, fy * lw + fx) + u * (1 - t) * at(s, fy * lw + fx1)
                        + (1 - u) * t * at(s, fy1 * lw + fx) + u * t * at(s, fy1 * lw + fx1);
                };
                // The last slice has no successor, so its weight is forced to 0 and the read of
                // index + 1 below is skipped.
                const double w = index + 1 < depth ? nextLayerWeight : 0.0;
                value = (1 - w) * bilinear(m_layers[index]->GetSamples());
                if (w != 0.0)
                    value += w * bilinear(m_layers[index + 1]->GetSamples());
            }
            target[std::size_t(i) * ow + j] = std::uint16_t(std::clamp(value, 0.0, 65535.0));
        }
    }
    out->SetOwner(const_cast<LayerContainer*>(this));
    out->UpdateRange();
    return true;
}

// Copies a cross layer sample for sample, with no scaling or blending. Unlike CreateCrossLayer it
// does not allocate: out must already have the exact size and bit depth of the cross layer.
bool LayerContainer::GetNormalizedCrossLayer(int direction, unsigned index, Layer* out) const
{
    unsigned w = 0, h = 0, count = 0;
    int bits = 16;
    if (!out || !GetCrossLayerSize(direction, w, h, bits, count, false, 0) || w == 0 || h == 0 || count == 0)
        return false;
    // The size check protects the copies below, which write w * h samples into out's existing
    // buffer.
    if (out->GetWidth() != w || out->GetHeight() != h || out->GetBits() != std::uint32_t(bits) || index >= count) {
        Utils::Log("LayerContainer::GetNormalizedCrossLayer Index out of range");
        return false;
    }
    std::vector<std::uint16_t>& target = out->GetSamples();
    const unsigned lw = m_layers.front()->GetWidth();
    if (direction == 1) {
        for (unsigned i = 0; i < h; ++i) {
            // A source row is contiguous, so direction 1 can copy it whole; slice i becomes output
            // row i.
            const std::uint16_t* row = m_layers[i]->GetSamples().data() + std::size_t(index) * lw;
            std::copy(row, row + w, target.begin() + std::ptrdiff_t(std::size_t(i) * w));
        }
    } else if (direction == 2) {
        // A column is spread over the slice with a stride of lw, so it is gathered one sample at a
        // time: source row j becomes output column j.
        for (unsigned i = 0; i < h; ++i) {
            const std::vector<std::uint16_t>& s = m_layers[i]->GetSamples();
            for (unsigned j = 0; j < w; ++j)
                target[std::size_t(i) * w + j] = s[std::size_t(j) * lw + index];
        }
    } else {
        target = m_layers[index]->GetSamples();
    }
    out->SetOwner(const_cast<LayerContainer*>(this));
    return true;
}

// Averages a slab of the volume into 16-bit samples. axes[0] and axes[1] point along the picture's
// columns and rows; axes[2] and axes[3] are the slab's depth at the left and right edge, blended
// in between. The scales are lengths per pixel, offset is in pixels and centre is in volume
// coordinates. Pixels whose samples all fall outside the volume become 0.
bool LayerContainer::RenderSectionSamples(Layer& out, unsigned width, unsigned height, const Math::Vector axes[4],
    float columnScale, float rowScale, const Math::Point& offset, const Math::Point& centre) const
{
    if (m_layers.empty() || width == 0 || height == 0 || !IsNormalized())
        return false;
    const Layer& first = *m_layers.front();
    // Every pixel is written below: a pool slice of the right size needs no clearing.
    const bool sized = out.GetWidth() == width && out.GetHeight() == height && out.GetBits() == first.GetBits()
        && out.GetSampleCount() == out.GetSamples().size();
    if (!sized && !out.Allocate(width, height, first.GetBits()))
        return false;
    const int lw = int(first.GetWidth()), lh = int(first.GetHeight()), depth = int(m_layers.size());
    // Raw pointers spare the inner loops the layer look-ups. They hold only as long as no layer's
    // sample buffer is reallocated, so out must not be one of the container's own layers.
    std::vector<const std::uint16_t*> slices;
    slices.reserve(m_layers.size());
    for (const std::unique_ptr<Layer>& layer : m_layers)
        slices.push_back(layer->GetSamples().data());
    const double inv[3] = { Inverse(m_voxelSize[0]), Inverse(m_voxelSize[1]), Inverse(m_voxelSize[2]) };
    // Turns a volume vector into a step in voxels, axis by axis, so voxels with unequal sides are
    // handled here once and the loops work in indices only.
    auto voxels = [&inv](const Math::Vector& v, double s) {
        return std::array<double, 3> { v.x * s * inv[0], v.y * s * inv[1], v.z * s * inv[2] };
    };
    const std::array<double, 3> du = voxels(axes[0], columnScale), dv = voxels(axes[1], rowScale);
    std::array<double, 3> d0 = voxels(axes[2], 1.0), d1 = voxels(axes[3], 1.0);
    const double half[3] = { double(lw / 2), double(lh / 2), double(depth / 2) };
    const double c[3] = { centre.x, centre.y, centre.z };
    std::array<double, 3> p0;
    // Voxel position of pixel (0, 0): the centre minus half the picture along both directions.
    // With a picture 100 wide, a step of one voxel, no offset and a volume 200 wide centred on 0,
    // x starts at 0 - 50 + 100 = 50, so pixel 50 lands on the middle voxel 100.
    for (int a = 0; a < 3; ++a)
        p0[a] = c[a] * inv[a] - du[a] * (width * 0.5 + offset.x) - dv[a] * (height * 0.5 + offset.y)
            + half[a];
    // Slab thickness in voxels, taken from the left edge alone; the sample count it yields serves
    // the whole picture.
    const double slab = std::sqrt(d0[0] * d0[0] + d0[1] * d0[1] + d0[2] * d0[2]);
    const double m = std::min(20.0, slab);
    // About one sample per voxel of thickness, from 1 to 20. A thickness of 7.4 gives 7 samples,
    // and 0 still gives one, a plain cut.
    const int n = std::max(1, int(m));
    // n samples span n - 1 gaps, so the depth vectors become steps between samples. With n = 1
    // they stay undivided, which does no harm: the step is then multiplied by 0 wherever it is
    // used.
    if (n > 1)
        for (int a = 0; a < 3; ++a) {
            d0[a] /= n - 1;
            d1[a] /= n - 1;
        }
    const std::size_t plane = std::size_t(lw);
    std::vector<std::uint16_t>& target = out.GetSamples();
    // A slab along the slices (or a single sample) keeps x and y over a pixel's run: the bilinear
    // value of each slice it crosses is read once and shared by the two samples beside it.
    const bool alongSlices = n == 1 || (d0[0] == 0.0 && d0[1] == 0.0 && d1[0] == 0.0 && d1[1] == 0.0);
    std::vector<float> planeValues(std::size_t(std::max(depth, 1)));
    // Holds the pixel stamp for which planeValues was last filled. Raising the stamp outdates all
    // entries at once, so nothing is cleared between pixels; -1 can't match, as stamps in use
    // start at 1.
    std::vector<int> planeStamp(std::size_t(std::max(depth, 1)), -1);
    int stamp = 0;
    // An unturned axial section: every pixel averages the same slices with the same weights, and
    // a row keeps its y, so the slices are combined once per row and each pixel only interpolates
    // along x.
    const bool unturned = alongSlices && d0 == d1 && du[1] == 0.0 && du[2] == 0.0 && dv[0] == 0.0 && dv[2] == 0.0;
    if (unturned) {
        // Share of each slice in the average, summed over the samples. A sample at z = 10.25 adds
        // 0.75 to slice 10 and 0.25 to slice 11.
        std::vector<double> weights(std::size_t(std::max(depth, 1)), 0.0);
        int counted = 0;
        const double step2 = n > 1 ? d0[2] : 0.0;
        const double z0 = p0[2] - step2 * 0.5 * (n - 1);
        for (int s = 0; s < n; ++s) {
            const double z = z0 + s * step2;
            const int iz = int(z + kCentreNudge);
            // Interpolation reads iz + 1, so depth - 2 is the last usable base; slice 0 isn't used
            // as a base either, which also drops negative positions that the cast rounds towards
            // zero. Skipped samples aren't counted, so a slab reaching out of the volume averages
            // only its inner part instead of darkening.
            if (iz < 1 || iz > depth - 2)
                continue;
            // The nudge can lift iz just above z, which would make the fraction slightly negative;
            // it is held at 0.
            const double fz = std::max(0.0, z - iz);
            weights[std::size_t(iz)] += 1.0 - fz;
            weights[std::size_t(iz) + 1] += fz;
            ++counted;
        }
        std::vector<double> combined(plane, 0.0);
        for (unsigned r = 0; r < height; ++r) {
            std::uint16_t* row = target.data() + std::size_t(r) * width;
            const double y = p0[1] + r * dv[1];
            const int iy = int(y + kCentreNudge);
            // Testing counted here also keeps the division by it below away from zero.
            if (counted == 0 || iy < 1 || iy > lh - 2) {
                std::fill(row, row + width, std::uint16_t(0));
                continue;
            }
            const double fy = std::max(0.0, y - iy);
            std::fill(combined.begin(), combined.end(), 0.0);
            for (int iz = 0; iz < depth; ++iz) {
                // Dividing by the number of samples makes the weights add up to 1.
                const double w = weights[std::size_t(iz)] / counted;
                if (w == 0.0)
                    continue;
                // a is the row at iy and b the one below it, which exists because iy is at most lh
                // - 2.
                const std::uint16_t* a = slices[std::size_t(iz)] + std::size_t(iy) * plane;
                const std::uint16_t* b = a + plane;
                for (std::size_t x = 0; x < plane; ++x)
                    combined[x] += w * (a[x] + fy * (double(b[x]) - a[x]));
            }
            for (unsigned k = 0; k < width; ++k) {
                const double x = p0[0] + k * du[0];
                const int ix = int(x + kCentreNudge);
                // Same limits as for the slices: ix + 1 must still lie within the row.
                if (ix < 1 || ix > lw - 2) {
                    row[k] = 0;
                    continue;
                }
                const double fx = std::max(0.0, x - ix);
                const double value = combined[std::size_t(ix)] + fx * (combined[std::size_t(ix) + 1] - combined[std::size_t(ix)]);
                // Rounding noise must not take a whole sample off.
                row[k] = std::uint16_t(std::clamp(value + 1e-6, 0.0, 65535.0));
            }
        }
        return true;
    }
    for (unsigned r = 0; r < height; ++r) {
        std::uint16_t* row = target.data() + std::size_t(r) * width;
        for (unsigned k = 0; k < width; ++k) {
            // Runs from 0 at the left column to 1 at the right one and blends the two depth
            // vectors, so the slab can fan out across the picture. A picture one column wide uses
            // the left depth.
            const double q = width > 1 ? double(k) / (width - 1) : 0.0;
            double e[3], step[3];
            for (int a = 0; a < 3; ++a) {
                step[a] = d0[a] * (1 - q) + d1[a] * q;
                // The run straddles the pixel's point: half of it on either side.
                e[a] = p0[a] + k * du[a] + r * dv[a] - step[a] * 0.5 * (n - 1);
            }
            double sum = 0.0;
            int counted = 0;
            if (alongSlices) {
                const double x = e[0], y = e[1];
                const int ix = int(x + kCentreNudge), iy = int(y + kCentreNudge);
                // x and y are fixed for the whole run, so one test decides for all samples of this
                // pixel.
                if (ix >= 1 && ix <= lw - 2 && iy >= 1 && iy <= lh - 2) {
                    const float fx = float(std::max(0.0, x - ix)), fy = float(std::max(0.0, y - iy));
                    const std::size_t at = std::size_t(iy) * plane + std::size_t(ix);
                    ++stamp;
                    // Bilinear value of slice iz at this pixel, computed on first use and then
                    // taken from the cache. Samples at z = 10.2 and 11.2 both need slice 11, but
                    // its four voxels are read once.
                    const auto slice = [&](int iz) {
                        if (planeStamp[std::size_t(iz)] != stamp) {
                            const std::uint16_t* a = slices[std::size_t(iz)] + at;
                            const float a0 = a[0] + fx * (float(a[1]) - a[0]);
                            const float a1 = a[plane] + fx * (float(a[plane + 1]) - a[plane]);
                            planeValues[std::size_t(iz)] = a0 + fy * (a1 - a0);
                            planeStamp[std::size_t(iz)] = stamp;
                        }
                        return planeValues[std::size_t(iz)];
                    };
                    for (int s = 0; s < n; ++s) {
                        const double z = e[2] + s * step[2];
                        const int iz = int(z + kCentreNudge);
                        if (iz < 1 || iz > depth - 2)
                            continue;
                        const float fz = float(std::max(0.0, z - iz));
                        const float front = slice(iz), back = slice(iz + 1);
                        sum += double(front + fz * (back - front));
                        ++counted;
                    }
                }
                // Mean of the samples that hit the volume, with the fraction dropped.
                row[k] = counted ? std::uint16_t(sum / counted) : 0;
                continue;
            }
            // Oblique run: x and y move with the depth too, so nothing can be shared between
            // samples and each one inside the volume interpolates between eight voxels.
            for (int s = 0; s < n; ++s) {
                const double x = e[0] + s * step[0], y = e[1] + s * step[1], z = e[2] + s * step[2];
                const int ix = int(x + kCentreNudge), iy = int(y + kCentreNudge), iz = int(z + kCentreNudge);
                if (ix < 1 || ix > lw - 2 || iy < 1 || iy > lh - 2 || iz < 1 || iz > depth - 2)
                    continue;
                // Single precision suffices for weights in 0..1 over 16-bit samples.
                const float fx = float(std::max(0.0, x - ix)), fy = float(std::max(0.0, y - iy)),
                            fz = float(std::max(0.0, z - iz));
                // a and b point at the same column and row in slice iz and the next one; the
                // limits above keep their right and lower neighbours inside the slice.
                const std::uint16_t* a = slices[std::size_t(iz)] + std::size_t(iy) * plane + std::size_t(ix);
                const std::uint16_t* b = slices[std::size_t(iz) + 1] + std::size_t(iy) * plane + std::size_t(ix);
                const float a0 = a[0] + fx * (float(a[1]) - a[0]), a1 = a[plane] + fx * (float(a[plane + 1]) - a[plane]);
                const float b0 = b[0] + fx * (float(b[1]) - b[0]), b1 = b[plane] + fx * (float(b[plane + 1]) - b[plane]);
                // First along y within both slices, then across them: front 100, back 200 and fz
                // 0.25 give 125.
                const float front = a0 + fy * (a1 - a0), back = b0 + fy * (b1 - b0);
                sum += double(front + fz * (back - front));
                ++counted;
            }
            row[k] = counted ? std::uint16_t(sum / counted) : 0;
        }
    }
    return true;
}

// Renders the section into a pooled layer and maps it to grey through the image window. out sets
// the picture size; when there is nothing to render or a step fails, it is left as it was.
void LayerContainer::RenderSection(Images::ImageBuffer& out, const Math::Vector axes[4], float columnScale,
    float rowScale, const Math::Point& offset, const Math::Point& centre, int sharpenLevel) const
{
    const int width = out.GetWidth(), height = out.GetHeight();
    if (m_layers.empty() || width <= 0 || height <= 0)
        return;
    PooledLayer section(std::uint32_t(width), std::uint32_t(height), m_layers.front()->GetBits());
    if (!section || !RenderSectionSamples(*section.get(), unsigned(width), unsigned(height), axes, columnScale, rowScale,
            offset, centre))
        return;
    const std::uint16_t low = viewState.imageRange[0], high = viewState.imageRange[1];
    // Without sharpening, the window mapping alone is enough and the second pooled layer is
    // spared.
    if (sharpenLevel == 0) {
        out.WindowToGrey(section->GetSampleGrid(), low, high);
        return;
    }
    PooledLayer sharp(section->GetWidth(), section->GetHeight(), section->GetBits());
    if (!sharp)
        return;
    // Clamped to the window first, so the sharpening works on what the picture shows.
    LayerFilterRange range;
    range.AddRange(low, high);
    range.SetClampMode(true);
    range.Apply(*section.get(), *section.get());
    LayerFilterSharpen sharpen;
    // The level is narrowed to 8 bits, so it must lie within -128..127 to arrive unchanged.
    sharpen.SetLevel(std::int8_t(sharpenLevel));
    sharpen.Apply(*section.get(), *sharp.get());
    out.WindowToGrey(sharp->GetSampleGrid(), low, high);
}

// Flat section through centre, spanned by u and v and averaged over slicesThickness along its
// normal. u and v must not be parallel, as their cross product gives that normal.
void LayerContainer::RenderPlaneImage(Images::ImageBuffer& out, const Math::Point& centre, const Math::Vector& u,
    const Math::Vector& v, float scale, const Math::Point& offset, int sharpenLevel) const
{
    if (m_layers.empty())
        return;
    const Math::Vector slab = Math::Unit(u.Cross(v)) * viewState.slicesThickness;
    // The same depth at both edges keeps the slab evenly thick. For u along x and v along y the
    // normal is z, which lets RenderSectionSamples take its row-wise path.
    const Math::Vector axes[4] = { u, v, slab, slab };
    RenderSection(out, axes, scale, scale, offset, centre, sharpenLevel);
}

// Like RenderPlaneImage, but position and directions come from the chosen section, with u and v
// passed to it as input.
void LayerContainer::RenderSectionImage(Images::ImageBuffer& out, const Math::Vector& u, const Math::Vector& v,
    float scale, const Math::Point& offset, int sharpenLevel, bool usePanoramicSection)
{
    if (m_layers.empty())
        return;
    SectionRenderFrame frame;
    Math::Point centre;
    // Must run before the axes are built, since it supplies both centre and frame.
    GetChosenSection(usePanoramicSection).GetRenderFrame(centre, u, v, frame);
    const Math::Vector axes[4] = { frame.horizontal, frame.vertical, frame.depth, frame.depth };
    RenderSection(out, axes, scale, scale, offset, centre, sharpenLevel);
}

} // namespace Zelk::Layers
