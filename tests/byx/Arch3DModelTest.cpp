// The 3D arches of a case without the window: the step list, the points derived from the 2D
// diagram and the rendered views' parameters, the connection types, the projection into the five
// views, the sampled arches and the three export files.
#include "programs/Byx/Arch3DModel.h"
#include "programs/Byx/ArchLayout.h"
#include "programs/Byx/ProjectRecord.h"

#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <clocale>
#include <cmath>

#include <gtest/gtest.h>

using Byx::Arch3DModel;
using Byx::PointXYZ;

namespace {

// The tolerance takes up float rounding in values such as 40 / 3; what names the point in a
// failure, as many calls share these lines.
void ExpectPoint(const PointXYZ& p, float x, float y, float z, const char* what)
{
    EXPECT_NEAR(p.x, x, 1e-3f) << what;
    EXPECT_NEAR(p.y, y, 1e-3f) << what;
    EXPECT_NEAR(p.z, z, 1e-3f) << what;
}

// For points whose height is not part of the expectation.
void ExpectXY(const PointXYZ& p, float x, float y, const char* what)
{
    EXPECT_NEAR(p.x, x, 1e-3f) << what;
    EXPECT_NEAR(p.y, y, 1e-3f) << what;
}

// A file that ends with a line break gives one more, empty entry, so a single line counts as 2 and
// four lines as 5. A file that cannot be opened gives an empty list.
QStringList Lines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
}

TEST(Arch3DModelTest, TheStepListHasItsTwentyOneRowsAndFourTitles)
{
    const std::vector<Byx::Arch3DStep> steps = Arch3DModel::StepList();
    ASSERT_EQ(steps.size(), 21u);
    int titles = 0;
    for (const Byx::Arch3DStep& step : steps)
        titles += step.state == QLatin1String("titolo") ? 1 : 0;
    EXPECT_EQ(titles, 4);
    // A selection of rows, with at least one of each state the list is expected to use. Rows that
    // do not place a point, such as titles and commands, have -1 in point.
    const struct {
        std::size_t row;
        const char* key;
        const char* state;
        const char* view;
        int point;
    } rows[] = {{0, "VisioneLateraleDestra", "titolo", "right", -1}, {1, "pt_arcsup_post_dest", "dafare", "right", 0},
        {4, "auto_posizione_punti", "auto", "right", -1}, {5, "pt_arcinf_ant_dest", "dafare", "right", 3},
        {10, "pt_arcinf_ant_sin", "dafare", "left", 9}, {11, "curva_laterale", "dafare", "right", -1},
        {13, "pt_arcsup_front", "dafare", "front", 14}, {18, "visualizzazione_libera", "eseguito", "front", -1},
        {19, "costruzione_arco", "dafare", "front", -1}, {20, "modello_3d", "3D", "front", -1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(steps[r.row].key, QLatin1String(r.key));
        EXPECT_EQ(steps[r.row].state, QLatin1String(r.state));
        EXPECT_EQ(steps[r.row].view, QLatin1String(r.view));
        EXPECT_EQ(steps[r.row].point, r.point);
    }
    EXPECT_EQ(steps[11].caption, QStringLiteral("Curve of Spee"));
}

class Arch3DLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The views are looked up in the case folder, so the temporary folder is the case.
        m_record.caso.path = m_dir.Path();
        // Spelled as the model library writes it; the program looks it up without regard to case.
        m_dir.WriteFile(QStringLiteral("PARAMETERS.INI"),
            "[UPPER_LEFT.BMP]\r\nsizeX=200\r\nsizeY=100\r\nminX=-30\r\nmaxX=20\r\n\r\n"
            "[UPPER_FRONT.BMP]\r\nsizeX=300\r\nsizeY=120\r\n\r\n"
            "[UPPER_OCCLUSAL.BMP]\r\nsizeX=300\r\nsizeY=260\r\nminX=-35\r\nmaxX=25\r\n");
        // No turn and no margin: the diagram's points move by the half widths of the left and front views.
        Byx::ProjectRecord::Diagram& occ = m_record.occ;
        // The left view is 200 wide and the front view 300, so each diagram point moves by (-100,
        // -150): arco[1] at (110, 300) becomes (10, 150), arco[2] at (150, 200) becomes (50, 50).
        occ.arco[1] = {110.f, 300.f, 0.f};
        occ.arco[2] = {150.f, 200.f, 0.f};
        occ.arco[3] = {290.f, 300.f, 0.f};
        occ.arco[4] = {250.f, 200.f, 0.f};
        occ.distanzaArchi = 2.f;
        occ.allSup = {200.f, 170.f, 0.f};
        occ.allIncSup[1] = {0.f, 10.f, 0.f};
        occ.allIncSup[3] = {3.f, 4.f, 0.f};
        occ.allIncInf[3] = {5.f, 1.f, 0.f};
        occ.curvatura = {6.f, 8.f, 0.f};
        occ.offCanP[2] = {120.f, 160.f, 0.f};
    }

    ZelkTest::TempDir m_dir;
    Byx::ProjectRecord m_record;
};

