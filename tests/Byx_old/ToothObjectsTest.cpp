// Teeth being drawn and finished teeth: the outline editor's slots and marks, the incisor's snap and
// flex point, the molar's template and turns, the finished tooth's colours, copies and moves.
#include "RecordingSurface.h"

#include "programs/Byx_old/model/Dedit.h"
#include "programs/Byx_old/model/Dente.h"
#include "programs/Byx_old/model/ToothDrafts.h"
#include "programs/Byx_old/model/ToothTemplate.h"
#include "programs/Byx_old/model/Zoom.h"
#include "programs/older/LanguageTable.h"

#include "ByxOldProjectFuzzTarget.h"
#include "support/FakeUserDialogs.h"
#include "support/FuzzFiles.h"
#include "support/TempDir.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>

using namespace ByxOld;

// The editor has 33 slots, one more than a finished tooth can hold. The test fills them, overruns
// them and checks that a refused call changes no count.
TEST(ByxOldOutlineEditorTest, SlotsHoldThirtyThreePointsAndKeepThemForReuse)
{
    Dedit editor;
    EXPECT_EQ(editor.NumeroVertici(), 0);
    EXPECT_EQ(editor.NumeroOssortici(), 0);
    EXPECT_FALSE(editor.Completo());
    // An index outside the slots gives a point with 2e20 as its x. Callers can recognise that
    // value, and nothing is read outside the array.
    EXPECT_EQ(editor.Vertice(-1).X, 2e20);

    editor.Ins_PProfilo(1, 1, 0);
    editor.Ins_PProfilo(2, 2, 0);
    editor.Ins_PProfilo(3, 3, 0);
    // Taking the last point back frees its slot, and the next insertion uses it again. The outline
    // must then hold 7, 8 in third place and still have three vertices, not a fourth or the old 3,
    // 3.
    editor.DelUltimoPunto();
    editor.Ins_PProfilo(7, 8, 0);
    EXPECT_EQ(editor.NumeroVertici(), 3);
    ASSERT_EQ(editor.profilo->vertici.size(), 3u);
    EXPECT_EQ(editor.profilo->vertici[2]->X, 7);
    EXPECT_EQ(editor.profilo->vertici[2]->Y, 8);

    // Three points are in already, so i from 3 to 32 adds 30 more and fills the last slot.
    for (int i = 3; i < 33; ++i)
        ASSERT_TRUE(editor.Ins_PProfilo(i, i, 0));
    EXPECT_FALSE(editor.Ins_PProfilo(99, 99, 0)) << "a 34th point";
    EXPECT_EQ(editor.NumeroVertici(), 33);
    EXPECT_EQ(editor.profilo->vertici.size(), 33u);
    // With 33 points the editor makes no tooth and returns null, so a caller must test the result
    // before using it.
    EXPECT_EQ(editor.DenteCreato(), nullptr) << "a finished tooth holds 32 points";
    // The slots run from 0 to 32, so index 33 is the first one outside and is refused.
    EXPECT_FALSE(editor.SetVertice(33, 0, 0, 0));
}

TEST(ByxOldOutlineEditorTest, MarksMoveByTheCoordinatesGivenAndCompleteTheTooth)
{
    Dedit editor;
    editor.Ins_CRes(50, 60, 0);
    // A coordinate as large as 1e21 means "not given". With none of the three given the mark is
    // hidden, but its place and its completion bit are kept.
    editor.Ins_CRes(1e21f, 1e21f, 1e21f);
    EXPECT_FALSE(editor.cRes->visibile);
    EXPECT_TRUE(editor.Stato_Completamento() & Dedit::kResistance) << "the bit stays";
    // Only x is given, so y stays at the 60 of the first call, and the mark shows again. A caller
    // can move a mark along one axis without knowing the other coordinates.
    editor.Ins_CRes(100, 1e21f, 1e21f);
    EXPECT_EQ(editor.cRes->x0(), 100);
    EXPECT_EQ(editor.cRes->y0(), 60) << "only x moves";
    EXPECT_TRUE(editor.cRes->visibile);

    editor.Ins_PProfilo(200, 0, 0);
    editor.Ins_PProfilo(100, 10, 0);
    // Stretching multiplies the distance from the centre of resistance, now at x 100. The vertex
    // at 200 goes to 100 + 100 * 1.03 = 203, and the one at 100 lies on the centre and stays.
    editor.ScalaturaX(1.03);
    EXPECT_NEAR(editor.profilo->vertici[0]->X, 203, 1e-9);
    EXPECT_NEAR(editor.profilo->vertici[1]->X, 100, 1e-9);

    editor.Ins_Flesso(1, 2, 3);
    editor.Ins_Bracket(4, 5, 6);
    // All three marks are in place, yet the tooth is not complete until the outline is closed. The
    // editor closes even two points; the minimum of three is checked by Incisivo.
    EXPECT_FALSE(editor.Completo());
    editor.Chiusura();
    EXPECT_TRUE(editor.Completo());
    editor.Reset();
    EXPECT_FALSE(editor.Completo());
    EXPECT_FALSE(editor.cRes->visibile || editor.bra->visibile || editor.fle->visibile);

    // Stretching waits for a centre of resistance.
    editor.Ins_PProfilo(200, 0, 0);
    editor.ScalaturaX(2);
    EXPECT_EQ(editor.profilo->vertici[0]->X, 200);
}

