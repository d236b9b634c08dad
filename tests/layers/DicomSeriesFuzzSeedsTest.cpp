// The series the placement fuzzer starts from: slices of pydicom's CT_small made by pydicom, in other
// frames of reference, passes, places and image sizes, and series at the limits of what is placed,
// each loaded by the fuzzer's own function.
#include "DicomSeriesFuzzTarget.h"
#include "DicomSeriesLimits.h"
#include "DicomTestSupport.h"

#include "tests/support/FuzzFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

using namespace ZelkTest;

namespace {

const QString kAxial = QStringLiteral("1\\0\\0\\0\\1\\0");

// The folder's files as one input, the chosen one first.
QByteArray Joined(const QString& folder, const QString& chosen)
{
    std::vector<QByteArray> parts;
    QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    names.removeOne(chosen);
    names.prepend(chosen);
    for (const QString& name : names) {
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::ReadOnly))
            parts.push_back(file.readAll());
    }
    return JoinFuzzParts(parts);
}

} // namespace

TEST(DicomSeriesFuzzSeeds, SeriesOfOtherFramesPassesPlacesAndSizes)
{
    const std::vector<double> falling = { 8.76, 6.26, 3.76, 1.26, -1.24 };
    struct Seed {
        const char* name;
        std::vector<double> second; // z of s5.dcm... after the five falling ones
        std::vector<QStringList> reshapes; // DIR stands for the folder
        const char* chosen;
        std::vector<double> first = {}; // of s0.dcm...; empty: falling
    };
    const QStringList all = { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9" };
    const Seed seeds[] = {
        { "another frame of reference lower", { -3.74, -6.24 },
            { QStringList { "tag", "DIR", "FrameOfReferenceUID", "1.2.826.0.1.3680043.9.7133.196", "5", "6" } },
            "s0.dcm" },
        { "a second pass in the same places", falling,
            { QStringList { "tag", "DIR", "AcquisitionNumber", "3", "5", "6", "7", "8", "9" } }, "s7.dcm" },
        { "a second pass half a spacing lower", { 7.51, 5.01, 2.51 },
            { QStringList { "tag", "DIR", "AcquisitionNumber", "3", "5", "6", "7" } }, "s0.dcm" },
        { "passes beside each other", { -3.74, -6.24 }, { QStringList { "tag", "DIR", "AcquisitionNumber", "3", "5", "6" } },
            "s0.dcm" },
        { "slices in one place, at the foot and the top", { -1.24, 8.76 },
            { QStringList { "tag", "DIR", "InstanceNumber", "-", "5" } }, "s0.dcm" },
        { "a slice of another image size", { -3.74 }, { QStringList { "shrink", "DIR", "5" } }, "s0.dcm" },
        { "the chosen slice the only one of its size", { -3.74 }, { QStringList { "shrink", "DIR", "5" } }, "s5.dcm" },
        { "positions no scanner gives", { 5e18, 1e19, -1e19 }, {}, "s0.dcm" },
        // Slots one spacing apart, then as far as a 64-bit index reaches.
        { "positions no scanner gives, a millimetre apart before", {}, {}, "s0.dcm", { 0, 1, 2, 5e18, 1e19 } },
        { "slices without positions", {}, { QStringList { "unplace", "DIR", "1", "3" } }, "s0.dcm" },
        // Float rounding of x in one slice, a drift along y within tolerance: no mirrored volume.
        { "a slice's x written otherwise", {},
            { QStringList { "tag", "DIR", "ImagePositionPatient", "-158.13581\\-179.035797\\6.26", "1" } }, "s0.dcm" },
        { "a drift within the plane", {},
            { QStringList { "tag", "DIR", "ImagePositionPatient", "-158.135803\\-179.085797\\6.26", "1" },
                QStringList { "tag", "DIR", "ImagePositionPatient", "-158.135803\\-179.135797\\3.76", "2" } },
            "s0.dcm" },
        { "the chosen slice in the smaller part of a split series", { -16.24, -18.74, -21.24, -23.74, -26.24, -28.74 },
            {}, "s0.dcm" },
        // Header-only files that claim a huge image.
        { "a sagittal image of 16384 x 16384 without pixels", {},
            { QStringList { "tag", "DIR", "ImageOrientationPatient", "0\\1\\0\\0\\0\\-1", "0", "1", "2", "3", "4" },
                QStringList { "tag", "DIR", "Rows", "16384", "0", "1", "2", "3", "4" },
                QStringList { "tag", "DIR", "Columns", "16384", "0", "1", "2", "3", "4" },
                QStringList { "tag", "DIR", "PixelData", "-", "0", "1", "2", "3", "4" } },
            "s0.dcm" },
        { "the chosen slice of no frame of reference", { -3.74 },
            { QStringList { "tag", "DIR", "FrameOfReferenceUID", "-", "0" },
                QStringList { "tag", "DIR", "AcquisitionNumber", "-", "0" } },
            "s0.dcm" },
    };
    std::vector<QByteArray> inputs;
    for (const Seed& seed : seeds) {
        SCOPED_TRACE(seed.name);
        TempDir dir;
        const std::vector<double>& first = seed.first.empty() ? falling : seed.first;
        ASSERT_TRUE(MakeSlices(dir, kAxial, first));
        if (!seed.second.empty()) {
            ASSERT_TRUE(MakeSlices(dir, kAxial, seed.second, int(first.size())));
        }
        // A quarter of the rows and columns: the fuzzer's inputs stay small.
        const QStringList files = all.mid(0, int(first.size() + seed.second.size()));
        for (int i = 0; i < 2; ++i)
            ASSERT_TRUE(ReshapeDicom(QStringList { "shrink", dir.Path() } + files));
        for (QStringList reshape : seed.reshapes) {
            reshape.replaceInStrings(QStringLiteral("DIR"), dir.Path());
            ASSERT_TRUE(ReshapeDicom(reshape));
        }
        inputs.push_back(Joined(dir.Path(), QString::fromLatin1(seed.chosen)));
        const QByteArray& input = inputs.back();
        EXPECT_TRUE(FuzzDicomSeries(reinterpret_cast<const std::uint8_t*>(input.constData()), std::size_t(input.size())));
    }
    // Tilts, skews, directions, spacings and grids at and past the limits of what is placed.
    TempDir root, scratch;
    const std::vector<LimitSeries> limits = WriteSeriesAtTheLimits(root, scratch);
    ASSERT_FALSE(limits.empty());
    for (const LimitSeries& series : limits) {
        SCOPED_TRACE(series.name);
        const QFileInfo chosen(series.chosen);
        inputs.push_back(Joined(chosen.path(), chosen.fileName()));
        const QByteArray& input = inputs.back();
        EXPECT_TRUE(FuzzDicomSeries(reinterpret_cast<const std::uint8_t*>(input.constData()), std::size_t(input.size())));
    }
    ASSERT_TRUE(WriteFuzzSeeds("dicomseries", inputs));
}
