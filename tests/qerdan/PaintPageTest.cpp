/*
 * Drives the picture page of the main window through its tool buttons and mouse events, and checks
 * the project's picture, the undo history and the messages shown. Expected pictures come from
 * ImageMagick, from scanimage or from pixels set by the test itself. Answers for file dialogs,
 * questions and messages are put into m_dialogs before the click that needs them, while the page's
 * own pop-ups are filled in by a function handed to WhenShown. The scanner tests extend the same
 * fixture with a test device and its configuration folder.
 */
#include "programs/Qerdan/PaintPage.h"
#include "programs/Qerdan/Progetto.h"
#include "programs/Qerdan/QerdanMainWindow.h"
#include "programs/Qerdan/WorkFrame.h"
#include "programs/older/FileReason.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/Scanner.h"

#include "PopUpDriver.h"
#include "QerdanWindowFixture.h"
#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/ImageMagick.h"
#include "support/PictureInk.h"
#include "support/SaneTestDevice.h"
#include "support/SpecialFiles.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using QerdanTest::ClickTool;

using Qerdan::PaintPage;
using Qerdan::QerdanMainWindow;

// The main window on a fresh project, showing its image page as "Paint" of the drawing page does.
class PaintPageTest : public QerdanTest::WindowFixture {
protected:
    void SetUp() override
    {
        // The order matters: the window is shown on the project just made, and the picture page is
        // reached from the drawing page. A fatal failure inside a called function ends only that
        // function, so the wrapper is what stops SetUp before m_page is used.
        NewProject();
        ASSERT_NO_FATAL_FAILURE(ShowWindow());
        ASSERT_NO_FATAL_FAILURE(OpenPage(QerdanMainWindow::kDraw, "load_paint", QerdanMainWindow::kPaint));
        m_page = m_window->Paint();
        ASSERT_NE(m_page, nullptr);
    }

    void Click(const char* key)
    {
        ClickTool(m_page->Tool(QString::fromLatin1(key)));
    }
    // A picture file made by ImageMagick from its arguments, opened with "Open an image".
    QString Make(const QStringList& arguments, const QString& name)
    {
        const QString path = m_files.Path() + QLatin1Char('/') + name;
        // The helper returns an empty string on success, otherwise the text shown by the failed
        // check. EXPECT is used since ASSERT cannot stand in a function that returns a value.
        EXPECT_EQ(ZelkTest::MakePictureFile(arguments, path), QString());
        return path;
    }
    void Open(const QString& path)
    {
        // The path has to be in place before the click, which asks for the file at once. An empty
        // path plays the cancelled dialog.
        m_dialogs.nextFile = path;
        Click("image_open");
    }
    // A left-button drag across the picture surface, in surface pixels.
    void Drag(const QPoint& from, const QPoint& to)
    {
        QerdanTest::DragOnSurface(m_window->Frame(QerdanMainWindow::kPaint)->Surface(), from, to);
    }
    // A reference to the project's own picture: assigning to it replaces the picture without
    // passing through a page command, so no undo step is made.
    QImage& Picture() { return m_project->picture; }
    // QImage compares unequal when the formats differ, even with the same colours, so pictures
    // from different sources are brought to one format first.
    static QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

    ZelkTest::TempDir m_files;
    PaintPage* m_page = nullptr;
};

// Each command of the left panel shows the theme's picture beside its caption (greyed while it is
// disabled).
TEST_F(PaintPageTest, EveryCommandShowsAPictureBesideItsCaption)
{
    for (const char* key : { "image_new", "image_open", "image_paste", "image_acquire", "undo", "redo", "image_rotate_left",
             "image_rotate_right", "image_flip_o", "image_flip_v", "image_cut", "image_select", "image_bordo", "image_scale" }) {
        Older::IconToolButton* tool = m_page->Tool(QString::fromLatin1(key));
        ASSERT_NE(tool, nullptr) << key;
        EXPECT_TRUE(tool->isVisible()) << key;
        EXPECT_FALSE(tool->Caption().isEmpty()) << key;
        // An enabled button needs more than 8 in the ink measure, a greyed one anything above 0,
        // because greying leaves a fainter picture.
        EXPECT_GT(ZelkTest::PictureInk(*tool), tool->isEnabled() ? 8 : 0) << key << ": no picture";
    }
}

