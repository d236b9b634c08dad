// Brackets, their wire placement and offsets, attachment placements and motion appliances.
#include "zelk/studies/Study.h"

#include "zelk/brackets/Motion.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/ParametersFill.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/studies/StudyChunkEncoding.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/studies/StudyFieldWalk.h"
#include "zelk/studies/StudyModelAids.h"
#include "zelk/studies/StudyModelAppliances.h"
#include "zelk/studies/StudySceneFields.h"
#include "zelk/studies/StudyStoredObject.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/utils/Log.h"

#include <QCoreApplication>

#include <cmath>
#include <string>

namespace Zelk::Studies {

using Brackets::BracketSettings;
using StudyChunkEncoding::WriteObjectPoint;
using Utils::ChunkInput;
using Utils::ChunkOutput;

namespace {

// Fields 1 to 7 and 35 of a bracket record: kept apart because each reader places them itself.
struct HeldFields {
    // A record that ends before a held field leaves the default given here, so a record without
    // fields 5 to 7 loads with mode 0 and both angles 0.
    std::int32_t library = 0;
    std::int32_t type = 0;
    std::int32_t tork = 0;
    std::uint8_t accept = 0;
    std::uint8_t afterMode = 0;
    float aroundSagittal = 0.0f;
    float aroundAxial = 0.0f;
    // Stays 0 for records without fields 35 to 41, which is what makes FinishLoaded derive their
    // long axis.
    std::uint8_t toothMeasured = 0;
};

// The form changes only the wording of the log lines: which fields are read depends on
// RecordLayout alone.
enum class RecordForm { LabBracket, Attachment, Motion };

// Which fields a stored record holds.
struct RecordLayout {
    // The defaults describe the fullest record. Attachments and motion appliances are read with
    // them unchanged, and WriteRecord always writes that form.
    bool afterPositioning = true; // fields 5-9
    bool texts = true; // fields 31-32 (with 20-30)
    bool distanceToPrevious = true; // field 33
    bool angulationAfter = true; // field 34
    bool measured = true; // fields 35-41
};

// Maps the chunk id to the fields its records hold, each later id adding to the earlier ones. For
// example, 0x959 has fields 5 to 9 but stops after the texts, while 0x1020 also has the distance
// and the angulation but not the measured fields.
RecordLayout LayoutOfLabBracket(std::uint32_t id)
{
    RecordLayout layout;
    layout.afterPositioning = id != 0x958;
    layout.distanceToPrevious = id >= 0x95A;
    layout.angulationAfter = id >= 0x1020;
    layout.measured = id >= 0x1021;
    return layout;
}

// Reads one bracket record; every failure logs the line of its field once.
class RecordReader {
public:
    // Keeps a reference to the input, so the input must outlive the reader. Attachment records log
    // under the same prefix as tooth brackets.
    RecordReader(ChunkInput& in, RecordForm form)
        : m_in(in)
        , m_form(form)
        , m_prefix(form == RecordForm::Motion ? "Study::LoadChunkMOTION" : "Study::LoadChunkLAB_BRACKET")
    {
    }

    // Reads the fields strictly in stored order, because the record has no tags or lengths to
    // resynchronise on. Values go into settings as they arrive, so a failed read leaves it partly
    // filled; a caller that needs all or nothing must pass a copy. The held fields go only to
    // held, and the caller has to move them into the settings afterwards.
    bool Read(const RecordLayout& layout, HeldFields& held, BracketSettings& settings)
    {
        if (!I32(held.library, "Library error(1)") || !I32(held.type, "Bracket NR error(1)")
            || !I32(held.tork, "Tork error(1)") || !Byte(held.accept, "Accept error(1)"))
            return false;
        // When these fields are absent nothing is consumed, and the offset and points in settings
        // keep what the caller put there.
        if (layout.afterPositioning) {
            if (!Byte(held.afterMode, "AfterMode error(1)") || !Float(held.aroundSagittal, "ValueAroundSagittal error(1)")
                || !Float(held.aroundAxial, "ValueAroundAxial error(1)")
                || !Float(settings.offsetAfterPositioning, "Offset error(1)"))
                return false;
            // These points log the same codes, 22 to 26, as the position points further down, so
            // the code alone does not tell which of the two groups failed.
            for (auto& point : settings.afterPositioningPoints)
                if (!Picked(point, 22, 23, 24, 25, 26))
                    return false;
        }
        for (auto& point : settings.referencePoints)
            if (!Picked(point, 2, 3, 4, 5, 6))
                return false;
        for (bool& set : settings.referencePointSet)
            if (!Flag(set, "error(7)"))
                return false;
        if (!Float(settings.mesialDistalCenter, "error(8)") || !Float(settings.frontBackCenter, "error(9)")
            || !Float(settings.bracketOffset, "error(10)") || !Float(settings.angulation, "error(11)")
            || !Flag(settings.use, "error(12)") || !Flag(settings.positioned, "error(13)")
            || !Flag(settings.onWire, "error(14)") || !Byte(settings.extraFlag, "error(15)")
            || !Float(settings.wireValue, "error(16)") || !Float(settings.wirePoint.x, "error(17)")
            || !Float(settings.wirePoint.y, "error(18)") || !Float(settings.wirePoint.z, "error(19)")
            || !U32(settings.placementValue1, "error(20)") || !U32(settings.placementValue2, "error(21)"))
            return false;
        for (auto& point : settings.positionPoints)
            if (!Picked(point, 22, 23, 24, 25, 26))
                return false;
        for (auto& point : settings.axisGuidePoints)
            if (!Picked(point, 27, 28, 29, 30, 31))
                return false;
        for (auto& point : settings.axisPoints)
            if (!Picked(point, 32, 23, 33, 34, 35))
                return false;
        if (!Flag(settings.axisOrder, "error(35a)") || !Float(settings.placementValue3, "error(36)")
            || !Flag(settings.placementFlag, "error(37)") || !U32(settings.placementValue4, "error(38)")
            || !Text(settings.firstText, "error(39)") || !Text(settings.secondText, "error(40)"))
            return false;
        if (layout.distanceToPrevious && !Float(settings.distanceToPrevious, "error(41)"))
            return false;
        if (layout.angulationAfter && !Float(settings.angulationAfterPositioning, "error(42)"))
            return false;
        // Older records end here. Reading on would take bytes beyond the record, so the measured
        // points keep the values the caller supplied.
        if (!layout.measured)
            return true;
        const bool attachment = m_form == RecordForm::Attachment;
        // Outside attachments this one text also serves the set bytes of all the points below, so
        // those failures share a single log line.
        const char* flagText = attachment ? "error(43)" : "AfterMode error(43)";
        if (!Byte(held.toothMeasured, flagText))
            return false;
        // The codes count up from the first one: x, y and z log 44, 45 and 46, and an attachment's
        // set byte then logs 47.
        for (int i = 0; i < 2; ++i)
            if (!Coordinates(settings.longAxisPoints[i], 44)
                || !Byte(settings.longAxisPointSet[i], attachment ? "error(47)" : flagText))
                return false;
        // An attachment logs 48 to 50 for the coordinates here and 51 for the set byte; the other
        // forms reuse 44 to 46.
        for (int i = 0; i < 4; ++i)
            if (!Coordinates(settings.measurementPoints[i], attachment ? 48 : 44)
                || !Byte(settings.measurementPointSet[i], attachment ? "error(51)" : flagText))
                return false;
        return true;
    }

