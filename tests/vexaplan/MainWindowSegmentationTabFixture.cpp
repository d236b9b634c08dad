/*
 * Drives a real main window through the segmentation tab as a user would, for the tests that
 * derive from this fixture. Jaws with known shapes are written as files and imported through the
 * window's own actions. Contour points are then clicked where those shapes say a crown's foot is
 * seen, and the steps are followed with the tab's buttons. Results are read back from the scene,
 * the widgets and the pixels on the display. The helpers share the scripted dialogs, the mode
 * button to press and the cast the crowns are computed from, so these must be set before the
 * import and before the set-up tab is pressed. A fatal assertion leaves only the helper it stands
 * in, so callers wrap such calls in ASSERT_NO_FATAL_FAILURE.
 */
#include "MainWindowSegmentationTabFixture.h"

#include "geometry/MeshChecksSupport.h"
#include "geometry/SceneFixtures.h"
#include "support/Admesh.h"
#include "support/CrownFootDistance.h"
#include "support/PointerDrag.h"
#include "support/ScannedJaws.h"
#include "support/SceneParameters.h"
#include "support/StlFiles.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/components/tabs/segmentation/AnalyseSemiProDialog.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/controls/ListWidget.h"
#include "zelk/components/tabs/objects/Objects3DTabWidget.h"
#include "zelk/components/window/STLImportDialog.h"
#include "zelk/components/controls/Slider.h"
#include "zelk/components/controls/ToothEdit.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneCodes.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/utils/GetNextObjectColor.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollArea>
#include <QToolBox>
#include <QWheelEvent>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using Vexa::MainWindow;

} // namespace

// Writes the upper file first and stops at the first one that can't be written, so after a false
// the upper file may already be there.
bool MainWindowSegmentationTabTest::WriteJawFiles(const GeneratedJaws::Jaw& upper, const GeneratedJaws::Jaw& lower, const QString& upperFile,
    const QString& lowerFile)
{
    for (const auto& [jaw, path] : { std::pair { &upper, upperFile }, std::pair { &lower, lowerFile } }) {
        const GeneratedJaws::Body body = GeneratedJaws::MakeBody(*jaw);
        if (!ZelkTest::WriteStlTriangles(path, body.points, body.triangles))
            return false;
    }
    return true;
}

void MainWindowSegmentationTabTest::SetUp()
{
    // The base fixture comes first, then the hook below is put in place, and only then is the
    // window opened, so no dialog of the window can come before the hook is there to answer it.
    MainWindowFixture::SetUp();
    // The settings instance is shared by the whole process. What it held is kept here and put back
    // by TearDown, so that a test doesn't hand its tips on to the next one.
    m_tips = Settings::Instance().GetShowTips();
    Settings::Instance().SetShowTips(true);
    // The user looks at the mode dialog and puts it off, unless the test chooses a mode.
    m_dialogs.beforeAccept = [this](QDialog* dialog) {
        // The hook is called with other dialogs as well; the cast is null for them and they pass
        // untouched. For the mode dialog it counts the showing, notes whether the automatic mode
        // was offered and then presses the button named in m_modeButton. That name must be one of
        // the dialog's buttons, as the pointer found is used without a check.
        if (auto* mode = qobject_cast<Zelk::Components::AnalyseSemiProDialog*>(dialog)) {
            ++m_modeDialogs;
            m_automaticOffered = mode->findChild<QPushButton*>(QStringLiteral("AutomaticModeButton"))->isEnabled();
            QPushButton* chosen = mode->findChild<QPushButton*>(QLatin1String(m_modeButton));
            m_modeButtonText = chosen->text();
            chosen->click();
        }
    };
    OpenWindow();
}

void MainWindowSegmentationTabTest::TearDown()
{
    MainWindowFixture::TearDown();
    Settings::Instance().SetShowTips(m_tips);
}

// Writes a study made of the fixture's cube into the test's folder and opens it from there, so the
// case has a real path that a later save can write to. It leaves with a fatal failure if a
// critical box came up or no study is there afterwards.
void MainWindowSegmentationTabTest::OpenCase(const char* name, bool withLowerJaw)
{
    const QString path = m_dir.FilePath(QLatin1String(name));
    ModelFileFixtures::Cube cube;
    cube.withLowerJaw = withLowerJaw;
    ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(path, cube));
    m_window->OpenStudyFile(path.toStdWString());
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    ASSERT_NE(m_window->GetStudy(), nullptr);
}

// trigger() is a call from code and no click, so the check for an enabled action is what makes the
// test fail where a user could not have pressed the button. Callers that go on to use the tab need
// the press to have succeeded.
void MainWindowSegmentationTabTest::Press(const char* name)
{
    QAction* action = Selector(name);
    ASSERT_NE(action, nullptr) << name;
    ASSERT_TRUE(action->isEnabled()) << name;
    action->trigger();
}

// The cast gives null if the window's tab is of another class. Most helpers here use the result at
// once, so the window must be open before they are called.
Zelk::Components::ContourTabWidget* MainWindowSegmentationTabTest::Tab() const
{
    return qobject_cast<Zelk::Components::ContourTabWidget*>(m_window->GetTab(MainWindow::SegmentationTab));
}

// One pair per visible view of the current layout, upper jaw first, taken from the camera state.
// This says what a view was told to show; ExpectOnlyJawDrawn also looks at the pixels.
std::vector<std::pair<bool, bool>> MainWindowSegmentationTabTest::ShownJaws() const
{
    std::vector<std::pair<bool, bool>> jaws;
    for (auto* view : m_window->GetCurrentLayout()->findChildren<Zelk::Components::GLWidget*>())
        if (view->isVisible())
            jaws.emplace_back(view->GetCameraState().upperJawShown, view->GetCameraState().lowerJawShown);
    return jaws;
}

void MainWindowSegmentationTabTest::RightClick(QWidget* view, const QPoint& at)
{
    // The events go straight to the view and are handled before sendEvent returns; the place is in
    // the view's own coordinates. The press names the right button among those held, while the
    // release names none, as Qt reports a button that has just come up.
    QMouseEvent press(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &press);
    QApplication::sendEvent(view, &release);
}

// The mode button is chosen here although the import doesn't ask for it: the choice stays in the
// fixture and is used when the set-up tab is pressed later and the mode dialog comes up.
void MainWindowSegmentationTabTest::ImportGeneratedPair(const GeneratedJaws::Jaw& upper, const GeneratedJaws::Jaw& lower,
    const QString& upperName, const QString& lowerName)
{
    const QString upperFile = m_dir.FilePath(upperName), lowerFile = m_dir.FilePath(lowerName);
    ASSERT_TRUE(WriteJawFiles(upper, lower, upperFile, lowerFile));
    ASSERT_TRUE(ShowWindow());
    m_modeButton = "ManualModeButton";
    ASSERT_NO_FATAL_FAILURE(ImportJawFiles(upperFile, lowerFile));
}

void MainWindowSegmentationTabTest::ImportJawFiles(const QString& upper, const QString& lower)
{
    // The earlier hook is copied and captured by value, since the new one replaces it in the same
    // member; calling the member from inside the new hook would make it call itself without end.
    // The new hook stays after this method returns and passes dialogs other than the import
    // options on to the copy.
    auto mode = m_dialogs.beforeAccept;
    m_dialogs.beforeAccept = [mode](QDialog* dialog) {
        if (auto* options = qobject_cast<Zelk::Components::STLImportDialog*>(dialog)) {
            // The options are accepted as they come up. Centring must be on by default, because
            // the picking helpers compute their places for jaws that were centred by the import.
            EXPECT_TRUE(options->GetCenterCheckBox()->isChecked());
            return;
        }
        mode(dialog);
    };
    // The file to be chosen is set afresh ahead of each import, upper jaw first. The second action
    // is checked for being enabled only after the first import has been made, so it must still be
    // offered with one jaw loaded.
    for (const auto& [kind, path] : { std::pair { MainWindow::MaxillaImport, upper }, std::pair { MainWindow::MandibleImport, lower } }) {
        m_dialogs.nextFile = path;
        QAction* import = m_window->GetModelImportAction(kind);
        ASSERT_TRUE(import->isEnabled());
        import->trigger();
    }
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    ASSERT_NE(m_window->GetStudy(), nullptr);
}

// Both files take their shape from m_cast, and the picking helpers later compute crown feet from
// the same member. A test that wants another cast must set it before this call and leave it alone
// afterwards.
void MainWindowSegmentationTabTest::ImportCrownedJaws()
{
    const QString upper = m_dir.FilePath(QStringLiteral("upper.stl"));
    const QString lower = m_dir.FilePath(QStringLiteral("lower.stl"));
    ASSERT_TRUE(CrownedJaw::WriteStl(upper, true, m_cast));
    ASSERT_TRUE(CrownedJaw::WriteStl(lower, false, m_cast));
    if (m_cast.base > 0.0) {
        // Plaster models: each one closed body, as admesh reads it, and their crowns meet.
        for (const QString& path : { upper, lower }) {
            // The files are checked by an independent program before the window sees them: one
            // part with no disconnected facets and a real volume. Otherwise a segmentation that
            // fails on a broken input would look like a failure of the window.
            const ZelkTest::AdmeshReport report = ZelkTest::RunAdmesh(path);
            ASSERT_TRUE(report.ok) << path.toStdString();
            EXPECT_EQ(report.parts, 1) << path.toStdString();
            EXPECT_EQ(report.totalDisconnected, 0) << path.toStdString();
            EXPECT_GT(report.volume, 10000.0) << path.toStdString();
        }
        // The top of the lower 41 has to lie inside the upper jaw. Without that overlap the two
        // models would merely stand apart, and the case of crowns meeting in the bite would not be
        // tested at all.
        ASSERT_TRUE(CrownedJaw::Inside(true, CrownedJaw::CrownTop(false, 41, m_cast), m_cast)) << "the crowns overlap";
    }
    ImportJawFiles(upper, lower);
}

