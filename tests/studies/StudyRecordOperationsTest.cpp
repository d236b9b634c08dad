/*
 * Checks what a study does with the records its models hold: numbering and listing pictures,
 * finding notes, copying records from another study and generating projection pictures from the
 * volume. The helpers put pictures and notes straight into a model through RecordsOf, and the
 * tests then ask the study, which goes through its models in order. The tests on opening a study
 * save one to a buffer, write that to a temporary file and load it again, so that the steps run by
 * Load are covered too. Study(true) comes with a model at index 0, so a model added by a test gets
 * index 1.
 */
#include "support/TempDir.h"

#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/images/InternalImage.h"
#include "zelk/interview/DoctorInterviewData.h"
#include "zelk/interview/Interview.h"
#include "zelk/interview/TreatmentScheduleData.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/LayerFilterMIPAverage.h"
#include "zelk/notes/RegionNote.h"
#include "zelk/studies/PersonalInformation.h"
#include "zelk/studies/RusianData.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudyModelRecords.h"

#include <QCoreApplication>
#include <QImage>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Images::InternalImage;
using Zelk::Notes::RegionNote;
using Zelk::Studies::RusianData;
using Zelk::Studies::Study;

namespace {

// Puts a picture with the given number into the model's list. A number of -1 stands for a picture
// not numbered yet. The returned pointer is the object in the list itself, for later comparison,
// and the tests never delete it.
InternalImage* AddPicture(Geometry& model, int number, const std::string& bytes = "jpeg bytes")
{
    auto* picture = new InternalImage(number);
    // Allocate also sets the name and description, which is why a later test calls it just to
    // rename a picture.
    picture->Allocate(bytes.size(), L"name " + std::to_wstring(number), L"description");
    picture->GetData() = bytes;
    // Position -1 appends, so pictures stay in the order in which they were added.
    RecordsOf(model).InsertInternalImage(picture, -1);
    return picture;
}

// All notes share the time 2024-03-05 10:20, so the second alone decides which is newer. The
// number is the note's key in the model and also goes into the header, which lets a test recognise
// the note in a text.
RegionNote* AddNote(Geometry& model, std::uint8_t number, const std::wstring& body, int second)
{
    RegionNote* note = RecordsOf(model).AddRegionNote(number);
    note->year = 2024;
    note->month = 3;
    note->day = 5;
    note->hour = 10;
    note->minute = 20;
    note->second = second;
    note->body = body;
    note->header = L"Header " + std::to_wstring(number);
    return note;
}

std::vector<int> NumbersOf(Study& study)
{
    std::vector<int> numbers;
    for (const InternalImage* picture : study.GetInternalImageList())
        numbers.push_back(picture->GetNumber());
    return numbers;
}

} // namespace

TEST(StudyRecordOperations, PicturesAreNumberedInVisitingOrderAndNumbersAreNotReused)
{
    Study study(true);
    study.AddGeometry(Zelk::Geometry::MakeSharedScene());
    EXPECT_EQ(study.GetHighestPictureNumber(), -1);
    // -1 finds nothing while there are no pictures; it is not treated as a position.
    EXPECT_EQ(study.GetInternalImageByNumber(-1), nullptr);

    Geometry& first = *study.GetGeometry(0);
    Geometry& second = *study.GetGeometry(1);
    // The pictures are added alternately to the two models, so numbering by time of adding would
    // give a different result from numbering model by model.
    InternalImage* a = AddPicture(first, -1);
    AddPicture(second, -1);
    AddPicture(first, -1);
    EXPECT_EQ(study.GetHighestPictureNumber(), -1);
    // The lookup is a plain comparison of numbers, so -1 returns the first unnumbered picture in
    // visiting order.
    EXPECT_EQ(study.GetInternalImageByNumber(-1), a);
    study.NumberInternalImages();
    // Model by model: the first model's two pictures, then the second's.
    EXPECT_EQ(NumbersOf(study), (std::vector<int> { 0, 1, 2 }));
    // The second model's picture was added second but visited last, so it gets 2.
    EXPECT_EQ(study.GetInternalImageByNumber(2), RecordsOf(second).GetInternalImages()[0]);
    EXPECT_EQ(study.GetInternalImageByNumber(3), nullptr);

    // A gap below the highest number is not filled.
    RecordsOf(first).GetInternalImages()[0]->SetNumber(7);
    // The numbers are now 7, 1 and 2 plus one unnumbered picture. Numbering continues after the
    // highest, so the new one gets 8 and the freed 0 stays unused.
    AddPicture(second, -1);
    study.NumberInternalImages();
    EXPECT_EQ(NumbersOf(study), (std::vector<int> { 7, 1, 2, 8 }));
    EXPECT_EQ(study.GetHighestPictureNumber(), 8);
}