TEST_F(Arch3DLoadTest, AFirstLoadDerivesThePointsAndTheirStartingHeights)
{
    Arch3DModel::Arco3D_Load(m_record);
    const auto& par = m_record.model3D.par;
    const struct {
        int view, dx, dy;
        float mX, mY;
    } views[] = {{0, 200, 100, 50.f, 40.f}, {1, 300, 120, 70.f, 50.f}, {2, 200, 100, 50.f, 40.f},
        {3, 300, 260, 70.f, 50.f}, {4, 300, 260, 70.f, 50.f}};
    // Views 0 and 2 share the size of the left view, 3 and 4 that of the occlusal one. mX and mY
    // do not follow the limits in the file: the occlusal view spans 60 from minX to maxX and still
    // has 70.
    for (const auto& v : views) {
        SCOPED_TRACE(v.view);
        EXPECT_EQ(par[std::size_t(v.view)].dx, v.dx);
        EXPECT_EQ(par[std::size_t(v.view)].dy, v.dy);
        EXPECT_FLOAT_EQ(par[std::size_t(v.view)].mX, v.mX);
        EXPECT_FLOAT_EQ(par[std::size_t(v.view)].mY, v.mY);
    }
    // The lateral scale is 200 / 50 = 4 pixels a unit: the lower points lie 2 * 4 pixels off.
    const auto& p = m_record.model3D.p;
    // Upper points start at height 10 and lower ones at -10. The 8 pixels between the arches are
    // added to y on the right side, 150 to 158, and taken from it on the left, 150 to 142.
    ExpectPoint(p[0], 10.f, 150.f, 10.f, "P0");
    ExpectPoint(p[1], 10.f, 158.f, -10.f, "P1");
    ExpectPoint(p[2], 50.f, 50.f, 10.f, "P2");
    ExpectPoint(p[10], 50.f, 50.f, 10.f, "P10");
    ExpectPoint(p[3], 50.f, 58.f, -10.f, "P3");
    ExpectPoint(p[12], 50.f, 58.f, -10.f, "P12");
    ExpectPoint(p[6], 190.f, 150.f, 10.f, "P6");
    ExpectPoint(p[7], 190.f, 142.f, -10.f, "P7");
    ExpectPoint(p[8], 150.f, 50.f, 10.f, "P8");
    ExpectPoint(p[9], 150.f, 42.f, -10.f, "P9");
    // All three start in one place: x is 200 + 3 - 100 = 103, y is 170 - 150 = 20.
    for (int i : {4, 5, 14})
        ExpectXY(p[std::size_t(i)], 103.f, 20.f, "incisal point");
    EXPECT_FLOAT_EQ(p[20].z, 14.f);
    EXPECT_FLOAT_EQ(p[21].x, 2.f);
    EXPECT_FLOAT_EQ(p[21].z, 5.f);
    // Slope (300 - 200) * 6 / (150 - 110) = 15.
    ExpectXY(p[32], 6.f, -15.f, "P32");
    ExpectXY(p[35], 6.f, 15.f, "P35");
    ExpectXY(p[33], 0.f, -8.f, "P33");
    ExpectXY(p[34], 0.f, 8.f, "P34");
    ExpectXY(p[36], 6.f, -15.f, "P36");
    ExpectXY(p[39], 6.f, 15.f, "P39");
    // Without a curved arch the posterior handles are a third of the chords.
    ExpectPoint(p[30], 40.f / 3, -100.f / 3, 0.f, "P30");
    ExpectPoint(p[31], -40.f / 3, 100.f / 3, 0.f, "P31");
    ExpectPoint(p[40], 40.f / 3, 100.f / 3, 0.f, "P40");
    ExpectPoint(p[41], -40.f / 3, -100.f / 3, 0.f, "P41");
    // The offset points move with the diagram like the arch points: (120, 160) becomes (20, 10).
    ExpectXY(m_record.model3D.offCanP[2], 20.f, 10.f, "canine offset point");
}

