// The files of a series: the folder's entries, each file's header read and checked against the
// chosen file's, and their order.
#include "zelk/layers/LayerContainerDICOMLoader.h"

#include "zelk/layers/DicomLoader.h"
#include "zelk/layers/DicomLog.h"
#include "zelk/layers/LayerContainerDICOMLoaderSeriesMatch.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Progress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Zelk::Layers {

namespace {

// Finds the files that can be slices of the chosen file's volume and puts them in order. ListFiles
// gives bare names and the folder prefix that ReadHeaders joins to them; ReadHeaders fills the
// SeriesFile entries that OrderFiles then sorts. Rejected files are gathered by reason and told as
// notices only after the loop, because a multi-frame file met on the way voids what was gathered
// before it. The checks compare with members that describe the chosen slice, such as its series,
// image size and directions, so these must be set before ReadHeaders runs.
QString HeadersTemplate(const char* text) { return QCoreApplication::translate("DicomLoader", text); }
QString HeadersNotice(const char* text) { return QCoreApplication::translate("LayerContainerDICOMLoader", text); }

} // namespace

// The folder is returned with its trailing separator, so that folder + name is a full path. In
// single-file mode only the chosen name is given, without a test that it exists, and notFiles
// stays as it was.
std::wstring LayerContainerDICOMLoader::ListFiles(std::vector<std::wstring>& names, QStringList& notFiles) const
{
    const QFileInfo chosen(QString::fromStdWString(path));
    const std::wstring folder = QDir::toNativeSeparators(chosen.absolutePath() + "/").toStdWString();
    if (singleFile) {
        names.push_back(chosen.fileName().toStdWString());
        DicomLog("Loading DICOM file: %ls", path.c_str());
    } else {
        // Sorted names, so that nothing depends on the order the file system lists them. Links are
        // followed; a pipe, device or socket (or a link to one) would hold the reading for good.
        for (const QString& name :
            QDir(chosen.absolutePath()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
            // QDir::System brings in pipes, sockets, devices and broken links, which QDir::Files
            // alone would drop unseen. An entry that fails this test is named to the caller and
            // not opened.
            if (Utils::FileUtils::FileExists(folder + name.toStdWString()))
                names.push_back(name.toStdWString());
            else
                notFiles << name;
        }
        DicomLog("Loading DICOM files from path: %ls [files: %d]", folder.c_str(), int(names.size()));
    }
    return folder;
}

// Returns false, with the failure set, when a file that fits the series does not hold its pixels,
// or when the chosen slice stands alone in its image size. An unreadable or unfit file is passed
// over. files can be empty on a true return.
bool LayerContainerDICOMLoader::ReadHeaders(
    const std::vector<std::wstring>& names, const std::wstring& folder, std::vector<SeriesFile>& files)
{
    LeftOut leftOut;
    QStringList zeroSlopes;
    // The "of %2 slices" in the notices: files of the series that could be read, fitting or not. A
    // multi-frame file replaces it by its number of frames.
    int inSeries = 0;
    QStringList unreadable;
    SeriesMatch unmatched;
    for (const std::wstring& name : names) {
        SeriesFile file;
        file.path = folder + name;
        DicomLoader reader;
        const bool read = reader.LoadFile(file.path, true);
        // Stepped before the first continue, so that a file counts as progress whether or not it
        // is kept.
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
        // Without a series ID of the chosen file this test is off, and the later checks alone
        // decide. With one, a file that gives no ID is passed over too.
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
            // The lists are indexed by the Misfit value. A file of another size carries that size
            // in its entry, as in "a.dcm (256 x 256)", and the failure after the loop quotes these
            // entries.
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
            // Without a position of its own the file passes a null, which skips the range test; it
            // is kept with hasPosition 0.
            const Misfit misfit = FitsStack(reader.imageOrientation, reader.pixelSpacing,
                reader.imagePositions.empty() ? nullptr : &reader.imagePositions[0], fileName);
            if (misfit != Misfit::None) {
                leftOut[int(misfit)] << fileName;
                continue;
            }
            file.positions = reader.imagePositions;
            // Cuts surplus positions, or adds a default one where there is none, so that
            // positions, hasPosition and excluded have one entry each, as they have one per frame
            // in a multi-frame file.
            file.positions.resize(1);
            file.hasPosition.assign(1, reader.imagePositions.empty() ? 0 : 1);
            file.excluded.assign(1, 0);
            if (std::fabs(reader.GetFrameRescale(0).slope) < kNoSlope)
                zeroSlopes << fileName;
        } else {
            // A multi-frame file is the whole volume; each frame is placed by its own plane.
            for (QStringList& names : leftOut)
                names.clear();
            // What was noted of earlier files goes along with the files themselves, as it would
            // speak of slices that are not in this volume.
            zeroSlopes.clear();
            unreadable.clear();
            unmatched = SeriesMatch();
            files.clear();
            const std::size_t frames = reader.numberOfFrames;
            file.positions.assign(frames, Math::Point(0, 0, 0));
            file.hasPosition.assign(frames, 0);
            file.excluded.assign(frames, 0);
            // The file's own acquisition number is the default for its frames; a frame that gives
            // one replaces it below.
            file.frameAcquisitions.assign(frames, reader.acquisitionNumber);
            file.frameHasAcquisition.assign(frames, reader.hasAcquisitionNumber ? 1 : 0);
            for (std::size_t k = 0; k < frames; ++k) {
                const QString frameName = FrameName(int(k), fileName);
                // A frame is placed by its own plane. If it has none, the file's list of positions
                // serves, but only with exactly one for each frame, as otherwise no position could
                // be tied to a frame. A frame with neither keeps hasPosition 0.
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
                    // An ID missing on either side is no misfit. Orientation and spacing are
                    // tested only if this test passes, so a frame is listed for one reason.
                    // FitsStack gets no position here, because the range test below serves both
                    // sources of positions.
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
                        // The frame is marked and not removed: the arrays of the file stay indexed
                        // by frame number.
                        file.excluded[k] = 1;
                    }
                } else if (reader.imagePositions.size() == frames) {
                    file.positions[k] = reader.imagePositions[k];
                    file.hasPosition[k] = 1;
                }
                // A frame already left out is skipped, or it would be counted under two reasons.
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
        // True only if both give a number; two files without one do not match.
        file.ofChosenAcquisition
            = m_chosenHasAcquisition && reader.hasAcquisitionNumber && reader.acquisitionNumber == m_chosenAcquisition;
        file.frames = reader.numberOfFrames;
        // file is moved from here, so the test for the end of the loop asks the reader. After a
        // multi-frame file the remaining names are not read, and it is the only entry of files.
        files.push_back(std::move(file));
        if (reader.numberOfFrames != 1)
            break;
    }
    // The chosen file's image size alone would be a volume of one slice beside a series of another.
    const QStringList& otherSizes = leftOut[int(Misfit::ImageSize)];
    // With a chosen slice of 512 x 512 and 40 files of 256 x 256, files holds 1 entry and
    // otherSizes 40, and the load fails. Were two slices of 512 x 512, it would go on and the 40
    // would be told in a notice.
    if (files.size() == 1 && files[0].frames == 1 && !otherSizes.isEmpty()) {
        DicomLog("LayerContainerDICOMLoader::Execute the chosen slice is the only one of its image size");
        Fail(path, HeadersTemplate("its image size of %1 x %2 is that of no other slice of its series (%3)")
                       .arg(columns)
                       .arg(rows)
                       .arg(SomeNames(otherSizes))
                       .toStdString());
        return false;
    }
    m_seriesSlices = inSeries;
    // The last argument is true for a lone multi-frame file and makes the notices speak of its
    // other frames.
    TellLeftOut(leftOut, inSeries, files.size() == 1 && files[0].frames != 1);
    TellUnmatched(unmatched);
    TellZeroSlopes(zeroSlopes);
    if (!unreadable.isEmpty())
        AddNotice(HeadersNotice("%1 file(s) of the series could not be read and were left out: %2")
                      .arg(unreadable.size())
                      .arg(SomeNames(unreadable)));
    return true;
}

// Both sorts are stable, so files that compare equal keep the order of their names in the listing.
void LayerContainerDICOMLoader::OrderFiles(std::vector<SeriesFile>& files) const
{
    std::vector<std::int32_t> numbers;
    bool numbered = true;
    for (const SeriesFile& file : files) {
        numbered = numbered && file.hasInstanceNumber;
        numbers.push_back(file.instanceNumber);
    }
    std::sort(numbers.begin(), numbers.end());
    // Sorted numbers have repeats side by side: 1, 2, 4 passes in spite of its gap, while 1, 2, 2
    // does not, and neither does a series in which one file has no number.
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
        // The dot product grows along the normal. With a normal of (0, 0, 1), first positions at Z
        // 10, -5 and 2.5 are ordered -5, 2.5, 10.
        return Math::Vector(a.FirstPosition()).Dot(normal) < Math::Vector(b.FirstPosition()).Dot(normal);
    });
}

} // namespace Zelk::Layers
