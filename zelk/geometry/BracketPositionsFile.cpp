/*
 * Saves the bracket records of a scene as XML and brings such a document back into a scene. Build
 * turns records into bytes and Write puts them on disk; in the other direction Read loads the
 * bytes, Parse checks them and returns entries, and Apply copies the entries into the records and
 * has the brackets placed again. Parsing never touches the scene, so a bad document is refused
 * before any record changes. The field numbers tie all steps together: they index the element
 * names, the values written and the optional values of an entry.
 */
#include "zelk/geometry/BracketPositionsFile.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/GeometryJobOnSelectedLibraryToAllBrackets.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneCodes.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zelk::Geometry {

namespace {

// The order is shared by kNames, the values array in Build and Entry::values. A new field has to
// take the same position in all of them and raise kFieldCount, or values end up under the wrong
// names.
enum Field {
    Library, Type, Tork, Use, SlotPlay, Attention, MesialDistalCenter, FrontBackCenter, BracketOffset,
    DistanseToEdge, BracketOffsetDistanceToEdge, Angulation, AfterPositioningMode, AngulationAfterPositioning,
    AroundAxial, AroundSagittal, OffsetAfterPositioning, OffsetLeftRightAfterPositioning,
    OffsetUpDownAfterPositioning
};

const char* const kNames[BracketPositionsFile::kFieldCount] = { "Library", "Type", "Tork", "Use", "SlotPlay",
    "Attention", "MesialDistalCenter", "FrontBackCenter", "BracketOffset", "DistanseToEdge",
    "BracketOffsetDistanceToEdge", "Angulation", "AfterPositioningMode", "AngulationAfterPositioning", "AroundAxial",
    "AroundSagittal", "OffsetAfterPositioning", "OffsetLeftRightAfterPositioning", "OffsetUpDownAfterPositioning" };

// Fields in neither this group nor the flags are read as floating-point numbers.
bool IsInteger(int field) { return field == Library || field == Type || field == Tork; }
bool IsFlag(int field) { return field == Use || field == Attention || field == AfterPositioningMode; }

QString FloatText(double value) { return QString::number(value, 'g', 6); }

// The value goes in without XML escaping, which works because Build passes nothing but number
// text. Free text would need escaping here.
void AddValue(QByteArray& out, const char* name, const QString& value)
{
    out += "  <";
    out += name;
    out += " Value=\"";
    out += value.toUtf8();
    out += "\"/>\n";
}

// The value as the record keeps it; false for text that is no finite number.
bool ToValue(int field, const QStringRef& text, double& value)
{
    bool ok = false;
    if (IsInteger(field) || IsFlag(field)) {
        // Whole decimal numbers only: 12.5 or an empty value fails here and makes Parse refuse the
        // document.
        const qlonglong n = text.toLongLong(&ok, 10);
        if (!ok)
            return false;
        // Integers out of range are pulled to the nearest limit instead of refused: a Type of 40
        // becomes 31, a Tork of -5 becomes 0, a Library of -7 becomes -1. A flag is set by exactly
        // 1, so 2 reads as off.
        if (IsFlag(field))
            value = n == 1 ? 1.0 : 0.0;
        else if (field == Library)
            value = double(std::clamp<qlonglong>(n, -1, std::numeric_limits<int>::max()));
        else if (field == Type)
            value = double(std::clamp<qlonglong>(n, 0, 31));
        else
            value = double(std::clamp<qlonglong>(n, 0, 1000));
        return true;
    }
    const double d = text.toDouble(&ok);
    if (!ok || !std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max()))
        return false;
    value = d;
    return true;
}

} // namespace

const char* BracketPositionsFile::FieldName(int field) { return field >= 0 && field < kFieldCount ? kNames[field] : ""; }

// Each jaw has 16 numbers in two runs of eight, and in each run positions 0 to 4 are front and 5
// to 7 back. Number 21 is lower and 21 % 8 = 5, so it falls into Mandible67; number 12 gives 4 and
// falls into Maxilla15.
BracketPositionsFile::Group BracketPositionsFile::GroupOf(int bracketNumber)
{
    const bool lower = bracketNumber >= 16;
    const bool back = bracketNumber % 8 >= 5;
    if (lower)
        return back ? Group::Mandible67 : Group::Mandible15;
    return back ? Group::Maxilla67 : Group::Maxilla15;
}

