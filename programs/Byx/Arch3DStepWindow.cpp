#include "programs/Byx/Arch3DStepWindow.h"

#include "programs/Byx/DrawingHelpers.h"
#include "programs/Byx/FreeMeasurePanel.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/PlaneGeometry.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/QerdanHandOver.h"
#include "programs/Byx/StandInIcon.h"
#include "programs/older/FileLookup.h"
#include "programs/older/IconToolButton.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace Byx {

namespace {

constexpr int kToolbarHeight = 44;
constexpr int kPanelWidth = 232;
constexpr const char* kFreeMeasureMode = "misura_libera";

// The five views: number, name, tool button.
struct ModelView {
    int index;
    const char* name;
    int button;
};
const ModelView kModelViews[] = {{0, "left", Arch3DStepWindow::ToolLeft}, {1, "front", Arch3DStepWindow::ToolFront},
    {2, "right", Arch3DStepWindow::ToolRight}, {3, "top", Arch3DStepWindow::ToolTop},
    {4, "bottom", Arch3DStepWindow::ToolBottom}};

QImage CasePicture(const QString& folder, const QString& name)
{
    const Older::FileLookup::Match match = Older::FileLookup::Find(folder, name);
    return match.result == Older::FileLookup::Result::Found ? QImage(match.path) : QImage();
}

// The pictures of a view, lower first: the lateral and front views have both arches.
QStringList ViewPictureNames(const QString& view)
{
    if (view == QLatin1String("top"))
        return {QString(), QStringLiteral("UPPER_OCCLUSAL.bmp")};
    if (view == QLatin1String("bottom"))
        return {QStringLiteral("LOWER_OCCLUSAL.bmp"), QString()};
    return {QStringLiteral("LOWER_") + view + QStringLiteral(".bmp"), QStringLiteral("UPPER_") + view + QStringLiteral(".bmp")};
}

} // namespace