TEST_F(PaintPageTest, OpensEveryPictureKindTheUserPicks)
{
    // The last name repeats PNG in capitals, so the ending must be accepted in either case. Five
    // files are opened, which gives the undo depth of 5 expected below.
    for (const char* name : { "rose.bmp", "rose.jpg", "rose.gif", "rose.png", "ROSE.PNG" }) {
        SCOPED_TRACE(name);
        const QString path = Make({ QStringLiteral("rose:") }, QString::fromLatin1(name));
        Open(path);
        // Only the size is compared, as JPEG does not keep exact pixels.
        EXPECT_EQ(Picture().size(), ZelkTest::IdentifyPicture(path).size);
    }
    EXPECT_TRUE(m_dialogs.warnings.isEmpty()) << qPrintable(m_dialogs.warnings.join(QLatin1Char('\n')));
    EXPECT_EQ(m_page->UndoDepth(), 5);
    // A cancelled file dialog and a file that is no picture leave the picture and the history alone.
    const QImage before = Picture();
    // The cancel must raise no warning of its own: the single warning counted further down belongs
    // to the text file that is merely named like a picture.
    Open(QString());
    const QString text = m_files.Path() + QStringLiteral("/notes.png");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    Open(text);
    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(m_page->UndoDepth(), 5);
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings[0].contains(text)) << qPrintable(m_dialogs.warnings[0]);
}

// A pipe or a file that cannot be read, chosen with "Open an image", is refused with its name and
// why; the picture and its history stay as they were.
TEST_F(PaintPageTest, APictureThatCannotBeReadIsRefusedWithItsReason)
{
    Open(Make({ QStringLiteral("rose:") }, QStringLiteral("rose.png")));
    // A picture is opened first, so that an unwanted reset to a blank picture or an emptied
    // history would show.
    const QImage before = Picture();
    const int depth = m_page->UndoDepth();
    // Opening a pipe for reading normally waits until some process opens it for writing, and none
    // does here. The page has to refuse it without such an open, or the test would hang.
    const QString pipe = m_files.Path() + QStringLiteral("/pipe.png");
    ASSERT_TRUE(ZelkTest::MakeFifo(pipe));
    const QString unreadable = ZelkTest::UnreadableFile(m_files.Path());
    ASSERT_FALSE(unreadable.isEmpty());
    for (const QString& chosen : { pipe, unreadable }) {
        SCOPED_TRACE(chosen.toStdString());
        // Cleared in each round, so that the one warning counted below is about this file.
        m_dialogs.warnings.clear();
        Open(chosen);
        EXPECT_EQ(Picture(), before);
        EXPECT_EQ(m_page->UndoDepth(), depth);
        ASSERT_EQ(m_dialogs.warnings.size(), 1);
        const QString shown = m_dialogs.warnings.first();
        EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(chosen))) << qPrintable(shown);
        // The reason is asked for again for the same path, so the check holds whatever words the
        // system uses.
        EXPECT_TRUE(shown.endsWith(QStringLiteral(": ") + Older::FileReason::ForReading(chosen))) << qPrintable(shown);
    }
}

TEST_F(PaintPageTest, AVeryLargePictureIsKeptAfterTheMessage)
{
    Open(Make({ QStringLiteral("-size"), QStringLiteral("6000x4000"), QStringLiteral("xc:gray") }, QStringLiteral("big.png")));
    // The message about 5000 pixels is information only: the picture is neither scaled down nor
    // refused.
    EXPECT_EQ(Picture().size(), QSize(6000, 4000));
    ASSERT_EQ(m_dialogs.informations.size(), 1);
    EXPECT_TRUE(m_dialogs.informations[0].contains(QLatin1String("above 5000 pixels")));
}

TEST_F(PaintPageTest, TurnsAndMirrorsEqualImageMagicks)
{
    const QString rose = Make({ QStringLiteral("rose:") }, QStringLiteral("rose.bmp"));
    struct Case {
        const char* tool;
        const char* operation;
        const char* value;
    };
    // ImageMagick turns clockwise for positive angles, so -90 is the left turn. Its -flop mirrors
    // left and right, its -flip top and bottom.
    const Case cases[] = { { "image_rotate_left", "-rotate", "-90" }, { "image_rotate_right", "-rotate", "90" },
        { "image_flip_o", "-flop", nullptr }, { "image_flip_v", "-flip", nullptr } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        // Opened anew in each round, so that every command starts from the untouched picture and
        // not from the result of the one before.
        Open(rose);
        QStringList arguments { rose, QString::fromLatin1(c.operation) };
        // The mirror operations take no value; a null pointer adds no argument.
        if (c.value)
            arguments << QString::fromLatin1(c.value);
        const QImage expected(Make(arguments, QString::fromLatin1(c.tool) + QStringLiteral(".bmp")));
        Click(c.tool);
        EXPECT_EQ(Rgb(Picture()), Rgb(expected));
    }
}

