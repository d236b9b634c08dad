/*
 * Checks how a scene passes events on to its observers. Each recording observer appends a tagged
 * line to a log shared with the others, so one comparison covers which observers were reached, in
 * what order and with which arguments. A table pairs every tested call with the line it must
 * produce and says whether a raised update counter suppresses it. The remaining tests cover
 * lowering the counter again, the text width query, which goes to a single observer, and events
 * that enter through the interfaces of the scene's parts.
 */
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObserver.h"
#include "zelk/math/Vector.h"

#include <gtest/gtest.h>

#include <QPointF>

#include <functional>
#include <string>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObserver;
using Zelk::Math::Vector;

namespace {

// Writes the name of every event it receives, prefixed with its own tag.
class RecordingObserver : public GeometryObserver {
public:
    // Keeps a reference to the log, so the log must outlive the observer. Sharing one log between
    // two observers is what makes their relative order visible. The width matters only to tests
    // that call GetTextWidth.
    RecordingObserver(std::vector<std::string>& log, std::string tag, int textWidth = 0)
        : m_log(log)
        , m_tag(std::move(tag))
        , m_textWidth(textWidth)
    {
    }

    void GeometryChanged() override { Add("GeometryChanged"); }
    void Repaint() override { Add("Repaint"); }
    void ComponentsChanged() override { Add("ComponentsChanged"); }
    void ViewsChanged() override { Add("ViewsChanged"); }
    void PicturesChanged() override { Add("PicturesChanged"); }
    void SetCameraXYZ(const Vector&, const Vector&, float, Zelk::History::HistorySet*) override
    {
        Add("SetCameraXYZ");
    }
    void SetCamera(const Vector&, const Vector&, float, Zelk::History::HistorySet*) override
    {
        Add("SetCamera");
    }
    // The view number goes into the entry, so an event sent to the wrong view fails the
    // comparison.
    void SetCameraOfView(const Vector&, const Vector&, float, int view, Zelk::History::HistorySet*) override
    {
        Add("SetCameraOfView" + std::to_string(view));
    }
    void SetJawsVisibilityOfView(bool upper, bool lower, int view, Zelk::History::HistorySet*) override
    {
        // A bool turns into 1 or 0 here, so upper shown, lower hidden and view 5 give the ending
        // 105. Swapped jaws would give 015.
        Add("SetJawsVisibilityOfView" + std::to_string(upper) + std::to_string(lower) + std::to_string(view));
    }
    void SetJawsVisibility(bool upper, bool lower, Zelk::History::HistorySet*) override
    {
        Add("SetJawsVisibility" + std::to_string(upper) + std::to_string(lower));
    }
    // Fills in the translation and zoom but leaves the rotation alone. The tests compare only the
    // logged name, not these values.
    void GetCamera(Vector& translation, Vector&, float& zoom) override
    {
        translation = Vector(1, 2, 3);
        zoom = 0.5f;
        Add("GetCamera");
    }
    void DrawOverlay(
        const QPointF& anchor, const QPointF&, const std::wstring&, int colour, int, int) override
    {
        // to_string writes a double with six decimals, so an anchor x of 0.25 is logged as
        // 0.250000. The expected text in the table has to follow that form.
        Add("DrawOverlay" + std::to_string(anchor.x()) + "/" + std::to_string(colour));
    }
    void DrawText(float, float, const std::wstring& text, int colour, float) override
    {
        // Copies the text character by character into a narrow string, which suits the plain ASCII
        // text used here. The colour is logged in decimal.
        Add("DrawText" + std::string(text.begin(), text.end()) + std::to_string(colour));
    }
    void DrawTextAtPixel(int x, int y, const std::wstring&, int, float) override
    {
        Add("DrawTextAtPixel" + std::to_string(x) + "," + std::to_string(y));
    }
    int GetTextWidth(const std::wstring&) override
    {
        // Logs before answering, so a test can see which observers were asked as well as which
        // width came back.
        Add("GetTextWidth");
        return m_textWidth;
    }
    void Modified() override { Add("Modified"); }
    void TabsChanged() override { Add("TabsChanged"); }
    void UpdateCephalometryHelp(bool value) override
    {
        Add("UpdateCephalometryHelp" + std::to_string(value));
    }
    void UpdateCephalometryLiveTable(bool value) override
    {
        Add("UpdateCephalometryLiveTable" + std::to_string(value));
    }
    void SelectedImplantChanged(int index) override { Add("SelectedImplantChanged" + std::to_string(index)); }

private:
    // The tag comes first, so an entry reads like A:Repaint; with an empty tag it is the bare
    // event name.
    void Add(const std::string& event) { m_log.push_back(m_tag + event); }

