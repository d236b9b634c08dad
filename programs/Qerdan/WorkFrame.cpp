/*
 * Lays out the frame around a project's picture: a tool bar on top, a panel on the left, the
 * scrolled picture in the middle and, depending on the page, a report panel and a help strip.
 * Zoom, scroll position and picture live in the project, and Display and DisplayPicture show them
 * from there. DisplayPicture puts picture and grid in the surface's backdrop and then calls
 * paintPage, so that the page's own drawing comes on top. Tool clicks arrive in ToolClicked, which
 * changes the project or asks for another page through showForm.
 */
#include "programs/Qerdan/WorkFrame.h"

#include "programs/Qerdan/CommonCode.h"
#include "programs/Qerdan/Progetto.h"
#include "programs/Qerdan/QerdanMainWindow.h"
#include "programs/Qerdan/QerdanPopUp.h"
#include "programs/Qerdan/UTool.h"
#include "programs/older/CommandIcons.h"
#include "programs/older/IconToolButton.h"

#include <QPushButton>
#include "zelk/components/tabframe/UserDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace Qerdan {

void WorkFrame::SetSwatch(QPushButton* swatch, int32_t colour)
{
    swatch->setStyleSheet(QStringLiteral("background: %1").arg(Older::PictureSurface::Colour(colour).name()));
}

// The label is at least 90 pixels wide and grows with its text, and the list starts a gap after
// it: a text of 104 pixels puts the list at 8 + 104 + kGap. The list is returned empty for the
// caller to fill.
QComboBox* WorkFrame::ThicknessList(QWidget* panel, int y, int width)
{
    constexpr int kLeft = 8;
    constexpr int kNarrowest = 90;
    auto* label = new QLabel(QStringLiteral("Lines thicknes"), panel);
    const int labelWidth = std::max(kNarrowest, label->sizeHint().width());
    label->setGeometry(kLeft, y, labelWidth, 22);
    auto* list = new QComboBox(panel);
    list->setGeometry(kLeft + labelWidth + kGap, y, width, 22);
    return list;
}

namespace {

constexpr int kTopBarHeight = 44;
constexpr int kLeftPanelWidth = 200;
constexpr int kReportPanelWidth = 260;
constexpr int32_t kGridColour = 0x808080;
constexpr int32_t kInvertedGridColour = 0x7F7F7F;

// A plain child widget does not paint its palette's window colour by itself; setAutoFillBackground
// makes it do so.
QWidget* Region(QWidget* parent, const char* name, const QColor& background)
{
    auto* region = new QWidget(parent);
    region->setObjectName(QString::fromLatin1(name));
    region->setAutoFillBackground(true);
    QPalette palette = region->palette();
    palette.setColor(QPalette::Window, background);
    region->setPalette(palette);
    return region;
}

// The name a switch without caption gives as its tool tip: the page it shows, as the title names it.
QString SwitchName(const QString& key)
{
    static const QHash<QString, QString> names = {
        { QStringLiteral("load_paint"), QStringLiteral("Paint") },
        { QStringLiteral("load_draw"), QStringLiteral("Movement Calculator: Draw") },
        { QStringLiteral("load_analize"), QStringLiteral("Movement Calculator: Analysis") },
        { QStringLiteral("image_zoom11"), QStringLiteral("Zoom 1:1") },
        { QStringLiteral("image_zoom+"), QStringLiteral("Zoom in") },
        { QStringLiteral("image_zoom-"), QStringLiteral("Zoom out") },
    };
    return names.value(key, key);
}

} // namespace

// The key of the tool that stands for the page. The constructor marks that tool, and ToolClicked
// opens nothing for it.
QString WorkFrame::OwnSwitch(Page page)
{
    switch (page) {
    case Page::Paint:
        return QStringLiteral("load_paint");
    case Page::Draw:
        return QStringLiteral("load_draw");
    case Page::Analysis:
        return QStringLiteral("load_analize");
    case Page::Calculator:
        return QStringLiteral("calc_vector");
    case Page::Wire:
        return QStringLiteral("calc_wire");
    }
    return QString();
}

WorkSurface::WorkSurface(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picMonitor"));
}

