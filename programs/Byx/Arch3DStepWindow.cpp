/*
 * Runs the interactive step that shapes the 3D arches over the pictures of a case and exports them
 * into its 3D model. A step row sets the current action, view and model point. That action decides
 * which handles appear, which view tools stay enabled and how a drag is written back to the
 * record. The drawing surface owns no data: it passes mouse events to the window and repaints from
 * the record through Paint. Positions are kept in picture pixels at scale 1, so widget coordinates
 * are divided by the zoom on the way in and multiplied on the way out. LoadProject must run before
 * dragging, because the half sizes of the views convert between picture and model.
 */
#include "programs/Byx/Arch3DStepWindow.h"

#include "programs/Byx/Arch3DModel.h"
#include "programs/Byx/ArchLayout.h"
#include "programs/Byx/DrawingHelpers.h"
#include "programs/Byx/FreeMeasurePanel.h"
#include "programs/Byx/GeneralHelpers.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/ModelLibrary.h"
#include "programs/Byx/ModelViewerWindow.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/PlaneGeometry.h"
#include "programs/Byx/ProjectHelpers.h"
#include "programs/Byx/QerdanHandOver.h"
#include "programs/Byx/StandInIcon.h"
#include "programs/older/CommandIcons.h"
#include "programs/Byx/StatusWindow.h"
#include "programs/Byx/ToothWidthTableWindow.h"
#include "programs/older/ErrorReport.h"
#include "programs/older/FileLookup.h"
#include "programs/older/FileReason.h"
#include "programs/older/IconToolButton.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/Log.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QSlider>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <map>

