/*
 * Checks drawn objects from a single Elemento up to the shared collection and its trip through
 * records and project files. The ElementoTest cases build an object by hand, setting its tipo and
 * points, and read back geometry, hits, pixels and text. The ElementiTest cases work on the one
 * Elementi::Instance(), whose objects go out by SaveObject into a ProjectRecord and come back by
 * LoadObject. ProjectFile::Save and Load reach that same instance, so a test clears it between the
 * two. The picture palette and the default locale are also process-wide, and the tests that set
 * them put them back at their end.
 */
#include "programs/Byx/Elementi.h"
#include "programs/Byx/Elemento.h"
#include "programs/Byx/ProjectDatabase.h"
#include "programs/Byx/ProjectFile.h"
#include "programs/Byx/ProjectRecord.h"

#include "ByxObjectsFuzzTarget.h"
#include "support/FakeUserDialogs.h"
#include "support/FuzzFiles.h"
#include "support/TempDir.h"

#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using Byx::Elementi;
using Byx::Elemento;
using Byx::PuntoXY;

TEST(ElementoTest, PointsAfterStartPointPerType)
{
    struct Row {
        int32_t tipo;
        std::size_t points;
        bool inEdit;
    };
    // The table runs through the type numbers 0 to 12. Two points are the usual start; 5 begins
    // with four, 6 with one, and 2 and 11 with three, the same two that begin with besierIsInEdit
    // set.
    const Row rows[] = {{0, 2, false}, {1, 2, false}, {2, 3, true}, {3, 2, false}, {4, 2, false}, {5, 4, false},
        {6, 1, false}, {7, 2, false}, {8, 2, false}, {9, 2, false}, {10, 2, false}, {11, 3, true}, {12, 2, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tipo);
        Elemento e;
        e.tipo = row.tipo;
        e.StartPoint(10, 20, 7);
        EXPECT_EQ(e.punti.size(), row.points);
        EXPECT_EQ(e.besierIsInEdit, row.inEdit);
        EXPECT_FLOAT_EQ(e.punti[0].x, 10);
        EXPECT_FLOAT_EQ(e.punti[0].y, 20);
    }
    Elemento text;
    text.tipo = Elemento::TextBox;
    text.StartPoint(1, 2);
    EXPECT_EQ(text.coloreLinea, 6340543u);
    EXPECT_EQ(text.coloreInterno, 0x80FFFFu);
    EXPECT_EQ(text.text, QStringLiteral("Inserire il testo..."));
    Elemento picture;
    picture.tipo = Elemento::Picture;
    picture.StartPoint(1, 2, 7);
    EXPECT_EQ(picture.idOggetto, 7);
    // A picture gets its second corner 32 units from the start both ways: 1 + 32 = 33 and 2 + 32 =
    // 34.
    EXPECT_FLOAT_EQ(picture.punti[1].x, 33);
    EXPECT_FLOAT_EQ(picture.punti[1].y, 34);
}

TEST(ElementoTest, CurveHandlesMirrorAndMoveWithTheirAnchor)
{
    Elemento curve;
    curve.tipo = Elemento::Curve;
    curve.StartPoint(10, 10);
    // The points go in threes: an anchor, then its two handles. Moving the last handle to 30, 12
    // reflects the other one about the anchor at 10, 10, giving 2 * 10 - 30 = -10 and 2 * 10 - 12
    // = 8.
    curve.MoveLastPoint(30, 12);
    EXPECT_FLOAT_EQ(curve.punti[2].x, 30);
    EXPECT_FLOAT_EQ(curve.punti[1].x, -10);
    EXPECT_FLOAT_EQ(curve.punti[1].y, 8);
    // A new point adds a whole group of three, so the second anchor is index 3 with handles 4 and
    // 5. Moving handle 5 to 55, 20 puts handle 4 at 100 - 55 = 45 and 20 - 20 = 0.
    curve.NewPoint(50, 10);
    ASSERT_EQ(curve.punti.size(), 6u);
    curve.MoveLastPoint(55, 20);
    EXPECT_FLOAT_EQ(curve.punti[4].x, 45);
    EXPECT_FLOAT_EQ(curve.punti[4].y, 0);

    // Dragging the anchor carries both handles; a handle moves alone.
    curve.zoom = 1;
    // GetMouseIco is more than a query: it stores the action and the point index that the next
    // Trasforma acts on, so it has to come first. Trasforma takes an offset, not a position.
    curve.GetMouseIco(nullptr, 50, 10);
    ASSERT_EQ(curve.editAction, Elemento::MovePoint);
    EXPECT_EQ(curve.puntoInModifica, 3);
    curve.Trasforma(nullptr, 1, 2);
    EXPECT_FLOAT_EQ(curve.punti[3].x, 51);
    EXPECT_FLOAT_EQ(curve.punti[4].x, 46);
    EXPECT_FLOAT_EQ(curve.punti[5].y, 22);
    curve.GetMouseIco(nullptr, 30, 12);
    ASSERT_EQ(curve.puntoInModifica, 2);
    curve.Trasforma(nullptr, 1, 1);
    // Handle 1 stays at -10 because the mirroring belongs to placing a point, not to editing it
    // afterwards.
    EXPECT_FLOAT_EQ(curve.punti[2].x, 31);
    EXPECT_FLOAT_EQ(curve.punti[1].x, -10);
}

