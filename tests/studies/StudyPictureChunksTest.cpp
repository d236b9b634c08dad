/*
 * Checks how a study stores what belongs to its models: pictures, picture planes, attached files,
 * note attachments, region notes and consultation notes. FillStudy gives two models data that
 * mostly differs by model, so that records landing in the wrong one are noticed, and
 * ExpectSameRecords compares two studies model by model. Older layouts and damaged payloads are
 * written by hand and passed through WithModel, because these chunks can only be read once there
 * is a model to hold them. Other tests search the saved bytes directly, for texts a stripped save
 * must leave out and for attached data in its complemented form.
 */
#include "StudyChunkTestSupport.h"
#include "support/StudyFileBuilder.h"
#include "StudyTestSupport.h"

#include "support/SceneParameters.h"
#include "zelk/geometry/AttachedFile.h"
#include "zelk/geometry/BigImageWithMatrix.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/images/InternalImage.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/notes/NoteAttachment.h"
#include "zelk/notes/RegionNote.h"
#include "zelk/notes/RegionNoteOwner.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/ChunkOutput.h"

#include <QBuffer>
#include <QDate>
#include <QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Images::InternalImage;
using Zelk::Studies::Study;
using Zelk::Utils::ChunkOutput;
using ZelkTest::StudyFileBuilder;
using ZelkTest::ChunkBytes;
using ZelkTest::CutBetweenFields;
using ZelkTest::ChunkIds;
using ZelkTest::Load;
using ZelkTest::PayloadOf;
using ZelkTest::Save;
using ZelkTest::WithModel;

namespace {

// The bytes a wide text takes in a text field, to look for it in a file.
std::string Ucs4(const std::wstring& text)
{
    // Only the characters are built, four bytes each and without the length in front, so a search
    // also finds the text inside a longer one.
    std::string bytes;
    for (wchar_t c : text)
        bytes += ZelkTest::U32Bytes(static_cast<std::uint32_t>(c));
    return bytes;
}

// The pixels depend only on the seed, so equal seeds give equal bytes within a run, which the
// three-cycle test relies on, while the two models get different pictures. The masks wrap large
// values into a byte: 23 * 15 = 345 becomes 89.
std::string Jpeg(int seed)
{
    QImage image(24, 16, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 10 + seed) & 0xFF, (y * 15) & 0xFF, (x * y + seed * 7) & 0xFF));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 70);
    return bytes.toStdString();
}

// The scene that gets it owns it.
InternalImage* Picture(const std::wstring& name, int number, const std::string& data)
{
    auto* picture = new InternalImage(number);
    // The description is the name with six characters in front, so "Front 0" has 7 characters and
    // its description 13. The cut test computes field sizes from these lengths.
    picture->Allocate(data.size(), name, L"about " + name);
    picture->GetData() = data;
    return picture;
}

// The day also sets the height of the position, the colour and the region flag, so notes with
// different days differ in several fields. Day 3 gives colour 0x80402013 and a region note, day 4
// gives 0x80402014 and none.
Zelk::Notes::RegionNote Note(const std::wstring& body, int day)
{
    Zelk::Notes::RegionNote note;
    note.year = 2023;
    note.month = 11;
    note.day = day;
    note.hour = 14;
    note.minute = 5;
    note.second = 59;
    note.position = Zelk::Math::Point(1.0f, -2.0f, float(day));
    note.colour = 0x80402010u + std::uint32_t(day);
    note.body = body;
    note.header = L"Dr. \u00c5 " + body;
    note.region = day % 2 == 1;
    return note;
}

// Stores the values in the scene's note, which keeps its scene as owner.
void PutNote(Zelk::Notes::RegionNote* slot, const Zelk::Notes::RegionNote& values)
{
    // The assignment copies every field, the owner included, and the values come from a note that
    // was never in a scene, so the owner is kept aside and put back. The slot must not be null.
    Zelk::Notes::RegionNoteOwner* owner = slot->owner;
    *slot = values;
    slot->owner = owner;
}

