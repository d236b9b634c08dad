/*
 * Draws the arches, incisors, bone bases and teeth of a project record over a work picture, and
 * turns mouse input into changes of that record. The surface holds two images: DisplayPicture
 * rebuilds the picture at the current zoom, and Paint then draws the active view's layers,
 * normally into the overlay. Record coordinates are unzoomed picture pixels, multiplied by m_zoom
 * for drawing and divided by it on input. An arch must be sampled into m_puntiArco before teeth or
 * canine offsets are laid along it. When the laying reports an arch too short, Paint lengthens the
 * sides and draws again.
 */
#include "programs/Byx/UcByx.h"

#include "programs/Byx/ArchHandles.h"
#include "programs/Byx/CanineOffset.h"
#include "programs/Byx/CanvasStripLayout.h"
#include "programs/Byx/DrawingHelpers.h"
#include "programs/Byx/Elementi.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/ObjectKeys.h"
#include "programs/Byx/ObjectPicker.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/PlaneGeometry.h"
#include "programs/Byx/ScrollSurfaceLayout.h"
#include "programs/older/CommandIcons.h"
#include "programs/Byx/TextEditPopup.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/ZoomStep.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/Log.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Byx {

namespace {

constexpr uint32_t kBlack = 0;
// Colours carry red in the lowest byte, then green, then blue. So 0x0000FF is red, and 33023,
// which is 0x0080FF, is red 255 with green 128.
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kBlue = 0xFF0000;
constexpr uint32_t kGreen = 0x008000;
constexpr uint32_t kMagenta = 0xFF00FF;
constexpr uint32_t kAmber = 0x00C0FF;
constexpr uint32_t kOrange = 33023;
// The tool strip as designed: 11175 x 1155 twips at 15 twips a pixel.
constexpr int kStripWidth = 745;
constexpr int kStripHeight = 77;
// A tool button of the strip: its 32-pixel icon and the highlight around it.
constexpr int kToolSide = 36;
// The value of m_modalita while the free measure tool is selected; an empty m_modalita means
// ordinary dragging of handles and outlines.
constexpr const char* kMeasureMode = "misura_libera";

// The origin stands for "not set yet" in the record, so the comparison is exact and z is left out
// of it.
bool IsZero(const PointXYZ& p) { return p.x == 0.f && p.y == 0.f; }

PointXYZ Sum(const PointXYZ& a, const PointXYZ& b) { return PointXYZ{a.x + b.x, a.y + b.y, a.z + b.z}; }

// The check boxes of the control by name, with the caption the language table gives them.
struct OptionBoxSpec {
    // Becomes the object name of the box. OptionBox and OptionClicked find boxes by this string,
    // so a renamed entry has to be renamed in both and in ChangeLang.
    const char* name;
    Msg caption;
    // The state at construction. The boxes for the canine offset and the posterior curve are set
    // again from the record at the end of the constructor.
    bool ticked;
};
const OptionBoxSpec kOptionBoxes[] = {
    {"chkArcoAntagonista", Msg::OppositeArch, false},
    {"chk_mostra_denti", Msg::ShowTeeth, false},
    {"chkDentiOld", Msg::InitialPositions, false},
    {"chkVisualizzaOggetti", Msg::DrawnObjects, false},
    {"chkUtilizzaLeVariazioni", Msg::UseDentalSizeVariation, true},
    {"chkNascondiImmagine", Msg::HideImage, false},
    {"chkOffsetCanino", Msg::CanineOffset, false},
    {"chkArcoCurvo", Msg::PosteriorCurve, false},
};

} // namespace

// The drawing surface: the persistent picture with the temporary drawing over it. Mouse and keys go to
// the control in surface pixels.
class ArchSurface : public QWidget {
public:
    explicit ArchSurface(UcByx* control, QWidget* parent)
        : QWidget(parent)
        , m_control(control)
    {
        // Without a focus policy the widget would get no key events, and without mouse tracking no
        // moves while the buttons are up, which the hover test for handles depends on.
        setFocusPolicy(Qt::ClickFocus);
        setMouseTracking(true);
        // Gives both images a real size at once, so that a painter opened on them before the first
        // picture arrives has something to draw on.
        Resize(QSize(1, 1));
    }

    // Keeps widget, picture and overlay at one size, at least 1 x 1. Both images are made anew, so
    // whatever was drawn is lost and the caller has to draw the picture and the layers again.
    void Resize(const QSize& size)
    {
        resize(size.expandedTo(QSize(1, 1)));
        picture = QImage(this->size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::white);
        overlay = QImage(this->size(), QImage::Format_ARGB32_Premultiplied);
        overlay.fill(Qt::transparent);
    }

    QImage Composed() const
    {
        // The overlay is merged into a copy; drawn into the picture itself, the temporary layers
        // would stay there after the next repaint.
        QImage shown = picture.copy();
        QPainter painter(&shown);
        painter.drawImage(0, 0, overlay);
        return shown;
    }

    QImage picture;
    QImage overlay;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, picture);
        painter.drawImage(0, 0, overlay);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        m_control->SurfaceMouseDown(event->button(), float(event->localPos().x()), float(event->localPos().y()));
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        m_control->SurfaceMouseUp(event->button(), float(event->localPos().x()), float(event->localPos().y()));
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        const QPointF at = event->localPos();
        // While a button is held Qt keeps sending moves to this widget even when the pointer has
        // left it, so the position has to be tested here. Both edges count as inside.
        const bool inside = at.x() >= 0.0 && at.y() >= 0.0 && at.x() <= width() && at.y() <= height();
        m_control->SurfaceMouseMove(event->buttons(), float(at.x()), float(at.y()), inside);
    }
    void keyPressEvent(QKeyEvent* event) override { m_control->SurfaceKeyDown(event->key(), event->text()); }
    void enterEvent(QEvent*) override
    {
        m_control->SetPuntoSensibileAttivo(true);
        m_control->Paint();
    }
    void leaveEvent(QEvent*) override
    {
        // Handles show only while the pointer is over the picture.
        m_control->SetPuntoSensibileAttivo(false);
        m_control->Paint();
    }

private:
    UcByx* m_control;
};

UcByx::UcByx(ProjectRecord& record, OptionsRecord& options, QWidget* parent)
    : QWidget(parent)
    , m_record(record)
    , m_options(options)
{
    m_strip = new QWidget(this);
    m_strip->setObjectName(QStringLiteral("picImageTbar"));
    m_strip->setAutoFillBackground(true);
    QPalette white = m_strip->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_strip->setPalette(white);
    m_strip->resize(kStripWidth, kStripHeight);

    m_viewport = new QWidget(this);
    m_viewport->setObjectName(QStringLiteral("picContenitore"));
    m_surface = new ArchSurface(this, m_viewport);
    m_surface->setObjectName(QStringLiteral("picMonitor"));
    // A child of the surface, so it scrolls with the drawing and is placed in surface pixels.
    m_lblMisura = new QLabel(m_surface);
    m_lblMisura->setObjectName(QStringLiteral("lblMisura"));
    m_lblMisura->setAutoFillBackground(true);
    QPalette yellow = m_lblMisura->palette();
    yellow.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
    m_lblMisura->setPalette(yellow);
    m_lblMisura->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblMisura->hide();
    m_vScroll = new QScrollBar(Qt::Vertical, this);
    m_vScroll->setObjectName(QStringLiteral("VScroll"));
    m_hScroll = new QScrollBar(Qt::Horizontal, this);
    m_hScroll->setObjectName(QStringLiteral("HScroll"));
    ScrollSurfaceLayout::Connect(m_surface, m_vScroll, m_hScroll);

    auto* rows = new QVBoxLayout(m_strip);
    rows->setContentsMargins(2, 2, 2, 2);
    rows->setSpacing(2);
    // The tools go on to a further line where the control is too narrow for them (LayoutControl).
    auto* tools = m_toolRow = new CanvasStripLayout(nullptr);
    tools->setContentsMargins(0, 0, 0, 0);
    rows->addLayout(tools);
    // The option boxes wrap onto as many lines as the control's width needs (LayoutControl).
    m_boxArea = new QWidget(m_strip);
    rows->addWidget(m_boxArea);

    const auto modifyButton = [this](int index, const char* text) {
        auto* button = new QPushButton(QString::fromLatin1(text), m_strip);
        button->setObjectName(QStringLiteral("cmdModify%1").arg(index));
        button->setFixedSize(20, 20);
        // Each button hands its index to ModifyClicked: 0 and 1 change the point size, 2 and 3 the
        // line width.
        connect(button, &QPushButton::clicked, this, [this, index] { ModifyClicked(index); });
        m_modify.push_back(button);
        return button;
    };
    tools->addWidget(modifyButton(0, "+"));
    tools->addWidget(modifyButton(1, "-"));
    m_sizePreview = new QLabel(m_strip);
    m_sizePreview->setObjectName(QStringLiteral("sizePreview"));
    m_sizePreview->setFixedSize(60, 36);
    tools->addWidget(m_sizePreview);
    tools->addWidget(modifyButton(2, "+"));
    tools->addWidget(modifyButton(3, "-"));

    const struct {
        int index;
        const char* command;
    } toolSpecs[] = {{ToolReset, "Reset"}, {ToolRefresh, "Refresh"}, {ToolFreeMeasure, "FreeMeasure"},
        {ToolZoom100, "Zoom100"}, {ToolZoomIn, "ZoomIn"}, {ToolZoomOut, "ZoomOut"}, {ToolDrawnObjects, "DrawnObjects"},
        {ToolModel3D, "Model3D"}};
    // These buttons are looked up by their Index through ToolButton, so their order here only
    // decides their place in the strip.
    for (const auto& spec : toolSpecs) {
        auto* button = new Older::IconToolButton(spec.index, m_strip);
        button->setObjectName(QStringLiteral("ucIcoTbar%1").arg(spec.index));
        Older::CommandIcons::Apply(*button, QLatin1String(spec.command), QString());
        button->setFixedSize(kToolSide, kToolSide);
        connect(button, &Older::IconToolButton::ClickSignal, this, &UcByx::ToolClicked);
        tools->addWidget(button);
        m_tools.push_back(button);
    }
    // Unlike the tools above, these are reached by position: ObjectAdd, ObjectDuplicate and
    // ObjectQerdan index m_objectTools directly. The list has to stay in the order of those
    // constants.
    const char* objectCommands[] = {"AddObject", "DuplicateObject", "Qerdan"};
    for (int i = 0; i < 3; ++i) {
        auto* button = new Older::IconToolButton(i, m_strip);
        button->setObjectName(QStringLiteral("ucIcoTbarOggetti%1").arg(i));
        Older::CommandIcons::Apply(*button, QLatin1String(objectCommands[i]), QString());
        button->setFixedSize(kToolSide, kToolSide);
        connect(button, &Older::IconToolButton::ClickSignal, this, &UcByx::ObjectToolClicked);
        tools->addWidget(button);
        m_objectTools.push_back(button);
    }
    m_objectTools[ObjectQerdan]->SetCaption(QStringLiteral("Qerdan"));
    // The caption may need more room than the square icon button has, so the width grows to fit it
    // but never falls below the tool side.
    m_objectTools[ObjectQerdan]->setFixedWidth(std::max(kToolSide, m_objectTools[ObjectQerdan]->WidthForCaption()));
    m_objectTools[ObjectAdd]->hide();
    m_objectTools[ObjectDuplicate]->hide();
    m_lblZoom = new QLabel(m_strip);
    m_lblZoom->setObjectName(QStringLiteral("lblZoom"));
    tools->addWidget(m_lblZoom);

    for (const OptionBoxSpec& spec : kOptionBoxes) {
        auto* box = new QCheckBox(m_boxArea);
        box->setObjectName(QString::fromLatin1(spec.name));
        box->setChecked(spec.ticked);
        const QString name = box->objectName();
        // clicked fires for the user's clicks and not for setChecked. Setters that tick a box from
        // code therefore have to call OptionClicked themselves.
        connect(box, &QCheckBox::clicked, this, [this, name] { OptionClicked(name); });
        m_boxes.push_back(box);
    }
    m_lblInfo = new QLabel(m_boxArea);
    m_lblInfo->setObjectName(QStringLiteral("lblInfo"));

    // The options shown come from the record; setting them here runs no handling.
    OptionBox("chkOffsetCanino")->setChecked(m_record.occ.offsetCaninoSiNo != 0);
    OptionBox("chkArcoCurvo")->setChecked(m_record.occ.arcoCurvoSiNo != 0);
    m_zoom = 1.f;
    // Runs after all boxes and tools exist, because it looks them up by name and index without a
    // null check and then lays out the strip.
    ChangeLang();
    resize(kStripWidth, 500);
}

