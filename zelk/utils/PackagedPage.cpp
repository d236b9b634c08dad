/*
 * Rewrites a help page's HTML for a packaged copy in two regular-expression passes, and tells such
 * a copy by looking for the marker near the page.
 */
#include "zelk/utils/PackagedPage.h"

#include "zelk/utils/PackagedInstall.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace Zelk::Utils {

QString PackagedPage::ForPackagedCopy(const QString& html)
{
    // The lazy match stops at the first closing mark, so text between two marked blocks stays.
    static const QRegularExpression unpackaged(QStringLiteral("<!--unpackaged-->.*?<!--/unpackaged-->"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression packaged(QStringLiteral("<!--packaged:(.*?)-->"), QRegularExpression::DotMatchesEverythingOption);
    QString shown = html;
    shown.remove(unpackaged);
    shown.replace(packaged, QStringLiteral("\\1"));
    return shown;
}

bool PackagedPage::OfPackagedCopy(const QString& pagePath)
{
    QDir folder = QFileInfo(pagePath).absoluteDir();
    if (PackagedInstall::In(folder.path()))
        return true;
    // A page in /a/help has /a/help tested first, then /a.
    return folder.cdUp() && PackagedInstall::In(folder.path());
}

} // namespace Zelk::Utils
