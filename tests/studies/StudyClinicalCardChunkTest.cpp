#include "ClinicalCardReaderFuzzTarget.h"
#include "StudyChunkTestSupport.h"
#include "StudyTestSupport.h"
#include "support/TempDir.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/studies/RusianData.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudyModelRecords.h"
#include "zelk/utils/ChunkOutput.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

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

void PutI32(std::string& bytes, std::size_t at, std::int32_t value)
{
    std::memcpy(&bytes[at], &value, 4);
}

// A card with a distinct value in a field of every kind and in every group of the card.
void Fill(RusianData& c)
{
    c.firstName = L"Ivanov";
    c.surname = L"Ivan";
    c.patronymic = L"Ivanovich";
    c.sex = 1;
    c.birthDate = QDate(2010, 5, 17);
    c.addressPhone = L"+7 123";
    c.employment = 4;
    c.identityDocumentIssuedBy = L"issued by \u0436";
    c.paymentKind = 3;
    c.spareText2 = L"spare";
    c.spareInt1 = -9;
    c.referredWithDiagnosis = true;
    c.referralComplicationDiagnosis = L"none";
    c.referralMainDiagnosisCode = 12;
    c.tmjDysfunction = true;
    c.speechSoundDisorderDetails = L"ss";
    c.feedingKind = 2;
    c.artificialFeedingMonths = 6;
    c.harmfulHabits = true;
    c.diseaseAllergy = true;
    c.diseaseOther = true;
    c.allergyDetails = L"allergy";
    c.otherDiseasesDetails = L"other";
    c.previousApplianceKind = 2;
    int answer = 0;
    for (std::int32_t* field :
        { &c.seriousIllnessAnswer, &c.hospitalisedAnswer, &c.underDoctorCareAnswer, &c.takingMedicinesAnswer,
            &c.listedDiseasesAnswer, &c.cardiovascularDiseaseAnswer, &c.hypertensionAnswer, &c.diabetesAnswer,
            &c.viralHepatitisAnswer, &c.gastritisUlcerAnswer, &c.rheumaticDiseaseAnswer,
            &c.kidneyDiseaseAnswer, &c.visionProblemsAnswer, &c.bloodDiseaseAnswer, &c.nervousDisordersAnswer,
            &c.asthmaAnswer, &c.otherDiseasesAnswer, &c.drugAllergyAnswer, &c.anaesthesiaSideEffectsAnswer,
            &c.bleedingTendencyAnswer, &c.haematomaTendencyAnswer, &c.infectionSusceptibilityAnswer,
            &c.smokingAnswer, &c.pregnancyAnswer, &c.contraceptivesAnswer, &c.bloodTestsAnswer })
        *field = answer++ % 3;
    int text = 0;
    for (std::wstring* field : { &c.seriousIllnessDetails, &c.hospitalisationReason, &c.medicinesDetails,
             &c.cardiovascularDiseaseDetails, &c.hypertensionDetails, &c.otherDiseasesAnswerDetails,
             &c.drugAllergyDetails, &c.anaesthesiaSideEffectsDetails, &c.cigarettesPerDay,
             &c.bloodTestsDetails })
        *field = L"h" + std::to_wstring(text++);
    c.faceHeightNMe = 120;
    c.faceHeightNSn = 55;
    c.faceHeightSnMe = 65;
    c.gummySmile = 2;
    c.chinPosition = 3;
    c.tongueFrenulumNormal = true;
    c.mucosaNormal = true;
    c.oralHygiene = 2;
    c.toothAnomalyCodes[11][15] = 5;
    c.toothAnomalyCodes[1][0] = 77;
    c.toothAnomalyCodes[0][1] = 88;
    c.panoramicDate = QDate(2022, 3, 4);
    c.panoramicAge = 11;
    c.lateralCephDate = QDate(2022, 3, 5);
    c.lateralCephAge = 12;
    c.frontalCephDate = QDate(2022, 3, 6);
    c.growthPictureChoice3 = true;
    c.ToothSurfaces(11)[0] = L"C";
    c.ToothSurfaces(85)[5] = L"last";
    c.dentalArchSizes[11] = 31.5f;
    c.upperArchForm = 2;
    c.lowerArchForm = -1;
    c.upperDiastemaWidth = 1.25f;
    c.crowdingSites[5] = true;
    c.symmetryDisturbanceDetails = L"left";
    c.molarClosureDisturbanceLeft = -2;
    c.molarClosureDisturbanceRight = 3;
    c.reverseIncisorDisocclusion = true;
    c.sagittalIncisorGap = 4.5f;
    c.reverseIncisorGap = -1.0f;
    c.mesialOcclusionLeft = true;
    c.incisorSagittalGapMm = 7;
    c.incisorReverseSagittalGapMm = 8;
    c.verticalAnteriorNormal = true;
    c.verticalGapMm = 2;
    c.verticalGapTeeth = 3;
    c.upperMidlineShiftMm = -1;
    c.lowerMidlineShiftMm = 1;
    c.lowerVestibuloocclusionRight = true;
    c.cleftBilateral = true;
    c.boneDestructionTeeth = L"36";
    c.septalAtrophyAbsent = true;
    c.cephValues1to36[35] = 123.25f;
    c.lowerLipPosterior = true;
    c.nasolabialAngle = -3.5f;
    c.cephValues40to45 = { 1, 2, 3, 4, 5, 6 };
    c.kAnalysisValues[6] = 0.75f;
    c.occlusionHarmonyValues[5] = 9.5f;
    c.mandibleRetrusionTest = 1;
    c.midlineOnOpening = 2;
    c.incisorGapMaxOpening = 40.0f;
    c.incisorGapAtRest = 2.5f;
    c.emgValues[95] = L"emg";
    c.myotonometryValues[17] = L"myo";
    c.periotestDates[5] = QDate(2023, 1, 2);
    c.periotestValues[71] = L"-2";
    c.spareText6 = L"t2";
    c.mainDiseaseCode = 44;
    c.treatmentPlan = L"plan";
    c.consentDateTime = QDateTime(QDate(2024, 6, 7), QTime(8, 9, 10));
    c.consentRefused = true;
    c.diaryMarks[47] = true;
    c.posturalValues[19] = L"x";
    c.fillDate = QDate(2024, 6, 1);
}

