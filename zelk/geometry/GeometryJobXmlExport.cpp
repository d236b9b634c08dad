/*
 * Exports measurements, analyses, occlusion statistics, brackets and cephalometries of a scene as
 * one indented XML document. Prepare changes the scene: it brings the analyses, and on request the
 * occlusion map, up to date, so it has to run before the job. Execute then reads the scene through
 * BuildDocument, where a Writer emits the sections in a fixed order and moves the progress along.
 * The finished text is saved in one go, so an export that fails leaves an existing file as it was.
 */
#include "zelk/geometry/GeometryJobXmlExport.h"

#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/brackets/ToothSurface.h"
#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/cephalometry/CephalometryDifference.h"
#include "zelk/cephalometry/CephalometryResults.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryContactColouring.h"
#include "zelk/geometry/GeometryJobSaveBracketsXml.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/MotionFitContext.h"
#include "zelk/geometry/XmlNumberText.h"
#include "zelk/images/InternalImage.h"
#include "zelk/measurements/AnterioAnalyse.h"
#include "zelk/measurements/BoltonAnalyse.h"
#include "zelk/measurements/KorkhausAnalyse.h"
#include "zelk/measurements/LundstromAnalyse.h"
#include "zelk/measurements/MacroPrograms.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/measurements/PARIndexAnalyse.h"
#include "zelk/measurements/PontAnalyse.h"
#include "zelk/measurements/PopovithAnalyse.h"
#include "zelk/measurements/TonnAnalyse.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/Progress.h"
#include "zelk/utils/ProgressValueGuard.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Zelk::Geometry {

namespace {

// Stands for "no height" in ToothRow, so it must stay clear of the real ids; the highest height id
// asked for below is 76 + 31 = 107.
constexpr unsigned kNoHeight = 99999;

using Attributes = std::vector<std::pair<QString, QString>>;

QString Text(const std::wstring& text) { return QString::fromStdWString(text); }
QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.c_str(), static_cast<int>(utf8.size())); }

// Writes the document's elements; the scene is only read.
class Writer {
public:
    // Keeps references to the scene and the stream, which both have to outlive the writer. The
    // progress may be null.
    Writer(const Geometry& scene, QXmlStreamWriter& xml, Utils::Progress* progress)
        : m_scene(scene)
        , m_xml(xml)
        , m_progress(progress)
    {
    }

    // Writes an element without children. QXmlStreamWriter escapes the values itself, so raw text
    // is passed in.
    void Element(const char* name, const Attributes& attributes)
    {
        m_xml.writeStartElement(QLatin1String(name));
        for (const auto& [key, value] : attributes)
            m_xml.writeAttribute(key, value);
        m_xml.writeEndElement();
    }
    // Leaves the element open: what follows becomes its content until the matching End. A missing
    // End would nest the later sections inside this one.
    void Start(const char* name, const Attributes& attributes = {})
    {
        m_xml.writeStartElement(QLatin1String(name));
        for (const auto& [key, value] : attributes)
            m_xml.writeAttribute(key, value);
    }
    void End() { m_xml.writeEndElement(); }
    void SetValue(int value) const
    {
        if (m_progress)
            m_progress->SetValue(value);
    }
    void Step() const
    {
        if (m_progress)
            m_progress->Step();
    }

    // A row of one or two tooth measurements, written only when one of them is complete. Missing
    // measurements are looked up without being made.
    void ToothRow(const char* element, const QString& name, unsigned id, unsigned heightId)
    {
        // The name is always there, so a size above 1 further down means that at least one value
        // was added. A row with just a height is written too, without Value and Unit.
        Attributes attributes { { QStringLiteral("Name"), name } };
        const Measurements::Measurement* main = m_scene.FindToothMeasurement(id);
        if (main && main->IsComplete()) {
            attributes.emplace_back(QStringLiteral("Value"), XmlDecimalText(m_scene.GetMeasurementValue(*main)));
            attributes.emplace_back(QStringLiteral("Unit"), Text(main->GetUnit()));
        }
        const Measurements::Measurement* height = heightId == kNoHeight ? nullptr : m_scene.FindToothMeasurement(heightId);
        if (height && height->IsComplete()) {
            attributes.emplace_back(QStringLiteral("HeightValue"), XmlDecimalText(m_scene.GetMeasurementValue(*height)));
            attributes.emplace_back(QStringLiteral("HeightUnit"), Text(height->GetUnit()));
        }
        if (attributes.size() > 1)
            Element(element, attributes);
    }

