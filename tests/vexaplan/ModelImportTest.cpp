// The File menu's model imports end to end: the file and options dialogs (answered by the test),
// the load thread, the object in the 3D view, saving and reopening, the jaws and the failures.
#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/SpecialFiles.h"

#include "mainwindow/MainWindow.h"

#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/controls/ListWidget.h"
#include "zelk/components/tabs/objects/Objects3DTabWidget.h"
#include "zelk/components/window/STLImportDialog.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/importers/ImportOptions.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/studies/Study.h"

#include "support/GlibBookmarks.h"
#include "support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProgressDialog>
#include <QPushButton>
#include <QRectF>
#include <QUrl>
#include <QTimer>
#include <QTranslator>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using Vexa::MainWindow;
using Zelk::Components::GLWidget;
using Zelk::Geometry::GeometryObject;

namespace {

// The two scans differ in face count, 3732 for this one and 1368 for the next, so a test can tell
// from the count alone which file an object came from.
const QString kWuson = QStringLiteral("/usr/share/assimp/models/STL/Wuson.stl");
const QString kSpider = QStringLiteral("/usr/share/assimp/models/STL/Spider_binary.stl");

// Gathers the scene's objects in the scene's own order, leaving out items of other classes and
// objects without faces. The pointers still belong to the scene, so a list gathered before another
// study is opened must be gathered again.
std::vector<const GeometryObject*> MeshObjects(const Zelk::Geometry::Geometry& scene)
{
    std::vector<const GeometryObject*> objects;
    for (auto* item : ItemsOf(scene).GetObjects())
        if (auto* object = dynamic_cast<const GeometryObject*>(item); object && object->GetFaceCount() > 0)
            objects.push_back(object);
    return objects;
}

// Runs the options dialog for real and presses one of its buttons as the user does.
class PressingDialogs : public FakeUserDialogs {
public:
    // Calls the UserDialogs version by name, so the dialog really runs instead of being answered
    // by FakeUserDialogs. That skips the fake's own version, which is why the two records the
    // tests read are kept here by hand.
    bool ExecDialog(QDialog* dialog) override
    {
        ++dialogsRun;
        lastDialog = dialog;
        // Set before the call below, which does not return until the dialog is closed: the timer
        // fires inside the dialog's own event loop. With the dialog as its context, the callback
        // is dropped if the dialog is destroyed first.
        QTimer::singleShot(50, dialog, [this, dialog] {
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text() == press && button->isVisible()) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    // One click ends the dialog, so no further button is looked at.
                    return;
                }
        });
        return Zelk::Components::UserDialogs::ExecDialog(dialog);
    }
    // Must equal the button's text exactly, and be set before the dialog runs. It is read when the
    // timer fires; with no visible match nothing is clicked and the dialog stays open.
    QString press;
};