namespace Byx {

namespace {

// Under the tools: the arches' switch, the line width and the labels.
constexpr int kSecondRowHeight = 30;
constexpr int kToolSize = 36;
constexpr int kPanelWidth = 232;
constexpr int kStepsWidth = 240;
// Seven visible rows of 26 pixels plus 4 for the frame, 186 in all; the hidden heading row takes
// no height.
constexpr int kTypesHeight = 7 * 26 + 4;
constexpr int kPointerSize = 14;
// The value of m_modalita while measuring; an empty string means that the mouse moves model points
// instead.
constexpr const char* kFreeMeasureMode = "misura_libera";
// Samples for each segment on screen: 40 give an arch of 161 points with the midline at index 80.
// The export uses its own finer count.
constexpr int kSteps3D = Byx::Arch3DModel::kViewSteps;
// The library's answer for a model file of an older format: the planning program converts it.
constexpr int kOlderModelResult = 49;

// The five views: number, name, tool button.
struct ModelView {
    // Index into model3D.par, the view number Proietta takes, and the value a measurement keeps in
    // vis.
    int index;
    // Matched against the view column of the step list and used to form the picture file names.
    const char* name;
    int button;
};
const ModelView kModelViews[] = {{0, "left", Arch3DStepWindow::ToolLeft}, {1, "front", Arch3DStepWindow::ToolFront},
    {2, "right", Arch3DStepWindow::ToolRight}, {3, "top", Arch3DStepWindow::ToolTop},
    {4, "bottom", Arch3DStepWindow::ToolBottom}};

// The colour value has red in its lowest byte: 0x0000FF gives (255, 0, 0) and 0xFF0000 gives (0,
// 0, 255).
QColor ColourOf(uint32_t bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

// Errors reach the user only while error handling is on; otherwise they are written to the log
// with their location and number.
void ReportError(const Older::RunError& error, const QString& location)
{
    if (Older::ErrorReport::IsHandlingOn())
        Older::ErrorReport::Display(error, location);
    else
        Zelk::Utils::Log("%s: %d %s", qPrintable(location), error.number, qPrintable(error.description));
}

// Errors known only as a text carry the number 1000.
void ReportError(const QString& text, const QString& location) { ReportError(Older::RunError{1000, text, 0}, location); }

// The case's copy of the model file: replaced whole, so a failed copy leaves the last one intact.
bool CopyModelFile(const QString& source, const QString& target, QString& error)
{
    QFile in(source);
    QSaveFile out(target);
    // The source is opened first and a failure there skips opening the target, so in.isOpen()
    // tells below which of the two files the message has to name.
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
        error = (in.isOpen() ? target : source) + QStringLiteral(": ") + Older::FileReason::Of(in.isOpen() ? static_cast<const QFileDevice&>(out) : in);
        return false;
    }
    while (!in.atEnd()) {
        // The file goes over in blocks of 1 MiB, so a large model is not held in memory. An empty
        // block before the end means the read failed, and a short write counts as a failure too.
        const QByteArray block = in.read(1 << 20);
        if (block.isEmpty() || out.write(block) != block.size()) {
            error = target + QStringLiteral(": ") + Older::FileReason::Of(out);
            // Drops the temporary file QSaveFile has been writing to; the target itself has not
            // been touched yet.
            out.cancelWriting();
            return false;
        }
    }
    // Only the commit puts the new content under the target's name, so its result has to be
    // checked like that of any write.
    if (!out.commit()) {
        error = target + QStringLiteral(": ") + Older::FileReason::Of(out);
        return false;
    }
    return true;
}

// Gives a null image when the file is not found or cannot be read as a picture; callers test
// isNull() and draw without it.
QImage CasePicture(const QString& folder, const QString& name)
{
    const Older::FileLookup::Match match = Older::FileLookup::Find(folder, name);
    return match.result == Older::FileLookup::Result::Found ? QImage(match.path) : QImage();
}

// The pictures of a view, lower first: the lateral and front views have both arches.
QStringList ViewPictureNames(const QString& view)
{
    // The list has two entries for every view, and an empty name marks the arch an occlusal view
    // does not show. "front" gives LOWER_front.bmp and UPPER_front.bmp; "top" gives an empty name
    // and UPPER_OCCLUSAL.bmp.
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
    // Created without a parent because the scroll area takes ownership in setWidget.
    explicit Arch3DSurface(Arch3DStepWindow* window)
        : QWidget(nullptr)
        , m_window(window)
    {
        setObjectName(QStringLiteral("picMonitor"));
        // Moves arrive without a pressed button as well; SurfaceMouse drops those that come
        // without the left one.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const QImage& view = m_window->m_composed;
        // The composed picture stays at scale 1 and is stretched only here, while Paint scales its
        // own coordinates. Both must get the same zoom or the arches drift off the picture.
        if (!view.isNull())
            painter.drawImage(QRectF(0, 0, view.width() * m_window->m_zoom, view.height() * m_window->m_zoom), view);
        m_window->Paint(painter, m_window->m_zoom);
    }
    void mousePressEvent(QMouseEvent* event) override { Pass(event); }
    void mouseMoveEvent(QMouseEvent* event) override { Pass(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Pass(event); }

private:
    // One handler receives all three event kinds and tells them apart by type. The coordinates are
    // still widget pixels, zoom included.
    void Pass(QMouseEvent* event)
    {
        m_window->SurfaceMouse(event->type(), event->button(), event->buttons(), float(event->localPos().x()),
            float(event->localPos().y()));
    }
    Arch3DStepWindow* m_window;
};

// Builds the widgets in the order their users need them: the tools before ChangeLang looks them
// up, and the step rows before it writes their captions.
Arch3DStepWindow::Arch3DStepWindow(ProjectRecord& record, OptionsRecord& options, const QString& iniPath,
    const QString& programFolder, QWidget* parent)
    : StepWindowFrame(record, iniPath, programFolder, parent)
    , m_options(options)
{
    setObjectName(QStringLiteral("frm05"));
    m_debugButton = AddDebugToolsButton();

    m_toolbar = new QWidget(WorkArea());
    m_toolbar->setObjectName(QStringLiteral("picImageTbar"));
    int left = 2;
    // Every tool made by addTool needs an entry here, because commands.at() throws for an index
    // that is not in the map.
    const std::map<int, const char*> commands = {{ToolLowerPicture, "LowerPicture"},
        {ToolUpperPicture, "UpperPicture"}, {ToolRight, "RightSide"}, {ToolFront, "Front"}, {ToolLeft, "LeftSide"},
        {ToolTop, "UpperArch"}, {ToolBottom, "LowerArch"}, {ToolExport, "Export"}, {ToolZoom100, "Zoom100"},
        {ToolZoomIn, "ZoomIn"}, {ToolZoomOut, "ZoomOut"}, {ToolFreeMeasure, "FreeMeasure"},
        {ToolOpenModel, "OpenModel"}, {ToolTeethChart, "TeethChart"}, {ToolQerdan, "Qerdan"}};
    // Places a tool at the running left edge and appends it to m_barItems, whose order
    // LayoutToolbar keeps when it wraps the bar. The null partner says that nothing sits under the
    // tool.
    const auto addTool = [&](int index) {
        auto* tool = new Older::IconToolButton(index, m_toolbar);
        tool->setObjectName(QStringLiteral("ucIcoTbarImage%1").arg(index));
        Older::CommandIcons::Apply(*tool, QLatin1String(commands.at(index)), QString());
        tool->setGeometry(left, 2, kToolSize, kToolSize);
        left += kToolSize + 2;
        connect(tool, &Older::IconToolButton::ClickSignal, this, &Arch3DStepWindow::ToolClicked);
        m_tools.push_back(tool);
        m_barItems.emplace_back(tool, nullptr);
    };
    for (int index : {ToolLowerPicture, ToolUpperPicture})
        addTool(index);
    // The labels as tall as a line of the user's font, the sliders under them.
    const int line = std::max(16, m_toolbar->fontMetrics().height());
    // Index 0 is the upper arch and 1 the lower, both for the captions in ChangeLang and for the
    // opacities in Display_All.
    for (int i = 0; i < 2; ++i) {
        m_transparencyLabels[i] = new QLabel(m_toolbar);
        m_transparencyLabels[i]->setGeometry(left, 2, 90, line);
        m_transparency[i] = new QSlider(Qt::Horizontal, m_toolbar);
        m_transparency[i]->setObjectName(QStringLiteral("sliTrasparency%1").arg(i));
        m_transparency[i]->setRange(0, 255);
        m_transparency[i]->setPageStep(25);
        // Set before the signal is connected: the change to 255 would otherwise run Display_All
        // while the surface does not exist yet.
        m_transparency[i]->setValue(255);
        m_transparency[i]->setGeometry(left, 2 + line, 90, 20);
        connect(m_transparency[i], &QSlider::valueChanged, this, &Arch3DStepWindow::Display_All);
        m_barItems.emplace_back(m_transparencyLabels[i], m_transparency[i]);
        left += 94;
    }
    for (int index : {ToolRight, ToolFront, ToolLeft, ToolTop, ToolBottom, ToolExport, ToolZoom100, ToolZoomIn, ToolZoomOut,
             ToolFreeMeasure, ToolOpenModel, ToolTeethChart, ToolQerdan})
        addTool(index);
    PictureTool(ToolQerdan)->SetCaption(QStringLiteral("Qerdan"));
    // Its caption whole beside the icon, as the arch diagram's Qerdan tool has it.
    PictureTool(ToolQerdan)->resize(std::max(72, PictureTool(ToolQerdan)->WidthForCaption()), kToolSize);

    // The second row: the arches' switch, the line width and the labels.
    m_hideArcs = new QCheckBox(m_toolbar);
    m_hideArcs->setObjectName(QStringLiteral("chkNascondiArchi"));
    m_hideArcs->setGeometry(4, kToolSize + 6, 120, 20);
    connect(m_hideArcs, &QCheckBox::clicked, this, [this] { m_surface->update(); });
    for (int i = 0; i < 2; ++i) {
        m_modify[i] = new QPushButton(i == 0 ? QStringLiteral("+") : QStringLiteral("-"), m_toolbar);
        m_modify[i]->setObjectName(QStringLiteral("cmdModify%1").arg(i + 2));
        m_modify[i]->setGeometry(128 + i * 26, kToolSize + 5, 24, 22);
        connect(m_modify[i], &QPushButton::clicked, this, [this, i] {
            // The width stays between 1 and 5 pixels: "+" at 5 and "-" at 1 leave it unchanged.
            m_options.spessoreLinea = int16_t(std::clamp(m_options.spessoreLinea + (i == 0 ? 1 : -1), 1, 5));
            m_surface->update();
        });
    }
    m_lblZoom = new QLabel(m_toolbar);
    m_lblZoom->setObjectName(QStringLiteral("lblZoom"));
    m_lblZoom->setGeometry(190, kToolSize + 8, 100, line);
    m_lblInfo = new QLabel(m_toolbar);
    m_lblInfo->setObjectName(QStringLiteral("lblInfo"));
    m_lblInfo->setGeometry(294, kToolSize + 8, 300, line);

    m_steps = new QTableWidget(0, StepColumns, WorkArea());
    m_steps->setObjectName(QStringLiteral("HFGrid"));
    m_steps->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_steps->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_steps->setSelectionMode(QAbstractItemView::SingleSelection);
    m_steps->horizontalHeader()->hide();
    m_steps->verticalHeader()->hide();
    m_steps->setWordWrap(true);
    // The hidden columns are the working store of the step list: HFGrid_Click reads key, view,
    // state and point back from them, and progress is kept in the state column.
    for (int column : {ColKey, ColView, ColState, ColPoint})
        m_steps->setColumnHidden(column, true);
    // The row left behind gets its icon from its state before the new one runs. A click on the
    // current row only runs its action again.
    connect(m_steps, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (m_row >= 0 && m_row != row)
            HFGrid_LeaveCell(m_row);
        HFGrid_Click(row);
    });

    // Eight rows for seven types, so a row's number equals its type and can be stored directly as
    // tipoArco.
    m_types = new QTableWidget(8, 1, WorkArea());
    m_types->setObjectName(QStringLiteral("HFGridTipi"));
    m_types->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_types->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_types->setSelectionMode(QAbstractItemView::SingleSelection);
    m_types->horizontalHeader()->hide();
    m_types->verticalHeader()->hide();
    m_types->horizontalHeader()->setStretchLastSection(true);
    // Row 0 heads the list; rows 1-7 are the seven shapes of the connection.
    m_types->setItem(0, 0, new QTableWidgetItem());
    m_types->setRowHidden(0, true);
    for (int type = 1; type <= 7; ++type) {
        auto* item = new QTableWidgetItem(QIcon(StandInIcon(QStringLiteral("T%1").arg(type))), QString::number(type));
        m_types->setItem(type, 0, item);
        m_types->setRowHeight(type, 26);
    }
    // Shown only when the step "forma_front" runs.
    m_types->hide();
    connect(m_types, &QTableWidget::cellClicked, this, [this](int row, int) { HFGridTipi_Click(row); });

    m_frame = new QScrollArea(WorkArea());
    m_frame->setObjectName(QStringLiteral("frmContenitore"));
    m_surface = new Arch3DSurface(this);
    m_frame->setWidget(m_surface);
    // A child of the surface, so it scrolls with the picture and its position is in the same
    // coordinates as the mouse.
    m_lblMisura = new QLabel(m_surface);
    m_lblMisura->setObjectName(QStringLiteral("lblMisura"));
    m_lblMisura->hide();
    for (std::size_t i = 0; i < m_pointers.size(); ++i) {
        m_pointers[i] = new QLabel(QStringLiteral("+"), m_surface);
        m_pointers[i]->setObjectName(QStringLiteral("lblPointer%1").arg(i));
        m_pointers[i]->setAlignment(Qt::AlignCenter);
        // A "+" whose line fits the handle, whatever the user's font.
        QFont small = m_pointers[i]->font();
        for (int pixels = 12; pixels > 6 && QFontMetrics(small).height() > kPointerSize; --pixels)
            small.setPixelSize(pixels);
        m_pointers[i]->setFont(small);
        m_pointers[i]->resize(kPointerSize, kPointerSize);
        m_pointers[i]->setCursor(Qt::SizeAllCursor);
        // The labels have no mouse handling of their own: eventFilter turns a press and the moves
        // after it into a drag of the handle.
        m_pointers[i]->installEventFilter(this);
        m_pointers[i]->hide();
    }

    m_measures = new FreeMeasurePanel(record.misura3D, record, WorkArea());
    m_measures->setObjectName(QStringLiteral("picInfo"));
    m_measures->setAutoFillBackground(true);
    QPalette white = m_measures->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_measures->setPalette(white);
    m_measures->hide();
    // Entering a measurement's description brings up the view it was taken in.
    connect(m_measures, &FreeMeasurePanel::DescriptionFocused, this, &Arch3DStepWindow::ShowMeasureView);
    // The widths changed in the chart lay the teeth anew.
    m_teethChart = std::make_unique<ToothWidthTableWindow>(record, options, iniPath);
    m_teethChart->redrawCaller = [this] { m_surface->update(); };
    // The rows have to exist before ChangeLang, which only replaces captions in items already
    // there.
    FillStepList();
    ChangeLang();
}

Arch3DStepWindow::~Arch3DStepWindow()
{
    // The floating chart may have been given to this window as its owner: take it back first.
    m_teethChart->setParent(nullptr);
}

// Searches by the tool's own index, not by its position in the vector, since the bar's order
// differs from the numbering. Null for an index no tool was made for.
Older::IconToolButton* Arch3DStepWindow::PictureTool(int index) const
{
    for (Older::IconToolButton* tool : m_tools)
        if (tool->Index() == index)
            return tool;
    return nullptr;
}

QWidget* Arch3DStepWindow::Surface() const { return m_surface; }

// Runs at construction and again on each show, so a change of language appears when the window is
// next opened.
void Arch3DStepWindow::ChangeLang()
{
    setWindowTitle(StepTitle(m_record, Messages::Get(Msg::ArcConstruction3D)));
    ChangeFrameLang();
    m_transparencyLabels[0]->setText(Messages::Get(Msg::Upper));
    m_transparencyLabels[1]->setText(Messages::Get(Msg::Lower));
    m_measures->SetTitle(Messages::Get(Msg::FreeMeasurements));
    m_hideArcs->setText(Messages::Get(Msg::HideArcs));
    PictureTool(ToolTeethChart)->setToolTip(Messages::Get(Msg::TeethSizeChart));
    m_teethChart->ChangeLang();
    // Only the captions are replaced; state and icon keep the progress made. This relies on
    // StepList giving the same steps in the same order in every language.
    const std::vector<Arch3DStep> steps = Arch3DModel::StepList();
    for (int row = 0; row < m_steps->rowCount() && row < int(steps.size()); ++row)
        m_steps->item(row, ColCaption)->setText(steps[std::size_t(row)].caption);
}

// Fills the table anew from the model's list, so every row starts again with its initial state.
void Arch3DStepWindow::FillStepList()
{
    const std::vector<Arch3DStep> steps = Arch3DModel::StepList();
    m_steps->setRowCount(int(steps.size()));
    for (int row = 0; row < int(steps.size()); ++row) {
        const Arch3DStep& step = steps[std::size_t(row)];
        const auto text = [&](int column, const QString& value) { m_steps->setItem(row, column, new QTableWidgetItem(value)); };
        text(ColPicture, QString());
        // The icon is chosen by the first two letters of the state: "dafare" gives "da" and
        // "eseguito" gives "es". HFGrid_LeaveCell follows the same rule.
        m_steps->item(row, ColPicture)->setIcon(QIcon(StandInIcon(step.state.left(2))));
        text(ColKey, step.key);
        text(ColCaption, step.caption);
        text(ColStepPicture, QString());
        m_steps->item(row, ColStepPicture)->setIcon(QIcon(StandInIcon(QString::number(step.icon))));
        text(ColView, step.view);
        text(ColState, step.state);
        text(ColPoint, QString::number(step.point));
        // Headings are set apart in bold blue italics; HFGrid_Click leaves their state alone, so
        // they are not marked as done.
        if (step.state == QLatin1String("titolo")) {
            QTableWidgetItem* title = m_steps->item(row, ColCaption);
            QFont font = title->font();
            font.setBold(true);
            font.setItalic(true);
            title->setFont(font);
            title->setForeground(QColor(0, 0, 255));
        }
    }
    m_steps->setColumnWidth(ColPicture, 26);
    m_steps->setColumnWidth(ColStepPicture, 30);
}

// The view sizes must be settled before a row runs, because projecting the points and placing the
// handles divide these sizes by two.
void Arch3DStepWindow::LoadProject()
{
    if (!Arch3DModel::Arco3D_Load(m_record))
        Zelk::Components::UserDialogs::Current().ShowWarning(
            this, windowTitle(), Messages::Get(Msg::ModelViewsNotRendered) + QDir::toNativeSeparators(m_record.caso.path));
    // A view the model's parameters leave without a size takes its picture's.
    for (const ModelView& view : kModelViews) {
        ProjectRecord::ViewParameters& par = m_record.model3D.par[std::size_t(view.index)];
        // Both sizes have to be positive to count; if one of them is zero, both are taken from the
        // picture.
        if (par.dx > 0 && par.dy > 0)
            continue;
        QSize size;
        // The upper picture comes second and wins when both exist, as it does for the size of the
        // composed view in Display_All.
        for (const QString& name : ViewPictureNames(QString::fromLatin1(view.name)))
            if (!name.isEmpty()) {
                const QImage picture = CasePicture(m_record.caso.path, name);
                if (!picture.isNull())
                    size = picture.size();
            }
        par.dx = int16_t(size.width());
        par.dy = int16_t(size.height());
    }
    Display_All();
    m_measures->Fill();
    EvidenziaRiga(0);
    m_types->selectRow(0);
    // Row 0 has no number and so passes type 0, which leaves the heights as loaded; tipoArco
    // becomes 0 with it.
    HFGridTipi_Click(0);
}

// Returns the window to a defined step each time it appears: row 1 runs again, whatever row was
// current when it was hidden.
void Arch3DStepWindow::showEvent(QShowEvent* event)
{
    StepWindowFrame::showEvent(event);
    m_debugButton->setVisible(m_options.debugTools);
    ChangeLang();
    // The progress is only ever raised here: 2 becomes 4, while 6 stays 6.
    m_record.completatoAl = std::max<int16_t>(m_record.completatoAl, 4);
    // The list must show the record's type before row 1 runs, since ElaboraAzione applies the
    // selected row and falls back on the record only without a selection.
    if (m_record.model3D.tipoArco >= 0 && m_record.model3D.tipoArco < m_types->rowCount())
        m_types->selectRow(m_record.model3D.tipoArco);
    ApplyHintSettings();
    LayoutFrame();
    if (m_row >= 0 && m_row != 1)
        HFGrid_LeaveCell(m_row);
    EvidenziaRiga(1);
}

// Selecting a row from code does not emit cellClicked, so the row's action is started explicitly.
void Arch3DStepWindow::EvidenziaRiga(int row)
{
    if (row < 0 || row >= m_steps->rowCount())
        return;
    m_steps->selectRow(row);
    m_steps->scrollToItem(m_steps->item(row, ColCaption));
    HFGrid_Click(row);
}

// Runs a step: marks it, takes over its key and point, brings up its view, then acts on its key.
// The key and point must be set first, because ElaboraAzione and the painting read them from the
// members.
void Arch3DStepWindow::HFGrid_Click(int row)
{
    if (row < 0 || row >= m_steps->rowCount())
        return;
    m_row = row;
    const QString state = m_steps->item(row, ColState)->text();
    if (state != QLatin1String("titolo")) {
        // A visited row counts as done.
        m_steps->item(row, ColPicture)->setIcon(QIcon(StandInIcon(QStringLiteral("co"))));
        // Written at once although the icon still shows the row as current; on leaving, the icon
        // is derived from this text and becomes "es".
        m_steps->item(row, ColState)->setText(QStringLiteral("eseguito"));
    }
    m_azione = m_steps->item(row, ColKey)->text();
    // -1 means that the step has no model point, so a drag on the picture moves nothing.
    m_point = m_steps->item(row, ColPoint)->text().toInt();
    // May start the export instead of a view when the view column holds "arco".
    PressButton(m_steps->item(row, ColView)->text());
    ElaboraAzione();
    // Reads the member again on purpose: an automatic step has moved on to another row by now, and
    // the hint must belong to that row.
    ShowHint(m_azione);
}

// Replaces the "co" icon of the current row by that of its state. A row with an empty state keeps
// the icon it has.
void Arch3DStepWindow::HFGrid_LeaveCell(int row)
{
    if (row < 0 || row >= m_steps->rowCount())
        return;
    const QString state = m_steps->item(row, ColState)->text();
    if (!state.isEmpty())
        m_steps->item(row, ColPicture)->setIcon(QIcon(StandInIcon(state.left(2))));
}

// Translates a step's view name into a click on its tool. A name that is neither a view nor
// "arco", the empty one included, leaves the present view.
void Arch3DStepWindow::PressButton(const QString& name)
{
    for (const ModelView& v : kModelViews)
        if (name == QLatin1String(v.name)) {
            ToolClicked(v.button);
            return;
        }
    if (name == QLatin1String("arco"))
        ToolClicked(ToolExport);
}

// Stores the type and applies it. It is also called after a model point has moved, because the
// points derived from it have to be worked out again.
void Arch3DStepWindow::HFGridTipi_Click(int row)
{
    if (row < 0 || row >= m_types->rowCount())
        return;
    m_record.model3D.tipoArco = int16_t(row);
    bool number = false;
    // The empty heading row does not convert to a number, so it becomes type 0.
    const int type = m_types->item(row, 0)->text().toInt(&number);
    Arch3DModel::ApplicaTipoArco(m_record, number ? type : 0);
    m_surface->update();
}

// Places handle labels over a view. Each pair holds a base point and a handle stored as an offset
// from it, so a base z of 30 and a handle z of 20 are shown at 50. A sizeView of -1 or less adds
// no shift. With view heights of 600 and 640 for view and sizeView, the labels go 20 pixels lower
// at zoom 1.
void Arch3DStepWindow::ShowPointers(
    const std::vector<int>& labels, const std::vector<std::array<int, 2>>& handles, int view, int sizeView)
{
    const auto& p = m_record.model3D.p;
    const auto& par = m_record.model3D.par;
    // The projection's half sizes taken from the other view instead of its own.
    const QPointF shift = sizeView < 0 ? QPointF()
        : QPointF((par[std::size_t(sizeView)].dx - par[std::size_t(view)].dx) / 2.0,
              (par[std::size_t(sizeView)].dy - par[std::size_t(view)].dy) / 2.0) * m_zoom;
    for (std::size_t i = 0; i < labels.size() && i < handles.size(); ++i) {
        const PointXYZ& base = p[std::size_t(handles[i][0])];
        const PointXYZ& handle = p[std::size_t(handles[i][1])];
        const QPointF at = shift + Arch3DModel::Proietta(m_record, view, PointXYZ{base.x + handle.x, base.y + handle.y,
            base.z + handle.z}, m_zoom);
        QLabel* label = m_pointers[std::size_t(labels[i])];
        // The label's centre lies on the point, and PointerMoved reads the centre back in the same
        // way.
        label->move(int(std::lround(at.x() - label->width() / 2.0)), int(std::lround(at.y() - label->height() / 2.0)));
        label->show();
        label->raise();
    }
}

// Carries out the action of the current row. It first hides all handles and enables all view
// tools, so nothing of the step before remains.
void Arch3DStepWindow::ElaboraAzione()
{
    for (QLabel* label : m_pointers)
        label->hide();
    for (const ModelView& v : kModelViews)
        PictureTool(v.button)->setEnabled(true);
    // Leaves one view tool enabled. The handles are placed for that view alone, and in another one
    // their positions would be read back wrongly.
    const auto only = [this](int button) {
        for (const ModelView& v : kModelViews)
            PictureTool(v.button)->setEnabled(v.button == button);
    };
    // Label i belongs to pair i. PointerMoved has the same tables in the same order, and both must
    // be changed together.
    const std::vector<std::array<int, 2>> upperFront = {{10, 32}, {4, 33}, {4, 34}, {11, 35}};
    const std::vector<std::array<int, 2>> lowerFront = {{12, 36}, {5, 37}, {5, 38}, {13, 39}};
    // A reference, not a copy: it changes as soon as another row runs from inside this method.
    const QString& a = m_azione;
    if (a == QLatin1String("auto_posizione_punti")) {
        Arch3DModel::AutoPosizionePunti(m_record);
        // The automatic placement covers rows 5 to 10, so they are marked as done without being
        // visited; headings between them stay headings.
        for (int row = 5; row <= 10 && row < m_steps->rowCount(); ++row) {
            if (m_steps->item(row, ColState)->text() == QLatin1String("titolo"))
                continue;
            m_steps->item(row, ColPicture)->setIcon(QIcon(StandInIcon(QStringLiteral("es"))));
            m_steps->item(row, ColState)->setText(QStringLiteral("eseguito"));
        }
        m_types->hide();
        EvidenziaRiga(11);
        // The nested call has already run row 11 to the end, layout included. Going on would test
        // the new key, which a now refers to, and carry out its action twice.
        return;
    }
    if (a == QLatin1String("forma_arcsup_curva")) {
        only(ToolTop);
        ShowPointers({0, 1, 2, 3}, upperFront, 3);
    } else if (a == QLatin1String("forma_arcinf_curva")) {
        only(ToolBottom);
        ShowPointers({0, 1, 2, 3}, lowerFront, 4);
    } else if (a == QLatin1String("forma_front")) {
        // The list stays visible through the other steps named here and disappears only with a
        // step that reaches the last branch.
        m_types->show();
    } else if (a == QLatin1String("curva_laterale")) {
        only(ToolRight);
        // Placed with the size of the left view, whose height the drag reads the handles back with.
        ShowPointers({0, 1}, {{0, 30}, {2, 31}}, 2, 0);
    } else if (a == QLatin1String("curva_front_sup")) {
        only(ToolFront);
        ShowPointers({0, 1, 2, 3}, upperFront, 1);
    } else if (a == QLatin1String("curva_front_inf")) {
        only(ToolFront);
        ShowPointers({0, 1, 2, 3}, lowerFront, 1);
    } else if (a == QLatin1String("visualizzazione_libera")) {
    } else if (a == QLatin1String("modello_3d")) {
        ModelViewerWindow viewer(m_record, ProgramFolder(), this);
        viewer.Display3dModel();
    } else if (a == QLatin1String("costruzione_arco")) {
        PressButton(QStringLiteral("arco"));
    } else {
        m_types->hide();
    }
    // The type is applied again after each step, since the step may have changed points that
    // others are derived from.
    const QList<QTableWidgetItem*> type = m_types->selectedItems();
    HFGridTipi_Click(type.isEmpty() ? m_record.model3D.tipoArco : type.front()->row());
    // Showing or hiding the type list changes the room left for the steps.
    LayoutFrame();
}

// Turns mouse events on the handle labels into drags. Events taken here return true and go no
// further; those of other objects go to the frame's own filter.
bool Arch3DStepWindow::eventFilter(QObject* watched, QEvent* event)
{
    for (std::size_t i = 0; i < m_pointers.size(); ++i) {
        if (watched != m_pointers[i])
            continue;
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove)
            return false;
        // Other events reach the filter too (show, paint): only a mouse event may be cast.
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            m_record.modificato = true;
            // The place inside the label where it was seized; the moves are measured from it, so
            // the label does not jump to the pointer.
            m_grab = mouse->pos();
            return true;
        }
        if (event->type() == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton)) {
            PointerMoved(int(i), mouse->pos());
            return true;
        }
        return false;
    }
    return StepWindowFrame::eventFilter(watched, event);
}