    // Public because attachment records have up to two more bytes after the common fields. Reading
    // them through the same reader keeps its prefix and its rule of one log line per record.
    bool Byte(std::uint8_t& value, const char* what) { return Check(m_in.ReadU8(value), what); }
    bool Fail(const char* what) { return Check(false, what); }

private:
    // A failure sticks: m_ok never returns to true, so every later call returns false even if its
    // own read succeeded, and only the first failure is logged.
    bool Check(bool ok, const char* what)
    {
        if (!ok && m_ok)
            Utils::Log("%s read %s", m_prefix, what);
        m_ok = m_ok && ok;
        return m_ok;
    }
    // Testing m_ok first means that after a failure the read is not attempted and no further input
    // is consumed. The three helpers below do the same.
    bool I32(std::int32_t& value, const char* what) { return m_ok && Check(m_in.ReadI32(value), what); }
    bool U32(std::uint32_t& value, const char* what) { return m_ok && Check(m_in.ReadU32(value), what); }
    bool Float(float& value, const char* what) { return m_ok && Check(m_in.ReadFloat(value), what); }
    bool Text(std::wstring& value, const char* what) { return m_ok && Check(m_in.ReadText(value), what); }
    // Any non-zero byte is true here.
    bool Flag(bool& value, const char* what)
    {
        // Read into a byte first, so that value is left untouched when the read fails.
        std::uint8_t byte = 0;
        if (!Byte(byte, what))
            return false;
        value = byte != 0;
        return true;
    }
    // Turns a number into the log text, so 44 becomes "error(44)". The read has already happened
    // when this is entered, because it is evaluated as the argument.
    bool Numbered(bool ok, int code)
    {
        const std::string what = "error(" + std::to_string(code) + ")";
        return Check(ok, what.c_str());
    }
    // The && chain stops at the first coordinate that fails, so the code logged is that of the
    // missing coordinate and the later ones stay unchanged.
    bool Coordinates(Math::Point& point, int firstCode)
    {
        return Numbered(m_in.ReadFloat(point.x), firstCode) && Numbered(m_in.ReadFloat(point.y), firstCode + 1)
            && Numbered(m_in.ReadFloat(point.z), firstCode + 2);
    }
    // A picked point is stored as three floats followed by two 32-bit integers. The coordinates
    // are written straight into the point, but the object type and element index are set only once
    // all five values have been read.
    bool Picked(Math::GeometryObjectPoint& point, int x, int y, int z, int type, int element)
    {
        std::int32_t objectType = 0;
        std::int32_t elementIndex = 0;
        if (!Numbered(m_in.ReadFloat(point.position.x), x) || !Numbered(m_in.ReadFloat(point.position.y), y)
            || !Numbered(m_in.ReadFloat(point.position.z), z) || !Numbered(m_in.ReadI32(objectType), type)
            || !Numbered(m_in.ReadI32(elementIndex), element))
            return false;
        point.objectType = objectType;
        point.elementIndex = elementIndex;
        return true;
    }

