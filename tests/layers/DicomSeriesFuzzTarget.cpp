/*
 * Turns one fuzz input into a folder of files, loads it through the DICOM loader and checks the
 * loader's answer. Parts are written in input order as s00.dcm, s01.dcm and so on, so the first
 * part is the one handed to the loader as chosen. Trouble with the scratch folder counts as a
 * pass, since it says nothing about the loader.
 */
#include "DicomSeriesFuzzTarget.h"

#include "zelk/layers/DicomLog.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/LayerContainerDICOMLoader.h"
#include "tests/support/FuzzFiles.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <string>
#include <vector>

namespace ZelkTest {

namespace {

// A series of more files adds nothing the placement has not met.
constexpr std::size_t kMostFiles = 24;

} // namespace

bool FuzzDicomSeries(const std::uint8_t* data, std::size_t size)
{
    std::vector<QByteArray> parts = SplitFuzzParts(FuzzBytes(data, size));
    if (parts.size() > kMostFiles)
        parts.resize(kMostFiles);
    QDir folder(QDir(FuzzScratchFolder()).filePath(QStringLiteral("series")));
    // Files of an earlier, longer input would otherwise join this series.
    folder.removeRecursively();
    if (!QDir().mkpath(folder.path()))
        return true;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        QFile file(folder.filePath(QStringLiteral("s%1.dcm").arg(i, 2, 10, QLatin1Char('0'))));
        if (!file.open(QIODevice::WriteOnly) || file.write(parts[i]) != parts[i].size())
            return true;
    }
    // The loader's log lines are collected and dropped.
    std::vector<std::string> lines;
    Zelk::Layers::SetDicomLogBuffer(&lines);
    Zelk::Layers::LayerContainer volume;
    Zelk::Layers::LayerContainerDICOMLoader loader;
    loader.SetThreadCount(1);
    loader.SetSourceFolder(folder.filePath(QStringLiteral("s00.dcm")).toStdWString(), nullptr);
    const bool loaded = loader.Execute(&volume);
    // The buffer is a local, so the log must let go of it before any of the returns below.
    Zelk::Layers::SetDicomLogBuffer(nullptr);
    if (!loaded)
        return !loader.GetFailure().empty();
    const int* dimensions = loader.GetVolumeDimensions();
    if (dimensions[0] <= 0 || dimensions[1] <= 0 || volume.GetLayerCount() != std::size_t(dimensions[2]))
        return false;
    for (std::size_t i = 0; i < volume.GetLayerCount(); ++i) {
        // The factors are widened before they are multiplied, so large dimensions do not overflow
        // an int.
        if (volume.GetLayer(i)->GetSamples().size() != std::size_t(dimensions[0]) * std::size_t(dimensions[1]))
            return false;
        Zelk::Math::Point position;
        // Written as a negated "within" so that NaN, which fails each comparison, is refused too.
        if (loader.GetLayerPosition(i, position)
            && !(std::fabs(position.x) <= 1e5f && std::fabs(position.y) <= 1e5f && std::fabs(position.z) <= 1e5f))
            return false;
    }
    return true;
}

} // namespace ZelkTest
