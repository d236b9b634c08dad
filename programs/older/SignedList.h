#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace Older {

// What the update service signs beside a package list or a version reply. The list keeps its own
// text; its ".sig" file beside it holds, in lines of text,
//   Channel: byx-stable
//   Issued: 2026-12-01T10:00:00Z
//   Expires: 2027-03-01T10:00:00Z
//   Signature: <base64 of the signature>
// and the signature covers the file's bytes before the "Signature:" line followed by the list's
// bytes, so the channel, the times and the list are taken together or not at all. A list is taken
// only for the channel it was signed for, before it expires, and never when it was issued before the
// newest list of its channel this computer has taken: an older list cannot hold a computer back.
class SignedList {
public:
    // The file beside the settings that keeps, per channel, the issue time of the newest list taken.
    static constexpr const char* kSeenFileName = "UpdateListsSeen.ini";

    struct Statement {
        QString channel;
        QDateTime issued; // UTC
        QDateTime expires; // UTC, after issued
        QByteArray signedHead; // the bytes before the "Signature:" line
        QByteArray signature;
    };
    // False when the file is not in the form above: the three lines once each, in any order, then
    // the signature line; times as yyyy-MM-ddTHH:mm:ssZ; the channel letters, digits, ".", "_", "-".
    static bool Parse(const QByteArray& file, Statement& statement);

    // How far a list's issue time may lie ahead of this computer's clock: a little, for clocks that
    // run behind the service's.
    static constexpr int kClockAllowanceSeconds = 5 * 60;

    // Takes the list when its signature file is in that form, verifies with the public key, names
    // channel, has not expired at now, was not issued after now and kClockAllowanceSeconds, and was
    // not issued before the newest list of channel in seenFile;
    // a list taken moves seenFile's time forward. False with the reason, naming the list by name, in
    // the older programs' language.
    static bool Verify(const QByteArray& list, const QByteArray& signatureFile, const QString& name, const QString& channel,
        const QString& publicKeyFile, const QString& seenFile, QString& error,
        const QDateTime& now = QDateTime::currentDateTimeUtc());
    // The issue time of the newest list of the channel taken; invalid when none.
    static QDateTime LastSeen(const QString& seenFile, const QString& channel);

    // The times as the signature file writes them.
    static QString TimeText(const QDateTime& time);
};

} // namespace Older
