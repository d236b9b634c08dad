// The questionnaire records (interviews, clinical studies, treatment schedules, diagnoses) and the
// info record in the study file: one chunk per record, study-wide.
#include "zelk/studies/Study.h"

#include "zelk/interview/DiagnosticData.h"
#include "zelk/interview/DoctorInterviewData.h"
#include "zelk/interview/Interview.h"
#include "zelk/interview/TreatmentScheduleData.h"
#include "zelk/studies/InfoRecord.h"
#include "zelk/studies/StudyChunkEncoding.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/utils/Log.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <ostream>

namespace Zelk::Studies {

using StudyChunkEncoding::WriteDate;
using Utils::ChunkInput;
using Utils::ChunkOutput;

namespace {

// Ids of the record chunks. The loaders take older ids as well, but the save methods below write
// only the newest id of each record, so a study saved again moves to the newest layout.
constexpr std::uint32_t kInterviewOld = 0x1B30;
constexpr std::uint32_t kInterview = 0x1B32;
// First id of a range of four, 0x1B50 to 0x1B53, whose last hex digit is the layout version that
// LoadDoctorInterview works with.
constexpr std::uint32_t kDoctorInterviewFirst = 0x1B50;
constexpr std::uint32_t kDoctorInterview = 0x1B53;
constexpr std::uint32_t kInfoRecord = 0x1B70;
constexpr std::uint32_t kTreatmentScheduleOld = 0x1C50;
constexpr std::uint32_t kTreatmentSchedule = 0x1C51;
constexpr std::uint32_t kDiagnosticsOld = 0x1D50;
constexpr std::uint32_t kDiagnostics = 0x1D51;

// Reads fields in order; the first failure logs "<prefix><code>)" and stops every later read.
class RecordReader {
public:
    // Keeps the input by reference and the prefix as a bare pointer, so both must outlive the
    // reader. The callers here pass string literals.
    RecordReader(ChunkInput& in, const char* prefix)
        : m_in(in)
        , m_prefix(prefix)
    {
    }

