/*
 * Draws the gizmo of a movable item into an offscreen framebuffer and checks both the pixels and
 * the texts that the scene passes to its observer. The fixture prepares the OpenGL state and a
 * scale at which 1 mm is 0.05 of normalised device coordinates. Draw renders an item and reads the
 * image back, and At and Around then sample it. Texts never reach the image: DrawnTexts records
 * them in the order they are sent, so tests can address them by index. The gizmo settings are
 * shared by the whole process, so SetUp changes them and TearDown puts values back.
 */
#include "NullGeometryObserver.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/Moveable.h"
#include "zelk/geometry/TextLabels.h"

#include "support/GLContext.h"

#include <QImage>
#include <QOpenGLFramebufferObject>
#include <QPointF>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using Zelk::Geometry::Moveable;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using Zelk::Math::Vector;
using Settings = Zelk::ApplicationSettings::ApplicationSettings;

namespace {

// One DrawText call, with its position in normalised device coordinates. The call's last argument
// isn't kept.
struct DrawnText {
    float x;
    float y;
    std::wstring text;
    int colour;
};

// Collects what the scene would hand to the view's painter.
// The texts and overlays the scene is asked to draw, observed on the scene for as long as it lives.
class DrawnTexts : public SceneTest::NullGeometryObserver {
public:
    // The scene must outlive this object, because the destructor still calls it to stop observing.
    explicit DrawnTexts(Zelk::Geometry::Geometry& scene)
        : m_scene(scene)
    {
        m_scene.AddObserver(this);
    }
    ~DrawnTexts() { m_scene.RemoveObserver(this); }
    // A copy would never have been registered itself, yet its destructor would still ask the scene
    // to remove it.
    DrawnTexts(const DrawnTexts&) = delete;
    DrawnTexts& operator=(const DrawnTexts&) = delete;

    void DrawText(float x, float y, const std::wstring& text, int colour, float) override
    {
        texts.push_back({ x, y, text, colour });
    }
    void DrawOverlay(const QPointF& anchor, const QPointF& textPoint, const std::wstring& text, int colour,
        int fontSize, int flag) override
    {
        overlays.push_back({ anchor, textPoint, text, colour, fontSize, flag });
    }
    // Compares whole strings, so a letter inside a longer text doesn't count.
    bool HasText(const std::wstring& text) const
    {
        for (const DrawnText& t : texts)
            if (t.text == text)
                return true;
        return false;
    }

    // One DrawOverlay call: a is the anchor, b the text point, and extra the flag argument passed
    // through unchanged.
    struct Overlay {
        QPointF a;
        QPointF b;
        std::wstring text;
        int colour;
        int size;
        int extra;
    };
    std::vector<DrawnText> texts;
    std::vector<Overlay> overlays;

private:
    Zelk::Geometry::Geometry& m_scene;
};

// A movable item with the gizmo axes sagittal +x, axial +y, coronal -z and its drag state open to
// the test.
class GizmoItem : public Moveable {
public:
    // The axes set here stay as they are, because CalculateLocalAxes is overridden to do nothing.
    explicit GizmoItem(Zelk::Geometry::Geometry* owner)
        : Moveable(owner)
    {
        m_sagittalAxis = Vector(1, 0, 0);
        m_axialAxis = Vector(0, 1, 0);
        m_coronalAxis = Vector(0, 0, -1);
    }
    void NotifyGeometryChanged() override { }
    void NotifyObjectChanged() override { }
    void NotifyViewChanged() override { }
    void NotifyStateChanged() override { }
    void NotifyModified() override { }
    void AddToHistory(Zelk::History::HistorySet*) override { }
    bool IsTooth() const override { return tooth; }
    void CalculateLocalAxes() override { }
    Zelk::Geometry::MoveableParameters& GetMoveableParameters() override { return m_parameters; }
    const Zelk::Geometry::MoveableParameters& GetMoveableParameters() const override { return m_parameters; }

    // Puts the item straight into the middle of a drag without mouse events. The angles are in
    // degrees and the distance in millimetres, as the drag texts show them.
    void SetDrag(int handle, bool dragging, bool rotating, float startAngle, float angle, float distance)
    {
        m_selectedHandle = handle;
        m_isDragging = dragging;
        m_isRotating = rotating;
        m_rotationStartAngle = startAngle;
        m_rotationAngle = angle;
        m_dragDistance = distance;
    }
    // The index must lie within the item's highlight array; it isn't checked here.
    void SetHighlight(int index, bool on) { m_handleHighlight[index] = on; }
    void SetStartTranslation(const Vector& v) { m_startTranslation = v; }