UcByx::~UcByx() = default;

// Returns null for an index that has no button. The callers in this class use the result directly,
// so they may pass just the tools made in the constructor.
Older::IconToolButton* UcByx::ToolButton(int index) const
{
    for (Older::IconToolButton* button : m_tools)
        if (button->Index() == index)
            return button;
    return nullptr;
}

Older::IconToolButton* UcByx::ObjectButton(int index) const
{
    return index >= 0 && index < int(m_objectTools.size()) ? m_objectTools[std::size_t(index)] : nullptr;
}

QPushButton* UcByx::ModifyButton(int index) const
{
    return index >= 0 && index < int(m_modify.size()) ? m_modify[std::size_t(index)] : nullptr;
}

// Matches the object name exactly and returns null when no box has it. Callers here use the result
// unchecked, so their names must be those of kOptionBoxes.
QCheckBox* UcByx::OptionBox(const char* name) const
{
    for (QCheckBox* box : m_boxes)
        if (box->objectName() == QLatin1String(name))
            return box;
    return nullptr;
}

QWidget* UcByx::Picture() const { return m_surface; }

QImage UcByx::PictureImage() const { return m_surface->Composed(); }

// Produces a picture with the layers burnt in. The zoom step "1" rebuilds the picture first; Paint
// then runs with m_inEsportazione set, which makes Canvas return the picture instead of the
// overlay. The control is left at that zoom step, not at the one it had before.
QImage UcByx::ExportPicture()
{
    ToolClicked(ToolZoom100);
    m_inEsportazione = true;
    Paint();
    // Taken before the second zoom step, which redraws the picture without the burnt-in layers.
    // QImage shares its data until one side is written, so this copy keeps the exported content.
    const QImage picture = m_surface->picture;
    m_inEsportazione = false;
    ToolClicked(ToolZoom100);
    return picture;
}

QString UcByx::HandOverSuffix(int32_t view)
{
    switch (view) {
    case 8: case 12: case 16: case 18:
        return QStringLiteral("SUP");
    case 9: case 11: case 14: case 15:
        return QStringLiteral("RAD");
    case 10: case 13: case 17: case 19:
        return QStringLiteral("INF");
    default:
        return QString();
    }
}

// Chooses the work picture behind the active view. For other view numbers the result is null, and
// DisplayPicture then whitens the surface without changing its size.
const QImage* UcByx::ViewPicture() const
{
    switch (m_vista) {
    case 8: case 17: case 21:
        return &m_record.occ.immagineLavoroSup;
    case 9: case 11: case 12: case 13: case 14: case 15: case 22:
        return &m_record.occ.immagineLavoroRad;
    case 10: case 16: case 23:
        return &m_record.occ.immagineLavoroInf;
    default:
        return nullptr;
    }
}

// Tells SetVistaAttiva whether the view still needs its starting positions, taking zero as "never
// placed". View 9 is empty when both incisor points have y = 0, so one placed point is enough to
// keep the data. Views such as 12, 13 and 14 report false and are not reset on opening.
bool UcByx::ViewDataEmpty() const
{
    const ProjectRecord::Diagram& occ = m_record.occ;
    switch (m_vista) {
    case 8:
        return occ.allSup.y == 0.f;
    case 9:
        return occ.allIncSup[1].y == 0.f && occ.allIncInf[1].y == 0.f;
    case 10:
        return occ.allInf.y == 0.f;
    case 11:
        return IsZero(occ.allIncSup[2]) && IsZero(occ.allIncInf[2]);
    case 15:
        return IsZero(occ.allIncSup[3]);
    case 16: case 17:
        return IsZero(occ.arco[1]);
    default:
        return false;
    }
}

// Switches to another view. The order matters: DisplayPicture sizes the surface, Reset derives its
// starting positions from that size, and Paint draws what Reset placed.
void UcByx::SetVistaAttiva(int32_t view)
{
    m_vista = view;
    DisplayPicture();
    // ObjectMode asks for the tool to be visible as well as selected, so hiding it returns the
    // mouse to the diagram even if the button is still marked as selected.
    ToolButton(ToolDrawnObjects)->hide();
    m_objectTools[ObjectAdd]->hide();
    m_objectTools[ObjectDuplicate]->hide();
    m_surface->setEnabled(true);
    // A disabled widget receives no mouse input, which keeps a locked lower arch from being moved
    // in this view. SurfaceMouseMove tests the same lock before it drags.
    if (view == 10)
        m_surface->setEnabled(!m_lowerArchLocked);
    // Opening an outline view arms the question asked at the first click, before an existing
    // outline is replaced.
    if (view == 12 || view == 13)
        m_primoClick = true;
    if (ViewDataEmpty())
        Reset();
    Paint();
}

void UcByx::SetOggettiSuBrylan(bool on)
{
    ToolButton(ToolDrawnObjects)->setEnabled(on);
    m_oggettiSuBrylan = on;
}

// Setting the box emits no clicked signal, so the handling is run by hand. Any value other than 0
// ticks the box. The three setters after it that take an int16_t work the same way.
void UcByx::SetArcoAntagonista(int16_t value)
{
    OptionBox("chkArcoAntagonista")->setChecked(value != 0);
    OptionClicked(QStringLiteral("chkArcoAntagonista"));
}

void UcByx::SetDentiOld(int16_t value)
{
    OptionBox("chkDentiOld")->setChecked(value != 0);
    OptionClicked(QStringLiteral("chkDentiOld"));
}

void UcByx::SetUtilizzaLeVariazioni(int16_t value)
{
    OptionBox("chkUtilizzaLeVariazioni")->setChecked(value != 0);
    OptionClicked(QStringLiteral("chkUtilizzaLeVariazioni"));
}

void UcByx::SetNascondiImmagine(int16_t value)
{
    OptionBox("chkNascondiImmagine")->setChecked(value != 0);
    OptionClicked(QStringLiteral("chkNascondiImmagine"));
}