// Two models, each with pictures, planes, files, attachments and notes of its own.
void FillStudy(Study& study)
{
    // Only one model is added but two are filled, so the study passed in must already have one.
    study.AddGeometry(std::make_shared<Geometry>());
    for (unsigned m = 0; m < 2; ++m) {
        Geometry* model = study.GetGeometry(m);
        ASSERT_NE(model, nullptr);
        // The first pictures get numbers 5 and 4, the second ones 9 and 10. None equals the
        // picture's place in the list, so numbers made up anew on loading would show.
        auto* first = Picture(L"Front " + std::to_wstring(m), int(5 - m), Jpeg(int(m)));
        first->SetCalibrated(true);
        first->SetNoseDirectionRight(false);
        first->SetDate(17, 5, 2024, true);
        // Data that no decoder accepts still has to come back byte for byte, so picture data must
        // be stored as it is. This picture also gets no date, unlike the first.
        auto* second = Picture(L"Ceph", int(9 + m), "not an image at all");
        second->SetCephalogram(true);
        // An index of -1 adds the picture after those already there, so the first stays at 0 and
        // the second lands at 1.
        model->InsertInternalImage(first, -1);
        model->InsertInternalImage(second, -1);
        // Two planes get indices and the other two keep their defaults, so both cases reach the
        // file.
        SceneTest::EditParameters(*model, [&](auto& p) {
            p.picturePlaneIndices[1] = 1;
            p.picturePlaneIndices[3] = 0;
        });
        Zelk::Math::Matrix placement;
        // The shift along the first axis is 1 in the first model and 2 in the second, so a matrix
        // restored to the wrong model does not match.
        placement.Translate(1.0f + float(m), 2.0f, 3.0f);
        model->GetSliceFrame(2).SetMatrix(placement);
        // The length must be given because the data holds a zero byte; without it the string would
        // end after "%PDF". The same goes for the attachment below, which begins with a zero byte.
        model->GetAttachedFiles().push_back({ L"scan report.pdf", std::string("%PDF\0\xff\x01 data", 12) });
        model->GetNoteAttachments().push_back({ L"consent", L".pdf", std::string("\x00\x01\x02", 3) });
        PutNote(model->AddRegionNote(3), Note(L"Caries 36", 3));
        // Key 200 fits an unsigned byte but not a signed one, where it would turn into -56.
        PutNote(model->AddRegionNote(200), Note(L"Check", 4));
        PutNote(model->AddConsultationNote(1), Note(L"Talked about aligners", 5));
    }
}

void ExpectSameNotes(const Geometry::RegionNoteMap& a, const Geometry::RegionNoteMap& b)
{
    ASSERT_EQ(a.size(), b.size());
    // Both maps are walked in step, and the size check above is what keeps j from running past the
    // end of b.
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        EXPECT_EQ(i->first, j->first);
        const auto& x = *i->second;
        const auto& y = *j->second;
        EXPECT_EQ(std::vector<int>({ x.year, x.month, x.day, x.hour, x.minute, x.second }),
            std::vector<int>({ y.year, y.month, y.day, y.hour, y.minute, y.second }));
        EXPECT_TRUE(x.position == y.position);
        EXPECT_EQ(x.colour, y.colour);
        EXPECT_EQ(x.body, y.body);
        EXPECT_EQ(x.header, y.header);
        EXPECT_EQ(x.region, y.region);
    }
}

