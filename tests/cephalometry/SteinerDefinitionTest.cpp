// The Steiner analysis the program ships, read as the tab reads it and traced on a skull of known
// angles.
#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/cephalometry/CephalometryEvaluation.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

using Zelk::Cephalometry::Cephalometry;
using Zelk::Math::Point;

namespace {

const std::wstring kShipped = QStringLiteral(ZELK_SHIPPED_STEINER).toStdWString();

} // namespace

TEST(SteinerDefinitionTest, ReadsWithItsPointsLinesAndValues)
{
    Cephalometry analysis;
    ASSERT_TRUE(analysis.LoadDefinition(kShipped));
    EXPECT_EQ(analysis.GetName(), L"Steiner");
    std::wstring signs;
    for (const auto& point : analysis.GetPoints())
        signs += point.sign + L" ";
    EXPECT_EQ(signs, L"S N A B Pog Me Go Gn UIT UIA LIT LIA ");
    for (const auto& point : analysis.GetPoints()) {
        SCOPED_TRACE(QString::fromStdWString(point.sign).toStdString());
        // Each point placed by hand shows where it lies on the right-facing help picture.
        EXPECT_EQ(point.helpPictureId, 0);
        EXPECT_GT(point.pictureX, 0);
        EXPECT_GT(point.pictureY, 0);
        EXPECT_FALSE(point.description.empty());
    }
    std::wstring lines;
    for (const auto& line : analysis.GetLines())
        lines += line.sign + L" ";
    EXPECT_EQ(lines, L"SN NA NB GoGn U1 L1 ");
    std::map<std::wstring, std::pair<float, float>> norms;
    for (const auto& function : analysis.GetFunctions())
        if (!function.sign.empty())
            norms[function.sign] = { function.expected, function.deviation };
    const std::map<std::wstring, std::pair<float, float>> expected {
        { L"SNA", { 82.0f, 2.0f } }, { L"SNB", { 80.0f, 2.0f } }, { L"ANB", { 2.0f, 2.0f } },
        { L"SN-GoGn", { 32.0f, 5.0f } }, { L"U1-NA", { 22.0f, 2.0f } }, { L"U1-NA mm", { 4.0f, 1.0f } },
        { L"L1-NB", { 25.0f, 2.0f } }, { L"L1-NB mm", { 4.0f, 1.0f } }, { L"U1-L1", { 131.0f, 6.0f } },
    };
    EXPECT_EQ(norms, expected);
}

// The shipped analysis is the program's own text: in Polish its points, lines and values are named
// in Polish; an analysis the user wrote keeps the names it was given.
TEST(SteinerDefinitionTest, NamesItsPointsLinesAndValuesInTheUsersLanguage)
{
    QTranslator polish;
    ASSERT_TRUE(polish.load(QStringLiteral(":/language/surgery_pl.qm")));
    QCoreApplication::installTranslator(&polish);
    Cephalometry shipped;
    ASSERT_TRUE(shipped.LoadDefinition(kShipped));
    QFile file(QString::fromStdWString(kShipped));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray own = file.readAll();
    ASSERT_TRUE(own.contains(" Texts=\"program\""));
    own.replace(" Texts=\"program\"", "");
    Cephalometry users;
    ASSERT_TRUE(users.ReadDefinition(own, L"own.xml"));
    QCoreApplication::removeTranslator(&polish);

    EXPECT_EQ(shipped.GetName(), L"Steiner");
    EXPECT_EQ(QString::fromStdWString(shipped.GetPoints().at(1).description).toStdString(),
        "Najbardziej przedni punkt szwu czo\u0142owo-nosowego");
    EXPECT_EQ(QString::fromStdWString(shipped.GetLines().at(3).name).toStdString(), "P\u0142aszczyzna \u017cuchwy");
    EXPECT_EQ(QString::fromStdWString(shipped.GetFunctions().at(10).name).toStdString(), "K\u0105t mi\u0119dzysieczny");
    EXPECT_EQ(shipped.GetPoints().at(1).sign, L"N") << "signs stay as written";
    EXPECT_EQ(users.GetLines().at(3).name, L"Mandibular plane");
    EXPECT_EQ(users.GetPoints().at(1).description, L"Most anterior point of the frontonasal suture");
}

