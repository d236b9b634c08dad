/*
 * Saves studies to bytes and loads them back to check how the personal record is stored: the
 * record and its photo in chunk 0x1882, the guardians in 0x18A0, with 0x1880 and 0x1881 as older
 * layouts. A test either sends a filled record through Save and Load, or writes a payload field by
 * field with ChunkOutput and wraps it with ChunkBytes and FileWith. Fields have no tags, so
 * hand-written ones must follow the reader's order exactly. The photo limits come from application
 * settings shared by the whole process, so the test that changes them puts the old values back at
 * its end.
 */
#include "StudyChunkTestSupport.h"
#include "support/StudyFileBuilder.h"
#include "StudyTestSupport.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/studies/PersonalInformation.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/ChunkOutput.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using Zelk::Studies::Guardian;
using Zelk::Studies::PersonalInformation;
using Zelk::Studies::Study;
using Zelk::Utils::ChunkOutput;
using ZelkTest::ChunkBytes;
using ZelkTest::Load;
using ZelkTest::PayloadOf;
using ZelkTest::Save;

namespace {

std::string FileWith(const std::string& chunks)
{
    // The chunks follow the four-byte value directly, so the first chunk header begins at offset
    // 4.
    return ZelkTest::U32Bytes(0x06605856u) + chunks;
}

// The order is day, month, year, the reverse of QDate's constructor: 31, 12, 1999 is read back as
// QDate(1999, 12, 31). Three zeros are read back as a null date.
void WriteDate(ChunkOutput& out, int day, int month, int year)
{
    out.WriteU32(std::uint32_t(day));
    out.WriteU32(std::uint32_t(month));
    out.WriteU32(std::uint32_t(year));
}

void Fill(PersonalInformation& r)
{
    r.identifier = L"90010112345";
    // Characters above U+FFFF, here and in the texts below, would not compare equal after the
    // round trip if a text were cut to 16 bits per character.
    r.firstName = L"Zo\u00EB \U0001D4D0";
    r.surname = L"\u0141\u00F3d\u017A \U00020000";
    r.pesel = L"90010112345";
    r.birthDate = QDate(1990, 1, 1);
    r.birthPlace = L"\U0001F3D4 Village";
    r.street = L"Long";
    r.house = L"12a";
    r.city = L"Town";
    r.postCode = L"00-950";
    r.phone = L"+48 123";
    r.email = L"a@b.c";
    r.note = L"line one\nline two \U0001F600";
    // A leap day has no valid counterpart with day and month swapped, since there is no month 29,
    // so a mix-up on one side only cannot pass unnoticed.
    r.treatmentStart = QDate(2024, 2, 29);
    r.treatmentEnd = QDate(2026, 3, 1);
    r.treatmentCompleted = true;
    // The sides differ, so the size check also catches a swapped width and height.
    QImage photo(8, 6, QImage::Format_ARGB32);
    photo.fill(QColor(200, 30, 40));
    r.photo = photo;
    Guardian g;
    g.id = 3;
    g.firstName = L"Anna \U0001F469";
    g.lastName = L"Nowak";
    g.idCardType = L"Passport";
    g.idCardNumber = L"X123";
    g.status = 2;
    // The second guardian keeps its defaults, so the round trip must also keep an entry that
    // nobody filled in.
    r.guardians = { g, Guardian() };
}

} // namespace

TEST(StudyPersonalInformationTest, RecordWithPhotoAndGuardiansRoundTrips)
{
    Study original(true);
    Fill(*original.GetPersonalInformation());
    Study loaded(false);
    ASSERT_TRUE(Load(loaded, Save(original)));
    const PersonalInformation& a = *original.GetPersonalInformation();
    const PersonalInformation& b = *loaded.GetPersonalInformation();
    // Pointers to members let one loop compare the twelve text fields; a new text field has to be
    // added here to be covered.
    for (const auto& field : { &PersonalInformation::identifier, &PersonalInformation::firstName,
             &PersonalInformation::surname, &PersonalInformation::pesel, &PersonalInformation::birthPlace,
             &PersonalInformation::street, &PersonalInformation::house, &PersonalInformation::city,
             &PersonalInformation::postCode, &PersonalInformation::phone, &PersonalInformation::email,
             &PersonalInformation::note })
        EXPECT_EQ(b.*field, a.*field);
    EXPECT_EQ(b.birthDate, a.birthDate);
    EXPECT_EQ(b.treatmentStart, a.treatmentStart);
    EXPECT_EQ(b.treatmentEnd, a.treatmentEnd);
    EXPECT_TRUE(b.treatmentCompleted);
    // Stops the test on a null photo, because the pixel read below needs a real image.
    ASSERT_FALSE(b.photo.isNull());
    EXPECT_EQ(b.photo.size(), a.photo.size());
    // JPEG carries no alpha channel, so the decoded photo has to be converted to end up in this
    // format.
    EXPECT_EQ(b.photo.format(), QImage::Format_ARGB32);
    // JPEG is lossy: the colour comes back close.
    EXPECT_NEAR(QColor(b.photo.pixel(3, 3)).red(), 200, 12);
    ASSERT_EQ(b.guardians.size(), 2u);
    EXPECT_EQ(b.guardians, a.guardians);
    EXPECT_EQ(b.guardians[0].id, 3);
    EXPECT_EQ(b.guardians[0].status, 2);
}