    bool tooth = false;

private:
    Zelk::Geometry::MoveableParameters m_parameters;
};

constexpr int kSize = 256;

class GizmoDrawTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Nothing below works without a current context, so a failure stops SetUp here. TearDown
        // runs all the same, which is why it tests m_fbo and why the saved settings have initial
        // values.
        ASSERT_TRUE(m_context.IsValid()) << m_context.Error().toStdString();
        m_fbo = std::make_unique<QOpenGLFramebufferObject>(kSize, kSize);
        m_fbo->bind();
        glViewport(0, 0, kSize, kSize);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // A gizmo radius of 10 mm reaches half-way to the edge of the view.
        glScalef(0.05f, 0.05f, 0.05f);
        // Without the depth test, later shapes paint over earlier ones whatever their z.
        glDisable(GL_DEPTH_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        Settings& settings = Settings::Instance();
        m_custom = settings.GetCustomGizmosDesign();
        m_radius = settings.GetGizmosRadius();
        settings.SetGizmosRadius(10.0f);
        // Thick enough to cover whole pixels.
        settings.SetCustomGizmosSizes(3.0f, 1.0f, 1.0f, 1.2f);
    }
    // Design and radius return to the values saved in SetUp. The sizes were not saved and are set
    // to fixed numbers.
    void TearDown() override
    {
        Settings& settings = Settings::Instance();
        settings.SetCustomGizmosDesign(m_custom);
        settings.SetGizmosRadius(m_radius);
        settings.SetCustomGizmosSizes(3.0f, 0.1f, 1.0f, 0.2f);
        if (m_fbo)
            m_fbo->release();
    }

    // Draws with identity matrices and takes a fresh image. It doesn't clear the framebuffer, so a
    // test that draws repeatedly and looks at pixels must call glClear itself.
    void Draw(GizmoItem& item, bool move, bool rotate, bool freeMovement = true)
    {
        item.DrawGizmo(Matrix(), Matrix(), move, rotate, false, false, false, false, freeMovement);
        // Waits until the drawing is complete before the pixels are read.
        glFinish();
        m_image = m_fbo->toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The colour at normalised device coordinates (x, y).
    QColor At(float x, float y) const
    {
        // For example, At(0.42, 0) gives px = 1.42 * 0.5 * 256 = 181 and py = 255 - 128 = 127.
        const int px = static_cast<int>((x + 1.0f) * 0.5f * kSize);
        // Image rows count down from the top while device y points up, hence the flip.
        const int py = kSize - 1 - static_cast<int>((y + 1.0f) * 0.5f * kSize);
        return m_image.pixelColor(px, py);
    }
    // The brightest of the 3 x 3 pixels there: one-pixel lines fall on either side of a row.
    QColor Around(float x, float y) const
    {
        const int px = static_cast<int>((x + 1.0f) * 0.5f * kSize);
        const int py = kSize - 1 - static_cast<int>((y + 1.0f) * 0.5f * kSize);
        QColor best(Qt::black);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QColor c = m_image.pixelColor(px + dx, py + dy);
                // Brightness is the sum of the three channels. Black is the starting value, so an
                // area with nothing drawn in it returns black.
                if (c.red() + c.green() + c.blue() > best.red() + best.green() + best.blue())
                    best = c;
            }
        return best;
    }

    // Members are destroyed in reverse order, so the framebuffer is released while its context
    // still exists.
    ZelkTest::GLContext m_context;
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
    QImage m_image;
    bool m_custom = true;
    float m_radius = 10.0f;
    // Must stay ahead of m_drawn, which registers with the scene when constructed and deregisters
    // when destroyed.
    Zelk::Geometry::Geometry m_scene;
    DrawnTexts m_drawn { m_scene };
};