// Copies the finished picture only. Whoever changes the surface's drawing has to call update to
// bring it to the screen.
void WorkSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_surface.Composed());
}

// Parts that a page lacks stay null, and the other methods test for them: the grid and bitmap
// switches and the list are missing on the paint page, the help strip exists on the vector
// calculator, and the report exists on the analysis and both calculators.
WorkFrame::WorkFrame(Page page, Progetto& project, QWidget* parent)
    : QWidget(parent)
    , m_page(page)
    , m_project(project)
{
    setObjectName(QStringLiteral("picForm"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(168, 195, 224));
    setPalette(palette);

    m_topBar = Region(this, "picMenuSuperiore", Qt::white);
    m_topBar->resize(100, kTopBarHeight);
    struct Spec {
        const char* key;
        const char* caption;
        int width;
    };
    QList<Spec> specs;
    // The page switches, the shown page's own among them, marked.
    if (page == Page::Paint)
        specs += { { "load_paint", "", 28 }, { "load_draw", "", 28 } };
    else if (page == Page::Draw)
        specs += { { "load_paint", "", 28 }, { "load_draw", "", 28 }, { "load_analize", "", 28 } };
    else if (page == Page::Analysis)
        specs += { { "load_draw", "", 28 }, { "load_analize", "", 28 } };
    else
        specs += { { "load_paint", "", 28 }, { "load_analize", "", 28 } };
    specs += { { "project_property", "Project properties", 110 }, { "project_save", "Save project", 90 },
        { "image_zoom11", "", 28 }, { "image_zoom+", "", 28 }, { "image_zoom-", "", 28 },
        { "chiudi", "Close project", 90 }, { "print", "Print", 60 } };
    // The calculators offer the movement calculator where the other pages offer the vector one, and
    // the wire calculator the vector calculator in the place of its own.
    // The calculators mark their own.
    if (page == Page::Calculator || page == Page::Wire)
        specs.append({ "calc_moviement", "Movement calculator", 120 });
    specs.append({ "calc_vector", "Vector calculator", 120 });
    specs.append({ "calc_wire", "Wire calculator", 110 });
    specs += { { "info", "Info", 60 }, { "guida", "Help", 60 } };
    int x = 2;
    for (int i = 0; i < specs.size(); ++i) {
        const Spec& spec = specs[i];
        const QString key = QString::fromLatin1(spec.key);
        // "guida" and "info" have fixed numbers, the others their position, which shifts with the
        // page: "project_property" is 2 on the paint page and 3 on the draw page. Tools are
        // therefore found by key and not by number.
        const int index = key == QLatin1String("guida") ? 99 : key == QLatin1String("info") ? 98 : i;
        Older::IconToolButton* tool = MakeUTool(index, key, QString::fromLatin1(spec.caption), m_topBar);
        tool->setObjectName(key);
        if (!*spec.caption)
            tool->SetCaption(QString());
        // The theme's picture; a switch without one shows its name, and the name is the tool tip.
        Older::CommandIcons::Apply(*tool, key, *spec.caption ? QString::fromLatin1(spec.caption) : SwitchName(key));
        if (key == OwnSwitch(page))
            tool->SetSelected(true);
        tool->setGeometry(x, 4, spec.width, kTopBarHeight - 8);
        x += spec.width + 2;
        connect(tool, &Older::IconToolButton::ClickSignal, this, [this, key] { ToolClicked(key); });
        m_tools << tool;
    }

    if (page == Page::Calculator) {
        m_helpStrip = new QFrame(this);
        m_helpStrip->setObjectName(QStringLiteral("fraInfo"));
        m_helpStrip->setFrameShape(QFrame::Box);
        m_helpStrip->setLineWidth(1);
        m_helpText = new QLabel(m_helpStrip);
        m_helpText->setObjectName(QStringLiteral("lbl_info"));
        m_helpText->setWordWrap(true);
        m_helpText->setAlignment(Qt::AlignCenter);
    }

    m_leftPanel = Region(this, "picButton", Qt::white);
    m_leftPanel->resize(kLeftPanelWidth, 100);
    m_zoomText = new QLabel(m_leftPanel);
    m_zoomText->setObjectName(QStringLiteral("lblInfo"));
    m_zoomText->setGeometry(8, 4, kLeftPanelWidth - 16, 20);
    if (page != Page::Paint) {
        m_grid = new QCheckBox(QStringLiteral("Grid"), m_leftPanel);
        m_grid->setObjectName(QStringLiteral("chkGriglia"));
        m_grid->setGeometry(8, 28, kLeftPanelWidth - 16, 20);
        connect(m_grid, &QCheckBox::clicked, this, [this] { DisplayPicture(); });
        m_hideBitmap = new QCheckBox(QStringLiteral("Hide bitmap"), m_leftPanel);
        m_hideBitmap->setObjectName(QStringLiteral("chkHideBitmap"));
        m_hideBitmap->setGeometry(8, 50, kLeftPanelWidth - 16, 20);
        // clicked answers the user alone, so the setChecked in Display does not lead back here.
        // The choice goes to the project first because Display sets the box from it.
        connect(m_hideBitmap, &QCheckBox::clicked, this, [this](bool checked) {
            m_project.hideBitmap = checked;
            Display();
        });
        m_units = new QTableWidget(m_leftPanel);
        m_units->setObjectName(QStringLiteral("HFGrid"));
        m_units->setGeometry(4, 76, kLeftPanelWidth - 8, 300);
        // The cell under the pointer is the current one, and its column's help shows.
        m_units->setMouseTracking(true);
        // The list has no signal for the pointer leaving it, so eventFilter watches its viewport
        // for that.
        m_units->viewport()->installEventFilter(this);
        connect(m_units, &QTableWidget::cellEntered, this, [this](int row, int column) {
            m_units->setCurrentCell(row, column);
            const QString tip = ListTip(column);
            if (listHelp)
                listHelp(tip);
            else
                m_units->setToolTip(tip);
        });
    }

    m_viewport = Region(this, "picContenitore", QColor(238, 238, 238));
    // The surface is a child of the viewport, which clips it; scrolling moves it to negative
    // coordinates.
    m_surface = new WorkSurface(m_viewport);
    m_hScroll = new QScrollBar(Qt::Horizontal, this);
    m_hScroll->setObjectName(QStringLiteral("HScroll"));
    m_vScroll = new QScrollBar(Qt::Vertical, this);
    m_vScroll->setObjectName(QStringLiteral("VScroll"));
    // The position is kept in the project, from where SetRanges and PlaceSurface take it again
    // after a new layout.
    connect(m_hScroll, &QScrollBar::valueChanged, this, [this](int value) {
        m_project.hScroll = static_cast<int16_t>(value);
        m_surface->move(-value, m_surface->y());
    });
    connect(m_vScroll, &QScrollBar::valueChanged, this, [this](int value) {
        m_project.vScroll = static_cast<int16_t>(value);
        m_surface->move(m_surface->x(), -value);
    });
    if (page == Page::Analysis || page == Page::Calculator || page == Page::Wire) {
        m_reportPanel = Region(this, "picReport", Qt::white);
        m_reportPanel->resize(kReportPanelWidth, 100);
        auto* title = new QLabel(QStringLiteral("Report"), m_reportPanel);
        title->move(4, 2);
        m_report = new QTextEdit(m_reportPanel);
        m_report->setObjectName(QStringLiteral("rtBox"));
        // The report is written anew by every analysis; there is nothing to undo in it.
        m_report->setUndoRedoEnabled(false);
    }
    // Given last, since the layout that follows a resize needs the bars, panels and tools created
    // above.
    resize(1000, 700);
}

WorkFrame::~WorkFrame()
{
    // The pages (the frame's children that are no widgets) watch the frame's widgets and ask this frame
    // for them: they go first, and the surface after them, while the frame is still whole, so that no
    // event of a widget's end reaches a page that would ask a frame half destroyed.
    QList<QPointer<QObject>> pages;
    // The children are listed before the first is deleted, because each deletion changes
    // children(). If one page's end deletes another, its QPointer turns null and deleting null
    // does nothing.
    for (QObject* child : children())
        if (!child->isWidgetType())
            pages.append(child);
    for (const QPointer<QObject>& page : pages)
        delete page.data();
    // Emptied once the pages are gone, so that nothing in the rest of the teardown can call back
    // through them.
    showForm = nullptr;
    programConfig = nullptr;
    print = nullptr;
    listHelp = nullptr;
    listLeft = nullptr;
    paintPage = nullptr;
    delete m_surface;
    m_surface = nullptr;
    // The list lives on until the base class deletes the children, when this class's eventFilter
    // no longer applies.
    if (m_units)
        m_units->viewport()->removeEventFilter(this);
}

// Each table has six texts, one for each column from 0 to 5, and the check below keeps the index
// inside them. The same column means different things by page: column 2 adds an item on the draw
// page and moves an object on the analysis page.
QString WorkFrame::ListTip(int column) const
{
    static const char* const drawing[] = { "Object ID", "Object name", "Add item", "Delete object", "Hide/show object",
        "Editable/Locked object" };
    static const char* const analysis[] = { "Object ID", "Object name, click to change its properties", "Move object",
        "Rotate object", "Hide/show object", "Editable/Locked object" };
    static const char* const calculator[] = { "Object ID", "Click to show Calculation, double click to properties modify",
        "Add a vector", "Add a moment", "Delete calculation", "" };
    static const char* const wires[] = { "Object ID", "Object name", "Add Item", "Delete object", "Hide/show object",
        "" };
    if (column < 0 || column > 5)
        return QString();
    const char* const* texts = m_page == Page::Analysis ? analysis
        : m_page == Page::Calculator                    ? calculator
        : m_page == Page::Wire                          ? wires
                                                        : drawing;
    return QString::fromLatin1(texts[column]);
}

// When the pointer leaves the list, the first cell becomes current again, if there is a row, and
// listLeft is told. The event is passed on, so the list still handles it itself.
bool WorkFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (m_units && watched == m_units->viewport() && event->type() == QEvent::Leave) {
        if (m_units->rowCount() > 0)
            m_units->setCurrentCell(0, 0);
        if (listLeft)
            listLeft();
    }
    return QWidget::eventFilter(watched, event);
}