void ExpectSameRecords(Study& a, Study& b)
{
    ASSERT_EQ(a.GetGeometryCount(), b.GetGeometryCount());
    for (unsigned m = 0; m < a.GetGeometryCount(); ++m) {
        SCOPED_TRACE(m);
        Geometry* ma = a.GetGeometry(m);
        Geometry* mb = b.GetGeometry(m);
        ASSERT_EQ(ma->GetInternalImages().size(), mb->GetInternalImages().size());
        for (std::size_t i = 0; i < ma->GetInternalImages().size(); ++i) {
            const InternalImage& x = *ma->GetInternalImages()[i];
            const InternalImage& y = *mb->GetInternalImages()[i];
            EXPECT_EQ(x.GetData(), y.GetData());
            EXPECT_EQ(x.GetName(), y.GetName());
            EXPECT_EQ(x.GetDescription(), y.GetDescription());
            EXPECT_EQ(x.GetNumber(), y.GetNumber());
            EXPECT_EQ(x.IsCalibrated(), y.IsCalibrated());
            EXPECT_EQ(x.IsCephalogram(), y.IsCephalogram());
            EXPECT_EQ(x.IsNoseDirectionRight(), y.IsNoseDirectionRight());
            int d1, m1, y1, d2, m2, y2;
            x.GetDate(d1, m1, y1);
            y.GetDate(d2, m2, y2);
            // A date that exists in the calendar, such as 17, 5, 2024, must come back unchanged;
            // any other must come back as three zeros. QDate takes the year first, while the lists
            // hold the day first.
            if (QDate(y1, m1, d1).isValid())
                EXPECT_EQ(std::vector<int>({ d1, m1, y1 }), std::vector<int>({ d2, m2, y2 }));
            else
                EXPECT_EQ(std::vector<int>({ d2, m2, y2 }), std::vector<int>({ 0, 0, 0 }));
        }
        // All four planes are compared, so the ones FillStudy leaves alone must also come back as
        // they were.
        for (int p = 0; p < 4; ++p) {
            EXPECT_EQ(ma->GetParameters().picturePlaneIndices[p], mb->GetParameters().picturePlaneIndices[p]);
            EXPECT_TRUE(ma->GetSliceFrame(p).GetMatrix() == mb->GetSliceFrame(p).GetMatrix()) << p;
        }
        const auto& fa = ma->GetAttachedFiles();
        const auto& fb = mb->GetAttachedFiles();
        ASSERT_EQ(fa.size(), fb.size());
        for (std::size_t i = 0; i < fa.size(); ++i) {
            EXPECT_EQ(fa[i].name, fb[i].name);
            EXPECT_EQ(fa[i].data, fb[i].data);
        }
        const auto& na = ma->GetNoteAttachments();
        const auto& nb = mb->GetNoteAttachments();
        ASSERT_EQ(na.size(), nb.size());
        for (std::size_t i = 0; i < na.size(); ++i) {
            EXPECT_EQ(na[i].fileName, nb[i].fileName);
            EXPECT_EQ(na[i].extension, nb[i].extension);
            EXPECT_EQ(na[i].data, nb[i].data);
        }
        ExpectSameNotes(ma->GetRegionNotes(), mb->GetRegionNotes());
        ExpectSameNotes(ma->GetConsultationNotes(), mb->GetConsultationNotes());
    }
}

} // namespace

TEST(StudyPictureChunksTest, EveryKindRoundTripsPerModel)
{
    Study original(true);
    FillStudy(original);
    const std::string file = Save(original);
    Study loaded(false);
    ASSERT_TRUE(Load(loaded, file));
    ExpectSameRecords(original, loaded);
    // Saving the loaded study again must give the same bytes, apart from the fields that differ
    // between saves. This also catches stored values that the comparison above does not look at.
    EXPECT_TRUE(ZelkTest::WithoutSaveFields(Save(loaded)) == ZelkTest::WithoutSaveFields(file));
}

TEST(StudyPictureChunksTest, PictureBytesAndNumbersSurviveThreeCycles)
{
    // This study is never saved; it only supplies the expected JPEG bytes, which match those in
    // the second study because both are filled the same way.
    Study study(true);
    FillStudy(study);
    const std::string jpeg = study.GetGeometry(0)->GetInternalImages()[0]->GetData();
    auto current = std::make_unique<Study>(true);
    FillStudy(*current);
    for (int cycle = 0; cycle < 3; ++cycle) {
        auto next = std::make_unique<Study>(false);
        ASSERT_TRUE(Load(*next, Save(*current)));
        // The new study is fully loaded before this assignment destroys the one it was saved from.
        current = std::move(next);
    }
    const auto& pictures = current->GetGeometry(0)->GetInternalImages();
    ASSERT_EQ(pictures.size(), 2u);
    // JPEG is lossy, so encoding the picture again in any cycle would be likely to change these
    // bytes. A number that moved by one per cycle would arrive as 8 instead of 5.
    EXPECT_EQ(pictures[0]->GetData(), jpeg);
    EXPECT_EQ(pictures[0]->GetNumber(), 5);
    EXPECT_EQ(current->GetGeometry(1)->GetInternalImages()[1]->GetNumber(), 10);
}