// Moves one label and then works out the handle offsets from where the labels stand. The model
// thus follows the label, clamping included.
void Arch3DStepWindow::PointerMoved(int index, QPoint position)
{
    QLabel* label = m_pointers[std::size_t(index)];
    const bool vertical = m_azione == QLatin1String("curva_laterale") || m_azione == QLatin1String("curva_front_sup")
        || m_azione == QLatin1String("curva_front_inf");
    const bool free = m_azione == QLatin1String("forma_arcsup_curva") || m_azione == QLatin1String("forma_arcinf_curva");
    // Under any other action the labels have no meaning for the model, so nothing moves.
    if (!vertical && !free)
        return;
    // Mouse positions are relative to the label, which travels along: seized at 5 and now at 9, a
    // label at x 100 goes to 104, and the next move is measured from there.
    int left = label->x() + (position.x() - m_grab.x());
    int top = label->y() + (position.y() - m_grab.y());
    // The inner max keeps the upper bound from going below zero when the surface is smaller than
    // the label, as with no picture; std::clamp needs ordered bounds.
    left = std::clamp(left, 0, std::max(0, m_surface->width() - label->width()));
    top = std::clamp(top, 0, std::max(0, m_surface->height() - label->height()));
    if (vertical)
        left = label->x();
    label->move(left, top);
    // The label's centre in picture pixels at scale 1, the unit of the model points.
    const float cy = (top + label->height() / 2.f) / m_zoom;
    auto& p = m_record.model3D.p;
    const auto& par = m_record.model3D.par;
    static const int kUpperBases[4][2] = {{10, 32}, {4, 33}, {4, 34}, {11, 35}};
    static const int kLowerBases[4][2] = {{12, 36}, {5, 37}, {5, 38}, {13, 39}};
    const bool upper = m_azione == QLatin1String("forma_arcsup_curva") || m_azione == QLatin1String("curva_front_sup");
    const auto& bases = upper ? kUpperBases : kLowerBases;
    if (m_azione == QLatin1String("curva_laterale")) {
        // Heights count upwards from the middle of the picture: with a height of 600 and cy at
        // 250, z is 50. A base at 30 then leaves an offset of 20.
        const float z = par[0].dy / 2.f - cy;
        // Points 30 and 40 share one offset, as do 31 and 41 below, so one drag shapes both of the
        // pair.
        if (index == 0)
            p[30].z = p[40].z = z - p[0].z;
        else if (index == 1)
            p[31].z = p[41].z = z - p[2].z;
    } else {
        // Every label gives its handle back from the view's projection.
        for (std::size_t i = 0; i < m_pointers.size(); ++i) {
            // All four labels are read, not just the dragged one, so they must all have been
            // placed by ShowPointers. The untouched ones give back their whole-pixel positions.
            const QLabel* l = m_pointers[i];
            const float lx = (l->x() + l->width() / 2.f) / m_zoom, ly = (l->y() + l->height() / 2.f) / m_zoom;
            const PointXYZ& base = p[std::size_t(bases[i][0])];
            PointXYZ& handle = p[std::size_t(bases[i][1])];
            if (m_azione == QLatin1String("forma_arcsup_curva")) {
                // In the view from above, x grows towards the left of the picture: with a width of
                // 800 and lx at 300 the point is at 100, and a base of 60 leaves 40.
                handle.x = par[3].dx / 2.f - lx - base.x;
                handle.y = par[3].dy / 2.f - ly - base.y;
            } else if (m_azione == QLatin1String("forma_arcinf_curva")) {
                // Seen from below, x runs the other way, hence the opposite sign; y is read as in
                // the view from above.
                handle.x = lx - par[3].dx / 2.f - base.x;
                handle.y = par[3].dy / 2.f - ly - base.y;
            } else {
                // The front view shows no depth and the drag is vertical, so x and y of the handle
                // stay untouched.
                handle.z = par[1].dy / 2.f - ly - base.z;
            }
        }
    }
    m_surface->update();
}

