/*
 * Builds the launcher's pages and buttons, fills them from the settings file and the login switch,
 * and turns clicks into page changes, archive work or the start of the updater. The constructor
 * makes the controls first, then opens the guide, applies the language and sets the folders, as
 * these later steps write into controls made before. Captions come from LauncherTexts through
 * ApplyLanguage, which runs again after a flag is chosen or an archive action ends. The text
 * fields hold the working state: OnArchiveAction saves the archive and redistributable folders,
 * while the two conversion folders are not saved. A changed conversion folder reruns
 * CheckArchiveFolders, which decides whether the convert button is enabled.
 */
#include "programs/suite/LauncherWindow.h"

#include "programs/older/FileVersion.h"
#include "programs/older/HelpViewer.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/LanguageTable.h"
#include "programs/older/LoginSwitch.h"
#include "programs/older/SettingsFolder.h"
#include "programs/suite/ArchiveMaintenance.h"
#include "programs/suite/CommonCode.h"
#include "programs/suite/GuideBrowser.h"
#include "programs/suite/PageButtons.h"
#include "programs/suite/ConfigurationsWindow.h"
#include "programs/suite/LanguageFlag.h"
#include "programs/suite/ProgressStrip.h"
#include "programs/suite/UpdateOptions.h"
#include "programs/suite/UpdaterDownloadWindow.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/HelpWindow.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/PackagedInstall.h"
#include "zelk/utils/ProcessUtils.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace Suite {

namespace {

// File names inside the help folder of the current language. The name is the same for each
// language; only the folder that HelpViewer::Folder returns depends on the language code.
const QString kUpdateTopic = QStringLiteral("2020_Aggiornamento.htm");
const QString kGuideTopic = QStringLiteral("2010_GuidaUtilityManager.htm");

// Makes a read-only, frameless text box that looks like a paragraph on the page. It is a
// QPlainTextEdit and not a label, so a text taller than the height limit scrolls instead of
// stretching the page. The page owns it as its parent, and ApplyLanguage fills it.
QPlainTextEdit* Note(QWidget* page)
{
    auto* note = new QPlainTextEdit(page);
    note->setReadOnly(true);
    note->setFrameShape(QFrame::NoFrame);
    note->setMaximumHeight(70);
    return note;
}

// The status colours CheckArchiveFolders uses: green for a folder that passes the check, red for
// one that does not.
QColor Green() { return QColor(0x00, 0xC0, 0x00); }
QColor Red() { return QColor(0xC0, 0x00, 0x00); }

} // namespace

