// The image canvas of the acquisition step driven the user's way: its tool strip, drags on the
// picture and on a lifted region, the questions it asks and the picture it leaves in the project.
#include "programs/Byx/Elementi.h"
#include "programs/Byx/ImageCanvas.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/ProjectPopUp.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/older/FileReason.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/ImageHistory.h"
#include "programs/older/ImageEdit.h"
#include "programs/older/LanguageTable.h"
#include "programs/older/Scanner.h"
#include "zelk/utils/Log.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/FileDialogSteps.h"
#include "support/ImageMagick.h"
#include "support/ObjectPickerSteps.h"
#include "support/ReadFile.h"
#include "support/SaneTestDevice.h"
#include "support/SpecialFiles.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTransform>

#include <gtest/gtest.h>

#include <cmath>

using Byx::ImageCanvas;
using Answer = Zelk::Components::UserDialogs::Answer;

namespace {

// QImage does not treat pictures of different pixel formats as equal, so both sides of a
// comparison are brought to one format when a file reader chose the format of either.
QImage Rgb(const QImage& picture) { return picture.convertToFormat(QImage::Format_RGB32); }

// A picture whose every pixel differs from its neighbours, so that a misplaced pixel shows.
QImage Pattern(int width, int height)
{
    // Pixel (1, 2) is (7, 26, 2). Since 7 and 13 are odd, red repeats only after 256 columns and
    // green after 256 rows, so a shift smaller than that cannot go unnoticed.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
    return picture;
}

// Holds one canvas with the record and the picture it works on, and drives it by mouse and key
// events. Dialogs and questions are answered by m_dialogs, so an answer has to be set before the
// click or drag that raises the question. An ASSERT inside a helper leaves only that helper; the
// test body goes on.
class ImageCanvasTest : public ::testing::Test {
protected:
    // The scanner case's device stays loaded, so a leak inside it is reported under its own name.
    static void SetUpTestSuite() { ZelkTest::KeepSaneTestDeviceLoaded(); }
    // The drawing objects are the program's one collection.
    void TearDown() override
    {
        Byx::Elementi::Instance().Clear();
        // The scanner test sends the log into m_dir. The prefix is reset here because TearDown
        // runs before the members, and with them that folder, are destroyed.
        Zelk::Utils::SetLogFilePrefix(std::wstring());
    }
    void SetUp() override
    {
        // The canvas works on m_record itself: tests change the record after this line and expect
        // the next click to obey it, and they read back what the canvas wrote there.
        m_canvas = std::make_unique<ImageCanvas>(m_record);
        m_canvas->SetVistaAttiva(1);
        ASSERT_TRUE(ZelkTest::ShowActive(m_canvas));
    }

