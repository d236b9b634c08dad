/*
 * Turns analyses into results: an on-screen table, a picture that can join the case, a CSV or PDF
 * file, a comparison of two tracings and a printed surgery report. Tables are built in one
 * process-wide HTML text, and RenderResultsPicture draws whatever that text holds into
 * m_resultsPicture, which OfferResultsPicture can then store. The order is therefore build,
 * render, offer. Finishing and saving to a file first require every point of the analysis to be
 * placed.
 */
#include "zelk/components/tabs/cephalometry/CephalometryTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/cephalometry/CephalometryComparison.h"
#include "zelk/cephalometry/CephalometryResults.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/tabs/cephalometry/CephalometryLiveTable.h"
#include "zelk/components/tabframe/FileProblems.h"
#include "zelk/components/tabs/cephalometry/HarmonyBoxWidget.h"
#include "zelk/components/pictures/PictureListView.h"
#include "zelk/components/controls/PushButtonWithModifier.h"
#include "zelk/components/pictures/ShownLayout.h"
#include "zelk/components/pictures/ViewPictureWidget.h"
#include "zelk/components/tabframe/WindowPlacement.h"
#include "zelk/components/tabframe/OpenResultFile.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneCephalometry.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/history/Gesture.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/PersonalInformation.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/HtmlTable.h"
#include "zelk/utils/Log.h"

#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QTemporaryFile>
#include <QTextDocument>
#include <QTextStream>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace Zelk::Components {