    // Writes one jaw as teeth, segments and widths, in that order. Rows without a complete
    // measurement vanish, so a reader has to go by the names and not by the position.
    void Jaw(bool upper)
    {
        struct Row {
            const char* name;
            unsigned id;
        };
        // Each name is tied to the id of the measurement it shows. The ids have gaps, so they are
        // listed and not counted up.
        static const Row kUpperSegments[] = { { "15_16", 32 }, { "13_14", 33 }, { "11_12", 34 }, { "21_22", 35 },
            { "23_24", 36 }, { "25_26", 37 }, { "13_14_15", 44 }, { "23_24_25", 45 }, { "S14_15", 55 },
            { "S12_13", 57 }, { "S21_11", 59 }, { "S22_23", 61 }, { "S24_25", 63 } };
        static const Row kUpperMeasurements[] = { { "16_TO_26", 48 }, { "14_TO_24", 49 }, { "Lu", 53 } };
        static const Row kLowerSegments[] = { { "35_36", 38 }, { "33_34", 39 }, { "31_32", 40 }, { "41_42", 41 },
            { "43_44", 42 }, { "45_46", 43 }, { "33_34_35", 46 }, { "43_44_45", 47 }, { "S34_35", 66 },
            { "S32_33", 68 }, { "S41_31", 70 }, { "S42_43", 72 }, { "S44_45", 74 } };
        // The order differs from the upper jaw: the ids run 48, 49, 53 there and 51, 50, 52 here.
        static const Row kLowerMeasurements[] = { { "36_TO_46", 51 }, { "34_TO_44", 50 }, { "Lu", 52 } };

        Start(upper ? "Maxilla" : "Mandible");
        // Tooth indices 0 to 15 are the upper jaw, 16 to 31 the lower. A tooth's first measurement
        // has the tooth index as its id and its height has 76 more: index 20 reads ids 20 and 96.
        const int first = upper ? 0 : 16;
        for (int i = first; i < first + 16; ++i)
            ToothRow("Tooth", GeometryJobSaveBracketsXml::GetToothName(i), unsigned(i), 76u + unsigned(i));
        // Works only while both tables have the same number of rows, 13 here and 3 below. With
        // unequal lengths the two arrays would decay to pointers and the loop would no longer
        // compile.
        for (const Row& row : upper ? kUpperSegments : kLowerSegments)
            ToothRow("Segment", QLatin1String(row.name), row.id, kNoHeight);
        for (const Row& row : upper ? kUpperMeasurements : kLowerMeasurements)
            ToothRow("Measurement", QLatin1String(row.name), row.id, kNoHeight);
        End();
    }

    // Takes the first analysis of the kind in scene order, the same one Prepare recalculates; null
    // when the scene has none. A further analysis of that kind is not exported.
    template <class Kind> const Kind* First() const
    {
        for (const Measurements::Analyse* analyse : m_scene.GetAnalyses())
            if (const auto* found = dynamic_cast<const Kind*>(analyse))
                return found;
        return nullptr;
    }