    ChunkInput& m_in;
    RecordForm m_form;
    const char* m_prefix;
    // Belongs to one record: each record needs a new reader, or an earlier failure would reject
    // it.
    bool m_ok = true;
};

// Fields 1 to 41; tork and the after-positioning byte as the caller gives them.
void WriteRecord(ChunkOutput& out, const BracketSettings& settings, std::int32_t tork, std::uint8_t afterMode)
{
    // The order and width of every write must match RecordReader::Read with a default
    // RecordLayout. Nothing in the record marks a field's place, so a field added, dropped or
    // moved on one side shifts everything after it.
    out.WriteI32(settings.library);
    out.WriteI32(settings.type);
    out.WriteI32(tork);
    out.WriteU8(settings.accept);
    out.WriteU8(afterMode);
    out.WriteFloat(settings.aroundSagittal);
    out.WriteFloat(settings.aroundAxial);
    out.WriteFloat(settings.offsetAfterPositioning);
    for (const auto& point : settings.afterPositioningPoints)
        WriteObjectPoint(out, point);
    for (const auto& point : settings.referencePoints)
        WriteObjectPoint(out, point);
    for (bool set : settings.referencePointSet)
        out.WriteFlagByte(set);
    out.WriteFloat(settings.mesialDistalCenter);
    out.WriteFloat(settings.frontBackCenter);
    out.WriteFloat(settings.bracketOffset);
    out.WriteFloat(settings.angulation);
    out.WriteFlagByte(settings.use);
    out.WriteFlagByte(settings.positioned);
    out.WriteFlagByte(settings.onWire);
    // Written as the raw byte, since it is also read as one; the flags around it are bools and are
    // read back as true for any non-zero byte.
    out.WriteU8(settings.extraFlag);
    out.WriteFloat(settings.wireValue);
    out.WritePoint(settings.wirePoint);
    out.WriteU32(settings.placementValue1);
    out.WriteU32(settings.placementValue2);
    for (const auto& point : settings.positionPoints)
        WriteObjectPoint(out, point);
    for (const auto& point : settings.axisGuidePoints)
        WriteObjectPoint(out, point);
    for (const auto& point : settings.axisPoints)
        WriteObjectPoint(out, point);
    out.WriteFlagByte(settings.axisOrder);
    out.WriteFloat(settings.placementValue3);
    out.WriteFlagByte(settings.placementFlag);
    out.WriteU32(settings.placementValue4);
    out.WriteText(settings.firstText);
    out.WriteText(settings.secondText);
    // Fields 33 to 41 are written without condition, so the chunk id used for saving must be one
    // whose layout includes them all.
    out.WriteFloat(settings.distanceToPrevious);
    out.WriteFloat(settings.angulationAfterPositioning);
    out.WriteU8(settings.toothMeasured);
    // The set markers are bytes on both sides, so a value other than 0 or 1 survives loading and
    // saving.
    for (int i = 0; i < 2; ++i) {
        out.WritePoint(settings.longAxisPoints[i]);
        out.WriteU8(settings.longAxisPointSet[i]);
    }
    for (int i = 0; i < 4; ++i) {
        out.WritePoint(settings.measurementPoints[i]);
        out.WriteU8(settings.measurementPointSet[i]);
    }
}

// Fields 8 to 30 and 36 to 41: what a bracket and the motion appliance of its tooth share.
void CopySharedFields(const BracketSettings& from, BracketSettings& to)
{
    // Copies everything and then puts back what is the target's own, so a field newly added to
    // BracketSettings is shared unless it is also restored here. The old values must be taken
    // before the assignment overwrites them.
    const BracketSettings kept = to;
    to = from;
    to.library = kept.library;
    to.type = kept.type;
    to.tork = kept.tork;
    to.accept = kept.accept;
    to.afterPositioningMode = kept.afterPositioningMode;
    to.aroundSagittal = kept.aroundSagittal;
    to.aroundAxial = kept.aroundAxial;
    to.firstText = kept.firstText;
    to.secondText = kept.secondText;
    to.distanceToPrevious = kept.distanceToPrevious;
    to.angulationAfterPositioning = kept.angulationAfterPositioning;
    to.toothMeasured = kept.toothMeasured;
    // This value and the two offsets below are not part of the bracket record; they arrive in
    // chunks of their own, so the source has nothing loaded to share yet.
    to.slotPlay = kept.slotPlay;
    to.offsetUpDownAfterPositioning = kept.offsetUpDownAfterPositioning;
    to.offsetLeftRightAfterPositioning = kept.offsetLeftRightAfterPositioning;
    // The motion fields come from the tail of the motion chunk and have no counterpart in a
    // bracket record.
    to.motionKind = kept.motionKind;
    to.motionOption1 = kept.motionOption1;
    to.motionOption2 = kept.motionOption2;
    to.motionValue1 = kept.motionValue1;
    to.motionValue2 = kept.motionValue2;
}

// The display and derived points every bracket-like record gets after loading.
void FinishLoaded(BracketSettings& settings, const HeldFields& held, bool open, std::uint8_t accept)
{
    // Both texts have to be read to reach the fields behind them, but they are not kept: brackets
    // and motion appliances come out of loading with empty texts. Attachments do not pass through
    // here and keep theirs.
    settings.firstText.clear();
    settings.secondText.clear();
    settings.aroundSagittal = held.aroundSagittal;
    settings.aroundAxial = held.aroundAxial;
    settings.ApplyLoadedDisplay(held.afterMode, open);
    // Assigned after the display has been applied, so the caller's value is the one that stands.
    // It is a separate argument because the appliance made from a bracket takes 0 instead of the
    // stored byte.
    settings.accept = accept;
    settings.toothMeasured = held.toothMeasured;
    // Zero means either a stored zero or a record too old to hold the field. In both cases the
    // long axis is derived from the position points; otherwise the points read from the record
    // stand. The test therefore needs toothMeasured to be assigned first.
    if (settings.toothMeasured == 0)
        settings.SetLongAxisFromPositionPoints();
    settings.DropIncompleteReferencePoints();
}

// Bytes one attachment record takes in a kAttachmentBrackets2510 chunk, used to limit the stored
// count to what the payload can hold.
constexpr std::size_t kAttachmentRecord2510 = 544;

// Farther from the origin than any scan reaches, in millimetres.
constexpr float kModelReach = 10000.0f;

// Tests each axis separately and includes the limit, so (10000, 10000, 10000) passes although it
// lies farther than 10000 from the origin. A NaN makes every comparison false and an infinity
// exceeds the limit, so neither passes.
bool IsWithinModelReach(const Math::Point& point)
{
    return std::fabs(point.x) <= kModelReach && std::fabs(point.y) <= kModelReach && std::fabs(point.z) <= kModelReach;
}

// Loading and saving share this one field list, with the reader or the writer as io, so their
// order cannot drift apart. Changing the list changes the stored format in both directions.
template <class Block, class Io>
bool WalkBracketsOnWireChunk(Block& p, Io& io)
{
    return KeepFields<StudySceneFields::FirstWireCollisionCheck, StudySceneFields::BracketsOnWires>(io, p);
}

} // namespace

// The result points into the model's aids and is not owned by the caller. It is null when there
// are no aids, and the attachment load and save depend on that as their only guard before they
// dereference m_loadingModel.
StudyModelAppliances* Study::GetModelAppliances(const Geometry::Geometry* model)
{
    StudyModelAids* aids = GetModelAids(model);
    return aids ? &aids->appliances : nullptr;
}

// Handles one tooth per chunk and builds two objects from the same record: the tooth's bracket
// and, for first molars, the motion appliance that a later motion chunk fills in.
bool Study::LoadChunkLAB_BRACKET(ChunkInput& in, std::uint32_t id)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    std::uint32_t toothIndex = 0;
    if (!in.ReadU32(toothIndex)) {
        Utils::Log("Study::LoadChunkLAB_BRACKET read error(1)");
        return false;
    }
    const int tooth = static_cast<int>(toothIndex);
    auto bracket = std::make_unique<Brackets::ToothBracket>(BracketsOf(m_loadingModel.get()), tooth, 0);
    auto motion = std::make_unique<Brackets::Motion>(BracketsOf(m_loadingModel.get()), tooth, 0);
    HeldFields held;
    // Reading goes into a copy of the new bracket's settings. Fields missing from an older record
    // thus keep the bracket's initial values, and the untouched record is still available for the
    // motion appliance below.
    BracketSettings record = bracket->GetSettings();
    RecordReader reader(in, RecordForm::LabBracket);
    if (!reader.Read(LayoutOfLabBracket(id), held, record))
        return false;

