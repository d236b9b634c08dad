/*
 * Exercises what a study does around opening and saving: pairing a lone model with a set-up copy,
 * binding measurements and attachments to objects, measuring aligner steps, numbering and
 * importing pictures, and choosing the file to write. Most tests build a study in memory, save it
 * to a temporary directory or a buffer, and read it into a second study, so the checks see only
 * what the file holds or the load derives. SetSourceModelFile opens the file as a case, which
 * gains a second model, while SetSourceStudyFile opens it as a plain study. Some tests change the
 * application settings, which are shared by the whole process, and put them back at the end.
 */
#include "StudyTestSupport.h"

#include "support/TempDir.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/images/InternalImage.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/notes/RegionNote.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudyModelRecords.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Studies::Study;
using ZelkTest::AddTetrahedron;
using ZelkTest::TempDir;

namespace {

// A file that cannot be opened and an empty file both give an empty string, so callers can use
// empty() to ask whether a save went to that path.
std::string ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

} // namespace

TEST(StudyCaseLoadingTest, PairingOfALoneModel)
{
    struct Row {
        const char* name;
        int objects;
        bool unchanged;
        bool alreadySetup;
        // Object counts of the models after the pairing, and which is current.
        std::vector<std::size_t> counts;
        unsigned current;
    };
    // The rows with 3 and 11 objects lie on either side of the limit of 10 used below. Up to it
    // the copy holds as many objects as the loaded model; above it the added original is empty and
    // the loaded model itself becomes the set-up.
    const Row rows[] = {
        { "unchanged: the copy follows the original", 3, true, false, { 3, 3 }, 1 },
        { "changed: the untouched copy goes first", 3, false, false, { 3, 3 }, 1 },
        { "separate teeth: an empty original first", 11, true, false, { 0, 11 }, 1 },
        { "separate teeth, changed", 11, false, false, { 0, 11 }, 1 },
        { "a set-up model stays alone", 3, true, true, { 3 }, 0 },
        { "an empty model stays alone", 0, true, false, { 0 }, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Study study(true);
        Geometry* loaded = study.GetGeometry(0);
        for (int i = 0; i < row.objects; ++i)
            AddTetrahedron(*loaded, 0x1100 + 0x100 * i, L"Object");
        loaded->SetSetupCopy(row.alreadySetup);
        // A model that never got a reference digest must count as changed, which the next check
        // confirms for the rows that skip this call.
        if (row.unchanged)
            Study::SetReferenceDigest(*loaded);
        EXPECT_EQ(Study::IsUnchangedSinceReference(*loaded), row.unchanged);

        study.PairOriginalAndSetupModels();
        ASSERT_EQ(study.GetGeometryCount(), row.counts.size());
        for (std::size_t i = 0; i < row.counts.size(); ++i)
            EXPECT_EQ(study.GetGeometry(unsigned(i))->GetObjects().size(), row.counts[i]);
        EXPECT_EQ(study.GetCurrentGeometryIndex(), row.current);
        if (row.counts.size() > 1) {
            EXPECT_FALSE(study.GetGeometry(0)->IsSetupCopy());
            EXPECT_TRUE(study.GetGeometry(1)->IsSetupCopy());
            // The loaded model keeps index 0 only if it is unchanged and has at most 10 objects.
            // With 3 changed objects, or with 11 objects in either state, it moves to index 1 and
            // the new model takes index 0.
            const bool loadedFirst = row.unchanged && row.objects <= 10;
            EXPECT_EQ(study.GetGeometry(loadedFirst ? 0 : 1), loaded);
        }
    }
}

TEST(StudyCaseLoadingTest, ContentChangeBreaksTheReference)
{
    Study study(true);
    Geometry* model = study.GetGeometry(0);
    AddTetrahedron(*model, 0, L"Maxilla");
    Study::SetReferenceDigest(*model);
    EXPECT_TRUE(Study::IsUnchangedSinceReference(*model));
    // Only the object's matrix changes, by one unit along x. That alone has to break the match, so
    // the digest must cover placement as well as the set of objects.
    Zelk::Math::Matrix moved;
    moved.Translate(1.0f, 0.0f, 0.0f);
    ZelkTest::ObjectsOf(model)[0]->SetMatrix(moved);
    EXPECT_FALSE(Study::IsUnchangedSinceReference(*model));
}

TEST(StudyCaseLoadingTest, OpenedCaseBindsToothMeasurementsToItsObjects)
{
    struct Row {
        const char* name;
        bool teeth;
        std::map<int, int> objectOfKey; // -1: the points keep their object
    };
    // Each key is a measurement's place in the table and each value the object type its points
    // must have after the load. Key 80 shows the difference: with jaws only its points stay as
    // saved, while a single separate tooth sends them to 0x700. Key 40 is left alone in both rows.
    const Row rows[] = {
        { "jaws only", false, { { 3, 0 }, { 20, 0x10000 }, { 80, -1 }, { 40, -1 } } },
        { "separate teeth", true, { { 3, 0x700 }, { 20, 0x10700 }, { 80, 0x700 }, { 100, 0x10700 }, { 40, -1 } } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const QString path = dir.FilePath(QStringLiteral("case.vexa"));
        Study original(true);
        Geometry* model = original.GetGeometry(0);
        AddTetrahedron(*model, 0, L"Maxilla");
        if (row.teeth)
            AddTetrahedron(*model, 0x1100, L"Tooth 11");
        auto& table = model->GetToothMeasurements();
        for (const auto& entry : row.objectOfKey) {
            auto measurement = std::make_shared<Zelk::Measurements::PointToPointMeasurement>();
            for (auto& point : measurement->GetPoints())
                point.point.objectType = 0x1234;
            table[entry.first] = std::move(measurement);
        }
        original.SetSavePath(path.toStdWString(), nullptr, false);
        ASSERT_TRUE(original.SaveStudy());

        Study study(false);
        study.SetSourceModelFile(path.toStdWString(), nullptr);
        ASSERT_TRUE(study.Load());
        ASSERT_EQ(study.GetGeometryCount(), 2u) << "the case gets its set-up copy";
        // Both models are checked, because the set-up copy needs the same bindings as the model
        // read from the file.
        for (unsigned m = 0; m < 2; ++m) {
            const auto& loaded = study.GetGeometry(m)->GetToothMeasurements();
            for (const auto& [key, object] : row.objectOfKey) {
                SCOPED_TRACE(key);
                ASSERT_EQ(loaded.count(key), 1u);
                for (const auto& point : loaded.at(key)->GetPoints())
                    EXPECT_EQ(point.point.objectType, object < 0 ? 0x1234 : object);
            }
        }
    }
}

// The file keeps a tooth's stage positions but not its per-step movements: opening the case
// measures them again, so the aligner steps in which a tooth moves are known after a load. An
// opened case shows its final set-up with every object turning about its own pivot.
TEST(StudyCaseLoadingTest, OpenedCaseMeasuresTheTeethsStepsAndTurnsThemAboutTheirOwnPivot)
{
    TempDir dir;
    const QString path = dir.FilePath(QStringLiteral("case.vexa"));
    Study original(true);
    Geometry* model = original.GetGeometry(0);
    AddTetrahedron(*model, 0, L"Maxilla");
    Zelk::Geometry::GeometryObject* tooth = AddTetrahedron(*model, 0x1100, L"Tooth 11");
    Zelk::Math::Matrix moved;
    moved.Translate(1.5f, 0.0f, 0.0f);
    // Positions are absolute for each step, while the measured values are differences from the
    // step before. Going from 0 to 1 moves the tooth by 1.5; step 2 repeats the position of step 1
    // and so must measure 0.
    tooth->GetObjectParameters().alignerMatrices = { { 0, Zelk::Math::Matrix() }, { 1, moved }, { 2, moved } };
    // A pivot that is easy to recognise. After the load, point 4 must equal point 1 and point 1
    // must be the current one, for the jaw as well as the tooth.
    tooth->GetObjectParameters().points[1] = Zelk::Math::Point(1.0f, 2.0f, 3.0f);
    original.SetSavePath(path.toStdWString(), nullptr, false);
    ASSERT_TRUE(original.SaveStudy());

    Study study(false);
    study.SetSourceModelFile(path.toStdWString(), nullptr);
    ASSERT_TRUE(study.Load());
    int withPositions = 0;
    for (unsigned m = 0; m < study.GetGeometryCount(); ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(study.GetGeometry(m)->GetSetupStep(), 1000);
        for (Zelk::Geometry::GeometryObject* object : ZelkTest::ObjectsOf(study.GetGeometry(m))) {
            const auto& p = object->GetObjectParameters();
            EXPECT_EQ(p.currentPoint, 1);
            EXPECT_EQ(p.points[4], p.points[1]);
        }
        const Zelk::Geometry::GeometryObject* loaded = study.GetGeometry(m)->GetGeometryObjectOfType(0x1100);
        // One of the two models has no stage positions for the tooth and is passed over. The count
        // after the loop makes sure that exactly one model was measured, so the test cannot
        // succeed by skipping both.
        if (!loaded || loaded->GetObjectParameters().alignerMatrices.empty())
            continue;
        ++withPositions;
        const auto& p = loaded->GetObjectParameters();
        ASSERT_EQ(p.alignerMatrices.size(), 3u);
        const std::map<int, float> distances { { 0, 0.0f }, { 1, 1.5f }, { 2, 0.0f } };
        // The tooth was only shifted, never rotated, so the turn is 0 in each step.
        const std::map<int, float> turns { { 0, 0.0f }, { 1, 0.0f }, { 2, 0.0f } };
        EXPECT_EQ(p.alignerValuesA, distances);
        EXPECT_EQ(p.alignerValuesB, turns);
    }
    EXPECT_EQ(withPositions, 1);
}

TEST(StudyCaseLoadingTest, PlainSaveWritesBackToTheHandedOverFile)
{
    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    struct Row {
        const char* name;
        bool handOver;
        bool saveAs;
        bool toHandedOver;
    };
    // The handed-over path wins only if the program was started with such a file and no Save As is
    // running. In the other two rows the path given to SetSavePath is used.
    const Row rows[] = {
        { "plain save of a handed-over file", true, false, true },
        { "save as", true, true, false },
        { "started on its own", false, false, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new directory for each row, so a file written by an earlier row cannot be mistaken for
        // this one's output.
        TempDir dir;
        const QString chosen = dir.FilePath(QStringLiteral("chosen.vexa"));
        const QString handed = dir.FilePath(QStringLiteral("handed.vexa"));
        settings.StartedWithHandOverFile = row.handOver;
        settings.HandOverPath = handed.toStdWString();
        settings.SaveAsRunning = row.saveAs;
        Study study(true);
        study.SetSavePath(chosen.toStdWString(), nullptr, true);
        EXPECT_TRUE(study.SaveStudy());
        EXPECT_EQ(ReadFile(handed).empty(), !row.toHandedOver);
        EXPECT_EQ(ReadFile(chosen).empty(), row.toHandedOver);
        EXPECT_EQ(study.GetStudyPath(), (row.toHandedOver ? handed : chosen).toStdWString());
        EXPECT_FALSE(settings.SaveAsRunning) << "a save that succeeded ends the Save As";
    }
    // The settings outlive this test, so they are put back for the tests that follow. The loop
    // uses EXPECT and not ASSERT, so a failed check still lets control reach these lines.
    settings.StartedWithHandOverFile = false;
    settings.HandOverPath.clear();
    settings.SaveAsRunning = false;
}

namespace {

// The caller receives a raw pointer and passes it straight to InsertInternalImage. The data is
// plain text and not a decodable image, which is enough where only the number, name or count of
// pictures matters.
Zelk::Images::InternalImage* MakePicture(const std::wstring& name)
{
    auto* picture = new Zelk::Images::InternalImage(1);
    const std::string data = "picture bytes";
    picture->Allocate(data.size(), name, L"");
    picture->GetData() = data;
    return picture;
}

// Pictures and region notes the model holds.
std::size_t CountPicturesAndNotes(const Geometry* model)
{
    return model->GetInternalImages().size() + model->GetRegionNotes().size();
}

} // namespace

TEST(StudyCaseLoadingTest, DroppingPicturesEmptiesEveryModelRead)
{
    Study original(true);
    // The study already starts with one model, so two more make the three that are filled below.
    original.AddGeometry(std::make_shared<Geometry>());
    original.AddGeometry(std::make_shared<Geometry>());
    for (unsigned m = 0; m < 3; ++m) {
        Geometry* model = original.GetGeometry(m);
        AddTetrahedron(*model, 0, L"Maxilla");
        model->InsertInternalImage(MakePicture(L"Scene picture"), -1);
        model->AddRegionNote(4)->body = L"Scene note";
    }
    std::string bytes;
    ASSERT_TRUE(original.SaveStudyToBuffer(bytes));

    // The pass without dropping proves that the buffer really holds a picture and a note for each
    // model, 2 in all. Without it, the zeros of the second pass would say nothing.
    for (bool drop : { false, true }) {
        SCOPED_TRACE(drop);
        Study loaded(false);
        ASSERT_TRUE(loaded.LoadStudyFromBuffer(bytes.data(), bytes.size(), drop));
        ASSERT_EQ(loaded.GetGeometryCount(), 3u);
        for (unsigned m = 0; m < 3; ++m)
            EXPECT_EQ(CountPicturesAndNotes(loaded.GetGeometry(m)), drop ? 0u : 2u);
    }
}

TEST(StudyCaseLoadingTest, OpenedCaseTiesAttachmentsToTheirTeeth)
{
    TempDir dir;
    const QString path = dir.FilePath(QStringLiteral("case.vexa"));
    Study original(true);
    Geometry* model = original.GetGeometry(0);
    // An attachment's type is -(10 * tooth type + 1), so -43521 belongs to tooth 4352. By the same
    // rule -99991 would belong to type 9999, which no object here has. The objects are added
    // without any link, so the load must derive it from the types.
    AddTetrahedron(*model, 4352, L"Tooth 11");
    AddTetrahedron(*model, -43521, L"Attachment");
    AddTetrahedron(*model, -99991, L"Attachment without tooth");
    original.SetSavePath(path.toStdWString(), nullptr, false);
    ASSERT_TRUE(original.SaveStudy());

    Study study(false);
    study.SetSourceModelFile(path.toStdWString(), nullptr);
    ASSERT_TRUE(study.Load());
    ASSERT_EQ(study.GetGeometryCount(), 2u);
    for (unsigned m = 0; m < 2; ++m) {
        Geometry* loaded = study.GetGeometry(m);
        const Zelk::Geometry::GeometryObject* tooth = loaded->GetGeometryObjectOfType(4352);
        const Zelk::Geometry::GeometryObject* attachment = loaded->GetGeometryObjectOfType(-43521);
        const Zelk::Geometry::GeometryObject* orphan = loaded->GetGeometryObjectOfType(-99991);
        ASSERT_TRUE(tooth && attachment && orphan);
        // The tooth was looked up in the same model, so an attachment in one model that pointed at
        // the tooth of the other would fail here.
        EXPECT_EQ(attachment->GetObjectParameters().attachmentTooth, tooth);
        EXPECT_TRUE(attachment->IsAttachment());
        // Without a bracket on the tooth the attachment hangs on its second vertex.
        EXPECT_EQ(attachment->GetAnchorVertex(), 1);
        EXPECT_EQ(orphan->GetObjectParameters().attachmentTooth, nullptr);
    }
}

TEST(StudyCaseLoadingTest, OpenedStudyNumbersItsPictures)
{
    // Study file (1) and case (3) loads alike.
    for (bool asCase : { false, true }) {
        SCOPED_TRACE(asCase);
        TempDir dir;
        const QString path = dir.FilePath(QStringLiteral("case.vexa"));
        Study original(true);
        Geometry* model = original.GetGeometry(0);
        AddTetrahedron(*model, 0, L"Maxilla");
        model->InsertInternalImage(MakePicture(L"Numbered"), -1);
        // Numbers are set after the insertion and before the save, so the file holds 7 and -1. The
        // load must keep the 7 and replace the -1 with something above the highest number in use.
        model->GetInternalImages()[0]->SetNumber(7);
        model->InsertInternalImage(MakePicture(L"Unnumbered"), -1);
        model->GetInternalImages()[1]->SetNumber(-1);
        original.SetSavePath(path.toStdWString(), nullptr, false);
        ASSERT_TRUE(original.SaveStudy());

        Study study(false);
        if (asCase)
            study.SetSourceModelFile(path.toStdWString(), nullptr);
        else
            study.SetSourceStudyFile(path.toStdWString(), nullptr);
        ASSERT_TRUE(study.Load());
        // A case puts its set-up copy, which has no pictures, first.
        const auto& pictures = study.GetGeometry(asCase ? 1 : 0)->GetInternalImages();
        ASSERT_EQ(pictures.size(), 2u);
        EXPECT_EQ(pictures[0]->GetNumber(), 7);
        EXPECT_GT(pictures[1]->GetNumber(), 7);
    }
}

TEST(StudyCaseLoadingTest, HandedOverCaseTakesThePicturesOfItsOfflineOrderOnce)
{
    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    TempDir dir;
    ASSERT_TRUE(QDir(dir.Path()).mkpath(QStringLiteral("dbmodels")));
    ASSERT_TRUE(QDir(dir.Path()).mkpath(QStringLiteral("offline_ftp/12345")));
    QImage photo(8, 6, QImage::Format_RGB32);
    photo.fill(Qt::red);
    // The folder carries the same digits as the case file below, ord12345, and lies beside
    // dbmodels. The import has to get from one to the other by this layout.
    const QString offline = dir.FilePath(QStringLiteral("offline_ftp/12345/"));
    ASSERT_TRUE(photo.save(offline + QStringLiteral("photo.png")));
    ASSERT_TRUE(photo.save(offline + QStringLiteral("known.jpg")));
    QFile broken(offline + QStringLiteral("broken.bmp"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();

    const QString path = dir.FilePath(QStringLiteral("dbmodels/ord12345.case.vexa"));
    {
        Study original(true);
        AddTetrahedron(*original.GetGeometry(0), 0, L"Maxilla");
        original.GetGeometry(0)->InsertInternalImage(MakePicture(L"known.jpg"), -1);
        original.SetSavePath(path.toStdWString(), nullptr, false);
        ASSERT_TRUE(original.SaveStudy());
    }
    // Set only after the case has been saved: with this flag on, a plain save goes to HandOverPath
    // and not to the path given to SetSavePath.
    settings.StartedWithHandOverFile = true;
    settings.OfflineOrderPicturesImported = false;
    // The second case of the same run takes nothing.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Study study(false);
        study.SetSourceModelFile(path.toStdWString(), nullptr);
        ASSERT_TRUE(study.Load());
        std::vector<std::wstring> names;
        for (const auto* picture : study.GetCurrentGeometry()->GetInternalImages())
            names.push_back(picture->GetName());
        if (run == 0) {
            // A picture of the same name is there already; a file that is no picture is passed over.
            ASSERT_EQ(names, std::vector<std::wstring>({ L"known.jpg", L"photo.png" }));
            const auto* added = study.GetCurrentGeometry()->GetInternalImages()[1];
            EXPECT_FALSE(added->IsCalibrated());
            EXPECT_GE(added->GetNumber(), 0);
            // The stored bytes must decode as an image again, which shows that the import kept the
            // picture's content and not just its name.
            EXPECT_FALSE(QImage::fromData(QByteArray(added->GetData().data(), int(added->GetData().size()))).isNull());
        } else {
            EXPECT_EQ(names, std::vector<std::wstring>({ L"known.jpg" }));
        }
    }
    // Later tests share these settings, and a flag left on would redirect their saves or affect
    // their loads.
    settings.StartedWithHandOverFile = false;
    settings.OfflineOrderPicturesImported = false;
}