// Starts each test with a shown window and a new, empty case, and answers its dialogs through
// m_dialogs. Tests set the answers first, call Import, then read both the recorded dialogs and the
// scene.
class ModelImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, but TearDown still runs, with
        // m_window possibly null.
        ASSERT_TRUE(QFile::exists(kWuson)) << "run scripts/install-deps.sh";
        m_window = std::make_unique<MainWindow>();
        m_window->resize(900, 760);
        ASSERT_TRUE(ZelkTest::ShowActive(m_window.get()));
        // Opens the case that Scene() needs: it follows the study pointer without a check.
        m_window->NewModelFileActionTrigered();
        ASSERT_NE(m_window->GetStudy(), nullptr);
    }
    // The window goes while m_dialogs still exists, so anything it asks while closing can still be
    // answered.
    void TearDown() override { m_window.reset(); }

    // Looked up anew on each call, so after a study is opened or a new case started it gives the
    // scene of the current one. A study must be open.
    Zelk::Geometry::Geometry& Scene() const { return *m_window->GetStudy()->GetCurrentGeometry(); }
    // Plays the user's whole path: the file dialog is given this path, the menu action runs, and
    // events still waiting are handled once. Callers read the scene and the recorded messages
    // right after it returns. The options dialog is answered by whatever beforeAccept and
    // acceptDialogs hold at that moment.
    void Import(MainWindow::ModelImportKind kind, const QString& path)
    {
        m_dialogs.nextFile = path;
        m_window->GetModelImportAction(kind)->trigger();
        QCoreApplication::processEvents();
    }
    // Null when there is no layout or the layout has no active view, so callers assert on it
    // before use.
    GLWidget* ActiveView() const
    {
        const Zelk::Components::BaseViewWidget* layout = m_window->GetCurrentLayout();
        return layout ? layout->GetViewState().activeGLWidget : nullptr;
    }
    // Where the shown objects' box lies on the view, in -1..1 across and up.
    QRectF ProjectedBox(const GLWidget& view) const
    {
        // Only an output the call asks for; its value is not used here. The type range below runs
        // from 0 nearly to the end of the 32-bit codes and so takes in both jaws, 0 and 0x10000.
        int count = 0;
        const Zelk::Math::BoundingBox box
            = ItemsOf(Scene()).GetVisibleBoundingBoxOfTypeRange(0, 0xFFFFFFFEu, count, Zelk::Math::Matrix());
        // All eight corners are projected because the view may be turned: any of them can then be
        // the outermost one on the screen, not just the box's minimum and maximum.
        Zelk::Math::Point corners[8];
        box.GetCorners(corners);
        Zelk::Math::Matrix matrix;
        view.GetViewMatrix(matrix, true, true, true);
        // Start values far outside any expected projection, so the first corner replaces all four.
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (Zelk::Math::Point p : corners) {
            p.Transform(matrix);
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        // Y grows upwards in these coordinates, while QRectF calls its smaller y the top. So top()
        // is the lowest edge on the view and bottom() the highest, which the callers must keep in
        // mind.
        return QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
    }
    // The objects' colour where their box projects in the one-view layout.
    void ExpectDrawnInsideItsBox() const
    {
        // Comes before the layout and view are fetched, so that the screenshot and the projected
        // box below are both taken from the view as it stands after the reset.
        m_window->GetAction(MainWindow::Action::ResetView)->trigger();
        ASSERT_NE(m_window->GetCurrentLayout(), nullptr);
        GLWidget* view = ActiveView();
        // A failed ASSERT leaves only this helper; the test that called it goes on with its next
        // line.
        ASSERT_NE(view, nullptr);
        const QImage image = view->ScreenShot();
        ASSERT_FALSE(image.isNull());
        const QRectF projected = ProjectedBox(*view);
        const float minX = projected.left(), maxX = projected.right(), minY = projected.top(), maxY = projected.bottom();
        // Turns -1..1 into pixels: in an image 800 wide, -0.5 becomes 200 and 0.5 becomes 600.
        const int left = int((minX + 1) * 0.5f * image.width()), right = int((maxX + 1) * 0.5f * image.width());
        // Image rows count downwards, so y is flipped and the highest edge gives the top row: in
        // an image 600 high, 0.5 becomes row 150 and -0.5 becomes row 450.
        const int top = int((1 - maxY) * 0.5f * image.height()), bottom = int((1 - minY) * 0.5f * image.height());
        ASSERT_LT(left, right);
        ASSERT_LT(top, bottom);
        // A pixel close to the image's corner stands for the background. The count below holds as
        // long as the model leaves that corner free and the background is of one colour.
        const QRgb background = image.pixel(2, 2);
        // Every second pixel both ways is looked at, within the part of the box that lies on the
        // image. A box of 400 by 300 pixels gives 200 * 150 = 30000 samples, of which more than
        // 1500 must differ from the background. A box wholly off the image leaves both counts at
        // 0, and the check then fails.
        int covered = 0, inside = 0;
        for (int y = std::max(0, top); y < std::min(image.height(), bottom); y += 2)
            for (int x = std::max(0, left); x < std::min(image.width(), right); x += 2, ++inside)
                covered += image.pixel(x, y) != background;
        // The figure fills a part of its box, not all of it.
        EXPECT_GT(covered, inside / 20) << "the model is drawn inside its projected box";
    }
    // The import options answered with a scale that makes the unit-tall models the size of a jaw.
    void ScaleImportsToAJaw()
    {
        // Stays in place for every later options dialog of the test until it is replaced or
        // cleared.
        m_dialogs.beforeAccept = [](QDialog* dialog) {
            auto* options = qobject_cast<Zelk::Components::STLImportDialog*>(dialog);
            // Starts from the dialog's present options, so only the scale changes and the other
            // choices are kept.
            Zelk::Geometry::Importers::ImportOptions chosen = options->GetOptions();
            chosen.scale = 40.0f;
            options->SetOptions(chosen);
        };
    }
    void ExpectNoDialogOpen() const
    {
        // The progress dialog is asked about separately, as a window shown without being modal
        // would not be found by the first check.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_FALSE(m_window->GetProgressDialog()->isVisible());
    }

    // Declared before the window, so it is also destroyed after it.
    FakeUserDialogs m_dialogs;
    std::unique_ptr<MainWindow> m_window;
};

} // namespace