TEST(StudyPictureChunksTest, StrippedSaveHoldsNoPatientData)
{
    Study study(true);
    FillStudy(study);
    // These texts belong to the study's layer container and not to a model, so the stripped save
    // has to clear them separately from the model's chunks.
    Zelk::Layers::LayerContainer& volume = study.GetLayerContainer();
    volume.SetFirstName("Jana");
    volume.SetLastName("Novakova");
    volume.SetBirthDate("1980.02.29");
    volume.scanTexts[0] = "2024.05.17";
    volume.scanTexts[1] = "09:41:07";
    volume.scanTexts[2] = "DAP 123.5";
    study.WithoutPersonalDataFlag() = true;
    const std::string file = Save(study);
    // These are held as narrow strings and searched for as they are; the wide texts below must
    // first be turned into their four-byte form.
    const std::string plain[]
        = { "Jana", "Novakova", "1980.02.29", "2024.05.17", "09:41:07", "DAP 123.5", "%PDF" };
    for (const std::string& text : plain)
        EXPECT_EQ(file.find(text), std::string::npos) << text;
    const std::wstring wide[]
        = { L"scan report.pdf", L"consent", L"Caries 36", L"Talked about aligners", L"Front 0" };
    for (const std::wstring& text : wide)
        EXPECT_EQ(file.find(Ucs4(text)), std::string::npos) << QString::fromStdWString(text).toStdString();
    // The chunk ids are counted as well, because a chunk could be present without holding any of
    // the texts searched for above.
    const std::vector<std::uint32_t> ids = ChunkIds(file);
    for (std::uint32_t id : { 0x604u, 0x610u, 0x1900u, 0x623u, 0x629u })
        EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 0) << std::hex << id;
    // The picture planes stay, one chunk per model, so stripping removes chosen kinds and not
    // everything a model stores.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 0x4C0u), 2);

    // The stripped file still loads, with empty texts.
    Study loaded(false);
    ASSERT_TRUE(Load(loaded, file));
    EXPECT_EQ(loaded.GetLayerContainer().GetLastName(), "");
}

TEST(StudyPictureChunksTest, AttachedFilesAreComplementedOnDiskOnly)
{
    Study study(true);
    FillStudy(study);
    // This has to be a copy taken before saving; a reference would follow a change made in place,
    // and the comparison after the save would prove nothing.
    const std::string plain = study.GetGeometry(0)->GetAttachedFiles()[0].data;
    const std::string file = Save(study);
    EXPECT_EQ(study.GetGeometry(0)->GetAttachedFiles()[0].data, plain);
    // Every byte is inverted, the zero byte included: '%' is 0x25 and becomes 0xDA, and 0x00
    // becomes 0xFF.
    std::string complemented = plain;
    for (char& c : complemented)
        c = char(~static_cast<unsigned char>(c));
    EXPECT_NE(file.find(complemented), std::string::npos);
    EXPECT_EQ(file.find(plain), std::string::npos);
}

