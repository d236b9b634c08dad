#include "OlderFuzzTargets.h"

#include "programs/older/UpdateCheck.h"
#include "tests/support/FuzzFiles.h"

namespace ZelkTest {

// The update service's reply: a reply taken names a zip and a program and a version whose text
// parses again to the same numbers.
bool FuzzUpdateReply(const std::uint8_t* data, std::size_t size)
{
    using Older::UpdateCheck;
    const QByteArray reply = FuzzBytes(data, size);
    const QByteArray marker(Older::UpdateService::kDefaultMarker);
    UpdateCheck::Version offered;
    QString text, zip, program;
    if (!UpdateCheck::ParseReply(reply, marker, offered, text, zip, program))
        return true;
    if (zip.isEmpty() || program.isEmpty())
        return false;
    UpdateCheck::Version again;
    QString againText, againZip, againProgram;
    const QByteArray rebuilt = marker + ';' + text.section(QLatin1Char('.'), 0, 0).toLatin1() + ';'
        + text.section(QLatin1Char('.'), 1).toLatin1() + ';' + zip.toLatin1() + ';' + program.toLatin1();
    return UpdateCheck::ParseReply(rebuilt, marker, again, againText, againZip, againProgram) && again.major == offered.major
        && again.minor == offered.minor && again.revision == offered.revision && againZip == zip && againProgram == program;
}

} // namespace ZelkTest