TEST_F(GizmoDrawTest, ClassicArrowsAndLettersLieAlongTheAxes)
{
    Settings::Instance().SetCustomGizmosDesign(false);
    GizmoItem item(&m_scene);
    Draw(item, true, false);

    // 0.25 is 5 mm along the arrow, half of its length. The coronal axis points straight along the
    // line of sight, so no pixel is checked for it.
    const QColor sagittal = Around(0.25f, 0.0f);
    EXPECT_GT(sagittal.red(), 200);
    EXPECT_LT(sagittal.green(), 50);
    const QColor axial = Around(0.0f, 0.25f);
    EXPECT_GT(axial.red(), 60);
    EXPECT_GT(axial.green(), 60);
    EXPECT_LT(axial.blue(), 50);
    // Classic arrows run in the positive direction only, so the opposite sides stay black.
    EXPECT_EQ(Around(-0.25f, 0.0f), QColor(Qt::black));
    EXPECT_EQ(Around(0.0f, -0.25f), QColor(Qt::black));

    ASSERT_EQ(m_drawn.texts.size(), 3u);
    // The letter X sits below the end of the sagittal arrow: right of centre, near the axis.
    EXPECT_EQ(m_drawn.texts[0].text, L"X");
    // The arrow ends at 10 * 0.05 = 0.5, and a text moves left by 0.01 for each character, here
    // one.
    EXPECT_NEAR(m_drawn.texts[0].x, 0.5f - 0.01f, 1e-4);
    EXPECT_LT(m_drawn.texts[0].y, 0.0f);
    // The coronal letter Z is sent before the axial letter Y, so the order isn't alphabetical.
    EXPECT_EQ(m_drawn.texts[1].text, L"Z");
    EXPECT_EQ(m_drawn.texts[2].text, L"Y");
}

TEST_F(GizmoDrawTest, HighlightedRingPieceHidesTheOtherHandles)
{
    Settings::Instance().SetCustomGizmosDesign(true);
    GizmoItem item(&m_scene);
    // Mouse over the 225-degree piece of ring 16.
    item.SetHighlight(7, true);
    Draw(item, true, true);

    // Ring 16 turns about the coronal axis, in the view plane; 225 degrees lies lower right.
    const float d = 10.0f * 0.05f * std::sqrt(0.5f);
    const QColor highlighted = At(d, -d);
    const QColor normal = At(-d, d);
    // The opposite piece of the same ring is still drawn, in its normal, darker blue.
    EXPECT_GT(highlighted.blue(), 200);
    EXPECT_GT(normal.blue(), 60);
    EXPECT_LT(normal.blue(), highlighted.blue() - 40);
    // The sagittal arrow, and ring 32 seen edge-on along it, are not drawn.
    EXPECT_EQ(At(0.42f, 0.0f), QColor(Qt::black));
    // The same holds for the axial arrow, and for ring 8 seen edge-on along y.
    EXPECT_EQ(At(0.0f, 0.42f), QColor(Qt::black));
    EXPECT_TRUE(m_drawn.texts.empty());
}

TEST_F(GizmoDrawTest, CustomArrowsDrawInTheirNormalColour)
{
    Settings::Instance().SetCustomGizmosDesign(true);
    GizmoItem item(&m_scene);
    Draw(item, true, false);
    // The thick part of the sagittal arrow runs from 7 to 10 mm.
    const QColor sagittal = At(0.42f, 0.0f);
    EXPECT_GT(sagittal.red(), 60);
    EXPECT_LT(sagittal.red(), 200);
    EXPECT_LT(sagittal.blue(), 30);
    // The custom design has a thick piece on the negative side as well, unlike the classic one.
    const QColor negative = At(-0.42f, 0.0f);
    EXPECT_GT(negative.red(), 60);
}

TEST_F(GizmoDrawTest, HiddenOrLockedItemDrawsNothing)
{
    struct Row {
        const char* name;
        bool visible;
        bool locked;
    };
    for (const Row& row : { Row { "hidden", false, false }, Row { "locked", true, true } }) {
        SCOPED_TRACE(row.name);
        // Both rows draw into the same framebuffer, so anything left by the first would be taken
        // for output of the second.
        glClear(GL_COLOR_BUFFER_BIT);
        m_drawn.texts.clear();
        GizmoItem item(&m_scene);
        item.GetMoveableParameters().visible = row.visible;
        item.GetMoveableParameters().movementLocked = row.locked;
        // A drag is in progress, so an item that was wrongly drawn would also send a drag text.
        item.SetDrag(Moveable::ArrowSagittal, true, true, 0.0f, 30.0f, 2.0f);
        Draw(item, true, true);
        EXPECT_TRUE(m_drawn.texts.empty());
        // Samples a grid of 32 x 32 pixels. The assertion is fatal, so a drawn gizmo gives one
        // message and not hundreds.
        for (int y = 0; y < kSize; y += 8)
            for (int x = 0; x < kSize; x += 8)
                ASSERT_EQ(m_image.pixelColor(x, y), QColor(Qt::black)) << x << "," << y;
    }
}

