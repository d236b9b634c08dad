// The drill guide report: a cover, an overview of four views, one page per visible implant with its
// drilling values beside the panoramic picture of it, and one page per picture of the scene. The
// painter collects every change it makes to the case in one history scope and takes it back before
// it returns, so each preview refresh starts from the case as the user left it.
#include "mainwindow/MainWindow.h"

#include "mainwindow/HistoryCommandMainWindow.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/GeometryParameters.h"

#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/tabs/drillguide/DrillGuideDialog.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/GLFramebufferObject.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/volume/DICOMViewWidget.h"
#include "zelk/components/volume/DICOMWidget.h"
#include "zelk/components/volume/PanoramicViewWidget.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/geometry/SceneDisplaySettings.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/history/CommandsSet.h"
#include "zelk/images/InternalImage.h"
#include "zelk/implants/Implant.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/opengl/TiledRendering.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/StringUtils.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QStackedLayout>

#include <algorithm>
#include <memory>
#include <numeric>

namespace Vexa {

namespace {

using Zelk::Components::BaseViewWidget;
using Zelk::Components::GLFramebufferObject;
using Zelk::Components::GLWidget;

const QColor kTextColour(71, 72, 88);

QFont ReportFont(int points, int weight, bool italic)
{
    QFont font(QStringLiteral("Helvetica"), points, weight, italic);
    return font;
}

// Text centred on x at the baseline y.
void DrawCentred(QPainter& painter, int x, int y, const QString& text)
{
    // The metrics are taken for the painter's device, because a printer's resolution differs from
    // the screen's and screen metrics would put the text off centre. A text 300 wide centred on
    // 1000 starts at 850.
    const int width = QFontMetrics(painter.font(), painter.device()).horizontalAdvance(text);
    painter.drawText(x - width / 2, y, text);
}

int LineHeight(const QPainter& painter) { return QFontMetrics(painter.font(), painter.device()).height(); }

// The picture fitted into the box, centred.
QRect DrawFitted(QPainter& painter, const QImage& picture, int x, int y, int w, int h)
{
    const QRect target = MainWindow::FitImageRect(x, y, w, h, picture.width(), picture.height(), 1.0f);
    if (!picture.isNull())
        painter.drawImage(target, picture);
    // The box is returned even when the picture is null and nothing was drawn, because callers
    // place later items by it.
    return target;
}

// The resource's picture, or a plain stand-in of that size where the installation has none.
QImage ReportPicture(const QString& resource, QSize size, const QString& label)
{
    QImage picture(resource);
    if (!picture.isNull())
        return picture;
    picture = QImage(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(150, 152, 168), std::max(1, size.height() / 40)));
    painter.drawRect(picture.rect().adjusted(2, 2, -3, -3));
    if (!label.isEmpty()) {
        QFont font(QStringLiteral("Helvetica"));
        font.setPixelSize(std::max(8, size.height() / 3));
        painter.setFont(font);
        painter.drawText(picture.rect(), Qt::AlignCenter, label);
    }
    return picture;
}

QString Labelled(const QString& label, const QString& value)
{
    return label + MainWindow::tr(" : ") + value;
}

QString Number(double value)
{
    return QString::fromStdString(Zelk::Utils::StringUtils::FloatToString(static_cast<float>(value), 2));
}

double TotalHeight(const Zelk::Implants::ImplantLayer& layer)
{
    // The start value is 0.0 so that the sum is kept in double; an int 0 would cut off the
    // fraction at each step. A layer with no heights gives 0.
    return std::accumulate(layer.heightVector.begin(), layer.heightVector.end(), 0.0);
}

// One picture of the scene from a direction on white and clear, orthographic; null when none came.
std::unique_ptr<QImage> RenderOverview(GLFramebufferObject& buffer, Zelk::Studies::Study* study, int direction)
{
    const Zelk::Components::PrintRenderScope<GLFramebufferObject> print(buffer, Zelk::Components::PrintRender { true, false });
    // These two flags are static and so shared with the views on screen. They must be cleared
    // again before the function returns, which is why a null image is passed on at the end instead
    // of causing an early return.
    BaseViewWidget::TransparentBackground = true;
    GLWidget::OrthographicForPrint = true;
    Zelk::OpenGL::BeginTiledRendering(buffer.width(), buffer.height(), buffer.width(), buffer.height());
    buffer.SetStudy(study);
    buffer.SetViewDirection(direction);
    float pixelsPerMm = 0.0f;
    std::unique_ptr<QImage> image(buffer.RenderToImage(buffer.width(), buffer.height(), pixelsPerMm));
    // The picture has been taken already; the empty loop only runs the tiled rendering begun above
    // to its end.
    while (Zelk::OpenGL::NextTile()) {
    }
    GLWidget::OrthographicForPrint = false;
    BaseViewWidget::TransparentBackground = false;
    return image;
}

} // namespace