TEST(ByxOldOutlineEditorTest, TheFinishedToothTurnsAboutItsCentreOfResistance)
{
    Dedit editor;
    // A rectangle of 10 by 20 with its centre of resistance in the middle, at 5, 10, so that the
    // turn below can be worked out by hand.
    for (const auto& p : { std::make_pair(0, 0), std::make_pair(10, 0), std::make_pair(10, 20), std::make_pair(0, 20) })
        editor.Ins_PProfilo(p.first, p.second, 0);
    editor.Chiusura();
    editor.Ins_CRes(5, 10, 0);
    const auto tooth = editor.DenteCreato();
    ASSERT_NE(tooth, nullptr);
    EXPECT_TRUE(tooth->profilo->chiuso);
    EXPECT_EQ(tooth->profilo->vertici.size(), 4u);
    EXPECT_TRUE(tooth->ossofilo->vertici.empty());
    EXPECT_EQ(tooth->asseR->P1_().X, 5);
    EXPECT_EQ(tooth->asseR->P1_().Y, 10);
    EXPECT_EQ(tooth->asseR->rI().Z, 1) << "parallel to z";
    EXPECT_FALSE(tooth->cRes->visibile);
    // The vertices are compared as pointers: the tooth owns copies, so turning or shifting it
    // leaves the drawing in the editor alone.
    EXPECT_NE(tooth->profilo->vertici[0], editor.profilo->vertici[0]) << "points of its own";

    // Its own turn leaves the bone where it is.
    tooth->ossofilo->SetVerticiPrivati(1);
    tooth->ossofilo->vertici[0]->X = 15;
    // The vertex at 0, 0 lies at -5, -10 from the centre. A turn of 90 degrees makes that 10, -5,
    // which puts it at 15, 5.
    tooth->AutoRotDente(90);
    EXPECT_NEAR(tooth->profilo->vertici[0]->X, 15, 1e-9);
    EXPECT_NEAR(tooth->profilo->vertici[0]->Y, 5, 1e-9);
    EXPECT_EQ(tooth->ossofilo->vertici[0]->X, 15);
    // Shifts the outline and its axis together, so the axis goes from 5 to 105 and a later turn
    // still goes about the tooth's own centre. The bone stays at 15.
    tooth->TraslaXDente(100);
    EXPECT_EQ(tooth->ossofilo->vertici[0]->X, 15);
    EXPECT_NEAR(tooth->asseR->P1_().X, 105, 1e-9);
    // Unlike TraslaXDente this moves the bone as well, from 15 to 16.
    tooth->TraslaX(1);
    EXPECT_EQ(tooth->ossofilo->vertici[0]->X, 16);
}

