/*
 * Prints the open record's notes and diagram pages and builds one picture of the three diagram
 * views for files and the clipboard. A click reaches PrintPages, which draws the wanted pages with
 * one painter, and then Print_Image. Both diagram paths first rotate the pictures, copy the check
 * boxes into the hidden renderer, then choose a view and fetch its image. One hidden editor serves
 * each text in turn, so a text has to be printed before the next one is filled in.
 */
#include "programs/Byx/PrintWindow.h"

#include "programs/Byx/ArchPictures.h"
#include "programs/Byx/DiagramPrintPage.h"
#include "programs/Byx/DrawingHelpers.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/UcByx.h"
#include "programs/older/CommandIcons.h"
#include "programs/older/PrinterSetup.h"
#include "programs/older/RichTextPrinter.h"
#include "programs/older/RtfText.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/Log.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>

namespace Byx {

namespace {

// One check box of the window: name becomes its object name, by which Box() finds it again, and
// checked is its state when the window is built.
struct PrintBox {
    const char* name;
    Msg caption;
    bool checked;
};
// The order matters to the layout: the first two stand beside the notes and diagram actions, the
// rest follow 22 pixels apart from 168. The tenth box ends at 342, just above the command buttons
// at 352, so another row needs a taller window.
const PrintBox kPrintBoxes[] = {
    {"chkPrint1", Msg::PrintNotesDiagnosis, false},
    {"chkPrint2", Msg::PrintBrylan, true},
    {"chkArcoAntagonista", Msg::OppositeArch, false},
    {"chkDentiOld", Msg::InitialPositions, false},
    {"chkNascondiImmagine", Msg::HideImage, false},
    {"chkUtilizzaLeVariazioni", Msg::UseDentalSizeVariation, true},
    {"chkOggettiDisegnati", Msg::DrawnObjects, false},
    {"chkOggettiSuBrylan", Msg::ObjectsOnBrylan, false},
    {"chkImageSuFile", Msg::IntoFile, false},
    {"Check1", Msg::IntoClipboard, true},
};

// A note as the editor keeps it (RTF, or plain text from before) at the cursor.
void InsertNote(QTextCursor& cursor, const QString& note)
{
    if (!note.trimmed().startsWith(QLatin1String("{\\rtf"))) {
        cursor.insertText(note);
        return;
    }
    // The RTF is read into a document of its own and inserted as a fragment, so the text already
    // standing before the cursor is kept.
    QTextDocument document;
    Older::RtfText::Read(note, document);
    cursor.insertFragment(QTextDocumentFragment(&document));
}

} // namespace

// The record and the options are held by reference and must outlive the window. The widgets are
// children of the window, which deletes them.
PrintWindow::PrintWindow(ProjectRecord& record, OptionsRecord& options, QWidget* parent)
    : QDialog(parent)
    , m_record(record)
    , m_options(options)
{
    setObjectName(QStringLiteral("frmPRN_Main"));
    for (int i = 0; i < 4; ++i) {
        m_actions[i] = new QToolButton(this);
        m_actions[i]->setObjectName(QStringLiteral("imgAction%1").arg(i));
        m_actions[i]->setGeometry(12, 12 + i * 36, 32, 32);
        m_actions[i]->setIconSize(QSize(24, 24));
        m_actions[i]->setAutoRaise(true);
        m_actions[i]->setCursor(Qt::PointingHandCursor);
        connect(m_actions[i], &QToolButton::clicked, this, [this, i] { RunAction(i); });
    }
    for (std::size_t i = 0; i < std::size(kPrintBoxes); ++i) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QString::fromLatin1(kPrintBoxes[i].name));
        box->setChecked(kPrintBoxes[i].checked);
        // The two page boxes stand beside their actions, the options below them.
        const int top = i < 2 ? 12 + (int(i) + 1) * 36 + 6 : 168 + (int(i) - 2) * 22;
        // The first two tops come out as 54 and 90, level with action rows 1 and 2; the third box
        // starts at 168.
        box->setGeometry(i < 2 ? 52 : 20, top, 320, 20);
    }
    // Rows 1 and 2 have a check box caption beside their button, so just rows 0 and 3 need a
    // label.
    for (int i : {0, 3}) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblAction%1").arg(i));
        label->setGeometry(52, 12 + i * 36 + 6, 320, 20);
    }
    for (int i = 0; i < 3; ++i) {
        m_commands[i] = new QPushButton(this);
        m_commands[i]->setObjectName(QStringLiteral("cmdAction%1").arg(i));
        m_commands[i]->setGeometry(20 + i * 116, 352, 108, 28);
        connect(m_commands[i], &QPushButton::clicked, this, [this, i] { Command(i); });
    }
    // Never shown: it is the scratch document into which the texts of both pages are composed.
    m_rtBox = new QTextEdit(this);
    m_rtBox->setObjectName(QStringLiteral("rtBox"));
    m_rtBox->hide();
    // Hidden too: its views are fetched as images and drawn on the page or into the composed
    // picture.
    m_renderer = new UcByx(record, options, this);
    m_renderer->setObjectName(QStringLiteral("ucByx"));
    m_renderer->hide();
    setFixedSize(380, 392);
    // Has to come after the widgets are made, because it looks up boxes and labels by name and
    // uses them unchecked.
    ChangeLang();
}

