/*
 * Builds the shared frame of a step window, places its panels by hand and runs the commands that
 * are the same in each step. Every button, on the bar or in the tool column, is kept in m_buttons
 * and sends its index through ButtonClicked, to which FrameCommand is connected first. LayoutFrame
 * derives the work area from the window's size and the hints panel's current width, so code that
 * changes that width or the panel's visibility calls it afterwards. The hints' state is read from
 * and written to the ini file on each use, not cached.
 */
#include "programs/Byx/StepWindowFrame.h"

#include "programs/Byx/DebugToolsWindow.h"
#include "programs/Byx/GeneralHelpers.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/ProjectFile.h"
#include "programs/Byx/ProjectHelpers.h"
#include "programs/Byx/ProjectPopUp.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/Startup.h"
#include "programs/older/CommandIcons.h"
#include "programs/older/FileVersion.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/IniFile.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/HelpWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextBrowser>

#include <algorithm>
#include <utility>
#include <vector>

namespace Byx {

namespace {

constexpr int kBarHeight = 52;
constexpr int kToolsWidth = 132;
constexpr int kGripWidth = 4;
constexpr int kButtonWidth = 96;
// The right-hand buttons hold single long words ("Informazioni", "suggerimenti"): wider, and the bar
// still holds all ten at the window's smallest width.
constexpr int kRightButtonWidth = 112;
constexpr int kButtonHeight = 48;
constexpr int kToolHeight = 56;
constexpr const char* kSection = "Opzioni";

// The fill must be switched on: a plain child widget does not paint its palette's window colour by
// itself.
void PaintWhite(QWidget* widget)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
}

} // namespace

