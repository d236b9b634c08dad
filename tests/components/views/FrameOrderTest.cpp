/*
 * Renders frames of a view with a recorder in place of its scene passes and checks which passes
 * ran, in what order, with which arguments and under which OpenGL state. Each test builds a layout
 * over the fixture's study, changes switches on the view or layout, and calls Frame, which takes a
 * screenshot and hands back the recording. The checks then read the recorded calls, whose order is
 * the order of painting. Switches stay set between frames of one layout, so a test that takes
 * several frames builds each on the settings before it.
 */
#include "components/views/ViewFixtures.h"

#include "zelk/components/views/ScenePasses.h"

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

using Zelk::Components::GLWidget;
using Zelk::Math::Point;
using Zelk::Components::ScenePass;
using Zelk::Components::ScenePassArguments;

namespace {

// Records every pass of a frame with the depth state and colour mask it ran under.
class RecordingPasses : public Zelk::Components::ScenePasses {
public:
    // One Paint call. The arguments are copied, because the reference Paint receives need not
    // outlive the call.
    struct Call {
        ScenePass pass;
        ScenePassArguments arguments;
        bool depthWrites;
        GLint depthFunction;
        GLboolean mask[4];
        float eye;
    };
    explicit RecordingPasses(const GLWidget* view)
        : m_view(view)
    {
    }
    // Draws nothing and changes no OpenGL state; it only reads back what the view has set up. The
    // state has to be read here, during the call, since the view changes it again for later
    // passes.
    void Paint(Zelk::Geometry::Geometry&, Zelk::Studies::Study*, ScenePass pass, const ScenePassArguments& arguments) override
    {
        // The braces fill Call in the order its members are declared, so reordering those members
        // means reordering this line too.
        Call call { pass, arguments, false, 0, {}, m_view->GetStereoEye() };
        GLboolean writes = GL_FALSE;
        glGetBooleanv(GL_DEPTH_WRITEMASK, &writes);
        call.depthWrites = writes == GL_TRUE;
        glGetIntegerv(GL_DEPTH_FUNC, &call.depthFunction);
        // OpenGL writes four values here, red, green, blue and alpha, so the array must hold four.
        glGetBooleanv(GL_COLOR_WRITEMASK, call.mask);
        calls.push_back(call);
    }
    int Count(ScenePass pass) const
    {
        int n = 0;
        for (const Call& call : calls)
            n += call.pass == pass;
        return n;
    }
    // In painting order, which the tests rely on when they look at the first and last call or
    // compare positions.
    std::vector<Call> calls;

private:
    // Not owned, and read only while painting. The recording that Frame returns still carries it,
    // but Count and the calls can be used without it.
    const GLWidget* m_view;
};

// GoogleTest builds a new fixture for each test, so every test starts with its own study holding
// one red box.
class FrameOrderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ViewFixtures::AddBox(*m_study.GetGeometry(0), 0, Point(), 5.0f, Zelk::Geometry::Color(1, 0, 0, 1));
    }
    // Records one frame under the switches that the view and layout have at this moment.
    RecordingPasses Frame(ViewFixtures::ShownLayout& shown)
    {
        RecordingPasses passes(shown.view);
        shown.view->SetScenePasses(&passes);
        shown.view->ScreenShot();
        // The view must let go of the recorder before this function ends, or it would keep a
        // pointer to a local object.
        shown.view->SetScenePasses(nullptr);
        return passes;
    }
    Zelk::Studies::Study m_study { true };
};

} // namespace

// How often each pass runs in one frame, with the layout's 3D objects shown and hidden.
TEST_F(FrameOrderTest, EachPassRunsAsOftenAsTheFrameOrderSays)
{
    struct Row {
        ScenePass pass;
        int with3D, without3D;
    };
    // The counts are for one whole mono frame. Analysis with 3 and 1, for example, runs three
    // times with the 3D objects shown and once with them hidden. Rows with 0 and 0 pin passes that
    // stay out of a frame until something switches them on.
    const Row rows[] = {
        { ScenePass::JawsVisibility, 1, 1 },
        { ScenePass::SuperimpositionView, 2, 2 },
        { ScenePass::Implants, 2, 2 },
        { ScenePass::Measurements, 3, 3 },
        { ScenePass::Analysis, 3, 1 },
        { ScenePass::CurveValues, 3, 1 },
        { ScenePass::XRayPictures, 3, 2 },
        { ScenePass::PicturePlanes, 3, 2 },
        { ScenePass::ToothContourPoints, 3, 1 },
        { ScenePass::SelectedContourAxis, 3, 1 },
        { ScenePass::ToothContours, 3, 1 },
        { ScenePass::RootAxis, 3, 1 },
        { ScenePass::Cephalometry, 2, 2 },
        { ScenePass::Objects, 1, 0 },
        { ScenePass::CuttingPolygon, 1, 0 },
        { ScenePass::Grid, 0, 0 },
        { ScenePass::Manipulator, 1, 0 },
        { ScenePass::SuperimpositionReferencePoints, 0, 0 },
        { ScenePass::SuperimpositionModelPoints, 0, 0 },
        { ScenePass::Articulator, 1, 1 },
        { ScenePass::CoordinateSystemPoints, 1, 1 },
        { ScenePass::OcclusionHistogram, 0, 0 },
        { ScenePass::RegionNotes, 1, 0 },
    };
    ViewFixtures::ShownLayout shown(&m_study);
    const RecordingPasses with3D = Frame(shown);
    // Changes the same layout, so the frame with the objects shown has to be recorded before this.
    shown.layout.SetShow3DObjects(false);
    const RecordingPasses without3D = Frame(shown);
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.pass));
        EXPECT_EQ(with3D.Count(row.pass), row.with3D);
        EXPECT_EQ(without3D.Count(row.pass), row.without3D);
    }
}

