/*
 * Shows one picture at a zoom, scrolls it, and edits it with the tools of a strip. The picture
 * belongs to the caller and is changed in place; an edit first stores the old pixels in the
 * history of the current view, then replaces them and calls DisplayPicture to resize and repaint.
 * Mouse events reach the canvas from the surface widget in display pixels and are divided by the
 * zoom where picture pixels are needed. With the objects button selected they drive a small state
 * machine that draws objects over the display; otherwise they stretch a band that select, scale or
 * crop uses on release.
 */
#include "programs/Byx/ImageCanvas.h"

#include "programs/Byx/CanvasStripLayout.h"
#include "programs/Byx/CanvasToolStrip.h"
#include "programs/Byx/Elementi.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/ObjectKeys.h"
#include "programs/Byx/ObjectPicker.h"
#include "programs/Byx/ProjectPopUp.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/ScrollSurfaceLayout.h"
#include "programs/Byx/ZoomedPicture.h"
#include "programs/older/ChosenFile.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/ImageEdit.h"
#include "programs/older/ImageHistory.h"
#include "programs/older/LanguageTable.h"
#include "programs/older/PictureTransform.h"
#include "programs/older/Scanner.h"
#include "programs/older/ZoomStep.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/Log.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

namespace Byx {

namespace {

// One history per view. Views count from 1 and histories from 0, hence the m_vista - 1 in the
// history calls.
constexpr int kViews = 3;
constexpr int kStripHeight = 34;
constexpr const char* kSelect = "seleziona";
constexpr const char* kScale = "scala";
constexpr const char* kCrop = "ritaglia";
constexpr const char* kNoTool = "none";
// The scale the project starts from when it has none: 150 dots an inch.
constexpr float kDefaultPxPerMm = 5.905512f;

QString Title() { return QStringLiteral("Byx"); }

// The picture reader's reason in the program's language (Qt's own text is English only).
QString ReaderReason(const QImageReader& reader)
{
    // The English reason goes to the log only; the user gets one of the translated messages below.
    Zelk::Utils::Log("ImageCanvas: %s: %s", qPrintable(reader.fileName()), qPrintable(reader.errorString()));
    switch (reader.error()) {
    case QImageReader::FileNotFoundError:
        return Messages::Get(Msg::PictureFileMissing);
    case QImageReader::UnsupportedFormatError:
        return Messages::Get(Msg::PictureFormatUnknown);
    case QImageReader::InvalidDataError:
        return Messages::Get(Msg::PictureDamaged);
    default:
        return Messages::Get(Msg::PictureUnreadable);
    }
}

} // namespace

// The zoomed picture with the rubber band of the current tool over it.
class ImageCanvasSurface : public QWidget {
public:
    explicit ImageCanvasSurface(ImageCanvas* canvas)
        : QWidget(canvas->m_viewport)
        , m_canvas(canvas)
    {
        setObjectName(QStringLiteral("picMonitor"));
        // Moves must arrive with no button held too, for the position label and for the cursor
        // over objects.
        setMouseTracking(true);
        // Key presses for the objects reach the surface only while it has the focus, which a click
        // or the Tab key gives it.
        setFocusPolicy(Qt::StrongFocus);
    }
    bool showBand = false;
    QImage overlay;
    // The objects' layer at the display's size.
    QImage& Overlay()
    {
        // The layer is made anew only when the display size changes, for example after a zoom
        // step. It is at least 1 x 1, because an image of no size could not be painted on.
        if (overlay.size() != size() || overlay.isNull())
            overlay = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        return overlay;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (m_canvas->m_picture)
            painter.drawImage(rect(), ImageCanvas::OrNotFound(*m_canvas->m_picture));
        // In object mode the function returns after the layer, so a tool's band is never drawn
        // together with the objects.
        if (m_canvas->ObjectMode()) {
            // The objects are drawn over the display only: the picture keeps its pixels.
            Elementi::Instance().Draw(Overlay(), m_canvas->m_zoom, m_canvas->m_vista);
            painter.drawImage(0, 0, overlay);
            return;
        }
        if (!showBand)
            return;
        const QPoint a = m_canvas->m_bandStart;
        const QPoint b = m_canvas->m_bandEnd;
        if (m_canvas->m_toolMode == QLatin1String(kScale)) {
            painter.setPen(QPen(Qt::black, 1));
            painter.drawLine(a, b);
            const QLineF line(a, b);
            // A segment shorter than 0.2 pixels gets no ticks, which also keeps the division by
            // its length below away from zero.
            if (line.length() / 20.0 < 0.01)
                return;
            // Ticks of 20 pixels across both ends.
            const QPointF unit = (QPointF(b) - QPointF(a)) / line.length() * 20.0;
            // The step along the line turned by 90 degrees. For a line from (0,0) to (100,0) the
            // step is (20,0) and this is (0,20), so each tick reaches 20 pixels to both sides of
            // its end.
            const QPointF across(-unit.y(), unit.x());
            painter.setPen(QPen(Qt::red, 1));
            painter.drawLine(QPointF(a) - across, QPointF(a) + across);
            painter.drawLine(QPointF(b) - across, QPointF(b) + across);
        } else {
            painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter.drawRect(QRect(a, b).normalized());
        }
    }
    void mousePressEvent(QMouseEvent* event) override { m_canvas->SurfacePress(event->button(), event->pos()); }
    void mouseMoveEvent(QMouseEvent* event) override { m_canvas->SurfaceMove(event->buttons(), event->pos()); }
    void mouseReleaseEvent(QMouseEvent* event) override { m_canvas->SurfaceRelease(event->button(), event->pos()); }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (m_canvas->ObjectMode() && ObjectKeys::KeyDown(m_canvas, this, event->key(), event->text()))
            update();
    }

private:
    ImageCanvas* m_canvas;
};

