#include "programs/suite/GuideBrowser.h"

#include <QFile>
#include <QRegularExpression>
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

QString GuideBrowser::ForPackagedCopy(const QString& html)
{
    static const QRegularExpression unpackaged(QStringLiteral("<!--unpackaged-->.*?<!--/unpackaged-->"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression packaged(QStringLiteral("<!--packaged:(.*?)-->"), QRegularExpression::DotMatchesEverythingOption);
    QString shown = html;
    shown.remove(unpackaged);
    shown.replace(packaged, QStringLiteral("\\1"));
    return shown;
}

QVariant GuideBrowser::loadResource(int type, const QUrl& name)
{
    if (!m_packaged || type != QTextDocument::HtmlResource || !name.isLocalFile())
        return QTextBrowser::loadResource(type, name);
    QFile page(name.toLocalFile());
    if (!page.open(QIODevice::ReadOnly) || page.size() > kLargestPage)
        return QTextBrowser::loadResource(type, name);
    return ForPackagedCopy(QString::fromUtf8(page.readAll()));
}

} // namespace Suite
