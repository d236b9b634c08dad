/*
 * Draws the final and initial positions of the upper and lower arches over each other in one area,
 * with zoom, scrolling, an optional picture beneath and a print of four panels. Open_ fills the
 * window's own arch objects from the workspace and the measured widths, then lists them in six
 * views. From there Origins places the views, ShowPair chooses which objects are visible and
 * Redraw paints the views in order. Printing borrows the same objects and views, so
 * StampaWorkspace has to put them back afterwards. Close_ empties the views, and the next Open_
 * fills them again.
 */
#include "programs/Byx_old/windows/SuperimposedWindow.h"

#include "programs/Byx_old/case/TextTable.h"
#include "programs/Byx_old/case/Workspace.h"
#include "programs/Byx_old/model/Rounding.h"
#include "programs/Byx_old/model/Surface.h"
#include "programs/Byx_old/model/Vista.h"
#include "programs/Byx_old/stages/Stage330.h"
#include "programs/Byx_old/windows/DrawingArea.h"
#include "programs/Byx_old/windows/PrintTarget.h"
#include "programs/older/PrinterSetup.h"
#include "programs/older/ScreenFit.h"

#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/Log.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace ByxOld {

namespace {

// The colours hold red in the lowest byte and blue in the third, so 0xFFFF00 is cyan and 0xFF is
// red.
constexpr int32_t kSuperGreen = 0xFF00;
constexpr int32_t kSuperCyan = 0xFFFF00;
constexpr int32_t kSuperWhite = 0xFFFFFF;
constexpr int32_t kSuperBlue = 0xFF0000;
constexpr int32_t kSuperRed = 0xFF;

// Indexes into m_views. The two pictures stand apart from the four arch views because only the
// arch views follow the scroll bars and the zoom.
enum ViewIndex { kUpperPicture, kLowerPicture, kFinalUpper, kInitialUpper, kFinalLower, kInitialLower };

// Keys and tool-tip texts of the bar; -1 has none.
const std::pair<const char*, int> kSuperKeys[] = { { "Stampa", 93 }, { "Setup", -1 }, { "Sup_F", 140 }, { "Inf_F", 141 },
    { "Sup_I", 142 }, { "Inf_I", 143 }, { "Arcata", 158 }, { "Zoom-", 135 }, { "Zoom+", 134 }, { "OK", 94 } };

// Takes the bytes from the lowest up: 0xFF0000 gives red 0, green 0, blue 255.
QColor Bgr(int32_t colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// Twips of the page as printer dots.
double Dots(const QPrinter& printer, double twips)
{
    // An inch has 1440 twips: at 600 dots per inch, 500 twips are about 208 dots.
    return twips * printer.resolution() / 1440.0;
}

} // namespace

// Builds the widgets and the drawing objects, still without arch data; Open_ fills and places
// them. The curves and segments made here are kept and refilled at each opening, while the final
// reference points and contact dots are replaced by new objects.
SuperimposedWindow::SuperimposedWindow(const Workspace& workspace, const Stage330& widths, int firstRegion, const QString& title, QWidget* parent)
    // A dialog, not a tool window: a tool window went away while the printer dialog over it was open.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_w(workspace)
    , m_widths(widths)
    , m_firstRegion(firstRegion)
    , m_title(title)
{
    setObjectName(QStringLiteral("Vista340"));
    // Closing only hides the window, so the same object can be opened again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    m_bar = new QToolBar(this);
    m_bar->setObjectName(QStringLiteral("Toolbar1"));
    m_bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_bar->setFixedHeight(28);
    auto* shows = new QActionGroup(this);
    for (const auto& key : kSuperKeys) {
        QAction* action = m_bar->addAction(QString::fromLatin1(key.first));
        action->setObjectName(QString::fromLatin1(key.first));
        if (key.second >= 0)
            action->setToolTip(TextTable::Text(key.second));
        const QString k = QString::fromLatin1(key.first);
        // The four pair keys share an action group, which is exclusive by default, so checking one
        // unchecks the others.
        if (k.endsWith(QLatin1String("_F")) || k.endsWith(QLatin1String("_I"))) {
            action->setCheckable(true);
            shows->addAction(action);
        }
        // The key's present state is kept in the condition; without it this line would undo the
        // checkable flag just given to the pair keys.
        action->setCheckable(action->isCheckable() || k == QLatin1String("Arcata"));
        connect(action, &QAction::triggered, this, [this, k]() { ToolbarKey(k); });
    }
    Key("Sup_F")->setChecked(true);
    // This text is more than a display: ToolbarKey compares it with "100%" to decide whether
    // Arcata can be used.
    m_zoomText = new QLineEdit(QStringLiteral("100%"), m_bar);
    m_zoomText->setObjectName(QStringLiteral("Text1"));
    m_zoomText->setReadOnly(true);
    m_zoomText->setAlignment(Qt::AlignRight);
    m_zoomText->setFixedWidth(56);
    m_zoomText->setToolTip(TextTable::Text(136));
    m_bar->addWidget(m_zoomText);
    layout->addWidget(m_bar);

    auto* grid = new QGridLayout;
    m_picture = new DrawingArea(this, 0);
    m_hScroll = new QScrollBar(Qt::Horizontal, this);
    m_hScroll->setObjectName(QStringLiteral("HScroll1"));
    m_vScroll = new QScrollBar(Qt::Vertical, this);
    m_vScroll->setObjectName(QStringLiteral("VScroll1"));
    grid->addWidget(m_picture, 0, 0);
    grid->addWidget(m_vScroll, 0, 1);
    grid->addWidget(m_hScroll, 1, 0);
    layout->addLayout(grid, 1);
    connect(m_hScroll, &QScrollBar::valueChanged, this, &SuperimposedWindow::Scrolled);
    connect(m_vScroll, &QScrollBar::valueChanged, this, &SuperimposedWindow::Scrolled);
    m_picture->redraw = [this]() { Redraw(); };

    // The legend: each arch position's colour and name.
    auto* legend = new QWidget(this);
    legend->setObjectName(QStringLiteral("picContenitore"));
    auto* entries = new QGridLayout(legend);
    const std::pair<int32_t, int> positions[] = { { kSuperGreen, 137 }, { kSuperCyan, 138 }, { kSuperWhite, 139 }, { kSuperBlue, 144 } };
    for (int i = 0; i < 4; ++i) {
        auto* square = new QLabel(legend);
        square->setObjectName(QStringLiteral("Shape1_%1").arg(i));
        square->setFixedSize(14, 14);
        square->setStyleSheet(QStringLiteral("background: %1; border: 1px solid black;").arg(Bgr(positions[i].first).name()));
        auto* label = new QLabel(TextTable::Text(positions[i].second), legend);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        // Two entries to a row, each taking two columns: entry 3 has its square at row 1, column 2
        // and its name at column 3.
        entries->addWidget(square, i / 2, 2 * (i % 2));
        entries->addWidget(label, i / 2, 2 * (i % 2) + 1);
    }
    layout->addWidget(legend);

    for (FinalSet* set : { &m_finalUpper, &m_finalLower }) {
        set->curve = std::make_shared<Polilinea3D>();
        set->curve->colore = set == &m_finalUpper ? kSuperGreen : kSuperCyan;
        for (auto& point : set->references)
            point = std::make_shared<X2D>();
        for (auto& dot : set->dots)
            dot = std::make_shared<Cerchio2D>();
    }
    for (InitialSet* set : { &m_initialUpper, &m_initialLower }) {
        for (auto& segment : set->segments)
            segment = std::make_shared<Segmento3D>();
        for (auto& dot : set->dots)
            dot = std::make_shared<Cerchio2D>();
    }
    for (auto& view : m_views)
        view = std::make_shared<Vista>();
}

SuperimposedWindow::~SuperimposedWindow() = default;

// Finds a key by the object name the constructor gave it. An unknown name gives null, and the
// callers here use the result unchecked, so a key renamed in kSuperKeys must be renamed in them
// too.
QAction* SuperimposedWindow::Key(const char* key) const
{
    return m_bar->findChild<QAction*>(QString::fromLatin1(key));
}

bool SuperimposedWindow::PictureShown(bool upper) const
{
    return m_views[upper ? kUpperPicture : kLowerPicture]->attivo;
}

// The order matters. CopiaArcateFinali puts new objects into the final sets, so PreparaViste may
// list them in the views only afterwards, and m_scale must be 1 before PreparaViste works out the
// origins.
void SuperimposedWindow::Open_()
{
    CopiaArcateFinali();
    CopiaArcateIniziali();
    const double tpp = TwipsPerPixel();
    // Picture sizes are in twips. A widest picture of 6000 twips at 15 twips to the pixel is 400
    // pixels, 464 with the margin; the window then asks for 504, or for the tool bar's width if
    // that is larger.
    const int width = static_cast<int>(std::max(std::max(m_w.upper->latoCopiaX, m_w.lower->latoCopiaX) / tpp + 64, 350.0));
    const int height = static_cast<int>(std::max(m_w.upper->latoCopiaY, m_w.lower->latoCopiaY) / tpp + 64);
    // Wide enough for the whole tool bar, where the screen lets it be, not only for the pictures.
    const int barWidth = m_bar->sizeHint().width() + layout()->contentsMargins().left() + layout()->contentsMargins().right();
    Older::ScreenFit::Resize(this, QSize(std::max(width + 40, barWidth), height + 140));
    m_scale = 1.0;
    m_zoomText->setText(QStringLiteral("100%"));
    // Pen 2 is what Zoom gives at natural size. It is set again here because the reference points
    // have just been replaced.
    for (FinalSet* set : { &m_finalUpper, &m_finalLower })
        for (const auto& point : set->references)
            point->sezPenna = 2;
    PreparaViste();
    setWindowTitle(TextTable::Text(92));
    // Another window of the program taking the focus closes this one.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        // The focused window is null when the focus leaves the program, and that does not close
        // this one. m_painting limits the test to the time between showEvent and Close_.
        if (m_painting && focused && focused != windowHandle() && isVisible())
            Close_();
    }, Qt::UniqueConnection);
    Zelk::Components::UserDialogs::Current().ShowDialog(this);
}