    BracketSettings& settings = bracket->GetSettings();
    // The whole record is assigned first and the held values after it; the other way round, the
    // assignment would overwrite them.
    settings = record;
    settings.library = held.library;
    settings.type = held.type;
    settings.tork = held.tork;
    // The display is opened only when the accept byte is 0.
    FinishLoaded(settings, held, held.accept == 0, held.accept);

    BracketSettings& motionSettings = motion->GetSettings();
    // Copies from the record as read, not from the bracket's settings, so whatever FinishLoaded
    // did to the bracket is not carried over. The library, type and tork stay those of the newly
    // made appliance.
    CopySharedFields(record, motionSettings);
    // Has to follow the copy, which brings along the bracket's own use flag.
    motionSettings.use = true;
    // The appliance starts open and with accept 0 whatever the record says, but it takes the
    // record's angles, mode and measured byte.
    FinishLoaded(motionSettings, held, true, 0);

    // The first record of a tooth stands.
    if (!AppliancesOf(*model).GetToothBracket(tooth))
        AppliancesOf(*model).SetToothBracket(tooth, std::move(bracket));
    // For any other tooth the appliance is dropped on return. This does not depend on whether the
    // bracket above was stored or an earlier one was already there.
    if (Brackets::Motion::IsFirstMolarIndex(tooth))
        AppliancesOf(*model).AddToothMotion(tooth, std::move(motion));
    return true;
}

bool Study::LoadChunkLAB_BRACKET_PLAYSLOT(ChunkInput& in)
{
    if (!m_loadingModel)
        return false;
    std::uint32_t tooth = 0;
    if (!in.ReadU32(tooth)) {
        Utils::Log("Study::LoadChunkLAB_BRACKET_PLAYSLOT read error(1)");
        return false;
    }
    Brackets::ToothBracket* bracket = AppliancesOf(*m_loadingModel).GetToothBracket(static_cast<int>(tooth));
    // The play belongs to a bracket that must already be loaded. A missing one is a failure here,
    // whereas the offsets and slot chunks pass over a tooth without a bracket.
    if (!bracket)
        return false;
    if (!in.ReadFloat(bracket->GetSettings().slotPlay)) {
        Utils::Log("Study::LoadChunkLAB_BRACKET_PLAYSLOT read error(2)");
        return false;
    }
    return true;
}