    // Each kind of analysis leaves its element even when the scene has none of it. Where the
    // values sit in child elements the outer one is opened before the test; where the outer
    // element has attributes of its own, an else branch writes it empty.
    void Analyses()
    {
        const auto d = [](float value) { return XmlDecimalText(value); };
        Start("Analysis");

        Start("Bolton");
        if (const auto* a = First<Measurements::BoltonAnalyse>()) {
            Element("EntireIndex", { { "Value", d(a->GetEntireIndex()) }, { "Expected", d(a->GetEntireIndexExpected()) },
                { "Deviation", d(a->GetEntireIndexDeviation()) } });
            Element("PartialIndex", { { "Value", d(a->GetPartialIndex()) },
                { "Expected", d(a->GetPartialIndexExpected()) }, { "Deviation", d(a->GetPartialIndexDeviation()) } });
        }
        End();

        Start("Lundstrom");
        if (const auto* a = First<Measurements::LundstromAnalyse>()) {
            // Upper jaw first, each with its six segment values as S1 to S6 and the discrepancy
            // after them.
            for (const bool upper : { true, false }) {
                const float* s = upper ? a->maxilla : a->mandible;
                Attributes attributes;
                for (int i = 0; i < 6; ++i)
                    attributes.emplace_back(QStringLiteral("S%1").arg(i + 1), d(s[i]));
                attributes.emplace_back(
                    QStringLiteral("Discrepancy"), d(upper ? a->maxillaDiscrepancy : a->mandibleDiscrepancy));
                Element(upper ? "Maxilla" : "Mandible", attributes);
            }
        }
        End();

        if (const auto* a = First<Measurements::TonnAnalyse>()) {
            // The deviations of this analysis are worked out here as measured less expected, so 30
            // against 28.5 gives 1.5; the other analyses bring their deviation along.
            Start("Tonn", { { "Value", d(a->ratio) }, { "Expected", d(a->norm) } });
            Element("Maxilla", { { "Measured", d(a->upperSum) }, { "Expected", d(a->expectedUpperSum) },
                { "Deviation", d(a->upperSum - a->expectedUpperSum) } });
            Element("Mandible", { { "Measured", d(a->lowerSum) }, { "Expected", d(a->expectedLowerSum) },
                { "Deviation", d(a->lowerSum - a->expectedLowerSum) } });
            End();
        } else {
            Element("Tonn", {});
        }

        // The expected value is one per jaw and stands on the jaw's element, while each side has
        // its own measured value and deviation.
        Start("Popovith");
        if (const auto* a = First<Measurements::PopovithAnalyse>()) {
            Start("Maxilla", { { "Expected", d(a->expectedUpperSegment) } });
            Element("LeftSide", { { "Measured", d(a->upperLeft) }, { "Deviation", d(a->upperLeftDeviation) } });
            Element("RightSide", { { "Measured", d(a->upperRight) }, { "Deviation", d(a->upperRightDeviation) } });
            End();
            Start("Mandible", { { "Expected", d(a->expectedLowerSegment) } });
            Element("LeftSide", { { "Measured", d(a->lowerLeft) }, { "Deviation", d(a->lowerLeftDeviation) } });
            Element("RightSide", { { "Measured", d(a->lowerRight) }, { "Deviation", d(a->lowerRightDeviation) } });
            End();
        }
        End();

        if (const auto* a = First<Measurements::PontAnalyse>()) {
            Start("Pont", { { "UpperIncisorsSum", d(a->incisorSum) } });
            Element("AnteriorWidth", { { "Expected", d(a->expectedAnteriorWidth) } });
            Element("PosteriorWidth", { { "Expected", d(a->expectedPosteriorWidth) } });
            Start("Maxilla");
            Element("AnteriorWidth", { { "Deviation", d(a->upperAnteriorDeviation) } });
            Element("PosteriorWidth", { { "Deviation", d(a->upperPosteriorDeviation) } });
            End();
            Start("Mandible");
            Element("AnteriorWidth", { { "Deviation", d(a->lowerAnteriorDeviation) } });
            Element("PosteriorWidth", { { "Deviation", d(a->lowerPosteriorDeviation) } });
            End();
            End();
        } else {
            Element("Pont", {});
        }

        if (const auto* a = First<Measurements::KorkhausAnalyse>()) {
            Start("Korkhaus", { { "Measured", d(a->incisorSum) } });
            Element("Maxilla", { { "Expected", d(a->expectedUpperLength) }, { "Deviation", d(a->upperDeviation) } });
            Element("Mandible", { { "Expected", d(a->expectedLowerLength) }, { "Deviation", d(a->lowerDeviation) } });
            End();
        } else {
            Element("Korkhaus", {});
        }

        if (const auto* a = First<Measurements::AnterioAnalyse>())
            Element("Anterio", { { "Ratio", d(a->anteriorRatio) } });
        else
            Element("Anterio", {});

        if (const auto* a = First<Measurements::PARIndexAnalyse>()) {
            // The names follow the index of GetItem, so a change in the order of the items has to
            // be made here as well.
            static const char* const kItems[Measurements::PARIndexAnalyse::kItemCount] = { "Upper right segment",
                "Upper anterior segment", "Upper left segment", "Lower right segment", "Lower anterior segment",
                "Lower left segment", "Right buccal occlusion", "Overjet", "Overbite", "Centerline",
                "Left buccal occlusion" };
            int sum = 0;
            for (int i = 0; i < Measurements::PARIndexAnalyse::kItemCount; ++i)
                sum += a->GetItem(i) >= 0 ? a->GetItem(i) : 0; // an item not scored adds nothing
            Start("PARIndex", { { "Sum", XmlLocaleIntegerText(sum) } });
            // The rows pass on the raw score, also a negative one that the sum left out: scores of
            // 2, -1 and 3 add up to 5, yet the second row gets -1. The temporary byte array behind
            // the element name lives until the call has returned.
            for (int i = 0; i < Measurements::PARIndexAnalyse::kItemCount; ++i)
                Element(QStringLiteral("Item%1").arg(i + 1).toLatin1().constData(),
                    { { "Name", QLatin1String(kItems[i]) }, { "Value", XmlLocaleIntegerText(a->GetItem(i)) } });
            End();
        } else {
            Element("PARIndex", {});
        }

        End();
    }

