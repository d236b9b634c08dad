// The clinical card in the study file: one chunk whose fields follow the card's items. The reader
// and the writer walk the same field list, so the order is stated once.
#include "zelk/studies/Study.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/RusianData.h"
#include "zelk/studies/StudyChunkEncoding.h"
#include "zelk/studies/StudyModelRecords.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/utils/Log.h"

#include <QBuffer>
#include <QByteArray>

#include <ostream>
#include <string>

namespace Zelk::Studies {

using Utils::ChunkInput;
using Utils::ChunkOutput;

namespace {

constexpr std::uint32_t kCardOldest = 0x1B10;
constexpr std::uint32_t kCard = 0x1B13;

// "(n)" and the unclosed "(n" that some fields log.
std::string Closed(int n) { return "(" + std::to_string(n) + ")"; }
std::string Open(int n) { return "(" + std::to_string(n); }

// Texts per tooth of the formula: permanent quadrants 4,4,5,5,5,6,6,6, primary ones 4,4,5,5,6.
int ToothFormulaTexts(int group)
{
    static const int permanent[8] = { 4, 4, 5, 5, 5, 6, 6, 6 };
    static const int primary[5] = { 4, 4, 5, 5, 6 };
    return group < 32 ? permanent[group % 8] : primary[(group - 32) % 5];
}

// The fields of the card in file order for the chunk id. Stops at the first field the visitor
// refuses.
template <class V>
bool VisitCard(V& v, RusianData& c, std::uint32_t id)
{
    const auto texts = [&v](std::wstring* first, int count, int bracket, bool closed) {
        for (int i = 0; i < count; ++i)
            if (!v.Text(first[i], closed ? Closed(bracket + i) : Open(bracket + i)))
                return false;
        return true;
    };
    const auto ints = [&v](std::int32_t* first, int count, int bracket) {
        for (int i = 0; i < count; ++i)
            if (!v.I32(first[i], Closed(bracket + i)))
                return false;
        return true;
    };
    const auto floats = [&v](float* first, int count, int bracket) {
        for (int i = 0; i < count; ++i)
            if (!v.Float(first[i], Closed(bracket + i)))
                return false;
        return true;
    };
    const auto flags = [&v](bool* first, int count, int bracket) {
        for (int i = 0; i < count; ++i)
            if (!v.Flag(first[i], Closed(bracket + i)))
                return false;
        return true;
    };
    const auto flagsOneBracket = [&v](bool* first, int count, int bracket) {
        for (int i = 0; i < count; ++i)
            if (!v.Flag(first[i], Closed(bracket)))
                return false;
        return true;
    };
    const auto date = [&v](QDate& value, int bracket) {
        return v.Date(value, Closed(bracket), Closed(bracket + 1), Closed(bracket + 2));
    };

    // Passport part.
    if (!texts(c.fullName.data(), 3, 1, true) || !v.I32(c.sex, Closed(4)) || !date(c.birthDate, 5)
        || !v.Text(c.registrationAddress[0], Closed(8)) || !texts(&c.registrationAddress[1], 7, 8, true))
        return false;
    if (!v.I32(c.locality, Closed(15)) || !v.I32(c.maritalStatus, Closed(16)) || !v.I32(c.education, Closed(17))
        || !v.I32(c.employment, Closed(18)))
        return false;
    if (!v.Text(c.workplace, Closed(19)) || !texts(c.insurancePolicy.data(), 2, 20, true)
        || !v.Text(c.insuranceAccountNumber, Closed(22)) || !v.Text(c.insurerName, Closed(23))
        || !texts(c.identityDocument.data(), 2, 24, true) || !v.Text(c.identityDocument[2], Open(26)))
        return false;
    if (!v.I32(c.paymentKind, Closed(27)) || !v.Text(c.benefitCategoryCode, Open(28))
        || !v.Text(c.passportText, Open(29)) || !v.I32(c.passportValue, Closed(30))
        || !v.Flag(c.referred, Closed(31)) || !v.Text(c.referralDiagnosis, Open(32))
        || !v.Text(c.referralComplications, Open(33)) || !v.I32(c.referralDiagnosisCode, Closed(34)))
        return false;

    // Complaints and history.
    if (!v.Flag(c.aestheticComplaints, Closed(35)) || !v.Flag(c.morphologicalComplaints, Closed(36))
        || !flags(c.functionalComplaints.data(), 11, 37) || !v.Text(c.functionalComplaintsOther, Open(48))
        || !v.Text(c.functionalComplaintsText, Open(49)))
        return false;
    if (!v.I32(c.motherHealthTrimester, Closed(50)) || !v.I32(c.birthTerm, Closed(51))
        || !ints(c.feeding.data(), 2, 52) || !v.I32(c.firstEruption, Closed(54))
        || !v.I32(c.incisorChange, Closed(55)))
        return false;
    if (!flags(c.badHabits.data(), 6, 56) || !flags(c.familyAnomalies.data(), 5, 62)
        || !flags(c.pastDiseases.data(), 14, 67) || !v.Text(c.pastDiseasesText, "(80.1")
        || !flags(&c.pastDiseases[14], 7, 81) || !v.Text(c.pastDiseasesOther, Open(92))
        || !v.Flag(c.previousTreatment, Closed(88)) || !v.I32(c.previousTreatmentDuration, Closed(89))
        || !v.I32(c.previousApplianceKind, Closed(90)))
        return false;
    // The medical history questionnaire: answers and texts interleaved ('I' answer, 'T' text).
    {
        static const char pattern[] = "ITITIITIITITIIIIIIIIIITITITIIIITIIIT";
        static const int brackets[] = { 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106,
            107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 122 };
        int answer = 0;
        int text = 0;
        for (int i = 0; pattern[i]; ++i) {
            const bool ok = pattern[i] == 'I' ? v.I32(c.medicalHistoryAnswers[answer++], Closed(brackets[i]))
                                              : v.Text(c.medicalHistoryTexts[text++], Open(brackets[i]));
            if (!ok)
                return false;
        }
    }

    // Face and mouth.
    if (!v.Picture(c.facePhotoFront, false) || !v.I32(c.faceWidth, Closed(129))
        || !ints(c.faceHeight.data(), 3, 130) || !v.I32(c.faceSymmetric, Closed(133))
        || !v.I32(c.chinShift, Closed(134)) || !v.I32(c.mentalFold, Closed(135))
        || !v.I32(c.lipsClosed, Closed(136)) || !v.I32(c.gummySmile, Closed(137)))
        return false;
    if (!v.Picture(c.facePhotoProfile, true) || !v.I32(c.profileType, Closed(141))
        || !v.I32(c.upperLipPosition, Closed(142)) || !v.I32(c.lowerLipPosition, Closed(143))
        || !v.I32(c.chinPosition, Closed(144)))
        return false;
    if (!flagsOneBracket(c.upperLipFrenum.data(), 4, 145) || !flagsOneBracket(c.lowerLipFrenum.data(), 4, 146)
        || !flagsOneBracket(c.tongueFrenum.data(), 3, 147) || !v.I32(c.tongue, Closed(148))
        || !v.I32(c.oralVestibule, Closed(149)) || !flags(c.mucosa.data(), 7, 150)
        || !v.I32(c.dentitionStage, Closed(157)) || !v.I32(c.oralHygiene, Closed(158)))
        return false;
    // The anomaly table column by column.
    for (int column = 0; column < 16; ++column)
        for (int row = 0; row < 12; ++row)
            if (!v.I32(c.toothAnomalies[std::size_t(row)][std::size_t(column)], Closed(159 + row)))
                return false;

    // X-ray dates, occlusion marks, tooth formula and dentitions.
    if (!date(c.panoramicXrayDate, 171) || !v.I32(c.panoramicXrayAge, Closed(174)) || !date(c.lateralCephDate, 175)
        || !v.I32(c.lateralCephAge, Closed(174)) || !flags(c.occlusionMarks.data(), 6, 175))
        return false;
    {
        std::size_t at = 0;
        for (int group = 0; group < 52; ++group) {
            const std::string bracket = "(180." + std::to_string(group + 1);
            for (int i = 0; i < ToothFormulaTexts(group); ++i)
                if (!v.Text(c.toothFormula[at++], bracket))
                    return false;
        }
    }
    if (!floats(c.dentitionSizes.data(), 12, 181) || !v.Flag(c.dentitionFlag, Closed(193))
        || !ints(c.dentitionForm.data(), 2, 194) || !v.Flag(c.contactsNormal, Closed(196))
        || !v.Flag(c.upperDiastema, Closed(197)) || !v.Float(c.upperDiastemaWidth, Closed(198))
        || !v.Flag(c.lowerDiastema, Closed(199)) || !v.Float(c.lowerDiastemaWidth, Closed(200))
        || !flags(c.tremas.data(), 3, 201) || !flags(c.crowding.data(), 7, 204))
        return false;
    if (!v.Flag(c.sequenceKept, Closed(211)) || !v.Flag(c.sequenceBroken, Closed(212))
        || !v.Text(c.sequenceNote, Open(213)) || !v.Flag(c.symmetryKept, Closed(214))
        || !v.Flag(c.symmetryBroken, Closed(215)) || !v.Text(c.symmetryNote, Open(216)))
        return false;

    // Occlusion.
    if (!flags(c.molarOcclusion.data(), 6, 217) || !ints(c.molarContactOffset.data(), 2, 223)
        || !v.Flag(c.frontSagittalFlags[0], "(224.1)") || !v.Flag(c.frontSagittalFlags[1], "(224.2)")
        || !v.Float(c.frontSagittalValues[0], "(224.3)") || !v.Flag(c.frontSagittalFlags[2], "(224.4)")
        || !v.Flag(c.frontSagittalFlags[3], "(224.5)") || !v.Float(c.frontSagittalValues[1], "(224.6)"))
        return false;
    if (!flags(c.canineOcclusion.data(), 6, 225))
        return false;
    for (int i = 0; i < 5; ++i)
        if (!v.Flag(c.lateralSagittal[std::size_t(i)], "(230." + std::to_string(i + 1) + ")"))
            return false;
    if (!v.Flag(c.incisorContactFlags[0], Closed(231)) || !v.I32(c.incisorContactValues[0], Closed(232))
        || !v.Flag(c.incisorContactFlags[1], Closed(233)) || !v.Flag(c.incisorContactFlags[2], Closed(234))
        || !v.I32(c.incisorContactValues[1], Closed(235)) || !v.Flag(c.incisorContactFlags[3], Closed(236)))
        return false;
    if (!v.Flag(c.frontVerticalFlags[0], Closed(237)) || !ints(c.frontVerticalValues.data(), 2, 238)
        || !flags(&c.frontVerticalFlags[1], 7, 240) || !flags(c.lateralVertical.data(), 4, 247)
        || !flags(c.frontTransversalFlags.data(), 6, 251) || !ints(c.frontTransversalValues.data(), 2, 257)
        || !flags(c.lateralTransversal.data(), 8, 259))
        return false;

    // X-ray findings; the panoramic and lateral X-ray dates and ages come a second time.
    if (!date(c.panoramicXrayDate, 267) || !v.I32(c.panoramicXrayAge, Closed(270))
        || !flags(c.jawAsymmetry.data(), 4, 271) || !flags(c.cleft.data(), 6, 275)
        || !v.Flag(c.boneDestruction, Closed(281)) || !v.Text(c.boneDestructionTeeth, Open(282))
        || !v.Flag(c.septumAtrophy, Closed(283)) || !v.Text(c.septumAtrophyTeeth, Open(284))
        || !date(c.lateralCephDate, 285) || !v.I32(c.lateralCephAge, Closed(288))
        || !floats(c.lateralCephValues.data(), 36, 289))
        return false;
    if (!flags(c.softTissueProfileFlags.data(), 3, 325) || !floats(c.softTissueProfileValues.data(), 2, 328)
        || !flags(&c.softTissueProfileFlags[3], 3, 330) || !floats(&c.softTissueProfileValues[2], 3, 333)
        || !flags(c.occlusionMarks.data(), 6, 336))
        return false;
    if (id > kCardOldest)
        for (float& value : c.growthPrognosis)
            if (!v.Float(value, "(342_moreceph)"))
                return false;
    if (!floats(c.kAnalysis.data(), 7, 342) || !floats(c.occlusionHarmony.data(), 6, 349)
        || !date(c.frontalCephDate, 175))
        return false;

    // Functional tests and further methods.
    if (!v.I32(c.eschlerBittnerTest, Closed(355)) || !ints(c.ilyinaMarkosyanTests.data(), 2, 356)
        || !v.I32(c.lipTest, Closed(358)) || !floats(c.verticalGap.data(), 2, 359))
        return false;
    for (std::wstring& cell : c.emgTable)
        if (!v.Text(cell, Open(370)))
            return false;
    if (!texts(c.myotonometryTable.data(), 18, 387, false))
        return false;
    for (int i = 0; i < 6; ++i)
        if (!date(c.periotestDates[std::size_t(i)], 405 + 3 * i))
            return false;
    for (int i = 0; i < 72; ++i)
        if (!v.Text(c.periotestValues[std::size_t(i)], 423 + i == 467 ? Closed(467) : Open(423 + i)))
            return false;

    // Diagnosis, plans, consent and diary.
    if (!v.Text(c.additionalMethods, Open(495)) || !v.Text(c.additionalMethodsText2, Open(496))
        || !v.Text(c.mainDiagnosis, Open(497)) || !v.Text(c.mainDiagnosisText2, Open(498))
        || !v.Text(c.accompanyingDiseases, Open(499)) || !v.Text(c.accompanyingDiseasesText2, Open(500))
        || !v.I32(c.diagnosisCode, Closed(501)) || !v.Text(c.examinationPlan, Open(502))
        || !v.Text(c.treatmentPlan, Open(503)) || !v.DateTime(c.consentDateTime, 504)
        || !v.Flag(c.consentGiven, Closed(509)) || !v.Flag(c.consentRefused, Closed(509))
        || !flags(c.diaryMarks.data(), 48, 510))
        return false;
    for (std::wstring& text : c.extraTexts)
        if (!v.Text(text, Open(284)))
            return false;
    if (id < kCard)
        return true;
    return date(c.fillDate, 5);
}

class CardReader {
public:
    explicit CardReader(ChunkInput& in)
        : m_in(in)
    {
    }

