// "Generate PDF with six views": a one-page A4 case sheet with six real-size views of the scene under
// a patient and case block, and the view pictures as JPEG files in a folder beside the PDF. The
// models wear one colour for the pictures only: a private undo set puts their own colours back.
#include "mainwindow/FileProblems.h"
#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/GLFramebufferObject.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/history/HistorySet.h"
#include "zelk/opengl/TiledRendering.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>

#include <array>
#include <memory>

namespace Vexa {

namespace {

using Zelk::Components::BaseViewWidget;
using Zelk::Components::GLFramebufferObject;
using Zelk::Components::GLWidget;

// The field counts size the dialog's label and edit arrays. WriteSixViewsPdf has its own label
// lists and loops of 7 and 5, so a new field has to be added in both places.
constexpr int kLeftFields = 7;
constexpr int kRightFields = 5;

// The index is the link between form and sheet: entry i is the edit in grid row i + 1 of the
// dialog and the text in row 5 + i of the page, so the order must stay the same in both.
struct CaseSheetFields {
    std::array<QString, kLeftFields> patient;
    std::array<QString, kRightFields> caseData;
};

// The patient and case details, read once; false when the user cancelled.
bool AskCaseSheetFields(CaseSheetFields& fields)
{
    QDialog dialog(nullptr);
    // The layout belongs to the dialog and hands it each widget added, so the labels, edits and
    // buttons made with new are deleted together with the dialog on the stack.
    auto* grid = new QGridLayout(&dialog);
    grid->addWidget(new QLabel(MainWindow::tr("PATIENT")), 0, 0, 1, 2);
    grid->addWidget(new QLabel(MainWindow::tr("CASE")), 0, 2, 1, 2);
    // The macro only marks the texts for the translation tools; the lookup happens in the tr call
    // of the loop below.
    static const char* const leftLabels[kLeftFields] = { QT_TRANSLATE_NOOP("MainWindow", "ID:"),
        QT_TRANSLATE_NOOP("MainWindow", "SSN:"), QT_TRANSLATE_NOOP("MainWindow", "Name:"),
        QT_TRANSLATE_NOOP("MainWindow", "Address:"), QT_TRANSLATE_NOOP("MainWindow", "City:"),
        QT_TRANSLATE_NOOP("MainWindow", "Country:"), QT_TRANSLATE_NOOP("MainWindow", "Clinic ID:") };
    static const char* const rightLabels[kRightFields] = { QT_TRANSLATE_NOOP("MainWindow", "ID:"),
        QT_TRANSLATE_NOOP("MainWindow", "Operator:"), QT_TRANSLATE_NOOP("MainWindow", "Comment:"),
        QT_TRANSLATE_NOOP("MainWindow", "Date:"), QT_TRANSLATE_NOOP("MainWindow", "Scan date:") };
    std::array<QLineEdit*, kLeftFields> left {};
    std::array<QLineEdit*, kRightFields> right {};
    for (int i = 0; i < kLeftFields; ++i) {
        grid->addWidget(new QLabel(MainWindow::tr(leftLabels[i])), i + 1, 0);
        left[static_cast<std::size_t>(i)] = new QLineEdit;
        grid->addWidget(left[static_cast<std::size_t>(i)], i + 1, 1);
    }
    for (int i = 0; i < kRightFields; ++i) {
        grid->addWidget(new QLabel(MainWindow::tr(rightLabels[i])), i + 1, 2);
        right[static_cast<std::size_t>(i)] = new QLineEdit;
        grid->addWidget(right[static_cast<std::size_t>(i)], i + 1, 3);
    }
    auto* ok = new QPushButton(MainWindow::tr("OK"));
    auto* cancel = new QPushButton(MainWindow::tr("Cancel"));
    // Titles take row 0 and the fields rows 1 to 7, so the buttons in row 9 stay clear of the
    // longer column.
    grid->addWidget(ok, 9, 0, 1, 2);
    grid->addWidget(cancel, 9, 2, 1, 2);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    if (!Zelk::Components::UserDialogs::Current().ExecDialog(&dialog))
        return false;
    // The edits are read after the dialog has closed, which works because the dialog object still
    // lives until this function returns. On cancel the caller's fields stay untouched.
    for (std::size_t i = 0; i < left.size(); ++i)
        fields.patient[i] = left[i]->text();
    for (std::size_t i = 0; i < right.size(); ++i)
        fields.caseData[i] = right[i]->text();
    return true;
}

// The folder of the pictures: the PDF's name without its ".pdf" ending, beside it.
QString PictureFolderOf(const QString& pdf)
{
    const QFileInfo info(pdf);
    QString name = info.fileName();
    // Only the last four characters go, in any case of letters: "plan.v2.PDF" gives the folder
    // "plan.v2".
    if (name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        name.chop(4);
    return info.absoluteDir().filePath(name);
}

// Positions are in sheet units: x in 32nds of the printable width, y and height in 70ths of its
// height. A Centred cell is 16 units wide, half the page; a Corner view ignores height and
// NotDrawn ignores all three numbers.
struct SheetView {
    int direction;
    const char* file; // null: drawn only
    enum Place { Centred, Corner, NotDrawn } place;
    // Centred: the cell's left, top and height in units; Corner: the corner in units.
    float x, y, height;
};

// In the order the pictures are rendered.
const SheetView kSheetViews[] = {
    { GLWidget::Back, "RearView.jpg", SheetView::Centred, 16, 12, 17 },
    { GLWidget::Bottom, "LowerJaw.jpg", SheetView::Centred, 0, 48, 22 },
    { GLWidget::Top, "UpperJaw.jpg", SheetView::Centred, 16, 48, 22 },
    { GLWidget::Left, nullptr, SheetView::Corner, 1, 25, 0 },
    { GLWidget::Front, "FrontView.jpg", SheetView::Centred, 0, 12, 17 },
    { GLWidget::Right, "RightView.jpg", SheetView::Corner, 18, 28, 0 },
    { 7, "RightBuccalView.jpg", SheetView::NotDrawn, 0, 0, 0 },
    { 8, "LeftBuccalView.jpg", SheetView::NotDrawn, 0, 0, 0 },
    { 9, "LeftView.jpg", SheetView::NotDrawn, 0, 0, 0 },
};

// One picture of the scene on white, orthographic, without the ruler; null when none came.
std::unique_ptr<QImage> RenderSheetView(Zelk::Studies::Study* study, int direction, float& pixelsPerMm)
{
    // The picture is square, and its scale comes back through pixelsPerMm, which the caller needs
    // to print it in real size.
    GLFramebufferObject buffer(900, 900, direction, 0.0f);
    if (!buffer.isValid())
        return nullptr;
    buffer.SetPrintRender(Zelk::Components::PrintRender { true, false });
    // These two switches are static members shared by the views, not settings of this buffer.
    // Between here and their reset there must be no early return, or later drawing would keep the
    // print settings; the check for an invalid buffer therefore comes first.
    GLWidget::OrthographicForPrint = true;
    BaseViewWidget::PrintDrawRuler = false;
    Zelk::OpenGL::BeginTiledRendering(1, 1, 1, 1);
    buffer.SetStudy(study);
    buffer.SetViewDirection(direction);
    std::unique_ptr<QImage> image(buffer.RenderToImage(buffer.width(), buffer.height(), pixelsPerMm));
    // The picture already exists here; the empty loop just steps the tile sequence on until it
    // reports its end.
    while (Zelk::OpenGL::NextTile()) {
    }
    GLWidget::OrthographicForPrint = false;
    BaseViewWidget::PrintDrawRuler = true;
    return image;
}

} // namespace

void MainWindow::GeneratePDFwithSixViews()
{
    CaseSheetFields fields;
    if (!AskCaseSheetFields(fields))
        return;
    Zelk::Geometry::Geometry* scene = m_study ? m_study->GetCurrentGeometry() : nullptr;
    if (!scene)
        return;
    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    const QString studyName = QFileInfo(QString::fromStdWString(Zelk::Utils::FileUtils::GetFileName(m_study->GetStudyPath())))
                                  .completeBaseName();
    const QString suggested = QDir(QString::fromStdWString(settings.GetOpenPath())).filePath(studyName + QStringLiteral(".pdf"));
    const QString chosen = Zelk::Components::UserDialogs::Current().GetSaveFileName(
        this, tr("Save PDF as"), suggested, tr("PDF files (*.pdf)"));
    // An empty name means the file dialog was cancelled: the working directory stays as it was and
    // no file is written.
    if (chosen.isEmpty())
        return;
    settings.SetWorkingDirectory(QFileInfo(chosen).absolutePath().toStdWString());
    // The result is not needed here, since WriteSixViewsPdf tells the user itself when the PDF
    // fails.
    WriteSixViewsPdf(chosen, { fields.patient.begin(), fields.patient.end() },
        { fields.caseData.begin(), fields.caseData.end() });
}

// Opens the PDF first, so a file that cannot be written ends the work before a folder is made or a
// model recoloured. True means that the PDF was finished, even if pictures are missing from it or
// from the folder.
bool MainWindow::WriteSixViewsPdf(const QString& fileName, const QStringList& patient, const QStringList& caseData)
{
    Zelk::Geometry::Geometry* scene = m_study ? m_study->GetCurrentGeometry() : nullptr;
    if (!scene)
        return false;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setResolution(600);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    // Whole-number units keep the lines on exact dots; the remainder stays blank at the right and
    // bottom. A width of 4810 gives units of 150, and 32 of them cover 4800.
    const int cu = page.width() / 32;
    const int ru = page.height() / 70;
    QPainter painter;
    if (!painter.begin(&printer)) {
        ShowFileError(this, tr("Error"), tr("The PDF file %1 cannot be written.").arg(fileName), fileName,
            GetFileWriteProblem(fileName));
        return false;
    }

    const QString folder = PictureFolderOf(fileName);
    // mkpath also succeeds when the folder exists already, so a second run to the same name
    // replaces the pictures in it.
    const bool folderMade = QDir().mkpath(folder);
    if (!folderMade) {
        Zelk::Utils::Log("Six views: the picture folder %ls cannot be made", folder.toStdWString().c_str());
        Zelk::Components::UserDialogs::Current().ShowWarning(
            this, tr("Warning"), tr("The picture folder %1 cannot be made; the PDF is written without its pictures.").arg(folder));
    }

    const QRect paper = printer.pageLayout().fullRectPixels(printer.resolution());
    const float paperMm = static_cast<float>(printer.pageLayout().fullRect(QPageLayout::Millimeter).width());
    // Dots per millimetre of paper: at 600 dots per inch about 23.6.
    const float printerPerMm = static_cast<float>(paper.width()) / paperMm;
    {
        // The pictures show the models in one colour; the set is never handed to the undo history.
        Zelk::History::HistorySet colours;
        Zelk::Geometry::DisplayOf(*scene).SetAllObjectsColor(
            Zelk::Geometry::Color(0.9254f, 0.749f, 0.5254f, 1.0f), &colours);
        BaseViewWidget::TransparentBackground = true;
        // Without a context the sheet still gets its texts and frames. The resets after the loop
        // stand outside this branch, so they run in both cases.
        if (MakePrintContextCurrent()) {
            for (const SheetView& view : kSheetViews) {
                float pixelsPerMm = 0.0f;
                std::unique_ptr<QImage> image = RenderSheetView(m_study.get(), view.direction, pixelsPerMm);
                if (!image)
                    continue;
                if (view.file && folderMade && !image->save(QDir(folder).filePath(QLatin1String(view.file)), "JPG"))
                    Zelk::Utils::Log("Six views: %s could not be written", view.file);
                // A scale left at zero would divide by zero below; such a picture can still be
                // saved as JPEG but is not drawn.
                if (view.place == SheetView::NotDrawn || pixelsPerMm <= 0.0f)
                    continue;
                // Real size on paper: 900 pixels at 10 per millimetre show 90 mm; the factor 23.6
                // / 10 = 2.36 makes them 2124 dots, again 90 mm. The added dot makes up for the
                // cut-off fraction.
                const float factor = printerPerMm / pixelsPerMm;
                const int w = static_cast<int>(static_cast<float>(image->width()) * factor) + 1;
                const int h = static_cast<int>(static_cast<float>(image->height()) * factor) + 1;
                int left = static_cast<int>(view.x * static_cast<float>(cu));
                int top = static_cast<int>(view.y * static_cast<float>(ru));
                if (view.place == SheetView::Centred) {
                    // Half the difference between picture and cell moves the corner. With units of
                    // 150 the cell is 2400 wide, so a picture of 2125 moves 137 dots to the right;
                    // a larger one overhangs both sides equally, because fitting it would lose the
                    // real size.
                    left = static_cast<int>(static_cast<float>(left) - static_cast<float>(w - 16 * cu) / 2.0f);
                    top = static_cast<int>(static_cast<float>(top) - (static_cast<float>(h) - view.height * static_cast<float>(ru)) / 2.0f);
                }
                // Where rectangles overlap, a view later in the table is painted over an earlier
                // one.
                painter.drawImage(QRect(left, top, w, h), *image);
            }
        }
        BaseViewWidget::TransparentBackground = false;
        // Must follow the last rendering, as it ends the single colour, and must come before the
        // set goes out of scope with the old colours.
        colours.Execute();
    }
    Zelk::Geometry::DisplayOf(*scene).InvalidateObjects(true);

    static const char* const leftLabels[] = { "ID:", "SSN:", "Name:", "Address:", "City:", "Country:", "Clinic ID:" };
    static const char* const rightLabels[] = { "ID:", "Operator:", "Comment:", "Date:", "Scan date:" };
    for (int i = 0; i < 7; ++i) {
        painter.drawText(cu, (5 + i) * ru, QLatin1String(leftLabels[i]));
        // value gives an empty text for a missing index, so a caller may pass shorter lists.
        painter.drawText(static_cast<int>(3.5 * cu), (5 + i) * ru, patient.value(i));
    }
    for (int i = 0; i < 5; ++i) {
        painter.drawText(16 * cu, (5 + i) * ru, QLatin1String(rightLabels[i]));
        painter.drawText(19 * cu, (5 + i) * ru, caseData.value(i));
    }
    // Set only after the field texts, which keep the painter's default pen; headings, rules and
    // frames share this one.
    painter.setPen(QPen(QColor(112, 144, 169), 3));
    painter.drawText(cu, 4 * ru, QStringLiteral("PATIENT"));
    painter.drawText(16 * cu, 4 * ru, QStringLiteral("CASE"));
    painter.drawLine(cu, 4 * ru + 10, 15 * cu, 4 * ru + 10);
    painter.drawLine(16 * cu, 4 * ru + 10, 31 * cu, 4 * ru + 10);
    // Four rectangles from one corner draw the grid of two columns and three rows: the narrow one
    // adds the middle line, and the heights 17 and 36 add lines at rows 29 and 48. The Centred
    // cells in kSheetViews rely on these numbers: 12 + 17 = 29 and 48 + 22 = 70.
    painter.drawRect(0, 12 * ru, 32 * cu, 58 * ru);
    painter.drawRect(0, 12 * ru, 16 * cu, 58 * ru);
    painter.drawRect(0, 12 * ru, 32 * cu, 17 * ru);
    painter.drawRect(0, 12 * ru, 32 * cu, 36 * ru);
    // Ending the painter completes the document, so a failure can still show up here. The scene
    // has its own colours back by then, and saved pictures stay in the folder.
    if (!painter.end()) {
        ShowFileError(this, tr("Error"), tr("The PDF file %1 cannot be written.").arg(fileName), fileName,
            GetFileWriteProblem(fileName));
        return false;
    }
    return true;
}

} // namespace Vexa
