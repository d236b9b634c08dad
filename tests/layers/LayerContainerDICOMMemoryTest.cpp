// A small file that claims a huge image is refused before anything is made for it, with its reason,
// in a process that may take no more than 64 MB beyond what it holds; a volume that does not fit is
// refused as such.
#include "DicomTestSupport.h"

#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/LayerContainerDICOMLoader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

using Zelk::Layers::LayerContainer;
using Zelk::Layers::LayerContainerDICOMLoader;
using namespace ZelkTest;

namespace {

constexpr unsigned long long kHeadroom = 64ull << 20;

// AddressSanitizer maps its shadow memory as it goes and cannot keep to a limit of address space:
// there the claims are loaded without one, and a volume that only the limit refuses is not tried.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLimited = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kLimited = false;
#else
constexpr bool kLimited = true;
#endif
#else
constexpr bool kLimited = true;
#endif

// The address space the process holds now, in bytes.
unsigned long long AddressSpace()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').value(0).toULongLong() * 1024;
    return 0;
}

struct Claim {
    const char* name;
    QJsonObject file;
    // In the failure that names the file.
    const char* reason;
    // Refused only because the memory is not there.
    bool byLimit = false;
};

QJsonArray Numbers(std::initializer_list<double> values)
{
    QJsonArray array;
    for (double v : values)
        array.append(v);
    return array;
}

// Loads each claim, alone and as its folder, held to 64 MB more than the process has; the exit code
// for the child: 0 when every one was refused for its reason.
int LoadUnderLimit(const std::vector<Claim>& claims, const std::vector<TempDir>& dirs)
{
    rlimit limit {};
    limit.rlim_cur = AddressSpace() + kHeadroom;
    limit.rlim_max = RLIM_INFINITY;
    if (kLimited && (limit.rlim_cur == kHeadroom || setrlimit(RLIMIT_AS, &limit) != 0))
        return 3;
    int wrong = 0;
    for (std::size_t i = 0; i < claims.size(); ++i) {
        if (claims[i].byLimit && !kLimited)
            continue;
        for (bool folder : { false, true }) {
            LayerContainer volume;
            LayerContainerDICOMLoader loader;
            if (folder)
                loader.SetSourceFolder(ToWide(dirs[i].FilePath("claim.dcm")), nullptr);
            else
                loader.SetSourceFile(ToWide(dirs[i].FilePath("claim.dcm")), nullptr);
            const bool loaded = loader.Execute(&volume);
            const std::string failure = QString::fromStdWString(loader.GetFailure()).toStdString();
            if (loaded || failure != std::string("claim.dcm: ") + claims[i].reason) {
                std::fprintf(stderr, "%s: %s\n", claims[i].name, loaded ? "loaded" : failure.c_str());
                std::fflush(stderr);
                ++wrong;
            }
        }
    }
    return wrong == 0 ? 0 : 1;
}

} // namespace

TEST(LayerContainerDICOMMemory, HugeClaimsAreRefusedBeforeAnythingIsMade)
{
    const QJsonArray sagittal = Numbers({ 0, 1, 0, 0, 0, -1 }), coronal = Numbers({ 1, 0, 0, 0, 0, -1 });
    const auto header = [](int size, const QJsonArray& orientation) {
        return QJsonObject { { "rows", size }, { "columns", size }, { "nopixels", true }, { "orientation", orientation },
            { "position", Numbers({ -10, -20, 30 }) } };
    };
    QJsonObject multiFrame = header(2048, sagittal);
    multiFrame["frames"] = 1000;
    QJsonObject shortPixels = header(16384, coronal);
    shortPixels.remove("nopixels");
    shortPixels["pixelbytes"] = 1000;
    // 40 frames of 1024 x 1024 whose pixels are all there: 80 MB of samples that cannot be made.
    QJsonObject tooLarge { { "rows", 1024 }, { "columns", 1024 }, { "frames", 40 }, { "orientation", sagittal },
        { "position", Numbers({ -10, -20, 30 }) } };
    const std::vector<Claim> claims = {
        { "16384 x 16384 sagittal", header(16384, sagittal), "it holds no pixel data", false },
        { "16384 x 16384 coronal", header(16384, coronal), "it holds no pixel data", false },
        { "65535 x 65535 sagittal", header(65535, sagittal), "it holds no pixel data", false },
        { "65535 x 65535 coronal", header(65535, coronal), "it holds no pixel data", false },
        { "2048 x 2048 x 1000 frames sagittal", multiFrame, "it holds no pixel data", false },
        { "16384 x 16384 coronal with 1000 bytes of pixels", shortPixels,
            "the pixel data holds 1000 bytes, 536870912 are needed for 1 frame(s) of 16384 x 16384", false },
        { "80 MB of samples", tooLarge, "there is not enough memory for the 80 MB its pixels need", true },
    };
    std::vector<TempDir> dirs(claims.size());
    QJsonArray list;
    for (std::size_t i = 0; i < claims.size(); ++i) {
        QJsonObject file = claims[i].file;
        file["path"] = dirs[i].FilePath("claim.dcm");
        list.append(file);
    }
    TempDir scratch;
    ASSERT_TRUE(MakeDicomFiles(QJsonDocument(list).toJson(QJsonDocument::Compact), scratch));

    // A process of its own, held to 64 MB more than it has: a claim that is allocated fails there.
    const std::string style = ::testing::FLAGS_gtest_death_test_style;
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(std::_Exit(LoadUnderLimit(claims, dirs)), ::testing::ExitedWithCode(0), "");
    ::testing::FLAGS_gtest_death_test_style = style;
}
