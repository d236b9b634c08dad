#pragma once

#include <QString>
#include <QUrl>

namespace Byx {

// A new message in the user's mail program, through a "mailto:" address.
class MailLaunch {
public:
    // "mailto:" + to, then cc and bcc (when not empty), subject and body as header fields; every
    // field is percent-encoded, so "&", "#" and line breaks in it stay inside it.
    static QUrl Address(const QString& to, const QString& cc, const QString& bcc, const QString& subject,
        const QString& body);
    // Opens the address; nothing visible happens without a mail program.
    static void SendMail(const QString& to, const QString& cc, const QString& bcc, const QString& subject,
        const QString& body);
};

} // namespace Byx
