/*
 * Draws the card's picture pages and turns mouse presses into changes of the record. The base
 * class handles the events: a press goes to the virtual Press, which edits the record, and the
 * repaint that follows asks MarkedBoxes, which reads the record back, where the crosses go. No
 * widget keeps its own copy of the marks, so both overrides must tie a box to the same value. The
 * foot picture differs: its texts sit in child editors and move only through LoadFromCard and
 * SaveToCard.
 */
#include "zelk/components/tabs/russiancard/RussianCardPictures.h"

#include "zelk/studies/RusianData.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPainter>
#include <QTextEdit>

// Drawn by the build.
static void RegisterCardPictures() { Q_INIT_RESOURCE(russian_card_pictures); }

namespace Zelk::Components {

namespace Boxes = RussianCardPictureBoxes;

RussianCardPicture::RussianCardPicture(Studies::RusianData* card, const QString& resource, Boxes::Size minimum,
    int penWidth, QWidget* parent)
    : QWidget(parent)
    , m_card(card)
    , m_penWidth(penWidth)
{
    // Must come before the load, which finds the picture by its resource path. The call goes
    // through a function outside the namespace because Q_INIT_RESOURCE cannot be used inside one;
    // repeating it for each widget does no harm.
    RegisterCardPictures();
    m_image.load(resource);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(minimum.width, minimum.height);
}

RussianCardPicture::~RussianCardPicture() = default;

void RussianCardPicture::mousePressEvent(QMouseEvent* event)
{
    // Without a card a press changes nothing, so the Press overrides may dereference Card()
    // unchecked.
    if (m_card)
        Press(event->pos().x(), event->pos().y());
    repaint();
}

void RussianCardPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Unscaled, so widget pixels are picture pixels and the boxes lie where the artwork has them.
    if (!m_image.isNull())
        painter.drawImage(QPoint(0, 0), m_image);
    // MarkedBoxes overrides dereference the card too, so a widget without one stops at the bare
    // picture.
    if (!m_card)
        return;
    const std::vector<Boxes::Box> marked = MarkedBoxes();
    if (marked.empty())
        return;
    painter.setPen(QPen(QColor("black"), m_penWidth));
    for (const Boxes::Box& box : marked) {
        // The two diagonals of the box make the cross.
        painter.drawLine(box.x1, box.y1, box.x2, box.y2);
        painter.drawLine(box.x2, box.y1, box.x1, box.y2);
    }
}

RussianArcPicture::RussianArcPicture(
    Studies::RusianData* card, QAbstractButton* noFormBox, int reserved, QWidget* parent)
    : RussianCardPicture(card, QStringLiteral(":/resources/rusianmeasurearc.png"), Boxes::kArcSize, 5, parent)
    , m_noFormBox(noFormBox)
    , m_reserved(reserved)
{
}

RussianArcPicture::~RussianArcPicture() = default;

void RussianArcPicture::Press(int x, int y)
{
    Studies::RusianData& card = *Card();
    for (int k = 1; k <= 5; ++k) {
        // Form k sits in row k - 1, upper arch box first, lower arch box second. Pressing the box
        // of the current form clears it: with upperArchForm 3, box 3 gives 0 and box 2 gives 2.
        const Boxes::Box* pair = Boxes::kArcBoxes[k - 1];
        if (pair[0].Contains(x, y))
            card.upperArchForm = card.upperArchForm == k ? 0 : k;
        if (pair[1].Contains(x, y))
            card.lowerArchForm = card.lowerArchForm == k ? 0 : k;
    }
    // A choice not yet made (-1) counts as a form too: any press starts filling the picture.
    if (m_noFormBox && (card.upperArchForm != 0 || card.lowerArchForm != 0))
        m_noFormBox->setChecked(false);
}

std::vector<Boxes::Box> RussianArcPicture::MarkedBoxes() const
{
    std::vector<Boxes::Box> marked;
    const Studies::RusianData& card = *Card();
    // Values outside 1 to 5, such as 0 or the unset -1, match no row and get no cross.
    for (int k = 1; k <= 5; ++k) {
        if (card.upperArchForm == k)
            marked.push_back(Boxes::kArcBoxes[k - 1][0]);
        if (card.lowerArchForm == k)
            marked.push_back(Boxes::kArcBoxes[k - 1][1]);
    }
    return marked;
}

// The flags point into the card itself and boxes is kept as a pointer, so both must stay in place
// while the widget lives; boxes needs at least three entries.
RussianChoiceOfThreePicture::RussianChoiceOfThreePicture(Studies::RusianData* card, const QString& resource,
    Boxes::Size minimum, const Boxes::Box* boxes, std::array<bool*, 3> flags, QWidget* parent)
    : RussianCardPicture(card, resource, minimum, 2, parent)
    , m_boxes(boxes)
    , m_flags(flags)
{
}

RussianChoiceOfThreePicture::~RussianChoiceOfThreePicture() = default;

