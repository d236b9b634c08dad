/*
 * Runs the image tools of the left panel on the project's picture. A button sends its key to
 * ToolClicked, which either acts at once or arms a gesture by storing its name in m_tool. For an
 * armed gesture the event filter records the drag in m_anchor and m_current, DrawBand previews it
 * on the overlay and Release carries it out. Mouse positions are in surface units and are divided
 * by the zoom to reach picture pixels. An edit calls AddUndo before it changes the picture, so
 * that the history receives the earlier state.
 */
#include "programs/Qerdan/PaintPage.h"

#include "programs/Qerdan/CursorTip.h"
#include "programs/Qerdan/Progetto.h"
#include "programs/Qerdan/QerdanPopUp.h"
#include "programs/Qerdan/UTool.h"
#include "programs/Qerdan/WorkFrame.h"
#include "programs/older/ChosenFile.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/ImageEdit.h"
#include "programs/older/ImageHistory.h"
#include "programs/older/PictureSurface.h"
#include "programs/older/PictureTransform.h"
#include "programs/older/Scanner.h"
#include "zelk/components/tabframe/UserDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardPaths>

#include <cmath>
#include <cstdio>

namespace Qerdan {

namespace {

const QString kTitle = QStringLiteral("Qerdan");
constexpr int32_t kMarkColour = 0x0000FF;
constexpr double kMarkLength = 10.0;

// Rounds to two decimals, so 50.797 becomes 50.8.
double Rounded2(double value) { return std::round(value * 100.0) / 100.0; }

void Log(const QString& text) { std::fprintf(stderr, "Qerdan: %s\n", qPrintable(text)); }

} // namespace

// The project must outlive the page, because the destructor still writes to it to remove the
// callback set here.
PaintPage::PaintPage(WorkFrame& frame, Progetto& project)
    : QObject(&frame)
    , m_frame(frame)
    , m_project(project)
{
    struct Spec {
        int index;
        const char* caption;
        const char* key;
    };
    // The order here is the order on the panel, 28 apart from y = 28, so the third tool is at 84.
    // The keys are also compared in ToolClicked and looked up through Tool, so a renamed key has
    // to change there too.
    static const Spec specs[] = { { 14, "Create a new image", "image_new" }, { 0, "Open an image", "image_open" },
        { 18, "Paste new image", "image_paste" }, { 1, "Acquire images from TWAIN scanner", "image_acquire" },
        { 23, "Undo", "undo" }, { 24, "Redo", "redo" },
        { 2, "Rotate 90\u00B0 CCW", "image_rotate_left" }, { 3, "Rotate 90\u00B0 CW", "image_rotate_right" },
        { 4, "Flop horizontal", "image_flip_o" }, { 5, "Flip vertical", "image_flip_v" },
        { 6, "Crop form", "image_cut" }, { 10, "Move a portion of image", "image_select" }, { 19, "Create a picture frame", "image_bordo" },
        { 11, "Define scale", "image_scale" } };
    QWidget* panel = frame.LeftPanel();
    int y = 28;
    for (const Spec& spec : specs) {
        const QString key = QString::fromLatin1(spec.key);
        Older::IconToolButton* tool = MakeUTool(spec.index, key, QString::fromUtf8(spec.caption), panel);
        tool->setObjectName(key);
        tool->setGeometry(4, y, panel->width() - 8, 26);
        y += 28;
        // The key is captured by value because the loop's string is gone by the time of a click.
        connect(tool, &Older::IconToolButton::ClickSignal, this, [this, key] { ToolClicked(key); });
        m_tools << tool;
    }

    m_cursorTip = new CursorTip(frame.Viewport());

    // As a child of the surface the label has its position in surface units, the same as the drag
    // points, so its place can be divided by the zoom when the portion is pasted.
    m_portion = new QLabel(frame.Surface());
    m_portion->setObjectName(QStringLiteral("picSelected"));
    m_portion->setAutoFillBackground(true);
    QPalette pink = m_portion->palette();
    pink.setColor(QPalette::Window, QColor(255, 192, 192));
    m_portion->setPalette(pink);
    // Without tracking, Qt sends moves only while a button is down, and neither the cursor tip nor
    // the grab point could follow a hovering pointer.
    m_portion->setMouseTracking(true);
    m_portion->setCursor(Qt::SizeAllCursor);
    m_portion->installEventFilter(this);
    m_portion->hide();

    frame.Surface()->setMouseTracking(true);
    frame.Surface()->installEventFilter(this);
    ResetHistory();
    // Undo never brings back a picture of another project.
    project.projectReplaced = [this] { ResetHistory(); };
}

PaintPage::~PaintPage() { m_project.projectReplaced = nullptr; }

Older::IconToolButton* PaintPage::Tool(const QString& key) const { return FindUTool(m_tools, key); }

int PaintPage::UndoDepth() const { return m_history->UndoDepth(0); }

int PaintPage::RedoDepth() const { return m_history->RedoDepth(0); }

QString PaintPage::HistoryFolder() const { return m_history->Folder(); }

void PaintPage::ResetHistory()
{
    // The old history is destroyed before the new one is built, so the two never exist side by
    // side. An invalid history is kept as an object, and m_history can still be used without a
    // null test.
    m_history.reset();
    m_history = std::make_unique<Older::ImageHistory>(1);
    if (!m_history->IsValid())
        Log(QStringLiteral("no folder for the image history: changes cannot be undone"));
}

// Callers ignore the result: if the picture cannot be kept, the edit still goes ahead without an
// undo step, and only the log tells of it.
bool PaintPage::AddUndo()
{
    if (m_history->Add(0, m_project.picture))
        return true;
    Log(QStringLiteral("the picture could not be kept for undo in %1").arg(m_history->Folder()));
    return false;
}

// A reset returns to the top left corner, for pictures that are opened, scanned, pasted, created
// or framed. The other edits keep the scroll position.
void PaintPage::Redraw(bool reset)
{
    if (reset) {
        m_project.hScroll = 0;
        m_project.vScroll = 0;
    }
    m_frame.DisplayPicture();
}

QLabel* PaintPage::CursorInfo() const { return m_cursorTip->Label(); }

void PaintPage::CursorInfoStart(const QStringList& lines)
{
    m_cursorTip->Start(lines.join(QLatin1Char('\n')));
}

// Clears only the visible signs of a tool. m_tool is left alone, so a caller that means to end the
// gesture has to clear it separately.
void PaintPage::CursorInfoStop()
{
    m_cursorTip->hide();
    for (Older::IconToolButton* tool : m_tools)
        tool->SetSelected(false);
}

// The key names the button and tool names the gesture that DrawBand and Release test for. The key
// must belong to a button in m_tools, since the result of the lookup is used without a null test.
void PaintPage::Arm(const QString& key, const QString& tool, const QStringList& lines)
{
    CursorInfoStart(lines);
    for (Older::IconToolButton* other : m_tools)
        other->SetSelected(false);
    Tool(key)->SetSelected(true);
    m_tool = tool;
}

// Release takes a visible portion to mean that the second step is under way, so hiding it also
// makes a new selection possible.
void PaintPage::HidePortion()
{
    m_portion->hide();
    m_portionImage = QImage();
}

void PaintPage::ToolClicked(const QString& key)
{
    CursorInfoStop();
    // Another tool ends a pending move of a portion; a pending crop or scale stays armed.
    if (m_tool == QLatin1String("seleziona")) {
        // No gesture has this name, so further drags draw no band and change nothing.
        m_tool = QStringLiteral("none");
        HidePortion();
    }
    Zelk::Components::UserDialogs& dialogs = Zelk::Components::UserDialogs::Current();
    QWidget* parent = &m_frame;
    if (key == QLatin1String("image_open")) {
        Open();
    } else if (key == QLatin1String("image_paste")) {
        Paste();
    } else if (key == QLatin1String("image_acquire")) {
        Acquire();
    } else if (key == QLatin1String("undo") || key == QLatin1String("redo")) {
        const bool undo = key == QLatin1String("undo");
        if (!(undo ? m_history->Undo(0, m_project.picture) : m_history->Redo(0, m_project.picture))) {
            dialogs.ShowInformation(parent, kTitle,
                QString::fromLatin1(undo ? Older::ImageHistory::kNoMoreUndo : Older::ImageHistory::kNoMoreRedo));
            return;
        }
        Redraw(false);
    } else if (key == QLatin1String("image_rotate_left") || key == QLatin1String("image_rotate_right")) {
        AddUndo();
        // The end of the key chooses the direction, here and for the mirror below: right against
        // left, _o against _v.
        m_project.picture = Older::PictureTransform::QuarterTurn(m_project.picture, key.endsWith(QLatin1String("right")));
        Redraw(false);
    } else if (key == QLatin1String("image_flip_o") || key == QLatin1String("image_flip_v")) {
        AddUndo();
        m_project.picture = Older::PictureTransform::Mirror(m_project.picture, key.endsWith(QLatin1String("_o")));
        Redraw(false);
    } else if (key == QLatin1String("image_bordo") || key == QLatin1String("image_new")) {
        PopUpHost host;
        // The dialogs change the picture only through these callbacks, which save the undo step
        // but do not redraw. The Redraw after them runs in any case, so the view returns to the
        // top left even if no callback was called.
        host.newImage = [this](int width, int height) { NuovaImmagine(width, height); };
        host.addBorders = [this](int16_t left, int16_t right, int16_t top, int16_t bottom) {
            CreaBordoImmagine(left, right, top, bottom);
        };
        if (key == QLatin1String("image_bordo"))
            QerdanPopUp::BordoImmagine(m_project, host, parent);
        else
            QerdanPopUp::Display_SetImage(m_project, host, parent);
        Redraw(true);
    } else if (key == QLatin1String("image_cut")) {
        Arm(key, QStringLiteral("ritaglia"),
            { QStringLiteral("Draw a rectangle that identifies the crop area."), QStringLiteral("Click and drag to draw...") });
    } else if (key == QLatin1String("image_select")) {
        Arm(key, QStringLiteral("seleziona"),
            { QStringLiteral("Step 1 of 2:"), QStringLiteral("Draw a rectangle that identifies the area."),
                QStringLiteral("Click and drag to draw...") });
    } else if (key == QLatin1String("image_scale")) {
        Arm(key, QStringLiteral("scala"),
            { QStringLiteral("Draw a segment and set its size."), QStringLiteral("Click and drag to draw...") });
    }
}

void PaintPage::Open()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString file = Zelk::Components::UserDialogs::Current().GetOpenFileName(&m_frame,
        QStringLiteral("Open an image"), desktop,
        QStringLiteral("Images (*.jpg *.jpeg *.gif *.bmp *.png *.JPG *.JPEG *.GIF *.BMP *.PNG);;JPG (*.jpg *.jpeg);;"
                       "GIF (*.gif);;PNG (*.png);;BMP (*.bmp)"));
    if (file.isEmpty() || !Older::ChosenFile::Readable(&m_frame, kTitle, file))
        return;
    // The reader goes by the file's content, so a name in capitals or a wrong extension still reads.
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    // The file is read completely before AddUndo, so a cancelled choice or an unreadable file
    // leaves both the picture and the history as they were.
    QImage picture = reader.read();
    if (picture.isNull()) {
        const QString text = QStringLiteral("%1 cannot be opened: %2").arg(file, reader.errorString());
        Log(text);
        Zelk::Components::UserDialogs::Current().ShowWarning(&m_frame, kTitle, text);
        return;
    }
    AddUndo();
    // Opened, scanned and pasted pictures are all stored as RGB32, which has no alpha channel.
    m_project.picture = picture.convertToFormat(QImage::Format_RGB32);
    // This only informs the user; the large picture is already in place and stays.
    if (Older::ImageEdit::TooLarge(m_project.picture))
        Zelk::Components::UserDialogs::Current().ShowInformation(&m_frame, kTitle,
            QStringLiteral("This image has a resolution above 5000 pixels, please reduce it or choose another image."));
    Redraw(true);
}