TEST(StudyRecordOperations, NewestNoteIsFoundByTimeThenBody)
{
    // The expected value is an index into the row's notes. Without notes it is 0 as well, so a
    // caller cannot tell an empty study from a hit on the first note. In the last row the first
    // six lines are equal and the tie goes to the later note, index 1; comparing whole bodies
    // would pick index 0, since z sorts after y.
    struct Case {
        const char* name;
        std::vector<std::pair<std::wstring, int>> notes; // body, second
        unsigned newest;
    } cases[] = {
        { "no notes", {}, 0 },
        { "later second wins", { { L"zzz", 1 }, { L"aaa", 2 }, { L"mmm", 0 } }, 1 },
        { "same second: body decides", { { L"beta", 5 }, { L"alpha", 5 }, { L"gamma", 5 } }, 2 },
        { "only six lines count", { { L"a\nb\nc\nd\ne\nf\nz", 5 }, { L"a\nb\nc\nd\ne\nf\ny\nz", 5 } }, 1 },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Study study(true);
        // Rising keys keep the study's order of notes the same as the row's order, which the
        // expected index relies on.
        std::uint8_t number = 10;
        for (const auto& [body, second] : row.notes)
            AddNote(*study.GetGeometry(0), number++, body, second);
        EXPECT_EQ(study.GetNewestRegionNoteIndex(), row.newest);
    }
}

TEST(StudyRecordOperations, NoteTextNamesNoteByRegionNewestOrOldest)
{
    Study empty(true);
    // An unknown key gives a null string, not just an empty one, and so do the special keys when
    // there are no notes.
    EXPECT_TRUE(empty.GetNoteText(255, 0).isNull());
    EXPECT_TRUE(empty.GetNoteText(7, 0).isNull());

    Study study(true);
    study.AddGeometry(Zelk::Geometry::MakeSharedScene());
    AddNote(*study.GetGeometry(0), 3, L"older", 1);
    AddNote(*study.GetGeometry(0), 4, L"newer", 9);
    AddNote(*study.GetGeometry(1), 7, L"second model", 0);
    // The text is the date without leading zeros, the header and the body, with a blank line
    // between them.
    EXPECT_EQ(study.GetNoteText(3, 0), QString("2024.3.5\n\nHeader 3\n\nolder"));
    // A model without the key falls back to the first model that has it.
    EXPECT_EQ(study.GetNoteText(7, 0), QString("2024.3.5\n\nHeader 7\n\nsecond model"));
    // 254 names the newest note and 255 the oldest; they differ once there are two notes.
    EXPECT_EQ(study.GetNoteText(254, 1), QString("2024.3.5\n\nHeader 4\n\nnewer"));
    // Note 3 comes first in the study's order and is the one expected, although note 7 in the
    // second model carries a lower second.
    EXPECT_EQ(study.GetNoteText(255, 1), QString("2024.3.5\n\nHeader 3\n\nolder"));
    EXPECT_TRUE(study.GetNoteText(9, 0).isNull());
    // Two models with one key: the pane's model decides.
    AddNote(*study.GetGeometry(1), 3, L"second's three", 0);
    EXPECT_EQ(study.GetNoteText(3, 1), QString("2024.3.5\n\nHeader 3\n\nsecond's three"));
    EXPECT_EQ(study.GetNoteText(3, 0), QString("2024.3.5\n\nHeader 3\n\nolder"));
    // The search returns the very note the model holds, not a copy, so a change made through the
    // pointer reaches the model.
    EXPECT_EQ(study.FindPaneNote(3, 1), RecordsOf(*study.GetGeometry(1)).GetRegionNotes().at(3).get());
}