// Regions 1 and 2 make the own arch the upper one, 3 and 4 the lower, and the opposite arch fills
// the other set. The own arch takes reference points 0, 1, 4, 5 and contact dots 0 to 16, the
// opposite one points 2, 3, 6, 7 and dots 17 to 33.
void SuperimposedWindow::CopiaArcateFinali()
{
    // Any other region leaves both final sets as they are.
    if (m_firstRegion < 1 || m_firstRegion > 4)
        return;
    const bool ownUpper = m_firstRegion <= 2;
    const SharedObjects& o = m_w.objects;
    const auto copy = [&](FinalSet& set, const Polilinea3D& curve, std::array<int, 4> references, size_t firstDot) {
        set.curve->sezPenna = curve.sezPenna;
        set.curve->vertici = curve.vertici;
        for (size_t i = 0; i < 4; ++i)
            set.references[i] = o.referencePoints[static_cast<size_t>(references[i])]->Copia();
        for (size_t i = 0; i < 17; ++i)
            set.dots[i] = o.contactDots[firstDot + i]->Copia();
    };
    copy(ownUpper ? m_finalUpper : m_finalLower, *o.ownArch, { 0, 1, 4, 5 }, 0);
    copy(ownUpper ? m_finalLower : m_finalUpper, *o.oppositeArch, { 2, 3, 6, 7 }, 17);
}

