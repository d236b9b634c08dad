/*
 * Pins the texts the program shows in Italian and English. The language is shared state set
 * through LanguageTable::SetCode, so each test picks a language first, then reads texts through
 * Messages and compares them with literals, and the fixture puts English back afterwards. Fixed
 * texts come from Messages::Get by their Msg value, while composed sentences, library results and
 * tab captions come from functions of their own. Most comparisons cover the whole string; the long
 * composed texts are checked at their joints or ends.
 */
#include "programs/Byx/Messages.h"

#include "programs/older/LanguageTable.h"

#include <gtest/gtest.h>

namespace {

using Byx::Messages;
using Byx::Msg;
using Older::LanguageTable;

// Puts the language back for the next test.
class MessagesTest : public ::testing::Test {
protected:
    // Google Test runs this even after a fatal assertion, so a test that stops while Italian is
    // set does not leave later tests in Italian.
    void TearDown() override { LanguageTable::SetCode(QStringLiteral("EN")); }
};

TEST_F(MessagesTest, SpotChecksInBothLanguages)
{
    struct Row {
        Msg message;
        const char* italian;
        const char* english;
    };
    // The comparison is exact, so spaces belong to the texts: "Zoom " ends in one in Italian but
    // not in English. AcquisitionDone and ArchDone read the same in English, so it takes the
    // Italian column to tell them apart.
    const Row rows[] = {
        {Msg::Ok, "Ok", "Ok"},
        {Msg::Zoom, "Zoom ", "Zoom"},
        {Msg::And, " e ", " and "},
        {Msg::Tooth, "Dente", "Tooth"},
        {Msg::Cancel, "Annulla", "Cancel"},
        {Msg::Brylan, "Brylan", "Brylan"},
        {Msg::Conf, "Conf.", "Conf."},
        {Msg::Password, "Password", "Password"},
        {Msg::Years, "anni", "years"},
        {Msg::Year, "anno", "year"},
        {Msg::Month, "mese", "month"},
        {Msg::Months, "mesi", "months"},
        {Msg::Error, "Errore", "Error"},
        {Msg::Repeat, "Ripeti", "Repeat"},
        {Msg::Resume, "Riprendi", "Resume"},
        {Msg::Suspend, "Sospendi", "Suspend"},
        {Msg::Ends, "Termina", "Ends"},
        {Msg::ErrorHandling, "Gestione degli errori", "Error handling"},
        {Msg::ErrorReporting, " - Segnalazione errore -", " - Error reporting -"},
        {Msg::AcquisitionDone, "Acquisizione immagini completata!", "Done!"},
        {Msg::ArchDone, "Concluso!", "Done!"},
        {Msg::UnlockLowerArchAlignment, "Blocca \"Allinea arc. Inf\"", "Unlock position of"},
        {Msg::UnlockBasalBones, "Blocca \"Muovi basi ossee\"", "Unlock position of"},
        {Msg::RightMark, "D", "R"},
        {Msg::Bytes, " - bytes ", " - bytes "},
        {Msg::VarAbbreviation, "var.", "var."},
        {Msg::PostIt, "Post-It", "Post-It"},
        {Msg::Stop, "Stop", "Stop"},
        {Msg::ProjectFinished, "Progetto concluso", "Project finished"},
        {Msg::SaveBeforeClosing, "Salvare le modifiche prima di chiudere il progetto?",
            "Save changes before closing this project?"},
        {Msg::AskCloseProject, "Si vuole chiudere il progetto?", "Do you want to close this project?"},
        {Msg::LowerIntermolar, "Distanza intermolare inferiore (6-6):", "Lower  Intermolar distance(6-6):"},
        {Msg::TemplateMissing, "Il file Byx.new non esiste! Il programma deve essere chiuso.",
            "Byx.new file nont exist! The program must be stopped."},
    };
    // The language is the outer loop: the code is set once, then the whole table is read under it.
    for (const char* code : {"IT", "EN"}) {
        LanguageTable::SetCode(QString::fromLatin1(code));
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(code) + " " + row.english);
            // The first letter of the code selects the column, so a third language would need more
            // than a new entry in the loop.
            EXPECT_EQ(Messages::Get(row.message), QString::fromUtf8(code[0] == 'I' ? row.italian : row.english));
        }
    }
}