// The lifted region, pale pink under a copy of the displayed pixels, moved by dragging it.
class ImageCanvasSelection : public QWidget {
public:
    explicit ImageCanvasSelection(ImageCanvas* canvas, QWidget* parent)
        : QWidget(parent)
        , m_canvas(canvas)
    {
        setObjectName(QStringLiteral("picSelected"));
        setMouseTracking(true);
        hide();
    }
    // The pixels at display size, for painting only. The pixels that get pasted are kept apart in
    // the canvas's m_buffer.
    QImage shown;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xFF, 0xC0, 0xC0));
        painter.drawImage(0, 0, shown);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
    void mousePressEvent(QMouseEvent* event) override { m_origin = event->pos(); }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!(event->buttons() & Qt::LeftButton)) {
            m_origin = event->pos();
            return;
        }
        if (event->pos().x() == m_origin.x())
            return;
        // Event positions are relative to this widget, which moves along with the pointer. The
        // press point therefore stays the anchor for the whole drag and is not updated here.
        move(pos() + event->pos() - m_origin);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            m_canvas->SelectionReleased();
    }

private:
    ImageCanvas* m_canvas;
    QPoint m_origin;
};

// The order matters: the surface is created inside the viewport, the selection inside the surface,
// and DisplayPicture comes last because it uses the strip, the scroll bars and the labels.
ImageCanvas::ImageCanvas(ProjectRecord& record, QWidget* parent)
    : QWidget(parent)
    , m_record(record)
    , m_placeholder(NotFoundPicture())
    , m_history(std::make_unique<Older::ImageHistory>(kViews))
{
    setObjectName(QStringLiteral("ucPaint"));
    // Left to right as the strip shows them.
    CanvasStripLayout* row = nullptr;
    m_strip = MakeCanvasToolStrip(this, kStripHeight,
        {{ToolLoadFile, "LoadFile"}, {ToolScanner, "Scanner"}, {ToolPaste, "Paste"}, {ToolUndo, "Undo"},
            {ToolRedo, "Redo"}, {ToolSideMark, "SideMark"}, {ToolObjects, "Objects"}, {ToolZoom100, "Zoom100"},
            {ToolZoomIn, "ZoomIn"}, {ToolZoomOut, "ZoomOut"}, {ToolSelect, "Select"},
            {ToolRotateAnticlockwise, "RotateAnticlockwise"}, {ToolRotateClockwise, "RotateClockwise"},
            {ToolMirrorAcross, "MirrorAcross"}, {ToolMirrorDown, "MirrorDown"}, {ToolCrop, "Crop"}, {ToolScale, "Scale"}},
        row, m_tools);
    row->setSpacing(1);
    for (Older::IconToolButton* button : m_tools)
        connect(button, &Older::IconToolButton::ClickSignal, this, &ImageCanvas::ToolClicked);
    // This button has a slot of its own, and being no member of m_tools it is not seen by
    // ToolButton or DeselectTools. It shows only while the objects button is selected.
    m_addObject = new Older::IconToolButton(0, m_strip);
    m_addObject->setObjectName(QStringLiteral("ucIcoTbarOggetti0"));
    m_addObject->hide();
    connect(m_addObject, &Older::IconToolButton::ClickSignal, this, &ImageCanvas::AddObjectClicked);
    row->addWidget(m_addObject);
    m_lblXY = new QLabel(m_strip);
    m_lblXY->setObjectName(QStringLiteral("lbl_xy"));
    row->addWidget(m_lblXY);
    m_lblInfo = new QLabel(m_strip);
    m_lblInfo->setObjectName(QStringLiteral("lblInfo"));
    // The pointer's place and the zoom are two texts: a gap keeps them from running together.
    row->addSpacing(m_strip->fontMetrics().horizontalAdvance(QStringLiteral("   ")));
    row->addWidget(m_lblInfo);

    // When the strip asks for another height, the viewport below it has to be placed again.
    connect(m_strip, &CanvasStrip::HeightWanted, this, &ImageCanvas::LayoutControl);

    m_viewport = MakeCanvasViewport(this);
    m_surface = new ImageCanvasSurface(this);
    m_selection = new ImageCanvasSelection(this, m_surface);
    m_vScroll = new QScrollBar(Qt::Vertical, this);
    m_vScroll->setObjectName(QStringLiteral("VScroll"));
    m_hScroll = new QScrollBar(Qt::Horizontal, this);
    m_hScroll->setObjectName(QStringLiteral("HScroll"));
    ScrollSurfaceLayout::Connect(m_surface, m_vScroll, m_hScroll);
    ChangeLang();
    resize(800, 600);
    DisplayPicture(true);
}