Older::IconToolButton* WorkFrame::Tool(const QString& key) const { return FindUTool(m_tools, key); }

void WorkFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Arrange();
}

// The strip is made to fit the tallest of these texts, so new texts need a new layout.
void WorkFrame::SetHelpTexts(const QStringList& texts)
{
    m_helpTexts = texts;
    Arrange();
}

// Must be called only where the help strip exists, as it uses m_helpText untested. It takes the
// tallest of the texts at the present width, and at least one line, so the strip keeps its height
// when another of them is shown. A narrower frame wraps more and gives a taller strip.
int WorkFrame::HelpStripHeight() const
{
    // The label is inset by a gap on every side; a text wraps at the label's width.
    const int room = std::max(1, width() - 2 * kGap);
    int text = m_helpText->fontMetrics().height();
    for (const QString& each : m_helpTexts)
        text = std::max(text,
            m_helpText->fontMetrics().boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap | Qt::AlignCenter, each).height());
    return text + 2 * kGap;
}

// Places everything from top to bottom, each part starting where the one above ends. The scroll
// ranges come last because they depend on the viewport's new size. The std::max calls keep sizes
// from going negative in a very small frame.
void WorkFrame::Arrange()
{
    const int g = kGap;
    const int w = width(), h = height();
    m_topBar->setGeometry(0, 0, w, m_topBar->height());
    Older::IconToolButton* help = Tool(QStringLiteral("guida"));
    Older::IconToolButton* info = Tool(QStringLiteral("info"));
    // Help sits at the right edge with info to its left, while the other tools keep the places the
    // constructor gave them. At a width of 1000 with tools of 60, help starts at 940 - g and info
    // at 880 - 2g.
    help->move(w - help->width() - g, help->y());
    info->move(w - help->width() - g - info->width() - g, info->y());
    int panelTop = m_topBar->height() + g;
    if (m_helpStrip) {
        m_helpStrip->setGeometry(0, panelTop, w, HelpStripHeight());
        m_helpText->setGeometry(g, g, std::max(0, w - 2 * g), std::max(0, m_helpStrip->height() - 2 * g));
        // QRect::bottom() is the last row inside the rectangle, hence the + 1: a strip at 50 with
        // height 40 has its bottom at 89, and the next free row is 90.
        panelTop = m_helpStrip->geometry().bottom() + 1 + g;
    }
    const int panelHeight = std::max(0, h - (panelTop + g));
    m_leftPanel->setGeometry(0, panelTop, m_leftPanel->width(), panelHeight);
    const int vBar = m_vScroll->sizeHint().width(), hBar = m_hScroll->sizeHint().height();
    int viewportWidth = w - (m_leftPanel->width() + g + vBar);
    if (m_reportPanel) {
        m_reportPanel->setGeometry(w - m_reportPanel->width(), panelTop, m_reportPanel->width(), panelHeight);
        // The report starts below its title at 22 and ends one pixel above the panel's lower edge,
        // since 22 + (height - 23) is height - 1.
        m_report->setGeometry(1, 22, m_reportPanel->width() - 2, std::max(0, panelHeight - 23));
        viewportWidth = w - (2 * g + m_leftPanel->width() + m_reportPanel->width() + vBar);
    }
    m_viewport->setGeometry(m_leftPanel->width() + g, panelTop, std::max(0, viewportWidth),
        std::max(0, panelHeight - hBar));
    m_vScroll->setGeometry(m_viewport->x() + m_viewport->width(), panelTop, vBar, m_viewport->height());
    m_hScroll->setGeometry(m_viewport->x(), m_viewport->y() + m_viewport->height(), m_viewport->width(), hBar);
    SetRanges();
    PlaceSurface();
}

