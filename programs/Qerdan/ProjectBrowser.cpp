/*
 * Shows the project folders as a tree with a preview beside it, and turns clicks into a loaded,
 * new or deleted project. A click on a node changes the shared project at once; opening a project
 * file then only asks the host, through the showForm callback, for the drawing page. The project
 * buttons follow the last click, and refilling the tree disables them until a node is clicked
 * again. In new-project mode the tree lists folders only, and opening one takes in the project
 * handed over through the temporary folder.
 */
#include "programs/Qerdan/ProjectBrowser.h"

#include "programs/Qerdan/Progetto.h"
#include "programs/Qerdan/QerdanDataFiles.h"
#include "programs/Qerdan/QerdanMainWindow.h"
#include "programs/Qerdan/QerdanPopUp.h"
#include "programs/Qerdan/UTool.h"
#include "programs/older/DesktopOpen.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/PictureSurface.h"
#include "zelk/components/tabframe/UserDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QStyle>
#include <QTreeWidget>

#include <cstdio>

namespace Qerdan {

namespace {

const QString kTitle = QStringLiteral("Qerdan");
const QString kSuffix = QStringLiteral(".qerdan");
constexpr int kStripHeight = 44;
constexpr int kTreeWidth = 225;
constexpr int kButtonHeight = 28;
constexpr int kGap = 2;
// Tree nodes carry their data in item roles. Qt::UserRole holds the path: the folder itself, or
// for a project its file without the extension. These two tell a folder from a file and mark a
// file that cannot be opened.
constexpr int kFolderRole = Qt::UserRole + 1;
constexpr int kBrokenRole = Qt::UserRole + 2;
const QString kBrokenMark = QStringLiteral(" (cannot be opened)");

} // namespace

ProjectBrowser::ProjectBrowser(Progetto& project, QWidget* parent)
    : QWidget(parent)
    , m_project(project)
    , m_handOverFolder(QDir::tempPath())
{
    setObjectName(QStringLiteral("frmLoad"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(168, 195, 224));
    setPalette(palette);

    m_strip = new QWidget(this);
    m_strip->setObjectName(QStringLiteral("picMenuSuperiore"));
    m_strip->setAutoFillBackground(true);
    QPalette white = m_strip->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_strip->setPalette(white);
    // The key serves three ends: it names the widget, finds the button again in Tool, and selects
    // the action in ToolClicked. A key changed here must change there too.
    struct Spec {
        int index;
        const char* caption;
        const char* key;
        int width;
    };
    static const Spec strip[] = { { 5, "Close program", "chiudi", 100 }, { 0, "Project properties", "project_property", 120 },
        { 12, "Save project", "project_save", 100 }, { 1, "Open project", "project_open", 100 },
        { 2, "New project", "project_new", 100 }, { 4, "Default calculator", "calc", 120 },
        { 3, "Delete project", "project_delete", 110 }, { 6, "Program config", "config", 110 },
        { 98, "Info", "info", 60 }, { 99, "Help", "guida", 60 } };
    // The buttons are laid out left to right with 2 pixels between them: the first stands at 2 and
    // is 100 wide, so the second starts at 104. Arrange later moves the last two to the right
    // edge.
    int x = 2;
    for (const Spec& spec : strip) {
        const QString key = QString::fromLatin1(spec.key);
        Older::IconToolButton* tool = MakeUTool(spec.index, key, QString::fromLatin1(spec.caption), m_strip);
        tool->setObjectName(key);
        tool->setGeometry(x, 4, spec.width, kStripHeight - 8);
        x += spec.width + 2;
        // The key is captured by value, because the loop's string is gone by the time the button
        // is clicked.
        connect(tool, &Older::IconToolButton::ClickSignal, this, [this, key] { ToolClicked(key); });
        m_tools << tool;
    }
    // The width of 0 is not used: Arrange gives these two buttons their whole geometry at the foot
    // of the tree.
    for (const Spec& spec : { Spec { 7, "New folder", "new_folder", 0 }, Spec { 100, "Folder explorer", "open_folder", 0 } }) {
        const QString key = QString::fromLatin1(spec.key);
        Older::IconToolButton* tool = MakeUTool(spec.index, key, QString::fromLatin1(spec.caption), this);
        tool->setObjectName(key);
        connect(tool, &Older::IconToolButton::ClickSignal, this, [this, key] { ToolClicked(key); });
        m_tools << tool;
    }

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("treev"));
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { NodeClicked(node); });
    // Qt reports the first click of a double click as itemClicked, so NodeClicked has already
    // loaded the project, or reset it for a folder, when Open runs.
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] { Open(); });

    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("picMonitor"));
    m_preview->setAutoFillBackground(true);
    m_preview->setPalette(white);
    m_preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStato"));
    EnableProjectButtons(false);
    // EnableProjectButtons(false) has just switched this one on, but with no folder chosen yet
    // there is no place for a new project.
    Tool(QStringLiteral("project_new"))->setEnabled(false);
    resize(1000, 700);
}

