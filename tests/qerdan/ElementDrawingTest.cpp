/*
 * Draws single elements onto a 400 by 300 picture and checks the result by counting or reading
 * pixels. Drawing a vector also writes its size, direction and components as text, which goes to
 * the box set as current in ReportWriter. The DrawContext passed to Draw carries scale, zoom,
 * label setting and current key, so one element can be drawn under different conditions. Picture
 * and report are shared within a test and keep their content until cleared, so a count is
 * meaningful only after a Clear or inside a box of its own.
 */
#include "programs/Qerdan/Elemento.h"
#include "programs/Qerdan/ReportWriter.h"
#include "programs/older/PictureSurface.h"

#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

using Qerdan::DrawContext;
using Qerdan::Elemento;
using Older::PictureSurface;

Elemento Make(int32_t kind, const QString& points, const QString& name = QString())
{
    Elemento element;
    element.tipo = kind;
    element.SetElencoPunti(points);
    element.nome = name;
    return element;
}

// Pixels of the picture that are not the white background, inside the box.
int Painted(const QImage& image, const QRect& box = QRect())
{
    // A default QRect is null and stands for the whole picture. Other boxes are cut to the
    // picture, so pixel is not called outside it, and a box wholly outside counts 0.
    const QRect area = box.isNull() ? image.rect() : box.intersected(image.rect());
    int count = 0;
    // The bottom and right of a QRect are its last row and column, top + height - 1, so the loops
    // include them.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return count;
}

// The alpha byte is masked off, so colours compare as 0xRRGGBB.
QRgb Pixel(const PictureSurface& pic, int x, int y) { return pic.Layer().pixel(x, y) & 0xFFFFFF; }

// Each drawing writes its vector lines into a report box of the test's own.
class ElementDrawingTest : public ::testing::Test {
protected:
    void SetUp() override { Qerdan::ReportWriter::SetCurrentBox(&m_report); }
    // The writer holds only a pointer to the box. It is reset here because m_report is destroyed
    // after TearDown.
    void TearDown() override { Qerdan::ReportWriter::SetCurrentBox(nullptr); }

    QTextEdit m_report;
    PictureSurface m_pic { QSize(400, 300) };
};

TEST_F(ElementDrawingTest, VectorsAreLabelledAndReportedInGrams)
{
    struct Case {
        const char* name;
        QString points;
        float scale;
        const char* report;
    };
    // The length in pixels divided by the scale gives grams: 100 / 2 = 50. Picture y grows
    // downwards but the report counts up as positive: from (100, 200) to (130, 160) is 30 right
    // and 40 up, so 50 long at atan(40 / 30) = 53.1 degrees. With both points together the angle
    // is reported as 0.
    const Case cases[] = {
        { "100 pixels at 2 pixels a gram", "100;100;200;100", 2.f,
            "F1 = 50g\nF1 = 0\u00B0\nF1.x = 50g\nF1.y = 0g\n\n" },
        { "up and right", "100;200;130;160", 1.f, "F1 = 50g\nF1 = 53.1\u00B0\nF1.x = 30g\nF1.y = 40g\n\n" },
        { "both points together", "100;100;100;100", 1.f, "F1 = 0g\nF1 = 0\u00B0\nF1.x = 0g\nF1.y = 0g\n\n" },
    };
    for (const Case& c : cases) {
        m_report.clear();
        // Clearing in each round leaves only the last case, the zero-length vector, on the picture
        // for the check after the loop.
        m_pic.Clear();
        const Elemento vector = Make(Elemento::kVector, c.points, QStringLiteral("F1"));
        DrawContext context;
        context.vettoriScala = c.scale;
        vector.Draw(m_pic, context);
        EXPECT_EQ(m_report.toPlainText(), QString::fromUtf8(c.report).replace(QLatin1Char('\n'), QStringLiteral("\n")))
            << c.name;
    }
    // The zero-length vector drew no head, no dot and no label: a single pixel at most.
    EXPECT_LE(Painted(m_pic.Layer()), 1);
}

