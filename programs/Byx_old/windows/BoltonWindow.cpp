/*
 * Shows the anterior and the total Bolton index in a modal dialog and prints the same figures. The
 * constructor computes both results from the width sums and fills the labels and suggestion texts.
 * Printing reads those labels and texts back instead of computing again, so paper and screen
 * agree. The suggestion text is held with CR LF line ends, which the print routine splits on and
 * the screen fields get replaced.
 */
#include "programs/Byx_old/windows/BoltonWindow.h"

#include "programs/Byx_old/case/TextTable.h"
#include "programs/Byx_old/windows/PrintTarget.h"
#include "programs/older/PrinterSetup.h"
#include "programs/older/BoltonIndex.h"
#include "programs/older/NumberText.h"

#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/Log.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace ByxOld {

namespace {

// Suggestion joins its lines with this and PrintOn splits on it, so both have to use the same
// constant.
const QString kBoltonCrLf = QStringLiteral("\r\n");

} // namespace

QString BoltonWindow::OneDecimal(double value)
{
    return Older::NumberText::Fixed(value, 1);
}

QString BoltonWindow::Suggestion(double upper, double lower, double norm)
{
    const Older::BoltonResult r = Older::Bolton(upper, lower, norm);
    if (!r.valid)
        return QString();
    // A change of nothing reads as a decrease.
    return TextTable::Text(157) + kBoltonCrLf + TextTable::Text(r.upperChange > 0 ? 154 : 156) + QLatin1Char(' ')
        + OneDecimal(std::fabs(r.upperChange)) + QStringLiteral(" mm.") + kBoltonCrLf + TextTable::Text(r.lowerChange > 0 ? 153 : 155)
        + QLatin1Char(' ') + OneDecimal(std::fabs(r.lowerChange)) + QStringLiteral(" mm.");
}

// The window flags leave a title bar without a close button, so OK is the visible way out.
BoltonWindow::BoltonWindow(const ArchPlacement::WidthSums& sums, const QString& handOver, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_sums(sums)
    , m_handOver(handOver)
{
    setObjectName(QStringLiteral("frmBolton"));
    setWindowTitle(TextTable::Text(146));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* blocks = new QHBoxLayout;
    layout->addLayout(blocks);
    // Block 0 the anterior teeth (values 0, 1, 2), block 1 all of them (values 5, 4, 3).
    const int valueOf[2][3] = { { 0, 1, 2 }, { 5, 4, 3 } };
    const int captionOf[2][3] = { { 0, 1, 2 }, { 5, 4, 3 } };
    // Indexed by caption number, not by row, so the second half is reversed too: captions 0 and 5
    // both get text 149, and each caption stays beside its own value.
    const int captionText[6] = { 149, 150, 151, 151, 150, 149 };
    for (int block = 0; block < 2; ++block) {
        auto* frame = new QGroupBox(TextTable::Text(block == 0 ? 147 : 148), this);
        frame->setObjectName(QStringLiteral("Frame1_%1").arg(block));
        auto* grid = new QGridLayout(frame);
        for (int row = 0; row < 3; ++row) {
            const int c = captionOf[block][row], v = valueOf[block][row];
            m_captions[c] = new QLabel(TextTable::Text(captionText[c]), frame);
            m_captions[c]->setObjectName(QStringLiteral("Label1_%1").arg(c));
            m_values[v] = new QLabel(frame);
            m_values[v]->setObjectName(QStringLiteral("Label2_%1").arg(v));
            grid->addWidget(m_captions[c], row, 0);
            grid->addWidget(m_values[v], row, 1);
        }
        m_suggestionTitles[block] = new QLabel(TextTable::Text(152), frame);
        m_suggestionTitles[block]->setObjectName(QStringLiteral("Label3_%1").arg(block));
        grid->addWidget(m_suggestionTitles[block], 3, 0, 1, 2);
        m_suggestions[block] = new QPlainTextEdit(frame);
        m_suggestions[block]->setObjectName(QStringLiteral("Text1_%1").arg(block));
        m_suggestions[block]->setReadOnly(true);
        // Lets eventFilter see when the field receives the focus; read-only alone would still let
        // it keep the focus.
        m_suggestions[block]->installEventFilter(this);
        grid->addWidget(m_suggestions[block], 4, 0, 1, 2);
        blocks->addWidget(frame);
    }
    auto* buttons = new QHBoxLayout;
    m_print = new QPushButton(TextTable::Text(59), this);
    m_print->setObjectName(QStringLiteral("Command2"));
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("Command1"));
    buttons->addStretch();
    buttons->addWidget(m_print);
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);
    connect(m_print, &QPushButton::clicked, this, [this]() { PrintBolton(); });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    // Each index is judged against its own norm, the same one that is passed to Suggestion below;
    // the two must stay paired.
    const Older::BoltonResult anterior = Older::Bolton(sums.upperAnterior, sums.lowerAnterior, Older::kBoltonAnteriorNorm);
    const Older::BoltonResult total = Older::Bolton(sums.upperTotal, sums.lowerTotal, Older::kBoltonTotalNorm);
    // Without an upper sum there is no index to show.
    m_values[0]->setText(anterior.valid ? OneDecimal(anterior.index) : QStringLiteral("-"));
    m_values[1]->setText(OneDecimal(sums.upperAnterior));
    m_values[2]->setText(OneDecimal(sums.lowerAnterior));
    m_values[5]->setText(total.valid ? OneDecimal(total.index) : QStringLiteral("-"));
    m_values[4]->setText(OneDecimal(sums.upperTotal));
    m_values[3]->setText(OneDecimal(sums.lowerTotal));
    m_suggestionText[0] = Suggestion(sums.upperAnterior, sums.lowerAnterior, Older::kBoltonAnteriorNorm);
    m_suggestionText[1] = Suggestion(sums.upperTotal, sums.lowerTotal, Older::kBoltonTotalNorm);
    // replace works in place, so it is applied to a copy. Changing m_suggestionText itself would
    // leave PrintOn no CR LF to split on, and the suggestion would be drawn as a single line.
    for (int block = 0; block < 2; ++block)
        m_suggestions[block]->setPlainText(QString(m_suggestionText[block]).replace(kBoltonCrLf, QStringLiteral("\n")));
}