// The order of the steps matters: the build methods create the controls, and the calls after them
// use those pointers without a null test.
LauncherWindow::LauncherWindow(const LauncherContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_options(std::make_unique<UpdateOptions>(context.programFolder))
{
    // The lambda reads the language when a help key is pressed, not now, so help opens in the
    // language chosen last.
    Zelk::Utils::HelpWindow::AddHelpKeys(this, [this] {
        Older::HelpViewer::Show(Older::HelpViewer::Folder(m_context.programFolder, m_context.language), kGuideTopic, this);
    });
    setObjectName(QStringLiteral("frmUtilitymanager"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    resize(720, 454);
    const QString version = Older::FileVersion::ReleaseText(QCoreApplication::applicationFilePath());
    // The release part is left out as a whole when the executable yields no version, so the title
    // does not end in a dangling "Rel.".
    setWindowTitle(QStringLiteral("Corvane: Suitelaunch") + (version.isEmpty() ? QString() : QStringLiteral(" - Rel. ") + version));

    // Create returns the widget for the button column, and the same widget is handed to Add with
    // the finished pages. UpdatePage has no entry among the pages, because its button's action
    // shows a topic on the help page.
    QWidget* column = m_pages.Create(this, 165);
    BuildButtons(column);
    m_pages.Add({
        { HelpPage, BuildHelpPage() },
        { ArchivePage, BuildArchivePage() },
        { OptionsPage, BuildOptionsPage() },
        { ConversionPage, BuildConversionPage() },
        },
        column);

    // Goes through the same path as a click on the help button, so the start also makes the
    // program folder the working directory and loads the guide.
    OnButton(HelpPage);
    ApplyLanguage();
    // An empty or non-numeric switch converts to 0 and leaves the box clear; any other number,
    // such as "1", checks it.
    m_login->setChecked(ReadLoginSwitch().toInt() != 0);
    // The installation's switch holds it on: the box shows that and cannot clear it.
    if (Older::LoginSwitch::IsEnforced()) {
        m_login->setChecked(true);
        m_login->setEnabled(false);
    }
    // Listens to clicked and not to toggled: clicked comes from the user and is not emitted by
    // setChecked. Setting the box from code therefore does not write the switch back.
    connect(m_login, &QCheckBox::clicked, this, [](bool checked) { WriteLoginSwitch(checked ? QStringLiteral("1") : QStringLiteral("0")); });
    // Setting the conversion fields below emits textChanged and so runs CheckArchiveFolders, even
    // though the fields are still disabled. The first such run may see an old folder that is still
    // empty; setting the old folder next brings the result up to date.
    m_archiveFolder->setText(UserArchiveFolder());
    // The old archives go into the user's archive: the program folder is the system's once installed.
    m_newFolder->setText(UserArchiveFolder());
    m_oldFolder->setText(DefaultOldArchiveFolder(m_context.settingsFile));
    m_redistFolder->setText(CommonCode::IniRead(QStringLiteral("Opzioni"), QStringLiteral("RedistFolder"), m_context.settingsFile, false));
}

// Defined here because the unique_ptr to UpdateOptions needs the complete type to delete it, and
// the header only declares that class. Moving the default into the header would break files that
// do not include UpdateOptions.h.
LauncherWindow::~LauncherWindow() = default;

// Takes the language from m_context on each call, so a text asked for after a change of language
// is already in the new one.
QString LauncherWindow::Text(LauncherText text) const { return LauncherTexts::Get(text, m_context.language); }

QString LauncherWindow::ArchiveFolder() const { return m_archiveFolder->text(); }

void LauncherWindow::SetArchiveFolder(const QString& folder) { m_archiveFolder->setText(folder); }

QString LauncherWindow::ReadLoginSwitch() { return Older::LoginSwitch::Read(); }

bool LauncherWindow::WriteLoginSwitch(const QString& value) { return Older::LoginSwitch::Write(value); }

// Reads the settings file afresh and not the archive field, so the conversion page's predefined
// button returns to the saved archive.
QString LauncherWindow::UserArchiveFolder() const
{
    // An empty key means the folder Byx uses on it; the launcher shows and works on that one.
    const QString archive = CommonCode::IniRead(QStringLiteral("Archivi"), QStringLiteral("PathArchivi"), m_context.settingsFile, false);
    return archive.isEmpty() ? Older::SettingsFolder::DefaultArchiveFolder() : archive;
}

// Makes sure there is exactly one added separator before the suite's folder name. A setting of
// "/srv/apps" gives "/srv/apps/Corvane Applications 2006", "/srv/apps/" gives the same, and an
// empty setting gives "/opt/Corvane Applications 2006". The folder's existence is not tested here;
// CheckArchiveFolders reports on it.
QString LauncherWindow::DefaultOldArchiveFolder(const QString& settingsFile)
{
    QString programFiles = CommonCode::IniRead(QStringLiteral("Opzioni"), QStringLiteral("CartellaProgrammi"), settingsFile, true);
    if (programFiles.isEmpty())
        programFiles = QStringLiteral("/opt/");
    if (!programFiles.endsWith(QLatin1Char('/')))
        programFiles += QLatin1Char('/');
    return programFiles + QStringLiteral("Corvane Applications 2006");
}

// Fills m_buttons, keyed by page number or kCloseButton. ApplyLanguage looks its captions up by
// the same keys, so a button removed here must also leave the caption list there.
void LauncherWindow::BuildButtons(QWidget* column)
{
    m_buttons = MakePageButtons(column, {
        { UpdatePage, "cmdUpdate", "ProgramUpdate" },
        { ArchivePage, "cmdArchive", "Archives" },
        { ConversionPage, "cmdConversion", "OldArchives" },
        { OptionsPage, "cmdOptions", "Options" },
        { HelpPage, "cmdHelp", "Help" },
        { kCloseButton, "cmdClose", "Exit" },
    });
    // One slot serves the whole column; the number the signal carries selects the branch in
    // OnButton.
    for (Older::IconToolButton* button : m_buttons)
        connect(button, &Older::IconToolButton::ClickSignal, this, &LauncherWindow::OnButton);
    // The update is reached from the links of the help pages only.
    m_buttons.value(UpdatePage)->setEnabled(false);
    // The cast is unchecked and relies on PageStack giving the column a QVBoxLayout. The stretch
    // comes last so that the buttons stay together at the top.
    static_cast<QVBoxLayout*>(column->layout())->addStretch(1);
}

// Makes a label without words and registers it with m_texts under its key. ApplyLanguage supplies
// the words, so a label made here follows a change of language without further code.
QLabel* LauncherWindow::Label(LauncherText text, QWidget* page, int pointSize, bool bold)
{
    auto* label = new QLabel(page);
    label->setFont(QFont(QStringLiteral("Verdana"), pointSize, bold ? QFont::Bold : QFont::Normal));
    label->setWordWrap(true);
    m_texts.Add(label, text);
    return label;
}

// The button counterpart of Label. The name becomes the object name, which identifies the control
// in code and is not shown; connecting the click is left to the caller.
QPushButton* LauncherWindow::Button(const char* name, LauncherText text, QWidget* page)
{
    auto* button = new QPushButton(page);
    button->setObjectName(QString::fromLatin1(name));
    m_texts.Add(button, text);
    return button;
}

// Makes the browser that shows both the guide and the update topic.
QWidget* LauncherWindow::BuildHelpPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    m_browser = new GuideBrowser(Zelk::Utils::PackagedInstall::In(m_context.programFolder), page);
    m_browser->setObjectName(QStringLiteral("WebBrowser"));
    // Every link is looked at first: two of them ask for the update hand-over.
    m_browser->setOpenLinks(false);
    // With link opening off, QTextBrowser only reports a click. OnLink must load the target
    // itself, or the click has no effect.
    connect(m_browser, &QTextBrowser::anchorClicked, this, &LauncherWindow::OnLink);
    layout->addWidget(m_browser);
    return page;
}

// Builds the archive page. The numbers passed to OnArchiveAction at the end must match the cases
// of its switch; 4 belongs to the options page.
QWidget* LauncherWindow::BuildArchivePage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Label(LauncherText::ArchiveManagement, page, 18, true));
    layout->addWidget(Label(LauncherText::ArchiveFolders, page, 8, true));
    m_archiveNote = Note(page);
    m_archiveNote->setObjectName(QStringLiteral("txtNote0"));
    layout->addWidget(m_archiveNote);
    m_archiveFolder = new QLineEdit(page);
    m_archiveFolder->setObjectName(QStringLiteral("txtPathArchivi"));
    // Read-only, so the folder changes through the buttons or SetArchiveFolder and not by typing.
    m_archiveFolder->setReadOnly(true);
    m_archiveFolder->setFrame(false);
    layout->addWidget(m_archiveFolder);
    auto* folderButtons = new QHBoxLayout;
    QPushButton* choose = Button("cmdAction0", LauncherText::DefineFolder, page);
    QPushButton* predefined = Button("cmdAction1", LauncherText::PredefinedSetup, page);
    folderButtons->addWidget(choose);
    folderButtons->addWidget(predefined);
    folderButtons->addStretch(1);
    layout->addLayout(folderButtons);
    auto* configurations = new QLabel(QStringLiteral("Gestione delle configurazioni multiple"), page);
    configurations->setFont(QFont(QStringLiteral("Verdana"), 8, QFont::Bold));
    layout->addWidget(configurations);
    m_configurationNote = Note(page);
    m_configurationNote->setObjectName(QStringLiteral("txtNote1"));
    layout->addWidget(m_configurationNote);
    QPushButton* multiple = Button("cmdAction2", LauncherText::MultipleConfigurations, page);
    auto* multipleRow = new QHBoxLayout;
    multipleRow->addWidget(multiple);
    multipleRow->addStretch(1);
    layout->addLayout(multipleRow);
    layout->addWidget(Label(LauncherText::CompactAndRestoreDatabase, page, 8, true));
    QPushButton* compact = Button("cmdAction3", LauncherText::CompactDatabase, page);
    auto* compactRow = new QHBoxLayout;
    compactRow->addWidget(compact);
    compactRow->addStretch(1);
    layout->addLayout(compactRow);
    layout->addStretch(1);
    connect(choose, &QPushButton::clicked, this, [this] { OnArchiveAction(0); });
    connect(predefined, &QPushButton::clicked, this, [this] { OnArchiveAction(1); });
    connect(multiple, &QPushButton::clicked, this, [this] { OnArchiveAction(2); });
    connect(compact, &QPushButton::clicked, this, [this] { OnArchiveAction(3); });
    return page;
}