// What lies behind drawn surfaces first, without depth writes; the see-through layers without
// depth writes; the objects with them; the highlight handed over and reset around the passes.
TEST_F(FrameOrderTest, PassesRunUnderTheirDepthSettings)
{
    ViewFixtures::ShownLayout shown(&m_study);
    shown.view->SetSuperimpositionHighlight(true);
    const RecordingPasses frame = Frame(shown);
    // Stops the test before front() and back() are used on an empty list, which would be
    // undefined.
    ASSERT_GE(frame.calls.size(), 4u);
    EXPECT_EQ(frame.calls.front().pass, ScenePass::SuperimpositionView);
    EXPECT_TRUE(frame.calls.front().arguments.first);
    EXPECT_EQ(frame.calls.back().pass, ScenePass::RegionNotes);
    // Searches from the end, so this finds the last SuperimpositionView call; the first one opens
    // the frame with its flag set, this one must have it cleared.
    const auto last = std::find_if(frame.calls.rbegin(), frame.calls.rend(),
        [](const RecordingPasses::Call& c) { return c.pass == ScenePass::SuperimpositionView; });
    ASSERT_NE(last, frame.calls.rend());
    EXPECT_FALSE(last->arguments.first);

    // These pointers lead into frame.calls and stay valid because the recording is const and never
    // grows.
    std::vector<const RecordingPasses::Call*> implants, measurements;
    const RecordingPasses::Call* objects = nullptr;
    for (const auto& call : frame.calls) {
        if (call.pass == ScenePass::Implants)
            implants.push_back(&call);
        if (call.pass == ScenePass::Measurements)
            measurements.push_back(&call);
        if (call.pass == ScenePass::Objects)
            objects = &call;
    }
    ASSERT_EQ(implants.size(), 2u);
    // Implants are painted twice. The first run, at alpha 0.4, passes only fragments farther away
    // than the stored depth, so hidden parts show faintly; the second is opaque and uses the
    // normal nearer-wins test.
    EXPECT_FLOAT_EQ(implants[0]->arguments.alpha, 0.4f);
    EXPECT_EQ(implants[0]->depthFunction, GL_GREATER);
    EXPECT_FALSE(implants[0]->depthWrites);
    EXPECT_FLOAT_EQ(implants[1]->arguments.alpha, 1.0f);
    EXPECT_EQ(implants[1]->depthFunction, GL_LESS);
    EXPECT_TRUE(implants[1]->depthWrites);
    ASSERT_EQ(measurements.size(), 3u);
    EXPECT_FALSE(measurements[0]->depthWrites);
    EXPECT_FALSE(measurements[1]->depthWrites);
    ASSERT_NE(objects, nullptr);
    EXPECT_TRUE(objects->depthWrites);
    EXPECT_EQ(objects->arguments.firstType, 0u);
    EXPECT_EQ(objects->arguments.lastType, 0xFFFFFFFEu);
    EXPECT_FALSE(objects->arguments.third);
    // Both pointers lie in the same vector, so the lower address is the earlier call: the objects
    // are painted before the third Measurements run.
    EXPECT_LT(objects, measurements[2]);
}

