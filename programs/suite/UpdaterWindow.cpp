/*
 * Shows the updater's pages and drives three jobs from them: updating from a web list, updating
 * from a folder of downloaded packages, and putting back a backup set. Both update jobs run the
 * same path: a list is read into PackageObject values, JudgeObjects compares them with the
 * installed copies on a worker thread, DueObjects reports and selects, and an Installer applies
 * what is due under one BackupJournal set. The web job is split in two: CheckWebUpdates fills
 * m_due, and ApplyWebUpdates consumes it. Progress lines go through m_monitorBox, which OnButton
 * points at the box of the opened page.
 */
#include "programs/suite/UpdaterWindow.h"

#include "programs/older/FileVersion.h"
#include "programs/older/HelpViewer.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/IniFile.h"
#include "programs/suite/BackupJournal.h"
#include "programs/suite/BackupRestore.h"
#include "programs/suite/CommonCode.h"
#include "programs/suite/GuideBrowser.h"
#include "programs/suite/PageButtons.h"
#include "programs/suite/DueCheck.h"
#include "programs/suite/Installer.h"
#include "programs/suite/PackageFetch.h"
#include "programs/suite/Transfer.h"
#include "programs/suite/RedistDownload.h"
#include "programs/suite/UpdateOptions.h"
#include "programs/suite/ViewerWindow.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/HelpWindow.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/ProcessUtils.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <thread>

namespace Suite {

namespace {

const QString kHelpPage = QStringLiteral("2050_GuidaAU.htm");
// How long a check runs before its box with Cancel comes up.
constexpr int kProgressDelayMs = 300;

// The caller keeps the returned box in a member; the page owns it as its parent. Without wrapping,
// lines of dashes and aligned columns stay whole and the box scrolls sideways; with wrapping, long
// messages fold at the box's width.
QPlainTextEdit* MonitorBox(QWidget* page, bool wrap)
{
    auto* box = new QPlainTextEdit(page);
    box->setReadOnly(true);
    box->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    return box;
}

} // namespace

// The options are created in the initialiser list because the page builders and ShowRedistRead
// already need them. The pages must exist before the body goes on: OnButton, ApplyLanguage and the
// folder field all use widgets the builders create.
UpdaterWindow::UpdaterWindow(const UpdaterContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_options(std::make_unique<UpdateOptions>(context.programFolder))
{
    Zelk::Utils::HelpWindow::AddHelpKeys(this, [this] {
        Older::HelpViewer::Show(Older::HelpViewer::Folder(m_context.programFolder, m_context.language), kHelpPage, this);
    });
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    resize(770, 467);

    QWidget* column = m_pages.Create(this, 230);
    // The buttons come before the pages in the column and must exist before ApplyLanguage, which
    // sets their captions through m_buttons.
    BuildButtons(column);
    m_pages.Add({
        { WebPage, BuildWebPage() },
        { RedistPage, BuildRedistPage() },
        { RestorePage, BuildRestorePage() },
        { OptionsPage, BuildOptionsPage() },
        { HelpPage, BuildHelpPage() },
        },
        column);
    // Gives WriteMonitor a box from the start. OnButton changes it only for the web and
    // redistributable pages, and the help page opened below leaves it as it is.
    m_monitorBox = m_monitorConnection;

    OnButton(HelpPage);
    // Until this call the registered labels and buttons have no text: the builders only enter them
    // in m_texts.
    ApplyLanguage();
    // Setting the text by code does not emit editingFinished, so the field's handler does not run
    // and the state label has to be filled by the call that follows.
    m_redistFolder->setText(m_options->RedistFolder());
    ShowRedistRead();
}

// The folder field reports an unconfirmed edit when it loses the focus as the window goes, after the
// options it would write to are gone.
UpdaterWindow::~UpdaterWindow() { disconnect(m_redistFolder, nullptr, this, nullptr); }

// Looks the text up at each call, so it follows whatever language code m_context holds at that
// moment. Texts with "%1" come back unfilled and the caller adds the argument.
QString UpdaterWindow::Text(UpdaterText text) const { return UpdaterTexts::Get(text, m_context.language); }

// For a packaged copy only the button of the redistributable page is hidden. The page itself is
// still built, since the constructor uses its folder field and JudgeObjects its install button
// whatever the kind of copy.
void UpdaterWindow::BuildButtons(QWidget* column)
{
    m_buttons = MakePageButtons(column, {
        { WebPage, "cmdWeb", "WebUpdate" },
        { RedistPage, "cmdRedist", "RedistUpdate" },
        { RestorePage, "cmdRestore", "Restore" },
        { OptionsPage, "cmdOptions", "Options" },
        { HelpPage, "cmdHelp", "Help" },
        { kCloseButton, "cmdClose", "Exit" },
    });
    for (Older::IconToolButton* button : m_buttons)
        connect(button, &Older::IconToolButton::ClickSignal, this, &UpdaterWindow::OnButton);
    // The redistributable files are no road for a packaged copy: the package manager updates it.
    m_buttons.value(RedistPage)->setVisible(!m_context.fromPackage);
    // The cast is unchecked: it relies on the column being laid out by a QVBoxLayout. The stretch
    // comes after the last button and takes the spare height, which keeps the buttons together at
    // the top.
    static_cast<QVBoxLayout*>(column->layout())->addStretch(1);
}

// Makes a page heading and registers it in m_texts, so that ApplyLanguage gives it its words. The
// wrapping lets a long heading take a second line instead of widening the page.
QLabel* UpdaterWindow::Title(UpdaterText text, QWidget* page)
{
    auto* label = new QLabel(page);
    label->setFont(QFont(QStringLiteral("Verdana"), 18, QFont::Bold));
    label->setWordWrap(true);
    m_texts.Add(label, text);
    return label;
}

// Builds the page whose two buttons work in sequence: Verify fills m_due, Update installs it. Both
// text boxes belong to this page, but WriteReport fills the upper one and WriteMonitor the lower
// one.
QWidget* UpdaterWindow::BuildWebPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Title(UpdaterText::UpdateFromWeb, page));
    auto* row = new QHBoxLayout;
    m_verify = new QPushButton(page);
    m_verify->setObjectName(QStringLiteral("cmdVerify"));
    m_apply = new QPushButton(page);
    m_apply->setObjectName(QStringLiteral("cmdApply"));
    // Starts disabled because m_due is empty. CheckWebUpdates enables it only at its very end,
    // when something is due and may be installed from here.
    m_apply->setEnabled(false);
    m_texts.Add(m_verify, UpdaterText::Verify);
    m_texts.Add(m_apply, UpdaterText::Update);
    connect(m_verify, &QPushButton::clicked, this, &UpdaterWindow::CheckWebUpdates);
    connect(m_apply, &QPushButton::clicked, this, &UpdaterWindow::ApplyWebUpdates);
    row->addWidget(m_verify);
    row->addWidget(m_apply);
    // A packaged copy's check only tells: its updates come through the package manager.
    m_apply->setVisible(!m_context.fromPackage);
    row->addStretch(1);
    layout->addLayout(row);
    m_monitorReport = MonitorBox(page, false);
    m_monitorReport->setObjectName(QStringLiteral("txtMonitorReport"));
    m_monitorConnection = MonitorBox(page, true);
    m_monitorConnection->setObjectName(QStringLiteral("txtMonitorConnessione"));
    layout->addWidget(m_monitorReport, 1);
    layout->addWidget(m_monitorConnection, 1);
    return page;
}