BoltonWindow::~BoltonWindow() = default;

// Moves the focus but does not swallow the event, which still goes to the base class.
bool BoltonWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The suggestions are read, never edited: the focus goes on to OK.
    if (event->type() == QEvent::FocusIn && (watched == m_suggestions[0] || watched == m_suggestions[1]))
        m_ok->setFocus();
    return QDialog::eventFilter(watched, event);
}

// A failure is both logged and shown to the user, with the reason that PrintOn put into the
// string.
bool BoltonWindow::PrintBolton()
{
    QString failure;
    if (PrintOn(MakePrinter(TextTable::Text(146)), failure))
        return true;
    Zelk::Utils::Log("Byx_old: the Bolton indices could not be printed: %s", qPrintable(failure));
    Zelk::Components::UserDialogs::Current().ShowWarning(this, TextTable::Text(146), PrintFailedText(failure));
    return false;
}

// Writes about thirty lines down one page with a running y, and reports success only after the
// painter has closed the job.
bool BoltonWindow::PrintOn(QPrinter& printer, QString& failure)
{
    QPainter painter;
    if (!Older::PrinterSetup::Begin(painter, printer, &failure))
        return false;
    QFont plain(QStringLiteral("Arial"), 10);
    QFont bold = plain;
    bold.setBold(true);
    // An inch has 25.4 mm, so a 300 dpi printer has about 11.81 dots per mm and the value column
    // starts near dot 591. Working in millimetres keeps the column in place at any resolution.
    const double dotsPerMm = printer.resolution() / 25.4;
    const double valueX = 50 * dotsPerMm;
    double y = 0;
    const auto line = [&](const QString& label, const QString& value, bool strong) {
        painter.setFont(strong ? bold : plain);
        // Measured against the printer, since screen metrics would give line heights in the wrong
        // unit.
        const QFontMetricsF metrics(painter.font(), &printer);
        // drawText takes the baseline, so y goes down by the ascent before drawing and by the rest
        // of the line height afterwards.
        y += metrics.ascent();
        painter.drawText(QPointF(0, y), label);
        if (!value.isNull())
            painter.drawText(QPointF(valueX, y), value);
        y += metrics.descent() + metrics.leading();
    };
    // Draws lines without text, so a gap is exactly as high as a plain line.
    const auto empty = [&](int count) {
        for (int i = 0; i < count; ++i)
            line(QString(), QString(), false);
    };
    // Splitting an empty string would still yield one empty piece and thus a blank line; the early
    // return prevents that.
    const auto text = [&](const QString& lines) {
        if (lines.isEmpty())
            return;
        for (const QString& l : lines.split(kBoltonCrLf))
            line(l, QString(), false);
    };
    empty(2);
    line(PatientHeader(m_handOver), QString(), false);
    line(TextTable::Text(146), QString(), false);
    empty(2);
    for (int block = 0; block < 2; ++block) {
        // Has to match the numbering in the constructor, because the captions here go by row, 149
        // to 151, while the values come from the labels.
        const int values[2][3] = { { 0, 1, 2 }, { 5, 4, 3 } };
        line(TextTable::Text(block == 0 ? 147 : 148), QString(), true);
        empty(1);
        for (int row = 0; row < 3; ++row)
            line(TextTable::Text(149 + row), m_values[values[block][row]]->text(), false);
        empty(1);
        line(m_suggestionTitles[0]->text(), QString(), true);
        empty(1);
        text(m_suggestionText[block]);
        if (block == 0)
            empty(2);
    }
    // Ending the painter sends the rest of the job, and an error may show only then, so the
    // printer state is checked after end.
    if (painter.end() && printer.printerState() != QPrinter::Error)
        return true;
    failure = Older::PrinterSetup::StartFailure(printer);
    return false;
}

} // namespace ByxOld