TEST_F(Arch3DLoadTest, AReloadKeepsTheHeightsTheUserSet)
{
    Arch3DModel::Arco3D_Load(m_record);
    // Heights exist only in the 3D step and not in the 2D diagram, so a second load must leave
    // them alone, the handles' included.
    m_record.model3D.p[0].z = 7.f;
    m_record.model3D.p[30].z = 3.f;
    // Moved by (10, 10), to tell a point that was rebuilt from one that was merely kept: x and y
    // must follow to (20, 160) while z stays 7.
    m_record.occ.arco[1] = {120.f, 310.f, 0.f};
    Arch3DModel::Arco3D_Load(m_record);
    ExpectPoint(m_record.model3D.p[0], 20.f, 160.f, 7.f, "rebuilt in x and y only");
    EXPECT_FLOAT_EQ(m_record.model3D.p[30].z, 3.f);
}

TEST_F(Arch3DLoadTest, EdgeCasesOfTheDiagram)
{
    // Equal x of the first two arch points: slope 1; no distance between the arches; a curved arch
    // takes its handles from the diagram.
    m_record.occ.arco[2].x = m_record.occ.arco[1].x;
    m_record.occ.distanzaArchi = 0.f;
    m_record.occ.arcoCurvoSiNo = -1;
    // Switches the handles from a third of the chord to the values in arco[5] and arco[6].
    m_record.occ.arco[5] = {4.f, -9.f, 0.f};
    m_record.occ.arco[6] = {-5.f, 11.f, 0.f};
    Arch3DModel::Arco3D_Load(m_record);
    const auto& p = m_record.model3D.p;
    // The 1 stands for the whole quotient and is not multiplied by the curvature's 6, so y is -1
    // and not -6.
    ExpectXY(p[32], 6.f, -1.f, "slope 1");
    ExpectXY(p[1], p[0].x, p[0].y, "lower on the upper");
    ExpectXY(p[7], p[6].x, p[6].y, "lower on the upper");
    ExpectXY(p[30], 4.f, -9.f, "P30");
    ExpectXY(p[31], -5.f, 11.f, "P31");
    // The left side's handle is the right one mirrored in y: (4, -9) gives (4, 9).
    ExpectXY(p[40], 4.f, 9.f, "P40");
}

