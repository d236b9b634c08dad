// Loading a series, step by step: the folder's files, the chosen file's header, the series' headers,
// their order and places, then the volume; each step is a file of its own beside this one.
#include "zelk/layers/LayerContainerDICOMLoader.h"

#include "zelk/layers/DicomLog.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/utils/Progress.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <climits>

namespace Zelk::Layers {

namespace {

// Why a series is not read, in the user's language.
std::string SeriesReason(const char* text) { return QCoreApplication::translate("DicomLoader", text).toStdString(); }
QString ExecuteNotice(const char* text) { return QCoreApplication::translate("LayerContainerDICOMLoader", text); }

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

bool LayerContainerDICOMLoader::Execute(LayerContainer* volume)
{
    if (path.empty() || !volume)
        return false;
    std::vector<std::wstring> names;
    QStringList notFiles;
    const std::wstring folder = ListFiles(names, notFiles);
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
        AddNotice(ExecuteNotice("%1 of the folder's entries are not files and were left out: %2")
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

    return BuildVolume(volume, files, placed);
}

} // namespace Zelk::Layers