TEST(StudyPictureChunksTest, OlderPictureAndNoteVersions)
{
    // The version is the low four bits of the chunk id, so 0x603 gives 3. The picture number is
    // present from version 1 on; the flags and the date come from each row's tail.
    const auto pictureHead = [](std::uint32_t version) {
        ChunkOutput payload;
        payload.WriteText(L"Old");
        payload.WriteText(L"");
        if (version >= 1)
            payload.WriteI32(3);
        payload.WriteU32(2);
        payload.WriteBytes("ab", 2);
        return payload.GetPayload();
    };
    struct Row {
        const char* name;
        std::uint32_t id;
        std::string tail;
        bool calibrated, cephalogram, noseRight, hasDate;
        int number;
    };
    const std::string oneTwoZero("\x01\x02", 2);
    // Where a field is missing, the picture keeps its default: not calibrated, no cephalogram,
    // nose to the right, number -1. The first two flags are set by any non-zero byte, the nose
    // direction only by 1. The twelve zero bytes of the last row are day, month and year, and
    // count as a date because they are present.
    const Row rows[] = {
        { "0x600 has texts and data only", 0x600, "", false, false, true, false, -1 },
        { "0x602 any non-zero flag byte is set", 0x602, oneTwoZero, true, true, true, false, 3 },
        { "0x603 nose byte 2 is left", 0x603, std::string("\x00\x00\x02", 3), false, false, false, false, 3 },
        { "0x604 zero date is a date", 0x604, std::string("\x00\x00\x01", 3) + std::string(12, '\0'), false,
            false, true, true, 3 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Study study(false);
        ASSERT_TRUE(Load(study, WithModel(ChunkBytes(row.id, pictureHead(row.id & 0xF) + row.tail))));
        const auto& pictures = study.GetGeometry(0)->GetInternalImages();
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0]->GetData(), "ab");
        EXPECT_EQ(pictures[0]->IsCalibrated(), row.calibrated);
        EXPECT_EQ(pictures[0]->IsCephalogram(), row.cephalogram);
        EXPECT_EQ(pictures[0]->IsNoseDirectionRight(), row.noseRight);
        EXPECT_EQ(pictures[0]->HasDate(), row.hasDate);
        EXPECT_EQ(pictures[0]->GetNumber(), row.number);
        int day, month, year;
        pictures[0]->GetDate(day, month, year);
        // Without a stored date GetDate returns today, so its result does not tell whether there
        // is one; HasDate does.
        if (!row.hasDate)
            EXPECT_EQ(QDate(year, month, day), QDate::currentDate());
        else
            EXPECT_EQ(day, 0);
    }

    // An old note without date or header, then a newer one under the same key: the second stays.
    ChunkOutput old;
    // The first byte is the key the note is filed under, and both chunks use 7 so that they
    // collide.
    old.WriteU8(7);
    old.WriteU32(0xFF0000FFu);
    old.WriteText(L"first");
    old.WriteFlagByte(true);
    old.WritePoint(Zelk::Math::Point(1.0f, 2.0f, 3.0f));
    ChunkOutput dated;
    dated.WriteU8(7);
    dated.WriteU32(0x11223344u);
    dated.WriteText(L"second");
    dated.WriteU8(2); // only 1 is true
    dated.WritePoint(Zelk::Math::Point());
    // The date follows the point with the year first, as the check for 2020 below confirms.
    for (int value : { 2020, 1, 2 })
        dated.WriteI32(value);
    Study study(false);
    ASSERT_TRUE(
        Load(study, WithModel(ChunkBytes(0x620, old.GetPayload()) + ChunkBytes(0x621, dated.GetPayload()))));
    const auto& notes = study.GetGeometry(0)->GetRegionNotes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes.at(7)->body, L"second");
    // The first note had this flag set, so false shows that the second replaced it as a whole and
    // that its 2 was not taken as true.
    EXPECT_FALSE(notes.at(7)->region);
    EXPECT_EQ(notes.at(7)->year, 2020);
    EXPECT_EQ(notes.at(7)->colour, 0x11223344u);
    EXPECT_NE(notes.at(7)->owner, nullptr) << "a read note belongs to its scene";
}

