#include "OlderFuzzTargets.h"

#include "programs/older/RtfText.h"
#include "tests/support/FuzzFiles.h"

#include <QTextDocument>

namespace ZelkTest {

// Notes as stored: what reads as the editor's RTF writes back to RTF that reads to the same text.
bool FuzzNotesRtf(const std::uint8_t* data, std::size_t size)
{
    const QString rtf = QString::fromLatin1(FuzzBytes(data, size));
    QTextDocument document;
    if (!Older::RtfText::Read(rtf, document))
        return true;
    QTextDocument again;
    return Older::RtfText::Read(Older::RtfText::Write(document), again) && again.toPlainText() == document.toPlainText();
}

} // namespace ZelkTest