    // Shared by free measurements and program items, so both look the same in the file. The value
    // comes from the scene at the time of writing.
    void MeasurementElement(const Measurements::Measurement& m)
    {
        Element("Measurement", { { "Unit", Text(m.GetUnit()) }, { "Value", XmlDecimalText(m_scene.GetMeasurementValue(m)) },
            { "Name", Text(m.GetName()) } });
    }

    void FreeMeasurementsAndPrograms()
    {
        Start("FreeMeasurements");
        // The list may have empty slots, which are passed over.
        for (const auto& m : m_scene.GetMeasurements())
            if (m)
                MeasurementElement(*m);
        End();
        // The programs follow FreeMeasurements as its siblings, not as its children. Without any
        // programs nothing is written; a program whose items have no measurement still leaves its
        // named element.
        if (const Measurements::MacroPrograms* programs = m_scene.FindMacroPrograms()) {
            for (const Measurements::MacroProgram& program : programs->programs) {
                Start("MeasurementsProgram", { { "Name", Text(program.name) } });
                for (const Measurements::MacroProgramItem& item : program.items)
                    if (item.measurement)
                        MeasurementElement(*item.measurement);
                End();
            }
        }
    }

    // Lists, for each object with occlusion counts, how many there are per distance band and the
    // area they cover. The figures depend on the occlusion map, which Prepare calculates only when
    // told to.
    void Occlusion()
    {
        // Band limits in millimetres; the first band has no lower one, the last no upper one.
        static const float kLimits[10] = { 0.0f, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 0.0f };
        Start("Occlusion");
        for (const Moveable* item : m_scene.GetObjects()) {
            // The scene's list also holds movable things that are not meshes; they drop out here.
            const auto* object = dynamic_cast<const GeometryObject*>(item);
            if (!object)
                continue;
            // Both arrays start uninitialised, so the call below has to fill all nine entries.
            unsigned counts[9];
            float areas[9];
            object->GetOcclusionStatistics(counts, areas);
            bool any = false;
            for (unsigned count : counts)
                any = any || count != 0;
            // An object with nothing in any band gets no element at all, not nine rows of zeros.
            if (!any)
                continue;
            Start("Object", { { "Name", Text(object->GetDisplayName()) } });
            for (int band = 0; band < 9; ++band) {
                Attributes attributes;
                // Band n runs from kLimits[n] to kLimits[n + 1]: band 0 has just To 0, band 1 goes
                // from 0 to 0.2, and band 8 has just From 1.4. The last entry of the table is
                // therefore never written.
                if (band > 0)
                    attributes.emplace_back(QStringLiteral("From"), XmlDecimalText(kLimits[band]));
                if (band < 8)
                    attributes.emplace_back(QStringLiteral("To"), XmlDecimalText(kLimits[band + 1]));
                attributes.emplace_back(QStringLiteral("Count"), QString::number(counts[band]));
                attributes.emplace_back(QStringLiteral("Area"), XmlDecimalText(areas[band]));
                // The unit is given once, on the first row, and holds for the areas of all nine.
                if (band == 0)
                    attributes.emplace_back(QStringLiteral("AreaUnits"), QStringLiteral("mm*mm"));
                Element("Values", attributes);
            }
            End();
        }
        End();
    }

