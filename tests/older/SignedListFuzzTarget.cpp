#include "OlderFuzzTargets.h"
#include "PackageCheckFuzzTarget.h"

#include "programs/older/SignedList.h"
#include "tests/support/FuzzFiles.h"

#include <QDateTime>
#include <QFile>

namespace ZelkTest {

// A version reply's signature file and the reply, as two parts of one input, checked with the
// seeds' Ed25519 test key for the channel "byx-stable" against a fresh record of replies taken.
// Promises: a file that parses gives a channel, an issue time before its expiry, a signature and
// the bytes before its signature line; a reply taken was signed for that channel, is unexpired, was
// not issued ahead of the clock and moves the record to its issue time; a refusal names the reply.
bool FuzzSignedList(const std::uint8_t* data, std::size_t size)
{
    const std::vector<QByteArray> parts = SplitFuzzParts(FuzzBytes(data, size));
    const QByteArray file = parts.empty() ? QByteArray() : parts[0];
    const QByteArray reply = parts.size() > 1 ? parts[1] : QByteArray();
    static const QString key = WriteFuzzFile(QStringLiteral("maker.pub.pem"), FuzzPublicKey(1));
    const QString seen = FuzzScratchFolder() + QStringLiteral("/seen/UpdateListsSeen.ini");
    QFile::remove(seen);

    Older::SignedList::Statement statement;
    const bool parsed = Older::SignedList::Parse(file, statement);
    if (parsed
        && (statement.channel.isEmpty() || !statement.issued.isValid() || statement.expires <= statement.issued
            || statement.signature.isEmpty() || !file.startsWith(statement.signedHead)
            || !file.mid(statement.signedHead.size()).startsWith("Signature:")))
        return false;
    const QString name = QStringLiteral("https://updates.example/byx/version.3.php");
    QString error;
    const QString channel = QStringLiteral("byx-stable");
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (!Older::SignedList::Verify(reply, file, name, channel, key, seen, error, now))
        return error.startsWith(name + QStringLiteral(": "));
    return parsed && error.isEmpty() && statement.channel == channel && statement.expires > now
        && statement.issued <= now.addSecs(Older::SignedList::kClockAllowanceSeconds)
        && Older::SignedList::LastSeen(seen, channel) == statement.issued;
}

} // namespace ZelkTest
