// The volume made of the placed slices: its spacing, axes and layers, each file decoded into them,
// and the missing slices filled; a tilted or turned series is laid onto the patient's axes instead.
#include "zelk/layers/LayerContainerDICOMLoader.h"

#include "zelk/layers/DicomLog.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/LayerContainerDICOMLoaderSliceClaims.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <new>

namespace Zelk::Layers {

namespace {

std::string VolumeReason(const char* text) { return QCoreApplication::translate("DicomLoader", text).toStdString(); }
QString VolumeNotice(const char* text) { return QCoreApplication::translate("LayerContainerDICOMLoader", text); }

const char* const kAxisNames[3] = { "X", "Y", "Z" };

// Rows and columns this near a right angle (cosines rounded to five decimals) are square.
constexpr double kSquare = 1e-5;

} // namespace

bool LayerContainerDICOMLoader::BuildVolume(LayerContainer* volume, std::vector<SeriesFile>& files, int placed)
{
    // The slices are stacked along the normal; without positions they run down the slice axis, the
    // first at the top, as the frames of a file and most series of a head are numbered.
    const bool downTheAxis = m_slicePositions.size() < 2 && placed >= 2;
    if (downTheAxis)
        DicomLog("No image position information - the first slice at the top");
    if (calculatedSliceDistance > 1e-6f) {
        sliceDistance = calculatedSliceDistance;
        DicomLog("Used calculated distanse between slices");
    } else if (sliceThickness > 1e-6f) {
        sliceDistance = sliceThickness;
        DicomLog("Used slice thickness");
    } else if (spacingBetweenSlices > 1e-6f) {
        sliceDistance = spacingBetweenSlices;
        DicomLog("Used space between slices");
    }

    // A thickness that no slice distance bounds would lay the layers where no patient is.
    if (placed >= 2 && !(double(sliceDistance) <= kWidestSpacing)) {
        DicomLog("LayerContainerDICOMLoader::Execute slice distance %g", double(sliceDistance));
        Fail(path, VolumeNotice("its slices lie %1 mm apart, more than the %2 mm of any scanner")
                       .arg(double(sliceDistance), 0, 'g', 6)
                       .arg(kWidestSpacing)
                       .toStdString());
        return false;
    }
    m_grid = PatientGrid();
    if (!ChooseAxes()) {
        Fail(path, VolumeReason("its row and column directions are not at right angles"));
        return false;
    }
    const int* axes = m_axes;
    const int slices = placed;
    volumeDimensions[axes[0]] = columns;
    volumeVoxelSize[axes[0]] = pixelSpacing[1];
    volumeDimensions[axes[1]] = rows;
    volumeVoxelSize[axes[1]] = pixelSpacing[0];
    volumeDimensions[axes[2]] = slices;
    volumeVoxelSize[axes[2]] = sliceDistance;
    volume->SetVoxelSize(volumeVoxelSize[0], volumeVoxelSize[1], volumeVoxelSize[2]);
    DicomLog("Orientation X %.2f %.2f %.2f", rowDirection.x, rowDirection.y, rowDirection.z);
    DicomLog("Orientation Y %.2f %.2f %.2f", columnDirection.x, columnDirection.y, columnDirection.z);
    DicomLog("Orientation Z %.2f %.2f %.2f", sliceNormal.x, sliceNormal.y, sliceNormal.z);
    DicomLog("Slice thickness: %.2f, distanse between: %.2f, distance calculated %.2f", sliceThickness,
        spacingBetweenSlices, calculatedSliceDistance);
    DicomLog("Voxel size %.2f x %.2f x %.2f", volumeVoxelSize[0], volumeVoxelSize[1], sliceDistance);

    // Only the order along the normal is the positions' to say: the rows and columns run as the files
    // give them, whatever a slice's offset within the plane (float rounding, a drift within tolerance).
    if (downTheAxis && Component(sliceNormal, axes[2]) > 0.0f) {
        sliceNormal = sliceNormal * -1.0f;
        DicomLog("Position %s reverse", kAxisNames[axes[2]]);
    }
    // Where every frame is one slice, the worker that decodes it makes the slice and takes its
    // extremes while the samples are in the cache; otherwise frames cross slices, which are made here.
    const bool frameIsSlice = m_axes[2] == 2;
    const std::uint64_t sliceSamples = std::uint64_t(volumeDimensions[0]) * std::uint64_t(volumeDimensions[1]);
    const std::string noMemory = NoMemory(sliceSamples * std::uint64_t(volumeDimensions[2]));
    const auto outOfMemory = [&]() {
        DicomLog("LayerContainerDICOMLoader::Execute Create layer data error");
        volume->Clear();
        Fail(path, noMemory);
        return false;
    };
    // Slices tilted or turned so far that the stack would put a voxel more than half a voxel from
    // where its file says are decoded aside and laid onto the patient's axes; rows and columns off a
    // right angle, which no scanner means, already from a tenth of a voxel.
    SeriesLattice lattice;
    const bool resample = !downTheAxis && MakeLattice(files, placed, lattice)
        && StackedError(lattice) > (lattice.Skew() > kSquare ? 0.1 : 0.5);
    std::vector<Layer> aside;
    std::unique_ptr<SliceClaims> claims;
    std::vector<Layer*> layers;
    try {
        if (frameIsSlice)
            claims = std::make_unique<SliceClaims>(std::size_t(volumeDimensions[2]));
        if (resample)
            aside.resize(std::size_t(volumeDimensions[2]));
        for (int z = 0; z < volumeDimensions[2]; ++z) {
            Layer* layer = resample ? &aside[std::size_t(z)] : volume->AddLayer();
            if (!layer
                || (!frameIsSlice
                    && !layer->Allocate(std::uint32_t(volumeDimensions[0]), std::uint32_t(volumeDimensions[1]), 16)))
                return outOfMemory();
            layers.push_back(layer);
        }
    } catch (const std::bad_alloc&) {
        return outOfMemory();
    }
    if (!DecodeFiles(volume, files, layers, claims.get()))
        return false;
    // A slice no frame filled stays zero; one filled twice has its extremes taken again.
    bool rangesKnown = claims != nullptr;
    for (std::size_t z = 0; claims && z < layers.size(); ++z) {
        const int writes = claims->writes[z].load();
        if (writes == 0
            && !layers[z]->Allocate(std::uint32_t(volumeDimensions[0]), std::uint32_t(volumeDimensions[1]), 16))
            return outOfMemory();
        rangesKnown = rangesKnown && writes == 1;
    }
    FillMissingSlices(layers);
    if (resample)
        return Resample(volume, lattice, layers);
    rangesKnown = rangesKnown && m_gaps.empty();
    if (rangesKnown)
        volume->CombineLayerRanges();
    else
        volume->RecalculateMinMax();
    DicomLog("Loading DICOM(s) finished");
    return true;
}

} // namespace Zelk::Layers