    // All 32 teeth get an element, so a tooth without a bracket shows as one with just its ID. The
    // bracket file of GeometryJobSaveBracketsXml leaves such teeth out, and also tests whether a
    // bracket is in use, which is not asked here.
    void Brackets()
    {
        Start("Brackets");
        for (int i = 0; i < 32; ++i) {
            Start("Bracket");
            Element("Tooth", { { "ID", GeometryJobSaveBracketsXml::GetToothName(i) } });
            const Brackets::ToothBracket* b = m_scene.GetToothBracket(i);
            // The catalogue is looked up by these numbers, so both have to be set; the placement
            // values need a defined position.
            if (b && b->GetLibraryNr() >= 0 && b->GetBracketNr() != -1 && b->IsPositionDefined()) {
                const Brackets::BracketSettings& s = b->GetSettings();
                using Catalogue = Brackets::BracketCatalogue;
                Element("CatalogNumber", { { "NR", Text(Catalogue::GetCatalogNumber(s.library, s.type, s.tork)) } });
                Element("AdditionalInfo", { { "Text", Text(Catalogue::GetAdditionalInfo(s.library, s.type, s.tork)) } });
                Element("LibraryName", { { "Name", Text(Catalogue::GetLibraryName(s.library)) } });
                Element("TorkName", { { "Name", Text(Catalogue::GetTorqueName(s.library, s.type, s.tork)) } });
                Element("Angulation", { { "Value", XmlDecimalText(b->GetAngulation()) } });
                Element("DistanseToEdge", { { "Value", XmlDecimalText(b->GetDistanceToEdge()) } });
            }
            End();
            // Counted for empty teeth too, so the number of steps is 32 whatever the scene holds.
            Step();
        }
        End();
    }

    // Writes one element per picture that has an analysis, with the analysis functions in their
    // own order. The other pictures are passed over.
    void Cephalometries()
    {
        Start("Cephalometries");
        const std::vector<Images::InternalImage*> pictures = m_scene.GetInternalImages();
        for (const Images::InternalImage* picture : pictures) {
            const Cephalometry::Cephalometry* analysis = picture ? picture->GetCephalometry() : nullptr;
            if (!analysis)
                continue;
            Start("Cephalometry");
            Element("Picture", { { "Name", Text(picture->GetName()) } });
            const auto& functions = analysis->GetFunctions();
            for (std::size_t p = 0; p < functions.size(); ++p) {
                const Cephalometry::CephalometryFunction& f = functions[p];
                Start("Function");
                // The running number is the place in the function list counted from 1. Functions
                // of task 7 are numbered too, so the sequence has no gaps.
                Element("LP", { { "Value", QString::number(p + 1) } });
                Element("Name", { { "Value", Text(f.name) } });
                // Functions of this task have no figures in the file, just their number and name.
                if (f.task != 7) {
                    // Plain angles are measured on an uncalibrated picture too.
                    const std::optional<float> value = Cephalometry::CephalometryResults::GetShownValue(
                        *analysis, f, picture->IsCalibrated(), Cephalometry::CephalometryValueRule::Compare);
                    // Stands in for Value and Difference when no value can be shown. Normal and
                    // Deviation are written all the same, as they belong to the function and not
                    // to the picture.
                    const QString none = QStringLiteral("-");
                    Element("Sign", { { "Value", Text(f.sign) } });
                    Element("Unit", { { "Value", Text(Cephalometry::Cephalometry::GetFunctionUnit(f.task)) } });
                    Element("Value", { { "Value", value ? XmlDecimalText(*value) : none } });
                    Element("Normal", { { "Value", XmlDecimalText(f.expected) } });
                    Element("Deviation", { { "Value", XmlDecimalText(f.deviation) } });
                    Element("Difference",
                        { { "Value", value ? Text(Cephalometry::GetDifferenceStars(*value, f.expected, f.deviation)) : none } });
                }
                End();
            }
            End();
        }
        End();
    }

private:
    const Geometry& m_scene;
    QXmlStreamWriter& m_xml;
    Utils::Progress* m_progress;
};

} // namespace

// Does the part of the export that alters the scene, which BuildDocument takes as const. Left out,
// the document shows whatever the last calculation stored.
void GeometryJobXmlExport::Prepare(Geometry& scene, bool occlusion)
{
    if (occlusion) {
        // Inline here: the map must be there before the job reads it, and no worker draws.
        Utils::Progress* runner = scene.GetProgress();
        scene.SetProgress(nullptr);
        GeometryContactColouring::CalculateOcclusion(scene);
        // The calculation ran without a progress; the scene gets back the one it had, null
        // included.
        scene.SetProgress(runner);
    }
    // The parameter only carries the type: a null pointer is passed and never followed. Like First
    // in the writer it stops at the first match, so the analysis that is brought up to date is the
    // one that gets written. A kind added to the export needs its own call below.
    const auto calculateFirst = [&scene](auto* kind) {
        using Kind = std::remove_pointer_t<decltype(kind)>;
        for (Measurements::Analyse* analyse : scene.GetAnalyses())
            if (auto* found = dynamic_cast<Kind*>(analyse)) {
                found->Calculate();
                return;
            }
    };
    calculateFirst(static_cast<Measurements::BoltonAnalyse*>(nullptr));
    calculateFirst(static_cast<Measurements::LundstromAnalyse*>(nullptr));
    calculateFirst(static_cast<Measurements::TonnAnalyse*>(nullptr));
    calculateFirst(static_cast<Measurements::PopovithAnalyse*>(nullptr));
    calculateFirst(static_cast<Measurements::PontAnalyse*>(nullptr));
    calculateFirst(static_cast<Measurements::KorkhausAnalyse*>(nullptr));
    calculateFirst(static_cast<Measurements::AnterioAnalyse*>(nullptr));
    calculateFirst(static_cast<Measurements::PARIndexAnalyse*>(nullptr));
}