    void Show(const QImage& picture)
    {
        // The canvas gets the address of m_picture, not of the argument, so its edits land in the
        // member and tests read the result there. Passing a local picture's address instead would
        // leave the canvas with a dangling pointer after the test's scope.
        m_picture = picture;
        m_canvas->SetPicture(&m_picture);
    }
    void Click(int tool)
    {
        // A missing button stops the helper before the click, and the message carries the tool's
        // number.
        Older::IconToolButton* button = m_canvas->ToolButton(tool);
        ASSERT_NE(button, nullptr) << tool;
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
    // A left-button drag on a widget, in its own pixels (not from (0, 0), which QTest takes for the
    // widget's centre).
    static void Drag(QWidget* widget, QPoint from, QPoint to)
    {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
        // The move is built by hand so that it reports the left button as held, which is what
        // makes it part of a drag. Only one move is sent, straight to the end point. Positions are
        // in the widget's own pixels, so for a lifted region they count from the region's corner,
        // not the picture's.
        QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
    }
    void ZoomTo(int tenths)
    {
        // Starts from 100% whatever the zoom was, then clicks once per tenth: ZoomTo(15) makes
        // five clicks and ends at 1.5. A value below 10 makes no click and fails the check that
        // follows.
        Click(ImageCanvas::ToolZoom100);
        for (int i = 10; i < tenths; ++i)
            Click(ImageCanvas::ToolZoomIn);
        ASSERT_FLOAT_EQ(m_canvas->Zoom(), tenths / 10.f);
    }
    // What the object window offers first: the yellow note of its first page.
    void ChooseTheYellowNote()
    {
        // The steps run when the object window opens, so this has to be called before the Add
        // button is pressed. Callers set the hook back to null afterwards, or the next dialog
        // would be driven by these steps too.
        m_dialogs.beforeAccept = [](QDialog* dialog) {
            ZelkTest::ObjectPickerTab(dialog, 0);
            QTest::mouseClick(ZelkTest::ObjectPickerItems(dialog).value(0), Qt::LeftButton);
            ZelkTest::ObjectPickerPress(dialog, "cmdAction0");
        };
    }
    QString MagickPicture(const QStringList& arguments, const QString& name)
    {
        const QString path = m_dir.FilePath(name);
        // An empty string means the file was made; otherwise the text returned is printed as the
        // failure. The path is returned in both cases.
        EXPECT_EQ(ZelkTest::MakePictureFile(arguments, path), QString());
        return path;
    }

    ZelkTest::TempDir m_dir;
    FakeUserDialogs m_dialogs;
    Byx::ProjectRecord m_record;
    QImage m_picture;
    // Declared last so that it is destroyed first, while the picture and the record it refers to
    // still exist.
    std::unique_ptr<ImageCanvas> m_canvas;
};

// The pointer's place and the zoom stand apart on the strip, not run together ("X:672 Y:97Zoom 100%").
TEST_F(ImageCanvasTest, ThePointersPlaceAndTheZoomStandApart)
{
    QWidget* surface = m_canvas->Surface();
    // The move carries no pressed button, as when the pointer merely passes over the surface. At
    // 100% the place shown equals the surface position.
    QMouseEvent move(QEvent::MouseMove, QPointF(67, 97), surface->mapToGlobal(QPoint(67, 97)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &move);
    const auto* place = m_canvas->findChild<QLabel*>(QStringLiteral("lbl_xy"));
    const auto* zoom = m_canvas->findChild<QLabel*>(QStringLiteral("lblInfo"));
    ASSERT_TRUE(place && zoom);
    ASSERT_EQ(place->text(), QStringLiteral("X:67 Y:97"));
    // Events still waiting, such as a new layout after the label's text changed, are handled
    // before positions are read.
    QCoreApplication::processEvents();
    ASSERT_FALSE(zoom->text().isEmpty());
    // The label may be wider than its text, so the end is worked out from the text itself: label
    // position, plus its inner margin, plus the width of the characters. The gap to the zoom must
    // be at least two spaces wide.
    const int textEnd = place->x() + place->contentsRect().left() + place->fontMetrics().horizontalAdvance(place->text());
    EXPECT_GE(zoom->x() - textEnd, place->fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 2)
        << "the zoom starts at " << zoom->x() << ", the place ends at " << textEnd;
}

TEST_F(ImageCanvasTest, UndoAndRedoWalkThePicturesOfTheView)
{
    const QImage first = Pattern(70, 46);
    Show(first);
    Click(ImageCanvas::ToolRotateClockwise);
    // QImage copies keep their own contents when the original is edited, so these stay as
    // snapshots of each step while the canvas goes on working on m_picture.
    const QImage second = m_picture;
    Click(ImageCanvas::ToolMirrorAcross);
    const QImage last = m_picture;
    // If a step had changed nothing, the comparisons after undo and redo would pass without
    // proving anything.
    ASSERT_NE(second, first);
    ASSERT_NE(last, second);

    Click(ImageCanvas::ToolUndo);
    EXPECT_EQ(m_picture, second);
    Click(ImageCanvas::ToolUndo);
    EXPECT_EQ(m_picture, first);
    // The turn made the picture 46 by 70, so the surface must be resized back to 70 by 46 along
    // with the pixels.
    EXPECT_EQ(m_canvas->Surface()->size(), first.size());
    Click(ImageCanvas::ToolRedo);
    Click(ImageCanvas::ToolRedo);
    EXPECT_EQ(m_picture, last);
    EXPECT_TRUE(m_dialogs.informations.isEmpty());

    // An edit after an undo empties the redo list.
    Click(ImageCanvas::ToolUndo);
    Click(ImageCanvas::ToolMirrorDown);
    const QImage edited = m_picture;
    Click(ImageCanvas::ToolRedo);
    // The refused redo leaves the edited picture in place and reports once; the four successful
    // steps above reported nothing.
    EXPECT_EQ(m_picture, edited);
    ASSERT_EQ(m_dialogs.informations.size(), 1);
    EXPECT_TRUE(m_dialogs.informations.last().endsWith(QLatin1String(Older::ImageHistory::kNoMoreRedo)));

    // Another view has a history of its own, empty at first.
    m_canvas->SetVistaAttiva(3);
    Click(ImageCanvas::ToolUndo);
    // The canvas still points to the same m_picture. Only the view number changed, and that alone
    // decides which history the undo looks in.
    EXPECT_EQ(m_picture, edited);
    ASSERT_EQ(m_dialogs.informations.size(), 2);
    EXPECT_TRUE(m_dialogs.informations.last().endsWith(QLatin1String(Older::ImageHistory::kNoMoreUndo)));
}

TEST_F(ImageCanvasTest, TurnsAndMirrorsMoveEveryPixelAsQtAndImageMagickDo)
{
    // Two independent references are used for each tool, so a mistake about direction in one of
    // them would show. Image rows run downwards, so a positive angle turns clockwise in both Qt
    // and ImageMagick.
    const struct {
        int tool;
        QImage (*qt)(const QImage&);
        QStringList magick;
    } cases[] = {
        {ImageCanvas::ToolRotateClockwise, [](const QImage& p) { return p.transformed(QTransform().rotate(90)); },
            {"-rotate", "90"}},
        {ImageCanvas::ToolRotateAnticlockwise,
            [](const QImage& p) { return p.transformed(QTransform().rotate(-90)); }, {"-rotate", "-90"}},
        {ImageCanvas::ToolMirrorAcross, [](const QImage& p) { return p.mirrored(true, false); }, {"-flop"}},
        {ImageCanvas::ToolMirrorDown, [](const QImage& p) { return p.mirrored(false, true); }, {"-flip"}},
    };
    const QString rose = MagickPicture({"rose:"}, QStringLiteral("rose.png"));
    int n = 0;
    for (const auto& c : cases) {
        m_dialogs.nextFile = rose;
        Show(QImage());
        // The canvas already holds the address of m_picture, so a plain assignment puts a tiny
        // picture under it. The 70 by 46 size checked below can then only come from the file.
        m_picture = QImage(1, 1, QImage::Format_RGB32);
        Click(ImageCanvas::ToolLoadFile);
        const QImage loaded = Rgb(m_picture);
        ASSERT_EQ(loaded.size(), QSize(70, 46));
        Click(c.tool);
        EXPECT_EQ(Rgb(m_picture), Rgb(c.qt(loaded))) << c.tool;
        // The reference is made afresh from the built-in rose picture, not from the canvas's
        // result, and the counter gives each case its own file.
        const QString expected = MagickPicture(QStringList{"rose:"} + c.magick, QStringLiteral("t%1.png").arg(n++));
        EXPECT_EQ(Rgb(m_picture), Rgb(QImage(expected))) << c.tool;
        EXPECT_EQ(m_canvas->Surface()->size(), m_picture.size());
    }
    // Nothing in the loop touches the flag directly, so it was set by the loads and edits
    // themselves.
    EXPECT_TRUE(m_record.modificato);
}

TEST_F(ImageCanvasTest, CropTakesTheDraggedRectangleAtTheZoom)
{
    const QImage original = Pattern(400, 300);
    for (const bool yes : {false, true}) {
        // Shown anew in each pass, so the accepted crop starts from the full picture. The refusal
        // comes first and must leave it whole.
        Show(original);
        ZoomTo(20);
        Click(ImageCanvas::ToolCrop);
        EXPECT_TRUE(m_canvas->ToolButton(ImageCanvas::ToolCrop)->IsSelected());
        // Set before the drag because the question is asked while Drag runs, not after it.
        m_dialogs.nextYes = yes;
        Drag(m_canvas->Surface(), QPoint(10, 20), QPoint(110, 220));
        ASSERT_TRUE(m_dialogs.questions.last().endsWith(Byx::Messages::Get(Byx::Msg::CroppingImage)));
        // Surface positions are halved at a zoom of 2: the drag from (10, 20) to (110, 220)
        // becomes the picture rectangle at (5, 10), 50 wide and 100 high.
        EXPECT_EQ(m_picture, yes ? original.copy(5, 10, 50, 100) : original) << yes;
    }
    // The crop keeps the zoom, so the 50 by 100 picture fills 100 by 200.
    EXPECT_EQ(m_canvas->Surface()->size(), QSize(100, 200));
}

TEST_F(ImageCanvasTest, LiftedRegionIsPastedKeptOrDroppedByTheAnswer)
{
    // Yes pastes and ends the lift, No leaves the region lifted to be dragged again, Cancel drops
    // it without touching the picture.
    const QImage original = Pattern(200, 150);
    const struct {
        Answer answer;
        bool pasted;
        bool stillLifted;
    } cases[] = {{Answer::Yes, true, false}, {Answer::No, false, true}, {Answer::Cancel, false, false}};
    for (const auto& c : cases) {
        Show(original);
        Click(ImageCanvas::ToolSelect);
        Drag(m_canvas->Surface(), QPoint(2, 3), QPoint(22, 13));
        QWidget* region = m_canvas->Selection();
        ASSERT_TRUE(region->isVisible());
        // The far corner of the drag is not included: from 2 to 22 is 20 columns, from 3 to 13 is
        // 10 rows.
        EXPECT_EQ(region->geometry(), QRect(2, 3, 20, 10));
        m_dialogs.nextAnswer = c.answer;
        // These points are in the region's own pixels. The difference of (30, 20) takes its corner
        // from (2, 3) to (32, 23), which is where the expected picture below receives the copy.
        Drag(region, QPoint(5, 5), QPoint(35, 25));
        EXPECT_EQ(region->isVisible(), c.stillLifted) << int(c.answer);
        // Starting from the original also checks that a paste copies: the place the region was
        // lifted from keeps its pixels.
        QImage expected = original;
        if (c.pasted)
            for (int y = 0; y < 10; ++y)
                for (int x = 0; x < 20; ++x)
                    expected.setPixel(32 + x, 23 + y, original.pixel(2 + x, 3 + y));
        EXPECT_EQ(m_picture, expected) << int(c.answer);
        // The select tool lives as long as the lifted region: only the No answer keeps its mode
        // and its pressed button.
        EXPECT_EQ(m_canvas->ToolMode() == QLatin1String("seleziona"), c.stillLifted);
        EXPECT_EQ(m_canvas->ToolButton(ImageCanvas::ToolSelect)->IsSelected(), c.stillLifted);
        // Changing the zoom drops a region that is still lifted, which also gives the next case a
        // clean start.
        Click(ImageCanvas::ToolZoom100);
        EXPECT_FALSE(region->isVisible());
    }
}

TEST_F(ImageCanvasTest, LiftedRegionFollowsDragsThatMoveAcross)
{
    Show(Pattern(200, 150));
    Click(ImageCanvas::ToolSelect);
    Drag(m_canvas->Surface(), QPoint(40, 40), QPoint(60, 50));
    QWidget* region = m_canvas->Selection();
    // No keeps the region lifted after each drag, so the three drags below act on the same region
    // one after another.
    m_dialogs.nextAnswer = Answer::No;
    // A drag straight down leaves the region at (40, 40). The next one moves it by (10, 0) and the
    // last by (-5, 7), so it ends at (45, 47).
    Drag(region, QPoint(5, 5), QPoint(5, 30));
    EXPECT_EQ(region->pos(), QPoint(40, 40));
    Drag(region, QPoint(5, 5), QPoint(15, 5));
    EXPECT_EQ(region->pos(), QPoint(50, 40));
    Drag(region, QPoint(5, 5), QPoint(0, 12));
    EXPECT_EQ(region->pos(), QPoint(45, 47));

    // A drag without width or height lifts nothing.
    Click(ImageCanvas::ToolSelect);
    Drag(m_canvas->Surface(), QPoint(40, 40), QPoint(40, 90));
    EXPECT_FALSE(region->isVisible());
}

TEST_F(ImageCanvasTest, SideMarkIsRedNearTheTopRightCorner)
{
    // On plain white every changed pixel belongs to the mark, so its place and colour can be
    // checked without knowing its shape.
    QImage white(300, 200, QImage::Format_RGB32);
    white.fill(Qt::white);
    Show(white);
    Click(ImageCanvas::ToolSideMark);
    int red = 0;
    for (int y = 0; y < white.height(); ++y)
        for (int x = 0; x < white.width(); ++x) {
            const QRgb pixel = m_picture.pixel(x, y);
            if (pixel == white.pixel(x, y))
                continue;
            EXPECT_TRUE(x >= 250 && y >= 10) << x << "," << y;
            // Compares red with green instead of asking for one exact red, so that pixels blended
            // with the white at the letter's edges pass as well.
            EXPECT_GT(qRed(pixel), qGreen(pixel));
            ++red;
        }
    // Without a lower limit the loop would also pass if no mark had been drawn.
    EXPECT_GT(red, 20);
    Click(ImageCanvas::ToolUndo);
    EXPECT_EQ(m_picture, white);
}

TEST_F(ImageCanvasTest, ScaleDefinitionSetsTheProjectScaleOrResizesThePicture)
{
    // The drag below is 300 pixels long. With no scale set, or at 5.905512 pixels per mm, that is
    // offered as 50.8 mm; at 10 pixels per mm as 30 mm. In view 1 the typed length changes the
    // project's scale: 300 / 101.6 is half of 5.905512. In views 2 and 3 the scale stays and the
    // picture is resized: 101.6 typed for 50.8 doubles it to 800 by 600, 15 for 30 halves it to
    // 200 by 150.
    const struct {
        int view;
        float pxPerMm;
        std::pair<bool, QString> answer;
        QString offered;
        float expectedPxPerMm;
        QSize expectedSize;
    } cases[] = {
        {1, 0.f, {true, "101.6"}, "50.8", 5.905512f / 2.f, QSize(400, 300)},
        {1, 0.f, {true, "50.8"}, "50.8", 5.905512f, QSize(400, 300)},
        {1, 10.f, {false, ""}, "30", 10.f, QSize(400, 300)},
        {3, 5.905512f, {true, "101.6"}, "50.8", 5.905512f, QSize(800, 600)},
        {2, 10.f, {true, "15"}, "30", 10.f, QSize(200, 150)},
    };
    for (const auto& c : cases) {
        m_record.allinea.pxPerMm = c.pxPerMm;
        m_canvas->SetVistaAttiva(c.view);
        Show(Pattern(400, 300));
        Click(ImageCanvas::ToolScale);
        // The scale dialog: the offered length shown, the real one typed, Ok, or Cancel.
        QStringList shown;
        // Runs inside the Drag call, when the scale dialog opens. The offered length is read
        // before it is overwritten, and the typed text is entered even for the cancelled case,
        // where it must have no effect. The cast relies on this being the only dialog the drag
        // opens.
        m_dialogs.beforeAccept = [&](QDialog* dialog) {
            auto& popUp = static_cast<Byx::ProjectPopUp&>(*dialog);
            shown << popUp.LengthBox()->text();
            popUp.LengthBox()->setText(c.answer.second);
            (c.answer.first ? popUp.OkButton() : popUp.CancelButton())->click();
        };
        Drag(m_canvas->Surface(), QPoint(50, 100), QPoint(350, 100));
        // The hook refers to variables of this pass, so it is removed before they go out of scope.
        m_dialogs.beforeAccept = nullptr;
        // Exactly one dialog per drag; without this check the call to first() below could meet an
        // empty list.
        ASSERT_EQ(shown.size(), 1) << c.view;
        EXPECT_EQ(shown.first(), c.offered);
        EXPECT_FLOAT_EQ(m_record.allinea.pxPerMm, c.expectedPxPerMm) << c.view << " " << c.answer.second.toStdString();
        EXPECT_EQ(m_picture.size(), c.expectedSize);
        EXPECT_EQ(m_canvas->Surface()->size(), c.expectedSize);
        // The tool switches itself off after one measurement, whether the length was accepted or
        // cancelled.
        EXPECT_TRUE(m_canvas->ToolMode().isEmpty());
        EXPECT_FALSE(m_canvas->ToolButton(ImageCanvas::ToolScale)->IsSelected());
    }
}

TEST_F(ImageCanvasTest, CompletedProjectLocksTheEditingTools)
{
    const QImage original = Pattern(120, 90);
    Show(original);
    // Set after the canvas was built, so the lock has to be read from the record at the time of
    // the click.
    m_record.completatoAl = 1;
    // A usable file and a clipboard picture are ready, so that loading and pasting would change
    // the picture if the lock did not stop them.
    m_dialogs.nextFile = MagickPicture({"rose:"}, QStringLiteral("rose.png"));
    QApplication::clipboard()->setImage(Pattern(30, 30));
    // These ten numbers and the seven in the second loop cover the tools from 0 to 16, each of
    // them once. The tools here must refuse before they start, leaving the picture and the tool
    // mode as they were.
    for (int tool : {0, 1, 2, 3, 4, 5, 6, 7, 11, 14}) {
        // Cleared for each tool, so that a count of one belongs to the tool just clicked.
        m_dialogs.criticals.clear();
        Click(tool);
        ASSERT_EQ(m_dialogs.criticals.size(), 1) << tool;
        EXPECT_TRUE(m_dialogs.criticals.first().endsWith(Byx::Messages::Get(Byx::Msg::ImagesLocked)));
        EXPECT_EQ(m_picture, original) << tool;
        EXPECT_TRUE(m_canvas->ToolMode().isEmpty()) << tool;
    }
    // Checked before the second loop, which does change the picture.
    EXPECT_FALSE(m_record.modificato);
    m_dialogs.criticals.clear();
    for (int tool : {8, 9, 10, 12, 13, 15, 16})
        Click(tool);
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());
    EXPECT_NE(m_picture, original); // the side mark went on
}

TEST_F(ImageCanvasTest, PicturesAboveTheLargestSideAreRefused)
{
    QImage placeholder(16, 16, QImage::Format_RGB32);
    placeholder.fill(Qt::gray);
    // A refused load does not keep the previous picture: m_picture then holds this placeholder,
    // whose size and colour differ from the 10 by 10 pattern shown before.
    m_canvas->SetPlaceholder(placeholder);
    // The limit holds for each side on its own, not for the area: 40 by 5001 is refused, while
    // 5000 by 5000 lies exactly on the limit and loads.
    const struct {
        const char* size;
        bool refused;
    } cases[] = {{"5001x100", true}, {"40x5001", true}, {"5000x5000", false}};
    for (const auto& c : cases) {
        Show(Pattern(10, 10));
        m_dialogs.informations.clear();
        m_dialogs.nextFile = MagickPicture({"-size", c.size, "xc:white"}, QStringLiteral("%1.png").arg(c.size));
        Click(ImageCanvas::ToolLoadFile);
        EXPECT_EQ(m_dialogs.informations.size(), c.refused ? 1 : 0) << c.size;
        if (c.refused)
            EXPECT_EQ(m_picture, placeholder) << c.size;
        else
            EXPECT_EQ(m_picture.size(), QSize(5000, 5000));
    }
}

// A picture file that cannot be read is refused with its reason in the program's language, not in
// the picture reader's English.
TEST_F(ImageCanvasTest, AnUnreadablePictureIsRefusedInTheProgramsWords)
{
    QByteArray png;
    {
        // The PNG is made in memory first so that a correct file can be cut short below.
        QBuffer buffer(&png);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        ASSERT_TRUE(Pattern(50, 40).save(&buffer, "PNG"));
    }
    // The first 33 bytes of a PNG are its signature and header. Forty bytes therefore still
    // identify the format but hold no complete picture data, which gives "damaged" where plain
    // text gives "not recognised".
    const struct {
        const char* name;
        QByteArray bytes;
        const char* italian;
        const char* english;
    } cases[] = {
        {"text.png", QByteArray("not a picture"), "il formato dell'immagine non è riconosciuto",
            "the picture's format is not recognised"},
        {"cut.png", png.left(40), "l'immagine è danneggiata", "the picture is damaged"},
    };
    for (const auto& c : cases)
        for (const char* language : {"IT", "EN"}) {
            SCOPED_TRACE(std::string(c.name) + " in " + language);
            // Set before the load, because the warning is worded when it is raised.
            Older::LanguageTable::SetCode(QString::fromLatin1(language));
            Show(Pattern(50, 40));
            m_dialogs.nextFile = m_dir.WriteFile(QString::fromLatin1(c.name), c.bytes);
            m_dialogs.warnings.clear();
            Click(ImageCanvas::ToolLoadFile);
            ASSERT_EQ(m_dialogs.warnings.size(), 1);
            const QString shown = m_dialogs.warnings.first();
            const bool italian = QLatin1String(language) == QLatin1String("IT");
            EXPECT_TRUE(shown.contains(QString::fromLatin1(c.name))) << shown.toStdString();
            // The Italian text holds accented letters in UTF-8, so it cannot be read as Latin-1
            // like the file name.
            EXPECT_TRUE(shown.endsWith(QString::fromUtf8(italian ? c.italian : c.english))) << shown.toStdString();
            EXPECT_EQ(m_picture, Pattern(50, 40));
        }
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
}

// The picture dialog speaks the program's language: its filter is "Immagini" in Italian, and it
// opens in the record's folder (its "Image" folder where there is one) with an empty name box.
TEST_F(ImageCanvasTest, ThePictureDialogSpeaksTheProgramsLanguage)
{
    m_record.radio.path = m_dir.FilePath(QStringLiteral("record"));
    QDir().mkpath(m_record.radio.path);
    // The file dialog really opens here, instead of being replaced by the path in nextFile.
    m_dialogs.realOpenFileDialogs = true;
    // The order matters: the Image folder made for the second case stays on disk, so the case
    // without it has to run first.
    const struct {
        const char* language;
        bool imageFolder;
        const char* filter;
    } cases[] = {{"IT", false, "Immagini (*.jpg *.jpeg *.gif *.bmp *.png)"}, {"EN", true, "Images (*.jpg *.jpeg *.gif *.bmp *.png)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Older::LanguageTable::SetCode(QString::fromLatin1(c.language));
        const QString images = QDir(m_record.radio.path).filePath(QStringLiteral("Image"));
        if (c.imageFolder)
            QDir().mkpath(images);
        QString folder, nameBox, filter;
        // Set up before the click, since the click does not return until the dialog is closed. The
        // callback copies what is needed while the dialog still exists.
        ZelkTest::FileDialogStep step([&](QFileDialog& dialog) {
            folder = dialog.directory().absolutePath();
            nameBox = ZelkTest::NameBoxText(dialog);
            filter = dialog.selectedNameFilter();
        });
        Show(Pattern(20, 20));
        Click(ImageCanvas::ToolLoadFile);
        // If no dialog had opened, the three strings would simply be empty and the failures below
        // would mislead.
        ASSERT_TRUE(step.ran);
        EXPECT_EQ(folder, QDir(c.imageFolder ? images : m_record.radio.path).absolutePath());
        EXPECT_EQ(nameBox, QString());
        EXPECT_EQ(filter, QString::fromLatin1(c.filter));
    }
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
}

// A cancel changes nothing; a file that cannot be used (missing, no picture, a pipe, one that cannot
// be read) is refused with its name and why, and the view keeps its picture.
TEST_F(ImageCanvasTest, LoadingKeepsThePictureWhenNothingUsableIsChosen)
{
    const QImage original = Pattern(50, 40);
    const QString broken = m_dir.WriteFile(QStringLiteral("broken.png"), "not a picture");
    const QString pipe = m_dir.FilePath(QStringLiteral("pipe.png"));
    // Opening a pipe that has no writer waits for one, so a load that merely tried to read it
    // would hang the test instead of failing.
    ASSERT_TRUE(ZelkTest::MakeFifo(pipe));
    const QString unreadable = ZelkTest::UnreadableFile(m_dir.Path());
    ASSERT_FALSE(unreadable.isEmpty());
    const struct {
        const char* what;
        QString chosen;
    } cases[] = {{"a cancel", QString()}, {"a missing file", m_dir.FilePath(QStringLiteral("missing.png"))},
        {"no picture", broken}, {"a pipe", pipe}, {"an unreadable file", unreadable}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Shown again for each case, so a picture damaged by one failed load cannot hide or cause
        // the next failure.
        Show(original);
        m_dialogs.nextFile = c.chosen;
        m_dialogs.warnings.clear();
        Click(ImageCanvas::ToolLoadFile);
        EXPECT_EQ(m_picture, original);
        if (c.chosen.isEmpty()) {
            EXPECT_TRUE(m_dialogs.warnings.isEmpty());
            continue;
        }
        ASSERT_EQ(m_dialogs.warnings.size(), 1);
        const QString shown = m_dialogs.warnings.first();
        EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(c.chosen))) << shown.toStdString();
        // A file may open well and still hold no picture, as broken.png does. The ending is
        // therefore compared only when reading itself has a reason to fail.
        const QString reason = Older::FileReason::ForReading(c.chosen);
        if (!reason.isEmpty()) {
            EXPECT_TRUE(shown.endsWith(QStringLiteral(": ") + reason)) << shown.toStdString();
        }
    }
    Click(ImageCanvas::ToolUndo);
    EXPECT_EQ(m_picture, original);
}

// The scanner the user chooses is the one that scans: its row selected in the real choice (OK stays
// disabled until then), OK pressed there and in the settings, and its picture arrives through the
// scanner library's test device. A cancel changes nothing and says why in the log.
TEST_F(ImageCanvasTest, ScannedPictureReplacesTheViewsPictureUnlessCancelled)
{
    // The library lists first a device whose every read jams, then its own test device with a
    // patterned picture of 80 by 100 mm at 50 dpi: only the device chosen gives a picture.
    const QString config = m_dir.FilePath(QStringLiteral("sane.d"));
    ASSERT_TRUE(QDir().mkpath(config));
    ZelkTest::UseTestScannerDevices();
    m_dir.WriteFile(QStringLiteral("sane.d/dll.conf"), "jammed\ntest\n");
    m_dir.WriteFile(QStringLiteral("sane.d/test.conf"),
        ZelkTest::SaneTestDeviceSettings("number_of_devices 1\nmode Color\nresolution 50.0\ntest-picture \"Color pattern\"\n"));
    // The variable belongs to the whole process, so its earlier value is kept and put back at the
    // end, after the last scan.
    const QByteArray previous = qgetenv("SANE_CONFIG_DIR");
    qputenv("SANE_CONFIG_DIR", QFile::encodeName(config));
    // The chosen scanner is remembered outside the canvas, so an earlier choice is forgotten here,
    // and the one made below is forgotten again at the end.
    Older::Scanner::ForgetSource();
    // Sends the log into the temporary folder, where the test can read the line about the
    // cancelled choice.
    Zelk::Utils::SetLogFilePrefix(m_dir.FilePath(QStringLiteral("Byx")).toStdWString());
    const QImage original = Pattern(50, 40);
    Show(original);
    // Dialogs are now really run, with beforeAccept pressing their buttons.
    m_dialogs.execDialogs = true;

    // Cancel in the choice.
    m_dialogs.beforeAccept = [](QDialog* dialog) {
        ASSERT_TRUE(ZelkTest::ShowActive(dialog));
        auto* box = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    };
    Click(ImageCanvas::ToolScanner);
    EXPECT_EQ(m_picture, original);
    EXPECT_TRUE(ZelkTest::ReadAll(QString::fromStdWString(Zelk::Utils::GetLogFileName()))
                    .contains("Scanner: the choice of the scanner was cancelled"));
    Click(ImageCanvas::ToolUndo);
    // The cancelled scan left no step in the history: undo finds nothing to go back to.
    EXPECT_EQ(m_dialogs.informations, QStringList{QStringLiteral("Byx / No more undo!")});

    // Both start at the value that fails the checks below, so they pass only if the choice dialog
    // was really seen.
    bool okBeforeChoice = true;
    bool okAfterChoice = false;
    // One hook serves both dialogs. The list of sources is found only in the choice, where a row
    // has to be picked first; in the settings the search gives null and OK is pressed straight
    // away.
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        ASSERT_TRUE(ZelkTest::ShowActive(dialog));
        auto* box = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(box, nullptr);
        QPushButton* ok = box->button(QDialogButtonBox::Ok);
        if (auto* list = dialog->findChild<QListWidget*>(QStringLiteral("lstSources"))) {
            okBeforeChoice = ok->isEnabled();
            ASSERT_EQ(list->count(), 2);
            // Found by its ending, so the test depends neither on the wording before the device
            // name nor on the row's place in the list.
            const QList<QListWidgetItem*> rows = list->findItems(QStringLiteral("(test:0)"), Qt::MatchEndsWith);
            ASSERT_EQ(rows.size(), 1);
            // The clicks of a list go to its viewport, and visualItemRect is measured in the
            // viewport's pixels.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(rows[0]).center());
            okAfterChoice = ok->isEnabled();
        }
        QTest::mouseClick(ok, Qt::LeftButton);
    };
    Click(ImageCanvas::ToolScanner);
    EXPECT_FALSE(okBeforeChoice) << "OK before a scanner is chosen";
    EXPECT_TRUE(okAfterChoice);
    EXPECT_EQ(m_dialogs.dialogsRun, 3); // the cancelled choice, then the choice and the scan settings
    // At 50 dots per inch, 80 mm is 80 / 25.4 * 50 = 157.5 and 100 mm is 196.9; the part after the
    // point is dropped.
    EXPECT_EQ(m_picture.size(), QSize(157, 196));
    // An empty page of the right size would pass the size check; more than four colours shows that
    // the pattern arrived.
    EXPECT_GT(m_picture.convertToFormat(QImage::Format_Indexed8).colorCount(), 4);
    EXPECT_TRUE(m_record.modificato);
    EXPECT_EQ(m_canvas->Surface()->size(), QSize(157, 196));
    EXPECT_EQ(Older::Scanner::ChosenSource(), QStringLiteral("test:0"));
    Click(ImageCanvas::ToolUndo);
    EXPECT_EQ(m_picture, original);
    Older::Scanner::ForgetSource();
    qputenv("SANE_CONFIG_DIR", previous);
}