TEST(StudyRecordOperations, TakeOverCopiesTheCaseRecords)
{
    // The flag decides whether the target's own pictures and notes go before the copies come in;
    // the other records are expected to be the same either way.
    for (bool replacePictures : { false, true }) {
        SCOPED_TRACE(replacePictures);
        Study target(true);
        Geometry& model = *target.GetGeometry(0);
        AddPicture(model, 0, "own");
        // The source has a note with key 0 too, so keeping both means that one of them needs
        // another key.
        AddNote(model, 0, L"own note", 0);

        // Held by pointer so that it can be destroyed before the results are read.
        auto source = std::make_unique<Study>(true);
        Geometry& from = *source->GetGeometry(0);
        // The numbers 5 and 6 belong to the source and must not turn up in the target.
        AddPicture(from, 5, "plain");
        InternalImage* xray = AddPicture(from, 6, "xray");
        xray->SetCephalogram(true);
        auto tracing = std::make_unique<Zelk::Cephalometry::Cephalometry>();
        tracing->SetName(L"Steiner");
        xray->SetCephalometry(std::move(tracing));
        AddNote(from, 0, L"source note", 3);
        // Taken by reference, so the assignment below puts the card into the model's records and
        // not into a local.
        auto& card = source->GetModelRecords(&from)->clinicalCard;
        card = std::make_unique<RusianData>();
        card->firstName = L"Petrov";
        card->toothSurfaces[100] = L"K";
        source->GetPersonalInformation()->surname = L"Petrov";
        source->GetInterviews().push_back(std::make_shared<Zelk::Interview::Interview>());
        source->GetDoctorInterviews().push_back(std::make_shared<Zelk::Interview::DoctorInterviewData>());
        source->GetTreatmentSchedules().push_back(std::make_shared<Zelk::Interview::TreatmentScheduleData>());

        target.TakeOverRecordsFrom(source.get(), replacePictures);
        // Nothing of the target may point into the source once that is gone.
        source.reset();

        ASSERT_NE(target.GetClinicalCard(), nullptr);
        EXPECT_EQ(target.GetClinicalCard()->firstName, L"Petrov");
        EXPECT_EQ(target.GetClinicalCard()->toothSurfaces[100], L"K");
        EXPECT_EQ(RecordsOf(model).GetClinicalCard(), target.GetClinicalCard());

        const std::vector<InternalImage*>& pictures = RecordsOf(model).GetInternalImages();
        ASSERT_EQ(pictures.size(), replacePictures ? 2u : 3u);
        // With the target's own picture kept at index 0 the copies start at 1, otherwise at 0.
        const std::size_t firstCopy = replacePictures ? 0 : 1;
        EXPECT_EQ(pictures[firstCopy]->GetData(), "plain");
        EXPECT_EQ(pictures[firstCopy + 1]->GetData(), "xray");
        EXPECT_TRUE(pictures[firstCopy + 1]->IsCephalogram());
        ASSERT_NE(pictures[firstCopy + 1]->GetCephalometry(), nullptr);
        EXPECT_EQ(pictures[firstCopy + 1]->GetCephalometry()->GetName(), L"Steiner");
        // The model's X-ray index has to follow the copied cephalogram to its new position: 1 when
        // the pictures were replaced, 2 when they were kept.
        EXPECT_EQ(ParametersOf(model).GetParameters().xrayIndex, int(firstCopy + 1));
        // Copies start unnumbered and are numbered after the study's highest number.
        EXPECT_EQ(NumbersOf(target), replacePictures ? (std::vector<int> { 0, 1 }) : (std::vector<int> { 0, 1, 2 }));

        ASSERT_EQ(RecordsOf(model).GetRegionNotes().size(), replacePictures ? 1u : 2u);
        // The map is sorted by key, so its last entry is the copy: it is the only note after
        // replacing, and otherwise it got a key above the 0 of the target's own note.
        const RegionNote& copied = *RecordsOf(model).GetRegionNotes().rbegin()->second;
        EXPECT_EQ(copied.body, L"source note");
        // The header is copied as text and keeps its 0 even where the key has changed.
        EXPECT_EQ(copied.header, L"Header 0");
        EXPECT_EQ(copied.day, 5);

        EXPECT_EQ(target.GetPersonalInformation()->surname, L"Petrov");
        EXPECT_EQ(target.GetInterviews().size(), 1u);
        EXPECT_EQ(target.GetDoctorInterviews().size(), 1u);
        // Treatment schedules stay behind, unlike the two kinds of interviews, although the source
        // has one of each.
        EXPECT_TRUE(target.GetTreatmentSchedules().empty());
    }
}