// Follows one STL import from the file dialog to a saved and reopened study, comparing the mesh
// before and after by its face and vertex counts.
TEST_F(ModelImportTest, ImportedModelIsDrawnAndSurvivesSaveAndReopen)
{
    // The model is a unit tall: scaled in the options dialog to the size of a jaw.
    ScaleImportsToAJaw();
    Import(MainWindow::ModelImport, kWuson);
    EXPECT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    // value(0) gives an empty string when no file dialog was opened, so the check fails instead of
    // reading past the list's end.
    EXPECT_EQ(m_dialogs.captions.value(0), QStringLiteral("Import STL file"));
    EXPECT_TRUE(m_dialogs.filters.value(0).contains(QLatin1String("*.stl")));
    EXPECT_EQ(m_dialogs.dialogsRun, 1);
    ExpectNoDialogOpen();
    std::vector<const GeometryObject*> objects = MeshObjects(Scene());
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->GetFaceCount(), 3732u);
    // Copied now, because the object goes with its study when the saved file is opened below. The
    // number is not fixed in advance: only its survival is tested.
    const unsigned vertices = objects[0]->GetVertexCount();

    ExpectDrawnInsideItsBox();

    ZelkTest::TempDir dir;
    const QString saved = dir.FilePath(QStringLiteral("imported.vexa"));
    ASSERT_TRUE(m_window->SaveStudyAs(saved.toStdWString()));
    m_window->OpenStudyFile(saved.toStdWString());
    ASSERT_NE(m_window->GetStudy(), nullptr);
    // The pointers gathered earlier belong to the study that was just replaced.
    objects = MeshObjects(Scene());
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->GetFaceCount(), 3732u);
    EXPECT_EQ(objects[0]->GetVertexCount(), vertices);
}

// The scan the user imported and the study opened from the menu join the desktop's recent files, as
// GLib (the file chooser's reader) finds them there with the program that opened them; a study saved
// under a name does not.
TEST_F(ModelImportTest, AnImportAndAnOpenJoinTheDesktopsRecentFiles)
{
    // The recent files list lives under XDG_DATA_HOME. Pointing it to an empty folder before the
    // import keeps the user's own list out of the test and makes the entry counts exact.
    ZelkTest::TempDir data;
    const QByteArray kept = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.Path()));
    const QString list = data.FilePath(QStringLiteral("recently-used.xbel"));
    ScaleImportsToAJaw();
    Import(MainWindow::ModelImport, kWuson);
    ASSERT_EQ(MeshObjects(Scene()).size(), 1u);
    ZelkTest::TempDir dir;
    // The blank in the name matters: in the list's URL it must appear as %20, which the fully
    // encoded URL below expects.
    const QString saved = dir.FilePath(QStringLiteral("imported case.vexa"));
    ASSERT_TRUE(m_window->SaveStudyAs(saved.toStdWString()));
    // Read after the save and not straight after the import, so that the single entry expected
    // below also shows that saving added none.
    const QStringList afterImport = ZelkTest::GlibBookmarks({ QStringLiteral("describe"), list }).split('\n', Qt::SkipEmptyParts);
    m_dialogs.nextFile = saved;
    // Goes through the menu command, as a user's opening does, and so needs nextFile set by hand:
    // Import handles only the model imports.
    m_window->GetAction(MainWindow::Action::LoadZELKFile)->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(m_window->GetStudy(), nullptr);
    EXPECT_EQ(QString::fromStdWString(m_window->GetStudy()->GetStudyPath()), saved);
    const QStringList afterOpen = ZelkTest::GlibBookmarks({ QStringLiteral("describe"), list }).split('\n', Qt::SkipEmptyParts);
    // Both lists are already read into memory, so the old value can return before they are
    // compared.
    qputenv("XDG_DATA_HOME", kept);

    const QString scanUrl = QUrl::fromLocalFile(kWuson).toString(QUrl::FullyEncoded);
    ASSERT_EQ(afterImport.size(), 1) << afterImport.join('\n').toStdString();
    EXPECT_TRUE(afterImport[0].startsWith(scanUrl + QStringLiteral("|model/stl|Vexa Plan=vexaplan "))) << afterImport[0].toStdString();
    ASSERT_EQ(afterOpen.size(), 2) << afterOpen.join('\n').toStdString();
    // Opening the study adds its own entry after the scan's and leaves the scan's entry as it was.
    EXPECT_EQ(afterOpen[0], afterImport[0]);
    EXPECT_TRUE(afterOpen[1].startsWith(QUrl::fromLocalFile(saved).toString(QUrl::FullyEncoded) + QLatin1Char('|')))
        << afterOpen[1].toStdString();
    EXPECT_TRUE(afterOpen[1].contains(QStringLiteral("|Vexa Plan=vexaplan "))) << afterOpen[1].toStdString();
}

