// The second stage the user's way: the incisor from its template or traced freehand, the bone
// contour, the cervical point and the molars, then its storage replayed on a fresh start.
#include "StageFixture.h"

#include "programs/Byx_old/case/CaseIni.h"
#include "programs/Byx_old/model/ToothTemplate.h"
#include "programs/Byx_old/model/Vista.h"
#include "programs/Byx_old/stages/Stage31.h"

#include <QFile>

#include <cmath>

using namespace ByxOld;

namespace {

// Adds nothing to the fixture it derives from. It exists so that these tests run under a suite
// name of their own while sharing the fixture's helpers for pressing, clicking, tracing and
// starting again.
class ByxOldTeethStageTest : public ByxOldTest::ByxOldTeethFixture {
};

} // namespace

// One long run through stageIndex 1, 2 and 3. Each block relies on the one before: the bone snaps
// to the widened outline, the cervical point needs that outline, and the replay at the end is
// compared with copies taken just before the upper arch is confirmed.
TEST_F(ByxOldTeethStageTest, BothArchesAreDrawnStoredAndReplayedVertexForVertex)
{
    WriteTemplates();
    AlignAndConfirm();
    const X2D& s2 = *W().objects.upperIncisalXray;
    EXPECT_FALSE(Key31("VDenteSup")->isVisible()) << "no upper teeth to show while they are drawn";
    EXPECT_FALSE(Key31("OK")->isEnabled());
    EXPECT_FALSE(Key31("Flesso")->isEnabled());

    // The template hangs on S2; resizing widens it by 3 % a move about that point.
    Press("Toolbar31", "TemplateIncisivo");
    // A reference, not a copy, so each later check through it sees the incisor as the last tool
    // left it.
    const Dedit& upper = Teeth(0).incisor->incisivo_;
    ASSERT_EQ(upper.NumeroVertici(), 5);
    // The template's vertex 2 lies 300 to the right of its reference point and 800 above it, and
    // that reference point is put on S2.
    EXPECT_NEAR(upper.Vertice(2).X, s2.x0() + 300, 1e-3);
    EXPECT_NEAR(upper.Vertice(2).Y, s2.y0() - 800, 1e-3);
    EXPECT_TRUE(Key31("OK")->isEnabled());
    EXPECT_TRUE(Key31("Movimento")->isEnabled());
    EXPECT_FALSE(Key31("TraslaV")->isEnabled());
    Press("Toolbar31", "Movimento");
    const double y = W().xray->Y;
    // The first move with the button down only sets the place to measure from. The moves to 3010
    // and 3020 each widen the tooth, the one to 3020.5 is too short to count, and the move without
    // a button ends the drag.
    Move(3000, y, Qt::LeftButton);
    Move(3010, y, Qt::LeftButton);
    Move(3020, y, Qt::LeftButton);
    Move(3020.5, y, Qt::LeftButton);
    Move(3020.5, y, Qt::NoButton);
    // Only the distance from S2 in x grows: 300 becomes 309 and then 318.27. The height stays at
    // 800, which the next check holds.
    EXPECT_NEAR(upper.Vertice(2).X, s2.x0() + 300 * 1.03 * 1.03, 1e-3) << "two moves of 10, a half unit does nothing";
    EXPECT_NEAR(upper.Vertice(2).Y, s2.y0() - 800, 1e-3);
    Press("Toolbar31", "Movimento");
    // Pressing the template again keeps the outline as it is.
    Press("Toolbar31", "TemplateIncisivo");
    // Had either press loaded the template afresh, vertex 2 would be back at 300 from S2 instead
    // of 318.27.
    Press("Toolbar31", "TemplateIncisivo");
    EXPECT_NEAR(upper.Vertice(2).X, s2.x0() + 300 * 1.03 * 1.03, 1e-3);

    // The bone contour: the first point within the snap radius of vertex 1 lands on it.
    const Punto3D v1 = upper.Vertice(1);
    Press("Toolbar31", "Osso");
    EXPECT_EQ(Stage().DrawingMode(), Stage31::kTracingBone);
    EXPECT_FALSE(Key31("TemplateIncisivo")->isEnabled());
    EXPECT_FALSE(Key31("Profilo")->isEnabled());
    // The first point is 100 and 50 away from vertex 1, a squared distance of 12500, and is pulled
    // onto it. The trace ends with the double click that brings the stage back to idle and
    // releases the Osso button.
    Trace({ QPointF(v1.X + 100, v1.Y + 50), QPointF(s2.x0() + 600, y + 200), QPointF(s2.x0() + 700, y - 600) });
    ASSERT_EQ(upper.NumeroOssortici(), 3);
    EXPECT_NEAR(upper.Ossortice(0).X, v1.X, 1e-3) << "snapped";
    EXPECT_NEAR(upper.Ossortice(0).Y, v1.Y, 1e-3);
    EXPECT_EQ(Stage().DrawingMode(), Stage31::kIdle);
    EXPECT_FALSE(Key31("Osso")->isChecked());

    // The cervical point, clicked on the upper occlusal picture, sits on the outline at that x.
    Press("Toolbar31", "Flesso");
    // The click supplies two coordinates of the cervical point: its x is used as it is, and its y
    // on the occlusal picture becomes the depth z. The height is found from the outline, which is
    // why the incisor must be drawn first.
    const double fx = s2.x0() + 150;
    Click(fx, W().upper->Y + 100);
    ASSERT_TRUE(Teeth(0).incisor->presenza_Flesso);
    EXPECT_NEAR(upper.fle->x0(), fx, 1e-3);
    EXPECT_NEAR(upper.fle->z0(), W().upper->Y + 100, 1e-3);
    Press("Toolbar31", "Flesso");

    // The molars, each on its side of the midline, turned and shifted a little.
    const double midline = W().upperMidline->p1().Y;
    // Both places must lie on the picture. A click off it places nothing, and that would look just
    // like a click refused for being on the wrong side of the midline.
    ASSERT_TRUE(W().upper->PInBitmap(static_cast<float>(MolarX()), static_cast<float>(midline + 100)));
    ASSERT_TRUE(W().upper->PInBitmap(static_cast<float>(MolarX()), static_cast<float>(midline - 100)));
    Press("Toolbar31", "TemplateMolareS");
    Click(MolarX(), midline + 100);
    EXPECT_TRUE(Teeth(0).leftMolar->Presenza());
    Press("Toolbar31", "TemplateMolareD");
    // The shift tool is switched on while the right molar's tool is in use. The click that ends
    // the drag falls where a molar could be placed, so the test shows that the shift takes the
    // click for itself.
    Press("Toolbar31", "TraslaV");
    Move(MolarX(), midline - 100, Qt::LeftButton);
    Click(MolarX(), midline - 100);
    Move(MolarX(), midline - 100, Qt::NoButton);
    EXPECT_FALSE(Teeth(0).rightMolar->Presenza()) << "a vertical shift places no molar";
    Press("Toolbar31", "TraslaV");
    Click(MolarX(), midline - 100);
    ASSERT_TRUE(Teeth(0).rightMolar->Presenza());
    // The template's vertex 1 lies 400 to the left of its reference point and level with it. The
    // click gives the x only; the height comes from the X-ray line, because the clicked y belongs
    // to the occlusal picture.
    EXPECT_NEAR(Teeth(0).rightMolar->molare_.Vertice(1).X, MolarX() - 400, 1e-3);
    EXPECT_NEAR(Teeth(0).rightMolar->molare_.Vertice(1).Y, W().xrayLine->p1().Y, 1e-3) << "hung at the X-ray line";
    Press("Toolbar31", "Rotazione");
    // As with the resizing, the first move only sets the start. The 10 units to the right that
    // follow make the whole turn of 2 degrees.
    Move(MolarX(), 100, Qt::LeftButton);
    Move(MolarX() + 10, 100, Qt::LeftButton);
    Move(MolarX() + 10, 100, Qt::NoButton);
    EXPECT_EQ(Teeth(0).rightMolar->Traccia_Rotazione(), 2) << "a molar turns +2 degrees moving right";
    Press("Toolbar31", "Rotazione");

    // Copies of the points, taken after the last change and before OK. The replay further down
    // builds its drawing from the file, and these are what it must match vertex for vertex.
    const std::vector<Punto3D> upperOutline = Outline(upper), upperBone = Bone(upper);
    const std::vector<Punto3D> leftMolar = Outline(Teeth(0).leftMolar->molare_), rightMolar = Outline(Teeth(0).rightMolar->molare_);
    const Punto3D axis = Teeth(0).rightMolar->rotMolare_.P1_();
    // OK does three things that the next lines check: it writes the arch's flag, moves on to the
    // lower arch and makes the finished incisor with as many vertices as the outline had.
    Press("Toolbar31", "OK");
    EXPECT_EQ(Stored("E31", "WS_ID1"), QStringLiteral("1"));
    EXPECT_EQ(W().stageIndex, 2);
    ASSERT_TRUE(Teeth(0).initialIncisor);
    EXPECT_EQ(Teeth(0).initialIncisor->profilo->vertici.size(), 5u);
    EXPECT_NEAR(Teeth(0).initialIncisor->ptInc->x0(), s2.x0(), 1e-9);

    // The lower arch by hand; the upper outlines are hidden and shown with their button.
    ASSERT_TRUE(Key31("VDenteSup")->isVisible());
    EXPECT_FALSE(upper.profilo->visibile);
    Press("Toolbar31", "VDenteSup");
    EXPECT_TRUE(upper.profilo->visibile);
    Press("Toolbar31", "Profilo");
    EXPECT_EQ(Stage().DrawingMode(), Stage31::kTracing);
    EXPECT_FALSE(Key31("Profilo")->isEnabled()) << "tracing ends only with a double click";
    const double ly = W().xray->Y + 100;
    Click(LowerMarkX(), ly);
    Click(LowerMarkX() + 200, ly + 100);
    // Far to the right of the X-ray, so this click must add no vertex. The right click below works
    // on the last vertex wherever the pointer is, which is why it can be sent at 0, 0.
    Click(LowerMarkX() + 5000, ly);
    Click(LowerMarkX() + 250, ly + 800);
    Click(LowerMarkX() + 400, ly + 900);
    Click(0, 0, Qt::RightButton);
    Trace({ QPointF(LowerMarkX() + 50, ly + 700) });
    const std::vector<Punto3D> lowerOutline = Outline(Teeth(1).incisor->incisivo_);
    // Four of the five clicks land on the X-ray, the right click takes one back and the closing
    // trace adds one: 4 - 1 + 1 = 4. Vertex 2 is therefore the click at +250, not the one at +400.
    ASSERT_EQ(lowerOutline.size(), 4u) << "the click off the X-ray is dropped, the right click takes the last back";
    EXPECT_NEAR(lowerOutline[2].X, LowerMarkX() + 250, 1e-3);
    EXPECT_TRUE(Teeth(1).incisor->incisivo_.profilo->chiuso);
    Press("Toolbar31", "OK");
    EXPECT_EQ(W().stageIndex, 3);
    EXPECT_EQ(Stored("E31", "WS_ID2"), QStringLiteral("1"));
    EXPECT_EQ(Stored("E31", "II_NVertici"), QStringLiteral("4"));

    // A later run replays both arches from the file alone.
    Start();
    std::vector<bool> enabled;
    ChooseStage(3, &enabled);
    // The list says which stages may be chosen. Entries 0 to 3 are open because both arches carry
    // their flag; with neither confirmed only the first two would be, as the test of the cut file
    // shows.
    EXPECT_EQ(enabled, (std::vector<bool> { true, true, true, true, false, false, false }));
    EXPECT_EQ(W().stageIndex, 3);
    ExpectSame(Outline(Teeth(0).incisor->incisivo_), upperOutline, "upper incisor");
    ExpectSame(Bone(Teeth(0).incisor->incisivo_), upperBone, "maxilla");
    ExpectSame(Outline(Teeth(0).leftMolar->molare_), leftMolar, "upper left molar");
    ExpectSame(Outline(Teeth(0).rightMolar->molare_), rightMolar, "upper right molar");
    ExpectSame(Outline(Teeth(1).incisor->incisivo_), lowerOutline, "lower incisor");
    // What was never drawn must come back as absent too: the lower arch had neither a bone contour
    // nor molars, and the replay may not fill them in.
    EXPECT_EQ(Teeth(1).incisor->incisivo_.NumeroOssortici(), 0);
    EXPECT_FALSE(Teeth(1).leftMolar->Presenza()) << "no lower molar was placed";
    EXPECT_TRUE(Teeth(0).incisor->presenza_Flesso);
    EXPECT_NEAR(Teeth(0).incisor->incisivo_.fle->x0(), fx, 1e-3);
    // The molar was turned and stored, so its axis has to come back as well. Otherwise a later
    // turn would go about another point although the outline looks right.
    EXPECT_NEAR(Teeth(0).rightMolar->rotMolare_.P1_().X, axis.X, 1e-3);
    EXPECT_NEAR(Teeth(0).rightMolar->rotMolare_.P1_().Y, axis.Y, 1e-3);
    ASSERT_TRUE(Teeth(1).initialIncisor) << "the replay confirmed the lower arch";
    EXPECT_EQ(Teeth(1).initialIncisor->profilo->vertici.size(), 4u);
    EXPECT_EQ(Stored("E31", "WS_ID1"), QStringLiteral("1")) << "a replay clears no flag";
    EXPECT_TRUE(Window().isEnabled());
}

