#pragma once

#include <QString>

class QTextDocument;

namespace Older {

// A case's notes are kept as RTF. This writes and reads what the notes editor offers: font, size,
// bold, italic, underline, alignment, bullets and the text colour. An RTF that uses more is not
// half-read: Read says so and the caller shows its text and keeps the original until it is edited.
class RtfText {
public:
    static QString Write(const QTextDocument& document);
    // The document holds the RTF's content; false (the document then holds only the text, or nothing
    // for what is no RTF at all) when the RTF uses more than the editor offers.
    static bool Read(const QString& rtf, QTextDocument& document);
};

} // namespace Older
