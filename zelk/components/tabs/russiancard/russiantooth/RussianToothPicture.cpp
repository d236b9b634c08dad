/*
 * Draws the whole tooth chart and lets the user choose a tooth with the mouse or the arrow keys. A
 * choice updates the selected tooth and is announced with ChangeTooth; the picture itself does not
 * write to the card. It only reads the surface codes from there when painting, so whoever changes
 * them has to repaint it. Return hands the keyboard to the enlarged tooth cell, which gives it
 * back later.
 */
#include "zelk/components/tabs/russiancard/russiantooth/RussianToothPicture.h"

#include "zelk/components/tabs/russiancard/russiantooth/RusianTooth.h"
#include "zelk/components/tabs/russiancard/russiantooth/RussianToothChart.h"
#include "zelk/studies/RusianData.h"

#include <QKeyEvent>
#include <QPainter>

// Drawn by the build from the chart's geometry.
static void RegisterToothChart() { Q_INIT_RESOURCE(russian_card_pictures); }

namespace Zelk::Components {

namespace Chart = RussianToothChart;

namespace {

// Returns null for a number that is not on the chart, which callers use as the test for no
// selection.
const Chart::Tooth* FindTooth(int fdi)
{
    for (const Chart::Tooth& tooth : Chart::kChart) {
        if (tooth.fdi == fdi)
            return &tooth;
    }
    return nullptr;
}

QRect RectOf(const Chart::Tooth& tooth) { return QRect(tooth.left, tooth.top, tooth.width, tooth.height); }

// The tooth's screen row and its place in it; false for no tooth of the chart.
bool PlaceOf(int fdi, int& row, int& column)
{
    // row and column serve as the loop counters themselves, so they name a place only when the
    // result is true.
    for (row = 0; row < 4; ++row) {
        for (column = 0; column < Chart::kRowLength[row]; ++column) {
            if (Chart::kRows[row][column] == fdi)
                return true;
        }
    }
    return false;
}

// Down the rows on one side of the mouth: quadrants 1, 5, 8, 4 on the right, 2, 6, 7, 3 on the left;
// digits 6 to 8 have no primary teeth and go between the permanent rows directly.
int Vertical(int fdi, bool down)
{
    static const int kRight[4] = { 1, 5, 8, 4 };
    static const int kLeft[4] = { 2, 6, 7, 3 };
    // An FDI number is quadrant and digit: 16 is quadrant 1, digit 6.
    const int quadrant = fdi / 10;
    const int digit = fdi % 10;
    const int* side = nullptr;
    int at = -1;
    for (int i = 0; i < 4; ++i) {
        if (kRight[i] == quadrant) {
            side = kRight;
            at = i;
        } else if (kLeft[i] == quadrant) {
            side = kLeft;
            at = i;
        }
    }
    if (!side)
        return fdi;
    // Going up adds 4 - step, which steps backwards without a negative index. Quadrants where the
    // digit has no surfaces are skipped: 16 down tries 56 and 86 and ends at 46, while 11 goes to
    // 51. Step 4 is the tooth's own quadrant, so the search comes back to the start if no other
    // fits.
    for (int step = 1; step <= 4; ++step) {
        const int next = side[(at + (down ? step : 4 - step)) % 4];
        if (Chart::SurfaceCount(next * 10 + digit))
            return next * 10 + digit;
    }
    return fdi;
}

} // namespace

RussianToothPicture::RussianToothPicture(Studies::RusianData* card, QWidget* parent)
    : QWidget(parent)
    , m_card(card)
{
    // The resource has to be registered before m_image.load looks it up.
    RegisterToothChart();
    // Lets the widget take the focus by click and by Tab; without it the arrow keys would not
    // arrive.
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(Chart::kWidth, Chart::kHeight);
    m_image.load(QStringLiteral(":/resources/rusiantooth.png"));
}

RussianToothPicture::~RussianToothPicture() = default;

void RussianToothPicture::MoveLeft()
{
    int row = 0, column = 0;
    // Adding the row length before subtracting 1 keeps the index from going negative: in a row of
    // 16, column 0 gives 15 % 16 = 15, the other end. A tooth not on the chart stays unchanged.
    if (PlaceOf(m_selectedTooth, row, column))
        m_selectedTooth = Chart::kRows[row][(column + Chart::kRowLength[row] - 1) % Chart::kRowLength[row]];
}

void RussianToothPicture::MoveRight()
{
    int row = 0, column = 0;
    // Wraps from the last place of the row to the first.
    if (PlaceOf(m_selectedTooth, row, column))
        m_selectedTooth = Chart::kRows[row][(column + 1) % Chart::kRowLength[row]];
}

void RussianToothPicture::MoveDown()
{
    // Vertical is asked only for a tooth that is on the chart, so without a selection the key does
    // nothing to it.
    if (FindTooth(m_selectedTooth))
        m_selectedTooth = Vertical(m_selectedTooth, true);
}

void RussianToothPicture::MoveUp()
{
    if (FindTooth(m_selectedTooth))
        m_selectedTooth = Vertical(m_selectedTooth, false);
}

void RussianToothPicture::mousePressEvent(QMouseEvent* event)
{
    for (const Chart::Tooth& tooth : Chart::kChart) {
        if (RectOf(tooth).contains(event->pos())) {
            // The wizard's slot runs during the emit and repaints the picture while the old tooth
            // is still selected; the repaint after the loop shows the new frame. A click beside
            // the teeth emits nothing.
            emit ChangeTooth(tooth.fdi);
            m_selectedTooth = tooth.fdi;
            break;
        }
    }
    repaint();
}

void RussianToothPicture::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        MoveLeft();
        // The keys move first and emit afterwards, so the signal carries the new tooth.
        emit ChangeTooth(m_selectedTooth);
        break;
    case Qt::Key_Right:
        MoveRight();
        emit ChangeTooth(m_selectedTooth);
        break;
    case Qt::Key_Up:
        MoveUp();
        emit ChangeTooth(m_selectedTooth);
        break;
    case Qt::Key_Down:
        MoveDown();
        emit ChangeTooth(m_selectedTooth);
        break;
    case Qt::Key_Return:
        if (m_toothCell) {
            // From here the arrow keys move between surfaces, starting at the first, until Return
            // in the cell brings the focus back.
            m_toothCell->setFocus(Qt::OtherFocusReason);
            m_toothCell->SetSelectedSurface(1);
        }
        break;
    default:
        break;
    }
    repaint();
    event->accept();
}

void RussianToothPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // If the image did not load, the frame and the codes are still drawn.
    if (!m_image.isNull())
        painter.drawImage(QPoint(0, 0), m_image);
    // The frame is drawn before the codes, so the letters stay readable on top of it.
    if (const Chart::Tooth* selected = FindTooth(m_selectedTooth)) {
        painter.setPen(QPen(QColor("red"), 5));
        painter.drawRect(RectOf(*selected));
    }
    if (!m_card)
        return;
    painter.setPen(QPen(QColor("red"), 1));
    for (const Chart::Tooth& tooth : Chart::kChart) {
        const std::wstring* codes = m_card->ToothSurfaces(tooth.fdi);
        // A tooth for which the card gives no surfaces is skipped.
        if (!codes)
            continue;
        const int count = Chart::SurfaceCount(tooth.fdi);
        for (int surface = 0; surface < count; ++surface) {
            // The anchors are chart coordinates; they fit because the image is drawn unscaled at
            // (0, 0). Each one marks the left end of the text's baseline, not its centre.
            if (!codes[surface].empty())
                painter.drawText(QPoint(tooth.anchors[surface][0], tooth.anchors[surface][1]),
                    QString::fromStdWString(codes[surface]));
        }
    }
}

} // namespace Zelk::Components
