<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>AlignersPdfGenerator</name>
    <message>
        <source>Aligners report</source>
        <translation>Referto degli allineatori</translation>
    </message>
</context>
<context>
    <name>ArchiveFile</name>
    <message>
        <source>the archive key is not valid</source>
        <translation>la chiave dell&apos;archivio non è valida</translation>
    </message>
    <message>
        <source>the file is too short to be an archive</source>
        <translation>il file è troppo corto per essere un archivio</translation>
    </message>
    <message>
        <source>the file is not an archive of this program</source>
        <translation>il file non è un archivio di questo programma</translation>
    </message>
    <message>
        <source>the archive is cut short</source>
        <translation>l&apos;archivio è troncato</translation>
    </message>
    <message>
        <source>the archive is damaged</source>
        <translation>l&apos;archivio è danneggiato</translation>
    </message>
    <message>
        <source>the entry is too large</source>
        <translation>la voce è troppo grande</translation>
    </message>
    <message>
        <source>an entry could not be copied</source>
        <translation>impossibile copiare una voce</translation>
    </message>
</context>
<context>
    <name>AttachmentDialogCommands</name>
    <message>
        <source>Attachments</source>
        <translation>Attacchi</translation>
    </message>
    <message>
        <source>No attachment library is loaded.</source>
        <translation>Nessuna libreria di attacchi caricata.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Modifying attachment may influence existing aligners treatment</source>
        <translation>La modifica dell&apos;attacco può influire sul trattamento con allineatori esistente</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Non mostrare più questo avviso</translation>
    </message>
</context>
<context>
    <name>Axis</name>
    <message>
        <source>Sagittal</source>
        <translation>Sagittale</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Assiale</translation>
    </message>
    <message>
        <source>Coronal</source>
        <translation>Coronale</translation>
    </message>
</context>
<context>
    <name>Cephalometry</name>
    <message>
        <source>Sella</source>
        <translation>Sella</translation>
    </message>
    <message>
        <source>Centre of the sella turcica, the pituitary fossa of the sphenoid bone</source>
        <translation>Centro della sella turcica, la fossa ipofisaria dello sfenoide</translation>
    </message>
    <message>
        <source>Nasion</source>
        <translation>Nasion</translation>
    </message>
    <message>
        <source>Most anterior point of the frontonasal suture</source>
        <translation>Punto più anteriore della sutura frontonasale</translation>
    </message>
    <message>
        <source>Subspinale</source>
        <translation>Subspinale</translation>
    </message>
    <message>
        <source>Deepest point of the anterior contour of the maxilla, between the anterior nasal spine and the alveolar crest</source>
        <translation>Punto più profondo del profilo anteriore del mascellare, tra la spina nasale anteriore e la cresta alveolare</translation>
    </message>
    <message>
        <source>Supramentale</source>
        <translation>Supramentale</translation>
    </message>
    <message>
        <source>Deepest point of the anterior contour of the mandibular symphysis, between the alveolar crest and pogonion</source>
        <translation>Punto più profondo del profilo anteriore della sinfisi mandibolare, tra la cresta alveolare e il pogonion</translation>
    </message>
    <message>
        <source>Pogonion</source>
        <translation>Pogonion</translation>
    </message>
    <message>
        <source>Most anterior point of the bony chin</source>
        <translation>Punto più anteriore del mento osseo</translation>
    </message>
    <message>
        <source>Menton</source>
        <translation>Menton</translation>
    </message>
    <message>
        <source>Lowest point of the mandibular symphysis</source>
        <translation>Punto più basso della sinfisi mandibolare</translation>
    </message>
    <message>
        <source>Gonion</source>
        <translation>Gonion</translation>
    </message>
    <message>
        <source>Most posterior and inferior point on the angle of the mandible, where the ramus and the lower border meet</source>
        <translation>Punto più posteriore e inferiore dell&apos;angolo mandibolare, dove si incontrano la branca e il margine inferiore</translation>
    </message>
    <message>
        <source>Gnathion</source>
        <translation>Gnathion</translation>
    </message>
    <message>
        <source>Midway between pogonion and menton on the contour of the chin</source>
        <translation>A metà tra pogonion e menton sul profilo del mento</translation>
    </message>
    <message>
        <source>Upper incisor tip</source>
        <translation>Margine dell&apos;incisivo superiore</translation>
    </message>
    <message>
        <source>Incisal edge of the most prominent upper central incisor</source>
        <translation>Margine incisale dell&apos;incisivo centrale superiore più sporgente</translation>
    </message>
    <message>
        <source>Upper incisor apex</source>
        <translation>Apice dell&apos;incisivo superiore</translation>
    </message>
    <message>
        <source>Root apex of the same upper central incisor</source>
        <translation>Apice radicolare dello stesso incisivo centrale superiore</translation>
    </message>
    <message>
        <source>Lower incisor tip</source>
        <translation>Margine dell&apos;incisivo inferiore</translation>
    </message>
    <message>
        <source>Incisal edge of the most prominent lower central incisor</source>
        <translation>Margine incisale dell&apos;incisivo centrale inferiore più sporgente</translation>
    </message>
    <message>
        <source>Lower incisor apex</source>
        <translation>Apice dell&apos;incisivo inferiore</translation>
    </message>
    <message>
        <source>Root apex of the same lower central incisor</source>
        <translation>Apice radicolare dello stesso incisivo centrale inferiore</translation>
    </message>
    <message>
        <source>Sella-Nasion</source>
        <translation>Sella-Nasion</translation>
    </message>
    <message>
        <source>Nasion-A</source>
        <translation>Nasion-A</translation>
    </message>
    <message>
        <source>Nasion-B</source>
        <translation>Nasion-B</translation>
    </message>
    <message>
        <source>Mandibular plane</source>
        <translation>Piano mandibolare</translation>
    </message>
    <message>
        <source>Upper incisor axis</source>
        <translation>Asse dell&apos;incisivo superiore</translation>
    </message>
    <message>
        <source>Lower incisor axis</source>
        <translation>Asse dell&apos;incisivo inferiore</translation>
    </message>
    <message>
        <source>Skeletal</source>
        <translation>Scheletrici</translation>
    </message>
    <message>
        <source>SNA</source>
        <translation>SNA</translation>
    </message>
    <message>
        <source>SNB</source>
        <translation>SNB</translation>
    </message>
    <message>
        <source>ANB</source>
        <translation>ANB</translation>
    </message>
    <message>
        <source>SN to mandibular plane</source>
        <translation>SN rispetto al piano mandibolare</translation>
    </message>
    <message>
        <source>Dental</source>
        <translation>Dentali</translation>
    </message>
    <message>
        <source>Upper incisor to NA (angle)</source>
        <translation>Incisivo superiore rispetto a NA (angolo)</translation>
    </message>
    <message>
        <source>Upper incisor to NA (distance)</source>
        <translation>Incisivo superiore rispetto a NA (distanza)</translation>
    </message>
    <message>
        <source>Lower incisor to NB (angle)</source>
        <translation>Incisivo inferiore rispetto a NB (angolo)</translation>
    </message>
    <message>
        <source>Lower incisor to NB (distance)</source>
        <translation>Incisivo inferiore rispetto a NB (distanza)</translation>
    </message>
    <message>
        <source>Interincisal angle</source>
        <translation>Angolo interincisivo</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>gradi</translation>
    </message>
</context>
<context>
    <name>CephalometryTabWidget</name>
    <message>
        <source>LP</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Segno</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Deviazione standard</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenza</translation>
    </message>
</context>
<context>
    <name>ContourTabWidget</name>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Segmentazione dei denti non riuscita!</translation>
    </message>
    <message>
        <source>Please check contours on: </source>
        <translation>Controllare i contorni su: </translation>
    </message>
    <message>
        <source>The segmentation found no tooth.</source>
        <translation>La segmentazione non ha trovato alcun dente.</translation>
    </message>
    <message>
        <source>the contour crosses itself near the mesial side</source>
        <translation>il contorno si interseca vicino al lato mesiale</translation>
    </message>
    <message>
        <source>the contour crosses itself near the distal side</source>
        <translation>il contorno si interseca vicino al lato distale</translation>
    </message>
    <message>
        <source>the contour crosses itself near the buccal side</source>
        <translation>il contorno si interseca vicino al lato vestibolare</translation>
    </message>
    <message>
        <source>the contour crosses itself near the lingual side</source>
        <translation>il contorno si interseca vicino al lato linguale</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the mesial side</source>
        <translation>il contorno non può essere tagliato nella superficie vicino al lato mesiale</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the distal side</source>
        <translation>il contorno non può essere tagliato nella superficie vicino al lato distale</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the buccal side</source>
        <translation>il contorno non può essere tagliato nella superficie vicino al lato vestibolare</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the lingual side</source>
        <translation>il contorno non può essere tagliato nella superficie vicino al lato linguale</translation>
    </message>
    <message>
        <source>the contour runs onto tooth %1</source>
        <translation>il contorno invade il dente %1</translation>
    </message>
    <message>
        <source>the contour does not part a crown from the jaw</source>
        <translation>il contorno non separa una corona dall&apos;arcata</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Segmentazione dei denti</translation>
    </message>
    <message>
        <source>Every tooth is cut out, but the sides of these teeth toward their neighbours could not be rebuilt: %1. Look at them in the views before the set-up.</source>
        <translation>Tutti i denti sono stati ritagliati, ma i lati di questi denti verso i vicini non hanno potuto essere ricostruiti: %1. Controllali nelle viste prima del set-up.</translation>
    </message>
    <message>
        <source>the crown as cut falls into pieces</source>
        <translation>la corona tagliata si divide in più pezzi</translation>
    </message>
    <message>
        <source>the crown as cut has a hole in it</source>
        <translation>la corona tagliata ha un foro</translation>
    </message>
    <message>
        <source>These crowns are cut out, but not whole; look at them in the views before the set-up:</source>
        <translation>Queste corone sono state tagliate, ma non sono integre; controllale nelle viste prima del set-up:</translation>
    </message>
    <message>
        <source>the contour crosses itself</source>
        <translation>il contorno si interseca</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface</source>
        <translation>il contorno non può essere tagliato nella superficie</translation>
    </message>
    <message>
        <source>the crown as cut strays from the points clicked round it</source>
        <translation>la corona ritagliata si discosta dai punti cliccati intorno a essa</translation>
    </message>
    <message>
        <source>the crown as cut leaves %1% of the surface inside the points clicked round it on the jaw</source>
        <translation>la corona tagliata lascia sull’arcata il %1% della superficie all’interno dei punti cliccati intorno a essa</translation>
    </message>
    <message>
        <source>a hole in the scan %1 mm across beside the contour stops the cut</source>
        <translation>un foro nella scansione di %1 mm accanto al contorno blocca il taglio</translation>
    </message>
    <message>
        <source>no contour was made from the points picked round it: %1</source>
        <translation>nessun contorno è stato creato dai punti selezionati intorno: %1</translation>
    </message>
    <message>
        <source>a hole in the scan %1 mm across by the points picked stops the line; pick the points round the hole</source>
        <translation>un foro nella scansione di %1 mm vicino ai punti selezionati interrompe la linea; selezionare i punti intorno al foro</translation>
    </message>
    <message>
        <source>no way along the jaw from point %1 to point %2; pick a point between them</source>
        <translation>nessun percorso sull&apos;arcata dal punto %1 al punto %2; selezionare un punto tra di essi</translation>
    </message>
    <message>
        <source>the points picked do not lie round the tooth on the jaw; pick at least 4 points round its foot</source>
        <translation>i punti selezionati non si trovano sull&apos;arcata intorno al dente; selezionare almeno 4 punti intorno alla sua base</translation>
    </message>
    <message>
        <source>the contour was not created from them</source>
        <translation>il contorno non è stato creato da essi</translation>
    </message>
    <message>
        <source>the line found was lost smoothing it; pick more points</source>
        <translation>la linea trovata è andata persa durante la levigatura; selezionare più punti</translation>
    </message>
    <message>
        <source>The contour of tooth %1 could not be made: %2.</source>
        <translation>Impossibile creare il contorno del dente %1: %2.</translation>
    </message>
    <message>
        <source>Crowns clicked: %1, crowns cut: %2.</source>
        <translation>Corone selezionate: %1, corone tagliate: %2.</translation>
    </message>
</context>
<context>
    <name>CustomPictureWidget</name>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Uso: %1 %2</translation>
    </message>
    <message>
        <source>show this text and end</source>
        <translation>mostra questo testo ed esce</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>mostra la versione ed esce</translation>
    </message>
    <message>
        <source>The orthodontic planning program.</source>
        <translation>Il programma di pianificazione ortodontica.</translation>
    </message>
</context>
<context>
    <name>DiagnosticData</name>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnosi</translation>
    </message>
    <message>
        <source>POSITIVE</source>
        <translation>POSITIVA</translation>
    </message>
    <message>
        <source>NEGATIVE</source>
        <translation>NEGATIVA</translation>
    </message>
    <message>
        <source>TEMPORARY NEGATIVE</source>
        <translation>TEMPORANEAMENTE NEGATIVA</translation>
    </message>
    <message>
        <source>NEGATIVE BY DEVICE</source>
        <translation>NEGATIVA PER DISPOSITIVO</translation>
    </message>
</context>
<context>
    <name>DicomLoader</name>
    <message>
        <source>it could not be opened</source>
        <translation>non è stato possibile aprirlo</translation>
    </message>
    <message>
        <source>it holds no pixel data</source>
        <translation>non contiene dati dei pixel</translation>
    </message>
    <message>
        <source>it is damaged at byte %1, in or after element %2</source>
        <translation>è danneggiato al byte %1, nell&apos;elemento %2 o dopo di esso</translation>
    </message>
    <message>
        <source>its element %1 has the unknown value representation &quot;%2&quot;</source>
        <translation>il suo elemento %1 ha la rappresentazione del valore sconosciuta &quot;%2&quot;</translation>
    </message>
    <message>
        <source>its UID element %1 has an odd length (%2 bytes) and no pad byte after it</source>
        <translation>il suo elemento UID %1 ha una lunghezza dispari (%2 byte) e nessun byte di riempimento dopo di esso</translation>
    </message>
    <message>
        <source>its sequences are nested more than %1 deep</source>
        <translation>le sue sequenze sono annidate per più di %1 livelli</translation>
    </message>
    <message>
        <source>a sequence of defined length ends with a delimiter</source>
        <translation>una sequenza di lunghezza definita termina con un delimitatore</translation>
    </message>
    <message>
        <source>an item runs past the end of its sequence</source>
        <translation>un elemento va oltre la fine della sua sequenza</translation>
    </message>
    <message>
        <source>big endian data (transfer syntax %1) is not read</source>
        <translation>i dati big endian (sintassi di trasferimento %1) non vengono letti</translation>
    </message>
    <message>
        <source>deflated data (transfer syntax %1) is not read</source>
        <translation>i dati compressi deflate (sintassi di trasferimento %1) non vengono letti</translation>
    </message>
    <message>
        <source>pixel data</source>
        <translation>i dati dei pixel</translation>
    </message>
    <message>
        <source>element %1</source>
        <translation>l&apos;elemento %1</translation>
    </message>
    <message>
        <source>it ends early: its %1 gives %2 bytes, the file holds %3 more</source>
        <translation>termina troppo presto: per %1 sono indicati %2 byte, il file ne contiene ancora %3</translation>
    </message>
    <message>
        <source>the pixel data&apos;s compression (transfer syntax %1, %2) is not read</source>
        <translation>la compressione dei dati dei pixel (sintassi di trasferimento %1, %2) non viene letta</translation>
    </message>
    <message>
        <source>compressed colour pixels (%1 samples per pixel) are not read</source>
        <translation>i pixel a colori compressi (%1 campioni per pixel) non vengono letti</translation>
    </message>
    <message>
        <source>the photometric interpretation %1 is not read</source>
        <translation>l&apos;interpretazione fotometrica %1 non viene letta</translation>
    </message>
    <message>
        <source>the planar configuration %1 is not read</source>
        <translation>la configurazione planare %1 non viene letta</translation>
    </message>
    <message>
        <source>lossless JPEG pixel data that is not encapsulated is not read</source>
        <translation>i dati dei pixel JPEG lossless non incapsulati non vengono letti</translation>
    </message>
    <message>
        <source>lossless JPEG pixels of %1 bits are not read</source>
        <translation>i pixel JPEG lossless a %1 bit non vengono letti</translation>
    </message>
    <message>
        <source>%1 samples per pixel are not read</source>
        <translation>%1 campioni per pixel non vengono letti</translation>
    </message>
    <message>
        <source>%1 bits stored in %2 with %3 samples per pixel are not read</source>
        <translation>%1 bit memorizzati in %2 con %3 campioni per pixel non vengono letti</translation>
    </message>
    <message>
        <source>native pixel data of undefined length is not read</source>
        <translation>i dati dei pixel nativi di lunghezza non definita non vengono letti</translation>
    </message>
    <message>
        <source>the pixel data holds %1 bytes, %2 are needed for %3 frame(s) of %4 x %5</source>
        <translation>i dati dei pixel contengono %1 byte, ne servono %2 per %3 fotogramma/i di %4 x %5</translation>
    </message>
    <message>
        <source>the compressed pixel data holds no image</source>
        <translation>i dati dei pixel compressi non contengono alcuna immagine</translation>
    </message>
    <message>
        <source>the header gives %1 frame(s), the compressed pixel data holds %2</source>
        <translation>l&apos;intestazione indica %1 fotogramma/i, i dati dei pixel compressi ne contengono %2</translation>
    </message>
    <message>
        <source>frame %1 of %2 is no lossless JPEG image of %3 x %4</source>
        <translation>il fotogramma %1 di %2 non è un&apos;immagine JPEG lossless di %3 x %4</translation>
    </message>
    <message>
        <source>it gives no pixel spacing or no image orientation</source>
        <translation>non indica la spaziatura dei pixel o l&apos;orientamento dell&apos;immagine</translation>
    </message>
    <message>
        <source>no DICOM image that can be read</source>
        <translation>nessuna immagine DICOM leggibile</translation>
    </message>
    <message>
        <source>no file of its series could be read</source>
        <translation>nessun file della sua serie è stato letto</translation>
    </message>
    <message>
        <source>its pixels could not be read</source>
        <translation>non è stato possibile leggere i suoi pixel</translation>
    </message>
    <message>
        <source>no slice of its series lies in one stack</source>
        <translation>nessuna sezione della sua serie si trova in un&apos;unica pila</translation>
    </message>
    <message>
        <source>its position lies more than %1 mm from the origin of the patient&apos;s coordinates</source>
        <translation>la sua posizione dista più di %1 mm dall&apos;origine delle coordinate del paziente</translation>
    </message>
    <message>
        <source>its image size of %1 x %2 is that of no other slice of its series (%3)</source>
        <translation>la sua dimensione dell&apos;immagine di %1 x %2 non è quella di nessun&apos;altra sezione della sua serie (%3)</translation>
    </message>
    <message>
        <source>there is not enough memory for the %1 MB its pixels need</source>
        <translation>la memoria non basta per i %1 MB che servono ai suoi pixel</translation>
    </message>
    <message>
        <source>it is a DICOMDIR, a directory of other files: choose one of the images it lists</source>
        <translation>è un DICOMDIR, un indice di altri file: scegliere una delle immagini che elenca</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>its row and column directions are not at right angles</source>
        <translation>le direzioni delle sue righe e colonne non sono ad angolo retto</translation>
    </message>
    <message>
        <source>its image orientation is not two directions of unit length</source>
        <translation>il suo orientamento dell&apos;immagine non è formato da due direzioni di lunghezza unitaria</translation>
    </message>
    <message>
        <source>its slice thickness of %1 mm is more than the %2 mm of any scanner</source>
        <translation>il suo spessore di strato di %1 mm supera i %2 mm di qualsiasi scanner</translation>
    </message>
    <message>
        <source>its pixel spacing of %1 mm is more than the %2 mm of any scanner</source>
        <translation>la sua spaziatura dei pixel di %1 mm supera i %2 mm di qualsiasi scanner</translation>
    </message>
</context>
<context>
    <name>DoctorInterviewData</name>
    <message>
        <source>Doctor interview</source>
        <translation>Anamnesi medica</translation>
    </message>
</context>
<context>
    <name>GLWidget</name>
    <message>
        <source>Errir</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Cant add more vectors or points to this calculation</source>
        <translation>Impossibile aggiungere altri vettori o punti a questo calcolo</translation>
    </message>
</context>
<context>
    <name>GavartVectors</name>
    <message>
        <source>[Sum]</source>
        <translation>[Somma]</translation>
    </message>
    <message>
        <source>[Substraction]</source>
        <translation>[Sottrazione]</translation>
    </message>
    <message>
        <source>[Couple replacement]</source>
        <translation>[Sostituzione con coppia]</translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation>[Sconosciuto]</translation>
    </message>
    <message>
        <source>Vector 2</source>
        <translation>Vettore 2</translation>
    </message>
    <message>
        <source>Vector 1</source>
        <translation>Vettore 1</translation>
    </message>
    <message>
        <source>Moment</source>
        <translation>Momento</translation>
    </message>
    <message>
        <source>Center of resistance</source>
        <translation>Centro di resistenza</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>First point</source>
        <translation>Primo punto</translation>
    </message>
    <message>
        <source>Minuend</source>
        <translation>Minuendo</translation>
    </message>
    <message>
        <source>Resultant</source>
        <translation>Risultante</translation>
    </message>
    <message>
        <source>Resultant force</source>
        <translation>Forza risultante</translation>
    </message>
    <message>
        <source>Second point</source>
        <translation>Secondo punto</translation>
    </message>
    <message>
        <source>Subtrahend</source>
        <translation>Sottraendo</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>Calculating setup distances</source>
        <translation>Calcolo delle distanze del setup</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Verifica delle collisioni tra i denti</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attacco</translation>
    </message>
    <message>
        <source>filling holes...</source>
        <translation>riempimento dei fori...</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Dente: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Fantasma)</translation>
    </message>
    <message>
        <source>Point to point</source>
        <translation>Punto a punto</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>offset</translation>
    </message>
    <message>
        <source>Do you really want remove </source>
        <translation>Rimuovere davvero </translation>
    </message>
    <message>
        <source>Removing object</source>
        <translation>Rimozione oggetto</translation>
    </message>
    <message>
        <source>implant</source>
        <translation>impianto</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Suspicious points</source>
        <translation>Punti sospetti</translation>
    </message>
    <message>
        <source>Checking collisions
between teeth</source>
        <translation>Verifica delle collisioni
tra i denti</translation>
    </message>
    <message>
        <source>Creating boolean object...</source>
        <translation>Creazione dell&apos;oggetto booleano...</translation>
    </message>
    <message>
        <source>Splitting object...</source>
        <translation>Divisione dell&apos;oggetto...</translation>
    </message>
    <message>
        <source>Setup from arch</source>
        <translation>Setup dall&apos;arcata</translation>
    </message>
    <message>
        <source>Setup from brackets</source>
        <translation>Setup dai brackets</translation>
    </message>
    <message>
        <source>Upper cliped teeth</source>
        <translation>Denti superiori ritagliati</translation>
    </message>
    <message>
        <source>Lower cliped teeth</source>
        <translation>Denti inferiori ritagliati</translation>
    </message>
    <message>
        <source>Segment Area</source>
        <translation>Area del segmento</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segmento</translation>
    </message>
    <message>
        <source>AP Movement</source>
        <translation>Movimento AP</translation>
    </message>
    <message>
        <source>Extrusion</source>
        <translation>Estrusione</translation>
    </message>
    <message>
        <source>Intrusion</source>
        <translation>Intrusione</translation>
    </message>
    <message>
        <source>Root Movement</source>
        <translation>Movimento radicolare</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Mascella</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibola</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Taglio degli oggetti...</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation>La distanza tra i punti %1 e %2 è
    %3 mm nel primo studio confrontato
    %4 mm nel secondo studio confrontato

Verificare che i punti siano scelti correttamente</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on Zelk model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>La distanza tra i punti %1 e %2 è
    %3 mm sul modello Zelk
    %4 mm sui dati del volume (file DICOM)

Verificare che i punti siano scelti correttamente</translation>
    </message>
    <message>
        <source>Aligner position - </source>
        <translation>Posizione allineatore - </translation>
    </message>
    <message>
        <source>Upper Aligner position - </source>
        <translation>Posizione allineatore superiore - </translation>
    </message>
    <message>
        <source>Lower Aligner position - </source>
        <translation>Posizione allineatore inferiore - </translation>
    </message>
    <message>
        <source>Aligner final position</source>
        <translation>Posizione finale dell&apos;allineatore</translation>
    </message>
    <message>
        <source>Upper Aligner final position</source>
        <translation>Posizione finale dell&apos;allineatore superiore</translation>
    </message>
    <message>
        <source>Lower Aligner final position</source>
        <translation>Posizione finale dell&apos;allineatore inferiore</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Aggiunta dei coni...</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Creazione dei contorni...</translation>
    </message>
    <message>
        <source>Removing small objects...</source>
        <translation>Rimozione degli oggetti piccoli...</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Segmentazione dei denti...</translation>
    </message>
    <message>
        <source>Creating tooth contour...</source>
        <translation>Creazione del contorno del dente...</translation>
    </message>
    <message>
        <source>Initial upper position</source>
        <translation>Posizione iniziale superiore</translation>
    </message>
    <message>
        <source>Initial lower position</source>
        <translation>Posizione iniziale inferiore</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>non misurato</translation>
    </message>
    <message>
        <source>The bracket of tooth %1 could not be seated on its crown. Take its points again on the crown, or choose another bracket.</source>
        <translation>Non è stato possibile posizionare l&apos;attacco del dente %1 sulla sua corona. Riprendere i suoi punti sulla corona o scegliere un altro attacco.</translation>
    </message>
    <message>
        <source>The MotionBar of tooth %1 was not placed: the cut across its crown runs only %2 mm from the edge, short of the %3 mm asked. Take the tooth&apos;s points again on the crown&apos;s gingival edge, or lower its Distance to edge.</source>
        <translation>Il MotionBar del dente %1 non è stato posizionato: la sezione della sua corona arriva solo a %2 mm dal bordo, meno dei %3 mm richiesti. Riprendere i punti del dente sul margine gengivale della corona, o ridurre la Distanza dal bordo.</translation>
    </message>
    <message>
        <source>The bracket of tooth %1 was not seated: the cut across its crown runs only %2 mm from the edge, short of the %3 mm its bracket asks. Turn the model to the crown&apos;s side (%4) and click its labial and lingual points on the crown&apos;s gingival edge, where it meets the gum, or lower its Distance to edge.</source>
        <translation>L&apos;attacco del dente %1 non è stato posizionato: la sezione della sua corona arriva solo a %2 mm dal bordo, meno dei %3 mm richiesti dall&apos;attacco. Ruotare il modello verso il lato della corona (%4) e fare clic sui suoi punti labiale e linguale sul margine gengivale della corona, dove incontra la gengiva, o ridurre la Distanza dal bordo.</translation>
    </message>
    <message>
        <source>from the biting side, %1</source>
        <translation>dal lato occlusale, %1</translation>
    </message>
    <message>
        <source>its first contact point with a neighbouring tooth</source>
        <translation>il suo primo punto di contatto con un dente vicino</translation>
    </message>
    <message>
        <source>its second contact point with a neighbouring tooth</source>
        <translation>il suo secondo punto di contatto con un dente vicino</translation>
    </message>
    <message>
        <source>from the crown&apos;s side, %1</source>
        <translation>dal lato della corona, %1</translation>
    </message>
    <message>
        <source>its labial point on the crown&apos;s gingival edge</source>
        <translation>il suo punto labiale sul margine gengivale della corona</translation>
    </message>
    <message>
        <source>the middle of its incisal edge</source>
        <translation>il centro del suo margine incisale</translation>
    </message>
    <message>
        <source>its first cusp</source>
        <translation>la sua prima cuspide</translation>
    </message>
    <message>
        <source>its second cusp</source>
        <translation>la sua seconda cuspide</translation>
    </message>
    <message>
        <source>its lingual point on the crown&apos;s gingival edge</source>
        <translation>il suo punto linguale sul margine gengivale della corona</translation>
    </message>
    <message>
        <source>The click of tooth %1 met no surface of the model, and nothing was taken. Take %2, on the crown of %1 itself.</source>
        <translation>Il clic per il dente %1 non ha incontrato alcuna superficie del modello e non è stato preso nulla. Prendere %2, sulla corona stessa del dente %1.</translation>
    </message>
    <message>
        <source>The click did not reach the crown of tooth %1, and nothing was taken. Take %2, on the crown of %1 itself.</source>
        <translation>Il clic non ha raggiunto la corona del dente %1 e non è stato preso nulla. Prendere %2, sulla corona stessa del dente %1.</translation>
    </message>
    <message>
        <source>The click did not reach the crown of tooth %1: it landed on a neighbour or the gum, and its width was not taken. Take %2, on the crown of %1 itself.</source>
        <translation>Il clic non ha raggiunto la corona del dente %1: è caduto su un dente vicino o sulla gengiva e la sua larghezza non è stata presa. Prendere %2, sulla corona stessa del dente %1.</translation>
    </message>
</context>
<context>
    <name>GeometryGroup</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplicato</translation>
    </message>
</context>
<context>
    <name>GeometryJobCheckImplantsSafetyZones</name>
    <message>
        <source>tooth: </source>
        <translation>dente: </translation>
    </message>
</context>
<context>
    <name>GeometryJobMerger</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Nessuna geometria caricata</translation>
    </message>
    <message>
        <source>No named matrices</source>
        <translation>Nessuna matrice denominata</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Nessun dente</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Unione</translation>
    </message>
    <message>
        <source>Merging failed: %1 could not be joined in %2</source>
        <translation>Unione non riuscita: impossibile unire %1 in %2</translation>
    </message>
    <message>
        <source> upper - merged</source>
        <translation> superiore - unito</translation>
    </message>
    <message>
        <source> lower - merged DONE</source>
        <translation> inferiore - unito FATTO</translation>
    </message>
</context>
<context>
    <name>GeometryObject</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplicato</translation>
    </message>