// Marks the tool of one view and makes it current. Number and name are set together, since the
// drawing goes by the number and the pictures by the name.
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

// Also the way by which the step list acts: PressButton sends its names through here, so a step
// and a click have the same effect.
void Arch3DStepWindow::ToolClicked(int index)
{
    switch (index) {
    case ToolLowerPicture:
    case ToolUpperPicture: {
        Older::IconToolButton* tool = PictureTool(index);
        // A pressed button means a hidden picture, hence the negation when the flag is set.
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
    case ToolExport:
        Esporta_Arco();
        return;
    case ToolOpenModel:
        ProjectHelpers::ApriModello3D(m_record, ProgramFolder());
        return;
    case ToolTeethChart:
        m_teethChart->form_show(this);
        return;
    case ToolFreeMeasure:
        // A second click ends measuring. The layout runs because the measurement panel appears or
        // goes with the mode.
        m_modalita = m_modalita == QLatin1String(kFreeMeasureMode) ? QString() : QString::fromLatin1(kFreeMeasureMode);
        PictureTool(ToolFreeMeasure)->SetSelected(!m_modalita.isEmpty());
        LayoutFrame();
        m_surface->update();
        return;
    default:
        break;
    }
    for (const ModelView& v : kModelViews)
        if (v.button == index)
            PressView(v.index);
}

// Composes the pictures of the current view into m_composed at scale 1 and fits the surface to the
// zoom. It reads the files on every call, a move of a slider included.
void Arch3DStepWindow::Display_All()
{
    const QStringList names = ViewPictureNames(m_viewName);
    // Views 0 to 2 show both arches, so the picture switches and the transparencies apply only to
    // them.
    const bool lateral = m_view <= 2;
    const QImage lower = names[0].isEmpty() || (lateral && !m_showLower) ? QImage() : CasePicture(m_record.caso.path, names[0]);
    const QImage upper = names[1].isEmpty() || (lateral && !m_showUpper) ? QImage() : CasePicture(m_record.caso.path, names[1]);
    // The upper picture sets the size when it is there, and both are drawn from the top left
    // corner without scaling.
    QSize size = lower.isNull() ? upper.size() : lower.size();
    if (!upper.isNull())
        size = upper.size();
    if (size.isEmpty()) {
        m_composed = QImage();
    } else {
        m_composed = QImage(size, QImage::Format_RGB32);
        // The opacities blend against this white: a slider at 51 gives 0.2, a faint picture
        // instead of a dark one.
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
    // Without a picture the surface shrinks to one pixel instead of keeping the size of the view
    // before.
    const QSize shown = m_composed.isNull() ? QSize(1, 1)
                                            : QSize(int(std::lround(m_composed.width() * m_zoom)), int(std::lround(m_composed.height() * m_zoom)));
    m_surface->resize(shown);
    m_surface->update();
}

// Sets the zoom within its limits and brings along what is placed in widget pixels.
void Arch3DStepWindow::f_Zoom(float zoom)
{
    // Needed after the change to rescale the handle labels: going from 1.0 to 1.1 moves a label
    // from 150 to 165.
    const float old = m_zoom;
    m_zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    Display_All();
    // The steps of a tenth leave float noise: the label shows the percentage as a number.
    const double percent = std::round(double(m_zoom) * 100.0 * 1000.0) / 1000.0;
    m_lblZoom->setText(QStringLiteral("Zomm: ") + QString::number(percent, 'g', 10) + QLatin1Char('%'));
    // The handle labels keep their place on the picture.
    for (QLabel* label : m_pointers)
        label->move(int(std::lround(label->x() * m_zoom / old)), int(std::lround(label->y() * m_zoom / old)));
}

// Handles the mouse on the picture in one of two ways: measuring draws a line into the current
// measurement, otherwise the step's model point is moved. A release of the right button goes on to
// the next step.
void Arch3DStepWindow::SurfaceMouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, float x, float y)
{
    const bool measuring = m_modalita == QLatin1String(kFreeMeasureMode);
    const int row = m_record.misuraCorrente;
    // Null when no measurement row is current; dragging in measuring mode then does nothing.
    MeasureRecord* measure = row >= 0 && row < 10 ? &m_record.misura3D[std::size_t(row)] : nullptr;
    if (type == QEvent::MouseButtonPress) {
        m_record.modificato = true;
        // Both ends start at the press, so a new measurement begins with length zero and replaces
        // the old one of this row.
        if (button == Qt::LeftButton && measuring && measure)
            measure->p1 = measure->p2 = PointXYZ{x / m_zoom, y / m_zoom, 0.f};
        // The press counts as the first move, so a plain click already sets the height. The left
        // button is passed as held down because the move branch asks for it.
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
                // With a view height of 600, a zoom of 2 and y at 400, the height is 300 - 200 =
                // 100. Only z changes; x and y of the point stay.
                m_record.model3D.p[std::size_t(m_point)].z
                    = m_record.model3D.par[std::size_t(m_view)].dy / 2.f - y / m_zoom;
                // The derived points follow.
                HFGridTipi_Click(m_record.model3D.tipoArco);
            }
            return;
        }
        if (!measure)
            return;
        measure->p2 = PointXYZ{x / m_zoom, y / m_zoom, 0.f};
        // Ties the measurement to the view it is drawn in; DrawCurrentMeasure shows it in no
        // other.
        measure->vis = int16_t(m_view);
        DisegnaEtichetta();
        return;
    }
    // Only the floating label goes; line and value stay in the record.
    if (type == QEvent::MouseButtonRelease && button == Qt::LeftButton && measuring)
        m_lblMisura->hide();
    if (type == QEvent::MouseButtonRelease && button == Qt::RightButton && m_row + 1 < m_steps->rowCount()) {
        // The row is done; the next one runs.
        HFGrid_LeaveCell(m_row);
        EvidenziaRiga(m_row + 1);
    }
}

