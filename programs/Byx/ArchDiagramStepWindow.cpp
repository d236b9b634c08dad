/*
 * Ties each drawing tool of the arch-diagram step to a view of the diagram control and keeps
 * tools, locks and reports in agreement with the project record. Command is the hub: tool clicks,
 * LoadProject, both lock handlers and LeaveForward go through it to select a tool, switch the view
 * and re-evaluate which tools are enabled. The window, the diagram, the measure panel and the
 * tooth table work on one shared ProjectRecord, and the signals and callbacks between them mainly
 * ask for a redraw or a recalculation. On showing, the locks are brought into line with the record
 * before the tools are evaluated.
 */
#include "programs/Byx/ArchDiagramStepWindow.h"

#include "programs/Byx/ArchPictures.h"
#include "programs/Byx/ArchReports.h"
#include "programs/Byx/BoltonReport.h"
#include "programs/Byx/FreeMeasurePanel.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/QerdanHandOver.h"
#include "programs/Byx/ToothWidthTableWindow.h"
#include "programs/Byx/UcByx.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/FitFont.h"
#include "zelk/components/tabframe/UserDialogs.h"

#include <QCheckBox>
#include <QStyle>
#include <QFontMetrics>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace Byx {

namespace {

constexpr int kInfoWidth = 232;
constexpr int kToolHeightPx = 56;

// A point with x and y both exactly zero counts as not placed yet; z is not looked at. One nonzero
// coordinate is enough, so (0, 12) counts as placed.
bool Moved(const PointXYZ& p) { return p.x != 0.f || p.y != 0.f; }

// The view and hint topic each sub-step's tool shows.
struct SubStep {
    int button;
    int view;
    const char* hint;
};
// The view numbers are the ones ArchHandles switches on, so renumbering a view here means changing
// HandlesOf and Drag too. ButtonToothTable has no row because it opens a window and leaves the
// view alone.
const SubStep kSubSteps[] = {{ArchDiagramStepWindow::ButtonUpperAlignment, 8, "AllineamentoVerticale"},
    {ArchDiagramStepWindow::ButtonXRayAlignment, 9, "AllineamentoVerticale"},
    {ArchDiagramStepWindow::ButtonLowerAlignment, 10, "AllineamentoVerticale"},
    {ArchDiagramStepWindow::ButtonIncisors, 11, "DisegnaIncisivi"},
    {ArchDiagramStepWindow::ButtonMaxilla, 12, "DisegnaBasiOssee"},
    {ArchDiagramStepWindow::ButtonMandible, 13, "DisegnaBasiOssee"},
    {ArchDiagramStepWindow::ButtonMoveBones, 14, "MuoviBasiOssee"},
    {ArchDiagramStepWindow::ButtonMoveIncisors, 15, "MuoviIncisivi"},
    {ArchDiagramStepWindow::ButtonFinalArchLower, 16, "DisegnaArco"},
    {ArchDiagramStepWindow::ButtonFinalArchUpper, 17, "DisegnaArco"}};

} // namespace

