// The chosen file's header: the series it is of, its plane and spacing, and whether anything is
// made of it at all.
#include "zelk/layers/LayerContainerDICOMLoader.h"

#include "zelk/images/ImageBuffer.h"
#include "zelk/layers/DicomLoader.h"
#include "zelk/layers/DicomLog.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cmath>

namespace Zelk::Layers {

namespace {

// Why the chosen file is not read, in the user's language; a template takes its numbers first.
std::string ChosenReason(const char* text) { return QCoreApplication::translate("DicomLoader", text).toStdString(); }
QString ChosenTemplate(const char* text) { return QCoreApplication::translate("DicomLoader", text); }

// The most a direction cosine's length may differ from 1 (scanners write a few decimals).
constexpr double kUnitTolerance = 0.01;

} // namespace

// Copies the header into the members first and judges it afterwards, so a refusal can leave them
// partly filled: use them only after a true return. Each refusal goes through Fail with the path
// and a reason. A file the reader cannot take as DICOM gets a second try as a plain image.
bool LayerContainerDICOMLoader::GetStudyInformation()
{
    seriesInstanceUID.clear();
    pixelSpacing[0] = pixelSpacing[1] = 0.0f;
    sliceThickness = spacingBetweenSlices = 0.0f;
    // These default axes are what a plain image ends up with, since its branch below sets only
    // kind, identifier, spacing and size.
    rowDirection = Math::Vector(1, 0, 0);
    columnDirection = Math::Vector(0, 1, 0);
    sliceNormal = Math::Vector(0, 0, 1);
    columns = rows = 0;
    seriesKind = 0;
    // m_chosenPosition is not reset here, so it may be read only while this flag is true.
    m_chosenHasPosition = false;
    m_chosenIsLocalizer = false;
    m_chosenFrameOfReference.clear();
    m_chosenAcquisition = -1;
    m_chosenHasAcquisition = false;
    m_studyInstanceUID.clear();
    DicomLoader reader;
    const bool read = reader.LoadFile(path, true);
    // Checked before seriesKind is set, and left by a return, so a DICOMDIR never reaches the
    // plain image attempt below.
    if (read && reader.IsDirectory()) {
        DicomLog("LayerContainerDICOMLoader::GetStudyInformation %ls is a DICOMDIR", path.c_str());
        Fail(path, ChosenReason("it is a DICOMDIR, a directory of other files: choose one of the images it lists"));
        return false;
    }
    if (read) {
        // From here on the file counts as DICOM: each failed check returns instead of falling
        // through to the plain image branch.
        seriesKind = 1;
        m_chosenIsLocalizer = reader.IsLocalizer();
        m_studyInstanceUID = reader.studyInstanceUID;
        seriesInstanceUID = reader.seriesInstanceUID;
        pixelSpacing[0] = reader.pixelSpacing[0];
        pixelSpacing[1] = reader.pixelSpacing[1];
        sliceThickness = reader.sliceThickness;
        spacingBetweenSlices = reader.spacingBetweenSlices;
        columns = reader.columns;
        rows = reader.rows;
        rowDirection = reader.imageOrientation[0];
        columnDirection = reader.imageOrientation[1];
        // Row (1, 0, 0) and column (0, 0, -1) give the normal (0, 1, 0). It means something only
        // once both directions have passed the checks below.
        sliceNormal = rowDirection.Cross(columnDirection);
        m_chosenFrameOfReference = reader.frameOfReferenceUID;
        m_chosenAcquisition = reader.acquisitionNumber;
        m_chosenHasAcquisition = reader.hasAcquisitionNumber;
        // A multi-frame file without its own stands for its first frame's.
        if (!reader.framePlanes.empty()) {
            const DicomLoader::FramePlane& first = reader.framePlanes[0];
            if (m_chosenFrameOfReference.empty())
                m_chosenFrameOfReference = first.frameOfReferenceUID;
            // The flag decides, not the number. Each of the two values falls back by itself, so a
            // file may keep its own frame of reference and still take the first frame's
            // acquisition.
            if (!m_chosenHasAcquisition && first.hasAcquisitionNumber) {
                m_chosenAcquisition = first.acquisitionNumber;
                m_chosenHasAcquisition = true;
            }
        }
        m_chosenHasPosition = !reader.imagePositions.empty();
        if (m_chosenHasPosition)
            m_chosenPosition = reader.imagePositions[0];
        // A multi-frame file's frames are each checked where they are placed.
        if (m_chosenHasPosition && reader.numberOfFrames == 1 && !PositionInRange(m_chosenPosition)) {
            DicomLog("LayerContainerDICOMLoader::GetStudyInformation position %g %g %g out of range",
                double(m_chosenPosition.x), double(m_chosenPosition.y), double(m_chosenPosition.z));
            Fail(path,
                ChosenTemplate("its position lies more than %1 mm from the origin of the patient's coordinates")
                    .arg(kFarthestPosition)
                    .toStdString());
            return false;
        }
        auto isZero = [](const Math::Vector& v) {
            return std::fabs(v.x) < 1e-6f && std::fabs(v.y) < 1e-6f && std::fabs(v.z) < 1e-6f;
        };
        // A negative spacing is below the limit too and is refused here. A NaN direction is not
        // zero to isZero, as its comparisons are false, and goes on to the unit check.
        if (pixelSpacing[0] < 1e-6f || pixelSpacing[1] < 1e-6f || isZero(columnDirection) || isZero(rowDirection)) {
            DicomLog("LayerContainerDICOMLoader::GetStudyInformation no voxel resolution");
            Fail(path, ChosenReason("it gives no pixel spacing or no image orientation"));
            return false;
        }
        // A direction the reader could not take as a number is NaN; one far from unit length was never
        // a cosine and normalises in float to anything.
        const auto unit = [](const Math::Vector& v) {
            const double length = std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z);
            // Directions written as 0.71, 0.71, 0 have length 1.004 and pass; 0.7, 0.7, 0 has
            // 0.98995, off by 0.01005, and is refused. A NaN length makes the comparison false,
            // which refuses it as well.
            return std::fabs(length - 1.0) <= kUnitTolerance;
        };
        if (!unit(rowDirection) || !unit(columnDirection)) {
            DicomLog("LayerContainerDICOMLoader::GetStudyInformation orientation %g %g %g / %g %g %g is no two unit "
                     "directions",
                double(rowDirection.x), double(rowDirection.y), double(rowDirection.z), double(columnDirection.x),
                double(columnDirection.y), double(columnDirection.z));
            Fail(path, ChosenReason("its image orientation is not two directions of unit length"));
            return false;
        }
        const double widest = std::max(double(pixelSpacing[0]), double(pixelSpacing[1]));
        // The sign is dropped, so a negative distance is judged by its size. Zero passes:
        // BuildVolume can take the slice distance from the positions or from whichever of the two
        // values is given.
        const double thickest = std::max(double(std::fabs(sliceThickness)), double(std::fabs(spacingBetweenSlices)));
        if (!(widest <= kWidestSpacing) || !(thickest <= kThickestSlice)) {
            DicomLog("LayerContainerDICOMLoader::GetStudyInformation pixel spacing %g x %g, slice thickness %g, spacing "
                     "between slices %g",
                double(pixelSpacing[0]), double(pixelSpacing[1]), double(sliceThickness), double(spacingBetweenSlices));
            // When both limits are broken, the pixel spacing is the one reported.
            Fail(path,
                (widest <= kWidestSpacing
                        ? ChosenTemplate("its slice thickness of %1 mm is more than the %2 mm of any scanner")
                              .arg(thickest, 0, 'g', 6)
                              .arg(kThickestSlice)
                        : ChosenTemplate("its pixel spacing of %1 mm is more than the %2 mm of any scanner")
                              .arg(widest, 0, 'g', 6)
                              .arg(kWidestSpacing))
                    .toStdString());
            return false;
        }
        // Nothing is made for an image whose pixels are not there.
        if (!reader.HoldsItsPixels()) {
            Fail(path, reader.failure);
            return false;
        }
    }
    // Reached with kind 0 only when the reader did not load the file.
    if (seriesKind == 0 && PlainImagesAllowed()) {
        Images::ImageBuffer image(0);
        if (LoadPlainImage(image, path)) {
            seriesKind = 2;
            // Plain images all get this same identifier, so it cannot tell one from another.
            seriesInstanceUID = "BITMAP STUDY";
            // One fixed spacing for all plain images, as none is taken from the file: 1000 columns
            // come out 100 mm wide.
            pixelSpacing[0] = pixelSpacing[1] = sliceThickness = spacingBetweenSlices = 0.1f;
            columns = image.GetWidth();
            rows = image.GetHeight();
        }
    }
    if (seriesKind == 0) {
        DicomLog("LayerContainerDICOMLoader::GetStudyInformation upsopported DICOM type");
        // The reader's own reason is preferred; the general text serves when it left none.
        Fail(path, reader.failure.empty() ? ChosenReason("no DICOM image that can be read") : reader.failure);
        return false;
    }
    return true;
}

} // namespace Zelk::Layers