// Works out the length of the current measurement, shows it beside the pointer and stores it.
// Nothing happens without a scale: the negated test rejects zero and also a value that is not a
// number.
void Arch3DStepWindow::DisegnaEtichetta()
{
    const int row = m_record.misuraCorrente;
    if (row < 0 || row >= 10 || !(m_record.allinea.pxPerMm > 0.f))
        return;
    MeasureRecord& m = m_record.misura3D[std::size_t(row)];
    // Pixels to millimetres: 120 pixels at 8 per millimetre give 15.0.
    const double length = PlaneGeometry::DistanzaPunti(m.p1.x, m.p1.y, m.p2.x, m.p2.y) / m_record.allinea.pxPerMm;
    m_lblMisura->setText(QString::number(length, 'f', 1));
    m_lblMisura->adjustSize();
    m_lblMisura->show();
    // Heard on every move of the drag.
    QApplication::beep();
    // The offset of 16 is in screen pixels, so the label keeps the same distance at every zoom.
    m_lblMisura->move(int(m.p2.x * m_zoom) + 16, int(m.p2.y * m_zoom) + 16);
    // Stored before the panel is told to show the value.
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

// Hands the view over as a picture with the arches drawn in. ShownPicture works at the current
// zoom, so the zoom is set first; the window stays at 100 % afterwards.
void Arch3DStepWindow::CreaProgettoQerdan()
{
    if (!QerdanHandOver::ProgramFound(m_options, ProgramFolder(), this))
        return;
    // The view at 100 %, as it is shown.
    f_Zoom(1.f);
    QerdanHandOver::Start(ShownPicture(), m_record, m_viewName, m_options, ProgramFolder(), this);
    f_Zoom(1.f);
}

// Draws into an image what the surface's paintEvent draws on screen: white ground, scaled picture,
// then Paint. The two have to stay alike for the picture to match the view.
QImage Arch3DStepWindow::ShownPicture()
{
    const QSize size = m_composed.isNull()
        ? QSize(1, 1)
        : QSize(int(std::lround(m_composed.width() * m_zoom)), int(std::lround(m_composed.height() * m_zoom)));
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    if (!m_composed.isNull())
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), m_composed);
    Paint(painter, m_zoom);
    return picture;
}