// The order matters: the panels come before the buttons placed on them, and the buttons before
// ChangeFrameLang, which uses Button(index) without a null test.
StepWindowFrame::StepWindowFrame(ProjectRecord& record, const QString& iniPath, const QString& programFolder, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_record(record)
    , m_iniPath(iniPath)
    , m_programFolder(programFolder)
{
    // F1 asks for help on what the step is at: its hints' page; the bar's help key opens the start page.
    Zelk::Utils::HelpWindow::AddHelpKeys(this, [this] { GeneralHelpers::ShowGuideTopic(m_programFolder, m_hintTopic, this); });
    m_bar = new QWidget(this);
    m_bar->setObjectName(QStringLiteral("picButton"));
    m_tools = new QWidget(this);
    m_tools->setObjectName(QStringLiteral("picTools"));
    m_main = new QWidget(this);
    m_main->setObjectName(QStringLiteral("picMain"));
    m_help = new QWidget(this);
    m_help->setObjectName(QStringLiteral("picHelp"));
    for (QWidget* panel : {m_bar, m_tools, m_main, m_help})
        PaintWhite(panel);
    m_grip = new QWidget(m_help);
    m_grip->setObjectName(QStringLiteral("picHelpGrip"));
    m_grip->setCursor(Qt::SizeHorCursor);
    // Moves without a pressed button must arrive too: eventFilter takes the grab point from them.
    m_grip->setMouseTracking(true);
    m_grip->installEventFilter(this);
    m_browser = new QTextBrowser(m_help);
    m_browser->setObjectName(QStringLiteral("WebBrowser"));

    const struct {
        int index;
        const char* command;
    } barButtons[] = {{0, "Back"}, {1, "Next"}, {5, "Print"}, {7, "Conf"}, {11, "Save"}, {17, "SaveAs"},
        {6, "CloseProject"}, {97, "About"}, {98, "Help"}, {99, "Hints"}};
    // LayoutBar uses the button of each index in the two arrays without a null test. This compares
    // only the counts, 7 + 3 = 10; that the indexes agree has to be kept by hand.
    static_assert(std::size(barButtons) == std::size(kBarButtons) + std::size(kRightButtons));
    for (const auto& button : barButtons)
        AddButton(button.index, m_bar, button.command);
    // Connected in the constructor, so the frame's own command runs before the slots that a step
    // or the workflow connects later.
    connect(this, &StepWindowFrame::ButtonClicked, this, &StepWindowFrame::FrameCommand);
    ChangeFrameLang();
    resize(1024, 720);
}

// Back (0), Next (1) and CloseProject (6) fall to the default: they are left to the other
// listeners of ButtonClicked.
void StepWindowFrame::FrameCommand(int index)
{
    switch (index) {
    case 11:
    case 17: {
        // Disabled while it runs, so a second click cannot start a second save.
        Older::IconToolButton* button = Button(index);
        button->setEnabled(false);
        if (index == 11)
            ProjectFile::Save(m_record, Startup::TemplatePath(), true);
        else
            ProjectHelpers::Project_SaveAs(m_record, Startup::TemplatePath(), this);
        button->setEnabled(true);
        break;
    }
    case 5:
        if (printRequested)
            printRequested();
        break;
    case 7:
        ProjectPopUp::Instance().Note(m_record);
        break;
    case 97:
        if (showInformation)
            showInformation();
        break;
    case 98:
        GeneralHelpers::ShowHelpTopic(m_programFolder, QString(), this);
        break;
    case 99:
        ToggleHints();
        break;
    default:
        break;
    }
}

// The parent widget owns the button; the vectors only point to it. As tool buttons go out through
// the same signal, an index such as 5 or 11 in the column would also run the frame's command, and
// Button would return whichever was added first. Indexes therefore have to be unique across bar
// and column.
Older::IconToolButton* StepWindowFrame::AddButton(int index, QWidget* parent, const char* command)
{
    auto* button = new Older::IconToolButton(index, parent);
    button->setObjectName(QStringLiteral("ucIcoTbar%1").arg(index));
    Older::CommandIcons::Apply(*button, QLatin1String(command), QString());
    connect(button, &Older::IconToolButton::ClickSignal, this, &StepWindowFrame::ButtonClicked);
    m_buttons.push_back(button);
    return button;
}

Older::IconToolButton* StepWindowFrame::AddToolButton(int index, const QString& caption, const char* command)
{
    Older::IconToolButton* button = AddButton(index, m_tools, command);
    button->SetCaption(caption);
    m_toolButtons.push_back(button);
    StackTools();
    return button;
}

Older::IconToolButton* StepWindowFrame::Button(int index) const
{
    for (Older::IconToolButton* button : m_buttons)
        if (button->Index() == index)
            return button;
    return nullptr;
}

// Its parent is the bar, taken from button 0. It is not in m_buttons, so LayoutBar does not place
// it and Button does not find it; the step gives it its geometry.
QPushButton* StepWindowFrame::AddDebugToolsButton()
{
    auto* button = new QPushButton(Button(0)->parentWidget());
    button->setObjectName(QStringLiteral("cmd_debug_toos"));
    button->setText(QStringLiteral("Debug tools"));
    button->hide();
    connect(button, &QPushButton::clicked, this, [this] {
        // Made at the first click and used again for later ones; the frame is its parent.
        if (!m_debugTools)
            m_debugTools = new DebugToolsWindow(m_record, this);
        Zelk::Components::UserDialogs::Current().ShowDialog(m_debugTools);
    });
    return button;
}

// Has to run again after a tool button is shown or hidden. Three visible buttons stand at 4, 62
// and 120; with the second hidden, the third moves up to 62.
void StepWindowFrame::StackTools()
{
    int top = 4;
    for (Older::IconToolButton* button : m_toolButtons) {
        button->setGeometry(2, top, kToolsWidth - 4, kToolHeight);
        // isHidden, not isVisible: before the window is shown, isVisible is false for each of its
        // children, and the buttons would all land on the same place.
        if (!button->isHidden())
            top += kToolHeight + 2;
    }
}

// The release is read from the running executable's file, the rest from the record, so the title
// must be built again when the names, the caption or the concluded state change.
QString StepWindowFrame::StepTitle(const ProjectRecord& record, const QString& stepName)
{
    QString title = QStringLiteral("Obrin ") + Messages::Get(Msg::Brylan) + QStringLiteral(": ") + stepName
        + QStringLiteral(" - Rel. ") + Older::FileVersion::ReleaseText(QCoreApplication::applicationFilePath())
        + QStringLiteral(" - ") + record.paziente.cognome
        + QLatin1Char(' ') + record.paziente.nome + QStringLiteral(" - ") + record.caso.caption;
    if (record.concluso)
        title += QStringLiteral(" (") + Messages::Get(Msg::ProjectFinished) + QLatin1Char(')');
    return title;
}

void StepWindowFrame::ShowHint(const QString& topic)
{
    m_hintTopic = topic;
    GeneralHelpers::CallGuida(topic, m_browser, m_programFolder);
}

// Text that is no number reads as 0 and so gives the default. 299 becomes 4500 twips, which is 300
// pixels; 300 is kept and gives 20 pixels.
int StepWindowFrame::HintTwips() const
{
    const int twips = Older::IniFile::Read(m_iniPath, QString::fromLatin1(kSection), QStringLiteral("Guidalarghezza"),
        QString::number(kDefaultHintTwips))
                          .toInt();
    return twips < 300 ? kDefaultHintTwips : twips;
}

// Without the setting the panel is shown; any value other than "Yes" hides it.
void StepWindowFrame::ApplyHintSettings()
{
    const bool shown = Older::IniFile::Read(m_iniPath, QString::fromLatin1(kSection), QStringLiteral("GuidaVisualizza"),
                           QStringLiteral("Yes"))
        == QLatin1String("Yes");
    m_help->setVisible(shown);
    m_help->resize(shown ? HintTwips() / kTwipsPerPixel : 0, m_help->height());
    LayoutFrame();
}

// Turns round what the panel shows now, not what the file says. When it opens, the width comes
// from the settings again, because hiding set it to 0.
void StepWindowFrame::ToggleHints()
{
    const bool shown = !m_help->isHidden();
    Older::IniFile::Write(m_iniPath, QString::fromLatin1(kSection), QStringLiteral("GuidaVisualizza"),
        shown ? QStringLiteral("No") : QStringLiteral("Yes"));
    m_help->resize(shown ? 0 : HintTwips() / kTwipsPerPixel, m_help->height());
    m_help->setVisible(!shown);
    LayoutFrame();
}

void StepWindowFrame::Deselect_All()
{
    for (Older::IconToolButton* button : m_buttons)
        button->SetSelected(false);
}

void StepWindowFrame::ChangeFrameLang()
{
    const struct {
        int index;
        Msg text;
    } captions[] = {{0, Msg::Back}, {1, Msg::Next}, {5, Msg::Print}, {7, Msg::Conf}, {11, Msg::Save},
        {17, Msg::SaveAs}, {6, Msg::CloseProject}, {97, Msg::About}, {98, Msg::OpenHelpFile}};
    for (const auto& caption : captions)
        Button(caption.index)->SetCaption(Messages::Get(caption.text));
    // The same key and default as in ApplyHintSettings, so the caption offers the opposite of the
    // stored state.
    const bool shown = Older::IniFile::Read(m_iniPath, QString::fromLatin1(kSection), QStringLiteral("GuidaVisualizza"),
                           QStringLiteral("Yes"))
        == QLatin1String("Yes");
    Button(99)->SetCaption(Messages::Get(shown ? Msg::HideHints : Msg::ShowsHints));
    // The captions' widths give the buttons theirs.
    LayoutBar();
}

void StepWindowFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutFrame();
}