TEST_F(Arch3DLoadTest, WithoutParametersNothingChanges)
{
    // A case worked before, whose model's views are gone.
    ASSERT_TRUE(Arch3DModel::Arco3D_Load(m_record));
    m_record.model3D.p[0].z = 7.f;
    // A copy of the whole model, since the load has to leave points, offset points and view sizes
    // as they were.
    const Byx::ProjectRecord::Model before = m_record.model3D;
    ASSERT_TRUE(QFile::remove(m_dir.FilePath(QStringLiteral("PARAMETERS.INI"))));
    // Without this change a load that went ahead would compute the same x and y again, and the
    // comparison could not tell it from one that stopped.
    m_record.occ.arco[1] = {120.f, 310.f, 0.f};
    EXPECT_FALSE(Arch3DModel::Arco3D_Load(m_record));
    for (std::size_t i = 0; i < before.p.size(); ++i)
        ExpectPoint(m_record.model3D.p[i], before.p[i].x, before.p[i].y, before.p[i].z, "kept");
    for (std::size_t i = 0; i < before.offCanP.size(); ++i)
        ExpectPoint(m_record.model3D.offCanP[i], before.offCanP[i].x, before.offCanP[i].y, before.offCanP[i].z, "kept");
    for (std::size_t i = 0; i < before.par.size(); ++i) {
        EXPECT_EQ(m_record.model3D.par[i].dx, before.par[i].dx) << i;
        EXPECT_EQ(m_record.model3D.par[i].dy, before.par[i].dy) << i;
    }

    // Views without the lateral one: no scale, and still no NaN.
    m_dir.WriteFile(QStringLiteral("parameters.ini"), "[UPPER_OCCLUSAL.BMP]\r\nsizeX=300\r\nsizeY=260\r\n");
    // Here the load succeeds, as there is a file with one view in it. The lateral view's size is
    // missing, so divisions by it must not reach the points.
    ASSERT_TRUE(Arch3DModel::Arco3D_Load(m_record));
    for (const PointXYZ& p : m_record.model3D.p)
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    // The arches are still 2 apart in the diagram, but without a scale the distance comes to 0
    // pixels and the lower point falls on the upper.
    EXPECT_FLOAT_EQ(m_record.model3D.p[1].y, m_record.model3D.p[0].y) << "no lateral scale";
}