// Rebuilds the persistent picture at the current zoom, updates the zoom text and the layout. With
// a work picture the surface is resized, which also empties the overlay, so callers that want the
// diagram shown call Paint afterwards.
void UcByx::DisplayPicture()
{
    m_persistent = true;
    const QImage* picture = ViewPicture();
    if (picture && !picture->isNull()) {
        // A very small zoom could round a side down to 0 pixels; the lower bound of 1 keeps the
        // images valid. At zoom 0.5 a picture of 801 x 600 gives 400 x 300.
        m_surface->Resize(QSize(std::max(1, int(float(picture->width()) * m_zoom)),
            std::max(1, int(float(picture->height()) * m_zoom))));
        QPainter painter(&m_surface->picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(m_surface->rect(), *picture);
    } else {
        m_surface->picture.fill(Qt::white);
        m_surface->overlay.fill(Qt::transparent);
    }
    // Whitened after the resize and not instead of it: the surface keeps the picture's size, so
    // the diagram's coordinates still fit.
    if (OptionBox("chkNascondiImmagine")->isChecked())
        m_surface->picture.fill(Qt::white);
    m_persistent = false;
    m_lblZoom->setText(Messages::Get(Msg::Zoom).trimmed() + QLatin1Char(' ')
        + QString::number(double(m_zoom) * 100.0, 'f', 0) + QLatin1Char('%'));
    LayoutControl();
    m_surface->update();
}

void UcByx::SetZoom(float zoom)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative values;
    // each coordinate from the mouse is divided by the zoom.
    if (!(zoom > 0.f))
        return;
    m_zoom = zoom;
    DisplayPicture();
    Paint();
}

// Places the boxes line by line and returns the height used. With a width of 300 and three boxes
// of 140 x 20, the first two stand at x = 0 and 146; the third would end at 432, so it goes to x =
// 0, y = 22, and the result is 42.
int UcByx::WrapOptionBoxes(int width)
{
    // Each box at its whole width ("Arcata antagonista", not "Arcata antagor"), line after line.
    constexpr int kGap = 6;
    int x = 0, y = 0, lineHeight = 0;
    std::vector<QWidget*> items(m_boxes.begin(), m_boxes.end());
    // The info label takes part only when it has text. Empty, it is shrunk to nothing so that it
    // leaves no gap and no old geometry.
    if (!m_lblInfo->text().isEmpty())
        items.push_back(m_lblInfo);
    else
        m_lblInfo->setGeometry(0, 0, 0, 0);
    for (QWidget* item : items) {
        const QSize size = item->sizeHint();
        // The test x > 0 lets a box wider than the whole line stand alone on its line instead of
        // opening an empty one before it.
        if (x > 0 && x + size.width() > width) {
            x = 0;
            y += lineHeight + 2;
            lineHeight = 0;
        }
        item->setGeometry(x, y, size.width(), size.height());
        x += size.width() + kGap;
        lineHeight = std::max(lineHeight, size.height());
    }
    return y + lineHeight;
}

// Fits the strip to the control's width and gives the rest to the viewport. The 4 pixels taken off
// the width are the strip's left and right margins of 2 each.
void UcByx::LayoutControl()
{
    const int boxesHeight = WrapOptionBoxes(std::max(1, width() - 4));
    m_boxArea->setFixedHeight(boxesHeight);
    // The strip grows by the lines the boxes need beyond their first.
    const int firstLine = m_boxes.empty() ? 0 : m_boxes.front()->sizeHint().height();
    // The height at an unlimited width is that of a single line, so the difference is what
    // wrapping adds, and it is 0 when all tools fit.
    const int toolLines = m_toolRow->heightForWidth(std::max(1, width() - 4)) - m_toolRow->heightForWidth(QWIDGETSIZE_MAX);
    // The base height already holds one line of boxes, taken as at least 20 pixels. Boxes 42 high
    // with a first line of 20 add 22, giving a strip of 77 + 22 = 99 before any tool lines.
    const int stripHeight = kStripHeight + std::max(0, boxesHeight - std::max(firstLine, 20)) + std::max(0, toolLines);
    ScrollSurfaceLayout::ApplyBelowStrip(this, m_strip, stripHeight, m_viewport, m_surface, m_vScroll, m_hScroll);
}

void UcByx::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutControl();
}

void UcByx::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    LayoutControl();
}

// Puts the active view's data at its starting positions and marks the project as changed. It runs
// after the user confirms the reset tool, and also when a view without data is opened. Later views
// build on earlier ones: 11 starts from the points of view 9, and 15 from the incisors and the
// bone bases.
void UcByx::Reset()
{
    m_record.modificato = true;
    // The surface size divided by the zoom is the size in record coordinates, so the positions
    // come out nearly the same at whatever zoom the reset happens.
    const float w = float(m_surface->width()) / m_zoom;
    const float h = float(m_surface->height()) / m_zoom;
    const float s = m_record.allinea.pxPerMm;
    ProjectRecord::Diagram& occ = m_record.occ;
    switch (m_vista) {
    case 8:
        occ.allSup.y = h / 2.f;
        break;
    case 9:
        // The incisors start four fifths across the picture, 10 pixels apart, on the occlusal
        // plane: with w = 1000 the upper one is at 805 and the lower one at 795.
        occ.allIncSup[1] = PointXYZ{4.f * w / 5.f + 5.f, occ.pianoOcclusale, 0.f};
        occ.allIncInf[1] = PointXYZ{4.f * w / 5.f - 5.f, occ.pianoOcclusale, 0.f};
        break;
    case 10:
        occ.allInf.y = h / 2.f;
        break;
    case 11:
        // The second point of each incisor is set from the first by lengths in millimetres, turned
        // into pixels by pxPerMm. y grows downwards, so the upper one lies above its first point
        // and the lower one below.
        occ.allIncSup[2] = PointXYZ{occ.allIncSup[1].x - 9.f * s, occ.allIncSup[1].y - 17.8f * s, 0.f};
        occ.allIncInf[2] = PointXYZ{occ.allIncInf[1].x - 3.f * s, occ.allIncInf[1].y + 19.77f * s, 0.f};
        break;
    case 12:
        occ.basOssSupDis.clear();
        break;
    case 13:
        occ.basOssInfDis.clear();
        break;
    case 14:
        occ.basOssSup = PointXYZ();
        occ.basOssInf = PointXYZ();
        break;
    case 15:
        // The moved incisors start where the shift of their bone base alone would carry them.
        occ.allIncSup[3] = Sum(occ.allIncSup[1], occ.basOssSup);
        occ.allIncSup[4] = Sum(occ.allIncSup[2], occ.basOssSup);
        occ.allIncInf[3] = Sum(occ.allIncInf[1], occ.basOssInf);
        occ.allIncInf[4] = Sum(occ.allIncInf[2], occ.basOssInf);
        break;
    case 16: case 17:
        // Points 1 and 2 are placed on one side; 3 and 4 are their mirror images about the axis y
        // = allSup.y. With h = 1000 and the axis at 500, point 1 has y = 280 and point 3 has y =
        // 720.
        occ.arco[1] = PointXYZ{w / 5.f, 1.4f * h / 5.f, 0.f};
        occ.arco[2] = PointXYZ{3.f * w / 5.f, 1.8f * h / 5.f, 0.f};
        occ.arco[3] = PointXYZ{occ.arco[1].x, 2.f * occ.allSup.y - occ.arco[1].y, 0.f};
        occ.arco[4] = PointXYZ{occ.arco[2].x, 2.f * occ.allSup.y - occ.arco[2].y, 0.f};
        occ.curvatura = PointXYZ{5.f * s, 5.f * s, 0.f};
        break;
    default:
        break;
    }
    emit NewMisure();
}

// Clears just the selected state of the buttons. m_modalita is not touched, so a caller that
// changes the mode has to set it as well.
void UcByx::RaiseEveryTool()
{
    for (Older::IconToolButton* button : m_tools)
        button->SetSelected(false);
}

// Carries out a tool of the strip. Most cases end with DisplayPicture followed by Paint, in that
// order, because DisplayPicture can empty the overlay that Paint fills.
void UcByx::ToolClicked(int index)
{
    Older::IconToolButton* button = ToolButton(index);
    switch (index) {
    case ToolReset:
        if (Zelk::Components::UserDialogs::Current().AskYesNo(this, Messages::Get(Msg::Warning),
                Messages::Get(Msg::Warning) + QLatin1Char('\n') + Messages::Get(Msg::CancelWorkDone)))
            Reset();
        DisplayPicture();
        Paint();
        break;
    case ToolRefresh:
        Paint();
        DisplayPicture();
        Paint();
        break;
    case ToolFreeMeasure:
        if (button->IsSelected()) {
            button->SetSelected(false);
            m_modalita.clear();
        } else {
            // The tools exclude each other, so the others are deselected before this one is
            // selected; the other way round it would lose its own mark.
            RaiseEveryTool();
            button->SetSelected(true);
            m_modalita = QString::fromLatin1(kMeasureMode);
        }
        DisplayPicture();
        Paint();
        break;
    case ToolZoom100: case ToolZoomIn: case ToolZoomOut: {
        const QString step = index == ToolZoom100 ? QStringLiteral("1")
            : index == ToolZoomIn                 ? QStringLiteral("+")
                                                  : QStringLiteral("-");
        // ZoomStep takes the step as text and returns the new zoom. Everything drawn afterwards
        // scales with it, so picture and layers are both rebuilt.
        m_zoom = Older::ZoomStep::Step(step, m_zoom);
        DisplayPicture();
        Paint();
        break;
    }
    case ToolDrawnObjects:
        if (button->IsSelected()) {
            button->SetSelected(false);
            m_objectTools[ObjectAdd]->hide();
            m_objectTools[ObjectDuplicate]->hide();
            m_surface->overlay.fill(Qt::transparent);
            DisplayPicture();
            Paint();
        } else {
            RaiseEveryTool();
            m_record.modificato = true;
            button->SetSelected(true);
            m_objectTools[ObjectAdd]->show();
            m_objectTools[ObjectDuplicate]->show();
            m_persistent = false;
            Paint();
        }
        break;
    case ToolModel3D:
        // An empty std::function throws when called, so a control whose owner sets no handler has
        // to pass over the call.
        if (openModel3D)
            openModel3D();
        DisplayPicture();
        Paint();
        break;
    default:
        DisplayPicture();
        Paint();
        break;
    }
}