// Rows 0 and 1 of the measured points belong to the upper arch, 2 and 3 to the lower. Segment i
// joins point i of the two rows and has a dot on each end: for the lower arch and i = 3, the
// points are Measured(2, 3) and Measured(3, 3), the dots 6 and 7.
void SuperimposedWindow::CopiaArcateIniziali()
{
    for (int arch = 0; arch < 2; ++arch) {
        InitialSet& set = arch == 0 ? m_initialUpper : m_initialLower;
        for (int i = 0; i < 14; ++i) {
            const ArchPlacement::Point a = m_widths.Measured(2 * arch, i), b = m_widths.Measured(2 * arch + 1, i);
            set.segments[static_cast<size_t>(i)]->p1() = Punto3D(a.x, a.y, 0);
            set.segments[static_cast<size_t>(i)]->p2() = Punto3D(b.x, b.y, 0);
            set.dots[static_cast<size_t>(2 * i)]->SetX0(a.x);
            set.dots[static_cast<size_t>(2 * i)]->SetY0(a.y);
            set.dots[static_cast<size_t>(2 * i + 1)]->SetX0(b.x);
            set.dots[static_cast<size_t>(2 * i + 1)]->SetY0(b.y);
        }
    }
}

void SuperimposedWindow::PreparaViste()
{
    // Dot radii are in twips, so two pixels are converted here to look the same at any screen
    // resolution.
    const double dot = 2 * TwipsPerPixel();
    for (InitialSet* set : { &m_initialUpper, &m_initialLower }) {
        for (const auto& segment : set->segments) {
            segment->colore = set == &m_initialUpper ? kSuperWhite : kSuperBlue;
            segment->sezPenna = 2;
            segment->visibile = true;
        }
        for (const auto& d : set->dots) {
            d->colore = d->riempimento = kSuperRed;
            d->pieno = true;
            d->a = d->b = dot;
            d->visibile = true;
        }
    }
    for (auto& view : m_views)
        view->Reset();
    // The pictures are the workspace's own objects, unlike the arches, which are held by this
    // window; a change made to them here would show in the workspace too.
    m_views[kUpperPicture]->oggetti.push_back(m_w.upper);
    m_views[kLowerPicture]->oggetti.push_back(m_w.lower);
    m_views[kUpperPicture]->attivo = m_views[kLowerPicture]->attivo = false;
    const auto fill = [](Vista& view, const FinalSet& set) {
        view.oggetti.push_back(set.curve);
        view.oggetti.insert(view.oggetti.end(), set.references.begin(), set.references.end());
        view.oggetti.insert(view.oggetti.end(), set.dots.begin(), set.dots.end());
    };
    const auto fillInitial = [](Vista& view, const InitialSet& set) {
        view.oggetti.insert(view.oggetti.end(), set.segments.begin(), set.segments.end());
        view.oggetti.insert(view.oggetti.end(), set.dots.begin(), set.dots.end());
    };
    fill(*m_views[kFinalUpper], m_finalUpper);
    fillInitial(*m_views[kInitialUpper], m_initialUpper);
    fill(*m_views[kFinalLower], m_finalLower);
    fillInitial(*m_views[kInitialLower], m_initialLower);
    // The pictures receive their origin only in this method, at the scale of 1 set by Open_. Later
    // calls of Origins move the arch views alone, so the pictures stay at natural size and place.
    Origins();
    for (int v : { kUpperPicture, kFinalUpper, kInitialUpper }) {
        m_views[static_cast<size_t>(v)]->x0 = m_ux;
        m_views[static_cast<size_t>(v)]->y0 = m_uy;
    }
    for (int v : { kLowerPicture, kFinalLower, kInitialLower }) {
        m_views[static_cast<size_t>(v)]->x0 = m_lx;
        m_views[static_cast<size_t>(v)]->y0 = m_ly;
    }
    ShowPair(true, true, false, false);
    for (auto& view : m_views)
        view->destinazione = &m_picture->Box();
}