QWidget* UpdaterWindow::BuildRedistPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Title(UpdaterText::UpdateFromRedistributables, page));
    const QFont subtitleFont(QStringLiteral("Verdana"), 8, QFont::Bold);
    // Lays out a subtitle with its button at the right. The button comes in as a reference to the
    // member pointer, so m_download and m_installRedist are set by these calls, and the connects
    // below must come after them.
    auto subtitleRow = [&](UpdaterText text, QPushButton*& button, const char* name, UpdaterText caption) {
        auto* row = new QHBoxLayout;
        auto* subtitle = new QLabel(page);
        subtitle->setFont(subtitleFont);
        m_texts.Add(subtitle, text);
        button = new QPushButton(page);
        button->setObjectName(QString::fromLatin1(name));
        m_texts.Add(button, caption);
        row->addWidget(subtitle, 1);
        row->addWidget(button);
        layout->addLayout(row);
    };
    subtitleRow(UpdaterText::DownloadUpdateFiles, m_download, "cmdDownload", UpdaterText::Download);
    subtitleRow(UpdaterText::UpdateFromRedistributableFiles, m_installRedist, "cmdInstallRedist", UpdaterText::Update);
    connect(m_download, &QPushButton::clicked, this, &UpdaterWindow::DownloadRedistributables);
    connect(m_installRedist, &QPushButton::clicked, this, &UpdaterWindow::ApplyRedistributables);
    auto* location = new QLabel(page);
    location->setFont(subtitleFont);
    m_texts.Add(location, UpdaterText::RedistributableLocation);
    layout->addWidget(location);
    auto* folderRow = new QHBoxLayout;
    auto* pathLabel = new QLabel(page);
    m_texts.Add(pathLabel, UpdaterText::Path);
    m_redistFolder = new QLineEdit(page);
    m_redistFolder->setObjectName(QStringLiteral("txtRedistFolder"));
    m_chooseFolder = new QPushButton(QStringLiteral("..."), page);
    m_chooseFolder->setObjectName(QStringLiteral("cmdChooseFolder"));
    connect(m_chooseFolder, &QPushButton::clicked, this, &UpdaterWindow::ChooseRedistFolder);
    folderRow->addWidget(pathLabel);
    folderRow->addWidget(m_redistFolder, 1);
    folderRow->addWidget(m_chooseFolder);
    layout->addLayout(folderRow);
    // The files are read from the folder's AU_Redist: that is the folder shown and checked.
    m_redistRead = new QLabel(page);
    m_redistRead->setObjectName(QStringLiteral("lblRedistRead"));
    m_redistRead->setWordWrap(true);
    m_redistRead->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_redistRead);
    // QLineEdit emits this on Return and also when the focus leaves the field. The comparison
    // drops the cases where nothing changed, so the options are written only for a new folder.
    connect(m_redistFolder, &QLineEdit::editingFinished, this, [this] {
        if (m_redistFolder->text() == m_options->RedistFolder())
            return;
        m_options->SetRedistFolder(m_redistFolder->text());
        ShowRedistRead();
    });
    m_monitor = MonitorBox(page, false);
    m_monitor->setObjectName(QStringLiteral("txtMonitor"));
    layout->addWidget(m_monitor, 1);
    return page;
}