void ExpectSame(const RusianData& a, const RusianData& b)
{
    EXPECT_EQ(a.firstName, b.firstName);
    EXPECT_EQ(a.surname, b.surname);
    EXPECT_EQ(a.patronymic, b.patronymic);
    EXPECT_EQ(a.sex, b.sex);
    EXPECT_EQ(a.birthDate, b.birthDate);
    EXPECT_EQ(a.addressPhone, b.addressPhone);
    EXPECT_EQ(a.employment, b.employment);
    EXPECT_EQ(a.identityDocumentIssuedBy, b.identityDocumentIssuedBy);
    EXPECT_EQ(a.paymentKind, b.paymentKind);
    EXPECT_EQ(a.spareText2, b.spareText2);
    EXPECT_EQ(a.spareInt1, b.spareInt1);
    EXPECT_EQ(a.referredWithDiagnosis, b.referredWithDiagnosis);
    EXPECT_EQ(a.referralComplicationDiagnosis, b.referralComplicationDiagnosis);
    EXPECT_EQ(a.referralMainDiagnosisCode, b.referralMainDiagnosisCode);
    EXPECT_EQ(a.tmjDysfunction, b.tmjDysfunction);
    EXPECT_EQ(a.speechSoundDisorderDetails, b.speechSoundDisorderDetails);
    EXPECT_EQ(a.feedingKind, b.feedingKind);
    EXPECT_EQ(a.artificialFeedingMonths, b.artificialFeedingMonths);
    EXPECT_EQ(a.harmfulHabits, b.harmfulHabits);
    EXPECT_EQ(a.diseaseAllergy, b.diseaseAllergy);
    EXPECT_EQ(a.diseaseOther, b.diseaseOther);
    EXPECT_EQ(a.allergyDetails, b.allergyDetails);
    EXPECT_EQ(a.otherDiseasesDetails, b.otherDiseasesDetails);
    EXPECT_EQ(a.previousApplianceKind, b.previousApplianceKind);
    EXPECT_EQ(a.seriousIllnessAnswer, b.seriousIllnessAnswer);
    EXPECT_EQ(a.bloodTestsAnswer, b.bloodTestsAnswer);
    EXPECT_EQ(a.asthmaAnswer, b.asthmaAnswer);
    EXPECT_EQ(a.seriousIllnessDetails, b.seriousIllnessDetails);
    EXPECT_EQ(a.cigarettesPerDay, b.cigarettesPerDay);
    EXPECT_EQ(a.bloodTestsDetails, b.bloodTestsDetails);
    EXPECT_EQ(a.faceHeightNMe, b.faceHeightNMe);
    EXPECT_EQ(a.faceHeightNSn, b.faceHeightNSn);
    EXPECT_EQ(a.faceHeightSnMe, b.faceHeightSnMe);
    EXPECT_EQ(a.gummySmile, b.gummySmile);
    EXPECT_EQ(a.chinPosition, b.chinPosition);
    EXPECT_EQ(a.tongueFrenulumNormal, b.tongueFrenulumNormal);
    EXPECT_EQ(a.mucosaNormal, b.mucosaNormal);
    EXPECT_EQ(a.oralHygiene, b.oralHygiene);
    EXPECT_EQ(a.toothAnomalyCodes, b.toothAnomalyCodes);
    EXPECT_EQ(a.panoramicDate, b.panoramicDate);
    EXPECT_EQ(a.panoramicAge, b.panoramicAge);
    EXPECT_EQ(a.lateralCephDate, b.lateralCephDate);
    EXPECT_EQ(a.lateralCephAge, b.lateralCephAge);
    EXPECT_EQ(a.frontalCephDate, b.frontalCephDate);
    EXPECT_EQ(a.growthPictureChoice3, b.growthPictureChoice3);
    EXPECT_EQ(a.toothSurfaces, b.toothSurfaces);
    EXPECT_EQ(a.dentalArchSizes, b.dentalArchSizes);
    EXPECT_EQ(a.upperArchForm, b.upperArchForm);
    EXPECT_EQ(a.lowerArchForm, b.lowerArchForm);
    EXPECT_EQ(a.upperDiastemaWidth, b.upperDiastemaWidth);
    EXPECT_EQ(a.crowdingSites, b.crowdingSites);
    EXPECT_EQ(a.symmetryDisturbanceDetails, b.symmetryDisturbanceDetails);
    EXPECT_EQ(a.molarClosureDisturbanceLeft, b.molarClosureDisturbanceLeft);
    EXPECT_EQ(a.molarClosureDisturbanceRight, b.molarClosureDisturbanceRight);
    EXPECT_EQ(a.reverseIncisorDisocclusion, b.reverseIncisorDisocclusion);
    EXPECT_EQ(a.sagittalIncisorGap, b.sagittalIncisorGap);
    EXPECT_EQ(a.reverseIncisorGap, b.reverseIncisorGap);
    EXPECT_EQ(a.mesialOcclusionLeft, b.mesialOcclusionLeft);
    EXPECT_EQ(a.incisorSagittalGapMm, b.incisorSagittalGapMm);
    EXPECT_EQ(a.incisorReverseSagittalGapMm, b.incisorReverseSagittalGapMm);
    EXPECT_EQ(a.verticalAnteriorNormal, b.verticalAnteriorNormal);
    EXPECT_EQ(a.verticalGapMm, b.verticalGapMm);
    EXPECT_EQ(a.verticalGapTeeth, b.verticalGapTeeth);
    EXPECT_EQ(a.upperMidlineShiftMm, b.upperMidlineShiftMm);
    EXPECT_EQ(a.lowerMidlineShiftMm, b.lowerMidlineShiftMm);
    EXPECT_EQ(a.lowerVestibuloocclusionRight, b.lowerVestibuloocclusionRight);
    EXPECT_EQ(a.cleftBilateral, b.cleftBilateral);
    EXPECT_EQ(a.boneDestructionTeeth, b.boneDestructionTeeth);
    EXPECT_EQ(a.septalAtrophyAbsent, b.septalAtrophyAbsent);
    EXPECT_EQ(a.cephValues1to36, b.cephValues1to36);
    EXPECT_EQ(a.lowerLipPosterior, b.lowerLipPosterior);
    EXPECT_EQ(a.nasolabialAngle, b.nasolabialAngle);
    EXPECT_EQ(a.cephValues40to45, b.cephValues40to45);
    EXPECT_EQ(a.kAnalysisValues, b.kAnalysisValues);
    EXPECT_EQ(a.occlusionHarmonyValues, b.occlusionHarmonyValues);
    EXPECT_EQ(a.mandibleRetrusionTest, b.mandibleRetrusionTest);
    EXPECT_EQ(a.midlineOnOpening, b.midlineOnOpening);
    EXPECT_EQ(a.incisorGapMaxOpening, b.incisorGapMaxOpening);
    EXPECT_EQ(a.incisorGapAtRest, b.incisorGapAtRest);
    EXPECT_EQ(a.emgValues, b.emgValues);
    EXPECT_EQ(a.myotonometryValues, b.myotonometryValues);
    EXPECT_EQ(a.periotestDates, b.periotestDates);
    EXPECT_EQ(a.periotestValues, b.periotestValues);
    EXPECT_EQ(a.spareText6, b.spareText6);
    EXPECT_EQ(a.mainDiseaseCode, b.mainDiseaseCode);
    EXPECT_EQ(a.treatmentPlan, b.treatmentPlan);
    EXPECT_EQ(a.consentDateTime, b.consentDateTime);
    EXPECT_EQ(a.consentRefused, b.consentRefused);
    EXPECT_EQ(a.diaryMarks, b.diaryMarks);
    EXPECT_EQ(a.posturalValues, b.posturalValues);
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
    card.referredWithDiagnosis = true;
    card.toothAnomalyCodes[1][0] = 77;
    card.toothAnomalyCodes[0][1] = 88;
    card.panoramicDate = QDate(2022, 3, 4);
    card.cephValues40to45 = { 1, 2, 3, 4, 5, 6 };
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
    const std::string oldest
        = withPrognosis.substr(0, kGrowthPrognosisAt) + withPrognosis.substr(kGrowthPrognosisAt + 24);

    struct Case {
        const char* name;
        std::uint32_t id;
        std::string payload;
        float lastPrognosis;
        QDate fillDate;
    } cases[] = {
        { "0x1B10", 0x1B10, oldest, 0.0f, QDate::currentDate() },
        { "0x1B11", 0x1B11, withPrognosis, 6.0f, QDate::currentDate() },
        { "0x1B13", 0x1B13, newest, 6.0f,
            QDate(1999, QDate::currentDate().month(), QDate::currentDate().day()) },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Study study(true);
        ASSERT_TRUE(Load(study, ZelkTest::U32Bytes(0x06605856u) + ChunkBytes(row.id, row.payload)));
        ASSERT_NE(study.GetClinicalCard(), nullptr);
        EXPECT_EQ(study.GetClinicalCard()->cephValues40to45[5], row.lastPrognosis);
        EXPECT_EQ(study.GetClinicalCard()->cephValues40to45[0], row.lastPrognosis == 0.0f ? 0.0f : 1.0f);
        EXPECT_EQ(study.GetClinicalCard()->fillDate, row.fillDate);
        EXPECT_EQ(study.GetClinicalCard()->lowerArchForm, -1);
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
    EXPECT_EQ(study.GetClinicalCard()->panoramicDate, QDate(2002, 2, 2));
    ASSERT_TRUE(Load(study, ZelkTest::U32Bytes(0x06605856u) + ChunkBytes(kCard, flagTwo)));
    EXPECT_FALSE(study.GetClinicalCard()->referredWithDiagnosis);
    EXPECT_FALSE(study.GetClinicalCard()->panoramicDate.isValid());
}

TEST(StudyClinicalCardChunk, NewPhotosAreStoredAsJpegAndBadBytesGiveNoPicture)
{
    Study study(true);
    RusianData& card = AttachCard(study);
    ASSERT_TRUE(card.frontalFacePhoto.SetPicture(Photo(16, 12, QColor(200, 40, 40))));
    ASSERT_TRUE(card.profileFacePhoto.SetPicture(Photo(8, 8, QColor(20, 40, 220))));
    Study loaded(false);
    ASSERT_TRUE(Load(loaded, Save(study)));
    const RusianData& read = *loaded.GetClinicalCard();
    EXPECT_EQ(read.frontalFacePhoto.Bytes(), card.frontalFacePhoto.Bytes());
    ASSERT_FALSE(read.frontalFacePhoto.Picture().isNull());
    EXPECT_EQ(read.frontalFacePhoto.Picture().size(), QSize(16, 12));
    EXPECT_EQ(read.frontalFacePhoto.Picture().format(), QImage::Format_ARGB32);
    EXPECT_NEAR(QColor(read.frontalFacePhoto.Picture().pixel(8, 6)).red(), 200, 12);
    ASSERT_FALSE(read.profileFacePhoto.Picture().isNull());
    EXPECT_NEAR(QColor(read.profileFacePhoto.Picture().pixel(4, 4)).blue(), 220, 12);

    // Bytes that do not decode: no picture, the fields behind them are still read, and the bytes
    // go back into the file as they came.
    std::string payload = EmptyCardPayload();
    const std::string junk = "not a jpeg";
    PutI32(payload, kFrontPhotoAt, std::int32_t(junk.size()));
    payload.insert(kFrontPhotoAt + 4, junk);
    PutI32(payload, kFrontPhotoAt + 4 + junk.size(), 321); // face width, right after the bytes
    Study junkStudy(true);
    ASSERT_TRUE(Load(junkStudy, ZelkTest::U32Bytes(0x06605856u) + ChunkBytes(kCard, payload)));
    EXPECT_TRUE(junkStudy.GetClinicalCard()->frontalFacePhoto.Picture().isNull());
    EXPECT_EQ(junkStudy.GetClinicalCard()->faceWidthZyZy, 321);
    EXPECT_EQ(PayloadOf(Save(junkStudy), kCard), payload);
}

TEST(StudyClinicalCardChunk, ReadPhotoKeepsItsBytesThroughSaves)
{
    // A real photograph (Debian's assimp-testmodels) as the card chunk of an older file holds it.
    QFile file(QStringLiteral("/usr/share/assimp/models/LWO/LWO2/MappingModes/earthSpherical.jpg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QByteArray jpeg = file.readAll();
    const std::string bytes(jpeg.constData(), std::size_t(jpeg.size()));
    std::string payload = EmptyCardPayload();
    PutI32(payload, kFrontPhotoAt, std::int32_t(bytes.size()));
    payload.insert(kFrontPhotoAt + 4, bytes);

    std::string saved = ZelkTest::U32Bytes(0x06605856u) + ChunkBytes(kCard, payload);
    for (int cycle = 1; cycle <= 2; ++cycle) {
        SCOPED_TRACE(cycle);
        Study study(true);
        ASSERT_TRUE(Load(study, saved));
        const RusianData& card = *study.GetClinicalCard();
        EXPECT_EQ(card.frontalFacePhoto.Bytes(), bytes);
        EXPECT_EQ(card.frontalFacePhoto.Picture().size(), QImage::fromData(jpeg).size());
        saved = Save(study);
        EXPECT_EQ(PayloadOf(saved, kCard), payload);
    }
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
        { "anomaly table row 1", payload.substr(0, kAnomalyTableAt + 13 * 4 + 2),
            "Study::LoadRusianData read error(160)" },
        { "photo bytes", hugePhoto, "Study::LoadRusianData read error (128)" },
        { "fill date", payload.substr(0, payload.size() - 12), "Study::LoadRusianData read error(5)" },
        { "last extra text", payload.substr(0, payload.size() - 14),
            "Study::LoadRusianData read error(284\n" },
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
    EXPECT_EQ(study.GetClinicalCard()->upperArchForm, -1);
}

TEST(StudyClinicalCardChunk, FixtureWritesTheBytesOfTheFileFormatItWasMadeWith)
{
    // The fixture's chunk as files of the grouped record held it; only the diary's element order
    // has changed since: element 36 is stored fourth, element 4 eighth.
    const QByteArray kept = ZelkTest::ReadDataFile(QStringLiteral("studies/clinical-card-fixture.bin"));
    ASSERT_FALSE(kept.isEmpty());
    std::string expected(kept.constData(), std::size_t(kept.size()));
    // Behind the diary: the twenty postural texts (the last one "x") and the fill date.
    const std::size_t diaryAt = expected.size() - 12 - (20 * 4 + 4) - 48;
    ASSERT_EQ(expected[diaryAt + 4], 1);
    ASSERT_EQ(expected[diaryAt + 36], 1);
    expected[diaryAt + 4] = 0;
    expected[diaryAt + 36] = 0;
    expected[diaryAt + 3] = 1;
    expected[diaryAt + 7] = 1;

    Study study(true);
    RusianData& card = AttachCard(study);
    Fill(card);
    card.diaryMarks[4] = true;
    card.diaryMarks[36] = true;
    EXPECT_EQ(PayloadOf(Save(study), kCard), expected);
}

TEST(StudyClinicalCardChunk, NewCardHoldsItsDefaults)
{
    const RusianData card;
    EXPECT_EQ(card.fillDate, QDate::currentDate());
    EXPECT_EQ(card.upperArchForm, -1);
    EXPECT_EQ(card.lowerArchForm, -1);
    EXPECT_FALSE(card.crossbite);
    EXPECT_FALSE(card.consentGiven);
    EXPECT_FALSE(card.consentRefused);
    EXPECT_FALSE(card.birthDate.isValid());
    EXPECT_TRUE(card.birthDate.isNull());
    EXPECT_TRUE(card.panoramicDate.isNull());
    EXPECT_TRUE(card.consentDateTime.isNull());
    EXPECT_TRUE(card.periotestDates[5].isNull());
    EXPECT_TRUE(card.frontalFacePhoto.IsEmpty());
    EXPECT_TRUE(card.profileFacePhoto.Picture().isNull());
    EXPECT_EQ(card.currentTreeRow, 0);
    EXPECT_TRUE(card.firstName.empty());
}

TEST(StudyClinicalCardChunk, ToothSurfacesFollowTheFormulaOrder)
{
    struct Row {
        int fdi;
        int index;
        int surfaces;
        std::size_t first;
    } rows[] = {
        { 11, 0, 4, 0 },
        { 13, 2, 5, 8 },
        { 18, 7, 6, 35 },
        { 21, 8, 4, 41 },
        { 48, 31, 6, 158 },
        { 51, 32, 4, 164 },
        { 55, 36, 6, 182 },
        { 85, 51, 6, 254 },
    };
    RusianData card;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fdi);
        EXPECT_EQ(RusianData::ToothIndex(row.fdi), row.index);
        EXPECT_EQ(RusianData::ToothNumber(row.index), row.fdi);
        EXPECT_EQ(RusianData::ToothSurfaceCount(row.fdi), row.surfaces);
        EXPECT_EQ(card.ToothSurfaces(row.fdi), &card.toothSurfaces[row.first]);
    }
    int total = 0;
    for (int i = 0; i < RusianData::kToothCount; ++i)
        total += RusianData::ToothSurfaceCount(RusianData::ToothNumber(i));
    EXPECT_EQ(total, 260);
    for (int notATooth : { 0, 10, 19, 56, 86, 90, -11 }) {
        EXPECT_EQ(RusianData::ToothIndex(notATooth), -1) << notATooth;
        EXPECT_EQ(RusianData::ToothSurfaceCount(notATooth), 0) << notATooth;
        EXPECT_EQ(card.ToothSurfaces(notATooth), nullptr) << notATooth;
    }
}

TEST(StudyClinicalCardChunk, AttachedCardGoesToTheFirstModelAndIsSaved)
{
    Study study(true);
    study.AddGeometry(std::make_shared<Zelk::Geometry::Geometry>());
    study.SetCurrentGeometryIndex(1);
    EXPECT_EQ(study.GetClinicalCard(), nullptr);

    RusianData* fresh = study.AttachClinicalCard();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(study.GetGeometry(0)->GetClinicalCard(), fresh);
    EXPECT_EQ(study.GetGeometry(1)->GetClinicalCard(), nullptr);
    EXPECT_EQ(fresh->upperArchForm, -1);

    auto given = std::make_unique<RusianData>();
    given->surname = L"Given";
    RusianData* attached = study.AttachClinicalCard(std::move(given));
    EXPECT_EQ(study.GetClinicalCard(), attached);
    EXPECT_EQ(study.GetGeometry(0)->GetClinicalCard(), attached);

    Study loaded(false);
    ASSERT_TRUE(Load(loaded, Save(study)));
    ASSERT_NE(loaded.GetClinicalCard(), nullptr);
    EXPECT_EQ(loaded.GetClinicalCard()->surname, L"Given");
}

TEST(StudyClinicalCardChunk, MergedCardGoesToTheFirstModelWhateverModelIsCurrent)
{
    Study target(true);
    target.AddGeometry(std::make_shared<Zelk::Geometry::Geometry>());
    target.SetCurrentGeometryIndex(1);
    ASSERT_EQ(target.GetCurrentGeometry(), target.GetGeometry(1));

    Study source(true);
    source.AttachClinicalCard()->surname = L"Merged";
    target.TakeOverRecordsFrom(&source, false);
    ASSERT_NE(target.GetClinicalCard(), nullptr);
    EXPECT_EQ(target.GetClinicalCard()->surname, L"Merged");
    EXPECT_NE(target.GetClinicalCard(), source.GetClinicalCard());
    EXPECT_EQ(target.GetGeometry(1)->GetClinicalCard(), nullptr);

    // A study without a card leaves the merged one in place.
    Study empty(true);
    target.TakeOverRecordsFrom(&empty, false);
    ASSERT_NE(target.GetClinicalCard(), nullptr);

    const std::string saved = Save(target);
    Study loaded(false);
    ASSERT_TRUE(Load(loaded, saved));
    ASSERT_NE(loaded.GetClinicalCard(), nullptr);
    EXPECT_EQ(loaded.GetClinicalCard()->surname, L"Merged");
}

TEST(StudyClinicalCardChunk, AnswersWithoutRoomInTheCardGoInASideChunk)
{
    constexpr std::uint32_t kExtras = 0x1B18;
    Study study(true);
    RusianData& card = AttachCard(study);
    Fill(card);
    card.diseasePeriodontopathy = true;
    card.crossbiteNormal = true;
    card.currentTreeRow = 7;
    card.spareText1 = L"one";
    card.spareText3 = L"three";
    const std::string saved = Save(study);
    // The card chunk is the same as without the three answers; the side chunk comes right after it.
    RusianData plain;
    Fill(plain);
    Study plainStudy(true);
    AttachCard(plainStudy) = plain;
    EXPECT_EQ(PayloadOf(saved, kCard), PayloadOf(Save(plainStudy), kCard));
    EXPECT_EQ(PayloadOf(saved, kExtras), std::string("\x01\x00\x01", 3));
    const std::vector<std::uint32_t> ids = ZelkTest::ChunkIds(saved);
    const auto at = std::find(ids.begin(), ids.end(), kCard);
    ASSERT_NE(at, ids.end());
    ASSERT_NE(at + 1, ids.end());
    EXPECT_EQ(*(at + 1), kExtras);

    Study loaded(false);
    ASSERT_TRUE(Load(loaded, saved));
    const RusianData& read = *loaded.GetClinicalCard();
    ExpectSame(card, read);
    EXPECT_TRUE(read.diseasePeriodontopathy);
    EXPECT_FALSE(read.crossbite);
    EXPECT_TRUE(read.crossbiteNormal);
    // Never stored.
    EXPECT_EQ(read.currentTreeRow, 0);
    EXPECT_TRUE(read.spareText1.empty());
    EXPECT_TRUE(read.spareText3.empty());

    // A file written before the side chunk: the three answers keep their constructed values.
    Study older(true);
    ASSERT_TRUE(Load(older, ZelkTest::U32Bytes(0x06605856u) + ChunkBytes(kCard, PayloadOf(saved, kCard))));
    EXPECT_FALSE(older.GetClinicalCard()->diseasePeriodontopathy);
    EXPECT_FALSE(older.GetClinicalCard()->crossbiteNormal);

    // A side chunk without a card sets nothing and the load goes on; a cut one stops it.
    Study noCard(true);
    EXPECT_TRUE(
        Load(noCard, ZelkTest::U32Bytes(0x06605856u) + ChunkBytes(kExtras, std::string("\x01\x01\x01", 3))));
    EXPECT_EQ(noCard.GetClinicalCard(), nullptr);
    ZelkTest::LogCapture log;
    Study cut(true);
    EXPECT_FALSE(Load(cut,
        ZelkTest::U32Bytes(0x06605856u) + ChunkBytes(kCard, PayloadOf(saved, kCard))
            + ChunkBytes(kExtras, std::string("\x01", 1))));
    EXPECT_NE(log.Read().find("Study::LoadClinicalCardExtras read error(2)"), std::string::npos)
        << log.Read();
}

TEST(StudyClinicalCardChunk, CardCutAtAnyByteFailsAndStaysAttached)
{
    Study study(true);
    Fill(AttachCard(study));
    const std::string payload = PayloadOf(Save(study), kCard);
    for (std::size_t size = 0; size < payload.size(); ++size) {
        ZelkTest::LogCapture log;
        Study cut(true);
        // The chunk's header says how much it held; the file ends early.
        const std::string file = ZelkTest::U32Bytes(0x06605856u) + ZelkTest::U32Bytes(kCard)
            + ZelkTest::U32Bytes(std::uint32_t(payload.size())) + payload.substr(0, size);
        ASSERT_FALSE(Load(cut, file)) << size;
        ASSERT_NE(cut.GetClinicalCard(), nullptr) << size;
        ASSERT_NE(log.Read().find("Study::LoadRusianData "), std::string::npos) << size << ": " << log.Read();
    }
}

// The fuzzer's starting cards, each of which keeps its promise: an empty card, a full one with two
// photos and the side chunk, and a card of the oldest version. With ZELK_FUZZ_SEEDS set they are
// also written to that folder's "card" subfolder.
TEST(StudyClinicalCardChunk, FuzzSeedsKeepTheReaderPromise)
{
    Study full(true);
    RusianData& card = AttachCard(full);
    Fill(card);
    card.diseasePeriodontopathy = true;
    ASSERT_TRUE(card.frontalFacePhoto.SetPicture(Photo(16, 12, QColor(200, 40, 40))));
    ASSERT_TRUE(card.profileFacePhoto.SetPicture(Photo(8, 8, QColor(20, 40, 220))));
    const std::string saved = Save(full);
    const std::string newest = EmptyCardPayload();
    // The oldest version lacks the growth prognosis and the fill date.
    const std::string oldest = newest.substr(0, kGrowthPrognosisAt) + newest.substr(kGrowthPrognosisAt + 24,
        newest.size() - 12 - kGrowthPrognosisAt - 24);
    // The first byte picks the version (0x1B10, 0x1B11, 0x1B13) and, with 4 set, the side chunk.
    const std::vector<std::string> seeds = { std::string(1, '\x02') + newest,
        std::string(1, '\x06') + PayloadOf(saved, kCard) + PayloadOf(saved, 0x1B18),
        std::string(1, '\x00') + oldest };
    const QString folder = qEnvironmentVariable("ZELK_FUZZ_SEEDS");
    if (!folder.isEmpty()) {
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/card")));
    }
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        SCOPED_TRACE(i);
        const std::vector<std::uint8_t> bytes(seeds[i].begin(), seeds[i].end());
        EXPECT_TRUE(ZelkTest::FuzzClinicalCardReader(bytes.data(), bytes.size()));
        if (folder.isEmpty())
            continue;
        QFile file(folder + QStringLiteral("/card/seed-%1.bin").arg(i));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(seeds[i].data(), qint64(seeds[i].size()));
    }
    // The full card loads through the target's way in: its promise is not kept by a load failure.
    Study loaded(true);
    ASSERT_TRUE(Load(loaded,
        ZelkTest::U32Bytes(0x06605856u) + ChunkBytes(kCard, PayloadOf(saved, kCard))
            + ChunkBytes(0x1B18, PayloadOf(saved, 0x1B18))));
    EXPECT_EQ(loaded.GetClinicalCard()->frontalFacePhoto.Bytes(), card.frontalFacePhoto.Bytes());
}
