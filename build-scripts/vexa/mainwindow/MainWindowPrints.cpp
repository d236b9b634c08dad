// The prints of the scene and of the views: the model at real size from one side, the occlusion page,
// and the current layout as the screen shows it. Each command opens a modal preview that calls its
// painter whenever it needs the page; the painters raise the print flags only around one render.
#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/GLFramebufferObject.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/geometry/GeometryContactColouring.h"
#include "zelk/opengl/TiledRendering.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QImage>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <memory>

namespace Vexa {

namespace {

using Zelk::Components::BaseViewWidget;
using Zelk::Components::GLFramebufferObject;
using Zelk::Components::GLWidget;

constexpr int kRenderSize = 900;

// The settings of one print render of a view (a layout or a buffer), lowered again when the scope ends.
template <typename View>
class PrintFlags {
public:
    PrintFlags(View& view, bool white, bool orthographic)
        : m_print(view, Zelk::Components::PrintRender { white, true })
    {
        GLWidget::OrthographicForPrint = orthographic;
    }
    ~PrintFlags() { GLWidget::OrthographicForPrint = false; }
    PrintFlags(const PrintFlags&) = delete;
    PrintFlags& operator=(const PrintFlags&) = delete;

private:
    Zelk::Components::PrintRenderScope<View> m_print;
};

// A render of the study's scene from one direction at the buffer's size, and its scale in pixels
// per millimetre; null when none could be made.
std::unique_ptr<QImage> RenderDirection(GLFramebufferObject& buffer, Zelk::Studies::Study* study, int direction,
    float& pixelsPerMm)
{
    const PrintFlags flags(buffer, true, true);
    // A single tile switches the drawing code into its print path for the camera fit too.
    Zelk::OpenGL::BeginTiledRendering(1, 1, 1, 1);
    buffer.SetStudy(study);
    buffer.SetViewDirection(direction);
    std::unique_ptr<QImage> image(buffer.RenderToImage(buffer.width(), buffer.height(), pixelsPerMm));
    // A render that failed early leaves the tiling open; the screen views must not draw in it.
    while (Zelk::OpenGL::NextTile()) {
    }
    return image;
}

// The picture at real size on the paper: centred across, and at the given top (or centred down
// when top is absent). The rectangle is one device pixel larger than the scaled size.
QRect RealSizeTarget(const QPrinter& printer, const QImage& image, float pixelsPerMm, const int* top)
{
    const QRect paper = printer.pageLayout().fullRectPixels(printer.resolution());
    const float paperMm = static_cast<float>(printer.pageLayout().fullRect(QPageLayout::Millimeter).width());
    const float printerPerMm = paperMm > 0.0f ? static_cast<float>(paper.width()) / paperMm : 0.0f;
    const float factor = pixelsPerMm > 0.0f ? printerPerMm / pixelsPerMm : 0.0f;
    const int w = static_cast<int>(static_cast<float>(image.width()) * factor) + 1;
    const int h = static_cast<int>(static_cast<float>(image.height()) * factor) + 1;
    const int x = (paper.width() - w) / 2;
    const int y = top ? *top : (paper.height() - h) / 2;
    return QRect(x, y, w, h);
}

} // namespace

bool MainWindow::MakePrintContextCurrent()
{
    // The views share one context; any made view lends it to the offscreen buffer.
    for (GLWidget* view : findChildren<GLWidget*>()) {
        if (view->context() && view->context()->isValid()) {
            view->makeCurrent();
            return true;
        }
    }
    Zelk::Utils::Log("Print: no view gives an OpenGL context for the picture");
    return false;
}

void MainWindow::RunPrintPreview(const QString& documentName, void (MainWindow::*painter)(QPrinter*))
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setDocName(documentName);
    printer.setFullPage(true);
    QPrintPreviewDialog preview(&printer, nullptr);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, painter);
    preview.resize(900, 600);
    Zelk::Components::UserDialogs::Current().ExecDialog(&preview);
}

void MainWindow::PaintRealSize(QPrinter* pPrinter, int direction)
{
    if (!pPrinter)
        return;
    // Without a study the page is still begun: the preview prints one blank page.
    QPainter painter;
    if (!painter.begin(pPrinter)) {
        Zelk::Utils::Log("Print: the painter cannot begin on the printer");
        return;
    }
    if (m_study && MakePrintContextCurrent()) {
        GLFramebufferObject buffer(kRenderSize, kRenderSize, direction, 1.0f);
        float pixelsPerMm = 0.0f;
        std::unique_ptr<QImage> image = buffer.isValid()
            ? RenderDirection(buffer, m_study.get(), direction, pixelsPerMm)
            : nullptr;
        if (image)
            painter.drawImage(RealSizeTarget(*pPrinter, *image, pixelsPerMm, nullptr), *image);
    }
    painter.end();
}

void MainWindow::Print1To1FrontActionTriggered()
{
    RunPrintPreview(tr("Model 1:1"), &MainWindow::paintRequestedPrint1To1Front);
}

void MainWindow::Print1To1LeftActionTriggered()
{
    RunPrintPreview(tr("Model 1:1"), &MainWindow::paintRequestedPrint1To1Left);
}