bool Study::LoadChunkLAB_BRACKET_OFFSETS(ChunkInput& in)
{
    if (!m_loadingModel)
        return false;
    std::uint32_t tooth = 0;
    // Both values are read before either is stored, so a bracket never gets one new offset beside
    // an old one.
    float upDown = 0.0f;
    float leftRight = 0.0f;
    // A short payload leaves the offsets as they were; the load goes on.
    if (!in.ReadU32(tooth) || !in.ReadFloat(upDown) || !in.ReadFloat(leftRight))
        return true;
    if (Brackets::ToothBracket* bracket
        = AppliancesOf(*m_loadingModel).GetToothBracket(static_cast<int>(tooth))) {
        bracket->GetSettings().offsetUpDownAfterPositioning = upDown;
        bracket->GetSettings().offsetLeftRightAfterPositioning = leftRight;
    }
    return true;
}

bool Study::LoadChunkLAB_BRACKET_SLOT(ChunkInput& in)
{
    if (!m_loadingModel)
        return false;
    std::uint32_t tooth = 0;
    Math::Point slot;
    float distanceToEdge = 0.0f;
    if (!in.ReadU32(tooth) || !in.ReadFloat(slot.x) || !in.ReadFloat(slot.y) || !in.ReadFloat(slot.z)
        || !in.ReadFloat(distanceToEdge)) {
        Utils::Log("Study::LoadChunkLAB_BRACKET_SLOT read error(1)");
        return false;
    }
    // A seat no model can hold is damage: kept, it would be drawn, listed and saved back as it came.
    if (!IsWithinModelReach(slot) || !(std::fabs(distanceToEdge) <= kModelReach)) {
        // The distance test is written as a negated <= so that NaN ends up here too; a plain >
        // would be false for NaN and let it through.
        Utils::Log("Study::LoadChunkLAB_BRACKET_SLOT tooth %u slot point (%g, %g, %g) or distance to the edge %g is "
                   "not finite or lies beyond any model",
            tooth, double(slot.x), double(slot.y), double(slot.z), double(distanceToEdge));
        // Besides the log line, the reason is kept as translated text in m_chunkDamage; returning
        // false then makes the dispatcher report -1.
        m_chunkDamage = QCoreApplication::translate("Study", "a bracket's slot point is not a position on a model")
                            .toStdWString();
        return false;
    }
    if (Brackets::ToothBracket* bracket = AppliancesOf(*m_loadingModel).GetToothBracket(static_cast<int>(tooth)))
        bracket->SetSavedSlot(slot, distanceToEdge);
    return true;
}

bool Study::LoadChunkBRACKETSONWIRE(ChunkInput& in)
{
    if (!m_loadingModel)
        return false;
    Geometry::ParametersFill fill(*m_loadingModel);
    FieldWalkReader reader(in, "Study::LoadChunkBRACKETSONWIRE read error");
    return WalkBracketsOnWireChunk(fill.Block(), reader);
}

bool Study::LoadChunkIPA(ChunkInput& in)
{
    if (!m_loadingModel)
        return false;
    std::int32_t ipa = 0;
    if (!in.ReadI32(ipa)) {
        Utils::Log("Study::LoadChunkIPA read error(1)");
        return false;
    }
    // Stored as signed but held as unsigned. The bits are kept both ways: a stored -1 is held as
    // 4294967295 and is saved as -1 again.
    RecordsOf(*m_loadingModel).SetIpaValue(static_cast<std::uint32_t>(ipa));
    return true;
}

