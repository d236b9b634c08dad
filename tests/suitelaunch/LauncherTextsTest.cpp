// The launcher's texts by language code: Italian for "IT" in any case, English for every other code.
#include "programs/suite/LauncherTexts.h"

#include <gtest/gtest.h>

using Suite::LauncherText;
using Suite::LauncherTexts;

// Runs a table of codes and texts through LauncherTexts::Get and compares each wording in full, so
// a changed full stop or a lost trailing space fails too.
TEST(LauncherTextsTest, CodesChooseTheLanguage)
{
    struct Case {
        const char* code;
        LauncherText text;
        const char* expected;
    };
    const Case cases[] = {
        { "IT", LauncherText::CloseUtilityManager, "Chiudi gestione utilities" },
        { "EN", LauncherText::CloseUtilityManager, "Close utility manager" },
        { "it", LauncherText::InsertDescription, "Inserisci qui una descrizione..." },
        { "FR", LauncherText::InsertDescription, "Insert here s description.." },
        { "", LauncherText::ArchivePositionWrong, "Warning. Archive position is not correct" },
        { "IT", LauncherText::CompactFailed, "Attenzione si è verificato un problema durante la compattazione e il ripristino del database. " },
        { "IT", LauncherText::ConversionDone, "La conversione è terminata senza errori" },
    };
    // The expected wording is decoded as UTF-8 because some Italian texts hold "è"; read as
    // Latin-1 it would become two characters and never match. The code is added to the failure
    // message to tell the rows apart.
    for (const Case& c : cases)
        EXPECT_EQ(LauncherTexts::Get(c.text, QString::fromLatin1(c.code)), QString::fromUtf8(c.expected)) << c.code;
}