namespace {

using Cephalometry::CephalometryResults;
using Cephalometry::CephalometryValueRule;

// The PDF is laid out in screen pixels, as the printed table and view picture are sized by them.
constexpr int kScreenResolution = 96;

ApplicationSettings::ApplicationSettings& Settings()
{
    return ApplicationSettings::ApplicationSettings::Instance();
}

QString ToQ(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

// The results table of the analysis in the process-wide HTML text.
std::wstring BuildResultsTable(const Cephalometry::Cephalometry& analysis, bool calibrated)
{
    // AppendHtml adds its rows to the shared text, so it must stand between begin and end. A
    // caller may ignore the returned copy and let RenderResultsPicture read the same text later.
    Utils::HtmlTableBegin();
    CephalometryResults::AppendHtml(CephalometryResults::GetRows(analysis, calibrated, CephalometryValueRule::Finished));
    Utils::HtmlTableEnd();
    return Utils::HtmlTableGet();
}

} // namespace

QPushButton* CephalometryTabWidget::GetPrintButton() const
{
    return m_printButton;
}

const QImage& CephalometryTabWidget::GetResultsPicture() const
{
    // A reference is returned, so the empty picture must outlive the call. A reference to the real
    // picture holds only until RenderResultsPicture replaces it.
    static const QImage none;
    return m_resultsPicture ? *m_resultsPicture : none;
}

bool CephalometryTabWidget::IsXRayCalibrated(Geometry::Geometry* scene) const
{
    const Images::InternalImage* picture = GetXRayPicture(scene);
    return picture && picture->IsCalibrated();
}

bool CephalometryTabWidget::CheckAllPointsPlaced(Cephalometry::Cephalometry* analysis)
{
    const std::vector<Cephalometry::CephalometryPoint>& points = analysis->GetPoints();
    // The first unplaced point in list order is made current by its index, so the user can go on
    // with it: with points 0 and 1 placed and 2 not, index 2 is set. An empty list passes.
    const auto unplaced = std::find_if(
        points.begin(), points.end(), [](const Cephalometry::CephalometryPoint& point) { return !point.placed; });
    if (unplaced == points.end())
        return true;
    QMessageBox::critical(this, tr("Cephalometry"), tr("Can not finish. All points is not clicked"), QMessageBox::Ok);
    analysis->SetCurrentPoint(static_cast<int>(unplaced - points.begin()), nullptr);
    NotifyStudy(false, true);
    NotifyStudy(true, false);
    return false;
}

void CephalometryTabWidget::FinshCephalometryClickedSlot()
{
    Geometry::Geometry* scene = GetScene();
    if (!scene)
        return;
    if (Geometry::ParametersOf(*scene).GetParameters().xrayIndex == -1) {
        QMessageBox::critical(this, tr("Cephalometry"), tr("Cephalometry picture is undefined"), QMessageBox::Ok);
        return;
    }
    Cephalometry::Cephalometry* analysis = Geometry::CephalometryOf(*scene).GetCurrentCephalometry();
    // An analysis of the R kind has no results of its own.
    if (!analysis || analysis->GetUseR())
        return;
    if (!CheckAllPointsPlaced(analysis))
        return;
    analysis->NotifyChanged();
    UpdateResultsTable(true);
    if (m_resultsTableWindow)
        WindowPlacement::Over(m_resultsTableWindow, this);
    const bool calibrated = IsXRayCalibrated(scene);
    // Called for its effect on the shared HTML text, which RenderResultsPicture reads below;
    // without it the picture would show whatever table was built last.
    BuildResultsTable(*analysis, calibrated);
    if (analysis->GetName().find(L"Hasund") != std::wstring::npos) {
        // Each finish opens a window of its own, which goes when it is closed.
        auto* harmonyBox = new HarmonyBoxWidget(nullptr);
        harmonyBox->setAttribute(Qt::WA_DeleteOnClose);
        harmonyBox->SetValues(CephalometryResults::GetHarmonyValues(*analysis, calibrated));
        WindowPlacement::Over(harmonyBox, window());
        harmonyBox->show();
    }
    m_printButton->setEnabled(true);
    RenderResultsPicture();
    OfferResultsPicture();
}

void CephalometryTabWidget::RenderResultsPicture()
{
    // No page width is set, so the document's natural size gives the size of the picture; the
    // fraction is cut, 412.7 by 300.2 becoming 412 by 300.
    QTextDocument document;
    document.setHtml(ToQ(Utils::HtmlTableGet()));
    const QSize size(static_cast<int>(document.size().width()), static_cast<int>(document.size().height()));
    m_resultsPicture = std::make_unique<QImage>(size, QImage::Format_RGB32);
    // The margins around the table stay white, like the table itself.
    m_resultsPicture->fill(Qt::white);
    QPainter painter(m_resultsPicture.get());
    document.drawContents(&painter);
}

void CephalometryTabWidget::OfferResultsPicture()
{
    if (!m_resultsPicture || m_resultsPicture->isNull())
        return;
    // Asked over the window on top, the results just shown: unparented, the question came up behind
    // them with its buttons hidden.
    QWidget* front = m_resultsTableWindow && m_resultsTableWindow->isVisible() ? m_resultsTableWindow : window();
    if (QMessageBox::question(front, tr("Results"), tr("Do you want to add results picture?"),
            QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    QInputDialog dialog(front);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(tr("Enter picture name:"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    Geometry::Geometry* scene = GetScene();
    if (!scene)
        return;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!m_resultsPicture->save(&buffer, "JPG")) {
        Utils::Log("Cephalometry: the results picture could not be encoded");
        return;
    }
    auto picture = std::make_unique<Images::InternalImage>(-1);
    if (!picture->Allocate(0, dialog.textValue().toStdWString(), std::wstring()))
        return;
    picture->GetData().assign(bytes.constData(), std::size_t(bytes.size()));
    // release() gives up ownership here; until this line each early return still frees the new
    // picture.
    Geometry::RecordsOf(*scene).AddInternalImage(picture.release(), nullptr, true);
}

// Asks for one point on each side in a modal dialog. Returns true only if both IDs belong to
// existing points, so the caller may look them up without a null check. On a cancel the two IDs
// keep their old values.
bool CephalometryTabWidget::ChooseCalibrationPoints(const QString& title,
    const Cephalometry::Cephalometry& current, const Cephalometry::Cephalometry& comparison, int& currentId,
    int& comparisonId)
{
    QDialog dialog;
    dialog.setWindowTitle(title);
    auto* grid = new QGridLayout(&dialog);
    grid->addWidget(new QLabel(QStringLiteral("Curent"), &dialog), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("To compare"), &dialog), 0, 1);
    QListWidget* lists[2] = { new QListWidget(&dialog), new QListWidget(&dialog) };
    const Cephalometry::Cephalometry* analyses[2] = { &current, &comparison };
    for (int side = 0; side < 2; ++side) {
        lists[side]->setObjectName(side == 0 ? QStringLiteral("CurrentPoints") : QStringLiteral("ComparedPoints"));
        const int count = static_cast<int>(analyses[side]->GetPoints().size());
        // The row number doubles as the point ID. A missing ID still gets a blank row, or later
        // rows would move up and give wrong IDs: with no point 1, row 2 must still mean point 2.
        for (int id = 0; id < count; ++id) {
            const Cephalometry::CephalometryPoint* point = analyses[side]->FindPointById(id);
            auto* item = new QListWidgetItem(point ? ToQ(point->name) : QString(), lists[side]);
            // A row whose ID no point has cannot be chosen.
            if (!point)
                item->setFlags(Qt::NoItemFlags);
        }
        grid->addWidget(lists[side], 1, side);
    }
    auto* choose = new QPushButton(QStringLiteral("Choose"), &dialog);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    grid->addWidget(choose, 2, 0);
    grid->addWidget(cancel, 2, 1);
    choose->setEnabled(false);
    const auto update = [&] {
        choose->setEnabled(!lists[0]->selectedItems().isEmpty() && !lists[1]->selectedItems().isEmpty());
    };
    for (QListWidget* list : lists)
        connect(list, &QListWidget::itemSelectionChanged, &dialog, update);
    connect(choose, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted || lists[0]->selectedItems().isEmpty()
        || lists[1]->selectedItems().isEmpty())
        return false;
    currentId = lists[0]->row(lists[0]->selectedItems().front());
    comparisonId = lists[1]->row(lists[1]->selectedItems().front());
    return current.FindPointById(currentId) && comparison.FindPointById(comparisonId);
}

// Switches to the first picture, attaches the tracing of the second, then places the second over
// the first by two pairs of points. The switch comes before the questions, so cancelling either
// one leaves the new picture and record in place but sets no placement and no compare mode.
void CephalometryTabWidget::CompareActionTriggered()
{
    if (!m_currentStudy)
        return;
    Images::InternalImage* first = m_compareTo->GetSelectedPicture();
    Images::InternalImage* second = m_compareWith->GetSelectedPicture();
    if (!first || !second)
        return;
    const std::vector<Images::InternalImage*> pictures = m_currentStudy->GetInternalImageList();
    const auto found = std::find(pictures.begin(), pictures.end(), first);
    if (found == pictures.end())
        return;
    // The model that owns the first picture is made current before GetScene is called. If none
    // owns it, the current one stays.
    for (unsigned model = 0; model < m_currentStudy->GetGeometryCount(); ++model) {
        const Geometry::Geometry* candidate = m_currentStudy->GetGeometry(model);
        if (!candidate)
            continue;
        const std::vector<Images::InternalImage*>& own = Geometry::RecordsOf(*candidate).GetInternalImages();
        if (std::find(own.begin(), own.end(), first) != own.end()) {
            m_currentStudy->SetCurrentGeometryIndex(static_cast<int>(model));
            break;
        }
    }
    Geometry::Geometry* scene = GetScene();
    if (!scene)
        return;
    // This may be null. The record and the second tracing are then still set, to none, and the
    // picture is switched before the method ends.
    Cephalometry::Cephalometry* comparison = second->GetCephalometry();
    Geometry::CephalometryOf(*scene).SetCephalometryRecord(comparison);
    // The three part flags are read back and passed in unchanged, so a new comparison keeps the
    // choice of shown parts.
    Geometry::CephalometryOf(*scene).SetSecondTracing(comparison, comparison != nullptr,
        Geometry::CephalometryOf(*scene).IsSecondTracingPartShown(0),
        Geometry::CephalometryOf(*scene).IsSecondTracingPartShown(1),
        Geometry::CephalometryOf(*scene).IsSecondTracingPartShown(2));
    {
        // The comparison shows its own picture: no step of its own.
        const History::GestureScope unrecorded(History::kUnrecorded);
        Geometry::CephalometryOf(*scene).SetXRayIndex(static_cast<int>(found - pictures.begin()), true, nullptr);
    }
    Cephalometry::Cephalometry* current = Geometry::CephalometryOf(*scene).GetCurrentCephalometry();
    if (!current || !comparison)
        return;
    int a1 = 0, b1 = 0, a2 = 0, b2 = 0;
    if (!ChooseCalibrationPoints(QStringLiteral("Choose first calibration point"), *current, *comparison, a1, b1))
        return;
    if (!ChooseCalibrationPoints(QStringLiteral("Choose second calibration point"), *current, *comparison, a2, b2))
        return;
    // a1 pairs with b1 and a2 with b2, so the order must match on both sides. The result is stored
    // on the comparison; the current analysis gets no placement.
    const Cephalometry::ComparisonPlacement placement = Cephalometry::GetComparisonPlacement(
        current->FindPointById(a1)->position, current->FindPointById(a2)->position,
        comparison->FindPointById(b1)->position, comparison->FindPointById(b2)->position);
    comparison->SetComparisonPlacement(placement.matrix, placement.offset);
    Geometry::CephalometryOf(*scene).SetCephalometryCompareMode(true);
    NotifyStudy(false, true);
}

void CephalometryTabWidget::CompareValuesActionTriggered()
{
    Geometry::Geometry* scene = GetScene();
    if (!scene)
        return;
    const bool calibrated = IsXRayCalibrated(scene);
    Utils::HtmlTableBegin();
    for (const Cephalometry::Cephalometry* analysis :
        { Geometry::CephalometryOf(*scene).GetCurrentCephalometry(),
            Geometry::CephalometryOf(*scene).GetCephalometryRecord() }) {
        if (analysis)
            CephalometryResults::AppendHtml(CephalometryResults::GetRows(*analysis, calibrated, CephalometryValueRule::Compare));
        Utils::HtmlTableBeginRow();
    }
    Utils::HtmlTableEnd();
    RenderResultsPicture();

    NewPictureWindow();
    // RenderResultsPicture has just set m_resultsPicture, so no null test is needed. The viewer
    // gets the picture before its window is shown.
    m_pictureViewer->SetImage(*m_resultsPicture);
    ShowPictureWindow();
    OfferResultsPicture();
}

void CephalometryTabWidget::OnPrintResultTableToFilePushButtonClicked()
{
    OnPrintResultTableToFilePushButtonClicked(Qt::NoModifier);
}

QString CephalometryTabWidget::GetPatientText()
{
    const Studies::PersonalInformation* info = m_currentStudy->GetPersonalInformation();
    QString patient = info ? ToQ(info->firstName) + QLatin1Char(' ') + ToQ(info->surname) : QStringLiteral(" ");
    // A length of 1 means just the space between two empty names, so the user is asked. One known
    // name is enough: Ann without a surname gives four characters, counting the space.
    if (patient.size() != 1)
        return patient;
    bool accepted = false;
    // An empty answer is asked again; a cancel ends the loop without a name, and an empty text is
    // returned.
    do {
        patient = QInputDialog::getText(this, tr("Patient's name"), tr("Please enter patient's full name"),
            QLineEdit::Normal, QString(), &accepted, windowFlags() & ~Qt::WindowContextHelpButtonHint);
    } while (accepted && patient.isEmpty());
    return accepted ? patient : QString();
}

QString CephalometryTabWidget::GetModelText() const
{
    // The case as the window's title names it: its study file, else the file it was made from.
    for (const std::wstring* path : { &m_currentStudy->GetStudyPath(), &m_currentStudy->GetSourcePath(),
             &m_currentStudy->GetImportPath() }) {
        const std::wstring name = Utils::FileUtils::GetFileName(*path);
        if (!name.empty())
            return ToQ(name);
    }
    return tr("Model file");
}

void CephalometryTabWidget::OnPrintResultTableToFilePushButtonClicked(Qt::KeyboardModifier mod)
{
    Geometry::Geometry* scene = GetScene();
    Cephalometry::Cephalometry* analysis
        = scene ? Geometry::CephalometryOf(*scene).GetCurrentCephalometry() : nullptr;
    if (!analysis || !CheckAllPointsPlaced(analysis))
        return;
    const bool text = mod == Qt::ControlModifier;
    const QString suffix = text ? QStringLiteral("csv") : QStringLiteral("pdf");
    QString path = QFileDialog::getSaveFileName(this, tr("Save result"),
        ToQ(Settings().GetOpenPath()) + QStringLiteral("result.") + suffix,
        text ? tr("CSV file (*.csv)") : tr("PDF file (*.pdf)"));
    if (path.isEmpty())
        return;
    // Asked after the path, so a cancelled file dialog never leads to the name question. A
    // cancelled name does not stop the saving; the header then starts with the separator.
    const QString patient = GetPatientText();
    const QString model = GetModelText();
    // An extension the user typed is kept: report becomes report.pdf, while report.txt stays.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + suffix;
    const bool written = text
        ? WriteResultsText(path, patient + QStringLiteral(" -- ") + model, *analysis, scene)
        : WriteResultsPdf(path, patient, model, *analysis, scene);
    if (!written) {
        QMessageBox::critical(this, tr("Save result"),
            tr("Can not write the result file %1").arg(path) + QLatin1Char('\n') + GetFileWriteProblem(path),
            QMessageBox::Ok);
        return;
    }
    if (QMessageBox::question(this, tr("Open result file"), tr("Do you want to open the result file?"),
            QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes)
        OpenResultFile(this, tr("Open result file"), path);
}

bool CephalometryTabWidget::WriteResultsText(
    const QString& path, const QString& header, Cephalometry::Cephalometry& analysis, Geometry::Geometry* scene)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a false
    // return before that leaves an existing file untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        Utils::Log("Cephalometry: can not write %ls: %ls", path.toStdWString().c_str(),
            file.errorString().toStdWString().c_str());
        return false;
    }
    {
        // The patient and model header comes first, then the analysis name, then the rows. The
        // block destroys the stream before commit closes the file, and the explicit flush lets a
        // write error show in the status first.
        QTextStream stream(&file);
        stream << header << '\n' << ToQ(analysis.GetName()) << '\n'
               << ToQ(CephalometryResults::GetText(
                      CephalometryResults::GetRows(analysis, IsXRayCalibrated(scene), CephalometryValueRule::Finished)));
        stream.flush();
        if (stream.status() != QTextStream::Ok)
            return false;
    }
    if (!file.commit()) {
        Utils::Log("Cephalometry: can not write %ls: %ls", path.toStdWString().c_str(),
            file.errorString().toStdWString().c_str());
        return false;
    }
    return true;
}

bool CephalometryTabWidget::WriteResultsPdf(const QString& path, const QString& patient, const QString& model,
    Cephalometry::Cephalometry& analysis, Geometry::Geometry* scene)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        Utils::Log("Cephalometry: can not write %ls: %ls", path.toStdWString().c_str(),
            file.errorString().toStdWString().c_str());
        return false;
    }
    // Width and height depend on resolution and page size, so both are set before they are read.
    // At 96 dots per inch the 210 mm of A4 are about 794 pixels, less the margins.
    QPdfWriter writer(&file);
    writer.setResolution(kScreenResolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setTitle(ToQ(analysis.GetName()));
    const int pageWidth = writer.width();

    // The names are escaped because a less-than sign or an ampersand in them would be read as
    // HTML. The table is HTML already and goes in as it is, except that its 18-pixel font size is
    // removed, so that its text falls back to the size the document gives it.
    QString html = QStringLiteral("<html><head></head><body><p>") + patient.toHtmlEscaped() + QStringLiteral(" -- ")
        + model.toHtmlEscaped() + QStringLiteral("</p><h2>") + ToQ(analysis.GetName()).toHtmlEscaped()
        + QStringLiteral("</h2><center>")
        + ToQ(BuildResultsTable(analysis, IsXRayCalibrated(scene))).remove(QStringLiteral("font-size:18px;"))
        + QStringLiteral("</center>");
    // The view picture goes through a file of its own in the temporary folder, gone with this call.
    QString temporary = ToQ(Settings().GetTemporaryDirectory());
    if (temporary.isEmpty() || !QDir().mkpath(temporary))
        temporary = QDir::tempPath();
    // Declared at this level because the document loads the picture from disk by its URL. The file
    // is removed when this object is destroyed, and that must not happen before print has
    // returned.
    QTemporaryFile viewPicture(QDir(temporary).filePath(QStringLiteral("cephalometry_XXXXXX.jpg")));
    if (BaseViewWidget* layout = FindShownLayout(GetMainWindow())) {
        // The width is kept at 1 or more as it divides below. The shot is as wide as the page and
        // keeps the view's proportions: 1000 by 500 on a page of 700 becomes 700 by 350.
        const int w = std::max(1, layout->width());
        const int h = layout->height();
        std::unique_ptr<QImage> shot;
        {
            const PrintRenderScope<BaseViewWidget> print(*layout, PrintRender { true, true });
            shot.reset(layout->ScreenShot(pageWidth, static_cast<int>(h * (float(pageWidth) / w))));
        }
        // Flush and close hand over all bytes before the document reads the file. If a step fails,
        // the PDF is still written, just without the picture.
        if (shot && viewPicture.open() && shot->save(&viewPicture, "JPG", 100) && viewPicture.flush()) {
            viewPicture.close();
            html += QStringLiteral("<br><img src='")
                + QUrl::fromLocalFile(viewPicture.fileName()).toString().toHtmlEscaped() + QStringLiteral("'>");
        } else {
            Utils::Log("Cephalometry: the view picture of the results could not be written to %ls",
                viewPicture.fileName().toStdWString().c_str());
        }
    }
    html += QStringLiteral("</body></html>");

    QTextDocument document;
    document.setHtml(html);
    // The page size is in the writer's pixels, so the text breaks where its pages end. print also
    // finishes the PDF data before it returns, hence commit comes after it.
    document.setPageSize(QSizeF(pageWidth, writer.height()));
    document.print(&writer);
    if (!file.commit()) {
        Utils::Log("Cephalometry: can not write %ls: %ls", path.toStdWString().c_str(),
            file.errorString().toStdWString().c_str());
        return false;
    }
    return true;
}

