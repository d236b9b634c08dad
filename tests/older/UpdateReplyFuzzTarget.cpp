#include "OlderFuzzTargets.h"

#include "programs/older/UpdateCheck.h"
#include "tests/support/FuzzFiles.h"

namespace ZelkTest {

// The update service's reply: a reply taken names a zip and a program and a version whose text
// parses again to the same version, which its own short text gives back too (whole versions: every
// field counts, trailing zeros aside).
bool FuzzUpdateReply(const std::uint8_t* data, std::size_t size)
{
    using Older::UpdateCheck;
    const QByteArray reply = FuzzBytes(data, size);
    const QByteArray marker(Older::UpdateService::kDefaultMarker);
    UpdateCheck::Version offered;
    QString text, zip, program;
    if (!UpdateCheck::ParseReply(reply, marker, offered, text, zip, program))
        return true;
    if (zip.isEmpty() || program.isEmpty() || !offered.IsValid())
        return false;
    UpdateCheck::Version again;
    QString againText, againZip, againProgram;
    const QByteArray rebuilt = marker + ';' + text.section(QLatin1Char('.'), 0, 0).toLatin1() + ';'
        + text.section(QLatin1Char('.'), 1).toLatin1() + ';' + zip.toLatin1() + ';' + program.toLatin1();
    return UpdateCheck::ParseReply(rebuilt, marker, again, againText, againZip, againProgram)
        && UpdateCheck::Version::Compare(again, offered) == 0 && again.Fields() == offered.Fields()
        && UpdateCheck::Version::Compare(UpdateCheck::Version::Parse(offered.Text()), offered) == 0 && againZip == zip
        && againProgram == program;
}

} // namespace ZelkTest