ImageCanvas::~ImageCanvas() = default;

QImage ImageCanvas::NotFoundPicture()
{
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::gray, 3));
    painter.drawRect(picture.rect().adjusted(1, 1, -2, -2));
    painter.drawLine(0, 0, picture.width() - 1, picture.height() - 1);
    painter.drawLine(0, picture.height() - 1, picture.width() - 1, 0);
    return picture;
}

// The result refers either to the argument or to a picture kept for the whole run, so the argument
// must outlive the use of the result.
const QImage& ImageCanvas::OrNotFound(const QImage& picture)
{
    static const QImage notFound = NotFoundPicture();
    return picture.isNull() ? notFound : picture;
}

QString ImageCanvas::HistoryFolder() const { return m_history->Folder(); }

// Gives null for an index the strip lacks. Callers such as ObjectMode use the result unchecked, so
// the tools they name must stay in the strip built by the constructor.
Older::IconToolButton* ImageCanvas::ToolButton(int index) const
{
    for (Older::IconToolButton* button : m_tools)
        if (button->Index() == index)
            return button;
    return nullptr;
}

QWidget* ImageCanvas::Surface() const { return m_surface; }

QWidget* ImageCanvas::Selection() const { return m_selection; }

void ImageCanvas::ChangeLang() { m_addObject->SetCaption(Messages::Get(Msg::Add)); }

// Keeps the pointer, not a copy, and edits write through it. The image must live until another
// one, or null, is set.
void ImageCanvas::SetPicture(QImage* picture)
{
    m_picture = picture;
    DisplayPicture(true);
}

// Changes only the view number used for the history, the objects and the scale. The picture does
// not follow by itself; SetPicture has to be called for that.
void ImageCanvas::SetVistaAttiva(int32_t view) { m_vista = view; }

// Brings the display in line with the picture and the zoom, and is needed after a change of
// either. With reset the view goes back to the top left corner, as for a new picture; without it
// the scroll position is kept as a starting point.
void ImageCanvas::DisplayPicture(bool reset)
{
    if (reset)
        m_surface->move(0, 0);
    // A view the case has no picture for shows the not-found picture, as the later steps do; the
    // tools leave it alone.
    m_surface->resize(ZoomedPicture::Size(m_picture ? &OrNotFound(*m_picture) : nullptr, m_zoom));
    m_surface->showBand = false;
    m_surface->update();
    LayoutControl();
    m_lblInfo->setText(ZoomedPicture::Caption(m_zoom));
}

void ImageCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutControl();
}

void ImageCanvas::LayoutControl()
{
    // The strip's height depends on the width available, so it is asked for again at each layout.
    ScrollSurfaceLayout::ApplyBelowStrip(this, m_strip, m_strip->HeightFor(width()), m_viewport, m_surface, m_vScroll, m_hScroll);
}