TEST_F(PaintPageTest, UndoAndRedoWalkTheChanges)
{
    // The states are blank, opened, turned, flipped. Two undos lead back to opened and one redo to
    // turned, which leaves only the flip to be redone, hence the redo depth of 1.
    const QImage blank = Rgb(Picture());
    const QString rose = Make({ QStringLiteral("rose:") }, QStringLiteral("rose.bmp"));
    Open(rose);
    const QImage opened = Rgb(Picture());
    Click("image_rotate_right");
    const QImage turned = Rgb(Picture());
    Click("image_flip_v");
    Click("undo");
    EXPECT_EQ(Rgb(Picture()), turned);
    Click("undo");
    EXPECT_EQ(Rgb(Picture()), opened);
    Click("redo");
    EXPECT_EQ(Rgb(Picture()), turned);
    EXPECT_EQ(m_page->RedoDepth(), 1);
    // A change after an undo drops what could be redone.
    Click("image_flip_o");
    EXPECT_EQ(m_page->RedoDepth(), 0);
    Click("redo");
    EXPECT_EQ(m_dialogs.informations.value(0), QStringLiteral("Qerdan / No more redo!"));
    // Opening, turning and the new flip are left, so three undos empty the history. The one after
    // that only shows a message and leaves the blank picture in place.
    while (m_page->UndoDepth() > 0)
        Click("undo");
    Click("undo");
    // Index 1 also shows that no other message came after the one for redo. value() gives an empty
    // string when there is no such entry, so a missing message fails the check without an index
    // error.
    EXPECT_EQ(m_dialogs.informations.value(1), QStringLiteral("Qerdan / No more undo!"));
    EXPECT_EQ(Rgb(Picture()), blank);
}

TEST_F(PaintPageTest, HistoryBelongsToOneProjectAndGoesWithTheProgram)
{
    Open(Make({ QStringLiteral("rose:") }, QStringLiteral("rose.bmp")));
    Click("image_rotate_left");
    // The steps are kept as files in this folder. Its name is noted now because the same question
    // after NewProject() is about the new project's history.
    const QString folder = m_page->HistoryFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_FALSE(QDir(folder).entryList(QDir::Files).isEmpty());
    m_project->NewProject();
    EXPECT_EQ(m_page->UndoDepth(), 0);
    Click("undo");
    EXPECT_EQ(m_dialogs.informations.value(0), QStringLiteral("Qerdan / No more undo!"));
    EXPECT_FALSE(QDir(folder).exists()) << "the old project's pictures are gone";
    // The page comes from the window, so the folder is asked for before the window is destroyed.
    const QString current = m_page->HistoryFolder();
    m_window.reset();
    EXPECT_FALSE(QDir(current).exists());
}

