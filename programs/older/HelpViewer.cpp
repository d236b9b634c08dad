#include "programs/older/HelpViewer.h"

#include "programs/older/FileLookup.h"
#include "zelk/utils/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace Older {

namespace {

QPointer<QTextBrowser> g_window;

} // namespace

QString HelpViewer::PagePath(const QString& folder, const QString& page)
{
    // The pages' names are matched whatever their case, as links written on Windows expect.
    const QString path = FileLookup::Path(folder, page);
    return QFileInfo(path).isFile() ? path : QString();
}

bool HelpViewer::Navigate(QTextBrowser* browser, const QString& folder, const QString& page)
{
    if (!browser)
        return false;
    if (page == QLatin1String("about:blank")) {
        browser->clear();
        return true;
    }
    const QString path = PagePath(folder, page);
    if (path.isEmpty()) {
        Zelk::Utils::Log("HelpViewer: no help page %s in %s", qPrintable(page), qPrintable(folder));
        return false;
    }
    browser->setSource(QUrl::fromLocalFile(path));
    return true;
}

bool HelpViewer::Show(const QString& folder, const QString& page, QWidget* parent)
{
    if (!g_window) {
        g_window = new QTextBrowser(parent);
        g_window->setWindowFlag(Qt::Window);
        g_window->setAttribute(Qt::WA_DeleteOnClose);
        g_window->resize(800, 600);
    }
    if (!Navigate(g_window, folder, page))
        return false;
    g_window->show();
    g_window->raise();
    return true;
}

QTextBrowser* HelpViewer::Window() { return g_window; }

} // namespace Older