// Once the record has a completion value above 0, the listed tools are refused. Tools outside the
// list, such as the zoom, stay usable.
bool ImageCanvas::Locked(int index) const
{
    switch (index) {
    case ToolLoadFile: case ToolScanner: case ToolRotateAnticlockwise: case ToolRotateClockwise: case ToolMirrorAcross:
    case ToolMirrorDown: case ToolCrop: case ToolScale: case ToolSelect: case ToolPaste:
        return m_record.completatoAl > 0;
    default:
        return false;
    }
}

void ImageCanvas::ToolClicked(int index)
{
    // Runs before the lock test, so a click on any tool, even a refused one, gives up a lifted
    // region.
    CancelSelection();
    if (Locked(index)) {
        Zelk::Components::UserDialogs::Current().ShowCritical(this, Title(), Messages::Get(Msg::ImagesLocked));
        return;
    }
    // The project is marked before the tool runs, so it stays marked even if the tool then does
    // nothing. The range test depends on the numeric order of the tool indices; renumbering them
    // changes which tools count.
    const bool marksModified = (index >= ToolLoadFile && index <= ToolCrop) || index == ToolSelect
        || index == ToolSideMark || index == ToolObjects;
    if (marksModified)
        m_record.modificato = true;
    // Two cases to exclude: no image set at all, and an image set but empty, as for a view without
    // a picture.
    const bool hasPicture = m_picture && !m_picture->isNull();
    switch (index) {
    case ToolLoadFile:
        LoadFromFile();
        break;
    case ToolScanner:
        Scan();
        break;
    case ToolPaste:
        PasteClipboard();
        break;
    case ToolUndo:
        Undo();
        break;
    case ToolRedo:
        Redo();
        break;
    case ToolSideMark:
        if (hasPicture) {
            AddHistory();
            Older::ImageEdit::StampSideMark(*m_picture, Messages::Get(Msg::RightMark));
            DisplayPicture(false);
        }
        break;
    case ToolObjects: {
        Older::IconToolButton* button = ToolButton(ToolObjects);
        // The button's own selected state is the mode, read back by ObjectMode; there is no second
        // flag to keep in step.
        button->SetSelected(!button->IsSelected());
        m_addObject->setVisible(button->IsSelected());
        DisplayPicture(false);
        break;
    }
    case ToolZoom100:
    case ToolZoomIn:
    case ToolZoomOut: {
        const char* command = index == ToolZoom100 ? "1" : index == ToolZoomIn ? "+" : "-";
        m_zoom = Older::ZoomStep::Step(QString::fromLatin1(command), m_zoom);
        DisplayPicture(false);
        break;
    }
    case ToolSelect:
        SelectTool(index, QString::fromLatin1(kSelect));
        break;
    case ToolCrop:
        SelectTool(index, QString::fromLatin1(kCrop));
        break;
    case ToolScale:
        SelectTool(index, QString::fromLatin1(kScale));
        break;
    case ToolRotateAnticlockwise:
    case ToolRotateClockwise:
        if (hasPicture)
            Replace(Older::PictureTransform::QuarterTurn(*m_picture, index == ToolRotateClockwise));
        break;
    case ToolMirrorAcross:
    case ToolMirrorDown:
        if (hasPicture)
            Replace(Older::PictureTransform::Mirror(*m_picture, index == ToolMirrorAcross));
        break;
    default:
        break;
    }
}

// Needs a picture to be set, which callers test first. The new image must be complete before the
// call, since the old one goes to the history and is then overwritten.
void ImageCanvas::Replace(const QImage& picture)
{
    AddHistory();
    *m_picture = picture;
    DisplayPicture(false);
}

void ImageCanvas::SelectTool(int index, const QString& mode)
{
    DeselectTools();
    ToolButton(index)->SetSelected(true);
    m_toolMode = mode;
}

// Ends only the select tool. Crop and scale stay chosen when another tool, such as a zoom step, is
// clicked, so the user can zoom and then draw the band.
void ImageCanvas::CancelSelection()
{
    if (m_toolMode != QLatin1String(kSelect))
        return;
    m_toolMode = QString::fromLatin1(kNoTool);
    m_selection->hide();
    DeselectTools();
}

void ImageCanvas::DeselectTools()
{
    // The objects button is a mode of its own and must survive a change of tool.
    for (Older::IconToolButton* button : m_tools)
        if (button->Index() != ToolObjects)
            button->SetSelected(false);
}

// Has to be called before the picture is altered, since it stores the pixels as they are now.
void ImageCanvas::AddHistory()
{
    if (m_picture)
        m_history->Add(m_vista - 1, *m_picture);
}