Older::IconToolButton* ProjectBrowser::Tool(const QString& key) const { return FindUTool(m_tools, key); }

void ProjectBrowser::SetStatus(const QString& text) { m_status->setText(text); }

QString ProjectBrowser::Status() const { return m_status->text(); }

void ProjectBrowser::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Arrange();
}

// Places the children from the window's current size, with the tree and its two buttons on the
// left and the preview above the status line on the right. At a height of 700 the tree starts at
// 46 and is 592 high, ending at 638; the two buttons start at 640 and 670, and the last one ends
// at 698.
void ProjectBrowser::Arrange()
{
    const int w = width(), h = height(), m = kGap;
    m_strip->setGeometry(0, 0, w, kStripHeight);
    Older::IconToolButton* help = Tool(QStringLiteral("guida"));
    Older::IconToolButton* info = Tool(QStringLiteral("info"));
    // Help goes first, since Info is placed against its new left edge.
    help->move(w - help->width() - m, help->y());
    info->move(help->x() - m - info->width(), info->y());
    const int top = kStripHeight + m;
    const int treeHeight = std::max(0, h - top - (3 * m + 2 * kButtonHeight));
    m_tree->setGeometry(m, top, kTreeWidth, treeHeight);
    Tool(QStringLiteral("new_folder"))->setGeometry(m, h - 2 * (kButtonHeight + m), kTreeWidth, kButtonHeight);
    Tool(QStringLiteral("open_folder"))->setGeometry(m, h - kButtonHeight - m, kTreeWidth, kButtonHeight);
    const int left = m + kTreeWidth + m;
    // Keeps 22 pixels free below for the status line and its gap. The lower bound of 0 keeps a
    // very small window from giving a negative size.
    m_preview->setGeometry(left, top, std::max(0, w - left - m), std::max(0, h - top - m - 22));
    m_status->setGeometry(left, h - m - 20, std::max(0, w - left - m), 20);
    // The preview is scaled to its label, so it has to be made again after the label changes size.
    ShowPreview();
}

// The two states exclude each other: true is a loaded project, which can be edited, saved or
// deleted; false is a folder, or a file that cannot be opened, where only a new project can be
// started.
void ProjectBrowser::EnableProjectButtons(bool project)
{
    for (const char* key : { "project_property", "project_open", "project_save", "project_delete", "calc" })
        Tool(QString::fromLatin1(key))->setEnabled(project);
    Tool(QStringLiteral("project_new"))->setEnabled(!project);
}

// Rebuilds the tree from the data folder. The old nodes are deleted by the clear, so no pointer to
// one may be kept across this call. The project itself is not touched here.
void ProjectBrowser::Fill_Tree(bool foldersOnly)
{
    m_tree->clear();
    const QDir data(m_dataFolder);
    // Name order: the listing order of the file system is no order at all.
    for (const QFileInfo& folder : data.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        auto* node = new QTreeWidgetItem(m_tree, { folder.fileName() });
        node->setData(0, Qt::UserRole, folder.absoluteFilePath());
        node->setData(0, kFolderRole, true);
        node->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
        if (foldersOnly)
            continue;
        for (const QFileInfo& file : QDir(folder.absoluteFilePath()).entryInfoList(QDir::Files, QDir::Name)) {
            const QString name = file.fileName();
            // The suffix may be in either case; files with another ending, such as the ".bak"
            // backups, are left out.
            if (!name.endsWith(kSuffix, Qt::CaseInsensitive))
                continue;
            // For "case1.qerdan" the base is "case1", and the node's path becomes the folder's
            // path, a slash and "case1": the form without extension that pathProgetto takes.
            const QString base = name.left(name.size() - kSuffix.size());
            // A file that is no project shows as such before the user picks it.
            QString why;
            const bool broken = !QerdanDataFiles::IsProjectDatabase(file.absoluteFilePath(), why);
            auto* child = new QTreeWidgetItem(node, { broken ? base + kBrokenMark : base });
            child->setData(0, Qt::UserRole, folder.absoluteFilePath() + QLatin1Char('/') + base);
            child->setData(0, kFolderRole, false);
            child->setData(0, kBrokenRole, broken);
            child->setIcon(0, style()->standardIcon(broken ? QStyle::SP_MessageBoxWarning : QStyle::SP_FileIcon));
            if (broken) {
                child->setForeground(0, palette().brush(QPalette::Disabled, QPalette::Text));
                child->setToolTip(0, QStringLiteral("This file cannot be opened as a project: %1").arg(why));
            }
        }
    }
    // The new tree has no clicked node yet, so there is nothing these buttons could act on.
    // NodeClicked switches them back on.
    for (const char* key : { "project_property", "project_open", "project_new", "project_delete", "project_save", "calc" })
        Tool(QString::fromLatin1(key))->setEnabled(false);
    if (m_tree->topLevelItemCount() > 0)
        m_tree->topLevelItem(0)->setExpanded(true);
}