TEST_F(ByxOldTeethStageTest, FreehandTracingTakesThirtyTwoPointsAndTheBandFollowsTheLastOne)
{
    AlignAndConfirm();
    Press("Toolbar31", "Profilo");
    const double y = W().xray->Y;
    DrawingArea& surface = *Window().Picture1();
    Click(UpperMarkX(), y);
    Move(UpperMarkX() + 300, y, Qt::NoButton);
    ASSERT_TRUE(surface.HasBand());
    // The band is held in the surface's own coordinates: the view's x0 is added to the place in
    // the drawing and the sum is divided by 15. The 300 units between vertex and pointer thus give
    // a band 20 long.
    EXPECT_NEAR(surface.Band().p1().x(), (UpperMarkX() + W().baseView.x0) / 15.0, 1e-6);
    EXPECT_NEAR(surface.Band().p2().x(), (UpperMarkX() + 300 + W().baseView.x0) / 15.0, 1e-6);
    // The right button on the only vertex removes it and ends the band.
    Click(0, 0, Qt::RightButton);
    EXPECT_EQ(Teeth(0).incisor->incisivo_.NumeroVertici(), 0);
    EXPECT_FALSE(surface.HasBand());
    // A band needs a vertex to start from. With none left, moving the pointer must not bring the
    // old one back.
    Move(UpperMarkX() + 100, y, Qt::NoButton);
    EXPECT_FALSE(surface.HasBand());
    // A double click on one vertex is refused: the band stops until the next vertex.
    Click(UpperMarkX(), y);
    Move(UpperMarkX() + 200, y, Qt::NoButton);
    ASSERT_TRUE(surface.HasBand());
    DoubleClick(UpperMarkX() + 200, y);
    EXPECT_EQ(Stage().DrawingMode(), Stage31::kTracing);
    EXPECT_FALSE(surface.HasBand());
    Move(UpperMarkX() + 100, y, Qt::NoButton);
    EXPECT_FALSE(surface.HasBand());
    // One right click is enough to empty the outline, which shows that the refused double click
    // added no vertex of its own.
    Click(0, 0, Qt::RightButton);
    ASSERT_EQ(Teeth(0).incisor->incisivo_.NumeroVertici(), 0);

    // Points 10 apart that zigzag by 300. The loop sends 33 of them, one more than the stage
    // accepts.
    for (int i = 0; i < 33; ++i)
        Click(UpperMarkX() + 10 * i, y + (i % 2) * 300);
    EXPECT_EQ(Teeth(0).incisor->incisivo_.NumeroVertici(), 32);
    ASSERT_EQ(m_dialogs.warnings.size(), 1u) << "the 33rd point is refused with a word";
    EXPECT_TRUE(m_dialogs.warnings[0].contains(QStringLiteral("32")));
    // At 32 points the outline can still be closed: the double click ends the tracing without
    // needing room for another vertex, and the finished tooth keeps all 32.
    DoubleClick(UpperMarkX(), y);
    EXPECT_TRUE(Key31("OK")->isEnabled());
    Press("Toolbar31", "OK");
    ASSERT_TRUE(Teeth(0).initialIncisor) << "a tooth of 32 points is made";
    EXPECT_EQ(Teeth(0).initialIncisor->profilo->vertici.size(), 32u);
}