TEST_F(ImageCanvasTest, ClipboardPictureReplacesTheViewsPicture)
{
    Show(Pattern(50, 40));
    // The clipboard is shared with other tests and may still hold a picture, so it is emptied
    // before the refusal is checked.
    QApplication::clipboard()->clear();
    Click(ImageCanvas::ToolPaste);
    ASSERT_EQ(m_dialogs.informations.size(), 1);
    EXPECT_TRUE(m_dialogs.informations.first().endsWith(Byx::Messages::Get(Byx::Msg::NoImageInClipboard)));
    EXPECT_EQ(m_picture, Pattern(50, 40));
    QApplication::clipboard()->setImage(Pattern(80, 60));
    Click(ImageCanvas::ToolPaste);
    // The pasted picture replaces the whole picture, size included, rather than being laid over
    // the old one.
    EXPECT_EQ(m_picture, Pattern(80, 60));
    EXPECT_EQ(m_canvas->Surface()->size(), QSize(80, 60));
}

TEST_F(ImageCanvasTest, ZoomAndScrollBarsFollowThePicture)
{
    Show(Pattern(70, 46));
    // 70 by 46 fits in the viewport, so there is nothing to scroll and the bars rest at 0.
    EXPECT_FALSE(m_canvas->VerticalBar()->isEnabled());
    EXPECT_FALSE(m_canvas->HorizontalBar()->isEnabled());
    EXPECT_EQ(m_canvas->HorizontalBar()->value(), 0);
    EXPECT_EQ(m_canvas->ZoomLabel()->text(), Byx::Messages::Get(Byx::Msg::Zoom) + QStringLiteral("100%"));

    Show(Pattern(900, 700));
    ZoomTo(15);
    EXPECT_EQ(m_canvas->ZoomLabel()->text(), Byx::Messages::Get(Byx::Msg::Zoom) + QStringLiteral("150%"));
    // The surface has the size of the zoomed picture: 900 * 1.5 by 700 * 1.5.
    EXPECT_EQ(m_canvas->Surface()->size(), QSize(1350, 1050));
    QScrollBar* bar = m_canvas->HorizontalBar();
    ASSERT_TRUE(bar->isEnabled());
    // The range is the part that does not fit. With a viewport 600 wide, for example, the maximum
    // would be 750, the bar would start in the middle at 375, and the surface would lie at x =
    // -375.
    EXPECT_EQ(bar->maximum(), 1350 - m_canvas->Viewport()->width());
    EXPECT_EQ(bar->value(), bar->maximum() / 2);
    EXPECT_EQ(m_canvas->Surface()->x(), -bar->value());

    // The objects tool shows its Add button while it is on.
    Click(ImageCanvas::ToolObjects);
    EXPECT_TRUE(m_canvas->AddObjectButton()->isVisible());
    EXPECT_EQ(m_canvas->AddObjectButton()->Caption(), Byx::Messages::Get(Byx::Msg::Add));
    Click(ImageCanvas::ToolObjects);
    EXPECT_FALSE(m_canvas->AddObjectButton()->isVisible());
}