// Draws a line between two model points as the current view projects them. Equal points give a dot
// through the round cap, which Paint uses to mark the step's point.
void Arch3DStepWindow::DrawLinea(
    QPainter& painter, const PointXYZ& a, const PointXYZ& b, QColor colour, bool ends, float zoom) const
{
    painter.setPen(QPen(colour, m_options.spessoreLinea, Qt::SolidLine, Qt::RoundCap));
    const QPointF pa = Arch3DModel::Proietta(m_record, m_view, a, zoom);
    const QPointF pb = Arch3DModel::Proietta(m_record, m_view, b, zoom);
    painter.drawLine(pa, pb);
    if (!ends)
        return;
    // A small cross at each end.
    painter.setPen(QPen(colour, 1));
    for (const QPointF& e : {pa, pb}) {
        // The arms go from -2 to +3 picture pixels and grow with the zoom, while the pen stays one
        // pixel wide.
        painter.drawLine(e + QPointF(-2, -2) * zoom, e + QPointF(3, 3) * zoom);
        painter.drawLine(e + QPointF(-2, 2) * zoom, e + QPointF(3, -3) * zoom);
    }
}

// Draws one segment as short red lines and, on request, its handles in blue. With reversed set,
// the ends and their handles are exchanged together, so each handle stays with its own end.
void Arch3DStepWindow::DrawSegment(QPainter& painter, bool upper, int segment, bool reversed, bool polygon, float zoom)
{
    const Arch3DSegment& s = Arch3DModel::Segments(upper)[std::size_t(segment)];
    const std::vector<PointXYZ> points = Arch3DModel::SampleSegment(m_record, s, kSteps3D, reversed);
    // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an empty
    // vector.
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        DrawLinea(painter, points[i], points[i + 1], Qt::red, false, zoom);
    if (!polygon)
        return;
    // The segment's handles: its ends to their control points.
    const auto& p = m_record.model3D.p;
    // The handles are offsets: an end at x 10 with a handle of 5 gives a control point at x 15.
    const auto plus = [](const PointXYZ& a, const PointXYZ& b) { return PointXYZ{a.x + b.x, a.y + b.y, a.z + b.z}; };
    const PointXYZ& p0 = p[std::size_t(reversed ? s.p3 : s.p0)];
    const PointXYZ& p3 = p[std::size_t(reversed ? s.p0 : s.p3)];
    DrawLinea(painter, p0, plus(p0, p[std::size_t(reversed ? s.t1 : s.t0)]), Qt::blue, false, zoom);
    DrawLinea(painter, p3, plus(p3, p[std::size_t(reversed ? s.t0 : s.t1)]), Qt::blue, false, zoom);
}