    std::vector<std::string>& m_log;
    std::string m_tag;
    int m_textWidth;
};

// One tested call: how to send it and what must come of it. The name serves only to label a
// failure.
struct EventRow {
    const char* name;
    // Takes the scene as an argument, so the same row can run on a fresh scene for each counter
    // value.
    std::function<void(Geometry&)> send;
    // Written without the observer's tag, which the test puts in front for each observer.
    const char* event; // what every observer receives
    bool heldBack; // nobody receives it while an undo or redo runs
};

// Builds the table anew on each call. Rows marked true are the changes, camera and jaw visibility
// calls that a raised counter stops; those marked false, such as Modified, the drawing calls and
// the tab events, must get through regardless. GetTextWidth isn't listed because it doesn't go to
// every observer and has its own test.
std::vector<EventRow> SceneEvents()
{
    // The camera rows capture these two by value, since their lambdas run after this function has
    // returned.
    const Vector t(1, 2, 3);
    const Vector r(90, 180, 0);
    return {
        { "NotifyGeometryChanged", [](Geometry& g) { g.NotifyGeometryChanged(); }, "GeometryChanged", true },
        { "NotifyComponentsChanged", [](Geometry& g) { g.NotifyComponentsChanged(); }, "ComponentsChanged",
            true },
        { "NotifyRepaint", [](Geometry& g) { g.NotifyRepaint(); }, "Repaint", true },
        { "NotifyViewsChanged", [](Geometry& g) { g.NotifyViewsChanged(); }, "ViewsChanged", true },
        { "NotifyPicturesChanged", [](Geometry& g) { g.NotifyPicturesChanged(); }, "PicturesChanged", true },
        { "SetCameraXYZ", [=](Geometry& g) { g.SetCameraXYZ(t, r, 0.6f, nullptr); }, "SetCameraXYZ", true },
        { "SetCamera", [=](Geometry& g) { g.SetCamera(t, r, 1.0f, nullptr); }, "SetCamera", true },
        { "SetCameraOfView", [=](Geometry& g) { g.SetCameraOfView(t, r, 1.0f, 4, nullptr); },
            "SetCameraOfView4", true },
        { "SetJawsVisibilityOfView", [](Geometry& g) { g.SetJawsVisibilityOfView(true, false, 5, nullptr); },
            "SetJawsVisibilityOfView105", true },
        { "SetJawsVisibility", [](Geometry& g) { g.SetJawsVisibility(false, true, nullptr); },
            "SetJawsVisibility01", true },
        { "GetCamera",
            [](Geometry& g) {
                Vector translation;
                Vector rotation;
                // While the counter is raised no observer is asked, so the zoom keeps this
                // starting value.
                float zoom = 0.0f;
                g.GetCamera(translation, rotation, zoom);
            },
            "GetCamera", true },
        { "NotifyModified", [](Geometry& g) { g.NotifyModified(); }, "Modified", false },
        { "NotifyCephalometryHelp", [](Geometry& g) { g.NotifyCephalometryHelp(true); },
            "UpdateCephalometryHelp1", false },
        { "NotifyCephalometryLiveTable", [](Geometry& g) { g.NotifyCephalometryLiveTable(false); },
            "UpdateCephalometryLiveTable0", false },
        { "NotifyTabsChanged", [](Geometry& g) { g.NotifyTabsChanged(); }, "TabsChanged", false },
        { "DrawOverlay",
            [](Geometry& g) {
                // The colour 0x0000FF is logged as 255. The two points have different x values, so
                // passing the wrong one as anchor would show.
                g.DrawOverlay(QPointF(0.25, 0.5), QPointF(0.5, 0.5), L"11-41", 0x0000FF, 12, 0);
            },
            "DrawOverlay0.250000/255", false },
        { "DrawText", [](Geometry& g) { g.DrawText(0.1f, -0.2f, L"Front", 0xFF0000, 10.0f); },
            "DrawTextFront16711680", false },
        { "DrawTextAtPixel", [](Geometry& g) { g.DrawTextAtPixel(3, 4, L"x", 0, 10.0f); },
            "DrawTextAtPixel3,4", false },
        { "NotifySelectedImplantChanged", [](Geometry& g) { g.NotifySelectedImplantChanged(2); },
            "SelectedImplantChanged2", false },
    };
}

} // namespace

