#pragma once

#include <QString>

namespace Older {

enum class Language { Italian, English };

// The language of the older programs' texts, chosen by the code of the shared "Lingua" key. Each
// program keeps its own table of Italian and English texts and picks from it through this class.
class LanguageTable {
public:
    // "IT" in any case is Italian; every other code, "EN" and unknown ones alike, English.
    static Language FromCode(const QString& code);
    // The process-wide language; a changed code applies to every text read afterwards.
    static void SetCode(const QString& code);
    static QString Code();
    static Language Current();
    // The code of the desktop's language when the programs have it (the first of the user's
    // languages that is Italian or English), else English.
    static QString DesktopCode();
    // The code a program starts in: the one stored, else the desktop's.
    static QString StartCode(const QString& stored);
    // The text of the current language; both texts are UTF-8 source text.
    static QString Pick(const char* italian, const char* english);
};

} // namespace Older