TEST(Arch3DModelTest, TheConnectionTypeSetsTheAnteriorEnds)
{
    // With a = 6 and b = 2: type 1 takes each side's own heights; 2 moves the ends apart by half,
    // 10 + 3 and 4 - 3; 3 brings them together at 7; 4 and 5 move the right ends of both arches by
    // a, up to 16 and -4 or down to 4 and -16; 6 gives the left ends the right heights; 7 lowers
    // the left ends by a and b, to -2 and -14.
    const struct {
        int type;
        float p10, p12, p11, p13;
    } cases[] = {{1, 10.f, -10.f, 4.f, -12.f}, {2, 13.f, -9.f, 1.f, -13.f}, {3, 7.f, -11.f, 7.f, -11.f},
        {4, 16.f, -4.f, 4.f, -12.f}, {5, 4.f, -16.f, 4.f, -12.f}, {6, 10.f, -10.f, 10.f, -10.f},
        {7, 10.f, -10.f, -2.f, -14.f}, {0, 99.f, 99.f, 99.f, 99.f}, {8, 99.f, 99.f, 99.f, 99.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Byx::ProjectRecord record;
        auto& p = record.model3D.p;
        // a = |10 - 4| = 6 for the upper arch, b = |-10 - -12| = 2 for the lower.
        p[2].z = 10.f;
        p[8].z = 4.f;
        p[3].z = -10.f;
        p[9].z = -12.f;
        // A height no type produces, so the rows for 0 and 8 show that a number outside 1 to 7
        // leaves the ends untouched.
        p[10].z = p[11].z = p[12].z = p[13].z = 99.f;
        p[14] = {1.f, 2.f, 3.f};
        p[20] = {0.f, 0.f, 5.f};
        p[21] = {2.f, 0.f, -4.f};
        Arch3DModel::ApplicaTipoArco(record, c.type);
        EXPECT_FLOAT_EQ(p[10].z, c.p10);
        EXPECT_FLOAT_EQ(p[12].z, c.p12);
        EXPECT_FLOAT_EQ(p[11].z, c.p11);
        EXPECT_FLOAT_EQ(p[13].z, c.p13);
        // The incisal points are p[14] plus the offsets p[20] and p[21], 3 + 5 = 8 and 3 - 4 = -1
        // in height. They are set for every type in the table, also for 0 and 8, which change no
        // end.
        ExpectPoint(p[4], 1.f, 2.f, 8.f, "upper incisal point");
        ExpectPoint(p[5], 3.f, 2.f, -1.f, "lower incisal point");
    }
}

TEST(Arch3DModelTest, AutomaticPositioningCopiesTheRightHeightsToTheLeft)
{
    Byx::ProjectRecord record;
    auto& p = record.model3D.p;
    p[0].z = 12.f;
    p[1].z = -7.f;
    p[2].z = 9.f;
    Arch3DModel::AutoPosizionePunti(record);
    EXPECT_FLOAT_EQ(p[6].z, 12.f);
    EXPECT_FLOAT_EQ(p[7].z, -7.f);
    EXPECT_FLOAT_EQ(p[8].z, 9.f);
    // p[3] was not given a height above; it ends at -10, the height lower points also start with,
    // and p[9] takes the same.
    EXPECT_FLOAT_EQ(p[3].z, -10.f);
    EXPECT_FLOAT_EQ(p[9].z, -10.f);
}

TEST(Arch3DModelTest, EachViewProjectsTheModelPointByItsAxes)
{
    Byx::ProjectRecord record;
    for (auto& par : record.model3D.par) {
        par.dx = 200;
        par.dy = 100;
    }
    const PointXYZ p{10.f, 20.f, 30.f};
    // With these sizes and scale 2 the model's zero falls on (200, 100). The side views 0 and 2
    // show x across, mirrored in view 0 (200 - 20 and 200 + 20), and view 1 shows y across (200 +
    // 40). In all three z points up, 100 - 60 = 40. Views 3 and 4 show x across and y up, 100 - 40
    // = 60.
    const struct {
        int view;
        double x, y;
    } cases[] = {{0, 180, 40}, {1, 240, 40}, {2, 220, 40}, {3, 180, 60}, {4, 220, 60}};
    for (const auto& c : cases) {
        const QPointF at = Arch3DModel::Proietta(record, c.view, p, 2.f);
        EXPECT_DOUBLE_EQ(at.x(), c.x) << c.view;
        EXPECT_DOUBLE_EQ(at.y(), c.y) << c.view;
    }
}

TEST(Arch3DModelTest, TheExportArchRunsFromTheRightEndOverTheMidlineToTheLeftEnd)
{
    Byx::ProjectRecord record;
    auto& p = record.model3D.p;
    // Every point gets a different place, also those that normally coincide such as 2 and 10, so
    // the samples reveal which of the two was used.
    for (int i = 0; i < 14; ++i)
        p[std::size_t(i)] = {float(i * 10), float(100 - i * 3), float(i % 3)};
    // One handle that is not zero bends a segment; the samples at the segment ends must still hit
    // the points exactly.
    p[31] = {4.f, 5.f, 6.f};
    const std::vector<PointXYZ> arch = Arch3DModel::SampleArch(record, true, Arch3DModel::kExportSteps);
    ASSERT_EQ(int(arch.size()), Arch3DModel::kExportSamples);
    ExpectPoint(arch[0], p[0].x, p[0].y, p[0].z, "right end");
    // The posterior segment ends in p[2] and the anterior one starts in p[10]. They share sample
    // 160, and the later segment writes it last.
    ExpectPoint(arch[160], p[10].x, p[10].y, p[10].z, "a segment's start replaces the last sample");
    ExpectPoint(arch[320], p[4].x, p[4].y, p[4].z, "midline");
    ExpectPoint(arch[480], p[8].x, p[8].y, p[8].z, "left anterior point");
    ExpectPoint(arch[640], p[6].x, p[6].y, p[6].z, "left end");
    const std::vector<PointXYZ> lower = Arch3DModel::SampleArch(record, false, Arch3DModel::kViewSteps);
    // Four segments of 40 steps and one closing point, so the midline is sample 80; the lower arch
    // uses the odd points and ends in p[7].
    ASSERT_EQ(lower.size(), 161u);
    ExpectPoint(lower[0], p[1].x, p[1].y, p[1].z, "lower right end");
    ExpectPoint(lower[80], p[5].x, p[5].y, p[5].z, "lower midline");
    ExpectPoint(lower[160], p[7].x, p[7].y, p[7].z, "lower left end");
}

class Arch3DCanineOffsetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The right side straight along x at height 7: from the midline at 0 to the end at -400.
        auto& p = m_record.model3D.p;
        p[0] = {-400.f, 0.f, 7.f};
        p[2] = p[10] = {-200.f, 0.f, 7.f};
        p[4] = {0.f, 0.f, 7.f};
        p[8] = p[11] = {200.f, 0.f, 7.f};
        p[6] = {400.f, 0.f, 7.f};
        m_record.allinea.pxPerMm = 10.f;
        // Each tooth is 5 mm at 10 pixels a millimetre, 50 pixels. The seven take 350 of the
        // side's 400, so all fit, and 14 reaches from -150 to -200.
        for (int tooth = 11; tooth <= 17; ++tooth) {
            m_record.dente[std::size_t(tooth)].mis = 5.f;
            m_record.dente[std::size_t(tooth)].enabled = 1;
        }
        // Half way along tooth 14 and 10 pixels out from the arch. Its height is 0 while the arch
        // lies at 7, which shows later that the height is not taken from it.
        m_record.model3D.offCanP[0] = {-175.f, 10.f, 0.f};
        m_arch = Arch3DModel::SampleArch(m_record, true, Arch3DModel::kViewSteps);
        // Must follow the sampling, as the teeth are laid along the samples: from the midline,
        // sample 80, down to the right end, sample 0. The bend starts from the contact points this
        // leaves in dente.
        Byx::ArchLayout::LayTeeth(m_record, m_arch, 11, 18, 80, 0, -1);
    }

    Byx::ProjectRecord m_record;
    std::vector<PointXYZ> m_arch;
};