void MainWindowSegmentationTabTest::ImportScannedJaws()
{
    const QString upper = m_dir.FilePath(QStringLiteral("scan-upper.stl"));
    const QString lower = m_dir.FilePath(QStringLiteral("scan-lower.stl"));
    ASSERT_TRUE(ScannedJaws::WriteStl(upper, true));
    ASSERT_TRUE(ScannedJaws::WriteStl(lower, false));
    ImportJawFiles(upper, lower);
}

MainWindowSegmentationTabTest::JawShape MainWindowSegmentationTabTest::ScannedShape(bool upper)
{
    // Both functions hold the jaw flag by value, so the shape may outlive this call. The third
    // member, crownAt, stays empty, which makes SeenFoot leave out its check for a neighbouring
    // crown.
    return { [upper](double x, double y) { return ScannedJaws::SurfaceZ(upper, x, y); },
        [upper](int fdi, double angle, double out) { return ScannedJaws::FootInPlane(upper, fdi, angle, out); } };
}

// Looks for a place the view really shows, going outwards from the wanted distance in steps of
// 0.05 for less than 1.5. With out at 1.1 it tries 1.1, 1.15, 1.2 and so on to just under 2.6. If
// all of these are hidden or a neighbour is reached, the answer is the place at the first
// distance, not the last one tried.
Zelk::Math::Point MainWindowSegmentationTabTest::SeenFoot(const JawShape& jaw, bool upper, int fdi, double angle, double out) const
{
    const auto onSurface = [&jaw, fdi, angle](double further) {
        Zelk::Math::Point at = jaw.footInPlane(fdi, angle, further);
        at.z = static_cast<float>(jaw.surfaceZ(at.x, at.y));
        return at;
    };
    // The surface is a height over x and y, and the jaw's body lies on one side of it: above for
    // the upper jaw, whose crowns point down, and below for the lower. With a surface at z 5, a
    // point at z 6 is inside an upper jaw and outside a lower one.
    const auto inside = [&jaw, upper](const Zelk::Math::Point& p) {
        const double surface = jaw.surfaceZ(p.x, p.y);
        return upper ? p.z > surface : p.z < surface;
    };
    // Past the crown's side that hides the place, on its gum; in the valley to a neighbour the
    // place it hides stays the click (the pick takes what the view shows there): never over on
    // the neighbour's crown.
    for (double further = out; further < out + 1.5; further += 0.05) {
        const Zelk::Math::Point at = onSurface(further);
        if (jaw.crownAt) {
            // A value of 0 means that no crown stands at the place, and the tooth's own number
            // means its own crown; both let the search go on. Another number means the place has
            // slid onto a neighbour, where a click would put the point on the wrong tooth.
            const int over = jaw.crownAt(at.x, at.y);
            if (over != 0 && over != fdi)
                break;
        }
        if (!HiddenFromEye(at, inside))
            return at;
    }
    return onSurface(out);
}

// The jaws are coloured after the import, as the objects must exist, and before the tab is
// pressed. The mode dialog must have come up exactly once since SetUp, so a test can't call this
// after an earlier start of a run.
void MainWindowSegmentationTabTest::StartManualRunOnScannedJaws()
{
    ASSERT_TRUE(ShowWindow());
    m_modeButton = "ManualModeButton";
    ASSERT_NO_FATAL_FAILURE(ImportScannedJaws());
    TellJawsApart();
    Press("Setup");
    ASSERT_EQ(m_modeDialogs, 1);
    ASSERT_EQ(StepText(), QStringLiteral("Step 1: Select points on upper teeth"));
}

// Hands back the active view and its slider through the two references. They are only worth using
// if this returned without a fatal failure: both are set after the run has started, and the slider
// belongs to the view.
void MainWindowSegmentationTabTest::StartManualRunWithSetupSlider(Zelk::Components::GLWidget*& view, QWidget*& slider)
{
    ASSERT_NO_FATAL_FAILURE(StartManualRunOnScannedJaws());
    view = ActiveView();
    ASSERT_NE(view, nullptr);
    slider = view->GetSetupSlider();
    ZelkTest::WaitForEffect([&] { return slider->isVisible(); });
    ASSERT_TRUE(slider->isVisible());
}

void MainWindowSegmentationTabTest::PickAroundCrownAt(
    const JawShape& jaw, bool upper, int fdi, const std::vector<GeneratedJaws::ClickPlace>& places, bool byEye)
{
    Zelk::Geometry::Geometry& model = Model();
    // The tooth is read once and holds for all the places, so it must have been chosen beforehand.
    // The contour itself is looked up again each time it is needed: there may be none before the
    // first click, which counts as no points.
    const int tooth = ParametersOf(model).GetParameters().currentContourTooth;
    for (std::size_t k = 0; k < places.size(); ++k) {
        const auto contour = [&] { return SegmentationOf(model).GetToothContourOfIndex(tooth); };
        const std::size_t before = contour() ? contour()->GetPoints().size() : 0u;
        Zelk::Math::Point at = jaw.footInPlane(fdi, places[k].direction, places[k].out);
        at.z = static_cast<float>(jaw.surfaceZ(at.x, at.y));
        // With byEye the click goes to the exact foot, even where a crown covers it, and the pick
        // takes whatever the view shows there. Otherwise SeenFoot first moves the place outwards
        // until nothing stands in front of it.
        RightClick(ActiveView(), OnView(byEye ? at : SeenFoot(jaw, upper, fdi, places[k].direction, places[k].out)));
        ZelkTest::WaitForEffect([&] { return contour() && contour()->GetPoints().size() > before; });
        ASSERT_NE(contour(), nullptr) << fdi;
        // The wait ends as soon as there are more points than before, and this then asks for
        // exactly one more. A click that was missed and one that added two points both fail here,
        // with the tooth and the place named.
        ASSERT_EQ(contour()->GetPoints().size(), before + 1) << fdi << " point " << k;
    }
}

void MainWindowSegmentationTabTest::PickAroundScannedCrown(bool upper, int fdi, int points, double out, int half)
{
    // half 0 or 1: every other of twice as many points, so two calls go round once.
    const int step = half < 0 ? 1 : 2, all = points * step, first = half < 0 ? 0 : half;
    // With 8 points and half 1, step is 2, all is 16 and the clicks are numbers 1, 3, 5 to 15;
    // half 0 gives 0, 2, 4 to 14. Together they make the 16 places of one full round. With a
    // negative half the 8 places are spread over the whole round in a single call.
    std::vector<GeneratedJaws::ClickPlace> places;
    for (int k = first; k < all; k += step)
        places.push_back({ -ScannedJaws::kPi / 2.0 + 0.3 + 2.0 * ScannedJaws::kPi * k / all, out });
    PickAroundCrownAt(ScannedShape(upper), upper, fdi, places);
}

Zelk::Math::Point MainWindowSegmentationTabTest::Mirrored(Zelk::Math::Point p)
{
    p.x = -p.x;
    return p;
}

// The imported model has its x the other way round from the generated jaw. Questions about the
// surface or a crown therefore turn x back before they ask the jaw, and a foot the jaw answers is
// mirrored into the scene. The functions keep a reference to the jaw, so it must outlive the shape
// returned.
MainWindowSegmentationTabTest::JawShape MainWindowSegmentationTabTest::ImportedShape(const GeneratedJaws::Jaw& jaw)
{
    return { [&jaw](double x, double y) { return jaw.SurfaceZ(-x, y); },
        [&jaw](int tooth, double angle, double out) { return Mirrored(jaw.FootInPlane(tooth, angle, out)); },
        [&jaw](double x, double y) { return jaw.CrownAt(-x, y); } };
}

