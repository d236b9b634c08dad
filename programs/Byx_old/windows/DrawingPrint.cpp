/*
 * Prints the work by drawing the views into an off-screen canvas instead of the window and copying
 * that canvas to the page, followed by an optional page of widths and notes. StampaWorkspace
 * changes shared state for this, namely picture visibility, black and white mode, scroll position
 * and the views' destination. PrintOn does the drawing and reports how it went. The state is put
 * back after PrintOn returns, whether it succeeded or not, so PrintOn may leave early at a failed
 * step.
 */
#include "programs/Byx_old/windows/DrawingPrint.h"

#include "programs/Byx_old/case/TextTable.h"
#include "programs/Byx_old/case/Workspace.h"
#include "programs/Byx_old/model/PictureBox.h"
#include "programs/Byx_old/windows/DrawingArea.h"
#include "programs/Byx_old/windows/MainWindow.h"
#include "programs/Byx_old/windows/PrintTarget.h"
#include "programs/older/PrinterSetup.h"
#include "programs/older/FileLookup.h"

#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/StringUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QTableWidget>

#include <cmath>

namespace ByxOld {

namespace {

// The lines of a text file of the case; none when it does not open.
QStringList DrawingFileLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QStringList lines;
    // Splitting at LF and chopping a CR handles both kinds of line end. "a\r\nb\r\n" gives "a",
    // "b" and an empty third piece, which is removed below.
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines << QString::fromStdWString(Zelk::Utils::StringUtils::LocalToWString(line.toStdString()));
    }
    // The last line end closes a line, it opens none.
    if (!lines.isEmpty() && lines.last().isEmpty() && bytes.endsWith('\n'))
        lines.removeLast();
    return lines;
}

} // namespace

DrawingPrint::DrawingPrint(Workspace& workspace, MainWindow& window)
    : m_w(workspace)
    , m_window(window)
{
}

bool DrawingPrint::StampaWorkspace(int mask, bool fitToPage, bool blackAndWhite)
{
    QPrinter& printer = MakePrinter(TextTable::Text(48));
    // Remembered because a black and white print changes the colour mode of a printer object that
    // outlives this call.
    const QPrinter::ColorMode colour = printer.colorMode();
    const bool pictures = (mask & kPictures) != 0;
    for (Bitmap2D* picture : { m_w.upper.get(), m_w.xray.get(), m_w.lower.get() })
        picture->visibile = pictures;
    m_w.baseView.SetStampaBN(blackAndWhite);
    if (m_w.overlay)
        m_w.overlay->SetStampaBN(blackAndWhite);
    // Moving the bar to the top runs the window's Scroll, which sets the views' vertical origin to
    // 0; otherwise the canvas would start at the scrolled position. Pending events are handled
    // next, with user input held back so that nothing is clicked in between.
    m_window.VScroll()->setValue(0);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    if (blackAndWhite)
        printer.setColorMode(QPrinter::GrayScale);
    QString failure;
    const bool printed = PrintOn(printer, mask, fitToPage, failure);
    // The grey of this print is not the user's set-up.
    MakePrinter(TextTable::Text(48)).setColorMode(colour);

    // The drawing as it was, whatever came of the print.
    m_w.baseView.SetStampaBN(false);
    if (m_w.overlay)
        m_w.overlay->SetStampaBN(false);
    // The canvas was local to PrintOn and is gone by now, so the views must point at the window's
    // box again before the redraw below.
    m_w.baseView.destinazione = &m_window.Picture1()->Box();
    if (m_w.overlay)
        m_w.overlay->destinazione = &m_window.Picture1()->Box();
    for (Bitmap2D* picture : { m_w.upper.get(), m_w.xray.get(), m_w.lower.get() })
        picture->visibile = true;
    m_window.Redraw();
    if (!printed) {
        Zelk::Utils::Log("Byx_old: the drawing could not be printed: %s", qPrintable(failure));
        Zelk::Components::UserDialogs::Current().ShowWarning(&m_window, TextTable::Text(57), PrintFailedText(failure));
    }
    return printed;
}