TEST_F(PaintPageTest, NewImageAndBordersGoThroughTheirDialogs)
{
    // The first function fills in the pop-up that the second one brings up. It is handed over
    // beforehand because the checks after the call expect the dialog to be finished.
    QerdanTest::WhenShown(
        [](Qerdan::QerdanPopUp& dialog) {
            QerdanTest::TypeInto(dialog, "txtLarghezza", QStringLiteral("800"));
            QerdanTest::TypeInto(dialog, "txtAltezza", QStringLiteral("600"));
            QerdanTest::TypeInto(dialog, "txtPixelPerMm", QStringLiteral("12.5"));
            QerdanTest::Press(dialog, QStringLiteral("Ok"));
        },
        [this] { Click("image_new"); });
    ASSERT_EQ(Picture().size(), QSize(800, 600));
    // The first and last pixels are both read, so that the white fill is known to reach the far
    // corner.
    EXPECT_EQ(Picture().pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(Picture().pixel(799, 599), qRgb(255, 255, 255));
    EXPECT_FLOAT_EQ(m_project->scalaImmagine, 12.5f);

    QImage small(100, 100, QImage::Format_RGB32);
    small.fill(qRgb(10, 20, 30));
    // Put in directly with a colour unlike the white of the borders, so that the edge between the
    // two can be checked to the pixel.
    Picture() = small;
    QerdanTest::WhenShown(
        [](Qerdan::QerdanPopUp& dialog) {
            // Borders of their own: the equal-borders box is cleared first.
            auto* equal = dialog.findChild<QCheckBox*>(QStringLiteral("chkBordiUguali"));
            // ASSERT leaves only this function, not the test around it.
            ASSERT_NE(equal, nullptr);
            // The click lands near the left end, where the check mark is, and only when the box is
            // checked, since a second click would switch it on again.
            if (equal->isChecked())
                QTest::mouseClick(equal, Qt::LeftButton, {}, QPoint(6, equal->height() / 2));
            QerdanTest::TypeInto(dialog, "txtBordoSopra", QStringLiteral("30"));
            QerdanTest::TypeInto(dialog, "txtBordoSinistra", QStringLiteral("10"));
            QerdanTest::TypeInto(dialog, "txtBordoDestra", QStringLiteral("20"));
            QerdanTest::TypeInto(dialog, "txtBordoSotto", QStringLiteral("40"));
            QerdanTest::Press(dialog, QStringLiteral("Ok"));
        },
        [this] { Click("image_bordo"); });
    // Width 10 + 100 + 20 = 130, height 30 + 100 + 40 = 170. The four borders differ, so a mix-up
    // of two sides changes the size or moves the old picture away from (10, 30).
    ASSERT_EQ(Picture().size(), QSize(130, 170));
    EXPECT_EQ(Picture().copy(10, 30, 100, 100), small);
    // These three pixels lie just outside the old picture: left of it, above it, and past its
    // lower right corner.
    EXPECT_EQ(Picture().pixel(9, 30), qRgb(255, 255, 255));
    EXPECT_EQ(Picture().pixel(10, 29), qRgb(255, 255, 255));
    EXPECT_EQ(Picture().pixel(110, 130), qRgb(255, 255, 255));
    // Cancel adds nothing.
    QerdanTest::WhenShown([](Qerdan::QerdanPopUp& dialog) { QerdanTest::Press(dialog, QStringLiteral("Cancel")); },
        [this] { Click("image_bordo"); });
    EXPECT_EQ(Picture().size(), QSize(130, 170));
}

TEST_F(PaintPageTest, CropAtZoomTwoCutsThePictureRectangle)
{
    // Each pixel carries its own position as red and green, so a crop that is off by a single
    // pixel gives a different picture. Both sides are below 256 and fit a colour channel.
    QImage gradient(200, 100, QImage::Format_RGB32);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            gradient.setPixel(x, y, qRgb(x, y, 0));
    Picture() = gradient;
    Older::IconToolButton* zoomIn = m_window->Frame(QerdanMainWindow::kPaint)->Tool(QStringLiteral("image_zoom+"));
    // Stops at zoom 2 or as soon as a click reports a failure.
    while (m_project->zoom < 2.f && !HasFailure())
        ClickTool(zoomIn);
    ASSERT_FLOAT_EQ(m_project->zoom, 2.f);
    Click("image_cut");
    EXPECT_EQ(m_page->CurrentTool(), QStringLiteral("ritaglia"));
    EXPECT_TRUE(m_page->CursorInfo()->isVisible());
    EXPECT_TRUE(m_page->CursorInfo()->text().startsWith(QLatin1String("Draw a rectangle that identifies the crop area.")));
    // No: the picture stays and the tool waits for another rectangle.
    m_dialogs.yesQueue = { false, true };
    // Surface pixels are twice the picture's here: (40, 20) to (140, 80) is the picture's (20, 10)
    // to (70, 40), a piece of 50 by 30. The first answer, No, is used up by this drag.
    Drag(QPoint(40, 20), QPoint(140, 80));
    EXPECT_EQ(Picture().size(), QSize(200, 100));
    // The same rectangle drawn from the opposite corner must give the same piece.
    Drag(QPoint(140, 80), QPoint(40, 20));
    EXPECT_EQ(m_dialogs.questions.count(QStringLiteral("Qerdan / Crop the picture?")), 2);
    ASSERT_EQ(Picture().size(), QSize(50, 30));
    EXPECT_EQ(Picture(), gradient.copy(20, 10, 50, 30));
    EXPECT_FALSE(m_page->CursorInfo()->isVisible());
    // The gradient never passed through a command, yet it comes back: the crop saves the picture
    // as it stands at that moment.
    Click("undo");
    EXPECT_EQ(Picture(), gradient);
}

TEST_F(PaintPageTest, DefineScaleOffersTheSegmentAndSetsBothScales)
{
    // With no picture scale set, the offered length comes from the assumed resolution: 300 / 150
    // inches times 25.4. The force scale is set, so the offered force is 300 / 2 = 150.
    m_project->scalaImmagine = 0.f;
    m_project->vettoriScala = 2.f;
    Click("image_scale");
    QString offeredMm, offeredG;
    // A 300-pixel segment at 150 dots per inch is 50.8 mm.
    QerdanTest::WhenShown(
        [&](Qerdan::QerdanPopUp& dialog) {
            // The boxes are read before anything is typed, since typing replaces the offered
            // values.
            offeredMm = QerdanTest::BoxText(dialog, "txtSegmento");
            offeredG = QerdanTest::BoxText(dialog, "txtForza");
            QerdanTest::TypeInto(dialog, "txtSegmento", QStringLiteral("30"));
            QerdanTest::TypeInto(dialog, "txtForza", QStringLiteral("100"));
            QerdanTest::Press(dialog, QStringLiteral("Ok"));
        },
        [this] { Drag(QPoint(20, 40), QPoint(320, 40)); });
    EXPECT_EQ(offeredMm, QStringLiteral("50.8"));
    EXPECT_EQ(offeredG, QStringLiteral("150"));
    // Both scales are pixels per unit over the same 300-pixel segment: 300 / 30 = 10 and 300 / 100
    // = 3.
    EXPECT_FLOAT_EQ(m_project->scalaImmagine, 10.f);
    EXPECT_FLOAT_EQ(m_project->vettoriScala, 3.f);
    // The tool ends by itself once the scales are set, and its button is released with it.
    EXPECT_TRUE(m_page->CurrentTool().isEmpty());
    EXPECT_FALSE(m_page->Tool(QStringLiteral("image_scale"))->IsSelected());
}

TEST_F(PaintPageTest, PasteTakesTheClipboardPicture)
{
    // Emptied first, because the clipboard may still hold something from outside this test.
    // Without a picture there is only a message and no undo step.
    QApplication::clipboard()->clear();
    Click("image_paste");
    EXPECT_EQ(m_dialogs.informations.value(0), QStringLiteral("Qerdan / Image not found into clipboard"));
    EXPECT_EQ(m_page->UndoDepth(), 0);
    QImage copied(64, 48, QImage::Format_RGB32);
    copied.fill(qRgb(0, 128, 255));
    QApplication::clipboard()->setImage(copied);
    Click("image_paste");
    EXPECT_EQ(Rgb(Picture()), copied);
    EXPECT_EQ(m_page->UndoDepth(), 1);
}

// The scanner library's test device alone, with a patterned picture in its own configuration; the
// user picks it in the source list and types a resolution in the settings dialog.
class PaintPageScanTest : public PaintPageTest {
protected:
    // The device stays loaded, so a leak inside it is reported under its own name.
    static void SetUpTestSuite() { ZelkTest::KeepSaneTestDeviceLoaded(); }
    // The scanner library reads where its configuration lies once a process: every test of the
    // program writes its device into the same folder.
    static ZelkTest::TempDir& SaneConfig()
    {
        // Made at the first call and kept until the program ends, so the path given to the scanner
        // library stays valid from one test to the next.
        static ZelkTest::TempDir folder;
        return folder;
    }
    void SetUp() override
    {
        PaintPageTest::SetUp();
        ZelkTest::UseTestScannerDevices();
        // The library's dll.conf names the drivers it loads, here the normal test device and the
        // one that jams, so no real scanner is searched for.
        SaneConfig().WriteFile(QStringLiteral("dll.conf"), "test\njammed\n");
        m_previous = qgetenv("SANE_CONFIG_DIR");
        qputenv("SANE_CONFIG_DIR", QFile::encodeName(SaneConfig().Path()));
        m_dialogs.beforeAccept = [this](QDialog* dialog) {
            // This runs for both scan dialogs, which are told apart by the field they contain. The
            // dialog is shown first, so that the list is laid out and the click has a real place
            // to hit.
            dialog->show();
            if (auto* list = dialog->findChild<QListWidget*>(QStringLiteral("lstSources"))) {
                // Matched by part of the text, since an entry can say more than the device name;
                // exactly one may match, or the click could pick a different device.
                const QList<QListWidgetItem*> items = list->findItems(m_source, Qt::MatchContains);
                ASSERT_EQ(items.size(), 1);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(items[0]).center());
            } else if (auto* field = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("resolution"))) {
                // The old number is selected so that typing replaces it, and Tab leaves the field
                // so that the spin box takes the new value.
                field->selectAll();
                QTest::keyClicks(field, QStringLiteral("30"));
                QTest::keyClick(field, Qt::Key_Tab);
            }
        };
    }
    void TearDown() override
    {
        // The chosen source is dropped here so that the next test does not start with it.
        Older::Scanner::ForgetSource();
        qputenv("SANE_CONFIG_DIR", m_previous);
    }
    void SetDevice(const QByteArray& lines)
    {
        // Written before the scan is started. The device's own resolution is 50 while the dialog
        // gets 30, so a scan that ignored the typed value would differ from scanimage's picture.
        SaneConfig().WriteFile(QStringLiteral("test.conf"),
            ZelkTest::SaneTestDeviceSettings("number_of_devices 1\nresolution 50.0\ntest-picture \"Color pattern\"\n" + lines));
    }
    // What scanimage itself writes for the device at the same resolution.
    QImage Scanimage()
    {
        // Runs as a separate process with its own environment, so it shares nothing with the
        // library inside the test program. If it fails, the returned picture is null, which the
        // caller checks before comparing.
        const QString png = m_files.FilePath(QStringLiteral("scanimage.png"));
        QProcess process;
        process.setProcessEnvironment(ZelkTest::SaneTestDeviceEnvironment());
        process.start(QStringLiteral("scanimage"),
            { QStringLiteral("-d"), QStringLiteral("test:0"), QStringLiteral("--format=png"), QStringLiteral("-o"), png,
                QStringLiteral("--resolution"), QStringLiteral("30") });
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
        return Rgb(QImage(png));
    }

    QByteArray m_previous;
    QString m_source = QStringLiteral("test:0"); // picked in the source list
};

