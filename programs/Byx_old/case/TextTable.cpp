/*
 * Holds the program's texts in Italian and English and returns them by number. One offset, set at
 * start-up, chooses the language: Text adds it to the plain number, and At splits the sum again
 * into a language and a table key. With offset 10000, Text(60) asks At for 10060, which finds
 * entry 60 and returns "Cancel"; with offset 0 it returns "Annulla". The same switch also sets the
 * language of the separate table used for texts picked in place, so SetOffset has to run before
 * the first text is fetched.
 */
#include "programs/Byx_old/case/TextTable.h"

#include "programs/older/LanguageTable.h"

#include <map>

namespace ByxOld {

namespace {

// Shared by the whole program and added to each number passed to Text. It starts at 0, so texts
// asked for before SetOffset come out in Italian. The working values are 0 and 10000: with these
// the sum still contains the exact table key.
int32_t g_offset = 0;

// One text in both languages. The two stand side by side under one number, so a new entry cannot
// get an English number that differs from its Italian one. The order of the fields matters,
// because the table fills them by position: Italian first, then English.
struct Twin {
    // Points to a string literal, which lives as long as the program, so nothing is copied or
    // freed. The bytes are expected in UTF-8, as At decodes them that way.
    const char* italian;
    // An entry written with one text only would leave this pointer null, and At would then return
    // an empty text in English while Italian still worked.
    const char* english;
};

// Gives read-only access to the one table. The numbers are the contract with the callers, which
// ask for a text by a bare number such as 127: giving an existing number a new meaning changes
// what those callers show, with no help from the compiler. New texts should take unused numbers.
// Equal wording is no reason to merge entries: 11 and 24, or 41 and 42, read the same but are
// separate numbers that a caller may ask for.
const std::map<int, Twin>& Table()
{
    // Built on the first call and kept until the program ends, so a text can be asked for even
    // while other globals are being initialised. The map sorts by number, so the order of the
    // lines is free: 70 to 72 stand after 82 without effect. Numbers may be missing, as 1, 4, 6
    // and 7 are. Two lines with the same number would compile, but only one would be kept. Several
    // texts, such as 168 and 175, end in a space that belongs to them and must survive editing.
    static const std::map<int, Twin> table = {
        { 0, { "Caricamento fasi di progetto", "Load a previous project stage." } },
        { 2, { "Stampa l'ostrane", "Print the ostrane," } },
        { 3, { "Attivazione evidenziatore", "Stroke highlighter" } },
        { 5, { "Passa allo stadio successivo: posizionamento denti superiori", "Go to the next stage: upper incisors positioning" } },
        { 8, { "Applica modello dell'incisivo superiore", "Apply the upper incisor template" } },
        { 9, { "Applica modello del molare superiore sinistro", "Apply the upper left molar template" } },
        { 10, { "Applica modello del molare superiore destro", "Apply the upper right molar template" } },
        { 11, { "Cancella modello selezionato", "Delete selected template" } },
        { 12, { "Ridimensiona modello selezionato", "Resize selected template" } },
        { 13, { "Ruota modello selezionato", "Rotate selected template" } },
        { 14, { "Spostamento verticale del molare selezionato", "Vertical displacement of the selected molar" } },
        { 15, { "Disegno a mano libera incisivo superiore", "Freehand drawing of the upper incisor" } },
        { 16, { "Posizionamento punto di flesso incisivo superiore", "Place upper incisor lingual cervical point." } },
        { 17, { "Disegno del mascellare superiore", "Draw maxillary contour" } },
        { 18, { "Snap ai vertici", "Snap to vertex" } },
        { 19, { "Stadio seguente: posizionamento denti inferiori", "Go to next stage: lower incisors positioning" } },
        { 21, { "Applica modello dell'incisivo inferiore", "Apply the lower incisor template" } },
        { 22, { "Applica modello del molare inferiore sinistro", "Apply the lower left molar template" } },
        { 23, { "Applica modello del molare inferiore destro", "Apply the lower right molar template" } },
        { 24, { "Cancella modello selezionato", "Delete selected template" } },
        { 25, { "Ridimensiona modello selezionato", "Resize selected template" } },
        { 26, { "Ruota modello selezionato", "Rotate selected template" } },
        { 27, { "Spostamento verticale del molare selezionato", "Vertical displacement of the selected molar" } },
        { 28, { "Disegno a mano libera incisivo inferiore", "Freehand drawing of the lower incisor" } },
        { 29, { "Posizionamento punto di flesso incisivo inferiore", "Place lower incisor lingual cervical point." } },
        { 30, { "Disegno della mandibola", "Draw mandibular contour" } },
        { 31, { "Snap ai vertici", "Snap to vertex" } },
        { 32, { "Stadio seguente: spostamento denti", "Go to next stage: incisor displacement" } },
        { 33, { "Mostra i denti superiori", "Show upper teeth" } },
        { 34, { "Traslazione incisivo/base ossea selezionato", "Translation of selected incisor/basal bone " } },
        { 35, { "Rotazione incisivo selezionato", "Rotate selected incisor" } },
        { 36, { "Stadio seguente: costruzione delle curve di arcata", "Go to next stage: arch construction" } },
        { 37, { "Stadio seguente: aggiustamento della curva di arcata", "Go to next stage: arch adjustment" } },
        { 38, { "Stadio seguente: posizionamento denti sull'arcata", "Go to next stage: teeth positioning on the arch" } },
        { 39, { "Modifica curvatura anteriore dell'arcata", "Modify anterior curavature of the arch" } },
        { 40, { "Stadio seguente: posizionamento denti sull'arcata", "Go to next stage: teeth positioning on the arch" } },
        { 41, { "Disposizione automatica denti sull'arcata", "Automatic positioning of teeth on the arch" } },
        { 42, { "Disposizione automatica denti sull'arcata", "Automatic positioning of teeth on the arch" } },
        { 43, { "Misure mesio-distali dei denti", "Mesio-distal teeth dimensions" } },
        { 44, { "Selezione/inserimento misure denti", "Select/insert dental dimensions" } },
        { 47, { "Suggerimenti", "Hints" } },
        { 48, { "Modulo di costruzione dell'ostrane", "Brylan Workspace " } },
        { 49, { "Rotazione vista occlusale superiore", "Rotation of upper occlusal view" } },
        { 50, { "Rotazione vista laterale", "Rotation of lateral view" } },
        { 51, { "Rotazione vista occlusale inferiore", "Rotation of lower occlusal view" } },
        { 52, { "Attendere prego...", "Wait please..." } },
        { 53, { "Tabella delle misure dei denti incompleta", "The table of tooth widths is incomplete" } },
        { 54, { "Misure dei denti", "Tooth widths" } },
        { 57, { "Stampa", "Print" } },
        { 58, { "Imposta stampante", "Printer setup" } },
        { 59, { "Stampa", "Print" } },
        { 60, { "Annulla", "Cancel" } },
        { 61, { "Immagini", "Images" } },
        { 63, { "Tabella delle misure dei denti", "Tooth width table" } },
        { 74, { "Annulla", "Cancel" } },
        { 75, { "Caricamento workspace", "Load a stage in the workspace" } },
        { 76, { "Allineamento viste", "1. Align dental arches with ceph-xray" } },
        { 77, { "Disegno denti arcata superiore", "2. Upper incisor and molar drawing" } },
        { 78, { "Disegno denti arcata inferiore", "3. Lower incisor and molar drawing" } },
        { 79, { "Spostamento denti", "4. Incisor displacement" } },
        { 80, { "Costruzione curve di arcata", "5. Arch construction" } },
        { 81, { "Aggiustamento curve di arcata", "6. Arch adjustment" } },
        { 82, { "Disposizione denti su arcate", "7. Teeth measurement and placement on the arches" } },
        { 70, { "Files di progetto non validi", "Project files error" } },
        { 71, { "Errore angoli di posizionamento immagini", "Error in image positioning " } },
        { 72, { "Errore di caricamento files progetto", "Error loading project file" } },
        { 83, { "Ritorna allo stadio precedente", "Go back to previous stage" } },
        { 84, { "Attenzione! La parte di lavoro non salvata andrà perduta.", "Warning! The work you have not saved will be lost. " } },
        { 85, { "Uscire dal programma?", "Quit?" } },
        { 86, { "Chiusura programma", "Quit" } },
        { 87, { "Spostamento vista occlusale inferiore", "Displacement of lower arch" } },
        { 88, { "Disattivazione vista curve di arcata", "Hide arches" } },
        { 91, { "Visualizzazione arcate sovrapposte", "Show superimposed arches" } },
        { 92, { "Arcate sovrapposte", "Superimposed arches" } },
        { 93, { "Stampa arcate sovrapposte", "Print superimposed arches" } },
        { 94, { "Chiudi vista", "Close view" } },
        { 95, { "Segmento di arcata", "Arch segment" } },
        { 96, { "L'estremo anteriore del segmento è a meno di 6 mm dal punto incisale.", "The front end of the segment is less than 6 mm from the incisal point." } },
        { 97, { "Mantenere il segmento?", "Keep the segment?" } },
        { 98, { "Traslazione arcata", "Arch translation" } },
        { 99, { "Adatta alla pagina", "Fit to page" } },
        { 100, { "Il disegno su una sola pagina", "The drawing on one page" } },
        { 107, { "Scala di grigi", "Grey scale" } },
        { 108, { "Stampa in bianco e nero", "Print in black and white" } },
        { 109, { "Oggetti da stampare", "Objects to print" } },
        { 110, { "Opzioni di stampa", "Print options" } },
        { 118, { "OK", "OK" } },
        { 119, { "Ritorna all'inizio della fase in corso", "Back to current phase beginning\t" } },
        { 120, { "Aggiustamento curve di arcata", "Arch adjustment" } },
        { 123, { "Nome directory non valido", "Invalid directory name" } },
        { 124, { "Salva come... ERRORE!", "Save as... ERROR!" } },
        { 125, { "Nome necessario", "Name required" } },
        { 126, { "Errore nella creazione del file", "File creation error" } },
        { 127, { "Salva come...", "Save as..." } },
        { 128, { "Nuovo nome", "New name" } },
        { 129, { "Note", "Notes" } },
        { 130, { "Salva", "Save" } },
        { 131, { "Esci", "Exit" } },
        { 132, { "Aggiungi delle note al progetto", "Add notes to project" } },
        { 134, { "Zoom ingrandimento", "Zoom in" } },
        { 135, { "Zoom riduzione", "Zoom out" } },
        { 136, { "Fattore di zoom", "Zoom factor" } },
        { 137, { "Posizione finale dell'arcata superiore", "Final position of the upper arch" } },
        { 138, { "Posizione finale dell'arcata inferiore", "Final position of the lower arch" } },
        { 139, { "Posizione iniziale dell'arcata superiore", "Initial position of the upper arch" } },
        { 140, { "Arcate finali superiore e inferiore", "Final upper and lower arches" } },
        { 141, { "Arcata superiore finale e iniziale", "Final and initial upper arch" } },
        { 142, { "Arcata inferiore finale e iniziale", "Final and initial lower arch" } },
        { 143, { "Arcate iniziali superiore e inferiore", "Initial upper and lower arches" } },
        { 144, { "Posizione iniziale dell'arcata inferiore", "Initial position of the lower arch" } },
        { 146, { "Indici di Bolton", "Bolton indexes" } },
        { 147, { "Indice anteriore", "Anterior index" } },
        { 148, { "Indice totale", "Overall index" } },
        { 149, { "Indice:", "Index:" } },
        { 150, { "Somma superiore:", "Upper sum:" } },
        { 151, { "Somma inferiore:", "Lower sum:" } },
        { 152, { "Suggerimenti", "Suggestions" } },
        { 153, { "Aumentare i denti inferiori di", "Increase the lower teeth by" } },
        { 154, { "Aumentare i denti superiori di", "Increase the upper teeth by" } },
        { 155, { "Ridurre i denti inferiori di", "Reduce the lower teeth by" } },
        { 156, { "Ridurre i denti superiori di", "Reduce the upper teeth by" } },
        { 157, { "Per raggiungere la norma:", "To reach the norm:" } },
        { 158, { "Visualizza l'immagine dell'arcata in sfondo", "Show the arch picture underneath" } },
        { 159, { "Arcata troppo corta!!", "Arch too short!!" } },
        { 160, { "Indicazione della Classe", "Class determination" } },
        { 161, { "Rotazione incisivo superiore", "Upper incisor rotation" } },
        { 162, { "Rotazione incisivo inferiore", "Lower incisor rotation" } },
        { 163, { "Overbite", "Overbite" } },
        { 164, { "Overjet", "Overjet" } },
        { 165, { "Annulla segmento inserito", "Erase inserted segment" } },
        { 166, { "Accettazione segmento inserito", "Accept inserted segment" } },
        { 167, { "Classe 1", "Class 1" } },
        { 168, { "Classe 2 di ", "Class 2 by " } },
        { 169, { "Classe 3 di ", "Class 3 by " } },
        { 170, { "Non determinabile", "Not determinable" } },
        { 171, { "Superiore finale", "Final upper" } },
        { 172, { "Superiore iniziale", "Initial upper" } },
        { 173, { "Inferiore finale", "Final lower" } },
        { 174, { "Inferiore iniziale", "Initial lower" } },
        { 175, { "Classe molare SX: ", "Left molar class: " } },
        { 176, { "Classe molare DX: ", "Right molar class: " } },
        { 177, { "Classe canina SX: ", "Left canine class: " } },
        { 178, { "Classe canina DX: ", "Right canine class: " } },
        { 179, { "D", "R" } },
        { 180, { "S", "L" } },
        { 300, { "Con il pulsante sinistro del mouse cliccare sui punti incisali sulla teleradiografia e sulla vista occlusale superiore. Se si è fatto un errore la l'operazione può essere ripetuta. Confermare con il pulsante destro. (La visione occlusale superiore si allinea alla tele radiografia.",
                   "With the left mouse button click on the upper incisal edge, both on the upper arch and on the x-rays image. You may repeat this operation to identify a different point. By clicking with the right button of the mouse, you will confirm the two selected points and align the upper arch with the x-rays." } },
        { 301, { "Ripetere l'operazione tra tele e vista occlusale inferiore. L'allineamento in questo caso può non essere perfetto per due ragioni: errore nella scalatura tra teleradiografia e viste occlusali, errore di sovrapposizione delle viste occlusali (che può dipendere anche dai punti segnati sui modelli). Se l'errore di allineamento è minimo (<= 1mm) si consiglia di proseguire e correggere la posizione dell'arcata inferiore con i tasti freccia per far si che la posizione della parte più vestibolare incisale sulla vista occlusale sia tangente alla  linea rossa proveniente dalla teleradiografia, altrimenti verificare i due punti sopra per ridurre l'errore. Al termine premere OK per passare all'impostazione dell'arcata superiore.",
                   "Repeat the same procedure for the lower incisor edge. If the x-rays and the dental casts have not been scaled properly, or there is an error in the occlusal view superimposition the red line coming from the x-rays will not intersect the most buccal point of lower incisors in the occlusal view. If the error is <= 1mm  move the lower arch in order to align it exactly clicking on the 'Displacement of lower arch' buttons. If the error is > 1mm we suggest to try to recheck the scale and superimposition data and procedures. When satisfied with the alignment click on the OK button to start tracing the teeth position." } },
        { 302, { "Disegnare l'incisivo superiore sulla teleradiografia: applicare il modello o disegnarlo a mano libera.", "Trace the upper incisor on the x-rays: apply its template or draw it freehand." } },
        { 303, { "A mano libera: cliccare i vertici con il pulsante sinistro, il destro toglie l'ultimo, il doppio click chiude il profilo.", "Freehand: click the vertices with the left button, the right button removes the last one, a double click closes the outline." } },
        { 304, { "Con Ridimensiona o Ruota premuto, trascinare con il pulsante sinistro per adattare il modello.", "With Resize or Rotate pressed, drag with the left button to fit the template." } },
        { 305, { "Disegnare il contorno della mascellare allo stesso modo; lo snap porta i punti sui vertici vicini dell'incisivo.", "Trace the contour of the maxilla the same way; snap moves the points onto close incisor vertices." } },
        { 306, { "Con il punto di flesso premuto cliccare il punto cervicale linguale sulla vista occlusale.", "With the cervical point pressed, click the lingual cervical point on the occlusal view." } },
        { 307, { "Per i molari cliccare il punto mesiale sulla vista occlusale, dal lato della linea mediana del molare.", "For the molars click the mesial point on the occlusal view, on the molar's side of the midline." } },
        { 308, { "Al termine premere OK.", "When done, press OK." } },
        { 309, { "Disegnare l'incisivo inferiore sulla teleradiografia: applicare il modello o disegnarlo a mano libera.", "Trace the lower incisor on the x-rays: apply its template or draw it freehand." } },
        { 310, { "A mano libera: cliccare i vertici con il pulsante sinistro, il destro toglie l'ultimo, il doppio click chiude il profilo.", "Freehand: click the vertices with the left button, the right button removes the last one, a double click closes the outline." } },
        { 311, { "Con Ridimensiona o Ruota premuto, trascinare con il pulsante sinistro per adattare il modello.", "With Resize or Rotate pressed, drag with the left button to fit the template." } },
        { 312, { "Disegnare il contorno della mandibola allo stesso modo; lo snap porta i punti sui vertici vicini dell'incisivo.", "Trace the contour of the mandible the same way; snap moves the points onto close incisor vertices." } },
        { 313, { "Con il punto di flesso premuto cliccare il punto cervicale linguale sulla vista occlusale.", "With the cervical point pressed, click the lingual cervical point on the occlusal view." } },
        { 314, { "Per i molari cliccare il punto mesiale sulla vista occlusale, dal lato della linea mediana del molare.", "For the molars click the mesial point on the occlusal view, on the molar's side of the midline." } },
        { 315, { "Al termine premere OK.", "When done, press OK." } },
        { 316, { "Spostare prima le basi ossee, se si prevede crescita o chirurgia, poi gli incisivi: scegliere una base ossea riporta il suo incisivo dove la base lo ha portato.", "Move the basal bones first, if growth or surgery is expected, then the incisors: choosing a basal bone takes its incisor back to where the bone carried it." } },
        { 317, { "Con Traslazione premuto, cliccare vicino a un incisivo o al contorno della sua base ossea e trascinare con il pulsante sinistro.", "With Translation pressed, click near an incisor or its basal bone contour and drag with the left button." } },
        { 318, { "Con Rotazione premuto, cliccare vicino a un incisivo e trascinare: la barra di stato mostra overbite, overjet e rotazioni. Al termine premere OK.", "With Rotation pressed, click near an incisor and drag: the status bar shows overbite, overjet and rotations. When done, press OK." } },
        { 319, { "Disegnare un segmento posteriore in una delle quattro emiarcate delle viste occlusali: due click nella stessa emiarcata.", "Draw a posterior segment in one of the four hemi-arches of the occlusal views: two clicks in the same hemi-arch." } },
        { 320, { "Accettare il segmento per costruire le due curve di arcata, o annullarlo e ridisegnarlo.", "Accept the segment to build both arch curves, or erase it and draw it again." } },
        { 321, { "Con il pulsante della curvatura premuto trascinare a destra per allargare la parte anteriore, a sinistra per restringerla.", "With the curvature button pressed, drag to the right to widen the front of the arch, to the left to narrow it." } },
        { 322, { "Un click nell'emiarcata speculare sposta l'estremo posteriore di quel lato; i pulsanti di traslazione spostano i segmenti posteriori.", "A click in the mirrored hemi-arch moves that side's posterior end; the translation buttons move the posterior segments." } },
        { 323, { "Al termine premere OK.", "When done, press OK." } },
        { 324, { "Scegliere la vista occlusale, poi il dente nello schema dell'arcata.", "Choose the occlusal view, then the tooth in the arch picture." } },
        { 325, { "Cliccare con il tasto sinistro il punto di contatto mesiale e con il destro quello distale, oppure scrivere la misura nella tabella.", "Click the mesial contact point with the left button and the distal one with the right button, or type the width into the table." } },
        { 326, { "Se un dente non è presente, inserire nella tabella una lunghezza di 0 mm.", "If a tooth is missing, enter a width of 0 mm in the table." } },
        { 327, { "A tabella completa premere OK per disporre i denti sulle arcate.", "With the table complete, press OK to place the teeth on the arches." } },
        { 328, { "Dente", "Tooth" } },
        { 329, { "zoom +", "zoom +" } },
        { 330, { "zoom -", "zoom -" } },
        { 331, { "zoom 1:1", "zoom 1:1" } },
        { 332, { "Parte superiore dell'immagine", "Image up" } },
        { 333, { "Parte centrale dell'immagine", "Image center" } },
        { 334, { "Parte inferiore dell'immagine", "Image down" } },
        { 335, { "Seleziona automaticamente il dente successivo", "Auto increment selection tooth" } },
    };
    // Returning a reference is sound because the map is static: it outlives every caller, and an
    // iterator into it stays valid since nothing changes the map after it is built.
    return table;
}

} // namespace

// Tells which language is active, in the form that can be added to a plain number before calling
// At. At itself does not look at the offset, so a caller that uses At has to add it.
int32_t TextTable::Offset()
{
    return g_offset;
}

// Switches both text sources together. Startup calls it with the language read from the registry,
// before the case is loaded and before any window exists. A later call affects only texts fetched
// afterwards: a QString already handed out, for instance to a window title, keeps its old
// language.
void TextTable::SetOffset(int32_t offset)
{
    // Stored as given, without a range test; Text relies on it being 0 or 10000.
    g_offset = offset;
    // The other table is chosen by a code instead of an offset. Only exactly 10000 selects EN, and
    // every other value gives IT. Without this line a message could mix languages: the load error
    // takes its title from LanguageTable::Pick and its body from Text, and the two have to agree.
    Older::LanguageTable::SetCode(offset == 10000 ? QStringLiteral("EN") : QStringLiteral("IT"));
}

// Looks up a full number, in which the language is already included, whatever the current offset
// is. Numbers from 10000 up are English and those below are Italian: 5 gives the Italian text of
// entry 5 and 10005 the English one. This lets a caller fetch a text in a fixed language. The
// scheme holds only while table numbers stay below 10000; a larger one could not be reached in
// Italian, because its number would be read as English.
QString TextTable::At(int number)
{
    // The limit itself is English: 10000 is entry 0, "Load a previous project stage.", while 9999
    // would be looked up as an Italian entry.
    const bool english = number >= 10000;
    // The offset is taken off only for English, so both languages search the same keys: 10312 and
    // 312 both end at entry 312. find is used because operator[] could not work on a const map and
    // would otherwise add empty entries.
    const auto it = Table().find(english ? number - 10000 : number);
    // A number without an entry gives an empty text and no message, so a mistyped number shows up
    // as a blank label or title. Negative numbers end here too, since they count as Italian and no
    // key is below 0.
    if (it == Table().end())
        return QString();
    // The literals hold accented letters, as in "andrà" of entry 84, which take two bytes each in
    // UTF-8; decoding them as Latin-1 would show two wrong characters for each. The source file
    // therefore has to stay in UTF-8. The result owns its characters, so the caller may change or
    // keep it without touching the table.
    return QString::fromUtf8(english ? it->second.english : it->second.italian);
}

// The usual way to get a text: the caller gives the plain table number and receives the active
// language. A number that already includes the language must go to At instead. With offset 10000,
// Text(10005) would become 20005, which At reduces to key 10005, and as the table has no such
// entry the result is empty.
QString TextTable::Text(int n)
{
    // The offset is read at each call, so nothing has to be refreshed here after a change of
    // language: Text(127) gives "Salva come..." with offset 0 and "Save as..." with 10000.
    return At(n + g_offset);
}

} // namespace ByxOld