TEST_F(ImageCanvasTest, HistoryFolderGoesWithTheCanvas)
{
    Show(Pattern(30, 20));
    Click(ImageCanvas::ToolRotateClockwise);
    // The path is copied now because the canvas that knows it is gone by the last check.
    const QString folder = m_canvas->HistoryFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_FALSE(QDir(folder).entryList(QDir::Files).isEmpty());
    // Destroys the canvas early, while the test can still look at the disk.
    m_canvas.reset();
    EXPECT_FALSE(QDir(folder).exists());
}

} // namespace

namespace {

// Counts only pure red. A pixel blended with its background does not count, so callers compare
// with a limit a little below the full number.
int RedPixels(const QImage& shown)
{
    int red = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            red += shown.pixelColor(x, y) == QColor(Qt::red);
    return red;
}

} // namespace

TEST_F(ImageCanvasTest, TheObjectsKeyTwiceShowsAndHidesAddAndLeavesThePlainPicture)
{
    Show(Pattern(200, 150));
    // The surface is grabbed, not m_picture, because the objects are drawn over the picture and
    // would not show in it.
    const QImage plain = m_canvas->Surface()->grab().toImage();
    Click(ImageCanvas::ToolObjects);
    EXPECT_TRUE(m_canvas->AddObjectButton()->isVisible());
    EXPECT_TRUE(m_canvas->ToolButton(ImageCanvas::ToolObjects)->IsSelected());
    Click(ImageCanvas::ToolObjects);
    EXPECT_FALSE(m_canvas->AddObjectButton()->isVisible());
    EXPECT_EQ(m_canvas->Surface()->grab().toImage(), plain);
}

