#include "programs/older/HelpViewer.h"

#include "programs/older/FileLookup.h"
#include "zelk/utils/HelpWindow.h"
#include "zelk/utils/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

namespace Older {

namespace {

const QString kStartPage = QStringLiteral("0.htm");

} // namespace

QString HelpViewer::Folder(const QString& programFolder, const QString& languageCode)
{
    return QDir(programFolder).filePath(QStringLiteral("Byx_") + languageCode);
}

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
    const QString path = PagePath(folder, page);
    if (path.isEmpty()) {
        Zelk::Utils::Log("HelpViewer: no help page %s in %s", qPrintable(page), qPrintable(folder));
        return false;
    }
    return Zelk::Utils::HelpWindow::ShowPage(path, PagePath(folder, kStartPage), parent);
}

Zelk::Utils::HelpWindow* HelpViewer::Window() { return Zelk::Utils::HelpWindow::Current(); }

} // namespace Older
