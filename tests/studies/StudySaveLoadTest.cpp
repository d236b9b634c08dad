/*
 * Saves studies to disk or to a buffer, opens them again and compares what comes back. A study
 * made with true starts with one model, which the helpers fill; SetSavePath must come before
 * SaveStudy. A second study, made with false, is pointed at the file by SetSourceStudyFile and
 * filled by Load. Byte comparisons go through WithoutSaveFields, since the save counts rise with
 * every successful save. Other tests make the write function fail or kill the process, and expect
 * the earlier file to be left as it was.
 */
#include "zelk/studies/RusianData.h"
#include "support/StudyFileBuilder.h"
#include "StudyChunkTestSupport.h"
#include "StudyTestSupport.h"

#include "support/ReadFile.h"
#include "support/TempDir.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/images/ImageBuffer.h"
#include "zelk/images/InternalImage.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/LayerContainerXRayLoader.h"
#include "zelk/studies/Study.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

using Zelk::Geometry::Geometry;
using Zelk::Studies::Study;
using ZelkTest::AddTetrahedron;
using ZelkTest::ObjectsOf;
using ZelkTest::ReadAll;
using ZelkTest::TempDir;

namespace {

std::wstring ToWide(const QString& path)
{
    return path.toStdWString();
}

std::string AsString(const QByteArray& bytes)
{
    // The length is passed explicitly because a study file is binary: built from the pointer
    // alone, the string would end at the first zero byte.
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Two models: an original with two objects and a set-up model with one.
void FillTwoModels(Study& study)
{
    // Relies on Study(true) already holding a model at index 0; the set-up model added below then
    // becomes index 1, the place where the tests look for it.
    Geometry* original = study.GetGeometry(0);
    original->SetName(L"ORIGINAL");
    AddTetrahedron(*original, 0, L"Maxilla");
    // The reader makes every lower-jaw type a lower-jaw object.
    AddTetrahedron(*original, 0x10000, L"Mandible")->GetObjectParameters().lowerJaw = true;
    auto setup = std::make_shared<Geometry>();
    setup->SetName(L"SETUP");
    setup->SetSetupCopy(true);
    AddTetrahedron(*setup, 0x1100, L"Tooth 11");
    study.AddGeometry(setup);
}

} // namespace

TEST(StudySaveLoadTest, SaveLoadSaveChangesOnlyTheSaveFields)
{
    TempDir dir;
    const QString path = dir.FilePath(QStringLiteral("case.vexa"));
    Study original(true);
    FillTwoModels(original);
    // Opening gives a model without stages its first two; a study that has them keeps its bytes.
    original.InitializeNamedMatricesOfModels();
    original.SetSavePath(ToWide(path), nullptr, true);
    ASSERT_TRUE(original.SaveStudy());
    // Kept in memory because the second save goes to the same path and replaces this file.
    const std::string first = AsString(ReadAll(path));

    Study loaded(false);
    loaded.SetSourceStudyFile(ToWide(path), nullptr);
    ASSERT_TRUE(loaded.Load());
    ASSERT_EQ(loaded.GetGeometryCount(), 2u);
    // The first save moved the count from 0 to 1 and stored it; loading takes it over and does not
    // count as a modification itself.
    EXPECT_EQ(loaded.GetGeometry(0)->GetModificationCounter(), 1u);
    loaded.SetSavePath(ToWide(path), nullptr, true);
    ASSERT_TRUE(loaded.SaveStudy());
    const std::string second = AsString(ReadAll(path));

    // Two empty strings would also compare equal, so this makes sure that something is left to
    // compare.
    ASSERT_FALSE(ZelkTest::WithoutSaveFields(first).empty());
    EXPECT_EQ(ZelkTest::WithoutSaveFields(second), ZelkTest::WithoutSaveFields(first));
    // One entry per model. The first save takes both from 0 to 1; the loaded study goes on from 1,
    // so its save writes 2 and 2 instead of starting again.
    EXPECT_EQ(ZelkTest::SaveCounts(first), std::vector<std::uint32_t>({ 1, 1 }));
    EXPECT_EQ(ZelkTest::SaveCounts(second), std::vector<std::uint32_t>({ 2, 2 }));
    // One entry came from the file and one was added by the second save.
    EXPECT_EQ(loaded.GetVersionHistory().size(), 2u);
}

TEST(StudySaveLoadTest, FailedSaveLeavesTheOldFileAndTheCounts)
{
    struct Row {
        const char* name;
        // Number of write calls that succeed before the failing one; -1 for the system's write.
        int goodWrites;
        // What the failing write call returns: -1 is the error result of the system's write, 0
        // means that no byte was taken. The save must treat both as a failure, and not repeat a
        // write that returns 0 for ever.
        long long failure;
        // Puts a directory where the save wants its temporary file, so the failure comes before
        // any data is written.
        bool blockTemporary;
    };
    const Row rows[] = {
        { "write error at once", 0, -1, false },
        { "full disk after the first write", 1, 0, false },
        { "temporary file cannot be created", -1, 0, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const QString path = dir.FilePath(QStringLiteral("case.vexa"));
        const QByteArray old("old study bytes");
        dir.WriteFile(QStringLiteral("case.vexa"), old);
        if (row.blockTemporary) {
            // A directory of that name cannot be opened as a file for writing, whatever rights the
            // user running the tests has; taking away write permission would not stop root.
            ASSERT_TRUE(QDir(dir.Path()).mkdir(QStringLiteral("case.vexa.save")));
        }

        Study study(true);
        FillTwoModels(study);
        study.SetSavePath(ToWide(path), nullptr, true);
        if (row.goodWrites >= 0) {
            // The counter is shared because a std::function may be copied: every copy of the
            // lambda then counts the same calls.
            auto calls = std::make_shared<int>(0);
            const int good = row.goodWrites;
            const long long failure = row.failure;
            // With goodWrites 1, the first call sees 0 < 1 and writes at most 16 bytes, a short
            // write the caller has to continue; the second sees 1 < 1 fail and returns 0. With
            // goodWrites 0 the first call already returns -1.
            study.SetWriteFunction([calls, good, failure](int fd, const char* data, std::size_t size) -> long long {
                if ((*calls)++ < good)
                    return static_cast<long long>(::write(fd, data, size < 16 ? size : 16));
                return failure;
            });
        }
        // Taken before the attempt, so the check below holds whatever number of entries a new
        // study starts with.
        const std::size_t history = study.GetVersionHistory().size();
        ZelkTest::LogCapture log;
        EXPECT_FALSE(study.SaveStudy());
        EXPECT_EQ(ReadAll(path), old);
        // Having a path set is not enough: after a failed save the study must still count as
        // having no file, and as modified, so that its changes are not taken for saved.
        EXPECT_FALSE(study.HasFile());
        EXPECT_TRUE(study.IsModified());
        EXPECT_EQ(study.GetVersionHistory().size(), history);
        for (unsigned m = 0; m < study.GetGeometryCount(); ++m)
            EXPECT_EQ(study.GetGeometry(m)->GetModificationCounter(), 0u);
        if (!row.blockTemporary) {
            // Left out for the blocked row, where the test's own directory stands at that name and
            // is still there.
            EXPECT_FALSE(QFile::exists(path + QStringLiteral(".save")));
        }
        EXPECT_FALSE(log.Read().empty());

        // The same study saves once the disk is back, and its counts then move by one.
        study.SetWriteFunction(nullptr);
        if (row.blockTemporary) {
            ASSERT_TRUE(QDir(dir.Path()).rmdir(QStringLiteral("case.vexa.save")));
        }
        ASSERT_TRUE(study.SaveStudy());
        // The counts are 1 and 1, not 2 and 2: the failed attempt before must not have used up a
        // number.
        EXPECT_EQ(ZelkTest::SaveCounts(AsString(ReadAll(path))), std::vector<std::uint32_t>({ 1, 1 }));
        EXPECT_EQ(study.GetGeometry(1)->GetModificationCounter(), 1u);
    }
}

TEST(StudySaveLoadTest, ProcessKilledDuringSaveLeavesTheOldFile)
{
    TempDir dir;
    const QString path = dir.FilePath(QStringLiteral("case.vexa"));
    const QByteArray old("old study bytes");
    dir.WriteFile(QStringLiteral("case.vexa"), old);
    const std::wstring target = ToWide(path);

    // The study is built after the fork, in the child, because a forked process has just the
    // thread that called fork; threads started earlier would be missing there.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Study study(true);
        FillTwoModels(study);
        study.SetSavePath(target, nullptr, true);
        study.SetWriteFunction([](int fd, const char* data, std::size_t size) -> long long {
            // Half of the block reaches the file and then the process dies. SIGKILL cannot be
            // caught, so no destructor or clean-up code in the child gets a chance to repair or
            // remove anything.
            const long long written = ::write(fd, data, size / 2);
            ::raise(SIGKILL);
            return written;
        });
        // Not expected to return. If the save made no write call, _exit ends the child with status
        // 0, which fails the WIFSIGNALED check in the parent, and keeps the child from running on
        // into the remaining tests.
        study.SaveStudy();
        ::_exit(0);
    }
    int status = 0;
    // The parent has to wait before reading the file; otherwise it could look at it before the
    // child has begun to save.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    EXPECT_EQ(ReadAll(path), old);
}

TEST(StudySaveLoadTest, SaveProgressGrowsToOnePerObjectAndOneMore)
{
    struct Row {
        const char* name;
        bool fails;
    };
    for (const Row& row : { Row { "saved", false }, Row { "write error", true } }) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        ZelkTest::RecordingProgress progress;
        Study study(true);
        FillTwoModels(study);
        // Gives the set-up model a second object, so both models hold two.
        AddTetrahedron(*study.GetGeometry(1), 0x1200, L"Tooth 12");
        // Every volume slice is one step too.
        for (int slice = 0; slice < 3; ++slice)
            ASSERT_TRUE(study.GetLayerContainer().AddLayer()->Allocate(2, 2, 16));
        study.SetSavePath(ToWide(dir.FilePath(QStringLiteral("case.vexa"))), &progress, true);
        if (row.fails)
            study.SetWriteFunction([](int, const char*, std::size_t) -> long long { return -1; });
        ZelkTest::LogCapture log;
        EXPECT_EQ(study.SaveStudy(), !row.fails);
        ASSERT_FALSE(progress.ranges.empty());
        // The last range is the full one: 3 slices + 2 objects + 2 objects + 1 = 8. Earlier ranges
        // may be smaller, as the total grows while the work is counted.
        EXPECT_EQ(progress.ranges.back(), std::make_pair(0, 8)) << "3 slices, two models of 2 and 2 objects, and one";
        EXPECT_TRUE(std::is_sorted(progress.values.begin(), progress.values.end()));
        // The values were just checked to be in rising order, so the last one bounds them all.
        EXPECT_LE(progress.values.back(), 8);
        // The bar ends full in both rows: a failed save must not leave it standing halfway.
        EXPECT_EQ(progress.GetValue(), 8);
    }
}