// The drawing surface: the composed view at the zoom with the current measurement over it.
class Arch3DSurface : public QWidget {
public:
    explicit Arch3DSurface(Arch3DStepWindow* window)
        : QWidget(nullptr)
        , m_window(window)
    {
        setObjectName(QStringLiteral("picMonitor"));
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const QImage& view = m_window->m_composed;
        if (!view.isNull())
            painter.drawImage(QRectF(0, 0, view.width() * m_window->m_zoom, view.height() * m_window->m_zoom), view);
        m_window->DrawCurrentMeasure(painter, m_window->m_zoom);
    }
    void mousePressEvent(QMouseEvent* event) override { Pass(event); }
    void mouseMoveEvent(QMouseEvent* event) override { Pass(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Pass(event); }

private:
    void Pass(QMouseEvent* event)
    {
        m_window->SurfaceMouse(event->type(), event->button(), event->buttons(), float(event->localPos().x()),
            float(event->localPos().y()));
    }
    Arch3DStepWindow* m_window;
};

Arch3DStepWindow::Arch3DStepWindow(ProjectRecord& record, OptionsRecord& options, const QString& iniPath,
    const QString& programFolder, QWidget* parent)
    : StepWindowFrame(record, iniPath, programFolder, parent)
    , m_options(options)
{
    setObjectName(QStringLiteral("frm05"));
    m_toolbar = new QWidget(WorkArea());
    m_toolbar->setObjectName(QStringLiteral("picImageTbar"));
    int left = 2;
    const auto addTool = [&](int index) {
        auto* tool = new Older::IconToolButton(index, m_toolbar);
        tool->setObjectName(QStringLiteral("ucIcoTbarImage%1").arg(index));
        tool->SetPicture(StandInIcon(QString::number(index)));
        tool->setGeometry(left, 2, 40, 40);
        left += 42;
        connect(tool, &Older::IconToolButton::ClickSignal, this, &Arch3DStepWindow::ToolClicked);
        m_tools.push_back(tool);
    };
    for (int index : {ToolLowerPicture, ToolUpperPicture})
        addTool(index);
    for (int i = 0; i < 2; ++i) {
        m_transparencyLabels[i] = new QLabel(m_toolbar);
        m_transparencyLabels[i]->setGeometry(left, 2, 90, 16);
        m_transparency[i] = new QSlider(Qt::Horizontal, m_toolbar);
        m_transparency[i]->setObjectName(QStringLiteral("sliTrasparency%1").arg(i));
        m_transparency[i]->setRange(0, 255);
        m_transparency[i]->setPageStep(25);
        m_transparency[i]->setValue(255);
        m_transparency[i]->setGeometry(left, 20, 90, 20);
        connect(m_transparency[i], &QSlider::valueChanged, this, &Arch3DStepWindow::Display_All);
        left += 94;
    }
    for (int index : {ToolRight, ToolFront, ToolLeft, ToolTop, ToolBottom, ToolZoom100, ToolZoomIn, ToolZoomOut, ToolFreeMeasure, ToolQerdan})
        addTool(index);
    PictureTool(ToolQerdan)->SetCaption(QStringLiteral("Qerdan"));
    PictureTool(ToolQerdan)->resize(72, 40);
    left += 32;
    m_lblZoom = new QLabel(m_toolbar);
    m_lblZoom->setObjectName(QStringLiteral("lblZoom"));
    m_lblZoom->setGeometry(left + 4, 4, 100, 16);
    m_lblInfo = new QLabel(m_toolbar);
    m_lblInfo->setObjectName(QStringLiteral("lblInfo"));
    m_lblInfo->setGeometry(left + 4, 22, 200, 16);

    m_frame = new QScrollArea(WorkArea());
    m_frame->setObjectName(QStringLiteral("frmContenitore"));
    m_surface = new Arch3DSurface(this);
    m_frame->setWidget(m_surface);
    m_lblMisura = new QLabel(m_surface);
    m_lblMisura->setObjectName(QStringLiteral("lblMisura"));
    m_lblMisura->hide();

    m_measures = new FreeMeasurePanel(record.misura3D, record, WorkArea());
    m_measures->setObjectName(QStringLiteral("picInfo"));
    m_measures->setAutoFillBackground(true);
    QPalette white = m_measures->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_measures->setPalette(white);
    connect(m_measures, &FreeMeasurePanel::DescriptionFocused, this, &Arch3DStepWindow::ShowMeasureView);
    ChangeLang();
}

Older::IconToolButton* Arch3DStepWindow::PictureTool(int index) const
{
    for (Older::IconToolButton* tool : m_tools)
        if (tool->Index() == index)
            return tool;
    return nullptr;
}

QWidget* Arch3DStepWindow::Surface() const { return m_surface; }

void Arch3DStepWindow::ChangeLang()
{
    setWindowTitle(StepTitle(m_record, Messages::Get(Msg::ArcConstruction3D)));
    ChangeFrameLang();
    m_transparencyLabels[0]->setText(Messages::Get(Msg::Upper));
    m_transparencyLabels[1]->setText(Messages::Get(Msg::Lower));
    m_measures->SetTitle(Messages::Get(Msg::FreeMeasurements));
}

void Arch3DStepWindow::LoadProject()
{
    // Each view's frame is the size of its picture.
    for (const ModelView& view : kModelViews) {
        QSize size;
        for (const QString& name : ViewPictureNames(QString::fromLatin1(view.name)))
            if (!name.isEmpty()) {
                const QImage picture = CasePicture(m_record.caso.path, name);
                if (!picture.isNull())
                    size = picture.size();
            }
        m_record.model3D.par[std::size_t(view.index)].dx = int16_t(size.width());
        m_record.model3D.par[std::size_t(view.index)].dy = int16_t(size.height());
    }
    m_measures->Fill();
    PressView(m_view);
}

void Arch3DStepWindow::showEvent(QShowEvent* event)
{
    StepWindowFrame::showEvent(event);
    ChangeLang();
    m_record.completatoAl = std::max<int16_t>(m_record.completatoAl, 4);
    ApplyHintSettings();
    LayoutFrame();
}

void Arch3DStepWindow::PressView(int view)
{
    for (const ModelView& v : kModelViews) {
        PictureTool(v.button)->SetSelected(v.index == view);
        if (v.index == view) {
            m_view = v.index;
            m_viewName = QString::fromLatin1(v.name);
        }
    }
    PictureTool(ToolFreeMeasure)->SetSelected(m_modalita == QLatin1String(kFreeMeasureMode));
    Display_All();
}

void Arch3DStepWindow::ToolClicked(int index)
{
    switch (index) {
    case ToolLowerPicture:
    case ToolUpperPicture: {
        Older::IconToolButton* tool = PictureTool(index);
        tool->SetSelected(!tool->IsSelected());
        (index == ToolUpperPicture ? m_showUpper : m_showLower) = !tool->IsSelected();
        Display_All();
        return;
    }
    case ToolZoom100:
        f_Zoom(1.f);
        return;
    case ToolZoomIn:
        f_Zoom(m_zoom + 0.1f);
        return;
    case ToolZoomOut:
        f_Zoom(m_zoom - 0.1f);
        return;
    case ToolQerdan:
        CreaProgettoQerdan();
        return;
    case ToolFreeMeasure:
        m_modalita = m_modalita == QLatin1String(kFreeMeasureMode) ? QString() : QString::fromLatin1(kFreeMeasureMode);
        PictureTool(ToolFreeMeasure)->SetSelected(!m_modalita.isEmpty());
        m_surface->update();
        return;
    default:
        break;
    }
    for (const ModelView& v : kModelViews)
        if (v.button == index)
            PressView(v.index);
}

void Arch3DStepWindow::Display_All()
{
    const QStringList names = ViewPictureNames(m_viewName);
    const bool lateral = m_view <= 2;
    const QImage lower = names[0].isEmpty() || (lateral && !m_showLower) ? QImage() : CasePicture(m_record.caso.path, names[0]);
    const QImage upper = names[1].isEmpty() || (lateral && !m_showUpper) ? QImage() : CasePicture(m_record.caso.path, names[1]);
    QSize size = lower.isNull() ? upper.size() : lower.size();
    if (!upper.isNull())
        size = upper.size();
    if (size.isEmpty()) {
        m_composed = QImage();
    } else {
        m_composed = QImage(size, QImage::Format_RGB32);
        m_composed.fill(Qt::white);
        QPainter painter(&m_composed);
        // The lower picture first, the upper blended over it; the occlusal views are opaque.
        painter.setOpacity(lateral ? m_transparency[1]->value() / 255.0 : 1.0);
        if (!lower.isNull())
            painter.drawImage(0, 0, lower);
        painter.setOpacity(lateral ? m_transparency[0]->value() / 255.0 : 1.0);
        if (!upper.isNull())
            painter.drawImage(0, 0, upper);
    }
    const QSize shown = m_composed.isNull() ? QSize(1, 1)
                                            : QSize(int(std::lround(m_composed.width() * m_zoom)), int(std::lround(m_composed.height() * m_zoom)));
    m_surface->resize(shown);
    m_surface->update();
}

void Arch3DStepWindow::f_Zoom(float zoom)
{
    m_zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    Display_All();
    // The steps of a tenth leave float noise: the label shows the percentage as a number.
    const double percent = std::round(double(m_zoom) * 100.0 * 1000.0) / 1000.0;
    m_lblZoom->setText(QStringLiteral("Zomm: ") + QString::number(percent, 'g', 10) + QLatin1Char('%'));
}

void Arch3DStepWindow::SurfaceMouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, float x, float y)
{
    const bool measuring = m_modalita == QLatin1String(kFreeMeasureMode);
    const int row = m_record.misuraCorrente;
    MeasureRecord* measure = row >= 0 && row < 10 ? &m_record.misura3D[std::size_t(row)] : nullptr;
    if (type == QEvent::MouseButtonPress) {
        m_record.modificato = true;
        if (button == Qt::LeftButton && measuring && measure)
            measure->p1 = measure->p2 = PointXYZ{x / m_zoom, y / m_zoom, 0.f};
        if (button == Qt::LeftButton)
            SurfaceMouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, x, y);
        return;
    }
    if (type == QEvent::MouseMove) {
        if (!(buttons & Qt::LeftButton))
            return;
        if (!measuring) {
            // A model point's height follows the pointer in the lateral and front views only.
            if (m_point >= 0 && m_point < int(m_record.model3D.p.size()) && m_view <= 2) {
                m_record.model3D.p[std::size_t(m_point)].z
                    = m_record.model3D.par[std::size_t(m_view)].dy / 2.f - y / m_zoom;
                m_surface->update();
            }
            return;
        }
        if (!measure)
            return;
        measure->p2 = PointXYZ{x / m_zoom, y / m_zoom, 0.f};
        measure->vis = int16_t(m_view);
        DisegnaEtichetta();
        return;
    }
    if (type == QEvent::MouseButtonRelease && button == Qt::LeftButton && measuring)
        m_lblMisura->hide();
}