PrintWindow::~PrintWindow() = default;

// Gives null for a name that no box has, and the callers use the result directly, so a name
// changed in the table must be changed at each call as well.
QCheckBox* PrintWindow::Box(const char* name) const { return findChild<QCheckBox*>(QString::fromLatin1(name)); }

void PrintWindow::ChangeLang()
{
    setWindowTitle(Messages::Get(Msg::PrintManagement));
    for (const PrintBox& box : kPrintBoxes)
        Box(box.name)->setText(Messages::Get(box.caption));
    findChild<QLabel*>(QStringLiteral("lblAction0"))->setText(Messages::Get(Msg::PrintAll));
    findChild<QLabel*>(QStringLiteral("lblAction3"))->setText(Messages::Get(Msg::ExportImage));
    m_commands[0]->setText(Messages::Get(Msg::Print));
    m_commands[1]->setText(Messages::Get(Msg::Cancel));
    m_commands[2]->setText(Messages::Get(Msg::Printer));
    // In the order of the Action numbers, since the loop below pairs entry i with button i.
    const std::pair<const char*, Msg> actions[] = {{"PrintAll", Msg::PrintAll}, {"PrintNotes", Msg::PrintNotesDiagnosis},
        {"PrintDiagram", Msg::PrintBrylan}, {"ExportImage", Msg::ExportImage}};
    for (int i = 0; i < 4; ++i)
        Older::CommandIcons::Apply(*m_actions[i], QLatin1String(actions[i].first), Messages::Get(actions[i].second));
}

void PrintWindow::Display()
{
    ChangeLang();
    Zelk::Components::UserDialogs::Current().ShowDialog(this);
}

// Margins and document name are set again for each print, on the printer object that PrinterSetup
// hands out.
QPrinter& PrintWindow::PagePrinter() const
{
    // The pages are laid out from 5 mm margins.
    QPrinter& printer = Older::PrinterSetup::Printer();
    printer.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    printer.setDocName(Messages::Get(Msg::PrintManagement));
    return printer;
}

// The three print actions ignore the two page boxes. Whichever button was pressed, the picture is
// composed and exported afterwards; the export action falls to the default branch and does nothing
// else.
void PrintWindow::RunAction(int index)
{
    switch (index) {
    case ActionAll:
        PrintPages(true, true);
        break;
    case ActionNotes:
        PrintPages(true, false);
        break;
    case ActionDiagram:
        PrintPages(false, true);
        break;
    default:
        break;
    }
    Print_Image();
}

void PrintWindow::Command(int index)
{
    if (index == 0) {
        // With neither page box ticked no print job is started, yet the picture is still exported.
        PrintPages(Box("chkPrint1")->isChecked(), Box("chkPrint2")->isChecked());
        Print_Image();
    } else if (index == 1) {
        close();
    } else {
        // The whole choice is kept, a file and its format included, for the following prints.
        Older::PrinterSetup::Choose(this);
    }
}