TEST_F(ModelImportTest, PlyAndObjModelsAreDrawnAndSurviveSaveAndReopen)
{
    const QString ply = QStringLiteral("/usr/share/assimp/models/PLY/Wuson.ply");
    const QString obj = QStringLiteral("/usr/share/assimp/models/OBJ/WusonOBJ.obj");
    ScaleImportsToAJaw();
    Import(MainWindow::ModelImport, ply);
    EXPECT_TRUE(m_dialogs.filters.value(0).contains(QLatin1String("*.ply")));
    EXPECT_TRUE(m_dialogs.filters.value(0).contains(QLatin1String("*.obj")));
    ASSERT_EQ(MeshObjects(Scene()).size(), 1u);
    ExpectDrawnInsideItsBox();
    // Beside the first, moved out of its way.
    m_dialogs.beforeAccept = [](QDialog* dialog) {
        // This callback replaces the one from ScaleImportsToAJaw, so it has to set the scale again
        // along with the offset.
        auto* options = qobject_cast<Zelk::Components::STLImportDialog*>(dialog);
        Zelk::Geometry::Importers::ImportOptions chosen = options->GetOptions();
        chosen.scale = 40.0f;
        chosen.offset.x = 60.0f;
        options->SetOptions(chosen);
    };
    Import(MainWindow::ModelImport, obj);
    EXPECT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    ExpectNoDialogOpen();
    std::vector<const GeometryObject*> objects = MeshObjects(Scene());
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]->GetFaceCount(), 3732u);
    EXPECT_EQ(objects[1]->GetFaceCount(), 3732u);
    // Kept separately for each file, as readers of different formats need not arrive at the same
    // number of vertices for the same shape.
    const unsigned plyVertices = objects[0]->GetVertexCount();
    const unsigned objVertices = objects[1]->GetVertexCount();
    ExpectDrawnInsideItsBox();

    ZelkTest::TempDir dir;
    const QString saved = dir.FilePath(QStringLiteral("ply-and-obj.vexa"));
    ASSERT_TRUE(m_window->SaveStudyAs(saved.toStdWString()));
    m_window->OpenStudyFile(saved.toStdWString());
    ASSERT_NE(m_window->GetStudy(), nullptr);
    objects = MeshObjects(Scene());
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]->GetFaceCount(), 3732u);
    // Comparing by position also checks that the two objects keep their order through the file.
    EXPECT_EQ(objects[0]->GetVertexCount(), plyVertices);
    EXPECT_EQ(objects[1]->GetFaceCount(), 3732u);
    EXPECT_EQ(objects[1]->GetVertexCount(), objVertices);
    ExpectDrawnInsideItsBox();
}

TEST_F(ModelImportTest, OptionsDialogKeepsItsChoicesPerCommand)
{
    m_dialogs.beforeAccept = [](QDialog* dialog) {
        auto* options = qobject_cast<Zelk::Components::STLImportDialog*>(dialog);
        // Ends only this callback when it fails, not the test.
        ASSERT_NE(options, nullptr);
        Zelk::Geometry::Importers::ImportOptions chosen = options->GetOptions();
        chosen.scale = 2.0f;
        options->SetOptions(chosen);
    };
    Import(MainWindow::ModelImport, kSpider);
    // The second import accepts the dialog untouched, so the 2.0 found afterwards can only be the
    // remembered choice. The lower jaw's command, never given a scale, must still show 1.0.
    m_dialogs.beforeAccept = nullptr;
    Import(MainWindow::ModelImport, kSpider);
    EXPECT_FLOAT_EQ(m_window->GetModelImportOptionsDialog(MainWindow::ModelImport)->GetOptions().scale, 2.0f);
    Import(MainWindow::MandibleImport, kSpider);
    EXPECT_FLOAT_EQ(m_window->GetModelImportOptionsDialog(MainWindow::MandibleImport)->GetOptions().scale, 1.0f);

    // Boxes the user unticks stay unticked for that command alone, even when the dialog is closed.
    m_dialogs.acceptDialogs = false;
    // Also runs when the dialog is to be closed without accepting; the box checks below rest on
    // that.
    m_dialogs.beforeAccept = [](QDialog* dialog) {
        auto* options = qobject_cast<Zelk::Components::STLImportDialog*>(dialog);
        ASSERT_NE(options, nullptr);
        // A click toggles: centring starts ticked and inverting unticked, so one click on each
        // gives false and true here, while the other command's dialog keeps true and false.
        options->GetCenterCheckBox()->click();
        options->GetInvertCheckBox()->click();
    };
    const std::size_t objects = MeshObjects(Scene()).size();
    Import(MainWindow::MandibleImport, kSpider);
    EXPECT_EQ(MeshObjects(Scene()).size(), objects) << "closed: nothing imported";
    const Zelk::Components::STLImportDialog* mandible = m_window->GetModelImportOptionsDialog(MainWindow::MandibleImport);
    EXPECT_FALSE(mandible->GetCenterGeometry());
    EXPECT_TRUE(mandible->GetInvertGeometry());
    const Zelk::Components::STLImportDialog* model = m_window->GetModelImportOptionsDialog(MainWindow::ModelImport);
    EXPECT_TRUE(model->GetCenterGeometry());
    EXPECT_FALSE(model->GetInvertGeometry());
    EXPECT_DOUBLE_EQ(model->GetScale(), 2.0);
}