void ImageCanvas::Undo()
{
    if (!m_picture)
        return;
    // The depth is tested first so that the user is told when there is nothing left, instead of a
    // click without effect.
    if (m_history->UndoDepth(m_vista - 1) <= 0) {
        Zelk::Components::UserDialogs::Current().ShowInformation(
            this, Title(), QString::fromLatin1(Older::ImageHistory::kNoMoreUndo));
        return;
    }
    m_history->Undo(m_vista - 1, *m_picture);
    DisplayPicture(false);
}

void ImageCanvas::Redo()
{
    if (!m_picture)
        return;
    if (m_history->RedoDepth(m_vista - 1) <= 0) {
        Zelk::Components::UserDialogs::Current().ShowInformation(
            this, Title(), QString::fromLatin1(Older::ImageHistory::kNoMoreRedo));
        return;
    }
    m_history->Redo(m_vista - 1, *m_picture);
    DisplayPicture(false);
}

void ImageCanvas::LoadFromFile()
{
    // The record's "Image" folder where it has one, else the record's folder: a name that is no
    // file would only stand in the dialog's name box, in English.
    QString folder;
    if (!m_record.radio.path.isEmpty()) {
        const QString images = QDir(m_record.radio.path).filePath(QStringLiteral("Image"));
        folder = QFileInfo(images).isDir() ? images : m_record.radio.path;
    }
    const QString file = Zelk::Components::UserDialogs::Current().GetOpenFileName(this, Title(), folder,
        Older::LanguageTable::Pick("Immagini", "Images")
            + QStringLiteral(" (*.jpg *.jpeg *.gif *.bmp *.png);;JPG (*.jpg *.jpeg);;GIF (*.gif);;PNG (*.png);;BMP (*.bmp)"));
    // A cancelled dialog gives an empty name. The picture is tested as well because the loaded
    // image is written into it.
    if (file.isEmpty() || !m_picture || !Older::ChosenFile::Readable(this, Title(), file))
        return;
    QImageReader reader(file);
    // The pixels are taken as stored; a rotation noted in the file is not applied.
    reader.setAutoTransform(false);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        Zelk::Components::UserDialogs::Current().ShowWarning(
            this, Title(), QDir::toNativeSeparators(file) + QStringLiteral(": ") + ReaderReason(reader));
        return;
    }
    // Stored only after the file has been read, so a failed load leaves no empty undo step.
    AddHistory();
    TakePicture(picture);
}

void ImageCanvas::Scan()
{
    // The scanner's file is written into the history's folder, so without a valid history there is
    // nowhere to scan to.
    if (!m_picture || !m_history->IsValid())
        return;
    const QString file = QDir(m_history->Folder()).filePath(QStringLiteral("imgTmp.bmp"));
    // A file left by an earlier scan must not be taken for the new one if the scanner reports
    // success but writes nothing.
    QFile::remove(file);
    if (Older::Scanner::TwainSelectSource(this) != 0 || Older::Scanner::TwainAcquire(file, this) != 0)
        return;
    QImage picture;
    if (!QFileInfo(file).isFile() || !picture.load(file)) {
        Zelk::Utils::Log("ImageCanvas: the scanned picture %s cannot be read", qPrintable(QDir::toNativeSeparators(file)));
        return;
    }
    AddHistory();
    TakePicture(picture);
}

void ImageCanvas::PasteClipboard()
{
    const QImage picture = QApplication::clipboard()->image();
    if (picture.isNull()) {
        Zelk::Components::UserDialogs::Current().ShowInformation(this, Title(), Messages::Get(Msg::NoImageInClipboard));
        return;
    }
    if (!m_picture)
        return;
    AddHistory();
    TakePicture(picture);
}

// Expects the caller to have called AddHistory. A picture that is too large is answered with a
// message and the placeholder takes its place; the former picture can then be brought back with
// undo. Others are converted to RGB32, which drops any transparency.
void ImageCanvas::TakePicture(const QImage& picture)
{
    if (Older::ImageEdit::TooLarge(picture)) {
        Zelk::Components::UserDialogs::Current().ShowInformation(this, Title(), Messages::Get(Msg::ImageTooLarge));
        *m_picture = m_placeholder;
    } else {
        *m_picture = picture.convertToFormat(QImage::Format_RGB32);
    }
    DisplayPicture(true);
}

