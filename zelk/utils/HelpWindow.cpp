/*
 * Shows a folder of HTML help pages in one window shared by the whole program. ShowPage finds or
 * makes that window and hands over to Open, which refills the contents list when the start page
 * has changed and then sets the browser's source. The browser's sourceChanged signal does the
 * rest, also after Back, Forward or a followed link: it sets the title, marks the page in the
 * contents and marks the last searched text. Both lists keep a page's absolute path as item data,
 * so marking and searching go by path, not by title. Search goes through the rows of the contents,
 * so FillContents has to run before it.
 */
#include "zelk/utils/HelpWindow.h"

#include "zelk/utils/Log.h"
#include "zelk/utils/PackagedPage.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace Zelk::Utils {

namespace {

// Turns null by itself when the window is deleted, on close or with its parent, so Instance then
// makes a new one instead of handing out a dead pointer.
QPointer<HelpWindow> g_window;

constexpr int kPathRole = Qt::UserRole;

// A page is a few kilobytes; a file far larger is no help page and is read as Qt reads it.
constexpr qint64 kLargestPage = 1 << 20;

// The page as this copy shows it: a packaged copy leaves out the text for a copy of one's own.
QString ReadPage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The older programs' pages are Windows-1252; those written for Linux say UTF-8.
    const QByteArray bytes = file.readAll();
    // The charset is looked for in the raw bytes, since the decoding depends on it. Only these
    // three spellings choose UTF-8, so a page that needs it must carry one of them.
    const QString html = bytes.contains("charset=utf-8") || bytes.contains("charset=UTF-8") || bytes.contains("charset=\"utf-8\"")
        ? QString::fromUtf8(bytes)
        : QString::fromLatin1(bytes);
    return PackagedPage::OfPackagedCopy(path) ? PackagedPage::ForPackagedCopy(html) : html;
}

QString PlainText(const QString& html)
{
    // Qt's own HTML reader drops the tags and resolves the entities, so a search for "&" finds a
    // page that writes "&amp;".
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

QString PageTitle(const QString& html, const QString& path)
{
    // The lazy group stops at the first closing tag, and the dot also matches line ends, so a
    // title broken over lines is found; simplified() below joins it with single spaces.
    static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = title.match(html);
    const QString text = match.hasMatch() ? PlainText(match.captured(1)).simplified() : QString();
    // A page without a title, or with an empty one, is listed by its file name less the last
    // suffix: "a.b.htm" gives "a.b".
    return text.isEmpty() ? QFileInfo(path).completeBaseName() : text;
}

bool IsPage(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("htm") || suffix == QLatin1String("html");
}

// The folder's pages, below it too, in file-name order.
QStringList FolderPages(const QString& folder)
{
    QStringList pages;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (IsPage(path))
            pages << QFileInfo(path).absoluteFilePath();
    }
    // The iterator gives no fixed order. Whole paths are sorted, so a subfolder's name counts
    // before the names of the files in it.
    pages.sort();
    return pages;
}

// The pages the start page links to, in their order, each once.
QStringList LinkedPages(const QString& start)
{
    // The captured part ends at the first "#" or ":". "guide.htm#part" gives "guide.htm", "#top"
    // does not match at all, and a web address gives only its scheme, which the IsPage test below
    // drops.
    static const QRegularExpression link(QStringLiteral("<a\\s[^>]*href\\s*=\\s*\"([^\"#:]+)[^\"]*\""),
        QRegularExpression::CaseInsensitiveOption);
    QStringList pages;
    const QDir folder = QFileInfo(start).absoluteDir();
    auto matches = link.globalMatch(ReadPage(start));
    while (matches.hasNext()) {
        // Links count from the start page's folder and may be percent-encoded: "my%20page.htm"
        // becomes "my page.htm" before the file is looked for.
        const QString path = QFileInfo(folder.filePath(QUrl::fromPercentEncoding(matches.next().captured(1).toUtf8())))
                                 .absoluteFilePath();
        if (IsPage(path) && QFileInfo(path).isFile() && !pages.contains(path))
            pages << path;
    }
    return pages;
}

// Shows a packaged copy's pages as that copy reads them, the way the contents and the search read them.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override
    {
        // Pictures, style sheets and pages of other copies are left to Qt. The page goes back as a
        // QString, which the browser takes as text already decoded, so ReadPage's choice of
        // charset holds here too.
        if (type == QTextDocument::HtmlResource && name.isLocalFile()) {
            const QFileInfo page(name.toLocalFile());
            if (IsPage(page.filePath()) && page.isFile() && page.size() <= kLargestPage
                && PackagedPage::OfPackagedCopy(page.filePath()))
                return ReadPage(page.filePath());
        }
        return QTextBrowser::loadResource(type, name);
    }
};

} // namespace

