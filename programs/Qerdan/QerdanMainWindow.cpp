/*
 * Keeps all pages in one stacked widget and switches between them by form number. The constructor
 * fills the stack with placeholders plus the info and help pages, and SetProject later swaps the
 * first six for real pages at the same indexes, because DisplayForm computes the index from the
 * form number. Each real page gets callbacks that lead back here for navigation, configuration and
 * printing. DisplayForm also keeps the back target, which the info and help pages leave alone.
 * Closing passes through closeEvent, which may save the project before Closed reports the end.
 */
#include "programs/Qerdan/QerdanMainWindow.h"

#include "programs/Qerdan/AnalysisPage.h"
#include "programs/Qerdan/DrawPage.h"
#include "programs/Qerdan/PaintPage.h"
#include "programs/Qerdan/PrintWindow.h"
#include "programs/Qerdan/ProjectBrowser.h"
#include "programs/Qerdan/VectorCalcPage.h"
#include "programs/Qerdan/WireCalcPage.h"
#include "programs/Qerdan/Progetto.h"
#include "programs/Qerdan/QerdanInfoPanel.h"
#include "programs/Qerdan/WorkFrame.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/HelpWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QFile>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace Qerdan {

namespace {

// Created without a parent; the layout or stack it is added to takes ownership.
QLabel* StandIn(const QString& text)
{
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A panel with its buttons at the top right.
QWidget* Panel(const QString& name, const QList<QPushButton*>& buttons, QWidget* content = nullptr)
{
    auto* panel = new QWidget;
    panel->setObjectName(name);
    auto* layout = new QVBoxLayout(panel);
    auto* strip = new QHBoxLayout;
    strip->addStretch();
    for (QPushButton* button : buttons)
        strip->addWidget(button);
    layout->addLayout(strip);
    layout->addWidget(content ? content : StandIn(QStringLiteral("Orthodontic calculator")), 1);
    return panel;
}

} // namespace

QerdanMainWindow::QerdanMainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    // The path is read when a help key is pressed, so a file set after construction is the one
    // shown.
    Zelk::Utils::HelpWindow::AddHelpKeys(this, [this] { Zelk::Utils::HelpWindow::ShowPage(m_helpFile, m_helpFile, this); });
    setObjectName(QStringLiteral("frm_Main"));
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("picForm"));
    m_pages->setAutoFillBackground(true);
    QPalette palette = m_pages->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_pages->setPalette(palette);
    setCentralWidget(m_pages);

    // Holds the status text until SetProject hands it to the project browser.
    m_browser = StandIn(QString());
    auto* programConfig = new QPushButton(QStringLiteral("Program config"));
    programConfig->setObjectName(QStringLiteral("cmdOpzioni"));
    connect(programConfig, &QPushButton::clicked, this, [this] {
        if (programConfigRequested)
            programConfigRequested();
    });
    auto* browser = new QWidget;
    browser->setObjectName(QStringLiteral("frmLoad"));
    auto* browserLayout = new QVBoxLayout(browser);
    auto* browserStrip = new QHBoxLayout;
    browserStrip->addWidget(programConfig);
    browserStrip->addStretch();
    browserLayout->addLayout(browserStrip);
    browserLayout->addWidget(m_browser, 1);
    m_pages->addWidget(browser); // index 0: form 2
    // These must follow the order of forms 3 to 7, as DisplayForm and SetProject find them by
    // position: form 4 is at index 2.
    for (const char* name : { "Paint", "Movement Calculator: Draw", "Movement Calculator: Analysis",
             "Vector calculator", "Wire calcolator" })
        m_pages->addWidget(StandIn(QString::fromLatin1(name))); // forms 3 to 7

    m_info = new QerdanInfoPanel;
    m_info->SetModulesVisible(false);
    connect(m_info->CloseInfo(), &QPushButton::clicked, this, [this] { DisplayForm(kBack); });
    // Forwards through the window's own member, which is read at click time, so it can be set
    // after the panel is built.
    m_info->releaseNotes = [this] {
        if (releaseNotes)
            releaseNotes();
    };
    m_pages->addWidget(m_info); // form 8

    auto* info = new QPushButton(QStringLiteral("Info"));
    info->setObjectName(QStringLiteral("info"));
    connect(info, &QPushButton::clicked, this, [this] { DisplayForm(kInfo); });
    auto* closeHelp = new QPushButton(QStringLiteral("Close help"));
    closeHelp->setObjectName(QStringLiteral("chiudi_help"));
    connect(closeHelp, &QPushButton::clicked, this, [this] { DisplayForm(kBack); });
    m_help = new QTextBrowser;
    m_help->setObjectName(QStringLiteral("webHelp"));
    m_pages->addWidget(Panel(QStringLiteral("frmHelp"), { info, closeHelp }, m_help)); // form 9

    SetCaption(QString());
    resize(1024, 720);
}