TEST_F(ImageCanvasTest, ASelectionOfNoWidthOrHeightShowsNothing)
{
    Show(Pattern(200, 150));
    Click(ImageCanvas::ToolSelect);
    Drag(m_canvas->Surface(), QPoint(40, 10), QPoint(40, 90));
    EXPECT_FALSE(m_canvas->Selection()->isVisible());
    Drag(m_canvas->Surface(), QPoint(10, 30), QPoint(120, 30));
    EXPECT_FALSE(m_canvas->Selection()->isVisible());
    // The select tool was clicked only once: the two empty drags left it on, ready for a real
    // rectangle.
    Drag(m_canvas->Surface(), QPoint(10, 30), QPoint(120, 90));
    EXPECT_TRUE(m_canvas->Selection()->isVisible()) << "a real rectangle is lifted";
}

TEST_F(ImageCanvasTest, TheScaleToolDrawsItsTicksOnlyOnALengthOfItsOwn)
{
    // Plain grey holds no pure red, so each red pixel counted later was drawn by the tool.
    QImage grey(200, 150, QImage::Format_RGB32);
    grey.fill(Qt::gray);
    Show(grey);
    Click(ImageCanvas::ToolScale);
    QWidget* surface = m_canvas->Surface();
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, QPoint(60, 70));
    // A move that stays on the pressed point, as a shaking hand may send. The segment then has no
    // direction for its ticks to stand across.
    QMouseEvent still(QEvent::MouseMove, QPoint(60, 70), surface->mapToGlobal(QPoint(60, 70)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &still);
    EXPECT_EQ(RedPixels(surface->grab().toImage()), 0) << "a segment of no length has no ticks";
    // One display pixel is already a length of its own.
    QMouseEvent step(QEvent::MouseMove, QPoint(61, 70), surface->mapToGlobal(QPoint(61, 70)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &step);
    // The two ticks of 40 pixels now stand in neighbouring columns, about 80 red pixels together;
    // the limit of 70 leaves some room at their ends.
    EXPECT_GE(RedPixels(surface->grab().toImage()), 70);
    QMouseEvent along(QEvent::MouseMove, QPoint(140, 70), surface->mapToGlobal(QPoint(140, 70)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &along);
    // Two ticks of 40 pixels across the ends.
    EXPECT_GE(RedPixels(surface->grab().toImage()), 70);
    // The scale dialog that follows is cancelled: no text answer is queued.
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, QPoint(140, 70));
    EXPECT_EQ(m_picture.size(), QSize(200, 150));
}

TEST_F(ImageCanvasTest, AQuarterTurnEachWayAndEachMirrorTwiceGiveThePictureBack)
{
    // The exclamation mark makes ImageMagick take 400 by 300 exactly, without keeping the rose's
    // own proportions.
    const QStringList source = {"rose:", "-resize", "400x300!"};
    const QString file = MagickPicture(source, QStringLiteral("rose400.png"));
    const struct {
        int first, second;
        QStringList magick; // what ImageMagick makes of the picture after the first key
    } cases[] = {
        {ImageCanvas::ToolRotateAnticlockwise, ImageCanvas::ToolRotateClockwise, {"-rotate", "-90"}},
        {ImageCanvas::ToolRotateClockwise, ImageCanvas::ToolRotateAnticlockwise, {"-rotate", "90"}},
        {ImageCanvas::ToolMirrorAcross, ImageCanvas::ToolMirrorAcross, {"-flop"}},
        {ImageCanvas::ToolMirrorDown, ImageCanvas::ToolMirrorDown, {"-flip"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A one-pixel picture comes first, so the size check after the load cannot be met by the
        // result of the previous case.
        Show(Pattern(1, 1));
        m_dialogs.nextFile = file;
        Click(ImageCanvas::ToolLoadFile);
        const QImage loaded = Rgb(m_picture);
        ASSERT_EQ(loaded.size(), QSize(400, 300));
        Click(c.first);
        // Applies the same enlargement and then the turn, so the reference goes through the same
        // source pixels as the loaded file.
        const QString expected = MagickPicture(source + c.magick, QStringLiteral("step%1.png").arg(n++));
        EXPECT_EQ(Rgb(m_picture), Rgb(QImage(expected))) << c.first;
        Click(c.second);
        // Compared pixel for pixel, so a turn that smoothed or lost a row would fail even if the
        // size came back right.
        EXPECT_EQ(Rgb(m_picture), loaded) << c.first << " then " << c.second;
        EXPECT_EQ(m_canvas->Surface()->size(), QSize(400, 300));
    }
}

TEST_F(ImageCanvasTest, PicturesLoadWhateverTheCaseOfTheirExtension)
{
    const QString reference = MagickPicture({"rose:"}, QStringLiteral("reference.png"));
    const struct {
        const char* name;
        const char* format;
    } cases[] = {{"photo.png", "PNG"}, {"photo.PNG", "PNG"}, {"photo.bmp", "BMP3"}, {"photo.BMP", "BMP3"}};
    for (const auto& c : cases) {
        const QString path = m_dir.FilePath(QString::fromLatin1(c.name));
        // The format is given apart from the name, so an upper-case extension cannot change what
        // ImageMagick writes. Both formats keep the pixels exactly, which allows comparing with
        // the reference.
        ASSERT_EQ(ZelkTest::MakePictureFile({"rose:"}, path, QString::fromLatin1(c.format)), QString());
        Show(Pattern(10, 10));
        m_dialogs.nextFile = path;
        Click(ImageCanvas::ToolLoadFile);
        EXPECT_EQ(Rgb(m_picture), Rgb(QImage(reference))) << c.name;
        EXPECT_TRUE(m_dialogs.warnings.isEmpty()) << c.name;
    }
}

TEST_F(ImageCanvasTest, TheSideLetterIsThatOfTheLanguage)
{
    QImage white(300, 200, QImage::Format_RGB32);
    white.fill(Qt::white);
    const struct {
        const char* language;
        const char* letter;
    } cases[] = {{"EN", "R"}, {"IT", "D"}};
    QImage stamped[2];
    for (int i = 0; i < 2; ++i) {
        Older::LanguageTable::SetCode(QString::fromLatin1(cases[i].language));
        Show(white);
        Click(ImageCanvas::ToolSideMark);
        stamped[i] = m_picture;
        QImage expected = white;
        // The expected mark is drawn by the same function with the letter given outright. This
        // checks which letter the canvas picks, not how the letter is drawn.
        Older::ImageEdit::StampSideMark(expected, QString::fromLatin1(cases[i].letter));
        EXPECT_EQ(m_picture, expected) << cases[i].language;
    }
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
    // If the letter had no effect on the drawing, both comparisons above would pass with the wrong
    // one.
    EXPECT_NE(stamped[0], stamped[1]);
}

namespace {

// The area must lie inside the picture. Its last row and column are counted too, since bottom()
// and right() of a QRect are the last pixels inside it.
int YellowPixels(const QImage& shown, const QRect& area)
{
    int yellow = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            // White has a blue of 255 and is left out by the last condition, so a note can be told
            // from the white picture under it.
            yellow += c.red() > 200 && c.green() > 200 && c.blue() < 180;
        }
    return yellow;
}

} // namespace

TEST_F(ImageCanvasTest, TheObjectsKeyDrawsNotesOverItsViewAndLeavesThePictureAlone)
{
    Byx::Elementi::Instance().Clear();
    QImage white(300, 200, QImage::Format_RGB32);
    white.fill(Qt::white);
    Show(white);
    ZoomTo(20);
    Click(ImageCanvas::ToolObjects);
    ChooseTheYellowNote();
    QTest::mouseClick(m_canvas->AddObjectButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    m_dialogs.beforeAccept = nullptr;
    // State 4 waits for the drag that places the new object, 5 lasts while that drag runs, and 0
    // means it is placed.
    ASSERT_EQ(m_canvas->ObjectState(), 4);

    // The first drag places it: from where the drag starts to where it ends, at the zoom.
    QWidget* surface = m_canvas->Surface();
    // Used in place of Drag because the state has to be read between the moves of one press.
    const auto move = [surface](QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(QEvent::MouseMove, at, surface->mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(surface, &event);
    };
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, QPoint(40, 60));
    move(QPoint(40, 60), Qt::LeftButton);
    EXPECT_EQ(m_canvas->ObjectState(), 5);
    move(QPoint(140, 120), Qt::LeftButton);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, QPoint(140, 120));
    EXPECT_EQ(m_canvas->ObjectState(), 0);
    ASSERT_EQ(Byx::Elementi::Instance().Count(), 1);
    // Items are numbered from 1, not from 0.
    const Byx::Elemento* note = Byx::Elementi::Instance().Item(1);
    EXPECT_EQ(note->tipo, Byx::Elemento::TextBox);
    EXPECT_EQ(note->vista, 1);
    EXPECT_EQ(note->FontSize(), 8);

    QImage shown = surface->grab().toImage();
    // The area lies well inside the dragged rectangle from (40, 60) to (140, 120). More than half
    // of its 3200 pixels must be yellow, which leaves room for text drawn on the note.
    EXPECT_GT(YellowPixels(shown, QRect(50, 70, 80, 40)), 80 * 40 / 2);
    EXPECT_EQ(YellowPixels(shown, QRect(160, 140, 100, 40)), 0);
    EXPECT_EQ(YellowPixels(shown, QRect(0, 0, 30, 50)), 0);
    EXPECT_EQ(m_picture, white) << "the note is not part of the picture";

    // Another view does not show it; back on its own view it shows again.
    m_canvas->SetVistaAttiva(3);
    // The picture is displayed again after each change of view, and only then is the surface
    // grabbed.
    m_canvas->DisplayPicture(false);
    EXPECT_EQ(YellowPixels(surface->grab().toImage(), QRect(50, 70, 80, 40)), 0);
    m_canvas->SetVistaAttiva(1);
    m_canvas->DisplayPicture(false);
    EXPECT_GT(YellowPixels(surface->grab().toImage(), QRect(50, 70, 80, 40)), 0);

    // Off, the plain picture.
    Click(ImageCanvas::ToolObjects);
    EXPECT_EQ(YellowPixels(surface->grab().toImage(), surface->rect()), 0);
    Click(ImageCanvas::ToolObjects);
    EXPECT_GT(YellowPixels(surface->grab().toImage(), QRect(50, 70, 80, 40)), 0);
}

TEST_F(ImageCanvasTest, AnObjectInEditIsDraggedAcrossThePicture)
{
    Byx::Elementi::Instance().Clear();
    QImage white(300, 200, QImage::Format_RGB32);
    white.fill(Qt::white);
    Show(white);
    Click(ImageCanvas::ToolObjects);
    ChooseTheYellowNote();
    QTest::mouseClick(m_canvas->AddObjectButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    m_dialogs.beforeAccept = nullptr;
    QWidget* surface = m_canvas->Surface();
    const auto move = [surface](QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(QEvent::MouseMove, at, surface->mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(surface, &event);
    };
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, QPoint(20, 30));
    move(QPoint(20, 30), Qt::LeftButton);
    move(QPoint(80, 70), Qt::LeftButton);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, QPoint(80, 70));
    ASSERT_EQ(Byx::Elementi::Instance().Count(), 1);
    // The target area has to be empty beforehand, or finding yellow there after the drag would
    // prove nothing.
    ASSERT_EQ(YellowPixels(surface->grab().toImage(), QRect(150, 100, 20, 20)), 0);

    // Picked inside, then dragged by its handle by (100, 60): the note follows.
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    // The click selected the note for editing; a press and release in one place does not move it.
    const Byx::Elemento* note = Byx::Elementi::Instance().Editing();
    ASSERT_EQ(note, Byx::Elementi::Instance().Item(1));
    // The handle's place is kept in fractions, while mouse events take whole pixels, so it is
    // rounded to the nearest. At 100% no further conversion to surface pixels is needed.
    const QPoint handle(int(std::lround(note->maniglia.x)), int(std::lround(note->maniglia.y)));
    // Moved over the handle with no button down: the cursor must announce the drag before it
    // begins.
    move(handle, Qt::NoButton);
    EXPECT_EQ(surface->cursor().shape(), Qt::SizeAllCursor);
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, handle);
    move(handle + QPoint(100, 60), Qt::LeftButton);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, handle + QPoint(100, 60));
    const QImage shown = surface->grab().toImage();
    // The note from (20, 30) to (80, 70) now lies from (120, 90) to (180, 130), which covers this
    // area of 400 pixels. The check after it makes sure the old place was cleared, so the note
    // moved and was not copied.
    EXPECT_GT(YellowPixels(shown, QRect(150, 100, 20, 20)), 300);
    EXPECT_EQ(YellowPixels(shown, QRect(25, 35, 20, 20)), 0);
    EXPECT_EQ(m_picture, white);
}