// Builds the options page: the two language flags, the login box and the redistributable folder.
// The login box is saved by its own click handler, the folder by OnArchiveAction.
QWidget* LauncherWindow::BuildOptionsPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Label(LauncherText::Options, page, 18, true));
    layout->addWidget(Label(LauncherText::LanguageSelection, page, 8, true));
    auto* flags = new QHBoxLayout;
    const QSize flagSize(48, 24);
    // The loop index is the language number: 0 is Italian and 1 is English. It picks the flag's
    // picture and tooltip and is what ChooseFlag passes on.
    for (int i = 0; i < 2; ++i) {
        auto* flag = new QPushButton(page);
        flag->setObjectName(QStringLiteral("imgFlags%1").arg(i));
        flag->setIcon(LanguageFlag(i, flagSize));
        flag->setIconSize(flagSize);
        flag->setToolTip(i == 0 ? QStringLiteral("Italiano") : QStringLiteral("English"));
        flag->setFlat(true);
        flag->setCursor(Qt::PointingHandCursor);
        // Leaves a margin around the picture: a 48 by 24 flag sits in a button of 56 by 32.
        flag->setFixedSize(flagSize + QSize(8, 8));
        // The index is captured by value, since the loop variable is gone by the time the button
        // is clicked.
        connect(flag, &QPushButton::clicked, this, [this, i] { ChooseFlag(i); });
        flags->addWidget(flag);
    }
    flags->addStretch(1);
    layout->addLayout(flags);
    layout->addWidget(Label(LauncherText::SecurityActivation, page, 8, true));
    m_login = new QCheckBox(page);
    m_login->setObjectName(QStringLiteral("chkSicurezza"));
    // Right-to-left layout puts the box after its text.
    m_login->setLayoutDirection(Qt::RightToLeft);
    auto* loginRow = new QHBoxLayout;
    loginRow->addWidget(m_login);
    loginRow->addStretch(1);
    layout->addLayout(loginRow);
    // The folder of the redistributable files is no road for a packaged copy: the package manager
    // updates it.
    auto* redist = new QWidget(page);
    redist->setObjectName(QStringLiteral("picRedistFolder"));
    auto* redistLayout = new QVBoxLayout(redist);
    redistLayout->setContentsMargins(0, 0, 0, 0);
    redistLayout->addWidget(Label(LauncherText::RedistributableLocation, redist, 8, true));
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(Label(LauncherText::Path, redist, 8, false));
    m_redistFolder = new QLineEdit(redist);
    m_redistFolder->setObjectName(QStringLiteral("txtRedistFolder"));
    folderRow->addWidget(m_redistFolder, 1);
    QPushButton* choose = Button("cmdAction4", LauncherText::DefineFolder, redist);
    folderRow->addWidget(choose);
    redistLayout->addLayout(folderRow);
    // The block is hidden and not left out, because the constructor and OnArchiveAction use
    // m_redistFolder in either kind of installation.
    redist->setVisible(!Zelk::Utils::PackagedInstall::In(m_context.programFolder));
    layout->addWidget(redist);
    layout->addStretch(1);
    connect(choose, &QPushButton::clicked, this, [this] { OnArchiveAction(4); });
    return page;
}