TEST_F(PaintPageScanTest, AcquiredPictureEqualsScanimagesForTheSameSettings)
{
    const struct {
        const char* name;
        QByteArray device;
    } cases[] = {
        { "colour", "mode Color\ndepth 8\n" },
        { "gray", "mode Gray\ndepth 8\n" },
    };
    const QImage original = Rgb(Picture());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The device file is rewritten between two scans of one process, so the second round needs
        // the new mode to be picked up without a restart.
        SetDevice(c.device);
        const int depth = m_page->UndoDepth();
        Click("image_acquire");
        const QImage theirs = Scanimage();
        ASSERT_FALSE(theirs.isNull());
        EXPECT_EQ(Picture().size(), theirs.size());
        EXPECT_TRUE(Rgb(Picture()) == theirs);
        EXPECT_EQ(m_page->UndoDepth(), depth + 1);
        EXPECT_EQ(m_window->Frame(QerdanMainWindow::kPaint)->Surface()->size(), theirs.size());
        // The scan leaves nothing beside the history's own steps.
        EXPECT_FALSE(QFileInfo::exists(QDir(m_page->HistoryFolder()).filePath(QStringLiteral("scan.bmp"))));
    }
    // The two scans made one step each, so two undos lead back to the picture from before both.
    Click("undo");
    Click("undo");
    EXPECT_EQ(Rgb(Picture()), original);
}