TEST_F(ModelImportTest, JawImportsCreateTheJawsAndOneUndoRemovesEach)
{
    // The upper jaw is the object of type 0 and the lower jaw that of type 0x10000. Two different
    // scans are used so that the face counts show which file each jaw came from.
    Import(MainWindow::MaxillaImport, kWuson);
    Import(MainWindow::MandibleImport, kSpider);
    EXPECT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    ASSERT_NE(ItemsOf(Scene()).GetGeometryObjectOfType(0), nullptr);
    ASSERT_NE(ItemsOf(Scene()).GetGeometryObjectOfType(0x10000), nullptr);
    EXPECT_EQ(ItemsOf(Scene()).GetGeometryObjectOfType(0)->GetFaceCount(), 3732u);
    EXPECT_EQ(ItemsOf(Scene()).GetGeometryObjectOfType(0x10000)->GetFaceCount(), 1368u);

    // A second upper jaw asks first; No keeps the one there is.
    m_dialogs.nextAnswer = FakeUserDialogs::Answer::No;
    Import(MainWindow::MaxillaImport, kSpider);
    // Exactly one question in all: the first two imports found their places free and asked
    // nothing.
    EXPECT_EQ(m_dialogs.questions.size(), 1);
    // The refused scan would have brought 1368 faces.
    EXPECT_EQ(ItemsOf(Scene()).GetGeometryObjectOfType(0)->GetFaceCount(), 3732u);

    // Undo takes back the latest import first, so the lower jaw goes before the upper. The refused
    // import must leave no step of its own, or this first undo would not reach the lower jaw.
    m_window->GetAction(MainWindow::Action::Undo)->trigger();
    EXPECT_EQ(ItemsOf(Scene()).GetGeometryObjectOfType(0x10000), nullptr);
    EXPECT_NE(ItemsOf(Scene()).GetGeometryObjectOfType(0), nullptr);
    m_window->GetAction(MainWindow::Action::Undo)->trigger();
    EXPECT_EQ(ItemsOf(Scene()).GetGeometryObjectOfType(0), nullptr);
}

// A file that cannot be read is named with the reason before the options dialog opens, and the
// open case stays as it was.
TEST_F(ModelImportTest, UnreadableFileIsNamedBeforeTheOptionsAreAsked)
{
    ZelkTest::TempDir dir;
    // The file holds bytes, so its refusal must come from the permission and not from being empty.
    const QString locked = dir.WriteFile(QStringLiteral("locked.stl"), QByteArray(300, 'x'));
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    ASSERT_TRUE(QDir(dir.Path()).mkdir(QStringLiteral("folder.stl")));
    // Opening a pipe for reading waits until someone writes to it. The kind of file therefore has
    // to be found out before it is opened, or this row would hang.
    ASSERT_TRUE(ZelkTest::MakeFifo(dir.FilePath(QStringLiteral("pipe.stl"))));
    ASSERT_TRUE(ZelkTest::MakeSocket(dir.FilePath(QStringLiteral("socket.stl"))));
    struct Row {
        const char* name;
        QString path;
        // The exact words expected after the path and a colon.
        const char* reason;
    };
    const Row rows[] = {
        { "missing", dir.FilePath(QStringLiteral("gone.stl")), "the file does not exist" },
        { "no permission", locked, "no permission to read the file" },
        { "empty", dir.WriteFile(QStringLiteral("empty.stl"), QByteArray()), "the file is empty" },
        { "folder", dir.FilePath(QStringLiteral("folder.stl")), "it is a folder, not a file" },
        { "pipe", dir.FilePath(QStringLiteral("pipe.stl")), "it is not a file" },
        { "socket", dir.FilePath(QStringLiteral("socket.stl")), "it is not a file" },
        { "device", ZelkTest::DeviceFile(), "it is not a file" },
    };
    // Kept to compare the pointer afterwards: a refused import must not replace the open study,
    // even by another empty one.
    Zelk::Studies::Study* study = m_window->GetStudy();
    // A new case counts as changed from the start; the refused import changes nothing of that.
    const bool modified = study->IsModified();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Emptied for each row, as the check compares the whole list: exactly one message, with
        // exactly this text.
        m_dialogs.criticals.clear();
        const int dialogsBefore = m_dialogs.dialogsRun;
        Import(MainWindow::ModelImport, row.path);
        EXPECT_EQ(m_dialogs.criticals, QStringList { QStringLiteral("Loading error / Error during importing STL file\n")
                                                         + row.path + QStringLiteral(": ") + QLatin1String(row.reason) });
        EXPECT_EQ(m_dialogs.dialogsRun, dialogsBefore) << "no options dialog";
        EXPECT_EQ(m_window->GetStudy(), study);
        EXPECT_EQ(study->IsModified(), modified);
        EXPECT_TRUE(MeshObjects(Scene()).empty());
        ExpectNoDialogOpen();
    }
}

