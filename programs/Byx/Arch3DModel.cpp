/*
 * Turns the flat arch diagram of a project into a 3D arch, projects it onto the views and exports
 * it as text. The shared state is record.model3D.p, addressed by fixed indices: 20, 21 and 30 to
 * 41 hold offsets from other points, and the other indices used here hold positions. Arco3D_Load
 * sets x and y from the diagram, while AutoPosizionePunti and ApplicaTipoArco work out heights.
 * Segments says which points form the four Bezier curves of an arch, and the sampling methods
 * follow that table. WriteExportFiles samples both arches, lays the teeth on them, bends in the
 * canine offsets and writes three files.
 */
#include "programs/Byx/Arch3DModel.h"

#include "programs/Byx/ArchLayout.h"
#include "programs/Byx/CanineOffset.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/PlaneGeometry.h"
#include "programs/older/BezierSampler.h"
#include "programs/older/FileLookup.h"
#include "programs/older/FileReason.h"
#include "programs/older/IniFile.h"

#include <QDir>
#include <QLocale>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace Byx {

namespace {

// The rendered views' parameters: a point as the decimal separator; missing or broken values read 0.
double ParameterOf(const QString& ini, const char* section, const char* key)
{
    if (ini.isEmpty())
        return 0.0;
    bool ok = false;
    // The C locale reads "1.5" alike on every system. Since it also accepts "inf" and "nan", the
    // value is checked to be finite as well.
    const double value = QLocale::c().toDouble(
        Older::IniFile::Read(ini, QString::fromLatin1(section), QString::fromLatin1(key), QStringLiteral("0")), &ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

// An empty path stands for "no parameters": Arco3D_Load stops on it, and ParameterOf answers 0.
QString ParametersFile(const ProjectRecord& record)
{
    const Older::FileLookup::Match match = Older::FileLookup::Find(record.caso.path, QStringLiteral("parameters.ini"));
    return match.result == Older::FileLookup::Result::Found ? match.path : QString();
}

PointXYZ Plus(const PointXYZ& a, const PointXYZ& b) { return PointXYZ{a.x + b.x, a.y + b.y, a.z + b.z}; }

// Leaves z alone, so loading the arch again moves the points in the plane without losing their
// heights.
void SetXY(PointXYZ& p, float x, float y)
{
    p.x = x;
    p.y = y;
}

// QSaveFile writes to a temporary file and puts it in place on commit, so a failure at any of the
// three stages leaves an earlier file of that name as it was.
bool WriteWhole(const QString& path, const QByteArray& bytes, QString& error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = path + QStringLiteral(": ") + Older::FileReason::Of(file);
        return false;
    }
    return true;
}

PointXYZ MirroredY(const PointXYZ& p) { return PointXYZ{p.x, -p.y, p.z}; }

// The Bezier segment from p0 (control point p0 + t0) to p3 (control point p3 + t1) sampled into
// arch[start .. start + steps]; indices past the arch are left out.
void SampleInto(std::vector<PointXYZ>& arch, const PointXYZ& p0, const PointXYZ& t0, const PointXYZ& t1,
    const PointXYZ& p3, int start, int steps)
{
    // With no room for a step, as when the split falls on the end of the arch, the samples stay as
    // they are.
    if (steps < 1 || start < 0)
        return;
    const PointXYZ c1 = Plus(p0, t0), c2 = Plus(p3, t1);
    // Both ends are sampled, so n steps give n + 1 points.
    std::vector<Older::BezierPoint> samples(std::size_t(steps) + 1);
    Older::SampleBezier({p0.x, p0.y, p0.z}, {c1.x, c1.y, c1.z}, {c2.x, c2.y, c2.z}, {p3.x, p3.y, p3.z}, steps,
        samples.data());
    for (int n = 0; n <= steps && start + n < int(arch.size()); ++n)
        arch[std::size_t(start + n)] = PointXYZ{samples[std::size_t(n)].x, samples[std::size_t(n)].y, samples[std::size_t(n)].z};
}

} // namespace

std::vector<Arch3DStep> Arch3DModel::StepList()
{
    struct Row {
        const char* key;
        Msg caption;
        const char* state;
        const char* view;
        int point;
        int icon;
    };
    // The order of the rows is the order of the steps. The fifth column is the index in model3D.p
    // of the point that the step places, or -1 when it places none. The table is static, but the
    // captions are fetched at each call and so follow the current language.
    static const Row rows[] = {{"VisioneLateraleDestra", Msg::RightLateralView, "titolo", "right", -1, 24},
        {"pt_arcsup_post_dest", Msg::UpperPosteriorHeight, "dafare", "right", 0, 11},
        {"pt_arcinf_post_dest", Msg::LowerPosteriorHeight, "dafare", "right", 1, 12},
        {"pt_arcsup_ant_dest", Msg::UpperAnteriorHeight, "dafare", "right", 2, 13},
        {"auto_posizione_punti", Msg::AutoPositionPoints, "auto", "right", -1, 6},
        {"pt_arcinf_ant_dest", Msg::LowerAnteriorHeight, "dafare", "right", 3, 14},
        {"VisioneLateraleSinistra", Msg::LeftLateralView, "titolo", "left", -1, 24},
        {"pt_arcsup_post_sin", Msg::UpperPosteriorHeight, "dafare", "left", 6, 7},
        {"pt_arcinf_post_sin", Msg::LowerPosteriorHeight, "dafare", "left", 7, 8},
        {"pt_arcsup_ant_sin", Msg::UpperAnteriorHeight, "dafare", "left", 8, 9},
        {"pt_arcinf_ant_sin", Msg::LowerAnteriorHeight, "dafare", "left", 9, 10},
        {"curva_laterale", Msg::CurveOfSpee, "dafare", "right", -1, 15},
        {"VisioneFrontale", Msg::FrontView, "titolo", "front", -1, 24},
        {"pt_arcsup_front", Msg::UpperIncisalHeight, "dafare", "front", 14, 16},
        {"forma_front", Msg::ConnectionShape, "dafare", "front", -1, 22},
        {"curva_front_sup", Msg::UpperArchCurvature, "dafare", "front", -1, 21},
        {"curva_front_inf", Msg::LowerArchCurvature, "dafare", "front", -1, 20},
        {"CostruzioneArchi3D", Msg::ArcConstruction3D, "titolo", "front", -1, 24},
        {"visualizzazione_libera", Msg::FreeView, "eseguito", "front", -1, 23},
        {"costruzione_arco", Msg::ArcConstruction3D, "dafare", "front", -1, 6},
        {"modello_3d", Msg::Models3D, "3D", "front", -1, 23}};
    std::vector<Arch3DStep> steps;
    for (const Row& row : rows)
        steps.push_back(Arch3DStep{QString::fromLatin1(row.key), Messages::Get(row.caption),
            QString::fromLatin1(row.state), QString::fromLatin1(row.view), row.point, row.icon});
    return steps;
}

bool Arch3DModel::Arco3D_Load(ProjectRecord& record)
{
    // Without the views' sizes the lateral scale would be 0 / 0 and every point NaN.
    const QString ini = ParametersFile(record);
    // Stops before anything in the record is changed.
    if (ini.isEmpty())
        return false;
    auto& par = record.model3D.par;
    const double leftMin = ParameterOf(ini, "UPPER_LEFT.BMP", "minX");
    const double leftMax = ParameterOf(ini, "UPPER_LEFT.BMP", "maxX");
    const double occlusalMin = ParameterOf(ini, "UPPER_OCCLUSAL.BMP", "minX");
    const double occlusalMax = ParameterOf(ini, "UPPER_OCCLUSAL.BMP", "maxX");
    par[0].dx = int16_t(ParameterOf(ini, "UPPER_LEFT.BMP", "sizex"));
    par[0].dy = int16_t(ParameterOf(ini, "UPPER_LEFT.BMP", "sizey"));
    par[0].mX = float(leftMax - leftMin);
    par[0].mY = float(2.0 * std::fabs(leftMax));
    par[1].dx = int16_t(ParameterOf(ini, "UPPER_FRONT.BMP", "sizex"));
    par[1].dy = int16_t(ParameterOf(ini, "UPPER_FRONT.BMP", "sizey"));
    par[1].mX = float(2.0 * std::fabs(occlusalMin));
    par[1].mY = float(2.0 * std::fabs(occlusalMax));
    // The left and right views share their size, as do the two occlusal ones. The copies must
    // follow the filling of par[0] and par[3].
    par[2] = par[0];
    par[3].dx = int16_t(ParameterOf(ini, "UPPER_OCCLUSAL.BMP", "sizex"));
    par[3].dy = int16_t(ParameterOf(ini, "UPPER_OCCLUSAL.BMP", "sizey"));
    par[3].mX = par[1].mX;
    par[3].mY = par[1].mY;
    par[4] = par[3];

    // Half the view sizes, which move the origin from the corner of the picture to its middle.
    const float hl = par[0].dx / 2.f;
    const float hf = par[1].dx / 2.f;
    // Pixels per model unit of the lateral view; a case without views gets none.
    const float k = par[0].mX != 0.f ? par[0].dx / par[0].mX : 0.f;
    auto& p = record.model3D.p;
    // An x of exactly 0 marks an arch that was never loaded. It has to be read before P(0) is set
    // below, because the starting heights at the end depend on it.
    const bool first = p[0].x == 0.f;
    const ProjectRecord::Diagram& occ = record.occ;
    const float d = occ.distanzaArchi;
    // For positions: turned and shifted into the model's frame, then centred. The offsets below go
    // through rotate instead, which subtracts no centre.
    const auto t = [&](const PointXYZ& q) {
        const PointXYZ r = PlaneGeometry::RuotaTraslaPunto(record, q);
        return PointXYZ{r.x - hl, r.y - hf, 0.f};
    };
    const auto rotate = [&](float x, float y) { return PlaneGeometry::RuotaPunto(record, PointXYZ{x, y, 0.f}); };

    for (std::size_t j = 0; j < 4; ++j) {
        const PointXYZ q = t(occ.offCanP[j]);
        SetXY(record.model3D.offCanP[j], q.x, q.y);
    }
    PointXYZ q = t(occ.arco[1]);
    // The lower point is the upper one moved sideways by the distance between the arches: at 10
    // pixels per unit, a distance of 1.5 moves it by 15 pixels. The left side uses the opposite
    // sign, so the lower arch changes evenly on both sides.
    SetXY(p[0], q.x, q.y);
    SetXY(p[1], q.x, q.y + d * k);
    q = t(occ.arco[3]);
    SetXY(p[6], q.x, q.y);
    SetXY(p[7], q.x, q.y - d * k);
    // One diagram point feeds both the end of the posterior curve, P(2), and the start of the
    // front curve, P(10). They agree in x and y, but ApplicaTipoArco may give them different
    // heights.
    q = t(occ.arco[2]);
    SetXY(p[2], q.x, q.y);
    SetXY(p[10], q.x, q.y);
    SetXY(p[3], q.x, q.y + d * k);
    SetXY(p[12], q.x, q.y + d * k);
    q = t(occ.arco[4]);
    SetXY(p[8], q.x, q.y);
    SetXY(p[11], q.x, q.y);
    SetXY(p[9], q.x, q.y - d * k);
    SetXY(p[13], q.x, q.y - d * k);

    // The front points 4, 5 and 14 start from one place in the plane. P(20) and P(21) hold the
    // offsets from P(14) that ApplicaTipoArco later adds to get P(4) and P(5).
    q = t(occ.allSup);
    const float e = q.x + occ.allIncSup[3].x - occ.allIncSup[1].x;
    for (int i : {4, 5, 14})
        SetXY(p[std::size_t(i)], e, q.y);
    p[20].z = occ.allIncSup[1].y - occ.allIncSup[3].y + 2.f * k;
    p[21].x = occ.allIncInf[3].x - occ.allIncSup[3].x;
    p[21].z = occ.allIncSup[1].y - occ.allIncInf[3].y - k;

    // The y part that goes with an x step of curvatura.x along the line from arco[1] to arco[2].
    // With points (0, 40) and (20, 30) and a step of 10 it is 10 * 10 / 20 = 5. Equal x values
    // would divide by zero, so 1 is taken.
    const float s = occ.arco[2].x != occ.arco[1].x
        ? (occ.arco[1].y - occ.arco[2].y) * occ.curvatura.x / (occ.arco[2].x - occ.arco[1].x)
        : 1.f;
    const PointXYZ u = rotate(occ.curvatura.x, s);
    SetXY(p[32], u.x, -u.y);
    SetXY(p[35], u.x, u.y);
    const PointXYZ w = rotate(0.f, occ.curvatura.y);
    SetXY(p[33], w.x, -w.y);
    SetXY(p[34], w.x, w.y);
    // The lower front tangents copy x and y but not z, so the curvature of each arch can differ in
    // height.
    for (int i = 0; i < 4; ++i)
        SetXY(p[std::size_t(36 + i)], p[std::size_t(32 + i)].x, p[std::size_t(32 + i)].y);

    // For a straight posterior part the control points lie at thirds of the chord, which makes the
    // Bezier curve a straight, evenly sampled line: a chord of 30 gives tangents of 10. P(1) -
    // P(3) equals P(0) - P(2) in the plane, so one pair of tangents serves both arches.
    if (occ.arcoCurvoSiNo == 0) {
        SetXY(p[30], (p[2].x - p[0].x) / 3.f, (p[2].y - p[0].y) / 3.f);
        SetXY(p[31], (p[1].x - p[3].x) / 3.f, (p[1].y - p[3].y) / 3.f);
    } else {
        const PointXYZ a = rotate(occ.arco[5].x, occ.arco[5].y);
        const PointXYZ b = rotate(occ.arco[6].x, occ.arco[6].y);
        SetXY(p[30], a.x, a.y);
        SetXY(p[31], b.x, b.y);
    }
    // The left side takes the right side's tangents mirrored in y; their z is not touched.
    SetXY(p[40], p[30].x, -p[30].y);
    SetXY(p[41], p[31].x, -p[31].y);

    // Starting heights for a new arch, upper points at 10 and lower ones at -10. On later loads
    // the heights already set are kept.
    if (first) {
        for (int i : {0, 2, 6, 8, 10, 11})
            p[std::size_t(i)].z = 10.f;
        for (int i : {1, 3, 7, 9, 12, 13})
            p[std::size_t(i)].z = -10.f;
        for (int i : {30, 31, 40, 41})
            p[std::size_t(i)].z = 0.f;
    }
    return true;
}

// Needs the heights of P(0), P(1) and P(2). The left side copies the right, and the lower anterior
// points keep the posterior gap: with 10, -10 and 12, P(3) and P(9) get 12 - 10 - 10 = -8.
void Arch3DModel::AutoPosizionePunti(ProjectRecord& record)
{
    auto& p = record.model3D.p;
    p[6].z = p[0].z;
    p[7].z = p[1].z;
    p[8].z = p[2].z;
    p[3].z = p[9].z = p[2].z + p[1].z - p[0].z;
}

void Arch3DModel::ApplicaTipoArco(ProjectRecord& record, int type)
{
    auto& p = record.model3D.p;
    // The height differences between the right and left anterior points, upper and lower. When the
    // sides are level both are 0, and the seven types give the same result.
    const float a = std::fabs(p[2].z - p[8].z);
    const float b = std::fabs(p[3].z - p[9].z);
    // Heights of P(10), P(12), P(11) and P(13) against those of P(2), P(3), P(8) and P(9).
    const float shifts[7][4] = {{0.f, 0.f, 0.f, 0.f}, {a / 2, b / 2, -a / 2, -b / 2}, {-a / 2, -b / 2, a / 2, b / 2},
        {a, a, 0.f, 0.f}, {-a, -a, 0.f, 0.f}, {0.f, 0.f, a, b}, {0.f, 0.f, -a, -b}};
    // Type 2 with P(2) at 12 and P(8) at 10 has a = 2, so P(10) goes to 13 and P(11) to 9. A type
    // outside 1 to 7 leaves these four heights alone, but P(4) and P(5) are still renewed below.
    if (type >= 1 && type <= 7) {
        const float* shift = shifts[type - 1];
        p[10].z = p[2].z + shift[0];
        p[12].z = p[3].z + shift[1];
        p[11].z = p[8].z + shift[2];
        p[13].z = p[9].z + shift[3];
    }
    p[4] = Plus(p[14], p[20]);
    p[5] = Plus(p[14], p[21]);
}

// Each row is start point, tangent at the start, tangent at the end, end point. The rows run from
// the right posterior end over the front to the left posterior end, and the sampling relies on
// that order. The last row names 41 before 40 because it runs from front to back.
const std::array<Arch3DSegment, 4>& Arch3DModel::Segments(bool upper)
{
    static const std::array<Arch3DSegment, 4> kUpper = {{{0, 30, 31, 2}, {10, 32, 33, 4}, {4, 34, 35, 11}, {8, 41, 40, 6}}};
    static const std::array<Arch3DSegment, 4> kLower = {{{1, 30, 31, 3}, {12, 36, 37, 5}, {5, 38, 39, 13}, {9, 41, 40, 7}}};
    return upper ? kUpper : kLower;
}

// Moves the middle of the model to the middle of the picture, then scales. Screen y grows
// downward, hence the minus before the height. In an 800 by 600 view at zoom 0.5, x = 100 and z =
// 50 land at (150, 125) in view 0 and at (250, 125) in view 2, which looks from the other side. An
// unknown view gives (0, 0).
QPointF Arch3DModel::Proietta(const ProjectRecord& record, int view, const PointXYZ& p, float zoom)
{
    if (view < 0 || view > 4)
        return QPointF();
    const ProjectRecord::ViewParameters& par = record.model3D.par[std::size_t(view)];
    const double g = par.dx / 2.0, h = par.dy / 2.0;
    switch (view) {
    case 0:
        return QPointF((g - p.x) * zoom, (h - p.z) * zoom);
    case 1:
        return QPointF((g + p.y) * zoom, (h - p.z) * zoom);
    case 2:
        return QPointF((g + p.x) * zoom, (h - p.z) * zoom);
    case 3:
        return QPointF((g - p.x) * zoom, (h - p.y) * zoom);
    default:
        return QPointF((g + p.x) * zoom, (h - p.y) * zoom);
    }
}

std::vector<PointXYZ> Arch3DModel::SampleSegment(
    const ProjectRecord& record, const Arch3DSegment& segment, int steps, bool reversed)
{
    std::vector<PointXYZ> points;
    if (steps < 1)
        return points;
    const auto& p = record.model3D.p;
    // Swapping the tangents together with the ends keeps the same curve and just runs it the other
    // way.
    const Arch3DSegment s = reversed ? Arch3DSegment{segment.p3, segment.t1, segment.t0, segment.p0} : segment;
    const PointXYZ& p0 = p[std::size_t(s.p0)];
    const PointXYZ& p3 = p[std::size_t(s.p3)];
    const PointXYZ c1 = Plus(p0, p[std::size_t(s.t0)]);
    const PointXYZ c2 = Plus(p3, p[std::size_t(s.t1)]);
    std::vector<Older::BezierPoint> samples(std::size_t(steps) + 1);
    Older::SampleBezier({p0.x, p0.y, p0.z}, {c1.x, c1.y, c1.z}, {c2.x, c2.y, c2.z}, {p3.x, p3.y, p3.z}, steps,
        samples.data());
    for (const Older::BezierPoint& b : samples)
        points.push_back(PointXYZ{b.x, b.y, b.z});
    return points;
}

std::vector<PointXYZ> Arch3DModel::SampleArch(const ProjectRecord& record, bool upper, int steps)
{
    std::vector<PointXYZ> arch;
    if (steps < 1)
        return arch;
    // Neighbouring curves share a sample: 50 steps give 201 points, with the curves starting at 0,
    // 50, 100 and 150. Each curve overwrites the last sample of the one before, so where two
    // joined points differ in height, the later curve's start is kept.
    arch.resize(std::size_t(4 * steps + 1));
    int start = 0;
    for (const Arch3DSegment& segment : Segments(upper)) {
        const std::vector<PointXYZ> samples = SampleSegment(record, segment, steps);
        std::copy(samples.begin(), samples.end(), arch.begin() + start);
        start += steps;
    }
    return arch;
}

PointXYZ Arch3DModel::OrigineModello(const ProjectRecord& record, double& pixelsPerMm)
{
    // Set even when the method gives up, so the caller can recognise a missing resolution by a
    // value that is not above 0. A dpi of 254 gives 10 pixels per mm.
    pixelsPerMm = record.model3D.dpi / 25.4;
    if (!(pixelsPerMm > 0.0))
        return PointXYZ();
    const QString ini = ParametersFile(record);
    const double s = pixelsPerMm;
    // The half sizes are turned into mm before the view's minimum is added: 800 pixels at 10 per
    // mm with a minX of -38 give -(40 - 38) = -2.
    return PointXYZ{float(-(ParameterOf(ini, "UPPER_OCCLUSAL.BMP", "sizeX") / 2.0 / s
                              + ParameterOf(ini, "UPPER_OCCLUSAL.BMP", "minX"))),
        float(ParameterOf(ini, "UPPER_OCCLUSAL.BMP", "sizeY") / 2.0 / s + ParameterOf(ini, "UPPER_OCCLUSAL.BMP", "minY")),
        float(ParameterOf(ini, "UPPER_FRONT.BMP", "sizeY") / 2.0 / s + ParameterOf(ini, "UPPER_FRONT.BMP", "minZ"))};
}

// Takes pixels to mm first and then adds the origin, which is already in mm: 150 pixels at 10 per
// mm with an origin of -2 give 13. The result is one row of x;y;z values with no separator at the
// end.
QString Arch3DModel::ArchLine(const std::vector<PointXYZ>& arch, double pixelsPerMm, const PointXYZ& origin)
{
    QStringList numbers;
    for (const PointXYZ& p : arch) {
        numbers << ArchLayout::CV(p.x / pixelsPerMm + origin.x) << ArchLayout::CV(p.y / pixelsPerMm + origin.y)
                << ArchLayout::CV(p.z / pixelsPerMm + origin.z);
    }
    return numbers.join(QLatin1Char(';'));
}

bool Arch3DModel::CostruisciOffsetCanino3D(ProjectRecord& record, std::vector<PointXYZ>& arch, int tooth,
    int direction, int archEnd, int offsetIndex, int from, int to, int* split)
{
    const int samples = int(arch.size());
    // Checked up front because these values index the arch and the record's arrays below.
    if ((direction != 1 && direction != -1) || from < 0 || from >= samples || to < 0 || to >= samples || archEnd < 0
        || archEnd >= int(record.model3D.p.size()) || offsetIndex < 0 || offsetIndex > 3)
        return false;
    const int carrier = CanineOffset::FindCarrier(record, tooth);
    if (carrier == 0)
        return false;
    const auto& p = record.model3D.p;
    const PointXYZ mesial = record.dente[std::size_t(carrier)].p1n;
    const PointXYZ o = record.model3D.offCanP[std::size_t(offsetIndex)];
    const PointXYZ end = p[std::size_t(archEnd)];
    // Two of the three points at the same x leave no run between them, so the offset is refused
    // before the arch is touched.
    if (mesial.x - o.x == 0.f || o.x - end.x == 0.f)
        return false;

    const int i = CanineOffset::Bend(arch, from, to, direction, mesial, o, end);
    if (i < 0)
        return false;
    // The posterior part again as a curve with the 3D arch's tangents.
    const PointXYZ atSplit = arch[std::size_t(i)];
    const PointXYZ atEnd = arch[std::size_t(to)];
    // Samples are written from the lower index upward. On the right side the arch ends at index 0,
    // so a split at 30 refills 0 to 30, starting from the end point. On the left with a last index
    // of 200, a split at 170 refills 170 to 200, starting from the split. The carrier's tooth
    // number picks the quadrant and with it the tangents.
    const int far = std::max(from, to);
    if (carrier < 18)
        SampleInto(arch, atEnd, p[30], p[31], atSplit, to, i);
    else if (carrier < 28)
        SampleInto(arch, atSplit, p[41], p[40], atEnd, i, far - i);
    else if (carrier < 38)
        SampleInto(arch, atSplit, MirroredY(p[31]), MirroredY(p[30]), atEnd, i, far - i);
    else if (carrier < 48)
        SampleInto(arch, atEnd, MirroredY(p[40]), MirroredY(p[41]), atSplit, to, i - to);
    if (split)
        *split = i;
    return true;
}

bool Arch3DModel::WriteExportFiles(ProjectRecord& record, QString& error, std::vector<int>* unfitted)
{
    double s = 0.0;
    const PointXYZ origin = OrigineModello(record, s);
    if (!(s > 0.0)) {
        error = record.caso.path + QStringLiteral(": the 3D model's views have no resolution");
        return false;
    }
    const QDir folder(record.caso.path);
    // The sample where the two front curves meet, P(4) above and P(5) below. Teeth are laid from
    // here toward either end.
    const int middle = 2 * kExportSteps;
    const int last = kExportSamples - 1;
    std::vector<int> upperUnfitted, lowerUnfitted;
    for (bool upper : {true, false}) {
        std::vector<PointXYZ> arch = SampleArch(record, upper, kExportSteps);
        const int right = upper ? 11 : 41, left = upper ? 21 : 31;
        // Right side first, as the teeth file lists them; the last laying decides which did not fit.
        std::vector<int>& missed = upper ? upperUnfitted : lowerUnfitted;
        const auto lay = [&] {
            missed.clear();
            std::vector<int> leftMissed;
            ArchLayout::LayTeeth(record, arch, right, right + 7, middle, 0, -1, nullptr, &missed);
            ArchLayout::LayTeeth(record, arch, left, left + 7, middle, last, 1, nullptr, &leftMissed);
            missed.insert(missed.end(), leftMissed.begin(), leftMissed.end());
        };
        lay();
        if (record.occ.offsetCaninoSiNo != 0) {
            if (upper) {
                // The result is not checked, so a side where no offset can be built goes on with
                // its arch. The right sides run down to sample 0 and the left sides up to the last
                // one.
                CostruisciOffsetCanino3D(record, arch, 14, 1, 0, 0, middle, 0);
                CostruisciOffsetCanino3D(record, arch, 24, -1, 6, 1, middle, last);
            } else {
                CostruisciOffsetCanino3D(record, arch, 34, -1, 7, 2, middle, last);
                CostruisciOffsetCanino3D(record, arch, 44, 1, 1, 3, middle, 0);
            }
            // The offsets have moved samples, so the teeth are laid again on the bent arch, and
            // the list of missed teeth starts afresh.
            lay();
        }
        const QString name = upper ? QStringLiteral("upper.txt") : QStringLiteral("lower.txt");
        // The first failure ends the export, and a file written before it stays on disk.
        if (!WriteWhole(folder.filePath(name), (ArchLine(arch, s, origin) + QStringLiteral("\r\n")).toLatin1(), error))
            return false;
    }
    std::vector<int> missed = upperUnfitted;
    missed.insert(missed.end(), lowerUnfitted.begin(), lowerUnfitted.end());
    // Handed over once both arch files are written, so it is also filled when writing the teeth
    // file fails.
    if (unfitted)
        *unfitted = missed;
    QString teeth;
    // Four lines, for teeth 11 to 18, 21 to 28, 41 to 48 and 31 to 38. They come after the loop
    // because they need the teeth of both arches laid.
    for (int first : {11, 21, 41, 31})
        teeth += ArchLayout::ElencoDenti(record, first, first + 7, origin, missed) + QStringLiteral("\r\n");
    return WriteWhole(folder.filePath(QStringLiteral("teeth.txt")), teeth.toLatin1(), error);
}

} // namespace Byx