// Moves the upper picture's left and top edges to the corner of the area: with X 5000, a width of
// 4000 and scale 1.5, m_ux is -(5000 - 2000) * 1.5 = -4500.
void SuperimposedWindow::Origins()
{
    const Bitmap2D& p = *m_w.upper;
    m_ux = static_cast<int32_t>(RoundEven(-(p.X - p.dx() / 2) * m_scale));
    m_uy = static_cast<int32_t>(RoundEven(-(p.Y - p.dy() / 2) * m_scale));
    m_lx = m_ux;
    // Shifts the lower arch so that its midline starts at the height of the upper one: with starts
    // at 3000 and 1000 and scale 1, m_ly is m_uy - 2000.
    m_ly = static_cast<int32_t>(RoundEven(m_uy - (m_w.lowerMidline->p1().Y - m_w.upperMidline->p1().Y) * m_scale));
    // The arch views scroll, the pictures do not.
    const double tpp = TwipsPerPixel();
    // The scroll bars count pixels and the origins twips. The offset is subtracted, so scrolling
    // right or down moves the arches left or up.
    const int32_t sx = static_cast<int32_t>(RoundEven(m_hScroll->value() * tpp)), sy = static_cast<int32_t>(RoundEven(m_vScroll->value() * tpp));
    for (int v : { kFinalUpper, kInitialUpper, kFinalLower, kInitialLower }) {
        Vista& view = *m_views[static_cast<size_t>(v)];
        const bool upper = v == kFinalUpper || v == kInitialUpper;
        view.x0 = (upper ? m_ux : m_lx) - sx;
        view.y0 = (upper ? m_uy : m_ly) - sy;
        view.fScala = m_scale;
    }
}

void SuperimposedWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Painting is allowed only from here on. The scroll ranges are set here too, since they follow
    // the size the picture area has once the window is shown.
    m_painting = true;
    m_hScroll->setMaximum(m_picture->width());
    m_hScroll->setPageStep(m_picture->width());
    m_vScroll->setMaximum(m_picture->height());
    m_vScroll->setPageStep(m_picture->height());
    m_picture->Invalidate();
}

void SuperimposedWindow::Redraw()
{
    // Before the first show and after Close_ the views have nothing to paint, so the area is only
    // cleared.
    if (!m_painting) {
        m_picture->Box().Cls();
        return;
    }
    const bool pictures = m_views[kUpperPicture]->attivo || m_views[kLowerPicture]->attivo;
    // The pictures come first so that the arches lie over them. The flag stays true up to the
    // first view in use: with the upper picture on, only the first call gets true; with no picture
    // on, the first three do.
    m_views[kUpperPicture]->Refresh(true);
    m_views[kLowerPicture]->Refresh(!m_views[kUpperPicture]->attivo);
    m_views[kInitialUpper]->Refresh(!pictures);
    for (int v : { kFinalUpper, kInitialLower, kFinalLower })
        m_views[static_cast<size_t>(v)]->Refresh(false);
}

void SuperimposedWindow::ShowFinal(FinalSet& set, bool shown)
{
    set.curve->visibile = shown;
    // The curve is set open at every call, whatever the arch it was taken from has.
    set.curve->chiuso = false;
    for (const auto& point : set.references)
        point->visibile = shown;
    for (const auto& d : set.dots)
        d->visibile = shown;
}

void SuperimposedWindow::ShowInitial(InitialSet& set, bool shown)
{
    for (const auto& segment : set.segments)
        segment->visibile = shown;
    for (const auto& d : set.dots)
        d->visibile = shown;
}

// Sets visibility only; the caller must invalidate the picture to see the change. The arguments
// are in the order final upper, final lower, initial upper, initial lower.
void SuperimposedWindow::ShowPair(bool finalUpper, bool finalLower, bool initialUpper, bool initialLower)
{
    ShowFinal(m_finalUpper, finalUpper);
    ShowFinal(m_finalLower, finalLower);
    ShowInitial(m_initialUpper, initialUpper);
    ShowInitial(m_initialLower, initialLower);
}

