#include "programs/suite/GuideBrowser.h"

#include "zelk/utils/PackagedPage.h"

#include <QFile>
#include <QTextDocument>

namespace Suite {

namespace {

// A page is a few kilobytes; a file far larger is no guide page and is read as Qt reads it.
constexpr qint64 kLargestPage = 1 << 20;

} // namespace

GuideBrowser::GuideBrowser(bool packaged, QWidget* parent)
    : QTextBrowser(parent)
    , m_packaged(packaged)
{
}

QVariant GuideBrowser::loadResource(int type, const QUrl& name)
{
    if (!m_packaged || type != QTextDocument::HtmlResource || !name.isLocalFile())
        return QTextBrowser::loadResource(type, name);
    QFile page(name.toLocalFile());
    if (!page.open(QIODevice::ReadOnly) || page.size() > kLargestPage)
        return QTextBrowser::loadResource(type, name);
    return Zelk::Utils::PackagedPage::ForPackagedCopy(QString::fromUtf8(page.readAll()));
}

} // namespace Suite