TEST_F(PaintPageScanTest, CancelledOrFailedScanChangesNothing)
{
    SetDevice("mode Color\n");
    // A small coloured picture replaces the blank one, so that a scan which cleared or replaced it
    // would be noticed.
    Picture() = QImage(40, 30, QImage::Format_RGB32);
    Picture().fill(qRgb(10, 200, 30));
    const QImage before = Picture();
    const struct {
        const char* name;
        bool accept;
        const char* source;
    } cases[] = {
        { "source choice cancelled", false, "test:0" },
        { "device jams while reading", true, "jammed:0" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_source = QString::fromLatin1(c.source);
        m_dialogs.acceptDialogs = c.accept;
        // The counter runs on through the test, so only its growth in this round is compared.
        const int shown = m_dialogs.dialogsRun;
        Click("image_acquire");
        // A cancel stops at the source list; a jam comes after the choice and the settings.
        EXPECT_EQ(m_dialogs.dialogsRun - shown, c.accept ? 2 : 1);
        EXPECT_EQ(Picture(), before);
        EXPECT_EQ(m_page->UndoDepth(), 0);
    }
}

// "Move a portion of image": a rectangle drawn on the picture floats as a copy, is dragged, and
// its release asks whether to paste it there.
TEST_F(PaintPageTest, AMovedPortionIsPastedOnlyOnYes)
{
    QImage original(200, 150, QImage::Format_RGB32);
    // White with a red square of 20 by 20 at (10, 10), its last red pixel being (29, 29). The
    // portion picked up below is exactly this square.
    original.fill(Qt::white);
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x)
            original.setPixel(x, y, qRgb(255, 0, 0));
    using Answer = Zelk::Components::UserDialogs::Answer;
    struct Case {
        const char* name;
        Answer answer;
        bool floats; // the portion is still there afterwards
        bool pasted;
    };
    const Case cases[] = {
        { "Yes pastes a copy", Answer::Yes, false, true },
        { "No leaves it floating", Answer::No, true, false },
        { "Cancel drops it", Answer::Cancel, false, false },
    };
    for (const Case& c : cases) {
        Picture() = original;
        // At zoom 1 surface and picture pixels are the same, so the coordinates below serve for
        // both.
        m_project->zoom = 1.f;
        // The picture was replaced behind the page's back, so the frame has to be told to show it.
        m_window->Frame(QerdanMainWindow::kPaint)->DisplayPicture();
        const int undo = m_page->UndoDepth();
        Click("image_select");
        EXPECT_EQ(m_page->CurrentTool(), QStringLiteral("seleziona"));
        EXPECT_TRUE(m_page->CursorInfo()->text().startsWith(QLatin1String("Step 1 of 2:")));
        // A rectangle without area does nothing.
        Drag(QPoint(50, 50), QPoint(50, 90));
        EXPECT_FALSE(m_page->Portion()->isVisible()) << c.name;
        // The end point is not part of the portion: 10 to 30 gives 20 pixels each way.
        Drag(QPoint(10, 10), QPoint(30, 30));
        QLabel* portion = m_page->Portion();
        ASSERT_TRUE(portion->isVisible()) << c.name;
        EXPECT_EQ(portion->geometry(), QRect(10, 10, 20, 20));
        EXPECT_TRUE(m_page->CursorInfo()->text().startsWith(QLatin1String("Step 2 of 2:")));
        // The whole list is compared after the release, so questions from the round before must be
        // gone.
        m_dialogs.questions.clear();
        m_dialogs.nextAnswer = c.answer;
        // Sends events straight to the floating label, with positions in its own coordinates. The
        // button is the one that changed, so moves carry none, and on release it is no longer
        // among those held.
        const auto send = [portion](QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent event(type, at, portion->mapToGlobal(at), button, held, Qt::NoModifier);
            QApplication::sendEvent(portion, &event);
        };
        // Grabbed at (5, 5) and dragged 100 right and 50 down.
        send(QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, QPoint(105, 55), Qt::NoButton, Qt::LeftButton);
        // The label moves by the distance from the grabbed point, (105 - 5, 55 - 5) = (100, 50),
        // which takes it from (10, 10) to (110, 60).
        EXPECT_EQ(portion->pos(), QPoint(110, 60)) << c.name;
        // The label has followed the mouse, so the pointer is over its grabbed point (5, 5) again.
        send(QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(m_dialogs.questions, QStringList { QStringLiteral("Qerdan / Paste the selected image portion?") });
        EXPECT_EQ(portion->isVisible(), c.floats) << c.name;
        // The portion is a copy: the square at its old place stays even after Yes, and a second
        // one appears at (110, 60).
        QImage expected = original;
        if (c.pasted)
            for (int y = 60; y < 80; ++y)
                for (int x = 110; x < 130; ++x)
                    expected.setPixel(x, y, qRgb(255, 0, 0));
        EXPECT_EQ(Picture(), expected) << c.name;
        // Picking up, dragging and dropping leave no step in the history; only the paste does.
        EXPECT_EQ(m_page->UndoDepth(), undo + (c.pasted ? 1 : 0)) << c.name;
        // Another tool ends a move still pending.
        Click("image_cut");
        EXPECT_FALSE(portion->isVisible()) << c.name;
    }
}

} // namespace