QByteArray BracketPositionsFile::Build(const Geometry& scene)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE brackets>\n<Brackets>\n";
    for (int i = 0; i < 32; ++i) {
        const Brackets::ToothBracket* bracket = AppliancesOf(scene).GetToothBracket(i);
        if (!bracket)
            continue;
        const Brackets::BracketSettings& s = bracket->GetSettings();
        // The loop index is written, not the bracket's own number; Apply looks the record up by
        // this same index.
        out += " <Bracket Value=\"" + QByteArray::number(i) + "\">\n";
        // Listed in the order of Field. The distance to the edge is asked of the bracket, the
        // other values come straight from its settings.
        const QString values[kFieldCount] = { QString::number(s.library), QString::number(s.type),
            QString::number(s.tork), QString::number(s.use ? 1 : 0), FloatText(s.slotPlay),
            QString::number(s.attention ? 1 : 0), FloatText(s.mesialDistalCenter), FloatText(s.frontBackCenter),
            FloatText(s.bracketOffset), FloatText(bracket->GetDistanceToEdge()),
            FloatText(s.bracketOffsetDistanceToEdge), FloatText(s.angulation),
            QString::number(s.afterPositioningMode ? 1 : 0), FloatText(s.angulationAfterPositioning),
            FloatText(s.aroundAxial), FloatText(s.aroundSagittal), FloatText(s.offsetAfterPositioning),
            FloatText(s.offsetLeftRightAfterPositioning), FloatText(s.offsetUpDownAfterPositioning) };
        for (int f = 0; f < kFieldCount; ++f)
            AddValue(out, kNames[f], values[f]);
        out += " </Bracket>\n";
    }
    out += "</Brackets>\n";
    return out;
}

bool BracketPositionsFile::Write(const Geometry& scene, const QString& path, QString& error)
{
    QSaveFile file(path);
    const QByteArray bytes = Build(scene);
    // The target file is replaced only by commit. When opening or writing fails, the commit is
    // skipped and the temporary file is dropped with the QSaveFile.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

bool BracketPositionsFile::Parse(const QByteArray& bytes, std::vector<Entry>& entries, QString& error)
{
    entries.clear();
    // Checked here as well as in Read, since Parse can be called with bytes from elsewhere.
    if (bytes.size() > kMaxBytes) {
        error = QStringLiteral("the file is larger than %1 bytes").arg(kMaxBytes);
        return false;
    }
    // Entries gather in a local list and are handed over at the very end, so a failure halfway
    // leaves the caller's list empty.
    std::vector<Entry> read;
    QXmlStreamReader xml(bytes);
    // Depth 1 is the root, 2 a bracket, 3 one of its values; anything deeper is skipped.
    int depth = 0;
    Entry* current = nullptr;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // The plain document type that Build writes declares nothing and passes.
        if (token == QXmlStreamReader::DTD) {
            // A document type with entity definitions of its own is no file of ours.
            if (!xml.entityDeclarations().isEmpty() || !xml.notationDeclarations().isEmpty()) {
                error = QStringLiteral("the document type defines entities");
                return false;
            }
        } else if (token == QXmlStreamReader::EntityReference) {
            error = QStringLiteral("unknown entity at line %1").arg(xml.lineNumber());
            return false;
        } else if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth == 2) {
                bool ok = false;
                // A missing Value attribute reads as empty text, so toInt fails and the document
                // is refused.
                const int tooth = xml.attributes().value(QLatin1String("Value")).toInt(&ok);
                if (!ok || tooth < 0 || tooth > 31) {
                    error = QStringLiteral("line %1: no tooth index 0 to 31").arg(xml.lineNumber());
                    return false;
                }
                // A tooth listed twice gives two entries. Apply takes them in order, so with
                // FromXml the later values win.
                read.push_back(Entry { tooth, {} });
                // The pointer holds only until the next push_back, which may move the list. It is
                // set anew at that point and cleared when the element ends.
                current = &read.back();
            } else if (depth == 3 && current) {
                const QStringRef name = xml.name();
                // An unknown element name matches nothing and is passed over without an error.
                for (int f = 0; f < kFieldCount; ++f) {
                    if (name != QLatin1String(kNames[f]))
                        continue;
                    // A known element without a Value leaves the field empty, and Apply then keeps
                    // the record's present value.
                    if (!xml.attributes().hasAttribute(QLatin1String("Value")))
                        break;
                    double value = 0.0;
                    if (!ToValue(f, xml.attributes().value(QLatin1String("Value")), value)) {
                        error = QStringLiteral("line %1: %2 is no number the record can hold")
                                    .arg(xml.lineNumber())
                                    .arg(QLatin1String(kNames[f]));
                        return false;
                    }
                    current->values[static_cast<std::size_t>(f)] = value;
                    break;
                }
            }
        } else if (token == QXmlStreamReader::EndElement) {
            // Tested before the decrement, while depth still belongs to the element being closed.
            if (depth == 2)
                current = nullptr;
            --depth;
        }
    }
    // The reader also stops at malformed or cut-off XML, so leaving the loop does not yet mean
    // success.
    if (xml.hasError()) {
        error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    entries = std::move(read);
    return true;
}