TEST(ElementoTest, MouseTolerances)
{
    Elemento e;
    e.tipo = Elemento::Polyline;
    e.punti = {{100, 100}, {103, 100}, {200, 200}};
    e.maniglia = PuntoXY{10, 10};
    struct Row {
        const char* name;
        float zoom, x, y;
        int32_t action;
        int16_t point;
    };
    // The handle's reach is 8 on each axis whatever the zoom: 18, 2 is 8 away both ways and still
    // hits at zoom 2, while 8.5 misses at zoom 0.5. A point's reach is 5 / zoom with the limit
    // itself left out: at zoom 0.5 it is 10, so 9 away hits, and at zoom 2 it is 2.5, so exactly
    // 2.5 away misses. In the third row 101.5 is equally far from points 0 and 1.
    const Row rows[] = {
        {"handle within 8 at zoom 2", 2, 18, 2, Elemento::MoveAll, 0},
        {"handle just outside", 0.5f, 18.5f, 10, Elemento::NoAction, 0},
        {"lower index wins", 1, 101.5f, 100, Elemento::MovePoint, 0},
        {"point within 5/zoom", 0.5f, 209, 200, Elemento::MovePoint, 2},
        {"point outside 5/zoom at zoom 2", 2, 202.5f, 200, Elemento::NoAction, 0},
    };
    // One widget serves all rows, so a row without an action also proves that the tooltip of the
    // row before was taken away.
    QWidget host;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        e.zoom = row.zoom;
        // The fourth row leaves index 2 behind while the fifth expects 0, so the index is reset
        // before each call.
        e.puntoInModifica = 0;
        // The return value is 0 on a hit and on a miss alike; the outcome has to be read from
        // editAction and puntoInModifica.
        EXPECT_EQ(e.GetMouseIco(&host, row.x, row.y), 0);
        EXPECT_EQ(e.editAction, row.action);
        EXPECT_EQ(e.puntoInModifica, row.point);
        EXPECT_EQ(host.toolTip(), row.action == Elemento::MoveAll ? QStringLiteral("Drag")
                : row.action == Elemento::MovePoint                ? QStringLiteral("Modify position")
                                                                   : QString());
    }
}