TEST_F(ElementDrawingTest, HiddenLabelsKeepTheReportLines)
{
    const Elemento vector = Make(Elemento::kVector, QStringLiteral("50;150;150;150"), QStringLiteral("F2"));
    DrawContext context;
    vector.Draw(m_pic, context);
    // The box starts 10 pixels right of the tip at x = 150, so the shaft and head stay out of it
    // and paint found there belongs to the label.
    const QRect beyondTip(160, 140, 100, 40);
    EXPECT_GT(Painted(m_pic.Layer(), beyondTip), 20); // " F2 100g "
    m_pic.Clear();
    m_report.clear();
    // The option affects the picture only; the report must still get its lines.
    context.hideLabels = true;
    vector.Draw(m_pic, context);
    EXPECT_EQ(Painted(m_pic.Layer(), beyondTip), 0);
    EXPECT_TRUE(m_report.toPlainText().startsWith(QStringLiteral("F2 = 100g")));
}

TEST_F(ElementDrawingTest, CurrentVectorReportsInRed)
{
    Elemento vector = Make(Elemento::kVector, QStringLiteral("50;150;150;150"), QStringLiteral("F3"));
    vector.key = QStringLiteral("3_Key");
    DrawContext context;
    // The vector is drawn twice into the same report, first with its own key as the current one,
    // then with another, so the first block is red and the last black.
    context.currentKey = QStringLiteral("3_Key");
    vector.Draw(m_pic, context);
    context.currentKey = QStringLiteral("4_Key");
    vector.Draw(m_pic, context);
    QTextCursor cursor(m_report.document());
    // charFormat gives the format of the character before the cursor, so position 1 reads the
    // first character; at position 0 there is none before it.
    cursor.setPosition(1);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(Qt::red));
    cursor.movePosition(QTextCursor::End);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(Qt::black));
}

TEST_F(ElementDrawingTest, ArrowHeadStaysEightScreenPixels)
{
    for (const float zoom : { 0.5f, 1.f, 2.f }) {
        m_pic.Clear();
        DrawContext context;
        context.zoom = zoom;
        context.hideLabels = true;
        // Dividing by the zoom cancels it when drawing: at 0.5 the ends are 40 and 440 in the
        // picture, which land on 20 and 220 again. The boxes below can then be the same for the
        // three zooms.
        const float x0 = 20.f / zoom, x1 = 220.f / zoom; // always 20 to 220 on the screen
        Make(Elemento::kVector, QStringLiteral("%1;%2;%3;%2").arg(x0).arg(150.f / zoom).arg(x1)).Draw(m_pic, context);
        // The head strokes reach back about 8 * cos 45 = 5.7 pixels from the tip, 5.7 up and down.
        EXPECT_GT(Painted(m_pic.Layer(), QRect(213, 143, 6, 5)), 0) << zoom;
        // This box catches a head that grows with the zoom. At 2 such a head would be 16 long and
        // reach 11.3 back and up, to about (208.7, 138.7), inside the box.
        EXPECT_EQ(Painted(m_pic.Layer(), QRect(200, 130, 12, 10)), 0) << zoom;
    }
}