// A file that is not what its suffix says is refused before the options are asked for; one that
// fails only in the reader gets the reader's own reason.
TEST_F(ModelImportTest, FailedImportShowsTheErrorAndLeavesNoDialogOpen)
{
    ZelkTest::TempDir dir;
    // At 300 bytes or more the letter is longer than the 84 bytes of a binary STL's header and
    // facet count. Four of its characters are then read as a huge count, and the reason given is
    // the count, not a file too short to have one.
    QByteArray text;
    while (text.size() < 300)
        text += "This is a letter to the laboratory, not a model.\n";
    // Past the size up to which a text STL is read through before the import: only the reader sees
    // the broken last facet.
    QByteArray large = "solid big\n";
    const QByteArray facet = "facet normal 0 0 1\n outer loop\n  vertex 0 0 0\n  vertex 1 0 0\n  vertex 0 1 0\n"
                             " endloop\nendfacet\n";
    // 9 << 20 is 9437184 bytes, reached with whole, valid facets so that only the end of the file
    // is bad.
    while (large.size() < (9 << 20))
        large += facet;
    // The last vertex has two numbers instead of three, the "bad vertex" of the expected reason.
    large += "facet normal 0 0 1\n outer loop\n  vertex 0 0\n";
    struct Row {
        const char* name;
        QString path;
        const char* reason;
        // True for a file that passes the check made before the dialog and fails only while being
        // read.
        bool optionsAsked;
    };
    // The "short.stl" row misses by a single byte: two facets need 84 + 2 * 50 = 184 bytes, and
    // the file has 80 + 4 + 99 = 183. The row of 200 zero bytes has a count of 0, which fits its
    // size, and so is refused for holding no facet.
    const Row rows[] = {
        { "unknown suffix", dir.WriteFile(QStringLiteral("model.xyz"), QByteArray(300, 'x')),
            "no importer reads files of this suffix", false },
        { "text renamed .stl", dir.WriteFile(QStringLiteral("letter.stl"), text),
            "not an STL file: no text STL (it does not start with \"solid\") nor a binary one (file shorter than "
            "its facet count)",
            false },
        { "no facets", dir.WriteFile(QStringLiteral("cut.stl"), QByteArray(200, '\0')), "the STL file holds no facet",
            false },
        { "neither: a binary header beginning with \"solid\" and a count beyond the file",
            dir.WriteFile(QStringLiteral("short.stl"), QByteArray("solid by a scanner").leftJustified(80, ' ')
                    + QByteArray("\x02\0\0\0", 4) + QByteArray(99, '\0')),
            "not an STL file: no text STL (facet expected) nor a binary one (file shorter than its facet count)",
            false },
        { "text renamed .ply", dir.WriteFile(QStringLiteral("letter.ply"), text),
            "not a PLY file (it does not start with \"ply\")", false },
        { "broken in the reader", dir.WriteFile(QStringLiteral("big.stl"), large),
            "the text STL file cannot be read (bad vertex)", true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_dialogs.criticals.clear();
        const int dialogsBefore = m_dialogs.dialogsRun;
        Import(MainWindow::ModelImport, row.path);
        EXPECT_EQ(m_dialogs.criticals, QStringList { QStringLiteral("Loading error / Error during importing STL file\n")
                                                         + row.path + QStringLiteral(": ") + QLatin1String(row.reason) });
        // One more dialog than before when the options were asked for, otherwise none.
        EXPECT_EQ(m_dialogs.dialogsRun, dialogsBefore + (row.optionsAsked ? 1 : 0));
        ExpectNoDialogOpen();
        EXPECT_TRUE(MeshObjects(Scene()).empty());
    }
    // A cancelled file choice or options dialog imports nothing and shows nothing.
    m_dialogs.criticals.clear();
    Import(MainWindow::ModelImport, QString());
    m_dialogs.acceptDialogs = false;
    Import(MainWindow::ModelImport, kWuson);
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());
    EXPECT_TRUE(MeshObjects(Scene()).empty());
}