void RussianChoiceOfThreePicture::Press(int x, int y)
{
    for (int n = 0; n < 3; ++n) {
        if (!m_boxes[n].Contains(x, y))
            continue;
        bool& flag = *m_flags[static_cast<std::size_t>(n)];
        flag = !flag;
        // Only switching a flag on clears the others. From {true, false, false}, pressing the
        // second box gives {false, true, false}, and pressing it again leaves none set.
        if (flag) {
            for (int other = 0; other < 3; ++other) {
                if (other != n)
                    *m_flags[static_cast<std::size_t>(other)] = false;
            }
        }
    }
}

std::vector<Boxes::Box> RussianChoiceOfThreePicture::MarkedBoxes() const
{
    std::vector<Boxes::Box> marked;
    // Shows the flags as they stand; it is Press that keeps them exclusive.
    for (int n = 0; n < 3; ++n) {
        if (*m_flags[static_cast<std::size_t>(n)])
            marked.push_back(m_boxes[n]);
    }
    return marked;
}

namespace {

std::array<bool*, 3> OcclusionFlags(Studies::RusianData* card)
{
    // Member addresses must not be formed through a null card. The null flags are never followed,
    // as the base class skips Press and MarkedBoxes then.
    if (!card)
        return { nullptr, nullptr, nullptr };
    return { &card->occlusionPictureChoice1, &card->occlusionPictureChoice2, &card->occlusionPictureChoice3 };
}

std::array<bool*, 3> GrowthFlags(Studies::RusianData* card)
{
    if (!card)
        return { nullptr, nullptr, nullptr };
    return { &card->growthPictureChoice1, &card->growthPictureChoice2, &card->growthPictureChoice3 };
}

} // namespace

RussianOcclusionPicture::RussianOcclusionPicture(Studies::RusianData* card, QWidget* parent)
    : RussianChoiceOfThreePicture(card, QStringLiteral(":/resources/rusianoccluzion.png"), Boxes::kOcclusionSize,
        Boxes::kOcclusionBoxes, OcclusionFlags(card), parent)
{
}

RussianOcclusionPicture::~RussianOcclusionPicture() = default;

RussianCephalometryPicture::RussianCephalometryPicture(Studies::RusianData* card, QWidget* parent)
    : RussianChoiceOfThreePicture(card, QStringLiteral(":/resources/rusiancephalometry.png"), Boxes::kGrowthSize,
        Boxes::kGrowthBoxes, GrowthFlags(card), parent)
{
}

RussianCephalometryPicture::~RussianCephalometryPicture() = default;

RussianJurnalPicture::RussianJurnalPicture(Studies::RusianData* card, QWidget* parent)
    : RussianCardPicture(card, QStringLiteral(":/resources/russianjurnal.PNG"), Boxes::kDiarySize, 2, parent)
{
}

RussianJurnalPicture::~RussianJurnalPicture() = default;

void RussianJurnalPicture::Press(int x, int y)
{
    for (int mark = 0; mark < Boxes::kDiaryMarks; ++mark) {
        if (Boxes::DiaryBox(mark).Contains(x, y))
            Card()->diaryMarks[static_cast<std::size_t>(mark)] = !Card()->diaryMarks[static_cast<std::size_t>(mark)];
    }
}

std::vector<Boxes::Box> RussianJurnalPicture::MarkedBoxes() const
{
    std::vector<Boxes::Box> marked;
    for (int mark = 0; mark < Boxes::kDiaryMarks; ++mark) {
        if (Card()->diaryMarks[static_cast<std::size_t>(mark)])
            marked.push_back(Boxes::DiaryBox(mark));
    }
    return marked;
}

RussianFootPicture::RussianFootPicture(Studies::RusianData* card, QWidget* parent)
    : RussianCardPicture(card, QStringLiteral(":/resources/russianfoot.PNG"), Boxes::kFootSize, 0, parent)
{
    // Field i takes place i here and posturalValues[i] on load and save, so the three orders must
    // match. The editors are children of this widget, which deletes them.
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const Boxes::Field& place = Boxes::kFootFields[i];
        m_fields[i] = new QTextEdit(this);
        m_fields[i]->setGeometry(place.x, place.y, place.width, place.height);
    }
}

RussianFootPicture::~RussianFootPicture() = default;

void RussianFootPicture::LoadFromCard()
{
    if (!Card())
        return;
    // Plain text: a stored "<b>5</b>" is what the user typed, and comes back so.
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i]->setPlainText(QString::fromStdWString(Card()->posturalValues[i]));
}

void RussianFootPicture::SaveToCard()
{
    if (!Card())
        return;
    // Overwrites all the stored values, so fields neither loaded nor filled in would replace them
    // with empty text.
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        Card()->posturalValues[i] = m_fields[i]->toPlainText().toStdWString();
}

} // namespace Zelk::Components
