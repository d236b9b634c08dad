/*
 * Decides whether a signed list may be taken. The signature file carries Channel, Issued and
 * Expires lines and then the signature, which covers those lines followed by the list's bytes.
 * Verify parses it, checks the signature, and only then compares the channel, the expiry, the
 * issue time and the issue time recorded for the channel in the INI file seenFile. That record is
 * written last, so a list refused by an earlier check leaves it unchanged, and it is what makes
 * older lists fail later.
 */
#include "programs/older/SignedList.h"

#include "programs/older/IniFile.h"
#include "programs/older/LanguageTable.h"
#include "programs/older/PackageCheck.h"
#include "programs/older/PrivatePath.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>

namespace Older {

namespace {

const QString kSeenSection = QStringLiteral("Issued");
const char* const kTimeFormat = "yyyy-MM-dd'T'HH:mm:ss'Z'";

// yyyy-MM-ddTHH:mm:ssZ, read as UTC field by field (a local reading could fall into a clock change).
QDateTime ReadTime(const QByteArray& text)
{
    // Characters 10 and 19 lie outside the two slices below, so they are tested here. An invalid
    // QDateTime stands for failure, also for a day that does not exist, such as 30 February.
    if (text.size() != 20 || text[10] != 'T' || text[19] != 'Z')
        return QDateTime();
    const QDate date = QDate::fromString(QString::fromLatin1(text.left(10)), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(QString::fromLatin1(text.mid(11, 8)), QStringLiteral("HH:mm:ss"));
    return date.isValid() && time.isValid() ? QDateTime(date, time, Qt::UTC) : QDateTime();
}

// The channel serves as a key in the INI file, so signs such as '=', brackets and line breaks are
// kept out.
bool IsChannel(const QByteArray& text)
{
    static const QRegularExpression channel(QStringLiteral("^[A-Za-z0-9._-]{1,64}$"));
    return channel.match(QString::fromLatin1(text)).hasMatch();
}

QString Text(const char* italian, const char* english) { return LanguageTable::Pick(italian, english); }

} // namespace

// Converts to UTC before the literal Z is written and drops fractions of a second, so ReadTime
// gets back the same second.
QString SignedList::TimeText(const QDateTime& time) { return time.toUTC().toString(QString::fromLatin1(kTimeFormat)); }

// Accepts the three head lines in any order but each exactly once; an unknown key, a repeated one
// or a line without a key refuses the file. The caller's statement is assigned only on success.
bool SignedList::Parse(const QByteArray& file, Statement& statement)
{
    Statement read;
    bool channel = false, issued = false, expires = false;
    int start = 0;
    while (start < file.size()) {
        const int end = file.indexOf('\n', start);
        const int next = end < 0 ? file.size() : end + 1;
        QByteArray line = file.mid(start, (end < 0 ? file.size() : end) - start);
        if (line.endsWith('\r'))
            line.chop(1);
        const int colon = line.indexOf(':');
        if (colon <= 0)
            return false;
        const QByteArray key = line.left(colon);
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (key == "Signature") {
            // The last line: only an empty line may follow it.
            const QByteArray rest = file.mid(next);
            if (!channel || !issued || !expires || !(rest.isEmpty() || rest == "\n" || rest == "\r\n"))
                return false;
            const auto decoded = QByteArray::fromBase64Encoding(value, QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded || decoded.decoded.isEmpty() || decoded.decoded.size() > 1024 || read.expires <= read.issued)
                return false;
            read.signature = decoded.decoded;
            // The raw bytes before the Signature line, line ends included, as the signature is
            // checked over them unchanged. With the channel "main", one space after each colon and
            // single-byte line ends, the lines take 14, 29 and 30 bytes, so start is 73.
            read.signedHead = file.left(start);
            statement = read;
            return true;
        }
        if (key == "Channel" && !channel && IsChannel(value)) {
            read.channel = QString::fromLatin1(value);
            channel = true;
        } else if (key == "Issued" && !issued && (read.issued = ReadTime(value)).isValid()) {
            issued = true;
        } else if (key == "Expires" && !expires && (read.expires = ReadTime(value)).isValid()) {
            expires = true;
        } else {
            return false;
        }
        start = next;
    }
    // Reached when no Signature line was found, as with an empty file.
    return false;
}

QDateTime SignedList::LastSeen(const QString& seenFile, const QString& channel)
{
    return ReadTime(IniFile::Read(seenFile, kSeenSection, channel).toLatin1());
}

bool SignedList::Verify(const QByteArray& list, const QByteArray& signatureFile, const QString& name, const QString& channel,
    const QString& publicKeyFile, const QString& seenFile, QString& error, const QDateTime& now)
{
    Statement statement;
    if (signatureFile.isEmpty()) {
        error = Text("%1: rifiutato: non ha la firma", "%1: refused: it has no signature").arg(name);
        return false;
    }
    if (!Parse(signatureFile, statement)) {
        error = Text("%1: rifiutato: il file della firma non dà canale, emissione e scadenza nella forma firmata",
            "%1: refused: its signature file gives no channel, issue time and expiry in the signed form")
                    .arg(name);
        return false;
    }
    const QString key = QDir::toNativeSeparators(publicKeyFile);
    // Head and list are checked as one run of bytes, which ties the channel and both times to this
    // very list: a change in either part makes the check fail.
    switch (PackageCheck::CheckSignature(statement.signedHead + list, statement.signature, publicKeyFile)) {
    case PackageCheck::SignatureCheck::Verified:
        break;
    case PackageCheck::SignatureCheck::KeyUnreadable:
        error = Text("%1: rifiutato: la chiave pubblica %2 non si può leggere", "%1: refused: the public key %2 cannot be read")
                    .arg(name, key);
        return false;
    default:
        error = Text("%1: rifiutato: la firma non si verifica con la chiave pubblica %2",
            "%1: refused: its signature does not verify with the public key %2")
                    .arg(name, key);
        return false;
    }
    if (statement.channel != channel) {
        // The arg() with several strings fills all places in one pass, so a "%2" inside a name
        // stays as it is.
        error = Text("%1: rifiutato: è firmato per il canale \"%2\", non per \"%3\"",
            "%1: refused: it was signed for the channel \"%2\", not for \"%3\"")
                    .arg(name, statement.channel, channel);
        return false;
    }
    // A list is refused from the very second of its expiry.
    if (statement.expires <= now) {
        error = Text("%1: rifiutato: è scaduto il %2", "%1: refused: it expired on %2").arg(name, TimeText(statement.expires));
        return false;
    }
    // Taken, a list from the future would refuse every honest list after it until that day.
    if (statement.issued > now.addSecs(kClockAllowanceSeconds)) {
        error = Text("%1: rifiutato: è stato emesso il %2, dopo l'ora di questo computer (%3)",
            "%1: refused: it was issued on %2, later than this computer's clock (%3)")
                    .arg(name, TimeText(statement.issued), TimeText(now));
        return false;
    }
    // The record is kept even ahead of the clock: a clock set back (a dead battery, a wrong time
    // server) must not let an older list in, and a list from the future was refused when it came.
    const QDateTime seen = LastSeen(seenFile, channel);
    // An equal issue time passes, so the list already taken can be verified again.
    if (seen.isValid() && statement.issued < seen) {
        error = Text("%1: rifiutato: è stato emesso il %2, prima dell'elenco del %3 già accettato da questo computer",
            "%1: refused: it was issued on %2, before the list of %3 this computer has already taken")
                    .arg(name, TimeText(statement.issued), TimeText(seen));
        return false;
    }
    // A time that cannot be kept would let the list's predecessors back in later: say so in the reason.
    const QString folder = QFileInfo(seenFile).absolutePath();
    // Writes only for the channel's first list or a newer one; the folder is made only when that
    // write is due.
    if ((!seen.isValid() || statement.issued > seen)
        && (!(QFileInfo(folder).isDir() || PrivatePath::MakeFolder(folder))
            || !IniFile::Write(seenFile, kSeenSection, channel, TimeText(statement.issued)))) {
        error = Text("%1: rifiutato: la sua data di emissione non si può conservare in %2",
            "%1: refused: its issue time cannot be kept in %2")
                    .arg(name, QDir::toNativeSeparators(seenFile));
        return false;
    }
    return true;
}

} // namespace Older