TEST_F(ImageCanvasTest, KeysOnTheNoteInEditRewriteItsTextOrDeleteIt)
{
    QImage white(300, 200, QImage::Format_RGB32);
    white.fill(Qt::white);
    Show(white);
    Click(ImageCanvas::ToolObjects);
    ChooseTheYellowNote();
    QTest::mouseClick(m_canvas->AddObjectButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    m_dialogs.beforeAccept = nullptr;
    QWidget* surface = m_canvas->Surface();
    const auto move = [surface](QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(QEvent::MouseMove, at, surface->mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(surface, &event);
    };
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, QPoint(20, 30));
    move(QPoint(20, 30), Qt::LeftButton);
    move(QPoint(120, 90), Qt::LeftButton);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, QPoint(120, 90));
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    // The collection owns the note, so this pointer may be used only until the note is deleted
    // further down.
    Byx::Elemento* note = Byx::Elementi::Instance().Editing();
    ASSERT_NE(note, nullptr);

    // A letter opens the text editor on the note's text; Ok keeps the new one.
    m_dialogs.beforeAccept = [](QDialog* dialog) {
        auto* edit = dialog->findChild<QPlainTextEdit*>(QStringLiteral("txtText"));
        ASSERT_NE(edit, nullptr);
        // Selects the old text so that the typed word replaces it instead of being added to it.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Recall"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdAction0")), Qt::LeftButton);
    };
    QTest::keyClick(surface, Qt::Key_A);
    m_dialogs.beforeAccept = nullptr;
    EXPECT_EQ(note->text, QStringLiteral("Recall"));

    // Delete asks; No keeps the note, Yes takes it away.
    m_dialogs.nextYes = false;
    QTest::keyClick(surface, Qt::Key_Delete);
    ASSERT_EQ(m_dialogs.questions.size(), 1);
    EXPECT_TRUE(m_dialogs.questions[0].endsWith(Byx::Messages::Get(Byx::Msg::DeleteSelectedObject)));
    EXPECT_EQ(Byx::Elementi::Instance().Count(), 1);
    m_dialogs.nextYes = true;
    QTest::keyClick(surface, Qt::Key_Delete);
    EXPECT_EQ(Byx::Elementi::Instance().Count(), 0);
    EXPECT_EQ(YellowPixels(surface->grab().toImage(), surface->rect()), 0);
    // With nothing in edit, keys do nothing.
    QTest::keyClick(surface, Qt::Key_Delete);
    // Still the two questions asked for the note itself: the third Delete raised none.
    EXPECT_EQ(m_dialogs.questions.size(), 2);
    EXPECT_EQ(m_picture, white);
}