// Order matters: the tool buttons come first because the lock boxes take their parent from one of
// them, and ChangeLang comes last because it reaches into the diagram, the measure panel and the
// table.
ArchDiagramStepWindow::ArchDiagramStepWindow(ProjectRecord& record, OptionsRecord& options, const QString& iniPath,
    const QString& programFolder, QWidget* parent)
    : StepWindowFrame(record, iniPath, programFolder, parent)
    , m_options(options)
{
    setObjectName(QStringLiteral("frm04"));
    const std::pair<int, const char*> tools[] = {{ButtonUpperAlignment, "UpperAlignment"},
        {ButtonXRayAlignment, "XRayAlignment"}, {ButtonLowerAlignment, "LowerAlignment"}, {ButtonIncisors, "Incisors"},
        {ButtonMoveIncisors, "MoveIncisors"}, {ButtonFinalArchUpper, "FinalArchUpper"},
        {ButtonFinalArchLower, "FinalArchLower"}, {ButtonToothTable, "ToothTable"}, {ButtonMaxilla, "Maxilla"},
        {ButtonMandible, "Mandible"}, {ButtonMoveBones, "MoveBones"}};
    // Captions stay empty here; ChangeLang fills them, at construction and again at a later
    // language change.
    for (const auto& tool : tools)
        AddToolButton(tool.first, QString(), tool.second);
    QWidget* column = Button(ButtonUpperAlignment)->parentWidget();
    m_lockLower = new QCheckBox(column);
    m_lockLower->setObjectName(QStringLiteral("chkBloccoAllineaInferiore"));
    m_lockLower->setChecked(true);
    m_lockBones = new QCheckBox(column);
    m_lockBones->setObjectName(QStringLiteral("chkBloccoMuoviBasiOssee"));
    m_lockBones->setChecked(true);
    // The bone bases are drawn and moved no more: their tools stay hidden, moving them stays off.
    m_lockBones->hide();
    for (int index : {ButtonMaxilla, ButtonMandible, ButtonMoveBones})
        Button(index)->hide();
    Button(ButtonMoveBones)->setEnabled(false);
    // QCheckBox does not emit clicked for setChecked, so code that changes a box must call the
    // handler itself, as showEvent does.
    connect(m_lockLower, &QCheckBox::clicked, this, &ArchDiagramStepWindow::LowerLockClicked);
    connect(m_lockBones, &QCheckBox::clicked, this, &ArchDiagramStepWindow::BonesLockClicked);

    m_debugButton = AddDebugToolsButton();

    m_diagram = new UcByx(record, options, WorkArea());
    m_diagram->rotateAllImage = [this](bool drawObjects) { ArchPictures::RotateAllImage(m_record, drawObjects); };
    m_diagram->handOverToQerdan = [this] {
        // Nothing is drawn for the hand-over while the program is missing.
        if (!QerdanHandOver::ProgramFound(m_options, ProgramFolder(), this))
            return;
        const QString mark = QLatin1Char('(') + UcByx::HandOverSuffix(m_diagram->VistaAttiva()) + QLatin1Char(')');
        QerdanHandOver::Start(m_diagram->ExportPicture(), m_record, mark, m_options, ProgramFolder(), this);
    };
    m_info = new QWidget(WorkArea());
    m_info->setObjectName(QStringLiteral("picInfo"));
    // A plain child widget paints its palette's Window colour only with this flag set; without it
    // the white chosen below would not show.
    m_info->setAutoFillBackground(true);
    QPalette white = m_info->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_info->setPalette(white);
    m_measures = new FreeMeasurePanel(record.misura, record, m_info);
    connect(m_measures, &FreeMeasurePanel::DescriptionFocused, this, &ArchDiagramStepWindow::ShowMeasureView);
    QFont bold = font();
    bold.setBold(true);
    m_titleStandard = new QLabel(m_info);
    m_titleStandard->setObjectName(QStringLiteral("lblTitolo1"));
    m_titleStandard->setFont(bold);
    m_titleFont = bold;
    m_rtBox = new QTextEdit(m_info);
    m_rtBox->setObjectName(QStringLiteral("rtBox"));
    m_rtBox->setReadOnly(true);

    // No parent is passed, so the unique_ptr is the owner. The destructor clears whatever parent
    // the table has by then, which keeps it out of Qt's deletion of children.
    m_table = std::make_unique<ToothWidthTableWindow>(record, options, iniPath);
    m_table->analysisChanged = [this] { RefreshStandardMeasures(); };
    m_table->redrawCaller = [this] { m_diagram->Refresh(); };

    connect(this, &StepWindowFrame::ButtonClicked, this, &ArchDiagramStepWindow::Command);
    connect(m_diagram, &UcByx::NewMisure, this, &ArchDiagramStepWindow::RefreshStandardMeasures);
    connect(m_diagram, &UcByx::MisuraLibera, m_measures, &FreeMeasurePanel::ShowCurrentValue);
    connect(m_diagram, &UcByx::Rotate90_Ora, this, &ArchDiagramStepWindow::AbilitazioneDeiPulsanti);
    // The 3D arch is reached from a 3D-model project only.
    if (m_record.model3D.isModel3D == 0)
        Button(1)->hide();
    // Checking the box above emitted no click, so the diagram learns the starting lock state here.
    m_diagram->SetLowerArchAlignmentLocked(m_lockLower->isChecked());
    ChangeLang();
}

ArchDiagramStepWindow::~ArchDiagramStepWindow()
{
    // The floating table may have been given to this window as its owner: take it back first.
    m_table->setParent(nullptr);
}