    bool Text(std::wstring& value, const std::string& bracket) { return m_in.ReadText(value) || Fail(bracket); }
    bool I32(std::int32_t& value, const std::string& bracket) { return m_in.ReadI32(value) || Fail(bracket); }
    bool Float(float& value, const std::string& bracket) { return m_in.ReadFloat(value) || Fail(bracket); }
    bool Flag(bool& value, const std::string& bracket) { return m_in.ReadFlagByte(value) || Fail(bracket); }
    // Day, month, year; an impossible combination is a null date.
    bool Date(QDate& value, const std::string& day, const std::string& month, const std::string& year)
    {
        std::int32_t d = 0;
        std::int32_t m = 0;
        std::int32_t y = 0;
        if (!I32(d, day) || !I32(m, month) || !I32(y, year))
            return false;
        value = QDate(y, m, d);
        return true;
    }
    // Day, month, year, hour, minute, second of a local date and time.
    bool DateTime(QDateTime& value, int bracket)
    {
        std::int32_t parts[6] = {};
        for (int i = 0; i < 6; ++i)
            if (!I32(parts[i], Closed(bracket + i)))
                return false;
        value = QDateTime(QDate(parts[2], parts[1], parts[0]), QTime(parts[3], parts[4], parts[5], 0), Qt::LocalTime);
        return true;
    }
    // A byte count and that many bytes of an encoded picture; bytes that do not decode give a null image.
    bool Picture(QImage& value, bool profile)
    {
        std::uint32_t size = 0;
        // No test of its own: a failed count shows at the next read.
        (void)m_in.ReadU32(size);
        auto picture = std::make_unique<Images::InternalImage>(-1);
        if (size > m_in.GetRemaining()) {
            // Checked before anything is allocated for it.
            Utils::Log("Study::LoadRusianData read error %s", profile ? "(140)" : "(128)");
            return false;
        }
        if (!picture->Allocate(size, std::wstring(), std::wstring())) {
            Utils::Log("Study::LoadRusianData memory error %s", profile ? "(139)" : "(127)");
            return false;
        }
        if (size != 0 && !m_in.ReadBytes(picture->GetData().data(), size)) {
            Utils::Log("Study::LoadRusianData read error %s", profile ? "(140)" : "(128)");
            return false;
        }
        value = QImage();
        if (size == 0)
            return true;
        const std::string& data = picture->GetData();
        const QImage decoded = QImage::fromData(
            reinterpret_cast<const uchar*>(data.data()), static_cast<int>(data.size()));
        if (decoded.isNull())
            Utils::Log("InternalImage::GetImage decode error");
        else
            value = decoded.convertToFormat(QImage::Format_ARGB32);
        return true;
    }

private:
    bool Fail(const std::string& bracket)
    {
        Utils::Log("Study::LoadRusianData read error%s", bracket.c_str());
        return false;
    }