void SuperimposedWindow::Zoom(double step)
{
    // The limits are tested before the step. Steps of 0.25 are exact in binary, so the scale lands
    // exactly on 0.5 and 4 and comes back to exactly 1.
    if ((step > 0 && m_scale >= 4) || (step < 0 && m_scale <= 0.5))
        return;
    m_scale += step;
    Origins();
    // The pen of the reference points grows with the scale: 0.75 gives 1, 1.25 gives 2, 2.5 gives
    // 3 and 4 gives 4.
    const int pen = m_scale < 1 ? 1 : m_scale < 2 ? 2 : m_scale < 3 ? 3 : 4;
    for (FinalSet* set : { &m_finalUpper, &m_finalLower })
        for (const auto& point : set->references)
            point->sezPenna = pen;
    m_picture->Invalidate();
    m_zoomText->setText(QString::number(static_cast<int>(std::floor(100 * m_scale))) + QLatin1Char('%'));
}

void SuperimposedWindow::Scrolled()
{
    // Changes of the bars while the window is hidden are ignored; Origins reads their values again
    // when it next runs.
    if (!isVisible())
        return;
    Origins();
    Key("Arcata")->setChecked(false);
    m_picture->Invalidate();
}

void SuperimposedWindow::ToolbarKey(const QString& key)
{
    QAction* arcata = Key("Arcata");
    if (key == QLatin1String("OK")) {
        Close_();
        return;
    }
    // A print ends with Sup_F checked, so this branch runs on to the test at the end, which then
    // disables Arcata.
    if (key == QLatin1String("Stampa")) {
        StampaWorkspace();
    } else if (key == QLatin1String("Setup")) {
        // A cancelled set-up changes nothing; a chosen one serves the following prints.
        if (!Older::PrinterSetup::Choose(this))
            return;
    } else if (key.endsWith(QLatin1String("_F")) || key.endsWith(QLatin1String("_I"))) {
        // The key names do not tell what is shown. Sup_F shows both final arches, Inf_F the upper
        // arch final and initial, Sup_I the lower arch final and initial, and Inf_I both initial
        // arches.
        if (key == QLatin1String("Sup_F"))
            ShowPair(true, true, false, false);
        else if (key == QLatin1String("Inf_F"))
            ShowPair(true, false, true, false);
        else if (key == QLatin1String("Sup_I"))
            ShowPair(false, true, false, true);
        else
            ShowPair(false, false, true, true);
        m_views[kUpperPicture]->attivo = m_views[kLowerPicture]->attivo = false;
        arcata->setChecked(false);
        m_picture->Invalidate();
    } else if (key == QLatin1String("Arcata")) {
        // Only a pair of one and the same arch has a picture to lie on: the upper one for Inf_F,
        // the lower one for Sup_I. With the other two keys nothing happens.
        const int picture = Key("Inf_F")->isChecked() ? kUpperPicture : Key("Sup_I")->isChecked() ? kLowerPicture : -1;
        if (picture >= 0) {
            m_views[static_cast<size_t>(picture)]->attivo = arcata->isChecked();
            m_hScroll->setValue(0);
            m_vScroll->setValue(0);
            m_picture->Invalidate();
        }
    } else if (key == QLatin1String("Zoom-") || key == QLatin1String("Zoom+")) {
        // The pictures do not follow the scale, so any zoom key turns them off before the arches
        // change size.
        m_views[kUpperPicture]->attivo = m_views[kLowerPicture]->attivo = false;
        arcata->setChecked(false);
        Zoom(key == QLatin1String("Zoom+") ? 0.25 : -0.25);
    }
    // The picture lies under the arches only at natural size, and only with one arch's two positions.
    const bool usable = (Key("Inf_F")->isChecked() || Key("Sup_I")->isChecked()) && m_zoomText->text() == QLatin1String("100%");
    // Going up to 125% and back to 100% makes the key usable again, but leaves it unchecked.
    arcata->setEnabled(usable);
    if (!usable)
        arcata->setChecked(false);
}