void ArchDiagramStepWindow::ChangeLang()
{
    setWindowTitle(StepTitle(m_record, Messages::Get(Msg::BrylanConstruction)));
    ChangeFrameLang();
    const struct {
        int button;
        Msg text;
    } captions[] = {{ButtonUpperAlignment, Msg::UpperArchAlignment}, {ButtonXRayAlignment, Msg::XRayAlignment},
        {ButtonLowerAlignment, Msg::LowerArchAlignment}, {ButtonIncisors, Msg::DrawIncisorShape},
        {ButtonMaxilla, Msg::DrawMaxilla}, {ButtonMandible, Msg::DrawMandible}, {ButtonMoveBones, Msg::MoveBasalBones},
        {ButtonMoveIncisors, Msg::MoveIncisors}, {ButtonFinalArchUpper, Msg::DrawFinalArchUpper},
        {ButtonFinalArchLower, Msg::DrawFinalArchLower}, {ButtonToothTable, Msg::TeethSizeChart}};
    for (const auto& caption : captions)
        Button(caption.button)->SetCaption(Messages::Get(caption.text));
    m_measures->SetTitle(Messages::Get(Msg::FreeMeasurements));
    m_titleStandard->setText(Messages::Get(Msg::StandardMeasurements));
    // Fitting starts from m_titleFont each time, so a title shrunk for a long text can grow back
    // for a shorter one. The width passed is at least 1; LayoutFrame fits again once the label has
    // its real width.
    m_titleStandard->setFont(Older::FitFont(m_titleFont, m_titleStandard->text(), std::max(1, m_titleStandard->width())));
    m_lockLower->setText(Messages::Get(Msg::UnlockLowerArchAlignment));
    m_lockBones->setText(Messages::Get(Msg::UnlockBasalBones));
    // Replaces the two plain captions just set with the same texts broken into lines.
    WrapLockCaptions();
    m_diagram->ChangeLang();
    m_table->ChangeLang();
}

// The pictures are rotated before the first view is entered, and the reports run last, so they
// read the record as entering that view left it.
void ArchDiagramStepWindow::LoadProject()
{
    Button(1)->setEnabled(m_record.model3D.isModel3D != 0);
    ArchPictures::RotateAllImage(m_record, false);
    m_measures->Fill();
    Command(ButtonUpperAlignment);
    RefreshStandardMeasures();
}

void ArchDiagramStepWindow::showEvent(QShowEvent* event)
{
    StepWindowFrame::showEvent(event);
    m_debugButton->setVisible(m_options.debugTools);
    // Repeated at each show, so a language changed while the window was hidden is picked up.
    ChangeLang();
    // Progress is raised to 3 but not lowered: 1 becomes 3, while 5 stays 5 when the user comes
    // back to this step.
    m_record.completatoAl = std::max<int16_t>(m_record.completatoAl, 3);
    ApplyHintSettings();
    const ProjectRecord::Diagram& occ = m_record.occ;
    // A lock that no longer matches the project is set right, and says so as a click would.
    const bool lowerLocked = occ.allInf.x == 0.f;
    if (m_lockLower->isChecked() != lowerLocked) {
        m_lockLower->setChecked(lowerLocked);
        // The handler also switches the diagram to the lower alignment view. If the bone lock
        // differs too, its handler runs afterwards and its view is the one that stays.
        LowerLockClicked();
    }
    // All four coordinates must be zero: a basOssSup of (0, 3) is enough to count as unlocked.
    const bool bonesLocked = occ.basOssSup.x == 0.f && occ.basOssSup.y == 0.f && occ.basOssInf.x == 0.f
        && occ.basOssInf.y == 0.f;
    if (m_lockBones->isChecked() != bonesLocked) {
        m_lockBones->setChecked(bonesLocked);
        BonesLockClicked();
    }
    // Evaluated after the locks, whose handlers may have changed points and views.
    AbilitazioneDeiPulsanti();
    LayoutFrame();
}

// Each test reads points placed by an earlier sub-step, zero meaning not placed. The upper
// alignment and the tooth table are left alone, so an empty project still has a tool to start
// with.
void ArchDiagramStepWindow::AbilitazioneDeiPulsanti()
{
    const ProjectRecord::Diagram& occ = m_record.occ;
    Button(ButtonXRayAlignment)->setEnabled(occ.allSup.y != 0.f);
    // One incisor point, upper or lower, is enough to go on.
    Button(ButtonLowerAlignment)->setEnabled(occ.allIncSup[1].y != 0.f || occ.allIncInf[1].y != 0.f);
    Button(ButtonIncisors)->setEnabled(occ.allInf.y != 0.f);
    Button(ButtonMoveIncisors)->setEnabled(Moved(occ.allIncSup[2]) || Moved(occ.allIncInf[2]));
    Button(ButtonFinalArchUpper)->setEnabled(Moved(occ.allIncSup[3]));
    // The lower arch is drawn from the same arco points as the upper one, so its tool waits until
    // they exist.
    Button(ButtonFinalArchLower)->setEnabled(Moved(occ.arco[1]));
    Button(1)->setEnabled(Button(ButtonFinalArchLower)->isEnabled());
}