TEST(ByxOldFinishedToothTest, StatesRecolourAndCopiesStartHidden)
{
    Dente tooth;
    tooth.SetStato(0);
    EXPECT_EQ(tooth.profilo->colore, 0x800080);
    EXPECT_EQ(tooth.ossofilo->colore, 0xFF0000);
    tooth.SetStato(3);
    EXPECT_EQ(tooth.ossofilo->colore, 0xFF);
    // The state number is stored even when it has no colours of its own. Outline and bone then
    // keep those of state 3, set just before.
    tooth.SetStato(7);
    EXPECT_EQ(tooth.Stato(), 7);
    EXPECT_EQ(tooth.ossofilo->colore, 0xFF) << "an unknown state recolours nothing";
    EXPECT_EQ(tooth.profilo->colore, 0xFF);

    // Two vertices give the outline a line to draw. Without them an empty list of calls would
    // prove nothing about visibility.
    tooth.profilo->SetVerticiPrivati(2);
    tooth.SetVisibile(true);
    RecordingSurface surface;
    // The zoom is set outside the tooth and shared by whatever draws, so it is put back to its
    // default here lest an earlier test decide what Display does.
    SetCurrentZoom(Zoom());
    tooth.Display(1, &surface, 0, 0, 1, 0, 0);
    EXPECT_FALSE(surface.calls.empty());
    const auto copy = tooth.Copia();
    // The copy takes over neither the state 7 nor the visibility of its source: it starts in state
    // 1 and hidden, and whoever copies a tooth must show it.
    EXPECT_EQ(copy->Stato(), 1);
    surface.calls.clear();
    copy->Display(1, &surface, 0, 0, 1, 0, 0);
    EXPECT_TRUE(surface.calls.empty()) << "a copy draws nothing until made visible";
    copy->SetVisibile(true);
    copy->Display(1, &surface, 0, 0, 1, 0, 0);
    EXPECT_FALSE(surface.calls.empty());
}

namespace {

// Points the template folder at a temporary one for each test and clears it afterwards. The folder
// is static in ToothTemplate, so a path left behind would reach the tests that run later. The fake
// dialogs collect the warnings that the tests read.
class ByxOldToothDraftTest : public ::testing::Test {
protected:
    void SetUp() override { ToothTemplate::SetFolder(m_dir.Path()); }
    void TearDown() override { ToothTemplate::SetFolder(QString()); }

    // Writes through the program's own Write, so the tests read the format it really produces. A
    // failed ASSERT leaves only this helper, not the test that called it, which goes on without
    // the file.
    void WriteTemplate(const char* name, std::vector<Punto3D> points, Punto3D reference)
    {
        ToothTemplate tooth;
        tooth.reference = reference;
        tooth.points = std::move(points);
        QString error;
        ASSERT_TRUE(tooth.Write(m_dir.FilePath(QString::fromLatin1(name)), error)) << error.toStdString();
    }
    // Draws a closed outline from 0, 0 to 10, 20 through the incisor's own methods, so that its
    // presence flags are set as they are when a user draws.
    static void Square(Incisivo& incisor)
    {
        for (const auto& p : { std::make_pair(0, 0), std::make_pair(10, 0), std::make_pair(10, 20), std::make_pair(0, 20) })
            incisor.Inserimento_PProfilo(p.first, p.second, 0);
        ASSERT_TRUE(incisor.Chiusura_Profilo());
    }

    ZelkTest::TempDir m_dir;
    FakeUserDialogs m_dialogs;
};

} // namespace

TEST_F(ByxOldToothDraftTest, TheFlexPointSitsOnTheOutlineAtTheClickedDepth)
{
    for (const int position : { 0, 1 }) {
        SCOPED_TRACE(position);
        Incisivo incisor;
        incisor.SetPosizione(position);
        Square(incisor);
        // At x 5 the outline has an edge at y 0 and another at y 20. Position 0, the upper
        // incisor, takes the larger y and position 1 the smaller.
        EXPECT_EQ(incisor.WizFlesso(5), position == 0 ? 20 : 0);
        incisor.Inserimento_Flesso(5, 300);
        EXPECT_TRUE(incisor.presenza_Flesso);
        EXPECT_EQ(incisor.incisivo_.fle->y0(), position == 0 ? 20 : 0);
        EXPECT_EQ(incisor.incisivo_.fle->z0(), 300) << "the depth clicked on the occlusal view";
        EXPECT_TRUE(incisor.proiezione_Flesso->visibile);
        // On the vertical side no edge takes part: the flex point is withdrawn.
        EXPECT_EQ(incisor.WizFlesso(10), 1e20f);
        incisor.Inserimento_Flesso(10, 300);
        EXPECT_FALSE(incisor.presenza_Flesso);
        EXPECT_FALSE(incisor.incisivo_.fle->visibile);
        EXPECT_FALSE(incisor.proiezione_Flesso->visibile);
    }
}