// Works on a list of buttons with their widths, the visible left ones first and then the right
// group, and sets geometry only once the widths are final.
void StepWindowFrame::LayoutBar()
{
    const int w = width();
    m_bar->setGeometry(0, 0, w, kBarHeight);
    // A window narrower than the buttons at their width gives each the width its caption needs,
    // then, still too narrow, narrows them all alike: the two groups never cover each other, and
    // the captions take a smaller size to fit.
    std::vector<std::pair<Older::IconToolButton*, int>> bar;
    for (int index : kBarButtons)
        if (!Button(index)->isHidden())
            bar.emplace_back(Button(index), kButtonWidth);
    // Entries before this position are laid from the left, the others from the right end.
    const std::size_t leftCount = bar.size();
    for (int index : kRightButtons)
        bar.emplace_back(Button(index), kRightButtonWidth);
    // Takes off the left margin of 2, one pixel after each left button, one between the groups and
    // the right margin of 3. At 1024 with all seven left buttons, 1011 remain; 7 * 96 + 3 * 112 =
    // 1008 fits, so nothing shrinks.
    const int room = w - 2 - int(leftCount) - 1 - 3;
    const auto total = [&] {
        int sum = 0;
        for (const auto& button : bar)
            sum += button.second;
        return sum;
    };
    // The minimum keeps a long caption from making its button wider than its normal width.
    if (total() > room)
        for (auto& button : bar)
            button.second = std::min(button.second, button.first->WidthForCaption());
    const int sum = total();
    // The division rounds down, so the new sum cannot exceed the room: with a sum of 1000 and 900
    // of room, a width of 112 becomes 100. A negative room counts as 0, which keeps the widths
    // from going negative.
    if (sum > room)
        for (auto& button : bar)
            button.second = button.second * std::max(0, room) / sum;
    int left = 2;
    for (std::size_t i = 0; i < leftCount; ++i) {
        bar[i].first->setGeometry(left, 2, bar[i].second, kButtonHeight);
        left += bar[i].second + 1;
    }
    // Hidden buttons are parked behind the last left one, so they have a usable place if shown
    // before the next layout.
    for (int index : kBarButtons)
        if (Button(index)->isHidden())
            Button(index)->setGeometry(left, 2, kButtonWidth, kButtonHeight);
    // 99, 98 and 97 from the right end inwards.
    int right = w - 3;
    // The test comes before the decrement: with 7 left buttons of 10, i runs 9, 8, 7.
    for (std::size_t i = bar.size(); i-- > leftCount;) {
        right -= bar[i].second;
        bar[i].first->setGeometry(right, 2, bar[i].second, kButtonHeight);
    }
}