// In French the reasons of a refused file read in French, the mesh reader's own words included
// (they were English in every language beside the translated file-system reasons).
TEST_F(ModelImportTest, RefusedFilesGiveTheirReasonInTheUsersLanguage)
{
    QTranslator french;
    ASSERT_TRUE(french.load(ZelkTest::ProgramDir() + QStringLiteral("/language/surgery_fr.qm")));
    // Installed after SetUp has built the window, so the language changes while the program is
    // running.
    QCoreApplication::installTranslator(&french);
    ZelkTest::TempDir dir;
    QByteArray letter;
    while (letter.size() < 300)
        letter += "Lettre au laboratoire, pas un modèle.\n";
    // Stops after the third vertex. The row that uses it adds "endloop" but no "endfacet", so the
    // reader misses the end of the facet.
    const QByteArray facet = "solid x\nfacet normal 0 0 1\n outer loop\n  vertex 0 0 0\n  vertex 1 0 0\n  vertex 0 1 0\n";
    struct Row {
        // Serves as the file's name as well as the row's label; its suffix decides which format is
        // expected.
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    // The text STL rows each break off at a different point of a facet, so that each brings out
    // another of the reader's messages. The 20 bytes of "short.stl" do not reach the 84 of a
    // binary header and count, hence "trop court" instead of a reason about the facet count.
    const Row rows[] = {
        { "model.xyz", QByteArray(300, 'x'), "aucun importateur ne lit les fichiers de cette extension" },
        { "letter.stl", letter,
            "ce n'est pas un fichier STL : ni un STL texte (il ne commence pas par « solid ») ni un STL binaire "
            "(fichier plus court que ne l'exige son nombre de facettes)" },
        { "short.stl", QByteArray(20, 'x'),
            "ce n'est pas un fichier STL : ni un STL texte (il ne commence pas par « solid ») ni un STL binaire "
            "(fichier trop court)" },
        { "cut.stl", QByteArray(200, '\0'), "le fichier STL ne contient aucune facette" },
        { "words.stl", "solid x\nhello\n", "le fichier STL texte ne peut pas être lu (« facet » attendu)" },
        { "normal.stl", "solid x\nfacet normal a b c\n",
            "le fichier STL texte ne peut pas être lu (normale de facette invalide)" },
        { "loop.stl", "solid x\nfacet normal 0 0 1\n inner loop\n",
            "le fichier STL texte ne peut pas être lu (« outer loop » attendu)" },
        { "vertex.stl", "solid x\nfacet normal 0 0 1\n outer loop\n vertex 0 0\n",
            "le fichier STL texte ne peut pas être lu (sommet invalide)" },
        { "end.stl", facet + " endloop\n", "le fichier STL texte ne peut pas être lu (fin de facette attendue)" },
        { "outside.stl", "solid x\nendsolid x\nfacet\n",
            "le fichier STL texte ne peut pas être lu (texte en dehors d'un « solid »)" },
        { "letter.ply", letter, "ce n'est pas un fichier PLY (il ne commence pas par « ply »)" },
        { "letter.wrl", letter, "ce n'est pas un fichier VRML 2.0 (il ne commence pas par « #VRML V2.0 »)" },
        { "binary.obj", QByteArray(300, '\0'), "ce n'est pas un fichier OBJ (ce n'est pas du texte)" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_dialogs.criticals.clear();
        const QString path = dir.WriteFile(QString::fromLatin1(row.name), row.bytes);
        Import(MainWindow::ModelImport, path);
        // The reasons hold accents and French quotation marks, so they are read as UTF-8 and not
        // as Latin-1 like the English ones.
        const QString shown = QStringLiteral("Erreur de chargement / Erreur lors de l'importation du fichier STL\n")
            + path + QStringLiteral(": ") + QString::fromUtf8(row.reason);
        EXPECT_EQ(m_dialogs.criticals, QStringList { shown });
        EXPECT_TRUE(MeshObjects(Scene()).empty());
    }
    // Later tests in the same run expect English texts, and the translator itself is local to this
    // test.
    QCoreApplication::removeTranslator(&french);
}

// Right after start-up no case is open: the import starts one, and its views draw the model.
class ModelImportWithoutCaseTest : public ModelImportTest {
protected:
    // Replaces the base class's SetUp without calling it: the same steps, except that no case is
    // started. Until an import has made one, Scene() must not be called.
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(kWuson)) << "run scripts/install-deps.sh";
        m_window = std::make_unique<MainWindow>();
        m_window->resize(900, 760);
        ASSERT_TRUE(ZelkTest::ShowActive(m_window.get()));
    }
};