// Builds the text lines for one implant, which must have a definition. Layer 0 is read as the
// implant's body and layer 2 as its tool. With a body there are seven lines, without one five,
// since the implant's diameter and height are then left out.
QStringList MainWindow::DrillGuideImplantLines(
    const Zelk::Implants::Implant& implant, float insertDiameter, float insertHeightToStopper)
{
    const Zelk::Implants::ImplantDefinition* definition = implant.GetDefinition();
    QStringList lines = { Labelled(tr("Producer"), QString::fromStdWString(definition->producer)),
        Labelled(tr("Line"), QString::fromStdWString(definition->line)),
        Labelled(tr("Implant"), QString::fromStdWString(implant.GetImplantParameters().name)) };
    const Zelk::Implants::ImplantLayer* body = definition->GetLayer(0);
    if (body) {
        lines << Labelled(tr("Implant diameter"), Number(2.0 * body->GetFirstRadius()))
              << Labelled(tr("Implant height"), Number(TotalHeight(*body)));
    }
    // Without a tool layer of its own the implant is drilled with the scene's insert.
    double toolDiameter = insertDiameter;
    double toStopper = insertHeightToStopper;
    const Zelk::Implants::ImplantLayer* tool = definition->GetLayer(2);
    // A tool layer without segments counts as no tool layer, so the insert's values stay in force.
    if (tool && tool->numberOfSegments > 0) {
        toolDiameter = 2.0 * tool->GetFirstRadius();
        const double offset0 = body ? body->offset : 0.0;
        const double height0 = body ? TotalHeight(*body) : 0.0;
        // The distance runs from the tool layer's offset to the end of the body and never goes
        // below zero. With body offset 1, height 10 and tool offset -5 it is 16; with tool offset
        // 12 the sum is -1 and 0 is used. A missing body counts as offset 0 and height 0.
        toStopper = std::max(0.0, offset0 + height0 - tool->offset);
    }
    lines << Labelled(tr("Tool diameter"), Number(toolDiameter))
          << Labelled(tr("Height to stopper"), Number(toStopper));
    return lines;
}

void MainWindow::ShowPanoramicLayoutForReport(Zelk::History::HistorySet& set)
{
    if (!m_study)
        return;
    if (!EnsurePanoramicLayout())
        return;
    // If the panoramic layout is already shown, no command is added, so the undo step gets no view
    // switch that changes nothing.
    if (m_panoramicLayout == m_currentLayout.shown)
        return;
    // The command joins the set while the old layout is still the current one; the switch comes
    // after it.
    set.AddCommand(new Zelk::History::Components::HistoryCommandMainWindow(&set, this, 1));
    SetCurrentView(m_panoramicLayout);
    ComponentsChanged();
}

void MainWindow::PrintDrillGuideActionTriggered()
{
    Zelk::Geometry::Geometry* scene = GetCurrentModel();
    if (!m_study || !scene)
        return;
    Zelk::Components::DrillGuideDialog dialog(this);
    dialog.FillImplants(scene);
    if (!Zelk::Components::UserDialogs::Current().ExecDialog(&dialog))
        return;
    // The choices are kept in members because the preview hands the painter nothing but the
    // printer. A cancelled dialog returns before this point and leaves the earlier choices as they
    // were.
    dialog.GetSelectedImplants(m_drillGuideUpperJawImplants);
    m_drillGuideClientName = dialog.GetPatientName();
    m_drillGuideClientReference = dialog.GetPatientInfo();
    {
        // The switch, with what the views record while they first paint, is one undo step.
        Zelk::History::CommandsSet scope(true);
        ShowPanoramicLayoutForReport(scope);
        // Pending events of the new layout are handled first, then the repaint and the events it
        // causes, all while the scope is still open; closing it earlier would leave what the views
        // record outside this undo step.
        QCoreApplication::processEvents();
        RepaintViews();
        QCoreApplication::processEvents();
    }
    RunPrintPreview(tr("Drill guide report"), &MainWindow::paintRequestedPrintDrillGuide);
}