TEST(ElementoTest, LineHitTests)
{
    struct Row {
        const char* name;
        PuntoXY a, b;
        float x, y;
        bool hit;
    };
    // The 0.3 is not a distance in pixels: 50, 70 is 20 units off the diagonal and still hits. As
    // fractions of the box it lies 0.5 across and 0.7 down, 0.2 apart, whereas 20, 60 is 0.4 apart
    // and misses.
    const Row rows[] = {
        {"oblique on the line", {0, 0}, {100, 50}, 50, 25, true},
        {"oblique off by less than 0.3", {0, 0}, {100, 100}, 50, 70, true},
        {"oblique off by more", {0, 0}, {100, 100}, 20, 60, false},
        {"vertical on its column", {50, 0}, {50, 100}, 50, 40, true},
        {"vertical beside it", {50, 0}, {50, 100}, 51, 40, false},
        {"horizontal on its row", {0, 30}, {100, 30}, 99, 30, true},
        {"outside the box", {0, 0}, {100, 100}, 101, 101, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Elemento e;
        e.tipo = Elemento::Line;
        e.punti = {row.a, row.b};
        EXPECT_EQ(e.Seleziona(nullptr, row.x, row.y), row.hit);
    }
    Elemento e;
    e.tipo = Elemento::Line;
    e.zoom = 2;
    // The second point is higher than the first, so the box has to sort the coordinates: its
    // largest y comes from the first point, 40, plus a margin of 0.5, and its smallest x is 10 -
    // 0.5. Seleziona fills in the box and the handle as it tests the hit.
    e.punti = {{10, 40}, {60, 20}};
    ASSERT_TRUE(e.Seleziona(nullptr, 35, 30));
    EXPECT_FLOAT_EQ(e.riquadroMin.x, 9.5f);
    EXPECT_FLOAT_EQ(e.riquadroMax.y, 40.5f);
    EXPECT_FLOAT_EQ(e.maniglia.x, e.riquadroMin.x);
}

// Dark pixels of a drawing outside a rectangle.
int InkOutside(const QImage& image, const QRect& allowed)
{
    // Ink is any pixel with alpha above zero, whatever its colour, so the image must be filled
    // with transparent before the drawing.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!allowed.contains(x, y) && qAlpha(image.pixel(x, y)) > 0)
                ++count;
    return count;
}

TEST(ElementoTest, ShortSegmentsDrawNoBarbsOrTicks)
{
    for (int32_t tipo : {Elemento::Arrow, Elemento::Distance}) {
        SCOPED_TRACE(tipo);
        Elemento e;
        e.tipo = tipo;
        // The ends are 0.0003 apart, not equal, so a check for exactly zero length would let this
        // segment through.
        e.punti = {{50, 50}, {50.0003f, 50}, {50, 50}};
        e.text.clear();
        QImage image(100, 100, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&image);
            e.Draw(painter, 1);
        }
        // Only the shaft, the tail dot and the label's box near the start, no bars 8 pixels out.
        EXPECT_EQ(InkOutside(image, QRect(44, 44, 60, 30)), 0);
        // The counterpart with a real length: without it, the check above would also pass if barbs
        // and ticks were never drawn.
        Elemento longer = e;
        longer.punti = {{20, 50}, {60, 50}, {40, 50}};
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            longer.Draw(painter, 1);
        }
        // The sampled pixel is on a barb for the arrow, 6 back from the tip at 60, 50 and 6 above
        // the shaft, and on the end bar for the distance, 4 above its end.
        EXPECT_GT(qAlpha(image.pixel(tipo == Elemento::Arrow ? 54 : 60, tipo == Elemento::Arrow ? 44 : 46)), 0);
    }
}

TEST(ElementoTest, WrappedTextCutsInsideAWord)
{
    // Ten units a character, so a width of 50 holds five.
    const auto width = [](const QString& s) { return s.size() * 10.0; };
    // "ab cd" measures exactly 50 and stays on one line, so the limit is inclusive; the space at
    // the break is dropped.
    EXPECT_EQ(Elemento::WrapText(QStringLiteral("ab cd ef"), width, 50),
        (std::vector<QString>{"ab cd", "ef"}));
    // A word too long for a line is cut every five characters, and its rest, "kl", shares a line
    // with the next word.
    EXPECT_EQ(Elemento::WrapText(QStringLiteral("abcdefghijkl xy"), width, 50),
        (std::vector<QString>{"abcde", "fghij", "kl xy"}));
    // A carriage return with its line feed counts as one break, with no empty line between.
    EXPECT_EQ(Elemento::WrapText(QStringLiteral("one\r\ntwo"), width, 100), (std::vector<QString>{"one", "two"}));
    EXPECT_TRUE(Elemento::WrapText(QString(), width, 100).empty());
}