// Builds the conversion page in its locked state. UnlockConversion opens it and
// CheckArchiveFolders follows the two folder fields from then on, as it does while they are
// locked.
QWidget* LauncherWindow::BuildConversionPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Label(LauncherText::ImportOldArchives, page, 18, true));
    QPushButton* unlock = Button("cmdConvert5", LauncherText::ConvertAnArchive, page);
    auto* unlockRow = new QHBoxLayout;
    unlockRow->addWidget(unlock);
    unlockRow->addStretch(1);
    layout->addLayout(unlockRow);
    // Builds one folder row with its status label. The field and the status are references to
    // member pointers, so the call fills m_oldFolder and m_oldStatus, or the new pair. The two
    // buttons are returned for connecting and also kept in m_conversionButtons, so that
    // UnlockConversion can enable them together.
    auto folderBlock = [&](LauncherText label, QLineEdit*& field, const char* fieldName, const char* predefinedName,
                           const char* chooseName, QLabel*& status) {
        layout->addWidget(Label(label, page, 8, true));
        auto* row = new QHBoxLayout;
        field = new QLineEdit(page);
        field->setObjectName(QString::fromLatin1(fieldName));
        field->setEnabled(false);
        row->addWidget(field, 1);
        QPushButton* predefined = Button(predefinedName, LauncherText::PredefinedPosition, page);
        QPushButton* choose = Button(chooseName, LauncherText::SelectFolder, page);
        predefined->setEnabled(false);
        choose->setEnabled(false);
        m_conversionButtons << predefined << choose;
        row->addWidget(predefined);
        row->addWidget(choose);
        layout->addLayout(row);
        status = new QLabel(page);
        status->setObjectName(QString::fromLatin1(fieldName) + QStringLiteral("Status"));
        layout->addWidget(status);
        // CheckArchiveFolders uses both fields, both status labels, the report and the convert
        // button. No text may be set in a field before the whole page is built, or the slot would
        // meet a null pointer.
        connect(field, &QLineEdit::textChanged, this, &LauncherWindow::CheckArchiveFolders);
        return std::make_pair(predefined, choose);
    };
    const auto [oldPredefined, oldChoose] = folderBlock(LauncherText::OldArchivesFolder, m_oldFolder, "txtArchiviVecchi", "cmdConvert1", "cmdConvert2", m_oldStatus);
    const auto [newPredefined, newChoose] = folderBlock(LauncherText::NewArchivesFolder, m_newFolder, "txtArchiviNuovi", "cmdConvert3", "cmdConvert4", m_newStatus);
    auto* convertRow = new QHBoxLayout;
    convertRow->addWidget(Label(LauncherText::StartArchiveConversion, page, 8, false));
    m_convert = Button("cmdConvert0", LauncherText::Convert, page);
    // Two separate gates guard the conversion: UnlockConversion makes the button visible, and
    // CheckArchiveFolders enables it when both folders are right. A click needs both.
    m_convert->setVisible(false);
    m_convert->setEnabled(false);
    convertRow->addWidget(m_convert);
    convertRow->addStretch(1);
    layout->addLayout(convertRow);
    m_progress = new ProgressStrip(page);
    m_progress->hide();
    layout->addWidget(m_progress);
    m_report = new QPlainTextEdit(page);
    m_report->setObjectName(QStringLiteral("txtReport"));
    m_report->setReadOnly(true);
    layout->addWidget(m_report, 1);

    connect(unlock, &QPushButton::clicked, this, &LauncherWindow::UnlockConversion);
    // Opens the dialog at the folder now in the field and stores the choice with forward slashes.
    // Setting the text also triggers the folder check when the text changes.
    auto chooseInto = [](QLineEdit* field) {
        const QString chosen = Zelk::Components::UserDialogs::Current().GetExistingDirectory(nullptr, QString(), field->text());
        field->setText(QDir::fromNativeSeparators(chosen));
    };
    connect(oldPredefined, &QPushButton::clicked, this, [this] { m_oldFolder->setText(DefaultOldArchiveFolder(m_context.settingsFile)); });
    connect(oldChoose, &QPushButton::clicked, this, [this, chooseInto] { chooseInto(m_oldFolder); });
    connect(newPredefined, &QPushButton::clicked, this, [this] { m_newFolder->setText(UserArchiveFolder()); });
    connect(newChoose, &QPushButton::clicked, this, [this, chooseInto] { chooseInto(m_newFolder); });
    connect(m_convert, &QPushButton::clicked, this, &LauncherWindow::ConvertOldArchives);
    return page;
}

