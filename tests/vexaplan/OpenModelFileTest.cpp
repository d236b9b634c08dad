/*
 * Model files are written to a temporary folder, opened through the File menu action with a fake
 * file dialog, and judged by the resulting study, the recorded error boxes and the pixels of the
 * active view. ProjectSceneBox computes where the model should appear, and IsCubeColour tells
 * whether a pixel there belongs to the red fixture cube. The tests cover good files, damaged or
 * unreadable ones that must leave the open case alone, a cancelled choice, and the camera under
 * drag, wheel and reset.
 */
#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "ModelFileFixtures.h"

#include "mainwindow/MainWindow.h"

#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/studies/Study.h"

#include "support/SpecialFiles.h"
#include "support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using Vexa::MainWindow;
using Zelk::Components::GLWidget;

namespace {

struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Where the scene's bounding box lands in the view's image (pixels, y down).
PixelRect ProjectSceneBox(const GLWidget& view, const QImage& image)
{
    Zelk::Geometry::Geometry* scene = view.GetGeometry();
    int count = 0;
    const Zelk::Math::BoundingBox box
        = ItemsOf(*scene).GetVisibleBoundingBoxOfTypeRange(0, 0xFFFFFFFEu, count, Zelk::Math::Matrix());
    // All eight corners are needed: once the camera has turned the box, any of them may be the
    // outermost.
    Zelk::Math::Point corners[8];
    box.GetCorners(corners);
    Zelk::Math::Matrix matrix;
    view.GetViewMatrix(matrix, true, true, true);
    // The limits start beyond any expected coordinate and inverted, so the first corner replaces
    // all four.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (Zelk::Math::Point p : corners) {
        p.Transform(matrix);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // View coordinates from -1 to 1 become pixels: in an image 900 wide, x = 0 gives 450 and x = 1
    // gives 900.
    const auto toX = [&](float x) { return int((x + 1.0f) * 0.5f * image.width()); };
    // Here the axis is flipped, as image rows count downwards: y = 1 gives row 0.
    const auto toY = [&](float y) { return int((1.0f - y) * 0.5f * image.height()); };
    // Because of that flip the largest y supplies the top edge and the smallest the bottom.
    return { toX(minX), toY(maxY), toX(maxX), toY(minY) };
}

// Both an absolute and a relative limit apply: (200, 60, 60) passes, white fails as red is not
// twice green, and (80, 0, 0) fails as too dark.
bool IsCubeColour(QRgb pixel)
{
    // The fixture cube is red; lighting may darken it but keeps red well above green and blue.
    return qRed(pixel) > 90 && qRed(pixel) > 2 * qGreen(pixel) && qRed(pixel) > 2 * qBlue(pixel);
}

class OpenModelFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.IsValid());
        m_window = std::make_unique<MainWindow>();
        m_window->resize(900, 760);
        ASSERT_TRUE(ZelkTest::ShowActive(m_window.get()));
    }
    // The window goes first, while the dialogs and the folder it may still use exist.
    void TearDown() override { m_window.reset(); }

    // The active view of the layout on screen.
    GLWidget* ShownView() const
    {
        // Null when there is no layout on screen; the tests check the result before they use it.
        return m_window->GetCurrentLayout() ? m_window->GetCurrentLayout()->GetViewState().activeGLWidget : nullptr;
    }
    void OpenFromFileMenu(const QString& path)
    {
        // The fake dialog answers with this path, so it is set before the action asks for a file.
        // An empty path stands for a cancelled dialog.
        m_dialogs.nextFile = path;
        m_window->GetLoadZELKFileAction()->trigger();
        QCoreApplication::processEvents();
    }
    // The cube covers the middle of the projected box and nothing covers the far corner.
    void ExpectCubeDrawnWhereItsBoxProjects()
    {
        GLWidget* view = ShownView();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->GetGeometry(), nullptr);
        // The box is projected with the view's current camera and scaled to the image's size, so
        // the view must have stopped resizing before either is taken.
        ModelFileFixtures::WaitForSteadySize(*view);
        const QImage image = view->ScreenShot();
        ASSERT_FALSE(image.isNull());
        // The variable's value is used as a plain prefix: "/tmp/shot" gives /tmp/shot0.png, then
        // /tmp/shot1.png. A folder therefore needs its closing slash.
        if (!qEnvironmentVariableIsEmpty("ZELK_KEEP_SCREENSHOTS"))
            image.save(QString::fromLocal8Bit(qgetenv("ZELK_KEEP_SCREENSHOTS")) + QString::number(m_shots++) + QStringLiteral(".png"));
        // An empty or inverted rectangle would make the samples below meaningless, so both extents
        // are asserted first.
        const PixelRect rect = ProjectSceneBox(*view, image);
        ASSERT_LT(rect.left, rect.right);
        ASSERT_LT(rect.top, rect.bottom);
        // The six-view start layout frames the model smaller than a single view would.
        EXPECT_GT(rect.right - rect.left, image.width() / 6) << "the camera fits the model";
        const int cx = (rect.left + rect.right) / 2, cy = (rect.top + rect.bottom) / 2;
        // Nine samples cover the middle third of the rectangle: with left 300 and right 600, x
        // takes 400, 450 and 500. The outer parts are left out, since a turned cube does not fill
        // the rectangle around its box.
        const int dx = (rect.right - rect.left) / 6, dy = (rect.bottom - rect.top) / 6;
        for (int x : { cx - dx, cx, cx + dx })
            for (int y : { cy - dy, cy, cy + dy })
                EXPECT_TRUE(IsCubeColour(image.pixel(x, y))) << x << "," << y << " "
                                                             << QColor(image.pixel(x, y)).name().toStdString();
        // A pixel near the corner must not be red, or a view filled with red would pass the
        // samples above.
        EXPECT_FALSE(IsCubeColour(image.pixel(2, 2)));
        EXPECT_FALSE(m_window->GetProgressDialog()->isVisible());
    }

    // Members are destroyed in reverse order, so the window would go before the dialogs and the
    // folder even without TearDown.
    ZelkTest::TempDir m_dir;
    FakeUserDialogs m_dialogs;
    std::unique_ptr<MainWindow> m_window;
    int m_shots = 0;
};

} // namespace