Elemento* UcByx::SelectedObject() const { return Elementi::Instance().Editing(); }

void UcByx::ObjectToolClicked(int index)
{
    switch (index) {
    case ObjectAdd:
        // A choice in the picker places nothing yet. It stores the type and moves to TypeChosen,
        // and the next left press on the surface creates the element.
        if (ObjectPicker::Instance().Display(m_record.oggettoScelto)) {
            m_tipoNuovoOggetto = m_record.oggettoScelto.tipo;
            m_statoNuovoOggetto = TypeChosen;
        }
        break;
    case ObjectDuplicate:
        if (Elemento* selected = SelectedObject()) {
            Elementi::Instance().Duplicate(*selected);
            Paint();
        }
        break;
    case ObjectQerdan:
        if (handOverToQerdan)
            handOverToQerdan();
        break;
    default:
        break;
    }
}

// Applies a box's state, whether it was clicked or set through one of the setters. Boxes that only
// affect the drawing repaint; those kept in the record are written there first and mark the
// project as changed.
void UcByx::OptionClicked(const QString& name)
{
    const bool ticked = findChild<QCheckBox*>(name) && findChild<QCheckBox*>(name)->isChecked();
    if (name == QLatin1String("chkArcoAntagonista") || name == QLatin1String("chk_mostra_denti")
        || name == QLatin1String("chkDentiOld")) {
        Paint();
    } else if (name == QLatin1String("chkNascondiImmagine")) {
        DisplayPicture();
    } else if (name == QLatin1String("chkUtilizzaLeVariazioni")) {
        m_record.usaVariazioni = ticked;
        m_record.modificato = true;
        Paint();
    } else if (name == QLatin1String("chkOffsetCanino")) {
        // Yes is stored as -1 and no as 0; readers compare with 0 and not with 1.
        m_record.occ.offsetCaninoSiNo = ticked ? -1 : 0;
        m_record.modificato = true;
        // Ticking or clearing the box lets the warning about a left-out offset appear once more.
        m_offsetSkipTold = false;
        Paint();
    } else if (name == QLatin1String("chkArcoCurvo")) {
        m_record.occ.arcoCurvoSiNo = ticked ? -1 : 0;
        m_record.modificato = true;
        // On first use the curve handles are set to a quarter of the side, one from each end. From
        // (100, 140) to (300, 180) they are (50, 10) and (-50, -10), which puts both control
        // points on the straight line. The side therefore stays straight until a handle is
        // dragged, and handles set earlier are kept.
        if (m_record.occ.arco[5].x == 0.f) {
            const PointXYZ d{m_record.occ.arco[2].x - m_record.occ.arco[1].x,
                m_record.occ.arco[2].y - m_record.occ.arco[1].y, 0.f};
            m_record.occ.arco[5] = PointXYZ{d.x / 4.f, d.y / 4.f, 0.f};
            m_record.occ.arco[6] = PointXYZ{d.x * -0.25f, d.y * -0.25f, 0.f};
        }
        Paint();
    } else if (name == QLatin1String("chkVisualizzaOggetti")) {
        if (rotateAllImage)
            rotateAllImage(ticked);
        ToolClicked(ToolZoom100);
    }
}

// Changes the sizes in the options within fixed bounds: points from 6 to 14 in steps of 2, lines
// from 1 to 5 in steps of 1. At 14 a further "+" gives min(14, 16) = 14.
void UcByx::ModifyClicked(int index)
{
    switch (index) {
    case 0:
        m_options.spessorePunto = int16_t(std::min(14, m_options.spessorePunto + 2));
        break;
    case 1:
        m_options.spessorePunto = int16_t(std::max(6, m_options.spessorePunto - 2));
        break;
    case 2:
        m_options.spessoreLinea = int16_t(std::min(5, m_options.spessoreLinea + 1));
        break;
    case 3:
        m_options.spessoreLinea = int16_t(std::max(1, m_options.spessoreLinea - 1));
        break;
    default:
        return;
    }
    Paint();
}

// Receives surface pixels and divides by the zoom before storing. Outside object mode it can only
// start a free measure; in object mode it creates the chosen element or selects the one under the
// pointer.
void UcByx::SurfaceMouseDown(Qt::MouseButton button, float x, float y)
{
    if (!ObjectMode()) {
        // A press in the diagram starts a free measure at the pointer; drags need no press.
        m_record.modificato = true;
        const int index = m_record.misuraCorrente;
        if (button == Qt::LeftButton && m_modalita == QLatin1String(kMeasureMode) && index >= 0
            && index < int(m_record.misura.size())) {
            MeasureRecord& m = m_record.misura[std::size_t(index)];
            // Both ends start at the pointer, so the measure has no length until a move with the
            // button held sets p2.
            m.p1 = m.p2 = PointXYZ{x / m_zoom, y / m_zoom, 0.f};
        }
        return;
    }
    if (button != Qt::LeftButton)
        return;
    // ObjectMouseMove shifts the selected element by the distance from this point, so it has to be
    // set before the first move of a drag.
    m_lastX = x / m_zoom;
    m_lastY = y / m_zoom;
    if (m_statoNuovoOggetto == TypeChosen) {
        // The new element belongs to the active view and takes its colours from the last choice in
        // the picker. The line width is raised to at least 1.
        Elemento* object = Elementi::Instance().Add(m_tipoNuovoOggetto, m_vista);
        if (!object)
            return;
        object->coloreLinea = m_record.oggettoScelto.coloreLinea;
        object->coloreInterno = m_record.oggettoScelto.coloreInterno;
        object->coloreTesto = m_record.oggettoScelto.coloreTesto;
        object->spessore = std::max<int16_t>(1, m_record.oggettoScelto.spessore);
        object->StartPoint(x / m_zoom, y / m_zoom, m_record.oggettoScelto.numOggetto);
        Elementi::Instance().DeSeleziona();
        // Marked after DeSeleziona, so that the deselecting cannot take the mark off again.
        // SelectedObject finds the element being placed through Editing.
        object->editMode = true;
        m_statoNuovoOggetto = Placing;
        Paint();
        return;
    }
    Elementi::Instance().Seleziona(m_surface->overlay, x / m_zoom, y / m_zoom, m_zoom, m_vista);
    m_surface->update();
}

// Ends one step of placing an element in object mode. In the diagram it adds a point to the bone
// outline of views 12 and 13, or hides the label of a free measure.
void UcByx::SurfaceMouseUp(Qt::MouseButton button, float x, float y)
{
    Older::IconToolButton* objectsTool = ToolButton(ToolDrawnObjects);
    if (objectsTool->IsSelected() && objectsTool->isVisible()) {
        x /= m_zoom;
        y /= m_zoom;
        if (m_statoNuovoOggetto == Placing) {
            switch (m_tipoNuovoOggetto) {
            case Elemento::Line: case Elemento::Arrow: case Elemento::Circle: case Elemento::Rectangle:
            case Elemento::Square: case Elemento::TextBox: case Elemento::Distance:
                // These types are finished by one drag. The state goes to Idle first, so that the
                // press repeated here selects the element instead of adding another.
                // SurfaceMouseDown expects surface pixels, hence the multiplication by the zoom.
                m_statoNuovoOggetto = Idle;
                SurfaceMouseDown(button, x * m_zoom, y * m_zoom);
                break;
            // These grow by one point at each release and stay in Placing, so the next drag moves
            // the newly added point.
            case Elemento::Polyline: case Elemento::MeasuredPath:
                if (Elemento* selected = SelectedObject()) {
                    selected->NewPoint(x, y);
                    Paint();
                }
                break;
            case Elemento::Curve:
                if (Elemento* selected = SelectedObject())
                    selected->besierIsInEdit = false;
                break;
            // An angle takes two drags: the first sets one leg with EndPoint, the second, in
            // SecondStage, turns the other with Angolo. Its release goes back to TypeChosen.
            case Elemento::Angle:
                m_statoNuovoOggetto = SecondStage;
                break;
            default:
                break;
            }
        } else if (m_statoNuovoOggetto == SecondStage) {
            if (m_tipoNuovoOggetto == Elemento::Angle)
                m_statoNuovoOggetto = TypeChosen;
        }
        return;
    }
    if (m_modalita.isEmpty()) {
        if (m_vista != 12 && m_vista != 13)
            return;
        QString& drawing = m_vista == 12 ? m_record.occ.basOssSupDis : m_record.occ.basOssInfDis;
        // The question comes at the first click after the view was opened. A refusal leaves the
        // flag set and adds no point, so the next click asks again; after a yes the points follow
        // without questions.
        if (m_primoClick) {
            if (!Zelk::Components::UserDialogs::Current().AskYesNo(
                    this, Messages::Get(Msg::Warning), Messages::Get(Msg::RemoveExistingDrawing)))
                return;
            drawing.clear();
        }
        ArchLayout::AggiungiPunto(drawing, x / m_zoom, y / m_zoom);
        m_primoClick = false;
        m_record.modificato = true;
        Paint();
    } else if (m_modalita == QLatin1String(kMeasureMode)) {
        m_lblMisura->hide();
    }
}