TEST_F(ByxOldToothDraftTest, BonePointsSnapToCloseOutlineVertices)
{
    Incisivo incisor;
    incisor.Inserimento_PProfilo(0, 0, 0);
    incisor.Inserimento_PProfilo(1, 1, 0);
    // The incisor refuses to close fewer than three points and keeps them, so the third one can be
    // added and the closing tried again.
    EXPECT_FALSE(incisor.Chiusura_Profilo()) << "two points";
    incisor.Inserimento_PProfilo(1000, 1000, 0);
    EXPECT_TRUE(incisor.Chiusura_Profilo());
    EXPECT_TRUE(incisor.presenza_Incisivo);
    struct Case {
        float dx, dy;
        bool snaps;
    } cases[] = { { 141, 10, true }, { 140, 20, true }, { 141, 11.45f, false }, { 100, 100, false } };
    // 141² + 10² = 19981, 140² + 20² = 20000.
    for (const Case& c : cases) {
        // CalamitaPunto takes x and y by reference and overwrites them when it snaps, so each case
        // needs variables of its own.
        float x = 1000 + c.dx, y = 1000 + c.dy;
        incisor.CalamitaPunto(x, y, 20000);
        // The squared distance must be below the limit, not equal to it: 19981 snaps to the vertex
        // at 1000, 1000, while exactly 20000 leaves the point where it was.
        EXPECT_EQ(x == 1000 && y == 1000, c.snaps && (c.dx * c.dx + c.dy * c.dy < 20000)) << c.dx << "," << c.dy;
    }
    float x = 1000 + 141, y = 1000 + 10;
    EXPECT_TRUE(incisor.Inserimento_POsso(x, y, true));
    EXPECT_EQ(incisor.incisivo_.ossofilo->vertici.back()->X, 1000);
    // Plain variables, because the call may write the snapped position back into them. No outline
    // vertex is near 2000, 2000, so they keep their values here.
    float far = 2000, farY = 2000;
    incisor.Inserimento_POsso(far, farY, true);
    // A bone contour has the same minimum of three points as the outline, and a refused closing
    // leaves the two points in place.
    EXPECT_FALSE(incisor.Chiusura_Osso()) << "two bone points";
    incisor.Inserimento_POsso(far, farY, false);
    EXPECT_TRUE(incisor.Chiusura_Osso());
    incisor.Cancellazione_Osso();
    EXPECT_EQ(incisor.incisivo_.NumeroOssortici(), 0);
    EXPECT_FALSE(incisor.presenza_Osso);
}

