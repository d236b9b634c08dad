/*
 * Builds a picture box and a number box for each tooth at the same rectangle, and lets
 * ApplyNotation choose which of the two shows. Both vectors are indexed by quadrant times 8 plus
 * place, whatever order the boxes are created in. The pictures are drawn here in an ink that
 * depends on the background, so a style or palette change leads through changeEvent to a deferred
 * InkPictures. A style change of a number box arrives through eventFilter and ends in
 * RepaintAround, which ApplyNotation also calls after marking the chosen picture.
 */
#include "zelk/components/controls/ToothChart.h"

#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/components/controls/ReadableColour.h"
#include "zelk/components/controls/ToothEdit.h"
#include "zelk/math/ToothCodes.h"

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace Zelk::Components {

namespace {

// The literals 1 and 33 in DrawToothPicture depend on this width: they are the columns one pixel
// inside the edges of 0..34. Change them together.
constexpr int kBoxWidth = 35;
constexpr int kBoxHeight = 15;

// Top-left corners of the boxes, by quadrant and place (1 to 8).
constexpr int kPlaces[4][8][2] = {
    { { 105, 0 }, { 70, 7 }, { 47, 22 }, { 24, 37 }, { 13, 52 }, { 5, 67 }, { 5, 82 }, { 5, 97 } },
    { { 140, 0 }, { 175, 7 }, { 198, 22 }, { 221, 37 }, { 232, 52 }, { 240, 67 }, { 240, 82 }, { 240, 97 } },
    { { 140, 216 }, { 175, 209 }, { 198, 194 }, { 221, 179 }, { 232, 164 }, { 240, 149 }, { 240, 134 }, { 240, 119 } },
    { { 105, 216 }, { 70, 209 }, { 47, 194 }, { 24, 179 }, { 13, 164 }, { 5, 149 }, { 5, 134 }, { 5, 119 } },
};

QLabel* Separator(QWidget* parent, int x, int y, int w, int h)
{
    auto* line = new QLabel(parent);
    line->setGeometry(x, y, w, h);
    line->setStyleSheet(QStringLiteral("background-color: rgb(64, 64, 64);"));
    return line;
}

// The keyboard walks the chart round: 18 .. 11, 21 .. 28, 38 .. 31, 41 .. 48.
std::vector<int> FocusOrder()
{
    // In indices the walk is 7..0, 8..15, 23..16, 24..31. Index numbers grow away from the
    // midline, so one quadrant of each arch has to be walked backwards.
    std::vector<int> order;
    for (int i = 7; i >= 0; --i)
        order.push_back(i);
    for (int i = 8; i < 16; ++i)
        order.push_back(i);
    for (int i = 23; i >= 16; --i)
        order.push_back(i);
    for (int i = 24; i < 32; ++i)
        order.push_back(i);
    return order;
}

} // namespace

ToothChart::ToothChart(QWidget* parent)
    : QWidget(parent)
    , m_caption(new QLabel(this))
    , m_currentTooth(new QLabel(this))
    , m_pictures(kTeeth, nullptr)
    , m_numbers(kTeeth, nullptr)
{
    // The lowest boxes start at y = 216 and are 15 high, so they end exactly at the chart's height
    // of 231.
    setFixedSize(280, 231);
    m_caption->setGeometry(0, 100, 280, 15);
    m_caption->setAlignment(Qt::AlignHCenter);
    m_caption->setStyleSheet(QStringLiteral("font: bold"));
    m_currentTooth->setGeometry(0, 117, 280, 15);
    m_currentTooth->setAlignment(Qt::AlignHCenter);
    m_currentTooth->setStyleSheet(QStringLiteral("font: bold; color: red;"));
    Separator(this, 35, 115, 210, 1);
    Separator(this, 140, 30, 1, 70);
    Separator(this, 140, 130, 1, 70);

    // Pictures first, then the number boxes on top of them; quadrants in the order 1, 2, 4, 3.
    const int quadrants[4] = { 0, 1, 3, 2 };
    for (int q : quadrants)
        for (int place = 0; place < 8; ++place) {
            // Quadrant 3, place 2 gives 3 * 8 + 2 = 26, which is tooth 43. The loop visits the
            // quadrants as 0, 1, 3, 2, so the box is stored by index in the presized vector;
            // appending would swap the two lower quadrants.
            const int index = q * 8 + place;
            // Black is provisional: InkPictures, at the end of the constructor, draws all pictures
            // again to suit the palette.
            auto* picture = new ToothEdit(DrawToothPicture(index, Qt::black), index, this);
            picture->setGeometry(kPlaces[q][place][0], kPlaces[q][place][1], kBoxWidth, kBoxHeight);
            m_pictures[static_cast<std::size_t>(index)] = picture;
        }
    QFont small = font();
    small.setPixelSize(10);
    for (int q : quadrants)
        for (int place = 0; place < 8; ++place) {
            const int index = q * 8 + place;
            auto* number = new MeasurementEdit(QString(), index, this);
            number->setGeometry(kPlaces[q][place][0], kPlaces[q][place][1], kBoxWidth, kBoxHeight);
            number->setReadOnly(true);
            number->setFont(small);
            number->setText(ToothIndexToCode(index));
            m_numbers[static_cast<std::size_t>(index)] = number;
            // Lets the chart's eventFilter see later style sheet changes of this box.
            number->installEventFilter(this);
        }
    const std::vector<int> order = FocusOrder();
    // The modulo pairs the last box of the walk, 48, with the first, 18, so the keyboard order
    // closes into a ring.
    for (std::size_t i = 0; i < order.size(); ++i)
        setTabOrder(m_numbers[static_cast<std::size_t>(order[i])],
            m_numbers[static_cast<std::size_t>(order[(i + 1) % order.size()])]);
    RetranslateUi();
    InkPictures();
}

void ToothChart::InkPictures()
{
    // The ink is taken from the palette at the time of the call, so this has to run again after
    // the palette changes.
    const QColor ink = ReadableColour(Qt::black, palette().color(backgroundRole()));
    for (ToothEdit* picture : m_pictures)
        picture->SetPicture(DrawToothPicture(picture->GetToothIndex(), ink));
}

QString ToothChart::ToothIndexToCode(int toothIndex)
{
    // FdiOfToothIndex answers 0 when the index names no tooth.
    const int fdi = Math::FdiOfToothIndex(toothIndex);
    return fdi == 0 ? QStringLiteral("none") : QString::number(fdi);
}

QImage ToothChart::DrawToothPicture(int toothIndex, const QColor& ink)
{
    QImage picture(kBoxWidth, kBoxHeight, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // An index outside the teeth gives a fully transparent picture of the normal size, not a null
    // image.
    if (!Math::IsToothIndex(toothIndex))
        return picture;
    QPainter painter(&picture);
    painter.setPen(ink);
    QFont digit = painter.font();
    digit.setPixelSize(11);
    painter.setFont(digit);
    painter.drawText(QRect(0, 0, kBoxWidth, kBoxHeight), Qt::AlignCenter,
        QString::number(Math::PalmerPlaceOfToothIndex(toothIndex)));
    // Quadrants 0 and 1 are the upper arch, 0 and 3 the chart's left half. The horizontal line
    // lies on the edge facing the other arch and the vertical one on the edge facing the midline:
    // index 26 is in quadrant 3, so its lines are at y = 0 and x = 33.
    const int quadrant = toothIndex / 8;
    const bool upper = quadrant < 2;
    const bool rightSide = quadrant == 0 || quadrant == 3;
    const int y = upper ? kBoxHeight - 1 : 0;
    painter.drawLine(1, y, 33, y);
    const int x = rightSide ? 33 : 1;
    painter.drawLine(x, 0, x, kBoxHeight - 1);
    return picture;
}

void ToothChart::ApplyNotation(int notation, int currentTooth)
{
    // Exactly one box of each pair is shown, since both occupy the same place.
    const auto showNumbers = [this](bool numbers) {
        for (int i = 0; i < kTeeth; ++i) {
            m_numbers[static_cast<std::size_t>(i)]->setVisible(numbers);
            m_pictures[static_cast<std::size_t>(i)]->setVisible(!numbers);
        }
    };
    switch (static_cast<Math::ToothNotation>(notation)) {
    case Math::ToothNotation::Palmer:
        showNumbers(false);
        for (ToothEdit* picture : m_pictures) {
            // SetSelected only stores the flag, hence the repaint after it. The flag is written
            // for every picture, so the previous choice is cleared, and a currentTooth that
            // matches no index leaves none framed.
            picture->SetSelected(picture->GetToothIndex() == currentTooth);
            RepaintAround(picture);
        }
        break;
    case Math::ToothNotation::Universal:
        showNumbers(true);
        for (int i = 0; i < kTeeth; ++i)
            m_numbers[static_cast<std::size_t>(i)]->setText(QString::number(Math::UniversalOfToothIndex(i)));
        break;
    default:
        // FDI and any value that is neither Palmer nor Universal end here.
        showNumbers(true);
        for (int i = 0; i < kTeeth; ++i)
            m_numbers[static_cast<std::size_t>(i)]->setText(ToothIndexToCode(i));
        break;
    }
}

void ToothChart::RetranslateUi()
{
    // The name always uses the FDI code, even while the box shows a Universal number.
    for (int i = 0; i < kTeeth; ++i)
        m_numbers[static_cast<std::size_t>(i)]->SetName(tr("Tooth %1").arg(ToothIndexToCode(i)));
}

void ToothChart::RepaintAround(QWidget* box)
{
    // At a fractional screen scale a box's frame is drawn into the screen pixels round its edge,
    // which the box's own repaint leaves: a red frame it no longer has would stay in pieces about it.
    // A box at the chart's edge reaches into the pixels of the chart's parent: the parent repaints
    // them, and the chart with them.
    const QRect around = box->geometry().adjusted(-2, -2, 2, 2);
    // The rectangle is in chart coordinates, so pos() shifts it into the parent's. The box at
    // (105, 0) gives a rectangle starting at (103, -2), above the chart, which an update of the
    // chart alone would clip.
    if (QWidget* parent = parentWidget())
        parent->update(around.translated(pos()));
    else
        update(around);
}

bool ToothChart::eventFilter(QObject* watched, QEvent* event)
{
    // The owner gives a number box another look through its style sheet.
    if (event->type() == QEvent::StyleChange)
        if (auto* box = qobject_cast<QWidget*>(watched); box && box->parentWidget() == this)
            RepaintAround(box);
    return QWidget::eventFilter(watched, event);
}

void ToothChart::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    // A new skin: the pictures are drawn again once the chart has its new ground (black lines and
    // digits hardly show on the dark skin's grey).
    if ((event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange) && !m_inkPending) {
        // One skin change can bring both a style and a palette event; the flag folds them into a
        // single redraw.
        m_inkPending = true;
        // A zero timer fires once control is back in the event loop. With the chart as its
        // context, the callback is dropped if the chart is destroyed first. The flag is cleared
        // before drawing so that a later change can queue a new redraw.
        QTimer::singleShot(0, this, [this] {
            m_inkPending = false;
            InkPictures();
        });
    }
    QWidget::changeEvent(event);
}

} // namespace Zelk::Components
