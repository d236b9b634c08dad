// What the user reads of a load: the failure naming the file, and the notices of what was left out.
#include "zelk/layers/LayerContainerDICOMLoader.h"

#include "zelk/layers/DicomLog.h"
#include "zelk/layers/LayerContainerDICOMLoaderSeriesMatch.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace Zelk::Layers {

namespace {

// Words what a load tells the user. Fail replaces m_failure with one reason after the file's name,
// while AddNotice logs a text and appends it to m_notice. The Tell methods turn the lists gathered
// from the headers into notices and are silent for empty ones. The two helpers here look texts up
// in different translation contexts, so a text moved from one to the other needs its translation
// moved as well.
QString FailureTemplate(const char* text) { return QCoreApplication::translate("DicomLoader", text); }
QString NoticeText(const char* text) { return QCoreApplication::translate("LayerContainerDICOMLoader", text); }

} // namespace

std::string LayerContainerDICOMLoader::NoMemory(std::uint64_t samples)
{
    // Two bytes a sample, rounded up to whole units of 2^20 bytes: 101 slices of 512 x 512 are
    // 26,476,544 samples or 50.5 MB, told as 51.
    return FailureTemplate("there is not enough memory for the %1 MB its pixels need")
        .arg((samples * 2 + (1u << 20) - 1) >> 20)
        .toStdString();
}

std::wstring LayerContainerDICOMLoader::FileName(const std::wstring& filePath)
{
    return QFileInfo(QString::fromStdWString(filePath)).fileName().toStdWString();
}

QString LayerContainerDICOMLoader::FrameName(int frame, const QString& fileName)
{
    // Frames are numbered from 0 in the code and from 1 for the user.
    return NoticeText("frame %1 of %2").arg(frame + 1).arg(fileName);
}

QString LayerContainerDICOMLoader::SomeNames(const QStringList& names)
{
    // Six names a to f become "a, b, c, d and 2 more"; four or fewer are given in full.
    constexpr int kShown = 4;
    if (names.size() <= kShown)
        return names.join(QStringLiteral(", "));
    return QStringList(names.mid(0, kShown)).join(QStringLiteral(", "))
        + NoticeText(" and %1 more").arg(names.size() - kShown);
}

void LayerContainerDICOMLoader::Fail(const std::wstring& filePath, const std::string& reason)
{
    m_failure = FileName(filePath) + L": " + QString::fromStdString(reason).toStdWString();
}

void LayerContainerDICOMLoader::TellUnmatched(const SeriesMatch& unmatched)
{
    // Both texts go in by a single arg call: in a chain of calls, a "%2" within a file name would
    // be taken for the next place to fill.
    if (!unmatched.otherFrames.isEmpty())
        AddNotice(NoticeText("the chosen slice gives no frame of reference, and not all slices of the series give the "
                             "same: %1 give another than %2")
                      .arg(SomeNames(unmatched.otherFrames), unmatched.frameFile));
    if (!unmatched.otherAcquisitions.isEmpty())
        AddNotice(NoticeText("the chosen slice gives no acquisition number, and not all slices of the series give the "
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
            why = frames ? NoticeText("their orientation differs from that of the file's other frames")
                         : NoticeText("their orientation differs from the chosen slice's");
            break;
        case Misfit::FrameOfReference:
            why = NoticeText("they lie in another frame of reference than the chosen slice's");
            break;
        case Misfit::ImageSize:
            why = NoticeText("their image size differs from the chosen slice's %1 x %2").arg(columns).arg(rows);
            break;
        case Misfit::Range:
            why = NoticeText("their position lies more than %1 mm from the origin of the patient's coordinates")
                      .arg(kFarthestPosition);
            break;
        // Spacing is worded here, without a case of its own. A new Misfit value needs its case
        // above, or it would be told as a difference in spacing.
        default:
            why = (frames ? NoticeText("their pixel spacing differs from the %1 x %2 mm of the file's other frames")
                          : NoticeText("their pixel spacing differs from the chosen slice's %1 x %2 mm"))
                      .arg(double(pixelSpacing[0]), 0, 'f', 3)
                      .arg(double(pixelSpacing[1]), 0, 'f', 3);
            break;
        }
        // Each reason gives a notice of its own, but inSeries is the same total in all of them: 3
        // and 2 of 120 slices, for example.
        AddNotice(NoticeText("%1 of %2 slices of the series were left out: %3 (%4)")
                      .arg(leftOut[by].size())
                      .arg(inSeries)
                      .arg(why, SomeNames(leftOut[by])));
    }
}

void LayerContainerDICOMLoader::TellZeroSlopes(const QStringList& names)
{
    if (names.isEmpty())
        return;
    AddNotice((names.size() == 1 ? NoticeText("%1 gives a rescale slope of 0; taken as 1")
                                 : NoticeText("%1 give a rescale slope of 0; taken as 1"))
                  .arg(SomeNames(names)));
}

void LayerContainerDICOMLoader::AddNotice(const QString& text)
{
    DicomLog("LayerContainerDICOMLoader::Execute %s", text.toUtf8().constData());
    // The separator is put before each notice but the first, so the text never begins or ends with
    // one.
    m_notice += (m_notice.empty() ? L"" : L"; ") + text.toStdWString();
}

} // namespace Zelk::Layers