// Marks the teeth on an occlusal view. Each half is laid outwards from the midline, the right one
// towards index 0 and the left one towards index 160.
void Arch3DStepWindow::DrawTeeth(QPainter& painter, bool upper, float zoom)
{
    // The arch of the view at the steps of the 2D diagram, its teeth laid from the midline.
    std::vector<PointXYZ> arch = Arch3DModel::SampleArch(m_record, upper, kSteps3D);
    const int middle = 2 * kSteps3D, last = 4 * kSteps3D;
    // The first tooth of each half; with the seven after it, the upper right half runs from 11 to
    // 18 and the lower left one from 31 to 38.
    const int right = upper ? 11 : 41, left = upper ? 21 : 31;
    std::vector<LaidTooth> laid = ArchLayout::LayTeeth(m_record, arch, right, right + 7, middle, 0, -1);
    const std::vector<LaidTooth> other = ArchLayout::LayTeeth(m_record, arch, left, left + 7, middle, last, 1);
    laid.insert(laid.end(), other.begin(), other.end());
    const int size = std::max<int>(1, m_options.spessorePunto);
    for (const LaidTooth& tooth : laid) {
        // The mesial end has the tooth's own colour, the distal end the same colour for all teeth,
        // so the two ends can be told apart.
        for (const auto& mark : {std::make_pair(tooth.mesial, ArchLayout::ToothColour(tooth.tooth)),
                 std::make_pair(tooth.distal, ArchLayout::ToothColour(12))}) {
            painter.setPen(QPen(ColourOf(mark.second), size, Qt::SolidLine, Qt::RoundCap));
            painter.drawPoint(Arch3DModel::Proietta(m_record, m_view, mark.first, zoom));
        }
        if (m_record.visualizzaCirconferenze) {
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(Qt::NoBrush);
            // The width serves as the radius, not the diameter, of the circle around the mesial
            // end.
            const double r = tooth.width * zoom;
            painter.drawEllipse(Arch3DModel::Proietta(m_record, m_view, tooth.mesial, zoom), r, r);
        }
    }
}

// Draws the arch of an occlusal view with the canine offset. Both sides are bent in the same
// sample vector before it is drawn once as a whole.
void Arch3DStepWindow::DrawCanineOffsetArch(QPainter& painter, bool upper, float zoom)
{
    std::vector<PointXYZ> arch = Arch3DModel::SampleArch(m_record, upper, kSteps3D);
    const int middle = 2 * kSteps3D, last = 4 * kSteps3D;
    const int right = upper ? 11 : 41, left = upper ? 21 : 31;
    // The teeth are laid first, unmarked: the bend starts behind the tooth that carries it.
    ArchLayout::LayTeeth(m_record, arch, right, right + 7, middle, 0, -1);
    ArchLayout::LayTeeth(m_record, arch, left, left + 7, middle, last, 1);
    // One row for each side, right first. The sampling steps by -direction, so 1 leads from the
    // midline down to index 0 and -1 up to the last index.
    const struct {
        int tooth, direction, archEnd, offsetIndex, to;
    } sides[2] = {{upper ? 14 : 44, 1, upper ? 0 : 1, upper ? 0 : 3, 0}, {upper ? 24 : 34, -1, upper ? 6 : 7, upper ? 1 : 2, last}};
    std::vector<std::pair<PointXYZ, QColor>> dots;
    for (const auto& side : sides) {
        // Receives a usable index only when the side was bent, so it is read only after success. A
        // side that cannot be bent keeps its samples and gets no dots.
        int split = -1;
        if (Arch3DModel::CostruisciOffsetCanino3D(
                m_record, arch, side.tooth, side.direction, side.archEnd, side.offsetIndex, middle, side.to, &split)) {
            dots.emplace_back(m_record.model3D.offCanP[std::size_t(side.offsetIndex)], Qt::red);
            dots.emplace_back(arch[std::size_t(split)], Qt::yellow);
        }
    }
    for (std::size_t i = 0; i + 1 < arch.size(); ++i)
        DrawLinea(painter, arch[i], arch[i + 1], Qt::black, false, zoom);
    if (upper) {
        const auto& p = m_record.model3D.p;
        const auto plus = [](const PointXYZ& a, const PointXYZ& b) { return PointXYZ{a.x + b.x, a.y + b.y, a.z + b.z}; };
        for (const PointXYZ& at : {p[6], plus(p[6], p[40]), p[7], plus(p[7], p[40])})
            dots.emplace_back(at, Qt::yellow);
    }
    // The dots come last so that the black line does not cover them.
    for (const auto& dot : dots) {
        painter.setPen(QPen(dot.second, 5, Qt::SolidLine, Qt::RoundCap));
        painter.drawPoint(Arch3DModel::Proietta(m_record, m_view, dot.first, zoom));
    }
}

// Draws everything that lies over the picture, for the screen and for the picture handed over
// alike. With the arches hidden it returns at once, which leaves out the current measurement as
// well.
void Arch3DStepWindow::Paint(QPainter& painter, float zoom)
{
    if (m_hideArcs->isChecked())
        return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    const bool frontSup = m_azione == QLatin1String("curva_front_sup");
    const bool frontInf = m_azione == QLatin1String("curva_front_inf");
    const auto& p = m_record.model3D.p;
    // Joins the end of one segment to the start of the next, with a cross at both model points.
    const auto connector = [&](int a, int b) { DrawLinea(painter, p[std::size_t(a)], p[std::size_t(b)], Qt::red, true, zoom); };
    switch (m_view) {
    case 0:
        // The left view takes only the left half of each arch, segments 2 and 3; the right view
        // below takes 0 and 1, and the front view all four.
        DrawSegment(painter, true, 3, true, false, zoom);
        DrawSegment(painter, false, 3, true, false, zoom);
        connector(8, 11);
        DrawSegment(painter, true, 2, false, false, zoom);
        connector(9, 13);
        DrawSegment(painter, false, 2, false, false, zoom);
        break;
    case 1:
        DrawSegment(painter, true, 0, false, false, zoom);
        DrawSegment(painter, false, 0, false, false, zoom);
        connector(2, 10);
        connector(3, 12);
        // The blue handles appear only in the step that drags them, for the arch being shaped.
        DrawSegment(painter, true, 1, false, frontSup, zoom);
        DrawSegment(painter, false, 1, false, frontInf, zoom);
        DrawSegment(painter, true, 3, true, false, zoom);
        DrawSegment(painter, false, 3, true, false, zoom);
        connector(8, 11);
        DrawSegment(painter, true, 2, false, frontSup, zoom);
        connector(9, 13);
        DrawSegment(painter, false, 2, false, frontInf, zoom);
        break;
    case 2:
        DrawSegment(painter, true, 0, false, m_azione == QLatin1String("curva_laterale"), zoom);
        DrawSegment(painter, false, 0, false, false, zoom);
        connector(2, 10);
        DrawSegment(painter, true, 1, false, false, zoom);
        connector(3, 12);
        DrawSegment(painter, false, 1, false, false, zoom);
        break;
    default: {
        // The occlusal views: the arch of the view with its teeth, or bent by the canine offset.
        const bool upper = m_view == 3;
        // The bent arch replaces the plain segments and the tooth marks instead of being drawn
        // over them.
        if (m_record.occ.offsetCaninoSiNo != 0) {
            DrawCanineOffsetArch(painter, upper, zoom);
            break;
        }
        for (int segment = 0; segment < 4; ++segment)
            DrawSegment(painter, upper, segment, false, false, zoom);
        DrawTeeth(painter, upper, zoom);
        break;
    }
    }
    // Marks the step's model point in just those views in which SurfaceMouse lets it be moved.
    if (m_view <= 2 && m_point >= 0 && m_point < int(p.size()))
        DrawLinea(painter, p[std::size_t(m_point)], p[std::size_t(m_point)], Qt::blue, true, zoom);
    DrawCurrentMeasure(painter, zoom);
}