// Runs each row with the counter at 0, 1 and 2. The value 2 shows that any raised counter holds
// events back, not just a single raise.
TEST(GeometryNotificationsTest, EveryEventReachesEveryObserverInOrderUnlessHeldBackDuringUndo)
{
    for (const EventRow& row : SceneEvents()) {
        for (int counter : { 0, 1, 2 }) {
            SCOPED_TRACE(std::string(row.name) + " with update counter " + std::to_string(counter));
            // A new scene and log for every combination, since the counter is raised here and
            // never lowered again.
            Geometry scene;
            std::vector<std::string> log;
            RecordingObserver first(log, "A:");
            RecordingObserver second(log, "B:");
            scene.AddObserver(&first);
            // A null observer between the two real ones must neither stop the broadcast nor keep
            // the second from being reached.
            scene.AddObserver(nullptr);
            scene.AddObserver(&second);
            for (int i = 0; i < counter; ++i)
                scene.Increment();

            row.send(scene);

            std::vector<std::string> expected;
            // The expected list stays empty for a held-back event under a raised counter.
            // Otherwise the observers answer in the order they were added, A before B.
            if (counter == 0 || !row.heldBack)
                expected = { std::string("A:") + row.event, std::string("B:") + row.event };
            EXPECT_EQ(log, expected);
        }
    }
}

// Sends the same event once with the counter raised and once after it is back at 0. A single entry
// means the first was dropped for good, since a delayed one would make two.
TEST(GeometryNotificationsTest, TheCounterHoldsEventsBackOnlyWhileRaised)
{
    Geometry scene;
    std::vector<std::string> log;
    RecordingObserver observer(log, "");
    scene.AddObserver(&observer);
    scene.Increment();
    scene.NotifyRepaint();
    scene.Decrement();
    scene.NotifyRepaint();
    EXPECT_EQ(log, std::vector<std::string>({ "Repaint" })) << "held-back events are not queued";
}

TEST(GeometryNotificationsTest, TextWidthAsksTheFirstObserverOnly)
{
    Geometry scene;
    // With no observer to ask, the width is 0.
    EXPECT_EQ(scene.GetTextWidth(L"Front"), 0);

    std::vector<std::string> log;
    RecordingObserver first(log, "A:", 42);
    // The second width differs from the first, so a result of 42 can't have come from this
    // observer, nor from a sum or from the last answer.
    RecordingObserver second(log, "B:", 7);
    scene.AddObserver(&first);
    scene.AddObserver(&second);
    scene.Increment(); // not held back
    EXPECT_EQ(scene.GetTextWidth(L"Front"), 42);
    EXPECT_EQ(log, std::vector<std::string>({ "A:GetTextWidth" }));
}