TEST_F(ElementDrawingTest, MomentSensesAreMirrorImages)
{
    const auto draw = [this](float sense) {
        m_pic.Clear();
        Elemento moment = Make(Elemento::kMoment, QStringLiteral("200;150"));
        // The sign of ruota sets the sense of a moment: positive is clockwise, negative
        // anticlockwise.
        moment.ruota = sense;
        DrawContext context;
        context.hideLabels = true;
        moment.Draw(m_pic, context);
        // The copy is needed because the next call clears and redraws the same layer.
        return m_pic.Layer().copy();
    };
    const QImage clockwise = draw(1.f);
    const QImage anticlockwise = draw(-1.f);
    const QImage mirrored = anticlockwise.mirrored(true, false);
    // The mirror is about x = 200: on a 400-pixel picture that is the picture's own mirror, off by one.
    int differing = 0, painted = 0;
    for (int y = 120; y < 180; ++y)
        for (int x = 170; x < 230; ++x) {
            const bool a = (clockwise.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
            // QImage mirrors column x to 399 - x, while a mirror about x = 200 needs 400 - x.
            // Column x - 1 of the mirrored image is exactly that one; column x is accepted too,
            // for rounding.
            const bool b = (mirrored.pixel(x - 1, y) & 0xFFFFFF) != 0xFFFFFF
                || (mirrored.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
            painted += a;
            differing += a && !b;
        }
    // Without this lower limit two empty drawings would pass as mirror images.
    EXPECT_GT(painted, 40);
    EXPECT_LE(differing, painted / 10);
    // Clockwise leaves out the lower right quarter.
    EXPECT_EQ(Painted(clockwise, QRect(205, 155, 8, 8)), 0);
    EXPECT_GT(Painted(clockwise, QRect(186, 152, 10, 12)), 0);
}

TEST_F(ElementDrawingTest, PointsLinesAndTheSelectionFrame)
{
    DrawContext context;
    // The three elements share one picture without clearing, as they lie far enough apart to be
    // read separately.
    Make(Elemento::kBracketPoint, QStringLiteral("50;50")).Draw(m_pic, context);
    EXPECT_EQ(Pixel(m_pic, 50, 50), 0x00FF00u); // green inside a red ring
    Make(Elemento::kCentroResistenza, QStringLiteral("100;50")).Draw(m_pic, context);
    EXPECT_EQ(Pixel(m_pic, 103, 53), 0xFF0000u);
    Make(Elemento::kLine, QStringLiteral("150;50;250;50")).Draw(m_pic, context);
    EXPECT_EQ(Pixel(m_pic, 200, 50), 0x00FF00u);

    m_pic.Clear();
    Elemento line = Make(Elemento::kLine, QStringLiteral("100;200;300;200"));
    // Seleziona is called for its effect as well: a hit lays the selection frame around the line,
    // which Draw shows once editMode is on.
    ASSERT_TRUE(line.Seleziona(200, 200, 1.f));
    line.editMode = true;
    line.Draw(m_pic, context);
    // The dotted frame one pixel outside, dots of the line's colour on its points.
    EXPECT_GT(Painted(m_pic.Layer(), QRect(110, 199, 180, 1)), 20);
    // A solid frame would paint the full 180 pixels of this row, so the upper limit shows that it
    // is dotted.
    EXPECT_LT(Painted(m_pic.Layer(), QRect(110, 199, 180, 1)), 170);
    EXPECT_EQ(Pixel(m_pic, 100, 201), 0xFF0000u);
    EXPECT_EQ(Pixel(m_pic, 300, 201), 0xFF0000u);
}

TEST_F(ElementDrawingTest, CurveHandlesShowOnlyInEditMode)
{
    DrawContext context;
    // Points come in threes, an anchor followed by its two handles, so (80, 50) is a handle of the
    // first anchor.
    Elemento curve = Make(Elemento::kCurve, QStringLiteral("50;50;80;50;50;80;200;200;230;200;200;230"));
    curve.Draw(m_pic, context);
    const int plain = Painted(m_pic.Layer());
    EXPECT_GT(plain, 100);
    EXPECT_EQ(Pixel(m_pic, 80, 50), 0xFFFFFFu); // the handle end is not drawn
    m_pic.Clear();
    curve.editMode = true;
    curve.Draw(m_pic, context);
    EXPECT_EQ(Pixel(m_pic, 80, 50), 0xFF0000u);
    EXPECT_GT(Painted(m_pic.Layer()), plain);

    // A single anchor draws no segment, only its handles while it is edited.
    m_pic.Clear();
    Elemento anchor = Make(Elemento::kCurve, QString());
    anchor.StartPoint(100, 100);
    // StartPoint turns besierIsInEdit on, as while the curve is being drawn. It is turned off here
    // so that the lone anchor counts as not being edited.
    anchor.besierIsInEdit = false;
    anchor.Draw(m_pic, context);
    EXPECT_EQ(Painted(m_pic.Layer()), 0);
}

} // namespace