void ProjectBrowser::OpenNewProject()
{
    // The mode lasts until Open has taken over the handed-over project, not just until the next
    // click.
    startMode = kModeNewProject;
    Fill_Tree(true);
}

// Brings the shared project in line with the clicked node. A file that cannot be opened is tested
// first, because it is marked as no folder and would otherwise be loaded. For such a file or a
// folder the project is reset, so the one clicked before does not stay behind the new selection.
void ProjectBrowser::NodeClicked(QTreeWidgetItem* node)
{
    if (!node)
        return;
    if (node->data(0, kBrokenRole).toBool()) {
        m_project.NewProject();
        m_project.nome.clear();
        EnableProjectButtons(false);
        Zelk::Components::UserDialogs::Current().ShowWarning(this, kTitle, node->toolTip(0));
    } else if (!node->data(0, kFolderRole).toBool()) {
        // LoadProject takes no path of its own but reads pathProgetto, so this must be set before
        // the call.
        m_project.pathProgetto = node->data(0, Qt::UserRole).toString();
        m_project.cartellaProgetto = node->parent() ? node->parent()->data(0, Qt::UserRole).toString() : QString();
        QString error;
        const bool loaded = m_project.LoadProject(this, error);
        if (!loaded) {
            // It said why; from now on the tree shows it like any file that is no project.
            node->setData(0, kBrokenRole, true);
            node->setText(0, node->text(0) + kBrokenMark);
            node->setToolTip(0, QStringLiteral("This file cannot be opened as a project: %1").arg(error));
        }
        EnableProjectButtons(loaded);
    } else {
        m_project.NewProject();
        m_project.nome.clear();
        EnableProjectButtons(false);
    }
    ShowPreview();
}

// Draws the project on a surface of its own, at the picture's full size, and then fits the result
// to the label. It is only ever shrunk: a picture of 1538 by 1000 in a label of 769 by 630 becomes
// 769 by 500, while a smaller one keeps its size.
void ProjectBrowser::ShowPreview()
{
    if (m_project.picture.isNull()) {
        m_preview->clear();
        return;
    }
    Older::PictureSurface picture(m_project.picture.size());
    picture.SetBackdrop(m_project.picture);
    m_project.Draw(picture, DrawContext());
    const QSize room = m_preview->size();
    const QImage& shown = picture.Layer();
    m_preview->setPixmap(QPixmap::fromImage(shown.width() > room.width() || shown.height() > room.height()
            ? shown.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : shown));
}

void ProjectBrowser::Show(int form)
{
    // The callback may be unset; the request is then dropped.
    if (showForm)
        showForm(form);
}

// Serves the open and new buttons as well as the double click; the kind of the current node
// decides. It relies on NodeClicked having loaded a project file already, so for a file only the
// page changes.
void ProjectBrowser::Open()
{
    QTreeWidgetItem* node = m_tree->currentItem();
    if (m_tree->topLevelItemCount() == 0 || !node || node->data(0, kBrokenRole).toBool())
        return;
    if (!node->data(0, kFolderRole).toBool()) {
        Show(QerdanMainWindow::kPaint);
        return;
    }
    const QString folder = node->data(0, Qt::UserRole).toString();
    m_project.NewProject();
    // Set after the reset, so the new project keeps the chosen folder for its first save.
    m_project.cartellaProgetto = folder;
    if (startMode == kModeNewProject) {
        QString error;
        if (!m_project.NewProjectExternal(m_handOverFolder, error)) {
            // Nothing half made: the user learns why and may try again.
            m_project.NewProject();
            m_project.nome.clear();
            std::fprintf(stderr, "Qerdan: %s\n", qPrintable(error));
            Zelk::Components::UserDialogs::Current().ShowWarning(this, kTitle, error);
            return;
        }
        // Left only after success: following a failed hand-over the mode still stands, and opening
        // a folder tries the hand-over again.
        startMode = 0;
    }
    Show(QerdanMainWindow::kPaint);
}