// A molar key, then one click on the molar's mesial point: the molar shows at once, on screen.
TEST_F(ByxOldTeethStageTest, AMolarShowsWithTheClickThatPlacesIt)
{
    WriteTemplates();
    AlignAndConfirm();
    const double midline = W().upperMidline->p1().Y;
    for (const auto& [button, dy] : {std::make_pair("TemplateMolareS", 100.0), std::make_pair("TemplateMolareD", -100.0)}) {
        SCOPED_TRACE(button);
        Press("Toolbar31", button);
        // Lets pending paint events run before the first picture, so that what the key press
        // itself changed is not counted as the molar.
        QApplication::processEvents();
        const QImage before = Window().Picture1()->grab().toImage();
        Click(MolarX(), midline + dy);
        QApplication::processEvents();
        const QImage after = Window().Picture1()->grab().toImage();
        // The pixels are compared one by one at the same coordinates, so both pictures must have
        // the same size before the loops run.
        ASSERT_EQ(before.size(), after.size());
        int changed = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                changed += before.pixel(x, y) != after.pixel(x, y);
        EXPECT_GT(changed, 20) << "the molar is drawn with the click";
    }
}

TEST_F(ByxOldTeethStageTest, MolarsArePlacedOnlyOnTheirSideOfTheMidline)
{
    WriteTemplates();
    AlignAndConfirm();
    const double midline = W().upperMidline->p1().Y;
    // The offset dy is measured from the midline. Zero is tried with both buttons because a point
    // exactly on the midline counts for either side.
    struct Case {
        const char* button;
        double dy;
        bool placed;
    } cases[] = { { "TemplateMolareS", 100, true }, { "TemplateMolareS", 0, true }, { "TemplateMolareS", -100, false },
        { "TemplateMolareD", -100, true }, { "TemplateMolareD", 0, true }, { "TemplateMolareD", 100, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.dy));
        Press("Toolbar31", c.button);
        // The button's name is compared as a std::string, so the text decides and not the address
        // of the literal. The molar chosen must be the one the pressed tool places, or Reset and
        // the checks would look at the wrong one.
        Molare& molar = c.button == std::string("TemplateMolareS") ? *Teeth(0).leftMolar : *Teeth(0).rightMolar;
        // Clears what an earlier case may have left, so that Presenza afterwards tells only about
        // this case's click.
        molar.Reset();
        Click(MolarX(), midline + c.dy);
        EXPECT_EQ(molar.Presenza(), c.placed);
        // Delete takes back the molar of the tool in use.
        if (c.placed) {
            Press("Toolbar31", "Delete");
            EXPECT_FALSE(molar.Presenza());
            EXPECT_FALSE(Key31("Delete")->isEnabled());
        } else {
            // A refused click leaves the tool in use. Pressing its button again puts it down, so
            // that the next case can start with a press that picks its tool up.
            Press("Toolbar31", c.button);
        }
    }
    // A click off the occlusal picture places nothing.
    Press("Toolbar31", "TemplateMolareS");
    Click(MolarX(), W().xray->Y);
    EXPECT_FALSE(Teeth(0).leftMolar->Presenza());
}