TEST_F(MessagesTest, LanguageCodeWithoutCaseAndEnglishFallback)
{
    struct Row {
        const char* code;
        const char* tooth;
    };
    // The code is matched without regard to case, so "it" gives "Dente" like "IT". A language
    // without texts of its own, such as "FR", falls back to English.
    const Row rows[] = {{"IT", "Dente"}, {"it", "Dente"}, {"EN", "Tooth"}, {"en", "Tooth"}, {"FR", "Tooth"},
        {"DE", "Tooth"}, {"", "Tooth"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        LanguageTable::SetCode(QString::fromLatin1(row.code));
        EXPECT_EQ(Messages::Get(Msg::Tooth), QString::fromLatin1(row.tooth));
        EXPECT_EQ(Messages::Get(Msg::Ok), QStringLiteral("Ok"));
    }
}

TEST_F(MessagesTest, CompositeMessages)
{
    LanguageTable::SetCode(QStringLiteral("EN"));
    // The version is passed as text, so "3.10" keeps its last zero. It stands at a different place
    // in the Italian sentence.
    EXPECT_EQ(Messages::UpdateOffer(QStringLiteral("3.10")),
        QStringLiteral("New version 3.10 is available. Do you want to update now?"));
    // The sentence quotes a button caption. In Italian the quoted part is the very text of
    // Msg::UnlockLowerArchAlignment, so a change to that caption may have to be followed here.
    EXPECT_EQ(Messages::Arc3DPrerequisite(),
        QStringLiteral("If you want to create a 3D arc you need to activate: 'Unlock position of lower arc'"));
    const QString longText = Messages::ObsoleteModelLong();
    EXPECT_TRUE(longText.contains(QStringLiteral(" - then repeat this operation\r\n\r\nPress the 'Ok' button")));
    EXPECT_TRUE(Messages::ObsoleteModelShort().endsWith(QStringLiteral("updated.\r\n\r\nGenerate the 3D arc again")));
    EXPECT_TRUE(Messages::FileDialogBlocked().startsWith(QStringLiteral("\r\nThe mask")));

    LanguageTable::SetCode(QStringLiteral("IT"));
    EXPECT_EQ(Messages::UpdateOffer(QStringLiteral("3.10")),
        QString::fromUtf8("È disponibile la 3.10 versione del programma. Vuole aggiornare?"));
    EXPECT_EQ(Messages::Arc3DPrerequisite(),
        QStringLiteral("Se vuoi creare un arco 3D devi attivare: 'Blocca \"Allinea arc. Inf\"'"));
    EXPECT_TRUE(Messages::ObsoleteModelLong().contains(
        QString::fromUtf8(" - quindi ripetere questa operazione\r\n\r\nPremete il pulsante 'Ok'")));
}

TEST_F(MessagesTest, OutsideLibraryResults)
{
    // The English column comes first here, unlike in the spot checks above. Both are const char*,
    // so swapped texts would still compile.
    struct Row {
        int code;
        const char* english;
        const char* italian;
    };
    const Row rows[] = {
        {0, "Ok", "Ok"},
        {50, "Plexa.dll Error: file not found", "Plexa.dll Errore file non trovato"},
        {64, "Plexa.dll Error: on teeth arch file", "Plexa.dll Errore nelle coordinate dei denti"},
        {4, "", ""},
        {48, "", ""},
        {65, "", ""},
        {-1, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        LanguageTable::SetCode(QStringLiteral("EN"));
        EXPECT_EQ(Messages::PlexaResult(row.code), QString::fromLatin1(row.english));
        LanguageTable::SetCode(QStringLiteral("IT"));
        EXPECT_EQ(Messages::PlexaResult(row.code), QString::fromLatin1(row.italian));
    }
}

TEST_F(MessagesTest, OptionsTabCaptionsSplitAtCommas)
{
    LanguageTable::SetCode(QStringLiteral("EN"));
    // The extra parentheses keep the commas of the braced list from being read by the macro as
    // further arguments. List equality also fixes the order of the captions.
    EXPECT_EQ(Messages::OptionsTabCaptions(), (QStringList{"General", "Archives", "Pictures and Draw", "Security",
                                                  "Windows utility", "Debug"}));
    LanguageTable::SetCode(QStringLiteral("IT"));
    EXPECT_EQ(Messages::OptionsTabCaptions(), (QStringList{"Generale", "Archivi", "Immagini e disegni", "Sicurezza",
                                                  "Windows utility", "Debug"}));
}

TEST_F(MessagesTest, EveryMessageHasBothTexts)
{
    // Count serves as the end of the enumeration, so the loop reaches a newly added message
    // without a change here, provided the values run from 0 without gaps and Count stays last.
    for (int i = 0; i < static_cast<int>(Msg::Count); ++i) {
        SCOPED_TRACE(i);
        LanguageTable::SetCode(QStringLiteral("EN"));
        EXPECT_FALSE(Messages::Get(static_cast<Msg>(i)).isEmpty());
        LanguageTable::SetCode(QStringLiteral("IT"));
        EXPECT_FALSE(Messages::Get(static_cast<Msg>(i)).isEmpty());
    }
}

} // namespace