// Reads a count and then that many records, each led by the type of its object. Records already
// stored remain if a later one fails.
bool Study::LoadChunkATTACHMENT_BRACKETS(ChunkInput& in, std::uint32_t id)
{
    StudyModelAppliances* appliances = GetModelAppliances(m_loadingModel.get());
    if (!appliances)
        return false;
    std::uint32_t count = 0;
    if (!in.ReadU32(count)) {
        Utils::Log("Study::LoadChunkLAB_BRACKET read error(1)");
        return false;
    }
    // Too short for even one record: passed over whole.
    if (count > 0 && in.GetSize() < 100)
        return true;
    // Trims a count larger than the payload can hold. With a count of 3 in a chunk of 1092 bytes,
    // 3 * 544 + 4 = 1636 is too much, so (1092 - 4) / 544 = 2 records are read. The product is
    // formed in 64 bits because a large count would wrap in 32. For the other ids, a count that is
    // too high ends in a read error.
    if (id == StudyChunkIds::kAttachmentBrackets2510 && std::uint64_t(count) * kAttachmentRecord2510 + 4 > in.GetSize())
        count = static_cast<std::uint32_t>((in.GetSize() - 4) / kAttachmentRecord2510);
    // Later ids append one byte each to the record: first the lingual byte, then the free movement
    // byte. The comparisons rely on the ids rising with each addition.
    const bool lingual = id >= StudyChunkIds::kAttachmentBrackets2510;
    const bool freeMovement = id >= StudyChunkIds::kAttachmentBrackets;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::int32_t type = 0;
        if (!in.ReadI32(type)) {
            Utils::Log("Study::LoadChunkLAB_BRACKET read error(1)");
            return false;
        }
        Geometry::GeometryObject* object = ItemsOf(*m_loadingModel).GetGeometryObjectOfType(type);
        // The starting state is chosen in rising priority: an empty placement, the one already
        // stored for this type, then the bracket of the tooth. It decides whatever the record does
        // not hold, such as the slot play and the offsets. For type -162, the division by -10
        // drops the fraction and gives tooth type 16.
        Brackets::ToothBracket placement;
        const auto existing = appliances->attachmentPlacements.find(type);
        if (existing != appliances->attachmentPlacements.end())
            placement = existing->second;
        // An attachment of tooth type T has the type -(10 T + k).
        if (const Brackets::ToothBracket* toothBracket
            = AppliancesOf(*m_loadingModel)
                  .GetToothBracket(Geometry::GetToothIndexOfType(static_cast<unsigned>(type / -10))))
            placement = *toothBracket;
        // Comes after both possible assignments, since each replaces the whole placement.
        placement.SetGeometry(BracketsOf(m_loadingModel.get()));
        HeldFields held;
        RecordReader reader(in, RecordForm::Attachment);
        // Starting from the placement's own values means a record without these bytes sets back
        // what was already there.
        std::uint8_t lingualByte = placement.GetLingual();
        std::uint8_t freeByte = placement.GetAllowFreeMovement();
        // Everything is read before the object is checked, because the next record begins only
        // after the last byte of this one. The placement is still a local copy, so a failure
        // leaves the stored entry for this type unchanged.
        if (!reader.Read(RecordLayout(), held, placement.GetSettings())
            || (lingual && !reader.Byte(lingualByte, "error(52)"))
            || (freeMovement && !reader.Byte(freeByte, "error(52)")))
            return false;
        // A record for an object the model does not have is read past.
        if (!object)
            continue;
        // The held fields are set directly instead of through FinishLoaded: the texts stay, and no
        // long axis is derived when toothMeasured is 0.
        BracketSettings& settings = placement.GetSettings();
        settings.library = held.library;
        settings.type = held.type;
        settings.tork = held.tork;
        settings.aroundSagittal = held.aroundSagittal;
        settings.aroundAxial = held.aroundAxial;
        settings.accept = held.accept;
        settings.afterPositioningMode = held.afterMode;
        settings.toothMeasured = held.toothMeasured;
        placement.SetLingual(lingualByte);
        placement.SetAllowFreeMovement(freeByte);
        // The free movement setting lives both in the object's parameters and in the placement, so
        // both are set here. Saving takes it from the placement.
        object->GetObjectParameters().bracket.allowFreeMovement = freeByte != 0;
        // A later record with the same type replaces the earlier one.
        appliances->attachmentPlacements[type] = placement;
    }
    return true;
}

bool Study::LoadChunkMOTION(ChunkInput& in)
{
    if (!m_loadingModel)
        return false;
    std::uint32_t toothIndex = 0;
    if (!in.ReadU32(toothIndex)) {
        Utils::Log("Study::LoadChunkMOTION read error(1)");
        return false;
    }
    // The appliance is not created here. It must already exist, normally from the bracket chunk of
    // the same first molar, so that chunk has to come earlier in the stream.
    Brackets::Motion* motion = AppliancesOf(*m_loadingModel).GetToothMotion(static_cast<int>(toothIndex));
    if (!motion) {
        Utils::Log("Study::LoadChunkMOTION read error(0)");
        return false;
    }
    BracketSettings& settings = motion->GetSettings();
    HeldFields held;
    held.library = 3;
    held.type = static_cast<std::int32_t>(toothIndex);
    RecordReader reader(in, RecordForm::Motion);
    // Reads into the live settings, so the fields that arrived before a failure stay in the
    // appliance.
    if (!reader.Read(RecordLayout(), held, settings))
        return false;
    // Set after the read, because the record has a use flag of its own that may be zero.
    settings.use = true;
    // Read without a check: a short payload only leaves the rest as it was.
    (void)(in.ReadI32(settings.motionKind) && in.ReadU8(settings.motionOption1) && in.ReadU8(settings.motionOption2)
        && in.ReadFloat(settings.motionValue1) && in.ReadFloat(settings.motionValue2));
    settings.library = held.library;
    settings.type = held.type;
    settings.tork = held.tork;
    // Unlike the appliance as first made from a bracket, this one takes its accept byte, and with
    // it the open state, from the record.
    FinishLoaded(settings, held, held.accept == 0, held.accept);
    return true;
}