void WorkFrame::SetRanges()
{
    const auto range = [](QScrollBar* bar, int inner, int surface, int value) {
        // Without the blocker, a value changed by setRange or setValue would be written to the
        // project through the valueChanged handlers.
        const QSignalBlocker quiet(bar);
        if (inner >= surface) {
            bar->setRange(0, 0);
            bar->setEnabled(false);
            return;
        }
        // A surface of 1200 in a viewport of 500 scrolls from 0 to 700, where its far edge meets
        // the viewport's. The range has to be set before the value, which is held to the range in
        // force.
        bar->setRange(0, surface - inner);
        bar->setSingleStep(1);
        bar->setPageStep(inner);
        bar->setValue(value);
        bar->setEnabled(true);
    };
    range(m_vScroll, m_viewport->height(), m_surface->height(), m_project.vScroll);
    range(m_hScroll, m_viewport->width(), m_surface->width(), m_project.hScroll);
}

void WorkFrame::PlaceSurface() { m_surface->move(-m_project.hScroll, -m_project.vScroll); }

// Rebuilds what lies under the page's drawing, then the layout, then the drawing itself. The
// surface must have its new size before Arrange works out the scroll ranges, and the backdrop must
// be in place before paintPage draws over it.
void WorkFrame::DisplayPicture()
{
    const float zoom = m_project.zoom;
    const QSize size(static_cast<int>(std::lround(m_project.picture.width() * zoom)),
        static_cast<int>(std::lround(m_project.picture.height() * zoom)));
    // The picture and the grid are the surface's backdrop: every clear of the page's drawing (the
    // analysis clears before it draws) brings them back.
    Older::PictureSurface backdrop(size);
    // The paint page has no hide switch, so its picture is drawn whenever there is one.
    if (!(m_hideBitmap && m_hideBitmap->isChecked()) && !m_project.picture.isNull())
        backdrop.Image(QRectF(QPointF(0, 0), QSizeF(size)), m_project.picture);
    if (m_grid && m_grid->isChecked() && m_project.scalaImmagine >= 5.f) {
        // One millimetre of the picture between lines.
        const double step = m_project.scalaImmagine * zoom;
        // The vector calculator draws its grid inverting the pen: its pixels take 0x7F7F7F.
        const int32_t gridColour = m_page == Page::Calculator ? kInvertedGridColour : kGridColour;
        backdrop.drawWidth = 1;
        for (double x = 0; x <= size.width(); x += step)
            backdrop.Line(QPointF(x, 0), QPointF(x, size.height()), gridColour);
        for (double y = 0; y <= size.height(); y += step)
            backdrop.Line(QPointF(0, y), QPointF(size.width(), y), gridColour);
    }
    m_surface->Picture().SetBackdrop(backdrop.Layer());
    m_surface->setGeometry(-m_project.hScroll, -m_project.vScroll, size.width(), size.height());
    Arrange();
    m_zoomText->setText(QStringLiteral("Zoom %1%").arg(std::lround(zoom * 100.0)));
    if (paintPage)
        paintPage();
    m_surface->update();
}

