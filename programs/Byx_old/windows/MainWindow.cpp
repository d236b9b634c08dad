/*
 * Builds the program's main window and routes input between the bars, the drawing, the tooth
 * pickers, the width grid and the current stage. General buttons are handled here or passed to
 * callbacks, while the keys of the stage bars and the pointer events go to m_stage when one is
 * set. Zoom and scroll position decide which part of the canvas is seen: Layout derives the scroll
 * bars' ranges from the zoom, and Scroll turns their values into the origins of the base view and
 * the overlay. Changes to the drawing end in Redraw, which only asks for a new paint.
 */
#include "programs/Byx_old/windows/MainWindow.h"

#include "programs/Byx_old/case/Options.h"
#include "programs/Byx_old/case/TextTable.h"
#include "programs/Byx_old/case/ToothTable.h"
#include "programs/Byx_old/case/Workspace.h"
#include "programs/Byx_old/model/Rounding.h"
#include "programs/Byx_old/windows/DrawingArea.h"
#include "programs/Byx_old/windows/ToothPicker.h"
#include "programs/older/CommandIcons.h"
#include "programs/older/HelpViewer.h"
#include "programs/older/IniFile.h"
#include "programs/older/FileLookup.h"

#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/HelpWindow.h"
#include "zelk/utils/Log.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <QWheelEvent>

