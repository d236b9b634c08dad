/*
 * Shows a fixed set of measurement rows, each with a description, a read-only value and a delete
 * button, and keeps them in step with the measurement data. Fill brings the data into the boxes,
 * and the event filter takes focus changes and typed descriptions back. The current row is shared
 * through misuraCorrente in the record: Set_MisurazioneAttiva writes it and ShowCurrentValue reads
 * it.
 */
#include "programs/Byx/FreeMeasurePanel.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace Byx {

namespace {

// The distance from one row to the next; the boxes are 2 pixels lower, which leaves the gap
// between them.
constexpr int kPanelRowHeight = 22;
constexpr int kDescriptionLength = 20;
constexpr int kTitleHeight = 20;
// The current row.
const QColor kCurrentRow(255, 255, 192);

void PaintRowBox(QLineEdit* box, const QColor& colour)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    box->setPalette(palette);
}

// A length of zero is shown as an empty box.
QString LengthText(float mm) { return mm != 0.f ? QString::number(double(mm), 'f', 1) : QString(); }

} // namespace

FreeMeasurePanel::FreeMeasurePanel(std::array<MeasureRecord, kRows>& rows, ProjectRecord& record, QWidget* parent)
    : QWidget(parent)
    , m_data(rows)
    , m_record(record)
{
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("lblTitolo0"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    for (int i = 0; i < kRows; ++i) {
        Row& row = m_rows[std::size_t(i)];
        row.des = new QLineEdit(this);
        row.des->setObjectName(QStringLiteral("txtMisuraDes%1").arg(i));
        row.des->setMaxLength(kDescriptionLength);
        row.value = new QLineEdit(this);
        row.value->setObjectName(QStringLiteral("txtMisura%1").arg(i));
        row.value->setReadOnly(true);
        row.value->setAlignment(Qt::AlignRight);
        row.remove = new QToolButton(this);
        row.remove->setObjectName(QStringLiteral("imgDelete%1").arg(i));
        row.remove->setText(QStringLiteral("x"));
        row.remove->setAutoRaise(true);
        // Both boxes of a row report to this panel, so focus in either one makes the row current.
        for (QLineEdit* box : {row.des, row.value}) {
            box->installEventFilter(this);
            PaintRowBox(box, Qt::white);
        }
        // The row number is captured by value, so each button keeps its own.
        connect(row.remove, &QToolButton::clicked, this, [this, i] { DeleteRow(i); });
    }
}

void FreeMeasurePanel::SetTitle(const QString& title) { m_title->setText(title); }

// Has to agree with the top margin, title and row steps that resizeEvent lays out.
int FreeMeasurePanel::RowsHeight() const { return 4 + kTitleHeight + kRows * kPanelRowHeight; }

// Replaces what the boxes show, including a description still being typed, which reaches the data
// only when its box loses the focus.
void FreeMeasurePanel::Fill()
{
    for (int i = 0; i < kRows; ++i) {
        m_rows[std::size_t(i)].des->setText(m_data[std::size_t(i)].des);
        m_rows[std::size_t(i)].value->setText(LengthText(m_data[std::size_t(i)].mis));
    }
}

void FreeMeasurePanel::Set_MisurazioneAttiva(int row)
{
    if (row < 0 || row >= kRows)
        return;
    // All rows are cleared first, so no earlier current row has to be known. A row out of range
    // has already returned and changes neither the colours nor the record.
    for (const Row& r : m_rows) {
        PaintRowBox(r.des, Qt::white);
        PaintRowBox(r.value, Qt::white);
    }
    m_record.misuraCorrente = int16_t(row);
    PaintRowBox(m_rows[std::size_t(row)].des, kCurrentRow);
    PaintRowBox(m_rows[std::size_t(row)].value, kCurrentRow);
}

void FreeMeasurePanel::ShowCurrentValue()
{
    const int row = m_record.misuraCorrente;
    if (row < 0 || row >= kRows)
        return;
    // Unlike Fill, this prints a zero too, as 0.0.
    m_rows[std::size_t(row)].value->setText(QString::number(double(m_data[std::size_t(row)].mis), 'f', 1));
}

// The index is used unchecked, so it must be a valid row. The description box is emptied along
// with the data, so losing the focus later stores an empty text and not the old one.
void FreeMeasurePanel::DeleteRow(int row)
{
    Row& r = m_rows[std::size_t(row)];
    r.des->clear();
    r.value->clear();
    // The measured points and the view stay with the record.
    MeasureRecord& m = m_data[std::size_t(row)];
    m.des.clear();
    m.mis = 0.f;
    r.des->setFocus(Qt::OtherFocusReason);
    // The box may have held the focus already: the row becomes the current one all the same.
    Set_MisurazioneAttiva(row);
}

// Sets description only when the box belongs to a row; otherwise it returns -1 and leaves it
// alone.
int FreeMeasurePanel::RowOf(QObject* box, bool& description) const
{
    for (int i = 0; i < kRows; ++i) {
        if (box == m_rows[std::size_t(i)].des || box == m_rows[std::size_t(i)].value) {
            description = box == m_rows[std::size_t(i)].des;
            return i;
        }
    }
    return -1;
}

bool FreeMeasurePanel::eventFilter(QObject* watched, QEvent* event)
{
    bool description = false;
    const int row = RowOf(watched, description);
    if (row >= 0) {
        switch (event->type()) {
        case QEvent::KeyPress:
            m_record.modificato = true;
            break;
        case QEvent::FocusIn:
            Set_MisurazioneAttiva(row);
            if (description)
                emit DescriptionFocused(row);
            break;
        case QEvent::FocusOut:
            // The typed text is taken over when the box is left; until then the data holds the old
            // description.
            if (description)
                m_data[std::size_t(row)].des = m_rows[std::size_t(row)].des->text();
            break;
        default:
            break;
        }
    }
    // The event is passed on after the bookkeeping, so the boxes still handle keys and focus
    // themselves.
    return QWidget::eventFilter(watched, event);
}

void FreeMeasurePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    int y = 4;
    m_title->setGeometry(4, y, w - 8, 18);
    y += kTitleHeight;
    const int valueWidth = 48;
    const int removeWidth = 20;
    for (const Row& row : m_rows) {
        // The description gets the width that the other two leave, but at least 20. At a width of
        // 200 it runs from 4 to 124, the value from 126 to 174 and the button from 176 to 196.
        row.des->setGeometry(4, y, std::max(20, w - 8 - valueWidth - removeWidth - 4), kPanelRowHeight - 2);
        row.value->setGeometry(w - 4 - removeWidth - 2 - valueWidth, y, valueWidth, kPanelRowHeight - 2);
        row.remove->setGeometry(w - 4 - removeWidth, y, removeWidth, kPanelRowHeight - 2);
        y += kPanelRowHeight;
    }
}

} // namespace Byx