// The help panel's own width is the input here and is kept while the window is resized; the work
// area takes up the change. With a width of 1024 and a panel of 300, the work area starts at 133
// and is 591 wide, ending at 724 where the panel begins.
void StepWindowFrame::LayoutFrame()
{
    const int w = width();
    const int h = height();
    LayoutBar();
    const int top = kBarHeight + 1;
    const int height = std::max(0, h - top);
    m_tools->setGeometry(0, top, kToolsWidth, height);
    const int helpWidth = m_help->isHidden() ? 0 : m_help->width();
    m_help->setGeometry(w - helpWidth, top, helpWidth, height);
    m_grip->setGeometry(0, 0, kGripWidth, height);
    m_browser->setGeometry(kGripWidth, 0, std::max(0, helpWidth - kGripWidth), height);
    m_main->setGeometry(kToolsWidth + 1, top, std::max(0, w - (kToolsWidth + 1 + helpWidth)), height);
}

// Without a closeRequested handler the window closes unasked.
void StepWindowFrame::closeEvent(QCloseEvent* event)
{
    if (closeRequested && !closeRequested()) {
        event->ignore();
        return;
    }
    event->accept();
}

// Returns false for the moves it handles, so they still reach the grip.
bool StepWindowFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_grip || event->type() != QEvent::MouseMove)
        return QWidget::eventFilter(watched, event);
    const auto* move = static_cast<QMouseEvent*>(event);
    const int x = move->pos().x();
    // The last position before the press is the grab point. It stays fixed during the drag,
    // because the grip moves along with the panel's edge and x is relative to the grip.
    if (!(move->buttons() & Qt::LeftButton)) {
        m_gripX = x;
        return false;
    }
    // No movement against the grab point: without this, each such event would lay out the frame
    // and write the file again.
    if (x == m_gripX)
        return false;
    // The panel's left edge follows the pointer; its right edge stays.
    const int width = std::max(kGripWidth, m_help->width() - (x - m_gripX));
    m_help->resize(width, m_help->height());
    LayoutFrame();
    Older::IniFile::Write(m_iniPath, QString::fromLatin1(kSection), QStringLiteral("Guidalarghezza"),
        QString::number(width * kTwipsPerPixel));
    return false;
}

} // namespace Byx