bool DrawingPrint::PrintOn(QPrinter& printer, int mask, bool fitToPage, QString& failure)
{
    QPainter painter;
    if (!Older::PrinterSetup::Begin(painter, printer, &failure))
        return false;
    const double tpp = TwipsPerPixel();
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    // A twip is 1/1440 inch: at 600 dots per inch this is about 0.417, and 720 twips become 300
    // dots.
    const double dots = printer.resolution() / 1440.0; // printer dots per twip

    // The canvas: down to below the lower picture, as wide as the page's proportions make it.
    const double height = std::round(m_w.lower->Y + m_w.lower->dy() / 2 + 250);
    // Gives the canvas the proportions of the page. A page of 4800 by 6600 dots and a height of
    // 13200 twips make it 9600 twips wide.
    const double width = std::round(height * std::floor(page.width()) / std::floor(page.height()));
    PictureBox canvas(QSize(std::max(1, static_cast<int>(std::lround(width / tpp))), std::max(1, static_cast<int>(std::lround(height / tpp)))));
    m_w.baseView.destinazione = &canvas;
    if (m_w.overlay)
        m_w.overlay->destinazione = &canvas;
    canvas.Cls();
    // The base view is drawn first and the overlay second, so that the overlay's marks lie on top
    // of the pictures.
    m_w.baseView.Refresh(true, true);
    if (m_w.overlay)
        m_w.overlay->Refresh(false, true);
    const QImage& picture = canvas.Picture();
    // The patient line goes on the paper as text at the canvas' corner, where it reads as such.
    const auto header = [&]() {
        QFont big(QStringLiteral("Arial"), 12);
        painter.setFont(big);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(20 * dots, 20 * dots + QFontMetricsF(big, &printer).ascent()), PatientHeader(m_w.handOver));
    };

    QFont font(QStringLiteral("Arial"), 8);
    const QFontMetricsF metrics(font, &printer);
    double y = 0;
    // Here y is the top of the next line. Text is drawn at its baseline, hence the added ascent,
    // and y then moves down by one line height.
    const auto line = [&](const QString& text) {
        painter.setFont(font);
        painter.drawText(QPointF(0, y + metrics.ascent()), text);
        y += metrics.height();
    };
    const double pictureHeight = picture.height() * tpp * dots, pictureWidth = picture.width() * tpp * dots;
    if (fitToPage) {
        // A canvas shorter than the page is printed at its true size, a taller one is scaled to
        // the page. As both have the same proportions, checking the height is enough and the
        // scaling does not distort.
        if (pictureHeight < page.height())
            painter.drawImage(QRectF(0, 0, pictureWidth, pictureHeight), picture);
        else
            painter.drawImage(QRectF(0, 0, page.width(), page.height()), picture);
        header();
    } else {
        // Page 1 the upper picture and the X-ray, page 2 the X-ray and the lower picture.
        const double firstEnd = (m_w.xray->Y + m_w.xray->dy() / 2) / tpp;
        const QRectF top(0, 0, picture.width(), std::min<double>(picture.height(), firstEnd));
        painter.drawImage(QRectF(0, 0, top.width() * tpp * dots, top.height() * tpp * dots), picture, top);
        header();
        if (!printer.newPage())
            return false;
        y = 0;
        line(m_window.windowTitle());
        // The second page starts at the lower edge of the upper picture, so the X-ray appears on
        // both pages. Picture positions are in twips, and dividing by tpp turns them into canvas
        // pixels.
        const double start = (m_w.upper->Y + m_w.upper->dy() / 2) / tpp;
        // Limited to the rows left in the canvas below start; the rectangle below also keeps the
        // height from going negative.
        const double tall = std::min<double>((m_w.lower->Y + m_w.lower->dy() / 2) / tpp, picture.height() - start);
        const QRectF bottom(0, start, picture.width(), std::max(0.0, tall));
        painter.drawImage(QRectF(0, 250 * dots, bottom.width() * tpp * dots, bottom.height() * tpp * dots), picture, bottom);
    }
    // Table and notes share one page, started if either is asked for.
    if (mask & (kTable | kNotes)) {
        if (!printer.newPage())
            return false;
        y = 0;
        line(m_window.windowTitle());
        line(QString());
        line(TextTable::Text(48));
        line(QString());
        if (mask & kTable) {
            QTableWidget* grid = m_window.Grid1();
            for (int row = 0; row < 15; ++row) {
                QString text;
                for (int column = 0; column < 4; ++column)
                    text += (grid->item(row, column) ? grid->item(row, column)->text() : QString()) + QLatin1Char('\t');
                // Tabs as the table's columns.
                double x = 0;
                painter.setFont(font);
                // A tab follows each of the four cells, so the split yields a fifth, empty part
                // that draws nothing. Empty cells are kept, or the later ones would slip to the
                // left. Columns are 720 twips, half an inch, apart.
                for (const QString& cell : text.split(QLatin1Char('\t'), Qt::KeepEmptyParts)) {
                    painter.drawText(QPointF(x, y + metrics.ascent()), cell);
                    x += 720 * dots;
                }
                y += metrics.height();
            }
            line(QString());
            line(QString());
        }
        if (mask & kNotes) {
            // Long notes are cut every 150 characters, without regard to words: 320 characters
            // print as lines of 150, 150 and 20. An empty note never enters the inner loop and
            // takes up no line.
            for (const QString& note : DrawingFileLines(Older::FileLookup::Path(m_w.workingCaseFolder, QStringLiteral("occnotes.txt"))))
                for (int from = 0; from < note.size(); from += 150)
                    line(note.mid(from, 150));
            for (const QString& classLine : DrawingFileLines(Older::FileLookup::Path(m_w.workingCaseFolder, QStringLiteral("class.txt"))))
                if (!classLine.isEmpty())
                    line(classLine);
        }
    }
    // Ending the painter finishes the job, so the printer's state is asked only afterwards; an
    // error at that point still counts as a failed print.
    if (painter.end() && printer.printerState() != QPrinter::Error)
        return true;
    failure = Older::PrinterSetup::StartFailure(printer);
    return false;
}

} // namespace ByxOld
