/*
 * Shows web pages in a modal dialog with a tool bar, an address list and two closing buttons.
 * Addresses typed, picked from the list or passed to Open go through Navigate, which hands them to
 * the browser; the browser then asks its loadResource for the page and its pictures, one blocking
 * request at a time. Once a new page is in place, the browser's historyChanged signal runs
 * OnSourceChanged, which sets the title and moves the address to the top of the list. The browser
 * keeps a reference to the update options, so they must outlive the window.
 */
#include "programs/suite/ViewerWindow.h"

#include "programs/suite/Transfer.h"
#include "programs/suite/UpdateOptions.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace Suite {

namespace {

// Pages and pictures of the update site come through the updater's transfers (verified HTTPS, time
// limits); other addresses the browser reads itself. An address that cannot be fetched shows a page
// that says why.
class ViewerPageBrowser : public QTextBrowser {
public:
    ViewerPageBrowser(const UpdateOptions& options, QWidget* parent)
        : QTextBrowser(parent)
        , m_options(options)
    {
    }

    // The browser calls this from inside setSource and reload and needs the bytes on return, so
    // the window does not respond until the transfer ends or fails.
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (name.scheme() != QLatin1String("http") && name.scheme() != QLatin1String("https"))
            return QTextBrowser::loadResource(type, name);
        Transfer transfer(m_options);
        QByteArray body;
        QString error;
        if (transfer.Get(name, body, error))
            return body;
        // An empty variant only leaves a gap where a picture or style sheet would be; error text
        // in HTML returned here would be taken for the picture's data.
        if (type != QTextDocument::HtmlResource)
            return QVariant();
        // Both texts go into one arg call, so a "%1" inside the error is not replaced in turn. The
        // error is escaped because it may quote characters that HTML would read as markup.
        // ShowTitle later puts this page's title on the window.
        return QStringLiteral("<html><head><title>%1</title></head><body><h3>%1</h3><p>%2</p></body></html>")
            .arg(QStringLiteral("The page cannot be shown"), error.toHtmlEscaped());
    }

private:
    // A reference, not a copy: it is read at each http or https request, as late as a click on a
    // link.
    const UpdateOptions& m_options;
};

} // namespace

ViewerWindow::ViewerWindow(const UpdateOptions& options, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("frmViewer"));
    resize(479, 397);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("tbToolBar"));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_browser = new ViewerPageBrowser(options, this);
    m_browser->setObjectName(QStringLiteral("brwWebBrowser"));
    // The name serves as the action's text and as the object name by which it is found again
    // below; the tip is what the user reads.
    struct Key {
        const char* name;
        QStyle::StandardPixmap icon;
        const char* tip;
    };
    const Key keys[] = {
        { "Back", QStyle::SP_ArrowBack, "Indietro" },
        { "Forward", QStyle::SP_ArrowForward, "Avanti" },
        { "Stop", QStyle::SP_BrowserStop, "Interrompi" },
        { "Refresh", QStyle::SP_BrowserReload, "Aggiorna" },
        { "Home", QStyle::SP_DirHomeIcon, "Home" },
        { "Search", QStyle::SP_FileDialogContentsView, "Cerca" },
    };
    for (const Key& key : keys) {
        QAction* action = m_toolBar->addAction(style()->standardIcon(key.icon), QString::fromLatin1(key.name));
        action->setObjectName(QString::fromLatin1(key.name));
        action->setToolTip(QString::fromLatin1(key.tip));
    }
    // Finds an action by the object name set in the loop above. A name that is not in the table
    // gives null, and the calls below use the result unchecked, so renaming a key means renaming
    // it here too.
    auto action = [this](const char* name) { return m_toolBar->findChild<QAction*>(QString::fromLatin1(name)); };
    QAction* back = action("Back");
    QAction* forward = action("Forward");
    // Nothing has been visited yet; the browser's two signals switch these on and off from here
    // on.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(action("Refresh"), &QAction::triggered, m_browser, &QTextBrowser::reload);
    connect(action("Home"), &QAction::triggered, m_browser, &QTextBrowser::home);
    // Pages load whole before they show, so stopping only brings back the page's title.
    connect(action("Stop"), &QAction::triggered, this, &ViewerWindow::ShowTitle);
    // The browser has no search page of its own.
    action("Search")->setEnabled(false);
    layout->addWidget(m_toolBar);

    m_address = new QComboBox(this);
    m_address->setObjectName(QStringLiteral("cboAddress"));
    m_address->setEditable(true);
    // Without this the combo box would add typed text itself on Return. Entries come from
    // OnSourceChanged alone, which keeps them free of duplicates.
    m_address->setInsertPolicy(QComboBox::NoInsert);
    m_address->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(m_address->lineEdit(), &QLineEdit::returnPressed, this, [this] { Navigate(m_address->currentText()); });
    connect(m_address, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        if (!m_holdNavigation)
            Navigate(m_address->itemText(index));
    });
    layout->addWidget(m_address);
    layout->addWidget(m_browser, 1);
    // Emitted once the page is in place, also after Back and Forward (the source is told before).
    connect(m_browser, &QTextBrowser::historyChanged, this, &ViewerWindow::OnSourceChanged);
    // Reloading the same address adds no history entry and so emits no historyChanged; the title
    // needs this connection. It is made after the one to reload, and slots run in the order of
    // connection, so the new page's title is read.
    connect(action("Refresh"), &QAction::triggered, this, &ViewerWindow::ShowTitle);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Annulla"), this);
    cancel->setObjectName(QStringLiteral("cmdAnnulla"));
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
}

ViewerWindow::~ViewerWindow() = default;

// Open fetches the page before exec shows the dialog. The call returns when the dialog closes, and
// the result of Ok or Cancel is dropped.
void ViewerWindow::Display(const QString& address, const UpdateOptions& options, QWidget* parent)
{
    ViewerWindow viewer(options, parent);
    viewer.Open(address);
    viewer.exec();
}

void ViewerWindow::Open(const QString& address)
{
    if (address.isEmpty())
        return;
    // Set first, so that the field shows the address even when Navigate rejects it as invalid.
    m_address->setEditText(address);
    Navigate(address);
}

// An address whose page failed to load is listed too, since the error page stands in for it as a
// normal source.
QStringList ViewerWindow::History() const
{
    QStringList list;
    for (int i = 0; i < m_address->count(); ++i)
        list << m_address->itemText(i);
    return list;
}

void ViewerWindow::Navigate(const QString& address)
{
    // Adds a missing scheme, so a bare host name works. Input that gives no valid address leaves
    // the page and title as they are.
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    if (!url.isValid())
        return;
    setWindowTitle(QStringLiteral("Elaborazione in corso..."));
    // setSource does not load an address again that is already shown, so entering it a second time
    // has to go through reload.
    if (url == m_browser->source())
        m_browser->reload();
    else
        m_browser->setSource(url);
    // Replaces the waiting title also where no historyChanged came, as after reload.
    ShowTitle();
}

void ViewerWindow::OnSourceChanged()
{
    ShowTitle();
    const QString current = m_browser->source().toString();
    if (current.isEmpty())
        return;
    m_holdNavigation = true;
    // A revisited address moves to the top: with A, B, C listed and C shown again, index 2 is
    // removed and C inserted at 0, giving C, A, B. Case counts, so two addresses that differ only
    // in case stay separate.
    const int found = m_address->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0)
        m_address->removeItem(found);
    m_address->insertItem(0, current);
    m_address->setCurrentIndex(0);
    m_holdNavigation = false;
}

void ViewerWindow::ShowTitle() { setWindowTitle(m_browser->documentTitle()); }

} // namespace Suite
