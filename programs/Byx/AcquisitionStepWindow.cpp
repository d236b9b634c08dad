/*
 * Runs the window in which a project's pictures are acquired and looked at. The constructor builds
 * the widgets, and FormLoad then fills them and picks the opening view from the record's
 * radio.oggetto. Tool buttons arrive in Command, which goes on to ShowView or opens the STL file.
 * The canvas and the model panel cover the same area, so ShowView shows one and hides the other.
 * The pictures themselves live in the project record, where AcquireFromModel has them filled
 * before the upper arch is shown.
 */
#include "programs/Byx/AcquisitionStepWindow.h"

#include "programs/Byx/GeneralHelpers.h"
#include "programs/Byx/ImageCanvas.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/ModelAcquisition.h"
#include "programs/Byx/ProjectHelpers.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/StatusWindow.h"
#include "programs/older/ErrorReport.h"
#include "programs/older/DesktopOpen.h"
#include "programs/older/FileLookup.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/IniFile.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/Log.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>

#include <algorithm>

namespace Byx {

namespace {

// Values and captions alternate, so 150 goes with "150 Dpi". AcquireFromModel reads the number
// back as the data of the chosen item.
constexpr const char* kDpiList = "100;100 Dpi;150;150 Dpi;200;200 Dpi;300;300 Dpi";

// With error handling switched off, the error goes to the log and the user sees no message.
void Report(const Older::RunError& error, const QString& location)
{
    if (Older::ErrorReport::IsHandlingOn())
        Older::ErrorReport::Display(error, location);
    else
        Zelk::Utils::Log("%s: %s", qPrintable(location), qPrintable(error.description));
}

} // namespace

AcquisitionStepWindow::AcquisitionStepWindow(ProjectRecord& record, const QString& iniPath,
    const QString& programFolder, QWidget* parent)
    : StepWindowFrame(record, iniPath, programFolder, parent)
{
    setObjectName(QStringLiteral("frm01"));
    // Button 8 keeps its Italian caption in both languages.
    const std::pair<int, const char*> tools[] = {{ViewUpperArch, "UpperArch"}, {ViewXRay, "XRay"},
        {ViewLowerArch, "LowerArch"}, {ViewFromModel, "FromModel"}, {ViewOpenStl, "OpenModel"}};
    // The captions stay empty here because ChangeLang sets them in the current language when
    // FormLoad runs.
    for (const auto& tool : tools)
        AddToolButton(tool.first, QString(), tool.second);
    Button(ViewOpenStl)->SetCaption(QStringLiteral("Apri il modello digitale per aquisire le immagini"));

    m_canvas = new ImageCanvas(record, WorkArea());
    m_modelPanel = new QWidget(WorkArea());
    m_modelPanel->setObjectName(QStringLiteral("picSelezioneModelli"));
    m_lblTitle = new QLabel(m_modelPanel);
    m_lblTitle->setObjectName(QStringLiteral("lblEtichetta0"));
    QFont title(QStringLiteral("Arial"), 12);
    title.setBold(true);
    m_lblTitle->setFont(title);
    m_lblResolution = new QLabel(m_modelPanel);
    m_lblResolution->setObjectName(QStringLiteral("lblRisoluzione"));
    m_cboDpi = new QComboBox(m_modelPanel);
    m_cboDpi->setObjectName(QStringLiteral("cboDpi"));
    m_lblAutomatic = new QLabel(m_modelPanel);
    m_lblAutomatic->setObjectName(QStringLiteral("lbl_msg_multi_modello"));
    m_lstModelli = new QListWidget(m_modelPanel);
    m_lstModelli->setObjectName(QStringLiteral("lstModelli"));
    m_cmdModello3D = new QPushButton(m_modelPanel);
    m_cmdModello3D->setObjectName(QStringLiteral("cmdModello3D"));
    m_cmdOpen3dModel = new QPushButton(m_modelPanel);
    m_cmdOpen3dModel->setObjectName(QStringLiteral("cmdOpen3dModel"));
    // This field is never seen: it holds the model's path between FormLoad and AcquireFromModel,
    // which reads it through ModelFile.
    m_txtFilePath = new QLineEdit(m_modelPanel);
    m_txtFilePath->setObjectName(QStringLiteral("txtFilePath"));
    m_txtFilePath->setReadOnly(true);
    m_txtFilePath->hide();
    m_lblMissing = new QLabel(m_modelPanel);
    m_lblMissing->setObjectName(QStringLiteral("lblEtichetta1"));
    QPalette red = m_lblMissing->palette();
    // Without a colour group the call sets the red for the disabled state as well, so the note
    // stays red when FormLoad disables the panel around it.
    red.setColor(QPalette::WindowText, Qt::red);
    m_lblMissing->setPalette(red);
    m_lblMissing->hide();

    // Numbers that Command does not know fall into its default case and do nothing here.
    connect(this, &StepWindowFrame::ButtonClicked, this, &AcquisitionStepWindow::Command);
    connect(m_cmdModello3D, &QPushButton::clicked, this, &AcquisitionStepWindow::AcquireFromModel);
    connect(m_cmdOpen3dModel, &QPushButton::clicked, this, &AcquisitionStepWindow::OpenModel);
    // Must come last, since it uses the buttons, the canvas and the panel's widgets made above.
    FormLoad();
}

void AcquisitionStepWindow::FormLoad()
{
    const long dpi = Older::IniFile::Read(IniPath(), QStringLiteral("Opzioni"), QStringLiteral("DPI"), QStringLiteral("150")).toLong();
    GeneralHelpers::FillCBOElenco_ID(m_cboDpi, QString::fromLatin1(kDpiList), false, dpi);
    m_modelPanel->setEnabled(true);
    ShowHint(QStringLiteral("blank"));
    ChangeLang();
    // A negative step is raised to 0 and a later one is kept: -1 becomes 0, 3 stays 3.
    m_record.completatoAl = std::max<int16_t>(m_record.completatoAl, 0);
    ApplyHintSettings();

    const QString modelFile = GeneralHelpers::FindModelFile(m_record.radio.path);
    if (!modelFile.isEmpty()) {
        Older::RunError error;
        // A model file that cannot be listed is noted in the log, and the window still opens.
        if (!ProjectHelpers::ElencaModelli(modelFile, *m_lstModelli, error))
            Zelk::Utils::Log("frm01: %s", qPrintable(error.description));
    }
    // The user cannot change the selection: the last model is marked, and AcquireFromModel takes
    // that same last row from the count.
    m_lstModelli->setEnabled(false);
    if (m_lstModelli->count() > 0)
        m_lstModelli->setCurrentRow(m_lstModelli->count() - 1);

    Button(ViewOpenStl)->hide();
    // A 3D-model record opens on the model panel. If its file is missing, the panel is disabled as
    // a whole, so neither acquiring nor opening can be started from it.
    if (m_record.radio.oggetto == QLatin1String("3DModel")) {
        Button(ViewFromModel)->show();
        Command(ViewFromModel);
        m_txtFilePath->setText(modelFile);
        if (modelFile.isEmpty() || !QFileInfo(modelFile).isFile()) {
            m_modelPanel->setEnabled(false);
            m_lblMissing->show();
        }
    } else {
        Button(ViewFromModel)->hide();
        Command(ViewUpperArch);
        if (m_record.radio.oggetto == QLatin1String("3DModel_STL"))
            Button(ViewOpenStl)->show();
    }
    // Comes after both branches, once it is settled which tool buttons are visible.
    StackTools();
}

// Replaces texts on widgets that already exist, so it can be called again after a change of
// language.
void AcquisitionStepWindow::ChangeLang()
{
    setWindowTitle(StepTitle(m_record, Messages::Get(Msg::ImageCapture)));
    ChangeFrameLang();
    Button(ViewUpperArch)->SetCaption(Messages::Get(Msg::UpperArch));
    Button(ViewXRay)->SetCaption(Messages::Get(Msg::LateralCephXRay));
    Button(ViewLowerArch)->SetCaption(Messages::Get(Msg::LowerArch));
    Button(ViewFromModel)->SetCaption(Messages::Get(Msg::AcquisitionFromModels));
    m_lblTitle->setText(Messages::Get(Msg::ImageAcquisitionFromModels));
    m_lblResolution->setText(Messages::Get(Msg::ImageResolution));
    m_lblAutomatic->setText(Messages::Get(Msg::ModelSelectedAutomatically));
    m_cmdModello3D->setText(Messages::Get(Msg::ImageAcquisitionFromModels));
    m_cmdOpen3dModel->setText(Messages::Get(Msg::OpenDigitalModels));
    m_lblMissing->setText(Messages::Get(Msg::ModelsNotFoundNoImages));
    m_canvas->ChangeLang();
}

// The result is the empty string on every path; what counts is the change to m_record.rad.picture.
QString AcquisitionStepWindow::RecuperaLaRadiografia()
{
    // The test is for Missing and not for Found, so any other outcome of the lookup also leaves
    // the picture alone. The second lookup goes on only with Found.
    if (Older::FileLookup::Find(m_record.caso.path, QStringLiteral("Rad.bmp")).result != Older::FileLookup::Result::Missing)
        return QString();
    const Older::FileLookup::Match xray = Older::FileLookup::Find(m_record.radio.path, QStringLiteral("Radio.bmp"));
    if (xray.result != Older::FileLookup::Result::Found)
        return QString();
    QImage picture(xray.path);
    // An unreadable file is logged and the earlier picture stays in place.
    if (picture.isNull())
        Zelk::Utils::Log("frm01: %s cannot be read", qPrintable(QDir::toNativeSeparators(xray.path)));
    else
        m_record.rad.picture = picture.convertToFormat(QImage::Format_RGB32);
    return QString();
}

// Empty unless the record is a "3DModel" one, as FormLoad sets the path in that branch alone.
QString AcquisitionStepWindow::ModelFile() const { return m_txtFilePath->text(); }

void AcquisitionStepWindow::showEvent(QShowEvent* event)
{
    StepWindowFrame::showEvent(event);
    ApplyHintSettings();
}

void AcquisitionStepWindow::LayoutFrame()
{
    StepWindowFrame::LayoutFrame();
    const QRect area(QPoint(0, 0), WorkArea()->size());
    m_canvas->setGeometry(area);
    m_modelPanel->setGeometry(area);
    // Leaves 240 pixels beside the texts: an area 1000 wide gives 760, and one narrower than 240
    // gives 0 instead of a negative width.
    const int inner = std::max(0, area.width() - 240);
    // The title and the notes go on over lines where the window is narrow, and what is under them
    // moves down.
    const auto lines = [inner](QLabel* label, int least) {
        // Wrapping has to be on before the height is measured, or the extra lines would not be
        // counted.
        label->setWordWrap(true);
        return std::max(least, label->heightForWidth(inner));
    };
    int y = 16;
    // With a title and a note of one line at their least heights, y runs 16, 60, 96, 124 for the
    // list, 256 and 296 for the buttons, and 340 for the missing-model note.
    m_lblTitle->setGeometry(16, y, inner, lines(m_lblTitle, 28));
    y += m_lblTitle->height() + 16;
    m_lblResolution->setGeometry(16, y, 160, 24);
    m_cboDpi->setGeometry(180, y, 120, 24);
    y += 36;
    m_lblAutomatic->setGeometry(16, y, inner, lines(m_lblAutomatic, 24));
    y += m_lblAutomatic->height() + 4;
    m_lstModelli->setGeometry(16, y, inner, 120);
    y += 132;
    m_cmdModello3D->setGeometry(16, y, 320, 32);
    y += 40;
    m_cmdOpen3dModel->setGeometry(16, y, 320, 32);
    y += 44;
    m_lblMissing->setGeometry(16, y, inner, lines(m_lblMissing, 24));
}

void AcquisitionStepWindow::Command(int index)
{
    switch (index) {
    case ViewUpperArch:
    case ViewXRay:
    case ViewLowerArch:
    case ViewFromModel:
        ShowView(index);
        break;
    case ViewOpenStl:
        OpenModelFile();
        break;
    default:
        break;
    }
}

void AcquisitionStepWindow::ShowView(int index)
{
    if (index == ViewFromModel) {
        Deselect_All();
        Button(index)->SetSelected(true);
        m_modelPanel->show();
        m_canvas->hide();
        ShowHint(QStringLiteral("Modello3D"));
        return;
    }
    // The canvas gets the address of the record's own image, not a copy.
    QImage* picture = &m_record.sup.picture;
    if (index == ViewXRay) {
        m_canvas->SetVistaAttiva(2);
        // Has to run before the canvas gets the picture, so that a newly loaded "Radio.bmp" is
        // already in it.
        RecuperaLaRadiografia();
        picture = &m_record.rad.picture;
    } else if (index == ViewLowerArch) {
        m_canvas->SetVistaAttiva(3);
        picture = &m_record.inf.picture;
    } else {
        m_canvas->SetVistaAttiva(1);
    }
    // Clearing the selection first leaves the chosen button as the one that is lit.
    Deselect_All();
    Button(index)->SetSelected(true);
    m_canvas->SetPicture(picture);
    m_canvas->show();
    m_modelPanel->hide();
    ShowHint(QStringLiteral("EleborazioneImmagini"));
}

void AcquisitionStepWindow::AcquireFromModel()
{
    // Once a step after this one is completed, the pictures may no longer be replaced; at 0 they
    // still may.
    if (m_record.completatoAl > 0) {
        Zelk::Components::UserDialogs::Current().ShowCritical(this, QStringLiteral("Byx"), Messages::Get(Msg::ImagesLocked));
        return;
    }
    const int dpi = m_cboDpi->currentData().toInt();
    // Three listed models give index 2. An empty list gives 0 and not -1.
    const int model = std::max(0, m_lstModelli->count() - 1);
    StatusWindow* progress = StatusWindow::Show();
    progress->SetMaximum(6);
    progress->my_msg(Messages::Get(Msg::CapturingImages));
    progress->my_bar(1);
    Older::RunError error;
    const bool done = ModelAcquisition::Acquire(m_record, *m_canvas, ModelFile(), dpi, model, ProgramFolder(), this, error);
    // A failure with error number 0 closes the progress window without a report; any other number
    // is reported first.
    if (!done) {
        if (error.number != 0)
            Report(error, QStringLiteral("Form frm01.Sub.cmdModello3D_Click"));
        StatusWindow::CloseLater(1);
        return;
    }
    progress->my_bar(6);
    progress->my_msg(Messages::Get(Msg::AcquisitionDone));
    StatusWindow::CloseLater(2000);
    Command(ViewUpperArch);
}

// One button serves both kinds of record: an STL file goes to the desktop's program, any other
// model to the planning program.
void AcquisitionStepWindow::OpenModel()
{
    if (m_record.radio.oggetto != QLatin1String("3DModel_STL")) {
        ProjectHelpers::OpenInPlanningProgram(GeneralHelpers::FindModelFile(m_record.radio.path), ProgramFolder());
        return;
    }
    OpenModelFile();
}

void AcquisitionStepWindow::OpenModelFile()
{
    QString error;
    if (!Older::DesktopOpen::File(Older::FileLookup::Path(m_record.radio.path, QStringLiteral("model3d.stl")), error))
        Zelk::Components::UserDialogs::Current().ShowWarning(this, windowTitle(), error);
}

} // namespace Byx