bool UcByx::ObjectMode() const
{
    const Older::IconToolButton* objectsTool = ToolButton(ToolDrawnObjects);
    return objectsTool->IsSelected() && objectsTool->isVisible();
}

// Handles both hovering and dragging. Hovering stores the handle under the pointer in m_dragState,
// and a move with the left button held drags that handle, so the two halves depend on each other.
void UcByx::SurfaceMouseMove(Qt::MouseButtons buttons, float x, float y, bool inside)
{
    // The handles show while the pointer is over the picture.
    if (inside != m_puntoSensibileAttivo) {
        // Painting only when the state changes avoids a full redraw at each move over the picture.
        m_puntoSensibileAttivo = inside;
        Paint();
    }
    x /= m_zoom;
    y /= m_zoom;
    if (ObjectMode()) {
        ObjectMouseMove(buttons, x, y);
        return;
    }
    if (buttons & Qt::LeftButton) {
        m_record.modificato = true;
        const int index = m_record.misuraCorrente;
        if (m_modalita == QLatin1String(kMeasureMode)) {
            if (index >= 0 && index < int(m_record.misura.size())) {
                MeasureRecord& m = m_record.misura[std::size_t(index)];
                m.p2 = PointXYZ{x, y, 0.f};
                // Records the view in which the measure was taken; PaintOnce draws it in no other.
                // The label is updated before Paint, because it also stores the new length.
                m.vis = int16_t(m_vista);
                DisegnaEtichetta();
                Paint();
            }
            return;
        }
        if (!m_modalita.isEmpty() || (m_vista == 10 && m_lowerArchLocked))
            return;
        ArchHandles::Drag(m_record, m_vista, m_dragState, x, y, m_lastX);
        // In these two views a drag also changes measured values, so listeners hear of it before
        // the repaint.
        if (m_vista == 14 || m_vista == 15)
            emit NewMisure();
        Paint();
        emit StatoCambiato();
        return;
    }
    // Drag receives m_lastX as the previous position. Following the pointer here while no button
    // is down keeps the first drag step from starting at an old place.
    if (m_vista == 15)
        m_lastX = x;
    m_dragState = ArchHandles::HitTest(m_record, m_vista, x, y);
    m_surface->setCursor(m_dragState != 0 ? Qt::CrossCursor : Qt::ArrowCursor);
    // The rest concerns outlines alone, and only where no handle lies under the pointer.
    if (m_dragState != 0 || (m_vista != 12 && m_vista != 13))
        return;
    // While an outline is drawn, a red line from its last point follows the pointer.
    const QStringList points = (m_vista == 12 ? m_record.occ.basOssSupDis : m_record.occ.basOssInfDis)
                                   .split(QLatin1Char('|'), Qt::SkipEmptyParts);
    // The outline is a list x|y|x|y, so two fields are the least that give a last point. From
    // "10|20|30|40" the line starts at (30, 40).
    if (points.size() < 2)
        return;
    // Paint empties the overlay first, which removes the line of the previous move. Drawn before
    // Paint, the new line would be wiped as well.
    Paint();
    DisegnaLinea(points[points.size() - 2].toFloat(), points.last().toFloat(), x, y, kRed);
    m_surface->update();
}

// Takes record coordinates, already divided by the zoom. What a drag does depends on the placing
// state: Idle transforms the selected element, Placing shapes the new one, and SecondStage sets
// the second leg of an angle.
void UcByx::ObjectMouseMove(Qt::MouseButtons buttons, float x, float y)
{
    Elemento* selected = SelectedObject();
    if (!(buttons & Qt::LeftButton)) {
        if (m_statoNuovoOggetto == Idle && selected)
            selected->GetMouseIco(m_surface, x, y);
        else
            m_surface->setCursor(Qt::ArrowCursor);
        return;
    }
    if (m_statoNuovoOggetto == Idle && selected) {
        QPainter painter(&m_surface->overlay);
        selected->Trasforma(&painter, x - m_lastX, y - m_lastY);
        // Paint opens its own painters on the overlay, and an image accepts one active painter at
        // a time, so this one has to end first.
        painter.end();
        // Each move passes on just the step since the previous one, so the position is advanced
        // after the element was changed.
        m_lastX = x;
        m_lastY = y;
        Paint();
    } else if (m_statoNuovoOggetto == Placing && selected) {
        switch (selected->tipo) {
        case Elemento::Polyline: case Elemento::MeasuredPath:
            selected->MoveLastPoint(x, y);
            break;
        case Elemento::Curve:
            selected->MoveLastPoint(x, y);
            selected->besierIsInEdit = true;
            break;
        case Elemento::Picture:
            break;
        default:
            selected->EndPoint(x, y);
            break;
        }
        Paint();
    } else if (m_statoNuovoOggetto == SecondStage && selected && selected->tipo == Elemento::Angle) {
        selected->Angolo(x, y);
        Paint();
    }
    m_lastX = x;
    m_lastY = y;
}

void UcByx::SurfaceKeyDown(int key, const QString& text)
{
    if (ObjectKeys::KeyDown(this, m_surface, key, text))
        Paint();
}

void UcByx::ChangeLang()
{
    OptionBox("chkNascondiImmagine")->setText(Messages::Get(Msg::HideImage));
    OptionBox("chkArcoAntagonista")->setText(Messages::Get(Msg::OppositeArch));
    OptionBox("chkDentiOld")->setText(Messages::Get(Msg::InitialPositions));
    OptionBox("chkUtilizzaLeVariazioni")->setText(Messages::Get(Msg::UseDentalSizeVariation));
    OptionBox("chkVisualizzaOggetti")->setText(Messages::Get(Msg::DrawnObjects));
    m_objectTools[ObjectAdd]->SetCaption(Messages::Get(Msg::Add));
    m_objectTools[ObjectDuplicate]->SetCaption(Messages::Get(Msg::Duplicate));
    OptionBox("chkOffsetCanino")->setText(Messages::Get(Msg::CanineOffset));
    OptionBox("chk_mostra_denti")->setText(Messages::Get(Msg::ShowTeeth));
    OptionBox("chkArcoCurvo")->setText(Messages::Get(Msg::PosteriorCurve));
    // The captions' widths changed: the boxes' lines too.
    LayoutControl();
    ToolButton(ToolReset)->SetCaption(Messages::Get(Msg::ResetCaption));
    ToolButton(ToolRefresh)->SetCaption(Messages::Get(Msg::RefreshCaption));
}

// Decides where the drawing helpers paint. The overlay is the normal target, emptied at each
// repaint outside the drawn-objects tool; the picture is the target for layers that have to stay,
// during an export and in views 21 to 23.
QImage& UcByx::Canvas() { return (m_persistent || m_inEsportazione) ? m_surface->picture : m_surface->overlay; }

void UcByx::MarcaPunto(float x, float y, int diameter, uint32_t colour)
{
    QPainter painter(&Canvas());
    painter.setRenderHint(QPainter::Antialiasing);
    // A single point drawn with a round cap gives a filled disc of the pen's width. The position
    // follows the zoom but the size does not: at zoom 2 the point (100, 50) appears at (200, 100),
    // with the same diameter.
    QPen pen(DrawingHelpers::ToColor(colour), std::max(1, diameter), Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.drawPoint(QPointF(double(x * m_zoom), double(y * m_zoom)));
}

// Draws a draggable handle while handles are active. colour is written back as orange when the
// handle is drawn and left alone otherwise.
void UcByx::MarcaPuntoSensibile(float x, float y, int /*diameter*/, uint32_t& colour)
{
    if (!m_puntoSensibileAttivo)
        return;
    colour = kOrange;
    QPainter painter(&Canvas());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(DrawingHelpers::ToColor(kOrange), 1));
    painter.setBrush(DrawingHelpers::ToColor(kOrange));
    const double radius = m_options.spessorePunto / 2.0;
    painter.drawEllipse(QPointF(double(x * m_zoom), double(y * m_zoom)), radius, radius);
}

void UcByx::DisegnaLinea(float x1, float y1, float x2, float y2, uint32_t colour)
{
    QPainter painter(&Canvas());
    painter.setPen(QPen(DrawingHelpers::ToColor(colour), std::max<int>(1, m_options.spessoreLinea)));
    painter.drawLine(QPointF(double(x1 * m_zoom), double(y1 * m_zoom)), QPointF(double(x2 * m_zoom), double(y2 * m_zoom)));
}

// Samples one cubic piece into m_puntiArco from index start, and draws it if asked. The two middle
// pairs are offsets from the ends, not positions. Sampling happens even with draw false, since
// teeth and canine offsets are laid along the samples.
void UcByx::DrawBezierCurve(float x0, float y0, float dx1, float dy1, float dx2, float dy2, float x3, float y3,
    uint32_t colour, int start, int steps, bool draw)
{
    ArchLayout::SampleSegment(m_puntiArco, PointXYZ{x0, y0, 0.f}, PointXYZ{dx1, dy1, 0.f}, PointXYZ{dx2, dy2, 0.f},
        PointXYZ{x3, y3, 0.f}, start, steps);
    if (!draw)
        return;
    for (int n = 0; n < steps && start + n + 1 < kArchSamples; ++n) {
        const PointXYZ& a = m_puntiArco[std::size_t(start + n)];
        const PointXYZ& b = m_puntiArco[std::size_t(start + n + 1)];
        DisegnaLinea(a.x, a.y, b.x, b.y, colour);
    }
}