TEST(ElementoTest, PointListRoundTripUnderACommaLocale)
{
    // Italian writes decimals with a comma, so this shows that the stored text keeps its point
    // whatever the default locale.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    Elemento e;
    e.punti = {{1.5f, 2}, {3, 4.25f}};
    EXPECT_EQ(e.ElencoPunti(), QStringLiteral("1.5;2;3;4.25"));
    Elemento back;
    EXPECT_TRUE(back.SetElencoPunti(e.ElencoPunti()));
    ASSERT_EQ(back.punti.size(), 2u);
    EXPECT_FLOAT_EQ(back.punti[1].y, 4.25f);
    // Written with a comma on an older installation.
    EXPECT_TRUE(back.SetElencoPunti(QStringLiteral("1,5;2;3;4,25")));
    EXPECT_FLOAT_EQ(back.punti[0].x, 1.5f);
    // A failed read does not bring back the old list: the pair read before the "x" stays, and the
    // two earlier points are gone.
    EXPECT_FALSE(back.SetElencoPunti(QStringLiteral("1;2;x;4")));
    EXPECT_EQ(back.punti.size(), 1u);
    // An odd count is reported as a failure, yet the unpaired 3 becomes a point with y at 0.
    EXPECT_FALSE(back.SetElencoPunti(QStringLiteral("1;2;3")));
    ASSERT_EQ(back.punti.size(), 2u);
    EXPECT_FLOAT_EQ(back.punti[1].y, 0);
    // Empty text succeeds and leaves the present points alone.
    EXPECT_TRUE(back.SetElencoPunti(QString()));
    EXPECT_EQ(back.punti.size(), 2u);
    QLocale::setDefault(QLocale::system());
}

TEST(ElementoTest, APictureIsScaledOnlyOverTheView)
{
    // The palette's picture: its left half red, its right half the magenta that stands for "none".
    QImage palette(4, 4, QImage::Format_RGB32);
    palette.fill(qRgb(255, 0, 255));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x)
            palette.setPixel(x, y, qRgb(255, 0, 0));
    Elemento::SetPalette([palette](int) { return palette; });
    // The side comes from the x distance and serves for both directions, as the rows with equal y
    // still cover the view. For 60001 the red half alone is about 30000 wide, so all of the small
    // view is red. With the left edge at 1, column 0 stays clear. A negative width is read but
    // draws nothing, and 1e300 is too large for a float, so the read fails. A transparentX of -1
    // skips that check.
    const struct {
        const char* points;
        bool read;
        bool drawn;
        int transparentX;
        bool coversTheView;
    } cases[] = {
        {"0;0;20;20", true, true, 12, false},
        // Sides of 60001 and about 1e30 pixels once sized the scaled picture to them.
        {"-1;0;60000;0", true, true, -1, true},
        {"1;0;1e30;0", true, true, 0, true},
        {"0;0;-20;20", true, false, -1, false},
        {"0;0;1e300;0", false, false, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        Elemento e;
        e.tipo = Elemento::Picture;
        e.punti = {{0, 0}, {0, 0}};
        EXPECT_EQ(e.SetElencoPunti(QString::fromLatin1(c.points)), c.read);
        QImage overlay(50, 50, QImage::Format_ARGB32);
        overlay.fill(Qt::transparent);
        {
            QPainter painter(&overlay);
            e.Draw(painter, 1);
        }
        EXPECT_EQ(overlay.pixel(2, 2), c.drawn ? qRgb(255, 0, 0) : 0u);
        if (c.transparentX >= 0) {
            EXPECT_EQ(qAlpha(overlay.pixel(c.transparentX, 2)), 0);
        }
        EXPECT_EQ(overlay.pixel(45, 45), c.coversTheView ? qRgb(255, 0, 0) : 0u);
    }
    // The palette function would otherwise go on supplying this picture to later tests.
    Elemento::SetPalette(nullptr);
}

// A fresh collection for each test; the key counter goes on across them, as in a run.
class ElementiTest : public ::testing::Test {
protected:
    void SetUp() override { Elementi::Instance().Clear(); }
    void TearDown() override { Elementi::Instance().Clear(); }
    Elementi& c = Elementi::Instance();
};