bool BracketPositionsFile::Read(const QString& path, std::vector<Entry>& entries, QString& error)
{
    entries.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    if (file.size() > kMaxBytes) {
        error = QStringLiteral("the file is larger than %1 bytes").arg(kMaxBytes);
        return false;
    }
    // One byte more than the limit is asked for, so a file that grew after the size check is still
    // refused by Parse.
    return Parse(file.read(kMaxBytes + 1), entries, error);
}

// Runs in a fixed order: save the old state of a record, change it, place all brackets, then give
// the finished step to the history and notify.
void BracketPositionsFile::Apply(Geometry& scene, const std::vector<Entry>& entries, const std::array<Choice, 4>& choices)
{
    auto* step = new History::HistorySet();
    for (const Entry& entry : entries) {
        Brackets::ToothBracket* bracket = AppliancesOf(scene).GetToothBracket(entry.tooth);
        if (!bracket)
            continue;
        // The group follows the number the bracket holds, not the tooth index of the entry. The
        // value of Group is the position in choices.
        const Choice choice = choices[static_cast<std::size_t>(GroupOf(bracket->GetBracketNr()))];
        if (choice == Choice::KeepPresent)
            continue;
        // Has to come before the first change, since undo needs the old values.
        bracket->AddSettingsToHistory(step, History::kStateAndSeat);
        Brackets::BracketSettings& s = bracket->GetSettings();
        const auto& v = entry.values;
        // Takes just the library from the entry; the reset below supplies the rest, and the
        // entry's other values are ignored.
        if (choice == Choice::FromLibrary) {
            if (v[Library])
                s.library = static_cast<std::int32_t>(*v[Library]);
            if (const GeometryObject* tooth
                = ItemsOf(scene).GetToothObjectOrJaw(static_cast<unsigned>(entry.tooth))) {
                // The old state is already in step, so what the reset records goes into a local
                // set that ends with this block.
                History::HistorySet discarded;
                bracket->ResetBracket(GetToothSurface(*tooth), &discarded);
            }
            continue;
        }
        // Leaves the target alone when the file gave no value; otherwise converts the double to
        // the target's own type.
        const auto set = [&v](int field, auto& target) {
            if (v[static_cast<std::size_t>(field)])
                target = static_cast<std::remove_reference_t<decltype(target)>>(*v[static_cast<std::size_t>(field)]);
        };
        set(Library, s.library);
        set(Type, s.type);
        set(Tork, s.tork);
        if (v[Use])
            s.use = *v[Use] != 0.0;
        set(SlotPlay, s.slotPlay);
        if (v[Attention])
            s.attention = *v[Attention] != 0.0;
        // Fields that have a setter go through it, so that whatever rule the setter keeps also
        // holds for values from a file.
        if (v[MesialDistalCenter])
            s.SetMesialDistalCenter(static_cast<float>(*v[MesialDistalCenter]));
        set(FrontBackCenter, s.frontBackCenter);
        if (v[BracketOffset])
            s.SetBracketOffset(static_cast<float>(*v[BracketOffset]));
        // Set through the bracket, the counterpart of the getter Build uses.
        if (v[DistanseToEdge])
            bracket->SetDistanceToEdge(static_cast<float>(*v[DistanseToEdge]));
        set(BracketOffsetDistanceToEdge, s.bracketOffsetDistanceToEdge);
        if (v[Angulation])
            s.angulation = Brackets::BracketSettings::WrapDegrees(static_cast<float>(*v[Angulation]));
        if (v[AfterPositioningMode])
            s.afterPositioningMode = *v[AfterPositioningMode] != 0.0 ? 1 : 0;
        if (v[AngulationAfterPositioning])
            s.angulationAfterPositioning
                = Brackets::BracketSettings::WrapDegrees(static_cast<float>(*v[AngulationAfterPositioning]));
        if (v[AroundAxial])
            s.SetAroundAxial(static_cast<float>(*v[AroundAxial]));
        if (v[AroundSagittal])
            s.SetAroundSagittal(static_cast<float>(*v[AroundSagittal]));
        set(OffsetAfterPositioning, s.offsetAfterPositioning);
        set(OffsetLeftRightAfterPositioning, s.offsetLeftRightAfterPositioning);
        set(OffsetUpDownAfterPositioning, s.offsetUpDownAfterPositioning);
    }
    // Runs after all records are filled, so the brackets are placed from the new values, and gets
    // the same step so that one undo covers both.
    GeometryJobOnSelectedLibraryToAllBrackets job(&scene, true);
    job.SetParameters(0, true, true, false, step);
    job.Run(RecordsOf(scene).GetProgress(),
        QCoreApplication::translate("QLabel", "Creating brackets set...").toStdWString());
    History::HistoryManager::Instance().AddHistorySet(step);
    NotificationsOf(scene).NotifyGeometryChanged();
    NotificationsOf(scene).NotifyComponentsChanged();
    NotificationsOf(scene).NotifyModified();
}

} // namespace Zelk::Geometry
