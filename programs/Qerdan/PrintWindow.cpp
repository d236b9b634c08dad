/*
 * Shows the small print dialog and lays a project out on landscape paper. The constructor prepares
 * a printer from the choice shared by the whole program, and Stampa then draws header, picture and
 * report text in that order with a single painter. Positions are given in millimetres from the
 * paper's edge and turned into printer dots just before drawing. Code that writes report lines
 * does so through ReportWriter's current box, so the methods here swap that box for their own and
 * put the caller's back afterwards.
 */
#include "programs/Qerdan/PrintWindow.h"

#include "programs/Qerdan/CommonCode.h"
#include "programs/Qerdan/Progetto.h"
#include "programs/Qerdan/QerdanPlatform.h"
#include "programs/Qerdan/ReportWriter.h"
#include "programs/older/PictureSurface.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>

#include <cmath>

namespace Qerdan {

namespace {

// The blocks of the page, in millimetres from the paper's top left edge.
const QRectF kHeader(10, 10, 277, 5);
// The text column and the picture area share an edge: 10 + 87 = 97, and 97 + 190 = 287, which is
// also where the header ends (10 + 277). Changing one width means moving the other block too.
const QRectF kTextColumn(10, 15, 87, 185);
const QRectF kPictureArea(97, 15, 190, 185);

// The printer chosen with "Printer...": it stays the program's printer for the later prints.
struct ChosenPrinter {
    bool chosen = false;
    QString name;
    QPrinter::OutputFormat format = QPrinter::NativeFormat;
    QString file;
};

// One instance for the whole process, created at the first call and kept after the windows that
// used it are gone.
ChosenPrinter& Chosen()
{
    static ChosenPrinter chosen;
    return chosen;
}

} // namespace

PrintWindow::PrintWindow(Progetto& project, int code, const Source& source, QWidget* parent)
    : QDialog(parent)
    , m_project(project)
    , m_code(code)
    , m_source(source)
    , m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // Without an earlier choice the new QPrinter stays on its defaults. Otherwise the format
    // decides what else is restored: a printer name for native output, a file name for the rest.
    if (Chosen().chosen) {
        m_printer->setOutputFormat(Chosen().format);
        if (Chosen().format == QPrinter::NativeFormat)
            m_printer->setPrinterName(Chosen().name);
        else
            m_printer->setOutputFileName(Chosen().file);
    }
    setObjectName(QStringLiteral("frmPRN_Main"));
    setWindowTitle(QStringLiteral("Printing tools"));
    setFixedSize(330, 150);
    auto* picture = new QToolButton(this);
    picture->setObjectName(QStringLiteral("imgAction_0"));
    picture->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    picture->setIconSize(QSize(64, 64));
    picture->setGeometry(10, 10, 90, 90);
    picture->setCursor(CommonCode::ProgramCursor());
    const struct {
        const char* caption;
        int y;
    } buttons[3] = { { "&Print", 10 }, { "&Cancel", 50 }, { "Printer...", 90 } };
    QPushButton* made[3] = {};
    for (int i = 0; i < 3; ++i) {
        made[i] = new QPushButton(QString::fromLatin1(buttons[i].caption), this);
        made[i]->setObjectName(QStringLiteral("cmdAction_%1").arg(i));
        made[i]->setGeometry(120, buttons[i].y, 200, 32);
    }
    made[0]->setDefault(true);
    const auto print = [this] {
        Stampa();
        accept();
    };
    connect(picture, &QToolButton::clicked, this, print);
    connect(made[0], &QPushButton::clicked, this, print);
    connect(made[1], &QPushButton::clicked, this, &QDialog::reject);
    connect(made[2], &QPushButton::clicked, this, [this] {
        QPrintDialog setup(m_printer.get(), this);
        setup.setWindowTitle(QStringLiteral("Printer setup"));
        // The window stays open either way.
        if (setup.exec() != QDialog::Accepted)
            return;
        // Recorded only after the dialog was accepted. This window prints on m_printer, which the
        // dialog edited directly; the copy serves windows opened later.
        ChosenPrinter& chosen = Chosen();
        chosen.chosen = true;
        chosen.format = m_printer->outputFormat();
        chosen.name = m_printer->printerName();
        chosen.file = m_printer->outputFileName();
    });
}

PrintWindow::~PrintWindow() = default;

void PrintWindow::Display(Progetto& project, int code, const Source& source, QWidget* parent)
{
    PrintWindow window(project, code, source, parent);
    window.exec();
}