void SuperimposedWindow::Close_()
{
    m_finalUpper.curve->vertici.clear();
    m_finalLower.curve->vertici.clear();
    for (auto& view : m_views) {
        view->Reset();
        view->destinazione = nullptr;
    }
    // Cleared before close(), because closing moves the focus, and the focus handler would
    // otherwise call Close_ a second time.
    m_painting = false;
    close();
}

bool SuperimposedWindow::StampaWorkspace()
{
    QPrinter& printer = MakePrinter(TextTable::Text(92));
    // The initial upper arch is white on the screen and would vanish on the white print canvas, so
    // it is black for the print.
    for (const auto& segment : m_initialUpper.segments)
        segment->colore = 0;
    m_picture->Invalidate();
    QString failure;
    const bool printed = PrintOn(printer, failure);
    // Whatever came of the print, the window goes back to the final arches on its own surface.
    m_print.reset();
    ShowPair(true, true, false, false);
    Key("Sup_F")->setChecked(true);
    // PrintOn pointed the views at the canvas freed above, so they must be given the window's
    // surface before the next repaint.
    for (auto& view : m_views)
        view->destinazione = &m_picture->Box();
    for (const auto& segment : m_initialUpper.segments)
        segment->colore = kSuperWhite;
    m_picture->Invalidate();
    // The message comes last: the window can repaint while it is open and needs its own colours
    // and surface by then.
    if (!printed) {
        Zelk::Utils::Log("Byx_old: the superimposed arches could not be printed: %s", qPrintable(failure));
        Zelk::Components::UserDialogs::Current().ShowWarning(this, TextTable::Text(92), PrintFailedText(failure));
    }
    return printed;
}