// Puts the words of the current language on the buttons, labels, notes and login box. It can run
// before any folder has been set: the status label is then still empty and the folder check is
// skipped. It does not reload the help topic on show, which changes language the next time
// ShowHelpTopic runs.
void LauncherWindow::ApplyLanguage()
{
    // The standard buttons of the question boxes follow it.
    Older::LanguageTable::SetCode(m_context.language);
    const std::pair<int, LauncherText> captions[] = {
        { UpdatePage, LauncherText::ProgramUpdate },
        { ArchivePage, LauncherText::ArchiveManagement },
        { OptionsPage, LauncherText::Options },
        { ConversionPage, LauncherText::ImportOldArchives },
        { HelpPage, LauncherText::Help },
        { kCloseButton, LauncherText::CloseUtilityManager },
    };
    // QMap::value returns a null pointer for an unknown key, so each index in the list must have
    // been made by BuildButtons.
    for (const auto& [index, text] : captions)
        m_buttons.value(index)->SetCaption(Text(text));
    // Covers the controls registered by Label and Button; the notes and the login box are not
    // registered and get their texts one by one below.
    m_texts.Apply([this](LauncherText text) { return Text(text); });
    m_archiveNote->setPlainText(Text(LauncherText::ArchivePositionNote));
    m_configurationNote->setPlainText(Text(LauncherText::MultipleConfigurationsNote));
    m_login->setText(Text(LauncherText::EnableLoginForm));
    // The conversion page's check, made whenever a folder is set, locked page or not, is said
    // again in the new language.
    if (m_oldStatus && !m_oldStatus->text().isEmpty())
        CheckArchiveFolders();
}