// Handles the click of a tool and also stands in for one when called from code. An index that is
// neither in the switch nor in kSubSteps has no effect here.
void ArchDiagramStepWindow::Command(int index)
{
    switch (index) {
    case 0:
    case 1:
        // The table floats as a window of its own and would otherwise stay open over whatever
        // comes next.
        m_table->close();
        return;
    case ButtonToothTable:
        m_table->form_show(this);
        return;
    default:
        break;
    }
    for (const SubStep& step : kSubSteps)
        if (step.button == index) {
            // Releasing all tools first leaves the new one as the single selected tool.
            Deselect_All();
            Button(index)->SetSelected(true);
            m_diagram->SetVistaAttiva(step.view);
            ShowHint(QString::fromLatin1(step.hint));
            // Entering a view places its starting points: the tool after it may now be used.
            AbilitazioneDeiPulsanti();
        }
}

// Returning false refuses the step forward. The verdict is stored in the record before it is
// tested, and a nonzero allInf.x alone, say 12, is enough to refuse.
bool ArchDiagramStepWindow::LeaveForward()
{
    const ProjectRecord::Diagram& occ = m_record.occ;
    m_record.arco3DImpossibile = occ.allInf.x != 0.f
        || (occ.basOssInf.x != 0.f && occ.basOssInf.y != 0.f && occ.basOssSup.x != 0.f && occ.basOssSup.y != 0.f);
    if (m_record.arco3DImpossibile) {
        Message(Messages::Arc3DPrerequisite());
        return false;
    }
    // Both final arches drawn once more, so their polylines are the current ones.
    Command(ButtonFinalArchUpper);
    Command(ButtonFinalArchLower);
    // Comes after both redraws, so it works on the state they leave behind.
    m_diagram->calcola_offset_canino();
    return true;
}

void ArchDiagramStepWindow::RefreshStandardMeasures()
{
    // The three reports below share this one box, so the previous results go first; the order of
    // the calls is the order of the sections.
    m_rtBox->clear();
    BoltonReport::CalcoloIndiceBolton(m_rtBox, m_record);
    ArchReports::CalcoloDistanze(m_rtBox, m_record);
    ArchReports::CalcoloMisure(m_rtBox, m_record);
}

void ArchDiagramStepWindow::Set_MisurazioneAttiva(int row) { m_measures->Set_MisurazioneAttiva(row); }

// Switches the view directly instead of through Command, so the selected tool and the hint stay as
// they were. The row indexes record.misura without a range check and must be valid. A stored view
// of 0 means none was recorded: the present view stays and is just redrawn.
void ArchDiagramStepWindow::ShowMeasureView(int row)
{
    // The view the measurement was taken in.
    const int16_t view = m_record.misura[std::size_t(row)].vis;
    if (view != 0)
        m_diagram->SetVistaAttiva(view);
    m_diagram->Refresh();
}

void ArchDiagramStepWindow::Message(const QString& text)
{
    Zelk::Components::UserDialogs::Current().ShowInformation(this, Messages::Get(Msg::Brylan), text);
}

// Locking throws the horizontal shift of the lower arch away; unlocking changes no coordinate and,
// for a 3D-model project, shows a warning.
void ArchDiagramStepWindow::LowerLockClicked()
{
    const bool locked = m_lockLower->isChecked();
    ProjectRecord::Diagram& occ = m_record.occ;
    if (locked) {
        if (m_record.model3D.isModel3D != 0)
            Message(Messages::Get(Msg::Compatible3DAgain));
        // Only x is reset. The y must survive, because AbilitazioneDeiPulsanti enables the incisor
        // tool by it.
        occ.allInf.x = 0.f;
    } else if (m_record.model3D.isModel3D != 0) {
        Message(Messages::Get(Msg::LowerArchPositionWarning));
    }
    // Told before the view is entered again, so the view opens under the new lock state.
    m_diagram->SetLowerArchAlignmentLocked(locked);
    Command(ButtonLowerAlignment);
    // Worked out anew rather than cleared, since moved bone bases may still rule the 3D arch out
    // after the lower arch is back in place.
    m_record.arco3DImpossibile = occ.allInf.x != 0.f || occ.basOssInf.x != 0.f || occ.basOssSup.x != 0.f;
}

// The box is hidden, yet this still runs: showEvent calls it when the stored offsets disagree with
// the box. Locking zeroes both offsets together with their distance texts, so figures and
// positions keep matching.
void ArchDiagramStepWindow::BonesLockClicked()
{
    ProjectRecord::Diagram& occ = m_record.occ;
    if (m_lockBones->isChecked()) {
        occ.basOssInf = PointXYZ{};
        occ.basOssSup = PointXYZ{};
        occ.basOssInfDis = QStringLiteral("0");
        occ.basOssSupDis = QStringLiteral("0");
        Button(ButtonMoveBones)->setEnabled(false);
        Command(ButtonMandible);
        return;
    }
    if (m_record.model3D.isModel3D != 0)
        Message(Messages::Get(Msg::BoneBasesWarning));
    Button(ButtonMoveBones)->setEnabled(true);
    Command(ButtonMoveBones);
}