void MainWindow::Print1To1RightActionTriggered()
{
    RunPrintPreview(tr("Model 1:1"), &MainWindow::paintRequestedPrint1To1Right);
}

void MainWindow::Print1To1TopActionTriggered()
{
    RunPrintPreview(tr("Model 1:1"), &MainWindow::paintRequestedPrint1To1Top);
}

void MainWindow::Print1To1BottomActionTriggered()
{
    RunPrintPreview(tr("Model 1:1"), &MainWindow::paintRequestedPrint1To1Bottom);
}

void MainWindow::PrintOcclusionActionTriggered()
{
    if (!m_study)
        return;
    RunPrintPreview(tr("Model occlusion"), &MainWindow::paintRequestedPrintOcclusion);
}

void MainWindow::PrintViewActionTriggered()
{
    RunPrintPreview(QString::fromStdWString(Zelk::ApplicationSettings::ApplicationSettings::Instance().GetProductTitle())
            + QLatin1Char(' ') + tr("view"),
        &MainWindow::paintRequestedPrintView);
}

void MainWindow::PrintViewWhiteActionTriggered()
{
    RunPrintPreview(QString::fromStdWString(Zelk::ApplicationSettings::ApplicationSettings::Instance().GetProductTitle())
            + QLatin1Char(' ') + tr("view"),
        &MainWindow::paintRequestedPrintViewWhite);
}

void MainWindow::paintRequestedPrint1To1Front(QPrinter* pPrinter) { PaintRealSize(pPrinter, GLWidget::Front); }
void MainWindow::paintRequestedPrint1To1Left(QPrinter* pPrinter) { PaintRealSize(pPrinter, GLWidget::Left); }
void MainWindow::paintRequestedPrint1To1Right(QPrinter* pPrinter) { PaintRealSize(pPrinter, GLWidget::Right); }
void MainWindow::paintRequestedPrint1To1Top(QPrinter* pPrinter) { PaintRealSize(pPrinter, GLWidget::Top); }
void MainWindow::paintRequestedPrint1To1Bottom(QPrinter* pPrinter) { PaintRealSize(pPrinter, GLWidget::Bottom); }

void MainWindow::paintRequestedPrintOcclusion(QPrinter* pPrinter)
{
    if (!pPrinter)
        return;
    Zelk::Geometry::Geometry* scene = m_study ? m_study->GetCurrentGeometry() : nullptr;
    // Each preview refresh brackets its own change of the occlusion display.
    const bool savedShown = scene && Zelk::Geometry::GeometryContactColouring::PrepareOcclusionPrint(*scene);
    QPainter painter;
    if (painter.begin(pPrinter)) {
        if (m_study && MakePrintContextCurrent()) {
            GLFramebufferObject buffer(kRenderSize, kRenderSize, GLWidget::Top, 1.0f);
            const int middle = pPrinter->pageLayout().fullRectPixels(pPrinter->resolution()).height() / 2;
            float pixelsPerMm = 0.0f;
            if (buffer.isValid()) {
                if (std::unique_ptr<QImage> top = RenderDirection(buffer, m_study.get(), GLWidget::Top, pixelsPerMm)) {
                    QRect target = RealSizeTarget(*pPrinter, *top, pixelsPerMm, &middle);
                    target.moveTop(middle - target.height());
                    painter.drawImage(target, *top);
                }
                if (std::unique_ptr<QImage> bottom
                    = RenderDirection(buffer, m_study.get(), GLWidget::Bottom, pixelsPerMm))
                    painter.drawImage(RealSizeTarget(*pPrinter, *bottom, pixelsPerMm, &middle), *bottom);
            }
        }
        painter.end();
    } else {
        Zelk::Utils::Log("Print: the painter cannot begin on the printer");
    }
    if (scene)
        Zelk::Geometry::GeometryContactColouring::FinishOcclusionPrint(*scene, savedShown);
}

void MainWindow::PaintView(QPrinter* pPrinter, bool white)
{
    if (!pPrinter)
        return;
    QPainter painter;
    if (!painter.begin(pPrinter)) {
        Zelk::Utils::Log("Print: the painter cannot begin on the printer");
        return;
    }
    BaseViewWidget* layout = m_study ? GetCurrentLayout() : nullptr;
    const int a = layout ? layout->GetWidth() : 0;
    const int b = layout ? layout->GetHeight() : 0;
    if (a <= 0 || b <= 0) {
        painter.end();
        return;
    }
    const QRect page = pPrinter->pageLayout().paintRectPixels(pPrinter->resolution());
    const int width = page.width();
    const int height = static_cast<int>(static_cast<float>(width) / static_cast<float>(a) * static_cast<float>(b));
    std::unique_ptr<QImage> image;
    {
        const PrintFlags flags(*layout, white, false);
        image.reset(layout->ScreenShot(width, height));
    }
    if (image)
        painter.drawImage(0, (page.height() - height) / 2, *image);
    painter.end();
}

void MainWindow::paintRequestedPrintView(QPrinter* pPrinter) { PaintView(pPrinter, false); }
void MainWindow::paintRequestedPrintViewWhite(QPrinter* pPrinter) { PaintView(pPrinter, true); }

} // namespace Vexa