void PaintPage::Acquire()
{
    // The scan lands in the history's private folder, so no other copy of the program can read or
    // replace it, and it goes as soon as it is read.
    if (!m_history->IsValid()) {
        Log(QStringLiteral("no private folder to scan into"));
        return;
    }
    const QString file = QDir(m_history->Folder()).filePath(QStringLiteral("scan.bmp"));
    // A file left by an earlier scan is removed first, or it could be read as the result of this
    // one.
    QFile::remove(file);
    // Both calls report success with 0, and the scan is not started unless a source was selected.
    if (Older::Scanner::TwainSelectSource(&m_frame) != 0 || Older::Scanner::TwainAcquire(file, &m_frame) != 0)
        return;
    QImage picture;
    // The outcome is kept in a variable so that the file is removed whether or not it could be
    // loaded.
    const bool read = QFileInfo(file).isFile() && picture.load(file);
    QFile::remove(file);
    if (!read) {
        Log(QStringLiteral("the scanned picture %1 cannot be read").arg(file));
        return;
    }
    AddUndo();
    m_project.picture = picture.convertToFormat(QImage::Format_RGB32);
    Redraw(true);
}

void PaintPage::Paste()
{
    const QImage pasted = QApplication::clipboard()->image();
    // A null image means that the clipboard holds no picture, and the current one is kept.
    if (pasted.isNull()) {
        Zelk::Components::UserDialogs::Current().ShowInformation(&m_frame, kTitle,
            QStringLiteral("Image not found into clipboard"));
        return;
    }
    AddUndo();
    m_project.picture = pasted.convertToFormat(QImage::Format_RGB32);
    Redraw(true);
}

