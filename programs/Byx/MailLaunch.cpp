/*
 * Builds a mailto address from the fields of a message and opens it through the desktop.
 */
#include "programs/Byx/MailLaunch.h"

#include <QDesktopServices>

namespace Byx {

namespace {

QString Encode(const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); }

} // namespace

QUrl MailLaunch::Address(const QString& to, const QString& cc, const QString& bcc, const QString& subject,
    const QString& body)
{
    // Encoding turns the "@" of the recipient into "%40"; it is put back as a plain character
    // here.
    QString text = QStringLiteral("mailto:") + Encode(to).replace(QStringLiteral("%40"), QStringLiteral("@"));
    // The first field added follows "?", the later ones "&": without cc and bcc the text ends in
    // "?subject=...&body=...".
    QChar separator = QLatin1Char('?');
    const auto add = [&](const char* name, const QString& value) {
        text += separator + QLatin1String(name) + QLatin1Char('=') + Encode(value);
        separator = QLatin1Char('&');
    };
    if (!cc.isEmpty())
        add("cc", cc);
    if (!bcc.isEmpty())
        add("bcc", bcc);
    add("subject", subject);
    add("body", body);
    return QUrl(text, QUrl::StrictMode);
}

void MailLaunch::SendMail(const QString& to, const QString& cc, const QString& bcc, const QString& subject,
    const QString& body)
{
    QDesktopServices::openUrl(Address(to, cc, bcc, subject, body));
}

} // namespace Byx