TEST_F(Arch3DCanineOffsetTest, TheQuarterStepsOutBehindTheCarrierToTheStoredOffsetPoint)
{
    const std::vector<PointXYZ> straight = m_arch;
    // Of the seven teeth around 14 the fourth with a width is 14 itself; the bend starts at its mesial point.
    const PointXYZ mesial = m_record.dente[14].p1n;
    // The contact point is found along the sampled arch, so it is only near the ideal -150.
    ASSERT_NEAR(mesial.x, -150.f, 0.5f);
    int split = -1;
    ASSERT_TRUE(Arch3DModel::CostruisciOffsetCanino3D(m_record, m_arch, 14, 1, 0, 0, 80, 0, &split));
    ExpectPoint(m_record.model3D.offCanP[0], -175.f, 10.f, 0.f, "the offset point is taken as stored");
    ASSERT_GT(split, 0);
    ASSERT_LT(split, 80);
    // The bend ends behind the offset point, so the samples from the one after split to the
    // midline hold the step out and the unchanged front.
    EXPECT_LT(m_arch[std::size_t(split)].x, -175.f);
    int bent = 0;
    for (int i = split + 1; i <= 80; ++i) {
        const PointXYZ& a = m_arch[std::size_t(i)];
        SCOPED_TRACE(i);
        if (a.x < mesial.x + 1.f) {
            // The step is a straight line from the mesial point to the offset point: y is 0 at x =
            // -150, 5 at -162.5 and 10 at -175.
            EXPECT_NEAR(a.y, (mesial.x - a.x) / (mesial.x + 175.f) * 10.f, 1e-3f) << "the step out";
            ++bent;
        } else {
            EXPECT_FLOAT_EQ(a.y, 0.f) << "in front of the carrier";
        }
    }
    // Without this the loop would pass even if no sample had fallen on the step.
    EXPECT_GT(bent, 0);
    // The posterior part runs again from the arch end to the bend's end; nothing leaves its height,
    // and the other side is as it was.
    ExpectPoint(m_arch[0], -400.f, 0.f, 7.f, "arch end");
    for (std::size_t i = 0; i < m_arch.size(); ++i)
        EXPECT_FLOAT_EQ(m_arch[i].z, 7.f) << i;
    // Sample 80 is the midline and belongs to the right side's range, so the left side begins at
    // 81.
    for (std::size_t i = 81; i < m_arch.size(); ++i)
        ExpectPoint(m_arch[i], straight[i].x, straight[i].y, straight[i].z, "left side");
}