// The length comes in picture pixels and is offered in millimetres. With 5.905512 pixels per
// millimetre, 590.55 pixels are offered as 100; if the user answers 50, the factor k is 0.5. The
// tests before the division rule out a cancelled dialog, an unchanged length and a segment too
// short to measure.
void ImageCanvas::DefinisciScala(double length)
{
    if (m_record.allinea.pxPerMm == 0.f)
        m_record.allinea.pxPerMm = kDefaultPxPerMm;
    // Two decimals, halves to even (the default rounding of nearbyint).
    const double offered = std::nearbyint(length / double(m_record.allinea.pxPerMm) * 100.0) / 100.0;
    // The real length of the segment, -1 when cancelled.
    const double answer = ProjectPopUp::Instance().MisuraSegmento(m_record, float(offered));
    // The dialog's length is a single: the offered length taken unchanged changes nothing.
    if (answer > 0.0 && float(answer) != float(offered) && offered > 0.0) {
        const double k = answer / offered;
        // View 1 sets the project's scale: 5.905512 / 0.5 gives 11.811 pixels per millimetre, and
        // the segment now measures 50. Views 2 and 3 keep that scale and resize their picture by k
        // instead, so that 590.55 pixels become about 295, again 50 millimetres.
        if (m_vista == 1) {
            m_record.allinea.pxPerMm = float(m_record.allinea.pxPerMm / k);
        } else if ((m_vista == 2 || m_vista == 3) && m_picture) {
            CancelSelection();
            AddHistory();
            *m_picture = Older::ImageEdit::Scaled(*m_picture, k);
        }
    }
    // Scale is used once per click on its button, whatever the answer was; crop stays chosen after
    // use.
    m_toolMode.clear();
    ToolButton(ToolScale)->SetSelected(false);
    DisplayPicture(false);
}

bool ImageCanvas::ObjectMode() const { return ToolButton(ToolObjects)->IsSelected(); }

void ImageCanvas::AddObjectClicked()
{
    if (!ObjectPicker::Instance().Display(m_record.oggettoScelto))
        return;
    m_objectType = m_record.oggettoScelto.tipo;
    // State 0 selects and edits, 4 waits for the start of a new object, 5 is drawing it, and 6
    // sets the opening of an angle once its first side is drawn.
    m_objectState = 4;
}

// Coordinates are in picture pixels. Gives null if no object could be added, and the callers then
// leave the state as it was. The others are deselected before this one enters edit mode, so that
// it is the only one being edited.
Elemento* ImageCanvas::StartObject(float x, float y)
{
    Elemento* object = Elementi::Instance().Add(m_objectType, m_vista);
    if (!object)
        return nullptr;
    Elementi::Instance().DeSeleziona();
    object->editMode = true;
    const ObjectRecord& chosen = m_record.oggettoScelto;
    // The chosen colours over those the type starts with.
    object->StartPoint(x, y, chosen.numOggetto);
    object->coloreLinea = chosen.coloreLinea;
    object->coloreInterno = chosen.coloreInterno;
    object->coloreTesto = chosen.coloreTesto;
    // A stored thickness of 0 or less is raised to 1.
    object->spessore = std::max<int16_t>(1, chosen.spessore);
    object->SetFontSize(8.f);
    return object;
}

void ImageCanvas::ObjectPress(Qt::MouseButton button, float x, float y)
{
    if (button != Qt::LeftButton)
        return;
    // Remembered for ObjectMove, which moves an object by the difference from the last position.
    m_lastX = x;
    m_lastY = y;
    if (m_objectState == 0) {
        // Over the handle or a point of the object in edit the press starts that edit; elsewhere it
        // selects the object under the pointer.
        const Elemento* current = Elementi::Instance().Editing();
        if (!current || current->editAction == Elemento::NoAction)
            Elementi::Instance().Seleziona(m_surface->Overlay(), x, y, m_zoom, m_vista);
    } else if (m_objectState == 4 && (m_objectType == Elemento::Curve || m_objectType == Elemento::Picture)) {
        // A curve and a palette picture start at the press; the picture is whole at once.
        if (!StartObject(x, y))
            return;
        m_objectState = 5;
        // A picture needs no drawing, so the state goes straight to 0 and the same press is
        // handled again as a press on the new object. The second call takes the first branch, so
        // it goes no deeper.
        if (m_objectType == Elemento::Picture) {
            m_objectState = 0;
            ObjectPress(button, x, y);
        }
    } else if (m_objectState == 5 && m_objectType == Elemento::Curve) {
        if (Elemento* object = Elementi::Instance().Editing())
            object->NewPoint(x, y);
    }
    m_surface->update();
}

