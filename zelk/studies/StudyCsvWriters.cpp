#include "zelk/studies/StudyCsvWriters.h"

#include "zelk/brackets/BracketSettings.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneDisplaySwitches.h"
#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/SetupStepState.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Plane.h"
#include "zelk/measurements/AnterioAnalyse.h"
#include "zelk/measurements/BoltonAnalyse.h"
#include "zelk/measurements/KorkhausAnalyse.h"
#include "zelk/measurements/LundstromAnalyse.h"
#include "zelk/measurements/PontAnalyse.h"
#include "zelk/measurements/PopovithAnalyse.h"
#include "zelk/measurements/TonnAnalyse.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <locale>
#include <sstream>

namespace Zelk::Studies {

namespace {

using Geometry::GeometryObjectTypes;

// Every value ends in ";"; numbers in the stream's general format whatever the user's locale.
class CsvLine {
public:
    CsvLine() { m_out.imbue(std::locale::classic()); }

    template <typename T>
    CsvLine& operator<<(const T& value)
    {
        m_out << value << ';';
        return *this;
    }
    // Columns of an analysis the scene does not have: empty, so the later columns stay in place.
    void Skip(int count)
    {
        for (int i = 0; i < count; ++i)
            m_out << ';';
    }
    void Raw(const char* text) { m_out << text; }
    std::string Text() const { return m_out.str(); }

private:
    std::ostringstream m_out;
};

QString CsvPath(const std::wstring& folder, const char* name)
{
    return QDir(QString::fromStdWString(folder)).filePath(QString::fromLatin1(name));
}

// The header goes first when the file is new or empty; the whole text is appended in one write.
bool Append(const QString& path, const std::string& header, const std::string& line, const char* writer)
{
    QFile file(path);
    const bool empty = QFileInfo(path).size() == 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        Utils::Log("%s cannot open %s: %s", writer, qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return false;
    }
    const std::string text = (empty ? header : std::string()) + line;
    const qint64 written = file.write(text.data(), static_cast<qint64>(text.size()));
    if (written != static_cast<qint64>(text.size()) || !file.flush()) {
        Utils::Log("%s cannot write %s: %s", writer, qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return false;
    }
    return true;
}

std::string StudyName(const Study& study)
{
    return QString::fromStdWString(study.GetStudyPath()).toLocal8Bit().toStdString();
}

template <typename T>
T* FindAnalyse(const Geometry::Geometry& scene)
{
    for (Measurements::Analyse* analyse : Geometry::MeasuringOf(scene).GetAnalyses())
        if (auto* found = dynamic_cast<T*>(analyse))
            return found;
    return nullptr;
}

// ---- analysis.csv ----------------------------------------------------------------------------------

const char* const kBoltonColumns[18] = { "Bolton - Partial index [%]", "Bolton - Partial index Exp. index [%]",
    "Bolton - Partial index Deviation [%]", "Bolton - Partial index Maxilla [mm]",
    "Bolton - Partial index Exp. mandible [mm]", "Bolton - Partial index Deviation [mm]",
    "Bolton - Partial index Mandible [mm]", "Bolton - Partial index Exp. maxilla [mm]",
    "Bolton - Partial index Deviation [mm]", "Bolton - Entire index [%]", "Bolton - Entire index Exp. index [%]",
    "Bolton - Entire index Deviation [%]", "Bolton - Entire index Maxilla [mm]",
    "Bolton - Entire index Exp. mandible [mm]", "Bolton - Entire index Deviation [mm]",
    "Bolton - Entire index Mandible [mm]", "Bolton - Entire index Exp. maxilla [mm]",
    "Bolton - Entire index Deviation [mm]" };

const char* const kTonnColumns[8] = { "Tonn - Measured index [%]", "Tonn - Expected index [%]",
    "Tonn - Upper incisors sum Measured [mm]", "Tonn - Upper incisors sum Expected [mm]",
    "Tonn - Upper incisors sum Deviation [mm]", "Tonn - Lower incisors sum Measured [mm]",
    "Tonn - Lower incisors sum Expected [mm]", "Tonn - Lower incisors sum Deviation [mm]" };

const char* const kAnterioColumns[27] = { "Anterio - Anterio ratio [%]", "Anterio - Maxilla space P-C [mm]",
    "Anterio - Maxilla space I [mm]", "Anterio - Maxilla space C-P [mm]", "Anterio - Maxilla space Total [mm]",
    "Anterio - Teeth width P-C [mm]", "Anterio - Teeth width I [mm]", "Anterio - Teeth width C-P [mm]",
    "Anterio - Teeth width Total [mm]", "Anterio - Maxilla leeway P-C [mm]", "Anterio - Maxilla leeway I [mm]",
    "Anterio - Maxilla leeway C-P [mm]", "Anterio - Maxilla leeway Total [mm]",
    "Anterio - Maxilla Build up (+)/ Stripping (-)", "Anterio - Mandible space P-C [mm]",
    "Anterio - Mandible space I [mm]", "Anterio - Mandible space C-P [mm]", "Anterio - Mandible space Total [mm]",
    "Anterio - Teeth width P-C [mm]", "Anterio - Teeth width I [mm]", "Anterio - Teeth width C-P [mm]",
    "Anterio - Teeth width Total [mm]", "Anterio - Mandible leeway P-C [mm]", "Anterio - Mandible leeway I [mm]",
    "Anterio - Mandible leeway C-P [mm]", "Anterio - Mandible leeway Total [mm]",
    "Anterio - Mandible Build up (+)/ Stripping (-)" };

const char* const kLundstromColumns[18] = { "Lundstrom - Maxilla discrepancy S1 [mm]",
    "Lundstrom - Maxilla discrepancy S2 [mm]", "Lundstrom - Maxilla discrepancy S3 [mm]",
    "Lundstrom - Maxilla discrepancy Sum [mm]", "Lundstrom - Maxilla discrepancy S4 [mm]",
    "Lundstrom - Maxilla discrepancy S5 [mm]", "Lundstrom - Maxilla discrepancy S6 [mm]",
    "Lundstrom - Maxilla discrepancy Sum [mm]", "Lundstrom - Maxilla Arch discrepancy",
    "Lundstrom - Mandible discrepancy S1 [mm]", "Lundstrom - Mandible discrepancy S2 [mm]",
    "Lundstrom - Mandible discrepancy S3 [mm]", "Lundstrom - Mandible discrepancy Sum [mm]",
    "Lundstrom - Mandible discrepancy S4 [mm]", "Lundstrom - Mandible discrepancy S5 [mm]",
    "Lundstrom - Mandible discrepancy S6 [mm]", "Lundstrom - Mandible discrepancy Sum [mm]",
    "Lundstrom - Mandible Arch discrepancy" };

const char* const kPontColumns[13] = { "Pont - Upper incisors sum [mm]", "Pont - Maxilla Anterior width Measured [mm]",
    "Pont - Maxilla Anterior width Expected [mm]", "Pont - Maxilla Anterior width Deviation [mm]",
    "Pont - Maxilla Posterior width Measured [mm]", "Pont - Maxilla Posterior width Expected [mm]",
    "Pont - Maxilla Posterior width Deviation [mm]", "Pont - Mandible Anterior width Measured [mm]",
    "Pont - Mandible Anterior width Expected [mm]", "Pont - Mandible Anterior width Deviation [mm]",
    "Pont - Mandible Posterior width Measured [mm]", "Pont - Mandible Posterior width Expected [mm]",
    "Pont - Mandible Posterior width Deviation [mm]" };

const char* const kPopovichColumns[13] = { "Popovith - Lower incisors sum [mm]",
    "Popovith - Maxilla Right side Measured [mm]", "Popovith - Maxilla Right side Expected [mm]",
    "Popovith - Maxilla Right side Deviation [mm]", "Popovith - Maxilla Left side Measured [mm]",
    "Popovith - Maxilla Left side Expected [mm]", "Popovith - Maxilla Left side Deviation [mm]",
    "Popovith - Mandible Right side Measured [mm]", "Popovith - Mandible Right side Expected [mm]",
    "Popovith - Mandible Right side Deviation [mm]", "Popovith - Mandible Left side Measured [mm]",
    "Popovith - Mandible Left side Expected [mm]", "Popovith - Mandible Left side Deviation[mm]" };

const char* const kKorkhausColumns[7] = { "Korkhaus - Upper incisors sum [mm]", "Korkhaus - Maxilla Measured [mm]",
    "Korkhaus - Maxilla Expected [mm]", "Korkhaus - Maxilla Deviation [mm]", "Korkhaus - Mandible Measured [mm]",
    "Korkhaus - Mandible Expected [mm]", "Korkhaus - Mandible Deviation[mm]" };

const char* const kSetupColumns[6] = { "Max deviation [mm]", "Rotation [deg]", "Move steps [mm]",
    "Rotation steps [deg]", "Upper Aligners", "Lower Aligners" };

template <std::size_t N>
void AddColumns(std::string& header, const char* const (&columns)[N])
{
    for (const char* column : columns)
        header.append(column).append(";");
}

std::string AnalysisHeader()
{
    std::string header = "NAME;";
    AddColumns(header, kBoltonColumns);
    AddColumns(header, kTonnColumns);
    AddColumns(header, kAnterioColumns);
    AddColumns(header, kLundstromColumns);
    AddColumns(header, kPontColumns);
    AddColumns(header, kPopovichColumns);
    AddColumns(header, kKorkhausColumns);
    AddColumns(header, kSetupColumns);
    header.append("\n");
    return header;
}

void WriteBolton(CsvLine& line, const Geometry::Geometry& scene)
{
    auto* a = FindAnalyse<Measurements::BoltonAnalyse>(scene);
    if (!a)
        return line.Skip(18);
    a->Calculate();
    line << a->GetPartialIndex() << a->GetPartialIndexExpected() << a->GetPartialIndexDeviation()
         << a->GetPartialMaxillaSum() << a->GetPartialMandibleExpected() << a->GetPartialMandibleExcess()
         << a->GetPartialMandibleSum() << a->GetPartialMaxillaExpected() << a->GetPartialMaxillaExcess()
         << a->GetEntireIndex() << a->GetEntireIndexExpected() << a->GetEntireIndexDeviation()
         << a->GetEntireMaxillaSum() << a->GetEntireMandibleExpected() << a->GetEntireMandibleExcess()
         << a->GetEntireMandibleSum() << a->GetEntireMaxillaExpected() << a->GetEntireMaxillaExcess();
}

void WriteTonn(CsvLine& line, const Geometry::Geometry& scene)
{
    auto* a = FindAnalyse<Measurements::TonnAnalyse>(scene);
    if (!a)
        return line.Skip(8);
    a->Calculate();
    line << a->ratio << a->norm << a->upperSum << a->expectedUpperSum << a->upperSum - a->expectedUpperSum
         << a->lowerSum << a->expectedLowerSum << a->lowerSum - a->expectedLowerSum;
}

void WriteAnterioJaw(CsvLine& line, const Measurements::AnterioAnalyse::Jaw& j)
{
    line << j.spacePC << j.spaceI << j.spaceCP << j.spaceTotal << j.widthPC << j.widthI << j.widthCP
         << j.widthPC + j.widthI + j.widthCP << j.differencePC << j.differenceI << j.differenceCP
         << j.differenceTotal << j.caninePremolarCorrection;
}

void WriteAnterio(CsvLine& line, const Geometry::Geometry& scene)
{
    auto* a = FindAnalyse<Measurements::AnterioAnalyse>(scene);
    if (!a)
        return line.Skip(27);
    a->Calculate();
    line << a->anteriorRatio;
    WriteAnterioJaw(line, a->maxilla);
    WriteAnterioJaw(line, a->mandible);
}

void WriteLundstrom(CsvLine& line, const Geometry::Geometry& scene)
{
    auto* a = FindAnalyse<Measurements::LundstromAnalyse>(scene);
    if (!a)
        return line.Skip(18);
    a->Calculate();
    line << a->maxilla[0] << a->maxilla[1] << a->maxilla[2] << a->GetMaxillaRightSum();
    line << a->maxilla[3] << a->maxilla[4] << a->maxilla[5] << a->GetMaxillaLeftSum();
    line << a->maxillaDiscrepancy;
    // The mandible's segments are listed from S6 down, as their ids run.
    line << a->mandible[5] << a->mandible[4] << a->mandible[3] << a->GetMandibleLeftSum();
    line << a->mandible[2] << a->mandible[1] << a->mandible[0] << a->GetMandibleRightSum();
    line << a->mandibleDiscrepancy;
}

void WritePont(CsvLine& line, const Geometry::Geometry& scene)
{
    auto* a = FindAnalyse<Measurements::PontAnalyse>(scene);
    if (!a)
        return line.Skip(13);
    a->Calculate();
    line << a->incisorSum << a->upperAnteriorWidth << a->expectedAnteriorWidth << a->upperAnteriorDeviation
         << a->upperPosteriorWidth << a->expectedPosteriorWidth << a->upperPosteriorDeviation
         << a->lowerAnteriorWidth << a->expectedAnteriorWidth << a->lowerAnteriorDeviation
         << a->lowerPosteriorWidth << a->expectedPosteriorWidth << a->lowerPosteriorDeviation;
}

void WritePopovich(CsvLine& line, const Geometry::Geometry& scene)
{
    auto* a = FindAnalyse<Measurements::PopovithAnalyse>(scene);
    if (!a)
        return line.Skip(13);
    a->Calculate();
    line << a->incisorSum << a->upperRight << a->expectedUpperSegment << a->upperRightDeviation << a->upperLeft
         << a->expectedUpperSegment << a->upperLeftDeviation << a->lowerRight << a->expectedLowerSegment
         << a->lowerRightDeviation << a->lowerLeft << a->expectedLowerSegment << a->lowerLeftDeviation;
}

void WriteKorkhaus(CsvLine& line, const Geometry::Geometry& scene)
{
    auto* a = FindAnalyse<Measurements::KorkhausAnalyse>(scene);
    if (!a)
        return line.Skip(7);
    a->Calculate();
    line << a->incisorSum << a->upperLength << a->expectedUpperLength << a->upperDeviation << a->lowerLength
         << a->expectedLowerLength << a->lowerDeviation;
}

// The largest displacement of a bracket measurement point of an upper and of a lower tooth, and
// the smallest cosine of a tooth's turn, between the initial position and the shown position.
struct MovementSummary {
    float upperMax = 0.0f;
    float lowerMax = 0.0f;
    float upperMinCos = 1.0f;
    float lowerMinCos = 1.0f;
};

Math::Vector ToothPlaneNormal(const Brackets::BracketSettings& s, const Math::Matrix& m)
{
    Math::Plane plane;
    plane.SetByPoints(s.longAxisPoints[0] * m, s.longAxisPoints[1] * m, s.measurementPoints[0] * m);
    return plane.normal;
}

MovementSummary SummariseMovement(const Geometry::Geometry& scene)
{
    MovementSummary summary;
    for (int index = 0; index < 32; ++index) {
        const Brackets::ToothBracket* bracket = Geometry::AppliancesOf(scene).GetToothBracket(index);
        const Geometry::GeometryObject* tooth
            = Geometry::ItemsOf(scene).GetToothObjectOrJaw(static_cast<unsigned>(index));
        if (!bracket || !tooth || !GeometryObjectTypes::IsToothType(tooth->GetType()))
            continue;
        const bool upper = GeometryObjectTypes::IsUpperJawType(tooth->GetType());
        const Brackets::BracketSettings& s = bracket->GetSettings();
        const Math::Matrix initial = tooth->GetInitialMatrix();
        const Math::Matrix shown = tooth->GetModelMatrix();
        const int points = Brackets::ToothBracket::IsIncisorOrCanineNumber(index) ? 3 : 4;
        float& largest = upper ? summary.upperMax : summary.lowerMax;
        for (int i = 0; i < points; ++i)
            largest = std::max(largest, Math::Distance(s.measurementPoints[i] * initial, s.measurementPoints[i] * shown));
        if (bracket->IsToothMeasured()) {
            const float cosine = ToothPlaneNormal(s, initial).Dot(ToothPlaneNormal(s, shown));
            float& smallest = upper ? summary.upperMinCos : summary.lowerMinCos;
            smallest = std::min(smallest, cosine);
        }
    }
    return summary;
}

float Degrees(float cosine)
{
    return static_cast<float>(std::acos(std::clamp(cosine, -1.0f, 1.0f)) * 180.0 / Math::kPiTo4Places);
}

void WriteAlignerCounts(CsvLine& line, const Geometry::Geometry& scene)
{
    const Geometry::GeometryParameters& p = Geometry::ParametersOf(scene).GetParameters();
    line << static_cast<std::uint64_t>(p.alignerMapA.size()) << static_cast<std::uint64_t>(p.alignerMapB.size());
}

void WriteSetupSummary(CsvLine& line, Geometry::Geometry& scene)
{
    // The summary reads the final set-up; the user's step comes back afterwards.
    const Geometry::SetupStepState kept = Geometry::ParametersOf(scene).GetSetupStepState();
    Geometry::SetSetupStepUnrecorded(scene, 1000);
    const MovementSummary m = SummariseMovement(scene);
    Geometry::SetSetupStepUnrecorded(scene, kept.translationStep);
    Geometry::ParametersOf(scene).StoreSetupStepState(kept);

    const float deviation = std::max(m.lowerMax, m.upperMax);
    const float rotation = std::max(Degrees(m.lowerMinCos), Degrees(m.upperMinCos));
    line << deviation << rotation << std::ceil(static_cast<double>(deviation) * 4.0)
         << std::ceil(static_cast<double>(rotation) * 0.5);
    WriteAlignerCounts(line, scene);
}

// ---- teethmeasurementsdata.csv ---------------------------------------------------------------------

int Fdi(int index)
{
    return (index / 8 + 1) * 10 + index % 8 + 1;
}

bool IsPosterior(int index)
{
    return index % 8 >= 3;
}

std::string TeethHeader()
{
    static const char* const kAxes[3] = { "_X;", "_Y;", "_Z;" };
    static const char* const kGroups[6] = { "_MESIAL", "_DISTAL", "_FRONT", "_BACK", "_TOP", "_TOP2" };
    std::string header = "NAME;";
    for (int index = 0; index < 32; ++index) {
        const int groups = IsPosterior(index) ? 6 : 5;
        for (int g = 0; g < groups; ++g)
            for (const char* axis : kAxes)
                header.append(std::to_string(Fdi(index))).append(kGroups[g]).append(axis);
    }
    header.append("UPPER_ALIGNERS;LOWER_ALIGNERS;");
    return header;
}

void WritePoint(CsvLine& line, const Math::Point& p)
{
    line << p.x << p.y << p.z;
}

} // namespace

bool WriteAnalysisCsv(Study* study, const std::wstring& folder)
{
    Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    if (!scene) {
        Utils::Log("WriteAnalysisCsv no model");
        return false;
    }
    CsvLine line;
    line << StudyName(*study);
    WriteBolton(line, *scene);
    WriteTonn(line, *scene);
    WriteAnterio(line, *scene);
    WriteLundstrom(line, *scene);
    WritePont(line, *scene);
    WritePopovich(line, *scene);
    WriteKorkhaus(line, *scene);
    WriteSetupSummary(line, *scene);
    line.Raw("\n");
    return Append(CsvPath(folder, "analysis.csv"), AnalysisHeader(), line.Text(), "WriteAnalysisCsv");
}

bool WriteTeethMeasurementsCsv(Study* study, const std::wstring& folder)
{
    Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    if (!scene) {
        Utils::Log("WriteTeethMeasurementsCsv no model");
        return false;
    }
    CsvLine line;
    line.Raw("\n");
    line << StudyName(*study);
    for (int index = 0; index < 32; ++index) {
        const Brackets::ToothBracket* bracket = Geometry::AppliancesOf(*scene).GetToothBracket(index);
        if (!bracket) {
            // Empty fields keep the later teeth under their own columns.
            line.Skip(IsPosterior(index) ? 18 : 15);
            continue;
        }
        const Brackets::BracketSettings& s = bracket->GetSettings();
        WritePoint(line, s.referencePoints[0].position);
        WritePoint(line, s.referencePoints[1].position);
        WritePoint(line, s.measurementPoints[0]);
        WritePoint(line, s.measurementPoints[IsPosterior(index) ? 3 : 2]);
        WritePoint(line, s.measurementPoints[1]);
        if (IsPosterior(index))
            WritePoint(line, s.measurementPoints[2]);
    }
    WriteAlignerCounts(line, *scene);
    return Append(
        CsvPath(folder, "teethmeasurementsdata.csv"), TeethHeader(), line.Text(), "WriteTeethMeasurementsCsv");
}

} // namespace Zelk::Studies