QString QerdanMainWindow::Caption(const QString& name)
{
    return QStringLiteral("Qerdan - %1 - v.%2.%3.%4")
        .arg(name)
        .arg(QerdanVersion::kMajor)
        .arg(QerdanVersion::kMinor)
        .arg(QerdanVersion::kRevision);
}

void QerdanMainWindow::SetCaption(const QString& name) { setWindowTitle(Caption(name)); }

// Indexes in the stack are form - 2 for every page: the browser is 0, forms 3 to 7 are 1 to 5,
// info is 6 and help is 7. Working pages reach the assignments at the end; the other cases return
// earlier and leave m_back unchanged.
void QerdanMainWindow::DisplayForm(int form)
{
    static const char* const titles[] = { "Paint", "Movement Calculator: Draw", "Movement Calculator: Analysis",
        "Vector calculator", "Wire calcolator" };
    switch (form) {
    case kClose:
        close();
        return;
    case kBack:
        // Recurses one level at most, since m_back holds nothing but working forms, 2 to 7.
        DisplayForm(m_back);
        return;
    case kBrowser:
        // The browser shows no page of a project: the title no longer names one.
        SetCaption(QString());
        m_pages->setCurrentIndex(0);
        // Back in the browser nothing is picked: the tree is read again.
        if (m_projectBrowser)
            m_projectBrowser->Fill_Tree(false);
        break;
    case kPaint:
    case kDraw:
    case kAnalysis:
    case kVectorCalculator:
    case kWireCalculator:
        // The titles start at form 3, the stack at form 2: for form 5 this takes titles[2],
        // "Movement Calculator: Analysis", and page index 3.
        SetCaption(QString::fromLatin1(titles[form - kPaint]));
        m_pages->setCurrentIndex(form - kBrowser);
        // Null while the placeholders are still in place; the page then shows without being
        // refreshed.
        if (WorkFrame* frame = Frame(form))
            frame->Display();
        break;
    case kInfo:
        m_info->CloseInfo()->show();
        m_pages->setCurrentIndex(6);
        // m_back is not touched, so closing info returns to the last working page. Going from
        // drawing (4) to help (9) to info (8) and then back lands on 4.
        m_shown = form;
        return;
    case kHelp: {
        QFile file(m_helpFile);
        if (!m_helpFile.isEmpty() && file.open(QIODevice::ReadOnly))
            m_help->setHtml(QString::fromUtf8(file.readAll()));
        else
            m_help->setPlainText(QStringLiteral("The help file %1 cannot be read.")
                                     .arg(m_helpFile.isEmpty() ? QStringLiteral("(none)") : m_helpFile));
        m_pages->setCurrentIndex(7);
        m_shown = form;
        return;
    }
    default:
        return;
    }
    m_back = form;
    m_shown = form;
}

void QerdanMainWindow::SetProject(Progetto* project, const std::function<void(int module)>& progress)
{
    // An empty progress callback is allowed; the steps are then silent.
    const auto step = [&progress](int module) {
        if (progress)
            progress(module);
    };
    m_project = project;
    // The first frame marks the pages as built. A later call, or one with null, changes just
    // m_project, which the closing question and printing read.
    if (!project || m_frames[0])
        return;
    m_projectBrowser = new ProjectBrowser(*project);
    m_projectBrowser->showForm = [this](int form) { DisplayForm(form); };
    m_projectBrowser->programConfig = [this] {
        if (programConfigRequested)
            programConfigRequested();
    };
    // The text has to be carried over before the placeholder goes, because m_browser is a child of
    // it.
    m_projectBrowser->SetStatus(m_browser->text());
    QWidget* standIn = m_pages->widget(0);
    m_pages->removeWidget(standIn);
    standIn->deleteLater();
    // The label is deleted with its parent; from here on ShowPage and PageText use
    // m_projectBrowser instead.
    m_browser = nullptr;
    m_pages->insertWidget(0, m_projectBrowser);
    // The info panel's modules: 1 the browser, 4 the image, 2 the drawing, 3 the analysis page,
    // 5 help, 6 and 7 the two calculators.
    step(1);
    // Runs parallel to kinds: entry i is the icon reported once page i is ready, so the two lists
    // must be reordered together.
    const int modules[] = { 4, 2, 3, 6, 7 };
    const WorkFrame::Page kinds[] = { WorkFrame::Page::Paint, WorkFrame::Page::Draw, WorkFrame::Page::Analysis,
        WorkFrame::Page::Calculator, WorkFrame::Page::Wire };
    for (int i = 0; i < 5; ++i) {
        auto* frame = new WorkFrame(kinds[i], *project);
        frame->showForm = [this](int form) { DisplayForm(form); };
        frame->programConfig = [this] {
            if (programConfigRequested)
                programConfigRequested();
        };
        // Index 0 is the browser, so page i lives at i + 1. The new frame goes into the slot just
        // vacated, which keeps the info and help pages at 6 and 7.
        QWidget* standIn = m_pages->widget(i + 1);
        m_pages->removeWidget(standIn);
        standIn->deleteLater();
        m_pages->insertWidget(i + 1, frame);
        m_frames[i] = frame;
        if (kinds[i] == WorkFrame::Page::Paint)
            m_paint = new PaintPage(*frame, *project);
        else if (kinds[i] == WorkFrame::Page::Draw)
            m_draw = new DrawPage(*frame, *project);
        else if (kinds[i] == WorkFrame::Page::Analysis)
            m_analysis = new AnalysisPage(*frame, *project);
        else if (kinds[i] == WorkFrame::Page::Calculator)
            m_calculator = new VectorCalcPage(*frame, *project);
        else
            m_wireCalculator = new WireCalcPage(*frame, *project);
        // This code selects the case in PrintSource: 0 image, 1 drawing, 2 analysis, 3 vector
        // calculator, 4 wire calculator.
        const int code = i;
        frame->print = [this, frame, code] { PrintWindow::Display(*m_project, code, PrintSource(code, frame), this); };
        step(modules[i]);
    }
    step(5);
}