// Fills lines greedily, word by word. The texts are fetched from Messages each time, not read back
// from the boxes, so breaks made for an earlier width do not pile up. With a button 100 wide, an
// indicator of 13 and a spacing of 6, the room is 100 - 4 - 13 - 6 - 2 = 75 pixels.
void ArchDiagramStepWindow::WrapLockCaptions()
{
    // The column is narrower than the locks' captions: they break between words, read whole.
    const int room = Button(ButtonUpperAlignment)->width() - 4
        - style()->pixelMetric(QStyle::PM_IndicatorWidth) - style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) - 2;
    const Msg texts[] = {Msg::UnlockLowerArchAlignment, Msg::UnlockBasalBones};
    QCheckBox* boxes[] = {m_lockLower, m_lockBones};
    for (int i = 0; i < 2; ++i) {
        const QFontMetrics metrics(boxes[i]->font());
        QStringList lines;
        for (const QString& word : Messages::Get(texts[i]).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // The first word has no line to join, and a word wider than the room gets a line of
            // its own, uncut.
            if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + QLatin1Char(' ') + word) <= room)
                lines.last() += QLatin1Char(' ') + word;
            else
                lines << word;
        }
        boxes[i]->setText(lines.join(QLatin1Char('\n')));
    }
}

void ArchDiagramStepWindow::LayoutFrame()
{
    StepWindowFrame::LayoutFrame();
    // The base frame may ask for a layout before the constructor has made the diagram; then its
    // own part is enough.
    if (!m_diagram)
        return;
    // The column: the three alignments, the lower-arch lock, then the drawing tools and the table.
    int top = 4;
    const int width = Button(ButtonUpperAlignment)->width();
    // Each tool takes 56 + 2 pixels, so the three stand at 4, 62 and 120 and the lock below them
    // starts at 178.
    for (int index : {ButtonUpperAlignment, ButtonXRayAlignment, ButtonLowerAlignment}) {
        Button(index)->move(2, top);
        top += kToolHeightPx + 2;
    }
    WrapLockCaptions();
    // The height follows the number of caption lines, so the wrapping above must be done first.
    m_lockLower->setGeometry(4, top, width, std::max(22, m_lockLower->sizeHint().height()));
    top += m_lockLower->height() + 2;
    for (int index : {ButtonIncisors, ButtonMoveIncisors, ButtonFinalArchUpper, ButtonFinalArchLower, ButtonToothTable}) {
        Button(index)->move(2, top);
        top += kToolHeightPx + 2;
    }
    m_lockBones->setGeometry(4, top, width, std::max(22, m_lockBones->sizeHint().height()));

    // The debug button after the bar's last visible button.
    int barRight = 2;
    // isHidden reports an explicit hide, whereas isVisible would be false for each button while
    // the window itself is not yet shown.
    for (int index : kBarButtons)
        if (!Button(index)->isHidden())
            barRight = std::max(barRight, Button(index)->geometry().right() + 2);
    m_debugButton->setGeometry(barRight, 12, 96, 28);

    const QSize area = WorkArea()->size();
    // In an area 1000 wide the panel starts at 768 and the diagram gets 767, leaving a one-pixel
    // gap. A narrower area shrinks the panel and leaves the diagram a width of 0, not a negative
    // one.
    const int infoWidth = std::min(kInfoWidth, area.width());
    m_info->setGeometry(area.width() - infoWidth, 0, infoWidth, area.height());
    m_diagram->setGeometry(0, 0, std::max(0, area.width() - infoWidth - 1), area.height());
    m_measures->setGeometry(0, 0, infoWidth, m_measures->RowsHeight());
    int y = m_measures->RowsHeight();
    y += 6;
    m_titleStandard->setGeometry(4, y, infoWidth - 8, 18);
    // The narrow column of the smallest window takes the title in a smaller size rather than cut.
    m_titleStandard->setFont(Older::FitFont(m_titleFont, m_titleStandard->text(), m_titleStandard->width()));
    y += 20;
    // Takes the height left under the title, but at least 40 even if that runs past the bottom
    // edge.
    m_rtBox->setGeometry(4, y, infoWidth - 8, std::max(40, area.height() - y - 3));
}

} // namespace Byx