TEST_F(ByxOldTeethStageTest, AMissingMolarTemplateIsNamedAndTheStageGoesOn)
{
    // Only the upper incisor's template is written. The incisor can then be placed and the arch
    // confirmed, while the molar finds no file.
    WriteTemplate("TEMPL001.TEM", { Punto3D(0, 0, 0), Punto3D(200, -100, 0), Punto3D(300, -800, 0) });
    AlignAndConfirm();
    Press("Toolbar31", "TemplateIncisivo");
    Press("Toolbar31", "TemplateMolareS");
    Click(MolarX(), W().upperMidline->p1().Y + 100);
    ASSERT_EQ(m_dialogs.warnings.size(), 1u);
    EXPECT_TRUE(m_dialogs.warnings[0].contains(QStringLiteral("TEMPL003.TEM")));
    EXPECT_FALSE(Teeth(0).leftMolar->Presenza());
    // The click had set a mesial point, but without a template there is no molar to belong to it,
    // so its mark must not stay on the picture.
    EXPECT_FALSE(Teeth(0).leftMolar->puntoMesiale_->visibile);
    Press("Toolbar31", "OK");
    EXPECT_EQ(W().stageIndex, 2);
    // The finished molar object is made all the same, only without vertices. Code that uses it has
    // to look at the vertices and not just at the pointer.
    ASSERT_TRUE(Teeth(0).initialLeftMolar);
    EXPECT_TRUE(Teeth(0).initialLeftMolar->profilo->vertici.empty());
}

