/*
 * Shows one tooth enlarged and lets the user code its surfaces. The wizard sets the tooth with
 * SetTooth, which also picks the shape, and then fills the codes with SetTexts. Mouse, keys and
 * menu act on the selected surface and change only the widget's own texts; calling the wizard's
 * ChangeTooth with the current tooth then carries them to the record. Painting, hit testing and
 * code placement all depend on the tooth kind, and without a valid kind there are no surfaces to
 * hit or draw.
 */
#include "zelk/components/tabs/russiancard/russiantooth/RusianTooth.h"

#include "zelk/components/tabs/russiancard/russiantooth/RussianToothChart.h"
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizard.h"

#include <QDebug>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include <cmath>

namespace Zelk::Components {

namespace {

// Shared by all cells of the process. While it is null, the menu is run with exec.
RusianTooth::MenuRunner g_menuRunner = nullptr;

// The codes in menu order; a key code of 0 has no key.
struct Code {
    // The first character of the entry is the code that gets stored, so a new entry has to begin
    // with its code letter.
    const char* entry;
    int key;
};
// The key values are the Unicode numbers of the capital Cyrillic letters, which Qt reports as
// key() for those keys. The root has no key and can be set only from the menu.
const Code kCodes[] = { { "С - кариес в стадии пятна", 0x0421 }, { "К - кариозная полость", 0x041A },
    { "П - пломба", 0x041F }, { "Г - гипоплазия", 0x0413 }, { "Ф - флюороз", 0x0424 }, { "R - корень", 0 } };

// Index of a kind's first outline in m_surfaceOutlines: kind 2 follows the 4 regions of kind 1,
// kind 3 starts at 4 + 5 = 9. Entry 0 is only there so that the kind can be the index.
constexpr int kFirstRegion[4] = { 0, 0, 4, 9 };

} // namespace

void RusianTooth::SetMenuRunner(MenuRunner runner) { g_menuRunner = runner; }

RusianTooth::RusianTooth(int kind, QWidget* picture, QWidget* parent)
    : QWidget(parent)
    , m_picture(picture)
    , m_toothKind(kind)
    , m_menu(new QMenu)
{
    setObjectName(QStringLiteral("RussianTooth"));
    // Equal minimum and maximum fix the size at 100 x 100. This has to come before BuildOutlines,
    // which reads width() and height().
    setMinimumSize(100, 100);
    setMaximumSize(100, 100);
    for (const Code& code : kCodes)
        m_menu->addAction(QString::fromUtf8(code.entry));
    connect(m_menu, &QMenu::triggered, this, &RusianTooth::ActionTriggered);
    BuildOutlines();
}

// The menu is created without a parent, so no other object deletes it.
RusianTooth::~RusianTooth() { delete m_menu; }

void RusianTooth::BuildOutlines()
{
    const double w = width();
    const double h = height();
    // Coordinates are cut to whole pixels exactly as in paintEvent, so the regions coincide with
    // the drawn lines. At 100 x 100 the thirds fall on 33 and 66 and the outer corners on 1 and
    // 99.
    const auto at = [](double x, double y) { return QPointF(int(x), int(y)); };
    const QPointF TL = at(1, 1), BL = at(1, h - 1), TR = at(w - 1, 1), BR = at(w - 1, h - 1);
    const QPointF A = at(w / 3, h * 0.5), B = at(w * 2 / 3, h * 0.5);
    const QPointF P = at(w / 3, h / 3), Q = at(w * 2 / 3, h / 3);
    const QPointF R = at(w / 3, h * 2 / 3), S = at(w * 2 / 3, h * 2 / 3);
    const QPointF G = at(w * 0.5, h / 3), H = at(w * 0.5, h * 2 / 3);
    // The order has to agree with kFirstRegion and with the surface numbers, since surface n of a
    // kind is its nth polygon here.
    m_surfaceOutlines = {
        // Kind 1: left, top, right, bottom.
        QPolygonF({ TL, A, BL }), QPolygonF({ TL, A, B, TR }), QPolygonF({ TR, B, BR }), QPolygonF({ BL, A, B, BR }),
        // Kind 2: left, top, right, bottom, centre.
        QPolygonF({ TL, P, R, BL }), QPolygonF({ TL, P, Q, TR }), QPolygonF({ TR, Q, S, BR }),
        QPolygonF({ BL, R, S, BR }), QPolygonF({ Q, S, R, P }),
        // Kind 3: left, top, right, bottom, centre left, centre right.
        QPolygonF({ TL, P, R, BL }), QPolygonF({ TL, P, Q, TR }), QPolygonF({ TR, Q, S, BR }),
        QPolygonF({ BL, R, S, BR }), QPolygonF({ P, R, H, G }), QPolygonF({ Q, S, H, G }) };
}

// Kinds 1, 2 and 3 have 4, 5 and 6 surfaces. Any other kind, such as -1, gives 0, which the
// callers take as no tooth.
int RusianTooth::SurfaceCount() const { return m_toothKind >= 1 && m_toothKind <= 3 ? m_toothKind + 3 : 0; }

const QPolygonF* RusianTooth::Regions(int& count) const
{
    count = SurfaceCount();
    // The zero count is tested before the lookup, so a kind of -1 is not used as an index. Kind 2
    // yields element 4 and a count of 5.
    return count ? &m_surfaceOutlines[std::size_t(kFirstRegion[m_toothKind])] : nullptr;
}

QPoint RusianTooth::GetCodeAnchor(int surface) const
{
    int count = 0;
    const QPolygonF* regions = Regions(count);
    if (!regions || surface < 1 || surface > count)
        return QPoint();
    // The mean of the region's corners, halves rounded up.
    const QPolygonF& region = regions[surface - 1];
    double x = 0, y = 0;
    for (const QPointF& corner : region) {
        x += corner.x();
        y += corner.y();
    }
    // For the left surface of kind 1 the corners are (1, 1), (33, 50) and (1, 99): 35 / 3 = 11.67
    // becomes 12 and 150 / 3 is 50, so the code goes to (12, 50).
    return QPoint(int(std::floor(x / region.size() + 0.5)), int(std::floor(y / region.size() + 0.5)));
}

void RusianTooth::SetTooth(int fdi)
{
    // The shift happens even if fdi is the tooth already shown. Both numbers are then equal, which
    // is how ChangeTooth comes to write an edit back to the same tooth.
    m_previousTooth = m_currentTooth;
    m_currentTooth = fdi;
    // The inverse of SurfaceCount: 5 surfaces give kind 2. A number without surfaces leaves the
    // shape as it was.
    if (const int surfaces = RussianToothChart::SurfaceCount(fdi))
        m_toothKind = surfaces - 3;
    // The selection returns to surface 1 only for a different tooth, so coding a surface, which
    // passes through here again, keeps it selected.
    if (fdi != m_previousTooth)
        m_selectedSurface = 1;
    repaint();
}

void RusianTooth::SetTexts(
    std::wstring s1, std::wstring s2, std::wstring s3, std::wstring s4, std::wstring s5, std::wstring s6)
{
    // All six slots are replaced and nothing is repainted; the caller does that.
    m_surfaceTexts = { std::move(s1), std::move(s2), std::move(s3), std::move(s4), std::move(s5), std::move(s6) };
}

void RusianTooth::SetSelectedText(const std::wstring& text)
{
    // With nothing selected the index is 0 or -1, and the text is dropped.
    if (m_selectedSurface >= 1 && m_selectedSurface <= 6)
        m_surfaceTexts[std::size_t(m_selectedSurface - 1)] = text;
}

void RusianTooth::SelectPreviousSurface()
{
    --m_selectedSurface;
    // Wraps from surface 1 to the last one. From -1, nothing selected, it also lands on the last
    // surface.
    if (m_selectedSurface <= 0 && SurfaceCount())
        m_selectedSurface = SurfaceCount();
}

void RusianTooth::SelectNextSurface()
{
    ++m_selectedSurface;
    if (SurfaceCount() && m_selectedSurface > SurfaceCount())
        m_selectedSurface = 1;
}

// Computes the same points as BuildOutlines, so a change of shape has to be made in both. Without
// a tooth only the outer frame is drawn.
void RusianTooth::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const double w = width();
    const double h = height();
    const auto at = [](double x, double y) { return QPoint(int(x), int(y)); };
    const QPoint TL = at(1, 1), BL = at(1, h - 1), TR = at(w - 1, 1), BR = at(w - 1, h - 1);
    const QPoint A = at(w / 3, h * 0.5), B = at(w * 2 / 3, h * 0.5);
    const QPoint P = at(w / 3, h / 3), Q = at(w * 2 / 3, h / 3);
    const QPoint R = at(w / 3, h * 2 / 3), S = at(w * 2 / 3, h * 2 / 3);
    const QPoint G = at(w * 0.5, h / 3), H = at(w * 0.5, h * 2 / 3);
    painter.drawLine(TL, BL);
    painter.drawLine(TL, TR);
    painter.drawLine(BL, BR);
    painter.drawLine(TR, BR);
    if (m_toothKind == 1) {
        for (const auto& line : { std::pair(A, B), std::pair(A, TL), std::pair(A, BL), std::pair(B, TR), std::pair(B, BR) })
            painter.drawLine(line.first, line.second);
    } else if (m_toothKind == 2 || m_toothKind == 3) {
        for (const auto& line : { std::pair(P, R), std::pair(P, Q), std::pair(R, S), std::pair(Q, S), std::pair(P, TL),
                 std::pair(Q, TR), std::pair(R, BL), std::pair(S, BR) })
            painter.drawLine(line.first, line.second);
        if (m_toothKind == 3)
            painter.drawLine(G, H);
    }
    int count = 0;
    const QPolygonF* regions = Regions(count);
    if (!regions)
        return;
    for (int surface = 1; surface <= count; ++surface) {
        const std::wstring& text = m_surfaceTexts[std::size_t(surface - 1)];
        if (!text.empty())
            painter.drawText(GetCodeAnchor(surface), QString::fromStdWString(text));
    }
    // Drawn last so that the thick frame lies over the lines and codes. A selection of -1 or 0
    // draws no frame.
    if (m_selectedSurface >= 1 && m_selectedSurface <= count) {
        painter.setPen(QPen(QColor("red"), 5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(regions[m_selectedSurface - 1]);
    }
}

void RusianTooth::mousePressEvent(QMouseEvent* event)
{
    BuildOutlines();
    int count = 0;
    if (const QPolygonF* regions = Regions(count)) {
        // Bottom before right, and the centre right before the centre left, as the form tests them.
        static const int kOrder[4][6] = { {}, { 1, 2, 4, 3 }, { 1, 2, 4, 3, 5 }, { 1, 2, 4, 3, 6, 5 } };
        // Cleared before the search, so a click that hits no region leaves nothing selected.
        // Neighbouring regions share edges, and on such a point the first hit in kOrder wins.
        m_selectedSurface = -1;
        for (int i = 0; i < count; ++i) {
            const int surface = kOrder[m_toothKind][i];
            if (regions[surface - 1].containsPoint(event->pos(), Qt::OddEvenFill)) {
                m_selectedSurface = surface;
                break;
            }
        }
    }
    repaint();
    // The menu opens only over a surface that was hit; its choice applies to the one just
    // selected.
    if (event->button() == Qt::RightButton && m_selectedSurface > 0) {
        const QPoint at = mapToGlobal(event->pos());
        if (g_menuRunner) {
            m_menu->move(at);
            g_menuRunner(m_menu);
        } else {
            m_menu->exec(at);
        }
    }
    if (m_picture)
        m_picture->setFocus(Qt::OtherFocusReason);
}

void RusianTooth::ActionTriggered(QAction* pAction)
{
    // Only the first character is kept: "П - пломба" stores "П". The text has to be set before
    // ChangeTooth, which copies it to the record and reloads the cell from there.
    if (m_selectedSurface >= 1 && m_selectedSurface <= 6 && pAction && !pAction->text().isEmpty())
        m_surfaceTexts[std::size_t(m_selectedSurface - 1)] = pAction->text().left(1).toStdWString();
    if (m_wizard)
        m_wizard->ChangeTooth(m_currentTooth);
    if (m_picture) {
        m_picture->setFocus(Qt::OtherFocusReason);
        m_picture->repaint();
    }
    repaint();
}

void RusianTooth::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Left) {
        SelectPreviousSurface();
    } else if (key == Qt::Key_Right) {
        SelectNextSurface();
    } else if (key == Qt::Key_Return) {
        // The way back from the cell: the selection goes and the arrow keys move between teeth
        // again.
        m_selectedSurface = -1;
        if (m_picture)
            m_picture->setFocus(Qt::OtherFocusReason);
    } else {
        for (const Code& code : kCodes) {
            // A code without a key is skipped explicitly, so a key event that reports 0 cannot
            // select the root.
            if (code.key != 0 && code.key == key) {
                SetSelectedText(QString::fromUtf8(code.entry).left(1).toStdWString());
                // The code reaches the record at once, not only at the next menu choice.
                if (m_wizard)
                    m_wizard->ChangeTooth(m_currentTooth);
                break;
            }
        }
    }
    qDebug() << "tooth cell key" << key;
    repaint();
    // Accepted for every key, used or not, so none is passed on to the parent widget.
    event->accept();
}

} // namespace Zelk::Components