TEST_F(Arch3DCanineOffsetTest, ASideWithoutFourTeethIsNotBent)
{
    // Leaves 11, 12 and 13. The bend starts at the fourth tooth with a width, and there is none.
    for (int tooth = 14; tooth <= 17; ++tooth)
        m_record.dente[std::size_t(tooth)].enabled = 0;
    const std::vector<PointXYZ> straight = m_arch;
    // The caller learns from the result that there is no bend; the samples must not be half
    // changed by then.
    EXPECT_FALSE(Arch3DModel::CostruisciOffsetCanino3D(m_record, m_arch, 14, 1, 0, 0, 80, 0));
    for (std::size_t i = 0; i < m_arch.size(); ++i)
        ExpectPoint(m_arch[i], straight[i].x, straight[i].y, straight[i].z, "unchanged");
}

class Arch3DExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_record.caso.path = m_dir.Path();
        // The origin is each view's lower limit plus half its size in millimetres: y is -5 + 12.7
        // / 2 = 1.35 and z is -3 + 5.08 / 2 = -0.46. In x the sum is negated: -10 + 25.4 / 2 = 2.7
        // gives -2.7.
        m_dir.WriteFile(QStringLiteral("parameters.ini"),
            "[UPPER_OCCLUSAL.BMP]\r\nsizeX=254\r\nsizeY=127\r\nminX=-10\r\nminY=-5\r\n\r\n"
            "[UPPER_FRONT.BMP]\r\nsizeY=50.8\r\nminZ=-3\r\n");
        // 254 dpi: 10 pixels a millimetre, as the diagram's scale.
        m_record.model3D.dpi = 254;
        m_record.allinea.pxPerMm = 10.f;
        auto& p = m_record.model3D.p;
        // Straight sides: the right one from (-100, 0) over (-50, 50) to the midline at (0, 100).
        p[0] = {-100.f, 0.f, 0.f};
        p[2] = p[10] = {-50.f, 50.f, 0.f};
        p[4] = {0.f, 100.f, 0.f};
        p[8] = p[11] = {50.f, 50.f, 0.f};
        p[6] = {100.f, 0.f, 0.f};
        m_record.dente[11].mis = 5.f;
        m_record.dente[11].enabled = 1;
        // Has a width but is not enabled, so it takes no room: the side is about 14.1 mm long, 11
        // uses 5, and 9 are left for 13.
        m_record.dente[12].mis = 6.f;
        // Enabled but only 1 mm wide; such a tooth counts as absent and is not reported as
        // unfitted.
        m_record.dente[21].mis = 1.f;
        m_record.dente[21].enabled = 1;
        // 12 mm where 9 of the side are left: 13 does not fit, nor 14 after it.
        m_record.dente[13].mis = 12.f;
        m_record.dente[13].enabled = 1;
        m_record.dente[14].mis = 2.f;
        m_record.dente[14].enabled = 1;
    }

    ZelkTest::TempDir m_dir;
    Byx::ProjectRecord m_record;
};