TEST(StudyRecordOperations, ProjectionPicturesStandInForACephalogram)
{
    Study empty(true);
    // Without a volume there is nothing to project, and the call adds no picture.
    empty.GenerateMissingCephalometryPictures();
    EXPECT_TRUE(RecordsOf(*empty.GetGeometry(0)).GetInternalImages().empty());

    // 2 x 512 x 400 voxels, brighter towards high y; 0.3 mm along y and 0.25 mm along z.
    Study study(true);
    Zelk::Layers::LayerContainer& volume = study.GetLayerContainer();
    for (int z = 0; z < 400; ++z) {
        Zelk::Layers::Layer* slice = volume.AddLayer();
        ASSERT_TRUE(slice->Allocate(2, 512, 16));
        // The slice is 2 samples wide, so i / 2 is the row: samples 0 and 1 get 0, samples 1022
        // and 1023 get 511.
        for (std::size_t i = 0; i < slice->GetSamples().size(); ++i)
            slice->GetSamples()[i] = std::uint16_t(i / 2);
    }
    volume.SetVoxelSize(1.0f, 0.3f, 0.25f);

    Zelk::Layers::LayerFilterMIPAverage filter;
    // The caller owns the returned picture, which is not added to any model.
    std::unique_ptr<InternalImage> single(study.GenerateCephalometryPicture(filter));
    const QImage image = QImage::fromData(
        reinterpret_cast<const uchar*>(single->GetData().data()), int(single->GetData().size()));
    // One pixel per millimetre, rounded down: 512 rows of 0.3 mm are 153.6 mm and give a width of
    // 153, and 400 slices of 0.25 mm give a height of 100.
    EXPECT_EQ(image.size(), QSize(153, 100));
    EXPECT_EQ(single->GetName(), L"Generated");
    EXPECT_EQ(single->GetDescription(), L"Generated cephalometry picture");
    {
        // Named in the user's language, as the pictures list and the drill guide show it.
        QTranslator polish;
        ASSERT_TRUE(polish.load(ZelkTest::ProgramDir() + QStringLiteral("/language/surgery_pl.qm")));
        QCoreApplication::installTranslator(&polish);
        std::unique_ptr<InternalImage> named(study.GenerateCephalometryPicture(filter));
        // Removed before the checks, so that the rest of the test runs untranslated whatever they
        // find.
        QCoreApplication::removeTranslator(&polish);
        EXPECT_EQ(named->GetName(), L"Wygenerowane");
        EXPECT_EQ(named->GetDescription(), L"Wygenerowane zdjęcie cefalometryczne");
    }
    EXPECT_TRUE(single->IsCalibrated());
    EXPECT_FALSE(single->IsCephalogram());
    // Column 150 lies near row 500 of the slices and column 2 near row 7, so an unmirrored picture
    // is brighter on the right.
    EXPECT_GT(qGray(image.pixel(150, 50)), qGray(image.pixel(2, 50)));

    study.GenerateMissingCephalometryPictures();
    const std::vector<InternalImage*>& pictures = RecordsOf(*study.GetGeometry(0)).GetInternalImages();
    // Unlike the single picture above, these two are stored in the model, marked as cephalograms
    // and mirrored.
    ASSERT_EQ(pictures.size(), 2u);
    for (const InternalImage* picture : pictures) {
        EXPECT_TRUE(picture->IsCephalogram());
        EXPECT_TRUE(picture->IsCalibrated());
        const QImage stored = QImage::fromData(
            reinterpret_cast<const uchar*>(picture->GetData().data()), int(picture->GetData().size()));
        ASSERT_EQ(stored.size(), QSize(153, 100));
        // Mirrored left to right.
        EXPECT_GT(qGray(stored.pixel(2, 50)), qGray(stored.pixel(150, 50)));
    }
    // A calibrated picture is there now: nothing more is generated.
    study.GenerateMissingCephalometryPictures();
    EXPECT_EQ(RecordsOf(*study.GetGeometry(0)).GetInternalImages().size(), 2u);
}