void CephalometryTabWidget::PrintSurgeryReportActionClickedSlot()
{
    if (!GetAnalysis())
        return;
    // The painting slot uses fixed pixel lengths, such as arrows of 100, which would shrink on
    // paper at a finer resolution.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setDocName(tr("Cephalometry surgery report"));
    // Puts the origin at the paper's corner, to match the full paper rectangle the slot measures.
    printer.setFullPage(true);
    QPrintPreviewDialog preview(&printer);
    // The preview emits this whenever it has to build its pages, also after a change of page
    // settings, so the slot must draw the whole report from nothing each time.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
        &CephalometryTabWidget::paintRequestedPrintSurgeryReport);
    preview.resize(900, 600);
    preview.exec();
}

void CephalometryTabWidget::paintRequestedPrintSurgeryReport(QPrinter* printer)
{
    Geometry::Geometry* scene = GetScene();
    const Cephalometry::Cephalometry* analysis
        = scene ? Geometry::CephalometryOf(*scene).GetCurrentCephalometry() : nullptr;
    if (!printer || !analysis)
        return;
    QPainter painter(printer);
    if (!painter.isActive())
        return;
    const int lineHeight = painter.fontMetrics().boundingRect(QStringLiteral("ABC")).height();
    const Images::InternalImage* picture = GetXRayPicture(scene);
    const std::unique_ptr<QImage> image(picture ? picture->GetAdjustedImage(0, 100, 100) : nullptr);
    if (!image || image->isNull())
        return;
    const QRect paper = printer->pageLayout().fullRectPixels(printer->resolution());
    const int paperWidth = paper.width();
    const int paperHeight = paper.height();
    // The picture takes three quarters of the paper's width, keeps its proportions and is centred
    // across, with a twentieth of the spare height above it. Paper of 800 by 1120 and a picture of
    // 1200 by 900 give w2 600, s 0.5, h2 450, x0 100 and y0 33.
    const int quarter = paperWidth / 4;
    const int w2 = paperWidth - quarter;
    const float s = float(w2) / float(image->width());
    const int h2 = static_cast<int>(float(image->height()) * s);
    const int x0 = (paperWidth - w2) / 2;
    const int y0 = (paperHeight - h2) / 20;
    painter.drawImage(QRect(x0, y0, w2, h2), *image);

    // Two arrows of 100 pixels from one corner show the directions the printed translations use: X
    // to the right, Y down.
    const int ox = x0 + 20;
    const int oy = y0 + 20;
    painter.setPen(Qt::red);
    painter.drawLine(ox + 90, oy - 5, ox + 100, oy);
    painter.drawLine(ox + 90, oy + 5, ox + 100, oy);
    painter.drawLine(ox, oy, ox + 100, oy);
    painter.setPen(Qt::green);
    painter.drawText(ox + 100, oy, QStringLiteral("X"));
    painter.setPen(Qt::red);
    painter.drawLine(ox - 5, oy + 90, ox, oy + 100);
    painter.drawLine(ox + 5, oy + 90, ox, oy + 100);
    painter.drawLine(ox, oy, ox, oy + 100);
    painter.setPen(Qt::green);
    painter.drawText(ox, oy + 100, QStringLiteral("Y"));

    // Contour coordinates start at the picture's centre, with y growing to the left and z upwards,
    // hence the subtractions below. With the numbers above cx is 400, cy 258 and bottom 483.
    const int cx = x0 + w2 / 2;
    const int cy = y0 + h2 / 2;
    const int bottom = cy + h2 / 2;
    const std::vector<Cephalometry::CephalometryContour>& contours = analysis->GetContours();
    for (std::size_t k = 0; k < contours.size(); ++k) {
        const Cephalometry::CephalometryContour& contour = contours[k];
        // The letter ties a contour in the picture to its text line: index 0 is A, 1 is B. A
        // contour without points gets no drawing but still its line.
        const QString letter = QChar(QLatin1Char('A').unicode() + int(k));
        if (!contour.points.empty()) {
            QPolygon drawn;
            drawn.reserve(static_cast<int>(contour.points.size()));
            for (const Math::GeometryObjectPoint& point : contour.points) {
                // The contour's own matrix moves the point first, then the scale applies. With s
                // 0.5 a moved point of y 10 and z 20 becomes 20 and 40 and lands at cx - 20, cy -
                // 40.
                Math::Point p = point.position * contour.matrix;
                p *= s * 4.0f;
                drawn << QPoint(static_cast<int>(float(cx) - p.y), static_cast<int>(float(cy) - p.z));
            }
            painter.setPen(Qt::red);
            painter.drawPolyline(drawn);
            painter.setPen(Qt::green);
            painter.drawText(drawn.front(), letter);
        }
        Math::Vector angles;
        // Only the turn about x is printed, since the drawing lies in the plane of y and z.
        contour.matrix.GetEulerAngles(angles);
        Math::Vector translation;
        contour.matrix.GetTranslation(translation);
        painter.setPen(Qt::black);
        // Both shifts change sign because the drawing subtracts y and z: a translation of y -3
        // reads X: 3.00, to the right. They stay in the contour's units and are not scaled to
        // pixels. The lines stack below the picture: at a height of 15, A is at bottom + 15 and B
        // at bottom + 30.
        painter.drawText(50, int(k + 1) * lineHeight + bottom,
            letter + QStringLiteral(": ") + tr("Rotation") + QLatin1Char(' ') + QString::asprintf("%.2f", double(angles.x))
                + QLatin1Char(' ') + tr("angles") + QStringLiteral(". ") + tr("Translation") + QLatin1Char(' ')
                + QString::asprintf("X: %.2f Y: %.2f", double(-translation.y), double(-translation.z)));
    }
    painter.end();
}

} // namespace Zelk::Components