TEST_F(ElementiTest, KeysContinueAcrossLoads)
{
    Byx::ProjectRecord record;
    record.oggetti.resize(3);
    c.LoadObject(record);
    ASSERT_EQ(c.Count(), 3);
    // The keys are kept as text, so they can be compared after the second load.
    QStringList keys;
    for (int i = 1; i <= 3; ++i)
        keys << c.Item(i)->key;
    c.LoadObject(record);
    Elemento* added = c.Add(0, 1);
    EXPECT_FALSE(keys.contains(added->key));
    // A counter started afresh by a load would give this key again.
    EXPECT_NE(added->key, QStringLiteral("1_Key"));
    EXPECT_EQ(c.Item(added->key), added);
    // Positions count from 1, so 0 yields null.
    EXPECT_EQ(c.Item(0), nullptr);
}

TEST_F(ElementiTest, OverlayViewsDrawOverTheirPicture)
{
    Elemento* e = c.Add(Elemento::Rectangle, 17);
    e->punti = {{10, 10}, {20, 20}};
    QImage overlay(50, 50, QImage::Format_ARGB32);
    overlay.fill(Qt::transparent);
    overlay.setPixel(40, 40, qRgb(0, 255, 0));
    // View 21 shows the objects of view 17 and leaves the overlay's present pixels in place: the
    // green dot survives and the rectangle's left edge appears.
    c.Draw(overlay, 1, 21);
    EXPECT_EQ(overlay.pixel(40, 40), qRgb(0, 255, 0));
    EXPECT_GT(qAlpha(overlay.pixel(10, 15)), 0);
    // View 17 itself wipes the overlay before drawing, so the dot goes and the rectangle stays.
    c.Draw(overlay, 1, 17);
    EXPECT_EQ(qAlpha(overlay.pixel(40, 40)), 0);
    EXPECT_GT(qAlpha(overlay.pixel(10, 15)), 0);
    // View 16 has no objects here, but the wipe still happens and removes the rectangle.
    c.Draw(overlay, 1, 16);
    EXPECT_EQ(qAlpha(overlay.pixel(10, 15)), 0);
}

TEST_F(ElementiTest, SelectsTheFirstAddedOfTwoOverlapping)
{
    Elemento* first = c.Add(Elemento::Rectangle, 3);
    first->punti = {{0, 0}, {50, 50}};
    Elemento* second = c.Add(Elemento::Rectangle, 3);
    second->punti = {{10, 10}, {60, 60}};
    Elemento* other = c.Add(Elemento::Rectangle, 4);
    other->punti = {{0, 0}, {60, 60}};
    // Set beforehand in another view, to show that a selection in view 3 ends editing there too.
    other->editMode = true;
    QImage overlay(80, 80, QImage::Format_ARGB32);
    EXPECT_EQ(c.Seleziona(overlay, 20, 20, 1, 3), first);
    EXPECT_TRUE(first->editMode);
    EXPECT_FALSE(second->editMode);
    EXPECT_FALSE(other->editMode);
    // A click that hits nothing returns null and also ends the editing of the object selected
    // before.
    EXPECT_EQ(c.Seleziona(overlay, 70, 70, 1, 3), nullptr);
    EXPECT_FALSE(first->editMode);
}

TEST_F(ElementiTest, DuplicateSaveAndLoad)
{
    Byx::ProjectRecord record;
    // A leftover row, to show that saving an empty collection clears the record's list as well as
    // returning false.
    record.oggetti.push_back({});
    EXPECT_FALSE(c.SaveObject(record));
    EXPECT_TRUE(record.oggetti.empty());

    Elemento* text = c.Add(Elemento::TextBox, 17);
    text->StartPoint(5, 5);
    text->EndPoint(80, 40);
    text->SetFontSize(10.5f);
    // The size reads back as a whole number, 10 for 10.5, and the copy below carries the same
    // value.
    EXPECT_EQ(text->FontSize(), 10);
    text->text = QStringLiteral("Nota");
    Elemento* copy = c.Duplicate(*text);
    EXPECT_EQ(copy->ElencoPunti(), text->ElencoPunti());
    EXPECT_EQ(copy->coloreInterno, text->coloreInterno);
    EXPECT_EQ(copy->FontSize(), 10);
    EXPECT_EQ(copy->text, QStringLiteral("Nota"));
    EXPECT_NE(copy->key, text->key);

    ASSERT_TRUE(c.SaveObject(record));
    ASSERT_EQ(record.oggetti.size(), 2u);
    // An unreadable point list in the first row must cost neither that object, whose text is still
    // loaded, nor the one after it.
    record.oggetti[0].elencoPunti = QStringLiteral("1;x;3;4");
    c.LoadObject(record);
    ASSERT_EQ(c.Count(), 2);
    EXPECT_EQ(c.Item(2)->ElencoPunti(), QStringLiteral("5;5;80;40"));
    EXPECT_EQ(c.Item(1)->text, QStringLiteral("Nota"));
}