void Arch3DStepWindow::DisegnaEtichetta()
{
    const int row = m_record.misuraCorrente;
    if (row < 0 || row >= 10 || !(m_record.allinea.pxPerMm > 0.f))
        return;
    MeasureRecord& m = m_record.misura3D[std::size_t(row)];
    const double length = PlaneGeometry::DistanzaPunti(m.p1.x, m.p1.y, m.p2.x, m.p2.y) / m_record.allinea.pxPerMm;
    m_lblMisura->setText(QString::number(length, 'f', 1));
    m_lblMisura->adjustSize();
    m_lblMisura->show();
    // Heard on every move of the drag.
    QApplication::beep();
    m_lblMisura->move(int(m.p2.x * m_zoom) + 16, int(m.p2.y * m_zoom) + 16);
    m.mis = float(PlaneGeometry::RoundHalfEven(length, 1));
    m_measures->ShowCurrentValue();
    m_surface->update();
}

void Arch3DStepWindow::DrawCurrentMeasure(QPainter& painter, float zoom) const
{
    const int row = m_record.misuraCorrente;
    if (m_modalita != QLatin1String(kFreeMeasureMode) || row < 0 || row >= 10
        || m_record.misura3D[std::size_t(row)].vis != m_view)
        return;
    const MeasureRecord& m = m_record.misura3D[std::size_t(row)];
    DrawingHelpers::DisegnoMisura(painter, m.p1.x * zoom, m.p1.y * zoom, m.p2.x * zoom, m.p2.y * zoom, 10.f);
}