// Each kind cut at every length fails cleanly, except where the layout reads fields only while
// bytes remain (the picture and the picture planes).
TEST(StudyPictureChunksTest, CutAndHostilePayloadsOfEveryKind)
{
    Study source(true);
    FillStudy(source);
    const std::string file = Save(source);
    const auto payloadOf = [&file](std::uint32_t id) { return PayloadOf(file, id); };
    const std::string picture = payloadOf(0x604);
    const std::size_t name = 4 + 4 * 7; // "Front 0"
    const std::size_t description = 4 + 4 * 13;
    // What remains after the two texts, the number and the data size (4 bytes each) and the last
    // 15 bytes is the image data. Those 15 are three flag bytes and three date values of four
    // bytes. The texts take 4 bytes of length plus 4 per character: 32 and 56.
    const std::size_t data = picture.size() - name - description - 4 - 4 - 15;
    struct Row {
        const char* name;
        std::uint32_t id;
        std::string payload;
        // Tells for each cut length whether the shortened payload must still load.
        std::function<bool(std::size_t)> cutLoads;
    };
    const Row rows[] = {
        { "picture", 0x604, picture, CutBetweenFields({ name, description, 4, 4 + data, 1, 1, 1, 4, 4, 4 }) },
        { "picture planes", 0x4C0, payloadOf(0x4C0), CutBetweenFields({ 4, 4, 4, 4, 128, 128, 128, 128 }) },
        { "attached file", 0x610, payloadOf(0x610), [](std::size_t) { return false; } },
        { "note attachment", 0x1900, payloadOf(0x1900), [](std::size_t) { return false; } },
        { "region note", 0x623, payloadOf(0x623), [](std::size_t) { return false; } },
        { "consultation note", 0x629, payloadOf(0x629), [](std::size_t) { return false; } },
    };
    ZelkTest::LogCapture log;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_FALSE(row.payload.empty());
        // The uncut payload has to load first; otherwise the failures below might come from the
        // wrapping and not from the cut.
        Study whole(false);
        EXPECT_TRUE(Load(whole, WithModel(ChunkBytes(row.id, row.payload))));
        for (std::size_t cut = 0; cut < row.payload.size(); ++cut) {
            Study study(false);
            EXPECT_EQ(
                Load(study, WithModel(ChunkBytes(row.id, row.payload.substr(0, cut)))), row.cutLoads(cut))
                << "cut at " << cut;
        }
    }

    // Counts larger than the payload are refused before anything is allocated.
    ChunkOutput file610;
    file610.WriteText(L"x");
    file610.WriteU32(0xFFFFFFF0u);
    file610.WriteBytes("abc", 3);
    ChunkOutput image;
    image.WriteText(L"x");
    image.WriteText(L"");
    image.WriteI32(0);
    // This is the largest positive signed 32-bit value, so a test for negative sizes alone would
    // not stop it. The attachment size below is -1 when taken as signed.
    image.WriteU32(0x7FFFFFFFu);
    ChunkOutput attachment;
    attachment.WriteText(L"x");
    attachment.WriteText(L".pdf");
    attachment.WriteU32(0xFFFFFFFFu);
    for (const auto& hostile : { ChunkBytes(0x610, file610.GetPayload()),
             ChunkBytes(0x604, image.GetPayload()), ChunkBytes(0x1900, attachment.GetPayload()) }) {
        Study study(false);
        EXPECT_FALSE(Load(study, WithModel(hostile)));
    }
    // Without a model to hold them, the model's chunks cannot be read.
    Study empty(false);
    // The same picture loaded above inside a model, so the missing model is the only reason left
    // for the failure.
    EXPECT_FALSE(Load(empty, StudyFileBuilder().Bytes(ChunkBytes(0x604, picture)).Build()));
}

TEST(StudyPictureChunksTest, EveryTruncationOfAFullFileFailsCleanly)
{
    Study original(true);
    FillStudy(original);
    // The whole file is cut here, so headers and the borders between chunks are hit too, where the
    // test above shortens one payload at a time. A cut between two chunks leaves only whole chunks
    // behind, which is why it is treated differently from a cut inside one.
    const std::string file = Save(original);
    ZelkTest::LogCapture log;
    ZelkTest::QtMessageCollector quiet;
    ZelkTest::ExpectCutsLoadOnlyAtChunkStarts(file);
}
