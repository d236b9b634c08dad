#include "programs/Byx/ToothMeasureStepWindow.h"

#include "programs/Byx/BoltonReport.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/ModelMeasures.h"
#include "programs/Byx/ModelSideViewWindow.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/ToothMeasureCanvas.h"
#include "programs/Byx/ToothWidthTableWindow.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/FitFont.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/math/MathConstants.h"

#include <QCheckBox>
#include <QStyle>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointF>
#include <QTextEdit>

#include <algorithm>
#include <array>
#include <cmath>

namespace Byx {

namespace {

constexpr int kChartWidth = 128;
constexpr int kChartHeight = 96;
constexpr int kAreaWidth = 13;
constexpr int kAreaHeight = 13;
// Odd like the areas, so that it stands on their middle pixel.
constexpr int kMarkerSide = 9;
constexpr int kColumnTop = 4;
constexpr int kToolHeight = 56;
constexpr double kHalfPi = Zelk::Math::kHalfPiTo15Places;

// The tooth after the one just measured: each quadrant from its last tooth to its first or back,
// 18 to 28 above, 48 to 38 below, then round again.
int NextTooth(int tooth)
{
    if (tooth >= 12 && tooth <= 18)
        return tooth - 1;
    if (tooth == 11)
        return 21;
    if (tooth >= 21 && tooth <= 27)
        return tooth + 1;
    if (tooth == 28)
        return 48;
    if (tooth >= 42 && tooth <= 48)
        return tooth - 1;
    if (tooth == 41)
        return 31;
    if (tooth >= 31 && tooth <= 37)
        return tooth + 1;
    if (tooth == 38)
        return 18;
    return tooth;
}

// The charts' teeth lie along a half ellipse, one quadrant from the middle to each side; a point of
// it at angle t from the middle, in pixels from the middle of the chart's edge.
QPointF ArchPoint(double t)
{
    const double rx = kChartWidth / 2.0 - kAreaWidth / 2.0 - 1;
    const double ry = kChartHeight - kAreaHeight - 2;
    return QPointF(rx * std::sin(t), ry * (1.0 - std::cos(t)));
}

double Apart(const QPointF& a, const QPointF& b) { return std::max(std::fabs(a.x() - b.x()), std::fabs(a.y() - b.y())); }

// The angle past `from` at which a point stands `step` pixels apart from it, across or down.
double NextAngle(double from, double step)
{
    double lo = from, hi = Zelk::Math::kPi;
    for (int i = 0; i < 40; ++i) {
        const double mid = (lo + hi) / 2;
        (Apart(ArchPoint(mid), ArchPoint(from)) < step ? lo : hi) = mid;
    }
    return hi;
}

// The angles of one quadrant's eight teeth, incisor first: the areas of square boxes spread as far
// apart as the chart allows, and so never over each other, neither across the middle (the first
// box's edge is on it) nor where the arch turns.
const std::array<double, 8>& ToothAngles()
{
    static const std::array<double, 8> angles = [] {
        std::array<double, 8> a{};
        const auto spread = [&a](double step) {
            a[0] = std::asin(kAreaWidth / 2.0 / ArchPoint(kHalfPi).x());
            for (std::size_t k = 1; k < a.size(); ++k)
                a[k] = NextAngle(a[k - 1], step);
            return a.back() <= kHalfPi;
        };
        double lo = kAreaWidth, hi = 2.0 * kAreaWidth;
        for (int i = 0; i < 40; ++i) {
            const double mid = (lo + hi) / 2;
            (spread(mid) ? lo : hi) = mid;
        }
        spread(lo);
        return a;
    }();
    return angles;
}

// The place of a tooth on its chart: incisors in the middle (at the top for the upper arch, at the
// bottom for the lower), the patient's right on the left.
QPoint AreaPlace(int tooth)
{
    const int quadrant = tooth / 10;
    const bool upper = quadrant <= 2;
    const bool right = quadrant == 1 || quadrant == 4;
    const QPointF p = ArchPoint(ToothAngles()[std::size_t(tooth % 10 - 1)]);
    const double x = kChartWidth / 2.0 + (right ? -1.0 : 1.0) * p.x();
    const double fromEdge = p.y() + 2;
    const double y = upper ? fromEdge : kChartHeight - kAreaHeight - fromEdge;
    return QPoint(int(std::lround(x - kAreaWidth / 2.0)), int(std::lround(y)));
}

class ToothAreaLabel : public QLabel {
public:
    ToothAreaLabel(int tooth, QWidget* parent)
        : QLabel(QString::number(tooth), parent)
    {
        setObjectName(QStringLiteral("imgDente%1").arg(tooth));
        setAlignment(Qt::AlignCenter);
        QFont small = font();
        small.setPointSize(6);
        setFont(small);
        setFrameShape(QFrame::Box);
        setCursor(Qt::PointingHandCursor);
        setGeometry(QRect(AreaPlace(tooth), QSize(kAreaWidth, kAreaHeight)));
    }
};

QWidget* MakeMarker(QWidget* chart, const char* name)
{
    auto* marker = new QLabel(chart);
    marker->setObjectName(QString::fromLatin1(name));
    marker->setAutoFillBackground(true);
    QPalette red = marker->palette();
    red.setColor(QPalette::Window, Qt::red);
    marker->setPalette(red);
    marker->resize(kMarkerSide, kMarkerSide);
    marker->setCursor(Qt::PointingHandCursor);
    return marker;
}

} // namespace

ToothMeasureStepWindow::ToothMeasureStepWindow(ProjectRecord& record, OptionsRecord& options, const QString& iniPath,
    const QString& programFolder, QWidget* parent)
    : StepWindowFrame(record, iniPath, programFolder, parent)
    , m_options(options)
{
    setObjectName(QStringLiteral("frm02"));
    const std::pair<int, const char*> tools[] = {{ButtonUpperArch, "UpperArch"}, {ButtonLowerArch, "LowerArch"},
        {ButtonTable, "ToothTable"}, {ButtonReload, "Reload"}};
    for (const auto& tool : tools)
        AddToolButton(tool.first, QString(), tool.second);
    QWidget* column = Button(ButtonUpperArch)->parentWidget();
    m_chartSup = new QWidget(column);
    m_chartSup->setObjectName(QStringLiteral("picDentiSup"));
    m_chartInf = new QWidget(column);
    m_chartInf->setObjectName(QStringLiteral("picDentiInf"));
    for (int quadrant = 1; quadrant <= 4; ++quadrant)
        for (int k = 1; k <= 8; ++k) {
            const int tooth = quadrant * 10 + k;
            auto* area = new ToothAreaLabel(tooth, quadrant <= 2 ? m_chartSup : m_chartInf);
            area->installEventFilter(this);
            m_areas[tooth] = area;
        }
    m_lblToothSup = new QLabel(m_chartSup);
    m_lblToothSup->setObjectName(QStringLiteral("lblEtichetta0"));
    // As tall as a line of the user's font, over and under the charts' middle.
    const int line = m_lblToothSup->fontMetrics().height();
    m_lblToothSup->setGeometry(kChartWidth / 2 - 24, kChartHeight / 2, 48, line);
    m_lblToothSup->setAlignment(Qt::AlignCenter);
    m_lblToothInf = new QLabel(m_chartInf);
    m_lblToothInf->setObjectName(QStringLiteral("lblEtichetta1"));
    m_lblToothInf->setGeometry(kChartWidth / 2 - 24, kChartHeight / 2 - line, 48, line);
    m_lblToothInf->setAlignment(Qt::AlignCenter);
    m_markerSup = MakeMarker(m_chartSup, "imgBufSup");
    m_markerInf = MakeMarker(m_chartInf, "imgBufInf");
    m_markerSup->installEventFilter(this);
    m_markerInf->installEventFilter(this);
    m_chkNext = new QCheckBox(column);
    m_chkNext->setObjectName(QStringLiteral("chkDenteSuccessivo"));
    m_chkNext->setChecked(true);
    m_lblTitle = new QLabel(column);
    m_lblTitle->setObjectName(QStringLiteral("lblTitolo1"));
    QFont title = m_lblTitle->font();
    title.setBold(true);
    title.setUnderline(true);
    m_lblTitle->setFont(title);
    m_rtBox = new QTextEdit(column);
    m_rtBox->setObjectName(QStringLiteral("rtBox"));
    m_rtBox->setReadOnly(true);

    m_canvas = new ToothMeasureCanvas(record, WorkArea());
    m_table = std::make_unique<ToothWidthTableWindow>(record, options, iniPath);
    m_table->analysisChanged = [this] { RefreshAnalysis(); };
    m_table->toothChosen = [this](int tooth) { SelezioneDelDente(tooth); };
    m_sideView = std::make_unique<ModelSideViewWindow>(record, options, iniPath);

    connect(this, &StepWindowFrame::ButtonClicked, this, &ToothMeasureStepWindow::Command);
    connect(m_canvas, &ToothMeasureCanvas::MisuraDente, this, &ToothMeasureStepWindow::MisuraDente);
    connect(m_canvas, &ToothMeasureCanvas::SideViewClicked, this,
        [this](const QString& side, int view) { m_sideView->form_show(this, side, view); });

    EvidenziaDente(18);
    EvidenziaDente(48);
    m_tooth = 18;
    Command(ButtonUpperArch);
    ShowHint(QStringLiteral("MisureDenti"));
    ChangeLang();
}

ToothMeasureStepWindow::~ToothMeasureStepWindow()
{
    // The floating windows may have been given to this window as their owner: take them back first.
    m_table->setParent(nullptr);
    m_sideView->setParent(nullptr);
}

QWidget* ToothMeasureStepWindow::ToothArea(int tooth) const
{
    const auto it = m_areas.find(tooth);
    return it == m_areas.end() ? nullptr : it->second;
}

void ToothMeasureStepWindow::ChangeLang()
{
    setWindowTitle(StepTitle(m_record, Messages::Get(Msg::MeasurementOfTeeth)));
    ChangeFrameLang();
    Button(ButtonUpperArch)->SetCaption(Messages::Get(Msg::UpperArch));
    Button(ButtonLowerArch)->SetCaption(Messages::Get(Msg::LowerArch));
    Button(ButtonTable)->SetCaption(Messages::Get(Msg::TeethSizeChart));
    Button(ButtonReload)->SetCaption(Messages::Get(Msg::ReloadMeasuresFromModel));
    m_lblToothSup->setText(Messages::Get(Msg::Tooth));
    m_lblToothInf->setText(Messages::Get(Msg::Tooth));
    m_chkNext->setText(Messages::Get(Msg::NextTooth));
    m_lblTitle->setText(Messages::Get(Msg::StandardMeasurements));
    // The column's fixed width: the captions take a smaller size rather than being cut.
    const int box = style()->pixelMetric(QStyle::PM_IndicatorWidth) + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) + 4;
    m_chkNext->setFont(Older::FitFont(font(), m_chkNext->text(), kChartWidth - box));
    QFont title = m_lblTitle->font();
    title.setPointSizeF(font().pointSizeF());
    m_lblTitle->setFont(Older::FitFont(title, m_lblTitle->text(), kChartWidth - 4));
    m_table->ChangeLang();
}