TEST_F(ElementiTest, StoredWithTheProject)
{
    ZelkTest::TempDir dir;
    FakeUserDialogs dialogs;
    const QString templatePath = dir.FilePath(QStringLiteral("Byx.new"));
    ASSERT_TRUE(Byx::ProjectDatabase::CreateTemplate(templatePath));
    Elemento* arrow = c.Add(Elemento::Arrow, 17);
    arrow->punti = {{1.5f, 2}, {30, 40.25f}};
    arrow->coloreLinea = 65280;
    arrow->spessore = 2;
    Byx::ProjectRecord record;
    record.caso.path = dir.Path();
    ASSERT_TRUE(Byx::ProjectFile::Save(record, templatePath));
    // Emptied so that whatever is counted below can only have come from the project file; the new
    // record carries over nothing but the folder.
    c.Clear();
    Byx::ProjectRecord loaded;
    loaded.caso.path = dir.Path();
    Byx::ProjectFile::Load(loaded, QStringLiteral("mdb"));
    ASSERT_EQ(c.Count(), 1);
    EXPECT_EQ(c.Item(1)->tipo, Elemento::Arrow);
    EXPECT_EQ(c.Item(1)->coloreLinea, 65280u);
    EXPECT_EQ(c.Item(1)->spessore, 2);
    EXPECT_EQ(c.Item(1)->ElencoPunti(), QStringLiteral("1.5;2;30;40.25"));
}

} // namespace

namespace {

// The drawn objects the fuzzer starts from, as the program saves them into a project; with
// ZELK_FUZZ_SEEDS set they go to its "byxobjects" subfolder.
TEST_F(ElementiTest, FuzzSeedsKeepTheirPromises)
{
    const int32_t types[] = {Elemento::Line, Elemento::Polyline, Elemento::Curve, Elemento::Arrow, Elemento::Circle,
        Elemento::Angle, Elemento::Rectangle, Elemento::Square, Elemento::TextBox, Elemento::Picture, Elemento::Distance,
        Elemento::MeasuredPath};
    int view = 16;
    // Each type goes through the calls a drawing takes, start, drag, new point, drag, with the
    // views alternating between 16 and 17. The accented letter takes the text beyond ASCII.
    for (const int32_t type : types) {
        Elemento* e = c.Add(type, view);
        view = view == 16 ? 17 : 16;
        e->StartPoint(5, 6, 3);
        e->MoveLastPoint(30, 25);
        e->NewPoint(40, 10);
        e->MoveLastPoint(42, 12);
        e->text = QStringLiteral("Nota \u00E8");
    }
    Byx::ProjectRecord record;
    ASSERT_TRUE(c.SaveObject(record));
    std::vector<QByteArray> all;
    std::vector<QByteArray> seeds;
    // Every object is encoded, but the curve, the text box and the picture alone become seeds of
    // their own. One more seed joins all twelve, which makes four.
    for (const Byx::ObjectRecord& row : record.oggetti) {
        all.push_back(ZelkTest::EncodeByxObject(row));
        if (row.tipo == Elemento::Curve || row.tipo == Elemento::TextBox || row.tipo == Elemento::Picture)
            seeds.push_back(all.back());
    }
    seeds.push_back(ZelkTest::JoinFuzzParts(all));
    // The objects are already encoded, so the seeds run on an empty collection.
    c.Clear();
    for (const QByteArray& seed : seeds)
        EXPECT_TRUE(ZelkTest::FuzzByxObjects(reinterpret_cast<const std::uint8_t*>(seed.constData()), std::size_t(seed.size())));
    EXPECT_TRUE(ZelkTest::WriteFuzzSeeds("byxobjects", seeds));
    Elemento::SetPalette(nullptr);
}

} // namespace