TEST_F(ByxOldToothDraftTest, TemplatesHangOnTheClickedPoint)
{
    // The reference point is 10, 10 and not the origin, so the test fails if the loader forgets to
    // subtract it.
    WriteTemplate("TEMPL001.TEM", { Punto3D(10, 10, 0), Punto3D(20, 10, 0), Punto3D(20, 40, 0) }, Punto3D(10, 10, 0));
    Incisivo incisor;
    ASSERT_TRUE(incisor.Caricamento_Template(500, 600));
    EXPECT_TRUE(incisor.presenza_Incisivo);
    ASSERT_EQ(incisor.incisivo_.NumeroVertici(), 3);
    // Vertex 2 is 20, 40 in the file, which is 10, 30 from the reference. Hung on 500, 600 it
    // comes to 510, 630.
    EXPECT_EQ(incisor.incisivo_.Vertice(2).X, 510);
    EXPECT_EQ(incisor.incisivo_.Vertice(2).Y, 630);
    EXPECT_TRUE(incisor.incisivo_.profilo->chiuso);
    EXPECT_FALSE(incisor.incisivo_.cRes->visibile);
    incisor.Modifica(1);
    EXPECT_NE(incisor.incisivo_.profilo->vertici[2]->X, 510) << "turned about the reference point";

    // The lower incisor has no template here: the reason is shown and nothing is closed.
    incisor.SetPosizione(1);
    EXPECT_FALSE(incisor.Caricamento_Template(0, 0));
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings[0].contains(QStringLiteral("TEMPL002.TEM")));
    EXPECT_TRUE(m_dialogs.warnings[0].endsWith(QStringLiteral(" Generato in clsIncisivo.Caricamento_Template")));
    EXPECT_FALSE(incisor.presenza_Incisivo);

    // Molars hang at the X-ray line's height and turn once for both turn bits.
    WriteTemplate("TEMPL003.TEM", { Punto3D(0, 0, 0), Punto3D(100, 0, 0), Punto3D(100, 50, 0) }, Punto3D(0, 0, 0));
    Molare molar;
    QString error;
    // The three numbers are the clicked x, the clicked y and the height of the X-ray line. The
    // outline hangs at 1000, while the mark of the mesial point stays at the clicked 400.
    ASSERT_TRUE(molar.PMesiale(300, 400, 1000, error)) << error.toStdString();
    EXPECT_EQ(molar.molare_.Vertice(1).Y, 1000);
    EXPECT_EQ(molar.puntoMesiale_->y0(), 400);
    // The value 3 sets both turn bits, yet the molar turns once by 10 degrees and not by 20.
    // Vertex 1, 100 from the reference, drops by 100 * sin 10°, to about 1017.4.
    molar.Modifica(3, 1, 1, 10);
    EXPECT_EQ(molar.Traccia_Rotazione(), 10);
    EXPECT_NEAR(molar.molare_.profilo->vertici[1]->Y, 1000 + 100 * std::sin(10 * 3.14159265358979 / 180), 1e-9);
    molar.Modifica(64, 1, 25, 0);
    EXPECT_EQ(molar.Traccia_TraslazioneY(), 25);

    const QString before = molar.TemplateFile();
    const int32_t colour = molar.molare_.Colore();
    // Position 5 is no known molar. The number is kept, but template name and colour stay those of
    // the last valid position.
    molar.SetPosizione(5);
    EXPECT_EQ(molar.Posizione(), 5);
    EXPECT_EQ(molar.TemplateFile(), before);
    EXPECT_EQ(molar.molare_.Colore(), colour);
    // A failed load hands its reason back in error instead of showing a dialog, and it takes away
    // the molar placed before.
    molar.SetPosizione(3);
    EXPECT_FALSE(molar.PMesiale(0, 0, 0, error)) << "no lower molar template";
    EXPECT_TRUE(error.contains(QStringLiteral("TEMPL004.TEM")));
    EXPECT_FALSE(molar.Presenza());
}