// The switch is set from the project before DisplayPicture runs, because that method reads the
// switch and not the project. The list is filled anew as well, which DisplayPicture alone does not
// do.
void WorkFrame::Display()
{
    if (m_hideBitmap)
        m_hideBitmap->setChecked(m_project.hideBitmap);
    DisplayPicture();
    // The list's width is handed over in fifteenths of a pixel: 192 pixels become 2880.
    if (m_units && m_page == Page::Wire)
        m_project.FillQerdanBracket(m_units, static_cast<float>(m_units->width() * 15));
    else if (m_units)
        m_project.FillList(m_units, static_cast<float>(m_units->width() * 15),
            m_page == Page::Draw           ? Progetto::kListDrawing
                : m_page == Page::Analysis ? Progetto::kListAnalysis
                                           : Progetto::kListCalculator);
}

// Handles each tool by its key. The frame is still used after showForm returns, for the redraw at
// the end, so the callback must not delete the frame while it runs.
void WorkFrame::ToolClicked(const QString& key)
{
    const auto show = [this](int form) {
        if (showForm)
            showForm(form);
    };
    // The paint page is redrawn only after a zoom or a visit to the project properties, the other
    // pages after every tool.
    bool redraw = m_page != Page::Paint;
    // Tested before the other keys, so that the page's own switch does not open the page a second
    // time.
    if (key == OwnSwitch(m_page)) {
        // The page shown already.
    } else if (key == QLatin1String("load_draw")) {
        show(QerdanMainWindow::kDraw);
    } else if (key == QLatin1String("load_paint")) {
        show(QerdanMainWindow::kPaint);
    } else if (key == QLatin1String("load_analize") || key == QLatin1String("calc_moviement")) {
        show(QerdanMainWindow::kAnalysis);
    } else if (key == QLatin1String("project_save")) {
        QString error;
        m_project.SaveProject(this, error);
    } else if (key == QLatin1String("image_zoom11") || key == QLatin1String("image_zoom+")
        || key == QLatin1String("image_zoom-")) {
        // The step is "1" for the original size, else the key's last character: "image_zoom+"
        // gives "+".
        const QString step = key == QLatin1String("image_zoom11") ? QStringLiteral("1") : key.right(1);
        m_project.zoom = CommonCode::Zoom(step, m_project.zoom);
        redraw = true;
    } else if (key == QLatin1String("chiudi")) {
        // The question is asked only when there is a user's project. Either answer leads on to the
        // browser; "No" merely skips the saving.
        if (m_project.HasUsersProject()
            && Zelk::Components::UserDialogs::Current().AskYesNo(this, QStringLiteral("Qerdan"),
                QStringLiteral("Save changes before exit?"))) {
            QString error;
            m_project.SaveProject(this, error);
        }
        show(QerdanMainWindow::kBrowser);
    } else if (key == QLatin1String("project_property")) {
        PopUpHost host;
        host.programConfig = programConfig;
        QerdanPopUp::ProprietaProgetto(m_project, host, this);
        redraw = true;
    } else if (key == QLatin1String("calc_vector")) {
        show(QerdanMainWindow::kVectorCalculator);
    } else if (key == QLatin1String("calc_wire")) {
        show(QerdanMainWindow::kWireCalculator);
    } else if (key == QLatin1String("info")) {
        show(QerdanMainWindow::kInfo);
    } else if (key == QLatin1String("guida")) {
        show(QerdanMainWindow::kHelp);
    } else if (key == QLatin1String("print") && print) {
        print();
    }
    if (redraw)
        DisplayPicture();
}

} // namespace Qerdan