// Object mouse mode 1 turns: the tracing rotates and the manipulator shows its move and turn handles.
TEST_F(FrameOrderTest, MouseModeReachesCephalometryAndManipulator)
{
    ViewFixtures::ShownLayout shown(&m_study);
    struct Row {
        int mode;
        bool cephalometryRotate, cephalometryTranslate, moveHandles, rotate, scale;
    };
    const Row rows[] = { { 1, true, false, true, true, false }, { 2, false, true, true, false, false },
        { 4, false, false, false, false, true } };
    // Choosing the tool that is on turns it off; start from none.
    shown.view->SetObjectMouseModeUnrecorded(shown.view->GetCameraState().objectMouseMode);
    // Neighbouring rows must differ in mode, because setting the current mode again would turn it
    // off. The sequence 1, 2, 4 moves straight from one tool to the next.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        shown.view->SetObjectMouseModeUnrecorded(row.mode);
        const RecordingPasses frame = Frame(shown);
        for (const auto& call : frame.calls) {
            if (call.pass == ScenePass::Cephalometry) {
                // The meaning of first, second and third depends on the pass. In mode 2,
                // Cephalometry gets first false and second true, for translating only, while the
                // Manipulator gets first true for its move handles and second false for no
                // turning.
                EXPECT_EQ(call.arguments.first, row.cephalometryRotate);
                EXPECT_EQ(call.arguments.second, row.cephalometryTranslate);
            }
            if (call.pass == ScenePass::Manipulator) {
                EXPECT_EQ(call.arguments.first, row.moveHandles);
                EXPECT_EQ(call.arguments.second, row.rotate);
                EXPECT_EQ(call.arguments.third, row.scale);
            }
        }
    }
}

// A stereo frame draws the scene once per eye, the left writing red only and the right green and
// blue; a mono frame draws it once with every channel.
TEST_F(FrameOrderTest, StereoFrameWritesComplementaryChannels)
{
    ViewFixtures::ShownLayout shown(&m_study);
    // Returns copies, not pointers, because the recording passed in is a temporary that is gone
    // once the calling statement ends.
    const auto objectCalls = [](const RecordingPasses& frame) {
        std::vector<RecordingPasses::Call> calls;
        for (const auto& call : frame.calls)
            if (call.pass == ScenePass::Objects)
                calls.push_back(call);
        return calls;
    };
    const auto mono = objectCalls(Frame(shown));
    ASSERT_EQ(mono.size(), 1u);
    // The eye value is 0 in a mono frame, -1 for the left eye and 1 for the right.
    EXPECT_EQ(mono[0].eye, 0.0f);
    EXPECT_TRUE(mono[0].mask[0] && mono[0].mask[1] && mono[0].mask[2]);

    shown.layout.SetStereo(nullptr, true, nullptr);
    const auto stereo = objectCalls(Frame(shown));
    ASSERT_EQ(stereo.size(), 2u);
    EXPECT_EQ(stereo[0].eye, -1.0f);
    EXPECT_TRUE(stereo[0].mask[0]);
    EXPECT_FALSE(stereo[0].mask[1] || stereo[0].mask[2]);
    EXPECT_EQ(stereo[1].eye, 1.0f);
    EXPECT_FALSE(stereo[1].mask[0]);
    EXPECT_TRUE(stereo[1].mask[1] && stereo[1].mask[2]);
    // Reads the mask left behind after the stereo frame. If the right eye's mask stayed on, later
    // clears and drawing in this context would leave the red channel untouched.
    GLboolean after[4] = {};
    glGetBooleanv(GL_COLOR_WRITEMASK, after);
    EXPECT_TRUE(after[0] && after[1] && after[2]);
}

// Each switch is set against the default counts of the first test: CuttingPolygon and
// CoordinateSystemPoints drop from 1 to 0, and the two superimposition point passes rise from 0 to
// 1.
TEST_F(FrameOrderTest, SwitchesOfTheViewAddTheirPasses)
{
    ViewFixtures::ShownLayout shown(&m_study);
    shown.view->SetShowAnnotations(false);
    shown.view->SetShowOrientationAids(false);
    shown.view->SetShowSuperimpositionPointsA(true);
    shown.view->SetShowSuperimpositionPointsB(true);
    const RecordingPasses frame = Frame(shown);
    EXPECT_EQ(frame.Count(ScenePass::CuttingPolygon), 0);
    EXPECT_EQ(frame.Count(ScenePass::CoordinateSystemPoints), 0);
    EXPECT_EQ(frame.Count(ScenePass::SuperimpositionModelPoints), 1);
    EXPECT_EQ(frame.Count(ScenePass::SuperimpositionReferencePoints), 1);
    // Preview comes on top of the switches above. It drops the Manipulator, and the Objects pass
    // now gets its third argument true, where an ordinary frame passes false.
    shown.view->SetPreviewView(true);
    const RecordingPasses preview = Frame(shown);
    EXPECT_EQ(preview.Count(ScenePass::Manipulator), 0);
    for (const auto& call : preview.calls) {
        if (call.pass == ScenePass::Objects) {
            EXPECT_TRUE(call.arguments.third);
        }
    }
}