// The four templates that ship beside the program (the built one's, or an installed copy's named by
// BYX_OLD_TEMPLATES) give tooth outlines of a tooth's size, hung on the clicked point: the upper
// teeth reach up from it, the lower ones down, the incisors' roots longer than their crowns are
// wide. A template of the user's own comes first; a missing one is named in the program's language.
TEST_F(ByxOldToothDraftTest, TheShippedTemplatesAreToothOutlinesAndTheUsersOwnComeFirst)
{
    const QString shipped = qEnvironmentVariableIsSet("BYX_OLD_TEMPLATES") ? qEnvironmentVariable("BYX_OLD_TEMPLATES")
                                                                           : QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
    ZelkTest::TempDir own;
    // The second folder is searched first. It is still empty during the two loops below, so these
    // measure the shipped files.
    ToothTemplate::SetFolders(shipped, own.Path());
    constexpr double kMm = 150.0; // twips
    // The start values lie beyond any real outline, so the first vertex replaces all four. Since y
    // grows downwards, top is the smallest y. An outline without vertices would give a negative
    // size and fail the checks.
    const auto extent = [](const Dedit& outline, double& top, double& bottom, double& left, double& right) {
        top = left = 1e9;
        bottom = right = -1e9;
        for (int i = 0; i < outline.NumeroVertici(); ++i) {
            const Punto3D p = outline.Vertice(i);
            top = std::min(top, p.Y);
            bottom = std::max(bottom, p.Y);
            left = std::min(left, p.X);
            right = std::max(right, p.X);
        }
    };
    for (const int position : { 0, 1 }) {
        SCOPED_TRACE(position);
        Incisivo incisor;
        incisor.SetPosizione(position);
        ASSERT_TRUE(incisor.Caricamento_Template(5000, 6000)) << qPrintable(m_dialogs.warnings.join('\n'));
        EXPECT_TRUE(incisor.incisivo_.profilo->chiuso);
        EXPECT_GE(incisor.incisivo_.NumeroVertici(), 12);
        double top, bottom, left, right;
        extent(incisor.incisivo_, top, bottom, left, right);
        const double length = bottom - top;
        // In twips the length must lie between 2700 and 4200 and the width between 750 and 2100,
        // which also keeps the root longer than the crown is wide.
        EXPECT_GT(length, 18 * kMm);
        EXPECT_LT(length, 28 * kMm);
        EXPECT_GT(right - left, 5 * kMm);
        EXPECT_LT(right - left, 14 * kMm);
        if (position == 0)
            EXPECT_NEAR(bottom, 6000, 2 * kMm) << "the upper incisor reaches up from its edge";
        else
            EXPECT_NEAR(top, 6000, 2 * kMm) << "the lower incisor reaches down from its edge";
    }
    for (const int position : { 0, 1, 2, 3 }) {
        SCOPED_TRACE(position);
        Molare molar;
        molar.SetPosizione(position);
        QString error;
        ASSERT_TRUE(molar.PMesiale(5000, 0, 6000, error)) << qPrintable(error);
        double top, bottom, left, right;
        extent(molar.molare_, top, bottom, left, right);
        EXPECT_GT(right - left, 8 * kMm) << "a molar's crown is about ten millimetres long";
        EXPECT_LT(right - left, 13 * kMm);
        EXPECT_GT(bottom - top, 15 * kMm) << "crown and roots";
        EXPECT_LT(bottom - top, 25 * kMm);
        // One comparison serves both jaws. Positions 0 and 1 are upper molars and must reach above
        // 4500; for the lower ones the signs are turned, so that -bottom < -7500 means their roots
        // go below 7500.
        EXPECT_LT(position < 2 ? top : -bottom, position < 2 ? 6000 - 10 * kMm : -6000 - 10 * kMm) << "roots away from the bite";
    }

    ToothTemplate mine;
    mine.reference = Punto3D(0, 0, 0);
    // Three vertices, where a shipped incisor has at least 12, so the count alone tells which of
    // the two files was read.
    mine.points = { Punto3D(0, 0, 0), Punto3D(100, 0, 0), Punto3D(100, -900, 0) };
    QString error;
    ASSERT_TRUE(mine.Write(own.FilePath(QStringLiteral("TEMPL001.TEM")), error)) << qPrintable(error);
    Incisivo incisor;
    ASSERT_TRUE(incisor.Caricamento_Template(0, 0));
    EXPECT_EQ(incisor.incisivo_.NumeroVertici(), 3) << "the user's own template";

    ZelkTest::TempDir empty;
    ToothTemplate::SetFolders(empty.Path(), empty.Path());
    // The language is shared by the whole program, so the code found here is put back after the
    // loop.
    const QString code = Older::LanguageTable::Code();
    for (const auto& language : { std::make_pair("IT", "non è stato trovato"), std::make_pair("EN", "was not found") }) {
        Older::LanguageTable::SetCode(QString::fromLatin1(language.first));
        m_dialogs.warnings.clear();
        Incisivo missing;
        EXPECT_FALSE(missing.Caricamento_Template(0, 0));
        ASSERT_EQ(m_dialogs.warnings.size(), 1);
        EXPECT_TRUE(m_dialogs.warnings[0].contains(QString::fromUtf8(language.second))) << qPrintable(m_dialogs.warnings[0]);
        // The message must give the full path, so that the user sees in which folder the file was
        // looked for.
        EXPECT_TRUE(m_dialogs.warnings[0].contains(empty.FilePath(QStringLiteral("TEMPL001.TEM"))));
        EXPECT_FALSE(m_dialogs.warnings[0].contains(QStringLiteral("No such file"))) << "no reason of the system's in English";
    }
    Older::LanguageTable::SetCode(code);
}