TEST(StudyRecordOperations, OpeningAScanStudyAddsNumberedProjections)
{
    Study original(true);
    Zelk::Layers::LayerContainer& volume = original.GetLayerContainer();
    for (int z = 0; z < 4; ++z) {
        Zelk::Layers::Layer* slice = volume.AddLayer();
        ASSERT_TRUE(slice->Allocate(8, 8, 16));
        for (std::size_t i = 0; i < slice->GetSamples().size(); ++i)
            slice->GetSamples()[i] = std::uint16_t(i * 100);
        // The file names are what mark the slices as scanned; the next test leaves them out and
        // expects no pictures.
        volume.AddFileName(L"/scan/IM" + std::to_wstring(z));
    }
    std::string bytes;
    ASSERT_TRUE(original.SaveStudyToBuffer(bytes));
    ZelkTest::TempDir dir;
    const QString path = dir.WriteFile("volume.vexa", QByteArray(bytes.data(), int(bytes.size())));

    Study opened(false);
    opened.SetSourceStudyFile(path.toStdWString(), nullptr);
    ASSERT_TRUE(opened.Load());
    const std::vector<InternalImage*>& pictures = RecordsOf(*opened.GetCurrentGeometry()).GetInternalImages();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_TRUE(pictures[0]->IsCephalogram());
    EXPECT_EQ(pictures[1]->GetName(), L"Generated");
    // Every picture has its number once the study is open.
    EXPECT_EQ(NumbersOf(opened), (std::vector<int> { 0, 1 }));
}

TEST(StudyRecordOperations, OpeningAnXRayStudyAddsNoPicture)
{
    // The X-ray import's volume: slices read from no scanned file.
    Study original(true);
    Zelk::Layers::LayerContainer& volume = original.GetLayerContainer();
    for (int z = 0; z < 4; ++z) {
        Zelk::Layers::Layer* slice = volume.AddLayer();
        ASSERT_TRUE(slice->Allocate(8, 8, 16));
        for (std::size_t i = 0; i < slice->GetSamples().size(); ++i)
            slice->GetSamples()[i] = std::uint16_t(0x8000 + i * 5);
    }
    std::string bytes;
    ASSERT_TRUE(original.SaveStudyToBuffer(bytes));
    ZelkTest::TempDir dir;
    const QString path = dir.WriteFile("xray.vexa", QByteArray(bytes.data(), int(bytes.size())));

    Study opened(false);
    opened.SetSourceStudyFile(path.toStdWString(), nullptr);
    ASSERT_TRUE(opened.Load());
    // The volume alone does not bring pictures: its slices carry no file names, and a generated
    // projection of an imported X-ray would be unwanted here.
    EXPECT_TRUE(RecordsOf(*opened.GetCurrentGeometry()).GetInternalImages().empty());
}