// Draws a frame, or with box false a line from the top left point to the one width and height
// away. The margin offset is subtracted in millimetres before scaling: at 600 dpi there are about
// 23.62 dots per millimetre, so a left of 10 with an offset of 4 lands at dot 141.7.
void PrintWindow::DrawLine(QPainter& painter, double left, double top, double width, double height, bool box)
{
    const QPointF offsets = QerdanPlatform::PrinterMarginArea(*m_printer);
    const double perMm = m_printer->resolution() / 25.4;
    // About a third of a millimetre.
    QPen pen(Qt::black);
    // At 600 dpi this is 23.62 / 3, rounded to 8 dots; the lower bound of 1 keeps a coarse printer
    // from getting a zero-width pen.
    pen.setWidth(std::max(1, static_cast<int>(std::lround(perMm / 3.0))));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QPointF a((left - offsets.x()) * perMm, (top - offsets.y()) * perMm);
    const QPointF b((left + width - offsets.x()) * perMm, (top + height - offsets.y()) * perMm);
    if (box)
        painter.drawRect(QRectF(a, b));
    else
        painter.drawLine(a, b);
}

void PrintWindow::Stampa_Intestazione(QPainter& painter, QTextEdit& box)
{
    // The box is emptied before and after the title, because Stampa uses the same box for the
    // report text.
    box.clear();
    QTextEdit* kept = ReportWriter::CurrentBox();
    ReportWriter::SetCurrentBox(&box);
    ReportWriter::ReportTitolo(2, m_project.nome, false);
    ReportWriter::SetCurrentBox(kept);
    ReportWriter::StampaReport(painter, *m_printer, box, kHeader, false);
    box.clear();
    DrawLine(painter, kHeader.left(), kHeader.top(), kHeader.width(), kHeader.height(), true);
}

void PrintWindow::Stampa_Immagine(QPainter& painter, const QImage& picture)
{
    const QPointF offsets = QerdanPlatform::PrinterMarginArea(*m_printer);
    const double perMm = m_printer->resolution() / 25.4;
    // The scale is picture pixels per millimetre: 1000 pixels at 10 are 100 mm wide and start at
    // 97 + (190 - 100) / 2 = 142 mm. A zero or negative scale counts as 1, which avoids the
    // division by zero.
    const double s = m_project.scalaImmagine > 0.f ? m_project.scalaImmagine : 1.0;
    const double width = picture.width() / s, height = picture.height() / s;
    // True size, centred; a picture larger than the area overruns it.
    const double left = kPictureArea.left() + (kPictureArea.width() - width) / 2;
    const double top = kPictureArea.top() + (kPictureArea.height() - height) / 2;
    painter.drawImage(QRectF((left - offsets.x()) * perMm, (top - offsets.y()) * perMm, width * perMm, height * perMm),
        picture);
    DrawLine(painter, kPictureArea.left(), kPictureArea.top(), kPictureArea.width(), kPictureArea.height(), true);
}

void PrintWindow::Stampa_Testo(QPainter& painter, QTextEdit& box, int& pages)
{
    // The frame on the first page; a report that runs over goes on in the same rectangle.
    DrawLine(painter, kTextColumn.left(), kTextColumn.top(), kTextColumn.width(), kTextColumn.height(), true);
    pages = std::max(1, ReportWriter::StampaReport(painter, *m_printer, box, kTextColumn, false));
}

// The orientation is set before the painter starts, so that it already holds for the first page.
// The picture is composed before that too, so the page's draw callback never runs during a print
// job.
int PrintWindow::Stampa()
{
    m_printer->setPageOrientation(QPageLayout::Landscape);
    // The page's drawing over the project picture, at true size; its report lines go to a scratch box.
    Older::PictureSurface picture(m_project.picture.isNull() ? QSize(1, 1) : m_project.picture.size());
    picture.SetBackdrop(m_project.picture);
    picture.Clear();
    if (m_source.draw) {
        // The draw callback may report as it does on screen; the scratch box takes those lines, so
        // they do not reach the visible report a second time.
        QTextEdit scratch;
        QTextEdit* kept = ReportWriter::CurrentBox();
        ReportWriter::SetCurrentBox(&scratch);
        m_source.draw(picture);
        ReportWriter::SetCurrentBox(kept);
    }
    QPainter painter;
    if (!painter.begin(m_printer.get()))
        return 0;
    QTextEdit box;
    Stampa_Intestazione(painter, box);
    // A clone is printed, so laying it out for paper leaves the report on screen alone. The box is
    // its parent and deletes it.
    if (m_source.report)
        box.setDocument(m_source.report->document()->clone(&box));
    Stampa_Immagine(painter, picture.Composed());
    int pages = 1;
    Stampa_Testo(painter, box, pages);
    painter.end();
    return pages;
}

} // namespace Qerdan
