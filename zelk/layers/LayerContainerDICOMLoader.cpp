#include "zelk/layers/LayerContainerDICOMLoader.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/images/ImageBuffer.h"
#include "zelk/layers/DicomLoader.h"
#include "zelk/layers/DicomLog.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/ProcessUtils.h"
#include "zelk/utils/Progress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <thread>

namespace Zelk::Layers {

namespace {

// Why a series is not read, in the user's language; a template takes its numbers first.
std::string SeriesReason(const char* text) { return QCoreApplication::translate("DicomLoader", text).toStdString(); }
QString SeriesTemplate(const char* text) { return QCoreApplication::translate("DicomLoader", text); }

} // namespace

std::string LayerContainerDICOMLoader::NoMemory(std::uint64_t samples)
{
    return SeriesTemplate("there is not enough memory for the %1 MB its pixels need")
        .arg((samples * 2 + (1u << 20) - 1) >> 20)
        .toStdString();
}

namespace {

// Patient coordinates beyond this many millimetres are no place in a scanner (a far slice is left
// out by its distance long before).
constexpr int kFarthestPosition = 100000;

float Component(const Math::Vector& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

const char* const kAxisNames[3] = { "X", "Y", "Z" };

// The most a direction cosine's length may differ from 1 (scanners write a few decimals).
constexpr double kUnitTolerance = 0.01;
// Rows and columns this near a right angle (cosines rounded to five decimals) are square.
constexpr double kSquare = 1e-5;

// A rescale slope this near 0 would make every sample one value: it is taken as 1, as DCMTK ignores
// the transformation then.
constexpr float kNoSlope = 0.0001f;

QString Translated(const char* text) { return QCoreApplication::translate("LayerContainerDICOMLoader", text); }

} // namespace

struct LayerContainerDICOMLoader::SliceClaims {
    explicit SliceClaims(std::size_t count)
        : made(new std::once_flag[count])
        , writes(new std::atomic<int>[count])
    {
        for (std::size_t i = 0; i < count; ++i)
            writes[i].store(0);
    }
    std::unique_ptr<std::once_flag[]> made;
    // Frames written into each slice; its extremes are its own only when exactly one was.
    std::unique_ptr<std::atomic<int>[]> writes;
};

namespace {

// Sets the progress to its end whatever way Execute leaves.
class ProgressEnd {
public:
    ProgressEnd(Utils::Progress* progress, int end)
        : m_progress(progress)
        , m_end(end)
    {
    }
    ~ProgressEnd()
    {
        if (m_progress)
            m_progress->SetValue(m_end);
    }

private:
    Utils::Progress* m_progress;
    int m_end;
};

} // namespace

LayerContainerDICOMLoader::LayerContainerDICOMLoader() = default;
LayerContainerDICOMLoader::~LayerContainerDICOMLoader() = default;

void LayerContainerDICOMLoader::SetSourceFolder(const std::wstring& filePath, Utils::Progress* runner)
{
    path = filePath;
    singleFile = false;
    progress = runner;
}

void LayerContainerDICOMLoader::SetSourceFile(const std::wstring& filePath, Utils::Progress* runner)
{
    path = filePath;
    singleFile = true;
    progress = runner;
}

bool LayerContainerDICOMLoader::GetStudyInformation()
{
    seriesInstanceUID.clear();
    pixelSpacing[0] = pixelSpacing[1] = 0.0f;
    sliceThickness = spacingBetweenSlices = 0.0f;
    rowDirection = Math::Vector(1, 0, 0);
    columnDirection = Math::Vector(0, 1, 0);
    sliceNormal = Math::Vector(0, 0, 1);
    columns = rows = 0;
    seriesKind = 0;
    m_chosenHasPosition = false;
    m_chosenIsLocalizer = false;
    m_chosenFrameOfReference.clear();
    m_chosenAcquisition = -1;
    m_chosenHasAcquisition = false;
    m_studyInstanceUID.clear();
    DicomLoader reader;
    const bool read = reader.LoadFile(path, true);
    if (read && reader.IsDirectory()) {
        DicomLog("LayerContainerDICOMLoader::GetStudyInformation %ls is a DICOMDIR", path.c_str());
        Fail(path, SeriesReason("it is a DICOMDIR, a directory of other files: choose one of the images it lists"));
        return false;
    }
    if (read) {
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
        sliceNormal = rowDirection.Cross(columnDirection);
        m_chosenFrameOfReference = reader.frameOfReferenceUID;
        m_chosenAcquisition = reader.acquisitionNumber;
        m_chosenHasAcquisition = reader.hasAcquisitionNumber;
        // A multi-frame file without its own stands for its first frame's.
        if (!reader.framePlanes.empty()) {
            const DicomLoader::FramePlane& first = reader.framePlanes[0];
            if (m_chosenFrameOfReference.empty())
                m_chosenFrameOfReference = first.frameOfReferenceUID;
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
                SeriesTemplate("its position lies more than %1 mm from the origin of the patient's coordinates")
                    .arg(kFarthestPosition)
                    .toStdString());
            return false;
        }
        auto isZero = [](const Math::Vector& v) {
            return std::fabs(v.x) < 1e-6f && std::fabs(v.y) < 1e-6f && std::fabs(v.z) < 1e-6f;
        };
        if (pixelSpacing[0] < 1e-6f || pixelSpacing[1] < 1e-6f || isZero(columnDirection) || isZero(rowDirection)) {
            DicomLog("LayerContainerDICOMLoader::GetStudyInformation no voxel resolution");
            Fail(path, SeriesReason("it gives no pixel spacing or no image orientation"));
            return false;
        }
        // A direction the reader could not take as a number is NaN; one far from unit length was never
        // a cosine and normalises in float to anything.
        const auto unit = [](const Math::Vector& v) {
            const double length = std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z);
            return std::fabs(length - 1.0) <= kUnitTolerance;
        };
        if (!unit(rowDirection) || !unit(columnDirection)) {
            DicomLog("LayerContainerDICOMLoader::GetStudyInformation orientation %g %g %g / %g %g %g is no two unit "
                     "directions",
                double(rowDirection.x), double(rowDirection.y), double(rowDirection.z), double(columnDirection.x),
                double(columnDirection.y), double(columnDirection.z));
            Fail(path, SeriesReason("its image orientation is not two directions of unit length"));
            return false;
        }
        const double widest = std::max(double(pixelSpacing[0]), double(pixelSpacing[1]));
        const double thickest = std::max(double(std::fabs(sliceThickness)), double(std::fabs(spacingBetweenSlices)));
        if (!(widest <= kWidestSpacing) || !(thickest <= kThickestSlice)) {
            DicomLog("LayerContainerDICOMLoader::GetStudyInformation pixel spacing %g x %g, slice thickness %g, spacing "
                     "between slices %g",
                double(pixelSpacing[0]), double(pixelSpacing[1]), double(sliceThickness), double(spacingBetweenSlices));
            Fail(path,
                (widest <= kWidestSpacing
                        ? SeriesTemplate("its slice thickness of %1 mm is more than the %2 mm of any scanner")
                              .arg(thickest, 0, 'g', 6)
                              .arg(kThickestSlice)
                        : SeriesTemplate("its pixel spacing of %1 mm is more than the %2 mm of any scanner")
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
    if (seriesKind == 0 && PlainImagesAllowed()) {
        Images::ImageBuffer image(0);
        if (LoadPlainImage(image, path)) {
            seriesKind = 2;
            seriesInstanceUID = "BITMAP STUDY";
            pixelSpacing[0] = pixelSpacing[1] = sliceThickness = spacingBetweenSlices = 0.1f;
            columns = image.GetWidth();
            rows = image.GetHeight();
        }
    }
    if (seriesKind == 0) {
        DicomLog("LayerContainerDICOMLoader::GetStudyInformation upsopported DICOM type");
        Fail(path, reader.failure.empty() ? SeriesReason("no DICOM image that can be read") : reader.failure);
        return false;
    }
    return true;
}

std::wstring LayerContainerDICOMLoader::FileName(const std::wstring& filePath)
{
    return QFileInfo(QString::fromStdWString(filePath)).fileName().toStdWString();
}

QString LayerContainerDICOMLoader::FrameName(int frame, const QString& fileName)
{
    return Translated("frame %1 of %2").arg(frame + 1).arg(fileName);
}

QString LayerContainerDICOMLoader::SomeNames(const QStringList& names)
{
    constexpr int kShown = 4;
    if (names.size() <= kShown)
        return names.join(QStringLiteral(", "));
    return QStringList(names.mid(0, kShown)).join(QStringLiteral(", "))
        + Translated(" and %1 more").arg(names.size() - kShown);
}

void LayerContainerDICOMLoader::Fail(const std::wstring& filePath, const std::string& reason)
{
    m_failure = FileName(filePath) + L": " + QString::fromStdString(reason).toStdWString();
}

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
    const auto near = [](float c) { return std::isfinite(c) && std::fabs(c) <= float(kFarthestPosition); };
    return near(position.x) && near(position.y) && near(position.z);
}

// Where the chosen file gives no frame of reference or acquisition number, nothing says which of the
// others' is the volume's: the first file's is the one the others are told against.
struct LayerContainerDICOMLoader::SeriesMatch {
    std::string frameOfReference;
    QString frameFile;
    QStringList otherFrames;
    std::int32_t acquisition = 0;
    QString acquisitionFile;
    QStringList otherAcquisitions;
};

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
    if (!frame.empty() && m_chosenFrameOfReference.empty()) {
        if (unmatched.frameOfReference.empty()) {
            unmatched.frameOfReference = frame;
            unmatched.frameFile = name;
        } else if (frame != unmatched.frameOfReference) {
            unmatched.otherFrames << name;
        }
    }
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

void LayerContainerDICOMLoader::TellUnmatched(const SeriesMatch& unmatched)
{
    if (!unmatched.otherFrames.isEmpty())
        AddNotice(Translated("the chosen slice gives no frame of reference, and not all slices of the series give the "
                             "same: %1 give another than %2")
                      .arg(SomeNames(unmatched.otherFrames), unmatched.frameFile));
    if (!unmatched.otherAcquisitions.isEmpty())
        AddNotice(Translated("the chosen slice gives no acquisition number, and not all slices of the series give the "
                             "same: %1 give another than %2")
                      .arg(SomeNames(unmatched.otherAcquisitions), unmatched.acquisitionFile));
}

void LayerContainerDICOMLoader::TellLeftOut(const LeftOut& leftOut, int inSeries, bool frames)
{
    for (int by = 1; by < int(Misfit::Count); ++by) {
        if (leftOut[by].isEmpty())
            continue;
        QString why;
        switch (Misfit(by)) {
        case Misfit::Orientation:
            why = frames ? Translated("their orientation differs from that of the file's other frames")
                         : Translated("their orientation differs from the chosen slice's");
            break;
        case Misfit::FrameOfReference:
            why = Translated("they lie in another frame of reference than the chosen slice's");
            break;
        case Misfit::ImageSize:
            why = Translated("their image size differs from the chosen slice's %1 x %2").arg(columns).arg(rows);
            break;
        case Misfit::Range:
            why = Translated("their position lies more than %1 mm from the origin of the patient's coordinates")
                      .arg(kFarthestPosition);
            break;
        default:
            why = (frames ? Translated("their pixel spacing differs from the %1 x %2 mm of the file's other frames")
                          : Translated("their pixel spacing differs from the chosen slice's %1 x %2 mm"))
                      .arg(double(pixelSpacing[0]), 0, 'f', 3)
                      .arg(double(pixelSpacing[1]), 0, 'f', 3);
            break;
        }
        AddNotice(Translated("%1 of %2 slices of the series were left out: %3 (%4)")
                      .arg(leftOut[by].size())
                      .arg(inSeries)
                      .arg(why, SomeNames(leftOut[by])));
    }
}

void LayerContainerDICOMLoader::TellZeroSlopes(const QStringList& names)
{
    if (names.isEmpty())
        return;
    AddNotice((names.size() == 1 ? Translated("%1 gives a rescale slope of 0; taken as 1")
                                 : Translated("%1 give a rescale slope of 0; taken as 1"))
                  .arg(SomeNames(names)));
}

bool LayerContainerDICOMLoader::ReadHeaders(
    const std::vector<std::wstring>& names, const std::wstring& folder, std::vector<SeriesFile>& files)
{
    LeftOut leftOut;
    QStringList zeroSlopes;
    int inSeries = 0;
    QStringList unreadable;
    SeriesMatch unmatched;
    for (const std::wstring& name : names) {
        SeriesFile file;
        file.path = folder + name;
        DicomLoader reader;
        const bool read = reader.LoadFile(file.path, true);
        if (progress)
            progress->Step();
        if (!read) {
            DicomLog("LayerContainerDICOMLoader::Execute Error during loading %ls file", file.path.c_str());
            // A DICOM file of this series, or of none it could tell, that is damaged: the user hears of
            // it. Files that hold nothing of DICOM are no slices.
            if (!reader.failure.empty()
                && (reader.seriesInstanceUID.empty() || reader.seriesInstanceUID == seriesInstanceUID))
                unreadable << QString::fromStdWString(name) + QStringLiteral(" (") + QString::fromStdString(reader.failure)
                        + QLatin1Char(')');
            continue;
        }
        // A directory of the files is none of them.
        if (reader.IsDirectory())
            continue;
        if (!seriesInstanceUID.empty() && reader.seriesInstanceUID != seriesInstanceUID) {
            DicomLog("Can not add dicom [%ls]", file.path.c_str());
            DicomLog("Required ID %s and it is: %s", seriesInstanceUID.c_str(), reader.seriesInstanceUID.c_str());
            continue;
        }
        const QString fileName = QString::fromStdWString(name);
        // Another coordinate system or image size: no slice of this volume, however near it lies.
        const Misfit seriesMisfit = FitsSeries(reader, fileName, unmatched);
        if (seriesMisfit != Misfit::None) {
            ++inSeries;
            leftOut[int(seriesMisfit)] << (seriesMisfit == Misfit::ImageSize
                    ? QStringLiteral("%1 (%2 x %3)").arg(fileName).arg(reader.columns).arg(reader.rows)
                    : fileName);
            continue;
        }
        // As its pixels would be when read: the series is refused before anything is made for it.
        if (!reader.HoldsItsPixels()) {
            DicomLog("LayerContainerDICOMLoader::Execute Error during loading %ls file", file.path.c_str());
            Fail(file.path, reader.failure);
            return false;
        }
        if (reader.numberOfFrames == 1) {
            ++inSeries;
            const Misfit misfit = FitsStack(reader.imageOrientation, reader.pixelSpacing,
                reader.imagePositions.empty() ? nullptr : &reader.imagePositions[0], fileName);
            if (misfit != Misfit::None) {
                leftOut[int(misfit)] << fileName;
                continue;
            }
            file.positions = reader.imagePositions;
            file.positions.resize(1);
            file.hasPosition.assign(1, reader.imagePositions.empty() ? 0 : 1);
            file.excluded.assign(1, 0);
            if (std::fabs(reader.GetFrameRescale(0).slope) < kNoSlope)
                zeroSlopes << fileName;
        } else {
            // A multi-frame file is the whole volume; each frame is placed by its own plane.
            for (QStringList& names : leftOut)
                names.clear();
            zeroSlopes.clear();
            unreadable.clear();
            unmatched = SeriesMatch();
            files.clear();
            const std::size_t frames = reader.numberOfFrames;
            file.positions.assign(frames, Math::Point(0, 0, 0));
            file.hasPosition.assign(frames, 0);
            file.excluded.assign(frames, 0);
            file.frameAcquisitions.assign(frames, reader.acquisitionNumber);
            file.frameHasAcquisition.assign(frames, reader.hasAcquisitionNumber ? 1 : 0);
            for (std::size_t k = 0; k < frames; ++k) {
                const QString frameName = FrameName(int(k), fileName);
                if (k < reader.framePlanes.size()) {
                    const DicomLoader::FramePlane& plane = reader.framePlanes[k];
                    file.positions[k] = plane.position;
                    file.hasPosition[k] = plane.hasPosition ? 1 : 0;
                    if (plane.hasAcquisitionNumber) {
                        file.frameAcquisitions[k] = plane.acquisitionNumber;
                        file.frameHasAcquisition[k] = 1;
                    }
                    // A frame of another coordinate system is no slice of this volume, as a file's.
                    const std::string& frame = plane.frameOfReferenceUID;
                    Misfit misfit = !frame.empty() && !m_chosenFrameOfReference.empty() && frame != m_chosenFrameOfReference
                        ? Misfit::FrameOfReference
                        : Misfit::None;
                    if (misfit != Misfit::None)
                        DicomLog("LayerContainerDICOMLoader::Execute %s left out: its frame of reference %s is not the "
                                 "chosen slice's %s",
                            frameName.toUtf8().constData(), frame.c_str(), m_chosenFrameOfReference.c_str());
                    else
                        misfit = FitsStack(plane.orientation, plane.pixelSpacing, nullptr, frameName);
                    if (misfit != Misfit::None) {
                        leftOut[int(misfit)] << frameName;
                        file.excluded[k] = 1;
                    }
                } else if (reader.imagePositions.size() == frames) {
                    file.positions[k] = reader.imagePositions[k];
                    file.hasPosition[k] = 1;
                }
                if (!file.excluded[k] && file.hasPosition[k] && !PositionInRange(file.positions[k])) {
                    DicomLog("LayerContainerDICOMLoader::Execute %s left out: its position is out of range",
                        frameName.toUtf8().constData());
                    leftOut[int(Misfit::Range)] << frameName;
                    file.excluded[k] = 1;
                }
                if (!file.excluded[k] && std::fabs(reader.GetFrameRescale(k).slope) < kNoSlope)
                    zeroSlopes << frameName;
            }
            inSeries = int(frames);
        }
        file.instanceNumber = reader.instanceNumber;
        file.hasInstanceNumber = reader.hasInstanceNumber;
        file.acquisition = reader.acquisitionNumber;
        file.hasAcquisition = reader.hasAcquisitionNumber;
        file.ofChosenAcquisition
            = m_chosenHasAcquisition && reader.hasAcquisitionNumber && reader.acquisitionNumber == m_chosenAcquisition;
        file.frames = reader.numberOfFrames;
        files.push_back(std::move(file));
        if (reader.numberOfFrames != 1)
            break;
    }
    // The chosen file's image size alone would be a volume of one slice beside a series of another.
    const QStringList& otherSizes = leftOut[int(Misfit::ImageSize)];
    if (files.size() == 1 && files[0].frames == 1 && !otherSizes.isEmpty()) {
        DicomLog("LayerContainerDICOMLoader::Execute the chosen slice is the only one of its image size");
        Fail(path, SeriesTemplate("its image size of %1 x %2 is that of no other slice of its series (%3)")
                       .arg(columns)
                       .arg(rows)
                       .arg(SomeNames(otherSizes))
                       .toStdString());
        return false;
    }
    m_seriesSlices = inSeries;
    TellLeftOut(leftOut, inSeries, files.size() == 1 && files[0].frames != 1);
    TellUnmatched(unmatched);
    TellZeroSlopes(zeroSlopes);
    if (!unreadable.isEmpty())
        AddNotice(Translated("%1 file(s) of the series could not be read and were left out: %2")
                      .arg(unreadable.size())
                      .arg(SomeNames(unreadable)));
    return true;
}

void LayerContainerDICOMLoader::ChooseSeriesOverLocalizer(
    const std::vector<std::wstring>& names, const std::wstring& folder)
{
    if (m_studyInstanceUID.empty())
        return;
    // The study's series of images across the patient, by its number of files; a localizer is none.
    struct Series {
        std::wstring first;
        int files = 0;
    };
    std::map<std::string, Series> series;
    for (const std::wstring& name : names) {
        DicomLoader reader;
        if (!reader.LoadFile(folder + name, true) || reader.IsLocalizer()
            || reader.studyInstanceUID != m_studyInstanceUID)
            continue;
        Series& found = series[reader.seriesInstanceUID];
        if (found.files++ == 0)
            found.first = folder + name;
    }
    const auto most = std::max_element(series.begin(), series.end(),
        [](const auto& a, const auto& b) { return a.second.files < b.second.files; });
    if (most == series.end())
        return;
    const std::wstring scout = path;
    path = most->second.first;
    if (!GetStudyInformation()) {
        // The series cannot be loaded: the chosen scout is, as before.
        m_failure.clear();
        path = scout;
        GetStudyInformation();
        return;
    }
    DicomLog("LayerContainerDICOMLoader::Execute %ls is a localizer; loading the series of %ls", scout.c_str(),
        path.c_str());
    AddNotice(Translated("%1 is a localizer (scout) and was left out; the series of its study beside it was loaded")
                  .arg(QString::fromStdWString(FileName(scout))));
}

void LayerContainerDICOMLoader::AddNotice(const QString& text)
{
    DicomLog("LayerContainerDICOMLoader::Execute %s", text.toUtf8().constData());
    m_notice += (m_notice.empty() ? L"" : L"; ") + text.toStdWString();
}

void LayerContainerDICOMLoader::OrderFiles(std::vector<SeriesFile>& files) const
{
    std::vector<std::int32_t> numbers;
    bool numbered = true;
    for (const SeriesFile& file : files) {
        numbered = numbered && file.hasInstanceNumber;
        numbers.push_back(file.instanceNumber);
    }
    std::sort(numbers.begin(), numbers.end());
    if (numbered && std::adjacent_find(numbers.begin(), numbers.end()) == numbers.end()) {
        std::stable_sort(files.begin(), files.end(),
            [](const SeriesFile& a, const SeriesFile& b) { return a.instanceNumber < b.instanceNumber; });
        return;
    }
    // Without a number for each file, the slices follow their positions along the normal.
    DicomLog("LayerContainerDICOMLoader::Execute Instance Numbers missing or repeated - %d files ordered by position",
        int(files.size()));
    const Math::Vector normal = sliceNormal;
    std::stable_sort(files.begin(), files.end(), [&normal](const SeriesFile& a, const SeriesFile& b) {
        return Math::Vector(a.FirstPosition()).Dot(normal) < Math::Vector(b.FirstPosition()).Dot(normal);
    });
}

bool LayerContainerDICOMLoader::ChooseAxes()
{
    Math::Vector directions[3] = { rowDirection, columnDirection, sliceNormal };
    for (Math::Vector& d : directions)
        d.Normalize();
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
        const bool rising = axis == 2 ? !positive : positive;
        const std::int64_t base = rising ? 0 : size - 1;
        const std::int64_t step = rising ? 1 : -1;
        if (axis == 2) {
            map.layerBase += base;
            map.layerStep[s] = step;
        } else {
            const std::int64_t stride = axis == 0 ? 1 : width;
            map.offsetBase += base * stride;
            map.offsetStep[s] = step * stride;
        }
    }
    return map;
}

bool LayerContainerDICOMLoader::GetLayerPosition(std::size_t layer, Math::Point& out) const
{
    if (m_grid.dimensions[2] > 0) {
        if (layer >= std::size_t(m_grid.dimensions[2]))
            return false;
        out = Math::Point(float(m_grid.origin[0]), float(m_grid.origin[1]),
            float(m_grid.origin[2] - double(layer) * m_grid.size[2]));
        return true;
    }
    if (m_slicePositions.empty() || m_axes[2] != 2 || layer >= m_slicePositions.size())
        return false;
    const SliceMapping map = MapSlices();
    const std::int64_t slice = (std::int64_t(layer) - map.layerBase) * map.layerStep[2];
    if (slice < 0 || slice >= std::int64_t(m_slicePositions.size()))
        return false;
    out = m_slicePositions[std::size_t(slice)];
    return true;
}

bool LayerContainerDICOMLoader::Execute(LayerContainer* volume)
{
    if (path.empty() || !volume)
        return false;
    const QFileInfo chosen(QString::fromStdWString(path));
    const std::wstring folder = QDir::toNativeSeparators(chosen.absolutePath() + "/").toStdWString();
    std::vector<std::wstring> names;
    QStringList notFiles;
    if (singleFile) {
        names.push_back(chosen.fileName().toStdWString());
        DicomLog("Loading DICOM file: %ls", path.c_str());
    } else {
        // Sorted names, so that nothing depends on the order the file system lists them. Links are
        // followed; a pipe, device or socket (or a link to one) would hold the reading for good.
        for (const QString& name :
            QDir(chosen.absolutePath()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
            if (Utils::FileUtils::FileExists(folder + name.toStdWString()))
                names.push_back(name.toStdWString());
            else
                notFiles << name;
        }
        DicomLog("Loading DICOM files from path: %ls [files: %d]", folder.c_str(), int(names.size()));
    }
    const int count = int(std::min<std::size_t>(names.size(), INT_MAX / 2));
    if (progress)
        progress->SetRange(0, 2 * count);
    ProgressEnd end(progress, 2 * count);

    volume->Clear();
    m_failure.clear();
    m_notice.clear();
    calculatedSliceDistance = sliceDistance = 0.0f;
    std::fill(volumeDimensions, volumeDimensions + 3, 0);
    std::fill(volumeVoxelSize, volumeVoxelSize + 3, 0.0f);
    if (!GetStudyInformation())
        return false;
    if (!notFiles.isEmpty())
        AddNotice(Translated("%1 of the folder's entries are not files and were left out: %2")
                      .arg(notFiles.size())
                      .arg(SomeNames(notFiles)));
    if (seriesKind == 2)
        return ExecutePlainImages(volume, names, folder);
    if (!singleFile && m_chosenIsLocalizer)
        ChooseSeriesOverLocalizer(names, folder);

    std::vector<SeriesFile> files;
    if (!ReadHeaders(names, folder, files))
        return false;
    if (files.empty()) {
        DicomLog("LayerContainerDICOMLoader::Execute No file of the series could be read");
        Fail(path, SeriesReason("no file of its series could be read"));
        return false;
    }
    const bool multiFrame = files.size() == 1 && files[0].frames != 1;
    if (!multiFrame)
        OrderFiles(files);
    // Frames of one file and slices as files are stacked alike, by their positions along the normal.
    const int placed = PlaceSlices(files, multiFrame);
    if (placed == 0) {
        if (m_failure.empty())
            Fail(path, SeriesReason("no slice of its series lies in one stack"));
        return false;
    }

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
        Fail(path, Translated("its slices lie %1 mm apart, more than the %2 mm of any scanner")
                       .arg(double(sliceDistance), 0, 'g', 6)
                       .arg(kWidestSpacing)
                       .toStdString());
        return false;
    }
    m_grid = PatientGrid();
    if (!ChooseAxes()) {
        Fail(path, SeriesReason("its row and column directions are not at right angles"));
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

// The frames of a series mostly share their pixel parameters: the table is made again only for a
// frame whose rescale, bits or sign differ from the last one's.
struct LayerContainerDICOMLoader::SampleTable {
    // Stored word -> slice sample: the 8000H the reader added is taken off, the value is shifted down
    // from its high bit, masked to its stored bits (sign-extended for signed data), rescaled and
    // clamped to the sample range. Bytes and words alike: an 8-bit sample keeps its own sign bit.
    const std::uint16_t* For(double newSlope, double newIntercept, int newShift, std::uint32_t newMask, bool newSigned)
    {
        if (made && slope == newSlope && intercept == newIntercept && shift == newShift && mask == newMask
            && isSigned == newSigned)
            return samples.data();
        samples.resize(65536);
        for (std::uint32_t w = 0; w < 65536; ++w) {
            const std::uint32_t raw = ((w - 0x8000u) & 0xFFFFu) >> newShift & newMask;
            const std::int32_t value = newSigned && (raw & ((newMask >> 1) + 1))
                ? std::int32_t(raw) - std::int32_t(newMask) - 1
                : std::int32_t(raw);
            const double scaled = std::trunc(value * newSlope + newIntercept + 32768.0);
            samples[w] = std::uint16_t(std::clamp(scaled, 0.0, 65535.0));
        }
        made = true;
        slope = newSlope;
        intercept = newIntercept;
        shift = newShift;
        mask = newMask;
        isSigned = newSigned;
        return samples.data();
    }

    bool made = false;
    double slope = 0.0;
    double intercept = 0.0;
    int shift = 0;
    std::uint32_t mask = 0;
    bool isSigned = false;
    std::vector<std::uint16_t> samples;
};

bool LayerContainerDICOMLoader::DecodeFiles(LayerContainer* volume, std::vector<SeriesFile>& files,
    const std::vector<Layer*>& layers, SliceClaims* claims)
{
    const std::size_t total = files.size();
    int threads = m_threadCount > 0 ? m_threadCount : int(Utils::GetUsableCoreCount());
    threads = int(std::min<std::size_t>(std::size_t(threads), total));
    std::vector<std::vector<std::string>> logs(total);
    std::vector<std::string> reasons(total);
    std::atomic<std::size_t> next { 0 };
    std::atomic<std::size_t> firstFailure { total };
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t done = 0;
    int running = threads;

    // Each file is decoded straight into its slices once the order is fixed; its reader is freed
    // before the next file, so memory stays near the volume's size.
    auto work = [&]() {
        SampleTable table;
        for (;;) {
            const std::size_t j = next++;
            if (j >= total || j > firstFailure.load())
                break;
            SetDicomLogBuffer(&logs[j]);
            DicomLoader reader;
            bool ok = reader.LoadFile(files[j].path, false);
            if (!ok) {
                DicomLog("LayerContainerDICOMLoader::Execute Error during loading %ls file (2)", files[j].path.c_str());
                reasons[j] = reader.failure.empty() ? SeriesReason("its pixels could not be read") : reader.failure;
            }
            if (ok && j == 0)
                FillStudyInformation(volume, reader);
            if (ok)
                ok = CopyFramesToLayers(reader, layers, files[j].path, files[j].slices, claims, table, reasons[j]);
            SetDicomLogBuffer(nullptr);
            if (!ok) {
                std::size_t current = firstFailure.load();
                while (j < current && !firstFailure.compare_exchange_weak(current, j)) {
                }
            }
            std::lock_guard<std::mutex> lock(mutex);
            ++done;
            changed.notify_one();
        }
        std::lock_guard<std::mutex> lock(mutex);
        --running;
        changed.notify_one();
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back(work);
    // This thread alone drives the progress runner.
    std::size_t reported = 0;
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (running > 0) {
            changed.wait(lock);
            for (; reported < done; ++reported)
                if (progress)
                    progress->Step();
        }
    }
    for (std::thread& worker : workers)
        worker.join();
    const std::size_t failure = firstFailure.load();
    for (std::size_t j = 0; j < total && j <= failure; ++j)
        FlushDicomLog(logs[j]);
    if (failure < total) {
        Fail(files[failure].path, reasons[failure]);
        return false;
    }
    for (const SeriesFile& file : files)
        volume->AddFileName(file.path);
    return true;
}

void LayerContainerDICOMLoader::FillStudyInformation(LayerContainer* volume, const DicomLoader& reader) const
{
    auto format = [](const std::string& text, std::size_t size, const char* pattern) {
        if (text.size() != size)
            return std::string();
        char out[32];
        if (size == 8)
            std::snprintf(out, sizeof(out), pattern, text[0], text[1], text[2], text[3], text[4], text[5], text[6], text[7]);
        else
            std::snprintf(out, sizeof(out), pattern, text[0], text[1], text[2], text[3], text[4], text[5]);
        return std::string(out);
    };
    if (volume->GetFirstName().empty())
        volume->SetFirstName(reader.GetNameBeforeComma());
    if (volume->GetLastName().empty())
        volume->SetLastName(reader.GetNameAfterComma());
    if (volume->GetBirthDate().empty())
        volume->SetBirthDate(format(reader.patientBirthDate, 8, "%c%c%c%c.%c%c.%c%c"));
    if (volume->scanTexts[0].empty())
        volume->scanTexts[0] = format(reader.studyDate, 8, "%c%c%c%c.%c%c.%c%c");
    if (volume->scanTexts[1].empty())
        volume->scanTexts[1] = format(reader.studyTime, 6, "%c%c:%c%c:%c%c");
    if (volume->scanTexts[2].empty())
        volume->scanTexts[2] = reader.imageAreaDoseProduct;
}

bool LayerContainerDICOMLoader::CopyFramesToLayers(const DicomLoader& reader, const std::vector<Layer*>& layers,
    const std::wstring& filePath, const std::vector<int>& slices, SliceClaims* claims, SampleTable& sampleTable,
    std::string& reason) const
{
    if (reader.bitsStored < 1 || reader.bitsStored > 16) {
        DicomLog("LayerContainerDICOMLoader::Execute Unknown bits format (%d) in %ls", int(reader.bitsStored),
            filePath.c_str());
        reason = std::to_string(reader.bitsStored) + " bits stored are not read";
        return false;
    }
    const int stored = reader.bitsStored;
    const int allocated = reader.bitsAllocated == 8 ? 8 : 16;
    const int shift = reader.highBit + 1 >= stored && reader.highBit < allocated ? reader.highBit + 1 - stored : 0;
    const std::uint32_t mask = stored >= 16 ? 0xFFFFu : (1u << stored) - 1u;
    const bool isSigned = reader.pixelRepresentation == 1;

    const int sliceAxis = m_axes[2];
    const std::int64_t width = volumeDimensions[0];
    const SliceMapping map = MapSlices();
    const std::int64_t layerBase = map.layerBase, offsetBase = map.offsetBase;
    const std::int64_t* layerStep = map.layerStep;
    const std::int64_t* offsetStep = map.offsetStep;
    const std::size_t pixels = std::size_t(reader.rows) * reader.columns;
    bool written = false;
    for (std::size_t k = 0; k < reader.frames.size(); ++k) {
        const std::int64_t slice = k < slices.size() ? slices[k] : std::int64_t(volumeDimensions[sliceAxis]);
        const std::vector<std::uint16_t>& frame = reader.frames[k].samples;
        if (slice < 0)
            continue; // left out of the stack
        if (frame.size() != pixels || reader.rows != rows || reader.columns != columns
            || slice >= volumeDimensions[sliceAxis]) {
            DicomLog("LayerContainerDICOMLoader::Execute Error inside file %ls", filePath.c_str());
            reason = "its frame " + std::to_string(k + 1) + " does not fit the series' slices";
            continue;
        }
        Layer* own = nullptr;
        std::size_t ownIndex = 0;
        if (claims) {
            // The slice is made by whichever worker reaches it first, and only once.
            ownIndex = std::size_t(layerBase + layerStep[2] * slice);
            bool made = true;
            std::call_once(claims->made[ownIndex], [&] {
                made = layers[ownIndex]->Allocate(std::uint32_t(width), std::uint32_t(volumeDimensions[1]), 16);
            });
            if (!made || layers[ownIndex]->GetSampleCount() == 0) {
                DicomLog("LayerContainerDICOMLoader::Execute Create layer data error");
                reason = NoMemory(std::uint64_t(width) * std::uint64_t(volumeDimensions[1]) * layers.size());
                return false;
            }
            own = layers[ownIndex];
        }
        // Each frame by its own rescale, as the same slice given as a file would be.
        const DicomLoader::Rescale rescale = reader.GetFrameRescale(k);
        const double slope = std::fabs(rescale.slope) < kNoSlope ? 1.0 : double(rescale.slope);
        const std::uint16_t* table = sampleTable.For(slope, rescale.intercept, shift, mask, isSigned);
        for (std::int64_t r = 0; r < rows; ++r) {
            std::int64_t layer = layerBase + layerStep[2] * slice + layerStep[1] * r;
            std::int64_t offset = offsetBase + offsetStep[2] * slice + offsetStep[1] * r;
            const std::uint16_t* source = frame.data() + r * columns;
            if (layerStep[0] == 0) {
                std::uint16_t* target = layers[std::size_t(layer)]->GetSamples().data() + offset;
                const std::int64_t step = offsetStep[0];
                for (std::int64_t c = 0; c < columns; ++c)
                    target[c * step] = table[source[c]];
            } else {
                for (std::int64_t c = 0; c < columns; ++c) {
                    layers[std::size_t(layer)]->GetSamples()[std::size_t(offset)] = table[source[c]];
                    layer += layerStep[0];
                    offset += offsetStep[0];
                }
            }
        }
        if (own && claims->writes[ownIndex].fetch_add(1) == 0)
            own->UpdateRange();
        written = true;
    }
    if (!written && reader.frames.empty()) {
        DicomLog("LayerContainerDICOMLoader::Execute No image in %ls", filePath.c_str());
        reason = "it holds no image";
    }
    return written;
}

bool LayerContainerDICOMLoader::s_plainImagesForced = false;

bool LayerContainerDICOMLoader::PlainImagesAllowed()
{
    return s_plainImagesForced || ApplicationSettings::ApplicationSettings::Instance().IsPlainImageImportEnabled();
}

bool LayerContainerDICOMLoader::LoadPlainImage(Images::ImageBuffer& image, const std::wstring& filePath)
{
    const QImage picture(QString::fromStdWString(filePath));
    if (picture.isNull())
        return false;
    // Other depths (1-bit, 16-bit grey, 24-bit) are brought to 32 bits first, so any picture Qt reads is one.
    if (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
        || picture.format() == QImage::Format_Indexed8)
        return image.FillFromImage(picture);
    return image.FillFromImage(picture.convertToFormat(QImage::Format_RGB32));
}

bool LayerContainerDICOMLoader::CopyImageToLayer(const Images::ImageBuffer& image, Layer& layer)
{
    if (image.GetFormat() != 0 || std::uint32_t(image.GetWidth()) != layer.GetWidth()
        || std::uint32_t(image.GetHeight()) != layer.GetHeight())
        return false;
    const std::uint8_t* pixel = image.GetPixels();
    for (std::uint16_t& sample : layer.GetSamples()) {
        sample = std::uint16_t((pixel[0] + pixel[1] + pixel[2]) * 8 / 3 + 0x7C00);
        pixel += 4;
    }
    return true;
}

bool LayerContainerDICOMLoader::ExecutePlainImages(
    LayerContainer* volume, const std::vector<std::wstring>& names, const std::wstring& folder)
{
    if (!PlainImagesAllowed()) {
        DicomLog("LayerContainerDICOMLoader::Execute Unsupported image handling");
        return false;
    }
    // Paths in ascending order, as the slices follow them.
    std::map<std::wstring, std::unique_ptr<Images::ImageBuffer>> images;
    for (const std::wstring& name : names) {
        const std::wstring filePath = folder + name;
        auto image = std::make_unique<Images::ImageBuffer>(0);
        const bool loaded = LoadPlainImage(*image, filePath);
        if (progress)
            progress->Step();
        if (!loaded) {
            DicomLog("LayerContainerDICOMLoader::Execute Error during loading %ls file", filePath.c_str());
            continue;
        }
        if (image->GetWidth() != columns || image->GetHeight() != rows) {
            DicomLog("Can not add dicom [%ls]", filePath.c_str());
            DicomLog("Required columns %d and it is: %d", columns, image->GetWidth());
            DicomLog("Required rows %d and it is: %d", rows, image->GetHeight());
            continue;
        }
        images[filePath] = std::move(image);
    }
    volumeDimensions[0] = columns;
    volumeDimensions[1] = rows;
    volumeDimensions[2] = int(images.size());
    for (auto& entry : images) {
        Layer* layer = volume->AddLayer();
        if (!layer || !layer->Allocate(std::uint32_t(columns), std::uint32_t(rows), 16)) {
            DicomLog("LayerContainerDICOMLoader::Execute Create layer data error");
            return false;
        }
        CopyImageToLayer(*entry.second, *layer);
        entry.second.reset();
        volume->AddFileName(entry.first);
        if (progress)
            progress->Step();
    }
    volume->RecalculateMinMax();
    DicomLog("Loading DICOM(s) finished");
    return true;
}

} // namespace Zelk::Layers