TEST_F(ByxOldTeethStageTest, TheReplayTakesWhatTheFileHolds)
{
    WriteTemplates();
    AlignAndConfirm();
    const double s2x = W().objects.upperIncisalXray->x0();
    Press("Toolbar31", "TemplateIncisivo");
    Press("Toolbar31", "Flesso");
    Click(s2x + 150, W().upper->Y + 100);
    Press("Toolbar31", "Flesso");
    Press("Toolbar31", "TemplateMolareS");
    Click(MolarX(), W().upperMidline->p1().Y + 100);
    const std::vector<Punto3D> molar = Outline(Teeth(0).leftMolar->molare_);
    ASSERT_EQ(molar.size(), 4u);
    Press("Toolbar31", "OK");

    // The data lies before the flag, so a file cut at the flag offers no half arch.
    QFile file(StateFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    file.close();
    const int flag = text.indexOf("WS_ID1=1");
    // indexOf gives -1 for text it does not find, so a missing flag or a missing axis key fails
    // these two checks as well as a wrong order does.
    ASSERT_GT(flag, text.indexOf("MSD_AsseRotY="));
    ASSERT_GT(text.indexOf("MSD_AsseRotY="), text.indexOf("IS_VerticeX0="));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Keeps everything before the flag and drops the flag with all that follows, as if writing had
    // stopped there. The file is closed before Start so that the new run reads all of it.
    file.write(text.left(flag));
    file.close();
    Start();
    std::vector<bool> enabled;
    ChooseStage(-1, &enabled);
    EXPECT_EQ(enabled, (std::vector<bool> { true, true, false, false, false, false, false }));

    // Edited by hand: a molar of two stored vertices keeps the template's others; a cervical point
    // at x 0 and a count over 32 of a bone contour.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The complete text goes back first, so that the edits below are the only difference from a
    // properly stored arch.
    file.write(text);
    file.close();
    const auto set = [&](const char* key, double value) { CaseIni::Scrivi_Numero_Ini(QStringLiteral("E31"), QString::fromLatin1(key), value, StateFile()); };
    set("MSS_NVertici", 2);
    set("MSS_VerticeX1", molar[1].X - 50);
    set("IS_FlessoX", 0);
    set("IS_NOssortici", 40);
    // All 40 points are really written. What cuts the contour to 32 is therefore the limit on the
    // count and not a lack of data.
    for (int i = 0; i < 40; ++i) {
        set(("IS_OssorticeX" + std::to_string(i)).c_str(), s2x + 10 * i);
        set(("IS_OssorticeY" + std::to_string(i)).c_str(), W().xray->Y + 300 + (i % 2) * 200);
    }
    Start();
    // Cleared after the start, so that the single warning expected below can come only from the
    // replay.
    m_dialogs.warnings.clear();
    ChooseStage(2);
    EXPECT_EQ(W().stageIndex, 2);
    const Dedit& left = Teeth(0).leftMolar->molare_;
    ASSERT_EQ(left.NumeroVertici(), 4);
    // With a stored count of 2, vertices 0 and 1 are read from the file and 2 and 3 stay as the
    // template placed them. Moving vertex 1 by 50 tells the two sources apart.
    EXPECT_NEAR(left.Vertice(1).X, molar[1].X - 50, 1e-3) << "stored";
    EXPECT_NEAR(left.Vertice(2).X, molar[2].X, 1e-3) << "the template's";
    EXPECT_NEAR(left.Vertice(3).Y, molar[3].Y, 1e-3);
    EXPECT_FALSE(Teeth(0).incisor->presenza_Flesso) << "a cervical point at x 0 is none";
    EXPECT_EQ(Teeth(0).incisor->incisivo_.NumeroOssortici(), 32);
    ASSERT_EQ(m_dialogs.warnings.size(), 1u);
    // The count is cut and not refused, so the user is told which key in which file was out of
    // range.
    EXPECT_TRUE(m_dialogs.warnings[0].contains(QStringLiteral("IS_NOssortici")));
    EXPECT_TRUE(m_dialogs.warnings[0].contains(QStringLiteral("Project.IN3")));
}

TEST_F(ByxOldTeethStageTest, UndoAndInitOfTheLowerArch)
{
    WriteTemplates();
    AlignAndConfirm();
    Press("Toolbar31", "TemplateIncisivo");
    // A copy from before OK. Undo must bring back exactly this drawing, after the lower arch has
    // been entered and cleared.
    const std::vector<Punto3D> upper = Outline(Teeth(0).incisor->incisivo_);
    Press("Toolbar31", "OK");
    Press("Toolbar31", "Profilo");
    const double y = W().xray->Y + 100;
    Trace({ QPointF(LowerMarkX(), y), QPointF(LowerMarkX() + 100, y + 300), QPointF(LowerMarkX() - 100, y + 300) });
    ASSERT_EQ(Teeth(1).incisor->incisivo_.NumeroVertici(), 3);
    // Init drops the lower drawing only.
    Press("Toolbar300", "Init");
    EXPECT_EQ(Teeth(1).incisor->incisivo_.NumeroVertici(), 0);
    EXPECT_EQ(Teeth(0).incisor->incisivo_.NumeroVertici(), 5);
    EXPECT_EQ(W().stageIndex, 2);
    // Undo goes back into the upper arch with its stored drawing, not confirmed.
    Press("Toolbar300", "Undo");
    EXPECT_EQ(W().stageIndex, 1);
    ExpectSame(Outline(Teeth(0).incisor->incisivo_), upper, "upper incisor");
    // The drawing is back but not confirmed, so OK must be ready for a new confirmation without
    // the user having to draw anything.
    EXPECT_TRUE(Key31("OK")->isEnabled());
    EXPECT_TRUE(Window().Bar(QStringLiteral("Toolbar31"))->isVisible());
}
