// The arch diagram's written distances, symmetry and movements, as tables of lines in English and
// Italian, and as the report box shows them.
#include "programs/Byx/ArchReports.h"
#include "programs/Byx/BoltonReport.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/older/LanguageTable.h"

#include <QLocale>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Byx::ArchReports;
using Byx::PointXYZ;
using Byx::ReportLine;

class ArchReportsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Older::LanguageTable::SetCode(QStringLiteral("EN"));
        QLocale::setDefault(QLocale::c());
    }

    void Italian()
    {
        Older::LanguageTable::SetCode(QStringLiteral("IT"));
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }

    void Lay(int tooth, float x1, float y1, float x2, float y2)
    {
        m_record.dente[std::size_t(tooth)].p1n = PointXYZ{x1, y1, 0.f};
        m_record.dente[std::size_t(tooth)].p2n = PointXYZ{x2, y2, 0.f};
    }

    // At 10 pixels a millimetre: the upper premolars 10 mm apart; the lower second premolar at X 0.4,
    // which counts as not laid; the first molars 40 mm apart with 16 one millimetre distal to 26.
    void DistanceCase()
    {
        m_record.allinea.pxPerMm = 10.f;
        Lay(14, 100.f, 50.f, 110.f, 50.f);
        Lay(24, 100.f, 150.f, 110.f, 150.f);
        Lay(34, 100.f, 50.f, 110.f, 50.f);
        Lay(44, 0.4f, 150.f, 0.f, 150.f);
        Lay(16, 40.f, 0.f, 60.f, 0.f);
        Lay(26, 50.f, 400.f, 70.f, 400.f);
        // Canines: upper exactly 0.5 mm apart (symmetric), lower 0.6 mm with 43 behind.
        Lay(13, 100.f, 60.f, 104.f, 60.f);
        Lay(23, 105.f, 140.f, 109.f, 140.f);
        Lay(33, 100.f, 60.f, 104.f, 60.f);
        Lay(43, 94.f, 140.f, 98.f, 140.f);
    }

    // At 12 pixels a millimetre: the upper incisor moved back and up and tipped by 45 degrees, the
    // lower one moved forward and up and kept upright; the upper bone base (12, -6), the lower still.
    void MovementCase()
    {
        m_record.allinea.pxPerMm = 12.f;
        auto& s = m_record.occ.allIncSup;
        auto& i = m_record.occ.allIncInf;
        s[1] = PointXYZ{290.f, 210.f, 0.f};
        s[2] = PointXYZ{300.f, 220.f, 0.f};
        s[3] = PointXYZ{300.f, 200.f, 0.f};
        s[4] = PointXYZ{310.f, 200.f, 0.f};
        i[1] = PointXYZ{270.f, 190.f, 0.f};
        i[2] = PointXYZ{280.f, 200.f, 0.f};
        i[3] = PointXYZ{282.f, 188.f, 0.f};
        i[4] = PointXYZ{292.f, 198.f, 0.f};
        m_record.occ.basOssSup = PointXYZ{12.f, -6.f, 0.f};
    }

    static std::vector<ReportLine> Lines(std::initializer_list<std::pair<int, const char*>> lines)
    {
        std::vector<ReportLine> out;
        for (const auto& [style, text] : lines)
            out.push_back(ReportLine{style, QString::fromUtf8(text)});
        return out;
    }

    static std::string Dump(const std::vector<ReportLine>& lines)
    {
        std::string out;
        for (const ReportLine& line : lines)
            out += std::to_string(line.style) + " [" + line.text.toStdString() + "]\n";
        return out;
    }

    Byx::ProjectRecord m_record;
};

TEST_F(ArchReportsTest, DistancesAndSymmetryInEnglish)
{
    DistanceCase();
    const auto expected = Lines({
        {2, "Transversal Dimensions"},
        {3, "Upper  Interpremolar distance(4-4): 10.0mm "},
        {3, "Upper Intermolar distance (6-6): 40.0mm "},
        {2, "Sagittal Symmetry"},
        {3, "Upper canine sagittal symmetry"},
        {3, "Canine sagittal asymmetry: 43 distal to 33 of0.6mm "},
        {3, "Molar sagittal asymmetry: 16 distal to 26 of -1.0mm "},
    });
    const auto lines = ArchReports::Distanze(m_record);
    EXPECT_EQ(lines, expected) << Dump(lines);
}

TEST_F(ArchReportsTest, DistancesAndSymmetryInItalian)
{
    Italian();
    DistanceCase();
    const auto expected = Lines({
        {2, "Dimensioni trasversali"},
        {3, "Distanza interpremolare superiore (4-4): 10,0mm "},
        {3, "Distanza intermolare superiore (6-6): 40,0mm "},
        {2, "Simmetria sagittale"},
        {3, "Simmetria sagittale canini superiori"},
        {3, "Asimmetria sagittale canini: 43 distale rispetto a 33 di0,6mm "},
        {3, "Asimmetria sagittale molari: 16 distale rispetto a 26 di -1,0mm "},
    });
    const auto lines = ArchReports::Distanze(m_record);
    EXPECT_EQ(lines, expected) << Dump(lines);
}