// Qt::Window keeps this a top-level window even with a parent, which then owns it but does not
// contain it.
HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("Help"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_browser = new HelpBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    // Web links go to the desktop's browser instead of being loaded into this one.
    m_browser->setOpenExternalLinks(true);

    auto* bar = new QToolBar(this);
    QAction* back = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Back"), m_browser, &QTextBrowser::backward);
    back->setObjectName(QStringLiteral("helpBack"));
    back->setShortcut(QKeySequence::Back);
    // Nothing has been visited yet; the browser's backwardAvailable and forwardAvailable signals,
    // connected below, switch both actions from here on.
    back->setEnabled(false);
    QAction* forward = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("Forward"), m_browser, &QTextBrowser::forward);
    forward->setObjectName(QStringLiteral("helpForward"));
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    QAction* home = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("Contents"), [this] {
        // Empty until the first Open that finds its page.
        if (!m_start.isEmpty())
            m_browser->setSource(QUrl::fromLocalFile(m_start));
    });
    home->setObjectName(QStringLiteral("helpHome"));
    bar->addSeparator();
    m_searchField = new QLineEdit(bar);
    m_searchField->setObjectName(QStringLiteral("helpSearch"));
    m_searchField->setPlaceholderText(tr("Search"));
    m_searchField->setClearButtonEnabled(true);
    m_searchField->setMaximumWidth(320);
    bar->addWidget(m_searchField);
    QAction* find = bar->addAction(tr("Find"), [this] { Search(m_searchField->text()); });
    find->setObjectName(QStringLiteral("helpFind"));
    // Enter goes through the action, so the key and the button run the same search.
    connect(m_searchField, &QLineEdit::returnPressed, find, &QAction::trigger);
    auto* findKey = new QShortcut(QKeySequence::Find, this);
    connect(findKey, &QShortcut::activated, m_searchField, [this] { m_searchField->setFocus(); m_searchField->selectAll(); });
    layout->addWidget(bar);

    m_sideTabs = new QTabWidget(this);
    m_contents = new QListWidget(m_sideTabs);
    m_contents->setObjectName(QStringLiteral("helpContents"));
    m_results = new QListWidget(m_sideTabs);
    m_results->setObjectName(QStringLiteral("helpSearchResults"));
    m_sideTabs->addTab(m_contents, tr("Contents"));
    m_sideTabs->addTab(m_results, tr("Search"));
    // A click or Enter on a listed page shows it; a long title goes on over lines, whole.
    for (QListWidget* list : { m_contents, m_results }) {
        list->setWordWrap(true);
        list->setResizeMode(QListView::Adjust);
        list->setTextElideMode(Qt::ElideNone);
        const auto show = [this](QListWidgetItem* item) { ShowListedPage(item->data(kPathRole).toString()); };
        // One click can raise both signals, as a double click does; ShowListedPage skips a page
        // already shown, so the second call does nothing.
        connect(list, &QListWidget::itemActivated, this, show);
        connect(list, &QListWidget::itemClicked, this, show);
    }

    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_sideTabs);
    splitter->addWidget(m_browser);
    // Index 1 is the browser: it takes the extra width when the window grows, and the lists keep
    // theirs.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ 240, 760 });
    layout->addWidget(splitter, 1);

    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
        const QString title = m_browser->documentTitle();
        setWindowTitle(title.isEmpty() ? tr("Help") : tr("Help - %1").arg(title));
        // The page shown is marked in the contents.
        const QString path = QFileInfo(url.toLocalFile()).absoluteFilePath();
        // setCurrentRow raises neither itemClicked nor itemActivated, so marking a row does not
        // load the page again. A page that is not in the contents leaves the mark where it was.
        for (int row = 0; row < m_contents->count(); ++row)
            if (m_contents->item(row)->data(kPathRole).toString() == path)
                m_contents->setCurrentRow(row);
        // The text stays set until the next Search, so a page opened from the results shows a
        // place that holds it.
        if (!m_lastSearch.isEmpty())
            m_browser->find(m_lastSearch);
    });
    resize(1000, 700);
}

HelpWindow* HelpWindow::Instance(QWidget* parent)
{
    // parent counts only when the window is made here; while one exists, it is returned with the
    // parent it has.
    if (!g_window) {
        g_window = new HelpWindow(parent);
        g_window->setAttribute(Qt::WA_DeleteOnClose);
    }
    return g_window;
}

HelpWindow* HelpWindow::Current() { return g_window; }

