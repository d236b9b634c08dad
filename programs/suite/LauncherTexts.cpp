/*
 * Looks up the launcher's user texts in a constant table with one row for each text and a column
 * for each language. A caller names a text and either a language or a language code. The code form
 * turns the code into a language and goes through the other form, so the choice between the
 * columns is made in one place. Nothing is cached or changed here, so the language may differ from
 * one call to the next.
 */
#include "programs/suite/LauncherTexts.h"

namespace Suite {

namespace {

// Ties an enumerator to its two wordings. The pointers refer to string literals, which live as
// long as the program, so a row owns nothing and needs no clean-up.
struct LauncherTextEntry {
    // The key Get searches by. A row is found by this value and not by its place, so the order of
    // the rows need not follow the enum.
    LauncherText text;
    // Both wordings are UTF-8 bytes. The source must stay saved in that encoding, or accented
    // letters come out wrong.
    const char* italian;
    const char* english;
};

// A new enumerator needs a row here, as the compiler does not notice a missing one. Some texts are
// only part of a message: ConversionFailed ends in a colon and a space because the caller appends
// the reason, and UpdaterNotStarted carries %1 in both languages for the updater's path. Keep such
// endings and markers when rewording.
const LauncherTextEntry kLauncherTexts[] = {
    { LauncherText::EnableLoginForm, "Abilitazione maschera di login", "Enable login form" },
    { LauncherText::ProgramUpdate, "Aggiornamento dei programmi", "Program Update" },
    { LauncherText::Cancel, "Annulla", "Cancel" },
    { LauncherText::Apply, "Applica", "Apply" },
    { LauncherText::ArchivePositionWrong, "Attenzione! Posizione archivi NON corretta", "Warning. Archive position is not correct" },
    { LauncherText::SecurityActivation, "Attivazione della sicurezza", "Security activation" },
    { LauncherText::Delete, "Cancella", "Delete" },
    { LauncherText::ArchiveFolders, "Cartelle degli archivi", "Archive Folders" },
    { LauncherText::CloseUtilityManager, "Chiudi gestione utilities", "Close utility manager" },
    { LauncherText::CompactQuestion, "Chiudere i programmi ed effettuare una copia dei dati prima di eseguire questa operazione",
        "Close the program and make a backup copy of data before executing this procedure." },
    { LauncherText::CompactFailed, "Attenzione si è verificato un problema durante la compattazione e il ripristino del database. ",
        "Warning. Some problems happened during compacting and /or restoring of database." },
    { LauncherText::CompactDone, "La compattazione e il ripristino si sono svolti in modo corretto",
        "Compacting and Restoring executed successfully" },
    { LauncherText::CompactDatabase, "Compatta il database", "Compact Database" },
    { LauncherText::CompactAndRestoreDatabase, "Compatta e ripristina il database", "Compact and Restore Database" },
    { LauncherText::Confirm, "Confermare", "Confirm" },
    { LauncherText::MultipleConfigurations, "Configurazioni multiple...", "Multiple Configuration..." },
    { LauncherText::MultipleConfigurationsNote,
        "Se lavorate con più archivi separati è possibile memorizzare le impostazioni e riferirsi a queste con un nome. Ad "
        "esempio 'Studio Via Rossi', ' Studio Via Verdi'.",
        "If you work with multiple archives it is possible to save the database location and refer to it with a name. "
        "Example: 'London Office' - 'New York Office'" },
    { LauncherText::Convert, "Converti", "Convert" },
    { LauncherText::DataOverwritten, "Eventuali dati nella cartella di destinazione verranno sovrascritti.",
        "Any data in the destination folder will be overwritten" },
    { LauncherText::DefineFolder, "Definisci la cartella...", "Define folder..." },
    { LauncherText::ArchiveManagement, "Gestione archivi", "Database Management" },
    { LauncherText::Help, "Guida", "Help" },
    { LauncherText::ImportQuestion,
        "L'importazione dati cancella i dati esistenti della 'cartella nuovi archivi' e vi copia i dati della 'cartella "
        "vecchi archivi'. Interrompo?",
        "Import deletes all data in the folder 'New Archives' and pastes there all data from the folder old archives." },
    { LauncherText::ImportOldArchives, "Importazione vecchi archivi", "Import Old Archives" },
    { LauncherText::PredefinedSetup, "Impostazioni predefinite", "Predefined setup" },
    { LauncherText::StartArchiveConversion, "Inizia la conversione degli archivi", "Start Archive convertion" },
    { LauncherText::InsertDescription, "Inserisci qui una descrizione...", "Insert here s description.." },
    { LauncherText::ConversionDone, "La conversione è terminata senza errori", "Convertion completed without errors" },
    { LauncherText::ArchivePositionRight, "La posizione degli archivi è corretta", "Archive position is correct" },
    { LauncherText::Options, "Opzioni", "Options" },
    { LauncherText::Path, "Cartella", "Path" },
    { LauncherText::ArchivePositionNote,
        "La posizione degli archivi va definita se avete scelto di spostare gli archivi su di una cartella diversa da "
        "quella predefinita, per esempio, se gli archivi sono su di un server di rete e i programmi lavorano su più "
        "computer. Per ripristinare la cartella predefinita utilizzare l'apposito pulsante.",
        "Archive position must be defined if you have decided to move the archives in a different folder from the "
        "standard one. For example if archives are located in a LAN server, while the software is used in other local "
        "machines. To restore predefined folder click the relevant button." },
    { LauncherText::NewArchivesFolder, "Posizione cartella nuovi archivi Corvane", "Position of New archives Corvane" },
    { LauncherText::OldArchivesFolder, "Posizione cartella vecchi archivi Corvane", "Position of old archives Corvane" },
    { LauncherText::RedistributableLocation, "Posizione dei files ridistribuibili", "Location of destributable files" },
    { LauncherText::PredefinedPosition, "Posizione predefinita", "Predefined position" },
    { LauncherText::Retrieve, "Recupera", "Retrieve" },
    { LauncherText::SelectFolder, "Seleziona una cartella", "Select a folder" },
    { LauncherText::LanguageSelection, "Selezione della lingua", "Language selection" },
    { LauncherText::ConvertAnArchive, "Voglio convertire un archivio", "I want to convert a database" },
    { LauncherText::ConversionFailed, "La conversione non è riuscita: ", "The conversion failed: " },
    { LauncherText::UpdaterNotStarted, "Non è possibile avviare il programma di aggiornamento %1.",
        "The updater %1 cannot be started." },
};

} // namespace

// Walks the table from the top and stops at the first row with the wanted key, so a second row for
// the same text would never be used. The walk is short enough to be repeated for every caption
// when the language changes.
QString LauncherTexts::Get(LauncherText text, Older::Language language)
{
    // Italian is tested for by name and any other language value takes the English column. With
    // Cancel, Italian gives "Annulla" and the rest give "Cancel". The conversion must be fromUtf8:
    // read as Latin-1, the two bytes of "è" would become two characters.
    for (const LauncherTextEntry& entry : kLauncherTexts)
        if (entry.text == text)
            return QString::fromUtf8(language == Older::Language::Italian ? entry.italian : entry.english);
    // Reached only when the enumerator has no row. The caller then gets a null string and shows an
    // empty caption, with no error raised.
    return QString();
}

// Serves callers that hold the language as a code, such as LauncherWindow::Text.
QString LauncherTexts::Get(LauncherText text, const QString& code)
{
    return Get(text, Older::LanguageTable::FromCode(code));
}

} // namespace Suite
