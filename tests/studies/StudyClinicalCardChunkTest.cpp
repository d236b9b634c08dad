#include "StudyChunkTestSupport.h"
#include "StudyTestSupport.h"
#include "support/TempDir.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/studies/RusianData.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudyModelRecords.h"
#include "zelk/utils/ChunkOutput.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

using Zelk::Studies::RusianData;
using Zelk::Studies::Study;
using ZelkTest::ChunkBytes;
using ZelkTest::Chunks;
using ZelkTest::Load;
using ZelkTest::PayloadOf;
using ZelkTest::Save;
using ZelkTest::WithModel;

namespace {

constexpr std::uint32_t kCard = 0x1B13;
// Payload of a card with empty texts and no photos: 1794 bytes of fixed fields and 515 text counts.
constexpr std::size_t kEmptyCardSize = 1794 + 515 * 4;
// Where fields lie in that payload.
constexpr std::size_t kReferredAt = 124;
constexpr std::size_t kFrontPhotoAt = 375;
constexpr std::size_t kAnomalyTableAt = 469;
constexpr std::size_t kPanoramicDateAt = 1237;
constexpr std::size_t kPanoramicDateAgainAt = 2496;
constexpr std::size_t kGrowthPrognosisAt = 2724;

std::int32_t I32At(const std::string& bytes, std::size_t at)
{
    std::int32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

void PutI32(std::string& bytes, std::size_t at, std::int32_t value) { std::memcpy(&bytes[at], &value, 4); }

// A card with a distinct value in a field of every kind and in every group of the card.
void Fill(RusianData& c)
{
    c.fullName = { L"Ivanov", L"Ivan", L"Ivanovich" };
    c.sex = 1;
    c.birthDate = QDate(2010, 5, 17);
    c.registrationAddress[7] = L"+7 123";
    c.employment = 4;
    c.identityDocument[2] = L"issued by \u0436";
    c.paymentKind = 3;
    c.passportText = L"spare";
    c.passportValue = -9;
    c.referred = true;
    c.referralComplications = L"none";
    c.referralDiagnosisCode = 12;
    c.functionalComplaints[10] = true;
    c.functionalComplaintsText = L"ss";
    c.feeding = { 2, 6 };
    c.badHabits[0] = true;
    c.pastDiseases[13] = true;
    c.pastDiseases[20] = true;
    c.pastDiseasesText = L"allergy";
    c.pastDiseasesOther = L"other";
    c.previousApplianceKind = 2;
    for (std::size_t i = 0; i < c.medicalHistoryAnswers.size(); ++i)
        c.medicalHistoryAnswers[i] = int(i % 3);
    for (std::size_t i = 0; i < c.medicalHistoryTexts.size(); ++i)
        c.medicalHistoryTexts[i] = L"h" + std::to_wstring(i);
    c.faceHeight = { 120, 55, 65 };
    c.gummySmile = 2;
    c.chinPosition = 3;
    c.tongueFrenum[2] = true;
    c.mucosa[6] = true;
    c.oralHygiene = 2;
    c.toothAnomalies[11][15] = 5;
    c.toothAnomalies[1][0] = 77;
    c.toothAnomalies[0][1] = 88;
    c.panoramicXrayDate = QDate(2022, 3, 4);
    c.panoramicXrayAge = 11;
    c.lateralCephDate = QDate(2022, 3, 5);
    c.lateralCephAge = 12;
    c.frontalCephDate = QDate(2022, 3, 6);
    c.occlusionMarks[5] = true;
    c.toothFormula[0] = L"C";
    c.toothFormula[259] = L"last";
    c.dentitionSizes[11] = 31.5f;
    c.dentitionForm = { 2, -1 };
    c.upperDiastemaWidth = 1.25f;
    c.crowding[6] = true;
    c.symmetryNote = L"left";
    c.molarContactOffset = { -2, 3 };
    c.frontSagittalFlags[3] = true;
    c.frontSagittalValues = { 4.5f, -1.0f };
    c.lateralSagittal[4] = true;
    c.incisorContactValues = { 7, 8 };
    c.frontVerticalFlags[7] = true;
    c.frontVerticalValues = { 2, 3 };
    c.frontTransversalValues = { -1, 1 };
    c.lateralTransversal[7] = true;
    c.cleft[5] = true;
    c.boneDestructionTeeth = L"36";
    c.septumAtrophy = true;
    c.lateralCephValues[35] = 123.25f;
    c.softTissueProfileFlags[5] = true;
    c.softTissueProfileValues[4] = -3.5f;
    c.growthPrognosis = { 1, 2, 3, 4, 5, 6 };
    c.kAnalysis[6] = 0.75f;
    c.occlusionHarmony[5] = 9.5f;
    c.ilyinaMarkosyanTests = { 1, 2 };
    c.verticalGap = { 40.0f, 2.5f };
    c.emgTable[95] = L"emg";
    c.myotonometryTable[17] = L"myo";
    c.periotestDates[5] = QDate(2023, 1, 2);
    c.periotestValues[71] = L"-2";
    c.accompanyingDiseasesText2 = L"t2";
    c.diagnosisCode = 44;
    c.treatmentPlan = L"plan";
    c.consentDateTime = QDateTime(QDate(2024, 6, 7), QTime(8, 9, 10));
    c.consentRefused = true;
    c.diaryMarks[47] = true;
    c.extraTexts[19] = L"x";
    c.fillDate = QDate(2024, 6, 1);
}

void ExpectSame(const RusianData& a, const RusianData& b)
{
    EXPECT_EQ(a.fullName, b.fullName);
    EXPECT_EQ(a.sex, b.sex);
    EXPECT_EQ(a.birthDate, b.birthDate);
    EXPECT_EQ(a.registrationAddress, b.registrationAddress);
    EXPECT_EQ(a.employment, b.employment);
    EXPECT_EQ(a.identityDocument, b.identityDocument);
    EXPECT_EQ(a.paymentKind, b.paymentKind);
    EXPECT_EQ(a.passportText, b.passportText);
    EXPECT_EQ(a.passportValue, b.passportValue);
    EXPECT_EQ(a.referred, b.referred);
    EXPECT_EQ(a.referralComplications, b.referralComplications);
    EXPECT_EQ(a.referralDiagnosisCode, b.referralDiagnosisCode);
    EXPECT_EQ(a.functionalComplaints, b.functionalComplaints);
    EXPECT_EQ(a.functionalComplaintsText, b.functionalComplaintsText);
    EXPECT_EQ(a.feeding, b.feeding);
    EXPECT_EQ(a.badHabits, b.badHabits);
    EXPECT_EQ(a.pastDiseases, b.pastDiseases);
    EXPECT_EQ(a.pastDiseasesText, b.pastDiseasesText);
    EXPECT_EQ(a.pastDiseasesOther, b.pastDiseasesOther);
    EXPECT_EQ(a.previousApplianceKind, b.previousApplianceKind);
    EXPECT_EQ(a.medicalHistoryAnswers, b.medicalHistoryAnswers);
    EXPECT_EQ(a.medicalHistoryTexts, b.medicalHistoryTexts);
    EXPECT_EQ(a.faceHeight, b.faceHeight);
    EXPECT_EQ(a.gummySmile, b.gummySmile);
    EXPECT_EQ(a.chinPosition, b.chinPosition);
    EXPECT_EQ(a.tongueFrenum, b.tongueFrenum);
    EXPECT_EQ(a.mucosa, b.mucosa);
    EXPECT_EQ(a.oralHygiene, b.oralHygiene);
    EXPECT_EQ(a.toothAnomalies, b.toothAnomalies);
    EXPECT_EQ(a.panoramicXrayDate, b.panoramicXrayDate);
    EXPECT_EQ(a.panoramicXrayAge, b.panoramicXrayAge);
    EXPECT_EQ(a.lateralCephDate, b.lateralCephDate);
    EXPECT_EQ(a.lateralCephAge, b.lateralCephAge);
    EXPECT_EQ(a.frontalCephDate, b.frontalCephDate);
    EXPECT_EQ(a.occlusionMarks, b.occlusionMarks);
    EXPECT_EQ(a.toothFormula, b.toothFormula);
    EXPECT_EQ(a.dentitionSizes, b.dentitionSizes);
    EXPECT_EQ(a.dentitionForm, b.dentitionForm);
    EXPECT_EQ(a.upperDiastemaWidth, b.upperDiastemaWidth);
    EXPECT_EQ(a.crowding, b.crowding);
    EXPECT_EQ(a.symmetryNote, b.symmetryNote);
    EXPECT_EQ(a.molarContactOffset, b.molarContactOffset);
    EXPECT_EQ(a.frontSagittalFlags, b.frontSagittalFlags);
    EXPECT_EQ(a.frontSagittalValues, b.frontSagittalValues);
    EXPECT_EQ(a.lateralSagittal, b.lateralSagittal);
    EXPECT_EQ(a.incisorContactValues, b.incisorContactValues);
    EXPECT_EQ(a.frontVerticalFlags, b.frontVerticalFlags);
    EXPECT_EQ(a.frontVerticalValues, b.frontVerticalValues);
    EXPECT_EQ(a.frontTransversalValues, b.frontTransversalValues);
    EXPECT_EQ(a.lateralTransversal, b.lateralTransversal);
    EXPECT_EQ(a.cleft, b.cleft);
    EXPECT_EQ(a.boneDestructionTeeth, b.boneDestructionTeeth);
    EXPECT_EQ(a.septumAtrophy, b.septumAtrophy);
    EXPECT_EQ(a.lateralCephValues, b.lateralCephValues);
    EXPECT_EQ(a.softTissueProfileFlags, b.softTissueProfileFlags);
    EXPECT_EQ(a.softTissueProfileValues, b.softTissueProfileValues);
    EXPECT_EQ(a.growthPrognosis, b.growthPrognosis);
    EXPECT_EQ(a.kAnalysis, b.kAnalysis);
    EXPECT_EQ(a.occlusionHarmony, b.occlusionHarmony);
    EXPECT_EQ(a.ilyinaMarkosyanTests, b.ilyinaMarkosyanTests);
    EXPECT_EQ(a.verticalGap, b.verticalGap);
    EXPECT_EQ(a.emgTable, b.emgTable);
    EXPECT_EQ(a.myotonometryTable, b.myotonometryTable);
    EXPECT_EQ(a.periotestDates, b.periotestDates);
    EXPECT_EQ(a.periotestValues, b.periotestValues);
    EXPECT_EQ(a.accompanyingDiseasesText2, b.accompanyingDiseasesText2);
    EXPECT_EQ(a.diagnosisCode, b.diagnosisCode);
    EXPECT_EQ(a.treatmentPlan, b.treatmentPlan);
    EXPECT_EQ(a.consentDateTime, b.consentDateTime);
    EXPECT_EQ(a.consentRefused, b.consentRefused);
    EXPECT_EQ(a.diaryMarks, b.diaryMarks);
    EXPECT_EQ(a.extraTexts, b.extraTexts);
    EXPECT_EQ(a.fillDate, b.fillDate);
}

RusianData& AttachCard(Study& study)
{
    Zelk::Studies::StudyModelRecords* records = study.GetModelRecords(study.GetGeometry(0));
    records->clinicalCard = std::make_unique<RusianData>();
    return *records->clinicalCard;
}

// The card payload of a study whose first model holds an empty card.
std::string EmptyCardPayload()
{
    Study study(true);
    AttachCard(study);
    return PayloadOf(Save(study), kCard);
}

QImage Photo(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

} // namespace

TEST(StudyClinicalCardChunk, CardIsEqualAfterLoadSaveAndReload)
{
    Study study(true);
    Fill(AttachCard(study));
    const std::string first = Save(study);

    Study loaded(false);
    ASSERT_TRUE(Load(loaded, first));
    ASSERT_NE(loaded.GetClinicalCard(), nullptr);
    ExpectSame(*study.GetClinicalCard(), *loaded.GetClinicalCard());

    // Saved again, the card chunk is the same bytes, and a third load gives the same card again.
    const std::string second = Save(loaded);
    EXPECT_EQ(PayloadOf(second, kCard), PayloadOf(first, kCard));
    Study reloaded(false);
    ASSERT_TRUE(Load(reloaded, second));
    ASSERT_NE(reloaded.GetClinicalCard(), nullptr);
    ExpectSame(*study.GetClinicalCard(), *reloaded.GetClinicalCard());
}

TEST(StudyClinicalCardChunk, FieldsLieWhereTheCardPutsThem)
{
    Study none(true);
    EXPECT_TRUE(PayloadOf(Save(none), kCard).empty());

    const std::string empty = EmptyCardPayload();
    ASSERT_EQ(empty.size(), kEmptyCardSize);
    // Both photos absent: their counts are zero.
    EXPECT_EQ(I32At(empty, kFrontPhotoAt), 0);
    // The dentition forms of a new card are -1; the fill date (last field) is today.
    const QDate today = QDate::currentDate();
    EXPECT_EQ(I32At(empty, empty.size() - 12), today.day());
    EXPECT_EQ(I32At(empty, empty.size() - 4), today.year());

    Study study(true);
    Fill(AttachCard(study));
    RusianData& card = *study.GetClinicalCard();
    // Texts move what follows them; keep them empty here so the offsets hold.
    card = RusianData();
    card.referred = true;
    card.toothAnomalies[1][0] = 77;
    card.toothAnomalies[0][1] = 88;
    card.panoramicXrayDate = QDate(2022, 3, 4);
    card.growthPrognosis = { 1, 2, 3, 4, 5, 6 };
    const std::string payload = PayloadOf(Save(study), kCard);
    ASSERT_EQ(payload.size(), kEmptyCardSize);
    EXPECT_EQ(payload[kReferredAt], 1);
    // The anomaly table is stored column by column.
    EXPECT_EQ(I32At(payload, kAnomalyTableAt + 4), 77);
    EXPECT_EQ(I32At(payload, kAnomalyTableAt + 12 * 4), 88);
    for (std::size_t at : { kPanoramicDateAt, kPanoramicDateAgainAt }) {
        EXPECT_EQ(I32At(payload, at), 4);
        EXPECT_EQ(I32At(payload, at + 4), 3);
        EXPECT_EQ(I32At(payload, at + 8), 2022);
    }
    float prognosis = 0;
    std::memcpy(&prognosis, payload.data() + kGrowthPrognosisAt + 20, 4);
    EXPECT_EQ(prognosis, 6.0f);
}

TEST(StudyClinicalCardChunk, OlderVersionsLackPrognosisAndFillDate)
{
    std::string newest = EmptyCardPayload();
    for (std::size_t i = 0; i < 6; ++i) {
        const float value = float(i + 1);
        std::memcpy(&newest[kGrowthPrognosisAt + 4 * i], &value, 4);
    }
    PutI32(newest, newest.size() - 4, 1999); // fill date year
    const std::string withPrognosis = newest.substr(0, newest.size() - 12);
    const std::string oldest = withPrognosis.substr(0, kGrowthPrognosisAt) + withPrognosis.substr(kGrowthPrognosisAt + 24);

    struct Case {
        const char* name;
        std::uint32_t id;
        std::string payload;
        float lastPrognosis;
        QDate fillDate;
    } cases[] = {
        { "0x1B10", 0x1B10, oldest, 0.0f, QDate::currentDate() },
        { "0x1B11", 0x1B11, withPrognosis, 6.0f, QDate::currentDate() },
        { "0x1B13", 0x1B13, newest, 6.0f, QDate(1999, QDate::currentDate().month(), QDate::currentDate().day()) },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Study study(true);
        ASSERT_TRUE(Load(study, ZelkTest::U32Bytes(0x06605856u) + ChunkBytes(row.id, row.payload)));
        ASSERT_NE(study.GetClinicalCard(), nullptr);
        EXPECT_EQ(study.GetClinicalCard()->growthPrognosis[5], row.lastPrognosis);
        EXPECT_EQ(study.GetClinicalCard()->growthPrognosis[0], row.lastPrognosis == 0.0f ? 0.0f : 1.0f);
        EXPECT_EQ(study.GetClinicalCard()->fillDate, row.fillDate);
        EXPECT_EQ(study.GetClinicalCard()->dentitionForm[1], -1);
    }
}

TEST(StudyClinicalCardChunk, ChunkThatIsNoCardIsPassedOver)
{
    Study study(true);
    Fill(AttachCard(study));
    ASSERT_TRUE(Load(study, ZelkTest::U32Bytes(0x06605856u) + ChunkBytes(0x1B12, EmptyCardPayload())));
    ASSERT_NE(study.GetClinicalCard(), nullptr);
    EXPECT_EQ(study.GetClinicalCard()->sex, 1);
}

TEST(StudyClinicalCardChunk, SecondCopiesAndLaterCardsWin)
{
    std::string payload = EmptyCardPayload();
    PutI32(payload, kPanoramicDateAt, 1);
    PutI32(payload, kPanoramicDateAt + 4, 1);
    PutI32(payload, kPanoramicDateAt + 8, 2001);
    PutI32(payload, kPanoramicDateAgainAt, 2);
    PutI32(payload, kPanoramicDateAgainAt + 4, 2);
    PutI32(payload, kPanoramicDateAgainAt + 8, 2002);
    std::string flagTwo = EmptyCardPayload();
    flagTwo[kReferredAt] = 2;

    Study study(true);
    ASSERT_TRUE(Load(study, ZelkTest::U32Bytes(0x06605856u) + ChunkBytes(kCard, payload)));
    EXPECT_EQ(study.GetClinicalCard()->panoramicXrayDate, QDate(2002, 2, 2));
    ASSERT_TRUE(Load(study, ZelkTest::U32Bytes(0x06605856u) + ChunkBytes(kCard, flagTwo)));
    EXPECT_FALSE(study.GetClinicalCard()->referred);
    EXPECT_FALSE(study.GetClinicalCard()->panoramicXrayDate.isValid());
}

TEST(StudyClinicalCardChunk, PhotosAreStoredAsJpegAndBadBytesGiveNoPhoto)
{
    Study study(true);
    RusianData& card = AttachCard(study);
    card.facePhotoFront = Photo(16, 12, QColor(200, 40, 40));
    card.facePhotoProfile = Photo(8, 8, QColor(20, 40, 220));
    Study loaded(false);
    ASSERT_TRUE(Load(loaded, Save(study)));
    const RusianData& read = *loaded.GetClinicalCard();
    ASSERT_FALSE(read.facePhotoFront.isNull());
    EXPECT_EQ(read.facePhotoFront.size(), QSize(16, 12));
    EXPECT_EQ(read.facePhotoFront.format(), QImage::Format_ARGB32);
    EXPECT_NEAR(QColor(read.facePhotoFront.pixel(8, 6)).red(), 200, 12);
    ASSERT_FALSE(read.facePhotoProfile.isNull());
    EXPECT_NEAR(QColor(read.facePhotoProfile.pixel(4, 4)).blue(), 220, 12);

    // Bytes that do not decode: no photo, and the fields behind them are still read.
    std::string payload = EmptyCardPayload();
    const std::string junk = "not a jpeg";
    PutI32(payload, kFrontPhotoAt, std::int32_t(junk.size()));
    payload.insert(kFrontPhotoAt + 4, junk);
    PutI32(payload, kFrontPhotoAt + 4 + junk.size(), 321); // face width, right after the bytes
    Study junkStudy(true);
    ASSERT_TRUE(Load(junkStudy, ZelkTest::U32Bytes(0x06605856u) + ChunkBytes(kCard, payload)));
    EXPECT_TRUE(junkStudy.GetClinicalCard()->facePhotoFront.isNull());
    EXPECT_EQ(junkStudy.GetClinicalCard()->faceWidth, 321);
}

TEST(StudyClinicalCardChunk, CutCardStopsWithItsFieldAndKeepsWhatWasRead)
{
    const std::string payload = EmptyCardPayload();
    std::string hugePhoto = payload;
    PutI32(hugePhoto, kFrontPhotoAt, 0x7FFFFFF0);
    struct Case {
        const char* name;
        std::string payload;
        const char* logLine;
    } cases[] = {
        { "first name", payload.substr(0, 2), "Study::LoadRusianData read error(1)" },
        { "anomaly table row 1", payload.substr(0, kAnomalyTableAt + 13 * 4 + 2), "Study::LoadRusianData read error(160)" },
        { "photo bytes", hugePhoto, "Study::LoadRusianData read error (128)" },
        { "fill date", payload.substr(0, payload.size() - 12), "Study::LoadRusianData read error(5)" },
        { "last extra text", payload.substr(0, payload.size() - 14), "Study::LoadRusianData read error(284\n" },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        ZelkTest::LogCapture log;
        Study study(true);
        EXPECT_FALSE(Load(study, ZelkTest::U32Bytes(0x06605856u) + ChunkBytes(kCard, row.payload)));
        EXPECT_NE(log.Read().find(row.logLine), std::string::npos) << log.Read();
        EXPECT_NE(study.GetClinicalCard(), nullptr);
    }
}

TEST(StudyClinicalCardChunk, SaveWithoutPersonalDataLeavesTheCardOut)
{
    Study study(true);
    AttachCard(study);
    study.WithoutPersonalDataFlag() = true;
    EXPECT_TRUE(PayloadOf(Save(study), kCard).empty());
}

TEST(StudyClinicalCardChunk, FileWithoutModelChunksGivesTheCardToTheLoadedModel)
{
    ZelkTest::TempDir dir;
    const std::string bytes = ZelkTest::U32Bytes(0x06605856u) + ChunkBytes(kCard, EmptyCardPayload());
    const QString path = dir.WriteFile("card.vexa", QByteArray(bytes.data(), int(bytes.size())));

    Study study(false);
    study.SetSourceStudyFile(path.toStdWString(), nullptr);
    ASSERT_TRUE(study.Load());
    ASSERT_EQ(study.GetGeometryCount(), 1u);
    ASSERT_NE(study.GetClinicalCard(), nullptr);
    EXPECT_EQ(study.GetClinicalCard()->dentitionForm[0], -1);
}