    // The prefix ends with an opening bracket and the code brings the closing one: code 7 in
    // LoadInterview logs "Study::LoadInterview read error(7)". Later failures are silent, so the
    // log shows where the reading really broke off.
    bool Fail(const char* code)
    {
        if (m_ok)
            Utils::Log("%s%s", m_prefix, code);
        m_ok = false;
        return false;
    }
    // The temporary string lives until the end of the whole statement, so its c_str() stays valid
    // during the inner call.
    bool Fail(int code) { return Fail((std::to_string(code) + ")").c_str()); }
    // After an earlier failure this returns false without touching the input or the value, as the
    // other reads do.
    bool Int(std::int32_t& value, int code) { return m_ok && (m_in.ReadI32(value) || Fail(code)); }
    bool UInt(std::uint32_t& value, int code) { return m_ok && (m_in.ReadU32(value) || Fail(code)); }
    // A list count whose entries, each at least entryBytes long, fit in what is left.
    bool Count(std::uint32_t& value, std::size_t entryBytes, int code)
    {
        // Rejects a count the payload cannot hold before a caller loops over it. Ten entries of at
        // least 12 bytes need 120, so with 100 bytes left the count itself fails.
        return UInt(value, code) && (std::uint64_t(value) * entryBytes <= m_in.GetRemaining() || Fail(code));
    }
    bool Text(std::wstring& value, int code) { return m_ok && (m_in.ReadText(value) || Fail(code)); }
    // With the code's text as the log shows it.
    bool Text(std::wstring& value, const char* code) { return m_ok && (m_in.ReadText(value) || Fail(code)); }
    // A flag word is true only when it holds 1.
    bool Flag(bool& value, int code)
    {
        std::uint32_t word = 0;
        if (!UInt(word, code))
            return false;
        value = word == 1;
        return true;
    }
    // Day, month, year with one code each; an impossible date is a null date.
    bool Date(QDate& value, int firstCode)
    {
        // The file has the day first, while QDate takes the year first. A date uses up three
        // codes, so Date(value, 2) reports 2, 3 or 4 and the next field continues with 5. 31, 2,
        // 2020 is no real date but still counts as read.
        std::int32_t day = 0;
        std::int32_t month = 0;
        std::int32_t year = 0;
        if (!Int(day, firstCode) || !Int(month, firstCode + 1) || !Int(year, firstCode + 2))
            return false;
        value = QDate(year, month, day);
        return true;
    }
    // A whole tooth list with one code.
    bool Teeth(std::array<std::int32_t, 32>& teeth, int code)
    {
        // The list has no count in the file: it is 32 words, 128 bytes, and the array size is part
        // of the layout. A failure in the middle leaves the earlier entries set.
        for (std::int32_t& tooth : teeth)
            if (!Int(tooth, code))
                return false;
        return true;
    }

private:
    ChunkInput& m_in;
    const char* m_prefix;
    // Goes from true to false once and never back. LoadDiagnostics depends on this, because its
    // visitor cannot leave the walk early.
    bool m_ok = true;
};

// Counterpart of RecordReader::Teeth: 32 values without a count in front.
void WriteTeeth(ChunkOutput& out, const std::array<std::int32_t, 32>& teeth)
{
    for (std::int32_t tooth : teeth)
        out.WriteI32(tooth);
}

// A full 32-bit word, as RecordReader::Flag expects. A single byte here would shift the fields
// after it.
void WriteFlag(ChunkOutput& out, bool value) { out.WriteU32(value ? 1u : 0u); }

// The answer values of a diagnosis in file order: ints as they are, flags as 0 or 1.
template <class Visit>
void VisitDiagnosticValues(Interview::DiagnosticData& d, Visit&& visit)
{
    // LoadDiagnostics and SaveInterviews both walk the values through this one list, so reading
    // and writing cannot drift apart. A value inserted, removed or moved here changes the file
    // layout and also the error codes, which count the visits.
    visit(d.frontBackClass);
    visit(d.frontBackKind);
    visit(d.crossbite);
    visit(d.crossbiteKind);
    visit(d.overhang);
    visit(d.overhangKind);
    visit(d.asymmetry);
    visit(d.asymmetryKind);
    visit(d.overbite);
    visit(d.overbiteKind);
    visit(d.openbite);
    visit(d.openbiteKind);
    visit(d.patientAge);
    visit(d.defect);
    // Pointers, because the list would otherwise hold copies and the loader's values would not
    // reach the record. The first of them is the 15th value visited, and since the codes start at
    // 5, a failure there logs 19.
    for (std::int32_t* value : { &d.matureAdditionalDisease, &d.matureDentalTreatment, &d.matureDentalDevices,
             &d.matureDiseaseTreatment, &d.matureDiseaseDevices, &d.matureSurgery, &d.matureCamouflageTreatment,
             &d.matureCamouflageDevices, &d.kidDentalEndGrowth, &d.kidGrowthAffectsTreatment, &d.kidEndGrowth,
             &d.kidEndGrowthSurgery, &d.kidEndGrowthTreatment, &d.kidEndGrowthDevices, &d.kidGrowingSurgery,
             &d.kidOrthopedicTreatment, &d.kidGrowthProblem, &d.kidNoGrowthProblemTreatment,
             &d.kidNoGrowthProblemDevices, &d.kidPreTreatment, &d.kidPreTreatmentTreatment,
             &d.kidPreTreatmentDevices, &d.kidObservationTreatment, &d.kidObservationDevices,
             &d.kidNoEffectSurgery, &d.kidNoEffectPreTreatment, &d.kidNoEffectObservationTreatment,
             &d.kidNoEffectObservationDevices, &d.kidNoEffectPreTreatmentTreatment,
             &d.kidNoEffectPreTreatmentDevices, &d.kidDentalAddDiseases, &d.kidDentalTreatment,
             &d.kidDentalDevices, &d.kidDiseaseTreatment, &d.kidDiseaseDevices })
        visit(*value);
    // Each element takes one word in the file without a count, so the length of this array is part
    // of the layout.
    for (bool& tick : d.kidDefectTypes)
        visit(tick);
    visit(d.crowding);
    visit(d.lackOfPermanentTeeth);
    visit(d.crowdingTreatment);
    visit(d.lackOfTeethTreatment);
    visit(d.defectType);
    visit(d.narrowJawOrthopedic);
    visit(d.narrowJawAge);
    // Pointers to bool, so the visitor sees the flag type and picks the flag read or write, which
    // it would not do for an int.
    for (bool* tick : { &d.quadHelix, &d.board, &d.hyrax, &d.palatalImplants, &d.sarpe })
        visit(*tick);
    visit(d.class3Orthopedic);
    visit(d.anteriorCrossbiteCorrection);
    visit(d.class3Jaw);
    visit(d.class3MaxillaAge);
    for (bool* tick : { &d.faceMask, &d.bollardBoard, &d.observation })
        visit(*tick);
    visit(d.class3FamilyDefect);
    visit(d.camouflage);
    visit(d.surgery);
    for (std::int32_t* value : { &d.class2Orthopedic, &d.class2DuringPuberty, &d.class2PubertyWas,
             &d.class2Camouflage, &d.verticalOrthopedic, &d.verticalPuberty, &d.verticalCamouflage })
        visit(*value);
}

} // namespace

// Returns 1 for a chunk that was loaded, -1 for one whose id belongs here but whose loading
// failed, and 0 for an id that is not handled here, so the caller can tell a foreign chunk from a
// broken one.
int Study::DispatchRecordChunk(std::uint32_t id, ChunkInput& in)
{
    const auto result = [](bool ok) { return ok ? 1 : -1; };
    if (id == kInterviewOld || id == kInterview)
        return result(LoadInterview(in, id));
    if (id >= kDoctorInterviewFirst && id <= kDoctorInterview)
        return result(LoadDoctorInterview(in, id));
    if (id == kTreatmentScheduleOld || id == kTreatmentSchedule)
        return result(LoadTreatmentSchedule(in, id));
    if (id == kDiagnosticsOld || id == kDiagnostics)
        return result(LoadDiagnostics(in, id));
    if (id == kInfoRecord)
        return result(LoadInfoRecord(in));
    if (id == StudyChunkIds::kClinicalCardFirst || id == StudyChunkIds::kClinicalCardSecond
        || id == StudyChunkIds::kClinicalCard)
        return result(LoadRusianData(in, id));
    if (id == StudyChunkIds::kClinicalCardExtras)
        return result(LoadClinicalCardExtras(in));
    return 0;
}

// The old id has neither a kind nor answers. The record joins the study only after the last
// question was read, so a failed chunk adds nothing.
bool Study::LoadInterview(ChunkInput& in, std::uint32_t id)
{
    auto record = std::make_shared<Interview::Interview>();
    RecordReader r(in, "Study::LoadInterview read error(");
    std::uint32_t count = 0;
    // The order of this chain is the file order, and the first failure skips the rest. The codes
    // do not follow that order: kind reports 2 although it comes after the year. The size passed
    // to Count is the least a question can take, 4 bytes per text: three texts with the newer id,
    // two with the old one.
    if (!r.Text(record->name, 1) || !r.UInt(record->day, 3) || !r.UInt(record->month, 4)
        || !r.UInt(record->year, 5) || (id >= kInterview && !r.Int(record->kind, 2))
        || !r.Count(count, id >= kInterview ? 12 : 8, 6))
        return false;
    // Grows one question at a time, so a hostile count fails at the first missing text.
    for (std::uint32_t i = 0; i < count; ++i) {
        Interview::InterviewQuestion question;
        if (!r.Text(question.question, 7) || !r.Text(question.templateText, 8)
            || (id >= kInterview && !r.Text(question.answer, 9)))
            return false;
        record->questions.push_back(std::move(question));
    }
    m_interviews.push_back(std::move(record));
    return true;
}

// Later versions add their fields behind the earlier ones, so an older payload is the beginning of
// a newer one. Fields an older chunk lacks keep the values of a new record.
bool Study::LoadDoctorInterview(ChunkInput& in, std::uint32_t id)
{
    auto record = std::make_shared<Interview::DoctorInterviewData>();
    Interview::DoctorInterviewData& d = *record;
    RecordReader r(in, "Study::LoadDoctorInterview read error(");
    // Takes the last hex digit of the id: 0x1B52 gives 2, so the blocks for versions 1 and 2 are
    // read and the one for version 3 is not.
    const unsigned version = id & 0xF;
    if (!r.Text(d.name, 1) || !r.Date(d.date, 2) || !r.Int(d.oralHygiene, 5) || !r.Int(d.necessaryTreatment, 6)
        || !r.Text(d.necessaryTreatmentText, 7) || !r.Teeth(d.necessaryTreatmentTeeth, 8)
        || !r.Int(d.gingivitis, 9) || !r.Text(d.gingivitisText, 10) || !r.Int(d.periodontitis, 11)
        || !r.Text(d.periodontitisText, 12) || !r.Int(d.reservedAnswer, 13) || !r.Text(d.reservedText, 14)
        || !r.Int(d.mandibleMotion, 15) || !r.Text(d.mandibleMotionText, 16) || !r.Int(d.speech, 17)
        || !r.Int(d.faceProportion, 18) || !r.Text(d.faceProportionText, 19) || !r.Int(d.gingivalSmile, 20)
        || !r.Int(d.duringSmile, 21) || !r.Int(d.blackCorridors, 22) || !r.Int(d.teethProportion, 23)
        || !r.Text(d.teethProportionText, 24) || !r.Int(d.gingivaConstruction, 25)
        || !r.Text(d.gingivaConstructionText, 26))
        return false;
    // These texts belong to answers of the first block but are stored behind it, so the first
    // block has the same layout in all four versions.
    if (version >= 1 && (!r.Text(d.speechText, 27) || !r.Text(d.gingivalSmileText, 28)))
        return false;
    // The closing date uses codes 41 to 43, which is why the block for version 3 starts with 44.
    if (version >= 2
        && (!r.Int(d.professionalHygiene, 29) || !r.Text(d.professionalHygieneText, 30) || !r.Int(d.otherNotes, 31)
            || !r.Text(d.otherNotesText, 32) || !r.Flag(d.pantomogram, 33) || !r.Flag(d.cephalogram, 34)
            || !r.Teeth(d.rtgTeeth, 35) || !r.Flag(d.jointsClosed, 36) || !r.Flag(d.jointsOpen, 37)
            || !r.Flag(d.cbctMaxilla, 38) || !r.Flag(d.cbctMandible, 39) || !r.Text(d.rtgOtherText, 40)
            || !r.Date(d.secondDate, 41)))
        return false;
    if (version >= 3 && (!r.Teeth(d.gingivitisTeeth, 44) || !r.Teeth(d.periodontitisTeeth, 45)))
        return false;
    m_doctorInterviews.push_back(std::move(record));
    return true;
}

// The three lists of entries lie between the plain fields, so they are read as part of one chain
// that stops at the first failure. The record is added to the study only when the whole chain
// succeeds.
bool Study::LoadTreatmentSchedule(ChunkInput& in, std::uint32_t id)
{
    (void)id; // both ids share one layout
    auto record = std::make_shared<Interview::TreatmentScheduleData>();
    Interview::TreatmentScheduleData& t = *record;
    RecordReader r(in, "Study::LoadDoctorInterview read error(");
    // Count, then per entry name, description and weeks, with the codes given.
    const auto entries = [&r](std::vector<Interview::ScheduleItem>& list, int countCode, const char* nameCode,
                             int descriptionCode, int weeksCode) {
        // An entry is at least 12 bytes, 4 for each text and 4 for the weeks, so a count that does
        // not fit fails before the loop.
        std::uint32_t count = 0;
        if (!r.Count(count, 12, countCode))
            return false;
        for (std::uint32_t i = 0; i < count; ++i) {
            Interview::ScheduleItem item;
            if (!r.Text(item.name, nameCode) || !r.Text(item.description, descriptionCode) || !r.Int(item.weeks, weeksCode))
                return false;
            list.push_back(std::move(item));
        }
        return true;
    };
    // The fields stand here in the order SaveInterviews writes them. A field added to one side has
    // to be added at the same place on the other.
    if (!r.Text(t.name, 1) || !r.Date(t.date, 2) || !r.Text(t.mainProblem, 5) || !r.Int(t.preTreatment, 6)
        || !r.Text(t.preTreatmentText, 7) || !r.Teeth(t.preTreatmentTeeth, 8) || !r.Text(t.treatmentGoal, 9)
        || !r.Text(t.treatmentDescription, 10) || !r.Int(t.bracketLine, 11) || !r.Text(t.bracketsText, 12)
        || !entries(t.wires, 13, "14)", 15, 16) || !entries(t.devices, 17, "18", 19, 20)
        || !r.Text(t.visitFrequency, 21) || !entries(t.treatments, 22, "23)", 24, 25)
        || !r.Text(t.treatmentRecommendations, 26) || !r.Text(t.retentionRecommendations, 27)
        || !r.Int(t.otherInfo, 28) || !r.Text(t.otherNotes, 29) || !r.Text(t.diagnosis, 29))
        return false;
    m_treatmentSchedules.push_back(std::move(record));
    return true;
}

// The conclusion follows the name only with the newer id; with the old one the date comes next and
// the conclusion stays at its default. A record whose values are incomplete is not added.
bool Study::LoadDiagnostics(ChunkInput& in, std::uint32_t id)
{
    auto record = std::make_shared<Interview::DiagnosticData>();
    RecordReader r(in, "Study::LoadDiagnostics read error(");
    if (!r.Text(record->name, 1) || (id >= kDiagnostics && !r.Text(record->conclusion, 1))
        || !r.Date(record->date, 2))
        return false;
    // The name has code 1 and the date takes 2 to 4, so the values start at 5 and count up by one
    // per visit.
    int code = 5;
    bool ok = true;
    // The walk goes on after a failure and overwrites ok each time. The result still holds,
    // because the reader refuses all later reads: ok ends up false, and only the first failing
    // code is logged.
    VisitDiagnosticValues(*record, [&](auto& value) {
        // The type of the visited member chooses the read. Both take 4 bytes, but a flag accepts
        // just the value 1 as true.
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, bool>)
            ok = r.Flag(value, code);
        else
            ok = r.Int(value, code);
        ++code;
    });
    if (!ok)
        return false;
    m_diagnostics.push_back(std::move(record));
    return true;
}

