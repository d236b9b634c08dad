/*
 * Tests the questionnaire records of a study: interviews, clinical studies, treatment schedules,
 * diagnoses and the info record. Small writers build payloads of a chosen version field by field,
 * and the tests load them behind a model, compare the fields and save again to see the newest form
 * come out. Values are chosen by position so that a field read from the wrong place gives a wrong
 * number. The remaining tests check the order and size of the written chunks, the switch that
 * leaves personal data out, and that cut records fail with the expected log line and are not kept.
 */
#include "StudyChunkTestSupport.h"
#include "StudyTestSupport.h"

#include "zelk/interview/DiagnosticData.h"
#include "zelk/interview/DoctorInterviewData.h"
#include "zelk/interview/Interview.h"
#include "zelk/interview/TreatmentScheduleData.h"
#include "zelk/studies/InfoRecord.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/ChunkOutput.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Zelk::Interview::DiagnosticData;
using Zelk::Interview::DoctorInterviewData;
using Zelk::Interview::Interview;
using Zelk::Interview::InterviewQuestion;
using Zelk::Interview::ScheduleItem;
using Zelk::Interview::TreatmentScheduleData;
using Zelk::Studies::InfoRecord;
using Zelk::Studies::Study;
using Zelk::Utils::ChunkOutput;
using ZelkTest::ChunkBytes;
using ZelkTest::Chunks;
using ZelkTest::Load;
using ZelkTest::PayloadOf;
using ZelkTest::Save;
using ZelkTest::WithModel;