// A face looking along +y with z up: SN level, SNA 82 and SNB 80 degrees by construction.
TEST(SteinerDefinitionTest, MeasuresATracedSkull)
{
    Cephalometry analysis;
    ASSERT_TRUE(analysis.LoadDefinition(kShipped));
    const double kRadians = 3.14159265358979 / 180.0;
    const auto along = [kRadians](double fromY, double fromZ, double angle, double length) {
        // From N, turned down from the direction of S by the angle.
        return Point(0.0f, float(fromY - length * std::cos(angle * kRadians)), float(fromZ - length * std::sin(angle * kRadians)));
    };
    const std::map<std::wstring, Point> traced {
        { L"S", Point(0, 0, 0) }, { L"N", Point(0, 70, 0) }, { L"A", along(70, 0, 82, 55) },
        { L"B", along(70, 0, 80, 100) }, { L"Pog", Point(0, 55, -108) }, { L"Me", Point(0, 45, -115) },
        { L"Go", Point(0, 5, -75) }, { L"UIT", Point(0, 66, -70) }, { L"UIA", Point(0, 58, -45) },
        { L"LIT", Point(0, 63, -68) }, { L"LIA", Point(0, 48, -92) },
    };
    for (auto& point : analysis.GetPoints()) {
        const auto found = traced.find(point.sign);
        if (found == traced.end())
            continue;
        point.position = found->second;
        point.placed = true;
    }
    std::map<std::wstring, float> values;
    for (std::size_t i = 0; i < analysis.GetFunctions().size(); ++i)
        if (const auto value = analysis.GetFunctionValueAt(int(i)))
            values[analysis.GetFunctions()[i].sign] = *value;
    EXPECT_NEAR(values[L"SNA"], 82.0f, 0.01f);
    EXPECT_NEAR(values[L"SNB"], 80.0f, 0.01f);
    EXPECT_NEAR(values[L"ANB"], 2.0f, 0.01f) << "A ahead of B is a positive ANB";
    // Go (5, -75) to Gn, midway between Pog and Me (50, -111.5), against SN along y.
    EXPECT_NEAR(values[L"SN-GoGn"], std::atan(36.5 / 45.0) / kRadians, 0.01);
    EXPECT_GT(values[L"U1-NA"], 15.0f);
    EXPECT_LT(values[L"U1-NA"], 35.0f);
    EXPECT_GT(values[L"L1-NB"], 15.0f);
    EXPECT_LT(values[L"L1-NB"], 35.0f);
    EXPECT_GT(values[L"U1-L1"], 110.0f);
    EXPECT_LT(values[L"U1-L1"], 150.0f);
    EXPECT_GT(values[L"U1-NA mm"], 0.0f);
    EXPECT_GT(values[L"L1-NB mm"], 0.0f);
}

namespace {

// A skull facing +y with z up, SN level: A and B placed on rays from N turned down from the
// direction of S by the given SNA and SNB.
std::map<std::wstring, Point> SkullFacingRight(double sna, double snb)
{
    const double kRadians = 3.14159265358979 / 180.0;
    const auto fromNasion = [kRadians](double angle, double length) {
        return Point(0.0f, float(70.0 - length * std::cos(angle * kRadians)), float(-length * std::sin(angle * kRadians)));
    };
    return {
        { L"S", Point(0, 0, 0) }, { L"N", Point(0, 70, 0) }, { L"A", fromNasion(sna, 55) },
        { L"B", fromNasion(snb, 100) }, { L"Pog", Point(0, 55, -108) }, { L"Me", Point(0, 45, -115) },
        { L"Go", Point(0, 5, -75) }, { L"UIT", Point(0, 66, -70) }, { L"UIA", Point(0, 58, -45) },
        { L"LIT", Point(0, 63, -68) }, { L"LIA", Point(0, 48, -92) },
    };
}

// The same skull on a cephalogram of the other side: mirrored across the picture and lying
// elsewhere on it.
std::map<std::wstring, Point> FacingLeft(std::map<std::wstring, Point> skull)
{
    for (auto& entry : skull)
        entry.second = Point(0.0f, 40.0f - entry.second.y, entry.second.z + 12.0f);
    return skull;
}

void Trace(Cephalometry& analysis, const std::map<std::wstring, Point>& skull)
{
    for (auto& point : analysis.GetPoints()) {
        const auto found = skull.find(point.sign);
        if (found == skull.end())
            continue;
        point.position = found->second;
        point.placed = true;
    }
}

std::map<std::wstring, float> Values(const Cephalometry& analysis)
{
    std::map<std::wstring, float> values;
    for (std::size_t i = 0; i < analysis.GetFunctions().size(); ++i)
        if (!analysis.GetFunctions()[i].sign.empty())
            if (const auto value = analysis.GetFunctionValueAt(int(i)))
                values[analysis.GetFunctions()[i].sign] = *value;
    return values;
}

} // namespace