// Leaves the views pointed at m_print and every arch visible, on success or on a failure after the
// start; the caller restores both.
bool SuperimposedWindow::PrintOn(QPrinter& printer, QString& failure)
{
    QPainter painter;
    if (!Older::PrinterSetup::Begin(painter, printer, &failure))
        return false;
    const double tpp = TwipsPerPixel();
    QFont title(QStringLiteral("Arial"), 8);
    painter.setFont(title);
    const QFontMetricsF titleMetrics(title, &printer);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(Dots(printer, 500), titleMetrics.ascent()), m_title);
    // Below the title, in twips.
    const double a = titleMetrics.height() * 1440.0 / printer.resolution();

    // Everything can be visible at once because each panel refreshes only its own two views.
    ShowPair(true, true, true, true);
    // The canvas is the arch area as the window sizes it for the pictures (their turned size and a
    // margin), less 500 twips across: two of them side by side fit the page, whatever the tool bar
    // has made of the window's width.
    const int areaWidth = static_cast<int>(std::ceil(std::max(m_w.upper->latoCopiaX, m_w.lower->latoCopiaX) / tpp)) + 40;
    const int areaHeight = static_cast<int>(std::ceil(std::max(m_w.upper->latoCopiaY, m_w.lower->latoCopiaY) / tpp)) + 40;
    // For a widest picture of 6000 twips at 15 to the pixel the area is 440 pixels, and the canvas
    // 440 - 33 = 407. The lower limit of 1 keeps a very small picture from giving an empty canvas.
    const QSize canvas(std::max(1, areaWidth - static_cast<int>(std::lround(500 / tpp))), std::max(1, areaHeight));
    m_print = std::make_unique<PictureBox>(canvas, 0xFFFFFF);
    const double w = canvas.width() * tpp, h = canvas.height() * tpp;
    QFont letterFont(QStringLiteral("Arial"), 14), captionFont(QStringLiteral("Arial"), 8);
    const double letterLine = QFontMetricsF(letterFont, &printer).height() * 1440.0 / printer.resolution();
    // Large pictures would push the lower panels off the paper: the whole page is then scaled down.
    const QRectF page = printer.pageRect(QPrinter::Point);
    // Across: two canvases and 500 twips at each side. Down: the lower edge of the second row's
    // pictures or the top of its captions, whichever is lower, plus two title lines of room.
    const double needWidth = 500 + 2 * w + 500, needHeight = std::max(2500 + 2 * h, a + 1850 + letterLine + 2 * h) + 2 * a;
    // A point is 20 twips. A page 595 points wide has 11900; if 14000 are needed the factor is
    // 0.85. The 1.0 keeps small pictures from being enlarged.
    const double fit = std::min({ 1.0, page.width() * 20 / needWidth, page.height() * 20 / needHeight });
    // The title is already drawn and keeps its size; all that follows is scaled.
    painter.scale(fit, fit);
    struct Piece {
        double x;
        int32_t colour;
        QString text;
    };
    // Draws a pair onto the canvas and prints the side letter, the canvas and the caption.
    const auto panel = [&](int first, int second, double letterX, double letterY, double pictureY, double captionY, const std::vector<Piece>& pieces) {
        // The four panels share one canvas, so the pair before must be wiped first.
        m_print->Cls();
        for (int v : { first, second }) {
            m_views[static_cast<size_t>(v)]->destinazione = m_print.get();
            m_views[static_cast<size_t>(v)]->Refresh(false, true);
        }
        painter.setFont(letterFont);
        painter.setPen(Qt::black);
        // drawText places the baseline, while the given heights are the top of the text, hence the
        // ascent.
        painter.drawText(QPointF(Dots(printer, letterX), Dots(printer, letterY) + QFontMetricsF(letterFont, &printer).ascent()), TextTable::Text(179));
        painter.drawImage(QRectF(Dots(printer, letterX), Dots(printer, pictureY), Dots(printer, w), Dots(printer, h)), m_print->Picture());
        painter.setFont(captionFont);
        for (const Piece& piece : pieces) {
            painter.setPen(Bgr(piece.colour));
            painter.drawText(QPointF(Dots(printer, piece.x), Dots(printer, captionY) + QFontMetricsF(captionFont, &printer).ascent()), piece.text);
        }
    };
    const QString dash = QStringLiteral(" - ");
    // Top of the first row's captions; the second row is counted from it. With a 200 and h 5000
    // the upper pictures reach from 1000 to 6000 and the captions start at 6400.
    const double hLine = a + 1200 + h;
    panel(kFinalUpper, kInitialUpper, 500, a + 250, 1000, hLine,
        { { 500, kSuperGreen, TextTable::Text(171) }, { 2130, kSuperRed, dash }, { 2280, 0, TextTable::Text(172) } });
    panel(kFinalLower, kInitialLower, 500, hLine + 650, 2500 + h, hLine + 650 + letterLine + h,
        { { 500, kSuperCyan, TextTable::Text(173) }, { 2070, kSuperRed, dash }, { 2230, kSuperBlue, TextTable::Text(174) } });
    const double k = a + 1200 + h;
    // The right column begins at 500 + w, exactly where the left canvases end. It pairs the two
    // initial arches above and the two final ones below, while the left column compares final with
    // initial for each arch.
    panel(kInitialUpper, kInitialLower, 500 + w, a + 250, 1000, k,
        { { 500 + w, 0, TextTable::Text(172) }, { 500 + w + 1670, kSuperRed, dash }, { 500 + w + 1820, kSuperBlue, TextTable::Text(174) } });
    panel(kFinalUpper, kFinalLower, 500 + w, k + 650, 2500 + h, k + 650 + letterLine + h,
        { { 500 + w, kSuperGreen, TextTable::Text(171) }, { 500 + w + 1600, kSuperRed, dash }, { 500 + w + 1750, kSuperCyan, TextTable::Text(173) } });
    // The painter has to end first, since that finishes the job; only then can the printer's state
    // tell whether it failed.
    if (painter.end() && printer.printerState() != QPrinter::Error)
        return true;
    failure = Older::PrinterSetup::StartFailure(printer);
    return false;
}

} // namespace ByxOld