TEST_F(GizmoDrawTest, DragTexts)
{
    Settings::Instance().SetCustomGizmosDesign(false);
    struct Row {
        const char* name;
        int handle;
        bool dragging;
        bool rotating;
        float start;
        float angle;
        bool tooth;
        std::wstring expected;
    };
    // The rotation text shows the angle moved since the start, taken the short way round: 210 - 10
    // = 200 becomes 360 - 200 = 160. The arrow text shows the drag distance, with the item's
    // offset along that axis in brackets.
    const Row rows[] = {
        { "arrow drag", Moveable::ArrowAxial, true, false, 0, 0, false, L"2.50 mm ( 1.25 mm )" },
        { "ring drag has an empty text", Moveable::RingCoronal, true, false, 0, 0, false, L"" },
        { "200 degrees shows the short way", Moveable::RingCoronal, false, true, 10, 210, false,
            L"160.00 degrees" },
        { "small rotation", Moveable::RingCoronal, false, true, 0, 30, true, L"30.00 degrees" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_drawn.texts.clear();
        GizmoItem item(&m_scene);
        item.tooth = row.tooth;
        item.GetMoveableParameters().axisOffsetAxial = 1.25f;
        item.SetDrag(row.handle, row.dragging, row.rotating, row.start, row.angle, 2.5f);
        Draw(item, true, true);
        // The three axis letters come first, so the drag text is at index 3. A ring that is
        // dragged but not rotating still sends one, though it is empty.
        ASSERT_EQ(m_drawn.texts.size(), 4u);
        EXPECT_EQ(m_drawn.texts[3].text, row.expected);
        EXPECT_EQ(m_drawn.texts[3].colour, 0xFF0000);
    }
}

TEST_F(GizmoDrawTest, AttachmentFollowingItsToothShowsNoCoronalHandles)
{
    Settings::Instance().SetCustomGizmosDesign(false);
    GizmoItem item(&m_scene);
    // The sagittal ring is in mid-rotation at 90 degrees, a state in which a sector could be
    // filled if the ring were shown.
    item.SetDrag(Moveable::RingSagittal, false, true, 0.0f, 90.0f, 0.0f);
    // The last argument, freeMovement, is what takes the coronal arrow and its letter away.
    Draw(item, true, true, false);
    // Only the two letters are certain, as a rotation text may follow them.
    ASSERT_GE(m_drawn.texts.size(), 2u);
    EXPECT_EQ(m_drawn.texts[0].text, L"X");
    EXPECT_EQ(m_drawn.texts[1].text, L"Y");
    EXPECT_FALSE(m_drawn.HasText(L"Z"));
    // Ring 8 (in the y-z plane, seen edge-on along y) would cross the negative y axis; no sector
    // is filled either.
    EXPECT_EQ(Around(0.0f, -0.3f), QColor(Qt::black));
}

TEST_F(GizmoDrawTest, TranslationTextUsesTheProgramAxes)
{
    GizmoItem item(&m_scene);
    Matrix placement;
    placement.Translate(1.0f, 2.0f, 3.0f);
    item.SetMatrix(placement);
    item.SetDrag(Moveable::ArrowSagittal, true, false, 0, 0, 0);
    item.DrawTransformInfo(Matrix(), Matrix(), false, true);
    ASSERT_EQ(m_drawn.texts.size(), 1u);
    // The shown axes differ from the scene's: X is -x, Y is z and Z is -y, so (1, 2, 3) reads -1,
    // 3, -2.
    EXPECT_EQ(m_drawn.texts[0].text, L"Translation X: -1.00 Y: 3.00 Z: -2.00");

    m_drawn.texts.clear();
    // With neither dragging nor rotating set, the same call sends nothing.
    item.SetDrag(Moveable::ArrowSagittal, false, false, 0, 0, 0);
    item.DrawTransformInfo(Matrix(), Matrix(), false, true);
    EXPECT_TRUE(m_drawn.texts.empty());
}

// Takes over the context, scene and recorder of the gizmo tests and groups the label tests under
// their own name.
class TextLabelTest : public GizmoDrawTest { };

TEST_F(TextLabelTest, LabelSitsBelowTheAnchorByAZoomScale)
{
    struct Row {
        const char* name;
        float scale;
        const wchar_t* text;
    };
    const Row rows[] = {
        { "empty text is centred", 1.0f, L"" },
        { "four characters shift left", 1.0f, L"abcd" },
        { "zoomed in twice", 2.0f, L"abcd" },
    };
    const Point anchor(0.1f, 0.2f, 0.0f);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_drawn.texts.clear();
        // Drops the scale of 0.05 from SetUp. The projection is the identity, so the modelview
        // scale alone decides where the anchor lands.
        glLoadIdentity();
        glScalef(row.scale, row.scale, row.scale);
        Matrix before;
        glGetDoublev(GL_MODELVIEW_MATRIX, before.m);

        Zelk::OpenGL::DrawTextAtPoint(anchor, row.text, 0x123456, &m_scene);

        ASSERT_EQ(m_drawn.texts.size(), 1u);
        const DrawnText& t = m_drawn.texts[0];
        // The zoom is the length of the scaled diagonal, scale * sqrt(3), times 0.8: about 1.386
        // at scale 1 and 2.771 at scale 2.
        const float zoom = row.scale * std::sqrt(3.0f) * 0.8f;
        const float n = static_cast<float>(std::wcslen(row.text));
        // The shift of 0.01 per character doesn't grow with the zoom. For "abcd", x is 0.1 - 0.04
        // = 0.06 at scale 1 and 0.2 - 0.04 = 0.16 at scale 2.
        EXPECT_NEAR(t.x, anchor.x * row.scale - 0.01f * n, 1e-5);
        EXPECT_NEAR(t.y, anchor.y * row.scale - (zoom + 0.05f), 1e-5);
        EXPECT_EQ(t.text, row.text);
        EXPECT_EQ(t.colour, 0x123456);
        Matrix after;
        glGetDoublev(GL_MODELVIEW_MATRIX, after.m);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(after.m[i], before.m[i]);
    }
}