void ImageCanvas::ObjectMove(Qt::MouseButtons buttons, float x, float y)
{
    Elemento* object = Elementi::Instance().Editing();
    // With no button held nothing is changed; the position is kept current so that the next drag
    // starts without a jump.
    if (!(buttons & Qt::LeftButton)) {
        m_lastX = x;
        m_lastY = y;
        if (m_objectState == 0 && object)
            object->GetMouseIco(m_surface, x, y);
        else
            m_surface->setCursor(Qt::ArrowCursor);
        return;
    }
    switch (m_objectState) {
    case 0:
        if (object) {
            // The shift is the distance since the last event, not since the press, so the last
            // position must be updated after each step.
            object->Trasforma(nullptr, x - m_lastX, y - m_lastY);
            m_lastX = x;
            m_lastY = y;
        }
        break;
    case 4:
        // Objects not started by a press begin at the first dragged move, so a click without a
        // drag creates none. If no object can be made the state stays 4 and the next move tries
        // again.
        if (StartObject(x, y))
            m_objectState = 5;
        break;
    case 5:
        if (!object)
            break;
        switch (object->tipo) {
        case Elemento::Line: case Elemento::Arrow: case Elemento::Circle: case Elemento::Angle:
        case Elemento::Rectangle: case Elemento::Square: case Elemento::TextBox: case Elemento::Distance:
            object->EndPoint(x, y);
            break;
        case Elemento::Polyline: case Elemento::MeasuredPath:
            // Only the newest point follows the pointer; the earlier ones stay where they were
            // released.
            object->MoveLastPoint(x, y);
            break;
        case Elemento::Curve:
            object->MoveLastPoint(x, y);
            // Set while the new point is dragged and cleared by ObjectRelease.
            object->besierIsInEdit = true;
            break;
        default:
            break;
        }
        break;
    case 6:
        if (object && object->tipo == Elemento::Angle)
            object->Angolo(x, y);
        break;
    default:
        break;
    }
    m_surface->update();
}

void ImageCanvas::ObjectRelease(Qt::MouseButton button, float x, float y)
{
    Elemento* object = Elementi::Instance().Editing();
    if (m_objectState == 5) {
        switch (m_objectType) {
        case Elemento::Line: case Elemento::Arrow: case Elemento::Circle: case Elemento::Rectangle:
        case Elemento::Square: case Elemento::TextBox: case Elemento::Distance:
            // The release acts as a press on the finished object.
            m_objectState = 0;
            ObjectPress(button, x, y);
            break;
        case Elemento::Polyline: case Elemento::MeasuredPath:
            // Fixes the dragged point by adding the next one at the same place, which the
            // following drag then moves. The state stays 5, so the path goes on growing.
            if (object)
                object->NewPoint(x, y);
            break;
        case Elemento::Curve:
            if (object)
                object->besierIsInEdit = false;
            break;
        case Elemento::Angle:
            // An angle takes two drags: the first draws a side, the second, in state 6, opens it
            // through Angolo.
            m_objectState = 6;
            break;
        default:
            break;
        }
    } else if (m_objectState == 6 && m_objectType == Elemento::Angle) {
        // Back to waiting, so the next drag starts another angle without a new choice.
        m_objectState = 4;
    }
    m_surface->update();
}

void ImageCanvas::SurfacePress(Qt::MouseButton button, const QPoint& at)
{
    if (ObjectMode()) {
        // Objects live in picture pixels: at zoom 2 a press at 300 lies at 150. The band below
        // stays in display pixels and is converted where it is used.
        ObjectPress(button, float(at.x()) / m_zoom, float(at.y()) / m_zoom);
        return;
    }
    if (button != Qt::LeftButton)
        return;
    m_bandStart = at;
    m_bandEnd = at;
    m_dragging = true;
}

void ImageCanvas::SurfaceMove(Qt::MouseButtons buttons, const QPoint& at)
{
    // These are display pixels, so the same spot of the picture reads differently at another zoom.
    m_lblXY->setText(QStringLiteral("X:%1 Y:%2").arg(at.x()).arg(at.y()));
    if (ObjectMode()) {
        ObjectMove(buttons, float(at.x()) / m_zoom, float(at.y()) / m_zoom);
        return;
    }
    if (!(buttons & Qt::LeftButton)) {
        m_bandStart = at;
        return;
    }
    m_bandEnd = at;
    const bool drawn = m_toolMode == QLatin1String(kSelect) || m_toolMode == QLatin1String(kCrop)
        || m_toolMode == QLatin1String(kScale);
    m_surface->showBand = drawn;
    m_surface->update();
}