namespace {

// A stored text is a four-byte length and four bytes per character, so an empty one still takes 4
// bytes and "Pain?" takes 24. The size checks below add these up by hand.
std::size_t TextSize(const std::wstring& text) { return 4 + 4 * text.size(); }

// The file order is day, month, year, the reverse of QDate's arguments: 3, 4, 2021 is expected
// back as QDate(2021, 4, 3).
void PutDate(ChunkOutput& out, int day, int month, int year)
{
    out.WriteI32(day);
    out.WriteI32(month);
    out.WriteI32(year);
}

// Consecutive numbers make a shifted or swapped list visible: starting at 100, the last of the 32
// teeth holds 131. The list always takes 128 bytes.
void PutTeeth(ChunkOutput& out, int first)
{
    for (int i = 0; i < 32; ++i)
        out.WriteI32(first + i);
}

// Ids come out in file order and repeat when a chunk occurs more than once.
std::vector<std::uint32_t> IdsOf(const std::string& file)
{
    std::vector<std::uint32_t> ids;
    for (const auto& chunk : Chunks(file))
        ids.push_back(chunk.first);
    return ids;
}

bool Contains(const std::vector<std::uint32_t>& ids, std::uint32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A clinical-study payload of the given version with every field distinct.
std::string DoctorInterviewPayload(unsigned version, std::uint32_t cephalogramWord = 2)
{
    // Each version only appends to the one before, so the conditions below add up: version 3 runs
    // through all of them. Without its texts the newest form takes 620 bytes, namely 192 for
    // version 0, 172 for the fields of version 2 and 256 for the two tooth lists of version 3;
    // version 1 adds texts only.
    ChunkOutput out;
    out.WriteText(L"Clinical");
    PutDate(out, 3, 4, 2021);
    out.WriteI32(5);             // oral hygiene
    out.WriteI32(1);             // necessary treatment
    out.WriteText(L"extract 18");
    PutTeeth(out, 100);
    out.WriteI32(2);             // gingivitis
    out.WriteText(L"ging");
    out.WriteI32(1);             // periodontitis
    out.WriteText(L"perio");
    out.WriteI32(7);             // reserved
    out.WriteText(L"reserved");
    out.WriteI32(2);             // mandible motion
    out.WriteText(L"limited");
    out.WriteI32(1);             // speech
    out.WriteI32(2);             // face proportion
    out.WriteText(L"face");
    out.WriteI32(1);             // gingival smile
    out.WriteI32(2);             // during smile
    out.WriteI32(1);             // black corridors
    out.WriteI32(2);             // teeth proportion
    out.WriteText(L"teeth");
    out.WriteI32(1);             // gingiva construction
    out.WriteText(L"gingiva");
    if (version >= 1) {
        out.WriteText(L"speech text");
        out.WriteText(L"smile text");
    }
    if (version >= 2) {
        out.WriteI32(1);         // professional hygiene
        out.WriteText(L"hyg");
        out.WriteI32(2);         // other notes
        out.WriteText(L"notes");
        out.WriteU32(1);         // pantomogram
        out.WriteU32(cephalogramWord); // 2 is not a set flag
        PutTeeth(out, 200);
        out.WriteU32(0);
        out.WriteU32(1);
        out.WriteU32(1);
        out.WriteU32(0);
        out.WriteText(L"other rtg");
        PutDate(out, 9, 10, 2022);
    }
    if (version >= 3) {
        PutTeeth(out, 300);
        PutTeeth(out, 400);
    }
    return out.GetPayload();
}

// A diagnosis payload whose answer values are 1000 + position for ints and position % 2 for flags.
std::string DiagnosisPayload(bool withConclusion, const std::vector<bool>& isFlag)
{
    // The flag table is indexed by position from 1, so it needs at least 90 elements and element 0
    // is unused. Position 12 is written as 1012, while flag position 51 is written as 1 and flag
    // position 50 as 0. The conclusion goes between name and date.
    ChunkOutput out;
    out.WriteText(L"Diag");
    if (withConclusion)
        out.WriteText(L"POSITIVE");
    PutDate(out, 1, 2, 2020);
    for (int position = 1; position <= 89; ++position)
        out.WriteI32(isFlag[std::size_t(position)] ? position % 2 : 1000 + position);
    return out.GetPayload();
}

// Positions (1-based) of the flags among the 89 answer values.
std::vector<bool> DiagnosisFlags()
{
    // 29 positions are flags: the thirteen listed singly, 50 to 60 and 68 to 72. The other 60 hold
    // numbers. The table has to match the order in which the loader reads the answers, because a
    // wrong entry would write 1000 + position where a flag is expected.
    std::vector<bool> flag(90, false);
    for (int p : { 3, 5, 7, 9, 11, 61, 62, 74, 77, 78, 79, 81, 82 })
        flag[std::size_t(p)] = true;
    for (int p = 50; p <= 60; ++p)
        flag[std::size_t(p)] = true;
    for (int p = 68; p <= 72; ++p)
        flag[std::size_t(p)] = true;
    return flag;
}

} // namespace

TEST(StudyInterviewChunks, RecordsOfEveryKindComeBackInListOrder)
{
    Study study(true);
    // The kinds include 7 and a negative number to show that the value is kept as it is and not
    // forced into a known range.
    for (int kind : { 0, 1, 7, -3 }) {
        auto interview = std::make_shared<Interview>();
        // The list size before the insertion gives the letter, so the names are Qa, Qb, Qc and Qd
        // and a changed order would show.
        interview->name = std::wstring(L"Q") + wchar_t(L'a' + study.GetInterviews().size());
        interview->day = 2;
        interview->month = 11;
        interview->year = 2019;
        interview->kind = kind;
        interview->questions.push_back(InterviewQuestion { L"Pain?", L"none", L"some \U0001F600" });
        // A question with three empty texts must still count; the loaded record is expected to
        // have two questions.
        interview->questions.push_back(InterviewQuestion { L"", L"", L"" });
        study.GetInterviews().push_back(interview);
    }
    auto clinical = std::make_shared<DoctorInterviewData>();
    clinical->speech = 2;
    clinical->speechText = L"lisp";
    // Each of the three tooth lists gets its mark at a different index, 31, 0 and 5, so two lists
    // exchanged by the reader or writer would not compare equal.
    clinical->rtgTeeth[31] = 1;
    clinical->gingivitisTeeth[0] = 1;
    clinical->periodontitisTeeth[5] = 1;
    clinical->cbctMandible = true;
    clinical->secondDate = QDate(2030, 1, 31);
    clinical->reservedAnswer = 4;
    study.GetDoctorInterviews().push_back(clinical);
    auto schedule = std::make_shared<TreatmentScheduleData>();
    schedule->diagnosis = L"Class II";
    schedule->otherNotes = L"none";
    schedule->wires = { ScheduleItem { L"NiTi 14", L"upper", 6 }, ScheduleItem { L"SS 16", L"", 8 } };
    schedule->devices = { ScheduleItem { L"Elastics", L"class II", 12 } };
    schedule->preTreatmentTeeth[7] = 1;
    study.GetTreatmentSchedules().push_back(schedule);
    auto diagnosis = std::make_shared<DiagnosticData>();
    diagnosis->conclusion = L"NEGATIVE";
    diagnosis->verticalCamouflage = 2;
    diagnosis->kidDefectTypes[10] = true;
    study.GetDiagnostics().push_back(diagnosis);

    const std::string file = Save(study);
    Study loaded(false);
    // WithModel takes chunk bytes and not a whole file, so the first four bytes of the saved file
    // are left off before the rest is passed on.
    ASSERT_TRUE(Load(loaded, WithModel(file.substr(4))));

    ASSERT_EQ(loaded.GetInterviews().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const Interview& a = *study.GetInterviews()[i];
        const Interview& b = *loaded.GetInterviews()[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(b.name, a.name);
        EXPECT_EQ(b.kind, a.kind);
        EXPECT_EQ(b.day, 2u);
        EXPECT_EQ(b.month, 11u);
        EXPECT_EQ(b.year, 2019u);
        ASSERT_EQ(b.questions.size(), 2u);
        EXPECT_EQ(b.questions[0].question, L"Pain?");
        EXPECT_EQ(b.questions[0].templateText, L"none");
        EXPECT_EQ(b.questions[0].answer, L"some \U0001F600");
    }
    ASSERT_EQ(loaded.GetDoctorInterviews().size(), 1u);
    const DoctorInterviewData& c = *loaded.GetDoctorInterviews()[0];
    EXPECT_EQ(c.speech, 2);
    EXPECT_EQ(c.speechText, L"lisp");
    EXPECT_EQ(c.rtgTeeth, clinical->rtgTeeth);
    EXPECT_EQ(c.gingivitisTeeth, clinical->gingivitisTeeth);
    EXPECT_EQ(c.periodontitisTeeth, clinical->periodontitisTeeth);
    EXPECT_TRUE(c.cbctMandible);
    EXPECT_EQ(c.secondDate, QDate(2030, 1, 31));
    EXPECT_EQ(c.reservedAnswer, 4);
    ASSERT_EQ(loaded.GetTreatmentSchedules().size(), 1u);
    const TreatmentScheduleData& t = *loaded.GetTreatmentSchedules()[0];
    EXPECT_EQ(t.diagnosis, L"Class II");
    EXPECT_EQ(t.otherNotes, L"none");
    ASSERT_EQ(t.wires.size(), 2u);
    EXPECT_EQ(t.wires[1].name, L"SS 16");
    EXPECT_EQ(t.wires[1].weeks, 8);
    ASSERT_EQ(t.devices.size(), 1u);
    EXPECT_EQ(t.devices[0].description, L"class II");
    EXPECT_TRUE(t.treatments.empty());
    EXPECT_EQ(t.preTreatmentTeeth, schedule->preTreatmentTeeth);
    ASSERT_EQ(loaded.GetDiagnostics().size(), 1u);
    EXPECT_EQ(loaded.GetDiagnostics()[0]->conclusion, L"NEGATIVE");
    EXPECT_EQ(loaded.GetDiagnostics()[0]->verticalCamouflage, 2);
    EXPECT_TRUE(loaded.GetDiagnostics()[0]->kidDefectTypes[10]);

    // Written in the order interviews, clinical studies, schedules, diagnoses, with the stated sizes.
    std::vector<std::uint32_t> ids;
    for (const auto& [id, payload] : Chunks(file)) {
        // The fixed 20 bytes are the date with 12, the kind with 4 and the question count with 4.
        // "Q0" only stands for a name of two characters, since the real names are Qa to Qd. The
        // three empty texts belong to the second question.
        if (id == 0x1B32) {
            EXPECT_EQ(payload.size(), 20 + TextSize(L"Q0") + TextSize(L"Pain?") + TextSize(L"none")
                    + TextSize(L"some \U0001F600") + 3 * TextSize(L""));
        }
        // The record has 14 texts: its name, the speech text set above and 12 that stayed empty.
        if (id == 0x1B53) {
            EXPECT_EQ(payload.size(), 620 + TextSize(clinical->name) + TextSize(L"lisp") + 12 * TextSize(L""));
        }
        // The fixed 164 bytes are the date with 12, three codes with 12, the teeth with 128 and
        // three list counts with 12. Each of the three list items adds two texts and a four-byte
        // number of weeks.
        if (id == 0x1C51) {
            EXPECT_EQ(payload.size(), 164 + TextSize(schedule->name) + TextSize(L"Class II") + TextSize(L"none")
                    + 8 * TextSize(L"") + TextSize(L"NiTi 14") + TextSize(L"upper") + TextSize(L"SS 16")
                    + TextSize(L"") + TextSize(L"Elastics") + TextSize(L"class II") + 3 * 4);
        }
        // The fixed part is a date of 12 bytes and 89 answers of 4 bytes, 12 + 356 = 368.
        if (id == 0x1D51) {
            EXPECT_EQ(payload.size(), 368 + TextSize(diagnosis->name) + TextSize(L"NEGATIVE"));
        }
        if (id == 0x1B32 || id == 0x1B53 || id == 0x1C51 || id == 0x1D51)
            ids.push_back(id);
    }
    // Other chunks of the file were left out above, so this compares the order and number of the
    // questionnaire chunks alone, with one chunk per record.
    EXPECT_EQ(ids, (std::vector<std::uint32_t> { 0x1B32, 0x1B32, 0x1B32, 0x1B32, 0x1B53, 0x1C51, 0x1D51 }));
}

TEST(StudyInterviewChunks, InterviewKindIsStoredAsItsValue)
{
    Study study(true);
    auto interview = std::make_shared<Interview>();
    interview->kind = 7;
    study.GetInterviews().push_back(interview);
    const std::string payload = PayloadOf(Save(study), 0x1B32);
    // The kind follows the name and the 12 bytes of the date, and ends 16 bytes behind the name.
    // This has to be asserted first, because the copy below reads from the payload without a check
    // of its own.
    ASSERT_GE(payload.size(), TextSize(interview->name) + 16);
    std::int32_t kind = 0;
    // The bytes are copied because the offset in the string need not be aligned for a 32-bit
    // integer.
    std::memcpy(&kind, payload.data() + TextSize(interview->name) + 12, 4);
    EXPECT_EQ(kind, 7);
}

TEST(StudyInterviewChunks, OldInterviewHasNoKindAndNoAnswers)
{
    // In this layout the question count follows the date directly, and a question is two texts
    // with no answer. The kind must therefore come back as 0 and the answer as empty.
    ChunkOutput old;
    old.WriteText(L"Old");
    old.WriteU32(5);
    old.WriteU32(6);
    old.WriteU32(2001);
    old.WriteU32(1);
    old.WriteText(L"Q");
    old.WriteText(L"T");
    Study study(false);
    ASSERT_TRUE(Load(study, WithModel(ChunkBytes(0x1B30, old.GetPayload()))));
    ASSERT_EQ(study.GetInterviews().size(), 1u);
    const Interview& read = *study.GetInterviews()[0];
    EXPECT_EQ(read.kind, 0);
    EXPECT_EQ(read.year, 2001u);
    ASSERT_EQ(read.questions.size(), 1u);
    EXPECT_EQ(read.questions[0].templateText, L"T");
    EXPECT_TRUE(read.questions[0].answer.empty());

    const std::string again = Save(study);
    // An old record is not written back under its old id. Saving turns it into 0x1B32, which adds
    // the kind and an empty answer.
    EXPECT_TRUE(PayloadOf(again, 0x1B30).empty());
    EXPECT_EQ(PayloadOf(again, 0x1B32).size(), 20 + TextSize(L"Old") + TextSize(L"Q") + TextSize(L"T") + TextSize(L""));
}

TEST(StudyInterviewChunks, ClinicalStudyVersionsReadTheirFields)
{
    // Versions 0 and 1 store no second date, so the loaded record is expected to show the default,
    // five days after today.
    const QDate defaultSecond = QDate::currentDate().addDays(5);
    for (unsigned version = 0; version <= 3; ++version) {
        SCOPED_TRACE(version);
        Study study(false);
        // The version is the last digit of the chunk id, so version 2 is loaded as 0x1B52.
        ASSERT_TRUE(Load(study, WithModel(ChunkBytes(0x1B50 + version, DoctorInterviewPayload(version)))));
        ASSERT_EQ(study.GetDoctorInterviews().size(), 1u);
        const DoctorInterviewData& d = *study.GetDoctorInterviews()[0];
        EXPECT_EQ(d.name, L"Clinical");
        EXPECT_EQ(d.date, QDate(2021, 4, 3));
        EXPECT_EQ(d.oralHygiene, 5);
        EXPECT_EQ(d.necessaryTreatmentTeeth[31], 131);
        EXPECT_EQ(d.reservedText, L"reserved");
        EXPECT_EQ(d.gingivaConstructionText, L"gingiva");
        EXPECT_EQ(d.speechText, version >= 1 ? L"speech text" : L"");
        EXPECT_EQ(d.gingivalSmileText, version >= 1 ? L"smile text" : L"");
        EXPECT_EQ(d.otherNotesText, version >= 2 ? L"notes" : L"");
        // The pantomogram word is stored as 1 and counts as set from version 2 on. The cephalogram
        // word is 2, and since only a stored 1 is taken as set, it must stay false in every
        // version.
        EXPECT_EQ(d.pantomogram, version >= 2);
        EXPECT_FALSE(d.cephalogram);
        EXPECT_EQ(d.jointsOpen, version >= 2);
        EXPECT_EQ(d.rtgTeeth[0], version >= 2 ? 200 : 0);
        EXPECT_EQ(d.secondDate, version >= 2 ? QDate(2022, 10, 9) : defaultSecond);
        // The expected numbers come from the start values of the lists: index 1 of the list from
        // 300 is 301, and index 31 of the list from 400 is 431.
        EXPECT_EQ(d.gingivitisTeeth[1], version >= 3 ? 301 : 0);
        EXPECT_EQ(d.periodontitisTeeth[31], version >= 3 ? 431 : 0);
        if (version == 3) {
            // The newest form is what comes back out; the flag stored as 2 is written as 0.
            EXPECT_EQ(PayloadOf(Save(study), 0x1B53), DoctorInterviewPayload(3, 0));
        }
    }
}

TEST(StudyInterviewChunks, ScheduleIdsShareOneLayout)
{
    // The same bytes are loaded under both ids. The final comparison is for the whole payload, so
    // a field that has no check of its own, such as the goal text, must also be written back in
    // its place.
    ChunkOutput out;
    out.WriteText(L"Plan");
    PutDate(out, 28, 2, 2024);
    out.WriteText(L"main");
    out.WriteI32(2);
    out.WriteText(L"pre");
    PutTeeth(out, 0);
    out.WriteText(L"goal");
    out.WriteText(L"desc");
    out.WriteI32(3);
    out.WriteText(L"brackets");
    out.WriteU32(1); // wires
    out.WriteText(L"w");
    out.WriteText(L"wd");
    out.WriteI32(4);
    out.WriteU32(0); // devices
    out.WriteText(L"monthly");
    out.WriteU32(2); // treatments
    for (int i = 0; i < 2; ++i) {
        // The treatments are named t0 and t1 with 10 and 11 weeks, so the second one proves that
        // the reader moved on by a full item, including its empty description.
        out.WriteText(L"t" + std::to_wstring(i));
        out.WriteText(L"");
        out.WriteI32(10 + i);
    }
    out.WriteText(L"rec");
    out.WriteText(L"ret");
    out.WriteI32(1);
    out.WriteText(L"other");
    out.WriteText(L"diagnosis");
    const std::string payload = out.GetPayload();
    for (std::uint32_t id : { 0x1C50u, 0x1C51u }) {
        SCOPED_TRACE(id);
        Study study(false);
        ASSERT_TRUE(Load(study, WithModel(ChunkBytes(id, payload))));
        ASSERT_EQ(study.GetTreatmentSchedules().size(), 1u);
        const TreatmentScheduleData& t = *study.GetTreatmentSchedules()[0];
        EXPECT_EQ(t.date, QDate(2024, 2, 28));
        EXPECT_EQ(t.bracketLine, 3);
        EXPECT_EQ(t.visitFrequency, L"monthly");
        ASSERT_EQ(t.treatments.size(), 2u);
        EXPECT_EQ(t.treatments[1].weeks, 11);
        EXPECT_EQ(t.otherNotes, L"other");
        EXPECT_EQ(t.diagnosis, L"diagnosis");
        EXPECT_EQ(PayloadOf(Save(study), 0x1C51), payload);
    }
}

TEST(StudyInterviewChunks, DiagnosisValuesFollowTheirPositions)
{
    const std::vector<bool> isFlag = DiagnosisFlags();
    for (bool newest : { false, true }) {
        SCOPED_TRACE(newest);
        Study study(false);
        ASSERT_TRUE(Load(study, WithModel(ChunkBytes(newest ? 0x1D51 : 0x1D50, DiagnosisPayload(newest, isFlag)))));
        ASSERT_EQ(study.GetDiagnostics().size(), 1u);
        const DiagnosticData& d = *study.GetDiagnostics()[0];
        EXPECT_EQ(d.conclusion, newest ? L"POSITIVE" : L"");
        EXPECT_EQ(d.date, QDate(2020, 2, 1));
        // A number tells its own position: 1001 was the first answer and 1089 the last. If a field
        // is added or dropped in the reader, the first failing line shows where the sequence
        // slipped.
        EXPECT_EQ(d.frontBackClass, 1001);
        EXPECT_EQ(d.frontBackKind, 1002);
        EXPECT_TRUE(d.crossbite);
        EXPECT_EQ(d.openbiteKind, 1012);
        EXPECT_EQ(d.defect, 1014);
        EXPECT_EQ(d.matureAdditionalDisease, 1015);
        EXPECT_EQ(d.kidGrowthAffectsTreatment, 1024);
        EXPECT_EQ(d.kidNoEffectPreTreatmentDevices, 1044);
        EXPECT_EQ(d.kidDiseaseDevices, 1049);
        EXPECT_FALSE(d.kidDefectTypes[0]); // position 50
        EXPECT_TRUE(d.kidDefectTypes[1]);
        EXPECT_FALSE(d.kidDefectTypes[10]); // position 60
        // This flag is at position 61, an odd number, so it was written as 1; the next one, at 62,
        // was written as 0.
        EXPECT_TRUE(d.crowding);
        EXPECT_FALSE(d.lackOfPermanentTeeth);
        EXPECT_EQ(d.lackOfTeethTreatment, 1064);
        EXPECT_EQ(d.defectType, 1065);
        EXPECT_TRUE(d.palatalImplants); // position 71
        EXPECT_FALSE(d.anteriorCrossbiteCorrection);
        EXPECT_EQ(d.class3MaxillaAge, 1076);
        EXPECT_TRUE(d.faceMask);
        EXPECT_EQ(d.class3FamilyDefect, 1080);
        EXPECT_FALSE(d.surgery);
        EXPECT_EQ(d.class2Orthopedic, 1083);
        EXPECT_EQ(d.verticalCamouflage, 1089);
        const std::string written = PayloadOf(Save(study), 0x1D51);
        // The newest form comes back byte for byte. The older one gains an empty conclusion, so
        // the expected bytes are the name, an empty text and then the old payload without its own
        // name, whose 20 bytes are skipped.
        EXPECT_EQ(written, newest ? DiagnosisPayload(true, isFlag) : [&] {
            ChunkOutput out;
            out.WriteText(L"Diag");
            out.WriteText(L"");
            return out.GetPayload() + DiagnosisPayload(false, isFlag).substr(TextSize(L"Diag"));
        }());
    }
}

TEST(StudyInterviewChunks, InfoRecordTakesOnlyTheFieldsPresent)
{
    // A study that has no info record writes no such chunk, and PayloadOf then gives an empty
    // string.
    Study none(true);
    EXPECT_TRUE(PayloadOf(Save(none), 0x1B70).empty());

    ChunkOutput full;
    for (int i = 0; i < 6; ++i)
        full.WriteText(L"text " + std::to_wstring(i));
    // The numbers are year, month, day, hour, minute and second, with the year first, unlike the
    // dates of the questionnaires.
    for (int value : { 2023, 7, 14, 9, 30, 5 })
        full.WriteI32(value);
    full.WriteU32(0xDEAD); // trailing bytes of a later build are passed over
    // This payload ends cleanly after the third text. The load must succeed and leave the other
    // texts empty and the date and time invalid.
    ChunkOutput three;
    for (int i = 0; i < 3; ++i)
        three.WriteText(L"only " + std::to_wstring(i));

    Study study(false);
    ASSERT_TRUE(Load(study, WithModel(ChunkBytes(0x1B70, three.GetPayload()))));
    ASSERT_NE(study.GetInfoRecord(), nullptr);
    EXPECT_EQ(study.GetInfoRecord()->texts[2], L"only 2");
    EXPECT_TRUE(study.GetInfoRecord()->texts[3].empty());
    EXPECT_FALSE(study.GetInfoRecord()->dateTime.isValid());

    Study fullStudy(false);
    ASSERT_TRUE(Load(fullStudy, WithModel(ChunkBytes(0x1B70, full.GetPayload()))));
    const InfoRecord& record = *fullStudy.GetInfoRecord();
    EXPECT_EQ(record.texts[5], L"text 5");
    EXPECT_EQ(record.dateTime, QDateTime(QDate(2023, 7, 14), QTime(9, 30, 5)));
    const std::string written = PayloadOf(Save(fullStudy), 0x1B70);
    // The trailing word is not kept: what is written equals the input without its last 4 bytes.
    EXPECT_EQ(written, full.GetPayload().substr(0, full.GetPayload().size() - 4));
}

TEST(StudyInterviewChunks, SaveWithoutPersonalDataLeavesTheQuestionnairesOut)
{
    Study study(true);
    study.GetInterviews().push_back(std::make_shared<Interview>());
    study.GetDoctorInterviews().push_back(std::make_shared<DoctorInterviewData>());
    study.GetTreatmentSchedules().push_back(std::make_shared<TreatmentScheduleData>());
    study.GetDiagnostics().push_back(std::make_shared<DiagnosticData>());
    study.WithoutPersonalDataFlag() = true;
    const std::vector<std::uint32_t> ids = IdsOf(Save(study));
    for (std::uint32_t id : { 0x1B32u, 0x1B53u, 0x1C51u, 0x1D51u })
        EXPECT_FALSE(Contains(ids, id)) << std::hex << id;
    // The same study is saved a second time with the flag cleared. The chunks reappear, so the
    // flag affects only what a save writes and does not remove the records from memory.
    study.WithoutPersonalDataFlag() = false;
    const std::vector<std::uint32_t> all = IdsOf(Save(study));
    for (std::uint32_t id : { 0x1B32u, 0x1B53u, 0x1C51u, 0x1D51u })
        EXPECT_TRUE(Contains(all, id)) << std::hex << id;
}

TEST(StudyInterviewChunks, CutRecordsFailWithTheirFieldAndAreNotKept)
{
    Study source(true);
    auto interview = std::make_shared<Interview>();
    interview->questions.push_back(InterviewQuestion { L"q", L"t", L"a" });
    source.GetInterviews().push_back(interview);
    auto schedule = std::make_shared<TreatmentScheduleData>();
    schedule->devices = { ScheduleItem { L"device", L"d", 1 } };
    source.GetTreatmentSchedules().push_back(schedule);
    source.GetDiagnostics().push_back(std::make_shared<DiagnosticData>());
    const std::string file = Save(source);
    const std::string interviewPayload = PayloadOf(file, 0x1B32);
    const std::string schedulePayload = PayloadOf(file, 0x1C51);
    const std::string diagnosisPayload = PayloadOf(file, 0x1D51);
    // Offsets into the schedule: the device count follows name, date, five texts, two codes, the teeth
    // and the empty wire list.
    const std::size_t deviceName = TextSize(schedule->name) + 12 + 5 * TextSize(L"") + 8 + 128 + 4 + 4;

    // The cuts are measured from the layout. Two bytes leave half of the name's length; name + 12
    // + 2 ends inside the kind. In the clinical record the tooth list begins 64 bytes behind the
    // name, after the date, two codes and the 44 bytes of "extract 18", so the cut at 76 leaves
    // three of its 32 teeth.
    struct Case {
        const char* name;
        std::uint32_t id;
        std::string payload;
        const char* logLine;
    } cases[] = {
        { "interview name", 0x1B32, interviewPayload.substr(0, 2), "Study::LoadInterview read error(1)" },
        { "interview kind", 0x1B32, interviewPayload.substr(0, TextSize(interview->name) + 12 + 2),
            "Study::LoadInterview read error(2)" },
        { "interview answer", 0x1B32, interviewPayload.substr(0, interviewPayload.size() - 2),
            "Study::LoadInterview read error(9)" },
        // Cut inside the first device: the device count no longer fits what is left.
        { "device name", 0x1C51, schedulePayload.substr(0, deviceName + 2), "Study::LoadDoctorInterview read error(17)\n" },
        { "schedule diagnosis", 0x1C51, schedulePayload.substr(0, schedulePayload.size() - 1),
            "Study::LoadDoctorInterview read error(29)" },
        { "diagnosis value 89", 0x1D51, diagnosisPayload.substr(0, diagnosisPayload.size() - 1),
            "Study::LoadDiagnostics read error(93)" },
        { "clinical tooth list", 0x1B50, DoctorInterviewPayload(0).substr(0, TextSize(L"Clinical") + 32 + 4 + 40),
            "Study::LoadDoctorInterview read error(8)" },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // A capture for each row keeps a line logged by an earlier row from satisfying this one.
        ZelkTest::LogCapture log;
        Study study(false);
        EXPECT_FALSE(Load(study, WithModel(ChunkBytes(row.id, row.payload))));
        EXPECT_NE(log.Read().find(row.logLine), std::string::npos) << log.Read();
        // All four lists are checked whatever the record's kind, since a record that fails halfway
        // must not be left behind in the study.
        EXPECT_TRUE(study.GetInterviews().empty());
        EXPECT_TRUE(study.GetDoctorInterviews().empty());
        EXPECT_TRUE(study.GetTreatmentSchedules().empty());
        EXPECT_TRUE(study.GetDiagnostics().empty());
    }
}