namespace ByxOld {

namespace {

// Keys and tool-tip texts of the bars, in their order; -1 has no tool tip.
const std::vector<std::pair<const char*, int>> kToolbar1 = { { "Open", 0 }, { "SaveAs", 127 }, { "Stampa", 2 },
    { "Evid", 3 }, { "Notes", 132 }, { "zoom_up", 329 }, { "zoom_down", 330 }, { "zoom_11", 331 }, { "down", 332 },
    { "center", 333 }, { "up", 334 }, { "auto", 335 } };
const std::vector<std::pair<const char*, int>> kToolbar300 = { { "Init", 119 }, { "Undo", 83 }, { "Guida", 47 },
    { "Help", -1 }, { "Exit", -1 } };
const std::vector<std::pair<const char*, int>> kToolbar30 = { { "ShiftL", 87 }, { "ShiftR", 87 }, { "OK", 5 } };
const std::vector<std::pair<const char*, int>> kToolbar31 = { { "TemplateIncisivo", 8 }, { "TemplateMolareS", 9 },
    { "TemplateMolareD", 10 }, { "Delete", 11 }, { "Movimento", 12 }, { "Rotazione", 13 }, { "TraslaV", 14 },
    { "Profilo", 15 }, { "Flesso", 16 }, { "Osso", 17 }, { "Calamita", 18 }, { "VDenteSup", 33 }, { "OK", 19 } };
const std::vector<std::pair<const char*, int>> kToolbar310 = { { "Traslazione", 34 }, { "Rotazione", 35 }, { "OK", 36 },
    { "Avanti", 37 }, { "Fine", 38 } };
const std::vector<std::pair<const char*, int>> kToolbar320 = { { "Bomb", 39 }, { "TraslaS", 98 }, { "TraslaD", 98 },
    { "ArcataNO", 165 }, { "ArcataOK", 166 }, { "OK", 40 }, { "Fine", 41 } };
const std::vector<std::pair<const char*, int>> kToolbar330 = { { "VistaArcate", 88 }, { "FinestraArcate", 91 },
    { "Bolton", 146 }, { "Classe", 160 }, { "OK", 42 } };
// The bars that share the second row. ShowStageBar and Layout go through this list, so a stage bar
// missing here would be neither switched nor placed.
const char* const kStageBars[] = { "Toolbar30", "Toolbar31", "Toolbar310", "Toolbar320", "Toolbar330" };

// Tells which buttons stay down when clicked. The key alone is not enough: "OK" is on several
// bars, and on Toolbar31 all keys but two are two-state.
bool IsTwoState(const QString& bar, const QString& key)
{
    return (bar == QLatin1String("Toolbar1") && (key == QLatin1String("Evid") || key == QLatin1String("auto")))
        || (bar == QLatin1String("Toolbar300") && key == QLatin1String("Guida"))
        || (bar == QLatin1String("Toolbar31") && key != QLatin1String("Delete") && key != QLatin1String("OK"))
        || (bar == QLatin1String("Toolbar310") && (key == QLatin1String("Traslazione") || key == QLatin1String("Rotazione")))
        || (bar == QLatin1String("Toolbar320") && key == QLatin1String("Bomb"))
        || (bar == QLatin1String("Toolbar330") && key == QLatin1String("VistaArcate"));
}

int Px(double twips)
{
    // With 15 twips per pixel, a column of 850 twips becomes 57 pixels (56.67 rounded).
    return static_cast<int>(std::lround(twips / TwipsPerPixel()));
}

} // namespace

MainWindow::MainWindow(Workspace& workspace, QWidget* parent)
    : QMainWindow(parent)
    , m_workspace(workspace)
{
    Zelk::Utils::HelpWindow::AddHelpKeys(this, [this] { Toolbar300Key(QStringLiteral("Help")); });
    setObjectName(QStringLiteral("Morvik3"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    setFont(font);
    m_centre = new QWidget(this);
    setCentralWidget(m_centre);
    statusBar()->setObjectName(QStringLiteral("sbar"));

    // Each bar must be made before m_bars is indexed with its name, since indexing an unknown name
    // would insert a null pointer. The zoom field below relies on this for Toolbar1.
    MakeBar(QStringLiteral("Toolbar1"), kToolbar1);
    m_zoomText = new QLineEdit(m_bars[QStringLiteral("Toolbar1")]);
    m_zoomText->setObjectName(QStringLiteral("txtZoom"));
    m_zoomText->setReadOnly(true);
    m_zoomText->setAlignment(Qt::AlignRight);
    m_zoomText->setFixedWidth(56);
    m_bars[QStringLiteral("Toolbar1")]->addWidget(m_zoomText);
    MakeBar(QStringLiteral("Toolbar300"), kToolbar300);
    MakeBar(QStringLiteral("Toolbar30"), kToolbar30);
    MakeBar(QStringLiteral("Toolbar31"), kToolbar31);
    MakeBar(QStringLiteral("Toolbar310"), kToolbar310);
    MakeBar(QStringLiteral("Toolbar320"), kToolbar320);
    MakeBar(QStringLiteral("Toolbar330"), kToolbar330);

    m_picture = new DrawingArea(m_centre);
    // Runs inside the paint event whenever the drawing is out of date. The base view goes first
    // and the overlay is drawn over it.
    m_picture->redraw = [this]() {
        m_workspace.baseView.destinazione = &m_picture->Box();
        m_workspace.baseView.Refresh(true);
        if (m_workspace.overlay)
            m_workspace.overlay->Refresh(false);
    };
    // A press on the drawing disables the "auto" button. The stage works in unzoomed twips, so the
    // zoom is divided out: at 200 percent, 3000 becomes 1500.
    m_picture->mouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y) {
        Key(QStringLiteral("Toolbar1"), QStringLiteral("auto"))->setEnabled(false);
        const Zoom zoom = CurrentZoomValue();
        if (m_stage)
            m_stage->MouseDown(button, modifiers, zoom.Divide(x), zoom.Divide(y));
    };
    m_picture->mouseMove = [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, double x, double y) {
        const Zoom zoom = CurrentZoomValue();
        if (m_stage)
            m_stage->MouseMove(buttons, modifiers, zoom.Divide(x), zoom.Divide(y));
    };
    m_picture->doubleClick = [this]() {
        if (m_stage)
            m_stage->DoubleClick();
    };
    m_hScroll = new QScrollBar(Qt::Horizontal, m_centre);
    m_hScroll->setObjectName(QStringLiteral("HScroll1"));
    m_vScroll = new QScrollBar(Qt::Vertical, m_centre);
    m_vScroll->setObjectName(QStringLiteral("VScroll1"));
    // The wheel over the drawing scrolls it as the bars do: down and up, sideways with Shift.
    m_picture->wheel = [this](QWheelEvent* event) {
        // A wheel or touchpad that reports no vertical movement scrolls sideways even without
        // Shift.
        const bool sideways = (event->modifiers() & Qt::ShiftModifier) || event->angleDelta().y() == 0;
        QScrollBar* bar = sideways ? m_hScroll : m_vScroll;
        // With nothing to scroll in this direction, the event is left to the parent widget.
        if (!bar->isVisible() || !bar->isEnabled()) {
            event->ignore();
            return;
        }
        // The bars step by one pixel; a notch (120) moves about a tenth of the view instead.
        const int delta = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
        const double notchStep = std::max(1, bar->pageStep() / 10);
        // With a page step of 6000 twips a notch moves 600. Turning the wheel up gives a positive
        // delta and so lowers the value, towards the top. The lower bound of 1 above keeps a very
        // small view scrollable.
        bar->setValue(bar->value() - static_cast<int>(std::lround(delta * notchStep / 120.0)));
        event->accept();
    };
    // Changes of either bar, by hand or from code, go through Scroll, so setting a new value is
    // enough to move the drawing.
    connect(m_hScroll, &QScrollBar::valueChanged, this, &MainWindow::Scroll);
    connect(m_vScroll, &QScrollBar::valueChanged, this, &MainWindow::Scroll);

    m_upperPicker = new ToothPicker(true, m_centre);
    m_lowerPicker = new ToothPicker(false, m_centre);
    m_lowerPicker->hide();
    // The callback is tested when a tooth is clicked, not here, so it can be assigned after the
    // window has been built.
    m_upperPicker->selectTooth = [this](int i, bool on) {
        if (selectTooth)
            selectTooth(true, i, on);
    };
    m_lowerPicker->selectTooth = [this](int i, bool on) {
        if (selectTooth)
            selectTooth(false, i, on);
    };

    m_grid = new QTableWidget(ToothTable::kRows, ToothTable::kColumns, m_centre);
    m_grid->setObjectName(QStringLiteral("Grid1"));
    m_grid->setToolTip(TextTable::Text(43));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows one line high: the widths sit at the bottom of their cells in column 1 and at the top in
    // column 2, which in taller rows put the two widths of a row at different heights.
    m_grid->verticalHeader()->setMinimumSectionSize(1);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 1);
    // In twips, like the other fixed sizes; Px converts them for the screen. The outer two columns
    // hold the tooth numbers and the inner two the widths.
    const int widths[] = { 420, 850, 850, 420 };
    for (int c = 0; c < ToothTable::kColumns; ++c)
        m_grid->setColumnWidth(c, Px(widths[c]));
    const Qt::Alignment alignments[] = { Qt::AlignCenter, Qt::AlignLeft | Qt::AlignBottom, Qt::AlignLeft | Qt::AlignTop,
        Qt::AlignLeft | Qt::AlignVCenter };
    for (int r = 0; r < ToothTable::kRows; ++r)
        for (int c = 0; c < ToothTable::kColumns; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(static_cast<int>(alignments[c]));
            // Row 0 carries the units and the outer columns the tooth numbers. The inner cells
            // from row 1 on start empty and take the widths.
            if (r == 0 && (c == 1 || c == 2))
                item->setText(QStringLiteral("mm"));
            else if (r > 0 && (c == 0 || c == 3))
                item->setText(QString::number(ToothTable::FdiNumber(c, r)));
            if (r > 0 && c == 3)
                item->setBackground(QColor(0x90, 0x28, 0x28));
            m_grid->setItem(r, c, item);
        }
    m_grid->resize(m_grid->columnWidth(0) * 2 + m_grid->columnWidth(1) * 2 + 4, m_grid->rowHeight(0) * ToothTable::kRows + 4);
    m_grid->installEventFilter(this);
    // Two filters are needed: keys arrive at the grid itself, mouse events at its viewport.
    m_grid->viewport()->installEventFilter(this);

    // The pressed state of "auto" comes back from the hand-over file.
    const QString stored = Older::IniFile::Read(m_workspace.handOver, QStringLiteral("Opzioni"), QStringLiteral("AutoSelectionTooth"));
    // The leading zero makes a missing entry read as 0: an empty text becomes "0" and "1" becomes
    // "01". Setting the check from code does not emit triggered, so nothing is written back to the
    // file here.
    Key(QStringLiteral("Toolbar1"), QStringLiteral("auto"))->setChecked(static_cast<int>(QString(QLatin1Char('0') + stored).toDouble()) != 0);
    // So does Guida's, as the hint window's switch.
    Key(QStringLiteral("Toolbar300"), QStringLiteral("Guida"))->setChecked(Options(m_workspace.handOver).ZioFesterSiNo() != 0);
    m_zoomText->setText(CurrentZoomValue().Percent());
    ShowStageBar(QStringLiteral("Toolbar30"));
}

MainWindow::~MainWindow() = default;

// Makes one bar as a child of the central widget and files it under its name. The short key
// becomes the action's object name, by which Key finds it again, so keys must be unique within a
// bar.
QToolBar* MainWindow::MakeBar(const QString& name, const std::vector<std::pair<const char*, int>>& keys)
{
    auto* bar = new QToolBar(m_centre);
    bar->setObjectName(name);
    // A button with no picture in the icon theme shows its short name.
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setIconSize(QSize(24, 24));
    bar->setMouseTracking(true);
    for (const auto& key : keys) {
        const QString k = QString::fromLatin1(key.first);
        QAction* action = bar->addAction(QString());
        action->setObjectName(k);
        Older::CommandIcons::Apply(*action, k, key.second >= 0 ? TextTable::Text(key.second) : QString());
        // The status bar shows the tool tip of the button under the pointer.
        action->setStatusTip(action->toolTip());
        action->setCheckable(IsTwoState(name, k));
        // The two general bars are handled by the window, the others by the stage. The stage gets
        // the key and the button's new state but not the bar, although "OK" and "Rotazione" occur
        // on more than one; it has to know which bar is its own.
        connect(action, &QAction::triggered, this, [this, name, k, action]() {
            if (name == QLatin1String("Toolbar1"))
                Toolbar1Key(k);
            else if (name == QLatin1String("Toolbar300"))
                Toolbar300Key(k);
            else if (m_stage)
                m_stage->Key(k, action->isChecked());
        });
    }
    bar->adjustSize();
    m_bars[name] = bar;
    return bar;
}

QToolBar* MainWindow::Bar(const QString& name) const
{
    // Looks the name up without inserting it, unlike indexing the map; an unknown name gives null.
    const auto it = m_bars.find(name);
    return it == m_bars.end() ? nullptr : it->second;
}

QAction* MainWindow::Key(const QString& bar, const QString& key) const
{
    QToolBar* toolBar = Bar(bar);
    // Null when the bar or the key is unknown. Callers in this window use the result directly, so
    // the names they pass must match the tables above.
    return toolBar ? toolBar->findChild<QAction*>(key) : nullptr;
}

Zoom MainWindow::CurrentZoomValue() const
{
    // The zoom is not a member: it is kept behind CurrentZoom and SetCurrentZoom, so it is read
    // afresh wherever it is needed.
    return CurrentZoom();
}

void MainWindow::SetZoom(Zoom zoom)
{
    SetCurrentZoom(zoom);
}

void MainWindow::ShowStageBar(const QString& name)
{
    // Shows the one bar that matches and hides the rest; a name not in the list hides them all.
    for (const char* bar : kStageBars)
        m_bars[QString::fromLatin1(bar)]->setVisible(name == QLatin1String(bar));
}

void MainWindow::Open_()
{
    m_upperPicker->ClearSelection();
    m_lowerPicker->ClearSelection();
    // Keeps Layout idle while the window is shown and the pending resize events are handled. It is
    // then called once, with the final size.
    m_opening = true;
    // Without a window manager maximising does nothing: the screen's size is asked for as well.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    showMaximized();
    QCoreApplication::processEvents();
    m_opening = false;
    Layout();
}

void MainWindow::LinkVISTA(const std::shared_ptr<Vista>& view)
{
    // A null view takes the overlay away and leaves the scroll position alone.
    m_workspace.overlay = view;
    if (!view)
        return;
    view->destinazione = &m_picture->Box();
    // A new view starts at the top left corner. Moving a bar that is not at 0 runs Scroll, which
    // gives both views the same origin.
    if (m_hScroll->isEnabled())
        m_hScroll->setValue(0);
    if (m_vScroll->isEnabled())
        m_vScroll->setValue(0);
}

void MainWindow::Redraw()
{
    m_picture->Invalidate();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Layout();
}

void MainWindow::Layout()
{
    if (isMinimized() || m_opening)
        return;
    const double tpp = TwipsPerPixel();
    const QSize inner = m_centre->size();
    // Below this size the widgets stay where they were. With 15 twips per pixel the limits are 700
    // pixels in width and about 133 in height.
    if (inner.width() * tpp < 10500 || inner.height() * tpp < 2000)
        return;
    QToolBar* bar1 = m_bars[QStringLiteral("Toolbar1")];
    QToolBar* bar300 = m_bars[QStringLiteral("Toolbar300")];
    QToolBar* bar30 = m_bars[QStringLiteral("Toolbar30")];
    const int barHeight = std::max(bar1->sizeHint().height(), bar30->sizeHint().height());
    bar1->setGeometry(0, 0, bar1->sizeHint().width(), barHeight);
    // The stage's bar has a row of its own under the general bars: the second stage alone has
    // thirteen buttons.
    const int rows = 2 * barHeight;
    // Both pickers take the same place beside the drawing; the grid goes below them.
    m_upperPicker->move(4, rows + 4);
    m_lowerPicker->move(4, rows + 4);
    m_grid->move(4, m_upperPicker->y() + m_upperPicker->height() + 4);

    int left = m_lowerPicker->x() + m_lowerPicker->width() + 4;
    const int top = rows + 4;
    const int freeWidth = inner.width() - left - 4;
    const int freeHeight = inner.height() - top;
    int width = freeWidth - m_vScroll->sizeHint().width() - 4;
    int height = freeHeight - m_hScroll->sizeHint().height() - 4;
    const Zoom zoom = CurrentZoomValue();
    const double canvasWidth = zoom.Times(m_workspace.W), canvasHeight = zoom.Times(m_workspace.H);
    // The picture is as large as the free room allows but no larger than the zoomed canvas, and
    // never less than one pixel.
    width = std::max(1, std::min(width, static_cast<int>(std::floor(canvasWidth / tpp))));
    height = std::max(1, std::min(height, static_cast<int>(std::floor(canvasHeight / tpp))));
    // Centres a narrow drawing in the window unless that would cover the pickers. An inner width
    // of 1600 and a picture of 1000 give left = 300 if the pickers end before that; otherwise it
    // stays right beside them.
    if ((inner.width() - width) / 2 > left)
        left = (inner.width() - width) / 2;
    m_picture->setGeometry(left, top, width, height);
    m_vScroll->setGeometry(left + width, top, m_vScroll->sizeHint().width(), height);
    m_hScroll->setGeometry(left, top + height, width, m_hScroll->sizeHint().height());
    // The bars' range is the part of the canvas that does not fit, in twips.
    const auto setRange = [&](QScrollBar* bar, double canvas, int shown) {
        // A canvas of 18000 twips with 800 pixels shown at 15 twips each overflows by 6000: the
        // bar runs from 0 to 6000 with a page step of 12000.
        const double overflow = canvas - shown * tpp;
        if (overflow > 0.0) {
            bar->setEnabled(true);
            bar->setRange(0, static_cast<int>(std::lround(overflow)));
            bar->setPageStep(static_cast<int>(std::lround(shown * tpp)));
            bar->setSingleStep(static_cast<int>(std::lround(tpp)));
        } else {
            bar->setValue(0);
            bar->setRange(0, 0);
            // The disabled state is how LinkVISTA, ScrollToShow and the wheel recognise that the
            // canvas fits in this direction.
            bar->setEnabled(false);
        }
    };
    setRange(m_hScroll, canvasWidth, width);
    setRange(m_vScroll, canvasHeight, height);

    bar300->setGeometry(inner.width() - bar300->sizeHint().width(), 0, bar300->sizeHint().width(), barHeight);
    // Hidden stage bars are placed too, so ShowStageBar only has to switch their visibility.
    for (const char* name : kStageBars) {
        QToolBar* bar = m_bars[QString::fromLatin1(name)];
        bar->setGeometry(0, barHeight, inner.width(), barHeight);
    }
    Redraw();
}

// Scrolls vertically so that the span from top to bottom, given in unzoomed twips, comes into
// view. A span already visible moves nothing, and one taller than the view is shown from its top.
void MainWindow::ScrollToShow(double top, double bottom)
{
    if (!m_vScroll->isEnabled())
        return;
    const Zoom zoom = CurrentZoomValue();
    const double shownBottom = zoom.Times(bottom) - m_vScroll->pageStep();
    // With a page step of 6000, the bar at 0 and no zoom, a span from 7000 to 9000 needs at least
    // 3000 to show its end, and 3000 is below its top, so the bar goes to 3000.
    const double value = std::min(zoom.Times(top), std::max(double(m_vScroll->value()), shownBottom));
    m_vScroll->setValue(std::clamp(static_cast<int>(std::lround(value)), m_vScroll->minimum(), m_vScroll->maximum()));
}

void MainWindow::Scroll()
{
    const Zoom zoom = CurrentZoomValue();
    // The bars count zoomed twips, the views' origins unzoomed ones with the opposite sign: at 200
    // percent a bar value of 3000 gives -1500.
    const auto origin = [&](QScrollBar* bar) { return static_cast<int32_t>(RoundEven(-zoom.Divide(bar->value()))); };
    m_workspace.baseView.x0 = origin(m_hScroll);
    m_workspace.baseView.y0 = origin(m_vScroll);
    // The overlay must have the same origin as the base view, or its marks would shift against the
    // pictures.
    if (m_workspace.overlay) {
        m_workspace.overlay->x0 = m_workspace.baseView.x0;
        m_workspace.overlay->y0 = m_workspace.baseView.y0;
    }
    // Told after both origins are set, so the stage finds the new position when it reacts.
    if (m_stage)
        m_stage->Scrolled();
    Redraw();
}

void MainWindow::Toolbar1Key(const QString& key)
{
    const Zoom zoom = CurrentZoomValue();
    // The order matters: Layout reads the new zoom to size the bars, and only then is the
    // horizontal maximum right for centring the drawing.
    const auto zoomed = [&](Zoom next) {
        SetZoom(next);
        Redraw();
        Layout();
        m_hScroll->setValue(static_cast<int>(std::lround(m_hScroll->maximum() / 2.0)));
    };
    if (key == QLatin1String("Open")) {
        if (openStages)
            openStages();
    } else if (key == QLatin1String("Stampa")) {
        if (openPrint)
            openPrint();
    } else if (key == QLatin1String("SaveAs")) {
        if (saveAs)
            saveAs();
    } else if (key == QLatin1String("Notes")) {
        if (openNotes)
            openNotes();
    } else if (key == QLatin1String("Evid")) {
        // The button's new state sets the same width, 2 or 0, on the base view and the overlay. An
        // overlay linked later is not touched here.
        const int width = Key(QStringLiteral("Toolbar1"), key)->isChecked() ? 2 : 0;
        m_workspace.baseView.evidenziatore = width;
        if (m_workspace.overlay)
            m_workspace.overlay->evidenziatore = width;
        Redraw();
    } else if (key == QLatin1String("zoom_up")) {
        // One step is 1000 ten-thousandths, ten percentage points: 100 percent goes to 110.
        zoomed(Zoom::FromTenThousandths(zoom.TenThousandths() + 1000));
    } else if (key == QLatin1String("zoom_down")) {
        const int64_t next = zoom.TenThousandths() - 1000;
        // The zoom must stay above zero because positions are divided by it. From 10 percent the
        // next step would reach 0, so it stays at 10.
        zoomed(Zoom::FromTenThousandths(next <= 0 ? 1000 : next));
    } else if (key == QLatin1String("zoom_11")) {
        zoomed(Zoom());
    } else if (key == QLatin1String("down")) {
        // The bar's value 0 shows the top of the canvas, so "down" goes to the top edge and "up"
        // below goes to the bottom edge.
        m_vScroll->setValue(0);
    } else if (key == QLatin1String("center")) {
        m_vScroll->setValue(static_cast<int>(std::lround(m_vScroll->maximum() / 2.0)));
    } else if (key == QLatin1String("up")) {
        m_vScroll->setValue(m_vScroll->maximum());
    } else if (key == QLatin1String("auto")) {
        const bool pressed = Key(QStringLiteral("Toolbar1"), key)->isChecked();
        // Stored at once as "1" or "0"; the constructor reads the entry back to restore the
        // button.
        Older::IniFile::Write(m_workspace.handOver, QStringLiteral("Opzioni"), QStringLiteral("AutoSelectionTooth"),
            pressed ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // Refreshed after each key of this bar, whether or not it changed the zoom.
    m_zoomText->setText(CurrentZoomValue().Percent());
}

void MainWindow::Toolbar300Key(const QString& key)
{
    if (key == QLatin1String("Guida")) {
        const bool shown = Key(QStringLiteral("Toolbar300"), key)->isChecked();
        // The choice is saved before the hints are switched, so it is kept even when no showHints
        // callback is set.
        Options(m_workspace.handOver).SetZioFesterSiNo(shown ? 1 : 0);
        if (showHints)
            showHints(shown);
    } else if (key == QLatin1String("Help")) {
        // The help sits beside the program: the current folder is the case's.
        const QString folder = Older::HelpViewer::Folder(
            QCoreApplication::applicationDirPath(), TextTable::Offset() == 10000 ? QStringLiteral("EN") : QStringLiteral("IT"));
        const QString page = QStringLiteral("Morvik_Help.htm");
        if (!Older::HelpViewer::Show(folder, page, this))
            Zelk::Components::UserDialogs::Current().ShowWarning(this, windowTitle(),
                Older::FileLookup::MissingText(QDir(folder).filePath(page)));
    } else if (key == QLatin1String("Exit")) {
        // Goes through closeEvent like the window's own close button, so the same question is
        // asked.
        close();
    } else if (key == QLatin1String("Undo") || key == QLatin1String("Init")) {
        // Both keys use one callback; its argument is true for "Undo" and false for "Init".
        if (restartFirstStage)
            restartFirstStage(key == QLatin1String("Undo"));
        if (key == QLatin1String("Undo"))
            Redraw();
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Refusing the question ignores the event, which keeps the window open.
    const bool quit = Zelk::Components::UserDialogs::Current().AskYesNo(
        this, TextTable::Text(86), TextTable::Text(84) + QLatin1Char(' ') + TextTable::Text(85));
    if (quit)
        event->accept();
    else
        event->ignore();
}

void MainWindow::mousePressEvent(QMouseEvent* event)
{
    const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    // Other modifiers, such as the keypad's, are masked out first; Shift, Ctrl and Alt must all be
    // down. The hints are hidden before the template editor opens.
    if (event->button() == Qt::RightButton && (event->modifiers() & all) == all) {
        if (showHints)
            showHints(false);
        if (openTemplateEditor)
            openTemplateEditor();
        return;
    }
    QMainWindow::mousePressEvent(event);
}

// Takes over typing and double clicks in the grid, whose own editing is switched off. True means
// the event ends here, false that the table handles it as usual.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            NextWidthCell(key->key() == Qt::Key_Tab ? 1 : -1);
            return true;
        }
        const QString text = key->text();
        if (text.isEmpty())
            return false; // moving between cells
        QTableWidgetItem* item = m_grid->currentItem();
        // Only the ASCII digits and the point are accepted, as isDigit alone would also pass
        // digits of other scripts. Characters are appended: 7, point and 5 typed in turn make
        // "7.5", with GridEdited called after each.
        if (item && text.size() == 1 && (text[0].isDigit() || text[0] == QLatin1Char('.')) && text[0].unicode() < 128) {
            item->setText(item->text() + text);
            GridEdited();
        }
        // Other keys that carry text, Backspace among them, are swallowed without effect; a width
        // is cleared by a double click.
        return true;
    }
    if (watched == m_grid->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        if (QTableWidgetItem* item = m_grid->currentItem()) {
            item->setText(QString());
            GridEdited();
        }
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::NextWidthCell(int step)
{
    // The width cells only, row by row: not the tooth numbers nor the units' row.
    const int columns = ToothTable::kColumns;
    // Cells are numbered row by row so that one step in either direction also crosses the row
    // ends. With four columns, Tab in row 3, column 2 starts at 14, passes 15 and 16, and stops at
    // 17, which is row 4, column 1.
    int index = m_grid->currentRow() * columns + m_grid->currentColumn();
    // When no width cell is left in this direction, the loop ends and the current cell stays.
    for (index += step; index >= 0 && index < ToothTable::kRows * columns; index += step) {
        const int row = index / columns, column = index % columns;
        if (row > 0 && (column == 1 || column == 2)) {
            m_grid->setCurrentCell(row, column);
            return;
        }
    }
}

void MainWindow::GridEdited()
{
    const int row = m_grid->currentRow(), column = m_grid->currentColumn();
    // The listener gets the tooth and its arch, not the new text, which it has to read from the
    // grid. ToothOfCell and ArchOfCell take the column before the row.
    if (widthChanged)
        widthChanged(ToothTable::ToothOfCell(column, row), ToothTable::ArchOfCell(column, row));
}

} // namespace ByxOld
