// Whether a slice or frame belongs to the chosen slice's stack: its orientation, spacing, position,
// coordinate system and image size.
#include "zelk/layers/LayerContainerDICOMLoader.h"

#include "zelk/layers/DicomLoader.h"
#include "zelk/layers/DicomLog.h"
#include "zelk/layers/LayerContainerDICOMLoaderSeriesMatch.h"

#include <QString>
#include <QStringList>

#include <cmath>

namespace Zelk::Layers {

// Compares a slice or frame with the chosen slice, whose geometry and IDs the loader's members
// hold. FitsSeries tests the coordinate system and image size, FitsStack the orientation, spacing
// and position. Each returns the first misfit it meets, so a slice is told under one reason, or
// Misfit::None. A null position skips the range test. Where the chosen slice gives no ID to
// compare with, FitsSeries rejects nothing for it but notes in the caller's SeriesMatch which
// slices differ among themselves.
LayerContainerDICOMLoader::Misfit LayerContainerDICOMLoader::FitsStack(
    const Math::Vector orientation[2], const float spacing[2], const Math::Point* position, const QString& name) const
{
    const Math::Vector chosen[2] = { rowDirection, columnDirection };
    if (!DicomLoader::SameOrientation(orientation, chosen)) {
        DicomLog("LayerContainerDICOMLoader::Execute Slice %s left out: its orientation %.4f %.4f %.4f / %.4f %.4f %.4f "
                 "differs from the chosen slice's",
            name.toUtf8().constData(), orientation[0].x, orientation[0].y, orientation[0].z, orientation[1].x,
            orientation[1].y, orientation[1].z);
        return Misfit::Orientation;
    }
    if (!DicomLoader::SameSpacing(spacing, pixelSpacing)) {
        DicomLog("LayerContainerDICOMLoader::Execute Slice %s left out: its pixel spacing %.4f x %.4f differs from the "
                 "chosen slice's",
            name.toUtf8().constData(), spacing[0], spacing[1]);
        return Misfit::Spacing;
    }
    if (position && !PositionInRange(*position)) {
        DicomLog("LayerContainerDICOMLoader::Execute Slice %s left out: its position %g %g %g is out of range",
            name.toUtf8().constData(), double(position->x), double(position->y), double(position->z));
        return Misfit::Range;
    }
    // A slice off the chosen slice's normal (a tilted gantry) is placed by its own position.
    return Misfit::None;
}

bool LayerContainerDICOMLoader::PositionInRange(const Math::Point& position)
{
    // The limit holds for each axis by itself and includes its own value; it is not a distance
    // from the origin. NaN and infinity fail at isfinite.
    const auto near = [](float c) { return std::isfinite(c) && std::fabs(c) <= float(kFarthestPosition); };
    return near(position.x) && near(position.y) && near(position.z);
}

LayerContainerDICOMLoader::Misfit LayerContainerDICOMLoader::FitsSeries(
    const DicomLoader& reader, const QString& name, SeriesMatch& unmatched) const
{
    const std::string& frame = reader.frameOfReferenceUID;
    if (!frame.empty() && !m_chosenFrameOfReference.empty() && frame != m_chosenFrameOfReference) {
        DicomLog("LayerContainerDICOMLoader::Execute Slice %s left out: its frame of reference %s is not the chosen "
                 "slice's %s",
            name.toUtf8().constData(), frame.c_str(), m_chosenFrameOfReference.c_str());
        return Misfit::FrameOfReference;
    }
    if (reader.columns != columns || reader.rows != rows) {
        DicomLog("LayerContainerDICOMLoader::Execute Slice %s left out: its image is %d x %d, the chosen slice's %d x %d",
            name.toUtf8().constData(), int(reader.columns), int(reader.rows), columns, rows);
        return Misfit::ImageSize;
    }
    // The first slice with an ID sets the measure, and later ones with another ID are listed but
    // still kept: IDs A, A, B list only the third file. This comes after both rejections, so a
    // slice of another size cannot set the measure.
    if (!frame.empty() && m_chosenFrameOfReference.empty()) {
        if (unmatched.frameOfReference.empty()) {
            unmatched.frameOfReference = frame;
            unmatched.frameFile = name;
        } else if (frame != unmatched.frameOfReference) {
            unmatched.otherFrames << name;
        }
    }
    // The same for acquisition numbers. The file's name tells whether one was seen yet, as any
    // number, 0 included, may be a real one.
    if (reader.hasAcquisitionNumber && !m_chosenHasAcquisition) {
        if (unmatched.acquisitionFile.isEmpty()) {
            unmatched.acquisition = reader.acquisitionNumber;
            unmatched.acquisitionFile = name;
        } else if (reader.acquisitionNumber != unmatched.acquisition) {
            unmatched.otherAcquisitions << name;
        }
    }
    return Misfit::None;
}

} // namespace Zelk::Layers