void ToothMeasureStepWindow::showEvent(QShowEvent* event)
{
    StepWindowFrame::showEvent(event);
    ChangeLang();
    m_record.completatoAl = std::max<int16_t>(m_record.completatoAl, 1);
    RefreshAnalysis();
    ApplyHintSettings();
}

void ToothMeasureStepWindow::RefreshAnalysis()
{
    m_rtBox->clear();
    BoltonReport::CalcoloIndiceBolton(m_rtBox, m_record);
}

void ToothMeasureStepWindow::LayoutFrame()
{
    StepWindowFrame::LayoutFrame();
    int top = kColumnTop;
    for (int index : {ButtonUpperArch, ButtonLowerArch}) {
        Button(index)->move(2, top);
        top += kToolHeight + 2;
    }
    m_chartSup->setGeometry(2, top, kChartWidth, kChartHeight);
    top += kChartHeight + 2;
    m_chartInf->setGeometry(2, top, kChartWidth, kChartHeight);
    top += kChartHeight + 2;
    m_chkNext->setGeometry(4, top, kChartWidth, 20);
    top += 22;
    for (int index : {ButtonTable, ButtonReload}) {
        Button(index)->move(2, top);
        top += kToolHeight + 2;
    }
    m_lblTitle->setGeometry(4, top, kChartWidth, 18);
    top += 20;
    const int columnHeight = WorkArea()->height();
    m_rtBox->setGeometry(2, top, kChartWidth, std::max(40, columnHeight - top - 3));
    m_canvas->setGeometry(QRect(QPoint(0, 0), WorkArea()->size()));
}

