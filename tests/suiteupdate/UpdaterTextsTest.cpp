// The updater's texts by language code.
#include "programs/suite/UpdaterTexts.h"

#include <gtest/gtest.h>

using Suite::UpdaterText;
using Suite::UpdaterTexts;

TEST(UpdaterTextsTest, ButtonColumnInBothLanguages)
{
    // The three arrays belong together by position. The loop takes its length from this one, so a
    // new button needs an entry in both text arrays too, or they are read past their end.
    const UpdaterText column[] = { UpdaterText::UpdateFromWeb, UpdaterText::UpdateFromRedistributables,
        UpdaterText::RestorePrevious, UpdaterText::Options, UpdaterText::Help, UpdaterText::CloseUpdate };
    const char* english[] = { "Update this computer by the Internet", "Update this computer with distributable files",
        "Restore previous condition", "Options", "Help", "Close program update" };
    const char* italian[] = { "Aggiorna questo computer da Web", "Aggiorna questo computer da file ridistribuibili",
        "Ripristino di una situazione precedente", "Opzioni", "Guida", "Chiudi aggiornamento programmi" };
    for (size_t i = 0; i < std::size(column); ++i) {
        EXPECT_EQ(UpdaterTexts::Get(column[i], QStringLiteral("EN")), QString::fromUtf8(english[i]));
        EXPECT_EQ(UpdaterTexts::Get(column[i], QStringLiteral("IT")), QString::fromUtf8(italian[i]));
    }
}

TEST(UpdaterTextsTest, CodesIgnoreCaseAndUnknownOnesGiveEnglish)
{
    // "it" finds the Italian text although the codes are otherwise written in capitals. A language
    // without texts and a missing code both fall back to English, so a caller gets a usable text
    // for any code.
    EXPECT_EQ(UpdaterTexts::Get(UpdaterText::Path, QStringLiteral("it")), QStringLiteral("Cartella"));
    EXPECT_EQ(UpdaterTexts::Get(UpdaterText::Path, QStringLiteral("FR")), QStringLiteral("Path"));
    EXPECT_EQ(UpdaterTexts::Get(UpdaterText::Path, QString()), QStringLiteral("Path"));
}

TEST(UpdaterTextsTest, SummaryLabelsKeepTheirAligningBlanksAndAccents)
{
    // The two labels stand for values that are compared with each other, so they must be equally
    // long. In English both have 13 characters: "Into pc:" has 8 and is filled up with 5 blanks.
    // Trimming or rewording one of them alone breaks the alignment.
    EXPECT_EQ(UpdaterTexts::Get(UpdaterText::OnServer, QStringLiteral("IT")).size(),
        UpdaterTexts::Get(UpdaterText::OnPc, QStringLiteral("IT")).size());
    EXPECT_EQ(UpdaterTexts::Get(UpdaterText::OnServer, QStringLiteral("EN")), QStringLiteral("Into server: "));
    EXPECT_EQ(UpdaterTexts::Get(UpdaterText::OnPc, QStringLiteral("EN")), QStringLiteral("Into pc:     "));
    // The expected text is decoded as UTF-8, so the accented letter is compared as one character
    // and a table read in another encoding fails here.
    EXPECT_EQ(UpdaterTexts::Get(UpdaterText::NothingLeftToRestore, QStringLiteral("IT")),
        QString::fromUtf8("Non esistono più situazioni da recuperare"));
    EXPECT_EQ(UpdaterTexts::Get(UpdaterText::StateCompleted, QStringLiteral("EN")),
        QStringLiteral("Request has ben fulfilled. All data have been received."));
}
