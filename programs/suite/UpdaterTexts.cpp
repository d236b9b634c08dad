/*
 * Supplies the updater's messages in Italian or English from one fixed table. A caller names a
 * message by its UpdaterText value and gives the language either as an enum or as a code such as
 * "IT"; the code form only converts and passes on to the enum form. The text comes back with its
 * markers %1 and %2 still in place, and the caller fills them with QString::arg, as
 * UpdateOptions::SignatureText and UpdaterStartup::Prepare do. Nothing here changes at run time.
 */
#include "programs/suite/UpdaterTexts.h"

namespace Suite {

namespace {

// One message in both languages. The table fills the members by position, so Italian must stay
// before English; swapping two texts would compile and show each user the other language. Both
// texts of a message need the same markers, because the caller applies the same arguments
// whichever language was chosen.
struct Entry {
    // The key is stored in the entry itself, so the order of the table need not follow the order
    // of the enum, and a new message can be added at any place.
    UpdaterText text;
    // The bytes are read as UTF-8, so the source file has to be saved in that encoding. The "è" of
    // "è stato trovato" is the two bytes C3 A8 and becomes one character; read as Latin-1 it would
    // show as two.
    const char* italian;
    // Also the text for any language other than Italian, so it must be filled in for every
    // message.
    const char* english;
};

// Long texts are written as neighbouring literals, which the compiler joins with nothing between
// them: the space before a closing quote, as in "Sezione [Siti]: ", is what separates the words.
// The comma between the Italian and the English text matters just as much, since without it the
// two would become one and english would be null. Trailing spaces belong to the text: "Sul server:
// " and "Sul pc:      " are both 13 characters long, and so are "Into server: " and "Into pc:
// ". BackupFailed is the one message with two markers, %1 for what was copied and %2 for the
// reason.
const Entry kEntries[] = {
    { UpdaterText::UpdateFromWeb, "Aggiorna questo computer da Web", "Update this computer by the Internet" },
    { UpdaterText::UpdateFromRedistributables, "Aggiorna questo computer da file ridistribuibili",
        "Update this computer with distributable files" },
    { UpdaterText::RestorePrevious, "Ripristino di una situazione precedente", "Restore previous condition" },
    { UpdaterText::Options, "Opzioni", "Options" },
    { UpdaterText::Help, "Guida", "Help" },
    { UpdaterText::CloseUpdate, "Chiudi aggiornamento programmi", "Close program update" },
    { UpdaterText::Verify, "Verifica", "Verify" },
    { UpdaterText::Update, "Aggiorna", "Update" },
    { UpdaterText::DownloadUpdateFiles, "Scarica da WEB i file per l'aggiornamento",
        "Download the update files by the Internet" },
    { UpdaterText::UpdateFromRedistributableFiles, "Aggiorna i programmi e le guide da files ridistribuibili",
        "Update programs and help files by distributables files" },
    { UpdaterText::RedistributableLocation, "Posizione dei files ridistribuibili", "Location of distributable files" },
    { UpdaterText::Path, "Cartella", "Path" },
    { UpdaterText::Download, "Scarica", "Download" },
    { UpdaterText::StartRestore, "Inizia ripristino", "Start restoring" },
    { UpdaterText::OnServer, "Sul server:  ", "Into server: " },
    { UpdaterText::OnPc, "Sul pc:      ", "Into pc:     " },
    { UpdaterText::DownloadSize, "Dimensione download: ", "Download size: " },
    { UpdaterText::EstimatedDownloadTime, "Tempo di download stimato:", "Estimated download time:" },
    { UpdaterText::RestoreOf, "Ripristino del: ", "Restore: " },
    { UpdaterText::PressStartRestore, "Premere 'Inizia ripristino' per continuare", "Press 'Start Restore' to continue" },
    { UpdaterText::NothingLeftToRestore, "Non esistono più situazioni da recuperare",
        "There are no more situations to be recovered" },
    { UpdaterText::NothingToInstall, "Non sono presenti aggiornamenti da installare.", "There are no updates to install." },
    { UpdaterText::StateNone, "Nessuna informazione sullo stato.", "No information about state" },
    { UpdaterText::StateResolving, "Ricerca dell 'indirizzo IP del computer host specificato in corso.",
        "Searching IP address of the specified host computer" },
    { UpdaterText::StateResolved, "L 'indirizzo IP del computer host è stato trovato.",
        "The IP address of the host computer has been found" },
    { UpdaterText::StateConnecting, "Connessione al computer host in corso.", "Connection to the host computer..." },
    { UpdaterText::StateConnected, "La connessione al computer host è stata eseguita.",
        "Connection to host computer successful" },
    { UpdaterText::StateRequesting, "Invio di una richiesta al computer host in corso.", "Sending request to host computer" },
    { UpdaterText::StateRequestSent, "La richiesta è stata inviata.", "Request has been sent" },
    { UpdaterText::StateReceiving, "Il controllo sta ricevendo una risposta dal computer host.",
        "Receiving an answer by host computer" },
    { UpdaterText::StateResponseReceived, "La risposta dal computer host è stata ricevuta.",
        "Answer by host computer received" },
    { UpdaterText::StateDisconnecting, "Disconnessione dal computer host in corso.", "Disconnecting by host computer..." },
    { UpdaterText::StateDisconnected, "Disconnessione dal computer host eseguita.", "Disconnected by host computer" },
    { UpdaterText::StateError, "Errore di comunicazione con il computer host.", "Communication error with host computer." },
    { UpdaterText::StateCompleted, "La richiesta è stata completata e sono stati ricevuti tutti i dati.",
        "Request has ben fulfilled. All data have been received." },
    { UpdaterText::OptionsFile,
        "Le impostazioni dell'aggiornamento sono nel file %1, che l'amministratore modifica a mano. Sezione [Siti]: "
        "gli indirizzi HTTPS dei siti degli aggiornamenti, chiavi da 0 a 3, ognuno terminato da \"/\". Sezione [Opzioni]: "
        "ServerWeb (il numero del sito da usare), AccessType e Proxy (il collegamento), RedistFolder (la cartella che "
        "contiene AU_Redist, i file ridistribuibili), LogFile (il nome del registro) e PublicKey (la chiave pubblica che "
        "verifica le firme dei pacchetti). Il file README dell'installazione descrive ogni chiave con un esempio.",
        "The update settings are in the file %1, which the administrator edits by hand. Section [Siti]: the HTTPS "
        "addresses of the update sites, keys 0 to 3, each ending in \"/\". Section [Opzioni]: ServerWeb (the number of "
        "the site to use), AccessType and Proxy (the connection), RedistFolder (the folder that holds AU_Redist, the "
        "redistributable files), LogFile (the name of the log) and PublicKey (the public key that checks the packages' "
        "signatures). The installation's README describes each key with an example." },
    { UpdaterText::RedistFolderRead, "Cartella letta: %1", "Folder read: %1" },
    { UpdaterText::RedistFolderReady, "contiene l'elenco dei pacchetti Action.aup", "holds the package list Action.aup" },
    { UpdaterText::RedistFolderMissing, "non esiste: scaricare i file o scegliere un'altra cartella",
        "does not exist: download the files or choose another folder" },
    { UpdaterText::RedistFolderWithoutList, "non contiene l'elenco dei pacchetti Action.aup",
        "holds no package list Action.aup" },
    { UpdaterText::ListUnreadable, "L'elenco degli aggiornamenti %1 non si può leggere: non contiene la sezione [Objects].",
        "The update list %1 could not be read: it holds no section [Objects]." },
    { UpdaterText::ListNotFetched, "Non è stato possibile scaricare l'elenco dei pacchetti: %1",
        "The package list could not be fetched: %1" },
    { UpdaterText::NoListFolder, "Nessuna cartella temporanea privata per l'elenco dei pacchetti: %1",
        "No private temporary folder for the package list: %1" },
    { UpdaterText::NoUpdateSite, "Nessun sito di aggiornamento è configurato in %1.", "No update site is configured in %1." },
    { UpdaterText::SignaturesOff,
        "Nessuna PublicKey in %1: l'elenco dei pacchetti e i pacchetti si controllano solo per lunghezza e impronta, "
        "non per firma.",
        "No PublicKey is set in %1: the package list and the packages are checked by their length and digest only, not "
        "by a signature." },
    { UpdaterText::SignaturesOn,
        "L'elenco dei pacchetti e ogni pacchetto devono avere una firma che la chiave pubblica %1 verifica.",
        "The package list and every package must carry a signature that verifies with the public key %1." },
    { UpdaterText::ProgramFolderNotWritable, "Nella cartella del programma %1 non si può scrivere: non si può installare nulla.",
        "The program folder %1 is not writable: nothing can be installed." },
    { UpdaterText::BackupFolderMissing, "Manca la cartella delle copie %1: non si può installare nulla.",
        "The backup folder %1 is missing: nothing can be installed." },
    { UpdaterText::BackupFolderNotCreated, "La cartella delle copie %1 non si può creare.",
        "The backup folder %1 cannot be created." },
    { UpdaterText::BackupFailed, "Copia di %1 non riuscita: %2", "Backup of %1 failed: %2" },
    { UpdaterText::FolderNotCreated, "La cartella %1 non si può creare.", "The folder %1 cannot be created." },
    { UpdaterText::FolderNotReplaced, "La cartella %1 non si può sostituire.", "The folder %1 cannot be replaced." },
    { UpdaterText::VersionCheckNotPossible, "verifica della versione non possibile: %1", "version check not possible: %1" },
    { UpdaterText::FromPackageManager,
        "Questa copia è installata dal pacchetto del sistema: si aggiorna tramite il gestore dei pacchetti del sistema e "
        "nella cartella del programma %1 non si scrive nulla.",
        "This copy was installed from the system's package: it is updated through the system's package manager, and "
        "nothing is written into the program folder %1." },
    { UpdaterText::NewerFromPackageManager,
        "Le versioni più recenti sono disponibili tramite il gestore dei pacchetti del sistema.",
        "The newer versions are available through the system's package manager." },
    { UpdaterText::CheckingVersions, "Verifica delle versioni installate in corso...", "Checking the installed versions..." },
    { UpdaterText::CancelCheck, "Annulla", "Cancel" },
    { UpdaterText::CheckCancelled, "Verifica annullata: nessun aggiornamento è stato scelto.",
        "Check cancelled: no update was chosen." },
    { UpdaterText::InstallOverUnreadable,
        "La versione installata di %1 non si può leggere: non si sa se quella offerta è più recente. "
        "Installare comunque la versione offerta?",
        "The installed version of %1 cannot be read, so it is not known whether the offered one is newer. "
        "Install the offered version over it all the same?" },
    { UpdaterText::UpdatesThroughPackageManager,
        "Gli aggiornamenti di questa copia arrivano tramite il gestore dei pacchetti del sistema.",
        "This copy's updates come through the system's package manager." },
};

} // namespace

// Returns a new string at each call, so a caller may fill in its markers without affecting the
// table. For SignaturesOn and Italian, the search stops at that entry and gives its first text,
// with %1 left for the path of the key.
QString UpdaterTexts::Get(UpdaterText text, Older::Language language)
{
    // A plain search from the top, which is enough for a table this small. The first match wins,
    // so a second entry with the same key would never be shown.
    for (const Entry& entry : kEntries)
        if (entry.text == text)
            return QString::fromUtf8(language == Older::Language::Italian ? entry.italian : entry.english);
    // Reached only by a value that has no entry in the table. The result is an empty string and
    // not an error, and arg has no marker to fill in it, so the message would come out blank: a
    // new UpdaterText value needs its entry here as well.
    return QString();
}

// Lets callers that keep the language as text, such as the context filled by UpdaterStartup, use
// it without converting it themselves.
QString UpdaterTexts::Get(UpdaterText text, const QString& code)
{
    // FromCode alone decides which language a code stands for, including a code it does not know,
    // so that rule is not repeated here.
    return Get(text, Older::LanguageTable::FromCode(code));
}

} // namespace Suite