    ChunkInput& m_in;
};

class CardWriter {
public:
    explicit CardWriter(ChunkOutput& out)
        : m_out(out)
    {
    }

    bool Text(std::wstring& value, const std::string&)
    {
        m_out.WriteText(value);
        return true;
    }
    bool I32(std::int32_t& value, const std::string&)
    {
        m_out.WriteI32(value);
        return true;
    }
    bool Float(float& value, const std::string&)
    {
        m_out.WriteFloat(value);
        return true;
    }
    bool Flag(bool& value, const std::string&)
    {
        m_out.WriteFlagByte(value);
        return true;
    }
    bool Date(QDate& value, const std::string&, const std::string&, const std::string&)
    {
        StudyChunkEncoding::WriteDate(m_out, value);
        return true;
    }
    // Milliseconds are not kept; an invalid value is 0, 0, 0, -1, -1, -1.
    bool DateTime(QDateTime& value, int)
    {
        const bool valid = value.isValid();
        const QDate date = value.date();
        const QTime time = value.time();
        for (int part : { valid ? date.day() : 0, valid ? date.month() : 0, valid ? date.year() : 0,
                 valid ? time.hour() : -1, valid ? time.minute() : -1, valid ? time.second() : -1 })
            m_out.WriteI32(part);
        return true;
    }
    // Stored as JPEG; a null image is a zero count.
    bool Picture(QImage& value, bool)
    {
        QByteArray bytes;
        if (value.isNull()) {
            Utils::Log("InternalImage::LoadFromFile save to buffer error");
        } else {
            QBuffer buffer(&bytes);
            if (!buffer.open(QIODevice::WriteOnly) || !value.save(&buffer, "JPG")) {
                Utils::Log("InternalImage::LoadFromFile save to buffer error");
                bytes.clear();
            }
        }
        m_out.WriteU32(static_cast<std::uint32_t>(bytes.size()));
        m_out.WriteBytes(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        return true;
    }

private:
    ChunkOutput& m_out;
};

} // namespace

RusianData* Study::GetClinicalCard()
{
    Geometry::Geometry* first = GetGeometry(0);
    StudyModelRecords* records = first ? GetModelRecords(first) : nullptr;
    return records ? records->clinicalCard.get() : nullptr;
}

bool Study::LoadRusianData(ChunkInput& in, std::uint32_t id)
{
    if (!m_loadingModel)
        return false;
    // A file without model chunks has no listed model yet; its card goes to the model being loaded.
    Geometry::Geometry* target = m_models.empty() ? m_loadingModel.get() : m_models.front().get();
    StudyModelRecords* records = GetModelRecords(target);
    if (!records)
        return false;
    // Attached before reading: a failed read leaves the card filled up to the failing field.
    records->clinicalCard = std::make_unique<RusianData>();
    target->SetClinicalCard(records->clinicalCard.get());
    CardReader reader(in);
    return VisitCard(reader, *records->clinicalCard, id);
}

bool Study::SaveRusianData(std::ostream& out)
{
    // The card names the patient, which an upload without personal data must not carry.
    if (m_withoutPersonalData)
        return true;
    RusianData* card = GetClinicalCard();
    if (!card)
        return true;
    ChunkOutput chunk;
    CardWriter writer(chunk);
    VisitCard(writer, *card, kCard);
    return chunk.WriteChunk(out, kCard);
}

} // namespace Zelk::Studies