TEST_F(OpenModelFileTest, StudyAndLaboratoryFilesOpenFromTheFileMenu)
{
    struct Row {
        const char* name;
        const char* file;
        bool (*write)(const QString&, const ModelFileFixtures::Cube&);
    };
    const Row rows[] = {
        { "study file", "case.vexa", &ModelFileFixtures::WriteStudyFile },
        { "laboratory model file", "case.qvr", &ModelFileFixtures::WriteLabModelFile },
    };
    // Both rows use the same window, so the second file also has to replace the study opened by
    // the first.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = m_dir.FilePath(QLatin1String(row.file));
        ASSERT_TRUE(row.write(path, ModelFileFixtures::Cube()));
        OpenFromFileMenu(path);
        EXPECT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join(QLatin1Char('\n')).toStdString();
        ASSERT_NE(m_window->GetStudy(), nullptr);
        EXPECT_EQ(m_window->GetStudy()->GetSourcePath(), path.toStdWString());
        // The title names the file up to its first dot.
        EXPECT_TRUE(m_window->windowTitle().endsWith(QStringLiteral(" case")));
        ExpectCubeDrawnWhereItsBoxProjects();
    }
    // value(0) yields an empty string if no dialog was asked for, which fails the comparison
    // instead of reading past the list.
    EXPECT_EQ(m_dialogs.captions.value(0), QStringLiteral("Open model file"));
    EXPECT_TRUE(m_dialogs.filters.value(0).contains(QLatin1String("*.qvr")));
}

TEST_F(OpenModelFileTest, TruncatedFileShowsTheErrorAndKeepsThePreviousStudy)
{
    const QString good = m_dir.FilePath(QStringLiteral("good.qvr"));
    ASSERT_TRUE(ModelFileFixtures::WriteLabModelFile(good, ModelFileFixtures::Cube()));
    OpenFromFileMenu(good);
    // The address serves as the study's identity: finding it unchanged after a failed load shows
    // that the study was not replaced.
    Zelk::Studies::Study* previous = m_window->GetStudy();
    ASSERT_NE(previous, nullptr);

    struct Row {
        const char* name;
        const char* source;
        qint64 bytes;
    };
    const QString study = m_dir.FilePath(QStringLiteral("good.vexa"));
    ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(study, ModelFileFixtures::Cube()));
    const Row rows[] = {
        { "laboratory file cut inside its mesh", "good.qvr", 40 },
        { "laboratory file cut inside its header", "good.qvr", 2 },
        { "study file cut in its middle", "good.vexa", -1 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_dialogs.criticals.clear();
        // The copy is called cut.qvr whatever its source, so the last row offers study data under
        // the laboratory extension.
        const QString cut = m_dir.FilePath(QStringLiteral("cut.qvr"));
        const QString source = m_dir.FilePath(QLatin1String(row.source));
        // A negative count means half of the source, worked out at run time: a file of 1000 bytes
        // is cut to 500. The other rows give their length directly.
        const qint64 bytes = row.bytes >= 0 ? row.bytes : QFileInfo(source).size() / 2;
        ASSERT_TRUE(ModelFileFixtures::WriteTruncatedCopy(source, cut, bytes));
        OpenFromFileMenu(cut);
        ASSERT_EQ(m_dialogs.criticals.size(), 1);
        EXPECT_TRUE(m_dialogs.criticals[0].startsWith(
            QStringLiteral("Loading error / Error during loading model file\n") + cut + QStringLiteral(": ")))
            << m_dialogs.criticals[0].toStdString();
        EXPECT_EQ(m_window->GetStudy(), previous);
        EXPECT_FALSE(m_window->GetProgressDialog()->isVisible());
    }
    // After all the failures the first model must still be drawn, not merely still be held by the
    // window.
    ExpectCubeDrawnWhereItsBoxProjects();
}