void UcByx::DrawLaidTeeth(const std::vector<LaidTooth>& teeth)
{
    for (const LaidTooth& tooth : teeth) {
        MarcaPunto(tooth.mesial.x, tooth.mesial.y, m_options.spessorePunto, tooth.colour);
        MarcaPunto(tooth.distal.x, tooth.distal.y, m_options.spessorePunto, kGreen);
        if (m_record.visualizzaCirconferenze) {
            QPainter painter(&Canvas());
            painter.setPen(QPen(DrawingHelpers::ToColor(tooth.colour), 1));
            // The circle is centred on the mesial point and has the tooth's width as its radius,
            // so it shows how far the tooth reaches along the arch.
            const double radius = double(tooth.width * m_zoom);
            painter.drawEllipse(QPointF(double(tooth.mesial.x * m_zoom), double(tooth.mesial.y * m_zoom)), radius, radius);
        }
    }
}

// Lays teeth first to last along the samples from start to end. The arch in question has to be
// sampled beforehand. LayTeeth reports through m_archTooShort, which Paint reads once the whole
// view is drawn, so the call matters even when nothing is drawn.
void UcByx::CalcolaCoordDenti(int first, int last, int start, int end, int direction, bool draw)
{
    m_calcoloDentiInCorso = true;
    const std::vector<LaidTooth> laid
        = ArchLayout::LayTeeth(m_record, m_puntiArco, first, last, start, end, direction, &m_archTooShort);
    m_calcoloDentiInCorso = false;
    if (draw)
        DrawLaidTeeth(laid);
}

// With widths set, the measured segments of the teeth are drawn too, moved and turned from the
// scan into the work picture. The teeth laid along the arch follow in either case.
void UcByx::DisegnaDenti(bool upper, bool lower, bool widths)
{
    if (widths) {
        const QImage& sup = m_record.occ.immagineLavoroSup;
        const float cx = float(sup.width()) / 2.f, cy = float(sup.height()) / 2.f;
        const float a = m_record.allinea.asAlfa;
        // The shift is 15 % of the upper picture's stored size, or of the image itself when no
        // size is stored: a width of 1000 moves the points by 150.
        const float shiftX = 0.15f * (m_record.sup.w > 0.f ? m_record.sup.w : float(m_record.sup.picture.width()));
        const float shiftY = 0.15f * (m_record.sup.h > 0.f ? m_record.sup.h : float(m_record.sup.picture.height()));
        // Tooth numbers run from 11 to 28 above and from 31 to 48 below, with 30 as the dividing
        // value. Entries without a measured width are passed over, which also skips numbers in the
        // range that hold no measure.
        for (int n = upper ? 11 : 30; n <= (lower ? 48 : 30); ++n) {
            const MeasureRecord& tooth = m_record.dente[std::size_t(n)];
            if (tooth.mis == 0.f)
                continue;
            const float x1 = tooth.p1.x + shiftX, y1 = tooth.p1.y + shiftY;
            const float x2 = tooth.p2.x + shiftX, y2 = tooth.p2.y + shiftY;
            const float rx1 = PlaneGeometry::RuotaX(x1, y1, cx, cy, a), ry1 = PlaneGeometry::RuotaY(x1, y1, cx, cy, a);
            const float rx2 = PlaneGeometry::RuotaX(x2, y2, cx, cy, a), ry2 = PlaneGeometry::RuotaY(x2, y2, cx, cy, a);
            const uint32_t colour = n <= 30 ? kMagenta : kBlue;
            DisegnaLinea(rx1, ry1, rx2, ry2, colour);
            MarcaPunto(rx1, ry1, 5, colour);
            MarcaPunto(rx2, ry2, 5, colour);
        }
    }
    if (upper) {
        // Sample 80 is the incisal point of the upper arch, and teeth are laid from there
        // outwards: 11 to 18 back towards sample 0, 21 to 28 on towards 160. The lower arch does
        // the same from 240, its samples being 160 higher.
        CalcolaCoordDenti(11, 18, 80, 0, -1, true);
        CalcolaCoordDenti(21, 28, 80, 160, 1, true);
    }
    if (lower) {
        CalcolaCoordDenti(41, 48, 240, 160, -1, true);
        CalcolaCoordDenti(31, 38, 240, 320, 1, true);
    }
}

// Builds the offset beside one tooth and then draws that half of the arch from m_puntiArco. If
// Build fails, the user is told once until the box is clicked again, since this runs at each
// repaint. The half is drawn even then.
void UcByx::CostruisciOffsetCanino(int tooth, int direction, int archEnd, int offsetIndex, int from, int to, float shift)
{
    if (!CanineOffset::Build(m_record, m_puntiArco, tooth, direction, archEnd, offsetIndex, from, to, shift)
        && !m_offsetSkipTold) {
        m_offsetSkipTold = true;
        Zelk::Utils::Log("UcByx: the canine offset beside tooth %d is left out", tooth);
        Zelk::Components::UserDialogs::Current().ShowWarning(
            this, Messages::Get(Msg::Warning), Messages::Get(Msg::CanineOffsetSkipped));
    }
    // The first piece reaches one point into the neighbouring quarter.
    for (int c = from; (c - to) * -direction <= 0; c -= direction) {
        const int next = c + direction;
        if (next < 0 || next >= kArchSamples)
            continue;
        DisegnaLinea(m_puntiArco[std::size_t(c)].x, m_puntiArco[std::size_t(c)].y, m_puntiArco[std::size_t(next)].x,
            m_puntiArco[std::size_t(next)].y, kRed);
    }
}

// Fits a shape onto the two given points and joins its points in order. An outline with fewer than
// two points draws nothing; k + 1 < size avoids the unsigned wrap that size - 1 would give on an
// empty list.
void UcByx::DisegnaOggetto(const std::vector<PointXYZ>& outline, PointXYZ a, PointXYZ b, uint32_t colour)
{
    const std::vector<PointXYZ> fitted = ArchLayout::FitOutline(outline, a, b);
    for (std::size_t k = 0; k + 1 < fitted.size(); ++k)
        DisegnaLinea(fitted[k].x, fitted[k].y, fitted[k + 1].x, fitted[k + 1].y, colour);
}

void UcByx::DisegnaBaseOssea(const QString& list, PointXYZ offset)
{
    for (const auto& segment : ArchLayout::BoneBaseSegments(list, offset))
        DisegnaLinea(segment[0].x, segment[0].y, segment[1].x, segment[1].y, kRed);
}

// Shows the length of the current free measure beside its end and stores it in the record. It
// needs a valid measure index and a scale above 0, because the length in pixels is divided by
// pxPerMm: from (100, 100) to (130, 140) is 50 pixels, which at 10 pixels per millimetre gives
// 5.0.
void UcByx::DisegnaEtichetta()
{
    const int index = m_record.misuraCorrente;
    if (index < 0 || index >= int(m_record.misura.size()) || !(m_record.allinea.pxPerMm > 0.f))
        return;
    MeasureRecord& m = m_record.misura[std::size_t(index)];
    const double length = PlaneGeometry::DistanzaPunti(m.p1.x, m.p1.y, m.p2.x, m.p2.y) / m_record.allinea.pxPerMm;
    m_lblMisura->setText(QString::number(length, 'f', 1));
    m_lblMisura->adjustSize();
    m_lblMisura->move(int(m.p2.x * m_zoom) + 16, int(m.p2.y * m_zoom) + 16);
    m_lblMisura->show();
    // Stored before the signal goes out, so that a listener reading the record finds the new
    // length.
    m.mis = float(PlaneGeometry::RoundHalfEven(length, 1));
    emit MisuraLibera();
}

// Samples one arch as four joined pieces of 40 steps: side, front curve to the incisal point,
// front curve away from it, mirrored side. The upper arch starts at sample 0, the lower at 160.
void UcByx::DrawArch(bool upper, bool draw)
{
    const ProjectRecord::Diagram& occ = m_record.occ;
    // Multiplies the handles of the posterior curve: with 0 the sides become straight while the
    // stored handles stay in the record.
    const float k = occ.arcoCurvoSiNo != 0 ? 1.f : 0.f;
    const float d = occ.distanzaArchi * m_record.allinea.pxPerMm;
    // Makes the front curve leave point 2 in the direction of the side, so that there is no
    // corner. For points (100, 140) and (300, 180) with curvatura.x = 50, s is -40 * 50 / 200 =
    // -10; the handle (50, 10) has the side's slope of 0.2. A nearly vertical side would divide by
    // zero and takes 1 instead.
    const float s = std::fabs(occ.arco[2].x - occ.arco[1].x) > 0.01f
        ? (occ.arco[1].y - occ.arco[2].y) * occ.curvatura.x / (occ.arco[2].x - occ.arco[1].x)
        : 1.f;
    const PointXYZ a0 = occ.arco[0];
    const float xi = a0.x + occ.allIncInf[3].x - occ.allIncSup[3].x - occ.basOssInf.x + occ.basOssSup.x;
    // The lower arch: the first side moved down, the mirrored side up, its own incisal point.
    const float down = upper ? 0.f : d;
    const PointXYZ p1{occ.arco[1].x, occ.arco[1].y + down, 0.f};
    const PointXYZ p2{occ.arco[2].x, occ.arco[2].y + down, 0.f};
    const PointXYZ p3{occ.arco[3].x, occ.arco[3].y - down, 0.f};
    const PointXYZ p4{occ.arco[4].x, occ.arco[4].y - down, 0.f};
    const PointXYZ p0 = upper ? a0 : PointXYZ{xi, a0.y, 0.f};
    const uint32_t colour = upper ? kRed : kGreen;
    const int base = upper ? 0 : 160;
    const PointXYZ& t5 = occ.arco[5];
    const PointXYZ& t6 = occ.arco[6];
    DrawBezierCurve(p1.x, p1.y, k * t5.x, k * t5.y, k * t6.x, k * t6.y, p2.x, p2.y, colour, base, 40, draw);
    DrawBezierCurve(p2.x, p2.y, occ.curvatura.x, -s, 0.f, -occ.curvatura.y, p0.x, p0.y, colour, base + 40, 40, draw);
    DrawBezierCurve(p0.x, p0.y, 0.f, occ.curvatura.y, occ.curvatura.x, s, p4.x, p4.y, colour, base + 80, 40, draw);
    // The mirrored side is walked from point 4 to point 3, so the two handles change places, and
    // their y changes sign.
    DrawBezierCurve(p4.x, p4.y, k * t6.x, -k * t6.y, k * t5.x, -k * t5.y, p3.x, p3.y, colour, base + 120, 40, draw);
}