// Exports the arches and has the model library take them in. The text files must be in the case
// folder before the library is called on the copied model. Each early return closes the status
// window first.
void Arch3DStepWindow::Esporta_Arco()
{
    const QString location = QStringLiteral("Form frm05.Sub.Esporta_Arco");
    StatusWindow* progress = StatusWindow::Show();
    progress->SetMaximum(5);
    progress->my_msg(Messages::Get(Msg::Creating3DArch));
    QString error;
    std::vector<int> unfitted;
    if (!Arch3DModel::WriteExportFiles(m_record, error, &unfitted)) {
        StatusWindow::CloseLater(1);
        ReportError(error, location);
        return;
    }
    // Told before the model takes the arch: these teeth will be missing from it.
    if (!unfitted.empty()) {
        QStringList teeth;
        for (int tooth : unfitted)
            teeth << QString::number(tooth);
        Zelk::Components::UserDialogs::Current().ShowWarning(
            this, windowTitle(), Messages::Get(Msg::TeethDoNotFit3DArch) + teeth.join(QStringLiteral(", ")));
    }
    progress->my_bar(4);
    // The model of the record's folder, renamed from the older name where needed, copied into the case.
    const QString model = GeneralHelpers::FindModelFile(m_record.radio.path);
    // Without a model the export still counts as done: the text files are written and stay in the
    // case folder.
    if (model.isEmpty()) {
        Zelk::Components::UserDialogs::Current().ShowInformation(this, windowTitle(), Messages::Get(Msg::DigitalModelNotFound));
        progress->my_msg(Messages::Get(Msg::ArchDone));
        StatusWindow::CloseLater(2000);
        return;
    }
    const QString oldCopy = GeneralHelpers::FindModelFile(m_record.caso.path);
    const QString copy = QDir(m_record.caso.path).filePath(QFileInfo(model).fileName());
    // A copy under another name would not be replaced by the new one and would leave two models in
    // the case folder. One with the same name is left for CopyModelFile to replace whole.
    if (!oldCopy.isEmpty() && oldCopy != copy)
        QFile::remove(oldCopy);
    if (!CopyModelFile(model, copy, error)) {
        StatusWindow::CloseLater(1);
        ReportError(error, location);
        return;
    }
    int count = 0;
    Older::RunError failure;
    int result = 0;
    // The count must be known before the second call uses it; a failure of the first skips that
    // call. One model gives the index 0, two or more give 1, and a count of zero is raised to 0.
    if (!ProjectHelpers::ContaModelli(model, count, failure)
        || !ModelLibrary::PlxSaveCoordinates(copy, m_record.caso.path + QLatin1Char('/'), std::clamp(count - 1, 0, 1),
            result, failure)) {
        StatusWindow::CloseLater(1);
        ReportError(failure, location);
        return;
    }
    // The call itself succeeded, but the library's own result may still be a refusal, so it is
    // judged separately.
    if (!ProjectHelpers::HandleModelLibraryResult(result, model, ProgramFolder(), this, failure)) {
        StatusWindow::CloseLater(1);
        // The library's codes are reported above the thousand, with the library's text.
        if (result != kOlderModelResult)
            ReportError(Older::RunError{1000 + result, failure.description, 0}, location);
        return;
    }
    progress->my_bar(5);
    progress->my_msg(Messages::Get(Msg::ArchDone));
    StatusWindow::CloseLater(2000);
    ModelViewerWindow viewer(m_record, ProgramFolder(), this);
    viewer.Display3dModel();
}

void Arch3DStepWindow::Set_MisurazioneAttiva(int row) { m_measures->Set_MisurazioneAttiva(row); }

void Arch3DStepWindow::ShowMeasureView(int row)
{
    const MeasureRecord& m = m_record.misura3D[std::size_t(row)];
    // A measurement never taken has view 0 and length 0 and must not switch the view. One taken in
    // view 0 is recognised by its length.
    if (m.vis != 0 || m.mis != 0.f)
        PressView(m.vis);
    m_surface->update();
}

// Arranges the work area from the outside in: panel, toolbar, lists, then the picture with what is
// left.
void Arch3DStepWindow::LayoutFrame()
{
    StepWindowFrame::LayoutFrame();
    // The frame can ask for a layout before the constructor has got as far as the panel.
    if (!m_measures)
        return;
    int barRight = 2;
    // isHidden() asks for the button's own setting, so the result is right even while the window
    // itself is not shown yet.
    for (int index : kBarButtons)
        if (!Button(index)->isHidden())
            barRight = std::max(barRight, Button(index)->geometry().right() + 2);
    m_debugButton->setGeometry(barRight, 12, 96, 28);

    const QSize area = WorkArea()->size();
    // The measurement panel only while measuring.
    const bool measuring = m_modalita == QLatin1String(kFreeMeasureMode);
    const int panel = measuring ? std::min(kPanelWidth, area.width()) : 0;
    m_measures->setVisible(measuring);
    if (measuring)
        m_measures->setGeometry(area.width() - panel, 0, panel, area.height());
    // The one pixel separates the panel from the rest: an area of 1200 leaves 967 while measuring
    // and the full 1200 otherwise.
    const int right = std::max(0, area.width() - panel - (measuring ? 1 : 0));
    // On a narrow window the step list gives up room, so the views keep two thirds of it.
    const int steps = std::min(kStepsWidth, right / 3);
    // The bar comes before the lists because its height depends on how many rows the tools need at
    // this width.
    const int barHeight = LayoutToolbar(right);
    const int below = std::max(0, area.height() - barHeight - 1);
    m_toolbar->setGeometry(0, 0, right, barHeight);
    // The type list takes its room from the bottom of the step list: with 500 pixels below the
    // bar, 186 go to the types, 3 to the gap and 311 to the steps.
    const int typesHeight = m_types->isHidden() ? 0 : std::min(kTypesHeight, below);
    m_steps->setGeometry(0, barHeight + 1, steps, std::max(0, below - typesHeight - (typesHeight ? 3 : 0)));
    m_types->setGeometry(0, barHeight + 1 + below - typesHeight, steps, typesHeight);
    // The caption gets what the two icon columns of 26 and 30 leave, 180 at the full width of 240.
    // The rows are resized after this, because the wrapped text determines their height.
    m_steps->setColumnWidth(ColCaption, std::max(40, steps - 26 - 30 - 4));
    m_steps->resizeRowsToContents();
    m_frame->setGeometry(steps + 1, barHeight + 1, std::max(0, right - steps - 1), below);
}

// Sets the bar's items in rows of the given width and returns the height used. One row gives 66,
// and each further row adds 38.
int Arch3DStepWindow::LayoutToolbar(int width)
{
    // On a narrow screen with the hints shown the last tools (zoom, measuring, the teeth chart,
    // Qerdan) lay past the bar's end, out of reach.
    int x = 2, y = 2;
    for (const auto& [item, under] : m_barItems) {
        // An item at the start of a row stays there even when it is too wide; wrapping it would
        // only leave an empty row.
        if (x > 2 && x + item->width() > width) {
            x = 2;
            y += kToolSize + 2;
        }
        // Moved before its label, because the distance between the two is taken from the label's
        // old position.
        if (under)
            under->move(x, y + under->y() - item->y());
        item->move(x, y);
        x += item->width() + (under ? 4 : 2);
    }
    // The lower edge of the last tool row, from which the second row is placed: 36 with one row of
    // tools, 74 with two.
    const int second = y - 2 + kToolSize;
    m_hideArcs->move(4, second + 6);
    for (int i = 0; i < 2; ++i)
        m_modify[i]->move(128 + i * 26, second + 5);
    m_lblZoom->move(190, second + 8);
    m_lblInfo->move(294, second + 8);
    return second + kSecondRowHeight;
}

} // namespace Byx