int LauncherWindow::CurrentPage() const { return m_pages.Current(this); }

void LauncherWindow::ShowPage(int index) { m_pages.Show(index); }

// Brings the help page to the front and loads the topic from the folder of the current language.
// If Navigate returns false, a short page names the file that was looked for.
void LauncherWindow::ShowHelpTopic(const QString& topic)
{
    ShowPage(HelpPage);
    const QString folder = Older::HelpViewer::Folder(m_context.programFolder, m_context.language);
    if (Older::HelpViewer::Navigate(m_browser, folder, topic))
        return;
    // The path is escaped so that a character such as & or < in a folder name appears as text and
    // is not read as markup.
    m_browser->setHtml(QStringLiteral("<h3>The help page cannot be shown</h3><p>%1 does not exist.</p>")
                           .arg(QDir::toNativeSeparators(folder + QLatin1Char('/') + topic).toHtmlEscaped()));
}

// Acts on a button number from the column; the constructor also calls it to open the first page.
void LauncherWindow::OnButton(int index)
{
    // Sets the working directory of the whole process, so relative paths used afterwards start
    // from the program folder.
    QDir::setCurrent(m_context.programFolder);
    switch (index) {
    case UpdatePage:
        ShowHelpTopic(kUpdateTopic);
        break;
    case ArchivePage:
    case OptionsPage:
    case ConversionPage:
        ShowPage(index);
        break;
    case HelpPage:
        ShowHelpTopic(kGuideTopic);
        break;
    case kCloseButton:
        showMinimized();
        close();
        break;
    default:
        ShowPage(-1);
        break;
    }
}