TEST(StudyPersonalInformationTest, ALargePhotoIsStoredWithinThePictureLimits)
{
    // This has to be a reference, so that the rows change the settings the program itself uses;
    // the copy below is taken before the first change.
    auto& general = Zelk::ApplicationSettings::ApplicationSettings::Instance().ChangeGeneral();
    const Zelk::ApplicationSettings::GeneralValues kept = general;
    struct Row {
        const char* name;
        int maxWidth;
        int maxHeight;
        bool doNotCrop;
        QSize expected;
    };
    // Height is limited first, then width, keeping the proportions. With 1000 by 1200, 4000x1500
    // becomes 3200x1200 and then 1000x375. With 1920 by 1920 the height already fits, so only the
    // width step acts and gives 1920x720.
    const Row rows[] = {
        { "default limits", 1920, 1920, false, QSize(1920, 720) },
        { "height first, then width", 1000, 1200, false, QSize(1000, 375) },
        { "pictures kept whole", 1920, 1920, true, QSize(4000, 1500) },
        { "an unreadable limit limits nothing", 0, 1920, false, QSize(4000, 1500) },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row sets all three values before saving, so nothing carries over from the row
        // before.
        general.maxPicturesWidth = row.maxWidth;
        general.maxPicturesHeight = row.maxHeight;
        general.doNotCropPictures = row.doNotCrop;
        Study original(true);
        QImage photo(4000, 1500, QImage::Format_ARGB32);
        photo.fill(QColor(20, 120, 220));
        original.GetPersonalInformation()->photo = photo;
        Study loaded(false);
        ASSERT_TRUE(Load(loaded, Save(original)));
        EXPECT_EQ(loaded.GetPersonalInformation()->photo.size(), row.expected);
        EXPECT_EQ(original.GetPersonalInformation()->photo.size(), QSize(4000, 1500)) << "the record keeps its photo";
    }
    general = kept;
}

TEST(StudyPersonalInformationTest, NewRecordStoresANullBirthDateAndNoPhoto)
{
    Study original(true);
    const std::string payload = PayloadOf(Save(original), 0x1882);
    // Twelve empty texts, then day, month, year of the birth date and the photo flag.
    ASSERT_GE(payload.size(), 12u * 4 + 16);
    // An empty text takes only its four-byte length, so the texts fill bytes 0 to 47. The next 16
    // bytes are three date values and the flag, four bytes each.
    const std::string tail = payload.substr(12 * 4, 16);
    EXPECT_EQ(tail, std::string(16, '\0'));
    EXPECT_TRUE(PayloadOf(Save(original), 0x18A0).empty()); // no guardians, no chunk

    Study loaded(false);
    ASSERT_TRUE(Load(loaded, Save(original)));
    const PersonalInformation& b = *loaded.GetPersonalInformation();
    EXPECT_TRUE(b.birthDate.isNull());
    EXPECT_TRUE(b.photo.isNull());
    // Comparing the end with the start keeps the check independent of the day the test runs.
    EXPECT_EQ(b.treatmentEnd, b.treatmentStart.addYears(2));
}