TEST_F(ByxOldToothDraftTest, ATemplateIsReadOnlyWithTheVerticesItCounts)
{
    // Each text holds a count, a reference line and then the vertex lines, with the byte FF
    // between the fields. The literals are split after each \xFF because a hex escape takes in the
    // hex digits that follow: "\xFF2" would be read as one number.
    const struct {
        const char* name;
        QByteArray text;
        bool read;
    } cases[] = {
        {"two counted, two held", "2\r\n1\xFF" "2\xFF" "3\r\n4\xFF" "5\xFF" "6\r\n7\xFF" "8\xFF" "9\r\n", true},
        {"four counted, two held", "4\r\n1\xFF" "2\xFF" "3\r\n4\xFF" "5\xFF" "6\r\n7\xFF" "8\xFF" "9\r\n", false},
        // The largest count once overflowed the check and read past the lines.
        {"the largest count", "2147483647\r\n1\xFF" "2\xFF" "3\r\n", false},
        {"a negative count", "-1\r\n1\xFF" "2\xFF" "3\r\n", false},
        // A colour beyond 32 bits once overflowed its conversion.
        {"a colour beyond 32 bits", "2\r\n1\xFF" "2\xFF" "3\r\n333333333333330\xFF" "1\xFF" "5\xFF" "6\r\n-1e300\xFF" "8\xFF" "9\r\n",
            true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = m_dir.WriteFile(QStringLiteral("tooth.txt"), c.text);
        // A new template for each case, so that points left from an earlier one cannot hide a
        // refused read.
        ToothTemplate tooth;
        QString error;
        EXPECT_EQ(tooth.Read(path, error), c.read);
        EXPECT_EQ(error.isEmpty(), c.read);
        // A refused file leaves no vertices at all, not even the lines that could be read, so a
        // caller never gets part of a tooth.
        EXPECT_EQ(tooth.points.size(), c.read ? 2u : 0u);
        if (tooth.points.size() == 2 && std::string(c.name) == "a colour beyond 32 bits") {
            // Colours are cut to the limits of a 32-bit integer. The lowest one is written as a
            // subtraction because 2147483648 does not fit an int before the minus sign is applied.
            EXPECT_EQ(tooth.points[0].colore, 2147483647);
            EXPECT_EQ(tooth.points[1].colore, -2147483647 - 1);
        }
    }
}

// The cases the fuzzer starts from: the project files as the arch-diagram program hands them over
// and templates as the template editor writes them; with ZELK_FUZZ_SEEDS set they go to its
// "byxoldproject" subfolder.
TEST_F(ByxOldToothDraftTest, FuzzSeedsKeepTheirPromises)
{
    WriteTemplate("incisor.txt", {Punto3D(0, 0, 0), Punto3D(150, 0, 0), Punto3D(150, 300, 0), Punto3D(0, 300, 0)},
        Punto3D(75, 0, 0));
    // A template without vertices: its count is 0 and only the reference line carries values. It
    // gives the fuzzer the smallest file the writer can produce.
    WriteTemplate("empty.txt", {}, Punto3D(1.5, 2.25, 0));
    QFile incisor(m_dir.FilePath(QStringLiteral("incisor.txt")));
    QFile empty(m_dir.FilePath(QStringLiteral("empty.txt")));
    ASSERT_TRUE(incisor.open(QIODevice::ReadOnly));
    ASSERT_TRUE(empty.open(QIODevice::ReadOnly));
    const QByteArray ou0 = "\"OU0\",\"upper.bmp\",\"lower.bmp\",\"xray.jpg\",12.5\r\n";
    const QByteArray ou1 = "OU1\r\nnot used\r\nnot used\r\n10,20,30,40\r\n-100,5,100,5\r\n3\r\n";
    const QByteArray ou2 = "OU2\r\nnot used\r\n-200,0,200,0\r\n";
    const std::vector<QByteArray> seeds = {ZelkTest::JoinFuzzParts({ou0, ou1, ou2, incisor.readAll()}),
        ZelkTest::JoinFuzzParts({ou0, ou1, "OU2\r\nnot used\r\n5,0,5,10\r\n", empty.readAll()}),
        // Picture names the loader must refuse itself: elsewhere, a device, the folder above.
        ZelkTest::JoinFuzzParts({"\"OU0\",\"../other/secret.ppm\",\"/dev/zero\",\"..\",12.5\r\n", ou1, ou2}),
        ZelkTest::JoinFuzzParts({"\"OU0\",\"Project.OU1\",\"/etc/passwd\",\"xray.jpg\",12.5\r\n", ou1, ou2})};
    // Each seed goes through the same function the fuzzer calls, so a seed that breaks one of its
    // promises fails here in the ordinary test run. The cast is needed because QByteArray holds
    // char and the target takes unsigned bytes.
    for (const QByteArray& seed : seeds)
        EXPECT_TRUE(ZelkTest::FuzzByxOldProject(reinterpret_cast<const std::uint8_t*>(seed.constData()), std::size_t(seed.size())));
    EXPECT_TRUE(ZelkTest::WriteFuzzSeeds("byxoldproject", seeds));
}