// Copies the cut teeth into another scene, with the mirroring of the import undone, so that they
// can be compared with the jaw as it was generated. Vertices are copied as stored, without the
// tooth's matrix, so a pose given in the set-up is not part of the copy.
void MainWindowSegmentationTabTest::TeethAsMade(const std::vector<int>& teeth, Zelk::Geometry::Geometry& asMade) const
{
    for (int fdi : teeth) {
        const unsigned type = Zelk::Geometry::GetTypeOfToothIndex(unsigned(GeneratedToothIndex(fdi)));
        const Zelk::Geometry::GeometryObject* tooth = ItemsOf(Model()).GetGeometryObjectOfType(int(type));
        ASSERT_NE(tooth, nullptr) << fdi;
        Zelk::Geometry::GeometryObject* back = SceneFixtures::AddObject(asMade, int(type));
        back->CreateVertices(tooth->GetVertexCount());
        back->CreateFaces(tooth->GetFaceCount());
        for (unsigned v = 0; v < tooth->GetVertexCount(); ++v)
            back->GetVertices()[v].position = Mirrored(tooth->GetVertices()[v].position);
        for (unsigned f = 0; f < tooth->GetFaceCount(); ++f) {
            // Mirroring turns each triangle inside out, so the corners are taken in reverse: 0, 1,
            // 2 becomes 2, 1, 0. Left in the old order, the faces of the copy would point into the
            // tooth.
            const unsigned* corners = tooth->GetFaces()[f].indices;
            back->GetFaces()[f].indices[0] = corners[2];
            back->GetFaces()[f].indices[1] = corners[1];
            back->GetFaces()[f].indices[2] = corners[0];
        }
    }
}

bool MainWindowSegmentationTabTest::PickAt(const QPoint& at, Zelk::Math::GeometryObjectPoint& hit, unsigned first, unsigned last) const
{
    Zelk::Math::Matrix view;
    ActiveView()->GetViewMatrix(view, true, true, true);
    // Turns a pixel into view coordinates from -1 to 1 with the centre at 0. In a view 800 wide, x
    // 600 gives (600 - 400) / 400, that is 0.5. For y the subtraction is the other way round,
    // since pixels count downwards and the view's axis points up.
    const float nx = float(at.x() - ActiveView()->width() / 2) / float(ActiveView()->width() / 2);
    const float ny = float(ActiveView()->height() / 2 - at.y()) / float(ActiveView()->height() / 2);
    return PickingOf(Model()).PickGeometryObjectPoint(nx, ny, view, hit, first, last);
}