// The study has one info record, so a second chunk of this kind writes into the same object.
// Fields are read straight into it, and a failure keeps the texts that were read before.
bool Study::LoadInfoRecord(ChunkInput& in)
{
    if (!m_infoRecord)
        m_infoRecord = std::make_shared<InfoRecord>();
    InfoRecord& record = *m_infoRecord;
    // Optional trailing fields: each is read only while the payload has bytes left.
    const auto fail = [](int code) {
        Utils::Log("Study::LoadChunkGEOMETRYOBJECT_SURGERY_SCALE read error(%d)", code);
        return false;
    };
    // Counts on through both loops, also for absent fields, so a code stands for a fixed position:
    // the first number reports one more than the last text.
    int code = 1;
    for (std::wstring& text : record.texts) {
        if (in.GetRemaining() > 0 && !in.ReadText(text))
            return fail(code);
        ++code;
    }
    // Year, month, day, hour, minute, second, unlike the questionnaire dates, which have the day
    // first. Numbers the payload does not reach stay 0.
    std::int32_t values[6] = { 0, 0, 0, 0, 0, 0 };
    for (std::int32_t& value : values) {
        if (in.GetRemaining() > 0 && !in.ReadI32(value))
            return fail(code);
        ++code;
    }
    // A zero month or day makes the date invalid, so a chunk that ends before the numbers gives an
    // invalid time and not an error. SaveInfoRecord writes such a time as six zeros, which come
    // back the same way.
    record.dateTime = QDateTime(QDate(values[0], values[1], values[2]), QTime(values[3], values[4], values[5]));
    return true;
}