// Makes a file name usable as an XML name. "3 jaws.xml" becomes "3_jaws.xml" when the blank is
// replaced, and then "_3_jaws.xml", since a digit may not come first. An empty name gives "_".
QString GeometryJobXmlExport::GetDocumentTypeName(const QString& fileName)
{
    QString name;
    name.reserve(fileName.size() + 1);
    for (const QChar c : fileName) {
        // A character outside the basic plane arrives as two surrogates, each replaced on its own,
        // so it leaves two underscores.
        const bool allowed = !c.isSurrogate()
            && (c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.'));
        name += allowed ? c : QLatin1Char('_');
    }
    // A name starts with a letter or '_'.
    if (name.isEmpty() || !(name.front().isLetter() || name.front() == QLatin1Char('_')))
        name.prepend(QLatin1Char('_'));
    return name;
}

// File name and time are handed in, so nothing here reads the clock or touches the disk. The
// progress may be null.
QString GeometryJobXmlExport::BuildDocument(
    const Geometry& scene, const QString& fileName, const QDateTime& time, Utils::Progress* progress)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Writing to a device makes QXmlStreamWriter name the encoding in the XML declaration, which
    // it leaves out when it writes into a QString. The bytes are UTF-8 and are read back as such
    // at the end.
    QXmlStreamWriter xml(&buffer);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    Writer w(scene, xml, progress);

    xml.writeStartDocument();
    // writeDTD puts its text out as it stands, without escaping, so the name has to be cleaned
    // first. The File attribute below is escaped by the stream and keeps the real name.
    xml.writeDTD(QStringLiteral("<!DOCTYPE %1>").arg(GetDocumentTypeName(fileName)));
    w.Start("Measurements",
        { { QStringLiteral("Time"), time.time().toString(QStringLiteral("HH:mm:ss")) },
            { QStringLiteral("Date"), time.date().toString(QStringLiteral("yyyy.MM.dd")) },
            { QStringLiteral("Application"), QStringLiteral("Zelk") } });
    w.Start("Model", { { QStringLiteral("File"), fileName } });
    // The values set between the sections are fixed marks on the scale of 0 to 100 that Execute
    // sets up; they do not depend on the amount of data.
    w.SetValue(25);
    w.Jaw(true);
    w.Jaw(false);
    w.SetValue(50);
    w.Analyses();
    w.FreeMeasurementsAndPrograms();
    w.Occlusion();
    w.SetValue(60);
    w.Brackets();
    w.SetValue(90);
    w.Cephalometries();
    // Closes Model, then Measurements.
    w.End();
    w.End();
    xml.writeEndDocument();
    return QString::fromUtf8(bytes);
}

// Runs the export in one pass: range of the progress, document in memory, then the file. Without a
// scene it fails before the progress is touched.
bool GeometryJobXmlExport::Execute()
{
    const Geometry* scene = GetScene();
    if (!scene)
        return false;
    Utils::Progress* progress = GetProgress();
    if (progress) {
        progress->SetRange(0, 100);
        progress->SetValue(0);
    }
    Utils::ProgressValueGuard guard(progress, 100);
    const QString path = QString::fromStdWString(m_path);
    // Just the last part of the path goes into the document, so the folder does not show. The text
    // is complete before the file is opened.
    const QByteArray bytes
        = BuildDocument(*scene, QFileInfo(path).fileName(), QDateTime::currentDateTime(), progress).toUtf8();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        Utils::Log("GeometryJobXmlExport::DoThreadJob Can not open file '%s' for writting", qPrintable(path));
        return false;
    }
    // A short write skips the commit through the short-circuit, and QSaveFile then drops its
    // temporary file. Commit can fail too, for instance when the target cannot be replaced, and is
    // reported the same way.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        Utils::Log("GeometryJobXmlExport::DoThreadJob Write error '%s'", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace Zelk::Geometry