void Arch3DStepWindow::CreaProgettoQerdan()
{
    if (!QerdanHandOver::ProgramFound(m_options, ProgramFolder(), this))
        return;
    // The view at 100 %, as it is shown.
    f_Zoom(1.f);
    QImage picture = m_composed.isNull() ? QImage(1, 1, QImage::Format_RGB32) : m_composed.copy();
    {
        QPainter painter(&picture);
        DrawCurrentMeasure(painter, 1.f);
    }
    QerdanHandOver::Start(picture, m_record, m_viewName, m_options, ProgramFolder(), this);
    f_Zoom(1.f);
}

void Arch3DStepWindow::Set_MisurazioneAttiva(int row) { m_measures->Set_MisurazioneAttiva(row); }

void Arch3DStepWindow::ShowMeasureView(int row)
{
    const MeasureRecord& m = m_record.misura3D[std::size_t(row)];
    if (m.vis != 0 || m.mis != 0.f)
        PressView(m.vis);
    m_surface->update();
}

void Arch3DStepWindow::LayoutFrame()
{
    StepWindowFrame::LayoutFrame();
    if (!m_measures)
        return;
    const QSize area = WorkArea()->size();
    const int panel = std::min(kPanelWidth, area.width());
    m_measures->setGeometry(area.width() - panel, 0, panel, area.height());
    m_toolbar->setGeometry(0, 0, std::max(0, area.width() - panel - 1), kToolbarHeight);
    m_frame->setGeometry(0, kToolbarHeight + 1, std::max(0, area.width() - panel - 1),
        std::max(0, area.height() - kToolbarHeight - 1));
}

} // namespace Byx