// Builds the page that ShowLastBackupSet fills each time it is opened.
QWidget* UpdaterWindow::BuildRestorePage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Title(UpdaterText::RestorePrevious, page));
    m_restore = new QPushButton(page);
    m_restore->setObjectName(QStringLiteral("cmdRipristina"));
    // Stays disabled until ShowLastBackupSet has found a set and stored its name and number,
    // without which RestoreShownSet has nothing to name.
    m_restore->setEnabled(false);
    m_texts.Add(m_restore, UpdaterText::StartRestore);
    connect(m_restore, &QPushButton::clicked, this, &UpdaterWindow::RestoreShownSet);
    auto* row = new QHBoxLayout;
    row->addWidget(m_restore);
    row->addStretch(1);
    layout->addLayout(row);
    m_restoreText = MonitorBox(page, false);
    m_restoreText->setObjectName(QStringLiteral("txtRestore"));
    layout->addWidget(m_restoreText, 1);
    return page;
}

// Builds two selectable labels that get their content elsewhere: ApplyLanguage writes the settings
// file line, OnButton the signature line each time the page is opened.
QWidget* UpdaterWindow::BuildOptionsPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Title(UpdaterText::Options, page));
    m_optionsFile = new QLabel(page);
    m_optionsFile->setObjectName(QStringLiteral("lblOptionsFile"));
    m_optionsFile->setWordWrap(true);
    m_optionsFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_optionsFile);
    // Whether packages are checked by signature: an empty PublicKey turns that off, said here.
    m_signatures = new QLabel(page);
    m_signatures->setObjectName(QStringLiteral("lblSignatures"));
    m_signatures->setWordWrap(true);
    m_signatures->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_signatures);
    layout->addStretch(1);
    return page;
}

// Tells the state of the folder the packages are read from, which is RedistPath and not the text
// in the field. Only presence is tested here; the content of the list is checked by
// ApplyRedistributables. It must be called again after each change of folder and after each
// download, or the label goes stale.
void UpdaterWindow::ShowRedistRead()
{
    const QString folder = RedistDownload::RedistPath(*m_options);
    const bool present = QFileInfo(folder).isDir();
    // Looked for only when the folder exists, which gives three cases: no folder is Missing, a
    // folder without Action.aup is WithoutList, a folder with it is Ready. Only the last is shown
    // in green, the other two in red.
    const bool listed = present && QFileInfo(QDir(folder).filePath(QStringLiteral("Action.aup"))).isFile();
    const UpdaterText state = !present ? UpdaterText::RedistFolderMissing
        : listed                      ? UpdaterText::RedistFolderReady
                                      : UpdaterText::RedistFolderWithoutList;
    m_redistRead->setText(Text(UpdaterText::RedistFolderRead).arg(QDir::toNativeSeparators(folder)) + QStringLiteral(" - ")
        + Text(state));
    QPalette palette = m_redistRead->palette();
    palette.setColor(QPalette::WindowText, listed ? QColor(0x00, 0x80, 0x00) : QColor(0xC0, 0x00, 0x00));
    m_redistRead->setPalette(palette);
}

