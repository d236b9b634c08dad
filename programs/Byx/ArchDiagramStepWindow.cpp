#include "programs/Byx/ArchDiagramStepWindow.h"

#include "programs/Byx/ArchPictures.h"
#include "programs/Byx/BoltonReport.h"
#include "programs/Byx/DebugToolsWindow.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/QerdanHandOver.h"
#include "programs/Byx/ToothWidthTableWindow.h"
#include "programs/Byx/UcByx.h"
#include "programs/older/IconToolButton.h"
#include "zelk/components/UserDialogs.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace Byx {

namespace {

constexpr int kInfoWidth = 232;
constexpr int kMeasureRowHeight = 22;
constexpr int kToolHeightPx = 56;
constexpr int kDescriptionLength = 20;
// The active free-measurement row.
const QColor kActiveRow(255, 255, 192);

bool Moved(const PointXYZ& p) { return p.x != 0.f || p.y != 0.f; }

// The view and hint topic each sub-step's tool shows.
struct SubStep {
    int button;
    int view;
    const char* hint;
};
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

void PaintBox(QLineEdit* box, const QColor& colour)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    box->setPalette(palette);
}

} // namespace

ArchDiagramStepWindow::ArchDiagramStepWindow(ProjectRecord& record, OptionsRecord& options, const QString& iniPath,
    const QString& programFolder, QWidget* parent)
    : StepWindowFrame(record, iniPath, programFolder, parent)
    , m_options(options)
{
    setObjectName(QStringLiteral("frm04"));
    for (int index : {ButtonUpperAlignment, ButtonXRayAlignment, ButtonLowerAlignment, ButtonIncisors,
             ButtonMoveIncisors, ButtonFinalArchUpper, ButtonFinalArchLower, ButtonToothTable, ButtonMaxilla,
             ButtonMandible, ButtonMoveBones})
        AddToolButton(index, QString());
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
    connect(m_lockLower, &QCheckBox::clicked, this, &ArchDiagramStepWindow::LowerLockClicked);
    connect(m_lockBones, &QCheckBox::clicked, this, &ArchDiagramStepWindow::BonesLockClicked);

    m_debugButton = new QPushButton(Button(0)->parentWidget());
    m_debugButton->setObjectName(QStringLiteral("cmd_debug_toos"));
    m_debugButton->setText(QStringLiteral("Debug tools"));
    m_debugButton->hide();
    connect(m_debugButton, &QPushButton::clicked, this, [this] {
        if (!m_debugTools)
            m_debugTools = std::make_unique<DebugToolsWindow>(m_record, this);
        Zelk::Components::UserDialogs::Current().ShowDialog(m_debugTools.get());
    });

    m_diagram = new UcByx(record, options, WorkArea());
    m_diagram->rotateAllImage = [this](bool drawObjects) { ArchPictures::RotateAllImage(m_record, drawObjects); };
    m_diagram->handOverToQerdan = [this] {
        const QString suffix = UcByx::HandOverSuffix(m_diagram->VistaAttiva());
        QerdanHandOver::Start(m_diagram->ExportPicture(), m_record, suffix, m_options, ProgramFolder(), this);
    };
    m_info = new QWidget(WorkArea());
    m_info->setObjectName(QStringLiteral("picInfo"));
    m_info->setAutoFillBackground(true);
    QPalette white = m_info->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_info->setPalette(white);
    QFont bold = font();
    bold.setBold(true);
    m_titleFree = new QLabel(m_info);
    m_titleFree->setObjectName(QStringLiteral("lblTitolo0"));
    m_titleFree->setFont(bold);
    m_titleStandard = new QLabel(m_info);
    m_titleStandard->setObjectName(QStringLiteral("lblTitolo1"));
    m_titleStandard->setFont(bold);
    for (int i = 0; i < kFreeRows; ++i) {
        Row& row = m_rows[std::size_t(i)];
        row.des = new QLineEdit(m_info);
        row.des->setObjectName(QStringLiteral("txtMisuraDes%1").arg(i));
        row.des->setMaxLength(kDescriptionLength);
        row.value = new QLineEdit(m_info);
        row.value->setObjectName(QStringLiteral("txtMisura%1").arg(i));
        row.value->setReadOnly(true);
        row.value->setAlignment(Qt::AlignRight);
        row.remove = new QToolButton(m_info);
        row.remove->setObjectName(QStringLiteral("imgDelete%1").arg(i));
        row.remove->setText(QStringLiteral("x"));
        row.remove->setAutoRaise(true);
        for (QLineEdit* box : {row.des, row.value}) {
            box->installEventFilter(this);
            PaintBox(box, Qt::white);
        }
        connect(row.remove, &QToolButton::clicked, this, [this, i] { DeleteMeasure(i); });
    }
    m_rtBox = new QTextEdit(m_info);
    m_rtBox->setObjectName(QStringLiteral("rtBox"));
    m_rtBox->setReadOnly(true);

    m_table = std::make_unique<ToothWidthTableWindow>(record, options, iniPath);
    m_table->analysisChanged = [this] { RefreshStandardMeasures(); };
    m_table->redrawCaller = [this] { m_diagram->Refresh(); };

    connect(this, &StepWindowFrame::ButtonClicked, this, &ArchDiagramStepWindow::Command);
    connect(m_diagram, &UcByx::NewMisure, this, &ArchDiagramStepWindow::RefreshStandardMeasures);
    connect(m_diagram, &UcByx::MisuraLibera, this, &ArchDiagramStepWindow::ShowFreeMeasure);
    connect(m_diagram, &UcByx::Rotate90_Ora, this, &ArchDiagramStepWindow::AbilitazioneDeiPulsanti);
    // The 3D arch is reached from a 3D-model project only.
    if (m_record.model3D.isModel3D == 0)
        Button(1)->hide();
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
    m_titleFree->setText(Messages::Get(Msg::FreeMeasurements));
    m_titleStandard->setText(Messages::Get(Msg::StandardMeasurements));
    m_lockLower->setText(Messages::Get(Msg::UnlockLowerArchAlignment));
    m_lockBones->setText(Messages::Get(Msg::UnlockBasalBones));
    m_diagram->ChangeLang();
    m_table->ChangeLang();
}

