#include "programs/suite/UpdaterTexts.h"

namespace Suite {

namespace {

struct Entry {
    UpdaterText text;
    const char* italian;
    const char* english;
};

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
};

} // namespace

QString UpdaterTexts::Get(UpdaterText text, Older::Language language)
{
    for (const Entry& entry : kEntries)
        if (entry.text == text)
            return QString::fromUtf8(language == Older::Language::Italian ? entry.italian : entry.english);
    return QString();
}

QString UpdaterTexts::Get(UpdaterText text, const QString& code)
{
    return Get(text, Older::LanguageTable::FromCode(code));
}

} // namespace Suite