// Writes one chunk per record, kind by kind, in the newest layout. The order of the writes has to
// match the load method for that id, since the payload has no field names. The first chunk that
// cannot be written ends the save with false.
bool Study::SaveInterviews(std::ostream& out)
{
    // Questionnaires hold patient data, which an upload without personal data must not carry.
    if (m_withoutPersonalData)
        return true;
    for (const auto& record : m_interviews) {
        ChunkOutput chunk;
        chunk.WriteText(record->name);
        chunk.WriteU32(record->day);
        chunk.WriteU32(record->month);
        chunk.WriteU32(record->year);
        // Follows the year as in LoadInterview, although its error code there is 2.
        chunk.WriteI32(record->kind);
        chunk.WriteU32(static_cast<std::uint32_t>(record->questions.size()));
        for (const Interview::InterviewQuestion& question : record->questions) {
            chunk.WriteText(question.question);
            chunk.WriteText(question.templateText);
            chunk.WriteText(question.answer);
        }
        if (!chunk.WriteChunk(out, kInterview))
            return false;
    }
    // Writes the blocks of all versions without a condition, because the id kDoctorInterview,
    // 0x1B53, makes the loader expect them all.
    for (const auto& record : m_doctorInterviews) {
        const Interview::DoctorInterviewData& d = *record;
        ChunkOutput chunk;
        chunk.WriteText(d.name);
        WriteDate(chunk, d.date);
        chunk.WriteI32(d.oralHygiene);
        chunk.WriteI32(d.necessaryTreatment);
        chunk.WriteText(d.necessaryTreatmentText);
        WriteTeeth(chunk, d.necessaryTreatmentTeeth);
        chunk.WriteI32(d.gingivitis);
        chunk.WriteText(d.gingivitisText);
        chunk.WriteI32(d.periodontitis);
        chunk.WriteText(d.periodontitisText);
        chunk.WriteI32(d.reservedAnswer);
        chunk.WriteText(d.reservedText);
        chunk.WriteI32(d.mandibleMotion);
        chunk.WriteText(d.mandibleMotionText);
        chunk.WriteI32(d.speech);
        chunk.WriteI32(d.faceProportion);
        chunk.WriteText(d.faceProportionText);
        chunk.WriteI32(d.gingivalSmile);
        chunk.WriteI32(d.duringSmile);
        chunk.WriteI32(d.blackCorridors);
        chunk.WriteI32(d.teethProportion);
        chunk.WriteText(d.teethProportionText);
        chunk.WriteI32(d.gingivaConstruction);
        chunk.WriteText(d.gingivaConstructionText);
        // The fields read from version 1 on start here. They must stay behind the first block,
        // which older ids end with.
        chunk.WriteText(d.speechText);
        chunk.WriteText(d.gingivalSmileText);
        // Start of the block for version 2 and up. Its flags go out as whole words through
        // WriteFlag, not as single bytes.
        chunk.WriteI32(d.professionalHygiene);
        chunk.WriteText(d.professionalHygieneText);
        chunk.WriteI32(d.otherNotes);
        chunk.WriteText(d.otherNotesText);
        WriteFlag(chunk, d.pantomogram);
        WriteFlag(chunk, d.cephalogram);
        WriteTeeth(chunk, d.rtgTeeth);
        WriteFlag(chunk, d.jointsClosed);
        WriteFlag(chunk, d.jointsOpen);
        WriteFlag(chunk, d.cbctMaxilla);
        WriteFlag(chunk, d.cbctMandible);
        chunk.WriteText(d.rtgOtherText);
        WriteDate(chunk, d.secondDate);
        // Block for version 3: two lists of 128 bytes each, which end the payload.
        WriteTeeth(chunk, d.gingivitisTeeth);
        WriteTeeth(chunk, d.periodontitisTeeth);
        if (!chunk.WriteChunk(out, kDoctorInterview))
            return false;
    }
    for (const auto& record : m_treatmentSchedules) {
        const Interview::TreatmentScheduleData& t = *record;
        // Counterpart of the lambda in LoadTreatmentSchedule: a count, then name, description and
        // weeks for each entry. An empty list is just the count 0.
        const auto entries = [](ChunkOutput& chunk, const std::vector<Interview::ScheduleItem>& list) {
            chunk.WriteU32(static_cast<std::uint32_t>(list.size()));
            for (const Interview::ScheduleItem& item : list) {
                chunk.WriteText(item.name);
                chunk.WriteText(item.description);
                chunk.WriteI32(item.weeks);
            }
        };
        ChunkOutput chunk;
        chunk.WriteText(t.name);
        WriteDate(chunk, t.date);
        chunk.WriteText(t.mainProblem);
        chunk.WriteI32(t.preTreatment);
        chunk.WriteText(t.preTreatmentText);
        WriteTeeth(chunk, t.preTreatmentTeeth);
        chunk.WriteText(t.treatmentGoal);
        chunk.WriteText(t.treatmentDescription);
        chunk.WriteI32(t.bracketLine);
        chunk.WriteText(t.bracketsText);
        entries(chunk, t.wires);
        entries(chunk, t.devices);
        chunk.WriteText(t.visitFrequency);
        entries(chunk, t.treatments);
        chunk.WriteText(t.treatmentRecommendations);
        chunk.WriteText(t.retentionRecommendations);
        chunk.WriteI32(t.otherInfo);
        chunk.WriteText(t.otherNotes);
        chunk.WriteText(t.diagnosis);
        if (!chunk.WriteChunk(out, kTreatmentSchedule))
            return false;
    }
    for (const auto& record : m_diagnostics) {
        ChunkOutput chunk;
        chunk.WriteText(record->name);
        // Written even when empty, because the loader expects a second text for this id and would
        // otherwise take the date for it.
        chunk.WriteText(record->conclusion);
        WriteDate(chunk, record->date);
        // The visitor takes a non-const record, and this call works because const on the loop
        // variable covers the shared pointer, not the record behind it. The callback here only
        // reads the values.
        VisitDiagnosticValues(*record, [&chunk](auto& value) {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, bool>)
                WriteFlag(chunk, value);
            else
                chunk.WriteI32(value);
        });
        if (!chunk.WriteChunk(out, kDiagnostics))
            return false;
    }
    return true;
}

// A study without an info record writes no chunk and counts as saved.
bool Study::SaveInfoRecord(std::ostream& out)
{
    if (!m_infoRecord)
        return true;
    const InfoRecord& record = *m_infoRecord;
    ChunkOutput chunk;
    // The texts go out without a count, so the loader must have the same number of them; with one
    // more it would take the year for the start of a text.
    for (const std::wstring& text : record.texts)
        chunk.WriteText(text);
    const QDateTime& at = record.dateTime;
    // The parts of an invalid time are not meaningful, so zeros replace them. A valid 5 March
    // 2024, 14:30:00 is written as 2024, 3, 5, 14, 30, 0; fractions of a second and the time zone
    // are not stored.
    const bool valid = at.isValid();
    for (int value : { valid ? at.date().year() : 0, valid ? at.date().month() : 0, valid ? at.date().day() : 0,
             valid ? at.time().hour() : 0, valid ? at.time().minute() : 0, valid ? at.time().second() : 0 })
        chunk.WriteI32(value);
    return chunk.WriteChunk(out, kInfoRecord);
}

} // namespace Zelk::Studies