// A left-facing cephalogram is the right-facing one mirrored: every value, signed ones included,
// is the same, and the derived points lie on the picture where they were traced.
TEST(SteinerDefinitionTest, GivesTheSameValuesWhicheverWayTheFaceLooks)
{
    struct Case {
        const char* name;
        double sna, snb;
    };
    const Case cases[] = { { "class I", 82.0, 80.0 }, { "class II", 84.0, 78.0 }, { "class III", 79.0, 82.0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cephalometry right;
        ASSERT_TRUE(right.LoadDefinition(kShipped));
        Trace(right, SkullFacingRight(c.sna, c.snb));
        Cephalometry left;
        ASSERT_TRUE(left.LoadDefinition(kShipped));
        Trace(left, FacingLeft(SkullFacingRight(c.sna, c.snb)));
        EXPECT_FALSE(Zelk::Cephalometry::CephalometryEvaluation::IsTracedMirrored(right));
        EXPECT_TRUE(Zelk::Cephalometry::CephalometryEvaluation::IsTracedMirrored(left));

        const std::map<std::wstring, float> facingRight = Values(right);
        const std::map<std::wstring, float> facingLeft = Values(left);
        ASSERT_EQ(facingRight.size(), 9u);
        EXPECT_NEAR(facingRight.at(L"SNA"), c.sna, 0.01);
        EXPECT_NEAR(facingRight.at(L"SNB"), c.snb, 0.01);
        EXPECT_NEAR(facingRight.at(L"ANB"), c.sna - c.snb, 0.01) << "A behind B is a negative ANB";
        ASSERT_EQ(facingLeft.size(), facingRight.size());
        for (const auto& [sign, value] : facingRight) {
            SCOPED_TRACE(QString::fromStdWString(sign).toStdString());
            EXPECT_NEAR(facingLeft.at(sign), value, 0.01);
        }

        // Gnathion, midway between Pog and Me, on the left-facing picture as traced.
        const Point gnathion = left.GetPointPosition(7);
        EXPECT_NEAR(gnathion.y, 40.0f - 50.0f, 1e-4f);
        EXPECT_NEAR(gnathion.z, -111.5f + 12.0f, 1e-4f);
    }
}

// Which way the tracing looks needs three placed points that span the plane; before that the
// values are worked out as traced.
TEST(SteinerDefinitionTest, TellsTheFacingOnlyFromThreePointsOffOneLine)
{
    const std::map<std::wstring, Point> left = FacingLeft(SkullFacingRight(82.0, 80.0));
    struct Case {
        const char* name;
        std::vector<std::wstring> placed;
        bool mirrored;
    };
    const Case cases[] = {
        { "nothing placed", {}, false },
        { "two points", { L"S", L"N" }, false },
        { "three points", { L"S", L"N", L"A" }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cephalometry analysis;
        ASSERT_TRUE(analysis.LoadDefinition(kShipped));
        std::map<std::wstring, Point> some;
        for (const std::wstring& sign : c.placed)
            some[sign] = left.at(sign);
        Trace(analysis, some);
        EXPECT_EQ(Zelk::Cephalometry::CephalometryEvaluation::IsTracedMirrored(analysis), c.mirrored);
    }
    // Three placed points on one line of the picture.
    Cephalometry analysis;
    ASSERT_TRUE(analysis.LoadDefinition(kShipped));
    Trace(analysis, { { L"S", Point(0, 0, 0) }, { L"N", Point(0, -10, 0) }, { L"A", Point(0, -20, 0) } });
    EXPECT_FALSE(Zelk::Cephalometry::CephalometryEvaluation::IsTracedMirrored(analysis));
}