bool HelpWindow::ShowPage(const QString& page, const QString& start, QWidget* parent)
{
    // Tested before Instance, so a missing page does not bring up an empty window.
    if (!QFileInfo(PageFile(page)).isFile()) {
        Log("HelpWindow: no help page %s", qPrintable(page));
        return false;
    }
    HelpWindow* window = Instance(parent);
    // Asked from a modal dialog, the window goes with that dialog, which would block it otherwise.
    QWidget* modal = QApplication::activeModalWidget();
    if (parent && modal && parent->window() == modal && window->parentWidget() != modal) {
        // setParent hides the window and may move it, so its place is kept and set again; show()
        // below brings it back. From here on the dialog owns the window and deletes it with
        // itself.
        const QRect kept = window->geometry();
        window->setParent(modal, Qt::Window);
        window->setGeometry(kept);
    }
    window->Open(page, start);
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

void HelpWindow::AddHelpKeys(QWidget* window, const std::function<void()>& open, bool withCtrlH)
{
    QList<QKeySequence> keys { QKeySequence(Qt::Key_F1) };
    if (withCtrlH)
        keys << QKeySequence(Qt::CTRL | Qt::Key_H);
    for (const QKeySequence& key : keys) {
        // The shortcut belongs to window and goes with it. Where two shortcuts of a window hold
        // the same keys, Qt activates neither, which is why withCtrlH can leave one out.
        auto* shortcut = new QShortcut(key, window);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, window, open);
    }
}

QString HelpWindow::PageFile(const QString& page)
{
    // "guide.htm#part" gives "guide.htm", but a file whose real name holds a "#" is returned
    // whole, because the full name is tried as a file first. A "#" at the very start is not cut
    // off.
    const int hash = page.lastIndexOf(QLatin1Char('#'));
    return hash > 0 && !QFileInfo(page).isFile() ? page.left(hash) : page;
}

bool HelpWindow::Open(const QString& page, const QString& start)
{
    const QString file = PageFile(page);
    if (!QFileInfo(file).isFile()) {
        Log("HelpWindow: no help page %s", qPrintable(page));
        return false;
    }
    const QString startPage = QFileInfo(start.isEmpty() ? file : start).absoluteFilePath();
    // Filling the contents reads every listed page, so it is done only for a new start page. It
    // has to come before setSource, whose signal looks for the page's row in the contents.
    if (startPage != m_start) {
        m_start = startPage;
        FillContents(startPage);
        m_browser->setSearchPaths({ QFileInfo(startPage).absolutePath() });
    }
    QUrl url = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
    // For "guide.htm#part" the file name has 9 characters, so the text from position 10 on,
    // "part", is the anchor.
    if (file != page)
        url.setFragment(page.mid(file.size() + 1));
    m_browser->setSource(url);
    return true;
}

void HelpWindow::FillContents(const QString& start)
{
    m_contents->clear();
    m_results->clear();
    // The start page leads, then its links, then the rest of the folder. The folder scan finds the
    // earlier ones again; as the paths are all absolute, contains() keeps each page to one row.
    QStringList pages { start };
    for (const QString& page : LinkedPages(start))
        if (!pages.contains(page))
            pages << page;
    for (const QString& page : FolderPages(QFileInfo(start).absolutePath()))
        if (!pages.contains(page))
            pages << page;
    for (const QString& page : pages) {
        auto* item = new QListWidgetItem(PageTitle(ReadPage(page), page), m_contents);
        item->setData(kPathRole, page);
    }
}

void HelpWindow::ShowListedPage(const QString& path)
{
    const QUrl url = QUrl::fromLocalFile(path);
    // The whole address is compared, anchor included, so choosing a page now shown at an anchor
    // loads it without one.
    if (!path.isEmpty() && m_browser->source() != url)
        m_browser->setSource(url);
}

int HelpWindow::Search(const QString& text)
{
    m_results->clear();
    // Blanks around the text do not count. An empty text clears the results and also ends the
    // marking on pages opened later.
    m_lastSearch = text.trimmed();
    if (m_lastSearch.isEmpty() || m_start.isEmpty())
        return 0;
    for (int row = 0; row < m_contents->count(); ++row) {
        const QString path = m_contents->item(row)->data(kPathRole).toString();
        const QString html = ReadPage(path);
        // The visible text is searched, not the markup, so "table" does not find a page merely for
        // its tags.
        if (PlainText(html).contains(m_lastSearch, Qt::CaseInsensitive)) {
            auto* item = new QListWidgetItem(PageTitle(html, path), m_results);
            item->setData(kPathRole, path);
        }
    }
    m_sideTabs->setCurrentWidget(m_results);
    // From the top of the page shown, its first place is marked.
    QTextCursor cursor = m_browser->textCursor();
    // find() goes on from the cursor, which an earlier match has moved; without this a repeated
    // search would mark the next place instead.
    cursor.movePosition(QTextCursor::Start);
    m_browser->setTextCursor(cursor);
    m_browser->find(m_lastSearch);
    if (m_results->count() == 0)
        Log("HelpWindow: no page holds %s", qPrintable(m_lastSearch));
    return m_results->count();
}

} // namespace Zelk::Utils