TEST_F(TextLabelTest, SegmentLabelProjectsBothEnds)
{
    glLoadIdentity();
    glScalef(0.5f, 0.5f, 0.5f);
    Zelk::OpenGL::DrawTextBetweenPoints(
        Point(1, 0, 0), Point(0, 1, 0), { L"12.5", L" mm" }, 0xFF, &m_scene, 15, 3);
    ASSERT_EQ(m_drawn.overlays.size(), 1u);
    const auto& o = m_drawn.overlays[0];
    // The scale of 0.5 takes (1, 0, 0) to (0.5, 0) and (0, 1, 0) to (0, 0.5), so both ends pass
    // through the current matrices.
    EXPECT_NEAR(o.a.x(), 0.5, 1e-6);
    EXPECT_NEAR(o.a.y(), 0.0, 1e-6);
    EXPECT_NEAR(o.b.x(), 0.0, 1e-6);
    EXPECT_NEAR(o.b.y(), 0.5, 1e-6);
    // The parts are joined by a line break, and the leading space of the second one is kept.
    EXPECT_EQ(o.text, L"12.5\n mm");
    EXPECT_EQ(o.size, 15);
    EXPECT_EQ(o.extra, 3);

    // Without a scene nothing is sent and the matrices stay.
    Zelk::OpenGL::DrawTextAtPoint(Point(1, 1, 1), L"x", 0, nullptr);
    Zelk::OpenGL::DrawTextBetweenPoints(Point(1, 0, 0), Point(0, 1, 0), { L"1" }, 0, nullptr, 10, 0);
    Matrix after;
    glGetDoublev(GL_MODELVIEW_MATRIX, after.m);
    EXPECT_EQ(after.m[0], 0.5);
    EXPECT_EQ(after.m[12], 0.0);
}

} // namespace