// Draws the whole report on each call, from the scene and the choices kept by the action. Once the
// changes scope is open, each way out has to call RevertCollected, or the report's display changes
// would stay in the user's case.
void MainWindow::paintRequestedPrintDrillGuide(QPrinter* pPrinter)
{
    Zelk::Geometry::Geometry* scene = GetCurrentModel();
    if (!pPrinter || !m_study || !scene)
        return;
    // Every change below is collected in the history's current step, which is undone and dropped at the end.
    Zelk::History::CommandsSet changes(true);
    Zelk::Geometry::SetShowImplantSafetyZones(*scene, true, &changes);

    // The layout uses the full sheet in device pixels and places most things by fractions of W and
    // H, so it scales with the printer's resolution.
    const QRect paper = pPrinter->pageLayout().fullRectPixels(pPrinter->resolution());
    const int W = paper.width();
    const int H = paper.height();
    const QImage logo = ReportPicture(QStringLiteral(":/resources/report_logo.png"), QSize(600, 160), QString());
    const QImage icon = ReportPicture(QStringLiteral(":/resources/report_icon.png"), QSize(160, 160), QString());
    const QImage explanation = ReportPicture(
        QStringLiteral(":/resources/drillguidereport_explanation.png"), QSize(800, 600), QString());
    // QString::arg replaces each occurrence of the lowest-numbered marker, so one call with the
    // title fills every %1 of the disclaimer.
    const QString title = QString::fromStdWString(Zelk::ApplicationSettings::ApplicationSettings::Instance().GetProductTitle());
    const QString disclaimer
        = tr("This document is derived from a patient case created in the %1 software and based on information "
             "entered by a user of said software. The user of the %1 software is solely responsible for the "
             "patient case, and the correctness, completeness and adequacy of all information entered. This "
             "document does not constitute advice by the %1 and/or by its affiliates and partners in any specific "
             "or general case and does not replace the diagnosis of an appropriately qualified dental specialist. "
             "%1 and its affiliates & partners therefore explicitly exclude any liability for direct, "
             "consequential, incidental, indirect, punitive or other damages, resulting from or in connection "
             "with this document, or any errors or incompleteness in the information entered into the %1 "
             "software.")
              .arg(title);
    // In the user's language, as the rest of the cover.
    const QString date = QLocale().toString(QDate::currentDate(), QLocale::LongFormat);
    const QStringList clientLines = { Labelled(tr("Client name"), m_drillGuideClientName),
        Labelled(tr("Creation date"), date), Labelled(tr("Client reference"), m_drillGuideClientReference) };

    QPainter painter;
    if (!painter.begin(pPrinter)) {
        Zelk::Utils::Log("Drill guide report: the painter cannot begin on the printer");
        changes.RevertCollected();
        return;
    }
    // The drawing code below changes only the font, so this pen colours the text of the whole
    // report.
    painter.setPen(QPen(kTextColour));

    // This list serves only to count pages before the first one is drawn. The implant loop walks
    // the full list again because it needs each implant's position there.
    std::vector<Zelk::Implants::Implant*> shownImplants;
    const std::vector<Zelk::Geometry::Moveable*>& implants = Zelk::Geometry::ItemsOf(*scene).GetImplants();
    for (Zelk::Geometry::Moveable* item : implants)
        if (auto* implant = dynamic_cast<Zelk::Implants::Implant*>(item); implant && implant->IsVisible())
            shownImplants.push_back(implant);
    const std::vector<Zelk::Images::InternalImage*>& pictures
        = Zelk::Geometry::RecordsOf(*scene).GetInternalImages();
    // The cover and the general overview make the 2. Three visible implants and two pictures give
    // 2 + 3 + 2 = 7 pages.
    const int pageCount = 2 + static_cast<int>(shownImplants.size()) + static_cast<int>(pictures.size());
    const auto pageText = [&](int k) { return tr("Page") + QString::asprintf(" %d / %d", k, pageCount); };

    std::unique_ptr<GLFramebufferObject> buffer;
    // The offscreen buffer needs a current OpenGL context when it is created. If either the
    // context or the buffer fails, the painter is ended and the case restored before anything is
    // drawn.
    if (MakePrintContextCurrent()) {
        buffer = std::make_unique<GLFramebufferObject>(900, 900, 0, 1.0f);
        if (!buffer->isValid())
            buffer.reset();
    }
    if (!buffer) {
        Zelk::Utils::Log("Drill guide report: no offscreen renderer; one blank page");
        painter.end();
        changes.RevertCollected();
        return;
    }

    // The cover.
    {
        // With H = 2000 the logo's box starts at 1000 - 400 = 600 and is 200 high, and the line
        // below it has its baseline at 900.
        const int y0 = H / 2 - 2 * (H / 10);
        DrawFitted(painter, logo, 0, y0, W, H / 10);
        painter.setFont(ReportFont(12, QFont::Normal, true));
        const int y1 = y0 + H / 10 + H / 20;
        DrawCentred(painter, W / 2, y1, tr("creators of"));
        // The step down is measured before the font changes, so it fits the italic line just drawn
        // and not the bold title that follows.
        const int y2 = y1 + LineHeight(painter) + 5;
        painter.setFont(ReportFont(14, QFont::Bold, false));
        DrawCentred(painter, W / 2, y2, title);
        DrawFitted(painter, icon, 0, y2, W, H / 10);
        const int y3 = y2 + H / 10 + H / 20;
        DrawCentred(painter, W / 2, y3, tr("DRILLING PROTOCOL"));
        const int y4 = y3 + 2 * LineHeight(painter);
        painter.setFont(ReportFont(14, QFont::Normal, false));
        const int h14 = LineHeight(painter);
        DrawCentred(painter, W / 2, y4, clientLines[0]);
        DrawCentred(painter, W / 2, y4 + h14 + 5, clientLines[1]);
        DrawCentred(painter, W / 2, y4 + 2 * (h14 + 5), clientLines[2]);
        painter.setFont(ReportFont(8, QFont::Normal, true));
        painter.drawText(QRect(QPoint(W / 20, H - (3 * H) / 20), QPoint(W - W / 20, H - H / 20)),
            Qt::TextWordWrap, disclaimer);
        painter.setFont(ReportFont(8, QFont::Bold, false));
        DrawCentred(painter, W / 2, H - H / 40, pageText(1));
    }

    painter.setFont(ReportFont(10, QFont::Normal, false));
    // This is the height of the 10-point font, measured once after that font is set. Text rows on
    // later pages are spaced by it even when another font is active.
    const int h = LineHeight(painter);
    const auto header = [&] {
        painter.setFont(ReportFont(10, QFont::Normal, false));
        for (int i = 0; i < 3; ++i)
            DrawCentred(painter, W / 2 + W / 20, H / 20 + i * (h + 5), clientLines[i]);
    };
    // The logo with the product lines under it; gives T, the icon's top.
    const auto corner = [&]() {
        const QRect logoBox = DrawFitted(painter, logo, W / 20, H / 20, W / 8, H / 10);
        const int middle = (logoBox.left() + logoBox.right()) / 2;
        // The height comes from the font the caller left active: 8-point on the overview page,
        // 10-point on implant and picture pages. The returned top therefore depends on what was
        // drawn before the call.
        const int before = LineHeight(painter);
        painter.setFont(ReportFont(10, QFont::Normal, true));
        const int creators = H / 10 + H / 20 + before + 5;
        DrawCentred(painter, middle, creators, tr("creators of"));
        const int t = creators + LineHeight(painter) + 5;
        painter.setFont(ReportFont(12, QFont::Bold, false));
        DrawCentred(painter, middle, t, title);
        DrawFitted(painter, icon, W / 20, t, W / 8, H / 10);
        return t;
    };
    // The explanation's drawing at the page's foot, the disclaimer beside it; nothing above reaches
    // below footTop.
    QRect drawing = MainWindow::FitImageRect(
        W / 2 + W / 20, H - H / 4, W / 2 - W / 10, H / 4, explanation.width(), explanation.height(), 1.0f);
    // The box keeps its size and is only shifted, so that its last row is just above the bottom
    // margin: with H = 2000 it ends at 1899.
    drawing.moveBottom(H - H / 20 - 1);
    const int footTop = drawing.top() - H / 80;
    const auto foot = [&](int k) {
        painter.drawImage(drawing, explanation);
        painter.setFont(ReportFont(8, QFont::Normal, true));
        painter.drawText(QRect(QPoint(W / 20, drawing.top()), QPoint(W / 2, drawing.bottom())), Qt::TextWordWrap,
            disclaimer);
        painter.setFont(ReportFont(8, QFont::Bold, true));
        DrawCentred(painter, W / 2, H - H / 40, pageText(k));
    };

    // The general overview.
    pPrinter->newPage();
    header();
    painter.setFont(ReportFont(8, QFont::Bold, true));
    DrawCentred(painter, W / 2 + W / 20, H / 20 + 6 * h + 15, tr("General overview of case"));
    const int t2 = corner();
    SetDrillGuidePrintTransparency(&changes);
    {
        // The rows start below the icon. With H = 2000, r1 = 900 and footTop = 1500, the row
        // height is the smaller of 450 and 300, so both rows end above the foot.
        const int r1 = t2 + H / 10 + H / 20;
        // Two rows of views between the header and the foot.
        const int rowHeight = std::min(H / 4 - H / 40, (footTop - r1) / 2);
        int r2 = r1;
        // Right has to stand before Top and Bottom in this table, because its drawn height sets
        // where the second row starts.
        const struct {
            int direction;
            int x;
            bool secondRow;
        } views[] = { { GLWidget::Left, 2 * (W / 80), false }, { GLWidget::Right, W / 2, false },
            { GLWidget::Top, 2 * (W / 80), true }, { GLWidget::Bottom, W / 2, true } };
        for (const auto& view : views) {
            std::unique_ptr<QImage> image = RenderOverview(*buffer, m_study.get(), view.direction);
            if (!image)
                continue;
            const QRect drawn
                = DrawFitted(painter, image->copy(), view.x, view.secondRow ? r2 : r1, W / 2 - W / 40, rowHeight);
            if (view.direction == GLWidget::Right)
                r2 = r1 + drawn.height();
        }
    }
    foot(2);

    // The cover and the overview are pages 1 and 2; k goes up just before each new page, so the
    // first implant gets page 3.
    int k = 2;
    for (std::size_t index = 0; index < implants.size(); ++index) {
        auto* implant = dynamic_cast<Zelk::Implants::Implant*>(implants[index]);
        if (!implant || !implant->IsVisible())
            continue;
        ++k;
        pPrinter->newPage();
        // The implant is selected before the screenshot so that the panoramic picture is taken
        // with it selected. Both this call and the dialog's upper-jaw list use the position in the
        // full implant list, hidden ones included.
        Zelk::Geometry::AppliancesOf(*scene).SetSelectedImplant(static_cast<int>(index), &changes);
        std::unique_ptr<QImage> screenshot;
        if (m_panoramicLayout) {
            const bool upper = std::find(m_drillGuideUpperJawImplants.begin(), m_drillGuideUpperJawImplants.end(),
                                   static_cast<unsigned>(index))
                != m_drillGuideUpperJawImplants.end();
            if (upper)
                m_panoramicLayout->ShowUpperJawImplantView();
            else
                m_panoramicLayout->ShowLowerJawImplantView();
            screenshot.reset(m_panoramicLayout->ScreenShot(m_panoramicLayout->GetWidth(), m_panoramicLayout->GetHeight()));
        }
        // The page has already been started and counted, so skipping its contents keeps the later
        // page numbers in line with pageCount.
        if (!screenshot)
            continue;
        header();
        const QStringList lines = DrillGuideImplantLines(*implant,
            Zelk::Geometry::ParametersOf(*scene).GetParameters().insertDiameter,
            Zelk::Geometry::ParametersOf(*scene).GetParameters().insertHeightToStopper);
        // The 15 is the three gaps of 5 between the header's rows. With h = 50 the first line lies
        // 215 below H / 20 and the second 270. These lines must come before corner(), which leaves
        // a bold 12-point font behind.
        for (int i = 0; i < lines.size(); ++i)
            DrawCentred(painter, W / 2 + W / 20, H / 20 + (4 + i) * h + 15 + 5 * i, lines[i]);
        const int t = corner();
        // The picture takes at most half the page and stops at the foot: with H = 2000, t = 500
        // and footTop = 1400 the limit is 700, not 1000.
        DrawFitted(painter, screenshot->copy(), W / 20, t + H / 10, W - W / 10, std::min((3 * H) / 6, footTop - t - H / 10));
        foot(k);
    }

    for (Zelk::Images::InternalImage* picture : pictures) {
        ++k;
        pPrinter->newPage();
        // A null entry or a picture without an image still takes up its page, as pageCount
        // includes it.
        const QImage* decoded = picture ? picture->GetImage() : nullptr;
        if (!decoded)
            continue;
        header();
        DrawCentred(painter, W / 2 + W / 20, H / 20 + 4 * h + 15, QString::fromStdWString(picture->GetName()));
        const int t = corner();
        DrawFitted(painter, decoded->copy(), W / 20, t + H / 10, W - W / 10, std::min((3 * H) / 6, footTop - t - H / 10));
        foot(k);
    }

    buffer.reset();
    painter.end();
    // The painter is finished before the changes are taken back, and the objects are invalidated
    // only afterwards, so that what is rebuilt next comes from the restored case.
    changes.RevertCollected();
    Zelk::Geometry::DisplayOf(*scene).InvalidateObjects(true);
}

} // namespace Vexa