// Takes a list as readable when it has an "Objects" section, in any case of letters. An empty
// file, or a page of text that arrived in place of the list, has no such section and gives false,
// so it is told apart from a list that merely offers nothing.
bool UpdaterWindow::ListReadable(const QString& listPath)
{
    for (const QString& section : Older::IniFile::Sections(listPath))
        if (section.compare(QLatin1String("Objects"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QWidget* UpdaterWindow::BuildHelpPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    m_browser = new GuideBrowser(m_context.fromPackage, page);
    m_browser->setObjectName(QStringLiteral("WebBrowser"));
    m_browser->setOpenExternalLinks(false);
    layout->addWidget(m_browser);
    return page;
}

// Writes every text that depends on the language: title, button captions, registered widgets and
// the settings file line. It needs the buttons and pages to be built already.
void UpdaterWindow::ApplyLanguage()
{
    // The standard buttons of the question boxes follow it.
    Older::LanguageTable::SetCode(m_context.language);
    // An empty release text leaves out the " - Rel. " part, so the title never ends in a dangling
    // label.
    const QString version = Older::FileVersion::ReleaseText(QCoreApplication::applicationFilePath());
    setWindowTitle(version.isEmpty() ? QStringLiteral("CORVANE: Automatic Update")
                                     : QStringLiteral("CORVANE: Automatic Update - Rel. ") + version);
    const std::pair<int, UpdaterText> captions[] = {
        { WebPage, UpdaterText::UpdateFromWeb },
        { RedistPage, UpdaterText::UpdateFromRedistributables },
        { RestorePage, UpdaterText::RestorePrevious },
        { OptionsPage, UpdaterText::Options },
        { HelpPage, UpdaterText::Help },
        { kCloseButton, UpdaterText::CloseUpdate },
    };
    for (const auto& [index, text] : captions)
        m_buttons.value(index)->SetCaption(Text(text));
    m_texts.Apply([this](UpdaterText text) { return Text(text); });
    // A packaged copy has no settings file for its administrator: the package manager updates it.
    m_optionsFile->setText(m_context.fromPackage
            ? Text(UpdaterText::FromPackageManager).arg(QDir::toNativeSeparators(m_context.programFolder))
            : Text(UpdaterText::OptionsFile).arg(QDir::toNativeSeparators(m_options->FilePath())));
}

int UpdaterWindow::CurrentPage() const { return m_pages.Current(this); }

void UpdaterWindow::ShowPage(int index) { m_pages.Show(index); }

QString UpdaterWindow::HelpPagePath() const
{
    return QDir(Older::HelpViewer::Folder(m_context.programFolder, m_context.language)).filePath(kHelpPage);
}

// Shows the guide page inside the window. When Navigate reports failure, a short page names the
// path that was looked for, so the browser is not left blank.
void UpdaterWindow::ShowHelp()
{
    const QString folder = Older::HelpViewer::Folder(m_context.programFolder, m_context.language);
    if (Older::HelpViewer::Navigate(m_browser, folder, kHelpPage))
        return;
    m_browser->setHtml(QStringLiteral("<h3>The help page cannot be shown</h3><p>%1 does not exist.</p>")
                           .arg(QDir::toNativeSeparators(HelpPagePath()).toHtmlEscaped()));
}

// Handles the clicks of all page buttons, and the constructor calls it too for the first page. The
// restore case shows its page before reading the journal, because ShowLastBackupSet may open a
// message box, which then stands over the right page.
void UpdaterWindow::OnButton(int index)
{
    // The working folder belongs to the whole process, so it is set again at every click, in case
    // something changed it since the last one.
    QDir::setCurrent(m_context.programFolder);
    switch (index) {
    case WebPage:
        m_monitorBox = m_monitorConnection;
        ShowPage(WebPage);
        break;
    case RedistPage:
        // From here the lines of WriteMonitor go to this page's box. Opening the restore, options
        // or help page does not redirect them.
        m_monitorBox = m_monitor;
        ShowPage(RedistPage);
        break;
    case RestorePage:
        ShowPage(index);
        ShowLastBackupSet();
        break;
    case OptionsPage:
        // The package manager checks a packaged copy's packages: no key of this file to miss.
        m_signatures->setText(m_context.fromPackage ? QString() : m_options->SignatureText(m_context.language));
        m_signatures->setVisible(!m_context.fromPackage);
        ShowPage(index);
        break;
    case HelpPage:
        ShowPage(HelpPage);
        ShowHelp();
        break;
    case kCloseButton:
        ShowPage(-1);
        close();
        break;
    default:
        break;
    }
}

// Fills the field by code, which emits no editingFinished, so the option and the state label are
// brought up to date here by hand.
void UpdaterWindow::ChooseRedistFolder()
{
    const QString folder = CommonCode::GetFolder(m_redistFolder->text(), this);
    m_redistFolder->setText(folder);
    m_options->SetRedistFolder(folder);
    ShowRedistRead();
}

void UpdaterWindow::WriteMonitor(const QString& text)
{
    const QString line = QStringLiteral("%1 ").arg(m_taskClock.isValid() ? m_taskClock.elapsed() / 1000.0 : 0.0, 7, 'f', 3, QLatin1Char('0')) + text;
    // The lines read in the order they happened, the newest at the bottom, kept in view.
    m_monitorBox->appendPlainText(line);
    m_monitorBox->moveCursor(QTextCursor::End);
    m_monitorBox->ensureCursorVisible();
    // Paints at once instead of waiting for the event loop, so a line is seen even while a long
    // step keeps the window's thread busy.
    m_monitorBox->repaint();
}

// Runs the download and writes its lines to the current monitor box, which is not cleared, so
// earlier lines stay above. The clock is started first because WriteMonitor stamps each line from
// it.
void UpdaterWindow::DownloadRedistributables()
{
    m_localInstall = false;
    m_taskClock.start();
    WriteMonitor(QStringLiteral("Inizializzazione INET"));
    RedistDownload download(*m_options, m_context.baseAddress, m_context.language);
    download.monitor = [this](const QString& line) { WriteMonitor(line); };
    // Disabled for the length of Run, so that a second click cannot start another download into
    // the same folder.
    m_download->setEnabled(false);
    QString error;
    const bool done = download.Run(error);
    m_download->setEnabled(true);
    // Done for success and failure alike, since a download that stopped half way may also have
    // changed what the folder holds.
    ShowRedistRead();
    if (!done) {
        WriteMonitor(error);
        Zelk::Components::UserDialogs::Current().ShowWarning(this, windowTitle(), error);
    }
}

// Puts new text on top, the reverse of WriteMonitor: reporting "A" and then "B" leaves "B" above
// "A". Callers therefore write a block from its bottom line upwards.
void UpdaterWindow::WriteReport(const QString& text)
{
    m_monitorReport->setPlainText(text + QLatin1Char('\n') + m_monitorReport->toPlainText());
    m_monitorReport->repaint();
}

// Fills the object from its section of the list. On failure the reason goes to the report and
// false is returned, so callers leave that one object out and carry on with the rest.
bool UpdaterWindow::ReadObject(const QString& listPath, const QString& section, PackageObject& object)
{
    QString error;
    if (UpdateModule::ReadObjectInfo(listPath, section, m_context.programFolder, object, error))
        return true;
    WriteReport(error);
    return false;
}

// Fills results with one entry for each object, at the same index, and returns true; false means
// the user cancelled, and then entries not reached keep their default value and must not be used.
// With no objects the worker ends at once and the answer is true. The call blocks its caller but
// not the window, whose events run in the nested loop.
bool UpdaterWindow::JudgeObjects(const std::vector<PackageObject>& objects, std::vector<DueCheck::Result>& results)
{
    // Written by the window's thread and read by the worker, hence atomic. The limits hold its
    // address too, so a Cancel also reaches a check already under way, and not just the loop
    // between objects.
    std::atomic<bool> cancelled { false };
    const DueCheck::Limits limits = DueCheck::Limits::Within(m_checkTimeLimitMs, &cancelled);
    // Sized before the worker starts, so it writes into existing elements and the vector never
    // moves while the thread is running.
    results.assign(objects.size(), DueCheck::Result());
    QEventLoop loop;
    // A range of 0 to 0 gives a busy bar without a percentage.
    QProgressDialog progress(Text(UpdaterText::CheckingVersions), Text(UpdaterText::CancelCheck), 0, 0, this);
    progress.setObjectName(QStringLiteral("frmChecking"));
    progress.setWindowTitle(windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressDelayMs);
    // Cancel only sets the flag. The nested loop runs on until the worker has noticed it and asked
    // for quit.
    connect(&progress, &QProgressDialog::canceled, this, [&cancelled] { cancelled = true; });
    // A check that ends at once shows no box.
    QTimer::singleShot(kProgressDelayMs, &progress, [&progress, &cancelled] {
        // A Cancel before the delay is over must not bring the box up afterwards. The timer has
        // the box as its context, so it is dropped when the check ends first and the box is
        // destroyed.
        if (!cancelled)
            progress.show();
    });
    // Events are still handled during the check, and until the box is up nothing else holds back a
    // click. Without this a second check could start inside the first and overwrite m_due,
    // m_summary and m_downloadSize.
    m_verify->setEnabled(false);
    m_installRedist->setEnabled(false);
    // The version queries run beside the window, which keeps answering: their one deadline or the
    // user's Cancel ends them.
    std::thread worker([&] {
        for (std::size_t i = 0; i < objects.size() && !cancelled; ++i)
            results[i] = DueCheck::Check(objects[i], limits);
        // The queued call is posted as an event to the loop's own thread. If the worker finishes
        // before exec() starts, the event waits and ends the loop as soon as it runs; a direct
        // quit at that point would be lost.
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    loop.exec();
    // The thread holds references to locals of this method, so it must have ended before any
    // return. Destroying a thread that was not joined would also terminate the program.
    worker.join();
    progress.hide();
    m_verify->setEnabled(true);
    m_installRedist->setEnabled(true);
    if (!cancelled)
        return true;
    WriteMonitor(Text(UpdaterText::CheckCancelled));
    WriteReport(Text(UpdaterText::CheckCancelled));
    return false;
}

// Reports one object and returns whether it is due. As WriteReport puts each line on top, the
// object's block reads upwards: the installed version, the version on the server, then the row of
// dashes that parts it from the object before.
bool UpdaterWindow::ReportObject(const PackageObject& object, const DueCheck::Result& result)
{
    WriteReport(QString(70, QLatin1Char('-')));
    WriteReport(Text(UpdaterText::OnServer) + object.label + QLatin1Char(' ') + object.upgradeVersion);
    // An error is logged twice, in the program's log and in the updater's own, but it does not by
    // itself change whether the object is due.
    if (!result.error.isEmpty()) {
        Zelk::Utils::Log("UpdaterWindow: %s", qPrintable(result.error));
        UpdateModule::WriteLog(*m_options, result.error);
    }
    // An installed version that could not be read is said as such: the object is not due.
    const QString installed = (result.installed.isEmpty() || result.unreadable) && !result.error.isEmpty()
        ? Text(UpdaterText::VersionCheckNotPossible).arg(result.error)
        : result.installed;
    if (result.showsInstalled)
        WriteReport(Text(UpdaterText::OnPc) + object.label + QLatin1Char(' ') + installed);
    return result.due;
}

// Adds one object to the running summary and total, so callers must clear both before a new round.
// An object without a summary line still counts in the download size.
void UpdaterWindow::AddDue(const PackageObject& object, const QString& installed)
{
    const QString line = Installer::SummaryLine(object, installed);
    if (!line.isEmpty())
        m_summary += line + QLatin1Char('\n');
    m_downloadSize += object.size;
}

// Works in two passes, so that the user gets one question naming all the unreadable copies instead
// of one for each. The two vectors must have the same length and order, as JudgeObjects leaves
// them, and the answer has that order too.
std::vector<bool> UpdaterWindow::DueObjects(const std::vector<PackageObject>& objects, const std::vector<DueCheck::Result>& results)
{
    std::vector<bool> due(objects.size(), false);
    QStringList unreadable;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        due[i] = ReportObject(objects[i], results[i]);
        // An object for which the list gives no version is never offered for a forced install, and
        // the second pass repeats the same test.
        if (results[i].unreadable && !objects[i].upgradeVersion.isEmpty())
            unreadable << objects[i].label;
    }
    // Installing over a copy of unknown version is the user's choice, never the default; a packaged
    // copy installs nothing, so it is not asked.
    const bool force = !unreadable.isEmpty() && !m_context.fromPackage
        && Zelk::Components::UserDialogs::Current().AskYesNoDefaultNo(this, windowTitle(),
            Text(UpdaterText::InstallOverUnreadable).arg(unreadable.join(QStringLiteral(", "))));
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Say A is due, B is unreadable with version "2.0" in the list, and C is unreadable with
        // none. Yes to the question makes A and B due, No only A; C stays out either way.
        due[i] = due[i] || (force && results[i].unreadable && !objects[i].upgradeVersion.isEmpty());
        if (due[i])
            AddDue(objects[i], results[i].installed);
    }
    return due;
}

// Fetches the list, judges what it offers and leaves the due objects in m_due for ApplyWebUpdates.
// All earlier results are dropped first and the Update button is disabled, so each early return
// below leaves nothing that could be installed from an older check.
void UpdaterWindow::CheckWebUpdates()
{
    m_monitorBox->clear();
    // The report of an earlier check says nothing about this one.
    m_monitorReport->clear();
    m_taskClock.start();
    WriteMonitor(QStringLiteral("Inizializzazione INET"));
    m_due.clear();
    m_summary.clear();
    m_downloadSize = 0;
    m_apply->setEnabled(false);
    Transfer transfer(*m_options);
    transfer.onState = [this](UpdaterText state) { WriteMonitor(Text(state)); };
    QString error;
    if (m_options->PublicKey().isEmpty() && !m_context.fromPackage)
        UpdateModule::WriteLog(*m_options, m_options->SignatureText());
    // A new temporary folder for each check; assigning it destroys the previous one, which removes
    // that folder and its list. As a member it outlives this call, and m_listPath is good only as
    // long as it does.
    m_listFolder = std::make_unique<QTemporaryDir>();
    m_listPath = m_listFolder->filePath(QStringLiteral("Action.aup"));
    // The first condition that holds decides, and the order matters: the folder must exist before
    // anything is fetched into it, and the list must have been fetched before it can be read. One
    // message at the end then serves all the failures.
    if (!m_listFolder->isValid())
        error = Text(UpdaterText::NoListFolder).arg(m_listFolder->errorString());
    else if (m_context.baseAddress.isEmpty() && m_context.fromPackage) {
        // A packaged copy has no site of its own, nor the right to write the administrator's file.
        const QString told = Text(UpdaterText::UpdatesThroughPackageManager);
        WriteReport(told);
        Zelk::Components::UserDialogs::Current().ShowInformation(this, windowTitle(), told);
        return;
    } else if (m_context.baseAddress.isEmpty())
        error = Text(UpdaterText::NoUpdateSite).arg(QDir::toNativeSeparators(m_options->FilePath()));
    else if (!PackageFetch::FetchList(transfer, m_context.baseAddress, *m_options, m_listPath, error))
        error = Text(UpdaterText::ListNotFetched).arg(error);
    else if (!ListReadable(m_listPath))
        error = Text(UpdaterText::ListUnreadable).arg(m_context.baseAddress + QLatin1String(UpdateModule::kListName));
    if (!error.isEmpty()) {
        WriteMonitor(error);
        Zelk::Components::UserDialogs::Current().ShowWarning(this, windowTitle(), error);
        return;
    }
    std::vector<PackageObject> offered;
    for (const QString& section : UpdateModule::ObjectSections(m_listPath)) {
        PackageObject object;
        // Sections whose Status is not 1 are passed over before ReadObject runs, so no error is
        // reported for an object that is not offered.
        if (CommonCode::LeadingNumber(Older::IniFile::Read(m_listPath, section, QStringLiteral("Status"))) == 1
            && ReadObject(m_listPath, section, object))
            offered.push_back(object);
    }
    std::vector<DueCheck::Result> results;
    if (!JudgeObjects(offered, results))
        return;
    // offered, results and due run in parallel: index i means the same object in all three.
    const std::vector<bool> due = DueObjects(offered, results);
    for (std::size_t i = 0; i < offered.size(); ++i)
        if (due[i])
            m_due.push_back(offered[i]);
    // The summary decides here, not m_due: if no due object gave a summary line, those objects are
    // dropped as well and the user is told there is nothing to install.
    if (m_summary.isEmpty()) {
        Zelk::Components::UserDialogs::Current().ShowInformation(this, windowTitle(), Text(UpdaterText::NothingToInstall));
        m_due.clear();
        return;
    }
    // Written last, the summary stands at the top of the report, with the details of each object
    // below it.
    m_summary += QLatin1Char('\n') + Installer::DownloadEstimate(m_downloadSize, m_context.language);
    WriteReport(QString(70, QLatin1Char('-')));
    WriteReport(QStringLiteral("\n"));
    WriteReport(m_summary);
    // What is due comes through the package manager for a packaged copy: the check only tells.
    if (m_context.fromPackage) {
        WriteReport(Text(UpdaterText::NewerFromPackageManager));
        m_due.clear();
        return;
    }
    m_apply->setEnabled(true);
}

// Tells the user why nothing can be installed and returns false. Both install routes ask it before
// they open a backup set.
bool UpdaterWindow::Installable()
{
    QString error;
    if (Installer::CanInstall(m_context, error))
        return true;
    Zelk::Components::UserDialogs::Current().ShowCritical(this, windowTitle(), error);
    return false;
}

// Installs what the last check left in m_due, without looking at the site's list again. One
// journal set is opened for the whole run, so everything replaced in it is recorded together.
void UpdaterWindow::ApplyWebUpdates()
{
    if (!Installable())
        return;
    m_taskClock.start();
    m_localInstall = false;
    m_monitorBox->clear();
    m_monitorReport->clear();
    BackupJournal journal(m_context.journalPath, m_context.backupFolder);
    journal.OpenSet(QDateTime::currentDateTime());
    QProgressDialog status(this);
    status.setObjectName(QStringLiteral("frmStatus"));
    status.setCancelButton(nullptr);
    // A QProgressDialog that is modal handles pending events inside setValue; a non-modal one does
    // not, so moving the bar does not let a click in between two objects.
    status.setWindowModality(Qt::NonModal);
    // One step more than the objects, because the loop starts at 2. With two objects the maximum
    // is 3 and the values are 2 and 3, so the bar already shows progress after the first and is
    // full after the last.
    status.setMaximum(static_cast<int>(m_due.size()) + 1);
    status.setMinimumDuration(0);
    status.show();
    Installer installer(m_context, *m_options, journal);
    installer.report = [this](const QString& line) { WriteReport(line); };
    installer.monitor = [this](const QString& line) { WriteMonitor(line); };
    installer.message = [this](const QString& text) { Zelk::Components::UserDialogs::Current().ShowWarning(this, windowTitle(), text); };
    installer.showPage = [this](const QUrl& page) { ViewerWindow::Display(page.toString(), *m_options, this); };
    int done = 0;
    for (const PackageObject& object : m_due) {
        installer.Apply(object);
        status.setValue(++done + 1);
    }
    status.close();
    // The list has been used up: another install needs a new check, which is the only place that
    // enables the button again.
    m_due.clear();
    m_apply->setEnabled(false);
}

// Installs from the folder of downloaded packages in one go: the list is checked, the objects are
// judged as for the web, and each due one is applied from its local file. There is no separate
// confirming step, apart from the question DueObjects may ask.
void UpdaterWindow::ApplyRedistributables()
{
    m_taskClock.start();
    m_localInstall = true;
    m_monitor->clear();
    if (!Installable())
        return;
    BackupJournal journal(m_context.journalPath, m_context.backupFolder);
    journal.OpenSet(QDateTime::currentDateTime());
    WriteMonitor(QStringLiteral("----------- Inizio Aggiornamento software --------------------------------------------"));
    const QString folder = RedistDownload::RedistPath(*m_options);
    if (!QFileInfo(folder).isDir()) {
        Zelk::Components::UserDialogs::Current().ShowWarning(this, windowTitle(),
            QStringLiteral("La cartella specificata contenente i files ridistribuibili non esiste. Su opzioni impostarne una corretta e/o eseguire lo scarico dei files di aggirnamento.")
                + QStringLiteral("\n") + QDir::toNativeSeparators(folder));
        return;
    }
    const QString listPath = QDir(folder).filePath(QStringLiteral("Action.aup"));
    QString refused;
    // CheckList runs only on a list that could be read. An empty refused therefore means the list
    // was unreadable or was refused without a reason, and the general text is used; otherwise the
    // reason given is shown.
    if (!ListReadable(listPath) || !PackageFetch::CheckList(listPath, *m_options, refused)) {
        const QString error = refused.isEmpty() ? Text(UpdaterText::ListUnreadable).arg(QDir::toNativeSeparators(listPath)) : refused;
        WriteMonitor(error);
        Zelk::Components::UserDialogs::Current().ShowWarning(this, windowTitle(), error);
        return;
    }
    QString applied;
    // DueObjects adds to both through AddDue, so what a web check left in them is cleared first.
    m_summary.clear();
    m_downloadSize = 0;
    std::vector<PackageObject> offered;
    for (const QString& section : UpdateModule::ObjectSections(listPath)) {
        const QString group = Older::IniFile::Read(listPath, section, QStringLiteral("Group"));
        const int status = CommonCode::LeadingNumber(Older::IniFile::Read(listPath, section, QStringLiteral("Status")));
        // Help objects count whatever their Status, programs only with Status 1: "hlp" with 0 is
        // taken, "bin" with 0 is not, and other groups are left out.
        const bool help = group.compare(QLatin1String("hlp"), Qt::CaseInsensitive) == 0;
        const bool program = group.compare(QLatin1String("bin"), Qt::CaseInsensitive) == 0 && status == 1;
        if (!help && !program)
            continue;
        if (applied.isEmpty())
            applied = QStringLiteral("Applicazioni aggiornate:");
        PackageObject object;
        if (ReadObject(listPath, section, object))
            offered.push_back(object);
    }
    std::vector<DueCheck::Result> results;
    if (!JudgeObjects(offered, results))
        return;
    const std::vector<bool> due = DueObjects(offered, results);
    for (std::size_t i = 0; i < offered.size(); ++i) {
        if (!due[i])
            continue;
        const PackageObject& object = offered[i];
        // The package is looked for under the list's own file name. A due object whose file is not
        // in the folder is passed over and does not appear in the closing line.
        const QString package = QDir(folder).filePath(object.zipFile);
        if (!QFileInfo(package).isFile())
            continue;
        // A new Installer for each object, since each has its own local package. They share the
        // journal, so the run still makes a single backup set.
        Installer installer(m_context, *m_options, journal);
        installer.SetLocalPackage(package);
        installer.report = [this](const QString& line) { WriteReport(line); };
        installer.monitor = [this](const QString& line) { WriteMonitor(line); };
        installer.message = [this](const QString& text) { Zelk::Components::UserDialogs::Current().ShowWarning(this, windowTitle(), text); };
        installer.Apply(object);
        // The labels follow the heading, separated from each other only.
        applied += (applied.endsWith(QLatin1Char(':')) ? QStringLiteral(" ") : QStringLiteral(", ")) + object.label;
    }
    WriteMonitor(QString());
    WriteMonitor(applied);
    WriteMonitor(QString());
    WriteMonitor(QStringLiteral("----------- Aggiornamento concluso --------------------------------------------"));
}

// Shows the newest set of the journal and remembers which one it is. With none left, the
// remembered set is cleared and the button disabled, so an older choice cannot be restored again.
void UpdaterWindow::ShowLastBackupSet()
{
    m_restoreText->clear();
    BackupRestore restore(m_context.journalPath, m_context.programFolder);
    BackupRestore::Set set;
    if (!restore.LatestSet(set)) {
        m_shownSet.clear();
        m_shownSetNumber = 0;
        m_restore->setEnabled(false);
        Zelk::Components::UserDialogs::Current().ShowInformation(this, windowTitle(), Text(UpdaterText::NothingLeftToRestore));
        return;
    }
    m_shownSet = set.name;
    m_shownSetNumber = set.number;
    m_restoreText->setPlainText(BackupRestore::Header(set, m_context.language) + QLatin1Char('\n') + set.entries.join(QLatin1Char('\n'))
        + QLatin1Char('\n') + QString(45, QLatin1Char('-')) + QLatin1Char('\n') + Text(UpdaterText::PressStartRestore));
    m_restore->setEnabled(true);
}

// Restores the set that was on display, by its stored name and number, and does not look up the
// newest one again. What the user read is what is put back.
void UpdaterWindow::RestoreShownSet()
{
    BackupRestore restore(m_context.journalPath, m_context.programFolder);
    BackupRestore::Set set;
    set.name = m_shownSet;
    set.number = m_shownSetNumber;
    bool allBack = false;
    const QString lines = restore.Restore(set, allBack);
    // This rewrites the box with the next set, or empties it, so the lines of the finished restore
    // are put in front only afterwards; the other way round they would be lost.
    ShowLastBackupSet();
    m_restoreText->setPlainText(lines + m_restoreText->toPlainText());
}

// Makes one attempt in the life of the window. The flag is set before anything can fail, so a
// missing or failing launcher is logged once and not tried again at a later close.
void UpdaterWindow::StartLauncher()
{
    if (m_launcherStarted)
        return;
    m_launcherStarted = true;
    // The name is joined on without a separator, so programFolder has to end in a slash:
    // "/opt/app/" gives "/opt/app/suitelaunch".
    const QString launcher = m_context.programFolder + QStringLiteral("suitelaunch");
    if (!QFileInfo(launcher).isExecutable()) {
        Zelk::Utils::Log("UpdaterWindow: no launcher %s to start", qPrintable(launcher));
        return;
    }
    int processId = 0;
    if (!Zelk::Utils::StartProcess(launcher.toStdString(), &processId, {}, false))
        Zelk::Utils::Log("UpdaterWindow: the launcher %s did not start", qPrintable(launcher));
}

// Reached from the Close button through close() as well as from the window's frame, so both ways
// start the launcher. The event is accepted in any case: a launcher that does not start never
// keeps the window open.
void UpdaterWindow::closeEvent(QCloseEvent* event)
{
    showMinimized();
    StartLauncher();
    event->accept();
}

} // namespace Suite