// Draws one layer chosen by name; an unknown name draws nothing. Several layers use their own
// colours and disregard the one passed in.
void UcByx::Disegna(const QString& layer, uint32_t colour)
{
    ProjectRecord::Diagram& occ = m_record.occ;
    // The upper incisal point follows the moved incisor and the bone base.
    occ.arco[0] = PointXYZ{occ.allSup.x + occ.allIncSup[3].x - occ.allIncSup[1].x - occ.basOssSup.x, occ.allSup.y, 0.f};
    const std::vector<PointXYZ>& upperShape = occ.sagomaIncisivoSup.empty() ? ArchLayout::UpperIncisor() : occ.sagomaIncisivoSup;
    const std::vector<PointXYZ>& lowerShape = occ.sagomaIncisivoInf.empty() ? ArchLayout::LowerIncisor() : occ.sagomaIncisivoInf;
    const int dot = m_options.spessorePunto;
    const bool canineOffset = occ.offsetCaninoSiNo != 0;
    const float d = occ.distanzaArchi * m_record.allinea.pxPerMm;
    uint32_t handle = colour;
    if (layer == QLatin1String("incisivi")) {
        DisegnaOggetto(upperShape, occ.allIncSup[1], occ.allIncSup[2], colour);
        DisegnaOggetto(lowerShape, occ.allIncInf[1], occ.allIncInf[2], colour);
    } else if (layer == QLatin1String("marcatori_incisivi")) {
        MarcaPunto(occ.allIncSup[2].x, occ.allIncSup[2].y, dot, colour);
        MarcaPunto(occ.allIncInf[2].x, occ.allIncInf[2].y, dot, colour);
    } else if (layer == QLatin1String("incisivi_mossi")) {
        DisegnaOggetto(upperShape, occ.allIncSup[3], occ.allIncSup[4], colour);
        DisegnaOggetto(lowerShape, occ.allIncInf[3], occ.allIncInf[4], colour);
    } else if (layer == QLatin1String("marcatori_incisivi_mossi")) {
        for (const PointXYZ& p : {occ.allIncSup[3], occ.allIncSup[4], occ.allIncInf[3], occ.allIncInf[4]})
            MarcaPunto(p.x, p.y, dot, colour);
    } else if (layer == QLatin1String("basi_ossee")) {
        DisegnaBaseOssea(occ.basOssSupDis, occ.basOssSup);
        DisegnaBaseOssea(occ.basOssInfDis, occ.basOssInf);
        DisegnaOggetto(upperShape, Sum(occ.allIncSup[1], occ.basOssSup), Sum(occ.allIncSup[2], occ.basOssSup), kAmber);
        DisegnaOggetto(lowerShape, Sum(occ.allIncInf[1], occ.basOssInf), Sum(occ.allIncInf[2], occ.basOssInf), kAmber);
    } else if (layer == QLatin1String("marcatori_basi_ossee")) {
        const PointXYZ up = Sum(occ.allIncSup[1], occ.basOssSup), low = Sum(occ.allIncInf[1], occ.basOssInf);
        MarcaPunto(up.x, up.y, dot, kAmber);
        MarcaPunto(low.x, low.y, dot, kAmber);
    } else if (layer == QLatin1String("piano_occlusale")) {
        DisegnaLinea(0.f, occ.pianoOcclusale, float(occ.immagineLavoroRad.width()), occ.pianoOcclusale, colour);
    } else if (layer == QLatin1String("asse_simmetria_sup")) {
        DisegnaLinea(0.f, occ.allSup.y, float(occ.immagineLavoroSup.width()), occ.allSup.y, colour);
    } else if (layer == QLatin1String("asse_simmetria_inf")) {
        DisegnaLinea(0.f, occ.allInf.y, float(occ.immagineLavoroInf.width()), occ.allInf.y, colour);
    } else if (layer == QLatin1String("arco_segmenti_sup")) {
        // With the canine offset on, the plain arch is sampled but not drawn; the offset layer
        // then works on those samples and draws the arch itself.
        DrawArch(true, !canineOffset);
        if (canineOffset)
            Disegna(QStringLiteral("arco_con_offset_sup"), colour);
    } else if (layer == QLatin1String("arco_segmenti_inf")) {
        DrawArch(false, !canineOffset);
        if (canineOffset)
            Disegna(QStringLiteral("arco_con_offset_inf"), colour);
    } else if (layer == QLatin1String("arco_con_offset_sup")) {
        CalcolaCoordDenti(11, 18, 80, 0, -1, false);
        CalcolaCoordDenti(21, 28, 80, 160, 1, false);
        CostruisciOffsetCanino(14, 1, 1, 0, 80, 0, 0.f);
        CostruisciOffsetCanino(24, -1, 3, 1, 80, 160, 0.f);
    } else if (layer == QLatin1String("arco_con_offset_inf")) {
        CalcolaCoordDenti(41, 48, 240, 160, -1, false);
        CalcolaCoordDenti(31, 38, 240, 320, 1, false);
        // The lower arch passes the distance between the arches as a shift, with the signs
        // DrawArch uses for its sides: minus for the mirrored side, plus for the first.
        CostruisciOffsetCanino(34, -1, 3, 2, 240, 320, -d);
        CostruisciOffsetCanino(44, 1, 1, 3, 240, 160, d);
    } else if (layer == QLatin1String("arco_punti_sup") || layer == QLatin1String("arco_punti_inf")) {
        const bool up = layer == QLatin1String("arco_punti_sup");
        const float k = occ.arcoCurvoSiNo != 0 ? 1.f : 0.f;
        const PointXYZ& a0 = occ.arco[0];
        const float incisal = up ? a0.x : a0.x + occ.allIncInf[3].x - occ.allIncSup[3].x;
        MarcaPunto(incisal, a0.y, dot, kMagenta);
        const float down = up ? 0.f : d;
        MarcaPuntoSensibile(occ.arco[1].x, occ.arco[1].y + down, dot, handle);
        MarcaPuntoSensibile(occ.arco[2].x, occ.arco[2].y + down, dot, handle);
        MarcaPuntoSensibile(occ.arco[3].x, occ.arco[3].y - down, dot, handle);
        MarcaPuntoSensibile(occ.arco[4].x, occ.arco[4].y - down, dot, handle);
        // One handle serves both front curve values: its x is measured from point 2 and its y from
        // the incisal point.
        MarcaPuntoSensibile(occ.arco[2].x + occ.curvatura.x, a0.y - occ.curvatura.y, dot, handle);
        // The curve handles are shown on the first side alone; DrawArch mirrors their values to
        // the other side.
        if (k == 1.f) {
            MarcaPuntoSensibile(occ.arco[1].x + occ.arco[5].x, occ.arco[1].y + down + occ.arco[5].y, dot, handle);
            MarcaPuntoSensibile(occ.arco[2].x + occ.arco[6].x, occ.arco[2].y + down + occ.arco[6].y, dot, handle);
        }
    } else if (layer == QLatin1String("disegna_denti_sup")) {
        DisegnaDenti(true, false, false);
    } else if (layer == QLatin1String("disegna_denti_inf")) {
        DisegnaDenti(false, true, false);
    } else if (layer == QLatin1String("disegna_denti_sup_old")) {
        DisegnaDenti(true, false, true);
    } else if (layer == QLatin1String("disegna_denti_inf_old")) {
        DisegnaDenti(false, true, true);
    } else if (layer == QLatin1String("mascellare_sup")) {
        DisegnaBaseOssea(occ.basOssSupDis, PointXYZ());
    } else if (layer == QLatin1String("mascella")) {
        DisegnaBaseOssea(occ.basOssInfDis, PointXYZ());
    }
}