void ArchDiagramStepWindow::LoadProject()
{
    Button(1)->setEnabled(m_record.model3D.isModel3D != 0);
    ArchPictures::RotateAllImage(m_record, false);
    for (int i = 0; i < kFreeRows; ++i) {
        const MeasureRecord& m = m_record.misura[std::size_t(i)];
        m_rows[std::size_t(i)].des->setText(m.des);
        m_rows[std::size_t(i)].value->setText(m.mis != 0.f ? QString::number(double(m.mis), 'f', 1) : QString());
    }
    Command(ButtonUpperAlignment);
    RefreshStandardMeasures();
}

void ArchDiagramStepWindow::showEvent(QShowEvent* event)
{
    StepWindowFrame::showEvent(event);
    m_debugButton->setVisible(m_options.debugTools);
    ChangeLang();
    m_record.completatoAl = std::max<int16_t>(m_record.completatoAl, 3);
    ApplyHintSettings();
    const ProjectRecord::Diagram& occ = m_record.occ;
    // A lock that no longer matches the project is set right, and says so as a click would.
    const bool lowerLocked = occ.allInf.x == 0.f;
    if (m_lockLower->isChecked() != lowerLocked) {
        m_lockLower->setChecked(lowerLocked);
        LowerLockClicked();
    }
    const bool bonesLocked = occ.basOssSup.x == 0.f && occ.basOssSup.y == 0.f && occ.basOssInf.x == 0.f
        && occ.basOssInf.y == 0.f;
    if (m_lockBones->isChecked() != bonesLocked) {
        m_lockBones->setChecked(bonesLocked);
        BonesLockClicked();
    }
    AbilitazioneDeiPulsanti();
    LayoutFrame();
}

void ArchDiagramStepWindow::AbilitazioneDeiPulsanti()
{
    const ProjectRecord::Diagram& occ = m_record.occ;
    Button(ButtonXRayAlignment)->setEnabled(occ.allSup.y != 0.f);
    Button(ButtonLowerAlignment)->setEnabled(occ.allIncSup[1].y != 0.f || occ.allIncInf[1].y != 0.f);
    Button(ButtonIncisors)->setEnabled(occ.allInf.y != 0.f);
    Button(ButtonMoveIncisors)->setEnabled(Moved(occ.allIncSup[2]) || Moved(occ.allIncInf[2]));
    Button(ButtonFinalArchUpper)->setEnabled(Moved(occ.allIncSup[3]));
    Button(ButtonFinalArchLower)->setEnabled(Moved(occ.arco[1]));
    Button(1)->setEnabled(Button(ButtonFinalArchLower)->isEnabled());
}

void ArchDiagramStepWindow::Command(int index)
{
    switch (index) {
    case 0:
    case 1:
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
            Deselect_All();
            Button(index)->SetSelected(true);
            m_diagram->SetVistaAttiva(step.view);
            ShowHint(QString::fromLatin1(step.hint));
        }
}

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
    m_diagram->calcola_offset_canino();
    return true;
}

void ArchDiagramStepWindow::RefreshStandardMeasures()
{
    m_rtBox->clear();
    BoltonReport::CalcoloIndiceBolton(m_rtBox, m_record);
}

void ArchDiagramStepWindow::Set_MisurazioneAttiva(int row)
{
    if (row < 0 || row >= kFreeRows)
        return;
    for (const Row& r : m_rows) {
        PaintBox(r.des, Qt::white);
        PaintBox(r.value, Qt::white);
    }
    m_record.misuraCorrente = int16_t(row);
    PaintBox(m_rows[std::size_t(row)].des, kActiveRow);
    PaintBox(m_rows[std::size_t(row)].value, kActiveRow);
}

void ArchDiagramStepWindow::ShowFreeMeasure()
{
    const int row = m_record.misuraCorrente;
    if (row < 0 || row >= kFreeRows)
        return;
    m_rows[std::size_t(row)].value->setText(QString::number(double(m_record.misura[std::size_t(row)].mis), 'f', 1));
}