void ImageCanvas::SurfaceRelease(Qt::MouseButton button, const QPoint& at)
{
    if (ObjectMode()) {
        ObjectRelease(button, float(at.x()) / m_zoom, float(at.y()) / m_zoom);
        return;
    }
    if (button != Qt::LeftButton || !m_dragging)
        return;
    // Cleared before the tools below open their dialogs, so that a further release without a press
    // starts nothing.
    m_dragging = false;
    m_bandEnd = at;
    m_surface->showBand = false;
    m_surface->update();
    if (!m_picture || m_picture->isNull())
        return;
    if (m_toolMode == QLatin1String(kSelect)) {
        LiftRegion();
    } else if (m_toolMode == QLatin1String(kScale)) {
        // The band's length is divided by the zoom, so the measured segment is the same at any
        // zoom.
        DefinisciScala(QLineF(m_bandStart, m_bandEnd).length() / double(m_zoom));
    } else if (m_toolMode == QLatin1String(kCrop)) {
        CropToBand();
    }
}

// Makes two copies of the band: one at display size to drag about, one in the picture's own pixels
// to paste. The picture itself is not changed.
void ImageCanvas::LiftRegion()
{
    // A QRect built from two points includes both, so a drag from 10 to 110 would be 101 wide; the
    // adjustment makes it 100.
    const QRect band = QRect(m_bandStart, m_bandEnd).normalized().adjusted(0, 0, -1, -1);
    if (m_bandStart.x() == m_bandEnd.x() || m_bandStart.y() == m_bandEnd.y())
        return;
    // Scaled to the surface's size first, so that the band, which is in display pixels, can be cut
    // out directly.
    const QImage shown = m_picture->scaled(m_surface->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    m_selection->shown = shown.copy(band);
    m_selection->setGeometry(band);
    m_selection->show();
    m_selection->raise();
    // At zoom 2 a band at (100,60) of 200 x 80 is the region at (50,30) of 100 x 40.
    const QRect inPicture(int(band.x() / m_zoom), int(band.y() / m_zoom), int(band.width() / m_zoom),
        int(band.height() / m_zoom));
    m_buffer = m_picture->copy(inPicture);
}

void ImageCanvas::SelectionReleased()
{
    if (m_toolMode != QLatin1String(kSelect))
        return;
    const auto answer = Zelk::Components::UserDialogs::Current().AskYesNoCancel(
        this, Title(), Messages::Get(Msg::PasteSelection));
    // No leaves the region floating, so that it can be dragged further and the question comes
    // again at the next release. Yes pastes it; cancel drops it without a change.
    if (answer == Zelk::Components::UserDialogs::Answer::No)
        return;
    if (answer == Zelk::Components::UserDialogs::Answer::Yes) {
        AddHistory();
        // The selection is a child of the surface, so its position divided by the zoom is the
        // place in the picture, wherever the view is scrolled.
        const QPoint at(int(m_selection->x() / m_zoom), int(m_selection->y() / m_zoom));
        Older::ImageEdit::PasteRegion(*m_picture, m_buffer, at);
    }
    m_selection->hide();
    m_toolMode = QString::fromLatin1(kNoTool);
    DeselectTools();
    DisplayPicture(false);
}

void ImageCanvas::CropToBand()
{
    if (!Zelk::Components::UserDialogs::Current().AskYesNo(this, Title(), Messages::Get(Msg::CroppingImage)))
        return;
    // The edges are converted first and the size taken from them: at zoom 2, edges at 21 and 101
    // become 10 and 50, a width of 40.
    const int left = int(qMin(m_bandStart.x(), m_bandEnd.x()) / m_zoom);
    const int right = int(qMax(m_bandStart.x(), m_bandEnd.x()) / m_zoom);
    const int top = int(qMin(m_bandStart.y(), m_bandEnd.y()) / m_zoom);
    const int bottom = int(qMax(m_bandStart.y(), m_bandEnd.y()) / m_zoom);
    const QImage cropped = Older::ImageEdit::Crop(*m_picture, QRect(left, top, right - left, bottom - top));
    // Leaving here keeps the picture and its history untouched, since only Replace stores an undo
    // step.
    if (cropped.isNull())
        return;
    Replace(cropped);
}

} // namespace Byx