// Decides what a click in the help browser does. The two hand-over markers are looked for anywhere
// in the address and in any case, and before the ordinary links: otherwise a relative link holding
// one would simply be opened as a page.
void LauncherWindow::OnLink(const QUrl& url)
{
    const QString address = url.toString();
    if (address.contains(QLatin1String("action.file.ridistribuibili"), Qt::CaseInsensitive)) {
        HandOver(QString::fromLatin1(UpdaterDownloadWindow::kFromRedistributables));
        return;
    }
    if (address.contains(QLatin1String("01TestConnessioneOK"), Qt::CaseInsensitive)) {
        HandOver(QString::fromLatin1(UpdaterDownloadWindow::kFromWeb));
        return;
    }
    if (url.isRelative() || url.isLocalFile())
        m_browser->setSource(m_browser->source().resolved(url));
    else
        Zelk::Utils::Log("LauncherWindow: the address %s is not followed", qPrintable(address));
}

// Starts the updater and closes the launcher. The source tells the download window which of the
// two links was clicked; a packaged copy does not use it.
void LauncherWindow::HandOver(const QString& source)
{
    // The updater of a packaged copy is the package manager's file: it is started as it is.
    if (!Zelk::Utils::PackagedInstall::In(m_context.programFolder)) {
        // The download window lives only in this block and is gone before the updater is started.
        UpdaterDownloadWindow download(m_context.programFolder, *m_options, this);
        download.Start(source);
    }
    // The name is appended without a separator, so the program folder must end in a slash:
    // "/opt/suite/" gives "/opt/suite/suiteupdate".
    const QString updater = m_context.programFolder + QStringLiteral("suiteupdate");
    int processId = 0;
    // The file test comes first, so no start is attempted for a file that is missing or not
    // executable. Either failure shows the path and leaves the window open.
    if (!QFileInfo(updater).isExecutable() || !Zelk::Utils::StartProcess(updater.toStdString(), &processId, {}, false)) {
        Zelk::Components::UserDialogs::Current().ShowCritical(this, windowTitle(),
            Text(LauncherText::UpdaterNotStarted).arg(QDir::toNativeSeparators(updater)));
        return;
    }
    // Closes only after a successful start, so the user is not left with neither program.
    close();
}

// Runs a numbered action of the archive or options page. Whatever the action, even a declined
// compaction, the code after the switch saves both folders and applies the captions again.
void LauncherWindow::OnArchiveAction(int action)
{
    auto& dialogs = Zelk::Components::UserDialogs::Current();
    switch (action) {
    case 0:
        m_archiveFolder->setText(CommonCode::GetFolder(m_archiveFolder->text(), this));
        break;
    case 1:
        m_archiveFolder->setText(m_context.programFolder);
        break;
    case 2:
        // The configurations window gets a reader and a writer for the archive folder, so it can
        // work on the field without knowing this class.
        ConfigurationsWindow::Display(m_context.settingsFile, m_context.language,
            { [this] { return ArchiveFolder(); }, [this](const QString& folder) { SetArchiveFolder(folder); } }, this);
        break;
    case 3:
        if (dialogs.AskYesNo(this, windowTitle(), Text(LauncherText::CompactQuestion))) {
            QString error;
            // Works on the folder in the field, which OnArchiveAction has not yet written to the
            // settings file at this point. On failure the error text is placed inside the message,
            // before the closing full stop.
            if (ArchiveMaintenance::Compact(m_archiveFolder->text(), error))
                dialogs.ShowInformation(this, QStringLiteral("Suitelaunch"), Text(LauncherText::CompactDone));
            else
                dialogs.ShowCritical(this, QStringLiteral("Service"), Text(LauncherText::CompactFailed) + error + QLatin1Char('.'));
        }
        break;
    case 4:
        m_redistFolder->setText(CommonCode::GetFolder(m_redistFolder->text(), this));
        break;
    default:
        break;
    }
    // Both keys are written from the fields on each action, so a path typed into the
    // redistributable field is saved by any of them.
    CommonCode::IniWrite(QStringLiteral("Opzioni"), QStringLiteral("RedistFolder"), m_redistFolder->text(), m_context.settingsFile);
    // The default folder stays an empty key, so Byx and the launcher keep following it together.
    const QString archive = ArchiveFolder() == Older::SettingsFolder::DefaultArchiveFolder() ? QString() : ArchiveFolder();
    CommonCode::IniWrite(QStringLiteral("Archivi"), QStringLiteral("PathArchivi"), archive, m_context.settingsFile);
    ApplyLanguage();
}