void ProjectBrowser::DeleteProject()
{
    if (!Zelk::Components::UserDialogs::Current().AskYesNo(this, kTitle, QStringLiteral("Confirm projects deleting?")))
        return;
    const QString file = m_project.pathProgetto + kSuffix;
    // Its backup stays, so a deletion can still be undone by hand.
    if (!QFile::remove(file)) {
        const QString text = QStringLiteral("%1 cannot be deleted.").arg(file);
        std::fprintf(stderr, "Qerdan: %s\n", qPrintable(text));
        Zelk::Components::UserDialogs::Current().ShowWarning(this, kTitle, text);
        return;
    }
    m_project.NewProject();
    m_project.nome.clear();
    m_project.scalaImmagine = 0.f;
    m_preview->clear();
    Fill_Tree(false);
}

// Asks for a name and makes the folder in the data folder. The name is trimmed first, so " north "
// becomes "north" and one of blanks only ends here without a message.
void ProjectBrowser::NewFolder()
{
    QString name;
    if (!Zelk::Components::UserDialogs::Current().AskText(this, kTitle, QStringLiteral("Folder name"), name))
        return;
    name = name.trimmed();
    if (name.isEmpty())
        return;
    // Only a folder right in the data folder: no way up or down from there.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String(".")
        || name.contains(QLatin1String(".."))) {
        Zelk::Components::UserDialogs::Current().ShowInformation(this, kTitle,
            QStringLiteral("\"%1\" is not a folder name: it may not hold \"/\", \"\\\" or \"..\".").arg(name));
        return;
    }
    // The two parts are joined without a separator, so m_dataFolder has to end with one.
    const QString path = m_dataFolder + name;
    if (QFileInfo::exists(path)) {
        Zelk::Components::UserDialogs::Current().ShowInformation(this, kTitle, QStringLiteral("The folder already exists"));
        return;
    }
    // mkdir makes one level only, so it also fails when the data folder itself does not exist.
    if (!QDir().mkdir(path)) {
        Zelk::Components::UserDialogs::Current().ShowWarning(this, kTitle, QStringLiteral("%1 cannot be created.").arg(path));
        return;
    }
    // The refill drops the current selection, so the user has to click the new folder before
    // starting a project in it.
    Fill_Tree(false);
}

// Runs the action for a button's key; a key not listed here does nothing.
void ProjectBrowser::ToolClicked(const QString& key)
{
    if (key == QLatin1String("chiudi")) {
        Show(QerdanMainWindow::kClose);
    } else if (key == QLatin1String("project_property")) {
        PopUpHost host;
        host.programConfig = programConfig;
        QerdanPopUp::ProprietaProgetto(m_project, host, this);
    } else if (key == QLatin1String("project_save")) {
        QString error;
        m_project.SaveProject(this, error);
        // The tree is read again whatever the result of the save, so a file written under a new
        // name shows up. The project buttons stay off until a node is clicked.
        Fill_Tree(false);
    } else if (key == QLatin1String("project_open") || key == QLatin1String("project_new")) {
        Open();
    } else if (key == QLatin1String("calc")) {
        // Without a callback the value is 0, and like any number other than 1 to 3 it opens no
        // page.
        const int calculator = defaultCalculator ? defaultCalculator() : 0;
        if (calculator == 1)
            Show(QerdanMainWindow::kAnalysis);
        else if (calculator == 2)
            Show(QerdanMainWindow::kVectorCalculator);
        else if (calculator == 3)
            Show(QerdanMainWindow::kWireCalculator);
    } else if (key == QLatin1String("project_delete")) {
        DeleteProject();
    } else if (key == QLatin1String("config")) {
        if (programConfig)
            programConfig();
    } else if (key == QLatin1String("info")) {
        Show(QerdanMainWindow::kInfo);
    } else if (key == QLatin1String("guida")) {
        Show(QerdanMainWindow::kHelp);
    } else if (key == QLatin1String("new_folder")) {
        NewFolder();
    } else if (key == QLatin1String("open_folder")) {
        QString error;
        if (!Older::DesktopOpen::Folder(m_dataFolder, error))
            Zelk::Components::UserDialogs::Current().ShowInformation(this, kTitle, error);
    }
}

} // namespace Qerdan