// Each file the readers cannot take gives one box that names the file and the reason on its second
// line; the open case stays, unchanged and not marked modified.
TEST_F(OpenModelFileTest, UnreadableFilesAreNamedWithTheReasonAndKeepTheCase)
{
    const QString good = m_dir.FilePath(QStringLiteral("good.vexa"));
    ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(good, ModelFileFixtures::Cube()));
    OpenFromFileMenu(good);
    Zelk::Studies::Study* previous = m_window->GetStudy();
    ASSERT_NE(previous, nullptr);
    // The modified mark, title and model count are taken as a baseline, and each row below is
    // compared with it.
    ASSERT_FALSE(previous->IsModified());
    const QString title = m_window->windowTitle();
    const std::size_t models = previous->GetGeometryCount();

    const QString locked = m_dir.FilePath(QStringLiteral("locked.vexa"));
    ASSERT_TRUE(QFile::copy(good, locked));
    // The copy is complete and valid, so the missing read permission is the one reason left for
    // refusing it.
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    const QString cut = m_dir.FilePath(QStringLiteral("cut.vexa"));
    ASSERT_TRUE(ModelFileFixtures::WriteTruncatedCopy(good, cut, QFileInfo(good).size() / 2));
    const QString empty = m_dir.FilePath(QStringLiteral("empty.vexa"));
    ASSERT_TRUE(ModelFileFixtures::WriteTruncatedCopy(good, empty, 0));
    const QString folder = m_dir.FilePath(QStringLiteral("folder.vexa"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString pipe = m_dir.FilePath(QStringLiteral("pipe.vexa"));
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a reader
    // has to recognise it by its kind before opening it.
    ASSERT_TRUE(ZelkTest::MakeFifo(pipe));
    const QString socket = m_dir.FilePath(QStringLiteral("socket.vexa"));
    ASSERT_TRUE(ZelkTest::MakeSocket(socket));
    const QString text = m_dir.FilePath(QStringLiteral("notes.vexa"));
    {
        // The block ends the file object's life, which closes it and puts the text on disk before
        // the window reads it.
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Notes on the case: not a model at all.\n");
    }
    struct Row {
        const char* name;
        QString path;
        QString reason;
    };
    const Row rows[] = {
        { "missing", m_dir.FilePath(QStringLiteral("gone.vexa")), QStringLiteral("the file does not exist") },
        { "no permission", locked, QStringLiteral("no permission to read the file") },
        { "empty", empty, QStringLiteral("the file is empty") },
        { "truncated", cut, QStringLiteral("cut short or damaged at chunk 0x") },
        { "folder", folder, QStringLiteral("it is a folder, not a file") },
        { "pipe", pipe, QStringLiteral("it is not a file") },
        { "socket", socket, QStringLiteral("it is not a file") },
        { "device", ZelkTest::DeviceFile(), QStringLiteral("it is not a file") },
        { "wrong kind", text, QStringLiteral("not a study file, nor a laboratory model file that could be read") },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared on each pass, so the count of one below belongs to this row alone.
        m_dialogs.criticals.clear();
        OpenFromFileMenu(row.path);
        ASSERT_EQ(m_dialogs.criticals.size(), 1);
        // The expected text is a beginning, not the whole message: in the "truncated" row it stops
        // at "0x", where the chunk's number follows.
        const QString expected = QStringLiteral("Loading error / Error during loading model file\n") + row.path
            + QStringLiteral(": ") + row.reason;
        EXPECT_TRUE(m_dialogs.criticals[0].startsWith(expected)) << m_dialogs.criticals[0].toStdString();
        EXPECT_EQ(m_window->GetStudy(), previous);
        EXPECT_FALSE(previous->IsModified());
        EXPECT_EQ(previous->GetGeometryCount(), models);
        EXPECT_EQ(m_window->windowTitle(), title);
        EXPECT_FALSE(m_window->GetProgressDialog()->isVisible());
    }
}

TEST_F(OpenModelFileTest, CancelledFileChoiceOpensNothing)
{
    // A cancelled choice is not an error: no study appears and no box is shown.
    OpenFromFileMenu(QString());
    EXPECT_EQ(m_window->GetStudy(), nullptr);
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());
}