TEST(StudySaveLoadTest, SaveWithoutNameFails)
{
    ZelkTest::LogCapture log;
    Study study(true);
    EXPECT_FALSE(study.SaveStudy());
    EXPECT_NE(log.Read().find("Study name not set"), std::string::npos);
}

TEST(StudySaveLoadTest, LoadOutcomesAreTheRealOnes)
{
    TempDir dir;
    Study saved(true);
    FillTwoModels(saved);
    std::string bytes;
    // Saving to a buffer needs no save path, so one set of bytes can serve for all the files
    // below.
    ASSERT_TRUE(saved.SaveStudyToBuffer(bytes));
    const QByteArray file(bytes.data(), static_cast<int>(bytes.size()));
    const QString full = dir.Path() + QStringLiteral("/full/");
    ASSERT_TRUE(QDir().mkpath(full));
    dir.WriteFile(QStringLiteral("full/a.vexa"), file);
    dir.WriteFile(QStringLiteral("full/b.vexa"), file);
    // Not a study: the folder row must pass over it and still succeed, with 4 models from two
    // files of 2 each.
    dir.WriteFile(QStringLiteral("full/notes.txt"), QByteArray("x"));
    ASSERT_TRUE(QDir().mkpath(dir.Path() + QStringLiteral("/none")));
    ASSERT_TRUE(QDir().mkpath(dir.Path() + QStringLiteral("/broken")));
    dir.WriteFile(QStringLiteral("broken/a.vexa"), file);
    // Comes beside a good a.vexa. The load of this folder is expected to report failure and yet
    // keep the 2 models read from the good file.
    dir.WriteFile(QStringLiteral("broken/b.vexa"), QByteArray("not a study"));
    const std::wstring study = ToWide(dir.FilePath(QStringLiteral("full/a.vexa")));

    struct Row {
        const char* name;
        // Chooses the source on a study that has not been loaded yet; Load then acts on that
        // choice.
        std::function<void(Study&)> choose;
        bool result;
        std::size_t models;
    };
    const Row rows[] = {
        { "study file", [&](Study& s) { s.SetSourceStudyFile(study, nullptr); }, true, 2 },
        { "study file opened as a case", [&](Study& s) { s.SetSourceModelFile(study, nullptr); }, true, 2 },
        { "missing laboratory model file",
            [&](Study& s) { s.SetSourceModelFile(ToWide(dir.FilePath(QStringLiteral("x.qvr"))), nullptr); },
            false, 0 },
        { "jaw-motion recording", [&](Study& s) { s.SetSourceJawMotion(study, nullptr); }, false, 0 },
        { "folder of two studies",
            [&](Study& s) { s.SetSourceStudyFolder(ToWide(full + QStringLiteral("a.vexa")), nullptr); }, true,
            4 },
        { "folder without studies",
            [&](Study& s) { s.SetSourceStudyFolder(ToWide(dir.Path() + QStringLiteral("/none/")), nullptr); },
            false, 0 },
        { "folder with a broken study",
            [&](Study& s) {
                // A folder is named by any file in it, as here, or by its own path with a slash at
                // the end, as in the row before.
                s.SetSourceStudyFolder(ToWide(dir.Path() + QStringLiteral("/broken/a.vexa")), nullptr);
            },
            false, 2 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ZelkTest::LogCapture log;
        // A new study for each row, so that models loaded by one row cannot add to the count of
        // the next.
        Study target(false);
        row.choose(target);
        EXPECT_EQ(target.Load(), row.result);
        EXPECT_EQ(target.GetGeometryCount(), row.models);
    }
}

TEST(StudySaveLoadTest, LoadSelectsTheFirstVisibleObjectOutsideGroups)
{
    Study saved(true);
    Geometry* model = saved.GetGeometry(0);
    // The order of the four objects matters. The first fails for being hidden, the second for
    // being in group 3; Mandible and Tooth both qualify, and the earlier one, 0x10000, must win
    // over 0x1200.
    AddTetrahedron(*model, 0, L"Hidden")->GetObjectParameters().visible = false;
    AddTetrahedron(*model, 0x1100, L"Grouped")->GetObjectParameters().groupId = 3;
    AddTetrahedron(*model, 0x10000, L"Mandible");
    AddTetrahedron(*model, 0x1200, L"Tooth");
    std::string bytes;
    ASSERT_TRUE(saved.SaveStudyToBuffer(bytes));
    Study loaded(false);
    ASSERT_TRUE(loaded.LoadStudyFromBuffer(bytes.data(), bytes.size(), false));
    EXPECT_EQ(loaded.GetGeometry(0)->GetParameters().selectedObjectType, 0x10000);
    EXPECT_TRUE(loaded.GetGeometry(0)->GetParameters().selectionIsObject);
}

TEST(StudySaveLoadTest, LoadingAddsNoUndoStep)
{
    Study saved(true);
    FillTwoModels(saved);
    std::string bytes;
    ASSERT_TRUE(saved.SaveStudyToBuffer(bytes));
    // The history manager is one instance shared by the whole process, so the count is compared
    // with its earlier value, not with 0. It is read after the study was filled and saved, leaving
    // the load alone to be measured.
    const int before = Zelk::History::HistoryManager::Instance().GetUndoCount();
    Study loaded(false);
    ASSERT_TRUE(loaded.LoadStudyFromBuffer(bytes.data(), bytes.size(), false));
    // Shows that the load did bring in an object, without which an unchanged undo count would
    // prove nothing.
    EXPECT_EQ(ObjectsOf(loaded.GetGeometry(1)).size(), 1u);
    EXPECT_EQ(Zelk::History::HistoryManager::Instance().GetUndoCount(), before);
}

TEST(StudySaveLoadTest, ACaseWithBothStandardStagesAndAMovedToothSavesAgainUnchanged)
{
    TempDir dir;
    const QString path = dir.FilePath(QStringLiteral("setup.vexa"));
    Study original(true);
    FillTwoModels(original);
    // Must run before the tooth is moved: the stages are to record its initial position, which the
    // move then departs from.
    original.InitializeNamedMatricesOfModels();
    // The set-up tooth stands elsewhere than in its initial position.
    Geometry* setup = original.GetGeometry(1);
    Zelk::Math::Matrix moved;
    moved.Translate(1.5f, 0.0f, 0.0f);
    ObjectsOf(setup)[0]->SetMatrix(moved);
    original.SetSavePath(ToWide(path), nullptr, true);
    ASSERT_TRUE(original.SaveStudy());
    const std::string first = AsString(ReadAll(path));

    Study loaded(false);
    loaded.SetSourceStudyFile(ToWide(path), nullptr);
    ASSERT_TRUE(loaded.Load());
    ASSERT_EQ(loaded.GetGeometryCount(), 2u);
    const auto& stages = loaded.GetGeometry(1)->GetNamedMatricesTable().names;
    // Still the two stages saved: a load that added its own again would make more of them and
    // change the bytes of the next save.
    ASSERT_EQ(stages.size(), 2u);
    // The tooth keeps its shift of 1.5 along x; opening must not set it back to the position held
    // by a stage.
    EXPECT_EQ(ObjectsOf(loaded.GetGeometry(1))[0]->GetMatrix(), moved);
    loaded.SetSavePath(ToWide(path), nullptr, true);
    ASSERT_TRUE(loaded.SaveStudy());
    EXPECT_EQ(ZelkTest::WithoutSaveFields(AsString(ReadAll(path))), ZelkTest::WithoutSaveFields(first));
}

namespace {

// A grey wedge with a bright square: every grey level the X-ray import can meet, and an edge.
QImage GreyXRay()
{
    QImage picture(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // The rows y = 0 to 3 already give every grey from 0 to 255. Further down the sum can
            // pass 255 and wraps: at x = 63, y = 47 it is 299, which becomes 43.
            const int grey = (x * 4 + y) % 256;
            picture.setPixel(x, y, qRgb(grey, grey, grey));
        }
    // The wedge under this square runs from 130 at its top left to 175 at its bottom right, so 250
    // stands out on all sides.
    for (int y = 10; y < 20; ++y)
        for (int x = 30; x < 40; ++x)
            picture.setPixel(x, y, qRgb(250, 250, 250));
    return picture;
}

// Returns nothing because ASSERT_TRUE needs a void function. A failed assertion leaves just this
// helper; the calling test goes on.
void AddCtSeries(Study& study)
{
    Zelk::Layers::LayerContainer& volume = study.GetLayerContainer();
    for (int z = 0; z < 6; ++z) {
        Zelk::Layers::Layer* slice = volume.AddLayer();
        ASSERT_TRUE(slice->Allocate(16, 12, 12));
        // The values run from 31768 to at most 34767, which fits 16 bits. Each slice starts 101
        // higher than the one before (31768, then 31869), so slices that change places on the way
        // would be noticed.
        for (std::size_t i = 0; i < slice->GetSamples().size(); ++i)
            slice->GetSamples()[i] = std::uint16_t(31768 + (i * 37 + std::size_t(z) * 101) % 3000);
        slice->UpdateRange();
        volume.AddFileName(L"/scans/IM" + std::to_wstring(z) + L".dcm");
    }
    volume.SetVoxelSize(0.3f, 0.3f, 0.4f);
    // Four different numbers, so that a lower and an upper end, or one window and the other,
    // cannot be exchanged unseen.
    volume.ResetValueRanges(32000, 33500, 32500, 34000, true);
    // The import adds the projections that stand in for a cephalogram, numbered.
    study.GenerateMissingCephalometryPictures();
    // Has to follow the line above, which adds the pictures to be numbered.
    study.NumberInternalImages();
}

void AddXRay(Study& study)
{
    Zelk::Images::ImageBuffer buffer;
    ASSERT_TRUE(buffer.FillFromImage(GreyXRay()));
    // The layer is made by the import itself instead of by hand, so the test saves what a real
    // X-ray leaves in the container. The loader must be given its image before Execute.
    Zelk::Layers::LayerContainerXRayLoader loader;
    loader.SetImage(buffer);
    ASSERT_TRUE(loader.Execute(&study.GetLayerContainer()));
}

void AddPictures(Study& study)
{
    // Held by a unique_ptr so that the picture is freed if the assertion below returns early;
    // release then hands it over to the model.
    auto photo = std::make_unique<Zelk::Images::InternalImage>(-1);
    ASSERT_TRUE(photo->LoadFromImage(GreyXRay(), L"Face", L"front", true, false));
    photo->SetDate(3, 4, 2025, true);
    study.GetGeometry(0)->InsertInternalImage(photo.release(), -1);
    auto cephalogram = std::make_unique<Zelk::Images::InternalImage>(-1);
    // Mirrored, and flagged differently from the photo, so that the two pictures cannot be
    // mistaken for each other if their order or their data were mixed up.
    ASSERT_TRUE(cephalogram->LoadFromImage(GreyXRay().mirrored(true, false), L"Lateral", L"", true, true));
    cephalogram->SetCalibrated(true);
    cephalogram->SetCephalogram(true);
    study.GetGeometry(0)->InsertInternalImage(cephalogram.release(), -1);
    // As the pictures tab numbers what it adds.
    study.NumberInternalImages();
}

struct PictureSeen {
    std::wstring name;
    std::wstring description;
    bool calibrated;
    bool cephalogram;
    std::string bytes;
    // Lets two whole vectors of pictures be compared with ==, which also requires the same number
    // in the same order.
    bool operator==(const PictureSeen& other) const
    {
        return name == other.name && description == other.description && calibrated == other.calibrated
            && cephalogram == other.cephalogram && bytes == other.bytes;
    }
};

// The first top-level chunk in which two files differ, as "0x..." with its position; "none".
std::string FirstChangedChunk(const std::string& a, const std::string& b)
{
    const auto chunksA = ZelkTest::Chunks(a);
    const auto chunksB = ZelkTest::Chunks(b);
    // Runs to the longer of the two lists, so an extra chunk at the end counts as a difference. If
    // the files share three chunks and one has a fourth, i = 3 reports that fourth chunk. The
    // bounds are tested before the entries are read.
    for (std::size_t i = 0; i < std::max(chunksA.size(), chunksB.size()); ++i)
        if (i >= chunksA.size() || i >= chunksB.size() || chunksA[i] != chunksB[i]) {
            const std::uint32_t id = i < chunksA.size() ? chunksA[i].first : chunksB[i].first;
            return "0x" + QString::number(id, 16).toStdString() + " at " + std::to_string(i);
        }
    return "none";
}

std::vector<PictureSeen> PicturesOf(const Study& study)
{
    std::vector<PictureSeen> seen;
    // The values are listed in the order in which PictureSeen declares its fields; the two flags
    // are both bool, so exchanging them would still compile.
    for (const Zelk::Images::InternalImage* picture : study.GetGeometry(0)->GetInternalImages())
        seen.push_back({ picture->GetName(), picture->GetDescription(), picture->IsCalibrated(),
            picture->IsCephalogram(), picture->GetData() });
    return seen;
}

} // namespace

// Each kind of layer a case can hold is opened again as it was saved: the slices sample by sample,
// the windows the volume is shown through, the pictures byte by byte and no picture more.
TEST(StudySaveLoadTest, EveryLayerKindReopensAsItWasSaved)
{
    const struct {
        const char* name;
        std::function<void(Study&)> fill;
    } cases[] = {
        { "CT series", AddCtSeries },
        { "X-ray", AddXRay },
        { "pictures", AddPictures },
        // The clinical card holds two photos, none taken yet.
        { "X-ray with pictures and a card", [](Study& study) {
             AddXRay(study);
             AddPictures(study);
             ASSERT_NE(study.AttachClinicalCard(), nullptr);
         } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const QString path = dir.FilePath(QStringLiteral("case.vexa"));
        Study original(true);
        c.fill(original);
        original.InitializeNamedMatricesOfModels();
        // Begins after the study was filled, so the check for errors at the end covers the two
        // saves and the load, not the filling.
        ZelkTest::LogCapture log;
        original.SetSavePath(ToWide(path), nullptr, true);
        ASSERT_TRUE(original.SaveStudy());
        const std::string first = AsString(ReadAll(path));

        Study loaded(false);
        loaded.SetSourceStudyFile(ToWide(path), nullptr);
        ASSERT_TRUE(loaded.Load());
        const Zelk::Layers::LayerContainer& a = original.GetLayerContainer();
        const Zelk::Layers::LayerContainer& b = loaded.GetLayerContainer();
        // An ASSERT, because the loop below reads the loaded layers by the original's count and
        // would run past the end if fewer came back.
        ASSERT_EQ(b.GetLayerCount(), a.GetLayerCount());
        for (std::size_t i = 0; i < a.GetLayerCount(); ++i) {
            ASSERT_EQ(b.GetLayer(i)->GetSamples(), a.GetLayer(i)->GetSamples()) << "slice " << i;
            EXPECT_EQ(b.GetLayer(i)->GetBits(), a.GetLayer(i)->GetBits());
        }
        // Copied into vectors because comparing the arrays themselves would compare their
        // addresses.
        EXPECT_EQ(std::vector<int>(b.viewState.imageRange, b.viewState.imageRange + 2),
            std::vector<int>(a.viewState.imageRange, a.viewState.imageRange + 2));
        EXPECT_EQ(std::vector<int>(b.viewState.volumeRange, b.viewState.volumeRange + 2),
            std::vector<int>(a.viewState.volumeRange, a.viewState.volumeRange + 2));
        EXPECT_EQ(b.GetMinValue(), a.GetMinValue());
        EXPECT_EQ(b.GetMaxValue(), a.GetMaxValue());
        // Compared inside EXPECT_TRUE so that a failure prints the two counts and not the raw
        // bytes of the pictures.
        EXPECT_TRUE(PicturesOf(loaded) == PicturesOf(original))
            << PicturesOf(loaded).size() << " pictures read, " << PicturesOf(original).size() << " saved";

        loaded.SetSavePath(ToWide(path), nullptr, true);
        ASSERT_TRUE(loaded.SaveStudy());
        // Names the first differing chunk, for instance "0x311 at 5", where comparing the strings
        // directly would print both files in full.
        EXPECT_EQ(FirstChangedChunk(ZelkTest::WithoutSaveFields(AsString(ReadAll(path))),
                      ZelkTest::WithoutSaveFields(first)),
            "none");
        EXPECT_EQ(log.Read().find("error"), std::string::npos) << log.Read();
    }
}