void PaintPage::NuovaImmagine(int width, int height)
{
    AddUndo();
    // A QImage with a zero side would be null, so each side is at least 1.
    QImage blank(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    blank.fill(Qt::white);
    m_project.picture = blank;
}

void PaintPage::CreaBordoImmagine(int left, int right, int top, int bottom)
{
    AddUndo();
    const QImage& old = m_project.picture;
    // A 640 x 480 picture with borders 10 left, 20 right, 5 top and 15 bottom becomes 670 x 500,
    // with the old pixels starting at (10, 5).
    QImage framed(old.width() + left + right, old.height() + top + bottom, QImage::Format_RGB32);
    framed.fill(Qt::white);
    Older::ImageEdit::PasteRegion(framed, old.convertToFormat(QImage::Format_RGB32), QPoint(left, top));
    m_project.picture = framed;
}

// Takes the segment's length in picture pixels and sets pixels per millimetre and pixels per gram
// from the sizes confirmed in the dialog. With no scale yet, 150 pixels per inch is assumed: 300
// pixels are proposed as 50.8 mm, and if the user enters 60 the scale becomes 300 / 60 = 5.
void PaintPage::DefinisciScala(double length)
{
    if (m_project.scalaImmagine == 0.f)
        m_project.scalaImmagine = static_cast<float>(150.0 / 25.4);
    float millimetres = static_cast<float>(Rounded2(length / m_project.scalaImmagine));
    float grams = static_cast<float>(Rounded2(length / m_project.vettoriScala));
    QerdanPopUp::DefinisciScale(m_project, millimetres, grams, &m_frame);
    // Ok keeps both values above 0; a segment of no length leaves the scales as they were.
    if (length > 0.0 && millimetres > 0.f && grams > 0.f) {
        m_project.scalaImmagine = static_cast<float>(length / millimetres);
        m_project.vettoriScala = static_cast<float>(length / grams);
    }
    if (Older::IconToolButton* tool = Tool(QStringLiteral("image_scale")))
        tool->SetSelected(false);
    // The scale gesture works once; the button has to be clicked again for another segment.
    m_tool.clear();
    Redraw(false);
}

void PaintPage::DrawBand()
{
    Older::PictureSurface& picture = m_frame.Surface()->Picture();
    // Each move wipes the overlay and draws the band afresh, so the picture below is never touched
    // by the preview.
    picture.ClearOverlay();
    picture.drawOnOverlay = true;
    const QPointF a = m_anchor, b = m_current;
    if (m_tool == QLatin1String("ritaglia") || m_tool == QLatin1String("seleziona")) {
        picture.InvertDottedLine(a, QPointF(b.x(), a.y()));
        picture.InvertDottedLine(QPointF(b.x(), a.y()), b);
        picture.InvertDottedLine(b, QPointF(a.x(), b.y()));
        picture.InvertDottedLine(QPointF(a.x(), b.y()), a);
    } else if (m_tool == QLatin1String("scala")) {
        picture.drawWidth = 1;
        picture.Line(a, b, 0);
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        // A shorter segment gets no ticks, which also avoids dividing by zero. From (0, 0) to (30,
        // 40) the direction is (0.6, 0.8) and the tick (-8, 6), drawn both ways from each end.
        if (length >= 0.01) {
            // Ticks square to the segment at both ends.
            const double ux = (b.x() - a.x()) / length, uy = (b.y() - a.y()) / length;
            const QPointF tick(-uy * kMarkLength, ux * kMarkLength);
            for (const QPointF& end : { a, b }) {
                picture.Line(end, end + tick, kMarkColour);
                picture.Line(end, end - tick, kMarkColour);
            }
        }
    }
    // The flag has to be put back, or later drawing would go on landing on the overlay.
    picture.drawOnOverlay = false;
    m_frame.Surface()->update();
}

// Finishes the armed gesture at the point where the button was released. With no gesture armed, or
// with a portion already floating, it does nothing.
void PaintPage::Release(const QPointF& at)
{
    const float zoom = m_project.zoom;
    Older::PictureSurface& picture = m_frame.Surface()->Picture();
    if (m_tool == QLatin1String("scala")) {
        picture.ClearOverlay();
        // Dividing by the zoom makes the length independent of the view: 100 on the surface at
        // zoom 2 is 50 pixels.
        const double length = std::hypot(at.x() - m_anchor.x(), at.y() - m_anchor.y()) / zoom;
        DefinisciScala(length);
        CursorInfoStop();
    } else if (m_tool == QLatin1String("seleziona") && !m_portion->isVisible()) {
        picture.ClearOverlay();
        m_frame.Surface()->update();
        // Normalizing allows a drag in any direction. A band under one unit wide or high, such as
        // a plain click, is ignored and the tool stays armed.
        const QRectF band = QRectF(m_anchor, at).normalized();
        if (band.width() < 1.0 || band.height() < 1.0)
            return;
        const QRect shown = band.toRect();
        // The same area in picture pixels: at zoom 0.5 a band at (10, 20) of 30 x 40 becomes (20,
        // 40) of 60 x 80. At a high zoom a small band could round to nothing, so each side is at
        // least 1.
        const QRect source(QPoint(static_cast<int>(std::lround(shown.left() / zoom)),
                               static_cast<int>(std::lround(shown.top() / zoom))),
            QSize(std::max(1, static_cast<int>(std::lround(shown.width() / zoom))),
                std::max(1, static_cast<int>(std::lround(shown.height() / zoom)))));
        // Two images are kept: this one at the picture's own resolution for pasting, and the face
        // below at the surface's resolution for display.
        m_portionImage = m_project.picture.copy(source);
        // The portion shows as the surface shows it, framed by a dotted edge.
        QImage face = picture.Composed().copy(shown);
        {
            QPainter painter(&face);
            QPen pen(Qt::black);
            pen.setStyle(Qt::DotLine);
            painter.setPen(pen);
            painter.drawRect(0, 0, face.width() - 1, face.height() - 1);
        }
        m_portion->setPixmap(QPixmap::fromImage(face));
        m_portion->setGeometry(shown);
        m_portion->show();
        m_portion->raise();
        CursorInfoStart({ QStringLiteral("Step 2 of 2:"), QStringLiteral("Drag to be move."),
            QStringLiteral("Click inside the area and drag...") });
        Tool(QStringLiteral("image_select"))->SetSelected(true);
    } else if (m_tool == QLatin1String("ritaglia")) {
        // Declining removes the band but leaves the gesture armed, so another rectangle can be
        // drawn straight away.
        if (!Zelk::Components::UserDialogs::Current().AskYesNo(&m_frame, kTitle, QStringLiteral("Crop the picture?"))) {
            picture.ClearOverlay();
            Redraw(false);
            return;
        }
        picture.ClearOverlay();
        // A QRect made from two points includes both corners, hence the - 1. At zoom 2 a drag from
        // x 20 to 60 gives 10 to 29, which is 20 pixels wide, and a plain click gives an empty
        // rectangle.
        const QRect area(QPoint(static_cast<int>(std::lround(std::min(m_anchor.x(), at.x()) / zoom)),
                             static_cast<int>(std::lround(std::min(m_anchor.y(), at.y()) / zoom))),
            QPoint(static_cast<int>(std::lround(std::max(m_anchor.x(), at.x()) / zoom)) - 1,
                static_cast<int>(std::lround(std::max(m_anchor.y(), at.y()) / zoom)) - 1));
        const QImage cropped = Older::ImageEdit::Crop(m_project.picture, area);
        // A rectangle with no pixels of the picture in it changes nothing.
        if (!cropped.isNull()) {
            AddUndo();
            m_project.picture = cropped;
        }
        Redraw(false);
        CursorInfoStop();
    }
}

// Handles the floating portion, whose events carry positions relative to the label. Returning true
// keeps presses, moves and the answered release from the surface, which would otherwise take them
// as a new band.
bool PaintPage::PortionEvent(QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF at = mouse->localPos();
        m_cursorTip->Follow(m_frame.Surface()->pos() + m_portion->pos() + QPoint(static_cast<int>(at.x()), static_cast<int>(at.y())));
        if (!(mouse->buttons() & Qt::LeftButton))
            m_grab = at; // the grab point stays under the pointer while dragging
        else
            m_portion->move(m_portion->pos() + (at - m_grab).toPoint());
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        m_grab = static_cast<QMouseEvent*>(event)->localPos();
        return true;
    }
    if (event->type() != QEvent::MouseButtonRelease || m_tool != QLatin1String("seleziona"))
        return false;
    using Answer = Zelk::Components::UserDialogs::Answer;
    const Answer answer = Zelk::Components::UserDialogs::Current().AskYesNoCancel(
        &m_frame, kTitle, QStringLiteral("Paste the selected image portion?"));
    if (answer == Answer::No)
        return true; // it floats on and can be dragged again
    if (answer == Answer::Yes) {
        // The painter below writes straight into the project's picture, so the undo copy has to be
        // taken first.
        AddUndo();
        const float zoom = m_project.zoom;
        QPainter painter(&m_project.picture);
        // Copied, not cut: the place it came from keeps its pixels.
        painter.drawImage(QPointF(std::lround(m_portion->x() / zoom), std::lround(m_portion->y() / zoom)), m_portionImage);
        painter.end();
    }
    // Yes and Cancel both end here: the portion goes and the tool is disarmed, but only Yes has
    // changed the picture.
    HidePortion();
    m_tool.clear();
    CursorInfoStop();
    Redraw(false);
    return true;
}

// Surface events are only observed: returning false lets the surface go on to handle them itself.
// Events of the portion go to PortionEvent, which may consume them.
bool PaintPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_portion)
        return PortionEvent(event);
    if (watched != m_frame.Surface())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // Both ends start at the press, so the band has no length until the pointer moves.
            m_anchor = m_current = mouse->localPos();
            m_dragging = true;
        }
        return false;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF at = mouse->localPos();
        m_cursorTip->Follow(m_frame.Surface()->pos() + QPoint(static_cast<int>(at.x()), static_cast<int>(at.y())));
        if (!(mouse->buttons() & Qt::LeftButton)) {
            // While the left button is up the anchor follows the pointer, so a release of another
            // button measures from the last hover point and not from the start of an earlier drag.
            m_anchor = at;
            return false;
        }
        m_current = at;
        DrawBand();
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Cleared before Release, which may open a dialog and not return until it is answered.
        m_dragging = false;
        Release(mouse->localPos());
        return false;
    }
    default:
        return false;
    }
}

} // namespace Qerdan