TEST(StudyRecordOperations, NotesAreListedByModeWithTheirNumbersAndModels)
{
    Study study(true);
    study.AddGeometry(Zelk::Geometry::MakeSharedScene());
    Geometry& first = *study.GetGeometry(0);
    Geometry& second = *study.GetGeometry(1);
    // Key 7 goes in before key 2, yet the lists below show 2 first: notes come out by key and not
    // by time of adding.
    AddNote(first, 7, L"first seven", 0);
    AddNote(first, 2, L"first two", 0);
    AddNote(second, 4, L"second four", 0);
    RecordsOf(second).AddConsultationNote(9)->body = L"consulted";
    study.SetCurrentGeometryIndex(1);

    // Puts body, key and model index into one string, so that a mismatch shows which note was
    // listed and from where.
    const auto describe = [](const std::vector<RegionNote*>& notes) {
        std::vector<std::wstring> out;
        for (const RegionNote* note : notes)
            out.push_back(note->body + L" #" + std::to_wstring(note->number) + L" m" + std::to_wstring(note->modelIndex));
        return out;
    };
    using Texts = std::vector<std::wstring>;
    EXPECT_EQ(describe(study.GetRegionNotes(false, false)),
        (Texts { L"first two #2 m0", L"first seven #7 m0", L"second four #4 m1" }));
    EXPECT_EQ(describe(study.GetRegionNotes(true, false)), (Texts { L"second four #4 m1" }));
    EXPECT_EQ(describe(study.GetRegionNotes(true, true)), (Texts { L"first two #2 m0", L"first seven #7 m0" }))
        << "the first model wins over the current one";
    EXPECT_EQ(describe(study.GetConsultationNotes(false, false)), (Texts { L"consulted #9 m1" }));
    // Only the second model has a consultation note, so limiting the list to the first model
    // leaves it empty.
    EXPECT_TRUE(study.GetConsultationNotes(false, true).empty());
    // Index 5 is beyond the two models, and the list for the current model is then empty instead
    // of falling back to another model.
    study.SetCurrentGeometryIndex(5);
    EXPECT_TRUE(study.GetRegionNotes(true, false).empty()) << "no current model";
}

TEST(StudyRecordOperations, ThePictureListOfTheStudy)
{
    Study study(true);
    study.AddGeometry(Zelk::Geometry::MakeSharedScene());
    InternalImage* a = AddPicture(*study.GetGeometry(0), 1);
    InternalImage* b = AddPicture(*study.GetGeometry(0), 2);
    InternalImage* c = AddPicture(*study.GetGeometry(1), 3);
    // Gives b a name of its own to search for; the other pictures are called name 1 and name 3.
    b->Allocate(0, L"Cephalogram", L"");
    study.SetCurrentGeometryIndex(1);
    EXPECT_EQ(study.GetInternalImageList(), (std::vector<InternalImage*> { a, b, c }));
    EXPECT_EQ(study.GetInternalImageList(true, QString(), false), (std::vector<InternalImage*> { c }));
    EXPECT_EQ(c->GetModelIndex(), 1);
    // The index counts within the picture's own model: c is third in the study's list but first in
    // its model.
    EXPECT_EQ(c->GetIndexInModel(), 0);
    // The filter ignores case, so ceph finds Cephalogram.
    EXPECT_EQ(study.GetInternalImageList(false, "ceph", false), (std::vector<InternalImage*> { b }));
    EXPECT_EQ(b->GetModelIndex(), 0);
    EXPECT_EQ(b->GetIndexInModel(), 1);
    EXPECT_EQ(study.GetStudyPictures(), study.GetInternalImageList()) << "the loading model is listed once";
}
