/*
 * Runs the loader once on a chosen file or its folder and gathers what it reported, for tests to
 * compare.
 */
#include "DicomSeriesLoad.h"

#include "DicomTestSupport.h"

#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/LayerContainerDICOMLoader.h"

#include <QFileInfo>

namespace ZelkTest {

SeriesLoad LoadSeries(Zelk::Layers::LayerContainer& volume, const QString& chosen, bool folder)
{
    LogCapture log;
    Zelk::Layers::LayerContainerDICOMLoader loader;
    if (folder)
        loader.SetSourceFolder(ToWide(chosen), nullptr);
    else
        loader.SetSourceFile(ToWide(chosen), nullptr);
    SeriesLoad result;
    result.ok = loader.Execute(&volume);
    result.notice = loader.GetNotice();
    result.failure = loader.GetFailure();
    for (const std::wstring& name : volume.GetFileNames())
        result.files << QFileInfo(QString::fromStdWString(name)).absoluteFilePath();
    // Read while the capture still lives: its destructor points the log elsewhere and its folder
    // belongs to it.
    result.log = log.Read();
    return result;
}

} // namespace ZelkTest