TEST_F(ArchReportsTest, MovementsInEnglish)
{
    MovementCase();
    const auto expected = Lines({
        {2, "OverJet & OverBite"},
        {3, "OvJ: 1.5 mm"},
        {3, "OvB: 1 mm"},
        {2, "Upper Incisors"},
        {3, "Lingual displacement: 0.2 mm"},
        {3, "Intrusion: 0.3 mm"},
        {3, "Buccal Inclination: 45.0°"},
        {3, "Start: -45.0°"},
        {3, "Predicted: 0.0°"},
        {2, "Lower incisors"},
        {3, "Buccal displacement: 1 mm"},
        {3, "Estrusion: 0.2 mm"},
        {3, "No angular change"},
        {3, "Start: 45.0°"},
        {3, "Predicted: 45.0°"},
        {2, "Maxilla"},
        {3, "Protraction1"},
        {3, "Lift-0.5"},
        {2, "Mandible"},
        {3, "No Movement"},
    });
    const auto lines = ArchReports::Misure(m_record);
    EXPECT_EQ(lines, expected) << Dump(lines);
}

TEST_F(ArchReportsTest, MovementsInItalianWithTheirBlanksAndCommas)
{
    Italian();
    MovementCase();
    // Lower bone base back and down: the other two words.
    m_record.occ.basOssInf = PointXYZ{-18.f, 6.f, 0.f};
    const auto lines = ArchReports::Misure(m_record);
    ASSERT_EQ(lines.size(), 21u) << Dump(lines);
    EXPECT_EQ(lines[1].text, QStringLiteral("OvJ: 1,5 mm"));
    EXPECT_EQ(lines[4].text, QStringLiteral("Spostamento linguale: 0,2 mm"));
    EXPECT_EQ(lines[6].text, QString::fromUtf8("Inclinazione vestibolare: 45,0°"));
    // Every angle with the comma, the start's as the prediction's.
    EXPECT_EQ(lines[7].text, QString::fromUtf8("Inizio: -45,0°"));
    EXPECT_EQ(lines[8].text, QString::fromUtf8("Previsto: 0,0°"));
    EXPECT_EQ(lines[13].text, QString::fromUtf8("Inizio: 45,0°"));
    EXPECT_EQ(lines[14].text, QString::fromUtf8("Previsto: 45,0°"));
    const auto tail = std::vector<ReportLine>(lines.end() - 6, lines.end());
    const auto expected = Lines({
        {2, "Mascella"},
        {3, "Protrazione 1"},
        {3, "Sollevamento -0,5"},
        {2, "Mandibola"},
        {3, "Retrazione -1,5"},
        {3, "Abbassamento0,5"},
    });
    EXPECT_EQ(tail, expected) << Dump(lines);
}

TEST_F(ArchReportsTest, NothingWithoutAScale)
{
    MovementCase();
    DistanceCase();
    m_record.allinea.pxPerMm = 0.f;
    EXPECT_TRUE(ArchReports::Misure(m_record).empty());
    QTextEdit box;
    ArchReports::CalcoloMisure(&box, m_record);
    EXPECT_TRUE(box.toPlainText().isEmpty());
    // The distances keep their titles and leave every pair out.
    const auto lines = ArchReports::Distanze(m_record);
    EXPECT_EQ(lines, Lines({{2, "Transversal Dimensions"}, {2, "Sagittal Symmetry"}})) << Dump(lines);
}

TEST_F(ArchReportsTest, TheBoxShowsTitlesAndBulletedValues)
{
    DistanceCase();
    MovementCase();
    QTextEdit box;
    ArchReports::CalcoloDistanze(&box, m_record);
    ArchReports::CalcoloMisure(&box, m_record);
    const QString text = box.toPlainText();
    const QStringList shown = text.split(QLatin1Char('\n'));
    EXPECT_EQ(shown.front(), QStringLiteral("Transversal Dimensions"));
    EXPECT_TRUE(shown.contains(QStringLiteral("Lift-0.5"))) << qPrintable(text);
    EXPECT_LT(text.indexOf(QStringLiteral("Sagittal Symmetry")), text.indexOf(QStringLiteral("OverJet")));
    // A value line is in a bulleted list, a title is not; the closing call leaves the plain style.
    QTextCursor cursor(box.document());
    EXPECT_EQ(cursor.currentList(), nullptr);
    cursor.movePosition(QTextCursor::NextBlock);
    EXPECT_NE(cursor.currentList(), nullptr);
    EXPECT_EQ(box.textCursor().currentList(), nullptr);
}

TEST_F(ArchReportsTest, BoltonWithoutUpperWidthsInItalianGivesNoVerdict)
{
    Italian();
    for (int tooth : {31, 32, 33, 41, 42, 43})
        m_record.dente[std::size_t(tooth)].mis = 6.f;
    EXPECT_EQ(Byx::BoltonReport::Lines(m_record),
        QStringList({QStringLiteral("Indice di Bolton"), QStringLiteral("TBI: -"), QStringLiteral("ABI: -")}));
    // 48.0 above 37.06 meets the anterior norm; the figure takes the comma.
    for (int tooth : {11, 12, 13, 21, 22, 23})
        m_record.dente[std::size_t(tooth)].mis = 8.f;
    for (int tooth : {31, 32, 33, 41, 42, 43})
        m_record.dente[std::size_t(tooth)].mis = 37.06f / 6.f;
    EXPECT_EQ(Byx::BoltonReport::Lines(m_record).at(2), QStringLiteral("ABI: 77,2% Normale"));
}

} // namespace