// Returns callbacks instead of a finished picture, so the page's state is read when the drawing is
// asked for. The project pointer is captured at this call and must stay valid as long as the
// source is used. Code 0 falls to the default and yields a source with neither drawing nor report
// set here.
PrintWindow::Source QerdanMainWindow::PrintSource(int code, WorkFrame* frame) const
{
    PrintWindow::Source source;
    Progetto* project = m_project;
    switch (code) {
    case 1:
        source.draw = [project](Older::PictureSurface& pic) { project->Draw(pic, DrawContext()); };
        break;
    case 2:
        source.draw = [this, project](Older::PictureSurface& pic) {
            // Takes the page's current settings but sets the zoom to 1 in the local context, so
            // the print does not follow the zoom on screen.
            AnalysisContext context = m_analysis->Context();
            context.zoom = 1.f;
            project->AnalizzaNow(pic, context, true, m_analysis->OptionBox(AnalysisPage::kPassiveUnit)->isChecked());
        };
        source.report = frame->ReportBox();
        break;
    case 3:
        source.draw = [this, project](Older::PictureSurface& pic) {
            CalcContext context = m_calculator->Context();
            context.zoom = 1.f;
            project->Calc(pic, m_calculator->Calculation(), context);
        };
        break;
    case 4:
        source.draw = [project](Older::PictureSurface& pic) {
            DrawContext context;
            // The wire thickness comes from the project; the rest of the context keeps its
            // defaults.
            context.spessoreWireCalc = project->spessoreWireCalc;
            project->DrawQerdanBracket(pic, context, false);
        };
        source.report = frame->ReportBox();
        break;
    default:
        break;
    }
    return source;
}

WorkFrame* QerdanMainWindow::Frame(int form) const
{
    // Form 3 maps to frame 0 and form 7 to frame 4; the range check keeps the browser, info and
    // help numbers out of the array.
    return form >= kPaint && form <= kWireCalculator ? m_frames[form - kPaint] : nullptr;
}

void QerdanMainWindow::ShowPage(const QString& text)
{
    if (m_projectBrowser)
        m_projectBrowser->SetStatus(text);
    else
        m_browser->setText(text);
}

QString QerdanMainWindow::PageText() const { return m_projectBrowser ? m_projectBrowser->Status() : m_browser->text(); }

void QerdanMainWindow::closeEvent(QCloseEvent* event)
{
    // Without a project, a name or a user's project there is nothing to ask about, and the window
    // closes at once.
    if (!m_project || m_project->nome.isEmpty() || !m_project->HasUsersProject()) {
        Closed(event);
        return;
    }
    using Answer = Zelk::Components::UserDialogs::Answer;
    const Answer answer = Zelk::Components::UserDialogs::Current().AskYesNoCancel(
        this, QStringLiteral("Qerdan"), QStringLiteral("Save changes before exit?"));
    // Ignoring the event is what keeps a QWidget open; "No" skips both branches and closes without
    // saving.
    if (answer == Answer::Cancel) {
        event->ignore();
        return;
    }
    if (answer == Answer::Yes) {
        QString error;
        // The program ends only once the project is safely written.
        if (!m_project->SaveProject(this, error)) {
            event->ignore();
            return;
        }
    }
    Closed(event);
}

// Shared end of every path that lets the window close; the event is accepted before the callback
// runs.
void QerdanMainWindow::Closed(QCloseEvent* event)
{
    event->accept();
    if (closed)
        closed();
}

} // namespace Qerdan