TEST_F(ModelImportWithoutCaseTest, ImportStartsANewCase)
{
    // Makes sure that the case found after the import is one the import started.
    ASSERT_EQ(m_window->GetStudy(), nullptr);
    QAction* import = m_window->GetModelImportAction(MainWindow::ModelImport);
    ASSERT_TRUE(import->isEnabled());
    Import(MainWindow::ModelImport, kWuson);
    EXPECT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join(QLatin1Char(' ')).toStdString();
    ASSERT_NE(m_window->GetStudy(), nullptr);
    EXPECT_EQ(MeshObjects(Scene()).size(), 1u);
    ExpectNoDialogOpen();
    ExpectDrawnInsideItsBox();
}

TEST_F(ModelImportTest, CancelInTheOptionsDialogImportsNothing)
{
    // Takes over the dialogs from m_dialogs for this test. Import would hand its path to
    // m_dialogs, so the file is set here and the action triggered directly.
    PressingDialogs dialogs;
    dialogs.nextFile = kWuson;
    dialogs.press = QStringLiteral("Cancel");
    const bool modified = m_window->GetStudy()->IsModified();
    QAction* import = m_window->GetModelImportAction(MainWindow::ModelImport);
    ASSERT_TRUE(import->isEnabled());
    import->trigger();
    EXPECT_EQ(dialogs.dialogsRun, 1);
    EXPECT_TRUE(dialogs.criticals.isEmpty());
    ExpectNoDialogOpen();
    EXPECT_TRUE(MeshObjects(Scene()).empty());
    EXPECT_EQ(m_window->GetStudy()->IsModified(), modified);
    // A cancelled import leaves no step to undo, not even an empty one.
    EXPECT_FALSE(m_window->GetAction(MainWindow::Action::Undo)->isEnabled());
}

TEST_F(ModelImportTest, ViewFitsTheImportedModel)
{
    // Ten times a jaw's size: without a new fit the model would overflow the view.
    for (const float scale : { 40.0f, 400.0f }) {
        SCOPED_TRACE(scale);
        // A new case for each scale, so that the box measured below holds one model only.
        m_window->NewModelFileActionTrigered();
        // The scale is copied into the callback, which m_dialogs keeps beyond this pass of the
        // loop.
        m_dialogs.beforeAccept = [scale](QDialog* dialog) {
            auto* options = qobject_cast<Zelk::Components::STLImportDialog*>(dialog);
            Zelk::Geometry::Importers::ImportOptions chosen = options->GetOptions();
            chosen.scale = scale;
            options->SetOptions(chosen);
        };
        Import(MainWindow::ModelImport, kWuson);
        ASSERT_EQ(MeshObjects(Scene()).size(), 1u);
        GLWidget* view = ActiveView();
        ASSERT_NE(view, nullptr);
        const QRectF box = ProjectedBox(*view);
        // The fit looks at the box's corners in steps and may leave them a little outside.
        EXPECT_GE(box.left(), -1.2);
        EXPECT_LE(box.right(), 1.2);
        EXPECT_GE(box.top(), -1.2);
        EXPECT_LE(box.bottom(), 1.2);
        // The view is 2 units across, so the model must take up more than half of it one way or
        // the other. Without this lower bound a model shrunk to a dot would pass the four checks
        // above.
        EXPECT_GT(std::max(box.width(), box.height()), 1.0) << "the model fills the view";
    }
}

// After an import the object lists read as a working part of the window, as they do when the tab is
// shown again: enabled, each entry in the list's active text colour.
TEST_F(ModelImportTest, ObjectListsAreNotDimmedAfterAnImport)
{
    ScaleImportsToAJaw();
    Import(MainWindow::ModelImport, kWuson);
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    auto* tab = qobject_cast<Zelk::Components::Objects3DTabWidget*>(m_window->GetTab(MainWindow::Objects3DTab));
    ASSERT_NE(tab, nullptr);
    // The tab may appear only some time after the import, and the wait can end without it, so its
    // visibility is asserted again.
    ZelkTest::WaitForEffect([tab] { return tab->isVisible(); });
    ASSERT_TRUE(tab->isVisible());
    int entries = 0;
    EXPECT_TRUE(tab->isEnabled());
    for (Zelk::Components::ListWidget* list : { tab->GetMaxillaList(), tab->GetMandibleList() }) {
        EXPECT_TRUE(list->isEnabled());
        // A list's entries are drawn on its viewport, a widget with an enabled state of its own to
        // check.
        EXPECT_TRUE(list->viewport()->isEnabled());
        entries += list->count();
        for (int row = 0; row < list->count(); ++row)
            EXPECT_TRUE(list->item(row)->flags() & Qt::ItemIsEnabled) << list->item(row)->text().toStdString();
    }
    // With both lists empty the loop would have checked no entry at all, so at least one is
    // required.
    EXPECT_GT(entries, 0);
}
