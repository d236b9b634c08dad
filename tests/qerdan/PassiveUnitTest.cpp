#include "programs/Qerdan/Progetto.h"
#include "programs/Qerdan/ReportWriter.h"
#include "programs/older/PictureSurface.h"

#include "support/TempDir.h"

#include <QTextEdit>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Qerdan::AnalysisContext;
using Qerdan::Elemento;
using Qerdan::Oggetto;

// An active unit at (200, 300) and the passive unit 10 mm to its right at (300, 300), both with
// 16 mm of root, on a picture of 10 pixels a millimetre and 1 pixel a gram.
class PassiveUnitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Qerdan::ReportWriter::SetCurrentBox(&m_report);
        MakeProject();
        m_context.scalaImmagine = 10.f;
        m_context.vettoriScala = 1.f;
        m_context.hideLabels = true;
        m_context.spostamentoOgg = 3.f;
    }
    void TearDown() override { Qerdan::ReportWriter::SetCurrentBox(nullptr); }
    // A fresh project: its first analysis always runs.
    void MakeProject()
    {
        m_project = std::make_unique<Qerdan::Progetto>(m_settings.Path() + QLatin1Char('/'));
        m_active = Unit(QStringLiteral("11"), { 200, 300 });
        m_passive = Unit(QStringLiteral("16"), { 300, 300 });
        m_passive->passivo = true;
    }
    Oggetto* Unit(const QString& name, QPointF centre)
    {
        Oggetto* unit = m_project->Add(Oggetto::kUnit);
        unit->nome = name;
        unit->visible = true;
        unit->lunghezzaRadice = 16.f;
        unit->SetCentroResistenza(static_cast<float>(centre.x()), static_cast<float>(centre.y()));
        unit->SetBracket(static_cast<float>(centre.x()), static_cast<float>(centre.y() - 100));
        return unit;
    }
    bool Analyse()
    {
        m_report.clear();
        return m_project->Analizza(m_pic, m_context, true, true);
    }
    QString Report() const { return m_report.toPlainText(); }

    ZelkTest::TempDir m_settings;
    QTextEdit m_report;
    Older::PictureSurface m_pic { QSize(600, 500) };
    std::unique_ptr<Qerdan::Progetto> m_project;
    Oggetto* m_active = nullptr;
    Oggetto* m_passive = nullptr;
    AnalysisContext m_context;
};

TEST_F(PassiveUnitTest, ATranslationUpPushesThePassiveUnitDownAndTurnsIt)
{
    m_active->traslaY = -50.f; // straight up, no turn
    m_active->forza = 100.f;
    m_passive->traslaX = 7.f; // reset before the reactions are added
    ASSERT_TRUE(Analyse());
    EXPECT_TRUE(Report().contains(QStringLiteral("Pas. Unit\nF.X: 0.0g\nF.Y: 100.0g\nM/F at c.res.: -10.0\nDistSim: 8.0\n")))
        << qPrintable(Report());
    EXPECT_FLOAT_EQ(m_passive->forza, 100.f);
    EXPECT_NEAR(m_passive->mf, -10.f, 1e-4); // -1000 gmm over 100 g
    // The centre of rotation lies right of the passive unit, 2 sqrt(16) = 8 mm from the middle of
    // its 3 mm displacement downwards.
    const QPointF middle(300, 300 + 15);
    EXPECT_NEAR(m_passive->PassiveCentre().x(), middle.x() + 80, 1e-3);
    EXPECT_NEAR(m_passive->PassiveCentre().y(), middle.y(), 1e-3);
    EXPECT_FLOAT_EQ(m_passive->traslaY, 30.f);
    EXPECT_LT(m_passive->ruota, 0.f); // counter-clockwise
}

TEST_F(PassiveUnitTest, NothingReceivedDrawsAndReportsNothing)
{
    // An active unit that does not move, and one that only turns about its centre of resistance.
    for (const float turn : { 0.f, 0.3f }) {
        MakeProject();
        m_active->ruota = turn;
        m_active->forza = 100.f;
        m_pic.Clear();
        ASSERT_TRUE(Analyse()) << turn;
        EXPECT_FALSE(Report().contains(QStringLiteral("Pas. Unit"))) << turn;
        EXPECT_EQ(m_passive->mf, 0.f) << turn;
        EXPECT_EQ(m_passive->traslaX, 0.f) << turn;
    }
}

TEST_F(PassiveUnitTest, NoDisplacementLeavesTheOutlineInPlace)
{
    m_active->traslaY = -50.f;
    m_active->forza = 100.f;
    m_context.spostamentoOgg = 0.f;
    ASSERT_TRUE(Analyse());
    EXPECT_EQ(m_passive->traslaX, 0.f);
    EXPECT_EQ(m_passive->traslaY, 0.f);
    EXPECT_NEAR(m_passive->ruota, 0.f, 1e-6);
    EXPECT_NEAR(m_passive->PassiveCentre().x(), 380, 1e-3); // DistSim from the centre itself
}

TEST_F(PassiveUnitTest, AVectorSumPutsItsResultantOnTheUnit)
{
    // 50 g to the right along a line 5 mm above the centre of resistance: 250 gmm about it, a turn
    // clockwise on the screen, with the couple of 20 gmm added.
    m_passive->CalcolaForzaSuOggetto(m_context, 250, 250, 300, 250, 20.f);
    EXPECT_FLOAT_EQ(m_passive->traslaX, 50.f);
    EXPECT_FLOAT_EQ(m_passive->traslaY, 0.f);
    EXPECT_NEAR(m_passive->mf, 20.f + 250.f, 1e-3);
    // A zero resultant moves nothing, whatever the couple.
    m_passive->CalcolaForzaSuOggetto(m_context, 250, 250, 250, 250, 300.f);
    m_report.clear();
    m_passive->RappresentazioneOggettoPassivo(m_pic, m_context);
    EXPECT_TRUE(Report().isEmpty());
    EXPECT_EQ(m_passive->traslaX, 0.f);
}

} // namespace