void MainWindowSegmentationTabTest::DragInView(Qt::MouseButton button, const QPoint& from, const QPoint& by, bool retrace)
{
    Zelk::Components::GLWidget* view = ActiveView();
    Zelk::Math::GeometryObjectPoint hit;
    // The drag has to start on the model, so a press that would land beside it fails here, before
    // any event is sent, and not later as a turn that didn't come out as expected.
    ASSERT_TRUE(PickAt(from, hit, 0u, 0xFFFFFFFEu)) << "pressed at (" << from.x() << ", " << from.y() << ") off the model";
    // The pixel steps along the line: across while the pointer lags behind the line's share
    // across, else down. Retraced, the steps of the drag by -by, last first: turns by a drag do not
    // commute, so only that way back undoes a large one.
    const QPoint line = retrace ? -by : by;
    const int steps = std::abs(line.x()) + std::abs(line.y());
    std::vector<QPoint> moves;
    int across = 0;
    for (int k = 1; k <= steps; ++k) {
        // Spreads the steps across evenly over the line. For a line of 4 across and 2 down there
        // are 6 steps: across, across, down, across, across, down. The comparison is in whole
        // numbers, so after the last step the pointer has gone exactly the distance asked for,
        // with no rounding left over.
        const bool isAcross = across * steps < std::abs(line.x()) * k;
        across += isAcross ? 1 : 0;
        moves.push_back(isAcross ? QPoint(line.x() > 0 ? 1 : -1, 0) : QPoint(0, line.y() > 0 ? 1 : -1));
    }
    // The list was made for the line the other way, so it is reversed and each step negated. The
    // sum is by again, but the pointer passes the same pixels as the earlier drag, from its last
    // to its first.
    if (retrace) {
        std::reverse(moves.begin(), moves.end());
        for (QPoint& move : moves)
            move = -move;
    }
    // A move without a button first brings the pointer to the start, so that the press doesn't
    // come as a jump from wherever it was. During the drag the moves name no button of their own
    // and report the one held down.
    ZelkTest::SendMouse(view, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    ZelkTest::SendMouse(view, QEvent::MouseButtonPress, from, button, button);
    QPoint at = from;
    for (const QPoint& move : moves) {
        at += move;
        ZelkTest::SendMouse(view, QEvent::MouseMove, at, Qt::NoButton, button);
    }
    ZelkTest::SendMouse(view, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    QApplication::processEvents();
}

// Moves the press to the nearest place in the middle half of the view, less 4 pixels on each side.
// In a view 800 wide that is x 204 to 595, so a wish for 100 starts at 204. std::clamp needs its
// lower bound not above its upper one, so the view must be at least 18 pixels wide and high.
void MainWindowSegmentationTabTest::TurnWithLeftDrag(const QPoint& near, const QPoint& by, bool retrace)
{
    const Zelk::Components::GLWidget* view = ActiveView();
    const QRect middle(view->width() / 4 + 4, view->height() / 4 + 4, view->width() / 2 - 8, view->height() / 2 - 8);
    const QPoint from(std::clamp(near.x(), middle.left(), middle.right()), std::clamp(near.y(), middle.top(), middle.bottom()));
    DragInView(Qt::LeftButton, from, by, retrace);
}

void MainWindowSegmentationTabTest::ZoomWithWheel(const QPoint& at, int steps)
{
    Zelk::Components::GLWidget* view = ActiveView();
    for (int k = 0; k < std::abs(steps); ++k) {
        // One event per step, with an angle of 120, which is what Qt reports for one notch of an
        // ordinary wheel. The sign of steps gives the direction, and 0 sends nothing.
        QWheelEvent wheel(QPointF(at), QPointF(view->mapToGlobal(at)), QPoint(), QPoint(0, steps > 0 ? 120 : -120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view, &wheel);
    }
    QApplication::processEvents();
}

// Starts from the parent, so a scroll area passed in doesn't find itself. Null means that the
// widget stands in no scroll area and needs no scrolling; StageAlignersByTheSetupPage relies on
// that answer.
QScrollArea* MainWindowSegmentationTabTest::ScrollAreaOf(QWidget* widget)
{
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(up))
            return area;
    return nullptr;
}

QStringList MainWindowSegmentationTabTest::RowsOf(const QListWidget* list)
{
    QStringList rows;
    for (int r = 0; r < list->count(); ++r)
        rows << list->item(r)->text();
    return rows;
}

// Expects the crowns to be cut already, with 11 and 13 among them, and the set-up page on the
// screen. It moves 11 sideways by 8 mm in all and turns 13 by 20 degrees, checking the scene and
// the readouts after each entry. The stages counted by StageAlignersByTheSetupPage rest on these 8
// mm. canineTravel receives how far the surface of 13 went.
void MainWindowSegmentationTabTest::MoveTeethByTheSetupPage(HandbookPages::Road& road, std::size_t teeth, const QString& shots, float& canineTravel)
{
    const QString objectsButton = Translated("Vexa::MainWindow", "Object 3D");
    EXPECT_EQ(objectsButton, road.Take("Object 3D"));
    // Taken before the button is pressed: tabDrawn compares the tab's part of the window with this
    // picture, and taken later the two could already be the same.
    const QImage setupOnScreen = ZelkTest::GrabFromScreen(m_window.get());
    Press(objectsButton.toUtf8().constData());
    QWidget* objects = m_window->GetTab(MainWindow::Objects3DTab);
    ZelkTest::WaitForEffect([&] { return objects->isVisible(); });
    ASSERT_TRUE(objects->isVisible()) << "the objects tab is shown";
    // On the display too: where the tab stands, the screen no longer shows the set-up page.
    const QRect tabOnScreen(objects->mapTo(m_window.get(), QPoint(0, 0)), objects->size());
    const auto tabDrawn = [&] {
        return ZelkTest::GrabFromScreen(m_window.get()).copy(tabOnScreen) != setupOnScreen.copy(tabOnScreen);
    };
    ZelkTest::WaitForEffect(tabDrawn);
    EXPECT_TRUE(tabDrawn());
    QStringList rows;
    for (const QListWidget* list : objects->findChildren<QListWidget*>())
        for (int r = 0; r < list->count(); ++r)
            if (list->item(r)->text().startsWith(Translated("Zelk::Components::Objects3DTabWidget", "Tooth: ")))
                rows << list->item(r)->text();
    EXPECT_EQ(rows.size(), int(teeth)) << rows.join(QStringLiteral(", ")).toStdString();
    KeepShot(shots + QStringLiteral("-objects"));

    // The set-up through the objects tab's move panel, as the user types into it.
    auto* panel = qobject_cast<Zelk::Components::Objects3DTabWidget*>(objects);
    ASSERT_NE(panel, nullptr);
    // The box is in the tooth's own coordinates and the matrix carries it into the scene. The
    // panel's moves show up in this product, so before and after can be subtracted directly.
    const auto crownCentre = [](const Zelk::Geometry::GeometryObject& t) { return t.GetBoundBox().GetCenter() * t.GetMatrix(); };
    // Chooses by a click on the row, as a user does, and then checks that the scene has taken over
    // the selection. It looks only in the upper jaw's list, so a lower tooth ends in the missing
    // row. The type asked for is the number times 256: 11 gives 2816.
    const auto chooseTooth = [&](int fdi) {
        Zelk::Components::ListWidget* list = panel->GetMaxillaList();
        QListWidgetItem* row = nullptr;
        for (int r = 0; r < list->count(); ++r)
            if (list->item(r)->text() == Translated("Zelk::Components::Objects3DTabWidget", "Tooth: ") + QString::number(fdi))
                row = list->item(r);
        ASSERT_NE(row, nullptr) << fdi;
        list->scrollToItem(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(row).center());
        ASSERT_EQ(ItemsOf(Model()).GetSelectedGeometryObject(), ItemsOf(Model()).GetGeometryObjectOfType(unsigned(fdi * 256)));
    };
    // Selecting all first makes the typed number replace the old one, and Return commits it. Only
    // whole numbers are typed, so the decimal sign of the locale doesn't matter here.
    const auto typeInto = [&](Zelk::Components::DoubleSpinBox* box, int value) {
        ASSERT_TRUE(box->isVisible() && box->isEnabled());
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents();
    };
    // The click goes to the left end of the widget, 8 pixels in and at half height, where the tick
    // stands. It is sent only if the state differs, as a click would otherwise untick a box that
    // is already right.
    const auto pivotBox = [&](bool ticked) {
        QCheckBox* pivot = panel->GetUsePivotPointCheckBox();
        ASSERT_TRUE(pivot->isVisible() && pivot->isEnabled());
        ASSERT_EQ(pivot->text(), Translated("Zelk::Components::Objects3DTabWidget", "Use pivot point transformations"));
        if (pivot->isChecked() != ticked)
            QTest::mouseClick(pivot, Qt::LeftButton, Qt::NoModifier, QPoint(8, pivot->height() / 2));
        ASSERT_EQ(pivot->isChecked(), ticked);
    };
    // The movement lines the view writes beside the selected tooth.
    enum class Figure { Rotation, AP, Vertical, Root };
    const auto readout = [&](Figure figure, const Zelk::Geometry::GeometryObject* tooth) {
        QString text;
        switch (figure) {
        case Figure::Rotation: AppliancesOf(Model()).GetRotationMovement(tooth, text); break;
        case Figure::AP: AppliancesOf(Model()).GetAPMovement(tooth, text); break;
        case Figure::Vertical: MeasuringOf(Model()).GetExtrusionIntrusion(tooth, text, false); break;
        case Figure::Root: AppliancesOf(Model()).GetRootMovement(tooth, text); break;
        }
        return text;
    };
    // Builds the expected line with the translated name and the locale's number format, the way
    // the view words it: 4.0 reads "4.00mm" or "4,00mm" depending on the locale.
    const auto millimetres = [&](const char* name, double value) {
        return Translated("Geometry", name) + QStringLiteral(": ") + QLocale().toString(value, 'f', 2) + QStringLiteral("mm");
    };

    // 11 moved 4 mm along the panel's X about its pivot, then 4 more with the box unticked (the
    // pose typed): each time the crown goes 4 mm sideways along the arch, no deeper and no further
    // forward, and the readouts say so.
    // The title of the group a box of the panel stands in.
    const auto groupOf = [](const QWidget* box) {
        for (const QWidget* up = box; up; up = up->parentWidget())
            if (const auto* group = qobject_cast<const QGroupBox*>(up))
                return HandbookPages::Displayed(group->title());
        return QString();
    };
    EXPECT_EQ(groupOf(panel->GetPanningSpinBox(0)), road.Take("Object panning"));
    EXPECT_EQ(groupOf(panel->GetRotationSpinBox(1)), road.Take("Object rotation"));
    ASSERT_NO_FATAL_FAILURE(chooseTooth(11));
    const Zelk::Geometry::GeometryObject* incisor = ItemsOf(Model()).GetGeometryObjectOfType(11u * 256u);
    const Zelk::Math::Point start = crownCentre(*incisor);
    for (const bool aboutPivot : { true, false }) {
        SCOPED_TRACE(aboutPivot ? "about the pivot" : "the pose typed");
        ASSERT_NO_FATAL_FAILURE(pivotBox(aboutPivot));
        Zelk::Components::DoubleSpinBox* x = panel->GetPanningSpinBox(0);
        const int shown = qRound(x->value());
        // About the pivot the box is an amount to move by and starts at 0. With the tick away it
        // shows the pose reached, 4 after the first round. Typing shown + 4 therefore means 4 and
        // then 8, and the crown goes 4 mm each time.
        EXPECT_EQ(shown, aboutPivot ? 0 : 4);
        const Zelk::Math::Point before = crownCentre(*incisor);
        ASSERT_NO_FATAL_FAILURE(typeInto(x, shown + 4));
        const Zelk::Math::Point after = crownCentre(*incisor);
        EXPECT_NEAR(after.x - before.x, -4.0f, 0.01f) << "the panel's X is the scene's -x";
        EXPECT_NEAR(after.y - before.y, 0.0f, 0.01f);
        EXPECT_NEAR(after.z - before.z, 0.0f, 0.01f);
        const double travelled = aboutPivot ? 4.0 : 8.0;
        EXPECT_EQ(readout(Figure::AP, incisor), millimetres("AP Movement", 0.0));
        EXPECT_EQ(readout(Figure::Root, incisor), millimetres("Root Movement", travelled));
        // Along its crown's axis, a little off upright, the move is a fraction of a millimetre.
        const QString vertical = readout(Figure::Vertical, incisor);
        // Cuts the number out of the line: the part after the colon, without the two letters of
        // the unit, so that "0.12mm" leaves "0.12".
        const QString depth = vertical.section(QStringLiteral(": "), 1).chopped(2);
        bool read = false;
        EXPECT_LT(QLocale().toDouble(depth, &read), 0.3) << vertical.toStdString();
        EXPECT_TRUE(read) << vertical.toStdString();
        std::printf("[window] 11 %s: crown moved %.3f %.3f %.3f mm; %s | %s | %s\n", aboutPivot ? "about its pivot" : "as a pose",
            double(after.x - before.x), double(after.y - before.y), double(after.z - before.z),
            qPrintable(readout(Figure::AP, incisor)), qPrintable(vertical), qPrintable(readout(Figure::Root, incisor)));
        KeepShot(aboutPivot ? shots + QStringLiteral("-11-about-pivot") : shots + QStringLiteral("-11-pose"));
    }
    // The two moves have to add up in the same direction: 4 mm there and 4 mm back would satisfy
    // neither this nor the root readout.
    EXPECT_NEAR(crownCentre(*incisor).Distance(start), 8.0f, 0.02f);

    // 13 turned 20 degrees about its pivot with the panel's Y: its crown turns in place and the
    // rotation reads 20 at once.
    ASSERT_NO_FATAL_FAILURE(chooseTooth(13));
    const Zelk::Geometry::GeometryObject* canine = ItemsOf(Model()).GetGeometryObjectOfType(13u * 256u);
    ASSERT_NO_FATAL_FAILURE(pivotBox(true));
    const Zelk::Math::Point canineBefore = crownCentre(*canine);
    const auto crownPoints = [](const Zelk::Geometry::GeometryObject& t) {
        std::vector<Zelk::Math::Point> points;
        for (unsigned v = 0; v < t.GetVertexCount(); ++v)
            points.push_back(t.GetVertices()[v].position * t.GetMatrix());
        return points;
    };
    const std::vector<Zelk::Math::Point> canineStood = crownPoints(*canine);
    ASSERT_NO_FATAL_FAILURE(typeInto(panel->GetRotationSpinBox(1), 20));
    // A turn about a pivot near the crown hardly moves its centre, while a turn about the scene's
    // origin would carry it far away. The centre therefore shows which point the tooth was turned
    // about, and says little about how far the surface went.
    EXPECT_LT(crownCentre(*canine).Distance(canineBefore), 0.5f);
    std::printf("[window] 13 turned about its pivot: crown centre moved %.3f mm; %s | %s\n",
        double(crownCentre(*canine).Distance(canineBefore)), qPrintable(readout(Figure::Rotation, canine)),
        qPrintable(readout(Figure::Root, canine)));
    EXPECT_EQ(readout(Figure::Rotation, canine),
        Translated("Geometry", "Rotation") + QStringLiteral(": ") + QLocale().toString(20.0, 'f', 2) + QChar(176));
    KeepShot(shots + QStringLiteral("-13-turned"));
    // The crown's true travel: the farthest any point of its surface went.
    canineTravel = 0.0f;
    {
        // The pose changes only the matrix, so point v is the same spot of the crown in both lists
        // and the two can be compared one by one.
        const std::vector<Zelk::Math::Point> turned = crownPoints(*canine);
        for (std::size_t v = 0; v < turned.size(); ++v)
            canineTravel = std::max(canineTravel, turned[v].Distance(canineStood[v]));
    }
}

// Creates the aligners from the set-up page and opens their tab, handing back the tab and the rows
// of both lists. alignersRoad may be null; if it is given, the same button names are taken from it
// too. MoveTeethByTheSetupPage has to come first, or there are too few upper rows.
void MainWindowSegmentationTabTest::StageAlignersByTheSetupPage(HandbookPages::Road& road, HandbookPages::Road* alignersRoad, const QString& shots,
    QWidget*& aligners, QStringList& upperRows, QStringList& lowerRows)
{
    const QString setup = Translated("Vexa::MainWindow", "Setup");
    EXPECT_EQ(setup, road.Take("Setup"));
    if (alignersRoad) {
        EXPECT_EQ(setup, alignersRoad->Take("Setup"));
    }
    ASSERT_NO_FATAL_FAILURE(Press(setup.toUtf8().constData()));
    ZelkTest::WaitForEffect([&] { return Tab()->isVisible(); });
    auto* create = Tab()->findChild<QPushButton*>(QStringLiteral("CreateAlignersButton"));
    ASSERT_NE(create, nullptr);
    // The button may lie below the visible part of its scroll area. It is scrolled into view for
    // the picture and for a click at a place the user can reach.
    if (auto* scroll = ScrollAreaOf(create))
        scroll->ensureWidgetVisible(create);
    ASSERT_EQ(create->text(), Translated("Zelk::Components::ContourTabWidget", "Create"));
    EXPECT_EQ(HandbookPages::Displayed(create->text()), road.Take("Create"));
    if (alignersRoad) {
        EXPECT_EQ(HandbookPages::Displayed(create->text()), alignersRoad->Take("Create"));
    }
    ASSERT_TRUE(create->isVisible() && create->isEnabled());
    KeepShot(shots + QStringLiteral("-aligners-create"));
    QElapsedTimer staging;
    staging.start();
    QTest::mouseClick(create, Qt::LeftButton);
    // The time covers what runs inside the click. Anything the window puts off until its events
    // are handled later is not in it.
    std::printf("[window] the aligners staged in %lld ms\n", static_cast<long long>(staging.elapsed()));
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    const QString alignersName = Translated("Vexa::MainWindow", "Aligners");
    EXPECT_EQ(alignersName, road.Take("Aligners"));
    if (alignersRoad) {
        EXPECT_EQ(alignersName, alignersRoad->Take("Aligners"));
    }
    QAction* alignersButton = TabSelectorAction(alignersName);
    ASSERT_NE(alignersButton, nullptr);
    ZelkTest::WaitForEffect([&] { return alignersButton->isVisible() && alignersButton->isEnabled(); });
    ASSERT_TRUE(alignersButton->isVisible() && alignersButton->isEnabled()) << "the aligners tab comes with the stages";
    alignersButton->trigger();
    aligners = m_window->GetTab(MainWindow::AlignersTab);
    ZelkTest::WaitForEffect([&] { return aligners->isVisible(); });
    ASSERT_TRUE(aligners->isVisible());
    auto* upperStages = aligners->findChild<QListWidget*>(QStringLiteral("AlignerList"));
    auto* lowerStages = aligners->findChild<QListWidget*>(QStringLiteral("LowerAlignerList"));
    ASSERT_TRUE(upperStages && lowerStages);
    // 8 mm at a quarter of a millimetre a stage at most.
    upperRows = RowsOf(upperStages);
    lowerRows = RowsOf(lowerStages);
    // 8 mm in steps of at most 0.25 mm take at least 32 stages, and the row of the initial
    // position makes 33.
    ASSERT_GE(upperRows.size(), 33) << upperRows.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(upperRows.front(), Translated("Geometry", "Initial upper position"));
    EXPECT_EQ(lowerRows.size(), 2) << lowerRows.join(QStringLiteral(", ")).toStdString();
    KeepShot(shots + QStringLiteral("-aligners"));
}

// The box round the jaw as the active view projects it, from one vertex in seven to save time, so
// a lone vertex at the rim can lie slightly outside it. With no such jaw in the scene the box
// stays null.
QRect MainWindowSegmentationTabTest::JawOnView(bool upper) const
{
    const Zelk::Geometry::GeometryObject* jaw = ItemsOf(Model()).GetGeometryObjectOfType(upper ? 0 : 0x10000);
    QRect box;
    // Each vertex adds a box of one pixel. A box without any size would be null to Qt and be
    // ignored when the two are united.
    for (unsigned v = 0; jaw && v < jaw->GetVertexCount(); v += 7)
        box |= QRect(OnView(jaw->GetVertices()[v].position), QSize(1, 1));
    return box;
}

void MainWindowSegmentationTabTest::ExpectWholeJawInView(bool upper) const
{
    const QRect jaw = JawOnView(upper);
    const QRect view = ActiveView()->rect();
    // A missing jaw fails here as well: Qt never takes a null rectangle as contained in another
    // one.
    EXPECT_TRUE(view.contains(jaw)) << "the jaw reaches from (" << jaw.left() << ", " << jaw.top() << ") to (" << jaw.right()
                                    << ", " << jaw.bottom() << ") in a view " << view.width() << " by " << view.height();
    // Being inside is not enough, as a tiny jaw would be too. It also has to fill more than 0.6 of
    // the view one way; in a view 1000 by 800 that is wider than 600 pixels or higher than 480.
    EXPECT_TRUE(jaw.width() > view.width() * 0.6 || jaw.height() > view.height() * 0.6)
        << "the jaw " << jaw.width() << " by " << jaw.height() << " in a view " << view.width() << " by " << view.height();
}

std::vector<Zelk::Components::GLWidget*> MainWindowSegmentationTabTest::ShownViews() const
{
    std::vector<Zelk::Components::GLWidget*> views;
    for (auto* view : m_window->GetCurrentLayout()->findChildren<Zelk::Components::GLWidget*>())
        if (view->isVisible())
            views.push_back(view);
    return views;
}

// Type 0 is the upper jaw and 0x10000 the lower, and both must be in the scene. This is the colour
// the object was given; the view shades it, which is why the pixels are compared by hue and not by
// this value.
QColor MainWindowSegmentationTabTest::ColourOf(bool upper) const
{
    const Zelk::Geometry::Color c = ItemsOf(Model()).GetGeometryObjectOfType(upper ? 0 : 0x10000)->GetObjectParameters().color;
    return QColor::fromRgbF(c.r, c.g, c.b);
}

MainWindowSegmentationTabTest::JawLook MainWindowSegmentationTabTest::LookOf(bool upper) const
{
    // Below a saturation of 60 the look counts as grey and its hue is not used in the comparisons,
    // since a grey has no hue worth comparing.
    const QColor colour = ColourOf(upper);
    return { colour.hsvSaturation() < 60, colour.hsvHue() };
}

QImage MainWindowSegmentationTabTest::OnScreen(QWidget* view)
{
    // Takes the view's part of the window from the display, so widgets lying over the view, such
    // as the set-up slider, are in the picture. The window must have been shown, since it has no
    // handle before that.
    const QPoint at = view->mapTo(view->window(), QPoint(0, 0));
    return view->window()->windowHandle()->screen()->grabWindow(view->window()->winId(), at.x(), at.y(), view->width(), view->height()).toImage();
}

// Counts samples and not pixels: one in three each way, within the middle three fifths. An image
// of 500 by 500 is sampled from 100 to 397, 100 places each way, so 10000 is the most it can give.
// The limits used by the callers are in these samples.
int MainWindowSegmentationTabTest::PixelsLike(const QImage& image, const JawLook& jaw)
{
    const QColor ground = QColor::fromRgb(ZelkTest::ViewBackground());
    int n = 0;
    for (int y = image.height() / 5; y < image.height() * 4 / 5; y += 3)
        for (int x = image.width() / 5; x < image.width() * 4 / 5; x += 3) {
            const QColor p = image.pixelColor(x, y);
            // Very dark samples are left out, as their hue and saturation say little, and so are
            // those within 12 of the background in all three colours. Without the second test a
            // grey background would count as a grey jaw.
            if (p.value() < 40 || (std::abs(p.red() - ground.red()) < 12 && std::abs(p.green() - ground.green()) < 12
                    && std::abs(p.blue() - ground.blue()) < 12))
                continue;
            // A grey jaw takes samples below a saturation of 60, a coloured one needs at least 100
            // and a hue within 25. Washed-out samples between the two count for neither, so a pale
            // highlight doesn't speak for the wrong jaw.
            n += (jaw.grey ? p.hsvSaturation() < 60 : p.hsvSaturation() >= 100 && HueDistance(p.hsvHue(), jaw.hue) < 25) ? 1 : 0;
        }
    return n;
}

void MainWindowSegmentationTabTest::ExpectOnlyJawDrawn(bool upper, const char* step, bool fromOcclusalSide)
{
    ASSERT_FALSE(ShownViews().empty());
    const JawLook shown = LookOf(upper), hidden = LookOf(!upper);
    // If the two looks were alike, the samples could not say which jaw was drawn and the checks
    // below would mean nothing. So this ends the helper before any view is looked at.
    ASSERT_TRUE(shown.grey != hidden.grey || HueDistance(shown.hue, hidden.hue) > 40) << "the jaws' colours tell them apart: "
                                                                                 << ColourOf(true).name().toStdString() << " and "
                                                                                 << ColourOf(false).name().toStdString();
    for (Zelk::Components::GLWidget* view : ShownViews()) {
        EXPECT_EQ(view->GetCameraState().upperJawShown, upper) << step;
        EXPECT_EQ(view->GetCameraState().lowerJawShown, !upper) << step;
        // The upper crowns are seen from below and the lower ones from above, so the sign is
        // turned for the upper jaw and one limit serves both.
        const float toward = ZelkTest::Eyeward(*view).z * (upper ? -1.0f : 1.0f);
        if (fromOcclusalSide) {
            EXPECT_GT(toward, 0.9f) << step << ": the " << (upper ? "upper" : "lower") << " jaw seen from its occlusal side";
        }
        // More than 100 samples must look like the jaw, and the other jaw's look may make up less
        // than a fifth of that: beside 500 samples, 99 of the other still pass and 100 don't.
        const auto drawsTheJaw = [&] {
            const QImage image = OnScreen(view);
            const int jaw = PixelsLike(image, shown);
            // Shading darkens a crown towards the other jaw's hue here and there; a jaw drawn over it
            // would cover far more.
            return jaw > 100 && PixelsLike(image, hidden) * 5 < jaw;
        };
        ZelkTest::WaitForEffect(drawsTheJaw);
        const QImage image = OnScreen(view);
        EXPECT_TRUE(drawsTheJaw()) << step << ": the view draws the " << (upper ? "upper" : "lower") << " jaw alone ("
                                   << PixelsLike(image, shown) << " pixels of it, " << PixelsLike(image, hidden) << " of the other)";
    }
}

// The jaws need different colours beforehand, as TellJawsApart gives them. Nothing here checks
// that, and with like colours one jaw alone would fill both counts.
void MainWindowSegmentationTabTest::ExpectBothJawsDrawn() const
{
    const JawLook upper = LookOf(true), lower = LookOf(false);
    ASSERT_FALSE(ShownViews().empty());
    for (Zelk::Components::GLWidget* view : ShownViews()) {
        const auto drawsBoth = [&] {
            const QImage image = OnScreen(view);
            return PixelsLike(image, upper) > 100 && PixelsLike(image, lower) > 100;
        };
        ZelkTest::WaitForEffect(drawsBoth);
        const QImage image = OnScreen(view);
        EXPECT_TRUE(drawsBoth()) << PixelsLike(image, upper) << " pixels of the upper jaw, " << PixelsLike(image, lower)
                                 << " of the lower";
    }
}

bool MainWindowSegmentationTabTest::HiddenFromEye(const Zelk::Math::Point& at, const std::function<bool(const Zelk::Math::Point&)>& inside) const
{
    Zelk::Math::Matrix matrix;
    // Finds the direction to the eye at this point: into view coordinates, a little nearer along
    // z, and back with the inverse. In a perspective view that direction differs from place to
    // place, so it can't be taken once for the whole view. The matrix is inverted in place, so the
    // point must be carried forward before that.
    ActiveView()->GetViewMatrix(matrix, true, true, true);
    Zelk::Math::Point eyeward = at;
    eyeward.Transform(matrix);
    eyeward.z -= 0.05f;
    matrix.Invert();
    eyeward.Transform(matrix);
    Zelk::Math::Point step = eyeward - at;
    // Brings the step to a length of 0.1, so that the loop below goes from 0.3 to 19.9 away from
    // the point. The first 0.3 is skipped, or the surface the point lies on would count as hiding
    // it.
    step = step * (0.1f / std::sqrt(step.x * step.x + step.y * step.y + step.z * step.z));
    // The scan's facets bridge a crown's steep side a grid cell wide.
    const float cell = 0.4f;
    for (int k = 3; k < 200; ++k)
        for (const auto& [dx, dy] : { std::pair { 0.0f, 0.0f }, { cell, 0.0f }, { -cell, 0.0f }, { 0.0f, cell }, { 0.0f, -cell } })
            if (inside(at + step * float(k) + Zelk::Math::Point(dx, dy, 0.0f)))
                return true;
    return false;
}

bool MainWindowSegmentationTabTest::Hidden(bool upper, const Zelk::Math::Point& at) const
{
    return HiddenFromEye(at, [this, upper](const Zelk::Math::Point& p) { return CrownedJaw::Inside(upper, p, m_cast); });
}

// The same search for the crowned jaws, from 1.1 to just under 1.5. It stops when it comes over
// another crown, and then, or if all is hidden, falls back to the foot at 1.1.
Zelk::Math::Point MainWindowSegmentationTabTest::SeenFoot(bool upper, int fdi, double angle) const
{
    for (double out = 1.1; out < 1.5; out += 0.05) {
        const Zelk::Math::Point at = CrownedJaw::CrownFoot(upper, fdi, angle, out, m_cast);
        if (CrownedJaw::OverAnotherCrown(upper, fdi, at))
            break;
        if (!Hidden(upper, at))
            return at;
    }
    return CrownedJaw::CrownFoot(upper, fdi, angle, 1.1, m_cast);
}

void MainWindowSegmentationTabTest::PickAroundCrown(bool upper, int fdi, int points)
{
    Zelk::Geometry::Geometry& model = Model();
    // The tooth must have been chosen with ChooseTooth first, as the clicks go to whichever one is
    // current. The places go evenly round from angle 0, so 8 points are 45 degrees apart, and each
    // click has to add exactly one point.
    const int tooth = ParametersOf(model).GetParameters().currentContourTooth;
    for (int k = 0; k < points; ++k) {
        const std::size_t before = SegmentationOf(model).GetToothContourOfIndex(tooth) ? SegmentationOf(model).GetToothContourOfIndex(tooth)->GetPoints().size() : 0u;
        RightClick(ActiveView(), OnView(SeenFoot(upper, fdi, 2.0 * CrownedJaw::kPi * k / points)));
        ZelkTest::WaitForEffect([&] { return SegmentationOf(model).GetToothContourOfIndex(tooth) && SegmentationOf(model).GetToothContourOfIndex(tooth)->GetPoints().size() > before; });
        ASSERT_NE(SegmentationOf(model).GetToothContourOfIndex(tooth), nullptr) << fdi;
        ASSERT_EQ(SegmentationOf(model).GetToothContourOfIndex(tooth)->GetPoints().size(), before + 1) << fdi << " point " << k;
    }
}

// There are several buttons whose name starts this way; the visible one belongs to the step being
// shown. Null means that none is visible, for instance while another tab is in front.
QPushButton* MainWindowSegmentationTabTest::NextButton() const
{
    for (auto* button : Tab()->findChildren<QPushButton*>())
        if (button->objectName().startsWith(QLatin1String("NextStepButton")) && button->isVisible())
            return button;
    return nullptr;
}

void MainWindowSegmentationTabTest::ClickNext()
{
    QPushButton* next = NextButton();
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(next->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    QApplication::processEvents();
    // The buttons are checked after each step, because the page that comes up may have other texts
    // and other widths than the one just left.
    ExpectStepButtonsWhole();
}

void MainWindowSegmentationTabTest::ExpectStepButtonsWhole() const
{
    for (auto* button : Tab()->findChildren<QPushButton*>()) {
        const QString name = button->objectName();
        if (!button->isVisible()
            || !(name == QLatin1String("PreviousButton") || name == QLatin1String("CancelButton")
                || name.startsWith(QLatin1String("NextStepButton"))))
            continue;
        // Goes up through the widgets between the button and the tab, as any of them can cut it
        // off at the side. Only the width is compared; the tab itself is not, since the loop ends
        // there.
        for (QWidget* around = button->parentWidget(); around && around != Tab(); around = around->parentWidget()) {
            const int left = button->mapTo(around, QPoint(0, 0)).x();
            EXPECT_TRUE(left >= 0 && left + button->width() <= around->width())
                << name.toStdString() << " (" << button->text().toStdString() << ") reaches from " << left << " to "
                << left + button->width() << " in a " << around->metaObject()->className() << " "
                << around->width() << " wide";
        }
    }
}

void MainWindowSegmentationTabTest::ChooseTooth(int fdi)
{
    auto* edit = Tab()->findChild<QWidget*>(QStringLiteral("ToothEdit%1").arg(fdi));
    ASSERT_NE(edit, nullptr) << fdi;
    ASSERT_TRUE(edit->isVisible() && edit->isEnabled()) << fdi;
    ASSERT_TRUE(ShowWindow());
    QTest::mouseClick(edit, Qt::LeftButton);
    // The click only asks for the tooth; the points go to the one in the scene's parameters. Going
    // on before that has changed would put the first points on the tooth chosen before.
    ZelkTest::WaitForEffect([&] { return ParametersOf(Model()).GetParameters().currentContourTooth == GeneratedToothIndex(fdi); });
    ASSERT_EQ(ParametersOf(Model()).GetParameters().currentContourTooth, GeneratedToothIndex(fdi)) << "the tooth chosen takes the points";
}

std::vector<int> MainWindowSegmentationTabTest::CutTeeth() const
{
    std::vector<int> teeth;
    // The cast leaves out scene items that are no geometry objects, and the type test leaves out
    // jaws and gingivas. The tooth's number is in the second byte of the type: 0x12900 divided by
    // 256 is 0x129, and the remainder by 256 is 0x29, which is 41.
    for (Zelk::Geometry::Moveable* item : ItemsOf(Model()).GetObjects())
        if (const auto* object = dynamic_cast<const Zelk::Geometry::GeometryObject*>(item);
            object && Zelk::Geometry::GeometryObjectTypes::IsToothType(object->GetType()))
            teeth.push_back(static_cast<int>(object->GetType() / 256 % 256));
    // Sorted, so that a test can compare with a plain list, whatever order the scene keeps its
    // objects in.
    std::sort(teeth.begin(), teeth.end());
    return teeth;
}

// A snapshot of type and face count for each geometry object, sorted so that two of them can be
// compared directly. A cut that was taken back must give the same list as before it.
std::vector<std::pair<int, unsigned>> MainWindowSegmentationTabTest::ObjectFaces() const
{
    std::vector<std::pair<int, unsigned>> objects;
    for (Zelk::Geometry::Moveable* item : ItemsOf(Model()).GetObjects())
        if (auto* object = dynamic_cast<Zelk::Geometry::GeometryObject*>(item))
            objects.emplace_back(object->GetType(), object->GetFaceCount());
    std::sort(objects.begin(), objects.end());
    return objects;
}

// The colours are handed out in turn from a state kept between calls. This draws them until grey
// has just been given, so that the next object gets the colour after it. It stops after 21 draws
// at the latest, without a message, if grey doesn't come up.
void MainWindowSegmentationTabTest::CycleToAlikeColours()
{
    const unsigned grey = 0x808080u;
    std::wstring name;
    int calls = 0;
    while (Zelk::Utils::GetNextObjectColor(name) != grey && ++calls < 21)
        continue;
}

// Gives the jaws a gold and a blue whose hues lie about 180 degrees apart, far beyond the 40 that
// ExpectOnlyJawDrawn asks for. Both jaws must have been imported, and the study is told of the
// change so that the views can follow.
void MainWindowSegmentationTabTest::TellJawsApart()
{
    ItemsOf(Model()).GetGeometryObjectOfType(0)->SetColor(Zelk::Geometry::Color(0.9f, 0.7f, 0.1f, 1.0f));
    ItemsOf(Model()).GetGeometryObjectOfType(0x10000)->SetColor(Zelk::Geometry::Color(0.2f, 0.4f, 0.95f, 1.0f));
    m_window->GetStudy()->GeometryChanged();
}

// Runs a manual segmentation of 11, 16 and 41 and returns at the step whose full text is given in
// last; a text that matches none runs on to step 7. boxes is a reference to the caller's list, so
// a failure shows the messages that came up during the run. before, if given, receives the objects
// as they were ahead of the first point.
void MainWindowSegmentationTabTest::SegmentThreeCrownsToTheLastStep(const QStringList& boxes, std::vector<std::pair<int, unsigned>>* before,
    const char* last)
{
    ASSERT_TRUE(ShowWindow());
    m_modeButton = "ManualModeButton";
    ImportCrownedJaws();
    if (m_cast.base > 0.0 || m_jawsApart)
        TellJawsApart();
    Press("Setup");
    ASSERT_EQ(StepText(), QStringLiteral("Step 1: Select points on upper teeth"));
    if (before)
        *before = ObjectFaces();
    for (int fdi : { 11, 16 }) {
        ASSERT_NO_FATAL_FAILURE(ChooseTooth(fdi));
        ASSERT_NO_FATAL_FAILURE(PickAroundCrown(true, fdi));
    }
    ClickNext();
    ASSERT_NO_FATAL_FAILURE(ChooseTooth(41));
    ASSERT_NO_FATAL_FAILURE(PickAroundCrown(false, 41));
    // The window must name each of these steps in turn. A step that was skipped, or one a message
    // box held up, fails at its own name and not at some later check.
    for (const char* step : { "Step 3: Check contours on upper teeth", "Step 4: Check contours on lower teeth",
             "Step 5: Check cones on upper teeth", "Step 6: Check cones on lower teeth", "Step 7: Finalize" }) {
        ASSERT_NO_FATAL_FAILURE(ClickNext());
        ZelkTest::WaitForEffect([&] { return StepText() == QLatin1String(step); });
        ASSERT_EQ(StepText(), QLatin1String(step)) << boxes.join('\n').toStdString();
        if (std::string(step) == last)
            return;
    }
}

// Expects a run on the bite that stands one click before the last step. It makes that click,
// checks the bodies cut and finishes the run, then compares the rows of the objects tab.
void MainWindowSegmentationTabTest::ExpectBiteTeethCut(const BoxReader& boxes)
{
    // The cut crowns keep their jaw's colour, the gingivas take another.
    const JawLook upperCrowns = LookOf(true), lowerCrowns = LookOf(false);
    // The two looks above are read before this click, because the cut gives the remaining jaw
    // objects another colour and the crowns could no longer be told by it afterwards.
    ASSERT_NO_FATAL_FAILURE(ClickNext());
    ZelkTest::WaitForEffect([&] { return StepText() == QLatin1String("Step 7: Finalize"); });
    ASSERT_EQ(StepText(), QStringLiteral("Step 7: Finalize")) << boxes.texts.join('\n').toStdString();
    ASSERT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
    // The last step shows both jaws again, in every view of the layout and on the display: the
    // upper 11 and the lower 41 face the eye together.
    for (Zelk::Components::GLWidget* view : ShownViews()) {
        const auto drawsBoth = [&] {
            const QImage image = OnScreen(view);
            return view->GetCameraState().upperJawShown && view->GetCameraState().lowerJawShown
                && PixelsLike(image, upperCrowns) > 5 && PixelsLike(image, lowerCrowns) > 5;
        };
        ZelkTest::WaitForEffect(drawsBoth);
        const QImage image = OnScreen(view);
        EXPECT_TRUE(drawsBoth()) << "step 7 draws both jaws (" << PixelsLike(image, upperCrowns)
                                 << " pixels of the upper crown, " << PixelsLike(image, lowerCrowns) << " of the lower)";
    }
    std::vector<int> teeth;
    for (Zelk::Geometry::Moveable* item : ItemsOf(Model()).GetObjects()) {
        const auto* object = dynamic_cast<const Zelk::Geometry::GeometryObject*>(item);
        if (!object)
            continue;
        const int type = object->GetType();
        SCOPED_TRACE(type);
        // The crowns as cut (kept for the way back) are open; the teeth and the gingivas are
        // closed bodies, as the plaster models were.
        if (Zelk::Geometry::GeometryObjectTypes::IsClippedTeethType(type))
            continue;
        if (Zelk::Geometry::GeometryObjectTypes::IsToothType(type)) {
            teeth.push_back(type / 256 % 256);
            EXPECT_GT(object->GetFaceCount(), 500u);
        }
        // Reached by the teeth, the gingivas and whatever else is in the scene apart from the
        // clipped crowns. An open edge or a face turned the wrong way fails with the object's type
        // in the trace.
        EXPECT_TRUE(GeometryObjectTest::IsClosedAndOriented(*object));
    }
    std::sort(teeth.begin(), teeth.end());
    EXPECT_EQ(teeth, (std::vector<int> { 11, 16, 41 })) << "each crown picked round is an object of its own";
    EXPECT_NE(ItemsOf(Model()).GetGeometryObjectOfType(0x700), nullptr) << "the upper gingiva";
    EXPECT_NE(ItemsOf(Model()).GetGeometryObjectOfType(0x10700), nullptr) << "the lower gingiva";
    ASSERT_EQ(NextButton()->text(), QStringLiteral("Finish"));
    KeepShot(QStringLiteral("bite-Dark-step7"));
    ClickNext();
    ZelkTest::WaitForEffect([&] { return Tab()->findChild<QToolBox*>(QStringLiteral("SetupToolBox"))->isVisible(); });
    EXPECT_TRUE(Tab()->findChild<QToolBox*>(QStringLiteral("SetupToolBox"))->isVisible()) << "the set-up page follows";
    Press("Object 3D");
    QWidget* objects = m_window->GetTab(MainWindow::Objects3DTab);
    ZelkTest::WaitForEffect([&] { return objects->isVisible(); });
    const auto lists = objects->findChildren<QListWidget*>();
    // One list for each jaw, the upper one first. The rows compared below rest on this order as
    // well as on the order of the teeth within a list.
    ASSERT_EQ(lists.size(), 2);
    QStringList rows[2];
    for (int l = 0; l < 2; ++l)
        for (int r = 0; r < lists[l]->count(); ++r)
            if (lists[l]->item(r)->text().startsWith(QLatin1String("Tooth: ")))
                rows[l] << lists[l]->item(r)->text();
    EXPECT_EQ(rows[0], QStringList({ QStringLiteral("Tooth: 11"), QStringLiteral("Tooth: 16") }));
    EXPECT_EQ(rows[1], QStringList({ QStringLiteral("Tooth: 41") }));
    KeepShot(QStringLiteral("bite-Dark-objects"));
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
}

// Gives the crowns the brackets and measurements that let the mode dialog offer the automatic
// mode, so it must run after the import and before the set-up tab is pressed. Teeth in leftOut get
// no bracket. The places come from m_cast, which must be the cast that was imported.
void MainWindowSegmentationTabTest::MeasureCrownsForBrackets(const std::vector<int>& leftOut)
{
    Zelk::Geometry::Geometry& model = Model();
    for (const bool upper : { true, false }) {
        const Zelk::Geometry::GeometryObject* jaw = ItemsOf(model).GetGeometryObjectOfType(upper ? 0 : 0x10000);
        ASSERT_NE(jaw, nullptr);
        // A picked point lies on the face under it.
        const auto onJaw = [jaw](const Zelk::Math::Point& at) {
            Zelk::Math::GeometryObjectPoint point(at.x, at.y, at.z);
            point.objectType = jaw->GetType();
            float nearest = 1e30f;
            // The face is found by its centre: the one whose centre is nearest is taken. Squared
            // distances are enough, as only their order matters. The point itself stays where it
            // was picked and isn't moved onto the face.
            for (unsigned f = 0; f < jaw->GetFaceCount(); ++f) {
                Zelk::Math::Point centre;
                for (unsigned corner : jaw->GetFaces()[f].indices)
                    centre += jaw->GetVertices()[corner].position;
                const Zelk::Math::Point d = centre * (1.0f / 3.0f) - at;
                const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
                if (distance < nearest) {
                    nearest = distance;
                    point.elementIndex = int(f);
                }
            }
            return point;
        };
        for (int fdi : CrownedJaw::ArchOrder(upper)) {
            if (std::find(leftOut.begin(), leftOut.end(), fdi) != leftOut.end())
                continue;
            const int index = GeneratedToothIndex(fdi);
            // The scene takes over the new bracket, so it is fetched again below before the points
            // are added. The pointer stays the scene's and must not be deleted here.
            Zelk::Geometry::AppliancesOf(model).SetToothBracket(index,
                std::make_unique<Zelk::Brackets::ToothBracket>(
                    Zelk::Geometry::BracketsOf(&model), index, 0));
            Zelk::Brackets::ToothBracket* bracket
                = Zelk::Geometry::AppliancesOf(model).GetToothBracket(index);
            const CrownedJaw::BracketPicks picks = CrownedJaw::BracketPicksOf(upper, fdi, m_cast);
            for (const Zelk::Math::Point& end : picks.width)
                bracket->AddReferencePoint(onJaw(end));
            for (const Zelk::Math::Point& point : picks.measurement)
                bracket->AddMeasurementPoint(onJaw(point), nullptr);
            ASSERT_TRUE(bracket->HasAllReferencePoints() && bracket->IsToothMeasured()) << fdi;
        }
    }
    // Sent once after all the brackets, so the window brings itself up to date a single time and
    // sees only finished measurements.
    m_window->GetStudy()->ComponentsChanged();
}

// The order matters: the crowns are measured first, so that the dialog brought up by the set-up
// tab can offer the automatic mode. The run then begins at step 3, as the contours are found and
// no points have to be picked in steps 1 and 2.
void MainWindowSegmentationTabTest::StartAutomaticSegmentation(const BoxReader& boxes)
{
    m_modeButton = "AutomaticModeButton";
    ImportCrownedJaws();
    ASSERT_NO_FATAL_FAILURE(MeasureCrownsForBrackets());
    Press("Setup");
    ASSERT_EQ(m_modeDialogs, 1);
    ASSERT_TRUE(m_automaticOffered) << "measured teeth with their brackets can be found";
    ZelkTest::WaitForEffect([&] { return StepText() == QLatin1String("Step 3: Check contours on upper teeth"); });
    ASSERT_EQ(StepText(), QStringLiteral("Step 3: Check contours on upper teeth"))
        << boxes.texts.join('\n').toStdString();
}

void MainWindowSegmentationTabTest::ExpectSetupNameAboveTheSlider(std::initializer_list<QSize> sizes)
{
    const auto isNameRed = [](QRgb p) { return qRed(p) > 150 && qGreen(p) < 80 && qBlue(p) < 80; };
    for (const auto& [layout, name] : { std::pair { MainWindow::Action::OneView, "one" }, std::pair { MainWindow::Action::SixView, "six" } }) {
        Trigger(layout);
        for (const QSize& size : sizes) {
            SCOPED_TRACE(testing::Message() << name << " view(s), " << size.width() << " x " << size.height());
            m_window->resize(size);
            ZelkTest::WaitForEffect([&] { return m_window->size() == size; });
            ASSERT_EQ(m_window->size(), size);
            QApplication::processEvents();
            for (Zelk::Components::GLWidget* view : ShownViews()) {
                const Zelk::Components::Slider* slider = view->GetSetupSlider();
                // The slider has settled when 25 pixels are left beneath it. A resize reaches the
                // views a little later, and a picture taken earlier could show the slider where
                // the old size had it.
                ZelkTest::WaitForEffect([&] { return slider->isVisible() && slider->y() + slider->height() + 25 == view->height(); });
                ASSERT_TRUE(slider->isVisible());
                view->repaint();
                const QImage image = OnScreen(view);
                const QRect bar = slider->geometry();
                // The foot of the view: from well above the slider to the bottom edge, the frame's
                // pixels at the sides left out.
                int above = 0, beside = 0, right = 0;
                // Red above the slider's top edge goes to one count, red from that edge downwards
                // to the other. With the slider's top at 600, rows 560 to 599 are above and 600
                // onwards are beside. The first must have some red and the second none.
                for (int y = std::max(0, bar.top() - 40); y < image.height() - 3; ++y)
                    for (int x = 3; x < image.width() - 3; ++x)
                        if (isNameRed(image.pixel(x, y)))
                            ++(y < bar.top() ? above : beside);
                // A name cut off at the pane's right edge leaves its red in the last columns the
                // user sees of it: a pane squeezed below its least width shows only its left part.
                const int shown = view->visibleRegion().boundingRect().right() + 1;
                // Looks at the last four columns the user can see, above the slider only. Red
                // there means that the name runs on past the edge.
                for (int y = std::max(0, bar.top() - 40); y < bar.top(); ++y)
                    for (int x = std::max(0, shown - 4); x < shown; ++x)
                        right += isNameRed(image.pixel(x, y)) ? 1 : 0;
                KeepShot(QStringLiteral("setup-name-%1-%2x%3").arg(QLatin1String(name)).arg(size.width()).arg(size.height()));
                EXPECT_GT(above, 20) << "the name drawn above the slider";
                EXPECT_EQ(beside, 0) << "none of it at the slider's height or below";
                EXPECT_EQ(right, 0) << "the name runs past the pane's right edge, " << shown << " of its " << view->width() << " pixels shown";
            }
        }
    }
}

void MainWindowSegmentationTabTest::KeepShot(const QString& name) const
{
    // Without a folder in this variable no picture is kept and nothing is drawn or grabbed, so an
    // ordinary run loses no time here.
    const QString folder = qEnvironmentVariable("ZELK_TEST_SHOTS");
    if (folder.isEmpty())
        return;
    // A round of clicks whose effects come at once never turns the event loop: the window paints
    // what it holds first, or the picture shows the screen as it was before the round.
    QCoreApplication::processEvents();
    ZelkTest::GrabFromScreen(m_window.get()).save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void MainWindowSegmentationTabTest::KeepFile(const QString& path, const QString& name)
{
    const QString folder = qEnvironmentVariable("ZELK_TEST_SHOTS");
    if (folder.isEmpty())
        return;
    // QFile::copy doesn't write over a file that exists, so one left from an earlier run has to go
    // first, or the old file would stay under the new name.
    QFile::remove(folder + QLatin1Char('/') + name);
    QFile::copy(path, folder + QLatin1Char('/') + name);
}

void MainWindowSegmentationTabTest::OpenBiteLabFile(const ModelFileFixtures::BiteCase& bite)
{
    ASSERT_TRUE(ShowWindow());
    const QString path = m_dir.FilePath(QStringLiteral("bite.qvr"));
    ASSERT_TRUE(ModelFileFixtures::WriteLabModelFile(path, bite));
    m_dialogs.nextFile = path;
    QAction* open = m_window->GetLoadZELKFileAction();
    ASSERT_TRUE(open->isEnabled());
    open->trigger();
    ZelkTest::WaitForEffect([this] { return m_window->GetStudy() != nullptr; });
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    ASSERT_NE(m_window->GetStudy(), nullptr);
    // From here on the picking helpers compute the crowns' feet for the bite. It is set last, so
    // after a failed opening the fixture keeps the cast it had.
    m_cast = CrownedJaw::kBite;
}

void MainWindowSegmentationTabTest::OpenTheLabBiteForTheArchLayouts()
{
    ASSERT_NO_FATAL_FAILURE(OpenBiteLabFile(ModelFileFixtures::BiteCase {}));
    Press("Setup");
    ASSERT_NE(Tab(), nullptr);
    // The tab must be visible before the tick box is clicked, as the click is made on the page the
    // user sees.
    ZelkTest::WaitForEffect([this] { return Tab()->isVisible(); });
    ASSERT_TRUE(Tab()->isVisible());
    ASSERT_NE(ClickOnTab<QCheckBox>("ShowCurvesCheckBox"), nullptr);
}