bool ToothMeasureStepWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return StepWindowFrame::eventFilter(watched, event);
    if (watched == m_markerSup || watched == m_markerInf) {
        SelezioneDelDente(m_tooth);
        return true;
    }
    for (const auto& [tooth, area] : m_areas)
        if (watched == area) {
            SelezioneDelDente(tooth);
            return true;
        }
    return StepWindowFrame::eventFilter(watched, event);
}

void ToothMeasureStepWindow::Command(int index)
{
    switch (index) {
    case 0:
    case 1:
        m_table->close();
        break;
    case ButtonUpperArch:
    case ButtonLowerArch:
        ShowArch(index == ButtonUpperArch);
        break;
    case ButtonTable:
        m_table->form_show(this);
        break;
    case ButtonReload:
        ReloadFromModel();
        break;
    default:
        break;
    }
}

void ToothMeasureStepWindow::ReloadFromModel()
{
    if (!Zelk::Components::UserDialogs::Current().AskOkCancel(this, QStringLiteral("Byx"), Messages::Get(Msg::ReloadLosesManual)))
        return;
    // All manual widths go, as the question says: a tooth the model does not measure is left
    // unmeasured, not with the width typed before. Without the model's file nothing changes.
    const auto before = m_record.dente;
    for (int tooth : StoredTeeth()) {
        MeasureRecord& d = m_record.dente[std::size_t(tooth)];
        d.mis = 0.f;
        d.p1 = d.p2 = PointXYZ{};
    }
    if (ModelMeasures::legge_misure_dal_modello(m_record))
        m_record.modificato = true;
    else
        m_record.dente = before;
    m_table->Fill_List();
    // The Bolton figures follow the widths now, not at the next edit.
    RefreshAnalysis();
}