TEST_F(Arch3DExportTest, TheThreeFilesHoldTheArchesAndTheTeethInModelMillimetres)
{
    double s = 0.0;
    const PointXYZ origin = Arch3DModel::OrigineModello(m_record, s);
    EXPECT_DOUBLE_EQ(s, 10.0);
    ExpectPoint(origin, -2.7f, 1.35f, -0.46f, "origin");

    // Written under an Italian locale, which would put a comma in the numbers.
    const char* italian = std::setlocale(LC_NUMERIC, "it_IT.UTF-8");
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QString error;
    std::vector<int> unfitted;
    const bool written = Arch3DModel::WriteExportFiles(m_record, error, &unfitted);
    // Put back before the first ASSERT, which could end the test and leave the Italian locale to
    // the tests after it.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
    ASSERT_TRUE(written) << error.toStdString() << (italian ? " (it_IT)" : " (no it_IT locale)");
    // Tooth 14 would fit by its 2 mm, but nothing is placed behind a tooth that did not fit.
    // Absent teeth are not listed.
    EXPECT_EQ(unfitted, std::vector<int>({13, 14}));
    const QStringList upper = Lines(m_dir.FilePath(QStringLiteral("upper.txt")));
    ASSERT_EQ(upper.size(), 2) << "one line and its break";
    EXPECT_TRUE(upper[1].isEmpty());
    const QStringList numbers = upper[0].split(QLatin1Char(';'));
    ASSERT_EQ(numbers.size(), 3 * 641);
    // Six decimals with a point and no grouping: a comma from the locale fails here, and so does
    // an exponent.
    for (const QString& number : numbers)
        ASSERT_TRUE(QRegularExpression(QStringLiteral("^-?\\d+\\.\\d{6}$")).match(number).hasMatch()) << number.toStdString();
    // The right end at (-100, 0) pixels is (-10, 0) mm from the origin, which gives -12.7 and
    // 1.35. The midline at (0, 100) gives -2.7 and 11.35.
    EXPECT_EQ(numbers.mid(0, 3), QStringList({"-12.700000", "1.350000", "-0.460000"}));
    EXPECT_EQ(numbers.mid(3 * 320, 3), QStringList({"-2.700000", "11.350000", "-0.460000"}));
    // The lower points were never set, and the file still has its full number of samples.
    EXPECT_EQ(Lines(m_dir.FilePath(QStringLiteral("lower.txt")))[0].split(QLatin1Char(';')).size(), 3 * 641);

    const QStringList teeth = Lines(m_dir.FilePath(QStringLiteral("teeth.txt")));
    ASSERT_EQ(teeth.size(), 5);
    for (int line = 0; line < 4; ++line)
        EXPECT_EQ(teeth[line].split(QLatin1Char(';')).size(), 48) << line;
    // Tooth 11 from the midline 50 pixels (5 mm) down the right side.
    const QStringList first = teeth[0].split(QLatin1Char(';'));
    EXPECT_EQ(first.mid(0, 3), QStringList({"-2.700000", "11.350000", "-0.460000"}));
    // The side runs at 45 degrees, so 5 mm along it are 5 / sqrt(2), about 3.54, in each of x and
    // y: about -6.24 and 7.81.
    EXPECT_NEAR(first[3].toDouble(), -2.7 - 5.0 / std::sqrt(2.0), 0.01);
    EXPECT_NEAR(first[4].toDouble(), 11.35 - 5.0 / std::sqrt(2.0), 0.01);
    // The absent 12, the unfitted 13 and 14 (not the model's origin) and the narrow 21 are written as 100.
    for (int i = 6; i < 24; ++i)
        EXPECT_EQ(first[i], QStringLiteral("100.000000")) << i;
    // The second line is the upper left side and begins with tooth 21.
    EXPECT_EQ(teeth[1].split(QLatin1Char(';')).first(), QStringLiteral("100.000000"));
}

TEST_F(Arch3DExportTest, AnExportWithoutResolutionWritesNothing)
{
    // The scale from pixels to millimetres comes from the resolution, so with 0 there is none. The
    // refusal comes before the first file is opened, so no partial export is left for the library
    // to read.
    m_record.model3D.dpi = 0;
    QString error;
    EXPECT_FALSE(Arch3DModel::WriteExportFiles(m_record, error));
    EXPECT_TRUE(error.contains(m_dir.Path())) << error.toStdString();
    EXPECT_FALSE(QFile::exists(m_dir.FilePath(QStringLiteral("upper.txt"))));
}

TEST_F(Arch3DExportTest, AFolderThatCannotBeWrittenIsReportedByItsFile)
{
    // This folder has no parameters.ini either, yet the error names upper.txt, the first of the
    // files to be written.
    m_record.caso.path = m_dir.FilePath(QStringLiteral("missing"));
    QString error;
    EXPECT_FALSE(Arch3DModel::WriteExportFiles(m_record, error));
    EXPECT_TRUE(error.contains(QStringLiteral("upper.txt"))) << error.toStdString();
}

} // namespace