</context>
<context>
    <name>GeometryObjectImporter</name>
    <message>
        <source>the text STL file cannot be read (%1)</source>
        <translation>impossibile leggere il file STL di testo (%1)</translation>
    </message>
    <message>
        <source>not an STL file: no text STL (it does not start with &quot;solid&quot;) nor a binary one (%1)</source>
        <translation>non è un file STL: né un STL di testo (non inizia con &quot;solid&quot;) né uno binario (%1)</translation>
    </message>
    <message>
        <source>the STL file holds no facet</source>
        <translation>il file STL non contiene alcuna faccia</translation>
    </message>
    <message>
        <source>no importer reads files of this suffix</source>
        <translation>nessun importatore legge i file con questa estensione</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>impossibile aprire il file</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>not a PLY file (it does not start with &quot;ply&quot;)</source>
        <translation>non è un file PLY (non inizia con &quot;ply&quot;)</translation>
    </message>
    <message>
        <source>not a VRML 2.0 file (it does not start with &quot;#VRML V2.0&quot;)</source>
        <translation>non è un file VRML 2.0 (non inizia con &quot;#VRML V2.0&quot;)</translation>
    </message>
    <message>
        <source>not an OBJ file (it is not text)</source>
        <translation>non è un file OBJ (non è testo)</translation>
    </message>
    <message>
        <source>not an STL file: no text STL (%1) nor a binary one (%2)</source>
        <translation>non è un file STL: né un STL di testo (%1) né uno binario (%2)</translation>
    </message>
</context>
<context>
    <name>ImageWidget</name>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>x 1</source>
        <translation>x 1</translation>
    </message>
    <message>
        <source>x 2</source>
        <translation>x 2</translation>
    </message>
    <message>
        <source>x 3</source>
        <translation>x 3</translation>
    </message>
    <message>
        <source>x 4</source>
        <translation>x 4</translation>
    </message>
    <message>
        <source>x 5</source>
        <translation>x 5</translation>
    </message>
</context>
<context>
    <name>ImplantPropertiesActionsGenerator</name>
    <message>
        <source>Set leading abutment</source>
        <translation>Imposta abutment guida</translation>
    </message>
    <message>
        <source>Align abutment</source>
        <translation>Allinea abutment</translation>
    </message>
    <message>
        <source>Export guiding</source>
        <translation>Esporta guida</translation>
    </message>
    <message>
        <source>Lock implant</source>
        <translation>Blocca impianto</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Rimuovi impianto</translation>
    </message>
</context>
<context>
    <name>ImplantPropertiesToolbar</name>
    <message>
        <source>Brand</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diametro</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Lunghezza gengivale</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Lunghezza corona</translation>
    </message>
    <message>
        <source>Guiding type</source>
        <translation>Tipo di guida</translation>
    </message>
    <message>
        <source>Guiding length</source>
        <translation>Lunghezza guida</translation>
    </message>
    <message>
        <source>Cylinder distance</source>
        <translation>Distanza cilindro</translation>
    </message>
    <message>
        <source>Inner diameter</source>
        <translation>Diametro interno</translation>
    </message>
    <message>
        <source>Height above implant</source>
        <translation>Altezza sopra l&apos;impianto</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Rimuovi impianto</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected implant?</source>
        <translation>Rimuovere davvero l&apos;impianto selezionato?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Impossibile allineare l&apos;abutment selezionato: l&apos;angolo del segmento superiore sarebbe troppo ampio</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Errore di esportazione</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Errore durante l&apos;esportazione del file</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Verifica delle zone di sicurezza</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Controllare la distanza tra</translation>
    </message>
    <message>
        <source>and</source>
        <translation>e</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Caricamento file</translation>
    </message>
    <message>
        <source>Nothing was exported: the scene has no model and no implant with a guiding sleeve.</source>
        <translation>Nulla è stato esportato: la scena non ha alcun modello né impianti con una boccola guida.</translation>
    </message>
    <message>
        <source>Objects exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Oggetti esportati. Non spegnere il computer prima che compaia il messaggio successivo.
Controllare la casella di posta entro un&apos;ora</translation>
    </message>
</context>
<context>
    <name>ImplantsLibraryActionsGenerator</name>
    <message>
        <source>Create new implant</source>
        <translation>Crea nuovo impianto</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Modifica impianto</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Rimuovi impianto</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Importa libreria</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Esporta libreria</translation>
    </message>
</context>
<context>
    <name>ImplantsTabActionsGenerator</name>
    <message>
        <source>Add implant</source>
        <translation>Aggiungi impianto</translation>
    </message>
    <message>
        <source>Open implants library</source>
        <translation>Apri libreria impianti</translation>
    </message>
    <message>
        <source>Lock implants</source>
        <translation>Blocca impianti</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Cambia nome</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Cambia colore</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Replace by name</source>
        <translation>Sostituisci per nome</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Export visible insert to STL</source>
        <translation>Esporta inserto visibile in STL</translation>
    </message>
    <message>
        <source>Import selected implant to library</source>
        <translation>Importa l&apos;impianto selezionato nella libreria</translation>
    </message>
    <message>
        <source>Upload sleeve</source>
        <translation>Carica boccola</translation>
    </message>
    <message>
        <source>Upload insert</source>
        <translation>Carica inserto</translation>
    </message>
    <message>
        <source>Set as maxillary</source>
        <translation>Imposta come mascellare</translation>
    </message>
    <message>
        <source>Set as mandibular</source>
        <translation>Imposta come mandibolare</translation>
    </message>
    <message>
        <source>Set leading</source>
        <translation>Imposta come guida</translation>
    </message>
    <message>
        <source>Make parallel to leading</source>
        <translation>Rendi parallelo alla guida</translation>
    </message>
    <message>
        <source>Set leading (Abutment)</source>
        <translation>Imposta come guida (abutment)</translation>
    </message>
    <message>
        <source>Make parallel to leading (Abutment)</source>
        <translation>Rendi parallelo alla guida (abutment)</translation>
    </message>
    <message>
        <source>Import scan bodies</source>
        <translation>Importa scan body</translation>
    </message>
    <message>
        <source>Add scan body</source>
        <translation>Aggiungi scan body</translation>
    </message>
    <message>
        <source>Remove scan body</source>
        <translation>Rimuovi scan body</translation>
    </message>
</context>
<context>
    <name>ImportScanBodiesDialog</name>
    <message>
        <source>Import error</source>
        <translation>Errore di importazione</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Importazione completata</translation>
    </message>
</context>
<context>
    <name>LayerContainer</name>
    <message>
        <source>Creating 3D object</source>
        <translation>Creazione oggetto 3D</translation>
    </message>
    <message>
        <source>Updating textures</source>
        <translation>Aggiornamento texture</translation>
    </message>
</context>
<context>
    <name>LayerContainerDICOMLoader</name>
    <message>
        <source>frame %1 of %2</source>
        <translation>fotogramma %1 di %2</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> e altri %1</translation>
    </message>
    <message>
        <source>their orientation differs from that of the file&apos;s other frames</source>
        <translation>il loro orientamento differisce da quello degli altri fotogrammi del file</translation>
    </message>
    <message>
        <source>their orientation differs from the chosen slice&apos;s</source>
        <translation>il loro orientamento differisce da quello della sezione scelta</translation>
    </message>
    <message>
        <source>their pixel spacing differs from the %1 x %2 mm of the file&apos;s other frames</source>
        <translation>la loro spaziatura dei pixel differisce dai %1 x %2 mm degli altri fotogrammi del file</translation>
    </message>
    <message>
        <source>their pixel spacing differs from the chosen slice&apos;s %1 x %2 mm</source>
        <translation>la loro spaziatura dei pixel differisce dai %1 x %2 mm della sezione scelta</translation>
    </message>
    <message>
        <source>%1 of %2 slices of the series were left out: %3 (%4)</source>
        <translation>%1 di %2 sezioni della serie sono state escluse: %3 (%4)</translation>
    </message>
    <message>
        <source>%1 gives a rescale slope of 0; taken as 1</source>
        <translation>%1 dà una pendenza di riscalatura pari a 0; presa come 1</translation>
    </message>
    <message>
        <source>%1 give a rescale slope of 0; taken as 1</source>
        <translation>%1 danno una pendenza di riscalatura pari a 0; presa come 1</translation>
    </message>
    <message>
        <source>%1 file(s) of the series could not be read and were left out: %2</source>
        <translation>%1 file della serie non si sono potuti leggere e sono stati esclusi: %2</translation>
    </message>
    <message>
        <source>%1 is a localizer (scout) and was left out; the series of its study beside it was loaded</source>
        <translation>%1 è un localizzatore (scout) ed è stato escluso; è stata caricata la serie del suo studio accanto</translation>
    </message>
    <message>
        <source>the frames</source>
        <translation>dei fotogrammi</translation>
    </message>
    <message>
        <source>their instance numbers or names</source>
        <translation>dei loro numeri di istanza o nomi</translation>
    </message>
    <message>
        <source>%1 of %2 slices give no position; each was placed by its %3 between its neighbours (%4)</source>
        <translation>%1 di %2 sezioni non danno la posizione; ciascuna è stata collocata in base al suo %3 tra le vicine (%4)</translation>
    </message>
    <message>
        <source>frame number</source>
        <translation>numero di fotogramma</translation>
    </message>
    <message>
        <source>instance number</source>
        <translation>numero di istanza</translation>
    </message>
    <message>
        <source>they give no position, and their frame numbers place them between no two frames that do</source>
        <translation>non danno la posizione e i loro numeri di fotogramma non le collocano tra due fotogrammi che la danno</translation>
    </message>
    <message>
        <source>they lie off the series&apos; spacing of %1 mm</source>
        <translation>sono fuori dalla spaziatura della serie di %1 mm</translation>
    </message>
    <message>
        <source>they lie more than %1 mm from the rest of the series</source>
        <translation>distano più di %1 mm dal resto della serie</translation>
    </message>
    <message>
        <source>all %1 slices of the series give one position: they are stacked in the order of %2, as far apart as their slice thickness says</source>
        <translation>tutte le %1 sezioni della serie danno una sola posizione: sono impilate nell&apos;ordine %2, distanti quanto il loro spessore</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the file; they are stacked in the order of its frames, the first at the top</source>
        <translation>il file non dà l&apos;ordine delle sezioni; sono impilate nell&apos;ordine dei suoi fotogrammi, la prima in alto</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the files; they are stacked by instance number, the first at the top</source>
        <translation>i file non danno l&apos;ordine delle sezioni; sono impilate per numero di istanza, la prima in alto</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the files; they are stacked by file name, the first at the top</source>
        <translation>i file non danno l&apos;ordine delle sezioni; sono impilate per nome di file, la prima in alto</translation>
    </message>
    <message>
        <source>%1 slice(s) missing between %2 and %3 (%4 mm apart, the series&apos; spacing is %5 mm) were made from those two, so that distances in the volume stay true</source>
        <translation>%1 sezioni mancanti tra %2 e %3 (distanti %4 mm, la spaziatura della serie è %5 mm) sono state ricavate da queste due, perché le distanze nel volume restino esatte</translation>
    </message>
    <message>
        <source>they give no position, and their instance numbers place them between no two slices that do</source>
        <translation>non danno la posizione e i loro numeri di istanza non le collocano tra due sezioni che la danno</translation>
    </message>
    <message>
        <source>the chosen slice gives no frame of reference, and not all slices of the series give the same: %1 give another than %2</source>
        <translation>la sezione scelta non indica alcun sistema di riferimento, e non tutte le sezioni della serie indicano lo stesso: %1 ne indicano un altro rispetto a %2</translation>
    </message>
    <message>
        <source>the chosen slice gives no acquisition number, and not all slices of the series give the same: %1 give another than %2</source>
        <translation>la sezione scelta non indica alcun numero di acquisizione, e non tutte le sezioni della serie indicano lo stesso: %1 ne indicano un altro rispetto a %2</translation>
    </message>
    <message>
        <source>they lie in another frame of reference than the chosen slice&apos;s</source>
        <translation>si trovano in un altro sistema di riferimento rispetto alla sezione scelta</translation>
    </message>
    <message>
        <source>their image size differs from the chosen slice&apos;s %1 x %2</source>
        <translation>la loro dimensione dell&apos;immagine differisce dai %1 x %2 della sezione scelta</translation>
    </message>
    <message>
        <source>their position lies more than %1 mm from the origin of the patient&apos;s coordinates</source>
        <translation>la loro posizione dista più di %1 mm dall&apos;origine delle coordinate del paziente</translation>
    </message>
    <message>
        <source>they are of another acquisition than the chosen slice&apos;s (number %1) over the same part of the patient</source>
        <translation>appartengono a un&apos;altra acquisizione rispetto alla sezione scelta (numero %1) sulla stessa parte del paziente</translation>
    </message>
    <message>
        <source>each lies where a slice of the chosen slice&apos;s acquisition lies</source>
        <translation>ciascuna si trova dove si trova una sezione dell&apos;acquisizione della sezione scelta</translation>
    </message>
    <message>
        <source>each lies where a frame of a lower number lies</source>
        <translation>ciascuno si trova dove si trova un fotogramma con un numero inferiore</translation>
    </message>
    <message>
        <source>each lies where a slice of a lower instance number lies</source>
        <translation>ciascuna si trova dove si trova una sezione con un numero di istanza inferiore</translation>
    </message>
    <message>
        <source>each lies where another slice lies that comes before it in the files&apos; order</source>
        <translation>ciascuna si trova dove si trova un&apos;altra sezione che la precede nell&apos;ordine dei file</translation>
    </message>
    <message>
        <source>it lies off its series&apos; spacing of %1 mm, so it is in no volume of the series</source>
        <translation>si trova fuori dalla spaziatura di %1 mm della sua serie, quindi non appartiene a nessun volume della serie</translation>
    </message>
    <message>
        <source>%1 of the folder&apos;s entries are not files and were left out: %2</source>
        <translation>%1 elementi della cartella non sono file e sono stati esclusi: %2</translation>
    </message>
    <message>
        <source>a volume along the patient&apos;s axes that holds its tilted or turned slices would need %1 million voxels, too many for its %2 million pixels</source>
        <translation>un volume lungo gli assi del paziente che contenga le sue sezioni inclinate o ruotate richiederebbe %1 milioni di voxel, troppi per i suoi %2 milioni di pixel</translation>
    </message>
    <message>
        <source>the slices were taken with the gantry tilted by %1 degrees; the series was resampled onto the patient&apos;s axes, every voxel where its file says</source>
        <translation>le sezioni sono state acquisite con il gantry inclinato di %1 gradi; la serie è stata ricampionata sugli assi del paziente, ogni voxel dove il suo file lo indica</translation>
    </message>
    <message>
        <source>the slices are turned %1 degrees from the patient&apos;s axes; the series was resampled onto them, every voxel where its file says</source>
        <translation>le sezioni sono ruotate di %1 gradi rispetto agli assi del paziente; la serie è stata ricampionata su di essi, ogni voxel dove il suo file lo indica</translation>
    </message>
    <message>
        <source>they lie off the line the other slices follow</source>
        <translation>si trovano fuori dalla linea seguita dalle altre sezioni</translation>
    </message>
    <message>
        <source>its slices lie %1 mm apart, more than the %2 mm of any scanner</source>
        <translation>le sue sezioni distano %1 mm l&apos;una dall&apos;altra, più dei %2 mm di qualsiasi scanner</translation>
    </message>
    <message>
        <source>its slices lie along a line %1 degrees off their normal, past the steepest gantry tilt of %2 degrees</source>
        <translation>le sue sezioni giacciono lungo una linea a %1 gradi dalla loro normale, oltre l&apos;inclinazione del gantry più forte di %2 gradi</translation>
    </message>
    <message>
        <source>its pixels reach further from the origin of the patient&apos;s coordinates than any scanner</source>
        <translation>i suoi pixel arrivano più lontano dall&apos;origine delle coordinate del paziente di qualsiasi scanner</translation>
    </message>
</context>
<context>
    <name>LibraryArchive</name>
    <message>
        <source>The library %1 cannot be created: the folder %2 cannot be made.</source>
        <translation>Impossibile creare la libreria %1: impossibile creare la cartella %2.</translation>
    </message>
    <message>
        <source>The library %1 cannot be created: %2.</source>
        <translation>Impossibile creare la libreria %1: %2.</translation>
    </message>
    <message>
        <source>The library %1 cannot be opened: %2.</source>
        <translation>Impossibile aprire la libreria %1: %2.</translation>
    </message>
    <message>
        <source>The library %1 is not open.</source>
        <translation>La libreria %1 non è aperta.</translation>
    </message>
    <message>
        <source>the catalogue cannot be stored</source>
        <translation>impossibile memorizzare il catalogo</translation>
    </message>
    <message>
        <source>The library %1 cannot be written: %2.</source>
        <translation>Impossibile scrivere la libreria %1: %2.</translation>
    </message>
</context>
<context>
    <name>MainActionsGenerator</name>
    <message>
        <source>Import DICOM files</source>
        <translation>Importa file DICOM</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Importa file RX</translation>
    </message>
    <message>
        <source>Save study</source>
        <translation>Salva studio</translation>
    </message>
    <message>
        <source>Save study as</source>
        <translation>Salva studio con nome</translation>
    </message>
    <message>
        <source>Import maxilla 3D model file</source>
        <translation>Importa file modello 3D mascellare</translation>
    </message>
    <message>
        <source>Import mandible 3D model file</source>
        <translation>Importa file modello 3D mandibolare</translation>
    </message>
    <message>
        <source>Import 3D model file</source>
        <translation>Importa file modello 3D</translation>
    </message>
    <message>
        <source>Create ISO file</source>
        <translation>Crea file ISO</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Upload as Zelk model file</source>
        <translation>Carica come file modello Zelk</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Apri studio</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Apri studio per confronto</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Mostra volume</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Mostra contorno</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Mostra piani</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Mostra MPI</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Mostra volume in buona qualità</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Mostra oggetti 3D</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Mostra occlusione</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Aggiorna occlusione</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Mostra contatti occlusali</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Mostra collisioni</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>Vista DICOM</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Vista panoramica</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Vista sovrapposizione</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Una vista</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Quattro viste</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Due viste</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Vista occlusione</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Singola</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Ruota oggetto</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Sposta oggetto</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Scala oggetto</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Sposta pivot</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Seleziona punto</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Vista frontale</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Vista posteriore</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Vista sinistra</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Vista destra</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Vista dall&apos;alto</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Vista dal basso</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Ripristina vista</translation>
    </message>
    <message>
        <source>Show / Hide all tabs</source>
        <translation>Mostra / nascondi tutte le schede</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Invia feedback</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Scambia DICOM destra con sinistra</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Scambia DICOM testa con piedi</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Scambia DICOM anteriore con posteriore</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Apri file modello</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Apri file articolatore</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Apri modello successivo</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Gestisci modelli</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Salva file modello</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Salva file modello con nome</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Apri file modello per confronto</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Mostra griglia</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Nascondi zoccoli</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Vista prospettica</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Vista stereo</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Mostra mascella</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Mostra mandibola</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Piano orizzontale</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Piano sagittale</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Piano frontale</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Sposta il piano corrente in avanti (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Sposta il piano corrente in avanti (+0,1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Sposta il piano corrente indietro (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Sposta il piano corrente indietro (+0,1)</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Sezione con il piano corrente</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Inverti sezione</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Ripristina sezione</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Misura punto-punto</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Misura punto-piano</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Misura angolo</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Misura segmento</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Misura punto di riferimento</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Misura piano-piano</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Overjet</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <source>Project on plane</source>
        <translation>Proietta sul piano</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Stampa misure</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Stampa vista</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Stampa vista (sfondo bianco)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Stampa vista frontale del modello 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Stampa vista sinistra del modello 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Stampa vista destra del modello 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Stampa vista dall&apos;alto del modello 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Stampa vista dal basso del modello 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Stampa occlusione</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Stampa referto</translation>
    </message>
    <message>
        <source>Print surgical guide report</source>
        <translation>Stampa referto della guida chirurgica</translation>
    </message>
    <message>
        <source>Print drill guide report</source>
        <translation>Stampa referto della dima di foratura</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Importa cefalometria</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Esporta cefalometria</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Elimina cefalometria</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Chiudi applicazione</translation>
    </message>
    <message>
        <source>Close study</source>
        <translation>Chiudi studio</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Sovrapponi modelli</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Annulla sovrapposizione</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Scatta foto</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Impostazioni applicazione</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Cambia lingua</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Informazioni modello</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Blocca studio</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Cronologia versioni</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Mostra schede predefinite</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Ripristina interfaccia del programma</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Genera PDF con sei viste</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation>Chiudi file modello</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Apri file modello</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Apri modello successivo</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Gestisci modelli</translation>
    </message>
    <message>
        <source>Upload model</source>
        <translation>Carica modello</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Sovrapponi modelli</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Annulla sovrapposizione</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Revert soft tissue object types</source>
        <translation>Ripristina tipi di oggetti dei tessuti molli</translation>
    </message>
    <message>
        <source>Export visible objects seperately</source>
        <translation>Esporta oggetti visibili separatamente</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Apri studio</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Apri studio per confronto</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Mostra volume</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Mostra contorno</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Mostra piani</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Mostra MPI</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Mostra volume in buona qualità</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Mostra oggetti 3D</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Mostra occlusione</translation>
    </message>
    <message>
        <source>Show original colors adjustments</source>
        <translation>Mostra correzioni dei colori originali</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Aggiorna occlusione</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Mostra contatti occlusali</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Mostra collisioni</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Rileva collisioni</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>Vista DICOM</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Vista panoramica</translation>
    </message>
    <message>
        <source>Implant view</source>
        <translation>Vista impianto</translation>
    </message>
    <message>
        <source>Six views</source>
        <translation>Sei viste</translation>
    </message>
    <message>
        <source>Custom views</source>
        <translation>Viste personalizzate</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Vista sovrapposizione</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Una vista</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Quattro viste</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Due viste</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Vista occlusione</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Singola</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Ruota oggetto</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Sposta oggetto</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Scala oggetto</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Sposta pivot</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Seleziona punto</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Vista frontale</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Vista posteriore</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Vista sinistra</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Vista destra</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Vista dall&apos;alto</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Vista dal basso</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Ripristina vista</translation>
    </message>
    <message>
        <source>Show orginal colors</source>
        <translation>Mostra colori originali</translation>
    </message>
    <message>
        <source>Hide not orginal</source>
        <translation>Nascondi non originali</translation>
    </message>
    <message>
        <source>Show/Hide all tabs</source>
        <translation>Mostra/nascondi tutte le schede</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>&amp;Account</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Invia feedback</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Scambia DICOM destra con sinistra</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Scambia DICOM testa con piedi</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Scambia DICOM anteriore con posteriore</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Apri file articolatore</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Apri file modello per confronto</translation>
    </message>
    <message>
        <source>Load attachement</source>
        <translation>Carica attacco</translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation>Carica cubo</translation>
    </message>
    <message>
        <source>Load ball</source>
        <translation>Carica sfera</translation>
    </message>
    <message>
        <source>Load oval</source>
        <translation>Carica ovale</translation>
    </message>
    <message>
        <source>Load trapezoid</source>
        <translation>Carica trapezio</translation>
    </message>
    <message>
        <source>Merge upper objects</source>
        <translation>Unisci oggetti superiori</translation>
    </message>
    <message>
        <source>Merge upper objects from view</source>
        <translation>Unisci oggetti superiori dalla vista</translation>
    </message>
    <message>
        <source>Merge lower objects from view</source>
        <translation>Unisci oggetti inferiori dalla vista</translation>
    </message>
    <message>
        <source>Merge lower objects</source>
        <translation>Unisci oggetti inferiori</translation>
    </message>
    <message>
        <source>Replace object</source>
        <translation>Sostituisci oggetto</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Salva file modello</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Salva file modello con nome</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Mostra griglia</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Nascondi zoccoli</translation>
    </message>
    <message>
        <source>Show RTG</source>
        <translation>Mostra RX</translation>
    </message>
    <message>
        <source>Hide left side</source>
        <translation>Nascondi lato sinistro</translation>
    </message>
    <message>
        <source>Hide right side</source>
        <translation>Nascondi lato destro</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Vista prospettica</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Vista stereo</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Mostra mascella</translation>
    </message>
    <message>
        <source>Show both jaws</source>
        <translation>Mostra entrambe le arcate</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Mostra mandibola</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Piano orizzontale</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Piano sagittale</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Piano frontale</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Sposta il piano corrente in avanti (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Sposta il piano corrente in avanti (+0,1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Sposta il piano corrente indietro (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Sposta il piano corrente indietro (+0,1)</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Sezione con il piano corrente</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Inverti sezione</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Ripristina sezione</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Misura punto-punto</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Misura punto-piano</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Misura angolo</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Misura segmento</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Misura punto di riferimento</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Misura piano-piano</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Overjet</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <source>Project on plane</source>
        <translation>Proietta sul piano</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>Stampa misure</translation>
    </message>
    <message>
        <source>Setup superimposition</source>
        <translation>Sovrapposizione del setup</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Scatta foto</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Impostazioni applicazione</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Cambia lingua</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>Stampa vista</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>Stampa vista (sfondo bianco)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>Stampa vista frontale del modello 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>Stampa vista sinistra del modello 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>Stampa vista destra del modello 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>Stampa vista dall&apos;alto del modello 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>Stampa vista dal basso del modello 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>Stampa occlusione</translation>
    </message>
    <message>
        <source>Print drill guide report</source>
        <translation>Stampa referto della dima di foratura</translation>
    </message>
    <message>
        <source>Print surgical guide report</source>
        <translation>Stampa referto della guida chirurgica</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Segmentazione dei denti in serie</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Informazioni modello</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Blocca studio</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Cronologia versioni</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Mostra schede predefinite</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Ripristina interfaccia del programma</translation>
    </message>
    <message>
        <source>Import cefalometry</source>
        <translation>Importa cefalometria</translation>
    </message>
    <message>
        <source>Export cefalometry</source>
        <translation>Esporta cefalometria</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Esporta attacchi</translation>
    </message>
    <message>
        <source>Delete cefalometry</source>
        <translation>Elimina cefalometria</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Genera PDF con sei viste</translation>
    </message>
    <message>
        <source>Open management dialog</source>
        <translation>Apri finestra di gestione</translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation>Dati personali</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Nuovo file</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Istruzioni per l&apos;uso</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Genera XML</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>Semi automatic setup</source>
        <translation>Setup semiautomatico</translation>
    </message>
    <message>
        <source>Show brackets on wires</source>
        <translation>Mostra brackets sugli archi</translation>
    </message>
    <message>
        <source>Hide gingivae</source>
        <translation>Nascondi gengive</translation>
    </message>
    <message>
        <source>not a picture in a format the program reads</source>
        <translation>non è un&apos;immagine in un formato che il programma legge</translation>
    </message>
    <message>
        <source>the picture could not be read (%1)</source>
        <translation>impossibile leggere l&apos;immagine (%1)</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Importa cefalometria</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Esporta cefalometria</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Elimina cefalometria</translation>
    </message>
    <message>
        <source>Show MIP</source>
        <translation>Mostra MIP</translation>
    </message>
    <message>
        <source>Swap DICOMs top with bottom</source>
        <translation>Scambia DICOM alto con basso</translation>
    </message>
    <message>
        <source>Swap DICOMs front with back</source>
        <translation>Scambia DICOM anteriore con posteriore</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Carica attacco</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation>Carica sfera</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Print model 1:1</source>
        <translation>Stampa modello 1:1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Movement</source>
        <translation>&amp;Movimento</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Vista corrente</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Piani</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sezione</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>&amp;Tema</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barre degli strumenti</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Manage models</source>
        <translation>&amp;Gestisci modelli</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Viste</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>Segment 15-16</source>
        <translation>Segmento 15-16</translation>
    </message>
    <message>
        <source>Segment 13-14</source>
        <translation>Segmento 13-14</translation>
    </message>
    <message>
        <source>Segment 11-12</source>
        <translation>Segmento 11-12</translation>
    </message>
    <message>
        <source>Segment 21-22</source>
        <translation>Segmento 21-22</translation>
    </message>
    <message>
        <source>Segment 23-24</source>
        <translation>Segmento 23-24</translation>
    </message>
    <message>
        <source>Segment 25-26</source>
        <translation>Segmento 25-26</translation>
    </message>
    <message>
        <source>Segment 35-36</source>
        <translation>Segmento 35-36</translation>
    </message>
    <message>
        <source>Segment 33-34</source>
        <translation>Segmento 33-34</translation>
    </message>
    <message>
        <source>Segment 31-32</source>
        <translation>Segmento 31-32</translation>
    </message>
    <message>
        <source>Segment 41-42</source>
        <translation>Segmento 41-42</translation>
    </message>
    <message>
        <source>Segment 43-44</source>
        <translation>Segmento 43-44</translation>
    </message>
    <message>
        <source>Segment 45-46</source>
        <translation>Segmento 45-46</translation>
    </message>
    <message>
        <source>Segment 13-14-15</source>
        <translation>Segmento 13-14-15</translation>
    </message>
    <message>
        <source>Segment 23-24-25</source>
        <translation>Segmento 23-24-25</translation>
    </message>
    <message>
        <source>Segment 33-34-35</source>
        <translation>Segmento 33-34-35</translation>
    </message>
    <message>
        <source>Segment 43-44-45</source>
        <translation>Segmento 43-44-45</translation>
    </message>
    <message>
        <source>Segment S14-15</source>
        <translation>Segmento S14-15</translation>
    </message>
    <message>
        <source>Segment S12-13</source>
        <translation>Segmento S12-13</translation>
    </message>
    <message>
        <source>Segment S21-11</source>
        <translation>Segmento S21-11</translation>
    </message>
    <message>
        <source>Segment S22-23</source>
        <translation>Segmento S22-23</translation>
    </message>
    <message>
        <source>Segment S24-25</source>
        <translation>Segmento S24-25</translation>
    </message>
    <message>
        <source>Segment S34-35</source>
        <translation>Segmento S34-35</translation>
    </message>
    <message>
        <source>Segment S32-33</source>
        <translation>Segmento S32-33</translation>
    </message>
    <message>
        <source>Segment S41-31</source>
        <translation>Segmento S41-31</translation>
    </message>
    <message>
        <source>Segment S42-43</source>
        <translation>Segmento S42-43</translation>
    </message>
    <message>
        <source>Segment S44-45</source>
        <translation>Segmento S44-45</translation>
    </message>
    <message>
        <source>Measurement 16 TO 26</source>
        <translation>Misura da 16 A 26</translation>
    </message>
    <message>
        <source>Measurement 14 TO 24</source>
        <translation>Misura da 14 A 24</translation>
    </message>
    <message>
        <source>Measurement 36 TO 46</source>
        <translation>Misura da 36 A 46</translation>
    </message>
    <message>
        <source>Measurement 34 TO 44</source>
        <translation>Misura da 34 A 44</translation>
    </message>
    <message>
        <source>Measurement Lu</source>
        <translation>Misura Lu</translation>
    </message>
    <message>
        <source>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Indice di Bolton totale: %1 %, atteso: %2 %, deviazione: %3 %</translation>
    </message>
    <message>
        <source>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Indice di Bolton anteriore: %1 %, atteso: %2 %, deviazione: %3 %</translation>
    </message>
    <message>
        <source>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström mascella S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepanza: %7 mm</translation>
    </message>
    <message>
        <source>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström mandibola S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepanza: %7 mm</translation>
    </message>
    <message>
        <source>Tonn: %1 %, expected: %2 %</source>
        <translation>Tonn: %1 %, atteso: %2 %</translation>
    </message>
    <message>
        <source>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn mascella misurata %1 mm, attesa: %2 mm, deviazione: %3 mm</translation>
    </message>
    <message>
        <source>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn mandibola misurata %1 mm, attesa: %2 mm, deviazione: %3 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</source>
        <translation>Korkhaus mascella attesa: %1 mm, mandibola attesa: %2 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</source>
        <translation>Korkhaus deviazione mascella: %1 mm, deviazione mandibola: %2 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich mascella attesa: %1 mm, lato sinistro misurato: %2 mm, deviazione lato sinistro: %3 mm, lato destro misurato: %4 mm, deviazione lato destro: %5 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich mandibola attesa: %1 mm, lato sinistro misurato: %2 mm, deviazione lato sinistro: %3 mm, lato destro misurato: %4 mm, deviazione lato destro: %5 mm</translation>
    </message>
    <message>
        <source>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</source>
        <translation>Pont somma incisivi superiori: %1 mm, larghezza anteriore attesa: %2 mm, larghezza posteriore attesa: %3 mm</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont deviazione larghezza anteriore mascella: %1 mm, deviazione larghezza posteriore: %2 mm</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont deviazione larghezza anteriore mandibola: %1 mm, deviazione larghezza posteriore: %2 mm</translation>
    </message>
    <message>
        <source>Anterio ratio: %1 %</source>
        <translation>Rapporto anteriore: %1 %</translation>
    </message>
    <message>
        <source>PARIndex upper right segment:</source>
        <translation>Indice PAR segmento superiore destro:</translation>
    </message>
    <message>
        <source>PARIndex upper anterior segment:</source>
        <translation>Indice PAR segmento superiore anteriore:</translation>
    </message>
    <message>
        <source>PARIndex upper left segment:</source>
        <translation>Indice PAR segmento superiore sinistro:</translation>
    </message>
    <message>
        <source>PARIndex lower right segment:</source>
        <translation>Indice PAR segmento inferiore destro:</translation>
    </message>
    <message>
        <source>PARIndex lower anterior segment:</source>
        <translation>Indice PAR segmento inferiore anteriore:</translation>
    </message>
    <message>
        <source>PARIndex lower left segment:</source>
        <translation>Indice PAR segmento inferiore sinistro:</translation>
    </message>
    <message>
        <source>PARIndex right buccal occlusion:</source>
        <translation>Indice PAR occlusione buccale destra:</translation>
    </message>
    <message>
        <source>PARIndex overjet:</source>
        <translation>Indice PAR overjet:</translation>
    </message>
    <message>
        <source>PARIndex overbite:</source>
        <translation>Indice PAR overbite:</translation>
    </message>
    <message>
        <source>PARIndex centerline:</source>
        <translation>Indice PAR linea mediana:</translation>
    </message>
    <message>
        <source>PARIndex left buccal occlusion:</source>
        <translation>Indice PAR occlusione buccale sinistra:</translation>
    </message>
    <message>
        <source>PARIndex sum:</source>
        <translation>Indice PAR somma:</translation>
    </message>
    <message>
        <source>Model files (%1)</source>
        <translation>File modello (%1)</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>Codice fiscale:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Città:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Paese:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>ID clinica:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operatore:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commento:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Data scansione:</translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Variazioni verticali (y) rispetto al piano di Francoforte</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(valori positivi verso coronale)</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Variazioni sagittali (z) rispetto al piano frontale</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(valori positivi verso anteriore)</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Variazioni trasversali (x) rispetto al piano sagittale mediano</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(valori positivi verso sinistra)</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Distanze verticali (y) rispetto al piano di Francoforte</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Distanze sagittali (z) rispetto al piano frontale</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Distanze trasversali (x) rispetto al piano sagittale mediano</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>Oggetti 3D</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Vettori</translation>
    </message>
    <message>
        <source>Auto setup</source>
        <translation>Setup automatico</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Anamnesi</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>no permission to read the file</source>
        <translation>nessun permesso di lettura del file</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la cartella non esiste</translation>
    </message>
    <message>
        <source>a file stands where the folder should be</source>
        <translation>al posto della cartella c&apos;è un file</translation>
    </message>
    <message>
        <source>the folder takes no new files (no permission or a read-only disk)</source>
        <translation>la cartella non accetta nuovi file (nessun permesso o disco di sola lettura)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>il file è di sola lettura</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>impossibile scrivere il file</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>impossibile leggere il file</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Schede</translation>
    </message>
    <message>
        <source>The image folders are not set.</source>
        <translation>Le cartelle delle immagini non sono impostate.</translation>
    </message>
    <message>
        <source>Creating the ISO file was cancelled.</source>
        <translation>La creazione del file ISO è stata annullata.</translation>
    </message>
    <message>
        <source>The program that writes ISO files (xorriso or genisoimage) is not installed.</source>
        <translation>Il programma che scrive i file ISO (xorriso o genisoimage) non è installato.</translation>
    </message>
    <message>
        <source>The program that writes ISO files could not be started.</source>
        <translation>Impossibile avviare il programma che scrive i file ISO.</translation>
    </message>
    <message>
        <source>The program that writes ISO files did not finish in time.</source>
        <translation>Il programma che scrive i file ISO non è terminato in tempo.</translation>
    </message>
    <message>
        <source>The program that writes ISO files failed (exit code %1).</source>
        <translation>Il programma che scrive i file ISO non è riuscito (codice di uscita %1).</translation>
    </message>
    <message>
        <source>The ISO file could not be written.</source>
        <translation>Impossibile scrivere il file ISO.</translation>
    </message>
    <message>
        <source>Bolton entire index: not measured</source>
        <translation>Indice di Bolton totale: non misurato</translation>
    </message>
    <message>
        <source>Bolton partial index: not measured</source>
        <translation>Indice di Bolton anteriore: non misurato</translation>
    </message>
    <message>
        <source>Tonn: not measured</source>
        <translation>Tonn: non misurato</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Allineatori</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Archi</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Articolatore</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Posizione iniziale</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Cefalometria</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cefalometria</translation>
    </message>
    <message>
        <source>Clinical card</source>
        <translation>Cartella clinica</translation>
    </message>
    <message>
        <source>IPA</source>
        <translation>IPA</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Impianti</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>MotionBar</source>
        <translation>MotionBar</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>Oggetto 3D</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>RUS</source>
        <translation>RUS</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgia</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Bite chirurgico</translation>
    </message>
    <message>
        <source>S%1: %2 mm</source>
        <translation>S%1: %2 mm</translation>
    </message>
    <message>
        <source>S%1: not measured</source>
        <translation>S%1: non misurato</translation>
    </message>
    <message>
        <source>Lundstrom maxilla: not measured</source>
        <translation>Lundström mascella: non misurata</translation>
    </message>
    <message>
        <source>Lundstrom maxilla %1, discrepancy: not measured</source>
        <translation>Lundström mascella %1, discrepanza: non misurata</translation>
    </message>
    <message>
        <source>Lundstrom mandible: not measured</source>
        <translation>Lundström mandibola: non misurata</translation>
    </message>
    <message>
        <source>Lundstrom mandible %1, discrepancy: not measured</source>
        <translation>Lundström mandibola %1, discrepanza: non misurata</translation>
    </message>
    <message>
        <source>Korkhaus: not measured</source>
        <translation>Korkhaus: non misurato</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: not measured</source>
        <translation>Korkhaus deviazione mascella: %1 mm, deviazione mandibola: non misurata</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: not measured, mandible deviation: %1 mm</source>
        <translation>Korkhaus deviazione mascella: non misurata, deviazione mandibola: %1 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla and mandible deviation: not measured</source>
        <translation>Korkhaus deviazione mascella e mandibola: non misurata</translation>
    </message>
    <message>
        <source>Popovich: not measured</source>
        <translation>Popovich: non misurato</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured</source>
        <translation>Popovich mascella attesa: %1 mm, lato sinistro misurato: %2 mm, deviazione lato sinistro: %3 mm, lato destro non misurato</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm</source>
        <translation>Popovich mascella attesa: %1 mm, lato sinistro non misurato, lato destro misurato: %2 mm, deviazione lato destro: %3 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left and right sides not measured</source>
        <translation>Popovich mascella attesa: %1 mm, lati sinistro e destro non misurati</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured</source>
        <translation>Popovich mandibola attesa: %1 mm, lato sinistro misurato: %2 mm, deviazione lato sinistro: %3 mm, lato destro non misurato</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm</source>
        <translation>Popovich mandibola attesa: %1 mm, lato sinistro non misurato, lato destro misurato: %2 mm, deviazione lato destro: %3 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left and right sides not measured</source>
        <translation>Popovich mandibola attesa: %1 mm, lati sinistro e destro non misurati</translation>
    </message>
    <message>
        <source>Pont: not measured</source>
        <translation>Pont: non misurato</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width not measured</source>
        <translation>Pont deviazione larghezza anteriore mascella: %1 mm, larghezza posteriore non misurata</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width not measured, posterior width deviation: %1 mm</source>
        <translation>Pont larghezza anteriore mascella non misurata, deviazione larghezza posteriore: %1 mm</translation>
    </message>
    <message>
        <source>Pont maxilla widths: not measured</source>
        <translation>Pont larghezze mascella: non misurate</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width not measured</source>
        <translation>Pont deviazione larghezza anteriore mandibola: %1 mm, larghezza posteriore non misurata</translation>
    </message>
    <message>
        <source>Pont mandible anterior width not measured, posterior width deviation: %1 mm</source>
        <translation>Pont larghezza anteriore mandibola non misurata, deviazione larghezza posteriore: %1 mm</translation>
    </message>
    <message>
        <source>Pont mandible widths: not measured</source>
        <translation>Pont larghezze mandibola: non misurate</translation>
    </message>
    <message>
        <source>Anterio ratio: not measured</source>
        <translation>Rapporto anteriore: non misurato</translation>
    </message>
    <message>
        <source>PARIndex: not measured</source>
        <translation>Indice PAR: non misurato</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>MeshReader</name>
    <message>
        <source>file too short</source>
        <translation>file troppo corto</translation>
    </message>
    <message>
        <source>file shorter than its facet count</source>
        <translation>file più corto di quanto richiede il numero delle sue facce</translation>
    </message>
    <message>
        <source>text outside a solid</source>
        <translation>testo fuori da un blocco &quot;solid&quot;</translation>
    </message>
    <message>
        <source>facet expected</source>
        <translation>atteso &quot;facet&quot;</translation>
    </message>
    <message>
        <source>bad facet normal</source>
        <translation>normale della faccia non valida</translation>
    </message>
    <message>
        <source>outer loop expected</source>
        <translation>atteso &quot;outer loop&quot;</translation>
    </message>
    <message>
        <source>bad vertex</source>
        <translation>vertice non valido</translation>
    </message>
    <message>
        <source>facet end expected</source>
        <translation>attesa la fine della faccia</translation>
    </message>
    <message>
        <source>no solid</source>
        <translation>nessun blocco &quot;solid&quot;</translation>
    </message>
</context>
<context>
    <name>Moveable</name>
    <message>
        <source>degrees</source>
        <translation>gradi</translation>
    </message>
    <message>
        <source>Rotation around long-axis: </source>
        <translation>Rotazione attorno all&apos;asse lungo: </translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traslazione</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
</context>
<context>
    <name>NamedMatricesManager</name>
    <message>
        <source>Initial position</source>
        <translation>Posizione iniziale</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Setup manuale</translation>
    </message>
</context>
<context>
    <name>NotesTabWidget</name>
    <message>
        <source>Change color</source>
        <translation>Cambia colore</translation>
    </message>
    <message>
        <source>Change note</source>
        <translation>Modifica nota</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Aggiungi nota</translation>
    </message>
    <message>
        <source>Add note region</source>
        <translation>Aggiungi area nota</translation>
    </message>
    <message>
        <source>Clear note region</source>
        <translation>Cancella area nota</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Rimuovi nota</translation>
    </message>
    <message>
        <source>Add attachement</source>
        <translation>Aggiungi allegato</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Rimuovi allegato</translation>
    </message>
    <message>
        <source>Print selected note</source>
        <translation>Stampa nota selezionata</translation>
    </message>
    <message>
        <source>Print all notes</source>
        <translation>Stampa tutte le note</translation>
    </message>
    <message>
        <source>Save selected note</source>
        <translation>Salva nota selezionata</translation>
    </message>
    <message>
        <source>Save all notes</source>
        <translation>Salva tutte le note</translation>
    </message>
</context>
<context>
    <name>Objects3DTabActionsGenerator</name>
    <message>
        <source>Change object name</source>
        <translation>Cambia nome oggetto</translation>
    </message>
    <message>
        <source>Change object color</source>
        <translation>Cambia colore oggetto</translation>
    </message>
    <message>
        <source>Remove object</source>
        <translation>Rimuovi oggetto</translation>
    </message>
    <message>
        <source>Duplicate object</source>
        <translation>Duplica oggetto</translation>
    </message>
    <message>
        <source>Reverse object</source>
        <translation>Inverti oggetto</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Cambia nome gruppo</translation>
    </message>
    <message>
        <source>Change group color</source>
        <translation>Cambia colore gruppo</translation>
    </message>
    <message>
        <source>Remove group (ungroup objects)</source>
        <translation>Rimuovi gruppo (separa gli oggetti)</translation>
    </message>
    <message>
        <source>Duplicate group</source>
        <translation>Duplica gruppo</translation>
    </message>
    <message>
        <source>Reverse group</source>
        <translation>Inverti gruppo</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Esporta oggetto</translation>
    </message>
    <message>
        <source>Upload object</source>
        <translation>Carica oggetto</translation>
    </message>
    <message>
        <source>Upload object with scan bodies</source>
        <translation>Carica oggetto con scan body</translation>
    </message>
    <message>
        <source>Add inserts to object</source>
        <translation>Aggiungi inserti all&apos;oggetto</translation>
    </message>
    <message>
        <source>Add abutments to object</source>
        <translation>Aggiungi abutment all&apos;oggetto</translation>
    </message>
    <message>
        <source>Cut holes by implants</source>
        <translation>Taglia fori con gli impianti</translation>
    </message>
    <message>
        <source>Cut holes by inserts</source>
        <translation>Taglia fori con gli inserti</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Nascondi tutto</translation>
    </message>
    <message>
        <source>Create nerve</source>
        <translation>Crea nervo</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
</context>
<context>
    <name>OpenResultFile</name>
    <message>
        <source>The file was written to:
%1
It could not be opened here.</source>
        <translation>Il file è stato scritto in:
%1
Non è stato possibile aprirlo qui.</translation>
    </message>
    <message>
        <source>The file was written to:
%1
No program on this computer opens files of this type (%2).</source>
        <translation>Il file è stato scritto in:
%1
Nessun programma su questo computer apre i file di questo tipo (%2).</translation>
    </message>
    <message>
        <source>The file was written to:
%1
in the folder:
%2</source>
        <translation>Il file è stato scritto in:
%1
nella cartella:
%2</translation>
    </message>
</context>
<context>
    <name>PictureInfoDialog</name>
    <message>
        <source>Left_Profile</source>
        <translation>Profilo_sinistro</translation>
    </message>
    <message>
        <source>Left_Semi_Profile</source>
        <translation>Semiprofilo_sinistro</translation>
    </message>
    <message>
        <source>Anfas</source>
        <translation>Frontale</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Sorriso</translation>
    </message>
    <message>
        <source>Right_Semi_Profile</source>
        <translation>Semiprofilo_destro</translation>
    </message>
    <message>
        <source>Right_Profile</source>
        <translation>Profilo_destro</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cefalometria</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Ortopantomografia</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Mascella</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibola</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Occlusione</translation>
    </message>
    <message>
        <source>Right_In_Mounth</source>
        <translation>Intraorale_destra</translation>
    </message>
    <message>
        <source>Left_In_Mounth</source>
        <translation>Intraorale_sinistra</translation>
    </message>
</context>
<context>
    <name>PicturesItemDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [nessuna data]</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>Set_Me_In_Settings</source>
        <translation>Impostare_nelle_impostazioni</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>version</source>
        <translation>versione</translation>
    </message>
    <message>
        <source>Put off brackets</source>
        <translation>Rimuovi brackets</translation>
    </message>
    <message>
        <source>Save brackets position to XML</source>
        <translation>Salva posizione dei brackets in XML</translation>
    </message>
    <message>
        <source>Load brackets position from XML</source>
        <translation>Carica posizione dei brackets da XML</translation>
    </message>
    <message>
        <source>0. Undefined</source>
        <translation>0. Non definito</translation>
    </message>
    <message>
        <source>1. Contact</source>
        <translation>1. Contatto</translation>
    </message>
    <message>
        <source>2. Appointed - consultation</source>
        <translation>2. Appuntamento - consulenza</translation>
    </message>
    <message>
        <source>3. Dental treatment</source>
        <translation>3. Trattamento odontoiatrico</translation>
    </message>
    <message>
        <source>4. Appointment diagnosis</source>
        <translation>4. Appuntamento - diagnosi</translation>
    </message>
    <message>
        <source>5. Rejected</source>
        <translation>5. Rifiutato</translation>
    </message>
    <message>
        <source>6. Qualified</source>
        <translation>6. Idoneo</translation>
    </message>
    <message>
        <source>7. Appointment - plan</source>
        <translation>7. Appuntamento - piano</translation>
    </message>
    <message>
        <source>8. Resignation</source>
        <translation>8. Rinuncia</translation>
    </message>
    <message>
        <source>9. Signing a contract</source>
        <translation>9. Firma del contratto</translation>
    </message>
    <message>
        <source>10. First payment</source>
        <translation>10. Primo pagamento</translation>
    </message>
    <message>
        <source>11. Int the course of treatment</source>
        <translation>11. In corso di trattamento</translation>
    </message>
    <message>
        <source>12. Retention</source>
        <translation>12. Contenzione</translation>
    </message>
    <message>
        <source>13. Archival</source>
        <translation>13. Archiviato</translation>
    </message>
    <message>
        <source>14. Test</source>
        <translation>14. Test</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>La zona di sicurezza è impostata sotto il valore sicuro (%1 mm). Se ne sconsiglia l&apos;uso. Continuare comunque?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Non mostrare più.</translation>
    </message>
    <message>
        <source>Tooth:</source>
        <translation>Dente:</translation>
    </message>
    <message>
        <source>Finding the best occlusion...</source>
        <translation>Ricerca dell&apos;occlusione migliore...</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Creazione del set di brackets...</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>Generazione XML...</translation>
    </message>
    <message>
        <source>Generating medical card...</source>
        <translation>Generazione della cartella clinica...</translation>
    </message>
    <message>
        <source>Exporting model...</source>
        <translation>Esportazione del modello...</translation>
    </message>
    <message>
        <source>Occlusion measurement</source>
        <translation>Misura dell&apos;occlusione</translation>
    </message>
    <message>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Clic destro per selezionare il punto del condilo destro</translation>
    </message>
    <message>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Clic destro per selezionare il punto del condilo sinistro</translation>
    </message>
    <message>
        <source>Right mouse click to pick contour point</source>
        <translation>Clic destro per selezionare un punto del contorno</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Clic destro su un punto del contorno per aggiungere un nuovo punto</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Clic destro su un punto del contorno per rimuoverlo</translation>
    </message>
    <message>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Clic destro per selezionare il punto del sistema di coordinate globale</translation>
    </message>
    <message>
        <source>Right mouse click to pick plane point</source>
        <translation>Clic destro per selezionare il punto del piano</translation>
    </message>
    <message>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Clic destro per selezionare il punto per la chirurgia</translation>
    </message>
    <message>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Clic destro per selezionare i punti della dima di foratura</translation>
    </message>
    <message>
        <source>Right mouse click to pick guide point</source>
        <translation>Clic destro per selezionare il punto della guida</translation>
    </message>
    <message>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Clic destro per selezionare il punto della misura macro</translation>
    </message>
    <message>
        <source>Right mouse click to add note region</source>
        <translation>Clic destro per aggiungere un&apos;area nota</translation>
    </message>
    <message>
        <source>Right mouse click to pick measurement point</source>
        <translation>Clic destro per selezionare il punto di misura</translation>
    </message>
    <message>
        <source>Right mouse click to pick object to split</source>
        <translation>Clic destro per selezionare l&apos;oggetto da dividere</translation>
    </message>
    <message>
        <source>Right mouse click to pick symetry point</source>
        <translation>Clic destro per selezionare il punto di simmetria</translation>
    </message>
    <message>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>Non è possibile selezionare contemporaneamente più di un punto sullo stesso lato dell&apos;asse &apos;y&apos;</translation>
    </message>
    <message>
        <source>Anterio</source>
        <translation>Rapporto anteriore</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>incompleto</translation>
    </message>
    <message>
        <source>Bolton</source>
        <translation>Bolton</translation>
    </message>
    <message>
        <source>Cracow analyse</source>
        <translation>Analisi di Cracovia</translation>
    </message>
    <message>
        <source>Korkhaus</source>
        <translation>Korkhaus</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>PAR Index</source>
        <translation>Indice PAR</translation>
    </message>
    <message>
        <source>Pont</source>
        <translation>Pont</translation>
    </message>
    <message>
        <source>Popovich</source>
        <translation>Popovich</translation>
    </message>
    <message>
        <source>Symetry</source>
        <translation>Simmetria</translation>
    </message>
    <message>
        <source>Teeth heights</source>
        <translation>Altezze dei denti</translation>
    </message>
    <message>
        <source>Tonn</source>
        <translation>Tonn</translation>
    </message>
    <message>
        <source>Comparison study</source>
        <translation>Studio di confronto</translation>
    </message>
    <message>
        <source>Superimposition</source>
        <translation>Sovrapposizione</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Corallo</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marrone</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Blu navy</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Orchidea</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Prugna</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argento</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turchese</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violetto</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Software initialization. Please wait...</source>
        <translation>Inizializzazione del programma. Attendere...</translation>
    </message>
    <message>
        <source>Application is already running!</source>
        <translation>L&apos;applicazione è già in esecuzione!</translation>
    </message>
    <message>
        <source>Last opened %1</source>
        <translation>Ultimo aperto %1</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Selezionato: %1</translation>
    </message>
    <message>
        <source>You have picked %1 point(s)</source>
        <translation>Punti selezionati: %1</translation>
    </message>
    <message>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Clic destro sul modello per selezionare il punto per la sovrapposizione</translation>
    </message>
    <message>
        <source>Right mouse click to pick cephalometry point %1 [ %2 ]</source>
        <translation>Clic destro per selezionare il punto cefalometrico %1 [ %2 ]</translation>
    </message>
    <message>
        <source>Collision detected</source>
        <translation>Collisione rilevata</translation>
    </message>
    <message>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Rotazione %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Spostamento %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Select point for cut</source>
        <translation>Seleziona il punto per il taglio</translation>
    </message>
    <message>
        <source>Input calculation name:</source>
        <translation>Inserire il nome del calcolo:</translation>
    </message>
    <message>
        <source>Calculation type:</source>
        <translation>Tipo di calcolo:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Creating motion set...</source>
        <translation>Creazione del set di movimenti...</translation>
    </message>
    <message>
        <source>Calculating setup steps...</source>
        <translation>Calcolo degli stadi del setup...</translation>
    </message>
    <message>
        <source>Analysing model...</source>
        <translation>Analisi del modello...</translation>
    </message>
    <message>
        <source>Calculating occlusion...</source>
        <translation>Calcolo dell&apos;occlusione...</translation>
    </message>
    <message>
        <source>Calculating collisions...</source>
        <translation>Calcolo delle collisioni...</translation>
    </message>
    <message>
        <source>Right Condyle</source>
        <translation>Condilo destro</translation>
    </message>
    <message>
        <source>Left Condyle</source>
        <translation>Condilo sinistro</translation>
    </message>
    <message>
        <source>Incisal Point</source>
        <translation>Punto incisale</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Couple replacement</source>
        <translation>Sostituzione con coppia di forze</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Piano orizzontale</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <source>Pick first arch center on incisors</source>
        <translation>Selezionare il primo centro dell&apos;arcata sugli incisivi</translation>
    </message>
    <message>
        <source>Pick second arch center on incisors</source>
        <translation>Selezionare il secondo centro dell&apos;arcata sugli incisivi</translation>
    </message>
    <message>
        <source>Plane to plane</source>
        <translation>Piano a piano</translation>
    </message>
    <message>
        <source>Point to plane</source>
        <translation>Punto a piano</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Punto di riferimento</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Piano sagittale</translation>
    </message>
    <message>
        <source>Substraction</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Protrusione dell&apos;articolatore virtuale: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Rotazione dell&apos;articolatore virtuale attorno ai condili: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Rotazione dell&apos;articolatore virtuale attorno al condilo sinistro: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Rotazione dell&apos;articolatore virtuale attorno al condilo destro: %1</translation>
    </message>
    <message>
        <source>Pick first side arch point</source>
        <translation>Selezionare il primo punto laterale dell&apos;arcata</translation>
    </message>
    <message>
        <source>Pick second side arch point</source>
        <translation>Selezionare il secondo punto laterale dell&apos;arcata</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Send model to server!</source>
        <translation>Invia il modello al server!</translation>
    </message>
    <message>
        <source>Unaccept upper brakcets</source>
        <translation>Annulla accettazione brackets superiori</translation>
    </message>
    <message>
        <source>Accept upper brakcets</source>
        <translation>Accetta brackets superiori</translation>
    </message>
    <message>
        <source>Unaccept lower brakcets</source>
        <translation>Annulla accettazione brackets inferiori</translation>
    </message>
    <message>
        <source>Accept lower brakcets</source>
        <translation>Accetta brackets inferiori</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Generazione dell&apos;impianto non riuscita!</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Fornitore</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>Oggetti 3D</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Articolatore</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Bite chirurgico</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Dima di foratura</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgia</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Impianti</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cefalometria</translation>
    </message>
    <message>
        <source>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</source>
        <translation>Dente mancante o dente senza tutte le misure: l&apos;algoritmo NON funzionerà</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermedia</translation>
    </message>
    <message>
        <source>Temporary layout</source>
        <translation>Disposizione temporanea</translation>
    </message>
    <message>
        <source> weeks</source>
        <translation> settimane</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Chiudi applicazione</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salva tutti</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sì &amp;a tutti</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a tutti</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Ripristina valori predefiniti</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>Tooth</source>
        <translation>Dente</translation>
    </message>
    <message>
        <source>cut short or damaged at chunk 0x%1</source>
        <translation>troncato o danneggiato al blocco 0x%1</translation>
    </message>
    <message>
        <source>not a study file, nor a laboratory model file that could be read</source>
        <translation>non è un file di studio né un file di modello di laboratorio leggibile</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>impossibile leggere il file</translation>
    </message>
    <message>
        <source>not a study file</source>
        <translation>non è un file di studio</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>scritto da una versione più recente del programma</translation>
    </message>
    <message>
        <source>a bracket&apos;s slot point is not a position on a model</source>
        <translation>il punto dello slot di un attacco non è una posizione sul modello</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Generata</translation>
    </message>
    <message>
        <source>Generated cephalometry picture</source>
        <translation>Immagine cefalometrica generata</translation>
    </message>
</context>
<context>
    <name>SuperimpositionViewWidget</name>
    <message>
        <source>Show volume left section</source>
        <translation>Mostra sezione sinistra del volume</translation>
    </message>
    <message>
        <source>Show volume front section</source>
        <translation>Mostra sezione frontale del volume</translation>
    </message>
    <message>
        <source>Show volume right section</source>
        <translation>Mostra sezione destra del volume</translation>
    </message>
    <message>
        <source>Superimpose</source>
        <translation>Sovrapponi</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Cancella punti</translation>
    </message>
    <message>
        <source>Clear last point on upper view</source>
        <translation>Cancella l&apos;ultimo punto nella vista superiore</translation>
    </message>
    <message>
        <source>Clear last point on lower view</source>
        <translation>Cancella l&apos;ultimo punto nella vista inferiore</translation>
    </message>
    <message>
        <source>Superimpose each part separately</source>
        <translation>Sovrapponi ogni parte separatamente</translation>
    </message>
    <message>
        <source>Common transformation</source>
        <translation>Trasformazione comune</translation>
    </message>
</context>
<context>
    <name>ToolBarGenerator</name>
    <message>
        <source>Implant properties</source>
        <translation>Proprietà impianto</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>StandardToolbar</source>
        <translation>StandardToolbar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>EditToolbar</source>
        <translation>EditToolbar</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Viste</translation>
    </message>
    <message>
        <source>ViewToolbar</source>
        <translation>ViewToolbar</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operazioni</translation>
    </message>
    <message>
        <source>OperationsToolbar</source>
        <translation>OperationsToolbar</translation>
    </message>
    <message>
        <source>View operations</source>
        <translation>Operazioni di vista</translation>
    </message>
    <message>
        <source>ViewOperationsToolbar</source>
        <translation>ViewOperationsToolbar</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilità</translation>
    </message>
    <message>
        <source>VisibilityToolbar</source>
        <translation>VisibilityToolbar</translation>
    </message>
    <message>
        <source>ImplantPropertiesToolbar</source>
        <translation>ImplantPropertiesToolbar</translation>
    </message>
</context>
<context>
    <name>TreatmentScheduleData</name>
    <message>
        <source>Doctor interview</source>
        <translation>Anamnesi medica</translation>
    </message>
    <message>
        <source>Roth metal brackets</source>
        <translation>Brackets metallici Roth</translation>
    </message>
    <message>
        <source>Roth self-ligating brackets</source>
        <translation>Brackets autoleganti Roth</translation>
    </message>
    <message>
        <source>Roth aesthetic brackets</source>
        <translation>Brackets estetici Roth</translation>
    </message>
</context>
<context>
    <name>Vexa::MainWindow</name>
    <message>
        <source>version</source>
        <translation>versione</translation>
    </message>
    <message>
        <source>Colors adjustments</source>
        <translation>Correzioni dei colori</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available in this version</source>
        <translation>&quot;%1&quot; non è disponibile in questa versione</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Sovrapponi modelli</translation>
    </message>
    <message>
        <source>Cancel the current superimposition before superimposing models again.</source>
        <translation>Annullare la sovrapposizione corrente prima di sovrapporre di nuovo i modelli.</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Errore di caricamento</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>Errore durante l&apos;allocazione della memoria</translation>
    </message>
    <message>
        <source>study.iso</source>
        <translation>studio.iso</translation>
    </message>
    <message>
        <source>Pick CD container directory</source>
        <translation>Scegli la cartella del contenitore CD</translation>
    </message>
    <message>
        <source>ISO files (*.iso)</source>
        <translation>File ISO (*.iso)</translation>
    </message>
    <message>
        <source>Saving study</source>
        <translation>Salvataggio studio</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Errore di salvataggio</translation>
    </message>
    <message>
        <source>Error during saving study file</source>
        <translation>Errore durante il salvataggio del file dello studio</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Errore di memoria</translation>
    </message>
    <message>
        <source>Creating ISO file</source>
        <translation>Creazione del file ISO</translation>
    </message>
    <message>
        <source>ISO file error</source>
        <translation>Errore del file ISO</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Posizione finale</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Posizione iniziale</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Caricamento del file modello</translation>
    </message>
    <message>
        <source> : </source>
        <translation> : </translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Impianto</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Diametro impianto</translation>
    </message>
    <message>
        <source>Implant height</source>
        <translation>Altezza impianto</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Diametro fresa</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Altezza allo stop</translation>
    </message>
    <message>
        <source>Drill guide report</source>
        <translation>Referto della dima di foratura</translation>
    </message>
    <message>
        <source>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</source>
        <translation>Questo documento deriva da un caso paziente creato nel software %1 e si basa sulle informazioni inserite da un utente di tale software. L&apos;utente del software %1 è l&apos;unico responsabile del caso paziente e della correttezza, completezza e adeguatezza di tutte le informazioni inserite. Questo documento non costituisce una consulenza da parte di %1 e/o delle sue affiliate e dei suoi partner in alcun caso specifico o generale e non sostituisce la diagnosi di uno specialista odontoiatrico adeguatamente qualificato. %1 e le sue affiliate e partner escludono pertanto espressamente qualsiasi responsabilità per danni diretti, consequenziali, incidentali, indiretti, punitivi o di altro tipo derivanti da o in relazione a questo documento, o per eventuali errori o incompletezze nelle informazioni inserite nel software %1.</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Nome del cliente</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Riferimento del cliente</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>creators of</source>
        <translation>creatori di</translation>
    </message>
    <message>
        <source>DRILLING PROTOCOL</source>
        <translation>PROTOCOLLO DI FORATURA</translation>
    </message>
    <message>
        <source>General overview of case</source>
        <translation>Panoramica generale del caso</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Errore di esportazione</translation>
    </message>
    <message>
        <source>Error during exporting model</source>
        <translation>Errore durante l&apos;esportazione del modello</translation>
    </message>
    <message>
        <source>Save XML as</source>
        <translation>Salva XML con nome</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>File XML (*.xml)</translation>
    </message>
    <message>
        <source>Error during saving XML file</source>
        <translation>Errore durante il salvataggio del file XML</translation>
    </message>
    <message>
        <source>Error during exporting objects</source>
        <translation>Errore durante l&apos;esportazione degli oggetti</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Esporta immagine</translation>
    </message>
    <message>
        <source>Cephalometry file (*.xml)</source>
        <translation>File di cefalometria (*.xml)</translation>
    </message>
    <message>
        <source>Error during exporting cephalometry</source>
        <translation>Errore durante l&apos;esportazione della cefalometria</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Rimuovere?</translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Rimuovere questa cefalometria? L&apos;operazione non può essere annullata!</translation>
    </message>
    <message>
        <source>Remove error</source>
        <translation>Errore di rimozione</translation>
    </message>
    <message>
        <source>Error during removing cephalometry</source>
        <translation>Errore durante la rimozione della cefalometria</translation>
    </message>
    <message>
        <source>the folder does not let the file go (no permission)</source>
        <translation>la cartella non consente di rimuovere il file (permesso negato)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Esporta attacchi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Importa file DICOM</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Importa file RX</translation>
    </message>
    <message>
        <source>DICOM Files (*)</source>
        <translation>File DICOM (*)</translation>
    </message>
    <message>
        <source>it holds no DICOM data set</source>
        <translation>non contiene alcun set di dati DICOM</translation>
    </message>
    <message>
        <source>Selected file is not valid DICOM file</source>
        <translation>Il file selezionato non è un file DICOM valido</translation>
    </message>
    <message>
        <source>Patient: %1 %2
</source>
        <translation>Paziente: %1 %2
</translation>
    </message>
    <message>
        <source>Do you want to import all files from directory ?</source>
        <translation>Importare tutti i file della cartella?</translation>
    </message>
    <message>
        <source>Found %1 DICOM files</source>
        <translation>Trovati %1 file DICOM</translation>
    </message>
    <message>
        <source>Loading DICOMs</source>
        <translation>Caricamento dei DICOM</translation>
    </message>
    <message>
        <source>Error during loading DICOM file(s)</source>
        <translation>Errore durante il caricamento dei file DICOM</translation>
    </message>
    <message>
        <source>Loading warning</source>
        <translation>Avviso di caricamento</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>File immagine (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Can not open selected image file</source>
        <translation>Impossibile aprire il file immagine selezionato</translation>
    </message>
    <message>
        <source>Pick cefalometry file</source>
        <translation>Scegli il file di cefalometria</translation>
    </message>
    <message>
        <source>Cefalometry files (*.xml)</source>
        <translation>File di cefalometria (*.xml)</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Cefalometria</translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Esiste già una cefalometria con questo nome. Continuare?</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Errore di importazione</translation>
    </message>
    <message>
        <source>Error during importing cephalometry</source>
        <translation>Errore durante l&apos;importazione della cefalometria</translation>
    </message>
    <message>
        <source>Mail to the laboratory</source>
        <translation>Mail al laboratorio</translation>
    </message>
    <message>
        <source>The mail to the laboratory was not sent: the mail account is not set up.</source>
        <translation>La mail al laboratorio non è stata inviata: l&apos;account di posta non è configurato.</translation>
    </message>
    <message>
        <source>The mail to the laboratory was not sent: %1</source>
        <translation>La mail al laboratorio non è stata inviata: %1</translation>
    </message>
    <message>
        <source>Mesio-distal teeth widths:</source>
        <translation>Larghezze mesio-distali dei denti:</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Dente %1</translation>
    </message>
    <message>
        <source>Mesio-distal teeth heights:</source>
        <translation>Altezze mesio-distali dei denti:</translation>
    </message>
    <message>
        <source>Model measurements</source>
        <translation>Misure del modello</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>Oggetti 3D</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Vettori</translation>
    </message>
    <message>
        <source>Auto setup</source>
        <translation>Setup automatico</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Articolatore</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>IPA</source>
        <translation>IPA</translation>
    </message>
    <message>
        <source>MotionBar</source>
        <translation>MotionBar</translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Segmentazione dei denti</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Allineatori</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Archi</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>Clinical card</source>
        <translation>Cartella clinica</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Anamnesi</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgia</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Bite chirurgico</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Print model 1:1</source>
        <translation>Stampa modello 1:1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>M&amp;ovement</source>
        <translation>M&amp;ovimento</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Vista corrente</translation>
    </message>
    <message>
        <source>&amp;Planes</source>
        <translation>&amp;Piani</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sezione</translation>
    </message>
    <message>
        <source>Mea&amp;surements</source>
        <translation>Mi&amp;sure</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>&amp;Tema</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>F&amp;inestra</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barre degli strumenti</translation>
    </message>
    <message>
        <source>&amp;Manage models</source>
        <translation>G&amp;estisci modelli</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Viste</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>Oggetto 3D</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Cefalometria</translation>
    </message>
    <message>
        <source>RUS</source>
        <translation>RUS</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Impianti</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Schede</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Apri file modello</translation>
    </message>
    <message>
        <source>Model files (*.stl; *.ply)</source>
        <translation>File modello (*.stl; *.ply)</translation>
    </message>
    <message>
        <source>Object replace</source>
        <translation>Sostituzione oggetto</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>Seleziona oggetto</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Importazione non riuscita</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>File modello (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Nessun oggetto trovato</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Importazione attacco</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Seleziona il dente di riferimento</translation>
    </message>
    <message>
        <source>Merging upper teeth</source>
        <translation>Unione dei denti superiori</translation>
    </message>
    <message>
        <source>Merging lower teeth</source>
        <translation>Unione dei denti inferiori</translation>
    </message>
    <message>
        <source>Model files (*.qvr)</source>
        <translation>File modello (*.qvr)</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Errore durante il caricamento del file modello</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Errore!</translation>
    </message>
    <message>
        <source>You can not add more models to this case</source>
        <translation>Impossibile aggiungere altri modelli a questo caso</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Carica file modello</translation>
    </message>
    <message>
        <source>Model files (*.vexa;*.qvr)</source>
        <translation>File modello (*.vexa;*.qvr)</translation>
    </message>
    <message>
        <source>Loading study file</source>
        <translation>Caricamento del file dello studio</translation>
    </message>
    <message>
        <source>Error during loading study file</source>
        <translation>Errore durante il caricamento del file dello studio</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Apri file articolatore</translation>
    </message>
    <message>
        <source>Articulator files (*.txt)</source>
        <translation>File articolatore (*.txt)</translation>
    </message>
    <message>
        <source>Loading articulator file</source>
        <translation>Caricamento del file articolatore</translation>
    </message>
    <message>
        <source>Error during loading articulator file</source>
        <translation>Errore durante il caricamento del file articolatore</translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation>Importa file STL</translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation>Importa file STL mascellare</translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation>Importa file STL mandibolare</translation>
    </message>
    <message>
        <source>Error during importing STL file</source>
        <translation>Errore durante l&apos;importazione del file STL</translation>
    </message>
    <message>
        <source>The model has an upper jaw already. Replace it?</source>
        <translation>Il modello ha già un&apos;arcata superiore. Sostituirla?</translation>
    </message>
    <message>
        <source>The model has a lower jaw already. Replace it?</source>
        <translation>Il modello ha già un&apos;arcata inferiore. Sostituirla?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>no model is open to take it</source>
        <translation>nessun modello aperto per riceverlo</translation>
    </message>
    <message>
        <source>Importing STL file</source>
        <translation>Importazione del file STL</translation>
    </message>
    <message>
        <source>the file holds no object with faces</source>
        <translation>il file non contiene alcun oggetto con facce</translation>
    </message>
    <message>
        <source>Accepting model</source>
        <translation>Accettazione del modello</translation>
    </message>
    <message>
        <source>Accepting this model will result in placing order for alingers.
For mode information contact Halvec&apos;s office.
Are you sure you want to place order?</source>
        <translation>L&apos;accettazione di questo modello comporta l&apos;ordine degli allineatori.
Per maggiori informazioni contattare l&apos;ufficio Halvec.
Effettuare davvero l&apos;ordine?</translation>
    </message>
    <message>
        <source>The model has no laboratory number.</source>
        <translation>Il modello non ha un numero di laboratorio.</translation>
    </message>
    <message>
        <source>Saving model file</source>
        <translation>Salvataggio del file modello</translation>
    </message>
    <message>
        <source>Error during saving model file(s)</source>
        <translation>Errore durante il salvataggio dei file modello</translation>
    </message>
    <message>
        <source>Uploading study file</source>
        <translation>Caricamento del file dello studio</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Order placed successfully.</source>
        <translation>Ordine effettuato.</translation>
    </message>
    <message>
        <source>Model 1:1</source>
        <translation>Modello 1:1</translation>
    </message>
    <message>
        <source>Model occlusion</source>
        <translation>Occlusione del modello</translation>
    </message>
    <message>
        <source>view</source>
        <translation>vista</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Istruzioni per l&apos;uso</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>File non trovato: %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>PATIENT</source>
        <translation>PAZIENTE</translation>
    </message>
    <message>
        <source>CASE</source>
        <translation>CASO</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save PDF as</source>
        <translation>Salva PDF con nome</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation>Impossibile scrivere il file PDF %1.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The picture folder %1 cannot be made; the PDF is written without its pictures.</source>
        <translation>Impossibile creare la cartella delle immagini %1; il PDF viene scritto senza immagini.</translation>
    </message>
    <message>
        <source>Model files (*.vexa *.qvs *.qvr)</source>
        <translation>File modello (*.vexa *.qvs *.qvr)</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>impossibile leggere il file</translation>
    </message>
    <message>
        <source>Load study file</source>
        <translation>Carica file dello studio</translation>
    </message>
    <message>
        <source>Study files (*.qvs)</source>
        <translation>File dello studio (*.qvs)</translation>
    </message>
    <message>
        <source>Calculating stripping</source>
        <translation>Calcolo dello stripping</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Taglio degli oggetti...</translation>
    </message>
    <message>
        <source>Modified model file</source>
        <translation>File modello modificato</translation>
    </message>
    <message>
        <source>Do you want to save model file ?</source>
        <translation>Salvare il file modello?</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Nuovo modello</translation>
    </message>
    <message>
        <source>Study saving</source>
        <translation>Salvataggio studio</translation>
    </message>
    <message>
        <source>This file will be saved on your local machine. It will not change on Halvec&apos;s server.</source>
        <translation>Questo file verrà salvato sul computer locale. Non cambierà sul server Halvec.</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Salva file modello con nome</translation>
    </message>
    <message>
        <source>Model file (*.vexa)</source>
        <translation>File modello (*.vexa)</translation>
    </message>
    <message>
        <source>Error during saving model file</source>
        <translation>Errore durante il salvataggio del file modello</translation>
    </message>
    <message>
        <source>Surgical guide report</source>
        <translation>Referto della guida chirurgica</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Nome del paziente: </translation>
    </message>
    <message>
        <source>Journal number: </source>
        <translation>Numero di registro: </translation>
    </message>
    <message>
        <source>%1: automatic segmentation is not possible.
Try manually define teeth contours.</source>
        <translation>%1: la segmentazione automatica non è possibile.
Provare a definire manualmente i contorni dei denti.</translation>
    </message>
    <message>
        <source>%1: teeth segmentation is finished!</source>
        <translation>%1: segmentazione dei denti completata!</translation>
    </message>
    <message>
        <source>Preparing semi-pro models...</source>
        <translation>Preparazione dei modelli semi-pro...</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Segmentazione dei denti in serie</translation>
    </message>
    <message>
        <source>No result was made of these model files:
%1</source>
        <translation>Nessun risultato ottenuto da questi file modello:
%1</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Model upload was successful.</source>
        <translation>Il modello è stato caricato.</translation>
    </message>
    <message>
        <source>Uploding study file</source>
        <translation>Caricamento del file dello studio</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID cliente</translation>
    </message>
    <message>
        <source>Enter CLIENT ID to which you want to upload this model: </source>
        <translation>Inserire l&apos;ID CLIENTE a cui caricare questo modello: </translation>
    </message>
    <message>
        <source>Upload this model to the account of client %1?</source>
        <translation>Caricare questo modello nell&apos;account del cliente %1?</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <source>The help pages are not installed. They are expected at:
%1</source>
        <translation>Le pagine della guida non sono installate. Sono attese in:
%1</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(valori positivi verso anteriore)</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(valori positivi verso coronale)</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(valori positivi verso sinistra)</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Città:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>ID clinica:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commento:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Paese:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operatore:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>Codice fiscale:</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Variazioni sagittali (z) rispetto al piano frontale</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Distanze sagittali (z) rispetto al piano frontale</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Data scansione:</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Variazioni trasversali (x) rispetto al piano sagittale mediano</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Distanze trasversali (x) rispetto al piano sagittale mediano</translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Variazioni verticali (y) rispetto al piano di Francoforte</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Distanze verticali (y) rispetto al piano di Francoforte</translation>
    </message>
    <message>
        <source>The series was loaded with these remarks:</source>
        <translation>La serie è stata caricata con queste osservazioni:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AccountDialog</name>
    <message>
        <source>Ordered</source>
        <translation>Ordinato</translation>
    </message>
    <message>
        <source>Realized</source>
        <translation>Realizzato</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archiviato</translation>
    </message>
    <message>
        <source>User Account</source>
        <translation>Account utente</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Server non disponibile</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Ricordami</translation>
    </message>
    <message>
        <source>Server available</source>
        <translation>Server disponibile</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Server is unavailable</source>
        <translation>Il server non è disponibile</translation>
    </message>
    <message>
        <source>Log in failed!</source>
        <translation>Accesso non riuscito!</translation>
    </message>
    <message>
        <source>Log in successful!</source>
        <translation>Accesso riuscito!</translation>
    </message>
    <message>
        <source>You are now logged in.</source>
        <translation>Ora sei connesso.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>3D Models</source>
        <translation>Modelli 3D</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Esci dall&apos;account</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>ID ordine</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Nome del paziente</translation>
    </message>
    <message>
        <source>Patient&apos;s number</source>
        <translation>Numero del paziente</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Creato il</translation>
    </message>
    <message>
        <source>The list of orders could not be loaded: %1</source>
        <translation>Impossibile caricare l&apos;elenco degli ordini: %1</translation>
    </message>
    <message>
        <source>Selection error</source>
        <translation>Errore di selezione</translation>
    </message>
    <message>
        <source>Please select model to download</source>
        <translation>Selezionare il modello da scaricare</translation>
    </message>
    <message>
        <source>Save model as</source>
        <translation>Salva modello con nome</translation>
    </message>
    <message>
        <source>Vexa Files</source>
        <translation>File Vexa</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Download del modello</translation>
    </message>
    <message>
        <source>Downlaod error</source>
        <translation>Errore di download</translation>
    </message>
    <message>
        <source>Model was not downloaded properly.</source>
        <translation>Il modello non è stato scaricato correttamente.</translation>
    </message>
    <message>
        <source>Waiting for examination</source>
        <translation>In attesa di esame</translation>
    </message>
    <message>
        <source>Under examination</source>
        <translation>In esame</translation>
    </message>
    <message>
        <source>Awaiting your verification</source>
        <translation>In attesa della tua verifica</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Allineatori</translation>
    </message>
    <message>
        <source>Model status</source>
        <translation>Stato del modello</translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation>Ultima modifica</translation>
    </message>
    <message>
        <source>Ready only model</source>
        <translation>Modello di sola lettura</translation>
    </message>
    <message>
        <source>This model will be downloaded in read only mode.</source>
        <translation>Questo modello verrà scaricato in sola lettura.</translation>
    </message>
    <message>
        <source>No temporary file can be made in %1: %2</source>
        <translation>Impossibile creare un file temporaneo in %1: %2</translation>
    </message>
    <message>
        <source>Please select model to accept</source>
        <translation>Selezionare il modello da accettare</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>You can not accept alrady accepted orders. You need to upload this model again to start new order process or contact Halvec in order to regulate this order</source>
        <translation>Non è possibile accettare ordini già accettati. Caricare di nuovo questo modello per avviare un nuovo ordine o contattare Halvec per regolarizzare questo ordine</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordine</translation>
    </message>
    <message>
        <source>Accepting this model will result in starting order for aligners in Halvec. 
Are you sure you want to accept?</source>
        <translation>L&apos;accettazione di questo modello avvia l&apos;ordine degli allineatori presso Halvec. 
Accettare davvero?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AdjustmentPictureWidget</name>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersPdfGenerator</name>
    <message>
        <source>TOOTH</source>
        <translation>DENTE</translation>
    </message>
    <message>
        <source>MAX DEVIATION</source>
        <translation>DEVIAZIONE MAX</translation>
    </message>
    <message>
        <source>ROTATION</source>
        <translation>ROTAZIONE</translation>
    </message>
    <message>
        <source>INTR / EXTR</source>
        <translation>INTR. / ESTR.</translation>
    </message>
    <message>
        <source>No geometry sent to thread</source>
        <translation>Nessuna geometria inviata al thread</translation>
    </message>
    <message>
        <source>No aligner stages</source>
        <translation>Nessuno stadio di allineatori</translation>
    </message>
    <message>
        <source>The aligner report cannot be written to %1.</source>
        <translation>Impossibile scrivere il referto degli allineatori in %1.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation>Arcata superiore</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Arcata inferiore</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Entrambe</translation>
    </message>
    <message>
        <source>Accepting aligners</source>
        <translation>Accettazione degli allineatori</translation>
    </message>
    <message>
        <source>Print treamtment progress</source>
        <translation>Stampa avanzamento del trattamento</translation>
    </message>
    <message>
        <source>Stripping</source>
        <translation>Stripping</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Posizione finale</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Posizione iniziale</translation>
    </message>
    <message>
        <source>Calculate stripping</source>
        <translation>Calcola stripping</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>New layout</source>
        <translation>Nuova disposizione</translation>
    </message>
    <message>
        <source>Remove empty</source>
        <translation>Rimuovi vuoti</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>Stampa PDF</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Stadio</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Superiore</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Inferiore</translation>
    </message>
    <message>
        <source>_diagram.pdf</source>
        <translation>_diagramma.pdf</translation>
    </message>
    <message>
        <source>Save PDF file as</source>
        <translation>Salva file PDF con nome</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Name and date</source>
        <translation>Nome e data</translation>
    </message>
    <message>
        <source>Case name:</source>
        <translation>Nome del caso:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Calculating aligners distances</source>
        <translation>Calcolo delle distanze degli allineatori</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersToothDistancesObject</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Nessuna geometria caricata</translation>
    </message>
    <message>
        <source>No aligners</source>
        <translation>Nessun allineatore</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Nessun dente</translation>
    </message>
    <message>
        <source>Calculating step</source>
        <translation>Calcolo dello stadio</translation>
    </message>
    <message>
        <source>Calculating </source>
        <translation>Calcolo </translation>
    </message>
    <message>
        <source> upper step </source>
        <translation> stadio superiore </translation>
    </message>
    <message>
        <source> lower step </source>
        <translation> stadio inferiore </translation>
    </message>
    <message>
        <source>Depth measurement failed</source>
        <translation>Misura della profondità non riuscita</translation>
    </message>
    <message>
        <source>No setup</source>
        <translation>Nessun setup</translation>
    </message>
    <message>
        <source>Calculating stripping for </source>
        <translation>Calcolo dello stripping per </translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AnalisysTabWidget</name>
    <message>
        <source>Create juxtaposition</source>
        <translation>Crea giustapposizione</translation>
    </message>
    <message>
        <source>To start analysing please select tooth on a analysis tab.</source>
        <translation>Per iniziare l&apos;analisi selezionare un dente nella scheda dell&apos;analisi.</translation>
    </message>
    <message>
        <source> [mm]</source>
        <translation> [mm]</translation>
    </message>
    <message>
        <source>P-C</source>
        <translation>P-C</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>C-P</source>
        <translation>C-P</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Anterio ratio [%]</source>
        <translation>Rapporto anteriore [%]</translation>
    </message>
    <message>
        <source>Maxilla space</source>
        <translation>Spazio mascellare</translation>
    </message>
    <message>
        <source>Teeth width</source>
        <translation>Larghezza dei denti</translation>
    </message>
    <message>
        <source>Maxilla leeway</source>
        <translation>Leeway mascellare</translation>
    </message>
    <message>
        <source>Mandible space</source>
        <translation>Spazio mandibolare</translation>
    </message>
    <message>
        <source>Mandible leeway</source>
        <translation>Leeway mandibolare</translation>
    </message>
    <message>
        <source>Build up (+) / Stripping (-)</source>
        <translation>Ricostruzione (+) / stripping (-)</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Misurato</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Atteso</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Deviazione</translation>
    </message>
    <message>
        <source>Upper incisors sum</source>
        <translation>Somma incisivi superiori</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Mascella</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibola</translation>
    </message>
    <message>
        <source>Anterior width</source>
        <translation>Larghezza anteriore</translation>
    </message>
    <message>
        <source>Posterior width</source>
        <translation>Larghezza posteriore</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Lato destro</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lato sinistro</translation>
    </message>
    <message>
        <source>Lower incisors sum</source>
        <translation>Somma incisivi inferiori</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Partial index</source>
        <translation>Indice anteriore</translation>
    </message>
    <message>
        <source>Exp. index</source>
        <translation>Indice atteso</translation>
    </message>
    <message>
        <source>Exp. mandible</source>
        <translation>Mandibola attesa</translation>
    </message>
    <message>
        <source>Exp. maxilla</source>
        <translation>Mascella attesa</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Indice totale</translation>
    </message>
    <message>
        <source>Partial analysis:</source>
        <translation>Analisi anteriore:</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>La somma dell&apos;&lt;b&gt;arcata superiore è troppo piccola&lt;/b&gt; rispetto alla larghezza dei denti dell&apos;arcata inferiore di</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>La somma dell&apos;&lt;b&gt;arcata superiore è troppo grande&lt;/b&gt; rispetto alla larghezza dei denti dell&apos;arcata inferiore di</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>La somma dell&apos;&lt;b&gt;arcata inferiore è troppo piccola&lt;/b&gt; rispetto alla larghezza dei denti dell&apos;arcata superiore di</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>La somma dell&apos;&lt;b&gt;arcata inferiore è troppo grande&lt;/b&gt; rispetto alla larghezza dei denti dell&apos;arcata superiore di</translation>
    </message>
    <message>
        <source>Entire analysis:</source>
        <translation>Analisi totale:</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>La somma dell&apos;&lt;b&gt;arcata superiore è troppo piccola&lt;/b&gt; rispetto alla larghezza totale dei denti dell&apos;arcata inferiore di</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>La somma dell&apos;&lt;b&gt;arcata superiore è troppo grande&lt;/b&gt; rispetto alla larghezza totale dei denti dell&apos;arcata inferiore di</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>La somma dell&apos;&lt;b&gt;arcata inferiore è troppo piccola&lt;/b&gt; rispetto alla larghezza totale dei denti dell&apos;arcata superiore di</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>La somma dell&apos;&lt;b&gt;arcata inferiore è troppo grande&lt;/b&gt; rispetto alla larghezza totale dei denti dell&apos;arcata superiore di</translation>
    </message>
    <message>
        <source>Segment S1 (15-16)</source>
        <translation>Segmento S1 (15-16)</translation>
    </message>
    <message>
        <source>Segment S2 (13-14)</source>
        <translation>Segmento S2 (13-14)</translation>
    </message>
    <message>
        <source>Segment S3 (11-12)</source>
        <translation>Segmento S3 (11-12)</translation>
    </message>
    <message>
        <source>Segment S4 (21-22)</source>
        <translation>Segmento S4 (21-22)</translation>
    </message>
    <message>
        <source>Segment S5 (23-24)</source>
        <translation>Segmento S5 (23-24)</translation>
    </message>
    <message>
        <source>Segment S6 (25-26)</source>
        <translation>Segmento S6 (25-26)</translation>
    </message>
    <message>
        <source>Segment S6 (35-36)</source>
        <translation>Segmento S6 (35-36)</translation>
    </message>
    <message>
        <source>Segment S5 (33-34)</source>
        <translation>Segmento S5 (33-34)</translation>
    </message>
    <message>
        <source>Segment S4 (31-32)</source>
        <translation>Segmento S4 (31-32)</translation>
    </message>
    <message>
        <source>Segment S3 (41-42)</source>
        <translation>Segmento S3 (41-42)</translation>
    </message>
    <message>
        <source>Segment S2 (43-44)</source>
        <translation>Segmento S2 (43-44)</translation>
    </message>
    <message>
        <source>Segment S1 (45-46)</source>
        <translation>Segmento S1 (45-46)</translation>
    </message>
    <message>
        <source>Segment 13-14-15</source>
        <translation>Segmento 13-14-15</translation>
    </message>
    <message>
        <source>Segment 23-24-25</source>
        <translation>Segmento 23-24-25</translation>
    </message>
    <message>
        <source>Segment 33-34-35</source>
        <translation>Segmento 33-34-35</translation>
    </message>
    <message>
        <source>Segment 43-44-45</source>
        <translation>Segmento 43-44-45</translation>
    </message>
    <message>
        <source>16-26</source>
        <translation>16-26</translation>
    </message>
    <message>
        <source>14-24</source>
        <translation>14-24</translation>
    </message>
    <message>
        <source>34-44</source>
        <translation>34-44</translation>
    </message>
    <message>
        <source>36-46</source>
        <translation>36-46</translation>
    </message>
    <message>
        <source>Lu (mandible)</source>
        <translation>Lu (mandibola)</translation>
    </message>
    <message>
        <source>Lu (maxilla)</source>
        <translation>Lu (mascella)</translation>
    </message>
    <message>
        <source>TPW</source>
        <translation>TPW</translation>
    </message>
    <message>
        <source>16-26 Central Fissure</source>
        <translation>16-26 solco centrale</translation>
    </message>
    <message>
        <source>16 - 26 Mesio Palatal Cusp</source>
        <translation>16 - 26 cuspide mesio-palatale</translation>
    </message>
    <message>
        <source>Angle One Six - Two Three</source>
        <translation>Angolo 16 - 23</translation>
    </message>
    <message>
        <source>Angle Two Six - One Three</source>
        <translation>Angolo 26 - 13</translation>
    </message>
    <message>
        <source>36-46 DB Cusp</source>
        <translation>36-46 cuspide disto-vestibolare</translation>
    </message>
    <message>
        <source>36 - 46 Buccal Crista</source>
        <translation>36 - 46 cresta vestibolare</translation>
    </message>
    <message>
        <source>Segment 15-16</source>
        <translation>Segmento 15-16</translation>
    </message>
    <message>
        <source>Segment 14-15</source>
        <translation>Segmento 14-15</translation>
    </message>
    <message>
        <source>Segment 13-14</source>
        <translation>Segmento 13-14</translation>
    </message>
    <message>
        <source>Segment 12-13</source>
        <translation>Segmento 12-13</translation>
    </message>
    <message>
        <source>Segment 11-12</source>
        <translation>Segmento 11-12</translation>
    </message>
    <message>
        <source>Segment 21-11</source>
        <translation>Segmento 21-11</translation>
    </message>
    <message>
        <source>Segment 21-22</source>
        <translation>Segmento 21-22</translation>
    </message>
    <message>
        <source>Segment 22-23</source>
        <translation>Segmento 22-23</translation>
    </message>
    <message>
        <source>Segment 23-24</source>
        <translation>Segmento 23-24</translation>
    </message>
    <message>
        <source>Segment 24-25</source>
        <translation>Segmento 24-25</translation>
    </message>
    <message>
        <source>Segment 25-26</source>
        <translation>Segmento 25-26</translation>
    </message>
    <message>
        <source>Segment 35-36</source>
        <translation>Segmento 35-36</translation>
    </message>
    <message>
        <source>Segment 34-35</source>
        <translation>Segmento 34-35</translation>
    </message>
    <message>
        <source>Segment 33-34</source>
        <translation>Segmento 33-34</translation>
    </message>
    <message>
        <source>Segment 32-33</source>
        <translation>Segmento 32-33</translation>
    </message>
    <message>
        <source>Segment 31-32</source>
        <translation>Segmento 31-32</translation>
    </message>
    <message>
        <source>Segment 41-31</source>
        <translation>Segmento 41-31</translation>
    </message>
    <message>
        <source>Segment 41-42</source>
        <translation>Segmento 41-42</translation>
    </message>
    <message>
        <source>Segment 42-43</source>
        <translation>Segmento 42-43</translation>
    </message>
    <message>
        <source>Segment 43-44</source>
        <translation>Segmento 43-44</translation>
    </message>
    <message>
        <source>Segment 44-45</source>
        <translation>Segmento 44-45</translation>
    </message>
    <message>
        <source>Segment 45-46</source>
        <translation>Segmento 45-46</translation>
    </message>
    <message>
        <source>current measurement</source>
        <translation>misura corrente</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Dente %1</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>impossibile scrivere il file</translation>
    </message>
    <message>
        <source>Save analyse PDF as</source>
        <translation>Salva PDF dell&apos;analisi con nome</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>the file cannot be replaced</source>
        <translation>impossibile sostituire il file</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Errore di salvataggio</translation>
    </message>
    <message>
        <source>The report %1 was not written: %2.</source>
        <translation>Il referto %1 non è stato scritto: %2.</translation>
    </message>
    <message>
        <source>Maxilla discrepancy</source>
        <translation>Discrepanza mascellare</translation>
    </message>
    <message>
        <source>Mandible discrepancy</source>
        <translation>Discrepanza mandibolare</translation>
    </message>
    <message>
        <source>S1</source>
        <translation>S1</translation>
    </message>
    <message>
        <source>S2</source>
        <translation>S2</translation>
    </message>
    <message>
        <source>S3</source>
        <translation>S3</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>S4</source>
        <translation>S4</translation>
    </message>
    <message>
        <source>S5</source>
        <translation>S5</translation>
    </message>
    <message>
        <source>S6</source>
        <translation>S6</translation>
    </message>
    <message>
        <source>Arch discrepancy</source>
        <translation>Discrepanza dell&apos;arcata</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[gradi]</translation>
    </message>
    <message>
        <source>Transpalatinal width</source>
        <translation>Larghezza transpalatale</translation>
    </message>
    <message>
        <source>Transverse Discrepancy</source>
        <translation>Discrepanza trasversale</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>One Six rotation against Two Three</source>
        <translation>Rotazione del 16 rispetto al 23</translation>
    </message>
    <message>
        <source>Two Six rotation against One Three</source>
        <translation>Rotazione del 26 rispetto al 13</translation>
    </message>
    <message>
        <source>Segment (15-16)</source>
        <translation>Segmento (15-16)</translation>
    </message>
    <message>
        <source>Segment (14-15)</source>
        <translation>Segmento (14-15)</translation>
    </message>
    <message>
        <source>Segment (13-14)</source>
        <translation>Segmento (13-14)</translation>
    </message>
    <message>
        <source>Segment (12-13)</source>
        <translation>Segmento (12-13)</translation>
    </message>
    <message>
        <source>Segment (11-12)</source>
        <translation>Segmento (11-12)</translation>
    </message>
    <message>
        <source>Segment (21-11)</source>
        <translation>Segmento (21-11)</translation>
    </message>
    <message>
        <source>Segment (21-22)</source>
        <translation>Segmento (21-22)</translation>
    </message>
    <message>
        <source>Segment (22-23)</source>
        <translation>Segmento (22-23)</translation>
    </message>
    <message>
        <source>Segment (23-24)</source>
        <translation>Segmento (23-24)</translation>
    </message>
    <message>
        <source>Segment (24-25)</source>
        <translation>Segmento (24-25)</translation>
    </message>
    <message>
        <source>Segment (25-26)</source>
        <translation>Segmento (25-26)</translation>
    </message>
    <message>
        <source>Segment (43-44)</source>
        <translation>Segmento (43-44)</translation>
    </message>
    <message>
        <source>Segment (44-45)</source>
        <translation>Segmento (44-45)</translation>
    </message>
    <message>
        <source>Segment (45-46)</source>
        <translation>Segmento (45-46)</translation>
    </message>
    <message>
        <source>Segment (32-33)</source>
        <translation>Segmento (32-33)</translation>
    </message>
    <message>
        <source>Segment (31-32)</source>
        <translation>Segmento (31-32)</translation>
    </message>
    <message>
        <source>Segment (41-31)</source>
        <translation>Segmento (41-31)</translation>
    </message>
    <message>
        <source>Segment (41-42)</source>
        <translation>Segmento (41-42)</translation>
    </message>
    <message>
        <source>Segment (42-43)</source>
        <translation>Segmento (42-43)</translation>
    </message>
    <message>
        <source>Segment (35-36)</source>
        <translation>Segmento (35-36)</translation>
    </message>
    <message>
        <source>Segment (34-35)</source>
        <translation>Segmento (34-35)</translation>
    </message>
    <message>
        <source>Segment (33-34)</source>
        <translation>Segmento (33-34)</translation>
    </message>
    <message>
        <source>Upper right segment</source>
        <translation>Segmento superiore destro</translation>
    </message>
    <message>
        <source>Upper anterior segment</source>
        <translation>Segmento superiore anteriore</translation>
    </message>
    <message>
        <source>Upper left segment</source>
        <translation>Segmento superiore sinistro</translation>
    </message>
    <message>
        <source>Lower right segment</source>
        <translation>Segmento inferiore destro</translation>
    </message>
    <message>
        <source>Lower anterior segment</source>
        <translation>Segmento inferiore anteriore</translation>
    </message>
    <message>
        <source>Lower left segment</source>
        <translation>Segmento inferiore sinistro</translation>
    </message>
    <message>
        <source>Right buccal occlusion</source>
        <translation>Occlusione buccale destra</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Overjet</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <source>Centerline</source>
        <translation>Linea mediana</translation>
    </message>
    <message>
        <source>Left buccal occlusion</source>
        <translation>Occlusione buccale sinistra</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>angolo</translation>
    </message>
    <message>
        <source> [°]</source>
        <translation> [°]</translation>
    </message>
    <message>
        <source>New axis</source>
        <translation>Nuovo asse</translation>
    </message>
    <message>
        <source>Axis from grid</source>
        <translation>Asse dalla griglia</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>From analysis</source>
        <translation>Dall&apos;analisi</translation>
    </message>
    <message>
        <source>Measured index [%]</source>
        <translation>Indice misurato [%]</translation>
    </message>
    <message>
        <source>Expected index [%]</source>
        <translation>Indice atteso [%]</translation>
    </message>
    <message>
        <source>Excess (+)</source>
        <translation>Eccesso (+)</translation>
    </message>
    <message>
        <source>Lack (-)</source>
        <translation>Mancanza (-)</translation>
    </message>
    <message>
        <source>BOLTON</source>
        <translation>BOLTON</translation>
    </message>
    <message>
        <source>Partial exp. index</source>
        <translation>Indice parziale atteso</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Deviazione parziale</translation>
    </message>
    <message>
        <source>Maxilla index</source>
        <translation>Indice mascellare</translation>
    </message>
    <message>
        <source>Maxilla exp. index</source>
        <translation>Indice mascellare atteso</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Deviazione mascellare</translation>
    </message>
    <message>
        <source>Mandible index</source>
        <translation>Indice mandibolare</translation>
    </message>
    <message>
        <source>Mandible exp. index</source>
        <translation>Indice mandibolare atteso</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Deviazione mandibolare</translation>
    </message>
    <message>
        <source>Entire exp. index</source>
        <translation>Indice totale atteso</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Deviazione totale</translation>
    </message>
    <message>
        <source>TONN</source>
        <translation>TONN</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Indice misurato</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Indice atteso</translation>
    </message>
    <message>
        <source>Upper measured</source>
        <translation>Superiore misurato</translation>
    </message>
    <message>
        <source>Upper expected</source>
        <translation>Superiore atteso</translation>
    </message>
    <message>
        <source>Upper deviation</source>
        <translation>Deviazione superiore</translation>
    </message>
    <message>
        <source>Lower measured</source>
        <translation>Inferiore misurato</translation>
    </message>
    <message>
        <source>Lower expected</source>
        <translation>Inferiore atteso</translation>
    </message>
    <message>
        <source>Lower deviation</source>
        <translation>Deviazione inferiore</translation>
    </message>
    <message>
        <source>Anterio ratio</source>
        <translation>Rapporto anteriore</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Spazio mascellare P-C</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Spazio mascellare I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Spazio mascellare C-P</translation>
    </message>
    <message>
        <source>Maxilla space Total</source>
        <translation>Spazio mascellare totale</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Larghezza denti mascellari P-C</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Larghezza denti mascellari I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Larghezza denti mascellari C-P</translation>
    </message>
    <message>
        <source>Maxilla teeth width Total</source>
        <translation>Larghezza denti mascellari totale</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Leeway mascellare P-C</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Leeway mascellare I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Leeway mascellare C-P</translation>
    </message>
    <message>
        <source>Maxilla leeway Total</source>
        <translation>Leeway mascellare totale</translation>
    </message>
    <message>
        <source>Build up / Striping</source>
        <translation>Ricostruzione / stripping</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Spazio mandibolare P-C</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Spazio mandibolare I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Spazio mandibolare C-P</translation>
    </message>
    <message>
        <source>Mandible space Total</source>
        <translation>Spazio mandibolare totale</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Larghezza denti mandibolari P-C</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Larghezza denti mandibolari I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Larghezza denti mandibolari C-P</translation>
    </message>
    <message>
        <source>Mandible teeth width Total</source>
        <translation>Larghezza denti mandibolari totale</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Leeway mandibolare P-C</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Leeway mandibolare I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Leeway mandibolare C-P</translation>
    </message>
    <message>
        <source>Mandible leeway Total</source>
        <translation>Leeway mandibolare totale</translation>
    </message>
    <message>
        <source>ANTERIO</source>
        <translation>ANTERIORE</translation>
    </message>
    <message>
        <source>LUNDSTROM</source>
        <translation>LUNDSTRÖM</translation>
    </message>
    <message>
        <source>Maxilla S1</source>
        <translation>Mascella S1</translation>
    </message>
    <message>
        <source>Maxilla S2</source>
        <translation>Mascella S2</translation>
    </message>
    <message>
        <source>Maxilla S3</source>
        <translation>Mascella S3</translation>
    </message>
    <message>
        <source>Maxilla SUM 123</source>
        <translation>Mascella SOMMA 123</translation>
    </message>
    <message>
        <source>Maxilla S4</source>
        <translation>Mascella S4</translation>
    </message>
    <message>
        <source>Maxilla S5</source>
        <translation>Mascella S5</translation>
    </message>
    <message>
        <source>Maxilla S6</source>
        <translation>Mascella S6</translation>
    </message>
    <message>
        <source>Maxilla SUM 456</source>
        <translation>Mascella SOMMA 456</translation>
    </message>
    <message>
        <source>Mandible S1</source>
        <translation>Mandibola S1</translation>
    </message>
    <message>
        <source>Mandible S2</source>
        <translation>Mandibola S2</translation>
    </message>
    <message>
        <source>Mandible S3</source>
        <translation>Mandibola S3</translation>
    </message>
    <message>
        <source>Mandible SUM 123</source>
        <translation>Mandibola SOMMA 123</translation>
    </message>
    <message>
        <source>Mandible S4</source>
        <translation>Mandibola S4</translation>
    </message>
    <message>
        <source>Mandible S5</source>
        <translation>Mandibola S5</translation>
    </message>
    <message>
        <source>Mandible S6</source>
        <translation>Mandibola S6</translation>
    </message>
    <message>
        <source>Mandible SUM 456</source>
        <translation>Mandibola SOMMA 456</translation>
    </message>
    <message>
        <source>PONT</source>
        <translation>PONT</translation>
    </message>
    <message>
        <source>Maxilla ant. measured</source>
        <translation>Mascella ant. misurato</translation>
    </message>
    <message>
        <source>Maxilla ant. expected</source>
        <translation>Mascella ant. atteso</translation>
    </message>
    <message>
        <source>Maxilla ant. deviation</source>
        <translation>Mascella ant. deviazione</translation>
    </message>
    <message>
        <source>Maxilla post. measured</source>
        <translation>Mascella post. misurato</translation>
    </message>
    <message>
        <source>Maxilla post. expected</source>
        <translation>Mascella post. atteso</translation>
    </message>
    <message>
        <source>Maxilla post. deviation</source>
        <translation>Mascella post. deviazione</translation>
    </message>
    <message>
        <source>Mandible ant. measured</source>
        <translation>Mandibola ant. misurato</translation>
    </message>
    <message>
        <source>Mandible ant. expected</source>
        <translation>Mandibola ant. atteso</translation>
    </message>
    <message>
        <source>Mandible ant. deviation</source>
        <translation>Mandibola ant. deviazione</translation>
    </message>
    <message>
        <source>Mandible post. measured</source>
        <translation>Mandibola post. misurato</translation>
    </message>
    <message>
        <source>Mandible post. expected</source>
        <translation>Mandibola post. atteso</translation>
    </message>
    <message>
        <source>Mandible post. deviation</source>
        <translation>Mandibola post. deviazione</translation>
    </message>
    <message>
        <source>POPOVICH</source>
        <translation>POPOVICH</translation>
    </message>
    <message>
        <source>Lover incisors sum</source>
        <translation>Somma degli incisivi inferiori</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Mascella destra misurato</translation>
    </message>
    <message>
        <source>Maxilla right expected</source>
        <translation>Mascella destra atteso</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Mascella destra deviazione</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Mascella sinistra misurato</translation>
    </message>
    <message>
        <source>Maxilla left expected</source>
        <translation>Mascella sinistra atteso</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Mascella sinistra deviazione</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Mandibola destra misurato</translation>
    </message>
    <message>
        <source>Mandible right expected</source>
        <translation>Mandibola destra atteso</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Mandibola destra deviazione</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Mandibola sinistra misurato</translation>
    </message>
    <message>
        <source>Mandible left expected</source>
        <translation>Mandibola sinistra atteso</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Mandibola sinistra deviazione</translation>
    </message>
    <message>
        <source>KORKHAUS</source>
        <translation>KORKHAUS</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Mascella misurato</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Mascella atteso</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Mandibola misurato</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Mandibola atteso</translation>
    </message>
    <message>
        <source>PAR INDEX</source>
        <translation>INDICE PAR</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AnalyseSemiProDialog</name>
    <message>
        <source>Analyse result</source>
        <translation>Risultato dell&apos;analisi</translation>
    </message>
    <message>
        <source>Semi automatic segmentation</source>
        <translation>Segmentazione semiautomatica</translation>
    </message>
    <message>
        <source>Manual segmentation</source>
        <translation>Segmentazione manuale</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</source>
        <translation>La segmentazione automatica non è possibile per questo modello.
Provare a definire manualmente i contorni dei denti.</translation>
    </message>
    <message>
        <source>Choose the mode of segmentation.</source>
        <translation>Scegliere la modalità di segmentazione.</translation>
    </message>
    <message>
        <source>Teeth are cliped.
 Go to &apos;Teeth segmentation&apos; to add cones.</source>
        <translation>I denti sono ritagliati.
 Andare a &apos;Segmentazione dei denti&apos; per aggiungere i coni.</translation>
    </message>
    <message>
        <source>Teeth semgentation is finished!</source>
        <translation>Segmentazione dei denti completata!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ApplicationSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Percorsi</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Movement thresholds</source>
        <translation>Soglie di movimento</translation>
    </message>
    <message>
        <source> Ok </source>
        <translation> OK </translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Annulla </translation>
    </message>
    <message>
        <source> Reset to defaults </source>
        <translation> Ripristina predefiniti </translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separatore decimale</translation>
    </message>
    <message>
        <source>From operating system</source>
        <translation>Dal sistema operativo</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Dimensione massima delle immagini aggiunte (in pixel)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Do not crop pictures</source>
        <translation>Non ritagliare le immagini</translation>
    </message>
    <message>
        <source>Do not apply to RTG</source>
        <translation>Non applicare alle RX</translation>
    </message>
    <message>
        <source>Tooth description format:</source>
        <translation>Formato della descrizione dei denti:</translation>
    </message>
    <message>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Distanza degli occhi in modalità stereo (in mm)</translation>
    </message>
    <message>
        <source>Maximum red color value in stereo mode</source>
        <translation>Valore massimo del rosso in modalità stereo</translation>
    </message>
    <message>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Valore massimo del ciano in modalità stereo</translation>
    </message>
    <message>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Rotazione iniziale delle viste sagittali (in gradi)</translation>
    </message>
    <message>
        <source>Offset step in after positioning mode</source>
        <translation>Passo di offset in modalità dopo il posizionamento</translation>
    </message>
    <message>
        <source>Allow only one copy of application running</source>
        <translation>Consenti una sola copia dell&apos;applicazione in esecuzione</translation>
    </message>
    <message>
        <source>Show ruler</source>
        <translation>Mostra righello</translation>
    </message>
    <message>
        <source>Show co-ordinate system</source>
        <translation>Mostra sistema di coordinate</translation>
    </message>
    <message>
        <source>Export measurements and analysis to XML file</source>
        <translation>Esporta misure e analisi in un file XML</translation>
    </message>
    <message>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Forza l&apos;esportazione delle statistiche di occlusione in un file XML</translation>
    </message>
    <message>
        <source>Display planes at the end of the measurements</source>
        <translation>Mostra i piani al termine delle misure</translation>
    </message>
    <message>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>Crea i segmenti dell&apos;indice PAR dalle misure dei denti</translation>
    </message>
    <message>
        <source>Show shinning models</source>
        <translation>Mostra modelli lucidi</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Mostra suggerimenti</translation>
    </message>
    <message>
        <source>Set custom widget at startup</source>
        <translation>Imposta widget personalizzato all&apos;avvio</translation>
    </message>
    <message>
        <source>Enable mod custom widget</source>
        <translation>Abilita modalità widget personalizzato</translation>
    </message>
    <message>
        <source>Enable mod tabs</source>
        <translation>Abilita modalità schede</translation>
    </message>
    <message>
        <source>Show information about new version at startup</source>
        <translation>Mostra informazioni sulla nuova versione all&apos;avvio</translation>
    </message>
    <message>
        <source>The height of the incisors</source>
        <translation>Altezza degli incisivi</translation>
    </message>
    <message>
        <source>Rotation single step (in degrees)</source>
        <translation>Passo singolo di rotazione (in gradi)</translation>
    </message>
    <message>
        <source>Translation single step (in mm)</source>
        <translation>Passo singolo di traslazione (in mm)</translation>
    </message>
    <message>
        <source>Soft tissue movement multiplier</source>
        <translation>Moltiplicatore del movimento dei tessuti molli</translation>
    </message>
    <message>
        <source>Measurement plane size</source>
        <translation>Dimensione del piano di misura</translation>
    </message>
    <message>
        <source>Measurement plane transparency</source>
        <translation>Trasparenza del piano di misura</translation>
    </message>
    <message>
        <source>Measurement dot size</source>
        <translation>Dimensione del punto di misura</translation>
    </message>
    <message>
        <source>Gizmos handle radius</source>
        <translation>Raggio delle maniglie dei gizmo</translation>
    </message>
    <message>
        <source>Custom gizmos design enabled?</source>
        <translation>Aspetto personalizzato dei gizmo abilitato?</translation>
    </message>
    <message>
        <source>Gizmos line length</source>
        <translation>Lunghezza della linea dei gizmo</translation>
    </message>
    <message>
        <source>Gizmos line width</source>
        <translation>Spessore della linea dei gizmo</translation>
    </message>
    <message>
        <source>Gizmos arrowhead length</source>
        <translation>Lunghezza della punta di freccia dei gizmo</translation>
    </message>
    <message>
        <source>Gizmos arrowhead width</source>
        <translation>Larghezza della punta di freccia dei gizmo</translation>
    </message>
    <message>
        <source>Force unit description:</source>
        <translation>Descrizione dell&apos;unità di forza:</translation>
    </message>
    <message>
        <source>Always open models from following path</source>
        <translation>Apri sempre i modelli dal seguente percorso</translation>
    </message>
    <message>
        <source>  Select  </source>
        <translation>  Seleziona  </translation>
    </message>
    <message>
        <source>Use update address location</source>
        <translation>Usa l&apos;indirizzo di aggiornamento</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Ostrzezenie</extracomment>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>To apply settings please restart application</source>
        <translation>Per applicare le impostazioni riavviare l&apos;applicazione</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>Colore della griglia</translation>
    </message>
    <message>
        <source>Maxilla arch</source>
        <translation>Arcata mascellare</translation>
    </message>
    <message>
        <source>Maxilla arch measurements</source>
        <translation>Misure dell&apos;arcata mascellare</translation>
    </message>
    <message>
        <source>Mandible arch</source>
        <translation>Arcata mandibolare</translation>
    </message>
    <message>
        <source>Mandible arch measurements</source>
        <translation>Misure dell&apos;arcata mandibolare</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>Active measurement</source>
        <translation>Misura attiva</translation>
    </message>
    <message>
        <source>Symetry axis</source>
        <translation>Asse di simmetria</translation>
    </message>
    <message>
        <source>Maxilla symetry left</source>
        <translation>Simmetria mascellare sinistra</translation>
    </message>
    <message>
        <source>Maxilla symetry right</source>
        <translation>Simmetria mascellare destra</translation>
    </message>
    <message>
        <source>Mandible symetry left</source>
        <translation>Simmetria mandibolare sinistra</translation>
    </message>
    <message>
        <source>Mandible symetry right</source>
        <translation>Simmetria mandibolare destra</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Piano orizzontale</translation>
    </message>
    <message>
        <source>Active horizontal plane</source>
        <translation>Piano orizzontale attivo</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Piano sagittale</translation>
    </message>
    <message>
        <source>Active sagittal plane</source>
        <translation>Piano sagittale attivo</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Piano frontale</translation>
    </message>
    <message>
        <source>Active frontal plane</source>
        <translation>Piano frontale attivo</translation>
    </message>
    <message>
        <source>Tooth contour points</source>
        <translation>Punti del contorno del dente</translation>
    </message>
    <message>
        <source>Not finished tooth contours</source>
        <translation>Contorni dei denti non completati</translation>
    </message>
    <message>
        <source>Tooth contours</source>
        <translation>Contorni dei denti</translation>
    </message>
    <message>
        <source>Tooth axis</source>
        <translation>Asse del dente</translation>
    </message>
    <message>
        <source>Maxilla arch 3D</source>
        <translation>Arcata mascellare 3D</translation>
    </message>
    <message>
        <source>Mandible arch 3D</source>
        <translation>Arcata mandibolare 3D</translation>
    </message>
    <message>
        <source>Arch 3D points 1</source>
        <translation>Punti dell&apos;arcata 3D 1</translation>
    </message>
    <message>
        <source>Arch 3D points 2</source>
        <translation>Punti dell&apos;arcata 3D 2</translation>
    </message>
    <message>
        <source>Yellow Brackets Arch</source>
        <translation>Arco dei brackets giallo</translation>
    </message>
    <message>
        <source>Blue Brackets Arch</source>
        <translation>Arco dei brackets blu</translation>
    </message>
    <message>
        <source>Red Brackets Arch</source>
        <translation>Arco dei brackets rosso</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attacco</translation>
    </message>
    <message>
        <source>Point of pressure</source>
        <translation>Punto di pressione</translation>
    </message>
    <message>
        <source>Other elements</source>
        <translation>Altri elementi</translation>
    </message>
    <message>
        <source>Basic model</source>
        <extracomment>Basic model</extracomment>
        <translation>Modello di base</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Denti</translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation>Gengiva</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Plane size</source>
        <translation>Dimensione del piano</translation>
    </message>
    <message>
        <source>XY-plane grid</source>
        <translation>Griglia del piano XY</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Griglia del piano YZ</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Griglia del piano ZX</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Show grid at startup</source>
        <translation>Mostra griglia all&apos;avvio</translation>
    </message>
    <message>
        <source>First additional picture tag</source>
        <translation>Primo tag aggiuntivo delle immagini</translation>
    </message>
    <message>
        <source>Second additional picture tag</source>
        <translation>Secondo tag aggiuntivo delle immagini</translation>
    </message>
    <message>
        <source>Third additional picture tag</source>
        <translation>Terzo tag aggiuntivo delle immagini</translation>
    </message>
    <message>
        <source>Fourth additional picture tag</source>
        <translation>Quarto tag aggiuntivo delle immagini</translation>
    </message>
    <message>
        <source>Fifth additional picture tag</source>
        <translation>Quinto tag aggiuntivo delle immagini</translation>
    </message>
    <message>
        <source>Use this tag</source>
        <translation>Usa questo tag</translation>
    </message>
    <message>
        <source>Pick icon</source>
        <translation>Scegli icona</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critico</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Root Movement</source>
        <translation>Movimento radicolare</translation>
    </message>
    <message>
        <source>A-P Movement</source>
        <translation>Movimento antero-posteriore</translation>
    </message>
    <message>
        <source>Incisors and canines</source>
        <translation>Incisivi e canini</translation>
    </message>
    <message>
        <source>Intrusion warning</source>
        <translation>Avviso di intrusione</translation>
    </message>
    <message>
        <source>Intrusion critical</source>
        <translation>Intrusione critica</translation>
    </message>
    <message>
        <source>Extrusion warning</source>
        <translation>Avviso di estrusione</translation>
    </message>
    <message>
        <source>Extrusion critical</source>
        <translation>Estrusione critica</translation>
    </message>
    <message>
        <source>Premolars and molars (Extrusion/Intrusion)</source>
        <translation>Premolari e molari (estrusione/intrusione)</translation>
    </message>
    <message>
        <source>Upper central incisors and lower incisors</source>
        <translation>Incisivi centrali superiori e incisivi inferiori</translation>
    </message>
    <message>
        <source>Canines and premolars</source>
        <translation>Canini e premolari</translation>
    </message>
    <message>
        <source>Upper lateral incisors</source>
        <translation>Incisivi laterali superiori</translation>
    </message>
    <message>
        <source>Molars</source>
        <translation>Molari</translation>
    </message>
    <message>
        <source>Select icon to tag</source>
        <translation>Seleziona l&apos;icona del tag</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>File immagine (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Errore di caricamento del file. Formato non riconosciuto.</translation>
    </message>
    <message>
        <source>The icon could not be written to %1.</source>
        <translation>Impossibile scrivere l&apos;icona in %1.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ArchesTabWidget</name>
    <message>
        <source>Show brackets</source>
        <translation>Mostra brackets</translation>
    </message>
    <message>
        <source>Show brackets on wire</source>
        <translation>Mostra brackets sull&apos;arco</translation>
    </message>
    <message>
        <source>Show arches in global scope</source>
        <translation>Mostra archi nell&apos;ambito globale</translation>
    </message>
    <message>
        <source>Position maxilla arch</source>
        <translation>Posiziona arco mascellare</translation>
    </message>
    <message>
        <source>Position mandible arch</source>
        <translation>Posiziona arco mandibolare</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Mascella</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibola</translation>
    </message>
    <message>
        <source>Arch type</source>
        <translation>Tipo di arco</translation>
    </message>
    <message>
        <source>Lock manual changes</source>
        <translation>Blocca modifiche manuali</translation>
    </message>
    <message>
        <source>Clipping</source>
        <translation>Ritaglio</translation>
    </message>
    <message>
        <source>begin</source>
        <translation>inizio</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>end</source>
        <translation>fine</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Arch length</source>
        <translation>Lunghezza dell&apos;arcata</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>From measurements</source>
        <translation>Dalle misure</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Larghezza 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Larghezza 6-6</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Bolton measurements</source>
        <translation>Misure di Bolton</translation>
    </message>
    <message>
        <source>Show Bolton measurement</source>
        <translation>Mostra misura di Bolton</translation>
    </message>
    <message>
        <source>Middle point offset</source>
        <translation>Offset del punto centrale</translation>
    </message>
    <message>
        <source>Display numbers</source>
        <translation>Mostra numeri</translation>
    </message>
    <message>
        <source>Display measurements</source>
        <translation>Mostra misure</translation>
    </message>
    <message>
        <source>Display nothing</source>
        <translation>Non mostrare nulla</translation>
    </message>
    <message>
        <source>(UNDEFINED)</source>
        <translation>(NON DEFINITO)</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ArticulatorAnimationWidget</name>
    <message>
        <source>Ping - pong</source>
        <translation>Avanti e indietro</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Ciclo</translation>
    </message>
    <message>
        <source>Calculate oclusion</source>
        <translation>Calcola occlusione</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Virtual articulator animation</source>
        <translation>Animazione dell&apos;articolatore virtuale</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>Valore minimo</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Valore massimo</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protrusione</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Rotazione attorno ai condili</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Rotazione attorno al condilo destro</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Rotazione attorno al condilo sinistro</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Esame con articolatore</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>gradi</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AssignToothDialog</name>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AttachmentSelectionDialog</name>
    <message>
        <source>Editing attachment</source>
        <translation>Modifica dell&apos;attacco</translation>
    </message>
    <message>
        <source>Attachment selection</source>
        <translation>Selezione dell&apos;attacco</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classico</translation>
    </message>
    <message>
        <source>Recessed</source>
        <translation>Incassato</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Pick type</source>
        <translation>Scegli tipo</translation>
    </message>
    <message>
        <source>Pick shape</source>
        <translation>Scegli forma</translation>
    </message>
    <message>
        <source>Pick size</source>
        <translation>Scegli dimensione</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Buccal</source>
        <translation>Vestibolare</translation>
    </message>
    <message>
        <source>Lingual</source>
        <translation>Linguale</translation>
    </message>
    <message>
        <source>Allow free movement</source>
        <translation>Consenti movimento libero</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AutoSetupTabWidget</name>
    <message>
        <source>Create Walla Ridge</source>
        <translation>Crea cresta WALA</translation>
    </message>
    <message>
        <source>AutoSetup</source>
        <translation>Setup automatico</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Avviso!</translation>
    </message>
    <message>
        <source>The automatic set-up needs both jaws.</source>
        <translation>Il setup automatico richiede entrambe le arcate.</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Creazione del set di brackets...</translation>
    </message>
    <message>
        <source>The lower teeth give no ridge to place them on.</source>
        <translation>I denti inferiori non forniscono una cresta su cui posizionarli.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BaseViewWidget</name>
    <message>
        <source>Warning!</source>
        <translation>Avviso!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketMesurementsFloatingWindow</name>
    <message>
        <source>Bracket measurement</source>
        <translation>Misura del bracket</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketPositionHelper</name>
    <message>
        <source>Bracket position</source>
        <translation>Posizione del bracket</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Ruota in senso orario</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Ruota in senso antiorario</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Move step [mm]</source>
        <translation>Passo di movimento [mm]</translation>
    </message>
    <message>
        <source>Rotate step [angles]</source>
        <translation>Passo di rotazione [gradi]</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketsTabWidget</name>
    <message>
        <source>Point alignment mode</source>
        <translation>Modalità di allineamento dei punti</translation>
    </message>
    <message>
        <source>Select library</source>
        <translation>Seleziona libreria</translation>
    </message>
    <message>
        <source>Turn off alignment mode</source>
        <translation>Disattiva modalità di allineamento</translation>
    </message>
    <message>
        <source>Save brackets XML as</source>
        <translation>Salva XML dei brackets con nome</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>File XML (*.xml)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Errore di esportazione</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Errore durante l&apos;esportazione del file</translation>
    </message>
    <message>
        <source>Bracket used in this case:</source>
        <translation>Bracket usato in questo caso:</translation>
    </message>
    <message>
        <source>not seated</source>
        <translation>non posizionato</translation>
    </message>
    <message>
        <source>Select brackets to:</source>
        <translation>Seleziona brackets per:</translation>
    </message>
    <message>
        <source>From XML</source>
        <translation>Da XML</translation>
    </message>
    <message>
        <source>From lib</source>
        <translation>Da libreria</translation>
    </message>
    <message>
        <source>Keep present</source>
        <translation>Mantieni attuali</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Load brackets XML</source>
        <translation>Carica XML dei brackets</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Errore di importazione</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Impossibile leggere il file %1: %2</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Annulla accettazione</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Off refine</source>
        <translation>Rifinitura disattivata</translation>
    </message>
    <message>
        <source>On refine</source>
        <translation>Rifinitura attivata</translation>
    </message>
    <message>
        <source>current bracket</source>
        <translation>bracket corrente</translation>
    </message>
    <message>
        <source>Brackets settings</source>
        <translation>Impostazioni dei brackets</translation>
    </message>
    <message>
        <source>Apply brackets for all teeth</source>
        <translation>Applica brackets a tutti i denti</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Impostazioni generali</translation>
    </message>
    <message>
        <source>Distance to edge</source>
        <translation>Distanza dal bordo</translation>
    </message>
    <message>
        <source>Use bracket</source>
        <translation>Usa bracket</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Bracket:</source>
        <translation>Bracket:</translation>
    </message>
    <message>
        <source>Torque:</source>
        <translation>Torque:</translation>
    </message>
    <message>
        <source>Ang. correction:</source>
        <translation>Correzione angolazione:</translation>
    </message>
    <message>
        <source>Catalog no:</source>
        <translation>N. di catalogo:</translation>
    </message>
    <message>
        <source>Distance to previous: </source>
        <translation>Distanza dal precedente: </translation>
    </message>
    <message>
        <source>Slot play: </source>
        <translation>Gioco nello slot: </translation>
    </message>
    <message>
        <source>Reset bracket</source>
        <translation>Ripristina bracket</translation>
    </message>
    <message>
        <source>Selected set to apply: </source>
        <translation>Set selezionato da applicare: </translation>
    </message>
    <message>
        <source>Apply selected set</source>
        <translation>Applica il set selezionato</translation>
    </message>
    <message>
        <source>Show brackets on wire</source>
        <translation>Mostra brackets sull&apos;arco</translation>
    </message>
    <message>
        <source>Show stripping for all teeth</source>
        <translation>Mostra stripping per tutti i denti</translation>
    </message>
    <message>
        <source>Check collisions between teeth</source>
        <translation>Verifica collisioni tra i denti</translation>
    </message>
    <message>
        <source>Arrangement of teeth on wire</source>
        <translation>Disposizione dei denti sull&apos;arco</translation>
    </message>
    <message>
        <source>Copy position from another model</source>
        <translation>Copia posizione da un altro modello</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Rotazione automatica del modello</translation>
    </message>
    <message>
        <source>Blue Axis</source>
        <translation>Asse blu</translation>
    </message>
    <message>
        <source>Yellow Axis</source>
        <translation>Asse giallo</translation>
    </message>
    <message>
        <source>Red Axis</source>
        <translation>Asse rosso</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Genera XML</translation>
    </message>
    <message>
        <source>Used bracket list</source>
        <translation>Elenco dei brackets usati</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Avviso!</translation>
    </message>
    <message>
        <source>Tooth brackets libraries are not installed. IPA will not work from this reason.</source>
        <translation>Le librerie dei brackets non sono installate. Per questo motivo IPA non funzionerà.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. IPA will not work from this reason.</source>
        <translation>I denti non hanno misure. Per questo motivo IPA non funzionerà.</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Verifica delle collisioni tra i denti</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Impossibile posizionare i brackets sugli archi perché questi archi non hanno il permesso</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Impossibile posizionare i brackets sull&apos;arco superiore perché questo arco non ha il permesso</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Impossibile posizionare i brackets sull&apos;arco inferiore perché questo arco non ha il permesso</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Impossibile posizionare i brackets sull&apos;arco</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Copia da:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Maxilla 1-5 brackets:</source>
        <translation>Brackets mascellari 1-5:</translation>
    </message>
    <message>
        <source>Maxilla 6-7 brackets:</source>
        <translation>Brackets mascellari 6-7:</translation>
    </message>
    <message>
        <source>Mandible 1-5 brackets:</source>
        <translation>Brackets mandibolari 1-5:</translation>
    </message>
    <message>
        <source>Mandible 6-7 brackets:</source>
        <translation>Brackets mandibolari 6-7:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryLiveTable</name>
    <message>
        <source>Cephalometry results</source>
        <translation>Risultati della cefalometria</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Segno</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Atteso</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Deviazione</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnosi</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryTabWidget</name>
    <message>
        <source>Cephalometry</source>
        <translation>Cefalometria</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Impossibile terminare. Non tutti i punti sono stati selezionati</translation>
    </message>
    <message>
        <source>Cephalometry picture is undefined</source>
        <translation>L&apos;immagine cefalometrica non è definita</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Do you want to add results picture?</source>
        <translation>Aggiungere l&apos;immagine dei risultati?</translation>
    </message>
    <message>
        <source>Enter picture name:</source>
        <translation>Inserire il nome dell&apos;immagine:</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Nome del paziente</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Inserire il nome completo del paziente</translation>
    </message>
    <message>
        <source>Model file</source>
        <translation>File modello</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Salva risultato</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Can not write the result file %1</source>
        <translation>Impossibile scrivere il file dei risultati %1</translation>
    </message>
    <message>
        <source>Open result file</source>
        <translation>Apri file dei risultati</translation>
    </message>
    <message>
        <source>Do you want to open the result file?</source>
        <translation>Aprire il file dei risultati?</translation>
    </message>
    <message>
        <source>Cephalometry surgery report</source>
        <translation>Referto chirurgico della cefalometria</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>angles</source>
        <translation>gradi</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traslazione</translation>
    </message>
    <message>
        <source>Start from the beginning</source>
        <translation>Ricomincia dall&apos;inizio</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Ripristina correzioni</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Punto successivo</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Punto precedente</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Show help picture</source>
        <translation>Mostra immagine di aiuto</translation>
    </message>
    <message>
        <source>Show cephalometry point name</source>
        <translation>Mostra nome del punto cefalometrico</translation>
    </message>
    <message>
        <source>Move along line</source>
        <translation>Sposta lungo la linea</translation>
    </message>
    <message>
        <source>Adjustments:</source>
        <translation>Correzioni:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosità:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contrasto:</translation>
    </message>
    <message>
        <source>Point size:</source>
        <comment>the same label in Polish</comment>
        <translation>Dimensione del punto:</translation>
    </message>
    <message>
        <source>Label text size:</source>
        <comment>the same label in Polish</comment>
        <translation>Dimensione del testo delle etichette:</translation>
    </message>
    <message>
        <source>Compare to:</source>
        <translation>Confronta con:</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>Confronta con:</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Cephalometry wizard</source>
        <translation>Procedura guidata di cefalometria</translation>
    </message>
    <message>
        <source>Compare cephalometries</source>
        <translation>Confronta cefalometrie</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgia</translation>
    </message>
    <message>
        <source>Add new cephalometry</source>
        <translation>Aggiungi nuova cefalometria</translation>
    </message>
    <message>
        <source>Edit cephalometry</source>
        <translation>Modifica cefalometria</translation>
    </message>
    <message>
        <source>Draw soft tissue</source>
        <translation>Disegna tessuti molli</translation>
    </message>
    <message>
        <source>Erase soft tissue</source>
        <translation>Cancella tessuti molli</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Mostra punti</translation>
    </message>
    <message>
        <source>Show lines</source>
        <translation>Mostra linee</translation>
    </message>
    <message>
        <source>Show soft tisue</source>
        <translation>Mostra tessuti molli</translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation>Confronta valori</translation>
    </message>
    <message>
        <source>Add help line</source>
        <translation>Aggiungi linea di aiuto</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Stampa referto</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Change line name</source>
        <translation>Cambia nome della linea</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuovo nome:</translation>
    </message>
    <message>
        <source>Creating cephalometry</source>
        <translation>Creazione della cefalometria</translation>
    </message>
    <message>
        <source>Can not do cephalometry without set cephalometry image.</source>
        <translation>Impossibile eseguire la cefalometria senza un&apos;immagine cefalometrica impostata.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</source>
        <translation>Calibrare l&apos;immagine? Senza calibrazione i risultati lineari dell&apos;analisi non saranno disponibili</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>Do you want overwrite present cephalometry that was done on this picture?</source>
        <translation>Sovrascrivere la cefalometria presente eseguita su questa immagine?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Errore del file</translation>
    </message>
    <message>
        <source>Can not load cephalometry file</source>
        <translation>Impossibile caricare il file di cefalometria</translation>
    </message>
    <message>
        <source>Can not load cephalometry due to invalid XML file</source>
        <translation>Impossibile caricare la cefalometria: file XML non valido</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Scegli immagine</translation>
    </message>
    <message>
        <source> [no date]</source>
        <translation> [nessuna data]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryWizard</name>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>Mostra tutti i punti</translation>
    </message>
    <message>
        <source>Add help picture</source>
        <translation>Aggiungi immagine di aiuto</translation>
    </message>
    <message>
        <source>List of points:</source>
        <translation>Elenco dei punti:</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Punto precedente</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Punto successivo</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>File immagine (*.jpg)</translation>
    </message>
    <message>
        <source>Can not read the picture %1</source>
        <translation>Impossibile leggere l&apos;immagine %1</translation>
    </message>
    <message>
        <source>Save cephalometry XML as</source>
        <translation>Salva XML della cefalometria con nome</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>File XML (*.xml)</translation>
    </message>
    <message>
        <source>Saving cephalometry error</source>
        <translation>Errore di salvataggio della cefalometria</translation>
    </message>
    <message>
        <source>Can not save cephalometry file %1: %2</source>
        <translation>Impossibile salvare il file di cefalometria %1: %2</translation>
    </message>
    <message>
        <source>Function name</source>
        <translation>Nome della funzione</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Simbolo</translation>
    </message>
    <message>
        <source>Standart value</source>
        <translation>Valore standard</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Deviazione standard</translation>
    </message>
    <message>
        <source>Right angle direction</source>
        <translation>Direzione dell&apos;angolo retto</translation>
    </message>
    <message>
        <source>Add function</source>
        <translation>Aggiungi funzione</translation>
    </message>
    <message>
        <source>Save function</source>
        <translation>Salva funzione</translation>
    </message>
    <message>
        <source>Remove selected function</source>
        <translation>Rimuovi la funzione selezionata</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Choose point</source>
        <translation>Scegli punto</translation>
    </message>
    <message>
        <source>Choose line</source>
        <translation>Scegli linea</translation>
    </message>
    <message>
        <source>Choose function</source>
        <translation>Scegli funzione</translation>
    </message>
    <message>
        <source>Adding function error</source>
        <translation>Errore di aggiunta della funzione</translation>
    </message>
    <message>
        <source>Function name is empty</source>
        <translation>Il nome della funzione è vuoto</translation>
    </message>
    <message>
        <source>Function symbol is empty</source>
        <translation>Il simbolo della funzione è vuoto</translation>
    </message>
    <message>
        <source>Function name is already exists</source>
        <translation>Il nome della funzione esiste già</translation>
    </message>
    <message>
        <source>Function symbol is already exists</source>
        <translation>Il simbolo della funzione esiste già</translation>
    </message>
    <message>
        <source>Function deviation is wrong definied. Must be a number different from 0</source>
        <translation>La deviazione della funzione non è definita correttamente. Deve essere un numero diverso da 0</translation>
    </message>
    <message>
        <source>Function type is not choose</source>
        <translation>Il tipo di funzione non è stato scelto</translation>
    </message>
    <message>
        <source>Function arguments can not be the same</source>
        <translation>Gli argomenti della funzione non possono essere uguali</translation>
    </message>
    <message>
        <source>Function arguments is not choose</source>
        <translation>Gli argomenti della funzione non sono stati scelti</translation>
    </message>
    <message>
        <source>Saving function error</source>
        <translation>Errore di salvataggio della funzione</translation>
    </message>
    <message>
        <source>Function can not sum itself</source>
        <translation>La funzione non può sommare se stessa</translation>
    </message>
    <message>
        <source>Save function as new</source>
        <translation>Salva funzione come nuova</translation>
    </message>
    <message>
        <source>Removing function error</source>
        <translation>Errore di rimozione della funzione</translation>
    </message>
    <message>
        <source>Function is use in sum of functions!</source>
        <translation>La funzione è usata in una somma di funzioni!</translation>
    </message>
    <message>
        <source>Line name:</source>
        <translation>Nome della linea:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Simbolo:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Perpendicular to first point</source>
        <translation>Perpendicolare al primo punto</translation>
    </message>
    <message>
        <source>Do not end line on first point</source>
        <translation>Non terminare la linea sul primo punto</translation>
    </message>
    <message>
        <source>Perpendicular to second point</source>
        <translation>Perpendicolare al secondo punto</translation>
    </message>
    <message>
        <source>Do not end line on second point</source>
        <translation>Non terminare la linea sul secondo punto</translation>
    </message>
    <message>
        <source>Parallel to X</source>
        <translation>Parallela a X</translation>
    </message>
    <message>
        <source>Parallel to Y</source>
        <translation>Parallela a Y</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>Nascondi questa linea</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Aggiungi linea</translation>
    </message>
    <message>
        <source>Save line</source>
        <translation>Salva linea</translation>
    </message>
    <message>
        <source>Remove selected line</source>
        <translation>Rimuovi la linea selezionata</translation>
    </message>
    <message>
        <source>Choose first point</source>
        <translation>Scegli il primo punto</translation>
    </message>
    <message>
        <source>Choose second point</source>
        <translation>Scegli il secondo punto</translation>
    </message>
    <message>
        <source>Adding line error</source>
        <translation>Errore di aggiunta della linea</translation>
    </message>
    <message>
        <source>Please select line points</source>
        <translation>Selezionare i punti della linea</translation>
    </message>
    <message>
        <source>Selected line points must be different</source>
        <translation>I punti selezionati della linea devono essere diversi</translation>
    </message>
    <message>
        <source>Line name is empty</source>
        <translation>Il nome della linea è vuoto</translation>
    </message>
    <message>
        <source>Line symbol is empty</source>
        <translation>Il simbolo della linea è vuoto</translation>
    </message>
    <message>
        <source>Save line as new</source>
        <translation>Salva linea come nuova</translation>
    </message>
    <message>
        <source>Line symbol already exists</source>
        <translation>Il simbolo della linea esiste già</translation>
    </message>
    <message>
        <source>Line contains this points already exists : </source>
        <translation>Esiste già una linea con questi punti : </translation>
    </message>
    <message>
        <source>Line name already exists</source>
        <translation>Il nome della linea esiste già</translation>
    </message>
    <message>
        <source>Removing line error</source>
        <translation>Errore di rimozione della linea</translation>
    </message>
    <message>
        <source>Line is use in function!</source>
        <translation>La linea è usata in una funzione!</translation>
    </message>
    <message>
        <source>Point name</source>
        <translation>Nome del punto</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Project point on line</source>
        <translation>Proietta il punto sulla linea</translation>
    </message>
    <message>
        <source>Mid point</source>
        <translation>Punto medio</translation>
    </message>
    <message>
        <source>Cross line</source>
        <translation>Intersezione di linee</translation>
    </message>
    <message>
        <source>Rotate point</source>
        <translation>Ruota punto</translation>
    </message>
    <message>
        <source>Hide this point</source>
        <translation>Nascondi questo punto</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Aggiungi punto</translation>
    </message>
    <message>
        <source>Save point</source>
        <translation>Salva punto</translation>
    </message>
    <message>
        <source>Remove selected point</source>
        <translation>Rimuovi il punto selezionato</translation>
    </message>
    <message>
        <source>Chose point to throw</source>
        <translation>Scegli il punto da proiettare</translation>
    </message>
    <message>
        <source>Chose line to throw</source>
        <translation>Scegli la linea su cui proiettare</translation>
    </message>
    <message>
        <source>Chose point to rotate</source>
        <translation>Scegli il punto da ruotare</translation>
    </message>
    <message>
        <source>Chose center point</source>
        <translation>Scegli il punto centrale</translation>
    </message>
    <message>
        <source>Adding point error</source>
        <translation>Errore di aggiunta del punto</translation>
    </message>
    <message>
        <source>Point name is empty</source>
        <translation>Il nome del punto è vuoto</translation>
    </message>
    <message>
        <source>Point symbol is empty</source>
        <translation>Il simbolo del punto è vuoto</translation>
    </message>
    <message>
        <source>Point name already exists</source>
        <translation>Il nome del punto esiste già</translation>
    </message>
    <message>
        <source>Point symbol already exists</source>
        <translation>Il simbolo del punto esiste già</translation>
    </message>
    <message>
        <source>Choose rotate center point</source>
        <translation>Scegli il centro di rotazione</translation>
    </message>
    <message>
        <source>Choose point to rotate</source>
        <translation>Scegli il punto da ruotare</translation>
    </message>
    <message>
        <source>Choose line to throw</source>
        <translation>Scegli la linea su cui proiettare</translation>
    </message>
    <message>
        <source>Choose point to throw</source>
        <translation>Scegli il punto da proiettare</translation>
    </message>
    <message>
        <source>Choose first point to midpoint</source>
        <translation>Scegli il primo punto per il punto medio</translation>
    </message>
    <message>
        <source>Choose second point to midpoint</source>
        <translation>Scegli il secondo punto per il punto medio</translation>
    </message>
    <message>
        <source>Choose first cross line</source>
        <translation>Scegli la prima linea di intersezione</translation>
    </message>
    <message>
        <source>Choose second cross line</source>
        <translation>Scegli la seconda linea di intersezione</translation>
    </message>
    <message>
        <source>Lines can not be the same</source>
        <translation>Le linee non possono essere uguali</translation>
    </message>
    <message>
        <source>Save point as new</source>
        <translation>Salva punto come nuovo</translation>
    </message>
    <message>
        <source>Removing point error</source>
        <translation>Errore di rimozione del punto</translation>
    </message>
    <message>
        <source>Point is use in function!</source>
        <translation>Il punto è usato in una funzione!</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Angle with 2 lines</source>
        <translation>Angolo con 2 linee</translation>
    </message>
    <message>
        <source>Angle with 3 points</source>
        <translation>Angolo con 3 punti</translation>
    </message>
    <message>
        <source>Choose first arg</source>
        <translation>Scegli il primo argomento</translation>
    </message>
    <message>
        <source>Choose fourth arg</source>
        <translation>Scegli il quarto argomento</translation>
    </message>
    <message>
        <source>Choose second arg</source>
        <translation>Scegli il secondo argomento</translation>
    </message>
    <message>
        <source>Choose third arg</source>
        <translation>Scegli il terzo argomento</translation>
    </message>
    <message>
        <source>Choose type function</source>
        <translation>Scegli il tipo di funzione</translation>
    </message>
    <message>
        <source>Default left</source>
        <translation>Predefinito sinistra</translation>
    </message>
    <message>
        <source>Default right</source>
        <translation>Predefinito destra</translation>
    </message>
    <message>
        <source>Default rus</source>
        <translation>Predefinito RUS</translation>
    </message>
    <message>
        <source>Difference in the length of the sections</source>
        <translation>Differenza di lunghezza dei segmenti</translation>
    </message>
    <message>
        <source>Distance line-line</source>
        <translation>Distanza linea-linea</translation>
    </message>
    <message>
        <source>Distance point-line</source>
        <translation>Distanza punto-linea</translation>
    </message>
    <message>
        <source>Distance point-point</source>
        <translation>Distanza punto-punto</translation>
    </message>
    <message>
        <source>Distance point-point on plane</source>
        <translation>Distanza punto-punto su un piano</translation>
    </message>
    <message>
        <source>Edit analyse name</source>
        <translation>Modifica nome dell&apos;analisi</translation>
    </message>
    <message>
        <source>Edit functions</source>
        <translation>Modifica funzioni</translation>
    </message>
    <message>
        <source>Edit help pictures</source>
        <translation>Modifica immagini di aiuto</translation>
    </message>
    <message>
        <source>Edit lines</source>
        <translation>Modifica linee</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Modifica punti</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Intestazione</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>Proporzione</translation>
    </message>
    <message>
        <source>SWIP</source>
        <translation>SWIP</translation>
    </message>
    <message>
        <source>Signed angle with 3 points</source>
        <translation>Angolo con segno con 3 punti</translation>
    </message>
    <message>
        <source>Signed distance point to line</source>
        <translation>Distanza con segno punto-linea</translation>
    </message>
    <message>
        <source>Signed distance point-point on plane with ref point</source>
        <translation>Distanza con segno punto-punto su un piano con punto di riferimento</translation>
    </message>
    <message>
        <source>Sum of functions</source>
        <translation>Somma di funzioni</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Choose models to superimposition</source>
        <translation>Scegli i modelli da sovrapporre</translation>
    </message>
    <message>
        <source>First model</source>
        <translation>Primo modello</translation>
    </message>
    <message>
        <source>Second model</source>
        <translation>Secondo modello</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ClientAccountDialog</name>
    <message>
        <source>Client Account Data</source>
        <translation>Dati dell&apos;account cliente</translation>
    </message>
    <message>
        <source>Surgeon</source>
        <translation>Chirurgo</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Paese</translation>
    </message>
    <message>
        <source>Select Jaw Type</source>
        <translation>Seleziona il tipo di arcata</translation>
    </message>
    <message>
        <source>Upper jaw</source>
        <translation>Arcata superiore</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Arcata inferiore</translation>
    </message>
    <message>
        <source>Verification of Dicom Information</source>
        <translation>Verifica delle informazioni DICOM</translation>
    </message>
    <message>
        <source>Patient Name</source>
        <translation>Cognome del paziente</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>Name - Displayed in the Shell of Shared People</source>
        <translation>Nome - visualizzato nella shell delle persone condivise</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ContourTabWidget</name>
    <message>
        <source>To start defining contours please select tooth on a contour tab.</source>
        <translation>Per iniziare a definire i contorni selezionare un dente nella scheda dei contorni.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</source>
        <translation>Per cambiare l&apos;asse del dente selezionare un dente nella scheda dei contorni.
Poi ritagliare i denti.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then add the cones.</source>
        <translation>Per cambiare l&apos;asse del dente selezionare un dente nella scheda dei contorni.
Poi aggiungere i coni.</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Importazione attacco</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Seleziona il dente di riferimento</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Allineatori</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Apri file modello</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>File modello (*.stl)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Nessun oggetto trovato</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>All contours are accepted!</source>
        <translation>Tutti i contorni sono accettati!</translation>
    </message>
    <message>
        <source>Contour already created</source>
        <translation>Contorno già creato</translation>
    </message>
    <message>
        <source>Pick at least 4 points</source>
        <translation>Selezionare almeno 4 punti</translation>
    </message>
    <message>
        <source>All contours are ready!</source>
        <translation>Tutti i contorni sono pronti!</translation>
    </message>
    <message>
        <source>Create at least 1 contour</source>
        <translation>Creare almeno 1 contorno</translation>
    </message>
    <message>
        <source>Defining other contours will not be possible when you accept existing contours!</source>
        <translation>Accettando i contorni esistenti non sarà più possibile definirne altri!</translation>
    </message>
    <message>
        <source>Finding contours is not possible for this model.
Try using the manual mode.
</source>
        <translation>La ricerca dei contorni non è possibile per questo modello.
Provare la modalità manuale.
</translation>
    </message>
    <message>
        <source>Finding contours is ready!</source>
        <translation>Ricerca dei contorni completata!</translation>
    </message>
    <message>
        <source>Teeth segmentation is ready!</source>
        <translation>Segmentazione dei denti pronta!</translation>
    </message>
    <message>
        <source>Arch 3D</source>
        <translation>Arcata 3D</translation>
    </message>
    <message>
        <source>Check collisions after move</source>
        <translation>Verifica collisioni dopo lo spostamento</translation>
    </message>
    <message>
        <source>Recalculate collisions</source>
        <translation>Ricalcola collisioni</translation>
    </message>
    <message>
        <source>Move points on plane</source>
        <translation>Sposta i punti sul piano</translation>
    </message>
    <message>
        <source>Biomehanic</source>
        <translation>Biomeccanica</translation>
    </message>
    <message>
        <source>Align view to plane</source>
        <translation>Allinea la vista al piano</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Tessuti molli</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Correzione</translation>
    </message>
    <message>
        <source>[FRONT] Front-back range</source>
        <translation>[FRONTE] Intervallo antero-posteriore</translation>
    </message>
    <message>
        <source>[SIDE] Mesial-distal range</source>
        <translation>[LATO] Intervallo mesio-distale</translation>
    </message>
    <message>
        <source>[DEPTH] range</source>
        <translation>[PROFONDITÀ] Intervallo</translation>
    </message>
    <message>
        <source>Selected : </source>
        <translation>Selezionato : </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermedia</translation>
    </message>
    <message>
        <source>Change layout name</source>
        <translation>Cambia nome della disposizione</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuovo nome:</translation>
    </message>
    <message>
        <source>Copy layout</source>
        <translation>Copia disposizione</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Segmentazione dei denti</translation>
    </message>
    <message>
        <source>Selected : NONE</source>
        <translation>Selezionato : NESSUNO</translation>
    </message>
    <message>
        <source>Step 0: Choose segmentation method</source>
        <translation>Passo 0: scegliere il metodo di segmentazione</translation>
    </message>
    <message>
        <source>Step 1: Select points on upper teeth</source>
        <translation>Passo 1: selezionare i punti sui denti superiori</translation>
    </message>
    <message>
        <source>Step 2: Select points on lower teeth</source>
        <translation>Passo 2: selezionare i punti sui denti inferiori</translation>
    </message>
    <message>
        <source>Step 3: Check contours on upper teeth</source>
        <translation>Passo 3: controllare i contorni dei denti superiori</translation>
    </message>
    <message>
        <source>Step 4: Check contours on lower teeth</source>
        <translation>Passo 4: controllare i contorni dei denti inferiori</translation>
    </message>
    <message>
        <source>Step 5: Check cones on upper teeth</source>
        <translation>Passo 5: controllare i coni dei denti superiori</translation>
    </message>
    <message>
        <source>Step 6: Check cones on lower teeth</source>
        <translation>Passo 6: controllare i coni dei denti inferiori</translation>
    </message>
    <message>
        <source>Step 7: Finalize</source>
        <translation>Passo 7: completare</translation>
    </message>
    <message>
        <source> - Select points on upper teeth</source>
        <translation> - Selezionare i punti sui denti superiori</translation>
    </message>
    <message>
        <source> - Select points on lower teeth</source>
        <translation> - Selezionare i punti sui denti inferiori</translation>
    </message>
    <message>
        <source> - Check contours on upper teeth</source>
        <translation> - Controllare i contorni dei denti superiori</translation>
    </message>
    <message>
        <source> - Check contours on lower teeth</source>
        <translation> - Controllare i contorni dei denti inferiori</translation>
    </message>
    <message>
        <source> - Check cones on upper teeth</source>
        <translation> - Controllare i coni dei denti superiori</translation>
    </message>
    <message>
        <source> - Check cones on lower teeth</source>
        <translation> - Controllare i coni dei denti inferiori</translation>
    </message>
    <message>
        <source> - Finalize</source>
        <translation> - Completare</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Smile simulation</source>
        <translation>Simulazione del sorriso</translation>
    </message>
    <message>
        <source>Picture rotation</source>
        <translation>Rotazione dell&apos;immagine</translation>
    </message>
    <message>
        <source>Picture transparency</source>
        <translation>Trasparenza dell&apos;immagine</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Inclinazione</translation>
    </message>
    <message>
        <source>Defining teeth contours</source>
        <translation>Definizione dei contorni dei denti</translation>
    </message>
    <message>
        <source>Clip teeth</source>
        <translation>Ritaglia denti</translation>
    </message>
    <message>
        <source>Add cones</source>
        <translation>Aggiungi coni</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Segmentazione dei denti</translation>
    </message>
    <message>
        <source>Change teeth contours</source>
        <translation>Modifica contorni dei denti</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Neighbor`s points to move</source>
        <translation>Punti vicini da spostare</translation>
    </message>
    <message>
        <source>Cone size</source>
        <translation>Dimensione del cono</translation>
    </message>
    <message>
        <source>Cone rotation</source>
        <translation>Rotazione del cono</translation>
    </message>
    <message>
        <source>Select tooth:</source>
        <translation>Seleziona dente:</translation>
    </message>
    <message>
        <source>current tooth </source>
        <translation>dente corrente </translation>
    </message>
    <message>
        <source>Create contour</source>
        <translation>Crea contorno</translation>
    </message>
    <message>
        <source>Remove contour</source>
        <translation>Rimuovi contorno</translation>
    </message>
    <message>
        <source>Accept all contours</source>
        <translation>Accetta tutti i contorni</translation>
    </message>
    <message>
        <source>Aligner</source>
        <translation>Allineatore</translation>
    </message>
    <message>
        <source>Layout 1</source>
        <translation>Disposizione 1</translation>
    </message>
    <message>
        <source>Layout 2</source>
        <translation>Disposizione 2</translation>
    </message>
    <message>
        <source>Create layout from brackets on wire</source>
        <translation>Crea disposizione dai brackets sull&apos;arco</translation>
    </message>
    <message>
        <source>Add intermediate position</source>
        <translation>Aggiungi posizione intermedia</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Dente</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Denti</translation>
    </message>
    <message>
        <source>Min deviation</source>
        <translation>Deviazione min.</translation>
    </message>
    <message>
        <source>Max deviation</source>
        <translation>Deviazione max.</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Calculate teeth distances</source>
        <translation>Calcola distanze dei denti</translation>
    </message>
    <message>
        <source>Max move per step</source>
        <translation>Movimento max. per stadio</translation>
    </message>
    <message>
        <source>Max rotation per step</source>
        <translation>Rotazione max. per stadio</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Entrambe</translation>
    </message>
    <message>
        <source>Only upper jaw</source>
        <translation>Solo arcata superiore</translation>
    </message>
    <message>
        <source>Only lower jaw</source>
        <translation>Solo arcata inferiore</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Upload setup</source>
        <translation>Carica setup</translation>
    </message>
    <message>
        <source>Upload model to server</source>
        <translation>Carica modello sul server</translation>
    </message>
    <message>
        <source>Create layout from 3D arch</source>
        <translation>Crea disposizione dall&apos;arcata 3D</translation>
    </message>
    <message>
        <source>Create layout from arch</source>
        <translation>Crea disposizione dall&apos;arcata</translation>
    </message>
    <message>
        <source>Calculate tooth position from</source>
        <translation>Calcola posizione del dente da</translation>
    </message>
    <message>
        <source>measurements</source>
        <translation>misure</translation>
    </message>
    <message>
        <source>long axis</source>
        <translation>asse lungo</translation>
    </message>
    <message>
        <source>Add attachment</source>
        <translation>Aggiungi attacco</translation>
    </message>
    <message>
        <source>Screw movement</source>
        <translation>Movimento a vite</translation>
    </message>
    <message>
        <source>Show plane of rotatnion</source>
        <translation>Mostra piano di rotazione</translation>
    </message>
    <message>
        <source>Show 3D arch</source>
        <translation>Mostra arcata 3D</translation>
    </message>
    <message>
        <source>Show 3D arch in global scope</source>
        <translation>Mostra arcata 3D nell&apos;ambito globale</translation>
    </message>
    <message>
        <source>Simulate soft tissue movement</source>
        <translation>Simula movimento dei tessuti molli</translation>
    </message>
    <message>
        <source>Show stripping for all teeth</source>
        <translation>Mostra stripping per tutti i denti</translation>
    </message>
    <message>
        <source>Superimpose model</source>
        <translation>Sovrapponi modello</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Posizione iniziale</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Posizione finale</translation>
    </message>
    <message>
        <source>Edit picture</source>
        <translation>Modifica immagine</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Sposta a sinistra</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Sposta a destra</translation>
    </message>
    <message>
        <source>Move forward</source>
        <translation>Sposta avanti</translation>
    </message>
    <message>
        <source>Move backward</source>
        <translation>Sposta indietro</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Tilt picture</source>
        <translation>Inclina immagine</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Dente %1</translation>
    </message>
    <message>
        <source>Hide gingivae</source>
        <translation>Nascondi gengive</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Mostra brackets</translation>
    </message>
    <message>
        <source>Show arches</source>
        <translation>Mostra archi</translation>
    </message>
    <message>
        <source>Show brackets on wires</source>
        <translation>Mostra brackets sugli archi</translation>
    </message>
    <message>
        <source>Show only selected tooth</source>
        <translation>Mostra solo il dente selezionato</translation>
    </message>
    <message>
        <source>Show occlusal plane</source>
        <translation>Mostra piano occlusale</translation>
    </message>
    <message>
        <source>Show tooth contours</source>
        <translation>Mostra contorni dei denti</translation>
    </message>
    <message>
        <source>Automatically update occlusion</source>
        <translation>Aggiorna automaticamente l&apos;occlusione</translation>
    </message>
    <message>
        <source>Set center of resistance</source>
        <translation>Imposta centro di resistenza</translation>
    </message>
    <message>
        <source>Move COR vector</source>
        <translation>Sposta vettore del centro di resistenza</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Rileva collisioni</translation>
    </message>
    <message>
        <source>Cut teeth</source>
        <translation>Taglia denti</translation>
    </message>
    <message>
        <source>Disable attachments</source>
        <translation>Disattiva attacchi</translation>
    </message>
    <message>
        <source>Disable points of pressure</source>
        <translation>Disattiva punti di pressione</translation>
    </message>
    <message>
        <source>Disable other elements</source>
        <translation>Disattiva altri elementi</translation>
    </message>
    <message>
        <source>Restrict movement to bone</source>
        <translation>Limita il movimento all&apos;osso</translation>
    </message>
    <message>
        <source>Rename layout</source>
        <translation>Rinomina disposizione</translation>
    </message>
    <message>
        <source>Remove layout</source>
        <translation>Rimuovi disposizione</translation>
    </message>
    <message>
        <source>Upper jaw</source>
        <translation>Arcata superiore</translation>
    </message>
    <message>
        <source>step</source>
        <translation>stadio</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Arcata inferiore</translation>
    </message>
    <message>
        <source>Setup superimposition</source>
        <translation>Sovrapposizione del setup</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Please calibrate picture first.</source>
        <translation>Calibrare prima l&apos;immagine.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>Right click to place point. Left mouse click over point and drag to move it.</source>
        <translation>Clic destro per posizionare un punto. Clic sinistro sul punto e trascinare per spostarlo.</translation>
    </message>
    <message>
        <source>Zoom in and out using mouse wheel</source>
        <translation>Ingrandire e ridurre con la rotella del mouse</translation>
    </message>
    <message>
        <source>Reset points</source>
        <translation>Ripristina punti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Only upper jaw : </source>
        <translation>Solo arcata superiore : </translation>
    </message>
    <message>
        <source> steps</source>
        <translation> stadi</translation>
    </message>
    <message>
        <source>Only lower jaw : </source>
        <translation>Solo arcata inferiore : </translation>
    </message>
    <message>
        <source>Both : </source>
        <translation>Entrambe : </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>No contours</source>
        <translation>Nessun contorno</translation>
    </message>
    <message>
        <source>Please define at least one contour</source>
        <translation>Definire almeno un contorno</translation>
    </message>
    <message>
        <source>Contour creation failed</source>
        <translation>Creazione del contorno non riuscita</translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Calcolo delle distanze del setup</translation>
    </message>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Segmentazione dei denti non riuscita!</translation>
    </message>
    <message>
        <source>Second maxilla</source>
        <translation>Seconda mascella</translation>
    </message>
    <message>
        <source>Second mandible</source>
        <translation>Seconda mandibola</translation>
    </message>
    <message>
        <source>No layout was made: the 3D arch has a place for none of the teeth. It is drawn through the teeth&apos;s measured widths and needs at least three measured teeth on each side of the midline.</source>
        <translation>Nessuna disposizione creata: l&apos;arcata 3D non ha posto per nessuno dei denti. Viene tracciata attraverso le larghezze misurate dei denti e richiede almeno tre denti misurati su ciascun lato della linea mediana.</translation>
    </message>
    <message>
        <source>Cancel segmentation</source>
        <translation>Annulla segmentazione</translation>
    </message>
    <message>
        <source>Cancel the segmentation? The contours of all teeth will be discarded.</source>
        <translation>Annullare la segmentazione? I contorni di tutti i denti verranno eliminati.</translation>
    </message>
    <message>
        <source>These teeth have no measured brackets; their aligner positions are measured on their own surface:
%1</source>
        <translation>Questi denti non hanno brackets misurati; la loro posizione sugli allineatori è misurata sulla loro superficie:
%1</translation>
    </message>
    <message>
        <source>No contour could be traced from the points of: %1
Pick at least 4 points round the foot of each of these teeth (the upper ones in the previous step), or remove its contour.</source>
        <translation>Non è stato possibile tracciare un contorno dai punti di: %1
Selezionare almeno 4 punti attorno al colletto di ciascuno di questi denti (quelli superiori nel passo precedente) oppure rimuoverne il contorno.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CracowTabWidget</name>
    <message>
        <source>Upper palate</source>
        <translation>Palato superiore</translation>
    </message>
    <message>
        <source>Upper 3-3</source>
        <translation>Superiore 3-3</translation>
    </message>
    <message>
        <source>Upper 6-6</source>
        <translation>Superiore 6-6</translation>
    </message>
    <message>
        <source>Lower palate</source>
        <translation>Palato inferiore</translation>
    </message>
    <message>
        <source>Lower 3-3</source>
        <translation>Inferiore 3-3</translation>
    </message>
    <message>
        <source>Lower 6-6</source>
        <translation>Inferiore 6-6</translation>
    </message>
    <message>
        <source>Upper reference</source>
        <translation>Riferimento superiore</translation>
    </message>
    <message>
        <source>Lower reference</source>
        <translation>Riferimento inferiore</translation>
    </message>
    <message>
        <source>Arch length upper</source>
        <translation>Lunghezza dell&apos;arcata superiore</translation>
    </message>
    <message>
        <source>Arch length lower</source>
        <translation>Lunghezza dell&apos;arcata inferiore</translation>
    </message>
    <message>
        <source>Width upper 6+6</source>
        <translation>Larghezza superiore 6+6</translation>
    </message>
    <message>
        <source>Width upper 3+3</source>
        <translation>Larghezza superiore 3+3</translation>
    </message>
    <message>
        <source>Upper length</source>
        <translation>Lunghezza superiore</translation>
    </message>
    <message>
        <source>Width lower 6+6</source>
        <translation>Larghezza inferiore 6+6</translation>
    </message>
    <message>
        <source>Width lower 3+3</source>
        <translation>Larghezza inferiore 3+3</translation>
    </message>
    <message>
        <source>Lower length</source>
        <translation>Lunghezza inferiore</translation>
    </message>
    <message>
        <source>S1:BEFORE</source>
        <translation>S1:PRIMA</translation>
    </message>
    <message>
        <source>S2:AFTER</source>
        <translation>S2:DOPO</translation>
    </message>
    <message>
        <source>DIFF</source>
        <translation>DIFF</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistica</translation>
    </message>
    <message>
        <source>Phantom teeth</source>
        <translation>Denti fantasma</translation>
    </message>
    <message>
        <source>Set as value before setup</source>
        <translation>Imposta come valore prima del setup</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Aggiungi dente fantasma</translation>
    </message>
    <message>
        <source>Choose phantom tooth</source>
        <translation>Scegli dente fantasma</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Dente %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CustomViewPaneMenu</name>
    <message>
        <source>Top</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Imposta immagine</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Imposta nota</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Imposta nota più recente</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Imposta nota più vecchia</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Imposta modello</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Scegli immagine</translation>
    </message>
    <message>
        <source>Pick note</source>
        <translation>Scegli nota</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CutPreviewWindow</name>
    <message>
        <source>Cut preview</source>
        <translation>Anteprima del taglio</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CutTeethFloatingWindow</name>
    <message>
        <source>Cut teeth</source>
        <translation>Taglia denti</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DBPatientStatusDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DBPatientStatusWidget</name>
    <message>
        <source>Patient status</source>
        <translation>Stato del paziente</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DICOMWidget</name>
    <message>
        <source>Create panoramic view</source>
        <translation>Crea vista panoramica</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Rimuovi punto</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Aggiungi punto prima</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Aggiungi punto dopo</translation>
    </message>
    <message>
        <source>Remove all points</source>
        <translation>Rimuovi tutti i punti</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Mascella</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibola</translation>
    </message>
    <message>
        <source>Set panoramic curve</source>
        <translation>Imposta curva panoramica</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Sp.:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>MPR</source>
        <translation>MPR</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>Panoramic curve</source>
        <translation>Curva panoramica</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>H</source>
        <translation>T</translation>
    </message>
    <message>
        <source>L</source>
        <translation>S</translation>
    </message>
    <message>
        <source>R</source>
        <translation>D</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Aggiungi impianto</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Aggiungi impianto mandibolare</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Aggiungi impianto mascellare</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Termina punti del nervo</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DiagnosticWizard</name>
    <message>
        <source>Crossbite</source>
        <translation>Morso crociato</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Sporgenza</translation>
    </message>
    <message>
        <source>Asymetry</source>
        <translation>Asimmetria</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <source>Openbite</source>
        <translation>Morso aperto</translation>
    </message>
    <message>
        <source>Crossbite front/back</source>
        <translation>Morso crociato anteriore/posteriore</translation>
    </message>
    <message>
        <source>Openbite front</source>
        <translation>Morso aperto anteriore</translation>
    </message>
    <message>
        <source>Present milk teeth</source>
        <translation>Denti decidui presenti</translation>
    </message>
    <message>
        <source>Ectopic eruption</source>
        <translation>Eruzione ectopica</translation>
    </message>
    <message>
        <source>Additional teeth</source>
        <translation>Denti soprannumerari</translation>
    </message>
    <message>
        <source>Delayed teeth eruption</source>
        <translation>Eruzione dentale ritardata</translation>
    </message>
    <message>
        <source>Ankylosis milk molars</source>
        <translation>Anchilosi dei molari decidui</translation>
    </message>
    <message>
        <source>Diastema</source>
        <translation>Diastema</translation>
    </message>
    <message>
        <source>Transposition</source>
        <translation>Trasposizione</translation>
    </message>
    <message>
        <source>Primary eruption disorder</source>
        <translation>Disturbo primario dell&apos;eruzione</translation>
    </message>
    <message>
        <source>Traumatic teeth displacement</source>
        <translation>Dislocazione traumatica dei denti</translation>
    </message>
    <message>
        <source>Diagnosis made by:</source>
        <translation>Diagnosi eseguita da:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnosi</translation>
    </message>
    <message>
        <source>If patient end growth</source>
        <translation>Se il paziente ha terminato la crescita</translation>
    </message>
    <message>
        <source>Front-back</source>
        <translation>Antero-posteriore</translation>
    </message>
    <message>
        <source>Class I</source>
        <translation>Classe I</translation>
    </message>
    <message>
        <source>Class II, gr. 1</source>
        <translation>Classe II, div. 1</translation>
    </message>
    <message>
        <source>Class II, gr. 2</source>
        <translation>Classe II, div. 2</translation>
    </message>
    <message>
        <source>Class III</source>
        <translation>Classe III</translation>
    </message>
    <message>
        <source>skeletal</source>
        <translation>scheletrica</translation>
    </message>
    <message>
        <source>dental</source>
        <translation>dentale</translation>
    </message>
    <message>
        <source>Tranverse</source>
        <translation>Trasversale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>skeletal asymetry</source>
        <translation>asimmetria scheletrica</translation>
    </message>
    <message>
        <source>dental asymetry</source>
        <translation>asimmetria dentale</translation>
    </message>
    <message>
        <source>Lack of permanent teeth</source>
        <translation>Mancanza di denti permanenti</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Crowding</source>
        <translation>Affollamento</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Only brackets</source>
        <translation>Solo brackets</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Aggiuntivo</translation>
    </message>
    <message>
        <source>Board Bollard</source>
        <translation>Board Bollard</translation>
    </message>
    <message>
        <source>Obserwation</source>
        <translation>Osservazione</translation>
    </message>
    <message>
        <source>Camouflage</source>
        <translation>Camuffamento</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Chirurgia</translation>
    </message>
    <message>
        <source>Bite problems</source>
        <translation>Problemi di occlusione</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Paziente</translation>
    </message>
    <message>
        <source>mature</source>
        <translation>adulto</translation>
    </message>
    <message>
        <source>kid</source>
        <translation>bambino</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Anomalia</translation>
    </message>
    <message>
        <source>skeletal defect</source>
        <translation>anomalia scheletrica</translation>
    </message>
    <message>
        <source>dental defect</source>
        <translation>anomalia dentale</translation>
    </message>
    <message>
        <source>Additional disease</source>
        <translation>Malattia aggiuntiva</translation>
    </message>
    <message>
        <source>Orthodontic treatment</source>
        <translation>Trattamento ortodontico</translation>
    </message>
    <message>
        <source>Additional devices</source>
        <translation>Apparecchi aggiuntivi</translation>
    </message>
    <message>
        <source>Treatment orto/perio/protet/implant</source>
        <translation>Trattamento orto/parodontale/protesico/implantare</translation>
    </message>
    <message>
        <source>Necessary surgical treatment</source>
        <translation>Trattamento chirurgico necessario</translation>
    </message>
    <message>
        <source>Orthodontic treatment (camouflage)</source>
        <translation>Trattamento ortodontico (camuffamento)</translation>
    </message>
    <message>
        <source>Patient end growth</source>
        <translation>Crescita del paziente terminata</translation>
    </message>
    <message>
        <source>Add diseases (ex. perio, ssz, no many teeth, different) that require specialized treatment</source>
        <translation>Aggiungi malattie (ad es. parodontite, ATM, molti denti mancanti, altro) che richiedono un trattamento specialistico</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Aggiungi apparecchi</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>Tipo di anomalia</translation>
    </message>
    <message>
        <source>Growth affect effects of treatment</source>
        <translation>La crescita influisce sugli effetti del trattamento</translation>
    </message>
    <message>
        <source>Necessary surgery</source>
        <translation>Intervento chirurgico necessario</translation>
    </message>
    <message>
        <source>Orthodontic TreatmentAddDevices (camouflage)</source>
        <translation>Trattamento ortodontico, apparecchi aggiuntivi (camuffamento)</translation>
    </message>
    <message>
        <source>Orthopedic treatments / functional necessary</source>
        <translation>Trattamenti ortopedici / funzionali necessari</translation>
    </message>
    <message>
        <source>Growth makes it difficult to treatment</source>
        <translation>La crescita rende difficile il trattamento</translation>
    </message>
    <message>
        <source>Initial / limited treatment recommended</source>
        <translation>Trattamento iniziale / limitato consigliato</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment</source>
        <translation>Osservazione, poi trattamento ortodontico</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment (possibly camouflage)</source>
        <translation>Osservazione, poi trattamento ortodontico (eventualmente camuffamento)</translation>
    </message>
    <message>
        <source>Narrow jaw</source>
        <translation>Mascella stretta</translation>
    </message>
    <message>
        <source>Defects class 3</source>
        <translation>Anomalie di classe 3</translation>
    </message>
    <message>
        <source>Defects class 2</source>
        <translation>Anomalie di classe 2</translation>
    </message>
    <message>
        <source>Overbite/short face, Openbite/long face</source>
        <translation>Morso profondo/viso corto, morso aperto/viso lungo</translation>
    </message>
    <message>
        <source>Necessary orthopedic effect</source>
        <translation>Effetto ortopedico necessario</translation>
    </message>
    <message>
        <source>Patient age</source>
        <translation>Età del paziente</translation>
    </message>
    <message>
        <source>&lt;11</source>
        <translation>&lt;11</translation>
    </message>
    <message>
        <source>11-15</source>
        <translation>11-15</translation>
    </message>
    <message>
        <source>&gt;15</source>
        <translation>&gt;15</translation>
    </message>
    <message>
        <source>Age: &lt;11</source>
        <translation>Età: &lt;11</translation>
    </message>
    <message>
        <source>Quad-helix</source>
        <translation>Quad-helix</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Age: 11-15</source>
        <translation>Età: 11-15</translation>
    </message>
    <message>
        <source>Hyrax</source>
        <translation>Hyrax</translation>
    </message>
    <message>
        <source>Palatal implants</source>
        <translation>Impianti palatali</translation>
    </message>
    <message>
        <source>Age: &gt; 15</source>
        <translation>Età: &gt; 15</translation>
    </message>
    <message>
        <source>SARPE</source>
        <translation>SARPE</translation>
    </message>
    <message>
        <source>Age is not essential</source>
        <translation>L&apos;età non è rilevante</translation>
    </message>
    <message>
        <source>Patient during puberty</source>
        <translation>Paziente durante la pubertà</translation>
    </message>
    <message>
        <source>Puberty was</source>
        <translation>Pubertà avvenuta</translation>
    </message>
    <message>
        <source>Camuflage posible?</source>
        <translation>Camuffamento possibile?</translation>
    </message>
    <message>
        <source>No orthopedic effect</source>
        <translation>Nessun effetto ortopedico</translation>
    </message>
    <message>
        <source>Correction of anterior crossbite</source>
        <translation>Correzione del morso incrociato anteriore</translation>
    </message>
    <message>
        <source>Defect concerns:</source>
        <translation>L&apos;anomalia riguarda:</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>Mx</translation>
    </message>
    <message>
        <source>Mn</source>
        <translation>Md</translation>
    </message>
    <message>
        <source>&lt;10</source>
        <translation>&lt;10</translation>
    </message>
    <message>
        <source>&gt;10</source>
        <translation>&gt;10</translation>
    </message>
    <message>
        <source>Age &lt; 10</source>
        <translation>Età &lt; 10</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>Maschera facciale</translation>
    </message>
    <message>
        <source>Age &gt; 10</source>
        <translation>Età &gt; 10</translation>
    </message>
    <message>
        <source>Does anyone in the family had a similar defect?</source>
        <translation>Qualcuno in famiglia ha avuto un&apos;anomalia simile?</translation>
    </message>
    <message>
        <source>Had</source>
        <translation>Avuta</translation>
    </message>
    <message>
        <source>Patient before or on begining puberty?</source>
        <translation>Paziente prima o all&apos;inizio della pubertà?</translation>
    </message>
    <message>
        <source>DIAGNOSIS</source>
        <translation>DIAGNOSI</translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation>TRATTARE</translation>
    </message>
    <message>
        <source>NO Treat</source>
        <translation>NON trattare</translation>
    </message>
    <message>
        <source>NO Treat device</source>
        <translation>NON trattare, apparecchio</translation>
    </message>
    <message>
        <source>NO Treat temporary</source>
        <translation>NON trattare, temporaneamente</translation>
    </message>
    <message>
        <source>DIAGNOSIS - camuflage treatment</source>
        <translation>DIAGNOSI - trattamento di camuffamento</translation>
    </message>
    <message>
        <source>DIAGNOSIS - surgery</source>
        <translation>DIAGNOSI - chirurgia</translation>
    </message>
    <message>
        <source>DIAGNOSIS - wait for puberty</source>
        <translation>DIAGNOSI - attendere la pubertà</translation>
    </message>
    <message>
        <source>DIAGNOSIS - Adjust the position of the incisors and wait for puberty</source>
        <translation>DIAGNOSI - correggere la posizione degli incisivi e attendere la pubertà</translation>
    </message>
    <message>
        <source>DIAGNOSIS - cure to correct anterior crossbite</source>
        <translation>DIAGNOSI - trattamento per correggere il morso incrociato anteriore</translation>
    </message>
    <message>
        <source>Treat</source>
        <translation>Trattare</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemi</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Età</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>Adulto</translation>
    </message>
    <message>
        <source>No treat</source>
        <translation>Non trattare</translation>
    </message>
    <message>
        <source>Kid</source>
        <translation>Bambino</translation>
    </message>
    <message>
        <source>End growth</source>
        <translation>Crescita terminata</translation>
    </message>
    <message>
        <source>Add diseases</source>
        <translation>Aggiungi malattie</translation>
    </message>
    <message>
        <source>Treatment effectivnes</source>
        <translation>Efficacia del trattamento</translation>
    </message>
    <message>
        <source>Ortophedic treatment</source>
        <translation>Trattamento ortopedico</translation>
    </message>
    <message>
        <source>Growth problem</source>
        <translation>Problema di crescita</translation>
    </message>
    <message>
        <source>Pre treatment</source>
        <translation>Pretrattamento</translation>
    </message>
    <message>
        <source>Observation treatment</source>
        <translation>Osservazione</translation>
    </message>
    <message>
        <source>Age &lt; 11</source>
        <translation>Età &lt; 11</translation>
    </message>
    <message>
        <source>Age 11-15</source>
        <translation>Età 11-15</translation>
    </message>
    <message>
        <source>Age &gt; 15</source>
        <translation>Età &gt; 15</translation>
    </message>
    <message>
        <source>Class 2</source>
        <translation>Classe 2</translation>
    </message>
    <message>
        <source>During puberty</source>
        <translation>Durante la pubertà</translation>
    </message>
    <message>
        <source>Was prubery</source>
        <translation>Pubertà avvenuta</translation>
    </message>
    <message>
        <source>Camuflage</source>
        <translation>Camuffamento</translation>
    </message>
    <message>
        <source>Class 3</source>
        <translation>Classe 3</translation>
    </message>
    <message>
        <source>Mx or Mn</source>
        <translation>Mx o Md</translation>
    </message>
    <message>
        <source>Is defect in family</source>
        <translation>Anomalia in famiglia?</translation>
    </message>
    <message>
        <source>Defect in family</source>
        <translation>Anomalia in famiglia</translation>
    </message>
    <message>
        <source>No defect in family</source>
        <translation>Nessuna anomalia in famiglia</translation>
    </message>
    <message>
        <source>Shortface / longface</source>
        <translation>Viso corto / viso lungo</translation>
    </message>
    <message>
        <source>Treat </source>
        <translation>Trattare </translation>
    </message>
    <message>
        <source>Puberty</source>
        <translation>Pubertà</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DoctorInterviewWizard</name>
    <message>
        <source>1. Speech</source>
        <translation>1. Linguaggio</translation>
    </message>
    <message>
        <source>Speech correct</source>
        <translation>Linguaggio corretto</translation>
    </message>
    <message>
        <source>Spech i	ncorrect</source>
        <translation>Linguaggio scorretto</translation>
    </message>
    <message>
        <source>2. Face proportion</source>
        <translation>2. Proporzioni del viso</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Corrette</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Scorrette</translation>
    </message>
    <message>
        <source>3. Gingival smile</source>
        <translation>3. Sorriso gengivale</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>4. During smile are lip excessively covers the upper incisors?</source>
        <translation>4. Durante il sorriso il labbro copre eccessivamente gli incisivi superiori?</translation>
    </message>
    <message>
        <source>5. Black corridors</source>
        <translation>5. Corridoi buccali neri</translation>
    </message>
    <message>
        <source>6. Mandible motion range</source>
        <translation>6. Ampiezza dei movimenti mandibolari</translation>
    </message>
    <message>
        <source>In norm</source>
        <translation>Nella norma</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Limitata</translation>
    </message>
    <message>
        <source>7. Proportions of teeth</source>
        <translation>7. Proporzioni dei denti</translation>
    </message>
    <message>
        <source>8. Gingiva construction</source>
        <translation>8. Struttura gengivale</translation>
    </message>
    <message>
        <source>Gingiva correct</source>
        <translation>Gengiva corretta</translation>
    </message>
    <message>
        <source>Gingiva incorrect</source>
        <translation>Gengiva scorretta</translation>
    </message>
    <message>
        <source>9. Oral hygiene</source>
        <translation>9. Igiene orale</translation>
    </message>
    <message>
        <source>1 - bad</source>
        <translation>1 - scarsa</translation>
    </message>
    <message>
        <source>5 - good</source>
        <translation>5 - buona</translation>
    </message>
    <message>
        <source>10. Is required professional hygienisation?</source>
        <translation>10. È necessaria un&apos;igiene professionale?</translation>
    </message>
    <message>
        <source>11. Necessary medical treatment</source>
        <translation>11. Trattamento medico necessario</translation>
    </message>
    <message>
        <source>Gingivitis</source>
        <translation>Gengivite</translation>
    </message>
    <message>
        <source>Periodontitis</source>
        <translation>Parodontite</translation>
    </message>
    <message>
        <source>13. Other notes?</source>
        <translation>13. Altre note?</translation>
    </message>
    <message>
        <source>Clinical study</source>
        <translation>Esame clinico</translation>
    </message>
    <message>
        <source>4. During smile</source>
        <translation>4. Durante il sorriso</translation>
    </message>
    <message>
        <source>10. Professional hygienisation</source>
        <translation>10. Igiene professionale</translation>
    </message>
    <message>
        <source>12. Inflammations</source>
        <translation>12. Infiammazioni</translation>
    </message>
    <message>
        <source>13. Other notes</source>
        <translation>13. Altre note</translation>
    </message>
    <message>
        <source>14. RTG</source>
        <translation>14. RX</translation>
    </message>
    <message>
        <source>12. Inflammation</source>
        <translation>12. Infiammazione</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Ortopantomografia</translation>
    </message>
    <message>
        <source>Cephalogram</source>
        <translation>Teleradiografia</translation>
    </message>
    <message>
        <source>Teeth RTG</source>
        <translation>RX dei denti</translation>
    </message>
    <message>
        <source>Temporomandibular joints</source>
        <translation>Articolazioni temporo-mandibolari</translation>
    </message>
    <message>
        <source>In close</source>
        <translation>A bocca chiusa</translation>
    </message>
    <message>
        <source>In open</source>
        <translation>A bocca aperta</translation>
    </message>
    <message>
        <source>Volumetric tomography</source>
        <translation>Tomografia volumetrica</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Mascella</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibola</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DrillGuideDialog</name>
    <message>
        <source>Drill Guide</source>
        <translation>Dima di foratura</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>I have created panoramic curve</source>
        <translation>Ho creato la curva panoramica</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Nome del paziente</translation>
    </message>
    <message>
        <source>Patient info</source>
        <translation>Informazioni sul paziente</translation>
    </message>
    <message>
        <source>Maxilla implants</source>
        <translation>Impianti mascellari</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DrillGuideTabWidget</name>
    <message>
        <source>Pick drill guide region points</source>
        <translation>Seleziona i punti dell&apos;area della dima di foratura</translation>
    </message>
    <message>
        <source>Create drill guide</source>
        <translation>Crea dima di foratura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Inverse direction</source>
        <translation>Inverti direzione</translation>
    </message>
    <message>
        <source>Add sleeves</source>
        <translation>Aggiungi boccole</translation>
    </message>
    <message>
        <source>Fill the entire drill guide region</source>
        <translation>Riempi l&apos;intera area della dima di foratura</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Diametro fresa</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Altezza allo stop</translation>
    </message>
    <message>
        <source>Show implants</source>
        <translation>Mostra impianti</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Mostra abutment</translation>
    </message>
    <message>
        <source>Show inserts</source>
        <translation>Mostra inserti</translation>
    </message>
    <message>
        <source>Show sleeves</source>
        <translation>Mostra boccole</translation>
    </message>
    <message>
        <source>We have noticed that:</source>
        <translation>Abbiamo notato che:</translation>
    </message>
    <message>
        <source>Nerves are not created</source>
        <translation>I nervi non sono stati creati</translation>
    </message>
    <message>
        <source>Nerves are hidden</source>
        <translation>I nervi sono nascosti</translation>
    </message>
    <message>
        <source>Implants are hidden</source>
        <translation>Gli impianti sono nascosti</translation>
    </message>
    <message>
        <source>Do you still want to create drill guide ?</source>
        <translation>Creare comunque la dima di foratura?</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Verifica delle zone di sicurezza</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Controllare la distanza tra</translation>
    </message>
    <message>
        <source>and</source>
        <translation>e</translation>
    </message>
    <message>
        <source>There was a problem during creation of some parts of drill guide</source>
        <translation>Si è verificato un problema durante la creazione di alcune parti della dima di foratura</translation>
    </message>
    <message>
        <source>Error during creation of drill guide</source>
        <translation>Errore durante la creazione della dima di foratura</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DynamicInterviewWidget</name>
    <message>
        <source>Interview - READONLY</source>
        <translation>Anamnesi - SOLA LETTURA</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Anamnesi</translation>
    </message>
    <message>
        <source>Interview date:</source>
        <translation>Data dell&apos;anamnesi:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ExportCephalometryDialog</name>
    <message>
        <source>Export cephalometry</source>
        <translation>Esporta cefalometria</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FTPManagementDialog</name>
    <message>
        <source>FTP Management</source>
        <translation>Gestione FTP</translation>
    </message>
    <message>
        <source>FTP Tools</source>
        <translation>Strumenti FTP</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID cliente</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>Refresh main directory</source>
        <translation>Aggiorna la cartella principale</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>BLOCKED for client</source>
        <translation>BLOCCATO per il cliente</translation>
    </message>
    <message>
        <source>Sent to client for checking</source>
        <translation>Inviato al cliente per la verifica</translation>
    </message>
    <message>
        <source>Sent by client</source>
        <translation>Inviato dal cliente</translation>
    </message>
    <message>
        <source>Accepted by client</source>
        <translation>Accettato dal cliente</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Download del modello</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation>Crea cartella</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Block model file</source>
        <translation>Blocca file modello</translation>
    </message>
    <message>
        <source>Block and download model file</source>
        <translation>Blocca e scarica file modello</translation>
    </message>
    <message>
        <source>Unblock selected model file</source>
        <translation>Sblocca il file modello selezionato</translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation>Elimina questo file</translation>
    </message>
    <message>
        <source>Directory creation</source>
        <translation>Creazione cartella</translation>
    </message>
    <message>
        <source>Directory name: </source>
        <translation>Nome della cartella: </translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Salva file con nome</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Elimina file</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from the server?</source>
        <translation>Eliminare &quot;%1&quot; dal server?</translation>
    </message>
    <message>
        <source>Open model</source>
        <translation>Apri modello</translation>
    </message>
    <message>
        <source>Do you want to open downloaded model?</source>
        <translation>Aprire il modello scaricato?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FilterTabWidget</name>
    <message>
        <source>Minimum value</source>
        <translation>Valore minimo</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Valore massimo</translation>
    </message>
    <message>
        <source>Predefined</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Threshold values</source>
        <translation>Valori di soglia</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Correzioni</translation>
    </message>
    <message>
        <source>Create 3D object</source>
        <translation>Crea oggetto 3D</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Molto alta</translation>
    </message>
    <message>
        <source>Very high (3D printer only)</source>
        <translation>Molto alta (solo stampante 3D)</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Tessuti molli</translation>
    </message>
    <message>
        <source>Bones</source>
        <translation>Ossa</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Denti</translation>
    </message>
    <message>
        <source>Create mask</source>
        <translation>Crea maschera</translation>
    </message>
    <message>
        <source>Create empty mask</source>
        <translation>Crea maschera vuota</translation>
    </message>
    <message>
        <source>Add mask point</source>
        <translation>Aggiungi punto maschera</translation>
    </message>
    <message>
        <source>Remove mask point</source>
        <translation>Rimuovi punto maschera</translation>
    </message>
    <message>
        <source>Change mask name</source>
        <translation>Cambia nome maschera</translation>
    </message>
    <message>
        <source>Change mask color</source>
        <translation>Cambia colore maschera</translation>
    </message>
    <message>
        <source>Remove mask</source>
        <translation>Rimuovi maschera</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Errore di creazione dell&apos;oggetto 3D</translation>
    </message>
    <message>
        <source>Not enough memory. Do you want to clear undo history and try again ?</source>
        <translation>Memoria insufficiente. Cancellare la cronologia degli annullamenti e riprovare?</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Memoria insufficiente. Provare impostazioni di qualità inferiore.</translation>
    </message>
    <message>
        <source>Creating the 3D object failed.</source>
        <translation>Creazione dell&apos;oggetto 3D non riuscita.</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Intervallo del volume </translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuovo nome:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FindBestOcclustionWidget</name>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Find best occlusion tool</source>
        <translation>Strumento occlusione migliore</translation>
    </message>
    <message>
        <source>Find best occlusion for object</source>
        <translation>Trova l&apos;occlusione migliore per l&apos;oggetto</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traslazione</translation>
    </message>
    <message>
        <source>Use rotation for calculations</source>
        <translation>Usa la rotazione nei calcoli</translation>
    </message>
    <message>
        <source>Use translation for calculations</source>
        <translation>Usa la traslazione nei calcoli</translation>
    </message>
    <message>
        <source>X-axis rotation</source>
        <translation>Rotazione asse X</translation>
    </message>
    <message>
        <source>X-axis translation</source>
        <translation>Traslazione asse X</translation>
    </message>
    <message>
        <source>Y-axis rotation</source>
        <translation>Rotazione asse Y</translation>
    </message>
    <message>
        <source>Y-axis translation</source>
        <translation>Traslazione asse Y</translation>
    </message>
    <message>
        <source>Z-axis rotation</source>
        <translation>Rotazione asse Z</translation>
    </message>
    <message>
        <source>Z-axis translation</source>
        <translation>Traslazione asse Z</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Passi</translation>
    </message>
    <message>
        <source>Step size (degrees)</source>
        <translation>Dimensione del passo (gradi)</translation>
    </message>
    <message>
        <source>Step size (mm)</source>
        <translation>Dimensione del passo (mm)</translation>
    </message>
    <message>
        <source>Required calculation steps: %1 </source>
        <translation>Passi di calcolo richiesti: %1 </translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GLWidget</name>
    <message>
        <source>Set model</source>
        <translation>Imposta modello</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Imposta nota</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Scegli immagine</translation>
    </message>
    <message>
        <source>Pick note</source>
        <translation>Scegli nota</translation>
    </message>
    <message>
        <source>Set minimum tooth distance</source>
        <translation>Imposta distanza minima del dente</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distanza:</translation>
    </message>
    <message>
        <source>Set tooth distal stripping (-)</source>
        <translation>Imposta stripping distale del dente (-)</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping (-)</source>
        <translation>Imposta stripping mesiale del dente (-)</translation>
    </message>
    <message>
        <source>Stripping:</source>
        <translation>Stripping:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>CTRL - translate</source>
        <translation>CTRL - traslazione</translation>
    </message>
    <message>
        <source>SHIFT - rotation</source>
        <translation>SHIFT - rotazione</translation>
    </message>
    <message>
        <source>CTRL + SHIFT - rotation around long axis</source>
        <translation>CTRL + SHIFT - rotazione attorno all&apos;asse lungo</translation>
    </message>
    <message>
        <source>ALT + M.WHEEL - slow movement</source>
        <translation>ALT + ROTELLA - movimento lento</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Set minimal tooth distance</source>
        <translation>Imposta la distanza minima del dente</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Imposta nota più recente</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Imposta nota più vecchia</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Imposta immagine</translation>
    </message>
    <message>
        <source>Set tooth distal stripping</source>
        <translation>Imposta lo stripping distale del dente</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping</source>
        <translation>Imposta lo stripping mesiale del dente</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Alto</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GridTabWidget</name>
    <message>
        <source>XY-plane grid</source>
        <translation>Griglia del piano XY</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Griglia del piano YZ</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Griglia del piano ZX</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuardialListDialog</name>
    <message>
        <source>First name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>PESEL</source>
        <translation>Codice fiscale</translation>
    </message>
    <message>
        <source>ID Card type</source>
        <translation>Tipo di documento</translation>
    </message>
    <message>
        <source>ID Card number</source>
        <translation>Numero del documento</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Esci senza salvare</translation>
    </message>
    <message>
        <source>Edit guardian</source>
        <translation>Modifica tutore</translation>
    </message>
    <message>
        <source>Add new guardian</source>
        <translation>Aggiungi nuovo tutore</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Conferma uscita</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Uscire davvero senza salvare?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuardianFormDialog</name>
    <message>
        <source>First name: </source>
        <translation>Nome: </translation>
    </message>
    <message>
        <source>Last name: </source>
        <translation>Cognome: </translation>
    </message>
    <message>
        <source>PESEL: </source>
        <translation>Codice fiscale: </translation>
    </message>
    <message>
        <source>Identity card</source>
        <translation>Carta d&apos;identità</translation>
    </message>
    <message>
        <source>Driver licence</source>
        <translation>Patente di guida</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Passaporto</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>Inny rodzaj dokumentu</comment>
        <translation>Altro</translation>
    </message>
    <message>
        <source>ID Card type: </source>
        <translation>Tipo di documento: </translation>
    </message>
    <message>
        <source>What type?: </source>
        <translation>Quale tipo?: </translation>
    </message>
    <message>
        <source>ID Card number: </source>
        <translation>Numero del documento: </translation>
    </message>
    <message>
        <source>Phone number: </source>
        <translation>Numero di telefono: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Fill form</source>
        <translation>Compila il modulo</translation>
    </message>
    <message>
        <source>Please fill required fields</source>
        <translation>Compilare i campi obbligatori</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Errore e-mail</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>L&apos;e-mail non è corretta. Controllarla e inserirla di nuovo</translation>
    </message>
    <message>
        <source>Field left empty</source>
        <translation>Campo lasciato vuoto</translation>
    </message>
    <message>
        <source>Do you want add guradian without email?</source>
        <translation>Aggiungere il tutore senza e-mail?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuideTabWidget</name>
    <message>
        <source>1. Import DICOM files</source>
        <translation>1. Importa file DICOM</translation>
    </message>
    <message>
        <source>2. Bone filters</source>
        <translation>2. Filtri ossei</translation>
    </message>
    <message>
        <source>3. Global coordinate system</source>
        <translation>3. Sistema di coordinate globale</translation>
    </message>
    <message>
        <source>4. Zelk model</source>
        <translation>4. Modello Zelk</translation>
    </message>
    <message>
        <source>5. Superimposition</source>
        <translation>5. Sovrapposizione</translation>
    </message>
    <message>
        <source>6. Create 3D objects</source>
        <translation>6. Crea oggetti 3D</translation>
    </message>
    <message>
        <source>7. Surgery</source>
        <translation>7. Chirurgia</translation>
    </message>
    <message>
        <source>8. Movements</source>
        <translation>8. Movimenti</translation>
    </message>
    <message>
        <source>9. Wafer</source>
        <translation>9. Bite chirurgico</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Importa file DICOM</translation>
    </message>
    <message>
        <source>Open Zelk model</source>
        <translation>Apri modello Zelk</translation>
    </message>
    <message>
        <source>Remove bases</source>
        <translation>Rimuovi zoccoli</translation>
    </message>
    <message>
        <source>Remove invisible (cut) objects</source>
        <translation>Rimuovi oggetti invisibili (tagliati)</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Mostra mascella</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Mostra mandibola</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Dividi oggetto</translation>
    </message>
    <message>
        <source>Oclussion</source>
        <translation>Occlusione</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::HowAddNewModelDialog</name>
    <message>
        <source>Add only 3D model</source>
        <translation>Aggiungi solo il modello 3D</translation>
    </message>
    <message>
        <source>Merge it another model</source>
        <translation>Unisci a un altro modello</translation>
    </message>
    <message>
        <source>How to add a new model?</source>
        <translation>Come aggiungere un nuovo modello?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImageChoiceWindow</name>
    <message>
        <source>Choose picture</source>
        <translation>Scegli immagine</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImageWidget</name>
    <message>
        <source>Change thickness</source>
        <translation>Cambia spessore</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Spessore:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Show density value</source>
        <translation>Mostra valore di densità</translation>
    </message>
    <message>
        <source>Set sharpen factor</source>
        <translation>Imposta fattore di nitidezza</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantReplaceDialog</name>
    <message>
        <source>Replace implant</source>
        <translation>Sostituisci impianto</translation>
    </message>
    <message>
        <source>Repalce with</source>
        <translation>Sostituisci con</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsCreatorDialog</name>
    <message>
        <source>Implant creator</source>
        <translation>Creazione impianti</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Impianto</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserto</translation>
    </message>
    <message>
        <source>Show all layers</source>
        <translation>Mostra tutti i livelli</translation>
    </message>
    <message>
        <source>Implant layer</source>
        <translation>Livello dell&apos;impianto</translation>
    </message>
    <message>
        <source>Number of segments</source>
        <translation>Numero di segmenti</translation>
    </message>
    <message>
        <source>Bone level offset</source>
        <translation>Offset del livello osseo</translation>
    </message>
    <message>
        <source>Layer offset</source>
        <translation>Offset del livello</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Please enter the name of the producer.
</source>
        <translation>Inserire il nome del produttore.
</translation>
    </message>
    <message>
        <source>Please enter the name of the line.
</source>
        <translation>Inserire il nome della linea.
</translation>
    </message>
    <message>
        <source>Please enter the name of the implant.
</source>
        <translation>Inserire il nome dell&apos;impianto.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Implant &apos;%1 - %2 - %3&apos; is already in the Implants Library!
Please change the name of the implant.</source>
        <translation>L&apos;impianto &apos;%1 - %2 - %3&apos; è già nella libreria degli impianti!
Cambiare il nome dell&apos;impianto.</translation>
    </message>
    <message>
        <source>Implant must have at least one segment.
</source>
        <translation>L&apos;impianto deve avere almeno un segmento.
</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsCreatorRenderAreaWidget</name>
    <message>
        <source>Diameter</source>
        <translation>Diametro</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[gradi]</translation>
    </message>
    <message>
        <source>Implant draw</source>
        <translation>Disegno dell&apos;impianto</translation>
    </message>
    <message>
        <source>Total height</source>
        <translation>Altezza totale</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsLibraryDialog</name>
    <message>
        <source>Implants library</source>
        <translation>Libreria impianti</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Impianto</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserto</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Create new implant</source>
        <translation>Crea nuovo impianto</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Modifica impianto</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Rimuovi impianto</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Importa libreria</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Esporta libreria</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Use implant</source>
        <translation>Usa impianto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Add wax-up</source>
        <translation>Aggiungi wax-up</translation>
    </message>
    <message>
        <source>The implants library could not be saved.</source>
        <translation>Impossibile salvare la libreria degli impianti.</translation>
    </message>
    <message>
        <source>Are you sure to remove selected implant ?</source>
        <translation>Rimuovere davvero l&apos;impianto selezionato?</translation>
    </message>
    <message>
        <source>Export implants library</source>
        <translation>Esporta libreria impianti</translation>
    </message>
    <message>
        <source>Export only selected implants [Yes] or export all implants [No] ?</source>
        <translation>Esportare solo gli impianti selezionati [Sì] o tutti gli impianti [No]?</translation>
    </message>
    <message>
        <source>Implants library (*.il)</source>
        <translation>Libreria impianti (*.il)</translation>
    </message>
    <message>
        <source>The implants library could not be written to %1.</source>
        <translation>Impossibile scrivere la libreria degli impianti in %1.</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Importazione completata</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.</source>
        <translation>Importati %1 impianti. Saltati %2 impianti. Sovrascritti %3 impianti.</translation>
    </message>
    <message>
        <source>Implants library (*.il);;Implants library (*.xml)</source>
        <translation>Libreria impianti (*.il);;Libreria impianti (*.xml)</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Errore di importazione</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Errore durante l&apos;importazione della libreria</translation>
    </message>
    <message>
        <source>Implant import</source>
        <translation>Importazione impianti</translation>
    </message>
    <message>
        <source>Found %1 implants ready to import</source>
        <translation>Trovati %1 impianti pronti per l&apos;importazione</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.
%4 of %5 files could not be imported: %6</source>
        <translation>Importati %1 impianti. Saltati %2 impianti. Sovrascritti %3 impianti.
%4 di %5 file non sono stati importati: %6</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsTabWidget</name>
    <message>
        <source>Locked</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Sbloccato</translation>
    </message>
    <message>
        <source>THIS DATA IS PROVIDED &quot;AS IS&quot; AND WITHOUT ANY WARRANTIES AS TO PERFORMANCE, ACCURACY OR MERCHANTABILITY. STATEMENTS WHICH THE SELLER&apos;S SALESPERSONS MAY HAVE MADE ABOUT THE DATA DO NOT CONSTITUTE WARRANTIES AND SHALL NOT BE RELIED ON BY THE USER IN DECIDING WHETHER TO USE THE DATA.

THIS DATA IS PROVIDED WITHOUT ANY EXPRESSED OR IMPLIED WARRANTIES WHATSOEVER. BECAUSE OF THE DIVERSITY OF CONDITIONS AND HARDWARE UNDER WHICH THE DATA MAY BE USED, NO WARRANTY OF FITNESS FOR A PARTICULAR PURPOSE IS OFFERED. THE USER IS ADVISED TO TEST THE DATA THOROUGHLY BEFORE RELYING ON IT. THE USER ACCEPTS THE DATA &quot;WITH ALL ITS FAULTS&quot;. THE USER MUST ASSUME THE ENTIRE RISK OF USING THE PROGRAM</source>
        <translation>QUESTI DATI SONO FORNITI &quot;COSÌ COME SONO&quot; E SENZA ALCUNA GARANZIA DI PRESTAZIONI, ACCURATEZZA O COMMERCIABILITÀ. LE DICHIARAZIONI EVENTUALMENTE RILASCIATE DAI VENDITORI NON COSTITUISCONO GARANZIE E L&apos;UTENTE NON DEVE FARVI AFFIDAMENTO NEL DECIDERE SE USARE I DATI.

QUESTI DATI SONO FORNITI SENZA ALCUNA GARANZIA ESPRESSA O IMPLICITA. DATA LA VARIETÀ DI CONDIZIONI E DI HARDWARE IN CUI I DATI POSSONO ESSERE USATI, NON VIENE OFFERTA ALCUNA GARANZIA DI IDONEITÀ A UNO SCOPO PARTICOLARE. SI CONSIGLIA ALL&apos;UTENTE DI VERIFICARE ACCURATAMENTE I DATI PRIMA DI FARVI AFFIDAMENTO. L&apos;UTENTE ACCETTA I DATI &quot;CON TUTTI I LORO DIFETTI&quot;. L&apos;UTENTE SI ASSUME L&apos;INTERO RISCHIO DELL&apos;USO DEL PROGRAMMA</translation>
    </message>
    <message>
        <source>Show implants</source>
        <translation>Mostra impianti</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Mostra abutment</translation>
    </message>
    <message>
        <source>Show inserts</source>
        <translation>Mostra inserti</translation>
    </message>
    <message>
        <source>Show sleeves</source>
        <translation>Mostra boccole</translation>
    </message>
    <message>
        <source>Show implants safety zones</source>
        <translation>Mostra zone di sicurezza degli impianti</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Dente</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Cambia nome</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuovo nome:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Impossibile allineare l&apos;abutment selezionato: l&apos;angolo del segmento superiore sarebbe troppo ampio</translation>
    </message>
    <message>
        <source>Implants lock</source>
        <translation>Blocco impianti</translation>
    </message>
    <message>
        <source>Implants are already locked!</source>
        <translation>Gli impianti sono già bloccati!</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Gingival</source>
        <translation>Gengivale</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Corona</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Scan body</source>
        <translation>Scan body</translation>
    </message>
    <message>
        <source>Show scan bodies</source>
        <translation>Mostra scan body</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Generazione dell&apos;impianto non riuscita!</translation>
    </message>
    <message>
        <source>Import implant to library</source>
        <translation>Importa impianto nella libreria</translation>
    </message>
    <message>
        <source>Implant with that name already exists. Overwrite ?</source>
        <translation>Esiste già un impianto con questo nome. Sovrascrivere?</translation>
    </message>
    <message>
        <source>STLX files (*.stlx)</source>
        <translation>File STLX (*.stlx)</translation>
    </message>
    <message>
        <source>Save insert as</source>
        <translation>Salva inserto con nome</translation>
    </message>
    <message>
        <source>insert.stlx</source>
        <translation>inserto.stlx</translation>
    </message>
    <message>
        <source>Save sleeve as</source>
        <translation>Salva boccola con nome</translation>
    </message>
    <message>
        <source>sleeve.stlx</source>
        <translation>boccola.stlx</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Errore di esportazione</translation>
    </message>
    <message>
        <source>Can&apos;t export implant</source>
        <translation>Impossibile esportare l&apos;impianto</translation>
    </message>
    <message>
        <source>There is no %1 in implant</source>
        <translation>Nell&apos;impianto non c&apos;è: %1</translation>
    </message>
    <message>
        <source>insert</source>
        <translation>inserto</translation>
    </message>
    <message>
        <source>sleeve</source>
        <translation>boccola</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Errore durante l&apos;esportazione del file</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Caricamento file</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Oggetto esportato. Non spegnere il computer prima che appaia il messaggio successivo.
Controllare la casella di posta entro un&apos;ora</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Importazione scan body</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Trovati %1 scan body pronti per l&apos;importazione</translation>
    </message>
    <message>
        <source>Error during importing scan bodies</source>
        <translation>Errore durante l&apos;importazione degli scan body</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Importati %1 scan body.
Saltati %2 scan body.
Sovrascritti %3 scan body.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImportImplantsLibraryDialog</name>
    <message>
        <source>Import implants library options</source>
        <translation>Opzioni di importazione della libreria impianti</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Sovrascrivi libreria (elimina la libreria corrente e importa la nuova)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing implants)</source>
        <translation>Aggiungi alla libreria (sovrascrivi gli impianti esistenti)</translation>
    </message>
    <message>
        <source>Append library (skip existing implants)</source>
        <translation>Aggiungi alla libreria (salta gli impianti esistenti)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImportScanBodiesDialog</name>
    <message>
        <source>Import scan bodies library options</source>
        <translation>Opzioni di importazione della libreria scan body</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Sovrascrivi libreria (elimina la libreria corrente e importa la nuova)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing scan bodies)</source>
        <translation>Aggiungi alla libreria (sovrascrivi gli scan body esistenti)</translation>
    </message>
    <message>
        <source>Append library (skip existing scan bodies)</source>
        <translation>Aggiungi alla libreria (salta gli scan body esistenti)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::InterviewTabWidget</name>
    <message>
        <source>Create interview</source>
        <translation>Crea anamnesi</translation>
    </message>
    <message>
        <source>Edit interview</source>
        <translation>Modifica anamnesi</translation>
    </message>
    <message>
        <source>Delete interview</source>
        <translation>Elimina anamnesi</translation>
    </message>
    <message>
        <source>Doctor interview</source>
        <translation>Anamnesi medica</translation>
    </message>
    <message>
        <source>Edit clinical study</source>
        <translation>Modifica esame clinico</translation>
    </message>
    <message>
        <source>Print clinical study</source>
        <translation>Stampa esame clinico</translation>
    </message>
    <message>
        <source>Treatment schedule</source>
        <translation>Piano di trattamento</translation>
    </message>
    <message>
        <source>Edit treatment schedule</source>
        <translation>Modifica piano di trattamento</translation>
    </message>
    <message>
        <source>Print treatment schedule</source>
        <translation>Stampa piano di trattamento</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnosi</translation>
    </message>
    <message>
        <source>Edit diagnostic</source>
        <translation>Modifica diagnosi</translation>
    </message>
    <message>
        <source>Start selected interview</source>
        <translation>Avvia l&apos;anamnesi selezionata</translation>
    </message>
    <message>
        <source>Interviews</source>
        <translation>Anamnesi</translation>
    </message>
    <message>
        <source>Clinical study</source>
        <translation>Esame clinico</translation>
    </message>
    <message>
        <source>Qualification</source>
        <translation>Qualificazione</translation>
    </message>
    <message>
        <source>Treatment schedules</source>
        <translation>Piani di trattamento</translation>
    </message>
    <message>
        <source>New interview</source>
        <translation>Nuova anamnesi</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Anamnesi</translation>
    </message>
    <message>
        <source>A taken interview is kept with the study and cannot be deleted</source>
        <translation>Un&apos;anamnesi svolta resta con lo studio e non può essere eliminata</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::InterviewWizard</name>
    <message>
        <source>Interview name:</source>
        <translation>Nome dell&apos;anamnesi:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Domanda:</translation>
    </message>
    <message>
        <source>Template answear</source>
        <translation>Risposta modello</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Aggiungi domanda</translation>
    </message>
    <message>
        <source>Save question</source>
        <translation>Salva domanda</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Rimuovi domanda</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save question as new</source>
        <translation>Salva domanda come nuova</translation>
    </message>
    <message>
        <source>Adding question error</source>
        <translation>Errore di aggiunta della domanda</translation>
    </message>
    <message>
        <source>Question is empty</source>
        <translation>La domanda è vuota</translation>
    </message>
    <message>
        <source>Saving question error</source>
        <translation>Errore di salvataggio della domanda</translation>
    </message>
    <message>
        <source>Creating error</source>
        <translation>Errore di creazione</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Il nome è vuoto</translation>
    </message>
    <message>
        <source>Interview exists</source>
        <translation>L&apos;anamnesi esiste</translation>
    </message>
    <message>
        <source>An interview named &quot;%1&quot; exists already. Replace it?</source>
        <translation>Esiste già un&apos;anamnesi chiamata &quot;%1&quot;. Sostituirla?</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Anamnesi</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation>Cambia lingua</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LockStudyDialog</name>
    <message>
        <source>Lock study information</source>
        <translation>Blocca le informazioni dello studio</translation>
    </message>
    <message>
        <source>Locked by password</source>
        <translation>Bloccato con password</translation>
    </message>
    <message>
        <source>Current session lock</source>
        <translation>Blocco della sessione corrente</translation>
    </message>
    <message>
        <source>Implants movements</source>
        <translation>Movimenti degli impianti</translation>
    </message>
    <message>
        <source>Object movements</source>
        <translation>Movimenti degli oggetti</translation>
    </message>
    <message>
        <source>Object grouping</source>
        <translation>Raggruppamento degli oggetti</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Ricordami</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MacroProgramItemDialog</name>
    <message>
        <source>Macro program measurement</source>
        <translation>Misura del programma macro</translation>
    </message>
    <message>
        <source>Macro measurement name</source>
        <translation>Nome della misura macro</translation>
    </message>
    <message>
        <source>Macro measurement</source>
        <translation>Misura macro</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Tipo di misura</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Misura punto-punto</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Misura angolo</translation>
    </message>
    <message>
        <source>Overjet measurement</source>
        <translation>Misura dell&apos;overjet</translation>
    </message>
    <message>
        <source>Overbite measurement</source>
        <translation>Misura dell&apos;overbite</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MeasurementsTabWidget</name>
    <message>
        <source>Change name</source>
        <translation>Cambia nome</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuovo nome:</translation>
    </message>
    <message>
        <source>XML (*.xml)</source>
        <translation>XML (*.xml)</translation>
    </message>
    <message>
        <source>Macro program</source>
        <translation>Programma macro</translation>
    </message>
    <message>
        <source>Add new macro</source>
        <translation>Aggiungi nuova macro</translation>
    </message>
    <message>
        <source>Macro name:</source>
        <translation>Nome della macro:</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>Importa macro</translation>
    </message>
    <message>
        <source>No macro programs could be read from the file %1.</source>
        <translation>Impossibile leggere programmi macro dal file %1.</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Esporta macro</translation>
    </message>
    <message>
        <source>The macro program could not be written to the file %1.</source>
        <translation>Impossibile scrivere il programma macro nel file %1.</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Piano orizzontale</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Piano sagittale</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Piano frontale</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Sezione con il piano corrente</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Inverti sezione</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Ripristina sezione</translation>
    </message>
    <message>
        <source>Add grid planes</source>
        <translation>Aggiungi piani della griglia</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Mostra brackets</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Misura punto-punto</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Misura segmento</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Misura punto-piano</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Misura angolo</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Misura piano-piano</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Overjet</translation>
    </message>
    <message>
        <source>Occlusion measurement</source>
        <translation>Misura dell&apos;occlusione</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Misura punto di riferimento</translation>
    </message>
    <message>
        <source>Segment area measurement</source>
        <translation>Misura dell&apos;area del segmento</translation>
    </message>
    <message>
        <source>Add guide</source>
        <translation>Aggiungi guida</translation>
    </message>
    <message>
        <source>Remove plane</source>
        <translation>Rimuovi piano</translation>
    </message>
    <message>
        <source>Remove all visible planes</source>
        <translation>Rimuovi tutti i piani visibili</translation>
    </message>
    <message>
        <source>Set view on plane</source>
        <translation>Imposta la vista sul piano</translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation>Rimuovi misura</translation>
    </message>
    <message>
        <source>Enable adding new points</source>
        <translation>Abilita l&apos;aggiunta di nuovi punti</translation>
    </message>
    <message>
        <source>Disable adding new points</source>
        <translation>Disabilita l&apos;aggiunta di nuovi punti</translation>
    </message>
    <message>
        <source>Show section</source>
        <translation>Mostra sezione</translation>
    </message>
    <message>
        <source>Remove all visible measurements</source>
        <translation>Rimuovi tutte le misure visibili</translation>
    </message>
    <message>
        <source>Change the projection of the selected measurement to a plane</source>
        <translation>Cambia la proiezione della misura selezionata su un piano</translation>
    </message>
    <message>
        <source>Project all measurements onto the plane</source>
        <translation>Proietta tutte le misure sul piano</translation>
    </message>
    <message>
        <source>Do not display any measurements on plane</source>
        <translation>Non mostrare misure sul piano</translation>
    </message>
    <message>
        <source>Change guide name</source>
        <translation>Cambia nome della guida</translation>
    </message>
    <message>
        <source>Remove guide</source>
        <translation>Rimuovi guida</translation>
    </message>
    <message>
        <source>Remove all visible guides</source>
        <translation>Rimuovi tutte le guide visibili</translation>
    </message>
    <message>
        <source>Add macro</source>
        <translation>Aggiungi macro</translation>
    </message>
    <message>
        <source>Add macro measurement</source>
        <translation>Aggiungi misura macro</translation>
    </message>
    <message>
        <source>Remove macro</source>
        <translation>Rimuovi macro</translation>
    </message>
    <message>
        <source>Do macro measurement</source>
        <translation>Esegui misura macro</translation>
    </message>
    <message>
        <source>Change name and type</source>
        <translation>Cambia nome e tipo</translation>
    </message>
    <message>
        <source>Update macro measurement position</source>
        <translation>Aggiorna posizione della misura macro</translation>
    </message>
    <message>
        <source>Clear macro measurement points</source>
        <translation>Cancella i punti della misura macro</translation>
    </message>
    <message>
        <source>Remove macro measurement</source>
        <translation>Rimuovi misura macro</translation>
    </message>
    <message>
        <source>Measurements and planes</source>
        <translation>Misure e piani</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Guide</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MenageModelWidget</name>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Rimuovi selezionati</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Gestisci modelli</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Avviso!</translation>
    </message>
    <message>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Questa operazione eliminerà tutte le note e le foto. Continuare?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MessageWidget</name>
    <message>
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ModelInfoDialog</name>
    <message>
        <source>Checksum not found</source>
        <translation>Checksum non trovato</translation>
    </message>
    <message>
        <source>Checksum details</source>
        <translation>Dettagli del checksum</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Informazioni modello</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Modification counter</source>
        <translation>Contatore delle modifiche</translation>
    </message>
    <message>
        <source>Digital signature</source>
        <translation>Firma digitale</translation>
    </message>
    <message>
        <source>Model is original</source>
        <translation>Il modello è originale</translation>
    </message>
    <message>
        <source>Model was modified</source>
        <translation>Il modello è stato modificato</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MotionTabWidget</name>
    <message>
        <source>Select library</source>
        <translation>Seleziona libreria</translation>
    </message>
    <message>
        <source>current MotionBar</source>
        <translation>MotionBar corrente</translation>
    </message>
    <message>
        <source>Apply selected set</source>
        <translation>Applica il set selezionato</translation>
    </message>
    <message>
        <source>Apply MotionBar</source>
        <translation>Applica MotionBar</translation>
    </message>
    <message>
        <source>Distance to edge</source>
        <translation>Distanza dal bordo</translation>
    </message>
    <message>
        <source>Use MotionBar</source>
        <translation>Usa MotionBar</translation>
    </message>
    <message>
        <source>MotionBar settings</source>
        <translation>Impostazioni MotionBar</translation>
    </message>
    <message>
        <source>Set: </source>
        <translation>Set: </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Tipo: </translation>
    </message>
    <message>
        <source>Ang. correction:</source>
        <translation>Correzione angolazione:</translation>
    </message>
    <message>
        <source>Blue Axis</source>
        <translation>Asse blu</translation>
    </message>
    <message>
        <source>Yellow Axis</source>
        <translation>Asse giallo</translation>
    </message>
    <message>
        <source>Red Axis</source>
        <translation>Asse rosso</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Impostazioni generali</translation>
    </message>
    <message>
        <source>Reset MotionBar</source>
        <translation>Ripristina MotionBar</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Rotazione automatica del modello</translation>
    </message>
    <message>
        <source>Catalog no:</source>
        <translation>N. di catalogo:</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Annulla accettazione</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Avviso!</translation>
    </message>
    <message>
        <source>Motions libraries are not installed. Motion will not work from this reason.</source>
        <translation>Le librerie dei movimenti non sono installate. Per questo motivo Motion non funzionerà.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. Motion will not work from this reason.</source>
        <translation>I denti non hanno misure. Per questo motivo Motion non funzionerà.</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Attuale</translation>
    </message>
    <message>
        <source>All teeth</source>
        <translation>Tutti i denti</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>MotionBar position: </source>
        <translation>Posizione MotionBar: </translation>
    </message>
    <message>
        <source>One jaw</source>
        <translation>Una arcata</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presente</translation>
    </message>
    <message>
        <source>Replace MotionBar on:</source>
        <translation>Sostituisci MotionBar su:</translation>
    </message>
    <message>
        <source>Select MotionBar set to:</source>
        <translation>Seleziona il set MotionBar per:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::NoteInfoDialog</name>
    <message>
        <source>Note information</source>
        <translation>Informazioni sulla nota</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Intestazione</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::NotesTabWidget</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>User notes</source>
        <translation>Note dell&apos;utente</translation>
    </message>
    <message>
        <source>Consultation notes</source>
        <translation>Note della consulenza</translation>
    </message>
    <message>
        <source>Doctor note</source>
        <translation>Nota del medico</translation>
    </message>
    <message>
        <source>Notes from model directory</source>
        <translation>Note dalla cartella del modello</translation>
    </message>
    <message>
        <source>Show notes only from active model</source>
        <translation>Mostra solo le note del modello attivo</translation>
    </message>
    <message>
        <source>Attachements</source>
        <translation>Allegati</translation>
    </message>
    <message>
        <source>[The file is longer than 4 MiB; only its beginning is shown.]</source>
        <translation>[Il file supera i 4 MiB; viene mostrato solo l&apos;inizio.]</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Aggiungi nota</translation>
    </message>
    <message>
        <source>The model holds 255 notes of this kind already; no note was added.</source>
        <translation>Il modello contiene già 255 note di questo tipo; nessuna nota aggiunta.</translation>
    </message>
    <message>
        <source>Selected note</source>
        <translation>Nota selezionata</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Tutte le note</translation>
    </message>
    <message>
        <source>Save notes as TXT</source>
        <translation>Salva note come TXT</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>File TXT (*.txt)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Unable to open selected file to write</source>
        <translation>Impossibile aprire in scrittura il file selezionato</translation>
    </message>
    <message>
        <source>Attachement PDF</source>
        <translation>Allegato PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Attachement</source>
        <translation>Allegato</translation>
    </message>
    <message>
        <source>Only PDF attachements are opened; &quot;%1&quot; is not one.</source>
        <translation>Si aprono solo allegati PDF; &quot;%1&quot; non lo è.</translation>
    </message>
    <message>
        <source>The attachement &quot;%1&quot; could not be written to &quot;%2&quot;: %3</source>
        <translation>Impossibile scrivere l&apos;allegato &quot;%1&quot; in &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Rimuovi allegato</translation>
    </message>
    <message>
        <source>Do you want remove this attachement? Operation can not be undone!</source>
        <translation>Rimuovere questo allegato? L&apos;operazione non può essere annullata!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::Object3DPositionHelper</name>
    <message>
        <source>Object position</source>
        <translation>Posizione dell&apos;oggetto</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>(degrees)</source>
        <translation>(gradi)</translation>
    </message>
    <message>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Trasla</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ObjectPropertiesDialog</name>
    <message>
        <source>Invert</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Object propeties</source>
        <translation>Proprietà dell&apos;oggetto</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Nome dell&apos;oggetto:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>Surface:</source>
        <translation>Superficie:</translation>
    </message>
    <message>
        <source>mm^2</source>
        <translation>mm^2</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>mm^3</source>
        <translation>mm^3</translation>
    </message>
    <message>
        <source>Number of faces:</source>
        <translation>Numero di facce:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::Objects3DTabWidget</name>
    <message>
        <source>Objects movements lock</source>
        <translation>Blocco dei movimenti degli oggetti</translation>
    </message>
    <message>
        <source>Objects grouping lock</source>
        <translation>Blocco del raggruppamento degli oggetti</translation>
    </message>
    <message>
        <source>Assign object as tooth</source>
        <translation>Assegna l&apos;oggetto come dente</translation>
    </message>
    <message>
        <source>Create group from selected objects</source>
        <translation>Crea gruppo dagli oggetti selezionati</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Aggiungi dente fantasma</translation>
    </message>
    <message>
        <source>Unattach attachments</source>
        <translation>Stacca gli attacchi</translation>
    </message>
    <message>
        <source>Smooth faces above plane</source>
        <translation>Leviga le facce sopra il piano</translation>
    </message>
    <message>
        <source>Move object up to first contact</source>
        <translation>Sposta l&apos;oggetto in alto fino al primo contatto</translation>
    </message>
    <message>
        <source>Remove small objects</source>
        <translation>Rimuovi oggetti piccoli</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Ottimizzazione</translation>
    </message>
    <message>
        <source>Set nerve diameter</source>
        <translation>Imposta diametro del nervo</translation>
    </message>
    <message>
        <source>Set nerve points</source>
        <translation>Imposta punti del nervo</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Termina punti del nervo</translation>
    </message>
    <message>
        <source>Remove all hidden objects</source>
        <translation>Rimuovi tutti gli oggetti nascosti</translation>
    </message>
    <message>
        <source>Show maxilla with teeth only</source>
        <translation>Mostra mascella solo con i denti</translation>
    </message>
    <message>
        <source>Show mandible with teeth only</source>
        <translation>Mostra mandibola solo con i denti</translation>
    </message>
    <message>
        <source>Create group from all visible objects</source>
        <translation>Crea gruppo da tutti gli oggetti visibili</translation>
    </message>
    <message>
        <source>Create group from visible objects</source>
        <translation>Crea gruppo dagli oggetti visibili</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>Roots adjustemnts</source>
        <translation>Correzioni delle radici</translation>
    </message>
    <message>
        <source>Use pivot point transformations</source>
        <translation>Usa le trasformazioni rispetto al pivot</translation>
    </message>
    <message>
        <source>Object rotation</source>
        <translation>Rotazione dell&apos;oggetto</translation>
    </message>
    <message>
        <source>Object panning</source>
        <translation>Spostamento dell&apos;oggetto</translation>
    </message>
    <message>
        <source>Reset transformation</source>
        <translation>Ripristina trasformazione</translation>
    </message>
    <message>
        <source>Cut error</source>
        <translation>Errore di taglio</translation>
    </message>
    <message>
        <source>Add error</source>
        <translation>Errore di aggiunta</translation>
    </message>
    <message>
        <source>Error during geometry cut</source>
        <translation>Errore durante il taglio della geometria</translation>
    </message>
    <message>
        <source>Error during geometry add</source>
        <translation>Errore durante l&apos;aggiunta della geometria</translation>
    </message>
    <message>
        <source>Change object name</source>
        <translation>Cambia nome oggetto</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuovo nome:</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Cambia nome gruppo</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nome del gruppo</translation>
    </message>
    <message>
        <source>Enter new group name : </source>
        <translation>Inserire il nuovo nome del gruppo : </translation>
    </message>
    <message>
        <source>%1 is already in the scene.</source>
        <translation>%1 è già nella scena.</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Esporta oggetto</translation>
    </message>
    <message>
        <source>Exporting STL file...</source>
        <translation>Esportazione del file STL...</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Errore di esportazione</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Errore durante l&apos;esportazione del file</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>Conferma caricamento</translation>
    </message>
    <message>
        <source>Please confirm that you would like to upload &quot;%1&quot;</source>
        <translation>Confermare il caricamento di &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Esportazione del file STL da caricare...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Caricamento file</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Oggetto esportato. Non spegnere il computer prima che appaia il messaggio successivo.
Controllare la casella di posta entro un&apos;ora</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Soglia delle facce:</translation>
    </message>
    <message>
        <source>Change nerve diameter</source>
        <translation>Cambia diametro del nervo</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diametro:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Selected tooth exist. Do you want replace present tooth?</source>
        <translation>Il dente selezionato esiste. Sostituire il dente presente?</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Dente: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Fantasma)</translation>
    </message>
    <message>
        <source>The phantom of tooth %1 could not be made.</source>
        <translation>Impossibile creare il fantasma del dente %1.</translation>
    </message>
    <message>
        <source>Nerve</source>
        <translation>Nervo</translation>
    </message>
    <message>
        <source>Object movements lock</source>
        <translation>Blocco dei movimenti dell&apos;oggetto</translation>
    </message>
    <message>
        <source>Object grouping lock</source>
        <translation>Blocco del raggruppamento dell&apos;oggetto</translation>
    </message>
    <message>
        <source>Object movements are already locked!</source>
        <translation>I movimenti degli oggetti sono già bloccati!</translation>
    </message>
    <message>
        <source>Object grouping are already locked!</source>
        <translation>Il raggruppamento degli oggetti è già bloccato!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::OptimizeDialog</name>
    <message>
        <source>Optimization</source>
        <translation>Ottimizzazione</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Soglia delle facce:</translation>
    </message>
    <message>
        <source>Min angle:</source>
        <translation>Angolo min.:</translation>
    </message>
    <message>
        <source>Min triangle edge:</source>
        <translation>Lato min. del triangolo:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::OrientationTabWidget</name>
    <message>
        <source>Pick orientation points</source>
        <translation>Seleziona i punti di orientamento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Frankfort plane:</source>
        <translation>Piano di Francoforte:</translation>
    </message>
    <message>
        <source>Two Porion points</source>
        <translation>Due punti Porion</translation>
    </message>
    <message>
        <source>Two Orbitale points</source>
        <translation>Due punti Orbitale</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Natural head positioning</source>
        <translation>Posizione naturale della testa</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexBuccalOcclusionWidget</name>
    <message>
        <source>PAR Index buccal occlusion</source>
        <translation>Indice PAR occlusione buccale</translation>
    </message>
    <message>
        <source>Antero - posterior</source>
        <translation>Antero-posteriore</translation>
    </message>
    <message>
        <source>Good interdigitation Class I,II and III</source>
        <translation>Buona intercuspidazione classe I, II e III</translation>
    </message>
    <message>
        <source>Less than half unit discrepancy</source>
        <translation>Discrepanza inferiore a mezza unità</translation>
    </message>
    <message>
        <source>Half a unit discrepancy (cusp to cusp)</source>
        <translation>Discrepanza di mezza unità (cuspide contro cuspide)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>No discrepancy in intercuspation</source>
        <translation>Nessuna discrepanza nell&apos;intercuspidazione</translation>
    </message>
    <message>
        <source>Lateral open bite on at least two teeth greater than 2mm</source>
        <translation>Morso aperto laterale su almeno due denti superiore a 2 mm</translation>
    </message>
    <message>
        <source>Transverse</source>
        <translation>Trasversale</translation>
    </message>
    <message>
        <source>No cross-bite</source>
        <translation>Nessun morso crociato</translation>
    </message>
    <message>
        <source>Cross-bite tendency</source>
        <translation>Tendenza al morso crociato</translation>
    </message>
    <message>
        <source>Single tooth in cross-bite</source>
        <translation>Un solo dente in morso crociato</translation>
    </message>
    <message>
        <source>More than one tooth in cross-bite</source>
        <translation>Più di un dente in morso crociato</translation>
    </message>
    <message>
        <source>More than one tooth in scissor bite</source>
        <translation>Più di un dente in morso a forbice</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexCenterlineWidget</name>
    <message>
        <source>PAR Index centerline</source>
        <translation>Indice PAR linea mediana</translation>
    </message>
    <message>
        <source>Centerline</source>
        <translation>Linea mediana</translation>
    </message>
    <message>
        <source>Coincident and up to one-quarter lower incisor width</source>
        <translation>Coincidente e fino a un quarto della larghezza dell&apos;incisivo inferiore</translation>
    </message>
    <message>
        <source>One-quarter to one-half lower incisor width</source>
        <translation>Da un quarto a metà della larghezza dell&apos;incisivo inferiore</translation>
    </message>
    <message>
        <source>Greater than one-half lower incisor width</source>
        <translation>Oltre metà della larghezza dell&apos;incisivo inferiore</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexOverbiteWidget</name>
    <message>
        <source>PAR Index overbite</source>
        <translation>Indice PAR overbite</translation>
    </message>
    <message>
        <source>Open bite</source>
        <translation>Morso aperto</translation>
    </message>
    <message>
        <source>No open bite</source>
        <translation>Nessun morso aperto</translation>
    </message>
    <message>
        <source>From measurement</source>
        <translation>Dalla misura</translation>
    </message>
    <message>
        <source>Make overbite</source>
        <translation>Esegui overbite</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Overbite</translation>
    </message>
    <message>
        <source>Less than or equal to one third coverage of the lower incisor</source>
        <translation>Copertura dell&apos;incisivo inferiore minore o uguale a un terzo</translation>
    </message>
    <message>
        <source>Greater than one-third, but less than two-thirds coverage of the lower incisor</source>
        <translation>Copertura dell&apos;incisivo inferiore superiore a un terzo ma inferiore a due terzi</translation>
    </message>
    <message>
        <source>Greater then two-thirds coverage of the lower incisor</source>
        <translation>Copertura dell&apos;incisivo inferiore superiore a due terzi</translation>
    </message>
    <message>
        <source>Greater than or equal of full tooth coverage</source>
        <translation>Copertura maggiore o uguale all&apos;intero dente</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexOverjetWidget</name>
    <message>
        <source>PAR Index overjet</source>
        <translation>Indice PAR overjet</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Overjet</translation>
    </message>
    <message>
        <source>From measurement</source>
        <translation>Dalla misura</translation>
    </message>
    <message>
        <source>Make overjet</source>
        <translation>Esegui overjet</translation>
    </message>
    <message>
        <source>Anterior cross bites</source>
        <translation>Morsi crociati anteriori</translation>
    </message>
    <message>
        <source>No discrepancy</source>
        <translation>Nessuna discrepanza</translation>
    </message>
    <message>
        <source>One or more teeth edge to edge</source>
        <translation>Uno o più denti testa a testa</translation>
    </message>
    <message>
        <source>One single tooth in cross-bite</source>
        <translation>Un solo dente in morso crociato</translation>
    </message>
    <message>
        <source>Two teeth in cross-bite</source>
        <translation>Due denti in morso crociato</translation>
    </message>
    <message>
        <source>More than two teeth in cross-bite</source>
        <translation>Più di due denti in morso crociato</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexSegmentSumWidget</name>
    <message>
        <source>PAR Index segment</source>
        <translation>Indice PAR segmento</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PanoramicSlicesWidget</name>
    <message>
        <source>1 x 1</source>
        <translation>1 x 1</translation>
    </message>
    <message>
        <source>2 x 1</source>
        <translation>2 x 1</translation>
    </message>
    <message>
        <source>3 x 2</source>
        <translation>3 x 2</translation>
    </message>
    <message>
        <source>4 x 3</source>
        <translation>4 x 3</translation>
    </message>
    <message>
        <source>Maxilla implant positioning</source>
        <translation>Posizionamento degli impianti mascellari</translation>
    </message>
    <message>
        <source>Mandible implant positioning</source>
        <translation>Posizionamento degli impianti mandibolari</translation>
    </message>
    <message>
        <source>Change size</source>
        <translation>Cambia dimensione</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Sp.:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Aggiungi impianto</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Aggiungi impianto mandibolare</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Aggiungi impianto mascellare</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Aggiungi punto dopo</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Aggiungi punto prima</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Termina punti del nervo</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Rimuovi punto</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PanoramicWidget</name>
    <message>
        <source>Change thickness</source>
        <translation>Cambia spessore</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Spessore:</translation>
    </message>
    <message>
        <source>Change distanse between slices</source>
        <translation>Cambia la distanza tra le sezioni</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distanza:</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Sp.:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Sl:</source>
        <translation>Dist.:</translation>
    </message>
    <message>
        <source>MPR</source>
        <translation>MPR</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Aggiungi impianto</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Aggiungi impianto mandibolare</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Aggiungi impianto mascellare</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Aggiungi punto dopo</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Aggiungi punto prima</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Termina punti del nervo</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Rimuovi punto</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PasswordDialog</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Ripeti password</translation>
    </message>
    <message>
        <source>Password is too short (at least 5 characters)!</source>
        <translation>La password è troppo corta (almeno 5 caratteri)!</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Le password non coincidono!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>La password non è corretta!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PersonalInformationDialog</name>
    <message>
        <source>Personal information</source>
        <translation>Dati personali</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Cognome:</translation>
    </message>
    <message>
        <source>PESEL:</source>
        <translation>Codice fiscale:</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Nato</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Luogo:</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contatto</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefono:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Questionnaire</source>
        <translation>Questionario</translation>
    </message>
    <message>
        <source>Questionnaire no filled yet</source>
        <translation>Questionario non ancora compilato</translation>
    </message>
    <message>
        <source>Fill data from pool</source>
        <translation>Compila dai dati archiviati</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Via</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Numero civico</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>Post code</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Trattamento</translation>
    </message>
    <message>
        <source>Treatment completed</source>
        <translation>Trattamento completato</translation>
    </message>
    <message>
        <source>Treatment start</source>
        <translation>Inizio del trattamento</translation>
    </message>
    <message>
        <source>Treatment end</source>
        <translation>Fine del trattamento</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Scegli la foto dalle immagini del modello</translation>
    </message>
    <message>
        <source>Pick photo from disc</source>
        <translation>Scegli la foto dal disco</translation>
    </message>
    <message>
        <source>Document archive</source>
        <translation>Archivio documenti</translation>
    </message>
    <message>
        <source>Add scan</source>
        <translation>Aggiungi scansione</translation>
    </message>
    <message>
        <source>Open patient model</source>
        <translation>Apri il modello del paziente</translation>
    </message>
    <message>
        <source>Guardians</source>
        <translation>Tutori</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Nowy pacjent</source>
        <translation>Nuovo paziente</translation>
    </message>
    <message>
        <source>Patient:</source>
        <translation>Paziente:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non impostato</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Esci senza salvare</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Scegli immagine</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Select picture</source>
        <translation>Seleziona immagine</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>File immagine (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Aggiungi immagine al modello</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Errore di caricamento del file. Formato non riconosciuto.</translation>
    </message>
    <message>
        <source>Please fill at least name and surname fields!</source>
        <translation>Compilare almeno i campi nome e cognome!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Avviso!</translation>
    </message>
    <message>
        <source>Do you really want to add this patient without telephone number?</source>
        <translation>Aggiungere davvero questo paziente senza numero di telefono?</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Conferma uscita</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Uscire davvero senza salvare?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PhantomToothDialog</name>
    <message>
        <source>Use phantom</source>
        <translation>Usa fantasma</translation>
    </message>
    <message>
        <source>Use cuboid</source>
        <translation>Usa parallelepipedo</translation>
    </message>
    <message>
        <source>Use mirrored</source>
        <translation>Usa speculare</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Choose phantom teeth</source>
        <translation>Scegli denti fantasma</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Dente %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureInfoDialog</name>
    <message>
        <source>Picture information</source>
        <translation>Informazioni sull&apos;immagine</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefisso</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Append name</source>
        <translation>Aggiungi nome</translation>
    </message>
    <message>
        <source>Allow add predefined name to file name</source>
        <translation>Consenti di aggiungere un nome predefinito al nome del file</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Correzione</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Annulla tutto</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Ritaglia immagine</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureTabWidget</name>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Scatta foto</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Aggiungi immagine</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Esporta immagine</translation>
    </message>
    <message>
        <source>Export all pictures</source>
        <translation>Esporta tutte le immagini</translation>
    </message>
    <message>
        <source>Calibrate picture</source>
        <translation>Calibra immagine</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Ritaglia immagine</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Correzioni</translation>
    </message>
    <message>
        <source>Set as smile design</source>
        <translation>Imposta come smile design</translation>
    </message>
    <message>
        <source>Set as personal</source>
        <translation>Imposta come personale</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Stampa immagine</translation>
    </message>
    <message>
        <source>Show external pictures</source>
        <translation>Mostra immagini esterne</translation>
    </message>
    <message>
        <source>Show pictures from model directory</source>
        <translation>Mostra immagini dalla cartella del modello</translation>
    </message>
    <message>
        <source>Show pictures only from active model</source>
        <translation>Mostra solo le immagini del modello attivo</translation>
    </message>
    <message>
        <source>Generate cephalometry picture</source>
        <translation>Genera immagine cefalometrica</translation>
    </message>
    <message>
        <source>Set as cephalogram</source>
        <translation>Imposta come teleradiografia</translation>
    </message>
    <message>
        <source>Change picture name and description</source>
        <translation>Cambia nome e descrizione dell&apos;immagine</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Rimuovi immagine</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Rifletti orizzontalmente</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Rifletti verticalmente</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Show as floating window</source>
        <translation>Mostra come finestra mobile</translation>
    </message>
    <message>
        <source>Compare with model</source>
        <translation>Confronta con il modello</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Primo piano</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Reset picture planes</source>
        <translation>Ripristina i piani delle immagini</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be a file name: it must not be empty or hold &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters.</source>
        <translation>Il nome &quot;%1&quot; non può essere un nome di file: non deve essere vuoto né contenere &quot;/&quot;, &quot;\&quot;, &quot;..&quot; o caratteri di controllo.</translation>
    </message>
    <message>
        <source>Picture name</source>
        <translation>Nome dell&apos;immagine</translation>
    </message>
    <message>
        <source>Picture already exists</source>
        <translation>L&apos;immagine esiste già</translation>
    </message>
    <message>
        <source>Please change name of the picture</source>
        <translation>Cambiare il nome dell&apos;immagine</translation>
    </message>
    <message>
        <source>The picture file %1 could not be renamed.</source>
        <translation>Impossibile rinominare il file dell&apos;immagine %1.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Do you want delete picture &quot;%1&quot;?</source>
        <translation>Eliminare l&apos;immagine &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>The picture file %1 could not be removed.</source>
        <translation>Impossibile rimuovere il file dell&apos;immagine %1.</translation>
    </message>
    <message>
        <source>Selected picture</source>
        <translation>Immagine selezionata</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Apply to new</source>
        <translation>Applica ai nuovi</translation>
    </message>
    <message>
        <source>The picture of the view could not be saved to %1.</source>
        <translation>Impossibile salvare l&apos;immagine della vista in %1.</translation>
    </message>
    <message>
        <source>No temporary file can be made in %1.</source>
        <translation>Impossibile creare un file temporaneo in %1.</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Aggiungi immagine al modello</translation>
    </message>
    <message>
        <source>File load error</source>
        <translation>Errore di caricamento del file</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>File immagine (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Errore di caricamento del file. Formato non riconosciuto.</translation>
    </message>
    <message>
        <source>Image files (*.%1)</source>
        <translation>File immagine (*.%1)</translation>
    </message>
    <message>
        <source>File save error: %1</source>
        <translation>Errore di salvataggio del file: %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureWidget</name>
    <message>
        <source>Head</source>
        <translation>Testa</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Piedi</translation>
    </message>
    <message>
        <source>Posterior</source>
        <translation>Posteriore</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Anteriore</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Misura piano-piano</translation>
    </message>
    <message>
        <source>First plane</source>
        <translation>Primo piano</translation>
    </message>
    <message>
        <source>Second plane</source>
        <translation>Secondo piano</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ProjectOnPlaneWidget</name>
    <message>
        <source>Project on plane</source>
        <translation>Proietta sul piano</translation>
    </message>
    <message>
        <source>Project measurements on plane</source>
        <translation>Proietta le misure sul piano</translation>
    </message>
    <message>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Proietta le misure dei denti mascellari sul piano</translation>
    </message>
    <message>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Proietta le misure dei denti mandibolari sul piano</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RotatePictureWidget</name>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Crop automaticly</source>
        <translation>Ritaglia automaticamente</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Rifletti verticalmente</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Rifletti orizzontalmente</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Ruota a sinistra</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RusianCardWizard</name>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Scegli la foto dalle immagini del modello</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Scegli immagine</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RusianPluginTabWidget</name>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>No cephalometry has been made</source>
        <translation>Non è stata eseguita alcuna cefalometria</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::STLImportDialog</name>
    <message>
        <source>Center 3D geometry</source>
        <translation>Centra la geometria 3D</translation>
    </message>
    <message>
        <source>Invert 3D geometry</source>
        <translation>Inverti la geometria 3D</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>STL Import options</source>
        <translation>Opzioni di importazione STL</translation>
    </message>
    <message>
        <source>Select file import options</source>
        <translation>Seleziona le opzioni di importazione del file</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Scala:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SavePrintToFileDialog</name>
    <message>
        <source>File format</source>
        <translation>Formato del file</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Salva in CSV</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Salva in PDF</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ScanBodiesLibraryDialog</name>
    <message>
        <source>Scan bodies library</source>
        <translation>Libreria scan body</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Use Scan body</source>
        <translation>Usa scan body</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Importazione scan body</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Trovati %1 scan body pronti per l&apos;importazione</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Errore durante l&apos;importazione della libreria</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skiped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Importati %1 scan body.
Saltati %2 scan body.
Sovrascritti %3 scan body.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ScrollTextWidget</name>
    <message>
        <source>Edit note</source>
        <translation>Modifica nota</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SelectionTabWidget</name>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Dimensione del pennello:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>Semi automatic setup settings</source>
        <translation>Impostazioni del setup semiautomatico</translation>
    </message>
    <message>
        <source>Current contour length: </source>
        <translation>Lunghezza attuale del contorno: </translation>
    </message>
    <message>
        <source>Current width 3-3: </source>
        <translation>Larghezza attuale 3-3: </translation>
    </message>
    <message>
        <source>Current width 6-6: </source>
        <translation>Larghezza attuale 6-6: </translation>
    </message>
    <message>
        <source>Current height: </source>
        <translation>Altezza attuale: </translation>
    </message>
    <message>
        <source>Current length: </source>
        <translation>Lunghezza attuale: </translation>
    </message>
    <message>
        <source>Upper arch</source>
        <translation>Arcata superiore</translation>
    </message>
    <message>
        <source>Lower arch</source>
        <translation>Arcata inferiore</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Select brackets library</source>
        <translation>Seleziona la libreria dei brackets</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Brackets</translation>
    </message>
    <message>
        <source>Please select bracket set for upper arch</source>
        <translation>Selezionare il set di brackets per l&apos;arcata superiore</translation>
    </message>
    <message>
        <source>Please select bracket set for lower arch</source>
        <translation>Selezionare il set di brackets per l&apos;arcata inferiore</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SendFeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Invia feedback</translation>
    </message>
    <message>
        <source> User info </source>
        <translation> Dati utente </translation>
    </message>
    <message>
        <source> Feedback info </source>
        <translation> Dati del feedback </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Telefono:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Oggetto:</translation>
    </message>
    <message>
        <source>Send this feedback also to my email</source>
        <translation>Invia questo feedback anche alla mia e-mail</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Errore e-mail</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>L&apos;e-mail non è corretta. Controllarla e inserirla di nuovo</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>The mail account is not set up.</source>
        <translation>L&apos;account di posta non è configurato.</translation>
    </message>
    <message>
        <source>Message sent!

</source>
        <translation>Messaggio inviato!

</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ShortcutsDialog</name>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Assegna</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Ripristina predefinito</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maiusc</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Define shortcuts</source>
        <translation>Definisci scorciatoie</translation>
    </message>
    <message>
        <source>Assign new shortcut</source>
        <translation>Assegna nuova scorciatoia</translation>
    </message>
    <message>
        <source>Shortcut for selected operation:</source>
        <translation>Scorciatoia per l&apos;operazione selezionata:</translation>
    </message>
    <message>
        <source>New shortcut is already assigned to:</source>
        <translation>La nuova scorciatoia è già assegnata a:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ShownModelName</name>
    <message>
        <source>SETUP</source>
        <translation>SETUP</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SurgeryTabWidget</name>
    <message>
        <source>Cut 3D object by planes</source>
        <translation>Taglia oggetto 3D con i piani</translation>
    </message>
    <message>
        <source>Cut (inside)</source>
        <translation>Taglia (interno)</translation>
    </message>
    <message>
        <source>Cut (outside)</source>
        <translation>Taglia (esterno)</translation>
    </message>
    <message>
        <source>Cut (upper part)</source>
        <translation>Taglia (parte superiore)</translation>
    </message>
    <message>
        <source>Cut (lower part)</source>
        <translation>Taglia (parte inferiore)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>No point of the cutting polygon is picked yet. Pick its points with right clicks in a 3D view.</source>
        <translation>Nessun punto del poligono di taglio è ancora stato selezionato. Selezionarne i punti con il clic destro in una vista 3D.</translation>
    </message>
    <message>
        <source>The edge from the last point back to the first crosses another edge of the polygon. Cancel and pick the points again.</source>
        <translation>Il lato dall&apos;ultimo punto al primo incrocia un altro lato del poligono. Annullare e selezionare di nuovo i punti.</translation>
    </message>
    <message>
        <source>Check if plane &apos;back&apos; and &apos;front&apos; positions are outside object structure</source>
        <translation>Verificare che le posizioni dei piani &apos;posteriore&apos; e &apos;anteriore&apos; siano fuori dalla struttura dell&apos;oggetto</translation>
    </message>
    <message>
        <source>Cutting 3D object error</source>
        <translation>Errore di taglio dell&apos;oggetto 3D</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SurgicalGuideDialog</name>
    <message>
        <source>Surgical Guide</source>
        <translation>Guida chirurgica</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Nome del paziente</translation>
    </message>
    <message>
        <source>Journal number</source>
        <translation>Numero di registro</translation>
    </message>
    <message>
        <source>Virtual surgery plan type</source>
        <translation>Tipo di piano di chirurgia virtuale</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Mascella</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibola</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Entrambe</translation>
    </message>
    <message>
        <source>Lower jaw objects</source>
        <translation>Oggetti dell&apos;arcata inferiore</translation>
    </message>
    <message>
        <source>Before treatment objects</source>
        <translation>Oggetti prima del trattamento</translation>
    </message>
    <message>
        <source>After treatment objects</source>
        <translation>Oggetti dopo il trattamento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TabVisibility</name>
    <message>
        <source>Move tab up</source>
        <translation>Sposta la scheda in alto</translation>
    </message>
    <message>
        <source>Move tab down</source>
        <translation>Sposta la scheda in basso</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TakePictureDialog</name>
    <message>
        <source>Take picture</source>
        <translation>Scatta foto</translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation>Posizione delle immagini</translation>
    </message>
    <message>
        <source>Inside model file</source>
        <translation>Dentro il file del modello</translation>
    </message>
    <message>
        <source>In global picture directory</source>
        <translation>Nella cartella globale delle immagini</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation>Mantieni le proporzioni</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pollici</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TeethSegmentationBatchDialog</name>
    <message>
        <source>Add files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Remove unselected files</source>
        <translation>Rimuovi i file non selezionati</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Teeth segmentation batch mode</source>
        <translation>Modalità di segmentazione dei denti in serie</translation>
    </message>
    <message>
        <source>Added files</source>
        <translation>File aggiunti</translation>
    </message>
    <message>
        <source>Adding files to batch mode</source>
        <translation>Aggiunta di file alla modalità in serie</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TextureQualityDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Low quality</source>
        <translation>Qualità bassa</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>Qualità standard</translation>
    </message>
    <message>
        <source>High quality (requires more VRAM on graphics card)</source>
        <translation>Qualità alta (richiede più VRAM sulla scheda grafica)</translation>
    </message>
    <message>
        <source>Volume texture quality</source>
        <translation>Qualità della texture del volume</translation>
    </message>
    <message>
        <source>Select quality of volume visualization</source>
        <translation>Seleziona la qualità della visualizzazione del volume</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TipDialog</name>
    <message>
        <source>Tips</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Mostra suggerimenti</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ToothChart</name>
    <message>
        <source>Tooth %1</source>
        <translation>Dente %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ToothColorPicker</name>
    <message>
        <source>Tooth color</source>
        <translation>Colore del dente</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Tavolozza</translation>
    </message>
    <message>
        <source>Apply to all teeth</source>
        <translation>Applica a tutti i denti</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Colore personalizzato</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TreatmentScheduleWizard</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Piano di trattamento</translation>
    </message>
    <message>
        <source>1. Main problem</source>
        <translation>1. Problema principale</translation>
    </message>
    <message>
        <source>2. Do this person need pre-treatment orthodontic?</source>
        <translation>2. Questa persona necessita di un trattamento pre-ortodontico?</translation>
    </message>
    <message>
        <source>3. Diagnosis</source>
        <translation>3. Diagnosi</translation>
    </message>
    <message>
        <source>4. Treatment schedule</source>
        <translation>4. Piano di trattamento</translation>
    </message>
    <message>
        <source>5. Other info</source>
        <translation>5. Altre informazioni</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nome del dispositivo</translation>
    </message>
    <message>
        <source>Device time</source>
        <translation>Tempo del dispositivo</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message>
        <source>Save device</source>
        <translation>Salva dispositivo</translation>
    </message>
    <message>
        <source>Remove selected device</source>
        <translation>Rimuovi il dispositivo selezionato</translation>
    </message>
    <message>
        <source>Please fill device&apos;s name</source>
        <translation>Inserire il nome del dispositivo</translation>
    </message>
    <message>
        <source>Add device info</source>
        <translation>Aggiungi informazioni sul dispositivo</translation>
    </message>
    <message>
        <source>Wire name</source>
        <translation>Nome dell&apos;arco</translation>
    </message>
    <message>
        <source>Wire time</source>
        <translation>Tempo dell&apos;arco</translation>
    </message>
    <message>
        <source>Add Wire</source>
        <translation>Aggiungi arco</translation>
    </message>
    <message>
        <source>Save Wire</source>
        <translation>Salva arco</translation>
    </message>
    <message>
        <source>Remove selected Wire</source>
        <translation>Rimuovi l&apos;arco selezionato</translation>
    </message>
    <message>
        <source>Please fill wire&apos;s name</source>
        <translation>Inserire il nome dell&apos;arco</translation>
    </message>
    <message>
        <source>Add wire info</source>
        <translation>Aggiungi informazioni sull&apos;arco</translation>
    </message>
    <message>
        <source>Treatment name</source>
        <translation>Nome del trattamento</translation>
    </message>
    <message>
        <source>Treatment time</source>
        <translation>Tempo del trattamento</translation>
    </message>
    <message>
        <source>Add Treatment</source>
        <translation>Aggiungi trattamento</translation>
    </message>
    <message>
        <source>Save Treatment</source>
        <translation>Salva trattamento</translation>
    </message>
    <message>
        <source>Remove selected Treatment</source>
        <translation>Rimuovi il trattamento selezionato</translation>
    </message>
    <message>
        <source>Please fill treatment&apos;s name</source>
        <translation>Inserire il nome del trattamento</translation>
    </message>
    <message>
        <source>Add treatment info</source>
        <translation>Aggiungi informazioni sul trattamento</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Treatment goal</source>
        <translation>Obiettivo del trattamento</translation>
    </message>
    <message>
        <source>Treatment main description</source>
        <translation>Descrizione principale del trattamento</translation>
    </message>
    <message>
        <source>Used brackets</source>
        <translation>Brackets usati</translation>
    </message>
    <message>
        <source>Used medical devices</source>
        <translation>Dispositivi medici usati</translation>
    </message>
    <message>
        <source>Wires</source>
        <translation>Archi</translation>
    </message>
    <message>
        <source>Visits frequency</source>
        <translation>Frequenza delle visite</translation>
    </message>
    <message>
        <source>Additional treatments</source>
        <translation>Trattamenti aggiuntivi</translation>
    </message>
    <message>
        <source>Treatment recomendations</source>
        <translation>Raccomandazioni per il trattamento</translation>
    </message>
    <message>
        <source>Retention recomendations</source>
        <translation>Raccomandazioni per la contenzione</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Defined sequences</source>
        <translation>Sequenze definite</translation>
    </message>
    <message>
        <source>Add sequence for crowding &lt; 4 mm</source>
        <translation>Aggiungi sequenza per affollamento &lt; 4 mm</translation>
    </message>
    <message>
        <source>Add sequence for crowding &gt; 4 mm</source>
        <translation>Aggiungi sequenza per affollamento &gt; 4 mm</translation>
    </message>
    <message>
        <source>Please enter correct number of weeks</source>
        <translation>Inserire un numero di settimane corretto</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VectorsTabWidget</name>
    <message>
        <source>Vectors</source>
        <translation>Vettori</translation>
    </message>
    <message>
        <source>Show vector lines</source>
        <translation>Mostra linee dei vettori</translation>
    </message>
    <message>
        <source>Add new calculation</source>
        <translation>Aggiungi nuovo calcolo</translation>
    </message>
    <message>
        <source>Add new vector</source>
        <translation>Aggiungi nuovo vettore</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Calcoli</translation>
    </message>
    <message>
        <source>Input vectors</source>
        <translation>Vettori in ingresso</translation>
    </message>
    <message>
        <source>Change vector magnitude</source>
        <translation>Cambia intensità del vettore</translation>
    </message>
    <message>
        <source>Align view to plane</source>
        <translation>Allinea la vista al piano</translation>
    </message>
    <message>
        <source>Change calculation name</source>
        <translation>Cambia nome del calcolo</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Rimuovi calcolo</translation>
    </message>
    <message>
        <source>Make calculation copy</source>
        <translation>Crea copia del calcolo</translation>
    </message>
    <message>
        <source>Show vector coordinates</source>
        <translation>Mostra coordinate del vettore</translation>
    </message>
    <message>
        <source>Current selected calculation: </source>
        <translation>Calcolo selezionato: </translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Dati in ingresso</translation>
    </message>
    <message>
        <source>Add new vector by double click on model</source>
        <translation>Aggiungi nuovo vettore con doppio clic sul modello</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Cut by plane</source>
        <translation>Taglia con il piano</translation>
    </message>
    <message>
        <source>Clear cut</source>
        <translation>Cancella taglio</translation>
    </message>
    <message>
        <source>Distance to plane from second POA</source>
        <translation>Distanza dal piano dal secondo punto di applicazione</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Create new calculation first!</source>
        <translation>Creare prima un nuovo calcolo!</translation>
    </message>
    <message>
        <source>Calculation #</source>
        <translation>Calcolo n.</translation>
    </message>
    <message>
        <source>Position </source>
        <translation>Posizione </translation>
    </message>
    <message>
        <source>Rotation </source>
        <translation>Rotazione </translation>
    </message>
    <message>
        <source>Force:</source>
        <translation>Forza:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Errir</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Cant add more vectors to this calculation</source>
        <translation>Impossibile aggiungere altri vettori a questo calcolo</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Calcolo</translation>
    </message>
    <message>
        <source>Input calculation name:</source>
        <translation>Inserire il nome del calcolo:</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Rimuovere?</translation>
    </message>
    <message>
        <source>Do you want remove this calculation? This action can not be undone!</source>
        <translation>Rimuovere questo calcolo? L&apos;operazione non può essere annullata!</translation>
    </message>
    <message>
        <source>Vector force</source>
        <translation>Forza del vettore</translation>
    </message>
    <message>
        <source>Input new vector force in</source>
        <translation>Inserire la nuova forza del vettore in</translation>
    </message>
    <message>
        <source>Start point</source>
        <translation>Punto iniziale</translation>
    </message>
    <message>
        <source>Vector coordinates</source>
        <translation>Coordinate del vettore</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VersionHistoryDialog</name>
    <message>
        <source>Vexaplan version 3.0</source>
        <translation>Vexaplan versione 3.0</translation>
    </message>
    <message>
        <source>MacOS support</source>
        <translation>Supporto per macOS</translation>
    </message>
    <message>
        <source>Undo/Redo support in all functions</source>
        <translation>Annulla/Ripeti in tutte le funzioni</translation>
    </message>
    <message>
        <source>Teeth segmentation support</source>
        <translation>Supporto per la segmentazione dei denti</translation>
    </message>
    <message>
        <source>Different skins</source>
        <translation>Temi diversi</translation>
    </message>
    <message>
        <source>Multiple planes support</source>
        <translation>Supporto per piani multipli</translation>
    </message>
    <message>
        <source>Vexaplan version 2.8</source>
        <translation>Vexaplan versione 2.8</translation>
    </message>
    <message>
        <source>Adding and calibrating images to the model</source>
        <translation>Aggiunta e calibrazione di immagini nel modello</translation>
    </message>
    <message>
        <source>Superimposition of condyle points using XRay picture</source>
        <translation>Sovrapposizione dei punti condilari tramite immagine RX</translation>
    </message>
    <message>
        <source>1:1 model printouts</source>
        <translation>Stampe dei modelli 1:1</translation>
    </message>
    <message>
        <source>Changes in STL export</source>
        <translation>Modifiche all&apos;esportazione STL</translation>
    </message>
    <message>
        <source>Vexaplan version 2.6</source>
        <translation>Vexaplan versione 2.6</translation>
    </message>
    <message>
        <source>Teeth with brackets placement on arches</source>
        <translation>Posizionamento dei denti con brackets sugli archi</translation>
    </message>
    <message>
        <source>Virtual articulator</source>
        <translation>Articolatore virtuale</translation>
    </message>
    <message>
        <source>Export to STL</source>
        <translation>Esportazione in STL</translation>
    </message>
    <message>
        <source>Calculation of the best occlusion translation</source>
        <translation>Calcolo della traslazione per l&apos;occlusione migliore</translation>
    </message>
    <message>
        <source>Vexaplan version 2.4</source>
        <translation>Vexaplan versione 2.4</translation>
    </message>
    <message>
        <source>3 types of grid in all dimensions</source>
        <translation>3 tipi di griglia in tutte le dimensioni</translation>
    </message>
    <message>
        <source>Additional text help (guide) to overjet</source>
        <translation>Aiuto testuale aggiuntivo (guida) per l&apos;overjet</translation>
    </message>
    <message>
        <source>Symetry calculated along grid</source>
        <translation>Simmetria calcolata lungo la griglia</translation>
    </message>
    <message>
        <source>New tab with pictures</source>
        <translation>Nuova scheda con le immagini</translation>
    </message>
    <message>
        <source>Vexaplan version 2.0</source>
        <translation>Vexaplan versione 2.0</translation>
    </message>
    <message>
        <source>PAR-index analysis</source>
        <translation>Analisi dell&apos;indice PAR</translation>
    </message>
    <message>
        <source>3D occlusion</source>
        <translation>Occlusione 3D</translation>
    </message>
    <message>
        <source>&apos;Shadow tooth&apos; with initial position for setup tooth movement</source>
        <translation>&apos;Dente ombra&apos; con la posizione iniziale per il movimento dei denti nel setup</translation>
    </message>
    <message>
        <source>Lock arch position possibility</source>
        <translation>Possibilità di bloccare la posizione dell&apos;arcata</translation>
    </message>
    <message>
        <source>Vexaplan version 1.6</source>
        <translation>Vexaplan versione 1.6</translation>
    </message>
    <message>
        <source>Guides tool</source>
        <translation>Strumento guide</translation>
    </message>
    <message>
        <source>New language versions and automatical handling of them</source>
        <translation>Nuove versioni linguistiche e loro gestione automatica</translation>
    </message>
    <message>
        <source>Showing and handling 3D arch</source>
        <translation>Visualizzazione e gestione dell&apos;arcata 3D</translation>
    </message>
    <message>
        <source>Vexaplan version 1.4</source>
        <translation>Vexaplan versione 1.4</translation>
    </message>
    <message>
        <source>Arch length measurements</source>
        <translation>Misure della lunghezza dell&apos;arcata</translation>
    </message>
    <message>
        <source>Ruler (visibility is configurable)</source>
        <translation>Righello (visibilità configurabile)</translation>
    </message>
    <message>
        <source>Configuration of decimal separator</source>
        <translation>Configurazione del separatore decimale</translation>
    </message>
    <message>
        <source>Vexaplan version 1.2</source>
        <translation>Vexaplan versione 1.2</translation>
    </message>
    <message>
        <source>Improved teeth transparency</source>
        <translation>Trasparenza dei denti migliorata</translation>
    </message>
    <message>
        <source>Right panel possible to hide</source>
        <translation>Pannello destro nascondibile</translation>
    </message>
    <message>
        <source>Memory of last read model path</source>
        <translation>Memoria dell&apos;ultimo percorso di lettura dei modelli</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Cronologia versioni</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ViewPictureWidget</name>
    <message>
        <source>View picture</source>
        <translation>Visualizza immagine</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Correzioni</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Lunghezza [mm]</translation>
    </message>
    <message>
        <source>Set picture as cephalometry</source>
        <translation>Imposta l&apos;immagine come cefalometria</translation>
    </message>
    <message>
        <source>Nose direction</source>
        <translation>Direzione del naso</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation>Rifletti verticalmente</translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation>Rifletti orizzontalmente</translation>
    </message>
    <message>
        <source>Right mouse click to pick first calibration point</source>
        <translation>Clic destro per selezionare il primo punto di calibrazione</translation>
    </message>
    <message>
        <source>Right mouse click to pick second calibration point</source>
        <translation>Clic destro per selezionare il secondo punto di calibrazione</translation>
    </message>
    <message>
        <source>Set the distance of the points in Length [mm] and press Calibrate</source>
        <translation>Impostare la distanza dei punti in Lunghezza [mm] e premere Calibra</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>The calibrated picture would be larger than a picture may be stored. Pick two points further apart or give a shorter length.</source>
        <translation>L&apos;immagine calibrata sarebbe più grande di quanto un&apos;immagine possa essere memorizzata. Selezionare due punti più distanti o indicare una lunghezza minore.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VirtualArticulatorTabWidget</name>
    <message>
        <source>Pick condyle points</source>
        <translation>Seleziona i punti condilari</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Rotazione attorno ai condili</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Rotazione attorno al condilo destro</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Rotazione attorno al condilo sinistro</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Protrusione</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Esame con articolatore</translation>
    </message>
    <message>
        <source>Right condyle eminence angle</source>
        <translation>Angolo dell&apos;eminenza del condilo destro</translation>
    </message>
    <message>
        <source>Left condyle eminence angle</source>
        <translation>Angolo dell&apos;eminenza del condilo sinistro</translation>
    </message>
    <message>
        <source>XRay picture</source>
        <translation>Immagine RX</translation>
    </message>
    <message>
        <source>Front XRay picture</source>
        <translation>Immagine RX frontale</translation>
    </message>
    <message>
        <source>Show animation</source>
        <translation>Mostra animazione</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>gradi</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Duzirurud</source>
        <translation>Duzirurud</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Laterotrusion</source>
        <translation>Laterotrusione</translation>
    </message>
    <message>
        <source>Posselt Front</source>
        <translation>Posselt frontale</translation>
    </message>
    <message>
        <source>MVC</source>
        <translation>MVC</translation>
    </message>
    <message>
        <source>Chewing Right</source>
        <translation>Masticazione destra</translation>
    </message>
    <message>
        <source>Chewing Left</source>
        <translation>Masticazione sinistra</translation>
    </message>
    <message>
        <source>Chewing</source>
        <translation>Masticazione</translation>
    </message>
    <message>
        <source>Unknown examine</source>
        <translation>Esame sconosciuto</translation>
    </message>
    <message>
        <source>The device has no vertex left of the middle: the left condyle point is put at the middle.</source>
        <translation>Il dispositivo non ha vertici a sinistra del centro: il punto del condilo sinistro viene posto al centro.</translation>
    </message>
    <message>
        <source>The device has no vertex right of the middle: the right condyle point is put at the middle.</source>
        <translation>Il dispositivo non ha vertici a destra del centro: il punto del condilo destro viene posto al centro.</translation>
    </message>
    <message>
        <source>The device has no vertex off the middle: both condyle points are put at the middle.</source>
        <translation>Il dispositivo non ha vertici fuori dal centro: entrambi i punti condilari vengono posti al centro.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WaferTabWidget</name>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Mascella</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Mandibola</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Creating wafer...</source>
        <translation>Creazione del bite chirurgico...</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Bite chirurgico</translation>
    </message>
    <message>
        <source>Show the wafer first.</source>
        <translation>Mostrare prima il bite chirurgico.</translation>
    </message>
    <message>
        <source>No tooth but the third molars carries a placed and accepted bracket.</source>
        <translation>Nessun dente oltre ai terzi molari porta un bracket posizionato e accettato.</translation>
    </message>
    <message>
        <source>Creating wafer error</source>
        <translation>Errore di creazione del bite chirurgico</translation>
    </message>
    <message>
        <source>Error during wafer creation</source>
        <translation>Errore durante la creazione del bite chirurgico</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WhereAddResources</name>
    <message>
        <source>Where to add?</source>
        <translation>Dove aggiungere?</translation>
    </message>
    <message>
        <source>Main model</source>
        <translation>Modello principale</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Modello attivo</translation>
    </message>
    <message>
        <source>Where do you want to add resources?</source>
        <translation>Dove aggiungere le risorse?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WizardFrame</name>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::YesNoDialog</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::Downloader</name>
    <message>
        <source>Change dir error</source>
        <translation>Errore di cambio cartella</translation>
    </message>
    <message>
        <source>Change dir error (timeout)</source>
        <translation>Errore di cambio cartella (tempo scaduto)</translation>
    </message>
    <message>
        <source>Can not open file for writing</source>
        <translation>Impossibile aprire il file in scrittura</translation>
    </message>
    <message>
        <source>Get file error</source>
        <translation>Errore di ricezione del file</translation>
    </message>
    <message>
        <source>Get file error (timeout)</source>
        <translation>Errore di ricezione del file (tempo scaduto)</translation>
    </message>
    <message>
        <source>Delete file error</source>
        <translation>Errore di eliminazione del file</translation>
    </message>
    <message>
        <source>File delete error (timeout)</source>
        <translation>Errore di eliminazione del file (tempo scaduto)</translation>
    </message>
    <message>
        <source>Rename file error</source>
        <translation>Errore di ridenominazione del file</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::FtpClient</name>
    <message>
        <source>Operation aborted</source>
        <translation>Operazione interrotta</translation>
    </message>
    <message>
        <source>No server host given</source>
        <translation>Nessun host del server indicato</translation>
    </message>
    <message>
        <source>The server sent no greeting</source>
        <translation>Il server non ha inviato alcun saluto</translation>
    </message>
    <message>
        <source>Unexpected server greeting: %1</source>
        <translation>Saluto inatteso del server: %1</translation>
    </message>
    <message>
        <source>Invalid directory name</source>
        <translation>Nome di cartella non valido</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nome di file non valido</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria esaurita</translation>
    </message>
    <message>
        <source>The target of the download is not open for writing</source>
        <translation>La destinazione del download non è aperta in scrittura</translation>
    </message>
    <message>
        <source>No source for the upload</source>
        <translation>Nessuna origine per il caricamento</translation>
    </message>
    <message>
        <source>The source of the upload is not readable</source>
        <translation>L&apos;origine del caricamento non è leggibile</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Could not start the FTP session</source>
        <translation>Impossibile avviare la sessione FTP</translation>
    </message>
    <message>
        <source>Could not write the downloaded data: %1</source>
        <translation>Impossibile scrivere i dati scaricati: %1</translation>
    </message>
    <message>
        <source>The certificate of the server %1 is not trusted by this system (%2)</source>
        <translation>Il certificato del server %1 non è attendibile per questo sistema (%2)</translation>
    </message>
    <message>
        <source>The server did not take the whole upload</source>
        <translation>Il server non ha ricevuto tutto il caricamento</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::FtpHandler</name>
    <message>
        <source>connecting to the order server</source>
        <translation>connessione al server degli ordini</translation>
    </message>
    <message>
        <source>logging in to the order server</source>
        <translation>accesso al server degli ordini</translation>
    </message>
    <message>
        <source>closing the connection</source>
        <translation>chiusura della connessione</translation>
    </message>
    <message>
        <source>The order server did not complete the request (%1).</source>
        <translation>Il server degli ordini non ha completato la richiesta (%1).</translation>
    </message>
    <message>
        <source>The order server did not complete the request (%1): %2</source>
        <translation>Il server degli ordini non ha completato la richiesta (%1): %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Could not read the file to upload: %1</source>
        <translation>Impossibile leggere il file da caricare: %1</translation>
    </message>
    <message>
        <source>The client id and the bar code must be numbers.</source>
        <translation>L&apos;ID cliente e il codice a barre devono essere numeri.</translation>
    </message>
    <message>
        <source>entering %1</source>
        <translation>accesso a %1</translation>
    </message>
    <message>
        <source>listing %1</source>
        <translation>elenco di %1</translation>
    </message>
    <message>
        <source>creating %1</source>
        <translation>creazione di %1</translation>
    </message>
    <message>
        <source>downloading %1</source>
        <translation>download di %1</translation>
    </message>
    <message>
        <source>deleting %1</source>
        <translation>eliminazione di %1</translation>
    </message>
    <message>
        <source>entering the client directory</source>
        <translation>accesso alla cartella del cliente</translation>
    </message>
    <message>
        <source>listing the client directory</source>
        <translation>elenco della cartella del cliente</translation>
    </message>
    <message>
        <source>reading order %1</source>
        <translation>lettura dell&apos;ordine %1</translation>
    </message>
    <message>
        <source>reading the record of order %1</source>
        <translation>lettura del record dell&apos;ordine %1</translation>
    </message>
    <message>
        <source>returning to the client directory</source>
        <translation>ritorno alla cartella del cliente</translation>
    </message>
    <message>
        <source>entering the order directory</source>
        <translation>accesso alla cartella dell&apos;ordine</translation>
    </message>
    <message>
        <source>listing the order directory</source>
        <translation>elenco della cartella dell&apos;ordine</translation>
    </message>
    <message>
        <source>renaming %1</source>
        <translation>ridenominazione di %1</translation>
    </message>
    <message>
        <source>Local or remote file path are empty.</source>
        <translation>Il percorso del file locale o remoto è vuoto.</translation>
    </message>
    <message>
        <source>Local file do not exists.</source>
        <translation>Il file locale non esiste.</translation>
    </message>
    <message>
        <source>Could not remove existing file in temporary directory.</source>
        <translation>Impossibile rimuovere il file esistente nella cartella temporanea.</translation>
    </message>
    <message>
        <source>Could not copy file to temporary directory.</source>
        <translation>Impossibile copiare il file nella cartella temporanea.</translation>
    </message>
    <message>
        <source>uploading %1</source>
        <translation>caricamento di %1</translation>
    </message>
    <message>
        <source>Could not remove file in temporary directory.</source>
        <translation>Impossibile rimuovere il file nella cartella temporanea.</translation>
    </message>
    <message>
        <source>Model is being examined. Contact Halvec&apos;s office for more information.</source>
        <translation>Il modello è in esame. Contattare l&apos;ufficio Halvec per maggiori informazioni.</translation>
    </message>
    <message>
        <source>Order for alingers is pending. Contact Halvec&apos;s office for more information.</source>
        <translation>L&apos;ordine degli allineatori è in sospeso. Contattare l&apos;ufficio Halvec per maggiori informazioni.</translation>
    </message>
    <message>
        <source>Unrecognized error. Please contact Halvec&apos;s office for more information.</source>
        <translation>Errore non riconosciuto. Contattare l&apos;ufficio Halvec per maggiori informazioni.</translation>
    </message>
    <message>
        <source>reading the order record</source>
        <translation>lettura del record dell&apos;ordine</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Inserire il nome completo del paziente</translation>
    </message>
    <message>
        <source>The patient&apos;s full name is required.</source>
        <translation>Il nome completo del paziente è obbligatorio.</translation>
    </message>
    <message>
        <source>uploading the order record</source>
        <translation>caricamento del record dell&apos;ordine</translation>
    </message>
    <message>
        <source>There is a order pending. Do you want to start new process for this model?</source>
        <translation>C&apos;è un ordine in sospeso. Avviare un nuovo processo per questo modello?</translation>
    </message>
    <message>
        <source>Order already placed. Contact Halvec&apos;s office for more information</source>
        <translation>Ordine già effettuato. Contattare l&apos;ufficio Halvec per maggiori informazioni</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::TransferThread</name>
    <message>
        <source>Server connection error</source>
        <translation>Errore di connessione al server</translation>
    </message>
    <message>
        <source>Server connection error (timeout)</source>
        <translation>Errore di connessione al server (tempo scaduto)</translation>
    </message>
    <message>
        <source>Server login error (wrong user or password)</source>
        <translation>Errore di accesso al server (utente o password errati)</translation>
    </message>
    <message>
        <source>Server login error: %1</source>
        <translation>Errore di accesso al server: %1</translation>
    </message>
    <message>
        <source>Server login error (timeout)</source>
        <translation>Errore di accesso al server (tempo scaduto)</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::Uploader</name>
    <message>
        <source>Create dir error (timeout)</source>
        <translation>Errore di creazione della cartella (tempo scaduto)</translation>
    </message>
    <message>
        <source>Change dir error</source>
        <translation>Errore di cambio cartella</translation>
    </message>
    <message>
        <source>Change dir error (timeout)</source>
        <translation>Errore di cambio cartella (tempo scaduto)</translation>
    </message>
    <message>
        <source>Put file error</source>
        <translation>Errore di invio del file</translation>
    </message>
    <message>
        <source>Put file error (timeout)</source>
        <translation>Errore di invio del file (tempo scaduto)</translation>
    </message>
    <message>
        <source>File delete error (timeout)</source>
        <translation>Errore di eliminazione del file (tempo scaduto)</translation>
    </message>
    <message>
        <source>File rename error</source>
        <translation>Errore di ridenominazione del file</translation>
    </message>
    <message>
        <source>File rename error (timeout)</source>
        <translation>Errore di ridenominazione del file (tempo scaduto)</translation>
    </message>
</context>
<context>
    <name>Zelk::Implants::ImplantInserter</name>
    <message>
        <source>Implant placing</source>
        <translation>Posizionamento dell&apos;impianto</translation>
    </message>
    <message>
        <source>You already have an implant on tooth %1. Are you sure you want to replace it?</source>
        <translation>C&apos;è già un impianto sul dente %1. Sostituirlo davvero?</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::APIUtils</name>
    <message>
        <source>Another model is being downloaded.</source>
        <translation>È in corso il download di un altro modello.</translation>
    </message>
    <message>
        <source>The order service cannot be reached: %1</source>
        <translation>Il servizio degli ordini non è raggiungibile: %1</translation>
    </message>
    <message>
        <source>The order service refused the log-in (HTTP %1).</source>
        <translation>Il servizio degli ordini ha rifiutato l&apos;accesso (HTTP %1).</translation>
    </message>
    <message>
        <source>the answer is not a list</source>
        <translation>la risposta non è un elenco</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>The model could not be downloaded: %1</source>
        <translation>Impossibile scaricare il modello: %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::EmailIUtils</name>
    <message>
        <source>Couldn&apos;t open the file

</source>
        <translation>Impossibile aprire il file

</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>Il server ha chiuso la connessione</translation>
    </message>
    <message>
        <source>Unexpected reply from SMTP server:

</source>
        <translation>Risposta inattesa dal server SMTP:

</translation>
    </message>
    <message>
        <source>The connection to the mail server is not encrypted</source>
        <translation>La connessione al server di posta non è cifrata</translation>
    </message>
    <message>
        <source>Failed to send message</source>
        <translation>Invio del messaggio non riuscito</translation>
    </message>
    <message>
        <source>The mail server did not answer in time</source>
        <translation>Il server di posta non ha risposto in tempo</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Help - %1</source>
        <translation>Guida - %1</translation>
    </message>
</context>
</TS>