// Sends events the way an object, group, picture, matrix list or arch would and expects the
// scene's own broadcast, in order, at both observers. The counter stays at 0 throughout, so the
// rows need no held-back flag.
TEST(GeometryNotificationsTest, EventsOfTheScenePartsBecomeTheSceneBroadcast)
{
    struct Row {
        const char* name;
        std::function<void(Geometry&)> send;
        const char* event;
    };
    // Each part sees the scene only through its own interface.
    using ObjectObserver = Zelk::Geometry::GeometryObjectObserver;
    using GroupObserver = Zelk::Geometry::GeometryGroupObserver;
    using Picture = Zelk::Images::InternalImageObserver;
    using ExternalPicture = Zelk::Images::ExternalImageObserver;
    using Matrices = Zelk::NamedMatrices::NamedMatricesManager;
    using Arch = Zelk::Arches::ArchScene;
    // Several of these interfaces have functions of the same name. The cast picks the one meant,
    // so each interface's route to the broadcast is tested separately. A new interface that
    // forwards to the scene needs its own rows here.
    const Row rows[] = {
        { "object 1", [](Geometry& g) { static_cast<ObjectObserver&>(g).NotifyGeometryChanged(); },
            "GeometryChanged" },
        { "object 2", [](Geometry& g) { static_cast<ObjectObserver&>(g).NotifyComponentsChanged(); },
            "ComponentsChanged" },
        { "object 3", [](Geometry& g) { static_cast<ObjectObserver&>(g).NotifyRepaint(); }, "Repaint" },
        { "object 4", [](Geometry& g) { static_cast<ObjectObserver&>(g).NotifyViewsChanged(); },
            "ViewsChanged" },
        { "object 5", [](Geometry& g) { static_cast<ObjectObserver&>(g).NotifyModified(); }, "Modified" },
        { "group 1", [](Geometry& g) { static_cast<GroupObserver&>(g).NotifyGeometryChanged(); },
            "GeometryChanged" },
        { "group 2", [](Geometry& g) { static_cast<GroupObserver&>(g).NotifyComponentsChanged(); },
            "ComponentsChanged" },
        { "group 3", [](Geometry& g) { static_cast<GroupObserver&>(g).NotifyRepaint(); }, "Repaint" },
        // A group's fourth event is Modified, not ViewsChanged.
        { "group 4", [](Geometry& g) { static_cast<GroupObserver&>(g).NotifyModified(); }, "Modified" },
        { "picture 1", [](Geometry& g) { static_cast<Picture&>(g).NotifyGeometryChanged(); },
            "GeometryChanged" },
        { "picture 2", [](Geometry& g) { static_cast<Picture&>(g).NotifyComponentsChanged(); },
            "ComponentsChanged" },
        { "picture 3", [](Geometry& g) { static_cast<Picture&>(g).NotifyRepaint(); }, "Repaint" },
        { "picture 4", [](Geometry& g) { static_cast<Picture&>(g).NotifyPicturesChanged(); },
            "PicturesChanged" },
        { "picture 5", [](Geometry& g) { static_cast<Picture&>(g).NotifyModified(); }, "Modified" },
        { "external picture 1",
            [](Geometry& g) { static_cast<ExternalPicture&>(g).NotifyComponentsChanged(); },
            "ComponentsChanged" },
        { "external picture 2", [](Geometry& g) { static_cast<ExternalPicture&>(g).NotifyPicturesChanged(); },
            "PicturesChanged" },
        { "matrices 2", [](Geometry& g) { static_cast<Matrices&>(g).NotifyComponentsChanged(); },
            "ComponentsChanged" },
        { "matrices 3", [](Geometry& g) { static_cast<Matrices&>(g).NotifyRepaint(); }, "Repaint" },
        { "matrices 4", [](Geometry& g) { static_cast<Matrices&>(g).NotifyModified(); }, "Modified" },
        { "arch 1", [](Geometry& g) { static_cast<Arch&>(g).NotifyComponentsChanged(); },
            "ComponentsChanged" },
        { "arch 2", [](Geometry& g) { static_cast<Arch&>(g).NotifyRepaint(); }, "Repaint" },
    };
    for (const Row& row : rows) {
        // Names the row in a failure message, as many rows expect the same event.
        SCOPED_TRACE(row.name);
        Geometry scene;
        std::vector<std::string> log;
        RecordingObserver first(log, "A:");
        RecordingObserver second(log, "B:");
        scene.AddObserver(&first);
        scene.AddObserver(&second);
        row.send(scene);
        // Compares the whole log, so a part event that set off a second broadcast would fail as
        // well.
        EXPECT_EQ(
            log, std::vector<std::string>({ std::string("A:") + row.event, std::string("B:") + row.event }));
    }
}