bool Study::SaveChunkLabBrackets(std::ostream& out)
{
    // No model means there is nothing to write, which counts as success so that the chain of saves
    // goes on. The other save methods here do the same.
    if (!m_loadingModel)
        return true;
    for (const int tooth : AppliancesOf(*m_loadingModel).GetToothBracketIndices()) {
        const Brackets::ToothBracket& bracket = *AppliancesOf(*m_loadingModel).GetToothBracket(tooth);
        const BracketSettings& settings = bracket.GetSettings();
        // Each tooth gets four chunks, each starting with the tooth index because they are loaded
        // independently of one another.
        ChunkOutput record;
        record.WriteU32(static_cast<std::uint32_t>(tooth));
        WriteRecord(record, settings, settings.tork, settings.afterPositioningMode);
        ChunkOutput offsets;
        offsets.WriteU32(static_cast<std::uint32_t>(tooth));
        offsets.WriteFloat(settings.offsetUpDownAfterPositioning);
        offsets.WriteFloat(settings.offsetLeftRightAfterPositioning);
        ChunkOutput slot;
        slot.WriteU32(static_cast<std::uint32_t>(tooth));
        slot.WriteFloat(settings.slotPlay);
        ChunkOutput seat;
        seat.WriteU32(static_cast<std::uint32_t>(tooth));
        seat.WritePoint(bracket.GetSlotPoint());
        seat.WriteFloat(bracket.GetSlotDistanceToEdge());
        // The bracket chunk must go first: on loading, the play chunk fails without a bracket, and
        // the offsets and the slot point would be passed over.
        if (!record.WriteChunk(out, StudyChunkIds::kLabBracket) || !offsets.WriteChunk(out, StudyChunkIds::kLabBracketOffsets)
            || !slot.WriteChunk(out, StudyChunkIds::kLabBracketPlaySlot)
            || !seat.WriteChunk(out, StudyChunkIds::kLabBracketSlot))
            return false;
    }
    return true;
}

bool Study::SaveChunkBracketsOnWire(std::ostream& out)
{
    if (!m_loadingModel)
        return true;
    return WriteWalkedChunk(out, StudyChunkIds::kBracketsOnWire, [&](auto& io) {
        return WalkBracketsOnWireChunk(ParametersOf(*m_loadingModel).GetParameters(), io);
    });
}

bool Study::SaveChunkIPA(std::ostream& out)
{
    if (!m_loadingModel)
        return true;
    ChunkOutput chunk;
    chunk.WriteI32(static_cast<std::int32_t>(RecordsOf(*m_loadingModel).GetIpaValue()));
    return chunk.WriteChunk(out, StudyChunkIds::kIpa);
}

bool Study::SaveChunkAttachmentBrackets(std::ostream& out)
{
    StudyModelAppliances* appliances = GetModelAppliances(m_loadingModel.get());
    if (!appliances)
        return true;
    std::uint32_t count = 0;
    // The records are collected in a buffer because the count stands before them in the chunk and
    // is known only once the objects have been filtered.
    ChunkOutput records;
    for (const Geometry::Moveable* item : ItemsOf(*m_loadingModel).GetObjects()) {
        // The list also holds items that are not geometry objects, for which the cast gives null.
        // The type and attachment data are taken from the stored object, while the placement is
        // looked up through the listed one.
        const auto* listed = dynamic_cast<const Geometry::GeometryObject*>(item);
        const Geometry::GeometryObject* object = listed ? &GetStoredObject(*listed) : nullptr;
        if (!object || !object->IsAttachment() || object->GetObjectParameters().attachmentType == 0)
            continue;
        const auto found = FindStoredRecord(appliances->attachmentPlacements, *listed);
        // An attachment without a placement is still written, with a default one, so that every
        // attachment counted has a record.
        const Brackets::ToothBracket placement
            = found != appliances->attachmentPlacements.end() ? found->second : Brackets::ToothBracket();
        records.WriteI32(object->GetType());
        WriteRecord(records, placement.GetSettings(), placement.GetSettings().tork,
            placement.GetSettings().afterPositioningMode);
        // Both bytes are always written, because the id used below is one for which the loader
        // expects both.
        records.WriteU8(placement.GetLingual());
        records.WriteU8(placement.GetAllowFreeMovement());
        ++count;
    }
    return StudyChunkEncoding::WriteCountedChunk(out, StudyChunkIds::kAttachmentBrackets, count, records);
}

bool Study::SaveChunkMotions(std::ostream& out)
{
    if (!m_loadingModel)
        return true;
    for (const int tooth : AppliancesOf(*m_loadingModel).GetToothMotionIndices()) {
        const BracketSettings& settings = AppliancesOf(*m_loadingModel).GetToothMotion(tooth)->GetSettings();
        ChunkOutput chunk;
        chunk.WriteU32(static_cast<std::uint32_t>(tooth));
        // The appliance's mode is not kept: it is always loaded with the mode off.
        WriteRecord(chunk, settings, settings.tork, 0);
        // These five values follow the common record and are read back in this order; the loader
        // accepts a chunk that ends before or among them.
        chunk.WriteI32(settings.motionKind);
        chunk.WriteU8(settings.motionOption1);
        chunk.WriteU8(settings.motionOption2);
        chunk.WriteFloat(settings.motionValue1);
        chunk.WriteFloat(settings.motionValue2);
        if (!chunk.WriteChunk(out, StudyChunkIds::kMotion))
            return false;
    }
    return true;
}