TEST_F(OpenModelFileTest, LeftDragTurnsTheCameraOneDegreePerPixel)
{
    const QString path = m_dir.FilePath(QStringLiteral("case.qvr"));
    ASSERT_TRUE(ModelFileFixtures::WriteLabModelFile(path, ModelFileFixtures::Cube()));
    OpenFromFileMenu(path);
    GLWidget* view = ShownView();
    ASSERT_NE(view, nullptr);
    // A copy, not a reference, because the drag is about to change the camera's rotation.
    const Zelk::Math::Matrix before = view->GetCameraState().rotation;
    const QPoint start(view->width() / 2, view->height() / 2);
    const QPoint end = start + QPoint(10, 0);
    QMouseEvent press(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // A move event carries no button of its own, only the set of buttons held down, and that set
    // is what marks it as a drag.
    QMouseEvent move(QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers at once, so the camera can be read after the release without running the
    // event loop.
    QApplication::sendEvent(view, &press);
    QApplication::sendEvent(view, &move);
    QApplication::sendEvent(view, &release);

    // A horizontal drag of 10 pixels turns the scene by 10 degrees about the screen's vertical axis.
    Zelk::Math::Matrix expected;
    // The turn is put down first and the old rotation multiplied into it, which keeps the turn
    // about the screen's axis whatever way the model faced. Ten pixels to the right give -10
    // degrees.
    expected.RotateY(-10.0f);
    expected.Multiply(before);
    const Zelk::Math::Matrix& after = view->GetCameraState().rotation;
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(after[i], expected[i], 1e-5) << i;
}

// The one view fits each case opened, whatever the user zoomed to on the case before.
TEST_F(OpenModelFileTest, OneViewFitsTheNewCaseInsteadOfKeepingTheOldZoom)
{
    QAction* oneView = m_window->findChild<QAction*>(QStringLiteral("One view"));
    ASSERT_NE(oneView, nullptr);
    // An ASSERT inside a lambda leaves only the lambda, so the callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    const auto showOneView = [this, oneView] {
        ASSERT_TRUE(oneView->isEnabled());
        oneView->trigger();
        ZelkTest::WaitForEffect([this] { return ShownView() && ShownView()->isVisible(); });
        ASSERT_NE(ShownView(), nullptr);
        ModelFileFixtures::WaitForSteadySize(*ShownView());
    };
    // The cube takes a good part of the view and leaves its corner free.
    const auto expectFitted = [this](const char* when) {
        GLWidget* view = ShownView();
        const QImage image = view->ScreenShot();
        ASSERT_FALSE(image.isNull());
        const PixelRect rect = ProjectSceneBox(*view, image);
        // The longer side of the box is measured against the shorter side of the image: at 900 by
        // 760 it must exceed 253 pixels.
        EXPECT_GT(std::max(rect.right - rect.left, rect.bottom - rect.top), std::min(image.width(), image.height()) / 3) << when;
        EXPECT_FALSE(IsCubeColour(image.pixel(2, 2))) << when;
    };

    ModelFileFixtures::Cube small;
    small.half = 5.0f;
    const QString first = m_dir.FilePath(QStringLiteral("small.vexa"));
    ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(first, small));
    OpenFromFileMenu(first);
    ASSERT_NO_FATAL_FAILURE(showOneView());
    expectFitted("the first case");
    // The user zooms in on it with the wheel.
    GLWidget* view = ShownView();
    const float fitted = view->GetCameraState().zoom;
    const QPoint centre(view->width() / 2, view->height() / 2);
    for (int step = 0; step < 5; ++step) {
        // An angle delta of 120 is one notch of an ordinary wheel, so the loop turns it by five
        // notches.
        QWheelEvent wheel(centre, view->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
    }
    // Without a real change of zoom here, the second case could not show that the old zoom was
    // dropped.
    ASSERT_NE(view->GetCameraState().zoom, fitted);

    // This cube is eight times as large as the first and lies off the origin, so neither the old
    // zoom nor the old centre would suit it.
    ModelFileFixtures::Cube large;
    large.half = 40.0f;
    large.centre = Zelk::Math::Point(30.0f, 0.0f, 0.0f);
    const QString second = m_dir.FilePath(QStringLiteral("large.vexa"));
    ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(second, large));
    OpenFromFileMenu(second);
    ASSERT_NE(m_window->GetStudy(), nullptr);
    ASSERT_NO_FATAL_FAILURE(showOneView());
    expectFitted("the second case");
    // As the view's own reset frames it.
    const float shown = ShownView()->GetCameraState().zoom;
    QAction* reset = m_window->findChild<QAction*>(QStringLiteral("Reset view"));
    ASSERT_NE(reset, nullptr);
    ASSERT_TRUE(reset->isEnabled());
    reset->trigger();
    QCoreApplication::processEvents();
    EXPECT_NEAR(shown, ShownView()->GetCameraState().zoom, 1e-3);
}