// Changes the language through m_context, from which Text and the help methods read it. A failed
// write to the settings file is logged without a message to the user, and the captions are applied
// all the same.
void LauncherWindow::ChooseFlag(int language)
{
    if (!LauncherStartup::SetLanguage(language, m_context))
        Zelk::Utils::Log("LauncherWindow: the language cannot be written to %s", qPrintable(m_context.settingsFile));
    ApplyLanguage();
}

// Opens the conversion page after a question. Nothing locks the page again, so it stays open for
// as long as the window exists.
void LauncherWindow::UnlockConversion()
{
    // The question asks whether to stop: No goes on.
    if (Zelk::Components::UserDialogs::Current().AskYesNo(this, QStringLiteral("Suitelaunch"), Text(LauncherText::ImportQuestion)))
        return;
    m_convert->setVisible(true);
    m_oldFolder->setEnabled(true);
    m_newFolder->setEnabled(true);
    for (QPushButton* button : qAsConst(m_conversionButtons))
        button->setEnabled(true);
    // The files may have changed on disk since the fields were last set, so the folders are
    // checked again before the button can be used.
    CheckArchiveFolders();
}

// Checks both folders, shows a coloured verdict beside each and lists what is missing in the
// report. With only the old folder wrong, the report holds that folder's title and its missing
// items; with both right it is emptied. It only reads the fields and changes neither, so it does
// not trigger itself.
void LauncherWindow::CheckArchiveFolders()
{
    const ArchiveMaintenance::FolderCheck check = ArchiveMaintenance::CheckFolders(m_oldFolder->text(), m_newFolder->text());
    QString report;
    auto show = [this](QLabel* status, bool right) {
        status->setText(Text(right ? LauncherText::ArchivePositionRight : LauncherText::ArchivePositionWrong));
        QPalette palette = status->palette();
        palette.setColor(QPalette::WindowText, right ? Green() : Red());
        status->setPalette(palette);
    };
    show(m_oldStatus, check.oldFolderRight);
    if (!check.oldFolderRight)
        report += Text(LauncherText::OldArchivesFolder) + QStringLiteral("\r\n") + check.oldMissing + QStringLiteral("\r\n");
    show(m_newStatus, check.newFolderRight);
    if (!check.newFolderRight)
        report += Text(LauncherText::NewArchivesFolder) + QStringLiteral("\r\n") + check.newMissing + QStringLiteral("\r\n");
    m_report->setPlainText(report);
    // One wrong folder is enough to disable the button; ConvertOldArchives relies on this and does
    // not check the folders again.
    m_convert->setEnabled(check.oldFolderRight && check.newFolderRight);
}

// Asks for confirmation, converts the old archive into the new folder and reports the outcome.
void LauncherWindow::ConvertOldArchives()
{
    auto& dialogs = Zelk::Components::UserDialogs::Current();
    // The question is put together from two texts: in English "Any data in the destination folder
    // will be overwritten", a line break, then "Confirm?". Anything but Yes leaves the folders
    // untouched.
    if (!dialogs.AskYesNo(this, windowTitle(), Text(LauncherText::DataOverwritten) + QLatin1Char('\r') + Text(LauncherText::Confirm) + QLatin1Char('?')))
        return;
    QString error;
    // The strip may still show the end of an earlier conversion, so it is set to zero before it
    // appears.
    m_progress->SetFifths(0);
    m_progress->show();
    // Convert reports its progress through the callback as a number of fifths and returns when it
    // has finished; the error text is used only if it returns false.
    const bool converted = ArchiveMaintenance::Convert(m_oldFolder->text(), m_newFolder->text(), error,
        [this](int fifths) { m_progress->SetFifths(fifths); });
    // The strip stays as the conversion left it.
    if (converted)
        dialogs.ShowInformation(this, windowTitle(), Text(LauncherText::ConversionDone));
    else
        dialogs.ShowCritical(this, windowTitle(), Text(LauncherText::ConversionFailed) + error);
    // The conversion may have changed the contents of the folders, after failure as well as
    // success, so the verdicts, the report and the button are brought up to date.
    CheckArchiveFolders();
}

} // namespace Suite