void UcByx::Paint()
{
    // Lengthening stops at a cap: with both ends of a side on one point, or widths that never fit,
    // no round would help.
    ProjectRecord::Diagram& occ = m_record.occ;
    for (int round = 0;; ++round) {
        // Cleared before each round, so that only the drawing just made decides whether another is
        // needed.
        m_archTooShort = false;
        PaintOnce();
        if (!m_archTooShort) {
            // Once the teeth fit, the warning is armed again for the next time they do not.
            m_tooShortTold = false;
            return;
        }
        // Moves point 1 away from point 2 by 5 % of the side. With x = 100 and 300 the new x is
        // 100 - 0.05 * 200 = 90, so the side grows from 200 to 210.
        const PointXYZ longer{occ.arco[1].x - 0.05f * (occ.arco[2].x - occ.arco[1].x),
            occ.arco[1].y - 0.05f * (occ.arco[2].y - occ.arco[1].y), 0.f};
        // A side whose ends coincide cannot grow; either way the user hears of it once, not at
        // every repaint of a drag.
        if (round == kLengtheningRounds || (longer.x == occ.arco[1].x && longer.y == occ.arco[1].y)) {
            if (!m_tooShortTold) {
                m_tooShortTold = true;
                Zelk::Components::UserDialogs::Current().ShowWarning(
                    this, Messages::Get(Msg::Warning), Messages::Get(Msg::ArchCannotHoldTeeth));
            }
            return;
        }
        QApplication::beep();
        occ.arco[1] = longer;
        // Point 3 has to remain the mirror image of point 1 about the axis, or the arch would
        // become lopsided.
        occ.arco[3] = PointXYZ{occ.arco[1].x, 2.f * occ.allSup.y - occ.arco[1].y, 0.f};
        // Wipes the shorter arch of this round. That matters where layers go into the picture,
        // which PaintOnce does not clear.
        DisplayPicture();
    }
}

// Draws the active view once, without reacting to an arch that is too short; Paint does that. The
// layers are drawn in order, so later ones cover earlier ones.
void UcByx::PaintOnce()
{
    const bool objectsMode = ToolButton(ToolDrawnObjects)->IsSelected();
    if (objectsMode)
        Elementi::Instance().Draw(m_surface->overlay, m_zoom, m_vista);
    // Raises sizes that are too small, such as an unset 0, before they are used as pen widths and
    // handle sizes.
    m_options.spessorePunto = std::max<int16_t>(6, m_options.spessorePunto);
    m_options.spessoreLinea = std::max<int16_t>(1, m_options.spessoreLinea);
    // The previews of the point size and of the line width beside their buttons.
    QPixmap preview(m_sizePreview->size());
    preview.fill(Qt::white);
    {
        // The inner block ends this painter before the pixmap is handed to the label.
        QPainter painter(&preview);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, m_options.spessorePunto, Qt::SolidLine, Qt::RoundCap));
        painter.drawPoint(QPointF(45, 18));
        painter.setPen(QPen(Qt::black, m_options.spessoreLinea));
        painter.drawLine(QPointF(10, 2), QPointF(10, 34));
    }
    m_sizePreview->setPixmap(preview);

    // With the drawn-objects tool selected the elements are already in the overlay, and clearing
    // it here would remove them.
    if (!objectsMode)
        m_surface->overlay.fill(Qt::transparent);
    const bool antagonist = OptionBox("chkArcoAntagonista")->isChecked();
    const bool teeth = OptionBox("chk_mostra_denti")->isChecked();
    const bool old = OptionBox("chkDentiOld")->isChecked();
    ProjectRecord::Diagram& occ = m_record.occ;
    switch (m_vista) {
    case 8:
        Disegna(QStringLiteral("asse_simmetria_sup"), kBlue);
        DisegnaLinea(occ.allSup.x, 0.f, occ.allSup.x, float(occ.immagineLavoroSup.height()), kRed);
        MarcaPunto(occ.allSup.x, occ.allSup.y, m_options.spessorePunto, kRed);
        break;
    case 9:
        Disegna(QStringLiteral("piano_occlusale"), kBlue);
        DisegnaLinea(occ.allIncSup[1].x, 0.f, occ.allIncSup[1].x, occ.allIncSup[1].y, kRed);
        DisegnaLinea(occ.allIncInf[1].x, occ.allIncInf[1].y, occ.allIncInf[1].x, float(occ.immagineLavoroRad.height()), kRed);
        MarcaPunto(occ.allIncSup[1].x, occ.allIncSup[1].y, m_options.spessorePunto, kRed);
        MarcaPunto(occ.allIncInf[1].x, occ.allIncInf[1].y, m_options.spessorePunto, kRed);
        break;
    case 10: {
        const float x = occ.allSup.x + occ.allIncInf[1].x - occ.allIncSup[1].x - occ.allInf.x;
        Disegna(QStringLiteral("asse_simmetria_sup"), kBlue);
        DisegnaLinea(x, 0.f, x, float(occ.immagineLavoroInf.height()), kRed);
        MarcaPunto(x, occ.allInf.y, m_options.spessorePunto, kRed);
        break;
    }
    case 11:
        Disegna(QStringLiteral("piano_occlusale"), kBlue);
        Disegna(QStringLiteral("incisivi"), kRed);
        Disegna(QStringLiteral("marcatori_incisivi"), kRed);
        break;
    case 12: case 13:
        Disegna(QStringLiteral("piano_occlusale"), kBlack);
        Disegna(QStringLiteral("incisivi"), kBlack);
        Disegna(m_vista == 12 ? QStringLiteral("mascellare_sup") : QStringLiteral("mascella"), kBlack);
        break;
    case 14:
        for (const char* layer : {"piano_occlusale", "incisivi", "basi_ossee", "marcatori_basi_ossee"})
            Disegna(QString::fromLatin1(layer), kBlack);
        break;
    case 15:
        for (const char* layer : {"piano_occlusale", "basi_ossee", "incisivi"})
            Disegna(QString::fromLatin1(layer), kBlue);
        Disegna(QStringLiteral("incisivi_mossi"), kRed);
        Disegna(QStringLiteral("marcatori_incisivi_mossi"), kRed);
        break;
    case 16:
        Disegna(QStringLiteral("asse_simmetria_sup"), kBlack);
        // Each arch is sampled before its teeth are laid. The teeth of the opposite arch are drawn
        // under the same box that has that arch sampled, so they never rely on samples missing
        // from this repaint.
        Disegna(QStringLiteral("arco_segmenti_inf"), kBlack);
        if (antagonist)
            Disegna(QStringLiteral("arco_segmenti_sup"), kBlack);
        if (antagonist && teeth && !old)
            Disegna(QStringLiteral("disegna_denti_sup"), kBlack);
        if (teeth && !old)
            Disegna(QStringLiteral("disegna_denti_inf"), kBlack);
        if (teeth && old)
            Disegna(QStringLiteral("disegna_denti_inf_old"), kBlack);
        Disegna(QStringLiteral("arco_punti_inf"), kBlack);
        break;
    case 17:
        // After the axis moved, points 3 and 4 are mirrored anew, once. Just their y values
        // change, as the axis is horizontal.
        if (occ.symmetryAxisChanged) {
            occ.arco[4].y = 2.f * occ.allSup.y - occ.arco[2].y;
            occ.arco[3].y = 2.f * occ.allSup.y - occ.arco[1].y;
            occ.symmetryAxisChanged = false;
        }
        Disegna(QStringLiteral("asse_simmetria_sup"), kBlack);
        Disegna(QStringLiteral("arco_segmenti_sup"), kBlack);
        if (antagonist)
            Disegna(QStringLiteral("arco_segmenti_inf"), kBlack);
        if (antagonist && teeth && !old)
            Disegna(QStringLiteral("disegna_denti_inf"), kBlack);
        if (teeth && !old)
            Disegna(QStringLiteral("disegna_denti_sup"), kBlack);
        if (teeth && old)
            Disegna(QStringLiteral("disegna_denti_sup_old"), kBlack);
        Disegna(QStringLiteral("arco_punti_sup"), kBlack);
        break;
    case 21: case 23: {
        const bool up = m_vista == 21;
        // From here the layers go into the picture itself. The flag is taken back at the end of
        // the case; left on, later drags would leave their traces in the picture.
        m_persistent = true;
        if (m_oggettiSuBrylan)
            Elementi::Instance().Draw(m_surface->picture, 1.f, up ? 17 : 16);
        Disegna(QStringLiteral("asse_simmetria_sup"), kBlack);
        Disegna(up ? QStringLiteral("arco_segmenti_sup") : QStringLiteral("arco_segmenti_inf"), kBlack);
        if (antagonist)
            Disegna(up ? QStringLiteral("arco_segmenti_inf") : QStringLiteral("arco_segmenti_sup"), kBlack);
        const QString own = up ? QStringLiteral("disegna_denti_sup") : QStringLiteral("disegna_denti_inf");
        Disegna(old ? own + QStringLiteral("_old") : own, kBlack);
        if (antagonist)
            Disegna(up ? QStringLiteral("disegna_denti_inf") : QStringLiteral("disegna_denti_sup"), kBlack);
        m_persistent = false;
        break;
    }
    case 22:
        m_persistent = true;
        for (const char* layer : {"piano_occlusale", "basi_ossee", "incisivi", "incisivi_mossi"})
            Disegna(QString::fromLatin1(layer), kBlack);
        m_persistent = false;
        break;
    default:
        break;
    }
    const int index = m_record.misuraCorrente;
    // Drawn last so that it lies over the arch, and only in the view where the measure was
    // dragged.
    if (m_modalita == QLatin1String(kMeasureMode) && index >= 0 && index < int(m_record.misura.size())
        && m_record.misura[std::size_t(index)].vis == m_vista) {
        const MeasureRecord& m = m_record.misura[std::size_t(index)];
        QPainter painter(&Canvas());
        DrawingHelpers::DisegnoMisura(painter, m.p1.x * m_zoom, m.p1.y * m_zoom, m.p2.x * m_zoom, m.p2.y * m_zoom, 10.f);
    }
    m_surface->update();
}

} // namespace Byx
