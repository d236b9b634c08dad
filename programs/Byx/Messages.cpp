/*
 * Supplies the program's run-time texts in Italian or English. Fixed texts come from a table built
 * out of the message list, and the enum value is the index into it. Texts that are long, or that
 * are put together from parts, have functions of their own. The language is asked for at each call
 * and nothing is stored, so after a language change callers have to fetch their texts again.
 */
#include "programs/Byx/Messages.h"

#include "programs/older/LanguageTable.h"

#include <iterator>

namespace Byx {

namespace {

struct Entry {
    const char* italian;
    const char* english;
};

// The same list is expanded here and in the Msg enum, so the position of an entry equals its enum
// value. A new message goes into the list only, and both sides follow.
const Entry kMessages[] = {
#define BYX_MESSAGE(id, italian, english) {italian, english},
#include "programs/Byx/MessageList.h"
#undef BYX_MESSAGE
};
// Count stands behind the last message and so equals the number of messages. The check compares
// sizes only; the matching order comes from the shared list.
static_assert(std::size(kMessages) == static_cast<std::size_t>(Msg::Count), "one entry per message");

QString Pick(const char* italian, const char* english) { return Older::LanguageTable::Pick(italian, english); }

} // namespace

QString Messages::Get(Msg message)
{
    // Count is no message: passed in here, it would read one entry past the end of the table.
    const Entry& entry = kMessages[static_cast<int>(message)];
    return Pick(entry.italian, entry.english);
}

QString Messages::UpdateOffer(const QString& version)
{
    // Pick chooses between two finished texts, so a text built around a value asks for the
    // language itself. Version "2.1" gives "New version 2.1 is available." and so on. The Italian
    // text starts with a letter outside ASCII and is decoded as UTF-8, so the source has to stay
    // in that encoding.
    return Older::LanguageTable::Current() == Older::Language::Italian
        ? QString::fromUtf8("È disponibile la ") + version + QStringLiteral(" versione del programma. Vuole aggiornare?")
        : QStringLiteral("New version ") + version + QStringLiteral(" is available. Do you want to update now?");
}

QString Messages::SharingCodeNotice()
{
    // Neighbouring literals join into one; the single comma between them separates the Italian
    // text from the English one.
    return Pick("Comunica questo codice per condividere il tuoi file.\r\n"
                "Gli archivi condivisi vengono cancellati sul server dopo due giorni.",
        "Communicate this code to share your file.\r\nShared archives are deleted on the server after two days.");
}

QString Messages::Arc3DPrerequisite()
{
    // Taking the caption from the table keeps this sentence in step with the check box it names.
    // In English the words " lower arc" are added inside the quotes, so a caption "X" is shown as
    // 'X lower arc', in Italian as 'X'.
    const QString caption = Get(Msg::UnlockLowerArchAlignment);
    return Older::LanguageTable::Current() == Older::Language::Italian
        ? QStringLiteral("Se vuoi creare un arco 3D devi attivare: '") + caption + QLatin1Char('\'')
        : QStringLiteral("If you want to create a 3D arc you need to activate: '") + caption
            + QStringLiteral(" lower arc'");
}

QString Messages::ObsoleteModelShort()
{
    return Pick("Il file del modello 3d è in un formato obsoleto e deve essere aggiornato.\r\n\r\n"
                "Generate nuovamente l'arco 3D.",
        "The model 3d file is in an obsolete format and needs to be updated.\r\n\r\nGenerate the 3D arc again");
}

QString Messages::FileDialogBlocked()
{
    return Pick("\r\nLa maschera per la selezione del file è stata bloccata da Windows.\r\n"
                "Prova a trascinare il file sopra questo pulsante!",
        "\r\nThe mask for the file selection has been blocked by Windows.\r\nTry dragging the file over this button!");
}

QString Messages::ObsoleteModelLong()
{
    return Pick("Il file del modello 3d è in un formato obsoleto e deve essere aggiornato:\r\n"
                " - il modello verrà aperto con Vexaplan automaticamente\r\n"
                " - voi dovete salvare il modello e chiudere Vexaplan\r\n"
                " - quindi ripetere questa operazione\r\n\r\n"
                "Premete il pulsante 'Ok' e attendete l'apertura di Vexaplan",
        "The model 3d file is in an obsolete format and needs to be updated:\r\n"
        " - the model will be opened with Vexaplan program automatically\r\n"
        " - you must save the model and close Vexaplan program\r\n"
        " - then repeat this operation\r\n\r\n"
        "Press the 'Ok' button and wait for the Vexaplan program to be loaded");
}

QString Messages::PlexaResult(int code)
{
    struct Result {
        int code;
        const char* italian;
        const char* english;
    };
    // The codes jump from 3 to 49, so the table is searched by code and not indexed.
    static const Result kResults[] = {
        {0, "Ok", "Ok"},
        {1, "Plexa.dll Errore nella allocazione di memoria", "Plexa.dll Error: memory allocation"},
        {2, "Plexa.dll Errore OpenGL", "Plexa.dll Error: using OpenGL"},
        {3, "Plexa.dll Errore file non caricato", "Plexa.dll Error: file not loaded"},
        {49, "Plexa.dll Errore non supportato", "Plexa.dll Error: not supported"},
        {50, "Plexa.dll Errore file non trovato", "Plexa.dll Error: file not found"},
        {51, "Plexa.dll Errore leggendo il file", "Plexa.dll Error: leggendo file read"},
        {52, "Plexa.dll Errore decomplimendo il file", "Plexa.dll Error: file uncompressed"},
        {53, "Plexa.dll Errore formato file non conosciuto", "Plexa.dll Error: file format unknow"},
        {54, "Plexa.dll Errore versione del file non supportata", "Plexa.dll Error: unsupported file version"},
        {55, "Plexa.dll Errore file arco superiore non trovato", "Plexa.dll Error: upper arch file not found"},
        {56, "Plexa.dll Errore sull'arco superiore", "Plexa.dll Error: on upper arch file"},
        {57, "Plexa.dll Errore scrivendo il file", "Plexa.dll Error: writing file"},
        {58, "Plexa.dll Errore file arco inferiore non trovato", "Plexa.dll Error: lower arch file not found"},
        {59, "Plexa.dll Errore sull'arco inferiore", "Plexa.dll Error: on lower arch file"},
        {60, "Plexa.dll Errore cancellando il file", "Plexa.dll Error: deleting file"},
        {61, "Plexa.dll Errore muovendo il file", "Plexa.dll Error: moving file"},
        {62, "Plexa.dll Errore creando il file", "Plexa.dll Error: on create file"},
        {63, "Plexa.dll Errore file di definizione delle coordinate dei denti non trovato",
            "Plexa.dll Error: teeth arch file not found"},
        {64, "Plexa.dll Errore nelle coordinate dei denti", "Plexa.dll Error: on teeth arch file"},
    };
    for (const Result& result : kResults) {
        if (result.code == code)
            return Pick(result.italian, result.english);
    }
    // Code 4, for example, ends here with an empty text. Success is not empty, as code 0 gives
    // "Ok", so a caller can't take an empty text as the sign of success.
    return QString();
}

// The order in the list text is the order of the tabs. A caption can't contain a comma itself, and
// blanks beside a comma stay in the caption.
QStringList Messages::OptionsTabCaptions() { return Get(Msg::OptionsTabCaptions).split(QLatin1Char(',')); }

} // namespace Byx