void PrintWindow::PrintPages(bool notes, bool diagram)
{
    if (!notes && !diagram)
        return;
    QPrinter& printer = PagePrinter();
    QPainter painter;
    QString reason;
    // Until the painter has begun on the printer nothing can be drawn, so a failed start is
    // reported and ends the print here.
    if (!Older::PrinterSetup::Begin(painter, printer, &reason)) {
        Zelk::Utils::Log("PrintWindow: the print does not start: %s", qPrintable(reason));
        Zelk::Components::UserDialogs::Current().ShowCritical(this, windowTitle(), reason);
        return;
    }
    if (notes)
        Print_Documenti(printer, painter);
    // The painter begins on the first page, so a break is needed only between the two; a single
    // page gets no blank one beside it.
    if (notes && diagram)
        printer.newPage();
    if (diagram)
        Print_Brylan(printer, painter);
    // The painter is ended before the printer's state is asked, so that an error met while the job
    // is being closed is noticed too.
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        const QString reason = Older::PrinterSetup::StartFailure(printer);
        Zelk::Utils::Log("PrintWindow: the print failed: %s", qPrintable(reason));
        Zelk::Components::UserDialogs::Current().ShowCritical(this, windowTitle(), reason);
    }
}

// Draws an unfilled rectangle, in millimetres from the paper's edge. The offsets are taken off
// because the painter's origin is not that edge: with an offset of 5 mm, x = 5 falls on pixel 0.
// At 600 dpi a millimetre is about 23.6 pixels, which makes the 0.2 mm pen nearly 5 pixels wide.
void PrintWindow::DrawLine(QPainter& painter, const QPrinter& printer, double x, double y, double width, double height)
{
    const double perMm = printer.resolution() / 25.4;
    const QPointF offsets = Older::RichTextPrinter::PrinterOffsets(printer);
    painter.save();
    painter.setPen(QPen(Qt::black, perMm * 0.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF((x - offsets.x()) * perMm, (y - offsets.y()) * perMm, width * perMm, height * perMm));
    painter.restore();
}

// Needs a painter already begun on this printer, as PrintPages provides. The header is composed
// and printed first, then the same editor is emptied for the diagnosis and the job notes.
void PrintWindow::Print_Documenti(QPrinter& printer, QPainter& painter)
{
    DiagramPrintPage::FillHeader(m_rtBox, m_record, m_options.curante, false);
    Older::RichTextPrinter::Print(painter, printer, *m_rtBox->document(), QRectF(6, 6, 178, 15), false);
    DrawLine(painter, printer, 5, 5, 180, 15);

    m_rtBox->clear();
    DrawingHelpers::PrintReport(m_rtBox, Messages::Get(Msg::Diagnosis), 1, true);
    // textCursor() returns a copy. Moving it leaves the editor's own cursor where it was, which is
    // why it is set back before the next heading is written.
    QTextCursor cursor = m_rtBox->textCursor();
    cursor.movePosition(QTextCursor::End);
    InsertNote(cursor, m_record.nota.diagnosi);
    // Two new blocks leave an empty line between the diagnosis and the next heading.
    cursor.insertBlock();
    cursor.insertBlock();
    m_rtBox->setTextCursor(cursor);
    DrawingHelpers::PrintReport(m_rtBox, Messages::Get(Msg::JobNotes), 1, true);
    cursor = m_rtBox->textCursor();
    cursor.movePosition(QTextCursor::End);
    InsertNote(cursor, m_record.nota.lavoro);
    // A longer text goes on over further pages in the same frame.
    Older::RichTextPrinter::Print(painter, printer, *m_rtBox->document(), QRectF(6, 21, 180, 250), false);
    // The outer frame starts at the header's top and runs from 5 to 272 mm, one millimetre past
    // the end of the text area at 271.
    DrawLine(painter, printer, 5, 5, 180, 267);
}

void PrintWindow::Print_Brylan(QPrinter& printer, QPainter& painter)
{
    using Page = DiagramPrintPage;
    const double perMm = printer.resolution() / 25.4;
    const QPointF offsets = Older::RichTextPrinter::PrinterOffsets(printer);
    // Millimetres from the paper's edge to the painter's device pixels.
    const auto device = [&](const QRectF& mm) {
        return QRectF((mm.x() - offsets.x()) * perMm, (mm.y() - offsets.y()) * perMm, mm.width() * perMm, mm.height() * perMm);
    };

    // Comes before the placement, which reads the sizes of the work pictures; ComposeDiagram keeps
    // the same order.
    ArchPictures::RotateAllImage(m_record, Box("chkOggettiDisegnati")->isChecked());
    // The renderer keeps its settings between calls, so they are taken from the boxes again before
    // the views are drawn.
    m_renderer->SetArcoAntagonista(Box("chkArcoAntagonista")->isChecked() ? 1 : 0);
    m_renderer->SetDentiOld(Box("chkDentiOld")->isChecked() ? 1 : 0);
    m_renderer->SetUtilizzaLeVariazioni(Box("chkUtilizzaLeVariazioni")->isChecked() ? 1 : 0);
    m_renderer->SetNascondiImmagine(Box("chkNascondiImmagine")->isChecked() ? 1 : 0);
    m_renderer->SetOggettiSuBrylan(Box("chkOggettiSuBrylan")->isChecked());
    const ProjectRecord::Diagram& occ = m_record.occ;
    const Page::Placement place = Page::Place(m_record, occ.immagineLavoroRad.size(), occ.immagineLavoroSup.size(),
        occ.immagineLavoroInf.size());
    // The pictures at true size: the tracing whole, the arches in their bands.
    m_renderer->SetVistaAttiva(22);
    const QImage xray = m_renderer->PictureImage();
    // A view without a picture leaves its place blank, and the rest of the page is still printed.
    if (!xray.isNull())
        painter.drawImage(device(place.xray), xray);
    m_renderer->SetVistaAttiva(23);
    const QImage lower = m_renderer->PictureImage();
    // The last argument picks the band of the source picture that is drawn; the rest of the lower
    // view is left out, and the upper view is treated alike.
    if (!lower.isNull())
        painter.drawImage(device(place.lower), lower, place.lowerBand);
    m_renderer->SetVistaAttiva(21);
    const QImage upper = m_renderer->PictureImage();
    if (!upper.isNull())
        painter.drawImage(device(place.upper), upper, place.upperBand);

    // The column and the header are frames of the one page: what does not fit is cut off.
    Page::FillTextColumn(m_rtBox, m_record);
    Older::RichTextPrinter::Print(painter, printer, *m_rtBox->document(),
        QRectF(Page::kLeft + 1, Page::kTop, Page::kColumnWidth - 2, Page::kHeight), false, 1);
    DrawLine(painter, printer, Page::kLeft, Page::kTop, Page::kColumnWidth, Page::kHeight);

    // The column's text is already on the page, so the editor can now take the header, which fills
    // the width to the right of the column.
    Page::FillHeader(m_rtBox, m_record, m_options.curante);
    const double headerLeft = Page::kLeft + Page::kColumnWidth;
    const double headerWidth = Page::kWidth - Page::kColumnWidth;
    Older::RichTextPrinter::Print(painter, printer, *m_rtBox->document(),
        QRectF(headerLeft + 1, Page::kTop, headerWidth - 2, Page::kHeaderHeight), false, 1);
    DrawLine(painter, printer, headerLeft, Page::kTop, headerWidth, Page::kHeaderHeight);
    // Drawn around column and header together, as the border of the whole page area.
    DrawLine(painter, printer, Page::kLeft, Page::kTop, Page::kWidth, Page::kHeight);
}

QImage PrintWindow::ComposeDiagram()
{
    ArchPictures::RotateAllImage(m_record, Box("chkOggettiDisegnati")->isChecked());
    const ProjectRecord::Diagram& occ = m_record.occ;
    const QImage& upper = occ.immagineLavoroSup;
    const QImage& xray = occ.immagineLavoroRad;
    const QImage& lower = occ.immagineLavoroInf;
    // The X-ray centred on the widest picture; the arches moved so their incisors meet the X-ray's.
    // The picture grows to hold an arch moved past either edge, so no view is cut.
    const int widest = std::max({upper.width(), xray.width(), lower.width(), 1});
    // An X-ray 800 wide under a widest picture of 1000 starts at 100.
    const int centre = (widest - xray.width()) / 2;
    const int upperX = centre + int(std::lround(occ.allIncSup[1].x - occ.allSup.x));
    const int lowerX = centre + int(std::lround(occ.allIncInf[1].x - occ.allInf.x));
    // Left turns negative when an arch starts before the X-ray's frame. With centre 100 and an
    // upper shift of -150, upperX and left are -50; subtracting left when drawing puts that arch
    // at 0 and the X-ray at 150.
    const int left = std::min({0, upperX, lowerX});
    const int right = std::max({widest, upperX + upper.width(), lowerX + lower.width()});
    const int width = right - left;
    // At least one pixel high, as the width is through the 1 in widest: an image of size 0 would
    // be null and could not be painted on.
    const int height = std::max(1, upper.height() + xray.height() + lower.height());
    QImage monitor(width, height, QImage::Format_RGB32);
    monitor.fill(Qt::white);

    m_renderer->SetArcoAntagonista(Box("chkArcoAntagonista")->isChecked() ? 1 : 0);
    m_renderer->SetDentiOld(Box("chkDentiOld")->isChecked() ? 1 : 0);
    m_renderer->SetUtilizzaLeVariazioni(Box("chkUtilizzaLeVariazioni")->isChecked() ? 1 : 0);
    m_renderer->SetNascondiImmagine(Box("chkNascondiImmagine")->isChecked() ? 1 : 0);
    QPainter painter(&monitor);
    m_renderer->SetVistaAttiva(22);
    // The views are stacked by the heights of the work pictures: the upper arch at 0, the X-ray
    // below it, the lower arch below both.
    painter.drawImage(centre - left, upper.height(), m_renderer->PictureImage());
    m_renderer->SetOggettiSuBrylan(Box("chkOggettiSuBrylan")->isChecked());
    m_renderer->SetVistaAttiva(21);
    painter.drawImage(upperX - left, 0, m_renderer->PictureImage());
    m_renderer->SetVistaAttiva(23);
    painter.drawImage(lowerX - left, upper.height() + xray.height(), m_renderer->PictureImage());
    // Ended before the return, so the image is no longer being painted on when it is handed over.
    painter.end();
    return monitor;
}

// The steps do not depend on each other: if "All.bmp" fails, the clipboard and the chosen file are
// still served. A failed write of the chosen file also makes the result false, while a cancelled
// file dialog does not.
bool PrintWindow::Print_Image()
{
    // Kept in the member so that Composed() can give out the last picture even when writing it
    // failed.
    m_monitor = ComposeDiagram();
    auto& dialogs = Zelk::Components::UserDialogs::Current();
    bool saved = true;
    const QString all = QDir(m_record.caso.path).filePath(QStringLiteral("All.bmp"));
    // Written whole, then put in place: a failed write leaves the picture that was there.
    QSaveFile file(all);
    // The checks run in order, so commit is reached only after the file was opened and the whole
    // picture written.
    if (!file.open(QIODevice::WriteOnly) || !m_monitor.save(&file, "BMP") || !file.commit()) {
        Zelk::Utils::Log("PrintWindow: %s cannot be written", qPrintable(all));
        dialogs.ShowCritical(this, windowTitle(), Messages::Get(Msg::FileNotWritten).arg(QDir::toNativeSeparators(all)));
        saved = false;
    }
    if (Box("Check1")->isChecked())
        QApplication::clipboard()->setImage(m_monitor);
    if (Box("chkImageSuFile")->isChecked()) {
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        QString chosen = dialogs.GetSaveFileName(this, Messages::Get(Msg::ExportImage),
            QDir(desktop).filePath(QStringLiteral("*.BMP")), QStringLiteral("Bitmap BMP (*.BMP *.bmp)"));
        if (!chosen.isEmpty()) {
            // "arch" becomes "arch.bmp" and "arch.BMP" stays as it is, while "arch.png" becomes
            // "arch.png.bmp", since the content is a bitmap in each case.
            if (!chosen.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
                chosen += QStringLiteral(".bmp");
            QSaveFile copy(chosen);
            if (!copy.open(QIODevice::WriteOnly) || !m_monitor.save(&copy, "BMP") || !copy.commit()) {
                dialogs.ShowCritical(this, windowTitle(), Messages::Get(Msg::FileNotWritten).arg(QDir::toNativeSeparators(chosen)));
                saved = false;
            }
        }
    }
    return saved;
}

} // namespace Byx