void ToothMeasureStepWindow::ShowArch(bool upper)
{
    Deselect_All();
    Button(upper ? ButtonUpperArch : ButtonLowerArch)->SetSelected(true);
    m_canvas->SetPicture(upper ? &m_record.sup.picture : &m_record.inf.picture);
    m_canvas->SetVistaAttiva(upper ? ToothMeasureCanvas::UpperArch : ToothMeasureCanvas::LowerArch);
    (upper ? m_chartSup : m_chartInf)->raise();
    // The side view follows the arch, on the side it shows.
    if (m_sideView->isVisible())
        m_sideView->form_show(this, QString(), m_canvas->VistaAttiva());
}

void ToothMeasureStepWindow::SelezioneDelDente(int tooth)
{
    m_tooth = tooth;
    if (tooth < 30 && m_canvas->VistaAttiva() != ToothMeasureCanvas::UpperArch)
        Command(ButtonUpperArch);
    else if (tooth >= 30 && m_canvas->VistaAttiva() != ToothMeasureCanvas::LowerArch)
        Command(ButtonLowerArch);
    const MeasureRecord& d = m_record.dente[std::size_t(tooth)];
    m_canvas->MisuraAttiva(d.p1.x, d.p1.y, d.p2.x, d.p2.y);
    if (m_sideView->isVisible())
        m_sideView->DrawMisura(tooth);
    EvidenziaDente(tooth);
}

void ToothMeasureStepWindow::EvidenziaDente(int tooth)
{
    const auto it = m_areas.find(tooth);
    if (it == m_areas.end())
        return;
    QWidget* marker = tooth < 30 ? m_markerSup : m_markerInf;
    const QRect area = it->second->geometry();
    marker->move(area.left() + (area.width() - marker->width()) / 2, area.top() + (area.height() - marker->height()) / 2);
    marker->raise();
}

void ToothMeasureStepWindow::MisuraDente(float misura, float x1, float y1, float x2, float y2)
{
    MeasureRecord& d = m_record.dente[std::size_t(m_tooth)];
    // One decimal, halves to even.
    d.mis = float(std::nearbyint(double(misura) * 10.0) / 10.0);
    d.p1.x = x1;
    d.p1.y = y1;
    d.p2.x = x2;
    d.p2.y = y2;
    m_table->Fill_List();
    if (m_chkNext->isChecked()) {
        const int next = NextTooth(m_tooth);
        if (m_tooth == 28)
            Command(ButtonLowerArch);
        else if (m_tooth == 38)
            Command(ButtonUpperArch);
        m_tooth = next;
        EvidenziaDente(m_tooth);
    }
    RefreshAnalysis();
}

} // namespace Byx
