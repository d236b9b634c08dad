// A localizer chosen in a folder: the study's series of the most slices is loaded instead.
#include "zelk/layers/LayerContainerDICOMLoader.h"

#include "zelk/layers/DicomLoader.h"
#include "zelk/layers/DicomLog.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <map>

namespace Zelk::Layers {

namespace {

QString LocalizerNotice(const char* text) { return QCoreApplication::translate("LayerContainerDICOMLoader", text); }

} // namespace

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
    AddNotice(LocalizerNotice("%1 is a localizer (scout) and was left out; the series of its study beside it was loaded")
                  .arg(QString::fromStdWString(FileName(scout))));
}

} // namespace Zelk::Layers