void ArchDiagramStepWindow::DeleteMeasure(int row)
{
    Row& r = m_rows[std::size_t(row)];
    r.des->clear();
    r.value->clear();
    // The measured points and the view stay with the record.
    MeasureRecord& m = m_record.misura[std::size_t(row)];
    m.des.clear();
    m.mis = 0.f;
    r.des->setFocus(Qt::OtherFocusReason);
    // The box may have held the focus already: the row becomes the active one all the same.
    Set_MisurazioneAttiva(row);
}

int ArchDiagramStepWindow::RowOf(QObject* box, bool& description) const
{
    for (int i = 0; i < kFreeRows; ++i) {
        if (box == m_rows[std::size_t(i)].des) {
            description = true;
            return i;
        }
        if (box == m_rows[std::size_t(i)].value) {
            description = false;
            return i;
        }
    }
    return -1;
}

bool ArchDiagramStepWindow::eventFilter(QObject* watched, QEvent* event)
{
    bool description = false;
    const int row = RowOf(watched, description);
    if (row < 0)
        return StepWindowFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        m_record.modificato = true;
        break;
    case QEvent::FocusIn:
        Set_MisurazioneAttiva(row);
        if (description) {
            const int16_t view = m_record.misura[std::size_t(row)].vis;
            if (view != 0)
                m_diagram->SetVistaAttiva(view);
            m_diagram->Refresh();
        }
        break;
    case QEvent::FocusOut:
        if (description)
            m_record.misura[std::size_t(row)].des = m_rows[std::size_t(row)].des->text();
        break;
    default:
        break;
    }
    return StepWindowFrame::eventFilter(watched, event);
}

void ArchDiagramStepWindow::Message(const QString& text)
{
    Zelk::Components::UserDialogs::Current().ShowInformation(this, Messages::Get(Msg::Brylan), text);
}

void ArchDiagramStepWindow::LowerLockClicked()
{
    const bool locked = m_lockLower->isChecked();
    ProjectRecord::Diagram& occ = m_record.occ;
    if (locked) {
        if (m_record.model3D.isModel3D != 0)
            Message(Messages::Get(Msg::Compatible3DAgain));
        occ.allInf.x = 0.f;
    } else if (m_record.model3D.isModel3D != 0) {
        Message(Messages::Get(Msg::LowerArchPositionWarning));
    }
    m_diagram->SetLowerArchAlignmentLocked(locked);
    Command(ButtonLowerAlignment);
    m_record.arco3DImpossibile = occ.allInf.x != 0.f || occ.basOssInf.x != 0.f || occ.basOssSup.x != 0.f;
}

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

void ArchDiagramStepWindow::LayoutFrame()
{
    StepWindowFrame::LayoutFrame();
    if (!m_diagram)
        return;
    // The column: the three alignments, the lower-arch lock, then the drawing tools and the table.
    int top = 4;
    const int width = Button(ButtonUpperAlignment)->width();
    for (int index : {ButtonUpperAlignment, ButtonXRayAlignment, ButtonLowerAlignment}) {
        Button(index)->move(2, top);
        top += kToolHeightPx + 2;
    }
    m_lockLower->setGeometry(4, top, width, 22);
    top += 24;
    for (int index : {ButtonIncisors, ButtonMoveIncisors, ButtonFinalArchUpper, ButtonFinalArchLower, ButtonToothTable}) {
        Button(index)->move(2, top);
        top += kToolHeightPx + 2;
    }
    m_lockBones->setGeometry(4, top, width, 22);

    // The debug button after the bar's last visible button.
    int barRight = 2;
    for (int index : kBarButtons)
        if (!Button(index)->isHidden())
            barRight = std::max(barRight, Button(index)->geometry().right() + 2);
    m_debugButton->setGeometry(barRight, 12, 96, 28);

    const QSize area = WorkArea()->size();
    const int infoWidth = std::min(kInfoWidth, area.width());
    m_info->setGeometry(area.width() - infoWidth, 0, infoWidth, area.height());
    m_diagram->setGeometry(0, 0, std::max(0, area.width() - infoWidth - 1), area.height());
    int y = 4;
    m_titleFree->setGeometry(4, y, infoWidth - 8, 18);
    y += 20;
    const int valueWidth = 48;
    const int removeWidth = 20;
    for (const Row& row : m_rows) {
        row.des->setGeometry(4, y, infoWidth - 8 - valueWidth - removeWidth - 4, kMeasureRowHeight - 2);
        row.value->setGeometry(infoWidth - 4 - removeWidth - 2 - valueWidth, y, valueWidth, kMeasureRowHeight - 2);
        row.remove->setGeometry(infoWidth - 4 - removeWidth, y, removeWidth, kMeasureRowHeight - 2);
        y += kMeasureRowHeight;
    }
    y += 6;
    m_titleStandard->setGeometry(4, y, infoWidth - 8, 18);
    y += 20;
    m_rtBox->setGeometry(4, y, infoWidth - 8, std::max(40, area.height() - y - 3));
}

} // namespace Byx