// Returns 1 for a chunk that was loaded, -1 for one that failed and 0 for an id not handled here,
// so a caller can tell an unknown chunk from a damaged one.
int Study::DispatchApplianceChunk(std::uint32_t id, ChunkInput& in)
{
    const auto result = [](bool ok) { return ok ? 1 : -1; };
    // Implant chunks cover a whole range of ids, so they are tested before the switch. The low
    // four bits go to the reader: an id ending in hexadecimal 3 passes 3.
    if (id >= StudyChunkIds::kImplantFirst && id <= StudyChunkIds::kImplant)
        return result(LoadChunkIMPLANT(in, id & 0xF));
    switch (id) {
    // All bracket ids share one reader, which needs the id to know where the record ends.
    case StudyChunkIds::kLabBracket958:
    case StudyChunkIds::kLabBracket959:
    case StudyChunkIds::kLabBracket95A:
    case StudyChunkIds::kLabBracket1020:
    case StudyChunkIds::kLabBracket:
        return result(LoadChunkLAB_BRACKET(in, id));
    case StudyChunkIds::kLabBracketPlaySlot:
        return result(LoadChunkLAB_BRACKET_PLAYSLOT(in));
    case StudyChunkIds::kLabBracketOffsets:
        return result(LoadChunkLAB_BRACKET_OFFSETS(in));
    case StudyChunkIds::kLabBracketSlot:
        return result(LoadChunkLAB_BRACKET_SLOT(in));
    case StudyChunkIds::kBracketsOnWire:
        return result(LoadChunkBRACKETSONWIRE(in));
    case StudyChunkIds::kIpa:
        return result(LoadChunkIPA(in));
    case StudyChunkIds::kAttachmentBrackets2502:
    case StudyChunkIds::kAttachmentBrackets2510:
    case StudyChunkIds::kAttachmentBrackets:
        return result(LoadChunkATTACHMENT_BRACKETS(in, id));
    case StudyChunkIds::kMotion:
        return result(LoadChunkMOTION(in));
    case StudyChunkIds::kAttachmentTypes:
        return result(LoadChunkATTACHMENT_TYPES(in));
    case StudyChunkIds::kDsdAdditionalAttachments2503:
    case StudyChunkIds::kDsdAdditionalAttachments2505:
    case StudyChunkIds::kDsdAdditionalAttachments:
        return result(LoadDSDAdditionalAttachments(in, id));
    case StudyChunkIds::kAlignersParameters:
        return result(LoadZELKAlignersParameters(in));
    case StudyChunkIds::kAlignersLimitations:
        // The same reader serves both limitation chunks, and the flag tells them apart, as it does
        // when they are saved.
        return result(LoadChunkAlignersLimitations(in, false));
    case StudyChunkIds::kAlignersMaxMovRot:
        return result(LoadChunkAlignersLimitations(in, true));
    case StudyChunkIds::kPersonalInformation1880:
    case StudyChunkIds::kPersonalInformation1881:
    case StudyChunkIds::kPersonalInformation:
        return result(LoadChunkPersonalInformation(in, id));
    case StudyChunkIds::kGuardians:
        return result(LoadChunkGuardians(in));
    case StudyChunkIds::kMaxillaArch:
    case StudyChunkIds::kMandibleArch:
        return result(LoadChunkArch(in, id == StudyChunkIds::kMaxillaArch));
    case StudyChunkIds::kMaxillaArchPoints:
    case StudyChunkIds::kMandibleArchPoints:
        return result(LoadChunkArchPoints(in, id == StudyChunkIds::kMaxillaArchPoints));
    case StudyChunkIds::kArchCurveUpper:
    case StudyChunkIds::kArchCurveLower:
        // The model is tested here because choosing the curve already dereferences it, before the
        // reader is entered.
        return result(m_loadingModel
            && LoadArchCurve(in,
                id == StudyChunkIds::kArchCurveUpper ? ArchesOf(*m_loadingModel).GetUpperArchCurve()
                                                     : ArchesOf(*m_loadingModel).GetLowerArchCurve()));
    case StudyChunkIds::kGavartArchUpper:
    case StudyChunkIds::kGavartArchLower:
        return result(LoadChunkGavartArchPoints(in, id == StudyChunkIds::kGavartArchUpper));
    case StudyChunkIds::kGavartArchPoints:
        return result(LoadChunkGAVARTARCH_POINTS(in));
    case StudyChunkIds::kGavartArchToothParameters:
        return result(LoadChunkGAVARTARCH_TOOTH_PARAMETERS(in));
    case StudyChunkIds::kGavartVectors:
        return result(LoadGavartVectors(in));
    case StudyChunkIds::kGavartVectorsFlag:
        return result(LoadChunkGAVART_VECTORS_FLAG(in));
    case StudyChunkIds::kJawMotion:
        return result(LoadZerbisData(in));
    case StudyChunkIds::kModelColors:
        return result(LoadModelColors(in));
    case StudyChunkIds::kSoftTissueMultiplier:
        return result(LoadSoftTissueMultiplier(in));
    default:
        return 0;
    }
}

// Brackets before the attachments, which start from their tooth's bracket, and before the motion
// appliances, which the bracket reader makes.
bool Study::SaveModelApplianceChunks(std::ostream& out)
{
    // The && chain fixes the order of the chunks and stops at the first failure; chunks written
    // before it remain in the stream.
    return SaveChunkLabBrackets(out) && SaveChunkBracketsOnWire(out) && SaveChunkIPA(out)
        && SaveChunkAttachmentTypes(out) && SaveChunkAttachmentBrackets(out) && SaveChunkMotions(out)
        && SaveChunkDSDAdditionalAttachments(out) && SaveChunkAlignersParameters(out)
        && SaveChunkAlignersLimitations(out, false) && SaveChunkAlignersLimitations(out, true) && SaveImplant(out)
        && SaveZerbisData(out) && SaveSoftTissueMultiplier(out) && SaveChunkArches(out)
        && SaveChunkGavartArch(out) && SaveChunkGavartVectors(out);
}

} // namespace Zelk::Studies