TEST(StudyPersonalInformationTest, OlderVersionsAndFlags)
{
    struct Row {
        const char* name;
        std::uint32_t id;
        std::uint32_t photoFlag;
        std::uint32_t completed;
        bool treatmentStored;
    };
    // Both flags count as set only when they are exactly 1. If photo flag 2 were taken as a photo,
    // the reader would use the next value, the 1 that is the day of the treatment start, as the
    // photo size.
    const Row rows[] = {
        { "0x1880 ends after the photo part", 0x1880, 0, 0, false },
        { "0x1881, completed 2 is false", 0x1881, 0, 2, true },
        { "photo flag 2 means no photo and no size", 0x1881, 2, 1, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ChunkOutput out;
        for (const wchar_t* text : { L"id", L"Jan", L"Kowalski", L"pesel", L"born in" })
            out.WriteText(text);
        // These layouts have one address text where 0x1882 has street, house, city and post code,
        // so they hold nine texts instead of twelve. The whole address ends up in the city.
        out.WriteText(L"Street 1, 00-001 Town");
        for (const wchar_t* text : { L"phone", L"mail", L"note" })
            out.WriteText(text);
        WriteDate(out, 31, 12, 1999);
        out.WriteU32(row.photoFlag);
        if (row.treatmentStored) {
            WriteDate(out, 1, 6, 2020);
            WriteDate(out, 0, 0, 0);
            out.WriteU32(row.completed);
        }
        Study study(false);
        ASSERT_TRUE(Load(study, FileWith(ChunkBytes(row.id, out.GetPayload()))));
        const PersonalInformation& r = *study.GetPersonalInformation();
        EXPECT_EQ(r.city, L"Street 1, 00-001 Town");
        EXPECT_TRUE(r.street.empty() && r.house.empty() && r.postCode.empty());
        EXPECT_EQ(r.note, L"note");
        EXPECT_EQ(r.birthDate, QDate(1999, 12, 31));
        EXPECT_TRUE(r.photo.isNull());
        // 0x1880 stores no treatment dates, so the start falls back to today and the end is filled
        // in too; the other rows store an end of zeros, which stays null.
        EXPECT_EQ(r.treatmentStart, row.treatmentStored ? QDate(2020, 6, 1) : QDate::currentDate());
        EXPECT_EQ(r.treatmentEnd.isNull(), row.treatmentStored);
        EXPECT_EQ(r.treatmentCompleted, row.completed == 1);
    }
}

TEST(StudyPersonalInformationTest, SaveWithoutPersonalDataWritesNoRecord)
{
    Study original(true);
    Fill(*original.GetPersonalInformation());
    // The record is filled before the flag is set, so the empty payloads below come from the flag
    // and not from a lack of data.
    original.WithoutPersonalDataFlag() = true;
    const std::string file = Save(original);
    EXPECT_TRUE(PayloadOf(file, 0x1882).empty());
    EXPECT_TRUE(PayloadOf(file, 0x18A0).empty());
    Study loaded(false);
    ASSERT_TRUE(Load(loaded, file));
    EXPECT_TRUE(loaded.GetPersonalInformation()->firstName.empty());
    EXPECT_TRUE(loaded.GetPersonalInformation()->guardians.empty());
}

TEST(StudyPersonalInformationTest, CutAndHostilePayloadsFailCleanly)
{
    Study original(true);
    Fill(*original.GetPersonalInformation());
    const std::string file = Save(original);
    ZelkTest::LogCapture log;
    for (std::uint32_t id : { 0x1882u, 0x18A0u }) {
        const std::string payload = PayloadOf(file, id);
        ASSERT_FALSE(payload.empty());
        // The cuts run from an empty payload to one byte short of the whole. Each gets a new
        // study, so nothing read by an earlier cut can affect the result.
        for (std::size_t cut = 0; cut < payload.size(); ++cut) {
            Study study(false);
            const std::string bytes = FileWith(ChunkBytes(id, payload.substr(0, cut)));
            EXPECT_FALSE(Load(study, bytes)) << id << " cut at " << cut;
        }
    }
    struct Row {
        const char* name;
        std::uint32_t id;
        std::string payload;
    };
    ChunkOutput hugePhoto;
    for (int i = 0; i < 12; ++i)
        hugePhoto.WriteText(L"");
    WriteDate(hugePhoto, 0, 0, 0);
    hugePhoto.WriteU32(1);
    // The size follows 48 + 12 + 4 = 64 bytes and no photo data comes after it. A 32-bit sum of
    // the position 68 and this size would wrap to 52 and look as if it were in range.
    hugePhoto.WriteU32(0xFFFFFFF0u);
    const Row rows[] = {
        { "guardian count past the payload", 0x18A0, ZelkTest::U32Bytes(0xFFFFFFFFu) + std::string(40, '\0') },
        { "photo size past the payload", 0x1882, hugePhoto.GetPayload() },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Study study(false);
        EXPECT_FALSE(Load(study, FileWith(ChunkBytes(row.id, row.payload))));
    }
}

TEST(StudyPersonalInformationTest, UndecodablePhotoIsDroppedAndTheRecordKept)
{
    ChunkOutput out;
    for (int i = 0; i < 12; ++i)
        out.WriteText(i == 1 ? L"Jan" : L"");
    WriteDate(out, 0, 0, 0);
    out.WriteU32(1);
    // The size matches the five bytes that follow, so the layout is intact and only the decoding
    // fails, unlike a size past the payload, which fails the whole load.
    out.WriteU32(5);
    out.WriteBytes("nojpg", 5);
    WriteDate(out, 1, 1, 2021);
    WriteDate(out, 1, 1, 2022);
    out.WriteU32(1);
    Study study(false);
    ZelkTest::LogCapture log;
    ASSERT_TRUE(Load(study, FileWith(ChunkBytes(0x1882, out.GetPayload()))));
    EXPECT_EQ(study.GetPersonalInformation()->firstName, L"Jan");
    EXPECT_TRUE(study.GetPersonalInformation()->photo.isNull());
    // The right date here shows that reading went on at the correct place after the dropped photo.
    EXPECT_EQ(study.GetPersonalInformation()->treatmentEnd, QDate(2022, 1, 1));
}
